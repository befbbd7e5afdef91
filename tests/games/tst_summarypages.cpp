/*
 * Holds the summary page, the schedule page and the stored-game reader to literal expected rows,
 * lines and return codes. The page tests build games in memory, hand them to a page and compare
 * the tab-separated lines it leaves in a string list. The reader tests write small game files into
 * a temporary directory and read them back game by game. The helpers at the top supply both kinds
 * of input, and their fixed texts reappear inside the expected strings, so the two have to change
 * together.
 */
#include "games/gameschedulepage.h"
#include "games/gamesummarypage.h"
#include "games/storedgamereader.h"
#include "platform/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Scores are passed as text because several rows need an empty or blank score, which a number
// could not carry. Fields not set here keep their defaults; tests that need a weekday, cells or
// periods fill them in afterwards.
ShownGame game(const QString &type, const QString &ours, const QString &theirs,
               ShownGame::Side side = ShownGame::Side::None)
{
    ShownGame g;
    g.opponent = QStringLiteral("Lakeview");
    g.date = QStringLiteral("09/05/26");
    g.gameType = type;
    g.ourScore = ours;
    g.opponentScore = theirs;
    g.side = side;
    return g;
}

// The file is opened without the Text flag, so the line ends under test reach the disk as given,
// and truncated, so shorter contents leave no old tail. A short write ends the run, since the
// reads that follow would prove nothing. The file closes on return, before a reader opens it.
void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A game list of `games` games, game n's lines "n header", "n notes", "n line-up", with the
// line end given.
QByteArray gameList(int games, const QByteArray &end = "\r\n")
{
    QByteArray bytes;
    // With CR LF, game 1 takes 11 + 9 + 11 = 31 bytes and game 2 takes 32, so game 2 starts at
    // byte 31 and game 3 at byte 63. Multiplying one game's length would miss game 3.
    for (int n = 1; n <= games; ++n) {
        // Headers of differing lengths, so that the games' places differ from a fixed step.
        bytes += QByteArray::number(n) + " header" + QByteArray(n % 4, '|') + end;
        bytes += QByteArray::number(n) + " notes" + end;
        bytes += QByteArray::number(n) + " line-up" + end;
    }
    return bytes;
}

// Gives the three lines gameList() writes for game n, without their line ends. A negative bars
// repeats the n % 4 rule used there; a count is passed only when a test has altered the header.
QStringList gameLines(int n, int bars = -1)
{
    const QString number = QString::number(n);
    return {number + QStringLiteral(" header") + QString(bars < 0 ? n % 4 : bars, QLatin1Char('|')),
            number + QStringLiteral(" notes"), number + QStringLiteral(" line-up")};
}

using Side = ShownGame::Side;

} // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner once for each row of
// it. Columns are looked up by name at run time, so a QFETCH must match its addColumn in both name
// and type.
class TestSummaryPages : public QObject {
    Q_OBJECT
private slots:
    // Which games the two summaries count.
    void summariesCount_data()
    {
        QTest::addColumn<QString>("gameTypes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<bool>("counted");
        const int none = int(Side::None), homeGame = int(Side::Home), awayGame = int(Side::Away);
        // "All-Star" begins with the letters of ALL. This row fails if ALL is searched for as a
        // piece of text instead of as a whole item between colons.
        QTest::newRow("All-Star: not every game") << ":All-Star:" << "Season" << "7" << "3" << none << 1 << 1 << false;
        QTest::newRow("All-Star: its games") << ":All-Star:" << "ALL-STAR" << "7" << "3" << none << 1 << 1 << true;
        QTest::newRow("ALL beside a type") << ":Season:all:" << "Playoff" << "7" << "3" << none << 1 << 1 << true;
        QTest::newRow("nothing chosen") << "ALL" << "Playoff" << "7" << "3" << none << 1 << 1 << true;
        // The summaries ignore letter case in a type but still want the whole word: league matches
        // League, Leagues does not.
        QTest::newRow("League counts league") << ":League:" << "league" << "7" << "3" << none << 1 << 1 << true;
        QTest::newRow("League, not Leagues") << ":League:" << "Leagues" << "7" << "3" << none << 1 << 1 << false;
        // A game without a type drops out as soon as particular types are chosen. The schedule
        // does the reverse and lists it.
        QTest::newRow("no type under a list") << ":League:" << "" << "7" << "3" << none << 1 << 1 << false;
        // The deleted mark is stronger than ALL, in both spellings and in any letter case tried
        // here.
        QTest::newRow("deleted, also under ALL") << "ALL" << "Deleted" << "7" << "3" << none << 1 << 1 << false;
        QTest::newRow("delete") << "ALL" << "DELETE" << "7" << "3" << none << 1 << 1 << false;
        // A side excludes a game only when the game has one and the other box alone is ticked.
        // Neither box ticked works like both, and a game with no side passes.
        QTest::newRow("home game, Away alone") << "ALL" << "Season" << "7" << "3" << homeGame << 0 << 1 << false;
        QTest::newRow("away game, Home alone") << "ALL" << "Season" << "7" << "3" << awayGame << 1 << 0 << false;
        QTest::newRow("neither side, Home alone") << "ALL" << "Season" << "7" << "3" << none << 1 << 0 << true;
        QTest::newRow("away game, neither ticked") << "ALL" << "Season" << "7" << "3" << awayGame << 0 << 0 << true;
        QTest::newRow("only the opponent's score") << "ALL" << "Season" << "" << "7" << none << 1 << 1 << true;
        // A typed 0 for the opponent is a score, so 0 to 0 counts. In the next row the opponent's
        // score is blank, and our own 0 is not enough.
        QTest::newRow("0 to 0 typed") << "ALL" << "Season" << "0" << "0" << none << 1 << 1 << true;
        QTest::newRow("no opponent's score, own 0") << "ALL" << "Season" << "0" << " " << none << 1 << 1 << false;
        QTest::newRow("no scores") << "ALL" << "Season" << "" << "" << none << 1 << 1 << false;
    }
    void summariesCount()
    {
        QFETCH(QString, gameTypes);
        QFETCH(QString, type);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(int, side);
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(bool, counted);
        const QString list = GameSummaryPage::typeList(gameTypes);
        QCOMPARE(GameSummaryPage::counts(list, game(type, ours, theirs, Side(side)), home == 1, away == 1), counted);
    }

    void results_data()
    {
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<float>("carries");
        QTest::addColumn<QString>("result");
        // The f suffix is needed: the column is declared float, and Qt Test rejects a row value of
        // another type, such as a double.
        QTest::newRow("won") << "21" << "14" << 0.0f << "W";
        // An empty score is taken as 0, so this is 0 to 7.
        QTest::newRow("lost, own score empty") << "" << "7" << 0.0f << "L";
        QTest::newRow("tie") << "7" << "7" << 1.0f << "T";
        // Equal scores above 0 are a tie whatever the carries. Only at 0 to 0 do the carries
        // decide: 2 gives T, 0 gives np.
        QTest::newRow("tie without a carry") << "7" << "7" << 0.0f << "T";
        QTest::newRow("scoreless, with carries") << "0" << "0" << 2.0f << "T";
        QTest::newRow("not played") << "0" << "0" << 0.0f << "np";
    }
    void results()
    {
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(float, carries);
        QFETCH(QString, result);
        QCOMPARE(GameSummaryPage::result(ours, theirs, carries), result);
    }

    // Which games the schedule lists: whole items, letter case as typed.
    void scheduleLists_data()
    {
        QTest::addColumn<QString>("gameTypes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<bool>("listed");
        const int none = int(Side::None), homeGame = int(Side::Home), awayGame = int(Side::Away);
        QTest::newRow("ALL-STAR chosen: not every game") << ":ALL-STAR:" << "Season" << none << 1 << 1 << false;
        QTest::newRow("ALL-STAR chosen: its games") << ":ALL-STAR:" << "ALL-STAR" << none << 1 << 1 << true;
        // "Cup" is the tail of "World Cup", so comparing only the end of an item would wrongly
        // list this game.
        QTest::newRow("Cup is not World Cup") << ":World Cup:" << "Cup" << none << 1 << 1 << false;
        QTest::newRow("World Cup") << ":World Cup:" << "World Cup" << none << 1 << 1 << true;
        QTest::newRow("letter case counts") << ":Season:" << "season" << none << 1 << 1 << false;
        QTest::newRow("no type, always") << ":Season:" << "" << none << 1 << 1 << true;
        QTest::newRow("ALL item") << ":Season:ALL:" << "Playoff" << none << 1 << 1 << true;
        // Only ALL and all open the list to every type. The next row's All is an ordinary type
        // name, which Playoff does not match.
        QTest::newRow("all item") << ":all:" << "Playoff" << none << 1 << 1 << true;
        QTest::newRow("All is a type here") << ":All:" << "Playoff" << none << 1 << 1 << false;
        QTest::newRow("nothing chosen") << "ALL" << "Playoff" << none << 1 << 1 << true;
        // Unlike ordinary types, the deleted mark is recognised in any letter case and with blanks
        // around it.
        QTest::newRow("deleted, blanks around") << "ALL" << " deleted " << none << 1 << 1 << false;
        QTest::newRow("home game, Away alone") << "ALL" << "Season" << homeGame << 0 << 1 << false;
        QTest::newRow("away game, Home alone") << "ALL" << "Season" << awayGame << 1 << 0 << false;
        QTest::newRow("neither side, Away alone") << "ALL" << "Season" << none << 0 << 1 << true;
    }
    void scheduleLists()
    {
        QFETCH(QString, gameTypes);
        QFETCH(QString, type);
        QFETCH(int, side);
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(bool, listed);
        // The list comes from the schedule's own typeList(), not the summary's, because the two
        // pages treat letter case differently.
        const QString list = GameSchedulePage::typeList(gameTypes);
        QCOMPARE(GameSchedulePage::lists(list, game(type, "7", "3", Side(side)), home == 1, away == 1), listed);
    }

    void pageCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        // A cell has to stay within one line and one column, so line ends become " / " and a TAB
        // becomes a blank.
        QTest::newRow("two lines") << "Season opener.\r\nCold night." << "Season opener. / Cold night.";
        // Neighbouring line ends join into one separator and a closing one adds nothing, so no
        // empty piece appears between b and c or after c.
        QTest::newRow("CR, LF and an empty line") << "a\rb\n\nc\r\n" << "a / b / c";
        QTest::newRow("TAB") << "Rain\tlate." << "Rain late.";
        // Without a line end or TAB the text is left alone, outer blanks included.
        QTest::newRow("one line") << "  as typed " << "  as typed ";
    }
    void pageCells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(reportPageCell(text), cell);
    }

    // The schedule's score and result cells, for games played and not.
    void scheduleScores_data()
    {
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("carries1");
        QTest::addColumn<QString>("cells");
        // The cells are our score, theirs and the result, each closed by a TAB. The blank before
        // 21 is dropped, while the result carries a leading blank of its own.
        QTest::newRow("won") << " 21" << "14" << "" << "21\t14\t Won\t";
        // Without carries, 0 to 0 leaves all three cells empty, the zeros included. One carry, two
        // rows below, brings back both zeros and makes it a tie.
        QTest::newRow("0 to 0, no carries") << "0" << "0" << "0" << "\t\t\t";
        QTest::newRow("equal with carries") << "7" << "7" << "2" << "7\t7\t Tie\t";
        QTest::newRow("0 to 0 with carries") << "0" << "0" << "1" << "0\t0\t Tie\t";
        QTest::newRow("equal without first-down carries") << "14" << "14" << "0" << "14\t14\t Tie\t";
        // Our empty score stays empty in its cell, yet is compared as 0 and gives a loss.
        QTest::newRow("only the opponent's") << "" << "7" << "" << "\t7\t Loss\t";
        QTest::newRow("not played") << "" << "" << "" << "\t\t\t";
    }
    void scheduleScores()
    {
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, carries1);
        QFETCH(QString, cells);
        GameSchedulePage::Setup setup;
        setup.typeList = QStringLiteral("ALL");
        QStringList lines;
        // The page writes through this pointer, so the list is declared before the page and
        // outlives it.
        GameSchedulePage page(setup, nullptr, &lines);
        ShownGame g = game(QStringLiteral("Season"), ours, theirs);
        g.weekday = QStringLiteral("Saturday");
        // The carries reach the page as text in the game's first cell, the value that tells a
        // scoreless tie from a game not played.
        g.cells = QStringList{carries1};
        page.addGame(g);
        QCOMPARE(lines.last(), QStringLiteral("1\tSaturday\t09/05/26\t\t\tLakeview\t") + cells);
    }

    // The by-quarter page of no games, and of 1000: the count keeps its last three digits.
    void quarterRowsAndTotals()
    {
        GameSummaryPage::Setup setup;
        setup.kind = GameSummaryPage::Kind::Quarters;
        setup.heading = QStringLiteral("2026 Team Stats for Hawks");
        QStringList lines;
        GameSummaryPage empty(setup, nullptr, &lines);
        empty.writeHead();
        empty.writeEnd(StatVector{});
        // The extra parentheses are needed because braces do not stop the preprocessor from
        // splitting macro arguments at commas.
        QCOMPARE(lines, (QStringList{"Quarter Summary", "2026 Team Stats for Hawks",
                                     "Quarter by Quarter Scoring Summary", ":end:",
                                     "Quarter Summary\tDate\tw/l\tPoints\tAgainst\t 1\t 2\t 3\t 4\tOT\t",
                                     "Team Totals\t\t 0/ 0/ 0\t 0\t 0\t 0\t 0\t 0\t 0\t 0\t", ":KEY:",
                                     "[w/l]-Wins/Losses; \t[p]-Points For \t[pa]-Points Against \t[1-4]-Quarters 1-4 "
                                     "\t[OT]-All Overtime Quarters Combined \t",
                                     ":ENDKEY:"}));

        lines.clear();
        GameSummaryPage many(setup, nullptr, &lines);
        ShownGame g = game(QStringLiteral("Season"), QStringLiteral("3"), QStringLiteral("2"));
        // Six periods go into five columns: the fifth and sixth are both overtime, 1.5 + 2 = 3.5.
        // The empty second period stays an empty cell, while a typed 0 is shown as 0.
        g.ownPeriods = {QStringLiteral("3"), QStringLiteral(""), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("1.5"), QStringLiteral("2")};
        // The overtime sum is rounded after each game: 0 + 3.5 becomes 4, then 4 + 3.5 = 7.5
        // becomes 8. It therefore grows by 4 a game and ends at 4000, not 3500.
        for (int n = 0; n < 1000; ++n)
            QVERIFY(many.addGame(g, StatVector{}));
        // No head was written to this page, so game 9 is at index 8. Its number is padded to three
        // places, and game 1000 below shows as 000.
        QCOMPARE(lines.at(8), QStringLiteral("  9 Lakeview\t09/05/26\tW\t 3\t 2\t3\t\t0\t0\t3.5\t"));
        QCOMPARE(lines.last(), QStringLiteral("000 Lakeview\t09/05/26\tW\t 3\t 2\t3\t\t0\t0\t3.5\t"));
        // The sums are held whole, halves to even: an odd sum and 3.5 round up to the next even.
        QCOMPARE(many.tally().periodSums, (std::array<int, 5>{3000, 0, 0, 0, 4000}));
        QCOMPARE(many.tally().wins, 1000);
    }

    // A sum beyond 16 bits stops the run, the row not written.
    void overflowRefusesTheGame()
    {
        GameSummaryPage::Setup setup;
        setup.kind = GameSummaryPage::Kind::Quarters;
        QStringList lines;
        GameSummaryPage page(setup, nullptr, &lines);
        const QString type = QStringLiteral("Season"), none = QStringLiteral("0");
        // 32767 is the largest signed 16-bit value, so the sum is still accepted here and one more
        // point must be refused.
        QVERIFY(page.addGame(game(type, QStringLiteral("32767"), none), StatVector{}));
        QVERIFY(!page.addGame(game(type, QStringLiteral("1"), none), StatVector{}));
        // The refused game leaves no trace: the row count, the game count and the points all stand
        // as they did after the first game.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(page.tally().gamesCounted, 1);
        QCOMPARE(page.tally().pointsFor, 32767);
    }

    // A game whose shown figures add up to 0 is left out under the zero rule, but it counts.
    void zeroRuleHidesTheRowNotTheGame()
    {
        StatHead headings;
        // Index 16 has to agree in three places: the heading texts, the switch that shows the
        // column, and the figure set in scored below.
        headings.setText(16, StatHead::ShortColumn, QStringLiteral("TD"));
        headings.setText(16, StatHead::LongColumn, QStringLiteral("TD Rushing"));
        headings.setOn(16, true);
        const StatOrder order = DefaultStatOrder();
        GameSummaryPage::Setup setup;
        // The setup keeps the addresses of headings and order, so both must live as long as the
        // page.
        setup.headings = &headings;
        setup.order = &order;
        setup.hideZero = true;
        setup.abbreviated = true;
        QStringList lines;
        GameSummaryPage page(setup, nullptr, &lines);
        page.writeHead();
        StatVector scored{};
        scored[16] = 2;
        // The only shown figure is 0, so this 14 to 7 win gets no row, yet addGame() still returns
        // true.
        QVERIFY(page.addGame(game(QStringLiteral("Season"), QStringLiteral("14"), QStringLiteral("7")), StatVector{}));
        QVERIFY(page.addGame(game(QStringLiteral("Season"), QStringLiteral("0"), QStringLiteral("7")), scored));
        // The first game's figures are all 0, so scored is also the sum over both games and can
        // serve as the totals.
        page.writeEnd(scored);
        // The first three head lines are skipped. The hidden win still shows in three ways: the
        // visible row is numbered 2, the record is 1/ 1/ 0, and the points are 14 + 0 for and 7 +
        // 7 against.
        QCOMPARE(lines.mid(3), (QStringList{"Schedule Summary\tDate\tw/l\tPoints\tAgainst\tTD\t",
                                            "2 Lakeview\t09/05/26\tL\t 0\t 7\t2\t",
                                            "Team Totals\t\t 1/ 1/ 0\t 14\t 14\t2\t", "", ":KEY:",
                                            "[TD] TD Rushing\t\t", ":ENDKEY:"}));
    }

    // Reading games in any order gives what the file holds at their places.
    void storedGamesInAnyOrder_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("in turn") << QByteArray("\r\n") << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("backwards, LF") << QByteArray("\n") << QList<int>{7, 6, 5, 4, 3, 2, 1};
        // Mixes jumps forward and back, and asks for game 5 twice running, so a read may not
        // depend on where the last one stopped.
        QTest::newRow("skipping about, CR") << QByteArray("\r") << QList<int>{3, 7, 1, 5, 5, 2, 6, 4};
    }
    void storedGamesInAnyOrder()
    {
        QFETCH(QByteArray, end);
        QFETCH(QList<int>, order);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("t.gam"));
        putBytes(path, gameList(7, end));
        // One reader serves the whole order, so whatever it keeps from one read is put to use in
        // the next.
        StoredGameReader reader;
        for (int n : order) {
            QStringList lines;
            QCOMPARE(reader.read(path, n, lines), 0);
            QCOMPARE(lines, gameLines(n));
        }
    }

    // A game the file lacks, or holds in part; a missing file.
    void storedGamesMissing()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("t.gam"));
        putBytes(path, gameList(2) + "3 header\r\n3 notes\r\n");
        StoredGameReader reader;
        QStringList lines;
        // The file ends before game 3's line-up. The code is 62, and the list still has three
        // entries, with the absent line empty.
        QCOMPARE(reader.read(path, 3, lines), 62);
        QCOMPARE(lines, (QStringList{"3 header", "3 notes", ""}));
        QCOMPARE(reader.read(path, 5, lines), 62);
        QCOMPARE(lines, (QStringList{"", "", ""}));
        // Game 0 is no error: it returns 0 with three empty lines, which also replace what the
        // list held before.
        QCOMPARE(reader.read(path, 0, lines), 0);
        QCOMPARE(lines, (QStringList{"", "", ""}));
        // The failed reads must not spoil the reader: a whole game from the same file still comes
        // back complete.
        QCOMPARE(reader.read(path, 2, lines), 0);
        QCOMPARE(lines, gameLines(2));
        QCOMPARE(reader.read(tmp.filePath(QStringLiteral("none.gam")), 1, lines), 53);
    }

    // The places of a file are not trusted for the file written since or put in its place.
    void storedGamesAfterAWrite_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("rewritten in place, another size") << false;
        QTest::newRow("replaced as the program writes it") << true;
    }
    void storedGamesAfterAWrite()
    {
        QFETCH(bool, replaced);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("t.gam"));
        putBytes(path, gameList(5));
        StoredGameReader reader;
        QStringList lines;
        // Reading the last game first lets the reader learn the places of the old file, so that
        // outdated ones would show up below.
        QCOMPARE(reader.read(path, 5, lines), 0);

        // Game 1's header grows: every later game moves.
        QByteArray bytes = gameList(5);
        // Only game 1 matches this text. One bar becomes seven, so the file grows by 6 bytes and
        // game 2 moves from byte 31 to byte 37.
        bytes.replace("1 header|", "1 header|||||||");
        if (replaced) {
            TextFileWriter writer;
            QVERIFY(writer.open(path));
            writer.writeEncoded(bytes);
            QVERIFY(writer.commit());
        } else {
            putBytes(path, bytes);
        }
        // Game 4 is read first because game 1 starts at byte 0 in both versions and would not
        // reveal an outdated place.
        QCOMPARE(reader.read(path, 4, lines), 0);
        QCOMPARE(lines, gameLines(4));
        QCOMPARE(reader.read(path, 1, lines), 0);
        QCOMPARE(lines, gameLines(1, 7));
    }
};

#include "testmain.h"
// The moc output is included after the class because Q_OBJECT stands in a source file, and the
// generated code needs the full class definition before it.
BRINDLE_TEST(TestSummaryPages)
#include "tst_summarypages.moc"
