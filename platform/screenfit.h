#pragma once

class QScrollArea;
class QSize;
class QWidget;

// Fits a fixed-size window to the screen it opens on, to be called as it is shown. Where the
// screen's usable area, less the window's frame, has room for `face` (the window's designed
// inside), the window keeps it whole and nothing changes. Where it has not (a small screen, or a
// large one with desktop scaling), the window's controls move onto a page of the face's size
// that scrolls inside a window cut to the screen; the control that gets the keyboard is brought
// into view. `scroll` is what an earlier call returned (nullptr the first time); the result is
// the scroll area in use, or nullptr while the face fits.
QScrollArea *fitFaceToScreen(QWidget &window, const QSize &face, QScrollArea *scroll);
