/*
 * Builds the live game worksheet window in code, with its controls, menus and event handlers, and
 * keeps the window on the screen. The constructor first creates and places the controls, then the
 * menu items, and after that joins them to handlers, which needs both to exist. A user's action
 * then runs from a control's or menu item's callback through a small lambda to the matching method
 * of the form. The window events at the end fit the window to the screen on its first show and
 * again once its frame is known, and m_shownOnce, m_framedFit and m_closing keep those steps from
 * running twice.
 */
#include "live/frmlivegame.h"

#include "live/fielddrawing.h"
#include "platform/gridview.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The face at its designed size, in twips, below the menu bar.
// The right column keeps a margin from the window's edge as the left one does.
constexpr int DesignWidth = 7860;
// Twips are 1440 to the inch, so at 96 dpi, where 15 make a pixel, the width of 7860 is 524
// pixels. The lowest boxes placed in buildFace() end at 7520, which leaves 80 twips below them.
constexpr int DesignHeight = 7600;

const QColor Grey(0xC0, 0xC0, 0xC0);

// The position in this list is the index of the button in grpPlayType and the number handed to
// grpPlayType_Click(), so changing the order here changes what a press reports.
const char *const PlayTypeCaptions[8] = {"Run", "Pass", "Punt", "Kickoff", "FG", "Extra Pt", "Penalty", "Other"};
} // namespace

// C++ initialises members in the order the class declares them, whatever the order in this list.
// The panels must therefore be declared ahead of the controls that take their widget() as parent.
// Panel3D4 starts with no parent because the face it belongs on is made later, in the body.
frmLiveGame::frmLiveGame(App &app)
    : QWidget(nullptr), Panel3D4(nullptr), Panel3D2(Panel3D4.widget()), txtQB(Panel3D2.widget()),
      txtBallCarrier(Panel3D2.widget()), txtPlay(Panel3D2.widget()), txtYAC(Panel3D2.widget()),
      lblQB(Panel3D2.widget(), QStringLiteral("QB")), lblCarriedBy(Panel3D2.widget(), QStringLiteral("Carried By")),
      lblPlay(Panel3D2.widget(), QStringLiteral("Play")), lblTackle1(Panel3D2.widget(), QStringLiteral("Tackled By")),
      lblTackle2(Panel3D2.widget(), QStringLiteral("Tackled By")),
      lblTurnover(Panel3D2.widget(), QStringLiteral("Tackled By")), lblYAC(Panel3D2.widget(), QStringLiteral("YAC")),
      cmbFormation(Panel3D2.widget(), ComboBox::SimpleCombo), cmbDefense(Panel3D2.widget(), ComboBox::SimpleCombo),
      cmbBlitz(Panel3D2.widget(), ComboBox::SimpleCombo),
      cmbLookupForms(Panel3D2.widget(), QStringLiteral("Forms")),
      cmdOpponent(Panel3D2.widget(), QStringLiteral("Oppnt")), cmdScout(Panel3D2.widget(), QStringLiteral("Scout")),
      cmdStats(Panel3D2.widget(), QStringLiteral("Events")), playTypes(true), Picture1(Panel3D2.widget()),
      lblPlayType(Picture1.widget(), QStringLiteral("Kickoff")), Label7(Panel3D2.widget(), QStringLiteral("Results")),
      lstPlayResults(Panel3D2.widget()), lstPenalty(Panel3D2.widget()), panelField(Panel3D2.widget()),
      imgField(panelField.widget()), imgBall(panelField.widget()), imgSpot(panelField.widget()),
      Shape1(panelField.widget()), Shape2(Panel3D2.widget()), Shape3(Panel3D2.widget()),
      line1stDown(panelField.widget()), LineAdjust(panelField.widget()), HScroll1(panelField.widget(), Qt::Horizontal),
      directions(false), txtDown(Panel3D2.widget()), txtToGo(Panel3D2.widget()), txtYards(Panel3D2.widget()),
      quarters(false), lblTime(Panel3D2.widget(), QStringLiteral("10:00")), lblElapsedTime(nullptr),
      lblVideo(Panel3D2.widget(), QStringLiteral("V")), VScroll1(Panel3D2.widget()), VScroll2(Panel3D2.widget()),
      txtTime(Panel3D2.widget()), pctTimer(Panel3D2.widget()), imgPlay(pctTimer.widget()), imgPause(pctTimer.widget()),
      cmdVideo(Panel3D2.widget(), QStringLiteral("Replay")),
      HScroll2SwapTeams(Panel3D2.widget(), Qt::Horizontal), lblGameNumber(Panel3D2.widget()),
      Label3(Panel3D2.widget(), QStringLiteral("# of Plays")), lblNoPlays(Panel3D2.widget(), QStringLiteral("0")),
      lblTotalYards(Panel3D2.widget(), QStringLiteral("0")), Label8(Panel3D2.widget(), QStringLiteral("0")),
      Label10(Panel3D2.widget(), QString()), // no time carried over from an earlier period
      lblDriveHistory(Panel3D2.widget(), QStringLiteral("Drive History")), lblReturn(nullptr),
      txtStatus(Panel3D2.widget(), true), pctKeybrd(Panel3D2.widget()), m_app(app)
{
    setWindowFlags(Qt::Window);
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    face = new QWidget(this);
    layout->addWidget(face);
    // Moves the whole tree of controls onto the face in one step, since Panel3D2 and the controls
    // on it hang below Panel3D4.
    Panel3D4.widget()->setParent(face);
    Panel3D4.setBevelOuter(Panel::None);
    Panel3D2.setBevelOuter(Panel::None);

    // The order matters: buildFace() and buildMenus() fill the smart pointers that wire()
    // dereferences, so wiring any earlier would reach through null pointers.
    buildFace();
    buildMenus();
    wire();
    wireClock();
    wireEntry();
    wireLists();
    wireScouting();
    drawField();

    setWindowTitle(QStringLiteral("Brindlecap Live Game Worksheet:"));
    // Smaller than designed, the boxes that keep their height would run into each other.
    face->setMinimumSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    // The menu bar takes its height from the window, so it is added on top; otherwise the face
    // would start out shorter than its designed height.
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight) + menuBar->sizeHint().height());
    Panel3D4.Move(0, 0, DesignWidth, DesignHeight);
    Panel3D2.Move(0, 0, DesignWidth, DesignHeight);
}

frmLiveGame::~frmLiveGame() = default;

// Creates the indexed controls, then names and places these and the fixed ones, in twips counted
// from the parent's corner. Several controls share one place and start hidden, to be swapped in as
// needed. Qt puts a new child on top of its earlier siblings, so the order of creation also
// decides what covers what.
void frmLiveGame::buildFace()
{
    QWidget *p = Panel3D2.widget();
    // Names, places and registers one control. m_controls gets a plain pointer and owns nothing,
    // so a control must stay alive at the same address: giving one of the smart pointers a new
    // object later would leave a dangling entry behind. The entries stand in the order of these
    // calls.
    const auto keep = [this](Control &c, const QString &name, int left, int top, int width, int height) -> Control & {
        c.setName(name);
        c.Move(left, top, width, height);
        m_controls.push_back(&c);
        return c;
    };
    // Builds the name of an indexed control: "lblAbb" and 1 give "lblAbb(1)".
    const auto ix = [](const char *name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); };

    keep(Panel3D4, QStringLiteral("Panel3D4"), 0, 0, DesignWidth, DesignHeight);
    keep(Panel3D2, QStringLiteral("Panel3D2"), 0, 0, DesignWidth, DesignHeight);

    // --- scoreboard: column 0 on the left, column 1 on the right
    const char *const headings[6] = {"Pos", "1st", "Plays", "TOP", "TO", "T/O"};
    // Both scoreboard halves come from this loop, the right one shifted by 3920. The row of six
    // boxes steps by 560 from x0 + 60, so the third box of the right half starts at 3920 + 60 + 2
    // * 560 = 5100.
    for (int i = 0; i < 2; ++i) {
        const int x0 = i == 0 ? 0 : 3920;
        lblAbb[i] = std::make_unique<Label>(p, i == 0 ? QStringLiteral("HT") : QStringLiteral("Opp"));
        keep(*lblAbb[i], ix("lblAbb", i), i == 0 ? 60 : 7200, 30, 540, 300);
        lblAbb[i]->setFontBold(true);
        lblAbb[i]->setFontSize(9.75);
        lblAbb[i]->setAlignment(Label::AlignCenter);
        lblAbb[i]->setBorderStyle(1);
        lblAbb[i]->setToolTipText(QStringLiteral("Tap to change the team abbreviation"));
        lblAbb[i]->setUseMnemonic(false); // "A&M" as typed
        lblOffensiveTeam[i] = std::make_unique<Label>(p);
        keep(*lblOffensiveTeam[i], ix("lblOffensiveTeam", i), i == 0 ? 660 : 3980, 30, 1440, 300);
        lblOffensiveTeam[i]->setFontBold(true);
        lblOffensiveTeam[i]->setFontSize(9.75);
        lblOffensiveTeam[i]->setUseMnemonic(false); // the team's name as typed: "St. Mary & Co"
        txtScore[i] = std::make_unique<TextBox>(p);
        keep(*txtScore[i], ix("txtScore", i), i == 0 ? 2900 : 6240, 0, 900, 420);
        txtScore[i]->setText(QStringLiteral("0"));
        txtScore[i]->setFontSize(14);
        txtScore[i]->setFontBold(true);
        txtScore[i]->setAlignment(TextBox::AlignCenter);
        Label9[i] = std::make_unique<Label>(p, i == 0 ? QStringLiteral("Offense") : QStringLiteral("Defense"));
        keep(*Label9[i], ix("Label9", i), i == 0 ? 2120 : 5440, 90, 760, 240);
        Label9[i]->setFontSize(6.75);
        Label9[i]->setFontBold(true);
        // The six boxes of a half live in six different arrays. Pointers to their still empty
        // smart pointers let one loop create them through a reference. The order here must match
        // names and headings, and the time-outs must stay last, because position 5 is the one that
        // starts at 3.
        const std::array<std::unique_ptr<TextBox> *, 6> boxes = {&txtPossession[i], &txtFirstDowns[i], &txtPlays[i],
                                                                 &txtPossessionTime[i], &txtTurnovers[i],
                                                                 &txtTimeOuts[i]};
        const char *const names[6] = {"txtPossession", "txtFirstDowns", "txtPlays", "txtPossessionTime",
                                      "txtTurnovers", "txtTimeOuts"};
        for (int k = 0; k < 6; ++k) {
            const int left = x0 + 60 + 560 * k;
            auto &box = *boxes[size_t(k)];
            box = std::make_unique<TextBox>(p);
            keep(*box, ix(names[k], i), left, 555, 520, 285);
            box->setText(k == 5 ? QStringLiteral("3") : QStringLiteral("0"));
            box->setAlignment(TextBox::AlignCenter);
            // The captions take 15 to 20 for the left half and 21 to 26 for the right: i = 1 and k
            // = 2 give 15 + 6 + 2 = 23. wire() relies on this numbering when it picks 15 and 21,
            // the two "Pos" captions.
            const int number = 15 + i * 6 + k;
            Label1[number] = std::make_unique<Label>(p, QString::fromLatin1(headings[k]));
            keep(*Label1[number], ix("Label1", number), left, 360, 520, 195);
            Label1[number]->setFontSize(6.75);
            Label1[number]->setAlignment(Label::AlignCenter);
        }
        Label9[i]->Move(i == 0 ? 2120 : 5440, 90, 760, 240);
        cmdTOL[i] = std::make_unique<CommandButton>(p, QStringLiteral("T/O"));
        // The time-out button takes the seventh step of the row: on the left that is 60 + 560 * 6
        // = 3420, the same left edge as the swap control, which ends at 425 + 130 = 555, just
        // where this button begins.
        keep(*cmdTOL[i], ix("cmdTOL", i), x0 + 60 + 560 * 6, 555, 420, 285);
        cmdTOL[i]->setToolTipText(QStringLiteral("Time out"));
    }
    for (int k = 0; k < 2; ++k) {
        PicScorebyPeriod[k] = std::make_unique<Panel>(p);
        keep(*PicScorebyPeriod[k], ix("PicScorebyPeriod", k), k == 0 ? 0 : 4480, 1860, 3320, 480);
        PicScorebyPeriod[k]->setBevelOuter(Panel::None);
        const char *const periods[5] = {"1st", "2nd", "3rd", "4th", "OT"};
        for (int q = 1; q <= 5; ++q) {
            // Runs from 1 to 10 over both halves. txtByPeriod counts from 1 and Label6 from 0,
            // hence the n - 1: the third quarter on the right has k = 1 and q = 3, so n = 8, with
            // its box at txtByPeriod[8] and its caption at Label6[7].
            const int n = k * 5 + q;
            auto &caption = Label6[size_t(n - 1)];
            caption = std::make_unique<Label>(PicScorebyPeriod[k]->widget(), QString::fromLatin1(periods[q - 1]));
            keep(*caption, ix("Label6", n - 1), 60 + (q - 1) * 560, 0, 520, 180);
            caption->setFontSize(6.75);
            caption->setAlignment(Label::AlignCenter);
            txtByPeriod[n] = std::make_unique<TextBox>(PicScorebyPeriod[k]->widget());
            // Counted from the corner of its period panel, not from the main panel, so a move of
            // PicScorebyPeriod carries the captions and boxes along.
            keep(*txtByPeriod[n], ix("txtByPeriod", n), 60 + (q - 1) * 560, 180, 520, 285);
            txtByPeriod[n]->setText(QStringLiteral("0"));
            txtByPeriod[n]->setAlignment(TextBox::AlignCenter);
            txtByPeriod[n]->setToolTipText(q == 5 ? QStringLiteral("Overtime") : QStringLiteral("Quarter %1").arg(q));
        }
    }

    // --- player boxes
    keep(lblQB, QStringLiteral("lblQB"), 60, 870, 940, 300);
    keep(txtQB, QStringLiteral("txtQB"), 1020, 870, 2025, 300);
    keep(lblCarriedBy, QStringLiteral("lblCarriedBy"), 60, 1170, 940, 300);
    keep(txtBallCarrier, QStringLiteral("txtBallCarrier"), 1020, 1140, 2025, 300);
    keep(lblPlay, QStringLiteral("lblPlay"), 60, 1470, 940, 300);
    keep(txtPlay, QStringLiteral("txtPlay"), 1020, 1440, 2025, 300);
    keep(lblTackle1, QStringLiteral("lblTackle1"), 3120, 870, 1500, 300);
    keep(lblTackle2, QStringLiteral("lblTackle2"), 3120, 1170, 1500, 300);
    keep(lblTurnover, QStringLiteral("lblTurnover"), 3120, 1470, 1500, 300);
    for (int i = 0; i < 3; ++i) {
        txtTackle[i] = std::make_unique<TextBox>(p);
        keep(*txtTackle[i], ix("txtTackle", i), 4650, 870 + 300 * i, 2025, 315);
    }
    for (Label *l : {&lblQB, &lblCarriedBy, &lblPlay, &lblTackle1, &lblTackle2, &lblTurnover})
        l->setAlignment(Label::AlignRight);
    // The two cmbPlay lists lie over txtPlay, and the two cmbTeam lists over txtQB, ten twips in.
    // Of these four just cmbPlay[0] is left visible, so code that shows another has to hide the
    // one in its place.
    for (int t = 0; t < 2; ++t) {
        cmbPlay[t] = std::make_unique<ComboBox>(p, ComboBox::SimpleCombo);
        keep(*cmbPlay[t], ix("cmbPlay", t), 1020, 1440, 2025, 315);
        cmbPlay[t]->setTextQuiet(QStringLiteral("Select Play"));
        cmbTeam[t] = std::make_unique<ComboBox>(p, ComboBox::SimpleCombo);
        keep(*cmbTeam[t], ix("cmbTeam", t), 1030, 880, 2025, 315);
        cmbTeam[t]->setTextQuiet(QStringLiteral("Select Player"));
        cmbTeam[t]->setVisible(false);
    }
    cmbPlay[1]->setVisible(false);
    keep(cmdOpponent, QStringLiteral("cmdOpponent"), 6760, 870, 1000, 300);
    keep(cmdScout, QStringLiteral("cmdScout"), 6760, 1170, 1000, 300);
    keep(cmdStats, QStringLiteral("cmdStats"), 6760, 1470, 1000, 300);
    cmdScout.setBackColor(Grey);
    cmdStats.setBackColor(Grey);

    // --- play types
    // The buttons run down the left edge as far as the log area under the field reaches, so that
    // the play by play and the logs show several lines.
    for (int i = 0; i < 8; ++i) {
        grpPlayType[i] = std::make_unique<RibbonButton>(p, &playTypes);
        // With a step of 590 the last button starts at 2360 + 7 * 590 = 6490 and ends at 7050,
        // thirty twips above Picture1. A taller step would run into it.
        keep(*grpPlayType[i], ix("grpPlayType", i), 20, 2360 + i * 590, 1020, 560);
        grpPlayType[i]->setCaption(QString::fromLatin1(PlayTypeCaptions[i]));
    }
    keep(Picture1, QStringLiteral("Picture1"), 20, 7080, 1020, 330);
    keep(lblPlayType, QStringLiteral("lblPlayType"), 0, 40, 1020, 250);
    lblPlayType.setAlignment(Label::AlignCenter);
    lblPlayType.setFontBold(true);

    // --- the field, with its end zones on the main panel
    keep(Shape2, QStringLiteral("Shape2"), 1080, 2360, 360, 1845);
    keep(Shape3, QStringLiteral("Shape3"), 4395, 2360, 360, 1845);
    keep(panelField, QStringLiteral("panelField"), 1410, 2360, 3015, 1845);
    for (int i = 0; i < 2; ++i) {
        Line3[i] = std::make_unique<Label>(i == 0 ? Shape2.widget() : Shape3.widget());
        keep(*Line3[i], ix("Line3", i), i == 0 ? 100 : 230, 700, 30, 445);
        Line3[i]->setBackColor(Qt::yellow);
    }
    Shape2.setBackColor(QColor(0x80, 0x00, 0x00));
    Shape3.setBackColor(QColor(0x00, 0x00, 0x80));
    keep(Shape1, QStringLiteral("Shape1"), 0, 0, 3015, 1845);
    for (int i = 0; i < 9; ++i) {
        // Registered by hand, as keep() would also place them, and these hidden labels get no
        // place here.
        Label4[i] = std::make_unique<Label>(panelField.widget());
        Label4[i]->setVisible(false); // the numbers are painted with the turf
        m_controls.push_back(Label4[i].get());
        Label4[i]->setName(ix("Label4", i));
    }
    // The picture is inset by 15 and 35 twips within panelField. The mouse handlers set in wire()
    // add this offset back, so that a press on the picture and one on the panel mean the same
    // spot.
    keep(imgField, QStringLiteral("imgField"), 15, 35, 2965, 1775);
    imgField.setStretch(true);
    // Painted at the pixel size the image has by design, so it need not be scaled until the window
    // changes size.
    imgField.setPicture(fieldPicture(twipsToPixels(2965), twipsToPixels(1775)));
    // The field is about 30 twips to the yard, 3015 for 100 yards, counted from the left goal
    // line. Taking off 125, half the image's width, centres it: the 35 gives 1050 - 125 = 925.
    keep(imgSpot, QStringLiteral("imgSpot"), 35 * 30 - 125, 800, 250, 190);
    imgSpot.setStretch(true);
    imgSpot.setPicture(spotPicture());
    // Yard 45 is the spot's 35 plus the 10 yards that txtToGo starts with.
    keep(line1stDown, QStringLiteral("line1stDown"), 45 * 30, 0, 30, 1845);
    line1stDown.setBackColor(Qt::yellow);
    // Yard 80 from the left is the "20 R" that txtLocation[1] starts with, just as the spot at 35
    // matches "35 L" in txtLocation[0]. A change to one of these starting values needs the same
    // change in the other.
    keep(imgBall, QStringLiteral("imgBall"), 80 * 30 - 125, 800, 250, 190);
    imgBall.setStretch(true);
    imgBall.setPicture(ballPicture());
    keep(LineAdjust, QStringLiteral("LineAdjust"), 1500, 0, 30, 1845);
    LineAdjust.setBackColor(QColor(0xFF, 0x80, 0x00));
    LineAdjust.setVisible(false);
    keep(HScroll1, QStringLiteral("HScroll1"), 0, 1590, 3015, 255);
    HScroll1.setVisible(false);

    // --- spots, down and distance, quarters, clock
    const char *const captions[8] = {"From", "Hash", "To", "Hash", "Down", "To Go", "Yards", "Offense goes"};
    // The left edges repeat those of the boxes below. With a height of 195 the two rows of
    // captions end exactly where the boxes start: 2380 + 195 = 2575 and 2900 + 195 = 3095.
    const int captionLefts[8] = {4860, 5760, 6360, 7260, 4860, 5640, 6340, 7100};
    for (int i = 0; i < 8; ++i) {
        lblSpotCaption[i] = std::make_unique<Label>(p, QString::fromLatin1(captions[i]));
        keep(*lblSpotCaption[i], ix("lblSpotCaption", i), captionLefts[i], i < 4 ? 2380 : 2900, 700, 195);
        lblSpotCaption[i]->setFontSize(6.75);
    }
    for (int i = 0; i < 2; ++i) {
        txtLocation[i] = std::make_unique<TextBox>(p);
        keep(*txtLocation[i], ix("txtLocation", i), i == 0 ? 4860 : 6360, 2575, 700, 300);
        txtLocation[i]->setTextQuiet(i == 0 ? QStringLiteral("35 L") : QStringLiteral("20 R"));
        txtLocation[i]->setAlignment(TextBox::AlignCenter);
        txtHash[i] = std::make_unique<TextBox>(p);
        keep(*txtHash[i], ix("txtHash", i), i == 0 ? 5760 : 7260, 2575, 540, 300);
        txtHash[i]->setTextQuiet(QStringLiteral("Mid"));
        // Locked against typing; wire() gives the box a click handler instead.
        txtHash[i]->setLocked(true);
    }
    // From the resting value 0 a bar can go one step either way, to -1 or 1, so what
    // VScrollLocation_Change() can read is a direction and not an amount.
    for (int i = 0; i < 6; ++i) {
        VScrollLocation[i] = std::make_unique<ScrollBar>(p);
        VScrollLocation[i]->setMin(-1);
        VScrollLocation[i]->setMax(1);
        VScrollLocation[i]->setValueQuiet(0);
    }
    keep(*VScrollLocation[0], ix("VScrollLocation", 0), 5560, 2575, 180, 300);
    keep(*VScrollLocation[1], ix("VScrollLocation", 1), 7060, 2575, 180, 300);
    keep(txtDown, QStringLiteral("txtDown"), 4860, 3095, 560, 300);
    txtDown.setTextQuiet(QStringLiteral("1"));
    txtDown.setAlignment(TextBox::AlignCenter);
    keep(*VScrollLocation[2], ix("VScrollLocation", 2), 5420, 3095, 180, 300);
    keep(txtToGo, QStringLiteral("txtToGo"), 5640, 3095, 480, 300);
    txtToGo.setTextQuiet(QStringLiteral("10"));
    txtToGo.setAlignment(TextBox::AlignCenter);
    // The numbers do not follow the places from left to right: bar 4 stands beside txtToGo and bar
    // 3 beside txtYards. The number goes to VScrollLocation_Change(), so the two must not be
    // swapped to tidy the row.
    keep(*VScrollLocation[4], ix("VScrollLocation", 4), 6120, 3095, 180, 300);
    keep(txtYards, QStringLiteral("txtYards"), 6340, 3095, 560, 300);
    txtYards.setTextQuiet(QStringLiteral("0"));
    txtYards.setAlignment(TextBox::AlignCenter);
    keep(*VScrollLocation[3], ix("VScrollLocation", 3), 6900, 3095, 180, 300);
    keep(*VScrollLocation[5], ix("VScrollLocation", 5), 7600, 3095, 180, 300);
    VScrollLocation[5]->setVisible(false);
    for (int i = 0; i < 2; ++i) {
        grpDirection[i] = std::make_unique<RibbonButton>(p, &directions);
        keep(*grpDirection[i], ix("grpDirection", i), i == 0 ? 7100 : 7460, 3095, 340, 300);
        grpDirection[i]->setCaption(i == 0 ? QStringLiteral("<") : QStringLiteral(">"));
        grpDirection[i]->setToolTipText(i == 0 ? QStringLiteral("Offense attacks to the left")
                                               : QStringLiteral("Offense attacks to the right"));
    }
    grpDirection[0]->setValueQuiet(true);
    // Quarters count from 1, with 5 for overtime. Element 0 gets no button, so a loop over
    // GroupQuarter has to start at 1, as the one in wire() does.
    for (int q = 1; q <= 5; ++q) {
        GroupQuarter[q] = std::make_unique<RibbonButton>(p, &quarters);
        keep(*GroupQuarter[q], ix("GroupQuarter", q), 4860 + (q - 1) * 390, 3615, 370, 300);
        GroupQuarter[q]->setCaption(q == 5 ? QStringLiteral("OT") : QString::number(q));
    }
    GroupQuarter[1]->setTag(QStringLiteral("1"));
    keep(lblYAC, QStringLiteral("lblYAC"), 6860, 3450, 400, 165);
    lblYAC.setFontSize(6.75);
    keep(txtYAC, QStringLiteral("txtYAC"), 6860, 3615, 440, 300);
    keep(lblTime, QStringLiteral("lblTime"), 4860, 4250, 1300, 420);
    lblTime.setAlignment(Label::AlignCenter);
    lblTime.setFontName(QStringLiteral("Times New Roman"));
    lblTime.setFontSize(15.75);
    lblTime.setFontBold(true);
    lblTime.setForeColor(Qt::green);
    lblTime.setBackColor(Qt::black);
    // The limits are the other way round from those of VScrollLocation: 1 is the minimum and -1
    // the maximum. Code that reads the sign of a step must not treat the two kinds of bar alike.
    for (ScrollBar *s : {&VScroll1, &VScroll2}) {
        s->setMin(1);
        s->setMax(-1);
        s->setValueQuiet(0);
    }
    keep(VScroll1, QStringLiteral("VScroll1"), 6160, 4250, 180, 420);
    keep(VScroll2, QStringLiteral("VScroll2"), 6340, 4250, 180, 420);
    // Lies over the left part of lblTime, from the same corner, and stays hidden until something
    // shows it.
    keep(txtTime, QStringLiteral("txtTime"), 4860, 4250, 600, 300);
    txtTime.setVisible(false);
    const char *const clockCaptions[6] = {"Clock", "Time", "Set", "Undo", "Clock", ""};
    // All six are created here although they are placed in different parts of this method, because
    // wire() joins them in a single loop. The last is a child of pctTimer, so its place further
    // down is counted from that panel's corner.
    for (int i = 0; i < 6; ++i)
        cmdClock[i] = std::make_unique<CommandButton>(i == 5 ? pctTimer.widget() : p,
                                                      QString::fromLatin1(clockCaptions[i]));
    keep(*cmdClock[0], ix("cmdClock", 0), 6560, 4250, 620, 420);
    keep(*cmdClock[1], ix("cmdClock", 1), 7200, 4250, 600, 210);
    keep(*cmdClock[2], ix("cmdClock", 2), 7200, 4460, 600, 210);
    cmdClock[0]->setBackColor(Grey);
    cmdClock[4]->setBackColor(Grey);

    // --- results and the column under them
    keep(lstPlayResults, QStringLiteral("lstPlayResults"), 1410, 4215, 3345, 1150);
    lstPlayResults.setMultiSelect(ListBox::SimpleSelect);
    keep(Label7, QStringLiteral("Label7"), 4860, 3970, 700, 195);
    Label7.setFontSize(6.75);
    // From here to txtStatus the controls share the area between 5420 and 7520: the penalty list,
    // the title with the history boxes or the event grid under it, and the status text. Their tops
    // and heights differ but the bottoms agree, as with 5620 + 1900 and 5605 + 1915, so one that
    // grows must keep that edge.
    keep(lstPenalty, QStringLiteral("lstPenalty"), 1410, 5420, 3345, 2100);
    lstPenalty.setMultiSelect(ListBox::SimpleSelect);
    lstPenalty.setVisible(false);
    // The title of the view under it; a double click shows the next view.
    keep(lblDriveHistory, QStringLiteral("lblDriveHistory"), 1410, 5420, 3345, 195);
    lblDriveHistory.setFontBold(true);
    lblDriveHistory.setUseMnemonic(false); // a title names the team as it is: "Stat Log for St. Mary & Co"
    for (int i = 0; i < 3; ++i) {
        txtHistory[i] = std::make_unique<TextBox>(p, true);
        keep(*txtHistory[i], ix("txtHistory", i), 1410, 5620, 3345, 1900);
        txtHistory[i]->setScrollBars(TextBox::Vertical);
        txtHistory[i]->setVisible(false);
    }
    // Created with p as its parent instead of being held by a smart pointer. It does not go
    // through keep() either, so a walk over m_controls does not meet it and its geometry has to be
    // handled separately.
    GridEvents = new GridView(p);
    GridEvents->setObjectName(QStringLiteral("GridEvents(0)"));
    GridEvents->setGeometryTwips(1410, 5605, 3345, 1915);
    GridEvents->model().setCols(20);
    GridEvents->model().setRows(1);
    keep(txtStatus, QStringLiteral("txtStatus"), 1410, 5420, 3345, 2100);
    txtStatus.setText(QStringLiteral("Text1"));
    txtStatus.setScrollBars(TextBox::Vertical);

    // --- the right column under the clock
    // The command row: a Submit at either end, so that one is always near the hand.
    const QColor lightBlue(0xB9, 0xDF, 0xFF);
    // The index is not the order on the screen. From the left the row holds cmdSubmit[2] at 4860,
    // cmdSubmit[0] at 5660, cmdClock[3] at 6320 and cmdSubmit[1] at 7000.
    cmdSubmit[0] = std::make_unique<CommandButton>(p, QStringLiteral("Post"));
    cmdSubmit[1] = std::make_unique<CommandButton>(p, QStringLiteral("&Submit"));
    cmdSubmit[2] = std::make_unique<CommandButton>(p, QStringLiteral("&Submit"));
    // Alt+S belongs to the right Submit alone: a letter two buttons share only moves the focus
    // between them, and neither submitted. The left one, which does the same, keeps its caption.
    static_cast<QAbstractButton *>(cmdSubmit[2]->widget())->setShortcut(QKeySequence());
    // Qt takes a button's shortcut from its text whenever the text changes, so a new caption with
    // an ampersand given to this button later would bring a shortcut back.
    keep(*cmdSubmit[2], ix("cmdSubmit", 2), 4860, 4760, 760, 480);
    keep(*cmdSubmit[0], ix("cmdSubmit", 0), 5660, 4760, 620, 480);
    keep(*cmdClock[3], ix("cmdClock", 3), 6320, 4760, 640, 480);
    keep(*cmdSubmit[1], ix("cmdSubmit", 1), 7000, 4760, 800, 480);
    for (int i = 1; i <= 2; ++i) {
        cmdSubmit[size_t(i)]->setFontBold(true);
        cmdSubmit[size_t(i)]->setBackColor(lightBlue);
    }
    cmdSubmit[0]->setBackColor(Grey);
    keep(cmbFormation, QStringLiteral("cmbFormation"), 4860, 5320, 1000, 315);
    cmbFormation.setTextQuiet(QStringLiteral("Formation"));
    keep(cmbDefense, QStringLiteral("cmbDefense"), 5900, 5320, 900, 315);
    cmbDefense.setTextQuiet(QStringLiteral("Defense"));
    keep(cmbBlitz, QStringLiteral("cmbBlitz"), 6840, 5320, 480, 315);
    cmbBlitz.setTextQuiet(QStringLiteral("Bltz"));
    keep(cmbLookupForms, QStringLiteral("cmbLookupForms"), 7340, 5320, 460, 315);
    // Has the same rectangle as cmbFormation and is hidden at the start; the two are meant to be
    // seen one at a time.
    keep(*cmdClock[4], ix("cmdClock", 4), 4860, 5320, 1000, 315);
    cmdClock[4]->setVisible(false);
    keep(lblGameNumber, QStringLiteral("lblGameNumber"), 4860, 5680, 900, 240);
    lblGameNumber.setFontBold(true);
    keep(Label3, QStringLiteral("Label3"), 5800, 5680, 900, 240);
    keep(lblNoPlays, QStringLiteral("lblNoPlays"), 6760, 5680, 400, 240);
    keep(lblTotalYards, QStringLiteral("lblTotalYards"), 7240, 5680, 500, 240);
    keep(Label8, QStringLiteral("Label8"), 5800, 5960, 900, 240);
    Label8.setVisible(false);
    Label8.setToolTipText(QStringLiteral("Time of possession of the drive"));
    keep(Label10, QStringLiteral("Label10"), 6760, 5960, 900, 240);
    Label10.setVisible(false);
    keep(pctTimer, QStringLiteral("pctTimer"), 4860, 6260, 2940, 420);
    keep(imgPlay, QStringLiteral("imgPlay"), 0, 0, 0, 0);
    keep(imgPause, QStringLiteral("imgPause"), 0, 0, 0, 0);
    imgPlay.setVisible(false);
    imgPause.setVisible(false);
    imgPlay.setPicture(playPicture());
    imgPause.setPicture(pausePicture());
    keep(*cmdClock[5], ix("cmdClock", 5), 40, 40, 420, 340);
    cmdClock[5]->setTag(QStringLiteral("On"));
    cmdClock[5]->setCaption(QString(QChar(0x25B6)));
    cmdClock[5]->setToolTipText(QStringLiteral("Turn Elapsed\\Camera Time On\\Off"));
    // The parent has to be set before the place: Qt moves a widget to 0, 0 when it gets a new
    // parent, so a place given earlier would be lost. The same order holds for lblReturn below.
    lblElapsedTime.widget()->setParent(pctTimer.widget());
    keep(lblElapsedTime, QStringLiteral("lblElapsedTime"), 520, 40, 1200, 340);
    lblElapsedTime.setCaption(QStringLiteral("0:0"));
    lblElapsedTime.setFontBold(true);
    keep(lblVideo, QStringLiteral("lblVideo"), 7500, 6760, 300, 300);
    // The "< Play >" mark stands over a play's "#" and "Team" cells: a box of its own, so the
    // cells below do not show through its text.
    lblVideo.setBackColor(Qt::white);
    lblVideo.setBorderStyle(1);
    lblVideo.setAlignment(Label::AlignCenter);
    lblVideo.setVisible(false);
    keep(cmdVideo, QStringLiteral("cmdVideo"), 4860, 6760, 1000, 330);
    cmdVideo.setVisible(false);
    // Between the two scoreboards, left of the defense's possessions: either arrow swaps the teams.
    keep(HScroll2SwapTeams, QStringLiteral("HScroll2SwapTeams"), 3420, 425, 420, 130);
    // The middle value leaves room for one step in either direction, so both arrows cause a
    // change.
    HScroll2SwapTeams.setMin(-1);
    HScroll2SwapTeams.setMax(1);
    HScroll2SwapTeams.setValueQuiet(0);
    HScroll2SwapTeams.setTag(QStringLiteral("0"));
    HScroll2SwapTeams.setToolTipText(QStringLiteral("Swap the Offensive and Defensive Teams"));
    // The stats panel: the selector strip (1) and the analysis panel (0) over the field and the
    // right column, above the formation boxes that filter the analysis; 2 is the return note.
    const int statsRects[3][4] = {{1080, 2780, 6720, 2470}, {1080, 2360, 6720, 420}, {1410, 2380, 3345, 300}};
    // Made after the field, the spot boxes and the clock, so that these panels cover them when
    // shown.
    for (int i = 0; i < 3; ++i) {
        pctStats[i] = std::make_unique<Panel>(p);
        keep(*pctStats[i], ix("pctStats", i), statsRects[i][0], statsRects[i][1], statsRects[i][2], statsRects[i][3]);
        pctStats[i]->setVisible(false);
    }
    pctStats[0]->setBackColor(Grey);
    pctStats[1]->setBackColor(Grey);
    gridCodes = new GridView(pctStats[0]->widget());
    gridCodes->setObjectName(QStringLiteral("gridCodes"));
    gridCodes->setGeometryTwips(50, 50, 6550, 2320);
    gridCodes->model().setFontSize(8);
    gridCodes->model().setCols(27);
    gridCodes->model().setRows(1);
    // The starting text, tool tip, left edge, width and entries of one selector. An
    // initializer_list refers to its entries without owning them, so a Selector must not be kept
    // beyond this method.
    struct Selector {
        const char *text, *tip;
        int left, width;
        std::initializer_list<const char *> items;
    };
    // The empty first row lets the index match cmbPlayType, which is filled from 1 to 5.
    const Selector selectors[6] = {
        {},
        {"Players", "Report", 2640, 1150, {"Plays", "Formations", "Defense", "Players", "Distance", "Penalty", "Kicking",
                                           "Returns"}},
        {"Home", "Team", 1110, 1500, {}},
        {"Totals", "by", 3820, 950, {"by Down", "Totals", "All"}},
        {"down", "Down", 4800, 650, {"All", "Cur", "1st", "2nd", "3rd", "4th", "pat"}},
        {"dist", "YTGO", 5480, 650, {"All", "Cur", "1", "2", "3", "5", "7", "10", "15", "15+"}},
    };
    for (int i = 1; i <= 5; ++i) {
        cmbPlayType[size_t(i)] = std::make_unique<ComboBox>(p, ComboBox::SimpleCombo);
        ComboBox &selector = *cmbPlayType[size_t(i)];
        // These are children of the main panel and not of the strip they lie on, so they do not
        // appear or vanish with pctStats[1]: code that shows or hides the strip must do the same
        // for them. Being created after it, they stand above it.
        keep(selector, ix("cmbPlayType", i), selectors[i].left, 2390, selectors[i].width, 360);
        for (const char *item : selectors[i].items)
            selector.AddItem(QString::fromLatin1(item));
        // Set after the entries, since the starting text need not be the first of them: the third
        // selector starts with "Totals" although "by Down" heads its list. The "Team" selector has
        // no entries yet at this point.
        selector.setTextQuiet(QString::fromLatin1(selectors[i].text));
        selector.setToolTipText(QString::fromLatin1(selectors[i].tip));
        selector.setVisible(false);
    }
    lblReturn.widget()->setParent(pctStats[2]->widget());
    keep(lblReturn, QStringLiteral("lblReturn"), 0, 0, 3345, 300);
    lblReturn.setCaption(QStringLiteral("Enter Return info then press Submit"));
    lblReturn.setAlignment(Label::AlignCenter);
    lblReturn.setBackColor(QColor(0xFF, 0xFF, 0xC0));

    // --- the on-screen keypad: digits, Del, Close, Enter and the side keys
    keep(pctKeybrd, QStringLiteral("pctKeybrd"), 2500, 2500, 2010, 1995);
    pctKeybrd.setBackColor(Grey);
    pctKeybrd.setVisible(false);
    // Makes one key in a grid with steps of 480 twips. The code is the key's index in cmdKeys and
    // the number cmdKeys_Click() receives: digits use their character code, the others small
    // numbers. '1' is thus 49 while plain 1 is "R", and the quotes matter. The "9" in row 0 and
    // column 2 lands at left 30 + 2 * 480 = 990.
    const auto key = [&](int code, const QString &caption, int row, int col) {
        cmdKeys[code] = std::make_unique<CommandButton>(pctKeybrd.widget(), caption);
        keep(*cmdKeys[code], ix("cmdKeys", code), 30 + col * 480, 30 + row * 480, 455, 435);
    };
    key('7', QStringLiteral("7"), 0, 0);
    key('8', QStringLiteral("8"), 0, 1);
    key('9', QStringLiteral("9"), 0, 2);
    key(1, QStringLiteral("R"), 0, 3);
    key('4', QStringLiteral("4"), 1, 0);
    key('5', QStringLiteral("5"), 1, 1);
    key('6', QStringLiteral("6"), 1, 2);
    key(0, QStringLiteral("L"), 1, 3);
    key('1', QStringLiteral("1"), 2, 0);
    key('2', QStringLiteral("2"), 2, 1);
    key('3', QStringLiteral("3"), 2, 2);
    key(13, QStringLiteral("Enter"), 2, 3);
    key(2, QStringLiteral("Close"), 3, 0);
    key('0', QStringLiteral("0"), 3, 1);
    key(8, QStringLiteral("Del"), 3, 2);
}

// Creates the menu items in the order in which they appear; a caption of "-" makes a separator.
// Where items form an array, the index is what the click handler receives, so a new entry in the
// middle renumbers the ones after it.
void frmLiveGame::buildMenus()
{
    mnuLive = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Live"));
    const char *const live[7] = {"Load Opponent's Team File", "Submit Play Results", "Compile and Post Current Team Stats",
                                 "Compile and Post Opponent Totals", "Export Opponet's Stat Log", "-", "Exit"};
    // Separators take up a number as well: "Exit" is 6 because the "-" before it is 5.
    for (int i = 0; i < 7; ++i)
        mnuLiveGame[i] = std::make_unique<MenuItem>(mnuLive->submenu(), QString::fromLatin1(live[i]));
    mnuLiveGame[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    mnuEdit = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Edit"));
    const char *const edit[9] = {"Edit Active Playbook List",    "Save Active Playbook List As", "Import Playbook List",
                                 "-",                            "Add Player to Offensive Team", "-",
                                 "Add/Edit Formations",          "Add/Edit Defenses",            "-"};
    for (int i = 0; i < 9; ++i)
        mnuOptions[i] = std::make_unique<MenuItem>(mnuEdit->submenu(), QString::fromLatin1(edit[i]));
    mnuDeleteWorksheet = std::make_unique<MenuItem>(mnuEdit->submenu(), QStringLiteral("Delete Current Game Worksheet"));
    mnuView = std::make_unique<MenuItem>(menuBar, QStringLiteral("&View"));
    const char *const views[5] = {"Posted Team Play Log", "Unposted Team Play Log", "Opposing Team Play Log",
                                  "Play by Play", "-"};
    for (int i = 0; i < 5; ++i)
        mnuView1[i] = std::make_unique<MenuItem>(mnuView->submenu(), QString::fromLatin1(views[i]));
    mnuRedraw = std::make_unique<MenuItem>(mnuView->submenu(), QStringLiteral("Refresh Screen"));
    // The period boxes show from the start: the scoreboard keeps room for them.
    mnuSBP = std::make_unique<MenuItem>(mnuView->submenu(), QStringLiteral("Scores by Period"));
    mnuSBP->setChecked(true);
    mnuPrintMenu = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Print"));
    QMenu *print = mnuPrintMenu->submenu();
    // The first three captions are borrowed from the View menu's list, so a change to views shows
    // up in both menus. The fourth item is a separator, not "Play by Play", which gets items of
    // its own below.
    for (int i = 0; i < 4; ++i)
        mnuPrint1[i] = std::make_unique<MenuItem>(print, i < 3 ? QString::fromLatin1(views[i]) : QStringLiteral("-"));
    mnuPrintPlaybyPlay[0] = std::make_unique<MenuItem>(print, QStringLiteral("Play by Play"));
    mnuPrintPlaybyPlay[1] = std::make_unique<MenuItem>(print, QStringLiteral("Create Play by Play  HTML"));
    mnuPrintScout[0] = std::make_unique<MenuItem>(print, QStringLiteral("Scouting Report"));
    mnuPrintScout[1] = std::make_unique<MenuItem>(print, QStringLiteral("Create Scouting HTML"));
    // No member holds this separator. Without the release() on the next line the unique_ptr would
    // delete it when this method returns.
    auto rule = std::make_unique<MenuItem>(print, QStringLiteral("-"));
    rule.release()->setName(QStringLiteral("mnuPrintSeparator")); // lives with the menu
    mnuPlaybyPlayClip = std::make_unique<MenuItem>(print, QStringLiteral("Copy Play by Play to clipboard"));
    mnuPrefs = std::make_unique<MenuItem>(menuBar, QStringLiteral("Prefs"));
    QMenu *prefs = mnuPrefs->submenu();
    // Adds an item with its starting check mark to the Prefs menu and hands over the ownership.
    // The item joins the menu at once, so the order of the calls below is also the order on the
    // screen.
    const auto checked = [prefs](const char *caption, bool on) {
        auto item = std::make_unique<MenuItem>(prefs, QString::fromLatin1(caption));
        item->setChecked(on);
        return item;
    };
    mnuSound = checked("Play Sound after Submit", true);
    mnuFormations = checked("Show Formations and Defense", true);
    mnuTimer = checked("Show Elapsed\\Camera Timer", true);
    mnuStatus = checked("Show Data Entry Tips", true);
    mnuAutoPlays = checked("Marlevo  (Label Plays on Field Tap)", true);
    mnuCenterBall = checked("Auto Center Ball after each play", true);
    mnuStartClock = checked("Auto Start/Stop Clock on Events", false);
    mnuGraphicalField = checked("Graphical 100 yrd Field", true);
    mnuExportOpp = checked("Export Opponents Log on Exit", true);
    mnuCheckOff = checked("Check for Offenisive Player", true);
    mnuTabletMode[0] = std::make_unique<MenuItem>(prefs, QStringLiteral("-"));
    mnuTabletMode[1] = checked("Tablet Mode", true);
    auto separator = std::make_unique<MenuItem>(prefs, QStringLiteral("-"));
    separator.release()->setName(QStringLiteral("mnuPrefsSeparator")); // lives with the menu
    mnuSort = checked("Auto Sort Stats", false);
    mnuCalibrate = std::make_unique<MenuItem>(prefs, QStringLiteral("Calibrate Field"));
    mnuFonts = std::make_unique<MenuItem>(prefs, QStringLiteral("Set Fonts"));
    mnuFieldSizeMenu = std::make_unique<MenuItem>(prefs, QStringLiteral("Field Size"));
    mnuFieldSize[0] = std::make_unique<MenuItem>(mnuFieldSizeMenu->submenu(), QStringLiteral("100 Yard Field"));
    mnuFieldSize[0]->setChecked(true);
    mnuFieldSize[1] = std::make_unique<MenuItem>(mnuFieldSizeMenu->submenu(), QStringLiteral("80 Yard Field"));
    mnuShowTimer = std::make_unique<MenuItem>(menuBar, QStringLiteral("Timer"));
    mnuTimerOn = std::make_unique<MenuItem>(mnuShowTimer->submenu(), QStringLiteral("Start"));
    mnuTimerEdit = std::make_unique<MenuItem>(mnuShowTimer->submenu(), QStringLiteral("Edit Timer"));
    mnuGameVideo = std::make_unique<MenuItem>(menuBar, QStringLiteral("Game Video"));
    mnuVideo = std::make_unique<MenuItem>(mnuGameVideo->submenu(), QStringLiteral("Open Video File"));
    mnuHelp = std::make_unique<MenuItem>(menuBar, QStringLiteral("&Help"));
    mnuLiveManual = std::make_unique<MenuItem>(mnuHelp->submenu(), QStringLiteral("Live Game Manual"));
    mnuLiveManual->setShortcut(QKeySequence(Qt::Key_F1), this);
    mnuHelpScreensize = std::make_unique<MenuItem>(mnuHelp->submenu(), QStringLiteral("How to make this screen bigger"));
    mnuAbout = std::make_unique<MenuItem>(mnuHelp->submenu(), QStringLiteral("About LiveGame"));
}

// Joins the controls and menu items to the form's methods. quiet() wraps a step that takes no
// arguments and copies it into the handler; the loop index is captured by value too, so both
// outlast the loop. Controls must already exist, and one replaced later would lose its handlers.
void frmLiveGame::wire()
{
    // Every handler passes over a failing step; none reports.
    const auto quiet = [](auto step) { return [step] { PassOver(step); }; };
    for (int i = 0; i < 2; ++i) {
        // Handlers with arguments call PassOver() themselves. The key is passed by reference all
        // the way through, so a change that txtLocation_KeyPress() makes to k reaches the text box
        // that raised the event.
        txtLocation[i]->onKeyPress = [this, i](int &k) { PassOver([&] { txtLocation_KeyPress(i, k); }); };
        txtLocation[i]->onChange = quiet([this, i] { txtLocation_Change(i); });
        txtLocation[i]->onDblClick = quiet([this, i] { txtLocation_DblClick(i); });
        txtLocation[i]->onGotFocus = quiet([this, i] { txtLocation_GotFocus(i); });
        txtLocation[i]->onClick = quiet([this, i] { txtLocation_Click(i); });
        txtLocation[i]->onKeyDown = [this, i](int &k, int s) { PassOver([&] { txtLocation_KeyDown(i, k, s); }); };
        txtHash[i]->onClick = quiet([this, i] { txtHash_Click(i); });
        grpDirection[i]->onClick = [this, i](bool v) { PassOver([&] { grpDirection_Click(i, v); }); };
        lblAbb[i]->onClick = quiet([this, i] { lblAbb_Click(i); });
    }
    for (int i = 0; i < 6; ++i)
        VScrollLocation[i]->onChange = quiet([this, i] { VScrollLocation_Change(i); });
    for (int q = 1; q <= 5; ++q)
        GroupQuarter[q]->onClick = [this, q](bool v) { PassOver([&] { GroupQuarter_Click(q, v); }); };
    for (int i = 0; i < 8; ++i)
        grpPlayType[i]->onClick = [this, i](bool v) { PassOver([&] { grpPlayType_Click(i, v); }); };
    for (int i = 0; i < 6; ++i)
        cmdClock[i]->onClick = quiet([this, i] { cmdClock_Click(i); });
    for (int i = 0; i < 3; ++i)
        cmdSubmit[i]->onClick = quiet([this, i] { cmdSubmit_Click(i); });
    for (auto &[code, button] : cmdKeys) {
        // A plain copy for the lambda to capture, because a name from a structured binding cannot
        // be captured before C++20.
        const int c = code;
        button->onClick = quiet([this, c] { cmdKeys_Click(c); });
    }
    HScroll2SwapTeams.onChange = quiet([this] { HScroll2SwapTeams_Change(); });
    // The scoreboard's captions explain the swap control.
    for (Label *caption : {Label9[0].get(), Label9[1].get(), Label1[15].get(), Label1[21].get()})
        caption->onClick = quiet([this] { Panel3D1_Click(); });
    txtDown.onClick = quiet([this] { txtDown_Click(); });
    cmdOpponent.onClick = quiet([this] { cmdOpponent_Click(); });
    cmdOpponent.onMouseMove = [this](int, int, int, int) { PassOver([this] { cmdOpponent_MouseMove(); }); };
    HScroll1.onChange = quiet([this] { HScroll1_Change(); });
    lblVideo.onClick = quiet([this] { lblVideo_Click(); });
    cmdVideo.onClick = quiet([this] { cmdVideo_Click(); });

    panelField.onMouseDown = [this](int b, int s, int x, int y) { PassOver([&] { panelField_MouseDown(b, s, x, y); }); };
    panelField.onMouseMove = [this](int b, int, int x, int y) { PassOver([&] { panelField_MouseMove(b, x, y); }); };
    // The mouse position is counted from the image's own corner. Adding Left() and Top() turns it
    // into one on panelField: with the designed inset of 15 and 35 a press at 100, 200 becomes
    // 115, 235. Without this, presses on the picture would land slightly off.
    imgField.onMouseDown = [this](int b, int s, int x, int y) {
        PassOver([&] { panelField_MouseDown(b, s, x + imgField.Left(), y + imgField.Top()); });
    };
    imgField.onMouseMove = [this](int b, int, int x, int y) {
        PassOver([&] { panelField_MouseMove(b, x + imgField.Left(), y + imgField.Top()); });
    };
    // Shape1 fills panelField from its corner, so the positions agree and the same handlers serve
    // without a shift. They are taken over as they stand now, which is why panelField's must be
    // set first.
    Shape1.onMouseDown = panelField.onMouseDown;
    Shape1.onMouseMove = panelField.onMouseMove;
    // The ball and the spot keep their presses and moves to themselves: passed on to the field
    // beneath, a press began the drag and also centred the ball on the pointer as a tap, and
    // each move of a drag carried the image by the pointer's movement and then centred it, so a
    // ball gripped off its centre jumped a yard or two when dragged straight up the field.
    for (PictureBox *image : {&imgBall, &imgSpot})
        image->widget()->setAttribute(Qt::WA_NoMousePropagation);
    imgBall.onMouseDown = [this](int b, int, int x, int y) { PassOver([&] { imgBall_MouseDown(b, x, y); }); };
    imgBall.onMouseMove = [this](int b, int, int x, int y) { PassOver([&] { imgBall_MouseMove(b, x, y); }); };
    // A release ends the drag of either image, wherever it happens; imgBall and imgSpot share the
    // one m_dragging value, so a single drag can be under way at a time.
    imgBall.onMouseUp = [this](int, int, int, int) { m_dragging = 0; };
    imgBall.onDblClick = quiet([this] { imgBall_DblClick(); });
    imgSpot.onMouseDown = [this](int b, int, int x, int y) { PassOver([&] { imgSpot_MouseDown(b, x, y); }); };
    imgSpot.onMouseMove = [this](int b, int, int x, int y) { PassOver([&] { imgSpot_MouseMove(b, x, y); }); };
    imgSpot.onMouseUp = [this](int, int, int, int) { m_dragging = 0; };
    imgSpot.onDblClick = quiet([this] { imgSpot_DblClick(); });
    Panel3D2.onMouseDown = [this](int, int, int x, int y) { PassOver([&] { Panel3D2_MouseDown(x, y); }); };
    // The end zones lie on the main panel and would otherwise keep a press to themselves. The
    // position is shifted to the panel's corner and handled as a press on the panel.
    Shape2.onMouseDown = [this](int, int, int x, int y) {
        PassOver([&] { Panel3D2_MouseDown(x + Shape2.Left(), y + Shape2.Top()); });
    };
    Shape3.onMouseDown = [this](int, int, int x, int y) {
        PassOver([&] { Panel3D2_MouseDown(x + Shape3.Left(), y + Shape3.Top()); });
    };

    // Menus.
    for (int i = 0; i < 7; ++i)
        mnuLiveGame[i]->onClick = quiet([this, i] { mnuLiveGame_Click(i); });
    mnuDeleteWorksheet->onClick = quiet([this] { mnuDeleteWorksheet_Click(); });
    mnuRedraw->onClick = quiet([this] { mnuRedraw_Click(); });
    mnuSBP->onClick = quiet([this] { mnuSBP_Click(); });
    mnuSound->onClick = [this] { mnuSound_Click(); };
    mnuFormations->onClick = quiet([this] { mnuFormations_Click(); });
    mnuTimer->onClick = quiet([this] { mnuTimer_Click(); });
    mnuStatus->onClick = quiet([this] { mnuStatus_Click(); });
    mnuAutoPlays->onClick = [this] { mnuAutoPlays_Click(); };
    mnuCenterBall->onClick = [this] { mnuCenterBall_Click(); };
    mnuStartClock->onClick = [this] { mnuStartClock_Click(); };
    mnuGraphicalField->onClick = quiet([this] { mnuGraphicalField_Click(); });
    mnuExportOpp->onClick = [this] { mnuExportOpp_Click(); };
    mnuCheckOff->onClick = [this] { mnuCheckOff_Click(); };
    mnuTabletMode[1]->onClick = [this] { mnuTabletMode_Click(1); };
    mnuSort->onClick = [this] { mnuSort_Click(); };
    mnuCalibrate->onClick = quiet([this] { mnuCalibrate_Click(); });
    mnuFonts->onClick = quiet([this] { mnuFonts_Click(); });
    for (int i = 0; i < 2; ++i)
        mnuFieldSize[i]->onClick = quiet([this, i] { mnuFieldSize_Click(i); });
    mnuTimerOn->onClick = quiet([this] { mnuTimerOn_Click(); });
    mnuTimerEdit->onClick = quiet([this] { mnuTimerEdit_Click(); });
    // A shortcut to the same method as the "Edit Timer" menu item.
    lblElapsedTime.onDblClick = quiet([this] { mnuTimerEdit_Click(); });
    mnuVideo->onClick = quiet([this] { mnuVideo_Click(); });
    mnuLiveManual->onClick = quiet([this] { mnuLiveManual_Click(); });
    mnuHelpScreensize->onClick = quiet([this] { mnuHelpScreensize_Click(); });
    mnuAbout->onClick = quiet([this] { mnuAbout_Click(); });
}

// Remembers the width of the frame while the window is in its normal state. The frame of a
// maximised or full-screen window can differ, and equal inner and outer rectangles mean that no
// frame is known yet, so neither may overwrite m_normalMargins.
void frmLiveGame::noteNormalFrame()
{
    if (!isMaximized() && !isMinimized() && !isFullScreen() && frameGeometry() != geometry())
        m_normalMargins = frameMargins();
}

void frmLiveGame::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    noteNormalFrame();
    // Once the window manager has framed the window its real frame is known: fitted once more.
    if (m_shownOnce && !m_framedFit && frameGeometry() != geometry()) {
        // Set before the fit, because the fit can move the window and so call this handler again;
        // the flag ends that round and keeps the second fit to a single run.
        m_framedFit = true;
        PassOver([this] { fitOnScreenSettled(); });
    }
}

// Fits the window to the screen and carries the change over to the remembered place, so that a
// shift made by the fit is not later taken for one made by the user. m_settledOuter is the
// rectangle with the frame, m_settledInner the one without.
void frmLiveGame::fitOnScreenSettled()
{
    // Taken before the fit, as the difference afterwards is what gets carried over.
    const QRect before = geometry();
    fitOnScreen();
    // A window opened maximised keeps the normal place the settings gave it.
    if (!m_settledInner.isValid() || isMaximized() || isFullScreen())
        return;
    // What the fit changed is no longer what the settings gave; what the framing changed is.
    m_settledOuter.translate(geometry().topLeft() - before.topLeft());
    // Adds the change in size, not the new size, so the frame's share stays as it was: when the
    // inside shrinks from 600 to 560 pixels in height, the outer rectangle loses 40 as well.
    m_settledOuter.setSize(m_settledOuter.size() + geometry().size() - before.size());
    // The inner rectangle is taken as it now is, including any shift that came from the framing.
    m_settledInner = geometry();
}

// Returns the width of the frame on each side, from the window itself when it is framed. An inside
// starting at 106 within an outside starting at 100 gives a left margin of 6.
QMargins frmLiveGame::frameMargins() const
{
    const auto marginsOf = [](const QWidget &w) {
        const QRect inner = w.geometry(), outer = w.frameGeometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (frameGeometry() != geometry())
        return marginsOf(*this);
    // Not framed yet, the window borrows the main window's margins, since one window manager
    // usually draws both alike. With the main window hidden there is nothing to measure and the
    // margins are zero.
    const QWidget &main = m_app.mainmenu();
    return main.isVisible() ? marginsOf(main) : QMargins();
}

// Lets Form_Unload() decide whether the window may close. m_closing is set before that call, so a
// second close event arriving while it runs is accepted at once and does not unload again. It goes
// back to false just when the close is refused, and stays true after a successful one.
void frmLiveGame::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        m_closing = true;
        if (!Form_Unload()) {
            // Kept open: live scoring goes on.
            m_closing = false;
            event->ignore();
            return;
        }
    }
    event->accept();
}

void frmLiveGame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Neither that nor a later show may fit the window again, or it would override where the user
    // has put it.
    if (m_shownOnce || event->spontaneous())
        return;
    // Set before the fit, and it also allows moveEvent() to do its own fit once the frame arrives.
    m_shownOnce = true;
    PassOver([this] { fitOnScreenSettled(); });
    // The load could not park the focus on a window not yet shown; without it the window's first
    // box would take the focus and drop its roster list open.
    PassOver([this] {
        if (cmdClock[0]->Visible())
            cmdClock[0]->widget()->setFocus(Qt::OtherFocusReason);
    });
}

// Brings a visible window to the front and does not open a hidden one. raise() changes the
// stacking and activateWindow() asks for the keyboard, so both are needed.
void frmLiveGame::comeToFront()
{
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

// Shrinks and moves the window so that it lies, frame included, within the usable part of its
// screen. The size is settled first, because the range of allowed positions depends on it. A
// maximised or full-screen window is left to the window manager.
void frmLiveGame::fitOnScreen()
{
    if (isMaximized() || isFullScreen())
        return;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The available area leaves out what the desktop reserves, such as a taskbar.
    const QRect area = screen->availableGeometry();
    // A window's frame, as the window manager drew it round the inside: none before it has.
    const auto frameOf = [](const QWidget &w) {
        const QRect inside = w.geometry(), outside = w.frameGeometry();
        return QMargins(inside.left() - outside.left(), inside.top() - outside.top(),
                        outside.right() - inside.right(), outside.bottom() - inside.bottom());
    };
    QMargins frame = frameOf(*this);
    // Margins of zero on all four sides are read as "no frame yet", so a window that has no frame
    // at all goes the same way.
    const bool unframed = frame.isNull();
    const QMargins mains = frameOf(m_app.mainmenu());
    if (unframed) {
        // Before the window manager has framed the window its frame is unknown: a frame as wide
        // as most window managers draw stands in for it, the main window's where that is wider.
        frame = QMargins(std::max(mains.left(), 6), std::max(mains.top(), 30), std::max(mains.right(), 6),
                         std::max(mains.bottom(), 6));
    }
    // Not yet framed, a place given before the show is where the frame goes: when it fits with a
    // frame like the main window's, the fit waits for the real frame. Resized or moved now, the
    // window manager took the place for the inside's and put the title bar above the screen.
    if (unframed && area.contains(QRect(pos(), size().grownBy(mains))))
        return;
    // The room left for the inside once the frame is taken off. A screen area of 1366 by 728 with
    // margins of 6, 30, 6 and 6 leaves 1354 by 692.
    const int widthRoom = area.width() - frame.left() - frame.right();
    const int heightRoom = area.height() - frame.top() - frame.bottom();
    // The window never grows here, since the smaller of its size and the room is taken. The
    // minimum size comes last and wins, so on a very small screen the window stays larger than the
    // room.
    const QSize fitted(std::max(minimumWidth(), std::min(width(), widthRoom)),
                       std::max(minimumHeight(), std::min(height(), heightRoom)));
    if (fitted != size())
        resize(fitted);
    const int frameWidth = fitted.width() + frame.left() + frame.right();
    const int frameHeight = fitted.height() + frame.top() + frame.bottom();
    // QRect::right() is the last pixel inside, hence the + 1. In an area from 0 to 1365 a frame
    // 536 wide may start at 830 at most, so a window at 900 moves there. When the frame is wider
    // than the area, std::max() raises the upper limit to the lower one, which std::clamp() needs,
    // and the window starts at the left edge.
    const int left = std::clamp(frameGeometry().left(), area.left(), std::max(area.left(), area.right() + 1 - frameWidth));
    const int top = std::clamp(frameGeometry().top(), area.top(), std::max(area.top(), area.bottom() + 1 - frameHeight));
    // For a window, move() places the corner of the frame, which is why frameGeometry() and not
    // geometry() is compared here.
    if (left != frameGeometry().left() || top != frameGeometry().top())
        move(left, top);
}

// Returns true if the window closed and false if closeEvent() refused. While a close is under way,
// or after one has succeeded, it answers true without starting another, which keeps Form_Unload()
// from being entered twice.
bool frmLiveGame::closeWorksheet()
{
    if (m_closing)
        return true;
    return close();
}

void frmLiveGame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Noted before the layout check, so the frame is recorded even while m_layoutRecorded is false
    // and Form_Resize() is still held back.
    noteNormalFrame();
    if (m_layoutRecorded)
        PassOver([this] { Form_Resize(); });
}

void frmLiveGame::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Maximising and restoring lay the controls out afresh as well. Minimising is left out, as
    // there is nothing on view to arrange.
    if (event->type() == QEvent::WindowStateChange && m_layoutRecorded && !isMinimized())
        PassOver([this] { Form_Resize(); });
}

void frmLiveGame::setStatusText(const QString &text)
{
    txtStatus.setText(text);
}
