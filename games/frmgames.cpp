#include "games/frmgames.h"
#include "games/liveworksheetport.h"

#include "platform/controlnames.h"
#include "platform/runerror.h"
#include "platform/tabkeys.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/frmstatus.h"
#include "shell/shellstate.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "team/gamelistfile.h"
#include "team/teamfiles.h"
#include "team/teamrecord.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "team/teamwindowsteps.h"
#include "platform/waitpointer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

std::array<std::unique_ptr<Panel>, 7> makePages(QWidget *parent)
{
    std::array<std::unique_ptr<Panel>, 7> pages;
    for (auto &page : pages) {
        page = std::make_unique<Panel>(parent);
        page->setBevelOuter(Panel::Inset);
        page->Move(frmGames::PageLeft, frmGames::PageTop, frmGames::PageWidth, frmGames::PageHeight);
    }
    return pages;
}

// Hands the wheel turned over a bar to the list beside it, which scrolls.
class WheelToList : public QObject {
public:
    WheelToList(QObject *parent, QListWidget *list) : QObject(parent), m_list(list) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        QCoreApplication::sendEvent(m_list->verticalScrollBar(), event);
        return true;
    }

private:
    QListWidget *m_list;
};

} // namespace

frmGames::frmGames(App &app)
    : QWidget(nullptr),
      Picture1(this),
      lstGames(Picture1.widget()),
      VScrollG(Picture1.widget()),
      lstOrder(Picture1.widget()),
      lstAddPlayers(Picture1.widget()),
      lblLineup(Picture1.widget(), QStringLiteral("Line Up")),
      lblOrderNumber(Picture1.widget(), QStringLiteral(" 0")),
      cmdSaveGame(Picture1.widget(), QStringLiteral("&Add Game")),
      cmdReturn(Picture1.widget(), QStringLiteral("  E&xit ")),
      cmdAddPlayer(Picture1.widget(), QStringLiteral("Add &Player")),
      cmdAutoAddPlayer(Picture1.widget()),
      cmdlstOrder(Picture1.widget(), QStringLiteral("lstOrder")),
      lblStatus(Picture1.widget()),
      lblGameNumber(Picture1.widget()),
      txtRunsScored(Picture1.widget()),
      txtTeam(Picture1.widget()),
      txtYourTeam(Picture1.widget()),
      lblDate(Picture1.widget(), QStringLiteral("Date")),
      cmbGameType(Picture1.widget()),
      GrpGameMode(Picture1.widget()),
      pctStat(makePages(Picture1.widget())),
      lblStatType(Picture1.widget()),
      panelHeading(Picture1.widget()),
      lblStats(panelHeading.widget()),
      lblQuarterback(Picture1.widget(), QStringLiteral("Active QB:")),
      cmbField(pctStat[5]->widget()),
      cmbWeather(pctStat[5]->widget()),
      lblWeather(pctStat[5]->widget(), QStringLiteral("Weather")),
      txtNotes(pctStat[5]->widget(), true),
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

    buildFrame();
    buildMenus();
    buildPages();
    buildAssistant();
    wireFrame();
    wireHeader();
    wireSave();
    wireGames();
    wirePages();
    wireGameMode();

    nameControls({NAMED(Picture1), NAMED(lstGames), NAMED(lblGameList), NAMED(VScrollG), NAMED(lstOrder),
                  NAMED(lstAddPlayers), NAMED(lblLineup), NAMED(lblOrderNumber), NAMED(cmdSaveGame), NAMED(cmdReturn),
                  NAMED(cmdAddPlayer), NAMED(cmdAutoAddPlayer), NAMED(cmdlstOrder), NAMED(lblStatus),
                  NAMED(lblGameNumber), NAMED(txtRunsGiven), NAMED(txtRunsScored), NAMED(txtTeam), NAMED(txtYourTeam),
                  NAMED(lblDate), NAMED(Label27), NAMED(vscrollRunsGiven), NAMED(cmbGameType), NAMED(headerCaptions),
                  NAMED(GrpGameMode), NAMED(pctStat), NAMED(imgToolbar), NAMED(lblStatType), NAMED(panelHeading),
                  NAMED(lblStats), NAMED(lblAtbats), NAMED(lblTotals), NAMED(lblUserDef), NAMED(txtAtBats),
                  NAMED(VScroll2), NAMED(pageCaptions), NAMED(cmbPosition), NAMED(lblQuarterback), NAMED(cmbField),
                  NAMED(cmbWeather), NAMED(lblWeather), NAMED(OptHomeAway), NAMED(txtNotes), NAMED(mnuReturn),
                  NAMED(mnuGames), NAMED(mnuView), NAMED(mnuPlayerS), NAMED(mnuUtilities), NAMED(mnuAddGame),
                  NAMED(mnuSaveGame), NAMED(mnuDeleteGame), NAMED(mnuGameReturn), NAMED(mnuFirstGame),
                  NAMED(mnuAddPlayer), NAMED(mnuRemovePlayer), NAMED(mnuRemoveAll), NAMED(mnuGameType),
                  NAMED(mnuShowNumber), NAMED(mnuSavePlayer), NAMED(cmdYards), NAMED(Image5), NAMED(pctKeyboard),
                  NAMED(mnuPlusMode), NAMED(cmdNimbulate), NAMED(GrpUndo), NAMED(panelinnings),
                  NAMED(StatChk3D3)});

    setWindowTitle(QStringLiteral("Game Form"));
    const auto activated = [this] { guardedRun(m_app, [this] { Form_Activate(); }); };
    if (QMdiSubWindow *sub = ChildWindow::attach(m_app, this, activated)) {
        sub->setWindowTitle(QStringLiteral("Game Form"));
        Picture1.widget()->setMinimumSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
        sub->adjustSize();
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, this,
                         [this] { guardedRun(m_app, [this] { Form_Resize(); }); });
    }
    Form_Load();
}

frmGames::~frmGames() = default;

QMdiSubWindow *frmGames::subWindow() const
{
    return ChildWindow::frameOf(this);
}

// --- layout of the frame: lists, commands, header and the notes page ---

void frmGames::buildFrame()
{
    QWidget *panel = Picture1.widget();
    auto caption = [&](QWidget *parent, const QString &text, int left, int top, int width) {
        auto label = std::make_unique<Label>(parent, text);
        label->Move(left, top, width, 240);
        headerCaptions.push_back(std::move(label));
    };

    lblGameList[0] = std::make_unique<Label>(panel, QStringLiteral("Game List"));
    lblGameList[0]->Move(60, 60, 2400, 240);
    lstGames.Move(60, 300, 2460, 2640);
    lstAddPlayers.Move(60, 300, 2460, 2640);
    lstAddPlayers.setVisible(false);
    VScrollG.Move(2540, 300, 240, 2640);
    // The bar beside the game list jumps to the first or last game; Tab passes it by, so that
    // Tab from the game list reaches the line-up as the status line says, and an arrow key
    // there moves among the players instead of loading the last game.
    VScrollG.widget()->setFocusPolicy(Qt::NoFocus);
    // It stands where the list's own scroll bar would: the wheel over it scrolls the list, as
    // over the list, rather than loading the last (or first) game at the first notch.
    VScrollG.widget()->installEventFilter(
        new WheelToList(VScrollG.widget(), static_cast<QListWidget *>(lstGames.widget())));
    lblLineup.Move(60, 3020, 1800, 240);
    lblOrderNumber.Move(2200, 3020, 560, 240);
    lblOrderNumber.setAlignment(Label::AlignRight);
    lstOrder.Move(60, 3260, 2720, 3060);
    cmdAddPlayer.Move(60, 6400, 1340, 360);
    // Alt+P opens the Players menu, whose first item does what the button does.
    cmdAddPlayer.yieldAccessKey(QKeySequence(Qt::ALT | Qt::Key_P));
    cmdAutoAddPlayer.setVisible(false);
    cmdlstOrder.setVisible(false);
    cmdSaveGame.Move(PageLeft, 6800, 1500, 380);
    cmdReturn.Move(PageLeft + 1600, 6800, 1100, 380);
    lblStatus.Move(60, 7220, 10620, 260);
    lblStatus.setBorderStyle(1);
    lblStatus.setUseMnemonic(false); // a status line shows its text as it is: "Saving Game Totals Against A & M"

    // Header: game number, date, time, game type and game mode on the first row; opponent and
    // own team with their scores, the points by period, possessions and time of possession.
    caption(panel, QStringLiteral("Game #"), 3000, 60, 700);
    lblGameNumber.Move(3000, 300, 700, 300);
    lblGameNumber.setLocked(true);
    lblDate.Move(3780, 60, 1100, 240);
    caption(panel, QStringLiteral("Time"), 4960, 60, 1100);
    caption(panel, QStringLiteral("Game Type"), 6140, 60, 2000);
    cmbGameType.Move(6140, 300, 2000, 300);
    GrpGameMode.setCaption(QStringLiteral("Game Mode"));
    GrpGameMode.Move(8300, 300, 1200, 300);
    // Above the game mode's right end, clear of its period box and of Undo.
    StatChk3D3[0] = std::make_unique<RibbonButton>(panel);
    StatChk3D3[0]->setCaption(QStringLiteral("Stat Check"));
    StatChk3D3[0]->Move(8720, 20, 840, 260);
    caption(panel, QStringLiteral("Opponent"), 3000, 700, 2600);
    txtTeam.Move(3000, 940, 2600, 300);
    caption(panel, QStringLiteral("Score"), 5700, 700, 700);
    caption(panel, QStringLiteral("Team"), 3000, 1300, 2600);
    txtYourTeam.Move(3000, 1540, 2600, 300);
    txtRunsScored.Move(5700, 1540, 600, 300);
    for (int k = 0; k < 19; ++k)
        txtRunsGiven[k] = std::make_unique<TextBox>(panel);
    txtRunsGiven[0]->Move(5700, 940, 600, 300);
    txtRunsGiven[1]->Move(3780, 300, 1100, 300);
    txtRunsGiven[2]->Move(4960, 300, 1100, 300);
    static const char *const periods[6] = {"1", "2", "3", "4", "OT", "OT"};
    for (int p = 0; p < 6; ++p) {
        Label27[p] = std::make_unique<Label>(panel, QLatin1String(periods[p]));
        Label27[p]->Move(6460 + p * 500, 700, 460, 240);
        Label27[p]->setAlignment(Label::AlignCenter);
        txtRunsGiven[3 + 2 * p]->Move(6460 + p * 500, 940, 460, 300);
        txtRunsGiven[4 + 2 * p]->Move(6460 + p * 500, 1540, 460, 300);
    }
    caption(panel, QStringLiteral("Poss"), 9520, 700, 580);
    txtRunsGiven[15]->Move(9520, 940, 580, 300);
    txtRunsGiven[16]->Move(9520, 1540, 580, 300);
    caption(panel, QStringLiteral("TOP"), 10140, 700, 560);
    txtRunsGiven[17]->Move(10140, 940, 560, 300);
    txtRunsGiven[18]->Move(10140, 1540, 560, 300);
    vscrollRunsGiven[0] = std::make_unique<ScrollBar>(panel);
    // Narrow enough to leave the middle of a period box, where a click puts the cursor, free.
    vscrollRunsGiven[0]->Move(0, 0, 180, 300);
    vscrollRunsGiven[0]->setVisible(false);
    // Tab walks the header as it reads: date, time and game type, the opponent and his score, then
    // the points by period, possessions and times of possession as Enter walks them. The game
    // number and the two own-team boxes are never typed: their focus goes on at once (the own
    // boxes' to the opponent box), so in the chain they held Tab and Shift+Tab at the opponent box.
    for (Control *passOn : {static_cast<Control *>(&lblGameNumber), static_cast<Control *>(&txtYourTeam),
                            static_cast<Control *>(&txtRunsScored)})
        passOn->widget()->setFocusPolicy(Qt::ClickFocus);
    std::vector<QWidget *> header = {txtRunsGiven[1]->widget(), txtRunsGiven[2]->widget(), cmbGameType.widget(),
                                     txtTeam.widget(), txtRunsGiven[0]->widget()};
    for (int k = 3; k <= 18; ++k)
        header.push_back(txtRunsGiven[std::size_t(k)]->widget());
    setTabChain(header);
    // Tab from the save button goes to the game list, as the button's hint says ("Click or tab to
    // game list"), or to the add list that stands in its place; from there to the line-up, the Add
    // Player button under it, and Exit. Made in the order of the members, the save button led to
    // Exit and the game list stood before it, out of reach of Tab.
    const std::vector<QWidget *> lists = {cmdSaveGame.widget(), lstGames.widget(), lstAddPlayers.widget(),
                                          lstOrder.widget(), cmdAddPlayer.widget(), cmdReturn.widget()};
    setTabChain(lists);

    // The heading, page title and tabs above the pages; the position boxes under them.
    panelHeading.Move(PageLeft, 1960, PageWidth, 300);
    panelHeading.setBevelOuter(Panel::Inset);
    lblStats.Move(60, 30, PageWidth - 120, 240);
    lblStats.setUseMnemonic(false); // the opponent's and the player's names show as typed: "Smith & Sons"
    lblStatType.Move(PageLeft, 2320, 1500, 300);
    lblStatType.setBorderStyle(1);
    static const char *const tabs[6] = {"Offense 1", "Offense 2", "Defense", "Kicking", "Penalty", "Notes"};
    for (int p = 0; p < 6; ++p) {
        imgToolbar[p] = std::make_unique<Label>(panel, QLatin1String(tabs[p]));
        imgToolbar[p]->Move(4600 + p * 1010, 2320, 990, 300);
        imgToolbar[p]->setBorderStyle(1);
        imgToolbar[p]->setAlignment(Label::AlignCenter);
    }
    for (int k = 0; k < 3; ++k)
        cmbPosition[k] = std::make_unique<ComboBox>(panel);
    cmbPosition[0]->Move(PageLeft, 2700, 1700, 300);
    cmbPosition[1]->Move(PageLeft + 1800, 2700, 1700, 300);
    lblQuarterback.Move(PageLeft + 3700, 2730, 900, 240);
    cmbPosition[2]->Move(PageLeft + 4650, 2700, 2200, 300);

    // Page 5, the notes: field, weather, home or away, notes.
    QWidget *notes = pctStat[5]->widget();
    caption(notes, QStringLiteral("Field"), 120, 120, 2600);
    cmbField.Move(120, 360, 2600, 300);
    lblWeather.Move(2900, 120, 2600, 240);
    lblWeather.setUseMnemonic(false); // the user's own name for the field: "Wind & Temp"
    cmbWeather.Move(2900, 360, 2600, 300);
    OptHomeAway[0] = std::make_unique<OptionButton>(notes, &grpHomeAway, QStringLiteral("Home"));
    OptHomeAway[1] = std::make_unique<OptionButton>(notes, &grpHomeAway, QStringLiteral("Away"));
    OptHomeAway[0]->Move(5700, 360, 900, 300);
    OptHomeAway[1]->Move(6600, 360, 900, 300);
    caption(notes, QStringLiteral("Notes"), 120, 780, 2600);
    txtNotes.Move(120, 1020, PageWidth - 240, PageHeight - 1140);
    txtNotes.setScrollBars(TextBox::Vertical);
    // Tab walks the page as it reads. The options are made after the boxes around them, which
    // put them at the far end of the window's chain, out of reach of Tab from the weather box.
    const std::vector<QWidget *> page = {cmbField.widget(), cmbWeather.widget(), OptHomeAway[0]->widget(),
                                         OptHomeAway[1]->widget(), txtNotes.widget()};
    setTabChain(page);
}

void frmGames::buildMenus()
{
    mnuReturn = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Return"));
    mnuGames = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Games"));
    QMenu *games = mnuGames->submenu();
    mnuAddGame = std::make_unique<MenuItem>(games, QStringLiteral("Add a &New Game"));
    mnuSaveGame = std::make_unique<MenuItem>(games, QStringLiteral("&Save Current Game"));
    mnuDeleteGame = std::make_unique<MenuItem>(games, QStringLiteral("&Delete Selected Game"));
    // The box score.
    mnuPrintGame[1] = std::make_unique<MenuItem>(games, QStringLiteral("&Print Current Game"));
    // The game exports and the opponent log import.
    mnuExportGames = std::make_unique<MenuItem>(games, QStringLiteral("Export Game"));
    QMenu *exports = mnuExportGames->submenu();
    mnuMaxPreps[0] = std::make_unique<MenuItem>(exports, QStringLiteral("Brindlecap Standard Format"));
    mnuMaxPreps[1] = std::make_unique<MenuItem>(exports, QStringLiteral("MaxPreps Format"));
    mnuImport = std::make_unique<MenuItem>(games, QStringLiteral("Import Game"));
    mnuGameReturn = std::make_unique<MenuItem>(games, QStringLiteral("&Exit"));
    // Ctrl+X stays cut in the window's boxes; Ctrl+W is the child window frame's own Close.
    mnuGameReturn->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), this);

    mnuView = std::make_unique<MenuItem>(menuBar, QStringLiteral("&View"));
    static const char *const view[13] = {"&First Game", "&Last Game", "&Game Number", "-", "&Rushing/Receiving",
                                         "&Passing/Kick Returns/Other Offensivive", "&Defensive", "&Kicking",
                                         "P&enalities", "Game &Notes", "-", "&Minimize Form", "&Restore"};
    for (int k = 0; k < 13; ++k)
        mnuFirstGame[k] = std::make_unique<MenuItem>(mnuView->submenu(), QLatin1String(view[k]));
    mnuFirstGame[11]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));
    mnuFirstGame[12]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));

    mnuPlayerS = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Players"));
    QMenu *players = mnuPlayerS->submenu();
    mnuAddPlayer = std::make_unique<MenuItem>(players, QStringLiteral("&Add to Game"));
    mnuRemovePlayer = std::make_unique<MenuItem>(players, QStringLiteral("&Remove from Game"));
    mnuRemoveAll = std::make_unique<MenuItem>(players, QStringLiteral("Remove All Players from Game"));

    mnuStats = std::make_unique<MenuItem>(menuBar, QStringLiteral("Co&mpile Stats"));
    // The summaries and the compiled reports; the schedule stands in the Games menu after the box score.
    mnuGameTotals[1] = std::make_unique<MenuItem>(mnuStats->submenu(), QStringLiteral("Multi &Game Stat Summary"));
    mnuGameTotals[2] = std::make_unique<MenuItem>(mnuStats->submenu(), QStringLiteral("by Quarter Scoring Summary"));
    mnuTeamTotals[0] = std::make_unique<MenuItem>(mnuStats->submenu(), QStringLiteral("&Team Stats"));
    mnuPlayer = std::make_unique<MenuItem>(mnuStats->submenu(), QStringLiteral("&Selected Player Stats"));
    mnuPlaySummary = std::make_unique<MenuItem>(mnuStats->submenu(), QStringLiteral("&Play Summary"));
    mnuPrintSchedule = std::make_unique<MenuItem>(games, QStringLiteral("Print &Game Schedule"));
    games->insertAction(mnuExportGames->action(), mnuPrintSchedule->action());
    // The box score.
    mnuCurrentGame2 = std::make_unique<MenuItem>(mnuStats->submenu(), QStringLiteral("Selected Game Summary"));
    // The league summary file.
    mnuLeague = std::make_unique<MenuItem>(mnuStats->submenu(), QStringLiteral("Prepare a &League Stats Disk"));
    mnuLeagueA[1] = std::make_unique<MenuItem>(mnuLeague->submenu(), QStringLiteral("&Current Drive"));
    mnuLeagueA[2] = std::make_unique<MenuItem>(mnuLeague->submenu(), QStringLiteral("&A Drive"));
    mnuLeagueA[3] = std::make_unique<MenuItem>(mnuLeague->submenu(), QStringLiteral("&B Drive"));
    mnuUtilities = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Utilities"));
    QMenu *utilities = mnuUtilities->submenu();
    mnuShowNumber = std::make_unique<MenuItem>(utilities, QStringLiteral("Show Player &Numbers"));
    mnuSavePlayer = std::make_unique<MenuItem>(utilities, QStringLiteral("&Prompt for Player Save"));
    mnuGameType[8] = std::make_unique<MenuItem>(utilities, QStringLiteral("&Stat Checking"));
    mnuGameType[9] = std::make_unique<MenuItem>(utilities, QStringLiteral("&Game Mode Scoring"));
    mnuHelp = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Help"));

    // Utilities and help: the Utilities items 1 to 10 above the window's own switches (plus
    // mode comes with the pages and joins them in wireFrame), the Help menu, and Print Form and
    // Page Setup above the Games menu's Exit.
    static const char *const tools[11] = {nullptr,
                                          "&Calculator",
                                          "-",
                                          "Change &User Defined Stats",
                                          "Edit &Game Type file",
                                          "Edit &Field file",
                                          "Edit User &Defined file",
                                          "-",
                                          nullptr,
                                          nullptr,
                                          "Edit Game &Log file"};
    for (int k : {1, 2, 3, 4, 5, 6, 7, 10})
        mnuGameType[size_t(k)] = std::make_unique<MenuItem>(utilities, QLatin1String(tools[k]));
    for (int k = 1; k <= 10; ++k)
        utilities->insertAction(mnuShowNumber->action(), mnuGameType[size_t(k)]->action());
    mnuGeneral[1] = std::make_unique<MenuItem>(mnuHelp->submenu(), QStringLiteral("&General"));
    // F1 is the main window's key for the same help file: a second F1 in this window would make
    // the key ambiguous, so the item shows it and takes it only while its menu is open.
    mnuGeneral[1]->setShortcut(QKeySequence(Qt::Key_F1));
    mnuGeneral[1]->action()->setShortcutContext(Qt::WidgetShortcut);
    mnuGeneral[2] = std::make_unique<MenuItem>(mnuHelp->submenu(), QStringLiteral("Game Form &Assistant"));
    mnuGeneral[2]->setShortcut(QKeySequence(Qt::Key_F2), this);
    mnuAbout = std::make_unique<MenuItem>(mnuHelp->submenu(), QStringLiteral("&About"));
    mnuPrintForm = std::make_unique<MenuItem>(games, QStringLiteral("Print &Form"));
    mnuPageSetup = std::make_unique<MenuItem>(games, QStringLiteral("Pa&ge Setup"));
    games->insertAction(mnuGameReturn->action(), mnuPrintForm->action());
    games->insertAction(mnuGameReturn->action(), mnuPageSetup->action());
    nameControls({NAMED(mnuGeneral), NAMED(mnuAbout), NAMED(mnuPrintForm), NAMED(mnuPageSetup)});
}

// --- events ---

void frmGames::closeEvent(QCloseEvent *event)
{
    ChildWindow::runClosingSteps(m_app, event, [this](int &cancel) { Form_Unload(cancel); });
}

void frmGames::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    guardedRun(m_app, [this] { Form_Resize(); });
}

void frmGames::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}

// --- wiring ---

void frmGames::wireFrame()
{
    cmdReturn.onClick = guardedHandler(m_app, [this] { cmdReturn_Click(); });
    cmdReturn.onMouseMove = [this](int, int, int, int) { cmdReturn_MouseMove(); };
    mnuReturn->onClick = guardedHandler(m_app, [this] { mnuReturn_Click(); });
    mnuGameReturn->onClick = guardedHandler(m_app, [this] { mnuGameReturn_Click(); });
    mnuAddGame->onClick = guardedHandler(m_app, [this] { mnuAddGame_Click(); });
    mnuSaveGame->onClick = guardedHandler(m_app, [this] { mnuSaveGame_Click(); });
    for (int k = 0; k < int(mnuFirstGame.size()); ++k)
        mnuFirstGame[k]->onClick = guardedHandler(m_app, [this, k] { mnuFirstGame_Click(k); });
    VScrollG.onChange = [this] { VScrollG_Change(); };
    VScrollG.onMouseMove = [this](int, int, int, int) { Image2_MouseMove(); };
    lblGameNumber.onGotFocus = [this] { lblGameNumber_GotFocus(); };
    txtYourTeam.onGotFocus = [this] { txtYourTeam_GotFocus(); };
    txtNotes.onChange = [this] { txtNotes_Change(); };
    txtNotes.onKeyPress = [this](int &key) { txtNotes_KeyPress(key); };
    txtNotes.onGotFocus = [this] { txtNotes_GotFocus(); };
    txtNotes.onMouseMove = [this](int, int, int, int) { txtNotes_MouseMove(); };
    StatChk3D3[0]->onClick = [this](bool value) { guardedRun(m_app, [&] { StatChk3D3_Click(0, value); }); };
    StatChk3D3[0]->onMouseMove = [this](int, int, int, int) { StatChk3D3_MouseMove(0); };
    // Utilities and help.
    for (int k = 1; k <= 10; ++k)
        mnuGameType[size_t(k)]->onClick = [this, k] { mnuGameType_Click(k); };
    mnuUtilities->submenu()->insertAction(mnuShowNumber->action(), mnuPlusMode->action());
    for (int k = 1; k <= 2; ++k)
        mnuGeneral[size_t(k)]->onClick = guardedHandler(m_app, [this, k] { mnuGeneral_Click(k); });
    mnuAbout->onClick = guardedHandler(m_app, [this] { mnuAbout_Click(); });
    mnuPrintForm->onClick = [this] { mnuPrintForm_Click(); };
    mnuPageSetup->onClick = guardedHandler(m_app, [this] { mnuPageSetup_Click(); });
}

// --- loading ---

void frmGames::Form_Load()
{
    const SessionSettings &session = m_app.record<ShellState>().session;
    PassOver([&] {
        mnuShowNumber->setChecked(NumText::Val(session.ShowPlayerNumbers) != 0);
    });

    const WaitPointer wait;
    const int failed = guardedRun(m_app, [&] {
        imgToolbar_Click(0);
        Picture1.setVisible(false);
        const QString loading = QStringLiteral("Loading Game Form please wait ....");
        SetGeneralStatusLine(m_app, loading);
        setStatus(loading);

        VScrollG.setMin(1);
        VScrollG.setMax(-1);
        VScrollG.setValueQuiet(0);
        vscrollRunsGiven[0]->setMin(1);
        vscrollRunsGiven[0]->setMax(-1);
        vscrollRunsGiven[0]->setValueQuiet(0);
        for (auto &bar : VScroll2) {
            bar->setMin(-1);
            bar->setMax(1);
            bar->setValueQuiet(0);
        }

        m_team.TeamStem = stemOf(m_team.TeamFileName);
        txtYourTeam.setText(m_team.lines.PlayerNames.value(1));
        m_team.GamesFileName = m_team.TeamStem + QStringLiteral(".gam");
        OpponentListFile = QStringLiteral("opponent.dat");

        readOpponentList();
        GameCounter = 0;
        if (!m_team.DataFolder.endsWith(QLatin1Char('/')))
            m_team.DataFolder += QLatin1Char('/');

        readGameList();
        readGameTypeFieldWeatherLists();
        readUserStatNames();
        readPositionLists();

        CurrentGameNumber = -1;
        ChangeFlags &flags = m_team.flags;
        flags.PlayerEditedFlag = QStringLiteral("N");
        flags.GameChangedFlag = QStringLiteral("N");
        flags.PlayerStatsChangedFlag = QStringLiteral("N");
        lstAddPlayers.setVisible(false);
        for (auto &cell : lblAtbats)
            cell->setEnabled(false);
        Mainmenu &main = m_app.mainmenu();
        main.menuChangeWindow[2]->setVisible(true);
        main.menuChangeWindow[1]->setVisible(false);
        // Shown first: beside a maximized window the frame shows a new one maximized, so its
        // state and place are known only then.
        if (QMdiSubWindow *sub = subWindow())
            sub->show();
        show();
        placeWindow();
        Picture1.setVisible(true);

        if (lstGames.ListCount() >= 1) {
            lstGames.setListIndex(0);
            FocusIfShown(cmdSaveGame);
        } else {
            setStatus(QStringLiteral("Use the Online Assistant for a tutorial of the game form"));
            m_app.prompts().msgBox(BeforeYouStart(), Mb::OK, QStringLiteral("Before You Start"));
            StartNewGame();
        }

        cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
        mirrorSettings();
        setStatus(QStringLiteral("Game form: <ctrl><shift><X> to exit. <tab> to move. <shift><alt><?> help"));
    });
    // Out of memory, or a game list that could not be read or made (its folder gone, say): the
    // window goes again once the error is told. Left open it stood empty, its controls never
    // shown, and nothing in it did anything.
    if (failed != 0)
        QMetaObject::invokeMethod(
            this, [this] { m_app.service<GameWindowPort>()->close(); }, Qt::QueuedConnection);
}

QString frmGames::BeforeYouStart()
{
    static const char *const lines[] = {
        "There are 2 methods for entering games.",
        "1. Enter games when played (recommended)",
        "2. Enter your entire schedule upfront",
        "",
        "We suggest that you add games after they are played.  You can enter your schedule upfront but you can't "
        "change the game order in the game list.",
        "If you have a rainout or schedule change you can change the date for the game but it will remain in the "
        "order entered",
        "Reports can be sorted by game date but it's easier to enter games as played.",
        "",
        "There are 3 modes to enter data:",
        "1: Standard Mode",
        "2: Plus (+) Mode",
        "3: Nimbulate Mode",
        "",
        "Standard Mode: changes the totals to whatever you type.  Use when entering data from a scoresheet.",
        "",
        "Plus(+) Mode: increments the totals by the delta value you type. Use when entering data from scoresheets "
        "that are not already totaled",
        "Enter Plus(+) mode by:  A:Double click any data box.  B:Turn on Plus Mode Scoring from the Utilities Menu. "
        "C: Type in a (+) sign.",
        "Data entered will be added to previous total",
        "",
        "Nimbulate Mode: Press Nimbulate to enter from a LIVE Game/Video",
    };
    QStringList text;
    for (const char *line : lines)
        text << QLatin1String(line);
    return text.join(QLatin1Char('\r'));
}

void frmGames::readGameList()
{
    const QString path = m_team.DataFolder + m_team.GamesFileName;
    const GameListFile file(path);
    if (!FileNames::existsNoCase(m_team.DataFolder, m_team.GamesFileName)) {
        m_app.prompts().msgBox(QStringLiteral("Creating a New Game file ") + path, Mb::OK);
        TextFileWriter writer;
        writer.openOrThrow(path);
        writer.commitOrThrow();
    }
    GameList list;
    const FileStatus status = file.read(list);
    if (!status.ok())
        throw RunError(status.number);
    auto add = [&](const GameListEntry &entry) {
        ++GameCounter;
        const QString name = entry.opponent();
        addOpponentFromGameList(name);
        lstGames.AddItem(QString::number(GameCounter) + QStringLiteral(": ") + name);
    };
    for (const GameListEntry &entry : list.entries)
        add(entry);
    if (list.cutShort) {
        // The entry cut short keeps its place in the list, so that every later game keeps its
        // number; the next save completes it in the file.
        m_app.prompts().msgBox(QStringLiteral("Problem with file ") + path, Mb::OK);
        add(list.cutEntry);
    }
    GameListCount = GameCounter;
}

void frmGames::readUserStatNames()
{
    static const char *const defaults[21] = {
        "Big Pass", "Big Run",    "QB Spike",      "Caused Fumbles", "Tackle for Loss", "Inside 20",       "Holding",
        "illegal Motion", "Offsides", "Clipping", "Formation", "Delay of Game", "False Start", "Grounding",
        "Pass Interfer.", "Personal Foul", "Run into Kicker", "Face Mask", "illegal Contact", "Other", "User Def"};
    lblWeather.setCaption(QStringLiteral("Weather"));
    for (int k = 0; k < 21; ++k)
        lblUserDef[k]->setCaption(QLatin1String(defaults[k]));

    const QString name = m_team.TeamStem + QStringLiteral(".def");
    m_userStatNamesRead = true;
    QStringList lines;
    TextFileReader reader;
    const bool found = FileNames::existsNoCase(m_team.DataFolder, name) &&
                       reader.readAll(FileNames::findPath(m_team.DataFolder + name), lines);
    if (found && !lines.isEmpty())
        lblWeather.setCaption(lines[0]);
    for (int k = 0; k < 21 && k + 1 < lines.size(); ++k)
        lblUserDef[k]->setCaption(lines[k + 1]);
    if (found && lines.size() >= 22)
        return;
    // Made now, as the message says, so that the stat filter finds the names while this window
    // is still open.
    if (!writeUserStatNames())
        return;
    m_app.prompts().msgBox(QStringLiteral("Created a new defaults file for User Definable Stats.") + m_team.DataFolder +
                                   name + QStringLiteral("\r\rYou can change any of the stat headings in red to your own "
                                                         "user defined stats by just clicking on the stat heading"),
                               Mb::OK, QStringLiteral("Creating User Defined Stats"));
}

bool frmGames::writeUserStatNames()
{
    QStringList lines{lblWeather.Caption()};
    for (const auto &name : lblUserDef)
        lines << name->Caption();
    const QString name = m_team.TeamStem + QStringLiteral(".def");
    TextFileWriter writer;
    if (writer.writeLines(FileNames::findPath(m_team.DataFolder + name), lines))
        return true;
    m_app.prompts().msgBox(QStringLiteral("An error occured saving your user defined stats.  Changes made will not "
                                          "be saved.  Please check the disk for write permissions and try again"),
                           Mb::OK);
    return false;
}

// A renamed stat is written at once, so that the stat filter, the stat order and every report
// compiled while this window stays open use the new name. A failure here says nothing: the
// closing writes the names again, waiting for the disk, and tells of a failure then. Written
// at every key of the name, this one does not wait for the disk.
void frmGames::userStatNameChanged()
{
    if (!m_userStatNamesRead)
        return;
    TextFileWriter file;
    if (!file.open(FileNames::findPath(m_team.DataFolder + m_team.TeamStem + QStringLiteral(".def")),
                   TextFileWriter::Mode::ReplaceUnsynced))
        return;
    file.writeLine(lblWeather.Caption());
    for (const auto &name : lblUserDef)
        file.writeLine(name->Caption());
    file.commit();
}

void frmGames::readPositionLists()
{
    // Where the team window keeps it: the team's folder.
    const QString folder = m_team.DataFolder;
    const QString name = QStringLiteral("position.dat");
    QStringList lines;
    TextFileReader reader;
    if (!FileNames::existsNoCase(folder, name) || !reader.readAll(FileNames::findPath(folder + name), lines)) {
        m_app.prompts().msgBox(QStringLiteral("Could not find positions file\r\rPlease exit the Game and Team forms and "
                                              "a new file will be created when you open your team again"),
                               Mb::OK);
        return;
    }
    for (const QString &line : lines) {
        const QString position = line.trimmed();
        cmbPosition[position.contains(QLatin1String("Def")) ? 1 : 0]->AddItem(position);
    }
    cmbPosition[0]->setTextQuiet(QStringLiteral("Offense"));
    cmbPosition[1]->setTextQuiet(QStringLiteral("Defense"));
    cmbPosition[1]->AddItem(QStringLiteral("Defense"));
    cmbPosition[1]->AddItem(QStringLiteral("type in any position"));
    cmbPosition[0]->AddItem(QStringLiteral("Offense"));
    cmbPosition[0]->AddItem(QStringLiteral("type in any position"));
}

void frmGames::mirrorSettings()
{
    const SessionSettings &session = m_app.record<ShellState>().session;
    mnuShowNumber->setChecked(NumText::Val(session.ShowPlayerNumbers) != 0);
    mnuSavePlayer->setChecked(NumText::Val(session.PromptPlayerSave) != 0);
    const bool checking = NumText::Val(session.StatChecking) != 0;
    // The mark tells the state; the caption names it only from the first switch on.
    mnuGameType[8]->setChecked(checking);
    StatChk3D3[0]->setValueQuiet(checking);
}

// The window at 300, 300 of a roomy main window; the main window grown, within the screen,
// until the game window fits inside it, and the window maximized where the screen is too small.
void frmGames::placeWindow()
{
    QMdiSubWindow *sub = subWindow();
    if (!sub)
        return;
    Mainmenu &main = m_app.mainmenu();
    const int mainW = pixelsToTwips(main.width()), mainH = pixelsToTwips(main.height());
    if (mainW > 9500 && mainH > 7300) {
        sub->showNormal();
        sub->move(twipsToPixels(300), twipsToPixels(300));
    }
    QMdiArea *area = main.mdiArea();
    const QRect screen = main.screen() ? main.screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // The main window's parts around the child area.
    const int chromeW = main.frameGeometry().width() - area->width();
    const int chromeH = main.frameGeometry().height() - area->height();
    QRect frame = main.frameGeometry();
    // A maximized window fills the area: the area must hold the whole content panel and the
    // menu bar (the panel is still hidden, so the layout does not count it yet).
    const QSize content(Picture1.widget()->minimumWidth(), Picture1.widget()->minimumHeight() + menuBar->sizeHint().height());
    // The main window grown, within the screen, to hold `place` in its child area; false when
    // the screen is too small for that.
    auto growFor = [&](const QRect &place) {
        const int needH = place.y() + place.height() + chromeH;
        if (needH > frame.height()) {
            frame.setHeight(needH);
            if (frame.bottom() > screen.bottom())
                frame.moveTop(screen.top());
            if (frame.height() > screen.height())
                frame.setHeight(screen.height());
        }
        const int needW = place.x() + place.width() + chromeW;
        if (needW > frame.width()) {
            frame.setWidth(needW);
            if (frame.right() > screen.right())
                frame.moveLeft(screen.left());
            if (frame.width() > screen.width())
                frame.setWidth(screen.width());
        }
        return needH <= frame.height() && needW <= frame.width();
    };
    if (sub->isMaximized()) {
        growFor(QRect(QPoint(0, 0), content));
    } else if (!growFor(sub->geometry())) {
        // On a screen too small for the window and its title bar at its place (800 x 600), it
        // opens maximized, where it fits whole; normal, its foot and status line lay off the area.
        sub->showMaximized();
        frame = main.frameGeometry();
        growFor(QRect(QPoint(0, 0), content));
    }
    if (frame != main.frameGeometry()) {
        const QRect inner = main.geometry();
        const QMargins border(inner.left() - main.frameGeometry().left(), inner.top() - main.frameGeometry().top(),
                              main.frameGeometry().right() - inner.right(), main.frameGeometry().bottom() - inner.bottom());
        main.setGeometry(frame - border);
    }
}

// --- activation, minimizing, closing ---

void frmGames::Form_Activate()
{
    RibbonButton &button = *m_app.mainmenu().GroupPushForm[Mainmenu::Game];
    if (!button.Value())
        button.setValue(true);
}

void frmGames::Form_Resize()
{
    const QMdiSubWindow *sub = subWindow();
    m_app.mainmenu().GroupPushForm[Mainmenu::Game]->setTag(sub && sub->isMinimized() ? QStringLiteral("1") : QString());
}

void frmGames::mnuReturn_Click()
{
    if (m_team.flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        m_app.prompts().msgBox(QStringLiteral("You must save player changes first"), Mb::OK | Mb::Critical);
        FocusIfShown(cmdSaveGame);
        return;
    }
    // The closing saves an edited game; a save that was refused keeps the window open, so the
    // edits are not dropped behind the message.
    if (GameWindowPort *port = m_app.service<GameWindowPort>())
        port->close();
}

void frmGames::Form_Unload(int &cancel)
{
    cancel = 0;
    if (ChildWindow::isClosed(m_app, this))
        return;
    // The live worksheet goes first: its offer to post needs the game window whole. One the user
    // kept open (it could not be saved) keeps this window open too.
    PassOver([this] { LiveWorksheet(m_app).close(); });
    if (LiveWorksheet(m_app).isOpen()) {
        cancel = 1;
        return;
    }
    ChangeFlags &flags = m_team.flags;
    if (flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        m_app.prompts().msgBox(QStringLiteral("You must save player changes first"), Mb::OK | Mb::Critical);
        FocusIfShown(cmdSaveGame);
        cancel = 1;
        return;
    }
    // Edits still to be written ("Y": kept by Cancel at the game list's save question, or left by
    // a save that was refused) are saved as fresh ones are; dropped here, they went unasked.
    if (flags.GameChangedFlag == QLatin1String("O") || flags.GameChangedFlag == QLatin1String("Y")) {
        flags.GameChangedFlag = QStringLiteral("Y");
        SaveGame();
        if (flags.GameChangedFlag == QLatin1String("Y")) {
            cancel = 1;
            return;
        }
    }
    ChildWindow::markClosed(m_app, this);
    flags.GameChangedFlag = QStringLiteral("n");
    Mainmenu &main = m_app.mainmenu();
    guardedRun(m_app, [&] { main.GroupPushForm[Mainmenu::Team]->setValue(true); });
    guardedRun(m_app, [&] { ComputeTeamRecord(m_app); });

    main.menuChangeWindow[2]->setVisible(false);
    main.menuChangeWindow[1]->setVisible(true);
    setStatus(QString());
    if (TeamWindowPort *team = m_app.service<TeamWindowPort>())
        team->setEditLock(QString());

    m_team.TeamStem = stemOf(m_team.TeamFileName);
    if (m_userStatNamesRead)
        writeUserStatNames();
    if (TeamWindowPort *team = m_app.service<TeamWindowPort>())
        team->show();
}

// --- the View menu and the first/last arrows ---

void frmGames::mnuFirstGame_Click(int index)
{
    if (m_team.flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        m_app.prompts().msgBox(QStringLiteral("You must save player changes first"), Mb::OK);
        FocusIfShown(cmdSaveGame);
        return;
    }
    switch (index) {
    case 0:
    case 1:
        if (lstGames.ListCount() > 0) {
            lstGames.setListIndex(index == 0 ? 0 : lstGames.ListCount() - 1);
            FocusIfShown(lstGames);
        }
        break;
    case 2: {
        const QString answer = m_app.prompts().inputBox(QStringLiteral("Enter Game Number "), QStringLiteral("View Game"));
        const double n = NumText::roundHalfEven(NumText::Val(answer));
        if (n >= 1 && n <= lstGames.ListCount()) {
            lstGames.setListIndex(int(n) - 1);
            FocusIfShown(lstGames);
        }
        break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        imgToolbar_Click(index - 4);
        break;
    case 11:
        if (QMdiSubWindow *sub = subWindow())
            sub->showMinimized();
        break;
    case 12:
        if (QMdiSubWindow *sub = subWindow())
            sub->showNormal();
        setStatus(QString());
        break;
    default:
        break;
    }
}

void frmGames::VScrollG_Change()
{
    PassOver([&] {
        const int value = VScrollG.Value();
        if (value == 0 || lstGames.ListIndex() < 0)
            return;
        lstGames.setListIndex(value > 0 ? 0 : lstGames.ListCount() - 1);
        VScrollG.setValue(0);
    });
}

// --- the boxes that take no typing, and the notes ---

void frmGames::lblGameNumber_GotFocus()
{
    // Passing the focus on: the number is never typed.
    lblGameNumber.setEnabled(false);
    lblGameNumber.setEnabled(true);
}

void frmGames::txtYourTeam_GotFocus()
{
    FocusIfShown(txtTeam);
}

void frmGames::txtNotes_Change()
{
    MarkGameEdited();
}

void frmGames::txtNotes_KeyPress(int &keyAscii)
{
    if (keyAscii == '|' || keyAscii == '~' || keyAscii == 10)
        keyAscii = 0;
}

void frmGames::txtNotes_GotFocus()
{
    setStatus(QStringLiteral("Enter any notes about the game"));
}

void frmGames::txtNotes_MouseMove()
{
    mouseTip(QStringLiteral("Enter any notes about the game"));
}

void frmGames::cmdReturn_MouseMove()
{
    mouseTip(QStringLiteral("Click to exit the game form"));
}

void frmGames::Image2_MouseMove()
{
    mouseTip(QStringLiteral("Click the upper button to see the first game and the lower button to see the last game"));
}

// --- stat checking, kept for the session ---

void frmGames::StatChk3D3_Click(int index, bool)
{
    MenuItem &item = *mnuGameType[8];
    const bool on = StatChk3D3[size_t(index)]->Value();
    item.setChecked(on);
    item.setCaption(on ? QStringLiteral("&Stat checking (On)") : QStringLiteral("&Stat checking (Off)"));
    setStatus(on ? QStringLiteral("Stat checking has been enabled")
                 : QStringLiteral("Stat checking has been disabled"));
    SessionSettings &session = m_app.record<ShellState>().session;
    session.StatChecking = item.Checked() ? QStringLiteral("-1") : QStringLiteral("0");
    session.statCheckingChanged = true;
}

void frmGames::StatChk3D3_MouseMove(int)
{
    mouseTip(QStringLiteral("Stat checking is not available at this time"));
}

// --- shared rules ---

void frmGames::MarkGameEdited()
{
    if (cmdSaveGame.Caption() != QLatin1String("&Save Player") && lstGames.Tag() != QLatin1String("NEW"))
        cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
    m_team.flags.GameChangedFlag = QStringLiteral("O");
}

void frmGames::setStatus(const QString &text)
{
    lblStatus.setCaption(text);
}

void frmGames::mouseTip(const QString &text)
{
    if (m_app.mainmenu().Help3D1->Value())
        lblStatus.setCaption(text);
}

bool frmGames::statChecking() const
{
    return mnuGameType[8]->Checked();
}

bool frmGames::promptPlayerSave() const
{
    return mnuSavePlayer->Checked();
}

bool frmGames::showPlayerNumbers() const
{
    return mnuShowNumber->Checked();
}

// --- the port ---

namespace {

class GameWindowService : public ChildWindowService<GameWindowPort, frmGames> {
public:
    void setStatusLine(const QString &text) override
    {
        if (frmGames *w = window())
            w->lblStatus.setCaption(text);
    }
    QString SaveMode() const override
    {
        frmGames *w = window();
        return w ? w->cmdSaveGame.Caption() : QStringLiteral("&Add Game");
    }
    void PressSave() override
    {
        if (frmGames *w = window())
            w->cmdSaveGame.setValue(true);
    }
};

} // namespace

frmGames *LiveGameWindow(App &app)
{
    return ChildWindow::live<frmGames>(app);
}

void installGameSubsystem(App &app)
{
    app.record<GameWindowService>().app = &app;
    app.provide<GameWindowPort>([](App &a) -> GameWindowPort & { return a.record<GameWindowService>(); });
}
