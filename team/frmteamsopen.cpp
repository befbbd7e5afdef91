#include "team/frmteamsopen.h"

#include "platform/controlnames.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/tabkeys.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/frmabout.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/saveteam.h"
#include "team/teamclose.h"
#include "team/teamlineupview.h"
#include "team/teamplaybookview.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <functional>

namespace {

const QString Yes = QStringLiteral("Y");
const QString PositionFileName = QStringLiteral("position.dat");
const QString FontsFileName = QStringLiteral("fonts.dat");
const QString NewPositionItem = QStringLiteral("<New>");

const char *const DefaultPositions[] = {
    "Quarterback", "Halfback", "Tailback", "Fullback", "Splitback", "Running Back", "Wide Receiver",
    "Split End", "Tight End", "Offensive Lineman", "Guard", "Tackle", "Center", "Kicker", "Punter",
    "Kick Returner", "Defensive Tackle", "Defensive Nose Guard", "Defensive End", "Defensive Lineman",
    "Defensive Middle Linebacker", "Defensive Outside Linebacker", "Defensive Inside Linebacker",
    "Defensive Free Safety", "Defensive Strong Safety", "Defensive Safety", "Defensive Cornerback",
    "Defensive Back", "Defensive Rover",
};

const char *const DesignCaptions[15] = {
    "Name", "Number", "Address", "City", "State", "Zip", "Phone ", "Position",
    "Grade", "Age", "Height", "Notes", "Category 1", "Category 2", "Date of Birth",
};

// "True", or a number other than 0.
bool truthOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    return NumText::IsNumeric(t) && NumText::Val(t) != 0;
}

// Colours as the settings files keep them: red + green * 256 + blue * 65536.
qint64 colourValue(const QColor &c)
{
    return qint64(c.red()) + qint64(c.green()) * 256 + qint64(c.blue()) * 65536;
}

// The next "~"-separated piece of what is left of a detail column.
QString takeSubField(QString &rest)
{
    const qsizetype at = rest.indexOf(QLatin1Char('~'));
    QString piece;
    if (at < 0) {
        piece = rest;
        rest.clear();
    } else {
        piece = rest.left(at);
        rest = rest.mid(at + 1);
    }
    return piece;
}

// Pasted text can bring what typing is refused: the field separators of the team file, and
// in a one-line box TABs and line breaks.
QString cleanedForTeamFile(const QString &text, bool multiLine)
{
    QString t = text;
    t.remove(QLatin1Char('|'));
    t.remove(QLatin1Char('~'));
    t.remove(QLatin1Char('\t'));
    if (!multiLine) {
        t.remove(QLatin1Char('\r'));
        t.remove(QLatin1Char('\n'));
    }
    return t;
}

// Whole pixels that hold at least this many twips, so that a minimum is never undercut.
int pixelsCovering(int twips)
{
    return (twips + TwipsPerPixel - 1) / TwipsPerPixel;
}

// --- pictures, drawn here so the window needs no picture files ---

QImage blank(int widthTwips, int heightTwips)
{
    QImage image(twipsToPixels(widthTwips), twipsToPixels(heightTwips), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A blue disc with a white question mark.
QImage helpPicture(int widthTwips, int heightTwips)
{
    QImage image = blank(widthTwips, heightTwips);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(image.width(), image.height()) - 1;
    const QRectF disc((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    p.setPen(QPen(QColor(0, 40, 120), 1));
    p.setBrush(QColor(20, 90, 200));
    p.drawEllipse(disc);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(side * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// A small keyboard.
QImage keyboardPicture(int widthTwips, int heightTwips)
{
    QImage image = blank(widthTwips, heightTwips);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width(), h = image.height();
    const QRectF body(1, h * 0.2, w - 2, h * 0.6);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(QColor(90, 90, 90));
    p.setPen(Qt::NoPen);
    const qreal key = body.width() / 7;
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 6; ++k)
            p.drawRect(QRectF(body.left() + key * (k + 0.5), body.top() + body.height() * (0.15 + 0.32 * row),
                              key * 0.7, body.height() * 0.22));
    p.drawRect(QRectF(body.left() + key * 1.5, body.top() + body.height() * 0.76, key * 4, body.height() * 0.14));
    return image;
}

// A football on a clipboard: the roster.
QImage rosterPicture(int widthTwips, int heightTwips)
{
    QImage image = blank(widthTwips, heightTwips);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width(), h = image.height();
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(190, 140, 70));
    p.drawRoundedRect(QRectF(w * 0.12, h * 0.08, w * 0.76, h * 0.88), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.2, h * 0.2, w * 0.6, h * 0.7));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(w * 0.36, h * 0.03, w * 0.28, h * 0.12));
    p.setPen(QPen(QColor(60, 30, 10), 1));
    p.setBrush(QColor(140, 70, 20));
    const QRectF ball(w * 0.26, h * 0.42, w * 0.48, h * 0.28);
    p.drawEllipse(ball);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(ball.left() + ball.width() * 0.3, ball.center().y()),
               QPointF(ball.right() - ball.width() * 0.3, ball.center().y()));
    return image;
}

// Of the header panel array only Panel3D4(7) is made.
std::array<std::unique_ptr<Panel>, 8> headerPanels(QWidget *parent)
{
    std::array<std::unique_ptr<Panel>, 8> panels;
    panels[7] = std::make_unique<Panel>(parent);
    return panels;
}

} // namespace

// How one box acts while the user types: where Enter goes, its limit, its capitals, what a
// change does and the hint it writes.
struct frmTeamsOpen::BoxRule {
    enum class Kind { Player, Remembered, BirthDate, Header };
    enum class Capitals { None, FirstInEmpty, All };

    TextBox *box = nullptr;
    // Where Enter moves the focus; null: Enter is the box's own (a new line of the notes).
    Control *next = nullptr;
    int limit = 0; // characters refused while the box holds this many; 0 no limit
    Capitals capitals = Capitals::None;
    Kind kind = Kind::Player;
    // Header boxes: the team line slot the text goes to.
    std::function<void(const QString &)> writeThrough;
    // Hint on focus and tip under hover help ("" none; the tip repeats the hint when empty).
    std::function<QString()> hint;
    QString tip;
};

frmTeamsOpen::frmTeamsOpen(App &app)
    : QWidget(nullptr),
      Picture1(this),
      Panel3D4(headerPanels(Picture1.widget())),
      panelListPlayer(Picture1.widget()),
      VScrollG(Picture1.widget()),
      Picture2(Picture1.widget()),
      Image3(Picture1.widget()),
      PanelPosition(Picture1.widget()),
      txtHelp(Picture1.widget(), true),
      panelCareer(Picture1.widget()),
      Panel3D1(Picture1.widget()),
      lstPlayers(panelListPlayer.widget()),
      lblPlayerNumber(Picture2.widget()),
      txtName(Picture1.widget()),
      txtNumber(Picture1.widget()),
      txtAddress(Picture1.widget()),
      txtCity(Picture1.widget()),
      txtState(Picture1.widget()),
      txtZip(Picture1.widget()),
      txtPhone(Picture1.widget()),
      txtGrade(Picture1.widget()),
      txtAge(Picture1.widget()),
      txtHeight(Picture1.widget()),
      txtDoB(Picture1.widget()),
      txtNotes(Picture1.widget(), true),
      cmbPosition(PanelPosition.widget()),
      txtTeam(Panel3D4[7]->widget()),
      txtTeamYear(Panel3D4[7]->widget()),
      txtInnings(Panel3D4[7]->widget()),
      txtInnings1(Panel3D4[7]->widget()),
      StatGrid(panelCareer.widget()),
      cmdAddPlayer(Panel3D1.widget(), QStringLiteral("&Add")),
      cmdSavePlayer(Panel3D1.widget(), QStringLiteral("&Save")),
      cmdDeletePlayer(Panel3D1.widget(), QStringLiteral("&Delete")),
      cmdTeamClose(Panel3D1.widget(), QStringLiteral("E&xit Team")),
      cmdImport(Panel3D1.widget(), QStringLiteral("&Import")),
      cmdHelp(Picture1.widget()),
      lblStatusLine(this),
      m_app(app),
      m_team(app.record<TeamState>())
{
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    positionFont.name = QStringLiteral("MS Sans Serif");
    positionFont.size = 8.25;
    positionFont.color = Qt::black;

    buildControls();
    buildTabs();
    buildCareer();
    buildCommands();
    buildAssistant();
    wireBoxes();

    nameControls({NAMED(Picture1), NAMED(Panel3D4), NAMED(panelListPlayer), NAMED(VScrollG), NAMED(Picture2),
                  NAMED(Image3), NAMED(PanelPosition), NAMED(txtHelp), NAMED(panelCareer), NAMED(Panel3D1),
                  NAMED(pctKeyboard), NAMED(lblHeaderCaption), NAMED(lblRecordCaption), NAMED(lstPlayers),
                  NAMED(lblPlayerNumber), NAMED(txtName), NAMED(txtNumber), NAMED(txtAddress), NAMED(txtCity),
                  NAMED(txtState), NAMED(txtZip), NAMED(txtPhone), NAMED(txtGrade), NAMED(txtAge), NAMED(txtHeight),
                  NAMED(txtDoB), NAMED(txtBats), NAMED(txtNotes), NAMED(cmbPosition), NAMED(lblTeam), NAMED(txtTeam),
                  NAMED(txtTeamYear), NAMED(txtInnings), NAMED(txtInnings1), NAMED(lblTeamStats), NAMED(StatGrid),
                  NAMED(cmdAddPlayer), NAMED(cmdSavePlayer), NAMED(cmdDeletePlayer), NAMED(cmdTeamClose),
                  NAMED(cmdImport), NAMED(cmdHelp), NAMED(lblStatusLine), NAMED(panelTabs), NAMED(lblTabs),
                  NAMED(imgTab), NAMED(panelSituations), NAMED(lblSelectedInning), NAMED(lblOrder), NAMED(panelField),
                  NAMED(Image1), NAMED(lblFieldPosition), NAMED(lblOfense), NAMED(Image7), NAMED(CopyLayout),
                  NAMED(lblBench), NAMED(lblPlenk), NAMED(txtHeadings), NAMED(cmdCareer), NAMED(lblCareer),
                  NAMED(lblCareerEquals), NAMED(imgCalculate), NAMED(txtStatGrid), NAMED(chkCareerAbv),
                  NAMED(cmdNewGame), NAMED(cmdStats), NAMED(cmdTeamStats), NAMED(cmdRoster), NAMED(cmdPrint),
                  NAMED(cmdHelpNext), NAMED(Image4)});

    const auto activated = [this] { guardedRun(m_app, [this] { Form_Activate(); }); };
    if (QMdiSubWindow *sub = ChildWindow::attach(m_app, this, activated, ChildWindow::Activation::Direct)) {
        sub->setWindowTitle(QStringLiteral("Team Form"));
        sub->setMinimumSize(pixelsCovering(MinimumWidth), pixelsCovering(MinimumHeight));
        sub->resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    }
    setWindowTitle(QStringLiteral("Team Form"));
    if (const auto &make = m_app.record<TeamLineupViews>().make)
        m_lineupView = make(m_app, *this);
    if (const auto &make = m_app.record<TeamPlaybookViews>().make)
        m_playbookView = make(m_app, *this);
    Form_Load();
}

frmTeamsOpen::~frmTeamsOpen() = default;

QMdiSubWindow *frmTeamsOpen::subWindow() const
{
    return ChildWindow::frameOf(this);
}

// --- the controls ---

void frmTeamsOpen::buildControls()
{
    QWidget *page = Picture1.widget();
    Picture1.Move(0, 0, DesignWidth - 100, DesignHeight - 900);
    Picture1.setBevelOuter(Panel::None);

    // Team header across the top: the four boxes, then the record.
    Panel &header = *Panel3D4[7];
    header.Move(45, 45, 9255, 705);
    header.setBevelOuter(Panel::Raised);
    header.setBevelInner(Panel::Inset);
    const char *const headerCaptions[4] = {"Team Name", "Season", "Kick PAT", "Run/Pass PAT"};
    const int headerLefts[4] = {105, 2895, 3675, 4470};
    const int headerWidths[4] = {2700, 690, 690, 1125};
    TextBox *headerBoxes[4] = {&txtTeam, &txtTeamYear, &txtInnings, &txtInnings1};
    for (int k = 0; k < 4; ++k) {
        lblHeaderCaption[k] = std::make_unique<Label>(header.widget(), QLatin1String(headerCaptions[k]));
        lblHeaderCaption[k]->Move(headerLefts[k], 75, headerWidths[k], 195);
        headerBoxes[k]->Move(headerLefts[k], 285, headerWidths[k], 315);
    }
    txtTeam.setFontBold(true);
    const char *const recordCaptions[6] = {"Players", "Won", "Lost", "Tied", "Pts For", "Pts Agst"};
    const int recordWidths[6] = {600, 420, 420, 420, 630, 690};
    for (int k = 0, left = 5700; k < 6; left += recordWidths[k] + 30, ++k) {
        lblRecordCaption[k] = std::make_unique<Label>(header.widget(), QLatin1String(recordCaptions[k]));
        lblRecordCaption[k]->Move(left, 75, recordWidths[k], 195);
        lblRecordCaption[k]->setAlignment(Label::AlignCenter);
        lblTeamStats[k] = std::make_unique<Label>(header.widget());
        lblTeamStats[k]->Move(left, 285, recordWidths[k], 315);
        lblTeamStats[k]->setAlignment(Label::AlignCenter);
        lblTeamStats[k]->setBorderStyle(1);
        lblTeamStats[k]->setFontBold(true);
        lblTeamStats[k]->setBackColor(Qt::white);
    }

    // The roster list with its order arrows and place number.
    VScrollG.Move(120, 1190, 255, 600);
    Picture2.Move(45, 1845, 405, 345);
    Picture2.setBorderStyle(1);
    lblPlayerNumber.Move(15, 45, 360, 240);
    lblPlayerNumber.setAlignment(Label::AlignCenter);
    lblPlayerNumber.setFontBold(true);
    Image3.Move(75, 2310, 345, 420);
    Image3.setStretch(true);
    Image3.setPicture(rosterPicture(345, 420));
    panelListPlayer.Move(495, 1140, 2115, DesignHeight - 3600 + 135);
    panelListPlayer.setBevelOuter(Panel::Inset);
    lstPlayers.Move(45, 60, 2025, DesignHeight - 3600);

    // The player boxes in three columns, each caption above its box.
    for (int k = 0; k < 2; ++k)
        txtBats[k] = std::make_unique<TextBox>(page);
    for (int k = 0; k < 15; ++k) {
        lblTeam[k] = std::make_unique<Label>(page, QLatin1String(DesignCaptions[k]));
        lblTeam[k]->setUseMnemonic(false); // the user names the fields: "Shoe & Size" shows as typed
    }
    constexpr int Col[3] = {2700, 3900, 5100};
    constexpr int ColWidth = 1110, Wide = 2310, Widest = 3510;
    constexpr int FirstTop = 1005, Pitch = 540, CaptionHeight = 195, BoxHeight = 300;
    struct Place {
        int caption;
        Control *box;
        int col, row, width;
    };
    const Place places[] = {
        {0, &txtName, 0, 0, Wide},     {1, &txtNumber, 2, 0, ColWidth},
        {2, &txtAddress, 0, 1, Widest},
        {3, &txtCity, 0, 2, ColWidth},  {4, &txtState, 1, 2, ColWidth},   {5, &txtZip, 2, 2, ColWidth},
        {6, &txtPhone, 0, 3, ColWidth}, {7, &PanelPosition, 1, 3, Wide},
        {8, &txtGrade, 0, 4, ColWidth}, {9, &txtAge, 1, 4, ColWidth},     {10, &txtHeight, 2, 4, ColWidth},
        {14, &txtDoB, 0, 5, ColWidth},  {12, txtBats[0].get(), 1, 5, ColWidth}, {13, txtBats[1].get(), 2, 5, ColWidth},
    };
    for (const Place &pl : places) {
        const int top = FirstTop + pl.row * Pitch;
        lblTeam[pl.caption]->Move(Col[pl.col], top, pl.width, CaptionHeight);
        pl.box->Move(Col[pl.col], top + CaptionHeight + 15, pl.width, BoxHeight);
    }
    PanelPosition.setBevelOuter(Panel::None);
    cmbPosition.Move(0, 0, Wide, BoxHeight);
    lblTeam[11]->Move(6390, 1035, 1200, CaptionHeight);
    txtNotes.Move(6390, 1245, 2700, 2490);
    txtNotes.setScrollBars(TextBox::Vertical);
    txtHelp.Move(6390, 1260, 2655, 1965);
    txtHelp.setAlignment(TextBox::AlignCenter);
    txtHelp.setBackColor(Qt::white);
    txtHelp.setForeColor(Qt::black);
    txtHelp.setTextQuiet(QStringLiteral("Enter to load help...."));
    txtHelp.setVisible(false);
    cmdHelp.Move(8910, 840, 240, 285);
    cmdHelp.setPicture(helpPicture(240, 285));
    pctKeyboard[1] = std::make_unique<PictureBox>(page);
    pctKeyboard[1]->Move(6390, 3810, 405, 300);
    pctKeyboard[1]->setPicture(keyboardPicture(405, 300));
    pctKeyboard[1]->setToolTipText(QStringLiteral("On-screen keyboard"));

    // The career panel: below the player boxes in a tall window, floated over them otherwise.
    panelCareer.Move(2700, 4550, DesignWidth - 2900, 1400);
    panelCareer.setBevelOuter(Panel::Raised);
    panelCareer.setVisible(false);
    StatGrid.setGeometryTwips(45, 480, DesignWidth - 3000, 830);
    GridModel &grid = StatGrid.model();
    {
        GridModel::Quiet quiet(grid);
        grid.setCols(35);
        grid.setRows(4);
        grid.setFixedCols(0);
        grid.setFixedRows(3);
        grid.setColWidth(0, 650);
    }

    // Floated, the career panel lies over the player boxes and hides them.
    panelCareer.widget()->raise();
    for (Panel *panel : {&Picture1, Panel3D4[7].get(), &panelListPlayer, &panelCareer, &Panel3D1})
        panel->widget()->setAutoFillBackground(true);

    // The command bar.
    Panel3D1.Move(45, DesignHeight - 1710, 9255, 510);
    CommandButton *buttons[5] = {&cmdAddPlayer, &cmdSavePlayer, &cmdDeletePlayer, &cmdImport, &cmdTeamClose};
    const int buttonLefts[5] = {120, 1095, 2070, 3195, 8130};
    for (int k = 0; k < 5; ++k)
        buttons[k]->Move(buttonLefts[k], 75, 945, 360);

    lblStatusLine.Move(60, DesignHeight - 285 - 600, DesignWidth - 3250, 285);
    lblStatusLine.setUseMnemonic(false); // a status line shows its text as it is: "a & b.tm Saved"

    // Tab order: header, roster, then the player boxes as a user reads them.
    QWidget *order[] = {
        txtTeam.widget(), txtTeamYear.widget(), txtInnings.widget(), txtInnings1.widget(), lstPlayers.widget(),
        txtName.widget(), txtNumber.widget(), txtAddress.widget(), txtCity.widget(), txtState.widget(),
        txtZip.widget(), txtPhone.widget(), cmbPosition.widget(), txtGrade.widget(), txtAge.widget(),
        txtHeight.widget(), txtDoB.widget(), txtBats[0]->widget(), txtBats[1]->widget(), txtNotes.widget(),
        cmdAddPlayer.widget(), cmdSavePlayer.widget(), cmdDeletePlayer.widget(), cmdImport.widget(),
        cmdTeamClose.widget(),
    };
    setTabChain(order);
}

void frmTeamsOpen::wireBoxes()
{
    using Kind = BoxRule::Kind;
    using Capitals = BoxRule::Capitals;
    auto caption = [this](int index) { return lblTeam[index]->Caption(); };
    auto enter = [caption](int index) {
        return [caption, index] { return QStringLiteral("Enter the player's ") + caption(index); };
    };
    auto enterOrLast = [caption](int index) {
        return [caption, index] {
            return QStringLiteral("Enter the player's ") + caption(index) + QStringLiteral(" or Double Click for last if blank");
        };
    };
    auto fixed = [](const char *text) { return [t = QString::fromLatin1(text)] { return t; }; };
    TeamLines &lines = m_team.lines;
    auto slot = [&lines](QVector<QString> TeamLines::*array, int line) {
        return [&lines, array, line](const QString &text) {
            if (line < (lines.*array).size())
                (lines.*array)[line] = text;
        };
    };

    auto rule = [](TextBox &box, Control *next, Kind kind) {
        BoxRule r;
        r.box = &box;
        r.next = next;
        r.kind = kind;
        return r;
    };
    BoxRule r;

    r = rule(txtTeam, &txtTeamYear, Kind::Header);
    r.limit = 60;
    r.writeThrough = slot(&TeamLines::PlayerNames, 1);
    r.hint = fixed("Enter the team name as you would like it to appear on all stat printouts");
    r.tip = QStringLiteral("Enter the team name as it should appear on all stat printouts.");
    m_rules.push_back(r);

    r = rule(txtTeamYear, &txtInnings, Kind::Header);
    r.limit = 10;
    r.writeThrough = [this, &lines](const QString &text) {
        if (lines.PlayerKeys.size() <= 1)
            return;
        // The season in progress is the season box's: each player's current-season row, and
        // the one the career grid shows, go with the year, so a team carried into a new
        // season does not list last season's year twice.
        const QString before = lines.key(1);
        lines.setKey(1, text);
        lines.redateCurrentSeason(before, lines.key(1));
        GridModel &grid = StatGrid.model();
        if (grid.rows() > 2 && grid.cols() > 0) {
            if (withoutTrailingBlanks(grid.textMatrix(2, 0)) == before && before != lines.key(1))
                grid.setTextMatrix(2, 0, lines.key(1));
        }
    };
    r.hint = fixed("Enter the year of this season which will appear on all stat printouts");
    m_rules.push_back(r);

    r = rule(txtInnings, &txtName, Kind::Header);
    r.writeThrough = slot(&TeamLines::PlayerAddressInfo, 1);
    r.hint = fixed("Enter the number of points for a kicked extra point");
    m_rules.push_back(r);

    r = rule(txtInnings1, &txtName, Kind::Header);
    r.writeThrough = slot(&TeamLines::PlayerAddressInfo, 2);
    r.hint = fixed("Enter the number of points for a run/pass extra point");
    m_rules.push_back(r);

    r = rule(txtName, &txtNumber, Kind::Player);
    r.limit = 30;
    r.hint = fixed("Enter the player's name as it should appear on all stat printouts");
    m_rules.push_back(r);

    r = rule(txtNumber, &txtAddress, Kind::Player);
    r.hint = enter(1);
    m_rules.push_back(r);

    r = rule(txtAddress, &txtCity, Kind::Player);
    r.limit = 60;
    r.hint = enter(2);
    m_rules.push_back(r);

    r = rule(txtCity, &txtState, Kind::Remembered);
    r.limit = 60;
    r.capitals = Capitals::FirstInEmpty;
    r.hint = enterOrLast(3);
    m_rules.push_back(r);

    r = rule(txtState, &txtZip, Kind::Remembered);
    r.limit = 30;
    r.capitals = Capitals::All;
    r.hint = enterOrLast(4);
    m_rules.push_back(r);

    r = rule(txtZip, &txtPhone, Kind::Remembered);
    r.hint = enterOrLast(5);
    m_rules.push_back(r);

    r = rule(txtPhone, &txtAge, Kind::Player);
    r.hint = enter(6);
    m_rules.push_back(r);

    r = rule(txtAge, &txtDoB, Kind::Player);
    r.hint = enter(9);
    m_rules.push_back(r);

    r = rule(txtDoB, &cmbPosition, Kind::BirthDate);
    r.hint = [caption] {
        return QStringLiteral("Enter the player's ") + caption(14) + QStringLiteral(" (If DOB use MM/DD/YY format)");
    };
    m_rules.push_back(r);

    r = rule(txtHeight, &txtGrade, Kind::Player);
    r.hint = enter(10);
    m_rules.push_back(r);

    r = rule(txtGrade, txtBats[0].get(), Kind::Player);
    r.hint = enter(8);
    m_rules.push_back(r);

    r = rule(*txtBats[0], txtBats[1].get(), Kind::Player);
    m_rules.push_back(r);

    r = rule(*txtBats[1], &cmdSavePlayer, Kind::Player);
    m_rules.push_back(r);

    r = rule(txtNotes, nullptr, Kind::Player);
    r.hint = fixed("Enter notes for the player.");
    m_rules.push_back(r);

    for (const BoxRule &br : m_rules) {
        TextBox *box = br.box;
        box->onChange = [this, box] { guardedRun(m_app, [&] { Box_Change(*box); }); };
        box->onKeyPress = [this, box](int &k) { guardedRun(m_app, [&] { Box_KeyPress(*box, k); }); };
        box->onGotFocus = [this, box] { guardedRun(m_app, [&] { Box_GotFocus(*box); }); };
        if (box != &txtNotes)
            box->onMouseMove = [this, box](int, int, int, int) { guardedRun(m_app, [&] { Box_MouseMove(*box); }); };
    }
    for (int k = 0; k < 2; ++k)
        txtBats[k]->onKeyPress = [this, k](int &key) { guardedRun(m_app, [&] { txtBats_KeyPress(k, key); }); };
    txtNotes.onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { txtNotes_MouseMove(); }); };
    txtZip.onMouseUp = [this](int button, int, int, int) {
        if (button == MouseButton::Left)
            guardedRun(m_app, [this] { txtZip_Click(); });
    };
    for (TextBox *box : {&txtCity, &txtState, &txtZip})
        box->widget()->installEventFilter(this);

    lstPlayers.onClick = [this] { guardedRun(m_app, [this] { lstPlayers_Click(); }); };
    lstPlayers.onMouseDown = [this](int b, int s, int x, int y) {
        guardedRun(m_app, [&] { lstPlayers_MouseDown(b, s, x, y); });
    };
    lstPlayers.onGotFocus = [this] { guardedRun(m_app, [this] { lstPlayers_GotFocus(); }); };
    lstPlayers.onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { lstPlayers_MouseMove(); }); };

    cmbPosition.onClick = [this] { guardedRun(m_app, [this] { cmbPosition_Click(); }); };
    cmbPosition.onChange = [this] { guardedRun(m_app, [this] { cmbPosition_Change(); }); };
    cmbPosition.onGotFocus = [this] { guardedRun(m_app, [this] { cmbPosition_GotFocus(); }); };
    cmbPosition.onKeyPress = [this](int &k) { guardedRun(m_app, [&] { cmbPosition_KeyPress(k); }); };
    PanelPosition.onMouseMove = [this](int, int, int, int) {
        guardedRun(m_app, [this] { PanelPosition_MouseMove(); });
    };

    cmdAddPlayer.onClick = [this] { guardedRun(m_app, [this] { cmdAddPlayer_Click(); }); };
    cmdSavePlayer.onClick = [this] { guardedRun(m_app, [this] { cmdSavePlayer_Click(); }); };
    cmdDeletePlayer.onClick = [this] { guardedRun(m_app, [this] { cmdDeletePlayer_Click(); }); };
    cmdTeamClose.onClick = [this] { guardedRun(m_app, [this] { cmdTeamClose_Click(); }); };
    cmdAddPlayer.onKeyPress = [this](int &k) { guardedRun(m_app, [&] { cmdAddPlayer_KeyPress(k); }); };
    cmdSavePlayer.onKeyPress = [this](int &k) { guardedRun(m_app, [&] { cmdSavePlayer_KeyPress(k); }); };
    cmdAddPlayer.onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { cmdAddPlayer_MouseMove(); }); };
    cmdSavePlayer.onMouseMove = [this](int, int, int, int) {
        guardedRun(m_app, [this] { cmdSavePlayer_MouseMove(); });
    };
    cmdDeletePlayer.onMouseMove = [this](int, int, int, int) {
        guardedRun(m_app, [this] { cmdDeletePlayer_MouseMove(); });
    };
    cmdTeamClose.onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { cmdTeamClose_MouseMove(); }); };
    pctKeyboard[1]->onClick = [this] { guardedRun(m_app, [this] { pctKeyboard_Click(1); }); };
}

const frmTeamsOpen::BoxRule *frmTeamsOpen::ruleOf(const TextBox &box) const
{
    for (const BoxRule &r : m_rules)
        if (r.box == &box)
            return &r;
    return nullptr;
}

// --- the window's life ---

QString frmTeamsOpen::dataFolder() const
{
    // Before a team is opened there is no data folder yet: "the current folder" stands in.
    return m_team.DataFolder.isEmpty() ? launchFolder() : m_team.DataFolder;
}

QString frmTeamsOpen::launchFolder() const
{
    const QString &folder = m_app.record<ShellState>().LaunchFolder;
    return folder.isEmpty() ? m_app.launchFolder() : folder;
}

void frmTeamsOpen::Form_Load()
{
    m_team.lines.reset(TeamRecordLimit);

    if (frmAbout *panel = m_app.existing<frmAbout>()) {
        if (QMdiSubWindow *sub = panel->subWindow())
            sub->close();
        else
            panel->close();
    }

    SetGeneralStatusLine(m_app, QStringLiteral("Loading the Team Form.."));
    if (QMdiSubWindow *sub = subWindow())
        sub->move(twipsToPixels(5), twipsToPixels(5));

    Mainmenu &main = m_app.mainmenu();
    main.GroupPush3D1[1]->setVisible(true);
    for (int k = Mainmenu::Team; k <= Mainmenu::Stats; ++k)
        main.GroupPushForm[k]->setVisible(true);
    for (int k = 0; k <= 3; ++k) {
        main.GroupEdit3D1[k]->setVisible(true);
        main.GroupEdit3D1[k]->setEnabled(true);
    }
    main.Help3D1->setVisible(true);
    main.lblForm->setVisible(true);
    main.mnuPrint->setEnabled(true);

    VScrollG.setMax(1);
    VScrollG.setMin(-1);
    VScrollG.setValue(0);

    if (!loadPositionList()) {
        ShowProgress(m_app, 101, 0, QString());
        return;
    }
    readFontsFile();
    // Spreading the kept fonts over the window fails without a message. The text boxes' font
    // comes from the settings file, so it is applied also when fonts.dat is missing or a line
    // of it cannot be applied.
    PassOver([this] { ChooseTeamFormFonts(TeamFormFonts::Reapply); });

    if (QMdiSubWindow *sub = subWindow()) {
        const QSize mainSize = main.frameGeometry().size();
        if (pixelsToTwips(mainSize.width()) > 9500 && pixelsToTwips(mainSize.height()) > 7300)
            sub->setWindowState(sub->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        sub->resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    }
    main.menuFile[2]->setVisible(true);
}

bool frmTeamsOpen::loadPositionList()
{
    const QString folder = dataFolder();
    auto cannotCreate = [&] {
        m_app.prompts().msgBox(QStringLiteral("Could not create the file ") + FileNames::join(folder, PositionFileName)
                               + QStringLiteral(". Please check disk path and write permissions"));
        return false;
    };
    QStringList names;
    if (!QFileInfo(folder).isDir()) {
        // The team's folder is gone (moved, renamed, its stick taken out): the opening that
        // loads this window cannot find the team there and says so. Asked to make the list
        // in it first, the user was sent to check write permissions that were never the
        // trouble.
        for (const char *name : DefaultPositions)
            names << QLatin1String(name);
    } else if (FileNames::existsNoCase(folder, PositionFileName)) {
        TextFileReader reader;
        // A list that cannot be read to its end keeps what was read; the defaults never
        // replace the user's positions.
        if (!reader.readAll(FileNames::find(folder, PositionFileName), names))
            ReportRunError(m_app, reader.errorNumber());
    } else {
        QStringList defaults;
        for (const char *name : DefaultPositions)
            defaults << QLatin1String(name);
        TextFileWriter writer;
        if (!writer.writeLines(FileNames::find(folder, PositionFileName), defaults))
            return cannotCreate();
        TextFileReader reader;
        if (!reader.readAll(FileNames::find(folder, PositionFileName), names))
            return cannotCreate();
    }
    for (const QString &name : names)
        cmbPosition.AddItem(trimBlanks(name));
    cmbPosition.AddItem(NewPositionItem);
    return true;
}

void frmTeamsOpen::readFontsFile()
{
    TextFileReader reader;
    if (!reader.open(FileNames::find(launchFolder(), FontsFileName)))
        return;
    QString values[6];
    for (QString &value : values) {
        if (reader.atEnd())
            break;
        if (!reader.readLine(value))
            return;
    }
    for (auto &label : lblTeam) {
        if (reader.atEnd())
            break;
        QString caption;
        if (!reader.readLine(caption))
            return;
        label->setCaption(caption);
    }
    reader.close();

    // Each value in turn onto the first position box; one that cannot be applied ends the
    // step, keeping those before it.
    if (values[1].isEmpty())
        return;
    positionFont.name = values[1];
    setPositionFont(positionFont);
    const double size = NumText::Val(values[0]);
    if (!(size > 0) || size > 2048)
        return;
    positionFont.size = size;
    positionFont.bold = truthOf(values[2]);
    positionFont.italic = truthOf(values[3]);
    positionFont.underline = truthOf(values[4]);
    setPositionFont(positionFont);
    const double colour = NumText::Val(values[5]);
    if (colour < 0 || colour > 0xFFFFFF)
        return;
    const qint64 c = qint64(colour);
    positionFont.color = QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    setPositionFont(positionFont);
}

void frmTeamsOpen::writeFontsFile()
{
    // The first position box holds the font the other sixteen copy.
    positionFont = positionBoxFont();
    QStringList lines;
    lines << NumText::Str(float(positionFont.size)) << positionFont.name << NumText::BoolText(positionFont.bold)
          << NumText::BoolText(positionFont.italic) << NumText::BoolText(positionFont.underline)
          << NumText::Str(colourValue(positionFont.color));
    for (const auto &label : lblTeam)
        lines << label->Caption();
    // The old file stays when the new one cannot be written whole; the user hears why.
    TextFileWriter writer;
    if (!writer.writeLines(FileNames::find(launchFolder(), FontsFileName), lines))
        ReportRunError(m_app, writer.errorNumber());
}

void frmTeamsOpen::Form_Activate()
{
    Mainmenu &main = m_app.mainmenu();
    RibbonButton &team = *main.GroupPushForm[Mainmenu::Team];
    if (!team.Value())
        team.setValue(true);
    main.ReleaseToolbarButtons();
    // Disabling and enabling again redraws the button.
    team.setEnabled(false);
    team.setEnabled(true);
}

void frmTeamsOpen::Form_GotFocus()
{
    m_app.mainmenu().ReleaseToolbarButtons();
}

void frmTeamsOpen::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    guardedRun(m_app, [this] { Form_GotFocus(); });
}

bool frmTeamsOpen::coveredControl(const QWidget *w) const
{
    if (!w || !isAncestorOf(w))
        return false;
    // The career panel floats over the player's boxes.
    const QWidget *career = panelCareer.widget();
    if (career->isVisible() && w != career && !career->isAncestorOf(w)) {
        const QRect over(career->mapToGlobal(QPoint(0, 0)), career->size());
        if (over.contains(w->mapToGlobal(w->rect().center())))
            return true;
    }
    // The field of the Line Up and Playbook tabs lies over what the Roster tab shows there (the
    // Career button): a control is covered when the field is what shows at its middle.
    const QWidget *field = panelField ? panelField->widget() : nullptr;
    if (!field || !field->isVisible() || w == field || field->isAncestorOf(w))
        return false;
    const QWidget *shown = childAt(w->mapTo(this, w->rect().center()));
    return shown && (shown == field || field->isAncestorOf(shown));
}

bool frmTeamsOpen::focusNextPrevChild(bool next)
{
    const QString status = lblStatusLine.Caption();
    for (int step = 0; step < 100; ++step) {
        if (!QWidget::focusNextPrevChild(next))
            return false;
        if (!coveredControl(QApplication::focusWidget()))
            return true;
        lblStatusLine.setCaption(status); // a box passed by gives no hint
    }
    return true;
}

void frmTeamsOpen::Form_Unload(int &cancel)
{
    cancel = 0;
    // The team close below unloads this window again; that inner unload lets it go.
    if (m_unloading)
        return;
    // The report print reads the team's viewer and may yield; the team stays open under it.
    if (PrintJobRunning(m_app)) {
        lblStatusLine.setCaption(PrintJobRunningText());
        cancel = 1;
        return;
    }
    const ChangeFlags &flags = m_team.flags;
    if (flags.gameHoldsChanges()) {
        m_app.prompts().msgBox(QStringLiteral("You must save changes in the game form first"), Mb::OK | Mb::Critical);
        cancel = 1;
        return;
    }
    GameWindowPort *game = m_app.service<GameWindowPort>();
    if (game && game->isOpen())
        game->close();
    // A game window that refused to close (unsaved player stats) keeps the team open with it.
    if (flags.gameHoldsChanges() || (game && game->isOpen())) {
        cancel = 1;
        return;
    }

    // When the team close is what unloads this window, it does not run a second time.
    QPointer<frmTeamsOpen> self(this);
    m_unloading = true;
    const bool closed = CloseTeam(m_app);
    if (!self)
        return;
    m_unloading = false;
    if (!closed) {
        cancel = 1;
        return;
    }
    if (m_playbookView)
        m_playbookView->teamWindowClosing();

    // The main window's team menus go only once the team is closed, so that a cancelled
    // close leaves them as they were.
    Mainmenu &main = m_app.mainmenu();
    main.menuFile[2]->setVisible(false);
    main.menuPlayers[1]->setChecked(false);
    main.menuPlayers[0]->setChecked(true);
    main.menuChangeWindow[1]->setVisible(false);

    SetGeneralStatusLine(m_app, QStringLiteral("Open an existing team <File><Open> or create a new team <File><New>"));
    main.lblForm->setVisible(false);
    for (int k = Mainmenu::Team; k <= Mainmenu::Stats; ++k)
        main.GroupPushForm[k]->setVisible(false);
    main.GroupPush3D1[1]->setEnabled(false);
    main.mnuPrint->setEnabled(false);

    writeFontsFile();
}

void frmTeamsOpen::closeEvent(QCloseEvent *event)
{
    ChildWindow::runClosingSteps(m_app, event, [this](int &cancel) { Form_Unload(cancel); });
}

// --- layout ---

int frmTeamsOpen::windowWidthTwips() const
{
    const QMdiSubWindow *sub = subWindow();
    return pixelsToTwips(sub ? sub->width() : width());
}

int frmTeamsOpen::windowHeightTwips() const
{
    const QMdiSubWindow *sub = subWindow();
    return pixelsToTwips(sub ? sub->height() : height());
}

void frmTeamsOpen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    guardedRun(m_app, [this] { Form_Resize(); });
}

void frmTeamsOpen::Form_Resize()
{
    QMdiSubWindow *sub = subWindow();
    if (m_resizing || (sub && sub->isMinimized()))
        return;
    int W = windowWidthTwips();
    int H = windowHeightTwips();
    if (W < MinimumWidth || H < MinimumHeight) {
        m_resizing = true;
        const QSize size(pixelsCovering(qMax(W, MinimumWidth)), pixelsCovering(qMax(H, MinimumHeight)));
        if (sub)
            sub->resize(size);
        else
            resize(size);
        m_resizing = false;
        W = windowWidthTwips();
        H = windowHeightTwips();
    }
    m_app.mainmenu().GroupPushForm[Mainmenu::Team]->setTag(QStringLiteral("1"));

    // Each placement stands alone: one that cannot be applied is skipped.
    PassOver([&] { Picture1.setWidth(W - 100); });
    PassOver([&] { Picture1.setHeight(H - 900); });
    PassOver([&] { lblStatusLine.setTop(H - lblStatusLine.Height() - 600); });
    PassOver([&] { lblStatusLine.setWidth(W - 3250); });
    layoutTabBar(W, H);

    if (panelCareer.Tag() == Yes) {
        PassOver([&] { panelCareer.setHeight(H - 2500); });
        if (panelSituations[1] && panelSituations[1]->Visible()) {
            PassOver([&] { panelCareer.setLeft(2700); });
            PassOver([&] { panelCareer.setTop(1800); });
            PassOver([&] { panelCareer.setHeight(H - 4000); });
        } else {
            PassOver([&] { panelCareer.setTop(810); });
        }
    } else {
        if (H < 7600)
            panelCareer.setVisible(false);
        PassOver([&] { panelCareer.setTop(4550); });
        PassOver([&] { panelCareer.setHeight(H - 6200); });
    }
    const int gridHeight = panelCareer.Height() - 570;
    if (gridHeight >= 0)
        StatGrid.setHeightTwips(gridHeight);
    PassOver([&] { panelCareer.setWidth(W - 2900); });
    const int gridWidth = panelCareer.Width() - 100;
    if (gridWidth >= 0)
        StatGrid.setWidthTwips(gridWidth);
    PassOver([&] { Panel3D1.setTop(H - 1710); });
    PassOver([&] { lstPlayers.setHeight(H - 3600); });
    PassOver([&] { panelListPlayer.setHeight(lstPlayers.Height() + 135); });
    layoutField(W, H);
    if (m_lineupView)
        PassOver([&] { m_lineupView->placeToolIcons(H); });
}

// --- the roster list ---

void frmTeamsOpen::lstPlayers_Click()
{
    ChangeFlags &flags = m_team.flags;
    const int clicked = lstPlayers.ListIndex();
    if (flags.PlayerEditedFlag == Yes) {
        const int answer = m_app.prompts().msgBox(
            QStringLiteral("Ok to save changes to ") + txtName.Text() + QStringLiteral("?"), Mb::YesNoCancel);
        // Kept edits keep their player selected: left on the clicked entry, the list named
        // another player than the boxes, and the Player button and the career report took him.
        const auto keepShownSelected = [this] {
            const int shown = m_team.CurrentPlayerLine - 3;
            const bool stored = shown >= 0 && shown < lstPlayers.ListCount()
                                && m_team.CurrentPlayerLine <= m_team.lines.TeamLineCount;
            lstPlayers.setListIndexQuiet(stored ? shown : -1);
        };
        if (answer == Answer::Cancel) {
            keepShownSelected();
            return;
        }
        if (answer == Answer::Yes) {
            // A selection cleared by code (an import) no longer names the player shown: the
            // save is his, not a new player's that would find his own name taken.
            const int shownIndex = m_team.CurrentPlayerLine - 3;
            if (clicked < 0 && shownIndex >= 0 && shownIndex < lstPlayers.ListCount()
                && m_team.CurrentPlayerLine <= m_team.lines.TeamLineCount)
                lstPlayers.setListIndexQuiet(shownIndex);
            cmdSavePlayer_Click();
            // A save that stored nothing (refused while the game window is open, a duplicate
            // name, the add declined) acts as Cancel, so the edits are not lost.
            if (flags.PlayerEditedFlag == Yes) {
                keepShownSelected();
                return;
            }
            // The save selects the player it stored; the user asked for the clicked one.
            if (lstPlayers.ListIndex() != clicked)
                lstPlayers.setListIndexQuiet(clicked);
        }
    }

    struct Loading {
        bool &flag;
        explicit Loading(bool &f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading(m_loading);

    const TeamLines &lines = m_team.lines;
    if (clicked < 0) {
        // No player is selected: the boxes stand empty for a new entry, never for the
        // line-up line, which a save would overwrite.
        clearPlayerBoxes();
        lblPlayerNumber.setTag(QString());
        lblPlayerNumber.setCaption(QStringLiteral("0"));
        flags.PlayerEditedFlag = QStringLiteral("n");
        m_team.CurrentPlayerLine = lines.TeamLineCount + 1;
        return;
    }
    const int line = clicked + 3;

    const QString name = lines.PlayerNames.value(line);
    if (!name.contains(QLatin1Char('~')))
        txtName.setText(name);
    lblPlayerNumber.setTag(line <= lines.limit() ? lines.key(line) : QString());
    lblPlayerNumber.setCaption(QString::number(clicked + 1));

    QString rest = lines.PlayerAddressInfo.value(line);
    for (TextBox *box : {&txtAddress, &txtCity, &txtState, &txtZip, &txtGrade, &txtAge, &txtHeight, txtBats[0].get(),
                         txtBats[1].get(), &txtDoB})
        box->setText(takeSubField(rest));

    rest = lines.PlayerRosterInfo.value(line);
    txtPhone.setText(takeSubField(rest));
    QString notes = takeSubField(rest);
    notes.replace(QLatin1String("<CF>"), QLatin1String("\r\n"));
    txtNotes.setText(notes);
    cmbPosition.setText(takeSubField(rest));
    txtNumber.setText(takeSubField(rest));

    fillCareerGrid(line);
    ComputeCareerTotals();

    flags.PlayerEditedFlag = QStringLiteral("n");
    m_team.CurrentPlayerLine = line;
}

void frmTeamsOpen::clearPlayerBoxes()
{
    // Emptied by code, not typed: the age rule keeps its hands off.
    const bool wasLoading = m_loading;
    m_loading = true;
    for (TextBox *box : {&txtName, &txtNumber, &txtAddress, &txtCity, &txtState, &txtZip, &txtPhone, &txtGrade,
                         &txtAge, &txtHeight, &txtNotes, txtBats[0].get(), txtBats[1].get(), &txtDoB})
        box->setText(QString());
    cmbPosition.setText(QString());
    m_loading = wasLoading;

    GridModel &grid = StatGrid.model();
    {
        GridModel::Quiet quiet(grid);
        grid.setFixedRows(0);
        grid.setRows(3);
        for (int c = 0; c < grid.cols(); ++c)
            grid.setTextMatrix(2, c, QString());
        grid.addItem(QString());
        grid.setFixedRows(3);
        grid.setRow(grid.rows() - 1);
        grid.setCol(0);
        grid.select(grid.rows() - 1, 0, grid.rows() - 1, 0);
    }
    // As for a player shown: the career row totals this (empty) grid, and the edit box holds
    // its current cell, so nothing of the player shown before is seen or entered here.
    ComputeCareerTotals();
    if (txtStatGrid)
        txtStatGrid->setText(grid.text());
}

void frmTeamsOpen::lstPlayers_MouseDown(int button, int, int, int)
{
    // The drag onto the line-up field starts only while the field is shown.
    if (!lineupFieldShown())
        return;
    if (m_lineupView)
        m_lineupView->lstPlayers_MouseDown(button);
}

void frmTeamsOpen::lstPlayers_GotFocus()
{
    if (m_app.mainmenu().menuChangeWindow[3]->Visible())
        return;
    SetGeneralStatusLine(m_app, QStringLiteral("Arrows keys to select. <Alt>") + QChar(18) +
                                    QStringLiteral(" changes player order. <alt><shift><?> help"));
}

void frmTeamsOpen::lstPlayers_MouseMove()
{
    if (!autoHelp())
        return;
    if (lineupFieldShown())
        lblStatusLine.setCaption(QStringLiteral("Click to select player then drag onto a position and release mouse."));
    else if (lstPlayers.ListCount() == 0)
        lblStatusLine.setCaption(QStringLiteral("Click <Add Player> to add players to your team"));
    else
        lblStatusLine.setCaption(QStringLiteral("Click on any player to display player info.  Double click for stats."));
}

void frmTeamsOpen::ShowRosterDetails(int details, int list)
{
    const bool d = details != 0;
    for (Control *c : std::initializer_list<Control *>{
             &Picture2, &txtAddress, &txtName, &txtCity, &txtState, &txtPhone, &txtNotes, &txtNumber, &txtGrade,
             &txtAge, &txtHeight, &txtZip, &cmbPosition, &cmdHelp, Panel3D4[7].get(), &Panel3D1, &Image3})
        c->setVisible(d);
    // The field lies over the rest of the player column but not over its left edge: the
    // captions and the boxes below go with the details.
    for (Control *c : std::initializer_list<Control *>{&txtDoB, txtBats[0].get(), txtBats[1].get(), &PanelPosition,
                                                       pctKeyboard[1].get()})
        c->setVisible(d);
    for (auto &caption : lblTeam)
        caption->setVisible(d);
    const bool l = list != 0;
    for (Control *c : std::initializer_list<Control *>{&VScrollG, &panelListPlayer, &lstPlayers})
        c->setVisible(l);
    if (txtHeadings)
        txtHeadings->setVisible(false);
}

// --- the player buttons ---

void frmTeamsOpen::cmdAddPlayer_Click()
{
    ChangeFlags &flags = m_team.flags;
    if (flags.PlayerEditedFlag == Yes) {
        // Cancel keeps the edits in the boxes and adds nobody; so does a save that stored nothing.
        if (m_app.prompts().msgBox(QStringLiteral("OK TO SAVE PLAYER CHANGES"), Mb::OKCancel) != Answer::OK)
            return;
        cmdSavePlayer_Click();
        if (flags.PlayerEditedFlag == Yes)
            return;
    }
    if (txtHelp.Visible())
        cmdHelpNext_Click(1);
    if (panelCareer.Visible()) {
        panelCareer.setVisible(false);
        panelCareer.setTag(QString());
    }
    const TeamLines &lines = m_team.lines;
    if (lines.TeamLineCount - 2 >= TeamRecordLimit - 2) {
        m_app.prompts().msgBox(QStringLiteral("You have reached the maximum player limit of ") +
                               NumText::Str(TeamRecordLimit - 2) +
                               QStringLiteral(" per team.  Please contact us if you need to request a higher limit. "
                                              "see <Help><Technical support>"));
        return;
    }
    // The pending edits were answered for above; clearing the selection asks nothing more.
    flags.PlayerEditedFlag = QStringLiteral("n");
    lstPlayers.setListIndexQuiet(-1);
    clearPlayerBoxes();
    lblPlayerNumber.setTag(QString());
    lblPlayerNumber.setCaption(QStringLiteral("0"));
    flags.PlayerEditedFlag = QStringLiteral("n");
    m_team.CurrentPlayerLine = lines.TeamLineCount + 1;
    moveFocus(txtName);
    m_team.AddPlayerMode = QStringLiteral("ON");
}

void frmTeamsOpen::cmdSavePlayer_Click()
{
    if (EditLock() == QLatin1String("N")) {
        m_app.prompts().msgBox(QStringLiteral("You must exit the Game form first"), Mb::OK | Mb::Critical);
    } else {
        SaveShownPlayerAndTeam(m_app);
    }
    if (txtHelp.Visible())
        cmdHelpNext_Click(1);
}

void frmTeamsOpen::cmdDeletePlayer_Click()
{
    TeamLines &lines = m_team.lines;
    const int current = m_team.CurrentPlayerLine;
    if (current < 3 || current > lines.TeamLineCount)
        return;
    if (EditLock() == QLatin1String("N")) {
        m_app.prompts().msgBox(QStringLiteral("You must exit the Game form first"), Mb::OK | Mb::Critical);
        return;
    }
    const QString name = lstPlayers.List(current - 3);
    const QString cr(QLatin1Char('\r'));
    const QString warning = QStringLiteral("Removing a player will change the game totals ") + cr + QStringLiteral("If ") +
                            name + QStringLiteral(" Played in any games ") + cr + cr +
                            QStringLiteral("OK TO CUT PLAYER ") + NumText::Str(current - 2) + QStringLiteral(":") + name;
    if (m_app.prompts().msgBox(warning, Mb::OKCancel | Mb::Critical, QStringLiteral("Warning")) != Answer::OK)
        return;
    if (m_app.prompts().msgBox(QStringLiteral("Are you sure you want to delete ") + name, Mb::OKCancel | Mb::Exclamation,
                               QStringLiteral("Last Chance to Cancel Delete!")) != Answer::OK)
        return;

    if (current - 3 < lstPlayers.ListCount())
        lstPlayers.RemoveItem(current - 3);
    int write = 3;
    for (int read = 3; read <= lines.TeamLineCount; ++read) {
        if (read == current)
            continue;
        if (read != write) {
            lines.PlayerNames[write] = lines.PlayerNames[read];
            lines.PlayerKeys[write] = lines.PlayerKeys[read];
            lines.PlayerAddressInfo[write] = lines.PlayerAddressInfo[read];
            lines.PlayerRosterInfo[write] = lines.PlayerRosterInfo[read];
            lines.CareerLines[1][write] = lines.CareerLines[1][read];
            lines.CareerLines[2][write] = lines.CareerLines[2][read];
        }
        ++write;
    }
    // Nothing of the deleted player stays in the freed last line.
    const int freed = lines.TeamLineCount;
    lines.PlayerNames[freed].clear();
    lines.setKey(freed, QString());
    lines.PlayerAddressInfo[freed].clear();
    lines.PlayerRosterInfo[freed].clear();
    lines.CareerLines[1][freed].clear();
    lines.CareerLines[2][freed].clear();
    --lines.TeamLineCount;

    ChangeFlags &flags = m_team.flags;
    flags.PlayerEditedFlag = QStringLiteral("N");
    flags.TeamChangedFlag = Yes;
    lblTeamStats[0]->setCaption(NumText::Str(lines.TeamLineCount - 2));

    moveFocus(lstPlayers);
    if (lstPlayers.ListCount() > 0) {
        lstPlayers.setListIndexQuiet(-1);
        lstPlayers.setListIndex(0);
    } else {
        cmdAddPlayer_Click();
    }
}

void frmTeamsOpen::cmdTeamClose_Click()
{
    CloseTeam(m_app);
}

// Enter on Add or Save presses the button: the boxes' Enter order ends on Save, and a save
// leaves the focus on Add, so players are entered with Enter alone. While the assistant shows,
// the button's own command moves it on, as its step tells the user; only moving the assistant
// on left the shown player in the boxes, and the next save wrote the new player over him.
void frmTeamsOpen::cmdAddPlayer_KeyPress(int &keyAscii)
{
    if (keyAscii == KeyCode::Return) {
        keyAscii = 0;
        cmdAddPlayer_Click();
    }
}

void frmTeamsOpen::cmdSavePlayer_KeyPress(int &keyAscii)
{
    if (keyAscii == KeyCode::Return) {
        keyAscii = 0;
        cmdSavePlayer_Click();
    }
}

void frmTeamsOpen::cmdAddPlayer_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Adds a player to the team.  (up to ") + NumText::Str(TeamRecordLimit - 2) +
                                 QStringLiteral(" players per team)"));
}

void frmTeamsOpen::cmdSavePlayer_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Save any edits to a player or the player order"));
}

void frmTeamsOpen::cmdDeletePlayer_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Delete a player from the team who did not play in any games"));
}

void frmTeamsOpen::cmdTeamClose_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Exit the team form"));
}

// --- the position box ---

void frmTeamsOpen::cmbPosition_Click()
{
    if (cmbPosition.Text() == NewPositionItem) {
        bool added = false;
        for (;;) {
            const QString answer = m_app.prompts().inputBox(QStringLiteral("Enter value for Position"));
            if (answer.isEmpty())
                break;
            const char *const refused[3] = {"~", ",", "|"};
            bool again = false;
            for (const char *symbol : refused) {
                if (answer.contains(QLatin1String(symbol))) {
                    m_app.prompts().msgBox(QStringLiteral("You cannot use the <%1> symbol").arg(QLatin1String(symbol)),
                                           Mb::OK, QStringLiteral("Warning"));
                    again = true;
                    break;
                }
            }
            if (again)
                continue;
            if (m_app.prompts().msgBox(QStringLiteral("OK To Add ") + answer, Mb::OKCancel) == Answer::OK) {
                TextFileWriter writer;
                if (!writer.appendListLines(FileNames::find(dataFolder(), PositionFileName), {answer})) {
                    ReportRunError(m_app, writer.errorNumber());
                    break;
                }
                // Before "<New>", where the next load of position.dat puts it too.
                const QString position = trimBlanks(answer);
                int at = cmbPosition.ListCount();
                for (int i = 0; i < cmbPosition.ListCount(); ++i)
                    if (cmbPosition.List(i) == NewPositionItem)
                        at = i;
                cmbPosition.AddItem(position, at);
                cmbPosition.setText(position);
                added = true;
            }
            break;
        }
        // No position was added: the player keeps the one he had, not "<New>".
        if (!added)
            cmbPosition.setText(m_positionShown);
    }
    if (cmbPosition.Text() != NewPositionItem)
        m_positionShown = cmbPosition.Text();
    m_team.flags.PlayerEditedFlag = Yes;
    if (cmbPosition.Text().contains(QLatin1String("Coach")))
        m_app.prompts().msgBox(QStringLiteral(
            "Note:  You have set this player's position to coach.  If this is a player coach and you wish to view stats "
            "for this player you must turn on the [x] Show Coaches option in the Stat Viewer."));
}

void frmTeamsOpen::cmbPosition_Change()
{
    const QString clean = cleanedForTeamFile(cmbPosition.Text(), false);
    if (clean != cmbPosition.Text()) {
        cmbPosition.setText(clean);
        return;
    }
    if (cmbPosition.Text() != NewPositionItem)
        m_positionShown = cmbPosition.Text();
    m_team.flags.PlayerEditedFlag = Yes;
}

void frmTeamsOpen::cmbPosition_GotFocus()
{
    lblStatusLine.setCaption(QStringLiteral("Enter the player's ") + lblTeam[7]->Caption());
}

void frmTeamsOpen::cmbPosition_KeyPress(int &keyAscii)
{
    FilterRosterKey(keyAscii);
    if (keyAscii == KeyCode::Return) {
        keyAscii = 0;
        moveFocus(txtHeight);
    }
}

void frmTeamsOpen::PanelPosition_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(
            QStringLiteral("Click the down arrow to display a list of positions or just type in your own selection."));
}

// --- typing in the boxes ---

void frmTeamsOpen::FilterRosterKey(int &keyAscii)
{
    if (keyAscii == KeyCode::Return) {
        if (txtHelp.Visible()) {
            cmdHelpNext_Click(1);
            keyAscii = 0;
        }
        return;
    }
    // The field and sub-field separators of the team file.
    if (keyAscii == '|' || keyAscii == '~')
        keyAscii = 0;
}

void frmTeamsOpen::moveFocus(Control &target)
{
    // A box that cannot take the focus (hidden, or the window not shown) leaves it where it is.
    PassOver([&] { target.SetFocus(); });
}

void frmTeamsOpen::Box_KeyPress(TextBox &box, int &keyAscii)
{
    const BoxRule *rule = ruleOf(box);
    FilterRosterKey(keyAscii);
    if (keyAscii == 0 || !rule)
        return;
    if (keyAscii == KeyCode::Return) {
        if (!rule->next)
            return; // a new line of the notes
        keyAscii = 0;
        if (rule->next == &cmdSavePlayer && !cmdSavePlayer.Visible())
            return;
        moveFocus(*rule->next);
        return;
    }
    // A full box refuses only what would make it longer: a typed character or a paste with
    // nothing selected. Backspace, Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+Z still work, and a character
    // typed over a selection replaces it, so a name typed to its limit can still be mended.
    constexpr int PasteKey = 22; // Ctrl+V
    const bool lengthens = keyAscii >= 32 || keyAscii == PasteKey;
    if (rule->limit > 0 && box.Text().size() >= rule->limit && lengthens && box.SelLength() == 0) {
        keyAscii = 0;
        return;
    }
    const bool capital = rule->capitals == BoxRule::Capitals::All ||
                         (rule->capitals == BoxRule::Capitals::FirstInEmpty && box.Text().isEmpty());
    if (capital && keyAscii >= 32 && keyAscii < 0x10000)
        keyAscii = QChar(char16_t(keyAscii)).toUpper().unicode();
}

void frmTeamsOpen::txtBats_KeyPress(int index, int &keyAscii)
{
    Box_KeyPress(*txtBats[index], keyAscii);
}

void frmTeamsOpen::Box_Change(TextBox &box)
{
    const BoxRule *rule = ruleOf(box);
    if (!rule)
        return;
    const QString clean = cleanedForTeamFile(box.Text(), box.MultiLine());
    if (clean != box.Text()) {
        box.setText(clean); // raises this handler again with the clean text
        return;
    }
    ChangeFlags &flags = m_team.flags;
    switch (rule->kind) {
    case BoxRule::Kind::Header:
        flags.TeamChangedFlag = Yes;
        if (rule->writeThrough)
            rule->writeThrough(box.Text());
        break;
    case BoxRule::Kind::Remembered:
        flags.PlayerEditedFlag = Yes;
        if (!box.Text().isEmpty())
            box.setTag(box.Text());
        break;
    case BoxRule::Kind::BirthDate:
        flags.PlayerEditedFlag = Yes;
        applyAgeRule(!m_loading);
        break;
    case BoxRule::Kind::Player:
        flags.PlayerEditedFlag = Yes;
        break;
    }
}

QString frmTeamsOpen::hintOf(const TextBox &box) const
{
    const BoxRule *rule = ruleOf(box);
    return rule && rule->hint ? rule->hint() : QString();
}

void frmTeamsOpen::Box_GotFocus(TextBox &box)
{
    const QString hint = hintOf(box);
    if (!hint.isEmpty())
        lblStatusLine.setCaption(hint);
}

void frmTeamsOpen::Box_MouseMove(TextBox &box)
{
    const BoxRule *rule = ruleOf(box);
    if (!rule || !rule->hint || !autoHelp())
        return;
    lblStatusLine.setCaption(rule->tip.isEmpty() ? rule->hint() : rule->tip);
}

void frmTeamsOpen::txtNotes_MouseMove()
{
    lblStatusLine.setCaption(QStringLiteral("Enter notes for the player."));
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Enter notes for the selected player"));
}

void frmTeamsOpen::rememberedDblClick(TextBox &box)
{
    if (box.Text().isEmpty() && !box.Tag().isEmpty())
        box.setText(box.Tag());
}

void frmTeamsOpen::txtCity_DblClick()
{
    rememberedDblClick(txtCity);
}

void frmTeamsOpen::txtState_DblClick()
{
    rememberedDblClick(txtState);
}

void frmTeamsOpen::txtZip_DblClick()
{
    rememberedDblClick(txtZip);
}

void frmTeamsOpen::txtZip_Click()
{
    m_team.flags.PlayerEditedFlag = Yes;
}

bool frmTeamsOpen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == txtCity.widget())
            guardedRun(m_app, [this] { txtCity_DblClick(); });
        else if (watched == txtState.widget())
            guardedRun(m_app, [this] { txtState_DblClick(); });
        else if (watched == txtZip.widget())
            guardedRun(m_app, [this] { txtZip_DblClick(); });
    }
    return QWidget::eventFilter(watched, event);
}

void frmTeamsOpen::pctKeyboard_Click(int)
{
    // Only a keyboard program the user has set up, by its full path, is started, and never
    // through a shell. One that does not start is ignored.
    const QString program = m_app.settings()
                                .GetSetting(Prompts::programName(), QStringLiteral("Programs"),
                                            QStringLiteral("OnScreenKeyboard"))
                                .trimmed();
    if (!program.startsWith(QLatin1Char('/'))) {
        lblStatusLine.setCaption(QStringLiteral("No on-screen keyboard is set up"));
        return;
    }
    m_app.launcher().startProgram(program, {});
}

void frmTeamsOpen::applyAgeRule(bool typed)
{
    const QString dob = lblTeam[14]->Caption().toUpper();
    if ((dob != QLatin1String("DATE OF BIRTH") && dob != QLatin1String("DOB")) ||
        lblTeam[9]->Caption().toUpper() != QLatin1String("AGE"))
        return;
    const std::optional<QDate> birth = NumText::DateValue(txtDoB.Text());
    if (!birth || !birth->isValid()) {
        // A loaded player keeps the age stored with him.
        if (typed)
            txtAge.setText(QString());
        return;
    }
    const QDate today = m_app.clock().today();
    int birthYear = birth->year();
    if (birthYear < 1910)
        birthYear += 100;
    int years = today.year() < birthYear ? 100 - birthYear + today.year() : today.year() - birthYear;
    if (today.month() < birth->month() || (today.month() == birth->month() && today.day() < birth->day()))
        --years;
    if (years >= 0 && years < 90)
        txtAge.setText(QString::number(years));
}

bool frmTeamsOpen::autoHelp() const
{
    return m_app.mainmenu().Help3D1->Value();
}
