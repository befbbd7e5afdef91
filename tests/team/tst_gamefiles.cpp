#include "team/gamelistfile.h"
#include "team/playerstatfile.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Fixtures = QStringLiteral(TEST_DATA_DIR "/gamefiles/");

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A header line of 171 fields: the number, the opponent and the type, the rest empty.
QByteArray headerBytes(int number, const char *opponent, const char *type = "Season")
{
    QByteArray line = QByteArray::number(number) + '|' + opponent + "~H|||0|0|||" + type;
    return line + QByteArray("|").repeated(161);
}

QByteArray entryBytes(int number, const char *opponent, const char *type = "Season")
{
    return headerBytes(number, opponent, type) + "\r\n\r\n" + QByteArray::number(number) + "|\r\n";
}

GameListEntry game(int number, const QString &opponent)
{
    GameListEntry entry;
    entry.setField(1, QString::number(number));
    entry.setOpponent(opponent, QStringLiteral("H"));
    entry.setField(9, QStringLiteral("Season"));
    return entry;
}

PlayerGameLine statLine(const QString &cell1)
{
    PlayerGameLine line;
    line.offencePosition = QStringLiteral("QB");
    line.defencePosition = QStringLiteral("LB");
    line.cells = QStringList(PlayerGameLine::CellCount, QString());
    line.cells[0] = QStringLiteral("1");
    line.cells[1] = cell1;
    return line;
}

QStringList gameNumbers(const PlayerStats &stats)
{
    QStringList numbers;
    for (const PlayerStatEntry &entry : stats.entries)
        numbers << entry.numberText;
    return numbers;
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

using Kind = PlayerStatProblem::Kind;

class TestGameFiles : public QObject {
    Q_OBJECT
private slots:
    // ---- the game list

    void firstGameAppendsItsThreeLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        GameListEntry entry;
        const QStringList head = {"1", "Rams~A", "09/12/98", "7:00 PM", "14", "3", "Memorial", "Rain", "Season", "7",
                                  "3", "0", "0", "7", "0", "7", "0", "0", "", "", "", "", "9", "11", "21:30", "26:30"};
        for (int n = 1; n <= head.size(); ++n)
            entry.setField(n, head.at(n - 1));
        entry.setOpponent(QStringLiteral("Rams"), QStringLiteral("A"));
        for (int k = 0; k < GameListEntry::TotalCellCount; ++k)
            entry.setTotalCell(k, QStringLiteral("0"));
        entry.setTotalCell(0, QStringLiteral("31"));
        entry.setTotalCell(1, QStringLiteral("12"));
        entry.setTotalCell(16, QStringLiteral("2"));
        entry.lineupKeys = {QStringLiteral("3"), QStringLiteral("7   ")};

        // The game window creates the list empty before the first game.
        writeBytes(path, QByteArray());
        int place = 0;
        QVERIFY(GameListFile(path).append(entry, &place).ok());
        QCOMPARE(place, 1);
        const QByteArray bytes = readBytes(path);
        QCOMPARE(bytes, readBytes(Fixtures + QStringLiteral("rams.gam")));
        const QByteArray header = bytes.left(bytes.indexOf("\r\n"));
        QCOMPARE(header.count('|'), 170);
        QVERIFY(!header.endsWith('|'));

        GameList list;
        QVERIFY(GameListFile(dir.filePath(QStringLiteral("HAWKS.GAM"))).read(list).ok());
        QCOMPARE(list.entries.size(), 1);
        QVERIFY(!list.cutShort);
        const GameListEntry &back = list.entries.first();
        QCOMPARE(back.field(1), QStringLiteral("1"));
        QCOMPARE(back.opponent(), QStringLiteral("Rams"));
        QCOMPARE(back.homeAway(), QStringLiteral("A"));
        QCOMPARE(back.field(3), QStringLiteral("09/12/98"));
        // Opponent first in each period: 3 in the 1st quarter, own 7 in the 2nd.
        QCOMPARE(back.field(11), QStringLiteral("3"));
        QCOMPARE(back.field(14), QStringLiteral("7"));
        QCOMPARE(back.totalCell(16), QStringLiteral("2"));
        QCOMPARE(back.totalCell(144), QStringLiteral("0"));
        QCOMPARE(back.notes, QString());
        QCOMPARE(back.lineupKeys, (QStringList{"3", "7"}));

        // The heads alone: fields 1 to 26 as read whole, nothing after them.
        GameList heads;
        QVERIFY(GameListFile(path).readGameHeads(heads).ok());
        QCOMPARE(heads.entries.size(), 1);
        for (int n = 1; n <= GameListEntry::LastGameField; ++n)
            QCOMPARE(heads.entries.first().field(n), back.field(n));
        QCOMPARE(heads.entries.first().totalCell(0), QString());
        QVERIFY(heads.entries.first().lineupKeys.isEmpty());
    }

    void headerFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("past the end of a short line") << "1|Rams~H|09/12/98" << 171 << "";
        QTest::newRow("last field runs to the end") << "1|Rams~H|09/12/98" << 3 << "09/12/98";
        QTest::newRow("beyond the 171st ignored") << QString(QStringLiteral("x|").repeated(170) + "last|extra") << 171
                                                  << "last";
        QTest::newRow("empty fields between bars") << "1||||14" << 5 << "14";
    }
    void headerFields()
    {
        QFETCH(QString, line);
        QFETCH(int, field);
        QFETCH(QString, expected);
        const GameListEntry entry = GameListEntry::fromLines(line, QString(), QString());
        QCOMPARE(entry.field(field), expected);
        QCOMPARE(entry.headerLine().count(QLatin1Char('|')), 170);
    }

    void headerHelpers()
    {
        GameListEntry entry = GameListEntry::fromLines(QStringLiteral("1|Rams~A~x|||12.5 pts|abc"), {}, {});
        QCOMPARE(entry.opponent(), QStringLiteral("Rams"));
        QCOMPARE(entry.homeAway(), QStringLiteral("A~x"));
        QCOMPARE(entry.value(5), 12.5);
        QCOMPARE(entry.value(6), 0.0);

        entry.setField(2, QStringLiteral("Bears~"));
        QCOMPARE(entry.opponent(), QStringLiteral("Bears"));
        QCOMPARE(entry.homeAway(), QString());
        entry.setField(2, QStringLiteral("Bears"));
        QCOMPARE(entry.opponent(), QStringLiteral("Bears"));

        entry.setOpponent(QStringLiteral("Ra~ms"), QStringLiteral("H"));
        QCOMPARE(entry.field(2), QStringLiteral("Rams~H"));

        for (const char *type : {"DELETED", "deleted", "Delete"}) {
            entry.setField(9, QString::fromLatin1(type));
            QVERIFY2(entry.isDeleted(), type);
        }
        entry.setField(9, QStringLiteral("Undeleted"));
        QVERIFY(!entry.isDeleted());
        entry.setField(9, QStringLiteral("Playoffs forFeit"));
        QVERIFY(entry.isForfeit());

        // A bar or a line break typed into a value cannot shift or split the stored fields.
        entry.setField(7, QStringLiteral("North|South\r\nField"));
        QCOMPARE(entry.headerLine().count(QLatin1Char('|')), 170);
        QVERIFY(!entry.headerLine().contains(QLatin1Char('\n')));
        QCOMPARE(GameListEntry::fromLines(entry.headerLine(), {}, {}).field(9), QStringLiteral("Playoffs forFeit"));
    }

    void notesLine_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("two lines") << "Rain\r\nLate start" << "Rain<CF>Late start" << "Rain\r\nLate start";
        QTest::newRow("none") << "" << "" << "";
        QTest::newRow("bare line feed") << "Rain\nLate" << "Rain<CF>Late" << "Rain\r\nLate";
        QTest::newRow("bars stay") << "a|b" << "a|b" << "a|b";
    }
    void notesLine()
    {
        QFETCH(QString, notes);
        QFETCH(QString, stored);
        QFETCH(QString, readBack);
        GameListEntry entry;
        entry.notes = notes;
        QCOMPARE(entry.notesLine(), stored);
        QCOMPARE(GameListEntry::fromLines(entry.headerLine(), entry.notesLine(), entry.lineupLine()).notes, readBack);
    }

    void lineupLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("each key followed by a bar") << "3|7|" << QStringList{"3", "7"};
        QTest::newRow("a key without its bar") << "3|7" << QStringList{"3"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("no bar at all") << "12" << QStringList{};
    }
    void lineupLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, keys);
        QCOMPARE(GameListEntry::splitLineup(line), keys);
    }

    // The heads read fields with bytes beyond ASCII (the euro sign among them) and a cut entry's
    // notes as the whole read does.
    void headsReadHighBytesAsTheWholeList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        writeBytes(path, entryBytes(1, "Caf\xe9 \x80\x8d") + entryBytes(2, "Bears") + headerBytes(3, "Li\x9fons")
                             + "\r\nMud\x80<CF>\r\n");
        GameList list, heads;
        QVERIFY(GameListFile(path).read(list).ok());
        QVERIFY(GameListFile(path).readGameHeads(heads).ok());
        QCOMPARE(list.entries.first().opponent(), QStringLiteral("Caf\u00e9 \u20ac\u008d"));
        QCOMPARE(heads.entries.size(), list.entries.size());
        for (qsizetype i = 0; i < list.entries.size(); ++i) {
            for (int n = 1; n <= GameListEntry::LastGameField; ++n)
                QCOMPARE(heads.entries[i].field(n), list.entries[i].field(n));
        }
        QVERIFY(heads.cutShort);
        QCOMPARE(heads.cutEntry.lines(), list.cutEntry.lines());
        QCOMPARE(heads.cutEntry.notes, QStringLiteral("Mud\u20ac\r\n"));
    }

    void cutShortListIsCompletedInPlace_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("notes");
        QTest::newRow("after its header") << headerBytes(3, "Lions") + "\r\n" << QString();
        QTest::newRow("after its notes") << headerBytes(3, "Lions") + "\r\nMud<CF>Wind\r\n" << "Mud\r\nWind";
    }
    void cutShortListIsCompletedInPlace()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, notes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        const QByteArray whole = entryBytes(1, "Rams") + entryBytes(2, "Bears");
        writeBytes(path, whole + tail);
        GameListFile file(path);

        GameList list;
        QVERIFY(file.read(list).ok());
        QCOMPARE(list.entries.size(), 2);
        QVERIFY(list.cutShort);
        QCOMPARE(list.cutEntry.opponent(), QStringLiteral("Lions"));
        // The heads alone see the same cut entry, whole.
        GameList heads;
        QVERIFY(file.readGameHeads(heads).ok());
        QCOMPARE(heads.entries.size(), 2);
        QVERIFY(heads.cutShort);
        QCOMPARE(heads.cutEntry.lines(), list.cutEntry.lines());
        QCOMPARE(heads.entries[1].opponent(), QStringLiteral("Bears"));

        // New lines would fill up the cut entry and push every later line out of step.
        QCOMPARE(file.append(game(3, QStringLiteral("Colts"))).number, 62);
        QCOMPARE(file.removeLast().number, 62);
        QCOMPARE(readBytes(path), whole + tail);

        int completed = -1;
        QVERIFY(file.replace(1, game(1, QStringLiteral("Rams2")), &completed).ok());
        QCOMPARE(completed, 3);
        QVERIFY(file.read(list).ok());
        QVERIFY(!list.cutShort);
        QCOMPARE(list.entries.size(), 3);
        QCOMPARE(list.entries[0].opponent(), QStringLiteral("Rams2"));
        QCOMPARE(list.entries[1].opponent(), QStringLiteral("Bears"));
        QCOMPARE(list.entries[2].opponent(), QStringLiteral("Lions"));
        QCOMPARE(list.entries[2].notes, notes);
        QCOMPARE(list.entries[2].lineupKeys, QStringList());
        QVERIFY(readBytes(path).endsWith(headerBytes(3, "Lions") + "\r\n" + notes.replace("\r\n", "<CF>").toLatin1()
                                         + "\r\n\r\n"));
    }

    void completingACutEntryAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        writeBytes(path, entryBytes(1, "Rams") + headerBytes(2, "Bears") + "\r\n");
        GameListFile file(path);
        int place = 0;
        QVERIFY(file.completeCutEntry(&place).ok());
        QCOMPARE(place, 2);
        QCOMPARE(readBytes(path), entryBytes(1, "Rams") + headerBytes(2, "Bears") + "\r\n\r\n\r\n");
        // A whole file is left as it is.
        QVERIFY(file.completeCutEntry(&place).ok());
        QCOMPARE(place, 0);

        // Replacing the cut entry itself writes the new one there.
        writeBytes(path, entryBytes(1, "Rams") + headerBytes(2, "Bears") + "\r\n");
        int completed = -1;
        QVERIFY(file.replace(2, game(2, QStringLiteral("Bears2")), &completed).ok());
        QCOMPARE(completed, 0);
        GameList list;
        QVERIFY(file.read(list).ok());
        QCOMPARE(list.entries.size(), 2);
        QCOMPARE(list.entries[1].opponent(), QStringLiteral("Bears2"));
    }

    void replaceCopiesTheOtherEntriesUnchanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        // Entry 3 carries more fields than a header has; a rewrite must not touch it.
        const QByteArray odd = headerBytes(3, "Lions") + "|extra\r\nnote\r\n3|9|\r\n";
        writeBytes(path, entryBytes(1, "Rams") + entryBytes(2, "Bears") + odd);
        GameListFile file(path);
        QVERIFY(file.replace(2, game(2, QStringLiteral("Wolves"))).ok());
        const QByteArray bytes = readBytes(path);
        QVERIFY(bytes.startsWith(entryBytes(1, "Rams")));
        QVERIFY(bytes.endsWith(odd));
        GameList list;
        QVERIFY(file.read(list).ok());
        QCOMPARE(list.entries[1].opponent(), QStringLiteral("Wolves"));
        // A changed game's empty opponent score is stored as 0.
        QCOMPARE(list.entries[1].field(6), QStringLiteral("0"));

        // A place beyond the list writes nothing.
        QCOMPARE(file.replace(4, game(4, QStringLiteral("Colts"))).number, 62);
        QCOMPARE(file.replace(0, game(0, QStringLiteral("Colts"))).number, 62);
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(namesIn(dir.path()), QStringList{"hawks.gam"});
    }

    void deletingAGameKeepsTheLaterNumbers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        writeBytes(path, entryBytes(1, "Rams") + entryBytes(2, "Bears") + entryBytes(3, "Lions"));
        GameListFile file(path);
        GameList list;

        // An earlier game is marked, not taken out.
        QVERIFY(file.read(list).ok());
        GameListEntry second = list.entries[1];
        second.setField(9, QStringLiteral("DELETED"));
        QVERIFY(file.replace(2, second).ok());
        QVERIFY(file.read(list).ok());
        QCOMPARE(list.entries.size(), 3);
        QVERIFY(list.entries[1].isDeleted());
        QCOMPARE(list.entries[2].opponent(), QStringLiteral("Lions"));

        // The last game is taken out; the games before it keep their places.
        QVERIFY(file.removeLast().ok());
        QVERIFY(file.read(list).ok());
        QCOMPARE(list.entries.size(), 2);
        QCOMPARE(list.entries[0].opponent(), QStringLiteral("Rams"));
        QCOMPARE(list.entries[1].opponent(), QStringLiteral("Bears"));
        QVERIFY(file.removeLast().ok());
        QVERIFY(file.removeLast().ok());
        QCOMPARE(readBytes(path), QByteArray());
        QCOMPARE(file.removeLast().number, 62);
    }

    void appendStartsOnAFreshLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        QByteArray first = entryBytes(1, "Rams");
        first.chop(2); // written by hand, without its last line end
        writeBytes(path, first);
        int place = 0;
        QVERIFY(GameListFile(path).append(game(2, QStringLiteral("Bears")), &place).ok());
        QCOMPARE(place, 2);
        GameList list;
        QVERIFY(GameListFile(path).read(list).ok());
        QCOMPARE(list.entries.size(), 2);
        QCOMPARE(list.entries[0].lineupKeys, QStringList{"1"});
        QCOMPARE(list.entries[1].opponent(), QStringLiteral("Bears"));

        // A missing list is created by its first game; reading it is a failure.
        const QString other = dir.filePath(QStringLiteral("eagles.gam"));
        QCOMPARE(GameListFile(other).read(list).number, 53);
        QVERIFY(GameListFile(other).append(game(1, QStringLiteral("Rams")), &place).ok());
        QCOMPARE(place, 1);
    }

    void failedWritesLeaveTheOldFileWhole()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("hawks.gam"));
        const QString stats = dir.filePath(QStringLiteral("hawks.3"));
        const QByteArray listBytes = entryBytes(1, "Rams");
        const QByteArray statBytes = "Smith\r\nGame# |1\r\nQB|LB|1|\r\n";
        writeBytes(list, listBytes);
        writeBytes(stats, statBytes);
        {
            // Every new file and every write past 64 bytes fails, as on a full disk.
            FileSizeCap limit(64);
            GameListEntry big = game(1, QStringLiteral("Wolves"));
            QVERIFY(!GameListFile(list).replace(1, big).ok());
            QVERIFY(!GameListFile(list).append(big).ok());
            QVERIFY(!PlayerStatFile(stats).saveGame(2, statLine(QStringLiteral("5")), QStringLiteral("Smith")).ok());
        }
        QCOMPARE(readBytes(list), listBytes);
        QCOMPARE(readBytes(stats), statBytes);
        QCOMPARE(namesIn(dir.path()), (QStringList{"hawks.3", "hawks.gam"}));
    }

    // ---- the team totals

    void teamTotals_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QStringList>("values"); // one per player, for each listed cell
        QTest::addColumn<QStringList>("totals");

        QTest::newRow("sums") << QStringList{"Smith", "Jones"} << QList<int>{1, 144} << QStringList{"3", "4", "2.5", "1"}
                              << QStringList{"5.5", "5"};
        QTest::newRow("longest gains take the largest") << QStringList{"Smith", "Jones"} << QList<int>{15, 99}
                                                        << QStringList{"45", "-3", "52", "-5"} << QStringList{"52", "0"};
        QTest::newRow("shortest kicks take the smallest above 0")
            << QStringList{"A", "B", "C"} << QList<int>{100, 92} << QStringList{"0", "0", "38", "1000", "31", "1200"}
            << QStringList{"31", "0"};
        QTest::newRow("opponents and plays left out")
            << QStringList{"Smith", " opponents ", "Their Opponent", "play: Sweep Left"} << QList<int>{16, 15}
            << QStringList{"1", "10", "2", "60", "3", "70", "4", "80"} << QStringList{"1", "10"};
        QTest::newRow("no players") << QStringList{} << QList<int>{0, 92} << QStringList{} << QStringList{"0", "0"};
    }
    void teamTotals()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, cells);
        QFETCH(QStringList, values);
        QFETCH(QStringList, totals);
        QVector<LineupPlayerCells> players;
        for (int p = 0; p < names.size(); ++p) {
            LineupPlayerCells player{names.at(p), QStringList(GameListEntry::TotalCellCount, QStringLiteral("0"))};
            for (int c = 0; c < cells.size(); ++c)
                player.cells[cells.at(c)] = values.at(p * cells.size() + c);
            players.append(player);
        }
        const QStringList result = TeamTotalCells(players);
        QCOMPARE(result.size(), GameListEntry::TotalCellCount);
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(result.at(cells.at(c)), totals.at(c));
    }

    void teamTotalsReadShortLines()
    {
        const QStringList result = TeamTotalCells({{QStringLiteral("Smith"), {QStringLiteral(" 7"), QStringLiteral("x")}}});
        QCOMPARE(result.at(0), QStringLiteral("7"));
        QCOMPARE(result.at(1), QStringLiteral("0"));
        QCOMPARE(result.at(144), QStringLiteral("0"));
    }

    // ---- player stat files

    void playerLineSplitAndJoin()
    {
        const PlayerGameLine four = PlayerGameLine::split(QStringLiteral("QB|LB|1|0"));
        QCOMPARE(four.offencePosition, QStringLiteral("QB"));
        QCOMPARE(four.defencePosition, QStringLiteral("LB"));
        QCOMPARE(four.fieldsRead, 4);
        QCOMPARE(four.cells.size(), PlayerGameLine::CellCount);
        QCOMPARE(four.cellValue(0), 1.0);
        for (int k = 1; k < PlayerGameLine::CellCount; ++k)
            QCOMPARE(four.cellValue(k), 0.0);

        const QString joined = four.join();
        QCOMPARE(joined.count(QLatin1Char('|')), PlayerGameLine::FieldCount);
        QVERIFY(joined.startsWith(QStringLiteral("QB|LB|1|0|0|")));
        QVERIFY(joined.endsWith(QStringLiteral("|0|")));
        const PlayerGameLine back = PlayerGameLine::split(joined);
        QCOMPARE(back.fieldsRead, PlayerGameLine::FieldCount);
        QStringList stored(PlayerGameLine::CellCount, QStringLiteral("0"));
        stored[0] = QStringLiteral("1");
        QCOMPARE(back.cells, stored);

        PlayerGameLine typed;
        typed.offencePosition = QStringLiteral("  Select Position ");
        typed.defencePosition = QStringLiteral("C|B");
        typed.cells = {QStringLiteral("  "), QStringLiteral("12\r\n")};
        const QString typedLine = typed.join();
        QVERIFY(typedLine.startsWith(QStringLiteral("Select Position|CB|0|12<CF>|0|")));
        QCOMPARE(typedLine.count(QLatin1Char('|')), PlayerGameLine::FieldCount);
    }

    void headerForms()
    {
        const QDate day(2026, 9, 5);
        QCOMPARE(PlayerStatFile::newPlayerHeader(QStringLiteral("sample"), QStringLiteral("12"), QStringLiteral("Smith"), day),
                 QStringLiteral("sample. 12For Player Smith Last Edited on 09-05-2026"));
        QCOMPARE(PlayerStatFile::gameSaveHeader(QStringLiteral("/teams/"), QStringLiteral("sample"), QStringLiteral("12  "),
                                                QStringLiteral("7 Smith"), day),
                 QStringLiteral("/teams/sample.12 For Player 7 Smith CAUTION: Do Not Edit this file !! .Last Edited on 09-05-2026"));
        QCOMPARE(PlayerStatFile::recreateHeader(QStringLiteral("7 Smith")), QStringLiteral("7 Smith"));

        QCOMPARE(PlayerStatFile::pathFor(QStringLiteral("/teams/"), QStringLiteral("sample"), QStringLiteral("12   ")),
                 QStringLiteral("/teams/sample.12"));
        QCOMPARE(PlayerStatFile::pathFor(QStringLiteral("/teams"), QStringLiteral("sample"), QStringLiteral("12")),
                 QStringLiteral("/teams/sample.12"));
        for (const char *key : {"", "3/../../etc", "a\\b"})
            QCOMPARE(PlayerStatFile::pathFor(QStringLiteral("/teams/"), QStringLiteral("sample"), QString::fromLatin1(key)),
                     QString());
    }

    void savingKeepsEachGamesPlace_data()
    {
        QTest::addColumn<QList<int>>("saves");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("3 after 1 and 2, then 1 again") << QList<int>{1, 2, 3, 1} << QStringList{"1", "2", "3"};
        QTest::newRow("2 after 1 and 3") << QList<int>{1, 3, 2} << QStringList{"1", "3", "2"};
        QTest::newRow("same game twice") << QList<int>{2, 2} << QStringList{"2"};
    }
    void savingKeepsEachGamesPlace()
    {
        QFETCH(QList<int>, saves);
        QFETCH(QStringList, order);
        QTemporaryDir dir;
        PlayerStatFile file(dir.filePath(QStringLiteral("sample.12")));
        QVERIFY(file.create(PlayerStatFile::recreateHeader(QStringLiteral("Smith"))).ok());
        QMap<int, int> version;
        PlayerStats written;
        for (int game : saves) {
            const QString cell = QString::number(game * 10 + ++version[game]);
            QVERIFY(file.saveGame(game, statLine(cell), QStringLiteral("Smith"), &written).ok());
        }
        QCOMPARE(gameNumbers(written), order);
        PlayerStats stats;
        QVERIFY(file.read(stats).ok());
        QCOMPARE(gameNumbers(stats), order);
        for (int game : saves) {
            std::optional<PlayerGameLine> line;
            QVERIFY(file.readGame(game, line).ok());
            QVERIFY(line.has_value());
            QCOMPARE(line->cells.at(1), QString::number(game * 10 + version[game]));
        }
        std::optional<PlayerGameLine> none;
        QVERIFY(file.readGame(9, none).ok());
        QVERIFY(!none.has_value());
        if (saves == QList<int>{1, 2, 3, 1})
            QCOMPARE(readBytes(file.path()), readBytes(Fixtures + QStringLiteral("smith.12")));
    }

    void removingAndKeepingEntries()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sample.12"));
        QFile::copy(Fixtures + QStringLiteral("smith.12"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        PlayerStatFile file(dir.filePath(QStringLiteral("SAMPLE.12")));
        PlayerStats written;

        QVERIFY(file.rewriteHeader(QStringLiteral("New header"), &written).ok());
        QCOMPARE(gameNumbers(written), (QStringList{"1", "2", "3"}));
        const QByteArray kept = readBytes(path);
        QVERIFY(kept.startsWith("New header\r\n"));
        QCOMPARE(kept.mid(kept.indexOf("\r\n") + 2), readBytes(Fixtures + QStringLiteral("smith.12")).mid(7));

        QVERIFY(file.removeGame(2, QStringLiteral("Smith"), &written).ok());
        QCOMPARE(gameNumbers(written), (QStringList{"1", "3"}));
        QVERIFY(file.removeGame(7, QStringLiteral("Smith"), &written).ok());
        QCOMPARE(gameNumbers(written), (QStringList{"1", "3"}));
        QCOMPARE(namesIn(dir.path()), QStringList{"sample.12"});
    }

    void damagedEntriesAreReportedAndSkipped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sample.12"));
        QFile::copy(Fixtures + QStringLiteral("damaged.12"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        PlayerStatFile file(path);

        PlayerStats stats;
        QVERIFY(file.read(stats).ok());
        QCOMPARE(stats.header, QStringLiteral("sample.12 For Player Smith"));
        QCOMPARE(gameNumbers(stats), (QStringList{"1", "2"}));
        QCOMPARE(stats.entries[1].line, statLine(QStringLiteral("21")).join());
        const QList<std::tuple<Kind, QString, QString>> expected = {
            {Kind::NoBar, "1", ""}, {Kind::BadGameNumber, "2", "0"}, {Kind::Duplicate, "0", "2"}, {Kind::CutShort, "2", "3"}};
        QCOMPARE(stats.problems.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(stats.problems[i].kind, std::get<0>(expected[i]));
            QCOMPARE(stats.problems[i].previousGame, std::get<1>(expected[i]));
            QCOMPARE(stats.problems[i].gameText, std::get<2>(expected[i]));
        }

        // The stat pages stop at the game they want: only what lies before it is reported.
        std::optional<PlayerGameLine> line;
        QVector<PlayerStatProblem> problems;
        QVERIFY(file.readGame(2, line, &problems).ok());
        QCOMPARE(line->cells.at(1), QStringLiteral("21"));
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].kind, Kind::NoBar);
        // A "Game# |" line at the end gives no line: it never takes another game's.
        QVERIFY(file.readGame(3, line, &problems).ok());
        QVERIFY(!line.has_value());

        // A rewrite leaves the damage out and keeps one entry per game.
        PlayerStats written;
        QVERIFY(file.saveGame(3, statLine(QStringLiteral("31")), QStringLiteral("Smith"), &written).ok());
        QCOMPARE(written.problems.size(), 4);
        QCOMPARE(gameNumbers(written), (QStringList{"1", "2", "3"}));
        QVERIFY(file.read(stats).ok());
        QVERIFY(stats.problems.isEmpty());
        QCOMPARE(readBytes(path), "Smith\r\nGame# |1\r\n" + statLine("11").join().toLatin1() + "\r\nGame# |2\r\n"
                                      + statLine("21").join().toLatin1() + "\r\nGame# |3\r\n"
                                      + statLine("31").join().toLatin1() + "\r\n");
    }

    void missingPlayerFile()
    {
        QTemporaryDir dir;
        PlayerStatFile file(dir.filePath(QStringLiteral("sample.4")));
        std::optional<PlayerGameLine> line;
        QCOMPARE(file.readGame(1, line).number, 53);
        QVERIFY(!line.has_value());
        // A save does not make the file up on its own; the caller asks first.
        QCOMPARE(file.saveGame(1, statLine(QStringLiteral("1")), QStringLiteral("Smith")).number, 53);
        QVERIFY(namesIn(dir.path()).isEmpty());

        QVERIFY(file.create(PlayerStatFile::newPlayerHeader("sample", "4", "Smith", QDate(2026, 9, 5))).ok());
        QCOMPARE(readBytes(file.path()), QByteArray("sample. 4For Player Smith Last Edited on 09-05-2026\r\n"));
        PlayerStats stats;
        QVERIFY(file.read(stats).ok());
        QVERIFY(stats.entries.isEmpty() && stats.problems.isEmpty());
    }

    // ---- season totals

    void addGameStatLine()
    {
        StatVector game{}, totals{};
        ComputeOptions options;
        const StatHead headings; // nothing shown: every scoring code still counts
        QString line = QStringLiteral("QB|LB|3|0|12|");
        AddGameStatLine(line, game, totals, headings, options);
        QCOMPARE(game[0], 3.0f);
        QCOMPARE(game[199], 3.0f);
        QCOMPARE(game[1], 0.0f);
        QCOMPARE(game[2], 12.0f);
        QCOMPARE(game[144], 0.0f);
        QCOMPARE(totals[2], 12.0f);
        QCOMPARE(totals[258], 1.0f);

        // A touchdown and a kicked extra point; 6 of 10 passes completed.
        PlayerGameLine second = statLine(QStringLiteral("0"));
        second.cells[16] = QStringLiteral("1");
        second.cells[83] = QStringLiteral("1");
        second.cells[41] = QStringLiteral("10");
        second.cells[44] = QStringLiteral("6");
        AddGameStatLine(second.join(), game, totals, headings, options);
        QCOMPARE(totals[258], 2.0f);
        QCOMPARE(totals[259], 7.0f);
        QCOMPARE(totals[199], 4.0f);
        QCOMPARE(totals[229], 60.0f);

        // An empty or damaged line still counts as a game, its cells 0.
        AddGameStatLine(QString(), game, totals, headings, options);
        QCOMPARE(game[16], 0.0f);
        QCOMPARE(totals[258], 3.0f);
        AddGameStatLine(QStringLiteral("QB|LB|1e300|junk|"), game, totals, headings, options);
        QCOMPARE(game[0], 0.0f);
        QCOMPARE(totals[258], 4.0f);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestGameFiles)
#include "tst_gamefiles.moc"
