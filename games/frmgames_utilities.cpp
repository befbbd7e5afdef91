#include "games/frmgames.h"

#include "platform/filenames.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/frmdefault.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/shellstate.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QFileInfo>

#include <exception>

// The Utilities menu's tools and switches, the Help menu, and the Games menu's Print Form and
// Page Setup.

void frmGames::mnuGameType_Click(int index)
{
    m_team.TeamStem = stemOf(m_team.TeamFileName);
    Prompts &prompts = m_app.prompts();
    // A tool that fails to start, or a switch that fails half-way, ends the command without a
    // word; only the pick-list editor says what went wrong.
    try {
        switch (index) {
        case 1:
            m_app.mainmenu().menuCalc_Click();
            break;
        case 3:
            prompts.msgBox(QStringLiteral("You can change the user defined stats simply by clicking on any of the "
                                          "user defined headings ( in red ) and making your changes"),
                           Mb::OK);
            break;
        case 4:
            prompts.msgBox(QStringLiteral("Any game types which you have already used\r"
                                          "should not be changed or deleted unless you\r"
                                          "change every instance of that game type \r"
                                          "to the new value"),
                           Mb::OK, QStringLiteral("Warning"));
            editPickList(QStringLiteral("types.dat"));
            break;
        case 5:
            editPickList(QStringLiteral("fields.dat"));
            break;
        case 6:
            editPickList(QStringLiteral("weather.dat"));
            break;
        case 8: {
            MenuItem &item = *mnuGameType[8];
            const bool on = !item.Checked();
            item.setChecked(on);
            item.setCaption(on ? QStringLiteral("&Stat checking (On)") : QStringLiteral("&Stat checking (Off)"));
            setStatus(on ? QStringLiteral("Stat checking has been enabled")
                         : QStringLiteral("Stat checking has been disabled"));
            // The toggle's own handler sets the same again.
            if (StatChk3D3[0]->Value() != on)
                StatChk3D3[0]->setValue(on);
            SessionSettings &session = m_app.record<ShellState>().session;
            session.StatChecking = item.Checked() ? QStringLiteral("-1") : QStringLiteral("0");
            session.statCheckingChanged = true;
            break;
        }
        case 9: {
            MenuItem &item = *mnuGameType[9];
            const bool on = !item.Checked();
            item.setChecked(on);
            item.setCaption(on ? QStringLiteral("&Game Mode Scoring (on)") : QStringLiteral("&Game Mode Scoring (Off)"));
            setStatus(on ? QStringLiteral("Game mode scoring is on") : QStringLiteral("Game mode scoring is off"));
            // Game mode's own handling turns it on or off, with its windows.
            if (GrpGameMode.Value() != on)
                GrpGameMode.setValue(on);
            break;
        }
        case 10: {
            // A game without a log yet gets an empty one, so that the editor has a file to open.
            const QString log = gameLogFile();
            if (CurrentGameNumber >= 1 && !QFileInfo::exists(log))
                TextFileWriter().writeLines(log, {});
            m_app.launcher().openDocument(log);
            break;
        }
        default:
            break;
        }
    } catch (const std::exception &) {
    }
}

void frmGames::editPickList(const QString &fileName)
{
    const QString folder = m_team.DataFolder;
    const QString shown = folder + fileName;
    // Whole lines, as the window reads the lists: a value may hold a comma.
    QStringList lines;
    TextFileReader reader;
    const bool read = FileNames::existsNoCase(folder, fileName) &&
                      reader.readAll(FileNames::find(folder, fileName), lines);
    if (!read) {
        m_app.prompts().msgBox(QStringLiteral("Problem reading file ") + shown, Mb::OK);
        return;
    }
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    setStatus(QStringLiteral("Make changes then <File><Save> when complete. First line is the default value"));
    frmDefault::editFile(m_app, FileNames::find(folder, fileName), text);
    m_app.prompts().msgBox(QStringLiteral("Changes will take effect the next time you enter the game form"), Mb::OK);
}

void frmGames::mnuGeneral_Click(int index)
{
    if (index == 1)
        m_app.mainmenu().menuGeneral_Click(1);
    else if (index == 2)
        imgToolbar_Click(6);
}

void frmGames::mnuAbout_Click()
{
    m_app.mainmenu().menuAbout_Click();
}

void frmGames::mnuPageSetup_Click()
{
    m_app.mainmenu().mnuPageSetup_Click();
}

void frmGames::mnuPrintForm_Click()
{
    // The form is printed as it stands; what is on it must be what is stored.
    const ChangeFlags &flags = m_app.record<TeamState>().flags;
    if (flags.PlayerStatsChangedFlag == QLatin1String("Y") || flags.gameHoldsChanges()) {
        m_app.prompts().msgBox(QStringLiteral("You must save game changes first"), Mb::OK);
        FocusIfShown(cmdSaveGame);
        return;
    }
    // Cancel, or any failing step, ends the command quietly and prints nothing.
    try {
        if (!m_app.prompts().printerSetup(m_app.record<SystemPrinter>().dialogPrinter()))
            return;
        Mainmenu &main = m_app.mainmenu();
        // A page the print engine still holds comes out first.
        main.ejectHeldPage(EjectCommand::PrinterSetup);
        // With this window in front the print button prints its image.
        main.GroupEdit3D1[0]->setValue(true);
    } catch (const std::exception &) {
    }
}
