// The viewer's grid editing: hiding columns, deleting rows, clearing cells, the fixed parts
// and grid lines, the clipboard, and what the toolbar and the tips show for the grid.

#include "reports/frmlistbox.h"

#include "platform/filenames.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "stats/stattables.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

bool headingsEmpty(const StatHead &head)
{
    for (int code = 0; code <= StatBound; ++code) {
        if (!head.shortHeading(code).isEmpty() || !head.longHeading(code).isEmpty())
            return false;
    }
    return true;
}

} // namespace

// --- hiding columns and deleting rows ---

void frmListbox::mnuHideColumn_Click(int index)
{
    GridModel &grid = GridStats.model();
    if (index == 0) {
        // One twip wide: the cells stay, so saving and copying still carry them.
        for (int c = grid.selStartCol(); c <= grid.selEndCol(); ++c)
            grid.setColWidth(c, 1);
        if (m_app.record<ShellState>().session.AutoHelp)
            m_app.prompts().msgBox(QStringLiteral("Columns hidden\r\ruse the command <Table><Auto Adjust grid> to show "
                                                  "all hidden columns.<ctrl><a>."));
    } else if (index == 2) {
        const int s = grid.selStartRow();
        const int n = grid.selEndRow() - s + 1;
        grid.setFixedCols(0);
        grid.setFillStyle(GridModel::FillRepeat);
        const int rows = grid.rows();
        if (n >= rows) {
            // The grid keeps one row: the last of those selected, as the passes leave it.
            grid.moveRow(rows - 1, 0);
            grid.select(0, 0, 0, grid.cols() - 1);
            grid.setRows(1);
        } else {
            // The selected rows go to the end in one step and are dropped; the rows below
            // them move up in their order and every height stays with its place.
            std::vector<int> order;
            order.reserve(std::size_t(rows - s));
            for (int r = s + n; r < rows; ++r)
                order.push_back(r);
            for (int r = s; r < s + n; ++r)
                order.push_back(r);
            grid.permuteRows(s, order);
            grid.select(rows - 1, 0, rows - 1, grid.cols() - 1);
            grid.setRows(rows - n);
        }
    } else {
        return;
    }
    markEditedAnywhere();
    restoreFixedParts();
}

void frmListbox::markEditedAnywhere()
{
    if (!m_tag.contains(QLatin1String("edited")))
        m_tag += QStringLiteral(" (edited)");
}

void frmListbox::restoreFixedParts()
{
    GridModel &grid = GridStats.model();
    if (mnuFixedNames->Checked())
        grid.setFixedCols(1);
    if (mnuFixedHeadings->Checked())
        grid.setFixedRows(1);
}

// --- the switches ---

void frmListbox::mnuFixedHeadings_Click()
{
    const bool on = !mnuFixedHeadings->Checked();
    GridStats.model().setFixedRows(on ? 1 : 0);
    mnuFixedHeadings->setChecked(on);
}

void frmListbox::mnuFixedNames_Click()
{
    const bool on = !mnuFixedNames->Checked();
    GridStats.model().setFixedCols(on ? 1 : 0);
    mnuFixedNames->setChecked(on);
}

void frmListbox::mnuGrid_Click()
{
    const bool down = !mnuGrid->Checked();
    // The button's Click sets the lines and the check mark; a button already in that state
    // raises nothing, so its step runs here instead and the three agree all the same.
    if (GridOn3D1.Value() == down)
        GridOn3D1_Click(down);
    else
        GridOn3D1.setValue(down);
}

void frmListbox::GridOn3D1_Click(bool value)
{
    GridStats.model().setGridLines(value);
    mnuGrid->setChecked(value);
}

// --- hover ---

void frmListbox::GridOn3D1_MouseMove()
{
    GridOn3D1.setHoverHighlight(true);
    for (RibbonButton *b : {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &AutoAdjust3D1, &FontBold3D1,
                            &FontItalic3D1, &FontUnderline3D1, &GroupPushHTML})
        b->setHoverHighlight(false);
    mouseTip(QStringLiteral("Turn on/off the lines in the stat grid"));
}

void frmListbox::GroupPushHTML_MouseMove()
{
    GroupPushHTML.setHoverHighlight(true);
    for (RibbonButton *b : {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &AutoAdjust3D1, &FontBold3D1,
                            &FontItalic3D1, &FontUnderline3D1, &GridOn3D1})
        b->setHoverHighlight(false);
    mouseTip(QStringLiteral("Click to export an HTML file (web) of this report"));
}

void frmListbox::pctSort_MouseMove()
{
    for (RibbonButton *b : {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &FontBold3D1, &FontItalic3D1,
                            &FontUnderline3D1, &GridOn3D1, &AutoAdjust3D1})
        b->setHoverHighlight(false);
}

// --- the clipboard ---

void frmListbox::mnuCopy_Click(int index)
{
    if (index >= 0 && index <= 2)
        EditButtonCommand(index + 1);
}

void frmListbox::EditButtonCommand(int command)
{
    switch (command) {
    case 1: {
        const bool inFront = m_app.mainmenu().GroupPushForm[Mainmenu::Stats]->Value();
        if (inFront && HeadingFocus() != QLatin1String("ON"))
            copyGridSelection();
        else
            sendKeyToFocus(Qt::Key_Insert, Qt::ControlModifier);
        break;
    }
    case 2:
        sendKeyToFocus(Qt::Key_Delete, Qt::ShiftModifier);
        break;
    case 3: {
        QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == &GridStats || GridStats.isAncestorOf(focus)))
            pasteIntoGrid();
        else
            sendKeyToFocus(Qt::Key_Insert, Qt::ShiftModifier);
        break;
    }
    default:
        break;
    }
}

void frmListbox::copyGridSelection()
{
    const GridModel &grid = GridStats.model();
    setStatus(QStringLiteral("Copying the selected text to the clipboard"));
    if (grid.fixedRows() > 0 || grid.fixedCols() > 0)
        m_app.prompts().msgBox(
            QStringLiteral("To copy names or headings set Fixed Names and Fixed Headings off. See [Table] menu"));
    // Rows end in this system's line end, so other programs paste them as rows.
    QString text = grid.clip();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QApplication::clipboard()->setText(text);
}

void frmListbox::pasteIntoGrid()
{
    QString text = QApplication::clipboard()->text();
    // A block copied elsewhere ends in a line end; it opens no further row.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    if (text.isEmpty())
        return;
    GridModel &grid = GridStats.model();
    // One cell selected takes the whole block from there on, as far as the grid goes; filled
    // into the selection alone, every cell past the first was dropped without a word.
    if (grid.selStartRow() == grid.selEndRow() && grid.selStartCol() == grid.selEndCol()) {
        int rows = 1, cols = 1, cells = 1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            if (ch == QLatin1Char('\t')) {
                cols = std::max(cols, ++cells);
            } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
                if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                // A closing line end ends the last row; it opens no new one.
                if (i + 1 < text.size())
                    ++rows;
                cells = 1;
            }
        }
        grid.select(grid.selStartRow(), grid.selStartCol(), std::min(grid.selStartRow() + rows, grid.rows()) - 1,
                    std::min(grid.selStartCol() + cols, grid.cols()) - 1);
    }
    const QString before = grid.clip();
    grid.setClip(text);
    if (grid.clip() != before)
        markEditedAnywhere();
}

void frmListbox::sendKeyToFocus(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(focus, &release);
}

void frmListbox::mnuSelectAll_Click()
{
    GridModel &grid = GridStats.model();
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.select(0, 0, grid.rows() - 1, grid.cols() - 1);
    EditButtonCommand(1);
    restoreFixedParts();
}

// --- clearing ---

void frmListbox::mnuClearTable_Click(int index)
{
    GridModel &grid = GridStats.model();
    const QString title = QStringLiteral("Clear Cells");
    if (index == 0) {
        if (m_app.prompts().msgBox(
                QStringLiteral("Are you sure you want to clear the data in the selected cells of the table ?"),
                Mb::OKCancel, title) != Answer::OK)
            return;
        for (int r = grid.selStartRow(); r <= grid.selEndRow(); ++r)
            for (int c = grid.selStartCol(); c <= grid.selEndCol(); ++c)
                grid.setTextMatrix(r, c, QString());
        // Cleared cells are an edit like any other: Save writes them and closing asks.
        MarkReportEdited();
    } else if (index == 1) {
        if (m_app.prompts().msgBox(QStringLiteral("Are you sure you want to clear all the data in the table ? \r\rThis "
                                                  "is great for making data entry sheets for keeping stats during "
                                                  "games."),
                                   Mb::OKCancel, title) != Answer::OK)
            return;
        setStatus(QStringLiteral("Clearing the Selected Cells"));
        // The headings and names stay whatever is fixed: the block starts at row 1, column 1.
        if (grid.rows() < 2 || grid.cols() < 2 || !grid.select(1, 1, grid.rows() - 1, grid.cols() - 1))
            return;
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 1; c < grid.cols(); ++c)
                grid.setTextMatrix(r, c, QString());
        MarkReportEdited();
    }
}

// --- the grid's own events ---

void frmListbox::GridStats_Click()
{
    const GridModel &grid = GridStats.model();
    int alignment = 0;
    for (int c = grid.selStartCol(); c <= grid.selEndCol(); ++c)
        alignment = grid.colAlignment(c);
    if (alignment < 0 || alignment > 2)
        alignment = 0;
    Align3D1[alignment]->setValue(true);
    FontBold3D1.setValue(grid.fontBold());
    FontItalic3D1.setValue(grid.fontItalic());
    FontUnderline3D1.setValue(grid.fontUnderline());
    cmbFonts[0]->setText(grid.fontName());
    cmbFonts[1]->setText(QString::number(int(grid.fontSize())));
}

void frmListbox::GridStats_MouseDown(int button, int, double x, double y)
{
    if (button != GridModel::RightButton)
        return;
    const QPoint at(twipsToPixels(int(x)), twipsToPixels(int(y)));
    mnuTable->submenu()->popup(GridStats.mapToGlobal(at));
}

void frmListbox::GridStats_GotFocus()
{
    txtStats[2]->setTag(QString());
}

void frmListbox::GridStats_MouseMove(int, int, double x, double y)
{
    for (RibbonButton *b : {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &AutoAdjust3D1, &FontBold3D1,
                            &FontItalic3D1, &FontUnderline3D1, &GridOn3D1})
        b->setHoverHighlight(false);
    GridStats.setToolTip(QString());
    const GridModel &grid = GridStats.model();
    if (y < grid.rowHeight(0)) {
        const int column = headingColumnAt(x);
        if (column >= 0)
            GridStats.setToolTip(headingTip(grid.textMatrix(0, column)));
    }
    mouseTip(QStringLiteral("Double click on any column for sorting. Press <ctrl><a> to auto adjust grid spacing."));
}

int frmListbox::headingColumnAt(double x) const
{
    const GridModel &grid = GridStats.model();
    // The columns as shown from the left edge: the fixed name column, then from LeftCol on.
    double right = 0;
    if (grid.fixedCols() == 1) {
        right += grid.colWidth(0);
        if (right >= x)
            return 0;
    }
    const int border = grid.borderStyle() == 1 ? 20 : 0;
    for (int c = grid.leftCol(); c < grid.cols(); ++c) {
        right += grid.colWidth(c) + border;
        if (right >= x)
            return c;
    }
    return -1;
}

QString frmListbox::headingTip(const QString &heading)
{
    if (heading == QLatin1String("#"))
        return QStringLiteral("Uniform Number");
    if (heading == QLatin1String("w/l"))
        return QStringLiteral("Win / Loss Record");
    if (heading == QLatin1String("r"))
        return QStringLiteral("Points Scored by Team");
    if (heading == QLatin1String("ra"))
        return QStringLiteral("Points Given Up by Team");
    StatTables &tables = m_app.record<StatTables>();
    if (headingsEmpty(tables.head)) {
        // A report opened before any was compiled: the default headings name its columns.
        HeadingOptions options;
        options.statPick = tables.pick;
        qint16 computeMode = 0, percentFactor = 0, patPoints = 0;
        QString subject;
        BuildStatHeadings(tables.head, computeMode, percentFactor, patPoints, subject, options,
                          FileNames::withSlash(m_app.launchFolder()));
    }
    // The highest code that matches wins; a "*" in front marks the sorted column.
    QString tip;
    for (int code = 0; code <= StatBound; ++code) {
        const QString shortHeading = tables.head.shortHeading(code);
        if (heading == shortHeading)
            tip = tables.head.longHeading(code);
        else if (heading.size() == shortHeading.size() + 1 && heading.startsWith(QLatin1Char('*')) &&
                 QStringView(heading).mid(1) == shortHeading)
            tip = QStringLiteral("Sorted: ") + tables.head.longHeading(code);
    }
    return tip;
}
