#include "gamefixture.h"

#include "games/liveworksheetport.h"
#include "shell/frmstatus.h"

#include <QLocale>
#include <QTest>

namespace {

const QString Guid = QStringLiteral("5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53");
const QString Program = QStringLiteral("Brindlecap");

QString golden(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/export/") + name;
}

// A player's stat file with one line, for game `game`: cells 0 to 144, those given set and the
// others "0".
QByteArray playerFile(int key, const QString &name, int game, const QMap<int, QString> &cells)
{
    QString text = QStringLiteral("sample. %1For Player %2 Last Edited on 09-27-2026\r\n").arg(key).arg(name);
    text += QStringLiteral("Game# |%1\r\n").arg(game);
    QString line = QStringLiteral("Quarterback||");
    for (int k = 0; k <= 144; ++k)
        line += cells.value(k, QStringLiteral("0")) + QLatin1Char('|');
    return (text + line + QStringLiteral("\r\n")).toLatin1();
}

// Game 1 (Lakeview, at home) with Marcus Bell, Darnell Ortiz, who has no line for it, and the
// opponents, loaded from the list as the user loads it.
frmGames &openGameOne(GameFixture &f)
{
    QStringList stored = storedLines(f);
    stored[2] = QStringLiteral("1|2|8|");
    writeStoredLines(f, stored);
    writeFile(f.path(QStringLiteral("sample.1")),
              playerFile(1, QStringLiteral("Marcus Bell"), 1,
                         {{0, "2"},    {1, "3"},    {5, "30"},  {6, "12"},  {10, "2"},   {15, "12"}, {16, "1"},
                          {17, "1"},   {23, "1"},   {28, "8"},  {38, "8"},  {39, "1"},   {60, "12.5"},
                          {65, ".5"},  {82, "2"},   {83, "2"},  {101, "3"}, {102, "1"},  {109, "1"},
                          {117, "4"},  {118, "2"}}));
    writeFile(f.path(QStringLiteral("sample.2")), playerFile(2, QStringLiteral("Darnell Ortiz"), 2, {{1, "5"}}));
    writeFile(f.path(QStringLiteral("sample.8")),
              playerFile(8, QStringLiteral("Opponents"), 1, {{1, "4"}, {45, "131"}}));
    frmGames &w = f.openGames();
    w.lstGames.setListIndexQuiet(-1);
    w.lstGames.setListIndex(0);
    return w;
}

QString exportPath(GameFixture &f, int index)
{
    return f.path(index == 0 ? QStringLiteral("sample 1.gxe") : QStringLiteral("sample 1.max"));
}

void storeIdentifier(GameFixture &f, const QString &value)
{
    QVERIFY(f.t.app().settings().SaveSetting(Program, QStringLiteral("MaxPreps"), QStringLiteral("MaxPrepsIdentifier"),
                                             value));
}

QString storedIdentifier(GameFixture &f)
{
    return f.t.app().settings().GetSetting(Program, QStringLiteral("MaxPreps"), QStringLiteral("MaxPrepsIdentifier"));
}

void expectCreated(GameFixture &f, int index)
{
    f.t.prompts().answerMsg(Answer::OK, QStringLiteral("file: ") + exportPath(f, index) +
                                            QStringLiteral("   created successfully"));
}

} // namespace

class TestGameExport : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // From the menu: the file equals what the format gives for the game, whatever the user's
    // locale; the player without a line exports zeros; the game is shown again as stored.
    void exportsAreTheGoldenFiles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("golden");
        QTest::newRow("own") << 0 << "game.gxe";
        QTest::newRow("maxpreps") << 1 << "game.max";
    }
    void exportsAreTheGoldenFiles()
    {
        QFETCH(int, index);
        QFETCH(QString, golden);
        GameFixture f;
        frmGames &w = openGameOne(f);
        storeIdentifier(f, Guid);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        expectCreated(f, index);
        w.mnuMaxPreps[size_t(index)]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(exportPath(f, index)), readBytes(::golden(golden)));

        QCOMPARE(items(w.lstOrder), (QStringList{"Marcus Bell", "Darnell Ortiz", "Opponents"}));
        QCOMPARE(w.lstGames.ListIndex(), 0);
        QVERIFY(!f.team().flags.gameHoldsChanges());
        QVERIFY(!f.t.app().window<frmStatus>().isVisible());
        QVERIFY(!CancelRequested(f.t.app()));
    }

    // Cancel pressed while the walk goes on: Yes at "Ok to Cancel" ends the command, says so
    // and leaves the old file; No goes on to the whole file.
    void cancelInTheMiddle_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
    }
    void cancelInTheMiddle()
    {
        QFETCH(int, answer);
        GameFixture f;
        frmGames &w = openGameOne(f);
        writeFile(exportPath(f, 0), "old\r\n");
        // An entry the roster lacks stands second; while its message is up, Cancel is pressed.
        w.lstOrder.Clear();
        for (const char *name : {"Marcus Bell", "Ghost Player", "Darnell Ortiz", "Opponents"})
            w.lstOrder.AddItem(QLatin1String(name));
        frmStatus &box = f.t.app().window<frmStatus>();
        f.t.prompts().whileShown = [&] {
            if (f.t.prompts().shown().last().text.startsWith(QLatin1String("Cannot find player")))
                QMetaObject::invokeMethod(&box, [&box] { box.cmdCancelit.userClick(); }, Qt::QueuedConnection);
        };
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Cannot find player Ghost Player"));
        f.t.prompts().answerMsg(answer, QStringLiteral("Ok to Cancel"));
        if (answer == Answer::Yes)
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The export was cancelled: ") + exportPath(f, 0) +
                                                    QStringLiteral(" was not changed"));
        else
            expectCreated(f, 0);
        w.mnuMaxPreps[0]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!f.t.prompts().messages().join('|').contains(QLatin1String("created successfully")) ||
                answer == Answer::No);
        if (answer == Answer::Yes)
            QCOMPARE(readBytes(exportPath(f, 0)), QByteArray("old\r\n"));
        else
            QCOMPARE(readBytes(exportPath(f, 0)), readBytes(golden(QStringLiteral("game.gxe"))));
        // The game as stored, either way.
        QCOMPARE(items(w.lstOrder), (QStringList{"Marcus Bell", "Darnell Ortiz", "Opponents"}));
        QVERIFY(!f.t.app().window<frmStatus>().isVisible());
    }

    // The identifier is asked for while there is none, only its form accepted, then kept.
    void maxPrepsIdentifierAskedOnce()
    {
        GameFixture f;
        frmGames &w = openGameOne(f);
        f.t.prompts().answerInput(QStringLiteral("my team"), QStringLiteral("MaxPreps identifier"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("my team is not a MaxPreps identifier."));
        f.t.prompts().answerInput(QStringLiteral(" 5E07A6B4-82F1-4C70-B6E8-0D4F7A2B1E53 "),
                                  QStringLiteral("MaxPreps identifier"));
        expectCreated(f, 1);
        w.mnuMaxPreps[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(storedIdentifier(f), Guid);
        QCOMPARE(linesOf(exportPath(f, 1)).value(0), Guid);

        // Asked no more.
        QFile::remove(exportPath(f, 1));
        expectCreated(f, 1);
        w.mnuMaxPreps[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(exportPath(f, 1)), readBytes(golden(QStringLiteral("game.max"))));
    }

    // MaxPreps: a user stat named for a column twice is told for every exported player; a
    // player without a number is told of and left out.
    void maxPrepsMessages()
    {
        GameFixture f;
        frmGames &w = openGameOne(f);
        storeIdentifier(f, Guid);
        w.lblUserDef[7]->setCaption(QStringLiteral("Tackle 4 Loss"));
        QString &ortiz = f.team().lines.PlayerRosterInfo[4];
        ortiz = ortiz.left(ortiz.lastIndexOf(QLatin1Char('~')));
        const QString twice = QStringLiteral("You have created the same user defined stat for TacklesForLoss twice.  "
                                             "See Utilities > User Defined Stats to fix");
        f.t.prompts().answerMsg(Answer::OK, twice);
        f.t.prompts().answerMsg(Answer::OK, twice);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Darnell Ortiz does not have a player number assigned in "
                                                           "the TEAM FORM and will not be exported"));
        expectCreated(f, 1);
        w.mnuMaxPreps[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(linesOf(exportPath(f, 1)), linesOf(golden(QStringLiteral("game.max"))).mid(0, 3));
    }

    // Cancel at the question writes nothing and keeps nothing.
    void maxPrepsIdentifierCancelled()
    {
        GameFixture f;
        frmGames &w = openGameOne(f);
        f.t.prompts().answerInput(QString(), QStringLiteral("MaxPreps identifier"));
        w.mnuMaxPreps[1]->userClick();
        QVERIFY(!QFile::exists(exportPath(f, 1)));
        QCOMPARE(storedIdentifier(f), QString());
    }

    // Nothing is exported over unsaved changes (the reload would drop them) or without a game;
    // the changes stay.
    void refused_data()
    {
        QTest::addColumn<QString>("playerFlag");
        QTest::addColumn<QString>("gameFlag");
        QTest::addColumn<bool>("deselect");
        QTest::addColumn<QString>("message");
        QTest::newRow("player cells") << "Y" << "n" << false << "You must save player changes first";
        QTest::newRow("header edited") << "n" << "O" << false << "You must save game changes first";
        QTest::newRow("header to save") << "n" << "Y" << false << "You must save game changes first";
        QTest::newRow("no game") << "n" << "n" << true << "Select a game in the game list first";
    }
    void refused()
    {
        QFETCH(QString, playerFlag);
        QFETCH(QString, gameFlag);
        QFETCH(bool, deselect);
        QFETCH(QString, message);
        GameFixture f;
        frmGames &w = openGameOne(f);
        storeIdentifier(f, Guid);
        w.txtTeam.setTextQuiet(QStringLiteral("Lakeview Edited"));
        if (deselect)
            w.lstGames.setListIndexQuiet(-1);
        f.team().flags.PlayerStatsChangedFlag = playerFlag;
        f.team().flags.GameChangedFlag = gameFlag;
        for (int index : {0, 1}) {
            f.t.prompts().answerMsg(Answer::OK, message);
            w.mnuMaxPreps[size_t(index)]->userClick();
            QCOMPARE(f.t.prompts().pending(), 0);
            QVERIFY(!QFile::exists(exportPath(f, index)));
        }
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Lakeview Edited"));
        QCOMPARE(f.team().flags.GameChangedFlag, gameFlag);
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, playerFlag);
    }

    // An empty line-up: the own file holds its two header lines, the MaxPreps file nothing, and
    // no message is shown.
    void emptyLineup()
    {
        GameFixture f;
        frmGames &w = openGameOne(f);
        storeIdentifier(f, Guid);
        w.lstOrder.Clear();
        w.mnuMaxPreps[0]->userClick();
        w.mnuMaxPreps[1]->userClick();
        QCOMPARE(f.t.prompts().messages(), QStringList());
        QCOMPARE(linesOf(exportPath(f, 0)), linesOf(golden(QStringLiteral("game.gxe"))).mid(0, 2));
        QVERIFY(QFile::exists(exportPath(f, 1)));
        QCOMPARE(readBytes(exportPath(f, 1)), QByteArray());
    }

    // Live scoring ends before the export walks the game, after its question; kept on, nothing
    // is exported.
    void liveScoringEndsFirst()
    {
        GameFixture f;
        frmGames &w = openGameOne(f);
        w.mnuShowNumber->setChecked(true);
        w.GrpGameMode.setValue(true);
        QVERIFY(LiveWorksheet(f.t.app()).isOpen());

        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to end Live Scoring?"));
        w.mnuMaxPreps[0]->userClick();
        QVERIFY(w.gameModeScoring());
        QVERIFY(LiveWorksheet(f.t.app()).isOpen());
        QVERIFY(!QFile::exists(exportPath(f, 0)));

        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to end Live Scoring?"));
        expectCreated(f, 0);
        w.mnuMaxPreps[0]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!w.gameModeScoring());
        QVERIFY(!LiveWorksheet(f.t.app()).isOpen());
        QCOMPARE(linesOf(exportPath(f, 0)).size(), 5);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestGameExport)
#include "tst_gameexport.moc"
