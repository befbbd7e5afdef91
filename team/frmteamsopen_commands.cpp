#include "team/frmteamsopen.h"
#include "team/teamimportport.h"
#include "team/teamplaybookview.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "team/frmroster.h"
#include "team/rosterreport.h"
#include "team/saveteam.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QApplication>
#include <QPointer>

// The window's commands, the roster report and the mailing labels.

namespace {

const QString Yes = QStringLiteral("Y");

} // namespace

void frmTeamsOpen::buildCommands()
{
    QWidget *bar = Panel3D1.widget();
    // The bar has no room for the test routine's own labels: the header's "Players" caption
    // takes its double click.
    lblRecordCaption[0]->onDblClick = [this] { guardedRun(m_app, [this] { Label11_DblClick(0); }); };
    cmdNewGame = std::make_unique<CommandButton>(bar, QStringLiteral("&Game"));
    cmdStats = std::make_unique<CommandButton>(bar, QStringLiteral(" &Player"));
    cmdTeamStats = std::make_unique<CommandButton>(bar, QStringLiteral(" &Team"));
    cmdRoster = std::make_unique<CommandButton>(bar, QStringLiteral("&Roster"));
    cmdPrint = std::make_unique<CommandButton>(bar, QStringLiteral("Command1"));
    cmdPrint->setVisible(false);
    // Between Import and Exit Team: the game, the two reports, the roster.
    CommandButton *buttons[4] = {cmdNewGame.get(), cmdStats.get(), cmdTeamStats.get(), cmdRoster.get()};
    const int lefts[4] = {4260, 5190, 6120, 7050};
    for (int k = 0; k < 4; ++k)
        buttons[k]->Move(lefts[k], 75, 900, 360);
    cmdPrint->Move(0, 0, 0, 0);

    cmdNewGame->onClick = [this] { cmdNewGame_Click(); }; // reports its own failures
    cmdStats->onClick = [this] { cmdStats_Click(); }; // reports its own failures
    cmdTeamStats->onClick = [this] { guardedRun(m_app, [this] { cmdTeamStats_Click(); }); };
    cmdImport.onClick = [this] { guardedRun(m_app, [this] { cmdImport_Click(); }); };
    cmdRoster->onClick = [this] { guardedRun(m_app, [this] { cmdRoster_Click(); }); };
    cmdPrint->onClick = [this] { guardedRun(m_app, [this] { cmdPrint_Click(); }); };
    lstPlayers.onDblClick = [this] { lstPlayers_DblClick(); };
    cmdNewGame->onMouseMove = [this](int, int, int, int) { cmdNewGame_MouseMove(); };
    cmdStats->onMouseMove = [this](int, int, int, int) { cmdStats_MouseMove(); };
    cmdTeamStats->onMouseMove = [this](int, int, int, int) { cmdTeamStats_MouseMove(); };
    cmdImport.onMouseMove = [this](int, int, int, int) { cmdImport_MouseMove(); };
    cmdRoster->onMouseMove = [this](int, int, int, int) { cmdRoster_MouseMove(); };

    QWidget::setTabOrder(cmdImport.widget(), cmdNewGame->widget());
    QWidget::setTabOrder(cmdNewGame->widget(), cmdStats->widget());
    QWidget::setTabOrder(cmdStats->widget(), cmdTeamStats->widget());
    QWidget::setTabOrder(cmdTeamStats->widget(), cmdRoster->widget());
    QWidget::setTabOrder(cmdRoster->widget(), cmdTeamClose.widget());
}

// --- pending edits ---

bool frmTeamsOpen::settlePlayerEdits()
{
    ChangeFlags &flags = m_team.flags;
    if (flags.PlayerEditedFlag != Yes)
        return true;
    if (m_app.prompts().msgBox(QStringLiteral("OK TO SAVE PLAYER CHANGES"), Mb::OKCancel) != Answer::OK)
        return false;
    cmdSavePlayer_Click();
    // A save that stored nothing (refused while the game window is open, a duplicate name,
    // the add declined) said why; the edits stay for the user to mend.
    return flags.PlayerEditedFlag != Yes;
}

void frmTeamsOpen::showRosterEntry(int index)
{
    // Selecting the entry again raises nothing, so the boxes would keep what they hold.
    if (lstPlayers.ListIndex() == index)
        lstPlayers.setListIndexQuiet(-1);
    lstPlayers.setListIndex(index);
}

// --- the buttons ---

void frmTeamsOpen::cmdNewGame_Click()
{
    ChangeFlags &flags = m_team.flags;
    bool waiting = false;
    const QString lockBefore = cmdSavePlayer.Tag();
    try {
        int answer = Answer::OK;
        if (flags.TeamChangedFlag == Yes)
            answer =
                m_app.prompts().msgBox(QStringLiteral("OK To Save Changes To ") + m_team.TeamFileName, Mb::OKCancel);
        if (lstPlayers.ListCount() == 0) {
            m_app.prompts().msgBox(QStringLiteral("Please Enter players first, <alt><A> or click the <Add> button"));
            return;
        }
        if (answer != Answer::OK)
            return;
        if (flags.PlayerEditedFlag == Yes) {
            cmdSavePlayer_Click();
            // The save said why it stored nothing; behind the game window the edits would
            // be left unmarked.
            if (flags.PlayerEditedFlag == Yes)
                return;
        }
        if (flags.TeamChangedFlag == Yes)
            SaveTeamFile(m_app);
        flags.PlayerEditedFlag = QStringLiteral("n");

        waiting = true;
        if (m_app.mainmenu().menuChangeWindow[7]->Visible()) {
            m_app.prompts().msgBox(QStringLiteral("Please exit the Graphics Viewer to conserve system resources"));
        } else {
            cmdSavePlayer.setTag(QStringLiteral("N"));
            const WaitPointer wait;
            if (GameWindowPort *game = m_app.service<GameWindowPort>())
                game->show();
        }
    } catch (const RunError &e) {
        // Only the game window's closing clears the lock: one that never opened leaves the
        // players free to save.
        if (waiting)
            cmdSavePlayer.setTag(lockBefore);
        waiting = true;
        ReportRunError(m_app, e.number());
    }
    if (waiting)
        SetGeneralStatusLine(m_app, QString());
}

void frmTeamsOpen::cmdStats_Click()
{
    ReportsPort *reports = m_app.service<ReportsPort>();
    try {
        // Pending edits are asked about first; Cancel keeps them and reports nothing.
        if (!settlePlayerEdits())
            return;
        QString subject;
        {
            const WaitPointer wait;
            const int selected = lstPlayers.ListIndex();
            subject = selected < 0 ? QStringLiteral("TEAM") : m_team.lines.PlayerNames.value(selected + 3);
        }
        if (reports) {
            reports->clearFilterAsked();
            reports->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        }
    } catch (const RunError &) {
        m_app.prompts().msgBox(QStringLiteral("You must enter data before you can print any stats"));
        if (reports)
            reports->closeStatFilter();
    }
}

void frmTeamsOpen::cmdTeamStats_Click()
{
    QString subject = QStringLiteral("TEAM");
    if (ReportsPort *reports = m_app.service<ReportsPort>()) {
        reports->clearFilterAsked();
        reports->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    }
}

void frmTeamsOpen::cmdImport_Click()
{
    // The import fills the player boxes: edits the user kept with Cancel would be lost.
    if (!settlePlayerEdits())
        return;
    if (const auto &show = m_app.record<TeamImportPort>().show)
        show(m_app);
}

void frmTeamsOpen::lstPlayers_DblClick()
{
    cmdStats_Click();
}

void frmTeamsOpen::runCommand(const QString &word)
{
    cmdPrint->setTag(word);
    cmdPrint->setValue(true);
}

void frmTeamsOpen::cmdPrint_Click()
{
    const QString word = cmdPrint->Tag();
    if (word == QLatin1String("roster")) {
        cmdRoster->setValue(true);
    } else if (word == QLatin1String("career")) {
        imgCalculate_Click(6);
    } else if (word == QLatin1String("lineup") || word == QLatin1String("scorebook")) {
        pctLineUp_Click(0);
    } else if (word == QLatin1String("showlineupform")) {
        lblTabs_Click(2);
    } else if (word == QLatin1String("showplaybook") || word == QLatin1String("situation")) {
        lblTabs_Click(3);
    } else if (word == QLatin1String("animateall")) {
        if (TeamPlaybookView *playbook = playbookView())
            playbook->lblPlenk_DblClick(0);
    }
}

// --- hover tips ---

void frmTeamsOpen::cmdNewGame_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Open the Game Form for adding game data"));
}

void frmTeamsOpen::cmdStats_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Print the stats for the selected player"));
}

void frmTeamsOpen::cmdTeamStats_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Print a stat summary for every player along with team totals"));
}

void frmTeamsOpen::cmdImport_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(
            QStringLiteral("Click to import players from other files. ( Brindlecap or Text files )"));
}

void frmTeamsOpen::cmdRoster_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Print your team's roster to the stat viewer"));
}

// --- the roster report ---

QString frmTeamsOpen::rosterValue(int category) const
{
    switch (category) {
    case 0: return txtName.Text();
    case 1: return txtNumber.Text();
    case 2: return txtAddress.Text();
    case 3: return txtCity.Text();
    case 4: return txtState.Text();
    case 5: return txtZip.Text();
    case 6: return txtPhone.Text();
    case 7: return cmbPosition.Text();
    case 8: return txtGrade.Text();
    case 9: return txtAge.Text();
    case 10: return txtHeight.Text();
    case 11: {
        // One cell holds the notes: their lines joined by a blank.
        QString notes = txtNotes.Text();
        notes.replace(QLatin1String("\r\n"), QLatin1String(" "));
        return notes;
    }
    case 12: return txtBats[0]->Text();
    case 13: return txtBats[1]->Text();
    case 14: return txtDoB.Text();
    }
    return QString();
}

void frmTeamsOpen::cmdRoster_Click()
{
    // The report shows each entry in the boxes in turn; pending edits are settled first.
    if (!settlePlayerEdits())
        return;

    QPointer<frmRoster> dialog(&m_app.window<frmRoster>());
    dialog->showModal();
    if (!dialog)
        return;
    if (dialog->cmdOk[0]->Tag() == QLatin1String("1")) {
        UnloadRoster(m_app);
        return;
    }

    repaint();
    const WaitPointer wait;
    // The wait text goes again on every way out, the line back as it was.
    struct StatusBack {
        Label &line;
        QString text;
        ~StatusBack() { line.setCaption(text); }
    } statusBack{lblStatusLine, lblStatusLine.Caption()};
    lblStatusLine.setCaption(QStringLiteral("Creating roster please wait .."));
    try {
        // Each category once, in the order of the list, when it is ticked.
        QVector<int> columns;
        QStringList headings;
        for (int k = 0; k < 15 && k < dialog->lstOrder.ListCount(); ++k) {
            const int category = dialog->lstOrder.ItemData(k);
            if (category < 0 || category > 14 || columns.contains(category) ||
                dialog->chkRoster[category]->Value() == CheckBox::Unchecked)
                continue;
            columns << category;
            headings << lblTeam[category]->Caption();
        }
        RosterReport report(dialog->txtHeading.Text());
        report.setHeadings(headings);

        const int count = lstPlayers.ListCount();
        for (int i = 0; i < count; ++i) {
            const int percent = count > 1 ? NumText::CInt(double(i) / (count - 1) * 100) : 0;
            ShowProgress(m_app, percent, 1, QStringLiteral("Creating Roster"));
            showRosterEntry(i);
            QStringList values;
            for (int category : columns)
                values << rosterValue(category);
            report.addRow(values);
        }

        int error = 0;
        const QString folder = FileNames::withSlash(m_team.DataFolder);
        const QString fileName = m_team.TeamStem + QStringLiteral(".str");
        if (!report.write(folder + fileName, &error))
            throw RunError(error);
        UnloadRoster(m_app);
        if (ViewerPort *viewer = m_app.service<ViewerPort>()) {
            viewer->LoadReportIntoViewer(folder, fileName);
            viewer->show();
            // A roster has no stat key, and its columns are as wide as their texts.
            viewer->showStatKey(false);
            viewer->AutoSizeStatGrid(0);
        }
        ShowProgress(m_app, 101, 0, QString());
    } catch (const RunError &e) {
        // The old report stays; the choices made are kept all the same.
        ShowProgress(m_app, 101, 0, QString());
        UnloadRoster(m_app);
        ReportRunError(m_app, e.number());
    }
}
