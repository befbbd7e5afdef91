// The viewer's mover: the strip of four buttons beside the status line moves the highlighted
// row one place up or down, or the highlighted column one place left or right.

#include "reports/frmlistbox.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/shellstate.h"

#include <QPainter>
#include <QPolygon>

namespace {

enum class Move { None, RowUp, RowDown, ColumnLeft, ColumnRight };

// Each button is 270 twips wide; the lines between them belong to none.
Move moveAt(int x)
{
    if (x > 0 && x < 270)
        return Move::RowUp;
    if (x > 270 && x < 540)
        return Move::RowDown;
    if (x > 540 && x < 810)
        return Move::ColumnLeft;
    if (x > 810)
        return Move::ColumnRight;
    return Move::None;
}

// A button of the strip, 18 by 19 pixels, raised or pressed.
void drawButton(QPainter &p, int left, bool pressed)
{
    const QRect r(left, 0, 17, 18);
    p.fillRect(r, QColor(192, 192, 192));
    p.setPen(pressed ? QColor(128, 128, 128) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pressed ? Qt::white : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

void frmListbox::drawMoveButtons()
{
    QImage strip(72, 19, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 4; ++k)
            drawButton(p, k * 18, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Up, down, left, right.
        p.drawPolygon(QPolygon({QPoint(9, 5), QPoint(4, 12), QPoint(14, 12)}));
        p.drawPolygon(QPolygon({QPoint(27, 13), QPoint(22, 6), QPoint(32, 6)}));
        p.drawPolygon(QPolygon({QPoint(41, 9), QPoint(48, 4), QPoint(48, 14)}));
        p.drawPolygon(QPolygon({QPoint(66, 9), QPoint(59, 4), QPoint(59, 14)}));
    }
    imgMoveGrid.setPicture(strip);
    imgMoveGrid.setStretch(true);
    QImage pressed(18, 19, QImage::Format_ARGB32);
    pressed.fill(Qt::transparent);
    {
        QPainter p(&pressed);
        drawButton(p, 0, true);
    }
    imgMoveGridDn.setPicture(pressed);
    imgMoveGridDn.setStretch(true);
}

void frmListbox::imgMoveGrid_MouseMove(int, int, double x, double)
{
    // Kept even without hover help: the click finds its button by it.
    imgMoveGrid.setTag(QString::number(x));
    if (!m_app.record<ShellState>().session.AutoHelp)
        return;
    if (HeadingFocus() == QLatin1String("ON")) {
        setStatus(QStringLiteral("Select a row or column in the stat grid first"));
        return;
    }
    switch (moveAt(storedInt(NumText::roundHalfEven(NumText::Val(imgMoveGrid.Tag()))))) {
    case Move::RowUp:
        setStatus(QStringLiteral("Press to move the selected player/row up in the stat grid"));
        break;
    case Move::RowDown:
        setStatus(QStringLiteral("Press to move the selected player/row down in the stat grid"));
        break;
    case Move::ColumnLeft:
        setStatus(QStringLiteral("Press to move the selected stat column to the left"));
        break;
    case Move::ColumnRight:
        setStatus(QStringLiteral("Press to move the selected stat column to the right"));
        break;
    case Move::None:
        break;
    }
}

void frmListbox::imgMoveGrid_Click()
{
    GridModel &grid = GridStats.model();
    const Move move = moveAt(storedInt(NumText::roundHalfEven(NumText::Val(imgMoveGrid.Tag()))));
    int restoreLeftCol = grid.leftCol();
    PassOver([&] {
        if (move != Move::None) {
            // The pressed look over the clicked button while the move runs.
            static constexpr int pressedAt[] = {0, 5, 255, 525, 795};
            imgMoveGridDn.setLeft(imgMoveGrid.Left() + pressedAt[int(move)]);
            imgMoveGridDn.setVisible(true);
            repaint();
        }
        if (move == Move::RowUp || move == Move::RowDown)
            moveRow(move == Move::RowUp ? -1 : 1);
        else if (move == Move::ColumnLeft || move == Move::ColumnRight)
            moveColumn(move == Move::ColumnLeft ? -1 : 1, restoreLeftCol);
    });

    // After every click, also a refused one.
    MarkReportEdited();
    PassOver([&] {
        if (mnuFixedNames->Checked() && grid.cols() > 1)
            grid.setFixedCols(1);
        if (mnuFixedHeadings->Checked() && grid.rows() > 1)
            grid.setFixedRows(1);
    });
    grid.setLeftCol(restoreLeftCol);
    imgMoveGridDn.setVisible(false);
}

void frmListbox::moveRow(int step)
{
    GridModel &grid = GridStats.model();
    const int r = grid.selStartRow();
    // The name column goes with its row.
    grid.setFixedCols(0);
    grid.setFillStyle(GridModel::FillRepeat);
    grid.select(grid.selStartRow(), 0, grid.selEndRow(), grid.cols() - 1);
    const int to = r + step;
    if ((step < 0 && r <= 1) || (step > 0 && r >= grid.rows() - 1)) {
        setStatus(QStringLiteral(" Could not move row past the end of the grid"));
        return;
    }
    // Only the highlighted row moves; row heights stay with their places.
    grid.swapRows(r, to);
    grid.select(to, 0, to, grid.cols() - 1);
}

void frmListbox::moveColumn(int step, int &restoreLeftCol)
{
    GridModel &grid = GridStats.model();
    const int c = grid.selStartCol();
    // Keep a column moved out at the left edge in view.
    if (step < 0 && c <= restoreLeftCol)
        restoreLeftCol = std::max(c - 1, 0);
    // The heading and the name cell go with their column.
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setFillStyle(GridModel::FillRepeat);
    const int to = c + step;

    // From here on a step that fails is passed over and the next one runs.
    PassOver([&] { grid.select(0, grid.selStartCol(), grid.rows() - 1, grid.selEndCol()); });
    if ((step < 0 && c <= 1) || (step > 0 && c >= grid.cols() - 1)) {
        setStatus(QStringLiteral(" Could not move Column past the end of the grid"));
        return;
    }
    // The column carries its width (a hidden column stays hidden) and its alignment.
    PassOver([&] {
        const int width = grid.colWidth(c);
        grid.setColWidth(c, grid.colWidth(to));
        grid.setColWidth(to, width);
    });
    PassOver([&] {
        const int align = grid.colAlignment(c), fixedAlign = grid.fixedAlignment(c);
        grid.setColAlignment(c, grid.colAlignment(to));
        grid.setFixedAlignment(c, grid.fixedAlignment(to));
        grid.setColAlignment(to, align);
        grid.setFixedAlignment(to, fixedAlign);
    });
    PassOver([&] {
        for (int r = 0; r < grid.rows(); ++r) {
            const QString text = grid.textMatrix(r, c);
            grid.setTextMatrix(r, c, grid.textMatrix(r, to));
            grid.setTextMatrix(r, to, text);
        }
    });
    PassOver([&] { grid.select(0, to, grid.rows() - 1, to); });
    // The sort list's item n stays the heading of column n.
    if (c >= cmbSort.ListCount() || to >= cmbSort.ListCount())
        return;
    PassOver([&] {
        const QString item = cmbSort.List(c).trimmed();
        cmbSort.RemoveItem(c);
        cmbSort.AddItem(item, to);
    });
}
