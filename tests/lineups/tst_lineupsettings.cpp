/*
 * Checks how the line-up printing and scorebook settings are written to lineup.inf and sbook.inf
 * and read back. Writing is compared byte for byte with stored design files. Reading starts from a
 * set of values the caller passes in, and those values are chosen to differ from the file, so a
 * line that was skipped shows up as a mismatch. Short or invalid files must raise fellBack and
 * still keep what was read before the fault. Tests that touch the disk make their own temporary
 * folder, so data rows don't affect one another.
 */
#include "lineups/lineupsettingsfiles.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// lineup.inf and sbook.inf: the dialog's values line by line, applied over what the dialog holds,
// with each file's fallback; after the scorebook's fallback the cell style is one value.
namespace {

// TEST_DATA_DIR has to be a string literal, because it is joined to the slash at compile time
// inside QStringLiteral.
QString dataFile(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

LineupPrintOptions designOptions()
{
    LineupPrintOptions o;
    o.multiCardLayouts = QStringLiteral("3"); // the team's kicked extra points
    return o;
}

// Every value away from the design, so that each line is seen to be read.
LineupPrintOptions otherOptions()
{
    // Aggregate initialisation goes by position, so these ten values must follow the order of the
    // struct's fields; a field inserted in the middle would shift the rest. numberUp is 8, which
    // the reader still accepts, while 9 is refused below.
    return {8, 1, false, 1, true, false, false, QStringLiteral("10"), false, QStringLiteral("4")};
}

} // namespace

// Lets the "expected" column of the fallback table carry this struct in a QVariant. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(LineupPrintOptions)

class TestLineupSettings : public QObject {
    Q_OBJECT
private slots:
    void lineupDesignValues()
    {
        QTemporaryDir dir;
        const QString path = lineupPrintOptionsFileName(dir.path() + "/");
        QCOMPARE(path, dir.path() + "/lineup.inf");
        QVERIFY(writeLineupPrintOptions(path, designOptions()).ok());
        QCOMPARE(readBytes(path), readBytes(dataFile("design-lineup.inf")));

        const LineupPrintOptionsRead read = readLineupPrintOptions(dataFile("design-lineup.inf"), otherOptions());
        QVERIFY(!read.fellBack);
        QCOMPARE(read.options, designOptions());
    }

    void lineupChecksComeBack_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("all cleared") << false;
        QTest::newRow("all ticked") << true;
    }
    void lineupChecksComeBack()
    {
        QFETCH(bool, ticked);
        QTemporaryDir dir;
        const QString path = dir.filePath("lineup.inf");
        LineupPrintOptions o = otherOptions();
        // With one row clearing and one ticking the five checks, each check differs from
        // designOptions() in one of the rows, so a check that is not read back fails there.
        o.showFieldLines = o.includeNotes = o.numberPlayers = o.showSubs = o.topToBottom = ticked;
        QVERIFY(writeLineupPrintOptions(path, o).ok());
        const LineupPrintOptionsRead read = readLineupPrintOptions(path, designOptions());
        QVERIFY(!read.fellBack);
        QCOMPARE(read.options, o);
    }

    void lineupFallbacks_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<bool>("fellBack");
        QTest::addColumn<LineupPrintOptions>("expected");
        LineupPrintOptions start = otherOptions();
        LineupPrintOptions layouts = start;
        // otherOptions() has team 1; a fallback sets it to 0 and leaves the other unread values as
        // the dialog held them.
        layouts.team = 0;
        QTest::newRow("missing") << QByteArray() << true << layouts;
        QTest::newRow("empty") << QByteArray("") << true << layouts;

        LineupPrintOptions threeLines = layouts;
        threeLines.numberUp = 2;
        threeLines.showFieldLines = true;
        QTest::newRow("three lines") << crlf({" 2", " 1", "True"}) << true << threeLines;
        // The 9 on the first line is out of range, so reading stops there: the nine lines after it
        // are not applied and numberUp stays 8.
        QTest::newRow("no such option") << crlf({" 9", " 0", "True", " 0", "False", "True", "True", "2", "True", "1"})
                                        << true << layouts;
        LineupPrintOptions cardOption = layouts;
        cardOption.numberUp = 0;
        cardOption.showFieldLines = false;
        // The 2 on the fourth line is refused, but the lines before it count: numberUp becomes 0,
        // and lower-case "true" leaves showFieldLines unticked.
        QTest::newRow("card type 2") << crlf({" 0", " 1", "true", " 2"}) << true << cardOption;

        LineupPrintOptions second = start;
        second.numberUp = 3;
        second.includeNotes = true;
        second.copies = "2";
        // Ten lines make a group, and a further group is applied over the one before: numberUp
        // goes from 1 to 3 and copies from "4" to "2".
        QTest::newRow("last group decides")
            << crlf({" 1", " 1", "False", " 1", "False", "False", "False", "10", "False", "4", //
                     " 3", " 1", "False", " 1", "True", "False", "False", "10", "False", "2"})
            << false << second;
        LineupPrintOptions partial = layouts;
        partial.numberUp = 4;
        partial.copies = "2";
        QTest::newRow("second group short")
            << crlf({" 1", " 1", "False", " 1", "True", "False", "False", "10", "False", "2", " 4"}) << true
            << partial;
        LineupPrintOptions anyText = start;
        anyText.showFieldLines = anyText.includeNotes = anyText.numberPlayers = anyText.showSubs = false;
        anyText.topToBottom = true;
        // A check is ticked by the exact text "True": "TRUE", "-1", "1" and " True" with its
        // leading blank all read as cleared.
        QTest::newRow("only True ticks")
            << crlf({" 8", " 1", "TRUE", " 1", "-1", "1", " True", "10", "True", "4"}) << false << anyText;
    }
    void lineupFallbacks()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("lineup.inf");
        // A null array means no file is made, while QByteArray("") is empty but not null and
        // creates a file of zero bytes. Testing isEmpty() here would merge the two rows.
        if (!bytes.isNull())
            writeFile(path, bytes);
        const LineupPrintOptionsRead read = readLineupPrintOptions(path, otherOptions());
        QTEST(read.fellBack, "fellBack");
        QTEST(read.options, "expected");
    }

    void scorebookDesignValues()
    {
        QTemporaryDir dir;
        const QString path = scorebookDesignFileName(dir.path());
        QCOMPARE(path, dir.path() + "/sbook.inf");
        QCOMPARE(scorebookDesignFileName(QString()), QString());
        QVERIFY(writeScorebookDesign(path, defaultScorebookDesign()).ok());
        QCOMPARE(readBytes(path), readBytes(dataFile("design-sbook.inf")));

        ScorebookDesign other = defaultScorebookDesign();
        other.font = "Courier";
        other.cellStyle = 3;
        other.columnOn.fill(false);
        other.columnHeading.fill("x");
        other.hitOn.fill(false);
        other.options.fill(false);
        other.summary.fill("s");
        other.copies = "9";
        const ScorebookDesignRead read = readScorebookDesign(dataFile("design-sbook.inf"), other);
        QVERIFY(!read.fellBack);
        // Numbers are turned into number text on reading, so these two are expected as "0.5" and
        // "0.75", however the default design spells them.
        ScorebookDesign expected = defaultScorebookDesign();
        expected.numbers[4] = "0.5";
        expected.numbers[5] = "0.75";
        QCOMPARE(read.design, expected);
    }

    void scorebookNumbersAsNumberText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sbook.inf");
        ScorebookDesign d = defaultScorebookDesign();
        // The leading number is kept and the rest dropped: "12 rows" gives 12, "1e1" gives 10 and
        // " 2.50" gives 2.5. Text without a number, or none at all, gives 0, and none of this
        // counts as a fallback.
        d.numbers = {"12 rows", "", "x", "-3", "1e1", " 2.50"};
        QStringList lines = scorebookDesignLines(d);
        QCOMPARE(lines.size(), 83);
        // Unlike lineup.inf, where extra lines start another group, a line after the 83rd is
        // ignored here.
        lines << "beyond the last line";
        writeFile(path, crlf(lines));
        const ScorebookDesignRead read = readScorebookDesign(path, defaultScorebookDesign());
        QVERIFY(!read.fellBack);
        const std::array<QString, ScorebookNumbers> numbers{"12", "0", "0", "-3", "10", "2.5"};
        QCOMPARE(read.design.numbers, numbers);
    }

    // A short file applies its lines, then the font falls back to Arial; the cell style read
    // before the failure is the one the button shows.
    void scorebookFallbacks_data()
    {
        QTest::addColumn<int>("lines"); // of the design file written with style 2 and font "Courier"; -1 none
        QTest::addColumn<QString>("line2");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("headingsRead");
        QTest::newRow("missing") << -1 << "2" << 1 << 0;
        QTest::newRow("font only") << 1 << "2" << 1 << 0;
        QTest::newRow("style 7") << 83 << "7" << 1 << 0;
        QTest::newRow("style -1") << 83 << "-1" << 1 << 0;
        // The first heading has index 3. Forty lines end at index 39, which fits a heading on
        // every second line: 3, 5, up to 39 makes 19.
        QTest::newRow("ends in the headings") << 40 << "2" << 2 << 19;
        QTest::newRow("ends before the copies") << 82 << "2" << 2 << 22;
    }
    void scorebookFallbacks()
    {
        QFETCH(int, lines);
        QFETCH(QString, line2);
        QFETCH(int, headingsRead);
        QTemporaryDir dir;
        const QString path = dir.filePath("sbook.inf");
        ScorebookDesign saved = defaultScorebookDesign();
        saved.font = "Courier";
        saved.columnHeading.fill("saved");
        saved.copies = "5";
        QStringList fileLines = scorebookDesignLines(saved);
        fileLines[1] = line2;
        if (lines >= 0)
            writeFile(path, crlf(fileLines.mid(0, lines)));

        ScorebookDesign start = defaultScorebookDesign();
        start.cellStyle = 1;
        const ScorebookDesignRead read = readScorebookDesign(path, start);
        QVERIFY(read.fellBack);
        // "Courier" is on the first line of each file written here, so Arial shows that the
        // fallback overrides even a font that was read.
        QCOMPARE(read.design.font, QStringLiteral("Arial"));
        QTEST(read.design.cellStyle, "style");
        for (int j = 0; j < ScorebookColumns; ++j)
            QCOMPARE(read.design.columnHeading[std::size_t(j)],
                     j < headingsRead ? QStringLiteral("saved") : start.columnHeading[std::size_t(j)]);
        QCOMPARE(read.design.copies, QStringLiteral("1"));
    }

    // Each file is written whatever became of the other; the first failure is the one reported.
    void writingGoesOnAfterAFailure()
    {
        QTemporaryDir dir;
        const QString lineup = dir.filePath("data/lineup.inf");
        // A folder with the file's name, holding another folder, cannot be opened for writing or
        // replaced by a file, so the first write must fail.
        QVERIFY(QDir(dir.path()).mkpath("data/lineup.inf/inside"));
        const QString sbook = dir.filePath("sbook.inf");
        const FileStatus status = writeLineupDialogSettings(lineup, designOptions(), sbook, defaultScorebookDesign());
        QVERIFY(!status.ok());
        QVERIFY(QFileInfo(lineup).isDir());
        QCOMPARE(readBytes(sbook), readBytes(dataFile("design-sbook.inf")));
    }

    // A text with a line break would shift every later line.
    void textsStayOnTheirLine()
    {
        LineupPrintOptions o = designOptions();
        // The pair \r\n becomes one blank, not two, and the single \n further down does as well.
        // The line counts of 10 and 83 must hold because values are found by their line position.
        o.copies = "2\r\n3";
        QCOMPARE(lineupPrintOptionsLines(o).size(), 10);
        QCOMPARE(lineupPrintOptionsLines(o).last(), QStringLiteral("2 3"));
        ScorebookDesign d = defaultScorebookDesign();
        d.columnHeading[0] = "a\nb";
        QCOMPARE(scorebookDesignLines(d).size(), 83);
        QCOMPARE(scorebookDesignLines(d)[3], QStringLiteral("a b"));
    }
};

#include "testmain.h"
// The class with Q_OBJECT is defined in this .cpp, so moc's output has to be included after it for
// the test slots to be found and linked.
BRINDLE_TEST(TestLineupSettings)
#include "tst_lineupsettings.moc"
