// The viewer's Open Stat Report command and the new-report step run before another report or
// page replaces the one on screen.

#include "reports/frmlistbox.h"

#include "platform/filenames.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"

bool frmListbox::NewStatReport()
{
    if (ReportEdited()) {
        const int answer = m_app.prompts().msgBox(QStringLiteral("Ok to Save Changes to ") + reportNameAsked(),
                                                  Mb::YesNoCancel);
        if (answer == Answer::Cancel)
            return false;
        if (answer == Answer::Yes) {
            mnuSave_Click(1);
            // A save that did not go through (or whose dialog was cancelled) keeps the edits.
            if (ReportEdited())
                return false;
        }
    }
    for (auto &box : txtStats)
        box->setText(QString());
    clearMergedTeams();
    m_tag = QStringLiteral("untitled.sts");
    return true;
}

void frmListbox::mnuOpen_Click(int index)
{
    if (index == 3) {
        MergeLeagueStats();
        return;
    }
    if (index != 0)
        return;
    ShellState &shell = m_app.record<ShellState>();
    // The file dialog has the keyboard while it is up: where it was before, the grid gets it back.
    const bool gridFocused = gridHasFocus();
    // The command ends without a word of its own; the loader reports its own failures.
    PassOver([&] {
        shell.WorkFolder = m_team.DataFolder;
        SetGeneralStatusLine(m_app, QStringLiteral("Select a file to view in stat viewer"));
        const QString teamFileName = m_team.TeamFileName;

        FileDialogRequest request;
        request.title = QStringLiteral("Select a Report File to View");
        request.filter = QStringLiteral("Reports (*.st*)|*.st*|Text (*.txt)|*.txt");
        request.folder = shell.WorkFolder;
        const FileDialogResult chosen = m_app.prompts().openFile(request);
        if (chosen.cancelled || chosen.path.isEmpty())
            return;
        const qsizetype slash = chosen.path.lastIndexOf(QLatin1Char('/'));
        const QString fileName = chosen.path.mid(slash + 1);
        if (fileName.isEmpty())
            return;
        shell.WorkFolder = FileNames::withSlash(chosen.path.left(slash + 1));
        m_team.TeamFileName = teamFileName;

        // Cancel at the save question keeps the report on screen with its edits.
        if (!settleReportEdits() || !NewStatReport())
            return;
        LoadReportIntoViewer(shell.WorkFolder, fileName);
        focusGridAgain(gridFocused);
        SetGeneralStatusLine(m_app,
                             QStringLiteral("Double click on any column for sorting.  Select new player or team from the list"));
    });
}
