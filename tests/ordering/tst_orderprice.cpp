/*
 * Checks the arithmetic of an order in whole cents and the text that goes with it. An edition
 * index gives a unit price, compute() turns price, quantity and tax flag into the amounts, and
 * formatDollars() makes them readable; parseDollars() goes the other way. readQuantity() sorts
 * typed text into kinds before any price is worked out. The tables concentrate on the edges: where
 * a discount starts, where a fraction of a cent is dropped, and where a number grows too large.
 */
#include "ordering/orderprice.h"

#include <QTest>

using namespace OrderPrice;

class TestOrderPrice : public QObject {
    Q_OBJECT
private slots:
    // Whole orders, each amount as the form shows it; no cent is ever rounded up.
    void amounts_data()
    {
        // The edition is counted from 0 and picks one of the three prices checked in rates().
        QTest::addColumn<int>("edition");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<bool>("taxed");
        QTest::addColumn<QStringList>("expected"); // rate, net, discount, shipping, tax, total
        QTest::newRow("one first edition") << 0 << qint64(1) << false
                                           << QStringList{"%0", "$69.95", "$0.00", "$6.00", "$0.00", "$75.95"};
        // Two at $69.95 make $139.90. A quarter is 3497.5 cents and is cut to $34.97, leaving
        // $104.93. Tax is 6% of that without shipping, 629.58 cents, cut to $6.29. The total is
        // 104.93 + 6.17 + 6.29 = $117.39.
        QTest::newRow("two first, NJ") << 0 << qint64(2) << true
                                       << QStringList{"%25", "$139.90", "$34.97", "$6.17", "$6.29", "$117.39"};
        QTest::newRow("ten third, NJ") << 2 << qint64(10) << true
                                       << QStringList{"%50", "$1,299.50", "$649.75", "$7.50", "$38.98", "$696.23"};
        QTest::newRow("one third") << 2 << qint64(1) << false
                                   << QStringList{"%0", "$129.95", "$0.00", "$6.00", "$0.00", "$135.95"};
        QTest::newRow("nine second") << 1 << qint64(9) << false
                                     << QStringList{"%25", "$1,529.55", "$382.38", "$7.34", "$0.00", "$1,154.51"};
        QTest::newRow("a thousand second, NJ")
            << 1 << qint64(1000) << true
            << QStringList{"%50", "$169,950.00", "$84,975.00", "$172.50", "$5,098.50", "$90,246.00"};
    }
    void amounts()
    {
        QFETCH(int, edition);
        QFETCH(qint64, quantity);
        QFETCH(bool, taxed);
        QFETCH(QStringList, expected);
        const auto a = compute(unitPriceCents(edition), quantity, taxed);
        // compute() gives nothing when it refuses an order, so this check has to come before a is
        // dereferenced; QVERIFY leaves the function when it fails.
        QVERIFY(a);
        // The percent sign goes in front of the number, as in "%25", and net is the amount before
        // the discount.
        const QStringList shown{QStringLiteral("%") + QString::number(a->ratePercent), formatDollars(a->net),
                                formatDollars(a->discount), formatDollars(a->shipping), formatDollars(a->tax),
                                formatDollars(a->total)};
        QCOMPARE(shown, expected);
    }

    // Both steps are tested from each side: 25% starts at 2 copies and still holds at 9, and 50%
    // starts at 10.
    void rates()
    {
        QCOMPARE(discountRate(1), 0);
        QCOMPARE(discountRate(2), 25);
        QCOMPARE(discountRate(9), 25);
        QCOMPARE(discountRate(10), 50);
        QCOMPARE(unitPriceText(0), QStringLiteral("$69.95"));
        QCOMPARE(unitPriceText(1), QStringLiteral("$169.95"));
        QCOMPARE(unitPriceText(2), QStringLiteral("$129.95"));
    }

    // A quantity whose amounts would pass 64 bits is refused, not wrapped round.
    void noOverflow()
    {
        // 2 to the power of 60 fits in a qint64 by itself, but not once it is multiplied by 16995
        // cents.
        QVERIFY(!compute(unitPriceCents(1), qint64(1) << 60, true));
        QVERIFY(!compute(unitPriceCents(1), std::numeric_limits<qint64>::max(), false));
        // A quantity of 0 is refused in the same way as one that is too large.
        QVERIFY(!compute(unitPriceCents(0), 0, false));
        // The largest quantities still come out whole and positive.
        const auto big = compute(unitPriceCents(1), 10'000'000'000'000, true);
        QVERIFY(big);
        QVERIFY(big->total > 0);
    }

    // Leading digits count and the rest is dropped, so "3abc" gives 3 and "2.5" gives 2. The
    // quantity is 0 for each kind other than Whole. Eight digits are the most accepted.
    void quantityText_data()
    {
        using K = QuantityReading::Kind;
        QTest::addColumn<QString>("text");
        // The kind travels as an int, so the enum need not be declared as a meta-type.
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("empty") << "" << int(K::Empty) << qint64(0) << "";
        QTest::newRow("one") << "1" << int(K::Whole) << qint64(1) << "1";
        QTest::newRow("point typed") << "2." << int(K::Whole) << qint64(2) << "2";
        QTest::newRow("pasted 2.5") << "2.5" << int(K::Whole) << qint64(2) << "2";
        QTest::newRow("leading blank") << " 12" << int(K::Whole) << qint64(12) << "12";
        QTest::newRow("digits then letters") << "3abc" << int(K::Whole) << qint64(3) << "3";
        // The fraction is cut before the test against zero. Unlike a plain "0", which rewrites to
        // nothing, this text is rewritten to "0".
        QTest::newRow("pasted 0.5") << "0.5" << int(K::NotAbove0) << qint64(0) << "0";
        QTest::newRow("zero") << "0" << int(K::NotAbove0) << qint64(0) << "";
        QTest::newRow("minus") << "-" << int(K::NotAbove0) << qint64(0) << "";
        QTest::newRow("negative") << "-3" << int(K::NotAbove0) << qint64(0) << "";
        QTest::newRow("letter") << "x" << int(K::NotAbove0) << qint64(0) << "";
        QTest::newRow("eight digits") << "99999999" << int(K::Whole) << qint64(99999999) << "99999999";
        QTest::newRow("nine digits") << "100000000" << int(K::TooLarge) << qint64(0) << "";
        QTest::newRow("fifteen digits") << "500000000000000" << int(K::TooLarge) << qint64(0) << "";
        QTest::newRow("twenty digits") << "99999999999999999999" << int(K::TooLarge) << qint64(0) << "";
        // The exponent is read as part of the number, not dropped like the letters in "3abc";
        // otherwise this would be an order for 1.
        QTest::newRow("exponent") << "1e300" << int(K::TooLarge) << qint64(0) << "";
    }
    void quantityText()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(qint64, quantity);
        QFETCH(QString, rewritten);
        const QuantityReading r = readQuantity(text);
        QCOMPARE(int(r.kind), kind);
        QCOMPARE(r.quantity, quantity);
        QCOMPARE(r.rewritten, rewritten);
    }

    void dollars_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "$0.00";
        QTest::newRow("cents") << qint64(7) << "$0.07";
        QTest::newRow("hundreds") << qint64(69995) << "$699.95";
        QTest::newRow("thousands") << qint64(129950) << "$1,299.50";
        // This amount needs more than 32 bits and has three separators.
        QTest::newRow("millions") << qint64(123456789012) << "$1,234,567,890.12";
    }
    void dollars()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(formatDollars(cents), text);
        // Parsing has to skip the dollar sign and the commas to get back the same cents.
        QCOMPARE(parseDollars(text), cents);
    }

    // A number without a point is whole dollars, so "$5" is 500 cents. Empty text and an amount
    // too large for 64 bits both give 0, which a caller cannot tell from a real zero.
    void labelsRead()
    {
        QCOMPARE(parseDollars(QStringLiteral("0")), qint64(0));
        QCOMPARE(parseDollars(QStringLiteral("$5")), qint64(500));
        QCOMPARE(parseDollars(QString()), qint64(0));
        QCOMPARE(parseDollars(QStringLiteral("$99999999999999999999.00")), qint64(0));
    }

    // Blanks around the state and its case do not matter, but the whole text must match: "NJX" is
    // not taxed although it starts with NJ.
    void taxedState()
    {
        QVERIFY(isTaxedState(QStringLiteral("NJ")));
        QVERIFY(isTaxedState(QStringLiteral("  nj ")));
        QVERIFY(!isTaxedState(QStringLiteral("NY")));
        QVERIFY(!isTaxedState(QStringLiteral("NJX")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestOrderPrice)
#include "tst_orderprice.moc"
