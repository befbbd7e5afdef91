/*
 * Prints three plays to a real PDF and checks the result from outside with the Poppler command
 * line tools. A copy of the test playbook in a temporary folder feeds PrintPlaySheets; the
 * finished file is then turned into a list of words with their horizontal positions. The test
 * compares the middles of the play names within a few points instead of exact coordinates, so
 * small font differences do not matter. The temporary folder takes the PDF with it at the end,
 * while the picture made last stays under the build folder.
 */
#include "platform/asker.h"
#include "platform/printersurface.h"
#include "playbook/playbookfiles.h"
#include "printing/pagesetup.h"
#include "printing/playsheets/playsheets.h"
#include "programoutput.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A play sheet through a real PDF printer, read back with pdfinfo and pdftotext -bbox; a picture
// of it is left under the build folder to look at.
namespace {

struct Word {
    double xMin = 0, xMax = 0;
    QString text;
    double middle() const { return (xMin + xMax) / 2; }
};

// Runs pdftotext with "-" as its output file, so the markup comes back on standard output, and
// picks the words out by pattern. Positions are in PDF points, 72 to the inch. If the tool gives
// nothing, the list is empty.
QList<Word> wordsOf(const QString &pdf)
{
    const QString html =
        programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return words;
}

// Returns the first word equal to the text, or a default Word whose empty text means "not found";
// callers test that before they use the position.
Word find(const QList<Word> &words, const QString &text)
{
    for (const Word &w : words) {
        if (w.text == text)
            return w;
    }
    return {};
}

} // namespace

class TestSheetPdf : public QObject {
    Q_OBJECT
private slots:
    // Three plays "2x3" filled top to bottom: one page, the names centred over the frames of
    // the first column.
    void playsOnPdf()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("sheets.sit"));
        QFile::copy(QStringLiteral(TEST_DATA_DIR "/sheets.sit"), book);
        const QString pdf = dir.filePath(QStringLiteral("plays.pdf"));
        PageSetup setup;
        ScriptedAsker asker;
        PlaySheetResult result;
        {
            // The surface lives in this block alone, so it is destroyed, and done with the file,
            // before pdfinfo and pdftotext open it.
            PrinterSurface printer(pdf);
            PlaySheetRequest request;
            request.mode = PlaySheetMode::Plays;
            request.selected = {true, true, true};
            request.options.options[PlaybookPrintOptions::PrintInColor] = true;
            request.pageSetup = &setup;
            request.shown.playFile = book;
            request.shown.state.plays = readPlayList(book).plays;
            request.shown.visible.fill(true);
            request.shown.symbolSizes.fill(QSizeF(240, 240));
            request.shown.selectPlay(0);
            result = PrintPlaySheets(printer, asker, request);
        }
        QCOMPARE(result.outcome, PlaySheetOutcome::Printed);
        QCOMPARE(result.sheets, 1);
        static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
        QCOMPARE(pages.match(programOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt(), 1);
        const QList<Word> words = wordsOf(pdf);
        const Word dive = find(words, QStringLiteral("Dive")), sweep = find(words, QStringLiteral("Sweep")),
                   option = find(words, QStringLiteral("Option"));
        QVERIFY(!dive.text.isEmpty() && !sweep.text.isEmpty() && !option.text.isEmpty());
        QVERIFY(!find(words, QStringLiteral("Toss")).text.isEmpty());
        // One column: the names share the frame's middle, left of the page's.
        QVERIFY(std::abs(dive.middle() - sweep.middle()) < 3);
        QVERIFY(std::abs(dive.middle() - option.middle()) < 3);
        // A Letter page is 612 points wide, so its middle is at 306.
        QVERIFY(dive.middle() < 612 / 2);

        const QString folder = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(folder);
        // With -singlefile no page number is added, so each run replaces the same playsheet.png.
        programOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                   QStringLiteral("-singlefile"), pdf,
                                                   folder + QStringLiteral("/playsheet")});
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSheetPdf)
#include "tst_sheetpdf.moc"
