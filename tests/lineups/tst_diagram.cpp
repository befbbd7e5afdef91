/*
 * Sends diagram pages and single diagrams to a recorder surface and checks the text log it keeps
 * of lines, circles and texts, to a hundredth of a twip. Page tests run PrintLineupDiagrams on a
 * page of known size; the others build a view, set the diagram font where its size matters, and
 * call drawLineupDiagram with a cell of their own. Expected places follow from the page, the cell
 * and the recorder's text measure: 10 twips a character and 24 twips a line for each point of font
 * size. The order of the log matters too, since some tests check what is drawn first.
 */
#include "lineups/lineupdiagram.h"
#include "platform/recordersurface.h"
#include "platform/runerror.h"
#include "team/teamstate.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The worked page: Letter with a border of 360 twips, half-inch margins, and a 10 point font,
// whose lines are 240 twips high on the recorder.
RecorderSurface workedPrinter() { return RecorderSurface(12240, 15840, 360); }

// Five blanks are the caption of a box with nobody in it, the same that lineupCaptions gives, so
// this view acts as an empty layout. An empty string is a different case: it prints no text at
// all.
LineupFieldView layoutView(int number, const QString &side = QStringLiteral("Offense"))
{
    std::array<QString, LineupPositions> captions;
    captions.fill(QStringLiteral("     "));
    return lineupFieldView(number, side, QString(), captions, {});
}

// Layouts are numbered from 1, and a count of 0 leaves the list empty for tests that add their own
// or want none. The heading stays at its default, which prints it.
LineupDiagramRequest request(const QString &numberUp, int layouts)
{
    LineupDiagramRequest r;
    r.numberUpTag = numberUp;
    r.teamName = QStringLiteral("Tigers");
    r.opponent = QStringLiteral("Bears");
    r.date = QStringLiteral("10-05-2024");
    // Without field lines the log holds few lines besides the outlines, which keeps the counts and
    // places easy to follow.
    r.drawing.showFieldLines = false;
    for (int n = 1; n <= layouts; ++n)
        r.layouts << layoutView(n);
    return r;
}

// The top left corner of every diagram drawn: the start of its outline's first line.
QStringList cellCorners(const QStringList &log)
{
    QStringList corners;
    // The \1 demands the same x at both ends, so a line matches only when it is vertical. The
    // colour sets the outline apart from the grey field lines.
    const QRegularExpression outlineStart(
        QStringLiteral("^LINE ([-\\d.]+),([-\\d.]+) \\1,([-\\d.]+) width=10 #010000$"));
    for (const QString &line : log) {
        // The outline's first line runs down the left edge; its third runs up the right one.
        const QRegularExpressionMatch m = outlineStart.match(line);
        if (m.hasMatch() && m.captured(2).toDouble() < m.captured(3).toDouble())
            corners << m.captured(1) + QLatin1Char(',') + m.captured(2);
    }
    return corners;
}

// The lines found keep the order of the log, so callers can compare drawing order as well as
// content.
QStringList linesStarting(const QStringList &log, const QString &start)
{
    QStringList found;
    for (const QString &line : log)
        if (line.startsWith(start))
            found << line;
    return found;
}

// The cell of the worked example's "2x3" page.
const LineupDiagramCell WorkedCell{0, 0, 12172.0 / 3, 12172.0 / 3 * 5235 / 6445};

} // namespace

// Diagram pages: the grid and its order on the page, the heading, copies and page breaks, what
// one diagram draws, and a printer failure ending the run once.
class TestDiagram : public QObject {
    Q_OBJECT
private slots:
    void cellsOnThePage_data()
    {
        QTest::addColumn<QString>("numberUp");
        QTest::addColumn<bool>("topToBottom");
        QTest::addColumn<int>("layouts");
        QTest::addColumn<QStringList>("corners");
        // Two half-inch margins leave 10800 of the page's 12240 twips, so two columns are 5400
        // apart. A diagram 4057.33 wide is centred in its column: (5400 - 4057.33) / 2 = 671.33.
        // The three rows are 4773.33 apart.
        QTest::newRow("2x3") << "5" << false << 6
                             << QStringList{"671.33,1579.2", "6071.33,1579.2", "671.33,6352.53",
                                            "6071.33,6352.53", "671.33,11125.87", "6071.33,11125.87"};
        // The third diagram opens a second row when filling across; in the next row of data it
        // opens the second column, because the first already holds two.
        QTest::newRow("2x2 across") << "4" << false << 3
                                    << QStringList{"270,1579.2", "5670,1579.2", "270,8739.2"};
        QTest::newRow("2x2 down") << "4" << true << 3 << QStringList{"270,1579.2", "270,8739.2", "5670,1579.2"};
        // Three columns are 3600 apart. A diagram here is 3060 wide, which leaves 270 on each
        // side.
        QTest::newRow("3x3 centred") << "8" << false << 3
                                     << QStringList{"270,1579.2", "3870,1579.2", "7470,1579.2"};
        // This option keeps the 3600 between columns but starts them at 360 and does not centre
        // them.
        QTest::newRow("3x1 from the edge") << "6" << false << 3
                                           << QStringList{"360,1579.2", "3960,1579.2", "7560,1579.2"};
        QTest::newRow("no option: one a page") << "" << false << 1 << QStringList{"270,1579.2"};
    }
    void cellsOnThePage()
    {
        QFETCH(QString, numberUp);
        QFETCH(bool, topToBottom);
        QFETCH(int, layouts);
        QFETCH(QStringList, corners);
        RecorderSurface printer = workedPrinter();
        LineupDiagramRequest r = request(numberUp, layouts);
        r.topToBottom = topToBottom;
        const LineupDiagramResult result = PrintLineupDiagrams(printer, r);
        QCOMPARE(result.errorNumber, 0);
        QCOMPARE(result.documents, 1);
        QCOMPARE(cellCorners(printer.log()), corners);
    }

    void diagramsInTheListsOrder()
    {
        // Each cell shows its own layout's number, in the order the layouts were handed over.
        RecorderSurface printer = workedPrinter();
        LineupDiagramRequest r = request(QStringLiteral("5"), 0);
        // The layouts numbered 2 and 5 take the first and second cell: the place on the page comes
        // from the index in the list, not from the layout's number.
        r.layouts << layoutView(2) << layoutView(5);
        PrintLineupDiagrams(printer, r);
        const QStringList texts = linesStarting(printer.log(), QStringLiteral("TEXT "));
        // A single digit between quotes picks out the layout numbers, since the heading and the
        // blank captions do not match. A view's caption has a blank before a single digit, and it
        // is printed without it.
        const QStringList numbers = texts.filter(QRegularExpression(QStringLiteral("\"\\d\"")));
        QCOMPARE(numbers, (QStringList{"TEXT 4567.52,4682.8 \"2\" Arial 8", "TEXT 9967.52,4682.8 \"5\" Arial 8"}));
    }

    void heading_data()
    {
        QTest::addColumn<bool>("printHeading");
        QTest::newRow("printed") << true;
        QTest::newRow("not printed") << false;
    }
    void heading()
    {
        // Centred on the printable area's middle, 5760; the cells start below its place either way.
        QFETCH(bool, printHeading);
        RecorderSurface printer = workedPrinter();
        LineupDiagramRequest r = request(QStringLiteral("5"), 1);
        r.printHeading = printHeading;
        PrintLineupDiagrams(printer, r);
        const QString heading = QStringLiteral("Tigers vs Bears played on 10-05-2024");
        const QStringList texts = linesStarting(printer.log(), QStringLiteral("TEXT "));
        // Half the recorder's 100 twips a character at 10 points is 50. The heading has 36
        // characters, so it starts at 5760 - 1800 = 3960.
        const QString headingText =
            QStringLiteral("TEXT %1,836 \"%2\" Arial 10").arg(5760 - heading.size() * 50).arg(heading);
        QCOMPARE(texts.contains(headingText), printHeading);
        QCOMPARE(cellCorners(printer.log()), QStringList{"671.33,1579.2"});
    }

    // An empty list still gives one page if there is a heading to put on it. With no heading
    // either, no document may be started, or a blank sheet would come out.
    void noLayoutChosen_data()
    {
        QTest::addColumn<bool>("printHeading");
        QTest::addColumn<int>("documents");
        QTest::newRow("the heading alone") << true << 1;
        QTest::newRow("nothing at all") << false << 0;
    }
    void noLayoutChosen()
    {
        QFETCH(bool, printHeading);
        QFETCH(int, documents);
        RecorderSurface printer = workedPrinter();
        LineupDiagramRequest r = request(QStringLiteral("5"), 0);
        r.printHeading = printHeading;
        const LineupDiagramResult result = PrintLineupDiagrams(printer, r);
        QCOMPARE(result.documents, documents);
        QCOMPARE(printer.documentsEnded(), documents);
        QVERIFY(cellCorners(printer.log()).isEmpty());
    }

    // A page is a document of its own, so documents are pages times copies: 2 for one copy of ten
    // layouts, 4 for two. Text without a number and "0" both count as one copy, "2.5" rounds to 2,
    // and a negative number prints nothing.
    void copiesAndPages_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("documents");
        QTest::newRow("one") << "1" << 2;
        QTest::newRow("zero counts as one") << "0" << 2;
        QTest::newRow("no number") << "many" << 2;
        QTest::newRow("two, collated") << "2" << 4;
        QTest::newRow("halves to even") << "2.5" << 4;
        QTest::newRow("below zero prints nothing") << "-1" << 0;
    }
    void copiesAndPages()
    {
        // Ten layouts at nine a page: the second page holds layout 10 alone, top left.
        QFETCH(QString, copies);
        QFETCH(int, documents);
        RecorderSurface printer = workedPrinter();
        LineupDiagramRequest r = request(QStringLiteral("8"), 10);
        r.copies = copies;
        const LineupDiagramResult result = PrintLineupDiagrams(printer, r);
        QCOMPARE(result.errorNumber, 0);
        QCOMPARE(result.documents, documents);
        QCOMPARE(printer.documentsEnded(), documents);
        // A copy is two documents and ten diagrams, which makes five diagrams per document on
        // average.
        QCOMPARE(result.diagrams, documents * 5);
        if (documents > 0) {
            QCOMPARE(printer.pages().size(), documents);
            // The second page must be the one with layout 10, also when two copies are asked for.
            // That shows the copies are collated: otherwise page one would come again here, with
            // nine corners.
            QCOMPARE(cellCorners(printer.pages()[1].lines), QStringList{"270,1579.2"});
            // The number ends at 0.98 of the diagram's width: 270 + 0.98 * 3060 = 3268.8, less 140
            // for two characters at 7 points, gives 3128.8.
            QVERIFY(printer.pages()[1].lines.contains(QStringLiteral("TEXT 3128.8,3896.71 \"10\" Arial 7")));
        }
    }

    void noPrinterEndsTheRunWithItsError()
    {
        RecorderSurface printer = workedPrinter();
        printer.setNoPrinter(true);
        const LineupDiagramResult result = PrintLineupDiagrams(printer, request(QStringLiteral("5"), 3));
        QCOMPARE(result.errorNumber, 482);
        QCOMPARE(result.documents, 0);
        // The error comes before anything reaches the surface, so not even a started document is
        // logged.
        QVERIFY(printer.log().isEmpty());
    }

    void failureMidPageEndsTheDocumentAndTheRun()
    {
        // The page begun is sent as far as it got; no further copy is begun.
        RecorderSurface printer = workedPrinter();
        // Six calls succeed and the next one fails, which falls within the first of the three
        // diagrams.
        printer.failAfter(6);
        LineupDiagramRequest r = request(QStringLiteral("5"), 3);
        r.copies = QStringLiteral("3");
        const LineupDiagramResult result = PrintLineupDiagrams(printer, r);
        QCOMPARE(result.errorNumber, 482);
        // A document that was ended after a failure is not counted as printed, although its end is
        // in the log.
        QCOMPARE(result.documents, 0);
        // Three copies were asked for, so a single start shows that the error stops the copies as
        // well as the page.
        QCOMPARE(linesStarting(printer.log(), QStringLiteral("STARTDOC")).size(), 1);
        QCOMPARE(printer.log().last(), QStringLiteral("ENDDOC"));
        QCOMPARE(printer.log().size(), 7); // STARTDOC, the heading, four lines drawn, ENDDOC
    }

    void fieldLinesAndHashMarks()
    {
        // The worked "2x3" cell: yard lines at the quarters, hash ticks at whole twips.
        RecorderSurface printer;
        LineupDiagramOptions options;
        // The font has to be set before drawing, because captions are printed in whatever size the
        // surface holds. At 4057.33 twips wide it becomes 8 points.
        setLineupDiagramFont(printer, options.positionFont, WorkedCell.width);
        LineupFieldView view = layoutView(3, QStringLiteral("Defense"));
        // All captions of this view are blank, so one symbol is switched on by hand to have a
        // circle and a mark to check.
        view.boxes[0].symbolVisible = true;
        drawLineupDiagram(printer, view, WorkedCell, options);
        QStringList expected;
        for (const char *x : {"1014.33", "2028.67", "3043"})
            expected << QStringLiteral("LINE %1,0 %1,3295.6 width=10 #808080").arg(QLatin1String(x));
        // The ticks stand at twentieths of the width, 4057.33 / 20 = 202.87, each rounded from the
        // exact multiple: 203, 406, 609, then 811 for 811.47. Adding up a rounded 203 would drift
        // to 812 by the fourth.
        for (const int x : {203, 406, 609, 811, 1014, 1217, 1420, 1623, 1826, 2029, 2232, 2434, 2637, 2840, 3043, 3246,
                            3449, 3652, 3854}) {
            // The upper ticks run from 0.15 to 0.2 of the height of 3295.6, the lower ones from
            // 0.8 to 0.85.
            expected << QStringLiteral("LINE %1,494.34 %1,659.12 width=10 #808080").arg(x);
            expected << QStringLiteral("LINE %1,2636.48 %1,2801.26 width=10 #808080").arg(x);
        }
        // Taking the front of the list also fixes the order: yard lines first, then the ticks in
        // pairs from left to right, and the outline after them.
        QCOMPARE(linesStarting(printer.log(), QStringLiteral("LINE")).mid(0, expected.size()), expected);
        // The layout number ends at 0.98 of the width, its foot on the bottom edge.
        QVERIFY(printer.log().contains(QStringLiteral("TEXT 3896.19,3103.6 \"3\" Arial 8")));
        // Circles of a hundredth of the width, marks 4 points below the 8 point captions.
        const QStringList circles = linesStarting(printer.log(), QStringLiteral("CIRCLE"));
        QCOMPARE(circles.size(), 1);
        QVERIFY(circles[0].endsWith(QLatin1String(" r=40.57")));
        const QStringList texts = linesStarting(printer.log(), QStringLiteral("TEXT"));
        QCOMPARE(texts.filter(QStringLiteral("\"X\" Arial 4")).size(), 1);
    }

    void fieldLineOptions_data()
    {
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("yardLines");
        QTest::addColumn<bool>("hashMarks");
        QTest::addColumn<int>("greyLines");
        // Three yard lines and 19 pairs of hash ticks make 41.
        QTest::newRow("both") << true << true << true << 41;
        QTest::newRow("yard lines only") << true << true << false << 3;
        QTest::newRow("hash marks only") << true << false << true << 38;
        // showFieldLines overrules the two finer options, so nothing grey is drawn although both
        // are on.
        QTest::newRow("gate off") << false << true << true << 0;
    }
    void fieldLineOptions()
    {
        QFETCH(bool, gate);
        QFETCH(bool, yardLines);
        QFETCH(bool, hashMarks);
        QFETCH(int, greyLines);
        RecorderSurface printer;
        LineupDiagramOptions options;
        options.showFieldLines = gate;
        options.playFieldLines = yardLines;
        options.playHashMarks = hashMarks;
        drawLineupDiagram(printer, layoutView(1), WorkedCell, options);
        const QStringList lines = linesStarting(printer.log(), QStringLiteral("LINE"));
        QCOMPARE(lines.filter(QStringLiteral("#808080")).size(), greyLines);
        QCOMPARE(lines.filter(QStringLiteral("#010000")).size(), 4); // the outline, always
    }

    void positionsOnTheField_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("circle");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("marks");
        // The box starts at 3465 on the field, so its caption prints at 3465 * 6445 / 6330 =
        // 3527.95. The circle's centre, 3240 on the field, comes to 3298.86 in the same way, and
        // its radius is a hundredth of 6445.
        QTest::newRow("offence: empty circles") << "Offense" << "CIRCLE 3298.86,2567.5 r=64.45"
                                                << "TEXT 3527.95,2475 \"7 Smith\" Arial 8" << QStringList{};
        // The mark is centred on its circle: a 4 point X is 40 twips wide and 96 high, so it
        // starts 20 left of 3802.86 and 48 above 2552.5.
        QTest::newRow("defence: an X in each") << "Defense" << "CIRCLE 3802.86,2552.5 r=64.45"
                                               << "TEXT 4031.94,2460 \"7 Smith\" Arial 8"
                                               << QStringList{"TEXT 3782.86,2504.5 \"X\" Arial 4"};
    }
    void positionsOnTheField()
    {
        // A diagram 6445 twips wide of a field shown at design size: the field's 6330 twips
        // become 6445, its height stays.
        QFETCH(QString, side);
        QFETCH(QString, circle);
        QFETCH(QString, caption);
        QFETCH(QStringList, marks);
        std::array<QString, LineupPositions> captions;
        captions.fill(QStringLiteral("     "));
        captions[0] = QStringLiteral("7 Smith");
        // This box is emptied to a null string while the others keep their blanks, which leaves 15
        // blank captions of the 17 boxes.
        captions[1] = QString();
        const LineupFieldView view = lineupFieldView(4, side, QString(), captions, {});
        RecorderSurface printer;
        LineupDiagramOptions options;
        options.showFieldLines = false;
        const LineupDiagramCell cell{0, 0, 6445, 5235};
        setLineupDiagramFont(printer, options.positionFont, cell.width);
        // The marks switch the surface to 4 points, so the expected captions in 8 points also show
        // that the mark's size does not carry over to them.
        drawLineupDiagram(printer, view, cell, options);
        QCOMPARE(linesStarting(printer.log(), QStringLiteral("CIRCLE")), QStringList{circle});
        const QStringList texts = linesStarting(printer.log(), QStringLiteral("TEXT"));
        QVERIFY(texts.contains(caption));
        QCOMPARE(texts.filter(QStringLiteral(" Arial 4")), marks);
        // Empty boxes print their blanks and get no circle; the box emptied to "" prints nothing.
        QCOMPARE(texts.filter(QStringLiteral("\"     \"")).size(), 15);
    }

    void captionAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("x");
        // The box runs from 1000 to 2000 on the page. Set right, the 800 twip caption starts at
        // 2000 - 800 = 1200; centred, it has 100 free on each side.
        QTest::newRow("left") << 0 << "1000";
        QTest::newRow("right") << 1 << "1200";
        QTest::newRow("centre") << 2 << "1100";
    }
    void captionAlignment()
    {
        // A box 500 screen twips wide at twice the screen's size; the caption is 800 twips wide in
        // the surface's 10 points.
        QFETCH(int, alignment);
        QFETCH(QString, x);
        LineupFieldView view;
        // A layout caption of "0" prints no number, so the box's caption is the only text in the
        // log.
        view.layoutCaption = QStringLiteral("0");
        for (LineupFieldBox &box : view.boxes)
            box.caption = QString();
        // The values after the caption are left, top, width and alignment; the top of 300 doubles
        // to the 600 expected below.
        view.boxes[5] = {QStringLiteral("11 Jones"), 500, 300, 500, alignment};
        view.fieldWidth = 3000;
        view.fieldHeight = 2000;
        RecorderSurface printer;
        LineupDiagramOptions options;
        options.showFieldLines = false;
        // No diagram font is set first, so the caption comes out in the surface's own 10 points.
        drawLineupDiagram(printer, view, {0, 0, 6000, 4000}, options);
        QCOMPARE(linesStarting(printer.log(), QStringLiteral("TEXT")),
                 QStringList{QStringLiteral("TEXT %1,600 \"11 Jones\" Arial 10").arg(x)});
    }

    // A back's box stands left of his symbol, as wide as the team window's caption. In the
    // diagram font, larger than the box scaled down, his caption ends at the box's right end and
    // stays clear of his circle; a box right of its symbol starts at its left end, as before.
    void captionsClearOfTheirSymbols_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("running back, left of his symbol") << 12;
        QTest::newRow("slot back, left of his symbol") << 15;
        QTest::newRow("wide out, right of his symbol") << 0;
    }
    void captionsClearOfTheirSymbols()
    {
        QFETCH(int, position);
        const QString name = QStringLiteral("22 Darnell Ortiz");
        std::array<QString, LineupPositions> captions;
        captions.fill(QStringLiteral("     "));
        captions[size_t(position)] = name;
        LineupFieldMetrics metrics;
        // On screen a character takes 90 twips, so the 16 characters of the name give a width of
        // 1440. This measure is separate from the recorder's, and the test depends on the two
        // differing.
        metrics.captionWidth = [](const QString &caption) { return caption.size() * 90.0; };
        const LineupFieldView view = lineupFieldView(1, QStringLiteral("Offense"), QString(), captions, metrics);
        RecorderSurface printer;
        LineupDiagramOptions options;
        options.showFieldLines = false;
        setLineupDiagramFont(printer, options.positionFont, WorkedCell.width);
        // Measured once the diagram font is set, because the width depends on the size: 16
        // characters at 8 points make 1280 twips.
        const double textWidth = printer.TextWidth(name);
        drawLineupDiagram(printer, view, WorkedCell, options);

        const QStringList circles = linesStarting(printer.log(), QStringLiteral("CIRCLE"));
        QCOMPARE(circles.size(), 1);
        const QRegularExpressionMatch circle =
            QRegularExpression(QStringLiteral("^CIRCLE ([-\\d.]+),[-\\d.]+ r=([\\d.]+)")).match(circles[0]);
        QVERIFY(circle.hasMatch());
        const double cx = circle.captured(1).toDouble(), r = circle.captured(2).toDouble();
        const QStringList texts = linesStarting(printer.log(), QStringLiteral("TEXT")).filter(name);
        QCOMPARE(texts.size(), 1);
        // The second blank-separated word of the log line is "x,y". Blanks within the caption do
        // no harm, as they come after it.
        const double x = texts[0].section(QLatin1Char(' '), 1, 1).section(QLatin1Char(','), 0, 0).toDouble();

        const LineupFieldBox &box = view.boxes[size_t(position)];
        const double sx = WorkedCell.width / view.fieldWidth;
        // A check on the test's own setup: with a caption that fits its box, both ways of placing
        // it would pass. For a box as wide as the screen caption, 1440 * 4057.33 / 6330 is about
        // 923, well under 1280.
        QVERIFY2(textWidth > box.width * sx, "the caption is wider in print than its box");
        if (box.byRightEdge) {
            // The recorder writes places to hundredths. A caption that would start left of the
            // diagram's outline starts on it instead, still clear of its circle.
            const double expected = qMax(WorkedCell.left, (box.left + box.width) * sx - textWidth);
            QVERIFY(qAbs(x - expected) < 0.01);
            QVERIFY(x >= WorkedCell.left);
            // The caption's right end has to stay left of the circle's left edge.
            QVERIFY2(x + textWidth < cx - r, qPrintable(texts[0] + QLatin1Char(' ') + circles[0]));
        } else {
            QVERIFY(qAbs(x - box.left * sx) < 0.01);
            // Here the sides are swapped: the caption has to begin beyond the circle's right edge.
            QVERIFY2(x > cx + r, qPrintable(texts[0] + QLatin1Char(' ') + circles[0]));
        }
    }

    void fieldPlaces()
    {
        std::array<QString, LineupPositions> captions;
        captions.fill(QStringLiteral("     "));
        captions[12] = QStringLiteral("22 Lee");
        LineupFieldMetrics metrics;
        // The two scales differ, so a place worked out with the wrong one would show.
        metrics.fieldScaleX = 2;
        metrics.fieldScaleY = 1.5;
        metrics.captionWidth = [](const QString &caption) { return 100.0 * caption.size(); };
        const LineupFieldView offence = lineupFieldView(7, QStringLiteral("Offense"), QString(), captions, metrics);
        // A single-digit number is padded with a blank in front.
        QCOMPARE(offence.layoutCaption, QStringLiteral(" 7"));
        QCOMPARE(offence.fieldWidth, 12660.0);
        QCOMPARE(offence.boxes[0].left, 6930.0);
        // The offset between box and symbol is a fixed distance, so scaling it as well would give
        // 6300 in place of 6615.
        QCOMPARE(offence.boxes[0].symbolLeft, 6615.0); // 315 to the left, not scaled
        QCOMPARE(offence.boxes[0].symbolTop, 3722.5);
        // The caption "22 Lee" measures 600 here, and that width is taken off the right edge at
        // 1545 before scaling: 945 * 2 = 1890.
        QCOMPARE(offence.boxes[12].left, (1545 - 600) * 2.0); // by its right edge, less its own width
        QCOMPARE(offence.boxes[12].symbolLeft, 3400.0);
        QCOMPARE(offence.boxes[11].top, 2700 * 1.5); // the quarterback box below his symbol
        QCOMPARE(offence.boxes[11].symbolTop, 2475 * 1.5);
        // A symbol shows only where the box has a real caption: box 12 holds a name, box 0 just
        // blanks.
        QVERIFY(offence.boxes[12].symbolVisible);
        QVERIFY(!offence.boxes[0].symbolVisible);
        // The side changes the places as well as the marks: with the same captions and scales, box
        // 0 moves from 6930 to 7920 and box 11 sits higher than on offence.
        const LineupFieldView defence = lineupFieldView(7, QStringLiteral("Defense"), QString(), captions, metrics);
        QCOMPARE(defence.boxes[0].left, 7920.0);
        QCOMPARE(defence.boxes[11].top, 2475 * 1.5);
        QCOMPARE(defence.boxes[13].symbolLeft, 3440.0);
    }

    void captionsOfALayout()
    {
        TeamLines lines;
        lines.reset(10);
        lines.TeamLineCount = 4;
        // The key is 12 but the player has no roster number, so the caption must not show a 12. It
        // keeps the blank that would follow a number: " Al Burke".
        lines.setKey(3, QStringLiteral("12"));
        lines.PlayerNames[3] = QStringLiteral("Al Burke");
        lines.PlayerRosterInfo[3] = QString();
        lines.setKey(4, QStringLiteral("7"));
        lines.PlayerNames[4] = QStringLiteral("Bob Hay");
        // The 7 of the caption is the fourth field of this string. It is cut at the next "~", so
        // the "x" stays out.
        lines.PlayerRosterInfo[4] = QStringLiteral("555-1234~~QB~7~x");
        // The table counts boxes from 1 and the captions from 0, so this box becomes captions[0].
        lines.FieldLineups[2][1] = 7;
        lines.FieldLineups[2][2] = 12;
        lines.FieldLineups[2][3] = 99; // a player since deleted
        std::array<QString, LineupPositions> expected;
        expected.fill(QStringLiteral("     "));
        expected[0] = QStringLiteral("7 Bob Hay");
        expected[1] = QStringLiteral(" Al Burke");
        QCOMPARE(lineupCaptions(lines, 2), expected);
        // A line count beyond the lines held reads no further than they go.
        lines.TeamLineCount = 500;
        // The same captions are expected, so a count that is too large changes nothing for the
        // lines that do exist.
        QCOMPARE(lineupCaptions(lines, 2), expected);
    }

    // The size goes up in steps with the diagram's width. The rows sit on the edges of the steps:
    // 3000 already belongs to 7 points, while 4000 still does and 4001 gets 8.
    void fontSizes_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("points");
        QTest::newRow("2999") << 2999.0 << 5.0;
        QTest::newRow("3000") << 3000.0 << 7.0;
        QTest::newRow("3001") << 3001.0 << 7.0;
        QTest::newRow("4000") << 4000.0 << 7.0;
        QTest::newRow("4001") << 4001.0 << 8.0;
        QTest::newRow("10001") << 10001.0 << 12.0;
    }
    void fontSizes()
    {
        QFETCH(double, width);
        QFETCH(double, points);
        RecorderSurface printer;
        PrintFont font;
        font.name = QStringLiteral("Times New Roman");
        font.bold = true;
        // The 14 points must be replaced by the size for the width, while the name and the bold
        // setting are taken over.
        font.size = 14;
        setLineupDiagramFont(printer, font, width);
        QCOMPARE(printer.FontSize(), points);
        QCOMPARE(printer.FontName(), font.name);
        QVERIFY(printer.FontBold());
    }

    void notes_data()
    {
        // A 3000 twip diagram: notes in 9 points (90 twips a character, 216 a line), broken at
        // the first blank past 2000 twips, centred on 1500 by their trimmed width.
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("texts");
        // The first line is 125 twips below the diagram's bottom edge at 2436.77. The empty line
        // prints nothing but still takes its 216, so "three" is 432 below "one".
        QTest::newRow("three lines, the middle one empty")
            << "one\r\n\r\nthree"
            << QStringList{"TEXT 1365,2561.77 \"one\" Arial 9", "TEXT 1275,2993.77 \"three\" Arial 9"};
        // The second blank is reached at 22 characters, 1980 twips, which is not yet past 2000, so
        // the break comes at the third. The blank stays in the printed text but not in the
        // centring: 32 characters are 2880 wide, and 1500 - 1440 = 60.
        QTest::newRow("broken at the first blank past the width")
            << "aaaaaaaaaa bbbbbbbbbb cccccccccc dd"
            << QStringList{"TEXT 60,2561.77 \"aaaaaaaaaa bbbbbbbbbb cccccccccc \" Arial 9",
                           "TEXT 1410,2777.77 \"dd\" Arial 9"};
        // With no blank to break at, 40 characters take 3600 twips, and centring puts the start
        // left of the diagram, at -300.
        QTest::newRow("no blank: one line however wide")
            << QString(40, QLatin1Char('w'))
            << QStringList{"TEXT -300,2561.77 \"" + QString(40, QLatin1Char('w')) + "\" Arial 9"};
        // The lone return is dropped and neither printed nor counted in the width: four characters
        // are 360 wide, so the text starts at 1320.
        QTest::newRow("a last return without a line feed")
            << "last\r" << QStringList{"TEXT 1320,2561.77 \"last\" Arial 9"};
    }
    void notes()
    {
        QFETCH(QString, note);
        QFETCH(QStringList, texts);
        // Layout number 0 prints no number, and the captions are emptied below, so the note's
        // lines are the only texts.
        LineupFieldView view = layoutView(0);
        for (LineupFieldBox &box : view.boxes)
            box.caption = QString();
        view.note = note;
        RecorderSurface printer;
        LineupDiagramOptions options;
        options.showFieldLines = false;
        options.printNotes = true;
        drawLineupDiagram(printer, view, {0, 0, 3000, 3000 * 5235.0 / 6445}, options);
        QCOMPARE(linesStarting(printer.log(), QStringLiteral("TEXT")), texts);
    }

    void playHookRunsPerCellBeforeTheNote()
    {
        RecorderSurface printer = workedPrinter();
        LineupDiagramRequest r = request(QStringLiteral("5"), 2);
        r.printHeading = false;
        r.drawing.printNotes = true;
        r.layouts[1].note = QStringLiteral("Blitz");
        QList<int> indexes;
        // The hook gets its cell in page coordinates and draws on the same surface. The diagonal
        // it draws cannot be taken for an edge of the outline, and its ends show which cell was
        // handed over.
        r.drawPlay = [&](PrintSurface &surface, const LineupDiagramCell &cell, int index) {
            indexes << index;
            surface.Line(cell.left, cell.top, cell.left + cell.width, cell.top + cell.height);
        };
        PrintLineupDiagrams(printer, r);
        // The index passed to the hook counts from 0 and follows the list of layouts, one call for
        // each diagram.
        QCOMPARE(indexes, (QList<int>{0, 1}));
        const QStringList &log = printer.log();
        // The diagonal spans the second cell from corner to corner: 6071.33 + 4057.33 across and
        // 1579.2 + 3295.6 down.
        const qsizetype play = log.indexOf(QStringLiteral("LINE 6071.33,1579.2 10128.67,4874.8"));
        QVERIFY(play > 0);
        // The note of the second layout, centred under its own cell, after the play.
        QVERIFY(log.indexOf(QStringLiteral("TEXT 7850,4999.8 \"Blitz\" Arial 10")) > play);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestDiagram)
#include "tst_diagram.moc"
