/*
 * Greys a dialog through its palette and works out window widths in pixels from the screen and the
 * title's text.
 */
#include "platform/dialoglook.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <limits>

void applyDialogGrey(QWidget &dialog)
{
    dialog.setAutoFillBackground(true);
    QPalette grey = dialog.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    dialog.setPalette(grey);
}

int widestWindow(const QWidget &window)
{
    const QScreen *screen = window.screen();
    // Without a screen there is no limit, so titleBarWidth returns the wanted width unchanged.
    return screen ? screen->availableGeometry().width() * 4 / 5 : std::numeric_limits<int>::max();
}

int titleBarWidth(const QWidget &window, const QString &title)
{
    QFont titleFont = QGuiApplication::font();
    titleFont.setBold(true);
    // A title 200 pixels wide asks for 200 * 6 / 5 + 120 = 360 pixels, before the limit applies.
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(title) * 6 / 5 + 120;
    return std::min(wanted, widestWindow(window));
}
