#include "platform/dialoglook.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void applyDialogGrey(QWidget &dialog)
{
    dialog.setAutoFillBackground(true);
    QPalette grey = dialog.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    dialog.setPalette(grey);
}
