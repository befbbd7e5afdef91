/*
 * Data-driven tests for turning one logged football play into stat changes. A text line goes
 * through PlayLine::parse and then PlayCreditTable::creditsFor, which yields named steps holding
 * numbered cell changes and points. The two describe overloads flatten those results to text, so a
 * table row can state a whole outcome, absent parts included. The mode picks the record: 0 the
 * named players, 1 the play, 2 the opponents, 10 the opponents after a clear. The later tests take
 * the remaining stages alone: period points, applying a change to a cell's text, finding a name,
 * and splitting and cleaning a new one.
 */
#include "games/playline.h"

#include <QTest>

namespace {

// A name's position is its user stat number, 0 to 20, so the order matters. The penalty rows show
// the link: Holding at 6 credits cell 131, Personal Foul at 15 credits 140 and Face Mask at 17
// credits 142, which is the position plus 125. Inserting a name in the middle would shift the
// cells the rows expect.
const QStringList DefaultUserNames = {
    QStringLiteral("Big Pass"), QStringLiteral("Big Run"), QStringLiteral("QB Spike"),
    QStringLiteral("Caused Fumbles"), QStringLiteral("Tackle for Loss"), QStringLiteral("Inside 20"),
    QStringLiteral("Holding"), QStringLiteral("illegal Motion"), QStringLiteral("Offsides"),
    QStringLiteral("Clipping"), QStringLiteral("Formation"), QStringLiteral("Delay of Game"),
    QStringLiteral("False Start"), QStringLiteral("Grounding"), QStringLiteral("Pass Interfer."),
    QStringLiteral("Personal Foul"), QStringLiteral("Run into Kicker"), QStringLiteral("Face Mask"),
    QStringLiteral("illegal Contact"), QStringLiteral("Other"), QStringLiteral("User Def")};

// The parsed values in one line: down|type|yards|player|passer|play|from|to|dyds|t2|t3|recoverer|words.
QString describe(const PlayLine &p)
{
    // Words come out in the enum's order, not the line's, so an expected text must list them that
    // way. The loop relies on the enum running without gaps from 0 up to WordCount.
    QStringList words;
    for (int w = 0; w < PlayLine::WordCount; ++w)
        if (p.said(PlayLine::Word(w)))
            words << PlayLine::wordText(PlayLine::Word(w));
    // Empty parts keep their bars, so there are thirteen fields however little was read. In
    // "1|Timeout|0||||0|0|0||||" the first run of four bars holds the empty player, passer and
    // play name, and the last run the empty tacklers, recoverer and words.
    return QStringList{QString::number(p.down), p.playType, QString::number(p.yards), p.player, p.passer,
                       p.playName, QString::number(p.fromNumber), QString::number(p.toNumber),
                       QString::number(p.defensiveYards), p.tackler2, p.tackler3, p.recoverer,
                       words.join(QLatin1Char(','))}
        .join(QLatin1Char('|'));
}

// Steps as "name [save] [pts n] [team only]: +cell amount ^cell value vcell value", joined by " / ".
QString describe(const PlayCredits &c)
{
    // Errors, the box and the clear flag are not part of this text; tests that care about them
    // compare them separately.
    QStringList steps;
    for (const CreditStep &s : c.steps) {
        QString text = s.name;
        if (s.saveAfter)
            text += QStringLiteral(" [save]");
        // A marker is written just for a set value, so an expected text without one also asserts
        // that the step has no points, no save and no team limit.
        if (s.points)
            text += QStringLiteral(" [pts %1]").arg(s.points);
        if (s.teamPlayersOnly)
            text += QStringLiteral(" [team only]");
        // The colon is written even when no changes follow. That keeps a step without changes ("3
        // Kim Lee:") apart from a result without steps, which is the empty text.
        text += QLatin1Char(':');
        for (const CellChange &ch : s.changes) {
            const char *op = ch.kind == CellChange::Add ? "+" : ch.kind == CellChange::Raise ? "^" : "v";
            // The amount is a double printed in its shortest form, so 6 reads "6" and a shared
            // credit reads "0.5".
            text += QStringLiteral(" %1%2 %3").arg(QLatin1String(op)).arg(ch.cell).arg(ch.amount);
        }
        steps << text;
    }
    return steps.join(QStringLiteral(" / "));
}

// Takes the line by value because parse cuts down the string it is given. The caller's text stays
// whole, and literals or joined strings can be passed directly.
PlayCredits creditsOf(QString line, int mode, const QStringList &names = DefaultUserNames)
{
    const PlayLine p = PlayLine::parse(line, mode);
    return PlayCreditTable::creditsFor(p, mode, PostContext{names, 1, 2});
}

// Returns a changed copy, leaving the shared defaults alone for the other rows. The first index is
// used unchecked and must lie within the list; a negative second index means that just one name is
// replaced.
QStringList namesWith(int u, const QString &name, int u2 = -1, const QString &name2 = QString())
{
    QStringList names = DefaultUserNames;
    names[u] = name;
    if (u2 >= 0)
        names[u2] = name2;
    return names;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. The names and
// types given to addColumn must match those in QFETCH, or the fetch fails at run time rather than
// at compile time.
class TestPlayLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        // The down is the number before the ampersand, the type ends at the colon, and the player
        // stands between the yards' closing mark and the next colon. The tagged fields follow, and
        // what remains, here "1st Down", is searched for result words.
        const QString dive = QStringLiteral("Q2 @ 7:45 >3 & 4 >Rush: yards = 6 >22 John Smith:Play:Dive Right:"
                                            "From:40 L:To:46 L:1st Down");
        QTest::newRow("offence line") << dive << 0
                                      << "3|Rush|6|22 John Smith||Dive Right|40|46|0||||1ST DOWN";
        // For the play's record the player is replaced by "play: " and the play name; the other
        // fields match the row above.
        QTest::newRow("play record") << dive << 1 << "3|Rush|6|play: Dive Right||Dive Right|40|46|0||||1ST DOWN";
        // For the opponents the player becomes a fixed name and the passer is left blank, although
        // the line has a QB field.
        QTest::newRow("opponents' log")
            << QStringLiteral("Q1 @ 9:00 >1 & 10 >Pass: yards = 8 >80 Ray Cole:QB:12 Tom Ash:Play:Slant:Complete")
            << 2 << "1|Pass|8|Opponents||Slant|0|0|0||||COMPLETE";
        // "Incomplete" contains "complete", yet just INCOMPLETE may be reported, or the passer
        // would be given a completion.
        QTest::newRow("passer, incomplete")
            << QStringLiteral("Q1 @ 9:00 >2 & 10 >Pass: yards = 0 >80 Ray Cole:QB:12 Tom Ash:Play:Slant:Incomplete")
            << 0 << "2|Pass|0|80 Ray Cole|12 Tom Ash|Slant|0|0|0||||INCOMPLETE";
        // A logged down of 0 is turned into 5, which gives tries their own slot after the four
        // real downs in the cell blocks.
        QTest::newRow("extra-point try is down 5")
            << QStringLiteral("Q1 @ 9:00 >0 & 3 >Rush: yards = 3 >22 John Smith:Play:Dive:Extra Point") << 0
            << "5|Rush|3|22 John Smith||Dive|0|0|0||||EXTRA POINT";
        QTest::newRow("fumble lost says both")
            << QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 1 >22 John Smith:Play:Dive:Fumble/Lost") << 0
            << "1|Rush|1|22 John Smith||Dive|0|0|0||||FUMBLE,FUMBLE/LOST";
        // The L or R after a spot does not affect the number. A real spot of 0, as here, reads the
        // same as a missing field.
        QTest::newRow("spots by their numbers")
            << QStringLiteral("Q1 @ 9:00 >4 & 9 >Punt: yards = 38 >7 Pat Lo:Play:Punt:From:5 L:To:0 R:Punted") << 0
            << "4|Punt|38|7 Pat Lo||Punt|5|0|0||||PUNTED";
        // A defence line has no yards field, so yards stay 0 and the loss is in the defensive
        // yards. The type runs to the first colon and so includes the second mark, which is how
        // "Rush >Tackled by" is told from a plain "Rush".
        QTest::newRow("defence line, two tacklers")
            << QStringLiteral("Q1 @ 9:00 >2 & 5 >Rush >Tackled by:55 Bob Jones:T2:90 Sam Poe: Dyds = -12:Safety") << 0
            << "2|Rush >Tackled by|0|55 Bob Jones|||0|0|-12|90 Sam Poe|||SAFETY";
        // The minus sign counts as one of the three characters, so -105 is read as -10.
        QTest::newRow("three characters of defensive yards")
            << QStringLiteral("Q1 @ 9:00 >2 & 5 >Rush >Tackled by:55 Bob Jones: Dyds = -105") << 0
            << "2|Rush >Tackled by|0|55 Bob Jones|||0|0|-10||||";
        // A third tackler may be named without a second; the second then stays empty and the third
        // does not move up.
        QTest::newRow("recoverer, tags in any case")
            << QStringLiteral("Q1 @ 9:00 >2 & 5 >Rush >Tackled by:55 Bob Jones:t3:44 Cy Doe:fumble recovery:33 Max Fry:"
                              " Dyds = 7:Fumble")
            << 0 << "2|Rush >Tackled by|0|55 Bob Jones|||0|0|7||44 Cy Doe|33 Max Fry|FUMBLE";
        // For the opponents the second tackler is reduced to "ast", and the third is dropped. All
        // that is left to say is that the tackle was assisted.
        QTest::newRow("opponents' assist marker")
            << QStringLiteral("Q1 @ 9:00 >2 & 5 >Rush >Tackled by:55 Bob Jones:T2:90 Sam Poe:T3:44 Cy Doe: Dyds = 2")
            << 2 << "2|Rush >Tackled by|0|Opponents|||0|0|2|ast|||";
        // A second tackler of little more than a number gives no assist marker, so the tackle
        // later counts as made alone.
        QTest::newRow("opponents' short second tackler")
            << QStringLiteral("Q1 @ 9:00 >2 & 5 >Rush >Tackled by:55 Bob Jones:T2:9 : Dyds = 2") << 2
            << "2|Rush >Tackled by|0|Opponents|||0|0|2||||";
        // The down is 5 rather than 0 because the turn from 0 to 5 applies even when nothing was
        // read.
        QTest::newRow("no clock reads nothing") << QStringLiteral("Rush: yards = 6 >22 John Smith") << 0
                                                << "5||0||||0|0|0||||";
        QTest::newRow("timeout") << QStringLiteral("Q3 @ 2:10 >1 & 10 >Timeout") << 0 << "1|Timeout|0||||0|0|0||||";
        // The result words after the spots do not mention a field goal; that word is taken from
        // the play type here and from the play name in the next row. The credits use it to keep
        // kicks out of the fourth-down tries.
        QTest::newRow("field goal named by its type")
            << QStringLiteral("Q4 @ 1:00 >4 & 9 >Field Goal: yards = 35 >3 Kim Lee:Play:Select Play:From:17 L:"
                              "To:17 L:Attempted:Good")
            << 0 << "4|Field Goal|35|3 Kim Lee||Select Play|17|17|0||||ATTEMPTED,GOOD,FIELD GOAL";
        QTest::newRow("field goal named by its play")
            << QStringLiteral("Q4 @ 1:00 >4 & 9 >Rush: yards = 2 >3 Kim Lee:Play:Field Goal Fake:From:17 L:To:15 L")
            << 0 << "4|Rush|2|3 Kim Lee||Field Goal Fake|17|15|0||||FIELD GOAL";
    }
    // Every field is read where the line holds it, and the mode renames the players.
    void parse()
    {
        QFETCH(QString, line);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        // QFETCH made a local copy, so parse may cut it without touching the row's data.
        const PlayLine p = PlayLine::parse(line, mode);
        QCOMPARE(describe(p), expected);
        QVERIFY(p.errors.isEmpty());
        QVERIFY(!p.skip);
    }

    // The caller's line is consumed: what is left is the part the result words were read in.
    void parseConsumesTheLine()
    {
        // The rest matters beyond this test: import errors quote it, so it must still be the
        // unread part when a later step fails.
        QString line = QStringLiteral("Q2 @ 7:45 >3 & 4 >Rush: yards = 6 >22 John Smith:Play:Dive Right:1st Down");
        const PlayLine p = PlayLine::parse(line, 0);
        QCOMPARE(line, QStringLiteral("1st Down"));
        QCOMPARE(p.rest, line);
    }

    // Four ways for a line to lack a real play name: no field, two placeholder names and an empty
    // field.
    void playRecordSkips_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("no play field") << QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 3 >22 John Smith:1st Down");
        QTest::newRow("No Play") << QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 3 >22 John Smith:Play:No Play");
        QTest::newRow("Select Play") << QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 3 >22 J:Play:Select Play:x");
        QTest::newRow("empty play") << QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 3 >22 John Smith:Play::x");
    }
    // The play record of a line without a real play gets nothing; the own team's call still posts.
    void playRecordSkips()
    {
        QFETCH(QString, line);
        // Parsing eats the copy, so the untouched line can be parsed again in mode 0 at the end of
        // the test.
        QString copy = line;
        const PlayLine p = PlayLine::parse(copy, 1);
        QVERIFY(p.skip);
        QVERIFY(PlayCreditTable::creditsFor(p, 1, PostContext{DefaultUserNames}).steps.isEmpty());
        QCOMPARE(creditsOf(line, 0).steps.size(), 1);
    }

    // The reported column is the part of the line still unread when the step failed, so it shows
    // how far parsing had come.
    void importErrors_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("credits");
        // Without the closing mark the yards stay 0 and the reading position does not move past
        // them. The player therefore becomes " 6 22 John Smith", leading space included, and the
        // rush is still counted with 0 yards.
        QTest::newRow("yards without end") << QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 6 22 John Smith:Play:Dive")
                                           << " 6 22 John Smith:Play:Dive"
                                           << " 6 22 John Smith: +0 1 +5 0 ^15 0";
        // 40000 is above 32767, the largest signed 16-bit value, so the yards stay 0. The closing
        // mark is there, so the player is still read correctly, unlike in the row above.
        QTest::newRow("yards beyond 16 bits")
            << QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 40000 >22 John Smith:Play:Dive")
            << " 40000 >22 John Smith:Play:Dive" << "22 John Smith: +0 1 +5 0 ^15 0";
        // A down the blocks cannot hold refuses the play instead of crediting a neighbour's cell.
        QTest::newRow("rush on down 6") << QStringLiteral("Q1 @ 9:00 >6 & 10 >Rush: yards = 3 >22 John Smith:Play:Dive:x")
                                        << "x" << "";
        // The line itself parses; the refusal comes when the down is used to pick cells. By then
        // just "Complete" is left to report, and no step is made for the receiver or the passer.
        QTest::newRow("pass on down -1")
            << QStringLiteral("Q1 @ 9:00 >-1 & 10 >Pass: yards = 3 >80 Ray Cole:QB:12 Tom Ash:Play:Slant:Complete")
            << "Complete" << "";
    }
    // A failing step is reported with the unread rest and posting goes on without it.
    void importErrors()
    {
        QFETCH(QString, line);
        QFETCH(QString, reported);
        QFETCH(QString, credits);
        const PlayCredits c = creditsOf(line, 0);
        // Comparing the whole list also proves that the play gives exactly one error. Parsing
        // errors must be carried over into the credits, because creditsOf returns nothing else.
        QCOMPARE(c.errors, QStringList{PlayLine::importErrorText(reported)});
        QCOMPARE(describe(c), credits);
        // The expected text above is built by the same function the code uses, so the wording is
        // checked here against literals.
        QVERIFY(c.errors.first().startsWith(QStringLiteral("An error occured trying to import the line ")));
        QVERIFY(c.errors.first().endsWith(
            QStringLiteral("\r\rYou may have to manually edit the stats after the import process is complete")));
    }

    void credits_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        // The row helper puts this clock in front of the given line, because a line without one
        // yields nothing.
        const QString q = QStringLiteral("Q2 @ 7:45 >");
        const QStringList d = DefaultUserNames;
        auto row = [&](const char *name, const QString &line, int mode, const QStringList &names, const char *exp) {
            QTest::newRow(name) << q + line << mode << names << QString::fromLatin1(exp);
        };

        // Rushes.
        const QString dive = QStringLiteral("3 & 4 >Rush: yards = 6 >22 John Smith:Play:Dive Right:From:40 L:"
                                            "To:46 L:1st Down");
        // Rushing uses blocks of five cells, one per down: 0 to 4 count carries, 5 to 9 add yards
        // gained, 10 to 14 add yards lost, and 15 is the longest. Down 3 is offset 2, hence cells
        // 2 and 7. Down 6 would be offset 5 and run into the next block. Cell 51 counts first
        // downs.
        row("rush", dive, 0, d, "22 John Smith: +2 1 +7 6 ^15 6 +51 1");
        row("rush, play record", dive, 1, d, "play: Dive Right: +2 1 +7 6 ^15 6 +51 1");
        row("rush, opponents", dive, 2, d, "Opponents: +2 1 +7 6 ^15 6 +51 1");
        // A loss is added as a positive number to the lost block, 10 + 2 = 12. The longest cell
        // still gets the signed -4, which can replace a worse loss.
        row("rush for a loss", "3 & 6 >Rush: yards = -4 >22 John Smith:Play:Dive", 0, d,
            "22 John Smith: +2 1 +12 4 ^15 -4");
        row("rush touchdown", "2 & 6 >Rush: yards = 25 >22 John Smith:Play:Dive:Touchdown", 0, d,
            "22 John Smith [pts 6]: +1 1 +6 25 ^15 25 +16 1");
        // The try sits in slot 5, so it uses cells 4 and 9. It scores 2 points and counts in cell
        // 17 instead of the touchdown cell 16.
        row("extra-point run", "0 & 3 >Rush: yards = 3 >22 John Smith:Play:Dive:Extra Point", 0, d,
            "22 John Smith [pts 2]: +4 1 +9 3 ^15 3 +17 1");
        row("failed extra-point run", "0 & 3 >Rush: yards = -2 >22 John Smith:Play:Dive", 0, d,
            "22 John Smith: +4 1 +14 2 ^15 -2");
        // Cell 54 counts the fourth-down try and 57 its success; the next row, without a first
        // down, gets just 54.
        row("fourth down converted", "4 & 1 >Rush: yards = 2 >22 John Smith:Play:Sneak:1st Down", 0, d,
            "22 John Smith: +3 1 +8 2 ^15 2 +51 1 +54 1 +57 1");
        row("fourth down stopped", "4 & 1 >Rush: yards = 0 >22 John Smith:Play:Sneak", 0, d,
            "22 John Smith: +3 1 +8 0 ^15 0 +54 1");
        // The lost fumble counts twice: 50 as a fumble and 53 as a turnover, the cell an
        // intercepted passer gets as well.
        row("fumble lost", "1 & 10 >Rush: yards = 1 >22 John Smith:Play:Dive:Fumble/Lost", 0, d,
            "22 John Smith: +0 1 +5 1 ^15 1 +50 1 +53 1");

        // Passes.
        row("pass complete", "2 & 8 >Pass: yards = 12 >80 Ray Cole:QB:12 Tom Ash:Play:Slant:Complete", 0, d,
            "80 Ray Cole [save]: +19 1 +24 1 +29 12 ^38 12 / 12 Tom Ash: +41 1 +44 1 +45 12 ^47 12");
        // The receiver's blocks by down start at 18 for passes thrown to him, 23 for catches, 28
        // for yards gained and 33 for yards lost, with 38 as the longest. Down 2 with -3 yards
        // gives 19, 24 and 34. The passer's yards are not split, so cell 45 takes -3 as it is.
        row("pass for a loss", "2 & 8 >Pass: yards = -3 >80 Ray Cole:QB:12 Tom Ash:Play:Screen:Complete", 0, d,
            "80 Ray Cole [save]: +19 1 +24 1 +34 3 ^38 -3 / 12 Tom Ash: +41 1 +44 1 +45 -3 ^47 -3");
        // Both players' steps hold the 2 points, since both records show them; periodPoints later
        // counts them once.
        row("extra-point pass", "0 & 3 >Pass: yards = 3 >80 Ray Cole:QB:12 Tom Ash:Play:Fade:Complete:Extra Point", 0,
            d, "80 Ray Cole [save] [pts 2]: +22 1 +27 1 +32 3 ^38 3 +40 1 / 12 Tom Ash [pts 2]: +41 1 +44 1 +45 3 "
               "^47 3 +49 1");
        // With no yards the receiver gets just the throw, while the passer's yards and longest are
        // still posted with 0. Adding 0 is not idle: it turns an empty cell into "0".
        row("incomplete", "1 & 10 >Pass: yards = 0 >80 Ray Cole:QB:12 Tom Ash:Play:Slant:Incomplete", 0, d,
            "80 Ray Cole [save]: +18 1 / 12 Tom Ash: +41 1 +45 0 ^47 0");
        // The non-zero yards give the receiver a catch and its yards, while the passer gets the
        // yards without completion cell 44.
        row("incomplete with yards", "1 & 10 >Pass: yards = 5 >80 Ray Cole:QB:12 Tom Ash:Play:Slant:Incomplete", 0, d,
            "80 Ray Cole [save]: +18 1 +23 1 +28 5 ^38 5 / 12 Tom Ash: +41 1 +45 5 ^47 5");
        // An intercepted pass posts no yards or longest for the passer. He gets the attempt, 46
        // for the interception and 53 for the turnover, and the first down goes to both players.
        row("intercepted", "3 & 10 >Pass: yards = 0 >80 Ray Cole:QB:12 Tom Ash:Play:Post:Intercepted:1st Down", 0, d,
            "80 Ray Cole [save]: +20 1 +51 1 / 12 Tom Ash: +41 1 +51 1 +46 1 +53 1");
        row("dropped, touchdown", "1 & 10 >Pass: yards = 30 >80 Ray Cole:QB:12 Tom Ash:Play:Go:Touchdown:Dropped", 0,
            d, "80 Ray Cole [save] [pts 6]: +18 1 +23 1 +28 30 ^38 30 +42 1 +39 1 / 12 Tom Ash [pts 6]: +41 1 +42 1 "
               "+44 1 +45 30 ^47 30 +48 1");
        // With no receiver there is just the passer's step. A sack is neither an attempt nor
        // passing yards, so the -7 is not posted here; the tacklers get it from their own line.
        row("sacked, no receiver", "3 & 8 >Pass: yards = -7 >:QB:12 Tom Ash:Play:Drop:Sacked:Fumble", 0, d,
            "12 Tom Ash: +43 1 +50 1");
        row("spike, default names", "1 & 10 >Pass: yards = 0 >:QB:12 Tom Ash:Play:Spike:Incomplete:QB Spike", 0, d,
            "12 Tom Ash: +41 1 +45 0 ^47 0 +58 1");
        // A user stat is matched here by containing the word in any case, and all matches are
        // credited: position 0 through cell 52 and position 2 through 58.
        row("spike, two names say it", "1 & 10 >Pass: yards = 0 >:QB:12 Tom Ash:Play:Spike:Incomplete:QB Spike", 0,
            namesWith(0, QStringLiteral("big spike")), "12 Tom Ash: +41 1 +45 0 ^47 0 +52 1 +58 1");
        // The opponents' record takes the passing figures on its one line, the shared ones once.
        row("pass, opponents: passing too", "2 & 8 >Pass: yards = 12 >80 Ray Cole:QB:12 Tom Ash:Play:Slant:Complete", 2,
            d, "Opponents [save]: +19 1 +24 1 +29 12 ^38 12 +41 1 +44 1 +45 12 ^47 12");
        // Receiving and passing share one step, so the 6 points appear once while both touchdown
        // cells, 39 and 48, are raised. The passing figures do not depend on a QB field, which
        // this line lacks.
        row("pass, opponents: touchdown once", "2 & 8 >Pass: yards = 30 >80 Ray Cole:Play:Go:Complete:Touchdown", 2, d,
            "Opponents [save] [pts 6]: +19 1 +24 1 +29 30 ^38 30 +39 1 +41 1 +44 1 +45 30 ^47 30 +48 1");
        row("pass, opponents: sacked", "2 & 8 >Pass: yards = -7 >:QB:12 Tom Ash:Play::Sacked", 2, d,
            "Opponents: +43 1");

        // Kicks.
        row("kickoff", "0 & 0 >Kickoff: yards = 60 >3 Kim Lee:Play:Deep:From:40 L:To:0 R:Touch Back", 0, d,
            "3 Kim Lee: +85 1 +88 60 ^91 60 v92 60 +86 1");
        // An onside kick has its own cell, 87, and its short distance stays out of the yards,
        // longest and shortest cells, where 12 would spoil the shortest.
        row("onside kickoff", "0 & 0 >Kickoff: yards = 12 >3 Kim Lee:Play:Onside:On Sides:Out of Bounds", 0, d,
            "3 Kim Lee: +87 1");
        // The ball came down at the 12, inside the 20, so cell 98 is added. That cell belongs to
        // the user stat named "Inside 20" and, as the next row shows, a change of letter case is
        // enough to lose it.
        row("punt inside the 20", "4 & 9 >Punt: yards = 38 >7 Pat Lo:Play:Punt:From:50 L:To:12 R:Punted", 0, d,
            "7 Pat Lo: +93 1 +96 38 ^99 38 v100 38 +98 1");
        row("punt, renamed user stat", "4 & 9 >Punt: yards = 38 >7 Pat Lo:Play:Punt:From:50 L:To:12 R:Punted", 0,
            namesWith(5, QStringLiteral("inside 20")), "7 Pat Lo: +93 1 +96 38 ^99 38 v100 38");
        // Punt figures need the word Punted. Without it the play counts as a fourth-down try in
        // cell 54, as the fake punt below does; a real punt on fourth down does not.
        row("blocked, not punted", "4 & 9 >Punt: yards = 0 >7 Pat Lo:Play:Punt:From:50 L:To:50 L:Blocked", 0, d,
            "7 Pat Lo: +54 1");
        row("fake punt", "4 & 9 >Punt: yards = 0 >7 Pat Lo:Play:Punt:From:50 L:To:50 L:Fake", 0, d,
            "7 Pat Lo: +95 1 +54 1");
        // The distance is the larger of the From spot and the yards: 35 against 20 here, 48
        // against 35 in the next row. The made cell lies five above the attempt cell, 71 and 76,
        // then 73 and 78.
        row("field goal from the spot", "2 & 9 >Field Goal: yards = 20 >3 Kim Lee:Play:FG:From:35 L:Attempted:Good",
            0, d, "3 Kim Lee [pts 3]: +71 1 +76 1 ^79 35");
        row("field goal by its yards", "2 & 9 >Field Goal: yards = 48 >3 Kim Lee:Play:FG:From:35 L:Attempted:Good",
            0, d, "3 Kim Lee [pts 3]: +73 1 +78 1 ^79 48");
        // This row and the next two fix the edges of the distance bands: 15 still falls in cell
        // 69, 16 starts cell 70, and 46 is already in cell 73.
        row("field goal 15", "2 & 9 >Field Goal: yards = 15 >3 Kim Lee:Play:FG:Attempted", 0, d, "3 Kim Lee: +69 1");
        row("field goal 16", "2 & 9 >Field Goal: yards = 16 >3 Kim Lee:Play:FG:Attempted", 0, d, "3 Kim Lee: +70 1");
        row("field goal 46", "2 & 9 >Field Goal: yards = 46 >3 Kim Lee:Play:FG:Attempted", 0, d, "3 Kim Lee: +73 1");
        // The 40 from the spot picks attempt cell 72. Longest cell 79 is left out because the kick
        // was not good.
        row("field goal blocked", "2 & 9 >Field Goal: yards = 0 >3 Kim Lee:Play:FG:From:40 L:Attempted:Blocked", 0, d,
            "3 Kim Lee: +72 1 +80 1");
        row("fake field goal", "2 & 9 >Field Goal: yards = 0 >3 Kim Lee:Play:FG:Fake", 0, d, "3 Kim Lee: +81 1");
        // A kick on fourth down is no try for the first down, named by its type or by its play.
        row("field goal on fourth down",
            "4 & 9 >Field Goal: yards = 35 >3 Kim Lee:Play:Select Play:From:17 L:To:17 L:Attempted:Good", 0, d,
            "3 Kim Lee [pts 3]: +71 1 +76 1 ^79 35");
        row("field goal on fourth down, play record",
            "4 & 9 >Field Goal: yards = 35 >3 Kim Lee:Play:FG Left:From:17 L:To:17 L:Attempted:Missed", 1, d,
            "play: FG Left: +71 1");
        row("kicked extra point", "0 & 3 >Extra Point: yards = 0 >3 Kim Lee:Play:PAT:Attempted:Good", 0, d,
            "3 Kim Lee [pts 1]: +82 1 +83 1");
        // Good alone gives neither points nor cells, because the attempt is required. The step
        // itself is still made, hence the name with nothing after it.
        row("extra point not attempted", "0 & 3 >Extra Point: yards = 0 >3 Kim Lee:Play:PAT:Good", 0, d, "3 Kim Lee:");

        // Defence.
        row("tackle alone", "2 & 5 >Rush >Tackled by:55 Bob Jones: Dyds = 4", 0, d, "55 Bob Jones [save]: +101 1");
        // A tackle counts as 101 when made alone and as 102 for all who took part when it was
        // shared.
        row("tackle shared", "2 & 5 >Rush >Tackled by:55 Bob Jones:T2:90 Sam Poe: Dyds = 4", 0, d,
            "55 Bob Jones [save]: +102 1 / 90 Sam Poe [save]: +102 1");
        // The shared safety is a fixed half for each man, even with three of them, where the
        // halves add up to 1.5. All three steps hold the full 2 points, and periodPoints counts
        // them once.
        row("three tacklers, safety", "2 & 5 >Rush >Tackled by:55 A Bee:T2:90 C Dee:T3:44 E Eff: Dyds = -2:Safety", 0,
            d, "55 A Bee [save] [pts 2]: +102 1 +113 0.5 +118 1 / 90 C Dee [save] [pts 2]: +102 1 +113 0.5 +118 1 / "
               "44 E Eff [save] [pts 2]: +102 1 +113 0.5 +118 1");
        // The stat is found by its name, not its position: with position 4 renamed, position 20
        // takes the loss through cell 90. The abbreviated "Tac for Loss" is accepted too.
        row("tackle for loss in user stat 20", "2 & 5 >Rush >Tackled by:55 Bob Jones: Dyds = -3", 0,
            namesWith(4, QStringLiteral("Hurries"), 20, QStringLiteral("Tac for Loss")),
            "55 Bob Jones [save]: +101 1 +90 1");
        // Positions 4 and 20 both have the name, and just the lower one is credited. This differs
        // from the spike rows, where all matching stats count.
        row("lowest named tackle for loss", "2 & 5 >Rush >Tackled by:55 Bob Jones: Dyds = -3", 0,
            namesWith(20, QStringLiteral("Tackle for Loss")), "55 Bob Jones [save]: +101 1 +118 1");
        // Zero is not a loss; the defensive yards must be below 0.
        row("no loss, no user stat", "2 & 5 >Rush >Tackled by:55 Bob Jones: Dyds = 0", 0, d,
            "55 Bob Jones [save]: +101 1");
        // Both tacklers are credited in full with causing the fumble, cell 109. The recoverer gets
        // a step of his own with cell 107.
        row("caused fumble and recovery",
            "2 & 5 >Rush >Tackled by:55 Bob Jones:T2:90 Sam Poe:Fumble Recovery:33 Max Fry: Dyds = 1:Fumble", 0, d,
            "55 Bob Jones [save]: +102 1 +109 1 / 90 Sam Poe [save]: +102 1 +109 1 / 33 Max Fry [save]: +107 1");
        // Both tacklers fold into one record, so the shared tackle is added twice. The safety is
        // added as a whole 1, the sum of two halves.
        row("opponents' assisted tackle", "2 & 5 >Rush >Tackled by:55 Bob Jones:T2:90 Sam Poe: Dyds = 2:Safety", 2, d,
            "Opponents [save] [pts 2]: +102 1 +102 1 +113 1");
        row("opponents' lone tackle", "2 & 5 >Rush >Tackled by:55 Bob Jones:T2:90: Dyds = 2", 2, d,
            "Opponents [save]: +101 1");
        // The opponent's recovering defender is the opponents' record, not a name among our players.
        row("opponents' recovery", "2 & 5 >Rush >Tackled by:55 Bob Jones:Fumble Recovery:33 Max Fry: Dyds = 2", 2, d,
            "Opponents [save]: +101 1 +109 1 / Opponents [save]: +107 1");
        // The yards are posted as a positive 7. A sack also counts as a tackle, but not as a
        // tackle for loss, although the yards are negative.
        row("sack alone, safety", "3 & 8 >Pass >Sacked by:55 Bob Jones: Dyds = -7:Safety", 0, d,
            "55 Bob Jones [save] [pts 2]: +111 1 +112 7 +101 1 +113 1");
        // The sack is split in halves, but both men get the full 7 yards. The opponents' single
        // record in the next row therefore takes 1 sack and 7 yards, not 14.
        row("sack shared", "3 & 8 >Pass >Sacked by:55 Bob Jones:T2:90 Sam Poe: Dyds = -7", 0, d,
            "55 Bob Jones [save]: +111 0.5 +112 7 +102 1 / 90 Sam Poe [save]: +111 0.5 +112 7 +102 1");
        row("opponents' shared sack", "3 & 8 >Pass >Sacked by:55 Bob Jones:T2:90 Sam Poe: Dyds = -7", 2, d,
            "Opponents [save]: +111 1 +112 7 +102 1 +102 1");
        row("opponents' shared sack, safety", "3 & 8 >Pass >Sacked by:55 Bob Jones:T2:90 Sam Poe: Dyds = -7:Safety", 2,
            d, "Opponents [save] [pts 2]: +111 1 +112 7 +102 1 +102 1 +113 1");
        row("missed tackles", "1 & 10 >Missed Tackle >Missed Tac:55 Bob Jones:T2:90 Sam Poe", 0, d,
            "55 Bob Jones [save]: +103 1 / 90 Sam Poe [save]: +103 1");
        // A break-up counts once for the opponents, whoever helped, while a shared tackle counts
        // twice.
        row("opponents' break-up", "1 & 10 >Pass >BrokenUp by:55 Bob Jones:T2:90 Sam Poe", 2, d,
            "Opponents [save]: +117 1");
        // The type before the mark picks the cell of a blocked kick: 106 for a punt, 104 for a
        // field goal, 105 for an extra point.
        row("blocked punt", "4 & 9 >Punt >Blocked by:55 Bob Jones", 0, d, "55 Bob Jones: +106 1");
        row("blocked field goal", "4 & 9 >Field Goal >Blocked by:55 Bob Jones", 0, d, "55 Bob Jones: +104 1");
        row("blocked extra point", "0 & 3 >Extra Point >Blocked by:55 Bob Jones", 0, d, "55 Bob Jones: +105 1");
        // Just the interception is credited here; its return yards and touchdown come from a
        // separate "Int Return" line.
        row("interception", "3 & 9 >Pass >Intercepted:21 Lou Ng", 0, d, "21 Lou Ng: +114 1");
        row("kickoff recovery", "0 & 0 >Kickoff >Fumble Recovery:21 Lou Ng", 0, d, "21 Lou Ng: +107 1");
        // After an interception the offence does the tackling, which is why a receiver from the
        // pass rows gets an ordinary tackle here.
        row("tackle on an interception return", "0 & 0 >Int Return >Tackled by:88 Ray Cole: Dyds = 40", 0, d,
            "88 Ray Cole [save]: +101 1");
        row("shared tackle on an interception return",
            "0 & 0 >Int Return >Tackled by:88 Ray Cole:T2:12 Tom Ash: Dyds = 40", 0, d,
            "88 Ray Cole [save]: +102 1 / 12 Tom Ash [save]: +102 1");
        row("opponents' tackle on an interception return", "0 & 0 >Int Return >Tackled by:88 Ray Cole: Dyds = 40", 2,
            d, "Opponents [save]: +101 1");
        // A fake punt or a blocked kick run back: its tacklers are credited as on any play.
        row("tackle on a punt", "4 & 9 >Punt >Tackled by:55 Bob Jones: Dyds = 4", 0, d, "55 Bob Jones [save]: +101 1");
        row("shared tackle on a field goal", "4 & 6 >Field Goal >Tackled by:55 Bob Jones:T2:90 Sam Poe: Dyds = -3", 0,
            d, "55 Bob Jones [save]: +102 1 +118 1 / 90 Sam Poe [save]: +102 1 +118 1");
        row("opponents' tackle on a punt", "4 & 9 >Punt >Tackled by:55 Bob Jones: Dyds = 4", 2, d,
            "Opponents [save]: +101 1");
        // A returned field goal: the tacklers may be the kicking team's, so only players of the
        // log's own team count, and the opponents' record, which cannot tell, gets nothing.
        row("tackle on a field goal return", "1 & 10 >FG Return >Tackled by:55 Bob Jones:T2:90 Sam Poe: Dyds = 20", 0,
            d, "55 Bob Jones [save] [team only]: +102 1 / 90 Sam Poe [save] [team only]: +102 1");
        row("opponents' tackle on a field goal return", "1 & 10 >FG Return >Tackled by:55 Bob Jones: Dyds = 20", 2, d,
            "");

        // Returns and penalties.
        row("kick return", "0 & 0 >Kick Return: yards = 24 >21 Lou Ng:Play:Return", 0, d,
            "21 Lou Ng: +59 1 +60 24 ^61 24");
        // Return yards are not split into gains and losses, so cells 65 and 66 take -3 as it is.
        // The fair catch adds 67 and still counts as a return.
        row("punt return, fair catch", "0 & 0 >Punt Return: yards = -3 >21 Lou Ng:Play:Return:Fair Catch", 0, d,
            "21 Lou Ng: +64 1 +65 -3 ^66 -3 +67 1");
        row("kick return touchdown", "0 & 0 >Kick Return: yards = 90 >21 Lou Ng:Play:Return:Touchdown", 0, d,
            "21 Lou Ng [pts 6]: +59 1 +60 90 ^61 90 +63 1");
        // A returned field goal shares the kick return cells 59 to 63. The odd capital in
        // "TouchDown" shows that result words are matched in any case.
        row("field goal return touchdown", "0 & 0 >FG Return: yards = 98 >21 Lou Ng:Play:Return:TouchDown", 0, d,
            "21 Lou Ng [pts 6]: +59 1 +60 98 ^61 98 +63 1");
        row("interception return", "0 & 0 >Int Return: yards = 40 >21 Lou Ng:Play:Pick:Touchdown", 0, d,
            "21 Lou Ng [pts 6]: +115 40 +110 1");
        // A return of 0 yards is still posted, so the player's cell shows 0 rather than staying
        // empty.
        row("fumble return", "0 & 0 >Fumble Return: yards = 0 >21 Lou Ng:Play:Scoop", 0, d, "21 Lou Ng: +108 0");
        // Holding is at position 6, so its kind cell is 125 + 6 = 131. Cells 119 and 125 then take
        // the team side's count and yards.
        row("offensive penalty", "1 & 10 >Penalty O: yards = 5 >66 Al Roe:Play:Dive:Holding", 0, d,
            "66 Al Roe: +131 1 +119 1 +125 5");
        // Penalty kinds are compared with their letter case, unlike result words. An unknown kind
        // loses its own cell but still counts in the totals.
        row("penalty name in other case", "1 & 10 >Penalty O: yards = 5 >66 Al Roe:Play:Dive:holding", 0, d,
            "66 Al Roe: +119 1 +125 5");
        // Logged yards may be negative or positive, and both are added as a positive amount.
        row("offensive penalty as the worksheet logs it", "1 & 10 >Penalty O: yards = -10 >66 Al Roe:Play:Dive:Holding",
            0, d, "66 Al Roe: +131 1 +119 1 +125 10");
        // An unnamed kind would match every penalty.
        row("unnamed penalty kind", "1 & 10 >Penalty O: yards = 5 >66 Al Roe:Play:Dive:Holding", 0,
            namesWith(19, QString()), "66 Al Roe: +131 1 +119 1 +125 5");
        // A line may name several kinds. They are credited in list order, 15 and then 17, not in
        // the line's order, while count 120 and yards 126 are added once.
        row("defensive penalty", "1 & 10 >Penalty D >Penalty on:55 Bob Jones: Dyds = 15:Face Mask:Personal Foul", 0,
            d, "55 Bob Jones: +140 1 +142 1 +120 1 +126 15");
        row("timeout", "1 & 10 >Timeout", 0, d, "");
        // Mode 10 makes no step for an empty play; that it also sets the clear flag is checked in
        // periodPoints.
        row("clear opponents", "", 10, d, "");
    }
    // Each play type credits its table's cells, in order, player by player.
    void credits()
    {
        QFETCH(QString, line);
        QFETCH(int, mode);
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        const PlayCredits c = creditsOf(line, mode, names);
        QCOMPARE(describe(c), expected);
        // No row may depend on a reported failure; those cases belong in importErrors.
        QVERIFY(c.errors.isEmpty());
    }

    // Mode 10 clears the record first; its points and mode 2's go to the opponent, the play
    // record's to nobody.
    void periodPoints()
    {
        const QString td = QStringLiteral("Q2 @ 7:45 >2 & 6 >Rush: yards = 25 >22 John Smith:Play:Dive:Touchdown");
        // The list holds one flag per step, in step order, and a step's points count when its flag
        // is set.
        QCOMPARE(creditsOf(td, 0).periodPoints({true}).own, 6);
        QCOMPARE(creditsOf(td, 0).periodPoints({true}).opponent, 0);
        QCOMPARE(creditsOf(td, 0).periodPoints({false}).own, 0);
        QCOMPARE(creditsOf(td, 2).periodPoints({true}).opponent, 6);
        QCOMPARE(creditsOf(td, 2).periodPoints({true}).own, 0);
        QCOMPARE(creditsOf(td, 1).periodPoints({true}).own, 0);
        QCOMPARE(creditsOf(td, 1).periodPoints({true}).opponent, 0);
        QVERIFY(creditsOf(QString(), 10).clearOpponents);
        QCOMPARE(creditsOf(QString(), 10).box, PlayCredits::OpponentBox);

        // A touchdown pass or a shared safety counts once, for whoever is selected first.
        const PlayCredits pass = creditsOf(
            QStringLiteral("Q2 @ 7:45 >1 & 10 >Pass: yards = 30 >80 Ray Cole:QB:12 Tom Ash:Play:Go:Touchdown"), 0);
        // Receiver and passer both hold 6 points, but the result is 6 and not 12. The next line
        // leaves out the receiver, and the passer's step supplies the same 6.
        QCOMPARE(pass.periodPoints({true, true}).own, 6);
        QCOMPARE(pass.periodPoints({false, true}).own, 6);
        const PlayCredits safety = creditsOf(
            QStringLiteral("Q2 @ 7:45 >2 & 5 >Rush >Tackled by:55 A Bee:T2:90 C Dee: Dyds = -2:Safety"), 0);
        QCOMPARE(safety.periodPoints({true, true}).own, 2);
        QCOMPARE(safety.periodPoints({false, false}).own, 0);
    }

    void applied_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("result"); // "-" for a cell left alone
        // An empty cell counts as 0 and the sum is written even when nothing was added, which
        // differs from a cell left alone.
        QTest::newRow("add to empty") << int(CellChange::Add) << "" << 0.0 << "0";
        QTest::newRow("add to a number") << int(CellChange::Add) << "7" << 5.0 << "12";
        QTest::newRow("add below zero") << int(CellChange::Add) << "2" << -5.0 << "-3";
        QTest::newRow("halves make one") << int(CellChange::Add) << "0.5" << 0.5 << "1";
        QTest::newRow("a half") << int(CellChange::Add) << "0" << 0.5 << "0.5";
        QTest::newRow("non-numeric counts 0") << int(CellChange::Add) << "x" << 1.0 << "1";
        QTest::newRow("raise") << int(CellChange::Raise) << "7" << 12.0 << "12";
        QTest::newRow("raise needs more") << int(CellChange::Raise) << "12" << 12.0 << "-";
        // The values are compared with their sign, so -3 beats -5. An empty cell counts as 0 and
        // beats both, which is why the next row changes nothing.
        QTest::newRow("raise to a loss") << int(CellChange::Raise) << "-5" << -3.0 << "-3";
        QTest::newRow("raise from empty") << int(CellChange::Raise) << "" << -3.0 << "-";
        QTest::newRow("lower") << int(CellChange::Lower) << "60" << 45.0 << "45";
        QTest::newRow("lower keeps a shorter") << int(CellChange::Lower) << "45" << 60.0 << "-";
        // Without this exception an unset shortest cell could never be filled, since no real
        // distance is below 0.
        QTest::newRow("lower sets an unset") << int(CellChange::Lower) << "0" << 70.0 << "70";
    }
    // Sums are written bare; longest cells rise only past their value, shortest ones treat 0 as unset.
    void applied()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(double, amount);
        QFETCH(QString, result);
        // No value means that the cell must not be written; the dash stands for that in the table.
        const auto out = CellChange{CellChange::Kind(kind), 1, amount}.applied(caption);
        QCOMPARE(out.value_or(QStringLiteral("-")), result);
    }

    void lookup_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("found");
        // The short form is the text without its first three characters, so "22 John Smith"
        // becomes "John Smith". The next row cuts the entry instead of the name.
        QTest::newRow("entry by short form") << QStringList{QStringLiteral("John Smith")} << "22 John Smith" << 0;
        QTest::newRow("name by short form") << QStringList{QStringLiteral("12 John Smith")} << "John Smith" << 0;
        QTest::newRow("exact") << QStringList{QStringLiteral("12 John Smith")} << "12 John Smith" << 0;
        // His number changed after the play was logged: the name tells him.
        QTest::newRow("other number") << QStringList{QStringLiteral("7 John Smith")} << "12 John Smith" << 0;
        // The name after the number must match to its end; a common beginning is not enough.
        QTest::newRow("other number, other name") << QStringList{QStringLiteral("7 John Smithers")} << "12 John Smith"
                                                  << -1;
        // Cutting three characters from both sides would leave "Smith" twice and join two
        // different players. Two short forms must therefore not be compared without regard to what
        // was cut.
        QTest::newRow("two-letter first names") << QStringList{QStringLiteral("Bo Smith")} << "Al Smith" << -1;
        QTest::newRow("numbered two-letter first names") << QStringList{QStringLiteral("7 Bo Smith")} << "12 Al Smith"
                                                         << -1;
        QTest::newRow("numbered entry, unnumbered name")
            << QStringList{QStringLiteral("7 Bo Smith")} << "Al Smith" << -1;
        QTest::newRow("letter case") << QStringList{QStringLiteral("john smith")} << "John Smith" << -1;
        // "Al Smith" cut by three characters is "Smith", which matches entry 1 before the search
        // reaches the exact entry 2.
        QTest::newRow("first match wins") << QStringList{QStringLiteral("Bo"), QStringLiteral("Smith"),
                                                         QStringLiteral("Al Smith")}
                                          << "Al Smith" << 1;
        // "Bo" has no characters left after a cut of three, so without a guard an empty name would
        // match it.
        QTest::newRow("empty name") << QStringList{QStringLiteral("Bo")} << "" << -1;
        // A roster name with a character the log lines keep for their fields, logged without it.
        QTest::newRow("comma logged without") << QStringList{QStringLiteral("Al Roe"), QStringLiteral("5 Smith, Jr.")}
                                              << "5 Smith Jr." << 1;
        QTest::newRow("ampersand logged without") << QStringList{QStringLiteral("9 Bo \"A&M\" Lee")}
                                                  << "9 Bo \"AM\" Lee" << 0;
        QTest::newRow("comma logged with") << QStringList{QStringLiteral("5 Smith, Jr.")} << "5 Smith, Jr." << 0;
        // The cleaning works in both directions, so the character may be missing from the roster
        // or from the log.
        QTest::newRow("comma on the log only") << QStringList{QStringLiteral("5 Smith Jr.")} << "5 Smith, Jr." << 0;
        // The name as written wins over one that only reads the same without the character.
        QTest::newRow("exact before cleaned") << QStringList{QStringLiteral("5 Smith Jr."), QStringLiteral("6 Smith, Jr.")}
                                              << "6 Smith, Jr." << 1;
        QTest::newRow("cleaned, other name") << QStringList{QStringLiteral("5 Smith, Jr.")} << "5 Smith Sr." << -1;
    }
    void lookup()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, name);
        QFETCH(int, found);
        QCOMPARE(PlayLine::findEntry(entries, name), found);
    }

    // A new player's number comes off the front of his name, and his name is stored clean.
    void addedPlayerName()
    {
        // Both arguments are changed in place. The number is the first two characters as they
        // stand, so a single digit keeps its space: "9 " and then "Joe Bloggs".
        QString name = QStringLiteral("9 Joe Bloggs"), number;
        PlayLine::splitUniformNumber(name, number);
        QCOMPARE(number, QStringLiteral("9 "));
        QCOMPARE(name, QStringLiteral("Joe Bloggs"));
        name = QStringLiteral("12 Al Roe");
        PlayLine::splitUniformNumber(name, number);
        QCOMPARE(number, QStringLiteral("12"));
        QCOMPARE(name, QStringLiteral("Al Roe"));
        // The number still holds "12" from the step before, so this also proves that it is emptied
        // when a name has none.
        name = QStringLiteral("Al Roe");
        PlayLine::splitUniformNumber(name, number);
        QCOMPARE(number, QString());
        QCOMPARE(name, QStringLiteral("Al Roe"));
        name = QStringLiteral("0 Al");
        PlayLine::splitUniformNumber(name, number);
        QCOMPARE(number, QStringLiteral("0 "));
        QCOMPARE(name, QStringLiteral("Al"));
        // The number stays text, because as integers 00 and 0 would be the same player number.
        name = QStringLiteral("00 Al");
        PlayLine::splitUniformNumber(name, number);
        QCOMPARE(number, QStringLiteral("00"));
        QCOMPARE(name, QStringLiteral("Al"));
        // A letter O in front is part of the name and must not pass for a zero.
        name = QStringLiteral("O Al");
        PlayLine::splitUniformNumber(name, number);
        QCOMPARE(number, QString());
        QCOMPARE(name, QStringLiteral("O Al"));

        // The marks that structure a log line are removed along with tabs and line ends, and the
        // outer spaces are trimmed. The tab vanishes without leaving a space, hence "BloggsX",
        // while the space inside the name stays.
        QCOMPARE(PlayLine::cleanAddedName(QStringLiteral(" Jo|e~ B,lo:g>g&s@=\tX\r\n ")),
                 QStringLiteral("Joe BloggsX"));
        // Apostrophes, hyphens and full stops have no role in the log lines and must survive.
        QCOMPARE(PlayLine::cleanAddedName(QStringLiteral("O'Neil-Smith Jr.")), QStringLiteral("O'Neil-Smith Jr."));
    }
};

#include "testmain.h"
// The moc output is included below because a class with Q_OBJECT is declared in this .cpp, and it
// has to come after the class definition.
BRINDLE_TEST(TestPlayLine)
#include "tst_playline.moc"
