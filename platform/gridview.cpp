/*
 * Shows a GridModel through a QTableView whose headers and corner are replaced by widgets that
 * paint the fixed cells. Changes flow one way: the model's changed signal sets bits in m_dirty,
 * and one queued sync() reloads the items, then pushes sizes, format, selection and scroll
 * position to the table. Input flows the other way: table, bands and corner hand their mouse
 * events, in the view's coordinates, to GridView, which finds the cell and calls the model, and
 * the result comes back through the changed signal. Grid indexes count the fixed rows and columns
 * while table indexes start after them, so the code adds or subtracts fixedRows and fixedCols
 * wherever the two meet.
 */
#include "platform/gridview.h"
#include "platform/twips.h"

#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <type_traits>
#include <utility>

namespace {

int px(int twips)
{
    return twipsToPixels(twips);
}

Qt::Alignment alignmentFlags(int alignment)
{
    switch (alignment) {
    case GridModel::AlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    case GridModel::AlignCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int shiftState(Qt::KeyboardModifiers mods)
{
    return (mods & Qt::ShiftModifier ? GridModel::ShiftMask : 0) | (mods & Qt::ControlModifier ? GridModel::CtrlMask : 0)
           | (mods & Qt::AltModifier ? GridModel::AltMask : 0);
}

int buttonCode(Qt::MouseButton b)
{
    // One button gives one code here, while buttonsCode joins the codes of all held buttons into a
    // mask. A button not listed gives 0, and the press and release hooks are still raised with it.
    switch (b) {
    case Qt::LeftButton: return GridModel::LeftButton;
    case Qt::RightButton: return GridModel::RightButton;
    case Qt::MiddleButton: return GridModel::MiddleButton;
    default: return 0;
    }
}

int buttonsCode(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? GridModel::LeftButton : 0) | (b & Qt::RightButton ? GridModel::RightButton : 0)
           | (b & Qt::MiddleButton ? GridModel::MiddleButton : 0);
}

// The system's virtual-key number of a key, 0 for keys it has none for here.
int virtualKey(int key)
{
    // Qt numbers these keys by their upper-case character, so Key_A is 65 whether or not Shift is
    // held.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // the same numbers
    // The function keys are consecutive on both sides: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    // Qt reports Shift+Tab as Key_Backtab. Both give 9, and the Shift itself travels in the shift
    // mask.
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return GridModel::KeyPageUp;
    case Qt::Key_PageDown: return GridModel::KeyPageDown;
    case Qt::Key_End: return GridModel::KeyEnd;
    case Qt::Key_Home: return GridModel::KeyHome;
    case Qt::Key_Left: return GridModel::KeyLeft;
    case Qt::Key_Up: return GridModel::KeyUp;
    case Qt::Key_Right: return GridModel::KeyRight;
    case Qt::Key_Down: return GridModel::KeyDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

bool isNavigationKey(int vk)
{
    // A range test, so it holds only while KeyPageUp is the lowest and KeyDown the highest of the
    // navigation constants, with no other key's number between them.
    return vk >= GridModel::KeyPageUp && vk <= GridModel::KeyDown;
}

// The room a cell leaves on each side of its text.
constexpr int CellPadding = 3;

// Shared by applyFormat and cellWidthTwips, so text is measured in the same font the table is
// given.
QFont gridFont(const GridModel &g)
{
    QFont font(g.fontName());
    font.setPointSizeF(g.fontSize());
    font.setBold(g.fontBold());
    font.setItalic(g.fontItalic());
    font.setUnderline(g.fontUnderline());
    return font;
}

// A fixed cell, drawn like a heading.
void paintFixedCell(QPainter *p, const QRect &r, const GridModel &g, int row, int col, const QPalette &pal)
{
    // Rows and columns may have size 0. QRect's right edge is left + width - 1, so without this
    // test a cell of width 0 would draw its line on the last pixel of its left neighbour.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p->fillRect(r, pal.color(QPalette::Button));
    p->setPen(pal.color(QPalette::ButtonText));
    p->drawText(r.adjusted(CellPadding, 0, -CellPadding, 0), int(alignmentFlags(g.fixedAlignment(col))),
                g.textMatrix(row, col));
    // Each cell draws only its right and bottom edge, so neighbours share one line instead of
    // doubling it.
    if (g.gridLines()) {
        p->setPen(pal.color(QPalette::Dark));
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
    }
}

} // namespace

// ------------------------------------------------------------------------ the table's items

// The scrolling cells of the grid as an item model. The fixed counts and sizes are taken at
// each reload, so the table always sees one consistent shape between syncs.
class GridView::Items : public QAbstractTableModel {
public:
    Items(GridModel &grid, QObject *parent) : QAbstractTableModel(parent), grid(grid) {}

    // A table has no child items, so a valid parent must report 0 rows, and likewise 0 columns.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : cols; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // With one fixed row, index row 0 reads grid row 1. The bounds are checked against the
        // live grid as well, because it may have shrunk since the last reload while the sync is
        // still queued.
        const int r = fixedRows + index.row(), c = fixedCols + index.column();
        if (!index.isValid() || r >= grid.rows() || c >= grid.cols())
            return QVariant();
        if (role == Qt::DisplayRole)
            return grid.textMatrix(r, c);
        if (role == Qt::TextAlignmentRole)
            return int(alignmentFlags(grid.colAlignment(c)));
        return QVariant();
    }
    // No header data is given because Band paints its sections straight from the grid.
    QVariant headerData(int, Qt::Orientation, int) const override { return QVariant(); }
    Qt::ItemFlags flags(const QModelIndex &) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    void reload()
    {
        // The counts may change only between the begin and end calls, or the table would see a
        // shape it was not told about. A grid of 10 rows with 2 fixed gives 8 rows here. A reset
        // also drops the table's selection, which is why sync applies the selection after a
        // reload.
        beginResetModel();
        fixedRows = grid.fixedRows();
        fixedCols = grid.fixedCols();
        rows = grid.rows() - fixedRows;
        cols = grid.cols() - fixedCols;
        endResetModel();
    }

    GridModel &grid;
    int fixedRows = 0, fixedCols = 0, rows = 0, cols = 0;
};

// ------------------------------------------------------------------------ the fixed bands

// A header that draws the fixed rows (horizontal) or fixed columns (vertical) of the grid, one
// section per scrolling column or row, and hands the pointer to the view.
// Hands every mouse event of one part of the grid (the bands, the corner, the table) to the
// GridView in the view's coordinates, so the three parts behave as one control.
template <class Base> class GridView::Pointer : public Base {
public:
    // The first argument is kept for the handlers and the rest go to the base widget's
    // constructor: an orientation for Band, a parent for Corner and Table.
    template <class... Args>
    explicit Pointer(GridView &view, Args &&...args) : Base(std::forward<Args>(args)...), view(view)
    {
    }

protected:
    QPoint toView(const QMouseEvent *e) const
    {
        const QWidget *surface = this;
        // Scroll areas, and both headers and tables are such, get mouse positions relative to
        // their viewport, so the mapping must start there and not at the outer widget. mapTo also
        // needs the view to be an ancestor of the surface, which holds as the table is its child
        // and the bands and corner are children of the table.
        if constexpr (std::is_base_of_v<QAbstractScrollArea, Base>)
            surface = this->viewport();
        return surface->mapTo(&view, e->position().toPoint());
    }
    // The base handlers are not called in any of these four overrides, so Qt does no selecting,
    // dragging or resizing of its own beside the model's.
    void mousePressEvent(QMouseEvent *e) override { view.pointerPressed(toView(e), e->button(), e->buttons(), e->modifiers()); }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        view.pointerDoubleClicked(toView(e), e->button(), e->buttons(), e->modifiers());
    }
    void mouseMoveEvent(QMouseEvent *e) override { view.pointerMoved(toView(e), e->buttons(), e->modifiers()); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        view.pointerReleased(toView(e), e->button(), e->buttons(), e->modifiers());
    }

    GridView &view;
};

class GridView::Band : public Pointer<QHeaderView> {
public:
    Band(Qt::Orientation o, GridView &view) : Pointer(view, o)
    {
        // Section sizes come from applySizes alone; the user cannot drag them.
        setSectionResizeMode(QHeaderView::Fixed);
        // Lets a section shrink to 0 for a column or row whose size in the model is 0. Qt's own
        // minimum would keep it showing.
        setMinimumSectionSize(0);
        setHighlightSections(false);
        setSectionsClickable(false);
        // Moves with no button held must arrive too, since pointerMoved raises the model's mouse
        // move for them.
        setMouseTracking(true);
    }

    // QTableView reads the thickness of a header from this hint when it lays itself out. Two fixed
    // rows of 17 and 20 pixels make a horizontal band 37 pixels high, and a change in them shows
    // only after a relayout.
    QSize sizeHint() const override
    {
        return orientation() == Qt::Horizontal ? QSize(length(), view.bandHeight()) : QSize(view.bandWidth(), length());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintSection(QPainter *p, const QRect &rect, int logical) const override
    {
        const GridModel &g = view.model();
        const Items &items = *view.m_items;
        // The same painter goes on to the next section, so the pen set by paintFixedCell must not
        // leak out.
        p->save();
        if (orientation() == Qt::Horizontal) {
            const int col = items.fixedCols + logical;
            int y = rect.top();
            for (int r = 0; r < items.fixedRows; ++r) {
                // Each height is turned into pixels by itself, just as bandHeight sums them, so
                // the stacked cells fill the band exactly.
                const int h = px(g.rowHeight(r));
                paintFixedCell(p, QRect(rect.left(), y, rect.width(), h), g, r, col, palette());
                y += h;
            }
        } else {
            const int row = items.fixedRows + logical;
            int x = rect.left();
            for (int c = 0; c < items.fixedCols; ++c) {
                const int w = px(g.colWidth(c));
                paintFixedCell(p, QRect(x, rect.top(), w, rect.height()), g, row, c, palette());
                x += w;
            }
        }
        p->restore();
    }


};

// The fixed cells where the fixed rows meet the fixed columns.
class GridView::Corner : public Pointer<QWidget> {
public:
    Corner(GridView &view, QWidget *parent) : Pointer(view, parent) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const GridModel &g = view.model();
        const Items &items = *view.m_items;
        int y = 0;
        for (int r = 0; r < items.fixedRows; ++r) {
            const int h = px(g.rowHeight(r));
            int x = 0;
            for (int c = 0; c < items.fixedCols; ++c) {
                const int w = px(g.colWidth(c));
                paintFixedCell(&p, QRect(x, y, w, h), g, r, c, palette());
                x += w;
            }
            y += h;
        }
    }

};

// ------------------------------------------------------------------------ the table

// The table view with its own input handling taken away: every press, key and focus change
// goes to the GridView, which works the model; the table only paints what the model says.
class GridView::Table : public Pointer<QTableView> {
public:
    explicit Table(GridView &view) : Pointer(view, &view) {}

    // Opens the protected updateGeometries to GridView, which needs a layout at once and not at
    // Qt's next occasion.
    void relayout() { updateGeometries(); }

protected:
    // Qt calls this by itself too, for instance on a resize, so the corner and the scroll position
    // follow without a sync. It may come before the constructor has made every part, hence the
    // null tests in placeCorner and applyScroll.
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        view.placeCorner();
        view.applyScroll(); // the scroll range may only now let the model's position show
    }

    // The base is left out so that the table does not move its own current index; that comes back
    // from the model through applySelection.
    void keyPressEvent(QKeyEvent *e) override { view.keyPressed(e); }
    void keyReleaseEvent(QKeyEvent *e) override { view.keyReleased(e); }
    void focusInEvent(QFocusEvent *e) override
    {
        QTableView::focusInEvent(e);
        view.focusChanged(true);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QTableView::focusOutEvent(e);
        view.focusChanged(false);
    }

};

// ------------------------------------------------------------------------ GridView

GridView::GridView(QWidget *parent) : QWidget(parent)
{
    m_model = new GridModel(this);
    m_items = new Items(*m_model, this);
    m_items->reload();
    m_table = new Table(*this);
    // The table takes ownership of both bands, which also makes them descendants of this view, as
    // toView needs.
    m_table->setHorizontalHeader(new Band(Qt::Horizontal, *this));
    m_table->setVerticalHeader(new Band(Qt::Vertical, *this));
    m_table->setModel(m_items);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this off, Tab passes the focus on to the next widget instead of stepping through the
    // cells.
    m_table->setTabKeyNavigation(false);
    // Otherwise Qt would scroll to the current index each time applySelection sets it, away from
    // the model's top row and left column.
    m_table->setAutoScroll(false);
    m_table->setDragEnabled(false);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->setCornerButtonEnabled(false);
    // Per-item scrolling makes a scroll bar's value a row or column number. applyScroll and
    // userScrolled both count on that; per-pixel values would break them.
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_table->setMouseTracking(true);
    m_corner = new Corner(*this, m_table);
    // Focus given to this widget lands on the table, whose focus events raise the model's hooks.
    setFocusProxy(m_table);

    connect(m_model, &GridModel::changed, this, [this](int what) { modelChanged(what); });
    // actionTriggered comes from the user's actions and not from setValue, so the positions
    // written by applyScroll are not echoed back to the model.
    connect(m_table->horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int) { userScrolled(Qt::Horizontal); });
    connect(m_table->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int) { userScrolled(Qt::Vertical); });

    // All bits set, so the first sync applies everything the model holds from the start.
    m_dirty = ~0;
    sync();
}

GridView::~GridView()
{
    // The table reads the items and the items the model: take them down in that order.
    disconnect(m_model, nullptr, this, nullptr);
    // The bands and the corner are children of the table and go with it. The model is a child of
    // this widget and outlives both, until the QObject base removes its children.
    delete m_table;
    m_table = nullptr;
    delete m_items;
    m_items = nullptr;
}

int GridView::leftTwips() const
{
    return pixelsToTwips(x());
}

int GridView::topTwips() const
{
    return pixelsToTwips(y());
}

int GridView::widthTwips() const
{
    return pixelsToTwips(width());
}

int GridView::heightTwips() const
{
    return pixelsToTwips(height());
}

void GridView::setLeftTwips(int twips)
{
    move(twipsToPixels(twips), y());
}

void GridView::setTopTwips(int twips)
{
    move(x(), twipsToPixels(twips));
}

void GridView::setWidthTwips(int twips)
{
    // A negative width becomes 0; setHeightTwips and setGeometryTwips bound their sizes in the
    // same way.
    resize(std::max(0, twipsToPixels(twips)), height());
}

void GridView::setHeightTwips(int twips)
{
    resize(width(), std::max(0, twipsToPixels(twips)));
}

void GridView::setGeometryTwips(int left, int top, int width, int height)
{
    setGeometry(twipsToPixels(left), twipsToPixels(top), std::max(0, twipsToPixels(width)),
                std::max(0, twipsToPixels(height)));
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The table must fill this widget from its origin: cellAt, cellRectPixels and placeCorner use
    // the viewport's geometry, which is in table coordinates, as if it were in the view's.
    m_table->setGeometry(rect());
}

// ------------------------------------------------------------------------ following the model

void GridView::modelChanged(int what)
{
    // Bits gather until the next sync, so many changes made in one go cost a single pass.
    m_dirty |= what;
    if (!m_syncQueued) {
        m_syncQueued = true;
        // Naming this object as the context drops the queued call if the view is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the work, so a change raised during sync can queue another pass.
                m_syncQueued = false;
                sync();
            },
            Qt::QueuedConnection);
    }
}

void GridView::sync()
{
    // A call from within a running sync returns at once. After a direct sync() the call still
    // queued finds no bits set and does nothing.
    if (m_syncing || !m_dirty || !m_table)
        return;
    m_syncing = true;
    // The bits are taken and cleared first, so those set while the steps below run are kept for
    // the next pass.
    const int d = m_dirty;
    m_dirty = 0;
    // The order of the steps matters. Every later one reads the fixed counts that reload sets, the
    // relayout needs the new section sizes and font, and the scroll position can only be set once
    // the relayout has given the bars their range.
    if (d & GridModel::LayoutChange)
        m_items->reload();
    if (d & (GridModel::LayoutChange | GridModel::GeometryChange))
        applySizes();
    if (d & (GridModel::LayoutChange | GridModel::FormatChange))
        applyFormat();
    if (d & (GridModel::LayoutChange | GridModel::GeometryChange | GridModel::FormatChange)) {
        m_table->horizontalHeader()->updateGeometry();
        m_table->verticalHeader()->updateGeometry();
        m_table->relayout();
    }
    if (d & (GridModel::LayoutChange | GridModel::SelectionChange))
        applySelection();
    if (d & (GridModel::LayoutChange | GridModel::GeometryChange | GridModel::ScrollChange))
        applyScroll();
    // Items sends no dataChanged, so a changed cell text reaches the screen through these
    // repaints, which run for any bit.
    m_table->viewport()->update();
    m_table->horizontalHeader()->viewport()->update();
    m_table->verticalHeader()->viewport()->update();
    m_corner->update();
    m_syncing = false;
}

void GridView::applySizes()
{
    const GridModel &g = *m_model;
    QHeaderView *h = m_table->horizontalHeader();
    QHeaderView *v = m_table->verticalHeader();
    // The defaults go first, because setting one resizes the sections already there and would undo
    // the sizes set in the loops.
    v->setDefaultSectionSize(px(GridModel::DefaultRowHeight));
    h->setDefaultSectionSize(px(GridModel::DefaultColWidth));
    // Section 0 is the first scrolling column: with 2 fixed columns it takes the width of grid
    // column 2.
    for (int i = 0; i < m_items->cols; ++i)
        h->resizeSection(i, px(g.colWidth(m_items->fixedCols + i)));
    for (int i = 0; i < m_items->rows; ++i)
        v->resizeSection(i, px(g.rowHeight(m_items->fixedRows + i)));
    h->setVisible(m_items->fixedRows > 0);
    v->setVisible(m_items->fixedCols > 0);
}

int GridView::cellWidthTwips(const QString &text) const
{
    const QFontMetrics metrics(gridFont(*m_model));
    // Padding on both sides and one pixel for the grid line: a text 40 pixels wide needs 40 + 6 +
    // 1 = 47 pixels.
    return pixelsToTwips(metrics.horizontalAdvance(text) + 2 * CellPadding + 1);
}

void GridView::applyFormat()
{
    const GridModel &g = *m_model;
    m_table->setFont(gridFont(g));
    m_table->setShowGrid(g.gridLines());
    // The frame shifts and shrinks the viewport, which is why a format change also leads to a
    // relayout in sync.
    m_table->setFrameShape(g.borderStyle() == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
}

void GridView::applySelection()
{
    const GridModel &g = *m_model;
    const Items &it = *m_items;
    QItemSelectionModel *sm = m_table->selectionModel();
    // A row or column in the fixed part gives a negative number and so an invalid index: with 1
    // fixed row, grid row 0 becomes -1. If either corner is invalid the selection is cleared. The
    // current index is then set with NoUpdate, which leaves the selection as it is.
    const QModelIndex topLeft = it.index(g.selStartRow() - it.fixedRows, g.selStartCol() - it.fixedCols);
    const QModelIndex bottomRight = it.index(g.selEndRow() - it.fixedRows, g.selEndCol() - it.fixedCols);
    if (topLeft.isValid() && bottomRight.isValid())
        sm->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    else
        sm->clearSelection();
    // A fixed current cell (set from code) shows no focus mark.
    sm->setCurrentIndex(it.index(g.row() - it.fixedRows, g.col() - it.fixedCols), QItemSelectionModel::NoUpdate);
}

void GridView::applyScroll()
{
    if (!m_table || !m_items)
        return;
    const GridModel &g = *m_model;
    // With 1 fixed row and top row 5 the vertical bar stands at 4. setValue clamps to the bar's
    // present range, so a position beyond it is reached only when updateGeometries calls this
    // again with the range grown.
    m_table->horizontalScrollBar()->setValue(g.leftCol() - m_items->fixedCols);
    m_table->verticalScrollBar()->setValue(g.topRow() - m_items->fixedRows);
}

void GridView::placeCorner()
{
    if (!m_corner)
        return;
    // The bands occupy the margins above and left of the viewport, so the corner ends where the
    // viewport begins. A hidden band counts as 0, and then there is no corner to show.
    const QRect vp = m_table->viewport()->geometry();
    const int w = m_table->verticalHeader()->isHidden() ? 0 : m_table->verticalHeader()->width();
    const int h = m_table->horizontalHeader()->isHidden() ? 0 : m_table->horizontalHeader()->height();
    m_corner->setGeometry(vp.left() - w, vp.top() - h, w, h);
    m_corner->setVisible(w > 0 && h > 0);
    m_corner->raise();
}

QScrollBar *GridView::scrollBar(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_table->horizontalScrollBar() : m_table->verticalScrollBar();
}

void GridView::setScrollBarsShown(bool shown)
{
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_table->setHorizontalScrollBarPolicy(policy);
    m_table->setVerticalScrollBarPolicy(policy);
}

// The user moved a scroll bar (arrows, page, drag or wheel): the grid scrolls to it.
void GridView::userScrolled(Qt::Orientation orientation)
{
    // During a sync the model is the source, so nothing goes back to it from the bars.
    if (m_syncing)
        return;
    // When actionTriggered arrives, sliderPosition already holds the new place while value() is
    // still the old one.
    if (orientation == Qt::Horizontal)
        m_model->setLeftCol(m_items->fixedCols + m_table->horizontalScrollBar()->sliderPosition());
    else
        m_model->setTopRow(m_items->fixedRows + m_table->verticalScrollBar()->sliderPosition());
}

// ------------------------------------------------------------------------ places of cells

int GridView::bandHeight() const
{
    // Rows are converted one by one; converting the sum of their twips could round differently
    // from the cells painted in the band.
    int h = 0;
    for (int r = 0; r < m_items->fixedRows; ++r)
        h += px(m_model->rowHeight(r));
    return h;
}

int GridView::bandWidth() const
{
    int w = 0;
    for (int c = 0; c < m_items->fixedCols; ++c)
        w += px(m_model->colWidth(c));
    return w;
}

// Row and column are found separately, each either in the viewport through the table or in a band
// by adding up sizes. On false, row and col may be untouched or half set, so callers must not use
// them.
bool GridView::cellAt(QPoint pos, int &row, int &col)
{
    const GridModel &g = *m_model;
    const QRect vp = m_table->viewport()->geometry();
    const int bandTop = vp.top() - (m_table->horizontalHeader()->isHidden() ? 0 : m_table->horizontalHeader()->height());
    const int bandLeft = vp.left() - (m_table->verticalHeader()->isHidden() ? 0 : m_table->verticalHeader()->width());
    if (pos.y() < bandTop || pos.x() < bandLeft || pos.y() > vp.bottom() || pos.x() > vp.right())
        return false;

    row = -1;
    if (pos.y() >= vp.top()) {
        const int r = m_table->rowAt(pos.y() - vp.top());
        if (r >= 0)
            row = m_items->fixedRows + r;
    } else {
        // y is the lower edge of row r, and the first edge beyond the pointer wins. With heights
        // 20, 0 and 20, a pointer 20 pixels down passes row 0 (20 < 20 fails) and the empty row 1,
        // and finds row 2.
        for (int r = 0, y = bandTop; r < m_items->fixedRows; ++r) {
            y += px(g.rowHeight(r));
            if (pos.y() < y) {
                row = r;
                break;
            }
        }
    }
    col = -1;
    if (pos.x() >= vp.left()) {
        const int c = m_table->columnAt(pos.x() - vp.left());
        if (c >= 0)
            col = m_items->fixedCols + c;
    } else {
        for (int c = 0, x = bandLeft; c < m_items->fixedCols; ++c) {
            x += px(g.colWidth(c));
            if (pos.x() < x) {
                col = c;
                break;
            }
        }
    }
    // Past the last row or column the index is still -1. The upper bounds guard against a grid
    // that has shrunk since the last reload.
    return row >= 0 && col >= 0 && row < g.rows() && col < g.cols();
}

QRect GridView::cellRectPixels(int row, int col)
{
    const GridModel &g = *m_model;
    if (row < 0 || row >= g.rows() || col < 0 || col >= g.cols())
        return QRect();
    const QRect vp = m_table->viewport()->geometry();
    int x, w, y, h;
    if (col < m_items->fixedCols) {
        // Fixed columns lie left of the viewport and do not scroll. With widths 30 and 50, column
        // 1 starts at vp.left() - 80 + 30.
        x = vp.left() - bandWidth();
        for (int c = 0; c < col; ++c)
            x += px(g.colWidth(c));
        w = px(g.colWidth(col));
    } else {
        // The table's position takes scrolling into account, so it is negative for a column
        // scrolled off to the left.
        x = vp.left() + m_table->columnViewportPosition(col - m_items->fixedCols);
        w = m_table->columnWidth(col - m_items->fixedCols);
    }
    if (row < m_items->fixedRows) {
        y = vp.top() - bandHeight();
        for (int r = 0; r < row; ++r)
            y += px(g.rowHeight(r));
        h = px(g.rowHeight(row));
    } else {
        y = vp.top() + m_table->rowViewportPosition(row - m_items->fixedRows);
        h = m_table->rowHeight(row - m_items->fixedRows);
    }
    return QRect(x, y, w, h);
}

QRect GridView::cellRectTwips(int row, int col)
{
    // Changes still waiting for the queued pass must count in the answer.
    sync();
    const QRect r = cellRectPixels(row, col);
    // isNull needs both sizes to be 0, so a cell with only one of them 0 keeps its place.
    if (r.isNull())
        return QRect();
    return QRect(pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()), pixelsToTwips(r.height()));
}

// The rows a page key moves by: those that fit below the top row, less one, at least one.
int GridView::pageRows() const
{
    const GridModel &g = *m_model;
    const int avail = m_table->viewport()->height();
    int n = 0;
    // Only whole rows count: with 100 pixels and rows of 30, the sums 30, 60 and 90 fit and 120
    // does not, so n is 3 and a page is 2 rows.
    for (int r = g.topRow(), used = 0; r < g.rows(); ++r) {
        used += px(g.rowHeight(r));
        if (used > avail)
            break;
        ++n;
    }
    return std::max(1, n - 1);
}

// Scrolls so that a scrolling cell lies wholly in view where it can.
void GridView::ensureVisible(int row, int col)
{
    GridModel &g = *m_model;
    // Fixed rows are in view at any scroll position, so they ask for no scrolling; the same goes
    // for fixed columns below.
    if (row >= g.fixedRows() && row < g.rows()) {
        int top = g.topRow();
        if (row < top) {
            top = row;
        } else {
            const int avail = m_table->viewport()->height();
            int used = 0;
            for (int r = top; r <= row; ++r)
                used += px(g.rowHeight(r));
            // Drops rows from the top until the target fits. With top 2, row 6, heights of 30 and
            // 100 pixels, 150 falls to 120 and then 90, leaving top at 4. A row taller than the
            // view stops the loop as the top row itself.
            while (used > avail && top < row)
                used -= px(g.rowHeight(top++));
        }
        g.setTopRow(top);
    }
    if (col >= g.fixedCols() && col < g.cols()) {
        int left = g.leftCol();
        if (col < left) {
            left = col;
        } else {
            const int avail = m_table->viewport()->width();
            int used = 0;
            for (int c = left; c <= col; ++c)
                used += px(g.colWidth(c));
            while (used > avail && left < col)
                used -= px(g.colWidth(left++));
        }
        g.setLeftCol(left);
    }
}

// ------------------------------------------------------------------------ the user

void GridView::pointerPressed(QPoint pos, Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers mods)
{
    // Hit testing reads the table's layout, so pending changes must be applied before cellAt.
    sync();
    const int shift = shiftState(mods);
    if (button == Qt::LeftButton) {
        m_leftPressed = true;
        m_afterDoubleClick = false;
        // A press on a band or the corner must bring the focus to the table as well. Done before
        // userPress, so the focus hook comes ahead of the press.
        m_table->setFocus(Qt::MouseFocusReason);
        int r, c;
        // A press beside the cells still reaches the model, as -1, -1.
        if (!cellAt(pos, r, c))
            r = c = -1;
        m_model->userPress(r, c, shift & GridModel::ShiftMask);
    }
    m_model->raiseMouseDown(buttonCode(button), shift, pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
}

// The second press of a double click: the grid takes it as a press, then raises DblClick only.
void GridView::pointerDoubleClicked(QPoint pos, Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers mods)
{
    sync();
    if (button != Qt::LeftButton)
        return;
    m_leftPressed = true;
    // Qt sends press, release, double click, release. The first release has raised Click already,
    // and this flag keeps the second one from raising another.
    m_afterDoubleClick = true;
    int r, c;
    if (!cellAt(pos, r, c))
        r = c = -1;
    m_model->userPress(r, c, shiftState(mods) & GridModel::ShiftMask);
    m_model->raiseDblClick();
}

void GridView::pointerMoved(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    sync();
    // The flag tells that the press began on this grid. Outside the cells the drag keeps its last
    // cell, but the mouse move is still raised.
    if (m_leftPressed && (buttons & Qt::LeftButton)) {
        int r, c;
        if (cellAt(pos, r, c))
            m_model->userDrag(r, c);
    }
    m_model->raiseMouseMove(buttonsCode(buttons), shiftState(mods), pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
}

void GridView::pointerReleased(QPoint pos, Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers mods)
{
    // MouseUp comes before Click, which is raised wherever the button is let go.
    m_model->raiseMouseUp(buttonCode(button), shiftState(mods), pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
    if (button == Qt::LeftButton) {
        // Both flags are reset before raiseClick, so a hook that runs other code sees the press as
        // finished.
        const bool click = m_leftPressed && !m_afterDoubleClick;
        m_leftPressed = false;
        m_afterDoubleClick = false;
        if (click)
            m_model->raiseClick();
    }
}

// KeyDown, the grid's own moves, then KeyPress for a key that gives a character.
void GridView::keyPressed(QKeyEvent *event)
{
    sync();
    const int shift = shiftState(event->modifiers());
    const int vk = virtualKey(event->key());
    if (vk) {
        m_model->userKeyDown(vk, shift, pageRows());
        if (isNavigationKey(vk)) {
            // With Shift held the far end of the selection moves while the current cell stays, so
            // that end is the one to bring into view.
            const bool extend = shift & GridModel::ShiftMask;
            ensureVisible(extend ? m_model->rowSel() : m_model->row(), extend ? m_model->colSel() : m_model->col());
        }
    }
    // The text is the character typed, not the key: the A key without Shift gives 97 here and 65
    // above. Arrow keys have no text and raise no KeyPress.
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() < 256) {
        int ascii = text.at(0).unicode();
        m_model->raiseKeyPress(ascii);
    }
}

void GridView::keyReleased(QKeyEvent *event)
{
    // A held key makes Qt send a release before each repeated press. Only the real release raises
    // KeyUp, while each repeat raises KeyDown again.
    if (event->isAutoRepeat())
        return;
    int vk = virtualKey(event->key());
    if (vk)
        m_model->raiseKeyUp(vk, shiftState(event->modifiers()));
}

void GridView::focusChanged(bool in)
{
    if (in)
        m_model->raiseGotFocus();
    else
        m_model->raiseLostFocus();
}
