/*
 * Lets the user set the look, links and file name of exported HTML pages on live samples, and
 * tells the caller whether to export. The constructor builds the controls, connects their handlers
 * and then loads the options file into m_options, the record that the handlers change and the
 * samples are redrawn from. Toolbar changes go to the sample named by m_target ("Label", "0" for
 * stats or "1" for headings), which a click on a sample sets. showModal waits until the dialog is
 * hidden and returns the answer kept in the tag of Command1[0]. Unloading writes m_options back to
 * disk once, after Cancel as well.
 */
#include "web/frmhtml.h"

#include "platform/controlnames.h"
#include "platform/modalrun.h"
#include "platform/numtext.h"
#include "platform/twips.h"
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/message.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"
#include "web/htmlreportpage.h"
#include "web/webexportrun.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The labels' own colour and the colour of the element being edited.
const QColor NormalLabelColor(0x00, 0x40, 0x40);
const QColor ChosenLabelColor(0xFF, 0x00, 0x00);

// Layout, in twips, within the dialog's face.
constexpr int Edge = 60;
// SampleLeft is counted from the left edge of the sample box, whereas SampleTop and SampleHeight
// place that box itself on the dialog.
constexpr int SampleLeft = 1140;
constexpr int SampleTop = 720;
constexpr int SampleHeight = 1650;
constexpr int RowHeight = 285;

// The size box's text of a font size: the integer part of size + 0.5.
QString sizeBoxText(double size) { return QString::number(qint64(NumText::Fix(size + 0.5))); }

// The back link's button: an underlined link text.
QImage linkPicture()
{
    // The size goes through twipsToPixels so that the picture fits the 300 twip control it is made
    // for at the screen's resolution; the font size follows from the image height.
    QImage image(twipsToPixels(300), twipsToPixels(300), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before the text is drawn on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(image.height() / 2);
    font.setUnderline(true);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0xC0));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("www"));
    return image;
}

} // namespace

// Turns a stored colour number into a colour to paint with. The two system colours become fixed
// white and black, and other negative numbers also give black. The window colour is compared
// before the sign is tested, so it gives white whatever its sign.
QColor screenColor(qint32 value)
{
    if (value == SystemWindowColor)
        return Qt::white;
    if (value == SystemWindowTextColor || value < 0)
        return Qt::black;
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RGB order:
    // 0x0080FF gives red 255, green 128, blue 0.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of screenColor for plain colours; the result lies between 0 and 0xFFFFFF, so it is
// never negative. A system colour does not survive the round trip: the window colour shown as
// white comes back as 0xFFFFFF. Alpha is dropped.
qint32 colorValue(const QColor &color)
{
    return qint32(color.red() | (color.green() << 8) | (color.blue() << 16));
}

// Creating the dialog already reads the options file and can show a message box, so the App's
// launch folder and prompts must be ready by then. The dialog has no parent widget; unload()
// deletes it.
frmHTML::frmHTML(App &app)
    : QDialog(nullptr),
      FontBold3D1(this),
      FontUnderline3D1(this),
      FontItalic3D1(this),
      alignGroup(false),
      lblSampleOutput(this, QStringLiteral("Sample Output")),
      picSample(this),
      Label3(picSample.widget(), QStringLiteral("Label")),
      lblFont(picSample.widget(), QStringLiteral("Sample Heading")),
      Image1(picSample.widget()),
      txtHyperlink(this),
      txtLink(this),
      fraBorder(this, QStringLiteral("Border/Cell Properties")),
      BorderColor(fraBorder.widget()),
      lblBorderColor(fraBorder.widget(), QStringLiteral("Border Color")),
      fraSettings(this, QStringLiteral("Settings")),
      lblFileName(fraSettings.widget(), QStringLiteral("HTML File Name")),
      txtFileName(fraSettings.widget()),
      Command2(fraSettings.widget(), QStringLiteral("Browse")),
      chkPlayers(fraSettings.widget(), QStringLiteral("Show All Players in Team Report")),
      chkAllReports(fraSettings.widget(), QStringLiteral("Include All Tabbed Reports")),
      chkStatDescriptions(fraSettings.widget(), QStringLiteral("Include Stat Description Key")),
      lblNoWebsite(fraSettings.widget(),
                   QStringLiteral("Use the File > Make Website command to export your entire team's stats")),
      chkAllowBlank(this, QStringLiteral("Allow Blank Cells")),
      chkClass(this, QStringLiteral("Use Styles")),
      chkSort(this, QStringLiteral("Sorting JavaScript")),
      panelStatus(this),
      lblStatus(panelStatus.widget()),
      m_app(app)
{
    setWindowTitle(QStringLiteral("HTML Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // The face without the frame and the caption bar of the window's outer size.
    setFixedSize(twipsToPixels(FaceWidth - 90), twipsToPixels(FaceHeight - 390));
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    // build() comes first because wire() and the naming below dereference controls that it
    // creates. Form_Load() runs last, since it relies on the connected change handlers to carry
    // new texts into m_options.
    build();
    wire();
    nameControls({NAMED(cmbFonts), NAMED(FontBold3D1), NAMED(FontUnderline3D1), NAMED(FontItalic3D1),
                  NAMED(Align3D1), NAMED(GroupColor), NAMED(lblSampleOutput), NAMED(picSample),
                  NAMED(imgGlintwise), NAMED(Label3), NAMED(lblFont), NAMED(Label1), NAMED(Image1),
                  NAMED(txtHyperlink), NAMED(txtLink), NAMED(fraBorder), NAMED(BorderColor), NAMED(lblBorderColor),
                  NAMED(txtBorder), NAMED(lblBorder), NAMED(fraSettings), NAMED(lblFileName), NAMED(txtFileName),
                  NAMED(Command2), NAMED(chkHyperLink), NAMED(chkPlayers), NAMED(chkAllReports),
                  NAMED(chkStatDescriptions), NAMED(lblNoWebsite), NAMED(chkAllowBlank), NAMED(Command1),
                  NAMED(chkClass), NAMED(chkSort), NAMED(panelStatus), NAMED(lblStatus)});
    for (int k = 0; k < 2; ++k)
        Grid1[k]->setObjectName(QStringLiteral("Grid1(%1)").arg(k));

    // Without a main window there is nothing to centre on or cover, and the dialog keeps its
    // default position.
    if (m_app.existing<Mainmenu>())
        PlaceOverMainWindow(m_app, *this);
    Form_Load();
}

frmHTML::~frmHTML()
{
    // If the dialog is destroyed while showModal is still waiting, the loop has to end here;
    // showModal then finds its guard pointer empty and answers "0".
    if (m_loop)
        m_loop->quit();
}

// ---------------------------------------------------------------- the controls

void frmHTML::build()
{
    // The toolbar.
    int x = Edge;
    // Sorted, so the order in which Form_Load adds the families does not decide the order on
    // screen.
    cmbFonts[0] = std::make_unique<ComboBox>(this);
    cmbFonts[0]->setSorted(true);
    cmbFonts[0]->Move(x, 60, 2220, 315);
    x += 2220 + 60;
    cmbFonts[1] = std::make_unique<ComboBox>(this);
    cmbFonts[1]->Move(x, 60, 660, 315);
    x += 660 + 120;
    // Places a button at the running x and moves x on by 420, which leaves 30 twips after a width
    // of 390. The order of the calls is therefore the order on screen: bold starts at 3120,
    // underline at 3540, italic at 3960, and after the extra 60 the alignment buttons start at
    // 4440.
    auto button = [&](RibbonButton &b, const QString &caption, const QString &tip) {
        b.setCaption(caption);
        b.setToolTipText(tip);
        b.Move(x, 30, 390, 375);
        x += 420;
    };
    button(FontBold3D1, QStringLiteral("B"), QStringLiteral("Bold"));
    button(FontUnderline3D1, QStringLiteral("U"), QStringLiteral("Underline"));
    button(FontItalic3D1, QStringLiteral("I"), QStringLiteral("Italic"));
    x += 60;
    // Left to right: left, centre, right; the index is the alignment value.
    for (int k = 0; k < 3; ++k)
        Align3D1[k] = std::make_unique<RibbonButton>(this, &alignGroup);
    // Index 1 means right and 2 means centre, so the calls run 0, 2, 1. Renumbering the buttons by
    // position would store the wrong alignment, because Align3D1_Click writes the index straight
    // into the record.
    button(*Align3D1[0], QStringLiteral("L"), QStringLiteral("Left Justify"));
    button(*Align3D1[2], QStringLiteral("C"), QStringLiteral("Center"));
    button(*Align3D1[1], QStringLiteral("R"), QStringLiteral("Right Justify"));
    x += 60;
    const QString colorCaptions[2] = {QStringLiteral("A"), QStringLiteral("Bg")};
    const QString colorTips[2] = {QStringLiteral("Font Color"), QStringLiteral("Back Color")};
    for (int k = 0; k < 2; ++k) {
        GroupColor[k] = std::make_unique<RibbonButton>(this);
        button(*GroupColor[k], colorCaptions[k], colorTips[k]);
    }

    // The samples.
    lblSampleOutput.Move(Edge, 450, 2000, 240);
    picSample.Move(Edge, SampleTop, FaceWidth - 90 - 2 * Edge, SampleHeight);
    picSample.setBorderStyle(1);
    QWidget *sample = picSample.widget();
    imgGlintwise[0] = std::make_unique<PictureBox>(sample);
    imgGlintwise[0]->setVisible(false);
    imgGlintwise[1] = std::make_unique<PictureBox>(sample);
    imgGlintwise[1]->Move(30, 30, 300, 300);
    imgGlintwise[1]->setPicture(PictureBox::tipIcon(300));
    imgGlintwise[1]->setToolTipText(QStringLiteral("Tips"));
    Label3.Move(390, 120, 720, 240);
    lblFont.Move(SampleLeft, 90, 3000, 300);
    lblFont.setFontName(QStringLiteral("Arial"));
    lblFont.setFontSize(8.25);
    lblFont.setFontBold(true);
    const QString gridCaptions[2] = {QStringLiteral("Stats"), QStringLiteral("Headings")};
    // Index 0 is the stats grid, which lies below the headings grid of index 1. The same numbering
    // is used by m_target, showSample and the captions in Label1.
    const int gridTops[2] = {930, 510};
    for (int k = 0; k < 2; ++k) {
        Label1[k] = std::make_unique<Label>(sample, gridCaptions[k]);
        Label1[k]->Move(390, gridTops[k] + 30, 720, 240);
        Grid1[k] = std::make_unique<GridView>(sample);
        GridModel &g = Grid1[k]->model();
        // No row or column is fixed, since column 0 is a cell to be chosen like the others: its
        // alignment is set apart from that of the remaining columns.
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.setRows(k == 0 ? 2 : 1);
        g.setCols(10);
        g.setFontName(QStringLiteral("Arial"));
        g.setFontSize(6.75);
        g.setFontBold(true);
        g.setGridLines(false);
        // Until the viewer's columns come, the ten sample cells share the grid's width, each
        // row as high as the grid leaves it, so that every cell shows and takes a click.
        for (int c = 0; c < 10; ++c)
            g.setColWidth(c, 285);
        for (int r = 0; r < g.rows(); ++r)
            g.setRowHeight(r, 240);
        // The stats grid gets 2 * 240 + 60 = 540 twips and the headings grid 300, so the headings
        // end at 810, above the stats at 930. Ten columns of 285 take 2850 of the 3000 twips of
        // width.
        Grid1[k]->setGeometryTwips(SampleLeft, gridTops[k], 3000, k == 0 ? 2 * 240 + 60 : 240 + 60);
        // A sample is as high as its rows: a scroll bar would cover them.
        Grid1[k]->setScrollBarsShown(false);
    }
    Image1.Move(390, 1290, 300, 300);
    Image1.setPicture(linkPicture());
    Image1.setToolTipText(QStringLiteral("Hyperlink"));
    for (Label *label : {&Label3, Label1[0].get(), Label1[1].get()})
        label->setForeColor(NormalLabelColor);
    // A click on a label or a sample is not also a click on the empty part of the sample box.
    for (QWidget *w : {Label3.widget(), lblFont.widget(), Label1[0]->widget(), Label1[1]->widget(), Image1.widget(),
                       imgGlintwise[1]->widget(), static_cast<QWidget *>(Grid1[0].get()),
                       static_cast<QWidget *>(Grid1[1].get())})
        w->setAttribute(Qt::WA_NoMousePropagation);

    // The back link.
    const int linkTop = SampleTop + SampleHeight + 60;
    txtHyperlink.Move(Edge, linkTop, 3000, RowHeight);
    txtHyperlink.setForeColor(QColor(0, 0, 0x80));
    txtHyperlink.setText(QStringLiteral("< Back"));
    // Takes the same rectangle as txtHyperlink and starts hidden. A double click on the link text
    // brings it up to edit the address, and Return or a double click in it puts it away.
    txtLink.Move(Edge, linkTop, 3000, RowHeight);
    txtLink.setVisible(false);

    // Border and cells.
    const int borderTop = linkTop + RowHeight + 60;
    // The vertical positions are chained: the back link is at 2430, this frame at 2775, the
    // settings at 3555 and the bottom row at 5205. A change to SampleHeight moves everything below
    // it, while the fixed face height stays as it is.
    fraBorder.Move(Edge, borderTop, FaceWidth - 90 - 2 * Edge, 720);
    lblBorderColor.Move(120, 330, 960, 240);
    BorderColor.Move(1080, 300, 420, RowHeight);
    BorderColor.setBevelOuter(Panel::Inset);
    BorderColor.setToolTipText(QStringLiteral("Color"));
    const char *const borderCaptions[3] = {"Border Size", "Cell Spacing", "Cell Padding"};
    const char *const borderTips[3] = {"Thickness of Border", "Distance between cells",
                                       "Distance from end of cell to text"};
    for (int k = 0; k < 3; ++k) {
        // A caption and its box share a column of 1680 twips: the first caption starts at 1680,
        // its box at 2700 and ends at 3180, leaving 180 before the next caption at 3360.
        const int left = 1680 + k * 1680;
        lblBorder[k] = std::make_unique<Label>(fraBorder.widget(), QLatin1String(borderCaptions[k]));
        lblBorder[k]->Move(left, 330, 1020, 240);
        txtBorder[k] = std::make_unique<TextBox>(fraBorder.widget());
        txtBorder[k]->Move(left + 1020, 300, 480, RowHeight);
        txtBorder[k]->setToolTipText(QLatin1String(borderTips[k]));
    }

    // Settings.
    const int settingsTop = borderTop + 780;
    fraSettings.Move(Edge, settingsTop, FaceWidth - 90 - 2 * Edge, 1560);
    lblFileName.Move(120, 300, 1320, 240);
    txtFileName.Move(1440, 270, 3180, RowHeight);
    txtFileName.setToolTipText(QStringLiteral("HTLM file name"));
    Command2.Move(4740, 255, 1020, 330);
    Command2.setToolTipText(QStringLiteral("Find Files on Disk"));
    const char *const linkCaptions[3] = {"Hyperlink Players Names (multi pages)",
                                         "Bookmark Players Names (single page)", "None (no links)"};
    // The index order is multiple pages, bookmarks, no links; the click handlers in wire() and
    // showRecord() depend on it. The shared linkGroup ties the three buttons together.
    for (int k = 0; k < 3; ++k)
        chkHyperLink[k] = std::make_unique<OptionButton>(fraSettings.widget(), &linkGroup,
                                                         QLatin1String(linkCaptions[k]));
    chkHyperLink[0]->Move(120, 660, 3600, 255);
    chkHyperLink[1]->Move(120, 930, 3600, 255);
    chkHyperLink[2]->Move(120, 1200, 3600, 255);
    // Occupies the area of the link options, so this text and those buttons cannot both be
    // readable at the same time.
    lblNoWebsite.Move(120, 690, 3600, 600);
    lblNoWebsite.setWordWrap(true);
    lblNoWebsite.setVisible(false);
    chkPlayers.Move(3780, 660, 2820, 255);
    chkAllReports.Move(3780, 930, 2820, 255);
    chkStatDescriptions.Move(3780, 1200, 2820, 255);
    chkStatDescriptions.setToolTipText(QStringLiteral("Show key below each report"));

    // The bottom row and the status line.
    const int bottomTop = settingsTop + 1650;
    chkAllowBlank.Move(Edge, bottomTop + 60, 1800, 255);
    // Hidden, but its value still takes part in loading and saving: showRecord sets it from
    // m_options.allowBlank.
    chkAllowBlank.setVisible(false);
    Command1[0] = std::make_unique<CommandButton>(this, QStringLiteral("Export"));
    Command1[1] = std::make_unique<CommandButton>(this, QStringLiteral("Cancel"));
    Command1[0]->Move(1980, bottomTop, 1200, 375);
    Command1[1]->Move(3300, bottomTop, 1200, 375);
    // The tag is the dialog's answer: "1" for Export, "0" for Cancel. Starting at "0" means that
    // nothing is exported unless Export is clicked.
    Command1[0]->setTag(QStringLiteral("0"));
    chkClass.Move(4680, bottomTop - 30, 2100, 240);
    chkClass.setToolTipText(QStringLiteral("Use Styles to reduce HTML file size"));
    chkSort.Move(4680, bottomTop + 210, 2100, 240);
    chkSort.setToolTipText(QStringLiteral("Allow stats to be sorted by user (Use Styles required)"));
    panelStatus.Move(0, bottomTop + 480, FaceWidth - 90, 300);
    panelStatus.setBevelOuter(Panel::Inset);
    lblStatus.Move(60, 30, FaceWidth - 210, 240);

    // Qt makes push buttons in a dialog auto-default, so Return in a text box could press one of
    // them. Clearing both flags leaves Return to the text boxes, such as txtLink. The loop must
    // come after the last button is created, as it finds the buttons by searching the children.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    Command1[1]->setCancel(true);
}

void frmHTML::wire()
{
    App *a = &m_app;
    // Wraps a step in guardedHandler together with the application, so that the step runs under
    // its control and not directly from the control's event. The step is moved in, and the stored
    // handler keeps no reference to this local lambda.
    auto guarded = [a](std::function<void()> step) { return guardedHandler(*a, std::move(step)); };
    for (int k = 0; k < 2; ++k)
        cmbFonts[k]->onClick = guarded([this, k] { cmbFonts_Click(k); });
    FontBold3D1.onClick = [this](bool v) { FontBold3D1_Click(v); };
    FontItalic3D1.onClick = [this](bool v) { FontItalic3D1_Click(v); };
    FontUnderline3D1.onClick = [this](bool v) { FontUnderline3D1_Click(v); };
    for (int k = 0; k < 3; ++k)
        Align3D1[k]->onClick = [this, k](bool v) { Align3D1_Click(k, v); };
    for (int k = 0; k < 2; ++k)
        GroupColor[k]->onClick = [this, k](bool v) { GroupColor_Click(k, v); };

    // The heading text, its caption and the empty part of the sample box all select the page
    // label. This works because build() stops mouse events of the inner widgets from reaching
    // picSample; otherwise a click on a grid would select the grid and then the label.
    lblFont.onClick = [this] { selectLabel(); };
    Label3.onClick = [this] { selectLabel(); };
    picSample.onClick = [this] { selectLabel(); };
    for (int k = 0; k < 2; ++k) {
        Label1[k]->onClick = [this, k] { selectGrid(k); };
        Grid1[k]->model().onClick = [this, k] { Grid1_Click(k); };
        // The grids report mouse moves through their model with different argument types, so they
        // cannot go into the table of tips below.
        Grid1[k]->model().onMouseMove = [this, k](int, int, double, double) {
            hover(QStringLiteral(
                                 "Click first, then use toolbar above. First column can have different alignment"));
        };
    }
    lblFont.onMouseMove = [this](int, int, int, int) {
        hover(QStringLiteral("Click first, then set the fonts from the toolbar above"));
    };

    BorderColor.onClick = guarded([this] { BorderColor_Click(); });
    for (int k = 0; k < 3; ++k)
        txtBorder[k]->onChange = [this, k] { txtBorder_Change(k); };
    // These change handlers also carry texts set by the program: applyFileNameRule, Image1_Click
    // and Command2_Click call setText and count on m_options being updated here. Loading uses
    // setTextQuiet instead, so that filling the boxes does not run the handlers.
    txtHyperlink.onChange = [this] { m_options.backLinkText = txtHyperlink.Text(); };
    txtHyperlink.onDblClick = [this] { txtHyperlink_DblClick(); };
    txtLink.onChange = [this] { m_options.backLinkTarget = txtLink.Text(); };
    txtLink.onDblClick = [this] { txtLink_DblClick(); };
    txtLink.onKeyPress = [this](int &key) {
        // Setting the key to 0 uses up the Return, which then closes the address box just as a
        // double click does.
        if (key == KeyCode::Return) {
            key = 0;
            txtLink_DblClick();
        }
    };
    Image1.onClick = guarded([this] { Image1_Click(); });
    txtFileName.onChange = [this] { m_options.fileName = txtFileName.Text(); };
    Command2.onClick = guarded([this] { Command2_Click(); });
    for (int k = 0; k < 3; ++k)
        chkHyperLink[k]->onClick = [this] {
            // The mode is read from the buttons' present values and not from the index clicked, so
            // the result is right whichever button of the group reports the change. With neither
            // of the first two set, it is None.
            m_options.linkMode = chkHyperLink[0]->Value()   ? HtmlLinkMode::MultiPage
                                 : chkHyperLink[1]->Value() ? HtmlLinkMode::Bookmark
                                                            : HtmlLinkMode::None;
        };
    chkPlayers.onClick = [this] { m_options.showAllPlayers = chkPlayers.Value() != 0; };
    chkAllReports.onClick = [this] { m_options.allReports = chkAllReports.Value() != 0; };
    chkAllowBlank.onClick = [this] { m_options.allowBlank = chkAllowBlank.Value() != 0; };
    // Kept as the check box's own number, unlike the yes/no options above it; the same holds for
    // useStyles and sortScript. showRecord hands these numbers back to the boxes unchanged.
    chkStatDescriptions.onClick = [this] { m_options.statDescriptions = chkStatDescriptions.Value(); };
    chkClass.onClick = [this] { m_options.useStyles = chkClass.Value(); };
    chkSort.onClick = [this] { chkSort_Click(); };
    for (int k = 0; k < 2; ++k)
        Command1[k]->onClick = [this, k] { Command1_Click(k); };
    imgGlintwise[1]->onClick = guarded([this] { imgGlintwise_Click(1); });

    // Hover help: the line keeps a text until another control writes its own.
    struct Tip {
        Control *control;
        const char *text;
    };
    const Tip tips[] = {
        {&BorderColor, "Click to change the border color of the gridlines"},
        {txtBorder[0].get(), "Click to change the thickness of the gridlines (not visible on sample above)"},
        {txtBorder[1].get(), "Click to change the spacing of cells (double gridlines)(not visible on sample)"},
        {txtBorder[2].get(), "Click to change the distance of the text to end of cells (not visible on sample)"},
        {&Image1, "Set Hyperlink for Team (Main) Page.  Player pages will link back to team page"},
        {&txtLink, "Set Hyperlink for Team (Main) Page.  Player pages will link back to team page"},
        {&txtHyperlink, "Edit Hyperlink text for all pages.  Double Click to change link"},
        {&txtFileName, "Enter a file name.  Must end in .HTM"},
        {chkHyperLink[0].get(), "Make HTML files for each player and Hyperlink all player reports"},
        {chkHyperLink[1].get(), "Make one HTML file will all report and bookmark player's names"},
        {&chkPlayers, "For privacy you can omit unselected players from the website"},
        {&chkAllReports, "Include all the tabbed reports for the Stat Viewer or Planner"},
        {&chkAllowBlank, "Replace blank cells with . to display cell borders in some browers"},
        {Command1[0].get(), "Click to Create Webpages (HTML files)"},
        {Command1[1].get(), "Click to cancel"},
    };
    for (const Tip &tip : tips) {
        // The table is local to this method, so the handler captures its own copy of the text and
        // not a reference to the row.
        const QString text = QLatin1String(tip.text);
        tip.control->onMouseMove = [this, text](int, int, int, int) { hover(text); };
    }
}

QString frmHTML::helpText()
{
    const QStringList paragraphs = {
        QStringLiteral("HTML Formatting Options"),
        QStringLiteral("This form allows exporting of reports as web viewable HTML files.  You can now set the HTML "
                       "formatting for font styles, sizes, etc as well as set the table properties, border sizes, "
                       "colors, etc."),
        QStringLiteral("The terms on this form were designed to match standard HTML terms like cell padding (which is "
                       "the spacing between text and the gridlines), cell spacing (which is the space between cells).  "
                       "A cell spacing greater than 1 results in a double line look.  Border Size is the thickness of "
                       "the gridlines."),
        QStringLiteral("You can create hyperlinks from any web page to another by clicking the hyperlink button or "
                       "double clicking on the hyperlink text (example: Back to Main).  A common use for this is to "
                       "link back to another web page.  When creating a Team Summary HTML page, each player's name "
                       "will be hyperlinked to the player's file or bookmark automatically."),
        QStringLiteral("Our technical support staff will not answer question on HTML topics.  There is plenty of "
                       "support on the internet if you search on HTML."),
        QStringLiteral("Use the File > Create Website option to automate web page creation for your entire team.  We "
                       "even have included an automated FTP script to help you post your html files to your website."),
        QStringLiteral("For additional support visit our website ") + frmVista::supportAddress(),
    };
    // Two carriage returns between paragraphs leave an empty line; none follows the last one.
    return paragraphs.join(QStringLiteral("\r\r"));
}

// ---------------------------------------------------------------- loading and unloading

namespace {

// The font families by the names a page gives them. A family that two foundries make comes
// from the system twice, as "Nimbus Sans [urw]" and "Nimbus Sans [UKWN]": no browser knows
// such a name, and its brackets void the style rule that holds it. Each family comes once,
// by its own name.
QStringList pageFontFamilies()
{
    // Matches a bracketed suffix at the end of the name with the blanks around it, so "Nimbus Sans
    // [urw]" becomes "Nimbus Sans", while brackets in the middle of a name stay. It is static so
    // that the pattern is built once.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QStringList out;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundry);
        // After the suffix is gone, two foundries' names can be equal, and the second is skipped.
        // A name that was nothing but a bracketed part is now empty and is skipped too.
        if (!family.isEmpty() && !out.contains(family))
            out << family;
    }
    return out;
}

} // namespace

void frmHTML::Form_Load()
{
    Command1[0]->setTag(QStringLiteral("0"));
    cmbFonts[0]->AddItem(QStringLiteral("MS Sans Serif"));
    const QStringList families = pageFontFamilies();
    // With no families found, a hint takes their place in the list, split over two entries.
    if (families.isEmpty()) {
        cmbFonts[0]->AddItem(QStringLiteral("Install a Printer"));
        cmbFonts[0]->AddItem(QStringLiteral("for more fonts"));
    }
    for (const QString &family : families)
        cmbFonts[0]->AddItem(family);
    for (int size = 6; size <= 24; ++size)
        cmbFonts[1]->AddItem(QString::number(size));
    // Set quietly, so that this placeholder is not stored as a chosen font name. selectLabel
    // replaces it with the label's font once the options have been read in full.
    cmbFonts[0]->setTextQuiet(QStringLiteral("Font List"));

    const HtmlOptionsRead read =
        HtmlOptionsFile::read(QDir(m_app.launchFolder()).filePath(HtmlOptionsFile::fileName()));
    // Taken over before completeness is checked: after a partial read, the dialog still shows and
    // later saves whatever the reader returned.
    m_options = read.options;
    showRecord();
    if (!read.complete) {
        // The samples stay empty and the heading sample stays the element edited.
        m_app.prompts().msgBox(HtmlOptionsFile::initialPropertiesMessage());
        return;
    }
    // Must follow showRecord, because it looks at the file name box to see whether the stored
    // options already give a name.
    applyFileNameRule();
    selectLabel();
    fillSamples();
}

// Proposes a file name, and for a player's report a back link, from the report open in the viewer.
// For a team stem "Hawks" the team report gives "Hawks.htm"; a player with the key "12" gives
// "Hawks12.htm" and links back to "Hawks.htm". Without a viewer nothing changes.
void frmHTML::applyFileNameRule()
{
    frmListbox *viewer = LiveViewer(m_app);
    if (!viewer)
        return;
    const TeamState &team = m_app.record<TeamState>();
    const QString mainPage = team.TeamStem + QStringLiteral(".htm");
    const QString subject = viewer->reportSubject();
    // A name already in the box wins, and then the back link is left alone as well.
    if (!txtFileName.Text().isEmpty())
        return;
    if (subject.toUpper() == QLatin1String("TEAM")) {
        txtFileName.setText(mainPage);
        return;
    }
    // Set before the player is looked up, so a report on another subject links back to the team
    // page even when no name matches.
    txtLink.setText(mainPage);
    // Removes leading blanks only; trailing blanks still count in the comparison below, which
    // trimmed() would ignore.
    const auto leftTrimmed = [](const QString &s) {
        qsizetype k = 0;
        while (k < s.size() && s[k] == QLatin1Char(' '))
            ++k;
        return s.mid(k);
    };
    const TeamLines &lines = team.lines;
    // The line count comes with the team data, so the index is held under the arrays' own limit
    // too. The first matching name ends the search, even when its key is not accepted; the file
    // name box then stays empty.
    for (int k = 3; k <= lines.TeamLineCount && k <= lines.limit(); ++k) {
        if (leftTrimmed(lines.PlayerNames[k]) != leftTrimmed(subject))
            continue;
        // A key from the team file names a page only when it is plain.
        const QString key = lines.PlayerKeys[k].trimmed();
        if (isPlainPageKey(key))
            txtFileName.setText(team.TeamStem.trimmed() + key + QStringLiteral(".htm"));
        return;
    }
}

// Fills the samples from the live viewer, or with placeholders when there is none: "XX" as
// headings, 0 to 9 in the first stats row and 10 to 19 in the second. The fonts and colours are
// left to showLabel and showSample.
void frmHTML::fillSamples()
{
    GridModel &heading = Grid1[1]->model();
    GridModel &stat = Grid1[0]->model();
    frmListbox *viewer = LiveViewer(m_app);
    if (!viewer) {
        lblFont.setCaption(QStringLiteral("Sample Heading ..."));
        for (int c = 0; c < 10; ++c) {
            heading.setTextMatrix(0, c, QStringLiteral("XX"));
            stat.setTextMatrix(0, c, QString::number(c));
            stat.setTextMatrix(1, c, QString::number(c + 10));
        }
        return;
    }
    const QString text = viewer->txtStats[2]->Text();
    // The heading is cut after the word "Stats": in "Season Stats for Hawks" it is found at 7, so
    // the first 12 characters stay and the sample reads "Season Stats ...". Without that word, the
    // first 29 characters are used.
    const qsizetype stats = text.indexOf(QLatin1String("Stats"));
    // The sample shows the heading as written: an "&" in a name is no access key here.
    QString sample = (stats >= 0 ? text.left(stats + 5) : text.left(29)) + QStringLiteral(" ...");
    // The doubling comes after the cut; done earlier, it would shift the character count and the
    // cut could fall between the two signs.
    lblFont.setCaption(sample.replace(QLatin1Char('&'), QStringLiteral("&&")));
    const GridModel &shown = viewer->GridStats.model();
    int width = 0;
    for (int c = 0; c < 10 && c < shown.cols(); ++c) {
        // Row 0 of the viewer's grid holds the headings and the stats start at row 1, hence the r
        // + 1 below. A report with a single stats row leaves the second sample row blank.
        heading.setTextMatrix(0, c, shown.textMatrix(0, c));
        for (int r = 0; r < 2; ++r)
            stat.setTextMatrix(r, c, r + 1 < shown.rows() ? shown.textMatrix(r + 1, c) : QString());
        heading.setColWidth(c, shown.colWidth(c));
        stat.setColWidth(c, shown.colWidth(c));
        // Adds up the copied columns in twips; the sum is then given 120 more and capped to the
        // room right of SampleLeft.
        width += shown.colWidth(c);
    }
    // No wider than the sample area; the columns beyond it are not shown.
    width = std::min(width + 120, picSample.Width() - SampleLeft - 120);
    for (int k = 0; k < 2; ++k)
        Grid1[k]->setWidthTwips(width);
    // The label gets the same left edge and width as the grids, so its centre and right alignment
    // line up with theirs.
    lblFont.setWidth(width);
}

// Saves the options when the dialog goes away, whichever button was pressed. It can be called
// twice, by unload() and again by the close event that close() sends, and the flag lets the first
// call through alone.
void frmHTML::Form_Unload()
{
    if (m_unloaded)
        return;
    // Set before the write, so that a close event arriving while the failure message is up does
    // not write a second time.
    m_unloaded = true;
    HtmlOptionsFile file;
    if (!file.write(QDir(m_app.launchFolder()).filePath(HtmlOptionsFile::fileName()), m_options))
        m_app.prompts().msgBox(HtmlOptionsFile::writeFailedMessage());
}

// Saves, closes and deletes the dialog, so it must have been created with new and must not be
// touched afterwards. The save is called directly and does not wait for a close event. closeEvent
// resets the tag to "0", so the answer of showModal has to be taken before this call.
void frmHTML::unload()
{
    Form_Unload();
    close();
    delete this;
}

// ---------------------------------------------------------------- the record on screen

void frmHTML::showRecord()
{
    showLabel();
    showSample(0);
    showSample(1);
    for (int k = 0; k < 3; ++k) {
        // The order of border size, spacing and padding must be the same as in txtBorder_Change,
        // which writes the boxes back by index.
        const QString *texts[3] = {&m_options.borderSize, &m_options.cellSpacing, &m_options.cellPadding};
        txtBorder[k]->setTextQuiet(*texts[k]);
    }
    // The quiet setters above do not run the change handler, so it is called once by hand to draw
    // the grid lines. It reads box 0, which has to be filled by now; the text it stores is the one
    // just shown.
    txtBorder_Change(0);
    txtHyperlink.setTextQuiet(m_options.backLinkText);
    txtLink.setTextQuiet(m_options.backLinkTarget);
    txtFileName.setTextQuiet(m_options.fileName);
    BorderColor.setBackColor(screenColor(m_options.borderColor));
    // Comparing the mode with each button's own value switches one on and the other two off. The
    // quiet setters keep the click handlers from storing a half-updated group.
    chkHyperLink[0]->setValueQuiet(m_options.linkMode == HtmlLinkMode::MultiPage);
    chkHyperLink[1]->setValueQuiet(m_options.linkMode == HtmlLinkMode::Bookmark);
    chkHyperLink[2]->setValueQuiet(m_options.linkMode == HtmlLinkMode::None);
    chkAllReports.setValueQuiet(m_options.allReports ? 1 : 0);
    chkPlayers.setValueQuiet(m_options.showAllPlayers ? 1 : 0);
    chkAllowBlank.setValueQuiet(m_options.allowBlank ? 1 : 0);
    chkStatDescriptions.setValueQuiet(m_options.statDescriptions);
    // Quiet, so that a stored sort option does not tick the styles box through chkSort_Click; both
    // boxes show what the file held.
    chkSort.setValueQuiet(m_options.sortScript);
    chkClass.setValueQuiet(m_options.useStyles);
}

void frmHTML::showLabel()
{
    const HtmlSample &s = m_options.label;
    lblFont.setFontName(s.fontName);
    // A size of zero or less is not passed on, and the label keeps the size it had, at first the
    // 8.25 set in build().
    if (s.fontSize > 0)
        lblFont.setFontSize(s.fontSize);
    lblFont.setFontBold(s.bold);
    lblFont.setFontItalic(s.italic);
    lblFont.setFontUnderline(s.underline);
    lblFont.setAlignment(s.firstAlignment);
    lblFont.setForeColor(screenColor(s.foreColor));
    lblFont.setBackColor(screenColor(s.backColor));
    // The label's back colour stands for the whole page, so the box around the samples is painted
    // with it as well.
    picSample.setBackColor(screenColor(s.backColor));
}

void frmHTML::showSample(int grid)
{
    const HtmlSample &s = grid == 0 ? m_options.stat : m_options.heading;
    GridModel &g = Grid1[size_t(grid)]->model();
    // An empty name falls back to Arial in the sample alone; the record keeps its empty name.
    g.setFontName(s.fontName.isEmpty() ? QStringLiteral("Arial") : s.fontName);
    if (s.fontSize > 0)
        g.setFontSize(s.fontSize);
    g.setFontBold(s.bold);
    g.setFontItalic(s.italic);
    g.setFontUnderline(s.underline);
    // The first column has an alignment of its own, and the loop below gives the other one to the
    // remaining columns.
    g.setColAlignment(0, s.firstAlignment);
    for (int c = 1; c < g.cols(); ++c)
        g.setColAlignment(c, s.otherAlignment);
    // palette() gives the current palette to copy; changing the copy has no effect until
    // setPalette hands it back.
    QPalette palette = Grid1[size_t(grid)]->palette();
    palette.setColor(QPalette::Base, screenColor(s.backColor));
    palette.setColor(QPalette::Text, screenColor(s.foreColor));
    Grid1[size_t(grid)]->setPalette(palette);
}

// Shows a sample's settings on the toolbar. The alignment is passed separately because a grid has
// two, and the caller knows which column is current. The setters are quiet, since a button that
// fired its handler here would write into the record while it is being shown.
void frmHTML::showToolbar(const HtmlSample &sample, int alignment)
{
    FontBold3D1.setValueQuiet(sample.bold);
    FontItalic3D1.setValueQuiet(sample.italic);
    FontUnderline3D1.setValueQuiet(sample.underline);
    // An alignment outside 0 to 2 leaves all three buttons up.
    for (int k = 0; k < 3; ++k)
        Align3D1[k]->setValueQuiet(k == alignment);
    cmbFonts[0]->setTextQuiet(sample.fontName);
    // The box shows a rounded size, 8.25 as "8" and 6.75 as "7", while the record keeps the exact
    // one until a size is chosen from the list.
    cmbFonts[1]->setTextQuiet(sizeBoxText(sample.fontSize));
}

// Returns a reference into m_options, so assigning through it changes the record that is saved. A
// target other than "Label" or "0" means the headings.
HtmlSample &frmHTML::target()
{
    if (m_target == QLatin1String("Label"))
        return m_options.label;
    return m_target == QLatin1String("0") ? m_options.stat : m_options.heading;
}

void frmHTML::setTarget(const QString &target)
{
    m_target = target;
}

void frmHTML::hover(const QString &text)
{
    lblStatus.setCaption(text);
}

// ---------------------------------------------------------------- handlers

void frmHTML::selectLabel()
{
    // One element at a time carries the border and the red underlined caption, so the marks on
    // both grids are taken away before the label gets them.
    for (int k = 0; k < 2; ++k)
        Grid1[k]->model().setBorderStyle(0);
    lblFont.setBorderStyle(1);
    Label3.setForeColor(ChosenLabelColor);
    Label3.setFontUnderline(true);
    for (int k = 0; k < 2; ++k) {
        Label1[k]->setForeColor(NormalLabelColor);
        Label1[k]->setFontUnderline(false);
    }
    setTarget(QStringLiteral("Label"));
    showToolbar(m_options.label, m_options.label.firstAlignment);
}

// Makes a grid the target of the toolbar, reached from its caption and from its cells. The index
// is 0 for stats and 1 for headings.
void frmHTML::selectGrid(int index)
{
    lblFont.setBorderStyle(0);
    for (int k = 0; k < 2; ++k)
        Grid1[k]->model().setBorderStyle(k == index ? 1 : 0);
    Label3.setForeColor(NormalLabelColor);
    Label3.setFontUnderline(false);
    for (int k = 0; k < 2; ++k) {
        Label1[k]->setForeColor(k == index ? ChosenLabelColor : NormalLabelColor);
        Label1[k]->setFontUnderline(k == index);
    }
    // The index is stored as text, which target() compares and the handlers turn back with
    // toInt(). It must be set before target() is called on the next line.
    setTarget(QString::number(index));
    const HtmlSample &s = target();
    // The alignment shown belongs to the grid's current column: column 0 uses the first alignment,
    // later columns the shared one. A click on the caption leaves the current column as it was.
    showToolbar(s, Grid1[size_t(index)]->model().col() > 0 ? s.otherAlignment : s.firstAlignment);
}

void frmHTML::Grid1_Click(int index)
{
    selectGrid(index);
}

// Stores the chosen font name (index 0) or size (index 1) for the target and redraws its sample.
void frmHTML::cmbFonts_Click(int index)
{
    HtmlSample &s = target();
    if (index == 0) {
        s.fontName = cmbFonts[0]->Text();
    } else {
        // A text that gives no size above zero is ignored, and the record and the sample keep the
        // former size.
        const double size = NumText::Val(cmbFonts[1]->Text());
        if (size <= 0)
            return;
        s.fontSize = size;
    }
    // "Label" has to be tested before toInt(), which gives 0 for a text that is no number and
    // would redraw the stats grid instead.
    m_target == QLatin1String("Label") ? showLabel() : showSample(m_target.toInt());
}

// Like the italic and underline handlers, writes the record first and then redraws the whole
// sample from it, so the sample cannot show a style that is not stored.
void frmHTML::FontBold3D1_Click(bool value)
{
    target().bold = value;
    m_target == QLatin1String("Label") ? showLabel() : showSample(m_target.toInt());
}

void frmHTML::FontItalic3D1_Click(bool value)
{
    target().italic = value;
    m_target == QLatin1String("Label") ? showLabel() : showSample(m_target.toInt());
}

void frmHTML::FontUnderline3D1_Click(bool value)
{
    target().underline = value;
    m_target == QLatin1String("Label") ? showLabel() : showSample(m_target.toInt());
}

void frmHTML::Align3D1_Click(int index, bool value)
{
    // A button that is released because another one in its group was pressed reports false; the
    // pressed one alone stores its index.
    if (!value)
        return;
    HtmlSample &s = target();
    if (m_target == QLatin1String("Label")) {
        s.firstAlignment = index;
        showLabel();
        return;
    }
    const int grid = m_target.toInt();
    // The current column decides which of the two alignments changes. Pressing "C" with column 3
    // current stores 2 as the other alignment, which showSample then applies to columns 1 to 9.
    if (Grid1[size_t(grid)]->model().col() == 0)
        s.firstAlignment = index;
    else
        s.otherAlignment = index;
    showSample(grid);
}

void frmHTML::GroupColor_Click(int index, bool value)
{
    if (!value)
        return;
    // Pops the button up again before the colour dialog opens, so a toggle button acts as a push
    // button. It is quiet, so this handler is not entered again.
    GroupColor[size_t(index)]->setValueQuiet(false);
    HtmlSample &s = target();
    // A reference into the record: the assignment after the dialog stores the new colour, and
    // leaving the dialog without a choice changes nothing.
    qint32 &color = index == 0 ? s.foreColor : s.backColor;
    // The dialog's title says what is being set.
    static const char *const Titles[3][2] = {
        {"Set Color for Page Label Fonts", "Set Color for Page Background"},
        {"Set Color for Heading Fonts", "Set Color for Heading Background"},
        {"Set Color for Stats Fonts", "Set Color for Stats Background"},
    };
    // The title rows run label, headings, stats, so the grid indexes are swapped: target "1" takes
    // row 1 and target "0" takes row 2.
    const int row = m_target == QLatin1String("Label") ? 0 : m_target == QLatin1String("1") ? 1 : 2;
    const std::optional<QColor> chosen =
        m_app.prompts().chooseColor(screenColor(color), QString::fromLatin1(Titles[row][index != 0 ? 1 : 0]));
    if (!chosen)
        return;
    // Stored as a plain colour number, even where the former value was a system colour.
    color = colorValue(*chosen);
    m_target == QLatin1String("Label") ? showLabel() : showSample(m_target.toInt());
}

void frmHTML::BorderColor_Click()
{
    // The border colour belongs to the whole page, so it does not depend on the selected sample,
    // and the dialog opens with the present colour.
    const std::optional<QColor> chosen = m_app.prompts().chooseColor(screenColor(m_options.borderColor));
    if (!chosen)
        return;
    m_options.borderColor = colorValue(*chosen);
    BorderColor.setBackColor(*chosen);
}

void frmHTML::txtBorder_Change(int index)
{
    // The text is stored as typed, without checking or rounding; the limits below affect the
    // samples alone.
    QString *texts[3] = {&m_options.borderSize, &m_options.cellSpacing, &m_options.cellPadding};
    *texts[index] = txtBorder[size_t(index)]->Text();
    // The samples show the border size alone, as far as a grid line can be drawn.
    const double width = NumText::Val(txtBorder[0]->Text());
    for (int k = 0; k < 2; ++k) {
        GridModel &g = Grid1[size_t(k)]->model();
        g.setGridLines(width > 0);
        // Lines are drawn from 1 to 10 wide: a border size of 0.5 draws 1, 2.7 draws 2 and 12
        // draws 10. At zero or below, the lines are switched off and the width is left alone.
        if (width > 0)
            g.setGridLineWidth(int(std::clamp(width, 1.0, 10.0)));
    }
}

void frmHTML::txtHyperlink_DblClick()
{
    // Puts the address box over the link text. Both boxes keep their own value, so hiding it again
    // with txtLink_DblClick loses nothing.
    txtLink.setVisible(true);
}

void frmHTML::txtLink_DblClick()
{
    txtLink.setVisible(false);
}

void frmHTML::Image1_Click()
{
    // Shown before the file is chosen, so that the user sees the address being replaced; it stays
    // open after a cancel too.
    txtLink.setVisible(true);
    ShellState &shell = m_app.record<ShellState>();
    FileChooserRequest request;
    request.Title = QStringLiteral("Select File to Hyperlink Back to..");
    // The dialog takes a bare file name: the file the link's address ends in.
    const QString address = txtLink.Text();
    // The later of the two kinds of slash ends the folder part. For "pages/Hawks.htm" the cut is
    // at 5 and "Hawks.htm" is left; with no slash it is -1, and mid(0) takes the whole address.
    const qsizetype cut = qMax(address.lastIndexOf(QLatin1Char('/')), address.lastIndexOf(QLatin1Char('\\')));
    // An address may hold percent codes that a file name does not: "My%20Team.htm" is offered as
    // "My Team.htm".
    request.FileName = QUrl::fromPercentEncoding(address.mid(cut + 1).toUtf8());
    request.Pattern = QStringLiteral("*.htm");
    request.ButtonColor = shell.ColorOption2;
    request.FolderIsWorkFolder = true;
    ShowSaveAsDialog(m_app, request);
    // The folder and file name are joined as plain text further down, so the folder needs its
    // closing slash. It is added after a cancel as well.
    if (!shell.WorkFolder.endsWith(QLatin1Char('/')))
        shell.WorkFolder += QLatin1Char('/');
    if (request.Cancelled != 0)
        return;
    // The back link goes up with the pages to a web site: the file picked is named from the
    // page file's folder, as an address, not by its place on this computer's disk.
    const QString pageFolder = webPageFileName(txtFileName.Text(), m_app.record<TeamState>().DataFolder).folder;
    // With pages in "/site/pages" and "/site/Hawks.htm" picked, the relative path is
    // "../Hawks.htm", which still holds after the whole folder tree has been moved.
    // linkAddressPart then makes an address of it, and setText passes it on to m_options.
    txtLink.setText(linkAddressPart(QDir(pageFolder).relativeFilePath(shell.WorkFolder + request.FileName)));
}

void frmHTML::Command2_Click()
{
    const ShellState &shell = m_app.record<ShellState>();
    FileDialogRequest request;
    request.fileName = txtFileName.Text();
    // The save dialog gives the name it proposes the extension of the filter's first pattern:
    // "*.htm*" put its "*" into the name ("stats.htm*"). The patterns are plain ones, the
    // name's own page extension first, so the name comes up as it stands.
    const QString own = QFileInfo(request.fileName).suffix();
    // A name ending in "htm", in upper or lower case, or exactly in "html" keeps its own extension
    // as the first pattern. "stats.html" gives "*.html;*.htm", while a name with no extension
    // gives "*.htm;*.html".
    const bool pageExtension = own.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0 || own == QLatin1String("html");
    const QString first = pageExtension ? own : QStringLiteral("htm");
    const QString second = first == QLatin1String("html") ? QStringLiteral("htm") : QStringLiteral("html");
    request.filter = QStringLiteral("HTML Files (*.htm)|*.") + first + QStringLiteral(";*.") + second;
    // The last team's folder; before any team, the data folder the program started with.
    request.folder = shell.RecentTeam1.isEmpty() ? m_app.initialDataFolder()
                                                 : QFileInfo(shell.RecentTeam1).absolutePath();
    const FileDialogResult result = m_app.prompts().saveFile(request);
    // An empty path counts as a cancel, so the name in the box is never wiped by the dialog.
    if (result.cancelled || result.path.isEmpty())
        return;
    // The full path goes into the box, and its change handler stores it as the file name option.
    txtFileName.setText(result.path);
}

void frmHTML::chkSort_Click()
{
    m_options.sortScript = chkSort.Value();
    // The sorting script needs styles, so ticking it ticks the styles box too. setValue is used
    // and not the quiet form, so that the click handler of chkClass stores useStyles. Clearing the
    // sort box leaves styles on.
    if (chkSort.Value() == CheckBox::Checked && chkClass.Value() != CheckBox::Checked)
        chkClass.setValue(CheckBox::Checked);
}

// Records the answer and hides the dialog, which ends the wait in showModal through setVisible.
// The options are not written here but when the dialog is unloaded.
void frmHTML::Command1_Click(int index)
{
    Command1[0]->setTag(index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    hide();
}

void frmHTML::imgGlintwise_Click(int)
{
    ShowMessageWindow(m_app, helpText(), QStringLiteral("HTML Help"));
}

// ---------------------------------------------------------------- showing

QString frmHTML::showModal()
{
    // Qt applies a change of modality when a window is next shown, so it has to be set before
    // show().
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // The dialog can be deleted while the loop runs. This guard lives on the stack and turns null
    // then, so it is tested before a member is used after the loop.
    const QPointer<frmHTML> self(this);
    if (RunModal(*this, m_app.record<HtmlOptionsScript>(), m_loop) && self)
        close();
    // A deleted dialog counts as cancelled. If close() ran just above, closeEvent has already set
    // the tag to "0", so that path also answers Cancel.
    return self ? Command1[0]->Tag() : QStringLiteral("0");
}

void frmHTML::setVisible(bool visible)
{
    // hide() and close() both come through here, so this one place ends the modal loop however the
    // dialog disappears. The base class goes first, so the window is off the screen before the
    // waiting caller continues.
    QDialog::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

void frmHTML::closeEvent(QCloseEvent *event)
{
    // The close box unloads the dialog: the settings are written and the caller gets Cancel.
    Command1[0]->setTag(QStringLiteral("0"));
    // Does nothing if unload() has already saved.
    Form_Unload();
    // For a dialog still visible, the base class calls reject(), which hides it by way of
    // Command1_Click(1) and so ends the loop.
    QDialog::closeEvent(event);
    event->accept();
}

void frmHTML::reject()
{
    // QDialog sends Escape here. It takes the same path as the Cancel button and does not call the
    // base class; a dialog already hidden keeps its answer, so a late call cannot turn an Export
    // into a Cancel.
    if (isVisible())
        Command1_Click(1);
}
