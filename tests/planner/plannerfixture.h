#pragma once

#include "planner/frmplanner.h"
#include "planner/plannerservice.h"
#include "platform/gridview.h"
#include "reports/frmlistbox.h"
#include "shell/childwindow.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTest>

// A test App with the real planner (and the real stat viewer, which prints a plan) behind the
// shell's ports, and the planner window opened as the main window opens it.
struct PlannerFixture {
    TestApp t;

    PlannerFixture()
    {
        installPlannerSubsystem(t.app());
    }

    App &app() { return t.app(); }
    ScriptedPrompts &prompts() { return t.prompts(); }
    PlannerPort &port() { return *t.app().service<PlannerPort>(); }

    frmPlanner &open()
    {
        port().show();
        frmPlanner *w = window();
        if (!w)
            qFatal("the planner did not open");
        return *w;
    }
    frmPlanner *window() { return ChildWindow::live<frmPlanner>(t.app()); }

    GridModel &grid(int sheet) { return window()->StatGrid[std::size_t(sheet)]->model(); }
    // Row 0 of a sheet, its headings.
    QStringList row(int sheet, int r)
    {
        QStringList cells;
        GridModel &g = grid(sheet);
        for (int c = 0; c < g.cols(); ++c)
            cells << g.textMatrix(r, c);
        return cells;
    }
    // Puts rows of cells under a sheet's headings, as typing them would (the grid's own cells).
    void fill(int sheet, const QList<QStringList> &rows)
    {
        GridModel &g = grid(sheet);
        g.setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows.at(r).size() && c < g.cols(); ++c)
                g.setTextMatrix(r + 1, c, rows.at(r).at(c));
    }
    // Presses a toolbar button as a click or a menu item does.
    void press(int index) { window()->GroupPush3D1[std::size_t(index)]->setValue(true); }
    QString launchFolder() { return t.launchFolder(); }
};

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write a fixture");
    f.write(bytes);
}
