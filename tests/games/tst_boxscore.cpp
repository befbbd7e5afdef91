/*
 * Checks the box score report in pieces and then as a whole file. The page plan, title, score
 * table, legend and measuring font are called directly, with options or a game built by the
 * helpers, and compared with literal results. Whole runs go through Run, which joins a small team,
 * a recording printer and scripted answers into one request that write() hands to WriteBoxScore. A
 * test may change the options, printer and request of its Run, and must queue its answers, before
 * it calls write().
 */
#include "games/boxscore.h"
#include "games/gamecells.h"
#include "platform/asker.h"
#include "platform/recordersurface.h"
#include "platform/runerror.h"
#include "team/teamstate.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

using F = ReportOptions;

const QString Data = QStringLiteral(TEST_DATA_DIR "/boxscore/");

// Options with only the named boxes of the report plan ticked (categories and sub-categories).
ReportOptions planOptions(bool separate, const QList<int> &ticked)
{
    ReportOptions o;
    // Each box is set to 1 or 0 outright, so the plan under test never hangs on the defaults of
    // ReportOptions.
    for (int box : {F::Offensive, F::Defensive, F::KickReturns, F::Kicking, F::Penalties, F::Rushing, F::Receiving,
                    F::Passing, F::Other, F::Kickoff, F::FieldGoal, F::Pat, F::Punt})
        o.setFlag(box, ticked.contains(box) ? 1 : 0);
    o.setFlag(F::SeparateReports, separate ? 1 : 0);
    return o;
}

BoxScoreGame lakeview()
{
    BoxScoreGame g;
    g.clubName = QStringLiteral("Riverside Hawks");
    g.opponent = QStringLiteral("Lakeview");
    g.ownTeam = QStringLiteral("Riverside Hawks");
    g.ourScore = QStringLiteral("21");
    // Box 0 is the opponent's final score. Boxes 3 to 14 run in pairs by period, opponent first: 3
    // and 4 are the 1st quarter (0 and 7), 5 and 6 the 2nd (7 and 7), 11 and 12 the first
    // overtime. 15 and 16 are the #Pos pair, 17 and 18 the Time pair. The quarters add up to the
    // finals: 0+7+0+7 = 14 and 7+7+0+7 = 21.
    const char *const boxes[19] = {"14", "09/05/26", "7:00 PM", "0", "7", "7", "7", "0", "0", "7", "7",
                                   "0", "0", "0", "0", "10", "11", "23:40", "24:20"};
    for (int k = 0; k < 19; ++k)
        g.runsGiven[size_t(k)] = QLatin1String(boxes[k]);
    g.gameType = QStringLiteral("Season");
    g.field = QStringLiteral("Home Field");
    g.weather = QStringLiteral("Clear");
    g.side = BoxScoreGame::Side::Home;
    g.notes = QStringLiteral("Season opener.");
    return g;
}

// A small team: the club, then a player, the opponents, a play and a player without a line.
TeamLines smallTeam()
{
    TeamLines lines;
    lines.reset(10);
    // Name, key and roster text of one line. The second row is blank on purpose, so the list has a
    // gap between the club and the first player.
    const char *const rows[][3] = {{"Riverside Hawks", "2026", ""},
                                   {"", "", ""},
                                   {"Marcus Bell", "1", "555-0141~~Quarterback~7"},
                                   {"Opponents", "8", "~~~"},
                                   {"play: Sweep Left", "9", "~~~"},
                                   {"Jake Turner", "10", "555-0199~~Linebacker~41"}};
    for (int n = 0; n < 6; ++n) {
        // The team's arrays count from 1, so row n goes to slot n + 1 in all three, and the last
        // row lands in slot 6, the line count set below.
        lines.PlayerNames[n + 1] = QLatin1String(rows[n][0]);
        lines.setKey(n + 1, QLatin1String(rows[n][1]));
        lines.PlayerRosterInfo[n + 1] = QLatin1String(rows[n][2]);
    }
    lines.TeamLineCount = 6;
    return lines;
}

// 145 cell captions with the given cells set, the others "0".
QStringList cells(const std::map<int, const char *> &set)
{
    QStringList captions;
    for (int k = 0; k < 145; ++k)
        captions << QStringLiteral("0");
    // The cell number indexes the list directly, so it must lie in 0 to 144.
    for (const auto &[cell, text] : set)
        captions[cell] = QLatin1String(text);
    return captions;
}

// The stored lines of the small team's entries, as the game window's cells show them; the
// player without a line shows empty cells.
StatVector entryLine(const QString &entry)
{
    if (entry == QLatin1String("Marcus Bell"))
        return CopyGameCellsToStats(cells({{0, "3"}, {5, "11"}, {101, "2"}, {102, "1"}}));
    if (entry == QLatin1String("Opponents"))
        return CopyGameCellsToStats(cells({{0, "10"}, {1, "9"}, {2, "5"}, {5, "57"}, {6, "41"}, {7, "17"}}));
    if (entry == QLatin1String("play: Sweep Left"))
        return CopyGameCellsToStats(cells({{0, "4"}, {5, "22"}}));
    // Jake Turner ends up here. His 145 captions are empty strings, not the "0" that cells() fills
    // in, which is what lets page() check that blanks are read as zeros.
    return CopyGameCellsToStats(QStringList(145, QString()));
}

// The report of the small team's game: carries, yards per carry and tackles on one page.
struct Run {
    // Two separate folders: the report goes to data, so a test can list that folder and find
    // nothing but the report in it.
    QTemporaryDir data, launch;
    TeamLines lines = smallTeam();
    ReportOptions options;
    ScriptedAsker prompts;
    RecorderSurface printer;
    BoxScoreRequest request;
    QStringList progress;

    Run()
    {
        // All picks are cleared first, so that the three codes below are the only columns on the
        // page.
        options.statPick.fill(QStringLiteral("0"));
        for (int code : {200, 203, 244})
            options.statPick[size_t(code)] = QStringLiteral("-1");
        for (int box : {F::Percentages, F::SeparateReports, F::UserHeadings, F::ShowPoints, F::HideZero})
            options.setFlag(box, 0);
        // QFAIL returns from this lambda only. The failure is recorded, but the code that asked
        // runs on.
        prompts.onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        request.path = data.filePath(QStringLiteral("sample.sts"));
        request.game = lakeview();
        // Ghost is in the line-up but has no line in smallTeam(), which brings up the "Cannot find
        // player" message. It stands before the play, so its message comes before the plays
        // question.
        request.lineup = QStringList{QStringLiteral("Marcus Bell"), QStringLiteral("Ghost"),
                                     QStringLiteral("play: Sweep Left"), QStringLiteral("Jake Turner"),
                                     QStringLiteral("Opponents")};
        // The request points at this Run's own lines, options, printer and prompts, and the
        // progress lambda holds this. A Run must therefore stay where it was built and outlive its
        // request.
        request.lines = &lines;
        request.options = &options;
        request.launchFolder = launch.path() + QLatin1Char('/');
        request.printer = &printer;
        // The folder is still empty here, so this gives the fallback font, Arial 10.3 bold.
        request.measuringFont = BoxScore::measuringFont(data.path());
        request.prompts = &prompts;
        request.entryStats = [](int, const QString &entry) { return entryLine(entry); };
        request.progress = [this](int percent, const QString &text) {
            progress << QString::number(percent) + QLatin1Char(' ') + text;
        };
    }
    BoxScoreResult write() { return WriteBoxScore(request); }
};

QStringList planCaptions(const QList<BoxScorePage> &pages)
{
    QStringList captions;
    for (const BoxScorePage &page : pages)
        captions << page.caption;
    return captions;
}

} // namespace

// Lets a BoxScoreGame be a column of test data. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(BoxScoreGame)

class TestBoxScore : public QObject {
    Q_OBJECT
private slots:
    void pagePlan_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("captions");
        const QList<int> all{F::Offensive, F::Defensive, F::KickReturns, F::Kicking, F::Penalties,
                             F::Rushing,   F::Receiving, F::Passing,     F::Other};
        // "" alone: one page without a marker, the boxes as they stand.
        QTest::newRow("one page") << false << all << QStringList{QString()};
        // The four offensive parts are ticked as well, yet Offensive stays one page: a category is
        // split into its parts only when it is the only category ticked.
        QTest::newRow("all five") << true << all
                                  << QStringList{"Offensive", "Defensive", "Kicking/Returns", "Penalties"};
        // Rushing is ticked without its category Offensive and adds no page. The one page left
        // needs no marker, so its caption is empty.
        QTest::newRow("defensive alone") << true << QList<int>{F::Defensive, F::Rushing} << QStringList{QString()};
        QTest::newRow("offense split") << true << QList<int>{F::Offensive, F::Rushing, F::Passing}
                                       << QStringList{"Rushing", "Passing"};
        QTest::newRow("offense, one part") << true << QList<int>{F::Offensive, F::Other} << QStringList{QString()};
        QTest::newRow("kicking split") << true << QList<int>{F::Kicking, F::Kickoff, F::FieldGoal, F::Pat, F::Punt}
                                       << QStringList{"Kickoffs", "Field Goals", "PAT", "Punts"};
        // An empty list means no page at all, unlike the list with one empty caption above.
        // Kicking alone is planned from its parts, and none is ticked here.
        QTest::newRow("kicking, no parts") << true << QList<int>{F::Kicking} << QStringList{};
        QTest::newRow("nothing") << true << QList<int>{} << QStringList{};
        // Four categories give four distinct pages; only all five share the kicking page.
        QTest::newRow("four with the kicking game")
            << true << QList<int>{F::Offensive, F::KickReturns, F::Kicking, F::Penalties}
            << QStringList{"Offensive", "Kick Returns", "Kicking", "Penalties"};
        QTest::newRow("two") << true << QList<int>{F::Defensive, F::Penalties}
                             << QStringList{"Defensive", "Penalties"};
    }
    void pagePlan()
    {
        QFETCH(bool, separate);
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, captions);
        QCOMPARE(planCaptions(BoxScore::planPages(planOptions(separate, ticked))), captions);
    }

    // A page of a split category ticks the category and its one part, every other part cleared.
    void splitPageBoxes()
    {
        const QList<BoxScorePage> pages =
            BoxScore::planPages(planOptions(true, {F::Offensive, F::Rushing, F::Passing}));
        // Checked before pages[1] is read: QCOMPARE leaves the test on a mismatch, so a plan that
        // is too short is not indexed past its end.
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[1].tick, (QList<int>{F::Offensive, F::Passing}));
        // The list to untick holds all nine boxes, the two of this page included, so whoever
        // applies a page has to untick first and tick afterwards.
        for (int box : {F::Offensive, F::Defensive, F::KickReturns, F::Kicking, F::Penalties, F::Rushing,
                        F::Receiving, F::Passing, F::Other})
            QVERIFY(pages[1].untick.contains(box));
        QCOMPARE(pages[1].statusSuffix, QStringLiteral(" Passing"));
        const QList<BoxScorePage> five = BoxScore::planPages(
            planOptions(true, {F::Offensive, F::Defensive, F::KickReturns, F::Kicking, F::Penalties}));
        // With all five categories ticked the third page is the shared one, so it ticks two
        // categories at once. Its status suffix is just " Kicking", shorter than its caption
        // "Kicking/Returns".
        QCOMPARE(five[2].tick, (QList<int>{F::KickReturns, F::Kicking}));
        QCOMPARE(five[2].statusSuffix, QStringLiteral(" Kicking"));
    }

    void title_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("title");
        QTest::newRow("offense parts") << QList<int>{F::Offensive, F::Rushing, F::Passing}
                                       << QStringLiteral("Offensive Report: Rushing: Passing");
        QTest::newRow("offense other") << QList<int>{F::Offensive, F::Other}
                                       << QStringLiteral("Offensive Report: Other Offense");
        QTest::newRow("defensive") << QList<int>{F::Defensive} << QStringLiteral("Defensive Report");
        QTest::newRow("returns") << QList<int>{F::KickReturns} << QStringLiteral("Kick Return Report");
        // A kicking part does not show in the title, while the offensive parts above are added to
        // theirs.
        QTest::newRow("kicking") << QList<int>{F::Kicking, F::Punt} << QStringLiteral("Kicking Report");
        QTest::newRow("kicking game") << QList<int>{F::KickReturns, F::Kicking}
                                      << QStringLiteral("Kicking/Return Report");
        QTest::newRow("penalties") << QList<int>{F::Penalties} << QStringLiteral("Penalty Report");
        // Two categories without a joint title give an empty one; only returns with kicking have a
        // title of their own as a pair.
        QTest::newRow("mix") << QList<int>{F::Offensive, F::Defensive} << QString();
    }
    void title()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, title);
        QCOMPARE(BoxScore::reportTitle(planOptions(false, ticked)), title);
    }

    // The score table on the recorder, whose characters are all 10 x size twips wide (11 in
    // bold): the names pad by their length.
    void scoreTable_data()
    {
        QTest::addColumn<BoxScoreGame>("game");
        QTest::addColumn<QStringList>("lines");
        const BoxScoreGame home = lakeview();
        // The longest name, "Riverside Hawks", has 15 characters, so "Lakeview" gets 7 blanks and
        // "Team" 11. The 3rd quarter is 0 to 0 but keeps its column, because the 4th has points.
        QTest::newRow("home") << home
                              << QStringList{"Team           \tFinal\t#Pos\tTime\t1st\t2nd\t3rd\t4th\t",
                                             "Lakeview       \t14\t10\t23:40\t0\t7\t0\t7\t",
                                             "Riverside Hawks\t21\t11\t24:20\t7\t7\t0\t7\t"};
        BoxScoreGame away = home;
        away.side = BoxScoreGame::Side::Away;
        QTest::newRow("away: own row first")
            << away
            << QStringList{"Team           \tFinal\t#Pos\tTime\t1st\t2nd\t3rd\t4th\t",
                           "Riverside Hawks\t21\t11\t24:20\t7\t7\t0\t7\t",
                           "Lakeview       \t14\t10\t23:40\t0\t7\t0\t7\t"};
        // Points only in the 2nd quarter; names narrower than "Team"; blanks cut off the ends
        // of every cell but the names and the final scores.
        BoxScoreGame second;
        // Columns stop at the last period with points, so the 1st quarter stays although both its
        // boxes are empty. "Team" is the widest name cell with 4 characters, so "Oak", its leading
        // blanks gone, and "Elm" get one blank each.
        second.opponent = QStringLiteral("  Oak");
        second.ownTeam = QStringLiteral("Elm");
        second.ourScore = QStringLiteral("3 ");
        second.runsGiven[0] = QStringLiteral("0");
        second.runsGiven[4] = QStringLiteral("");
        second.runsGiven[6] = QStringLiteral("3 ");
        second.runsGiven[15] = QStringLiteral("9 ");
        QTest::newRow("second quarter only") << second
                                             << QStringList{"Team\tFinal\t#Pos\tTime\t1st\t2nd\t",
                                                            "Oak \t0\t9\t\t\t\t", "Elm \t3 \t\t\t\t3\t"};
        BoxScoreGame overtime = home;
        // One overtime score is enough for the OT1 column, and the opponent's row then shows its 0
        // there.
        overtime.runsGiven[12] = QStringLiteral("3");
        QTest::newRow("first overtime")
            << overtime
            << QStringList{"Team           \tFinal\t#Pos\tTime\t1st\t2nd\t3rd\t4th\tOT1\t",
                           "Lakeview       \t14\t10\t23:40\t0\t7\t0\t7\t0\t",
                           "Riverside Hawks\t21\t11\t24:20\t7\t7\t0\t7\t3\t"};
        BoxScoreGame none = home;
        // Boxes 3 to 14 are the period scores of both teams. With no points in any of them there
        // is no table, not even its heading row, although the final scores are still 14 and 21.
        for (int box = 3; box <= 14; ++box)
            none.runsGiven[size_t(box)] = QStringLiteral("0");
        QTest::newRow("no points by period") << none << QStringList{};
    }
    void scoreTable()
    {
        QFETCH(BoxScoreGame, game);
        QFETCH(QStringList, lines);
        RecorderSurface printer;
        PrintFont font;
        font.size = 10.3;
        font.bold = true;
        QCOMPARE(BoxScore::scoreTable(game, printer, font), lines);
        // The widths depend on the font, so the table must have set it on the printer before
        // measuring. Without a table nothing is asked about the font.
        if (!lines.isEmpty())
            QCOMPARE(printer.Font(), font);
    }

    // The viewer's heading font from viewer.dat, or Arial 10.3 bold without a usable file.
    void measuringFont()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const PrintFont fallback = BoxScore::measuringFont(folder);
        QCOMPARE(fallback.name, QStringLiteral("Arial"));
        QCOMPARE(fallback.size, 10.3);
        QVERIFY(fallback.bold && !fallback.italic && !fallback.underline);

        auto write = [&](const QByteArray &bytes) {
            // WriteOnly empties the file first, so each call replaces the former content, and the
            // QFile closes at the end of the lambda, before measuringFont() reads.
            QFile file(folder + QStringLiteral("viewer.dat"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // One value a line: name, size, bold, italic, underline and a sixth that is not checked
        // here. -1 stands for on and 0 for off, and the blank before a number is skipped.
        write("Times New Roman\r\n 12\r\n 0\r\n-1\r\n 0\r\n 2\r\n");
        const PrintFont read = BoxScore::measuringFont(folder);
        QCOMPARE(read.name, QStringLiteral("Times New Roman"));
        QCOMPARE(read.size, 12.0);
        QVERIFY(!read.bold && read.italic && !read.underline);
        // A file that ends after the size counts as unusable as a whole: its name and size are
        // dropped too, not mixed with the fallback's styles.
        write("Times New Roman\r\n 12\r\n");
        QCOMPARE(BoxScore::measuringFont(folder), fallback);
    }

    // Entries of up to 12, 13 to 17 and 18 or more characters take three, two and one TAB;
    // three entries a line.
    void legend()
    {
        StatHead headings;
        auto set = [&](int code, const char *shortText, const char *longText) {
            headings.setText(code, StatHead::ShortColumn, QLatin1String(shortText));
            headings.setText(code, StatHead::LongColumn, QLatin1String(longText));
            headings.setOn(code, true);
        };
        set(1, "A", "Abcdefgh");       // 12
        set(2, "B", "Abcdefghi");      // 13
        set(3, "C", "Abcdefghijklm");  // 17
        set(200, "D", "Abcdefghijklmn"); // 18
        set(261, "E", "Never");        // beyond the key
        QCOMPARE(BoxScore::legendLines(headings),
                 (QStringList{":KEY:", "[A] Abcdefgh\t\t\t[B] Abcdefghi\t\t[C] Abcdefghijklm\t\t",
                              "[D] Abcdefghijklmn\t", ":ENDKEY:"}));
        // With no heading switched on, one empty line still stands between the two marks.
        QCOMPARE(BoxScore::legendLines(StatHead()), (QStringList{":KEY:", "", ":ENDKEY:"}));
    }

    // The whole page, with a roster miss skipped after its message, the play asked for, the
    // opponents apart from the total, and a player without a stored line read as zeros.
    void page()
    {
        Run run;
        run.prompts.answerMsg(Answer::OK, QStringLiteral("Cannot find player Ghost"));
        run.prompts.answerMsg(Answer::Yes, QStringLiteral("Do you want to include plays ?"));
        const BoxScoreResult result = run.write();
        QCOMPARE(result.outcome, BoxScoreResult::Outcome::Written);
        // Compared byte for byte, so line ends and trailing TABs count too.
        QCOMPARE(readBytes(run.request.path), readBytes(Data + QStringLiteral("lakeview.sts")));
        // Message 0 is the one about Ghost, so the plays question is message 1.
        QCOMPARE(run.prompts.shown().at(1).title, QStringLiteral("Plays found in game"));
        // Five entries, Ghost among them, move the bar in sixths: 1/6 gives 17, 2/6 gives 33, up
        // to 5/6 with 83. The 1 comes before the first entry, and 100 only at the end.
        QCOMPARE(run.progress,
                 (QStringList{"1 Compiling game vs Lakeview", "17 Compiling game vs Lakeview:",
                              "33 Compiling game vs Lakeview:", "50 Compiling game vs Lakeview:",
                              "67 Compiling game vs Lakeview:", "83 Compiling game vs Lakeview:", "100 Complete"}));
    }

    // Yes at "Ok to Cancel" ends the whole report, and a run-time failure ends it too: either
    // way the old file stays whole and the plan's boxes are as the user left them.
    void cancelOrFailureKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("printer failure") << false;
    }
    void cancelOrFailureKeepsTheOldFile()
    {
        QFETCH(bool, cancel);
        Run run;
        {
            // The inner block closes the file, so the old report is on disk before the run starts.
            QFile old(run.request.path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the last report\r\n");
        }
        run.options.setFlag(F::SeparateReports, 1);
        // Copied after SeparateReports is set, so the comparison at the end covers just what the
        // run itself did to the flags.
        const ReportOptions before = run.options;
        int asked = 0; // lives as long as the request that counts with it
        if (cancel) {
            // True on the second call only: the run is under way when the cancel is seen, and a
            // later call does not raise the question again.
            run.request.cancelRequested = [&asked] { return ++asked == 2; };
            run.prompts.answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));
        } else {
            run.printer.setNoPrinter(true);
        }
        const BoxScoreResult result = run.write();
        QCOMPARE(result.outcome, cancel ? BoxScoreResult::Outcome::Cancelled : BoxScoreResult::Outcome::Failed);
        if (!cancel)
            QCOMPARE(result.errorNumber, int(RunError::PrinterError));
        QCOMPARE(readBytes(run.request.path), QByteArray("the last report\r\n"));
        QCOMPARE(run.options.flags, before.flags);
        // The old report is the only file in the folder, so an unfinished run leaves no partial
        // file beside it.
        QCOMPARE(QDir(run.data.path()).entryList(QDir::Files), QStringList{"sample.sts"});
    }
};

#include "testmain.h"
// The moc file is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
BRINDLE_TEST(TestBoxScore)
#include "tst_boxscore.moc"
