/*
 * Draws a miniature page whose dividing lines follow a chosen split: setSplit turns the six line
 * flags on or off and asks for a repaint, and paintEvent draws from those flags.
 */
#include "printing/dialogs/splitsample.h"

#include "platform/twips.h"

#include <QPainter>

namespace {

// The lines' places, in twips from the page's top left corner, and their extents.
constexpr int LineX[3] = {225, 360, 495};
constexpr int LineY[3] = {315, 450, 630};
constexpr int LineStart = 15, VerticalEnd = 890, HorizontalEnd = 705;

} // namespace

SplitSample::SplitSample(QWidget *parent, int shadowPixels) : QWidget(parent), m_shadow(shadowPixels) {}

void SplitSample::setSplit(int columns, int rows)
{
    // All lines go off first, so a count of 1, or one above 3, leaves its direction undivided.
    m_lines.fill(false);
    if (columns == 2)
        m_lines[1] = true;
    if (columns == 3)
        m_lines[0] = m_lines[2] = true;
    if (rows == 2)
        m_lines[4] = true;
    if (rows == 3)
        m_lines[3] = m_lines[5] = true;
    update();
}

void SplitSample::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const auto px = [](int twips) { return twipsToPixels(twips); };
    const QRect page(0, 0, px(PageWidth), px(PageHeight));
    p.fillRect(page, Qt::white);
    const QColor grey(128, 128, 128);
    // QRect's right() is the last pixel inside the page, so the shadow starts one further on.
    p.fillRect(page.right() + 1, m_shadow, m_shadow, page.height(), grey);
    p.fillRect(m_shadow, page.bottom() + 1, page.width(), m_shadow, grey);
    p.setPen(Qt::black);
    for (int k = 0; k < 3; ++k) {
        if (m_lines[size_t(k)])
            p.drawLine(px(LineX[k]), px(LineStart), px(LineX[k]), px(VerticalEnd));
        if (m_lines[size_t(k + 3)])
            p.drawLine(px(LineStart), px(LineY[k]), px(HorizontalEnd), px(LineY[k]));
    }
}
