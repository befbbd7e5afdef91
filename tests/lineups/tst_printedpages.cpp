/*
 * Prints six line-up diagrams and blank scorebook pages into PDFs in a temporary folder and checks
 * what reached the paper. Each test first checks the result that the print call reports, then lets
 * the printer go out of scope before the file is opened. After that the page count, the picture
 * and the words all come from the finished PDF. A helper turns the text tool's output into words
 * with positions, so the tests can check both wording and placement.
 */
#include "lineups/lineupdiagram.h"
#include "lineups/scorebookpage.h"
#include "platform/asker.h"
#include "platform/printersurface.h"
#include "programoutput.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The line-up diagrams and the scorebook page through a real PDF printer, read back with
// pdfinfo and pdftotext -bbox; a picture of each page is left under the build folder to look at.

namespace {

// Positions are in PDF points measured from the top left corner, so a small yMin means near the
// top of the page.
struct Word {
    double xMin = 0, xMax = 0, yMin = 0;
    QString text;
};

// Output without a matching word element gives an empty list. The text stays as the tool escaped
// it, so an ampersand would read as its HTML entity.
QList<Word> wordsOf(const QString &pdf)
{
    const QString html = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The captures come in the order xMin, yMin, xMax, while the struct wants xMax second,
        // hence 1, 3, 2.
        words.append({m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble(), m.captured(4)});
    }
    return words;
}

// Without a "Pages:" line the capture is empty and toInt gives 0, so a comparison with 1 fails.
int pageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(programOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// A picture of the PDF's first page beside the other screenshots, for a person to look at.
void keepPicture(const QString &pdf, const QString &name)
{
    const QString folder = QStringLiteral(TEST_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    // With -singlefile the tool writes one page and adds no page number to the name, only the .png
    // ending.
    programOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                               QStringLiteral("-singlefile"), pdf, folder + QLatin1Char('/') + name});
}

// A fixed roster of three: index 0 is "Player 1" with number 10, index 2 is "Player 3" with number
// 12.
class Team : public ScorebookTeamView {
public:
    void setStatusLine(const QString &) override {}
    int rosterCount() const override { return 3; }
    QString rosterEntry(int index) const override { return QStringLiteral("Player %1").arg(index + 1); }
    ScorebookPlayer selectRosterEntry(int index) override
    {
        return {QString::number(index + 10), rosterEntry(index)};
    }
    QStringList positionCaptions() const override { return QStringList(15, QStringLiteral("Center      ")); }
};

} // namespace

class TestPrintedPages : public QObject {
    Q_OBJECT
private slots:
    // Six layouts two across and three down on one sheet, the heading centred over the page.
    void diagramsOnPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("diagrams.pdf"));
        {
            // The inner block ends the printer's life before the PDF is read back.
            PrinterSurface printer(pdf);
            LineupDiagramRequest request;
            request.numberUpTag = QStringLiteral("5");
            request.teamName = QStringLiteral("Tigers");
            request.opponent = QStringLiteral("Bears");
            request.date = QStringLiteral("10-05-2024");
            request.drawing.printNotes = true;
            // The boxes as wide as the team window's 8-point captions make them.
            LineupFieldMetrics metrics;
            // Each character counts 90, so "1 P1" is 360 wide.
            metrics.captionWidth = [](const QString &caption) { return caption.size() * 90.0; };
            for (int n = 1; n <= 6; ++n) {
                std::array<QString, LineupPositions> captions;
                for (int p = 0; p < LineupPositions; ++p)
                    captions[size_t(p)] = QStringLiteral("%1 P%2").arg(p + 1).arg(n);
                request.layouts << lineupFieldView(n, n % 2 ? QStringLiteral("Offense") : QStringLiteral("Defense"),
                                                   QStringLiteral("Note %1").arg(n), captions, metrics);
            }
            const LineupDiagramResult result = PrintLineupDiagrams(printer, request);
            QCOMPARE(result.errorNumber, 0);
            QCOMPARE(result.diagrams, 6);
        }
        QCOMPARE(pageCount(pdf), 1);
        keepPicture(pdf, QStringLiteral("lineupDiagrams"));
        const QList<Word> words = wordsOf(pdf);
        // These start the wrong way round, so if neither word is found right stays below left and
        // the check fails.
        double left = 1e9, right = 0;
        for (const Word &w : words)
            if (w.yMin < 80 && (w.text == QLatin1String("Tigers") || w.text == QLatin1String("10-05-2024"))) {
                left = std::min(left, w.xMin);
                right = std::max(right, w.xMax);
            }
        QVERIFY2(right > left, "the heading is on the page");
        // The midpoint of the heading must lie within 6 points of 306, half of a page 612 points
        // wide: a span from 200 to 412 gives exactly 306.
        QVERIFY2(qAbs((left + right) / 2 - 306) < 6, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        // "Note 3" is read back as two words, so each layout's note adds one to the count.
        int notes = 0;
        for (const Word &w : words)
            notes += w.text == QLatin1String("Note");
        QCOMPARE(notes, 6);
    }

    // A blank scorebook page in each cell style, each its own document.
    void scorebookOnPdf_data()
    {
        QTest::addColumn<int>("style");
        for (int style = 0; style < 4; ++style)
            QTest::newRow(qPrintable(QStringLiteral("style %1").arg(style))) << style;
    }
    void scorebookOnPdf()
    {
        QFETCH(int, style);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("scorebook.pdf"));
        ScriptedAsker asker;
        asker.answerMsg(Answer::OK); // the landscape hint, if the page asks for it
        Team team;
        {
            PrinterSurface printer(pdf);
            ScorebookPrintRequest request;
            request.teamName = QStringLiteral("Lions");
            request.opponent = QStringLiteral("Bears");
            request.date = QStringLiteral("09/05/26");
            request.settings.cellStyle = style;
            const ScorebookPrintResult result = printScorebookPage(printer, asker, team, request);
            QCOMPARE(result.errorNumber, 0);
            QCOMPARE(result.pages, 1);
        }
        QCOMPARE(pageCount(pdf), 1);
        // The style in the name keeps the four rows from overwriting each other's picture.
        keepPicture(pdf, QStringLiteral("scorebookStyle%1").arg(style));
        QStringList texts;
        for (const Word &w : wordsOf(pdf))
            texts << w.text;
        // The list is searched for whole words, so "Players" does not satisfy "Player"; that one
        // has to come from a roster name such as "Player 1", split at its space.
        for (const char *expected : {"Players", "Lions", "Bears", "Runs/Hits", "LOB/Errors", "Player"})
            QVERIFY2(texts.contains(QLatin1String(expected)), expected);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPrintedPages)
#include "tst_printedpages.moc"
