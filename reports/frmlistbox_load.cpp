/*
 * Loads a report, or one page of it, into the viewer's grid, heading boxes, key box and sort list.
 * LoadReportIntoViewer drives it: a new report is read first, so that a failed read or a cancelled
 * prompt leaves the screen alone, then split into one file per page in a private folder, and its
 * first page is shown. Switching pages comes back through the same method with the path of one of
 * those page files, which isPageFile recognises, so the split and the tab setup are skipped. The
 * grid is hidden and the heading boxes disabled while they are filled; finishLoad undoes both and
 * must come last.
 */
#include "reports/frmlistbox.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "reports/reportoptions.h"
#include "reports/reportpagefile.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Writing, recognising and tagging page files all take the name from here, with pages counted from
// 1, so the three agree.
QString pageFileName(int page)
{
    return QStringLiteral("PAGE") + QString::number(page);
}

// The width is kept as text in the report options and held between 500 and the grid's largest
// size: "420" gives 500, "1800" stays 1800.
int nameColumnTwips(App &app)
{
    const double width = NumText::roundHalfEven(NumText::Val(app.record<ReportOptions>().nameColumnWidth));
    return width < 500 ? 500 : width > GridModel::MaxSize ? GridModel::MaxSize : int(width);
}

} // namespace

// The folder is made on first need and then kept for the viewer's life. An empty result means it
// could not be made, so callers test for that before adding a file name.
QString frmListbox::pageFolder() const
{
    if (!m_pageDir) {
        // One private folder per viewer, readable by the user alone.
        auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/brindlecap-viewer-XXXXXX"));
        if (!dir->isValid())
            return QString();
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A session ended by a signal runs no destructor that would remove it.
        RemoveOnTermination(m_app, dir->path());
        const_cast<frmListbox *>(this)->m_pageDir = std::move(dir);
    }
    return m_pageDir->path() + QLatin1Char('/');
}

// Both sides are compared as cleaned paths, so "." or doubled slashes do not hide a match. Asking
// creates the page folder if there is none yet.
bool frmListbox::isPageFile(const QString &path) const
{
    const QString folder = pageFolder();
    if (folder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int page = 1; page <= ReportPageFile::MaxPages; ++page) {
        if (clean == QDir::cleanPath(folder + pageFileName(page)))
            return true;
    }
    return false;
}

void frmListbox::LoadReportIntoViewer(const QString &folder, const QString &fileName)
{
    if (refusedWhilePrinting())
        return;
    // Without a file name nothing is read and no cell is cleared here; only the tag changes and
    // the layout is finished.
    if (fileName.isEmpty()) {
        m_tag = QStringLiteral("untitled.sts");
        finishLoad();
        return;
    }
    const bool pageFile = isPageFile(FileNames::join(folder, fileName));
    ReportPages report;
    bool haveReport = false;
    if (!pageFile) {
        // A report that cannot be read (a plan never saved) replaces nothing: the one on screen
        // stays, with its edits, rather than giving way to an empty grid.
        ReportPageFile file;
        if (!file.read(FileNames::findPath(FileNames::join(folder, fileName)), report, false)) {
            ReportRunError(m_app, file.errorNumber());
            return;
        }
        // Another report replaces the pages: their edits are offered first, and Cancel keeps them.
        bool saved = false;
        // This stands before the first change to the grid or the work folder, so Cancel can simply
        // return.
        if (!settleReportEdits(&saved))
            return;
        // What was saved may be the very file to show: read again then.
        haveReport = !saved;
        m_editedPages.clear();
    }
    const bool teamOpen = !m_team.TeamFileName.isEmpty();
    // Taken now because hiding the grid further down loses the keyboard focus; it is given back
    // once finishLoad has shown the grid again.
    const bool gridFocused = gridHasFocus();
    GridModel &grid = GridStats.model();
    ReportPage page;
    guardedRun(m_app, [&] {
        // A page switch keeps the work folder: the page files' folder is this viewer's own.
        if (!pageFile)
            m_app.record<ShellState>().WorkFolder = folder;
        // The width on screen is stored before the reset, and nameColumnTwips reads it back below,
        // so a width the user dragged carries over to the next report or page.
        if (teamOpen)
            m_app.record<ReportOptions>().nameColumnWidth = NumText::Str(grid.colWidth(0));
        {
            const GridModel::Quiet quiet(grid);
            grid.setFixedRows(0);
            grid.setFixedCols(0);
            // Every report and page comes up at its first row and column, wherever the user
            // had scrolled the one before.
            grid.setTopRow(0);
            grid.setLeftCol(0);
            for (int r = 0; r < grid.rows(); ++r)
                for (int c = 0; c < grid.cols(); ++c)
                    grid.setTextMatrix(r, c, QString());
            grid.select(0, 0, 0, 0);
            grid.setRow(0);
            grid.setCol(0);
        }
        for (auto &box : txtStats)
            box->setText(QString());
        grid.setColWidth(0, teamOpen ? nameColumnTwips(m_app) : 500);
        GridStats.setVisible(false);
        for (auto &box : txtStats) {
            box->setEnabled(false);
            box->setVisible(false);
        }
        currentHeadingBox().setVisible(true);
        const WaitPointer wait;
        mnuSound->setCaption(m_app.record<ShellState>().session.SoundMenuCaption);
        // Setting the whole tag anew also drops an "(edited)" mark left by the report or page
        // before.
        m_tag = FileNames::join(folder, fileName);

        ReportPageFile file;
        // A page switch reads here for the first time; a new report gets here unread only when
        // saving the old edits may have changed its file.
        if (!haveReport && !file.read(FileNames::findPath(FileNames::join(folder, fileName)), report, pageFile))
            throw RunError(file.errorNumber());

        if (!pageFile) {
            // A new report comes up on its first page, whichever page of the last one was shown.
            lblTabs[1]->setTag(QStringLiteral("0"));
            for (int k = 0; k < 4; ++k) {
                lblTabs[k]->setCaption(QString());
                lblTabs[k]->setVisible(false);
                imgTabs[k]->setVisible(false);
            }
            mnuView->setVisible(false);
            for (int k = 2; k <= 4; ++k)
                mnuViewPage[k]->setVisible(false);
            // The files come before the tabs, since a tab leads to its page file. showPageTabs may
            // also replace the tag set above with the path of page 1.
            writePageFiles(report);
            showPageTabs(report);
        }
        // A report without pages yields an empty page here, so the boxes stay blank and the row
        // block below is skipped.
        page = report.pages.value(0);

        const QString caption = lblTabs[0]->Caption();
        ShowProgress(m_app, 0, 0, QStringLiteral("Loading data: ") + caption);
        cmbPlayers.setTextQuiet(page.subject);
        m_subjectShown = page.subject;
        m_subjectLoaded = true;
        QString heading;
        for (const QString &line : page.headingLines)
            heading += line + QStringLiteral("\r\n");
        if (!heading.isEmpty())
            currentHeadingBox().setText(heading);
        // The key belongs to the page: one without a key block shows none.
        txtHeadings.setText(page.keyText());

        if (!page.rows.isEmpty()) {
            // The first row holds the headings and fixes the number of columns, so this precedes
            // the cell loop, which runs to that number. Shorter rows are padded with empty cells
            // and longer ones cut.
            SetUpReportColumns(page.rows.first().join(QLatin1Char('\t')));
            const GridModel::Quiet quiet(grid);
            const int count = int(std::min<qsizetype>(page.rows.size(), GridModel::MaxRows));
            grid.setCol(1);
            grid.setRows(count);
            for (int r = 0; r < count; ++r) {
                const QStringList &cells = page.rows[r];
                for (int c = 0; c < grid.cols(); ++c)
                    grid.setTextMatrix(r, c, c < cells.size() ? cells[c] : QString());
                // Progress moves at every tenth row: with 25 rows, row 10 shows 40 and row 20
                // shows 80.
                if ((r + 1) % 10 == 0)
                    ShowProgress(m_app, int(NumText::roundHalfEven(100.0 * (r + 1) / count)), 0,
                                 QStringLiteral("Loading data: ") + caption);
            }
        }
        ShowProgress(m_app, 100, 0, QStringLiteral("Complete"));
        SetGeneralStatusLine(m_app,
                             QStringLiteral("Double click on any column for sorting.  Select new player or team from the list"));
    });
    finishLoad();
    focusGridAgain(gridFocused);
    if (report.droppedPages > 0)
        setStatus(QStringLiteral("This report has more than 4 pages: only the first 4 are shown"));
}

// Every page number gets a file, an empty one where the report has no such page, so no page of the
// previous report stays behind. A failed write does not stop the others, and the first error is
// the one reported. Without a folder the load ends here by the throw.
void frmListbox::writePageFiles(const ReportPages &pages)
{
    const QString folder = pageFolder();
    if (folder.isEmpty())
        throw RunError(75);
    int failed = 0;
    for (int page = 1; page <= ReportPageFile::MaxPages; ++page) {
        ReportPageFile file;
        const QStringList lines = page <= pages.pages.size() ? pages.pages[page - 1].lines : QStringList();
        if (!file.write(folder + pageFileName(page), lines) && failed == 0)
            failed = file.errorNumber();
    }
    // The report is still shown; its other pages cannot be.
    if (failed != 0)
        ReportRunError(m_app, failed);
}

void frmListbox::showPageTabs(const ReportPages &pages)
{
    bool marked = false;
    // Tab p belongs to page file and menu item p + 1. Unmarked pages get neither, and the View
    // menu appears only once a marked page is found.
    for (int p = 0; p < pages.pages.size() && p < 4; ++p) {
        const ReportPage &page = pages.pages[p];
        if (!page.marked)
            continue;
        marked = true;
        lblTabs[p]->setVisible(true);
        imgTabs[p]->setVisible(true);
        lblTabs[p]->setCaption(page.name);
        // Pictures 4 and 5 are the stock for the tabs: the first tab takes 4, the others 5, so a
        // new report opens with its first tab drawn apart from the rest.
        imgTabs[p]->setPicture(imgTabs[p == 0 ? 4 : 5]->Picture());
        mnuView->setVisible(true);
        mnuViewPage[1]->setVisible(true);
        mnuViewPage[p + 1]->setVisible(true);
        mnuViewPage[p + 1]->setCaption(page.name);
        // A second or third page with nothing but totals is hidden again, though its file is
        // written and it still counts as marked.
        if ((p == 1 || p == 2) && page.totalsOnly()) {
            lblTabs[p]->setVisible(false);
            imgTabs[p]->setVisible(false);
            mnuViewPage[p + 1]->setVisible(false);
        }
    }
    // From here the tag names the page file rather than the report; with no marked page it keeps
    // the report's own path.
    if (marked)
        m_tag = pageFolder() + pageFileName(1);
}

// The sort list and the columns come from the same headings in the same order, so item c of the
// list stands for column c.
void frmListbox::SetUpReportColumns(const QString &headerLine)
{
    GridModel &grid = GridStats.model();
    cmbSort.Clear();
    const QStringList headings = ReportPage::headingsOf(headerLine);
    for (const QString &heading : headings)
        cmbSort.AddItem(heading);
    grid.setCols(int(headings.size()));
    grid.setColWidth(0, nameColumnTwips(m_app));
    const bool abbreviated = m_app.record<ReportOptions>().ticked(ReportOptions::Abbreviated);
    grid.setRowHeight(0, abbreviated ? 250 : 425);
    const int statWidth = abbreviated ? 460 : 525;
    for (int c = 1; c < grid.cols(); ++c) {
        // A Notes column is aligned left and keeps the width it has, while the others get the
        // fixed stat width.
        const bool notes = headings.value(c) == QLatin1String("Notes");
        const int alignment = notes ? GridModel::AlignLeft : GridModel::AlignCenter;
        grid.setFixedAlignment(c, alignment);
        grid.setColAlignment(c, alignment);
        if (!notes)
            grid.setColWidth(c, statWidth);
    }
    // No item chosen: choosing nothing sorts nothing.
    cmbSort.setTextQuiet(QStringLiteral("Sort by"));
}

void frmListbox::finishLoad()
{
    GridModel &grid = GridStats.model();
    for (auto &box : txtStats)
        box->setEnabled(true);
    // Fixing a row and a column needs at least one more of each beside them, so a smaller grid
    // keeps none fixed.
    if (grid.rows() > 1 && grid.cols() > 1) {
        grid.setFixedCols(mnuFixedNames->Checked() ? 1 : 0);
        grid.setFixedRows(mnuFixedHeadings->Checked() ? 1 : 0);
        // Rows made for the grid's font, also one chosen for an earlier report.
        fitRowsToFont();
        // The heading row copies the height of row 1, so this must follow the fitting; it replaces
        // the height given in SetUpReportColumns.
        grid.setRowHeight(0, grid.rowHeight(1));
    }
    const bool teamOpen = !m_team.TeamFileName.isEmpty();
    PassOver([&] {
        // With a team open, the stored name width and the fixed stat widths stand unless automatic
        // adjusting is ticked; without a team the columns are always sized.
        if (!teamOpen || m_app.record<ReportOptions>().ticked(ReportOptions::AutoAdjust))
            AutoSizeStatGrid(0);
    });
    PassOver([&] {
        Form_Resize();
    });
    PassOver([&] {
        ShowProgress(m_app, 101, 0, QString());
    });
    GridStats.setVisible(true);
}
