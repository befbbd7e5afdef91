#pragma once

#include <functional>
#include <span>

class QWidget;

// Tab walks the widgets in the order given, Shift+Tab back.
void setTabChain(std::span<QWidget *const> chain);

// Which keys step the tabs: all of them, or for a window inside the main window the page keys
// only, as there Ctrl+Tab is the main window's key to the next window.
enum class TabStepKeys { All, PageKeysOnly };

// The keys of a tabbed window whose tab captions take no focus: Ctrl+Tab and Ctrl+Page Down
// call `step` with 1 (the next tab), Ctrl+Shift+Tab and Ctrl+Page Up with -1 (the one before),
// while the focus is anywhere in `window`.
void addTabStepKeys(QWidget &window, std::function<void(int step)> step, TabStepKeys which = TabStepKeys::All);
