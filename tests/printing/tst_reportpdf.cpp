#include "../games/gamefixture.h"
#include "../reports/viewerfixture.h"

// The report print engine on a PDF printer, read back with pdfinfo and pdftotext -bbox: where
// the words stand on the paper and on how many pages.
#include "games/boxscore.h"
#include "platform/gridmodel.h"
#include "platform/printersurface.h"
#include "printing/dialogs/frmpageset.h"
#include "printing/pagesetupdialog.h"
#include "printing/pagesetuprecord.h"
#include "printing/printhold.h"
#include "printing/reportprint.h"
#include "printing/printingservice.h"
#include "printing/reportview.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportsservice.h"
#include "stats/stathead.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "programoutput.h"
#include "testapp.h"
#include "testfiles.h"

#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <optional>
#include <unistd.h>

namespace {

struct Word {
    int page = 0;
    double x = 0; // points from the paper's left edge
    double y = 0; // points from the paper's top edge
    QString text;
};

int pageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(programOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QList<Word> wordsOf(const QString &pdf)
{
    const QString html =
        programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<Word> words;
    int page = -1;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return words;
}

Word find(const QList<Word> &words, const QString &text, int page = -1)
{
    for (const Word &w : words) {
        if (w.text == text && (page < 0 || w.page == page))
            return w;
    }
    return {-1, 0, 0, QString()};
}

struct PdfFixture {
    TestApp t;
    PrinterSurface *pdf = nullptr;
    GridModel grid;
    ReportView view;
    QString path;

    PdfFixture()
    {
        path = t.dataFolder() + QStringLiteral("report.pdf");
        pdf = new PrinterSurface(path);
        t.app().record<SystemPrinter>().surface.reset(pdf);
        PageSetup &setup = CurrentPageSetup(t.app());
        setup.HeaderKind = PageSetup::HeaderNone;
        setup.PaperMiser = 0;
        t.app().window<frmStatus>().PageBreak.setValueQuiet(CheckBox::Checked);
        grid.setFontName(QStringLiteral("Arial"));
        grid.setFontSize(10);
        view.grid = &grid;
        view.gridLinesOn = false;
        view.headingAlignment = 0;
        view.headings[0].font.name = QStringLiteral("Arial");
        view.headings[0].font.size = 12;
    }
    void fill(int rows, const QList<int> &widths)
    {
        grid.setRows(rows);
        grid.setCols(int(widths.size()));
        for (int c = 0; c < widths.size(); ++c) {
            grid.setColWidth(c, widths[c]);
            grid.setColAlignment(c, GridModel::AlignLeft);
            grid.setTextMatrix(0, c, c == 0 ? QStringLiteral("Name") : QStringLiteral("Col%1").arg(c));
            for (int r = 1; r < rows; ++r)
                grid.setTextMatrix(r, c, c == 0 ? QStringLiteral("Row%1").arg(r) : QStringLiteral("v%1x%2").arg(r).arg(c));
        }
    }
};

// Twips from the printable area's left edge to points from the paper's: the PDF printer's
// border is a quarter inch (360 twips).
double paperPoints(double twips) { return (360 + twips) / 20; }

} // namespace

class TestReportPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
            QSKIP("pdftotext (poppler-utils) is not installed; ./setup installs it");
    }
    void marginsOnQuarterInchBorder();
    void secondStripCentred();
    void keyRunsOntoNewPage();
    void keyPageCarriesItsNumber();
    void twoReportsOnHeldSheet();
    void viewerPrintsToTheChosenFile();
    void heldPageGoesOutWhenTheSessionEnds_data();
    void heldPageGoesOutWhenTheSessionEnds();
    void unwritableFileNamesTheDisksError_data();
    void unwritableFileNamesTheDisksError();
    void everySheetCarriesItsPageNumber_data();
    void everySheetCarriesItsPageNumber();
    void allReportsNumberTheirSheetsOn();
    void keyEntriesStayWhole_data();
    void keyEntriesStayWhole();
    void boxScoreTitleWrapsInLargeHeadingFont();
};

void TestReportPdf::marginsOnQuarterInchBorder()
{
    PdfFixture f;
    f.fill(3, {1500, 1000});
    PrintReport(f.t.app(), f.view);
    QCOMPARE(pageCount(f.path), 1);
    const QList<Word> words = wordsOf(f.path);
    // BodyLeft 360 on the quarter-inch border: the name cell 20 twips further, 37 points in.
    const Word name = find(words, QStringLiteral("Name"));
    QVERIFY2(name.page == 0, "the name heading is on the page");
    QVERIFY2(qAbs(name.x - paperPoints(360 + 20)) < 1.0, qPrintable(QString::number(name.x)));
    const Word col = find(words, QStringLiteral("Col1"));
    QVERIFY2(qAbs(col.x - paperPoints(360 + 1500 + 40)) < 1.0, qPrintable(QString::number(col.x)));
    // The top margin: the table stands in the upper inch of the paper.
    QVERIFY(name.y > 36 && name.y < 72);
}

void TestReportPdf::secondStripCentred()
{
    // Printable width 10800: strip 1 holds columns 0 and 1 (7004), strip 2 the names and
    // columns 2 and 3 (3002 + 4002 + 2802 = 9806), centred at BodyLeft + 497.
    PdfFixture f;
    f.view.headingAlignment = 2;
    f.fill(3, {3000, 4000, 4000, 2800});
    PrintReport(f.t.app(), f.view);
    QCOMPARE(pageCount(f.path), 2);
    const QList<Word> words = wordsOf(f.path);
    const Word names2 = find(words, QStringLiteral("Name"), 1);
    QCOMPARE(names2.page, 1);
    QVERIFY2(qAbs(names2.x - paperPoints(360 + 497 + 20)) < 1.0, qPrintable(QString::number(names2.x)));
    const Word col2 = find(words, QStringLiteral("Col2"), 1);
    QVERIFY2(qAbs(col2.x - paperPoints(360 + 497 + 3000 + 40)) < 1.0, qPrintable(QString::number(col2.x)));
    QCOMPARE(find(words, QStringLiteral("Col1"), 1).page, -1);
}

void TestReportPdf::keyRunsOntoNewPage()
{
    PdfFixture f;
    f.fill(50, {1500, 1000});
    f.view.keyVisible = true;
    f.view.key.font.name = QStringLiteral("Arial");
    f.view.key.font.size = 10;
    QStringList lines;
    for (int k = 1; k <= 30; ++k)
        lines << QStringLiteral("Key%1 meaning").arg(k);
    f.view.key.text = lines.join(QStringLiteral("\r\n"));
    PrintReport(f.t.app(), f.view);
    // The key's page break ends the document; on a file its rest is the file's second page.
    QCOMPARE(f.pdf->writtenFiles(), QStringList{f.path});
    QCOMPARE(pageCount(f.path), 2);
    const QList<Word> words = wordsOf(f.path);
    QCOMPARE(find(words, QStringLiteral("Row49")).page, 0);
    QCOMPARE(find(words, QStringLiteral("Key1")).page, 0);
    QCOMPARE(find(words, QStringLiteral("Key30")).page, 1);
    // The rest starts at the top margin of the new sheet, in the key's font.
    int firstOnSecond = 0;
    for (int k = 1; k <= 30 && !firstOnSecond; ++k) {
        if (find(words, QStringLiteral("Key%1").arg(k)).page == 1)
            firstOnSecond = k;
    }
    QVERIFY(firstOnSecond > 1);
    QCOMPARE(find(words, QStringLiteral("Key%1").arg(firstOnSecond - 1)).page, 0);
    const Word top = find(words, QStringLiteral("Key%1").arg(firstOnSecond), 1);
    QVERIFY2(top.y > 36 && top.y < 50, qPrintable(QString::number(top.y)));
}

void TestReportPdf::keyPageCarriesItsNumber()
{
    PdfFixture f;
    CurrentPageSetup(f.t.app()).HeaderKind = PageSetup::HeaderPageNumber;
    f.fill(50, {1500, 1000});
    f.view.keyVisible = true;
    f.view.key.font.name = QStringLiteral("Arial");
    f.view.key.font.size = 10;
    QStringList lines;
    for (int k = 1; k <= 30; ++k)
        lines << QStringLiteral("Key%1 meaning").arg(k);
    f.view.key.text = lines.join(QStringLiteral("\r\n"));
    PrintReport(f.t.app(), f.view);
    QCOMPARE(pageCount(f.path), 2);
    const QList<Word> words = wordsOf(f.path);
    QCOMPARE(find(words, QStringLiteral("Key30")).page, 1);
    // The key's second sheet is the report's page 2, its number above the key's rest.
    const Word page = find(words, QStringLiteral("Page"), 1);
    QCOMPARE(page.page, 1);
    bool numbered = false;
    for (qsizetype k = 0; k + 1 < words.size(); ++k)
        numbered |= words[k].page == 1 && words[k].text == QLatin1String("Page") && words[k + 1].text == QLatin1String("2");
    QVERIFY(numbered);
    QVERIFY(page.y < find(words, QStringLiteral("Key30")).y);
    QCOMPARE(find(words, QStringLiteral("Page"), 0).page, 0);
}

void TestReportPdf::twoReportsOnHeldSheet()
{
    PdfFixture f;
    f.t.app().window<frmStatus>().PageBreak.setValueQuiet(CheckBox::Unchecked);
    f.fill(4, {1500, 1000});
    f.view.headings[0].text = QStringLiteral("Rushing");
    f.t.prompts().answerMsg(Answer::OK, QStringLiteral("held in the printer"));
    PrintReport(f.t.app(), f.view);
    f.grid.setTextMatrix(0, 1, QStringLiteral("Passing"));
    f.view.headings[0].text = QStringLiteral("Passers");
    f.t.prompts().answerMsg(Answer::OK, QStringLiteral("held in the printer"));
    PrintReport(f.t.app(), f.view);
    QVERIFY(f.pdf->writtenFiles().isEmpty());
    EjectHeldPage(f.t.app(), EjectCommand::ViewerFormFeed);
    QCOMPARE(f.pdf->writtenFiles(), QStringList{f.path});
    QCOMPARE(pageCount(f.path), 1);
    const QList<Word> words = wordsOf(f.path);
    const Word one = find(words, QStringLiteral("Rushing"));
    const Word two = find(words, QStringLiteral("Passers"));
    QCOMPARE(one.page, 0);
    QCOMPARE(two.page, 0);
    QVERIFY(two.y > find(words, QStringLiteral("Row3")).y);
    // Both reports line up on the first one's left edge.
    QVERIFY(qAbs(one.x - two.x) < 0.5);
    QVERIFY(qAbs(one.x - paperPoints(360)) < 1.0);
}

// The viewer's Print to a file chosen in the printer dialog: one file under that name with every
// page of the report, replaced by the next print to it. A page held there keeps the file open;
// a printer set-up to another name finishes it, and the next print goes to the new name.
void TestReportPdf::viewerPrintsToTheChosenFile()
{
    GameFixture f;
    const QString folder = f.t.dataFolder() + QStringLiteral("out/");
    QVERIFY(QDir().mkpath(folder));
    SystemPrinter &system = f.t.app().record<SystemPrinter>();
    system.surface = std::make_unique<PrinterSurface>(folder + QStringLiteral("default.pdf"));
    auto &pdf = static_cast<PrinterSurface &>(*system.surface);
    // Four column strips, each on a page of its own.
    CurrentPageSetup(f.t.app()).PaperMiser = 0;
    StatFilterOptions(f.t.app()).filterAsked = QStringLiteral("Y");
    QString subject = QStringLiteral("TEAM");
    f.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    frmListbox *viewer = LiveViewer(f.t.app());
    QVERIFY(viewer);
    Mainmenu &m = f.t.app().mainmenu();
    m.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
    QString chosen = folder + QStringLiteral("season.pdf");
    f.t.prompts().whileShown = [&] {
        if (f.t.prompts().pending() > 0 && system.dialogPrinter()->outputFileName() != chosen)
            system.dialogPrinter()->setOutputFileName(chosen);
    };
    const auto files = [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden); };

    for (int k = 0; k < 2; ++k) {
        f.t.prompts().answerPrinterSetup(true);
        viewer->mnuPrint[1]->userClick();
        QCOMPARE(pdf.writtenFiles().size(), k + 1);
        QCOMPARE(pdf.writtenFiles().last(), chosen);
        QCOMPARE(files(), QStringList{QStringLiteral("season.pdf")});
        QCOMPARE(pageCount(chosen), 4);
        QCOMPARE(find(wordsOf(chosen), QStringLiteral("Riverside")).page, 0);
    }

    // Held: the file under the name is still the last print's until the page goes out.
    viewer->chkBreak.userClick();
    f.t.prompts().answerPrinterSetup(true);
    f.t.prompts().answerMsg(Answer::OK, QStringLiteral("held in the printer"));
    viewer->mnuPrint[1]->userClick();
    QVERIFY(pdf.documentOpen());
    QCOMPARE(pdf.writtenFiles().size(), 2);
    QCOMPARE(pageCount(chosen), 4);

    const QString before = chosen;
    chosen = folder + QStringLiteral("next.pdf");
    f.t.prompts().answerPrinterSetup(true);
    m.mnuPrinterSetup_Click();
    QVERIFY(!pdf.documentOpen());
    QCOMPARE(pdf.writtenFiles().size(), 3);
    QCOMPARE(pdf.writtenFiles().last(), before);
    QVERIFY(pageCount(before) > 0);
    QVERIFY(!QFile::exists(chosen));

    viewer->chkBreak.userClick();
    f.t.prompts().answerPrinterSetup(true);
    viewer->mnuPrint[1]->userClick();
    QCOMPARE(pdf.writtenFiles().last(), chosen);
    QCOMPARE(pageCount(chosen), 4);
    QCOMPARE(files(), (QStringList{QStringLiteral("next.pdf"), QStringLiteral("season.pdf")}));
}

// Logging out ends the program with a signal while the viewer's last print is held in the
// printer (Page Break off): the PDF file is finished under its name, whole, before the program
// ends, rather than lost with only an empty hidden file beside the name.
void TestReportPdf::heldPageGoesOutWhenTheSessionEnds_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("logging out") << int(SIGTERM);
    QTest::newRow("terminal closed") << int(SIGHUP);
}

void TestReportPdf::heldPageGoesOutWhenTheSessionEnds()
{
    QFETCH(int, signal);
    GameFixture f;
    const QString folder = f.t.dataFolder() + QStringLiteral("out/");
    QVERIFY(QDir().mkpath(folder));
    const QString chosen = folder + QStringLiteral("held.pdf");
    SystemPrinter &system = f.t.app().record<SystemPrinter>();
    system.surface = std::make_unique<PrinterSurface>(chosen);
    int ended = 0;
    SendHeldPageOutOnTermination(f.t.app(), [&](int s) { ended = s; });
    CurrentPageSetup(f.t.app()).PaperMiser = 0;
    StatFilterOptions(f.t.app()).filterAsked = QStringLiteral("Y");
    QString subject = QStringLiteral("TEAM");
    f.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    frmListbox *viewer = LiveViewer(f.t.app());
    QVERIFY(viewer);
    f.t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
    viewer->chkBreak.userClick();
    f.t.prompts().answerPrinterSetup(true);
    f.t.prompts().answerMsg(Answer::OK, QStringLiteral("held in the printer"));
    viewer->mnuPrint[1]->userClick();
    QVERIFY(system.surface->documentOpen());
    QVERIFY(!QFile::exists(chosen));

    QCOMPARE(::kill(::getpid(), signal), 0);
    QCoreApplication::processEvents();
    QCOMPARE(ended, signal);
    QVERIFY(!system.surface->documentOpen());
    // Page Break off stacks the report's four column strips on the held sheet: the last is there.
    QCOMPARE(pageCount(chosen), 1);
    const QList<Word> words = wordsOf(chosen);
    QCOMPARE(find(words, QStringLiteral("Riverside")).page, 0);
    QCOMPARE(find(words, QStringLiteral("Yrds")).page, 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("held.pdf")});
}

// A PDF file that cannot be written (the disk full, its folder not there): the message is the
// disk's own error, not a printer's; a file already under the name stays as it was and no
// other file is left behind.
void TestReportPdf::unwritableFileNamesTheDisksError_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("number");
    QTest::newRow("disk full") << true << int(RunError::DiskFull);
    QTest::newRow("folder under a plain file") << false << int(RunError::PathNotFound);
}

void TestReportPdf::unwritableFileNamesTheDisksError()
{
    QFETCH(bool, full);
    QFETCH(int, number);
    GameFixture f;
    const QString folder = f.t.dataFolder() + QStringLiteral("out/");
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("season.pdf"), QByteArray("the last print"));
    writeFile(folder + QStringLiteral("plain"), QByteArray("x"));
    const QString chosen = folder + (full ? QStringLiteral("season.pdf") : QStringLiteral("plain/season.pdf"));
    SystemPrinter &system = f.t.app().record<SystemPrinter>();
    system.surface = std::make_unique<PrinterSurface>(chosen);
    auto &pdf = static_cast<PrinterSurface &>(*system.surface);
    StatFilterOptions(f.t.app()).filterAsked = QStringLiteral("Y");
    QString subject = QStringLiteral("TEAM");
    f.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    frmListbox *viewer = LiveViewer(f.t.app());
    QVERIFY(viewer);
    f.t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
    f.t.prompts().whileShown = [&] {
        if (f.t.prompts().pending() > 0 && system.dialogPrinter()->outputFileName() != chosen)
            system.dialogPrinter()->setOutputFileName(chosen);
    };

    f.t.prompts().answerPrinterSetup(true);
    f.t.prompts().answerMsg(Answer::OK, RunErrorText(number));
    {
        std::optional<FileSizeCap> cap;
        if (full)
            cap.emplace(64);
        viewer->mnuPrint[1]->userClick();
    }
    QCOMPARE(f.t.prompts().pending(), 0);
    QCOMPARE(f.t.prompts().shown().last().title, RunErrorTitle(number));
    QVERIFY(pdf.writtenFiles().isEmpty());
    QCOMPARE(readBytes(folder + QStringLiteral("season.pdf")), QByteArray("the last print"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("plain"), QStringLiteral("season.pdf")}));
}

void TestReportPdf::everySheetCarriesItsPageNumber_data()
{
    QTest::addColumn<bool>("paperMiser");
    // Strips one below the other while they fit; the four-inch margins leave room for one.
    QTest::newRow("paper saved, a sheet when the next strip does not fit") << true;
    QTest::newRow("a sheet for every strip") << false;
}

void TestReportPdf::everySheetCarriesItsPageNumber()
{
    QFETCH(bool, paperMiser);
    GameFixture f;
    const QString path = f.t.dataFolder() + QStringLiteral("season.pdf");
    SystemPrinter &system = f.t.app().record<SystemPrinter>();
    system.surface = std::make_unique<PrinterSurface>(path);
    StatFilterOptions(f.t.app()).filterAsked = QStringLiteral("Y");
    QString subject = QStringLiteral("TEAM");
    f.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    frmListbox *viewer = LiveViewer(f.t.app());
    QVERIFY(viewer);
    f.t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);

    // File > Page Setup: page numbers, tall top and bottom margins, Paper Miser as the row says.
    f.t.app().record<PageSetupScript>().steps.push_back([&](frmPageSet &d) {
        d.optHeader[1]->userClick();
        d.txtMargins[PageSetup::Top]->setText(QStringLiteral("4"));
        d.txtMargins[PageSetup::Bottom]->setText(QStringLiteral("4"));
        if ((d.chkPaperMiser.Value() == CheckBox::Checked) != paperMiser)
            d.chkPaperMiser.userClick();
        d.cmdOpenOK.userClick();
    });
    viewer->mnuPageSetup->userClick();
    QCOMPARE(CurrentPageSetup(f.t.app()).PaperMiser, paperMiser ? 1 : 0);

    f.t.prompts().answerPrinterSetup(true);
    viewer->mnuPrint[1]->userClick();
    const int pages = pageCount(path);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    const QList<Word> words = wordsOf(path);
    for (int page = 0; page < pages; ++page) {
        QStringList numbers;
        for (qsizetype k = 0; k + 1 < words.size(); ++k) {
            if (words[k].page == page && words[k].text == QLatin1String("Page") && words[k + 1].page == page)
                numbers << words[k + 1].text;
        }
        QCOMPARE(numbers, QStringList{QString::number(page + 1)});
    }
}

// File > Print All Reports with page numbers: the reports follow each other over the sheets
// held between them, and the sheets count on 1, 2, 3, ... whichever report begins or ends them.
void TestReportPdf::allReportsNumberTheirSheetsOn()
{
    GameFixture f;
    const QString path = f.t.dataFolder() + QStringLiteral("season.pdf");
    SystemPrinter &system = f.t.app().record<SystemPrinter>();
    system.surface = std::make_unique<PrinterSurface>(path);
    StatFilterOptions(f.t.app()).filterAsked = QStringLiteral("Y");
    QString subject = QStringLiteral("TEAM");
    f.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    frmListbox *viewer = LiveViewer(f.t.app());
    QVERIFY(viewer);
    f.t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);

    f.t.app().record<PageSetupScript>().steps.push_back([&](frmPageSet &d) {
        d.optHeader[1]->userClick();
        d.txtMargins[PageSetup::Top]->setText(QStringLiteral("3"));
        d.txtMargins[PageSetup::Bottom]->setText(QStringLiteral("3"));
        d.cmdOpenOK.userClick();
    });
    viewer->mnuPageSetup->userClick();
    QCOMPARE(CurrentPageSetup(f.t.app()).HeaderKind, int(PageSetup::HeaderPageNumber));

    viewer->mnuPrint[5]->userClick();
    QVERIFY(!PrintHold(f.t.app()).PrintButtonRed());
    const int pages = pageCount(path);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    const QList<Word> words = wordsOf(path);
    for (int page = 0; page < pages; ++page) {
        QStringList numbers;
        for (qsizetype k = 0; k + 1 < words.size(); ++k) {
            if (words[k].page == page && words[k].text == QLatin1String("Page") && words[k + 1].page == page)
                numbers << words[k + 1].text;
        }
        QCOMPARE(numbers, QStringList{QString::number(page + 1)});
    }

    // A report printed on its own afterwards begins again at page 1.
    viewer->lblTabs_Click(0);
    PrintStatReport(f.t.app());
    const QList<Word> alone = wordsOf(path);
    for (qsizetype k = 0; k + 1 < alone.size(); ++k) {
        if (alone[k].page == 0 && alone[k].text == QLatin1String("Page")) {
            QCOMPARE(alone[k + 1].text, QStringLiteral("1"));
            break;
        }
    }
}

void TestReportPdf::keyEntriesStayWhole_data()
{
    QTest::addColumn<bool>("boxScore");
    QTest::addColumn<QString>("keySize"); // chosen from the viewer's size list; empty keeps the key's own
    QTest::newRow("season report's key") << false << QString();
    QTest::newRow("box score's key") << true << QString();
    QTest::newRow("season report's key at 24 points") << false << QStringLiteral("24");
    QTest::newRow("box score's key at 20 points") << true << QStringLiteral("20");
}

// The stat key of a report in the viewer, printed: every entry "[short]-long" (or "[short]
// long") stands whole on one line, its words a blank apart, and no line runs past the margins, also
// in a large key font, where an entry alone is wider than the room the line wraps in.
void TestReportPdf::keyEntriesStayWhole()
{
    QFETCH(bool, boxScore);
    QFETCH(QString, keySize);
    GameFixture f;
    const QString path = f.t.dataFolder() + QStringLiteral("key.pdf");
    f.t.app().record<SystemPrinter>().surface = std::make_unique<PrinterSurface>(path);
    CurrentPageSetup(f.t.app()).HeaderKind = PageSetup::HeaderNone;
    StatFilterOptions(f.t.app()).filterAsked = QStringLiteral("Y");
    QString subject = QStringLiteral("TEAM");
    f.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    frmListbox *viewer = LiveViewer(f.t.app());
    QVERIFY(viewer);
    if (boxScore) {
        StatHead headings;
        qint16 mode = 0, percent = 0, pat = 0;
        QString team = QStringLiteral("TEAM");
        // The headings a box score of the team's games takes, with the stat filter as it stands.
        BuildStatHeadings(headings, mode, percent, pat, team, StatFilterOptions(f.t.app()).headingOptions(),
                          f.t.app().launchFolder());
        QStringList page{QStringLiteral("TEAM"), QStringLiteral("Box Score"), QStringLiteral(":end:"),
                         QStringLiteral("Player\tYds\t"), QStringLiteral("Ben Adams\t 12\t")};
        page += BoxScore::legendLines(headings);
        QFile file(f.t.dataFolder() + QStringLiteral("box.sts"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((page.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        file.close();
        viewer->LoadReportIntoViewer(f.t.dataFolder(), QStringLiteral("box.sts"));
    }
    // The user shows the key, which the print then takes along.
    viewer->munStatkey->userClick();
    const QString key = viewer->txtHeadings.Text();
    QVERIFY2(key.count(QLatin1Char('\t')) > 10, qPrintable(key));
    if (!keySize.isEmpty()) {
        // The user clicks into the key and picks the size from the toolbar's list.
        viewer->txtHeadings.onGotFocus();
        QCOMPARE(viewer->HeadingFocus(), QStringLiteral("Head"));
        int at = -1;
        for (int k = 0; k < viewer->cmbFonts[1]->ListCount(); ++k) {
            if (viewer->cmbFonts[1]->List(k) == keySize)
                at = k;
        }
        QVERIFY(at >= 0);
        viewer->cmbFonts[1]->userChoose(at);
        QCOMPARE(viewer->txtHeadings.FontSize(), keySize.toDouble());
    }
    PrintStatReport(f.t.app());
    QVERIFY(QFile::exists(path));

    QStringList entries;
    for (const QString &part : QString(key).replace(QStringLiteral("\r\n"), QStringLiteral("\t")).split(QLatin1Char('\t')))
        if (!part.trimmed().isEmpty())
            entries << part.simplified();
    QVERIFY(entries.size() > 10);
    const QStringList lines =
        programOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QLatin1Char('\n'));
    for (const QString &entry : entries) {
        bool whole = false;
        for (const QString &line : lines)
            whole = whole || line.simplified().contains(entry);
        QVERIFY2(whole, qPrintable(entry + QStringLiteral(" in:\n") + lines.join(QLatin1Char('\n'))));
    }
    // Half-inch margins on Letter: nothing nearer the left edge than half an inch, nor beyond 8
    // inches from it.
    const QString html = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression edges(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)<"));
    int checked = 0;
    for (auto it = edges.globalMatch(html); it.hasNext(); ++checked) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY2(m.captured(1).toDouble() >= 36 - 1, qPrintable(m.captured(3) + QStringLiteral(" from ") + m.captured(1)));
        QVERIFY2(m.captured(2).toDouble() <= 8 * 72 + 1, qPrintable(m.captured(3) + QStringLiteral(" to ") + m.captured(2)));
    }
    QVERIFY(checked > 10);
}

// A box score's heading holds its score table in TABbed lines under a title without TABs. Printed
// in a large heading font the user chose from the size list, the title wraps at its blanks between
// the margins, as the viewer's heading box shows it, while the score lines still keep their
// entries whole.
void TestReportPdf::boxScoreTitleWrapsInLargeHeadingFont()
{
    GameFixture f;
    const QString path = f.t.dataFolder() + QStringLiteral("title.pdf");
    f.t.app().record<SystemPrinter>().surface = std::make_unique<PrinterSurface>(path);
    CurrentPageSetup(f.t.app()).HeaderKind = PageSetup::HeaderNone;
    StatFilterOptions(f.t.app()).filterAsked = QStringLiteral("Y");
    QString subject = QStringLiteral("TEAM");
    f.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    frmListbox *viewer = LiveViewer(f.t.app());
    QVERIFY(viewer);
    const QStringList page{QStringLiteral("Lakeview"),
                           QStringLiteral("Riverside Hawks vs Lakeview played on 09/05/26  Score: 21 - 14"),
                           QStringLiteral("Team\tFinal\t1st\t2nd"), QStringLiteral("Lakeview\t14\t0\t7"),
                           QStringLiteral(":end:"), QStringLiteral("Player\tYds\t"),
                           QStringLiteral("Ben Adams\t 12\t")};
    QFile file(f.t.dataFolder() + QStringLiteral("box.sts"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((page.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    file.close();
    viewer->LoadReportIntoViewer(f.t.dataFolder(), QStringLiteral("box.sts"));
    QVERIFY(viewer->txtStats[2]->Text().contains(QStringLiteral("Score: 21 - 14")));

    // The user clicks into the heading and picks 24 from the size list.
    viewer->txtStats[2]->onGotFocus();
    QCOMPARE(viewer->HeadingFocus(), QStringLiteral("ON"));
    int size24 = -1;
    for (int k = 0; k < viewer->cmbFonts[1]->ListCount(); ++k) {
        if (viewer->cmbFonts[1]->List(k) == QLatin1String("24"))
            size24 = k;
    }
    QVERIFY(size24 >= 0);
    viewer->cmbFonts[1]->userChoose(size24);
    QCOMPARE(viewer->txtStats[2]->FontSize(), 24.0);

    PrintStatReport(f.t.app());
    QVERIFY(QFile::exists(path));
    const QList<Word> words = wordsOf(path);
    // Half-inch margins on Letter: every word between half an inch and 8 inches from the left edge.
    for (const Word &w : words)
        QVERIFY2(w.x >= 36 - 1, qPrintable(w.text + QStringLiteral(" at ") + QString::number(w.x)));
    const QString html = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression right(QStringLiteral("xMax=\"([\\d.]+)\">([^<]*)<"));
    for (auto it = right.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY2(m.captured(1).toDouble() <= 8 * 72 + 1, qPrintable(m.captured(2) + QStringLiteral(" to ") + m.captured(1)));
    }
    // The title stands on two lines or more, all its words printed.
    const Word first = find(words, QStringLiteral("Riverside"));
    const Word last = find(words, QStringLiteral("Score:"));
    QVERIFY(!first.text.isEmpty() && !last.text.isEmpty());
    QVERIFY2(last.y > first.y, qPrintable(QString::number(last.y)));
    for (const QString &word : {QStringLiteral("played"), QStringLiteral("09/05/26"), QStringLiteral("Final")})
        QVERIFY2(!find(words, word).text.isEmpty(), qPrintable(word));
}

#include "testmain.h"
BRINDLE_TEST(TestReportPdf)
#include "tst_reportpdf.moc"
