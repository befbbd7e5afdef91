#include "reports/frmplenkgraph.h"

#include "platform/controlnames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "printing/pagesetuprecord.h"
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace {

const char *const ChartTypeNames[6] = {"Pie - 2D", "Pie - 3D", "Bar - 2D", "Bar - 3D", "Line", "Area"};
const int ChartTypeKinds[6] = {frmPlenkGraph::Pie2D, frmPlenkGraph::Pie3D, frmPlenkGraph::Bar2D,
                               frmPlenkGraph::Bar3D, frmPlenkGraph::Line,  frmPlenkGraph::Area};

bool isPie(int type)
{
    return type == frmPlenkGraph::Pie2D || type == frmPlenkGraph::Pie3D;
}

QString withoutSortMark(const QString &heading)
{
    return heading.startsWith(QLatin1Char('*')) ? heading.mid(1) : heading;
}

// Layout, in twips of the window's inside.
constexpr int RibbonHeight = 480;
constexpr int StatusHeight = 300;
constexpr int Gap = 60;
constexpr int ButtonWidth = 480;
constexpr int WindowWidth = 9660;
constexpr int WindowHeight = 6000;
// The chart's normal title size in points, which the size percentages scale.
constexpr double NormalTitlePoints = 12;

const QColor Palette[10] = {QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44), QColor(214, 39, 40),
                            QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(127, 127, 127),
                            QColor(188, 189, 34), QColor(23, 190, 207)};
const Qt::BrushStyle Hatches[8] = {Qt::BDiagPattern, Qt::FDiagPattern,    Qt::CrossPattern, Qt::DiagCrossPattern,
                                   Qt::HorPattern,   Qt::VerPattern,      Qt::Dense5Pattern, Qt::SolidPattern};

QBrush brushOf(int k, bool colour)
{
    return colour ? QBrush(Palette[k % 10]) : QBrush(Qt::black, Hatches[k % 8]);
}

QFont titleFont(int family, int percent)
{
    QFont font;
    switch (family) {
    case frmPlenkGraph::Swiss:
        font.setFamily(QStringLiteral("Arial"));
        break;
    case frmPlenkGraph::Modern:
        font.setFamily(QStringLiteral("Courier New"));
        break;
    default:
        font.setFamily(QStringLiteral("Times New Roman"));
        break;
    }
    font.setPointSizeF(NormalTitlePoints * percent / 100.0);
    return font;
}

// Category texts must differ from one another: a repeated name gets invisible marks.
QStringList distinctLabels(const QList<GraphPoint> &points)
{
    QStringList labels;
    for (const GraphPoint &p : points) {
        QString label = p.label;
        while (labels.contains(label))
            label += QChar(0x200B);
        labels << label;
    }
    return labels;
}

} // namespace

// ---------------------------------------------------------------- the window

frmPlenkGraph::frmPlenkGraph(App &app)
    : QWidget(nullptr),
      Panel3D1(this),
      Chart3D1(Panel3D1.widget()),
      Legend3D1(Panel3D1.widget()),
      Label3D1(Panel3D1.widget()),
      lblGroupBelow(Panel3D1.widget(), QStringLiteral("Group Below")),
      Command1(this, QStringLiteral("Show Chart")),
      fraGrid(this, QStringLiteral("Grid")),
      fraFontStyle(this, QStringLiteral("Font Style")),
      fraFontSize(this, QStringLiteral("Font Size")),
      fraPrinting(this, QStringLiteral("Printing")),
      lblNote(this, QStringLiteral("Titles must be the same size and font type")),
      panelStatus(this),
      m_app(app)
{
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    setWindowTitle(QStringLiteral("Graphics Viewer"));

    buildControls();
    wireControls();

    nameControls({NAMED(Panel3D1), NAMED(GroupEdit3D1), NAMED(Chart3D1), NAMED(cmbSort), NAMED(Legend3D1),
                  NAMED(Label3D1), NAMED(TeamTotals3D1), NAMED(lblGroupBelow), NAMED(txtAverages), NAMED(VScroll1),
                  NAMED(lblChartTitle), NAMED(txtChartTitle), NAMED(Command1), NAMED(fraGrid), NAMED(fraFontStyle),
                  NAMED(fraFontSize), NAMED(fraPrinting), NAMED(chkGrid), NAMED(Option1), NAMED(optsize),
                  NAMED(optBorder), NAMED(lblNote), NAMED(panelStatus)});

    const auto activated = [this] { guardedRun(m_app, [this] { Form_Activate(); }); };
    if (QMdiSubWindow *sub = ChildWindow::attach(m_app, this, activated)) {
        sub->setWindowTitle(QStringLiteral("Graphics Viewer"));
        sub->resize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
    } else {
        resize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
    }
    const int failed = guardedRun(m_app, [this] {
        Form_Load();
    });
    // Out of memory: the window goes again.
    if (failed == RunError::OutOfMemory)
        QMetaObject::invokeMethod(this, [this] { CloseGraphViewer(m_app); }, Qt::QueuedConnection);
}

frmPlenkGraph::~frmPlenkGraph()
{
    // Before the controls go; the chart's own last events no longer reach this window.
    m_chartViewport = nullptr;
    XgraphView->viewport()->removeEventFilter(this);
    delete XgraphView;
    XgraphView = nullptr;
}

QMdiSubWindow *frmPlenkGraph::subWindow() const
{
    return ChildWindow::frameOf(this);
}

void frmPlenkGraph::buildControls()
{
    QWidget *bar = Panel3D1.widget();
    Panel3D1.setBevelOuter(Panel::Raised);
    Panel3D1.Move(0, 0, WindowWidth, RibbonHeight);

    int x = Gap;
    auto next = [&](int width) {
        const int left = x;
        x += width + Gap;
        return left;
    };
    auto button = [&](RibbonButton &b, const QString &caption, const QString &tip) {
        b.setCaption(caption);
        b.setToolTipText(tip);
        b.Move(next(ButtonWidth), 60, ButtonWidth, 360);
    };
    static const char *const editCaptions[3] = {"Exit", "Print", "B/W"};
    static const char *const editTips[3] = {"Exit", "Print in color", "Print in black and white"};
    for (int k = 0; k < 3; ++k) {
        GroupEdit3D1[k] = std::make_unique<RibbonButton>(bar, &editGroup);
        button(*GroupEdit3D1[k], QLatin1String(editCaptions[k]), QLatin1String(editTips[k]));
    }
    button(Chart3D1, QStringLiteral("Draw"), QStringLiteral("Redraw"));
    cmbSort[0] = std::make_unique<ComboBox>(bar, ComboBox::DropDownCombo);
    cmbSort[0]->Move(next(1500), 90, 1500, 300);
    cmbSort[0]->setToolTipText(QStringLiteral("The column to chart"));
    cmbSort[1] = std::make_unique<ComboBox>(bar, ComboBox::DropDownList);
    cmbSort[1]->Move(next(1200), 90, 1200, 300);
    cmbSort[1]->setToolTipText(QStringLiteral("The chart type"));
    button(Legend3D1, QStringLiteral("Leg"), QStringLiteral("Legend"));
    button(Label3D1, QStringLiteral("Lbl"), QStringLiteral("Labels"));
    TeamTotals3D1[0] = std::make_unique<RibbonButton>(bar);
    button(*TeamTotals3D1[0], QStringLiteral("Tot"), QStringLiteral("Leave out totals"));
    TeamTotals3D1[1] = std::make_unique<RibbonButton>(bar);
    button(*TeamTotals3D1[1], QStringLiteral("Sort"), QStringLiteral("Sort the stat viewer"));
    lblGroupBelow.Move(next(1000), 150, 1000, 240);
    lblGroupBelow.setAlignment(Label::AlignRight);
    txtAverages[0] = std::make_unique<TextBox>(bar);
    txtAverages[0]->Move(next(540), 90, 540, 300);
    VScroll1[0] = std::make_unique<ScrollBar>(bar, Qt::Vertical);
    VScroll1[0]->Move(x - Gap, 60, 240, 360);

    XgraphView = new QChartView(this);
    XgraphView->setRenderHint(QPainter::Antialiasing);
    m_chartViewport = XgraphView->viewport();
    m_chartViewport->installEventFilter(this);
    XgraphView->viewport()->setMouseTracking(true);

    // The settings under the chart.
    static const char *const titleLabels[3] = {"Chart Title", "Y Axis Title", "X Axis Title"};
    for (int k = 0; k < 3; ++k) {
        lblChartTitle[k] = std::make_unique<Label>(this, QLatin1String(titleLabels[k]));
        lblChartTitle[k]->Move(180, 780 + k * 420, 1200, 300);
        txtChartTitle[k] = std::make_unique<TextBox>(this);
        txtChartTitle[k]->Move(1440, 720 + k * 420, 5400, 300);
    }
    Command1.Move(7080, 720, 1500, 420);

    const int frameTop = 2100;
    fraGrid.Move(180, frameTop, 1800, 1320);
    static const char *const gridCaptions[2] = {"Horizontal", "Vertical"};
    for (int k = 0; k < 2; ++k) {
        chkGrid[k] = std::make_unique<CheckBox>(fraGrid.widget(), QLatin1String(gridCaptions[k]));
        chkGrid[k]->Move(120, 300 + k * 330, 1560, 285);
    }
    fraFontStyle.Move(2100, frameTop, 1800, 1320);
    static const char *const styleCaptions[3] = {"Roman", "Swiss", "Modern"};
    for (int k = 0; k < 3; ++k) {
        Option1[k] = std::make_unique<OptionButton>(fraFontStyle.widget(), &styleGroup, QLatin1String(styleCaptions[k]));
        Option1[k]->Move(120, 300 + k * 330, 1560, 285);
    }
    fraFontSize.Move(4020, frameTop, 1800, 1320);
    static const char *const sizeCaptions[3] = {"Small", "Medium", "Large"};
    for (int k = 0; k < 3; ++k) {
        optsize[k] = std::make_unique<OptionButton>(fraFontSize.widget(), &sizeGroup, QLatin1String(sizeCaptions[k]));
        optsize[k]->Move(120, 300 + k * 330, 1560, 285);
    }
    fraPrinting.Move(5940, frameTop, 3300, 1320);
    static const char *const printCaptions[3] = {"Print border", "Scale to printer width", "Scale to printer height"};
    for (int k = 0; k < 3; ++k) {
        optBorder[k] = std::make_unique<CheckBox>(fraPrinting.widget(), QLatin1String(printCaptions[k]));
        optBorder[k]->Move(120, 300 + k * 330, 3060, 285);
    }
    lblNote.Move(180, frameTop + 1440, 6000, 285);

    panelStatus.setBevelOuter(Panel::Inset);
    panelStatus.setAlignment(Panel::AlignLeft);
    panelStatus.setUseMnemonic(false); // a status line shows its text as it is
    panelStatus.Move(0, WindowHeight - StatusHeight, WindowWidth, StatusHeight);
    // Over the settings, which reach below it in a window made small.
    panelStatus.widget()->raise();

    // The design state.
    Label3D1.setValueQuiet(true);
    TeamTotals3D1[0]->setValueQuiet(true);
    TeamTotals3D1[1]->setValueQuiet(true);
    txtAverages[0]->setTextQuiet(QStringLiteral("350"));
    for (int k = 0; k < 3; ++k) {
        txtChartTitle[k]->setTextQuiet(QStringLiteral("Chart"));
        Xgraph.titles[size_t(k)] = QStringLiteral("Chart");
        optBorder[k]->setValueQuiet(CheckBox::Checked);
    }
    for (auto &box : chkGrid)
        box->setValueQuiet(CheckBox::Checked);
    Option1[0]->setValueQuiet(true);
    optsize[1]->setValueQuiet(true);
    cmbSort[0]->setTextQuiet(QStringLiteral("Sort By"));
}

void frmPlenkGraph::wireControls()
{
    App *a = &m_app;
    auto tip = [this](Control &c, const char *text) {
        c.onMouseMove = [this, text](int, int, int, int) { mouseTip(QLatin1String(text)); };
    };

    for (int k = 0; k < 3; ++k)
        GroupEdit3D1[k]->onClick = [this, a, k](bool v) { guardedRun(*a, [&] { GroupEdit3D1_Click(k, v); }); };
    Chart3D1.onClick = [this, a](bool v) { guardedRun(*a, [&] { Chart3D1_Click(v); }); };
    for (int k = 0; k < 2; ++k) {
        cmbSort[k]->onClick = guardedHandler(m_app, [this, k] { cmbSort_Click(k); });
        cmbSort[k]->onChange = guardedHandler(m_app, [this, k] { cmbSort_Change(k); });
    }
    Legend3D1.onClick = [this, a](bool v) { guardedRun(*a, [&] { Legend3D1_Click(v); }); };
    Label3D1.onClick = [this, a](bool v) { guardedRun(*a, [&] { Label3D1_Click(v); }); };
    for (int k = 0; k < 2; ++k)
        TeamTotals3D1[k]->onClick = [this, a, k](bool v) { guardedRun(*a, [&] { TeamTotals3D1_Click(k, v); }); };
    txtAverages[0]->onChange = guardedHandler(m_app, [this] { txtAverages_Change(0); });
    txtAverages[0]->onKeyUp = [this](int &key, int shift) { txtAverages_KeyUp(0, key, shift); };
    VScroll1[0]->onChange = guardedHandler(m_app, [this] { VScroll1_Change(0); });
    Command1.onClick = guardedHandler(m_app, [this] { Command1_Click(); });
    for (int k = 0; k < 3; ++k)
        txtChartTitle[k]->onChange = guardedHandler(m_app, [this, k] { txtChartTitle_Change(k); });
    for (int k = 0; k < 3; ++k) {
        Option1[k]->onClick = guardedHandler(m_app, [this, k] { Option1_Click(k); });
        optsize[k]->onClick = [this, k] { optsize_Click(k); };
    }

    tip(*GroupEdit3D1[0], "Exit the Graphics Viewer");
    tip(*GroupEdit3D1[1], "Print the chart in color mode");
    tip(*GroupEdit3D1[2], "Print the chart in Monochrome cross-hatched mode");
    tip(Chart3D1, "Refresh the current chart");
    tip(Label3D1, "Turn on/off the chart labels");
    tip(Legend3D1, "Turn on/off the chart legend");
    tip(*TeamTotals3D1[0], "Turn on/off the (Totals) report line");
    tip(*TeamTotals3D1[1], "Turn on/off automatic stat sorting");
    tip(*txtAverages[0], "Group data below the selected value into one heading called (Others)");
    tip(*optBorder[0], "Turn on/off the chart border (for printing)");
    tip(*optBorder[1], "Scale the plot to fit in the maximum printer width ( see page setup )");
    tip(*optBorder[2], "Scale the plot to fit in the maximum printer height ( see page setup )");
}

bool frmPlenkGraph::eventFilter(QObject *watched, QEvent *event)
{
    if (m_chartViewport && watched == m_chartViewport) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            guardedRun(m_app, [this] { Xgraph_DblClick(); });
            return true;
        }
        if (event->type() == QEvent::MouseMove)
            mouseTip(QStringLiteral("Double click chart to set fonts and text values"));
    }
    return QWidget::eventFilter(watched, event);
}

void frmPlenkGraph::setStatus(const QString &text)
{
    panelStatus.setCaption(text);
}

void frmPlenkGraph::mouseTip(const QString &text)
{
    if (m_app.record<ShellState>().session.AutoHelp)
        panelStatus.setCaption(text);
}

// ---------------------------------------------------------------- opening and closing

void frmPlenkGraph::Form_Load()
{
    // The spinner's up arrow counts up: its top end is 1000.
    VScroll1[0]->setMax(0);
    VScroll1[0]->setMin(1000);
    VScroll1[0]->setValueQuiet(0);
    // The font style acts on the axis titles until a size choice says otherwise.
    Xgraph.fontGroup = OtherTitles;

    frmListbox *viewer = LiveViewer(m_app);
    if (!viewer) {
        if (ViewerPort *port = m_app.service<ViewerPort>())
            port->show();
        viewer = LiveViewer(m_app);
    }
    if (viewer) {
        const GridModel &grid = viewer->GridStats.model();
        for (int c = 1; c < grid.cols(); ++c)
            cmbSort[0]->AddItem(withoutSortMark(grid.textMatrix(0, c)));
    }
    for (const char *name : ChartTypeNames)
        cmbSort[1]->AddItem(QLatin1String(name));
    m_app.mainmenu().menuChangeWindow[7]->setVisible(true);
    // The shell asks for the first chart; choosing the type here draws none.
    cmbSort[1]->setListIndexQuiet(3);
    Xgraph.type = Bar3D;
    Form_Resize();
}

void frmPlenkGraph::Form_Resize()
{
    if (const QMdiSubWindow *sub = subWindow(); sub && sub->isMinimized())
        return;
    const int W = pixelsToTwips(width());
    const int H = pixelsToTwips(height());
    PassOver([&] {
        Panel3D1.setWidth(std::max(W, 0));
        panelStatus.Move(0, std::max(H - StatusHeight, 0), std::max(W, 0), StatusHeight);
        XgraphView->setGeometry(twipsToPixels(Gap), twipsToPixels(RibbonHeight + Gap),
                                std::max(twipsToPixels(W - 2 * Gap), 1),
                                std::max(twipsToPixels(H - RibbonHeight - StatusHeight - 2 * Gap), 1));
    });
}

void frmPlenkGraph::Form_Unload()
{
    if (ChildWindow::isClosed(m_app, this))
        return;
    ChildWindow::markClosed(m_app, this);
    PassOver([&] { m_app.mainmenu().menuChangeWindow[7]->setVisible(false); });
    // The user comes back to the stat viewer the chart was drawn from, not to whichever window
    // was opened first; a viewer that is closing itself is left to close.
    // The child area makes its own choice once this frame is gone, so the viewer comes after it.
    if (frmListbox *viewer = LiveViewer(m_app)) {
        QPointer<frmListbox> back(viewer);
        App *app = &m_app;
        auto bringBack = [back, app] {
            QTimer::singleShot(0, back.data(), [back, app] {
                if (back && !ChildWindow::isClosed(*app, back.data()))
                    PassOver([&] { ChildWindow::show(back.data()); });
            });
        };
        if (QMdiSubWindow *sub = subWindow())
            QObject::connect(sub, &QObject::destroyed, viewer, bringBack);
        else
            bringBack();
    }
}

void frmPlenkGraph::Form_Activate()
{
    if (ChildWindow::isClosed(m_app, this))
        return;
    // In front: the Graph button says so, as the other windows' buttons do for theirs.
    m_app.mainmenu().GroupPushForm[Mainmenu::Graph]->setValueQuiet(true);
}

void frmPlenkGraph::closeEvent(QCloseEvent *event)
{
    ChildWindow::runClosingSteps(m_app, event, [this](int &) { Form_Unload(); });
}

void frmPlenkGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// ---------------------------------------------------------------- the chart build

void frmPlenkGraph::Chart3D1_Click(bool value)
{
    if (!value)
        return;
    frmListbox *viewer = LiveViewer(m_app);
    GridModel *grid = viewer ? &viewer->GridStats.model() : nullptr;

    Xgraph.visible = true;
    Xgraph.points.clear();
    PassOver([&] {
        if (!grid)
            throw RunError(91);
        grid->setFixedRows(0);
        grid->setFixedCols(0);
        grid->setFillStyle(GridModel::FillRepeat);
    });
    Xgraph.gridLines = (chkGrid[0]->Value() == CheckBox::Checked ? 1 : 0) +
                       (chkGrid[1]->Value() == CheckBox::Checked ? 2 : 0);

    int column = 0, firstRow = 1, lastRow = 0;
    if (grid) {
        if (grid->selEndCol() > grid->selStartCol()) {
            m_app.prompts().msgBox(
                QStringLiteral("Only one column at a time can be plotted.  The leftmost column in your selection will be "
                               "used.  Select the entire range by either clicking on the stat heading cell you wish to "
                               "plot or select a range of players by clicking and dragging.  The selected range will "
                               "be highlighted"),
                Mb::OK, QStringLiteral("Data Out of Range"));
        }
        grid->setSelEndCol(grid->selStartCol());
        column = grid->selStartCol();
        firstRow = grid->selStartRow() == 0 ? 1 : grid->selStartRow();
        lastRow = grid->selEndRow();
    }

    const QString corner = grid ? grid->textMatrix(0, 0) : QString();
    const QString heading = grid ? grid->textMatrix(0, column) : QString();
    PassOver([&] {
        QString headingLine;
        if (viewer) {
            for (auto &box : viewer->txtStats)
                headingLine += box->Text();
            const int cr = headingLine.indexOf(QLatin1Char('\r'));
            if (cr >= 0)
                headingLine.truncate(cr);
        }
        txtChartTitle[0]->setText(QString());
        txtChartTitle[0]->setText(headingLine + QStringLiteral(" (") + heading + QStringLiteral(")"));
        if (isPie(Xgraph.type)) {
            txtChartTitle[1]->setText(QString());
            txtChartTitle[2]->setText(QString());
        } else {
            txtChartTitle[1]->setText(withoutSortMark(heading));
            txtChartTitle[2]->setText(corner);
        }
    });

    if (grid) {
        QList<GraphData::Row> rows;
        for (int r = firstRow; r <= lastRow && r < grid->rows(); ++r)
            rows.append(GraphData::Row{grid->textMatrix(r, 0), grid->textMatrix(r, column)});
        GraphData::Options options;
        options.groupBelow = NumText::Val(txtAverages[0]->Text());
        options.leaveOutTotals = TeamTotals3D1[0]->Value();
        options.legend = Legend3D1.Value();
        Xgraph.points = GraphData::collect(rows, options).points;
    }
    if (viewer && column <= 1)
        viewer->setStatus(QStringLiteral("You can't graph column one"));

    drawChart();

    PassOver([&] {
        if (!viewer)
            return;
        if (viewer->mnuFixedNames->Checked())
            grid->setFixedCols(1);
        if (viewer->mnuFixedHeadings->Checked())
            grid->setFixedRows(1);
    });
    Chart3D1.setValue(false);
}

// ---------------------------------------------------------------- choices

void frmPlenkGraph::cmbSort_Click(int index)
{
    if (index == 0) {
        columnChoice();
        return;
    }
    const int k = cmbSort[1]->ListIndex();
    if (k < 0 || k > 5)
        return;
    Xgraph.type = ChartTypeKinds[k];
    Chart3D1.setValue(true);
}

void frmPlenkGraph::cmbSort_Change(int index)
{
    if (index == 0)
        columnChoice();
}

void frmPlenkGraph::columnChoice()
{
    ComboBox &box = *cmbSort[0];
    if (box.ListIndex() < 0)
        return;
    const QString text = box.Text();
    frmListbox *viewer = LiveViewer(m_app);
    if (viewer) {
        GridModel &grid = viewer->GridStats.model();
        auto names = [&](int c) {
            const QString heading = grid.textMatrix(0, c);
            return heading == text || heading == QLatin1Char('*') + text;
        };
        // Entry k is the heading of column k + 1, so of two columns with one heading (the
        // rushing and the receiving "Yards") the entry chosen is the column charted. Where the
        // grid has changed since the list was filled, the first column of that heading is
        // taken, and a heading the grid no longer shows leaves column 0.
        int column = box.ListIndex() + 1;
        if (column >= grid.cols() || !names(column)) {
            column = 0;
            for (int c = 1; c < grid.cols(); ++c) {
                if (names(c)) {
                    column = c;
                    break;
                }
            }
        }
        grid.setSelStartCol(column);
        grid.setSelEndCol(column);
        if (TeamTotals3D1[1]->Value() && box.ListIndex() != 0) {
            PassOver([&] {
                viewer->cmbSort.setListIndex(column);
                viewer->cmbSort.setText(text);
            });
        } else {
            grid.setSelStartCol(column);
        }
    }
    Chart3D1.setValue(true);
}

void frmPlenkGraph::Command1_Click()
{
    Xgraph.visible = true;
    drawChart();
}

void frmPlenkGraph::Xgraph_DblClick()
{
    Xgraph.visible = false;
    XgraphView->hide();
    showSettings(true);
}

void frmPlenkGraph::showSettings(bool on)
{
    // Under the chart they are out of sight: a window smaller than they are would show their
    // edges beside the chart and their buttons across the status line.
    for (int k = 0; k < 3; ++k) {
        lblChartTitle[k]->setVisible(on);
        txtChartTitle[k]->setVisible(on);
    }
    for (Control *c : std::initializer_list<Control *>{&Command1, &fraGrid, &fraFontStyle, &fraFontSize, &fraPrinting,
                                                         &lblNote})
        c->setVisible(on);
}

void frmPlenkGraph::txtChartTitle_Change(int index)
{
    const QString text = txtChartTitle[index]->Text();
    if (text.size() > TitleLength)
        m_app.prompts().msgBox(
            QStringLiteral("Chart text is limited to 80 characters per line and was automatically trimmed.  You can "
                           "abbreviate the text in the top line of the Stat Viewer and then redraw the chart"),
            Mb::OKCancel, QStringLiteral("Graphic Viewer Error"));
    Xgraph.titles[size_t(index)] = text.left(TitleLength);
}

void frmPlenkGraph::Option1_Click(int index)
{
    Xgraph.fontFamily[size_t(Xgraph.fontGroup)] = index;
}

void frmPlenkGraph::optsize_Click(int index)
{
    static const int percents[3][2] = {{75, 50}, {100, 75}, {200, 150}};
    if (index < 0 || index > 2)
        return;
    Xgraph.fontGroup = MainTitle;
    Xgraph.fontPercent[MainTitle] = percents[index][0];
    Xgraph.fontGroup = OtherTitles;
    Xgraph.fontPercent[OtherTitles] = percents[index][1];
}

void frmPlenkGraph::Label3D1_Click(bool value)
{
    Xgraph.labels = value ? 1 : 3;
    drawChart();
}

void frmPlenkGraph::Legend3D1_Click(bool)
{
    Chart3D1.setValue(true);
}

void frmPlenkGraph::TeamTotals3D1_Click(int index, bool value)
{
    if (index == 0) {
        Chart3D1.setValue(true);
        return;
    }
    setStatus(value ? QStringLiteral("Automatic stat sorting is on") : QStringLiteral("Automatic stat sorting is disabled"));
}

// ---------------------------------------------------------------- group-below box and spinner

void frmPlenkGraph::txtAverages_Change(int index)
{
    const double value = NumText::Val(txtAverages[index]->Text());
    // The box keeps what was typed: the spinner follows without writing it back.
    if (value >= 0 && value <= 1000)
        VScroll1[index]->setValueQuiet(int(NumText::roundHalfEven(value)));
}

void frmPlenkGraph::txtAverages_KeyUp(int index, int &keyCode, int)
{
    int step = 0;
    if (keyCode == KeyCode::Up)
        step = 50;
    else if (keyCode == KeyCode::Down)
        step = -50;
    if (step == 0)
        return;
    const int value = VScroll1[index]->Value() + step;
    if (value < 0 || value > 1000)
        return;
    guardedRun(m_app, [&] { VScroll1[index]->setValue(value); });
}

void frmPlenkGraph::VScroll1_Change(int index)
{
    const int value = std::clamp(VScroll1[index]->Value(), 0, 1000);
    if (value != VScroll1[index]->Value())
        VScroll1[index]->setValueQuiet(value);
    txtAverages[index]->setText(QString::number(value));
}

// ---------------------------------------------------------------- exit and printing

void frmPlenkGraph::GroupEdit3D1_Click(int index, bool value)
{
    if (!value)
        return;
    if (index == 0) {
        GroupEdit3D1[0]->setValueQuiet(false);
        CloseGraphViewer(m_app);
        return;
    }
    guardedRun(m_app, [&] {
        printChart(index == 1);
    });
    GroupEdit3D1[index]->setValue(false);
}

PrintSurface &frmPlenkGraph::printer()
{
    // A report's page held in the printer goes out first: the chart gets a sheet of its own.
    return PrinterForOwnSheets(m_app);
}

void frmPlenkGraph::printChart(bool colour)
{
    const bool border = optBorder[0]->Value() == CheckBox::Checked;
    Xgraph.printStyle = (colour ? Colour : Monochrome) + (border ? 2 : 0);

    const PageSetup &setup = CurrentPageSetup(m_app);
    const double left = setup.marginInches(PageSetup::Left);
    const double right = setup.marginInches(PageSetup::Right);
    const double top = setup.marginInches(PageSetup::Top);
    const double bottom = setup.marginInches(PageSetup::Bottom);
    PrintSurface &surface = printer();
    const double printableWidth = surface.Width() - (right + left) * TwipsPerInch;
    const double printableHeight = surface.Height() - (top + bottom) * TwipsPerInch;
    double width = chartWidth();
    double height = chartHeight();
    if (optBorder[1]->Value() == CheckBox::Checked)
        width = printableWidth;
    if (optBorder[2]->Value() == CheckBox::Checked)
        height = printableHeight;
    if (width <= 0 || height <= 0)
        throw RunError(380);

    // At the margins; the printable area starts inside the paper's unprintable border.
    const double x = std::max(0.0, left * TwipsPerInch - (surface.Width() - surface.ScaleWidth()) / 2);
    const double y = std::max(0.0, top * TwipsPerInch - (surface.Height() - surface.ScaleHeight()) / 2);
    // Laid out at its size on paper, so its texts print at their point sizes, and drawn at twice
    // the screen's resolution, so the print is not coarse.
    const QImage picture = chartPicture(std::max(1, int(width / 7.5)), std::max(1, int(height / 7.5)), colour, 2);
    surface.PaintPicture(picture, x, y, width, height);
    if (border)
        surface.Line(x, y, x + width, y + height, Qt::black, PrintSurface::LineForm::Box);
    surface.EndDoc();
}

int frmPlenkGraph::chartWidth() const
{
    return pixelsToTwips(XgraphView->width());
}

int frmPlenkGraph::chartHeight() const
{
    return pixelsToTwips(XgraphView->height());
}

// ---------------------------------------------------------------- drawing

bool frmPlenkGraph::chartShown() const
{
    return XgraphView && !XgraphView->isHidden();
}

void frmPlenkGraph::drawChart()
{
    QChart *chart = makeChart(true, XgraphView->width(), XgraphView->height());
    QChart *old = XgraphView->chart();
    XgraphView->setChart(chart);
    delete old;
    if (Xgraph.visible) {
        showSettings(false);
        XgraphView->show();
        XgraphView->raise();
    }
}

QImage frmPlenkGraph::chartPicture(int width, int height, bool colour, double scale) const
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double w = width / scale, h = height / scale;
    QGraphicsScene scene;
    QChart *chart = makeChart(colour, int(w), int(h));
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, w, h));
    if (chart->layout())
        chart->layout()->activate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, w, h));
    painter.end();
    // The hatching tells the points apart; no colour of the chart's theme is left.
    return colour ? image : image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

// The chart draws its texts as rich text: the report's names and headings are shown as typed.
static QString chartText(const QString &plain)
{
    return plain.toHtmlEscaped();
}

// A title wider than the chart is broken into lines at its blanks rather than cut to "...".
static QString titleLines(const QString &title, const QFont &font, double width)
{
    const QFontMetricsF metrics(font);
    if (width <= 0 || metrics.horizontalAdvance(title) <= width)
        return chartText(title);
    // Broken into lines the title is rich text, in which blanks in a row would run together.
    auto asLine = [](const QString &text) {
        return chartText(text).replace(QStringLiteral("  "), QStringLiteral(" &nbsp;"));
    };
    QStringList lines;
    QString line;
    for (const QString &word : title.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && !word.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << asLine(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines << asLine(line);
    return lines.join(QStringLiteral("<br>"));
}

// The share of the plot the pie takes (of its smaller side) so that the widest name shown
// beside it, at the end of its arm, still ends inside the plot.
static double pieSizeFor(const QPieSeries &series, const QRectF &plot)
{
    constexpr double Largest = 0.7, Smallest = 0.3, Room = 12;
    const double side = std::min(plot.width(), plot.height());
    if (side <= 0)
        return Largest;
    double widest = 0, arm = 0.15;
    for (const QPieSlice *slice : series.slices()) {
        if (!slice->isLabelVisible())
            continue;
        QTextDocument text;
        text.setDefaultFont(slice->labelFont());
        text.setDocumentMargin(0);
        text.setHtml(slice->label());
        widest = std::max(widest, text.idealWidth());
        arm = std::max(arm, slice->labelArmLengthFactor());
    }
    if (widest <= 0)
        return Largest;
    const double radius = (plot.width() / 2 - widest - Room) / (1 + arm);
    return std::clamp(2 * radius / side, Smallest, Largest);
}

// What the names under a chart are placed from.
struct NamePlacing {
    QBarCategoryAxis *axis;
    QChart *chart;
    QList<GraphPoint> points;
    // The names as the axis shows them on one line.
    QStringList categories;
    bool legend;
    QFont titleFont;
    // The names' own font, which a chart too small for them shrinks.
    QFont labelsFont;
};

// Names wider than a point's share of the plot would be cut to "...". They stand upright where
// the chart is high enough for them (the axis gets at most 2/5 of it); else each is broken into
// lines at its blanks where its words fit the share; else they stand upright in a font made
// smaller for the room, to no less than 7/10 of its size.
// The plot is the chart less the value axis beside it and the legend, when there is one.
static void placeNames(const NamePlacing &p, const QSizeF &size)
{
    if (p.points.isEmpty() || size.width() <= 0 || size.height() <= 0)
        return;
    const QFontMetricsF metrics(p.labelsFont);
    double widest = 0, widestWord = 0;
    int lines = 1;
    for (const GraphPoint &point : p.points) {
        widest = std::max(widest, metrics.horizontalAdvance(point.label));
        const QStringList words = point.label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        lines = std::max(lines, int(words.size()));
        for (const QString &word : words)
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
    }
    double plotWidth = size.width() - 100.0;
    if (p.legend) {
        const QFontMetricsF legendMetrics(p.chart->legend()->font());
        double widestLegend = 0;
        for (const GraphPoint &point : p.points)
            widestLegend = std::max(widestLegend, legendMetrics.horizontalAdvance(point.legend));
        plotWidth -= widestLegend + 50;
    }
    const double share = 0.7 * std::max(plotWidth, 1.0) / double(p.points.size());
    const double room = 0.4 * size.height() - QFontMetricsF(p.titleFont).height() - 50;
    QStringList shown = p.categories;
    int angle = 0;
    if (widest > share) {
        if (widest <= room || widestWord > share || lines * metrics.lineSpacing() > room) {
            angle = -90;
        } else {
            for (int k = 0; k < shown.size(); ++k)
                shown[k] = shown[k].split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QStringLiteral("<br>"));
            // The axis takes each name once: names that differ only in their blanks stand upright.
            QStringList distinct = shown;
            distinct.removeDuplicates();
            if (distinct.size() != shown.size()) {
                shown = p.categories;
                angle = -90;
            }
        }
    }
    QFont font = p.labelsFont;
    // Upright, each name is a line high (and a little more, its text's margins): many points (a
    // league's players, a long roster) leave each less width than that, and the names would be
    // cut to "..." however high the chart is. The axis gives each name its share of the plot
    // less a padding on either side.
    const double slot = 0.97 * std::max(plotWidth, 1.0) / double(p.points.size() + 1) - 9;
    const double upright = (slot - 3) / metrics.lineSpacing();
    if (angle == -90 && ((widest > room && room > 0) || upright < 1)) {
        double factor = widest > room && room > 0 ? std::max(0.7, 0.9 * room / widest) : 1.0;
        if (upright < 1)
            factor = std::min(factor, std::max(0.5, upright));
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(font.pixelSize() * factor)));
    }
    if (p.axis->labelsFont() != font)
        p.axis->setLabelsFont(font);
    if (p.axis->categories() != shown)
        p.axis->setCategories(shown);
    if (int(p.axis->labelsAngle()) != angle)
        p.axis->setLabelsAngle(angle);
}

QChart *frmPlenkGraph::makeChart(bool colour, int width, int height) const
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    const QFont mainFont = titleFont(Xgraph.fontFamily[MainTitle], Xgraph.fontPercent[MainTitle]);
    chart->setTitle(titleLines(Xgraph.titles[0], mainFont, 0.9 * width));
    chart->setTitleFont(mainFont);
    // Broken again for the width the window gives the chart, so a window made smaller does not
    // cut the title to "..." nor keeps a larger one on two lines.
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart,
                     [chart, title = Xgraph.titles[0], mainFont] {
                         const QString lines = titleLines(title, mainFont, 0.9 * chart->size().width());
                         if (chart->title() != lines)
                             chart->setTitle(lines);
                     });
    if (!colour)
        chart->setBackgroundBrush(Qt::white);
    const QFont otherFont = titleFont(Xgraph.fontFamily[OtherTitles], Xgraph.fontPercent[OtherTitles]);
    const QList<GraphPoint> &points = Xgraph.points;
    const bool labels = Xgraph.labels == 1;
    const QPen outline(colour ? QColor(60, 60, 60) : QColor(Qt::black));
    bool anyLegend = false;
    for (const GraphPoint &p : points)
        anyLegend = anyLegend || !p.legend.isEmpty();

    if (isPie(Xgraph.type)) {
        auto *series = new QPieSeries;
        for (int k = 0; k < points.size(); ++k) {
            QPieSlice *slice = series->append(chartText(points[k].label), std::max(points[k].value, 0.0));
            slice->setBrush(brushOf(k, colour));
            // A point of no size (zero, or a loss) has no slice: neither its edge nor its name
            // is drawn, else the names of such points pile up on one spot of the pie.
            const bool sized = points[k].value > 0;
            slice->setPen(sized ? outline : QPen(Qt::NoPen));
            slice->setLabelVisible(labels && sized);
        }
        chart->addSeries(series);
        // The names stand beside the pie, inside the plot: a plot narrower than it is high (a
        // page, a narrow window) gets a smaller pie, so that the names are not cut to "...".
        QObject::connect(chart, &QChart::plotAreaChanged, series, [series](const QRectF &plot) {
            series->setPieSize(pieSizeFor(*series, plot));
        });
        const QList<QLegendMarker *> markers = chart->legend()->markers(series);
        for (int k = 0; k < markers.size() && k < points.size(); ++k) {
            markers[k]->setLabel(chartText(points[k].legend));
            markers[k]->setVisible(!points[k].legend.isEmpty());
        }
        chart->legend()->setVisible(anyLegend);
        chart->legend()->setAlignment(Qt::AlignRight);
        return chart;
    }

    QStringList categories = distinctLabels(points);
    for (QString &category : categories)
        category = chartText(category);
    auto *axisX = new QBarCategoryAxis;
    // With no point charted the axis still has a place, so its title stands under it rather
    // than in the chart's corner.
    if (categories.isEmpty())
        categories << QStringLiteral(" ");
    axisX->append(categories);
    axisX->setTitleText(chartText(Xgraph.titles[2]));
    axisX->setTitleFont(otherFont);
    // Without labels the names are drawn clear rather than left out: an axis with no labels
    // cuts its title down to an ellipsis.
    if (!labels)
        axisX->setLabelsBrush(Qt::transparent);
    // The names are placed for the chart's size, and again whenever the window changes it.
    if (!points.isEmpty()) {
        const NamePlacing placing{axisX, chart, points, categories, anyLegend, otherFont, axisX->labelsFont()};
        placeNames(placing, QSizeF(width, height));
        QObject::connect(chart, &QGraphicsWidget::geometryChanged, axisX,
                         [placing] { placeNames(placing, placing.chart->size()); });
    }
    axisX->setGridLineVisible((Xgraph.gridLines & 2) != 0);
    auto *axisY = new QValueAxis;
    axisY->setTitleText(chartText(Xgraph.titles[1]));
    axisY->setTitleFont(otherFont);
    axisY->setGridLineVisible((Xgraph.gridLines & 1) != 0);
    double low = 0, high = 0;
    for (const GraphPoint &p : points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    if (high <= low)
        high = low + 1;
    axisY->setRange(low, high);
    axisY->applyNiceNumbers();
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // An axis title longer than its side of the plot is broken into lines at its blanks rather
    // than cut to "...", again whenever the plot changes.
    QObject::connect(chart, &QChart::plotAreaChanged, axisY,
                     [axisX, axisY, titles = Xgraph.titles, otherFont](const QRectF &plot) {
                         const QString valueTitle = titleLines(titles[1], otherFont, 0.95 * plot.height());
                         if (axisY->titleText() != valueTitle)
                             axisY->setTitleText(valueTitle);
                         const QString categoryTitle = titleLines(titles[2], otherFont, 0.95 * plot.width());
                         if (axisX->titleText() != categoryTitle)
                             axisX->setTitleText(categoryTitle);
                     });

    if (Xgraph.type == Bar2D || Xgraph.type == Bar3D) {
        // One set per point, so that each bar has its own colour and legend entry.
        auto *series = new QStackedBarSeries;
        for (int k = 0; k < points.size(); ++k) {
            auto *set = new QBarSet(chartText(points[k].legend));
            for (int c = 0; c < points.size(); ++c)
                *set << (c == k ? points[k].value : 0.0);
            set->setBrush(brushOf(k, colour));
            set->setPen(outline);
            series->append(set);
        }
        series->setBarWidth(0.7);
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        const QList<QLegendMarker *> markers = chart->legend()->markers(series);
        for (int k = 0; k < markers.size() && k < points.size(); ++k)
            markers[k]->setVisible(!points[k].legend.isEmpty());
    } else {
        auto *line = new QLineSeries;
        for (int k = 0; k < points.size(); ++k)
            line->append(k, points[k].value);
        line->setPen(QPen(colour ? Palette[0] : QColor(Qt::black), 2));
        QAbstractSeries *shown = line;
        if (Xgraph.type == Area) {
            // The area lies between the line and the value 0, so a loss is shaded below the
            // zero line rather than from the foot of the axis up.
            auto *zero = new QLineSeries;
            for (int k = 0; k < points.size(); ++k)
                zero->append(k, 0);
            auto *area = new QAreaSeries(line, zero);
            area->setBrush(colour ? QBrush(Palette[0].lighter(150)) : QBrush(Qt::black, Qt::BDiagPattern));
            area->setPen(QPen(colour ? Palette[0] : QColor(Qt::black), 2));
            shown = area;
        }
        chart->addSeries(shown);
        shown->attachAxis(axisX);
        shown->attachAxis(axisY);
        for (QLegendMarker *marker : chart->legend()->markers(shown))
            marker->setVisible(false);
        // Each point with a legend text is marked, and named in the legend. A lone point is
        // marked all the same: a line or an area of one point draws nothing.
        const bool lone = points.size() == 1;
        for (int k = 0; k < points.size(); ++k) {
            if (points[k].legend.isEmpty() && !lone)
                continue;
            auto *mark = new QScatterSeries;
            mark->setName(chartText(points[k].legend));
            mark->append(k, points[k].value);
            mark->setMarkerSize(9);
            mark->setBrush(brushOf(k, colour));
            mark->setPen(outline);
            chart->addSeries(mark);
            mark->attachAxis(axisX);
            mark->attachAxis(axisY);
        }
    }
    chart->legend()->setVisible(anyLegend);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

// ---------------------------------------------------------------- from outside

frmPlenkGraph *LiveGraph(App &app)
{
    return ChildWindow::live<frmPlenkGraph>(app);
}

void ShowGraphViewer(App &app, const QString &column)
{
    frmPlenkGraph *w = nullptr;
    try {
        w = &ChildWindow::open<frmPlenkGraph>(app);
    } catch (const RunError &) {
        return;
    }
    const QPointer<frmPlenkGraph> alive(w);
    PassOver([&] {
        // The viewer's sort list names the column it is sorted by: where that heading is
        // repeated, the entry of that very column is chosen, not the first of its name.
        ComboBox &box = *w->cmbSort[0];
        if (const frmListbox *viewer = LiveViewer(app)) {
            const int sorted = viewer->cmbSort.ListIndex();
            if (sorted >= 1 && viewer->cmbSort.Text() == column && sorted - 1 < box.ListCount() &&
                box.List(sorted - 1) == column) {
                box.setListIndex(sorted - 1);
                return;
            }
        }
        box.setText(column);
    });
    if (!alive || ChildWindow::isClosed(app, w))
        return;
    PassOver([&] {
        ChildWindow::restore(w);
        ChildWindow::show(w);
    });
    PassOver([&] { w->Chart3D1.setValue(true); });
}

bool CloseGraphViewer(App &app)
{
    return ChildWindow::close<frmPlenkGraph>(app);
}

void SetGraphStatusLine(App &app, const QString &text)
{
    if (frmPlenkGraph *w = LiveGraph(app))
        w->setStatus(text);
}
