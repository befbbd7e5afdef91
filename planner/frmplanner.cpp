#include "planner/frmplanner.h"

#include "planner/plangrid.h"
#include "planner/plannercelleditor.h"
#include "planner/plannersettings.h"
#include "planner/plannertable.h"
#include "platform/controlnames.h"
#include "platform/gridview.h"
#include "platform/runerror.h"
#include "platform/tabkeys.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShowEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

const char *const PlanTypeNames[5] = {"Plan a Practice", "Plan a Team Schedule", "Schedule/Track a League",
                                      "Plan a Tryout and Draft", "Other"};

// The toolbar's buttons: left, tool tip and hover text, by index.
struct ToolButton {
    int left;
    const char *toolTip;
    const char *status;
};
const ToolButton ToolButtons[8] = {
    {60, "Exit PlenkPlanner", "Close Planner"},
    {510, "New Planner File", "Create New Plan"},
    {900, "Open Existing Planner Files", "Open Existing Plan"},
    {1290, "Save Changes", "Save Current Plan"},
    {2220, "Print", "Print Current Plan"},
    {7350, "Tips for Using the PlenkPlanner", "Glintwise"},
    {1740, "Save File As", "Save Current Plan As.."},
    {2640, "Delete the Current Row", "Delete Current Row"},
};

// The toolbar's pictures, from the desktop style.
const QStyle::StandardPixmap ButtonPictures[8] = {
    QStyle::SP_DialogCloseButton, QStyle::SP_FileIcon,      QStyle::SP_DialogOpenButton,
    QStyle::SP_DialogSaveButton,  QStyle::SP_FileDialogContentsView, QStyle::SP_MessageBoxQuestion,
    QStyle::SP_DriveFDIcon,       QStyle::SP_TrashIcon,
};

// A press on a part of the window that takes no focus (its menu bar, the toolbar) hands the
// focus to the window's frame, which gives it straight back to the box that had it. A one-line
// box drops its selection when the mouse takes the focus away, so the Edit menu opened with the
// mouse found nothing selected: Copy and Cut took nothing and Paste added to the text instead of
// replacing it. The selection goes back as it was when the focus comes back the same way.
class KeepSelectionThroughFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A list with a text part holds the focus itself and hands its events to that part.
        QLineEdit *edit = qobject_cast<QLineEdit *>(watched);
        if (auto *list = qobject_cast<QComboBox *>(watched))
            edit = list->lineEdit();
        if (!edit)
            return false;
        if (event->type() == QEvent::FocusOut) {
            const QWidget *to = QApplication::focusWidget();
            m_edit = nullptr;
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason || !edit->hasSelectedText()
                || !to || !to->isAncestorOf(edit))
                return false;
            m_edit = edit;
            m_start = edit->selectionStart();
            m_length = int(edit->selectedText().size());
            m_caretAtStart = edit->cursorPosition() == m_start;
            // The frame hands the focus back inside the same press; later it is a focus of its own.
            QTimer::singleShot(0, this, [this] { m_edit = nullptr; });
        } else if (event->type() == QEvent::FocusIn) {
            if (m_edit != edit)
                return false;
            m_edit = nullptr;
            if (m_caretAtStart)
                edit->setSelection(m_start + m_length, -m_length);
            else
                edit->setSelection(m_start, m_length);
        }
        return false;
    }

private:
    QPointer<QLineEdit> m_edit;
    int m_start = 0;
    int m_length = 0;
    bool m_caretAtStart = false;
};

} // namespace

frmPlanner::frmPlanner(App &app)
    : formArea(new QWidget(this)), Frame3D1(formArea), cmbType(Frame3D1.widget(), ComboBox::DropDownList),
      chkHeadings(Frame3D1.widget(), QStringLiteral("Edit Headings")), txtPlannerName(formArea),
      panelPlanner(formArea), panelTabs(formArea), HScroll1(formArea, Qt::Horizontal), lblStatusLine(formArea),
      m_app(app)
{
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    menuBar = new QMenuBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(formArea, 1);

    buildControls();
    buildMenus();
    // The editing pieces lay their controls over the sheet panel, so they come after it.
    editor = std::make_unique<PlannerCellEditor>(*this);
    table = std::make_unique<PlannerTableCommands>(*this);
    for (int n = 1; n <= 3; ++n) {
        editor->attachGrid(*StatGrid[std::size_t(n)]);
        table->attachGrid(*StatGrid[std::size_t(n)]);
    }
    wireControls();
    buildLeagueControls();
    auto *keepSelection = new KeepSelectionThroughFrame(this);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(keepSelection);
    for (QComboBox *list : findChildren<QComboBox *>())
        list->installEventFilter(keepSelection);

    using namespace controlnames;
    nameControls({NAMED(Frame3D1), NAMED(GroupPush3D1), NAMED(cmbType), NAMED(chkHeadings), NAMED(txtPlannerName),
                  NAMED(panelPlanner), NAMED(txtNotes), NAMED(panelTabs), NAMED(lblTabs), NAMED(HScroll1),
                  NAMED(lblStatusLine), NAMED(mnuFile), NAMED(mnuNew), NAMED(mnuOpenPlan), NAMED(mnuSave),
                  NAMED(mnuSaveAs), NAMED(mnuPrint), NAMED(mnuExit), NAMED(mnuedit), NAMED(mnuCopyPaste),
                  NAMED(mnuTable), NAMED(mnuSort), NAMED(mnuSortD), NAMED(mnuMove), NAMED(mnuDeleteRow),
                  NAMED(mnuAutoNumber), NAMED(mnuRatings), NAMED(mnuLeague), NAMED(mnuSchedule), NAMED(mnuMerge),
                  NAMED(mnuWebResults), NAMED(mnuHelpMain), NAMED(mnuHelp)});
    for (int n = 1; n <= 3; ++n)
        StatGrid[std::size_t(n)]->setObjectName(controlnames::indexed(QStringLiteral("StatGrid"), n));

    setWindowTitle(QStringLiteral("PlenkPlanner"));
    const auto activated = [this] { guardedRun(m_app, [this] { Form_Activate(); }); };
    ChildWindow::attach(m_app, this, activated);
    Form_Load();
}

frmPlanner::~frmPlanner() = default;

// --- controls and menus ---

void frmPlanner::buildControls()
{
    Frame3D1.Move(0, 0, 7755, 465);
    for (int k = 0; k < 8; ++k) {
        auto button = std::make_unique<RibbonButton>(Frame3D1.widget());
        if (k == 5)
            button->Move(ToolButtons[k].left, 90, 240, 285);
        else
            button->Move(ToolButtons[k].left, 60, 360, 330);
        button->setPicture(style()->standardIcon(ButtonPictures[k]).pixmap(k == 5 ? 14 : 18));
        button->setToolTipText(QLatin1String(ToolButtons[k].toolTip));
        GroupPush3D1[std::size_t(k)] = std::move(button);
    }
    cmbType.Move(3090, 90, 2595, 315);
    cmbType.setToolTipText(QStringLiteral("Switch Plan Types"));
    cmbType.setTag(QStringLiteral("100"));
    chkHeadings.Move(5820, 90, 1515, 315);
    chkHeadings.setToolTipText(QStringLiteral("Edit Plan Headings"));
    chkHeadings.setValueQuiet(1);

    panelPlanner.Move(30, 510, 7725, 4590);
    // The sheet panel covers the title box behind it, as it always has.
    panelPlanner.widget()->setAutoFillBackground(true);
    txtPlannerName.Move(60, 540, 7245, 345);
    QWidget *sheets = panelPlanner.widget();
    for (int n = 1; n <= 3; ++n) {
        auto notes = std::make_unique<TextBox>(sheets, true);
        notes->setScrollBars(TextBox::Vertical);
        notes->Move(210, 120, 7035, n == 2 ? 465 : 945);
        notes->setVisible(n == 1);
        txtNotes[std::size_t(n)] = std::move(notes);
        auto *grid = new GridView(sheets);
        grid->setGeometryTwips(210, 1140, 7005, 3165);
        // The sheets have no fixed column: every column is the plan's.
        grid->model().setFixedCols(0);
        grid->setVisible(n == 1);
        StatGrid[std::size_t(n)] = grid;
    }

    panelTabs.Move(15, 5070, 3135, 420);
    const int tabLefts[4] = {0, 15, 1045, 2080};
    for (int n = 1; n <= 3; ++n) {
        auto tab = std::make_unique<Label>(panelTabs.widget());
        tab->setAlignment(2);
        tab->setBorderStyle(1);
        tab->Move(tabLefts[n], n == 1 ? 60 : 45, 1040, 345);
        lblTabs[std::size_t(n)] = std::move(tab);
    }
    HScroll1.Move(7000, 5100, 525, 285);
    HScroll1.setMin(0);
    HScroll1.setMax(5);
    lblStatusLine.Move(3240, 5130, 3615, 315);
    lblStatusLine.setAlignment(2);
}

void frmPlanner::buildMenus()
{
    auto item = [](QWidget *menu, const char *caption) { return std::make_unique<MenuItem>(menu, QLatin1String(caption)); };
    mnuFile = item(menuBar, "File");
    QMenu *file = mnuFile->submenu();
    mnuNew = item(file, "&New Plan");
    mnuOpenPlan = item(file, "&Open Plan");
    mnuSave = item(file, "&Save Plan");
    mnuSaveAs = item(file, "Save &As");
    m_separators.push_back(item(file, "-"));
    mnuPrint = item(file, "&Print Plan");
    m_separators.push_back(item(file, "-"));
    mnuExit = item(file, "&Exit Planner");

    mnuedit = item(menuBar, "&Edit");
    const char *const clip[4] = {"", "Copy", "Cut", "Paste"};
    const Qt::Key keys[4] = {Qt::Key_unknown, Qt::Key_C, Qt::Key_X, Qt::Key_V};
    for (int k = 1; k <= 3; ++k) {
        mnuCopyPaste[std::size_t(k)] = item(mnuedit->submenu(), clip[k]);
        // The keys belong to this window alone; other windows of the frame keep their own.
        mnuCopyPaste[std::size_t(k)]->setShortcut(QKeySequence(Qt::CTRL | keys[k]), this);
    }

    mnuTable = item(menuBar, "Table");
    QMenu *tableMenu = mnuTable->submenu();
    mnuSort = item(tableMenu, "Sort Ascending");
    mnuSort->setChecked(true);
    mnuSortD = item(tableMenu, "Sort Descending");
    const char *const moves[4] = {"Move Row Up", "Move Row Down", "Move Column Left", "Move Column Right"};
    for (int k = 0; k < 4; ++k) {
        mnuMove[std::size_t(k)] = item(tableMenu, moves[k]);
        mnuMove[std::size_t(k)]->setVisible(k < 2);
    }
    mnuDeleteRow = item(tableMenu, "Delete the Current Row");
    mnuAutoNumber = item(tableMenu, "Auto Number");
    mnuAutoNumber->setChecked(true);
    mnuRatings = item(tableMenu, "Calculate Ratings");
    mnuRatings->setVisible(false);

    mnuLeague = item(menuBar, "League");
    mnuSchedule = item(mnuLeague->submenu(), "Auto Create Schedule");
    mnuMerge = item(mnuLeague->submenu(), "Merge Team Stats");
    mnuWebResults = item(mnuLeague->submenu(), "Make Web Game Results Page");
    // These two do nothing yet; greyed, they no longer look like commands that failed silently.
    mnuMerge->setEnabled(false);
    mnuWebResults->setEnabled(false);
    mnuLeague->setVisible(false);

    mnuHelpMain = item(menuBar, "Help");
    const char *const help[3] = {"PlenkPlanner Glintwise", "Order Form", "About"};
    for (int k = 0; k < 3; ++k)
        mnuHelp[std::size_t(k)] = item(mnuHelpMain->submenu(), help[k]);
}

void frmPlanner::wireControls()
{
    App &a = m_app;
    auto guarded = [&a](std::function<void()> step) { return guardedHandler(a, std::move(step)); };

    for (int k = 0; k < 8; ++k) {
        RibbonButton &b = *GroupPush3D1[std::size_t(k)];
        b.onClick = [this, k](bool) { guardedRun(m_app, [this, k] { GroupPush3D1_Click(k); }); };
        b.onMouseMove = [this, k](int, int, int, int) { GroupPush3D1_MouseMove(k); };
    }
    Frame3D1.onMouseMove = [this](int, int, int, int) { Frame3D1_MouseMove(); };
    cmbType.onClick = guarded([this] { cmbType_Click(); });
    cmbType.onKeyDown = [this](int &keyCode, int shift) {
        guardedRun(m_app, [&] { cmbType_KeyDown(keyCode, shift); });
    };
    chkHeadings.onClick = guarded([this] { chkHeadings_Click(); });
    chkHeadings.onMouseMove = [this](int, int, int, int) {
        lblStatusLine.setCaption(QStringLiteral("Edit the table headings. (may affect operation)"));
    };
    txtPlannerName.onChange = [this] { txtPlannerName_Change(); };
    // The title box lies under the sheet panel, out of sight: Tab passes it by, so that no key
    // goes into it unseen.
    txtPlannerName.widget()->setFocusPolicy(Qt::NoFocus);
    for (int n = 1; n <= 3; ++n) {
        txtNotes[std::size_t(n)]->onChange = [this, n] { txtNotes_Change(n); };
        lblTabs[std::size_t(n)]->onClick = guarded([this, n] { lblTabs_Click(n); });
        lblTabs[std::size_t(n)]->onMouseMove = [this, n](int, int, int, int) { lblTabs_MouseMove(n); };
    }
    // The tab captions take no focus: Ctrl+Page Down shows the next sheet and Ctrl+Page Up the one
    // before. Ctrl+Tab stays the frame's key to the next window.
    addTabStepKeys(*this, [this](int by) { guardedRun(m_app, [&] { stepTab(by); }); }, TabStepKeys::PageKeysOnly);
    HScroll1.onChange = guarded([this] { table->HScroll1_Change(); });

    auto press = [this](int k) { return [this, k] { GroupPush3D1[std::size_t(k)]->setValue(true); }; };
    mnuNew->onClick = press(1);
    mnuOpenPlan->onClick = press(2);
    mnuSave->onClick = press(3);
    mnuSaveAs->onClick = press(6);
    mnuPrint->onClick = press(4);
    mnuExit->onClick = press(0);
    for (int k = 1; k <= 3; ++k)
        mnuCopyPaste[std::size_t(k)]->onClick = guarded([this, k] { table->mnuCopyPaste_Click(k); });
    // A command chosen in the menu runs right after the menu closes, before queued events.
    connect(mnuedit->submenu(), &QMenu::aboutToShow, this, [this] { table->keepEditMenuTarget(); });
    connect(mnuedit->submenu(), &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { table->forgetEditMenuTarget(); }); });
    mnuSort->onClick = guarded([this] { table->mnuSort_Click(); });
    mnuSortD->onClick = guarded([this] { table->mnuSortD_Click(); });
    mnuMove[0]->onClick = guarded([this] { table->mnuMove_Click(0); });
    mnuMove[1]->onClick = guarded([this] { table->mnuMove_Click(1); });
    mnuDeleteRow->onClick = guarded([this] { table->mnuDeleteRow_Click(); });
    mnuAutoNumber->onClick = guarded([this] { table->mnuAutoNumber_Click(); });
    for (int k = 0; k < 3; ++k)
        mnuHelp[std::size_t(k)]->onClick = guarded([this, k] { mnuHelp_Click(k); });
}

void frmPlanner::setCaptionText(const QString &caption)
{
    setWindowTitle(caption);
    if (QMdiSubWindow *sub = ChildWindow::frameOf(this))
        sub->setWindowTitle(caption);
}

QString frmPlanner::sheetBuildFlag() const
{
    return GroupPush3D1[1]->Tag();
}

void frmPlanner::setSheetBuildFlag(const QString &flag)
{
    GroupPush3D1[1]->setTag(flag);
}

QString &frmPlanner::workFolder()
{
    return m_app.record<ShellState>().WorkFolder;
}

QString frmPlanner::launchFolder() const
{
    QString folder = m_app.record<ShellState>().LaunchFolder;
    if (folder.isEmpty())
        folder = m_app.launchFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void frmPlanner::fillEmptyWorkFolder()
{
    QString &folder = workFolder();
    if (folder.isEmpty())
        folder = launchFolder();
}

PlanDocument frmPlanner::documentFromControls() const
{
    PlanDocument plan;
    plan.type = planTypeFromNumber(cmbType.Tag().toInt()).value_or(PlanType(qBound(0, cmbType.ListIndex(), 4)));
    plan.title = txtPlannerName.Text();
    plan.key = leagueKey;
    plan.documentName = m_tag;
    for (int n = 1; n <= 3; ++n) {
        PlanSheet &sheet = plan.sheet(n);
        sheet = PlanGrid::sheetFromGrid(StatGrid[std::size_t(n)]->model());
        sheet.caption = lblTabs[std::size_t(n)]->Caption();
        sheet.notes = txtNotes[std::size_t(n)]->Text();
    }
    return plan;
}

// --- the window's life ---

void frmPlanner::Form_Load()
{
    Mainmenu &main = m_app.mainmenu();
    PassOver([&] {
        const int mainWidth = pixelsToTwips(main.width());
        const int mainHeight = pixelsToTwips(main.height());
        const int w = mainWidth - 1120;
        const int h = mainHeight - main.Picture1->Height() - 1775;
        QMdiSubWindow *sub = ChildWindow::frameOf(this);
        // A main window too small for the rule gives the design size.
        if (sub) {
            const int width = w >= DesignWidth / 2 ? w : DesignWidth;
            const int height = h >= DesignHeight / 2 ? h : DesignHeight;
            sub->resize(twipsToPixels(width), twipsToPixels(height));
            sub->move(twipsToPixels(qMax(0, (mainWidth - width) / 2)), twipsToPixels(300));
        }
    });
    for (const char *name : PlanTypeNames)
        cmbType.AddItem(QLatin1String(name));
    const PlannerSettingsRead read = readPlannerSettings(launchFolder());
    mnuAutoNumber->setChecked(read.settings.autoNumber);
    mnuSort->setChecked(read.settings.sortAscending);
    mnuSortD->setChecked(read.settings.sortDescending);

    cmbType.setListIndex(0);
    if (isEdited()) {
        m_tag.chop(9);
        while (m_tag.startsWith(QLatin1Char(' ')))
            m_tag.remove(0, 1);
        setCaptionText(QStringLiteral("PlenkPlanner ") + m_tag);
    }
    Form_Resize();
}

void frmPlanner::Form_Activate()
{
    RibbonButton &button = *m_app.mainmenu().GroupPushForm[Mainmenu::Planner];
    if (!button.Value())
        button.setValue(true);
}

void frmPlanner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_shownOnce, true))
        return;
    // The editor is laid over the first cell before the window shows, when it cannot take the
    // focus yet; the focus went to the plan type list, where typing did nothing and Down changed
    // the plan. Once shown, the user types into the cell.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!editor)
                return;
            for (Control *box : {static_cast<Control *>(&editor->cmbSelect), static_cast<Control *>(&editor->txtStatGrid)})
                if (box->widget()->isVisible()) {
                    box->widget()->setFocus(Qt::OtherFocusReason);
                    return;
                }
        },
        Qt::QueuedConnection);
}

void frmPlanner::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmPlanner::Form_Resize()
{
    // The rules count the window's outer size: the form's area with the borders, title bar and
    // menu bar the rules were made for around it.
    layOutControls(pixelsToTwips(formArea->width()) + 120, pixelsToTwips(formArea->height()) + 500);
}

void frmPlanner::layOutControls(int W, int H)
{
    constexpr int M = 150;
    // Each rule stands alone: one that cannot be met (a size below zero) is skipped.
    PassOver([&] { Frame3D1.setWidth(W - 175 - M); });
    PassOver([&] { GroupPush3D1[5]->setLeft(W - 550 - M); });
    PassOver([&] { panelPlanner.setWidth(Frame3D1.Width()); });
    PassOver([&] { lblStatusLine.setWidth(W - 4000 - M); });
    PassOver([&] { frameScheduler->setWidth(panelPlanner.Width() - 325); });
    PassOver([&] { panelSchedule->setWidth(panelPlanner.Width() - 335); });
    for (int n = 1; n <= 3; ++n) {
        GridView &grid = *StatGrid[std::size_t(n)];
        PassOver([&] {
            if (panelPlanner.Width() - 350 >= 0)
                grid.setWidthTwips(panelPlanner.Width() - 350);
        });
        PassOver([&] { txtNotes[std::size_t(n)]->setWidth(panelPlanner.Width() - 300); });
        PassOver([&] { grid.setLeftTwips(txtNotes[1]->Left()); });
    }
    // The league toolbar and the options panel line up with the sheet's notes and grid.
    PassOver([&] {
        panelSchedule->setLeft(txtNotes[1]->Left());
        frameScheduler->setLeft(txtNotes[1]->Left());
    });
    PassOver([&] { txtPlannerName.setWidth(panelPlanner.Width() - 1750); });
    GroupPush3D1[5]->setVisible(W >= 7900);
    if (W >= 7165) {
        chkHeadings.setCaption(QStringLiteral("Edit Headings"));
        chkHeadings.setWidth(1545);
    } else {
        chkHeadings.setCaption(QStringLiteral("Headings"));
        chkHeadings.setWidth(1100);
    }
    chkHeadings.setVisible(W >= 6700);
    PassOver([&] { HScroll1.setLeft(W - HScroll1.Width() - 250 - M); });
    PassOver([&] { panelPlanner.setHeight(H - 1250 - M); });
    for (int n = 1; n <= 3; ++n) {
        PassOver([&] {
            const int height = panelPlanner.Height() - txtNotes[1]->Height() - 300;
            if (height >= 0)
                StatGrid[std::size_t(n)]->setHeightTwips(height);
        });
    }
    // The options panel covers the whole Games grid.
    PassOver([&] { panelSchedule->setHeight(StatGrid[2]->heightTwips() + 20); });
    PassOver([&] { panelTabs.setTop(panelPlanner.Top() + panelPlanner.Height() - 30); });
    PassOver([&] { lblStatusLine.setTop(panelPlanner.Top() + panelPlanner.Height() + 50); });
    PassOver([&] { HScroll1.setTop(H - HScroll1.Height() - 430 - M); });
}

void frmPlanner::closeEvent(QCloseEvent *event)
{
    ChildWindow::runClosingSteps(m_app, event, [this](int &cancel) { Form_Unload(cancel); });
}

void frmPlanner::Form_Unload(int &cancel)
{
    cancel = 0;
    if (ChildWindow::isClosed(m_app, this))
        return;
    Mainmenu &main = m_app.mainmenu();
    if (isEdited()) {
        const int answer = m_app.prompts().msgBox(QStringLiteral("Ok to save changes to ") + m_tag, Mb::YesNoCancel,
                                                  QStringLiteral("Save File"));
        if (answer == Answer::Cancel) {
            cancel = 1;
            return;
        }
        if (answer == Answer::Yes) {
            m_lastSaveWorked = false;
            GroupPush3D1[3]->setValue(true);
            // A save that did not go through keeps the plan, and the window, open.
            if (!m_lastSaveWorked) {
                cancel = 1;
                return;
            }
        }
    }
    // The planner's button goes up only once the planner goes: after Cancel it is still in front.
    main.GroupPushForm[Mainmenu::Planner]->setValue(false);
    ChildWindow::markClosed(m_app, this);
    PlannerSettings settings;
    settings.autoNumber = mnuAutoNumber->Checked();
    settings.sortAscending = mnuSort->Checked();
    settings.sortDescending = mnuSortD->Checked();
    const FileStatus written = writePlannerSettings(launchFolder(), settings);
    // No team open, the start panel comes back. While the game window is open the Window menu
    // lists it in place of the team window, yet the team is open: the panel came up over its games.
    const TeamFilesPort *files = m_app.service<TeamFilesPort>();
    const bool teamOpen = main.menuChangeWindow[1]->Visible() || (files && files->TeamIsOpen());
    if (written.ok() && !teamOpen)
        ShowMainMenuPanel(m_app, 0);
}

// --- the document's mark, the headings box, the notes and the title ---

void frmPlanner::MarkPlanEdited()
{
    if (sheetBuildFlag() != QLatin1String("New") && !m_tag.contains(QLatin1String("(edited)")))
        m_tag += PlanDocument::EditedMark;
    setCaptionText(QStringLiteral("PlenkPlanner ") + m_tag);
}

void frmPlanner::chkHeadings_Click()
{
    GridModel &grid = currentGrid().model();
    if (chkHeadings.Value() == 1) {
        grid.setFixedRows(1);
    } else if (chkHeadings.Value() == 0) {
        grid.setFixedRows(0);
        m_app.prompts().msgBox(
            QStringLiteral("NOTE:  If you change the headings for DATE, Start or End TIME, MINUTES or the location of "
                           "Runs Scored in the League Games screen the program will not function properly.  Also note "
                           "that the selection lists are related to the column numbers, not the column names."));
    }
}

void frmPlanner::txtNotes_Change(int)
{
    if (!isEdited())
        MarkPlanEdited();
}

void frmPlanner::txtPlannerName_Change()
{
    if (!isEdited())
        MarkPlanEdited();
}

// --- hover texts and the Help menu ---

void frmPlanner::GroupPush3D1_MouseMove(int index)
{
    for (int k = 0; k < 8; ++k)
        GroupPush3D1[std::size_t(k)]->setHoverHighlight(k == index);
    lblStatusLine.setCaption(QLatin1String(ToolButtons[index].status));
}

void frmPlanner::Frame3D1_MouseMove()
{
    for (auto &button : GroupPush3D1)
        button->setHoverHighlight(false);
}

void frmPlanner::lblTabs_MouseMove(int index)
{
    static const std::pair<const char *, const char *> texts[] = {
        {"Plan 1", "Create a practice plan"},
        {"Plan 2", "Create an optional second practice plan"},
        {"Plan 3", "Create an optional thrid practice plan"},
        {"Game", "Enter your team's game schedule here"},
        {"Practice", "Enter your team's practice schedule here"},
        {"Combined", "Click here to combine the game and practice schedules"},
        {"Teams", "Enter all the teams to be scheduled or tracked"},
        {"Games", "Enter or create your league schedule and track game scores"},
        {"Standings", "Compile your league's standing or manually enter the standings"},
    };
    const QString caption = lblTabs[std::size_t(qBound(1, index, 3))]->Caption();
    for (const auto &[tab, text] : texts) {
        if (caption == QLatin1String(tab)) {
            lblStatusLine.setCaption(QLatin1String(text));
            return;
        }
    }
}

void frmPlanner::mnuHelp_Click(int index)
{
    if (index == 0) {
        GroupPush3D1[5]->setValue(true);
    } else if (index == 1) {
        if (OrderPort *order = m_app.service<OrderPort>())
            order->showOrderForm();
    } else if (index == 2) {
        ShowMainMenuPanel(m_app, 0);
    }
}

// --- the host's calls across the editing pieces ---

void frmPlanner::setSortChecks(bool ascending, bool descending)
{
    mnuSort->setChecked(ascending);
    mnuSortD->setChecked(descending);
}

void frmPlanner::popupTableMenu(QPoint globalPos)
{
    mnuTable->submenu()->popup(globalPos);
}

void frmPlanner::StatGrid_Click()
{
    editor->StatGrid_Click();
}

void frmPlanner::hideCellEditor()
{
    editor->hide();
}

void frmPlanner::mnuMove_Click(int index)
{
    table->mnuMove_Click(index);
}

void frmPlanner::RecalcPlanTimes()
{
    table->RecalcPlanTimes();
}

void frmPlanner::RenumberRows()
{
    table->RenumberRows();
}

void frmPlanner::StatGrid_DblClick()
{
    table->StatGrid_DblClick();
}
