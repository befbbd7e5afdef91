/*
 * Checks how a typed name is split into folder, base name and extension, and what
 * writeHtmlReportFile puts on disk and reports back. The page-writing tests take a request from
 * hawksRequest, change a few fields, write into a temporary folder of their own and then compare
 * bytes or result fields. pagesParse writes nothing: it reads the golden files that goldenPages
 * ties byte for byte to the writer. A deliberate change in page text therefore needs new golden
 * files, and the fixture and those files have to stay in step.
 */
#include "web/htmlreportfile.h"
#include "web/webexportrun.h"

#include "testfiles.h"
#include "testmain.h"
#include "webfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Make HTML Files: the typed name to a page file, the page head, tables and end, and a failed
// write kept a failure.
class TestWebPage : public QObject {
    Q_OBJECT
private slots:
    // The folder comes off first, so a folder with a dot stays whole.
    void fileName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("extension");
        QTest::newRow("bare") << "stats" << "/data/" << "stats" << "htm";
        // Upper-case HTML falls back to htm, while lower-case html in the next row is kept, and
        // HTM keeps its capitals.
        QTest::newRow("HTML") << "stats.HTML" << "/data/" << "stats" << "htm";
        QTest::newRow("html") << "stats.html" << "/data/" << "stats" << "html";
        QTest::newRow("HTM keeps its case") << "stats.HTM" << "/data/" << "stats" << "HTM";
        // An extension that is not a page extension is dropped from the base name and replaced by
        // the default: stats.001 gives stats and htm.
        QTest::newRow("numbered") << "stats.001" << "/data/" << "stats" << "htm";
        QTest::newRow("game list") << "stats.GAM" << "/data/" << "stats" << "htm";
        QTest::newRow("folder") << "/srv/web/stats.htm" << "/srv/web/" << "stats" << "htm";
        // Searching the whole text for a dot would cut at .local and lose the real base name.
        QTest::newRow("folder with a dot") << "/home/u/.local/share/stats" << "/home/u/.local/share/" << "stats"
                                           << "htm";
        QTest::newRow("dotted folder, extension") << "/a.b/stats.html" << "/a.b/" << "stats" << "html";
        // Backslashes count as separators and come back as slashes. The leading one makes the
        // folder absolute, so /data is not put in front.
        QTest::newRow("backslashes") << "\\web\\stats" << "/web/" << "stats" << "htm";
        // A relative folder is placed under the default folder, so web/stats ends up in
        // /data/web/.
        QTest::newRow("relative folder") << "web/stats" << "/data/web/" << "stats" << "htm";
        // A typed text that ends in a slash has no base name. The empty base is not flagged as a
        // bad name, here or in the next row.
        QTest::newRow("folder alone") << "/home/u/.local/" << "/home/u/.local/" << "" << "htm";
        QTest::newRow("extension alone") << ".htm" << "/data/" << "" << "htm";
    }
    void fileName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(QString, base);
        QFETCH(QString, extension);
        // The default folder is passed without its closing slash, yet the expected folders end in
        // one, because the function adds it. The last-extension argument is left out, so bare
        // names get htm.
        const WebPageFileName name = webPageFileName(typed, QStringLiteral("/data"));
        QCOMPARE(name.folder, folder);
        QCOMPARE(name.baseName, base);
        QCOMPARE(name.extension, extension);
        QVERIFY(!name.badName);
    }

    void nameWithoutDotKeepsTheLastExtension()
    {
        // The third argument is the extension used when the typed name has none. Here the default
        // folder already ends in a slash.
        QCOMPARE(webPageFileName("stats", "/data/", "html").extension, QStringLiteral("html"));
        // The literal is split in two because a hex escape takes as many hex digits as follow: the
        // "a" of "ats" would otherwise become part of the character code.
        QVERIFY(webPageFileName(QStringLiteral("st\x01" "ats"), "/data/").badName);
    }

    // The pages against files written by hand: styles, script and key on; all off; and a second
    // page appended with the short head.
    void goldenPages_data()
    {
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QString>("golden");
        QTest::newRow("styles and script") << true << "styled.htm";
        QTest::newRow("plain") << false << "plain.htm";
    }
    void goldenPages()
    {
        QFETCH(bool, styled);
        QFETCH(QString, golden);
        QTemporaryDir dir;
        HtmlReportFileRequest request = hawksRequest(dir.path() + QLatin1Char('/'));
        if (!styled) {
            // These three are switched off together because plain.htm was written with none of
            // them. The styled row uses the fixture's settings as they come.
            request.options.useStyles = 0;
            request.options.sortScript = 0;
            request.options.statDescriptions = 0;
        }
        const HtmlReportFileResult result = writeHtmlReportFile(request);
        QVERIFY2(result.status.ok(), qPrintable(result.status.text));
        QCOMPARE(result.filesMade, QStringList{dir.filePath("stats.htm")});
        QCOMPARE(result.statusText, QStringLiteral("File operation successful"));
        // Raw bytes are compared, so line ends and character encoding count as well as the visible
        // text.
        QCOMPARE(readBytes(dir.filePath("stats.htm")), readBytes(webData(golden.toLatin1().constData())));
    }

    // The appended page's table takes the next ID of its tab: the file holds a "TAB0" already.
    void appendedPage()
    {
        QTemporaryDir dir;
        HtmlReportFileRequest request = hawksRequest(dir.path() + QLatin1Char('/'));
        // The first write has to succeed before AppendToPage is set, since the second page goes
        // behind what this one leaves on disk.
        QVERIFY(writeHtmlReportFile(request).status.ok());
        request.run.AppendToPage = true;
        const HtmlReportFileResult result = writeHtmlReportFile(request);
        QVERIFY(result.status.ok());
        QCOMPARE(result.filesMade.size(), 1);
        // The expected file is the two golden files joined end to end, so appending must leave the
        // first page's bytes unchanged.
        QCOMPARE(readBytes(dir.filePath("stats.htm")),
                 readBytes(webData("styled.htm")) + readBytes(webData("appended.htm")));
    }

    // A page that cannot be written is no success: the status line keeps the failure, nothing is
    // listed for upload, and an old page stays as it was.
    void failedWriteStaysAFailure()
    {
        QTemporaryDir dir;
        // The folder "missing" is not created, so the page file cannot be opened there.
        HtmlReportFileRequest request = hawksRequest(dir.filePath("missing") + QLatin1Char('/'));
        HtmlReportFileResult result = writeHtmlReportFile(request);
        QCOMPARE(result.status.number, 76);
        QVERIFY(result.filesMade.isEmpty());
        QCOMPARE(result.run.FilesMadeCount, 0);
        QCOMPARE(result.statusText, QStringLiteral("Problem Saving File.  Try Save As"));

        // The same request now points at a folder that exists, so the failures below come from the
        // write and not from the path.
        request.run.PageFolder = dir.path() + QLatin1Char('/');
        const QString path = dir.filePath("stats.htm");
        writeFile(path, "old page\r\n");
        // Both modes could harm the old page in their own way: replacing could lose it, and
        // appending could leave half a page behind it.
        for (bool append : {false, true}) {
            request.run.AppendToPage = append;
            // The cap is local to one pass. It is made after the old page is on disk and is gone
            // before the next pass makes its own.
            FileSizeCap cap(64);
            result = writeHtmlReportFile(request);
            QVERIFY(!result.status.ok());
            QVERIFY(result.filesMade.isEmpty());
            QCOMPARE(result.statusText, QStringLiteral("Problem Saving File.  Try Save As"));
        }
        // Checked after both passes, so neither the replacing nor the appending attempt may have
        // left a trace.
        QCOMPARE(readBytes(path), QByteArray("old page\r\n"));
    }

    void badNameIsNoSuccess()
    {
        QTemporaryDir dir;
        HtmlReportFileRequest request = hawksRequest(dir.path() + QLatin1Char('/'));
        // The line break goes straight into the request, so writeHtmlReportFile has to refuse the
        // name by itself. The test does not call webPageFileName first.
        request.run.PageBaseName = QStringLiteral("st\nats");
        const HtmlReportFileResult result = writeHtmlReportFile(request);
        QCOMPARE(result.message, QStringLiteral("Bad file name "));
        QCOMPARE(result.statusText, QStringLiteral("Bad file name "));
        QVERIFY(result.filesMade.isEmpty());
        // The folder must still be empty: the refusal has to come before a file is created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // Every visible tab in turn: counted pages, their tab's table ID, each page's heading lines.
    void allTabbedReports()
    {
        QTemporaryDir dir;
        HtmlReportFileRequest request = hawksRequest(dir.path() + QLatin1Char('/'));
        WebReportPage second = hawksPage();
        second.headingText = QStringLiteral("Defense Stats for Hawks\r\nTackles\r\n");
        // Tab 1 is left out on purpose, so that page count and tab number differ: the second page
        // is counted 2 in its anchors, and its table is TAB2.
        request.report = {{{0, hawksPage()}, {2, second}}, true, 0};
        HtmlReportFileResult result = writeHtmlReportFile(request);
        QVERIFY(result.status.ok());
        // Two pages are written and the value is 1, the last one's position in the page list
        // counted from zero. The second run also gives 1, because the page shown there sits at
        // position 1.
        QCOMPARE(result.lastPageWritten, 1);
        const QByteArray page = readBytes(dir.filePath("stats.htm"));
        QVERIFY(page.contains("<TABLE ID=TAB0 "));
        QVERIFY(page.contains("<TABLE ID=TAB2 "));
        // Both heading lines of the second page get an anchor with the same page number.
        QVERIFY(page.contains("<a name=\":2\">Defense Stats for Hawks</a>"));
        QVERIFY(page.contains("<a name=\":2\">Tackles</a>"));
        QVERIFY(!page.contains(": TEAM"));

        // Unticked, or a report without tabs: the page on screen alone, counted 1, table TAB0.
        request.options.allReports = false;
        // Position 1 is the defense page of tab 2. Written alone it is still numbered from the
        // start, with anchor 1 and table TAB0.
        request.report.shown = 1;
        result = writeHtmlReportFile(request);
        QCOMPARE(result.lastPageWritten, 1);
        const QByteArray one = readBytes(dir.filePath("stats.htm"));
        QVERIFY(one.contains("<TABLE ID=TAB0 "));
        QVERIFY(one.contains("<a name=\":1\">Defense Stats for Hawks</a>"));
        // This also shows that the second run replaced the file, since the first run had put TAB2
        // in it.
        QVERIFY(!one.contains("TAB2"));
    }

    // Text from the report, the team and the options never becomes markup.
    void everyTextIsEscaped()
    {
        QTemporaryDir dir;
        HtmlReportFileRequest request = hawksRequest(dir.path() + QLatin1Char('/'));
        // Holds the five characters that matter in HTML text and attributes: both angle brackets,
        // both quotes and the ampersand. The escaped form of the whole string is checked below.
        const QString evil = QStringLiteral("<script>x</script>\"'&");
        WebReportPage page = hawksPage();
        page.subject = evil;
        // The text stands once as a heading line and once as a cell in a tab-separated line, so
        // both ways of writing the heading are covered.
        page.headingText = QStringLiteral("Stats\r\n") + evil + QStringLiteral("\r\nR\tH\tE\r\n") + evil +
                           QStringLiteral("\t1\r\n");
        page.keyText = evil;
        page.rows[1][1] = evil;
        page.rows[2][0] = QString();
        page.rows[2][1] = evil;
        page.sortItems[1] = evil;
        request.report.pages = {{0, page}, {1, page}};
        request.report.tabbed = true;
        request.head.teamName = evil;
        request.head.seasonYear = evil;
        request.options.backLinkText = evil;
        // A quote and a bracket at the start would close the link's attribute and tag if they were
        // written as they are.
        request.options.backLinkTarget = QStringLiteral("\"><script>");
        request.options.stat.fontName = evil;
        request.options.heading.fontName = evil;
        // The border size is a string, so it can carry markup just like the names.
        request.options.borderSize = QStringLiteral("<b>");
        // Fonts and borders are written differently with styles on and off, so both forms are
        // checked with the same request.
        for (int styles : {1, 0}) {
            request.options.useStyles = styles;
            QVERIFY(writeHtmlReportFile(request).status.ok());
            const QByteArray out = readBytes(dir.filePath("stats.htm"));
            QVERIFY(out.contains("&lt;script&gt;x&lt;/script&gt;&quot;&#39;&amp;"));
            // The page may hold its own sort script, so the search includes the x that follows the
            // tag in the test text.
            QVERIFY(!out.contains("<script>x"));
            QVERIFY(!out.contains("\"><script>"));
            QVERIFY(!out.contains("<b>"));
        }
    }

    // The pages parse as HTML (the setup installs python3-html5lib for it).
    void pagesParse()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // A Python that cannot start or lacks the module gives a non-zero result here, and the
        // test is skipped rather than failed.
        if (python.isEmpty() || QProcess::execute(python, {"-c", "import html5lib"}) != 0)
            QSKIP("python3 with html5lib is not installed");
        // The parser is lenient, so untidy markup alone does not fail. A page without table rows
        // does: sys.exit with a text prints it to standard error and returns 1. Elements are
        // looked up in the XHTML namespace because html5lib puts them there.
        const char *script = "import sys, html5lib\n"
                             "p = html5lib.HTMLParser(strict=False)\n"
                             "for name in sys.argv[1:]:\n"
                             "    with open(name, 'rb') as f:\n"
                             "        doc = p.parse(f, transport_encoding='windows-1252')\n"
                             "    rows = doc.findall('.//{http://www.w3.org/1999/xhtml}tr')\n"
                             "    if not rows:\n"
                             "        sys.exit(name + ': no table rows')\n";
        QProcess parse;
        parse.start(python, {"-c", script, webData("styled.htm"), webData("plain.htm")});
        // Also false if the process did not start, so exitCode below is read from a finished run.
        QVERIFY(parse.waitForFinished(60000));
        QVERIFY2(parse.exitCode() == 0, parse.readAllStandardError().constData());
    }
};

// The Q_OBJECT class is declared in this .cpp file, so its .moc has to be included after it or the
// program will not link.
BRINDLE_TEST(TestWebPage)
#include "tst_webpage.moc"
