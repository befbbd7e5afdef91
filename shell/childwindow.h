#pragma once

#include "shell/app.h"
#include "shell/ports.h"

#include <functional>

class QCloseEvent;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// How a working window lives as a child window in the main window's frame. The team window, the
// game window, the stat viewer and the graphics viewer live here, the start panel is put into
// the frame and shown from here, and so is every child window to come (planner, line-ups,
// playbook):
//
// - It is created on first use (`open`, over App::window) and put into the frame from its
//   constructor (`attach`): the frame places it, and a window the frame placed mostly out of
//   view moves back into view on its first showing.
// - `show` brings it to the front and makes it the active child window; `restore` brings a
//   minimized one back to its normal size.
// - Its activation handler (Form_Activate) runs each time it comes to the front, through the
//   event queue: a handler that presses a ribbon button lets events through, which must not
//   happen in the middle of Qt's activation.
// - Closing means gone: once its close goes through, the window and its frame are deleted and
//   the next use creates a fresh one. The deletion waits for the event loop; until then the
//   window counts as closed (`markClosed`, `isClosed`, `live`), one record for every window.
//
// The one window that lives otherwise is the team window. It belongs to the open team: opening
// a team creates it and closing the team closes it, so showing never creates it and shows it as
// it is, a minimized one staying minimized (Showing::OnlyWhenOpen); and its activation handler
// runs at once, inside Qt's activation (Activation::Direct), as it always has.
//
// A new child window frmX:
// 1. its constructor calls `ChildWindow::attach(m_app, this, [this] { Form_Activate(); })`;
// 2. its closeEvent is `ChildWindow::runClosingSteps(m_app, event, [this](int &cancel) {
//    Form_Unload(cancel); })`; its closing steps (Form_Unload) start with `if (ChildWindow::isClosed(m_app, this))
//    return;` and call `ChildWindow::markClosed(m_app, this)` once the close is sure to go
//    through: ChildWindow::close marks it too, but a click on the frame's close box comes
//    through the closing steps alone;
// 3. the subsystem that shows it declares a port derived from WorkingWindowPort (shell/ports.h),
//    and the window's owner implements it as
//    `class XService : public ChildWindowService<XPort, frmX>`, writing only setStatusLine and
//    the port's own calls; the owner's install function sets the service's app and provides it.
namespace ChildWindow {

// When the activation handler runs: through the event queue, once Qt has finished bringing the
// window to the front, or at once, inside the activation (the team window).
enum class Activation { Queued, Direct };

// Puts `window` into the main window's frame as a child window, deleted when it closes;
// `activated` (may be empty) runs each time it comes to the front, as long as it lives.
QMdiSubWindow *attach(App &app, QWidget *window, std::function<void()> activated = {},
                      Activation activation = Activation::Queued);

// The window's frame inside the main window; null when it has none.
QMdiSubWindow *frameOf(const QWidget *window);

// Makes the keys of the child window that has the focus come before the frame's own: a menu
// letter (Alt+U) or a command key (Ctrl+F5) that both the child window's menus and the frame
// claim goes to the child window, as its menus stand in front while it is. Called once by the
// frame, for its area of child windows.
void giveChildKeysFirst(QMainWindow *frame, QMdiArea *area);

// Records that the window's close goes through; its deletion may come later.
void markClosed(App &app, QWidget *window);
// True once markClosed was called for this window.
bool isClosed(App &app, const QWidget *window);
// Deletes a closed window (with its frame) that is still waiting for its deletion; an open one
// stays.
void discardClosed(App &app, QWidget *window);

// Runs a window's closing steps (its Form_Unload) for a close event, under guardedRun: a cancel
// the steps set to non-zero keeps the window open, anything else lets the close go through.
void runClosingSteps(App &app, QCloseEvent *event, const std::function<void(int &cancel)> &unload);

// Shows the window in the state it is in, brings it to the front and makes it the active child
// window.
void show(QWidget *window);
// A minimized window goes back to its normal size; any other is left as it is.
void restore(QWidget *window);
void showMaximized(QWidget *window);
void showNormal(QWidget *window);
bool isMinimized(const QWidget *window);
// Runs the window's own closing steps by closing its frame. True when the window is gone or
// going (also when its close is already under way); false when it refused to close.
bool close(App &app, QWidget *window);

// The window of type W while it is open: null when it was never created or has been closed.
template <class W> W *live(App &app)
{
    W *w = app.existing<W>();
    return w && !isClosed(app, w) ? w : nullptr;
}

// The open window of type W, created when there is none.
template <class W> W &open(App &app)
{
    discardClosed(app, app.existing<W>());
    return app.window<W>();
}

// Closes the window of type W when it is open; true when it is gone or going.
template <class W> bool close(App &app)
{
    W *w = live<W>(app);
    return !w || close(app, w);
}

// How the port's show() treats the window.
enum class Showing {
    // The rule: created when it is not open, restored when minimized, brought to the front.
    OpensAndRestores,
    // The team window: only an open one is brought to the front, as it is.
    OnlyWhenOpen,
};

} // namespace ChildWindow

// The WorkingWindowPort part of a port whose window is the child window W: isOpen, isMinimized,
// show, showMaximized, restore and close, the same for every window. The service derived from
// it writes setStatusLine and the port's own calls, reaching the window through window().
template <class Port, class W, ChildWindow::Showing showing = ChildWindow::Showing::OpensAndRestores>
class ChildWindowService : public Port {
public:
    App *app = nullptr;

    bool isOpen() const override { return window() != nullptr; }
    bool isMinimized() const override
    {
        W *w = window();
        return w && ChildWindow::isMinimized(w);
    }
    void show() override
    {
        if constexpr (showing == ChildWindow::Showing::OnlyWhenOpen) {
            if (W *w = window())
                ChildWindow::show(w);
        } else {
            W &w = ChildWindow::open<W>(*app);
            ChildWindow::restore(&w);
            ChildWindow::show(&w);
        }
    }
    void showMaximized() override
    {
        show();
        if (W *w = window())
            ChildWindow::showMaximized(w);
    }
    void restore() override
    {
        if (W *w = window())
            ChildWindow::restore(w);
    }
    void showNormal() override
    {
        show();
        if (W *w = window())
            ChildWindow::showNormal(w);
    }
    bool close() override { return ChildWindow::close<W>(*app); }
    QSize designSize() const override
    {
        if constexpr (requires { W::DesignWidth + W::DesignHeight; })
            return QSize(W::DesignWidth, W::DesignHeight);
        else
            return {};
    }

protected:
    // The window while it is open, else null.
    W *window() const { return ChildWindow::live<W>(*app); }
};
