/*
 * Checks the viewer's four exports: text, comma-separated, web page and Score-it roster. Some
 * tests run the whole path, from a report loaded into a viewer through the menu command, the file
 * dialog and the prompts to the written file, which is compared with a stored one or read back by
 * Python's own parsers. Others call the ReportExport functions directly with a small page or table
 * and compare the lines returned. In the first kind, the file name and the answers must be queued
 * before the command is run.
 */
#include "reports/frmlistbox.h"
#include "reports/reportexport.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "viewerfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace viewerfixture;

namespace {

// TEST_DATA_DIR is joined on as a string literal, and fixture names are appended directly, so the
// closing slash is needed.
const QString SaveFixtures = QStringLiteral(TEST_DATA_DIR "/viewersave/");

// A viewer over an open team named `teamName`, season 2024, showing `fixture` unchanged.
frmListbox &exportViewer(TestApp &t, const QString &fixture, const QString &teamName = "Riverside Hawks")
{
    // The team is opened first and its name and season are put over the opened record afterwards;
    // the other way round, opening could replace them. The report is loaded last, into a viewer
    // that already has its team.
    openTeam(t);
    TeamState &team = t.app().record<TeamState>();
    team.lines.PlayerNames[1] = teamName;
    team.lines.setKey(1, "2024");
    // A fixed version keeps the tests independent of the program's real one.
    t.app().record<ShellState>().ProgramVersion = QStringLiteral("1.0");
    frmListbox &w = openViewer(t);
    loadReport(t, w, fixture, SaveFixtures);
    return w;
}

// Runs a Python script on a file and returns what it prints as JSON; null without Python.
QJsonDocument python(const QString &script, const QString &path)
{
    // The script is handed over with -c, so the path reaches it as sys.argv[1].
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (exe.isEmpty())
        return {};
    QProcess p;
    p.start(exe, {QStringLiteral("-c"), script, path});
    // A time limit of -1 waits until Python ends. A failing script puts its error text into the
    // test log.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qWarning() << p.readAllStandardError();
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}

// A small page for the tests that call ReportExport directly. The first row holds the column
// headings; the blank in " 5" is there to show that cells are written with their padding.
ExportPage page(const QStringList &headings, const QList<QStringList> &rows = {{"Player", "Yds"}, {"Ann", " 5"}})
{
    ExportPage p;
    p.subject = "TEAM";
    p.headingLines = headings;
    p.rows = rows;
    return p;
}

} // namespace

// Each test makes its own application and viewer, or none at all where ReportExport is called
// directly, so the tests can run in any order.
class TestViewerExport : public QObject {
    Q_OBJECT
private slots:
    void formats_data()
    {
        // The menu number is the index into mnuExport: 0 text, 1 comma-separated, 2 web page, 3
        // roster. The stored file's extension also names the output, so "tricky.csv" leads to
        // "out.csv".
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("teamName");
        QTest::addColumn<QString>("status");
        QTest::newRow("text") << 0 << "tricky.sts" << "tricky.txt" << "Riverside Hawks"
                              << "File operation successful";
        QTest::newRow("comma") << 1 << "tricky.sts" << "tricky.csv" << "Riverside Hawks"
                               << "File operation successful";
        // This team name has quotes and an ampersand, characters that HTML gives a meaning of
        // their own.
        QTest::newRow("web page") << 2 << "tricky.sts" << "tricky.htm" << "Riverside \"Hawks\" & Co"
                                  << "File operation successful";
        QTest::newRow("roster") << 3 << "roster.sts" << "roster.ros" << "Riverside Hawks"
                                << "Score-it roster export successful";
        // A game's box score: its players, not its "Opponents" or "Total for Game" rows.
        QTest::newRow("roster of a box score") << 3 << "boxscore.sts" << "boxscore.ros" << "Riverside Hawks"
                                               << "Score-it roster export successful";
    }
    // Each export writes its format byte for byte and leaves the report's name and edited mark
    // alone, so a later Save still writes the report, not the export.
    void formats()
    {
        QFETCH(int, menu);
        QFETCH(QString, fixture);
        QFETCH(QString, golden);
        QFETCH(QString, teamName);
        QFETCH(QString, status);
        TestApp t;
        frmListbox &w = exportViewer(t, fixture, teamName);
        const QString report = t.dataFolder() + fixture;
        // The tag carries the report's path and the edited mark. Setting it by hand lets the test
        // see whether the export touches either.
        w.setTag(report + " (edited)");
        answerFileDialog(t, t.dataFolder(), "out." + golden.section('.', -1));
        // The roster export reports its success in the status line alone, so no message box is
        // expected for it.
        if (menu != 3)
            t.prompts().answerMsg(Answer::OK, "Export Complete");
        w.mnuExport[menu]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        const QString out = t.dataFolder() + "out." + golden.section('.', -1);
        QCOMPARE(readBytes(out), readBytes(SaveFixtures + golden));
        QCOMPARE(w.panelStatus.Caption(), status);
        QCOMPARE(w.Tag(), report + " (edited)");

        const QByteArray exported = readBytes(out);
        // The save that follows must go to the report: the mark disappears from the tag, the
        // exported file keeps its bytes, and the report's file has its ":ENDKEY:" line.
        w.SaveStatReport(SaveReportMode::Save);
        QCOMPARE(w.Tag(), report);
        QCOMPARE(readBytes(out), exported);
        QVERIFY(readBytes(report).contains(":ENDKEY:"));
    }

    // No at the question appends to the old file (a web page without its head lines); Yes
    // replaces it; the roster file may only be replaced.
    void existingExports()
    {
        TestApp t;
        frmListbox &w = exportViewer(t, "tricky.sts");
        const QString csv = t.dataFolder() + "out.csv";
        // The same file is exported to twice: first with No, which puts the export after the old
        // line, then with Yes, which leaves nothing but the export.
        writeFile(csv, "old,line\r\n");
        answerFileDialog(t, t.dataFolder(), "out.csv");
        t.prompts().answerMsg(Answer::No, "<No> to Append");
        t.prompts().answerMsg(Answer::OK, "Export Complete");
        w.mnuExport_Click(1);
        QCOMPARE(readBytes(csv), "old,line\r\n" + readBytes(SaveFixtures + "tricky.csv"));

        answerFileDialog(t, t.dataFolder(), "out.csv");
        t.prompts().answerMsg(Answer::Yes, "<Yes> to Replace");
        t.prompts().answerMsg(Answer::OK, "Export Complete");
        w.mnuExport_Click(1);
        QCOMPARE(readBytes(csv), readBytes(SaveFixtures + "tricky.csv"));

        const QString htm = t.dataFolder() + "stats.htm";
        // In the first pass stats.htm does not exist yet, so no question is expected and the Yes
        // goes unused. The second pass finds the file and answers No to append.
        for (int answer : {int(Answer::Yes), int(Answer::No)}) {
            if (answer == Answer::No)
                t.prompts().answerMsg(answer, "already exists");
            answerFileDialog(t, t.dataFolder(), "stats.htm");
            t.prompts().answerMsg(Answer::OK, "Export Complete");
            w.mnuExport_Click(2);
        }
        const QStringList lines = linesOf(readBytes(htm));
        // Two opening tags show that the second page was put after the first and did not replace
        // it.
        QCOMPARE(lines.count("<HTML>"), 2);
        QCOMPARE(lines.filter("<meta").size(), 2);
        QCOMPARE(lines.filter("Created using").size(), 2);

        const QString ros = t.dataFolder() + "out.ros";
        writeFile(ros, "old\r\n");
        answerFileDialog(t, t.dataFolder(), "out.ros");
        // Refusing to replace the roster is followed by another file dialog, which is cancelled to
        // end the command; the old file must come through unchanged.
        t.prompts().answerMsg(Answer::Cancel, "OK to Replace");
        cancelFileDialog(t);
        w.mnuExport_Click(3);
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(ros), QByteArray("old\r\n"));
    }

    // Appending to a file whose last line has no line end (an editor saved it so) starts the
    // export on a line of its own: the old last row and the export's first stay apart.
    void appendAfterAnUnendedLastLine_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("firstNew");
        // The last column is the export's first line, the report's subject. In the comma-separated
        // form its inner quotes are doubled and the whole is put in quotes.
        QTest::newRow("comma") << 1 << "out.csv" << QByteArray("old,line") << QByteArray("\"Ben \"\"Bo\"\" Adams\"");
        // A TAB at the end is not a line end, so the break has to be added here too.
        QTest::newRow("text") << 0 << "out.txt" << QByteArray("old\tline\t") << QByteArray("Ben \"Bo\" Adams");
        QTest::newRow("web page") << 2 << "stats.htm" << QByteArray("</BODY></HTML>") << QByteArray("<HTML>");
        // The counter case: the file already ends with CR LF and must not get a blank line in
        // between.
        QTest::newRow("ended by CR LF") << 1 << "out.csv" << QByteArray("old,line\r\n")
                                        << QByteArray("\"Ben \"\"Bo\"\" Adams\"");
    }
    void appendAfterAnUnendedLastLine()
    {
        QFETCH(int, menu);
        QFETCH(QString, name);
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, firstNew);
        TestApp t;
        frmListbox &w = exportViewer(t, "tricky.sts");
        const QString path = t.dataFolder() + name;
        writeFile(path, old);
        answerFileDialog(t, t.dataFolder(), name);
        t.prompts().answerMsg(Answer::No, "already exists");
        t.prompts().answerMsg(Answer::OK, "Export Complete");
        w.mnuExport[menu]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        const QByteArray bytes = readBytes(path);
        // Builds the expected beginning: "old,line" becomes "old,line" and CR LF, followed by the
        // export's first line, while an old text that already ends with CR LF is taken as it is.
        QByteArray start = old;
        if (!start.endsWith("\r\n"))
            start += "\r\n";
        QVERIFY2(bytes.startsWith(start + firstNew + "\r\n"), bytes.left(80).constData());
    }

    // A write that fails, appending too, leaves the old file as it was.
    void failedExportKeepsTheOldFile()
    {
        TestApp t;
        frmListbox &w = exportViewer(t, "tricky.sts");
        const QString csv = t.dataFolder() + "out.csv";
        // 62 bytes with the line end, which fits under the cap of 100 used below. That leaves 38
        // bytes, and the first two lines of the export alone take 20 and 32, so appending has to
        // fail.
        const QByteArray old = QByteArray(60, 'o') + "\r\n";
        writeFile(csv, old);
        answerFileDialog(t, t.dataFolder(), "out.csv");
        t.prompts().answerMsg(Answer::No, "<No> to Append");
        // No wording is given for the failure message; the status line is checked instead.
        t.prompts().answerMsg(Answer::OK);
        {
            // The braces limit the cap's life to the export, so it is gone before the checks read
            // the file.
            const FileSizeCap cap(100);
            w.mnuExport_Click(1);
        }
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(csv), old);
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Problem Saving File.  Try Save As"));
    }

    // The comma-separated file reads back cell for cell with Python's csv module, line breaks
    // and quotes inside cells included.
    void commaSeparatedReadsBack()
    {
        TestApp t;
        frmListbox &w = exportViewer(t, "tricky.sts");
        // Puts a line break, a comma and quotes into one cell, the three things that can break a
        // comma-separated row apart.
        w.GridStats.model().setTextMatrix(2, 2, "two\r\nlines, \"quoted\"");
        answerFileDialog(t, t.dataFolder(), "out.csv");
        t.prompts().answerMsg(Answer::OK, "Export Complete");
        w.mnuExport_Click(1);
        // newline='' hands line breaks to the csv module untouched; without it Python would turn
        // the CR LF inside the cell into a bare LF and the comparison would fail. The file is read
        // as cp1252.
        const QJsonDocument doc = python(
            "import csv, json, sys\n"
            "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='cp1252')))))\n",
            t.dataFolder() + "out.csv");
        if (doc.isNull())
            QSKIP("python3 is not on this machine");
        const QJsonArray rows = doc.array();
        // Two heading lines come first, then the grid from its heading row on. Grid row 2 is
        // therefore rows[4], and the changed cell in column 2 is its third field.
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[0].toArray(), QJsonArray({"Ben \"Bo\" Adams"}));
        QCOMPARE(rows[1].toArray(), QJsonArray({"Spring <Classic> & Cup, 2024"}));
        QCOMPARE(rows[3].toArray(), QJsonArray({"Ben \"Bo\" Adams", " 45", "fast, strong"}));
        QCOMPARE(rows[4].toArray(), QJsonArray({"Carl <b>Boyd</b>", "", "two\r\nlines, \"quoted\""}));
    }

    // A box score's score by periods reads back as a table: each of its TAB-parted columns a
    // field of its own; the other heading lines stay one field each.
    void commaSeparatedScoreByPeriods()
    {
        // Starts from a report whose heading text contains a small table parted by TABs, above the
        // grid of players.
        TestApp t;
        frmListbox &w = exportViewer(t, "boxscore.sts");
        answerFileDialog(t, t.dataFolder(), "out.csv");
        t.prompts().answerMsg(Answer::OK, "Export Complete");
        w.mnuExport[1]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        const QJsonDocument doc = python(
            "import csv, json, sys\n"
            "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='cp1252')))))\n",
            t.dataFolder() + "out.csv");
        if (doc.isNull())
            QSKIP("python3 is not on this machine");
        const QJsonArray rows = doc.array();
        QCOMPARE(rows[0].toArray(), QJsonArray({"Northgate"}));
        QCOMPARE(rows[1].toArray(), QJsonArray({"Riverside Hawks vs Northgate played on 09/12/26  Score: 10 - 17"}));
        // A blank heading line comes back from the csv module as a row without fields.
        QCOMPARE(rows[3].toArray(), QJsonArray());
        // The TABs become field borders, while the blanks that pad the names to the 15 letters of
        // "Riverside Hawks" stay in the field. The line with the score above has no TAB and so
        // remains a single field.
        QCOMPARE(rows[5].toArray(),
                 QJsonArray({"Team           ", "Final", "#Pos", "Time", "1st", "2nd", "3rd", "4th"}));
        QCOMPARE(rows[6].toArray(), QJsonArray({"Riverside Hawks", "10", "10", "24:20", "3", "7", "0", "0"}));
        QCOMPARE(rows[7].toArray(), QJsonArray({"Northgate      ", "17", "11", "23:40", "7", "0", "3", "7"}));
        QCOMPARE(rows[9].toArray(), QJsonArray({"Game Notes:"}));
        // The grid's own heading row follows after all the heading lines.
        QCOMPARE(rows[13].toArray().first().toString(), QStringLiteral("Player"));
    }

    // A heading piece that holds a comma or a quote keeps its quotes, a line without TABs is one
    // field as before.
    void commaSeparatedHeadingFields()
    {
        // The first line returned is the page's subject, so the four heading lines start at index
        // 1. The TAB at the end of "Team\tFinal\t" adds no empty field, and a line of one TAB
        // gives an empty line.
        const QStringList lines = ReportExport::csvLines(
            page({"Title, 2026", "Team\tFinal\t", "Smith, \"Sons\"\t10\t", "\t"}));
        QCOMPARE(lines.mid(1, 4), QStringList({"\"Title, 2026\"", "Team,Final", "\"Smith, \"\"Sons\"\"\",10", ""}));
    }

    // The Score-it roster keeps a team or player name that holds double quotes, accents and
    // separators in its own field: each line reads back whole, every value in its place.
    void scoreItRosterKeepsQuotedNames()
    {
        TestApp t;
        // The names are chosen to hit what could split or garble a field: quotes at the start and
        // in the middle, a comma, a semicolon, angle brackets and accented letters.
        frmListbox &w = exportViewer(t, "roster.sts", QString::fromUtf8("\"Ñandú\" & Co."));
        w.GridStats.model().setTextMatrix(1, 0, QString::fromUtf8("Jim \"Bear\" Smith"));
        w.GridStats.model().setTextMatrix(2, 0, QString::fromUtf8("Zoë O’Brien, Jr.; <b>"));
        answerFileDialog(t, t.dataFolder(), "out.ros");
        w.mnuExport[3]->userClick();
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Score-it roster export successful"));
        // skipinitialspace is needed because the roster writes a blank after some commas, as in
        // "Ann", 4; without it the blank would become part of the value.
        const QJsonDocument doc = python(
            "import csv, json, sys\n"
            "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='cp1252'), "
            "skipinitialspace=True))))\n",
            t.dataFolder() + "out.ros");
        if (doc.isNull())
            QSKIP("python3 is not on this machine");
        const QJsonArray rows = doc.array();
        QCOMPARE(rows[1].toArray(), QJsonArray({QString::fromUtf8("\"Ñandú\" & Co."), ""}));
        // The fields are the name, the number, the position code and a closing 1. The quotes and
        // the comma in the names must not push the later ones out of place.
        QCOMPARE(rows[2].toArray(), QJsonArray({"Jim \"Bear\" Smith", "12", "1", "1"}));
        QCOMPARE(rows[3].toArray(), QJsonArray({QString::fromUtf8("Zoë O’Brien, Jr.; <b>"), "7", "S", "1"}));
        QCOMPARE(rows[4].toArray(), QJsonArray({"Cy Dunn", "9", "S", "1"}));
    }

    // The web page carries the report's texts as text, never as markup: a parser finds only
    // the page's own tags, and every cell, heading and name as data.
    void webPageIsEscaped()
    {
        // Markup is planted in three places: the team name, a grid cell and the home page setting.
        // The first two must appear as plain text, and the third must not become a link.
        TestApp t;
        frmListbox &w = exportViewer(t, "tricky.sts", "<script>alert(1)</script>");
        w.GridStats.model().setTextMatrix(1, 2, "<img src=x onerror=alert(1)>");
        t.app().settings().SaveSetting(Prompts::programName(), "Web", "HomePage", "javascript:alert(1)");
        answerFileDialog(t, t.dataFolder(), "stats.htm");
        t.prompts().answerMsg(Answer::OK, "Export Complete");
        w.mnuExport_Click(2);
        // The planted address is not http or https, so the page must not hold a link at all. This
        // check does not need Python.
        QVERIFY(!readBytes(t.dataFolder() + "stats.htm").contains("href"));
        // The parser collects the tags it meets, in lower case, and the text between them with the
        // character references already decoded. A properly escaped name therefore comes back in
        // its original spelling.
        const QJsonDocument doc = python(
            "import html.parser, json, sys\n"
            "class P(html.parser.HTMLParser):\n"
            "    def __init__(self):\n"
            "        super().__init__(); self.tags = set(); self.data = []\n"
            "    def handle_starttag(self, tag, attrs): self.tags.add(tag)\n"
            "    def handle_endtag(self, tag): self.tags.add(tag)\n"
            "    def handle_data(self, d): self.data.append(d)\n"
            "p = P(); p.feed(open(sys.argv[1], encoding='cp1252').read()); p.close()\n"
            "print(json.dumps({'tags': sorted(p.tags), 'data': p.data}))\n",
            t.dataFolder() + "stats.htm");
        if (doc.isNull())
            QSKIP("python3 is not on this machine");
        QStringList tags;
        for (const auto &tag : doc.object()["tags"].toArray())
            tags << tag.toString();
        // The list has no script, img, b or a, so a planted text that got through as markup would
        // show up as a tag outside it.
        const QStringList allowed{"body", "center", "div", "head", "html", "meta", "p", "table", "td", "th", "title", "tr"};
        for (const QString &tag : tags)
            QVERIFY2(allowed.contains(tag), qPrintable(tag));
        QStringList data;
        for (const auto &piece : doc.object()["data"].toArray())
            data << piece.toString();
        // contains looks for a whole piece of text equal to the string, so a name cut in two by a
        // tag would not be found.
        QVERIFY(data.contains("<script>alert(1)</script>"));
        QVERIFY(data.contains("<img src=x onerror=alert(1)>"));
        QVERIFY(data.contains("Carl <b>Boyd</b>"));
        QVERIFY(data.contains("A & B"));
    }

    void creditLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("link");
        QTest::newRow("https") << "https://example.org/team?a=1&b=2" << true;
        QTest::newRow("http") << "http://example.org/" << true;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.org/" << false;
        // The scheme alone is not enough: this address begins with http but has no host between
        // its slashes.
        QTest::newRow("no host") << "http:///x" << false;
        QTest::newRow("relative") << "home.htm" << false;
        QTest::newRow("empty") << "" << false;
    }
    // Only an http(s) address becomes the credit link, and it is escaped as an attribute.
    void creditLink()
    {
        QFETCH(QString, address);
        QFETCH(bool, link);
        WebPageInfo info;
        info.creditAddress = address;
        // The credit line is there in every case; the address decides only whether it has a link.
        // The report's own content does not matter here, so the page has no heading lines.
        const QStringList lines = ReportExport::webPageLines(page({}), info);
        const QStringList credit = lines.filter("Created using Brindlecap Hexamonde");
        QCOMPARE(credit.size(), 1);
        QCOMPARE(credit.first().contains("<a href="), link);
        // The https row has an ampersand in its query, so it tells an escaped address from one
        // copied in as it stands.
        if (link)
            QVERIFY(credit.first().contains("href=\"" + ReportExport::htmlEscaped(address) + "\""));
    }

    // A heading line holding R, H and E and the two after it become a table of their own above
    // the report's; the heading lines after them move below it.
    void webPageHeadingTable()
    {
        // The second line has the R, H and E, so it and the lines for Home and Away form the first
        // table. "Title" stays above it, and the two notes end up below the report's table.
        const QStringList lines = ReportExport::webPageLines(
            page({"Title", "\tR\tH\tE", "Home\t3\t5", "Away\t1\t2", "Note <1>", "Note 2"}), WebPageInfo{});
        // Skips the head of the page by starting after the first centred paragraph. Without such a
        // line indexOf gives -1, the whole page is compared and the test fails.
        const QStringList body = lines.mid(lines.indexOf("<p align=center>") + 1);
        // In both tables the first cell of a row is aligned left and the others right, and the
        // angle brackets of "Note <1>" are escaped.
        const QStringList expected{
            "Title</p><p align=center>",
            "<div align=center><center>",
            "<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>",
            "<TR><Th align=left></Th><Th align=right>R</Th><Th align=right>H</Th><Th align=right>E</Th></TR>",
            "<TR><TD align=left>Home</TD><TD align=right>3</TD><TD align=right>5</TD></TR>",
            "<TR><TD align=left>Away</TD><TD align=right>1</TD><TD align=right>2</TD></TR>",
            "</TR>",
            "</TABLE>",
            "<div align=center><center>",
            "<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>",
            "<TR><Th align=left>Player</Th><Th align=right>Yds</Th></TR>",
            "<TR><TD align=left>Ann</TD><TD align=right> 5</TD></TR>",
            "</TR>",
            "</TABLE>",
            "Note &lt;1&gt;</p><p>Note 2</p><p>",
            "</BODY></HTML>",
        };
        QCOMPARE(body, expected);
    }

    void positionCodes_data()
    {
        // The blank counts: "P " gives 1 but a bare "P" falls to "S", the code that an empty cell
        // gets too. "C Back" is recognised by its beginning, the letter and the blank.
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("code");
        QTest::newRow("P and blank") << "P " << "1";
        QTest::newRow("P alone") << "P" << "S";
        QTest::newRow("C and blank") << "C Back" << "2";
        QTest::newRow("QB") << "QB" << "S";
        QTest::newRow("SF") << "SF" << "10";
        QTest::newRow("LC") << "LC" << "8";
        QTest::newRow("lower case") << "ss" << "S";
        QTest::newRow("empty") << "" << "S";
    }
    void positionCodes()
    {
        QFETCH(QString, cell);
        QFETCH(QString, code);
        QCOMPARE(ReportExport::positionCode(cell), code);
    }

    // Without number and position columns a kept row has an empty number and an empty code.
    void rosterWithoutNumberOrPosition()
    {
        // The number is found under the heading "Num ", blank included, and written as it stands
        // in the cell. With no position column the code is an empty pair of quotes.
        const QStringList lines = ReportExport::rosterLines("Hawks", {{"Player", "Num ", "Yds"}, {"Ann", " 4", " 9"}});
        QCOMPARE(lines.last(), QStringLiteral("\"Ann\", 4,\"\", 1"));
        // Without a number column nothing at all stands between the commas, so the fields after it
        // keep their places. The yards are not carried over in either case.
        const QStringList none = ReportExport::rosterLines("Hawks", {{"Player", "Yds"}, {"Ann", " 9"}});
        QCOMPARE(none.last(), QStringLiteral("\"Ann\",,\"\", 1"));
    }

    void headingLines_data()
    {
        // A line end closes a line and does not open another: "A", "B" with or without the last CR
        // LF gives two lines. A blank line inside is kept, and an empty text gives no line, not
        // one empty one.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("ended") << "A\r\nB\r\n" << QStringList{"A", "B"};
        QTest::newRow("last unended") << "A\r\nB" << QStringList{"A", "B"};
        QTest::newRow("blank line") << "A\r\n\r\nB" << QStringList{"A", "", "B"};
    }
    void headingLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(ReportExport::headingLines(text), lines);
    }

    // A name typed into the player list to look for a player, and not chosen, names no report:
    // the text and comma-separated exports, a save and the page kept behind a tab still take
    // the subject of the report shown.
    void typedPlayerNameIsNotTheSubject_data()
    {
        // Actions 0 and 1 double as the index into mnuExport; 2 stands for a save.
        QTest::addColumn<int>("action");
        QTest::newRow("text export") << 0;
        QTest::newRow("comma export") << 1;
        QTest::newRow("save") << 2;
    }
    void typedPlayerNameIsNotTheSubject()
    {
        QFETCH(int, action);
        TestApp t;
        frmListbox &w = exportViewer(t, "tricky.sts");
        const QString subject = w.cmbPlayers.Text();
        QCOMPARE(subject, QStringLiteral("Ben \"Bo\" Adams"));
        // Real key presses go to the edit field inside the player list, as when a user types. With
        // the old text selected, "Gr" replaces it.
        QLineEdit *edit = w.cmbPlayers.widget()->findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, "Gr");
        // Makes sure that the list really shows another text now; otherwise the checks below would
        // pass without testing anything.
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("Gr"));
        if (action < 2) {
            const QString golden = action == 0 ? "tricky.txt" : "tricky.csv";
            const QString out = t.dataFolder() + "out." + golden.section('.', -1);
            answerFileDialog(t, t.dataFolder(), "out." + golden.section('.', -1));
            t.prompts().answerMsg(Answer::OK, "Export Complete");
            w.mnuExport[action]->userClick();
            QCOMPARE(t.prompts().pending(), 0);
            // The stored files are the ones used by the formats test, so the typed text must not
            // change a single byte.
            QCOMPARE(readBytes(out), readBytes(SaveFixtures + golden));
        } else {
            w.setTag(t.dataFolder() + "tricky.sts (edited)");
            w.mnuSave[1]->userClick();
            // The first line of a saved report is its subject. Splitting at LF leaves a CR at the
            // end of the line, which trimmed removes.
            const QList<QByteArray> lines = readBytes(t.dataFolder() + "tricky.sts").split('\n');
            QCOMPARE(lines.value(0).trimmed(), subject.toLatin1());
            // Opened again, the list names the report's own subject.
            w.LoadReportIntoViewer(t.dataFolder(), "tricky.sts");
            QCOMPARE(w.cmbPlayers.Text(), subject);
        }
    }

    void screenshotAfterAnExport()
    {
        TestApp t;
        // The main window gets a fixed size and is shown before the viewer opens, so the viewer is
        // placed in a work area of known size.
        Mainmenu &main = t.app().mainmenu();
        main.resize(1280, 800);
        main.show();
        frmListbox &w = exportViewer(t, "roster.sts");
        answerFileDialog(t, t.dataFolder(), "roster.ros");
        w.mnuExport_Click(3);
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        w.GridStats.sync();
        // The viewer's window must lie wholly inside the work area, or the picture would show it
        // cut off.
        QVERIFY(main.mdiArea()->rect().contains(w.subWindow()->geometry()));
        // Saving a picture does not create missing folders, so the path is made first.
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(main.grab().save(TEST_BUILD_DIR "/screenshots/viewerexport.png"));
    }
};

#include "testmain.h"
// As the class has Q_OBJECT and is declared in this .cpp file, its generated .moc file is included
// below it.
BRINDLE_TEST(TestViewerExport)
#include "tst_viewerexport.moc"
