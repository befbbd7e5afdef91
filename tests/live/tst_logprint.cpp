#include "live/logprint.h"

#include "platform/recordersurface.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The recorder's font of 10 points: 100 twips a character, 240 a line.
LogPrintLayout layout(double left, double right, double top, double bottom, int alignment = LogPrintLayout::AlignLeft)
{
    LogPrintLayout l;
    l.marginLeft = left;
    l.marginRight = right;
    l.marginTop = top;
    l.marginBottom = bottom;
    l.font.name = QStringLiteral("Courier New");
    l.font.size = 10;
    l.font.italic = true;
    l.alignment = alignment;
    return l;
}

QString text(double x, double y, const QString &line)
{
    return QStringLiteral("TEXT %1,%2 \"%3\" Courier New 10 I").arg(x).arg(y).arg(line);
}

QStringList numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("L%1").arg(i);
    return lines;
}

// The tops of the lines printed on one page.
QList<double> topsOf(const RecorderSurface::RecordedPage &page)
{
    static const QRegularExpression place(QStringLiteral("^TEXT [-\\d.]+,([-\\d.]+) "));
    QList<double> tops;
    for (const QString &line : page.lines)
        tops << place.match(line).captured(1).toDouble();
    return tops;
}

} // namespace

class TestLogPrint : public QObject {
    Q_OBJECT
private slots:
    // The log's newest line comes first, so the print text turns it round, title last.
    void printLines_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty log") << "" << QStringList{"Title"};
        QTest::newRow("one line without a break") << "Q1 run" << QStringList{"Q1 run", "Title"};
        QTest::newRow("final break gives no line") << "Q1 run\r\n" << QStringList{"Q1 run", "Title"};
        QTest::newRow("oldest first") << "newest\r\nmiddle\r\noldest"
                                      << QStringList{"oldest", "middle", "newest", "Title"};
        QTest::newRow("empty line kept") << "newest\r\n\r\noldest\r\n" << QStringList{"oldest", "", "newest", "Title"};
        QTest::newRow("an empty line alone") << "\r\n" << QStringList{"", "Title"};
        QTest::newRow("LF alone") << "newest\noldest" << QStringList{"oldest", "newest", "Title"};
        QTest::newRow("CR alone") << "newest\roldest" << QStringList{"oldest", "newest", "Title"};
    }
    void printLines()
    {
        QFETCH(QString, log);
        QFETCH(QStringList, lines);
        QCOMPARE(logPrintLines(QStringLiteral("Title"), log), lines);
    }

    // Letter paper with a border of 240 twips and one inch margins: the text runs from x 1200
    // over 9360 twips, from y 1200 down. An empty line takes its place but draws nothing.
    void printsOneDocument()
    {
        RecorderSurface surface;
        const QStringList lines =
            logPrintLines(QStringLiteral("Stat Log for Eagles"), QStringLiteral("Q1 pass\r\n\r\nQ1 run"));
        QCOMPARE(printLog(surface, lines, layout(1, 1, 1, 1)).documents, 1);
        QCOMPARE(surface.log(), (QStringList{"STARTDOC orientation=1 copies=1", text(1200, 1200, "Q1 run"),
                                             text(1200, 1680, "Q1 pass"), text(1200, 1920, "Stat Log for Eagles"),
                                             "ENDDOC"}));
    }

    // Paper 4440 twips wide with half-inch margins: the text runs from x 480 over 3000 twips and
    // wraps past 1000 twips, ten characters.
    void wraps_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("after the first blank past the width") << "aaaa bbbbb cccc dd"
                                                              << QStringList{"aaaa bbbbb ", "cccc dd"};
        QTest::newRow("a blank exactly at the width") << "aaaa bbbb cccc" << QStringList{"aaaa bbbb cccc"};
        QTest::newRow("long first word") << "aaaaaaaaaaaaaa b" << QStringList{"aaaaaaaaaaaaaa ", "b"};
        QTest::newRow("several wraps") << "aaaa bbbbbb cccc dddddd eeee"
                                       << QStringList{"aaaa bbbbbb ", "cccc dddddd ", "eeee"};
        // Nothing runs off the paper: a word past the right margin starts the next line, and
        // a word wider than the text width is split at the margin.
        QTest::newRow("no blank: split at the margin")
            << QString(70, QLatin1Char('x')) << QStringList{QString(30, 'x'), QString(30, 'x'), QString(10, 'x')};
        QTest::newRow("a word past the margin") << "aaaa " + QString(28, QLatin1Char('b')) + " c"
                                                << QStringList{"aaaa ", QString(28, 'b') + " ", "c"};
        QTest::newRow("fields joined by colons") << "Play:Kickoff:From:35:L:To:20:R:Kicked:"
                                                 << QStringList{"Play:Kickoff:From:35:L:To:20:R", ":Kicked:"};
    }
    void wraps()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, printed);
        RecorderSurface surface(4440, 15840);
        QCOMPARE(printLog(surface, {line}, layout(0.5, 0.5, 0.5, 0.5)).documents, 1);
        QStringList expected;
        for (int i = 0; i < printed.size(); ++i)
            expected << text(480, 480 + 240 * i, printed[i]);
        QCOMPARE(surface.pages().first().lines, expected);
    }

    // Right: the end at the right margin; centred: the middle between the margins. A line wider
    // than the text width (9,360 twips, 93 characters) is split there, each part aligned.
    void alignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<double>>("xs");
        QTest::newRow("left") << int(LogPrintLayout::AlignLeft) << 3 << QList<double>{1200};
        QTest::newRow("right") << int(LogPrintLayout::AlignRight) << 3 << QList<double>{10260};
        QTest::newRow("centred") << int(LogPrintLayout::AlignCenter) << 3 << QList<double>{5730};
        QTest::newRow("right, wider than the text") << int(LogPrintLayout::AlignRight) << 120
                                                    << QList<double>{1260, 10260 - 2400};
        QTest::newRow("centred, wider than the text") << int(LogPrintLayout::AlignCenter) << 120
                                                      << QList<double>{1230, 5880 - 1350};
    }
    void alignment()
    {
        QFETCH(int, alignment);
        QFETCH(int, length);
        QFETCH(QList<double>, xs);
        RecorderSurface surface;
        const QString line(length, QLatin1Char('a'));
        printLog(surface, {line}, layout(1, 1, 1, 1, alignment));
        QStringList expected;
        for (int i = 0; i < xs.size(); ++i)
            expected << text(xs[i], 1200 + 240 * i, line.mid(93 * i, 93));
        QCOMPARE(surface.pages().first().lines, expected);
    }

    // Paper 4150 high, half-inch margins: lines start at 480 and the limit is 4150 - 720 - 500;
    // the line whose top lies at that limit less 50 (2880) still goes on the page. One twip less
    // paper and it starts the next document, which is set in the log's font again.
    void pageBoundary_data()
    {
        QTest::addColumn<double>("paperHeight");
        QTest::addColumn<int>("firstPage");
        QTest::newRow("top exactly at the limit") << 4150.0 << 11;
        QTest::newRow("top below the limit") << 4149.0 << 10;
    }
    void pageBoundary()
    {
        QFETCH(double, paperHeight);
        QFETCH(int, firstPage);
        RecorderSurface surface(12240, paperHeight);
        QCOMPARE(printLog(surface, numbered(14), layout(1, 1, 0.5, 0.5)).documents, 2);
        QCOMPARE(surface.documentsEnded(), 2);
        QCOMPARE(surface.pages().size(), 2);
        QCOMPARE(surface.pages()[0].lines.size(), firstPage);
        QCOMPARE(surface.pages()[0].lines.last(),
                 text(1200, 480 + 240 * (firstPage - 1), QStringLiteral("L%1").arg(firstPage)));
        QCOMPARE(surface.pages()[1].document, 2);
        QCOMPARE(surface.pages()[1].lines.first(), text(1200, 480, QStringLiteral("L%1").arg(firstPage + 1)));
        QCOMPARE(surface.pages()[1].lines.size(), 14 - firstPage);
    }

    // 53 lines fit on a page between one-inch margins; 150 lines make three documents.
    void threePages()
    {
        RecorderSurface surface;
        QCOMPARE(printLog(surface, numbered(150), layout(1, 1, 1, 1)).documents, 3);
        QCOMPARE(surface.documentsEnded(), 3);
        QCOMPARE(surface.log().filter(QStringLiteral("STARTDOC")).size(), 3);
        QCOMPARE(surface.pages().size(), 3);
        QCOMPARE(surface.pages()[0].lines.size(), 53);
        QCOMPARE(surface.pages()[1].lines.size(), 53);
        QCOMPARE(surface.pages()[2].lines.size(), 44);
        QCOMPARE(surface.pages()[2].lines.last(), text(1200, 1200 + 240 * 43, "L150"));
    }

    // Margins that leave no room give one line a page: no blank document, no line lost.
    void noRoomGivesOneLineAPage()
    {
        RecorderSurface surface;
        QCOMPARE(printLog(surface, numbered(3), layout(1, 1, 5, 6)).documents, 3);
        QCOMPARE(surface.documentsEnded(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(surface.pages()[i].lines, QStringList{text(1200, 6960, QStringLiteral("L%1").arg(i + 1))});
    }

    // A printer with a third of an inch it cannot print at the edges, and the least bottom margin:
    // the limit would let the 61st line's top stand at 14784, its foot past the printable 14880.
    void noLineRunsOffThePrintableArea()
    {
        RecorderSurface surface(12240, 15840, 480);
        QCOMPARE(printLog(surface, numbered(70), layout(1, 1, 0.6, 0.33)).documents, 2);
        QCOMPARE(surface.pages()[0].lines.size(), 60);
        for (const RecorderSurface::RecordedPage &page : surface.pages())
            for (const double top : topsOf(page))
                QVERIFY2(top + 240 <= surface.ScaleHeight(), qPrintable(QString::number(top)));
        QCOMPARE(surface.pages()[1].lines.size(), 10);
    }

    // A printer failure skips the step it hit; the print goes on with the next line.
    void printerFailuresAreSkipped()
    {
        RecorderSurface surface;
        surface.failAfter(1); // the document begins, the first line fails
        const LogPrintResult failed = printLog(surface, {"L1", "L2", "Title"}, layout(1, 1, 1, 1));
        QCOMPARE(failed.documents, 1);
        QVERIFY(failed.errorNumber != 0);
        QCOMPARE(surface.log(), (QStringList{"STARTDOC orientation=1 copies=1", text(1200, 1440, "L2"),
                                             text(1200, 1680, "Title"), "ENDDOC"}));

        RecorderSurface none;
        none.setNoPrinter(true);
        const LogPrintResult nothing = printLog(none, {"L1", "Title"}, layout(1, 1, 1, 1));
        QCOMPARE(nothing.documents, 0);
        QCOMPARE(nothing.errorNumber, 482);
        QVERIFY(none.log().isEmpty());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLogPrint)
#include "tst_logprint.moc"
