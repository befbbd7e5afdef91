/*
 * Checks how an event or scouting grid becomes a report, from the heading lines and file names to
 * the bytes a GridReportWriter leaves on disk. The small helpers at the top build a page or read a
 * golden file, and the slots then compare strings, line lists or whole files exactly. The tests
 * that write do so in a temporary folder that init makes afresh, and look at the folder's listing
 * as well as the file, so a stray or missing file shows up too. Writer outcomes come in three
 * kinds here: Written, NoData and Failed, and the last one carries an error number and text.
 */
#include "live/gridreport.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Stops the run through qFatal instead of QVERIFY, because QVERIFY in a helper would only return
// from the helper and let the test go on without its file. WriteOnly truncates, so the file holds
// exactly these bytes, and the QFile destructor closes and flushes it before the caller reads the
// folder.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// TEST_DATA_DIR has to be a string literal macro, since it is joined to the slash at compile time
// inside QStringLiteral.
QByteArray goldenBytes(const char *name) { return readBytes(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name)); }

// A small event grid: a cell with a line break, one with a TAB, an empty one, a letter outside ASCII.
GridReportPage playByPlayPage()
{
    // The blanks after Eagles are there on purpose: the heading has to drop them for the page to
    // match its golden file.
    return {PlayByPlayCaption,
            playByPlayHeading(QStringLiteral("Eagles  "), QStringLiteral("Hawks"), QStringLiteral("09-14-2024"),
                              QStringLiteral("21"), QStringLiteral("14")),
            {{"#", "Team", "Q", "Clock", "Down", "Event"},
             {"1", "Eagles", "1", "12:00", "1 & 10", QStringLiteral("Rush 4 yds by Jos\u00e9 Ruiz")},
             {"2", "Eagles", "1", "11:32", "", "Pass\r\ncomplete"},
             {"3", "Hawks", "1", "10:05", "1 & 10", "Punt\t40"}}};
}

GridReportPage headingOnly()
{
    // One row means the column titles alone, which the writer takes as a grid without data.
    return {PlayByPlayCaption, {QStringLiteral("Play by Play")}, {{"#", "Team", "Event"}}};
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row made there. QTEST and QFETCH find columns by name, so renaming a column means changing both
// slots.
class TestGridReport : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and before each data row, so a row finds no files left by the one
    // before it.
    void init()
    {
        // emplace first destroys the old QTemporaryDir, which removes that folder and its
        // contents, and then makes a new one.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        // The slash is kept in the member because the tests append file names to it directly.
        m_folder = m_dir->path() + QLatin1Char('/');
    }

    void playByPlayHeadingLines_data()
    {
        QTest::addColumn<QString>("our");
        QTest::addColumn<QString>("their");
        QTest::addColumn<QString>("scoreLine");
        QTest::newRow("both scores") << "21" << "14" << "  Score: 21 - 14";
        // An empty score still leaves the dash and the blank after it, so the expected line ends
        // in a blank.
        QTest::newRow("no opponent score") << "21" << "" << "  Score: 21 - ";
    }
    void playByPlayHeadingLines()
    {
        QFETCH(QString, our);
        QFETCH(QString, their);
        QFETCH(QString, scoreLine);
        // The two names are treated differently: the blanks after Eagles go, while the blank
        // before Hawks stays and gives two blanks after "vs".
        const QStringList lines = playByPlayHeading(QStringLiteral("Eagles   "), QStringLiteral(" Hawks"),
                                                    QStringLiteral("09-14-2024"), our, their);
        QCOMPARE(lines, (QStringList{"Play by Play", "Eagles vs  Hawks played on 09-14-2024", scoreLine}));
    }

    // The filter text names only the boxes that hold a value, always in the order Down, Dist,
    // Formation, Defense; the comparisons are exact.
    void scoutingFilter_data()
    {
        QTest::addColumn<QStringList>("boxes"); // down, distance, formation, defense
        QTest::addColumn<QString>("line");
        // "Formation" and "Defense" are the texts these boxes start with, so they count as no
        // choice and are left out of the line.
        QTest::newRow("down and distance") << QStringList{"3rd", "5", "Formation", "Defense"}
                                           << "Players report for: Eagles Down:3rd Dist:5";
        QTest::newRow("every box at its first text") << QStringList{"down", "dist", "Formation", "Defense"}
                                                     << "Players report for: Eagles";
        QTest::newRow("All everywhere") << QStringList{"All", "All", "All", "All"} << "Players report for: Eagles";
        // Only the exact word "All" means no choice; "all" is printed like any typed value.
        QTest::newRow("lower case all is a value") << QStringList{"all", "dist", "Formation", "Defense"}
                                                   << "Players report for: Eagles Down:all";
        // An emptied down or distance box differs from its first text, so its label is printed
        // with nothing after it. An emptied formation or defense box, two rows further down,
        // prints nothing.
        QTest::newRow("emptied down box") << QStringList{"", "dist", "Formation", "Defense"}
                                          << "Players report for: Eagles Down:";
        QTest::newRow("emptied distance box") << QStringList{"down", "", "Formation", "Defense"}
                                              << "Players report for: Eagles Dist:";
        QTest::newRow("emptied formation and defense") << QStringList{"down", "dist", "", ""}
                                                       << "Players report for: Eagles";
        QTest::newRow("defense alone") << QStringList{"All", "dist", "Formation", "Blitz 46"}
                                       << "Players report for: Eagles Defense:Blitz 46";
        QTest::newRow("all four") << QStringList{"2nd", "Long", "I Form", "4-3"}
                                  << "Players report for: Eagles Down:2nd Dist:Long Formation:I Form Defense:4-3";
        // The first texts are "down" and "dist" in small letters but "Formation" and "Defense"
        // with a capital, so changing the case of the first letter turns each into a value.
        QTest::newRow("first texts in other case") << QStringList{"Down", "Dist", "formation", "defense"}
                                                   << "Players report for: Eagles Down:Down Dist:Dist "
                                                      "Formation:formation Defense:defense";
    }
    void scoutingFilter()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, line);
        // The fourth and fifth arguments open the filter line as "Players report for: Eagles". The
        // boxes follow in the order down, distance, formation, defense, so a data row must hold
        // four entries or the indexing fails.
        const QStringList lines =
            scoutingHeading(QStringLiteral("Eagles "), QStringLiteral("Hawks"), QStringLiteral("09-14-2024"),
                            QStringLiteral("Players"), QStringLiteral("Eagles"), boxes[0], boxes[1], boxes[2],
                            boxes[3]);
        QCOMPARE(lines, (QStringList{"Scouting Report", "Eagles vs Hawks played on 09-14-2024", line}));
    }

    // The name is the team, an underscore, l for play by play or s for scouting, the number and
    // the extension of the format. Blanks around the number are dropped, so " 3 " gives
    // eagles_l3.html.
    void fileNames()
    {
        using F = GridReportFormat;
        QCOMPARE(playByPlayFileName(QStringLiteral("eagles"), QStringLiteral("3"), F::PageFile), "eagles_l3.sts");
        QCOMPARE(playByPlayFileName(QStringLiteral("eagles"), QStringLiteral(" 3 "), F::WebPage), "eagles_l3.html");
        QCOMPARE(scoutingFileName(QStringLiteral("eagles"), QStringLiteral("3"), F::PageFile), "eagles_s3.sts");
        QCOMPARE(scoutingFileName(QStringLiteral("eagles"), QStringLiteral("12"), F::WebPage), "eagles_s12.html");
    }

    // The files as the stat viewer and the browser get them, Windows-1252 and CR LF: TABs and line
    // breaks inside cells have become blanks, so every row keeps its columns.
    void writesTheGoldenFiles_data()
    {
        // The format travels as an int and is cast back at the call, so the enum itself need not
        // be a test data type.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("play by play page file") << int(GridReportFormat::PageFile) << "playbyplay.sts"
                                                << "eagles_l3.sts";
        QTest::newRow("scouting page file") << int(GridReportFormat::PageFile) << "scouting.sts" << "eagles_s3.sts";
        QTest::newRow("play by play web page") << int(GridReportFormat::WebPage) << "playbyplay.html"
                                               << "eagles_l3.html";
    }
    void writesTheGoldenFiles()
    {
        QFETCH(int, format);
        QFETCH(QString, golden);
        QFETCH(QString, fileName);
        GridReportPage page = playByPlayPage();
        GridReportWebInfo info{QStringLiteral("Eagles"), QStringLiteral("2024"), QStringLiteral("1.0"),
                               QStringLiteral("https://www.example.com/brindlecap")};
        // Chosen by the golden name and not by the format, because the scouting page and the play
        // by play page share the PageFile format.
        if (golden == QLatin1String("scouting.sts")) {
            page = {ScoutingCaption,
                    scoutingHeading(QStringLiteral("Eagles"), QStringLiteral("Hawks"), QStringLiteral("09-14-2024"),
                                    QStringLiteral("Players"), QStringLiteral("Eagles"), QStringLiteral("3rd"),
                                    QStringLiteral("5"), QStringLiteral("Formation"), QStringLiteral("Defense")),
                    {{"Play", "Count", "Yds", "Avg"}, {"Rush", "4", "17", "4.3"}, {"Pass", "2", "9", "4.5"}}};
        } else if (format == int(GridReportFormat::WebPage)) {
            // The web page gets texts with an ampersand and angle brackets, so its golden file
            // also covers escaping in headings and cells. The empty last argument is a missing
            // opponent score.
            page.headingLines = playByPlayHeading(QStringLiteral("Eagles"), QStringLiteral("Texas A&M"),
                                                  QStringLiteral("09-14-2024"), QStringLiteral("21"), QString());
            page.rows = {{"#", "Team", "Event"},
                         {"1", "Eagles", "Pass to Lee <Jr> & Kim"},
                         {"2", "", QStringLiteral("Sack by Jos\u00e9")}};
        }
        GridReportWriter writer;
        // The writer takes the folder with its closing slash and the bare file name as separate
        // arguments, and the format decides the content.
        QCOMPARE(writer.write(m_folder, fileName, GridReportFormat(format), page, info),
                 GridReportWriter::Outcome::Written);
        QCOMPARE(readBytes(m_folder + fileName), goldenBytes(qPrintable(golden)));
        // The listing must hold the report alone, so a working file left beside it under another
        // plain name fails the test.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{fileName});
    }

    // Every text of the page and the team is escaped where it enters the web page; the credit is
    // a link only to a web address.
    void webPageEscapesAndCredits_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("credit");
        // The ampersand in the address is escaped inside href too, so "?a=1&b=2" is written as
        // "?a=1&amp;b=2".
        QTest::newRow("web address") << "http://example.com/?a=1&b=2"
                                     << "<p align=left> <a href=\"http://example.com/?a=1&amp;b=2\">"
                                        "Created using Brindlecap Hexamonde</a> </p>";
        QTest::newRow("script") << "javascript:alert(1)" << "<p align=left> Created using Brindlecap Hexamonde </p>";
        // This text does not begin as a web address, so the credit stays plain and none of the
        // text reaches the page.
        QTest::newRow("quote breaking out") << "x\" onclick=\"alert(1)"
                                            << "<p align=left> Created using Brindlecap Hexamonde </p>";
        QTest::newRow("none") << "" << "<p align=left> Created using Brindlecap Hexamonde </p>";
    }
    void webPageEscapesAndCredits()
    {
        QFETCH(QString, address);
        QFETCH(QString, credit);
        // Markup characters are spread over the caption, the heading line, a title cell and a data
        // cell, because each of these enters the page at a different place.
        const GridReportPage page{QStringLiteral("<b>Report</b>"), {QStringLiteral("Lions \"A\" & <B>")},
                                  {{"<", "&"}, {"'", "line\r\nbreak"}}};
        const GridReportWebInfo info{QStringLiteral("Tom & Jerry's"), QStringLiteral("<2024>"),
                                     QStringLiteral("\"9\""), address};
        const QStringList lines = gridReportWebLines(page, info);
        // Positions count from 0, so this takes the third to sixth lines: the title, the two meta
        // lines and the credit. A line added to the top of the page shifts this and the two
        // comparisons below.
        QCOMPARE(lines.mid(2, 4),
                 (QStringList{"<TITLE>&lt;b&gt;Report&lt;/b&gt;</TITLE>",
                              "<meta name=\"description\" content=\"Statistics for Tom &amp; Jerry&#39;s. Year: "
                              "&lt;2024&gt;\">",
                              "<meta name=\"program\" content=\"Created using Brindlecap rev &quot;9&quot;\">",
                              credit}));
        QCOMPARE(lines.mid(9, 2), (QStringList{"Lions &quot;A&quot; &amp; &lt;B&gt;", "</p><p align=center>"}));
        // The first row uses Th cells and the next TD; the first column is aligned left and the
        // second right. CR and LF each become one blank, so "line\r\nbreak" ends up with two
        // blanks between its words.
        QCOMPARE(lines.mid(13, 2),
                 (QStringList{"<TR><Th align=left>&lt;</Th><Th align=right>&amp;</Th></TR>",
                              "<TR><TD align=left>&#39;</TD><TD align=right>line  break</TD></TR>"}));
    }

    // A grid of nothing but its heading row writes nothing: the last report stays whole.
    void noDataKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("page file") << int(GridReportFormat::PageFile);
        QTest::newRow("web page") << int(GridReportFormat::WebPage);
    }
    void noDataKeepsTheOldFile()
    {
        QFETCH(int, format);
        const QByteArray old = "an earlier report\r\nwith its rows\r\n";
        writeBytes(m_folder + QStringLiteral("eagles_l3.sts"), old);
        GridReportWriter writer;
        // The .sts name is used for both formats, as the format comes from its own argument. The
        // web info is left out here, so it has a default.
        QCOMPARE(writer.write(m_folder, QStringLiteral("eagles_l3.sts"), GridReportFormat(format), headingOnly()),
                 GridReportWriter::Outcome::NoData);
        // NoData is not an error, so the error number stays 0.
        QCOMPARE(writer.errorNumber(), 0);
        QCOMPARE(readBytes(m_folder + QStringLiteral("eagles_l3.sts")), old);
        // The same grid under a name that does not exist yet must not create an empty file either.
        QCOMPARE(writer.write(m_folder, QStringLiteral("eagles_l4.sts"), GridReportFormat(format), headingOnly()),
                 GridReportWriter::Outcome::NoData);
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{"eagles_l3.sts"});
    }

    // A second run replaces the first run's file whole, found in any letter case.
    void secondRunReplaces()
    {
        // The old file differs from the new name in letter case and holds only x, so any old byte
        // that survived would break the golden comparison.
        writeBytes(m_folder + QStringLiteral("EAGLES_L3.STS"), QByteArray(4000, 'x'));
        GridReportWriter writer;
        QCOMPARE(writer.write(m_folder, QStringLiteral("eagles_l3.sts"), GridReportFormat::PageFile, playByPlayPage()),
                 GridReportWriter::Outcome::Written);
        QCOMPARE(writer.write(m_folder, QStringLiteral("eagles_l3.sts"), GridReportFormat::PageFile, playByPlayPage()),
                 GridReportWriter::Outcome::Written);
        // One file remains and it keeps the spelling it had on disk. On a case-sensitive file
        // system a plain open of the small-letter name would have made a second file.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{"EAGLES_L3.STS"});
        QCOMPARE(readBytes(m_folder + QStringLiteral("EAGLES_L3.STS")), goldenBytes("playbyplay.sts"));
    }

    // A write that cannot be made fails with the error's number and leaves nothing half-written.
    void failedWrite_data()
    {
        // "full" is a marker that the test looks for, not a folder; the other values are appended
        // to the temporary folder, and the empty one means that folder itself.
        QTest::addColumn<QString>("where"); // a folder below the temporary one, "full" for a full disk
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("number");
        QTest::newRow("missing folder") << "gone/" << "eagles_l3.sts" << 76;
        QTest::newRow("a file in the folder's place") << "blocked/" << "eagles_l3.sts" << 76;
        QTest::newRow("full disk") << "full" << "eagles_l3.sts" << 61;
        // A name with a path in it is refused, since it would lead out of the folder that was
        // given.
        QTest::newRow("not a plain name") << "" << "../eagles_l3.sts" << 52;
    }
    void failedWrite()
    {
        QFETCH(QString, where);
        QFETCH(QString, fileName);
        QFETCH(int, number);
        const QByteArray old = "the earlier report\r\n";
        writeBytes(m_folder + QStringLiteral("eagles_l3.sts"), old);
        // A plain file named blocked makes "blocked/" impossible to use as a folder.
        writeBytes(m_folder + QStringLiteral("blocked"), "a file");
        GridReportWriter writer;
        GridReportWriter::Outcome outcome;
        if (where == QLatin1String("full")) {
            // Every write past 64 bytes fails.
            FileSizeCap full(64);
            // The cap object lives in this block alone, around the one write, so the set-up above
            // is done before it exists. The page is longer than 64 bytes, so the write cannot
            // finish.
            outcome = writer.write(m_folder, fileName, GridReportFormat::PageFile, playByPlayPage());
        } else {
            outcome = writer.write(m_folder + where, fileName, GridReportFormat::PageFile, playByPlayPage());
        }
        QCOMPARE(outcome, GridReportWriter::Outcome::Failed);
        QCOMPARE(writer.errorNumber(), number);
        QVERIFY(!writer.errorString().isEmpty());
        // In the full disk row this is the very file being replaced, so the check shows that a
        // failed write leaves the old report intact.
        QCOMPARE(readBytes(m_folder + QStringLiteral("eagles_l3.sts")), old);
        // Hidden entries are listed as well, so a leftover working file whose name starts with a
        // dot would be seen.
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"blocked", "eagles_l3.sts"}));
    }

private:
    // An optional lets init destroy one folder and build the next in place, as a QTemporaryDir
    // cannot be copied.
    std::optional<QTemporaryDir> m_dir;
    QString m_folder;
};

#include "testmain.h"
// The class lives in a source file, so its moc output has to be included after the class
// definition.
BRINDLE_TEST(TestGridReport)
#include "tst_gridreport.moc"
