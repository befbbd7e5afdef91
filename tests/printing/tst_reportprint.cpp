// The report print engine on the test recorder: margins, column strips, leader rows, the held
// page, the preview, and the ways a job ends.
#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "platform/recordersurface.h"
#include "platform/runerror.h"
#include "printing/leaderrows.h"
#include "printing/pagesetupfile.h"
#include "printing/pagesetuprecord.h"
#include "printing/pagespan.h"
#include "printing/previewtarget.h"
#include "printing/printhold.h"
#include "printing/reportprint.h"
#include "printing/reportview.h"
#include "reports/frmlistbox.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "team/teamclose.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

// One recorded text item: its position in twips on the printer's coordinates, whose origin is the
// printable corner, and its exact wording.
struct Text {
    double x = 0;
    double y = 0;
    QString text;
};

// Turns recorder log lines into positioned texts, in log order, so that first() is the first text
// the job drew. Lines of other kinds, such as LINE, do not match and are left out.
QList<Text> textsOf(const QStringList &lines)
{
    // The greedy middle group runs to the last quote followed by a space, so quotes inside a
    // printed text stay part of it. Coordinates may be negative, which the narrow-border margins
    // case needs.
    static const QRegularExpression pattern(QStringLiteral("^TEXT (-?[\\d.]+),(-?[\\d.]+) \"(.*)\" "));
    QList<Text> texts;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = pattern.match(line);
        if (m.hasMatch())
            texts.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return texts;
}

// A page index past the end gives an empty list rather than a failure here, so callers that go on
// to first() depend on the page being there.
QList<Text> textsOnPage(const RecorderSurface &rec, int page)
{
    return textsOf(rec.pages().value(page).lines);
}

// Counts whole texts, not substrings: looking for "R1" does not count "R10", and a cell value
// inside a longer heading line is not found.
int countText(const QStringList &lines, const QString &text)
{
    int n = 0;
    for (const Text &t : textsOf(lines))
        n += t.text == text;
    return n;
}

// A preview window stand-in: its own recorder as the picture, scripted Next/Cancel answers.
struct FakePreview : PreviewTarget {
    // A Letter page with a quarter-inch border, the same as the default printer of Fixture, so
    // positions in the preview can be compared with the same sums.
    RecorderSurface surface{12240, 15840, 360};
    // One answer is used up per shown page, from the front; true goes on to the next page and
    // false cancels. Once the queue is empty each further page is answered true, so an empty queue
    // means "show everything".
    std::deque<bool> answers;
    QList<QStringList> shownPages;
    int prepared = 0;
    void PreparePreviewPage() override { ++prepared; }
    PrintSurface &picture() override { return surface; }
    bool showPage() override
    {
        // The lines have to be taken before Cls clears the picture. An entry is added even when
        // nothing was drawn, so the size of shownPages is the number of showPage calls.
        shownPages.append(surface.pages().isEmpty() ? QStringList() : surface.pages().last().lines);
        surface.Cls();
        if (answers.empty())
            return true;
        const bool next = answers.front();
        answers.pop_front();
        return next;
    }
};

// One report, one recorder printer, the page setup at plain values: half-inch margins, no
// header, page break on, paper saving off.
struct Fixture {
    // Declared first and so destroyed last: the grid and the view go before the application that
    // printed them.
    TestApp t;
    // Not owned here. The SystemPrinter record takes the recorder over in the constructor, and
    // this pointer stays valid while that record keeps it.
    RecorderSurface *rec = nullptr;
    GridModel grid;
    ReportView view;
    // The visibility calls of the report in order; the last one being true shows that the grid was
    // brought back after the job.
    QList<bool> gridShown;
    QStringList status;

    // The tests pass a width of 11440 to get a round printable width: 11440 less two half-inch
    // margins of 720 is 10000. The margins themselves are not set here, so they come from the
    // application's own page setup.
    explicit Fixture(double width = 12240, double height = 15840, double border = 360)
    {
        rec = new RecorderSurface(width, height, border);
        t.app().record<SystemPrinter>().surface.reset(rec);
        PageSetup &setup = CurrentPageSetup(t.app());
        setup.HeaderKind = PageSetup::HeaderNone;
        setup.PaperMiser = 0;
        setBreak(true);
        grid.setFontName(QStringLiteral("Arial"));
        grid.setFontSize(10);
        view.grid = &grid;
        view.gridLinesOn = false;
        view.headingAlignment = 0;
        // Both callbacks capture this, so a Fixture must stay where it was built and not be copied
        // or moved.
        view.setGridVisible = [this](bool shown) { gridShown << shown; };
        view.setStatus = [this](const QString &text) { status << text; };
    }
    PageSetup &setup() { return CurrentPageSetup(t.app()); }
    // Page breaking is read from the check box of the status window and is not part of PageSetup.
    // With it off, a printed page is held for the next report instead of being sent out.
    void setBreak(bool on)
    {
        t.app().window<frmStatus>().PageBreak.setValueQuiet(on ? CheckBox::Checked : CheckBox::Unchecked);
    }
    // Row 0 "Name|C1|C2…", then rows "Rn|n…".
    void fillRows(int rows, const QList<int> &widths)
    {
        grid.setRows(rows);
        grid.setCols(int(widths.size()));
        for (int c = 0; c < widths.size(); ++c) {
            grid.setColWidth(c, widths[c]);
            grid.setColAlignment(c, GridModel::AlignLeft);
            grid.setTextMatrix(0, c, c == 0 ? QStringLiteral("Name") : QStringLiteral("C%1").arg(c));
            for (int r = 1; r < rows; ++r)
                grid.setTextMatrix(r, c, c == 0 ? QStringLiteral("R%1").arg(r) : QString::number(r));
        }
    }
    void print() { PrintReport(t.app(), view); }
};

// Part of the message shown when a page stays in the printer. Each print with page breaking off
// needs its own scripted answer, and the preview needs none.
const QString NoticeWords = QStringLiteral("held in the printer");

} // namespace

// Qt Test runs the private slots in the order declared and feeds each one from the slot of the
// same name ending in _data. The tests build their own application or surface, so none relies on
// what an earlier one left, apart from process-wide state such as the override cursor.
class TestReportPrint : public QObject {
    Q_OBJECT
private slots:
    void margins_data();
    void margins();
    void headerLine_data();
    void headerLine();
    void stripsAcrossPages();
    void continuationColumnNarrowed();
    void nameColumnFillingWidthNotRepeated();
    void leaderRows_data();
    void leaderRows();
    void leaderCancelPrintsNothing();
    void heldPageSharesSheet();
    void heldPageSentOutWhenReportTooTall();
    void rowTallerThanPagePrintsAlone();
    void rowTallerThanRoomBelowHeadingsPrintsAlone_data();
    void rowTallerThanRoomBelowHeadingsPrintsAlone();
    void marginsLeavingNoRoomRefused();
    void oneColumnStripFillsBar();
    void keyLineBreaks();
    void headingTableColumns_data();
    void headingTableColumns();
    void runTimeErrorEndsJobCleanly();
    void secondPrintRefusedWhileRunning();
    void viewerRefusesWhilePrinting();
    void preview_data();
    void preview();
    void previewLeavesHeldPrinterPage();
    void gridLineWidthFromFile_data();
    void gridLineWidthFromFile();
    void pageSpan_data();
    void pageSpan();
};

void TestReportPrint::margins_data()
{
    QTest::addColumn<double>("border");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("leftAfter");
    QTest::addColumn<QString>("topAfter");
    QTest::addColumn<bool>("message");
    QTest::addColumn<double>("bodyLeft");
    QTest::addColumn<double>("nextLineY");
    // Half an inch is 720 twips, less the 360 of the border: the body starts at 360 in printer
    // coordinates.
    QTest::newRow("half inch on a quarter-inch border") << 360.0 << ".5" << ".5" << ".5" << ".5" << false << 360.0 << 360.0;
    // A quarter inch is 360 twips, exactly the border, so the body starts at 0. The setting is
    // raised without a message.
    QTest::newRow("0 becomes .25, the floor") << 360.0 << "0" << ".5" << ".25" << ".5" << false << 0.0 << 360.0;
    // The border is 240 / 1440 = 0.1667 inch, kept as 0.16. That is 230.4 twips, just short of the
    // border, hence 230.4 - 240 = -9.6. The corrected text is compared literally, so "0.16" and
    // ".16" differ.
    QTest::newRow("below a 240-twip border") << 240.0 << ".1" << ".1" << "0.16" << "0.16" << true << -9.6 << -9.6;
}

void TestReportPrint::margins()
{
    QFETCH(double, border);
    QFETCH(QString, left);
    QFETCH(QString, top);
    Fixture f(12240, 15840, border);
    f.setup().Margins[PageSetup::Left] = left;
    f.setup().Margins[PageSetup::Top] = top;
    f.fillRows(2, {1500, 900});
    // Only this row brings up the message. Both of its margins are too low, yet the count checked
    // below is one: a single message covers them.
    if (QTest::currentDataTag() == QLatin1String("below a 240-twip border"))
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("were too low for the selected printer"));
    f.print();
    // The corrected margins are written back into the page setup, not just used for this job.
    QTEST(f.setup().Margins[PageSetup::Left], "leftAfter");
    QTEST(f.setup().Margins[PageSetup::Top], "topAfter");
    QTEST(f.t.prompts().messages().size() == 1, "message");
    // Empty heading: the table starts half a heading line (120) below NextLineY; the name cell
    // stands 20 right of BodyLeft and one pixel below its row's top.
    const QList<Text> texts = textsOnPage(*f.rec, 0);
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.first().text, QStringLiteral("Name"));
    QFETCH(double, bodyLeft);
    QFETCH(double, nextLineY);
    QCOMPARE(texts.first().x, bodyLeft + 20);
    QCOMPARE(texts.first().y, nextLineY + 120 + 2);
    QCOMPARE(f.rec->documentsEnded(), 1);
}

void TestReportPrint::headerLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("header");
    // The " (edited)" mark belongs to the viewer's title and must not reach the paper, while the
    // space inside the folder name must survive.
    QTest::newRow("file name, edited") << int(PageSetup::HeaderFileName) << "/data/my team/season.sts (edited)"
                                       << "/data/my team/season.sts";
    QTest::newRow("file name") << int(PageSetup::HeaderFileName) << "/data/season.sts" << "/data/season.sts";
    QTest::newRow("page number") << int(PageSetup::HeaderPageNumber) << "x.sts" << "Page 1";
    // The expected text goes through the same shortDate helper as the program, so the row checks
    // which day is printed, not how a date is spelled.
    QTest::newRow("date") << int(PageSetup::HeaderDate) << "x.sts" << NumText::shortDate(QDate(2026, 9, 5));
    QTest::newRow("none") << int(PageSetup::HeaderNone) << "x.sts" << "";
}

void TestReportPrint::headerLine()
{
    QFETCH(QString, header);
    Fixture f;
    QFETCH(int, kind);
    QFETCH(QString, tag);
    f.setup().HeaderKind = kind;
    f.view.reportFileName = tag;
    f.fillRows(2, {1500, 900});
    f.print();
    const QList<Text> texts = textsOnPage(*f.rec, 0);
    // Without a header line the first text on the page is already the table's first cell.
    if (header.isEmpty()) {
        QCOMPARE(texts.first().text, QStringLiteral("Name"));
        return;
    }
    // Flush with the right margin (360 + 10800), one line (240) below the printable top.
    QCOMPARE(texts.first().text, header);
    // The recorder measures 100 twips a character at this font, so "Page 1" starts at 11160 - 600
    // = 10560. The 10800 is the paper width of 12240 less two margins of 720.
    QCOMPARE(texts.first().x, 360 + 10800 - 100.0 * header.size());
    QCOMPARE(texts.first().y, 240.0);
}

void TestReportPrint::stripsAcrossPages()
{
    // Printable width 10000, columns 3000, 4000, 4000, 2000: strip 1 holds columns 0 and 1
    // (7004), strip 2 the repeated names and columns 2 and 3 (9006), centred at BodyLeft + 497.
    Fixture f(11440);
    // Centres the table, so the left edge of each strip shows how wide the engine took that strip
    // to be: (10000 - 7004) / 2 = 1498 and (10000 - 9006) / 2 = 497. Each column counts 2 twips
    // more than its width.
    f.view.headingAlignment = 2;
    f.fillRows(3, {3000, 4000, 4000, 2000});
    f.print();
    QCOMPARE(f.rec->pages().size(), 2);
    const QList<Text> one = textsOnPage(*f.rec, 0);
    const QList<Text> two = textsOnPage(*f.rec, 1);
    QCOMPARE(one.first().text, QStringLiteral("Name"));
    QCOMPARE(one.first().x, 360 + 1498 + 20.0);
    // Column 2 would bring strip 1 to 11006, over the 10000 available, so it has to wait for the
    // next page.
    QCOMPARE(countText(f.rec->pages()[0].lines, QStringLiteral("C2")), 0);
    QCOMPARE(two.first().text, QStringLiteral("Name"));
    QCOMPARE(two.first().x, 360 + 497 + 20.0);
    const auto c2 = std::find_if(two.begin(), two.end(), [](const Text &t) { return t.text == QLatin1String("C2"); });
    QVERIFY(c2 != two.end());
    // Cells of the name column stand 20 in from their column's edge, those of the other columns
    // 40.
    QCOMPARE(c2->x, 360 + 497 + 3000 + 40.0);
    QCOMPARE(countText(f.rec->pages()[1].lines, QStringLiteral("C1")), 0);
    QCOMPARE(countText(f.rec->pages()[1].lines, QStringLiteral("C3")), 1);
}

void TestReportPrint::continuationColumnNarrowed()
{
    // Names 3000 and a continuation column of 8000: 3002 + 8000 + 2 reaches 10000, so the
    // column becomes 6996 wide and left-aligned, with the message; the viewer keeps it.
    Fixture f(11440);
    f.fillRows(2, {3000, 6000, 8000});
    // Right alignment is set only so that the switch to left can be seen; fillRows would leave the
    // column left-aligned anyway.
    f.grid.setColAlignment(2, GridModel::AlignRight);
    // The spelling is that of the program's message and has to match it.
    f.t.prompts().answerMsg(Answer::OK, QStringLiteral("A column could not be printed completly"));
    f.print();
    // 10000 less 3002 for the names and 2 for the column itself leaves 6996. The change is made in
    // the report's own grid and outlasts the job.
    QCOMPARE(f.grid.colWidth(2), 6996);
    QCOMPARE(f.grid.colAlignment(2), int(GridModel::AlignLeft));
    QCOMPARE(f.rec->pages().size(), 2);
}

void TestReportPrint::nameColumnFillingWidthNotRepeated()
{
    // A name column of 9996 leaves no room beside it on a continuation strip: that strip is
    // printed without it, and no column is narrowed to nothing.
    Fixture f(11440);
    // The names take 9998 of 10000, so column 1 opens a second strip, and repeating the names
    // there would leave it no width.
    f.fillRows(3, {9996, 1000});
    f.print();
    QCOMPARE(f.rec->pages().size(), 2);
    QCOMPARE(countText(f.rec->pages()[1].lines, QStringLiteral("Name")), 0);
    QCOMPARE(countText(f.rec->pages()[1].lines, QStringLiteral("C1")), 1);
    QCOMPARE(f.grid.colWidth(1), 1000);
    // The column stands at the left margin with the 40 inset of an ordinary column, not the 20 of
    // the name column.
    QCOMPARE(textsOnPage(*f.rec, 1).first().x, 360 + 40.0);
}

void TestReportPrint::leaderRows_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("values"); // rows 1.. of the highlighted column
    QTest::addColumn<int>("answer");     // 0 when no prompt is expected
    QTest::addColumn<int>("lastRow");    // -1: cancelled
    QTest::addColumn<QString>("statusText");
    // Rows 5, 6 and 7 tie at 50. A count of 5 cuts through the tie, so the user is asked: Yes
    // extends the list to row 7, No stops at 5, Cancel gives no row at all.
    const QString eight = QStringLiteral("90,80,70,60,50,50,50,40");
    QTest::newRow("ties, yes") << "5" << eight << int(Answer::Yes) << 7 << "for the top  5 Players";
    QTest::newRow("ties, no") << "5" << eight << int(Answer::No) << 5 << "for the top  5 Players";
    QTest::newRow("ties, cancel") << "5" << eight << int(Answer::Cancel) << -1 << "for the top  5 Players";
    QTest::newRow("no tie") << "5" << "90,80,70,60,50,45,40,30" << 0 << 5 << "for the top  5 Players";
    // Here the tie runs to the end of the grid, so the search for its last row has to stop at the
    // last row instead of reading past it.
    QTest::newRow("tie to the last row") << "5" << "90,80,70,60,50,50,50" << int(Answer::Yes) << 7
                                         << "for the top  5 Players";
    // More leaders asked for than there are rows: all 8 rows print, without a question, and the
    // status says so. The wording is matched as the program has it.
    QTest::newRow("count above the rows") << "25" << eight << 0 << 8
                                          << "Leader rows are greater that number of rows in the report.  Printing Report";
    // 4.5 becomes 4. Rounded up to 5 it would land in the tie at 50 and bring up a prompt, which
    // this row does not script.
    QTest::newRow("halves to even") << "4.5" << eight << 0 << 4 << "for the top  4 Players";
}

// Calls LeaderLastRow directly, without a print job. The highlighted column, not the first one,
// decides the ranking, and its heading "Yds" is named in the question.
void TestReportPrint::leaderRows()
{
    QFETCH(QString, values);
    QFETCH(int, answer);
    TestApp t;
    GridModel grid;
    const QStringList cells = values.split(QLatin1Char(','));
    grid.setRows(int(cells.size()) + 1);
    grid.setCols(3);
    grid.setTextMatrix(0, 2, QStringLiteral("Yds"));
    for (int r = 1; r <= cells.size(); ++r)
        grid.setTextMatrix(r, 2, cells[r - 1]);
    grid.select(1, 2, 1, 2);
    if (answer != 0)
        t.prompts().answerMsg(answer, QStringLiteral("due to players with identical stats for Yds"));
    QFETCH(QString, count);
    QFETCH(QString, statusText);
    QString status;
    const std::optional<int> last =
        LeaderLastRow(grid, count, t.prompts(), [&](const QString &s) { status = s; });
    // An empty result means the user cancelled; -1 stands for it because no row has that number.
    QTEST(last.value_or(-1), "lastRow");
    QVERIFY2(status.endsWith(statusText), qPrintable(status));
    // Looking through the rows for ties must leave the user's selected column as it was.
    QCOMPARE(grid.col(), 2);
}

void TestReportPrint::leaderCancelPrintsNothing()
{
    Fixture f;
    f.fillRows(9, {1500, 900});
    // Rows 1 to 4 get 99 down to 96 and rows 5 to 8 get 50, so a count of 5 meets a tie that runs
    // "from 5 to 8".
    for (int r = 1; r <= 8; ++r)
        f.grid.setTextMatrix(r, 1, r < 5 ? QString::number(100 - r) : QStringLiteral("50"));
    f.grid.select(1, 1, 1, 1);
    f.setup().LeaderCount = QStringLiteral("5");
    f.view.leaderRows = true;
    f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("from 5 to 8"));
    f.print();
    // Cancelling comes before anything is sent to the printer, and the wait cursor must not stay
    // behind. The cursor is shared by the whole process, so one left set would also upset later
    // tests.
    QVERIFY(f.rec->log().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // "All" prints every row after its note.
    f.setup().LeaderCount = QStringLiteral(" All ");
    f.t.prompts().answerMsg(Answer::OK, QStringLiteral("All players is currently selected"));
    f.print();
    QCOMPARE(countText(f.rec->log(), QStringLiteral("R8")), 1);
}

void TestReportPrint::heldPageSharesSheet()
{
    Fixture f;
    f.setBreak(false);
    f.fillRows(3, {1500, 900});
    f.view.headings[0].text = QStringLiteral("First");
    f.t.prompts().answerMsg(Answer::OK, NoticeWords);
    f.print();
    PrintHold hold(f.t.app());
    Mainmenu &main = f.t.app().mainmenu();
    QCOMPARE(hold.PageHeld(), QStringLiteral("360"));
    QVERIFY(hold.PrintButtonRed());
    QVERIFY(main.mnuEjectPrint->Visible());
    // The document is still open: the sheet stays in the printer until a later report or a form
    // feed ends it.
    QCOMPARE(f.rec->documentsEnded(), 0);
    // Read before the second print, which moves the position on. All the places checked below are
    // counted from here.
    const double firstEnd = f.rec->CurrentY();

    f.view.headings[0].text = QStringLiteral("Second");
    f.t.prompts().answerMsg(Answer::OK, NoticeWords);
    f.print();
    // Still one page: the second report went onto the held sheet.
    QCOMPARE(f.rec->pages().size(), 1);
    // Three separator lines at the first job's end, the heading 200 below the third.
    QStringList separators;
    for (const QString &line : f.rec->pages()[0].lines) {
        // With grid lines off, the lines that start at x 0 are the separators between the two
        // reports.
        if (line.startsWith(QLatin1String("LINE 0,")))
            separators << line;
    }
    const auto y = [](double v) { return NumText::CStr(v); };
    QCOMPARE(separators, QStringList({QStringLiteral("LINE 0,%1 10798,%1").arg(y(firstEnd)),
                                      QStringLiteral("LINE 0,%1 10798,%1").arg(y(firstEnd + 2)),
                                      QStringLiteral("LINE 0,%1 10798,%1").arg(y(firstEnd + 4))}));
    const QList<Text> texts = textsOnPage(*f.rec, 0);
    const auto second = std::find_if(texts.begin(), texts.end(), [](const Text &t) { return t.text == "Second"; });
    QVERIFY(second != texts.end());
    // The separators are 2 twips apart, so the third lies at firstEnd + 4 and the heading 200
    // below that.
    QCOMPARE(second->y, firstEnd + 4 + 200);
    QCOMPARE(second->x, 360.0);
    QVERIFY(hold.PrintButtonRed());

    // The main window's form feed: the sheet comes out and nothing is held anywhere.
    EjectHeldPage(f.t.app(), EjectCommand::MainWindowFormFeed);
    QCOMPARE(f.rec->documentsEnded(), 1);
    QCOMPARE(hold.PageHeld(), QString());
    QVERIFY(!hold.PrintButtonRed());
    QVERIFY(!main.mnuEjectPrint->Visible());
}

void TestReportPrint::heldPageSentOutWhenReportTooTall()
{
    Fixture f;
    f.setBreak(false);
    f.fillRows(3, {1500, 900});
    f.t.prompts().answerMsg(Answer::OK, NoticeWords);
    f.print();
    // Then, with page breaking on, a report taller than the space left.
    f.setBreak(true);
    // With the heading row 58 rows, which fit a fresh page but not what is left under the three
    // rows already on the held one.
    f.fillRows(58, {1500, 900});
    f.print();
    QVERIFY(f.status.contains(QStringLiteral(
        "New data extends past the current page.  Sending last page to the objPrint. Please wait...")));
    // The held sheet ends as a document of its own and the long report becomes the second, one
    // page each. That second document is sent out at once because page breaking is on.
    QCOMPARE(f.rec->documentsEnded(), 2);
    QCOMPARE(f.rec->pages().size(), 2);
    QCOMPARE(f.rec->pages()[1].document, 2);
    const QList<Text> texts = textsOnPage(*f.rec, 1);
    QCOMPARE(texts.first().text, QStringLiteral("Name"));
    // The table starts at the top margin as on any fresh page, with no separators above it.
    QCOMPARE(texts.first().y, 360 + 120 + 2.0);
    QVERIFY(!PrintHold(f.t.app()).PrintButtonRed());
    QCOMPARE(PrintHold(f.t.app()).PageHeld(), QString());
}

void TestReportPrint::rowTallerThanPagePrintsAlone()
{
    Fixture f;
    // Grid lines add a second pass over the rows. R2 being logged once over the whole job shows
    // that neither this pass nor the page change prints the text again.
    f.view.gridLinesOn = true;
    f.fillRows(5, {1500, 900});
    // Far more than the 15840 of the sheet, so no page can hold the row, and an engine that kept
    // looking for room would never get past it.
    f.grid.setRowHeight(2, 40000);
    f.print();
    // Page 1 rows 0 and 1; page 2 row 2 alone, cut at the bottom; page 3 rows 3 and 4.
    QCOMPARE(f.rec->pages().size(), 3);
    QCOMPARE(countText(f.rec->log(), QStringLiteral("R2")), 1);
    QCOMPARE(countText(f.rec->pages()[1].lines, QStringLiteral("R2")), 1);
    QCOMPARE(countText(f.rec->pages()[2].lines, QStringLiteral("R3")), 1);
    for (const Text &t : textsOnPage(*f.rec, 1))
        QVERIFY(t.y < 15840 - 360 - 500);
}

void TestReportPrint::rowTallerThanRoomBelowHeadingsPrintsAlone_data()
{
    QTest::addColumn<bool>("gridLines");
    QTest::addColumn<int>("header");
    QTest::newRow("no lines, no header") << false << int(PageSetup::HeaderNone);
    QTest::newRow("grid lines, page numbers") << true << int(PageSetup::HeaderPageNumber);
}

void TestReportPrint::rowTallerThanRoomBelowHeadingsPrintsAlone()
{
    // Rows that fit a fresh page alone but not below the repeated heading row. Shown in the
    // preview, whose Cancel after a dozen pages ends a job that would start page after page.
    QFETCH(bool, gridLines);
    QFETCH(int, header);
    Fixture f;
    f.view.gridLinesOn = gridLines;
    f.setup().HeaderKind = header;
    f.fillRows(5, {1500, 900});
    f.grid.setRowHeight(0, 300);
    // Half-inch margins on a 360-twip border: the table of a fresh page runs from 360 to 14620,
    // below the page number line when there is one (two lines of 240).
    const double freshRoom = 14620 - 360 - (header == PageSetup::HeaderPageNumber ? 480 : 0);
    // Without a header the room is 14260 and the row 14110: alone it fits with 150 to spare, but
    // under the 300 of the heading row it needs 14410. With page numbers the figures are 13780,
    // 13630 and 13930.
    const int tall = int(freshRoom - 150);
    f.grid.setRowHeight(2, tall);
    f.grid.setRowHeight(3, tall);
    FakePreview preview;
    // Twelve pages go through and the thirteenth is cancelled, which bounds the test if the engine
    // keeps opening pages. A correct run uses only four answers.
    preview.answers.assign(12, true);
    preview.answers.push_back(false);
    f.t.app().provide<PreviewTarget>([&preview](App &) -> PreviewTarget & { return preview; });
    PrintHold hold(f.t.app());
    hold.setPreviewRequested(true);
    f.print();
    hold.setPreviewRequested(false);
    // Rows 0 and 1; row 2 alone below the headings, cut; row 3 likewise; row 4.
    QCOMPARE(preview.shownPages.size(), 4);
    for (int r = 1; r <= 4; ++r) {
        // Row r belongs on page index r - 1, once.
        const QString name = QStringLiteral("R%1").arg(r);
        QCOMPARE(countText(preview.shownPages[r == 1 ? 0 : r - 1], name), 1);
    }
    // The heading row is still repeated above a row that then has to be cut.
    QCOMPARE(countText(preview.shownPages[1], QStringLiteral("Name")), 1);
    QVERIFY(!f.rec->documentOpen());
}

void TestReportPrint::marginsLeavingNoRoomRefused()
{
    Fixture f;
    // The two margins take 8.4 of the 8.5 inches of paper, leaving 144 twips.
    f.setup().Margins[PageSetup::Left] = QStringLiteral("4.2");
    f.setup().Margins[PageSetup::Right] = QStringLiteral("4.2");
    f.fillRows(3, {1500, 900});
    f.t.prompts().answerMsg(Answer::OK, QStringLiteral("leave no room to print"));
    f.print();
    QVERIFY(f.rec->log().isEmpty());
    // A refused job must also give up its running mark, or every later print would be turned away.
    QVERIFY(!PrintJobRunning(f.t.app()));
}

// With one column the strip's last column index is 0, which cannot serve as the divisor of a
// percentage; the bar still has to get from 0% to 100%.
void TestReportPrint::oneColumnStripFillsBar()
{
    Fixture f;
    f.view.gridLinesOn = true;
    f.fillRows(3, {1500});
    QStringList seen;
    QTimer watch;
    // The timer fires only when the print job lets events through, so each entry is the caption as
    // it stood at one of those moments.
    QObject::connect(&watch, &QTimer::timeout, [&] { seen << f.t.app().window<frmStatus>().lblPercent.Caption(); });
    watch.start(0);
    f.print();
    watch.stop();
    // The text pass, then the line pass of the strip ending at column 0.
    QCOMPARE(seen.mid(0, 2), QStringList({QStringLiteral("0%"), QStringLiteral("100%")}));
}

void TestReportPrint::keyLineBreaks()
{
    Fixture f;
    f.fillRows(2, {1500, 900});
    f.view.keyVisible = true;
    // A carriage return ends a line and takes the next character with it, whatever that is:
    // usually the line feed, here the X, so "Xaverage" prints as "average".
    f.view.key.text = QStringLiteral("Yds yards\r\nTD touchdowns\r\nAvg\rXaverage");
    f.print();
    const QList<Text> texts = textsOf(f.rec->log());
    QStringList lines;
    // The first four texts are the cells of the table, two rows of two columns; the key follows
    // them.
    for (const Text &t : texts.mid(4))
        lines << t.text;
    QCOMPARE(lines, QStringList({QStringLiteral("Yds yards"), QStringLiteral("TD touchdowns"), QStringLiteral("Avg"),
                                 QStringLiteral("average")}));
}

// A box score's score by periods: its heading, team and opponent lines stand in columns under
// one another, the title lines above and the notes below printed as before.
void TestReportPrint::headingTableColumns_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << 0;
    QTest::newRow("centred") << 2;
    QTest::newRow("right") << 1;
}

void TestReportPrint::headingTableColumns()
{
    QFETCH(int, alignment);
    Fixture f;
    f.fillRows(2, {1500, 900});
    f.view.headingAlignment = alignment;
    // The heading slots follow the alignment codes: 0 left, 1 right, 2 centred. The tabs separate
    // the cells, and the padded names keep their trailing spaces in the printed text.
    f.view.headings[size_t(alignment)].text = QStringLiteral(
        "Riverside Hawks vs Lakeview played on 09/12/26  Score: 10 - 17\r\n"
        "\r\n"
        "Team           \tFinal\t#Pos\tTime\t1st\t2nd\t\r\n"
        "Riverside Hawks\t10\t12\t24:20\t3\t5\t\r\n"
        "Lakeview       \t17\t11\t23:40\t6\t8\t\r\n"
        "Game Notes:\r\n");
    f.print();
    const QList<Text> texts = textsOf(f.rec->log());
    // Finds the first text with exactly this wording. The cells looked up are all different, and
    // none equals a text of the table below. A missing text comes back at -1, which fails the
    // checks on its position.
    auto at = [&](const QString &text) {
        for (const Text &t : texts)
            if (t.text == text)
                return t;
        return Text{-1, -1, text};
    };
    const QList<QStringList> columns{{"Final", "10", "17"}, {"#Pos", "12", "11"}, {"Time", "24:20", "23:40"},
                                     {"1st", "3", "6"}, {"2nd", "5", "8"}};
    for (const QStringList &column : columns) {
        const Text head = at(column.first());
        QVERIFY2(head.x > 0, qPrintable(column.first()));
        // All cells of a column share one left edge, also when the heading as a whole is centred
        // or right-aligned.
        for (const QString &cell : column.mid(1))
            QCOMPARE(at(cell).x, head.x);
    }
    QVERIFY(at(QStringLiteral("Final")).x > at(QStringLiteral("Riverside Hawks")).x);
    QCOMPARE(at(QStringLiteral("Lakeview       ")).x, at(QStringLiteral("Team           ")).x);
    // One line each, one below the other, between the title and the notes.
    const double title = at(QStringLiteral("Riverside Hawks vs Lakeview played on 09/12/26  Score: 10 - 17")).y;
    const double head = at(QStringLiteral("Team           ")).y;
    const double ours = at(QStringLiteral("Riverside Hawks")).y;
    const double theirs = at(QStringLiteral("Lakeview       ")).y;
    const double notes = at(QStringLiteral("Game Notes:")).y;
    QVERIFY(title < head && head < ours && ours < theirs && theirs < notes);
    // Even spacing: the three table lines and the notes follow one another at the same line
    // height.
    QCOMPARE(ours - head, theirs - ours);
    QCOMPARE(notes - theirs, theirs - ours);
}

void TestReportPrint::runTimeErrorEndsJobCleanly()
{
    Fixture f;
    f.fillRows(10, {1500, 900});
    // Makes the recorder fail partway through the job, after the grid has been hidden and the
    // status window shown.
    f.rec->failAfter(6);
    int number = 0;
    try {
        f.print();
    } catch (const RunError &e) {
        number = e.number();
    }
    // The error has to reach the caller after the clean-up; if print returned normally, number
    // would still be 0.
    QCOMPARE(number, int(RunError::PrinterError));
    frmStatus &box = f.t.app().window<frmStatus>();
    QCOMPARE(f.gridShown.last(), true);
    QVERIFY(!box.isVisible());
    QVERIFY(!box.PageBreak.Visible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!PrintJobRunning(f.t.app()));
    // The next report of a series goes through.
    f.print();
    // R9 is the last row. Once in the whole log means the failed attempt never got there and the
    // second one ran to its end.
    QCOMPARE(countText(f.rec->log(), QStringLiteral("R9")), 1);
}

void TestReportPrint::secondPrintRefusedWhileRunning()
{
    Fixture f;
    f.fillRows(4, {1500, 900, 900});
    GridModel otherGrid;
    otherGrid.setTextMatrix(0, 0, QStringLiteral("Other"));
    ReportView other;
    other.grid = &otherGrid;
    QString otherStatus;
    other.setStatus = [&](const QString &s) { otherStatus = s; };
    bool tried = false;
    // Runs inside the first print, when that job lets events through. Nothing else handles events
    // before the check on tried, so tried proves the calls came in mid-job.
    QTimer::singleShot(0, [&] {
        tried = true;
        PrintReport(f.t.app(), other);
        EjectHeldPage(f.t.app(), EjectCommand::MainWindowFormFeed);
    });
    f.print();
    QVERIFY(tried);
    QCOMPARE(otherStatus, PrintJobRunningText());
    QCOMPARE(countText(f.rec->log(), QStringLiteral("Other")), 0);
    // The form feed tried in mid-job did not end the document early or add one; the first report
    // ended its own.
    QCOMPARE(f.rec->documentsEnded(), 1);
}

void TestReportPrint::viewerRefusesWhilePrinting()
{
    TestApp t;
    t.app().record<TeamState>().DataFolder = t.dataFolder();
    ViewerPort &port = *t.app().service<ViewerPort>();
    port.show();
    frmListbox *viewer = LiveViewer(t.app());
    QVERIFY(viewer);
    GridModel &grid = viewer->GridStats.model();
    grid.setTextMatrix(1, 1, QStringLiteral("12"));
    // Stands in for a job in progress, so the refusals can be tested without printing. It has to
    // be cleared again before the viewer will close.
    t.app().record<SystemPrinter>().jobRunning = true;
    QVERIFY(!port.close());
    QVERIFY(LiveViewer(t.app()));
    QCOMPARE(viewer->panelStatus.Caption(), PrintJobRunningText());
    // Emptied so that the next check sees a message set by the menu command, not the one left by
    // the refused close.
    viewer->panelStatus.setCaption(QString());
    viewer->mnuClearTable[1]->onClick();
    QCOMPARE(grid.textMatrix(1, 1), QStringLiteral("12"));
    QCOMPARE(viewer->panelStatus.Caption(), PrintJobRunningText());
    // Nor does the team close under the job.
    TeamState &team = t.app().record<TeamState>();
    team.teamOpen = true;
    QVERIFY(!CloseTeam(t.app()));
    QVERIFY(team.teamOpen);
    team.teamOpen = false;
    t.app().record<SystemPrinter>().jobRunning = false;
    QVERIFY(port.close());
}

void TestReportPrint::preview_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("pageBreak");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("noPrinter");
    // About 60 rows a page.
    QTest::newRow("cancel at a row page") << 150 << true << QList<bool>{true, false} << 2 << false;
    QTest::newRow("every page shown") << 150 << true << QList<bool>{} << 3 << false;
    QTest::newRow("page break off shows the last page") << 3 << false << QList<bool>{} << 1 << false;
    // A system without a printer still previews, on a Letter page.
    QTest::newRow("no printer installed") << 150 << true << QList<bool>{} << 3 << true;
}

void TestReportPrint::preview()
{
    QFETCH(QList<bool>, answers);
    Fixture f;
    FakePreview preview;
    preview.answers.assign(answers.begin(), answers.end());
    f.t.app().provide<PreviewTarget>([&preview](App &) -> PreviewTarget & { return preview; });
    QFETCH(bool, pageBreak);
    QFETCH(int, rows);
    f.setBreak(pageBreak);
    f.fillRows(rows, {1500, 900});
    QFETCH(bool, noPrinter);
    f.rec->setNoPrinter(noPrinter);
    PrintHold hold(f.t.app());
    hold.setPreviewRequested(true);
    f.print();
    hold.setPreviewRequested(false);
    QTEST(int(preview.shownPages.size()), "shown");
    // The preview draws on its own surface only: the printer gets nothing, even when it is there
    // to be used.
    QVERIFY(f.rec->log().isEmpty());
    // A previewed page is never held, also with page breaking off, so the red button and the form
    // feed stay as they were.
    QCOMPARE(hold.PageHeld(), QString());
    QVERIFY(!hold.PrintButtonRed());
    QCOMPARE(f.gridShown.last(), true);
    QVERIFY(!f.t.app().window<frmStatus>().isVisible());
}

void TestReportPrint::previewLeavesHeldPrinterPage()
{
    Fixture f;
    f.setBreak(false);
    f.fillRows(3, {1500, 900});
    f.t.prompts().answerMsg(Answer::OK, NoticeWords);
    f.print();
    // A copy of the log with the held page in it; comparing it after the preview shows that not a
    // line was added to the real printer.
    const QStringList printed = f.rec->log();
    FakePreview preview;
    f.t.app().provide<PreviewTarget>([&preview](App &) -> PreviewTarget & { return preview; });
    PrintHold hold(f.t.app());
    hold.setPreviewRequested(true);
    f.print();
    hold.setPreviewRequested(false);
    QCOMPARE(f.rec->log(), printed);
    QCOMPARE(hold.PageHeld(), QStringLiteral("360"));
    QVERIFY(hold.PrintButtonRed());
    QCOMPARE(preview.shownPages.size(), 1);
    // The preview starts on a fresh page: the table at the top margin, no separator.
    const QList<Text> texts = textsOf(preview.shownPages.first());
    // 482, the same place as on an empty sheet: the preview does not continue below what the
    // printer holds.
    QCOMPARE(texts.first().y, 360 + 120 + 2.0);
    QCOMPARE(countText(preview.shownPages.first(), QStringLiteral("R2")), 1);
}

// The grid lines' width as PAGESET.INF holds it, into the printer's range: a damaged value far
// beyond int reads as the widest line, not as a number of chance.
void TestReportPrint::gridLineWidthFromFile_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("in range") << "4" << " width=4";
    QTest::newRow("beyond the widest") << "25" << " width=10";
    QTest::newRow("far beyond int") << "1e10" << " width=10";
    // The narrowest line is recorded without a width attribute, so an empty text here means width
    // 1, which also stands in for a value that is no number.
    QTest::newRow("far below int") << "-1e10" << "";
    QTest::newRow("not a number") << "wide" << "";
}

void TestReportPrint::gridLineWidthFromFile()
{
    QFETCH(QString, stored);
    QFETCH(QString, attribute);
    Fixture f;
    PageSetup written = f.setup();
    written.GridLineWidth = stored;
    const QString path = f.t.dataFolder() + QStringLiteral("PAGESET.INF");
    QVERIFY(PageSetupFile::write(path, written));
    QVERIFY(PageSetupFile::read(path, f.setup()));
    // The file round trip keeps the stored text as it is, "1e10" included. It is brought into
    // range only when the lines are drawn.
    QCOMPARE(f.setup().GridLineWidth, stored);
    f.view.gridLinesOn = true;
    f.fillRows(3, {1500, 900});
    f.print();
    QStringList lines;
    for (const QString &line : f.rec->log())
        if (line.startsWith(QLatin1String("LINE ")))
            lines << line;
    QVERIFY(!lines.isEmpty());
    for (const QString &line : std::as_const(lines)) {
        static const QRegularExpression width(QStringLiteral(" width=\\d+"));
        const QRegularExpressionMatch m = width.match(line);
        QCOMPARE(m.hasMatch() ? m.captured() : QString(), attribute);
    }
}

void TestReportPrint::pageSpan_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("widthsAfter");
    // Margins of .75: W = 10080, H = 15840 - 2160.
    QTest::newRow("fits") << QList<int>{3000, 3000} << 2 << true << "Printout will fit across 1 page : Down  1"
                          << QList<int>{3000, 3000};
    // Three columns take 3 × 3002 = 9006 of 10080; the fourth would make 12008.
    QTest::newRow("fourth column opens strip 2")
        << QList<int>{3000, 3000, 3000, 3000} << 2 << true << "Printout will span across  2 pages: Down  1"
        << QList<int>{3000, 3000, 3000, 3000};
    // A column too wide for the page is cut to 100 below the printable width: 10080 - 100 = 9980.
    QTest::newRow("wide column narrowed") << QList<int>{12000} << 2 << true << "Printout will fit across 1 page : Down  1"
                                          << QList<int>{9980};
    // Same text as the row above, but with narrow off the grid keeps its 12000, so merely asking
    // for the estimate does not change the report.
    QTest::newRow("hover only estimates") << QList<int>{12000} << 2 << false
                                          << "Printout will fit across 1 page : Down  1" << QList<int>{12000};
    QTest::newRow("rows down") << QList<int>{3000} << 120 << false << "Printout will fit across 1 page : Down  3"
                               << QList<int>{3000};
}

void TestReportPrint::pageSpan()
{
    QFETCH(QList<int>, widths);
    RecorderSurface printer(12240, 15840, 360);
    PageSetup setup;
    for (QString &m : setup.Margins)
        m = QStringLiteral(".75");
    GridModel grid;
    grid.setCols(int(widths.size()));
    QFETCH(int, rows);
    QFETCH(bool, narrow);
    grid.setRows(rows);
    for (int c = 0; c < widths.size(); ++c)
        grid.setColWidth(c, widths[c]);
    QTEST(PageSpanText(printer, setup, grid, narrow), "text");
    QList<int> after;
    // Widths are read back after the call because PageSpanText may alter the grid it is given.
    for (int c = 0; c < grid.cols(); ++c)
        after << grid.colWidth(c);
    QTEST(after, "widthsAfter");
}

#include "testmain.h"
// The moc file is included after this line because the Q_OBJECT class is declared in a source
// file, not in a header.
BRINDLE_TEST(TestReportPrint)
#include "tst_reportprint.moc"
