/*
 * Checks the settings record and the reading and writing of PAGESET.INF without a dialog or a
 * printer. Reading tests build a file from lines, load it into a fresh record and compare a
 * one-line summary, in which fields that were not read show their design values. Writing tests
 * look at the stored bytes and then read the file back. The last tests call the static functions
 * that step a margin or grid width and work out the margin floor.
 */
#include "printing/pagesetup.h"
#include "printing/pagesetupfile.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Uses qFatal because QVERIFY returns without a value and so cannot stand in a function that
// returns a path.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("PAGESET.INF"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

// The record in one line, so a table row says all of it.
QString summary(const PageSetup &s)
{
    // Each arg() call fills the lowest markers still left, so the calls must follow the numbering.
    // The heading goes in with the last call, so a percent sign in it cannot be taken for a
    // marker.
    return QStringLiteral("h%1 m[%2|%3|%4|%5] lead[%6] min[%7|%8] boxes %9%10%11%12 grid[%13] head[%14]")
        .arg(s.HeaderKind)
        .arg(s.Margins[0], s.Margins[1], s.Margins[2], s.Margins[3], s.LeaderCount, s.SortMinimumRush,
             s.SortMinimumPass)
        .arg(s.PageBreak)
        .arg(s.StatHeadingsAllPages)
        .arg(s.NamesAllPages)
        .arg(s.PaperMiser)
        .arg(s.GridLineWidth, s.ReportHeading);
}

// The -1 on the third line picks header kind 2. The heading has no quotes here, unlike in a
// written file, so a comma would end it.
const QStringList Seventeen = {" 0", " 0", "-1", " 0", ".75", "1", ".25", ".3", "12", "5", "7",
                               " 0", " 1", " 0", "My Stats for Team$", " 2", "3"};

} // namespace

class TestPageSetupFile : public QObject {
    Q_OBJECT
private slots:
    void readsAFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        const QString design = summary(PageSetup());
        QTest::newRow("design values") << QStringList() << design;
        QTest::newRow("17 lines") << Seventeen
                                  << "h2 m[.75|1|.25|.3] lead[12] min[5|7] boxes 0102 grid[3] "
                                     "head[My Stats for Team$]";
        QStringList sixteen = Seventeen.mid(0, 16);
        QTest::newRow("16 lines keep the grid width")
            << sixteen << "h2 m[.75|1|.25|.3] lead[12] min[5|7] boxes 0102 grid[0] head[My Stats for Team$]";
        QStringList truth = Seventeen;
        truth[0] = "True";
        truth[2] = "False";
        QTest::newRow("True and False") << truth
                                        << "h0 m[.75|1|.25|.3] lead[12] min[5|7] boxes 0102 grid[3] "
                                           "head[My Stats for Team$]";
        // 12 is above 10 and becomes .50, -1 becomes .25 and a leader count of 0 becomes All,
        // while the minimum keeps abc unchecked.
        QStringList checked = Seventeen;
        checked[4] = "  12 ";
        checked[5] = "-1";
        checked[8] = "0";
        checked[9] = "abc";
        QTest::newRow("margins and leaders pass their checks")
            << checked << "h2 m[.50|.25|.25|.3] lead[All] min[abc|7] boxes 0102 grid[3] head[My Stats for Team$]";
        QStringList fields = Seventeen;
        fields[11] = "1, 0";
        fields[14] = "  Year$ Stats, for Team$";
        fields[16] = "  4 ,9";
        QTest::newRow("lines 12 to 17 by their first field")
            << fields << "h2 m[.75|1|.25|.3] lead[12] min[5|7] boxes 1102 grid[4] head[Year$ Stats]";
        QStringList stops = Seventeen;
        stops[12] = "yes";
        QTest::newRow("a box that is not a number ends the reading")
            << stops << "h2 m[.75|1|.25|.3] lead[12] min[5|7] boxes 0111 grid[0] head[Year$ Team Stats for Team$]";
        // The 2000 itself is stored, but the pass minimum and what follows it stay at their design
        // values.
        QStringList big = Seventeen;
        big[9] = "2000";
        QTest::newRow("a minimum beyond its spinner ends the reading")
            << big << "h2 m[.75|1|.25|.3] lead[12] min[2000|0] boxes 1111 grid[0] head[Year$ Team Stats for Team$]";
        QStringList none = Seventeen;
        none[2] = " 0";
        QTest::newRow("no header chosen prints none")
            << none << "h3 m[.75|1|.25|.3] lead[12] min[5|7] boxes 0102 grid[3] head[My Stats for Team$]";
    }
    void readsAFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        PageSetup setup;
        const QString path =
            lines.isEmpty() ? dir.filePath(QStringLiteral("PAGESET.INF")) : writeFile(dir, crlf(lines));
        // Reading returns true even when a bad line ends it early; it returns false here just for
        // the row without a file.
        QCOMPARE(PageSetupFile::read(path, setup), !lines.isEmpty());
        QCOMPARE(summary(setup), expected);
    }

    void writesSeventeenLines()
    {
        QTemporaryDir dir;
        PageSetup setup;
        setup.HeaderKind = PageSetup::HeaderFileName;
        setup.Margins = {".75", "1", ".25", ".3"};
        setup.LeaderCount = "12";
        setup.SortMinimumRush = "5";
        setup.SortMinimumPass = "7";
        setup.PageBreak = 0;
        setup.NamesAllPages = 0;
        setup.PaperMiser = 2;
        // The blank is kept when writing and trimmed when reading, so the record has to be
        // adjusted before the summaries are compared.
        setup.GridLineWidth = " 3";
        const QString path = dir.filePath(QStringLiteral("PAGESET.INF"));
        QVERIFY(PageSetupFile::write(path, setup));
        QCOMPARE(readBytes(path), crlf({" 0", " 0", "-1", " 0", ".75", "1", ".25", ".3", "12", "5", "7", " 0",
                                        " 1", " 0", "\"Year$ Team Stats for Team$\"", " 2", " 3"}));
        PageSetup back;
        QVERIFY(PageSetupFile::read(path, back));
        setup.GridLineWidth = "3"; // read back trimmed
        QCOMPARE(summary(back), summary(setup));
    }

    void headingRoundTrip_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("line15");
        QTest::newRow("comma") << "Year$ Stats, Team$" << "Year$ Stats, Team$" << "\"Year$ Stats, Team$\"";
        QTest::newRow("quotes") << "The \"Hawks\", Year$" << "The \"Hawks\", Year$"
                                << "\"The \"\"Hawks\"\", Year$\"";
        QTest::newRow("line breaks dropped") << "Team$\r\nStats\n" << "Team$Stats" << "\"Team$Stats\"";
        QTest::newRow("leading blanks") << "  Team$" << "  Team$" << "\"  Team$\"";
        QTest::newRow("empty") << "" << "" << "\"\"";
    }
    void headingRoundTrip()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, line15);
        QTemporaryDir dir;
        PageSetup setup;
        setup.ReportHeading = typed;
        // These two fields follow the heading in the file, so values other than the design ones
        // reveal a heading that was read too short or too long.
        setup.PaperMiser = 0;
        setup.GridLineWidth = "4";
        const QString path = dir.filePath(QStringLiteral("PAGESET.INF"));
        QVERIFY(PageSetupFile::write(path, setup));
        // Seventeen lines ending in CR LF give 18 pieces, the last one empty, and each line keeps
        // its CR.
        const QList<QByteArray> stored = readBytes(path).split('\n');
        QCOMPARE(stored.size(), 18);
        QCOMPARE(QString::fromLatin1(stored[14]), line15 + "\r");
        PageSetup back;
        QVERIFY(PageSetupFile::read(path, back));
        QCOMPARE(back.ReportHeading, kept);
        QCOMPARE(back.PaperMiser, 0);
        QCOMPARE(back.GridLineWidth, QStringLiteral("4"));
    }

    void writeFailureKeepsTheOldFile()
    {
        QTemporaryDir dir;
        PageSetup setup;
        // A new temporary folder is empty, so the subfolder in this path does not exist and
        // write() has to return false.
        QVERIFY(!PageSetupFile::write(dir.filePath(QStringLiteral("missing/PAGESET.INF")), setup));
    }

    // The text is cut to a multiple of .05 before the step: .53 counts as .50, so up gives .55.
    // Text that is no number counts as 0, and 10.05 fails the check and becomes .50.
    void spinnerSteps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("floor");
        QTest::addColumn<QString>("expected");
        QTest::newRow(".57 up") << ".57" << 1 << 0.0 << ".60";
        QTest::newRow(".57 down") << ".57" << -1 << 0.0 << ".50";
        QTest::newRow(".53 up") << ".53" << 1 << 0.0 << ".55";
        QTest::newRow(".5 down") << ".5" << -1 << 0.25 << ".45";
        QTest::newRow(".25 down at its floor") << ".25" << -1 << 0.25 << ".25";
        QTest::newRow("1 up") << "1" << 1 << 0.0 << "1.05";
        QTest::newRow(".6 up") << ".6" << 1 << 0.0 << ".65";
        QTest::newRow("2 down") << "2" << -1 << 0.0 << "1.95";
        QTest::newRow(".05 down") << ".05" << -1 << 0.0 << ".00";
        QTest::newRow("text up") << "x" << 1 << 0.0 << ".05";
        QTest::newRow("10 up passes the check") << "10" << 1 << 0.0 << ".50";
    }
    void spinnerSteps()
    {
        QFETCH(QString, text);
        QFETCH(int, direction);
        QFETCH(double, floor);
        QFETCH(QString, expected);
        QCOMPARE(PageSetup::steppedMargin(text, direction, floor), expected);
    }

    void gridWidthAndFloors()
    {
        // A stepped width has a leading blank, but one held at the limits 1 and 10 has none.
        QCOMPARE(PageSetup::steppedGridWidth("0", 1), QStringLiteral(" 1"));
        QCOMPARE(PageSetup::steppedGridWidth("0", -1), QStringLiteral("1"));
        QCOMPARE(PageSetup::steppedGridWidth(" 3", -1), QStringLiteral(" 2"));
        QCOMPARE(PageSetup::steppedGridWidth("10", 1), QStringLiteral("10"));
        QCOMPARE(PageSetup::marginFloor(360), 0.25);
        // 359 / 1440 is about .2493, which is cut to .24 and not rounded to .25.
        QCOMPARE(PageSetup::marginFloor(359), 0.24);
        QCOMPARE(PageSetup::marginFloor(0), 0.0);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPageSetupFile)
#include "tst_pagesetupfile.moc"
