#include "boxscorefixture.h"
#include "gamefixture.h"

#include "games/gamereports.h"
#include "games/liveworksheetport.h"
#include "platform/recordersurface.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "shell/frmstatus.h"
#include "shell/printer.h"
#include "team/teamclose.h"

#include <QTest>
#include <optional>

namespace {

using F = ReportOptions;

const QString Data = QStringLiteral(TEST_DATA_DIR "/boxscore/");
const QString Report = QStringLiteral("sample.sts");
const QString OldReport = QStringLiteral("the last report\r\n");

// The sample changed for the box score (boxscorefixture.h) and opened again; the game window
// shows game 2 and the printer is the recorder.
frmGames &openNorthgate(GameFixture &f)
{
    if (!addPlayAndNewcomer(f.folder()) || !CloseTeam(f.t.app()))
        qFatal("the sample could not be changed");
    QString name = QStringLiteral("sample.tm"), folder = f.folder();
    OpenTeamFile(f.t.app(), name, folder);

    f.t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
    frmGames &w = f.openGames();
    w.lstGames.setListIndex(1);
    return w;
}

void chooseStats(GameFixture &f, bool separate, bool hideZero)
{
    chooseBoxScoreStats(StatFilterOptions(f.t.app()), separate, hideZero);
}

void filterAnswers(GameFixture &f, bool ok)
{
    f.t.app().record<StatFilterScript>().steps.push_back([ok](frmSorttype &d) {
        if (ok)
            d.cmdOk.userClick();
        else
            d.cmdCancel.userClick();
    });
}

void writeOldReport(GameFixture &f)
{
    writeFile(f.path(Report), OldReport.toLatin1());
}

// What a walk must leave as it found it: the game shown as stored, nothing pending.
struct Shown {
    QStringList lineup;
    QStringList cells;
    QString opponent;
};
Shown shown(frmGames &w)
{
    Shown s{items(w.lstOrder), {}, w.txtTeam.Text()};
    for (const auto &cell : w.lblAtbats)
        s.cells << cell->Caption();
    return s;
}
// The report the stat viewer shows.
QString shownReport(GameFixture &f)
{
    frmListbox *viewer = LiveViewer(f.t.app());
    return viewer ? viewer->ReportFileName() : QString();
}

void verifyReloaded(GameFixture &f, frmGames &w, const Shown &before)
{
    const Shown after = shown(w);
    QCOMPARE(after.lineup, before.lineup);
    QCOMPARE(after.cells, before.cells);
    QCOMPARE(after.opponent, before.opponent);
    QCOMPARE(w.lstGames.ListIndex(), 1);
    QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
}

} // namespace

class TestBoxScoreCommand : public QObject {
    Q_OBJECT
private slots:
    // Game notes whose lines look like the report file's own marks ("end of heading", "next
    // page") are typed and saved; the box score loaded in the viewer keeps them as notes: one
    // page, every note in its heading, the grid from the column heading row on.
    void notesThatLookLikeMarks()
    {
        GameFixture f;
        f.t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
        frmGames &w = f.openGames();
        w.mnuSavePlayer->setChecked(false);
        w.lstGames.setListIndex(2);
        const QStringList notes{"Cold night.", ":end:", " :end: ", ":next:Second half", ":KEY:", "Two fumbles."};
        w.txtNotes.setText(notes.join(QStringLiteral("\r\n")));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
        chooseStats(f, false, false);
        filterAnswers(f, true);
        f.t.prompts().setLenient(true);

        w.mnuPrintGame[1]->userClick();

        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        QCOMPARE(viewer->ReportFileName(), f.path(Report));
        for (int k = 0; k < 4; ++k)
            QVERIFY(!viewer->lblTabs[size_t(k)]->Visible());
        // Blanks aside: a note that looked like a mark carries one more.
        const QString heading = viewer->currentHeadingBox().Text().remove(QLatin1Char(' '));
        for (const QString &note : notes)
            QVERIFY2(heading.contains(QString(note).remove(QLatin1Char(' '))), qPrintable(heading));
        QCOMPARE(viewer->GridStats.model().textMatrix(0, 0), QStringLiteral("Player"));
        const GridModel &grid = viewer->GridStats.model();
        for (int r = 0; r < grid.rows(); ++r)
            QVERIFY2(!grid.textMatrix(r, 0).contains(QLatin1String("fumbles")), qPrintable(grid.textMatrix(r, 0)));
    }

    // The check: the box score of the away game on one page, and separated by category (all
    // five give four pages). The player without a stored line reads as zeros, the opponents
    // stand apart from the total, the play comes in after its question (asked once), and the
    // walk leaves the line-up, the game and the filter's ticks as it found them.
    void northgate_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::addColumn<bool>("hideZero");
        QTest::addColumn<QString>("golden");
        QTest::newRow("one page") << false << false << QStringLiteral("northgate.sts");
        QTest::newRow("separated") << true << true << QStringLiteral("northgate-separate.sts");
    }
    void northgate()
    {
        QFETCH(bool, separate);
        QFETCH(bool, hideZero);
        QFETCH(QString, golden);
        GameFixture f;
        frmGames &w = openNorthgate(f);
        const Shown before = shown(w);
        const QString reportBefore = shownReport(f);
        QCOMPARE(before.lineup.size(), 10);
        chooseStats(f, separate, hideZero);
        const std::array<int, F::FlagCount> ticks = StatFilterOptions(f.t.app()).flags;
        filterAnswers(f, true);
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to include plays ?"));

        w.mnuPrintGame[1]->userClick();

        QCOMPARE(readBytes(f.path(Report)), readBytes(Data + golden));
        QCOMPARE(f.t.prompts().messages(), QStringList{"Do you want to include plays ?"});
        QCOMPARE(f.t.app().window<frmSorttype>().Caption(), QStringLiteral("Stat Filter for Game vs Northgate"));
        const ReportOptions &after = StatFilterOptions(f.t.app());
        QCOMPARE(after.flags, ticks);
        QVERIFY(!after.enabled[F::ScoreByPeriods] && after.enabled[F::GamesPlayed] && after.enabled[F::OpponentStats]);
        // Home and Away are greyed for the game's filter alone (homeAndAwayOfferedAgainAfterTheBoxScore).
        QVERIFY(!after.enabled[F::TrimOpponents] && after.homeAwayEnabled[0] && after.homeAwayEnabled[1]);
        QVERIFY(f.t.app().window<frmSorttype>().lstSortNames.Enabled());
        verifyReloaded(f, w, before);
        QVERIFY(shownReport(f) != reportBefore);
    }

    // Every way to the box score runs it: both menu items, the Print button and a double click
    // on the game.
    void entryPoints_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Print Current Game") << 0;
        QTest::newRow("Selected Game Summary") << 1;
        QTest::newRow("Print button") << 2;
        QTest::newRow("double click") << 3;
    }
    void entryPoints()
    {
        QFETCH(int, way);
        GameFixture f;
        frmGames &w = openNorthgate(f);
        QCOMPARE(w.mnuPrintGame[1]->Caption(), QStringLiteral("&Print Current Game"));
        QCOMPARE(w.mnuCurrentGame2->Caption(), QStringLiteral("Selected Game Summary"));
        QCOMPARE(w.cmdPrintCurrentGame->Caption(), QStringLiteral("Print"));
        chooseStats(f, false, false);
        filterAnswers(f, true);
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to include plays ?"));
        switch (way) {
        case 0: w.mnuPrintGame[1]->userClick(); break;
        case 1: w.mnuCurrentGame2->userClick(); break;
        case 2: w.cmdPrintCurrentGame->userClick(); break;
        default: w.lstGames.userDblClick(1); break;
        }
        const QStringList lines = linesOf(f.path(Report));
        QVERIFY(lines.size() > 20);
        QCOMPARE(lines.first(), QStringLiteral("Northgate"));
        // No to the plays: no play row.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QLatin1String("play: Sweep Left")));
    }

    // Unsaved player cells or game edits would be lost to the walk's reloads: refused before
    // the filter comes up, for the report and for the print form alike.
    void refusesUnsavedChanges_data()
    {
        QTest::addColumn<QString>("playerFlag");
        QTest::addColumn<QString>("gameFlag");
        QTest::addColumn<int>("index");
        QTest::newRow("player cells") << "Y" << "n" << 1;
        QTest::newRow("game edited") << "n" << "O" << 1;
        QTest::newRow("game to be written") << "n" << "Y" << 1;
        QTest::newRow("print form") << "Y" << "n" << 2;
    }
    void refusesUnsavedChanges()
    {
        QFETCH(QString, playerFlag);
        QFETCH(QString, gameFlag);
        QFETCH(int, index);
        GameFixture f;
        frmGames &w = openNorthgate(f);
        writeOldReport(f);
        filterAnswers(f, true);
        f.team().flags.PlayerStatsChangedFlag = playerFlag;
        f.team().flags.GameChangedFlag = gameFlag;
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save game changes first"));
        PrintGameReport(f.t.app(), w, index);
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(1));
        QCOMPARE(readBytes(f.path(Report)), OldReport.toLatin1());
        QCOMPARE(f.team().flags.GameChangedFlag, gameFlag);

        // Nothing pending: the print form goes no further, the report does.
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        PrintGameReport(f.t.app(), w, 2);
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(1));
        f.t.app().record<StatFilterScript>().steps.clear();
    }

    // Cancel in the filter writes nothing.
    void filterCancel()
    {
        GameFixture f;
        frmGames &w = openNorthgate(f);
        writeOldReport(f);
        chooseStats(f, false, false);
        filterAnswers(f, false);
        w.mnuPrintGame[1]->userClick();
        QCOMPARE(readBytes(f.path(Report)), OldReport.toLatin1());
        QCOMPARE(StatFilterOptions(f.t.app()).dialogResult, QStringLiteral("Ok"));
    }

    // Yes at "Ok to Cancel" ends the whole report on its first page: the old report stays, the
    // status line says so, and the game, line-up and ticks are back as they were.
    void cancelInTheWalk()
    {
        GameFixture f;
        frmGames &w = openNorthgate(f);
        const Shown before = shown(w);
        writeOldReport(f);
        chooseStats(f, true, false);
        const std::array<int, F::FlagCount> ticks = StatFilterOptions(f.t.app()).flags;
        filterAnswers(f, true);
        // The user presses the progress box's Cancel while the plays question is up.
        bool pressed = false;
        f.t.prompts().whileShown = [&] {
            if (!pressed) {
                pressed = true;
                f.t.app().window<frmStatus>().cmdCancelit_Click();
            }
        };
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to include plays ?"));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));
        w.mnuPrintGame[1]->userClick();
        QCOMPARE(readBytes(f.path(Report)), OldReport.toLatin1());
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Game report cancelled"));
        QCOMPARE(StatFilterOptions(f.t.app()).flags, ticks);
        verifyReloaded(f, w, before);
        QVERIFY(!shownReport(f).endsWith(Report) && !shownReport(f).contains(QLatin1String("PAGE")));
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    // A run-time failure (here the disk filling up under the new report) is reported; the old
    // report, the game and the ticks stay as they were.
    void failureKeepsTheOldReport()
    {
        GameFixture f;
        frmGames &w = openNorthgate(f);
        const Shown before = shown(w);
        writeOldReport(f);
        chooseStats(f, true, false);
        const std::array<int, F::FlagCount> ticks = StatFilterOptions(f.t.app()).flags;
        filterAnswers(f, true);
        // The disk fills up while the plays question is up, in the middle of the walk.
        std::optional<FileSizeCap> full;
        f.t.prompts().whileShown = [&full] {
            if (!full)
                full.emplace(100);
        };
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to include plays ?"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Disk Full."));
        w.mnuPrintGame[1]->userClick();
        full.reset();
        QVERIFY(f.t.prompts().shown().last().title.startsWith(QLatin1String("Warning ! Error # ")));
        QCOMPARE(readBytes(f.path(Report)), OldReport.toLatin1());
        QCOMPARE(StatFilterOptions(f.t.app()).flags, ticks);
        verifyReloaded(f, w, before);
    }

    // Live scoring ends, with its question, before the walk; kept, nothing is done.
    void liveScoringEndsFirst()
    {
        GameFixture f;
        frmGames &w = openNorthgate(f);
        w.mnuShowNumber->setChecked(true);
        w.GrpGameMode.setValue(true);
        QVERIFY(LiveWorksheet(f.t.app()).isOpen());
        writeOldReport(f);
        chooseStats(f, false, false);
        filterAnswers(f, true);

        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to end Live Scoring?"));
        w.mnuPrintGame[1]->userClick();
        QVERIFY(w.GrpGameMode.Value());
        QCOMPARE(readBytes(f.path(Report)), OldReport.toLatin1());
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(1));

        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to end Live Scoring?"));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to include plays ?"));
        w.mnuPrintGame[1]->userClick();
        QVERIFY(!w.GrpGameMode.Value());
        QVERIFY(!LiveWorksheet(f.t.app()).isOpen());
        QCOMPARE(linesOf(f.path(Report)).first(), QStringLiteral("Northgate"));
    }

    // The box score's filter greys Home and Away out for its one game; the team report chosen
    // next with the ribbon's Stat Filter offers them again, so an earlier "away games only" can
    // be undone there (greyed, it stayed and the report left the home games out).
    void homeAndAwayOfferedAgainAfterTheBoxScore_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("box score made") << true;
        QTest::newRow("box score cancelled") << false;
    }
    void homeAndAwayOfferedAgainAfterTheBoxScore()
    {
        QFETCH(bool, ok);
        GameFixture f;
        frmGames &w = openNorthgate(f);
        chooseStats(f, false, false);
        // An earlier team report took the away games only.
        StatFilterOptions(f.t.app()).homeAway = {0, 1};
        bool greyedForTheGame = false;
        f.t.app().record<StatFilterScript>().steps.push_back([&](frmSorttype &d) {
            greyedForTheGame = !d.chkHome[0]->Enabled() && !d.chkHome[1]->Enabled();
            (ok ? d.cmdOk : d.cmdCancel).userClick();
        });
        f.t.prompts().setLenient(true);
        w.mnuPrintGame[1]->userClick();
        QVERIFY(greyedForTheGame);

        bool offered = false;
        f.t.app().record<StatFilterScript>().steps.push_back([&](frmSorttype &d) {
            offered = d.chkHome[0]->Enabled() && d.chkHome[1]->Enabled();
            d.chkHome[0]->userClick();
            d.cmdCancel.userClick();
        });
        f.t.app().mainmenu().GroupPushForm[Mainmenu::Filter]->userClick();
        QVERIFY(offered);
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(0));
        QCOMPARE(f.t.app().window<frmSorttype>().chkHome[0]->Value(), 1);
    }

    // Add Player pressed and then a command that loads the game again (one that walks the
    // line-up, or View > Last Game): the window shows the game list, its button Add Player
    // (the list of players to add stayed, under an Add Player button, and the game list was
    // gone).
    void walkAfterAddPlayerShowsTheGameList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("box score") << "box";
        QTest::newRow("box score cancelled") << "cancel";
        QTest::newRow("own export") << "export";
        QTest::newRow("MaxPreps export") << "maxpreps";
        QTest::newRow("View Last Game") << "last";
    }
    void walkAfterAddPlayerShowsTheGameList()
    {
        QFETCH(QString, command);
        GameFixture f;
        frmGames &w = openNorthgate(f);
        w.lstGames.userClick(0);
        const Shown before = shown(w);
        w.cmdAddPlayer.userClick();
        QVERIFY(w.lstAddPlayers.Visible() && !w.lstGames.Visible());
        QVERIFY(items(w.lstAddPlayers).contains(QStringLiteral("Jake Turner")));
        chooseStats(f, false, false);
        f.t.prompts().setLenient(true);
        if (command == QLatin1String("last")) {
            w.mnuFirstGame[1]->userClick();
        } else if (command == QLatin1String("box") || command == QLatin1String("cancel")) {
            filterAnswers(f, command == QLatin1String("box"));
            w.mnuPrintGame[1]->userClick();
        } else {
            f.t.app().settings().SaveSetting(Prompts::programName(), QStringLiteral("MaxPreps"),
                                             QStringLiteral("MaxPrepsIdentifier"),
                                             QStringLiteral("5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53"));
            w.mnuMaxPreps[command == QLatin1String("export") ? 0 : 1]->userClick();
        }
        // Cancelled in the filter, nothing was walked: the adding goes on as it was.
        const bool walked = command != QLatin1String("cancel");
        QCOMPARE(w.lstAddPlayers.Visible(), !walked);
        QCOMPARE(w.lstGames.Visible(), walked);
        QCOMPARE(w.lblGameList[0]->Caption(), walked ? QStringLiteral("Game List") : QStringLiteral("Select Player"));
        QCOMPARE(w.cmdAddPlayer.Caption(), walked ? QStringLiteral("Add &Player") : QStringLiteral("&Cancel"));
        if (command == QLatin1String("last")) {
            QCOMPARE(w.lstGames.ListIndex(), w.lstGames.ListCount() - 1);
            return;
        }
        QCOMPARE(w.lstGames.ListIndex(), 0);
        QCOMPARE(shown(w).lineup, before.lineup);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestBoxScoreCommand)
#include "tst_boxscorecommand.moc"
