/*
 * Pushes and pops Qt's stack of override cursors, so waits can nest.
 */
#include "platform/waitpointer.h"

#include <QApplication>

WaitPointer::WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitPointer::~WaitPointer() { QApplication::restoreOverrideCursor(); }
