/*
 * Holds the state of a text grid and changes it through one path: a setter refuses bad input
 * before touching anything, stores the new value, emits changed through notify, and then raises
 * the hooks. Operations that can move the current cell, selection and scroll position together
 * take marks() first and hand it to raiseChanges afterwards, so handlers run once the whole state
 * is consistent. The texts, widths, alignments and heights sit in vectors whose lengths must equal
 * m_rows or m_cols, since most code indexes them on the strength of those counts. When the grid or
 * its fixed part changes size, the fixed counts must be corrected before settle() runs, because
 * they are the lower bounds it clamps to.
 */
#include "platform/gridmodel.h"

#include <cmath>

namespace {

// Calls a hook through a copy, so a handler may replace the hook while it runs.
template <class Fn, class... Args> void call(const Fn &hook, Args &&...args)
{
    // An empty hook is skipped, since calling an empty std::function throws. Arguments are
    // forwarded, so an int passed as an lvalue reaches the handler by reference and can be changed
    // by it.
    if (hook) {
        Fn copy = hook;
        copy(std::forward<Args>(args)...);
    }
}

bool validAlignment(int a)
{
    return a == GridModel::AlignLeft || a == GridModel::AlignRight || a == GridModel::AlignCenter;
}

} // namespace

GridModel::GridModel(QObject *parent) : QObject(parent)
{
    // The counts and the vector lengths have to agree from the start. With one fixed row and
    // column in a 2 by 2 grid, cell (1, 1) is the only selectable one, so the current cell, the
    // selection and the scroll position all begin there.
    m_rows = 2;
    m_cols = 2;
    m_cells.assign(2, std::vector<QString>(2));
    m_colWidth.assign(2, DefaultColWidth);
    m_colAlign.assign(2, AlignLeft);
    m_fixedAlign.assign(2, AlignLeft);
    m_rowHeight.assign(2, DefaultRowHeight);
    m_fixedRows = m_fixedCols = 1;
    m_row = m_col = 1;
    m_selStartRow = m_selEndRow = m_selStartCol = m_selEndCol = 1;
    m_leftCol = m_topRow = 1;
}

// ---------------------------------------------------------------- events

GridModel::Marks GridModel::marks() const
{
    // The order must follow the declaration of Marks. All eight members are int, so two values
    // exchanged here would still compile and raise the wrong hooks.
    return {m_row, m_col, m_selStartRow, m_selEndRow, m_selStartCol, m_selEndCol, m_leftCol, m_topRow};
}

void GridModel::raiseChanges(const Marks &b)
{
    // Read afresh after each hook: a handler may change the grid again.
    if (b.row != m_row || b.col != m_col)
        raise(onRowColChange);
    // This compares with the live members, not with a second snapshot. If the handler above put
    // the old selection back, nothing differs here any more and the hook is not raised from this
    // call.
    if (b.s1 != m_selStartRow || b.s2 != m_selEndRow || b.c1 != m_selStartCol || b.c2 != m_selEndCol)
        raise(onSelChange);
    if (b.left != m_leftCol || b.top != m_topRow)
        raise(onScroll);
}

void GridModel::raise(const std::function<void()> &hook)
{
    // Quiet silences hooks only. The changed signal goes out through notify regardless, so a view
    // stays up to date inside a Quiet scope.
    if (!quiet())
        call(hook);
}

void GridModel::settle()
{
    // Needs m_fixedRows < m_rows and m_fixedCols < m_cols, because std::clamp is undefined when
    // its lower bound exceeds the upper. The current cell is limited from above only, since it may
    // lie in the fixed part. Example: with 1 fixed row and the rows cut from 10 to 4, a selection
    // of rows 6 to 8 becomes 3 to 3, and a current row of 7 becomes 3.
    m_row = std::min(m_row, m_rows - 1);
    m_col = std::min(m_col, m_cols - 1);
    m_selStartRow = std::clamp(m_selStartRow, m_fixedRows, m_rows - 1);
    m_selEndRow = std::clamp(m_selEndRow, m_fixedRows, m_rows - 1);
    m_selStartRow = std::min(m_selStartRow, m_selEndRow);
    m_selStartCol = std::clamp(m_selStartCol, m_fixedCols, m_cols - 1);
    m_selEndCol = std::clamp(m_selEndCol, m_fixedCols, m_cols - 1);
    m_selStartCol = std::min(m_selStartCol, m_selEndCol);
    m_leftCol = std::clamp(m_leftCol, m_fixedCols, m_cols - 1);
    m_topRow = std::clamp(m_topRow, m_fixedRows, m_rows - 1);
}

// ---------------------------------------------------------------- size and fixed parts

// A scroll position that showed the first scrolling row keeps showing it; a current cell now
// under the fixed part moves below it.
void GridModel::changeFixedRows(int n)
{
    // The old count is kept because both tests below compare with it. Going from 3 fixed rows to 1
    // with the top row at 3 brings the top row to 1; settle() alone would leave it at 3, which is
    // still in range. Callers check n beforehand and run settle() afterwards for the selection.
    const int old = m_fixedRows;
    m_fixedRows = n;
    if (m_topRow == old)
        m_topRow = n;
    if (n > old && m_row < n)
        m_row = n;
}

void GridModel::changeFixedCols(int n)
{
    const int old = m_fixedCols;
    m_fixedCols = n;
    if (m_leftCol == old)
        m_leftCol = n;
    if (n > old && m_col < n)
        m_col = n;
}

bool GridModel::setRows(int n)
{
    if (n < 1 || n > MaxRows)
        return false;
    if (n == m_rows)
        return true;
    const Marks before = marks();
    // Added rows get m_cols empty cells each, which keeps the table rectangular. Rows that stay
    // keep their texts.
    m_cells.resize(std::size_t(n), std::vector<QString>(std::size_t(m_cols)));
    m_rowHeight.resize(std::size_t(n), DefaultRowHeight);
    m_rows = n;
    // Must come before settle(), which needs at least one row below the fixed ones. Example: 5
    // rows with 3 fixed, cut to 2 rows, leaves 1 fixed row; cut to 1 row, it leaves none.
    if (m_fixedRows >= n)
        changeFixedRows(n - 1);
    settle();
    // The signal goes out after all fields are settled and before the hooks, which may run code
    // that changes the grid again.
    notify(LayoutChange);
    raiseChanges(before);
    return true;
}

bool GridModel::setCols(int n)
{
    if (n < 1 || n > MaxCols)
        return false;
    if (n == m_cols)
        return true;
    const Marks before = marks();
    // Each row owns its own vector, so every one has to be resized along with the three per-column
    // vectors below.
    for (auto &r : m_cells)
        r.resize(std::size_t(n));
    m_colWidth.resize(std::size_t(n), DefaultColWidth);
    m_colAlign.resize(std::size_t(n), AlignLeft);
    m_fixedAlign.resize(std::size_t(n), AlignLeft);
    m_cols = n;
    if (m_fixedCols >= n)
        changeFixedCols(n - 1);
    settle();
    notify(LayoutChange);
    raiseChanges(before);
    return true;
}

bool GridModel::setFixedRows(int n)
{
    // Refusing n equal to m_rows keeps at least one selectable row, which the clamps in settle()
    // and anchorRow() depend on.
    if (n < 0 || n >= m_rows)
        return false;
    if (n == m_fixedRows)
        return true;
    const Marks before = marks();
    changeFixedRows(n);
    settle();
    notify(LayoutChange);
    raiseChanges(before);
    return true;
}

bool GridModel::setFixedCols(int n)
{
    if (n < 0 || n >= m_cols)
        return false;
    if (n == m_fixedCols)
        return true;
    const Marks before = marks();
    changeFixedCols(n);
    settle();
    notify(LayoutChange);
    raiseChanges(before);
    return true;
}

// ---------------------------------------------------------------- cells

QString GridModel::textMatrix(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return QString();
    return m_cells[std::size_t(row)][std::size_t(col)];
}

bool GridModel::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return false;
    QString &cell = m_cells[std::size_t(row)][std::size_t(col)];
    // Writing the text a cell already holds emits nothing, unlike setText and setClip, which
    // notify without comparing.
    if (cell != text) {
        cell = text;
        notify(DataChange);
    }
    return true;
}

QString GridModel::text() const
{
    // No range check is needed: setRow, setCol, settle() and the user input methods all keep the
    // current cell inside the table.
    return m_cells[std::size_t(m_row)][std::size_t(m_col)];
}

void GridModel::setText(const QString &text)
{
    // With FillRepeat the selected block alone is written. A current cell set from code can lie
    // outside that block, for instance in a fixed row, and then keeps its text.
    if (m_fillStyle == FillRepeat) {
        for (int r = m_selStartRow; r <= m_selEndRow; ++r)
            for (int c = m_selStartCol; c <= m_selEndCol; ++c)
                m_cells[std::size_t(r)][std::size_t(c)] = text;
    } else {
        m_cells[std::size_t(m_row)][std::size_t(m_col)] = text;
    }
    notify(DataChange);
}

bool GridModel::setFillStyle(int style)
{
    if (style != FillSingle && style != FillRepeat)
        return false;
    // No signal here: the style alters what a later setText does, not anything the grid holds at
    // present.
    m_fillStyle = style;
    return true;
}

// ---------------------------------------------------------------- current cell and selection

bool GridModel::setRow(int row)
{
    if (row < 0 || row >= m_rows)
        return false;
    if (row != m_row) {
        // The selection stays where it is, so after a move from code the current cell may be
        // outside it. userPress and userKeyDown are the ones that move both together.
        m_row = row;
        notify(SelectionChange);
        raise(onRowColChange);
    }
    return true;
}

bool GridModel::setCol(int col)
{
    if (col < 0 || col >= m_cols)
        return false;
    if (col != m_col) {
        m_col = col;
        notify(SelectionChange);
        raise(onRowColChange);
    }
    return true;
}

// The common end of the selection setters. It does not check its arguments: callers pass bounds
// that are already in the selectable range with start not above end. All four bounds are stored
// before anything is announced, so a change of several bounds raises one onSelChange, and an
// identical block raises none.
bool GridModel::applySelection(int r1, int c1, int r2, int c2)
{
    if (r1 == m_selStartRow && r2 == m_selEndRow && c1 == m_selStartCol && c2 == m_selEndCol)
        return true;
    m_selStartRow = r1;
    m_selEndRow = r2;
    m_selStartCol = c1;
    m_selEndCol = c2;
    notify(SelectionChange);
    raise(onSelChange);
    return true;
}

bool GridModel::setSelStartRow(int row)
{
    if (!selectableRow(row))
        return false;
    // The end is pushed along when the start passes it: with rows 2 to 4 selected, a start of 6
    // gives 6 to 6, while a start of 3 gives 3 to 4.
    return applySelection(row, m_selStartCol, std::max(m_selEndRow, row), m_selEndCol);
}

bool GridModel::setSelEndRow(int row)
{
    if (!selectableRow(row))
        return false;
    return applySelection(std::min(m_selStartRow, row), m_selStartCol, row, m_selEndCol);
}

bool GridModel::setSelStartCol(int col)
{
    if (!selectableCol(col))
        return false;
    return applySelection(m_selStartRow, col, m_selEndRow, std::max(m_selEndCol, col));
}

bool GridModel::setSelEndCol(int col)
{
    if (!selectableCol(col))
        return false;
    return applySelection(m_selStartRow, std::min(m_selStartCol, col), m_selEndRow, col);
}

bool GridModel::select(int row1, int col1, int row2, int col2)
{
    if (!selectableRow(row1) || !selectableRow(row2) || !selectableCol(col1) || !selectableCol(col2))
        return false;
    return applySelection(std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2));
}

int GridModel::anchorRow() const
{
    // The fixed end from which a selection is spanned. The current row may be a fixed one, which
    // cannot be selected, so it is raised to the first selectable row: current row 0 with 1 fixed
    // row gives 1.
    return std::clamp(m_row, m_fixedRows, m_rows - 1);
}

int GridModel::anchorCol() const
{
    return std::clamp(m_col, m_fixedCols, m_cols - 1);
}

int GridModel::rowSel() const
{
    // Picks the bound farther from the current row, with a tie going to the end. With current row
    // 3, a selection of 3 to 6 gives 6 and one of 1 to 3 gives 1. userKeyDown uses this as the
    // moving corner when Shift is held.
    return std::abs(m_selEndRow - m_row) >= std::abs(m_selStartRow - m_row) ? m_selEndRow : m_selStartRow;
}

int GridModel::colSel() const
{
    return std::abs(m_selEndCol - m_col) >= std::abs(m_selStartCol - m_col) ? m_selEndCol : m_selStartCol;
}

bool GridModel::setRowSel(int row)
{
    if (!selectableRow(row))
        return false;
    // Only the row bounds are replaced; the columns stay as selected. From anchor row 4, row 2
    // gives 2 to 4 and row 6 gives 4 to 6.
    const int a = anchorRow();
    return applySelection(std::min(a, row), m_selStartCol, std::max(a, row), m_selEndCol);
}

bool GridModel::setColSel(int col)
{
    if (!selectableCol(col))
        return false;
    const int a = anchorCol();
    return applySelection(m_selStartRow, std::min(a, col), m_selEndRow, std::max(a, col));
}

QString GridModel::clip() const
{
    // A first pass adds up the length so the string is allocated once. It counts one separator per
    // cell, one more than is written: a 2 by 2 block counts 4 and uses 3.
    qsizetype size = 0;
    for (int r = m_selStartRow; r <= m_selEndRow; ++r)
        for (int c = m_selStartCol; c <= m_selEndCol; ++c)
            size += m_cells[std::size_t(r)][std::size_t(c)].size() + 1;
    QString out;
    out.reserve(size);
    for (int r = m_selStartRow; r <= m_selEndRow; ++r) {
        if (r > m_selStartRow)
            out += QLatin1Char('\r');
        const auto &cells = m_cells[std::size_t(r)];
        for (int c = m_selStartCol; c <= m_selEndCol; ++c) {
            if (c > m_selStartCol)
                out += QLatin1Char('\t');
            out += cells[std::size_t(c)];
        }
    }
    return out;
}

void GridModel::setClip(const QString &text)
{
    // r and c are the cell being filled and start is where its text begins. Example on a 2 by 2
    // block: "a", TAB, "b", CR LF, "c" puts a and b in the first row and c below a, and the last
    // cell keeps its text.
    int r = m_selStartRow;
    int c = m_selStartCol;
    qsizetype start = 0;
    // True only while the scan stands directly behind a row break. It is false for an empty text,
    // which therefore still empties the first selected cell through the final put.
    bool afterBreak = false;
    const qsizetype len = text.size();
    // Checks the column only, so surplus texts in a row are dropped here. The row is guarded by
    // the loop condition and by the test before the last call.
    auto put = [&](qsizetype from, qsizetype to) {
        if (c <= m_selEndCol)
            m_cells[std::size_t(r)][std::size_t(c)] = text.mid(from, to - from);
    };
    for (qsizetype i = 0; i < len && r <= m_selEndRow; ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\t')) {
            put(start, i);
            ++c;
            start = i + 1;
            afterBreak = false;
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            put(start, i);
            // CR LF counts as one break. The cell has to be stored before i steps over the LF, and
            // start is set after it so that the next text begins behind both characters.
            if (ch == QLatin1Char('\r') && i + 1 < len && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++r;
            c = m_selStartCol;
            start = i + 1;
            afterBreak = true;
        } else {
            afterBreak = false;
        }
    }
    // A closing row break ends the last row; it does not open an empty one.
    if (r <= m_selEndRow && !afterBreak)
        put(start, len);
    notify(DataChange);
}

// ---------------------------------------------------------------- rows as wholes

bool GridModel::addItem(const QString &item, int index)
{
    // Turned into a real index before the range check, so -1 appends and any other negative index
    // is refused.
    if (index == -1)
        index = m_rows;
    if (index < 0 || index > m_rows || m_rows >= MaxRows)
        return false;
    std::vector<QString> cells(static_cast<std::size_t>(m_cols));
    int c = 0;
    qsizetype start = 0;
    // Each TAB closes one cell, and the text behind the last TAB is stored after the loop. With 3
    // columns, "a", TAB, "b" gives a, b and an empty cell. With four texts the loop stops at c = 3
    // and the fourth is dropped, since the test below then fails.
    for (qsizetype i = 0; i < item.size() && c < m_cols; ++i) {
        if (item.at(i) == QLatin1Char('\t')) {
            cells[std::size_t(c++)] = item.mid(start, i - start);
            start = i + 1;
        }
    }
    if (c < m_cols)
        cells[std::size_t(c)] = item.mid(start);
    // Texts and heights are inserted at the same index to stay in step. No settle() is needed,
    // because a larger row count leaves the existing positions in range; what they point at shifts
    // down if the new row comes before them.
    m_cells.insert(m_cells.begin() + index, std::move(cells));
    m_rowHeight.insert(m_rowHeight.begin() + index, DefaultRowHeight);
    ++m_rows;
    notify(LayoutChange);
    return true;
}

bool GridModel::removeItem(int index)
{
    if (index < 0 || index >= m_rows || m_rows == 1)
        return false;
    const Marks before = marks();
    m_cells.erase(m_cells.begin() + index);
    m_rowHeight.erase(m_rowHeight.begin() + index);
    --m_rows;
    // The number of fixed rows shrinks only when it would no longer leave a selectable row.
    // Otherwise, removing a fixed row lets the next row move up into the fixed part.
    if (m_fixedRows >= m_rows)
        changeFixedRows(m_rows - 1);
    settle();
    notify(LayoutChange);
    raiseChanges(before);
    return true;
}

bool GridModel::swapRows(int a, int b)
{
    if (a < 0 || a >= m_rows || b < 0 || b >= m_rows)
        return false;
    if (a != b) {
        m_cells[std::size_t(a)].swap(m_cells[std::size_t(b)]);
        notify(DataChange);
    }
    return true;
}

bool GridModel::moveRow(int from, int to)
{
    if (from < 0 || from >= m_rows || to < 0 || to >= m_rows)
        return false;
    auto at = [this](int i) { return m_cells.begin() + i; };
    // std::rotate brings its middle element to the front of the range, so the two directions need
    // different ranges. For rows A B C D, moving 1 to 3 rotates places 1 to 3 around 2 and gives A
    // C D B; moving 3 to 1 rotates them around 3 and gives A D B C.
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else if (from > to)
        std::rotate(at(to), at(from), at(from + 1));
    if (from != to)
        notify(DataChange);
    return true;
}

bool GridModel::stableSortRows(int first, int last, const std::function<bool(int a, int b)> &less)
{
    // An empty comparison is refused here, since calling it inside the sort would throw.
    if (!validRowRange(first, last) || !less)
        return false;
    std::vector<int> order;
    order.reserve(std::size_t(last - first + 1));
    for (int r = first; r <= last; ++r)
        order.push_back(r);
    // Row numbers are sorted, not rows, so less sees each row at its old place throughout. As with
    // any standard sort, less must be a strict ordering: false for two equal rows.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(a, b); });
    return permuteRows(first, order);
}

bool GridModel::permuteRows(int first, const std::vector<int> &order)
{
    const int n = int(order.size());
    // An empty order moves nothing and succeeds without a signal, provided first is a valid place,
    // including the one just past the last row.
    if (n == 0)
        return first >= 0 && first <= m_rows;
    // Written as a subtraction so that a large first cannot overflow, as first + n could.
    if (first < 0 || n > m_rows - first)
        return false;
    // The whole order is checked before any row moves, so a refusal leaves the grid untouched. n
    // values in a range of n places, none repeated, must cover each place once.
    std::vector<char> seen(static_cast<std::size_t>(n), 0);
    for (int old : order) {
        if (old < first || old >= first + n || seen[std::size_t(old - first)])
            return false;
        seen[std::size_t(old - first)] = 1;
    }
    // Two passes through a side table, because writing straight into place would overwrite rows
    // still to be read. Example: first 2 with order 4, 2, 3 puts old row 4 at place 2, old row 2
    // at 3 and old row 3 at 4.
    std::vector<std::vector<QString>> moved(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        moved[std::size_t(i)] = std::move(m_cells[std::size_t(order[std::size_t(i)])]);
    for (int i = 0; i < n; ++i)
        m_cells[std::size_t(first + i)] = std::move(moved[std::size_t(i)]);
    notify(DataChange);
    return true;
}

// ---------------------------------------------------------------- geometry and format

int GridModel::colWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_colWidth[std::size_t(col)] : 0;
}

bool GridModel::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols || twips < 0 || twips > MaxSize)
        return false;
    if (m_colWidth[std::size_t(col)] != twips) {
        m_colWidth[std::size_t(col)] = twips;
        notify(GeometryChange);
    }
    return true;
}

int GridModel::rowHeight(int row) const
{
    return row >= 0 && row < m_rows ? m_rowHeight[std::size_t(row)] : 0;
}

bool GridModel::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= m_rows || twips < 0 || twips > MaxSize)
        return false;
    // Heights belong to places. swapRows, moveRow and the sorts leave them where they are, while
    // addItem and removeItem shift them along with the rows.
    if (m_rowHeight[std::size_t(row)] != twips) {
        m_rowHeight[std::size_t(row)] = twips;
        notify(GeometryChange);
    }
    return true;
}

int GridModel::colAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colAlign[std::size_t(col)] : AlignLeft;
}

bool GridModel::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= m_cols || !validAlignment(alignment))
        return false;
    if (m_colAlign[std::size_t(col)] != alignment) {
        m_colAlign[std::size_t(col)] = alignment;
        notify(FormatChange);
    }
    return true;
}

int GridModel::fixedAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_fixedAlign[std::size_t(col)] : AlignLeft;
}

bool GridModel::setFixedAlignment(int col, int alignment)
{
    if (col < 0 || col >= m_cols || !validAlignment(alignment))
        return false;
    if (m_fixedAlign[std::size_t(col)] != alignment) {
        m_fixedAlign[std::size_t(col)] = alignment;
        notify(FormatChange);
    }
    return true;
}

void GridModel::setGridLines(bool on)
{
    if (on != m_gridLines) {
        m_gridLines = on;
        notify(FormatChange);
    }
}

bool GridModel::setGridLineWidth(int pixels)
{
    if (pixels < 1 || pixels > 10)
        return false;
    if (pixels != m_gridLineWidth) {
        m_gridLineWidth = pixels;
        notify(FormatChange);
    }
    return true;
}

bool GridModel::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        return false;
    if (style != m_borderStyle) {
        m_borderStyle = style;
        notify(FormatChange);
    }
    return true;
}

bool GridModel::setFontName(const QString &name)
{
    // Trimming serves the test only; an accepted name is stored with any spaces it has around it.
    if (name.trimmed().isEmpty())
        return false;
    if (name != m_fontName) {
        m_fontName = name;
        notify(FormatChange);
    }
    return true;
}

bool GridModel::setFontSize(double points)
{
    if (!(points > 0 && points <= 2048)) // also refuses NaN
        return false;
    // A plain comparison is enough because NaN has been refused above; a stored NaN would differ
    // even from itself and signal on each call.
    if (points != m_fontSize) {
        m_fontSize = points;
        notify(FormatChange);
    }
    return true;
}

void GridModel::setFontBold(bool on)
{
    if (on != m_fontBold) {
        m_fontBold = on;
        notify(FormatChange);
    }
}

void GridModel::setFontItalic(bool on)
{
    if (on != m_fontItalic) {
        m_fontItalic = on;
        notify(FormatChange);
    }
}

void GridModel::setFontUnderline(bool on)
{
    if (on != m_fontUnderline) {
        m_fontUnderline = on;
        notify(FormatChange);
    }
}

// ---------------------------------------------------------------- scroll position

bool GridModel::setLeftCol(int col)
{
    // The scrolling range equals the selectable range, so the same test serves. Scrolling leaves
    // the current cell and selection alone.
    if (!selectableCol(col))
        return false;
    if (col != m_leftCol) {
        m_leftCol = col;
        notify(ScrollChange);
        raise(onScroll);
    }
    return true;
}

bool GridModel::setTopRow(int row)
{
    if (!selectableRow(row))
        return false;
    if (row != m_topRow) {
        m_topRow = row;
        notify(ScrollChange);
        raise(onScroll);
    }
    return true;
}

// ---------------------------------------------------------------- what the user does

bool GridModel::userPress(int row, int col, bool extend)
{
    const bool inside = row >= 0 && row < m_rows && col >= 0 && col < m_cols;
    // Recorded before the refusal, so a press beside the cells resets both to -1, and before the
    // hooks, so a handler can already read mouseRow and mouseCol.
    m_pressRow = inside ? row : -1;
    m_pressCol = inside ? col : -1;
    if (!inside)
        return false;
    const bool fixedRow = row < m_fixedRows;
    const bool fixedCol = col < m_fixedCols;
    // The fixed corner is tested first, as it lies in both fixed parts. With 1 fixed row and
    // column, (0, 0) is All, (0, 3) Column, (2, 0) Row and (2, 3) Cell. The result is kept for
    // userDrag.
    m_press = fixedRow && fixedCol ? Press::All : fixedRow ? Press::Column : fixedCol ? Press::Row : Press::Cell;
    const int lastRow = m_rows - 1, lastCol = m_cols - 1;
    // The cases below write the fields directly, so this snapshot is what lets raiseChanges find
    // out which hooks are due.
    const Marks before = marks();
    switch (m_press) {
    case Press::Cell:
        if (extend) {
            // The current cell stays put and only the block changes. With the current cell at (2,
            // 2), extending to (4, 1) selects rows 2 to 4 and columns 1 to 2.
            const int ar = anchorRow(), ac = anchorCol();
            m_selStartRow = std::min(ar, row);
            m_selEndRow = std::max(ar, row);
            m_selStartCol = std::min(ac, col);
            m_selEndCol = std::max(ac, col);
        } else {
            m_row = m_selStartRow = m_selEndRow = row;
            m_col = m_selStartCol = m_selEndCol = col;
        }
        break;
    case Press::Column:
        if (extend) {
            const int ac = anchorCol();
            m_selStartCol = std::min(ac, col);
            m_selEndCol = std::max(ac, col);
        } else {
            // The pressed cell is fixed, so the current cell goes to the first selectable row of
            // that column. When extending it does not move, and the columns span from it.
            m_row = m_fixedRows;
            m_col = m_selStartCol = m_selEndCol = col;
        }
        m_selStartRow = m_fixedRows;
        m_selEndRow = lastRow;
        break;
    case Press::Row:
        if (extend) {
            const int ar = anchorRow();
            m_selStartRow = std::min(ar, row);
            m_selEndRow = std::max(ar, row);
        } else {
            m_row = m_selStartRow = m_selEndRow = row;
            m_col = m_fixedCols;
        }
        m_selStartCol = m_fixedCols;
        m_selEndCol = lastCol;
        break;
    // Here extend makes no difference: every selectable cell is taken and the current cell goes to
    // the first of them.
    case Press::All:
        m_row = m_fixedRows;
        m_col = m_fixedCols;
        m_selStartRow = m_fixedRows;
        m_selEndRow = lastRow;
        m_selStartCol = m_fixedCols;
        m_selEndCol = lastCol;
        break;
    }
    // Sent even when the press changed nothing; the hooks that follow still depend on a real
    // difference.
    notify(SelectionChange);
    raiseChanges(before);
    return true;
}

bool GridModel::userDrag(int row, int col)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return false;
    // Dragging over the fixed part selects up to its edge.
    row = std::max(row, m_fixedRows);
    col = std::max(col, m_fixedCols);
    // The press has placed the current cell, and the drag spans from it without moving it, so
    // dragging back shrinks the block again.
    const int ar = anchorRow(), ac = anchorCol();
    // The kind of press decides which direction follows the pointer. After a press on the heading
    // of column 2, a drag to (5, 4) selects columns 2 to 4 over all selectable rows. After a press
    // on the corner everything is selected already, so there is nothing to span.
    switch (m_press) {
    case Press::Cell:
        return applySelection(std::min(ar, row), std::min(ac, col), std::max(ar, row), std::max(ac, col));
    case Press::Column:
        return applySelection(m_fixedRows, std::min(ac, col), m_rows - 1, std::max(ac, col));
    case Press::Row:
        return applySelection(std::min(ar, row), m_fixedCols, std::max(ar, row), m_cols - 1);
    case Press::All:
        break;
    }
    return true;
}

void GridModel::userKeyDown(int keyCode, int shift, int pageRows)
{
    // The handler receives keyCode by reference and may replace it or set it to 0 to cancel the
    // move. In a Quiet scope the hook is skipped but the key still moves the cell.
    if (!quiet())
        call(onKeyDown, keyCode, shift);
    if (keyCode == 0)
        return;
    // The handler may have changed the grid: everything below reads it afresh.
    const bool extend = shift & ShiftMask;
    const bool ctrl = shift & CtrlMask;
    // With Shift the far corner moves, otherwise the current cell. With current row 2 and rows 2
    // to 4 selected, Shift and Down gives 2 to 5, while Down alone goes to row 3 and selects just
    // that cell.
    int r = extend ? rowSel() : anchorRow();
    int c = extend ? colSel() : anchorCol();
    // At least one row, so a page size of 0 or less can neither stall the key nor reverse it.
    const int page = std::max(1, pageRows);
    switch (keyCode) {
    case KeyLeft: --c; break;
    case KeyRight: ++c; break;
    case KeyUp: --r; break;
    case KeyDown: ++r; break;
    case KeyPageUp: r -= page; break;
    case KeyPageDown: r += page; break;
    case KeyHome:
        c = m_fixedCols;
        if (ctrl)
            r = m_fixedRows;
        break;
    case KeyEnd:
        c = m_cols - 1;
        if (ctrl)
            r = m_rows - 1;
        break;
    default:
        return;
    }
    // Steps past an edge are pulled back here, so the cases above need no checks of their own.
    // Going up or left stops at the fixed part.
    r = std::clamp(r, m_fixedRows, m_rows - 1);
    c = std::clamp(c, m_fixedCols, m_cols - 1);
    if (extend) {
        const int ar = anchorRow(), ac = anchorCol();
        applySelection(std::min(ar, r), std::min(ac, c), std::max(ar, r), std::max(ac, c));
        return;
    }
    // A plain move also reduces the selection to one cell. Up in the first selectable row thus
    // leaves the current cell where it is, yet still raises onSelChange if a larger block was
    // selected.
    const Marks before = marks();
    m_row = m_selStartRow = m_selEndRow = r;
    m_col = m_selStartCol = m_selEndCol = c;
    notify(SelectionChange);
    raiseChanges(before);
}

void GridModel::raiseKeyPress(int &keyAscii)
{
    // keyAscii is the caller's own variable, so whatever the handler stores in it is visible to
    // the caller after the return. raiseKeyUp passes keyCode the same way.
    if (!quiet())
        call(onKeyPress, keyAscii);
}

void GridModel::raiseKeyUp(int &keyCode, int shift)
{
    if (!quiet())
        call(onKeyUp, keyCode, shift);
}

void GridModel::raiseClick()
{
    raise(onClick);
}

void GridModel::raiseDblClick()
{
    raise(onDblClick);
}

void GridModel::raiseMouseDown(int button, int shift, double x, double y)
{
    // raise() takes hooks without arguments, so those with arguments test quiet() themselves and
    // go through call directly.
    if (!quiet())
        call(onMouseDown, button, shift, x, y);
}

void GridModel::raiseMouseMove(int button, int shift, double x, double y)
{
    if (!quiet())
        call(onMouseMove, button, shift, x, y);
}

void GridModel::raiseMouseUp(int button, int shift, double x, double y)
{
    if (!quiet())
        call(onMouseUp, button, shift, x, y);
}

void GridModel::raiseGotFocus()
{
    raise(onGotFocus);
}

void GridModel::raiseLostFocus()
{
    raise(onLostFocus);
}
