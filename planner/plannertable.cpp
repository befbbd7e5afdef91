#include "planner/plannertable.h"

#include "planner/plangrid.h"
#include "planner/plannerhost.h"
#include "planner/planrows.h"
#include "planner/plansort.h"
#include "planner/plantimes.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/scrollbar.h"
#include "platform/twips.h"
#include "platform/waitpointer.h"
#include "shell/app.h"
#include "shell/frmstatus.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Added to every measured text when the columns are fitted.
constexpr int ColumnMargin = 300;

// Writes into the grid the cells of `sheet` that differ from it, leaving the others (and the
// grid's hooks) alone. Columns past the grid's are not the grid's.
void storeChanges(GridModel &grid, const PlanSheet &sheet)
{
    const int rows = std::min(grid.rows(), sheet.rowCount());
    const int cols = std::min(grid.cols(), sheet.columnCount());
    for (int r = 0; r < rows; ++r) {
        const QStringList &cells = sheet.row(r);
        for (int c = 0; c < cols; ++c) {
            if (grid.textMatrix(r, c) != cells.at(c))
                grid.setTextMatrix(r, c, cells.at(c));
        }
    }
}

// The grid's first `count` columns, every row, for the arithmetic that reads no others.
PlanSheet leadingColumns(const GridModel &grid, int count)
{
    PlanSheet sheet;
    const int cols = std::min(count, grid.cols());
    sheet.setColumnCount(cols);
    sheet.setRowCount(grid.rows());
    QStringList values;
    for (int r = 0; r < grid.rows(); ++r) {
        values.clear();
        for (int c = 0; c < cols; ++c)
            values.append(grid.textMatrix(r, c));
        sheet.pasteRow(r, values);
    }
    return sheet;
}

QFont fontOf(const GridModel &grid)
{
    QFont font(grid.fontName());
    font.setPointSizeF(grid.fontSize());
    font.setItalic(grid.fontItalic());
    font.setBold(grid.fontBold());
    font.setUnderline(grid.fontUnderline());
    return font;
}

// The focused widget's line edit, or nothing when it has none.
QLineEdit *lineEditOf(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->lineEdit();
    return nullptr;
}

template <class Edit> QString selectedLines(Edit *edit)
{
    return edit->textCursor().selection().toPlainText();
}

template <class Edit> void replaceLines(Edit *edit, const QString &text)
{
    if (edit->isReadOnly())
        return;
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor = edit->textCursor();
    if (!cursor.hasSelection() && lines.isEmpty())
        return;
    cursor.insertText(lines);
    edit->setTextCursor(cursor);
}

QString selectedTextOf(QWidget *widget)
{
    if (QLineEdit *edit = lineEditOf(widget))
        return edit->selectedText();
    if (auto *lines = qobject_cast<QPlainTextEdit *>(widget))
        return selectedLines(lines);
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        return selectedLines(rich);
    return QString();
}

// Replaces the focused box's selection as typing would, so the box's own change handling runs.
void replaceSelectionOf(QWidget *widget, const QString &text)
{
    if (QLineEdit *edit = lineEditOf(widget)) {
        if (edit->isReadOnly())
            return;
        // A one-line box holds no TAB or line break: they would part cells or rows in the file.
        // The line end a spreadsheet's cell is copied with ends the text; it adds no spaces.
        QString pasted = text;
        if (pasted.endsWith(QLatin1String("\r\n")))
            pasted.chop(2);
        else if (pasted.endsWith(QLatin1Char('\n')) || pasted.endsWith(QLatin1Char('\r')))
            pasted.chop(1);
        const QString line = PlanSheet::cleanCellText(pasted);
        if (!edit->hasSelectedText() && line.isEmpty())
            return;
        if (line.isEmpty())
            edit->del();
        else
            edit->insert(line);
    } else if (auto *lines = qobject_cast<QPlainTextEdit *>(widget)) {
        replaceLines(lines, text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
        replaceLines(rich, text);
    }
}

} // namespace

PlannerTableCommands::PlannerTableCommands(PlannerHost &host) : m_host(host) {}
PlannerTableCommands::~PlannerTableCommands() = default;

void PlannerTableCommands::attachGrid(GridView &grid)
{
    GridModel &model = grid.model();
    model.onDblClick = [this] { StatGrid_DblClick(); };
    model.onMouseDown = [this](int button, int shift, double x, double y) { StatGrid_MouseDown(button, shift, x, y); };
}

// A practice starts at the time in its first row's StartTime. What the user does to the rows
// (a move, a delete) keeps that start in row 1, whatever row comes to stand there, and lets the
// times of every row follow.
QString PlannerTableCommands::practiceStart(const GridModel &grid) const
{
    if (m_host.planTypeIndex() != int(PlanType::Practice) || grid.rows() <= 1 ||
        grid.cols() <= PlanTimes::EndColumn)
        return QString();
    return grid.textMatrix(1, PlanTimes::StartColumn);
}

void PlannerTableCommands::keepPracticeStart(GridModel &grid, const QString &start)
{
    if (start.trimmed().isEmpty() || grid.rows() <= 1)
        return;
    if (grid.textMatrix(1, PlanTimes::StartColumn) != start)
        grid.setTextMatrix(1, PlanTimes::StartColumn, start);
    RecalcPlanTimes();
}

// ---------------------------------------------------------------- row moves and the scroll

void PlannerTableCommands::mnuMove_Click(int index)
{
    // While a sort runs its order is applied to the rows as they stood when it began.
    if (m_sorting || (index != int(PlanRows::Move::Up) && index != int(PlanRows::Move::Down)))
        return;
    GridModel &grid = m_host.currentGrid().model();
    const int leftCol = grid.leftCol();
    const bool autoNumber = m_host.autoNumberChecked();

    // A row moves whole, column 0 included.
    grid.setFixedCols(0);
    const int row = grid.selStartRow();
    const QString start = practiceStart(grid);
    PlanSheet sheet = PlanGrid::sheetFromGrid(grid);
    // Numbering is left to the closing steps below, which keep the grid's fixed rows as they must.
    const PlanRows::MoveResult moved = PlanRows::moveRow(sheet, row, PlanRows::Move(index), false);
    storeChanges(grid, sheet);
    // A heading row moved while the headings are open for editing carries no activity.
    if (moved.moved && row >= 1)
        keepPracticeStart(grid, start);
    grid.select(moved.row, 0, moved.row, grid.cols() - 1);
    if (moved.moved) {
        const int top = grid.topRow();
        if (index == int(PlanRows::Move::Up) && top > 1 && top < grid.rows() - 1)
            grid.setTopRow(top - 1);
    } else {
        m_host.setStatusLine(moved.statusText);
        if (!moved.message.isEmpty())
            m_host.app().prompts().msgBox(moved.message, Mb::OK);
    }

    if (m_host.headingsChecked())
        grid.setFixedRows(1);
    if (autoNumber)
        RenumberRows();
    grid.setLeftCol(leftCol);
    grid.setRow(grid.selStartRow());
    // Where the blank fill's walk ended, unless the numbering left column 0 current.
    if (!autoNumber)
        grid.setCol(grid.cols() - 1);
    m_host.StatGrid_Click();
}

void PlannerTableCommands::HScroll1_Change()
{
    m_host.hideCellEditor();
    GridView &view = m_host.currentGrid();
    view.setFocus();
    // A column the grid does not take is left alone.
    view.model().setLeftCol(m_host.hScroll().Value());
}

// ---------------------------------------------------------------- delete, clipboard, numbering

void PlannerTableCommands::mnuDeleteRow_Click()
{
    if (m_sorting)
        return;
    GridView &view = m_host.currentGrid();
    GridModel &grid = view.model();
    const int top = grid.topRow();
    const int first = grid.selStartRow();
    // The rule of what may go, on the grid's shape alone.
    PlanSheet shape;
    shape.setRowCount(grid.rows());
    const PlanRows::DeleteResult result = PlanRows::deleteRows(shape, first, grid.selEndRow());
    if (!result.message.isEmpty()) {
        m_host.app().prompts().msgBox(result.message, Mb::OK);
        return;
    }
    const QString start = practiceStart(grid);
    for (int n = 0; n < result.deleted; ++n)
        grid.removeItem(first);
    if (result.deleted > 0 && first >= 1)
        keepPracticeStart(grid, start);
    // A deletion is a change like any other: closing must ask before it is lost.
    if (result.deleted > 0)
        m_host.markPlanEdited();
    if (grid.rows() > 1)
        grid.setFixedRows(1);
    m_host.hideCellEditor();
    view.setFocus();
    // A fixed row or one past the end is refused, and the grid stays where it is.
    grid.setTopRow(top - 1);
}

void PlannerTableCommands::keepEditMenuTarget()
{
    m_menuTarget = QApplication::focusWidget();
    if (m_menuTarget && m_menuTarget->window() != m_host.sheetPanel().window())
        m_menuTarget = nullptr;
    m_menuAnchor = m_menuPosition = 0;
    if (QLineEdit *edit = lineEditOf(m_menuTarget)) {
        const int start = edit->selectionStart();
        const int length = int(edit->selectedText().size());
        const bool caretAtStart = start >= 0 && edit->cursorPosition() == start;
        m_menuAnchor = start < 0 ? edit->cursorPosition() : caretAtStart ? start + length : start;
        m_menuPosition = start < 0 ? edit->cursorPosition() : caretAtStart ? start : start + length;
    } else if (auto *lines = qobject_cast<QPlainTextEdit *>(m_menuTarget.data())) {
        m_menuAnchor = lines->textCursor().anchor();
        m_menuPosition = lines->textCursor().position();
    } else if (auto *rich = qobject_cast<QTextEdit *>(m_menuTarget.data())) {
        m_menuAnchor = rich->textCursor().anchor();
        m_menuPosition = rich->textCursor().position();
    }
}

void PlannerTableCommands::forgetEditMenuTarget()
{
    m_menuTarget = nullptr;
}

void PlannerTableCommands::mnuCopyPaste_Click(int index)
{
    if (index < 1 || index > 3)
        return;
    QWidget *focus = QApplication::focusWidget();
    // Chosen in the menu: the box focused when it opened, its selection put back.
    if (QWidget *kept = m_menuTarget.data(); kept && kept->isVisible()) {
        focus = kept;
        if (QLineEdit *edit = lineEditOf(kept)) {
            edit->setSelection(m_menuAnchor, m_menuPosition - m_menuAnchor);
        } else {
            auto select = [&](auto *box) {
                QTextCursor cursor = box->textCursor();
                cursor.setPosition(m_menuAnchor);
                cursor.setPosition(m_menuPosition, QTextCursor::KeepAnchor);
                box->setTextCursor(cursor);
            };
            if (auto *lines = qobject_cast<QPlainTextEdit *>(kept))
                select(lines);
            else if (auto *rich = qobject_cast<QTextEdit *>(kept))
                select(rich);
        }
        kept->setFocus(Qt::OtherFocusReason);
    }
    m_menuTarget = nullptr;
    // Only the planner's own boxes: its menu does not reach into other windows.
    if (focus && focus->window() != m_host.sheetPanel().window())
        focus = nullptr;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    if (index == 1 || index == 2) {
        clipboard->clear();
        clipboard->setText(selectedTextOf(focus));
    }
    if (index == 2)
        replaceSelectionOf(focus, QString());
    if (index == 3)
        replaceSelectionOf(focus, clipboard->text());
}

void PlannerTableCommands::mnuAutoNumber_Click()
{
    m_host.setAutoNumberChecked(!m_host.autoNumberChecked());
}

void PlannerTableCommands::RecalcPlanTimes()
{
    GridModel &grid = m_host.currentGrid().model();
    if (grid.rows() <= 1)
        return;
    PlanSheet sheet = leadingColumns(grid, PlanTimes::EndColumn + 1);
    // A chain that stopped keeps what it reached; the callers go on either way.
    PlanTimes::recalcPlanTimes(sheet);
    storeChanges(grid, sheet);
}

void PlannerTableCommands::RenumberRows()
{
    GridModel &grid = m_host.currentGrid().model();
    grid.setFixedRows(0);
    grid.setRow(0);
    grid.setCol(0);
    PlanSheet sheet = leadingColumns(grid, 1);
    if (PlanTimes::renumberRows(sheet))
        storeChanges(grid, sheet);
    grid.setFixedRows(1);
    grid.setCol(0);
}

// ---------------------------------------------------------------- sorting

void PlannerTableCommands::StatGrid_DblClick()
{
    // The progress box lets other handlers in; a second sort would work on rows on the move.
    if (m_sorting)
        return;
    m_sorting = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_sorting};

    App &app = m_host.app();
    GridView &view = m_host.currentGrid();
    GridModel &grid = view.model();
    const int topRow = grid.topRow();
    const int leftCol = grid.leftCol();
    std::optional<WaitPointer> wait(std::in_place);
    const int fixedCols = grid.fixedCols();
    const int fixedRows = grid.fixedRows();
    grid.setFixedCols(0);
    const int column = grid.col();
    const QString heading = grid.textMatrix(0, column);
    m_host.setStatusLine(heading);

    const bool wasHidden = view.isHidden();
    view.setVisible(false);
    QCoreApplication::processEvents();

    // A Cancel of the progress box, confirmed: Yes stops with the rows as they stand.
    const auto cancelConfirmed = [&app] {
        if (!CancelRequested(app))
            return false;
        const int answer = app.prompts().msgBox(QStringLiteral("Ok to Cancel"), Mb::YesNo);
        ClearCancelRequest(app);
        return answer == Answer::Yes;
    };

    if (!cancelConfirmed()) {
        // The sort column alone goes to the sort, each cell tagged with its row, so the order
        // found there moves the grid's rows whole, once.
        const int rows = grid.rows();
        PlanSheet keys;
        keys.setColumnCount(2);
        keys.setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            keys.setCell(r, 0, grid.textMatrix(r, column));
            keys.setCell(r, 1, QString::number(r));
        }

        PlanSort::SortRequest request;
        request.column = 0;
        request.descending = m_host.sortDescendingChecked();
        request.gamesBack = [&](PlanSheet &sorted) {
            if (!gamesBack)
                return;
            // Games back are worked out on the whole sheet; the sort goes by what they left.
            PlanSheet whole = PlanGrid::sheetFromGrid(grid);
            gamesBack(whole);
            storeChanges(grid, whole);
            for (int r = 0; r < rows; ++r)
                sorted.setCell(r, 0, grid.textMatrix(r, column));
        };
        request.progress = [&](int percent, const QString &text) {
            ShowProgress(app, percent, 1, text);
            if (text == QLatin1String("Complete"))
                return false;
            QCoreApplication::processEvents();
            return cancelConfirmed();
        };
        const PlanSort::SortResult result = PlanSort::sortSheet(keys, request);
        if (result.checkDescending)
            m_host.setSortChecks(false, true);
        // Rows taken away meanwhile leave the order nothing to stand on.
        if (result.moved && grid.rows() == rows) {
            std::vector<int> order;
            order.reserve(std::size_t(rows - 1));
            for (int r = 1; r < rows; ++r)
                order.push_back(keys.cell(r, 1).toInt());
            const QString start = practiceStart(grid);
            grid.permuteRows(1, order);
            keepPracticeStart(grid, start);
        }
    }

    grid.setFixedCols(fixedCols);
    grid.setFixedRows(fixedRows);
    view.setVisible(!wasHidden);
    grid.select(1, column, grid.rows() - 1, column);
    grid.setCol(column);
    grid.setRow(topRow);
    wait.reset();
    ShowProgress(app, 101, 1, QStringLiteral("Complete"));
    if (m_host.autoNumberChecked()) {
        RenumberRows();
        // The numbering walks to row 0 of column 0; the editor comes back to the sort column's
        // first row in view, which is what the user keeps looking at.
        grid.setRow(topRow);
        grid.setCol(column);
    }
    grid.setLeftCol(leftCol);
    grid.setTopRow(topRow);
    m_host.StatGrid_Click();
}

void PlannerTableCommands::mnuSort_Click()
{
    if (m_sorting)
        return;
    m_host.setSortChecks(true, false);
    StatGrid_DblClick();
}

void PlannerTableCommands::mnuSortD_Click()
{
    if (m_sorting)
        return;
    m_host.setSortChecks(false, true);
    StatGrid_DblClick();
}

void PlannerTableCommands::StatGrid_MouseDown(int button, int, double x, double y)
{
    if (button != GridModel::RightButton)
        return;
    GridView &view = m_host.currentGrid();
    m_host.popupTableMenu(view.mapToGlobal(QPoint(twipsToPixels(int(x)), twipsToPixels(int(y)))));
}

// ---------------------------------------------------------------- column widths

void PlannerTableCommands::AutoSizeColumns()
{
    App &app = m_host.app();
    const int sheet = m_host.currentSheet();
    GridView &view = m_host.currentGrid();
    GridModel &grid = view.model();
    const int columns = grid.cols();
    const QString text = QStringLiteral("Auto Adjusting Grid ") + QString::number(sheet);
    const QFontMetrics metrics(fontOf(grid));
    int lastSized = -1;
    for (int c = 0; c < columns; ++c) {
        const int percent = columns > 1 ? int(NumText::roundHalfEven(100.0 * c / (columns - 1))) : 100;
        ShowProgress(app, percent, 1, text);
        QCoreApplication::processEvents();
        if (CancelRequested(app)) {
            ClearCancelRequest(app);
            break;
        }
        int width = 0;
        for (int r = 0; r < grid.rows(); ++r)
            width = std::max(width, pixelsToTwips(metrics.horizontalAdvance(grid.textMatrix(r, c))) + ColumnMargin);
        grid.setColWidth(c, std::min(width, int(GridModel::MaxSize)));
        lastSized = c;
    }
    // Where the measuring walk would have ended.
    if (lastSized >= 0) {
        grid.setRow(grid.rows() - 1);
        grid.setCol(lastSized);
    }
    ShowProgress(app, 101, 0, QStringLiteral("Complete"));
    view.setVisible(true);
}

void PlannerTableCommands::widenToFit(GridModel &grid, std::initializer_list<int> columns)
{
    const QFontMetrics metrics(fontOf(grid));
    for (const int c : columns) {
        if (c < 0 || c >= grid.cols())
            continue;
        int width = grid.colWidth(c);
        for (int r = 0; r < grid.rows(); ++r)
            width = std::max(width, pixelsToTwips(metrics.horizontalAdvance(grid.textMatrix(r, c))) + ColumnMargin);
        grid.setColWidth(c, std::min(width, int(GridModel::MaxSize)));
    }
}
