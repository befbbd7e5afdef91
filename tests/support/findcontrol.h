#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The control widget (a control's own widget or a grid) under `window`, the window itself
// included, whose objectName is `name` ("txtName", "lblAtbats(3)"); nullptr when none is.
QWidget *findControl(QWidget *window, const QString &name);

// The control widgets under `window` that carry no name, each described by its class and the
// names of the widgets it lies in, for a test's failure message.
QStringList unnamedControls(QWidget *window);
