/*
 * Checks how colour values and sample fonts turn into the text written inside HTML tags. Each test
 * slot runs once for each row of the table built by the slot of the same name ending in _data, as
 * Qt Test pairs them. Colours are covered first as hex text, then as numbers for CSS; the font
 * pieces that follow a colour and the size tags they contain come after. The rows share no state,
 * since each run builds its own options.
 */
#include "web/htmlcellstyle.h"

#include "testmain.h"

#include <QTest>

// Colour values to the six digits of HTML, red first, and the samples' font pieces.
class TestCellStyle : public QObject {
    Q_OBJECT
private slots:
    void colorPart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("supported");
        QTest::newRow("red") << "FF" << "\"FF0000\"" << true;
        // The high byte holds blue and the low byte red, so FF0000 comes out as 0000FF.
        QTest::newRow("blue") << "FF0000" << "\"0000FF\"" << true;
        QTest::newRow("green") << "FF00" << "\"00FF00\"" << true;
        QTest::newRow("silver") << "C0C0C0" << "\"C0C0C0\"" << true;
        // Black is expected with a "#", which the other plain colours here go without.
        QTest::newRow("black") << "0" << "\"#000000\"" << true;
        QTest::newRow("window") << "80000005" << "\"FFFFFF\"" << true;
        QTest::newRow("window text") << "80000008" << "\"#000000\"" << true;
        // The text is the same white as for the window colour; only the false flag tells them
        // apart.
        QTest::newRow("other system colour") << "8000000F" << "\"FFFFFF\"" << false;
        // Odd lengths are padded to six digits before the bytes turn round.
        QTest::newRow("one digit") << "5" << "\"050000\"" << true;
        // ABC becomes 000ABC, and its bytes 00 0A BC reversed give BC0A00.
        QTest::newRow("three digits") << "ABC" << "\"BC0A00\"" << true;
        QTest::newRow("five digits") << "12345" << "\"452301\"" << true;
        QTest::newRow("no colour") << "red" << "\"FFFFFF\"" << false;
    }
    void colorPart()
    {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QFETCH(bool, supported);
        QCOMPARE(htmlColorPart(text), part);
        QCOMPARE(htmlColorSupported(text), supported);
        // Styles other than the three samples give the colour alone.
        QCOMPARE(FormatHtmlCellStyle(text, 3, HtmlOptions()), part);
        QCOMPARE(FormatHtmlCellStyle(text, -1, HtmlOptions()), part);
    }

    void cssColors_data()
    {
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QString>("css");
        QTest::newRow("red") << qint32(0x0000FF) << "#FF0000";
        // A blue of 1 must keep its leading zero, or the value would fall short of six digits.
        QTest::newRow("a blue 1") << qint32(0x010000) << "#000001";
        QTest::newRow("black") << qint32(0) << "#000000";
        QTest::newRow("window") << SystemWindowColor << "#FFFFFF";
        QTest::newRow("window text") << SystemWindowTextColor << "#000000";
    }
    void cssColors()
    {
        QFETCH(qint32, color);
        QFETCH(QString, css);
        QCOMPARE(cssColor(color), css);
    }

    void samplePieces_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("pieces");
        QTest::newRow("plain system font") << "MS Sans Serif" << 10.0 << false << false << false << "";
        // The ">" closes the font tag before the nested tags begin, and the last tag is left open
        // for the following text to close.
        QTest::newRow("bold Arial 12") << "Arial" << 12.0 << true << false << false << " face =\"Arial\"><strong><big";
        QTest::newRow("all three, 8.25") << "MS Sans Serif" << 8.25 << true << true << true
                                         << "><strong><em><u><small";
        // An unescaped quote would end the face attribute early. Size 9 adds no tag, so no ">"
        // appears either.
        QTest::newRow("quote in the name") << "A\"B" << 9.0 << false << false << false << " face =\"A&quot;B\"";
    }
    void samplePieces()
    {
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QString, pieces);
        HtmlOptions o;
        // All three samples get the same font, so one expected text holds for styles 0, 1 and 2.
        for (HtmlSample *s : {&o.stat, &o.heading, &o.label}) {
            s->fontName = font;
            s->fontSize = size;
            s->bold = bold;
            s->italic = italic;
            s->underline = underline;
        }
        for (int style : {0, 1, 2})
            QCOMPARE(FormatHtmlCellStyle(qint32(0), style, o), QStringLiteral("\"#000000\"") + pieces);
    }

    void sizeTags_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("tags");
        QTest::newRow("6") << 6.0 << "><small><small";
        QTest::newRow("8") << 8.0 << "><small";
        QTest::newRow("9") << 9.0 << "";
        QTest::newRow("10") << 10.0 << "";
        QTest::newRow("12") << 12.0 << "><big";
        QTest::newRow("14") << 14.0 << "><big><big";
        QTest::newRow("18") << 18.0 << "><big><big><big";
        QTest::newRow("24") << 24.0 << "><big><big><big><big";
        QTest::newRow("36") << 36.0 << "><big><big><big><big><big";
        // Past 36 the steps stop: 40 gives no tags, not five or more.
        QTest::newRow("40") << 40.0 << "";
    }
    void sizeTags()
    {
        QFETCH(double, size);
        QFETCH(QString, tags);
        QCOMPARE(HtmlFontSizeTags(size), tags);
    }
};

// The class is declared in a source file, so its moc output has to be included below for its
// Q_OBJECT code to link.
BRINDLE_TEST(TestCellStyle)
#include "tst_cellstyle.moc"
