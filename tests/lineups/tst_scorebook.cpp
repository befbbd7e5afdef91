#include "lineups/scorebookpage.h"

#include "platform/asker.h"
#include "platform/recordersurface.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The roster and the line-up boxes of a team window; selecting an entry loads its player.
class FakeTeamView : public ScorebookTeamView {
public:
    struct Player {
        QString entry;
        QString number;
        QString name;
    };
    QList<Player> roster;
    QStringList captions = QStringList(15, QStringLiteral("Wide Out"));
    QStringList statusLines;
    QList<int> selected;

    void setStatusLine(const QString &text) override { statusLines << text; }
    int rosterCount() const override { return int(roster.size()); }
    QString rosterEntry(int index) const override { return roster.at(index).entry; }
    ScorebookPlayer selectRosterEntry(int index) override
    {
        selected << index;
        return {roster.at(index).number, roster.at(index).name};
    }
    QStringList positionCaptions() const override { return captions; }
};

// The recorder's Letter page in the dialog's design: usable 10340 x 14320, grid left 960, top
// 600; the cells fit 5905 / 7 wide, narrower than the rows are high, so s = 843.57 and the
// Landscape hint comes.
ScorebookPrintRequest designRequest()
{
    ScorebookPrintRequest r;
    r.teamName = QStringLiteral("Lions");
    r.opponent = QStringLiteral("Bears");
    r.date = QStringLiteral("09/05/26");
    return r;
}

// Paper 15840 wide and 12240 high with a bottom margin of 1 inch: ten rows of 900 twips fit
// the usable height of 10000 exactly and the cells (1357.86 wide) are cut down to them, no hint.
// The innings block starts at 3440, the first row at 1000.
ScorebookPrintRequest squareRequest()
{
    ScorebookPrintRequest r = designRequest();
    r.settings.numbers[ScorebookDesign::BattersBox] = QStringLiteral("10");
    r.marginBottom = 1.0;
    return r;
}

const QString LandscapeHint = QStringLiteral("Landscape Mode");

QString line(const QString &from, const QString &to, bool dotted = false)
{
    return QStringLiteral("LINE ") + from + QLatin1Char(' ') + to + (dotted ? QStringLiteral(" style=dot") : QString());
}

QString text(const QString &at, const QString &s, int size)
{
    return QStringLiteral("TEXT %1 \"%2\" Arial %3").arg(at, s).arg(size);
}

// The lines from `first` on, as many as `expected` holds.
QStringList runFrom(const QStringList &log, const QString &first, qsizetype count)
{
    const qsizetype at = log.indexOf(first);
    return at < 0 ? QStringList() : log.mid(at, count);
}

} // namespace

class TestScorebook : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_asker = std::make_unique<ScriptedAsker>();
        m_asker->onFailure = [this](const QString &why) { m_failures << why; };
        m_failures.clear();
        m_team = FakeTeamView();
    }
    void cleanup() { QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n')))); }

    // The design page: the Top Header items 1000 twips apart, the centred captions and inning
    // numbers, the side columns (225 or the heading's width) from the innings block's right edge
    // at 9345, the filled-in names and the bottom summary rows under the twelfth row.
    void designPage()
    {
        m_team.roster = {{"Smith, Al", "12", "Al Smith"}, {"Jones, Bo", "7", "Bo Jones"}, {"Lee, Cy", "30", "Cy Lee"}};
        m_team.captions[14] = QStringLiteral("7 Bo Jones");
        m_asker->answerMsg(Answer::OK, LandscapeHint);
        RecorderSurface surface;
        const ScorebookPrintResult result = printScorebookPage(surface, *m_asker, m_team, designRequest());
        QCOMPARE(result.errorNumber, 0);
        QCOMPARE(result.pages, 1);
        QCOMPARE(surface.documentsEnded(), 1);
        QCOMPARE(m_team.statusLines, QStringList{scorebookPrintingStatus()});
        QCOMPARE(m_team.selected, (QList<int>{0, 1, 2}));
        const QStringList log = surface.log();
        const QStringList expected{
            // Top Header at 8 points.
            text("960,600", "Team: Lions", 8), text("2840,600", "Opponent: Bears", 8),
            text("5040,600", "Date: 09/05/26", 8), text("7160,600", "Time:", 8),
            // Heading row: label box, separators reaching one cell down, captions.
            line("960,800", "3440,800"), line("1160,800", "1160,1643.57"), line("3160,800", "3160,1643.57"),
            text("980,804", "No", 8), text("1880,804", "Players", 8), text("3180,804", "Pos", 8),
            line("3440,800", "4283.57,800"), text("3781.79,804", " 1", 8), text("8843.21,804", " 7", 8),
            // Side headings at 6 points, centred in their columns.
            text("9397.5,828", "UP", 6), line("9570,800", "9570,1000"), text("9825,828", "SOL", 6),
            text("11190,828", "RBI", 6), line("11400,800", "11400,1000"), line("9345,800", "11400,800"),
            // Row 0: doubled top, the solid and the dotted sub line, the name, number and code.
            line("3440,995", "960,995"), line("960,1281.19", "3440,1281.19"), line("960,1562.38", "3440,1562.38", true),
            text("1260,1044.6", "Smith, Al", 8), text("970,1044.6", "12", 8),
            // Row 1 holds the player of box 14.
            text("1260,1888.17", "Jones, Bo", 8), text("3220,1888.17", "2C", 8),
            // The side box's top runs over the inning cells; the last row's bottom is doubled.
            line("11400,1000", "3440,1000"), line("960,11117.86", "3440,11117.86"),
            // Bottom summary rows: labels, halved inning cells, row B repeating the headings.
            text("1060,11176.86", "Runs/Hits", 8), line("3861.79,11122.86", "3861.79,11422.86"),
            text("1060,11476.86", "LOB/Errors", 8), text("9397.5,11500.86", "UP", 6),
            line("11400,11722.86", "11400,11422.86")};
        for (const QString &l : expected)
            QVERIFY2(log.contains(l), qPrintable(l));
        // Only the player of box 14 gets a code; row A repeats no heading.
        QCOMPARE(log.filter(QRegularExpression("\"(3C|C|G|F|2F|3F|2G|3G)\"")).size(), 0);
        QCOMPARE(log.filter("\"UP\"").size(), 2);
        QCOMPARE(m_asker->messages().size(), 1);
    }

    // Each style's figure in the first cell of the first row, then the cell's marks: seven hit
    // labels down the right side, five ball and strike squares, the out circle and the frame.
    void cellStyles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("figure");
        const QStringList styleZero{line("3845,1630", "3545,1330", true), line("3845,1630", "4145,1330", true),
                                    line("3665,1450", "3845,1270", true), line("4025,1450", "3845,1270", true),
                                    line("3665,1450", "3545,1330"),       line("4025,1450", "4145,1330"),
                                    "CIRCLE 3845,1330 r=300 arc=0..3.142"};
        QTest::newRow("0 paths") << "0" << styleZero;
        QTest::newRow("1 numbered") << "1"
                                    << styleZero + QStringList{text("3827,1405", "1", 4), text("3827,1657", "2", 4),
                                                               text("4070,1405", "3", 4), text("3935,1270", "4", 4),
                                                               text("3575,1405", "5", 4), text("3710,1270", "6", 4),
                                                               text("3638,1180", "7", 4), text("3827,1090", "8", 4),
                                                               text("4007,1180", "9", 4)};
        QTest::newRow("2 solid arms") << "2"
                                      << QStringList{line("3890,1630", "3710,1450"), line("3890,1630", "4070,1450"),
                                                     line("3710,1450", "3890,1270"), line("4070,1450", "3890,1270"),
                                                     line("3890,1630", "3890,1900"), line("3890,1270", "3890,1000"),
                                                     line("3710,1450", "3440,1450"), line("4070,1450", "4340,1450")};
        QTest::newRow("3 dotted diamond") << "3"
                                          << QStringList{line("3845,1675", "3545,1375", true),
                                                         line("3845,1675", "4145,1375", true),
                                                         line("3545,1375", "3845,1075", true),
                                                         line("4145,1375", "3845,1075", true)};
    }
    void cellStyles()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, figure);
        ScorebookPrintRequest request = squareRequest();
        request.settings.cellStyle = style.toInt();
        RecorderSurface surface(15840, 12240);
        QCOMPARE(printScorebookPage(surface, *m_asker, m_team, request).errorNumber, 0);

        QStringList cell = figure;
        cell << text("4240,1000", "HR", 4) << text("4240,1128.57", "3B", 4) << text("4240,1257.14", "2B", 4)
             << text("4240,1385.71", "1B", 4) << text("4200,1514.29", "Sac", 4) << text("4240,1642.86", "HP", 4)
             << text("4240,1771.43", "BB", 4);
        const std::pair<int, int> squares[] = {{3980, 1630}, {4070, 1630}, {3890, 1720}, {3980, 1720}, {4070, 1720}};
        for (const auto &[x, y] : squares) {
            const auto p = [](int px, int py) { return QStringLiteral("%1,%2").arg(px).arg(py); };
            cell << line(p(x, y), p(x + 90, y)) << line(p(x + 90, y), p(x + 90, y + 90))
                 << line(p(x + 90, y + 90), p(x, y + 90)) << line(p(x, y + 90), p(x, y));
        }
        cell << "CIRCLE 3620,1720 r=100" << line("3440,1000", "3440,1900") << line("3440,1900", "4340,1900")
             << line("4340,1900", "4340,1000") << line("4340,1000", "3440,1000") << line("4340,995", "3440,995");
        QCOMPARE(runFrom(surface.log(), cell.first(), cell.size()), cell);
        // Seven cells in each of the ten rows.
        QCOMPARE(surface.log().filter(QRegularExpression("^CIRCLE [\\d.]+,[\\d.]+ r=100$")).size(), 70);
    }

    // Without a side column Auto Fit has nothing to widen: the cells take the row height.
    void autoFitWithoutSideColumns()
    {
        ScorebookPrintRequest request = squareRequest();
        request.settings.options[ScorebookDesign::AutoFit] = true;
        for (int j = ScorebookDesign::FirstSideColumn; j < ScorebookColumns; ++j)
            request.settings.columnOn[j] = false;
        RecorderSurface surface(15840, 12240);
        QCOMPARE(printScorebookPage(surface, *m_asker, m_team, request).pages, 1);
        QVERIFY(surface.log().contains(line("3440,800", "4340,800")));
        QVERIFY(surface.log().contains(line("9740,800", "9740,1000"))); // the seventh inning box ends the row
        QVERIFY(!surface.log().contains(line("9740,1000", "9740,1900")));
    }

    // With Auto Fit the side columns widen until the cells are no wider than the rows are high:
    // 11560 - 9 x 585 = 6295 leaves cells of 899.29 (584 would leave them wider than 900).
    void autoFitWidensSideColumns()
    {
        ScorebookPrintRequest request = squareRequest();
        request.settings.options[ScorebookDesign::AutoFit] = true;
        RecorderSurface surface(15840, 12240);
        QCOMPARE(printScorebookPage(surface, *m_asker, m_team, request).pages, 1);
        const QStringList log = surface.log();
        QVERIFY(log.contains(line("3440,800", "4339.29,800")));
        QVERIFY(log.contains(line("10320,800", "10320,1000")));
        QVERIFY(log.contains(line("9735,800", "15000,800")));
        QVERIFY(log.contains(line("15000,1899.29", "15000,1000")));
    }

    // A count below 1 counts as 0: negative batters or innings stop at the zero check with
    // nothing drawn, negative sub lines give rows without sub lines.
    void countsBelowOne_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("count");
        QTest::newRow("batters 0") << int(ScorebookDesign::BattersBox) << "0";
        QTest::newRow("batters -3") << int(ScorebookDesign::BattersBox) << "-3";
        QTest::newRow("innings -1") << int(ScorebookDesign::InningsBox) << "-1";
        QTest::newRow("innings 0.4") << int(ScorebookDesign::InningsBox) << "0.4";
    }
    void countsBelowOne()
    {
        QFETCH(int, box);
        QFETCH(QString, count);
        ScorebookPrintRequest request = squareRequest();
        request.settings.numbers[box] = count;
        request.settings.copies = QStringLiteral("3");
        m_asker->answerMsg(Answer::OK, QStringLiteral("You can print a scorebook page with zero batters"));
        RecorderSurface surface(15840, 12240);
        const ScorebookPrintResult result = printScorebookPage(surface, *m_asker, m_team, request);
        QVERIFY(result.zeroBatters);
        QCOMPARE(result.pages, 0);
        QVERIFY(surface.log().isEmpty());
        QCOMPARE(m_asker->messages().size(), 1);
    }

    void negativeSubLines()
    {
        m_team.roster = {{"Smith, Al", "12", "Al Smith"}};
        ScorebookPrintRequest request = squareRequest();
        request.settings.numbers[ScorebookDesign::SubLinesBox] = QStringLiteral("-2");
        RecorderSurface surface(15840, 12240);
        QCOMPARE(printScorebookPage(surface, *m_asker, m_team, request).pages, 1);
        // Centred in the whole row: 1000 + 450 - 96.
        QVERIFY(surface.log().contains(text("1260,1354", "Smith, Al", 8)));
    }

    // Cells above 2000 twips print at 5 and 10 points with 8-point side headings; the side
    // columns keep the widths fitted at 6 points, so no line runs past the box's right edge.
    void largeCellsKeepOneSetOfSideWidths()
    {
        ScorebookPrintRequest request = designRequest();
        request.settings.numbers[ScorebookDesign::BattersBox] = QStringLiteral("2");
        request.settings.numbers[ScorebookDesign::InningsBox] = QStringLiteral("2");
        m_asker->answerMsg(Answer::OK, LandscapeHint);
        RecorderSurface surface;
        QCOMPARE(printScorebookPage(surface, *m_asker, m_team, request).pages, 1);
        const QStringList log = surface.log();
        // Innings block from 3540 (columns of 240, 2000 and 340 at 10 points), two cells of
        // 2952.5, side box from 9445 to 9445 + 2055.
        QVERIFY(log.contains(line("9445,800", "11500,800")));
        QVERIFY(log.contains(text("9477.5,804", "UP", 8)));
        QVERIFY(log.contains(line("9670,1000", "9670,3952.5")));
        QVERIFY(log.contains(line("11500,3952.5", "11500,1000")));
        static const QRegularExpression xs(QStringLiteral("^LINE ([\\d.]+),[\\d.]+ ([\\d.]+),"));
        double rightmost = 0;
        for (const QString &l : log) {
            const QRegularExpressionMatch m = xs.match(l);
            if (m.hasMatch())
                rightmost = std::max({rightmost, m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
        QCOMPARE(rightmost, 11500.0);
    }

    // Each copy is a document of its own numbering its innings from 1; the orientation hint
    // comes once a run; 0 copies print one, a negative number none.
    void copies_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("pages");
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("2.5 rounds to even") << "2.5" << 2;
        QTest::newRow("-1") << "-1" << 0;
    }
    void copies()
    {
        QFETCH(QString, copies);
        QFETCH(int, pages);
        ScorebookPrintRequest request = designRequest();
        request.settings.copies = copies;
        if (pages > 0)
            m_asker->answerMsg(Answer::OK, LandscapeHint);
        RecorderSurface surface;
        const ScorebookPrintResult result = printScorebookPage(surface, *m_asker, m_team, request);
        QCOMPARE(result.pages, pages);
        QCOMPARE(surface.documentsEnded(), pages);
        QCOMPARE(surface.log().filter(text("3781.79,804", " 1", 8)).size(), pages);
        QCOMPARE(m_asker->messages().size(), pages > 0 ? 1 : 0);
    }

    // A failure ends the run at once with its number for the caller to report: nothing is shown,
    // no document is left open and the line style is solid again.
    void failures_data()
    {
        QTest::addColumn<QString>("batters");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("failAfter");
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<int>("documents");
        QTest::newRow("no printer") << "10" << "0" << -1 << true << 482 << 0;
        QTest::newRow("batters not a number") << "ten" << "0" << -1 << false << 13 << 0;
    }
    void failures()
    {
        QFETCH(QString, batters);
        QFETCH(QString, style);
        QFETCH(int, failAfter);
        QFETCH(bool, noPrinter);
        QFETCH(int, errorNumber);
        QFETCH(int, documents);
        ScorebookPrintRequest request = squareRequest();
        request.settings.numbers[ScorebookDesign::BattersBox] = batters;
        request.settings.cellStyle = style.toInt();
        request.settings.copies = QStringLiteral("2");
        RecorderSurface surface(15840, 12240);
        surface.setNoPrinter(noPrinter);
        surface.failAfter(failAfter);
        const ScorebookPrintResult result = printScorebookPage(surface, *m_asker, m_team, request);
        QCOMPARE(result.errorNumber, errorNumber);
        QCOMPARE(result.pages, 0);
        QVERIFY(m_asker->shown().isEmpty());
        QVERIFY(!surface.documentOpen());
        QCOMPARE(surface.documentsEnded(), documents);
        QCOMPARE(surface.DrawStyle(), int(PrintSurface::DrawSolid));
    }

    // A printer failure in the middle of a dotted sub line: the page begun is ended, the pen
    // drawn solid again, and the second copy never starts.
    void printerFailsMidPage()
    {
        ScorebookPrintRequest request = squareRequest();
        request.settings.copies = QStringLiteral("2");
        RecorderSurface probe(15840, 12240);
        printScorebookPage(probe, *m_asker, m_team, request);
        // The log counts the document's start and every drawing command, as failAfter does.
        const int dotted = int(probe.log().indexOf(QRegularExpression(".* style=dot")));
        QVERIFY(dotted > 0);

        RecorderSurface surface(15840, 12240);
        surface.failAfter(dotted);
        const ScorebookPrintResult result = printScorebookPage(surface, *m_asker, m_team, request);
        QCOMPARE(result.errorNumber, 482);
        QCOMPARE(result.pages, 0);
        QCOMPARE(surface.log().size(), dotted + 1);
        QCOMPARE(surface.log().last(), QStringLiteral("ENDDOC"));
        QVERIFY(!surface.documentOpen());
        QCOMPARE(surface.DrawStyle(), int(PrintSurface::DrawSolid));
    }

private:
    std::unique_ptr<ScriptedAsker> m_asker;
    QStringList m_failures;
    FakeTeamView m_team;
};

#include "testmain.h"
BRINDLE_TEST(TestScorebook)
#include "tst_scorebook.moc"
