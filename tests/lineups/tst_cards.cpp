/*
 * Builds one small fixed team and a card request from it, then checks what LineupCard makes of
 * them, as lines in memory and as a file on disk. The helpers form a chain: teamLines fills the
 * raw team lines, rosterOf turns them into a roster, request joins that to a layout of boxes and
 * player keys, and lines or write makes the card. The values are built afresh for each use and the
 * files go to a temporary folder, so the tests can run in any order. A change to a name, key or
 * info string in teamLines moves the expected rows and the golden files with it.
 */
#include "lineups/lineupcard.h"
#include "platform/clock.h"
#include "team/teamstate.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// TEST_DATA_DIR has to be a string literal, since the compiler itself joins it to the slash.
QByteArray golden(const char *name)
{
    return readBytes(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
}

// A roster in list order: a named play in third place and the opponents' pseudo-player fifth.
TeamLines teamLines()
{
    TeamLines lines;
    lines.reset(20);
    // The info string is split at "~" and its fourth field is the number shown under "#": 12 for
    // Adams, and 33 for Carter although a fifth field follows. COACH has a single field and so no
    // number. Layouts refer to a player by the key, not by that number.
    const struct {
        const char *name, *info, *key;
    } players[] = {
        {"Adams", "555-0101~~QB~12", "1"},  {"Baker", "~~RB~7", "2"},   {"play: Sweep", "", "3"},
        {"Carter", "~fast~OL~33~x", "4"}, {"Opponents", "~~~99", "5"}, {"COACH", "555-0199", "6"},
    };
    int line = 3;
    for (const auto &p : players) {
        lines.PlayerNames[line] = QString::fromLatin1(p.name);
        lines.PlayerRosterInfo[line] = QString::fromLatin1(p.info);
        lines.setKey(line, QString::fromLatin1(p.key));
        ++line;
    }
    // The count is the last line in use, not the number of players: after six of them line stands
    // at 9 and the count is 8.
    lines.TeamLineCount = line - 1;
    return lines;
}

LineupCardLayout layout(const QString &side, std::initializer_list<std::pair<int, int>> boxKeys)
{
    LineupCardLayout l;
    l.side = side;
    // Boxes count from 0 here and must stay below LineupPositions.
    for (const auto &[box, key] : boxKeys)
        l.keys[std::size_t(box)] = key;
    return l;
}

// Numbering, substitutes and notes stay at their defaults, so a test switches on what it needs.
LineupCardRequest request(LineupCardRequest::Kind kind)
{
    LineupCardRequest r;
    r.kind = kind;
    r.teamName = QStringLiteral("Eagles");
    r.date = QStringLiteral("09-05-2026");
    r.roster = LineupCard::rosterOf(teamLines());
    // Adams at quarterback; Carter in the center's and the left tackle's box; a key no player holds.
    r.shownLayout = layout(QStringLiteral("Offense"), {{11, 1}, {0, 4}, {4, 4}, {5, 99}});
    return r;
}

// The lines after the header row.
QStringList body(const QStringList &lines)
{
    // The 2 steps over the marker and the column header. indexOf compares whole lines, so a
    // heading line that merely contains ":end:" is not mistaken for the marker.
    return lines.mid(lines.indexOf(QStringLiteral(":end:")) + 2);
}

} // namespace

// The line-up card and the position report: the files against golden files, numbering and
// substitutes, the layout count, the left-out entries, positions from the layouts given,
// marker lines kept as text, the pause on the clock, and a failed or stopped write that
// leaves the old card.
class TestCards : public QObject {
    Q_OBJECT
private slots:
    void standardCardFile()
    {
        QTemporaryDir dir;
        LineupCardRequest r = request(LineupCardRequest::Kind::Standard);
        r.numberPlayers = true;
        r.substitutes = true;
        r.includeNotes = true;
        r.opponent = QStringLiteral("Northside");
        // The second line of the note equals the end marker, so the golden file also covers how
        // such a line is written inside the heading.
        r.note = QStringLiteral("Two TE set\r\n:end:\r\nwatch #55");
        const QString path = dir.filePath(QStringLiteral("eagles.lin"));
        FakeClock clock;
        const LineupCardResult result = LineupCard::write(path, r, &clock);
        QVERIFY(result.status.ok());
        QVERIFY(!result.cancelled);
        QCOMPARE(readBytes(path), golden("standard_card.lin"));
        // The pause has to go through the clock handed in and come to exactly the constant.
        QCOMPARE(clock.pausedMs(), qint64(LineupCard::StandardCardPauseMs));
    }

    void positionReportFile()
    {
        QTemporaryDir dir;
        LineupCardRequest r = request(LineupCardRequest::Kind::PositionReport);
        r.numberPlayers = true;
        // "3.5" rounds to 4, so the report has one column more than the three layouts given below.
        r.layoutCount = QStringLiteral("3.5");
        r.layouts = {layout(QStringLiteral("Offense"), {{11, 1}, {0, 4}}),
                     layout(QStringLiteral("Defense"), {{11, 1}, {0, 2}, {7, 4}}),
                     layout(QStringLiteral("Offense"), {{12, 2}})};
        const QString path = dir.filePath(QStringLiteral("eagles.lin"));
        FakeClock clock;
        QList<int> percents;
        const LineupCardResult result = LineupCard::write(path, r, &clock, [&](int percent) {
            percents << percent;
            return true;
        });
        QVERIFY(result.status.ok());
        QCOMPARE(readBytes(path), golden("position_report.lin"));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(percents, (QList<int>{0, 25, 50, 75, 100}));
        // Unlike the standard card, the report asks the clock for no pause.
        QCOMPARE(clock.pausedMs(), qint64(0));
    }

    void standardBody_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<bool>("substitutes");
        QTest::addColumn<QStringList>("lines");
        // Baker and COACH stand in no box, so with substitutes on they go to the right-hand
        // columns, number before name, and use up no running number: Carter is 2. With substitutes
        // off they are counted too and Carter becomes 3. The play and the opponents leave no row
        // in either case.
        QTest::newRow("numbered, substitutes")
            << true << true
            << QStringList{" 1\tQB\tAdams\t12", "", "\t\t\t7\tBaker", "",
                           " 2\tLT\tCarter\t33", "", "\t\t\t\tCOACH", ""};
        QTest::newRow("numbered, no substitutes")
            << true << false
            << QStringList{" 1\tQB\tAdams\t12", "", " 2\t\tBaker\t7", "",
                           " 3\tLT\tCarter\t33", "", " 4\t\tCOACH\t", ""};
        QTest::newRow("not numbered")
            << false << false
            << QStringList{"\tQB\tAdams\t12", "", "\t\tBaker\t7", "", "\tLT\tCarter\t33", "", "\t\tCOACH\t", ""};
    }
    void standardBody()
    {
        QFETCH(bool, numbered);
        QFETCH(bool, substitutes);
        QFETCH(QStringList, lines);
        LineupCardRequest r = request(LineupCardRequest::Kind::Standard);
        r.numberPlayers = numbered;
        r.substitutes = substitutes;
        QCOMPARE(body(LineupCard::lines(r)), lines);
    }

    void reportNotNumbered()
    {
        LineupCardRequest r = request(LineupCardRequest::Kind::PositionReport);
        r.layouts = {r.shownLayout};
        // In the report an excluded entry keeps its place as two empty lines. After Baker come his
        // own empty line and two for the play; after Carter come his own and two for the
        // opponents.
        QCOMPARE(body(LineupCard::lines(r)), (QStringList{"\tAdams\t12\tQB", "", "\tBaker\t7\t", "", "", "",
                                                          "\tCarter\t33\tLT", "", "", "", "\tCOACH\t\t", ""}));
    }

    // The text is read as a leading number, rounded with halves going to the even neighbour, and
    // held between 1 and 10. Text without a number counts as 1.
    void layoutCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("not a number") << "many" << 1;
        QTest::newRow("negative") << "-3" << 1;
        QTest::newRow("half down to even") << "2.5" << 2;
        QTest::newRow("half up to even") << "3.5" << 4;
        QTest::newRow("leading number") << "7 layouts" << 7;
        QTest::newRow("above ten") << "15" << 10;
        // Large values must be limited before they are narrowed. Wrapped to 16 bits, 99999 would
        // turn into -31073 and give 1, and -99999 would turn into 31073 and give 10.
        QTest::newRow("beyond 16 bits") << "99999" << 10;
        QTest::newRow("below 16 bits") << "-99999" << 1;
    }
    void layoutCount()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(LineupCard::layoutCountOf(text), count);
        LineupCardRequest r = request(LineupCardRequest::Kind::PositionReport);
        r.layoutCount = text;
        const QStringList lines = LineupCard::lines(r);
        const QString header = lines[lines.indexOf(QStringLiteral(":end:")) + 1];
        // For one layout the header is "\tName\t#\t 1 \t": three tabs for the fixed columns and
        // one more for each layout.
        QCOMPARE(header.count(QLatin1Char('\t')), 3 + count);
        QVERIFY(header.endsWith(QLatin1Char(' ') + QString::number(count) + QStringLiteral(" \t")));
    }

    // Case is ignored. "Opponents" has to be the whole name, while "play:" need only begin it,
    // colon included.
    void excludedEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("excluded");
        QTest::newRow("opponents") << "Opponents" << true;
        QTest::newRow("opponents upper") << "OPPONENTS" << true;
        QTest::newRow("named play") << "play: Sweep" << true;
        QTest::newRow("play mixed case") << "PlAy:x" << true;
        QTest::newRow("coach") << "COACH" << false;
        QTest::newRow("opponent") << "Opponent" << false;
        QTest::newRow("opponents and more") << "Opponents 2" << false;
        QTest::newRow("player") << "Player One" << false;
        QTest::newRow("play without colon") << "play Sweep" << false;
    }
    void excludedEntries()
    {
        QFETCH(QString, name);
        QFETCH(bool, excluded);
        QCOMPARE(LineupCard::excluded(name), excluded);
    }

    // The key picks the box and the side picks the wording: box 4 reads LT on offence and DT on
    // defence, box 11 reads QB and MLB.
    void positions_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("abbreviation");
        // Carter stands in boxes 0 and 4: the higher box counts.
        QTest::newRow("highest box") << "Offense" << 3 << "LT";
        QTest::newRow("defence column") << "Defense" << 3 << "DT";
        QTest::newRow("defence quarterback box") << "Defense" << 0 << "MLB";
        QTest::newRow("other side caption reads offence") << "Special" << 0 << "QB";
        // Baker's key is in no box, and entry 17 lies beyond the six of the roster. Both give an
        // empty string, not an error.
        QTest::newRow("no box") << "Offense" << 1 << "";
        QTest::newRow("out of range") << "Offense" << 17 << "";
    }
    void positions()
    {
        QFETCH(QString, side);
        QFETCH(int, entry);
        QFETCH(QString, abbreviation);
        LineupCardLayout l = request(LineupCardRequest::Kind::Standard).shownLayout;
        l.side = side;
        QCOMPARE(LineupCard::positionOf(LineupCard::rosterOf(teamLines()), entry, l), abbreviation);
    }

    void sharedKeyGoesToTheFirstEntry()
    {
        TeamLines lines = teamLines();
        lines.setKey(5, QStringLiteral("1")); // Baker's line carries Adams's key as well
        const auto roster = LineupCard::rosterOf(lines);
        const LineupCardLayout l = layout(QStringLiteral("Offense"), {{11, 1}});
        QCOMPARE(LineupCard::positionOf(roster, 0, l), QStringLiteral("QB"));
        QCOMPARE(LineupCard::positionOf(roster, 1, l), QString());
    }

    void rosterAndLayoutsFromTheTeam()
    {
        TeamLines lines = teamLines();
        // The team's table counts boxes from 1 and a card layout counts from 0, so 12 becomes 11
        // and 17, the last box, becomes 16.
        lines.FieldLineups[2][12] = 1;
        lines.FieldLineups[2][17] = 4;
        const auto roster = LineupCard::rosterOf(lines);
        // rosterOf keeps the play and the opponents, so an entry's index stays its line less
        // three. They are left out later, when the card's lines are built.
        QCOMPARE(int(roster.size()), 6);
        QCOMPARE(roster[0].number, QStringLiteral("12"));
        QCOMPARE(roster[3].number, QStringLiteral("33")); // up to a further "~"
        QCOMPARE(roster[5].number, QString());         // fewer than four fields
        QCOMPARE(roster[3].key, 4.0);
        const LineupCardLayout l = LineupCard::storedLayout(lines, 2, QStringLiteral("Defense"));
        QCOMPARE(l.keys[11], 1);
        QCOMPARE(l.keys[16], 4);
        QCOMPARE(l.side, QStringLiteral("Defense"));
        // Layout 11, which was not filled here, comes back with zero in each box.
        QCOMPARE(LineupCard::storedLayout(lines, 11, QString()).keys, (std::array<int, LineupPositions>{}));
    }

    // A line that would read as a marker is changed just enough to be text: ":end:" gets a blank
    // after its first colon, and the others get one in front. Blanks around ":end:" do not hide it
    // and are kept. Case matters, so ":End:" passes unchanged.
    void headingMarkers_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        QTest::newRow("end") << ":end:" << ": end:";
        QTest::newRow("end with blanks") << "  :end: " << "  : end: ";
        QTest::newRow("page marker") << ":next:Page 2" << " :next:Page 2";
        QTest::newRow("key") << ":KEY:" << " :KEY:";
        QTest::newRow("end of key") << ":ENDKEY:" << " :ENDKEY:";
        QTest::newRow("end in other case") << ":End:" << ":End:";
        QTest::newRow("text") << "watch the end:" << "watch the end:";
        QTest::newRow("empty") << "" << "";
    }
    void headingMarkers()
    {
        QFETCH(QString, line);
        QFETCH(QString, written);
        QCOMPARE(LineupCard::headingText(line), written);
    }

    void headingBlock()
    {
        LineupCardRequest r = request(LineupCardRequest::Kind::Standard);
        r.includeNotes = true;
        // Return and line feed each become a blank, so two stand before ":end:" here and one
        // before ":next:" in the date. Inside a longer line the marker text needs no change.
        r.opponent = QStringLiteral("North\r\n:end:");
        r.date = QStringLiteral("9/5\n:next:");
        r.roster.clear();
        // An empty note still gives its line; line breaks in one-line fields become blanks.
        QCOMPARE(LineupCard::lines(r),
                 (QStringList{"Line Up Card", "Team: Eagles\tOpponent:North  :end:", "Date: 9/5 :next:", "", ":end:",
                              "\tPos\tName\t#\tSubstitutes\t"}));
        r.kind = LineupCardRequest::Kind::PositionReport;
        r.includeNotes = false;
        // With notes off the note's line goes altogether, so ":end:" moves up from index 4 to 3.
        QCOMPARE(LineupCard::lines(r).mid(3), (QStringList{":end:", "\tName\t#\t 1 \t"}));
    }

    void cellsKeepToTheirColumns()
    {
        LineupCardRequest r = request(LineupCardRequest::Kind::Standard);
        // A tab within a value would open a new cell and push the rest of the row to the right, so
        // it becomes a blank. Key 1 is in box 11, hence the QB.
        r.roster = {{QStringLiteral("Al\tBo"), QStringLiteral("1\t2"), 1}};
        QCOMPARE(body(LineupCard::lines(r)), (QStringList{"\tQB\tAl Bo\t1 2", ""}));
    }

    void stoppedReportKeepsTheOldCard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eagles.lin"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old card\r\n");
        old.close();
        LineupCardRequest r = request(LineupCardRequest::Kind::PositionReport);
        r.layoutCount = QStringLiteral("4");
        QList<int> percents;
        const LineupCardResult result = LineupCard::write(path, r, nullptr, [&](int percent) {
            percents << percent;
            // The answer is true at 0 and 25 and false at 50, so no call for 75 may follow.
            return percent < 50;
        });
        QVERIFY(result.cancelled);
        // Being stopped by the caller is reported apart from errors: cancelled is set and the
        // status stays ok.
        QVERIFY(result.status.ok());
        QCOMPARE(percents, (QList<int>{0, 25, 50}));
        QCOMPARE(readBytes(path), QByteArray("old card\r\n"));
        // The old card must be the sole file left, with no partly written one beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"eagles.lin"});
    }

    void failedWriteKeepsTheOldCard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eagles.lin"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old card\r\n");
        old.close();
        // The result is declared outside the inner block so that the size cap is gone before the
        // checks read the folder.
        LineupCardResult result;
        {
            FileSizeCap full(64);
            result = LineupCard::write(path, request(LineupCardRequest::Kind::Standard));
        }
        QVERIFY(!result.status.ok());
        QVERIFY(!result.status.text.isEmpty());
        QCOMPARE(readBytes(path), QByteArray("old card\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"eagles.lin"});

        const QString unreachable = dir.filePath(QStringLiteral("gone/eagles.lin"));
        const LineupCardResult missing = LineupCard::write(unreachable, request(LineupCardRequest::Kind::Standard));
        // A folder that does not exist is reported with number 76.
        QCOMPARE(missing.status.number, 76);
    }

    void cardPath()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // The team file's name is cut at its first dot, so "eagles.x.tm" gives "eagles" as well. A
        // card already there under another case is reused under its own spelling, which keeps one
        // team from getting two cards. A name with a folder in it, or with nothing before the dot,
        // gives an empty path.
        QCOMPARE(LineupCard::filePath(folder, QStringLiteral("eagles.tm")), folder + QStringLiteral("eagles.lin"));
        QFile existing(folder + QStringLiteral("EAGLES.LIN"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        QCOMPARE(LineupCard::filePath(folder, QStringLiteral("eagles.x.tm")), folder + QStringLiteral("EAGLES.LIN"));
        QCOMPARE(LineupCard::filePath(folder, QStringLiteral("eagles")), folder + QStringLiteral("EAGLES.LIN"));
        QCOMPARE(LineupCard::filePath(folder, QStringLiteral("up/team.tm")), QString());
        QCOMPARE(LineupCard::filePath(folder, QStringLiteral(".tm")), QString());
    }
};

#include "testmain.h"
// The moc include has to follow the class, because a class with Q_OBJECT is defined in this source
// file and not in a header.
BRINDLE_TEST(TestCards)
#include "tst_cards.moc"
