/*
 * Gives fixed values to free functions and compares the results with values worked out beforehand;
 * the tests share no state. A path's code goes through parseLineCode, which splits it into a style
 * and an end. pathPen then picks a pen from the parsed code and the width, and pathEnd returns the
 * strokes at the path's tip for a kind of end. The remaining functions work on symbol places, on
 * counts and on file names.
 */
#include "playbook/playbookfiles.h"
#include "playbook/playpaths.h"

#include <QTest>

// The arithmetic around the plays: line codes and ends, the ball's holder, the quarter turn,
// which symbols a count shows, and the names and kinds of playbook files.
namespace {

bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

} // namespace

// The test tables carry both enums as metatypes, so they are declared here, at global scope and
// ahead of the class that uses them.
Q_DECLARE_METATYPE(PathPen)
Q_DECLARE_METATYPE(PlaybookKind)

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    void lineCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("end");
        QTest::addColumn<PathPen>("pen");
        QTest::newRow("empty: solid, arrowhead") << "" << 1 << 0 << 0 << PathPen::Solid;
        // A single character is the end, and the style is then 0. With two characters the first is
        // the style and the second the end, so "21" is style 2 with end 1.
        QTest::newRow("2: no end") << "2" << 1 << 0 << 2 << PathPen::Solid;
        QTest::newRow("11: dashed, bar") << "11" << 1 << 1 << 1 << PathPen::Dashed;
        QTest::newRow("21: dotted, bar") << "21" << 1 << 2 << 1 << PathPen::Dotted;
        QTest::newRow("30: nothing") << "30" << 1 << 3 << 0 << PathPen::NoLine;
        // The pen depends on the width too: style 2 is dotted at width 1 but solid at width 3.
        QTest::newRow("20 wide: solid") << "20" << 3 << 2 << 0 << PathPen::Solid;
        QTest::newRow("3 alone: end 3") << "3" << 1 << 0 << 3 << PathPen::Solid;
        // The blank makes the code two characters long, so the 2 counts as the style as well as
        // the end; "2" alone has style 0.
        QTest::newRow("blank counted") << " 2" << 1 << 2 << 2 << PathPen::Dotted;
        QTest::newRow("letters") << "xy" << 1 << 0 << 0 << PathPen::Solid;
    }
    void lineCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, width);
        QFETCH(int, style);
        QFETCH(int, end);
        const LineCode parsed = parseLineCode(code);
        QCOMPARE(parsed, (LineCode{style, end}));
        QTEST(pathPen(parsed, width), "pen");
    }

    void penValues()
    {
        QCOMPARE(pathPenWidth("3"), std::optional<int>(3));
        // A width of 0 and one too large to use both give no value, which is distinct from a width
        // of 1.
        QCOMPARE(pathPenWidth("0"), std::nullopt);
        QCOMPARE(pathPenWidth("99999999"), std::nullopt);
        // Red is the lowest byte and blue the third: 128 is red 128, and 8388608 = 128 × 65536 is
        // blue 128.
        QCOMPARE(pathColor("128"), std::optional<QColor>(QColor(128, 0, 0)));
        QCOMPARE(pathColor("8388608"), std::optional<QColor>(QColor(0, 0, 128)));
        QCOMPARE(pathColor("-5"), std::nullopt);
        QCOMPARE(pathColor("1E+300"), std::nullopt);
    }

    void ends_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<QLineF>>("lines");
        QTest::newRow("arrow right") << QPointF(0, 0) << QPointF(300, 0) << 0
                                     << QList<QLineF>{{300, 0, 150, -50}, {300, 0, 150, 50}, {150, 50, 150, -50}};
        QTest::newRow("arrow left") << QPointF(300, 0) << QPointF(0, 0) << 0
                                    << QList<QLineF>{{0, 0, 150, -50}, {0, 0, 150, 50}, {150, 50, 150, -50}};
        QTest::newRow("arrow down") << QPointF(0, 0) << QPointF(0, 300) << 0
                                    << QList<QLineF>{{0, 300, -50, 150}, {0, 300, 50, 150}, {50, 150, -50, 150}};
        QTest::newRow("arrow up") << QPointF(0, 0) << QPointF(0, -300) << 0
                                  << QList<QLineF>{{0, -300, 50, -150}, {0, -300, -50, -150}, {-50, -150, 50, -150}};
        // The head is not shrunk to fit the move: 100 - 150 puts its base at -50, behind the
        // start.
        QTest::newRow("short move, full head")
            << QPointF(0, 0) << QPointF(100, 0) << 0
            << QList<QLineF>{{100, 0, -50, -50}, {100, 0, -50, 50}, {-50, 50, -50, -50}};
        QTest::newRow("bar") << QPointF(0, 0) << QPointF(300, 0) << 1 << QList<QLineF>{{300, -100, 300, 100}};
        QTest::newRow("no end") << QPointF(0, 0) << QPointF(300, 0) << 2 << QList<QLineF>{};
        // A path without length has no direction to point an arrowhead in, so kind 0 draws nothing
        // here.
        QTest::newRow("no move") << QPointF(5, 5) << QPointF(5, 5) << 0 << QList<QLineF>{};
    }
    void ends()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(int, kind);
        QFETCH(QList<QLineF>, lines);
        const std::vector<QLineF> drawn = pathEnd(from, to, kind);
        // The sizes are compared first because a failed QCOMPARE leaves the test, which keeps
        // drawn[i] below within range.
        QCOMPARE(qsizetype(drawn.size()), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Lines are matched by index and start point to start point, so the order of the
            // strokes and their direction are part of what is checked.
            const bool same = near(drawn[i].p1(), lines[i].p1()) && near(drawn[i].p2(), lines[i].p2());
            QVERIFY2(same, qPrintable(QString::number(i)));
        }
    }

    void ballHolders()
    {
        SymbolPlaceTable places{};
        // Puts every symbol far from symbol 0's place at (3360, 2430), so that the ones moved near
        // it below are the only candidates.
        for (SymbolPlace &p : places)
            p = {100, 100};
        places[0] = {3360, 2430};
        // With no other symbol near, the answer is 0.
        QCOMPARE(ballHolder(places, 22), 0);
        places[5] = {3400, 2450};
        QCOMPARE(ballHolder(places, 22), 5);
        places[8] = {3300, 2400};
        QCOMPARE(ballHolder(places, 22), 8); // 8 keeps the ball over later symbols
        places[8] = {3360 + 350, 2430};     // strictly less than 350 away
        // Symbol 22 is 349 away and still counts, while symbol 8 at exactly 350 has dropped out.
        places[22] = {3360, 2430 - 349};
        // The second argument is the last symbol looked at. Up to 21 the holder is 5; up to 22 it
        // is 22, although 5 stands much closer, so the later symbol wins and not the nearest.
        QCOMPARE(ballHolder(places, 21), 5);
        QCOMPARE(ballHolder(places, 22), 22);
    }

    void turns_data()
    {
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<QPointF>("turned");
        // The middle of the symbol is turned, not its corner: x becomes y + 730 and y becomes 5870
        // - x. A 300 by 300 symbol at (3060, 1980) has its middle at (3210, 2130), which goes to
        // (2860, 2660), so its corner is (2710, 2510).
        QTest::newRow("3060, 1980") << QPointF(3060, 1980) << QPointF(2710, 2510);
        QTest::newRow("2710, 2510") << QPointF(2710, 2510) << QPointF(3240, 2860);
        QTest::newRow("a half, to even") << QPointF(3060.5, 1980.5) << QPointF(2710, 2510);
        QTest::newRow("off the field") << QPointF(-150, -150) << QPointF(580, 5720);
    }
    void turns()
    {
        QFETCH(QPointF, place);
        QFETCH(QPointF, turned);
        const SymbolPlace start{float(place.x()), float(place.y())};
        const SymbolPlace once = turnPlace(start, 300, 300);
        QCOMPARE(QPointF(once.left, once.top), turned);
        // Four quarter turns come back to the start. The tolerance of 0.5 is for the row with
        // halves, which the first turn rounds to whole numbers.
        SymbolPlace back = start;
        for (int i = 0; i < 4; ++i)
            back = turnPlace(back, 300, 300);
        QVERIFY(std::abs(back.left - start.left) <= 0.5f && std::abs(back.top - start.top) <= 0.5f);
        // A point has no size to allow for: 200.5 + 730 = 930.5 goes to the even 930, and 5870 -
        // 100.5 = 5769.5 to the even 5770.
        QCOMPARE(turnPoint(QPointF(100.5, 200.5)), QPointF(930, 5770));
    }

    void shownSymbols()
    {
        // A count of -1 hides symbol 0 as well. With a count of 5 or 7, symbols 1 to 22 get a yes
        // or no, and the check on five shows symbol 0 getting no answer.
        auto none = playSymbolsShown(0, -1, true);
        for (int s = 0; s <= 22; ++s)
            QCOMPARE(none[s], std::optional<bool>(false));
        QCOMPARE(none[23], std::nullopt);
        const auto five = playSymbolsShown(0, 5, false);
        QCOMPARE(five[0], std::nullopt);
        for (int s = 1; s <= 22; ++s)
            QCOMPARE(five[s], std::optional<bool>(s <= 5));
        // With the last argument true the count applies twice, from symbol 1 and again from 12:
        // seven gives 1 to 7 and 12 to 18.
        const auto seven = playSymbolsShown(0, 7, true);
        for (int s = 1; s <= 22; ++s)
            QCOMPARE(seven[s], std::optional<bool>(s <= 7 || (s >= 12 && s <= 18)));
        const auto cones = playSymbolsShown(1, -1, true);
        for (int s = 23; s <= 32; ++s)
            QCOMPARE(cones[s], std::optional<bool>(false));
        // Kind 1 counts from symbol 23, so three cones are 23, 24 and 25, and 26 is hidden.
        QCOMPARE(playSymbolsShown(1, 3, true)[25], std::optional<bool>(true));
        QCOMPARE(playSymbolsShown(1, 3, true)[26], std::optional<bool>(false));
        QCOMPARE(playSymbolsShown(2, 3, true)[1], std::nullopt);
    }

    // The name rule splits off the folder and cuts the file name only.
    void nameRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("extension") << "plays.sit" << "plays";
        QTest::newRow("other extension") << "plays.abc" << "plays";
        // The dot in the folder name must not be taken for the start of an extension.
        QTest::newRow("hidden folder") << "/home/coach/.brindle/data/blitz.ply" << "/home/coach/.brindle/data/blitz";
        QTest::newRow("the data folder alone") << "/home/coach/.brindle/data/" << "";
        QTest::newRow("backslashes") << "C:\\plays\\new" << "C:/plays/new";
        // The name is cut at its leading dot and nothing is left of it, so the result is empty,
        // without the folder.
        QTest::newRow("hidden name") << "/data/.plays" << "";
        QTest::newRow("empty") << "" << "";
    }
    void nameRule()
    {
        QFETCH(QString, typed);
        QTEST(cutPlaybookName(typed), "name");
    }

    void paths()
    {
        QCOMPARE(fileNamePart("C:\\data\\longname9"), QStringLiteral("longname9"));
        // A bare name is put in the folder given second; a name with its own folder, as in the
        // next check, ignores it.
        QCOMPARE(playbookFilePath("plays", "/launch"), QStringLiteral("/launch/plays.sit"));
        QCOMPARE(playbookFilePath("/data/plays", "/launch"), QStringLiteral("/data/plays.sit"));
        QCOMPARE(playbookCompanion("/data/plays.SIT", ".bak"), QStringLiteral("/data/plays.bak"));
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<PlaybookKind>("kind");
        QTest::newRow("plays") << "/data/plays" << PlaybookKind::Playbook;
        // Case matters: "Defense" is an ordinary playbook, and only the lower-case name marks the
        // defenses. The same names with an r added are of the same kind.
        QTest::newRow("Defense") << "/data/Defense" << PlaybookKind::Playbook;
        QTest::newRow("defense") << "/data/defense" << PlaybookKind::Defenses;
        QTest::newRow("defenser") << "/data/defenser" << PlaybookKind::Defenses;
        QTest::newRow("forms") << "/data/forms" << PlaybookKind::Formations;
        QTest::newRow("formsr") << "/data/formsr" << PlaybookKind::Formations;
        QTest::newRow("drills") << "/data/drills" << PlaybookKind::Drills;
    }
    void kinds()
    {
        QFETCH(QString, file);
        QTEST(playbookKindOf(file), "kind");
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPaths)
#include "tst_paths.moc"
