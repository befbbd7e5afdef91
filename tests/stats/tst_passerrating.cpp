/*
 * Checks PasserRating against known season figures and against hand-worked cases. The figures of a
 * row pass straight into the function, with no state between calls. The season rows test the
 * formula as a whole to one decimal, while the other rows drive its four terms to their limits of
 * 0 and 2.375 and try attempts that cannot be divided by.
 */
#include "stats/passerrating.h"

#include <QTest>
#include <cmath>

class TestPasserRating : public QObject {
    Q_OBJECT
private slots:
    // Published season ratings are given to one decimal.
    void publishedSeasons_data()
    {
        QTest::addColumn<double>("attempts");
        QTest::addColumn<double>("completions");
        QTest::addColumn<double>("yards");
        QTest::addColumn<double>("interceptions");
        QTest::addColumn<double>("touchdowns");
        QTest::addColumn<double>("published");
        // The formula's own worked example.
        QTest::newRow("Young 1994") << 461.0 << 324.0 << 3969.0 << 10.0 << 35.0 << 112.8;
        QTest::newRow("Manning 2004") << 497.0 << 336.0 << 4557.0 << 10.0 << 49.0 << 121.1;
        QTest::newRow("Brady 2007") << 578.0 << 398.0 << 4806.0 << 8.0 << 50.0 << 117.2;
        QTest::newRow("Rodgers 2011") << 502.0 << 343.0 << 4643.0 << 6.0 << 45.0 << 122.5;
    }
    void publishedSeasons()
    {
        QFETCH(double, attempts);
        QFETCH(double, completions);
        QFETCH(double, yards);
        QFETCH(double, interceptions);
        QFETCH(double, touchdowns);
        QFETCH(double, published);
        const double rating = PasserRating(attempts, completions, yards, interceptions, touchdowns);
        // The expected ratings have one decimal, so the result is rounded to match: 112.794
        // becomes 1127.94, then 1128, then 112.8.
        QCOMPARE(std::round(rating * 10) / 10, published);
    }

    // The expected values are the sum of the four terms times 100, divided by 6, and are left as
    // fractions to avoid rounding. For the first row 1.5 + 1.125 + 1.0 + 1.125 = 4.75, which gives
    // 475 / 6.
    void terms_data()
    {
        QTest::addColumn<double>("attempts");
        QTest::addColumn<double>("completions");
        QTest::addColumn<double>("yards");
        QTest::addColumn<double>("interceptions");
        QTest::addColumn<double>("touchdowns");
        QTest::addColumn<double>("rating");
        // Terms 1.5, 1.125, 1.0 and 1.125.
        QTest::newRow("middling game") << 20.0 << 12.0 << 150.0 << 1.0 << 1.0 << 475.0 / 6;
        // Four terms at 2.375 add up to 9.5, the highest possible sum, for a rating of about
        // 158.3.
        QTest::newRow("perfect, every term capped") << 10.0 << 10.0 << 200.0 << 0.0 << 5.0 << 950.0 / 6;
        QTest::newRow("every term floored") << 10.0 << 0.0 << 0.0 << 10.0 << 0.0 << 0.0;
        // Only the touchdown term is left: 2/10 / 0.05 = 4, capped at 2.375.
        QTest::newRow("interceptions floor their own term only") << 10.0 << 3.0 << 30.0 << 5.0 << 2.0 << 237.5 / 6;
        // Completion 2.0, yards floored, touchdowns 0, interceptions 2.375.
        QTest::newRow("negative yards floored") << 10.0 << 7.0 << -20.0 << 0.0 << 0.0 << 437.5 / 6;
        // With zero or negative attempts the result is 0 and no term counts, whatever the
        // touchdowns and yards are.
        QTest::newRow("no attempts") << 0.0 << 5.0 << 100.0 << 0.0 << 3.0 << 0.0;
        QTest::newRow("negative attempts") << -4.0 << 5.0 << 100.0 << 0.0 << 3.0 << 0.0;
    }
    void terms()
    {
        QFETCH(double, attempts);
        QFETCH(double, completions);
        QFETCH(double, yards);
        QFETCH(double, interceptions);
        QFETCH(double, touchdowns);
        QFETCH(double, rating);
        QCOMPARE(PasserRating(attempts, completions, yards, interceptions, touchdowns), rating);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPasserRating)
#include "tst_passerrating.moc"
