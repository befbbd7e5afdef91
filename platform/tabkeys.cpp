#include "platform/tabkeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void setTabChain(std::span<QWidget *const> chain)
{
    for (std::size_t k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

void addTabStepKeys(QWidget &window, std::function<void(int step)> step, TabStepKeys which)
{
    const bool pageKeysOnly = which == TabStepKeys::PageKeysOnly;
    // Shift+Tab comes from a keyboard as Backtab, so Ctrl+Shift+Tab is taken in both forms.
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto &[sequence, by] : keys) {
        if (pageKeysOnly && sequence[0].key() != Qt::Key_PageDown && sequence[0].key() != Qt::Key_PageUp)
            continue;
        auto *shortcut = new QShortcut(sequence, &window);
        // Inside the main window the keys belong to this window only while the focus is in it.
        if (pageKeysOnly)
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, [step, by = by] { step(by); });
    }
}
