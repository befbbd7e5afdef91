// The viewer's sorting, its leader report and the commands that lead back to the report
// settings: the stat filter, the stat order and the user-defined headings.

#include "reports/frmlistbox.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "printing/pagesetuprecord.h"
#include "reports/frmsorttype.h"
#include "reports/frmstatorder.h"
#include "reports/leaderreport.h"
#include "reports/reportoptions.h"
#include "reports/reportpagefile.h"
#include "reports/viewersort.h"
#include "shell/app.h"
#include "shell/frmdefault.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "shell/textfileeditor.h"
#include "stats/stattables.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace {

const QString HeadingsFile = QStringLiteral("headings.inf");

QString headingsProblem()
{
    return QStringLiteral("There is a problem with file ") + HeadingsFile;
}

// One line of the headings file as the editor shows it: the short heading, a comma and the
// long heading, each without blanks around it and without the double quotes of a quoted
// part. The line is cut at its first comma, as the heading table reads it, so a long heading
// that holds a comma stays whole.
QString editorLine(const QString &line)
{
    // Text after the closing quote is dropped, and a quote that is never closed takes the rest of
    // the part: both "Yds" followed by a stray word and "Yds with no second quote come out as Yds.
    auto unquote = [](QString part) {
        part = part.trimmed();
        if (part.startsWith(QLatin1Char('"'))) {
            const qsizetype close = part.indexOf(QLatin1Char('"'), 1);
            part = close < 0 ? part.mid(1) : part.mid(1, close - 1);
        }
        return part;
    };
    const QString text = line.trimmed();
    qsizetype comma;
    if (text.startsWith(QLatin1Char('"'))) {
        // A quoted short heading may hold a comma of its own.
        const qsizetype close = text.indexOf(QLatin1Char('"'), 1);
        // The search starts at the closing quote. In "A,B",Long that quote is at position 4, so
        // the cut falls on the comma at 5 and not on the one at 2. Without a closing quote the
        // whole line counts as the short heading.
        comma = close < 0 ? -1 : text.indexOf(QLatin1Char(','), close);
    } else {
        comma = text.indexOf(QLatin1Char(','));
    }
    // A line without a separating comma gets one at its end, so even an empty line stays a line of
    // its own and the editor shows as many lines as the file has.
    if (comma < 0)
        return unquote(text) + QLatin1Char(',');
    return unquote(text.left(comma)) + QLatin1Char(',') + unquote(text.mid(comma + 1));
}

// Shows the stat order dialog afresh once a confirmed Reset has closed it.
class StatOrderResetWatch : public QObject {
public:
    // The dialog is the parent and owns the watch, so the watch is destroyed with it. That makes
    // the destructor the notice that the dialog has gone.
    StatOrderResetWatch(frmStatOrder &dialog, QObject *context, std::function<void()> again)
        : QObject(&dialog), m_dialog(&dialog), m_context(context), m_again(std::move(again))
    {
        dialog.installEventFilter(this);
    }
    // The watch dies while its parent is still being torn down, so the reopening is left to the
    // event loop. If the context object is gone already, m_context is null and no timer starts; if
    // it goes before the timer fires, Qt drops the call.
    ~StatOrderResetWatch() override
    {
        // The dialog is gone by the time the fresh one is made.
        if (m_reset && m_context)
            QTimer::singleShot(0, m_context, m_again);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A dialog still open when the program's windows go is hidden from QWidget's own
        // destructor, when it is a frmStatOrder no longer: the cast then finds none.
        if (watched == m_dialog && event->type() == QEvent::Hide) {
            // The answer has to be noted while the dialog is still whole. When the watch's
            // destructor runs, the frmStatOrder part no longer exists and could not be asked.
            if (const auto *dialog = qobject_cast<frmStatOrder *>(watched); dialog && dialog->resetAsked())
                m_reset = true;
        }
        // The events are only observed: returning false lets the dialog handle each of them as
        // usual.
        return false;
    }

private:
    frmStatOrder *m_dialog;
    QPointer<QObject> m_context;
    std::function<void()> m_again;
    bool m_reset = false;
};

} // namespace

// --- helpers ---

void frmListbox::setViewerCaption(const QString &caption)
{
    setWindowTitle(caption);
    if (QMdiSubWindow *sub = subWindow())
        sub->setWindowTitle(caption);
}

QString frmListbox::currentFolder() const
{
    const QString &recorded = m_app.record<ShellState>().LaunchFolder;
    return FileNames::withSlash(recorded.isEmpty() ? m_app.launchFolder() : recorded);
}

// Brings the sort list and the grid's heading row back into step, takes the sort mark off, and
// returns the columns of the two minimums. A minimum stays at -1 when its menu item is not checked
// or its stat is not in the list.
std::array<int, 2> frmListbox::unmarkSortHeadings()
{
    GridModel &grid = GridStats.model();
    // Item i names column i. Where columns were moved, hidden or deleted since the page was
    // loaded, the list takes the grid's heading (less a sort mark) instead of renaming it.
    for (int i = 0; i < grid.cols(); ++i) {
        const QString shown = grid.textMatrix(0, i);
        QString item = i < cmbSort.ListCount() ? cmbSort.List(i) : QString();
        // With the item "Yds", a heading "Yds" or "*Yds" leaves the item alone. A heading "*TD" in
        // that place matches neither form, so the item becomes "TD".
        if (i >= cmbSort.ListCount() || (shown.trimmed() != item && shown != QLatin1Char('*') + item)) {
            item = (shown.startsWith(QLatin1Char('*')) ? shown.mid(1) : shown).trimmed();
            if (i < cmbSort.ListCount())
                cmbSort.setList(i, item);
            else
                cmbSort.AddItem(item);
        }
        // Written for every column, also where the list already agreed, because this is the step
        // that removes the "*" from the grid.
        grid.setTextMatrix(0, i, item);
    }
    // After columns were deleted the list is longer than the grid. The surplus goes, since
    // cmbSort_Click uses a list index directly as a column number.
    while (cmbSort.ListCount() > grid.cols())
        cmbSort.RemoveItem(cmbSort.ListCount() - 1);

    std::array<int, 2> columns{-1, -1};
    // Column 0 is passed over and can never be a minimum's column. If several headings match the
    // same minimum, the last one counts.
    for (int i = 1; i < cmbSort.ListCount(); ++i) {
        for (int m = 0; m < 2; ++m) {
            if (ViewerSort::isMinimumItem(m, cmbSort.List(i)) && mnuMin[size_t(m)]->Checked())
                columns[size_t(m)] = i;
        }
    }
    return columns;
}

// --- the keyboard in the grid ---

bool frmListbox::gridHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == &GridStats || GridStats.isAncestorOf(focus));
}

void frmListbox::focusGridAgain(bool hadFocus)
{
    // Hiding the grid takes the keyboard from it, so callers note the focus beforehand and call
    // this once the grid is shown again. A grid that is still hidden, or that has the focus
    // already, is left alone.
    if (hadFocus && GridStats.isVisible() && !gridHasFocus())
        GridStats.setFocus(Qt::OtherFocusReason);
}

// --- the sort ---

void frmListbox::GridStats_DblClick()
{
    // Sorts the report by the grid's current column. The sort list and the menu commands end up
    // here as well, so a caller chooses the column by setting it on the model first.
    GridModel &grid = GridStats.model();
    const PageSetup &limits = CurrentPageSetup(m_app);
    setViewerCaption(QStringLiteral("Stat Viewer: No Sort Minimums Set"));
    // The view is recorded before the sort disturbs it: the fixed columns are set to 0 just below,
    // and the end steps put these values back even after a cancel.
    const int leftCol = grid.leftCol();
    const int fixedCols = grid.fixedCols();
    const int fixedRows = grid.fixedRows();
    const bool gridFocused = gridHasFocus();
    const WaitPointer wait;
    grid.setFixedCols(0);

    const int C = grid.col();
    const QString H = grid.textMatrix(0, C);
    // The list shows the heading; its entry is the sorted column's own, also where another
    // column bears the same heading.
    if (C >= 0 && C < cmbSort.ListCount() && cmbSort.List(C) == H)
        cmbSort.setListIndexQuiet(C);
    else
        cmbSort.setTextQuiet(H);

    ViewerSortOptions options;
    options.ascendingChecked = mnuSortD->Checked();
    options.totalsSorted = mnuTotalRow->Checked();
    options.opponentsToBottom = mnuSortOpponent->Checked();
    std::array<int, 2> minColumns{-1, -1};
    PassOver([&] { minColumns = unmarkSortHeadings(); });
    if (!ViewerSort::ignoresMinimums(H)) {
        options.minimums[0] = {minColumns[0], limits.SortMinimumRush};
        options.minimums[1] = {minColumns[1], limits.SortMinimumPass};
    }
    // This has to follow unmarkSortHeadings, which clears the marks of earlier sorts; the other
    // way round it would remove the new mark at once.
    if (mnuMarkColumn->Checked())
        grid.setTextMatrix(0, C, QLatin1Char('*') + grid.textMatrix(0, C));

    // Each picture's tag remembers whether it was showing. The end steps bring back only those
    // tagged "on", so tabs that were hidden before the sort stay hidden.
    for (int t = 0; t < 4; ++t) {
        imgTabs[t]->setTag(imgTabs[t]->Visible() ? QStringLiteral("on") : QString());
        lblTabs[t]->setVisible(false);
        imgTabs[t]->setVisible(false);
    }
    // The grid stays hidden while its rows move, which spares repainting them. Handling the
    // pending events here lets the hiding reach the screen before the long work begins.
    GridStats.setVisible(false);
    QCoreApplication::processEvents();

    // Asked whenever the progress box's Cancel was pressed: Yes stops with the rows as they stand.
    auto cancelAsked = [this] {
        if (!CancelRequested(m_app))
            return false;
        const int answer = m_app.prompts().msgBox(QStringLiteral("Ok to Cancel"), Mb::YesNo);
        // Cleared after either answer. After a No, the old request would otherwise bring the same
        // question back at the next progress step.
        ClearCancelRequest(m_app);
        return answer == Answer::Yes;
    };
    // A Cancel confirmed at this point skips the sort altogether, but the end steps still run and
    // restore the window.
    bool complete = !cancelAsked();
    if (complete) {
        ViewerSort sorter;
        // The progress callback also handles pending events, without which a press of Cancel would
        // not be noticed during the sort. It returns false once the user has confirmed the cancel.
        complete = sorter.sort(grid, C, H, options, [&](int percent) {
            PassOver([&] { ShowProgress(m_app, percent, 1, QStringLiteral("Sorting by ") + H); });
            QCoreApplication::processEvents();
            return !cancelAsked();
        });
        // The caption names the last minimum that placed two rows.
        for (int m = 0; m < 2; ++m) {
            if (sorter.minimumApplied(m))
                setViewerCaption(QStringLiteral("Stat Viewer: Minimum ") + PageSetup::minimumLabel(m) +
                                 QStringLiteral(" = ") + (m == 0 ? limits.SortMinimumRush : limits.SortMinimumPass));
        }
        if (complete)
            PassOver([&] { ShowProgress(m_app, 100, 1, QStringLiteral("Complete")); });
    }

    // The end steps, also after a cancel.
    if (complete && mnuSound->Caption() == QLatin1String("&Sound On"))
        m_app.prompts().beep();
    PassOver([&] { currentHeadingBox().setVisible(true); });
    setStatus(QStringLiteral("Sorting Complete.."));
    setStatus(QStringLiteral("Select a Sort technique or <Return>; Click on Scroll bars to view"));
    // A new row order counts as an edit, so the save question comes up before another report
    // replaces this one. A name such as "a.sts (edited)" bears the mark already and is not marked
    // twice.
    if (!m_tag.contains(QLatin1String("edited")))
        MarkReportEdited();
    grid.setFixedCols(fixedCols);
    grid.setFixedRows(fixedRows);
    GridStats.setVisible(true);
    for (int t = 0; t < 4; ++t) {
        if (imgTabs[t]->Tag() == QLatin1String("on")) {
            lblTabs[t]->setVisible(true);
            imgTabs[t]->setVisible(true);
        }
    }
    cmdCancelSort.setVisible(false);
    pctSort.setVisible(true);
    // The selection starts at row 1 and leaves the heading row out. Column C is then made current
    // again, because the next sort command takes its column from there.
    grid.select(1, C, grid.rows() - 1, C);
    grid.setCol(C);
    PassOver([&] { AutoSizeStatGrid(C); });
    PassOver([&] { ShowProgress(m_app, 101, 0, QStringLiteral("Complete")); });
    // Set after the selection and the column sizing, so that a scroll caused by either does not
    // replace the user's position.
    grid.setLeftCol(leftCol);
    focusGridAgain(gridFocused);
}

void frmListbox::cmbSort_Click()
{
    // The index doubles as the column number, which holds because unmarkSortHeadings keeps item i
    // on column i. An index of -1 means no entry is chosen, and nothing is sorted.
    const int index = cmbSort.ListIndex();
    if (index == -1)
        return;
    GridModel &grid = GridStats.model();
    grid.setRow(0);
    grid.setCol(index);
    GridStats_DblClick();
}

void frmListbox::cmbSort_Change()
{
    cmbSort_Click();
}

void frmListbox::mnuSort_Click()
{
    // This item and mnuSortD exclude each other, so both are set together. The sort itself reads
    // only mnuSortD.
    mnuSort->setChecked(true);
    mnuSortD->setChecked(false);
    // With column 0 current there is no immediate sort; the new direction then applies to the next
    // one.
    if (GridStats.model().col() > 0)
        GridStats_DblClick();
}

void frmListbox::mnuSortD_Click()
{
    mnuSortD->setChecked(true);
    mnuSort->setChecked(false);
    if (GridStats.model().col() > 0)
        GridStats_DblClick();
}

void frmListbox::mnuMarkColumn_Click()
{
    mnuMarkColumn->setChecked(!mnuMarkColumn->Checked());
    // Only a sort adds or removes the "*", so the report is sorted again to show the change. With
    // column 0 current the headings stay as they are until the next sort.
    if (GridStats.model().col() > 0)
        GridStats_DblClick();
}

void frmListbox::mnuTotalRow_Click()
{
    // Nothing is sorted here. GridStats_DblClick reads the check mark when it next runs.
    mnuTotalRow->setChecked(!mnuTotalRow->Checked());
    // Chosen by the user: no longer the league merge's setting to undo.
    mnuTotalRow->setTag(QString());
    if (mnuTotalRow->Checked())
        m_app.prompts().msgBox(
            QStringLiteral("Sort by any column and if the Team Totals or Player Totals line will sort as well"));
}

void frmListbox::mnuSortOpponent_Click()
{
    mnuSortOpponent->setChecked(!mnuSortOpponent->Checked());
    if (mnuSortOpponent->Checked())
        m_app.prompts().msgBox(QStringLiteral("Sort by any stat and opponents will move to the bottom of the report"));
}

void frmListbox::mnuMin_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    mnuMin[size_t(index)]->setChecked(!mnuMin[size_t(index)]->Checked());
    const PageSetup &limits = CurrentPageSetup(m_app);
    // The limit is compared as text. Any value other than exactly "0" counts as set, and the
    // explanation is left out.
    if ((index == 0 ? limits.SortMinimumRush : limits.SortMinimumPass) != QLatin1String("0"))
        return;
    const QString label = PageSetup::minimumLabel(index);
    m_app.prompts().msgBox(QStringLiteral("Set the minimum values using the menu selection: \r"
                                          "<Sort Options><Set Minimum Values>\r\r"
                                          "Note: When this option is checked (on) the players with ") +
                           label +
                           QStringLiteral(" below the cutoff value will sort to the bottom of the list.  The stat \"") +
                           label + QStringLiteral("\" must be included in your current report for filtering to work."));
}

void frmListbox::mnuSetMin_Click()
{
    // Without a printing service the command does nothing, which also holds when the leader report
    // calls it.
    if (PrintingPort *printing = m_app.service<PrintingPort>())
        printing->showPageSetup();
}

void frmListbox::cmdCancelSort_Click()
{
    cmdCancelSort.setCaption(QStringLiteral("Cancel Sort ? Y/N"));
}

// --- the leader report ---

void frmListbox::mnuLeaderReport_Click()
{
    // Builds the leader report from the rows on screen, writes it to the team's .STT file and then
    // loads that file into the viewer, so the grid serves as both source and destination.
    GridModel &grid = GridStats.model();
    const PageSetup &limits = CurrentPageSetup(m_app);
    const bool gridFocused = gridHasFocus();
    GridStats.setVisible(false);
    guardedRun(m_app, [&] {
        bool numeric = NumText::IsNumeric(limits.LeaderCount);
        if (numeric && NumText::Val(limits.LeaderCount) > 10) {
            m_app.prompts().msgBox(
                QStringLiteral("Set the number of leaders (under Print Leaders) for the report and then press OK"));
            mnuSetMin_Click();
        }
        // Read only now because the page setup opened above may have changed the count.
        const QString countText = limits.LeaderCount;
        if (NumText::Val(countText) == 0 || countText.trimmed() == QLatin1String("All")) {
            m_app.prompts().msgBox(QStringLiteral("To Set the number of players to print in the leader report use the "
                                                  "<File><Page Setup Command>.\r\rTo something other than All or zero"));
        } else if (m_team.TeamFileName.isEmpty()) {
            // No team, no name for the file: nothing is written.
            ReportRunError(m_app, 52);
        } else {
            // The stem ends at the first dot: "lions.gam" gives "lions" and "a.b.gam" gives "a",
            // while a name without a dot is taken whole. It is stored in the team state, where the
            // roster export also finds its proposed name.
            const qsizetype dot = m_team.TeamFileName.indexOf(QLatin1Char('.'));
            m_team.TeamStem = dot < 0 ? m_team.TeamFileName : m_team.TeamFileName.left(dot);
            LeaderReport::Options options;
            options.count = LeaderReport::leaderCount(countText, grid.cols());
            options.heading = currentHeadingBox().Text();
            options.minimum1Checked = mnuMin[0]->Checked();
            options.minimum2Checked = mnuMin[1]->Checked();
            options.minimum1Text = limits.SortMinimumRush;
            options.minimum2Text = limits.SortMinimumPass;
            LeaderReport report;
            const bool done = report.build(
                grid, options, [&](int percent, const QString &text) { ShowProgress(m_app, percent, 1, text); },
                [&] {
                    // Handling events is what lets a press of Cancel through. Unlike the sort, the
                    // report then stops without asking for confirmation.
                    QCoreApplication::processEvents();
                    if (!CancelRequested(m_app))
                        return true;
                    ClearCancelRequest(m_app);
                    return false;
                });
            // A cancelled report is not written: the old file stays whole.
            if (done) {
                const QString folder = m_team.DataFolder;
                const QString name = m_team.TeamStem + QStringLiteral(".STT");
                // An existing file is written under the spelling it has on disk. With "lions.stt"
                // present, a plain "lions.STT" would create a second file where letter case
                // matters.
                const QString path =
                    FileNames::existsNoCase(folder, name) ? FileNames::find(folder, name) : folder + name;
                ReportPageFile file;
                // A failed write throws before the load, so the viewer keeps the report it was
                // showing.
                if (!file.write(path, report.lines()))
                    throw RunError(file.errorNumber());
                LoadReportIntoViewer(folder, QFileInfo(path).fileName());
                grid.setFixedRows(0);
            }
        }
    });
    PassOver([&] { ShowProgress(m_app, 101, 0, QStringLiteral("Complete")); });
    GridStats.setVisible(true);
    focusGridAgain(gridFocused);
}

// --- the report settings ---

void frmListbox::mnuFilter_Click()
{
    // The command presses the main menu's filter button instead of opening anything itself, so
    // menu and button lead through the same code.
    RibbonButton &filter = *m_app.mainmenu().GroupPushForm[Mainmenu::Filter];
    // A press of a button already down would do nothing.
    if (filter.Value())
        filter.setValueQuiet(false);
    filter.setValue(true);
}

void frmListbox::mnuStatOrder_Click()
{
    // This has to be asked before window(), after which a dialog exists in either case. A dialog
    // already open has its watch, and a second watch would reopen it twice after a Reset.
    const bool fresh = !m_app.existing<frmStatOrder>();
    frmStatOrder &dialog = m_app.window<frmStatOrder>();
    // The callback runs this same method, so the fresh dialog gets a watch of its own and Reset
    // works again there. No pointer is kept, as the dialog owns the watch.
    if (fresh)
        new StatOrderResetWatch(dialog, this, [this] { guardedRun(m_app, [this] { mnuStatOrder_Click(); }); });
    // Modeless: the viewer stays usable while the order is set.
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void frmListbox::mnuHeadings_Click()
{
    Prompts &prompts = m_app.prompts();
    prompts.msgBox(QStringLiteral("Caution:  When editing this file you must make sure you don't add any additional "
                                  "lines or delete lines.  Also, you must preserve the Abbreviation,Full Names "
                                  "sequence.  Do not leave out the comma's which separate the abbreviation and full "
                                  "names.\r\rIf you make an error press <Cancel> or <Reset> and start again"));
    const QString folder = currentFolder();

    // Stays empty if the file cannot be opened, and holds the lines read so far if reading breaks
    // off. The editor opens with it in both cases.
    QString text;
    {
        // The reader has a block of its own so that it is gone before the editor starts on the
        // same file.
        TextFileReader reader;
        const bool found = FileNames::existsNoCase(folder, HeadingsFile);
        if (!found || !reader.open(FileNames::find(folder, HeadingsFile))) {
            prompts.msgBox(headingsProblem());
        } else {
            while (!reader.atEnd()) {
                QString line;
                if (!reader.readLine(line)) {
                    prompts.msgBox(headingsProblem());
                    break;
                }
                text += editorLine(line) + QStringLiteral("\r\n");
            }
        }
    }

    setStatus(QStringLiteral("Press <Save> when complete. You must keep the \"Abbreviation, Full Name\" sequence."));
    try {
        // An error from the editor is caught here, so the heading table below is still rebuilt.
        frmDefault::editFile(m_app, HeadingsFile, text, true);
    } catch (const RunError &) {
        prompts.msgBox(headingsProblem());
    }

    StatTables &tables = m_app.record<StatTables>();
    // The call needs these variables, but nothing reads them afterwards: the command is after the
    // headings in tables.head alone.
    qint16 columns = 0, percent = 1, patPoints = 0;
    QString subject = QStringLiteral("TEAM");
    bool userHeadings = false;
    try {
        const ReportOptions &options = StatFilterOptions(m_app);
        // Read before the build, so the closing reminder still follows the user's setting if
        // BuildStatHeadings throws. If the options themselves cannot be read, it stays false and
        // the reminder appears.
        userHeadings = options.ticked(ReportOptions::UserHeadings);
        if (!BuildStatHeadings(tables.head, columns, percent, patPoints, subject, options.headingOptions(), folder,
                               &prompts))
            prompts.msgBox(headingsProblem());
    } catch (const RunError &) {
        prompts.msgBox(headingsProblem());
    }
    if (!userHeadings)
        prompts.msgBox(QStringLiteral("To use your own headings you must select [X] User Defined Headings in the Stat "
                                      "Filter (under Report Options)"));
}
