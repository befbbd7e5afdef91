#pragma once

#include <QEventLoop>
#include <QPointer>

// Shows nothing itself: the window is already shown and modal. When the test script of the
// window holds a step, the step plays the user's part and the call returns at once; otherwise
// a modal event loop runs until the window hides (its setVisible(false) quits `loop`).
// True when a scripted step ran and left the window alive and shown, so the caller closes it.
template <class Window, class Script>
bool RunModal(Window &window, Script &script, QEventLoop *&loop)
{
    const QPointer<Window> self(&window);
    if (!script.steps.empty()) {
        const auto step = std::move(script.steps.front());
        script.steps.pop_front();
        step(window);
        return self && window.isVisible();
    }
    if (!window.isVisible())
        return false;
    QEventLoop own;
    loop = &own;
    own.exec(QEventLoop::DialogExec);
    // The App may have destroyed every window meanwhile (the program ending).
    if (self)
        loop = nullptr;
    return false;
}
