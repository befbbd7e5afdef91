#include "gamefixture.h"

#include "platform/numtext.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportsservice.h"
#include "shell/frmstatus.h"
#include "team/playerstatfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The compile as far as the league command sees it: the stat filter's answer, then the
// league file written into the data folder.
class LeagueCompile : public ReportsPort {
public:
    QString showStatFilter(const QString &, int) override { return QStringLiteral("Ok"); }
    void hideStatFilter() override {}
    bool closeStatFilter() override { return true; }
    bool closeStatOrder() override { return true; }
    void CompileStats(QString &subject, const QString &mode, const QString &filter) override
    {
        calls << subject + QLatin1Char('|') + mode + QLatin1Char('|') + filter;
        if (cancelled) {
            subject = QStringLiteral("CANCEL");
            return;
        }
        writeFile(folder + QStringLiteral("sample.lea"), League);
    }
    void setFilterStatusLine(const QString &) override {}
    void clearFilterAsked() override {}

    static inline const QByteArray League = " 124, 82,\r\n 49, 50,\r\n";
    QString folder;
    bool cancelled = false;
    QStringList calls;
};

LeagueCompile &useLeagueCompile(GameFixture &f)
{
    LeagueCompile &compile = f.t.app().record<LeagueCompile>();
    compile.folder = f.folder();
    f.t.app().provide<ReportsPort>([](App &a) -> ReportsPort & { return a.record<LeagueCompile>(); });
    return compile;
}

// Game `n` loaded from the list as the user loads it; player saves are not asked about.
frmGames &openGame(GameFixture &f, int n)
{
    frmGames &w = f.openGames();
    w.mnuSavePlayer->setChecked(false);
    w.lstGames.setListIndexQuiet(-1);
    w.lstGames.setListIndex(n - 1);
    return w;
}

// Cell `k` of a player's stored line for game `game`; -1 when he has none.
double storedCell(GameFixture &f, const QString &file, int game, int k)
{
    std::optional<PlayerGameLine> line;
    PlayerStatFile(f.path(file)).readGame(game, line);
    return line ? NumText::Val(line->cells.value(k)) : -1;
}

// The real compile behind the league command; its stat filter answered with OK.
void useRealCompile(GameFixture &f)
{
    installReportSubsystem(f.t.app());
    f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
}

// Clicks the progress box's Cancel the first time it shows a text beginning with `prefix`.
class CancelWhenShown {
public:
    CancelWhenShown(frmStatus &box, const QString &prefix) : m_box(box)
    {
        box.lblStatus.onChange = [this, &box, prefix] {
            if (m_clicked || !box.lblStatus.Caption().startsWith(prefix))
                return;
            m_clicked = true;
            box.cmdCancelit_Click();
        };
    }
    ~CancelWhenShown() { m_box.lblStatus.onChange = {}; }
    bool clicked() const { return m_clicked; }

private:
    frmStatus &m_box;
    bool m_clicked = false;
};

const QString OrtizRush = QStringLiteral("Q1 @ 9:00 >2 & 6 >Rush: yards = 5 >22 Darnell Ortiz:Play:Dive:1st Down");

} // namespace

class TestGameLeague : public QObject {
    Q_OBJECT
private slots:
    // Current Drive: the compile for the league, then the file named; nothing copied.
    void currentDrive()
    {
        GameFixture f;
        LeagueCompile &compile = useLeagueCompile(f);
        frmGames &w = openGame(f, 1);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral(" Created league file ") + f.folder() +
                                                QStringLiteral("sample.lea"));
        w.mnuLeagueA[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("League File Information"));
        QCOMPARE(compile.calls, QStringList{"TEAM|LEAGUE|none"});
        QCOMPARE(w.lblStatus.Caption(), QString());
    }

    // Made by the real compile with the viewer open: the viewer says nothing is still being
    // compiled once the file is made.
    void viewerNotLeftWaiting()
    {
        GameFixture f;
        frmGames &w = openGame(f, 1);
        f.t.app().service<ViewerPort>()->show();
        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral(" Created league file ") + f.folder() +
                                                QStringLiteral("sample.lea"));
        w.mnuLeagueA[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(QFile::exists(f.path(QStringLiteral("sample.lea"))));
        QVERIFY2(!viewer->panelStatus.Caption().contains(QStringLiteral("Please wait")),
                 qPrintable(viewer->panelStatus.Caption()));
    }

    // A and B ask for a folder and copy the file there, the same bytes; the data folder itself
    // is refused and the folder asked for again.
    void copiedToAChosenFolder_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("A") << 2;
        QTest::newRow("B") << 3;
    }
    void copiedToAChosenFolder()
    {
        QFETCH(int, index);
        GameFixture f;
        useLeagueCompile(f);
        frmGames &w = openGame(f, 1);
        QTemporaryDir stick;
        f.t.prompts().answerFolder(f.folder());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The league file is already in this folder."));
        // Another spelling of the data folder is the data folder too.
        QString other = f.folder() + QStringLiteral("../") + QDir(f.folder()).dirName();
        f.t.prompts().answerFolder(other);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The league file is already in this folder."));
        f.t.prompts().answerFolder(stick.path());
        w.mnuLeagueA[size_t(index)]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(stick.filePath(QStringLiteral("sample.lea"))), LeagueCompile::League);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.lea"))), LeagueCompile::League);
        // No word after the copy.
        QCOMPARE(f.t.prompts().messages().size(), 2);
        QCOMPARE(w.lblStatus.Caption(), QString());
    }

    // A league file already in the chosen folder is replaced only after OK; Cancel asks for
    // another folder and leaves the old file.
    void anOldFileInTheFolderIsReplacedOnlyAfterOk()
    {
        GameFixture f;
        useLeagueCompile(f);
        frmGames &w = openGame(f, 1);
        QTemporaryDir stick, second;
        const QString old = stick.filePath(QStringLiteral("SAMPLE.LEA"));
        writeFile(old, "the organiser's file");
        writeFile(second.filePath(QStringLiteral("sample.lea")), "another one");
        f.t.prompts().answerFolder(stick.path());
        f.t.prompts().answerMsg(Answer::Cancel, old + QStringLiteral(" already exists \r\rOK to Replace"));
        f.t.prompts().answerFolder(second.path());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral(" already exists"));
        w.mnuLeagueA[2]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(old), QByteArray("the organiser's file"));
        QCOMPARE(readBytes(second.filePath(QStringLiteral("sample.lea"))), LeagueCompile::League);
    }

    // A copy that fails is reported and the folder asked for again; Cancel ends the command.
    void failedCopyAsksAgain()
    {
        GameFixture f;
        useLeagueCompile(f);
        frmGames &w = openGame(f, 1);
        QTemporaryDir stick;
        f.t.prompts().answerFolder(stick.filePath(QStringLiteral("not there")));
        f.t.prompts().answerMsg(Answer::OK, QString());
        f.t.prompts().answerFolder(QString());
        w.mnuLeagueA[2]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(f.t.prompts().shown().at(1).title.startsWith(QLatin1String("Warning ! Error #")));
        QCOMPARE(namesIn(stick.path()), QStringList());
    }

    // The filter cancelled: no question about a folder, the status line empty.
    void filterCancelled()
    {
        GameFixture f;
        LeagueCompile &compile = useLeagueCompile(f);
        compile.cancelled = true;
        frmGames &w = openGame(f, 1);
        w.lblStatus.setCaption(QStringLiteral("something"));
        w.mnuLeagueA[2]->userClick();
        QCOMPARE(f.t.prompts().shown().size(), 0);
        QCOMPARE(w.lblStatus.Caption(), QString());
        QVERIFY(!QFile::exists(f.path(QStringLiteral("sample.lea"))));
    }

    // A compile cancelled part way leaves a summary cut short: the command says it was
    // cancelled and neither tells of a league file made nor asks where to copy it.
    void cancelledCompileMakesNoLeagueFile_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("Current Drive") << 1;
        QTest::newRow("A Drive") << 2;
    }
    void cancelledCompileMakesNoLeagueFile()
    {
        QFETCH(int, index);
        GameFixture f;
        useRealCompile(f);
        frmGames &w = openGame(f, 1);
        CancelWhenShown cancel(f.t.app().window<frmStatus>(), QStringLiteral("Compiling data for TEAM"));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("League Stats cancelled.  The league file ") + f.folder() +
                                                QStringLiteral("sample.lea is not complete."));
        w.mnuLeagueA[size_t(index)]->userClick();
        QVERIFY(cancel.clicked());
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(f.t.prompts().unscripted().isEmpty());
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("League File Information"));
        QCOMPARE(f.t.prompts().messages().filter(QStringLiteral("Created league file")), QStringList());
        QCOMPARE(w.lblStatus.Caption(), QString());
    }

    // A compile that fails has said why; last time's league file is neither named as made nor
    // copied.
    void failedCompileSaysNothingMore_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("Current Drive") << 1;
        QTest::newRow("A Drive") << 2;
    }
    void failedCompileSaysNothingMore()
    {
        QFETCH(int, index);
        GameFixture f;
        useRealCompile(f);
        frmGames &w = openGame(f, 1);
        const QByteArray earlier = " 124, 82,\r\n";
        writeFile(f.path(QStringLiteral("sample.lea")), earlier);
        QVERIFY(QFile::remove(f.path(QStringLiteral("sample.gam"))));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("NO GAME DATA AVAILABLE"));
        w.mnuLeagueA[size_t(index)]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(f.t.prompts().unscripted().isEmpty());
        QCOMPARE(f.t.prompts().shown().size(), 1);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.lea"))), earlier);
        QCOMPARE(w.lblStatus.Caption(), QString());
    }

    // The real compile to its end: the file is named as made.
    void finishedCompileNamesTheFile()
    {
        GameFixture f;
        useRealCompile(f);
        frmGames &w = openGame(f, 1);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral(" Created league file ") + f.folder() +
                                                QStringLiteral("sample.lea"));
        w.mnuLeagueA[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(f.t.prompts().unscripted().isEmpty());
        QVERIFY(QFile::exists(f.path(QStringLiteral("sample.lea"))));
    }

    void leagueRefusesUnsavedPlayer()
    {
        GameFixture f;
        LeagueCompile &compile = useLeagueCompile(f);
        frmGames &w = openGame(f, 1);
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        w.mnuLeagueA[1]->userClick();
        QCOMPARE(compile.calls, QStringList());
    }

    // The log's lines are posted into the selected game after its name was confirmed: each
    // line for the players it names and for its play. A player the roster lacks is asked for
    // as the poster asks; a name added is cleaned; blank lines and bytes that are no text pass.
    void importIntoTheSelectedGame()
    {
        GameFixture f;
        frmGames &w = openGame(f, 3);
        const double carries = storedCell(f, QStringLiteral("sample.2"), 3, 1);
        const double yards = storedCell(f, QStringLiteral("sample.2"), 3, 6);
        const double firstDowns = storedCell(f, QStringLiteral("sample.2"), 3, 51);
        const double otherGame = storedCell(f, QStringLiteral("sample.2"), 1, 1);
        writeFile(f.path(QStringLiteral("central.opp")),
                  OrtizRush.toLatin1() + "\r\n\r\n" +
                      "Q1 @ 8:00 >1 & 10 >Rush: yards = 3 >5 Nobody Here:Play:Sweep\r\n" +
                      QByteArray("\x01\xff\xfe\x00\x7f|~\r\n", 9) +
                      "Q1 @ 7:00 >1 & 10 >Rush: yards = 4 >9 Joe|Bloggs:Play:Dive\n" + OrtizRush.toLatin1());
        answerFileDialog(f.t, f.folder(), QStringLiteral("central.opp"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to add the stats of central.opp to game 3 vs Central?"));
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Player 5 Nobody Here was not found on the team."));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Player 9 Joe|Bloggs was not found on the team."));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <JoeBloggs> as "));
        w.mnuImport->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);

        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 3, 1), carries + 2);
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 3, 6), yards + 10);
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 3, 51), firstDowns + 2);
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 1, 1), otherGame);
        const int added = f.team().lines.TeamLineCount;
        QCOMPARE(f.team().lines.PlayerNames.value(added), QStringLiteral("JoeBloggs"));
        QVERIFY(items(w.lstOrder).contains(QStringLiteral("JoeBloggs")));
        QVERIFY(f.team().flags.PlayerStatsChangedFlag != QStringLiteral("Y"));
        QCOMPARE(w.PostLineResult, 2);
    }

    // A sack in the log (the worksheet writes the ground lost, "Dyds = -8") adds its size to
    // the sack yards the statistician typed on the Defense page, for one sacker and for two.
    void importedSackAddsToTypedSackYards_data()
    {
        QTest::addColumn<QString>("sackers");
        QTest::addColumn<double>("sacks");
        QTest::newRow("alone") << "52 Andre Lyons" << 1.0;
        QTest::newRow("shared") << "52 Andre Lyons:T2:24 Chris Nakamura" << 0.5;
    }
    void importedSackAddsToTypedSackYards()
    {
        QFETCH(QString, sackers);
        QFETCH(double, sacks);
        GameFixture f;
        frmGames &w = openGame(f, 3);
        w.lstOrder.userClick(int(items(w.lstOrder).indexOf(QStringLiteral("Andre Lyons"))));
        w.imgToolbar_Click(2);
        Label &sackYards = *w.lblAtbats[112];
        sackYards.onMouseMove(0, 0, 10, 10);
        sackYards.userClick();
        QTest::keyClicks(w.txtAtBats[2]->widget(), QStringLiteral("6"));
        w.cmdSaveGame.userClick();
        QCOMPARE(storedCell(f, QStringLiteral("sample.6"), 3, 112), 6.0);
        const double sacksBefore = storedCell(f, QStringLiteral("sample.6"), 3, 111);

        writeFile(f.path(QStringLiteral("central.opp")),
                  "Q2 @ 5:00 >3 & 8 >Pass >Sacked by:" + sackers.toLatin1() + ": Dyds = -8:Sacked:\r\n");
        answerFileDialog(f.t, f.folder(), QStringLiteral("central.opp"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to add the stats of central.opp to game 3 vs Central?"));
        w.mnuImport->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(storedCell(f, QStringLiteral("sample.6"), 3, 112), 14.0);
        QCOMPARE(storedCell(f, QStringLiteral("sample.6"), 3, 111), sacksBefore + sacks);
        if (sacks < 1)
            QCOMPARE(storedCell(f, QStringLiteral("sample.7"), 3, 112), 8.0);
    }

    // A result left by an earlier posting run does not carry into the import.
    void importStartsItsOwnPostingRun()
    {
        GameFixture f;
        frmGames &w = openGame(f, 3);
        const double carries = storedCell(f, QStringLiteral("sample.2"), 3, 1);
        writeFile(f.path(QStringLiteral("central.opp")),
                  "Q1 @ 8:00 >1 & 10 >Rush: yards = 3 >5 Nobody Here:Play:Sweep\r\n" + OrtizRush.toLatin1());
        w.PostLineResult = 1;
        answerFileDialog(f.t, f.folder(), QStringLiteral("central.opp"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to add the stats of central.opp to game 3 vs Central?"));
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Player 5 Nobody Here was not found on the team."));
        w.mnuImport->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 3, 1), carries + 1);
    }

    // Without a selected stored game, or with the dialog or the question cancelled, nothing is
    // posted.
    void importRefused_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("no game selected") << 0;
        QTest::newRow("dialog cancelled") << 1;
        QTest::newRow("question cancelled") << 2;
        // A player's figures typed and not saved: posting would ask about them at each line.
        QTest::newRow("player changes unsaved") << 3;
    }
    void importRefused()
    {
        QFETCH(int, step);
        GameFixture f;
        frmGames &w = openGame(f, 3);
        writeFile(f.path(QStringLiteral("central.opp")), OrtizRush.toLatin1());
        const QByteArray before = readBytes(f.path(QStringLiteral("sample.2")));
        if (step == 0) {
            w.lstGames.setListIndexQuiet(-1);
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Select the game to import into in the game list"));
        } else if (step == 1) {
            cancelFileDialog(f.t);
        } else if (step == 2) {
            answerFileDialog(f.t, f.folder(), QStringLiteral("central.opp"));
            f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to add the stats of central.opp"));
        } else {
            w.lstOrder.userClick(int(items(w.lstOrder).indexOf(QStringLiteral("Kevin Shaw"))));
            w.lblAtbats[5]->setCaption(QStringLiteral("99"));
            f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        }
        const QByteArray shaw = readBytes(f.path(QStringLiteral("sample.3")));
        w.mnuImport->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.2"))), before);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.3"))), shaw);
        if (step == 3) {
            // The edit is still on screen, to be saved.
            QCOMPARE(w.GamePlayerName, QStringLiteral("Kevin Shaw"));
            QCOMPARE(w.lblAtbats[5]->Caption(), QStringLiteral("99"));
            QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        }
    }

    // An empty log posts nothing and says nothing.
    void emptyLog()
    {
        GameFixture f;
        frmGames &w = openGame(f, 3);
        writeFile(f.path(QStringLiteral("empty.opp")), QByteArray());
        const QByteArray before = readBytes(f.path(QStringLiteral("sample.2")));
        answerFileDialog(f.t, f.folder(), QStringLiteral("empty.opp"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to add the stats of empty.opp"));
        w.mnuImport->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().messages().size(), 1);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.2"))), before);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestGameLeague)
#include "tst_gameleague.moc"
