/*
 * Builds the program's main window and routes its ribbon and menu commands to the other
 * subsystems, which it reaches through port interfaces looked up in App. The constructor makes the
 * ribbon, then the menus, and hooks the handlers. The window buttons hold the central state: which
 * one is down decides where saving and status text go, and whether the Team button is visible
 * tells if a team is shown. Most commands run inside guardedRun, so a failing subsystem does not
 * break the event loop. Closing passes through RunExit once, with m_exitDone marking that it is
 * done.
 */
#include "shell/mainmenu.h"
#include "shell/ribbonpictures.h"

#include "platform/controlnames.h"
#include "platform/filenames.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "platform/waitpointer.h"
#include "shell/app.h"
#include "shell/childlayout.h"
#include "shell/childwindow.h"
#include "shell/frmcalc.h"
#include "shell/frmstatus.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "shell/startup.h"


#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace {

// All four are twips. A button starts at 45 and is 330 high, so it ends at 375 and leaves 60 free
// below it in the ribbon.
constexpr int RibbonHeight = 435;
constexpr int ButtonWidth = 360;
constexpr int ButtonHeight = 330;
constexpr int ButtonTop = 45;

// Both tables are indexed by window kind, in the order of the GroupPushForm buttons, so a change
// of order there has to be made here too. The planner has an empty tip, which blanks the status
// line when it is hovered with auto help on.
const char *const WindowLabels[6] = {"Planner", "Team", "Game", "Stats", "Filter", "Graph"};
const char *const WindowTips[6] = {
    "",
    "Display the Team Form",
    "Display the Game Form",
    "Display the Stat Viewer",
    "Display the Stat Filter dialogue window",
    "Display the Graphics Viewer",
};

// Gives a reference, so callers need no null check, but throws RunError 5 when the service is
// absent. Calls therefore belong inside guardedRun or in a method whose caller has a trap. Where a
// missing subsystem is acceptable, the code asks m_app.service directly and tests the pointer.
template <class I> I &port(App &app)
{
    I *p = app.service<I>();
    if (!p)
        throw RunError(5, QStringLiteral("a subsystem is not wired"));
    return *p;
}

} // namespace

// Draws the picture for a name in a 20 by 18 pixel space, so the coordinates below are pixels and
// not twips. A name that matches no branch yields a fully transparent picture rather than an
// error.
QPixmap ribbonPicture(const QString &name)
{
    QPixmap pm(20, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(40, 40, 40), 1.2);
    p.setPen(ink);
    // Outlines a sheet with its upper right corner cut off by 4. For page(5, 1, 11, 15) the cut
    // runs from (12, 1) to (16, 5) and the sheet ends at (16, 16). Pictures with two sheets draw
    // the front one last, so that it covers the other.
    auto page = [&](qreal x, qreal y, qreal w, qreal h) {
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x + w - 4, y);
        path.lineTo(x + w, y + 4);
        path.lineTo(x + w, y + h);
        path.lineTo(x, y + h);
        path.closeSubpath();
        p.fillPath(path, Qt::white);
        p.drawPath(path);
    };
    if (name == QLatin1String("new")) {
        page(5, 1, 11, 15);
        p.setPen(QPen(QColor(220, 170, 0), 1.5));
        p.drawLine(QPointF(14, 10), QPointF(14, 16));
        p.drawLine(QPointF(11, 13), QPointF(17, 13));
    } else if (name == QLatin1String("open")) {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(2, 5, 15, 10));
        p.drawRect(QRectF(2, 3, 6, 2));
    } else if (name == QLatin1String("save")) {
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(3, 2, 14, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 2, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6, 10, 8, 6));
    } else if (name == QLatin1String("print") || name == QLatin1String("printred")) {
        // The two printer pictures differ only in the colour of the body. The red one goes with
        // the "red" tag on the print button, which the hover tips read as a held page;
        // ejectHeldPage sets the plain one again.
        page(6, 1, 8, 6);
        p.setBrush(name == QLatin1String("printred") ? QColor(200, 40, 40) : QColor(160, 160, 160));
        p.drawRect(QRectF(2, 7, 16, 6));
        page(6, 11, 8, 5);
    } else if (name == QLatin1String("preview")) {
        page(2, 1, 11, 15);
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(12, 9), 4, 4);
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(15, 12), QPointF(18, 16));
    } else if (name == QLatin1String("copy")) {
        page(2, 1, 9, 11);
        page(8, 5, 9, 12);
    } else if (name == QLatin1String("cut")) {
        p.drawLine(QPointF(6, 2), QPointF(13, 12));
        p.drawLine(QPointF(14, 2), QPointF(7, 12));
        p.drawEllipse(QPointF(5, 14), 2.5, 2.5);
        p.drawEllipse(QPointF(15, 14), 2.5, 2.5);
    } else if (name == QLatin1String("paste")) {
        p.setBrush(QColor(170, 120, 60));
        p.drawRect(QRectF(3, 3, 12, 14));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6, 1, 6, 3));
        page(9, 7, 9, 10);
    } else if (name == QLatin1String("planner")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 2, 16, 14));
        p.fillRect(QRectF(2.5, 2.5, 15, 3), QColor(200, 40, 40));
        // Gives vertical lines at 6, 10 and 14, and the loop after it gives horizontal ones at 9,
        // 12 and 15, all below the red header band.
        for (int x = 6; x < 18; x += 4)
            p.drawLine(QPointF(x, 6), QPointF(x, 16));
        for (int y = 9; y < 16; y += 3)
            p.drawLine(QPointF(2, y), QPointF(18, y));
    } else if (name == QLatin1String("help")) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        p.setPen(QColor(0, 0, 160));
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("?"));
    } else if (name == QLatin1String("team")) {
        p.setBrush(QColor(60, 110, 60));
        p.drawEllipse(QPointF(6, 5), 3, 3);
        p.drawEllipse(QPointF(14, 5), 3, 3);
        p.drawRoundedRect(QRectF(1, 9, 10, 8), 3, 3);
        p.drawRoundedRect(QRectF(9, 9, 10, 8), 3, 3);
    } else if (name == QLatin1String("game")) {
        p.setBrush(QColor(140, 70, 30));
        p.drawEllipse(QRectF(2, 4, 16, 10));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(6, 9), QPointF(14, 9));
        for (int x = 8; x <= 12; x += 2)
            p.drawLine(QPointF(x, 7.5), QPointF(x, 10.5));
    } else if (name == QLatin1String("stats")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1, 1, 18, 16));
        for (int y = 5; y < 17; y += 4)
            p.drawLine(QPointF(1, y), QPointF(19, y));
        p.drawLine(QPointF(7, 1), QPointF(7, 17));
        p.drawLine(QPointF(13, 1), QPointF(13, 17));
    } else if (name == QLatin1String("filter")) {
        QPainterPath path;
        path.moveTo(2, 2);
        path.lineTo(18, 2);
        path.lineTo(12, 9);
        path.lineTo(12, 16);
        path.lineTo(8, 14);
        path.lineTo(8, 9);
        path.closeSubpath();
        p.fillPath(path, QColor(80, 140, 210));
        p.drawPath(path);
    } else if (name == QLatin1String("graph")) {
        p.setBrush(QColor(80, 140, 210));
        p.drawRect(QRectF(3, 9, 3, 7));
        p.setBrush(QColor(210, 80, 80));
        p.drawRect(QRectF(8, 4, 3, 12));
        p.setBrush(QColor(90, 170, 90));
        p.drawRect(QRectF(13, 7, 3, 9));
        p.drawLine(QPointF(1, 16.5), QPointF(19, 16.5));
    }
    return pm;
}

// The order matters: buildRibbon creates Picture1, which the layout takes next, and the controls
// can be named only once ribbon and menus both exist. The child area is the one item with a
// stretch factor, so it gets all height beyond the fixed ribbon.
Mainmenu::Mainmenu(App &app) : QMainWindow(nullptr), m_app(app), m_mdi(new QMdiArea)
{
    setWindowTitle(Prompts::programName());
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildRibbon();
    layout->addWidget(Picture1->widget());
    layout->addWidget(m_mdi, 1);
    // A child window larger than a frame made smaller stays reachable: the frame scrolls to
    // its far edges, its buttons and its title bar's controls.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(central);
    buildMenus();

    nameControls({NAMED(Picture1), NAMED(GroupPush3D1), NAMED(GroupEdit3D1), NAMED(GroupPushForm), NAMED(Help3D1),
                  NAMED(lblForm), NAMED(menuFile), NAMED(menuNew), NAMED(menuOpenFile), NAMED(mnuPlaybook),
                  NAMED(menuOpenSituation), NAMED(menuClose), NAMED(mnuOpenPlanner), NAMED(menuBackup),
                  NAMED(menuBackupA), NAMED(mnuArchive), NAMED(mnuRename), NAMED(menuDelete), NAMED(mnuPageSetup),
                  NAMED(mnuPrinterSetup), NAMED(mnuPrint), NAMED(mnuEjectPrint), NAMED(OpenFileList),
                  NAMED(OpenFileList2), NAMED(menuExit), NAMED(menuLineup), NAMED(menuPlayers), NAMED(menuField),
                  NAMED(menuFields), NAMED(menuFonts), NAMED(mnuPlanner), NAMED(menuCalc), NAMED(menuStartPath),
                  NAMED(menuPath), NAMED(menuSound), NAMED(mnuFont), NAMED(menuText), NAMED(menuForms),
                  NAMED(menuChangeWindow), NAMED(mnuArrange), NAMED(menuColor), NAMED(menuForecolor), NAMED(mnuOrder),
                  NAMED(mnuOrdering), NAMED(menuHelp), NAMED(menuGeneral), NAMED(menuTechnical), NAMED(menuOrderInfo),
                  NAMED(mnuCoupons), NAMED(menuAbout)});
    ChildWindow::giveChildKeysFirst(this, m_mdi);

    MDIForm_Load();
}

Mainmenu::~Mainmenu() = default;

// Creates the buttons at fixed twip positions and sets their starting state first, and hooks the
// click and hover handlers afterwards. Setting a starting value therefore cannot run a command
// before the window is complete.
void Mainmenu::buildRibbon()
{
    Picture1 = std::make_unique<Panel>(this);
    Picture1->widget()->setFixedHeight(twipsToPixels(RibbonHeight));
    Picture1->widget()->setMouseTracking(true);
    Picture1->onMouseMove = [this](int, int, int, int) { Picture1_MouseMove(); };
    QWidget *ribbon = Picture1->widget();

    // The x position is in twips; top and size are the same for every button. Only the window
    // buttons are given windowButtons, the group that writeStatus later asks for the one that is
    // down. The others pass null and stand alone.
    auto makeButton = [&](int x, const char *picture, RibbonGroup *group) {
        auto b = std::make_unique<RibbonButton>(ribbon, group);
        b->Move(x, ButtonTop, ButtonWidth, ButtonHeight);
        b->setPicture(ribbonPicture(QLatin1String(picture)));
        return b;
    };
    GroupPush3D1[3] = makeButton(60, "new", nullptr);
    GroupPush3D1[0] = makeButton(480, "open", nullptr);
    GroupPush3D1[1] = makeButton(900, "save", nullptr);
    // Button 2 sits exactly where button 1 does and stays hidden. It gets no handlers below and
    // has an empty entry in the tip table, so code that shows it must also hide button 1 and hook
    // it up.
    GroupPush3D1[2] = makeButton(900, "save", nullptr);
    GroupPush3D1[2]->setVisible(false);
    // There is nothing to save until a team is open, so the save button starts disabled.
    GroupPush3D1[1]->setEnabled(false);
    GroupEdit3D1[0] = makeButton(1395, "print", nullptr);
    GroupEdit3D1[4] = makeButton(1860, "preview", nullptr);
    GroupEdit3D1[4]->setEnabled(false);
    GroupEdit3D1[4]->setToolTipText(QStringLiteral("Print Preview"));
    GroupEdit3D1[1] = makeButton(2370, "copy", nullptr);
    GroupEdit3D1[2] = makeButton(2730, "cut", nullptr);
    GroupEdit3D1[3] = makeButton(3135, "paste", nullptr);
    GroupPushForm[0] = makeButton(3600, "planner", &windowButtons);
    Help3D1 = makeButton(4020, "help", nullptr);
    lblForm = std::make_unique<Panel>(ribbon);
    // The room between the help button and the window buttons, and a size at which "Planner"
    // fits in it.
    lblForm->Move(4388, 75, 630, 270);
    lblForm->setBevelOuter(Panel::Inset);
    lblForm->setFontSize(6.75);
    lblForm->setVisible(false);
    const char *formPictures[6] = {"planner", "team", "game", "stats", "filter", "graph"};
    for (int k = 1; k < 6; ++k) {
        // Places the buttons 405 apart, which is 360 of width and a gap of 45: Team at 5025, Graph
        // at 6645. They start hidden, and the visibility of the Team button is what teamShown goes
        // by, so showing it changes how status text and printing behave.
        GroupPushForm[k] = makeButton(5025 + 405 * (k - 1), formPictures[k], &windowButtons);
        GroupPushForm[k]->setVisible(false);
    }
    // Team counts as the pressed window button from the start, although it is still hidden. Help
    // also starts down, and hoverStep reads that state, so tips are on until the user turns them
    // off.
    GroupPushForm[1]->setValueQuiet(true);
    Help3D1->setValueQuiet(true);

    // The separators: a grey and a white line.
    for (int x : {1320, 3540}) {
        // The second line lies one pixel to the right of the first whatever the twip scale, which
        // keeps the pair touching. The x values fall in the gaps between groups: 1320 lies between
        // the save button's end at 1260 and print at 1395.
        for (int k = 0; k < 2; ++k) {
            auto *line = new QWidget(ribbon);
            line->setAutoFillBackground(true);
            QPalette pal = line->palette();
            pal.setColor(QPalette::Window, k == 0 ? QColor(128, 128, 128) : QColor(255, 255, 255));
            line->setPalette(pal);
            line->setGeometry(twipsToPixels(x) + k, twipsToPixels(ButtonTop), 1, twipsToPixels(ButtonHeight));
        }
    }

    // Number 2 is left out because it is the hidden twin of the save button. Each handler copies
    // k, as the loop variable is gone by the time a click arrives.
    for (int k : {0, 1, 3}) {
        GroupPush3D1[k]->onClick = [this, k](bool v) { GroupPush3D1_Click(k, v); };
        GroupPush3D1[k]->onMouseMove = [this, k](int, int, int, int) { GroupPush3D1_MouseMove(k); };
    }
    for (int k = 0; k < 5; ++k) {
        GroupEdit3D1[k]->onClick = [this, k](bool v) { GroupEdit3D1_Click(k, v); };
        GroupEdit3D1[k]->onMouseMove = [this, k](int, int, int, int) { GroupEdit3D1_MouseMove(k); };
    }
    for (int k = 0; k < 6; ++k) {
        GroupPushForm[k]->onClick = [this, k](bool v) { GroupPushForm_Click(k, v); };
        GroupPushForm[k]->onMouseMove = [this, k](int, int, int, int) { GroupPushForm_MouseMove(k); };
    }
    Help3D1->onClick = [this](bool v) { Help3D1_Click(v); };
    Help3D1->onMouseMove = [this](int, int, int, int) { Help3D1_MouseMove(); };
    // A click on the planner's button while it is down lets the button up, which brings nothing
    // forward; with the planner minimised the user asked for it back, so the button goes down
    // again and shows it. This runs after the button's own click handling.
    if (auto *plannerButton = qobject_cast<QAbstractButton *>(GroupPushForm[Planner]->widget())) {
        QObject::connect(plannerButton, &QAbstractButton::clicked, plannerButton, [this] {
            // A button that is down now was pressed by this very click, and its own handler has
            // already shown the planner. Only a click that let it up goes on, and then only for an
            // open, minimized planner; without a planner service nothing happens.
            if (GroupPushForm[Planner]->Value())
                return;
            PlannerPort *planner = m_app.service<PlannerPort>();
            if (planner && planner->isOpen() && planner->isMinimized())
                GroupPushForm[Planner]->setValue(true);
        });
    }
}

// The item is owned by m_separators and lives as long as the window. The returned pointer is only
// for looking at and must not be deleted.
MenuItem *Mainmenu::separator(QWidget *menu)
{
    m_separators.push_back(std::make_unique<MenuItem>(menu, QStringLiteral("-")));
    return m_separators.back().get();
}

// Items appear in the order they are created, so moving a line moves the menu entry. Many start
// hidden or disabled and are switched on by state elsewhere. The click handlers are hooked in a
// block at the end, when all the items they belong to exist.
void Mainmenu::buildMenus()
{
    QMenuBar *bar = menuBar();
    auto item = [](QWidget *menu, const char *caption) {
        return std::make_unique<MenuItem>(menu, QString::fromLatin1(caption));
    };

    // File
    menuFile[1] = item(bar, "&File");
    QMenu *file = menuFile[1]->submenu();
    menuNew = item(file, "&New Team");
    menuOpenFile = item(file, "&Open Team");
    menuOpenFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuPlaybook = item(file, "&Playbook");
    QMenu *playbook = mnuPlaybook->submenu();
    // The index names the command and not its place in the menu: 3 and 4 are not created here, so
    // code that goes through this array has to allow for the gap.
    menuOpenSituation[0] = item(playbook, "Open &Playbook File");
    menuOpenSituation[1] = item(playbook, "&Save Playbook File As");
    menuOpenSituation[2] = item(playbook, "New Playbook File");
    menuOpenSituation[5] = item(playbook, "Import Play");
    menuOpenSituation[6] = item(playbook, "Export Play");
    menuClose = item(file, "&Close Team");
    menuClose->setEnabled(false);
    separator(file);
    mnuOpenPlanner = item(file, "Open Planner File");
    separator(file);
    menuBackup = item(file, "&Backup Team");
    QMenu *backup = menuBackup->submenu();
    menuBackupA[0] = item(backup, "Backup Team to &A:");
    menuBackupA[1] = item(backup, "Backup Team to &B:");
    menuBackupA[2] = item(backup, "Backup Team to &Other Drive:");
    menuBackupA[3] = item(backup, "Restore from Backup");
    mnuArchive = item(file, "Archive Team");
    mnuRename = item(file, "&Rename Team");
    mnuRename->setEnabled(false);
    menuDelete = item(file, "&Delete Team");
    separator(file);
    mnuPageSetup = item(file, "Pa&ge Setup");
    mnuPrinterSetup = item(file, "&Printer Setup");
    mnuPrint = item(file, "Print F&orm");
    mnuPrint->setEnabled(false);
    // Hidden at first, since there is normally no held page. It is one of the three signs of a
    // held page, with the red picture and the tag, that ejectHeldPage takes away.
    mnuEjectPrint = item(file, "Printer Formfeed");
    mnuEjectPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuEjectPrint->setVisible(false);
    separator(file);
    // The two captions stay empty until showRecentTeams fills them in from ShellState and hides
    // the one that has no team.
    OpenFileList = item(file, "");
    OpenFileList2 = item(file, "");
    separator(file);
    menuExit = item(file, "E&xit");
    // Ctrl+Q, not Ctrl+X: Ctrl+X, Ctrl+C and Ctrl+V stay cut, copy and paste in every text box.
    menuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Line Up
    menuFile[2] = item(bar, "&Line Up");
    QMenu *lineup = menuFile[2]->submenu();
    // Numbering starts at 1, so entry 0 is a null placeholder that must never be passed to item.
    // Entries of "-" become separators, which therefore use up a number as well: 3, 5 and 10.
    const char *lineupCaptions[11] = {nullptr, "Field &Layout", "&Playbook", "-", "&Copy Existing Layout", "-",
                                      "Show &Positions", "Show &Names", "Show &Field Icons", "Show Positions as", "-"};
    for (int k = 1; k <= 10; ++k) {
        menuLineup[k] = item(lineup, lineupCaptions[k]);
        if (k == 9) {
            // The submenu is filled as soon as item 9 exists, because its entries need that item's
            // menu as their parent.
            QMenu *as = menuLineup[9]->submenu();
            menuPlayers[0] = item(as, "&Position Abbrev. Symbols");
            menuPlayers[1] = item(as, "&Simulated Players");
            menuPlayers[2] = item(as, "&Numbered Symbols");
        }
    }
    for (int k : {1, 2, 3, 6, 9})
        menuLineup[k]->setVisible(false);
    menuField = item(lineup, "&Fields");
    menuFields[1] = item(menuField->submenu(), "Midfield View");
    menuFields[2] = item(menuField->submenu(), "EndZone View");
    menuFonts[0] = item(lineup, "-");
    menuFonts[1] = item(lineup, "Fonts");
    // The whole menu starts out both hidden and disabled, so both have to be undone for it to
    // become usable.
    menuFile[2]->setVisible(false);
    menuFile[2]->setEnabled(false);

    // Utilities
    menuFile[3] = item(bar, "&Utilities");
    QMenu *utilities = menuFile[3]->submenu();
    mnuPlanner = item(utilities, "PlenkPlanner");
    menuCalc = item(utilities, "&Calculator");
    // Ctrl+Shift+C, not Ctrl+C, which stays copy in the text boxes.
    menuCalc->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menuStartPath = item(utilities, "Set Start Up &Path");
    menuPath = item(menuStartPath->submenu(), "c:\\kavel");
    menuSound = item(utilities, "&Sound Off");
    menuSound->setVisible(false);
    mnuFont = item(utilities, "&Default Font");

    // Window
    menuFile[4] = item(bar, "&Window");
    QMenu *window = menuFile[4]->submenu();
    menuText[0] = item(window, "&Stat Viewer");
    menuText[0]->setVisible(false);
    separator(window);
    menuForms = item(window, "Open Forms:");
    menuForms->setEnabled(false);
    const char *formCaptions[8] = {nullptr, "&Team Form", "&Game Form", "&Stat Viewer", "Ca&lculator",
                                   "&Help", "&Order Form            ", "Graphics &Viewer"};
    for (int k = 1; k <= 7; ++k) {
        // These entries double as state: GroupPushForm_Click takes a visible entry 7 to mean that
        // the Graphics Viewer is open, and the copy button's tip checks entry 1 for the Team form.
        // Showing or hiding one thus affects more than the menu.
        menuChangeWindow[k] = item(window, formCaptions[k]);
        menuChangeWindow[k]->setVisible(false);
    }
    menuChangeWindow[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    separator(window);
    mnuArrange[0] = item(window, "&Cascade");
    mnuArrange[1] = item(window, "Tile &Across");
    mnuArrange[2] = item(window, "Tile &Down");
    mnuArrange[3] = item(window, "Arrange &Icons");
    // Neither tiling command is hooked or handled; mnuArrange_Click acts on 0 and 3 only.
    mnuArrange[1]->setVisible(false);
    mnuArrange[2]->setVisible(false);
    menuColor[1] = item(window, "Co&lor   ");
    const char *colourCaptions[8] = {nullptr, "&Menu / Status Bar Text", "Menu / Status Bar &Background",
                                     "&Form Header color", "Dialog box &Text", "Dialog box Bac&kground",
                                     "&Desktop", "&Highlighted Character"};
    for (int k = 1; k <= 7; ++k)
        menuForecolor[k] = item(menuColor[1]->submenu(), colourCaptions[k]);
    menuColor[1]->setVisible(false);

    // Order Now
    mnuOrder = item(bar, "&Order Now");
    const char *orderCaptions[5] = {nullptr, "by &Phone", "by &Mail", "by &Fax", "by &Internet"};
    for (int k = 1; k <= 4; ++k)
        mnuOrdering[k] = item(mnuOrder->submenu(), orderCaptions[k]);
    mnuOrder->setVisible(false);

    // Help
    menuHelp = item(bar, "&Help");
    QMenu *help = menuHelp->submenu();
    const char *helpCaptions[7] = {nullptr, "&General", "&Index / Commands", "Installation &Notes",
                                   "View Manual (pdf)", "View Playbook Manual (pdf)", "View Live Game Manual (pdf)"};
    for (int k = 1; k <= 6; ++k)
        menuGeneral[k] = item(help, helpCaptions[k]);
    menuGeneral[1]->setShortcut(QKeySequence(Qt::Key_F1));
    menuGeneral[2]->setShortcut(QKeySequence(Qt::Key_F2));
    // Entries 2 and 3 are hidden. Their handler is hooked like the others, but answers with the
    // message that help is not available yet.
    menuGeneral[2]->setVisible(false);
    menuGeneral[3]->setVisible(false);
    menuTechnical = item(help, "&Technical Support Line");
    separator(help);
    menuOrderInfo = item(help, "&Order Form");
    mnuCoupons = item(help, "Print Discount &Coupons");
    mnuCoupons->setVisible(false);
    separator(help);
    menuAbout = item(help, "&About  / Mainmenu");

    // The commands of this window; the other subsystems hook theirs onto the items.
    for (int k = 1; k <= 4; ++k)
        menuFile[k]->onClick = [this, k] { menuFile_Click(k); };
    menuNew->onClick = [this] { guardedRun(m_app, [this] { port<TeamFilesPort>(m_app).menuNew_Click(); }); };
    menuOpenFile->onClick = [this] { guardedRun(m_app, [this] { port<TeamFilesPort>(m_app).menuOpenFile_Click(); }); };
    mnuOpenPlanner->onClick = [this] { mnuOpenPlanner_Click(); };
    mnuPageSetup->onClick = [this] { mnuPageSetup_Click(); };
    mnuPrinterSetup->onClick = [this] { mnuPrinterSetup_Click(); };
    mnuPrint->onClick = [this] { mnuPrint_Click(); };
    mnuEjectPrint->onClick = [this] { mnuEjectPrint_Click(); };
    menuExit->onClick = [this] { menuExit_Click(); };
    menuFonts[1]->onClick = [this] { menuFonts_Click(1); };
    mnuPlanner->onClick = [this] { mnuPlanner_Click(); };
    menuCalc->onClick = [this] { menuCalc_Click(); };
    mnuFont->onClick = [this] { mnuFont_Click(); };
    // menuText_Click has no trap of its own and may throw through port, so the menu wraps it here.
    // GroupPushForm_Click calls it inside its own guarded step.
    menuText[0]->onClick = [this] { guardedRun(m_app, [this] { menuText_Click(0); }); };
    for (int k = 1; k <= 7; ++k)
        menuChangeWindow[k]->onClick = [this, k] { menuChangeWindow_Click(k); };
    mnuArrange[0]->onClick = [this] { mnuArrange_Click(0); };
    mnuArrange[3]->onClick = [this] { mnuArrange_Click(3); };
    for (int k = 1; k <= 6; ++k)
        menuGeneral[k]->onClick = [this, k] { menuGeneral_Click(k); };
    menuOrderInfo->onClick = [this] { guardedRun(m_app, [this] { port<OrderPort>(m_app).showOrderForm(); }); };
    menuAbout->onClick = [this] { menuAbout_Click(); };
}


// --- window events ---

void Mainmenu::MDIForm_Load()
{
    move(twipsToPixels(10), twipsToPixels(10));
    MDIForm_Resize();
}

// Keeps an already created progress box centred on the frame and does not create one. A frame at x
// 100 that is 1000 wide puts a box 400 wide at 100 + 300 = 400. A minimized frame has no useful
// geometry, so the box stays where it is.
void Mainmenu::MDIForm_Resize()
{
    if (isMinimized())
        return;
    frmStatus *box = m_app.existing<frmStatus>();
    if (!box)
        return;
    const QRect main = frameGeometry();
    box->move(main.x() + (main.width() - box->width()) / 2, main.y() + (main.height() - box->height()) / 2);
}

void Mainmenu::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void Mainmenu::closeEvent(QCloseEvent *event)
{
    // Set when RunExit has already done its work, either here or in menuExit_Click. Without this
    // test the close() call in menuExit_Click would run the whole exit a second time.
    if (m_exitDone) {
        event->accept();
        return;
    }
    // Starting from Stopped means that an error trapped by guardedRun, which leaves outcome
    // untouched, keeps the window open instead of closing it with the exit half done.
    ExitOutcome outcome = ExitOutcome::Stopped;
    guardedRun(m_app, [&] { outcome = RunExit(m_app); });
    if (outcome == ExitOutcome::Stopped) {
        event->ignore();
        return;
    }
    // A settings file that could not be written was reported; closing the frame still ends
    // the program rather than leave it running without a window.
    m_exitDone = true;
    if (outcome == ExitOutcome::WriteFailed)
        EndProgram(m_app);
    event->accept();
}

// --- status lines ---

bool Mainmenu::teamShown() const
{
    return GroupPushForm[Team]->Visible();
}

// Sends the text to one place only. Without a team it goes to the general line; otherwise to the
// window whose button is down. If no button is down, or the planner's is, the text is dropped. The
// graph takes it only with graphToo, which ordinary hover tips leave false and the help button
// sets.
void Mainmenu::writeStatus(const QString &text, bool graphToo)
{
    if (!teamShown()) {
        SetGeneralStatusLine(m_app, text);
        return;
    }
    RibbonButton *down = windowButtons.down();
    if (!down)
        return;
    guardedRun(m_app, [&] {
        if (down == GroupPushForm[Team].get())
            port<TeamWindowPort>(m_app).setStatusLine(text);
        else if (down == GroupPushForm[Game].get())
            port<GameWindowPort>(m_app).setStatusLine(text);
        else if (down == GroupPushForm[Stats].get())
            port<ViewerPort>(m_app).setStatusLine(text);
        else if (down == GroupPushForm[Filter].get())
            port<ReportsPort>(m_app).setFilterStatusLine(text);
        else if (down == GroupPushForm[Graph].get() && graphToo)
            port<ViewerPort>(m_app).setGraphStatusLine(text);
    });
}

// --- the window switch ---

bool Mainmenu::treatMinimizedMark(int kind)
{
    // A press on a minimized window that carries the mark only clears it.
    if (GroupPushForm[kind]->Tag() == QLatin1String("1")) {
        // The mark works once: this press removes it and leaves the window minimized, and the next
        // press finds no mark and shows the window. Callers skip their show() when this returns
        // true.
        GroupPushForm[kind]->setTag(QString());
        return true;
    }
    return false;
}

// Called for releases as well as presses. A release only notes its index and leaves after pending
// events have run; a press does the switching. Since events run first, another click may be
// handled in full before the rest of this call continues.
void Mainmenu::GroupPushForm_Click(int index, bool value)
{
    if (!value)
        m_lastReleasedWindowButton = index;
    QCoreApplication::processEvents();
    WaitPointer wait;
    if (!value)
        return;
    // Takes the noted release and resets it to -1, so that a later press cannot pick up an old
    // one. If Stats was down and Game is pressed, this yields Stats, and a refused Game press puts
    // that button down again.
    const int released = std::exchange(m_lastReleasedWindowButton, -1);
    // In Qt, disabling a widget that has the keyboard focus makes it give the focus up; enabling
    // it at once leaves it ready for the next click. The button therefore does not hold on to the
    // focus that the opened window needs.
    GroupPushForm[index]->setEnabled(false);
    GroupPushForm[index]->setEnabled(true);

    // The work is a lambda so that guardedRun can trap it as a whole and hand back the error
    // number, which is tested for lack of memory below. A return in here leaves only the step, not
    // the handler.
    auto step = [&] {
        switch (index) {
        case Planner:
            port<PlannerPort>(m_app).show();
            lblForm->setCaption(QLatin1String(WindowLabels[Planner]));
            break;
        case Team: {
            lblForm->setCaption(QLatin1String(WindowLabels[Team]));
            TeamWindowPort &team = port<TeamWindowPort>(m_app);
            // A minimized Team form is brought back unless it carries the mark. One that is
            // already up also gets its roster focused, which has to follow show() so that the
            // window is in front first.
            if (team.isMinimized()) {
                if (!treatMinimizedMark(Team))
                    team.show();
            } else {
                team.show();
                if (team.rosterShown())
                    team.focusRoster();
            }
            break;
        }
        case Game: {
            // Both conditions are checked before giving up, so an empty roster and an open
            // Graphics Viewer produce two messages in a row. The game window, the label and the
            // status text are touched only after both have passed.
            bool refused = false;
            if (port<TeamWindowPort>(m_app).rosterCount() == 0) {
                m_app.prompts().msgBox(QStringLiteral("Please Enter players first, <alt><A> or click the <Add> button"));
                refused = true;
            }
            if (menuChangeWindow[7]->Visible()) {
                m_app.prompts().msgBox(QStringLiteral("Please exit the Graphics Viewer to conserve system resources"));
                // The ordinary setValue runs the Graph button's own handler, which brings the
                // viewer forward. If that has let the Game button up, the step below that puts the
                // earlier button down again finds nothing to do.
                GroupPushForm[Graph]->setValue(true);
                refused = true;
            }
            if (refused) {
                // The window in front stays so, and so does its button: left down, the Game
                // button took the tips meant for that window, and its next press only brought
                // it up.
                if (GroupPushForm[Game]->Value() && released >= 0 && released != Game && GroupPushForm[released]->Visible())
                    GroupPushForm[released]->setValueQuiet(true);
                return;
            }
            lblForm->setCaption(QLatin1String(WindowLabels[Game]));
            port<TeamWindowPort>(m_app).setEditLock(QStringLiteral("N"));
            SetGeneralStatusLine(m_app, QStringLiteral("Loading Game Form please wait ...."));
            GameWindowPort &game = port<GameWindowPort>(m_app);
            // The mark is looked at only for a minimized window, because || stops at the first
            // true part. A window that is not minimized is always shown and keeps any mark it has.
            if (!game.isMinimized() || !treatMinimizedMark(Game))
                game.show();
            break;
        }
        case Stats: {
            ViewerPort &viewer = port<ViewerPort>(m_app);
            if (viewer.isMinimized()) {
                if (!treatMinimizedMark(Stats))
                    viewer.show();
            } else {
                lblForm->setCaption(QLatin1String(WindowLabels[Stats]));
                // Goes through menuText_Click, which shows the viewer only while a team is open.
                // The label changes only on this path, not when a minimized viewer is brought
                // back.
                menuText_Click(0);
            }
            break;
        }
        case Filter: {
            lblForm->setCaption(QLatin1String(WindowLabels[Filter]));
            // Puts an arrow on top of the wait pointer set at the start, since the user has to
            // work in the filter dialogue. Qt stacks override cursors, so each one needs its own
            // restore; the Restore object sees to it on every way out, exceptions included.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            struct Restore {
                ~Restore() { QApplication::restoreOverrideCursor(); }
            } restore;
            ReportsPort &reports = port<ReportsPort>(m_app);
            ViewerPort &viewer = port<ViewerPort>(m_app);
            reports.hideStatFilter();
            // TEAM stands unless the viewer's selection matches a player entry. Entries are
            // compared without surrounding blanks while the selection is taken as it is: a
            // selection "QB 1" matches the entry "  QB 1 " and becomes the subject.
            QString subject = QStringLiteral("TEAM");
            const QString selected = viewer.SelectedPlayer();
            for (const QString &entry : viewer.PlayerEntries()) {
                if (selected == entry.trimmed()) {
                    subject = selected;
                    break;
                }
            }
            const QString result =
                reports.showStatFilter(subject, viewer.nameColumnWidth());
            viewer.show();
            // Cancel skips only the compiling. In either case the viewer is already shown again
            // and the Stats button is pressed afterwards, which runs this handler anew for Stats
            // and moves the pressed state away from Filter.
            if (result != QLatin1String("cancel"))
                reports.CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
            GroupPushForm[Stats]->setValue(true);
            break;
        }
        default:
            break;
        }
    };

    if (index == Graph) {
        // Each step of the Graph kind goes on when the one before failed.
        lblForm->setCaption(QLatin1String(WindowLabels[Graph]));
        ViewerPort *viewer = m_app.service<ViewerPort>();
        if (!viewer)
            return;
        // "Stats" is the column drawn when nothing better is known: if reading the sort column
        // fails, or if it still holds the prompt "Sort by". The graph is then shown with that
        // default instead of not at all.
        QString column = QStringLiteral("Stats");
        PassOver([&] {
            const QString sort = viewer->SortColumn();
            if (sort != QLatin1String("Sort by"))
                column = sort;
        });
        PassOver([&] { viewer->showGraph(column); });
        return;
    }

    // Out of memory: the window that could not come up goes again.
    if (guardedRun(m_app, step) == RunError::OutOfMemory) {
        guardedRun(m_app, [&] {
            if (index == Game)
                port<GameWindowPort>(m_app).close();
            else if (index == Stats)
                port<ViewerPort>(m_app).close();
            else if (index == Filter)
                port<ReportsPort>(m_app).closeStatFilter();
        });
    }
}

// --- file, edit and help buttons ---

void Mainmenu::GroupPush3D1_Click(int index, bool value)
{
    // Letting the button up at the end of this method arrives here again with false, and this test
    // stops it from running the command twice.
    if (!value)
        return;
    RibbonButton &button = *GroupPush3D1[index];
    button.setEnabled(false);
    button.setEnabled(true);
    guardedRun(m_app, [&] {
        TeamFilesPort &files = port<TeamFilesPort>(m_app);
        if (index == 0) {
            files.menuOpenFile_Click();
        } else if (index == 1) {
            // Three separate tests rather than a chain, each reading its own window button. The
            // Team form saves either the play or the player and team, depending on its mode.
            if (GroupPushForm[Team]->Value()) {
                TeamWindowPort &team = port<TeamWindowPort>(m_app);
                if (team.playbookMode()) {
                    team.pressPlaySave();
                } else {
                    files.SaveShownPlayerAndTeam();
                }
            }
            if (GroupPushForm[Game]->Value()) {
                GameWindowPort &game = port<GameWindowPort>(m_app);
                // A Save caption of "&Add Game" means the game has not been added yet, and the
                // ribbon's save then leaves it alone: adding takes the game form's own button.
                if (game.SaveMode() != QLatin1String("&Add Game"))
                    game.PressSave();
            }
            if (GroupPushForm[Stats]->Value())
                port<ViewerPort>(m_app).SaveStatReport(SaveReportMode::Save);
        } else if (index == 3) {
            button.setEnabled(false);
            button.setEnabled(true);
            files.menuNew_Click();
        }
    });
    // Runs after a failure too, as guardedRun has trapped it, so the button never stays down or
    // highlighted after a command.
    button.setValue(false);
    button.setHoverHighlight(false);
}

void Mainmenu::GroupEdit3D1_Click(int index, bool value)
{
    // The index is cast straight to EditCommand, so the enum's values must follow the button
    // numbers: 0 print, 1 copy, 2 cut, 3 paste, 4 preview.
    if (!value)
        return;
    // The command runs once, inside the press; a failure ends it and is reported once.
    guardedRun(m_app, [&] { port<PrintingPort>(m_app).runEditCommand(EditCommand(index)); });
    GroupEdit3D1[index]->setValueQuiet(false);
    GroupEdit3D1[index]->setHoverHighlight(false);
}

void Mainmenu::Help3D1_Click(bool value)
{
    // The setting is stored before anything else, so it holds even when no team is open. In that
    // case turning help on only gives advice to open a team, and turning it off says nothing.
    m_app.record<ShellState>().session.AutoHelp = value;
    if (!teamShown()) {
        if (value)
            m_app.prompts().msgBox(QStringLiteral("Open a new or existing Team by selecting the <File> menu"));
        return;
    }
    writeStatus(value ? QStringLiteral("Auto Help is on.  Move the mouse pointer over any object on form for help.")
                      : QStringLiteral("Auto Help is now off"),
                true);
}

// --- hover ---

std::vector<RibbonButton *> Mainmenu::ribbonButtons() const
{
    std::vector<RibbonButton *> all;
    for (const auto &b : GroupPush3D1)
        all.push_back(b.get());
    for (const auto &b : GroupEdit3D1)
        all.push_back(b.get());
    for (const auto &b : GroupPushForm)
        all.push_back(b.get());
    all.push_back(Help3D1.get());
    return all;
}

void Mainmenu::ReleaseToolbarButtons()
{
    for (RibbonButton *b : ribbonButtons())
        b->setHoverHighlight(false);
}

// Reaching the bare ribbon means the pointer has left the buttons, so any highlight goes.
void Mainmenu::Picture1_MouseMove()
{
    ReleaseToolbarButtons();
}

// The highlight follows the pointer at all times, but text is written only with auto help on. The
// help button is the exception: its tip appears even with help off, and isHelp also passes as
// graphToo, which lets that tip reach the graph window.
void Mainmenu::hoverStep(RibbonButton *button, const QString &tip, bool isHelp)
{
    for (RibbonButton *b : ribbonButtons())
        b->setHoverHighlight(b == button);
    if (!isHelp && !Help3D1->Value())
        return;
    writeStatus(tip, isHelp);
}

void Mainmenu::GroupPush3D1_MouseMove(int index)
{
    static const char *const tips[4] = {"Open an existing team file for edit", "Save team file changes", "",
                                        "Create a new team"};
    hoverStep(GroupPush3D1[index].get(), QLatin1String(tips[index]), false);
}

void Mainmenu::GroupEdit3D1_MouseMove(int index)
{
    RibbonButton *button = GroupEdit3D1[index].get();
    QString tip;
    switch (index) {
    case 0:
        // The "red" tag marks a page still held in the printer and changes the advice. With the
        // Game form in front the user is told to move to another window; elsewhere the tip offers
        // printing or Ctrl+E. Without the tag the plain tip is used.
        if (GroupEdit3D1[0]->Tag() != QLatin1String("red"))
            tip = QStringLiteral("Print current form to the printer");
        else if (GroupPushForm[Game]->Value())
            tip = QStringLiteral("Printer contains unprinted data.  Move to the Team form or Stat Viewer to eject page");
        else
            tip = QStringLiteral("Printer contains unprinted data.  Click to print the current form. <ctrl-e> formfeed");
        // This branch leaves without calling hoverStep, so it sets the highlight itself. The tip
        // chosen above is dropped in favour of the page count, which is asked for only with auto
        // help on.
        if (teamShown() && GroupPushForm[Stats]->Value()) {
            // The stat viewer shows how many pages the report spans instead.
            for (RibbonButton *b : ribbonButtons())
                b->setHoverHighlight(b == button);
            if (Help3D1->Value())
                guardedRun(m_app, [this] { port<PrintingPort>(m_app).ShowPageSpan(); });
            return;
        }
        break;
    case 1: {
        bool layout = false;
        // The layout wording needs the Team button down, its window open and the field layout
        // showing. An absent team service leaves the clipboard wording, as a hover should not
        // raise an error.
        if (GroupPushForm[Team]->Value() && menuChangeWindow[1]->Visible()) {
            if (TeamWindowPort *team = m_app.service<TeamWindowPort>())
                layout = team->fieldLayoutShown();
        }
        tip = layout ? QStringLiteral("Click to make a copy of the current positioning layout")
                     : QStringLiteral("Copy selected text to the clipboard");
        break;
    }
    case 2:
        tip = QStringLiteral("Cut selected text to the clipboard");
        break;
    case 3:
        tip = QStringLiteral("Paste current clipboard text to the active cell");
        break;
    // The preview button arrives here with an empty tip, so hovering it with auto help on blanks
    // the status line. It has a tooltip of its own.
    default:
        break;
    }
    hoverStep(button, tip, false);
}

void Mainmenu::GroupPushForm_MouseMove(int index)
{
    hoverStep(GroupPushForm[index].get(), QLatin1String(WindowTips[index]), false);
}

void Mainmenu::Help3D1_MouseMove()
{
    hoverStep(Help3D1.get(),
              Help3D1->Value() ? QStringLiteral("The ? button turns on/off auto help")
                               : QStringLiteral("Use the ? button to turn on auto help"),
              true);
}

// --- menus ---

void Mainmenu::menuFile_Click(int index)
{
    static const char *const texts[5] = {
        "",
        "Select a team file to edit or select <Exit> to leave the program",
        "View previously complied team stats or edit files in the editor",
        "Change the screen colors or select an open form",
        "Select <Calculator> or change the screen display",
    };
    if (index >= 1 && index <= 4)
        SetGeneralStatusLine(m_app, QLatin1String(texts[index]));
}

// Calls the button's handler directly, so the short label changes as with a press, but the button
// itself is not put down. mnuPlanner_Click, by contrast, only shows the planner.
void Mainmenu::mnuOpenPlanner_Click()
{
    GroupPushForm_Click(Planner, true);
}

void Mainmenu::mnuPageSetup_Click()
{
    guardedRun(m_app, [this] { port<PrintingPort>(m_app).showPageSetup(); });
}

// The held page is ejected only after the dialog is accepted; Cancel leaves it waiting. Exceptions
// are swallowed here instead of going to guardedRun, so this command reports no errors.
void Mainmenu::mnuPrinterSetup_Click()
{
    try {
        if (!m_app.prompts().printerSetup(m_app.record<SystemPrinter>().dialogPrinter(), PrinterDialogUse::SetUp))
            return;
        ejectHeldPage(EjectCommand::PrinterSetup);
    } catch (const std::exception &) {
        // Cancel and failures end the command quietly.
    }
}

// Needs a team on screen and an accepted printer dialog. A graph goes straight to the print job
// service and leaves any held page alone; without that service nothing is printed.
void Mainmenu::mnuPrint_Click()
{
    if (!teamShown()) {
        m_app.prompts().msgBox(QStringLiteral("No forms to print. Open the team form, game form or stat viewer first"));
        return;
    }
    try {
        if (!m_app.prompts().printerSetup(m_app.record<SystemPrinter>().dialogPrinter()))
            return;
        PrinterJobPort *jobs = m_app.service<PrinterJobPort>();
        if (GroupPushForm[Graph]->Value()) {
            if (jobs)
                jobs->printGraphInColour();
            return;
        }
        // The held page goes out before the new form is printed, so the two do not share a sheet.
        // Pressing the ribbon's print button then runs the same path as a click, which ends in
        // runEditCommand.
        ejectHeldPage(EjectCommand::PrinterSetup);
        GroupEdit3D1[0]->setValue(true);
    } catch (const std::exception &) {
        // Quietly: nothing is printed and no page is ejected.
    }
}

void Mainmenu::mnuEjectPrint_Click()
{
    guardedRun(m_app, [this] { ejectHeldPage(EjectCommand::MainWindowFormFeed); });
}

// With a print job service the whole task is passed on, signs included. Otherwise the picture, the
// tag and the menu item are reset together, because the hover tip reads the tag and would go on
// reporting unprinted data if only the picture changed.
void Mainmenu::ejectHeldPage(EjectCommand command)
{
    if (PrinterJobPort *jobs = m_app.service<PrinterJobPort>()) {
        jobs->ejectHeldPage(command);
        return;
    }
    // Without the print engine nothing was printed: only the signs go.
    GroupEdit3D1[0]->setPicture(ribbonPicture(QStringLiteral("print")));
    GroupEdit3D1[0]->setTag(QString());
    mnuEjectPrint->setVisible(false);
}

void Mainmenu::mnuPlanner_Click()
{
    guardedRun(m_app, [this] { port<PlannerPort>(m_app).show(); });
}

void Mainmenu::menuCalc_Click()
{
    guardedRun(m_app, [this] {
        // This call gives a reference to work with at once, while the Window menu's calculator
        // entry uses existing, which may be null, and so only brings back one already made.
        // Raising and activating put a calculator hidden behind other windows in front.
        frmCalc &calc = m_app.window<frmCalc>();
        calc.show();
        calc.raise();
        calc.activateWindow();
    });
}

void Mainmenu::mnuFont_Click()
{
    guardedRun(m_app, [this] { port<TeamWindowPort>(m_app).ChooseTeamFormFonts(TeamFormFonts::TextBoxes); });
}

void Mainmenu::menuFonts_Click(int index)
{
    if (index == 1)
        guardedRun(m_app, [this] { port<TeamWindowPort>(m_app).ChooseTeamFormFonts(TeamFormFonts::PositionBoxes); });
}

// Does nothing without an open team. Either port may throw when its service is absent, so callers
// must supply the guard.
void Mainmenu::menuText_Click(int index)
{
    if (index != 0)
        return;
    if (port<TeamFilesPort>(m_app).TeamIsOpen())
        port<ViewerPort>(m_app).show();
}

// Each entry brings its window up in its own way: the Team form and calculator in normal size, the
// Stat Viewer maximized, the Game form as it was. Numbers without a case, such as 5 and 7, do
// nothing.
void Mainmenu::menuChangeWindow_Click(int index)
{
    guardedRun(m_app, [&] {
        switch (index) {
        case 1:
            port<TeamWindowPort>(m_app).showNormal();
            break;
        case 2:
            port<GameWindowPort>(m_app).show();
            break;
        case 3:
            port<ViewerPort>(m_app).showMaximized();
            break;
        case 4:
            if (frmCalc *calc = m_app.existing<frmCalc>()) {
                calc->showNormal();
                calc->raise();
                calc->activateWindow();
            }
            break;
        case 6:
            port<OrderPort>(m_app).showOrderForm();
            break;
        default:
            // The graphics viewer's entry only says that it is open.
            break;
        }
    });
}

void Mainmenu::mnuArrange_Click(int index)
{
    if (index == 0) {
        ChildLayout::cascade(m_mdi);
        return;
    }
    if (index != 3)
        return;
    // Lines the minimized child windows up along the bottom of the frame.
    int x = 0;
    // Goes through the child windows and sets each minimized one to the right of the last, its
    // lower edge on the bottom of the visible area. Three of width 160 land at x 0, 160 and 320;
    // the others keep their places.
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        sub->move(x, m_mdi->viewport()->height() - size.height());
        x += size.width();
    }
}

// Expects the caller to have set one override cursor, which the last line takes off on success and
// failure alike. The wording depends on the case: a help page has one message, while a manual is
// reported either as not found or as found but not opened.
void Mainmenu::openDocument(const QString &fileName, bool manual)
{
    const QString folder = m_app.installFolder();
    QString path;
    if (FileNames::existsNoCase(folder, fileName))
        path = FileNames::find(folder, fileName);
    bool opened = false;
    if (!path.isEmpty())
        opened = m_app.launcher().openDocument(path);
    if (!opened) {
        const QString where = QDir(folder).filePath(fileName);
        if (!manual)
            m_app.prompts().msgBox(QStringLiteral("Problem locating help file ") + where +
                                   QStringLiteral("\rCorrect problem or reinstall from disk"));
        else if (path.isEmpty())
            m_app.prompts().msgBox(QStringLiteral("Cannot find the manual ") + where +
                                   QStringLiteral(".  Reinstall Brindlecap to put it back in place."));
        else
            m_app.prompts().msgBox(QStringLiteral("To view this manual open ") + where +
                                   QStringLiteral(".  If you have any problems viewing these files you need to have a "
                                                  "PDF viewer installed on this computer."));
    }
    QApplication::restoreOverrideCursor();
}

void Mainmenu::menuGeneral_Click(int index)
{
    // The wait pointer set here is taken off exactly once: by openDocument for the documents, or
    // in the default case before its message. A new case has to keep that balance or the pointer
    // stays changed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    switch (index) {
    case 1:
        openDocument(QStringLiteral("Brindlecap.html"), false);
        return;
    case 4:
        openDocument(QStringLiteral("Manual.pdf"), true);
        return;
    case 5:
        openDocument(QStringLiteral("Playbook.pdf"), true);
        return;
    case 6:
        openDocument(QStringLiteral("Livegame.pdf"), true);
        return;
    default:
        QApplication::restoreOverrideCursor();
        m_app.prompts().msgBox(QStringLiteral("Help is not available yet"));
        return;
    }
}

// Without a start panel service the command quietly does nothing, as the pointer is tested rather
// than fetched through port.
void Mainmenu::menuAbout_Click()
{
    guardedRun(m_app, [this] {
        if (StartPanelPort *panel = m_app.service<StartPanelPort>())
            panel->ShowMainMenuPanel(false);
    });
}

void Mainmenu::menuExit_Click()
{
    ExitOutcome outcome = ExitOutcome::Stopped;
    guardedRun(m_app, [&] { outcome = RunExit(m_app); });
    // Stricter than closeEvent: here a failed write of the settings also keeps the program open,
    // while closing the frame ends it in that case.
    if (outcome != ExitOutcome::Ended)
        return;
    // Has to be set before close(), since closeEvent runs inside that call and would otherwise
    // start the exit again.
    m_exitDone = true;
    close();
}

// --- place and settings ---

void Mainmenu::growToChildWindows(SessionSettings &s) const
{
    // Room around a child window, in twips, as the game window asks of the frame when it opens
    // at 300, 300: 200 to the right, 1200 below for the frame's menu bar and ribbon; and the
    // child's own title bar and menu bar, which its design size leaves out.
    constexpr int Place = 300, Right = 200, Below = 1200, ChildFrameW = 240, ChildFrameH = 900;
    // The casts give the list one common element type, which a braced list in a for loop needs.
    // All three ports must be present, as port throws otherwise.
    for (const WorkingWindowPort *child : {static_cast<const WorkingWindowPort *>(&port<TeamWindowPort>(m_app)),
                                           static_cast<const WorkingWindowPort *>(&port<GameWindowPort>(m_app)),
                                           static_cast<const WorkingWindowPort *>(&port<ViewerPort>(m_app))}) {
        const QSize design = child->designSize();
        if (design.isEmpty())
            continue;
        // Only ever enlarges the stored size. A child designed 9000 by 6000 twips asks for 300 +
        // 9000 + 240 + 200 = 9740 across and 300 + 6000 + 900 + 1200 = 8400 down. An empty design
        // size has been skipped above.
        s.MainWindowWidth = std::max(s.MainWindowWidth, Place + design.width() + ChildFrameW + Right);
        s.MainWindowHeight = std::max(s.MainWindowHeight, Place + design.height() + ChildFrameH + Below);
    }
}

void Mainmenu::placeWindow(const SessionSettings &s)
{
    QRect r(twipsToPixels(s.MainWindowLeft), twipsToPixels(s.MainWindowTop), twipsToPixels(s.MainWindowWidth),
            twipsToPixels(s.MainWindowHeight));
    // Picks the screen that holds the stored upper left corner. If that point lies on no screen,
    // for example after a monitor was removed, the primary one is used.
    QScreen *screen = QGuiApplication::screenAt(r.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect avail = screen->availableGeometry();
        // Room for the title bar and frame, which the size does not count.
        const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 40);
        // The size is cut first, then the right and bottom edges are pulled in, and left and top
        // come last, so the title bar wins if not everything fits. On a screen from 0 to 1279 with
        // a 16 wide frame, a window 800 wide at 1000 moves to 1279 - 16 - 800 = 463.
        r.setWidth(qMin(r.width(), avail.width() - frame.width()));
        r.setHeight(qMin(r.height(), avail.height() - frame.height()));
        if (r.right() + frame.width() > avail.right())
            r.moveLeft(avail.right() - frame.width() - r.width());
        if (r.bottom() + frame.height() > avail.bottom())
            r.moveTop(avail.bottom() - frame.height() - r.height());
        if (r.left() < avail.left())
            r.moveLeft(avail.left());
        if (r.top() < avail.top())
            r.moveTop(avail.top());
    }
    move(r.topLeft());
    resize(r.size());
    // Remembers what Qt reports after the move together with the twips asked for, before any
    // fitting to the screen. storeWindowPlace compares against the first and gives back the
    // second.
    m_placedPixels = QRect(pos(), size());
    m_placedTwips[0] = s.MainWindowTop;
    m_placedTwips[1] = s.MainWindowLeft;
    m_placedTwips[2] = s.MainWindowHeight;
    m_placedTwips[3] = s.MainWindowWidth;
}

// If the window is where placeWindow left it, the original twips go back unchanged. At 15 twips to
// the pixel a stored 1007 would otherwise return as 1005. A window that was only fitted to a
// smaller screen thus also keeps its old place, until the user moves or resizes it.
void Mainmenu::storeWindowPlace(SessionSettings &s) const
{
    const QRect now(pos(), size());
    if (!m_placedPixels.isNull() && now == m_placedPixels) {
        // Unmoved: the stored values stay as they were, without rounding drift.
        s.MainWindowTop = m_placedTwips[0];
        s.MainWindowLeft = m_placedTwips[1];
        s.MainWindowHeight = m_placedTwips[2];
        s.MainWindowWidth = m_placedTwips[3];
        return;
    }
    s.MainWindowTop = pixelsToTwips(now.top());
    s.MainWindowLeft = pixelsToTwips(now.left());
    s.MainWindowHeight = pixelsToTwips(now.height());
    s.MainWindowWidth = pixelsToTwips(now.width());
}

// The helper doubles each "&" in its own copy of the text, so a path with "R&D" is handed over as
// "R&&D" and shown correctly, while ShellState keeps the true path. It has to be called again
// whenever the recent teams change.
void Mainmenu::showRecentTeams()
{
    // Paths are shown as they are: an "&" in one is no access key.
    auto plain = [](QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); };
    const ShellState &st = m_app.record<ShellState>();
    OpenFileList->setCaption(QStringLiteral("1: ") + plain(st.RecentTeam1));
    OpenFileList2->setCaption(QStringLiteral("2: ") + plain(st.RecentTeam2));
    // A bare "2:" (before a second team was ever opened, or after one was deleted) is an item
    // that opens nothing.
    OpenFileList->setVisible(!st.RecentTeam1.isEmpty());
    OpenFileList2->setVisible(!st.RecentTeam2.isEmpty());
}

void Mainmenu::showSessionSettings()
{
    // Paths are shown as they are: an "&" in one is no access key.
    auto plain = [](QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); };
    const ShellState &st = m_app.record<ShellState>();
    showRecentTeams();
    // The backup path goes into the tag as it is, with no doubled "&", because it is kept there as
    // data and not shown as a caption like the start-up path below.
    menuBackupA[2]->setTag(st.session.OtherDriveBackupPath);
    menuPath->setCaption(plain(st.session.StartupPath));
    menuSound->setCaption(st.session.SoundMenuCaption);
}
