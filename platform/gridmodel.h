#pragma once

#include <QObject>
#include <QString>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

// The grid control without its pixels: a table of text cells with fixed rows and columns at
// the top and left, a current cell, a selected block, column widths and row heights in twips,
// alignments, one font, grid lines and the scroll position. Windows and tests use it directly;
// GridView shows it.
//
// Rows and columns count from 0, the fixed ones included. Fixed rows and columns do not scroll
// and cannot be selected; code may still make a fixed cell the current cell (to read or write
// its Text). There is always at least one row, one column and one selectable cell.
//
// A value the grid refuses (an index out of range, a bad property value) leaves the grid as it
// was and the setter returns false; getters given a bad index return "" or 0. Callers that must
// report the refusal raise RunError with SubscriptOutOfRange or InvalidPropertyValue.
//
// Events follow the control rule: a setter raises its hook synchronously, and only when the
// value really changes. Inside a Quiet scope nothing is raised.
class GridModel : public QObject {
    Q_OBJECT
public:
    enum : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    enum : int { FillSingle = 0, FillRepeat = 1 };
    // The error numbers for a refused value.
    enum : int { SubscriptOutOfRange = 9, InvalidPropertyValue = 380 };
    // Key codes the grid's own keyboard handling knows (the system's virtual-key numbers).
    enum : int {
        KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35, KeyHome = 36,
        KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40,
    };
    // The shift state of key and mouse events, and the mouse buttons.
    enum : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };
    enum : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

    static constexpr int MaxRows = 32767;
    static constexpr int MaxCols = 32767;
    static constexpr int MaxSize = 1000000; // widths and heights, twips
    static constexpr int DefaultColWidth = 960;
    static constexpr int DefaultRowHeight = 240;

    // What a change touched, for the view (the `changed` signal carries a mix of these).
    enum Change : int {
        DataChange = 1,      // cell texts
        LayoutChange = 2,    // numbers of rows, columns, fixed rows or fixed columns
        GeometryChange = 4,  // widths and heights
        FormatChange = 8,    // alignment, font, grid lines, border
        SelectionChange = 16, // current cell or selection
        ScrollChange = 32,   // LeftCol or TopRow
    };

    // Suppresses every hook of the grid while it lives; scopes nest.
    class Quiet {
    public:
        explicit Quiet(GridModel &m) : m_model(m) { ++m_model.m_quiet; }
        ~Quiet() { --m_model.m_quiet; }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        GridModel &m_model;
    };

    // A new grid, as the control starts: 2 rows, 2 columns, one fixed row and one fixed column.
    explicit GridModel(QObject *parent = nullptr);

    // --- size and fixed parts
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    // 1 to MaxRows. New rows are empty; fewer rows drop the last ones. When rows no longer
    // exceed the fixed rows, the fixed rows shrink to rows - 1.
    bool setRows(int n);
    bool setCols(int n);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    // 0 to rows - 1. A current cell or selection covered by the new fixed rows moves below them.
    bool setFixedRows(int n);
    bool setFixedCols(int n);

    // --- cells
    QString textMatrix(int row, int col) const;
    bool setTextMatrix(int row, int col, const QString &text);
    // The current cell's text.
    QString text() const;
    // Writes the current cell, or with FillRepeat every selected cell.
    void setText(const QString &text);
    int fillStyle() const { return m_fillStyle; }
    bool setFillStyle(int style);

    // --- current cell (any cell, fixed ones included, when set from code)
    int row() const { return m_row; }
    int col() const { return m_col; }
    bool setRow(int row); // raises RowColChange
    bool setCol(int col); // raises RowColChange

    // --- selection: a block of non-fixed cells, start not above end
    int selStartRow() const { return m_selStartRow; }
    int selEndRow() const { return m_selEndRow; }
    int selStartCol() const { return m_selStartCol; }
    int selEndCol() const { return m_selEndCol; }
    // Each moves one bound; the other bound follows when it would pass it. Raise SelChange.
    bool setSelStartRow(int row);
    bool setSelEndRow(int row);
    bool setSelStartCol(int col);
    bool setSelEndCol(int col);
    // Selects the block between two corners, in any order, with one SelChange.
    bool select(int row1, int col1, int row2, int col2);
    // The selection's corner farthest from the current cell.
    int rowSel() const;
    int colSel() const;
    // Spans the selection from the current cell to the given row or column.
    bool setRowSel(int row);
    bool setColSel(int col);
    // The selected block: TAB between the cells of a row, CR between rows.
    QString clip() const;
    // Fills the selected block from its first row and column; what lies beyond the block is
    // dropped and cells the text does not reach keep their text. CR, LF and CR LF end a row.
    void setClip(const QString &text);

    // --- rows as wholes
    // Inserts a row at `index` (0 to rows; -1 for the end) holding the TAB-separated texts
    // from column 0 on; texts beyond the last column are dropped. The current cell and the
    // selection keep their numbers.
    bool addItem(const QString &item, int index = -1);
    // Removes a row; the last remaining row cannot be removed.
    bool removeItem(int index);
    // Exchanges the texts of two rows, O(1). Heights stay with their places.
    bool swapRows(int a, int b);
    // Carries the texts of row `from` to place `to`, the rows between moving up or down by one.
    bool moveRow(int from, int to);
    // Reorders rows first..last stably. `less(a, b)` compares rows a and b as they stand before
    // the sort (nothing moves until the order is known), so it may read textMatrix freely.
    bool stableSortRows(int first, int last, const std::function<bool(int a, int b)> &less);
    // The same by a key taken once per row before the sort; ascending by the key's operator<.
    template <class KeyFn> bool stableSortRowsBy(int first, int last, KeyFn key)
    {
        if (!validRowRange(first, last))
            return false;
        using Key = std::decay_t<std::invoke_result_t<KeyFn &, int>>;
        std::vector<Key> keys;
        keys.reserve(std::size_t(last - first + 1));
        for (int r = first; r <= last; ++r)
            keys.push_back(key(r));
        return stableSortRows(first, last, [&](int a, int b) { return keys[std::size_t(a - first)] < keys[std::size_t(b - first)]; });
    }
    // Puts old row order[i] at place first + i; `order` must hold each of first..first+n-1 once.
    bool permuteRows(int first, const std::vector<int> &order);

    // --- geometry (twips) and format
    int colWidth(int col) const;
    bool setColWidth(int col, int twips); // 0 to MaxSize
    int rowHeight(int row) const;
    bool setRowHeight(int row, int twips);
    // AlignLeft, AlignRight or AlignCenter: of the column's cells, and of its fixed cells.
    int colAlignment(int col) const;
    bool setColAlignment(int col, int alignment);
    int fixedAlignment(int col) const;
    bool setFixedAlignment(int col, int alignment);
    bool gridLines() const { return m_gridLines; }
    void setGridLines(bool on);
    // The width of a grid line in pixels, 1 to 10.
    int gridLineWidth() const { return m_gridLineWidth; }
    bool setGridLineWidth(int pixels);
    // 0 no border, 1 a single border round the grid.
    int borderStyle() const { return m_borderStyle; }
    bool setBorderStyle(int style);
    QString fontName() const { return m_fontName; }
    bool setFontName(const QString &name); // not empty
    double fontSize() const { return m_fontSize; }
    bool setFontSize(double points); // above 0, at most 2048
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool on);
    bool fontItalic() const { return m_fontItalic; }
    void setFontItalic(bool on);
    bool fontUnderline() const { return m_fontUnderline; }
    void setFontUnderline(bool on);

    // --- scroll position: the first non-fixed column and row shown
    int leftCol() const { return m_leftCol; }
    bool setLeftCol(int col); // fixedCols to cols - 1; raises Scroll
    int topRow() const { return m_topRow; }
    bool setTopRow(int row); // fixedRows to rows - 1; raises Scroll

    // --- what the user does (the view calls these; tests may too)
    // A press on a cell: a non-fixed cell becomes the current cell and the selection; a fixed
    // row's cell selects its column, a fixed column's cell its row, the fixed corner every
    // selectable cell. With `extend` the selection spans from the current cell instead.
    bool userPress(int row, int col, bool extend = false);
    // The cell of the last press, fixed or not; -1 before any and after a press beside the
    // cells (the view passes such a press as row and column -1).
    int mouseRow() const { return m_pressRow; }
    int mouseCol() const { return m_pressCol; }
    // The pointer dragged on to a cell after userPress: spans the selection to it.
    bool userDrag(int row, int col);
    // A key went down: raises KeyDown, then, unless the handler cleared the code, moves the
    // current cell (arrows, Home, End, Page Up and Down by `pageRows`; with Shift the
    // selection's far corner instead).
    void userKeyDown(int keyCode, int shift, int pageRows = 1);
    // Raise the hook of that name unless quiet.
    void raiseKeyPress(int &keyAscii);
    void raiseKeyUp(int &keyCode, int shift);
    void raiseClick();
    void raiseDblClick();
    void raiseMouseDown(int button, int shift, double x, double y);
    void raiseMouseMove(int button, int shift, double x, double y);
    void raiseMouseUp(int button, int shift, double x, double y);
    void raiseGotFocus();
    void raiseLostFocus();
    bool quiet() const { return m_quiet > 0; }

    // --- hooks; x and y are twips from the grid's top-left corner
    std::function<void()> onRowColChange;
    std::function<void()> onSelChange;
    std::function<void()> onScroll;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int &keyCode, int shift)> onKeyDown;
    std::function<void(int &keyAscii)> onKeyPress;
    std::function<void(int &keyCode, int shift)> onKeyUp;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

signals:
    // For the view: something of the kinds in `what` (a mix of Change) is different now.
    void changed(int what);

private:
    // The values whose changes raise events, to compare before and after an operation.
    struct Marks {
        int row, col, s1, s2, c1, c2, left, top;
    };
    enum class Press { Cell, Column, Row, All };

    Marks marks() const;
    // Raises RowColChange, SelChange and Scroll for what differs from `before`.
    void raiseChanges(const Marks &before);
    // Brings the current cell, selection and scroll position back inside the grid.
    void settle();
    bool applySelection(int r1, int c1, int r2, int c2);
    bool validRowRange(int first, int last) const { return first >= 0 && first <= last && last < m_rows; }
    bool selectableRow(int r) const { return r >= m_fixedRows && r < m_rows; }
    bool selectableCol(int c) const { return c >= m_fixedCols && c < m_cols; }
    int anchorRow() const;
    int anchorCol() const;
    void changeFixedRows(int n);
    void changeFixedCols(int n);
    void notify(int what) { emit changed(what); }
    void raise(const std::function<void()> &hook);

    std::vector<std::vector<QString>> m_cells; // [row][col]
    std::vector<int> m_colWidth, m_colAlign, m_fixedAlign, m_rowHeight;
    int m_rows = 0, m_cols = 0, m_fixedRows = 0, m_fixedCols = 0;
    int m_row = 0, m_col = 0;
    int m_pressRow = -1, m_pressCol = -1;
    int m_selStartRow = 0, m_selEndRow = 0, m_selStartCol = 0, m_selEndCol = 0;
    int m_leftCol = 0, m_topRow = 0;
    int m_fillStyle = FillSingle;
    bool m_gridLines = true;
    int m_gridLineWidth = 1;
    int m_borderStyle = 1;
    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8.25;
    bool m_fontBold = false, m_fontItalic = false, m_fontUnderline = false;
    Press m_press = Press::Cell;
    int m_quiet = 0;
};
