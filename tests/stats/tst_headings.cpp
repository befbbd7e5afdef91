/*
 * Exercises the building of the stat heading table and the hint text made from it.
 * BuildStatHeadings fills a StatHead from the catalogue or from headings.inf, marks the statistics
 * that are on and may ask questions through a scripted asker; StatDescription then turns a table
 * entry into a hint and can build a missing table itself. The tests share one temporary folder and
 * one asker, so the heading file and the recorded messages are cleared before a test or data row
 * starts. Answers must be scripted before the build that needs them, and an answer left over fails
 * the test afterwards.
 */
#include "platform/asker.h"
#include "platform/textfile.h"
#include "stats/statcatalogue.h"
#include "stats/statdescription.h"
#include "stats/stathead.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// These go to answerMsg as message texts: NoStats for a prompting build that finds no picked
// statistic in a ticked category, Damaged for a headings.inf that ends too early.
const QString NoStats = QStringLiteral("There are no stats selected for the report.  Please check the at "
                                       "least one option in the Stat Filter");
const QString Damaged = QStringLiteral("An error occured reading your header file (header.inf).\n\n"
                                       "OK to create a new file now ?");

// Offensive and Rushing ticked, carries on 2nd down picked: one statistic on, no message.
HeadingOptions rushingOptions()
{
    HeadingOptions o;
    o.setBox(HeadingOptions::Offensive, 1);
    o.setBox(HeadingOptions::Rushing, 1);
    // A pick counts only as the exact text "-1"; "1", "0" and "-1 " leave the statistic off.
    o.statPick[1] = QStringLiteral("-1");
    return o;
}

QStringList teamNames()
{
    // The number in a name is its index, so a heading tells which entry was used: code 52 shows
    // U0, code 90 shows U20 and code 144 shows U19.
    QStringList names;
    for (int n = 0; n < 21; ++n)
        names << QStringLiteral("U%1").arg(n);
    return names;
}

QStringList readLines(const QString &path)
{
    TextFileReader reader;
    QStringList lines;
    reader.readAll(path, lines);
    return lines;
}

// The headings.inf line of a code (1-based), 0 for a code without one.
int fileLine(int code)
{
    return code >= 1 && code <= 144 ? code : code >= 200 && code <= 260 ? code - 55 : 0;
}

} // namespace

class TestHeadings : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    ScriptedAsker m_prompts;
    // Failures reported by the asker are gathered here and checked in cleanup, because a QVERIFY
    // inside the callback would return from the callback only and let the test run on.
    QStringList m_failures;

    // Ends with a slash, because file names are appended to it directly.
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString headingsPath() const { return folder() + QStringLiteral("headings.inf"); }

    // Holds what one build call returns, together with the starting values it was given, so a test
    // can tell a value that was set from one that was left alone.
    struct Built {
        StatHead table;
        // -5 is a marker that the expected results do not produce by themselves; a patPoints still
        // at -5 after the build was not written.
        qint16 computeMode = -5, percentFactor = -5, patPoints = -5;
        // The build replaces this with "0" when no picked statistic is on, and leaves "TEAM"
        // otherwise.
        QString subject = QStringLiteral("TEAM");
        bool ok = false;
        QString error;
    };
    // With quiet set, a null asker is passed: the build then shows no message and neither creates
    // nor rewrites headings.inf. Without it, a build can write the file even in tests that look
    // only at the table.
    Built build(const HeadingOptions &options, bool quiet = false, qint16 patPointsIn = -5)
    {
        Built b;
        b.patPoints = patPointsIn;
        b.ok = BuildStatHeadings(b.table, b.computeMode, b.percentFactor, b.patPoints, b.subject,
                                 options, folder(), quiet ? nullptr : &m_prompts, &b.error);
        return b;
    }
    void writeHeadings(const QStringList &lines)
    {
        TextFileWriter writer;
        QVERIFY(writer.writeLines(headingsPath(), lines));
    }

private slots:
    // Qt Test runs this before a data row as well as before a plain test, so a heading file
    // written by one row cannot reach the next.
    void init()
    {
        QFile::remove(headingsPath());
        m_prompts.clearShown();
        m_failures.clear();
        m_prompts.onFailure = [this](const QString &why) { m_failures << why; };
    }
    void cleanup()
    {
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
        // An expected message that never came leaves its answer pending, so this catches missing
        // messages as the failure list catches reported ones.
        QCOMPARE(m_prompts.pending(), 0);
    }

    // The user statistics do not follow code order: code 90 takes name 20, code 131 takes name 6,
    // and code 248 takes name 4 with "/G" or "/Game" added. The blank at the end of "CPat "
    // belongs to the heading and must survive.
    void catalogue_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shortHeading");
        QTest::addColumn<QString>("longHeading");
        QTest::newRow("cell 0") << 199 << "C1" << "Carry 1";
        QTest::newRow("trailing blank") << 4 << "CPat " << "Carry Pat";
        QTest::newRow("rushing +yards") << 5 << "+Yd1" << "+Yards1";
        QTest::newRow("receiving +yards") << 28 << "+Yd1" << "+Yards1";
        QTest::newRow("odd spelling") << 20 << "Att3" << "Pass Attemp 3";
        QTest::newRow("passing yards") << 45 << "Yards" << "Passing Yards";
        QTest::newRow("safety") << 56 << "Safety" << "Safety";
        QTest::newRow("punt return avg") << 232 << "Avg" << "Average";
        QTest::newRow("fg 35-45") << 238 << "<45%" << "<45%";
        QTest::newRow("pat penalty yards") << 130 << "PATYd" << "PATPenalty Yards";
        QTest::newRow("games") << 258 << "Gam" << "Games";
        QTest::newRow("total offence") << 260 << "Tot Off Yrds" << "Total Offensive Yards";
        QTest::newRow("user name 20") << 90 << "U20" << "U20";
        QTest::newRow("user name 6") << 131 << "U6" << "U6";
        QTest::newRow("user name 4 per game") << 248 << "U4/G" << "U4/Game";
    }
    void catalogue()
    {
        QFETCH(int, code);
        QFETCH(QString, shortHeading);
        QFETCH(QString, longHeading);
        // The user headings box stays unticked, so the texts come from the catalogue and the user
        // names.
        HeadingOptions o = rushingOptions();
        o.userStatNames = teamNames();
        const Built b = build(o, true);
        QCOMPARE(b.table.shortHeading(code), shortHeading);
        QCOMPARE(b.table.longHeading(code), longHeading);
    }

    void onlyStatisticsCarryText()
    {
        HeadingOptions o;
        // With all boxes ticked and all picks made, a code that is still off can only be off
        // because it is not a statistic. The user headings box is ticked too, but init has removed
        // the file, so the defaults remain.
        o.boxes.fill(1);
        for (QString &pick : o.statPick)
            pick = QStringLiteral("-1");
        const Built b = build(o, true);
        for (int code = 0; code <= StatBound; ++code) {
            const bool statistic = StatCatalogue::isStatistic(code);
            // Column 0 holds no text, even for a code that is a statistic.
            QCOMPARE(b.table.text(code, 0), QString());
            QCOMPARE(b.table.shortHeading(code).isEmpty(), !statistic);
            QCOMPARE(b.table.longHeading(code).isEmpty(), !statistic);
            QCOMPARE(b.table.isOn(code), statistic);
        }
        QCOMPARE(b.subject, QStringLiteral("TEAM"));
    }

    void initialCaptionsBeforeATeamLoads()
    {
        // No user names are set here, so placeholders show. Code 109 has the long form even as its
        // short heading, and the per game statistic 248 adds its suffix to the placeholder.
        const Built b = build(rushingOptions(), true);
        QCOMPARE(b.table.shortHeading(52), QStringLiteral("User Def"));
        QCOMPARE(b.table.shortHeading(98), QStringLiteral("User Def"));
        QCOMPARE(b.table.shortHeading(90), QStringLiteral("User Def"));
        QCOMPARE(b.table.shortHeading(109), QStringLiteral("User Defined"));
        QCOMPARE(b.table.longHeading(144), QStringLiteral("User Defined"));
        QCOMPARE(b.table.longHeading(248), QStringLiteral("User Defined/Game"));
    }

    // The factor is 100 only for a box value of 1; a greyed box, value 2, gives 1 like an empty
    // one. The points come from the number at the start of the text, rounded half to even: 2.5
    // gives 2 and 3.5 gives 4. Text without a number gives 0, while 99999 does not fit a qint16
    // and leaves the caller's -5 in place.
    void returnedValues_data()
    {
        QTest::addColumn<int>("percentBox");
        QTest::addColumn<QString>("patText");
        QTest::addColumn<int>("percentFactor");
        QTest::addColumn<int>("patPoints");
        QTest::newRow("defaults") << 0 << "1" << 1 << 1;
        QTest::newRow("percent ticked") << 1 << "2" << 100 << 2;
        QTest::newRow("percent greyed") << 2 << "2" << 1 << 2;
        QTest::newRow("half to even down") << 0 << " 2.5" << 1 << 2;
        QTest::newRow("half to even up") << 0 << "3.5 pts" << 1 << 4;
        QTest::newRow("no number") << 0 << "abc" << 1 << 0;
        QTest::newRow("out of range keeps the old value") << 0 << "99999" << 1 << -5;
    }
    void returnedValues()
    {
        QFETCH(int, percentBox);
        QFETCH(QString, patText);
        QFETCH(int, percentFactor);
        QFETCH(int, patPoints);
        HeadingOptions o = rushingOptions();
        o.setBox(HeadingOptions::Percentages, percentBox);
        o.kickedPatPoints = patText;
        const Built b = build(o, true);
        QCOMPARE(b.computeMode, qint16(3));
        QCOMPARE(int(b.percentFactor), percentFactor);
        QCOMPARE(int(b.patPoints), patPoints);
    }

    // A pick takes effect only if a ticked category owns its code. In the first row 41 is picked
    // but its category is not ticked, so it stays off. Code 260 is shared: ticking either 18 or 19
    // together with 0 is enough. Without 0, box 18 has no effect, as the third row shows.
    void marks_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<bool>("noStats");
        using L = QList<int>;
        QTest::newRow("rushing") << L{0, 18} << L{199, 5, 260, 41} << L{199, 5, 260} << false;
        QTest::newRow("receiving takes 260 too") << L{0, 19} << L{260, 18, 1} << L{260, 18} << false;
        QTest::newRow("rushing without its group") << L{18} << L{1, 5} << L{} << true;
        QTest::newRow("kicking group") << L{3, 22, 23} << L{85, 242, 69, 240, 93, 82} << L{85, 242, 69, 240} << false;
        QTest::newRow("penalties hold user stats") << L{4} << L{131, 144, 257, 101} << L{131, 144, 257} << false;
        QTest::newRow("defence") << L{1} << L{248, 101, 119} << L{248, 101} << false;
        QTest::newRow("kick returns") << L{2} << L{59, 232, 64} << L{59, 232, 64} << false;
        // Boxes 17 and 26 turn on 258 and 259 without a pick, but these two do not count as a
        // selection, so the message still comes and the subject becomes "0". Pick 1 stays off
        // because box 18 is not ticked.
        QTest::newRow("games and points do not count") << L{17, 26, 0} << L{1} << L{258, 259} << true;
        // These codes belong to no category that a pick can switch on. Code 258 depends on its own
        // box, so picking it does nothing.
        QTest::newRow("picks outside any category") << L{0, 1, 2, 3, 4, 18, 19, 20, 21, 22, 23, 24, 25}
                                                    << L{0, 150, 261, 258} << L{} << true;
    }
    void marks()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, picked);
        QFETCH(QList<int>, on);
        QFETCH(bool, noStats);
        HeadingOptions o;
        for (int box : ticked)
            o.setBox(box, 1);
        for (int code : picked)
            o.statPick[size_t(code)] = QStringLiteral("-1");
        // Scripted only for the rows that expect it; in another row the unused answer would fail
        // cleanup.
        if (noStats)
            m_prompts.answerMsg(Answer::OK, NoStats);
        const Built b = build(o);
        QList<int> marked;
        for (int code = 0; code <= StatBound; ++code)
            if (b.table.isOn(code))
                marked << code;
        // The marked codes are gathered in ascending order, while the rows list theirs in the
        // order of the picks.
        std::sort(on.begin(), on.end());
        QCOMPARE(marked, on);
        QCOMPARE(b.subject, noStats ? QStringLiteral("0") : QStringLiteral("TEAM"));
    }

    void onlyExactTicksAndPicksCount_data()
    {
        QTest::addColumn<int>("boxValue");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<bool>("on");
        QTest::newRow("ticked, picked") << 1 << "-1" << true;
        QTest::newRow("greyed box") << 2 << "-1" << false;
        QTest::newRow("pick 1") << 1 << "1" << false;
        QTest::newRow("pick 0") << 1 << "0" << false;
        QTest::newRow("pick with a blank") << 1 << "-1 " << false;
    }
    void onlyExactTicksAndPicksCount()
    {
        QFETCH(int, boxValue);
        QFETCH(QString, pick);
        QFETCH(bool, on);
        HeadingOptions o;
        // The group box stays ticked in all rows, so the result depends on the Passing box and the
        // pick alone. The quiet build still sets the subject to "0" when nothing is on; only the
        // message is left out.
        o.setBox(HeadingOptions::Offensive, 1);
        o.setBox(HeadingOptions::Passing, boxValue);
        o.statPick[230] = pick;
        const Built b = build(o, true);
        QCOMPARE(b.table.isOn(230), on);
        QCOMPARE(b.subject, on ? QStringLiteral("TEAM") : QStringLiteral("0"));
        QVERIFY(m_prompts.shown().isEmpty());
    }

    void missingFileIsWrittenWithDefaults()
    {
        // The user headings box is not ticked, yet a build with an asker still creates the missing
        // file, and without asking.
        HeadingOptions o = rushingOptions();
        o.userStatNames = teamNames();
        const Built b = build(o);
        QVERIFY(b.ok);
        QVERIFY(m_prompts.shown().isEmpty());

        QFile file(headingsPath());
        // Opened without the Text flag, so the line ends arrive as they are on disk.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("C2,Carry 2\r\nC3,Carry 3\r\nC4,Carry 4\r\nCPat ,Carry Pat\r\n"));
        QVERIFY(bytes.endsWith("\r\nTot Off Yrds,Total Offensive Yards\r\n"));
        // 205 lines are 144 for codes 1 to 144 and 61 for codes 200 to 260. The same count for CR
        // LF pairs and for bare LF shows that no line ends in LF alone.
        QCOMPARE(bytes.count("\r\n"), 205);
        QCOMPARE(bytes.count('\n'), 205);

        const QStringList lines = readLines(headingsPath());
        QCOMPARE(lines.size(), 205);
        QCOMPARE(lines[52 - 1], QStringLiteral("U0,U0"));
        QCOMPARE(lines[90 - 1], QStringLiteral("U20,U20"));
        QCOMPARE(lines[144 - 1], QStringLiteral("U19,U19"));
        QCOMPARE(lines[145 - 1], QStringLiteral("Carries,Carries"));
        QCOMPARE(lines[fileLine(248) - 1], QStringLiteral("U4/G,U4/Game"));
        QCOMPARE(lines[fileLine(238) - 1], QStringLiteral("<45%,<45%"));
    }

    void quietFormChangesNoFile()
    {
        const Built b = build(HeadingOptions(), true);
        QCOMPARE(b.subject, QStringLiteral("0"));
        QVERIFY(b.ok);
        QVERIFY(!QFile::exists(headingsPath()));

        // A damaged file stays as it is and keeps what it gave.
        HeadingOptions o = rushingOptions();
        o.setBox(HeadingOptions::UserHeadings, 1);
        // Only codes 1 and 2 get a line. Code 3 therefore keeps its default "C4", and the quiet
        // build neither asks about the short file nor replaces it.
        writeHeadings({QStringLiteral("A,B"), QStringLiteral("C,D")});
        const Built d = build(o, true);
        QCOMPARE(d.table.shortHeading(1), QStringLiteral("A"));
        QCOMPARE(d.table.shortHeading(3), QStringLiteral("C4"));
        QCOMPARE(readLines(headingsPath()).size(), 2);
        QVERIFY(m_prompts.shown().isEmpty());
    }

    void userHeadingsAreReadAndTrimmed()
    {
        QStringList lines = readLines(QStringLiteral(TEST_DATA_DIR "/headings-edited.inf"));
        // One line more than the 205 that have a code; the surplus line must not make the file
        // count as damaged.
        QCOMPARE(lines.size(), 206);
        writeHeadings(lines);

        HeadingOptions o = rushingOptions();
        o.userStatNames = teamNames();
        const Built plain = build(o);
        QCOMPARE(plain.table.shortHeading(1), QStringLiteral("C2"));

        o.setBox(HeadingOptions::UserHeadings, 1);
        const Built b = build(o);
        QVERIFY(m_prompts.shown().isEmpty());
        QCOMPARE(b.table.shortHeading(1), QStringLiteral("Car 2"));
        QCOMPARE(b.table.longHeading(1), QStringLiteral("Carry, second down"));
        QVERIFY(b.table.isOn(1));
        // An empty heading from the file replaces the default, which for code 2 would be "C3". A
        // line without a comma gives a short heading and an empty long one, as code 3 shows.
        QCOMPARE(b.table.shortHeading(2), QString());
        QCOMPARE(b.table.longHeading(2), QString());
        QCOMPARE(b.table.shortHeading(3), QStringLiteral("NoComma"));
        QCOMPARE(b.table.longHeading(3), QString());
        // For a user statistic the file wins over the user name, which would have given "U0".
        QCOMPARE(b.table.shortHeading(52), QStringLiteral("Pancakes"));
        QCOMPARE(b.table.longHeading(52), QStringLiteral("Pancake Blocks"));
        QCOMPARE(b.table.shortHeading(260), QStringLiteral("TOY"));
        // No line stands for cell 0, whatever the file says.
        QCOMPARE(b.table.shortHeading(199), QStringLiteral("C1"));
        QCOMPARE(b.table.longHeading(199), QStringLiteral("Carry 1"));
        QCOMPARE(readLines(headingsPath()), lines);
    }

    void emptyFileIsRewrittenSilently()
    {
        // No first line can be read, so this counts as a missing file: defaults are written and
        // nothing is asked. One readable line is enough to make it a damaged file instead.
        writeHeadings({});
        HeadingOptions o = rushingOptions();
        o.setBox(HeadingOptions::UserHeadings, 1);
        const Built b = build(o);
        QVERIFY(m_prompts.shown().isEmpty());
        QCOMPARE(b.table.shortHeading(1), QStringLiteral("C2"));
        const QStringList lines = readLines(headingsPath());
        QCOMPARE(lines.size(), 205);
        QCOMPARE(lines.first(), QStringLiteral("C2,Carry 2"));
    }

    // A file needs 205 lines to be complete, so 204 lines fail on the very last one. Cancel keeps
    // the codes read so far and leaves the file alone; OK drops them, restores the defaults and
    // writes a new file.
    void shortFile_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("answer");
        QTest::newRow("150 lines, cancel keeps what was read") << 150 << int(Answer::Cancel);
        QTest::newRow("150 lines, ok starts over") << 150 << int(Answer::OK);
        // The first line was read, so this is a damaged file, not an empty one.
        QTest::newRow("1 line, cancel") << 1 << int(Answer::Cancel);
        QTest::newRow("204 lines, cancel") << 204 << int(Answer::Cancel);
        QTest::newRow("204 lines, ok") << 204 << int(Answer::OK);
    }
    void shortFile()
    {
        QFETCH(int, lineCount);
        QFETCH(int, answer);
        QStringList lines;
        // S and L names occur in no default heading, so a heading shows whether it came from the
        // file.
        for (int n = 1; n <= lineCount; ++n)
            lines << QStringLiteral("S%1,L%1").arg(n);
        writeHeadings(lines);

        HeadingOptions o; // nothing picked: the no-stats message comes on every run
        o.setBox(HeadingOptions::UserHeadings, 1);
        // The answers are scripted in the order of the messages: first no stats, then the damaged
        // file. After OK the build starts over and reports no stats a second time. That order is
        // why the damaged file message is looked up at index 1 below.
        m_prompts.answerMsg(Answer::OK, NoStats);
        m_prompts.answerMsg(answer, Damaged);
        if (answer == Answer::OK)
            m_prompts.answerMsg(Answer::OK, NoStats);
        const Built b = build(o);
        QVERIFY(b.ok);
        QCOMPARE(m_prompts.shown().at(1).title, QStringLiteral("Problem with file (headings.inf)"));
        // Only the low four bits are compared with the button set; other style bits are masked
        // out.
        QCOMPARE(m_prompts.shown().at(1).style & 0xF, int(Mb::OKCancel));
        QCOMPARE(b.subject, QStringLiteral("0"));

        if (answer == Answer::Cancel) {
            // Codes before the failing line come from the file, the rest keep their defaults.
            for (int line = 1; line <= 205; ++line) {
                const int code = line <= 144 ? line : line + 55;
                const QString expected = line <= lineCount ? QStringLiteral("S%1").arg(line)
                                                           : StatCatalogue::shortHeading(code);
                // Where the catalogue has no heading of its own there is no default to compare
                // with, so the code is passed over.
                if (!expected.isEmpty())
                    QCOMPARE(b.table.shortHeading(code), expected);
            }
            QCOMPARE(b.table.shortHeading(260), QStringLiteral("Tot Off Yrds"));
            QCOMPARE(b.table.longHeading(199), QStringLiteral("Carry 1"));
            QCOMPARE(readLines(headingsPath()), lines);
        } else {
            QCOMPARE(b.table.shortHeading(1), QStringLiteral("C2"));
            QCOMPARE(b.table.shortHeading(205), QStringLiteral("-Yds/Carry"));
            const QStringList rewritten = readLines(headingsPath());
            QCOMPARE(rewritten.size(), 205);
            QCOMPARE(rewritten.first(), QStringLiteral("C2,Carry 2"));
        }
    }

    void unwritableFolderIsReported()
    {
        QTemporaryDir dir;
        // The folder "gone" is never created, so headings.inf can be neither read nor written
        // there. The build must return false with an error text, yet still leave a usable table of
        // defaults.
        const QString missing = dir.path() + QStringLiteral("/gone/");
        StatHead table;
        qint16 mode = 0, percent = 0, pat = 0;
        QString subject, error;
        const bool ok = BuildStatHeadings(table, mode, percent, pat, subject, rushingOptions(), missing,
                                          &m_prompts, &error);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(table.shortHeading(1), QStringLiteral("C2"));
        QVERIFY(m_prompts.shown().isEmpty());
    }

    // In mode 1 a hint is the "enter" phrase plus the description. In modes 2 and 3 it is the
    // heading, the "display" phrase and the description, with the Abbreviated box choosing the
    // short or the long heading.
    void description_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("abbreviated");
        QTest::addColumn<QString>("textIn");
        QTest::addColumn<QString>("hint");
        const QString enter = QStringLiteral("Click or use scroll bars to enter the ");
        const QString show = QStringLiteral(": [X] to display the ");
        QTest::newRow("game cell 5") << 5 << 1 << false << ""
            << enter + "yards gained on 1st down ( click  [Yards +]  for - yards)";
        QTest::newRow("game cell 33 repeats 10") << 33 << 1 << false << ""
            << enter + "yards lost on 1st down ( click  [Yards +]  for - yards)";
        // No description and no text from the caller: mode 1 then leaves the phrase standing
        // alone.
        QTest::newRow("game cell 56") << 56 << 1 << false << "" << enter;
        QTest::newRow("game cell 131") << 131 << 1 << false << "" << enter;
        QTest::newRow("filter 230 short") << 230 << 2 << true << "" << "QBRat" + show + "Quarterback Rating";
        QTest::newRow("filter 230 long") << 230 << 2 << false << "" << "QBRating" + show + "Quarterback Rating";
        // Number 0 has its own description but takes its heading from cell 199, hence "C1" and
        // "Carry 1".
        QTest::newRow("filter 0 short") << 0 << 2 << true << ""
            << "C1" + show + "carries on 1st down (or quarter)";
        QTest::newRow("filter 0 long") << 0 << 2 << false << ""
            << "Carry 1" + show + "carries on 1st down (or quarter)";
        QTest::newRow("filter 224 repeats 209") << 224 << 2 << true << "" << "Yds4" + show + "total yards on 4th down ";
        // Without a description, the filter form gives the heading alone and leaves out the
        // "display" phrase.
        QTest::newRow("filter 260") << 260 << 2 << true << "" << "Tot Off Yrds";
        QTest::newRow("filter 260 long") << 260 << 3 << false << "" << "Total Offensive Yards";
        QTest::newRow("filter user cell") << 140 << 2 << false << "" << "U15";
        QTest::newRow("filter 52") << 52 << 2 << true << "" << "U0" + show + "user definable stats";
        QTest::newRow("248 in the game form") << 248 << 1 << false << "" << enter + "average U4/Game/game";
        // The description of 248 is built from the long heading, "average " + "U4/Game" + "/game",
        // even where the hint itself starts with the short heading "U4/G".
        QTest::newRow("248 in the filter form") << 248 << 2 << true << "" << "U4/G" + show + "average U4/Game/game";
        // Text passed in stands in for a description only when the number has none: 261 and 199
        // keep "mine", while 16 replaces it. Number 261 also has no heading, so its hint starts
        // with the colon.
        QTest::newRow("caller's text kept") << 261 << 2 << false << "mine" << show + "mine";
        QTest::newRow("caller's text, game form") << 199 << 1 << false << "mine" << enter + "mine";
        QTest::newRow("caller's text replaced") << 16 << 1 << false << "mine" << enter + "rushing Touchdowns";
    }
    void description()
    {
        QFETCH(int, number);
        QFETCH(int, mode);
        QFETCH(bool, abbreviated);
        QFETCH(QString, textIn);
        QFETCH(QString, hint);
        HeadingOptions o = rushingOptions();
        o.userStatNames = teamNames();
        o.setBox(HeadingOptions::Abbreviated, abbreviated ? 1 : 0);
        // Not const, because StatDescription takes the table by reference and may build it anew.
        Built b = build(o, true);
        QString text = textIn;
        StatDescription(qint16(number), text, qint16(mode), b.table, o, folder());
        QCOMPARE(text, hint);
    }

    void descriptionBuildsAMissingTableQuietly()
    {
        HeadingOptions o; // nothing picked: the quiet build shows no message
        StatHead table;
        QString text;
        // The call fills the empty table, but its own hint still comes without a heading. The
        // second call finds the table ready and starts with "QBRating".
        StatDescription(230, text, 2, table, o, folder());
        QCOMPARE(text, QStringLiteral(": [X] to display the Quarterback Rating"));
        QCOMPARE(table.longHeading(230), QStringLiteral("QBRating"));
        QVERIFY(!QFile::exists(headingsPath()));

        text.clear();
        StatDescription(230, text, 2, table, o, folder());
        QCOMPARE(text, QStringLiteral("QBRating: [X] to display the Quarterback Rating"));

        // Out of range: no heading, and the table is built anew.
        table.setText(230, StatHead::LongColumn, QStringLiteral("changed"));
        text.clear();
        StatDescription(400, text, 2, table, o, folder());
        QCOMPARE(text, QString());
        QCOMPARE(table.longHeading(230), QStringLiteral("QBRating"));
        QVERIFY(m_prompts.shown().isEmpty());

        // A hover over a damaged heading file asks nothing and deletes nothing.
        writeHeadings({QStringLiteral("A,B"), QStringLiteral("C,D")});
        o.setBox(HeadingOptions::UserHeadings, 1);
        StatHead fresh;
        text.clear();
        // The fresh table forces a build with the user headings box ticked, so "A" is read from
        // the two-line file, which must still have both lines afterwards.
        StatDescription(2, text, 2, fresh, o, folder());
        QCOMPARE(fresh.shortHeading(1), QStringLiteral("A"));
        QCOMPARE(readLines(headingsPath()).size(), 2);
        QVERIFY(m_prompts.shown().isEmpty());
    }

    void descriptionTableHoldsItsNumbers()
    {
        int count = 0;
        for (int n = 0; n <= StatBound; ++n)
            if (!StatDescriptionText(n).isEmpty())
                ++count;
        // 188 numbers carry a description; 248 is composed from the table.
        QCOMPARE(count, 187);
        // These numbers must stay empty for StatDescription to keep the caller's text or show its
        // phrase alone.
        QVERIFY(StatDescriptionText(56).isEmpty());
        QVERIFY(StatDescriptionText(131).isEmpty());
        QVERIFY(StatDescriptionText(199).isEmpty());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestHeadings)
#include "tst_headings.moc"
