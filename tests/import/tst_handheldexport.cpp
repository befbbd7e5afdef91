/*
 * Runs the readers and the settings writer over fixture files and over files the tests write
 * themselves, and compares the results with literal values. Qt Test calls a slot such as
 * roster_data() first and then runs roster() once per row it added, so column names and types must
 * agree between the two. Text passes from stage to stage: items from readGameList() have the form
 * splitGameItem() takes apart, and roster players have the name|number form rosterItem() gives.
 * Failures come back as a status number beside the data. Tests that write files use their own
 * temporary folder, so they share no state.
 */
#include "import/handheldexport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace HandheldExport;

namespace {

// TEST_DATA_DIR must expand to a string literal, because it is joined to the rest of the path at
// compile time.
const QString ExportFolder = QStringLiteral(TEST_DATA_DIR "/export/");

// Opened without the Text flag, so "\r\n" in a test's bytes reaches the disk unchanged on every
// platform. The file is closed on return, before a reader opens it. QFile creates no folders, so
// the target folder must exist; a failed open or a short write gives false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The handheld converter's exports: the team list, the game list read for one team, a game list
// item split into its fields, and the roster of one side of a game file.
class TestHandheldExport : public QObject {
    Q_OBJECT
private slots:
    void teamList()
    {
        // TEAMS.LST in capitals: the lookup ignores letter case.
        const TeamList list = readTeamList(ExportFolder);
        QVERIFY(list.status.ok());
        // The inner parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(list.teams, (QStringList{"Select Current Team", "Eagles", "Hawks"}));

        QTemporaryDir empty;
        const TeamList missing = readTeamList(empty.path() + '/');
        QCOMPARE(missing.status.number, 53);
        QCOMPARE(readTeamList(QString()).status.number, 52); // never the process's current folder
    }

    void gameList_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QStringList>("items");
        // Other teams' lines count in the line numbers; a line without "|" naming the team gives
        // an empty opponent and rest; the team field is compared trimmed and with its case.
        QTest::newRow("Eagles") << "  Eagles" << QStringList{
            "vs Hawks: 10-01-2026|Home|game1.txt|14-7|Y| 1",
            "vs Lions: 10-08-2026|Away|C:\\PILOT\\OUTPUT\\GAME2.TXT|3-0| 3",
            "vs : | 4",
        };
        QTest::newRow("Hawks") << "Hawks" << QStringList{"vs Eagles: 10-01-2026|Away|game1.txt|7-14|N| 2"};
        // The team list's first entry can be passed like a team. It matches no game, and
        // gameList() still expects an ok status: finding nothing is not a failure, while a missing
        // list gives 53.
        QTest::newRow("no team") << "Select Current Team" << QStringList{};
        QTest::newRow("no games") << "Bears" << QStringList{};
    }
    void gameList()
    {
        QFETCH(QString, team);
        QFETCH(QStringList, items);
        const GameList list = readGameList(ExportFolder, team);
        QVERIFY(list.status.ok());
        QCOMPARE(list.items, items);
    }

    void gameListMissing()
    {
        QTemporaryDir empty;
        QCOMPARE(readGameList(empty.path() + '/', "Eagles").status.number, 53);
    }

    void gameItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("fields"); // 0, 1, 2, 5, 7, status, 6
        QTest::addColumn<QString>("imported");
        // The opponent stands between "vs " and the colon, and the bars separate the rest. Here
        // field7 is "14-7", the status after it is "Y", and the trimmed last part "1" is field6.
        QTest::newRow("seven fields") << "vs Hawks: 10-01-2026|Home|game1.txt|14-7|Y| 1"
                                      << QStringList{"Hawks", "10-01-2026", "Home", "game1.txt", "14-7", "Y", "1"}
                                      << "Imported";
        QTest::newRow("not imported") << "vs Eagles: a|b|g.txt|c|N| 2"
                                      << QStringList{"Eagles", "a", "b", "g.txt", "c", "N", "2"} << "Not Imported";
        // A six-field line: the status is field 7 itself.
        QTest::newRow("six fields") << "vs Lions: a|b|g.txt|N| 3"
                                    << QStringList{"Lions", "a", "b", "g.txt", "N", "N", "3"} << "Not Imported";
        // The status is kept as it stands, but only the capitals Y and N have an imported text;
        // "y" gives an empty one.
        QTest::newRow("lower-case status") << "vs X: a|b|g.txt|c|y| 5"
                                           << QStringList{"X", "a", "b", "g.txt", "c", "y", "5"} << "";
        // Parts are placed by position, so with a single bar the line number 4 lands in field2 and
        // field6 stays empty.
        QTest::newRow("no fields") << "vs : | 4" << QStringList{"", "", "4", "", "", "", ""} << "";
        // Shorter than the "vs " prefix: all fields must come back empty instead of the split
        // reading past the end.
        QTest::newRow("short item") << "v" << QStringList{"", "", "", "", "", "", ""} << "";
    }
    void gameItem()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, fields);
        QFETCH(QString, imported);
        const GameInfo info = splitGameItem(item);
        QCOMPARE((QStringList{info.opponent, info.field1, info.field2, info.gameFile, info.field7, info.status,
                              info.field6}),
                 fields);
        QCOMPARE(info.importedText(), imported);
    }

    void rosterItems_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("item");
        // The value is trimmed only at its outer ends. The spaces next to the bars stay, which
        // gives "Sam Smith | 12".
        QTest::newRow("plain") << " Sam Smith |x| 12 " << "Sam Smith | 12";
        // An empty name is replaced by "Player " and the number, unless the middle part holds an
        // s, as in the next row.
        QTest::newRow("empty name") << "|x|7" << "Player 7|7";
        QTest::newRow("empty name, middle with s") << "|s|33" << "|33";
        // Only the first two bars separate parts; everything after the second is the number, here
        // "1|2".
        QTest::newRow("bars in the number part") << "A|x|1|2" << "A|1|2";
        // Without a second bar there is no number, and the text after the first bar is dropped.
        QTest::newRow("one bar") << "Al|pass" << "Al|";
        QTest::newRow("no bar") << "Solo" << "Solo|";
        QTest::newRow("empty value") << "" << "Player |";
    }
    void rosterItems()
    {
        QFETCH(QString, value);
        QFETCH(QString, item);
        QCOMPARE(rosterItem(value), item);
    }

    // Players after the home section count from 52, after the visiting one from 1; the side
    // listed follows the sections' keys; "Opponents" ends the players.
    void roster_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<bool>("oldFormat");
        QTest::addColumn<bool>("wrongFormat");
        QTest::newRow("home key") << "game1.txt" << "Eagles" << QStringList{"Ben Brown|22", "|33", "Al|"} << false
                                  << false;
        QTest::newRow("visiting key") << "game1.txt" << "Hawks" << QStringList{"Sam Smith|12", "Player 7|7"}
                                      << false << false;
        // When the team matches neither section's key, both sides are listed, the two visitors
        // before the three home players.
        QTest::newRow("neither key") << "game1.txt" << "Lions"
                                     << QStringList{"Sam Smith|12", "Player 7|7", "Ben Brown|22", "|33", "Al|"}
                                     << false << false;
        // Players before any section are not listed, and a section marker in player mode is no player.
        QTest::newRow("old format, by its bare name, any case")
            << "C:\\PILOT\\OUTPUT\\game2.txt" << "Eagles" << QStringList{"Dee Dunn|8"} << true << true;
    }
    void roster()
    {
        QFETCH(QString, file);
        QFETCH(QString, team);
        QFETCH(QStringList, players);
        QFETCH(bool, oldFormat);
        QFETCH(bool, wrongFormat);
        const Roster roster = readRoster(ExportFolder, file, team);
        QVERIFY2(roster.status.ok(), qPrintable(roster.status.text));
        QCOMPARE(roster.players, players);
        QCOMPARE(roster.oldFormat, oldFormat);
        QCOMPARE(roster.wrongFormat, wrongFormat);
    }

    void rosterFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("number");
        QTest::newRow("ends inside a section") << "cutshort.txt" << 62;
        QTest::newRow("missing") << "game9.txt" << 53;
        // Only the last part of a game file's path is used, and here that is "..", which is
        // refused as a name before any file is looked up.
        QTest::newRow("no plain name") << "..\\.." << 52;
        QTest::newRow("empty name") << "" << 52;
    }
    void rosterFails()
    {
        QFETCH(QString, file);
        QFETCH(int, number);
        const Roster roster = readRoster(ExportFolder, file, "Hawks");
        QCOMPARE(roster.status.number, number);
        // A failed read hands out no partial list, even if the file broke off midway.
        QVERIFY(roster.players.isEmpty());
    }

    // After the visiting section the first 49 players are listed, the 50th never.
    void visitorLimit()
    {
        QTemporaryDir dir;
        // A section here is its marker, three lines, a record that begins with the key, and two
        // more lines. The key "K" is not the team asked for, so the visitors are listed as in the
        // "neither key" row.
        QByteArray game = "\"V6.0\"\r\n\"BRINDLECAP VISITING TEAM DATA\"\r\na\r\nb\r\nc\r\n\"K\",2,3\r\nd\r\ne\r\n"
                          "\"PLAYER DATA\"\r\n";
        // Each player is a quoted value followed by a line of numbers. Sixty of them would take a
        // running count past 52, where home players start, so the size check also shows that
        // surplus visitors do not turn up as home players.
        for (int i = 1; i <= 60; ++i)
            game += "\"P" + QByteArray::number(i) + "|x|" + QByteArray::number(i) + "\"\r\n0,0\r\n";
        QVERIFY(writeFile(dir.filePath("g.txt"), game));
        const Roster roster = readRoster(dir.path() + '/', "g.txt", "Eagles");
        QVERIFY(roster.status.ok());
        QCOMPARE(roster.players.size(), 49);
        QCOMPARE(roster.players.last(), QStringLiteral("P49|49"));
    }

    // import.inf: four lines, read as far as they go; a rewrite carries lines 1, 2 and 4 over.
    void importSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("linesRead");
        QTest::addColumn<QString>("folder");
        QTest::newRow("four lines") << QByteArray("one\r\ntwo\r\n/x/out/\r\nfour\r\n") << 4 << "/x/out/";
        QTest::newRow("more lines") << QByteArray("1\n2\n/y/\n4\n5\n") << 4 << "/y/";
        QTest::newRow("two lines") << QByteArray("one\r\ntwo\r\n") << 2 << "";
        QTest::newRow("empty") << QByteArray() << 0 << "";
        // QByteArrayLiteral keeps the embedded zero bytes, where the plain constructor would stop
        // at the first. The third line is one zero character, which is not the same as an empty
        // string.
        QTest::newRow("bytes that are no text")
            << QByteArrayLiteral("\0\xff\r\n\x81\r\n\0\r\n") << 3 << QString(QChar(0));
    }
    void importSettings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, linesRead);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("IMPORT.INF"), bytes));
        ImportSettings settings = readImportSettings(dir.path() + '/');
        QCOMPARE(settings.linesRead, linesRead);
        QCOMPARE(settings.lines[2], folder);

        // Index 2 is the third line, the folder. The other lines keep what was read, or stay empty
        // where the file was shorter.
        settings.lines[2] = QStringLiteral("/new/");
        QVERIFY(writeImportSettings(dir.path() + '/', settings).ok());
        const ImportSettings again = readImportSettings(dir.path());
        // The writer puts out all four lines even when fewer were read, so the "two lines" and
        // "empty" rows also come back with 4.
        QCOMPARE(again.linesRead, 4);
        QCOMPARE(again.lines, settings.lines);
        // The rewrite must reuse the existing file whatever the case of its name, and leave no
        // second or temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"IMPORT.INF"});
    }

    void importSettingsMissingOrUnwritable()
    {
        QTemporaryDir dir;
        QCOMPARE(readImportSettings(dir.path() + '/').linesRead, 0);
        QCOMPARE(readImportSettings(QString()).linesRead, 0);
        QVERIFY(!writeImportSettings(dir.path() + "/none/", ImportSettings{}).ok());
        QVERIFY(!writeImportSettings(QString(), ImportSettings{}).ok());
        // A folder that already has the file's name makes the write fail even though the parent
        // folder is writable.
        QVERIFY(QDir(dir.path()).mkdir("import.inf"));
        QVERIFY(!writeImportSettings(dir.path() + '/', ImportSettings{}).ok());
    }

    // Damaged game files and lists: whatever they hold, reading ends with what it found.
    void oddGameFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("failed");
        QTest::newRow("empty") << QByteArray() << 0 << true;
        // A file that ends before any section is a valid game without players; only an end inside
        // a section, or an empty file, is a failure.
        QTest::newRow("first line only") << QByteArray("\"V6.0\"") << 0 << false;
        QTest::newRow("home section cut short")
            << QByteArray("\"V6.0\"\r\nBRINDLECAP HOME TEAM DATA\r\nx\r\n1,2") << 0 << true;
        // Markers are accepted without quotes and in lower case, and the last player counts
        // although the line of numbers after it is missing.
        QTest::newRow("player value at the end")
            << QByteArray("\"V6.0\"\r\nBRINDLECAP VISITING TEAM DATA\r\na\r\nb\r\nc\r\n"
                          "Z,2,3\r\nd\r\ne\r\nplayer data\r\n\"A|x|1\"")
            << 1 << false;
        QTest::newRow("no text") << QByteArrayLiteral("\0\x01\xff,\"\r\n\"\"\",,,\n\r\r\0PLAYER DATA\0") << 0 << false;
        QTest::newRow("open quote") << QByteArray("\"V6.0\"\r\nPLAYER DATA\r\n\"never closed") << 0 << false;
    }
    void oddGameFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, players);
        QFETCH(bool, failed);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("g.txt"), bytes));
        const Roster roster = readRoster(dir.path() + '/', "g.txt", "K");
        QCOMPARE(roster.players.size(), players);
        QCOMPARE(!roster.status.ok(), failed);
    }

    void oddGameList()
    {
        QTemporaryDir dir;
        // The middle line is 2 << 20, or 2,097,152, bars long and must still count as one line,
        // which makes the Eagles line number 3.
        const QByteArray bytes = QByteArrayLiteral("\0\xff|\r\n") + QByteArray(2 << 20, '|') + "\r\nEagles\r\n";
        QVERIFY(writeFile(dir.filePath("games.lst"), bytes));
        const GameList list = readGameList(dir.path() + '/', "Eagles");
        QCOMPARE(list.items, QStringList{"vs : | 3"});
    }

    void hugeLine()
    {
        QTemporaryDir dir;
        QByteArray game = "\"V6.0\"\r\n" + QByteArray(3 << 20, 'x') + "\r\n\"BRINDLECAP VISITING TEAM DATA\"\r\n";
        QVERIFY(writeFile(dir.filePath("g.txt"), game));
        const Roster roster = readRoster(dir.path() + '/', "g.txt", "Eagles");
        // 62 means the reader got past the long line, recognised the marker and ran out of data
        // inside the section. Had the marker been missed, the file would have ended without an
        // error.
        QCOMPARE(roster.status.number, 62);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestHandheldExport)
#include "tst_handheldexport.moc"
