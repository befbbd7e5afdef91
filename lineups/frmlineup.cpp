/*
 * Shows the dialog that gathers the options for three printouts, one per tab: lineup cards, field
 * diagrams and a blank scorebook page. The constructor builds the controls in code, gives them
 * default values and lets Form_Load lay the saved settings over them; Form_Unload writes the
 * settings back once. Between those two points the controls themselves hold the state, some of it
 * in their tags, and printOptions and scorebookDesign read it out as records. Accepting the first
 * two tabs hides the dialog, which ends its modal loop and leaves the tab's number in the tag of
 * cmdOk[0], or "cancel"; the scorebook is printed from here with the dialog still open.
 */
#include "lineups/frmlineup.h"

#include "games/gameheadersteps.h"
#include "lineups/scorebookpage.h"
#include "platform/controlnames.h"
#include "platform/dialoglook.h"
#include "platform/filenames.h"
#include "platform/modalrun.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/tabkeys.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "platform/waitpointer.h"
#include "printing/dialogs/splitsample.h"
#include "printing/margincheck.h"
#include "printing/pagesetuprecord.h"
#include "printing/printhold.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamstate.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// Columns by rows, and the order carries meaning: optNumberUp_Click works the split out of the
// index alone, so index 5, "2x3", becomes 1 + 5 / 3 = 2 columns and 1 + 5 % 3 = 3 rows. A
// reordered caption would no longer match its sample.
const char *const Layouts[frmLineup::LayoutChoices] = {"1x1", "1x2", "1x3", "2x1", "2x2",
                                                        "2x3", "3x1", "3x2", "3x3"};

// The texts that change with the tab: buildCommon takes the tab caption, connectHints the hint,
// and lblTabs_Click puts the other three on the accept button and the two title lines.
struct TabText {
    const char *tab;
    const char *button;
    const char *title;
    const char *subtitle;
    const char *hint;
};

// Indexed by tab number, the same number that picks the panel in Options and that cmdOk_Click
// stores as the dialog's answer, so the three rows must stay in this order.
const TabText Tabs[3] = {
    {"Cards", "Create", "Create LineUp Cards", "single and multi", "Set options to print standard lineup cards"},
    {"Diagrams", "Print", "Print Diagrams", "Positional and Shooting",
     "Set options to print graphical field position layouts"},
    {"Scorebook", "Print", "Scorebook Designer", "for game scoring on paper",
     "Set options to print a blank scorebook page"},
};

// The sample page inside the frame of the diagrams per page, in twips.
constexpr int SampleLeft = 2655, SampleTop = 465, SampleWidth = 735, SampleHeight = 915;

// Where the tabs' labels rest, below the top of the strip; a chosen tab's stands 25 higher.
constexpr int TabLabelTop = 135;

// Indexed like chkOptions. The empty captions at 0, 1 and 7 belong to boxes that stand beside text
// boxes, whose editable text serves as the caption.
const char *const OptionCaptions[ScorebookOptions] = {"",          "", "On",   "Ball/Strike Box", "Team Name",
                                                      "Opponent",  "Date", "", "Auto Fit",     "Out Circle"};

const QString NoOpponentList =
    QStringLiteral("After you enter games you will get an opponents selection list to choose from");
const QString ColorPrinterText = QStringLiteral(
    "To print a color image of the lineup screen (old style from version 6.0) cancel this form and press the File > "
    "Print Form menu option.  If you get a blank page then lower your printer resolution to 300 DPI.");
const QString DiagramHelp = QStringLiteral(
    "Brindlecap New Diagram printer allows you to print up to 9 positional diagrams on one piece of paper.  Select "
    "the <Positioning> option to create a lineup sheet with up to 9 different positional diagrams.  Set the number "
    "of diagrams per page.  If you choose more diagrams than can fit on one page, multiple pages will be printed.  "
    "To print using the old method of a dumping a color raster image to 300 DPI printers press the color printer "
    "icon in the left hand corner.");
const QString ScorebookHelp = QStringLiteral(
    "Brindlecap New Scorebook page printer allows you to print custom scorebook pages to use at the game.  You "
    "define how many players you need.  You can also change the style of the field diagram by clicking on the "
    "selected diagram button.  Set you printer to portrait or landscape by clicking on the printer button.");

int px(int twips) { return twipsToPixels(twips); }

// Any value other than Checked counts as off. The overload below serves the check boxes that are
// plain members rather than held by pointer.
bool ticked(const std::unique_ptr<CheckBox> &box) { return box->Value() == CheckBox::Checked; }
bool ticked(const CheckBox &box) { return box.Value() == CheckBox::Checked; }
int tick(bool on) { return on ? CheckBox::Checked : CheckBox::Unchecked; }

// A tab of the strip: the chosen one light and joined to the page, the others darker.
QImage tabPicture(bool chosen)
{
    // Drawn at the size in pixels of one tab of the strip, 1140 by 420 twips.
    QImage image(px(1140), px(420), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shape reaches 6 pixels below the image, more than its corner radius of 5, so the lower
    // corners and the bottom edge are cut off and the tab looks open towards the page. The half
    // pixel puts the one-pixel outline on whole pixels.
    const QRectF r(0.5, 0.5, image.width() - 1.0, image.height() + 6.0);
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    p.fillPath(path, chosen ? QColor(224, 224, 224) : QColor(168, 168, 168));
    p.setPen(QPen(chosen ? Qt::white : QColor(208, 208, 208), 1));
    p.drawPath(path);
    return image;
}

// The four cell styles as the user sees them on the button.
QImage cellStylePicture(int style)
{
    // The picture is laid out in a fixed square of 40 pixels; the coordinates below are pixels of
    // that square and do not follow the twips conversion.
    const int side = 40;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const QPointF home(20, 33), first(30, 23), second(20, 13), third(10, 23);
    const QPolygonF diamond({home, first, second, third});
    // Styles 0 and 1 share one field drawing, and style 1 adds the numbers 1 to 9 to it. The
    // default branch draws style 3.
    switch (style) {
    case 0:
    case 1: {
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
        // this one starts at 30 degrees and sweeps 120, which makes a dome over the field.
        p.drawArc(QRectF(1, 1, 38, 58), 30 * 16, 120 * 16);
        p.drawLine(home, QPointF(1, 14));
        p.drawLine(home, QPointF(39, 14));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawPolygon(diamond);
        if (style == 1) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(7);
            p.setFont(font);
            // Each point is the left end of the digit's baseline, not its centre, which is why the
            // 2 can stand at 39 in a picture 40 pixels high.
            static const QPointF places[9] = {{18, 25}, {18, 39}, {30, 31}, {25, 19}, {6, 31},
                                              {11, 19}, {5, 10}, {18, 7}, {31, 10}};
            for (int k = 0; k < 9; ++k)
                p.drawText(places[k], QString::number(k + 1));
        }
        break;
    }
    case 2:
        p.drawLine(QPointF(20, 0), QPointF(20, side));
        p.drawLine(QPointF(0, 20), QPointF(side, 20));
        p.drawPolygon(QPolygonF({QPointF(20, 28), QPointF(28, 20), QPointF(20, 12), QPointF(12, 20)}));
        break;
    default:
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawPolygon(diamond);
        p.setPen(QPen(Qt::black, 1));
        for (const QPointF &base : {home, first, second, third})
            p.drawRect(QRectF(base.x() - 2.5, base.y() - 2.5, 5, 5));
        break;
    }
    // The frame comes last so that it covers the ends of the lines that run to the border. Its
    // size is one less than the side, since an outline at 40 would fall half outside the picture.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, side - 1, side - 1);
    return image;
}

// A small colour printer with a sheet coming out.
QImage colorPrinterPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(9, 2, 14, 10);
    p.fillRect(11, 5, 10, 2, Qt::red);
    p.fillRect(11, 8, 10, 2, Qt::blue);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(3, 12, 26, 12);
    p.fillRect(6, 15, 3, 3, Qt::green);
    p.fillRect(10, 15, 3, 3, Qt::yellow);
    // The sheet coming out overlaps the lower edge of the printer's body, rows 22 to 24, so it has
    // to be painted after the body.
    p.setBrush(Qt::white);
    p.drawRect(8, 22, 16, 7);
    return image;
}

// What the scorebook page uses of the open team window; a page without one has no roster.
class TeamWindowView : public ScorebookTeamView {
public:
    // The window may be null, and each method below tests for it, so the scorebook can be printed
    // with no team open.
    explicit TeamWindowView(frmTeamsOpen *window) : m_w(window) {}
    void setStatusLine(const QString &text) override
    {
        if (m_w)
            m_w->lblStatusLine.setCaption(text);
    }
    int rosterCount() const override { return m_w ? m_w->lstPlayers.ListCount() : 0; }
    QString rosterEntry(int index) const override { return m_w ? m_w->lstPlayers.List(index) : QString(); }
    ScorebookPlayer selectRosterEntry(int index) override
    {
        if (!m_w)
            return {};
        // As a click on the entry: the window may first ask about unsaved edits.
        m_w->lstPlayers.setListIndex(index);
        // Number and name come from the window's own boxes after the selection, not from the list
        // entry, so they are what the window shows at that moment.
        return {m_w->txtNumber.Text(), m_w->txtName.Text()};
    }
    QStringList positionCaptions() const override
    {
        // The list has 15 entries whatever the window holds: a missing window or label gives an
        // empty caption, so entry k is still field box k.
        QStringList captions;
        for (int box = 0; box < 15; ++box) {
            const Label *label = m_w ? m_w->lblFieldPosition[size_t(box)].get() : nullptr;
            captions << (label ? label->Caption() : QString());
        }
        return captions;
    }

private:
    // Not owned. The view is a local of printScorebook and is used only during that one print
    // call.
    frmTeamsOpen *m_w;
};

} // namespace

// C++ initialises members in the order the class declares them, not in the order of this list. The
// frames stand on the panels of Options, so makePages has to have filled it before the first of
// them is built.
frmLineup::frmLineup(App &app)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      Label1(this, QStringLiteral("Opponent")),
      cmbOpponents(this, ComboBox::DropDownCombo),
      Label3(this, QStringLiteral("Date")),
      txtDate(this),
      VScroll1(this),
      lblDate(this, QStringLiteral("Date")),
      Panel3D6(this),
      Options(makePages(this)),
      lblStatusLine(this),
      fraCardType(page(0), QStringLiteral("Card Type")),
      txtInnings(fraCardType.widget()),
      VScroll2(fraCardType.widget()),
      fraCardOptions(page(0), QStringLiteral("Options")),
      chkNotes(fraCardOptions.widget(), QStringLiteral("Include Notes")),
      chkNumber(fraCardOptions.widget(), QStringLiteral("Number Players 1,2,....")),
      chkSubs(fraCardOptions.widget(), QStringLiteral("Show players who are not on the court as Substitutes")),
      fraNumberUp(page(1), QStringLiteral("Diagrams Per Page")),
      Label2(fraNumberUp.widget(), QStringLiteral("Sample")),
      lstLineup(page(1)),
      Label5(page(1), QStringLiteral("Copies")),
      txtCopies(page(1)),
      fraDiagramType(page(1), QStringLiteral("Diagram Type")),
      Image2(page(1)),
      Label11(page(1), QStringLiteral("Print the Current Diagram in Color")),
      fraPlayers(page(2), QStringLiteral("Players")),
      fraSideSummary(page(2), QStringLiteral("Side Summary Box")),
      fraCellStyle(page(2), QStringLiteral("Cell Style")),
      fraTopHeader(page(2), QStringLiteral("Top Header")),
      fraBottomSummary(page(2), QStringLiteral("Bottom Summary Box")),
      fraIndent(page(2), QStringLiteral("Indent")),
      fraScoreOptions(page(2), QStringLiteral("Options")),
      cmdPicture(fraCellStyle.widget()),
      txtHeader(fraTopHeader.widget()),
      txtCopiesScore(fraScoreOptions.widget()),
      VScroll7(fraScoreOptions.widget()),
      cmbFonts(fraScoreOptions.widget(), ComboBox::DropDownCombo),
    m_app(app)
{
    setWindowTitle(QStringLiteral("Line Ups"));
    setFixedSize(px(DialogWidth), px(DialogHeight));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    applyDialogGrey(*this);

    // The order matters. buildDiagrams creates cmdClear[5] and imgCalculate[4], which
    // buildScorebook then places on its own tab, and connectHints dereferences controls that all
    // four builders made. Form_Load comes last in the constructor because it writes to controls on
    // every tab.
    buildCommon();
    buildCards();
    buildDiagrams();
    buildScorebook();
    connectHints();

    nameControls({NAMED(cmdOk), NAMED(Label1), NAMED(cmbOpponents), NAMED(Label3), NAMED(txtDate), NAMED(VScroll1),
                  NAMED(lblDate), NAMED(lblLineup), NAMED(Panel3D6), NAMED(Image1), NAMED(lblTabs), NAMED(Options),
                  NAMED(lblStatusLine), NAMED(fraCardType), NAMED(optLineup), NAMED(txtInnings), NAMED(VScroll2),
                  NAMED(fraCardOptions), NAMED(chkNotes), NAMED(chkNumber), NAMED(chkSubs), NAMED(fraNumberUp),
                  NAMED(optNumberUp), NAMED(Label2), NAMED(Label4), NAMED(lstLineup), NAMED(cmdClear), NAMED(Label5),
                  NAMED(txtCopies), NAMED(fraDiagramType), NAMED(optTeam), NAMED(chkOutline), NAMED(Image2),
                  NAMED(Label11), NAMED(imgCalculate), NAMED(fraPlayers), NAMED(fraSideSummary), NAMED(fraCellStyle),
                  NAMED(fraTopHeader), NAMED(fraBottomSummary), NAMED(fraIndent), NAMED(fraScoreOptions),
                  NAMED(txtHeading), NAMED(chkOn), NAMED(txtOptions), NAMED(VScroll6), NAMED(Label9),
                  NAMED(chkOptions), NAMED(txtHits), NAMED(chkHits), NAMED(cmdPicture), NAMED(Image3),
                  NAMED(txtHeader), NAMED(txtSummary), NAMED(txtCopiesScore), NAMED(VScroll7), NAMED(cmbFonts)});
    m_sample->setObjectName(QStringLiteral("Shape1"));

    // The tab captions take no focus: Ctrl+Tab and Ctrl+Page Down show the next tab, Ctrl+Shift+Tab
    // and Ctrl+Page Up the one before, as on any tabbed dialog, the focus on the tab's first box.
    addTabStepKeys(*this, [this](int step) {
        // The 3 is added because % keeps the sign in C++: one step back from tab 0 is (0 - 1 + 3)
        // % 3 = 2, the last tab, where -1 % 3 would give an index that lblTabs_Click ignores.
        lblTabs_Click((shownTab() + step + 3) % 3);
        const int tab = shownTab();
        QWidget *first = tab == 0 ? optLineup[0]->widget() : tab == 1 ? lstLineup.widget() : txtHeading[0]->widget();
        // lblTabs_Click has just sent the focus to the strip, so this has to come after it.
        if (first->isVisible())
            first->setFocus();
    });

    Form_Load();
}

// A modal run may still be waiting when the dialog is deleted; its loop is told to end. Without a
// run in progress there is no loop, hence the test.
frmLineup::~frmLineup()
{
    if (m_loop)
        m_loop->quit();
}

// Runs inside the constructor's initialiser list, so it works from its parameter alone and must
// not touch members that may not exist yet.
std::array<std::unique_ptr<Panel>, 3> frmLineup::makePages(QWidget *parent)
{
    std::array<std::unique_ptr<Panel>, 3> pages;
    for (auto &panel : pages)
        panel = std::make_unique<Panel>(parent);
    return pages;
}

// A spinner rests at 0 between 1 (the up arrow) and -1 (the down arrow).
static void makeSpinner(ScrollBar &bar, std::function<void()> change)
{
    // The minimum lies above the maximum on purpose: the up arrow moves a bar towards its minimum
    // and so yields 1, which the handlers can use directly as the step to add.
    bar.setMin(1);
    bar.setMax(-1);
    bar.setValueQuiet(0);
    // Attached after the bar has been put to rest, so that setting up the spinner cannot change
    // the value it serves.
    bar.onChange = std::move(change);
}

// Builds what stays the same on all tabs: the strip, the titles, the opponent and date row, the
// two buttons and the status line. Positions are in twips and relative to the control's parent.
void frmLineup::buildCommon()
{
    Panel3D6.Move(0, 0, 3600, 480);
    // Entries 6 and 7 are never shown. They keep the chosen and the plain tab picture, which
    // lblTabs_Click copies into entries 0 to 2.
    for (int n : {6, 7}) {
        Image1[size_t(n)] = std::make_unique<PictureBox>(Panel3D6.widget());
        Image1[size_t(n)]->setPicture(tabPicture(n == 6));
        Image1[size_t(n)]->setVisible(false);
    }
    for (int n = 0; n < 3; ++n) {
        auto &picture = Image1[size_t(n)];
        picture = std::make_unique<PictureBox>(Panel3D6.widget());
        // Tabs are 1140 wide at a pitch of 1170, so they start at 60, 1230 and 2400 and the last
        // ends at 3540, inside the strip's 3600.
        picture->Move(60 + n * 1170, 60, 1140, 420);
        picture->setStretch(true);
        picture->onClick = [this, n] { Image1_Click(n); };
    }
    // The labels are created after the pictures because Qt stacks later siblings on top; the other
    // way round the pictures would hide the captions.
    for (int n = 0; n < 3; ++n) {
        auto &label = lblTabs[size_t(n)];
        label = std::make_unique<Label>(Panel3D6.widget(), QLatin1String(Tabs[n].tab));
        label->Move(60 + n * 1170, TabLabelTop, 1140, 240);
        label->setAlignment(Label::AlignCenter);
        label->onClick = [this, n] { lblTabs_Click(n); };
    }

    lblLineup[0] = std::make_unique<Label>(this, QStringLiteral("Lineup Cards"));
    lblLineup[0]->Move(3720, 0, 3645, 330);
    lblLineup[0]->setFontSize(12);
    lblLineup[0]->setFontItalic(true);
    lblLineup[1] = std::make_unique<Label>(this, QStringLiteral("Based on Stats"));
    lblLineup[1]->Move(3720, 300, 3645, 240);
    for (auto &label : lblLineup)
        label->setAlignment(Label::AlignCenter);

    // The three pages lie exactly on top of each other; lblTabs_Click sees to it that one of them
    // is visible.
    for (auto &panel : Options) {
        panel->Move(60, 540, 7305, 3840);
        panel->setBevelOuter(Panel::Inset);
    }

    Label1.Move(60, 4470, 2280, 210);
    cmbOpponents.Move(60, 4695, 2280, 315);
    Label3.Move(2460, 4470, 1140, 210);
    txtDate.Move(2460, 4695, 1020, 315);
    VScroll1.Move(3480, 4695, 240, 315);
    makeSpinner(VScroll1, [this] { VScroll1_Change(); });
    lblDate.Move(3780, 4755, 1140, 210);

    cmdOk[0] = std::make_unique<CommandButton>(this, QStringLiteral("Create"));
    cmdOk[1] = std::make_unique<CommandButton>(this, QStringLiteral("Cancel"));
    cmdOk[0]->Move(4980, 4530, 1140, 450);
    cmdOk[1]->Move(6225, 4530, 1140, 450);
    // Enter accepts and Escape cancels, both ending in cmdOk_Click with the button's index, 0 or
    // 1.
    cmdOk[0]->setDefault(true);
    cmdOk[1]->setCancel(true);
    for (int k = 0; k < 2; ++k)
        cmdOk[size_t(k)]->onClick = [this, k] { cmdOk_Click(k); };

    lblStatusLine.Move(0, 5280, DialogWidth, 330);
    lblStatusLine.setAlignment(Label::AlignCenter);
    lblStatusLine.setBorderStyle(1);
}

// The lineup card tab. The values set here are starting values, which applyPrintOptions replaces
// when Form_Load runs.
void frmLineup::buildCards()
{
    fraCardType.Move(240, 180, 6825, 1260);
    optLineup[0] = std::make_unique<OptionButton>(fraCardType.widget(), &lineupGroup,
                                                  QStringLiteral("Standard Lineup Card"));
    optLineup[1] = std::make_unique<OptionButton>(fraCardType.widget(), &lineupGroup,
                                                  QStringLiteral("Multi Lineup Card"));
    optLineup[0]->Move(180, 300, 3000, 285);
    optLineup[1]->Move(180, 660, 2100, 285);
    txtInnings.Move(2340, 645, 540, 315);
    VScroll2.Move(2880, 645, 240, 315);
    makeSpinner(VScroll2, [this] { VScroll2_Change(); });
    for (auto &option : optLineup)
        option->onClick = [this] { optLineup_Click(); };
    // The button is set quietly and the handler then called by hand, so that the count box and its
    // spinner start out disabled, in step with the standard card.
    optLineup[0]->setValueQuiet(true);
    optLineup_Click();

    fraCardOptions.Move(240, 1620, 6825, 1380);
    chkNotes.Move(180, 300, 3000, 285);
    chkNumber.Move(180, 630, 3000, 285);
    chkSubs.Move(180, 960, 6450, 285);
    chkNotes.setValueQuiet(CheckBox::Unchecked);
    chkNumber.setValueQuiet(CheckBox::Checked);
    chkSubs.setValueQuiet(CheckBox::Checked);
}

// The diagrams tab. It also makes one button and one tip picture for the scorebook tab, because
// those share an array and a handler with the ones here.
void frmLineup::buildDiagrams()
{
    fraNumberUp.Move(120, 60, 3540, 1530);
    for (int k = 0; k < LayoutChoices; ++k) {
        auto &option = optNumberUp[size_t(k)];
        option = std::make_unique<OptionButton>(fraNumberUp.widget(), &numberUpGroup, QLatin1String(Layouts[k]));
        // Three buttons to a column, in the order of Layouts: k = 5 goes to column 1, row 2, that
        // is left 150 + 780 = 930 and top 330 + 660 = 990.
        option->Move(150 + (k / 3) * 780, 330 + (k % 3) * 330, 720, 285);
        option->onClick = [this, k] { optNumberUp_Click(k); };
    }
    Label2.Move(SampleLeft, SampleTop - 255, SampleWidth, 210);
    Label2.setAlignment(Label::AlignCenter);
    m_sample = new SplitSample(fraNumberUp.widget(), 4);
    m_sample->setGeometry(px(SampleLeft), px(SampleTop), px(SampleWidth) + 4, px(SampleHeight) + 4);

    static const char *const outlines[4] = {"Show Field Lines", "Print from Top to Bottom", "Print Heading",
                                            "Print Notes"};
    // Only the first two of these ticks are part of LineupPrintOptions. The heading and notes
    // boxes are therefore ticked again each time the dialog is built.
    for (int k = 0; k < 4; ++k) {
        chkOutline[size_t(k)] = std::make_unique<CheckBox>(page(1), QLatin1String(outlines[k]));
        chkOutline[size_t(k)]->Move(180, 1680 + k * 285, 3300, 270);
        chkOutline[size_t(k)]->setValueQuiet(CheckBox::Checked);
    }

    Label4[0] = std::make_unique<Label>(page(1), QStringLiteral("Select One or More"));
    Label4[0]->Move(3840, 90, 1800, 210);
    lstLineup.Move(3840, 330, 1080, 2400);
    lstLineup.setMultiSelect(ListBox::SimpleSelect);
    static const char *const buttons[6] = {"Clear", "1-2", "1-4", "All", "Printer Setup", "Print Setup"};
    // Buttons 0 to 3 change the selection in the list, while 4 and 5 both open the printer setup;
    // 5 belongs to the scorebook tab and gets its place in buildScorebook.
    for (int k = 0; k < 6; ++k) {
        QWidget *parent = k == 5 ? fraScoreOptions.widget() : page(1);
        cmdClear[size_t(k)] = std::make_unique<CommandButton>(parent, QLatin1String(buttons[k]));
        cmdClear[size_t(k)]->onClick = [this, k] { cmdClear_Click(k); };
    }
    // Beside the list, top down: 1-2, 1-4, All, Clear.
    for (int k : {1, 2, 3, 0})
        cmdClear[size_t(k)]->Move(5010, 330 + ((k + 3) % 4) * 420, 780, 360);
    Label5.Move(5940, 330, 1200, 210);
    txtCopies.Move(5940, 555, 720, 315);
    txtCopies.setText(QStringLiteral("1"));
    cmdClear[4]->Move(5940, 1170, 1260, 420);

    fraDiagramType.Move(5010, 2100, 2100, 900);
    // Although the frame is hidden, its buttons stay in use: applyPrintOptions presses one from
    // the saved options, and optTeam_Click fills the list to match.
    fraDiagramType.setVisible(false);
    optTeam[0] = std::make_unique<OptionButton>(fraDiagramType.widget(), &teamGroup, QStringLiteral("Positioning"));
    optTeam[1] = std::make_unique<OptionButton>(fraDiagramType.widget(), &teamGroup, QStringLiteral("With Notes"));
    for (int k = 0; k < 2; ++k) {
        optTeam[size_t(k)]->Move(120, 270 + k * 300, 1800, 285);
        optTeam[size_t(k)]->onClick = [this, k] { optTeam_Click(k); };
    }

    Image2.Move(180, 2880, 480, 480);
    Image2.setPicture(colorPrinterPicture());
    Image2.onClick = [this] { Image2_Click(); };
    Label11.Move(720, 3015, 3000, 210);

    // The indices 3 and 4 are what imgCalculate_Click uses to choose between the diagram help and
    // the scorebook help. Number 4 is placed later, by buildScorebook.
    for (int k : {3, 4}) {
        QWidget *parent = k == 3 ? page(1) : fraTopHeader.widget();
        imgCalculate[size_t(k)] = std::make_unique<PictureBox>(parent);
        imgCalculate[size_t(k)]->setPicture(PictureBox::tipIcon(300));
        imgCalculate[size_t(k)]->onClick = [this, k] { imgCalculate_Click(k); };
    }
    imgCalculate[3]->Move(6840, 3360, 300, 300);
}

// The scorebook tab. Each array of controls here is indexed as the matching array of
// ScorebookDesign, so the place of a control in its array decides which setting it edits and
// stores.
void frmLineup::buildScorebook()
{
    const ScorebookDesign design = defaultScorebookDesign();
    // Makes the pair for printed column j: the tick that turns the column on and, 240 twips to its
    // right, the box with its heading.
    const auto heading = [this](int j, QWidget *parent, int left, int top, int width) {
        chkOn[size_t(j)] = std::make_unique<CheckBox>(parent);
        chkOn[size_t(j)]->Move(left, top + 15, 225, 255);
        txtHeading[size_t(j)] = std::make_unique<TextBox>(parent);
        txtHeading[size_t(j)]->Move(left + 240, top, width, 285);
    };

    fraPlayers.Move(60, 0, 1500, 1170);
    for (int j = 0; j < 3; ++j)
        heading(j, fraPlayers.widget(), 120, 240 + j * 300, 1020);
    fraSideSummary.Move(1620, 0, 3060, 2400);
    // The side summary columns follow the players' columns in the same arrays, seven to a stack.
    // The ninth of them, n = 8, goes to left 90 + 990 = 1080 and top 240 + 300 = 540.
    for (int j = ScorebookDesign::FirstSideColumn; j < ScorebookColumns; ++j) {
        const int n = j - ScorebookDesign::FirstSideColumn;
        heading(j, fraSideSummary.widget(), 90 + (n / 7) * 990, 240 + (n % 7) * 300, 630);
    }

    // One parent for each option, in index order. The parent also fixes the origin for the Move
    // calls below, so a box given another parent needs new coordinates too.
    QWidget *const optionParents[ScorebookOptions] = {
        fraBottomSummary.widget(), fraBottomSummary.widget(), page(2), fraCellStyle.widget(), fraTopHeader.widget(),
        fraTopHeader.widget(), fraTopHeader.widget(), fraTopHeader.widget(), fraScoreOptions.widget(),
        fraCellStyle.widget()};
    for (int k = 0; k < ScorebookOptions; ++k)
        chkOptions[size_t(k)] = std::make_unique<CheckBox>(optionParents[k], QLatin1String(OptionCaptions[k]));
    static const char *const numberLabels[9] = {"Select", "Auto Fill Player Names", "Innings", "Batters", "Sub Lines",
                                                "Font", "Copies", "Top", "Left"};
    QWidget *const labelParents[9] = {fraCellStyle.widget(),    page(2),           fraCellStyle.widget(),
                                      page(2),                  page(2),           fraScoreOptions.widget(),
                                      fraScoreOptions.widget(), fraIndent.widget(), fraIndent.widget()};
    for (int k = 0; k < 9; ++k)
        Label9[size_t(k)] = std::make_unique<Label>(labelParents[k], QLatin1String(numberLabels[k]));
    QWidget *const numberParents[ScorebookNumbers] = {page(2), page(2), page(2), fraCellStyle.widget(),
                                                      fraIndent.widget(), fraIndent.widget()};
    for (int k = 0; k < ScorebookNumbers; ++k) {
        txtOptions[size_t(k)] = std::make_unique<TextBox>(numberParents[k]);
        // Only the first four numbers have arrows. Numbers 4 and 5, the top and left indents, are
        // typed, so VScroll6 must not be indexed with them.
        if (k < 4) {
            VScroll6[size_t(k)] = std::make_unique<ScrollBar>(numberParents[k]);
            makeSpinner(*VScroll6[size_t(k)], [this, k] { VScroll6_Change(k); });
        }
    }
    // Batters and sub lines under the players' headings, then the names filled in.
    Label9[3]->Move(120, 1245, 780, 210);
    txtOptions[0]->Move(900, 1200, 420, 285);
    VScroll6[0]->Move(1320, 1200, 240, 285);
    Label9[4]->Move(120, 1545, 780, 210);
    txtOptions[1]->Move(900, 1500, 420, 285);
    VScroll6[1]->Move(1320, 1500, 240, 285);
    // Its caption takes two lines.
    Label9[1]->Move(120, 1800, 1440, 390);
    Label9[1]->setWordWrap(true);
    chkOptions[2]->Move(120, 2205, 600, 255);
    txtOptions[2]->Move(900, 2190, 420, 285);
    VScroll6[2]->Move(1320, 2190, 240, 285);

    fraCellStyle.Move(4740, 0, 2505, 2400);
    Label9[2]->Move(120, 270, 720, 210);
    txtOptions[3]->Move(840, 225, 420, 300);
    VScroll6[3]->Move(1260, 225, 240, 300);
    // Four labels to a column: j = 5 has its tick at left 90 + 840 = 930 and top 645 + 300 = 945,
    // with the text box just right of it.
    for (int j = 0; j < ScorebookHitLabels; ++j) {
        chkHits[size_t(j)] = std::make_unique<CheckBox>(fraCellStyle.widget());
        chkHits[size_t(j)]->Move(90 + (j / 4) * 840, 645 + (j % 4) * 300, 225, 255);
        txtHits[size_t(j)] = std::make_unique<TextBox>(fraCellStyle.widget());
        txtHits[size_t(j)]->Move(330 + (j / 4) * 840, 630 + (j % 4) * 300, 540, 285);
    }
    Label9[0]->Move(1800, 555, 645, 210);
    Label9[0]->setAlignment(Label::AlignCenter);
    cmdPicture.Move(1845, 780, 600, 600);
    cmdPicture.onClick = [this] { cmdPicture_Click(); };
    chkOptions[9]->Move(90, 1860, 1200, 255);
    chkOptions[3]->Move(90, 2115, 1700, 255);
    // Hidden stores of the four style pictures. They must exist before applyScorebookDesign at the
    // end, because showCellStyle copies the button's icon from them.
    for (int style = 0; style < ScorebookCellStyles; ++style) {
        Image3[size_t(style)] = std::make_unique<PictureBox>(fraCellStyle.widget());
        Image3[size_t(style)]->setPicture(cellStylePicture(style));
        Image3[size_t(style)]->setVisible(false);
    }

    fraTopHeader.Move(60, 2490, 2415, 1335);
    // The last of these, option 7, is kept narrow because txtHeader begins at 360 on the same row
    // and would otherwise be overlapped.
    for (int k = ScorebookDesign::HeaderTeamName; k <= ScorebookDesign::HeaderOwnItem; ++k)
        chkOptions[size_t(k)]->Move(120, 240 + (k - 4) * 255, k == 7 ? 225 : 1500, 255);
    txtHeader.Move(360, 990, 1200, 285);
    // This text is not part of ScorebookDesign: it is neither saved nor restored, and
    // printScorebook passes it on separately.
    txtHeader.setText(QStringLiteral("Time:"));
    imgCalculate[4]->Move(1995, 270, 300, 300);

    fraBottomSummary.Move(2535, 2490, 2145, 810);
    // The four summary boxes are stored row by row, so the second row uses indices 2 and 3, and
    // the tick for a row is the option with the row's number.
    for (int row = 0; row < 2; ++row) {
        chkOptions[size_t(row)]->Move(90, 255 + row * 270, 225, 255);
        for (int k = 0; k < 2; ++k) {
            auto &box = txtSummary[size_t(row * 2 + k)];
            box = std::make_unique<TextBox>(fraBottomSummary.widget());
            box->Move(330 + k * 900, 240 + row * 270, 870, 270);
        }
    }
    fraIndent.Move(2535, 3330, 2145, 510);
    Label9[7]->Move(90, 255, 345, 210);
    txtOptions[4]->Move(450, 225, 540, 255);
    Label9[8]->Move(1080, 255, 405, 210);
    txtOptions[5]->Move(1500, 225, 540, 255);

    fraScoreOptions.Move(4740, 2490, 2505, 1335);
    Label9[6]->Move(90, 270, 600, 210);
    txtCopiesScore.Move(690, 225, 420, 300);
    VScroll7.Move(1110, 225, 240, 300);
    makeSpinner(VScroll7, [this] { VScroll7_Change(); });
    cmdClear[5]->Move(1425, 210, 990, 360);
    Label9[5]->Move(90, 660, 450, 210);
    cmbFonts.Move(540, 615, 1875, 315);
    cmbFonts.setSorted(true);
    cmbFonts.onClick = [this] { cmbFonts_Click(); };
    chkOptions[8]->Move(90, 990, 1500, 255);

    // Done after all controls exist, since it writes to each array above. Form_Load later applies
    // the design read from the file over it.
    applyScorebookDesign(design);
}

// Gives the controls their mouse-over texts. The handlers outlive this call, so they hold the text
// or the text function by value, along with the dialog itself.
void frmLineup::connectHints()
{
    // Hints go to the dialog's own line, whatever the main window's help button says.
    const auto hint = [this](Control &control, std::function<QString()> text) {
        // The text is asked for on each mouse move rather than once, so hints that quote another
        // box or depend on a tick follow what the user has entered since.
        control.onMouseMove = [this, text = std::move(text)](int, int, int, int) { lblStatusLine.setCaption(text()); };
    };
    const auto fixed = [&hint](Control &control, const QString &text) { hint(control, [text] { return text; }); };

    for (int n = 0; n < 3; ++n)
        fixed(*lblTabs[size_t(n)], QLatin1String(Tabs[n].hint));
    fixed(*optLineup[0], QStringLiteral("Print a standard lineup card using the current field layout"));
    // Quotes the count as it stands in the box at that moment, which is why this hint is a
    // function and not a fixed text.
    hint(*optLineup[1], [this] {
        return QStringLiteral("Print a Multi positional lineup card using the first ") + txtInnings.Text()
               + QStringLiteral(" field layouts");
    });
    fixed(chkNotes, QStringLiteral("Include the position notes below the 1..10 selection bar"));
    fixed(chkNumber, QStringLiteral("Check to number the players 1 - XX"));
    fixed(chkSubs, QStringLiteral("Move players not on the field to the right (SUB) column"));
    for (auto &option : optNumberUp)
        fixed(*option, QStringLiteral("Select the number of diagrams on one page"));
    static const char *const clearHints[5] = {"Clear all the selected number", "Select 1 thru 2", "Select 1 thru 4",
                                              "Select all", "Change printer or switch from portrait to landscape"};
    // Covers the five buttons of the diagrams tab; the sixth, on the scorebook tab, gets no hint
    // here.
    for (int k = 0; k < 5; ++k)
        fixed(*cmdClear[size_t(k)], QLatin1String(clearHints[k]));
    fixed(txtCopies, QStringLiteral("Print multiple copies"));
    fixed(*chkOutline[0], QStringLiteral("Turn on/off the border around each printed field layout"));
    hint(*chkOutline[1], [this] {
        return ticked(chkOutline[1]) ? QStringLiteral("diagrams will be numbered from top to bottom")
                                     : QStringLiteral("diagrams will be numbered from left to right");
    });
    fixed(*chkOutline[2], QStringLiteral("Print a heading using your team name, opponent and date"));
    fixed(Image2, QStringLiteral("Print the selected layout in a color raster format"));
    for (int j = 0; j < ScorebookHitLabels; ++j) {
        // Only the index is captured, and the label is read when the hint is shown, so an edited
        // label appears in its own hint.
        hint(*chkHits[size_t(j)], [this, j] {
            return QStringLiteral("Turn on/off the display of ") + txtHits[size_t(j)]->Text()
                   + QStringLiteral(" in each cell");
        });
    }
    fixed(cmdPicture, QStringLiteral("Click to select optional cell styles"));
    for (int row = 0; row < 2; ++row) {
        hint(*chkOptions[size_t(row)], [this, row] {
            return QStringLiteral("Turn on/off the bottom summary for ") + txtSummary[size_t(row * 2)]->Text()
                   + QLatin1Char('/') + txtSummary[size_t(row * 2 + 1)]->Text();
        });
    }
    fixed(*chkOptions[2],
          QStringLiteral("Turn on/off filling in players names (great for printing the opponents page)"));
    fixed(*chkOptions[3], QStringLiteral("Turn on/off the ball/strike boxes in each cell"));
    fixed(*chkOptions[4], QStringLiteral("Turn on/off the Team name in the heading"));
    fixed(*chkOptions[5], QStringLiteral("Turn on/off the Opponent name in the heading"));
    fixed(*chkOptions[6], QStringLiteral("Turn on/off the Date in the heading"));
    hint(*chkOptions[7], [this] {
        return QStringLiteral("Turn on/off the ") + txtHeader.Text() + QStringLiteral(" in the heading");
    });
    fixed(*chkOptions[8], QStringLiteral("Turn on/off the automatic spacing of the side summary to fit the page"));
    fixed(*chkOptions[9], QStringLiteral("Turn on/off the out (on deck) circle in each cell"));
    static const char *const numberHints[ScorebookNumbers] = {
        "Set the maximum number of batters", "Set the maximum number of subs for each batter",
        "Set the number player names to be automatically filled in", "Set the maximum number of innings needed",
        "Set the top margin (see File> Page Setup) for bottom", "Set the Left margin (see File> Page Setup) for right"};
    for (int k = 0; k < ScorebookNumbers; ++k)
        fixed(*txtOptions[size_t(k)], QLatin1String(numberHints[k]));
    for (auto &box : txtSummary)
        fixed(*box, QStringLiteral("Edit summary column names"));
    fixed(txtCopiesScore, QStringLiteral("Enter number of scorebook copies to print"));
}

// --- loading and unloading ---

void frmLineup::Form_Load()
{
    placeOverMainWindow();
    txtDate.setText(NumText::dateDashes(m_app.clock().today()));
    const frmTeamsOpen *team = m_app.existing<frmTeamsOpen>();
    // Only a starting value: it is among the options passed to the reader below, and
    // applyPrintOptions then writes the box from the reader's result.
    txtInnings.setText(team ? team->kickedExtraPoint() : QString());
    // As two clicks on the arrows: the date in the box's own form, and its weekday.
    stepDate(1);
    stepDate(-1);
    // The tag is the dialog's answer. It starts as "cancel" so that nothing is taken as an order
    // to print until cmdOk_Click has stored a tab number.
    cmdOk[0]->setTag(QStringLiteral("cancel"));
    fillFonts();
    lblTabs_Click(0);
    // Layout 5 is "2x3", six diagrams to a page. The handler is called by hand because the quiet
    // setting does not run it; it stores the index and splits the sample.
    optNumberUp[5]->setValueQuiet(true);
    optNumberUp_Click(5);
    readOpponents();

    // The saved settings come last so that they win over the defaults set so far. The print
    // options belong to the data folder, the scorebook design to the folder the program was
    // launched from.
    const TeamState &st = m_app.record<TeamState>();
    applyPrintOptions(readLineupPrintOptions(lineupPrintOptionsFileName(st.DataFolder), printOptions()).options);
    applyScorebookDesign(readScorebookDesign(scorebookDesignFileName(m_app.launchFolder()), scorebookDesign()).design);
}

void frmLineup::Form_Unload()
{
    // Closing the window runs this from closeEvent, and UnloadLineupDialog may call it again
    // before the dialog is deleted; the flag keeps the settings from being written twice.
    if (m_unloaded)
        return;
    // Set before the writing, because the message box below can let other events in and one of
    // them might lead back here.
    m_unloaded = true;
    const FileStatus written =
        writeLineupDialogSettings(lineupPrintOptionsFileName(m_app.record<TeamState>().DataFolder), printOptions(),
                                  scorebookDesignFileName(m_app.launchFolder()), scorebookDesign());
    // A failed write is reported and nothing more: the dialog goes away all the same.
    if (!written)
        m_app.prompts().msgBox(QLatin1String(SettingsWriteFailedMessage));
}

void frmLineup::placeOverMainWindow()
{
    PlaceDialogOverMainWindow(m_app, *this);
}

// Fills the font box and shows the font that the first preview box has. An error other than the
// missing printer is passed on to guardedRun, in which case no name is added.
void frmLineup::fillFonts()
{
    cmbFonts.Clear();
    guardedRun(m_app, [this] {
        QStringList names;
        try {
            names = ThePrinter(m_app).FontNames();
        } catch (const RunError &error) {
            if (error.number() != RunError::PrinterError)
                throw;
            // No printer yet: the dialog opens all the same (a card goes to the viewer), the
            // page's font chosen among the desktop's; printing a page says the printer is missing.
            names = QFontDatabase::families();
            names.sort(Qt::CaseInsensitive);
        }
        for (const QString &name : names)
            cmbFonts.AddItem(name);
    });
    // Set quietly, since choosing a font in the box would otherwise change the font of the preview
    // boxes through cmbFonts_Click.
    cmbFonts.setTextQuiet(txtHits[0]->FontName());
}

void frmLineup::readOpponents()
{
    const TeamState &st = m_app.record<TeamState>();
    // The dialog's own choice of list; the game window's list stays as that window set it.
    const QString shared = QStringLiteral("opponent.dat");
    // The setting "0" means one list for the whole folder. With any other value the team has its
    // own, so the stem "hawks" would give "hawks.opp".
    const QString name = m_app.record<ShellState>().session.OpponentListPerTeam == QLatin1String("0")
                             ? shared
                             : st.TeamStem + QStringLiteral(".opp");
    QStringList lines;
    const auto read = [&](const QString &file) {
        // Cleared on each attempt so that nothing left from the team's list is mixed with the
        // shared one. Without a data folder the attempt fails before any file is opened.
        lines.clear();
        TextFileReader reader;
        return !st.DataFolder.isEmpty() && reader.readAll(FileNames::join(st.DataFolder, file), lines);
    };
    // Without a list of the team's own, the opponents come from the folder's list, which the
    // game window fills as games are entered; the hint shows only when there is neither.
    bool whole = read(name);
    // The second attempt is skipped when the shared list was the first choice, as it would only
    // read the same file again.
    if (!whole && name != shared)
        whole = read(shared);
    for (const QString &line : lines)
        cmbOpponents.AddItem(line.trimmed());
    if (!whole)
        m_app.prompts().msgBox(NoOpponentList);
}

// Runs the dialog until it is hidden. The caller finds the outcome in the tag of cmdOk[0] and the
// choices in the controls, which keep their contents while hidden.
void frmLineup::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // When RunModal returns true the dialog is finished as if Cancel had been pressed: the tag
    // becomes "cancel" and the window is hidden.
    if (RunModal(*this, m_app.record<LineupDialogScript>(), m_loop))
        cmdOk_Click(1);
}

// Qt's hide() ends up here, so hiding the dialog by whatever route also ends the modal loop;
// cmdOk_Click and closeEvent rely on that.
void frmLineup::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

// Closing by the title bar counts as Cancel. Hiding ends the modal loop, and the settings are
// saved even though nothing is printed.
void frmLineup::closeEvent(QCloseEvent *event)
{
    // No order to print: the answer is "cancel", and the dialog goes (the App deletes it).
    cmdOk[0]->setTag(QStringLiteral("cancel"));
    hide();
    Form_Unload();
    event->accept();
}

// Does nothing when no dialog exists. Otherwise it ends a modal run, saves the settings and
// deletes the dialog, so whatever is still wanted from its controls has to be read before this
// call.
void UnloadLineupDialog(App &app)
{
    frmLineup *dialog = app.existing<frmLineup>();
    if (!dialog)
        return;
    dialog->hide();
    dialog->Form_Unload();
    delete dialog;
}

// --- the record the printers read ---

LineupPrintOptions frmLineup::printOptions() const
{
    LineupPrintOptions o;
    // Gives the index of the first pressed button in a group, or the fallback when none is
    // pressed.
    const auto chosen = [](const auto &buttons, int fallback) {
        for (size_t k = 0; k < buttons.size(); ++k)
            if (buttons[k]->Value())
                return int(k);
        return fallback;
    };
    // Should no layout button be pressed, the index that optNumberUp_Click last stored in the tag
    // of button 0 is used.
    o.numberUp = chosen(optNumberUp, storedInt(NumText::Val(optNumberUp[0]->Tag())));
    o.team = chosen(optTeam, 0);
    o.showFieldLines = ticked(chkOutline[0]);
    o.cardType = chosen(optLineup, 0);
    o.includeNotes = ticked(chkNotes);
    o.numberPlayers = ticked(chkNumber);
    o.showSubs = ticked(chkSubs);
    // Kept as the text that was typed, like the number of copies; neither is checked or converted
    // here.
    o.multiCardLayouts = txtInnings.Text();
    o.topToBottom = ticked(chkOutline[1]);
    o.copies = txtCopies.Text();
    return o;
}

// The reverse of printOptions. The numbers may come from a file, so each is clamped before it is
// used as an index: a layout of 12 becomes 8 and one of -1 becomes 0.
void frmLineup::applyPrintOptions(const LineupPrintOptions &o)
{
    // Choosing each button runs its handling, as a click on it would.
    const int numberUp = std::clamp(o.numberUp, 0, LayoutChoices - 1);
    optNumberUp[size_t(numberUp)]->setValueQuiet(true);
    optNumberUp_Click(numberUp);
    const int team = std::clamp(o.team, 0, 1);
    optTeam[size_t(team)]->setValueQuiet(true);
    // Refills the list of diagrams, so a selection made earlier is lost when options are applied.
    optTeam_Click(team);
    chkOutline[0]->setValue(tick(o.showFieldLines));
    optLineup[size_t(std::clamp(o.cardType, 0, 1))]->setValueQuiet(true);
    optLineup_Click();
    chkNotes.setValue(tick(o.includeNotes));
    chkNumber.setValue(tick(o.numberPlayers));
    chkSubs.setValue(tick(o.showSubs));
    txtInnings.setText(o.multiCardLayouts);
    chkOutline[1]->setValue(tick(o.topToBottom));
    txtCopies.setText(o.copies);
}

// Collects the design from the controls, for saving as well as for printing. The texts are taken
// as typed.
ScorebookDesign frmLineup::scorebookDesign() const
{
    ScorebookDesign d;
    d.font = cmbFonts.Text();
    // The cell style has no control of its own; it lives as a number in the tag of the picture
    // button, where showCellStyle put it.
    d.cellStyle = std::clamp(storedInt(NumText::Val(cmdPicture.Tag())), 0, ScorebookCellStyles - 1);
    for (int j = 0; j < ScorebookColumns; ++j) {
        d.columnOn[size_t(j)] = ticked(chkOn[size_t(j)]);
        d.columnHeading[size_t(j)] = txtHeading[size_t(j)]->Text();
    }
    for (int j = 0; j < ScorebookHitLabels; ++j) {
        d.hitOn[size_t(j)] = ticked(chkHits[size_t(j)]);
        d.hitLabel[size_t(j)] = txtHits[size_t(j)]->Text();
    }
    for (int k = 0; k < ScorebookOptions; ++k)
        d.options[size_t(k)] = ticked(chkOptions[size_t(k)]);
    for (int k = 0; k < ScorebookNumbers; ++k)
        d.numbers[size_t(k)] = txtOptions[size_t(k)]->Text();
    for (int k = 0; k < ScorebookSummaries; ++k)
        d.summary[size_t(k)] = txtSummary[size_t(k)]->Text();
    d.copies = txtCopiesScore.Text();
    return d;
}

// The reverse of scorebookDesign: a field added to one must be added to the other, or it will be
// lost between two openings of the dialog.
void frmLineup::applyScorebookDesign(const ScorebookDesign &d)
{
    // The font box's text alone: the preview boxes keep their font until the user picks one.
    cmbFonts.setTextQuiet(d.font);
    showCellStyle(d.cellStyle);
    for (int j = 0; j < ScorebookColumns; ++j) {
        chkOn[size_t(j)]->setValue(tick(d.columnOn[size_t(j)]));
        txtHeading[size_t(j)]->setText(d.columnHeading[size_t(j)]);
    }
    for (int j = 0; j < ScorebookHitLabels; ++j) {
        chkHits[size_t(j)]->setValue(tick(d.hitOn[size_t(j)]));
        txtHits[size_t(j)]->setText(d.hitLabel[size_t(j)]);
    }
    for (int k = 0; k < ScorebookOptions; ++k)
        chkOptions[size_t(k)]->setValue(tick(d.options[size_t(k)]));
    for (int k = 0; k < ScorebookNumbers; ++k)
        txtOptions[size_t(k)]->setText(d.numbers[size_t(k)]);
    for (int k = 0; k < ScorebookSummaries; ++k)
        txtSummary[size_t(k)]->setText(d.summary[size_t(k)]);
    txtCopiesScore.setText(d.copies);
}

// The single place that changes the cell style, so that the number in the tag and the picture on
// the button always agree.
void frmLineup::showCellStyle(int style)
{
    // Clamped first because the style may come from the settings file and is used as an index into
    // Image3 below.
    style = std::clamp(style, 0, ScorebookCellStyles - 1);
    cmdPicture.setTag(QString::number(style));
    // The icon needs a real Qt button underneath. With any other widget the style is still
    // recorded in the tag, only without a picture.
    if (auto *button = qobject_cast<QPushButton *>(cmdPicture.widget())) {
        const QImage picture = Image3[size_t(style)]->Picture();
        button->setIcon(QIcon(QPixmap::fromImage(picture)));
        button->setIconSize(picture.size());
    }
}

// The numbers of the selected diagrams, in list order. Each is read from the item's text and not
// from its position, so the first item, " 1", gives 1 and not 0.
QList<int> frmLineup::chosenLayouts() const
{
    QList<int> layouts;
    for (int k = 0; k < lstLineup.ListCount(); ++k)
        if (lstLineup.Selected(k))
            layouts << storedInt(NumText::Val(lstLineup.List(k)));
    return layouts;
}

// The visible page is the only record of the current tab; there is no separate variable to keep in
// step. Tab 0 is the answer when no page is visible.
int frmLineup::shownTab() const
{
    for (int n = 0; n < 3; ++n)
        if (Options[size_t(n)]->Visible())
            return n;
    return 0;
}

bool frmLineup::sampleLineShown(int k) const
{
    return m_sample->lineShown(k);
}

// --- handlers ---

void frmLineup::lblTabs_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    // All three tabs are put back to their plain look before the chosen one is raised, so the
    // method need not know which tab was shown before.
    for (int n = 0; n < 3; ++n) {
        Options[size_t(n)]->setVisible(false);
        Image1[size_t(n)]->setPicture(Image1[7]->Picture());
        lblTabs[size_t(n)]->setTop(TabLabelTop);
    }
    cmdOk[0]->setCaption(QLatin1String(Tabs[index].button));
    lblLineup[0]->setCaption(QLatin1String(Tabs[index].title));
    lblLineup[1]->setCaption(QLatin1String(Tabs[index].subtitle));
    Options[size_t(index)]->setVisible(true);
    Image1[size_t(index)]->setPicture(Image1[6]->Picture());
    lblTabs[size_t(index)]->setTop(TabLabelTop - 25);
    // The strip takes the focus only while the dialog is shown.
    if (isVisible())
        PassOver([this] { Panel3D6.widget()->setFocus(); });
}

// Index 0 accepts and 1 cancels. The tag then holds "0", "1" or "2" for the accepted tab, or
// "cancel".
void frmLineup::cmdOk_Click(int index)
{
    cmdOk[0]->setTag(QString::number(shownTab()));
    if (index == 1) {
        cmdOk[0]->setTag(QStringLiteral("cancel"));
        hide();
        return;
    }
    // The scorebook is printed at once and the dialog stays open for another page. The other two
    // tabs only hide the dialog, leaving their printing to the code that ran it.
    if (shownTab() == 2) {
        printScorebook();
        return;
    }
    hide();
}

void frmLineup::printScorebook()
{
    // Covers the whole method, including the message boxes that may come up during printing.
    const WaitPointer wait;
    guardedRun(m_app, [this] {
        // A report's page held in the printer goes out first: the scorebook gets a sheet of its own.
        PrintSurface &printer = PrinterForOwnSheets(m_app);
        PageSetup &setup = CurrentPageSetup(m_app);
        // The page's own indents stand for the left and top margins.
        QString top = txtOptions[ScorebookDesign::TopIndentBox]->Text();
        QString left = txtOptions[ScorebookDesign::LeftIndentBox]->Text();
        // The targets point at the two local strings, which CheckPrintMargins may rewrite; both
        // have to live until it returns.
        MarginTargets targets;
        targets.left = &left;
        targets.top = &top;
        // Half the difference between the paper and the printable area is taken as the unprintable
        // border on each side: 12240 wide with 11760 printable gives 240.
        CheckPrintMargins(m_app.prompts(), setup, (printer.Width() - printer.ScaleWidth()) / 2,
                          (printer.Height() - printer.ScaleHeight()) / 2, targets);
        // Written back to the boxes before scorebookDesign reads them below, so the page is
        // printed with the checked indents and the user sees them as well.
        txtOptions[ScorebookDesign::TopIndentBox]->setText(top);
        txtOptions[ScorebookDesign::LeftIndentBox]->setText(left);

        frmTeamsOpen *team = m_app.existing<frmTeamsOpen>();
        ScorebookPrintRequest request;
        request.settings = scorebookDesign();
        request.teamName = team ? team->txtTeam.Text() : QString();
        request.opponent = cmbOpponents.Text();
        request.date = txtDate.Text();
        request.txtHeader = txtHeader.Text();
        // Only the right and bottom margins come from the page setup here; left and top travel
        // inside the design as its two indents.
        request.marginRight = setup.marginInches(PageSetup::Right);
        request.marginBottom = setup.marginInches(PageSetup::Bottom);
        TeamWindowView view(team);
        const ScorebookPrintResult printed = printScorebookPage(printer, m_app.prompts(), view, request);
        // The print routine reports failure by number. Throwing it again lets guardedRun deal with
        // it in the same way as an error raised inside this block.
        if (printed.errorNumber != 0)
            throw RunError(printed.errorNumber);
    });
}

// Indices 0 to 3 are Clear, 1-2, 1-4 and All; 4 and 5 are the two setup buttons.
void frmLineup::cmdClear_Click(int index)
{
    if (index == 4 || index == 5) {
        printerSetup();
        return;
    }
    // The old selection goes first, so "1-2" after "All" leaves just two items selected instead of
    // adding to what was there.
    for (int k = 0; k < lstLineup.ListCount(); ++k)
        if (lstLineup.Selected(k))
            lstLineup.setSelected(k, false);
    // Clear falls through to a count of 0, so the loop below selects nothing.
    const int count = index == 1 ? 2 : index == 2 ? 4 : index == 3 ? lstLineup.ListCount() : 0;
    // Items the list does not have are skipped.
    for (int k = 0; k < std::min(count, lstLineup.ListCount()); ++k)
        lstLineup.setSelected(k, true);
}

void frmLineup::printerSetup()
{
    RunPrinterSetup(m_app, PrinterDialogUse::SetUp);
}

// Fills the list for the diagram type: layouts 1 to 10 with the first selected for index 0, or the
// team's players with none selected otherwise.
void frmLineup::optTeam_Click(int index)
{
    lstLineup.Clear();
    if (index == 0) {
        for (int layout = 1; layout <= 10; ++layout)
            lstLineup.AddItem(QStringLiteral(" %1").arg(layout));
        lstLineup.setSelected(0, true);
        return;
    }
    const TeamLines &lines = m_app.record<TeamState>().lines;
    for (int line = 3; line <= lines.TeamLineCount && line < lines.PlayerNames.size(); ++line)
        lstLineup.AddItem(lines.PlayerNames[line]);
}

// The number of layouts matters only for the multi lineup card, so its box and spinner are enabled
// with that choice alone.
void frmLineup::optLineup_Click()
{
    const bool multi = optLineup[1]->Value();
    txtInnings.setEnabled(multi);
    VScroll2.setEnabled(multi);
}

void frmLineup::optNumberUp_Click(int index)
{
    if (index < 0 || index >= LayoutChoices)
        return;
    // The index goes into the tag of button 0 whichever button was clicked; printOptions looks for
    // it there.
    optNumberUp[0]->setTag(QString::number(index));
    const int columns = 1 + index / 3, rows = 1 + index % 3;
    m_sample->setSplit(columns, rows);
}

void frmLineup::cmdPicture_Click()
{
    // Each click moves to the next style and starts over after the last: 0, 1, 2, 3, then 3 + 1 =
    // 4 becomes 0.
    const int style = storedInt(NumText::Val(cmdPicture.Tag())) + 1;
    showCellStyle(style > 3 ? 0 : style);
}

// Shows the chosen font in the cell label boxes as a preview. The design itself takes the font
// from the text of cmbFonts.
void frmLineup::cmbFonts_Click()
{
    for (auto &box : txtHits)
        box->setFontName(cmbFonts.Text());
}

void frmLineup::Image2_Click()
{
    if (frmTeamsOpen *team = m_app.existing<frmTeamsOpen>())
        team->lblStatusLine.setCaption(QStringLiteral("Printing Field Layout"));
    m_app.prompts().msgBox(ColorPrinterText);
}

void frmLineup::imgCalculate_Click(int index)
{
    if (index == 3)
        m_app.prompts().msgBox(DiagramHelp);
    else if (index == 4)
        m_app.prompts().msgBox(ScorebookHelp);
}

// Moves the date by the given step, 1 or -1 from the spinner. The weekday is worked out from the
// new text, so the label has to be set after the box.
void frmLineup::stepDate(int direction)
{
    // The calendar's own days, 29 February included; a text that is no date stays as it is.
    if (!GameHeaderSteps::readDate(txtDate.Text()))
        return;
    txtDate.setText(GameHeaderSteps::dateStep(txtDate.Text(), direction));
    lblDate.setCaption(GameHeaderSteps::weekdayOf(txtDate.Text()));
}

// The floor blocks downward steps only, and a null floor means there is none. With a floor of 1, a
// box at "1" stays there on the down arrow and becomes "2" on the up arrow.
void frmLineup::stepNumber(TextBox &box, int step, const double *floor)
{
    const double value = NumText::Val(box.Text());
    if (step < 0 && floor && value <= *floor)
        return;
    box.setText(NumText::CStr(value + step));
}

void frmLineup::VScroll1_Change()
{
    // Putting the bar back to 0 at the end is itself a change of value; the test for 0 stops that
    // from counting as another step. The bar has to return to rest or the same arrow could not
    // step again.
    const int step = VScroll1.Value();
    if (step == 0)
        return;
    stepDate(step);
    VScroll1.setValue(0);
}

void frmLineup::VScroll2_Change()
{
    const int step = VScroll2.Value();
    if (step == 0)
        return;
    // Passed without a floor, unlike the scorebook's numbers and copies.
    stepNumber(txtInnings, step, nullptr);
    VScroll2.setValue(0);
}

void frmLineup::VScroll6_Change(int index)
{
    ScrollBar &bar = *VScroll6[size_t(index)];
    const int step = bar.Value();
    if (step == 0)
        return;
    // The floor of 0 lets each of the four scorebook numbers be stepped down to none, but not
    // below.
    static const double zero = 0;
    stepNumber(*txtOptions[size_t(index)], step, &zero);
    bar.setValue(0);
}

void frmLineup::VScroll7_Change()
{
    const int step = VScroll7.Value();
    if (step == 0)
        return;
    // At least one copy: the down arrow stops at 1, though another number can still be typed into
    // the box.
    static const double one = 1;
    stepNumber(txtCopiesScore, step, &one);
    VScroll7.setValue(0);
}
