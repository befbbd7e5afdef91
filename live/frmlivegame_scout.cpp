// The stats panel: the scouting analysis with its selectors and grid, the event view, and the
// two grids' column fitting, sorting, selection and video jump.

#include "live/frmlivegame.h"

#include "live/scoutanalysis.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/waitpointer.h"
#include "shell/app.h"

#include <tuple>
#include <QCoreApplication>
#include <cmath>

namespace {

const QColor ViewClosed(0xC0, 0xC0, 0xC0);
const QColor ViewOpen(0xFF, 0xFF, 0xFF);

// What a fit adds to each measured cell, and what it keeps back before sharing out the rest.
constexpr int CellMargin = 40;
constexpr int ColumnGap = 10;
constexpr int Reserve = 450;
constexpr int PanelInset = 100;
// The event grid shares out its spare width only while it is short.
constexpr int SpreadingLimit = 20;

int whole(double v)
{
    bool ok = true;
    const int n = NumText::CInt(v, &ok);
    return ok ? n : 0;
}

QStringList entriesOf(const ComboBox &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

} // namespace

QList<QStringList> frmLiveGame::gridRows(const GridModel &grid)
{
    QList<QStringList> rows;
    rows.reserve(grid.rows());
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        cells.reserve(grid.cols());
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        rows << cells;
    }
    return rows;
}

namespace {

void writeRows(GridModel &grid, const QList<QStringList> &rows, int firstRow)
{
    for (int r = firstRow; r < rows.size() && r < grid.rows(); ++r)
        for (int c = 0; c < rows[r].size() && c < grid.cols(); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
}

// The spare width shared out over the columns, as both fits do it: first what is left of the
// grid's width, then, when that is nothing, with column 1's share added.
double spreadShare(const GridModel &grid, int gridWidth, double total)
{
    const int cols = grid.cols();
    double share = (gridWidth - total - Reserve) / cols;
    if (share <= 0 && cols > 1)
        share += double(grid.colWidth(1)) / cols;
    return share;
}

} // namespace

void frmLiveGame::wireScouting()
{
    const auto quiet = [](auto step) { return [step] { PassOver(step); }; };
    cmdScout.onClick = quiet([this] { cmdScout_Click(); });
    cmdStats.onClick = quiet([this] { cmdStats_Click(); });
    for (int i = 1; i <= 5; ++i) {
        ComboBox &selector = *cmbPlayType[size_t(i)];
        selector.onGotFocus = quiet([this, i] { cmbPlayType_GotFocus(i); });
        selector.onKeyDown = [this](int &k, int) { PassOver([&] { listEscape(k); }); };
        selector.onLostFocus = quiet([this, i] { cmbPlayType_LostFocus(i); });
        // A choice closes the list while the focus stays: a click on the closed box
        // opens it again, as the click that brought the focus did.
        selector.onMouseDown = [this, i](int button, int, int, int) {
            const int closed = SelectorClosedHeight[size_t(i)];
            // Within a pixel of its closed height: the heights stand on whole pixels.
            if (button == MouseButton::Left && closed > 0 && cmbPlayType[size_t(i)]->Height() < closed + 15)
                PassOver([&] { cmbPlayType_GotFocus(i); });
        };
        selector.onClick = quiet([this, i] { cmbPlayType_Click(i); });
    }
    for (int i = 0; i < 4; ++i) {
        mnuView1[size_t(i)]->onClick = quiet([this, i] { mnuView1_Click(i); });
        mnuPrint1[size_t(i)]->onClick = quiet([this, i] { mnuPrint1_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        mnuPrintPlaybyPlay[size_t(i)]->onClick = quiet([this, i] { mnuPrintPlaybyPlay_Click(i); });
        mnuPrintScout[size_t(i)]->onClick = quiet([this, i] { mnuPrintScout_Click(i); });
    }
    mnuPlaybyPlayClip->onClick = quiet([this] { mnuPlaybyPlayClip_Click(); });
    lblDriveHistory.onDblClick = quiet([this] { lblDriveHistory_DblClick(); });
    GridModel &codes = gridCodes->model();
    codes.onClick = quiet([this] { gridCodes_Click(); });
    codes.onDblClick = quiet([this, &codes] { gridCodes_DblClick(codes.mouseCol()); });
    GridModel &events = GridEvents->model();
    events.onClick = [this] { GridEvents_Click(); };
    events.onDblClick = [this] { GridEvents_DblClick(); };
    events.onScroll = [this] { PassOver([this] { GridEvents_Scroll(); }); };
    events.onKeyDown = [this](int &keyCode, int shift) { PassOver([&] { GridEvents_KeyDown(keyCode, shift); }); };
}

bool frmLiveGame::scoutViewOpen() const
{
    return cmdScout.BackColor() == ViewOpen;
}

bool frmLiveGame::eventViewOpen() const
{
    return cmdStats.BackColor() == ViewOpen;
}

void frmLiveGame::releasePlayType()
{
    const int down = playTypeDown();
    if (down < 0)
        return;
    grpPlayType[0]->setTag(QString::number(down));
    grpPlayType[size_t(down)]->setValue(false);
    pctStats[0]->setTag(NumText::Str(down));
}

void frmLiveGame::pressRememberedPlayType()
{
    // Back to entering the kind of play the view took the panel from.
    const int remembered = std::clamp(storedInt(NumText::Val(pctStats[0]->Tag())), 0, 7);
    PassOver([&] {
        grpPlayType[0]->setTag(QString::number(remembered));
        grpPlayType[size_t(remembered)]->setValue(true);
    });
}

void frmLiveGame::placeEventGridInLogArea()
{
    const int top = lblDriveHistory.Top() + lblDriveHistory.Height() - 10;
    const int bottom = grpPlayType[7]->Top() + grpPlayType[7]->Height();
    GridEvents->setLeftTwips(lstPlayResults.Left());
    GridEvents->setWidthTwips(lstPlayResults.Width());
    GridEvents->setTopTwips(top);
    GridEvents->setHeightTwips(std::max(0, bottom - top));
}

void frmLiveGame::placeViewsBelowAnalysis()
{
    if (!scoutViewOpen())
        return;
    const int panelBottom = pctStats[0]->Top() + pctStats[0]->Height();
    if (lblDriveHistory.Top() < panelBottom) {
        lblDriveHistory.setTop(panelBottom + 30);
        const int top = lblDriveHistory.Top() + lblDriveHistory.Height() - 10;
        const int bottom = grpPlayType[7]->Top() + grpPlayType[7]->Height();
        for (auto &log : txtHistory) {
            log->setTop(top);
            log->setHeight(std::max(0, bottom - top));
        }
    }
    // The event grid too, also when the events view left it over the panel.
    placeEventGridInLogArea();
}

// ---------------------------------------------------------------- the two buttons

void frmLiveGame::fillAnalysisTeams()
{
    PassOver([this] {
        ComboBox &team = *cmbPlayType[2];
        team.Clear();
        team.AddItem(lblOffensiveTeam[0]->Caption());
        team.AddItem(lblOffensiveTeam[1]->Caption());
        const int v = HScroll2SwapTeams.Value() == 0 ? 0 : 1;
        team.setTextQuiet(lblOffensiveTeam[size_t(v)]->Caption());
        AnalysedTeamAbbrev = lblAbb[size_t(v)]->Caption();
    });
}

void frmLiveGame::cmdScout_Click()
{
    fillAnalysisTeams();
    if (scoutViewOpen()) {
        PassOver([this] {
            pctStats[1]->setVisible(false);
            pctStats[0]->setVisible(false);
            for (int i = 1; i <= 5; ++i)
                cmbPlayType[size_t(i)]->setVisible(false);
        });
        if (playTypeDown() < 0)
            pressRememberedPlayType();
        cmdScout.setBackColor(ViewClosed);
        return;
    }
    m_analysisShown = true;
    PassOver([this] {
        cmdStats.setBackColor(ViewClosed);
        cmdScout.setBackColor(ViewOpen);
        cmdScout.widget()->repaint();
    });
    PassOver([this] {
        pctStats[0]->widget()->raise();
        pctStats[1]->widget()->raise();
        pctStats[0]->setVisible(true);
        pctStats[1]->setVisible(true);
        for (int i = 1; i <= 5; ++i) {
            cmbPlayType[size_t(i)]->setVisible(true);
            cmbPlayType[size_t(i)]->widget()->raise();
        }
    });
    PassOver([this] { GridPlayCount(); });
    PassOver([this] {
        if (GridEvents->topTwips() >= pctStats[1]->Top() && GridEvents->topTwips() < pctStats[0]->Top() +
                                                                                          pctStats[0]->Height())
            placeEventGridInLogArea();
    });
    pctStats[1]->setTag(QStringLiteral("skip"));
    PassOver([this] { releasePlayType(); });
    PassOver([this] { placeViewsBelowAnalysis(); });
}

void frmLiveGame::cmdStats_Click()
{
    PassOver([this] {
        for (int i = 1; i <= 5; ++i)
            cmbPlayType[size_t(i)]->setVisible(false);
        lblVideo.setVisible(false);
    });
    if (eventViewOpen()) {
        PassOver([this] {
            pctStats[1]->setVisible(false);
            pctStats[0]->setVisible(false);
        });
        if (playTypeDown() < 0)
            pressRememberedPlayType();
        cmdStats.setBackColor(ViewClosed);
        return;
    }
    PassOver([this] {
        cmdScout.setCaption(QStringLiteral("Scout"));
        cmdScout.setBackColor(ViewClosed);
        cmdStats.setBackColor(ViewOpen);
    });
    PassOver([this] {
        // Over the selector strip and the analysis panel, to 50 twips above the panel's bottom.
        const int top = pctStats[1]->Top();
        GridEvents->setLeftTwips(pctStats[1]->Left());
        GridEvents->setWidthTwips(pctStats[1]->Width());
        GridEvents->setTopTwips(top);
        GridEvents->setHeightTwips(std::max(0, pctStats[0]->Top() + pctStats[0]->Height() - top - 50));
        GridEvents->setVisible(true);
        GridEvents->raise();
    });
    PassOver([this] {
        GridModel &grid = GridEvents->model();
        const int rowHeight = grid.rows() > 0 ? grid.rowHeight(0) : 0;
        if (rowHeight <= 0)
            return;
        const int v = std::max(0, whole(grid.rows() - double(GridEvents->heightTwips()) / rowHeight + 3));
        grid.setTopRow(v); // refused beyond the last row: the grid stays where it is
    });
    pctStats[1]->setTag(QStringLiteral("Events"));
    PassOver([this] { releasePlayType(); });
}

// ---------------------------------------------------------------- the selectors

void frmLiveGame::cmbPlayType_GotFocus(int index)
{
    ComboBox &selector = *cmbPlayType[size_t(index)];
    SelectorClosedHeight[size_t(index)] = selector.Height();
    selector.widget()->raise();
    // Its text line and its whole list, whatever the height of the list's rows and frame.
    selector.setHeight(std::max((selector.ListCount() + 1) * SelectorClosedHeight[size_t(index)],
                                selector.wholeListHeight()));
}

void frmLiveGame::cmbPlayType_LostFocus(int index)
{
    // The closed height is the one it had at the focus, so a selector never creeps taller.
    cmbPlayType[size_t(index)]->setHeight(SelectorClosedHeight[size_t(index)]);
}

void frmLiveGame::cmbPlayType_Click(int index)
{
    ComboBox &selector = *cmbPlayType[size_t(index)];
    if (SelectorClosedHeight[size_t(index)] > 0)
        PassOver([&] { selector.setHeight(SelectorClosedHeight[size_t(index)]); });
    PassOver([&] { selector.widget()->repaint(); });
    if (index == 2)
        PassOver([&] {
            // The list keeps the order of the last Scout press; the ball may have changed hands
            // since, so the team is found by its name where it stands now.
            int k = selector.ListIndex();
            const QString name = selector.List(k);
            if ((k == 0 || k == 1) && lblOffensiveTeam[0]->Caption() != lblOffensiveTeam[1]->Caption()) {
                if (lblOffensiveTeam[0]->Caption() == name)
                    k = 0;
                else if (lblOffensiveTeam[1]->Caption() == name)
                    k = 1;
            }
            if (k == 0 || k == 1)
                AnalysedTeamAbbrev = lblAbb[size_t(k)]->Caption();
        });
    GridPlayCount();
}

// ---------------------------------------------------------------- the analysis

void frmLiveGame::GridPlayCount()
{
    ScoutInput input;
    ScoutSelection &s = input.selection;
    s.reportKind = cmbPlayType[1]->Text();
    s.analysedTeam = cmbPlayType[2]->Text();
    s.analysedTeamAbbrev = AnalysedTeamAbbrev;
    s.rowMode = cmbPlayType[3]->Text();
    s.downChoice = cmbPlayType[4]->Text();
    s.distanceChoice = cmbPlayType[5]->Text();
    s.formation = cmbFormation.Text();
    s.defense = cmbDefense.Text();
    s.blitz = cmbBlitz.Text();
    input.ownTeamName = lblOffensiveTeam[size_t(offenceTeam())]->Caption();
    input.offenceAbbrev = lblAbb[0]->Caption();
    input.currentDown = txtDown.Text();
    input.currentToGo = txtToGo.Text();
    std::tie(input.kickedPatPoints, input.runPassPatPoints) = patPoints();
    for (size_t t = 0; t < 2; ++t) {
        input.playLists[t] = entriesOf(*cmbPlay[t]);
        input.rosterLists[t] = entriesOf(*cmbTeam[t]);
    }
    input.formationList = entriesOf(cmbFormation);
    input.defenseList = entriesOf(cmbDefense);
    input.eventRows = gridRows(GridEvents->model());

    const ScoutResult result = ::GridPlayCount(input);
    const auto setIfChanged = [](ComboBox &box, const QString &text) {
        if (box.Text() != text)
            box.setTextQuiet(text);
    };
    setIfChanged(cmbFormation, result.selection.formation);
    setIfChanged(cmbDefense, result.selection.defense);
    setIfChanged(cmbBlitz, result.selection.blitz);
    setIfChanged(*cmbPlayType[3], result.selection.rowMode);
    AnalysedTeamAbbrev = result.selection.analysedTeamAbbrev;
    for (const QString &message : result.messages)
        m_app.prompts().msgBox(message, Mb::OK, QString());
    if (!result.counted)
        return;

    GridModel &grid = gridCodes->model();
    PassOver([&] {
        grid.setFontSize(8);
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        grid.setRows(1);
        grid.setCols(27);
        grid.setRows(int(result.table.size()));
        writeRows(grid, result.table, 0);
    });
    PassOver([&] {
        if (grid.rows() > 1)
            grid.setFixedRows(1);
    });
    PassOver([&] { grid.setFixedCols(1); });
    FitAnalysisGridColumns();
    if (mnuSort->Checked() && cmbPlayType[3]->Text() == QLatin1String("Totals")) {
        PassOver([&] { grid.setCol(3); });
        gridCodes_DblClick();
    }
}

void frmLiveGame::gridCodes_Click()
{
    GridModel &grid = gridCodes->model();
    PassOver([&] { grid.setSelStartRow(grid.row()); });
    PassOver([&] { grid.setSelEndRow(grid.row()); });
    PassOver([&] { grid.setSelStartCol(2); });
    PassOver([&] { grid.setSelEndCol(grid.cols() - 1); });
}

void frmLiveGame::gridCodes_DblClick(int pressed)
{
    const WaitPointer wait;
    GridModel &grid = gridCodes->model();
    const int fixedCols = grid.fixedCols(), fixedRows = grid.fixedRows(), leftCol = grid.leftCol();
    // The column double-clicked, the fixed name column too; the current one otherwise.
    const int column = pressed >= 0 && pressed < grid.cols() ? pressed : grid.col();
    PassOver([&] { grid.setFixedCols(0); });
    QList<QStringList> table = gridRows(grid);
    QCoreApplication::processEvents();
    if (table.size() >= 3) {
        sortAnalysisRows(table, column);
        writeRows(grid, table, 1);
    }
    PassOver([&] { grid.setFixedCols(fixedCols); });
    PassOver([&] { grid.setFixedRows(fixedRows); });
    gridCodes->setVisible(true);
    PassOver([&] { grid.select(1, column, grid.rows() - 1, column); });
    PassOver([&] { grid.setCol(column); });
    PassOver([&] { grid.setLeftCol(leftCol); });
}

// ---------------------------------------------------------------- fitting the columns

void frmLiveGame::FitAnalysisGridColumns()
{
    GridModel &grid = gridCodes->model();
    const int fixedRows = grid.fixedRows(), fixedCols = grid.fixedCols();
    const auto finish = [&] {
        PassOver([&] { grid.setFixedRows(fixedRows); });
        PassOver([&] { grid.setFixedCols(fixedCols); });
        gridCodes->setVisible(true);
    };
    const int cols = grid.cols(), rows = grid.rows();
    if (cols <= 0) {
        finish();
        return;
    }
    PassOver([&] {
        grid.setFixedRows(0);
        grid.setFixedCols(0);
    });
    PassOver([&] {
        gridCodes->setHeightTwips(std::max(0, pctStats[0]->Height() - gridCodes->topTwips() - PanelInset));
        gridCodes->setWidthTwips(std::max(0, pctStats[0]->Width() - gridCodes->leftTwips() - PanelInset));
    });
    double total = 0;
    for (int c = 0; c < cols; ++c) {
        int widest = 0;
        for (int r = 0; r < rows; ++r)
            widest = std::max(widest, gridCodes->cellWidthTwips(grid.textMatrix(r, c)) + CellMargin);
        // The names stay in view while the figures scroll: a long play or player name may take
        // half the grid, so that the figures beside it can always be scrolled to.
        if (c == 0 && fixedCols > 0)
            widest = std::min(widest, std::max(CellMargin, gridCodes->widthTwips() / 2));
        grid.setColWidth(c, widest);
        grid.setColAlignment(c, GridModel::AlignRight);
        total += widest + ColumnGap;
    }
    const double share = spreadShare(grid, gridCodes->widthTwips(), total);
    for (int c = 0; c < cols; ++c) {
        if (share > 0)
            grid.setColWidth(c, whole(grid.colWidth(c) + share));
        if (c >= 2)
            grid.setFixedAlignment(c, GridModel::AlignRight);
    }
    finish();
}

void frmLiveGame::setEventGridHeadings()
{
    static const char *const titles[20] = {"#",         "Team",    "Q",    "Clock", "H",      "V",   "Down",
                                           "TG",        "On",      "Type", "Yds",   "Event",  "Tackled by",
                                           "Play",      "Formation", "Defense", "Bltz", "#", "E-Time", "Pos"};
    GridModel &grid = GridEvents->model();
    if (grid.rows() < 1)
        grid.setRows(1);
    grid.setCols(20);
    // Below a loaded play the score columns keep the teams' abbreviations they were saved with.
    const bool played = grid.rows() > 1;
    for (int c = 0; c < 20; ++c)
        if (!(played && (c == 4 || c == 5) && !grid.textMatrix(0, c).trimmed().isEmpty()))
            grid.setTextMatrix(0, c, QString::fromLatin1(titles[c]));
    for (int c = 0; c <= 10; ++c) {
        const int alignment = c == 6 ? GridModel::AlignRight : c == 7 ? GridModel::AlignLeft : GridModel::AlignCenter;
        grid.setColAlignment(c, alignment);
        grid.setFixedAlignment(c, alignment);
    }
    m_fitRows = 0; // new titles: measure everything at the next fit
}

void frmLiveGame::FitEventGridColumns()
{
    GridModel &grid = GridEvents->model();
    PassOver([this] { lblVideo.setVisible(false); });
    PassOver([&] {
        grid.setFillStyle(0);
        const int cols = grid.cols(), rows = grid.rows();
        // Plays are added at the end and taken off the end: only the rows added since the last
        // fit need measuring. Fewer rows than measured, or other columns, measure everything.
        // The titles change with the teams, so they are measured every time. Widths measured in
        // another font (the window was resized) say nothing about this one.
        const QString font = grid.fontName() + QLatin1Char('|') + QString::number(grid.fontSize())
            + QLatin1Char('|') + QString::number(int(grid.fontBold()) + 2 * int(grid.fontItalic())
                                                 + 4 * int(grid.fontUnderline()));
        if (font != m_fitFont)
            m_fitRows = 0;
        m_fitFont = font;
        if (rows < m_fitRows || int(m_fitWidths.size()) != cols || m_fitRows == 0) {
            m_fitWidths.assign(size_t(std::max(cols, 0)), 0);
            m_fitRows = 1;
        }
        for (int r = m_fitRows; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                int &widest = m_fitWidths[size_t(c)];
                widest = std::max(widest, GridEvents->cellWidthTwips(grid.textMatrix(r, c)) + CellMargin);
            }
        m_fitRows = std::max(rows, 1);
        double total = 0;
        for (int c = 0; c < cols; ++c) {
            const int title = rows > 0 ? GridEvents->cellWidthTwips(grid.textMatrix(0, c)) + CellMargin : 0;
            const int width = std::max(m_fitWidths[size_t(c)], title);
            grid.setColWidth(c, width);
            total += width + ColumnGap;
        }
        if (cols > 0 && rows < SpreadingLimit) {
            const double share = spreadShare(grid, GridEvents->widthTwips(), total);
            for (int c = 0; c < cols; ++c) {
                if (share > 0)
                    grid.setColWidth(c, whole(grid.colWidth(c) + share));
                if (c >= 2) {
                    grid.setColAlignment(c, GridModel::AlignRight);
                    grid.setFixedAlignment(c, GridModel::AlignRight);
                }
            }
        }
        grid.setFixedRows(1);
        // The newest rows in view: as far down as the grid takes it.
        const int rowHeight = grid.rowHeight(0);
        if (rowHeight > 0)
            for (int k = 2; k <= 4; ++k) {
                const int v = std::max(0, whole(rows - double(GridEvents->heightTwips()) / rowHeight + k));
                if (!grid.setTopRow(v))
                    break;
            }
    });
    GridEvents->setVisible(true);
    // A log the user is reading stays in front of the grid.
    for (auto &log : txtHistory)
        if (log->Visible())
            log->widget()->raise();
}

// ---------------------------------------------------------------- the event grid's clicks and keys

void frmLiveGame::GridEvents_Click()
{
    GridModel &grid = GridEvents->model();
    PassOver([&] {
        const int row = grid.row();
        // A row scrolled under the headings, or no row at all, gets no button.
        if (!placeVideoMark(row)) {
            lblVideo.setVisible(false);
            return;
        }
        m_videoMarkRow = row;
        lblVideo.setFontSize(grid.fontSize());
        lblVideo.setFontName(grid.fontName());
        lblVideo.setTag(grid.textMatrix(row, 18));
        lblVideo.setCaption(QStringLiteral("< Play >"));
        if (videoFile() != QLatin1String("Open Video File")) {
            lblVideo.setVisible(true);
            GridEvents->setToolTip(QStringLiteral("Click > for Video:") + lblVideo.Tag());
            lblVideo.widget()->raise();
        } else {
            lblVideo.setVisible(false);
            GridEvents->setToolTip(QString());
        }
    });
    // The whole row, as far as the grid lets a row be selected (not its fixed column).
    PassOver([&] {
        grid.setCol(0);
        grid.select(grid.row(), grid.fixedCols(), grid.row(), grid.cols() - 1);
    });
}

bool frmLiveGame::placeVideoMark(int row)
{
    const GridModel &grid = GridEvents->model();
    const QRect first = GridEvents->cellRectTwips(row, 0), second = GridEvents->cellRectTwips(row, 1);
    if (row < 1 || first.isEmpty() || first.top() < grid.rowHeight(0) || first.top() >= GridEvents->heightTwips())
        return false;
    lblVideo.Move(GridEvents->leftTwips() + first.left(), GridEvents->topTwips() + first.top(),
                  first.width() + second.width(), first.height());
    return true;
}

void frmLiveGame::GridEvents_Scroll()
{
    if (lblVideo.Visible() && !placeVideoMark(m_videoMarkRow))
        lblVideo.setVisible(false);
}

void frmLiveGame::GridEvents_DblClick()
{
    GridModel &grid = GridEvents->model();
    PassOver([&] { grid.select(grid.rows() - 1, grid.fixedCols(), grid.rows() - 1, grid.cols() - 1); });
    PassOver([&] {
        const int rowHeight = grid.rowHeight(0);
        if (rowHeight <= 0)
            return;
        grid.setTopRow(std::max(0, whole(grid.rows() - double(GridEvents->heightTwips()) / rowHeight + 2)));
    });
}

void frmLiveGame::GridEvents_KeyDown(int &keyCode, int)
{
    if (keyCode != KeyCode::Menu || !tabletMode())
        return;
    GridModel &grid = GridEvents->model();
    if (grid.col() < grid.cols() - 4) {
        while (grid.col() < grid.cols() - 1)
            if (!grid.setCol(grid.col() + 1))
                break;
    } else {
        grid.setCol(0);
    }
}
