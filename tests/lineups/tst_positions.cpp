/*
 * Checks the fixed table behind lineupPosition for both sides, and the two functions, placingSide
 * and abbreviationSide, that turn a caption into a side. The slots share no state, so none relies
 * on another having run; Qt Test calls sideRules once for each row that sideRules_data adds.
 */
#include "lineups/lineuppositions.h"

#include <QTest>

// The position table: the boxes' names keep their padding, abbreviations repeat where the
// positions mirror each other, and the two side rules read the side caption their own way.
class TestPositions : public QObject {
    Q_OBJECT
private slots:
    void namesKeepTheirBlanks()
    {
        for (int i = 0; i < LineupPositions; ++i)
            QCOMPARE(lineupPosition(LineupSide::Offence, i).name.size(), 12);
        // Indexed by position. If LineupPositions grows, the missing trailing entries become zero,
        // so the comparison fails until a length is added for each new position.
        const int defenceLengths[LineupPositions] = {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 11, 17, 17, 11, 17, 23, 18};
        for (int i = 0; i < LineupPositions; ++i)
            QCOMPARE(lineupPosition(LineupSide::Defence, i).name.size(), defenceLengths[i]);
        // Lengths alone don't show where the blanks sit: ten lead "QB" to make 12, while three
        // trail "Wide Out" to make 11.
        QCOMPARE(lineupPosition(LineupSide::Offence, 11).name, QStringLiteral("          QB"));
        QCOMPARE(lineupPosition(LineupSide::Defence, 10).name, QStringLiteral("Wide Out   "));
    }

    void abbreviationsMirror()
    {
        const auto abbrev = [](LineupSide side, int i) { return lineupPosition(side, i).abbreviation; };
        // Index pairs that must share an abbreviation; only equality is checked, not the text
        // itself.
        const std::pair<int, int> offencePairs[] = {{5, 7}, {6, 9}, {8, 10}, {12, 13}, {15, 16}};
        for (const auto &[a, b] : offencePairs)
            QCOMPARE(abbrev(LineupSide::Offence, a), abbrev(LineupSide::Offence, b));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(abbrev(LineupSide::Defence, i), QStringLiteral("DT"));
        QCOMPARE((QStringList{abbrev(LineupSide::Defence, 7), abbrev(LineupSide::Defence, 8),
                              abbrev(LineupSide::Defence, 9), abbrev(LineupSide::Defence, 10)}),
                 (QStringList{"S", "CB", "S", "CB"}));
    }

    void placesByEdge()
    {
        QCOMPARE(lineupPosition(LineupSide::Offence, 0).place, 3465);
        QCOMPARE(lineupPosition(LineupSide::Offence, 11).place, 2885); // the quarterback's right edge
        // Compared as an offset, so the table's top must be 225 less than the constant.
        QCOMPARE(lineupPosition(LineupSide::Offence, 11).top - OffenceQuarterbackTop, -225);
        QCOMPARE(lineupPosition(LineupSide::Defence, 13).symbolLeft, 1720);
        QCOMPARE(lineupPosition(LineupSide::Offence, 0).symbolLeft, 0);
    }

    void sideRules_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("placing");
        QTest::addColumn<int>("abbreviations");
        QTest::newRow("Offense") << "Offense" << int(LineupSide::Offence) << int(LineupSide::Offence);
        QTest::newRow("Defense") << "Defense" << int(LineupSide::Defence) << int(LineupSide::Defence);
        QTest::newRow("padded offence") << " Offense " << int(LineupSide::Offence) << int(LineupSide::Offence);
        // The padding splits the rules: placingSide still gives defence, but abbreviationSide
        // gives offence, as it does for "Special".
        QTest::newRow("padded defence") << " Defense " << int(LineupSide::Defence) << int(LineupSide::Offence);
        QTest::newRow("other text") << "Special" << int(LineupSide::Defence) << int(LineupSide::Offence);
    }
    void sideRules()
    {
        QFETCH(QString, caption);
        QFETCH(int, placing);
        QFETCH(int, abbreviations);
        // The enum results are cast to match the int columns.
        QCOMPARE(int(placingSide(caption)), placing);
        QCOMPARE(int(abbreviationSide(caption)), abbreviations);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPositions)
#include "tst_positions.moc"
