// The viewer's saving: Save, Save As and the four exports share the dialog, its checks and the
// writing of the page on screen.

#include "reports/frmlistbox.h"

#include "platform/filenames.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "reports/reportexport.h"
#include "reports/reportpagefile.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"

#include <QDir>

namespace {

// A name whose extension could stand for a team's own files: ".gam" in any letter case, or an
// extension ending in a digit (the stat and backup files).
bool refusedName(const QString &name)
{
    if (!name.contains(QLatin1Char('.')))
        return false;
    const QChar last = name.back();
    return name.right(3).compare(QLatin1String("gam"), Qt::CaseInsensitive) == 0 ||
           (last >= QLatin1Char('0') && last <= QLatin1Char('9'));
}

// The page on screen: subject, heading lines, and every grid row with row 0 taken from the sort
// list, so a sorted column's "*" never reaches a file.
ExportPage pageOnScreen(frmListbox &w)
{
    const GridModel &grid = w.GridStats.model();
    ExportPage page;
    page.subject = w.reportSubject();
    page.headingLines = ReportExport::headingLines(w.currentHeadingBox().Text());
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        cells.reserve(grid.cols());
        for (int c = 0; c < grid.cols(); ++c)
            cells << (r == 0 && c < w.cmbSort.ListCount() ? w.cmbSort.List(c) : grid.textMatrix(r, c));
        page.rows << cells;
    }
    return page;
}

// The team header as the team window shows it, else as the open team holds it.
void teamHeader(App &app, QString &teamName, QString &seasonYear)
{
    if (frmTeamsOpen *team = LiveTeamWindow(app)) {
        teamName = team->txtTeam.Text();
        seasonYear = team->txtTeamYear.Text();
        return;
    }
    const TeamState &state = app.record<TeamState>();
    if (state.TeamFileName.isEmpty() || state.lines.limit() < 1)
        return;
    teamName = state.lines.PlayerNames.value(1);
    seasonYear = state.lines.key(1);
}

} // namespace

void frmListbox::SaveStatReport(SaveReportMode mode)
{
    SaveFormat format = SaveFormat::Page;
    QString defaultName;
    QString pattern = QStringLiteral("*.sts");
    switch (mode) {
    case SaveReportMode::Save:
    case SaveReportMode::SaveAs:
        break;
    case SaveReportMode::Text:
        format = SaveFormat::Text;
        defaultName = QStringLiteral("report1.txt");
        pattern = QStringLiteral("*.txt");
        break;
    case SaveReportMode::Comma:
        format = SaveFormat::Comma;
        defaultName = QStringLiteral("report1.csv");
        pattern = QStringLiteral("*.csv");
        break;
    case SaveReportMode::Roster:
        format = SaveFormat::Roster;
        // Without a team there is no team name to propose.
        defaultName = (m_team.TeamStem.isEmpty() ? QStringLiteral("roster") : m_team.TeamStem) + QStringLiteral(".ros");
        pattern = QStringLiteral("*.ros");
        break;
    case SaveReportMode::WebPage:
        format = SaveFormat::Html;
        defaultName = QStringLiteral("stats.htm");
        pattern = QStringLiteral("*.htm");
        break;
    default:
        return;
    }
    // An export and a report still called report1 always ask for a name.
    if (format != SaveFormat::Page || m_tag.contains(QLatin1String("report1")))
        mode = SaveReportMode::SaveAs;
    // A report never saved has no file of its own, and a compiled report or a page lives in
    // the viewer's private folder, deleted with the window: their edits go through the dialog.
    if (mode == SaveReportMode::Save && ReportEdited()
        && (!QDir::isAbsolutePath(ReportFileName()) || isPageFile(ReportFileName())))
        mode = SaveReportMode::SaveAs;

    if (mode == SaveReportMode::Save) {
        if (!ReportEdited())
            return;
        const QString path = ReportFileName();
        if (writeReportFile(SaveFormat::Page, path, false))
            m_tag = path;
        return;
    }

    QString path;
    bool append = false;
    if (!chooseSaveName(format, defaultName, pattern, path, append))
        return;
    if (format != SaveFormat::Page) {
        writeReportFile(format, path, append);
        return;
    }
    // A page of the viewer's own store keeps what was saved of it: coming back to its tab shows
    // the page as saved, not as it was before the edits.
    const QString storePage = isPageFile(ReportFileName()) ? ReportFileName() : QString();
    // The report is named after its new file, unsaved until the write went through. A page
    // with no report on it is not saved at all ("NO GAME DATA AVAILABLE") and keeps its name
    // and its mark: renamed and marked, the next tab asked to save a report nobody had edited.
    const QString tagBefore = m_tag;
    m_tag = path + QStringLiteral(" (edited)");
    if (writeReportFile(SaveFormat::Page, path, false)) {
        m_tag = path;
        if (!storePage.isEmpty() && QDir::cleanPath(storePage) != QDir::cleanPath(path))
            writeReportFile(SaveFormat::Page, storePage, false);
    } else if (GridStats.model().rows() < 2 || GridStats.model().cols() < 2) {
        m_tag = tagBefore;
    }
}

bool frmListbox::chooseSaveName(SaveFormat format, const QString &defaultName, const QString &pattern, QString &path,
                                bool &append)
{
    ShellState &shell = m_app.record<ShellState>();
    QString &workFolder = shell.WorkFolder;
    if (workFolder.isEmpty() && !isPageFile(ReportFileName())) {
        const QString name = ReportFileName();
        workFolder = name.left(name.lastIndexOf(QLatin1Char('/')) + 1);
    }
    const bool mayAppend = format == SaveFormat::Text || format == SaveFormat::Comma || format == SaveFormat::Html;
    QString name = defaultName;
    append = false;
    for (;;) {
        if (name.isEmpty())
            name = QStringLiteral("report1.sts");
        if (workFolder.isEmpty())
            workFolder = m_team.DataFolder;
        FileChooserRequest request;
        request.FileName = name;
        request.Pattern = pattern;
        request.Title = QStringLiteral("Save a New Stat File");
        request.ButtonColor = shell.ColorOption2;
        request.FolderIsWorkFolder = true;
        ShowSaveAsDialog(m_app, request);
        if (request.Cancelled == -1)
            return false;
        name = request.FileName;
        workFolder = FileNames::withSlash(workFolder);

        if (refusedName(name)) {
            m_app.prompts().msgBox(
                QStringLiteral("You cannot use numeric file extentions or <.GAM> since you could overwrite existing stats"),
                Mb::OK, QStringLiteral("Warning"));
            continue;
        }
        if (!name.isEmpty() && FileNames::existsNoCase(workFolder, name)) {
            if (!mayAppend) {
                if (m_app.prompts().msgBox(name + QStringLiteral(" already exists \r\rOK to Replace"), Mb::OKCancel) !=
                    Answer::OK)
                    continue;
            } else {
                const int answer = m_app.prompts().msgBox(
                    name + QStringLiteral(" already exists \r\r<Yes> to Replace\r<No> to Append\r<Cancel> to enter a "
                                          "different filename"),
                    Mb::YesNoCancel);
                if (answer != Answer::Yes && answer != Answer::No)
                    continue;
                append = answer == Answer::No;
            }
        }
        break;
    }
    if (name.isEmpty() || name == QLatin1String("*.sts")) {
        m_app.prompts().msgBox(QStringLiteral("Please enter a valid file name for saving"));
        return false;
    }
    path = FileNames::find(workFolder, name);
    if (path.isEmpty()) {
        m_app.prompts().msgBox(QStringLiteral("Bad file name "));
        return false;
    }
    return true;
}

bool frmListbox::writeReportFile(SaveFormat format, const QString &path, bool append)
{
    SetGeneralStatusLine(m_app, QStringLiteral("Saving...."));
    GridModel &grid = GridStats.model();
    const auto failed = [this] {
        setStatus(QStringLiteral("Problem Saving File.  Try Save As"));
        return false;
    };
    // A grid of one row or one column holds no report and cannot keep its fixed row and column:
    // say so before anything is written. The viewer's own page store keeps a page of its heading
    // row alone (a league merge before its first team), or the page's headings would be lost.
    const bool headingsOnlyPage = format == SaveFormat::Page && isPageFile(path) && grid.rows() == 1;
    if (format != SaveFormat::Roster && !headingsOnlyPage && (grid.rows() < 2 || grid.cols() < 2)) {
        m_app.prompts().msgBox(QStringLiteral("NO GAME DATA AVAILABLE\r\rSelect <Games> to add/edit game data"));
        return failed();
    }

    // A heading the user pasted over keeps its new text; only a sort's "*" comes off.
    if (format != SaveFormat::Roster)
        PassOver([&] { unmarkSortHeadings(); });
    const ExportPage page = pageOnScreen(*this);
    QStringList lines;
    switch (format) {
    case SaveFormat::Page:
        lines = ReportPageFile::pageLayout(page.subject, page.headingLines, page.rows, true, txtHeadings.Text());
        break;
    case SaveFormat::Text:
        lines = ReportExport::textLines(page);
        break;
    case SaveFormat::Comma:
        lines = ReportExport::csvLines(page);
        break;
    case SaveFormat::Roster: {
        QString teamName, seasonYear;
        teamHeader(m_app, teamName, seasonYear);
        lines = ReportExport::rosterLines(teamName, page.rows);
        break;
    }
    case SaveFormat::Html: {
        WebPageInfo info;
        teamHeader(m_app, info.teamName, info.seasonYear);
        info.programVersion = m_app.record<ShellState>().ProgramVersion;
        info.creditAddress = m_app.settings().GetSetting(Prompts::programName(), QStringLiteral("Web"),
                                                         QStringLiteral("HomePage"), ReportExport::defaultCreditAddress());
        info.appended = append;
        lines = ReportExport::webPageLines(page, info);
        break;
    }
    }
    if (format != SaveFormat::Roster) {
        // The heading row as the sort list holds it, without a sorted column's mark.
        const GridModel::Quiet quiet(grid);
        for (int c = 0; c < cmbSort.ListCount() && c < grid.cols(); ++c)
            grid.setTextMatrix(0, c, cmbSort.List(c));
        if (!headingsOnlyPage) {
            grid.setFixedRows(1);
            grid.setFixedCols(1);
        }
    }

    ReportExport file;
    if (!file.write(path, lines, append)) {
        ReportRunError(m_app, file.errorNumber());
        return failed();
    }
    if (format == SaveFormat::Roster) {
        setStatus(QStringLiteral("Score-it roster export successful"));
        return true;
    }
    if (format != SaveFormat::Page)
        m_app.prompts().msgBox(QStringLiteral("Export Complete"));
    setStatus(QStringLiteral("File operation successful"));
    return true;
}

void frmListbox::mnuSave_Click(int index)
{
    if (index == 1 || index == 2)
        SaveStatReport(SaveReportMode(index));
}
