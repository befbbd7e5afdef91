#pragma once

#include "platform/control.h"

#include <functional>

class QTabBar;

// A row of tabs with captions, one of them current (Tab). Click runs when the current tab
// changes, by the user or by code; adding and removing tabs raise nothing.
class TabStrip : public Control {
public:
    explicit TabStrip(QWidget *parent);
    ~TabStrip() override;

    int Tabs() const;
    // Adds a tab at the end; the first becomes current.
    void AddTab(const QString &caption);
    // Removes tab `index`; the current tab stays current, or the next one takes its place.
    void RemoveTab(int index);
    // A bad index raises 381.
    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString &caption);

    // The current tab, -1 while there is none.
    int Tab() const { return m_tab; }
    // Raises Click when the tab changes; an index outside the tabs raises 380.
    void setTab(int index);
    void setTabQuiet(int index);

    std::function<void()> onClick;

    // Acting as the user: clicks tab `index`.
    void userClick(int index);

private:
    void checkTab(int index) const;

    QTabBar *m_bar;
    int m_tab = -1;
};
