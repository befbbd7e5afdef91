// The viewer's league merge: the league summary files of several teams into one report of
// player rows (the grid), team totals (PAGE2) and standings (PAGE4).

#include "reports/frmlistbox.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "reports/frmmerge.h"
#include "reports/frmsorttype.h"
#include "reports/leaguemerge.h"
#include "reports/reportoptions.h"
#include "reports/reportpagefile.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "stats/stattables.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QDir>
#include <QMdiSubWindow>

namespace {

// These captions serve twice: showLeagueTabs puts them on the tabs and leagueReportShown
// recognises a league report by them. Changing one changes both sides together, and TeamTotals is
// also the first line written to PAGE2.
const QString PlayerStats = QStringLiteral("Player Stats");
const QString TeamTotals = QStringLiteral("Team Totals");
const QString LeagueStandings = QStringLiteral("League Standings");

// The folder is joined as it stands, so it must already end with a separator: "x/" and 4 give
// "x/PAGE4".
QString pagePath(const QString &folder, int page)
{
    return folder + QStringLiteral("PAGE") + QString::number(page);
}

// Keeps the tail, so that the file merged last stays readable in the status line when the list
// grows past the count. Shorter text comes back whole.
QString lastChars(const QString &text, int count)
{
    return text.size() > count ? text.right(count) : text;
}

} // namespace

// The state of one run of the command.
struct frmListbox::MergeRun {
    // True when the report starts anew and its title, grid and page files are to be set up; false
    // when teams are added to the league report already there.
    bool clear = false;
    // Handed to standingsRow for each file. It must be the same for all rows of PAGE4, or the
    // column would not sort as one.
    int percentFactor = 1;
    // File names, each with a colon before it, as ":a.lea:b.lea". It feeds the status line only.
    QString mergedFiles;
    // The stat codes that lay out each merged row. They must match the shown columns, so they are
    // worked out again when a stat is switched off in mid-run.
    QVector<int> codes;
    QString pages;
    bool code17Told = false;
};

// The list of merged teams lives in the merge bar's window, not in the viewer. With no live bar
// the answer is an empty list.
QStringList frmListbox::mergedTeams() const
{
    const frmMerge *bar = LiveMergeBar(m_app);
    return bar ? bar->mergedTeams() : QStringList();
}

void frmListbox::clearMergedTeams()
{
    if (frmMerge *bar = LiveMergeBar(m_app))
        bar->cmbMerge[0]->Clear();
}

// Nothing records the kind of report, so it is told from the tabs: three exact captions and a
// hidden third tab, the state that showLeagueTabs leaves. A change there must be matched here.
bool frmListbox::leagueReportShown() const
{
    return lblTabs[0]->Caption() == PlayerStats && lblTabs[1]->Caption() == TeamTotals &&
           lblTabs[3]->Caption() == LeagueStandings && !lblTabs[2]->Visible();
}

// Empties the report but keeps the width of the name column, which goes through the options as
// text and is set again at the end. Only the cell texts go here; the row count is cut to one
// later, in MergeLeagueStats.
void frmListbox::clearReportForMerge()
{
    GridModel &grid = GridStats.model();
    ReportOptions &options = m_app.record<ReportOptions>();
    clearMergedTeams();
    options.nameColumnWidth = NumText::Str(grid.colWidth(0));
    {
        const GridModel::Quiet quiet(grid);
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        // The league report starts at its first row and column, as every report does.
        grid.setTopRow(0);
        grid.setLeftCol(0);
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                grid.setTextMatrix(r, c, QString());
    }
    for (auto &box : txtStats)
        box->setText(QString());
    const double width = NumText::roundHalfEven(NumText::Val(options.nameColumnWidth));
    // The width is held between 500 and MaxSize: a stored 320 becomes 500. Both limits are tested
    // on the double, so a huge value is never converted to int.
    grid.setColWidth(0, width < 500 ? 500 : width > GridModel::MaxSize ? GridModel::MaxSize : int(width));
}

// Runs the command in order: keep or clear the old report, show the filter, prepare headings and
// page files, merge the chosen files, tidy the grid. A RunError from any of these steps ends the
// run in the handler below; rows merged by then are not taken back.
void frmListbox::MergeLeagueStats()
{
    ShellState &shell = m_app.record<ShellState>();
    Prompts &prompts = m_app.prompts();
    MergeRun run;
    try {
        // The file chooser opens on the work folder, so each run starts from the team's data
        // folder.
        shell.WorkFolder = m_team.DataFolder;
        prompts.msgBox(QStringLiteral("When merging teams the average for the last # games is set to 3 by default"),
                       Mb::OK | Mb::Information);
        ReportOptions &options = StatFilterOptions(m_app);
        StatTables &tables = m_app.record<StatTables>();
        // Refills the shared heading table from the options as they are at the moment of the call,
        // which is why it is called again once the filter has been shown. Only the percent factor
        // is kept of its results.
        auto buildHeadings = [&] {
            HeadingOptions heading = options.headingOptions();
            qint16 columns = 0, percent = 1, patPoints = 0;
            QString subject = QStringLiteral("TEAM");
            BuildStatHeadings(tables.head, columns, percent, patPoints, subject, heading, m_app.launchFolder(),
                              &prompts);
            return int(percent);
        };
        run.percentFactor = buildHeadings();

        // A blank heading counts as no report, so there is no question about clearing.
        if (!currentHeadingBox().Text().trimmed().isEmpty()) {
            // Only a league report can take more teams; any other is kept or cleared.
            const bool league = leagueReportShown();
            const int answer = prompts.msgBox(QStringLiteral("Do you want to clear the current stat report ?"),
                                              Mb::YesNo | Mb::Question);
            if (answer == Answer::Yes) {
                // The report's unsaved edits are offered for saving before it is cleared;
                // Cancel keeps it as it is.
                if (!settleReportEdits())
                    return;
                clearReportForMerge();
                run.clear = true;
            } else if (!league) {
                // Answering No to clearing a report of another kind ends the command, since league
                // rows cannot join it.
                return;
            }
        } else {
            if (!settleReportEdits())
                return;
            run.clear = true;
        }

        // The filter without the options that mean nothing to a merge.
        HideStatFilter(m_app);
        // These are disabled only while the filter is on show. The ones that the merge hands back,
        // and the sort list, are enabled again before the test for Cancel, so either way out finds
        // them enabled.
        static constexpr int Off[] = {ReportOptions::TrimOpponents, ReportOptions::GroupCut,
                                      ReportOptions::ShowGameTypes, ReportOptions::OpponentStats,
                                      ReportOptions::SeparateReports, ReportOptions::ShowCoaches};
        for (int n : Off)
            options.enabled[size_t(n)] = false;
        frmSorttype &filter = m_app.window<frmSorttype>();
        filter.lstSortNames.setEnabled(false);
        ShowStatFilter(m_app, QStringLiteral("Stat Filter for League Merge"));
        for (int n : {ReportOptions::OpponentStats, ReportOptions::GroupCut, ReportOptions::ShowCoaches})
            options.enabled[size_t(n)] = true;
        filter.lstSortNames.setEnabled(true);
        options.enabled[size_t(ReportOptions::SeparateReports)] = true;
        if (options.dialogResult == QLatin1String("cancel")) {
            // The result is put back to Ok so that this Cancel does not linger in the shared
            // options.
            options.dialogResult = QStringLiteral("Ok");
            return;
        }

        run.pages = pageFolder();
        if (run.pages.isEmpty())
            throw RunError(RunError::PathFileAccess);
        if (run.clear) {
            const QString title = prompts.inputBox(QStringLiteral("Enter Title for Stats Merge"), QString(),
                                                   NumText::dateDashes(m_app.clock().today()));
            if (title.isEmpty())
                return;
            // The title is the part before the line break; the page files take it from here again
            // below.
            currentHeadingBox().setText(title + QStringLiteral("\r\nPlayer Stats:"));
            // A league report has no stat key: the cleared report's would be saved with it.
            txtHeadings.setText(QString());
            // The standings take the form chosen in the filter just shown.
            run.percentFactor = buildHeadings();
            LoadStatOrder(tables.order, m_app.launchFolder());
            // This has to follow buildHeadings, which fills the same table, and come before the
            // heading row and the codes are derived, so that both leave the stat out.
            tables.head.setText(LeagueMerge::ExcludedCode, StatHead::MarkColumn, QStringLiteral("off"));
            const QString heading =
                LeagueMerge::headingRow(tables.head, tables.order, options.ticked(ReportOptions::Abbreviated));
            SetUpReportColumns(heading);
            GridModel &grid = GridStats.model();
            // Drops all old rows and leaves row 0 for the headings; merged rows are added beneath
            // it.
            grid.setRows(1);
            const QStringList cells = heading.split(QLatin1Char('\t'));
            for (int c = 0; c < grid.cols() && c < cells.size(); ++c)
                grid.setTextMatrix(0, c, cells[c]);
        }
        // Taken after the marks and the order are settled, so that the cells of merged rows fall
        // under their headings.
        run.codes = LeagueMerge::shownCodes(tables.head, tables.order);
        setStatus(QStringLiteral("Select a file to Merge in stat viewer"));

        if (run.clear) {
            const QString title = currentHeadingBox().Text().section(QStringLiteral("\r\n"), 0, 0);
            // Four lead lines come first and the column headings fifth; team rows are appended
            // after them.
            const QStringList totals{TeamTotals, title, QStringLiteral("Team Totals:"), QStringLiteral(":end:"),
                                     LeagueMerge::headingRow(tables.head, tables.order,
                                                             options.ticked(ReportOptions::Abbreviated))};
            const QStringList standings{QStringLiteral("League Standings:"), title,
                                        QStringLiteral("League Standings:"), QStringLiteral(":end:"),
                                        LeagueMerge::standingsHeadingRow()};
            // All four pages are written, even the empty ones, before the first file is merged.
            // PAGE2 and PAGE4 must exist by then, because dropMergedTeam reads them and throws if
            // it cannot.
            TextFileWriter::writeLinesOrThrow(pagePath(run.pages, 1), {});
            TextFileWriter::writeLinesOrThrow(pagePath(run.pages, 2), totals);
            TextFileWriter::writeLinesOrThrow(pagePath(run.pages, 3), {});
            TextFileWriter::writeLinesOrThrow(pagePath(run.pages, 4), standings);
        } else {
            // More teams keep the form of the standings written so far, whatever the filter
            // now says, so that the column sorts as one; with no row yet the filter's holds.
            QStringList written;
            TextFileReader reader;
            const int factor =
                reader.readAll(pagePath(run.pages, 4), written) ? LeagueMerge::standingsPercentFactor(written) : 0;
            // Zero stands for both an unreadable PAGE4 and one that yields no factor; just then
            // are the headings built again for the filter's own factor.
            run.percentFactor = factor != 0 ? factor : buildHeadings();
            // Player rows are added to the grid on show, so the first page has to be brought up
            // before merging if another one is open.
            if (ReportFileName() != pagePath(run.pages, 1))
                lblTabs_Click(0);
        }

        m_tag = pagePath(run.pages, 1) + QStringLiteral(" (edited)");
        showLeagueTabs();
        chooseAndMergeFiles(run);
        // Reached when the user stops choosing or the list runs out; an error skips it.
        finishMerge();
    } catch (const RunError &e) {
        prompts.msgBox(QStringLiteral("Error # ") + NumText::Str(e.number()) +
                           QStringLiteral(" with file.  Please check file type and try again"),
                       Mb::OK, QStringLiteral("Notice"));
        ReportRunError(m_app, e.number());
    }
}

// Clears all four tabs first, so nothing of the former report's captions survives, then sets
// three. Tab k goes with menu item and page k + 1: tab 3 is PAGE4. Pictures 4 and 5 lie outside
// the cleared range and serve as the front and back looks.
void frmListbox::showLeagueTabs()
{
    for (int k = 0; k < 4; ++k) {
        lblTabs[k]->setCaption(QString());
        lblTabs[k]->setVisible(false);
        imgTabs[k]->setVisible(false);
    }
    mnuView->setVisible(true);
    mnuViewPage[1]->setVisible(true);
    for (int k = 2; k <= 4; ++k)
        mnuViewPage[k]->setVisible(false);
    const QImage front = imgTabs[4]->Picture(), back = imgTabs[5]->Picture();
    auto tab = [&](int k, const QString &caption, const QImage &picture) {
        lblTabs[k]->setCaption(caption);
        lblTabs[k]->setVisible(true);
        imgTabs[k]->setPicture(picture);
        imgTabs[k]->setVisible(true);
        mnuViewPage[k + 1]->setCaption(caption);
        mnuViewPage[k + 1]->setVisible(true);
    };
    tab(1, TeamTotals, back);
    tab(3, LeagueStandings, back);
    tab(0, PlayerStats, front);
}

// Works in two ways: one dialog for each file until the user cancels, or one pass through all
// *.lea files of the folder. Both end at the same test, with an empty file name.
void frmListbox::chooseAndMergeFiles(MergeRun &run)
{
    ShellState &shell = m_app.record<ShellState>();
    Prompts &prompts = m_app.prompts();
    int count = 0;
    bool enumerating = false;
    QStringList found;
    qsizetype next = 0;
    for (;;) {
        QString fileName;
        bool mergeAll = false;
        if (enumerating) {
            if (next < found.size())
                fileName = found[next++];
            else
                prompts.msgBox(QStringLiteral("Merge Complete for ") + NumText::Str(count) + QStringLiteral(" teams"));
        } else {
            FileChooserRequest request;
            request.Pattern = QStringLiteral("*.lea");
            request.Title = QStringLiteral("Select a File to Merge");
            request.ButtonColor = shell.ColorOption2;
            request.FolderIsWorkFolder = true;
            ShowOpenDialog(m_app, request);
            if (request.Cancelled == 0)
                fileName = request.FileName;
            mergeAll = request.Pattern == QLatin1String("merge all");
            // Giving the viewer the focus back is a convenience; an error in it must not stop the
            // merge.
            PassOver([&] {
                if (QMdiSubWindow *sub = subWindow())
                    sub->setFocus();
            });
            // The folder and the file name are simply joined further on, so the slash must be
            // there.
            if (!shell.WorkFolder.endsWith(QLatin1Char('/')))
                shell.WorkFolder += QLatin1Char('/');
        }
        // Taking the whole folder is open only while the count is 0, before a single file has been
        // accepted in this run. An empty folder gives an empty name and ends quietly, without the
        // closing message.
        if (mergeAll && count == 0) {
            enumerating = true;
            found = QDir(shell.WorkFolder)
                        .entryList({QStringLiteral("*.lea")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
            next = 0;
            fileName = next < found.size() ? found[next++] : QString();
        }
        ++count;
        if (fileName.isEmpty())
            return;
        // A name typed into the dialog stays in the work folder.
        if (!FileNames::isPlainFileName(fileName))
            throw RunError(RunError::BadFileName);

        SetGeneralStatusLine(m_app, QStringLiteral("Merged:") + lastChars(run.mergedFiles, 65));
        int answer = Answer::OK;
        // The list is confirmed once, at its first file; the later ones are merged without asking.
        // Files picked singly are confirmed one by one.
        if (enumerating && count == 1)
            answer = prompts.msgBox(QStringLiteral("OK to Merge File all *.lea files in the directory ") +
                                        shell.WorkFolder + QStringLiteral(" ?"),
                                    Mb::OKCancel);
        else if (!enumerating)
            answer = prompts.msgBox(QStringLiteral("OK to Merge File ") + shell.WorkFolder + fileName, Mb::OKCancel);
        else if (frmMerge *bar = LiveMergeBar(m_app))
            bar->repaint();
        // A refusal does not end the command: the list is given up, the dialog comes back, and the
        // zero count lets the whole folder be chosen again.
        if (answer != Answer::OK) {
            enumerating = false;
            count = 0;
            continue;
        }
        mergeSummaryFile(run, fileName);
    }
}

// Merges one summary: its record line becomes a row of the standings, its player rows go into the
// grid and its totals rows to PAGE2. Rows of the same team from an earlier merge are removed
// first, before new ones could be mistaken for them.
void frmListbox::mergeSummaryFile(MergeRun &run, const QString &fileName)
{
    const WaitPointer wait;
    ShellState &shell = m_app.record<ShellState>();
    StatTables &tables = m_app.record<StatTables>();
    run.mergedFiles += QLatin1Char(':') + fileName;
    SetGeneralStatusLine(m_app, QStringLiteral("Merged") + lastChars(run.mergedFiles, 65));

    // The whole file is checked before any of it is merged: a damaged file adds nothing.
    LeagueSummaryContent summary;
    int error = 0;
    if (!LeagueMerge::read(FileNames::findPath(shell.WorkFolder + fileName), fileName, summary, error))
        throw RunError(error);

    frmMerge &bar = OpenMergeBar(m_app);
    bar.showAtMainWindow();
    TextBox &heading = currentHeadingBox();
    // A summary without its own heading has its first line added to the report's heading, which
    // therefore grows with such files.
    if (!summary.headed)
        heading.setText(heading.Text() + summary.firstLine + QLatin1Char('\r'));
    bar.addMergedTeam((summary.team + QLatin1Char(':') + summary.date).trimmed());

    QStringList totals, standings;
    GridModel &grid = GridStats.model();
    const QString teamCell = LeagueMerge::teamCellOf(summary.recordLine);
    if (summary.hasRecordLine)
        dropMergedTeam(run, summary.recordLine, teamCell);
    auto limitReached = [&] {
        m_app.prompts().msgBox(QStringLiteral("You Have Reached the Limit of the Stat Viewer\r\rHint: Sort what you "
                                              "have, then delete the bottom portion of the file and merge the rest"));
    };
    const qsizetype lineCount = summary.rows.size() + (summary.hasRecordLine ? 1 : 0);
    for (qsizetype line = 1; line <= lineCount; ++line) {
        // The heading's length is a limit of its own beside the grid's row limit. Either one stops
        // the loop, but the standings and totals gathered so far are still written below.
        if (heading.Text().size() >= 32000) {
            limitReached();
            break;
        }
        if (line == 1) {
            QString row;
            if (!LeagueMerge::standingsRow(summary.recordLine, run.percentFactor, row))
                throw RunError(6);
            standings.append(row);
            continue;
        }
        const QString &plain = summary.rows[line - 2];
        // Once switched off, the stat stays off for the following rows, so the notice comes once.
        // The codes are renewed because a column has dropped out of the layout.
        if (tables.head.isOn(LeagueMerge::ExcludedCode)) {
            tables.head.setText(LeagueMerge::ExcludedCode, StatHead::MarkColumn, QStringLiteral("off"));
            run.codes = LeagueMerge::shownCodes(tables.head, tables.order);
            m_app.prompts().msgBox(QStringLiteral("On Base Average including Errors is disabled during League Merge"));
        }
        QString merged;
        if (!LeagueMerge::mergedRow(plain, teamCell, run.codes, merged))
            throw RunError(6);
        // Totals rows are told by the text of their team cell and kept out of the grid, where they
        // would be sorted among the players.
        if (LeagueMerge::rowTeam(plain, teamCell).contains(QStringLiteral("Team Totals"))) {
            totals.append(merged);
            continue;
        }
        if (grid.rows() >= GridModel::MaxRows) {
            limitReached();
            break;
        }
        grid.addItem(merged);
        // Set after the row is added, when the grid has at least the heading and one row beneath
        // it.
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        if (!mnuTotalRow->Checked()) {
            mnuTotalRow->setChecked(true);
            mnuTotalRow->setTag(QStringLiteral("1"));
        }
    }
    heading.setSelStart(int(heading.Text().size()));
    // The pages are appended once for each file, after its loop; an empty list leaves its page
    // untouched.
    if (!standings.isEmpty())
        TextFileWriter::appendLinesOrThrow(pagePath(run.pages, 4), standings);
    if (!totals.isEmpty())
        TextFileWriter::appendLinesOrThrow(pagePath(run.pages, 2), totals);
    // With no data folder set, the folder of the first merged file is adopted.
    if (m_team.DataFolder.isEmpty())
        m_team.DataFolder = shell.WorkFolder;
}

void frmListbox::dropMergedTeam(const MergeRun &run, const QString &recordLine, const QString &teamCell)
{
    // A team's summary merged again (sent anew after a changed game) takes the place of the
    // rows its earlier summary left in the report, so the team stands once on every page.
    QString team, year;
    LeagueMerge::teamAndYearOf(recordLine, team, year);
    // Without a team name there is nothing to match the old rows by, so all are kept.
    if (team.isEmpty())
        return;
    GridModel &grid = GridStats.model();
    // Goes from the bottom up, because removing a row shifts those below it: with rows 5 and 6
    // both to go, an upward count would skip the second. Row 0, the headings, is never tested.
    for (int r = grid.rows() - 1; r >= 1; --r) {
        if (grid.textMatrix(r, 1) == teamCell)
            grid.removeItem(r);
    }
    // Rewrites a page only if a row was dropped from it. The second cell narrows the match to the
    // year, so the same team's other seasons stay.
    auto drop = [&](int page, const QString &secondCell) {
        const QString path = pagePath(run.pages, page);
        const QStringList lines = TextFileReader::readAllOrThrow(path);
        const QStringList kept = LeagueMerge::withoutRowsOf(lines, team, secondCell);
        if (kept.size() != lines.size())
            TextFileWriter::writeLinesOrThrow(path, kept);
    };
    // The two pages differ in their second cell: for the year 2004 it is "Team Totals:2004" on
    // PAGE2 and plain "2004" on PAGE4.
    drop(2, QStringLiteral("Team Totals:") + year);
    drop(4, year);
}

void frmListbox::finishMerge()
{
    SetGeneralStatusLine(m_app,
                         QStringLiteral("Double click on any column for sorting.  Select new player or team from the list"));
    GridModel &grid = GridStats.model();
    // A grid with the heading row alone is left as it is, since fixing that row would leave none
    // to scroll.
    if (grid.rows() > 1)
        grid.setFixedRows(1);
    fitRowsToFont();
    if (m_app.record<ReportOptions>().ticked(ReportOptions::AutoAdjust))
        AutoSizeStatGrid(0);
    txtHeadings.setVisible(false);
    // Comes last, when rows, columns and the hidden box are settled; a failure in the layout is
    // passed over, as the merge itself is done.
    PassOver([&] { Form_Resize(); });
}
