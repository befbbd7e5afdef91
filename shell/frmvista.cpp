/*
 * Runs the program's start-up behind a hidden window and falls back to on-screen instructions for
 * making the launch folder writable. The constructor builds both instruction panels in one place
 * and lets a pair of labels choose which is seen. Form_Load writes the launch folder into the
 * texts, then tries start-up if ShellState has no ProgramVersion yet: success closes the window, a
 * caught failure leads to showInstructions. ProgramVersion is therefore the shared sign that
 * start-up has run, and the constructor reads it too. Command1_Click later uses the data folder to
 * decide whether the program can go on.
 */
#include "shell/frmvista.h"

#include "platform/controlnames.h"
#include "platform/runerror.h"
#include "platform/screenfit.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "shell/startup.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int FormWidth = 13755;
constexpr int FormHeight = 7785;
const QColor LightYellow(255, 255, 128);

// Read from the application palette at each call, so a switch that loses its highlight takes the
// button colour in force at that moment.
QColor buttonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}
} // namespace

frmVista::frmVista(App &app)
    : QWidget(nullptr), Label1(this), Label7(this), Label9(this), Label8(this), pctWin7(this), pctVista(this),
      Command1(this, QStringLiteral("Exit")), m_app(app)
{
    setWindowTitle(QStringLiteral("Initializing Brindlecap..."));
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight));

    Label1.setCaption(QStringLiteral("Make the Brindlecap folder writable when running Brindlecap for the first time. "
                                     "(See Instructions Below)"));
    Label1.setWordWrap(true);
    Label1.Move(240, 90, 13200, 480);
    Label1.setFontSize(10);
    Label1.setFontBold(true);
    Label1.setAlignment(Label::AlignCenter);

    Label7.setCaption(QStringLiteral("Select how you want to do it"));
    Label7.Move(240, 600, 3000, 255);
    Label7.setFontBold(true);

    // The labels have to exist before anything below sets them up. The parent matters: headings 0
    // and 1 belong to their panels and so vanish with them, while 2, 3 and 4 belong to the window
    // and stay visible whichever panel is shown.
    for (int k = 0; k < 5; ++k)
        Label2[k] = std::make_unique<Label>(k < 2 ? (k == 0 ? pctWin7.widget() : pctVista.widget()) : this);
    Label2[2]->setCaption(QStringLiteral("File Manager"));
    Label2[2]->Move(240, 900, 1800, 300);
    Label2[3]->setCaption(QStringLiteral("Terminal"));
    Label2[3]->Move(2160, 900, 1800, 300);
    for (int k : {2, 3}) {
        Label2[k]->setBorderStyle(1);
        Label2[k]->setAlignment(Label::AlignCenter);
        Label2[k]->setFontBold(true);
        Label2[k]->onClick = [this, k] { Label2_Click(k); };
    }
    // The starting colours must agree with the panel left visible below: the file manager panel
    // shows first, so its switch is the yellow one. Label2_Click keeps the two in step afterwards.
    Label2[2]->setBackColor(LightYellow);
    Label2[3]->setBackColor(buttonFace());

    Label9.setCaption(QStringLiteral("<-- Click here for Terminal Instructions"));
    Label9.Move(4080, 930, 3600, 255);

    Label8.setCaption(QStringLiteral(
        "Brindlecap keeps its settings in the folder it is started from, so that folder must let you create and "
        "change files.  After you run Brindlecap the first time, you can check the folder again using the same easy "
        "procedure.  Click File Manager or Terminal to get started.  If the folder is writable and you are getting "
        "this message, try reinstalling the software or click on the link below to access our online support site."));
    Label8.setWordWrap(true);
    Label8.Move(8400, 600, 5100, 2400);

    // Both panels take exactly the same rectangle, so only one may be visible at a time. The
    // terminal panel is hidden right after this loop.
    for (Panel *panel : {&pctWin7, &pctVista}) {
        panel->Move(240, 1320, 8000, 5700);
        panel->setBevelOuter(Panel::Inset);
        panel->setCaption(QString());
    }
    pctVista.setVisible(false);

    // Adds one line of instructions to a panel, with the top given in twips from the panel's upper
    // edge. The label is kept in m_steps, which owns it for the life of the window.
    auto step = [this](Panel &panel, const QString &text, int top) {
        auto label = std::make_unique<Label>(panel.widget(), text);
        label->Move(240, top, 7500, 300);
        label->setWordWrap(true);
        m_steps.push_back(std::move(label));
    };
    Label2[0]->setCaption(QStringLiteral("File Manager Instructions"));
    Label2[1]->setCaption(QStringLiteral("Terminal Instructions"));
    for (int k : {0, 1}) {
        Label2[k]->Move(240, 90, 7500, 330);
        Label2[k]->setFontSize(11);
        Label2[k]->setFontBold(true);
    }

    step(pctWin7, QStringLiteral("1. Click to Open the Program Folder"), 540);
    step(pctWin7, QStringLiteral("2. Right-click an empty spot in it and choose Properties"), 900);
    step(pctWin7, QStringLiteral("3. On the Permissions tab allow changes to files, press OK, then ReStart"), 1260);
    step(pctWin7, QStringLiteral("4. Run Brindlecap, open the sample team and create a report."), 1620);
    step(pctWin7, QStringLiteral("( If the folder does not open see below )"), 2340);
    step(pctWin7, QStringLiteral("Still need help ?"), 5160);

    step(pctVista, QStringLiteral("1.Click to Open the Program Folder"), 540);
    step(pctVista, QStringLiteral("2. Open a terminal in it and type  ls -ld .  to see who owns it"), 900);
    step(pctVista, QStringLiteral("3. Type  chmod u+w .  to let its owner change files, then ReStart"), 1260);
    step(pctVista, QStringLiteral("4. Run Brindlecap, open the sample team and create a report."), 1620);

    for (int k : {0, 1}) {
        Label4[k] = std::make_unique<Label>(k == 0 ? pctWin7.widget() : pctVista.widget(),
                                            QStringLiteral("Open Program Folder"));
        // The link starts at 4800 on the same row as step 1, whose label runs from 240 to 7740, so
        // the two overlap. It is made after the steps because a later child lies above earlier
        // ones in Qt and so receives the click.
        Label4[k]->Move(4800, 540, 2400, 300);
        Label4[k]->setForeColor(QColor(0, 0, 255));
        Label4[k]->setFontUnderline(true);
        Label4[k]->onClick = [this, k] { Label4_Click(k); };
    }

    Text2 = std::make_unique<TextBox>(pctWin7.widget(), true);
    Text2->Move(240, 2700, 7500, 2340);
    Text2->setLocked(true);
    Text1 = std::make_unique<TextBox>(pctVista.widget(), true);
    Text1->Move(240, 2160, 7500, 2340);
    Text1->setLocked(true);
    // Borderless, as part of the panel.
    for (TextBox *box : {Text2.get(), Text1.get()})
        box->widget()->setStyleSheet(QStringLiteral("border: none; background: transparent;"));

    Label3 = std::make_unique<Label>(pctWin7.widget(), QStringLiteral("Watch Video"));
    Label3->Move(2040, 5160, 1800, 300);
    Label3->setForeColor(QColor(0, 0, 255));
    Label3->setFontUnderline(true);
    Label3->onClick = [this] { Label3_Click(); };

    Label2[4]->setCaption(QStringLiteral("visit Brindlecap Support Site if Brindlecap still will not start"));
    Label2[4]->setWordWrap(true);
    Label2[4]->Move(8400, 6000, 5100, 600);
    Label2[4]->setForeColor(QColor(0, 0, 255));
    Label2[4]->setFontUnderline(true);
    Label2[4]->onClick = [this] { Label2_Click(4); };
    for (int k : {0, 1})
        Label2[k]->onClick = [this, k] { Label2_Click(k); };

    Command1.Move(11400, 6840, 1800, 480);
    Command1.onClick = [this] { Command1_Click(); };

    // Naming comes last because Text2, Text1 and Label3 are null until they are made above, and
    // m_steps fills up only as the steps are added.
    nameControls({NAMED(Label1), NAMED(Label7), NAMED(Label2), NAMED(Label9), NAMED(Label8), NAMED(pctWin7),
                  NAMED(pctVista), NAMED(Label4), NAMED(Text2), NAMED(Text1), NAMED(Label3), NAMED(Command1),
                  NamedControl("steps", m_steps)});

    // Only a window made after start-up loads itself here. With ProgramVersion still empty the
    // constructor starts nothing, and whoever created the window has to call Form_Load to run
    // start-up.
    if (!m_app.record<ShellState>().ProgramVersion.isEmpty())
        Form_Load();
}

frmVista::~frmVista() = default;

// The texts are filled before start-up is tried, so they are ready if it fails. With
// ProgramVersion already set the whole start-up block is skipped and the instructions come up
// directly.
void frmVista::Form_Load()
{
    const QString folder = m_app.launchFolder();
    Text2->setText(QStringLiteral("1. Open your file manager.\r\n2. Go to the folder ") + folder +
                   QStringLiteral("\r\n3. Right-click an empty spot and choose Properties.\r\n4. Click Permissions"
                                  "\r\n5. Check that you are the folder's owner\r\n6. Set its access to Create and "
                                  "Delete Files"));
    Text1->setText(QStringLiteral("    If the folder does not open then..\r\n1. Open a terminal.\r\n2. Type  cd ") + folder +
                   QStringLiteral("\r\n3. Type  ls -ld .  to see the folder's owner and permissions.\r\n4. If another "
                                  "user owns it, ask your system administrator to give it to you."));

    if (m_app.record<ShellState>().ProgramVersion.isEmpty()) {
        try {
            // The window stays hidden while start-up runs. On success it closes and returns, which
            // skips showInstructions; on an exception derived from std::exception the message
            // appears first and control then falls through to the instructions.
            hide();
            RunStartup(m_app);
            close();
            return;
        } catch (const std::exception &) {
            m_app.prompts().msgBox(QStringLiteral("All Users:  You must be able to write in the folder ") + folder +
                                       QStringLiteral(" to run Brindlecap for the first time. (Instructions will follow)"),
                                   Mb::OK | Mb::Critical, QStringLiteral("Brindlecap could not start"));
        }
    }
    showInstructions();
}

void frmVista::showInstructions()
{
    int left = 10, top = 10;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // Centres the window in twips and then shifts it 400 up and left. With 28800 twips
        // available across, left is 14400 - 6877 - 400 = 7123. The screen's own offset is added
        // only after the check for negative values, so the fallback of 10 is measured from the
        // edge of the usable area: 14000 available gives -277, hence 10.
        left = pixelsToTwips(avail.width()) / 2 - FormWidth / 2 - 400;
        top = pixelsToTwips(avail.height()) / 2 - FormHeight / 2 - 400;
        if (left < 0)
            left = 10;
        if (top < 0)
            top = 10;
        left += pixelsToTwips(avail.left());
        top += pixelsToTwips(avail.top());
    }
    move(twipsToPixels(left), twipsToPixels(top));
    show();
}

// Qt's show() and hide() both arrive here, as setVisible is virtual. Only showing needs the fit,
// which has to come before the base class call puts the window up. m_scroll is handed in and
// replaced by the result, so each later show starts from what the previous one left.
void frmVista::setVisible(bool visible)
{
    if (visible)
        m_scroll = fitFaceToScreen(*this, QSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight)), m_scroll);
    QWidget::setVisible(visible);
}

// An absent TeamFilesPort counts the same as an empty data folder: there is nothing to go on with,
// so the program ends. Otherwise only this window goes away.
void frmVista::Command1_Click()
{
    close();
    TeamFilesPort *files = m_app.service<TeamFilesPort>();
    if (!files || files->DataFolder().isEmpty())
        EndProgram(m_app);
}

// For index 3 the terminal panel appears, the file manager panel goes, Label2[2] turns to the
// button colour and Label2[3] turns yellow. Both panels are set on every click, so clicking the
// active switch again changes nothing.
void frmVista::Label2_Click(int index)
{
    if (index == 2 || index == 3) {
        pctWin7.setVisible(index == 2);
        pctVista.setVisible(index == 3);
        Label2[index == 2 ? 3 : 2]->setBackColor(buttonFace());
        Label2[index]->setBackColor(LightYellow);
    } else if (index == 4) {
        m_app.launcher().openUrl(supportAddress());
    }
}

void frmVista::Label3_Click()
{
    m_app.launcher().openUrl(videoAddress());
}

// Both links open the same folder, so the index makes no difference here.
void frmVista::Label4_Click(int index)
{
    m_app.launcher().openDocument(m_app.launchFolder());
}
