#include "platform/tabkeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void setTabChain(std::span<QWidget *const> chain)
{
    for (std::size_t k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

void addTabStepKeys(QWidget &window, std::function<void(int step)> step)
{
    // Shift+Tab comes from a keyboard as Backtab, so Ctrl+Shift+Tab is taken in both forms.
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto &[sequence, by] : keys) {
        auto *shortcut = new QShortcut(sequence, &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [step, by = by] { step(by); });
    }
}
