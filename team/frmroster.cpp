/*
 * Runs a modal dialog with three pages: which roster columns to print, in what order, and how
 * mailing labels look, the last of which it prints itself. The constructor builds the controls,
 * wires them and then fills them from roster.dat and the team's title file; until Form_Unload
 * writes them back, the controls and labelFont are the only store of the settings. m_tab tells the
 * first button whether to print labels or to leave an answer in its tag and hide. Hiding passes
 * through setVisible, which ends the loop that showModal waits in. UnloadRoster then saves before
 * it destroys the dialog.
 */
#include "team/frmroster.h"
#include "platform/controlnames.h"
#include "platform/modalrun.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/tabkeys.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/mailinglabels.h"
#include "team/rosteroptions.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

const QString OptionsFileName = QStringLiteral("roster.dat");

// The position in this table is the category number used by chkRoster, by the ItemData of lstOrder
// and by RosterOptions. It has to match the order of lblTeam in the team window, because
// categoryCaption looks up either one with the same number.
const char *const DesignCaptions[15] = {
    "Name", "Number", "Address", "City", "State", "Zip", "Phone ", "Position",
    "Grade", "Age", "Height", "Notes", "Category 1", "Category 2", "Date of Birth",
};

const char *const TabCaptions[3] = {"Report", "Order", "Labels"};
const char *const TabTitles[3] = {"Select Categories", "Set Order", "Create Mailing Labels"};
const char *const TabTips[3] = {"Set options to customize your roster", "Set order of categories",
                                "Print mailing labels"};

// The order of these eight rows is shared by LabelTips, SpinnerSteps, txtLabels, VScroll6, the
// saved label texts and the array given to LabelSheet::fromTexts. Moving a row means moving it in
// all of them.
const char *const LabelCaptions[8] = {
    "Labels Accross", "Labels Down", "Top Margin (inches)", "Side Margin (inches)",
    "Spacing Top to Bottom", "Spacing Left to Right", "Label Width (inches)", "Label Height (inches)",
};
const char *const LabelTips[8] = {
    "Set the number of labels accross the page",
    "Set the number of labels down the page",
    "Set the margin from the top edge to the first label",
    "Set the margin from the left edge to the first label",
    "Set the spacing between labels top to bottom",
    "Set the spacing between labels left to right",
    "Set the width of each label in inches",
    "Set the height of each label in inches",
};
// What one press of an arrow adds or takes away: whole labels for the two counts, a tenth for the
// label height and a hundredth for the other measures.
constexpr double SpinnerSteps[8] = {1, 1, 0.01, 0.01, 0.01, 0.01, 0.01, 0.1};

const char *const UpDownCaptions[3] = {"Move &Up", "Move &Down", "&Reset"};
const char *const UpDownTips[3] = {"Move category up (left) in the report order",
                                   "Move category down (right) in the report order", "Restore the default order"};

// Tabs: where the pictures stand and the labels' tops, plain and chosen.
constexpr int TabLeft = 120, TabPitch = 1290, TabWidth = 1260, TabTop = 75, TabHeight = 405;
// The chosen tab's caption stands 25 twips higher than the others, in step with tabPicture, which
// draws a plain tab two pixels lower.
constexpr int TabLabelTop = 135, ChosenTabLabelTop = 110;

// Packs a colour into one number with red in the lowest byte, so QColor(0, 0, 128) gives 128 *
// 65536 = 8388608. Alpha is dropped. colourOf must stay its exact inverse, or the label colour
// would change with each load and save.
qint64 colourValue(const QColor &c)
{
    return qint64(c.red()) + qint64(c.green()) * 256 + qint64(c.blue()) * 65536;
}

// Takes the three bytes apart again: 8388608 gives red 0, green 0, blue 128. Bits above the lowest
// 24 are masked off, so whatever number the options hold yields components from 0 to 255.
QColor colourOf(qint64 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A tab with rounded upper corners: light when chosen, grey behind the page otherwise.
QImage tabPicture(bool chosen)
{
    QImage image(twipsToPixels(TabWidth), twipsToPixels(TabHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle reaches past the foot of the image, so its lower rounded corners and bottom
    // edge are cut off and the tab seems to run into the page. The half-pixel offsets centre the
    // one-pixel pen on whole pixels.
    const QRectF r(0.5, chosen ? 0.5 : 2.5, image.width() - 1.0, image.height() + 6.0);
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(chosen ? QColor(240, 240, 240) : QColor(200, 200, 200));
    p.drawPath(path);
    // Only the chosen tab gets white lines inside its left and top edges, which make it look
    // raised.
    if (chosen) {
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(2.5, image.height()), QPointF(2.5, 5));
        p.drawLine(QPointF(5, 1.5), QPointF(image.width() - 5, 1.5));
    }
    return image;
}

// A blue disc with a white question mark.
QImage helpPicture(int sideTwips)
{
    QImage image(twipsToPixels(sideTwips), twipsToPixels(sideTwips), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = image.width() - 1;
    const QRectF disc(0.5, 0.5, side, side);
    p.setPen(QPen(QColor(0, 40, 120), 1));
    p.setBrush(QColor(20, 90, 200));
    p.drawEllipse(disc);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(side * 0.7));
    f.setBold(true);
    // The font size was set in pixels from the disc's side, so the question mark keeps its
    // proportion to the disc at whatever size is asked for.
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// The three tab pages, made first so that their controls can be made on them.
std::array<std::unique_ptr<Panel>, 3> tabPages(QWidget *parent)
{
    std::array<std::unique_ptr<Panel>, 3> pages;
    for (auto &page : pages)
        page = std::make_unique<Panel>(parent);
    return pages;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// Options is declared before the controls that take Options[n]->widget() as parent; declared after
// them, it would not exist yet when they ask for their page.
frmRoster::frmRoster(App &app)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      Options(tabPages(this)),
      lblHeading(Options[0]->widget(), QStringLiteral("Report Title")),
      txtHeading(Options[0]->widget()),
      lstOrder(Options[1]->widget()),
      chkCenter(Options[2]->widget(), QStringLiteral("Center Text")),
      lblFont(Options[2]->widget(), QStringLiteral("Abc")),
      lblStatusLine(this),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Roster Filter"));
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight));
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    buildTabs();
    buildReportTab();
    buildOrderTab();
    buildLabelsTab();

    cmdOk[0] = std::make_unique<CommandButton>(this, QStringLiteral("OK"));
    cmdOk[1] = std::make_unique<CommandButton>(this, QStringLiteral("Cancel"));
    cmdOk[0]->Move(3720, 4500, 1230, 390);
    cmdOk[1]->Move(5100, 4500, 1230, 390);
    cmdOk[1]->setCancel(true);
    // The design value: a dialog closed any way but OK counts as cancelled.
    cmdOk[0]->setTag(QStringLiteral("1"));
    // Elements 0 to 3 stay null, so code that walks this array has to allow for that.
    imgCalculate[4] = std::make_unique<PictureBox>(this);
    imgCalculate[4]->Move(150, 4530, 330, 330);
    imgCalculate[4]->setPicture(helpPicture(330));
    imgCalculate[4]->setToolTipText(QStringLiteral("Help"));
    lblStatusLine.Move(0, FormHeight - 360, FormWidth, 360);
    lblStatusLine.setBorderStyle(1);

    wireControls();

    nameControls({NAMED(Image1), NAMED(lblTabs), NAMED(lblLineup), NAMED(Options), NAMED(chkRoster), NAMED(lblHeading),
                  NAMED(txtHeading), NAMED(lstOrder), NAMED(cmdUpDown), NAMED(lblLabels), NAMED(txtLabels),
                  NAMED(VScroll6), NAMED(chkCenter), NAMED(lblFont), NAMED(cmdLabels), NAMED(cmdOk),
                  NAMED(imgCalculate), NAMED(lblStatusLine)});

    // Comes last because loading reaches into everything built above: lblTabs_Click changes the
    // pages, tab pictures, title and the caption of cmdOk[0], and readOptions fills the boxes and
    // the list.
    Form_Load();
}

frmRoster::~frmRoster()
{
    // A dialog destroyed while a wait is still running ends that wait, which would otherwise go on
    // for a window that no longer exists.
    if (m_loop)
        m_loop->quit();
}

// --- the controls ---

void frmRoster::buildTabs()
{
    // Tabs start at 120, 1410 and 2700 twips, which leaves a gap of 30 between one and the next.
    for (int k = 0; k < 3; ++k) {
        Image1[k] = std::make_unique<PictureBox>(this);
        Image1[k]->Move(TabLeft + k * TabPitch, TabTop, TabWidth, TabHeight);
    }
    for (int k = 0; k < 3; ++k) {
        lblTabs[k] = std::make_unique<Label>(this, QLatin1String(TabCaptions[k]));
        lblTabs[k]->Move(TabLeft + k * TabPitch + 60, TabLabelTop, TabWidth - 120, 240);
        lblTabs[k]->setAlignment(Label::AlignCenter);
        lblTabs[k]->setFontBold(true);
    }
    // The title starts at 4020, just right of the last tab, which ends at 2700 + 1260 = 3960.
    lblLineup[0] = std::make_unique<Label>(this);
    lblLineup[0]->Move(4020, 150, 2310, 285);
    lblLineup[0]->setAlignment(Label::AlignRight);
    lblLineup[0]->setFontBold(true);
    lblLineup[0]->setForeColor(QColor(0, 0, 128));
    // The page covers the foot of the tabs; the captions stand over their pictures.
    for (int k = 0; k < 3; ++k) {
        // The page begins at 75 + 405 - 15 = 465, so it overlaps the tabs by 15 twips and leaves
        // no gap, and it ends at 4395, above the buttons at 4500.
        Options[k]->Move(120, TabTop + TabHeight - 15, FormWidth - 240, 3930);
        Options[k]->setBevelOuter(Panel::Raised);
        Options[k]->widget()->setAutoFillBackground(true);
        Options[k]->widget()->raise();
    }
    for (auto &label : lblTabs)
        label->widget()->raise();
}

void frmRoster::buildReportTab()
{
    QWidget *page = Options[0]->widget();
    for (int n = 0; n < 15; ++n) {
        chkRoster[n] = std::make_unique<CheckBox>(page, QLatin1String(DesignCaptions[n]));
        // Fills three columns of five from top to bottom: category 7 goes to column 1, row 2, at
        // left 2220 and top 960.
        chkRoster[n]->Move(210 + (n / 5) * 2010, 180 + (n % 5) * 390, 1950, 285);
    }
    lblHeading.Move(210, 2370, 3000, 225);
    txtHeading.Move(210, 2610, 5760, 315);
}

void frmRoster::buildOrderTab()
{
    QWidget *page = Options[1]->widget();
    lstOrder.Move(210, 120, 3540, 3705);
    for (int k = 0; k < 3; ++k) {
        cmdUpDown[k] = std::make_unique<CommandButton>(page, QLatin1String(UpDownCaptions[k]));
        cmdUpDown[k]->Move(3960, 180 + k * 480, 2010, 375);
    }
}

void frmRoster::buildLabelsTab()
{
    QWidget *page = Options[2]->widget();
    for (int k = 0; k < 8; ++k) {
        const int top = 180 + k * 450;
        lblLabels[k] = std::make_unique<Label>(page, QLatin1String(LabelCaptions[k]));
        lblLabels[k]->Move(210, top + 45, 2490, 225);
        txtLabels[k] = std::make_unique<TextBox>(page);
        txtLabels[k]->Move(2730, top, 900, 315);
        txtLabels[k]->setAlignment(TextBox::AlignRight);
        VScroll6[k] = std::make_unique<ScrollBar>(page);
        VScroll6[k]->Move(3630, top, 255, 315);
        // Rests at 0: the upper arrow gives 1, the lower -1.
        VScroll6[k]->setMin(1);
        // The maximum lies below the minimum on purpose: VScroll6_Change reads the value as a
        // direction, not as a position.
        VScroll6[k]->setMax(-1);
        VScroll6[k]->setValueQuiet(0);
    }
    chkCenter.Move(4140, 180, 1830, 285);
    lblFont.Move(4140, 600, 1830, 1170);
    lblFont.setAlignment(Label::AlignCenter);
    lblFont.setBorderStyle(1);
    lblFont.setBackColor(Qt::white);
    cmdLabels[1] = std::make_unique<CommandButton>(page, QStringLiteral("&Font"));
    cmdLabels[1]->Move(4140, 1950, 1830, 375);
    cmdLabels[0] = std::make_unique<CommandButton>(page, QStringLiteral("R&eset"));
    cmdLabels[0]->Move(4140, 2430, 1830, 375);
}

void frmRoster::wireControls()
{
    // Caption and picture of a tab both lead to lblTabs_Click, so a click on either shows the
    // page. Handlers that act run inside guardedRun; those that only write a hint are called
    // directly.
    for (int k = 0; k < 3; ++k) {
        lblTabs[k]->onClick = [this, k] { guardedRun(m_app, [&] { lblTabs_Click(k); }); };
        Image1[k]->onClick = [this, k] { guardedRun(m_app, [&] { lblTabs_Click(k); }); };
        lblTabs[k]->onMouseMove = [this, k](int, int, int, int) { lblTabs_MouseMove(k); };
        cmdUpDown[k]->onClick = [this, k] { guardedRun(m_app, [&] { cmdUpDown_Click(k); }); };
        cmdUpDown[k]->onMouseMove = [this, k](int, int, int, int) { cmdUpDown_MouseMove(k); };
    }
    for (int k = 0; k < 2; ++k) {
        cmdOk[k]->onClick = [this, k] { guardedRun(m_app, [&] { cmdOk_Click(k); }); };
        cmdOk[k]->onMouseMove = [this, k](int, int, int, int) { cmdOk_MouseMove(k); };
        cmdLabels[k]->onClick = [this, k] { guardedRun(m_app, [&] { cmdLabels_Click(k); }); };
        cmdLabels[k]->onMouseMove = [this, k](int, int, int, int) { cmdLabels_MouseMove(k); };
    }
    for (int k = 0; k < 8; ++k) {
        VScroll6[k]->onChange = [this, k] { guardedRun(m_app, [&] { VScroll6_Change(k); }); };
        txtLabels[k]->onMouseMove = [this, k](int, int, int, int) { txtLabels_MouseMove(k); };
    }
    chkCenter.onMouseMove = [this](int, int, int, int) { chkCenter_MouseMove(); };
    imgCalculate[4]->onClick = [this] { guardedRun(m_app, [this] { imgCalculate_Click(4); }); };

    // The tab captions take no focus: Ctrl+Tab and Ctrl+Page Down show the next tab, Ctrl+Shift+Tab
    // and Ctrl+Page Up the one before, as on any tabbed dialog, with the focus on the tab's first box.
    const auto stepTab = [this](int step) {
        guardedRun(m_app, [&] {
            // Adding 3 keeps the left side of the remainder from going negative: from tab 0 one
            // step back gives (0 - 1 + 3) % 3 = 2, and from tab 2 one step on gives 6 % 3 = 0.
            lblTabs_Click((m_tab + step + 3) % 3);
            Control &first = m_tab == 0 ? static_cast<Control &>(*chkRoster[0])
                             : m_tab == 1 ? static_cast<Control &>(lstOrder)
                                          : static_cast<Control &>(*txtLabels[0]);
            // isVisible is also false while the dialog itself is hidden, so a tab changed then
            // moves no focus.
            if (first.widget()->isVisible())
                first.SetFocus();
        });
    };
    addTabStepKeys(*this, stepTab);

    QWidget *order[] = {txtHeading.widget(), lstOrder.widget(), cmdUpDown[0]->widget(), cmdUpDown[1]->widget(),
                        cmdUpDown[2]->widget()};
    setTabChain(order);
}

// Asked afresh at each call, so captions the user has renamed in the team window appear here. The
// number is not checked and must be 0 to 14.
QString frmRoster::categoryCaption(int category) const
{
    if (frmTeamsOpen *team = LiveTeamWindow(m_app))
        return team->lblTeam[category]->Caption();
    return QLatin1String(DesignCaptions[category]);
}

// --- loading and unloading ---

void frmRoster::Form_Load()
{
    // Sets m_tab and hides the other two pages, so the dialog opens on the Report page.
    lblTabs_Click(0);
    PlaceOverMainWindow(m_app, *this);
    // The captions are the user's names for the fields, so an "&" in one is no access key.
    for (int n = 0; n < 15; ++n)
        chkRoster[n]->setCaption(categoryCaption(n).replace(QLatin1Char('&'), QStringLiteral("&&")));
    readOptions();
}

void frmRoster::readOptions()
{
    RosterOptions options;
    // The folder recorded in ShellState comes first and the application's own stands in when that
    // is empty. Form_Unload makes the same choice; if the two differed, the settings would be
    // saved where the next load does not look.
    const QString folder = m_app.record<ShellState>().LaunchFolder.isEmpty() ? m_app.launchFolder()
                                                                             : m_app.record<ShellState>().LaunchFolder;
    const RosterOptionsFile::ReadResult read =
        RosterOptionsFile::read(FileNames::join(folder, OptionsFileName), options);

    for (int n = 0; n < 15; ++n)
        chkRoster[n]->setValueQuiet(options.on[n] ? CheckBox::Checked : CheckBox::Unchecked);
    lstOrder.Clear();
    // A saved order is used only when it was read complete; otherwise the list is rebuilt in
    // category order, so no column can be absent from it. The other settings are taken from
    // options however the read ended.
    if (read.orderComplete) {
        // The row shows the caption, while ItemData carries the category number that is saved.
        // Captions can be renamed or alike, so the number is what identifies a column.
        for (int category : options.order)
            lstOrder.setItemData(lstOrder.AddItem(categoryCaption(category)), category);
    } else {
        resetOrder();
    }
    labelFont.name = options.fontName;
    labelFont.size = options.fontSize;
    labelFont.bold = options.fontBold;
    labelFont.italic = options.fontItalic;
    labelFont.underline = options.fontUnderline;
    labelFont.strikeout = options.fontStrikethru;
    labelFont.color = colourOf(options.fontColour);
    applyLabelFont();
    for (int k = 0; k < 8; ++k)
        txtLabels[k]->setTextQuiet(options.labels[k]);
    chkCenter.setValueQuiet(options.center ? CheckBox::Checked : CheckBox::Unchecked);

    // The title is the team's own: a damaged options file does not take it away.
    const TeamState &team = m_app.record<TeamState>();
    QString title;
    if (!team.TeamStem.isEmpty())
        title = RosterOptionsFile::readTitle(FileNames::join(team.DataFolder, team.TeamStem + QStringLiteral(".rst")));
    if (title.isEmpty() && team.lines.limit() >= 1)
        title = RosterOptionsFile::defaultTitle(team.lines.PlayerKeys.value(1), team.lines.PlayerNames.value(1));
    txtHeading.setTextQuiet(title);
}

// Refills the list with categories 0 to 14 in that order. It serves both the Reset button and a
// load without a complete saved order.
void frmRoster::resetOrder()
{
    lstOrder.Clear();
    for (int n = 0; n < 15; ++n)
        lstOrder.setItemData(lstOrder.AddItem(categoryCaption(n)), n);
}

// The answer in the tag of cmdOk[0] is not consulted, so the settings are written after Cancel
// just as after OK. It must run while the controls still exist, since it reads its values from
// them.
void frmRoster::Form_Unload()
{
    RosterOptions options;
    for (int n = 0; n < 15; ++n)
        options.on[n] = chkRoster[n]->Value() != CheckBox::Unchecked;
    // Bounded by both the array and the list, so a shorter list leaves the remaining places of
    // options.order at their initial values.
    for (int k = 0; k < 15 && k < lstOrder.ListCount(); ++k)
        options.order[k] = lstOrder.ItemData(k);
    options.fontName = labelFont.name;
    options.fontSize = labelFont.size;
    options.fontBold = labelFont.bold;
    options.fontItalic = labelFont.italic;
    options.fontUnderline = labelFont.underline;
    options.fontStrikethru = labelFont.strikeout;
    options.fontColour = colourValue(labelFont.color);
    for (int k = 0; k < 8; ++k)
        options.labels[k] = txtLabels[k]->Text();
    options.center = chkCenter.Value() != CheckBox::Unchecked;

    const QString folder = m_app.record<ShellState>().LaunchFolder.isEmpty() ? m_app.launchFolder()
                                                                             : m_app.record<ShellState>().LaunchFolder;
    bool written = RosterOptionsFile::write(FileNames::join(folder, OptionsFileName), options).ok();
    const TeamState &team = m_app.record<TeamState>();
    if (!team.TeamStem.isEmpty()) {
        const QString titlePath = FileNames::join(team.DataFolder, team.TeamStem + QStringLiteral(".rst"));
        // writeTitle stands before "&& written" so that the title is saved even when roster.dat
        // could not be; the other way round, the short circuit would skip it. Either failure leads
        // to the one message below.
        written = RosterOptionsFile::writeTitle(titlePath, txtHeading.Text()).ok() && written;
    }
    if (!written)
        m_app.prompts().msgBox(QStringLiteral(
            "A problem occured writing your roster defaults.  Please check the disk for available space"));
}

// --- tabs and buttons ---

void frmRoster::lblTabs_Click(int index)
{
    // The method is public and the index goes straight into arrays of three, so a value outside 0
    // to 2 is ignored and the shown tab stays.
    if (index < 0 || index > 2)
        return;
    m_tab = index;
    for (int k = 0; k < 3; ++k) {
        const bool chosen = k == index;
        Options[k]->setVisible(chosen);
        Image1[k]->setPicture(tabPicture(chosen));
        lblTabs[k]->setTop(chosen ? ChosenTabLabelTop : TabLabelTop);
    }
    lblLineup[0]->setCaption(QLatin1String(TabTitles[index]));
    // The caption follows the tab because cmdOk_Click does: on tab 2 the same button prints
    // instead of closing.
    cmdOk[0]->setCaption(index == 2 ? QStringLiteral("&Print") : QStringLiteral("OK"));
}

void frmRoster::cmdOk_Click(int index)
{
    // Printing leaves the dialog open and its tag untouched, so the user can adjust the sheet and
    // print again.
    if (index == 0 && m_tab == 2) {
        printLabels();
        return;
    }
    // The answer is stored before hide(), which ends the modal wait, so that whoever waited finds
    // it in place.
    cmdOk[0]->setTag(index == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    hide();
}

// Moves the selected category one place by exchanging it with its neighbour; index 0 is up, 1 down
// and 2 restores the default order, which needs no selection.
void frmRoster::cmdUpDown_Click(int index)
{
    if (index == 2) {
        resetOrder();
        return;
    }
    const int at = lstOrder.ListIndex();
    if (at < 0) {
        m_app.prompts().msgBox(QStringLiteral("Please select the category you wish to move first"));
        return;
    }
    const int to = index == 0 ? at - 1 : at + 1;
    // The first row cannot go up nor the last one down; such a press does nothing and gives no
    // message.
    if (to < 0 || to >= lstOrder.ListCount())
        return;
    // Caption and ItemData are exchanged together. Moving only the text would save the old order
    // under the new captions.
    const QString text = lstOrder.List(at);
    const int data = lstOrder.ItemData(at);
    lstOrder.setList(at, lstOrder.List(to));
    lstOrder.setItemData(at, lstOrder.ItemData(to));
    lstOrder.setList(to, text);
    lstOrder.setItemData(to, data);
    // The selection follows the moved row, so pressing the button again carries the same category
    // further.
    lstOrder.setListIndex(to);
}

void frmRoster::imgCalculate_Click(int index)
{
    if (index != 4)
        return;
    m_app.prompts().msgBox(
        QStringLiteral("The Roster Filter allows you to customize your team roster printouts.  To set the categories "
                       "you want on/off use the Report tab.  To set the order you want the categories to appear use "
                       "the Order tab.") +
        QStringLiteral("\r\r") +
        QStringLiteral("You can even create mailing labels of player names and addresses using the Labels tab.  The "
                       "default format is for a standard 2-5/8 x 1 label sheet with 30 labels per sheet."));
}

void frmRoster::cmdLabels_Click(int index)
{
    if (index == 0) {
        // Resets only the eight sheet measures; the font, its colour and the centring stay as the
        // user set them.
        const auto defaults = RosterOptions::resetLabels();
        for (int k = 0; k < 8; ++k)
            txtLabels[k]->setText(defaults[k]);
        return;
    }
    // Cancel leaves the sample as it was. The font dialog has no colour of its own: the labels'
    // colour is asked next, and Cancel there cancels the whole choice.
    std::optional<FontChoice> chosen = m_app.prompts().chooseFont(labelFont);
    if (!chosen)
        return;
    const std::optional<QColor> colour = m_app.prompts().chooseColor(labelFont.color);
    if (!colour)
        return;
    chosen->color = *colour;
    // labelFont changes only after both dialogs were accepted, and the sample is redrawn at once,
    // so what is shown is what printLabels uses.
    labelFont = *chosen;
    applyLabelFont();
}

// Turns an arrow press into one step on the number beside it. With a height of 1, the upper arrow
// gives 1.1. With 0.05, the lower arrow gives -0.05, which the last check turns into 0. At 0 the
// lower arrow changes nothing, and a negative number typed by hand also ends at 0 unless the step
// lifts it to zero or more.
void frmRoster::VScroll6_Change(int index)
{
    ScrollBar &spinner = *VScroll6[index];
    TextBox &box = *txtLabels[index];
    const double value = NumText::Val(box.Text());
    if (spinner.Value() == 1)
        box.setText(NumText::CStr(value + SpinnerSteps[index]));
    else if (spinner.Value() == -1 && value > 0)
        box.setText(NumText::CStr(value - SpinnerSteps[index]));
    if (NumText::Val(box.Text()) < 0)
        box.setText(QStringLiteral("0"));
    // Back to rest, so that the next press again reads as 1 or -1.
    spinner.setValueQuiet(0);
}

// Starts from the font the sample has now, so an empty name or a size that is not positive keeps
// the present family or size. The style marks and the colour are applied in every case.
void frmRoster::applyLabelFont()
{
    QFont f = lblFont.widget()->font();
    if (!labelFont.name.isEmpty())
        f.setFamily(labelFont.name);
    if (labelFont.size > 0)
        f.setPointSizeF(labelFont.size);
    f.setBold(labelFont.bold);
    f.setItalic(labelFont.italic);
    f.setUnderline(labelFont.underline);
    f.setStrikeOut(labelFont.strikeout);
    lblFont.widget()->setFont(f);
    lblFont.setForeColor(labelFont.color);
}

// --- hover tips ---

void frmRoster::lblTabs_MouseMove(int index)
{
    lblStatusLine.setCaption(QLatin1String(TabTips[index]));
}

// The hint for the first button depends on m_tab in the same way as its caption and its action.
void frmRoster::cmdOk_MouseMove(int index)
{
    if (index == 1)
        lblStatusLine.setCaption(QStringLiteral("Cancel Operation"));
    else
        lblStatusLine.setCaption(m_tab == 2 ? QStringLiteral("Print Labels") : QStringLiteral("Create Roster Report"));
}

void frmRoster::cmdUpDown_MouseMove(int index)
{
    lblStatusLine.setCaption(QLatin1String(UpDownTips[index]));
}

void frmRoster::txtLabels_MouseMove(int index)
{
    lblStatusLine.setCaption(QLatin1String(LabelTips[index]));
}

void frmRoster::cmdLabels_MouseMove(int index)
{
    lblStatusLine.setCaption(index == 0 ? QStringLiteral("Reset the label format for 30 2-5/8x1 labels per sheet")
                                        : QStringLiteral("Set the font size and color for labels"));
}

void frmRoster::chkCenter_MouseMove()
{
    lblStatusLine.setCaption(QStringLiteral("Set text to be center on each label"));
}

// --- the labels ---

void frmRoster::printLabels()
{
    frmTeamsOpen *team = LiveTeamWindow(m_app);
    // Printing shows one player after another in the team window's boxes, which would overwrite
    // unsaved edits there. They are settled first, and if that does not succeed nothing is
    // printed.
    if (!team || !team->settlePlayerEdits())
        return;
    // An empty roster has no label to print: said so, where the printer dialog came up and then
    // nothing happened.
    if (team->lstPlayers.ListCount() == 0) {
        m_app.prompts().msgBox(QStringLiteral("Please Enter players first, <alt><A> or click the <Add> button"));
        return;
    }
    try {
        // The printer may be changed only between documents: a report's page held in it goes
        // out, and the signs of it with it.
        PrintSurface &surface = PrinterForOwnSheets(m_app);
        // Cancel in the printer set-up ends the command without a message.
        if (!m_app.prompts().printerSetup(m_app.record<SystemPrinter>().dialogPrinter()))
            return;
        surface.EndDoc();
        team->lblStatusLine.setCaption(QStringLiteral("Printing <esc to cancel>.."));

        std::array<QString, 8> texts;
        // The texts go over by position and just as typed; turning them into numbers is left to
        // LabelSheet.
        for (int k = 0; k < 8; ++k)
            texts[k] = txtLabels[k]->Text();
        PrintFont font;
        font.name = labelFont.name;
        font.size = labelFont.size;
        font.bold = labelFont.bold;
        font.italic = labelFont.italic;
        font.underline = labelFont.underline;
        font.strikethru = labelFont.strikeout;
        MailingLabels labels(surface, LabelSheet::fromTexts(texts), font, labelFont.color,
                             chkCenter.Value() != CheckBox::Unchecked);
        // The window may be closed while printing is under way. QPointer then turns null, which
        // the callback tests before each entry, where the plain pointer would dangle.
        const QPointer<frmTeamsOpen> alive(team);
        const MailingLabels::Outcome outcome = labels.print(team->lstPlayers.ListCount(), [&](int i) {
            LabelAddress a;
            if (!alive)
                return a;
            // Must come before the boxes are read: the address is taken from what the team window
            // shows, not from the stored lines.
            alive->showRosterEntry(i);
            a.name = alive->txtName.Text();
            a.address = alive->txtAddress.Text();
            a.city = alive->txtCity.Text();
            a.state = alive->txtState.Text();
            a.zip = alive->txtZip.Text();
            return a;
        });
        // Only an outcome other than Printed is reported; a finished print ends without a message.
        if (outcome != MailingLabels::Outcome::Printed)
            m_app.prompts().msgBox(MailingLabels::messageOf(outcome));
    } catch (const RunError &e) {
        // This one error number is taken to mean a font the printer refuses, so the user is told
        // what to change; other run errors go to the general report.
        if (e.number() == PrintSurface::InvalidPropertyValue)
            m_app.prompts().msgBox(QStringLiteral("The Selected Font could not be printed.  Please change the default "
                                                  "font to a True Type font and try again"));
        else
            ReportRunError(m_app, e.number());
    }
}

// --- modal showing ---

void frmRoster::showModal()
{
    // Qt applies a change of modality only to a window that is not visible, so it is set before
    // show().
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // A true result means the dialog should now go away; hiding it leaves the tag as it stands.
    if (RunModal(*this, m_app.record<RosterScript>(), m_loop))
        hide();
}

// show() and hide() both end up here, so this one place wakes the waiting showModal whichever way
// the dialog was hidden.
void frmRoster::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

// Ignoring the event keeps Qt from carrying out the close itself; hide() then ends the wait while
// the controls stay readable.
void frmRoster::closeEvent(QCloseEvent *event)
{
    // The dialog stays loaded for its caller, which unloads it.
    event->ignore();
    hide();
}

void UnloadRoster(App &app)
{
    frmRoster *dialog = app.existing<frmRoster>();
    if (!dialog)
        return;
    // Saving has to come before delete, since the values live in the dialog's own controls and in
    // labelFont.
    dialog->Form_Unload();
    delete dialog;
}
