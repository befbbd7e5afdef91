/*
 * Builds and runs the stat viewer window: toolbar, heading, grid, stat key, page tabs and status
 * line on one panel, laid out in twips. The constructor makes the controls and menus, connects
 * them to their handlers and last loads the team's data and the kept settings, so a handler finds
 * its controls in place. Menu commands pass through a wrapper that refuses them while a report
 * prints. The report's file name and its edited state share one string, m_tag, which the save
 * question and the print both read. Closing first settles unsaved edits, then resets the main
 * window's buttons and writes the settings.
 */
#include "reports/frmlistbox.h"

#include "platform/controlnames.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "reports/frmmerge.h"
#include "reports/reportoptions.h"
#include "reports/viewersettingsfile.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/ribbonpictures.h"
#include "shell/shellstate.h"
#include "stats/stattables.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <utility>

namespace {

// The tab pictures: the page on screen stands out in front of the others.
QImage tabPicture(bool front)
{
    QImage image(100, 19, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A trapezoid 100 pixels wide at its foot and 84 at its top, inside the 100 by 19 image; the
    // corners outside it stay transparent, so the panel shows between slanted tabs.
    const QPolygon shape({QPoint(0, 18), QPoint(8, 0), QPoint(91, 0), QPoint(99, 18)});
    p.setPen(QColor(90, 90, 90));
    p.setBrush(front ? QColor(255, 255, 255) : QColor(200, 200, 200));
    p.drawPolygon(shape);
    return image;
}

// A plain picture for the toolbar's exit button and the print marks.
QImage iconPicture(const QColor &color, bool pressed)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(pressed ? color.darker(140) : color);
    p.drawRect(2, 2, 19, 19);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(7, 7, 16, 16);
    p.drawLine(16, 7, 7, 16);
    return image;
}

// Layout of the content panel, in twips.
constexpr int ToolbarHeight = 480;
constexpr int Margin = 60;
// Belongs to a toolbar of one row: 540 less ToolbarHeight (480) leaves a gap of 60. Form_Resize
// takes this difference to place the heading under a wrapped bar, so a change of either number
// moves the heading in both places.
constexpr int HeadingTop = 540;
constexpr int HeadingHeight = 900;
constexpr int LogoWidth = 900;
constexpr int StatusHeight = 300;
// The status line starts right of the row and column mover.
constexpr int StatusLeft = 1160;
constexpr int KeyHeight = 600;
constexpr int TabHeight = 285;
constexpr int TabWidth = 1500;

} // namespace

// The child controls take Picture1's or pctSort's widget as parent. C++ initialises members in the
// order the class declares them, not in the order of this list, so both panels have to be declared
// before the controls that stand on them.
frmListbox::frmListbox(App &app)
    : QWidget(nullptr),
      Picture1(this),
      pctSort(Picture1.widget()),
      cmbPlayers(pctSort.widget()),
      cmbSort(pctSort.widget()),
      alignGroup(false),
      FontBold3D1(pctSort.widget()),
      FontItalic3D1(pctSort.widget()),
      FontUnderline3D1(pctSort.widget()),
      AutoAdjust3D1(pctSort.widget()),
      GridOn3D1(pctSort.widget()),
      GroupPushHTML(pctSort.widget()),
      Image2(pctSort.widget()),
      lblStats(Picture1.widget()),
      GridStats(Picture1.widget()),
      txtHeadings(Picture1.widget(), true),
      chkBreak(Picture1.widget(), QStringLiteral("Page Break")),
      panelStatus(Picture1.widget()),
      imgMoveGrid(Picture1.widget()),
      imgMoveGridDn(Picture1.widget()),
      cmdCancelSort(Picture1.widget(), QStringLiteral("CLICK  HERE TO CANCEL SORTING")),
      m_app(app),
      m_team(app.record<TeamState>())
{
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(Picture1.widget());
    Picture1.setBevelOuter(Panel::None);

    // The order matters: wireControls follows the pointers that the two build steps fill, and a
    // handler set on a control not yet made would go through a null pointer.
    buildControls();
    buildMenus();
    wireControls();
    // The Edit menu names Ctrl+Ins and Shift+Ins for Copy and Paste. In the grid those keys were
    // the grid's own: Ctrl+Ins copied the current cell alone and Shift+Ins did nothing. There
    // they run the menu's Copy (the selection) and Paste; the heading boxes keep their own.
    const std::pair<QKeySequence, int> gridKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Insert), 0},
                                                     {QKeySequence(Qt::SHIFT | Qt::Key_Insert), 2}};
    for (const auto &[keys, item] : gridKeys) {
        auto *shortcut = new QShortcut(keys, &GridStats);
        // The shortcut acts while the grid or one of its children has the focus. With a
        // window-wide context it would take the same keys from the heading boxes.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, [this, item] { mnuCopy[std::size_t(item)]->userClick(); });
    }
    // The tool bar's boxes (the player box has the focus whenever a report comes up) keep their
    // editing keys, except the print menu's: there Ctrl+A only selected the box's text, so Print
    // All Reports did nothing. A drop-down box keeps the focus itself and hands keys to its edit
    // part, so both are watched.
    for (QComboBox *box : pctSort.widget()->findChildren<QComboBox *>())
        box->installEventFilter(this);
    // findChildren sees what exists at this moment, so this has to come after buildControls, which
    // makes the two font boxes. A box added to the bar later needs its own installEventFilter.
    for (QLineEdit *box : pctSort.widget()->findChildren<QLineEdit *>())
        box->installEventFilter(this);
    // A bare name until Form_Load puts the data folder before it.
    m_tag = QStringLiteral("report1.sts");

    nameControls({NAMED(Picture1), NAMED(pctSort), NAMED(cmbPlayers), NAMED(cmbSort), NAMED(cmbFonts), NAMED(Align3D1),
                  NAMED(FontBold3D1), NAMED(FontItalic3D1), NAMED(FontUnderline3D1), NAMED(AutoAdjust3D1),
                  NAMED(GridOn3D1), NAMED(GroupPushHTML), NAMED(pctExit), NAMED(Image2), NAMED(txtStats),
                  NAMED(lblStats), NAMED(Picturebox1), NAMED(Image1), NAMED(GridStats), NAMED(txtHeadings),
                  NAMED(imgTabs), NAMED(lblTabs), NAMED(chkBreak), NAMED(panelStatus), NAMED(imgMoveGrid),
                  NAMED(imgMoveGridDn), NAMED(cmdCancelSort), NAMED(mnuFile), NAMED(mnuEdit), NAMED(mnuTable),
                  NAMED(mnuSortOptions), NAMED(mnuView), NAMED(mnuHelp), NAMED(mnuOpen), NAMED(mnuSave),
                  NAMED(mnuExportMenu), NAMED(mnuExport), NAMED(mnuWebsite), NAMED(mnuEmail), NAMED(mnuExit), NAMED(mnuPageSetup), NAMED(mnuCopy), NAMED(mnuClearTable),
                  NAMED(mnuSelectAll), NAMED(mnuHeadings), NAMED(mnuChangeFonts), NAMED(mnuGrid), NAMED(mnuAutoAdjust),
                  NAMED(mnuMainSpacing), NAMED(mnuSpacing), NAMED(mnuHideColumn), NAMED(mnuFixedHeadings),
                  NAMED(mnuFixedNames), NAMED(mnuGraph), NAMED(mnuStatOrder), NAMED(mnuPortraitLandscape),
                  NAMED(mnuPrint), NAMED(mnuSort), NAMED(mnuSortD), NAMED(mnuTotalRow), NAMED(mnuSortOpponent),
                  NAMED(mnuMarkColumn), NAMED(mnuMin), NAMED(mnuSetMin), NAMED(mnuLeaderReport), NAMED(mnuFilter), NAMED(mnuViewPage),
                  NAMED(mnuGeneral), NAMED(munStatkey), NAMED(mnuOrder), NAMED(mnuAbout), NAMED(mnuSound)});

    setWindowTitle(QStringLiteral("Stat Viewer"));
    const auto activated = [this] { guardedRun(m_app, [this] { Form_Activate(); }); };
    if (QMdiSubWindow *sub = ChildWindow::attach(m_app, this, activated)) {
        sub->setWindowTitle(QStringLiteral("Stat Viewer"));
        // Form_Resize also notes whether the frame is minimised, so it runs on a change of window
        // state as well as on the viewer's own resize events.
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, this,
                         [this] { guardedRun(m_app, [this] { Form_Resize(); }); });
    }
    // Comes last because it fills the boxes, ticks menu items and runs click handlers: the
    // controls, menus and frame must be there by now.
    Form_Load();
}

frmListbox::~frmListbox()
{
    // The path is read in the destructor's body, where m_pageDir still exists; members are
    // destroyed after the body ends.
    if (m_pageDir)
        ForgetOnTermination(m_app, m_pageDir->path());
}

// Callers test the result for null: placeWindow then does nothing, and mnuExit_Click closes the
// widget itself.
QMdiSubWindow *frmListbox::subWindow() const
{
    return ChildWindow::frameOf(this);
}

// --- controls and menus ---

void frmListbox::buildControls()
{
    // The positions given here are the design layout. Form_Resize later works out the toolbar,
    // heading, key, tabs and status line afresh from the panel's size, so a lasting change of
    // layout usually has to be made there too.
    QWidget *panel = Picture1.widget();
    QWidget *bar = pctSort.widget();
    pctSort.Move(0, 0, 15000, ToolbarHeight);
    pctSort.setBevelOuter(Panel::Raised);

    int x = Margin;
    // Gives the left edge for a control and moves x past it and a gap of 60. The player box, 2400
    // wide, gets 60; the sort box then gets 60 + 2400 + 60 = 2520.
    auto next = [&](int width) {
        const int left = x;
        x += width + 60;
        return left;
    };
    cmbPlayers.Move(next(2400), 90, 2400, 300);
    cmbPlayers.setTextQuiet(QStringLiteral("Select Player"));
    cmbPlayers.setToolTipText(QStringLiteral("Select a player or the team to view"));
    cmbSort.Move(next(2000), 90, 2000, 300);
    cmbSort.setTextQuiet(QStringLiteral("Sort By"));
    cmbSort.setToolTipText(QStringLiteral("Select Sort Category"));
    cmbFonts[0] = std::make_unique<ComboBox>(bar);
    cmbFonts[0]->setSorted(true);
    cmbFonts[0]->Move(next(2200), 90, 2200, 300);
    cmbFonts[0]->setToolTipText(QStringLiteral("Change the Current Font"));
    cmbFonts[1] = std::make_unique<ComboBox>(bar);
    cmbFonts[1]->Move(next(700), 90, 700, 300);
    cmbFonts[1]->setToolTipText(QStringLiteral("Font Size"));
    // A strip along the bar's top edge, above the four boxes, which start at 90. Here x is 60 +
    // 2460 + 2060 + 2260 + 760 = 7600, so the strip ends with the gap after the size box.
    Image2.Move(0, 0, x, 60);

    auto button = [&](RibbonButton &b, const QString &caption, const QString &tip) {
        b.setCaption(caption);
        b.setToolTipText(tip);
        b.Move(next(400), 60, 400, 360);
    };
    static const char *const alignCaptions[3] = {"L", "R", "C"};
    static const char *const alignTips[3] = {"left Justify", "Right Justify", "Center Text"};
    for (int k = 0; k < 3; ++k) {
        // The index is the viewer's alignment number: 0 left, 1 right, 2 centre. The heading
        // boxes, lblStats and the settings file's headingAlignment use the same numbers, so the
        // order of these buttons cannot change alone.
        Align3D1[k] = std::make_unique<RibbonButton>(bar, &alignGroup);
        button(*Align3D1[k], QLatin1String(alignCaptions[k]), QLatin1String(alignTips[k]));
    }
    button(FontBold3D1, QStringLiteral("B"), QStringLiteral("Bold"));
    button(FontItalic3D1, QStringLiteral("I"), QStringLiteral("Italic"));
    button(FontUnderline3D1, QStringLiteral("U"), QStringLiteral("Underline"));
    button(AutoAdjust3D1, QStringLiteral("<>"), QStringLiteral("Auto Space Report"));
    button(GridOn3D1, QStringLiteral("#"), QStringLiteral("Toggle Gridlines"));
    button(GroupPushHTML, QStringLiteral("Web"), QStringLiteral("Export to HTML for Webpage"));
    GridOn3D1.setValueQuiet(true);

    static const QColor exitColors[4] = {QColor(200, 40, 40), QColor(200, 40, 40), QColor(220, 0, 0), QColor(60, 60, 60)};
    for (int k = 0; k < 4; ++k) {
        pctExit[k] = std::make_unique<PictureBox>(bar);
        pctExit[k]->setPicture(iconPicture(exitColors[k], k == 1));
        // The four pictures lie on one another at the same place with the first one shown. Picture
        // 1 is the pressed look that pctExit_Click swaps in for a moment.
        pctExit[k]->Move(x, 60, 360, 360);
        pctExit[k]->setVisible(k == 0);
    }
    pctExit[0]->setToolTipText(QStringLiteral("Exit Stat Viewer"));
    // The pictures the main window's print button takes while a page is held and after.
    pctExit[2]->setPicture(ribbonPicture(QStringLiteral("printred")).toImage());
    pctExit[3]->setPicture(ribbonPicture(QStringLiteral("print")).toImage());

    // The heading.
    for (int k = 0; k < 3; ++k) {
        // Three heading boxes lie at the same place, one for each alignment, with the centred one
        // shown first. Changing the alignment means showing another box, so whatever reads the
        // heading has to pick the box by lblStats.Alignment(), as currentHeadingBox does.
        txtStats[k] = std::make_unique<TextBox>(panel, true);
        txtStats[k]->setAlignment(k);
        txtStats[k]->setScrollBars(TextBox::Vertical);
        txtStats[k]->Move(Margin + LogoWidth + Margin, HeadingTop, 9000, HeadingHeight);
        txtStats[k]->setVisible(k == 2);
        txtStats[k]->setFontName(QStringLiteral("Arial"));
        txtStats[k]->setFontSize(9);
        txtStats[k]->setFontBold(true);
        txtStats[k]->setToolTipText(QStringLiteral("Double click to maximize header"));
    }
    lblStats.setVisible(false);
    lblStats.setAlignment(Label::AlignCenter);
    for (int k = 0; k < 2; ++k) {
        Picturebox1[k] = std::make_unique<PictureBox>(panel);
        Picturebox1[k]->Move(k == 0 ? Margin : 10000, HeadingTop, LogoWidth, HeadingHeight);
        // The logo is a child of its frame, so Form_Resize moves the frame alone and the logo goes
        // with it. Its Left, which a print reads, is an offset inside the frame.
        Image1[k] = std::make_unique<PictureBox>(Picturebox1[k]->widget());
        Image1[k]->Move(0, 0, LogoWidth, HeadingHeight);
        Image1[k]->setStretch(true);
    }
    Image1[0]->setToolTipText(QStringLiteral("Double click to change or delete image"));
    // Only the left picture is offered; the right one keeps its file name for the settings.
    Picturebox1[1]->setVisible(false);

    // The grid, the key, the tabs and the status line.
    GridStats.setGeometryTwips(Margin, HeadingTop + HeadingHeight + 50, 12000, 4000);
    txtHeadings.setScrollBars(TextBox::Vertical);
    txtHeadings.Move(Margin, 6000, 12000, KeyHeight);
    txtHeadings.setVisible(false);
    txtHeadings.setFontName(QStringLiteral("Arial"));
    txtHeadings.setFontSize(6);
    txtHeadings.setFontBold(true);
    txtHeadings.setToolTipText(QStringLiteral("See Help menu to hide the Stat Description Key"));
    GridStats.model().setFontName(QStringLiteral("Arial"));
    GridStats.model().setFontSize(9);
    // The first four are the page tabs. Numbers 4 and 5 are made hidden and hold the front and
    // back tab pictures. With 1500 for a tab and 50 between, the fourth starts at 60 + 3 * 1550 =
    // 4710.
    for (int k = 0; k < 6; ++k) {
        imgTabs[k] = std::make_unique<PictureBox>(panel);
        imgTabs[k]->setStretch(true);
        imgTabs[k]->setVisible(false);
        imgTabs[k]->Move(Margin + (k % 4) * (TabWidth + 50), 5500, TabWidth, TabHeight);
    }
    imgTabs[4]->setPicture(tabPicture(true));
    imgTabs[5]->setPicture(tabPicture(false));
    for (int k = 0; k < 4; ++k) {
        // The caption is a child of its tab picture, so it moves along with it and cannot be seen
        // while the picture is hidden.
        lblTabs[k] = std::make_unique<Label>(imgTabs[k]->widget());
        lblTabs[k]->setAlignment(Label::AlignCenter);
        lblTabs[k]->Move(0, 15, TabWidth, TabHeight - 30);
        lblTabs[k]->setVisible(false);
    }
    chkBreak.Move(10000, 5500, 1450, 285);
    chkBreak.setVisible(false);
    chkBreak.setToolTipText(QStringLiteral("Print Multiple Reports on One Page"));
    // Ends at 45 + 1080 = 1125, just short of the status line at StatusLeft (1160); a wider mover
    // needs a larger StatusLeft.
    imgMoveGrid.Move(45, 6700, 1080, 285);
    imgMoveGrid.setToolTipText(QStringLiteral("Move Highlighted Row/Column"));
    imgMoveGridDn.Move(45, 6700, 270, 285);
    imgMoveGridDn.setVisible(false);
    drawMoveButtons();
    panelStatus.Move(StatusLeft, 6700, 10000, StatusHeight);
    panelStatus.setBevelOuter(Panel::Inset);
    panelStatus.setAlignment(Panel::AlignLeft);
    panelStatus.setUseMnemonic(false); // a status line shows its text as it is
    cmdCancelSort.Move(4000, 3000, 3600, 600);
    cmdCancelSort.setVisible(false);
}

void frmListbox::buildMenus()
{
    // The menu items are kept in members, since the wiring, the settings and the print read their
    // ticks and captions later. The array indexes are command numbers passed to the handlers and
    // do not follow the order in the menu. The dashes sit in the same arrays (mnuOpen 1 and 2,
    // mnuSave 0, mnuHideColumn 1), and wireControls leaves those out.
    auto item = [](QWidget *menu, const char *caption) { return std::make_unique<MenuItem>(menu, QLatin1String(caption)); };

    mnuFile = item(menuBar, "&File");
    QMenu *file = mnuFile->submenu();
    mnuOpen[0] = item(file, "&Open Stat Report");
    mnuSave[1] = item(file, "&Save Stat Report");
    mnuSave[2] = item(file, "Save &as");
    mnuExportMenu = item(file, "&Export");
    static const char *const exports[4] = {"&Text", "&Comma Delimited", "&Html (Web)", "&Score-it Roster File"};
    for (int k = 0; k < 4; ++k)
        mnuExport[k] = item(mnuExportMenu->submenu(), exports[k]);
    mnuWebsite[0] = item(file, "Make HTML Files");
    mnuWebsite[1] = item(file, "Make Website");
    mnuEmail = item(file, "Email a Copy of this Report");
    // The index is the number the print layer gets in mnuPrint_Click, counted from 1. Slot 0 has
    // no item, so code that walks all of mnuPrint has to test for an empty pointer, as eventFilter
    // does.
    static const char *const prints[6] = {nullptr, "&Print", "Print &Leader Rows", "Printer &Formfeed",
                                          "Print &Multiple Players", "Print &All Reports"};
    // Key_unknown marks an entry without a shortcut. These five keys also work from the toolbar's
    // boxes, because eventFilter compares each key press with the items' shortcuts.
    static const Qt::Key printKeys[6] = {Qt::Key_unknown, Qt::Key_P, Qt::Key_L, Qt::Key_E, Qt::Key_unknown, Qt::Key_A};
    mnuPageSetup = item(file, "Pa&ge Setup");
    for (int k = 1; k <= 5; ++k) {
        mnuPrint[k] = item(file, prints[k]);
        if (printKeys[k] != Qt::Key_unknown)
            mnuPrint[k]->setShortcut(QKeySequence(Qt::CTRL | printKeys[k]), this);
    }
    // Hidden for a start. The Ctrl+E branch in event() asks for Visible(), so the key does nothing
    // there until the item is shown.
    mnuPrint[3]->setVisible(false);
    mnuOpen[1] = item(file, "-");
    mnuOpen[3] = item(file, "&Merge (League Stats)");
    mnuOpen[2] = item(file, "-");
    mnuExit = item(file, "E&xit");
    // Ctrl+X stays cut in the heading boxes; Ctrl+W is the child window frame's own Close.
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), this);

    mnuEdit = item(menuBar, "&Edit");
    QMenu *edit = mnuEdit->submenu();
    static const char *const copies[3] = {"&Copy  [ ctrl ins ]", "Cu&t   [ shift del ]", "&Paste [ shift ins ]"};
    for (int k = 0; k < 3; ++k)
        mnuCopy[k] = item(edit, copies[k]);
    mnuSave[0] = item(edit, "-");
    mnuClearTable[0] = item(edit, "Clear &Selected Cells");
    mnuClearTable[1] = item(edit, "Clear &All Cells ( data worksheet )");
    mnuSelectAll = item(edit, "&Copy Table to Clipboard");
    mnuHeadings = item(edit, "&Edit Stat Headings");

    mnuTable = item(menuBar, "&Table");
    QMenu *table = mnuTable->submenu();
    mnuChangeFonts = item(table, "&Fonts");
    mnuHideColumn[1] = item(table, "-");
    mnuGrid = item(table, "&Grid on/off");
    mnuGrid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    mnuAutoAdjust = item(table, "&Auto Adjust Grid");
    mnuMainSpacing = item(table, "Auto Adjust Spacing");
    // Item k stands for a spacing of k * 10, from 10 to 90; the settings keep k, not the spacing.
    for (int k = 1; k <= 9; ++k)
        mnuSpacing[k] = std::make_unique<MenuItem>(mnuMainSpacing->submenu(), QString::number(k * 10));
    mnuHideColumn[0] = item(table, "&Hide Selected Columns");
    mnuHideColumn[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuHideColumn[2] = item(table, "&Delete Selected Rows");
    mnuHideColumn[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuFixedHeadings = item(table, "&Fixed Headings");
    mnuFixedNames = item(table, "Fixed &Names");
    mnuGraph = item(table, "&Graph the Selected Column");
    mnuStatOrder = item(table, "&Set Stat Order");
    mnuPortraitLandscape = item(table, "Print Landscape");

    mnuSortOptions = item(menuBar, "&Sort Options");
    QMenu *sort = mnuSortOptions->submenu();
    mnuSort = item(sort, "Sort &Descending");
    mnuSort->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuSortD = item(sort, "&Sort Ascending");
    mnuSortD->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuTotalRow = item(sort, "Sort Includes &Team/Player Totals Row");
    mnuSortOpponent = item(sort, "Sort &Opponents Stats to the Bottom");
    mnuMarkColumn = item(sort, "&Mark Sorted Columns");
    mnuMarkColumn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuMin[0] = item(sort, "Filter Minimum 1");
    mnuMin[1] = item(sort, "Filter Minimum 2");
    mnuSetMin = item(sort, "Set &Minimums and Leaders");
    mnuLeaderReport = item(sort, "Create Leader Report");
    mnuLeaderReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuFilter = item(sort, "&Stat Filter");
    mnuFilter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));

    mnuView = item(menuBar, "&View Page");
    // Pages count from 1 here and in m_editedPages, while the tabs count from 0: page 1 is tab 0.
    for (int k = 1; k <= 4; ++k) {
        mnuViewPage[k] = std::make_unique<MenuItem>(mnuView->submenu(), QStringLiteral("Page &%1").arg(k));
        mnuViewPage[k]->setVisible(false);
    }
    mnuView->setVisible(false);

    mnuHelp = item(menuBar, "&Help");
    QMenu *help = mnuHelp->submenu();
    mnuGeneral = item(help, "&General");
    munStatkey = item(help, "&View Stat Descriptions");
    mnuOrder = item(help, "&Order Form");
    mnuAbout = item(help, "&About");
    mnuSound = item(help, "&Sound Off");
    mnuSound->setVisible(false);

    // The design state of the switches.
    mnuSort->setChecked(true);
    // These ticks last until readSettings, which sets the same items from the settings, whether
    // read from the file or left at their defaults.
    mnuSortOpponent->setChecked(true);
    mnuMarkColumn->setChecked(true);
    mnuGrid->setChecked(true);
    mnuFixedHeadings->setChecked(true);
    mnuFixedNames->setChecked(true);
    // Item 4 is the "40" entry and has to agree with the tag of 40 that Form_Load gives
    // mnuAutoAdjust.
    mnuSpacing[4]->setChecked(true);
}

void frmListbox::wireControls()
{
    // Click handlers go through one of the wrappers below: editing for plain clicks, menu for menu
    // items, pressed for ribbon buttons, whose handler is also told the new state. A new command
    // that changes the report should use one of them, or it would run in the middle of a print
    // job. Mouse moves are connected directly, as they just show tips and highlights.
    App *a = &m_app;
    // While a report prints, the commands that change or close the report are refused.
    auto editing = [this](std::function<void()> step) {
        // The step is moved into the handler, which owns it from then on; the local wrappers
        // themselves are gone once wireControls returns, so a stored handler must not refer to
        // them.
        return guardedHandler(m_app, [this, step = std::move(step)] {
            if (!refusedWhilePrinting())
                step();
        });
    };
    auto menu = [&](std::unique_ptr<MenuItem> &item, std::function<void()> step) {
        item->onClick = editing(std::move(step));
    };
    // The print test runs at each press and not when the handler is made, so the same button works
    // again as soon as the job ends.
    auto pressed = [this, a](std::function<void(bool)> step) {
        return [this, a, step = std::move(step)](bool v) {
            guardedRun(*a, [&] {
                if (!refusedWhilePrinting())
                    step(v);
            });
        };
    };

    // Frame.
    menu(mnuExit, [this] { mnuExit_Click(); });
    menu(mnuAbout, [this] { mnuAbout_Click(); });
    menu(mnuOrder, [this] { mnuOrder_Click(); });
    menu(mnuGeneral, [this] { mnuGeneral_Click(); });
    menu(mnuSound, [this] { mnuSound_Click(); });
    for (int k = 0; k < 4; ++k) {
        // Not wrapped in editing: a click during a print still plays the pressed look, and the
        // refusal comes from Form_Unload when the window is asked to close.
        pctExit[k]->onClick = [this, k] { pctExit_Click(k); };
        pctExit[k]->onMouseMove = [this, k](int b, int s, int x, int y) { pctExit_MouseMove(k, b, s, x, y); };
    }

    // Tabs, players, stat key.
    for (int k = 0; k < 4; ++k) {
        lblTabs[k]->onClick = editing([this, k] { lblTabs_Click(k); });
        lblTabs[k]->onMouseMove = [this, k](int, int, int, int) { lblTabs_MouseMove(k); };
        // The caption covers most of the tab but not its top and bottom 15 twips, so the picture
        // behind it runs the same handler.
        imgTabs[k]->onClick = editing([this, k] { lblTabs_Click(k); });
    }
    for (int k = 1; k <= 4; ++k)
        menu(mnuViewPage[k], [this, k] { mnuViewPage_Click(k); });
    cmbPlayers.onClick = editing([this] { cmbPlayers_Click(); });
    menu(munStatkey, [this] { munStatkey_Click(); });

    // Printing, run by the print layer.
    menu(mnuPageSetup, [this] { mnuPageSetup_Click(); });
    menu(mnuPortraitLandscape, [this] { mnuPortraitLandscape_Click(); });
    for (int k = 1; k <= 5; ++k)
        menu(mnuPrint[k], [a, k] {
            // The print layer is looked up at each click, so it may be registered after the viewer
            // is built. Without one the command does nothing.
            if (ViewerPrintPort *print = a->service<ViewerPrintPort>())
                print->mnuPrint_Click(k);
        });
    chkBreak.onClick = guardedHandler(m_app, [a] {
        if (ViewerPrintPort *print = a->service<ViewerPrintPort>())
            print->chkBreak_Click();
    });
    chkBreak.onMouseMove = [a](int, int, int, int) {
        if (ViewerPrintPort *print = a->service<ViewerPrintPort>())
            print->chkBreak_MouseMove();
    };

    // Saving, opening, exports, merge.
    for (int k = 1; k <= 2; ++k)
        menu(mnuSave[k], [this, k] { mnuSave_Click(k); });
    // Entries 1 and 2 of mnuOpen are dividers and get no handler.
    menu(mnuOpen[0], [this] { mnuOpen_Click(0); });
    menu(mnuOpen[3], [this] { mnuOpen_Click(3); });
    for (int k = 0; k < 4; ++k)
        menu(mnuExport[k], [this, k] { mnuExport_Click(k); });
    for (int k = 0; k < 2; ++k)
        menu(mnuWebsite[k], [this, k] { mnuWebsite_Click(k); });
    menu(mnuEmail, [this] { mnuEmail_Click(); });

    // Headings.
    for (int k = 0; k < 3; ++k) {
        // The reference stays good after the loop turn because the box belongs to txtStats; the
        // handlers keep the index k and not the reference.
        TextBox &box = *txtStats[k];
        box.onGotFocus = [this, k] { txtStats_GotFocus(k); };
        box.onChange = [this, k] { txtStats_Change(k); };
        box.onMouseMove = [this, k](int b, int s, int x, int y) { txtStats_MouseMove(k, b, s, x, y); };
        box.onClick = guardedHandler(m_app, [this, k] { txtStats_Click(k); });
        box.onDblClick = editing([this, k] { txtStats_DblClick(k); });
    }
    txtHeadings.onGotFocus = [this] { txtHeadings_GotFocus(); };
    txtHeadings.onClick = guardedHandler(m_app, [this] { txtHeadings_Click(); });

    // Fonts, alignment, widths.
    for (int k = 0; k < 2; ++k)
        cmbFonts[k]->onClick = editing([this, k] { cmbFonts_Click(k); });
    FontBold3D1.onClick = pressed([this](bool v) { FontBold3D1_Click(v); });
    FontItalic3D1.onClick = pressed([this](bool v) { FontItalic3D1_Click(v); });
    FontUnderline3D1.onClick = pressed([this](bool v) { FontUnderline3D1_Click(v); });
    for (int k = 0; k < 3; ++k) {
        Align3D1[k]->onClick = pressed([this, k](bool v) { Align3D1_Click(k, v); });
        Align3D1[k]->onMouseMove = [this, k](int, int, int, int) { Align3D1_MouseMove(k); };
    }
    AutoAdjust3D1.onClick = pressed([this](bool v) { AutoAdjust3D1_Click(v); });
    AutoAdjust3D1.onMouseMove = [this](int, int, int, int) { AutoAdjust3D1_MouseMove(); };
    FontBold3D1.onMouseMove = [this](int, int, int, int) { FontBold3D1_MouseMove(); };
    FontItalic3D1.onMouseMove = [this](int, int, int, int) { FontItalic3D1_MouseMove(); };
    FontUnderline3D1.onMouseMove = [this](int, int, int, int) { FontUnderline3D1_MouseMove(); };
    menu(mnuAutoAdjust, [this] { mnuAutoAdjust_Click(); });
    for (int k = 1; k <= 9; ++k)
        menu(mnuSpacing[k], [this, k] { mnuSpacing_Click(k); });
    menu(mnuChangeFonts, [this] { mnuChangeFonts_Click(); });
    Image2.onMouseMove = [this](int b, int s, int x, int y) { Image2_MouseMove(b, s, x, y); };

    // Grid editing.
    menu(mnuHideColumn[0], [this] { mnuHideColumn_Click(0); });
    menu(mnuHideColumn[2], [this] { mnuHideColumn_Click(2); });
    menu(mnuFixedHeadings, [this] { mnuFixedHeadings_Click(); });
    menu(mnuFixedNames, [this] { mnuFixedNames_Click(); });
    menu(mnuGrid, [this] { mnuGrid_Click(); });
    GridOn3D1.onClick = pressed([this](bool v) { GridOn3D1_Click(v); });
    GridOn3D1.onMouseMove = [this](int, int, int, int) { GridOn3D1_MouseMove(); };
    GroupPushHTML.onMouseMove = [this](int, int, int, int) { GroupPushHTML_MouseMove(); };
    GroupPushHTML.onClick = pressed([this](bool v) { GroupPushHTML_Click(v); });
    for (int k = 0; k < 3; ++k)
        menu(mnuCopy[k], [this, k] { mnuCopy_Click(k); });
    for (int k = 0; k < 2; ++k)
        menu(mnuClearTable[k], [this, k] { mnuClearTable_Click(k); });
    menu(mnuSelectAll, [this] { mnuSelectAll_Click(); });
    GridModel &grid = GridStats.model();
    grid.onClick = editing([this] { GridStats_Click(); });
    grid.onDblClick = editing([this] { GridStats_DblClick(); });
    grid.onMouseDown = [this](int b, int s, double x, double y) { GridStats_MouseDown(b, s, x, y); };
    grid.onMouseMove = [this](int b, int s, double x, double y) { GridStats_MouseMove(b, s, x, y); };
    grid.onGotFocus = [this] { GridStats_GotFocus(); };
    pctSort.onMouseMove = [this](int, int, int, int) { pctSort_MouseMove(); };

    // Graph, moves, logos.
    menu(mnuGraph, [this] { mnuGraph_Click(); });
    imgMoveGrid.onMouseMove = [this](int b, int s, int x, int y) { imgMoveGrid_MouseMove(b, s, x, y); };
    // The mover changes the order of rows or columns, so it is refused during a print like a menu
    // command.
    imgMoveGrid.onClick = editing([this] { imgMoveGrid_Click(); });
    for (int k = 0; k < 2; ++k) {
        Image1[k]->onDblClick = editing([this, k] { Image1_DblClick(k); });
        Image1[k]->onMouseMove = [this, k](int, int, int, int) { Image1_MouseMove(k); };
    }

    // Sorting and the report settings.
    cmbSort.onClick = editing([this] { cmbSort_Click(); });
    cmbSort.onChange = editing([this] { cmbSort_Change(); });
    menu(mnuSort, [this] { mnuSort_Click(); });
    menu(mnuSortD, [this] { mnuSortD_Click(); });
    menu(mnuMarkColumn, [this] { mnuMarkColumn_Click(); });
    menu(mnuTotalRow, [this] { mnuTotalRow_Click(); });
    menu(mnuSortOpponent, [this] { mnuSortOpponent_Click(); });
    for (int k = 0; k < 2; ++k)
        menu(mnuMin[k], [this, k] { mnuMin_Click(k); });
    menu(mnuSetMin, [this] { mnuSetMin_Click(); });
    menu(mnuLeaderReport, [this] { mnuLeaderReport_Click(); });
    menu(mnuFilter, [this] { mnuFilter_Click(); });
    menu(mnuStatOrder, [this] { mnuStatOrder_Click(); });
    menu(mnuHeadings, [this] { mnuHeadings_Click(); });
    cmdCancelSort.onClick = editing([this] { cmdCancelSort_Click(); });
}

// --- events ---

bool frmListbox::event(QEvent *event)
{
    // The main window's "Printer Formfeed" has the same Ctrl+E: with both shown the key would be
    // ambiguous and neither would run. Inside the viewer the key is its own item's: taken here,
    // before the shortcuts are looked up (the grid keeps every key press for itself).
    if (event->type() == QEvent::ShortcutOverride && mnuPrint[3] && mnuPrint[3]->Visible() &&
        mnuPrint[3]->Enabled() &&
        static_cast<QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E)) {
        event->accept();
        // Repeats of a held key are accepted too, or they would go on to the shortcuts, but just
        // the first press runs the command: holding Ctrl+E does not feed page after page.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            mnuPrint[3]->userClick();
        return true;
    }
    return QWidget::event(event);
}

bool frmListbox::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride before it looks for a shortcut, and a KeyPress after it when the
    // override was accepted. Both have to be handled here; other events go their usual way.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The key and its modifiers are compared as one sequence, so Ctrl+Shift+P does not match
    // Ctrl+P. Slot 0 is empty and a hidden or disabled item is passed over, which leaves its key
    // to the box.
    const QKeySequence keys(key->keyCombination());
    for (const auto &item : mnuPrint) {
        if (!item || !item->Visible() || !item->Enabled() || item->Shortcut() != keys)
            continue;
        // The box is told the key is its own, so that no other command takes it; the key press
        // that follows runs the print item in place of the box's editing.
        event->accept();
        // Running the item on the KeyPress alone gives one run for each press, as the same key
        // came by once already as the ShortcutOverride.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            item->userClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmListbox::closeEvent(QCloseEvent *event)
{
    // Form_Unload sets cancel to 1 to keep the window open, for a print in progress or for edits
    // not settled.
    ChildWindow::runClosingSteps(m_app, event, [this](int &cancel) { Form_Unload(cancel); });
}

void frmListbox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    guardedRun(m_app, [this] { Form_Resize(); });
}

// --- the report on screen ---

bool frmListbox::refusedWhilePrinting()
{
    // True tells the caller to leave the report as it is; the reason is then already in the status
    // line. It has to be asked before a command changes anything.
    if (!PrintJobRunning(m_app))
        return false;
    setStatus(PrintJobRunningText());
    return true;
}

// The tag without its mark: "report1.sts (edited)" gives "report1.sts", and a tag without the mark
// comes back whole. Use this and not m_tag wherever a real file name is needed.
QString frmListbox::ReportFileName() const
{
    static const QString mark = QStringLiteral(" (edited)");
    return m_tag.endsWith(mark) ? m_tag.left(m_tag.size() - mark.size()) : m_tag;
}

QString frmListbox::reportNameAsked() const
{
    const QString name = ReportFileName();
    // A page file is named without its folder in the save question; another report keeps its full
    // name.
    return isPageFile(name) ? QFileInfo(name).fileName() : name;
}

// The name a print shows. A page file is given as if it stood in the team's data folder, and what
// follows the name in the tag is put back: a page file "p2.sts (edited)" in its own folder becomes
// the data folder's "p2.sts (edited)". Other reports show the tag as it is.
QString frmListbox::reportNameShown() const
{
    const QString name = ReportFileName();
    if (!isPageFile(name))
        return m_tag;
    return FileNames::join(m_team.DataFolder, QFileInfo(name).fileName()) + m_tag.mid(name.size());
}

bool frmListbox::ReportEdited() const
{
    return m_tag.endsWith(QLatin1String("(edited)"));
}

// The test keeps the mark from being added twice. ReportFileName takes off one mark, so a second
// one would stay in the file name.
void frmListbox::MarkReportEdited()
{
    if (!ReportEdited())
        m_tag += QStringLiteral(" (edited)");
}

// An alignment outside 0 to 2 falls back to the centred box, so the reference is valid whatever
// lblStats holds.
TextBox &frmListbox::currentHeadingBox()
{
    const int k = lblStats.Alignment();
    return *txtStats[k >= 0 && k < 3 ? k : 2];
}

// Once a report's subject has been recorded it wins over the player box, whose text can already be
// another choice than the report on screen.
QString frmListbox::reportSubject() const
{
    return m_subjectLoaded ? m_subjectShown : cmbPlayers.Text();
}

void frmListbox::setStatus(const QString &text)
{
    panelStatus.setCaption(text);
}

// Hover texts appear when the session's AutoHelp is on; setStatus, by contrast, always writes, so
// refusals and results are seen either way.
void frmListbox::mouseTip(const QString &text)
{
    if (m_app.record<ShellState>().session.AutoHelp)
        panelStatus.setCaption(text);
}

// --- opening ---

void frmListbox::Form_Load()
{
    // Settles the data folder, fills the player and font boxes, places the window and reads the
    // settings, in that order. The settings come last because they are looked for in the data
    // folder and are laid over the design values.
    Mainmenu &main = m_app.mainmenu();
    ShellState &shell = m_app.record<ShellState>();
    const bool teamOpen = !m_team.TeamFileName.isEmpty();

    m_tag = m_team.DataFolder + QStringLiteral("report1.sts");
    PassOver([&] { main.menuChangeWindow[3]->setVisible(true); });
    setStatus(QStringLiteral("<Exit> to leave editor. Click on scrollbars or pg up/dw to view"));

    if (!teamOpen) {
        // The work folder stands for the team's folder; without one the data folder stays.
        if (!shell.WorkFolder.isEmpty()) {
            m_team.DataFolder = shell.WorkFolder;
            // File names are put straight behind DataFolder, as with viewer.dat and plenk.jpg, so
            // it has to end in a slash.
            if (!m_team.DataFolder.endsWith(QLatin1Char('/')))
                m_team.DataFolder += QLatin1Char('/');
        }
        PassOver([&] {
            main.GroupPushForm[Mainmenu::Stats]->setVisible(true);
            main.GroupPushForm[Mainmenu::Graph]->setVisible(true);
        });
    } else {
        // With a team open the two minimum filters are named for rush and pass attempts; otherwise
        // they keep the general captions from buildMenus.
        mnuMin[0]->setCaption(QStringLiteral("Filter Minimum Rush Attempts on/off"));
        mnuMin[1]->setCaption(QStringLiteral("Filter Minimum Pass Attempts on/off"));
        PassOver([&] {
            if (PrintingPort *printing = m_app.service<PrintingPort>())
                chkBreak.setValueQuiet(printing->pageBreakStatReports() != 0 ? CheckBox::Checked : CheckBox::Unchecked);
        });
        PassOver([&] {
            for (int k = 0; k < 4; ++k) {
                main.GroupEdit3D1[k]->setVisible(true);
                main.GroupEdit3D1[k]->setEnabled(true);
            }
            main.GroupPushForm[Mainmenu::Stats]->setEnabled(true);
            main.GroupPushForm[Mainmenu::Filter]->setVisible(true);
            main.GroupPushForm[Mainmenu::Graph]->setVisible(true);
        });
        const TeamLines &lines = m_team.lines;
        // Entries 0 to 2 of PlayerNames are left out. The loop ends at TeamLineCount or at the end
        // of the list, whichever comes first, so a count larger than the list reads nothing beyond
        // it.
        for (int n = 3; n <= lines.TeamLineCount && n < lines.PlayerNames.size(); ++n)
            cmbPlayers.AddItem(lines.PlayerNames[n]);
        cmbPlayers.AddItem(QStringLiteral("TEAM"));
        PassOver([&] {
            // The option is kept as text. Val reads the number and half-even rounding makes it
            // whole twips: "1200.5" gives 1200 and "1201.5" gives 1202.
            const double width = NumText::Val(m_app.record<ReportOptions>().nameColumnWidth);
            GridStats.model().setColWidth(0, int(NumText::roundHalfEven(width)));
        });
    }

    PassOver([&] {
        for (const QString &family : QFontDatabase::families())
            cmbFonts[0]->AddItem(family);
        cmbFonts[0]->setTextQuiet(txtStats[2]->FontName());
        for (int size = 6; size <= 24; ++size)
            cmbFonts[1]->AddItem(QString::number(size));
        // The list offers whole sizes from 6 to 24, so the fraction is cut off: a size of 8.25
        // would show as 8.
        cmbFonts[1]->setTextQuiet(QString::number(int(txtStats[2]->FontSize())));
    });
    placeWindow();
    // A print reads this tag as the distance in twips between a cell's text and its edge. It is
    // set before readSettings, which runs mnuSpacing_Click when a settings file was read.
    mnuAutoAdjust->setTag(QStringLiteral("40"));
    readSettings();
}

// The window at the top left of the main window's child area, as wide and high as it allows.
void frmListbox::placeWindow()
{
    QMdiSubWindow *sub = subWindow();
    if (!sub)
        return;
    QMdiArea *area = m_app.mainmenu().mdiArea();
    // The area can be very small while the main window is still being laid out; the lower limit of
    // 200 pixels keeps the viewer usable then.
    const int width = std::max(area->width() - 2, 200);
    const int height = std::max(area->height() - 2, 200);
    // The top moves down by 15 twips, one pixel at 96 dots to the inch, and the height shrinks by
    // the same, so the lower edge stays inside the area.
    sub->setGeometry(0, twipsToPixels(15), width, std::max(height - twipsToPixels(15), 200));
    sub->show();
    show();
}

// Applies viewer.dat of the data folder over the design values.
void frmListbox::readSettings()
{
    // Starts with the default values and is applied below with or without a file. What differs is
    // that the click handlers for alignment and spacing run, and the kept logos load, just when a
    // file was read.
    ViewerSettings s;
    int linesRead = 0;
    ViewerSettingsFile file;
    const QString folder = m_team.DataFolder;
    // The folder is tested first, so that an empty one does not lead to a search; the name is
    // matched without regard to case. A file that is there but cannot be read counts as not found.
    const bool found = !folder.isEmpty() && FileNames::existsNoCase(folder, ViewerSettingsFile::fileName()) &&
                       file.read(FileNames::find(folder, ViewerSettingsFile::fileName()), s, linesRead);

    auto applyFont = [](Control &c, const ViewerFont &f) {
        PassOver([&] {
            c.setFontName(f.name);
            c.setFontSize(f.size);
            c.setFontBold(f.bold);
            c.setFontItalic(f.italic);
            c.setFontUnderline(f.underline);
        });
    };
    // All three heading boxes get the same font. That is why the heading keeps its look when the
    // alignment changes, and why writeSettings can read the font from box 0.
    for (auto &box : txtStats)
        applyFont(*box, s.heading);
    lblStats.setAlignment(s.headingAlignment);
    if (found) {
        // The tag reads ON while the kept alignment is applied and is set to OFF straight after;
        // the branch without a file also ends with OFF.
        txtStats[2]->setTag(QStringLiteral("ON"));
        guardedRun(m_app, [&] {
            // headingAlignment serves as an index into Align3D1, so it has to be 0, 1 or 2 by the
            // time it gets here.
            Align3D1_Click(s.headingAlignment, true);
            Align3D1[s.headingAlignment]->setValueQuiet(true);
        });
        txtStats[2]->setTag(QStringLiteral("OFF"));
        // The heading box of the kept alignment alone is shown.
        for (int k = 0; k < 3; ++k)
            txtStats[k]->setVisible(k == s.headingAlignment);
    } else {
        Align3D1[2]->setValueQuiet(true);
        txtStats[2]->setTag(QStringLiteral("OFF"));
    }
    GridModel &grid = GridStats.model();
    grid.setFontName(s.grid.name);
    grid.setFontSize(s.grid.size);
    grid.setFontBold(s.grid.bold);
    grid.setFontItalic(s.grid.italic);
    grid.setFontUnderline(s.grid.underline);
    mnuSort->setChecked(s.sortDescending);
    mnuSortD->setChecked(s.sortAscending);
    mnuTotalRow->setChecked(s.totalRow);
    mnuGrid->setChecked(s.gridLines);
    // One item at most is ticked. Without a settings file the click below does not run, and the
    // spacing stays at the 40 from Form_Load.
    for (int k = 1; k <= 9; ++k)
        mnuSpacing[k]->setChecked(k == s.spacingItem);
    if (found)
        guardedRun(m_app, [&] { mnuSpacing_Click(s.spacingItem); });
    mnuFixedHeadings->setChecked(s.fixedHeadings);
    mnuFixedNames->setChecked(s.fixedNames);
    mnuMarkColumn->setChecked(s.markColumn);
    mnuMin[0]->setChecked(s.minimum1);
    mnuMin[1]->setChecked(s.minimum2);
    mnuSortOpponent->setChecked(s.sortOpponent);
    applyFont(txtHeadings, s.key);
    // The menu tick is the setting; the toolbar button and the grid are brought in line with it
    // here, so the three agree after loading.
    GridOn3D1.setValueQuiet(mnuGrid->Checked());
    grid.setGridLines(mnuGrid->Checked());
    mnuPortraitLandscape->setChecked(s.printLandscape);

    if (!found) {
        // The tags of the two logos hold their file names, and writeSettings saves those tags, not
        // the pictures. An empty tag means that no file is named for that side.
        Image1[1]->setTag(QString());
        Image1[0]->setTag(m_team.DataFolder + QStringLiteral("plenk.jpg"));
        PassOver([&] {
            const QString launch = m_app.launchFolder();
            if (FileNames::existsNoCase(launch, QStringLiteral("plenk.jpg")))
                Image1[0]->LoadPicture(FileNames::find(launch, QStringLiteral("plenk.jpg")));
        });
        // The rest concerns the logos named in the file, so there is nothing more to do without
        // one.
        return;
    }
    // Each picture on its own: one that cannot be shown leaves the other alone.
    loadLogo(1, s.rightPicture);
    loadLogo(0, s.leftPicture);
}

void frmListbox::writeSettings()
{
    // The counterpart of readSettings: a setting added to one has to be added to the other, or it
    // is lost at the next start.
    ViewerSettings s;
    auto fontOf = [](const Control &c) {
        return ViewerFont{c.FontName(), c.FontSize(), c.FontBold(), c.FontItalic(), c.FontUnderline()};
    };
    // Box 0 speaks for all three boxes, which readSettings gives the same font.
    s.heading = fontOf(*txtStats[0]);
    s.headingAlignment = lblStats.Alignment();
    const GridModel &grid = GridStats.model();
    s.grid = ViewerFont{grid.fontName(), grid.fontSize(), grid.fontBold(), grid.fontItalic(), grid.fontUnderline()};
    s.sortDescending = mnuSort->Checked();
    s.sortAscending = mnuSortD->Checked();
    s.totalRow = mnuTotalRow->Checked();
    s.gridLines = mnuGrid->Checked();
    // If several items were ticked the highest would win; with none ticked spacingItem keeps its
    // default value.
    for (int k = 1; k <= 9; ++k) {
        if (mnuSpacing[k]->Checked())
            s.spacingItem = k;
    }
    s.fixedHeadings = mnuFixedHeadings->Checked();
    s.fixedNames = mnuFixedNames->Checked();
    s.markColumn = mnuMarkColumn->Checked();
    s.minimum1 = mnuMin[0]->Checked();
    s.minimum2 = mnuMin[1]->Checked();
    s.key = fontOf(txtHeadings);
    s.sortOpponent = mnuSortOpponent->Checked();
    s.printLandscape = mnuPortraitLandscape->Checked();
    s.rightPicture = Image1[1]->Tag();
    s.leftPicture = Image1[0]->Tag();
    // Without a data folder there is no place for the file, and the settings last for this window
    // alone.
    if (m_team.DataFolder.isEmpty())
        return;
    const QString name = ViewerSettingsFile::fileName();
    // An existing file is written under the spelling it has on disk. Otherwise, where case
    // matters, a "VIEWER.DAT" would get a second file "viewer.dat" beside it.
    const QString path = FileNames::existsNoCase(m_team.DataFolder, name) ? FileNames::find(m_team.DataFolder, name)
                                                                           : m_team.DataFolder + name;
    // A file that cannot be written leaves the settings unsaved; the window closes all the same.
    ViewerSettingsFile().write(path, s);
}

// --- layout ---

void frmListbox::Form_Resize()
{
    Mainmenu &main = m_app.mainmenu();
    const QMdiSubWindow *sub = subWindow();
    // A minimised frame has no useful size, so the layout is left as it was. The tag "1" on the
    // main window's Stats button records the state, and the last line of this method clears it
    // after a normal layout.
    if (sub && sub->isMinimized()) {
        main.GroupPushForm[Mainmenu::Stats]->setTag(QStringLiteral("1"));
        return;
    }
    // The content panel's size stands for the window's: the frame, caption and menu bar
    // lie outside it.
    const int W = pixelsToTwips(Picture1.widget()->width());
    const int H = pixelsToTwips(Picture1.widget()->height());
    // In a very small window the subtractions below go under zero; sizes and positions are held at
    // 0 instead.
    auto atLeast0 = [](int v) { return std::max(v, 0); };

    // A window narrower than the toolbar wraps it into more rows, and the heading moves down.
    const int barHeight = wrapToolbar(atLeast0(W));
    pctSort.Move(0, 0, atLeast0(W), barHeight);
    // One toolbar row gives 480 + 540 - 480 = 540; two rows, 960 high, give 1020. The grid
    // follows, because its top is taken from the heading box.
    const int headingTop = barHeight + HeadingTop - ToolbarHeight;
    const int headingLeft = Margin + LogoWidth + Margin;
    // The heading leaves the same room on both sides for a logo frame. For W = 12000 headingLeft
    // is 1020 and the width 9960, and the right frame starts at 11040 and ends at 11940, one
    // margin from the edge.
    const int headingWidth = atLeast0(W - 2 * headingLeft);
    for (auto &box : txtStats) {
        box->setWidth(headingWidth);
        box->setTop(headingTop);
    }
    for (auto &logo : Picturebox1)
        logo->setTop(headingTop);
    Picturebox1[1]->setLeft(std::max(headingLeft + headingWidth + Margin, headingLeft));

    // The lower part is built upwards from the panel's foot: status line, then stat key, then
    // tabs, with the grid taking what is left.
    const int statusTop = atLeast0(H - StatusHeight - 30);
    panelStatus.Move(StatusLeft, statusTop, atLeast0(W - StatusLeft - Margin), StatusHeight);
    imgMoveGrid.setTop(statusTop);
    imgMoveGridDn.setTop(statusTop);
    txtHeadings.Move(Margin, atLeast0(statusTop - KeyHeight - 30), atLeast0(W - 2 * Margin), KeyHeight);
    cmdCancelSort.Move(atLeast0((W - cmdCancelSort.Width()) / 2), atLeast0((H - cmdCancelSort.Height()) / 2));
    // Reads back the tops of the heading and the status line and the height of the key, so it has
    // to run after they have been placed above.
    placeGridAndTabs(H);
    // At 300 or less the grid keeps its last width.
    if (W > 300)
        GridStats.setWidthTwips(W - 2 * Margin);
    main.GroupPushForm[Mainmenu::Stats]->setTag(QString());
}

// Puts the toolbar's controls side by side and starts a new row where the next one would not fit;
// returns the height of all rows, 480 for one and 960 for two. The caller sizes the bar and moves
// the heading by that result.
int frmListbox::wrapToolbar(int width)
{
    struct Item {
        Control *control;
        int top;
    };
    // The list gives the order from left to right, and top is the offset inside a row: 90 for the
    // boxes, 60 for the taller buttons. A control missing here would stay at its design place
    // while the others wrap around it.
    std::vector<Item> items = {{&cmbPlayers, 90}, {&cmbSort, 90}, {cmbFonts[0].get(), 90}, {cmbFonts[1].get(), 90}};
    for (auto &align : Align3D1)
        items.push_back({align.get(), 60});
    for (RibbonButton *b : {&FontBold3D1, &FontItalic3D1, &FontUnderline3D1, &AutoAdjust3D1, &GridOn3D1, &GroupPushHTML})
        items.push_back({b, 60});
    int x = Margin, row = 0;
    auto place = [&](Control &c, int top, int w) {
        // With a width of 5000 the player box stands at 60 and the sort box at 2520. The font box
        // would need 4580 + 2200 + 60 = 6840, so it goes to the next row, at 60. The test x >
        // Margin lets the first control of a row stand even when it is too wide, or an empty row
        // would be left above it.
        if (x > Margin && x + w + Margin > width) {
            x = Margin;
            row += ToolbarHeight;
        }
        c.Move(x, row + top, w, c.Height());
        const int left = x;
        x += w + 60;
        return left;
    };
    for (const Item &item : items)
        place(*item.control, item.top, item.control->Width());
    // The exit button and its pictures share one place.
    const int exitLeft = place(*pctExit[0], 60, pctExit[0]->Width());
    // Placed from exitLeft and row after the wrapping is done, so the pressed picture appears
    // exactly over the normal one, in whichever row that ended up.
    for (int k = 1; k < 4; ++k)
        pctExit[k]->Move(exitLeft, row + 60, pctExit[k]->Width(), pctExit[k]->Height());
    return row + ToolbarHeight;
}

// Shares the height between heading and status line among the grid, the tabs and the stat key. G
// is the grid's height, and the tabs stand 15 below its end.
void frmListbox::placeGridAndTabs(int H)
{
    // A panel this low has no sensible room for a grid; the last layout stays.
    if (H <= 2000)
        return;
    const int gridTop = txtStats[0]->Top() + txtStats[0]->Height() + 50;
    const int statusTop = panelStatus.Top();
    // With H = 10000 and one toolbar row the status line is at 9670 and the grid at 540 + 900 + 50
    // = 1490, so G is 9670 - 1490 - 285 - 60 = 7835. A visible stat key takes another 630 and
    // leaves 7205.
    int G = statusTop - gridTop - TabHeight - 60;
    if (txtHeadings.Visible())
        G -= txtHeadings.Height() + 30;
    GridStats.setTopTwips(gridTop);
    bool anyTab = false;
    for (int k = 0; k < 4; ++k) {
        imgTabs[k]->setTop(gridTop + G + 15);
        anyTab = anyTab || imgTabs[k]->Visible();
    }
    // Without a visible tab the grid also takes the tabs' strip: 7835 + 285 + 30 = 8150, which
    // ends at 9640, 30 above the status line. The page break box belongs to the tabs and is shown
    // or hidden with them.
    if (!anyTab) {
        G += TabHeight + 30;
        chkBreak.setVisible(false);
    } else {
        chkBreak.setVisible(true);
    }
    // A tall heading under a wrapped toolbar can leave nothing for the grid; it then keeps its
    // last height.
    if (G > 0)
        GridStats.setHeightTwips(G);
    // The box is 1450 wide, so it ends 100 before the panel's right edge.
    chkBreak.Move(std::max(pixelsToTwips(Picture1.widget()->width()) - 1550, 0), gridTop + G + 15);
}

// --- closing ---

bool frmListbox::offerSaveOnClose()
{
    // Asks without wanting to know whether something was saved; false makes Form_Unload keep the
    // window.
    return settleReportEdits();
}

// Asks about the report on screen, then about each page still listed in m_editedPages, until no
// edits are left. Returns true when all are settled, and false when the user cancels or a save
// does not go through; the caller must then leave the report in place. Pages answered before a
// cancel are not undone.
bool frmListbox::settleReportEdits(bool *saved)
{
    for (;;) {
        if (ReportEdited()) {
            const int answer =
                m_app.prompts().msgBox(QStringLiteral("Ok to Save Changes to ") + reportNameAsked(), Mb::YesNoCancel);
            if (answer == Answer::Cancel)
                return false;
            if (answer == Answer::Yes) {
                // Set before the save is tried: it records that the user said Yes. Whether the
                // save went through is told by the return value.
                if (saved)
                    *saved = true;
                guardedRun(m_app, [this] { mnuSave_Click(1); });
                // A save that did not go through keeps the report, and its edits, on screen.
                if (ReportEdited())
                    return false;
            } else {
                // No drops the mark and nothing else: the changed cells stay on screen, but they
                // no longer count as edits and are not asked about again.
                m_tag = ReportFileName();
            }
        }
        if (m_editedPages.empty())
            return true;
        // The next page with edits comes up, marked edited, and is asked about in turn.
        const int page = m_editedPages.front();
        // Pages count from 1 and tabs from 0. Showing the page makes it the report that the next
        // turn of the loop asks about.
        lblTabs_Click(page - 1);
        if (!ReportEdited()) {
            // The page could not be shown: its edits cannot be offered.
            m_editedPages.erase(m_editedPages.begin());
        }
    }
}

void frmListbox::Form_Unload(int &cancel)
{
    // The steps that can refuse the close come first and change nothing in the main window. From
    // markClosed on there is no way back, so a new reason to keep the window open belongs before
    // it.
    cancel = 0;
    // A further close request for a window already marked closed goes through at once, without a
    // second question or a second round of the steps below.
    if (ChildWindow::isClosed(m_app, this))
        return;
    if (refusedWhilePrinting()) {
        cancel = 1;
        return;
    }
    if (!offerSaveOnClose()) {
        cancel = 1;
        return;
    }
    ChildWindow::markClosed(m_app, this);
    Mainmenu &main = m_app.mainmenu();
    m_tag.clear();

    // A page held at the printer is sent out now, as the viewer that filled it is going away.
    PassOver([&] {
        PrintingPort *printing = m_app.service<PrintingPort>();
        if (printing && printing->pageHeld())
            main.ejectHeldPage(EjectCommand::ViewerClosing);
    });
    PassOver([&] {
        // The Stats button goes just when no team is open; with a team it remains so the viewer
        // can be opened again. The filter and graph buttons go in both cases.
        if (m_team.TeamFileName.isEmpty())
            main.GroupPushForm[Mainmenu::Stats]->setVisible(false);
        main.GroupPushForm[Mainmenu::Filter]->setVisible(false);
        main.GroupPushForm[Mainmenu::Graph]->setVisible(false);
    });
    main.menuChangeWindow[3]->setVisible(false);
    PassOver([&] {
        // The game window is brought up first and the team window after it, so with both open the
        // team window is shown last.
        if (main.menuChangeWindow[2]->Visible()) {
            if (GameWindowPort *game = m_app.service<GameWindowPort>(); game && game->isOpen())
                game->show();
        }
        if (main.menuChangeWindow[1]->Visible()) {
            if (TeamWindowPort *team = m_app.service<TeamWindowPort>(); team && team->isOpen())
                team->show();
        }
    });
    PassOver([&] { SetGeneralStatusLine(m_app, QString()); });
    // The league merge ticks the totals row's sort for its own pages and marks that it did:
    // the user's setting comes back, so later reports keep their totals rows at the bottom.
    if (mnuTotalRow->Tag() == QLatin1String("1")) {
        // Has to come before writeSettings, or the merge's own tick would be saved as the user's
        // setting.
        mnuTotalRow->setChecked(false);
        mnuTotalRow->setTag(QString());
    }
    writeSettings();
    LoadStatOrder(m_app.record<StatTables>().order, m_app.launchFolder());
    PassOver([&] {
        ViewerPort *port = m_app.service<ViewerPort>();
        if (port && port->graphOpen())
            port->closeGraph();
    });
    // The league merge bar lists the teams of the report going with this window: left up, it
    // stood over the next team's viewer naming teams no report showed.
    PassOver([&] {
        // LiveMergeBar gives null when no merge bar is up.
        if (frmMerge *bar = LiveMergeBar(m_app))
            bar->close();
    });
}

// --- the File and Help commands ---

void frmListbox::mnuExit_Click()
{
    // The save question may keep the window: the name goes only once it closes.
    if (QMdiSubWindow *sub = subWindow())
        sub->close();
    else
        close();
}

void frmListbox::pctExit_Click(int index)
{
    // The other three pictures share this place and are there for their looks; a click on them
    // does nothing.
    if (index != 0)
        return;
    guardedRun(m_app, [this] {
        pctExit[0]->setVisible(false);
        pctExit[1]->setVisible(true);
        // repaint() draws at once, while update() would wait for the event loop and the pressed
        // picture would never be seen before it is swapped back.
        for (int k = 0; k < 3; ++k)
            repaint();
        pctExit[0]->setVisible(true);
        pctExit[1]->setVisible(false);
    });
    // Comes after the normal picture is back, so that a close refused by the save question leaves
    // the button in its usual state.
    guardedRun(m_app, [this] { mnuExit_Click(); });
}

void frmListbox::pctExit_MouseMove(int, int, int, int, int)
{
    // Leaving a toolbar button for the exit button has to take its highlight off; the pointer may
    // have come from any of these.
    for (RibbonButton *b : {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &AutoAdjust3D1, &FontBold3D1,
                            &FontItalic3D1, &FontUnderline3D1, &GridOn3D1})
        b->setHoverHighlight(false);
    mouseTip(QStringLiteral("Exit the Stat Viewer"));
}

void frmListbox::mnuAbout_Click()
{
    if (StartPanelPort *panel = m_app.service<StartPanelPort>())
        panel->ShowMainMenuPanel(false);
}

void frmListbox::mnuOrder_Click()
{
    if (OrderPort *order = m_app.service<OrderPort>())
        order->showOrderForm();
}

void frmListbox::mnuGeneral_Click()
{
    // The help document is opened as a document: no command line is built.
    const QString folder = m_app.installFolder();
    const QString name = QStringLiteral("Brindlecap.html");
    const QString path = FileNames::existsNoCase(folder, name) ? FileNames::find(folder, name) : QString();
    // Two failures share the message: a file that was not found is named by the place where it was
    // looked for, and one that would not open by the path found.
    if (path.isEmpty() || !m_app.launcher().openDocument(path))
        m_app.prompts().msgBox(QStringLiteral("Problem locating help file ") + (path.isEmpty() ? folder + name : path) +
                               QStringLiteral("\rCorrect problem or reinstall from disk"));
}

void frmListbox::mnuSound_Click()
{
    // The caption is the only thing changed here: "&Sound On" becomes "&Sound Off", and any other
    // caption becomes "&Sound On".
    mnuSound->setCaption(mnuSound->Caption() == QLatin1String("&Sound On") ? QStringLiteral("&Sound Off")
                                                                             : QStringLiteral("&Sound On"));
}

// --- the print settings ---

void frmListbox::mnuPageSetup_Click()
{
    // Without a printing service the command does nothing.
    if (PrintingPort *printing = m_app.service<PrintingPort>())
        printing->showPageSetup();
}

void frmListbox::mnuPortraitLandscape_Click()
{
    // The tick itself is the setting: ViewerReportView reads it as landscape for the next print,
    // and writeSettings keeps it when the window closes.
    mnuPortraitLandscape->setChecked(!mnuPortraitLandscape->Checked());
}
