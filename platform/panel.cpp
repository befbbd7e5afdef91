/*
 * Draws a captioned rectangle with up to two bevels, one pixel wide, and hands property changes to
 * the widget that paints it. The alignment and bevel setters check their value first, then write
 * it both to the panel, whose getters read it, and to the surface, whose paintEvent reads it; the
 * two copies must change together. The caption is kept on the surface alone. Each setter ends with
 * update(), so the repaint comes later, from Qt's event loop.
 */
#include "platform/panel.h"

#include "platform/runerror.h"

#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace {
[[noreturn]] void invalidValue()
{
    throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

void drawBevel(QPainter &painter, QRect r, int bevel, const QPalette &palette)
{
    if (bevel == Panel::None)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = bevel == Panel::Raised ? light : dark;
    const QColor bottomRight = bevel == Panel::Raised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the top right and bottom left corners, which both pairs of lines share, end
    // up in this colour.
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}
} // namespace

// Paints the bevels and the caption.
class Panel::Surface : public QWidget {
public:
    using QWidget::QWidget;
    QString caption;
    int alignment = AlignCenter;
    int outer = Raised;
    int inner = None;
    bool mnemonic = true;
    QString shown() const { return mnemonic ? shownCaption(caption) : caption; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QRect r = rect().adjusted(0, 0, -1, -1);
        drawBevel(painter, r, outer, palette());
        // An outer bevel uses up one pixel on each side and moves the inner one in; without it the
        // inner bevel sits at the edge itself.
        if (outer != None)
            r.adjust(1, 1, -1, -1);
        drawBevel(painter, r, inner, palette());
        if (inner != None)
            r.adjust(1, 1, -1, -1);
        const Qt::Alignment across = alignment == AlignLeft    ? Qt::AlignLeft
                                     : alignment == AlignRight ? Qt::AlignRight
                                                               : Qt::AlignHCenter;
        painter.setPen(palette().color(QPalette::WindowText));
        // The text flags leave out Qt's own mnemonic handling, so an "&" still in shown() is drawn
        // as it stands. Line breaks in the caption become spaces.
        painter.drawText(r.adjusted(2, 0, -2, 0), int(across | Qt::AlignVCenter) | Qt::TextSingleLine,
                         shown());
    }
};

Panel::Panel(QWidget *parent, const QString &caption)
    : Control(new Surface(parent)), m_surface(static_cast<Surface *>(widget()))
{
    m_surface->caption = caption;
}

Panel::~Panel() = default;

const QString &Panel::Caption() const
{
    return m_surface->caption;
}

void Panel::setCaption(const QString &caption)
{
    m_surface->caption = caption;
    m_surface->update();
}

void Panel::setUseMnemonic(bool on)
{
    m_useMnemonic = on;
    m_surface->mnemonic = on;
    m_surface->update();
}

QString Panel::ShownCaption() const { return m_surface->shown(); }

void Panel::setAlignment(int alignment)
{
    // Relies on the alignments being the unbroken run 0 to 2: -1 and 3 throw here, before either
    // copy has changed.
    if (alignment < AlignLeft || alignment > AlignCenter)
        invalidValue();
    m_alignment = alignment;
    m_surface->alignment = alignment;
    m_surface->update();
}

void Panel::setBevelOuter(int bevel)
{
    if (bevel < None || bevel > Raised)
        invalidValue();
    m_bevelOuter = bevel;
    m_surface->outer = bevel;
    m_surface->update();
}

void Panel::setBevelInner(int bevel)
{
    if (bevel < None || bevel > Raised)
        invalidValue();
    m_bevelInner = bevel;
    m_surface->inner = bevel;
    m_surface->update();
}
