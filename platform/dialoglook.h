#pragma once

class QWidget;

// The look of the program's dialogs: a grey face, and greyed captions that still show on it.
void applyDialogGrey(QWidget &dialog);
