/*
 * Checks the names listed from a team file and the fields and career lines read for one player.
 * listPlayers() and readPlayer() are tied by position: the zero-based index of a name in the list
 * is the index to read it with, so both must skip the same lines. A missing team file shows in the
 * status, while an index without a player shows in the found flag.
 */
#include "import/otherteamfile.h"

#include <QTest>

using namespace OtherTeamFile;

namespace {

// Eagles.TM with its career file eagles.car: the career file is found in any letter case.
const QString TeamPath = QStringLiteral(TEST_DATA_DIR "/other/Eagles.TM");

} // namespace

// Another team's player lines as the import lists and reads them, with their career lines.
class TestOtherTeamFile : public QObject {
    Q_OBJECT
private slots:
    void listsPlayerLines()
    {
        const PlayerList list = listPlayers(TeamPath);
        QVERIFY(list.status.ok());
        // Pseudo-players are listed like the others; the team and line-up lines never.
        QCOMPARE(list.names, (QStringList{"Sam Smith", "Opponents", "play: Sweep", "Short"}));
        QCOMPARE(listPlayers(TEST_DATA_DIR "/other/none.tm").status.number, 53);
    }

    void readsFields_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("entries"); // entries 0 to 16
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("earlier");
        // In the career texts a tab follows every value and a bar closes each earlier season, so
        // two seasons give two bars, the last one at the very end.
        QTest::newRow("every field") << 0
                                     << QStringList{"Sam Smith", "22", "12 Oak St", "Springfield", "IL", "62701",
                                                    "555-0100", "WR", "Fast<CF>Strong", "", "11", "16", "6-2", "180",
                                                    "Left", "09/05/2008", "Apt 4"}
                                     << "2026\t1\t2\t" << "2025\t3\t4\t|2024\t5\t6\t|";
        QTest::newRow("empty parts, no earlier seasons")
            << 1 << QStringList{"Opponents"} << "2026\t" << "";
        // A player without a career line is still found with an ok status; only the two season
        // texts are empty.
        QTest::newRow("career file too short") << 2 << QStringList{"play: Sweep"} << "" << "";
        // Later fields keep their own entry numbers when earlier ones are missing: "Main St" stays
        // entry 2 and "555" entry 6.
        QTest::newRow("missing separators leave fields empty")
            << 3 << QStringList{"Short", "", "Main St", "", "", "", "555"} << "" << "";
    }
    void readsFields()
    {
        QFETCH(int, index);
        QFETCH(QStringList, entries);
        QFETCH(QString, current);
        QFETCH(QString, earlier);
        const Player player = readPlayer(TeamPath, index);
        QVERIFY(player.status.ok());
        QVERIFY(player.found);
        // Rows give only the leading entries. The rest up to EntryCount must be empty, so a value
        // that strays into a later entry fails the test.
        for (int k = 0; k < EntryCount; ++k)
            QCOMPARE(player.entries[k], k < entries.size() ? entries[k] : QString());
        QCOMPARE(player.currentSeason, current);
        QCOMPARE(player.earlierSeasons, earlier);
    }

    void notFound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("index");
        // The team file lists four players, 0 to 3, so 4 is the first index past the end.
        QTest::newRow("past the last line") << TeamPath << 4;
        QTest::newRow("negative") << TeamPath << -1;
        QTest::newRow("not a team file") << QStringLiteral(TEST_DATA_DIR "/filled.csv") << 0;
    }
    void notFound()
    {
        QFETCH(QString, path);
        QFETCH(int, index);
        const Player player = readPlayer(path, index);
        QVERIFY(!player.found);
        QVERIFY(player.currentSeason.isEmpty());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestOtherTeamFile)
#include "tst_otherteamfile.moc"
