/*
 * Draws a symbol, a ball or a leg on a fresh RecorderSurface and compares the surface's text log
 * with the expected lines or line counts. Qt Test runs each slot ending in _data first and then
 * its partner once per row; blankingDisc and ballFill have no rows. A test body builds its frame
 * and options with the helpers, makes one drawing call and reads the log back through drawn(). The
 * order of the log matters, since later shapes cover earlier ones. The expected coordinates scale
 * with the frame width a body passes, so changing that width means working its rows out again.
 */
#include "platform/recordersurface.h"
#include "printing/playsheets/playpathdrawing.h"
#include "printing/playsheets/playsymbols.h"

#include <QTest>

// One symbol, one leg, one ball at a time on the recorder: the outlines and marks of the
// symbols, the pens, shafts and ends of the legs, and the ball's oval.
namespace {

// A frame at the printable area's corner whose field twips are printer twips.
PlayFrame frameOf(double width)
{
    PlayFrame frame;
    frame.width = width;
    // The height follows from the width in the ratio 5235 to 6445, so a test sets the scale of a
    // frame with one number; 6500 gives about 5280.
    frame.height = width * 5235 / 6445;
    return frame;
}

// Options named in neither list keep the defaults of PlaybookPrintOptions, so a test must name an
// option whose state matters to it. The off list is applied last: an index in both lists ends up
// false.
PlaybookPrintOptions optionsWith(std::initializer_list<int> on, std::initializer_list<int> off = {})
{
    PlaybookPrintOptions options;
    for (int k : on)
        options.options[size_t(k)] = true;
    for (int k : off)
        options.options[size_t(k)] = false;
    return options;
}

// What was drawn, without the document's start.
QStringList drawn(const RecorderSurface &p)
{
    QStringList lines;
    for (const QString &line : p.log()) {
        // With the start line dropped, index 0 is the first thing drawn and an empty list means
        // nothing was drawn, which the row counts and the "nothing" rows rely on.
        if (!line.startsWith(QLatin1String("STARTDOC")))
            lines << line;
    }
    return lines;
}

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    void symbols_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<QStringList>("lines");
        // A named empty list, because a bare {} cannot be streamed into a row and the column needs
        // exactly the type QList<int>.
        const QList<int> plain = {};
        // W = 6500: the frame font is 9 points, captions 7 (70 twips a character, 168 high).
        QTest::newRow("offence ringed") << 1 << "Q" << true << QList<int>{PlaybookPrintOptions::CircleOffense}
                                        << QStringList{"CIRCLE 1000,1000 r=130 #ff0000 fill=upward #080000",
                                                       "TEXT 965,916 \"Q\" Arial 7"};
        // The leading s turns the ring into a square of the same reach, 1000 - 130 = 870 to 1130.
        // The rest of the code draws a bar in place of caption text, and the bar is repeated on
        // the same spot once for each radius from 2 to 127 in steps of 5, which makes 26 lines.
        QTest::newRow("square outline for s codes")
            << 2 << "s-" << true << QList<int>{PlaybookPrintOptions::CircleOffense}
            << (QStringList{"LINE 870,870 1130,870 #ff0000", "LINE 1130,870 1130,1130 #ff0000",
                            "LINE 1130,1130 870,1130 #ff0000", "LINE 870,1130 870,870 #ff0000"}
                + QStringList(26, QStringLiteral("LINE 1130,1000 870,1000 #ff0000")));
        // The caption "7" gives way to "X". At 9 points a character is 90 twips wide and 216 high,
        // so the centred text starts at 1000 - 45 = 955 and 1000 - 108 = 892.
        QTest::newRow("defence as X, unringed: two points larger")
            << 15 << "7" << true << QList<int>{PlaybookPrintOptions::DefenseAsX}
            << QStringList{"TEXT 955,892 \"X\" Arial 9"};
        // The inner ring is 6500 / 55 = 118.18. With DefenseAsX off the player's own caption is
        // printed, at 7 points because the symbol is ringed.
        QTest::newRow("defence ringed twice")
            << 15 << "7" << true << QList<int>{PlaybookPrintOptions::CircleDefense}
            << QStringList{"CIRCLE 1000,1000 r=130 #ff0000 fill=upward #080000",
                           "CIRCLE 1000,1000 r=118.18 #ff0000 fill=upward #080000", "TEXT 965,916 \"7\" Arial 7"};
        // All sizes scale with the width: rings of 6500 / 65 = 100 and 6500 / 200 = 32.5, and a
        // square reaching 6500 / 63 = 103.17 from the middle. The text starts at 941, 25 twips
        // lower than the 916 of a centred caption. DefenseAsX replaces the caption here too.
        QTest::newRow("cone: rings, square, caption below")
            << 25 << "C" << true << QList<int>{PlaybookPrintOptions::DefenseAsX}
            << QStringList{"CIRCLE 1000,1000 r=100 fill=upward #080000", "CIRCLE 1000,1000 r=32.5 fill=upward #080000",
                           "LINE 896.83,896.83 1103.17,896.83 #020000", "LINE 1103.17,896.83 1103.17,1103.17 #020000",
                           "LINE 1103.17,1103.17 896.83,1103.17 #020000", "LINE 896.83,1103.17 896.83,896.83 #020000",
                           "TEXT 965,941 \"X\" Arial 7"};
        // Same cone as above, but the empty caption adds no TEXT line even at the end of the log.
        QTest::newRow("defensive index without Defense On: a cone")
            << 14 << "" << true << plain
            << QStringList{"CIRCLE 1000,1000 r=100 fill=upward #080000", "CIRCLE 1000,1000 r=32.5 fill=upward #080000",
                           "LINE 896.83,896.83 1103.17,896.83 #020000", "LINE 1103.17,896.83 1103.17,1103.17 #020000",
                           "LINE 1103.17,1103.17 896.83,1103.17 #020000", "LINE 896.83,1103.17 896.83,896.83 #020000"};
        QTest::newRow("hidden: nothing") << 1 << "Q" << false << QList<int>{PlaybookPrintOptions::CircleOffense}
                                         << QStringList{};
        // The capital S keeps this from being the code "s*", so it is printed as plain text. Two
        // characters are 140 twips wide, hence 1000 - 70 = 930.
        QTest::newRow("mark codes match exactly") << 1 << "S*" << true << plain
                                                  << QStringList{"TEXT 930,916 \"S*\" Arial 7"};
    }
    void symbols()
    {
        QFETCH(int, s);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        QFETCH(QList<int>, on);
        QFETCH(QStringList, lines);
        RecorderSurface p;
        PlaybookPrintOptions options =
            optionsWith({}, {PlaybookPrintOptions::DefenseAsX, PlaybookPrintOptions::HighQualityPrinting,
                             PlaybookPrintOptions::CircleDefense, PlaybookPrintOptions::CircleOffense});
        // Applied after the four options were switched off, so a row's own list wins and rows need
        // to name only what they turn on.
        for (int k : on)
            options.options[size_t(k)] = true;
        // The last value is false only for index 14, the row that expects a defensive symbol to
        // fall back to a cone.
        SymbolLook look{QPointF(1000, 1000), visible, caption, s != 14};
        DrawPlaySymbol(p, frameOf(6500), s, look, QColor(255, 0, 0), options);
        QCOMPARE(drawn(p), lines);
        // The frame's font and pens are left for the next symbol.
        QCOMPARE(p.FontSize(), visible ? 9.0 : 7.0);
        if (visible) {
            QCOMPARE(p.FillStyle(), int(PrintSurface::FillTransparent));
            QCOMPARE(p.DrawStyle(), int(PrintSurface::DrawSolid));
        }
    }

    void blankingDisc()
    {
        RecorderSurface p;
        // CircleOffense is off so that the log holds only the white disc and the caption; a ring
        // would shift the indexes below.
        DrawPlaySymbol(p, frameOf(6500), 1, {QPointF(1000, 1000), true, QStringLiteral("Q"), true}, Qt::black,
                       optionsWith({PlaybookPrintOptions::HighQualityPrinting}, {PlaybookPrintOptions::CircleOffense}));
        const QStringList lines = drawn(p);
        // Rings 2, 7, ... 127: W / 50 = 130.
        QCOMPARE(lines.size(), 26 + 1);
        // The disc comes before the caption in the log. Drawn after it, the white rings would
        // cover the text.
        QCOMPARE(lines.first(), QStringLiteral("CIRCLE 1000,1000 r=2 width=2 #ffffff fill=upward #080000"));
        QCOMPARE(lines[25], QStringLiteral("CIRCLE 1000,1000 r=127 width=2 #ffffff fill=upward #080000"));
        QCOMPARE(lines.last(), QStringLiteral("TEXT 965,916 \"Q\" Arial 7"));
        // The rings use a pen 2 wide, so the width has to be back at 1 or the next shape would be
        // drawn too thick.
        QCOMPARE(p.DrawWidth(), 1);
    }

    void marks_data()
    {
        // Cells must have exactly the type of their column, or Qt Test stops the run; that is why
        // widths are written 6500.0 and not 6500.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("bar") << "-" << 6500.0 << 26 << "LINE 1130,1000 870,1000" << "LINE 1130,1000 870,1000";
        // Each of the 26 radii gives an arc and then a bar, 52 lines in turn. The arc from 0 to
        // 3.142, half a turn, is the upper half of the circle.
        QTest::newRow("upper half disc") << "[" << 6500.0 << 52 << "CIRCLE 1000,1000 r=2 arc=0..3.142"
                                         << "LINE 1130,1000 870,1000";
        QTest::newRow("full disc") << "*" << 6500.0 << 26 << "CIRCLE 1000,1000 r=2" << "CIRCLE 1000,1000 r=7";
        QTest::newRow("square bar") << "s-" << 6500.0 << 26 << "LINE 1130,1000 870,1000" << "LINE 1130,1000 870,1000";
        // A half square is filled by lines stepping away from the middle by the radii: 1000 - 2 =
        // 998, then 1000 - 7 = 993. The lower half adds instead of subtracting.
        QTest::newRow("upper half square") << "s[" << 6500.0 << 26 << "LINE 1130,998 870,998"
                                           << "LINE 1130,993 870,993";
        QTest::newRow("lower half square") << "s]" << 6500.0 << 26 << "LINE 1130,1002 870,1002"
                                           << "LINE 1130,1007 870,1007";
        // Both halves are drawn in the same pass, lower line first, so the first two lines are 2
        // below and 2 above the middle and the count doubles to 52.
        QTest::newRow("full square") << "s*" << 6500.0 << 52 << "LINE 1130,1002 870,1002" << "LINE 1130,998 870,998";
        // W / 50 rounds to 1: no ring, so no mark at all.
        QTest::newRow("too small for a ring") << "-" << 70.0 << 0 << "" << "";
    }
    void marks()
    {
        QFETCH(QString, caption);
        QFETCH(double, width);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, second);
        RecorderSurface p;
        const PlaybookPrintOptions options =
            optionsWith({}, {PlaybookPrintOptions::HighQualityPrinting, PlaybookPrintOptions::CircleOffense});
        DrawPlaySymbol(p, frameOf(width), 3, {QPointF(1000, 1000), true, caption, true}, Qt::black, options);
        const QStringList lines = drawn(p);
        QCOMPARE(lines.size(), count);
        // The row without a mark has an empty log, where reading lines[0] would be out of range.
        // In the other rows the count check above ends the test before a short list is indexed.
        if (count) {
            QCOMPARE(lines[0], first);
            QCOMPARE(lines[1], second);
        }
    }

    void ball_data()
    {
        QTest::addColumn<bool>("standing");
        QTest::addColumn<QStringList>("lines");
        // W = 3500: radius 50, arc centres 17.5 from the middle, seam 58.33 long, laces 17.5 long.
        QTest::newRow("lying") << false
                               << QStringList{"CIRCLE 1000,982.5 r=50 arc=3.542..5.89",
                                              "CIRCLE 1000,1017.5 r=50 arc=0.4..2.742",
                                              "LINE 970.83,1000 1029.17,1000",
                                              "LINE 1000,991.25 1000,1008.75",
                                              "LINE 982.5,991.25 982.5,1008.75",
                                              "LINE 1017.5,991.25 1017.5,1008.75"};
        // Upright, the centres lie 3500 / 150 = 23.33 from the middle instead of 17.5. The
        // right-hand arc runs from 5.184 to 1.1, start above end, because it passes through angle
        // 0.
        QTest::newRow("standing") << true
                                  << QStringList{"CIRCLE 1023.33,1000 r=50 arc=2.042..4.245",
                                                 "CIRCLE 976.67,1000 r=50 arc=5.184..1.1",
                                                 "LINE 1000,970.83 1000,1029.17",
                                                 "LINE 991.25,1000 1008.75,1000",
                                                 "LINE 991.25,982.5 1008.75,982.5",
                                                 "LINE 991.25,1017.5 1008.75,1017.5"};
    }
    void ball()
    {
        QFETCH(bool, standing);
        QFETCH(QStringList, lines);
        RecorderSurface p;
        DrawBall(p, 3500, QPointF(1000, 1000), standing, false);
        QCOMPARE(drawn(p), lines);
    }

    void ballFill()
    {
        RecorderSurface p;
        DrawBall(p, 3500, QPointF(1000, 1000), false, true);
        const QStringList lines = drawn(p);
        // Radii 2, 7, ..., 47, two arcs each, then the outline, seam and laces.
        QCOMPARE(lines.size(), 20 + 6);
        // The filling arcs run 0.1 further at both ends than the outline's, 3.442..5.99 against
        // 3.542..5.89.
        QCOMPARE(lines[0], QStringLiteral("CIRCLE 1000,982.5 r=2 arc=3.442..5.99 width=2 #ffffff"));
        QCOMPARE(lines[1], QStringLiteral("CIRCLE 1000,1017.5 r=2 arc=0.3..2.842 width=2 #ffffff"));
        QCOMPARE(lines[19], QStringLiteral("CIRCLE 1000,1017.5 r=47 arc=0.3..2.842 width=2 #ffffff"));
        // The outline follows the whole filling; drawn earlier, it would be covered by the white
        // arcs.
        QCOMPARE(lines[20], QStringLiteral("CIRCLE 1000,982.5 r=50 arc=3.542..5.89"));
        QCOMPARE(p.DrawWidth(), 1);
    }

    void legPens_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("thick");
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<int>("drawStyle");
        // The first digit of the code picks the line: 0 solid, 1 dashed, 2 dotted, 3 none. A width
        // of 2 is drawn solid whatever its dash, with a pen of 2 * 2 = 4.
        QTest::newRow("dashed 2: solid, doubled") << "10" << "2" << false << 4 << int(PrintSurface::DrawSolid);
        QTest::newRow("dashed 2, thickened") << "10" << "2" << true << 9 << int(PrintSurface::DrawSolid);
        QTest::newRow("dotted 1") << "20" << "1" << false << 1 << int(PrintSurface::DrawDot);
        // Thick lines add 5 to the finished pen: 1 + 5 = 6 here and 4 + 5 = 9 above. The dots
        // survive, so the style is chosen by the leg's own width and not by the thickened pen.
        QTest::newRow("dotted 1, thickened: still dot") << "20" << "1" << true << 6 << int(PrintSurface::DrawDot);
        QTest::newRow("width 0 draws the thinnest") << "10" << "0" << false << 1 << int(PrintSurface::DrawDash);
        // The half goes to the even neighbour, 2, which doubles to 4; rounding up to 3 would not
        // give this pen.
        QTest::newRow("width 2.5 rounds to 2") << "00" << "2.5" << false << 4 << int(PrintSurface::DrawSolid);
        QTest::newRow("a huge width is held") << "00" << "999999999999" << false << 200 << int(PrintSurface::DrawSolid);
    }
    void legPens()
    {
        QFETCH(QString, code);
        QFETCH(QString, width);
        QFETCH(bool, thick);
        QFETCH(int, drawWidth);
        QFETCH(int, drawStyle);
        RecorderSurface p;
        FramePaths paths;
        const LegStyle style = legStyleFor({code, QString(), QStringLiteral("255"), width}, false);
        QCOMPARE(style.color, QColor(Qt::black));
        DrawPlayLeg(p, frameOf(6330), paths, 2, QPointF(500, 0), style,
                    thick ? optionsWith({PlaybookPrintOptions::ThickLines})
                          : optionsWith({}, {PlaybookPrintOptions::ThickLines}),
                    false);
        // DrawPlayLeg leaves its pen on the surface, which is how width and style can be read
        // after the call.
        QCOMPARE(p.DrawWidth(), drawWidth);
        QCOMPARE(p.DrawStyle(), drawStyle);
    }

    // Player 2 from (0, 0): each case sets what the earlier steps left.
    void legs_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<QPointF>("now");
        QTest::addColumn<double>("length");  // PathLength before
        QTest::addColumn<double>("weight");  // PathWeight before
        QTest::addColumn<QPointF>("legStart");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("last");
        QTest::addColumn<QStringList>("lines");
        // W = 6330: start offset W / 50 = 126.6 (the ball W / 90 = 70.33); head 158.25 by 94.95,
        // bar 126.6 wide.
        QTest::newRow("first leg starts at the edge")
            << 2 << QPointF(1000, 0) << 0.0 << 0.0 << QPointF() << "00" << false
            << QStringList{"LINE 126.6,0 1000,0"};
        // The leg brings the length to 100 + 100 = 200, and that is added to a weight of 0.
        // Drawing needs more than 200; the next row starts with a weight of 1, reaches 201 and is
        // drawn.
        QTest::newRow("weight of exactly 200: nothing") << 2 << QPointF(100, 0) << 100.0 << 0.0 << QPointF() << "00"
                                                        << false << QStringList{};
        QTest::newRow("a later leg runs on from the last place")
            << 2 << QPointF(100, 0) << 100.0 << 1.0 << QPointF() << "00" << false << QStringList{"LINE 0,0 100,0"};
        QTest::newRow("no line") << 2 << QPointF(1000, 0) << 0.0 << 0.0 << QPointF() << "30" << false << QStringList{};
        QTest::newRow("going left") << 2 << QPointF(-1000, 0) << 0.0 << 0.0 << QPointF() << "00" << false
                                    << QStringList{"LINE -126.6,0 -1000,0"};
        QTest::newRow("down the page") << 2 << QPointF(0, 1000) << 0.0 << 0.0 << QPointF() << "00" << false
                                       << QStringList{"LINE 0,126.6 0,1000"};
        QTest::newRow("up the page") << 2 << QPointF(0, -1000) << 0.0 << 0.0 << QPointF() << "00" << false
                                     << QStringList{"LINE 0,-126.6 0,-1000"};
        // The shaft stops at the base of the head, 1000 - 158.25 = 841.75. A white line then
        // clears the stretch under the head before its two sides and base are drawn, half of 94.95
        // to either side.
        QTest::newRow("last: arrowhead")
            << 2 << QPointF(1000, 0) << 1000.0 << 1000.0 << QPointF() << "00" << true
            << QStringList{"LINE 0,0 841.75,0", "LINE 1000,0 841.75,0 #ffffff", "LINE 1000,0 841.75,-47.48",
                           "LINE 1000,0 841.75,47.48", "LINE 841.75,47.48 841.75,-47.48"};
        // Half the base is 47.475, so the two corners may be logged as 47.47 and -47.48; the
        // difference is rounding, not a lopsided head.
        QTest::newRow("last: arrowhead pointing down")
            << 2 << QPointF(0, 1000) << 1000.0 << 1000.0 << QPointF() << "00" << true
            << QStringList{"LINE 0,0 0,841.75", "LINE 0,1000 0,841.75 #ffffff", "LINE 0,1000 -47.48,841.75",
                           "LINE 0,1000 47.47,841.75", "LINE 47.47,841.75 -47.48,841.75"};
        // The second digit picks the end: 0 arrowhead, 1 bar, 2 none. The bar reaches 126.6 / 2 =
        // 63.3 to either side.
        QTest::newRow("last: bar 1 twip before the end")
            << 2 << QPointF(1000, 0) << 1000.0 << 1000.0 << QPointF() << "01" << true
            << QStringList{"LINE 0,0 999,0", "LINE 1000,0 999,0 #ffffff", "LINE 999,63.3 999,-63.3"};
        QTest::newRow("last: no end mark") << 2 << QPointF(1000, 0) << 1000.0 << 1000.0 << QPointF() << "02" << true
                                           << QStringList{"LINE 0,0 1000,0"};
        // A last leg has a higher limit: 200 of weight plus a length of 100 + 100 makes exactly
        // 400, which still draws nothing.
        QTest::newRow("last: weight of exactly 400") << 2 << QPointF(100, 0) << 100.0 << 200.0 << QPointF() << "00"
                                                     << true << QStringList{};
        // Stood still in the last step: the head over its latest move, the shaft blanked again.
        QTest::newRow("last: stopped earlier")
            << 2 << QPointF(0, 0) << 1000.0 << 1000.0 << QPointF(-1000, 0) << "00" << true
            << QStringList{"LINE 0,0 -158.25,0", "LINE 0,0 -158.25,0 #ffffff", "LINE 0,0 -158.25,-47.48",
                           "LINE 0,0 -158.25,47.48", "LINE -158.25,47.48 -158.25,-47.48"};
        // The weight of 500 is past the limit, but with the leg's start and end on the same spot
        // there is no direction for a head.
        QTest::newRow("last: never moved") << 2 << QPointF(0, 0) << 0.0 << 500.0 << QPointF(0, 0) << "00" << true
                                           << QStringList{};
    }
    void legs()
    {
        QFETCH(int, s);
        QFETCH(QPointF, now);
        QFETCH(double, length);
        QFETCH(double, weight);
        QFETCH(QPointF, legStart);
        QFETCH(QString, code);
        QFETCH(bool, last);
        QFETCH(QStringList, lines);
        RecorderSurface p;
        FramePaths paths;
        paths.length[size_t(s)] = length;
        paths.weight[size_t(s)] = weight;
        paths.legStarts[size_t(s)] = last && legStart.isNull() ? QPointF(0, 0) : legStart;
        // A width of 1 with ThickLines off keeps the pen at 1, so the log lines carry no width
        // part.
        const LegStyle style = legStyleFor({code, QString(), QString(), QStringLiteral("1")}, false);
        DrawPlayLeg(p, frameOf(6330), paths, s, now, style, optionsWith({}, {PlaybookPrintOptions::ThickLines}), last);
        QCOMPARE(drawn(p), lines);
    }

    // The ball's leg shows where it changes hands, never away from player 1 before the last
    // step; on the last step the ball's place follows it, drawn or not.
    void ballLegs_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("last");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("held") << 8 << 8 << "00" << false << 0;
        QTest::newRow("thrown by 8") << 8 << 0 << "00" << false << 1;
        // The same hand-over as the row above, but from player 1 it stays hidden until the last
        // step, where the next row expects it.
        QTest::newRow("away from 1") << 1 << 0 << "00" << false << 0;
        // Five lines are a whole last leg: shaft, white line, two sides and the base of the
        // arrowhead.
        QTest::newRow("away from 1 on the last step") << 1 << 0 << "00" << true << 5;
        QTest::newRow("held on the last step") << 3 << 3 << "00" << true << 0;
        QTest::newRow("no line on the last step") << 8 << 0 << "30" << true << 0;
    }
    void ballLegs()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, code);
        QFETCH(bool, last);
        QFETCH(int, lineCount);
        RecorderSurface p;
        FramePaths paths;
        paths.carrierBefore = before;
        paths.carrierAfter = after;
        // Enough weight to pass the limits for both ordinary and last legs, so a missing line can
        // come only from the carriers or the code.
        paths.weight[0] = 1000;
        // A place no leg here ends on, so the final check can tell a ball that was moved from one
        // left alone.
        paths.ball = QPointF(-5, -5);
        const LegStyle style = legStyleFor({code, QString(), QString(), QString()}, false);
        DrawPlayLeg(p, frameOf(6330), paths, 0, QPointF(1000, 0), style, optionsWith({}), last);
        QCOMPARE(drawn(p).size(), lineCount);
        QCOMPARE(paths.ball, last ? QPointF(1000, 0) : QPointF(-5, -5));
    }
};

#include "testmain.h"
// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, as done
// below. Qt Test finds the private slots through it, so a new test needs only a new slot.
BRINDLE_TEST(TestDrawing)
#include "tst_drawing.moc"
