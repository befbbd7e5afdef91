/*
 * Runs the modal window that sends files to an FTP site or fetches them from one, and keeps the
 * list of sites with their saved settings. The constructor builds the controls, attaches the
 * handlers and loads the settings; an opener then picks the upload or download face and calls
 * showModal, which blocks and finally deletes the window. The site fields on screen belong to the
 * site named by m_siteMark: "start" before one is chosen, "save" during first setup, otherwise its
 * position as a number. Switching sites and unloading write those fields back under that mark, so
 * the mark and the fields must change together.
 */
#include "web/frmwebpagesmade.h"

#include "platform/clock.h"
#include "platform/controlnames.h"
#include "platform/dialoglook.h"
#include "platform/ftpclient.h"
#include "platform/modalrun.h"
#include "platform/numtext.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/message.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>

namespace {

// Layout measures are in twips and become pixels through twipsToPixels. InnerWidth and InnerHeight
// are what the constructor fixes the dialog's size to, so everything below must fit inside them.
constexpr int Edge = 60;
constexpr int InnerWidth = frmWebPagesMade::FaceWidth - 90;
constexpr int InnerHeight = frmWebPagesMade::FaceHeight - 390;
constexpr int StatusHeight = 300;
// The status strip takes the bottom 300 twips; the upload and format panels both fill the rest.
constexpr int PanelHeight = InnerHeight - StatusHeight;
constexpr int RightColumn = 3360;
constexpr int RightWidth = InnerWidth - RightColumn - Edge;
// The fields start at 960 and are 2280 wide, so they end at 3240 and leave 120 twips before
// RightColumn at 3360. Widening them beyond that runs into the right column.
constexpr int FieldLeft = 960;
constexpr int FieldWidth = 2280;

// The window's logo: the upload arrow over a page.
QImage uploadLogo()
{
    // The drawing is laid out in fractions of this side, so it keeps its proportions at other
    // screen resolutions; at 96 dots per inch 540 twips are 36 pixels.
    const int side = twipsToPixels(540);
    QImage image(side, side, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before the painter draws; transparent
    // lets the panel's grey show around the shape.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(side * 0.2, side * 0.35, side * 0.6, side * 0.6));
    p.setBrush(QColor(0, 0x80, 0));
    // The seven points run clockwise from the tip. The arrow is drawn after the page and overlaps
    // it: its shaft ends at 0.7 of the side, while the page starts at 0.35.
    const QPointF arrow[] = {{side * 0.5, side * 0.02}, {side * 0.82, side * 0.36}, {side * 0.62, side * 0.36},
                             {side * 0.62, side * 0.7},  {side * 0.38, side * 0.7}, {side * 0.38, side * 0.36},
                             {side * 0.18, side * 0.36}};
    p.drawPolygon(arrow, 7);
    return image;
}

// The stop icon: a red octagon.
QImage stopIcon()
{
    const int side = twipsToPixels(540);
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0xC0, 0, 0));
    // The corners lie at 0.3 and 0.7 along each edge, with a margin of 0.02 outside. For a side of
    // 36 that gives 10.8, 25.2, 0.72 and 35.28.
    const double a = side * 0.3, b = side * 0.7, e = side * 0.02, f = side * 0.98;
    const QPointF octagon[] = {{a, e}, {b, e}, {f, a}, {f, b}, {b, f}, {a, f}, {e, b}, {e, a}};
    p.drawPolygon(octagon, 8);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"));
    // Integer division: a side of 36 gives letters 9 pixels high, small enough for the word to fit
    // within the octagon.
    font.setPixelSize(side / 4);
    font.setBold(true);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("STOP"));
    return image;
}

} // namespace

// ---------------------------------------------------------------- opening the window

void showUploadWindow(App &app, const QStringList &files, bool selectFirst)
{
    // The reference must not be used after showModal, which deletes the window before it returns.
    frmWebPagesMade &w = app.window<frmWebPagesMade>();
    w.setUploadFiles(files);
    // The selection comes after the list is filled, and an empty list is left without one because
    // it has no row 0.
    if (selectFirst && w.lstFilesMade.ListCount() > 0)
        w.lstFilesMade.setListIndex(0);
    w.showModal();
}

// Turns the window to its download face and runs it until it ends. The mode has to be set before
// showModal, because that call blocks and the window no longer exists afterwards.
void showDownloadWindow(App &app, const QString &pattern)
{
    frmWebPagesMade &w = app.window<frmWebPagesMade>();
    w.setDownloadMode(pattern);
    w.showModal();
}

// Each control takes its panel's widget as parent, so a panel must be constructed before the
// controls on it. C++ constructs members in the order the class declares them, not in the order of
// this list, so moving a declaration can break this.
frmWebPagesMade::frmWebPagesMade(App &app)
    : QDialog(nullptr),
      panelUpload(this),
      panelSelectFiles(this),
      Panel3D2(this),
      lblStatus(Panel3D2.widget()),
      lblFilesMade(panelUpload.widget(), QStringLiteral("HTML Files Made")),
      Label6(panelUpload.widget(), QStringLiteral("Downloading Directory List.  Press Cancel to Quit")),
      Panel3D1(panelUpload.widget()),
      lstFilesMade(Panel3D1.widget()),
      lstFtpDirectory(Panel3D1.widget()),
      cmdCancel(panelUpload.widget(), QStringLiteral("Cancel")),
      Label10(panelUpload.widget(), QStringLiteral("Site")),
      cmbSites(panelUpload.widget()),
      lblHost(panelUpload.widget(), QStringLiteral("Host")),
      lblUserName(panelUpload.widget(), QStringLiteral("User Name")),
      lblPassword(panelUpload.widget(), QStringLiteral("Password")),
      lblRemoteDir(panelUpload.widget(), QStringLiteral("Remote Dir")),
      txtHost(panelUpload.widget()),
      txtUserName(panelUpload.widget()),
      txtPassword(panelUpload.widget()),
      txtRemoteDir(panelUpload.widget()),
      Panel3D3(panelUpload.widget()),
      Label3(Panel3D3.widget(), QStringLiteral("Last Updated")),
      lblDate(Panel3D3.widget()),
      chkPassword(panelUpload.widget(), QStringLiteral("Save Password")),
      chkQuit(panelUpload.widget(), QStringLiteral("Auto Log Off")),
      chkFileRename(panelUpload.widget()),
      Label11(panelUpload.widget(), QStringLiteral("Prompt to Rename Files")),
      lblLicenseApproval(panelUpload.widget()),
      lblFtp(panelUpload.widget()),
      lblBrowser(panelUpload.widget()),
      txtOpenFile(panelUpload.widget()),
      lblDownload(panelUpload.widget(), QStringLiteral("Select site for download.  Then press Remote Dir.  Select "
                                                       "files then press Download")),
      Image2(panelUpload.widget()),
      Image3(panelUpload.widget()),
      lblFileUploading(panelUpload.widget(), QStringLiteral("Uploading")),
      Command2(panelUpload.widget(), QStringLiteral("Email")),
      Image1(panelSelectFiles.widget()),
      lblPlenk(panelSelectFiles.widget(), QStringLiteral("Plenk")),
      lblLink(panelSelectFiles.widget(), QStringLiteral("Link")),
      lblFastest(panelSelectFiles.widget(),
                 QStringLiteral("The Fastest, Easiest Way to Publish Your Stats Via the Internet...")),
      m_app(app)
{
    setWindowTitle(QStringLiteral("FTP INTERNET UPLOAD"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(InnerWidth), twipsToPixels(InnerHeight));
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    // The order matters: build and buildFormatPanel create the buttons and boxes held by pointer,
    // and wire dereferences them to attach the handlers.
    build();
    buildFormatPanel();
    wire();
    applyDialogGrey(*this);
    nameControls({NAMED(panelUpload), NAMED(panelSelectFiles), NAMED(Panel3D2), NAMED(lblStatus), NAMED(lblFilesMade),
                  NAMED(Label6), NAMED(Panel3D1), NAMED(lstFilesMade), NAMED(lstFtpDirectory), NAMED(cmdCancel),
                  NAMED(Label10), NAMED(cmbSites), NAMED(lblHost), NAMED(lblUserName), NAMED(lblPassword),
                  NAMED(lblRemoteDir), NAMED(txtHost), NAMED(txtUserName), NAMED(txtPassword), NAMED(txtRemoteDir),
                  NAMED(Panel3D3), NAMED(Label3), NAMED(lblDate), NAMED(chkPassword), NAMED(chkQuit),
                  NAMED(chkFileRename), NAMED(Label11), NAMED(lblLicenseApproval), NAMED(lblFtp), NAMED(lblBrowser),
                  NAMED(txtOpenFile), NAMED(lblDownload), NAMED(Image2), NAMED(Image3), NAMED(lblFileUploading),
                  NAMED(imgGlintwise), NAMED(Command1), NAMED(Command2), NAMED(chkOptions), NAMED(cmkOk),
                  NAMED(Image1), NAMED(lblPlenk), NAMED(lblLink), NAMED(lblFastest)});

    // The timer comes from the application's clock rather than from Qt directly. It has to exist
    // before Form_Unload, which switches it off without testing the pointer.
    m_timer1 = m_app.clock().makeTimer();
    m_timer1->setInterval(1000);
    m_timer1->onTimer = [this] { Timer1_Timer(); };
    // Loading comes last because it takes its defaults from the finished controls and relies on
    // the wired click handler of cmbSites to read the chosen site.
    Form_Load();
}

frmWebPagesMade::~frmWebPagesMade()
{
    // The callback is detached before the cancel, so that a state change caused by cancelling
    // cannot call into a window that is being destroyed.
    if (m_client) {
        m_client->onStateChanged = nullptr;
        m_client->cancel();
    }
    // Loops still running for this window are told to stop, so that the code waiting in them can
    // return. They are not deleted here.
    if (m_wait)
        m_wait->quit();
    if (m_loop)
        m_loop->quit();
}

// The result ends in a slash, so a file name can be appended directly; Form_Unload takes the slash
// off again for its message.
QString frmWebPagesMade::settingsFolder() const { return FileNames::withSlash(m_app.launchFolder()); }

QString frmWebPagesMade::dataFolder() const
{
    // The team's own data folder wins; when it is empty the application's initial one is used.
    // Being read at each call, it follows a change of team.
    const QString &team = m_app.record<TeamState>().DataFolder;
    return FileNames::withSlash(team.isEmpty() ? m_app.initialDataFolder() : team);
}

bool frmWebPagesMade::timerOn() const { return m_timer1->enabled(); }

// ---------------------------------------------------------------- the controls

void frmWebPagesMade::build()
{
    // Several controls here share one place and take turns by visibility: the logo and the stop
    // icon, the two lists, and two pairs of buttons. When one of a pair moves, the other must move
    // with it.
    panelUpload.Move(0, 0, InnerWidth, PanelHeight);
    panelUpload.setBevelOuter(Panel::None);
    Panel3D2.Move(0, PanelHeight, InnerWidth, StatusHeight);
    Panel3D2.setBevelOuter(Panel::Inset);
    lblStatus.Move(Edge, 30, InnerWidth - 2 * Edge, 240);
    lblStatus.setAlignment(Label::AlignCenter);

    // The top band: the logo (or the stop icon), the list's heading, the upload's progress text
    // and the tips icon.
    Image2.Move(Edge, Edge, 540, 540);
    Image3.Move(Edge, Edge, 540, 540);
    Image3.setPicture(stopIcon());
    Image3.setVisible(false);
    Image3.setToolTipText(QStringLiteral("Click to Stop Uploading Files"));
    lblFilesMade.Move(660, 180, 2400, 270);
    lblFilesMade.setFontBold(true);
    lblFileUploading.Move(3060, 0, 2160, 640);
    lblFileUploading.setAlignment(Label::AlignCenter);
    lblFileUploading.setWordWrap(true);
    // It names the file being sent: an "&" in the name shows as itself.
    lblFileUploading.setUseMnemonic(false);
    lblFileUploading.setVisible(false);
    imgGlintwise[0] = std::make_unique<PictureBox>(panelUpload.widget());
    imgGlintwise[0]->Move(InnerWidth - Edge - 300, Edge, 300, 300);
    imgGlintwise[0]->setPicture(PictureBox::tipIcon(300));
    imgGlintwise[0]->setToolTipText(QStringLiteral("Tips"));

    // The list, with the waiting text behind it.
    Label6.Move(Edge, 660, InnerWidth - 2 * Edge, 1020);
    // Label6 has the same rectangle as Panel3D1, and cmdCancel, from 1200 to 1545, lies inside its
    // span of 660 to 1680. Hiding Panel3D1 therefore bares the waiting text and its button
    // together.
    Label6.setBorderStyle(1);
    Label6.setAlignment(Label::AlignCenter);
    Panel3D1.Move(Edge, 660, InnerWidth - 2 * Edge, 1020);
    Panel3D1.setBevelOuter(Panel::None);
    lstFilesMade.Move(0, 0, InnerWidth - 2 * Edge, 1020);
    lstFtpDirectory.Move(0, 0, InnerWidth - 2 * Edge, 1020);
    // The remote list allows several rows to be selected. It lies exactly over lstFilesMade, and
    // setDownloadMode swaps the two.
    lstFtpDirectory.setMultiSelect(ListBox::SimpleSelect);
    lstFtpDirectory.setVisible(false);
    cmdCancel.Move((InnerWidth - 1095) / 2, 1200, 1095, 345);
    cmdCancel.setVisible(false);
    // Raised above its siblings, so that the lists cover the waiting text while the panel is
    // shown.
    Panel3D1.widget()->raise();

    // The site and its fields.
    const int rowTop = 1770, rowStep = 330;
    Label *labels[] = {&Label10, &lblHost, &lblUserName, &lblPassword, &lblRemoteDir};
    // Each label sits 45 twips below the top of its row, level with the text of the field beside
    // it. The password label, k = 3, is at 1770 + 990 + 45 = 2805.
    for (int k = 0; k < 5; ++k)
        labels[k]->Move(Edge, rowTop + k * rowStep + 45, FieldLeft - Edge - 30, 240);
    cmbSites.Move(FieldLeft, rowTop, FieldWidth, 315);
    // This text is set before wire attaches onChange, so it is not taken for the user renaming a
    // site.
    cmbSites.setText(QStringLiteral("Site 1"));
    TextBox *fields[] = {&txtHost, &txtUserName, &txtPassword, &txtRemoteDir};
    // The site box takes row 0, so the fields start one row lower: the user name, k = 1, is at
    // 1770 + 2 * 330 = 2430, beside its label at 2475.
    for (int k = 0; k < 4; ++k)
        fields[k]->Move(FieldLeft, rowTop + (k + 1) * rowStep, FieldWidth, 300);
    txtPassword.setPasswordChar(QStringLiteral("*"));

    // The right column: last update, agreement mark, the three boxes; in the download mode the
    // pattern and the instruction.
    Panel3D3.Move(RightColumn, rowTop - 30, RightWidth, 570);
    Panel3D3.setBevelOuter(Panel::Inset);
    Label3.Move(Edge, 30, RightWidth - 2 * Edge, 240);
    Label3.setAlignment(Label::AlignCenter);
    lblDate.Move(Edge, 285, RightWidth - 2 * Edge, 240);
    lblDate.setAlignment(Label::AlignCenter);
    lblLicenseApproval.Move(RightColumn, 2340, RightWidth, 240);
    lblLicenseApproval.setAlignment(Label::AlignCenter);
    // The pattern and the instruction use the space of Panel3D3 and lblLicenseApproval. They stay
    // hidden until setDownloadMode hides those two and shows these.
    txtOpenFile.Move(RightColumn, rowTop, RightWidth, 300);
    txtOpenFile.setAlignment(TextBox::AlignCenter);
    txtOpenFile.setText(QStringLiteral("*.*"));
    txtOpenFile.setVisible(false);
    lblDownload.Move(RightColumn, 2130, RightWidth, 780);
    lblDownload.setWordWrap(true);
    lblDownload.setVisible(false);
    chkPassword.Move(RightColumn, 2640, RightWidth, 270);
    chkPassword.setToolTipText(QStringLiteral("Save site password"));
    chkQuit.Move(RightColumn, 2910, RightWidth, 270);
    chkQuit.setValueQuiet(CheckBox::Checked);
    chkQuit.setToolTipText(QStringLiteral("Close FTP window after transfer"));
    // The box has no caption of its own and is just wide enough for its mark; Label11 beside it
    // carries the text, so the two are hidden together in download mode.
    chkFileRename.Move(RightColumn, 3180, 240, 270);
    Label11.Move(RightColumn + 270, 3195, RightWidth - 270, 240);
    // Paths of the runner and the browser: never shown.
    lblFtp.setVisible(false);
    lblFtp.setCaptionQuiet(m_app.installFolder() + QStringLiteral("/brindlecap-ftp"));
    // cleanPath removes doubled slashes and resolves ".." parts, so an install folder ending in a
    // slash still gives a plain path. The caption serves as storage: Form_Load takes it as the
    // default, programPath changes it and Form_Unload saves it.
    lblFtp.setCaptionQuiet(QDir::cleanPath(lblFtp.Caption()));
    lblBrowser.setVisible(false);

    // The buttons: the transfers above, the settings below.
    struct ButtonSpec {
        const char *caption;
        const char *tip;
    };
    // A row's place is the button's number in Command1, which Command1_Click switches on and the
    // hover texts in wire follow. Reordering the rows would give buttons the wrong actions; the
    // order on screen is set separately below.
    const ButtonSpec specs[10] = {
        {"Preview", "View HTML files in Browser"},
        {"Quit", "Abort"},
        {"Browser", "Set Path to Internet Explorer or other Browser"},
        {"Upload Old", "FTP using old FTP.EXE method"},
        {"FTP", "Set path to ftp.exe (old method)"},
        {"AOL", "Set Site for America Online Members"},
        {"New", "Create a New Site"},
        {"Remote Directory", "View files on FTP site"},
        {"Download", "Download Selected File"},
        {"Upload Now", "Copy File(s) to WebSite"},
    };
    for (int k = 0; k < 10; ++k) {
        Command1[size_t(k)] = std::make_unique<CommandButton>(panelUpload.widget(), QLatin1String(specs[k].caption));
        Command1[size_t(k)]->setToolTipText(QLatin1String(specs[k].tip));
    }
    const int topRow = 3480, bottomRow = 3840, height = 330;
    // Four buttons have three gaps of 45 twips between them, and five have four. The division
    // drops any remainder, so a row may end a few twips short of the right margin but never passes
    // it.
    const int wide = (InnerWidth - 2 * Edge - 3 * 45) / 4;
    const int narrow = (InnerWidth - 2 * Edge - 4 * 45) / 5;
    CommandButton *upper[] = {Command1[9].get(), Command1[3].get(), Command1[0].get(), &Command2};
    for (int k = 0; k < 4; ++k)
        upper[k]->Move(Edge + k * (wide + 45), topRow, wide, height);
    // Remote Directory takes the exact place of Upload Old, and Download that of Preview. Their
    // positions are read from those buttons, so this must follow the loop that places them.
    Command1[7]->Move(Command1[3]->Left(), topRow, wide, height);
    Command1[8]->Move(Command1[0]->Left(), topRow, wide, height);
    Command1[7]->setVisible(false);
    Command1[8]->setVisible(false);
    CommandButton *lower[] = {Command1[6].get(), Command1[5].get(), Command1[2].get(), Command1[4].get(),
                              Command1[1].get()};
    for (int k = 0; k < 5; ++k)
        lower[k]->Move(Edge + k * (narrow + 45), bottomRow, narrow, height);

    // Qt makes push buttons in a dialog auto-default, so Enter in a text field would press one of
    // them. The loop must run after the buttons are created, because findChildren finds just those
    // that exist.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    Command1[1]->setCancel(true);
}

// Builds a second panel on the same rectangle as panelUpload and raises it above. Both
// setUploadFiles and setDownloadMode hide it, so an opener must call one of them before the window
// is shown. Its controls are still needed: Form_Load copies the logo from Image1 and keeps the
// saved options in chkOptions.
void frmWebPagesMade::buildFormatPanel()
{
    panelSelectFiles.Move(0, 0, InnerWidth, PanelHeight);
    panelSelectFiles.setBevelOuter(Panel::None);
    Image1.Move(Edge, Edge, 540, 540);
    Image1.setPicture(uploadLogo());
    lblPlenk.Move(660, 120, 900, 360);
    lblPlenk.setFontSize(16);
    lblPlenk.setFontBold(true);
    lblLink.Move(1560, 120, 900, 360);
    lblLink.setFontSize(16);
    lblLink.setFontItalic(true);
    lblFastest.Move(660, 600, InnerWidth - 720, 270);
    imgGlintwise[1] = std::make_unique<PictureBox>(panelSelectFiles.widget());
    imgGlintwise[1]->Move(InnerWidth - Edge - 300, Edge, 300, 300);
    imgGlintwise[1]->setPicture(PictureBox::tipIcon(300));
    imgGlintwise[1]->setToolTipText(QStringLiteral("Tips"));
    // The order is that of the options array in the settings, which Form_Load and Form_Unload copy
    // index by index. Swapping two captions would change the meaning of files already saved.
    const char *captions[4] = {" Upload Team Stats in Brindlecap Summary File Format (.lea)",
                               " Upload Team Stats in Universal File Format (.csv)",
                               " Upload Team Stats in HTML Format (.htm)",
                               " Upload Team Stats in Brindlecap Archive Format (.ar)"};
    for (int k = 0; k < 4; ++k) {
        chkOptions[size_t(k)] = std::make_unique<CheckBox>(panelSelectFiles.widget(), QLatin1String(captions[k]));
        chkOptions[size_t(k)]->Move(360, 1080 + k * 360, InnerWidth - 420, 270);
    }
    // This mark is also the default for the settings file: Form_Load copies the boxes into its
    // defaults before reading.
    chkOptions[2]->setValueQuiet(CheckBox::Checked);
    const char *okCaptions[2] = {"OK", "Cancel"};
    for (int k = 0; k < 2; ++k) {
        cmkOk[size_t(k)] = std::make_unique<CommandButton>(panelSelectFiles.widget(), QLatin1String(okCaptions[k]));
        cmkOk[size_t(k)]->Move(1500 + k * 1500, 3000, 1200, 375);
    }
    // Nothing shows the format panel any more; it keeps the four boxes for ftp.ini.
    panelSelectFiles.widget()->raise();
}

// Makes the status line show the text while the mouse moves over the control. It takes over the
// control's onMouseMove, so a second call replaces the first text. The handler keeps its own copy
// of the text, since it runs long after this call has returned; the line then stays until
// something else writes to it.
void frmWebPagesMade::hover(Control &control, const QString &text)
{
    control.onMouseMove = [this, text](int, int, int, int) { lblStatus.setCaption(text); };
}

void frmWebPagesMade::wire()
{
    App *a = &m_app;
    // Wraps a step in guardedHandler with the application. The lambda holds a copy of the pointer,
    // so nothing in it refers to a local variable of wire.
    auto guarded = [a](std::function<void()> step) { return guardedHandler(*a, std::move(step)); };
    cmbSites.onClick = guarded([this] { cmbSites_Click(); });
    cmbSites.onChange = guarded([this] { cmbSites_Change(); });
    // The index is captured by value, so each button passes its own number instead of the loop's
    // last one.
    for (int k = 0; k < 10; ++k)
        Command1[size_t(k)]->onClick = guarded([this, k] { Command1_Click(k); });
    Command2.onClick = guarded([this] { Command2_Click(); });
    chkQuit.onClick = guarded([this] { chkQuit_Click(); });
    for (int k = 0; k < 2; ++k)
        imgGlintwise[size_t(k)]->onClick = guarded([this, k] { imgGlintwise_Click(k); });
    Image3.onClick = [this] { Image3_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };

    // The entries follow the numbers of Command1. A null leaves that button without a hover text,
    // and moving over it keeps whatever the status line shows.
    const char *hovers[10] = {"preview selected HTML files in your local default Browser",
                              "Exit this form",
                              "Set the path to your default HTML WEB Browser",
                              "Send files thru FTP to your website.  Log on first.",
                              "Set the path to ftp.exe program",
                              "Quick setup for America Online users only (press New first)",
                              "Create a new FTP site location",
                              nullptr,
                              nullptr,
                              nullptr};
    for (int k = 0; k < 10; ++k)
        if (hovers[k])
            hover(*Command1[size_t(k)], QLatin1String(hovers[k]));
    hover(lstFilesMade, QStringLiteral("List of files made.  Highlight and press Preview to view"));
    hover(txtHost, QStringLiteral("Enter the ftp host:  ") + FtpAddresses::HostingServiceHost() +
                       QStringLiteral(" or ###.##..##.###"));
    hover(txtUserName, QStringLiteral("Enter user name (login, screen name or anonymous)"));
    hover(txtPassword, QStringLiteral("Enter password (or email address for anonymous logins)"));
    hover(txtRemoteDir, QStringLiteral("Remote directory.  /web or (/incoming for anonymous logins)"));
    hover(chkPassword, QStringLiteral("Click to save your password or uncheck for additional security"));
    hover(chkQuit, QStringLiteral("Turn off to stay connected to FTP to check for errors"));
    hover(chkFileRename, QStringLiteral("Allow renaming files names one by one (long file names OK)"));
    for (int k = 0; k < 2; ++k)
        hover(*imgGlintwise[size_t(k)], QStringLiteral("Help"));
}

// ---------------------------------------------------------------- the openers' steps

void frmWebPagesMade::setUploadFiles(const QStringList &files)
{
    // The files are added to what the list already holds; nothing is cleared first, so this is
    // meant to be called once for a newly loaded window.
    for (const QString &file : files)
        lstFilesMade.AddItem(file);
    lblFilesMade.setCaption(NumText::Str(int(files.size())) + QStringLiteral(" HTML File(s) Made"));
    panelSelectFiles.setVisible(false);
    panelUpload.setVisible(true);
}

// Changes the upload face into the download face by hiding one set of controls and showing the
// other in the same places. Nothing switches it back; a later upload relies on a newly loaded
// window.
void frmWebPagesMade::setDownloadMode(const QString &pattern)
{
    panelSelectFiles.setVisible(false);
    setWindowTitle(QStringLiteral("Select Files to Download"));
    lstFtpDirectory.setVisible(true);
    lstFilesMade.setVisible(false);
    Command1[7]->setVisible(true);
    Command1[8]->setVisible(true);
    lblDownload.setVisible(true);
    Command1[0]->setVisible(false);
    Command1[3]->setVisible(false);
    chkFileRename.setVisible(false);
    Label11.setVisible(false);
    Panel3D3.setVisible(false);
    lblLicenseApproval.setVisible(false);
    // The instruction takes the place of the last update; the boxes move down to make room.
    chkPassword.setTop(2910);
    // The instruction runs from 2130 to 2910, where chkPassword now begins; with its height of 270
    // it ends at 3180, and chkQuit follows. That row is free because chkFileRename and its label
    // are hidden.
    chkQuit.setTop(3180);
    lblFilesMade.setCaption(QStringLiteral("Remote Files"));
    txtOpenFile.setVisible(true);
    // The pattern is shown in lower case, so "*.LEA" becomes "*.lea".
    txtOpenFile.setText(pattern.toLower());
}

void frmWebPagesMade::showModal()
{
    // Handlers that run below may destroy the window, and this pointer turns null when that
    // happens. Members may be touched after such a call only once it has been tested.
    const QPointer<frmWebPagesMade> self(this);
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // Shown while the window loaded, the tips lay behind it once it was up, and could be neither
    // scrolled nor closed before Quit: they come over the window now, as any text does over a
    // modal window, and the window is the user's again after their OK.
    if (m_tipsPending) {
        // Cleared before the tips are shown, so that they come up once even if showing them fails.
        m_tipsPending = false;
        guardedRun(m_app, [this] { imgGlintwise_Click(1); });
        if (!self)
            return;
    }
    UploadWindowScript &script = m_app.record<UploadWindowScript>();
    if (script.steps.empty() && script.quitUnscripted) {
        // With no steps scripted and quitUnscripted set, the window is unloaded at once and no
        // modal loop is entered. Otherwise RunModal gets m_loop, which setVisible uses to end the
        // wait.
        unload();
    } else if (RunModal(*this, script, m_loop) && self) {
        // A scripted step that leaves the window open ends as Quit does.
        Command1_Click(1);
    }
    // A window that was merely hidden has not yet written its settings, so it is unloaded here.
    // After an unload by Quit or the close box the flag makes this step fall away.
    if (self && !m_unloaded)
        unload();
    // Deletes the window now instead of waiting for the event loop. Qt drops the deletion that
    // unload has queued when the object is destroyed, so it is not deleted twice.
    if (self)
        delete this;
}

void frmWebPagesMade::unload()
{
    if (m_unloaded)
        return;
    // Set before the settings are written: a message box in Form_Unload can process further
    // events, and a second close arriving then must return at once rather than write everything
    // again.
    m_unloaded = true;
    guardedRun(m_app, [this] { Form_Unload(); });
    // Hiding goes through setVisible, which quits the modal loop and lets showModal go on. It
    // follows Form_Unload, so the files have been dealt with by the time the opener continues.
    hide();
    // A handler of the window may be running: the window goes once it has returned.
    deleteLater();
}

void frmWebPagesMade::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Ends the modal wait whichever way the window came to be hidden. Without this showModal would
    // go on waiting behind an invisible window.
    if (!visible && m_loop)
        m_loop->quit();
}

void frmWebPagesMade::closeEvent(QCloseEvent *event)
{
    // The close box unloads directly and does not pass through the Quit button's handler.
    event->accept();
    unload();
}

void frmWebPagesMade::reject()
{
    // Qt calls reject for the Escape key. It is turned into a press of Quit, and the base class is
    // not called, so the dialog is not hidden without that handler running. A window already
    // hidden ignores it.
    if (isVisible())
        Command1_Click(1);
}

// ---------------------------------------------------------------- opening and closing

void frmWebPagesMade::Form_Load()
{
    // The main window is looked up without being created, so this window can also open when there
    // is none.
    if (m_app.existing<Mainmenu>())
        PlaceDialogOverMainWindow(m_app, *this);
    // The logo is drawn once, by buildFormatPanel, and shared from there.
    Image2.setPicture(Image1.Picture());
    // The mark is set before any site is selected. While it is "start", cmbSites_Click saves
    // nothing and cmbSites_Change ignores typing, so the empty fields cannot overwrite a site
    // file. The combo's tag repeats the mark, and each change sets both.
    m_siteMark = QStringLiteral("start");
    cmbSites.setTag(m_siteMark);

    // The defaults are taken from the controls as they were built, and the reader gets them for
    // what the file does not supply.
    FtpSettings defaults;
    defaults.ftpProgram = lblFtp.Caption();
    defaults.browser = lblBrowser.Caption();
    for (int k = 0; k < 4; ++k)
        defaults.options[size_t(k)] = chkOptions[size_t(k)]->Value();
    const FtpSettingsRead read =
        FtpSettingsFile::read(settingsFolder() + FtpSettingsFile::fileName(), defaults);
    // An incomplete file is reported but does not stop the load; the settings that came back are
    // used.
    if (!read.complete)
        m_app.prompts().msgBox(QStringLiteral("Problem reading FTP defaults file.  Creating new defaults"));
    lblFtp.setCaption(read.settings.ftpProgram);
    lblBrowser.setCaption(read.settings.browser);
    for (int k = 0; k < 4; ++k)
        chkOptions[size_t(k)]->setValueQuiet(read.settings.options[size_t(k)]);
    // A saved -1 is a real value, written when no site was selected at unload. An index that could
    // not be read counts as 0 instead, so that a site is still chosen.
    const int index = read.siteIndexRead ? read.settings.siteIndex : 0;

    const std::optional<QStringList> names = FtpSiteListFile::read(settingsFolder() + FtpSiteListFile::fileName());
    // First setup runs when the list file cannot be read, or when it is empty although the index
    // is not -1. An empty list with -1 is a state Form_Unload itself can write, and it opens with
    // no site.
    if (!names || (names->isEmpty() && index != -1)) {
        firstRunSetup();
        return;
    }
    for (const QString &name : *names)
        cmbSites.AddItem(name);
    // Returning here leaves the mark at "start", so unloading writes no site file. Otherwise an
    // index within the list is selected: with three sites, 2 is kept, while 5 becomes 0.
    if (index == -1 || cmbSites.ListCount() == 0)
        return;
    // A saved index past the list is no reason to set the sites up afresh: the first is chosen.
    cmbSites.setListIndex(index >= 0 && index < cmbSites.ListCount() ? index : 0);
}

void frmWebPagesMade::firstRunSetup()
{
    // The tips are only requested here, since the window is still loading; showModal shows them
    // once it is up.
    m_tipsPending = true;
    cmbSites.AddItem(QStringLiteral("My Brindlecap Site"));
    cmbSites.AddItem(QStringLiteral("Site 2"));
    // A site0.ini left from before (the site list lost) holds the user's site: it is read, not
    // replaced by the defaults.
    const bool kept = QFileInfo::exists(sitePath(0));
    // Selected while the mark is still "start", so the handler reads site 0 without saving the
    // empty fields over it first.
    cmbSites.setListIndex(0);
    if (kept)
        return;
    // Any mark other than "start" makes cmbSites_Click save first, and "save" is no number, so
    // markPosition gives 0. The call at the end therefore writes the values below to the first
    // site's file, reads them back and sets the mark to "0".
    m_siteMark = QStringLiteral("save");
    cmbSites.setTag(m_siteMark);
    txtHost.setText(FtpAddresses::HostingServiceHost());
    txtUserName.setText(QString());
    txtPassword.setText(QString());
    txtRemoteDir.setText(QStringLiteral("/web"));
    lblDate.setCaption(QString());
    cmbSites_Click();
}

void frmWebPagesMade::Form_Unload()
{
    // The timers are stopped first, so that no tick runs while the files are written or a message
    // waits for its OK. The listing timer may never have been made, hence the test.
    m_timer1->setEnabled(false);
    if (m_listingTimer)
        m_listingTimer->setEnabled(false);
    FtpSettings settings;
    settings.ftpProgram = lblFtp.Caption();
    settings.browser = lblBrowser.Caption();
    // This is -1 when no list row is selected, which Form_Load understands as no site to open.
    settings.siteIndex = cmbSites.ListIndex();
    for (int k = 0; k < 4; ++k)
        settings.options[size_t(k)] = chkOptions[size_t(k)]->Value();
    QString folder = settingsFolder();
    folder.chop(1);
    // Each file is written on its own: one that fails keeps none of the others from being saved.
    if (!FtpSettingsFile::write(settingsFolder() + FtpSettingsFile::fileName(), settings))
        m_app.prompts().msgBox(QStringLiteral("Problem writing default file for ftp: ") + folder +
                               QStringLiteral("/ftp.ini"));
    // At "start" no site has been shown. Saving then would put the empty fields into the first
    // site's file, because markPosition turns "start" into 0.
    if (m_siteMark != QLatin1String("start"))
        SaveSiteFile();
    // The order of the names is part of the data: the name at position k belongs to the site file
    // numbered k, so the list must be written unsorted and with none left out.
    QStringList names;
    for (int k = 0; k < cmbSites.ListCount(); ++k)
        names << cmbSites.List(k);
    if (!FtpSiteListFile::write(settingsFolder() + FtpSiteListFile::fileName(), names))
        m_app.prompts().msgBox(QStringLiteral("Problem writing site names"));
    removeDataFile(FtpScript::fileName());
    removeDataFile(FtpScript::busyFileName());
}

// ---------------------------------------------------------------- the sites

QString frmWebPagesMade::sitePath(int position) const { return settingsFolder() + FtpSiteFile::fileName(position); }

// Turns the mark into a site position: "3" gives 3, while "start", "save" and negative numbers
// give 0. Callers for whom "start" must not mean the first site test for it beforehand.
int frmWebPagesMade::markPosition() const
{
    bool number = false;
    const int position = m_siteMark.toInt(&number);
    return number && position >= 0 ? position : 0;
}

// Collects the record from the controls as they stand, without checking it. It must be called
// before showSite puts another site's values into them.
FtpSiteRecord frmWebPagesMade::siteShown() const
{
    FtpSiteRecord site;
    site.host = txtHost.Text();
    site.userName = txtUserName.Text();
    site.password = txtPassword.Text();
    site.remoteDir = txtRemoteDir.Text();
    site.lastUpdate = lblDate.Caption();
    site.savePassword = chkPassword.Value();
    site.approval = lblLicenseApproval.Caption();
    return site;
}

void frmWebPagesMade::showSite(const FtpSiteRead &read)
{
    // An incomplete read empties the fields, so that the previous site's values are not saved
    // under the new one. The password box changes only if its value was read. The approval text is
    // not touched here; cmbSites_Click has already emptied it.
    if (!read.complete) {
        txtHost.setText(QString());
        txtUserName.setText(QString());
        txtPassword.setText(QString());
        txtRemoteDir.setText(QString());
        lblDate.setCaption(QString());
        if (read.savePassword)
            chkPassword.setValueQuiet(*read.savePassword);
        return;
    }
    txtHost.setText(read.site.host);
    txtUserName.setText(read.site.userName);
    txtPassword.setText(read.site.password);
    txtRemoteDir.setText(read.site.remoteDir);
    lblDate.setCaption(read.site.lastUpdate);
    chkPassword.setValueQuiet(read.site.savePassword);
    lblLicenseApproval.setCaption(read.site.approval);
}

void frmWebPagesMade::SaveSiteFile()
{
    // The file is chosen by the mark, not by the combo's selected row. During a switch the combo
    // already points to the new site while the fields still hold the old one.
    const QString path = sitePath(markPosition());
    const FileStatus status = FtpSiteFile::write(path, siteShown(), m_app.secrets());
    // A failed write is reported with its reason and the caller carries on; a site switch or an
    // unload is not held up by it.
    if (!status)
        m_app.prompts().msgBox(QStringLiteral("Problem writing site file ") + path + QStringLiteral(".  ") +
                               status.text);
}

void frmWebPagesMade::cmbSites_Click()
{
    // The site being left is saved before anything is replaced. Going from site 0 to site 2, the
    // mark is still "0", so the fields go to file 0; then file 2 is read and the mark becomes "2".
    if (m_siteMark != QLatin1String("start"))
        SaveSiteFile();
    lblLicenseApproval.setCaption(QString());
    const int position = cmbSites.ListIndex();
    // With no row selected, the fields and the mark stay with the site just saved.
    if (position < 0)
        return;
    const FtpSiteRead read = FtpSiteFile::read(sitePath(position), m_app.secrets());
    showSite(read);
    // The mark moves only after the fields show the new site. The other way round, a save in
    // between would write the old values into the new site's file.
    m_siteMark = QString::number(position);
    cmbSites.setTag(m_siteMark);
    if (read.passwordUnreadable)
        lblStatus.setCaption(QStringLiteral("The saved password of this site cannot be read here.  Please type it "
                                            "again."));
    // A password of an older form is read this once: it goes back protected and bound to its site.
    if (read.complete && (read.plainPassword || read.unboundPassword) && read.site.savePassword != 0)
        SaveSiteFile();
}

void frmWebPagesMade::cmbSites_Change()
{
    // Before a site is chosen there is no site whose name is being typed.
    if (cmbSites.ListCount() < 1 || m_siteMark == QLatin1String("start"))
        return;
    // The name being typed belongs to the site under the mark, so the position comes from there
    // and not from the combo's selection.
    const int position = markPosition();
    if (position >= cmbSites.ListCount())
        return;
    const QString name = cmbSites.Text().trimmed();
    // The name is replaced at its own position, because that position also numbers the site's
    // file. Typing "Beta" for the second of A, B, C gives A, Beta, C, and each name keeps its
    // settings.
    cmbSites.RemoveItem(position);
    cmbSites.AddItem(name, position);
}

// ---------------------------------------------------------------- the settings buttons

void frmWebPagesMade::programPath(Label &label, const QString &fallback, const QString &title)
{
    // Lets the user choose a program and keeps its path in the label's caption, which Form_Unload
    // later writes to the settings. The chooser opens at the current path, or at the fallback when
    // the caption is empty.
    const QString path = label.Caption().isEmpty() ? fallback : label.Caption();
    const FtpLocalPath parts = splitLocalPath(path);
    ShellState &shell = m_app.record<ShellState>();
    FileChooserRequest request;
    request.FileName = parts.fileName;
    // The work folder is shared through ShellState, so it is changed for other users of that
    // record too, and it stays changed if the chooser is cancelled.
    shell.WorkFolder = parts.folder.isEmpty() ? QString() : FileNames::withSlash(parts.folder);
    request.Folder = shell.WorkFolder;
    request.FolderIsWorkFolder = true;
    // Programs here carry no ".exe": every file is offered.
    request.Pattern = QStringLiteral("*.*");
    request.Title = title;
    request.ButtonColor = shell.ColorOption2;
    ShowSaveAsDialog(m_app, request);
    // The chooser answers through the request itself: Cancelled, Folder and FileName are read back
    // from it. A cancel leaves the caption as it was.
    if (request.Cancelled != 0)
        return;
    label.setCaption(FileNames::join(request.Folder, request.FileName));
}

void frmWebPagesMade::Command1_Click(int index)
{
    // Runs before each button's action: when two or more files are listed and none is selected,
    // the first one becomes the selection.
    if (lstFilesMade.ListIndex() < 0 && lstFilesMade.ListCount() > 1)
        lstFilesMade.setListIndex(0);
    switch (index) {
    case 0:
        previewFile();
        break;
    case 1:
        quitWindow();
        break;
    case 2:
        programPath(lblBrowser, QString(), QStringLiteral("HTML Browser (iexplore.exe or other) Directory"));
        break;
    case 3:
        uploadOld();
        break;
    case 4:
        programPath(lblFtp, m_app.installFolder() + QStringLiteral("/brindlecap-ftp"),
                    QStringLiteral("FTP program (FTP.EXE) Directory"));
        break;
    case 5: {
        const QString screenName = m_app.prompts().inputBox(
            QStringLiteral("If you are an America Online user you have a free website for each user name.  Enter "
                           "your AOL Screen Name and we will generate the FTP path to upload files to:"),
            QStringLiteral("Setting up AOL Users Site"));
        // Empty text, as from a cancelled prompt, leaves the site's fields alone.
        if (screenName.isEmpty())
            return;
        // Only the fields on screen change here; they reach the site's file at the next save, when
        // another site is chosen or the window unloads. A screen name of coachjoe becomes both the
        // remote directory and the part of the password before the "@".
        txtHost.setText(FtpAddresses::AolMemberHost());
        txtUserName.setText(QStringLiteral("anonymous"));
        txtPassword.setText(screenName + QLatin1Char('@') + FtpAddresses::AolMailDomain());
        txtRemoteDir.setText(screenName);
        m_app.prompts().msgBox(
            QStringLiteral("Remember to log on to AOL each time before you press the <Upload Now> button.  You must "
                           "log on to AOL to get this to work.  You cannot access AOL's FTP site thru another "
                           "internet connection.\r\rAlso note:  If you are submitting files to another AOL Users site "
                           "and you are not loging in as that user, then you must add to path  /incoming  to the "
                           "remote directory path.  /incoming is a standard directory that any user can copy files "
                           "to. Also note that if there is a filename in the directory that is the same name as the "
                           "one you are sending, you will not be able to overwrite it.  Only the actual AOL user can "
                           "delete the old file for you.  You can choose [x]Prompt for rename to change the file "
                           "name.  For more information visit our website ") +
            FtpAddresses::SupportAddress() +
            QStringLiteral(".  Rememeber that our support staff does not support FTP issues.\r\rYou can also "
                           "consider having Brindlecap host your site for you.  Log on to ") +
            FtpAddresses::HostingServiceHost() +
            QStringLiteral(" to review our current pricing which starts at only $29.95 per year."));
        break;
    }
    case 6: {
        const QString name = m_app.prompts().inputBox(QStringLiteral("Enter new site name"),
                                                       QStringLiteral("Create Site"));
        // The site list keeps a name a line.
        if (name.isEmpty() || holdsLineBreak(name))
            return;
        // The new site goes to the end, so the existing sites keep their positions and files. With
        // two sites it gets position 2; selecting it is relied on to run cmbSites_Click, which
        // saves the site being left before reading the new one.
        cmbSites.AddItem(name);
        cmbSites.setListIndex(cmbSites.ListCount() - 1);
        break;
    }
    case 7:
        remoteDirectory();
        break;
    case 8:
        downloadFiles();
        break;
    case 9:
        uploadNow();
        break;
    default:
        break;
    }
}

void frmWebPagesMade::chkQuit_Click()
{
    // Switching the box off brings up the reminder, since the connection then has to be ended by
    // hand; switching it on says nothing.
    if (chkQuit.Value() == CheckBox::Unchecked)
        m_app.prompts().msgBox(QStringLiteral("After FTP script is finished exit the FTP window by typing FTP>quit"));
}

// ---------------------------------------------------------------- the tips

void frmWebPagesMade::imgGlintwise_Click(int index)
{
    // Index 0 is the icon on the upload panel. Index 1 belongs to the format panel and is also
    // what showModal calls for the tips after a first setup.
    if (index == 0)
        ShowMessageWindow(m_app, ftpTipsText(), ftpTipsTitle());
    else
        ShowMessageWindow(m_app, formatTipsText(), formatTipsTitle());
}

QString frmWebPagesMade::ftpTipsTitle() { return QStringLiteral("About the FTP Protocol"); }

QString frmWebPagesMade::ftpTipsText()
{
    using namespace FtpAddresses;
    // One entry per paragraph; a single "\r" inside an entry starts a new line. The host names
    // come from FtpAddresses, the same source the AOL button and the first setup use, so the text
    // agrees with what they fill in.
    const QStringList paragraphs = {
        QStringLiteral("This window sends your team's statistics over the Internet by FTP: to publish the web pages "
                       "you made, to submit them to your league, to keep a copy of your data away from home and to "
                       "trade files with other coaches.  For help with a site of your own see ") +
            HostingServiceHost() + QStringLiteral("."),
        QStringLiteral("An FTP site is a folder on a computer of the Internet that you share with others.  You can "
                       "rent one from ") +
            HostingServiceHost() +
            QStringLiteral(" (from $29 a year) or ask your Internet provider, who often gives one with your account.  "
                           "America Online and MSN members already have one (keyword FTP or MY PLACE).  Do not share "
                           "such an account with your league: to let others send files you would have to give out "
                           "its real password."),
        QStringLiteral("Fill in the HOST NAME of the site (a name like ftp.yourprovider.com or a number), your USER "
                       "NAME and PASSWORD, and the REMOTE DIRECTORY where the files belong.  Users of ") +
            HostingServiceHost() +
            QStringLiteral(" must use /web as the remote directory.  An America Online member's site is reached "
                           "through ") +
            AolMemberHost() + QStringLiteral(" with the screen name as its folder."),
        QStringLiteral("All player Webpages will be linked off the team page which is your team file name.htm"),
        QStringLiteral("Example for AOL users only.\rThe team file is sample.tm and the screen name is coachjoe: the "
                       "host is ") +
            AolMemberHost() + QStringLiteral("."),
        QStringLiteral("The user name is anonymous, the password is your e-mail address (coachjoe@") +
            AolMailDomain() +
            QStringLiteral(") and the remote directory is your screen name, coachjoe.  The AOL button fills these "
                           "in for you.  You must be logged on to America Online while you send."),
        QStringLiteral("Your team page can then be found at http://") + AolMemberHost() +
            QStringLiteral("/coachjoe/sample.htm"),
        QStringLiteral("For other problems ask your Internet provider, or on America Online use its keywords for "
                       "help with FTP.  See also our support pages at ") +
            SupportAddress() +
            QStringLiteral("; our support line does not cover FTP questions.  For the easiest way to publish, let ") +
            HostingServiceHost() + QStringLiteral(" host your team's site."),
    };
    // The separator goes between paragraphs only, so the text does not end in blank lines.
    return paragraphs.join(QStringLiteral("\r\r"));
}

QString frmWebPagesMade::formatTipsTitle() { return QStringLiteral("PlenkLink... Your Stat Link to the Internet"); }

QString frmWebPagesMade::formatTipsText()
{
    using namespace FtpAddresses;
    // Adjacent literals are joined by the compiler, and a comma ends a paragraph; a missing comma
    // would merge two paragraphs or fail to compile.
    const QStringList paragraphs = {
        QStringLiteral("Welcome to PlenkLink. Select one or more file formats and Brindlecap will create each format.  "
                       "Then automatically upload each file to any FTP site(s) on the Internet."),
        QStringLiteral("Each format has it's own purpose.  Here is an explanation on how to best utilize each."),
        QStringLiteral("The summary file format (.lea) is the league disk: your league's representative merges the "
                       "files of every team with the stat viewer's merge command into standings and league leaders."),
        QStringLiteral("The universal file format (.csv) is plain text that sports web sites and spreadsheets "
                       "accept."),
        QStringLiteral("The HTML format (.htm) is a web page of your team's totals.  For a page for every player use "
                       "the stat viewer's Make Website command."),
        QStringLiteral("The archive format (.ar) is a full copy of the team's database: a backup kept over the "
                       "Internet, and the way to hand your data to other coaches."),
        QStringLiteral("After OK the chosen formats are made and sent to your site.  ") + HostingServiceHost() +
            QStringLiteral(" will host it for you from $29.95 a year.  If you have no site, e-mail the files "
                           "instead."),
        QStringLiteral("The steps: choose the formats, set up the look of the HTML pages, choose the host, then "
                       "press Upload."),
    };
    return paragraphs.join(QStringLiteral("\r\r"));
}
