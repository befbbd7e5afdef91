#include "platform/pageimagesurface.h"
#include "platform/printersurface.h"
#include "platform/recordersurface.h"
#include "platform/runerror.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

namespace {

// Runs `f` and returns the number of the RunError it raised, 0 when it raised none.
int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const RunError &e) {
        return e.number();
    }
    return 0;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int pdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

bool isDark(QRgb c) { return qGray(c) < 128; }

// How many pixels of the row, from x0 to x1, are dark and how many light.
QPair<int, int> darkAndLight(const QImage &image, int y, int x0, int x1)
{
    int dark = 0, light = 0;
    for (int x = x0; x <= x1; ++x) {
        const int g = qGray(image.pixel(x, y));
        dark += g < 128;
        light += g > 200;
    }
    return {dark, light};
}

} // namespace

class TestPrintSurface : public QObject {
    Q_OBJECT
private slots:
    void printMovesToTheNextLineOrStaysOnIt()
    {
        RecorderSurface r;
        r.setCurrentX(1440);
        r.setCurrentY(720);
        r.setFontBold(true);
        r.Print(QStringLiteral("Team Roster"));
        QCOMPARE(r.CurrentX(), 0.0);
        QCOMPARE(r.CurrentY(), 960.0);

        r.setFontBold(false);
        r.setForeColor(Qt::red);
        r.PrintKeepLine(QStringLiteral("Name: "));
        QCOMPARE(r.CurrentX(), 600.0);
        QCOMPARE(r.CurrentY(), 960.0);
        r.PrintKeepLine(QStringLiteral("Eagles"));
        QCOMPARE(r.CurrentX(), 1200.0);

        // An empty line draws nothing but still moves down; a line break starts again at x 0.
        r.setForeColor(Qt::black);
        r.Print(QString());
        r.setCurrentX(300);
        r.Print(QStringLiteral("a\r\nbc"));
        QCOMPARE(r.CurrentX(), 0.0);
        QCOMPARE(r.CurrentY(), 1680.0);

        QCOMPARE(r.pages().size(), 1);
        QCOMPARE(r.pages().first().lines, (QStringList{
            QStringLiteral("TEXT 1440,720 \"Team Roster\" Arial 10 B"),
            QStringLiteral("TEXT 0,960 \"Name: \" Arial 10 #ff0000"),
            QStringLiteral("TEXT 600,960 \"Eagles\" Arial 10 #ff0000"),
            QStringLiteral("TEXT 300,1200 \"a\" Arial 10"),
            QStringLiteral("TEXT 0,1440 \"bc\" Arial 10"),
        }));
    }

    void recorderMetrics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("plain") << QStringLiteral("Team") << 10.0 << false << 400.0 << 240.0;
        QTest::newRow("bold is wider") << QStringLiteral("Team") << 10.0 << true << 440.0 << 240.0;
        QTest::newRow("fractional size") << QStringLiteral("ab") << 10.3 << false << 206.0 << 247.2;
        QTest::newRow("widest of three lines") << QStringLiteral("ab\r\nabcd\nx") << 8.0 << false << 320.0 << 576.0;
        QTest::newRow("empty is one line high") << QString() << 12.0 << false << 0.0 << 288.0;
    }

    void recorderMetrics()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(double, width);
        QFETCH(double, height);
        RecorderSurface r;
        r.setFontSize(size);
        r.setFontBold(bold);
        QCOMPARE(r.TextWidth(text), width);
        QVERIFY(qFuzzyCompare(r.TextHeight(text), height));
        QVERIFY(!r.documentOpen()); // measuring starts no document
    }

    void documentStaysOpenUntilEndDoc()
    {
        RecorderSurface r;
        r.EndDoc(); // nothing open: nothing happens
        QVERIFY(r.log().isEmpty());

        r.setFont({QStringLiteral("Courier New"), 12, true, false, false, false});
        r.Print(QStringLiteral("one"));
        QVERIFY(r.documentOpen());
        r.setCurrentY(5000);
        r.NewPage();
        QCOMPARE(r.Page(), 2);
        QCOMPARE(r.CurrentY(), 0.0);
        r.Print(QStringLiteral("two"));
        r.NewPage(); // followed by EndDoc: no blank page
        r.EndDoc();
        QVERIFY(!r.documentOpen());
        QCOMPARE(r.Page(), 1);
        QCOMPARE(r.Font(), PrintSurface::defaultFont()); // a new document starts in the default font
        QCOMPARE(r.documentsEnded(), 1);

        // Two page breaks in a row leave a blank page between.
        r.Print(QStringLiteral("x"));
        r.NewPage();
        r.NewPage();
        r.Print(QStringLiteral("y"));
        QCOMPARE(r.Page(), 3);
        r.EndDoc();

        QCOMPARE(r.log(), (QStringList{
            QStringLiteral("STARTDOC orientation=1 copies=1"),
            QStringLiteral("TEXT 0,0 \"one\" Courier New 12 B"),
            QStringLiteral("NEWPAGE"),
            QStringLiteral("TEXT 0,0 \"two\" Courier New 12 B"),
            QStringLiteral("NEWPAGE"),
            QStringLiteral("ENDDOC"),
            QStringLiteral("STARTDOC orientation=1 copies=1"),
            QStringLiteral("TEXT 0,0 \"x\" Arial 10"),
            QStringLiteral("NEWPAGE"),
            QStringLiteral("NEWPAGE"),
            QStringLiteral("TEXT 0,0 \"y\" Arial 10"),
            QStringLiteral("ENDDOC"),
        }));
        const auto &pages = r.pages();
        QCOMPARE(pages.size(), 5);
        QCOMPARE(pages[1].document, 1);
        QCOMPARE(pages[1].number, 2);
        QCOMPARE(pages[3].document, 2);
        QCOMPARE(pages[3].number, 2);
        QVERIFY(pages[3].lines.isEmpty());
        QCOMPARE(pages[4].lines, QStringList{QStringLiteral("TEXT 0,0 \"y\" Arial 10")});
    }

    void linesBoxesCirclesAndPictures()
    {
        RecorderSurface r;
        auto last = [&] { return r.log().last(); };

        r.Line(0, 100, 5000, 100.5);
        QCOMPARE(last(), QStringLiteral("LINE 0,100 5000,100.5"));
        QCOMPARE(r.CurrentX(), 5000.0);
        QCOMPARE(r.CurrentY(), 100.5);

        // Dots need the thinnest pen; the style set is kept all the same.
        r.setDrawStyle(PrintSurface::DrawDot);
        r.setDrawWidth(3);
        r.Line(0, 0, 10, 0, Qt::red);
        QCOMPARE(last(), QStringLiteral("LINE 0,0 10,0 width=3 #ff0000"));
        QCOMPARE(r.DrawStyle(), int(PrintSurface::DrawDot));
        r.setDrawWidth(1);
        r.Line(0, 0, 10, 0);
        QCOMPARE(last(), QStringLiteral("LINE 0,0 10,0 style=dot"));
        r.setDrawStyle(PrintSurface::DrawSolid);

        r.Line(100, 200, 300, 400, PrintSurface::LineForm::Box);
        QCOMPARE(last(), QStringLiteral("BOX 100,200 300,400"));
        r.setFillStyle(PrintSurface::FillSolid);
        r.setFillColor(Qt::blue);
        r.Line(100, 200, 300, 400, PrintSurface::LineForm::Box);
        QCOMPARE(last(), QStringLiteral("BOX 100,200 300,400 fill=solid #0000ff"));
        r.Line(100, 200, 300, 400, Qt::green, PrintSurface::LineForm::FilledBox);
        QCOMPARE(last(), QStringLiteral("FILLBOX 100,200 300,400 #00ff00"));
        QCOMPARE(r.CurrentX(), 300.0);

        r.setFillStyle(PrintSurface::FillUpwardDiagonal);
        r.setFillColor(QColor(8, 0, 0));
        r.setCurrentX(0);
        r.Circle(1000, 1200, 200);
        QCOMPARE(last(), QStringLiteral("CIRCLE 1000,1200 r=200 fill=upward #080000"));
        QCOMPARE(r.CurrentX(), 1000.0);
        QCOMPARE(r.CurrentY(), 1200.0);
        // Arcs are never filled; one that ends below its start runs through angle 0.
        r.Circle(1000, 1200, 50, Qt::white, 3.14159, 0);
        QCOMPARE(last(), QStringLiteral("CIRCLE 1000,1200 r=50 arc=3.142..0 #ffffff"));
        r.Circle(0, 0, 50, {}, 1.0);
        QCOMPARE(last(), QStringLiteral("CIRCLE 0,0 r=50 arc=1..0"));
        r.setFillStyle(PrintSurface::FillTransparent);
        r.Circle(0, 0, 200, {}, {}, {}, 0.5);
        QCOMPARE(last(), QStringLiteral("CIRCLE 0,0 r=200x100"));
        r.Circle(0, 0, 200, {}, {}, {}, 2);
        QCOMPARE(last(), QStringLiteral("CIRCLE 0,0 r=100x200"));

        r.PaintPicture(QImage(32, 16, QImage::Format_RGB32), 100, 200, 480, 240);
        QCOMPARE(last(), QStringLiteral("PICTURE 100,200 480,240 32x16"));
    }

    void badPropertyValuesRaise380_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<double>("value");
        QTest::newRow("font size 0") << "FontSize" << 0.0;
        QTest::newRow("negative font size") << "FontSize" << -2.0;
        QTest::newRow("draw width 0") << "DrawWidth" << 0.0;
        QTest::newRow("fill style 8") << "FillStyle" << 8.0;
        QTest::newRow("fill style -1") << "FillStyle" << -1.0;
        QTest::newRow("draw style 7") << "DrawStyle" << 7.0;
        QTest::newRow("orientation 3") << "Orientation" << 3.0;
        QTest::newRow("no copies") << "Copies" << 0.0;
    }

    void badPropertyValuesRaise380()
    {
        QFETCH(QString, property);
        QFETCH(double, value);
        RecorderSurface r;
        const std::map<QString, std::function<void()>> set = {
            {"FontSize", [&] { r.setFontSize(value); }},
            {"DrawWidth", [&] { r.setDrawWidth(int(value)); }},
            {"FillStyle", [&] { r.setFillStyle(int(value)); }},
            {"DrawStyle", [&] { r.setDrawStyle(int(value)); }},
            {"Orientation", [&] { r.setOrientation(int(value)); }},
            {"Copies", [&] { r.setCopies(int(value)); }},
        };
        QCOMPARE(errorOf(set.at(property)), 380);
        // The old value stands.
        QCOMPARE(r.FontSize(), 10.0);
        QCOMPARE(r.DrawWidth(), 1);
        QCOMPARE(r.FillStyle(), int(PrintSurface::FillTransparent));
        QCOMPARE(r.DrawStyle(), int(PrintSurface::DrawSolid));
        QCOMPARE(r.Orientation(), int(PrintSurface::Portrait));
        QCOMPARE(r.Copies(), 1);
    }

    void orientationAndCopiesShapeTheDocument()
    {
        RecorderSurface r;
        QCOMPARE(r.Width(), 12240.0);
        QCOMPARE(r.Height(), 15840.0);
        QCOMPARE(r.ScaleWidth(), 11760.0);
        QCOMPARE(r.ScaleHeight(), 15360.0);
        r.setOrientation(PrintSurface::Landscape);
        r.setCopies(3);
        QCOMPARE(r.Width(), 15840.0);
        QCOMPARE(r.ScaleWidth(), 15360.0);
        QCOMPARE(r.ScaleHeight(), 11760.0);
        r.Print(QStringLiteral("wide"));
        QCOMPARE(r.log().first(), QStringLiteral("STARTDOC orientation=2 copies=3"));
        QCOMPARE(r.pages().first().orientation, int(PrintSurface::Landscape));
        QCOMPARE(r.pages().first().copies, 3);
    }

    void recorderPrinterFailures()
    {
        RecorderSurface r;
        r.setNoPrinter(true);
        QCOMPARE(errorOf([&] { r.Width(); }), 482);
        QCOMPARE(errorOf([&] { r.TextWidth(QStringLiteral("a")); }), 482);
        QCOMPARE(errorOf([&] { r.FontNames(); }), 482);
        QCOMPARE(errorOf([&] { r.Print(QStringLiteral("a")); }), 482);
        QVERIFY(!r.documentOpen());
        r.setNoPrinter(false);

        // A printer that fails in the middle of a job, once.
        r.failAfter(2); // the start of the document and one text go through
        r.Print(QStringLiteral("a"));
        QCOMPARE(errorOf([&] { r.Print(QStringLiteral("b")); }), 482);
        r.Print(QStringLiteral("c"));
        QCOMPARE(r.pages().first().lines, (QStringList{QStringLiteral("TEXT 0,0 \"a\" Arial 10"),
                                                       QStringLiteral("TEXT 0,240 \"c\" Arial 10")}));
    }

    void pdfFileGetsEveryPage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        PrinterSurface pdf(path);
        QCOMPARE(pdf.Width(), 12240.0);
        QCOMPARE(pdf.Height(), 15840.0);
        QCOMPARE(pdf.ScaleWidth(), 11520.0);
        QCOMPARE(pdf.ScaleHeight(), 15120.0);
        QCOMPARE(pdf.TwipsPerPixelX(), 2.0);

        // Real metrics in twips: a 10-point line is about 11 to 12 points high.
        const double line = pdf.TextHeight(QStringLiteral("X"));
        QVERIFY2(line > 200 && line < 300, qPrintable(QString::number(line)));
        pdf.setFontSize(20);
        QVERIFY(qAbs(pdf.TextHeight(QStringLiteral("X")) - 2 * line) < 0.1 * line);
        pdf.setFontSize(10);

        pdf.setCurrentY(1000);
        pdf.Print(QStringLiteral("Page one"));
        QCOMPARE(pdf.CurrentY(), 1000 + line);
        pdf.PrintKeepLine(QStringLiteral("Team "));
        QCOMPARE(pdf.CurrentX(), pdf.TextWidth(QStringLiteral("Team ")));
        pdf.NewPage();
        pdf.Print(QStringLiteral("Page two"));
        pdf.NewPage();
        pdf.setFillStyle(PrintSurface::FillUpwardDiagonal);
        pdf.Line(0, 0, 2000, 2000, PrintSurface::LineForm::Box);
        pdf.Circle(3000, 3000, 500, {}, 0, 3.14159);
        pdf.NewPage();
        pdf.EndDoc();

        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(pdfPageCount(bytes), 3);

        // The next document on its own replaces the file.
        pdf.setOrientation(PrintSurface::Landscape);
        QCOMPARE(pdf.Width(), 15840.0);
        pdf.Print(QStringLiteral("Second job"));
        pdf.EndDoc();
        QCOMPARE(pdf.writtenFiles(), (QStringList{path, path}));
        QCOMPARE(pdfPageCount(fileBytes(path)), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
    }

    // A hatched fill keeps its pattern on paper: its lines stand apart as on a screen, so that a
    // caption drawn over a hatched play symbol stays readable. At the printer's own dot size the
    // hatch printed solid black.
    void hatchedFillStaysOpenOnPdf()
    {
        if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-v")}) < 0)
            QSKIP("pdftoppm (poppler-utils) is not installed; ./setup installs it");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hatch.pdf"));
        PrinterSurface pdf(path);
        pdf.setFillStyle(PrintSurface::FillUpwardDiagonal);
        pdf.setFillColor(QColor(8, 0, 0));
        // Rings one over another, as a play symbol's blanking disc draws them.
        for (int r = 2; r <= 720; r += 5)
            pdf.Circle(3000, 3000, r, QColor(Qt::white));
        pdf.setFillStyle(PrintSurface::FillSolid);
        pdf.Line(6000, 2280, 7440, 3720, PrintSurface::LineForm::Box);
        pdf.EndDoc();

        const QString out = dir.filePath(QStringLiteral("page"));
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("96"),
                                    QStringLiteral("-singlefile"), path, out}),
                 0);
        const QImage page(out + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        // Twips to pixels at 96 dots an inch, from the paper's corner (the border is 360 twips).
        const auto dark = [&](double cx, double cy) {
            int count = 0, all = 0;
            const int x0 = int((cx + 360) / 15), y0 = int((cy + 360) / 15);
            for (int y = y0 - 25; y <= y0 + 25; ++y) {
                for (int x = x0 - 25; x <= x0 + 25; ++x) {
                    ++all;
                    count += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
                }
            }
            return double(count) / all;
        };
        // The solid box is black throughout; the hatched disc mostly paper.
        QVERIFY2(dark(6720, 3000) > 0.95, qPrintable(QString::number(dark(6720, 3000))));
        QVERIFY2(dark(3000, 3000) < 0.4, qPrintable(QString::number(dark(3000, 3000))));
    }

    // The documents of one print command go into one file under the name given; a document the
    // command leaves open (a held page) keeps the file open and unwritten until its EndDoc, and
    // a name set meanwhile is used from the next file on.
    void pdfCommandMakesOneFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old file");
        old.close();
        PrinterSurface pdf(path);
        {
            PrintSurface::Command command(pdf);
            pdf.Print(QStringLiteral("one"));
            pdf.EndDoc();
            pdf.Print(QStringLiteral("two"));
            pdf.NewPage();
            pdf.Print(QStringLiteral("three"));
            pdf.EndDoc();
            // Nothing in place before the command ends.
            QCOMPARE(fileBytes(path), QByteArray("old file"));
            command.end();
        }
        QCOMPARE(pdf.writtenFiles(), QStringList{path});
        QCOMPARE(pdfPageCount(fileBytes(path)), 3);

        {
            PrintSurface::Command command(pdf);
            pdf.Print(QStringLiteral("held"));
            command.end();
        }
        QVERIFY(pdf.documentOpen());
        const QString other = dir.filePath(QStringLiteral("other.pdf"));
        pdf.printer()->setOutputFileName(other);
        {
            PrintSurface::Command command(pdf);
            pdf.Print(QStringLiteral("below"));
            command.end();
        }
        QCOMPARE(pdfPageCount(fileBytes(path)), 3);
        pdf.EndDoc();
        QCOMPARE(pdf.writtenFiles(), (QStringList{path, path}));
        QCOMPARE(pdfPageCount(fileBytes(path)), 1);
        QVERIFY(!QFile::exists(other));
        pdf.Print(QStringLiteral("next"));
        pdf.EndDoc();
        QCOMPARE(pdf.writtenFiles().last(), other);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("other.pdf"), QStringLiteral("report.pdf")}));
    }

    // A PDF file in a folder that is not there fails with the disk's error (76, path not found),
    // not as a printer.
    void unwritableFileRaisesTheDisksError()
    {
        QTemporaryDir dir;
        PrinterSurface pdf(dir.filePath(QStringLiteral("missing/report.pdf")));
        QCOMPARE(errorOf([&] { pdf.Print(QStringLiteral("lost")); }), 76);
        QVERIFY(!pdf.documentOpen());
        QVERIFY(pdf.writtenFiles().isEmpty());
        pdf.EndDoc();

        // Once the file can be written, the next command starts the document.
        const QString good = dir.filePath(QStringLiteral("good.pdf"));
        pdf.printer()->setOutputFileName(good);
        pdf.Print(QStringLiteral("found"));
        pdf.EndDoc();
        QCOMPARE(pdf.writtenFiles(), QStringList{good});
        QCOMPARE(pdfPageCount(fileBytes(good)), 1);

        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            return; // a machine with a printer cannot show the missing-printer path
        PrinterSurface none;
        QCOMPARE(errorOf([&] { none.Width(); }), 482);
        QCOMPARE(errorOf([&] { none.TextWidth(QStringLiteral("a")); }), 482);
        QCOMPARE(errorOf([&] { none.Print(QStringLiteral("a")); }), 482);
        QCOMPARE(errorOf([&] { none.FontNames(); }), 482);
    }

    void pageImagesShowWhatWasDrawn()
    {
        PageImageSurface img; // Letter at 15 twips a pixel
        img.Line(1500, 1500, 3000, 3000, PrintSurface::LineForm::FilledBox);
        img.NewPage();
        img.setFontSize(24);
        img.setCurrentX(1500);
        img.setCurrentY(6000);
        img.Print(QStringLiteral("HHHH"));
        img.EndDoc();

        QCOMPARE(img.pages().size(), 2);
        const QImage &first = img.pages()[0];
        const QImage &second = img.pages()[1];
        QCOMPARE(first.size(), QSize(816, 1056));
        QVERIFY(isDark(first.pixel(150, 150)));
        QVERIFY(!isDark(first.pixel(90, 90)));
        QVERIFY(!isDark(second.pixel(150, 150)));
        // The text stands below and right of its top left corner (100, 400 in pixels).
        const QRect textBox(100, 400, 100, 30);
        int inked = 0;
        for (int y = textBox.top(); y <= textBox.bottom(); ++y)
            inked += darkAndLight(second, y, textBox.left(), textBox.right()).first;
        QVERIFY(inked > 50);
        QCOMPARE(darkAndLight(second, 395, 90, 300).first, 0);
        QCOMPARE(darkAndLight(first, 400 + 15, 100, 200).first, 0);

        // A new document starts a new set of pages; Cls blanks the current one.
        img.Line(0, 0, 1500, 1500, PrintSurface::LineForm::FilledBox);
        QCOMPARE(img.pages().size(), 1);
        QVERIFY(isDark(img.pages()[0].pixel(50, 50)));
        img.setCurrentX(700);
        img.Cls();
        QCOMPARE(img.CurrentX(), 0.0);
        QVERIFY(!isDark(img.pages()[0].pixel(50, 50)));
    }

    // Text printed over a hatched fill stands on clear paper, on that page only: a later page's
    // text over a solid box at the same place leaves the box whole.
    void textOverAHatchHasAClearGround()
    {
        PageImageSurface img;
        img.setFillStyle(PrintSurface::FillUpwardDiagonal);
        img.Line(1500, 1500, 6000, 4500, PrintSurface::LineForm::Box);
        img.setFontSize(14);
        img.setCurrentX(2250);
        img.setCurrentY(2700);
        img.Print(QStringLiteral("HHHH"));
        const QRect text(QPoint(2250 / 15, 2700 / 15),
                         QSize(int(img.TextWidth(QStringLiteral("HHHH")) / 15), int(img.TextHeight(QStringLiteral("H")) / 15)));
        // A hatch line: dark dots rising to the right; the letters have none.
        const auto hatchIn = [](const QImage &page, const QRect &area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    bool line = true;
                    for (int i = 0; i < 6 && line; ++i)
                        line = isDark(page.pixel(x + i, y - i));
                    count += line ? 1 : 0;
                }
            }
            return count;
        };
        const QImage &first = img.pages()[0];
        // The middle of the line, where the capitals stand.
        QCOMPARE(hatchIn(first, text.adjusted(0, text.height() / 3, 0, -text.height() / 3)), 0);
        QVERIFY(hatchIn(first, QRect(QPoint(1600 / 15, 3700 / 15), QPoint(5900 / 15, 4400 / 15))) > 20);

        img.NewPage();
        img.setFillStyle(PrintSurface::FillSolid);
        img.Line(1500, 1500, 6000, 4500, PrintSurface::LineForm::FilledBox);
        img.setCurrentX(2250);
        img.setCurrentY(2700);
        img.Print(QStringLiteral("HHHH"));
        const QImage &second = img.pages()[1];
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x)
                QVERIFY(isDark(second.pixel(x, y)));
        }
    }

    void pageImageSpansThePrintableSizeAndShowsPatterns()
    {
        // A picture of the paper whose coordinates span a printable area half as large.
        PageImageSurface img(12240, 15840, 6120, 7920);
        img.Line(1500, 1500, 3000, 3000, PrintSurface::LineForm::FilledBox);
        QVERIFY(isDark(img.pages()[0].pixel(300, 300)));
        QVERIFY(!isDark(img.pages()[0].pixel(150, 150)));

        PageImageSurface plain;
        // Dots show with the thinnest pen; a wider pen draws the same style solid.
        plain.setDrawStyle(PrintSurface::DrawDot);
        plain.Line(1500, 100.5 * 15, 6000, 100.5 * 15);
        plain.setDrawWidth(3);
        plain.Line(1500, 200.5 * 15, 6000, 200.5 * 15);
        // A hatched box has ink and gaps inside.
        plain.setDrawStyle(PrintSurface::DrawSolid);
        plain.setDrawWidth(1);
        plain.setFillStyle(PrintSurface::FillUpwardDiagonal);
        plain.Line(1500, 4500, 4500, 7500, PrintSurface::LineForm::Box);
        const QImage &page = plain.pages()[0];
        const auto dotted = darkAndLight(page, 100, 110, 390);
        QVERIFY(dotted.first > 50 && dotted.second > 50);
        QCOMPARE(darkAndLight(page, 200, 110, 390).second, 0);
        const auto hatched = darkAndLight(page, 400, 110, 290);
        QVERIFY(hatched.first > 5 && hatched.second > 50);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPrintSurface)
#include "tst_printsurface.moc"
