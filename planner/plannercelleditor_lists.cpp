// The cell editor's pick lists and spinners.
#include "planner/plannercelleditor.h"

#include "planner/plandocument.h"
#include "planner/plangrid.h"
#include "planner/plannerhost.h"
#include "planner/planspinners.h"
#include "planner/selectlists.h"
#include "platform/gridview.h"
#include "platform/filenames.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmdefault.h"
#include "shell/frmstatus.h"
#include "shell/shellstate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScopeGuard>
#include <QFontMetrics>
#include <QStyle>

namespace {

const QString LinkingHelp = QStringLiteral(
    "If you are using Brindlecap to track this team's stats on this computer then set this field to either the "
    "Brindlecap Team file for this team (.tm) or the Brindlecap Team Summary File (.lea).  If you are receiving a "
    "summary file for this team electroncially from another coach using Brindlecap, then use the .lea file. "
    "\r\rIf you are manually tracking the standings then leave this field blank.");

} // namespace

void PlannerCellEditor::FillSelectList()
{
    cmbSelect.Clear();
    // A list that cannot be read or made shows its commands alone, without a word.
    const SelectLists::ListFill fill = SelectLists::fillSelectList(m_host.app().launchFolder(), cmbSelect.Tag());
    for (const QString &item : fill.items)
        cmbSelect.AddItem(item);
    fitListWidth();
}

void PlannerCellEditor::fitListWidth()
{
    // The list drops down at least as wide as its longest entry, however narrow the column.
    auto *combo = qobject_cast<QComboBox *>(cmbSelect.widget());
    if (!combo)
        return;
    QAbstractItemView *list = combo->view();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < cmbSelect.ListCount(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(cmbSelect.List(i)));
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list->setMinimumWidth(widest + 2 * list->frameWidth() + scrollBar + 16);
}

void PlannerCellEditor::teamFileLayout()
{
    QStringList items;
    for (int i = 0; i < cmbSelect.ListCount(); ++i)
        items << cmbSelect.List(i);
    cmbSelect.Clear();
    for (const QString &item : SelectLists::teamFileLayout(items))
        cmbSelect.AddItem(item);
    fitListWidth();
}

void PlannerCellEditor::listWriteFailed()
{
    m_host.app().prompts().msgBox(QStringLiteral("A problem occured writing file ") + cmbSelect.Tag()
                                  + QStringLiteral("  Please close this form, check for disk space and try again "));
}

void PlannerCellEditor::cmbSelect_Change()
{
    const QString text = cmbSelect.Text();
    txtStatGrid.setText(text);
    writeCell(text);
    txtStatGrid_Change();
}

void PlannerCellEditor::cmbSelect_Click()
{
    App &app = m_host.app();
    const QString choice = cmbSelect.Text();
    const QString file = cmbSelect.Tag();
    // A command entry that ends without putting anything into the cell (Quick Add cancelled or
    // refused, Copy Above on the first row, Browse cancelled, Help) leaves the cell's own text in
    // the list, so that the next Enter does not write the command's name over the cell.
    const bool command = choice == SelectLists::QuickAdd || choice == SelectLists::CopyAbove ||
                         choice == SelectLists::Browse || choice == SelectLists::Help;
    const auto showCellText = qScopeGuard([&] {
        if (command && cmbSelect.Text() == choice)
            cmbSelect.setTextQuiet(txtStatGrid.Text());
    });
    try {
        if (choice == SelectLists::EditList) {
            const SelectLists::EditorText loaded = SelectLists::editorText(app.launchFolder(), file);
            if (loaded.missing)
                app.prompts().msgBox(SelectLists::NewListMessage);
            m_host.setStatusLine(QStringLiteral("Make changes then <Save> when complete. "));
            frmDefault::editFile(app, file, loaded.text);
            FillSelectList();
            // The list shows the cell's text again; the cell itself is untouched.
            cmbSelect.setTextQuiet(txtStatGrid.Text());
        } else if (choice == SelectLists::QuickAdd) {
            const QString answer = app.prompts().inputBox(QStringLiteral("Enter Text"), QStringLiteral("Quick Add"));
            if (answer.isEmpty())
                return;
            if (app.prompts().msgBox(QStringLiteral("OK To Add ") + answer, Mb::OKCancel) != Answer::OK)
                return;
            if (!SelectLists::appendEntry(app.launchFolder(), file, answer).ok()) {
                listWriteFailed();
                return;
            }
            const QString entry = answer.trimmed();
            const int index = cmbSelect.AddItem(entry);
            cmbSelect.setText(entry);
            // Choosing the new entry puts it into the cell as any entry.
            cmbSelect.setListIndexQuiet(-1);
            cmbSelect.setListIndex(index);
        } else if (choice == SelectLists::CopyAbove) {
            GridModel &g = grid();
            const int row = g.row();
            if (row < 2)
                return;
            g.setRow(row - 1);
            cmbSelect.setText(g.text());
            cmbSelect.setVisible(false);
            g.setRow(row);
            writeCell(cmbSelect.Text());
            // The hidden list passed the keys on to the row spinner, where Down moved the row.
            focusTextBox();
        } else if (choice == SelectLists::Browse) {
            ShellState &shell = app.record<ShellState>();
            if (shell.WorkFolder.isEmpty())
                shell.WorkFolder = FileNames::withSlash(app.launchFolder());
            SetGeneralStatusLine(app, QStringLiteral("Select Team (*.tm) or League (*.lea) file to reference"));
            FileChooserRequest request;
            request.Pattern = QStringLiteral("*.tm");
            request.Title = QStringLiteral("Select Team or League File");
            request.ButtonColor = shell.ColorOption2;
            request.FolderIsWorkFolder = true;
            ShowOpenDialog(app, request);
            if (!shell.WorkFolder.endsWith(QLatin1Char('/')))
                shell.WorkFolder += QLatin1Char('/');
            if (request.Cancelled != 0)
                return;
            // Only the path goes into the cell; nothing is opened or read here.
            cmbSelect.setText(FileNames::join(shell.WorkFolder, request.FileName));
        } else if (choice == SelectLists::Help) {
            if (file == SelectLists::TeamFiles)
                app.prompts().msgBox(LinkingHelp, Mb::OK, QStringLiteral("Linking Team Files"));
        } else {
            qsizetype lead = 0;
            while (lead < choice.size() && choice.at(lead) == QLatin1Char(' '))
                ++lead;
            const QString text = choice.mid(lead);
            txtStatGrid.setText(text);
            writeCell(text);
            cmbSelect.setVisible(false);
            txtStatGrid_Change();
            focusTextBox();
        }
    } catch (const RunError &) {
        listWriteFailed();
    }
}

void PlannerCellEditor::cmbSelect_KeyDown(int &keyCode, int shift)
{
    // Copy, cut, paste, undo and redo act on the list's text part, as in any of the window's
    // text boxes; what they change reaches the cell through the list's change.
    if ((shift & ShiftMask::Ctrl)
        && (keyCode == 'C' || keyCode == 'X' || keyCode == 'V' || keyCode == 'Z' || keyCode == 'Y'))
        return;
    // Left and Right leave the cell only from the start or the end of the text, as in the text
    // box, so the list's own caret is the one they look at. Copied after the key, it was a key
    // late: Left after typing left the cell at once, and the caret given to the cell reached
    // took its selection, so what was typed there went in front of the old text.
    const bool sideways = keyCode == KeyCode::Left || keyCode == KeyCode::Right;
    if (sideways) {
        const int caret = cmbSelect.SelStart();
        PassOver([&] { txtStatGrid.setSelStart(caret); });
    }
    txtStatGrid_KeyDown(keyCode, shift);
    if (!sideways && keyCode != KeyCode::Delete)
        keyCode = 0;
}

void PlannerCellEditor::cmbSelect_KeyPress(int &keyAscii)
{
    const QString text = cmbSelect.Text();
    txtStatGrid.setText(text);
    writeCell(text);
    txtStatGrid_KeyPress(keyAscii);
}

// ---------------------------------------------------------------- spinners

void PlannerCellEditor::vscrollRunsGiven_Change()
{
    const int direction = vscrollRunsGiven.Value();
    if (direction == 0)
        return;
    GridModel &g = grid();
    const int r = g.row();
    const int c = g.col();
    PlanType type = PlanType::Other;
    if (planType(type)) {
        const PlanSheet sheet = PlanGrid::sheetFromGrid(g);
        PlanSpinners::SpinRequest request;
        request.type = type;
        request.sheet = &sheet;
        request.row = r;
        request.column = c;
        request.editorText = txtStatGrid.Text();
        request.direction = direction > 0 ? 1 : -1;
        request.today = m_host.app().clock().today();
        const PlanSpinners::SpinResult step = PlanSpinners::spinValue(request);
        // Each text is a change of the editor, and so of the cell with its follow-ups.
        for (const QString &text : step.editorTexts)
            txtStatGrid.setText(text);
        if (!step.message.isEmpty())
            m_host.app().prompts().msgBox(step.message);
        if (step.weekdayColumn >= 1)
            grid().setTextMatrix(r, step.weekdayColumn, step.weekday);
    }
    GridModel &after = grid();
    after.setRow(r);
    after.setCol(c);
    vscrollRunsGiven.setValue(0);
}

void PlannerCellEditor::VScroll1UpDown_Change()
{
    const int direction = VScroll1UpDown.Value();
    if (direction == 0)
        return;
    if (direction == 1)
        m_host.mnuMove_Click(0);
    else if (direction == -1)
        m_host.mnuMove_Click(1);
    VScroll1UpDown.setValue(0);
    m_host.setStatusLine(QStringLiteral("Click here to move row up or down"));
    PlanType type;
    if (planType(type) && type == PlanType::Practice)
        m_host.RecalcPlanTimes();
}
