/*
 * Drives the buttons of the team window: the game window, the player and team reports, import, the
 * command words other windows send, the hover tips and the button layout. Two kinds of team serve
 * them: openTeam puts players into the window without files, so a file that appears later proves a
 * save, while openSampleTeam opens one with games for the reports. Message boxes take their
 * answers from the prompts queue; dialog forms are worked by steps stored in script records, which
 * must be in place before the click. Error paths are reached by providing ports that throw.
 */
#include "teamfixture.h"

#include "platform/runerror.h"
#include "shell/frmstatus.h"
#include "shell/ports.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/dialogs/viewerprint.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "team/frmroster.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The tilde separates the parts inside a field, and the last field starts with the phone number.
// The first player sits at index 3 of the team's lines, so Alpha is entry 3 and Bravo entry 4.
const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"), QStringLiteral("12 Elm St~Springfield~IL"),
                       QStringLiteral("555-1234~~Quarterback~7")};
// No phone here, so the last field starts with its separator; the empty parts must stay for the
// later ones to keep their places.
const PlayerLine Bravo{QStringLiteral("Bravo Baker"), QStringLiteral("2"), QStringLiteral("9 Oak Ave"),
                       QStringLiteral("~~Kicker~12")};

// The team window with a team put into it as the opening would, without its files.
frmTeamsOpen &openTeam(TestApp &t, const QList<PlayerLine> &players = {Alpha, Bravo})
{
    t.app().provide<PrintSelectionPort>(PrintSelectionService);
    // highestNumber fits Bravo's "2" and stays 2 when a test passes an empty list.
    return putLions(t, players, {.highestNumber = 2});
}

bool gameWindowOpen(TestApp &t)
{
    // Asked through the port, so it answers for whichever game window is provided.
    return t.app().service<GameWindowPort>()->isOpen();
}

// What the game window says when it opens on a team without games.
void answerFirstGameWindow(TestApp &t)
{
    // Queued in the order the window shows them. A test must put the questions that come before
    // the opening into the queue first.
    t.prompts().answerMsg(Answer::OK, QStringLiteral("Creating a New Game file"));
    t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a new defaults file for User Definable Stats."));
    t.prompts().answerMsg(Answer::OK, QStringLiteral("There are 2 methods for entering games."));
}

// The sample team open in its window ("Marcus Bell", "Darnell Ortiz", ... with their games), for
// the reports compiled from its files.
frmTeamsOpen &openSampleTeam(TestApp &t)
{
    // QVERIFY cannot be used here: it returns without a value, and this function owes its caller a
    // reference. qFatal ends the whole test program instead.
    if (!openTheSampleTeam(t))
        qFatal("the sample team did not open");
    return *LiveTeamWindow(t.app());
}

// The stat filter, when the compile shows it, answered OK; the captions it came up with.
QStringList &answerStatFilter(TestApp &t)
{
    // The list is kept by the app and not on this stack, because the step below runs later, when
    // the compile shows the filter, and callers read the list after that.
    QStringList &captions = t.app().record<QStringList>();
    // One step answers one showing of the filter.
    t.app().record<StatFilterScript>().steps.push_back([&captions](frmSorttype &d) {
        captions << d.Caption();
        d.cmdOk.userClick();
    });
    return captions;
}

// The player box of the stat viewer and the first name of its report; empty when no report came.
QStringList reportShown(TestApp &t)
{
    frmListbox *viewer = LiveViewer(t.app());
    if (!viewer)
        return {};
    // The first name is trimmed, so padding in the grid cell does not matter to the comparison.
    return {viewer->cmbPlayers.Text(), viewer->GridStats.model().textMatrix(1, 0).trimmed()};
}

// A compiler that fails as a file error would.
class FailingReports : public ReportsPort {
public:
    // Answers as if the user had accepted the filter, so the command goes on to the compile that
    // fails.
    QString showStatFilter(const QString &, int) override { return QStringLiteral("Ok"); }
    void hideStatFilter() override {}
    bool closeStatOrder() override { return true; }
    bool closeStatFilter() override
    {
        // Counted so that the test can tell a filter closed once from one left open or closed
        // twice.
        ++closed;
        return true;
    }
    // The error leaves as an exception, so closing the filter is up to the caller's error
    // handling.
    void CompileStats(QString &, const QString &, const QString &) override { throw RunError(53); }
    void setFilterStatusLine(const QString &) override {}
    void clearFilterAsked() override {}
    int closed = 0;
};

// A game window whose opening fails as a file error would.
class FailingGameWindow : public GameWindowPort {
public:
    // Reports itself closed, so the command has a reason to open it.
    bool isOpen() const override { return false; }
    bool isMinimized() const override { return false; }
    // The maximized and normal variants come through here too, so the failure is the same
    // whichever way the caller shows the window.
    void show() override { throw RunError(7); }
    void showMaximized() override { show(); }
    void showNormal() override { show(); }
    void restore() override {}
    bool close() override { return true; }
    void setStatusLine(const QString &) override {}
    QString SaveMode() const override { return QStringLiteral("&Add Game"); }
    void PressSave() override {}
};

} // namespace

class TestTeamCommands2 : public QObject {
    Q_OBJECT
private slots:
    // --- Game ---

    void gameButton_data()
    {
        QTest::addColumn<bool>("teamChanged");
        QTest::addColumn<bool>("playerEdited");
        QTest::addColumn<bool>("noPlayers");
        QTest::addColumn<bool>("graphOpen");
        // The answer to the save question; 0 means that no question may come.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("opened");
        QTest::newRow("nothing pending") << false << false << false << false << 0 << false << true;
        QTest::newRow("team changes saved first") << true << false << false << false << int(Answer::OK) << true << true;
        // Player edits alone are stored and written to the file without a question: the answer is
        // 0, yet a file is expected.
        QTest::newRow("player edits saved first") << false << true << false << false << 0 << true << true;
        // Both kinds of change are pending, but there is one question, and its Cancel stops the
        // saving and the opening alike.
        QTest::newRow("cancel saves nothing") << true << true << false << false << int(Answer::Cancel) << false
                                              << false;
        // Only the message, even after OK.
        QTest::newRow("no players") << true << false << true << false << int(Answer::OK) << false << false;
        // The save comes before the check for the viewer, so the file is written although the game
        // window stays closed.
        QTest::newRow("graphics viewer open") << true << false << false << true << int(Answer::OK) << true << false;
    }
    void gameButton()
    {
        QFETCH(bool, teamChanged);
        QFETCH(bool, playerEdited);
        QFETCH(bool, noPlayers);
        QFETCH(bool, graphOpen);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, opened);
        TestApp t;
        frmTeamsOpen &w = noPlayers ? openTeam(t, {}) : openTeam(t);
        if (teamChanged)
            team(t).flags.TeamChangedFlag = QStringLiteral("Y");
        if (playerEdited)
            w.txtPhone.setText(QStringLiteral("555-0000"));
        // The visibility of this menu item is how the command knows that the graphics viewer is
        // open.
        t.app().mainmenu().menuChangeWindow[7]->setVisible(graphOpen);
        // Some text to begin with, so that an emptied line can be told from an untouched one.
        SetGeneralStatusLine(t.app(), QStringLiteral("before"));
        // Queued in the order the command gets to them: the save question, the reason for
        // refusing, then the game window's own messages.
        if (answer)
            t.prompts().answerMsg(answer, "OK To Save Changes To lions.tm");
        if (noPlayers)
            t.prompts().answerMsg(Answer::OK, "Please Enter players first, <alt><A> or click the <Add> button");
        if (graphOpen)
            t.prompts().answerMsg(Answer::OK, "Please exit the Graphics Viewer to conserve system resources");
        if (opened)
            answerFirstGameWindow(t);

        w.cmdNewGame->userClick();

        // openTeam wrote no file, so one that exists now comes from this click.
        QCOMPARE(QFile::exists(t.dataFolder() + "lions.tm"), saved);
        QCOMPARE(gameWindowOpen(t), opened);
        // The lock is set to "N" when the game window opens; a refused or cancelled click must
        // leave it empty.
        QCOMPARE(w.EditLock(), opened ? QStringLiteral("N") : QString());
        if (saved) {
            QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));
            // No player edits pending ("n" from the team window, "N" once the game window loaded).
            QCOMPARE(team(t).flags.PlayerEditedFlag.toUpper(), QStringLiteral("N"));
        }
        // Entry 3 is Alpha, whose "555-1234" at the start of the field has been replaced by the
        // typed number.
        if (playerEdited && saved)
            QVERIFY(team(t).lines.PlayerRosterInfo[3].startsWith(QLatin1String("555-0000~")));
        if (answer == Answer::Cancel)
            QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        // The status line is emptied once the window was reached for.
        QCOMPARE(GeneralStatusLine(t.app()).isEmpty(), opened || graphOpen);
    }

    void gameWithEditsTheSaveCannotStoreStaysOnTheTeam()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.lstPlayers.setListIndex(-1); // a new player with a name already on the team
        w.txtName.setText(QStringLiteral("Bravo Baker"));
        // The duplicate name makes the save fail, and the command has to stop there: going on to
        // the game window would lose what was typed.
        t.prompts().answerMsg(Answer::OK, "Duplicate player names are not allowed");
        w.cmdNewGame_Click();
        QVERIFY(!gameWindowOpen(t));
        QCOMPARE(w.txtName.Text(), QStringLiteral("Bravo Baker"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(w.EditLock(), QString());
    }

    void aGameWindowThatFailsToOpenLeavesThePlayersFree()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        FailingGameWindow game;
        t.app().provide<GameWindowPort>([&game](App &) -> GameWindowPort & { return game; });
        SetGeneralStatusLine(t.app(), QStringLiteral("before"));
        // No text is given, since the error number is looked for in the title afterwards.
        t.prompts().answerMsg(Answer::OK);
        w.cmdNewGame_Click();
        // The 7 is the number thrown by show() above, carried through to the message box.
        QVERIFY(t.prompts().shown().last().title.contains(QLatin1String("Error #  7 ")));
        // A lock left at "N" would block the players although no game window is there to release
        // it.
        QCOMPARE(w.EditLock(), QString());
        QCOMPARE(GeneralStatusLine(t.app()), QString());
    }

    // --- Player and Team reports ---

    void playerReport_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("shown"); // the viewer's player box and first row
        // In a player's report the rows are his games, in the team's report they are the players,
        // so the first row tells which of the two was compiled.
        QTest::newRow("selected player") << 1 << false << 0 << QStringList{"Darnell Ortiz", "1 Lakeview"};
        QTest::newRow("no selection: the team") << -1 << false << 0 << QStringList{"TEAM", "Marcus Bell"};
        // His games have to follow him to the new name, so the first row is the same as without
        // the edit.
        QTest::newRow("edits saved first: his games under his new name")
            << 1 << true << int(Answer::OK) << QStringList{"Changed", "1 Lakeview"};
        // An empty list stands for no viewer at all.
        QTest::newRow("cancel keeps the edits") << 1 << true << int(Answer::Cancel) << QStringList{};
    }
    void playerReport()
    {
        QFETCH(int, selected);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QStringList, shown);
        TestApp t;
        frmTeamsOpen &w = openSampleTeam(t);
        w.lstPlayers.setListIndex(selected);
        if (edited)
            w.txtName.setText(QStringLiteral("Changed"));
        if (answer)
            t.prompts().answerMsg(answer, "OK TO SAVE PLAYER CHANGES");
        const QStringList &captions = answerStatFilter(t);
        w.cmdStats->userClick();

        QCOMPARE(reportShown(t), shown);
        // A report shows the filter once; a cancelled one must stop before it gets there.
        QCOMPARE(captions.size(), shown.isEmpty() ? 0 : 1);
        if (answer == Answer::Cancel) {
            // The step was not used, because the command stopped before the filter, so it is taken
            // out again.
            t.app().record<StatFilterScript>().steps.clear();
            QCOMPARE(w.txtName.Text(), QStringLiteral("Changed"));
            QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
            // List row 1 is entry 4, since the players start at entry 3. The old name must still
            // be stored there.
            QCOMPARE(team(t).lines.PlayerNames[4], QStringLiteral("Darnell Ortiz"));
        }
    }

    void doubleClickOnTheRosterRunsThePlayerReport()
    {
        TestApp t;
        frmTeamsOpen &w = openSampleTeam(t);
        answerStatFilter(t);
        // No row is selected beforehand: the double click itself has to pick the player, or the
        // report would be the team's.
        w.lstPlayers.userDblClick(1);
        QCOMPARE(reportShown(t), (QStringList{"Darnell Ortiz", "1 Lakeview"}));
    }

    void aFailedPlayerReportAsksForDataAndClosesTheFilter()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        FailingReports reports;
        // The provider hands out this one object, so its counter can be read after the command.
        t.app().provide<ReportsPort>([&reports](App &) -> ReportsPort & { return reports; });
        // The user sees this text for a failed compile, not the number of the error.
        t.prompts().answerMsg(Answer::OK, "You must enter data before you can print any stats");
        w.cmdStats_Click();
        QCOMPARE(reports.closed, 1);
    }

    // The team's folder taken away while the team is open (a stick pulled out, the folder moved
    // in the file manager): the reports say the folder's files cannot be found, rather than that
    // the team has no games, and write nothing anywhere.
    void reportsOfATeamWhoseFolderHasGone_data()
    {
        QTest::addColumn<QString>("report");
        QTest::newRow("team") << "team";
        QTest::newRow("player") << "player";
    }
    void reportsOfATeamWhoseFolderHasGone()
    {
        QFETCH(QString, report);
        TestApp t;
        frmTeamsOpen &w = openSampleTeam(t);
        QString folder = t.dataFolder();
        // Without its final slash the path can be renamed and extended: "x/data/" becomes
        // "x/data", then "x/data (moved)".
        folder.chop(1);
        const QString away = folder + QStringLiteral(" (moved)");
        QVERIFY(QDir().rename(folder, away));
        // Puts the folder back even when a check below ends the test early. Declared after the
        // TestApp, the guard runs before the app is destroyed.
        const auto back = qScopeGuard([&] { QDir().rename(away, folder); });
        // The filter comes before the files are read, so it has to be answered for the report to
        // reach the missing folder.
        answerStatFilter(t);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file ") + folder +
                                              QStringLiteral("/ sample.gam\r\rPlease check disk and try again"));
        if (report == QLatin1String("team"))
            w.cmdTeamStats->userClick();
        else
            w.cmdStats->userClick();
        QCOMPARE(t.prompts().messages().size(), 1);
        // Had the report tried to write its files, the folder might have been made anew under the
        // old name.
        QVERIFY(!QFileInfo::exists(folder));
        // The report settings stay where they always are; nothing of the team comes beside them.
        QCOMPARE(QDir(t.launchFolder()).entryList({QStringLiteral("*sample*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
        QVERIFY(!QFileInfo::exists(away + QStringLiteral("/sample.sts")));
    }

    void teamReportIsAlwaysTheTeam()
    {
        TestApp t;
        frmTeamsOpen &w = openSampleTeam(t);
        // A selected and edited player is the tempting wrong subject; the report has to ignore
        // both the selection and the typed name.
        w.lstPlayers.setListIndex(1);
        w.txtName.setText(QStringLiteral("Changed")); // not asked about: nothing is lost
        answerStatFilter(t);
        w.cmdTeamStats->userClick();
        QCOMPARE(reportShown(t), (QStringList{"TEAM", "Marcus Bell"}));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(w.txtName.Text(), QStringLiteral("Changed"));
    }

    // --- Import ---

    void importSettlesPendingEdits_data()
    {
        // What is asked about is the typed name. The window comes up on the first player, so it
        // belongs to Alpha at entry 3.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("flag");
        QTest::newRow("ok saves them") << int(Answer::OK) << "Changed" << "N";
        QTest::newRow("cancel keeps them") << int(Answer::Cancel) << "Alpha Able" << "Y";
    }
    void importSettlesPendingEdits()
    {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        QFETCH(QString, flag);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.txtName.setText(QStringLiteral("Changed"));
        t.prompts().answerMsg(answer, "OK TO SAVE PLAYER CHANGES");
        w.cmdImport.userClick();
        QCOMPARE(team(t).lines.PlayerNames[3], stored);
        QCOMPARE(team(t).flags.PlayerEditedFlag, flag);
        // The text box keeps the typed name either way; the answer decides only whether it reaches
        // the stored line.
        QCOMPARE(w.txtName.Text(), QStringLiteral("Changed"));
    }

    // --- command words ---

    void commandWords_data()
    {
        QTest::addColumn<QString>("word");
        // Names the one thing the word should bring about; empty means that nothing may happen.
        QTest::addColumn<QString>("effect");
        QTest::newRow("roster") << "roster" << "roster";
        QTest::newRow("career") << "career" << "career";
        QTest::newRow("showlineupform") << "showlineupform" << "lineup";
        QTest::newRow("showplaybook") << "showplaybook" << "playbook";
        QTest::newRow("situation") << "situation" << "playbook";
        QTest::newRow("case matters") << "Roster" << "";
        QTest::newRow("case matters too") << "ShowPlaybook" << "";
        QTest::newRow("the handheld export's word") << "tallowmarch" << "";
        QTest::newRow("empty") << "" << "";
    }
    void commandWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, effect);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        bool careerShown = false;
        // A dialog step is queued just where the word should open that dialog.
        if (effect == QLatin1String("roster"))
            t.app().record<RosterScript>().steps.push_back([](frmRoster &d) { d.cmdOk_Click(0); });
        if (effect == QLatin1String("career"))
            t.app().record<CareerDialogScript>().steps.push_back([&careerShown](frmCareer &d) {
                // Set from inside the step, because the dialog is gone again by the time the
                // checks run.
                careerShown = true;
                d.cmdOk_Click(1);
            });
        // As other windows send it: through the team window's port; the command has run when
        // the sender goes on.
        t.app().service<TeamWindowPort>()->runCommand(word);
        // The word travels in the Tag of the print button and stays there afterwards, even when it
        // is not a known command.
        QCOMPARE(w.cmdPrint->Tag(), word);
        // The effects are tested in both directions, so a word that also sets off a second one
        // fails as well.
        QCOMPARE(QFile::exists(t.dataFolder() + "lions.str"), effect == QLatin1String("roster"));
        QCOMPARE(careerShown, effect == QLatin1String("career"));
        QCOMPARE(w.fieldLayoutShown(), effect == QLatin1String("lineup"));
        QCOMPARE(w.playbookMode(), effect == QLatin1String("playbook"));
        QCOMPARE(t.app().record<RosterScript>().steps.size(), std::size_t(0));
        // An unknown word is passed over without a message.
        QCOMPARE(t.prompts().shown().size(), 0);
    }

    // --- tips and layout ---

    void hoverTipsWhileHelpIsOn_data()
    {
        // The position of the button's handler in the moves array below; the two orders must
        // match.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("game") << 0 << "Open the Game Form for adding game data";
        QTest::newRow("player") << 1 << "Print the stats for the selected player";
        QTest::newRow("team") << 2 << "Print a stat summary for every player along with team totals";
        QTest::newRow("import") << 3 << "Click to import players from other files. ( Brindlecap or Text files )";
        QTest::newRow("roster") << 4 << "Print your team's roster to the stat viewer";
    }
    void hoverTipsWhileHelpIsOn()
    {
        QFETCH(int, button);
        QFETCH(QString, tip);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        const std::function<void()> moves[5] = {
            [&] { w.cmdNewGame_MouseMove(); }, [&] { w.cmdStats_MouseMove(); }, [&] { w.cmdTeamStats_MouseMove(); },
            [&] { w.cmdImport_MouseMove(); }, [&] { w.cmdRoster_MouseMove(); }};
        // With help off the handler must leave the line alone. This goes first, while the line
        // still holds a text that no tip could have put there.
        t.app().mainmenu().Help3D1->setValue(false);
        w.lblStatusLine.setCaption(QStringLiteral("quiet"));
        moves[button]();
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("quiet"));
        t.app().mainmenu().Help3D1->setValue(true);
        moves[button]();
        QCOMPARE(w.lblStatusLine.Caption(), tip);
    }

    void theCommandBarHoldsEveryButton()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // Listed from left to right as they stand on the bar; the check of neighbours below
        // depends on this order.
        CommandButton *bar[] = {&w.cmdAddPlayer,      &w.cmdSavePlayer, &w.cmdDeletePlayer, &w.cmdImport,
                                w.cmdNewGame.get(),   w.cmdStats.get(), w.cmdTeamStats.get(), w.cmdRoster.get(),
                                &w.cmdTeamClose};
        // Starts at 1 so that there is a left neighbour to compare with. The comparison is strict,
        // so buttons that touch fail too: one at 100 with width 50 needs the next to start beyond
        // 150.
        for (std::size_t k = 1; k < std::size(bar); ++k)
            QVERIFY2(bar[k - 1]->Left() + bar[k - 1]->Width() < bar[k]->Left(), qPrintable(bar[k]->Caption()));
        QVERIFY(bar[std::size(bar) - 1]->Left() + bar[std::size(bar) - 1]->Width() <= w.Panel3D1.Width());
        // This button only carries the command words, so it stays out of sight and out of the bar
        // above.
        QVERIFY(!w.cmdPrint->Visible());
        QCOMPARE(w.cmdPrint->Caption(), QStringLiteral("Command1"));

        Mainmenu &main = t.app().mainmenu();
        main.resize(twipsToPixels(12000), twipsToPixels(9000));
        main.show();
        // The window has to be shown, active and exposed before the grab, or the picture might
        // miss part of its contents.
        w.subWindow()->show();
        main.mdiArea()->setActiveSubWindow(w.subWindow());
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Saving an image does not create missing folders.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(w.subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmTeamsOpen_commands.png")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestTeamCommands2)
#include "tst_teamcommands2.moc"
