#pragma once

#include "platform/printsurface.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>

class App;
class GridModel;
class frmListbox;

// One free text of the report with the font it is shown in.
struct ReportText {
    QString text;
    PrintFont font;
    QColor color = Qt::black;
};

// What a report print reads of the report on screen: filled from the stat viewer, or by a
// test or a bench. The print changes the report only through the grid (a first column too
// wide for the page keeps its narrowed width and left alignment, the current cell moves) and
// the two calls at the end.
struct ReportView {
    GridModel *grid = nullptr;
    bool gridLinesOn = true;
    QColor gridColor = Qt::black;
    // Twips between a left or right aligned cell text and its cell's edge.
    int autoAdjustSpacing = 40;
    // 0 left, 1 right, 2 centre: the heading box shown, and where text and strips stand.
    int headingAlignment = 2;
    std::array<ReportText, 3> headings;
    ReportText key;
    bool keyVisible = false;
    // The logo beside the heading: the picture, its left offset in its frame and its size on
    // screen, in twips. A null picture means none.
    QImage logo;
    double logoLeft = 0;
    double logoWidth = 0;
    double logoHeight = 0;
    // The page tabs' captions and the page shown (0 to 3).
    std::array<QString, 4> tabCaptions;
    int shownPageIndex = 0;
    // The viewer's tag: the report's file name, " (edited)" after a change.
    QString reportFileName;
    bool landscape = false;
    // Only the leader rows are printed.
    bool leaderRows = false;

    // The grid is hidden while the report prints and shown again at the end.
    std::function<void(bool)> setGridVisible;
    // The viewer's status line.
    std::function<void(const QString &)> setStatus;

    const ReportText &heading() const { return headings[std::size_t(std::clamp(headingAlignment, 0, 2))]; }
    void status(const QString &text) const
    {
        if (setStatus)
            setStatus(text);
    }
};

// The report the stat viewer shows, as a print reads it.
ReportView ViewerReportView(App &app, frmListbox &viewer);
