#include "planner/plannercelleditor.h"

#include "planner/plandocument.h"
#include "planner/plangrid.h"
#include "planner/plannerhost.h"
#include "planner/plantimes.h"
#include "planner/selectlists.h"
#include "shell/app.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/twips.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QRect>
#include <QFontMetrics>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

// The text box's fixed height; the rows are sized to it less this much.
constexpr int EditorHeight = 315;
constexpr int RowHeightShortfall = 25;
// How near the grid's right edge the pointer hides the editor (the grid's scroll bar).
constexpr int RightStrip = 380;

// Positions are held in 16 bits, as the controls' places are; a sum beyond that is not placed.
bool fitsShort(qint64 v) { return v >= -32768 && v <= 32767; }

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

// Hands the wheel turned over the widgets it watches to the editor.
class WheelFilter : public QObject {
public:
    explicit WheelFilter(std::function<void(QObject *, QWheelEvent *)> handler) : m_handler(std::move(handler)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        m_handler(watched, static_cast<QWheelEvent *>(event));
        return true;
    }

private:
    std::function<void(QObject *, QWheelEvent *)> m_handler;
};

} // namespace

PlannerCellEditor::PlannerCellEditor(PlannerHost &host)
    : txtStatGrid(&host.sheetPanel()), cmbSelect(&host.sheetPanel()), vscrollRunsGiven(&host.sheetPanel()),
      VScroll1UpDown(&host.sheetPanel()), m_host(host)
{
    txtStatGrid.setName(QStringLiteral("txtStatGrid"));
    cmbSelect.setName(QStringLiteral("cmbSelect"));
    vscrollRunsGiven.setName(QStringLiteral("vscrollRunsGiven"));
    VScroll1UpDown.setName(QStringLiteral("VScroll1UpDown"));

    txtStatGrid.setBackColor(Qt::white);
    txtStatGrid.setForeColor(Qt::black);
    txtStatGrid.setAlignment(TextBox::AlignCenter);
    txtStatGrid.setFontName(QStringLiteral("MS Sans Serif"));
    txtStatGrid.setFontSize(8.25);
    txtStatGrid.setFontBold(true);
    txtStatGrid.Move(240, 1140, 960, EditorHeight);

    for (ScrollBar *spinner : {&vscrollRunsGiven, &VScroll1UpDown}) {
        spinner->setMin(1);
        spinner->setMax(-1);
        spinner->setValueQuiet(0);
        spinner->Move(30, 1140, 195, 300);
        // The spinners are worked with the mouse. Reached by Tab, they took the arrow keys: Down,
        // meant for the next row, stepped the cell's date or time, or moved the row itself.
        spinner->widget()->setFocusPolicy(Qt::NoFocus);
    }
    VScroll1UpDown.setToolTipText(QStringLiteral("Click here to move row up or down"));
    // The right button on the text box opens the grid's Table menu; the box's own menu of
    // editing commands would stand over it.
    txtStatGrid.widget()->setContextMenuPolicy(Qt::PreventContextMenu);

    txtStatGrid.onChange = [this] { txtStatGrid_Change(); };
    txtStatGrid.onKeyDown = [this](int &k, int s) { txtStatGrid_KeyDown(k, s); };
    txtStatGrid.onKeyPress = [this](int &k) { txtStatGrid_KeyPress(k); };
    txtStatGrid.onMouseDown = [this](int b, int s, int x, int y) { txtStatGrid_MouseDown(b, s, x, y); };
    txtStatGrid.onDblClick = [this] { secondClickOnEditor(); };
    cmbSelect.onDblClick = [this] { secondClickOnEditor(); };
    cmbSelect.onChange = [this] { cmbSelect_Change(); };
    cmbSelect.onClick = [this] { cmbSelect_Click(); };
    cmbSelect.onKeyDown = [this](int &k, int s) { cmbSelect_KeyDown(k, s); };
    cmbSelect.onKeyPress = [this](int &k) { cmbSelect_KeyPress(k); };
    vscrollRunsGiven.onChange = [this] { vscrollRunsGiven_Change(); };
    VScroll1UpDown.onChange = [this] { VScroll1UpDown_Change(); };

    // The wheel over a grid, or over the text box or the closed list lying on its current cell,
    // scrolls the grid; over the list it walked through the items, over the text box nothing.
    m_wheel = std::make_unique<WheelFilter>([this](QObject *watched, QWheelEvent *event) {
        for (const QPointer<GridView> &g : m_grids) {
            for (QObject *o = watched; g && o; o = o->parent()) {
                if (o == g.data()) {
                    gridWheel(*g, event);
                    return;
                }
            }
        }
        gridWheel(view(), event);
    });
    for (QWidget *w : {txtStatGrid.widget(), cmbSelect.widget()}) {
        w->installEventFilter(m_wheel.get());
        for (QLineEdit *part : w->findChildren<QLineEdit *>())
            part->installEventFilter(m_wheel.get());
    }

    hide();
}

PlannerCellEditor::~PlannerCellEditor()
{
    for (const QPointer<GridView> &g : m_grids) {
        if (!g)
            continue;
        GridModel &m = g->model();
        m.onClick = nullptr;
        m.onMouseMove = nullptr;
        m.onKeyDown = nullptr;
        m.onKeyPress = nullptr;
        m.onKeyUp = nullptr;
    }
}

void PlannerCellEditor::attachGrid(GridView &g)
{
    m_grids.emplace_back(&g);
    GridModel &m = g.model();
    m.onClick = [this] {
        m_host.StatGrid_Click();
        m_placedByClick.start();
    };
    m.onMouseMove = [this, &g](int b, int s, double x, double y) { StatGrid_MouseMove(g, b, s, x, y); };
    m.onKeyDown = [this](int &k, int s) { StatGrid_KeyDown(k, s); };
    m.onKeyPress = [this](int &k) { StatGrid_KeyPress(k); };
    m.onKeyUp = [this](int &k, int s) { StatGrid_KeyUp(k, s); };
    for (QAbstractScrollArea *area : g.findChildren<QAbstractScrollArea *>())
        area->viewport()->installEventFilter(m_wheel.get());
}

void PlannerCellEditor::gridWheel(GridView &g, QWheelEvent *event)
{
    const QPoint turn = event->angleDelta();
    if (std::abs(turn.x()) > std::abs(turn.y())) {
        // Sideways the grid is scrolled by the window's scroll bar, a column a notch as its
        // arrows step; its change shows the columns from its value on.
        m_sideways += turn.x();
        const int notches = m_sideways / QWheelEvent::DefaultDeltasPerStep;
        m_sideways -= notches * QWheelEvent::DefaultDeltasPerStep;
        ScrollBar &bar = m_host.hScroll();
        const int low = std::min(bar.Min(), bar.Max()), high = std::max(bar.Min(), bar.Max());
        const int value = std::clamp(bar.Value() - notches * bar.SmallChange(), low, high);
        if (value != bar.Value())
            bar.setValue(value);
        return;
    }
    GridModel &m = g.model();
    const int top = m.topRow();
    if (QScrollBar *bar = g.scrollBar(Qt::Vertical))
        QCoreApplication::sendEvent(bar, event);
    if (m.topRow() != top) {
        // The editing controls would stand over another row than their cell's.
        hide();
        g.setFocus();
    }
}

GridView &PlannerCellEditor::view() { return m_host.currentGrid(); }
GridModel &PlannerCellEditor::grid() { return m_host.currentGrid().model(); }

bool PlannerCellEditor::planType(PlanType &type) const
{
    const std::optional<PlanType> t = planTypeFromNumber(m_host.planTypeIndex());
    if (!t)
        return false;
    type = *t;
    return true;
}

int PlannerCellEditor::kindSheet() const
{
    const QString tag = m_host.currentSheetTag();
    PlanType type;
    if (planType(type) && (type == PlanType::League || type == PlanType::TryoutDraft))
        return tag == QLatin1String("1") ? 1 : tag == QLatin1String("2") ? 2 : tag == QLatin1String("3") ? 3 : 0;
    return m_host.currentSheet();
}

int PlannerCellEditor::textWidthTwips(const QString &text) const
{
    const QWidget *w = txtStatGrid.widget();
    return w ? pixelsToTwips(QFontMetrics(w->font()).horizontalAdvance(text)) : 0;
}

void PlannerCellEditor::writeCell(const QString &text)
{
    grid().setText(PlanSheet::cleanCellText(text));
}

void PlannerCellEditor::focusTextBox()
{
    if (txtStatGrid.Visible())
        PassOver([&] { txtStatGrid.SetFocus(); });
}

void PlannerCellEditor::hide()
{
    txtStatGrid.setVisible(false);
    cmbSelect.setVisible(false);
    vscrollRunsGiven.setVisible(false);
    VScroll1UpDown.setVisible(false);
}

// ---------------------------------------------------------------- laying the editor out

void PlannerCellEditor::StatGrid_Click()
{
    GridView &gv = view();
    GridModel &g = gv.model();
    const int lineWidth = g.gridLineWidth();

    cmbSelect.setVisible(false);
    g.setSelEndRow(g.row());
    g.setSelStartRow(g.row());
    g.setSelStartCol(g.col());
    g.setSelEndCol(g.col());
    g.setFillStyle(GridModel::FillSingle);
    txtStatGrid.setVisible(true);

    // Widen a column whose text does not fit; equal widths widen too.
    const int needed = textWidthTwips(g.text()) + 100;
    if (needed >= g.colWidth(g.col()))
        g.setColWidth(g.col(), needed);
    PassOver([&] { txtStatGrid.setWidth(g.colWidth(g.col()) + 2 * lineWidth + 20); });

    // Rows as high as the text box. Only rows of another height are touched, so a click on a
    // long sheet whose rows are already sized costs no work per row on the view.
    if (txtStatGrid.Height() > g.rowHeight(g.row())) {
        const int height = txtStatGrid.Height() - RowHeightShortfall;
        for (int r = 0; r < g.rows(); ++r)
            if (g.rowHeight(r) != height)
                g.setRowHeight(r, height);
    }

    // Across: scroll right one column at a time until the cell's left fits.
    qint64 x = gv.leftTwips();
    for (;;) {
        if (g.col() < g.leftCol())
            g.setLeftCol(g.col());
        x = gv.leftTwips();
        for (int c = g.leftCol(); c < g.col(); ++c)
            x += g.colWidth(c) + 2 * lineWidth + 15;
        if (!fitsShort(x))
            break;
        // Never past the cell itself: on a grid narrower than the cell's column the next pass
        // would scroll back to it, and so on without end.
        if (x > gv.widthTwips() - g.colWidth(g.col()) && g.leftCol() < g.cols() - 1 && g.leftCol() < g.col()) {
            const int before = g.leftCol();
            if (!g.setLeftCol(before + 1) || g.leftCol() == before)
                break;
            continue;
        }
        break;
    }
    if (fitsShort(x))
        txtStatGrid.setLeft(int(x));

    // Down: scroll one row at a time, keeping two rows above the cell.
    qint64 y = gv.topTwips();
    for (;;) {
        y = gv.topTwips();
        const int r0 = g.topRow();
        for (int r = g.topRow() - g.fixedRows(); r < g.row(); ++r)
            y += g.rowHeight(r) + 2 * lineWidth + 8;
        if (g.rows() > 2 && y > gv.topTwips() + gv.heightTwips() - g.rowHeight(g.row()) - 200
            && g.topRow() < g.rows() - 1) {
            if (g.topRow() < g.row() - 2)
                g.setTopRow(g.topRow() + 1);
            if (g.topRow() != r0)
                continue;
        }
        break;
    }
    if (fitsShort(y))
        txtStatGrid.setTop(int(y));
    // The sums above decide how far the sheet scrolls; the box itself goes where the view
    // draws the cell, which those sums' row and column pitch only comes near.
    const QRect shown = gv.cellRectTwips(g.row(), g.col());
    if (!shown.isNull()) {
        txtStatGrid.setLeft(gv.leftTwips() + shown.left());
        txtStatGrid.setTop(gv.topTwips() + shown.top());
    }

    const QString cellText = g.text();
    txtStatGrid.setText(cellText);
    PassOver([&] {
        txtStatGrid.setSelStart(0);
        txtStatGrid.setSelLength(int(txtStatGrid.Text().size()));
    });
    // An empty cell changed nothing above, yet it is handled all the same.
    if (isBlank(txtStatGrid.Text()))
        txtStatGrid_Change();
    focusTextBox();

    cmbSelect.Clear();
    cmbSelect.setVisible(false);
    vscrollRunsGiven.setVisible(false);
    VScroll1UpDown.setVisible(true);
    PassOver([&] { m_host.hScroll().setValue(view().model().leftCol()); });
    // A sideways scroll just now hid the editor; the cell is in view, so it comes back.
    if (!txtStatGrid.Visible() || !VScroll1UpDown.Visible()) {
        txtStatGrid.setVisible(true);
        VScroll1UpDown.setVisible(true);
        focusTextBox();
    }

    PlanType type = PlanType::Other;
    const SelectLists::CellKind kind = planType(type)
        ? SelectLists::cellKind(type, kindSheet(), grid().col())
        : SelectLists::CellKind::Plain;
    if (kind == SelectLists::CellKind::List) {
        cmbSelect.setTag(SelectLists::listFileName(type, kindSheet(), grid().col()));
        FillSelectList();
        if (type == PlanType::League && m_host.currentSheetTag() == QLatin1String("1") && grid().col() == 5)
            teamFileLayout();
        cmbSelect.setVisible(true);
        PassOver([&] { cmbSelect.SetFocus(); });
    } else if (kind == SelectLists::CellKind::Spinner) {
        vscrollRunsGiven.setVisible(true);
    }

    cmbSelect.setText(txtStatGrid.Text());
    if (cmbSelect.Visible())
        fitTextBesideListButton();
    // A shown list comes up with its whole text selected, as the text box does and as a focused
    // list box does whose text is set: typing replaces the cell's text, Copy takes it.
    if (cmbSelect.Visible()) {
        PassOver([&] {
            cmbSelect.setSelStart(0);
            cmbSelect.setSelLength(int(cmbSelect.Text().size()));
        });
    }

    txtStatGrid.widget()->raise();
    vscrollRunsGiven.widget()->raise();
    cmbSelect.widget()->raise();
}

// ---------------------------------------------------------------- the text box's text

void PlannerCellEditor::txtStatGrid_Change()
{
    if (!m_host.documentTag().endsWith(QLatin1String("(edited)")))
        m_host.markPlanEdited();

    GridView &gv = view();
    GridModel &g = gv.model();
    const QString text = txtStatGrid.Text();

    // Grow with the text, never shrink.
    const int needed = textWidthTwips(text) + 300;
    if (needed >= txtStatGrid.Width() && needed >= g.colWidth(g.selStartCol())) {
        PassOver([&] { txtStatGrid.setWidth(needed); });
        g.setColWidth(g.selStartCol(), needed);
    }
    // ... but not past the grid's right edge.
    const qint64 gridRight = qint64(gv.leftTwips()) + gv.widthTwips();
    if (qint64(txtStatGrid.Left()) + txtStatGrid.Width() > gridRight) {
        const qint64 width = gridRight - txtStatGrid.Left();
        if (width > 0 && fitsShort(width))
            PassOver([&] { txtStatGrid.setWidth(int(width)); });
    }
    placeCompanions();

    const int c = g.col();
    const int r = g.row();
    const QString cleaned = PlanSheet::cleanCellText(text);
    const bool edited = g.textMatrix(r, c) != cleaned;
    g.setTextMatrix(r, c, cleaned);

    // A date changed in its cell takes its weekday along, however the cell is left (Enter, an
    // arrow key, a click elsewhere), so the Day column never names the old date's weekday.
    if (edited && r >= 1 && g.textMatrix(0, c).toUpper() == QLatin1String("DATE"))
        writeWeekday(r, cleaned);

    PlanType type;
    if (planType(type)) {
        switch (type) {
        case PlanType::Practice:
            practiceFollowUp(r, c);
            break;
        case PlanType::League:
            if (m_host.currentSheet() == 3)
                m_host.setStatusLine(QStringLiteral("Double click the Games Back column to recalculate"));
            break;
        case PlanType::TryoutDraft:
            // The editor placed on a cell changes nothing to mirror.
            if (m_host.currentSheet() == 3 && edited)
                draftMirror(r, c);
            break;
        case PlanType::TeamSchedule:
        case PlanType::Other:
            break;
        }
    }
    GridModel &after = grid();
    after.setCol(c);
    after.setRow(r);
}

// The list's drop button takes part of the cell's width, so a name that fits the column was
// shown cut at its start ("agles"): the column widens by what the text lacks beside the button.
void PlannerCellEditor::fitTextBesideListButton()
{
    auto *box = qobject_cast<QComboBox *>(cmbSelect.widget());
    if (!box || !box->isEditable())
        return;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.rect = QRect(0, 0, twipsToPixels(txtStatGrid.Width()), box->height());
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    // The edit part keeps a margin of two pixels on either side of its text, and the caret one.
    const int wanted = box->fontMetrics().horizontalAdvance(cmbSelect.Text()) + 5;
    const int lacking = wanted - field.width();
    if (lacking <= 0)
        return;
    GridModel &g = grid();
    const int more = pixelsToTwips(lacking);
    g.setColWidth(g.col(), g.colWidth(g.col()) + more);
    PassOver([&] { txtStatGrid.setWidth(txtStatGrid.Width() + more); });
    placeCompanions();
}

void PlannerCellEditor::placeCompanions()
{
    const int left = txtStatGrid.Left(), top = txtStatGrid.Top();
    const int width = txtStatGrid.Width(), height = txtStatGrid.Height();
    PassOver([&] { vscrollRunsGiven.Move(left + width - 150, top, vscrollRunsGiven.Width(), height); });
    PassOver([&] { VScroll1UpDown.Move(VScroll1UpDown.Left(), top, VScroll1UpDown.Width(), height); });
    PassOver([&] { cmbSelect.Move(left, top, width, cmbSelect.Height()); });
}

void PlannerCellEditor::writeWeekday(int row, const QString &text)
{
    const std::optional<QDate> date = PlanTimes::readDate(text);
    if (!date)
        return;
    // Read off the grid's heading row, not a sheet made of the whole grid: this runs per key.
    GridModel &g = grid();
    const int day = PlanTimes::weekdayColumnOf(g.cols(), [&](int c) { return g.textMatrix(0, c); });
    if (day >= 1)
        g.setTextMatrix(row, day, PlanTimes::weekdayName(*date));
}

void PlannerCellEditor::practiceFollowUp(int row, int column)
{
    if (column < PlanTimes::MinutesColumn || column > PlanTimes::EndColumn)
        return;
    GridModel &g = grid();
    PlanSheet sheet = PlanGrid::sheetFromGrid(g);
    // The minutes, the start or the end give the row's other time, then the chain runs.
    if (!PlanTimes::practiceCellEdited(sheet, row, column))
        return;
    for (int r = 1; r < sheet.rowCount() && r < g.rows(); ++r)
        for (int c = PlanTimes::MinutesColumn; c <= PlanTimes::EndColumn && c < g.cols(); ++c)
            if (g.textMatrix(r, c) != sheet.cell(r, c))
                g.setTextMatrix(r, c, sheet.cell(r, c));
}

void PlannerCellEditor::draftMirror(int row, int column)
{
    // Team and Rating stand at the same places on both sheets; "#" is each sheet's own row
    // number, and the name is the key.
    constexpr int TeamColumn = 2, RatingColumn = 3;
    if (row < 1 || column < TeamColumn || column > RatingColumn)
        return;
    GridModel &draft = grid();
    GridModel &ratings = m_host.statGrid(2).model();
    const QString value = draft.textMatrix(row, column).trimmed();
    const QString name = draft.textMatrix(row, 1).trimmed();
    for (int i = 1; i < ratings.rows(); ++i)
        if (ratings.textMatrix(i, 1).trimmed() == name)
            ratings.setTextMatrix(i, column, value);
}

// ---------------------------------------------------------------- keys on the text box

void PlannerCellEditor::txtStatGrid_KeyDown(int &keyCode, int)
{
    GridModel &g = grid();
    writeCell(txtStatGrid.Text());
    switch (keyCode) {
    case KeyCode::Left:
        if (txtStatGrid.SelStart() != 0)
            break;
        if (g.selStartCol() > g.fixedCols())
            g.setSelStartCol(g.selStartCol() - 1);
        if (g.selStartCol() == g.leftCol() - 1)
            g.setLeftCol(g.leftCol() - 1);
        g.setCol(g.selStartCol());
        g.setSelEndCol(g.selStartCol());
        m_host.StatGrid_Click();
        break;
    case KeyCode::Right:
        if (txtStatGrid.SelStart() != int(txtStatGrid.Text().size()))
            break;
        g.setSelStartCol(g.selStartCol() + 1);
        if (g.selStartCol() == g.leftCol() + 1)
            g.setLeftCol(g.leftCol() + 1);
        g.setCol(g.selStartCol());
        g.setSelEndCol(g.selStartCol());
        m_host.StatGrid_Click();
        break;
    case KeyCode::Up:
        if (g.selStartRow() > g.fixedRows())
            g.setSelStartRow(g.selStartRow() - 1);
        if (g.selStartRow() == g.topRow() - 1)
            g.setTopRow(g.topRow() - 1);
        g.setRow(g.selStartRow());
        g.setSelEndRow(g.selStartRow());
        m_host.StatGrid_Click();
        break;
    case KeyCode::Down: {
        if (g.selStartRow() == g.rows() - 1) {
            const int top = g.topRow();
            const int start = g.selStartRow();
            if (g.setRows(g.rows() + 1)) {
                g.setTopRow(top + 1);
                g.setSelStartRow(start);
                txtStatGrid_Change();
            }
        }
        g.setSelStartRow(g.selStartRow() + 1);
        g.setSelEndRow(g.selStartRow());
        g.setRow(g.selStartRow());
        GridView &gv = view();
        if (txtStatGrid.Top() > gv.topTwips() + gv.heightTwips() - 500)
            g.setTopRow(g.row() - 8);
        m_host.StatGrid_Click();
        break;
    }
    default:
        break;
    }
    GridModel &after = grid();
    after.setSelEndRow(after.selStartRow());
}

void PlannerCellEditor::txtStatGrid_KeyPress(int &keyAscii)
{
    m_host.markPlanEdited();
    if (keyAscii == KeyCode::Escape) {
        m_host.StatGrid_Click();
        return;
    }
    if (keyAscii != KeyCode::Return)
        return;
    keyAscii = 0;

    GridModel &g = grid();
    const int r = g.row();
    const int next = g.col() + 1;
    writeCell(txtStatGrid.Text());

    // A date's weekday goes into the sheet's Day column.
    if (g.textMatrix(0, g.col()).toUpper() == QLatin1String("DATE"))
        writeWeekday(r, txtStatGrid.Text());
    g.setRow(r);

    int targetRow = r, targetCol = next;
    if (next >= g.cols()) {
        if (r >= g.rows() - 1)
            g.setRows(g.rows() + 1);
        // A cell of blanks (what a row move leaves in an empty cell) is empty here too.
        if (g.textMatrix(0, 0).toUpper() == QLatin1String("#") && isBlank(g.textMatrix(r + 1, 0)))
            g.setTextMatrix(r + 1, 0, NumText::Str(NumText::Val(g.textMatrix(r, 0)) + 1).trimmed());
        if (g.textMatrix(0, 1).toUpper() == QLatin1String("DATE") && isBlank(g.textMatrix(r + 1, 1)))
            g.setTextMatrix(r + 1, 1, g.textMatrix(r, 1));
        targetRow = r + 1;
        targetCol = 0;
    }
    if (targetRow < g.rows() && targetCol < g.cols()) {
        g.setRow(targetRow);
        g.setCol(targetCol);
        g.select(targetRow, targetCol, targetRow, targetCol);
        txtStatGrid.setText(g.textMatrix(targetRow, targetCol));
    }
    view().setFocus();
    m_host.StatGrid_Click();
}

void PlannerCellEditor::txtStatGrid_MouseDown(int button, int shift, int x, int y)
{
    // The grid's menu opens where the mouse is: the point is measured from the grid's corner,
    // not the text box's, as a press on the grid itself would give it.
    const GridView &gv = view();
    grid().raiseMouseDown(button, shift, x + txtStatGrid.Left() - gv.leftTwips(), y + txtStatGrid.Top() - gv.topTwips());
    if (button == MouseButton::Left)
        secondClickOnEditor();
    else
        m_placedByClick.invalidate();
}

// A double click on a cell sorts by its column, as one on the heading does: its second press
// lands on the text box or the list that the first one put over the cell, and arrives there as
// a press or, from the window system, as a double click alone.
void PlannerCellEditor::secondClickOnEditor()
{
    const bool secondHalf =
        m_placedByClick.isValid() && m_placedByClick.elapsed() <= QApplication::doubleClickInterval();
    m_placedByClick.invalidate();
    if (secondHalf)
        m_host.StatGrid_DblClick();
}

// ---------------------------------------------------------------- the grid's own events

void PlannerCellEditor::StatGrid_KeyDown(int &keyCode, int)
{
    GridModel &g = grid();
    if (keyCode == KeyCode::Down && g.row() == g.rows() - 1)
        g.setRows(g.rows() + 1);
    if (keyCode == KeyCode::Delete) {
        if (m_host.app().prompts().msgBox(QStringLiteral("Ok to delete all highlighted cells ?"), Mb::YesNo)
            != Answer::Yes)
            return;
        const int firstCol = g.selStartCol(), lastCol = g.selEndCol();
        for (int c = firstCol; c <= lastCol; ++c)
            for (int r = g.selStartRow(); r <= g.selEndRow(); ++r)
                g.setTextMatrix(r, c, QString());
        m_host.markPlanEdited();
        // Minutes or times taken out of a practice: the times of every row follow at once.
        PlanType type;
        if (planType(type) && type == PlanType::Practice && firstCol <= PlanTimes::EndColumn &&
            lastCol >= PlanTimes::MinutesColumn) {
            const int r = g.row(), c = g.col();
            PassOver([&] { m_host.RecalcPlanTimes(); });
            g.setRow(r);
            g.setCol(c);
        }
    }
}

void PlannerCellEditor::StatGrid_KeyPress(int &keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    // With the editor put away (the mouse over the grid's scroll bar, a row deleted, the sheet
    // scrolled sideways) a digit brings it back over the current cell first, so the entry is
    // seen and the next digits go on behind the first; each digit replaced the last one unseen,
    // and 12 typed became 2.
    if (digit && !txtStatGrid.Visible()) {
        StatGrid_Click();
        if (cmbSelect.Visible()) {
            cmbSelect.setText(NumText::Str(keyAscii - '0'));
            PassOver([&] {
                cmbSelect.setSelStart(int(cmbSelect.Text().size()));
                cmbSelect.SetFocus();
            });
            return;
        }
    }
    if (digit)
        txtStatGrid.setText(NumText::Str(keyAscii - '0'));
    PassOver([&] { txtStatGrid.setSelStart(int(txtStatGrid.Text().size())); });
    focusTextBox();
}

void PlannerCellEditor::StatGrid_KeyUp(int &keyCode, int)
{
    if (keyCode < KeyCode::Left || keyCode > KeyCode::Down)
        return;
    txtStatGrid.setText(grid().text());
    PassOver([&] {
        txtStatGrid.setSelStart(0);
        txtStatGrid.setSelLength(int(txtStatGrid.Text().size()));
    });
}

void PlannerCellEditor::StatGrid_MouseMove(GridView &g, int, int, double x, double)
{
    m_host.setStatusLine(gridHint());
    if (x > g.widthTwips() - RightStrip) {
        hide();
        g.setFocus();
    }
}
