/*
 * Stands in for the planner window so that editing code can run against real grids and plain
 * variables. Queries read public members that a test may set beforehand, and setters write to the
 * same members for checking afterwards. Calls that lead to another editing piece are logged in
 * order and then passed to a hook, if the test has set one.
 */
#pragma once

#include "planner/plannerhost.h"
#include "platform/gridview.h"
#include "platform/scrollbar.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

// A planner host for the editing pieces' own tests: the sheet panel with its three grids (one
// fixed heading row each, grid 1 shown) and the sideways scroll bar, the tags and check marks as
// plain members, and the calls across the editing pieces as hooks a test fills (a call with no
// hook is only logged).
class TestPlannerHost : public PlannerHost {
public:
    explicit TestPlannerHost(App &app) : m_app(app)
    {
        // QWidget::resize takes pixels, so the twips are divided by 15, giving 515 by 306; the
        // grids below are placed in twips directly.
        panel.resize(7725 / 15, 4590 / 15);
        for (int n = 0; n < 3; ++n) {
            grids[std::size_t(n)] = std::make_unique<GridView>(&panel);
            GridView &g = *grids[std::size_t(n)];
            g.setGeometryTwips(210, 1140, 7005, 3165);
            g.model().setFixedCols(0);
            g.setVisible(n == 0);
        }
        scroll = std::make_unique<ScrollBar>(&panel, Qt::Horizontal);
    }

    App &app() override { return m_app; }
    int planTypeIndex() const override { return planType; }
    QString currentSheetTag() const override { return sheetTag; }
    // Sheets count from 1 and the array from 0. Out-of-range numbers are clamped, so sheet 0 gives
    // the first grid and sheet 7 the third.
    GridView &statGrid(int sheet) override { return *grids[std::size_t(qBound(1, sheet, 3) - 1)]; }
    QWidget &sheetPanel() override { return panel; }
    ScrollBar &hScroll() override { return *scroll; }
    bool headingsChecked() const override { return headings; }
    QString documentTag() const override { return tag; }
    // Every call is logged, but the tag changes at most once: "/plans/untitled.pln" gains "
    // (edited)" and a second call leaves it alone. While sheetBuild is set the tag is not touched.
    void markPlanEdited() override
    {
        calls << QStringLiteral("MarkPlanEdited");
        if (!sheetBuild && !tag.contains(QLatin1String("(edited)")))
            tag += QStringLiteral(" (edited)");
    }
    void setStatusLine(const QString &text) override { statusLine = text; }
    bool autoNumberChecked() const override { return autoNumber; }
    void setAutoNumberChecked(bool on) override { autoNumber = on; }
    bool sortAscendingChecked() const override { return sortAscending; }
    bool sortDescendingChecked() const override { return sortDescending; }
    // Stores both flags as given; nothing here stops both from being on or off together.
    void setSortChecks(bool ascending, bool descending) override
    {
        sortAscending = ascending;
        sortDescending = descending;
    }
    void popupTableMenu(QPoint) override { calls << QStringLiteral("popupTableMenu"); }

    void StatGrid_Click() override { cross(QStringLiteral("StatGrid_Click"), onStatGridClick); }
    void hideCellEditor() override { cross(QStringLiteral("hideCellEditor"), onHideCellEditor); }
    void mnuMove_Click(int index) override
    {
        calls << QStringLiteral("mnuMove_Click %1").arg(index);
        if (onMove)
            onMove(index);
    }
    void RecalcPlanTimes() override { cross(QStringLiteral("RecalcPlanTimes"), onRecalcPlanTimes); }
    void RenumberRows() override { cross(QStringLiteral("RenumberRows"), onRenumberRows); }
    void StatGrid_DblClick() override { cross(QStringLiteral("StatGrid_DblClick"), onDblClick); }

    GridModel &grid(int sheet) { return statGrid(sheet).model(); }

    // Must stay declared before the grids and the scroll bar. Members are destroyed in reverse
    // order, so those children go first and detach themselves; a panel destroyed earlier would
    // delete them, and their unique_ptrs would delete them again.
    QWidget panel;
    std::array<std::unique_ptr<GridView>, 3> grids;
    std::unique_ptr<ScrollBar> scroll;
    int planType = 0;
    // Independent of which grid is visible: changing it does not show another sheet.
    QString sheetTag = QStringLiteral("1");
    bool headings = true;
    bool sheetBuild = false;
    QString tag = QStringLiteral("/plans/untitled.pln");
    QString statusLine;
    bool autoNumber = true, sortAscending = true, sortDescending = false;
    QStringList calls;

    std::function<void()> onStatGridClick, onHideCellEditor, onRecalcPlanTimes, onRenumberRows, onDblClick;
    std::function<void(int)> onMove;

private:
    // Logs before running the hook, so calls made inside the hook appear after the one that caused
    // them. The check is needed because calling an empty std::function throws.
    void cross(const QString &name, const std::function<void()> &hook)
    {
        calls << name;
        if (hook)
            hook();
    }

    App &m_app;
};
