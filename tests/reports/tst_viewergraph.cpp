#include "platform/recordersurface.h"
#include "printing/pagesetuprecord.h"
#include "reports/frmplenkgraph.h"
#include "reports/frmlistbox.h"
#include "reports/graphdata.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/shellstate.h"
#include "testapp.h"
#include "viewerfixture.h"

#include <QAbstractAxis>
#include <QAreaSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>

using namespace viewerfixture;

namespace {

const QString GraphFixtures = QStringLiteral(TEST_DATA_DIR "/viewergraph/");

// "name=value;name=value" as rows.
QList<GraphData::Row> rowsOf(const QString &text)
{
    QList<GraphData::Row> rows;
    for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(QLatin1Char('='));
        rows.append(GraphData::Row{item.left(eq), item.mid(eq + 1)});
    }
    return rows;
}

// "label:value|label:value" of the points.
QString pointsOf(const QList<GraphPoint> &points)
{
    QStringList parts;
    for (const GraphPoint &p : points)
        parts << p.label + QLatin1Char(':') + QString::number(p.value);
    return parts.join(QLatin1Char('|'));
}

// The viewer with the graph fixture, and the graphics viewer opened on a column of it as the
// main window's Graph button opens it.
struct GraphSetup {
    TestApp t;
    frmListbox *viewer = nullptr;

    explicit GraphSetup(const QString &fixture = QStringLiteral("graph.sts"))
    {
        openTeam(t);
        viewer = &openViewer(t);
        loadReport(t, *viewer, fixture, GraphFixtures);
    }
    GridModel &grid() { return viewer->GridStats.model(); }
    frmPlenkGraph &graph(const QString &column = QStringLiteral("Stats"))
    {
        ShowGraphViewer(t.app(), column);
        frmPlenkGraph *g = LiveGraph(t.app());
        if (!g)
            qFatal("the graphics viewer did not open");
        return *g;
    }
};

// The texts the chart shows, each on one line: its line breaks read as blanks.
QStringList shownTexts(const frmPlenkGraph &w)
{
    QStringList drawn;
    for (QGraphicsItem *item : w.XgraphView->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
            drawn << text->toPlainText().replace(QChar(0x2028), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return drawn;
}

// A team report of these players, 400 yards each, loaded into the viewer.
void loadNamesReport(GraphSetup &s, const QStringList &names)
{
    QStringList lines{"TEAM", "2024 Team Stats", ":end:", "Player\tYds\t"};
    for (const QString &name : names)
        lines << name + QStringLiteral("\t 400\t");
    QFile file(s.t.dataFolder() + "names.sts");
    if (!file.open(QIODevice::WriteOnly))
        qFatal("the report could not be written");
    file.write(lines.join("\r\n").toLatin1() + "\r\n");
    file.close();
    s.viewer->LoadReportIntoViewer(s.t.dataFolder(), "names.sts");
}

} // namespace

class TestViewerGraph : public QObject {
    Q_OBJECT
private slots:
    void collectsPoints_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<double>("groupBelow");
        QTest::addColumn<bool>("leaveOutTotals");
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("grouped");

        QTest::newRow("equal charted, below grouped") << "A=350;B=349;C=200;D= 351" << 350.0 << true
                                                      << "A:350|D:351|Others:549" << 2;
        QTest::newRow("Others alone, others grouped") << "Others=3;others=4;Z=5" << 350.0 << true
                                                      << "Others:3|Others:9" << 2;
        QTest::newRow("one grouped row makes no Others") << "A=400;B=10" << 350.0 << true << "A:400" << 1;
        QTest::newRow("a group sum below 1 makes no Others") << "A=400;B=.25;C=.5" << 350.0 << true << "A:400" << 2;
        // Summed exactly: two halves are 1, not 0 after rounding each addition.
        QTest::newRow("halves add up") << "A=.5;B=.5" << 350.0 << true << "Others:1" << 2;
        QTest::newRow("no rounding per row") << "A=1.5;B=1.0" << 350.0 << true << "Others:2.5" << 2;
        QTest::newRow("large sums do not overflow") << "A=30000;B=30000;C=9" << 1e9 << true << "Others:60009" << 3;
        QTest::newRow("totals left out as written") << "Team Totals=900;Total for Team Hawks=900;TOTAL=500;A=400"
                                                    << 350.0 << true << "TOTAL:500|A:400" << 0;
        QTest::newRow("totals kept") << "Team Totals=900;Total for Team Hawks=900;TOTAL=500" << 350.0 << false
                                     << "Team Totals:900|Total for Team Hawks:900|TOTAL:500" << 0;
        QTest::newRow("blank names never charted") << "=900;   =800;A=400;  =1;=1" << 350.0 << true << "A:400" << 0;
        QTest::newRow("a single row charts nothing") << "A=400" << 350.0 << true << "" << 0;
        QTest::newRow("text reads as its leading number") << "A= 12abc;B=x;C=-3" << 0.0 << true << "A:12|B:0" << 1;
    }
    void collectsPoints()
    {
        QFETCH(QString, rows);
        QFETCH(double, groupBelow);
        QFETCH(bool, leaveOutTotals);
        QFETCH(QString, points);
        QFETCH(int, grouped);
        GraphData::Options options;
        options.groupBelow = groupBelow;
        options.leaveOutTotals = leaveOutTotals;
        const GraphData data = GraphData::collect(rowsOf(rows), options);
        QCOMPARE(pointsOf(data.points), points);
        QCOMPARE(data.groupCount, grouped);
        for (const GraphPoint &p : data.points)
            QVERIFY(p.legend.isEmpty());
    }

    void legendTextsAreCutLabelsAreWhole()
    {
        const QString longName = QString(90, QLatin1Char('n'));
        GraphData::Options options;
        options.legend = true;
        const GraphData data = GraphData::collect({{longName, "400"}, {"A", "1"}, {"B", "2"}}, options);
        QCOMPARE(data.points.size(), 2);
        QCOMPARE(data.points[0].label, longName);
        QCOMPARE(data.points[0].legend, longName.left(80));
        QCOMPARE(data.points[1], (GraphPoint{3, "Others", "Others"}));
    }

    void chartsTheHeadingSelectionInGridOrder()
    {
        GraphSetup s;
        GridModel &g = s.grid();
        g.userPress(0, 2); // the heading cell: the whole column
        frmPlenkGraph &w = s.graph();

        QCOMPARE(w.cmbSort[0]->ListCount(), 3);
        QCOMPARE(w.cmbSort[0]->List(2), QStringLiteral("Avg")); // without the sort mark
        QCOMPARE(w.cmbSort[1]->Text(), QStringLiteral("Bar - 3D"));
        QVERIFY(s.t.app().mainmenu().menuChangeWindow[7]->Visible());
        // Rows 1 to the last in grid order: blanks and totals out, the small ones grouped.
        QCOMPARE(pointsOf(w.Xgraph.points), QStringLiteral("Ben Adams:400|Carl Boyd:350|Others:10|TOTAL:500|Others:135"));
        QCOMPARE(w.Xgraph.titles, (std::array<QString, 3>{"2024 Team Stats (Yds)", "Yds", "Player"}));
        QCOMPARE(w.txtChartTitle[2]->Text(), QStringLiteral("Player"));
        QCOMPARE(w.Xgraph.gridLines, 3);
        QVERIFY(w.chartShown());
        QVERIFY(!w.Chart3D1.Value());
        // The viewer gets its fixed parts back and keeps the one column and the fill mode.
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedCols(), 1);
        QCOMPARE(g.fillStyle(), int(GridModel::FillRepeat));
        QCOMPARE(g.selStartCol(), 2);
        QCOMPARE(g.selEndCol(), 2);
        QCOMPARE(s.viewer->cmbSort.ListIndex(), -1);

        // A marked heading keeps its mark in the chart title only.
        g.userPress(0, 3);
        w.Chart3D1.setValue(true);
        QCOMPARE(w.Xgraph.titles[0], QStringLiteral("2024 Team Stats (*Avg)"));
        QCOMPARE(w.Xgraph.titles[1], QStringLiteral("Avg"));
    }

    void theShellsColumnSortsTheViewerFirst()
    {
        GraphSetup s;
        s.grid().userPress(0, 1);
        frmPlenkGraph &w = s.graph("Yds");
        QCOMPARE(w.cmbSort[0]->ListIndex(), 1);
        QCOMPARE(s.viewer->cmbSort.ListIndex(), 2);
        QCOMPARE(s.grid().selStartCol(), 2);
        QCOMPARE(w.Xgraph.titles[1], QStringLiteral("Yds"));
        // The points come in the sort's order; which they are does not depend on it.
        QStringList points = pointsOf(w.Xgraph.points).split(QLatin1Char('|'));
        points.sort();
        QCOMPARE(points, (QStringList{"Ben Adams:400", "Carl Boyd:350", "Others:10", "Others:135", "TOTAL:500"}));
    }

    void selectionDecidesColumnAndRows_data()
    {
        QTest::addColumn<int>("r1");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("r2");
        QTest::addColumn<int>("c2");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("viewerStatus");

        QTest::newRow("several columns: the leftmost") << 1 << 2 << 3 << 3 << "Ben Adams:400|Carl Boyd:350" << "";
        QTest::newRow("a single row charts nothing") << 1 << 2 << 1 << 2 << "" << "";
        QTest::newRow("column one") << 1 << 1 << 2 << 1 << "Others:6" << "You can't graph column one";
    }
    void selectionDecidesColumnAndRows()
    {
        QFETCH(int, r1);
        QFETCH(int, c1);
        QFETCH(int, r2);
        QFETCH(int, c2);
        QFETCH(QString, points);
        QFETCH(QString, viewerStatus);
        GraphSetup s;
        frmPlenkGraph &w = s.graph();
        s.viewer->setStatus(QString());
        s.grid().select(r1, c1, r2, c2);
        if (c2 > c1)
            s.t.prompts().answerMsg(Answer::OK, "Only one column at a time can be plotted.");
        w.Chart3D1.setValue(true);
        QCOMPARE(pointsOf(w.Xgraph.points), points);
        QCOMPARE(s.grid().selEndCol(), c1);
        QCOMPARE(s.viewer->panelStatus.Caption(), viewerStatus);
        if (c2 > c1)
            QCOMPARE(s.t.prompts().shown().last().title, QStringLiteral("Data Out of Range"));
    }

    void chartTypesSetTheAxisTitles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("valueTitle");
        QTest::addColumn<QString>("categoryTitle");
        QTest::newRow("Pie - 2D") << 0 << int(frmPlenkGraph::Pie2D) << "" << "";
        QTest::newRow("Pie - 3D") << 1 << int(frmPlenkGraph::Pie3D) << "" << "";
        QTest::newRow("Bar - 2D") << 2 << int(frmPlenkGraph::Bar2D) << "Yds" << "Player";
        QTest::newRow("Line") << 4 << int(frmPlenkGraph::Line) << "Yds" << "Player";
        QTest::newRow("Area") << 5 << int(frmPlenkGraph::Area) << "Yds" << "Player";
    }
    void chartTypesSetTheAxisTitles()
    {
        QFETCH(int, index);
        QFETCH(int, kind);
        QFETCH(QString, valueTitle);
        QFETCH(QString, categoryTitle);
        GraphSetup s;
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.cmbSort[1]->setListIndex(index); // rebuilds
        QCOMPARE(w.Xgraph.type, kind);
        QCOMPARE(w.Xgraph.titles[1], valueTitle);
        QCOMPARE(w.Xgraph.titles[2], categoryTitle);
        QCOMPARE(w.Xgraph.titles[0], QStringLiteral("2024 Team Stats (Yds)"));
        QCOMPARE(w.Xgraph.points.size(), 5);
    }

    void columnChoiceSortsOnlyWhenAsked_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("autoSort");
        QTest::addColumn<int>("viewerSortIndex");
        QTest::newRow("first entry never sorts") << 0 << true << -1;
        QTest::newRow("a later entry sorts") << 1 << true << 2;
        QTest::newRow("sorting switched off") << 1 << false << -1;
    }
    void columnChoiceSortsOnlyWhenAsked()
    {
        QFETCH(int, entry);
        QFETCH(bool, autoSort);
        QFETCH(int, viewerSortIndex);
        GraphSetup s;
        frmPlenkGraph &w = s.graph();
        w.TeamTotals3D1[1]->setValue(false);
        w.TeamTotals3D1[1]->setValue(autoSort);
        QCOMPARE(w.panelStatus.Caption(), autoSort ? QStringLiteral("Automatic stat sorting is on")
                                                   : QStringLiteral("Automatic stat sorting is disabled"));
        s.viewer->cmbSort.setListIndexQuiet(-1);
        s.grid().userPress(0, 1);
        w.cmbSort[0]->userChoose(entry);
        QCOMPARE(s.viewer->cmbSort.ListIndex(), viewerSortIndex);
        QCOMPARE(s.grid().selStartCol(), entry + 1);
        QCOMPARE(s.grid().selEndCol(), entry + 1);
        QCOMPARE(w.Xgraph.titles[1], w.cmbSort[0]->Text());
    }

    // A report repeats headings (the rushing and the receiving "Long"): the entry chosen in the
    // column list, or the column the viewer is sorted by when the graph opens, is the column
    // charted and sorted, not the first column of that heading.
    void repeatedHeadingsChartTheirOwnColumn_data()
    {
        QTest::addColumn<bool>("fromViewer"); // sorted in the viewer, then its Table menu's Graph
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("points");
        QTest::newRow("list entry, second Long") << false << 3 << "Carl Boyd:600|Dan Cole:500|Ben Adams:400";
        QTest::newRow("list entry, second Yds") << false << 4 << "Dan Cole:900|Carl Boyd:800|Ben Adams:700";
        QTest::newRow("viewer sorted, second Long") << true << 3 << "Carl Boyd:600|Dan Cole:500|Ben Adams:400";
        QTest::newRow("viewer sorted, second Yds") << true << 4 << "Dan Cole:900|Carl Boyd:800|Ben Adams:700";
    }
    void repeatedHeadingsChartTheirOwnColumn()
    {
        QFETCH(bool, fromViewer);
        QFETCH(int, column);
        QFETCH(QString, points);
        GraphSetup s(QStringLiteral("repeated.sts"));
        frmPlenkGraph *w = nullptr;
        if (fromViewer) {
            s.viewer->cmbSort.userChoose(column);
            s.viewer->mnuGraph->onClick();
            w = LiveGraph(s.t.app());
            QVERIFY(w);
        } else {
            w = &s.graph();
            w->cmbSort[0]->userChoose(column - 1);
        }
        QCOMPARE(pointsOf(w->Xgraph.points), points);
        QCOMPARE(s.grid().selStartCol(), column);
        QCOMPARE(s.viewer->cmbSort.ListIndex(), column);
        const QString heading = s.viewer->cmbSort.List(column);
        QCOMPARE(s.grid().textMatrix(0, column), QLatin1Char('*') + heading);
        QCOMPARE(s.grid().textMatrix(0, column - 2), heading); // the namesake stays unsorted
        QCOMPARE(w->Xgraph.titles[0], QStringLiteral("2024 Team Stats (*") + heading + QLatin1Char(')'));
    }

    // Names too wide for their share of the chart stand upright rather than being cut to "...";
    // names that fit stay level. So in the bar, line and area charts alike.
    void namesStandUprightWhenTheyDoNotFit_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("type"); // entry of the chart type list
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("angle");
        QTest::newRow("five short names, bars") << 5 << 3 << "P" << 0;
        QTest::newRow("sixteen long names, bars") << 16 << 3 << "Player Number " << -90;
        QTest::newRow("sixteen long names, line") << 16 << 4 << "Player Number " << -90;
        QTest::newRow("sixteen long names, area") << 16 << 5 << "Player Number " << -90;
    }
    void namesStandUprightWhenTheyDoNotFit()
    {
        QFETCH(int, rows);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, angle);
        GraphSetup s;
        QStringList lines{"TEAM", "2024 Team Stats", ":end:", "Player\tYds\t"};
        for (int r = 1; r <= rows; ++r)
            lines << QStringLiteral("%1%2\t %3\t").arg(name).arg(r).arg(400 + r);
        QFile file(s.t.dataFolder() + "many.sts");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join("\r\n").toLatin1() + "\r\n");
        file.close();
        s.viewer->LoadReportIntoViewer(s.t.dataFolder(), "many.sts");
        s.grid().userPress(0, 1);
        frmPlenkGraph &w = s.graph();
        w.cmbSort[1]->setListIndex(type);
        QCOMPARE(w.Xgraph.points.size(), rows);
        const QList<QAbstractAxis *> axes = w.XgraphView->chart()->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        QCOMPARE(int(axes.first()->labelsAngle()), angle);
    }

    // With the legend on, the legend narrows the plot: names that fit without it stand upright
    // with it rather than being cut to "..." ("Carl Bo...").
    void namesStandUprightBesideTheLegend_data()
    {
        QTest::addColumn<bool>("legend");
        QTest::addColumn<int>("type"); // entry of the chart type list
        QTest::addColumn<int>("angle");
        QTest::newRow("bars, no legend") << false << 3 << 0;
        QTest::newRow("bars, legend") << true << 3 << -90;
        QTest::newRow("line, legend") << true << 4 << -90;
    }
    void namesStandUprightBesideTheLegend()
    {
        QFETCH(bool, legend);
        QFETCH(int, type);
        QFETCH(int, angle);
        GraphSetup s;
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.cmbSort[1]->userChoose(type);
        if (legend)
            w.Legend3D1.userClick();
        QCOMPARE(w.Legend3D1.Value(), legend);
        QCOMPARE(w.Xgraph.points.size(), 5);
        const QList<QAbstractAxis *> axes = w.XgraphView->chart()->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        QCOMPARE(int(axes.first()->labelsAngle()), angle);
    }

    // A chart with no point (a single row chosen, or every row grouped) keeps its axis
    // titles beside and under the empty plot, not in the chart's top corner.
    void anEmptyChartKeepsItsAxisTitlesInPlace()
    {
        GraphSetup s;
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        s.grid().select(1, 2, 1, 2); // a single row charts none
        w.Chart3D1.setValue(true);
        QVERIFY(w.Xgraph.points.isEmpty());
        w.resize(640, 420);
        w.XgraphView->resize(600, 340);
        QCoreApplication::processEvents();
        QChart *chart = w.XgraphView->chart();
        const QRectF plot = chart->plotArea();
        QVERIFY(!plot.isEmpty());
        bool found = false;
        for (QGraphicsItem *item : w.XgraphView->scene()->items()) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (!text || text->toPlainText() != QLatin1String("Player") || !text->isVisible())
                continue;
            found = true;
            const QRectF at = text->mapRectToScene(text->boundingRect());
            QVERIFY2(at.top() >= plot.bottom(), qPrintable(QStringLiteral("%1 over %2").arg(at.top()).arg(plot.bottom())));
        }
        QVERIFY(found);
    }

    // A chart title wider than the chart (a player report's heading, the large size) is broken
    // into lines at its blanks and drawn whole, not cut to "..."; a title that fits is one line.
    void aLongTitleIsDrawnWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("broken");
        QTest::newRow("fits") << "Rushing & Passing" << false;
        QTest::newRow("too wide") << "2026 Riverside Hawks Stats for Marcus Bell #7  (ALL) (Passes Thrown)" << true;
    }
    void aLongTitleIsDrawnWhole()
    {
        QFETCH(QString, title);
        QFETCH(bool, broken);
        GraphSetup s;
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.resize(640, 420);
        QCoreApplication::processEvents();
        w.optsize[2]->userClick(); // Large
        w.txtChartTitle[0]->setText(title);
        w.Command1.userClick();
        QStringList drawn;
        for (QGraphicsItem *item : w.XgraphView->scene()->items())
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                drawn << text->toPlainText().replace(QChar(0x2028), QLatin1Char(0x20)).replace(QChar(0xA0), QLatin1Char(0x20)).replace(QLatin1Char(0x0A), QLatin1Char(0x20));
        QVERIFY2(drawn.contains(title), qPrintable(drawn.join(QLatin1Char('|'))));
        QCOMPARE(w.XgraphView->chart()->title().contains(QLatin1String("<br>")), broken);
    }

    // Names and titles with the marks of rich text are drawn as typed, in every chart type.
    void textsAreDrawnAsTyped()
    {
        GraphSetup s;
        frmPlenkGraph &w = s.graph();
        const QString typed = QStringLiteral("<b>Bold & \"Q\"</b>");
        for (int type = 0; type < w.cmbSort[1]->ListCount(); ++type) {
            w.cmbSort[1]->setListIndex(type);
            for (int title = 0; title < 3; ++title)
                w.txtChartTitle[size_t(title)]->setText(typed + QString::number(title));
            w.Command1.userClick();
            QStringList drawn;
            for (QGraphicsItem *item : w.XgraphView->scene()->items())
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                    drawn << text->toPlainText();
            const bool pie = w.cmbSort[1]->Text().contains(QLatin1String("Pie"));
            QVERIFY2(drawn.contains(typed + QStringLiteral("0")), qPrintable(drawn.join(QLatin1Char('|'))));
            if (!pie) {
                QVERIFY2(drawn.contains(typed + QStringLiteral("1")), qPrintable(drawn.join(QLatin1Char('|'))));
                QVERIFY2(drawn.contains(typed + QStringLiteral("2")), qPrintable(drawn.join(QLatin1Char('|'))));
            }
        }
    }

    void longTitleIsTrimmedForTheChart()
    {
        GraphSetup s;
        frmPlenkGraph &w = s.graph();
        const QString title = QString(81, QLatin1Char('x'));
        s.t.prompts().answerMsg(Answer::OK, "Chart text is limited to 80 characters per line");
        w.txtChartTitle[0]->setText(title);
        QCOMPARE(s.t.prompts().shown().last().title, QStringLiteral("Graphic Viewer Error"));
        QCOMPARE(w.Xgraph.titles[0], title.left(80));
        QCOMPARE(w.txtChartTitle[0]->Text(), title);
    }

    void groupBelowBoxAndSpinner()
    {
        GraphSetup s;
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        TextBox &box = *w.txtAverages[0];
        ScrollBar &spin = *w.VScroll1[0];
        QCOMPARE(box.Text(), QStringLiteral("350"));
        QCOMPARE(spin.Value(), 0);
        spin.userStepUp();
        QCOMPARE(box.Text(), QStringLiteral("1"));
        box.setText("0");
        box.userKey(Qt::Key_Up);
        QCOMPARE(box.Text(), QStringLiteral("50"));
        box.userKey(Qt::Key_Down);
        box.userKey(Qt::Key_Down); // would leave the range: ignored
        QCOMPARE(box.Text(), QStringLiteral("0"));
        box.setText("12.5");
        QCOMPARE(spin.Value(), 12);
        QCOMPARE(box.Text(), QStringLiteral("12.5"));
        // Out of the spinner's range: the spinner stays, the next build uses the box.
        box.setText("2000");
        QCOMPARE(spin.Value(), 12);
        QCOMPARE(pointsOf(w.Xgraph.points), QStringLiteral("Ben Adams:400|Carl Boyd:350|Others:10|TOTAL:500|Others:135"));
        w.Chart3D1.setValue(true);
        QCOMPARE(pointsOf(w.Xgraph.points), QStringLiteral("Others:10|Others:1385"));
    }

    void switchesOfTheRibbonAndSettings()
    {
        GraphSetup s;
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.TeamTotals3D1[0]->userClick(); // totals kept: rebuilt at once
        QCOMPARE(pointsOf(w.Xgraph.points),
                 QStringLiteral("Ben Adams:400|Carl Boyd:350|Others:10|Team Totals:895|Total for Team Hawks:895|"
                                "TOTAL:500|Others:135"));
        w.Legend3D1.userClick();
        QCOMPARE(w.Xgraph.points.first().legend, QStringLiteral("Ben Adams"));
        w.Label3D1.userClick();
        QCOMPARE(w.Xgraph.labels, 3);
        w.chkGrid[1]->userClick();
        w.Chart3D1.setValue(true);
        QCOMPARE(w.Xgraph.gridLines, 1);

        w.Xgraph_DblClick();
        QVERIFY(!w.chartShown());
        w.optsize[2]->userClick();
        w.Option1[1]->userClick();
        QCOMPARE(w.Xgraph.fontPercent, (std::array<int, 2>{200, 150}));
        QCOMPARE(w.Xgraph.fontFamily, (std::array<int, 2>{frmPlenkGraph::Roman, frmPlenkGraph::Swiss}));
        w.Command1.userClick();
        QVERIFY(w.chartShown());
    }

    // Every row grouped into "Others" leaves a line or an area chart one point: it is marked, not
    // left an empty plot; with two points or more the line alone is drawn, as before.
    void aLonePointIsMarked_data()
    {
        QTest::addColumn<int>("type"); // entry of the chart type list
        QTest::addColumn<QString>("groupBelow");
        QTest::addColumn<int>("marks");
        QTest::newRow("line, one point") << 4 << "1000" << 1;
        QTest::newRow("area, one point") << 5 << "1000" << 1;
        QTest::newRow("line, two points") << 4 << "0" << 0;
    }
    void aLonePointIsMarked()
    {
        QFETCH(int, type);
        QFETCH(QString, groupBelow);
        QFETCH(int, marks);
        GraphSetup s;
        loadNamesReport(s, {"Al Zero", "Bo Loss"});
        s.grid().userPress(0, 1);
        frmPlenkGraph &w = s.graph();
        w.txtAverages[0]->userKey(Qt::Key_A, Qt::ControlModifier);
        w.txtAverages[0]->userType(groupBelow);
        w.cmbSort[1]->userChoose(type);
        QCOMPARE(w.Xgraph.points.size(), 2 - marks);
        QList<QPointF> marked;
        for (QAbstractSeries *series : w.XgraphView->chart()->series())
            if (auto *scatter = qobject_cast<QScatterSeries *>(series); scatter && scatter->isVisible())
                marked << scatter->points();
        QCOMPARE(marked.size(), marks);
        if (marks)
            QCOMPARE(marked.first(), QPointF(0, 800));
    }

    // A window made smaller than the settings under the chart: while the chart is shown none of
    // them peeks out beside it or lies across the status line; a double-click on the chart
    // brings them back, "Show Chart" puts them out of sight again.
    void settingsStayUnderTheChartInASmallWindow()
    {
        GraphSetup s;
        Mainmenu &main = s.t.app().mainmenu();
        main.resize(1020, 760);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.subWindow()->resize(330, 250);
        QCoreApplication::processEvents();
        QVERIFY(w.chartShown());
        auto shownSettings = [&w] {
            QStringList shown;
            for (QWidget *c : w.findChildren<QWidget *>())
                if (c->isVisible() && (qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c) ||
                                       qobject_cast<QGroupBox *>(c)) &&
                    !w.Panel3D1.widget()->isAncestorOf(c))
                    shown << c->objectName() + QLatin1Char(':') + c->metaObject()->className();
            return shown;
        };
        QCOMPARE(shownSettings(), QStringList());
        QVERIFY(w.panelStatus.widget()->isVisible());

        QTest::mouseDClick(w.XgraphView->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(!w.chartShown());
        QVERIFY(w.Command1.widget()->isVisible());
        QVERIFY(w.optsize[2]->widget()->isVisible());
        w.Command1.userClick();
        QVERIFY(w.chartShown());
        QCOMPARE(shownSettings(), QStringList());
    }

    void printsScaledToThePage_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("fitWidth");
        QTest::addColumn<bool>("fitHeight");
        QTest::newRow("colour, border, page size") << 1 << true << true << true;
        QTest::newRow("monochrome, border, page size") << 2 << true << true << true;
        QTest::newRow("colour, screen size") << 1 << false << false << false;
        QTest::newRow("monochrome, page width only") << 2 << false << true << false;
    }
    void printsScaledToThePage()
    {
        QFETCH(int, button);
        QFETCH(bool, border);
        QFETCH(bool, fitWidth);
        QFETCH(bool, fitHeight);
        GraphSetup s;
        s.grid().userPress(0, 2);
        auto *recorder = new RecorderSurface;
        s.t.app().record<SystemPrinter>().surface.reset(recorder);
        CurrentPageSetup(s.t.app()).Margins = {"1", ".5 in", ".75", ".25"};
        frmPlenkGraph &w = s.graph();
        w.optBorder[0]->setValue(border ? CheckBox::Checked : CheckBox::Unchecked);
        w.optBorder[1]->setValue(fitWidth ? CheckBox::Checked : CheckBox::Unchecked);
        w.optBorder[2]->setValue(fitHeight ? CheckBox::Checked : CheckBox::Unchecked);
        const int screenWidth = w.chartWidth(), screenHeight = w.chartHeight();

        w.GroupEdit3D1[button]->userClick();
        QVERIFY(!w.GroupEdit3D1[button]->Value());
        QCOMPARE(w.Xgraph.printStyle, (button == 1 ? 1 : 0) + (border ? 2 : 0));
        // Printable: 12240 - 1.5 in wide, 15840 - 1 in high; placed at the margins inside the
        // recorder's 240-twip border.
        const int width = fitWidth ? 12240 - 2160 : screenWidth;
        const int height = fitHeight ? 15840 - 1440 : screenHeight;
        QCOMPARE(recorder->pages().size(), 1);
        const QStringList lines = recorder->pages().first().lines;
        QCOMPARE(lines.size(), border ? 2 : 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("PICTURE 1200,840 %1,%2 ").arg(width).arg(height)), qPrintable(lines[0]));
        if (border)
            QCOMPARE(lines[1], QStringLiteral("BOX 1200,840 %1,%2").arg(1200 + width).arg(840 + height));
        QCOMPARE(recorder->documentsEnded(), 1);
        QCOMPARE(w.chartWidth(), screenWidth);
        QCOMPARE(w.chartHeight(), screenHeight);

        // Monochrome prints no colour.
        const QImage picture = w.chartPicture(300, 200, button == 1);
        bool coloured = false;
        for (int y = 0; y < picture.height() && !coloured; ++y)
            for (int x = 0; x < picture.width() && !coloured; ++x) {
                const QColor c = picture.pixelColor(x, y);
                coloured = c.red() != c.green() || c.green() != c.blue();
            }
        QCOMPARE(coloured, button == 1);
    }

    void printerFailureIsReported()
    {
        GraphSetup s;
        auto *recorder = new RecorderSurface;
        recorder->setNoPrinter(true);
        s.t.app().record<SystemPrinter>().surface.reset(recorder);
        frmPlenkGraph &w = s.graph();
        s.t.prompts().answerMsg(Answer::OK);
        w.GroupEdit3D1[1]->userClick();
        QVERIFY(s.t.prompts().shown().last().title.contains("482"));
        QVERIFY(!w.GroupEdit3D1[1]->Value());
    }

    void opensTheStatViewerItNeeds()
    {
        TestApp t;
        openTeam(t);
        QVERIFY(!LiveViewer(t.app()));
        ShowGraphViewer(t.app(), "Stats");
        QVERIFY(LiveViewer(t.app()));
        frmPlenkGraph *w = LiveGraph(t.app());
        QVERIFY(w);
        QVERIFY(w->Xgraph.points.isEmpty());
        QCOMPARE(w->cmbSort[0]->Text(), QStringLiteral("Stats"));
    }

    void exitAndViewerClosingCloseTheWindow()
    {
        GraphSetup s;
        frmPlenkGraph &w = s.graph();
        w.GroupEdit3D1[0]->userClick();
        QVERIFY(!LiveGraph(s.t.app()));
        QVERIFY(!s.t.app().mainmenu().menuChangeWindow[7]->Visible());
        // A fresh window opens next time, its list filled anew.
        frmPlenkGraph &again = s.graph();
        QCOMPARE(again.cmbSort[0]->ListCount(), 3);
        QVERIFY(CloseGraphViewer(s.t.app()));
        QVERIFY(!LiveGraph(s.t.app()));
    }

    // The Table menu's command goes through the main window's Graph button to the graph window;
    // closing the viewer closes the graph too.
    void tableMenuOpensTheGraph()
    {
        GraphSetup s;
        QVERIFY(!LiveGraph(s.t.app()));
        s.viewer->mnuGraph->onClick();
        QVERIFY(s.t.app().mainmenu().GroupPushForm[Mainmenu::Graph]->Value());
        QVERIFY(LiveGraph(s.t.app()));
        QVERIFY(s.t.app().service<ViewerPort>()->graphOpen());
        QVERIFY(s.t.app().service<ViewerPort>()->close());
        QVERIFY(!LiveGraph(s.t.app()));
    }

    // Closing the graph, by its Exit button or its close box, brings back the stat viewer the
    // chart came from, not the window opened first (the team window).
    void closingBringsTheViewerBack_data()
    {
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("Exit") << true;
        QTest::newRow("close box") << false;
    }
    void closingBringsTheViewerBack()
    {
        QFETCH(bool, exitButton);
        TestApp t;
        Mainmenu &main = t.app().mainmenu();
        main.resize(1024, 740);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Another window first, as the team window is.
        QMdiSubWindow *first = ChildWindow::attach(t.app(), new QWidget);
        first->show();
        openTeam(t);
        frmListbox &viewer = openViewer(t);
        loadReport(t, viewer, QStringLiteral("graph.sts"), GraphFixtures);
        ShowGraphViewer(t.app(), QStringLiteral("Stats"));
        frmPlenkGraph *w = LiveGraph(t.app());
        QVERIFY(w);
        QCoreApplication::processEvents();
        QCOMPARE(main.mdiArea()->activeSubWindow(), w->subWindow());
        if (exitButton)
            w->GroupEdit3D1[0]->userClick();
        else
            w->subWindow()->close();
        // The frame goes as the event loop deletes it; the child area then makes its choice.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!LiveGraph(t.app()));
        QCOMPARE(main.mdiArea()->activeSubWindow(), viewer.subWindow());
    }

    // Opened over a viewer that fills a small main window, the graph window comes up where it
    // can be seen, not pushed into the frame's far corner.
    void opensInView()
    {
        GraphSetup s;
        Mainmenu &main = s.t.app().mainmenu();
        main.resize(640, 480);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Another window behind the viewer, as the team window is.
        QMdiSubWindow *behind = ChildWindow::attach(s.t.app(), new QWidget);
        behind->setGeometry(0, 0, 600, 420);
        behind->show();
        s.viewer->subWindow()->setGeometry(QRect(QPoint(0, 0), main.mdiArea()->viewport()->size()));
        s.viewer->subWindow()->raise();
        QCoreApplication::processEvents();
        frmPlenkGraph &w = s.graph();
        QCoreApplication::processEvents();
        const QRect view = main.mdiArea()->viewport()->rect();
        const QRect shown = w.subWindow()->geometry();
        QVERIFY2(view.contains(shown.topLeft()) && shown.intersected(view).width() >= std::min(shown.width(), view.width()) / 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    }

    // The chart maximized, closed with Exit and charted again: it opens maximized, as the
    // viewer now is, and its restore button brings it back to a size of its own in view, not
    // to the far corner of the main window with only its title bar's corner showing.
    void reopenedMaximizedItRestoresInView()
    {
        GraphSetup s;
        Mainmenu &main = s.t.app().mainmenu();
        main.resize(1020, 760);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        s.grid().userPress(0, 2);
        s.graph().subWindow()->showMaximized();
        QCoreApplication::processEvents();
        s.graph().GroupEdit3D1[0]->userClick();
        QCoreApplication::processEvents();
        QVERIFY(!LiveGraph(s.t.app()));
        QVERIFY(s.viewer->subWindow()->isMaximized());

        frmPlenkGraph &w = s.graph();
        QCoreApplication::processEvents();
        QVERIFY(w.subWindow()->isMaximized());
        w.subWindow()->showNormal();
        QCoreApplication::processEvents();
        const QRect view = main.mdiArea()->viewport()->rect();
        const QRect shown = w.subWindow()->geometry();
        QVERIFY2(view.contains(shown),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(shown.x()).arg(shown.y()).arg(shown.width())
                                .arg(shown.height()).arg(view.width()).arg(view.height())));
    }

    void hoverTipsOnlyWithHoverHelp_data()
    {
        QTest::addColumn<bool>("autoHelp");
        QTest::newRow("help on") << true;
        QTest::newRow("help off") << false;
    }
    void hoverTipsOnlyWithHoverHelp()
    {
        QFETCH(bool, autoHelp);
        GraphSetup s;
        frmPlenkGraph &w = s.graph();
        s.t.app().record<ShellState>().session.AutoHelp = autoHelp;
        w.setStatus(QString());
        w.Chart3D1.onMouseMove(0, 0, 10, 10);
        QCOMPARE(w.panelStatus.Caption(), autoHelp ? QStringLiteral("Refresh the current chart") : QString());
        w.txtAverages[0]->onMouseMove(0, 0, 10, 10);
        QCOMPARE(w.panelStatus.Caption(),
                 autoHelp ? QStringLiteral("Group data below the selected value into one heading called (Others)") : QString());
        // The shell's line for this window reaches it whatever the help mode.
        SetGraphStatusLine(s.t.app(), "Graph help");
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Graph help"));
    }


    // A column with zeros and losses charted as a pie: the points of no size draw neither a
    // name nor an edge, so the names do not pile up on one spot (an all-zero column draws none).
    void pieSlicesOfNoSizeAreNotNamed_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("type"); // entry of the chart type list
        QTest::addColumn<QString>("named");
        QTest::newRow("losses, 2-D") << 1 << 0 << "Ann A|Cy C";
        QTest::newRow("losses, 3-D") << 1 << 1 << "Ann A|Cy C";
        QTest::newRow("fractions and a zero") << 2 << 0 << "Ann A|Bob B|Cy C";
        QTest::newRow("all zero") << 3 << 0 << "";
    }
    void pieSlicesOfNoSizeAreNotNamed()
    {
        QFETCH(int, column);
        QFETCH(int, type);
        QFETCH(QString, named);
        GraphSetup s(QStringLiteral("signed.sts"));
        s.grid().userPress(0, column);
        frmPlenkGraph &w = s.graph();
        w.txtAverages[0]->userKey(Qt::Key_A, Qt::ControlModifier);
        w.txtAverages[0]->userType(QStringLiteral("-1000"));
        w.cmbSort[1]->userChoose(type);
        QCOMPARE(w.Xgraph.points.size(), 4);
        const QList<QAbstractSeries *> series = w.XgraphView->chart()->series();
        QCOMPARE(series.size(), 1);
        auto *pie = qobject_cast<QPieSeries *>(series.first());
        QVERIFY(pie);
        QStringList shown;
        for (QPieSlice *slice : pie->slices()) {
            if (slice->isLabelVisible())
                shown << slice->label();
            if (slice->value() <= 0)
                QCOMPARE(slice->pen().style(), Qt::NoPen);
        }
        QCOMPARE(shown.join(QLatin1Char('|')), named);
    }

    // An area chart shades between the line and the value 0: a loss lies below the zero line.
    void areaLiesBetweenTheLineAndZero_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("losses") << 1;
        QTest::newRow("fractions") << 2;
    }
    void areaLiesBetweenTheLineAndZero()
    {
        QFETCH(int, column);
        GraphSetup s(QStringLiteral("signed.sts"));
        s.grid().userPress(0, column);
        frmPlenkGraph &w = s.graph();
        w.txtAverages[0]->userKey(Qt::Key_A, Qt::ControlModifier);
        w.txtAverages[0]->userType(QStringLiteral("-1000"));
        w.cmbSort[1]->userChoose(5); // Area
        QCOMPARE(w.Xgraph.points.size(), 4);
        QAreaSeries *area = nullptr;
        for (QAbstractSeries *series : w.XgraphView->chart()->series())
            if (auto *a = qobject_cast<QAreaSeries *>(series))
                area = a;
        QVERIFY(area);
        QVERIFY(area->lowerSeries());
        const QList<QPointF> upper = area->upperSeries()->points();
        const QList<QPointF> lower = area->lowerSeries()->points();
        QCOMPARE(lower.size(), upper.size());
        for (int k = 0; k < lower.size(); ++k) {
            QCOMPARE(lower[k].x(), upper[k].x());
            QCOMPARE(lower[k].y(), 0.0);
            QCOMPARE(upper[k].y(), w.Xgraph.points[k].value);
        }
    }


    // The chart printed to the page size is laid out at its size on paper: its title prints at
    // its point size (12 points, Medium), not at half of it.
    void printedTextsKeepTheirPointSize_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("colour") << 1;
        QTest::newRow("monochrome") << 2;
    }
    void printedTextsKeepTheirPointSize()
    {
        QFETCH(int, button);
        struct KeepingSurface : RecorderSurface {
            QImage picture;
            void drawPicture(const QImage &image, double x, double y, double w, double h) override
            {
                picture = image;
                RecorderSurface::drawPicture(image, x, y, w, h);
            }
        };
        GraphSetup s(QStringLiteral("signed.sts"));
        s.grid().userPress(0, 1);
        auto *recorder = new KeepingSurface;
        s.t.app().record<SystemPrinter>().surface.reset(recorder);
        CurrentPageSetup(s.t.app()).Margins = {".5", ".5", ".5", ".5"};
        frmPlenkGraph &w = s.graph();
        w.GroupEdit3D1[button]->userClick();
        QCOMPARE(recorder->pages().size(), 1);
        const QImage &picture = recorder->picture;
        QVERIFY(!picture.isNull());
        // Printed 11520 twips wide.
        const double twipsPerPixel = 11520.0 / picture.width();
        // The title is the first band of ink from the top.
        auto inked = [&](int y) {
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    return true;
            return false;
        };
        int top = 0;
        while (top < picture.height() && !inked(top))
            ++top;
        int bottom = top;
        while (bottom < picture.height() && inked(bottom))
            ++bottom;
        QVERIFY(top < picture.height());
        // "(Net)" of a 12-point title inks most of the 240 twips of its size.
        const double inkTwips = (bottom - top) * twipsPerPixel;
        QVERIFY2(inkTwips >= 160 && inkTwips <= 320, qPrintable(QString::number(inkTwips)));
    }


    // A pie in a chart narrower than it is high (a narrow window, a page printed upright) draws
    // the names beside it whole, not cut to "Ben Ad..." at the edge of the plot.
    void pieNamesFitBesideThePie_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("type"); // entry of the chart type list
        QTest::newRow("wide, 2-D") << QSize(640, 420) << 0;
        QTest::newRow("upright, 2-D") << QSize(400, 700) << 0;
        QTest::newRow("narrow, 3-D") << QSize(300, 600) << 1;
    }
    void pieNamesFitBesideThePie()
    {
        QFETCH(QSize, size);
        QFETCH(int, type);
        GraphSetup s;
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.txtAverages[0]->userKey(Qt::Key_A, Qt::ControlModifier);
        w.txtAverages[0]->userType(QStringLiteral("0"));
        w.resize(size);
        w.XgraphView->resize(size);
        w.cmbSort[1]->userChoose(type);
        QCoreApplication::processEvents();
        QStringList drawn;
        for (QGraphicsItem *item : w.XgraphView->scene()->items())
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
                drawn << text->toPlainText();
        for (const char *name : {"Ben Adams", "Carl Boyd", "Dan Cole", "TOTAL"})
            QVERIFY2(drawn.contains(QLatin1String(name)), qPrintable(drawn.join(QLatin1Char('|'))));
    }

    // The names under a chart are placed for the chart's size, and again as the window is
    // resized: on one line where they fit, broken at their blanks in a chart too low for them
    // upright, upright in a high one; drawn whole each time, never cut to "Darnell...".
    void namesFitTheChartAsItIsResized()
    {
        GraphSetup s;
        const QStringList names{"Marcus Bell", "Darnell Ortiz", "Kevin Shaw", "Tyler Brooks", "Sam Whitfield"};
        loadNamesReport(s, names);
        s.grid().userPress(0, 1);
        Mainmenu &main = s.t.app().mainmenu();
        main.resize(1020, 760);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        frmPlenkGraph &w = s.graph();
        w.cmbSort[1]->userChoose(4); // Line
        QCOMPARE(w.Xgraph.points.size(), 5);
        struct Step {
            QSize size;
            int angle;
        };
        for (const Step &step : {Step{QSize(900, 420), 0}, Step{QSize(580, 420), 0}, Step{QSize(580, 640), -90},
                                 Step{QSize(900, 420), 0}}) {
            w.subWindow()->resize(step.size);
            QCoreApplication::processEvents();
            const QStringList drawn = shownTexts(w);
            const QString at = QStringLiteral("%1x%2: ").arg(w.XgraphView->width()).arg(w.XgraphView->height());
            for (const QString &name : names)
                QVERIFY2(drawn.count(name) == 1, qPrintable(at + drawn.join(QLatin1Char('|'))));
            QVERIFY2(int(w.XgraphView->chart()->axes(Qt::Horizontal).first()->labelsAngle()) == step.angle, qPrintable(at));
        }
    }

    // A chart of the window's first size with the legend on has too little room for names such
    // as "Opponents" on one line, in lines or upright: they stand upright in a smaller font and
    // are drawn whole, not cut to "Darnell...".
    void namesFitBesideTheLegendAtTheFirstSize()
    {
        GraphSetup s;
        const QStringList names{"Marcus Bell", "Darnell Ortiz", "Kevin Shaw", "Tyler Brooks", "Opponents"};
        loadNamesReport(s, names);
        Mainmenu &main = s.t.app().mainmenu();
        main.resize(1020, 760);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        s.grid().userPress(0, 1);
        frmPlenkGraph &w = s.graph();
        QCoreApplication::processEvents();
        w.Legend3D1.userClick();
        w.cmbSort[1]->userChoose(4); // Line
        QCoreApplication::processEvents();
        QCOMPARE(w.Xgraph.points.size(), 5);
        const QStringList drawn = shownTexts(w);
        // Each name twice: under the chart and in the legend.
        for (const QString &name : names)
            QVERIFY2(drawn.count(name) == 2, qPrintable(QStringLiteral("%1x%2: ").arg(w.XgraphView->width()).arg(w.XgraphView->height()) + drawn.join(QLatin1Char('|'))));
    }

    // A squad of forty players charted in the largest window: each name is narrower upright than
    // its share of the plot only in a smaller font, and so is drawn whole rather than as "...".
    void manyNamesFitUprightInASmallerFont_data()
    {
        QTest::addColumn<int>("type"); // entry of the chart type list
        QTest::newRow("bars") << 3;
        QTest::newRow("line") << 4;
    }
    void manyNamesFitUprightInASmallerFont()
    {
        QFETCH(int, type);
        GraphSetup s;
        QStringList names;
        for (int k = 1; k <= 40; ++k)
            names << QStringLiteral("Player Number %1").arg(k, 2, 10, QLatin1Char('0'));
        loadNamesReport(s, names);
        Mainmenu &main = s.t.app().mainmenu();
        main.resize(1020, 760);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        s.grid().userPress(0, 1);
        frmPlenkGraph &w = s.graph();
        w.subWindow()->showMaximized();
        QCoreApplication::processEvents();
        w.cmbSort[1]->userChoose(type);
        QCoreApplication::processEvents();
        QCOMPARE(w.Xgraph.points.size(), 40);
        const QStringList drawn = shownTexts(w);
        const QString at = QStringLiteral("%1x%2: ").arg(w.XgraphView->width()).arg(w.XgraphView->height());
        for (const QString &name : names)
            QVERIFY2(drawn.count(name) == 1, qPrintable(at + drawn.join(QLatin1Char('|'))));
        QCOMPARE(int(w.XgraphView->chart()->axes(Qt::Horizontal).first()->labelsAngle()), -90);
    }

    // A window made smaller after the chart was drawn breaks its title into lines rather than
    // cutting it to "..."; made larger again, the title is one line again.
    void theTitleFitsTheChartAsItIsResized()
    {
        GraphSetup s;
        Mainmenu &main = s.t.app().mainmenu();
        main.resize(1020, 760);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.subWindow()->resize(900, 420);
        QCoreApplication::processEvents();
        w.optsize[2]->userClick(); // Large
        const QString title = QStringLiteral("Rushing and Passing Yards for the Riverside Hawks 2026");
        w.txtChartTitle[0]->setText(title);
        w.Command1.userClick();
        for (int width : {900, 560, 900}) {
            w.subWindow()->resize(width, 420);
            QCoreApplication::processEvents();
            const QStringList drawn = shownTexts(w);
            QVERIFY2(drawn.contains(title), qPrintable(QString::number(width) + QLatin1String(": ") + drawn.join(QLatin1Char('|'))));
            QCOMPARE(w.XgraphView->chart()->title().contains(QLatin1String("<br>")), width < 900);
        }
    }

    // An axis title the user types longer than its side of the plot is broken into lines and
    // drawn whole, not cut to "Passing Yards Gained in Each Gam..."; a short one stays one line.
    void axisTitlesAreDrawnWhole_data()
    {
        QTest::addColumn<int>("box"); // 1 the value axis, 2 the category axis
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<int>("width"); // of the window
        QTest::newRow("value axis, short") << 1 << "Yards" << false << 640;
        QTest::newRow("value axis, long") << 1 << "Passing Yards Gained in Each Game of the 2026 Season" << true << 640;
        QTest::newRow("category axis, long, narrow window")
            << 2 << "Every Game of the Season Against Lakeview, Northgate, Central and Westfield" << true << 420;
    }
    void axisTitlesAreDrawnWhole()
    {
        QFETCH(int, box);
        QFETCH(QString, title);
        QFETCH(bool, broken);
        QFETCH(int, width);
        GraphSetup s;
        Mainmenu &main = s.t.app().mainmenu();
        main.resize(1020, 760);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.subWindow()->resize(width, 400);
        w.cmbSort[1]->userChoose(5); // Area
        QCoreApplication::processEvents();
        QTest::mouseDClick(w.XgraphView->viewport(), Qt::LeftButton);
        QVERIFY(!w.chartShown());
        w.txtChartTitle[size_t(box)]->userKey(Qt::Key_A, Qt::ControlModifier);
        w.txtChartTitle[size_t(box)]->userType(title);
        w.Command1.userClick();
        QCoreApplication::processEvents();
        const QStringList drawn = shownTexts(w);
        QVERIFY2(drawn.contains(title), qPrintable(drawn.join(QLatin1Char('|'))));
        const QAbstractAxis *axis = w.XgraphView->chart()->axes(box == 1 ? Qt::Vertical : Qt::Horizontal).first();
        QCOMPARE(axis->titleText().contains(QLatin1String("<br>")), broken);
    }

    void screenshots()
    {
        GraphSetup s;
        s.grid().userPress(0, 2);
        frmPlenkGraph &w = s.graph();
        w.Legend3D1.setValue(true);
        QMdiSubWindow *sub = w.subWindow();
        QVERIFY(sub);
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        static const char *const names[6] = {"pie2d", "pie3d", "bar2d", "bar3d", "line", "area"};
        for (int k = 0; k < 6; ++k) {
            w.cmbSort[1]->setListIndex(k);
            QVERIFY(sub->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/graph-%1.png").arg(names[k])));
        }
        QVERIFY(w.chartPicture(600, 400, false).save(QStringLiteral(TEST_BUILD_DIR "/screenshots/graph-print-mono.png")));
        w.Xgraph_DblClick();
        QVERIFY(sub->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/graph-settings.png")));
        QVERIFY(sub->width() <= 1280 && sub->height() <= 800);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerGraph)
#include "tst_viewergraph.moc"
