/*
 * Paints the worksheet's pictures into fresh QImage objects and returns them by value, keeping
 * nothing between calls. drawLines() serves both drawnField(), which lays it over plain turf for a
 * chosen length, and fieldPicture(), which lays it over stripes for 100 yards; the background goes
 * down first, or it would cover the lines. ellipse() likewise serves the ball and the spot, which
 * differ in colours.
 */
#include "live/fielddrawing.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor Turf(0x00, 0x80, 0x00);

void drawLines(QPainter &p, int width, int height, int fieldLength, const QColor &line)
{
    // A double, as whole pixels per yard would add up to an error: 198 pixels over 100 yards give
    // 1.98, so the 50 falls at 99 and not at 50.
    const double yard = double(width) / fieldLength;
    const int mid = fieldLength / 2;
    for (int y = 5; y < fieldLength; y += 5) {
        const double x = y * yard;
        QPen pen(line, y == mid ? 2 : 1);
        if (y % 10 != 0)
            pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawLine(QPointF(x, 0), QPointF(x, height));
    }
    // Two rows of hash marks across the field.
    p.setPen(QPen(line, 1));
    for (int y = 1; y < fieldLength; ++y) {
        if (y % 5 == 0)
            continue;
        const double x = y * yard;
        for (const double row : {height * 0.36, height * 0.64})
            p.drawLine(QPointF(x, row - 2), QPointF(x, row + 2));
    }
    // The yard numbers, counted from the nearer goal line.
    QFont font(QStringLiteral("DejaVu Sans"));
    // A ninth of the height, held between 7 and 28 pixels: 118 gives 13, while 360 gives 40 and is
    // cut to 28.
    font.setPixelSize(qBound(7, height / 9, 28));
    font.setBold(true);
    p.setFont(font);
    for (int y = 10; y < fieldLength; y += 10) {
        // On 80 yards mid is 40, so y = 50 prints 80 - 50 = 30.
        const int number = y <= mid ? y : fieldLength - y;
        const double w = font.pixelSize() * 2.2;
        const QRectF box(y * yard - w / 2, height * 0.86 - font.pixelSize(), w, font.pixelSize() * 1.3);
        p.drawText(box, Qt::AlignCenter, QString::number(number));
        const QRectF top(y * yard - w / 2, height * 0.05, w, font.pixelSize() * 1.3);
        p.drawText(top, Qt::AlignCenter, QString::number(number));
    }
}

QImage ellipse(const QColor &fill, const QColor &lace)
{
    QImage image(50, 38, QImage::Format_ARGB32_Premultiplied);
    // QImage does not clear its memory: without this fill the corners outside the ellipse would
    // show leftover data.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(3, 5, 44, 28));
    p.setPen(QPen(lace, 2));
    p.drawLine(QPointF(17, 19), QPointF(33, 19));
    for (int x = 19; x <= 31; x += 4)
        p.drawLine(QPointF(x, 16), QPointF(x, 22));
    return image;
}
} // namespace

QImage drawnField(int width, int height, int fieldLength)
{
    // A QImage with a zero side is null and cannot be painted on.
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    image.fill(Turf);
    QPainter p(&image);
    // The floor of 10 keeps the division in drawLines() away from zero.
    drawLines(p, image.width(), image.height(), qMax(10, fieldLength), Qt::white);
    return image;
}

QImage fieldPicture(int width, int height)
{
    width = qMax(20, width);
    height = qMax(10, height);
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    // The extra pixel of width runs under the next stripe, so no gap shows where width / 20 is not
    // whole.
    for (int stripe = 0; stripe < 20; ++stripe)
        p.fillRect(QRectF(stripe * width / 20.0, 0, width / 20.0 + 1, height),
                   stripe % 2 ? QColor(0x2E, 0x8B, 0x2E) : QColor(0x3A, 0x9D, 0x3A));
    p.setRenderHint(QPainter::Antialiasing);
    drawLines(p, width, height, 100, QColor(0xF8, 0xF8, 0xF8));
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(QRectF(1, 1, width - 2, height - 2));
    return image;
}

QImage ballPicture()
{
    return ellipse(QColor(0x8B, 0x45, 0x13), Qt::white);
}

QImage spotPicture()
{
    return ellipse(Qt::white, Qt::black);
}

QImage playPicture()
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x80, 0x00));
    QPainterPath path;
    path.moveTo(6, 4);
    path.lineTo(20, 12);
    path.lineTo(6, 20);
    path.closeSubpath();
    p.drawPath(path);
    return image;
}

QImage pausePicture()
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(6, 4, 4, 16), QColor(0x80, 0x00, 0x00));
    p.fillRect(QRect(14, 4, 4, 16), QColor(0x80, 0x00, 0x00));
    return image;
}
