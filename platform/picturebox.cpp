/*
 * Shows an image inside an optional frame and can size the control to it. Setters store their
 * value, pass on to the surface what it needs for painting, and call fit() where the value affects
 * the automatic size. fit() reads both the picture and the frame width, so it has to run after
 * either has changed.
 */
#include "platform/picturebox.h"

#include "platform/runerror.h"
#include "platform/twips.h"

#include <QFrame>
#include <QPainter>

// Draws the picture inside the frame.
class PictureBox::Surface : public QFrame {
public:
    using QFrame::QFrame;
    QImage picture;
    bool stretch = false;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        if (picture.isNull())
            return;
        QPainter painter(this);
        const QRect inside = contentsRect();
        // An unstretched picture larger than the control would otherwise be drawn over the frame
        // painted above.
        painter.setClipRect(inside);
        if (stretch)
            painter.drawImage(inside, picture);
        else
            painter.drawImage(inside.topLeft(), picture);
    }
};

PictureBox::PictureBox(QWidget *parent) : Control(new Surface(parent)), m_surface(static_cast<Surface *>(widget()))
{
    m_surface->setFrameStyle(QFrame::NoFrame);
}

PictureBox::~PictureBox() = default;

QImage PictureBox::Picture() const
{
    return m_surface->picture;
}

void PictureBox::setPicture(const QImage &picture)
{
    m_surface->picture = picture;
    fit();
    m_surface->update();
}

void PictureBox::LoadPicture(const QString &path)
{
    // The file is loaded before setPicture() is entered, so an error raised by the load leaves the
    // old picture and size as they were.
    setPicture(loadPicture(path));
}

void PictureBox::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_borderStyle = style;
    m_surface->setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    // The new style changes the frame width, which fit() adds to the picture's size.
    fit();
}

void PictureBox::setStretch(bool on)
{
    m_stretch = on;
    m_surface->stretch = on;
    m_surface->update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void PictureBox::fit()
{
    // With no picture, or with automatic sizing turned off, the control keeps the size it has; no
    // earlier size is restored.
    if (!m_autoSize || m_surface->picture.isNull())
        return;
    // The frame takes its width on both sides: a 100 x 50 picture in a frame 1 pixel wide gives a
    // control of 102 x 52.
    const int border = 2 * m_surface->frameWidth();
    m_surface->resize(m_surface->picture.width() + border, m_surface->picture.height() + border);
}

void PictureBox::userClick()
{
    sendClick(m_surface, m_surface->rect().center());
}

void PictureBox::userDblClick()
{
    sendDoubleClick(m_surface, m_surface->rect().center());
}

QImage PictureBox::tipIcon(int sideTwips)
{
    const int side = twipsToPixels(sideTwips);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the disc leaves the corners uncovered.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(250, 210, 60));
    // The pen is centred on the outline, so half a pixel of inset keeps the whole stroke in the
    // image: for a side of 20 the outline runs from 0.5 to 19.5 and the stroke from 0 to 20.
    p.drawEllipse(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(int(side * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(60, 40, 0));
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("i"));
    return image;
}
