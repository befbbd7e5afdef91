/*
 * Runs the career panel: a grid whose top rows hold headings, career totals and the season in
 * progress, with one row per earlier season below, and a single edit box through which cells are
 * changed. fillCareerGrid loads a player's stored lines into the grid, and ComputeCareerTotals
 * sends a copy of the cell texts through CareerTotals::compute and writes the result back. Grid
 * clicks and arrow keys copy the current cell into the edit box, and Return writes the box back
 * and moves on. buildCareer has to run before the handlers, since it creates the controls they
 * use. The report reads its rows from this grid too, so each player is shown in it before being
 * printed.
 */
#include "team/frmteamsopen.h"

#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "stats/stathead.h"
#include "stats/stattables.h"
#include "team/careerreport.h"
#include "team/careertotals.h"
#include "team/teamstate.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

// The career grid of the Roster tab, its totals and the career report.

namespace {

const QString Yes = QStringLiteral("Y");
constexpr int IconSize = 300;    // twips, each tool icon
constexpr int IconTop = 60;
constexpr int LowWindow = 7600;  // below this the panel floats over the player boxes
constexpr int FloatingTop = 810;
constexpr int PanelLeft = 2700;
constexpr int YearWidth = 650;

// The position is the icon number, shared with imgCalculate, careerIcon and imgCalculate_Click, so
// all four have to change together. Entry 1 belongs to the frame around the edit box.
const char *const IconTips[9] = {
    "Click here to recalculate career totals and averages",
    "Select a cell below and then click here to edit contents.",
    "Click here for TIPS on entering and viewing career stats",
    "Click here to hide the career stats window",
    "Click here to maximize the career stats window",
    "Click here to minimize the career stats window",
    "Click here to print this career stats report",
    "Click here [ENTER] your edits",
    "Click here to Clear your edits [Escape]",
};

const char *const CalculationError = "A calculation error occured.  Please check your career data entry for errors";
const char *const ReportError =
    "A problem occured trying to print your career stats.  Please check your available disk space and try again";

QString tipsText()
{
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("Career Stat Summary:") + cr +
           QStringLiteral("Enter your player's career stats in the white boxes.  Enter the year of the season to the left "
                          "of each row.  Your career totals and totals for this season will be automatically calculated "
                          "as you enter game data.  Additional rows will appear if you select the last right cell and "
                          "press enter or select any cell in the last row and press the down arrow key on your keyboard.  "
                          "Over 25 years can be tracked per player.  Press the calculator icon to calculate the totals "
                          "after data entry.  This report is intended to be a quick career summary. If you wish to keep "
                          "career stats for all categories follow the instructions below.") +
           cr + cr + QStringLiteral("Advanced Career Reporting:") + cr +
           QStringLiteral("If you wish to track every statistic for your career reports you must create a new team file "
                          "called CAREER.TM.  Enter all players you wish to track career statistics for. Then at the end "
                          "of each season create a game and instead of entering an opponent, enter the year of the "
                          "season. Drag players into the game and enter their season statistic totals in each category. "
                          "To track the number of games played change one of the user defined stats (on the penalty "
                          "page) to GAMES.  Repeat at the end of each season.  Career stats can be tracked for every "
                          "category.") +
           cr + cr + QStringLiteral("Next Season's Tip: ") + cr +
           QStringLiteral("Use the Import button next season to copy each player's career summary into the new team "
                          "file.  Data will not be linked to the previous team's data file so you can archive last years "
                          "data if you wish without affecting the career information.") +
           cr + cr + QStringLiteral("Press [GAME] to add games stats for each game this season. ");
}

// The stat filter fills the table; until it has, the career grid builds the defaults itself.
bool headingsEmpty(const StatHead &head)
{
    // The bound is inclusive. One heading of either length is enough to count the table as filled,
    // so headings already chosen are not replaced by the defaults.
    for (int code = 0; code <= StatBound; ++code)
        if (!head.shortHeading(code).isEmpty() || !head.longHeading(code).isEmpty())
            return false;
    return true;
}

// Rows 0 to 2 (headings, career, season in progress) stay put; no column is fixed.
void fixHeadingRows(GridModel &grid)
{
    grid.setFixedCols(0);
    // One row is left unfixed whatever the size: a grid of 3 rows fixes 2 of them, a grid of 4 or
    // more fixes all 3.
    grid.setFixedRows(qMin(3, grid.rows() - 1));
}

// The texts are copied out, so the totals can be figured on the copy and the report can read it
// without touching the grid.
QVector<QStringList> gridRows(const GridModel &grid)
{
    QVector<QStringList> rows;
    rows.reserve(grid.rows());
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        rows << cells;
    }
    return rows;
}

// The year of a row added below a finished one: the year before it, when there is one.
QString yearBefore(const QString &year)
{
    bool ok = true;
    // "2004" gives "2003". A year of 1 or less, or one that does not convert to 16 bits, gives an
    // empty text, and the new row starts without a year.
    const qint16 y = NumText::CInt(NumText::Val(year), &ok);
    return ok && y > 1 ? QString::number(y - 1) : QString();
}

// --- the icons, drawn here so the panel needs no picture files ---

QImage careerIcon(int index)
{
    // The shapes below are placed as fractions of this side, so they keep their proportions at
    // other screen resolutions; only pen widths and corner radii are in fixed pixels.
    const int side = twipsToPixels(IconSize);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Icon 1 frames the edit box, so its picture stays transparent.
    if (index == 1)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    const QColor ink(40, 40, 40);
    p.setPen(QPen(ink, 1));
    switch (index) {
    case 0: { // a calculator
        p.setBrush(QColor(200, 200, 205));
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.08, s * 0.6, s * 0.84), 2, 2);
        p.setBrush(QColor(170, 220, 170));
        p.drawRect(QRectF(s * 0.28, s * 0.16, s * 0.44, s * 0.2));
        // The keys are filled squares without outlines. They start at 0.29 of the side and repeat
        // every 0.15, so the third column ends at 0.29 + 0.30 + 0.10 = 0.69, inside the body's
        // right edge at 0.80.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(s * (0.29 + 0.15 * col), s * (0.45 + 0.15 * row), s * 0.1, s * 0.09));
        break;
    }
    case 2: { // a light bulb
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(QRectF(s * 0.22, s * 0.06, s * 0.56, s * 0.56));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(s * 0.37, s * 0.62, s * 0.26, s * 0.26));
        p.drawLine(QPointF(s * 0.37, s * 0.75), QPointF(s * 0.63, s * 0.75));
        break;
    }
    case 3: { // a window with a close mark
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.1, s * 0.15, s * 0.8, s * 0.7));
        p.setPen(QPen(QColor(190, 20, 20), 2));
        p.drawLine(QPointF(s * 0.32, s * 0.35), QPointF(s * 0.68, s * 0.71));
        p.drawLine(QPointF(s * 0.68, s * 0.35), QPointF(s * 0.32, s * 0.71));
        break;
    }
    case 4:   // maximise: a window with a wide title bar
    case 5: { // minimise: a bar at the bottom
        p.setBrush(Qt::white);
        if (index == 4) {
            p.drawRect(QRectF(s * 0.12, s * 0.15, s * 0.76, s * 0.7));
            p.setBrush(QColor(0, 0, 128));
            // The title bar has the window's left, top and width and is drawn after it, to cover
            // the window's upper edge.
            p.drawRect(QRectF(s * 0.12, s * 0.15, s * 0.76, s * 0.18));
        } else {
            p.setBrush(QColor(0, 0, 128));
            p.drawRect(QRectF(s * 0.2, s * 0.68, s * 0.6, s * 0.14));
        }
        break;
    }
    case 6: { // a printer
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.3, s * 0.08, s * 0.4, s * 0.32));
        p.setBrush(QColor(160, 160, 165));
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.38, s * 0.8, s * 0.36), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.28, s * 0.66, s * 0.44, s * 0.26));
        break;
    }
    case 7: { // a tick: enter the edit
        QPainterPath tick;
        tick.moveTo(s * 0.15, s * 0.55);
        tick.lineTo(s * 0.4, s * 0.8);
        tick.lineTo(s * 0.85, s * 0.2);
        p.setPen(QPen(QColor(20, 140, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        break;
    }
    case 8: { // a cross: clear the edit
        p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
        break;
    }
    default:
        break;
    }
    return image;
}

} // namespace

// Creates the controls first, then attaches the handlers, and last applies the headings, which
// needs both the check box and the grid. Positions are in twips and relative to the parent widget.
void frmTeamsOpen::buildCareer()
{
    QWidget *panel = panelCareer.widget();
    lblCareer = std::make_unique<Label>(panel, QStringLiteral("Career Summary"));
    lblCareer->Move(60, 105, 1320, 240);
    lblCareer->setFontBold(true);
    for (int k = 0; k < 9; ++k) {
        imgCalculate[size_t(k)] = std::make_unique<PictureBox>(panel);
        imgCalculate[size_t(k)]->setPicture(careerIcon(k));
    }
    // Left to right: clear, enter, "=", the edit box in its frame, recalculate, print, "Abv.",
    // tips, maximise or minimise (one place), hide.
    imgCalculate[8]->Move(1410, IconTop, IconSize, IconSize);
    imgCalculate[7]->Move(1740, IconTop, IconSize, IconSize);
    lblCareerEquals = std::make_unique<Label>(panel, QStringLiteral("="));
    lblCareerEquals->Move(2070, 90, 150, 240);
    lblCareerEquals->setAlignment(Label::AlignCenter);
    lblCareerEquals->setFontBold(true);
    imgCalculate[1]->Move(2220, 30, 1650, 360);
    imgCalculate[1]->setBorderStyle(1);
    // The edit box is a child of icon 1, so its position counts from the frame: 30 + 1560 leaves
    // 60 of the frame's 1650 at the right for the border.
    txtStatGrid = std::make_unique<TextBox>(imgCalculate[1]->widget());
    txtStatGrid->Move(30, 30, 1560, 270);
    imgCalculate[0]->Move(3930, IconTop, IconSize, IconSize);
    imgCalculate[6]->Move(4260, IconTop, IconSize, IconSize);
    chkCareerAbv = std::make_unique<CheckBox>(panel, QStringLiteral("Abv."));
    chkCareerAbv->Move(4620, 75, 720, 270);
    imgCalculate[2]->Move(5370, IconTop, IconSize, IconSize);
    imgCalculate[4]->Move(5700, IconTop, IconSize, IconSize);
    imgCalculate[5]->Move(5700, IconTop, IconSize, IconSize);
    // The panel starts in its usual place, so the maximise icon is the one shown. Whatever changes
    // the panel's state has to swap the visibility of 4 and 5, or the icon offers the wrong
    // action.
    imgCalculate[5]->setVisible(false);
    imgCalculate[3]->Move(6030, IconTop, IconSize, IconSize);
    for (int k = 0; k < 9; ++k)
        imgCalculate[size_t(k)]->setToolTipText(QLatin1String(IconTips[k]));

    // The Career button stands under the notes, above the panel's usual place, and under the
    // panel when it floats.
    cmdCareer = std::make_unique<CommandButton>(Picture1.widget(), QStringLiteral("&Career"));
    cmdCareer->Move(8070, 3780, 1020, 360);
    cmdCareer->widget()->stackUnder(panelCareer.widget());

    // The grid draws in the window's font, which its column widths are measured in.
    StatGrid.model().setFontName(QFontInfo(font()).family());

    for (int k = 0; k < 9; ++k) {
        // The icon number is captured by value because the handler outlives the loop.
        imgCalculate[size_t(k)]->onClick = [this, k] { guardedRun(m_app, [&] { imgCalculate_Click(k); }); };
        imgCalculate[size_t(k)]->onMouseMove = [this, k](int, int, int, int) { imgCalculate_MouseMove(k); };
    }
    panelCareer.onMouseMove = [this](int, int, int, int) { panelCareer_MouseMove(); };
    chkCareerAbv->onClick = [this] { guardedRun(m_app, [&] { chkCareerAbv_Click(chkCareerAbv->Value()); }); };
    chkCareerAbv->onMouseMove = [this](int, int, int, int) { chkCareerAbv_MouseMove(); };
    cmdCareer->onClick = [this] { guardedRun(m_app, [&] { cmdCareer_Click(); }); };
    cmdCareer->onMouseMove = [this](int, int, int, int) { cmdCareer_MouseMove(); };
    txtStatGrid->onKeyPress = [this](int &keyAscii) { guardedRun(m_app, [&] { txtStatGrid_KeyPress(keyAscii); }); };

    GridModel &grid = StatGrid.model();
    grid.onClick = [this] { StatGrid_Click(); };
    grid.onKeyDown = [this](int &keyCode, int shift) { guardedRun(m_app, [&] { StatGrid_KeyDown(keyCode, shift); }); };
    grid.onKeyPress = [this](int &keyAscii) { StatGrid_KeyPress(keyAscii); };
    grid.onKeyUp = [this](int &keyCode, int shift) { StatGrid_KeyUp(keyCode, shift); };
    grid.onMouseMove = [this](int, int, double, double) { StatGrid_MouseMove(); };

    // The window's set-up applies the heading choice once.
    chkCareerAbv_Click(chkCareerAbv->Value());
}

// Shows one player's stored career. CareerLines[1] holds the season in progress as cells parted by
// tabs; CareerLines[2] holds the earlier seasons, each row closed by a bar. Two closed rows become
// grid rows 3 and 4, and a blank row 5 follows for entry. The career row is not figured here; that
// is left to ComputeCareerTotals.
void frmTeamsOpen::fillCareerGrid(int line)
{
    const TeamLines &lines = m_team.lines;
    GridModel &grid = StatGrid.model();
    GridModel::Quiet quiet(grid);
    // The fixed rows are released before the grid is cut to three rows; with three still fixed
    // there would be no free row left.
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    // Cutting to three rows drops the earlier seasons of the player shown before, while the
    // headings stay.
    grid.setRows(3);
    // The row is blanked first because a stored line may hold fewer cells than the grid has
    // columns, and the rest would keep the former player's numbers.
    for (int c = 0; c < grid.cols(); ++c)
        grid.setTextMatrix(2, c, QString());
    // A line outside the stored list counts as empty, so a player without career data gets a blank
    // season row.
    const QString current = line >= 0 && line < lines.CareerLines[1].size() ? lines.CareerLines[1][line] : QString();
    const QStringList cells = current.split(QLatin1Char('\t'));
    for (int c = 0; c < cells.size() && c < grid.cols(); ++c)
        grid.setTextMatrix(2, c, cells[c]);
    QString earlier = line >= 0 && line < lines.CareerLines[2].size() ? lines.CareerLines[2][line] : QString();
    qsizetype end;
    // Each pass takes the text up to the next bar as one row. Only rows closed by a bar are added,
    // so whatever writes this line has to end its last row with one.
    while ((end = earlier.indexOf(QLatin1Char('|'))) >= 0) {
        grid.addItem(earlier.left(end));
        earlier = earlier.mid(end + 1);
    }
    // The blank row gives the user a place to type and makes at least four rows, which the three
    // fixed rows set next depend on.
    grid.addItem(QString());
    grid.setFixedRows(3);
    grid.setFixedCols(0);
    grid.setRow(grid.rows() - 1);
    grid.setCol(0);
    grid.select(grid.rows() - 1, 0, grid.rows() - 1, 0);
    // The edit box shows the new current cell: a cell of the player shown before must not be
    // entered into this one's grid.
    if (txtStatGrid)
        txtStatGrid->setText(grid.text());
}

// Replaces only the season in progress and refigures the totals. The earlier seasons stay as they
// are in the grid, including edits not yet saved, which a call to fillCareerGrid would overwrite.
void frmTeamsOpen::refreshSeasonInProgress(int line)
{
    const TeamLines &lines = m_team.lines;
    GridModel &grid = StatGrid.model();
    // The grid may not have its season row yet, and then there is nothing to refresh.
    if (grid.rows() <= CareerTotals::CurrentSeasonRow)
        return;
    const QString current = line >= 0 && line < lines.CareerLines[1].size() ? lines.CareerLines[1][line] : QString();
    const QStringList cells = current.split(QLatin1Char('\t'));
    {
        GridModel::Quiet quiet(grid);
        // Columns beyond the stored cells are blanked, so a shorter line leaves no old numbers
        // behind.
        for (int c = 0; c < grid.cols(); ++c)
            grid.setTextMatrix(CareerTotals::CurrentSeasonRow, c, c < cells.size() ? cells[c] : QString());
    }
    ComputeCareerTotals();
}

// --- headings ---

void frmTeamsOpen::chkCareerAbv_Click(int value)
{
    StatTables &tables = m_app.record<StatTables>();
    if (headingsEmpty(tables.head)) {
        HeadingOptions options;
        options.statPick = tables.pick;
        // Only the headings are wanted from this call; the other values are passed in locals and
        // dropped.
        qint16 computeMode = 0, percentFactor = 0, patPoints = 0;
        QString subject;
        BuildStatHeadings(tables.head, computeMode, percentFactor, patPoints, subject, options, launchFolder());
    }
    const int column = value != 0 ? StatHead::ShortColumn : StatHead::LongColumn;

    GridModel &grid = StatGrid.model();
    GridModel::Quiet quiet(grid);
    for (int c = 0; c < CareerTotals::Columns && c < grid.cols(); ++c) {
        // A column with a heading of its own keeps it in both modes; the others take theirs from
        // the stat table by stat code.
        QString heading = CareerTotals::fixedHeading(c);
        if (heading.isEmpty())
            heading = tables.head.text(CareerTotals::statCode(c), column);
        grid.setTextMatrix(CareerTotals::HeadingRow, c, heading);
        // The year column has a set width and keeps its alignment; the stat columns are fitted to
        // their heading and aligned right.
        if (c == CareerTotals::Year) {
            grid.setColWidth(c, YearWidth);
            continue;
        }
        // The width follows the heading text plus 50 twips, so switching between short and long
        // headings resizes the columns.
        grid.setColWidth(c, StatGrid.cellWidthTwips(heading) + 50);
        grid.setColAlignment(c, GridModel::AlignRight);
        grid.setFixedAlignment(c, GridModel::AlignRight);
    }
    grid.setTextMatrix(CareerTotals::CareerRow, CareerTotals::Year, QStringLiteral("Career"));
    fixHeadingRows(grid);
    panelCareer.setLeft(PanelLeft);
}

void frmTeamsOpen::chkCareerAbv_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Click to show abbreviations or full stat description."));
}

// --- totals ---

void frmTeamsOpen::ComputeCareerTotals()
{
    GridModel &grid = StatGrid.model();
    QVector<QStringList> rows = gridRows(grid);
    // Both innings boxes are read from the form as numbers at this moment, so a change typed there
    // counts at the next calculation.
    const bool computed =
        CareerTotals::compute(rows, NumText::Val(txtInnings.Text()), NumText::Val(txtInnings1.Text()));
    {
        GridModel::Quiet quiet(grid);
        // Writing starts at the career row, so the headings are left alone. It happens even when
        // the calculation reports an error, and the message follows.
        for (int r = CareerTotals::CareerRow; r < grid.rows() && r < rows.size(); ++r)
            for (int c = 0; c < grid.cols() && c < rows[r].size(); ++c)
                grid.setTextMatrix(r, c, rows[r][c]);
    }
    if (!computed) {
        m_app.prompts().msgBox(QLatin1String(CalculationError), Mb::OK);
        return;
    }
    GridModel::Quiet quiet(grid);
    // The current cell is noted before the rows are fixed again and put back afterwards, so the
    // user stays where he was. A wider selection shrinks to that one cell.
    const int row = grid.row(), col = grid.col();
    fixHeadingRows(grid);
    grid.setRow(row);
    grid.setCol(col);
    grid.select(grid.row(), grid.col(), grid.row(), grid.col());
}

// --- the panel and its icons ---

void frmTeamsOpen::cmdCareer_Click()
{
    // The button works as a switch: an open panel is hidden and loses its floating mark.
    if (panelCareer.Visible()) {
        panelCareer.setVisible(false);
        panelCareer.setTag(QString());
        return;
    }
    // A window lower than 7600 twips has no room for the panel in its usual place, so it opens
    // floating at once, with the minimise icon ready. In a taller window it appears where it
    // stands.
    if (windowHeightTwips() < LowWindow) {
        panelCareer.setLeft(PanelLeft);
        panelCareer.setTop(FloatingTop);
        // The tag is "Y" while the panel floats. It is set before Form_Resize, so the layout
        // starts from the new state.
        panelCareer.setTag(Yes);
        imgCalculate[4]->setVisible(false);
        imgCalculate[5]->setVisible(true);
        Form_Resize();
    }
    panelCareer.setVisible(true);
    // Floating over the details, it must cover their icons too.
    panelCareer.widget()->raise();
}

void frmTeamsOpen::cmdCareer_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Display a summary of each player's career stats"));
}

void frmTeamsOpen::imgCalculate_Click(int index)
{
    switch (index) {
    case 0:
        ComputeCareerTotals();
        break;
    case 2:
        m_app.prompts().msgBox(tipsText(), Mb::OK, QStringLiteral("Glintwise: Entering Career Stats"));
        break;
    case 3:
        panelCareer.setVisible(false);
        panelCareer.setTag(QString());
        break;
    case 4:
        panelCareer.setTop(FloatingTop);
        panelCareer.setTag(Yes);
        Form_Resize();
        imgCalculate[4]->setVisible(false);
        imgCalculate[5]->setVisible(true);
        break;
    case 5:
        panelCareer.setTag(QString());
        // Leaving the floating state keeps the panel only where its usual place fits: at a height
        // of 8000 it stays visible, at 7000 it is hidden and the Career button brings it back.
        panelCareer.setVisible(windowHeightTwips() > LowWindow);
        Form_Resize();
        imgCalculate[5]->setVisible(false);
        imgCalculate[4]->setVisible(true);
        break;
    case 6:
        printCareerReport();
        break;
    case 7: {
        // The tick goes through the same handler as the Return key, so both follow one set of
        // rules. The handler may change the key, hence the local variable.
        int key = KeyCode::Return;
        txtStatGrid_KeyPress(key);
        break;
    }
    case 8: {
        // The cross likewise acts as Escape typed in the edit box.
        int key = KeyCode::Escape;
        txtStatGrid_KeyPress(key);
        break;
    }
    default:
        break;
    }
}

// The icon under the pointer gets a border and the others lose theirs in the same pass, so moving
// straight from one icon to the next leaves just one marked.
void frmTeamsOpen::imgCalculate_MouseMove(int index)
{
    // Icon 1 is the edit box's frame: its border stays.
    for (int k = 0; k < 9; ++k)
        if (k != 1)
            imgCalculate[size_t(k)]->setBorderStyle(k == index ? 1 : 0);
    if (autoHelp() && index >= 0 && index < 9)
        lblStatusLine.setCaption(QLatin1String(IconTips[index]));
}

// Over the bare panel no icon is pointed at, so the last highlighted one is cleared here.
void frmTeamsOpen::panelCareer_MouseMove()
{
    for (int k = 0; k < 9; ++k)
        if (k != 1)
            imgCalculate[size_t(k)]->setBorderStyle(0);
}

// --- editing ---

void frmTeamsOpen::StatGrid_Click()
{
    txtStatGrid->setText(StatGrid.model().text());
}

void frmTeamsOpen::StatGrid_KeyDown(int &keyCode, int)
{
    GridModel &grid = StatGrid.model();
    // Down on the last row adds a row before the grid handles the key, so that there is a row to
    // move into.
    if (keyCode == KeyCode::Down && grid.row() == grid.rows() - 1) {
        // The grid then moves into the new row.
        grid.addItem(QString());
    } else if (keyCode == KeyCode::Delete) {
        if (m_app.prompts().msgBox(QStringLiteral("Ok to delete all highlighted cells ?"), Mb::YesNo) != Answer::Yes)
            return;
        // Both ends of the selection are included, so a single selected cell is cleared as well.
        // The totals are not refigured here; the calculator icon or the report does that.
        for (int r = grid.selStartRow(); r <= grid.selEndRow(); ++r)
            for (int c = grid.selStartCol(); c <= grid.selEndCol(); ++c)
                grid.setTextMatrix(r, c, QString());
        // Marks the player as changed, which makes settlePlayerEdits ask about saving before
        // another command replaces the boxes.
        m_team.flags.PlayerEditedFlag = Yes;
        // The edit box shows the current cell as it now is, so that entering it does not
        // write the deleted number back.
        txtStatGrid->setText(grid.text());
    }
}

void frmTeamsOpen::StatGrid_KeyPress(int &keyAscii)
{
    // A minus or a decimal point starts a new number as a digit does: swallowed, it made "-3"
    // typed on a cell a 3 and ".5" a 5.
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == '.')
        txtStatGrid->setText(QString(QChar(keyAscii)));
    // The key is used up here, so the grid does not act on it as well. Keys that start no number
    // also move the focus, but leave the text in the box.
    keyAscii = 0;
    moveFocus(*txtStatGrid);
    // The caret goes behind the text after the focus has moved, so typing 1 and then 2 gives 12
    // and not 21.
    txtStatGrid->setSelStart(int(txtStatGrid->Text().size()));
}

// Runs on release of the key, when the grid has already moved, so the box shows the cell arrived
// at.
void frmTeamsOpen::StatGrid_KeyUp(int &keyCode, int)
{
    // This relies on the four arrow keys having consecutive codes from Left to Down.
    if (keyCode < KeyCode::Left || keyCode > KeyCode::Down)
        return;
    txtStatGrid->setText(StatGrid.model().text());
    txtStatGrid->setSelStart(0);
    // The whole text is selected, so typing in the box replaces the number instead of adding to
    // it.
    txtStatGrid->setSelLength(int(txtStatGrid->Text().size()));
}

void frmTeamsOpen::StatGrid_MouseMove()
{
    imgCalculate[0]->setBorderStyle(0);
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Click here to enter your players career statistics."));
}

// Space is swallowed, Escape brings back the cell's stored text, and Return stores the entry and
// moves to the next cell; other keys go on to the text box. Setting the key to 0 is what stops the
// box from handling it too.
void frmTeamsOpen::txtStatGrid_KeyPress(int &keyAscii)
{
    m_team.flags.PlayerEditedFlag = Yes;
    GridModel &grid = StatGrid.model();
    if (keyAscii == KeyCode::Space) {
        keyAscii = 0;
    } else if (keyAscii == KeyCode::Escape) {
        keyAscii = 0;
        // The grid still holds the old value, since nothing is written to it before Return.
        txtStatGrid->setText(grid.text());
    } else if (keyAscii == KeyCode::Return) {
        keyAscii = 0;
        int row = grid.row(), col = grid.col();
        // The heading, career and season-in-progress rows are not the user's to change.
        if (row < grid.fixedRows())
            return;
        // The typed text passes through entryText before it is stored, so the cell may differ from
        // what was typed.
        grid.setTextMatrix(row, col, CareerTotals::entryText(txtStatGrid->Text()));
        if (col < grid.cols() - 1) {
            ++col;
        } else {
            // Return in the last column of the last row adds a season: below a row for 2003 the
            // new one starts with 2002. On any other row it only moves to the first column of the
            // row below, whose year is left alone.
            if (row == grid.rows() - 1) {
                grid.addItem(QString());
                grid.setTextMatrix(row + 1, CareerTotals::Year, yearBefore(grid.textMatrix(row, CareerTotals::Year)));
            }
            ++row;
            col = 0;
        }
        // Row and column are set together with a one-cell selection, so a block highlighted
        // earlier does not stay selected for a later Delete.
        grid.setRow(row);
        grid.setCol(col);
        grid.select(row, col, row, col);
        // The box is loaded with the new cell's text, so pressing Return again without typing
        // enters that cell's own value and not the previous one.
        txtStatGrid->setText(grid.text());
        if (StatGrid.isVisible())
            StatGrid.setFocus();
    }
}

// --- the report ---

void frmTeamsOpen::printCareerReport()
{
    // The print layer holds the dialog; without it there is nothing to choose with.
    PrintSelectionPort *selection = m_app.service<PrintSelectionPort>();
    // Without the selection service the command ends before anything is changed.
    if (!selection)
        return;
    const CareerSelection choice = selection->chooseCareerReport();
    if (!choice.accepted)
        return;

    CareerReportOptions options;
    options.allPlayers = choice.allPlayers;
    options.nameOnEachLine = choice.nameOnEachLine;
    // "All" leaves the season count at its default. Other texts are read as a number, and a
    // negative one becomes 0.
    if (choice.seasons != QLatin1String("All")) {
        bool ok = true;
        options.seasons = qMax(0, int(NumText::CInt(NumText::Val(choice.seasons), &ok)));
    }
    options.careerTotalsOnly = choice.careerTotalsOnly;
    options.omitCareerTotals = choice.omitCareerTotals;

    // A season typed over since the player was shown must be in the totals printed under it:
    // the career row and the averages are figured again from his rows as they stand. (The other
    // players of a report of all are shown afresh, which figures theirs; the one shown, when he
    // is the first, is not.)
    ComputeCareerTotals();

    // The stem is the file name up to its first dot, so CAREER.TM gives CAREER; a name without a
    // dot is used whole. It is kept in the team state, where the roster report takes its file name
    // from as well.
    const qsizetype dot = m_team.TeamFileName.indexOf(QLatin1Char('.'));
    m_team.TeamStem = dot < 0 ? m_team.TeamFileName : m_team.TeamFileName.left(dot);
    const QString folder = FileNames::withSlash(dataFolder());
    const QString fileName = CareerReport::fileName(m_team.TeamStem);
    const QString path = folder + fileName;

    TextFileWriter writer;
    // Once the file is open, the ways out below end in commit or cancel, and a new early return
    // has to do the same.
    if (!writer.open(path)) {
        m_app.prompts().msgBox(QLatin1String(ReportError), Mb::OK);
        return;
    }
    // The report is titled with the team's name when it covers all players, otherwise with the
    // selected player's.
    CareerReport report(options.allPlayers ? txtTeam.Text() : lstPlayers.Text(), options);
    // Lines reach the file in the order of the calls: the head, then the players' rows, then the
    // tail.
    const auto put = [&writer](const QStringList &lines) {
        for (const QString &line : lines)
            writer.writeLine(line);
    };
    put(report.headLines());
    if (options.allPlayers) {
        for (int i = 0; i < lstPlayers.ListCount(); ++i) {
            lstPlayers.setListIndex(i);
            // Kept edits (Cancel to the save question) leave the previous player in the grid;
            // his rows must not go out under another name.
            if (m_team.CurrentPlayerLine != i + 3) {
                writer.cancel();
                return;
            }
            put(report.playerLines(lstPlayers.List(i), gridRows(StatGrid.model())));
        }
    } else {
        // For a single player the rows are taken as they stand on screen, saved or not.
        put(report.playerLines(lstPlayers.Text(), gridRows(StatGrid.model())));
    }
    put(CareerReport::tailLines());
    // A failed commit gives the same message as a failed open, and the viewer is not shown.
    if (!writer.commit()) {
        m_app.prompts().msgBox(QLatin1String(ReportError), Mb::OK);
        return;
    }
    // The viewer is optional: without it the report is still written to the data folder.
    if (ViewerPort *viewer = m_app.service<ViewerPort>()) {
        viewer->LoadReportIntoViewer(folder, fileName);
        viewer->show();
    }
}
