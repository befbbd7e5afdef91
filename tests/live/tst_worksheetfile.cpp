/*
 * Checks how a live game's worksheet file is read into a LiveGameState and written back.
 * readWorksheetFile() is fed stored files, copies of full.l3 that were cut, altered or damaged,
 * and files that writeWorksheetFile() has just made. fullState() is the in-code twin of full.l3,
 * and describe() turns a state into a list of strings, so expected and actual states are compared
 * entry by entry. Tests that change or write a file do so in a temporary directory, which leaves
 * the stored data as it was. The last tests cover the file name and the mapping between teams and
 * columns.
 */
#include "live/livegamestate.h"
#include "live/worksheetfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// Lets addColumn() and QFETCH carry the enum through Qt's meta-type system. It stands outside the
// unnamed namespace because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(WorksheetStop)

namespace {

QString dataFile(const QString &name)
{
    // TEST_DATA_DIR has to be a string literal, since the compiler joins it with "/" before
    // QStringLiteral sees it.
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // qFatal() ends the program, whereas a QVERIFY here would return from this helper alone and
    // let the test go on with a short file. The QFile flushes and closes when it leaves scope, so
    // the caller can read the path straight away.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
}

// Every member on a line of its own, so a failed comparison names the member.
QStringList describe(const LiveGameState &s)
{
    QStringList d;
    auto pair = [&](const char *name, const auto &values) {
        // The value goes into the last place marker, so a per cent sign in a name or log is not
        // mistaken for another marker. The index in the label tells which entry of the array
        // differs.
        for (size_t i = 0; i < values.size(); ++i)
            d << QStringLiteral("%1[%2] %3").arg(QLatin1String(name)).arg(i).arg(values[i]);
    };
    d << QStringLiteral("offenceSide ") + s.offenceSide;
    pair("teamName", s.teamName);
    pair("quarterback", s.quarterback);
    pair("possessions", s.possessions);
    pair("firstDowns", s.firstDowns);
    pair("score", s.score);
    pair("plays", s.plays);
    pair("possessionTime", s.possessionTime);
    // + binds tighter than <<, so a label and its value become one list entry.
    d << QStringLiteral("down ") + s.down << QStringLiteral("toGo ") + s.toGo
      << QStringLiteral("gameClock ") + s.gameClock << QStringLiteral("driveStartClock ") + s.driveStartClock
      << QStringLiteral("ballFrom ") + s.ballFrom << QStringLiteral("ballTo ") + s.ballTo
      << QStringLiteral("quarter ") + s.quarter << QStringLiteral("opponentTeamFile ") + s.opponentTeamFile;
    pair("pointsByPeriod", s.pointsByPeriod);
    pair("turnovers", s.turnovers);
    // The parentheses around the conditional are needed: + binds tighter than ?: and would
    // otherwise make the joined string the condition.
    d << QStringLiteral("videoFile ") + s.videoFile
      << QStringLiteral("firstDirectionDown ") + (s.firstDirectionDown ? "down" : "up");
    pair("teamAbbrev", s.teamAbbrev);
    d << QStringLiteral("drivePlays ") + s.drivePlays << QStringLiteral("driveYards ") + s.driveYards
      << QStringLiteral("driveTime ") + s.driveTime << QStringLiteral("driveCarriedTime ") + s.driveCarriedTime;
    pair("timeOuts", s.timeOuts);
    pair("logs", s.logs);
    // A row becomes one entry with bars between its cells, so the first differing row is reported
    // by number and a cell holding a blank still shows in the message.
    for (size_t r = 0; r < s.eventGrid.size(); ++r)
        d << QStringLiteral("grid[%1] ").arg(r) + s.eventGrid[r].join(QLatin1Char('|'));
    return d;
}

QStringList cells(const char *tabbed)
{
    // split() keeps empty parts by default, so two tabs in a row would still give a cell and the
    // cells after them keep their column.
    return QString::fromUtf8(tabbed).split(QLatin1Char('\t'));
}

// What full.l3 holds, as the reader gives it back (the team names are not taken).
LiveGameState fullState()
{
    LiveGameState s;
    s.offenceSide = "1";
    // The accented letter is the one character outside ASCII in this state. It makes the
    // comparison fail if the file's bytes are decoded with the wrong encoding.
    s.quarterback = {QStringLiteral("José Ruiz"), "12 Player"};
    s.possessions = {"5", "4"};
    s.firstDowns = {"7", "9"};
    s.score = {"14", "10"};
    s.plays = {"31", "28"};
    s.possessionTime = {"12:41", "10:5"};
    s.down = "3rd";
    // The leading blank belongs to the value, here and in pointsByPeriod. The comparison is exact,
    // so a reader that trimmed these lines would fail.
    s.toGo = " 6";
    s.gameClock = "4:07";
    s.driveStartClock = "6:30";
    s.ballFrom = "42:L";
    s.ballTo = "35 R";
    s.quarter = "3";
    s.opponentTeamFile = "/data/hawks.tm";
    // The first five entries add up to 10 and the last five to 14, which are the two entries of
    // score in reverse order.
    s.pointsByPeriod = {" 3", " 7", "0", "0", "0", " 7", " 7", "0", "0", "0"};
    s.turnovers = {"1", "2"};
    s.videoFile = "/videos/game 3, first half.mpg";
    s.firstDirectionDown = true;
    s.teamAbbrev = {"Haw", "Eag"};
    s.drivePlays = "4";
    s.driveYards = "23";
    s.driveTime = "2:10";
    s.driveCarriedTime = "";
    s.timeOuts = {"2", "3"};
    // Set in the order in which the file holds them: the posted log is index 2, the unposted log 0
    // and the opponent log 1. Lines are joined with \r\n and none follows the last one, which is
    // the form the reader returns.
    s.logs[2] = "Eagles>#22 Smith>Rush>4>yds>2nd\r\nEagles>#7 Ruiz>Pass>12>yds>1st";
    s.logs[0] = "Eagles>#22 Smith>Rush>-2>yds>3rd\r\n Timeout # 1 by Eag";
    s.logs[1] = "Hawks>#12 Player>Pass>6>yds>2nd\r\nHawks>Opponents>Def>0>yds>1st";
    // Row 0 holds the titles, so the two events make three rows of 20 cells. A cell without a
    // value holds one blank, not an empty text, and the comparison tells the two apart.
    s.eventGrid = {
        cells("#\tTeam\tQ\tClock\tEag\tHaw\tDown\tTG\tOn\tType\tYds\tEvent\tTackled by\tPlay\tFormation\tDefense\tBltz"
              "\t#\tE-Time\tPos"),
        cells("41\tHaw\t3\t4:40\t10\t14\t2nd-\t8\tHaw:40\tPass\t2\tRuiz pass to 12 for 2 yards\t \t \t \t \t \t12\t31:2"
              "\t5"),
        cells("42\tHaw\t3\t4:07\t10\t14\t-\t \tEag:42\tRush\t-2\tSmith rush for -2 yards\t55:21\tright end\tshotgun"
              "\t4-4\t \t22\t31:40\t5"),
    };
    return s;
}

// fullState() as a file gives it whose value part ends after the line given; the members of the
// later lines keep their start values.
LiveGameState fullStateUpTo(int valueLines)
{
    LiveGameState s = fullState();
    const LiveGameState start;
    if (valueLines < 37) {
        s.pointsByPeriod = start.pointsByPeriod;
        s.turnovers = start.turnovers;
        s.videoFile = start.videoFile;
        s.firstDirectionDown = start.firstDirectionDown;
    }
    if (valueLines < 45) {
        s.teamAbbrev = start.teamAbbrev;
        s.drivePlays = start.drivePlays;
        s.driveYards = start.driveYards;
        s.driveTime = start.driveTime;
        s.driveCarriedTime = start.driveCarriedTime;
        s.timeOuts = start.timeOuts;
    }
    return s;
}

} // namespace

// QtTest calls a slot ending in _data first and then runs the slot of the same name once for each
// row. The names and types given to QFETCH must match the addColumn() calls. A failed check leaves
// the slot and so ends that row, while the other rows still run.
class TestWorksheetFile : public QObject {
    Q_OBJECT
private slots:
    void readsStoredWorksheets_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("valueLines");
        QTest::addColumn<int>("surplusLines");
        QTest::addColumn<WorksheetStop>("stop");
        QTest::newRow("all 45 values, logs and a two-row grid") << "full.l3" << 45 << 0 << WorksheetStop::Complete;
        // A short value part is no early stop by itself: the logs and the grid that follow are
        // still read, and the stop is Complete.
        QTest::newRow("values stop after line 23") << "short23.l1" << 23 << 0 << WorksheetStop::Complete;
        QTest::newRow("values stop after line 37") << "after37.l1" << 37 << 0 << WorksheetStop::Complete;
        // Surplus lines are counted apart, so valueLines stays at 45 and the logs after them must
        // still match.
        QTest::newRow("two surplus lines") << "surplus.l1" << 45 << 2 << WorksheetStop::Complete;
        // The missing end shows in the stop alone. gridRead must still be true and the grid must
        // equal the one in full.l3, so the second start line neither clears it nor adds a row.
        QTest::newRow("grid start twice and no end") << "twostarts.l1" << 45 << 0 << WorksheetStop::GridUnended;
    }
    void readsStoredWorksheets()
    {
        QFETCH(QString, file);
        QFETCH(int, valueLines);
        QFETCH(int, surplusLines);
        QFETCH(WorksheetStop, stop);
        const WorksheetReadResult read = readWorksheetFile(dataFile(file));
        QCOMPARE(read.stop, stop);
        QCOMPARE(read.valueLines, valueLines);
        QCOMPARE(read.surplusLines, surplusLines);
        QVERIFY(read.gridRead);
        QCOMPARE(read.errorString, QString());
        QCOMPARE(describe(read.state), describe(fullStateUpTo(valueLines)));
    }

    // full.l3 cut after a number of lines, or with one line changed: where the reading stops and
    // what it kept. Lines 46, 49, 52, 55 and 59 are the markers.
    void stopsWhereTheFileStops_data()
    {
        // Between the markers lie two lines of each log, 47 and 48, 50 and 51, 53 and 54, and then
        // the grid rows 56 to 58. A changedLine of 0 leaves the lines as they are.
        QTest::addColumn<int>("keptLines"); // -1 all
        QTest::addColumn<int>("changedLine");
        QTest::addColumn<QString>("changedText");
        QTest::addColumn<WorksheetStop>("stop");
        QTest::addColumn<int>("valueLines");
        QTest::addColumn<QString>("logLines"); // lines of logs[2], [0] and [1]
        QTest::addColumn<int>("gridRows");     // 0 when no grid was read
        QTest::addColumn<QString>("offenceSide");
        QTest::newRow("inside the required values") << 10 << 0 << "" << WorksheetStop::InValues << 10 << "0 0 0" << 0
                                                   << "1";
        QTest::newRow("inside the period scores") << 30 << 0 << "" << WorksheetStop::InValues << 30 << "0 0 0" << 0
                                                 << "1";
        QTest::newRow("after line 45 without a marker")
            << 45 << 0 << "" << WorksheetStop::InValues << 45 << "0 0 0" << 0 << "1";
        QTest::newRow("inside the posted log") << 48 << 0 << "" << WorksheetStop::InPostedLogs << 45 << "2 0 0" << 0
                                              << "1";
        // The same stop stands for a file that ends in the posted or in the unposted log; the line
        // counts tell the two apart.
        QTest::newRow("inside the unposted log") << 51 << 0 << "" << WorksheetStop::InPostedLogs << 45 << "2 2 0"
                                                << 0 << "1";
        QTest::newRow("inside the opponent log") << 54 << 0 << "" << WorksheetStop::InOpponentLog << 45 << "2 2 2"
                                                << 0 << "1";
        // A start marker with nothing after it counts as no grid, not as an unended one, so
        // gridRead must be false.
        QTest::newRow("grid marker last") << 55 << 0 << "" << WorksheetStop::NoGrid << 45 << "2 2 2" << 0 << "1";
        QTest::newRow("grid without its end") << 57 << 0 << "" << WorksheetStop::GridUnended << 45 << "2 2 2" << 2
                                             << "1";
        // An unknown side falls back to "0" and reading goes on to the end of the file.
        QTest::newRow("side other than 0 or 1") << -1 << 1 << "7" << WorksheetStop::Complete << 45 << "2 2 2" << 3
                                               << "0";
        QTest::newRow("side other than 0 or 1 in a short file")
            << 10 << 1 << "x" << WorksheetStop::InValues << 10 << "0 0 0" << 0 << "0";
        // A bad direction ends the reading there: 36 value lines count, and the logs and grid are
        // not taken although the file still holds them.
        QTest::newRow("direction not a truth value")
            << -1 << 37 << "maybe" << WorksheetStop::InValues << 36 << "0 0 0" << 0 << "1";
        QTest::newRow("blank log line dropped") << -1 << 47 << "   " << WorksheetStop::Complete << 45 << "1 2 2" << 3
                                               << "1";
        QTest::newRow("marker inside the posted log splits it")
            << -1 << 47 << "UnPosted Stat Log" << WorksheetStop::Complete << 45 << "0 4 2" << 3 << "1";
        QTest::newRow("grid end right after its start")
            << -1 << 56 << "GRIDLOG [END]" << WorksheetStop::Complete << 45 << "2 2 2" << 1 << "1";
    }
    void stopsWhereTheFileStops()
    {
        QFETCH(int, keptLines);
        QFETCH(int, changedLine);
        QFETCH(QString, changedText);
        QFETCH(WorksheetStop, stop);
        QFETCH(int, valueLines);
        QFETCH(QString, logLines);
        QFETCH(int, gridRows);
        QFETCH(QString, offenceSide);

        QList<QByteArray> lines = readBytes(dataFile("full.l3")).split('\n');
        // The file ends with a line end, so split() gives an empty last part. Left in place it
        // would count as a line and add a second line end on joining.
        lines.removeLast(); // after the last line end
        if (keptLines >= 0)
            lines = lines.mid(0, keptLines);
        // Line numbers start at 1. Splitting at \n leaves the \r on the stored lines, so the new
        // text brings its own.
        if (changedLine > 0)
            lines[changedLine - 1] = changedText.toLatin1() + '\r';
        QTemporaryDir dir;
        const QString path = dir.filePath("team.l1");
        // join() puts \n between the lines but not after the last. Without the added one the file
        // would stop in an unended line, which is the case damagedFileIsGuarded() covers.
        writeBytes(path, lines.join('\n') + (lines.isEmpty() ? "" : "\n"));

        const WorksheetReadResult read = readWorksheetFile(path);
        QCOMPARE(read.stop, stop);
        QCOMPARE(read.valueLines, valueLines);
        QStringList counts;
        // The order of the logs in the file, and so the order of the numbers in logLines.
        for (size_t k : {2, 0, 1}) {
            const QString &log = read.state.logs[k];
            // Lines are the separators plus one: a log of two lines holds one \r\n. An empty log
            // also has no separator, so it needs its own case to count as 0 and not as 1.
            counts << QString::number(log.isEmpty() ? 0 : log.count(QStringLiteral("\r\n")) + 1);
        }
        QCOMPARE(counts.join(' '), logLines);
        QCOMPARE(read.gridRead, gridRows > 0);
        QCOMPARE(int(read.state.eventGrid.size()), gridRows);
        if (changedLine == 56)
            QCOMPARE(read.state.eventGrid[0], eventGridTitles());
        QCOMPARE(read.state.offenceSide, offenceSide);
        // Stopping early is reported through stop and is no error: the text stays empty in every
        // row here.
        QCOMPARE(read.errorString, QString());
    }

    // full.l3 damaged on the disk: a file of no bytes or with a NUL is not read at all; a file
    // that ends in the middle of a line reads as if it ended before that line. The file as the
    // program writes it, its last line ended, and one whose last line lacks only its line end,
    // read whole.
    void damagedFileIsGuarded_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("keptLines"); // whole lines kept before a cut, -1 all
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<WorksheetStop>("stop");
        QTest::addColumn<int>("valueLines");
        QTest::addColumn<QString>("logLines");
        QTest::newRow("as written") << "" << -1 << false << false << WorksheetStop::Complete << 45 << "2 2 2";
        // The file exists but is refused, so the stop is NotOpened and damaged is set. The error
        // text stays empty, unlike in missingFileReadsNothing().
        QTest::newRow("no bytes") << "empty" << -1 << true << false << WorksheetStop::NotOpened << 0 << "0 0 0";
        // The 45 sound values in front of the NUL are refused as well, hence 0 value lines and the
        // start state.
        QTest::newRow("a NUL in the unposted log")
            << "nul" << -1 << true << false << WorksheetStop::NotOpened << 0 << "0 0 0";
        QTest::newRow("cut inside line 10") << "cut" << 9 << false << true << WorksheetStop::InValues << 9 << "0 0 0";
        QTest::newRow("cut inside the unposted log's second line")
            << "cut" << 50 << false << true << WorksheetStop::InPostedLogs << 45 << "2 1 0";
        QTest::newRow("no line end after the grid's end")
            << "noend" << -1 << false << false << WorksheetStop::Complete << 45 << "2 2 2";
    }
    void damagedFileIsGuarded()
    {
        QFETCH(QString, damage);
        QFETCH(int, keptLines);
        QFETCH(bool, damaged);
        QFETCH(bool, cut);
        QFETCH(WorksheetStop, stop);
        QFETCH(int, valueLines);
        QFETCH(QString, logLines);

        QByteArray bytes = readBytes(dataFile("full.l3"));
        QList<QByteArray> lines = bytes.split('\n');
        if (damage == QLatin1String("empty")) {
            bytes.clear();
        } else if (damage == QLatin1String("nul")) {
            QByteArray &line = lines[49];
            line[line.size() / 2] = '\0';
            bytes = lines.join('\n');
        } else if (damage == QLatin1String("cut")) {
            bytes = lines.mid(0, keptLines).join('\n') + '\n' + lines.at(keptLines).left(3);
        } else if (damage == QLatin1String("noend")) {
            // Takes off two bytes for \r\n and one for a bare \n, so the text of the last line
            // stays whole.
            bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("team.l1");
        writeBytes(path, bytes);

        const WorksheetReadResult read = readWorksheetFile(path);
        QCOMPARE(read.damaged, damaged);
        QCOMPARE(read.lastLineCut, cut);
        QCOMPARE(read.stop, stop);
        QCOMPARE(read.valueLines, valueLines);
        QStringList counts;
        for (size_t k : {2, 0, 1}) {
            const QString &log = read.state.logs[k];
            QVERIFY(!log.contains(QChar(0)));
            counts << QString::number(log.isEmpty() ? 0 : log.count(QStringLiteral("\r\n")) + 1);
        }
        QCOMPARE(counts.join(' '), logLines);
        // A damaged file must leave the whole state at its start values, not a part of what stood
        // before the damage.
        if (damaged)
            QCOMPARE(describe(read.state), describe(LiveGameState()));
        if (valueLines == 9) {
            QCOMPARE(read.state.possessionTime[0], fullState().possessionTime[0]);
            QCOMPARE(read.state.quarterback[1], LiveGameState().quarterback[1]);
        }
        QCOMPARE(read.errorString, QString());
    }

    void missingFileReadsNothing()
    {
        QTemporaryDir dir;
        const WorksheetReadResult read = readWorksheetFile(dir.filePath("team.l4"));
        QCOMPARE(read.stop, WorksheetStop::NotOpened);
        QCOMPARE(read.valueLines, 0);
        QVERIFY(!read.gridRead);
        // A missing file shares its stop with a damaged one; the error text is what tells them
        // apart.
        QVERIFY(!read.errorString.isEmpty());
        QCOMPARE(describe(read.state), describe(LiveGameState()));
    }

    void writesTheStoredLayout_data()
    {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<int>("kind");
        QTest::newRow("a game in the third quarter") << "full.l3" << 0;
        QTest::newRow("marker lines, an empty log, no grid yet") << "markers.l2" << 1;
    }
    void writesTheStoredLayout()
    {
        QFETCH(QString, golden);
        QFETCH(int, kind);
        LiveGameState state;
        if (kind == 0) {
            state = fullState();
            // fullState() has no team names because reading does not return them, but the stored
            // file has them, so they are filled in before the bytes are compared.
            state.teamName = {"Hawks", "Eagles"};
        } else {
            // The logs hold the file's own marker lines as text, and logs[2] is empty. The golden
            // file fixes how the writer keeps such lines from being read as markers.
            state.logs[2] = "";
            state.logs[0] = "UnPosted Stat Log\r\nEagles>#22 Smith>Rush>4>yds>2nd\r\nGRIDLOG [END]";
            state.logs[1] = "Posted Stat Log\r\nOpponent Stat Log\r\nGRIDLOG [START]";
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("team.l3");
        // The text is set beforehand to show that a successful write clears it.
        QString error = "untouched";
        QVERIFY(writeWorksheetFile(path, state, &error));
        QCOMPARE(error, QString());
        QCOMPARE(readBytes(path), readBytes(dataFile(golden)));
    }

    void roundTripGivesEveryValueBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("team.l3");
        LiveGameState state = fullState();
        state.teamName = {"Hawks", "Eagles"};
        QVERIFY(writeWorksheetFile(path, state));
        const WorksheetReadResult read = readWorksheetFile(path);
        QCOMPARE(read.stop, WorksheetStop::Complete);
        QCOMPARE(read.valueLines, 45);
        // Compared without the team names: they are written but not read back.
        QCOMPARE(describe(read.state), describe(fullState()));
    }

    void roundTripKeepsTheLogsApart_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("one line") << "Eagles>#22 Smith>Rush>4" << "Eagles>#22 Smith>Rush>4";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank lines dropped") << "a\r\n\r\n   \r\nb\r\n" << "a\r\nb";
        // A bare \n and a bare \r both end a line, so this text comes back as three lines joined
        // with \r\n.
        QTest::newRow("bare line feeds") << "a\nb\rc" << "a\r\nb\r\nc";
        // A log line equal to a marker comes back with one blank in front. The blank stops it from
        // ending the log and stays part of the text.
        for (const char *marker :
             {"Posted Stat Log", "UnPosted Stat Log", "Opponent Stat Log", "GRIDLOG [START]", "GRIDLOG [END]"}) {
            QTest::addRow("%s", marker) << QStringLiteral("a\r\n%1\r\nb").arg(QLatin1String(marker))
                                       << QStringLiteral("a\r\n %1\r\nb").arg(QLatin1String(marker));
        }
        // A line that already has the blank gets no second one, so saving and loading again and
        // again does not lengthen it.
        QTest::newRow("marker with a blank already") << " GRIDLOG [END]" << " GRIDLOG [END]";
    }
    void roundTripKeepsTheLogsApart()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        QTemporaryDir dir;
        const QString path = dir.filePath("team.l3");
        LiveGameState state = fullState();
        // The three logs get the same text, so a line that slipped from one log into the next
        // would make both differ.
        for (QString &log : state.logs)
            log = written;
        QVERIFY(writeWorksheetFile(path, state));
        const WorksheetReadResult result = readWorksheetFile(path);
        QCOMPARE(result.stop, WorksheetStop::Complete);
        for (const QString &log : result.state.logs)
            QCOMPARE(log, read);
        // The opponent log stands right before the grid. A marker in it that was taken for a real
        // one would start or end the grid in the wrong place.
        QCOMPARE(result.state.eventGrid, fullState().eventGrid);
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("directoryInPlace");
        QTest::newRow("disk full") << false;
        QTest::newRow("a folder of that name") << true;
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(bool, directoryInPlace);
        QTemporaryDir dir;
        const QString path = dir.filePath("team.l3");
        const QByteArray old = "0\r\nEagles\r\n";
        if (directoryInPlace)
            QVERIFY(QDir(dir.path()).mkpath("team.l3/inside"));
        else
            writeBytes(path, old);
        QString error;
        // Starts as true, with an empty error text, so both have to be changed by the failing
        // call.
        bool written = true;
        {
            // The optional makes the cap depend on the row. The block ends its life before the
            // checks, and the old file was written before it began.
            std::optional<FileSizeCap> full;
            if (!directoryInPlace)
                full.emplace(64);
            written = writeWorksheetFile(path, fullState(), &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        if (directoryInPlace)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readBytes(path), old);
        // Hidden entries are listed too, so a temporary file left behind by the failed write would
        // show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"team.l3"});
    }

    void fileNameCarriesTheGameNumber_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("name");
        QTest::newRow("game 3") << 3 << "/data/eagles.l3";
        QTest::newRow("game 12") << 12 << "/data/eagles.l12";
    }
    void fileNameCarriesTheGameNumber()
    {
        QFETCH(int, game);
        QFETCH(QString, name);
        // The folder comes with its closing slash, and the game number is appended without
        // padding, so two digits work as well.
        QCOMPARE(worksheetFileName("/data/", "eagles", game), name);
    }

    void columnsFollowTheBall_data()
    {
        QTest::addColumn<QString>("offenceSide");
        QTest::addColumn<int>("columnOfTeam0");
        QTest::addColumn<int>("teamInColumn0");
        QTest::newRow("own team has the ball") << "0" << 0 << 0;
        QTest::newRow("opponent has the ball") << "1" << 1 << 1;
    }
    void columnsFollowTheBall()
    {
        QFETCH(QString, offenceSide);
        QFETCH(int, columnOfTeam0);
        QFETCH(int, teamInColumn0);
        LiveGameState state;
        state.offenceSide = offenceSide;
        // With "0" team 0 is in column 0; with "1" the two swap. A swap undoes itself, so both
        // functions give the same numbers, and the second team gets 1 minus the first.
        QCOMPARE(columnOfTeam(state, 0), columnOfTeam0);
        QCOMPARE(columnOfTeam(state, 1), 1 - columnOfTeam0);
        QCOMPARE(teamInColumn(state, 0), teamInColumn0);
        QCOMPARE(teamInColumn(state, 1), 1 - teamInColumn0);
        QCOMPARE(eventGridTitles().size(), EventGridColumns);
    }
};

#include "testmain.h"
// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it,
// as done below.
BRINDLE_TEST(TestWorksheetFile)
#include "tst_worksheetfile.moc"
