/*
 * Builds the main menu panel, a child window with twelve pairs of picture and caption buttons, the
 * start-up options, a hint line and a help page about the icons. The constructor places the
 * controls in twips, attaches the panel to the main window and ends with Form_Load, which brings
 * in the stored settings. Commands go out through ports taken from App or by pressing the main
 * menu's own buttons, and options are stored as they change. A command can close the panel while
 * it still runs, so code after such a call must not rely on members. provideStartPanel must run
 * before StartPanelPort is used.
 */
#include "shell/frmabout.h"

#include "platform/controlnames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "shell/startpanelsettings.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <new>

namespace {
const QColor Grey(192, 192, 192);
const QColor White(255, 255, 255);
const QColor DarkOlive(128, 128, 0);
const QColor Yellow(255, 255, 0);

// In twips, like the other positions here. Rows are 480 apart and buttons 405 high, which leaves
// 75 between two rows; a PairSize above 480 would make them overlap.
constexpr int RowTops[6] = {900, 1380, 1860, 2340, 2820, 3300};
constexpr int PairSize = 405, CaptionWidth = 1935;

QString outOfMemoryText()
{
    return QStringLiteral("Out of memory.  Can't load dialog.");
}

// --- pictures, drawn here so the panel needs no picture files ---

enum class Icon {
    // A value added here needs its own case in drawIcon; without one the picture comes back fully
    // transparent.
    OpenPrevious, OpenTeam, NewTeam, Tips, Backup, Restore, Practice, League, Playbook, DepthChart, Updates, Exit,
    Hint, IconsHelp, Planner, TeamForm, GameForm, Viewer, Filter, Graph, Preview,
};

// Pictures are drawn on a grid of 24 by 24 units, and the painter's scale brings them to the
// wanted size: at 48 pixels, a shape 14 units wide becomes 28 pixels. The helpers page, folder and
// disk leave their last brush set, so a case that goes on to fill other shapes must choose its own
// brush.
QPixmap drawIcon(Icon kind, int size)
{
    QPixmap pm(size, size);
    // A new QPixmap holds undefined pixels, so it is cleared before the first stroke. Transparent
    // lets the button's own colour show around the shape.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    const QPen ink(QColor(30, 30, 30), 1.2);
    p.setPen(ink);
    auto page = [&](const QColor &fill) {
        p.setBrush(fill);
        p.drawRect(QRectF(5, 3, 14, 18));
    };
    auto folder = [&](const QColor &fill) {
        p.setBrush(fill);
        p.drawRect(QRectF(2, 7, 20, 13));
        p.drawRect(QRectF(2, 5, 8, 3));
    };
    auto disk = [&] {
        p.setBrush(QColor(40, 70, 160));
        p.drawRect(QRectF(3, 9, 14, 13));
        p.setBrush(White);
        p.drawRect(QRectF(6, 9, 8, 5));
    };
    // Draws the shaft and then two barbs. The line l runs from the tip back to the start, so a
    // copy cut to 4 units and turned 35 degrees either way gives the two sides of the head. The
    // normal pen is put back so that a shape drawn afterwards has the usual dark outline.
    auto arrow = [&](QPointF from, QPointF to, const QColor &c) {
        p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        const QLineF l(to, from);
        QLineF a = l;
        a.setLength(4);
        a.setAngle(l.angle() + 35);
        p.drawLine(a);
        a.setAngle(l.angle() - 35);
        p.drawLine(a);
        p.setPen(ink);
    };
    switch (kind) {
    case Icon::OpenPrevious:
        folder(QColor(240, 200, 80));
        arrow(QPointF(18, 16), QPointF(9, 12), QColor(0, 120, 0));
        break;
    case Icon::OpenTeam:
        folder(QColor(240, 200, 80));
        p.setBrush(QColor(255, 225, 120));
        p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(23, 11), QPointF(20, 20), QPointF(2, 20)}));
        break;
    case Icon::NewTeam:
        page(White);
        // Set only after page() has drawn its dark outline; the red pen is for the plus sign
        // alone.
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(QPointF(12, 8), QPointF(12, 16));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
        break;
    case Icon::Tips:
        p.setBrush(QColor(255, 240, 90));
        p.drawEllipse(QRectF(6, 2, 12, 12));
        p.setBrush(Grey);
        p.drawRect(QRectF(9, 14, 6, 6));
        p.drawLine(QPointF(9, 17), QPointF(15, 17));
        break;
    case Icon::Backup:
        disk();
        arrow(QPointF(19, 14), QPointF(19, 2), QColor(0, 120, 0));
        break;
    case Icon::Restore:
        disk();
        arrow(QPointF(19, 2), QPointF(19, 14), QColor(200, 0, 0));
        break;
    case Icon::Practice:
        p.setBrush(QColor(170, 120, 60));
        p.drawRect(QRectF(4, 3, 16, 19));
        p.setBrush(White);
        p.drawRect(QRectF(6, 6, 12, 14));
        for (int y : {9, 12, 15, 18})
            p.drawLine(QPointF(8, y), QPointF(16, y));
        p.setBrush(Grey);
        p.drawRect(QRectF(9, 2, 6, 3));
        break;
    case Icon::League:
        p.setBrush(QColor(230, 180, 40));
        p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(18, 3), QPointF(16, 12), QPointF(8, 12)}));
        p.drawRect(QRectF(10, 12, 4, 5));
        p.drawRect(QRectF(7, 17, 10, 4));
        break;
    case Icon::Playbook:
        p.setBrush(QColor(40, 140, 60));
        p.drawRect(QRectF(1, 3, 22, 18));
        p.setPen(QPen(White, 1.8));
        p.drawLine(QPointF(4, 6), QPointF(9, 11));
        p.drawLine(QPointF(9, 6), QPointF(4, 11));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(14, 13, 6, 6));
        // The arrow brings its own pen, so the white one chosen for the cross and the ring does
        // not affect it.
        arrow(QPointF(8, 17), QPointF(15, 8), Yellow);
        break;
    case Icon::DepthChart:
        page(White);
        // The dots start at 6, 9.5, 13 and 16.5, so the fourth row still lies inside the page,
        // which ends at 21. A fifth at 20 would cross its lower edge.
        for (int k = 0; k < 4; ++k) {
            p.setBrush(QColor(0, 0, 160));
            p.drawEllipse(QRectF(7, 6 + 3.5 * k, 2.5, 2.5));
            p.drawLine(QPointF(11, 7.2 + 3.5 * k), QPointF(17, 7.2 + 3.5 * k));
        }
        break;
    case Icon::Updates:
        p.setBrush(QColor(80, 150, 230));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(8, 2, 8, 20));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
        break;
    case Icon::Exit:
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(3, 2, 11, 20));
        arrow(QPointF(10, 12), QPointF(22, 12), QColor(200, 0, 0));
        break;
    case Icon::Hint:
        p.setBrush(QColor(0, 90, 200));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(QPen(White, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(12, 7));
        p.drawLine(QPointF(12, 11), QPointF(12, 18));
        break;
    case Icon::IconsHelp:
        p.setBrush(QColor(255, 240, 90));
        p.drawRect(QRectF(2, 2, 20, 20));
        p.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Icon::Planner:
        p.setBrush(White);
        p.drawRect(QRectF(3, 4, 18, 17));
        p.setBrush(QColor(200, 0, 0));
        p.drawRect(QRectF(3, 4, 18, 4));
        // Twelve dots in three rows of four, all below the red band, which ends at 8.
        for (int y : {11, 15, 19})
            for (int x : {6, 10, 14, 18})
                p.drawPoint(QPointF(x, y));
        break;
    case Icon::TeamForm:
        p.setBrush(QColor(0, 60, 160));
        p.drawEllipse(QRectF(4, 3, 7, 7));
        p.drawEllipse(QRectF(13, 3, 7, 7));
        p.drawRoundedRect(QRectF(2, 11, 10, 10), 3, 3);
        p.drawRoundedRect(QRectF(12, 11, 10, 10), 3, 3);
        break;
    case Icon::GameForm:
        p.setBrush(QColor(140, 70, 20));
        p.drawEllipse(QRectF(2, 6, 20, 12));
        p.setPen(QPen(White, 1.2));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
        for (int x : {10, 12, 14})
            p.drawLine(QPointF(x, 10.5), QPointF(x, 13.5));
        break;
    case Icon::Viewer:
        p.setBrush(White);
        p.drawRect(QRectF(2, 4, 20, 16));
        for (int y : {8, 12, 16})
            p.drawLine(QPointF(2, y), QPointF(22, y));
        p.drawLine(QPointF(9, 4), QPointF(9, 20));
        break;
    case Icon::Filter:
        p.setBrush(QColor(90, 160, 220));
        p.drawPolygon(QPolygonF({QPointF(2, 3), QPointF(22, 3), QPointF(14, 12), QPointF(14, 21), QPointF(10, 19),
                                 QPointF(10, 12)}));
        break;
    case Icon::Graph:
        p.drawLine(QPointF(2, 21), QPointF(22, 21));
        p.setBrush(QColor(200, 0, 0));
        p.drawRect(QRectF(4, 12, 4, 9));
        p.setBrush(QColor(0, 140, 0));
        p.drawRect(QRectF(10, 5, 4, 16));
        p.setBrush(QColor(0, 0, 200));
        p.drawRect(QRectF(16, 9, 4, 12));
        break;
    case Icon::Preview:
        page(White);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 30, 30), 2));
        p.drawEllipse(QRectF(9, 9, 8, 8));
        p.drawLine(QPointF(16, 16), QPointF(21, 21));
        break;
    }
    return pm;
}

// A field at dusk: green turf with yard lines, darker towards the bottom.
QImage drawBackground(int width, int height)
{
    // The gradient is opaque and covers the whole image before any line is drawn, so the image
    // needs neither clearing nor an alpha channel.
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(10, 40, 90));
    sky.setColorAt(0.18, QColor(20, 70, 40));
    sky.setColorAt(1, QColor(8, 45, 20));
    p.fillRect(img.rect(), sky);
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    // The horizon lies at 18 percent of the height, the same place as the gradient's 0.18 stop
    // where the blue has turned green. Change the two together.
    const int top = height * 18 / 100;
    for (int k = 0; k <= 10; ++k) {
        const int x = width * k / 10;
        // Each line leans away from the middle by a quarter of its distance from it, which gives
        // the perspective. With a width of 400, the lines starting at 0, 200 and 400 end at -50,
        // 200 and 450.
        p.drawLine(x, top, x + (x - width / 2) / 4, height);
    }
    p.drawLine(0, top, width, top);
    return img;
}

QPixmap pictureOf(Icon kind)
{
    // Six pixels less than the button's side, so a centred picture keeps three pixels free on each
    // edge.
    return drawIcon(kind, twipsToPixels(PairSize) - 6);
}
} // namespace

// Members are initialised in the order the class declares them, whatever the order of this list.
// Picture1 must therefore be declared before lblIconsTitle and Command3, which take its widget as
// their parent and so appear and vanish with it.
frmAbout::frmAbout(App &app)
    : QWidget(nullptr),
      picBackground(this),
      Label1(this, QStringLiteral("Welcome to Brindlecap")),
      lblRev(this),
      Label3(this, QStringLiteral("Last Backup")),
      lblLastBackup(this),
      txtBackup(this),
      Command5(this, QStringLiteral("UAC?")),
      imgStatus(this),
      lblStatusLine(this),
      Image2(this),
      lblVersion(this),
      Picture1(this),
      lblIconsTitle(Picture1.widget(), QStringLiteral("Using Brindlecap for Football")),
      Command3(Picture1.widget(), QStringLiteral("Close")),
      Command1(this),
      frmTallowmarch(this),
      m_app(app)
{
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    // The layout face; the platform layer draws it in an installed face of its widths.
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    picBackground.Move(0, 0, ClientWidth, ClientHeight);
    picBackground.setStretch(true);
    // Drawn once at the client size. The panel's size was fixed above, so no resize can ask for
    // another drawing.
    picBackground.setPicture(drawBackground(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight)));

    Label1.Move(30, 270, 6795, 585);
    Label1.setAlignment(Label::AlignCenter);
    Label1.setFontName(QStringLiteral("Times New Roman"));
    Label1.setFontSize(24);
    Label1.setFontBold(true);
    Label1.setFontItalic(true);
    Label1.setForeColor(White);
    // Moving over the title is what empties the hint line again; see Label1_MouseMove.
    Label1.onMouseMove = [this](int, int, int, int) { Label1_MouseMove(); };

    lblRev.Move(6030, 90, 735, 345);
    lblRev.setAlignment(Label::AlignCenter);
    lblRev.setForeColor(DarkOlive);
    lblRev.setFontName(QStringLiteral("Arial"));
    lblRev.setFontSize(12);
    lblRev.setFontBold(true);

    // The command pairs: left column, then right.
    constexpr int LeftPicture = 960, LeftCaption = 1350, RightPicture = 3480, RightCaption = 3870;
    // The last argument equals the pair's place in its array, because the handler tells the pairs
    // apart by index. cmdOpenPrevious holds three pairs, starting at 0, 2 and 4, and
    // cmdPracticePlan two, starting at 0 and 2. A wrong number here would run another pair's
    // command.
    makePair(&cmdOpenPrevious[0], LeftCaption, RowTops[0], 990, QStringLiteral("Open Previous Team"),
             pictureOf(Icon::OpenPrevious), QStringLiteral("OpenPrevious"), false, &frmAbout::cmdOpenPrevious_Click, 0);
    makePair(&cmdOpenTeam[0], LeftCaption, RowTops[1], LeftPicture, QStringLiteral("Open an Existing Team"),
             pictureOf(Icon::OpenTeam), QStringLiteral("OpenTeam"), true, &frmAbout::cmdOpenTeam_Click, 0);
    makePair(&cmdNewTeam[0], LeftCaption, RowTops[2], LeftPicture, QStringLiteral("Create a New Team"),
             pictureOf(Icon::NewTeam), QStringLiteral("NewTeam"), true, &frmAbout::cmdNewTeam_Click, 0);
    // The caption is empty here because Form_Load sets it on cmdPalm[1].
    makePair(&cmdPalm[0], LeftCaption, RowTops[3], LeftPicture, QString(), pictureOf(Icon::Tips),
             QStringLiteral("Palm"), true, &frmAbout::cmdPalm_Click, 0);
    makePair(&cmdBackup[0], LeftCaption, RowTops[4], LeftPicture, QStringLiteral("Backup Existing Team"),
             pictureOf(Icon::Backup), QStringLiteral("Backup"), true, &frmAbout::cmdBackup_Click, 0);
    makePair(&cmdRestore[0], LeftCaption, RowTops[5], LeftPicture, QStringLiteral("Restore from Backup"),
             pictureOf(Icon::Restore), QStringLiteral("Restore"), true, &frmAbout::cmdRestore_Click, 0);
    makePair(&cmdPracticePlan[0], RightCaption, RowTops[0], RightPicture, QStringLiteral("Plan a Practice Plan"),
             pictureOf(Icon::Practice), QStringLiteral("Practice"), true, &frmAbout::cmdPracticePlan_Click, 0);
    makePair(&cmdPracticePlan[2], RightCaption, RowTops[1], RightPicture, QStringLiteral("Schedule a League"),
             pictureOf(Icon::League), QStringLiteral("League"), true, &frmAbout::cmdPracticePlan_Click, 2);
    makePair(&cmdOpenPrevious[2], RightCaption, RowTops[2], RightPicture, QStringLiteral("Playbook Designer"),
             pictureOf(Icon::Playbook), QStringLiteral("Playbook"), false, &frmAbout::cmdOpenPrevious_Click, 2);
    makePair(&cmdOpenPrevious[4], RightCaption, RowTops[3], RightPicture, QStringLiteral("Print Depth Charts"),
             pictureOf(Icon::DepthChart), QStringLiteral("Scorebook"), false, &frmAbout::cmdOpenPrevious_Click, 4);
    makePair(&cmdUpdates[0], RightCaption, RowTops[4], RightPicture, QStringLiteral("Check for Updates"),
             pictureOf(Icon::Updates), QStringLiteral("Updates"), true, &frmAbout::cmdUpdates_Click, 0);
    makePair(&cmdExit[0], RightCaption, RowTops[5], RightPicture, QStringLiteral("Exit from Program"),
             pictureOf(Icon::Exit), QStringLiteral("Exit"), true, &frmAbout::cmdExit_Click, 0);

    // The right edge: last backup, interval and the three options.
    constexpr int EdgeLeft = 5835, EdgeWidth = 975, LabelLeft = 5850, LabelWidth = 645;
    Label3.Move(EdgeLeft, 900, EdgeWidth, 225);
    Label3.setAlignment(Label::AlignCenter);
    Label3.setForeColor(White);
    lblLastBackup.Move(EdgeLeft, 1140, EdgeWidth, 480);
    lblLastBackup.setAlignment(Label::AlignCenter);
    lblLastBackup.setWordWrap(true);
    lblLastBackup.setForeColor(White);
    lblLastBackup.onMouseMove = [this](int, int, int, int) { lblLastBackup_MouseMove(); };

    const char *const labelTexts[4] = {"Prev", "Show", "Auto", "Every"};
    // Indexed by option, not from top to bottom: on screen the order is Every, Auto, Prev, Show.
    // The first three tops also place the check boxes, which keeps each box beside its label. Not
    // to be confused with RowTops, the rows of the command pairs.
    const int rowTops[4] = {2940, 3390, 2580, 2280};
    for (int k = 0; k < 4; ++k) {
        Label2[k] = std::make_unique<Label>(this, QLatin1String(labelTexts[k]));
        // "Every" stops short of its box, which is wide enough for its digits.
        Label2[k]->Move(LabelLeft, rowTops[k], k == 3 ? LabelWidth - 90 : LabelWidth, 225);
        Label2[k]->setAlignment(Label::AlignRight);
        Label2[k]->setForeColor(White);
        // The same index k picks the text in showOptionHint for the label and for its check box,
        // so the order of labelTexts, tips and hints must stay the same.
        Label2[k]->onMouseMove = [this, k](int, int, int, int) { showOptionHint(k); };
    }
    txtBackup.Move(6435, 2250, 330, 285);
    // Set before onChange is connected, so this starting value cannot be written over the user's
    // stored interval.
    txtBackup.setTextQuiet(QStringLiteral("5"));
    txtBackup.setToolTipText(QStringLiteral("Number of new games before backup reminder"));
    txtBackup.onChange = [this] { txtBackup_Change(); };
    txtBackup.onMouseMove = [this](int, int, int, int) { showOptionHint(3); };

    const char *const tips[3] = {"Automatically load previous team on startup",
                                 "Show this menu at startup and after exiting teams",
                                 "Automatically prompt to backup team data"};
    for (int k = 0; k < 3; ++k) {
        chkAutoLoad[k] = std::make_unique<CheckBox>(this);
        chkAutoLoad[k]->Move(6540, rowTops[k], 195, 225);
        chkAutoLoad[k]->setToolTipText(QLatin1String(tips[k]));
        // The defaults when nothing is stored: Prev off, Show and Auto on. Form_Load replaces them
        // where a setting exists. As onClick is connected only afterwards, the defaults themselves
        // are not stored.
        chkAutoLoad[k]->setValueQuiet(k == 0 ? CheckBox::Unchecked : CheckBox::Checked);
        chkAutoLoad[k]->onClick = [this, k] { chkAutoLoad_Click(k); };
        chkAutoLoad[k]->onMouseMove = [this, k](int, int, int, int) { showOptionHint(k); };
    }

    Command5.Move(6090, 3720, 675, 255);
    Command5.setToolTipText(QStringLiteral("How to Turn User Account Control On/Off"));
    Command5.onClick = [this] { guardedRun(m_app, [this] { Command5_Click(); }); };

    // The hint at the bottom.
    imgStatus.Move(990, 3810, 345, 345);
    imgStatus.setStretch(true);
    lblStatusLine.Move(1440, 3810, 4035, 525);
    lblStatusLine.setWordWrap(true);
    lblStatusLine.setForeColor(White);
    lblStatusLine.setFontName(QStringLiteral("Arial"));
    lblStatusLine.setFontSize(9);
    lblStatusLine.setFontBold(true);

    Image2.Move(90, 4350, 240, 240);
    Image2.setStretch(true);
    Image2.setPicture(drawIcon(Icon::IconsHelp, twipsToPixels(240)).toImage());
    Image2.setToolTipText(QStringLiteral("Using Brindlecap Icons"));
    Image2.onClick = [this] { Image2_Click(); };
    Image2.onMouseMove = [this](int, int, int, int) { Image2_MouseMove(); };

    lblVersion.Move(5010, 4230, 1605, 225);
    lblVersion.setAlignment(Label::AlignRight);
    lblVersion.setForeColor(Yellow);
    lblVersion.setFontName(QStringLiteral("Arial"));
    lblVersion.setFontSize(8.25);
    lblVersion.setFontBold(true);

    // Makes the lblIconText and GroupPushForm controls, so it has to come before nameControls is
    // handed those arrays.
    buildIconsHelp();

    // The button is never seen; it is there for its default and cancel roles, and its click closes
    // the panel.
    Command1.setVisible(false);
    Command1.setDefault(true);
    Command1.setCancel(true);
    Command1.onClick = [this] { Command1_Click(); };

    frmTallowmarch.setVisible(false);

    // A fixed child window of the frame: a close box, no minimize or maximize box.

    nameControls({NAMED(picBackground), NAMED(Label1), NAMED(lblRev), NAMED(cmdOpenPrevious), NAMED(cmdOpenTeam),
                  NAMED(cmdNewTeam), NAMED(cmdPalm), NAMED(cmdBackup), NAMED(cmdRestore), NAMED(cmdPracticePlan),
                  NAMED(cmdUpdates), NAMED(cmdExit), NAMED(Label3), NAMED(lblLastBackup), NAMED(Label2),
                  NAMED(txtBackup), NAMED(chkAutoLoad), NAMED(Command5), NAMED(imgStatus), NAMED(lblStatusLine),
                  NAMED(Image2), NAMED(lblVersion), NAMED(Picture1), NAMED(lblIconsTitle), NAMED(GroupPushForm),
                  NAMED(lblIconText), NAMED(Command3), NAMED(Command1), NAMED(frmTallowmarch)});

    if (QMdiSubWindow *sub = ChildWindow::attach(m_app, this)) {
        // With CustomizeWindowHint, Qt drops its default title bar parts and keeps just those
        // listed, which is how the minimize and maximize boxes go away.
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        sub->setWindowIcon(drawIcon(Icon::IconsHelp, 16));
        // The frame first takes the size that fits the fixed panel, and only then is that size
        // locked. The other way round it would be locked at whatever size it had before.
        sub->adjustSize();
        sub->setFixedSize(sub->size());
    }
    // Comes last because it moves the frame attached above and writes into controls that must
    // already exist.
    Form_Load();
}

frmAbout::~frmAbout() = default;

// Makes one command of two buttons: pair[0] with the picture and pair[1] with the caption, so pair
// must point at two neighbouring elements. Both call the same handler, with firstIndex and
// firstIndex + 1. The parameter left places the caption button, pictureLeft the picture button.
// The panel's arrays own both buttons; the returned reference is only a view of the first.
CommandButton &frmAbout::makePair(std::unique_ptr<CommandButton> *pair, int left, int top, int pictureLeft,
                                  const QString &caption, const QPixmap &picture, const QString &hintCommand,
                                  bool hintOnFocus, void (frmAbout::*handler)(int), int firstIndex)
{
    pair[0] = std::make_unique<CommandButton>(this);
    pair[1] = std::make_unique<CommandButton>(this, caption);
    pair[0]->Move(pictureLeft, top, PairSize, PairSize);
    pair[1]->Move(left, top, CaptionWidth, PairSize);
    // The icon set here is also the store for the hint picture: showCommandHint reads it back from
    // this button.
    if (auto *button = qobject_cast<QPushButton *>(pair[0]->widget())) {
        button->setIcon(picture);
        button->setIconSize(picture.size());
    }
    CommandButton *pictureButton = pair[0].get();
    for (int k = 0; k < 2; ++k) {
        CommandButton &b = *pair[k];
        b.setBackColor(Grey);
        const int index = firstIndex + k;
        b.onClick = [this, handler, index] { guardedRun(m_app, [&] { (this->*handler)(index); }); };
        // The hint text is worked out at each mouse move and not once here, so the name of the
        // previous team is the current one. Both buttons pass the picture button, as the caption
        // button has no icon to show.
        b.onMouseMove = [this, pictureButton, hintCommand](int, int, int, int) {
            showCommandHint(*pictureButton, commandHint(hintCommand));
        };
        // False for the three cmdOpenPrevious pairs, which therefore show their hint for the mouse
        // but not when the focus reaches them.
        if (hintOnFocus)
            b.onGotFocus = [this, pictureButton, hintCommand] { showCommandHint(*pictureButton, commandHint(hintCommand)); };
    }
    return *pair[0];
}

// Fills Picture1, a grey page as a child of the panel that stays hidden until Image2_Click shows
// it. Each row of the table gives a text and, when it has a tip, a button with the icon.
void frmAbout::buildIconsHelp()
{
    Picture1.Move(0, 0, 6825, 4725);
    Picture1.setBevelOuter(Panel::None);
    Picture1.setBackColor(Grey);
    Picture1.setVisible(false);

    lblIconsTitle.Move(0, 120, 6825, 375);
    lblIconsTitle.setAlignment(Label::AlignCenter);
    lblIconsTitle.setFontName(QStringLiteral("Arial"));
    lblIconsTitle.setFontSize(14.25);
    lblIconsTitle.setFontBold(true);

    const struct {
        Icon icon;
        const char *tip;
        const char *text;
    } rows[8] = {
        {Icon::Planner, "Plan a Practice, Schedule/Track a League, Plan a Draft",
         "PlenkPlanner.  Plan a practice, create a team schedule, schedule an entire league, track league "
         "standings, run a draft"},
        {Icon::TeamForm, "Add Players, Create Lineups and Situational Diagramming",
         "Team Form: Create rosters, plan games, print lineup cards, positional diagrams, depth charts.  "
         "View/Create playbooks and career stats"},
        {Icon::GameForm, "Enter Game Data",
         "Game Form: Enter game data, spray charts and print stat reports under the COMPILE STATS menu"},
        {Icon::Viewer, "View Stat Reports",
         "Stat Viewer: Create, view and print stat reports for any player, team or game.  Create leader reports "
         "and export web HTML files"},
        {Icon::Hint, nullptr, "You must be in the Stat Viewer to see these icons"},
        {Icon::Filter, "Stat Filter: Customize Stat Reports",
         "Stat Filter: Customize your stat reports by turning on/off any stat category and setting filters for "
         "game type, opponents or date range"},
        {Icon::Graph, "Graph the Current Stat Column",
         "Team Analyzer: Create pie, bar or line graphs for any player or team statistic category"},
        {Icon::Preview, "Chart Player Performance",
         "Print Preview:  Click to print the selected reports to the screen prior to printing to the printer.  "
         "Icons are located where ever print preview is possible"},
    };
    // Counts the buttons apart from the rows, because the row without a tip makes none. Eight rows
    // thus give seven buttons, and the Filter icon in row 5 goes to GroupPushForm[4].
    int icon = 0;
    for (int row = 0; row < 8; ++row) {
        // Row 7 starts at 560 + 7 * 460 = 3780 and its text ends at 4230, just above the Close
        // button at 4250. Another row would need a new spacing.
        const int top = 560 + row * 460;
        lblIconText[row] = std::make_unique<Label>(Picture1.widget(), QLatin1String(rows[row].text));
        lblIconText[row]->setWordWrap(true);
        lblIconText[row]->setFontBold(false);
        // A row without a tip is a remark on the rows below it: italic, starting at the left edge
        // where the icons stand, and without a button.
        if (!rows[row].tip) {
            lblIconText[row]->Move(240, top + 90, 6345, 300);
            lblIconText[row]->setFontItalic(true);
            continue;
        }
        lblIconText[row]->Move(780, top, 5895, 450);
        auto &b = GroupPushForm[icon++];
        b = std::make_unique<RibbonButton>(Picture1.widget());
        b->Move(240, top, 405, 405);
        b->setPicture(drawIcon(rows[row].icon, 22));
        b->setToolTipText(QLatin1String(rows[row].tip));
        // Only there to be looked at: a click leaves the icon up.
        b->onClick = [raw = b.get()](bool down) {
            if (down)
                raw->setValueQuiet(false);
        };
    }

    Command3.Move(5700, 4250, 975, 330);
    Command3.onClick = [this] { Command3_Click(); };
}

QMdiSubWindow *frmAbout::subWindow() const
{
    // Callers test the result for null, the case of a panel that has no frame around it.
    return ChildWindow::frameOf(this);
}

// --- load and place ---

void frmAbout::placeInMainWindow()
{
    // Runs from Form_Load and again from ShowMainMenuPanel just before showing. Without a frame or
    // a main window there is nothing to centre, and the panel stays where it is.
    QMdiSubWindow *sub = subWindow();
    Mainmenu *main = m_app.existing<Mainmenu>();
    if (!sub || !main)
        return;
    const QSize mainSize = main->frameGeometry().size();
    // Centred, then raised by 500 twips. With a main window 9000 high and a panel of 5000, the top
    // is 4500 - 2500 - 500 = 1500. The sum is done in twips and turned into pixels only for the
    // move.
    const int top = pixelsToTwips(mainSize.height()) / 2 - pixelsToTwips(sub->height()) / 2 - 500;
    const int left = pixelsToTwips(mainSize.width()) / 2 - pixelsToTwips(sub->width()) / 2;
    sub->move(twipsToPixels(left), twipsToPixels(top));
}

void frmAbout::Form_Load()
{
    guardedRun(m_app, [this] { placeInMainWindow(); });
    const ShellState &st = m_app.record<ShellState>();
    lblRev.setCaption(st.ProgramVersion);

    SettingsStore &settings = m_app.settings();
    for (int k = 0; k < 3; ++k) {
        // A negative state means that no choice is to be applied, and the box keeps the default
        // from the constructor.
        const int state = StartPanelSettings::storedBoxState(settings, k);
        if (state >= 0)
            chkAutoLoad[k]->setValue(state);
    }
    lblLastBackup.setCaption(StartPanelSettings::LastBackupDate(settings));

    // Only leading blanks are removed, so a stored " 10" shows as "10".
    QString interval = StartPanelSettings::storedInterval(settings);
    while (interval.startsWith(QLatin1Char(' ')))
        interval.remove(0, 1);
    txtBackup.setText(interval);
    // An interval of 0 would be no interval, so the box falls back to 5, the same value the
    // constructor starts with.
    if (NumText::Val(txtBackup.Text()) == 0)
        txtBackup.setText(QStringLiteral("5"));

    setWindowTitle(QStringLiteral("Main Menu"));
    cmdPalm[1]->setCaption(QStringLiteral("Brindlecap Tips"));
    frmTallowmarch.setTop(10);
    Picture1.setVisible(false);
}

// --- the commands ---

void frmAbout::openPreviousTeam()
{
    // Opens the team named in RecentTeam1, and quietly does nothing when there is no such name,
    // when the Window menu already shows its entry 1, or when the port is absent or reports an
    // open team. Callers cannot tell these cases from a successful open and must ask TeamIsOpen
    // themselves.
    const QString recent = m_app.record<ShellState>().RecentTeam1;
    Mainmenu &main = m_app.mainmenu();
    if (recent.isEmpty() || main.menuChangeWindow[1]->Visible())
        return;
    TeamFilesPort *files = m_app.service<TeamFilesPort>();
    // The Window menu lists the game window in place of the team window while it is open (this
    // panel shown from the game window's About): the team is open all the same, and read a second
    // time its players were listed twice.
    if (!files || files->TeamIsOpen())
        return;
    // The port is given the name first, and the open then uses the name as the port reports it.
    // The folder goes in empty. Both are locals, and nothing the call may leave in them is used
    // afterwards.
    files->setTeamFileName(recent);
    QString name = files->TeamFileName(), folder;
    files->OpenTeamFile(name, folder);
}

// Serves three pairs. Index 0 or 1 only opens the previous team. The others open it when no team
// is open yet, and then run a command on the team window and see to it that the right window ends
// up in front.
void frmAbout::cmdOpenPrevious_Click(int index)
{
    // A team that cannot be opened brings a fresh panel up in place of this one, which is then
    // gone: after the open only what is held here is used.
    App &app = m_app;
    // The team window's opening closes this panel; a dialog the command waits in (the line-up
    // printing) lets it go meanwhile.
    const QPointer<frmAbout> self(this);
    // Indexes 2 and 3 belong to the Playbook Designer pair, 4 and 5 to Print Depth Charts. For 0
    // and 1 the word stays empty, which ends the method right after the open.
    const QString word = index == 2 || index == 3   ? QStringLiteral("situation")
                         : index == 4 || index == 5 ? QStringLiteral("scorebook")
                                                    : QString();
    if (!word.isEmpty()) {
        // These commands work on a team; with none to open they would show an empty team window.
        const TeamFilesPort *files = m_app.service<TeamFilesPort>();
        // An absent port counts as no open team. An open team is enough even with RecentTeam1
        // empty, and a recent name is enough with no team open, because openPreviousTeam can then
        // load it.
        if (!(files && files->TeamIsOpen()) && m_app.record<ShellState>().RecentTeam1.isEmpty()) {
            m_app.prompts().msgBox(QStringLiteral("Please open a team first"));
            return;
        }
    }
    openPreviousTeam();
    if (word.isEmpty())
        return;
    if (TeamWindowPort *team = app.service<TeamWindowPort>()) {
        QMdiArea *area = app.mainmenu().mdiArea();
        // Noted before the command runs, to tell afterwards whether the command changed the front
        // window. A QPointer, because the window may be deleted meanwhile; it then reads as null
        // and not as a stale address.
        const QPointer<QMdiSubWindow> before = area ? area->activeSubWindow() : nullptr;
        team->runCommand(word);
        // The team window with its Playbook tab or line-up printing comes in front of the
        // panel; a team open before the press stayed behind it, the playbook out of sight. A
        // window the command brought up itself (the viewer with a line-up card) stays in front.
        if (team->isOpen()) {
            // A window counts as brought up only when it is active now, was not active before and
            // is not this panel. If the panel was active before and still is, the team window is
            // shown; if the viewer became active, it is left in front.
            QMdiSubWindow *after = area ? area->activeSubWindow() : nullptr;
            const bool broughtUp = after && after != before && (!self || after != self->subWindow());
            if (!broughtUp)
                team->show();
            // The team window's load closed the panel, and a dialog the command showed (the
            // line-up printing) let it go meanwhile: nothing of it is left to give the focus.
            if (!self)
                return;
            // A question the command asked left the frame to be activated again after it, and
            // that activation brings back the window holding the frame's keyboard focus, the
            // panel: the focus goes to the team window in front.
            QMdiSubWindow *own = self ? self->subWindow() : nullptr;
            if (QMdiArea *area = app.mainmenu().mdiArea()) {
                // StackingOrder lists the windows from the bottom up, so the last one is in front.
                // It gets the focus unless it is the panel itself or an empty frame.
                const QList<QMdiSubWindow *> order = area->subWindowList(QMdiArea::StackingOrder);
                if (!order.isEmpty() && order.last() != own && order.last()->widget())
                    order.last()->widget()->setFocus();
            }
        }
    }
}

void frmAbout::cmdOpenTeam_Click(int)
{
    // Presses the main menu's own button instead of opening a file here, so both ways share one
    // path. Index 0 is the button for opening, and cmdNewTeam_Click uses 3; a new order of those
    // buttons must be followed here.
    m_app.mainmenu().GroupPush3D1[0]->setValue(true);
}

void frmAbout::cmdNewTeam_Click(int)
{
    m_app.mainmenu().GroupPush3D1[3]->setValue(true);
}

void frmAbout::cmdPalm_Click(int)
{
    // The tips are the icon help page, the same one the small picture at the lower left opens.
    Image2_Click();
}

void frmAbout::cmdBackup_Click(int)
{
    // Backup and restore share one port method and differ only in the mode. Without the port the
    // click does nothing.
    if (TeamFilesPort *files = m_app.service<TeamFilesPort>())
        files->BackupOrRestoreTeam(BackupMode::Backup);
}

void frmAbout::cmdRestore_Click(int)
{
    if (TeamFilesPort *files = m_app.service<TeamFilesPort>())
        files->BackupOrRestoreTeam(BackupMode::Restore);
}

void frmAbout::cmdPracticePlan_Click(int index)
{
    // The button is let up first, so that setting it to true is a change of value even when the
    // planner's button was already down.
    RibbonButton &plannerButton = *m_app.mainmenu().GroupPushForm[Mainmenu::Planner];
    plannerButton.setValue(false);
    plannerButton.setValue(true);
    // Asked for after the button press, so the plan type is chosen once the planner has been
    // called up. Index 0 and 1, the practice pair, give type 0; 2 and 3, the league pair, give
    // type 2.
    if (PlannerPort *planner = m_app.service<PlannerPort>())
        planner->selectPlanType(index < 2 ? 0 : 2);
}

void frmAbout::cmdUpdates_Click(int)
{
    // A browser that cannot be started ends the command without a word.
    m_app.launcher().openUrl(frmVista::supportAddress());
}

void frmAbout::cmdExit_Click(int)
{
    // Closes the main window and not just this panel.
    m_app.mainmenu().close();
}

// --- the other controls ---

void frmAbout::chkAutoLoad_Click(int index)
{
    // A failed write is reported; the box still shows the choice.
    const FileStatus stored = StartPanelSettings::storeBoxState(m_app.settings(), index, chkAutoLoad[index]->Value());
    // FileStatus reads as false on failure, and its number is then the run error to report.
    if (!stored)
        ReportRunError(m_app, stored.number);
}

void frmAbout::txtBackup_Change()
{
    // Runs for each change of the box and hands the text on as it stands. A 0 is not corrected
    // while the user types; Form_Load turns it into 5 the next time the panel is made.
    const FileStatus stored = StartPanelSettings::storeInterval(m_app.settings(), txtBackup.Text());
    if (!stored)
        ReportRunError(m_app, stored.number);
}

void frmAbout::Command5_Click()
{
    // Must be asked before window<frmVista>() is called, since that returns a reference and so has
    // to supply a window even when none existed.
    const bool wasOpen = m_app.existing<frmVista>() != nullptr;
    frmVista &vista = m_app.window<frmVista>();
    // A window that was there before is shown again in any case, as it may be hidden; a new one
    // only if making it has not shown it already. Then it is raised and given the focus.
    if (wasOpen || !vista.isVisible())
        vista.show();
    vista.raise();
    vista.activateWindow();
}

void frmAbout::Image2_Click()
{
    Picture1.Move(0, 0);
    Picture1.setVisible(true);
    // The command buttons are made after Picture1 and so lie above it among the panel's children.
    // Without the raise they would show through the help page.
    Picture1.widget()->raise();
}

void frmAbout::Command3_Click()
{
    // Hides the help page only; its controls are kept for the next time and the panel stays open.
    Picture1.setVisible(false);
}

void frmAbout::Command1_Click()
{
    // Closing the frame also closes the panel inside it, so closeEvent runs on either branch.
    // Closing just the widget would not be the way to end an attached panel, as the frame belongs
    // to the main window's area.
    if (QMdiSubWindow *sub = subWindow())
        sub->close();
    else
        close();
}

void frmAbout::closeEvent(QCloseEvent *event)
{
    // Closed means gone, though the deletion waits for the event loop: a show before then (the
    // team close after an open that failed) makes a fresh panel instead of showing this one.
    ChildWindow::markClosed(m_app, this);
    // The base class still handles the event after the panel has been marked, so the usual closing
    // goes on.
    QWidget::closeEvent(event);
}

// --- hints ---

QString frmAbout::commandHint(const QString &command) const
{
    // The words are the hintCommand arguments of makePair, not captions, and must match them
    // letter for letter. A word not listed here gives an empty string, which clears the hint line.
    if (command == QLatin1String("OpenPrevious"))
        return QStringLiteral("Open the previous team file: ") + m_app.record<ShellState>().RecentTeam1;
    if (command == QLatin1String("OpenTeam"))
        return QStringLiteral("Search your computer for existing team files to view and edit ");
    if (command == QLatin1String("NewTeam"))
        return QStringLiteral("Create a New Team file or import an existing team file to create a new season");
    if (command == QLatin1String("Palm"))
        return QStringLiteral("Display Brindlecap Team Form icons and how to navigate the software");
    if (command == QLatin1String("Backup"))
        return QStringLiteral("Backup team data to floppy, USB or other network drive");
    if (command == QLatin1String("Restore"))
        return QStringLiteral("Restore team data from floppy, USB or other network drive to your computer");
    if (command == QLatin1String("Practice"))
        return QStringLiteral("Create detailed Practice Plans, create game/practice schedules, run drafts");
    if (command == QLatin1String("League"))
        return QStringLiteral("Create a league round robin schedule, track game results and post standings");
    if (command == QLatin1String("Playbook"))
        return QStringLiteral("Create Animated playbooks");
    if (command == QLatin1String("Scorebook"))
        return QStringLiteral("Design and print your own Scorebook pages");
    // Only the host name of the support address is shown, so the hint follows if that address
    // changes.
    if (command == QLatin1String("Updates"))
        return QStringLiteral("Check ") + QUrl(frmVista::supportAddress()).host() +
               QStringLiteral(" for updated versions of this software");
    if (command == QLatin1String("Exit"))
        return QStringLiteral("Exit Brindlecap for Football");
    return QString();
}

void frmAbout::showCommandHint(const CommandButton &pictureButton, const QString &hint)
{
    // Takes the picture from the button's icon at the size the icon was set to, so there is no
    // second copy to keep up to date.
    if (auto *button = qobject_cast<QPushButton *>(pictureButton.widget()))
        imgStatus.setPicture(button->icon().pixmap(button->iconSize()).toImage());
    lblStatusLine.setCaption(hint);
}

QPixmap frmAbout::hintPicture()
{
    // The general information sign, shared by the hints that have no command picture: the options
    // and the last backup.
    return drawIcon(Icon::Hint, 23);
}

void frmAbout::showOptionHint(int index)
{
    // In the order of Label2: Prev, Show, Auto, Every. Entry 2 is null because its text contains
    // the number now in txtBackup and is put together below; the box itself uses entry 3.
    static const char *const hints[4] = {
        "Check to automatically open the last team file when you start Brindlecap",
        "Check if you want this form to appear during Startup or after Exiting a Team",
        nullptr,
        "Set the number of new games for the automatic backup interval",
    };
    imgStatus.setPicture(hintPicture().toImage());
    if (index == 2)
        lblStatusLine.setCaption(QStringLiteral("Check to automatically be prompted to backup teams after every ") +
                                 txtBackup.Text() + QStringLiteral(" new games"));
    else
        lblStatusLine.setCaption(QLatin1String(hints[index]));
}

void frmAbout::lblLastBackup_MouseMove()
{
    // The date comes from the label as shown, which Form_Load filled, and not from the settings
    // again.
    imgStatus.setPicture(hintPicture().toImage());
    lblStatusLine.setCaption(QStringLiteral("The last time you backed up any team data was on ") +
                             lblLastBackup.Caption());
}

void frmAbout::Image2_MouseMove()
{
    // The same words as the "Palm" hint in commandHint, since both lead to the same page; change
    // them together.
    lblStatusLine.setCaption(QStringLiteral("Display Brindlecap Team Form icons and how to navigate the software"));
}

void frmAbout::Label1_MouseMove()
{
    // The title acts as the neutral spot: moving over it removes the picture and the text of the
    // last hint, and also refreshes the version shown in lblRev.
    imgStatus.setPicture(QImage());
    lblStatusLine.setCaption(QString());
    lblRev.setCaption(m_app.record<ShellState>().ProgramVersion);
}

// --- showing the panel ---

void ShowMainMenuPanel(App &app, int)
{
    auto outOfMemory = [&app] {
        app.prompts().msgBox(outOfMemoryText(), Mb::OK, QStringLiteral("About"));
    };
    // Out of memory ends the command; any other failure skips only its step.
    auto step = [&](auto &&action) {
        // Returns true when the caller may go on and false when it must stop. A RunError other
        // than 7 falls out of its catch to the last return, so it is swallowed and counts as going
        // on.
        try {
            action();
            return true;
        } catch (const RunError &e) {
            // Number 7 is treated like std::bad_alloc, so running out of memory gives the same
            // message whether the program's own code or the language raised it.
            if (e.number() == 7) {
                outOfMemory();
                return false;
            }
        } catch (const std::bad_alloc &) {
            outOfMemory();
            return false;
        }
        return true;
    };

    frmAbout *panel = nullptr;
    // The test of panel is needed besides the result: when open fails with another RunError, step
    // still returns true but panel was never set.
    if (!step([&] { panel = &ChildWindow::open<frmAbout>(app); }) || !panel)
        return;
    if (!step([&] {
            panel->lblVersion.setCaption(QStringLiteral(" Ver ") + app.record<ShellState>().ProgramVersion);
        }))
        return;
    // Placed before it is shown, so that the user does not see it jump.
    if (!step([&] { panel->placeInMainWindow(); }))
        return;
    // The last step, so its result decides nothing.
    step([&] { ChildWindow::show(panel); });
}

namespace {
// The port through which start-up and the Help menu reach the panel.
struct StartPanelService : StartPanelPort {
    // Null until provideStartPanel sets it. ShowMainMenuPanel uses it without a test, so the
    // service must not be called earlier.
    App *app = nullptr;
    // The leading "::" picks the free function above; without it the name would find this method,
    // which takes one argument.
    void ShowMainMenuPanel(bool modal) override { ::ShowMainMenuPanel(*app, modal); }
};
} // namespace

void provideStartPanel(App &app)
{
    // App's record holds the service, and the function given to provide returns that same object,
    // so the pointer set here is the one used later. The App must outlive its use, as only its
    // address is kept.
    app.record<StartPanelService>().app = &app;
    app.provide<StartPanelPort>([](App &a) -> StartPanelPort & { return a.record<StartPanelService>(); });
}
