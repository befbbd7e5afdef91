#include "ordering/ordersheet.h"
#include "platform/recordersurface.h"
#include "platform/runerror.h"

#include <QTest>

namespace {

OrderSheet oneCopy()
{
    OrderSheet s;
    s.name = QStringLiteral("  Ann Lee");
    s.address = QStringLiteral("1 Main St");
    s.city = QStringLiteral(" Camden ");
    s.state = QStringLiteral("NY");
    s.zip = QStringLiteral("08101 ");
    s.phone = QStringLiteral(" 555-0111 ");
    s.quantity = QStringLiteral("1");
    s.diskFormat = QStringLiteral("3 1/2");
    s.operatingSystem = QStringLiteral("Windows");
    s.edition = QStringLiteral("Standard");
    s.unitPrice = QStringLiteral("$69.95");
    s.netPrice = QStringLiteral("$69.95");
    s.discount = QStringLiteral("$0.00");
    s.shipping = QStringLiteral("$6.00");
    s.tax = QStringLiteral("$0.00");
    s.total = QStringLiteral("$75.95");
    s.playLevel = QStringLiteral("Pro");
    s.orderDate = QStringLiteral("9/5/2026 1:00:00 PM");
    s.recipient = {QStringLiteral("Brindlecap"), QStringLiteral("100 Sample Street"),
                   QStringLiteral("Sampletown, NJ 07000")};
    s.foldHereWidth = 600;
    return s;
}

QStringList texts(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        if (l.startsWith(QLatin1String("TEXT ")))
            out << l;
    return out;
}

} // namespace

class TestOrderSheet : public QObject {
    Q_OBJECT
private slots:
    // The whole first page on Letter paper with a quarter-inch border less 120 twips (the
    // recorder's page): every position from the layout, worked out by hand. Arial 10 is 100
    // twips a character (110 bold) and 240 high, Arial 8 80 and 192; a pixel is 2 twips.
    void letterPage()
    {
        RecorderSurface printer;
        QCOMPARE(printOrderSheet(printer, oneCopy()), OrderSheetOutcome::Printed);
        QCOMPARE(printer.documentsEnded(), 1);
        QCOMPARE(printer.pages().size(), 1);
        const QStringList expected{
            // Return address and stamp box, from 91.2 (331.2 less the 240 border).
            "TEXT 0,91.2 \"Ann Lee\" Arial 10", "TEXT 10660,91.2 \"Place\" Arial 10",
            "TEXT 0,331.2 \"1 Main St\" Arial 10", "TEXT 10660,331.2 \"Stamp\" Arial 10",
            "TEXT 0,571.2 \"Camden, NY 08101\" Arial 10", "TEXT 10660,571.2 \"Here\" Arial 10",
            // Ship to, 2380 below the half-inch line (480 on the printable area).
            "TEXT 3530,2860 \"Ship to:\" Arial 10 BI", "TEXT 4630,2860 \"Brindlecap\" Arial 10 BI",
            "TEXT 4630,3100 \"100 Sample Street\" Arial 10 BI", "TEXT 4630,3340 \"Sampletown, NJ 07000\" Arial 10 BI",
            "TEXT 4630,3820 \"Attn: Sales Dept\" Arial 10 BI",
            // Fold marks.
            "TEXT 10560,5060 \"fold here\" Arial 8", "LINE 0,5060 11658,5060", "LINE 0,10360 11658,10360",
            "LINE 0,10360 5828,8060", "LINE 5828,8060 11660,10360", "TEXT 10560,10160 \"fold under\" Arial 8",
            // Sold to and the order details on the same lines.
            "TEXT 0,10560 \"Sold to:\" Arial 10", "TEXT 1100,10560 \"Ann Lee\" Arial 10",
            "TEXT 1100,10800 \"1 Main St\" Arial 10", "TEXT 1100,11040 \"Camden, NY 08101\" Arial 10",
            "TEXT 1100,11280 \"Phone: 555-0111\" Arial 10", "TEXT 6100,10560 \"Order Date:\" Arial 10",
            "TEXT 7300,10560 \"9/5/2026 1:00:00 PM\" Arial 10", "TEXT 6000,10800 \"Disk Format:\" Arial 10",
            "TEXT 7300,10800 \"3 1/2\" Arial 10",
            // The table from 11640, half a line below the sold-to block.
            "LINE 0,11640 11660,11640", "LINE 0,12000 11660,12000", "LINE 0,12440 11660,12440",
            "LINE 0,14240 11660,14240", "LINE 6800,13840 11660,13840", "LINE 0,11640 0,14238",
            "LINE 1080,11640 1080,12438", "LINE 4000,11640 4000,12438", "LINE 6800,11640 6800,13838",
            "LINE 9720,11640 9720,14238", "LINE 8720,13840 8720,14238", "LINE 11660,11640 11660,14238",
            "TEXT 300,11740 \"Qty\" Arial 10 B", "TEXT 1200,11740 \"Operating System\" Arial 10 B",
            "TEXT 5000,11740 \"Version\" Arial 10 B", "TEXT 8000,11740 \"Unit Price\" Arial 10 B",
            "TEXT 10000,11740 \"Net Price\" Arial 10 B",
            "TEXT 400,12140 \"1\" Arial 10", "TEXT 1400,12140 \"Windows\" Arial 10",
            "TEXT 4200,12140 \"Standard for Football\" Arial 10", "TEXT 8100,12140 \"$69.95\" Arial 10",
            "TEXT 10400,12140 \"$69.95\" Arial 10",
            "TEXT 100,12540 \"Group: Pro\" Arial 10", "TEXT 7600,12540 \"Multi Order Discount\" Arial 10",
            "TEXT 10500,12540 \"$0.00\" Arial 10",
            "TEXT 100,12840 \"Enter any additional stats you would like to see:\" Arial 10",
            "TEXT 8500,12840 \"Sale Amount\" Arial 10", "TEXT 10400,12840 \"$69.95\" Arial 10",
            "TEXT 7500,13140 \"Shipping and Handling\" Arial 10", "TEXT 10500,13140 \"$6.00\" Arial 10",
            "TEXT 7700,13440 \"Sales Tax (NJ only)\" Arial 10", "TEXT 10500,13440 \"$0.00\" Arial 10",
            "TEXT 9050,13940 \"Total\" Arial 10 B", "TEXT 10340,13940 \"$75.95\" Arial 10 B",
            "TEXT 100,13940 \"Please make checks payable to Brindlecap. Thank you for your order\" Arial 10",
            // An empty comments box prints the word alone.
            "TEXT 0,14290 \"Comments: \" Arial 8"};
        QCOMPARE(printer.pages().first().lines, expected);
    }

    // The sale amount from the two labels, separators and all.
    void saleAmount_data()
    {
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("sale");
        QTest::newRow("ten") << "$1,299.50" << "$649.75" << "$649.75";
        QTest::newRow("one") << "$69.95" << "$0.00" << "$69.95";
        QTest::newRow("large") << "$169,950.00" << "$84,975.00" << "$84,975.00";
    }
    void saleAmount()
    {
        QFETCH(QString, net);
        QFETCH(QString, discount);
        QFETCH(QString, sale);
        OrderSheet s = oneCopy();
        s.netPrice = net;
        s.discount = discount;
        QCOMPARE(s.saleAmount(), sale);
    }

    // Typed lines print line for line; a long text breaks after a blank past the margin, a
    // word too long for the line where it reaches the edge; no break character is printed.
    void commentsWrap()
    {
        RecorderSurface printer;
        OrderSheet s = oneCopy();
        const QString longWord(150, QLatin1Char('w'));
        s.comments = QStringLiteral("First\r\n\r\nThird\r\n") + QString(130, QLatin1Char('a'))
                     + QStringLiteral(" next ") + longWord;
        QCOMPARE(printOrderSheet(printer, s), OrderSheetOutcome::Printed);
        const QStringList lines = texts(printer.pages().first().lines);
        const qsizetype at = lines.indexOf(QStringLiteral("TEXT 0,14290 \"Comments: First\" Arial 8"));
        QVERIFY(at > 0);
        const QStringList comments = lines.mid(at) + texts(printer.pages().value(1).lines);
        // 134 characters of 80 twips pass 10660; 146 reach 11650.
        const QStringList expected{"TEXT 0,14290 \"Comments: First\" Arial 8", "TEXT 0,14674 \"Third\" Arial 8",
                                   "TEXT 0,14866 \"" + QString(130, QLatin1Char('a')) + " next \" Arial 8",
                                   "TEXT 0,15058 \"" + QString(146, QLatin1Char('w')) + "\" Arial 8",
                                   "TEXT 0,0 \"wwww\" Arial 8"};
        QCOMPARE(comments, expected);
        // The empty second line took its room (14482) without a text of its own.
        QCOMPARE(printer.pages().size(), 2);
        for (const QString &l : comments)
            QVERIFY(!l.contains(QLatin1Char('\r')) && !l.contains(QLatin1Char('\n')));
    }

    // Comments that do not fit go on at the top of a new page, the last line included.
    void commentsRunOn()
    {
        RecorderSurface printer;
        OrderSheet s = oneCopy();
        QStringList typed;
        for (int k = 1; k <= 7; ++k)
            typed << QStringLiteral("Line %1").arg(k);
        s.comments = typed.join(QStringLiteral("\r\n"));
        QCOMPARE(printOrderSheet(printer, s), OrderSheetOutcome::Printed);
        QCOMPARE(printer.pages().size(), 2);
        QCOMPARE(texts(printer.pages().first().lines).last(), QStringLiteral("TEXT 0,15058 \"Line 5\" Arial 8"));
        QCOMPARE(texts(printer.pages()[1].lines),
                 (QStringList{"TEXT 0,0 \"Line 6\" Arial 8", "TEXT 0,192 \"Line 7\" Arial 8"}));
        QCOMPARE(printer.documentsEnded(), 1);
    }

    // On short paper a block that would pass the bottom starts a new page; the table's rules go
    // with its rows, and nothing is drawn past the printable height.
    void shortPaper()
    {
        RecorderSurface printer(11000, 11500, 240);
        OrderSheet s = oneCopy();
        s.comments = QStringLiteral("Hello");
        QCOMPARE(printOrderSheet(printer, s), OrderSheetOutcome::Printed);
        const double height = printer.ScaleHeight();
        QVERIFY(printer.pages().size() >= 2);
        for (const RecorderSurface::RecordedPage &page : printer.pages()) {
            for (const QString &l : page.lines) {
                const QStringList parts = l.split(QLatin1Char(' '));
                for (int k = 1; k <= (l.startsWith(QLatin1String("LINE")) ? 2 : 1); ++k)
                    QVERIFY2(parts.value(k).section(QLatin1Char(','), 1, 1).toDouble() <= height, qPrintable(l));
            }
        }
        const QStringList second = printer.pages()[1].lines;
        QCOMPARE(second.first(), QStringLiteral("TEXT 0,10 \"Sold to:\" Arial 10"));
        // The table on the same page as its rows, 4.5 lines below the block.
        QVERIFY(second.contains(QStringLiteral("LINE 0,1090 10420,1090")));
        QVERIFY(second.contains(QStringLiteral("TEXT 300,1190 \"Qty\" Arial 10 B")));
        QVERIFY(texts(printer.pages().last().lines).last().contains(QLatin1String("Comments: Hello")));
    }

    // Landscape paper: nothing is drawn and no document begins.
    void landscape()
    {
        RecorderSurface printer;
        printer.setOrientation(PrintSurface::Landscape);
        QCOMPARE(printOrderSheet(printer, oneCopy()), OrderSheetOutcome::Landscape);
        QVERIFY(printer.log().isEmpty());
    }

    // Stopped during the comments: nothing reaches the printer, and the next job starts clean.
    void stopSendsNothing()
    {
        RecorderSurface printer;
        OrderSheet s = oneCopy();
        s.comments = QStringLiteral("Some words");
        int asked = 0;
        int counted = 0;
        const auto stop = [&](int done, int count) -> bool {
            ++asked;
            counted = count;
            return done == 5;
        };
        QCOMPARE(printOrderSheet(printer, s, stop), OrderSheetOutcome::Stopped);
        QCOMPARE(asked, 6);
        QCOMPARE(counted, 20);
        QVERIFY(printer.log().isEmpty());
        QVERIFY(!printer.documentOpen());
        QCOMPARE(printOrderSheet(printer, s), OrderSheetOutcome::Printed);
        QCOMPARE(printer.log().first(), QStringLiteral("STARTDOC orientation=1 copies=1"));
        QCOMPARE(printer.log().last(), QStringLiteral("ENDDOC"));
    }

    // A printer that fails part way raises its error.
    void printerFailure()
    {
        RecorderSurface printer;
        printer.failAfter(10);
        QVERIFY_THROWS_EXCEPTION(RunError, printOrderSheet(printer, oneCopy()));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestOrderSheet)
#include "tst_ordersheet.moc"
