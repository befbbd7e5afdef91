/*
 * Runs a modal page setup dialog that edits the program's shared page setup record in place. Event
 * handlers store each edit in the record as it is made, so OK has nothing to collect: it hides the
 * dialog and writes the file. Cancel puts back the header choice and the four margins from a
 * snapshot taken at each showing. Numeric boxes and their spinners drive each other through their
 * change handlers, so the guards against endless or unwanted re-entry matter. Hiding the dialog by
 * whatever route ends the nested event loop that showModal waits in. The free functions at the end
 * open the dialog and keep the page break choice equal in the record, the dialog and the progress
 * box.
 */
#include "printing/dialogs/frmpageset.h"

#include "platform/controlnames.h"
#include "platform/modalrun.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/tabkeys.h"
#include "platform/twips.h"
#include "printing/pagesetupdialog.h"
#include "printing/pagesetuprecord.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/message.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"

#include <QCloseEvent>
#include <QPushButton>

#include <vector>

namespace {

// The position in this list is the number stored as HeaderKind, so 0 is "Date" and 3 is "None".
// Reordering the captions would change what an already stored number means.
const char *const HeaderCaptions[4] = {"Date", "Page Number", "File Name", "None"};
const char *const MarginCaptions[4] = {"&Left", "&Right", "&Top", "&Bottom"};
// Indexed like txtMargins. The null entry for box 7, the grid width, makes wire() give that box no
// hover handler.
const char *const MarginTips[8] = {
    "Change the left margin",
    "Change the right margin",
    "Change the top margin",
    "Change the bottom margin",
    "Change the Number of players printed on a leader report. see <File><Print Leader Report>",
    "Change the cutoff for sorting players with low numbers of At Bats",
    "Change the cutoff for sorting pitchers with low numbers of Innings Pitched",
    nullptr,
};
// Year$ and Team$ are stored and shown literally; nothing in this dialog replaces them.
const QString DefaultHeading = QStringLiteral("Year$ Team Stats for Team$");

// Rows inside the frames, in twips.
constexpr int RowHeight = 285;
// At 1440 twips to the inch, 285 twips come to 19 pixels on a 96 dpi screen.
constexpr int BoxHeight = 285;
constexpr int SpinWidth = 195;


} // namespace

// C++ initializes members in the order the class declares them, not in the order of this list.
// fraHeading must therefore stay declared ahead of txtHeading and Command1, which take its widget
// as their parent.
frmPageSet::frmPageSet(App &app)
    : QDialog(nullptr),
      fraHeader(this, QStringLiteral("Header")),
      fraMargins(this, QStringLiteral("Page Margins")),
      fraPrintOptions(this, QStringLiteral("Print Options")),
      fraSortMinimums(this, QStringLiteral("Sort Minimums")),
      fraHeading(this, QStringLiteral("Team Report Heading")),
      txtHeading(fraHeading.widget(), true),
      Command1(fraHeading.widget(), QStringLiteral("ReSet")),
      chkPageBreak(this, QStringLiteral("Page Break Stat Reports")),
      chkPaperMiser(this, QStringLiteral("Paper Miser")),
      imgGlintwise(this),
      cmdOpenOK(this, QStringLiteral("&OK")),
      cmdOpenCancel(this, QStringLiteral("&Cancel")),
      m_app(app),
      m_setup(CurrentPageSetup(app))
{
    setWindowTitle(QStringLiteral("Page Setup"));
    // A fixed single border, neither minimize nor maximize box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(FaceWidth), twipsToPixels(FaceHeight));
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    // The order matters: build() creates the controls held by pointer, which are null until then,
    // showRecord() fills them, and wire() attaches the handlers last. Naming the controls also has
    // to wait for build().
    build();
    showRecord();
    wire();

    nameControls({NAMED(fraHeader), NAMED(fraMargins), NAMED(fraPrintOptions), NAMED(fraSortMinimums),
                  NAMED(fraHeading), NAMED(optHeader), NAMED(txtMargins), NAMED(VScroll1), NAMED(lblMargins),
                  NAMED(lblAbove), NAMED(txtHeading), NAMED(Command1), NAMED(chkPageBreak), NAMED(chkPaperMiser),
                  NAMED(chkHeadings), NAMED(imgGlintwise), NAMED(cmdOpenOK), NAMED(cmdOpenCancel)});

    // Placed once, when loaded: centred across the main window, 300 twips below its centre.
    if (m_app.existing<Mainmenu>())
        PlaceOverMainWindow(m_app, *this);
}

// If the dialog is destroyed while showModal is still waiting, the nested loop is told to end;
// otherwise it would go on waiting for a window that no longer exists.
frmPageSet::~frmPageSet()
{
    if (m_loop)
        m_loop->quit();
}

// ---------------------------------------------------------------- the controls

void frmPageSet::build()
{
    fraHeader.Move(120, 60, 1740, 1680);
    fraHeader.setToolTipText(QStringLiteral("Include this at the top of each report"));
    // The rows stand at 300, 630, 960 and 1290 twips, the same tops as the four margin rows, so
    // the two frames line up side by side.
    for (int k = 0; k < 4; ++k) {
        optHeader[k] = std::make_unique<OptionButton>(fraHeader.widget(), &headerGroup,
                                                      QLatin1String(HeaderCaptions[k]));
        optHeader[k]->Move(150, 300 + k * 330, 1530, RowHeight);
    }

    fraMargins.Move(1920, 60, 1380, 1680);
    fraMargins.setToolTipText(QStringLiteral("Distance from the edge of the paper"));
    // Box index, its container, its row's top, its label's caption, left and width, the box's
    // left and width.
    struct Row {
        int index;
        Frame *frame;
        int top;
        const char *caption;
        int labelLeft, labelWidth, boxLeft, boxWidth;
    };
    // Each row must stand at the position equal to its index. The loop below goes by row.index,
    // but the ">" labels read rows[5] and rows[6] by position.
    const Row rows[8] = {
        {0, &fraMargins, 300, MarginCaptions[0], 60, 630, 720, 420},
        {1, &fraMargins, 630, MarginCaptions[1], 60, 630, 720, 420},
        {2, &fraMargins, 960, MarginCaptions[2], 60, 630, 720, 420},
        {3, &fraMargins, 1290, MarginCaptions[3], 60, 630, 720, 420},
        {4, &fraPrintOptions, 270, "Stat Leaders", 120, 1800, 2040, 600},
        {5, &fraSortMinimums, 270, nullptr, 120, 1620, 2040, 600},
        {6, &fraSortMinimums, 600, nullptr, 120, 1620, 2040, 600},
        {7, &fraPrintOptions, 600, "Grid Width (printed)", 120, 1800, 2040, 600},
    };
    fraPrintOptions.Move(3360, 60, 3060, 960);
    fraSortMinimums.Move(3360, 1080, 3060, 960);
    fraSortMinimums.setToolTipText(QStringLiteral("See Sort > Sort Options"));
    for (const Row &row : rows) {
        QWidget *parent = row.frame->widget();
        // Rows 5 and 6 have no fixed caption; they ask PageSetup for minimum labels 0 and 1.
        const QString caption =
            row.caption ? QString::fromLatin1(row.caption) : PageSetup::minimumLabel(row.index - 5);
        lblMargins[row.index] = std::make_unique<Label>(parent, caption);
        lblMargins[row.index]->Move(row.labelLeft, row.top + 45, row.labelWidth, 240);
        txtMargins[row.index] = std::make_unique<TextBox>(parent);
        txtMargins[row.index]->Move(row.boxLeft, row.top, row.boxWidth, BoxHeight);
        VScroll1[row.index] = std::make_unique<ScrollBar>(parent);
        // The spinner touches the right edge of its box. For a margin that is 720 + 420 = 1140,
        // and with its width of 195 it ends at 1335, inside the frame's 1380.
        VScroll1[row.index]->Move(row.boxLeft + row.boxWidth, row.top, SpinWidth, BoxHeight);
    }
    for (int k = 0; k < 2; ++k) {
        lblAbove[k] = std::make_unique<Label>(fraSortMinimums.widget(), QStringLiteral(">"));
        lblAbove[k]->Move(1800, rows[5 + k].top + 45, 180, 240);
    }
    txtMargins[4]->setToolTipText(QStringLiteral("see Sort Options > Create  Leader Report"));
    txtMargins[7]->setToolTipText(QStringLiteral("Thicker gridlines when printing"));

    // The spinners' ranges: margins and grid width rest at 0 between 1 and -1; the counts run
    // 0 to 1000, upwards on the upper arrow.
    for (int k : {0, 1, 2, 3, 7}) {
        // Here the spinner holds no quantity, only a direction. VScroll1_Change reads 1 or -1 as
        // one step up or down and sets the bar back to 0.
        VScroll1[k]->setMin(1);
        VScroll1[k]->setMax(-1);
        VScroll1[k]->setValueQuiet(0);
    }
    for (int k : {4, 5, 6}) {
        // For these three boxes the spinner's value is the count itself, so it stays where the
        // user leaves it.
        VScroll1[k]->setMin(1000);
        VScroll1[k]->setMax(0);
        VScroll1[k]->setValueQuiet(0);
    }

    fraHeading.Move(120, 2100, 6300, 900);
    txtHeading.Move(150, 270, 4830, 495);
    txtHeading.setAlignment(::TextBox::AlignCenter);
    txtHeading.setToolTipText(QStringLiteral("Year$ and Team$ are variables from Team Form"));
    Command1.Move(5130, 345, 1020, 345);
    Command1.setToolTipText(QStringLiteral("set to Year$ Team Stats for Team$"));

    chkPageBreak.Move(240, 3090, 3000, 255);
    chkPageBreak.setToolTipText(QStringLiteral("Also See File > Print All"));
    chkPaperMiser.Move(240, 3390, 3000, 255);
    chkPaperMiser.setToolTipText(QStringLiteral("Squeeze Multiple Reports on One Page"));
    const QString headingCaptions[2] = {QStringLiteral("Print Stat Headings On All Pages"),
                                        QStringLiteral("Print Names On All Pages")};
    for (int k = 0; k < 2; ++k) {
        chkHeadings[k] = std::make_unique<CheckBox>(this, headingCaptions[k]);
        chkHeadings[k]->Move(3360, 3090 + k * 300, 3060, 255);
        chkHeadings[k]->setToolTipText(QStringLiteral("If report is too big for one page"));
    }

    imgGlintwise.Move(2880, 3720, 420, 420);
    imgGlintwise.setPicture(PictureBox::tipIcon(420));
    imgGlintwise.setToolTipText(QStringLiteral("Tips"));
    cmdOpenOK.Move(3840, 3750, 1215, 375);
    cmdOpenCancel.Move(5205, 3750, 1215, 375);
    // Qt makes push buttons in a dialog auto-default, which would let a focused button such as
    // ReSet take the Enter key. Clearing this on all of them leaves Enter to OK. The loop finds
    // only buttons that already exist, so it must come after they are created and before OK is
    // made the default.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    cmdOpenOK.setDefault(true);
    cmdOpenCancel.setCancel(true);

    // Tab walks the dialog as it reads, OK and Cancel last: the header choices, the margins, the
    // print options and sort minimums, the heading with its reset, then the check boxes. Each
    // box's spinner follows it.
    std::vector<QWidget *> order;
    for (int k = 0; k < 4; ++k)
        order.push_back(optHeader[std::size_t(k)]->widget());
    // Box 7 comes before 5 and 6 because it sits in the Print Options frame under box 4, while 5
    // and 6 belong to Sort Minimums.
    for (int k : {0, 1, 2, 3, 4, 7, 5, 6}) {
        order.push_back(txtMargins[std::size_t(k)]->widget());
        order.push_back(VScroll1[std::size_t(k)]->widget());
    }
    for (Control *c : std::initializer_list<Control *>{&txtHeading, &Command1, &chkPageBreak, &chkPaperMiser,
                                                       chkHeadings[0].get(), chkHeadings[1].get(), &cmdOpenOK,
                                                       &cmdOpenCancel})
        order.push_back(c->widget());
    setTabChain(order);
}

void frmPageSet::wire()
{
    for (int k = 0; k < 4; ++k) {
        // m_setup is the shared record, not a working copy, so a click takes effect for the rest
        // of the program before OK is pressed.
        optHeader[k]->onClick = [this, k] { m_setup.HeaderKind = k; };
        optHeader[k]->onMouseMove = [this](int, int, int, int) {
            hover(QStringLiteral("Select an option to be printed on the top right hand margin of your reports"));
        };
    }
    for (int k = 0; k < 8; ++k) {
        txtMargins[k]->onChange = guardedHandler(m_app, [this, k] { txtMargins_Change(k); });
        VScroll1[k]->onChange = guardedHandler(m_app, [this, k] { VScroll1_Change(k); });
        if (MarginTips[k]) {
            const QString tip = QLatin1String(MarginTips[k]);
            txtMargins[k]->onMouseMove = [this, tip](int, int, int, int) { hover(tip); };
        }
    }
    txtHeading.onChange = [this] {
        // When the text has to be changed to fit one line, setText raises this handler again and
        // that second pass stores the heading, hence the early return. oneLineHeading must leave
        // its own result unchanged, or the two would keep calling each other.
        const QString line = PageSetup::oneLineHeading(txtHeading.Text());
        if (line != txtHeading.Text()) {
            txtHeading.setText(line);
            return;
        }
        m_setup.ReportHeading = line;
    };
    txtHeading.onMouseMove = [this](int, int, int, int) {
        hover(QStringLiteral("Enter your Team Report heading ( variables Year$ = team year and Team$ = team name )"));
    };
    Command1.onClick = [this] { Command1_Click(); };
    // Unlike the other check boxes, this one goes through a method because the progress box shows
    // the same choice and has to follow.
    chkPageBreak.onClick = [this] { chkPageBreak_Click(); };
    chkPageBreak.onMouseMove = [this](int, int, int, int) {
        hover(QStringLiteral(
            "Deselect to print multiple stat reports per page. ( same box is shown during printing )"));
    };
    chkPaperMiser.onClick = [this] { m_setup.PaperMiser = chkPaperMiser.Value(); };
    chkPaperMiser.onMouseMove = [this](int, int, int, int) {
        hover(QStringLiteral("Save paper by wraping wide reports that would have printed on multiple pages"));
    };
    chkHeadings[0]->onClick = [this] { m_setup.StatHeadingsAllPages = chkHeadings[0]->Value(); };
    chkHeadings[1]->onClick = [this] { m_setup.NamesAllPages = chkHeadings[1]->Value(); };
    chkHeadings[0]->onMouseMove = [this](int, int, int, int) {
        hover(QStringLiteral("Select to print the table headings on all pages if your printing multi page reports"));
    };
    chkHeadings[1]->onMouseMove = [this](int, int, int, int) {
        hover(QStringLiteral("Select to print Player's Names/Opponent Names on all pages of a multi page report"));
    };
    imgGlintwise.onClick = guardedHandler(m_app, [this] { imgGlintwise_Click(); });
    cmdOpenOK.onClick = [this] { cmdOpenOK_Click(); };
    cmdOpenCancel.onClick = [this] { cmdOpenCancel_Click(); };
}

// Copies the record into the controls with the quiet setters, so that no change handler runs and
// writes back into the record while it is being read.
void frmPageSet::showRecord()
{
    for (int k = 0; k < 4; ++k)
        optHeader[k]->setValueQuiet(m_setup.HeaderKind == k);
    // The order must match the box indexes. SortMinimumRush belongs to box 5, whose hover text
    // speaks of At Bats, and SortMinimumPass to box 6, which speaks of Innings Pitched.
    const QString *texts[8] = {&m_setup.Margins[0], &m_setup.Margins[1], &m_setup.Margins[2],
                               &m_setup.Margins[3], &m_setup.LeaderCount, &m_setup.SortMinimumRush,
                               &m_setup.SortMinimumPass, &m_setup.GridLineWidth};
    for (int k = 0; k < 8; ++k)
        txtMargins[k]->setTextQuiet(*texts[k]);
    // Only the count spinners mirror their text. A text without a positive number, such as "All",
    // or a number above 1000 leaves the spinner where it was. Halves round to the even neighbour:
    // 2.5 puts the spinner at 2, 3.5 at 4.
    for (int k : {4, 5, 6}) {
        const double value = NumText::Val(*texts[k]);
        if (value > 0 && value <= 1000)
            VScroll1[k]->setValueQuiet(int(NumText::roundHalfEven(value)));
    }
    txtHeading.setTextQuiet(m_setup.ReportHeading);
    chkPageBreak.setValueQuiet(m_setup.PageBreak);
    chkPaperMiser.setValueQuiet(m_setup.PaperMiser);
    chkHeadings[0]->setValueQuiet(m_setup.StatHeadingsAllPages);
    chkHeadings[1]->setValueQuiet(m_setup.NamesAllPages);
}

QString frmPageSet::tipText()
{
    // Adjacent literals join into one paragraph and the commas separate paragraphs, so a dropped
    // comma would silently merge two of them.
    const QStringList paragraphs = {
        QStringLiteral("Page Setup Options"),
        QStringLiteral("The Header appears at the top of each report.  Select an option or click None for no header.  "
                       "Most users prefer the DATE option."),
        QStringLiteral("Page Margins control how close the printout comes to the edge of the paper.  If you have any "
                       "problems with the location of the printout, the number of stat rows printed or if a Scorebook "
                       "page printout doesn't fit the page correctly then reset the margins to 0 by typing a zero in "
                       "each box.  Brindlecap will automatically re set the margins for you after you close and reopen "
                       "this form.  Check the Paper choice to verify that it is correct (usually 8.5 x 11) in the File "
                       "> Print > Properties."),
        QStringLiteral("To switch printing from Portrait to Landscape(rotated page)printing:  See File > Print > "
                       "Properties and choose the the portrait or landscape option in the Printer Dialogue.  "
                       "Brindlecap uses the default page orientation for your printer."),
        QStringLiteral("What are Leaders ? You can choose to print the top number of Players (rows) in the stat report "
                       "by setting this value to the desired number and then by choosing File > Print Leaders.  A "
                       "better approach to printing a Leader Report is to choose Sort Options > Create a Leader "
                       "Report.  This will compile the top number of leaders in every stat category you have turned "
                       "on.  HINT: In the Stat Filter choose one of the 2nd thru 10th reports.  Then set the stats you "
                       "want to have appear in your leader reports.  Whenever you want to make a leader report choose "
                       "that report option and then Sort Options > Leader Report."),
        QStringLiteral("Grid Width:  If you want to darken the grid lines around the Stat Report when it's printed set "
                       "this value to 3 or higher.  To turn the grid on/off see the grid icon on the toolbar."),
        QStringLiteral("Report Heading:  You can customized the way the heading appears in your Team stat reports.  The "
                       "variables Year$ and Team$ are taken from the Year of season and Team Name that appear on the "
                       "Team Form. Example < My Stat Report for Team$ for the Season Date$ >.  You can also choose to "
                       "leave the variables out if you only have one team you are tracking stats for.  Press Re Set "
                       "to reset the heading to the factory default. This heading is only customizable for the TEAM "
                       "stat report."),
    };
    return paragraphs.join(QStringLiteral("\r\r"));
}

// ---------------------------------------------------------------- handlers

void frmPageSet::Form_Activate()
{
    // Takes the snapshot that Cancel restores. showModal calls this at each showing, so Cancel
    // goes back to the values at the latest opening, not to those at loading.
    m_keptHeader = m_setup.HeaderKind;
    m_keptMargins = m_setup.Margins;
}

void frmPageSet::cmdOpenOK_Click()
{
    // Hiding goes through setVisible, which ends the loop showModal waits in.
    hide();
    // Written now, so an edit kept by OK outlives a program that ends without closing this.
    writeFile();
}

void frmPageSet::cmdOpenCancel_Click()
{
    // Only the header choice and the margins are put back; edits to the heading, the counts, the
    // grid width and the check boxes stay in the record. The file is not written here.
    m_setup.HeaderKind = m_keptHeader;
    // Set quietly, because the record already has its old header kind back.
    for (int k = 0; k < 4; ++k)
        optHeader[k]->setValueQuiet(m_keptHeader == k);
    // Not quiet, on purpose: setText raises txtMargins_Change, and that is what returns the old
    // margins to the record.
    for (int k = 0; k < 4; ++k)
        txtMargins[k]->setText(m_keptMargins[size_t(k)]);
    hide();
}

void frmPageSet::Command1_Click()
{
    // The change handler of txtHeading stores the new text in the record, so this must not become
    // a quiet set.
    txtHeading.setText(DefaultHeading);
}

void frmPageSet::chkPageBreak_Click()
{
    // The record is set before the progress box is touched, so it holds the choice whatever
    // happens there. The progress box is updated only if it is already loaded; a click here does
    // not create it.
    m_setup.PageBreak = chkPageBreak.Value();
    PassOver([&] {
        if (frmStatus *box = m_app.existing<frmStatus>())
            box->PageBreak.setValue(chkPageBreak.Value());
    });
}

void frmPageSet::txtMargins_Change(int index)
{
    TextBox &box = *txtMargins[size_t(index)];
    if (index < 4) {
        // If checkedMargin alters the text, setText re-enters this handler, which stores the
        // corrected margin. The outer call then stores the box's current text, not the one first
        // typed, so both passes agree.
        const QString checked = PageSetup::checkedMargin(box.Text());
        if (checked != box.Text())
            box.setText(checked);
        m_setup.Margins[size_t(index)] = box.Text();
        return;
    }
    if (index == 4) {
        // The leader count is either a positive number or "All". Typing 15 moves the spinner to
        // 15, whose handler writes "15" back into the box, and there the exchange settles. Typing
        // 1500 is kept as text while the spinner stays put.
        const double value = NumText::Val(box.Text());
        if (value > 0) {
            // A count beyond the spinner keeps the spinner where it was, and the text.
            if (value <= 1000)
                VScroll1[4]->setValue(int(NumText::roundHalfEven(value)));
        } else {
            // Reached for zero, a negative number, an emptied box or a text without a number.
            // VScroll1_Change ignores 0, so resetting the spinner does not write "0" into the box.
            // The test for "All" keeps the pass raised by setText from setting the text again.
            VScroll1[4]->setValue(0);
            if (box.Text() != QLatin1String("All"))
                box.setText(QStringLiteral("All"));
        }
        m_setup.LeaderCount = box.Text();
        return;
    }
    // Boxes 5, 6 and 7 map to entries 0, 1 and 2. Their text is stored as typed, without a check.
    QString *texts[3] = {&m_setup.SortMinimumRush, &m_setup.SortMinimumPass, &m_setup.GridLineWidth};
    *texts[index - 5] = box.Text();
}

// Turns a spinner movement into new box text and leaves the storing to txtMargins_Change, which
// that text raises.
void frmPageSet::VScroll1_Change(int index)
{
    ScrollBar &bar = *VScroll1[size_t(index)];
    const int value = bar.Value();
    // Zero is the rest position and also arrives from the setValue(0) calls below. Without this
    // return, the direction test would take it for a step down. It also protects the "All" that
    // txtMargins_Change shows when it sets the leader spinner to 0.
    if (value == 0)
        return;
    TextBox &box = *txtMargins[size_t(index)];
    if (index >= 4 && index <= 6) {
        box.setText(QString::number(value));
        return;
    }
    const int direction = value > 0 ? 1 : -1;
    if (index == 7) {
        box.setText(PageSetup::steppedGridWidth(box.Text(), direction));
        // Back to rest, so that the next press of the same arrow is a change from 0 again. Left at
        // 1, a second press upwards would have nowhere to go.
        bar.setValue(0);
        return;
    }
    // The floor depends on the side: left and right go by the paper's width, top and bottom by its
    // height.
    const double floor = marginFloor(index);
    bar.setValue(0);
    box.setText(PageSetup::steppedMargin(box.Text(), direction, floor));
}

void frmPageSet::imgGlintwise_Click()
{
    ShowMessageWindow(m_app, tipText(), QStringLiteral("Using the Page Setup Dialogue"));
}

void frmPageSet::Form_Unload()
{
    writeFile();
}

// ---------------------------------------------------------------- helpers

void frmPageSet::hover(const QString &text)
{
    // The hint appears only with automatic help switched on, the main window loaded with its Stats
    // button down, and a viewer there to show it. Otherwise the mouse move does nothing.
    if (!m_app.record<ShellState>().session.AutoHelp)
        return;
    Mainmenu *main = m_app.existing<Mainmenu>();
    if (!main || !main->GroupPushForm[Mainmenu::Stats]->Value())
        return;
    if (ViewerPort *viewer = m_app.service<ViewerPort>())
        viewer->setStatusLine(text);
}

double frmPageSet::marginFloor(int side) const
{
    // Stays 0 when the printer cannot be asked, so a margin can still be stepped without one.
    double floor = 0;
    // Asked again at every step: the user may have picked another printer meanwhile.
    PassOver([&] {
        PrintSurface &printer = ThePrinter(m_app);
        const bool across = side == PageSetup::Left || side == PageSetup::Right;
        // The unprintable border is taken as equal on both opposite sides. A width of 12240 with
        // 11520 printable leaves 720, so 360 for each side. A printable size larger than the paper
        // gives a negative border, which counts as 0 below.
        const double border = across ? (printer.Width() - printer.ScaleWidth()) / 2
                                     : (printer.Height() - printer.ScaleHeight()) / 2;
        floor = PageSetup::marginFloor(std::max(0.0, border));
    });
    return floor;
}

// The kept lines are renewed only after a successful write, so they go on describing what this
// dialog last managed to put in the file. Both OK and unloading come through here.
void frmPageSet::writeFile()
{
    // A failed write says nothing; the old file stands and the values stay in force.
    if (PageSetupFile::write(PageSetupPath(m_app), m_setup))
        m_app.record<PageSetupKept>().lines = PageSetupFile::lines(m_setup);
}

// ---------------------------------------------------------------- showing

void frmPageSet::showModal()
{
    // A print may have raised the margins in the record since the dialog was last shown.
    showRecord();
    // Must precede show(): Qt applies a change of modality only when the window is next shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // Comes after the controls were refilled and before the wait begins, so the snapshot holds the
    // values the user first sees.
    Form_Activate();
    // Blocks until the dialog is done with. When RunModal returns true the dialog is closed here,
    // which also writes the file through closeEvent.
    if (RunModal(*this, m_app.record<PageSetupScript>(), m_loop))
        close();
}

void frmPageSet::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // OK, Cancel and closing all end in a hide, so this single place releases showModal. The
    // pointer is tested because the dialog can also be hidden while no loop is running.
    if (!visible && m_loop)
        m_loop->quit();
}

void frmPageSet::closeEvent(QCloseEvent *event)
{
    // The close box unloads the dialog: the file is written and the record keeps the values.
    Form_Unload();
    // Calls QWidget's handler and skips QDialog's, which would call reject() on a visible dialog.
    // That would run the Cancel path and undo the header and margin edits that closing is meant to
    // keep.
    QWidget::closeEvent(event);
    event->accept();
}

void frmPageSet::reject()
{
    // QDialog calls this for the Escape key, so Escape restores and hides just as Cancel does. The
    // visibility test keeps a hidden dialog from putting an old snapshot back into the record.
    if (isVisible())
        cmdOpenCancel_Click();
}

// ---------------------------------------------------------------- the program's entry points

void ShowPageSetup(App &app)
{
    // Returns only when the dialog has been answered; by then the edits are already in the shared
    // record.
    app.window<frmPageSet>().showModal();
}

int PageBreakStatReports(App &app)
{
    // Read from the record, so the dialog need not be loaded.
    return CurrentPageSetup(app).PageBreak;
}

void SetPageBreakStatReports(App &app, int value)
{
    // Only a dialog that is already loaded is updated; one is not created just to show the value.
    if (frmPageSet *dialog = app.existing<frmPageSet>()) {
        // Its click handler keeps the record and the progress box in line.
        PassOver([&] { dialog->chkPageBreak.setValue(value); });
    }
    // The progress box follows even when the record holds the value already: the print
    // decides by the box.
    CurrentPageSetup(app).PageBreak = value;
    // Unlike the dialog's click handler, this goes through window(), which loads the progress box
    // if it is not there yet, so the print finds the choice in it.
    PassOver([&] { app.window<frmStatus>().PageBreak.setValue(value); });
}
