/*
 * Reads a sample team file and a missing one, and checks the pick lists of players and plays that
 * come out. Each test builds its own roster from a path and the own team's file name, so the tests
 * do not depend on their order. Success is told by flags and an error text, apart from the lists,
 * which hold their fixed entries even when the read fails.
 */
#include "live/opponentroster.h"

#include <QTest>

namespace {

const QString opponentFile = QStringLiteral(TEST_DATA_DIR "/opponent.tm");

} // namespace

class TestOpponentRoster : public QObject {
    Q_OBJECT
private slots:
    void readsPlayersAndPlays()
    {
        const OpponentRoster roster = readOpponentRoster(opponentFile, QStringLiteral("team.tm"));
        QVERIFY(roster.opened);
        QVERIFY(roster.complete);
        QVERIFY2(roster.errorString.isEmpty(), qPrintable(roster.errorString));
        QVERIFY(!roster.sameAsOwnTeam);
        QCOMPARE(roster.teamName, QStringLiteral("Valley Rams"));
        // Line 2 and the lines without "|" give nothing; a player without a number keeps the blank;
        // the file's own "Opponents" comes after the list's; a comma stays in a player's name.
        QCOMPARE(roster.players, QStringList({"", "Opponents", "7 Marcus Bell", " Kid Nonumber", "99 Opponents",
                                              "21 Ann, LeeSmithCox", " Short Line", "------------", "Add Player.."}));
        QCOMPARE(roster.plays, QStringList({"", "Sweep Right", "HookLadder"}));
    }

    void sameFileAsOwnTeam_data()
    {
        QTest::addColumn<QString>("ownTeamFileName");
        QTest::addColumn<bool>("same");
        QTest::newRow("same name") << "opponent.tm" << true;
        // The own team is given as a bare file name and compared with the last part of the
        // opponent's path, letter case included.
        QTest::newRow("letter case counts") << "OPPONENT.TM" << false;
        QTest::newRow("other team") << "team.tm" << false;
        QTest::newRow("no team") << "" << false;
    }
    void sameFileAsOwnTeam()
    {
        QFETCH(QString, ownTeamFileName);
        QFETCH(bool, same);
        const OpponentRoster roster = readOpponentRoster(opponentFile, ownTeamFileName);
        // Five players stand between the two fixed entries in front and the two at the end.
        QCOMPARE(roster.sameAsOwnTeam, same);
        // The own team's file still loads as the opponent's.
        QCOMPARE(roster.players.size(), 9);
    }

    void missingFileKeepsTheListEnds()
    {
        const OpponentRoster roster =
            readOpponentRoster(QStringLiteral(TEST_DATA_DIR "/no such team.tm"), QStringLiteral("team.tm"));
        QVERIFY(!roster.opened);
        QVERIFY(!roster.complete);
        QVERIFY(!roster.errorString.isEmpty());
        QVERIFY(roster.teamName.isEmpty());
        // With no players read, just those four fixed entries are left.
        QCOMPARE(roster.players, QStringList({"", "Opponents", "------------", "Add Player.."}));
        QCOMPARE(roster.plays, QStringList({""}));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestOpponentRoster)
#include "tst_opponentroster.moc"
