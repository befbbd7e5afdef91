/*
 * Lets the user choose what a stat report covers: report kinds, single stats, game types, home or
 * away games, dates and named report setups. The choices live twice, in the controls and in the
 * app's ReportOptions record, and optionsFromControls and controlsFromOptions carry them across.
 * ShowStatFilter loads the record into the dialog, showModal waits, and finish stores the controls
 * back and hides the dialog, which ends the wait. The dialog stays loaded between showings, so
 * code that changes the record must have it loaded before the controls are stored again. A named
 * report is kept in an options file picked by its position in the chooser, and it is saved when
 * another is chosen or the dialog is unloaded.
 */
#include "reports/frmsorttype.h"
#include "platform/controlnames.h"
#include "platform/modalrun.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/screenfit.h"
#include "platform/tabkeys.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "reports/frmstatorder.h"
#include "reports/reportnamesfile.h"
#include "reports/reportoptionsfile.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "stats/statcatalogue.h"
#include "stats/statdescription.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <vector>

namespace {

// Indexed by flag number, so the order here must follow the constants in ReportOptions: entry 18
// is Rushing and entry 25 is Punt. Where a box stands on the page is decided separately in
// buildReportTab.
const char *const OptionCaptions[ReportOptions::FlagCount] = {
    "Offensive", "Defensive", "Kick Returns", "Kicking", "Penalties", "Percentages (x 100)",
    "Abbreviated Headings", "Show Player Numbers", "Auto Adjust Stat Grid", "Trim Opponent Names",
    "Group Cut and Traded", "Show Game Types", "Opponent's Stats", "Score by Periods", "User Defined Headings",
    "Separate Reports", "Show Coaches", "Games Played in", "Rushing", "Receiving", "Passing", "Other", "Kickoff",
    "Field Goal", "PAT", "Punt", "Show Points Scored", "Hide Players with Zero Stats in Selected Catagory",
    "Stat Description Key",
};

// Runs parallel to OptionCaptions. A null entry means that wireControls gives the box no hover
// handler; this holds for the eight parts, 18 to 25, and for 28.
const char *const OptionTips[ReportOptions::FlagCount] = {
    "Click to turn on/off all selected Offensive stats",
    "Click to turn on/off all selected Defensive stats",
    "Click to turn on/off all selected Special Team stats",
    "Click to turn on/off all selected kicking stats",
    "Click to turn on/off all selected penalty stats",
    "Click to toggel display of percentages between .50 and 50",
    "Click to toggel stat heading from full descriptions to abbreviations",
    "Click to turn on/off player uniform numbers",
    "Click to turn on/off automatic grid width adjustment",
    "Click to trim opponent's team names to 15 characters",
    "Group all players who were cut or traded from the team. (called Others)",
    "Click to turn on/off the game types (Season, Playoffs, etc.)",
    "Click to turn on/off the Opponent's stats if you have a player called Opponents",
    "Click to turn on/off the Scores by Quarter for any game printout only",
    "Click to use your own custom heading file (headings.inf)",
    "Click to make separate stat reports or to combine all selected stats into one report",
    "Click to display players marked as < Coach > in reports",
    "Click to display total number of games a player has played in",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "Click to display total points scored in player and team reports",
    "Click to prevent players without any stats in a selected category from printing in report",
    nullptr,
};

// Indexed by tab number, as are TabTips, Options, lblTabs and the first five pictures of Image1.
const char *const TabCaptions[5] = {"Report", "Offensive", "Kicking", "Defensive", "Penalties"};
const char *const TabTips[5] = {
    "Click to select Stat Types for Report", "Click to select which Offensive stats to display",
    "Click to select which Kicking stats to display", "Click to select which Defensive stats to display",
    "Click to select which Penalty stats to display",
};

const QString GameTypeHint = QStringLiteral("Select one or more game types for stat calculations");

// Tabs: where the pictures stand, the labels' tops (the chosen one 25 twips higher).
constexpr int TabLeft = 120, TabPitch = 1290, TabWidth = 1260, TabTop = 75, TabHeight = 405;
constexpr int TabLabelTop = 120, ChosenTabLabelTop = 95;
// PageTop works out at 75 + 405 - 15 = 465, so a page covers the last 15 twips of the tab pictures
// and the chosen tab seems to grow out of it.
constexpr int PageLeft = 120, PageTop = TabTop + TabHeight - 15, PageWidth = 8700, PageHeight = 7950;
constexpr int SideLeft = 9000, SideWidth = 3180;

// The stat tabs: groups of tick boxes under a heading. A negative code places the yards switch
// heading of that number; a box with an overlay shares its place with the yards-lost box.
struct Entry {
    int code;
    // Zero stands for no overlay, so box 0 cannot be used as one.
    int overlay = 0;
};
struct Section {
    // The slot in lblOptStats. Numbers 2 and 4 belong to the yards switches, which share that
    // container, so a section must not take them.
    int heading;
    const char *caption;
    std::vector<Entry> entries;
};

// Both ends are included: range(1, 4) gives boxes 1, 2, 3 and 4. When from is greater than to the
// result is empty.
std::vector<Entry> range(int from, int to)
{
    std::vector<Entry> out;
    for (int c = from; c <= to; ++c)
        out.push_back({c});
    return out;
}

// Keeps the order of the parts, which is the order in which the boxes run down the page.
std::vector<Entry> join(std::initializer_list<std::vector<Entry>> parts)
{
    std::vector<Entry> out;
    for (const auto &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Pairs two runs of codes box by box: overlaid(5, 10, 5) gives 5 with 10, 6 with 11 and so on up
// to 9 with 14.
std::vector<Entry> overlaid(int gained, int lost, int count)
{
    std::vector<Entry> out;
    for (int k = 0; k < count; ++k)
        out.push_back({gained + k, lost + k});
    return out;
}

// A code must appear once over the four stat tabs, because buildStatTabs files the boxes by code
// and a second one would replace the first. The gained and lost pairs are repeated in showYards,
// so a change to either list needs the same change in the other. Tab 0 has no sections here;
// buildReportTab fills it.
std::vector<Section> tabSections(int tab)
{
    switch (tab) {
    case 1:
        return {
            {1, "Rushing",
             join({{{0}}, range(1, 4), {{-2}}, overlaid(5, 10, 5), {{202, 204}, {203, 205}}, range(15, 17),
                   range(200, 201), range(206, 212)})},
            {3, "Receiving",
             join({range(18, 27), {{-4}}, overlaid(28, 33, 5), {{217, 219}, {218, 220}}, range(38, 40),
                   range(213, 216), range(221, 227)})},
            {5, "Passing", join({range(41, 49), range(228, 230)})},
            {6, "Other", join({range(50, 58), range(260, 261)})},
        };
    case 2:
        return {
            {7, "Kick Returns", join({range(59, 63), {{231}}})},
            {8, "Punt Returns", join({range(64, 68), {{232}}})},
            {9, "Field Goals", join({range(69, 81), range(233, 240)})},
            {10, "Extra Points", join({range(82, 84), {{241}}})},
            {11, "Kickoffs", join({range(85, 92), {{242}}})},
            {12, "Punts", join({range(93, 100), {{243}}})},
        };
    case 3:
        return {{13, "Defense", join({range(101, 118), range(244, 248)})}};
    case 4:
        return {
            {14, "Penalties", join({range(119, 130), range(249, 257)})},
            {15, "User Defined", range(131, 144)},
        };
    default:
        return {};
    }
}

constexpr int RowPitch = 225, ColumnWidth = 2800, BoxSide = 195;

// Red sits in the lowest byte, then green, then blue. So 8421504, which is 0x808080, gives a mid
// grey, and 128 gives a dark red.
QColor colourOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A tab with rounded upper corners: light when chosen, grey behind the page otherwise.
QImage tabPicture(bool chosen)
{
    QImage image(twipsToPixels(TabWidth), twipsToPixels(TabHeight), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first; the corners outside the rounded
    // shape then stay see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shape is made taller than the picture so that its lower corners are cut off: for the
    // chosen tab the rounding would start 1.5 pixels below the foot. The other tabs begin two
    // pixels lower and so look set back.
    const QRectF r(0.5, chosen ? 0.5 : 2.5, image.width() - 1.0, image.height() + 6.0);
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(chosen ? QColor(240, 240, 240) : QColor(200, 200, 200));
    p.drawPath(path);
    return image;
}

// A white square, with a check mark when ticked.
QImage tickPicture(bool ticked)
{
    const int side = twipsToPixels(BoxSide);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    // A one-pixel outline is drawn at x + width and y + height, so the sides are one less than the
    // picture to keep the right and bottom edges inside it.
    p.drawRect(0, 0, side - 1, side - 1);
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.drawLine(QPointF(2.5, side / 2.0), QPointF(side / 2.5, side - 3.0));
        p.drawLine(QPointF(side / 2.5, side - 3.0), QPointF(side - 2.5, 2.5));
    }
    return image;
}


// Builds the pages inside the constructor's initialiser list, because the members that follow take
// a page's widget as their parent. Options must therefore stay declared before those members in
// the class.
std::array<std::unique_ptr<Panel>, 5> tabPages(QWidget *parent)
{
    std::array<std::unique_ptr<Panel>, 5> pages;
    for (auto &page : pages)
        page = std::make_unique<Panel>(parent);
    return pages;
}

// Box 0 is filed in the catalogue and in m_statPick under CellZeroCode; the other boxes use their
// own number. Go through this whenever a box number becomes a stat code, or box 0 will read the
// wrong entry.
int codeOfBox(int box)
{
    return box == 0 ? StatCatalogue::CellZeroCode : box;
}

// The caption of a box that does not carry a user stat.
QString boxCaption(int code)
{
    // These two totals take their text from here; the other captions come from the catalogue's
    // long headings.
    if (code == 260)
        return QStringLiteral("Total Yards: Rush + Receive");
    if (code == 261)
        return QStringLiteral("Total Yards: Returns");
    return StatCatalogue::longHeading(codeOfBox(code));
}

QString userStatDefault(int n)
{
    return HeadingOptions::defaultUserStatNames().value(n);
}

} // namespace

// The dialog has no parent widget, and its single controls are members that live as long as it
// does. The body goes in a fixed order: build the controls, wire them, name them, then run
// Form_Load, which uses them.
frmSorttype::frmSorttype(App &app)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      Options(tabPages(this)),
      lblStatOptions(Options[0]->widget(), QStringLiteral("Stat Options")),
      lblReports(Options[0]->widget(), QStringLiteral("Select Report")),
      cmbReports(Options[0]->widget()),
      lblGrid1(Options[0]->widget(), QStringLiteral("1750")),
      lblInnings(Options[2]->widget(), QStringLiteral("Points for a kicked extra point")),
      txtInnings(Options[2]->widget()),
      fraAssisted(Options[3]->widget(), QStringLiteral("Assisted Tackles count as")),
      lblGameTypes(this, QStringLiteral("Game Type Filter ( select one or more )")),
      lstSortNames(this),
      txtSort(this),
      cmdOk(this, QStringLiteral("&OK")),
      cmdCancel(this, QStringLiteral("&Cancel")),
      cmdAll(this, QStringLiteral("C&lear")),
      cmdHelp(this, QStringLiteral("&Stat Order")),
      imgGlintwise(this),
      lblStatusLine(this),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Select Filter Options "));
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight));
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    // The four builders create what the later steps walk through. wireControls reaches into the
    // tick boxes, tabs and yards switches without testing for null, so it cannot be moved ahead of
    // them.
    buildTabs();
    buildReportTab();
    buildStatTabs();
    buildSideControls();
    // Enter belongs to the game-type list and the report chooser, not to a default button.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    wireControls();
    setReportTabOrder();
    // The step handed over is signed; stepTab wraps it round at both ends of the row of tabs.
    addTabStepKeys(*this, [this](int by) { guardedRun(m_app, [&] { stepTab(by); }); });

    nameControls({NAMED(Image1), NAMED(lblTabs), NAMED(Options), NAMED(chkStats), NAMED(lblStatOptions), NAMED(chkFrom),
                  NAMED(txtDate), NAMED(lblReports), NAMED(cmbReports), NAMED(lblGrid1), NAMED(imgOptStats),
                  NAMED(lblOptStats), NAMED(lblOptNames), NAMED(lblUserDef), NAMED(lblInnings), NAMED(txtInnings),
                  NAMED(fraAssisted), NAMED(optAssisted), NAMED(lblGameTypes), NAMED(lstSortNames), NAMED(txtSort),
                  NAMED(chkHome), NAMED(cmdOk), NAMED(cmdCancel), NAMED(cmdAll), NAMED(cmdHelp), NAMED(imgGlintwise),
                  NAMED(lblStatusLine)});

    // Comes last because it switches tabs, fills the chooser and reads the saved options into
    // controls that must already exist.
    Form_Load();
}

frmSorttype::~frmSorttype()
{
    // If the dialog is destroyed while showModal is still waiting, the wait has to end, or its
    // event loop would go on running for a dialog that is gone.
    if (m_loop)
        m_loop->quit();
}

// ================================================================ the controls

void frmSorttype::buildTabs()
{
    for (int k = 0; k < 5; ++k) {
        Image1[k] = std::make_unique<PictureBox>(this);
        Image1[k]->Move(TabLeft + k * TabPitch, TabTop, TabWidth, TabHeight);
    }
    // Pictures 6 and 7 are hidden stores for the plain and the chosen tab, which lblTabs_Click
    // copies from. Neither loop here creates picture 5, so code that walks the array must not
    // assume that the slot is filled.
    for (int k = 6; k < 8; ++k) {
        Image1[k] = std::make_unique<PictureBox>(this);
        Image1[k]->setPicture(tabPicture(k == 7));
        Image1[k]->setVisible(false);
    }
    for (int k = 0; k < 5; ++k) {
        lblTabs[k] = std::make_unique<Label>(this, QLatin1String(TabCaptions[k]));
        lblTabs[k]->Move(TabLeft + k * TabPitch + 60, TabLabelTop, TabWidth - 120, 240);
        lblTabs[k]->setAlignment(Label::AlignCenter);
        lblTabs[k]->setFontBold(true);
    }
    for (int k = 0; k < 5; ++k) {
        Options[k]->Move(PageLeft, PageTop, PageWidth, PageHeight);
        Options[k]->setBevelOuter(Panel::Raised);
        // Without its own background a child widget shows what lies behind it, here the feet of
        // the tab pictures.
        Options[k]->widget()->setAutoFillBackground(true);
        // The pages go above the tab pictures, so that the 15 twips where they overlap show the
        // page.
        Options[k]->widget()->raise();
    }
    for (auto &label : lblTabs)
        label->widget()->raise();
}

void frmSorttype::buildReportTab()
{
    QWidget *page = Options[0]->widget();
    lblStatOptions.Move(210, 120, 3000, 240);
    lblStatOptions.setFontBold(true);
    lblStatOptions.setForeColor(QColor(0, 0, 128));
    // There is a box for each flag, made in flag order and ticked to begin with.
    // optionsFromControls and controlsFromOptions use the whole array without null tests, so none
    // may be left out.
    for (int n = 0; n < ReportOptions::FlagCount; ++n) {
        chkStats[n] = std::make_unique<CheckBox>(page, QLatin1String(OptionCaptions[n]));
        chkStats[n]->setValueQuiet(CheckBox::Checked);
    }

    // The report kinds with their parts indented under them, then the presentation options.
    constexpr int top = 450, pitch = 300;
    // These lists hold flag numbers in the order shown. Together with box 27 below they place each
    // of the 29 flags once; a new flag needs a place here and in setReportTabOrder as well.
    const int kinds[] = {0, 18, 19, 20, 21, 1, 2, 3, 22, 23, 24, 25, 4};
    for (int row = 0; row < int(std::size(kinds)); ++row) {
        const int n = kinds[row];
        // The test relies on Rushing to Punt being one unbroken run of flag numbers, 18 to 25.
        // Those boxes are indented to 570 twips, the categories stand at 210.
        const bool part = n >= ReportOptions::Rushing && n <= ReportOptions::Punt;
        chkStats[n]->Move(part ? 570 : 210, top + row * pitch, 2300, 285);
    }
    const int middle[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int row = 0; row < int(std::size(middle)); ++row)
        chkStats[middle[row]]->Move(2850, top + row * pitch, 2800, 285);
    const int right[] = {15, 16, 17, 26, 28};
    for (int row = 0; row < int(std::size(right)); ++row)
        chkStats[right[row]]->Move(5800, top + row * pitch, 2750, 285);
    // This caption is too long for one column, so the box stands below the ten rows of the middle
    // column, at 450 + 3000 + 90 = 3540, and is wide enough to run on under the right one.
    chkStats[27]->Move(2850, top + 10 * pitch + 90, 5700, 285);

    for (int i = 0; i < 2; ++i) {
        chkFrom[i] = std::make_unique<CheckBox>(page, i == 0 ? QStringLiteral("From") : QStringLiteral("To"));
        chkFrom[i]->Move(210 + i * 2700, 4800, 840, 285);
        txtDate[i] = std::make_unique<TextBox>(page);
        txtDate[i]->Move(1080 + i * 2700, 4770, 1350, 315);
        txtDate[i]->setTextQuiet(i == 0 ? QStringLiteral("8/27/99") : QStringLiteral("12/27/99"));
        // Starts disabled and grey, which is the state chkFrom_Click gives the date of an unticked
        // box.
        txtDate[i]->setEnabled(false);
        txtDate[i]->setForeColor(colourOf(8421504));
    }
    lblReports.Move(210, 5460, 3000, 240);
    lblReports.setFontBold(true);
    cmbReports.Move(210, 5730, 3300, 315);
    cmbReports.setTextQuiet(QStringLiteral("Report1"));
    // Stays hidden and serves as storage: its caption carries nameColumnWidth from the record into
    // the dialog and back.
    lblGrid1.setVisible(false);
}

void frmSorttype::buildStatTabs()
{
    // The boxes made below must fill these 21 slots. optionsFromControls and controlsFromOptions
    // use the labels without a null test, so removing the box of a user stat from tabSections
    // would break both.
    for (int n = 0; n < 21; ++n)
        lblUserDef[n] = nullptr;
    for (int tab = 1; tab <= 4; ++tab) {
        QWidget *page = Options[tab]->widget();
        int column = 0, row = 0;
        // (7950 - 300) / 225 gives 34 rows to a column.
        const int rows = (PageHeight - 300) / RowPitch;
        auto at = [&](int r) { return 150 + r * RowPitch; };
        for (const Section &section : tabSections(tab)) {
            // The heading takes a row of its own. An overlay shares the row of its partner and so
            // adds nothing to the count.
            const int needed = 1 + int(section.entries.size());
            // A section is kept whole and moves to the next column when it does not fit. On the
            // Offensive tab Rushing takes 26 rows and Receiving 33; 26 + 33 is more than 34, so
            // Receiving starts column 1. Testing row > 0 keeps a section taller than a column from
            // leaving an empty column before it.
            if (row > 0 && row + needed > rows) {
                ++column;
                row = 0;
            }
            const int left = 150 + column * ColumnWidth;
            auto heading = std::make_unique<Label>(page, QLatin1String(section.caption));
            heading->Move(left, at(row), ColumnWidth - 150, RowPitch);
            heading->setFontBold(true);
            heading->setForeColor(QColor(0, 0, 128));
            lblOptStats[section.heading] = std::move(heading);
            ++row;
            for (const Entry &e : section.entries) {
                if (e.code < 0) {
                    // The caption is also the switch's state: lblOptStats_Click compares it with
                    // this exact text to decide which way to flip.
                    auto yards = std::make_unique<Label>(page, QStringLiteral("Yards +"));
                    yards->Move(left + 120, at(row), ColumnWidth - 270, RowPitch);
                    yards->setFontBold(true);
                    yards->setForeColor(Qt::black);
                    lblOptStats[-e.code] = std::move(yards);
                    ++row;
                    continue;
                }
                // Makes a box and its caption at the current row. The row counter is captured by
                // reference and moves on after both calls, so a yards-gained box and its
                // yards-lost partner land on the same spot.
                auto makeBox = [&](int code, bool shown) {
                    auto box = std::make_unique<PictureBox>(page);
                    box->Move(left, at(row) + 15, BoxSide, BoxSide);
                    box->setVisible(shown);
                    imgOptStats[code] = std::move(box);
                    const int user = StatCatalogue::userStatNumber(codeOfBox(code));
                    auto caption = std::make_unique<Label>(page, user >= 0 ? userStatDefault(user) : boxCaption(code));
                    caption->Move(left + 270, at(row), ColumnWidth - 420, RowPitch);
                    caption->setVisible(shown);
                    // The caption is filed by user stat number when the box carries a user stat,
                    // otherwise by box code. boxCaptionLabel looks it up by the same rule, and
                    // showYards expects its pairs under their box codes.
                    if (user >= 0) {
                        caption->setForeColor(QColor(128, 0, 0));
                        lblUserDef[user] = std::move(caption);
                    } else {
                        lblOptNames[code] = std::move(caption);
                    }
                };
                makeBox(e.code, true);
                // The partner starts hidden, which agrees with the "Yards +" caption the switch
                // starts with.
                if (e.overlay != 0)
                    makeBox(e.overlay, false);
                ++row;
            }
        }
        // Uses the row and column where the loop ended. On this tab the last section ends at row
        // 20 of column 2, so the label stands at 150 + 20 * 225 + 120 = 4770 twips and its text
        // box one row lower.
        if (tab == 2) {
            const int left = 150 + column * ColumnWidth;
            lblInnings.Move(left, at(row) + 120, ColumnWidth - 150, RowPitch);
            txtInnings.Move(left, at(row + 1) + 120, 600, 315);
            txtInnings.setTextQuiet(QStringLiteral("1"));
        }
        // The frame goes in the column after the last one used; the Defense section fits in column
        // 0, so that is at 150 + 2800 = 2950 twips.
        if (tab == 3) {
            const int left = 150 + (column + 1) * ColumnWidth;
            fraAssisted.Move(left, at(0), 2400, 900);
            for (int i = 0; i < 2; ++i) {
                optAssisted[i] = std::make_unique<OptionButton>(fraAssisted.widget(), &assistedGroup,
                                                                i == 0 ? QStringLiteral("1/2") : QStringLiteral("1"));
                optAssisted[i]->Move(240 + i * 1000, 390, 800, 285);
            }
            optAssisted[0]->setValueQuiet(true);
        }
    }
    // Box 248 is headed by user stat 4 per game.
    if (lblOptNames.count(248))
        lblOptNames[248]->setCaption(userStatDefault(4) + QStringLiteral("/Game"));
    // The two tick pictures are kept among the boxes under special indexes. Loops and handlers
    // take an index from TickedPictureIndex upwards for a picture and not a stat, so box codes
    // must stay below it.
    for (int k : {TickedPictureIndex, UntickedPictureIndex}) {
        imgOptStats[k] = std::make_unique<PictureBox>(this);
        imgOptStats[k]->setPicture(tickPicture(k == TickedPictureIndex));
        imgOptStats[k]->setVisible(false);
    }
}

void frmSorttype::buildSideControls()
{
    lblGameTypes.Move(SideLeft, 120, SideWidth, 420);
    lblGameTypes.setWordWrap(true);
    lblGameTypes.setFontBold(true);
    lstSortNames.Move(SideLeft, 570, SideWidth, 2700);
    // Extended selection lets several game types be chosen together; cmdOk_Click joins them into
    // one filter text.
    lstSortNames.setMultiSelect(ListBox::ExtendedSelect);
    txtSort.Move(SideLeft, 3360, SideWidth, 315);
    txtSort.setTextQuiet(QStringLiteral("All"));
    for (int i = 0; i < 2; ++i) {
        chkHome[i] = std::make_unique<CheckBox>(this, i == 0 ? QStringLiteral("Home") : QStringLiteral("Away"));
        chkHome[i]->Move(SideLeft + i * 1590, 3810, 1400, 285);
        chkHome[i]->setValueQuiet(CheckBox::Checked);
    }
    cmdOk.Move(SideLeft, 4410, 1530, 390);
    cmdCancel.Move(SideLeft + 1650, 4410, 1530, 390);
    cmdAll.Move(SideLeft, 4920, 1530, 390);
    cmdHelp.Move(SideLeft + 1650, 4920, 1530, 390);
    imgGlintwise.Move(SideLeft, 5520, 420, 420);
    imgGlintwise.setPicture(PictureBox::tipIcon(420));
    imgGlintwise.setToolTipText(QStringLiteral("Setting Up Reports"));
    // Lies along the foot of the form, over its full width, and shows the hover tips as well as
    // texts sent through SetStatFilterStatusLine.
    lblStatusLine.Move(0, FormHeight - 420, FormWidth, 420);
    lblStatusLine.setBorderStyle(1);
    lblStatusLine.setWordWrap(true);
}

// Connects the controls to their handlers. Those that change something run through guardedRun,
// while the plain hover tips are called directly. New boxes must exist before this runs, because
// the loops wire just what they find.
void frmSorttype::wireControls()
{
    for (int k = 0; k < 5; ++k) {
        lblTabs[k]->onClick = [this, k] { guardedRun(m_app, [&] { lblTabs_Click(k); }); };
        Image1[k]->onClick = [this, k] { guardedRun(m_app, [&] { lblTabs_Click(k); }); };
        lblTabs[k]->onMouseMove = [this, k](int, int, int, int) { hover(QLatin1String(TabTips[k])); };
    }
    for (int n = 0; n < ReportOptions::FlagCount; ++n) {
        chkStats[n]->onClick = [this, n] { guardedRun(m_app, [&] { chkStats_Click(n); }); };
        if (OptionTips[n])
            chkStats[n]->onMouseMove = [this, n](int, int, int, int) { hover(QLatin1String(OptionTips[n])); };
    }
    for (auto &[index, box] : imgOptStats) {
        // The two stored tick pictures are not boxes and get no handlers.
        if (index >= TickedPictureIndex)
            continue;
        // A plain copy, since the handlers outlive the loop and need the number by value.
        const int n = index;
        box->onClick = [this, n] { guardedRun(m_app, [&] { imgOptStats_Click(n); }); };
        // From the keyboard: Tab reaches the boxes of the tab shown, Space ticks or unticks one,
        // and its caption is underlined while it has the focus.
        box->widget()->setFocusPolicy(Qt::StrongFocus);
        box->onKeyPress = [this, n](int &key) {
            if (key != KeyCode::Space)
                return;
            key = 0;
            guardedRun(m_app, [&] { imgOptStats_Click(n); });
        };
        // Getting the focus also writes the stat's description, so someone working from the
        // keyboard sees the text that the mouse would bring up. The caption is looked up at the
        // time and tested, since a box may have no caption label.
        box->onGotFocus = [this, n] {
            if (Label *caption = boxCaptionLabel(n))
                caption->setFontUnderline(true);
            describeBox(n);
        };
        box->onLostFocus = [this, n] {
            if (Label *caption = boxCaptionLabel(n))
                caption->setFontUnderline(false);
        };
        box->onMouseMove = [this, n](int, int, int, int) { describeBox(n); };
    }
    // Of the headings, just these two are switches; the others are plain labels.
    for (int k : {2, 4}) {
        lblOptStats[k]->onClick = [this, k] { guardedRun(m_app, [&] { lblOptStats_Click(k); }); };
        // Tab reaches the switch too (underlined while it has the focus), and Space flips it.
        lblOptStats[k]->widget()->setFocusPolicy(Qt::StrongFocus);
        lblOptStats[k]->onKeyPress = [this, k](int &key) {
            if (key != KeyCode::Space)
                return;
            key = 0;
            guardedRun(m_app, [&] { lblOptStats_Click(k); });
        };
        lblOptStats[k]->onGotFocus = [this, k] { lblOptStats[k]->setFontUnderline(true); };
        lblOptStats[k]->onLostFocus = [this, k] { lblOptStats[k]->setFontUnderline(false); };
        lblOptStats[k]->onMouseMove = [this, k](int, int, int, int) {
            hover(k == 2 ? QStringLiteral("Click to turn switch between + yards and - yards rushing")
                         : QStringLiteral("Click to turn switch between + yards and - yards receiving"));
        };
    }
    for (int i = 0; i < 2; ++i) {
        chkFrom[i]->onClick = [this, i] { guardedRun(m_app, [&] { chkFrom_Click(i); }); };
        chkFrom[i]->onMouseMove = [this, i](int, int, int, int) {
            hover(i == 0 ? QStringLiteral("Click to display stats from the date entered")
                         : QStringLiteral("Click to display stats to the date entered"));
        };
        txtDate[i]->onMouseMove = [this, i](int, int, int, int) {
            hover(i == 0 ? QStringLiteral("Click to enter a date from which all games stats will be displayed (great "
                                          "for pitchers)")
                         : QStringLiteral("Click to enter a date to which all games stats will be displayed (great "
                                          "for pitchers)"));
        };
        chkHome[i]->onMouseMove = [this, i](int, int, int, int) {
            hover(i == 0 ? QStringLiteral("Check to include all <Home> games in report")
                         : QStringLiteral("Check to include all <Away> games in report"));
        };
    }
    txtInnings.onChange = [this] { guardedRun(m_app, [this] { txtInnings_Change(); }); };
    lstSortNames.onClick = [this] { guardedRun(m_app, [this] { lstSortNames_Click(); }); };
    lstSortNames.onDblClick = [this] { guardedRun(m_app, [this] { lstSortNames_DblClick(); }); };
    lstSortNames.onKeyPress = [this](int &key) { guardedRun(m_app, [&] { lstSortNames_KeyPress(key); }); };
    // Written straight to the status line and not through hover, so this hint appears even when
    // hover help is turned off.
    lstSortNames.onMouseMove = [this](int, int, int, int) { lblStatusLine.setCaption(GameTypeHint); };
    cmdOk.onClick = [this] { guardedRun(m_app, [this] { cmdOk_Click(); }); };
    cmdCancel.onClick = [this] { guardedRun(m_app, [this] { cmdCancel_Click(); }); };
    cmdAll.onClick = [this] { guardedRun(m_app, [this] { cmdAll_Click(); }); };
    cmdHelp.onClick = [this] { guardedRun(m_app, [this] { cmdHelp_Click(); }); };
    cmdOk.onMouseMove = [this](int, int, int, int) { hover(QStringLiteral("Summarize stats based on selected filters")); };
    cmdCancel.onMouseMove = [this](int, int, int, int) {
        hover(QStringLiteral("Cancel: Do not summarize stats at this time"));
    };
    cmdAll.onMouseMove = [this](int, int, int, int) { hover(QStringLiteral("Clear all the selected game type filters")); };
    cmdHelp.onMouseMove = [this](int, int, int, int) {
        hover(QStringLiteral("Click to set the permanant order the stats will be displayed in"));
    };
    imgGlintwise.onClick = [this] { guardedRun(m_app, [this] { imgGlintwise_Click(); }); };
    cmbReports.onClick = [this] { guardedRun(m_app, [this] { cmbReports_Click(); }); };
    cmbReports.onChange = [this] { guardedRun(m_app, [this] { cmbReports_Change(); }); };
    cmbReports.onGotFocus = [this] { guardedRun(m_app, [this] { cmbReports_GotFocus(); }); };
    cmbReports.onLostFocus = [this] { guardedRun(m_app, [this] { cmbReports_LostFocus(); }); };
    cmbReports.onKeyPress = [this](int &key) { guardedRun(m_app, [&] { cmbReports_KeyPress(key); }); };
    lblReports.onMouseMove = [this](int, int, int, int) { cmbReports_GotFocus(); };
}

// The folder recorded in the shell state wins, and the app's own launch folder is used when none
// is recorded. The report names and options files are read from and written to this folder.
QString frmSorttype::launchFolder() const
{
    const QString &recorded = m_app.record<ShellState>().LaunchFolder;
    return FileNames::withSlash(recorded.isEmpty() ? m_app.launchFolder() : recorded);
}

void frmSorttype::hover(const QString &text)
{
    // With hover help off the line keeps its last text, so messages put there by other code are
    // not wiped by a passing mouse.
    if (m_app.record<ShellState>().session.AutoHelp)
        lblStatusLine.setCaption(text);
}

// Judges by what is on screen: the box's picture is compared with the stored ticked one. It agrees
// with m_statPick because showPick sets the picture from the pick. A number without a box counts
// as not ticked.
bool frmSorttype::boxTicked(int n) const
{
    const auto it = imgOptStats.find(n);
    return it != imgOptStats.end() && it->second->Picture() == imgOptStats.at(TickedPictureIndex)->Picture();
}

// May return null, for a user stat number beyond the labels or for a box without a caption of its
// own, so callers must test the result.
Label *frmSorttype::boxCaptionLabel(int box) const
{
    const int user = StatCatalogue::userStatNumber(codeOfBox(box));
    if (user >= 0)
        return user < int(lblUserDef.size()) ? lblUserDef[std::size_t(user)].get() : nullptr;
    const auto it = lblOptNames.find(box);
    return it == lblOptNames.end() ? nullptr : it->second.get();
}

void frmSorttype::describeBox(int box)
{
    QString text;
    // The heading options come from the controls and not from the record, so a description follows
    // a change the user has just made but not yet confirmed. It is worked out even with hover help
    // off, as that is tested in hover.
    const HeadingOptions options = optionsFromControls().headingOptions();
    StatDescription(qint16(box), text, 2, m_headings, options, FileNames::withSlash(launchFolder()));
    hover(text);
}

void frmSorttype::showPick(int box)
{
    const auto it = imgOptStats.find(box);
    if (it == imgOptStats.end() || box >= TickedPictureIndex)
        return;
    // The text "-1" means picked; anything else, an empty entry included, shows as unticked. The
    // picture is found by box number but the pick by stat code, which differ for box 0.
    const bool ticked = m_statPick[size_t(codeOfBox(box))] == QLatin1String("-1");
    it->second->setPicture(imgOptStats.at(ticked ? TickedPictureIndex : UntickedPictureIndex)->Picture());
}

// ================================================================ record and controls

ReportOptions frmSorttype::optionsFromControls() const
{
    // Starts from a default record and copies in the state of the controls. Some values have no
    // obvious control: the dialog's result sits in the tag of txtSort, the name column width in a
    // hidden label and the picks in m_statPick.
    ReportOptions o;
    for (int n = 0; n < ReportOptions::FlagCount; ++n) {
        o.flags[size_t(n)] = chkStats[n]->Value();
        o.enabled[size_t(n)] = chkStats[n]->Enabled();
    }
    o.statPick = m_statPick;
    o.gameTypes = txtSort.Text();
    o.gameTypeList.clear();
    o.gameTypeSelected.clear();
    // The two lists run side by side: entry i of gameTypeSelected belongs to entry i of
    // gameTypeList.
    for (int i = 0; i < lstSortNames.ListCount(); ++i) {
        o.gameTypeList << lstSortNames.List(i);
        o.gameTypeSelected << lstSortNames.Selected(i);
    }
    for (int i = 0; i < 2; ++i) {
        o.homeAway[size_t(i)] = chkHome[i]->Value();
        o.homeAwayEnabled[size_t(i)] = chkHome[i]->Enabled();
        o.dateTicks[size_t(i)] = chkFrom[i]->Value();
        o.dates[size_t(i)] = txtDate[i]->Text();
    }
    // Choice 0 is the one captioned 1/2, so its value alone settles the flag.
    o.halfAssistedTackle = optAssisted[0]->Value();
    o.nameColumnWidth = lblGrid1.Caption();
    o.dialogResult = txtSort.Tag();
    o.filterAsked = m_tag;
    o.kickedPatPoints = txtInnings.Text();
    o.userStatNames.clear();
    for (const auto &name : lblUserDef)
        o.userStatNames << name->Caption();
    return o;
}

void frmSorttype::controlsFromOptions(const ReportOptions &o)
{
    // The old value is put back at the end instead of false, so a caller that is already syncing
    // stays protected from lstSortNames_Click after this returns.
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    for (int n = 0; n < ReportOptions::FlagCount; ++n) {
        const int value = o.flags[size_t(n)];
        // A value outside the check box states is skipped and the box keeps what it shows; the
        // enabled state is set either way.
        if (value >= CheckBox::Unchecked && value <= CheckBox::Grayed)
            chkStats[n]->setValueQuiet(value);
        chkStats[n]->setEnabled(o.enabled[size_t(n)]);
    }
    m_statPick = o.statPick;
    // The loop also meets the two stored pictures, which showPick turns away by their index.
    for (const auto &[box, picture] : imgOptStats)
        showPick(box);
    txtSort.setTextQuiet(o.gameTypes);
    txtSort.setTag(o.dialogResult);
    // Compares the length first and then item by item, stopping at the first difference, so that
    // the list is cleared and refilled just when the items have changed.
    bool sameList = lstSortNames.ListCount() == o.gameTypeList.size();
    for (int i = 0; sameList && i < lstSortNames.ListCount(); ++i)
        sameList = lstSortNames.List(i) == o.gameTypeList[i];
    if (!sameList) {
        lstSortNames.Clear();
        for (const QString &item : o.gameTypeList)
            lstSortNames.AddItem(item);
    }
    // An item with no matching entry in gameTypeSelected counts as not selected, so a shorter list
    // does no harm.
    for (int i = 0; i < lstSortNames.ListCount(); ++i)
        lstSortNames.setSelected(i, o.gameTypeSelected.value(i, false));
    for (int i = 0; i < 2; ++i) {
        const int home = o.homeAway[size_t(i)], tick = o.dateTicks[size_t(i)];
        if (home >= CheckBox::Unchecked && home <= CheckBox::Grayed)
            chkHome[i]->setValueQuiet(home);
        chkHome[i]->setEnabled(o.homeAwayEnabled[size_t(i)]);
        if (tick >= CheckBox::Unchecked && tick <= CheckBox::Grayed)
            chkFrom[i]->setValueQuiet(tick);
        txtDate[i]->setTextQuiet(o.dates[size_t(i)]);
        // Called by hand after the tick has been set quietly, so that the date box is enabled or
        // greyed to match.
        chkFrom_Click(i);
    }
    optAssisted[o.halfAssistedTackle ? 0 : 1]->setValueQuiet(true);
    lblGrid1.setCaptionQuiet(o.nameColumnWidth);
    m_tag = o.filterAsked;
    txtInnings.setTextQuiet(o.kickedPatPoints);
    // A record with fewer than 21 names leaves the rest at their default headings.
    for (int k = 0; k < 21; ++k)
        lblUserDef[k]->setCaptionQuiet(o.userStatNames.value(k, userStatDefault(k)));
    // Box 248 is headed after user stat 4, so its caption has to be renewed whenever those names
    // change.
    if (lblOptNames.count(248))
        lblOptNames[248]->setCaptionQuiet(lblUserDef[4]->Caption() + QStringLiteral("/Game"));
    m_syncing = wasSyncing;
}

void frmSorttype::loadFromRecord()
{
    controlsFromOptions(m_app.record<ReportOptions>());
}

// Replaces the whole record. Fields that optionsFromControls does not fill, such as
// dateWarningMark, go back to their defaults here.
void frmSorttype::storeToRecord()
{
    m_app.record<ReportOptions>() = optionsFromControls();
}

// ================================================================ loading and unloading

void frmSorttype::Form_Load()
{
    // The picks are blanked first because LoadReportOptions hands the current state of the dialog
    // to the file reader as its starting values.
    m_statPick.fill(QString());
    PlaceOverMainWindow(m_app, *this);
    lblTabs_Click(0);
    for (int k = 1; k <= 3; ++k) {
        lblTabs[k]->setEnabled(true);
        Image1[k]->setEnabled(true);
    }
    chkStats[ReportOptions::KickReturns]->setEnabled(true);
    // Sets a starting state for the categories; the options read below are then applied over it.
    for (int n = ReportOptions::Defensive; n <= ReportOptions::Penalties; ++n) {
        chkStats[n]->setValue(CheckBox::Checked);
        chkStats[n]->setEnabled(true);
    }
    txtSort.setText(QString());
    SetGeneralStatusLine(m_app, QStringLiteral("Select one or more game types. <Shift><Enter> for multiple. ex "
                                               "Season:Playoffs"));
    if (lstSortNames.ListCount() > 0)
        lstSortNames.setListIndex(0);
    // The chooser has no items yet, so this loads position 0 under the name standing in its text,
    // "Report1". The names are added afterwards.
    LoadReportOptions();
    lblTabs_Click(0);

    QStringList names;
    ReportNamesFile namesFile;
    // The order in the file matters: an item's position in the chooser decides which options file
    // belongs to it.
    namesFile.read(FileNames::find(launchFolder(), ReportNamesFile::fileName()), names);
    for (const QString &name : names)
        cmbReports.AddItem(name);
    // Puts the loaded options into the record at once, so StatFilterOptions can return them
    // without the dialog having been shown.
    storeToRecord();
}

// Run by showModal on each showing, to bring in what may have changed with the team: the extra
// point value, its game types and its user stat names.
void frmSorttype::Form_Activate()
{
    if (frmTeamsOpen *team = LiveTeamWindow(m_app))
        txtInnings.setText(team->kickedExtraPoint());

    const TeamState &team = m_app.record<TeamState>();
    // Falls back on the app's initial data folder while the team state has none. The result may
    // still be empty, which the tests below allow for.
    const QString dataFolder = FileNames::withSlash(team.DataFolder.isEmpty() ? m_app.initialDataFolder()
                                                                               : team.DataFolder);
    // The list keeps its items and their selection; only new types are added. A team without
    // a types file shows "ALL" alone.
    const bool wasSyncing = m_syncing;
    // Filling the list must not count as the user picking a type, so lstSortNames_Click is held
    // off meanwhile.
    m_syncing = true;
    if (lstSortNames.ListCount() == 0)
        lstSortNames.AddItem(QStringLiteral("ALL"));
    const QString types = QStringLiteral("types.dat");
    if (!dataFolder.isEmpty() && FileNames::existsNoCase(dataFolder, types)) {
        QStringList lines;
        TextFileReader reader;
        const bool read = reader.readAll(FileNames::find(dataFolder, types), lines);
        for (const QString &line : lines) {
            const QString type = line.trimmed();
            // Blank lines and lines reading DELETED are no game types and are passed over.
            if (type.isEmpty() || type == QLatin1String("DELETED"))
                continue;
            bool listed = false;
            // The search starts at 1, past the "ALL" item. Types added a moment ago are found too,
            // so one that occurs twice in the file is listed once. Case matters in the comparison.
            for (int i = 1; i < lstSortNames.ListCount() && !listed; ++i)
                listed = lstSortNames.List(i) == type;
            if (!listed)
                lstSortNames.AddItem(type);
        }
        // Reported after the loop, so that the lines which did arrive are listed first.
        if (!read)
            ReportRunError(m_app, reader.errorNumber());
    }
    m_syncing = wasSyncing;

    if (!team.TeamFileName.isEmpty()) {
        // Takes the text before the first dot, so a team file "Lions.old.tm" would lead to
        // "Lions.def".
        const QString stem = team.TeamFileName.section(QLatin1Char('.'), 0, 0);
        const QString name = stem + QStringLiteral(".def");
        QStringList lines;
        TextFileReader reader;
        // The parts are tested from left to right: the name must be a plain file name and be
        // present in the folder before anything is opened. If one test fails, read is false and
        // lines stays empty.
        const bool read = FileNames::isPlainFileName(name) && FileNames::existsNoCase(dataFolder, name) &&
                          reader.readAll(FileNames::find(dataFolder, name), lines);
        for (int k = 0; k < 21 && k + 1 < lines.size(); ++k)
            lblUserDef[k]->setCaption(lines[k + 1]);
        if (lblOptNames.count(248))
            lblOptNames[248]->setCaption(lblUserDef[4]->Caption() + QStringLiteral("/Game"));
        // A team whose folder has gone since it was opened has its games all the same: the
        // compile says the folder's files cannot be found.
        if ((!read || lines.size() < 22) && (dataFolder.isEmpty() || QFileInfo(dataFolder).isDir()))
            m_app.prompts().msgBox(
                QStringLiteral("You must enter game data before you can view stats. Press the [Game] button"));
    }
}

// Writes the current report's options and then the list of names. Both are taken from the
// controls, so the controls must be up to date and still exist when this is called.
void frmSorttype::Form_Unload()
{
    SaveReportOptions();
    QStringList names;
    for (int p = 0; p < cmbReports.ListCount(); ++p)
        names << cmbReports.List(p);
    ReportNamesFile namesFile;
    if (!namesFile.write(FileNames::find(launchFolder(), ReportNamesFile::fileName()), names))
        ReportRunError(m_app, namesFile.errorNumber());
}

void frmSorttype::LoadReportOptions()
{
    // A list index of -1 means that the text was typed or nothing is chosen yet; position 0 is
    // then used, with the chooser's text as the name.
    const int position = qMax(cmbReports.ListIndex(), 0);
    const QString name = cmbReports.ListIndex() >= 0 ? cmbReports.List(position) : cmbReports.Text();
    // The tag remembers which file the options on screen belong to. SaveReportOptions writes to
    // that file, whatever the chooser shows by then.
    cmbReports.setTag(ReportOptionsFile::fileNameFor(position));
    const QString folder = launchFolder();
    // The reader starts from the present state of the dialog, so values it does not change come
    // back to the controls as they were.
    ReportOptions options = optionsFromControls();
    ReportOptionsFile file;
    file.read(FileNames::find(folder, ReportOptionsFile::fileToRead(folder, position, name)), options);
    controlsFromOptions(options);
}

void frmSorttype::SaveReportOptions()
{
    const QString fileName = cmbReports.Tag().trimmed();
    lblStatusLine.setCaption(QStringLiteral("Storing defaults in ") + fileName);
    // Takes the app's prompts along, as the writer may have a question for the user; error numbers
    // come back through the callback.
    ReportOptionsFile::writeAsking(launchFolder(), fileName, optionsFromControls(), m_app.prompts(),
                                   [this](int number) { ReportRunError(m_app, number); });
}

// ================================================================ buttons and lists

void frmSorttype::finish(const QString &result)
{
    // The tag has to be set first, because storeToRecord reads the dialog's result from it. Hiding
    // comes last, since setVisible then ends the wait in showModal and the caller reads the
    // record.
    txtSort.setTag(result);
    storeToRecord();
    hide();
}

void frmSorttype::cmdOk_Click()
{
    // Builds the filter text with a colon on both sides of each type: Season and Playoffs give
    // ":Season:Playoffs:". If nothing is selected the text is still the single colon and becomes
    // "ALL".
    QString types = QStringLiteral(":");
    for (int i = 0; i < lstSortNames.ListCount(); ++i)
        if (lstSortNames.Selected(i))
            types += lstSortNames.List(i) + QLatin1Char(':');
    if (types == QLatin1String(":"))
        types = QStringLiteral("ALL");
    txtSort.setText(types);
    finish(QStringLiteral("Ok"));
    // Read after finish, so these are the options just confirmed. The key to the stats is shown
    // when both abbreviated headings and the key itself are ticked, and just when a viewer service
    // is there to show it.
    const ReportOptions &options = m_app.record<ReportOptions>();
    if (ViewerPort *viewer = m_app.service<ViewerPort>(); viewer)
        viewer->showStatKey(options.ticked(ReportOptions::Abbreviated) && options.ticked(ReportOptions::StatKey));
}

// Stores the controls as they stand, just as OK does; the result text is what tells the caller to
// stop. Changes made before cancelling therefore stay in the record.
void frmSorttype::cmdCancel_Click()
{
    finish(QStringLiteral("cancel"));
}

// Empties the filter text and the selection. Pressing OK after this gives "ALL", as no type is
// selected. The sync flag keeps the list's handler from writing a type back into the text.
void frmSorttype::cmdAll_Click()
{
    txtSort.setText(QString());
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    for (int i = 0; i < lstSortNames.ListCount(); ++i)
        lstSortNames.setSelected(i, false);
    m_syncing = wasSyncing;
}

void frmSorttype::cmdHelp_Click()
{
    ShowStatOrder(m_app);
}

void frmSorttype::lstSortNames_Click()
{
    if (m_syncing)
        return;
    const QString shown = txtSort.Text();
    // Picking a type replaces a filter text that begins with "all" or "ALL" by that type: "ALL"
    // becomes "Season:". Other spellings, such as "All", are not matched. cmdOk_Click builds the
    // text anew from the selection anyway.
    if ((shown.startsWith(QLatin1String("all")) || shown.startsWith(QLatin1String("ALL"))) &&
        lstSortNames.ListIndex() >= 0)
        txtSort.setText(lstSortNames.Text() + QLatin1Char(':'));
}

void frmSorttype::lstSortNames_DblClick()
{
    cmdOk_Click();
}

void frmSorttype::lstSortNames_KeyPress(int &keyAscii)
{
    if (keyAscii == KeyCode::Return) {
        keyAscii = 0;
        cmdOk_Click();
    }
}

// Offensive and Kicking have parts, and these can be changed just while their category is fully
// ticked; a grayed category disables them too. The ticks of the parts are left alone, so they are
// still there when the category is turned on again.
void frmSorttype::chkStats_Click(int index)
{
    if (index == ReportOptions::Offensive)
        for (int n = ReportOptions::Rushing; n <= ReportOptions::Other; ++n)
            chkStats[n]->setEnabled(chkStats[index]->Value() == CheckBox::Checked);
    if (index == ReportOptions::Kicking)
        for (int n = ReportOptions::Kickoff; n <= ReportOptions::Punt; ++n)
            chkStats[n]->setEnabled(chkStats[index]->Value() == CheckBox::Checked);
}

void frmSorttype::imgOptStats_Click(int index)
{
    if (!imgOptStats.count(index) || index >= TickedPictureIndex)
        return;
    // The entry is changed in place through the reference. An entry that is still empty counts as
    // unticked and becomes "-1" on the first click.
    QString &pick = m_statPick[size_t(codeOfBox(index))];
    pick = pick == QLatin1String("-1") ? QStringLiteral("0") : QStringLiteral("-1");
    showPick(index);
}

// Swaps the yards-gained boxes for the yards-lost ones that share their places. Visibility alone
// changes: the picks of the hidden boxes stay in m_statPick and still go into the record.
void frmSorttype::showYards(int heading, bool plus)
{
    Label &label = *lblOptStats.at(heading);
    label.setCaption(plus ? QStringLiteral("Yards +") : QStringLiteral("Yards -"));
    label.setForeColor(plus ? QColor(Qt::black) : colourOf(128));
    // For heading 2 the runs are 5 to 9 against 10 to 14, for heading 4 they are 28 to 32 against
    // 33 to 37. The two further pairs do not lie in a run and are added by hand.
    const int gained = heading == 2 ? 5 : 28, lost = heading == 2 ? 10 : 33;
    std::vector<std::pair<int, int>> pairs;
    for (int k = 0; k < 5; ++k)
        pairs.push_back({gained + k, lost + k});
    if (heading == 2)
        pairs.insert(pairs.end(), {{202, 204}, {203, 205}});
    else
        pairs.insert(pairs.end(), {{217, 219}, {218, 220}});
    for (const auto &[g, l] : pairs) {
        // Looking up with at() expects each code to have been built, so a pair listed here needs
        // its boxes in tabSections.
        imgOptStats.at(g)->setVisible(plus);
        lblOptNames.at(g)->setVisible(plus);
        imgOptStats.at(l)->setVisible(!plus);
        lblOptNames.at(l)->setVisible(!plus);
    }
}

void frmSorttype::lblOptStats_Click(int index)
{
    if (index != 2 && index != 4)
        return;
    // The caption holds the state: "Yards +" turns to minus, any other text turns to plus.
    showYards(index, lblOptStats.at(index)->Caption() != QLatin1String("Yards +"));
}

void frmSorttype::lblTabs_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    // Puts the five tabs back to the plain look first and then marks the chosen one, so the code
    // need not know which tab was open before.
    for (int k = 0; k < 5; ++k) {
        Options[k]->setVisible(false);
        Image1[k]->setPicture(Image1[6]->Picture());
        lblTabs[k]->setTop(TabLabelTop);
    }
    Options[index]->setVisible(true);
    Image1[index]->setPicture(Image1[7]->Picture());
    lblTabs[index]->setTop(TabLabelTop - 25);
    m_tab = index;
}

void frmSorttype::stepTab(int step)
{
    // In C++ the remainder of a negative number is negative, so 5 is added and the remainder taken
    // again: from tab 0 a step of -1 gives (-1 + 5) % 5 = 4, the last tab.
    const int index = ((m_tab + step) % 5 + 5) % 5;
    lblTabs_Click(index);
    if (index == 0) {
        cmbReports.widget()->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget *page = Options[std::size_t(index)]->widget();
    // Follows the focus chain once round, until it is back at the page, and stops at the first
    // widget there that Tab could reach. The visibility test passes over the hidden partner boxes.
    // If nothing qualifies, the focus stays where it was.
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void frmSorttype::chkFrom_Click(int index)
{
    // Just a full tick opens the date box; unticked and grayed both leave it disabled and grey.
    const bool on = chkFrom[index]->Value() == CheckBox::Checked;
    txtDate[index]->setEnabled(on);
    txtDate[index]->setForeColor(on ? QColor(Qt::black) : colourOf(8421504));
}

void frmSorttype::txtInnings_Change()
{
    // Acts when the box has been emptied, and once in the life of the dialog: the tag "Y" set
    // below stops the message from coming back.
    if (!txtInnings.Text().isEmpty() || txtInnings.Tag() == QLatin1String("Y"))
        return;
    m_app.prompts().msgBox(QStringLiteral("Note: Set the points for a kicked/run extra point in the Team Form ( top "
                                          "3rd box over ) to set this value."));
    txtInnings.setTag(QStringLiteral("Y"));
    if (frmTeamsOpen *team = LiveTeamWindow(m_app))
        team->resetExtraPointValues();
}

void frmSorttype::imgGlintwise_Click()
{
    const QStringList paragraphs{
        QStringLiteral("Game Types: Select one or more game types to compile your team's statistics for."),
        QStringLiteral("Advanced Reporting: Click Advanced to select other report filters like all games against one "
                       "opponent, played on any field, and between any given date."),
        QStringLiteral("Turn On/Off Statistics: Click the Offensive, Defensive, Penality tabs to turn on/off the "
                       "individual statistics in each category"),
        QStringLiteral("Reports:  Click the REPORT tab and turn on/off the Offensive, Defensive, Special Teams and "
                       "Penality Stats.  You can choose to have all reports combined together on one printout by "
                       "turning off the [ ] Separate Reports option."),
        QStringLiteral("Multiple Reports:  Click the REPORT tab, then select one of the 10 reports from the pull down "
                       "list.  Turn on/off the statistics you want for this report and they will be automatically "
                       "saved. Click in the Report# box and edit the report name.  Then press ENTER to save your "
                       "custom name for each report. This is great if you have a summary report you print for the "
                       "newspaper or conference."),
        QStringLiteral("The default sort field is only used for the Team stat reports"),
    };
    m_app.prompts().msgBox(paragraphs.join(QStringLiteral("\r\r")), Mb::OK,
                           QStringLiteral("Glintwise: Setting Up Reports"));
}

// ================================================================ named reports

void frmSorttype::cmbReports_Click()
{
    // Without a chosen item there is no position to load from, as when the text is being typed.
    if (cmbReports.ListIndex() < 0)
        return;
    // Saving must come before loading, because the chooser's tag still names the file of the
    // report being left. Going from report 0 to report 3 writes file 0, then reads file 3 and
    // moves the tag on. The other way round, the settings of the old report would be overwritten
    // unsaved.
    SaveReportOptions();
    LoadReportOptions();
    // Notes the position for cmbReports_LostFocus, which needs to know which report a typed name
    // belongs to.
    lblStatOptions.setTag(QString::number(cmbReports.ListIndex()));
}

void frmSorttype::cmbReports_Change()
{
    // Marks that the text has been edited; cmbReports_LostFocus and cmbReports_KeyPress do nothing
    // without this mark.
    lblReports.setTag(QStringLiteral("y"));
}

void frmSorttype::cmbReports_GotFocus()
{
    hover(QStringLiteral("Click to select from any of over 10 different reports that you can customize or rename"));
}

void frmSorttype::cmbReports_LostFocus()
{
    if (lblReports.Tag() != QLatin1String("y"))
        return;
    // Cleared before the question is put. When Enter brought us here the chooser still has the
    // focus, and the message box taking it would otherwise ask the same question a second time.
    lblReports.setTag(QString());
    // Clamped to the valid name positions, then tested against the real length of the list, which
    // may be shorter.
    const int position = qBound(0, storedInt(NumText::Val(lblStatOptions.Tag())), ReportNamesFile::NameCount - 1);
    if (position >= cmbReports.ListCount())
        return;
    const QString typed = cmbReports.Text();
    const int answer = m_app.prompts().msgBox(QStringLiteral("OK to rename report heading ") + cmbReports.List(position) +
                                                  QStringLiteral(" to ") + typed + QStringLiteral(" ?"),
                                              Mb::OKCancel, QStringLiteral("Set Report Heading"));
    if (answer == Answer::OK) {
        // The new name goes in at the same position, since the options file is found by position
        // and would otherwise belong to another report. The names reach their file in Form_Unload.
        cmbReports.RemoveItem(position);
        cmbReports.AddItem(typed, position);
        // Set quietly: choosing the item in the ordinary way would save and reload the report
        // through cmbReports_Click.
        cmbReports.setListIndexQuiet(position);
    } else {
        // The index passes through -1, so that setting the position again is a change even when
        // that item was already the current one.
        cmbReports.setListIndexQuiet(-1);
        cmbReports.setListIndex(position);
    }
}

// Enter after typing a new name asks about the rename there and then, as the tip tells the user,
// rather than only once the chooser loses the focus.
void frmSorttype::cmbReports_KeyPress(int &keyAscii)
{
    if (keyAscii != KeyCode::Return || lblReports.Tag() != QLatin1String("y"))
        return;
    keyAscii = 0;
    cmbReports_LostFocus();
}

// ================================================================ modal showing

void frmSorttype::showModal()
{
    // Qt takes up a new modality when a window is shown, so it has to be set before show.
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // Comes after show, so that a message it puts up appears over a dialog that is already on
    // screen.
    guardedRun(m_app, [this] { Form_Activate(); });
    // When RunModal returns true the dialog is closed, which closeEvent turns into a Cancel.
    if (RunModal(*this, m_app.record<StatFilterScript>(), m_loop))
        close();
}

void frmSorttype::setVisible(bool visible)
{
    // Fitted before the dialog appears, with the scroll area of an earlier showing passed back in
    // so that it can be used again.
    if (visible)
        m_scroll = fitFaceToScreen(*this, QSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight)), m_scroll);
    QDialog::setVisible(visible);
    // Every way of hiding the dialog passes through here, so OK, Cancel and HideStatFilter all end
    // the wait in showModal without touching the loop themselves.
    if (!visible && m_loop)
        m_loop->quit();
}

void frmSorttype::closeEvent(QCloseEvent *event)
{
    // The dialog stays loaded between reports; closing it is a Cancel.
    event->ignore();
    // A close that arrives while the dialog is hidden must do nothing, or it would replace a
    // stored "Ok" by "cancel".
    if (isVisible())
        guardedRun(m_app, [this] { cmdCancel_Click(); });
}

// Escape reaches a QDialog here and not through closeEvent, so it is led to the same Cancel.
void frmSorttype::reject()
{
    if (isVisible())
        guardedRun(m_app, [this] { cmdCancel_Click(); });
}

// ================================================================ the program's entry points

void frmSorttype::setReportTabOrder()
{
    // Tab starts at the report chooser, as the dialog opens, then walks the report page's boxes
    // column by column as they read (each category followed by its parts, the dates below), then
    // the game types, Home and Away and the buttons. The parts of a category came after every
    // other box, and the buttons before all of them.
    std::vector<QWidget *> order = {cmbReports.widget()};
    // Follows the places given in buildReportTab: left column, middle column, the wide box 27,
    // then the right column. A flag left out here would fall outside the chain set below.
    for (int k : {0, 18, 19, 20, 21, 1, 2, 3, 22, 23, 24, 25, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 27, 15, 16, 17,
                  26, 28})
        if (std::size_t(k) < chkStats.size() && chkStats[std::size_t(k)])
            order.push_back(chkStats[std::size_t(k)]->widget());
    for (int k = 0; k < 2; ++k) {
        order.push_back(chkFrom[std::size_t(k)]->widget());
        order.push_back(txtDate[std::size_t(k)]->widget());
    }
    for (Control *c : std::initializer_list<Control *>{&lstSortNames, &txtSort, chkHome[0].get(), chkHome[1].get(),
                                                       &cmdOk, &cmdCancel, &cmdAll, &cmdHelp})
        order.push_back(c->widget());
    setTabChain(order);
}

ReportOptions &StatFilterOptions(App &app)
{
    // Called for its effect: getting the window creates the dialog when there is none, and its
    // Form_Load fills the record returned here.
    app.window<frmSorttype>();
    return app.record<ReportOptions>();
}

QString ShowStatFilter(App &app, const QString &caption)
{
    frmSorttype &dialog = app.window<frmSorttype>();
    // Brings in changes that callers have made to the record since the last showing; without it
    // the controls would overwrite them when they are stored.
    dialog.loadFromRecord();
    dialog.setCaption(caption);
    dialog.showModal();
    // Just the text "cancel" counts as a refusal; any other result is returned as "Ok".
    return app.record<ReportOptions>().dialogResult == QLatin1String("cancel") ? QStringLiteral("cancel")
                                                                               : QStringLiteral("Ok");
}

void SetStatFilterStatusLine(App &app, const QString &text)
{
    // Writes to a dialog that is already loaded and does not create one for the sake of a message.
    if (frmSorttype *dialog = app.existing<frmSorttype>())
        dialog->lblStatusLine.setCaption(text);
}

// Moves the chooser off the report named "Player Analyzer" and on to the first one. Nothing
// happens when the dialog is not loaded, another report is current or the list is empty.
void LeavePlayerAnalyzer(App &app)
{
    frmSorttype *dialog = app.existing<frmSorttype>();
    if (dialog && dialog->cmbReports.Text() == QLatin1String("Player Analyzer") && dialog->cmbReports.ListCount() > 0)
        dialog->cmbReports.setListIndex(0);
}

void HideStatFilter(App &app)
{
    frmSorttype *dialog = app.existing<frmSorttype>();
    if (!dialog || !dialog->isVisible())
        return;
    // Stored before hiding, because UnloadStatFilter takes the record as the newer copy once the
    // dialog is hidden.
    dialog->storeToRecord();
    dialog->hide();
}

void UnloadStatFilter(App &app)
{
    frmSorttype *dialog = app.existing<frmSorttype>();
    if (!dialog)
        return;
    // While hidden the record is the newer; while shown the controls are.
    if (dialog->isVisible())
        dialog->storeToRecord();
    else
        dialog->loadFromRecord();
    // Must run before the dialog is deleted, as it saves from the controls. That is also why the
    // controls have just been matched with the record.
    dialog->Form_Unload();
    delete dialog;
    // The record belongs to the app and outlives the dialog. The marks of the last run are cleared
    // so that the next one does not start with an old answer.
    ReportOptions &options = app.record<ReportOptions>();
    options.filterAsked.clear();
    options.dialogResult.clear();
    options.dateWarningMark.clear();
}
