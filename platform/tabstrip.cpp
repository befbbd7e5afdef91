/*
 * Shows a row of tabs over a QTabBar and keeps its own record of the current one in m_tab. Code
 * that adds, removes or selects tabs holds a Quiet over m_quiet and then updates m_tab itself. So
 * the bar's signal handler raises Click just for a change that is not yet recorded, and setTab
 * raises Click on its own.
 */
#include "platform/tabstrip.h"

#include "platform/runerror.h"

#include <QTabBar>

TabStrip::TabStrip(QWidget *parent) : Control(new QTabBar(parent)), m_bar(static_cast<QTabBar *>(widget()))
{
    m_bar->setExpanding(false);
    m_bar->setDrawBase(false);
    QObject::connect(m_bar, &QTabBar::currentChanged, m_bar, [this](int index) {
        if (m_quiet || index == m_tab)
            return;
        m_tab = index;
        raise(onClick);
    });
}

TabStrip::~TabStrip() = default;

void TabStrip::checkTab(int index) const
{
    if (index < 0 || index >= m_bar->count())
        throw RunError(ControlError::InvalidArrayIndex, QStringLiteral("Invalid property array index"));
}

int TabStrip::Tabs() const
{
    return m_bar->count();
}

void TabStrip::AddTab(const QString &caption)
{
    Quiet quiet(m_quiet);
    m_bar->addTab(caption);
    m_tab = m_bar->currentIndex();
}

void TabStrip::RemoveTab(int index)
{
    checkTab(index);
    Quiet quiet(m_quiet);
    m_bar->removeTab(index);
    // Removing a tab before the current one moves its index: with tab 2 current, removing tab 0
    // leaves 1 here.
    m_tab = m_bar->currentIndex();
}

QString TabStrip::TabCaption(int index) const
{
    checkTab(index);
    return m_bar->tabText(index);
}

void TabStrip::setTabCaption(int index, const QString &caption)
{
    checkTab(index);
    m_bar->setTabText(index, caption);
}

void TabStrip::setTab(int index)
{
    if (index == m_tab)
        return;
    setTabQuiet(index);
    raise(onClick);
}

void TabStrip::setTabQuiet(int index)
{
    if (index < 0 || index >= m_bar->count())
        throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    Quiet quiet(m_quiet);
    m_bar->setCurrentIndex(index);
    m_tab = index;
}

void TabStrip::userClick(int index)
{
    checkTab(index);
    sendClick(m_bar, m_bar->tabRect(index).center());
}
