#pragma once

class QString;
class QWidget;

// The look of the program's dialogs: a grey face, and greyed captions that still show on it.
void applyDialogGrey(QWidget &dialog);

// The widest a window may be made for its title: four fifths of its screen.
int widestWindow(const QWidget &window);
// How wide a window must be for the window system's title bar to show `title` whole (measured
// in the desktop's font, bold, as title bars draw it), at most widestWindow.
int titleBarWidth(const QWidget &window, const QString &title);
