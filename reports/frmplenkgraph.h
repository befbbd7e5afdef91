#pragma once

#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"
#include "platform/printsurface.h"
#include "platform/ribbonbutton.h"
#include "platform/ribbongroup.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "reports/graphdata.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class App;
class QChart;
class QChartView;
class QMdiSubWindow;

// The graphics viewer "Graphics Viewer": one column of the stat viewer's grid as a pie, bar,
// line or area chart, printed in colour or in black-and-white hatching. It reads and changes
// the stat viewer's grid (selection, fixed parts, fill mode) and keeps nothing after it closes.
//
// The chart is described by `Xgraph` (what the window gives the chart) and drawn from it by
// drawChart(); the three-dimensional kinds are drawn flat.
class frmPlenkGraph : public QWidget {
    Q_OBJECT
public:
    // The chart kinds, numbered as the chart takes them.
    enum ChartKind : int { Pie2D = 1, Pie3D = 2, Bar2D = 3, Bar3D = 4, Line = 6, Area = 8 };
    // Title groups for the font settings.
    enum : int { MainTitle = 0, OtherTitles = 1 };
    // Font families.
    enum : int { Roman = 0, Swiss = 1, Modern = 2 };
    // Print styles.
    enum : int { Monochrome = 0, Colour = 1, MonochromeBorder = 2, ColourBorder = 3 };

    static constexpr int TitleLength = 80;

    // What the window gives the chart: points, titles, fonts and display settings.
    struct ChartSettings {
        int type = Bar3D;
        QList<GraphPoint> points;
        // Chart title, value-axis title, category-axis title; at most TitleLength each.
        std::array<QString, 3> titles;
        int fontGroup = MainTitle;
        std::array<int, 2> fontFamily{Roman, Roman};
        std::array<int, 2> fontPercent{100, 75};
        // 0 none, 1 horizontal, 2 vertical, 3 both.
        int gridLines = 3;
        // 1 shown, 3 hidden.
        int labels = 1;
        int printStyle = Colour;
        bool visible = true;
    };

    // Puts itself into the main window as a child window and runs Form_Load.
    explicit frmPlenkGraph(App &app);
    ~frmPlenkGraph() override;

    QMdiSubWindow *subWindow() const;

    // ---------------------------------------------------------------- controls

    Panel Panel3D1;
    // 0 exit, 1 colour print, 2 monochrome print: they come back up after use.
    RibbonGroup editGroup;
    std::array<std::unique_ptr<RibbonButton>, 3> GroupEdit3D1;
    // Redraw: down builds the chart, which releases it.
    RibbonButton Chart3D1;
    // 0 the column (ChartColumn), 1 the chart type.
    std::array<std::unique_ptr<ComboBox>, 2> cmbSort;
    RibbonButton Legend3D1;
    RibbonButton Label3D1;
    // 0 leave out totals rows, 1 a column choice sorts the stat viewer.
    std::array<std::unique_ptr<RibbonButton>, 2> TeamTotals3D1;
    Label lblGroupBelow;
    std::array<std::unique_ptr<TextBox>, 1> txtAverages;
    std::array<std::unique_ptr<ScrollBar>, 1> VScroll1;

    // The chart, covering the settings below while it is shown.
    ChartSettings Xgraph;
    QChartView *XgraphView = nullptr;

    // Under the chart: the titles, "Show Chart" and the settings frames.
    std::array<std::unique_ptr<Label>, 3> lblChartTitle;
    std::array<std::unique_ptr<TextBox>, 3> txtChartTitle;
    CommandButton Command1;
    Frame fraGrid, fraFontStyle, fraFontSize, fraPrinting;
    std::array<std::unique_ptr<CheckBox>, 2> chkGrid; // 0 horizontal, 1 vertical
    OptionGroup styleGroup, sizeGroup;
    std::array<std::unique_ptr<OptionButton>, 3> Option1; // Roman, Swiss, Modern
    std::array<std::unique_ptr<OptionButton>, 3> optsize; // Small, Medium, Large
    // 0 border, 1 scale to printer width, 2 scale to printer height.
    std::array<std::unique_ptr<CheckBox>, 3> optBorder;
    Label lblNote;

    Panel panelStatus;

    // ---------------------------------------------------------------- handlers

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    // Puts the Graph window button down, without acting on it.
    void Form_Activate();
    // Builds and draws the chart while the redraw button is down, then releases it.
    void Chart3D1_Click(bool value);
    // 0 the column choice, 1 the chart type choice.
    void cmbSort_Click(int index);
    void cmbSort_Change(int index);
    void Command1_Click();
    void Xgraph_DblClick();
    void txtChartTitle_Change(int index);
    void Option1_Click(int index);
    void optsize_Click(int index);
    void Label3D1_Click(bool value);
    void Legend3D1_Click(bool value);
    void TeamTotals3D1_Click(int index, bool value);
    void txtAverages_Change(int index);
    void txtAverages_KeyUp(int index, int &keyCode, int shift);
    void VScroll1_Change(int index);
    // 0 closes the window, 1 prints in colour, 2 in black-and-white hatching.
    void GroupEdit3D1_Click(int index, bool value);

    // The chart drawn again from Xgraph, and shown when Xgraph.visible.
    void drawChart();
    // Whether the chart covers the settings.
    bool chartShown() const;
    // The chart as a picture of `width` x `height` pixels, in colour or in hatching, laid out
    // on `scale` times fewer screen pixels (its texts `scale` times larger).
    QImage chartPicture(int width, int height, bool colour, double scale = 1) const;
    // The chart's size on screen, in twips.
    int chartWidth() const;
    int chartHeight() const;

    void setStatus(const QString &text);
    // A hover tip: shown only while hover help is on.
    void mouseTip(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void wireControls();
    void columnChoice();
    // The title boxes, "Show Chart" and the settings frames, out of sight while the chart is.
    void showSettings(bool on);
    void printChart(bool colour);
    PrintSurface &printer();
    // The chart to be drawn; its size in pixels decides how the names under it are placed.
    QChart *makeChart(bool colour, int width, int height) const;

    App &m_app;
    QObject *m_chartViewport = nullptr;
};

// The graphics viewer while it is open, else nullptr.
frmPlenkGraph *LiveGraph(App &app);
// Opens the graphics viewer (it loads the first time), sets its column box to `column`, brings
// it forward and presses its redraw button. Each step goes on when the one before failed.
void ShowGraphViewer(App &app, const QString &column);
// Closes the graphics viewer; true when it is closed.
bool CloseGraphViewer(App &app);
// Writes the graphics viewer's status line while it is open.
void SetGraphStatusLine(App &app, const QString &text);
