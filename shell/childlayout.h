#pragma once

class QMdiArea;
class QMdiSubWindow;

// Where the frame's commands leave the child windows: never smaller than a usable size (room
// for more than a title bar, as far as the frame is large enough), and in view.
namespace ChildLayout {

// A child window left too small to be used (a title bar alone) comes back to a usable size, in
// view; any other stays as it is. Maximized and minimized ones are left alone.
void makeUsable(QMdiSubWindow *sub);

// Window > Cascade: the child windows one title bar apart, each at its own size as far as the
// frame holds it and never smaller than usable (the frame's own cascade shrinks them, down to a
// title bar when many are open). Minimized windows stay where they are.
void cascade(QMdiArea *area);

} // namespace ChildLayout
