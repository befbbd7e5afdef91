#pragma once

#include "platform/gridmodel.h"

#include <QRect>
#include <QWidget>

class QKeyEvent;
class QScrollBar;

// The grid control on screen: shows its GridModel on a table view. Fixed rows and columns
// stand frozen at the top and left (they scroll only along with their own columns and rows)
// and cannot be selected. Widths and heights come from the model's twips.
//
// The user's presses, drags, keys, scrolling and focus go to the model's user calls and hooks,
// each raised once. The view follows the model's changes by itself when control returns to
// the event loop, or at once through sync().
class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    GridModel &model() { return *m_model; }
    const GridModel &model() const { return *m_model; }

    // Place and size in the parent, in twips.
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    // The width, in twips, a cell needs to show `text` whole: measured in the grid's font,
    // with the cell's padding and grid line.
    int cellWidthTwips(const QString &text) const;
    void setLeftTwips(int twips);
    void setTopTwips(int twips);
    void setWidthTwips(int twips);
    void setHeightTwips(int twips);
    void setGeometryTwips(int left, int top, int width, int height);

    // Where a cell stands in the grid, in twips from the grid's top-left corner, as shown now
    // (a cell scrolled out of view lies outside the grid's area); empty for a bad index.
    QRect cellRectTwips(int row, int col);

    // Brings the view up to the model now.
    void sync();

    // The grid's own scroll bar, along its right edge (vertical) or its foot (horizontal).
    QScrollBar *scrollBar(Qt::Orientation orientation) const;
    // Whether the grid shows its scroll bars when its cells do not fit (shown at first). A grid
    // without them shows what fits and hides the rest.
    void setScrollBarsShown(bool shown);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    template <class Base> class Pointer;
    class Table;
    class Items;
    class Band;
    class Corner;

    // Whatever the pointer is over, in this widget's pixels; false outside every cell.
    bool cellAt(QPoint pos, int &row, int &col);
    QRect cellRectPixels(int row, int col);
    int bandHeight() const; // the fixed rows, pixels
    int bandWidth() const;  // the fixed columns, pixels
    int pageRows() const;
    void ensureVisible(int row, int col);
    void modelChanged(int what);
    void userScrolled(Qt::Orientation orientation);
    void applySizes();
    void applyFormat();
    void applySelection();
    void applyScroll();
    void placeCorner();

    void pointerPressed(QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void pointerDoubleClicked(QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void pointerMoved(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void pointerReleased(QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void keyPressed(QKeyEvent *event);
    void keyReleased(QKeyEvent *event);
    void focusChanged(bool in);

    GridModel *m_model = nullptr;
    Table *m_table = nullptr;
    Items *m_items = nullptr;
    Corner *m_corner = nullptr;
    int m_dirty = 0;
    bool m_syncQueued = false;
    bool m_syncing = false;
    bool m_leftPressed = false;
    bool m_afterDoubleClick = false;
};
