#pragma once

// What the viewer tests share: a small open team, the viewer opened through its port, a
// report fixture loaded into it, and a report page file's lines.

#include "platform/gridmodel.h"
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/ports.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QString>
#include <QStringList>

namespace viewerfixture {

inline const QString Fixtures = QStringLiteral(TEST_DATA_DIR "/viewer/");

// The least of an open team the viewer reads: its file name, folder and roster names.
inline void openTeam(TestApp &t)
{
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = QStringLiteral("sample.tm");
    team.DataFolder = t.dataFolder();
    team.lines.reset(10);
    team.lines.PlayerNames[1] = QStringLiteral("Riverside Hawks");
    team.lines.PlayerNames[3] = QStringLiteral("Ben Adams");
    team.lines.PlayerNames[4] = QStringLiteral("Carl Boyd");
    team.lines.PlayerNames[5] = QStringLiteral("Opponents");
    team.lines.TeamLineCount = 5;
}

inline frmListbox &openViewer(TestApp &t)
{
    if (t.app().record<TeamState>().DataFolder.isEmpty())
        t.app().record<TeamState>().DataFolder = t.dataFolder();
    t.app().service<ViewerPort>()->show();
    frmListbox *w = LiveViewer(t.app());
    if (!w)
        qFatal("the viewer did not open");
    return *w;
}

inline bool closeViewer(TestApp &t)
{
    return t.app().service<ViewerPort>()->close();
}

// Copies a file of `folder` (the viewer fixtures by default) into the data folder and loads it.
inline void loadReport(TestApp &t, frmListbox &w, const QString &fixture, const QString &folder = Fixtures)
{
    t.copyFixture(folder + fixture);
    w.LoadReportIntoViewer(t.dataFolder(), fixture);
}

// A file's lines as the program writes them (Windows-1252 read as Latin-1 here, CR LF).
inline QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Fills a grid from rows given as "cell|cell;cell|cell", row 0 first.
inline void fill(GridModel &grid, const QString &table)
{
    const QStringList rows = table.split(QLatin1Char(';'));
    grid.setRows(int(rows.size()));
    grid.setCols(int(rows.first().split(QLatin1Char('|')).size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r, c, cells[c]);
    }
}

// The cells of one grid row.
inline QStringList rowOf(const GridModel &g, int r)
{
    QStringList cells;
    for (int c = 0; c < g.cols(); ++c)
        cells << g.textMatrix(r, c);
    return cells;
}

// The items of the viewer's sort list.
inline QStringList sortItems(const frmListbox &w)
{
    QStringList items;
    for (int k = 0; k < w.cmbSort.ListCount(); ++k)
        items << w.cmbSort.List(k);
    return items;
}

} // namespace viewerfixture
