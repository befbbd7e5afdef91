// The plan-type switch that lays out a plan's sheets, and the sheet tabs with the work of the
// "Combined", "Ratings" and "Draft" tabs.

#include "planner/frmplanner.h"

#include "planner/plangrid.h"
#include "planner/planlayouts.h"
#include "planner/plannercelleditor.h"
#include "planner/plannertable.h"
#include "platform/filenames.h"
#include "platform/gridview.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/shellstate.h"

#include <QSet>
#include <algorithm>

// --- the plan-type switch ---

void frmPlanner::cmbType_Click()
{
    const int chosen = cmbType.ListIndex();
    if (cmbType.Tag() == QString::number(chosen))
        return;
    PassOver([&] { fillEmptyWorkFolder(); });
    if (isEdited()) {
        const int answer = m_app.prompts().msgBox(QStringLiteral("Ok to save changes to ") + m_tag, Mb::YesNoCancel,
                                                  QStringLiteral("Save File"));
        bool keep = answer == Answer::Cancel;
        if (answer == Answer::Yes) {
            m_lastSaveWorked = false;
            GroupPush3D1[3]->setValue(true);
            // The plan is replaced only once it is safe on disk.
            keep = !m_lastSaveWorked;
        }
        if (keep) {
            bool ok = false;
            const int shown = cmbType.Tag().toInt(&ok);
            if (ok && shown >= 0 && shown < cmbType.ListCount())
                cmbType.setListIndex(shown);
            return;
        }
    }
    setSheetBuildFlag(QStringLiteral("New"));
    for (int n = 1; n <= 3; ++n)
        txtNotes[std::size_t(n)]->setText(QString());
    cmbType.setTag(QString::number(chosen));
    m_tag = PlanDocument::UntitledName;
    lblTabs_Click(1);
    setSheetBuildFlag(QStringLiteral("New"));

    PassOver([&] { currentGrid().model().setFixedRows(0); });
    for (int n = 1; n <= 3; ++n) {
        GridModel &grid = StatGrid[std::size_t(n)]->model();
        grid.setFixedRows(0);
        grid.setRows(1);
        grid.setRows(2);
    }
    // A save answered Yes above empties the work folder: the new plan still gets one.
    PassOver([&] { fillEmptyWorkFolder(); });
    if (m_tag == PlanDocument::UntitledName)
        m_tag = FileNames::join(workFolder(), m_tag);

    if (const std::optional<PlanType> type = planTypeFromNumber(chosen)) {
        const PlanLayout &layout = planLayout(*type);
        const PlanDocument fresh = layOutPlan(*type, m_app.clock().today(), workFolder());
        txtPlannerName.setText(fresh.title);
        // The League menu belongs to league plans: its "Auto Create Schedule" laid the league's
        // options over a practice or a draft left on screen after a league.
        mnuLeague->setVisible(*type == PlanType::League);
        leagueKey = LeagueKey();
        leagueKey.schedule[0] = leagueKey.schedule[3] = QStringLiteral("1");
        showLeagueKey();
        for (int n = 1; n <= 3; ++n) {
            const PlanSheet &sheet = fresh.sheet(n);
            lblTabs[std::size_t(n)]->setCaption(sheet.caption);
            if (!layout.sheets[std::size_t(n - 1)].notes.isEmpty())
                txtNotes[std::size_t(n)]->setText(layout.sheets[std::size_t(n - 1)].notes);
            GridModel &grid = StatGrid[std::size_t(n)]->model();
            PlanGrid::loadGrid(grid, sheet);
            const QList<PlanColumn> &columns = layout.sheets[std::size_t(n - 1)].columns;
            // A heading wider than its column's laid-out width widens the column to show it
            // whole ("Place" stood cut to "lac"); the other columns keep their widths.
            for (int c = 0; c < columns.size() && c < grid.cols(); ++c)
                grid.setColWidth(c, std::max(columns.at(c).width,
                                             StatGrid[std::size_t(n)]->cellWidthTwips(columns.at(c).heading)));
        }
    }
    for (int n = 1; n <= 3; ++n) {
        if (txtNotes[std::size_t(n)]->Text().isEmpty())
            txtNotes[std::size_t(n)]->setText(lblTabs[std::size_t(n)]->Caption());
    }
    for (int n = 1; n <= 3; ++n) {
        GridModel &grid = StatGrid[std::size_t(n)]->model();
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setColAlignment(c, GridModel::AlignCenter);
            grid.setFixedAlignment(c, GridModel::AlignCenter);
        }
        grid.setRow(1);
        grid.setCol(0);
        grid.select(1, 0, 1, 0);
        grid.setFixedRows(chkHeadings.Value() == 1 ? 1 : 0);
    }
    PassOver([&] {
        GridModel &grid = currentGrid().model();
        grid.setRow(1);
        grid.setCol(0);
        grid.select(1, 0, 1, 0);
        grid.setLeftCol(0);
    });
    HScroll1.setValue(0);
    StatGrid_Click();
    setSheetBuildFlag(QString());
}

void frmPlanner::cmbType_KeyDown(int &keyCode, int shift)
{
    editor->txtStatGrid_KeyDown(keyCode, shift);
}

// --- the tabs ---

void frmPlanner::lblTabs_Click(int index)
{
    const int i = qBound(1, index, 3);
    for (int n = 1; n <= 3; ++n) {
        txtNotes[std::size_t(n)]->setVisible(false);
        lblTabs[std::size_t(n)]->setBackColor(QColor(160, 160, 160));
        lblTabs[std::size_t(n)]->setTop(45);
        StatGrid[std::size_t(n)]->setVisible(false);
    }
    PassOver([&] { txtNotes[2]->setHeight(txtNotes[1]->Height()); });
    setSheetBuildFlag(QStringLiteral("New"));
    showLeagueToolbar(false);
    txtNotes[std::size_t(i)]->setVisible(true);
    lblTabs[std::size_t(i)]->setBackColor(QColor(192, 192, 192));
    lblTabs[std::size_t(i)]->setTop(60);
    editor->hide();
    editor->VScroll1UpDown.setVisible(true);
    m_sheetTag = QString::number(i);
    mnuRatings->setVisible(false);

    const QString caption = lblTabs[std::size_t(i)]->Caption();
    if (caption == QLatin1String("Combined")) {
        if (m_app.prompts().msgBox(QStringLiteral("Do you want to recreate the combined schedule?"), Mb::YesNo,
                                   QStringLiteral("Recreate Schedule")) == Answer::Yes)
            PassOver([&] { rebuildCombined(); });
    } else if (caption == QLatin1String("Games")) {
        showLeagueToolbar(true);
        PassOver([&] { txtNotes[2]->setHeight(450); });
    } else if (caption == QLatin1String("Ratings")) {
        mnuRatings->setVisible(true);
        PassOver([&] { offerNewRatings(); });
    } else if (caption == QLatin1String("Draft")) {
        PassOver([&] { rebuildDraft(); });
        StatGrid_Click();
    }

    GridView &view = *StatGrid[std::size_t(i)];
    GridModel &grid = view.model();
    view.setVisible(true);
    PassOver([&] { HScroll1.setMax(qMax(0, grid.cols() - 2)); });
    grid.setRow(1);
    grid.setCol(0);
    grid.select(1, 0, 1, 0);
    if (grid.rows() > 1)
        grid.setFixedRows(1);
    grid.setTopRow(1);
    StatGrid_Click();
    setSheetBuildFlag(QString());
}

void frmPlanner::stepTab(int step)
{
    const int shown = qBound(1, m_sheetTag.toInt(), 3);
    lblTabs_Click((shown - 1 + step + 3) % 3 + 1);
    // The cell editor stands over the sheet's first cell; the sheet itself when it does not show.
    QWidget *keys = editor->txtStatGrid.Visible() ? editor->txtStatGrid.widget()
                    : editor->cmbSelect.Visible() ? editor->cmbSelect.widget()
                                                  : StatGrid[std::size_t(qBound(1, m_sheetTag.toInt(), 3))];
    keys->setFocus(Qt::ShortcutFocusReason);
}

// The game and practice rows in one sheet, sorted by date.
void frmPlanner::rebuildCombined()
{
    GridModel &games = StatGrid[1]->model();
    GridModel &practice = StatGrid[2]->model();
    GridModel &combined = StatGrid[3]->model();
    combined.setFixedRows(0);
    combined.setRows(1);
    const int cols = combined.cols();
    auto append = [&](const QStringList &cells) {
        const int r = combined.rows();
        combined.setRows(r + 1);
        for (int c = 0; c < cols; ++c)
            combined.setTextMatrix(r, c, c < cells.size() ? cells.at(c) : QString());
    };
    // A row with nothing in it but its number is no practice and no game: copied, it stood in
    // the schedule as a "Practice" without a date (the empty row a practice sheet starts with,
    // or the one left after the last game).
    // Nor is the row Enter starts past the last column, left as it came: its number and the
    // date carried down from the row above.
    auto emptyRow = [](const GridModel &sheet, int r) {
        for (int c = 2; c < sheet.cols(); ++c)
            if (!sheet.textMatrix(r, c).trimmed().isEmpty())
                return false;
        const QString date = sheet.cols() > 1 ? sheet.textMatrix(r, 1).trimmed() : QString();
        return date.isEmpty() || (r > 1 && date == sheet.textMatrix(r - 1, 1).trimmed());
    };
    for (int r = practice.rows() - 1; r >= 1; --r) {
        if (emptyRow(practice, r))
            continue;
        QStringList cells;
        for (int c = 0; c < practice.cols(); ++c) {
            if (c == practice.cols() - 1)
                cells << QStringLiteral("Practice") << QStringLiteral(" ")
                      << QStringLiteral(" ") + practice.textMatrix(r, c);
            else
                cells << practice.textMatrix(r, c);
        }
        append(cells);
    }
    for (int r = games.rows() - 1; r >= 1; --r) {
        if (emptyRow(games, r))
            continue;
        QStringList cells;
        for (int c = 0; c < games.cols(); ++c) {
            const QString text = games.textMatrix(r, c);
            cells << (text.isEmpty() ? QStringLiteral(" ") : text);
        }
        append(cells);
    }
    for (int n = 1; n <= 3; ++n) {
        GridModel &grid = StatGrid[std::size_t(n)]->model();
        if (grid.rows() > 1)
            grid.setFixedRows(1);
        grid.setRow(qMin(1, grid.rows() - 1));
        grid.setCol(0);
        grid.select(grid.row(), 0, grid.row(), 0);
    }
    if (mnuAutoNumber->Checked())
        RenumberRows();
    combined.setCol(1);
    StatGrid_DblClick();
    StatGrid_Click();
}

// Every player of the players sheet who has no row on the ratings sheet yet, once each.
void frmPlanner::offerNewRatings()
{
    GridModel &players = StatGrid[1]->model();
    GridModel &ratings = StatGrid[2]->model();
    QSet<QString> rated;
    for (int r = 1; r < ratings.rows(); ++r)
        rated.insert(ratings.textMatrix(r, 1));
    QList<int> missing;
    QSet<QString> offered;
    for (int p = 1; p < players.rows(); ++p) {
        const QString name = players.textMatrix(p, 1);
        // A row without a name is no player.
        if (name.trimmed().isEmpty() || rated.contains(name) || offered.contains(name))
            continue;
        offered.insert(name);
        missing << p;
    }
    if (missing.isEmpty())
        return;
    StatGrid[2]->setVisible(true);
    const int answer = m_app.prompts().msgBox(QStringLiteral("Do you want to add the new players to the ratings page ?"),
                                              Mb::YesNoCancel, QStringLiteral("Add to Ratings Page"));
    if (answer == Answer::Yes) {
        ratings.setFixedRows(0);
        // The empty row a fresh sheet starts with makes way; a row with ratings in it stays.
        if (ratings.rows() == 2) {
            bool blank = true;
            for (int c = 0; c < ratings.cols() && blank; ++c)
                blank = ratings.textMatrix(1, c).trimmed().isEmpty();
            if (blank)
                ratings.setRows(1);
        }
        players.setCol(1);
        ratings.setCol(qMin(1, ratings.cols() - 1));
        for (int p : missing) {
            const QString name = players.textMatrix(p, 1);
            const int r = ratings.rows();
            ratings.setRows(r + 1);
            ratings.setTextMatrix(r, 1, name);
            ratings.setTextMatrix(r, 0, players.textMatrix(p, 0));
            lblStatusLine.setCaption(QStringLiteral("Adding ") + name);
        }
    }
    table->AutoSizeColumns();
}

// The players of the ratings sheet who have no team yet.
void frmPlanner::rebuildDraft()
{
    GridModel &ratings = StatGrid[2]->model();
    GridModel &draft = StatGrid[3]->model();
    draft.setFixedRows(0);
    draft.setRows(1);
    for (int r = 1; r < ratings.rows(); ++r) {
        if (!ratings.textMatrix(r, 2).trimmed().isEmpty())
            continue;
        const int d = draft.rows();
        draft.setRows(d + 1);
        draft.setTextMatrix(d, 1, ratings.textMatrix(r, 1));
        draft.setTextMatrix(d, 3, ratings.textMatrix(r, 3));
    }
}
