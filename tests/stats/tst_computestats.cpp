/*
 * Exercises the game statistics arithmetic at four levels: the derived figures on one vector, one
 * game added to running totals, a run of games, and several pages' totals from one pass. Tests
 * fill vectors indexed by stat code, call the function, then compare chosen codes in the game row
 * and the totals. The totals vector, the highest games count and the extra-point options carry
 * state from one call to the next, so game order matters. The run and the page pass are checked
 * against the simpler form beneath them: pages against a run per page, a run against single games.
 */
#include "platform/asker.h"
#include "platform/numtext.h"
#include "stats/computestats.h"
#include "stats/derivedstats.h"

#include <QRandomGenerator>
#include <QTest>
#include <QVector>
#include <cfloat>
#include <limits>
#include <memory>
#include <vector>

namespace {

// "41=20 44=8": code=value pairs into a cleared vector.
StatVector vectorOf(const QString &figures)
{
    // The braces zero the vector, so codes absent from the text read 0 and an empty string gives
    // an all-zero vector.
    StatVector v{};
    const QStringList pairs = figures.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const QStringList kv = pair.split(QLatin1Char('='));
        // A pair needs its equals sign, or kv[1] is out of bounds. The code is used as an index
        // without a check. Figures go through toFloat, so "5=3e38" is a valid pair near the top of
        // single range.
        v[size_t(kv[0].toInt())] = kv[1].toFloat();
    }
    return v;
}

// Marks a derived code as never written.
constexpr float Unset = -777;

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills a table, and the slot of the same
// name without that ending then runs once per row, reading its columns with QFETCH by exact name
// and type.
class TestComputeStats : public QObject {
    Q_OBJECT
private slots:
    // The totals form on a vector that already holds its sums and games count.
    void derivedTotals_data()
    {
        QTest::addColumn<QString>("figures");
        QTest::addColumn<int>("percentFactor");
        QTest::addColumn<bool>("halfAssisted");
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("expected");

        // 8 of 20 is 0.4, and the percent factor scales it to 40 in the next row. With no passes
        // there is nothing to divide by and the code is left unwritten, unlike the rating, which
        // is written as 0.
        QTest::newRow("comp% x1") << "41=20 44=8" << 1 << true << 229 << 0.4f;
        QTest::newRow("comp% x100") << "41=20 44=8" << 100 << true << 229 << 40.0f;
        QTest::newRow("comp% without passes") << "44=3" << 100 << true << 229 << Unset;
        QTest::newRow("rating without passes") << "44=3" << 1 << true << 230 << 0.0f;
        // The four terms of the rating are 1.5, 1.125, 1 and 1.125. Their sum 4.75, over 6 and
        // times 100, is 475 / 6, about 79.17.
        QTest::newRow("rating in single precision") << "41=20 44=12 45=150 46=1 48=1" << 1 << true << 230
                                                    << float(475.0 / 6);
        // Half credit gives 4 + 3 / 2 = 5.5 and whole credit 4 + 3 = 7. The percentages below add
        // the one miss to the divisor: 5.5 / 6.5 and 7 / 8.
        QTest::newRow("tackles half") << "101=4 102=3" << 1 << true << 244 << 5.5f;
        QTest::newRow("tackles whole") << "101=4 102=3" << 1 << false << 244 << 7.0f;
        QTest::newRow("tackle% half") << "101=4 102=3 103=1" << 100 << true << 245 << float(5.5 / 6.5 * 100);
        QTest::newRow("tackle% whole") << "101=4 102=3 103=1" << 1 << false << 245 << 0.875f;
        // The divisor is the sum of both codes: 1 / (3 + 1) is 25 percent.
        QTest::newRow("breakup%") << "116=3 117=1" << 100 << true << 247 << 25.0f;
        QTest::newRow("breakup% none") << "" << 100 << true << 247 << Unset;
        // Each distance divides its own makes by its own attempts, here 2 / 3 and, over 45, 1 / 1.
        // The overall figure pools them as (2 + 1) / (3 + 1) = 0.75 and does not average the two
        // ratios.
        QTest::newRow("fg% <25") << "70=3 75=2 73=1 78=1" << 1 << true << 236 << float(2.0 / 3);
        QTest::newRow("fg% >45") << "70=3 75=2 73=1 78=1" << 100 << true << 239 << 100.0f;
        QTest::newRow("fg% overall") << "70=3 75=2 73=1 78=1" << 1 << true << 240 << 0.75f;
        QTest::newRow("fg% no attempts <15") << "70=3 75=2 73=1 78=1" << 1 << true << 235 << Unset;
        // Net yards are 3 - 12 = -9, and over 2 carries -4.5. A negative result is kept, not
        // raised to 0.
        QTest::newRow("net rushing negative") << "5=3 10=12 199=2" << 1 << true << 211 << -9.0f;
        QTest::newRow("yards/carry keeps sign") << "5=3 10=12 199=2" << 1 << true << 212 << -4.5f;
        // The net is 1 - 5 = -4, spread over 2 to give -2.
        QTest::newRow("net receiving negative") << "28=1 33=5 23=2" << 1 << true << 227 << -2.0f;
        QTest::newRow("no carries: no ratio") << "5=10" << 1 << true << 203 << Unset;
        // The average takes the yards, 40 / 4 = 10, and ignores the 5 in code 119. The combined
        // figure below adds the other yards first: (40 + 4) / 4 = 11.
        QTest::newRow("penalties/G averages yards") << "119=5 125=40 258=4" << 1 << true << 249 << 10.0f;
        QTest::newRow("tot pen/G averages yards") << "119=5 120=1 125=40 126=4 258=4" << 1 << true << 257 << 11.0f;
        QTest::newRow("no games: no average") << "200=5 41=10" << 1 << true << 228 << Unset;
        // The sum 6e38 is above the single precision maximum of about 3.4e38, so the code stays
        // unwritten and no infinity is stored.
        QTest::newRow("sum beyond single range dropped") << "5=3e38 6=3e38" << 1 << true << 202 << Unset;
        // Float by float, 16777216 + 1 + 1 stays 16777216.
        QTest::newRow("sums run in double") << "199=16777216 1=1 2=1" << 1 << true << 200 << 16777218.0f;
    }
    void derivedTotals()
    {
        QFETCH(QString, figures);
        QFETCH(int, percentFactor);
        QFETCH(bool, halfAssisted);
        QFETCH(int, code);
        QFETCH(float, expected);
        StatVector v = vectorOf(figures);
        // Filling the derived codes first makes a skipped code differ from one computed as 0. Code
        // 258 is outside the loop because it is an input, the games count the averages divide by.
        for (int c = 200; c <= 257; ++c)
            v[size_t(c)] = Unset;
        DerivedStats::computeTotals(v, percentFactor, halfAssisted);
        QCOMPARE(v[size_t(code)], expected);
        // The games count must come through unchanged, since deriving the totals reads it but does
        // not count a game.
        QCOMPARE(v[258], vectorOf(figures)[258]);
    }

    // A game's per-game averages are season to date: earlier totals plus this game, over the
    // games count that already includes it; the totals then agree.
    void seasonToDateAverages()
    {
        StatHead heads;
        ComputeOptions options;
        StatVector totals{};
        double maxGames = 0;
        const float carries[] = {10, 14, 6};
        const float penaltyYards[] = {10, 0, 20};
        StatVector game{};
        // The order of the calls matters: totals and maxGames carry over, while the game vector is
        // built afresh each time. Only the last game's row is left for the checks below.
        for (int i = 0; i < 3; ++i) {
            game = vectorOf(QStringLiteral("199=%1 125=%2").arg(carries[i]).arg(penaltyYards[i]));
            ComputeStats(3, 1, maxGames, FilterBypassAll, heads, game, totals, options);
        }
        // Carries are 10 + 14 before this game and 6 in it. The plain count in code 200 stays this
        // game's 6, while the same code in the totals reads 30.
        QCOMPARE(game[201], 10.0f);  // (6 + 24) / 3
        QCOMPARE(game[200], 6.0f);
        QCOMPARE(game[249], 10.0f);  // (20 + 10) / 3
        QCOMPARE(game[257], 10.0f);
        QCOMPARE(totals[201], 10.0f);
        QCOMPARE(totals[200], 30.0f);
        QCOMPARE(totals[258], 3.0f);
        QCOMPARE(maxGames, 3.0);

        // A game row only: counted, derived against the totals, but nothing else added.
        const StatVector before = totals;
        // With -1 as first argument the game still raises the games count, but its figures stay
        // out of the sums. The totals' derived codes keep their old values too, which is why the
        // loop below can compare them all except 258.
        game = vectorOf(QStringLiteral("199=2 41=4 44=2"));
        ComputeStats(-1, 100, maxGames, FilterBypassAll, heads, game, totals, options);
        QCOMPARE(totals[258], 4.0f);
        for (int c = 1; c <= StatBound; ++c) {
            if (c != 258)
                QCOMPARE(totals[size_t(c)], before[size_t(c)]);
        }
        QCOMPARE(game[201], 8.0f);  // (2 + 30) / 4
        // 2 of 4 is 50 because this call passes a percent factor of 100, where the loop above
        // passed 1.
        QCOMPARE(game[229], 50.0f);
        QCOMPARE(maxGames, 4.0);
    }

    // The scoring filter runs after the game's derived statistics and decides the points alone:
    // the game row keeps unfiltered ratios and drops the scoring it does not show, the totals
    // keep every figure, so that their FG% and PAT% read the kicks made.
    void scoringFilterFollowsDerivedStats_data()
    {
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("bypass");
        QTest::addColumn<float>("points");
        QTest::addColumn<float>("fieldGoalsKept");
        QTest::addColumn<float>("tdKept");

        // The full score of the game is 6 for the touchdown, 2 x 3 for the field goals and 3 for
        // the kicks, 15 in all. With no mark and no bypass the points and the scoring codes in the
        // row fall to 0.
        QTest::newRow("nothing shown") << QList<int>{} << "ON" << 0 << 0.0f << 0.0f << 0.0f;
        QTest::newRow("nothing shown, bypass") << QList<int>{} << "ON" << 99 << 15.0f << 2.0f << 1.0f;
        // Marking the derived count of field goals made is enough to keep the distance codes it is
        // summed from, so 2 x 3 = 6 points remain while the touchdown is dropped.
        QTest::newRow("only FG Md shown") << QList<int>{234} << "ON" << 0 << 6.0f << 2.0f << 0.0f;
        // The game's field goals sit in code 75, yet only 78 is marked. One marked distance admits
        // the others, so no points are lost.
        QTest::newRow("one distance shown keeps all") << QList<int>{78, 16, 83} << "ON" << 0 << 15.0f << 2.0f << 1.0f;
        QTest::newRow("marks are case exact") << QList<int>{78, 16, 83} << "on" << 0 << 0.0f << 0.0f << 0.0f;
    }
    void scoringFilterFollowsDerivedStats()
    {
        QFETCH(QList<int>, shown);
        QFETCH(QString, mark);
        QFETCH(int, bypass);
        QFETCH(float, points);
        QFETCH(float, fieldGoalsKept);
        QFETCH(float, tdKept);
        StatHead heads;
        for (int c : shown)
            heads.setText(c, StatHead::MarkColumn, mark);
        ComputeOptions options;
        StatVector totals{};
        double maxGames = 0;
        // 1 rushing TD, 2 of 3 field goals under 25, 3 of 3 kicked extra points.
        StatVector game = vectorOf(QStringLiteral("16=1 70=3 75=2 82=3 83=3"));
        ComputeStats(3, 1, maxGames, qint16(bypass), heads, game, totals, options);

        // These three are the same in every row, since they were derived from the full figures
        // before the filter cleared anything.
        QCOMPARE(game[234], 2.0f);
        QCOMPARE(game[240], float(2.0 / 3));
        QCOMPARE(game[241], 1.0f);
        QCOMPARE(game[75], fieldGoalsKept);
        QCOMPARE(game[16], tdKept);
        QCOMPARE(game[259], points);
        // The totals' points are the sum of the filtered game points, so they follow the filter
        // even though the scoring codes beneath them do not.
        QCOMPARE(totals[259], points);
        QCOMPARE(totals[75], 2.0f);
        QCOMPARE(totals[234], 2.0f);
        QCOMPARE(totals[240], float(2.0 / 3));
        QCOMPARE(totals[16], 1.0f);
        QCOMPARE(totals[83], 3.0f);
        QCOMPARE(totals[241], 1.0f);
    }

    void points_data()
    {
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("kicked");
        QTest::addColumn<QString>("runPass");
        QTest::addColumn<float>("points");

        // Five touchdowns, one from each code, at 6 points each make 30.
        QTest::newRow("touchdowns of every kind") << "16=1 39=1 63=1 68=1 110=1" << "1" << "2" << 30.0f;
        // A passing score belongs to the receiver's line, so counting it for the passer as well
        // would score it twice.
        QTest::newRow("passer's scores do not count") << "48=3 49=2" << "1" << "2" << 0.0f;
        // Five field goals at 3 points and a safety at 2 make 17.
        QTest::newRow("field goals and safety") << "74=1 75=1 76=1 77=1 78=1 113=1" << "1" << "2" << 17.0f;
        QTest::newRow("run and catch extra points") << "17=1 40=2" << "1" << "2" << 6.0f;
        // The product 3 x 1.5 = 4.5 lies midway and rounds to the even 4, where rounding half up
        // would give 5.
        QTest::newRow("kicked value 1.5, 3 kicks: 4.5 to even") << "83=3" << "1.5" << "2" << 4.0f;
        QTest::newRow("kicked value read from its start") << "83=2" << " 2 pts" << "2" << 4.0f;
        // The count is rounded before it is multiplied: 1.5 + 1 = 2.5 becomes 2, and 2 x 3 = 6.
        // Rounding only the product 7.5 would give 8.
        QTest::newRow("count rounds half to even") << "17=1.5 40=1" << "1" << "3" << 6.0f;
    }
    void points()
    {
        QFETCH(QString, figures);
        QFETCH(QString, kicked);
        QFETCH(QString, runPass);
        QFETCH(float, points);
        ComputeOptions options;
        options.kickedPatPoints = kicked;
        options.runPassPatPoints = runPass;
        StatVector game = vectorOf(figures), totals{};
        double maxGames = 0;
        ComputeStats(3, 1, maxGames, FilterBypassAll, StatHead(), game, totals, options);
        QCOMPARE(game[259], points);
        // A text that yields a usable value is left as typed. " 2 pts" is not rewritten to "2".
        QCOMPARE(options.kickedPatPoints, kicked);
    }

    // An unset extra-point value takes 1 or 2 and says so once; the quiet form only takes it.
    void unsetExtraPointValues()
    {
        ScriptedAsker prompts;
        QStringList failures;
        // Failures reported by the scripted asker are gathered as text and tested at the end, so
        // the test output can show what they were.
        prompts.onFailure = [&](const QString &why) { failures << why; };
        prompts.answerMsg(Answer::OK, QStringLiteral("kicked extra point in your Team Form so 1 point"));
        prompts.answerMsg(Answer::OK, QStringLiteral("run or pass for an extra point in your Team Form so 2 points"));
        ComputeOptions options;
        options.kickedPatPoints = QString();
        options.runPassPatPoints = QStringLiteral("0");
        StatVector totals{};
        double maxGames = 0;
        StatVector game = vectorOf(QStringLiteral("83=3 17=1"));
        ComputeStats(3, 1, maxGames, FilterBypassAll, StatHead(), game, totals, options, &prompts);
        // Three kicks at the substituted 1 point and one run at the substituted 2 points make 5.
        QCOMPARE(game[259], 5.0f);
        QCOMPARE(options.kickedPatPoints, QStringLiteral("1"));
        QCOMPARE(options.runPassPatPoints, QStringLiteral("2"));
        QCOMPARE(prompts.messages().size(), 2);
        // The options now hold "1" and "2", so a second game finds both values set and the message
        // count must stay at 2. The same options object has to be passed again for this to hold.
        game = vectorOf(QStringLiteral("83=3"));
        ComputeStats(3, 1, maxGames, FilterBypassAll, StatHead(), game, totals, options, &prompts);
        QCOMPARE(prompts.messages().size(), 2);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));

        // Fresh options and no asker: "x" has no numeric value, so 1 is put in place and written
        // back without a message.
        ComputeOptions quiet;
        quiet.kickedPatPoints = QStringLiteral("x");
        game = vectorOf(QStringLiteral("83=3"));
        ComputeStats(3, 1, maxGames, FilterBypassAll, StatHead(), game, totals, quiet);
        QCOMPARE(game[259], 3.0f);
        QCOMPARE(quiet.kickedPatPoints, QStringLiteral("1"));
    }

    // Settling on its own: the values as they then read, and each value put in place is told
    // before its message shows.
    void settlingTellsOfEachValueBeforeItsMessage_data()
    {
        QTest::addColumn<QString>("kicked");
        QTest::addColumn<QString>("runPass");
        QTest::addColumn<double>("kickedValue");
        QTest::addColumn<double>("runPassValue");
        QTest::addColumn<QStringList>("events");
        const QString kickedMessage = QStringLiteral(
            "message: You did not set the value of a kicked extra point in your Team Form so 1 point will be used");
        const QString runPassMessage = QStringLiteral("message: You did not set the value of a run or pass for an "
                                                      "extra point in your Team Form so 2 points will be used");
        // Fractions are valid values, so 1.5 stands and neither the callback nor the message
        // fires.
        QTest::newRow("both set") << "3" << "1.5" << 3.0 << 1.5 << QStringList();
        QTest::newRow("kicked unset") << "" << "4" << 1.0 << 4.0 << QStringList{"kicked 1", kickedMessage};
        QTest::newRow("run or pass unset") << "2" << "0" << 2.0 << 2.0 << QStringList{"run or pass 2", runPassMessage};
        // A text that is not a number and one that reads as 0 both count as unset. The kicked
        // value is settled completely, callback then message, before the run or pass value is
        // looked at.
        QTest::newRow("both unset") << "x" << " 0" << 1.0 << 2.0
                                    << QStringList{"kicked 1", kickedMessage, "run or pass 2", runPassMessage};
    }
    void settlingTellsOfEachValueBeforeItsMessage()
    {
        QFETCH(QString, kicked);
        QFETCH(QString, runPass);
        QFETCH(double, kickedValue);
        QFETCH(double, runPassValue);
        QFETCH(QStringList, events);
        QStringList seen;
        // The recorder and the callback below append to one list, so the order between telling and
        // showing can be compared as a single sequence. The pointer must be set before the
        // settling call, as showMessage writes through it unchecked.
        struct Recorder : Asker {
            QStringList *seen = nullptr;
            int showMessage(const QString &text, int style, const QString &) override
            {
                *seen << QStringLiteral("message: ") + text;
                return style == Mb::OK ? Answer::OK : Answer::Cancel;
            }
        } prompts;
        prompts.seen = &seen;
        ComputeOptions options;
        options.kickedPatPoints = kicked;
        options.runPassPatPoints = runPass;

        const ExtraPointValues values =
            SettleExtraPointValues(options, &prompts, [&](ExtraPoint which, const QString &value) {
                seen << (which == ExtraPoint::Kicked ? QStringLiteral("kicked ") : QStringLiteral("run or pass "))
                            + value;
            });

        QCOMPARE(values.kicked, kickedValue);
        QCOMPARE(values.runPass, runPassValue);
        QCOMPARE(seen, events);
        // The options must hold texts that read back as the returned values, so a later settling
        // finds them set.
        QCOMPARE(NumText::Val(options.kickedPatPoints), kickedValue);
        QCOMPARE(NumText::Val(options.runPassPatPoints), runPassValue);
    }

    // A run of three games through the filter: extremes over the run, only the shown scoring
    // in the points, every figure in the totals, and each unset extra-point value settled once
    // with its message.
    void threeGameRun()
    {
        ScriptedAsker prompts;
        QStringList failures;
        prompts.onFailure = [&](const QString &why) { failures << why; };
        const QString kickedMessage = QStringLiteral(
            "You did not set the value of a kicked extra point in your Team Form so 1 point will be used");
        const QString runPassMessage = QStringLiteral("You did not set the value of a run or pass for an "
                                                      "extra point in your Team Form so 2 points will be used");
        prompts.answerMsg(Answer::OK, kickedMessage);
        prompts.answerMsg(Answer::OK, runPassMessage);

        StatHead heads;
        // Only these codes are shown. The receiving touchdowns in 39, the field goals and the
        // extra point in 17 therefore earn no points below.
        for (int code : {15, 92, 16, 83, 40})
            heads.setOn(code, true);
        ComputeOptions options;
        options.kickedPatPoints = QString();
        options.runPassPatPoints = QStringLiteral(" 0");
        StatVector totals{};
        double maxGames = 0;
        const QString games[] = {
            QStringLiteral("15=12 92=35 16=1 39=1 74=1 83=2 17=1"),
            QStringLiteral("15=30 92=0 16=2 83=1 40=1"),
            QStringLiteral("15=8 92=20 39=2 78=1 83=1 73=1"),
        };
        // Game 1 scores 6 + 2 kicks = 8. Game 2 scores 12 + 1 kick + 2 for the extra point in code
        // 40 = 15. Game 3 keeps only its kick, 1.
        const float points[] = {8, 15, 1};
        StatVector game{};
        for (int i = 0; i < 3; ++i) {
            game = vectorOf(games[i]);
            ComputeStats(3, 1, maxGames, 0, heads, game, totals, options, &prompts);
            QCOMPARE(game[259], points[i]);
            // Both messages belong to the first game. Checking inside the loop catches a repeat at
            // the game that caused it.
            QCOMPARE(prompts.messages().size(), 2);
        }
        QCOMPARE(prompts.messages(), (QStringList{kickedMessage, runPassMessage}));
        QCOMPARE(options.kickedPatPoints, QStringLiteral("1"));
        QCOMPARE(options.runPassPatPoints, QStringLiteral("2"));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));

        // The last game's row: filtered scoring codes, unfiltered derived figures.
        QCOMPARE(game[39], 0.0f);
        QCOMPARE(game[78], 0.0f);
        QCOMPARE(game[234], 1.0f);
        QCOMPARE(game[240], 1.0f);

        QCOMPARE(totals[258], 3.0f);
        // The longest is the maximum of 12, 30 and 8. The shortest in code 92 skips the 0 of game
        // 2 as no entry, leaving the smaller of 35 and 20.
        QCOMPARE(totals[15], 30.0f);
        QCOMPARE(totals[92], 20.0f);
        QCOMPARE(totals[16], 3.0f);
        QCOMPARE(totals[39], 3.0f);
        QCOMPARE(totals[17], 1.0f);
        QCOMPARE(totals[40], 1.0f);
        QCOMPARE(totals[74], 1.0f);
        QCOMPARE(totals[78], 1.0f);
        QCOMPARE(totals[83], 4.0f);
        QCOMPARE(totals[234], 2.0f);
        QCOMPARE(totals[233], 1.0f);
        // Two field goals made over the single attempt typed give 2 at factor 1. Game 1 has a made
        // kick with no attempt, and the ratio is not capped at 1.
        QCOMPARE(totals[240], 2.0f);
        // 8 + 15 + 1, the sum of the games' filtered points. The unfiltered totals above would
        // give more.
        QCOMPARE(totals[259], 24.0f);
        QCOMPARE(maxGames, 3.0);
    }

    void extremes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("total");
        QTest::addColumn<float>("game");
        QTest::addColumn<float>("expected");
        // For these codes 0 means no entry, so it must neither win as the smallest value nor stop
        // the first real value from being taken. The rows cover 0 on each side and on both.
        const int shortest[] = {92, 100};
        for (int code : shortest) {
            const QByteArray c = QByteArray::number(code);
            QTest::newRow(c + " 0 and 0") << code << 0.0f << 0.0f << 0.0f;
            QTest::newRow(c + " none yet") << code << 0.0f << 35.0f << 35.0f;
            QTest::newRow(c + " game without") << code << 35.0f << 0.0f << 35.0f;
            QTest::newRow(c + " shorter") << code << 35.0f << 20.0f << 20.0f;
            QTest::newRow(c + " longer") << code << 35.0f << 40.0f << 35.0f;
        }
        // The total starts at 0 and takes the larger value, so a longest of -5 leaves 0.
        QTest::newRow("longest negative") << 15 << 0.0f << -5.0f << 0.0f;
        QTest::newRow("longest longer") << 47 << 30.0f << 55.0f << 55.0f;
        QTest::newRow("longest shorter") << 99 << 30.0f << 12.0f << 30.0f;
        QTest::newRow("plain sum") << 93 << 30.0f << 12.0f << 42.0f;
        QTest::newRow("large sum") << 93 << 1e38f << 1e38f << 2e38f;
        // The sum 4e38 does not fit a float. The total stays at 3e38 and does not become infinite.
        QTest::newRow("sum beyond single range keeps the total") << 93 << 3e38f << 1e38f << 3e38f;
        QTest::newRow("large values that cancel") << 93 << 3e38f << -3e38f << 0.0f;
        QTest::newRow("not a number keeps the total") << 93 << 30.0f << std::numeric_limits<float>::quiet_NaN() << 30.0f;
        // The exact sum is 16777217.5. Floats of this size are 2 apart, so the nearest one is
        // 16777218.
        QTest::newRow("fraction") << 93 << 16777216.0f << 1.5f << 16777218.0f;
    }
    void extremes()
    {
        QFETCH(int, code);
        QFETCH(float, total);
        QFETCH(float, game);
        QFETCH(float, expected);
        StatVector g{}, t{};
        g[size_t(code)] = game;
        t[size_t(code)] = total;
        ComputeOptions options;
        double maxGames = 0;
        // The total is planted before the call and no other figure is set, so the result shows how
        // this one code combines with the total.
        ComputeStats(3, 1, maxGames, FilterBypassAll, StatHead(), g, t, options);
        QCOMPARE(t[size_t(code)], expected);
    }

    // The first game into cleared totals copies every entry code, the unused 145..198 included.
    void firstGameCopiesIntoTotals()
    {
        StatVector game{}, totals{};
        // The values cycle from 1 to 7 and are never 0, so a code that was not copied shows up as
        // a mismatch, and the shortest codes see a real entry.
        for (int c = 1; c <= 199; ++c)
            game[size_t(c)] = float(c % 7 + 1);
        ComputeOptions options;
        options.totalYardsRushReceive = true;
        double maxGames = 0;
        ComputeStats(1, 1, maxGames, FilterBypassAll, StatHead(), game, totals, options);
        for (int c = 1; c <= 199; ++c)
            QCOMPARE(totals[size_t(c)], game[size_t(c)]);
        QCOMPARE(totals[258], 1.0f);
        // These two checks come first so that the comparisons with the totals below cannot pass
        // merely because both sides are 0.
        QVERIFY(game[259] > 0);
        QVERIFY(game[260] != 0);
        QCOMPARE(totals[259], game[259]);
        QCOMPARE(totals[260], game[260]);
    }

    void gamesCount_data()
    {
        QTest::addColumn<QStringList>("headings");  // "code=heading"
        QTest::addColumn<QString>("figures");
        QTest::addColumn<float>("games");

        // A heading that reads as games makes its figure the number of games this row stands for.
        // With 2 here, the totals go from 5 to 7.
        QTest::newRow("user games stat") << QStringList{"135=Games"} << "135=2" << 2.0f;
        QTest::newRow("zero counts one") << QStringList{"135=Games"} << "135=0" << 1.0f;
        QTest::newRow("negative counts one") << QStringList{"135=Games"} << "135=-2" << 1.0f;
        // Case is ignored. Both headings match and the higher code decides, so the row counts 3
        // games, not 1 and not 4.
        QTest::newRow("last match wins") << QStringList{"133=GAMES", "140=games"} << "133=1 140=3" << 3.0f;
        QTest::newRow("not trimmed") << QStringList{"135= Games"} << "135=2" << 1.0f;
        // Code 130 carries the right heading but is not among the codes searched, so the row
        // counts as one game.
        QTest::newRow("only user stat codes") << QStringList{"130=Games"} << "130=2" << 1.0f;
    }
    void gamesCount()
    {
        QFETCH(QStringList, headings);
        QFETCH(QString, figures);
        QFETCH(float, games);
        StatHead heads;
        for (const QString &h : headings) {
            // The split is at the first equals sign and nothing is trimmed, because the row with a
            // leading space in its heading depends on that space arriving intact.
            const int eq = int(h.indexOf(QLatin1Char('=')));
            heads.setText(h.left(eq).toInt(), StatHead::ShortColumn, h.mid(eq + 1));
        }
        ComputeOptions options;
        StatVector game = vectorOf(figures), totals = vectorOf(QStringLiteral("258=5"));
        double maxGames = 0;
        ComputeStats(3, 1, maxGames, FilterBypassAll, heads, game, totals, options);
        QCOMPARE(game[258], games);
        QCOMPARE(totals[258], 5 + games);
        // maxGames starts at 0 and takes the totals' new count, 5 plus this row's games, not the
        // count of this row alone.
        QCOMPARE(maxGames, double(5 + games));
    }

    void totalOffensiveYards_data()
    {
        QTest::addColumn<QString>("pick260");
        QTest::addColumn<QString>("pick261");
        QTest::addColumn<float>("yards");
        // 30 rushing, 12 receiving, 25 kick and 8 punt return yards.
        QTest::newRow("neither") << "" << "" << 0.0f;
        // 30 + 12 = 42. With returns as well, 25 + 8 more make 75, and returns alone are 33.
        QTest::newRow("rushing and receiving") << "-1" << "0" << 42.0f;
        QTest::newRow("and returns") << "-1" << "-1" << 75.0f;
        QTest::newRow("returns alone") << "" << "-1" << 33.0f;
        // Only the exact text "-1" selects a part. A trailing space or a plain "1" leaves it out,
        // and the result is 0.
        QTest::newRow("picks are exact") << "-1 " << "1" << 0.0f;
    }
    void totalOffensiveYards()
    {
        QFETCH(QString, pick260);
        QFETCH(QString, pick261);
        QFETCH(float, yards);
        StatPickTexts picks;
        picks[260] = pick260;
        picks[261] = pick261;
        ComputeOptions options;
        options.setTotalYardsPicks(picks);
        // The 99 typed into code 260 must be replaced, even by 0 when no part is picked.
        StatVector game = vectorOf(QStringLiteral("5=30 28=12 60=25 65=8 260=99")), totals{};
        double maxGames = 0;
        ComputeStats(3, 1, maxGames, FilterBypassAll, StatHead(), game, totals, options);
        QCOMPARE(game[260], yards);
        QCOMPARE(totals[260], yards);
    }

    // Several pages' totals from one pass give each page what its own run gives: pages that
    // show different scoring, one that counts every scoring code, steady figures and not.
    void pagesShareOnePass_data()
    {
        QTest::addColumn<bool>("steady");
        QTest::addColumn<bool>("gameFigures");
        QTest::addColumn<bool>("readerSays");
        for (const bool reader : {false, true}) {
            const QByteArray how = reader ? ", steadiness from the reader" : "";
            QTest::newRow("steady, totals" + how) << true << false << reader;
            QTest::newRow("steady, games" + how) << true << true << reader;
            QTest::newRow("a negative figure, totals" + how) << false << false << reader;
            QTest::newRow("a negative figure, games" + how) << false << true << reader;
        }
    }
    void pagesShareOnePass()
    {
        QFETCH(bool, steady);
        QFETCH(bool, gameFigures);
        QFETCH(bool, readerSays);
        // A fixed seed gives the same games on every run, so a failing row can be repeated.
        QRandomGenerator random(11);
        QVector<StatVector> games(9);
        for (StatVector &game : games) {
            game.fill(0);
            for (int code = 1; code <= 144; ++code)
                game[size_t(code)] = float(random.bounded(3) == 0 ? random.bounded(40) : 0);
            game[199] = float(random.bounded(4));
        }
        // A single negative figure in one game is enough to make that game differ in steadiness
        // from the others.
        if (!steady)
            games[4][1] = -3;
        // Games that score nothing, one with a -0 among its scoring codes, beside games that score.
        for (int g : {0, 2, 5}) {
            for (int code : {16, 39, 63, 68, 110, 74, 75, 76, 77, 78, 113, 83, 17, 40})
                games[g][size_t(code)] = 0;
        }
        // Negative zero equals 0 in a comparison but has different bits, so this game must still
        // count as one that scores nothing.
        games[2][83] = -0.0f;

        StatHead touchdowns, kicking, none;
        for (int code : {16, 39, 63})
            touchdowns.setOn(code, true);
        for (int code : {75, 83})
            kicking.setOn(code, true);
        // The last two pages have the same headings and differ only in the bypass below. The
        // fourth counts every scoring code although none is marked.
        const ComputeHeadings heads[] = {ComputeHeadings(touchdowns), ComputeHeadings(kicking), ComputeHeadings(none),
                                         ComputeHeadings(none)};
        const qint16 bypass[] = {1, 1, 1, FilterBypassAll};
        constexpr int Pages = 4;

        ComputeOptions options;
        options.totalYardsRushReceive = true;
        options.runPassPatPoints = QStringLiteral("3");
        StatVector expected[Pages], actual[Pages];
        QVector<StatVector> expectedGames[Pages], actualGames[Pages];
        std::vector<PageCompute> pages;
        for (int p = 0; p < Pages; ++p) {
            expected[p].fill(0);
            actual[p].fill(0);
            double maxGames = 0;
            // Each page gets its own copy, since ComputeGames changes the games it is given and
            // the next page must start from the raw figures.
            expectedGames[p] = games;
            ComputeGames(100, maxGames, bypass[p], heads[p], expectedGames[p].data(), games.size(), gameFigures,
                         expected[p], options);
            // The buffer needs its final size before data() is taken, as a later resize could move
            // it. The page entries hold bare pointers to headings, totals and games, which must
            // stay alive and in place until the shared pass is done.
            actualGames[p].resize(games.size());
            pages.push_back({&heads[p], bypass[p], &actual[p], actualGames[p].data()});
        }
        const QVector<StatVector> raw = games;
        QVector<StatVector> work(games.size());
        double maxGames = 0;
        // Stays null unless the row supplies the steadiness itself, so both ways of calling the
        // pass are covered.
        std::unique_ptr<bool[]> steadyGames;
        if (readerSays) {
            steadyGames = std::make_unique<bool[]>(size_t(games.size()));
            for (qsizetype g = 0; g < games.size(); ++g) {
                // The results are OR-ed over the games count and codes 1 to 199, so a single
                // unsteady figure leaves bad nonzero and marks the whole game unsteady.
                unsigned bad = unsteadyFigure(games[g][258]);
                for (int code = 1; code <= 199; ++code)
                    bad |= unsteadyFigure(games[g][size_t(code)]);
                steadyGames[size_t(g)] = bad == 0;
            }
        }
        ComputeGamesForPages(100, maxGames, pages.data(), Pages, games.constData(), steadyGames.get(), games.size(),
                             work.data(), gameFigures, options);
        // The pages share these games as input, so the pass must leave them untouched and do its
        // work in the separate vector.
        QCOMPARE(games, raw);
        for (int p = 0; p < Pages; ++p) {
            for (int code = 0; code <= StatBound; ++code) {
                // The comparison is exact on purpose. QCOMPARE allows floats a small relative
                // difference, which could hide a changed order of additions.
                QVERIFY2(actual[p][size_t(code)] == expected[p][size_t(code)],
                         qPrintable(QStringLiteral("page %1 code %2").arg(p).arg(code)));
                for (qsizetype g = 0; gameFigures && g < games.size(); ++g)
                    QVERIFY2(actualGames[p][g][size_t(code)] == expectedGames[p][g][size_t(code)],
                             qPrintable(QStringLiteral("page %1 game %2 code %3").arg(p).arg(g).arg(code)));
            }
        }
        // Guards the test itself: if pages with different marks scored the same, the comparisons
        // above would not show that each page used its own filter.
        QVERIFY(actual[0][259] != actual[2][259]);
    }

    // A run of games through ComputeGames gives the totals (and, when asked, the games' own
    // figures) of ComputeStats game by game, whether or not the totals' derived statistics can
    // wait for the last game.
    void computeGamesMatchesGameByGame_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("gameFigures");
        for (const char *kind :
             {"whole", "fractions", "divisor back to 0", "beyond range", "past the typed codes",
              "the last code before 199", "none"}) {
            QTest::newRow(QByteArray(kind) + " with game figures") << QString::fromLatin1(kind) << true;
            QTest::newRow(QByteArray(kind) + " totals only") << QString::fromLatin1(kind) << false;
        }
    }
    void computeGamesMatchesGameByGame()
    {
        QFETCH(QString, kind);
        QFETCH(bool, gameFigures);
        QRandomGenerator random(7);
        // The kind "none" gives an empty run, for which totals and highest games count must match
        // those of a loop that never ran.
        QVector<StatVector> games(kind == QLatin1String("none") ? 0 : 12);
        for (StatVector &game : games) {
            game.fill(0);
            for (int code = 1; code <= 144; ++code)
                game[size_t(code)] = float(random.bounded(4) == 0 ? random.bounded(60) : 0);
            game[199] = float(random.bounded(5));
            if (kind == QLatin1String("fractions"))
                game[102] = 0.5f * float(random.bounded(5));
        }
        // The carries in the totals read 5 from the fourth game on and return to 0 with the last.
        // Deriving only once at the end would meet a zero divisor and leave no rate, so the
        // interim results matter here.
        if (kind == QLatin1String("divisor back to 0")) {
            // Carries typed in one game and taken back in the last: the rate of the carries
            // stays what the last game with carries left.
            for (StatVector &game : games) {
                for (int code : {199, 1, 2, 3, 4})
                    game[size_t(code)] = 0;
            }
            games[3][1] = 5;
            games.last()[1] = -5;
        }
        if (kind == QLatin1String("beyond range"))
            games[5][7] = 3e7f;
        // Summed codes no line types: their sum leaves single range, so the total keeps its last.
        if (kind == QLatin1String("past the typed codes"))
            games[2][150] = games[6][150] = FLT_MAX;
        // Two entries of FLT_MAX overflow when added, placed at the upper edge of the codes before
        // 199 to catch a loop that stops one short.
        if (kind == QLatin1String("the last code before 199"))
            games[3][198] = games[8][198] = FLT_MAX;

        StatHead heads;
        heads.setOn(16, true);
        const ComputeHeadings headings(heads);
        ComputeOptions options;
        options.totalYardsRushReceive = true;
        options.totalYardsReturns = true;

        QVector<StatVector> expectedGames = games;
        StatVector expected{}, actual{};
        double expectedMax = 0, actualMax = 0;
        // The reference result: one call per game on a copy, deriving the totals anew each time.
        // It must use the same percent factor, bypass, headings and options as the run below.
        for (StatVector &game : expectedGames)
            ComputeStats(3, 100, expectedMax, 1, headings, game, expected, options);
        ComputeGames(100, actualMax, 1, headings, games.data(), games.size(), gameFigures, actual, options);

        QCOMPARE(actualMax, expectedMax);
        for (int code = 0; code <= StatBound; ++code)
            QVERIFY2(actual[size_t(code)] == expected[size_t(code)], qPrintable(QStringLiteral("total %1").arg(code)));
        for (qsizetype g = 0; g < games.size(); ++g) {
            for (int code = 0; code <= StatBound; ++code) {
                // In totals-only mode the games' derived codes are not part of the promise, so 200
                // to 257 are skipped. The games count, points and total yards from 258 on must
                // still agree.
                if (!gameFigures && code >= 200 && code <= 257)
                    continue;
                QVERIFY2(games[g][size_t(code)] == expectedGames[g][size_t(code)],
                         qPrintable(QStringLiteral("game %1 code %2").arg(g).arg(code)));
            }
        }
    }
};

#include "testmain.h"
// The class with Q_OBJECT is declared in a source file, so the generated moc code has to be
// included after it, where the full definition is visible.
BRINDLE_TEST(TestComputeStats)
#include "tst_computestats.moc"
