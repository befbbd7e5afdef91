/*
 * Drives the planner file reader and writer with real files and checks the plan, the bytes and the
 * reported status on both sides. A page in these files is a ":next:" line with the caption, a type
 * line, notes up to ":end:", grid rows with tabs between the cells, then a block from ":KEY:" to
 * ":ENDKEY:". Writing cases start from a PlanDocument, laid out or read, change it and save it;
 * damaged input is built as a list of lines and written to a temporary folder. The cases share no
 * plan or folder, so they do not depend on each other's order.
 */
#include "planner/planlayouts.h"
#include "planner/plannerfile.h"
#include "reports/reportpagefile.h"

#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The planner file: the hand-written plans read and written back byte for byte, lines that would
// read as marks refused before anything is written, a failed save keeping the old file and the
// edited mark, and the reader keeping what it can of any file.
namespace {

// A fixed day, handed to both the layouts and the reader, so that no result depends on the clock
// of the machine running the test.
const QDate Today(2026, 9, 5);

// TEST_DATA_DIR has to be defined as a string literal by the build, because it is joined to the
// "/" at compile time.
QString dataFile(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

// The reader starts from a practice layout here. A result of League or Other therefore shows that
// the type came from the file and was not simply carried over from the plan passed in.
PlannerFileRead readFile(const QString &path)
{
    return readPlannerFile(path, layOutPlan(PlanType::Practice, Today), Today);
}

// A file of CR LF lines, written as bytes.
QString fixture(const QTemporaryDir &dir, const QString &name, const QStringList &lines)
{
    const QString path = dir.filePath(name);
    writeFile(path, crlf(lines));
    return path;
}

// Builds a page without notes: ":end:" follows the type line at once, the rows come next, and the
// empty key block closes the page. The rows must stand before ":KEY:", since the lines inside the
// block are not read as grid rows.
QStringList practicePage(const QString &caption, const QStringList &rows)
{
    QStringList lines{":next:" + caption, "0:Plan a Practice", ":end:"};
    lines += rows;
    lines << ":KEY:" << ":ENDKEY:";
    return lines;
}

// Hidden files are listed too, so a temporary file left behind by a save shows up in the
// comparison even if its name starts with a dot.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test runs the private slots as test cases and feeds a slot from the one of the same name
// ending in "_data". A failed QVERIFY or QCOMPARE returns from the slot at once, so later checks
// may rely on earlier ones.
class TestPlannerFile : public QObject {
    Q_OBJECT
private slots:
    void goldenFilesWriteBackByteForByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("practice plan") << "practice.pln";
        QTest::newRow("league with its key blocks") << "league.pln";
    }
    void goldenFilesWriteBackByteForByte()
    {
        QFETCH(QString, name);
        const PlannerFileRead read = readFile(dataFile(name));
        QVERIFY2(read.status.ok(), qPrintable(read.status.text));
        QCOMPARE(read.problems, QStringList());
        QCOMPARE(read.droppedValues, 0);
        QTemporaryDir dir;
        PlanDocument plan = read.plan;
        // Set by hand because a plan just read is unedited; otherwise the later check that saving
        // clears the mark would pass without the save doing anything.
        plan.edited = true;
        const QString path = dir.filePath(QStringLiteral("copy.pln"));
        QVERIFY(savePlannerFile(plan, path).ok());
        QCOMPARE(readBytes(path), readBytes(dataFile(name)));
        QCOMPARE(plan.documentName, path);
        QVERIFY(!plan.edited);
        // The copy must be alone in the folder, which shows that the save leaves no helper file
        // beside it.
        QCOMPARE(filesIn(dir.path()), QStringList{"copy.pln"});
    }

    // The stat viewer prints a plan: it must find the three sheets as its pages.
    void theViewerReadsThePages()
    {
        ReportPages pages;
        ReportPageFile file;
        QVERIFY(file.read(dataFile(QStringLiteral("league.pln")), pages));
        QCOMPARE(pages.pages.size(), 3);
        QCOMPARE(pages.droppedPages, 0);
        const PlanDocument plan = readFile(dataFile(QStringLiteral("league.pln"))).plan;
        // Sheets of a plan count from 1 and the viewer's pages from 0, so sheet 1 is compared with
        // pages[0] and sheet 3 with pages[2].
        for (int n = 1; n <= 3; ++n) {
            const ReportPage &page = pages.pages[n - 1];
            QCOMPARE(page.name, plan.sheet(n).caption);
            QCOMPARE(page.subject, QStringLiteral("2:Schedule/Track a League"));
            QCOMPARE(page.headingLines, QStringList{plan.sheet(n).caption});
            QCOMPARE(page.rows.size(), plan.sheet(n).rowCount());
            QCOMPARE(ReportPage::headingsOf(page.rows[0].join('\t')), plan.sheet(n).row(0));
            // Ten lines make up a league key: one for the second schedule option, four for the
            // schedule, one for the last compile date, three for html and one for the mail
            // address.
            QCOMPARE(page.keyLines.size(), 10);
        }
    }

    void practicePlanRead()
    {
        const QString path = dataFile(QStringLiteral("practice.pln"));
        const PlannerFileRead read = readFile(path);
        QVERIFY(read.laidOut);
        const PlanDocument &plan = read.plan;
        QCOMPARE(plan.type, PlanType::Practice);
        QCOMPARE(plan.title, QStringLiteral("Practice Plan"));
        QCOMPARE(plan.documentName, path);
        QVERIFY(!plan.edited);
        QCOMPARE(plan.sheet(1).caption, QStringLiteral("Plan 1"));
        // Notes are held as one string with CR LF after each line, the last included; the blank
        // line in the middle must survive as an empty line.
        QCOMPARE(plan.sheet(1).notes, QStringLiteral("Tuesday practice\r\n\r\nBring the sleds\r\n"));
        QCOMPARE(plan.sheet(1).rowCount(), 4);
        QCOMPARE(plan.sheet(1).columnCount(), 7);
        // The literal is split after \xa9 because a hex escape takes as many hex digits as follow,
        // and the next letter, "e", is one. The parentheses around the braces keep the commas from
        // splitting the macro's arguments.
        QCOMPARE(plan.sheet(1).row(1), QStringList({"1", "15", "3:30 PM", "3:45 PM", "Stretching",
                                                    QString::fromUtf8("Ren\xc3\xa9" "e"), ""}));
        QCOMPARE(plan.sheet(2).notes, QStringLiteral("Plan 2\r\n"));
        // A page of its heading line alone is a sheet of one row; empty notes stay empty.
        QCOMPARE(plan.sheet(3).rowCount(), 1);
        QCOMPARE(plan.sheet(3).notes, QString());
        // A practice plan leaves the league options at their default values.
        QCOMPARE(plan.key, LeagueKey());
    }

    void leagueKeyRead()
    {
        const PlannerFileRead read = readFile(dataFile(QStringLiteral("league.pln")));
        const PlanDocument &plan = read.plan;
        QCOMPARE(plan.type, PlanType::League);
        QCOMPARE(plan.title, QStringLiteral("League"));
        QCOMPARE(plan.sheet(2).columnCount(), 10);
        // The blank before the digit belongs to the cell; trimming cells on reading would break
        // the byte for byte copy.
        QCOMPARE(plan.sheet(3).cell(2, 5), QStringLiteral(" 1"));
        QVERIFY(plan.key.secondScheduleOption);
        QCOMPARE(plan.key.schedule, (std::array<QString, 4>{"2", "09/06/26", "11/22/26", "1"}));
        QCOMPARE(plan.key.lastCompiledOn, QStringLiteral("11/01/26"));
        QCOMPARE(plan.key.html, (std::array<bool, 3>{true, false, true}));
        QCOMPARE(plan.key.emailAddress, QStringLiteral("scores@example.com"));
    }

    void notesLineBreaks_data()
    {
        // The three columns are the notes set on the sheet, the exact bytes expected between the
        // type line and ":end:", and the notes after reading the file again.
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("trailing break") << "one\r\ntwo\r\n" << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo\r\n";
        // Notes without a final break come back with one, so the first round trip changes them;
        // from then on they stay the same.
        QTest::newRow("no trailing break") << "one\r\ntwo" << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo\r\n";
        QTest::newRow("empty line kept") << "one\r\n\r\ntwo" << QByteArray("one\r\n\r\ntwo\r\n")
                                         << "one\r\n\r\ntwo\r\n";
        // A bare LF or CR is a line break too, never a break inside one file line.
        QTest::newRow("bare LF") << "one\ntwo" << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo\r\n";
        QTest::newRow("bare CR keeps the next line") << "one\rtwo" << QByteArray("one\r\ntwo\r\n")
                                                     << "one\r\ntwo\r\n";
        // Empty notes write no line at all. An empty line here would read back as a note of one
        // line break.
        QTest::newRow("empty") << "" << QByteArray() << "";
    }
    void notesLineBreaks()
    {
        QFETCH(QString, notes);
        QFETCH(QByteArray, written);
        QFETCH(QString, readBack);
        PlanDocument plan = layOutPlan(PlanType::Other, Today);
        plan.sheet(2).notes = notes;
        const QByteArray bytes = plannerFileBytes(plan);
        // The expected bytes are fixed on both sides by the type line and ":end:", so a blank line
        // too many before or after the notes fails the search. For "one\rtwo" the page reads
        // ":next:Sheet2", "4:Other", "one", "two", ":end:".
        const QByteArray page2 = ":next:Sheet2\r\n4:Other\r\n" + written + ":end:\r\n";
        QVERIFY2(bytes.contains(page2), bytes.constData());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.pln"));
        QVERIFY(writePlannerFile(path, plan).ok());
        const PlannerFileRead read = readFile(path);
        QCOMPARE(read.plan.type, PlanType::Other);
        QCOMPARE(read.plan.sheet(2).notes, readBack);
        // Sheet 1 keeps its two rows, which shows that the notes of sheet 2 did not disturb the
        // page before it.
        QCOMPARE(read.plan.sheet(1).rowCount(), 2);
    }

    void tabsAndBreaksStayOutOfCells()
    {
        PlanDocument plan = layOutPlan(PlanType::Practice, Today);
        PlanSheet &sheet = plan.sheet(1);
        // Tab, CR and LF each become one blank, so the CR LF pair leaves two blanks in the cell. A
        // tab let through would split the cell on reading and push the rest of the row to the
        // right.
        QVERIFY(sheet.setCell(1, 4, QStringLiteral("Pasted\tacross\r\ntwo rows")));
        QCOMPARE(sheet.cell(1, 4), QStringLiteral("Pasted across  two rows"));
        // Rows count from 0, so three rows are needed before row 2 can take the paste. The three
        // pasted values fill the first columns and the other four stay empty.
        sheet.setRowCount(3);
        QCOMPARE(sheet.pasteRow(2, {"2", "10\t", "x\ny"}), 0);
        QCOMPARE(sheet.row(2), QStringList({"2", "10 ", "x y", "", "", "", ""}));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cells.pln"));
        QVERIFY(writePlannerFile(path, plan).ok());
        const PlannerFileRead read = readFile(path);
        QCOMPARE(read.plan.sheet(1).rowCount(), 3);
        QCOMPARE(read.plan.sheet(1).row(1), sheet.row(1));
        QCOMPARE(read.plan.sheet(1).row(2), sheet.row(2));
        QCOMPARE(read.droppedValues, 0);
    }

    // Which text is refused depends on where it stands, because the reader looks for different
    // marks in the notes, the grid and the key block. Each place has cases that must be refused
    // and at least one that must pass.
    void linesThatReadAsMarksAreRefused_data()
    {
        QTest::addColumn<int>("what"); // 0 notes, 1 first cell, 2 league option
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("notes :end:") << 0 << "one\r\n:end:\r\ntwo" << true;
        QTest::newRow("notes :end: with blanks") << 0 << "  :end:  " << true;
        // The bare LF starts a new line in the file, so ":next:" would stand at the start of a
        // line and open a page.
        QTest::newRow("notes :next:") << 0 << "one\n:next:Sneaky" << true;
        // Marks in the middle of a line are plain text.
        QTest::newRow("notes with the mark inside") << 0 << "see :end: and :next:" << false;
        // The notes run until ":end:", so a key mark among them has no meaning.
        QTest::newRow("notes :KEY:") << 0 << ":KEY:" << false;
        // The first cell starts its file line, so ":next:" or ":KEY:" at its beginning would be
        // taken for the mark even with more text behind it. ":end:" passes, since the notes are
        // already closed when the grid is read.
        QTest::newRow("first cell :next:") << 1 << ":next:Bad" << true;
        QTest::newRow("first cell :KEY:") << 1 << ":KEY: row" << true;
        QTest::newRow("first cell :end:") << 1 << ":end:" << false;
        // Inside the key block it is the closing mark that does harm: an option starting with it
        // would end the block early and turn the remaining options into grid rows.
        QTest::newRow("option :ENDKEY:") << 2 << ":ENDKEY:now" << true;
        QTest::newRow("option :KEY:") << 2 << ":KEY:" << false;
    }
    void linesThatReadAsMarksAreRefused()
    {
        QFETCH(int, what);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("week1.pln"));
        // Known old content makes it visible whether a refused save touched the file.
        writeFile(path, "old plan\r\n");
        PlanDocument plan = layOutPlan(PlanType::League, Today);
        // Puts the text in the place chosen by the row. The notes go on sheet 2 and the cell on
        // sheet 3, in the row below the heading.
        if (what == 0)
            plan.sheet(2).notes = text;
        else if (what == 1)
            plan.sheet(3).setCell(1, 0, text);
        else
            plan.key.schedule[1] = text;
        plan.edited = true;

        const PlannerFileWrite result = savePlannerFile(plan, path);
        QCOMPARE(!result.refusal.isEmpty(), refused);
        QCOMPARE(result.ok(), !refused);
        // plannerFileRefusal must give the same verdict when asked alone as the save gives.
        QCOMPARE(plannerFileRefusal(plan).isEmpty(), !refused);
        if (refused) {
            QVERIFY(result.refusal.contains(QStringLiteral("Please change it before saving")));
            QCOMPARE(readBytes(path), QByteArray("old plan\r\n"));
            QVERIFY(plan.edited);
        } else {
            // What passes reads back as it was written.
            const PlannerFileRead read = readFile(path);
            QCOMPARE(read.problems, QStringList());
            if (what == 0)
                QCOMPARE(read.plan.sheet(2).notes, text + "\r\n");
            QCOMPARE(read.plan.sheet(3).cell(1, 0), plan.sheet(3).cell(1, 0));
            QCOMPARE(read.plan.key, plan.key);
            // A line misread as a mark or as an extra row would change this count.
            QCOMPARE(read.plan.sheet(3).rowCount(), 2);
        }
        QCOMPARE(filesIn(dir.path()), QStringList{"week1.pln"});
    }

    void keyOptionOfAnotherPlanIsNotWritten()
    {
        PlanDocument plan = layOutPlan(PlanType::Practice, Today);
        // In a league plan this option would be refused. A practice plan writes its key block
        // empty, so the value never reaches the file and must not stop the save.
        plan.key.schedule[0] = QStringLiteral(":ENDKEY:");
        QCOMPARE(plannerFileRefusal(plan), QString());
        QVERIFY(plannerFileBytes(plan).contains(":KEY:\r\n:ENDKEY:\r\n:next:Plan 2"));
    }

    void badSaveKeepsTheOldFileAndTheMark()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("week1.pln"));
        const QByteArray old = readBytes(dataFile(QStringLiteral("practice.pln")));
        writeFile(path, old);
        PlanDocument plan = readFile(path).plan;
        // The plan must differ from the file on disk; otherwise unchanged bytes would not prove
        // that the old file was kept.
        plan.sheet(1).setCell(2, 4, QStringLiteral("A much longer tackling drill than before"));
        plan.edited = true;
        PlannerFileWrite result;
        {
            // The inner block ends the life of the cap right after the save, so it no longer
            // applies to the checks and the second save below.
            FileSizeCap full(64);
            result = savePlannerFile(plan, path);
        }
        QVERIFY(!result.ok());
        // An empty refusal with a failed status tells a write error apart from text the writer
        // will not accept; callers can tell the two by this.
        QVERIFY(result.refusal.isEmpty());
        QVERIFY(!result.status.ok());
        QCOMPARE(readBytes(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{"week1.pln"});
        QVERIFY(plan.edited);
        QCOMPARE(plan.tag(), path + " (edited)");

        // No folder to write in: named, but not saved.
        const QString elsewhere = dir.filePath(QStringLiteral("gone/week2.pln"));
        result = savePlannerFile(plan, elsewhere);
        QCOMPARE(result.status.number, 76);
        // The document name moves to the new path only when the save succeeds, so after this
        // failure the plan still belongs to the file it was read from.
        QCOMPARE(plan.documentName, path);
        QVERIFY(plan.edited);
    }

    void missingFileLeavesOneEmptyCellEach()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.pln"));
        // Type and captions of the result come from this plan, while its grids and notes are
        // cleared: each sheet shrinks to one empty cell. The document name still becomes the path
        // that was asked for.
        PlanDocument shown = layOutPlan(PlanType::League, Today);
        const PlannerFileRead read = readPlannerFile(path, shown, Today);
        QCOMPARE(read.status.number, 53);
        QVERIFY(!read.laidOut);
        QCOMPARE(read.plan.documentName, path);
        QCOMPARE(read.plan.type, PlanType::League);
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(read.plan.sheet(n).rowCount(), 1);
            QCOMPARE(read.plan.sheet(n).columnCount(), 1);
            QCOMPARE(read.plan.sheet(n).cell(0, 0), QString());
            QCOMPARE(read.plan.sheet(n).notes, QString());
            QCOMPARE(read.plan.sheet(n).caption, shown.sheet(n).caption);
        }
    }

    void fourthPageIsDroppedWithAMessage()
    {
        QTemporaryDir dir;
        QStringList lines;
        for (int page = 1; page <= 5; ++page)
            lines += practicePage(QStringLiteral("Page %1").arg(page), {"#\t", QStringLiteral("%1\t").arg(page)});
        const PlannerFileRead read = readFile(fixture(dir, "five.pln", lines));
        QVERIFY(read.status.ok());
        // Pages 4 and 5 are both too many, yet there is a single message and not one for each
        // page.
        QCOMPARE(read.problems, QStringList{"This plan has more than 3 pages: only the first 3 are kept"});
        QCOMPARE(read.plan.sheet(3).caption, QStringLiteral("Page 3"));
        // Two rows, heading and "3": the rows of the dropped pages must not be added to the last
        // sheet kept.
        QCOMPARE(read.plan.sheet(3).rowCount(), 2);
        QCOMPARE(read.plan.sheet(3).cell(1, 0), QStringLiteral("3"));
    }

    void moreLinesThanSixteenBitCounters()
    {
        QTemporaryDir dir;
        // More than the 32767 a signed 16-bit counter can hold. Row 32768 is the first one past
        // that limit, and its second cell must read 32768 % 60 = 8.
        const int rows = 40000;
        QStringList lines{":next:Plan 1", "0:Plan a Practice", ":end:"};
        for (int r = 0; r < rows; ++r)
            lines << QStringLiteral("%1\t%2\t").arg(r).arg(r % 60);
        lines << ":KEY:" << ":ENDKEY:";
        lines += practicePage(QStringLiteral("Plan 2"), {"#\tLast\t"});
        int calls = 0;
        QString lastText;
        // A QVERIFY in here returns from the lambda only; the failure is still recorded, but
        // reading goes on.
        const auto progress = [&](int percent, const QString &text) {
            ++calls;
            QVERIFY(percent >= 0 && percent <= 100);
            lastText = text;
        };
        const PlannerFileRead read =
            readPlannerFile(fixture(dir, "long.pln", lines), layOutPlan(PlanType::Other, Today), Today, progress);
        QVERIFY(read.status.ok());
        QCOMPARE(read.plan.sheet(1).rowCount(), rows);
        QCOMPARE(read.plan.sheet(1).cell(rows - 1, 0), QString::number(rows - 1));
        QCOMPARE(read.plan.sheet(1).cell(32768, 1), QString::number(32768 % 60));
        // The second page shows that the reader still finds the next page mark after the long
        // grid.
        QCOMPARE(read.plan.sheet(2).cell(0, 1), QStringLiteral("Last"));
        // With 40000 rows this asks for more than 3990 calls, or about one for every ten lines.
        QVERIFY(calls > rows / 10 - 10);
        QCOMPARE(lastText, QStringLiteral("Complete"));
    }

    void gridLinesOfEveryLength()
    {
        QTemporaryDir dir;
        // 3 << 20 is 3145728 characters, long enough for the reader to cut the line and report it.
        const QString huge(3 << 20, QLatin1Char('x'));
        QStringList lines{":next:Plan 1", "0:Plan a Practice", "notes", ":end:",
                          "#\tMin\tStartTime\tEndTime\tActivity\tCoach\tNotes\t",
                          "1\t2\t3\t4\t5\t6\t7\t8\t9\t\t10\t",
                          "short",
                          "2\t" + huge + "\t",
                          "wide" + QString(500000, QLatin1Char('\t')) + "end"};
        // The byte array written below is given its length, 9, because the NUL at its start would
        // otherwise end it at once: three odd bytes, a tab, "bin" and CR LF.
        const QString path = dir.filePath(QStringLiteral("odd.pln"));
        // Bytes that are no text: NUL, 0xFF and a byte the code page leaves undefined.
        writeFile(path, crlf(lines) + QByteArray("\0\xff\x81\tbin\r\n", 9)
                            + crlf({":KEY:", "ignored", ":ENDKEY:", "after the key\t"}));
        const PlannerFileRead read = readFile(path);
        QVERIFY(read.status.ok());
        const PlanSheet &sheet = read.plan.sheet(1);
        // The seven rows are the heading, the long row, "short", the huge row, the wide row, the
        // odd bytes and the line after the key block. The line inside the block is not one of
        // them.
        QCOMPARE(sheet.rowCount(), 7);
        QCOMPARE(sheet.row(1), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
        // Only values that hold text count as dropped: 8, 9 and 10 from the long row but not the
        // empty cell between them, and "end" but not the thousands of empty cells before it.
        QCOMPARE(read.droppedValues, 4); // three of the long row, the wide row's last
        QCOMPARE(sheet.row(2), QStringList({"short", "", "", "", "", "", ""}));
        QCOMPARE(sheet.cell(3, 0), QStringLiteral("2"));
        QVERIFY(sheet.cell(3, 1).size() < huge.size());
        QCOMPARE(read.problems.size(), 1); // the long line, cut
        QCOMPARE(sheet.row(4), QStringList({"wide", "", "", "", "", "", ""}));
        // Each of the three odd bytes becomes one character, so the NUL does not cut the line
        // short.
        QCOMPARE(sheet.cell(5, 0).size(), 3);
        QCOMPARE(sheet.cell(5, 1), QStringLiteral("bin"));
        // A line after the key block and before the next page is one more row.
        QCOMPARE(sheet.cell(6, 0), QStringLiteral("after the key"));
        QCOMPARE(read.plan.sheet(1).notes, QStringLiteral("notes\r\n"));
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("laidOut");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QString>("sheet1Notes");
        QTest::addColumn<int>("sheet1Columns");
        QTest::newRow("empty file") << QStringList() << false << QStringList() << "" << 1;
        // Without a page mark the lines go into the notes of sheet 1, tabs included, and nothing
        // is laid out, so the sheet keeps a single column.
        QTest::newRow("no page mark") << QStringList{"just text", "more\tcells"} << false << QStringList()
                                      << "just text\r\nmore\tcells\r\n" << 1;
        // ":end:" closes the notes even without a page mark, so the line after it is no longer
        // part of them.
        QTest::newRow("no page mark, :end:") << QStringList{"text", ":end:", "a\tb\t"} << false << QStringList()
                                             << "text\r\n" << 1;
        // The type line is missing, so there is no layout to choose; one line more, as in the next
        // case, is enough to lay out the eight columns.
        QTest::newRow("ends after the mark") << QStringList{":next:Plan 1"} << false
                                             << QStringList{"The file ends after the page mark of \"Plan 1\""} << ""
                                             << 1;
        QTest::newRow("ends after the type line") << QStringList{":next:Plan 1", "1:Plan a Team Schedule"} << true
                                                  << QStringList{"The file ends inside the heading of \"Plan 1\""}
                                                  << "" << 8;
        QTest::newRow("key block left open") << QStringList{":next:T", "2:x", ":end:", "#\t", ":KEY:", "True"} << true
                                             << QStringList{"The key block of \"T\" has no \":ENDKEY:\" line"} << ""
                                             << 7;
        // An unknown type number is not reported as a problem, and the page is still laid out and
        // its notes read.
        QTest::newRow("unknown type") << QStringList{":next:X", "9:What", "n", ":end:"} << true << QStringList()
                                      << "n\r\n" << 7;
    }
    void damagedFiles()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, laidOut);
        QFETCH(QStringList, problems);
        QFETCH(QString, sheet1Notes);
        QFETCH(int, sheet1Columns);
        QTemporaryDir dir;
        const PlannerFileRead read = readFile(fixture(dir, "damaged.pln", lines));
        // Damage never shows as a failed status here; it is told through the problems and laidOut.
        QVERIFY(read.status.ok());
        QCOMPARE(read.laidOut, laidOut);
        QCOMPARE(read.problems, problems);
        QCOMPARE(read.plan.sheet(1).notes, sheet1Notes);
        QCOMPARE(read.plan.sheet(1).columnCount(), sheet1Columns);
        QVERIFY(!read.plan.edited);
    }

    void firstPageDecidesTheType()
    {
        QTemporaryDir dir;
        // The first key block has eleven lines. "1" turns the option on, a to d are the schedule,
        // "e" the compile date, "0", "-1" and "False" the three html switches and "mail" the
        // address; "eleventh" has no field and must not replace it. The second page calls itself a
        // practice page, so its block must change none of this.
        QStringList lines{":next:Teams", "2:Schedule/Track a League", ":end:", "#\t", ":KEY:",
                          "1", "a", "b", "c", "d", "e", "0", "-1", "False", "mail", "eleventh", ":ENDKEY:",
                          ":next:Second", "0:Plan a Practice", ":end:", ":KEY:",
                          "False", "x", "x", "x", "x", "x", "True", "True", "True", "x", ":ENDKEY:"};
        const PlannerFileRead read = readFile(fixture(dir, "mixed.pln", lines));
        QCOMPARE(read.plan.type, PlanType::League);
        QCOMPARE(read.plan.sheet(2).caption, QStringLiteral("Second"));
        // Ten columns are the league layout of sheet 2, although the page names the practice type.
        QCOMPARE(read.plan.sheet(2).columnCount(), 10);
        // Only a league page's key block counts; two-state lines read any number but 0 as on.
        QVERIFY(read.plan.key.secondScheduleOption);
        QCOMPARE(read.plan.key.schedule[3], QStringLiteral("d"));
        QCOMPARE(read.plan.key.html, (std::array<bool, 3>{false, true, false}));
        QCOMPARE(read.plan.key.emailAddress, QStringLiteral("mail"));
        // A page without grid lines keeps the layout's heading and first row.
        QCOMPARE(read.plan.sheet(3).caption, QStringLiteral("Standings"));
        // The file has no third page, so the caption and both rows come from the league layout and
        // not from the practice plan that readFile passes in.
        QCOMPARE(read.plan.sheet(3).rowCount(), 2);
    }
};

#include "testmain.h"
// The .moc line below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header; without it the meta-object code would be missing at link time.
BRINDLE_TEST(TestPlannerFile)
#include "tst_plannerfile.moc"
