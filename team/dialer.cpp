#include "team/dialer.h"

#include "platform/controlnames.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>

namespace {

const QString ReadyText = QStringLiteral("Select a number to dial");
constexpr int LastSearchedPort = 4;
// The modem is given a moment to take the hang-ups before its port closes.
constexpr int HangUpPauseMs = 300;

// Sets a flag of a window for as long as it lives, however the scope is left; a window that is
// gone by then is not touched.
class FlagScope {
public:
    FlagScope(QObject *owner, bool &flag) : m_owner(owner), m_flag(flag) { m_flag = true; }
    ~FlagScope()
    {
        if (m_owner)
            m_flag = false;
    }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    QPointer<QObject> m_owner;
    bool &m_flag;
};

} // namespace

DIALER *DIALER::OpenDialer(App &app, const QString &phoneBox)
{
    DialerWindow &open = app.record<DialerWindow>();
    // One that is waiting for its modem hangs up now and closes once its wait has unwound.
    if (open.window)
        open.window->close();
    auto *dialer = new DIALER(app, phoneBox);
    open.window = dialer;
    QPointer<DIALER> self(dialer);
    dialer->Form_Load();
    return self.data();
}

DIALER::DIALER(App &app, const QString &phoneBox)
    // A window of its own that does not block the others, kept in front of the main window: a
    // plain one went behind it once a message (no modem found) handed the focus back there.
    : QWidget(&app.mainmenu(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Label1(this, QStringLiteral("Modem (com) Port")),
      txtComm(this),
      List1(this),
      Status(this, ReadyText),
      DialButton(this, QStringLiteral("Dial")),
      CancelButton(this, QStringLiteral("Cancel")),
      QuitButton(this, QStringLiteral("Quit")),
      m_app(app),
      m_phoneBox(phoneBox),
      m_statusBefore(ReadyText)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PlenkDialer"));
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    setFixedSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    move(twipsToPixels(DesignLeft), twipsToPixels(DesignTop));

    Label1.Move(450, 135, 1995, 195);
    Label1.setAlignment(Label::AlignRight);
    txtComm.Move(2520, 90, 465, 330);
    txtComm.setAlignment(TextBox::AlignCenter);
    txtComm.setTextQuiet(QStringLiteral("1"));
    List1.Move(240, 495, 2775, 1395);
    Status.Move(225, 1935, 2775, 255);
    Status.setBorderStyle(1);
    DialButton.Move(240, 2310, 852, 348);
    CancelButton.Move(1200, 2310, 852, 348);
    QuitButton.Move(2160, 2310, 852, 348);
    DialButton.setDefault(true);
    QuitButton.setCancel(true);
    CancelButton.setEnabled(false);

    QWidget::setTabOrder(List1.widget(), DialButton.widget());
    QWidget::setTabOrder(DialButton.widget(), QuitButton.widget());
    QWidget::setTabOrder(QuitButton.widget(), CancelButton.widget());
    QWidget::setTabOrder(CancelButton.widget(), txtComm.widget());

    DialButton.onClick = [this] { guardedRun(m_app, [this] { DialButton_Click(); }); };
    CancelButton.onClick = [this] { guardedRun(m_app, [this] { CancelButton_Click(); }); };
    QuitButton.onClick = [this] { guardedRun(m_app, [this] { QuitButton_Click(); }); };
    List1.onDblClick = [this] { guardedRun(m_app, [this] { List1_DblClick(); }); };

    nameControls({NAMED(Label1), NAMED(txtComm), NAMED(List1), NAMED(Status), NAMED(DialButton), NAMED(CancelButton),
                  NAMED(QuitButton)});
}

DIALER::~DIALER() = default;

QString DIALER::launchFolder() const
{
    const QString &folder = m_app.record<ShellState>().LaunchFolder;
    return FileNames::withSlash(folder.isEmpty() ? m_app.launchFolder() : folder);
}

void DIALER::Form_Load()
{
    // The port box: the first value of dialer.dat, or "1" in a file made anew.
    const QString path = FileNames::find(launchFolder(), portFileName());
    QString port;
    bool read = false;
    {
        TextFileReader reader;
        if (reader.open(path) && !reader.atEnd()) {
            ValueReader values(reader);
            read = values.readValue(port);
        }
    }
    if (!read) {
        port = QStringLiteral("1");
        TextFileWriter writer;
        writer.writeLines(path, {port});
    }
    txtComm.setText(port);

    // Each of the remaining steps stands alone: one that fails is skipped.
    PassOver([&] {
        for (const QString &number : ModemDialer::numbersOf(m_phoneBox))
            List1.AddItem(number);
    });
    PassOver([&] { List1.setListIndex(0); });
    PassOver([&] {
        show();
        raise();
        activateWindow();
    });
    PassOver([&] {
        if (List1.ListCount() == 1)
            DialButton_Click();
    });
}

void DIALER::writePortFile()
{
    // The old file stays when the new one cannot be written whole; the user hears why.
    TextFileWriter writer;
    if (!writer.writeLines(FileNames::find(launchFolder(), portFileName()), {txtComm.Text()}))
        ReportRunError(m_app, writer.errorNumber());
}

void DIALER::Form_Unload(int &cancel)
{
    cancel = 0;
    writePortFile();
    if (m_waiting) {
        cancelDialling();
        m_abandoned = true;
    }
    // The dialling still runs on: the window goes when it has ended.
    if (m_dialling) {
        m_closeWhenDone = true;
        cancel = 1;
    }
}

void DIALER::closeEvent(QCloseEvent *event)
{
    ChildWindow::runClosingSteps(m_app, event, [this](int &cancel) { Form_Unload(cancel); });
}

void DIALER::DialButton_Click()
{
    // One dialling at a time: the port is taken until it has ended.
    if (m_dialling)
        return;
    const QString number = List1.Text();
    if (number.trimmed().isEmpty())
        return;
    DialButton.setEnabled(false);
    QuitButton.setEnabled(false);
    CancelButton.setEnabled(true);
    m_statusBefore = Status.Caption();
    Status.setCaption(QStringLiteral("Dialing - ") + number);
    DialNumber(number);
}

void DIALER::List1_DblClick()
{
    DialButton_Click();
}

void DIALER::CancelButton_Click()
{
    DialCancelRequest = true;
    CancelButton.setEnabled(false);
}

void DIALER::QuitButton_Click()
{
    close();
}

void DIALER::showReady()
{
    DialButton.setEnabled(true);
    QuitButton.setEnabled(true);
    CancelButton.setEnabled(false);
}

void DIALER::cancelDialling()
{
    m_waiting = false;
    Comm1.send(ModemDialer::hangUpCommand());
    Comm1.close();
    showReady();
    Status.setCaption(m_statusBefore);
}

void DIALER::DialNumber(const QString &number)
{
    if (m_dialling)
        return;
    QPointer<DIALER> self(this);
    {
        FlagScope scope(this, m_dialling);
        m_abandoned = false;

        // The number goes into a modem command: only what a dial string holds, so that it can
        // neither end the command nor add another.
        const QByteArray command = ModemDialer::dialCommand(number);
        if (command.isEmpty()) {
            m_app.prompts().msgBox(QStringLiteral("The number ") + number +
                                       QStringLiteral(" cannot be dialed.  A number to dial may hold only digits, "
                                                      "blanks and the characters * # + , - ( ) W P T"),
                                   Mb::OK | Mb::Exclamation);
            showReady();
            Status.setCaption(m_statusBefore);
            return;
        }

        // The modem's port, searched upwards from the one in the port box.
        for (bool first = true;; first = false) {
            const int port = ModemDialer::portNumberOf(txtComm.Text());
            if (first && !ModemDialer::isPortNumber(port)) {
                m_app.prompts().msgBox(
                    QStringLiteral("The Modem (com) Port box must hold a port number from 1 to 4."), Mb::OK);
                showReady();
                Status.setCaption(m_statusBefore);
                return;
            }
            if (Comm1.open(port, ModemDialer::deviceOf(m_app.settings(), port)).opened())
                break;
            const int next = port + 1;
            txtComm.setText(NumText::Str(next));
            if (next >= LastSearchedPort + 1) {
                txtComm.setText(QStringLiteral("1"));
                m_app.prompts().msgBox(QStringLiteral("Could not find a modem on comm 1-4. Check your modem or change "
                                                      "the CommPort property to another port."),
                                       Mb::OK);
                showReady();
                return;
            }
        }

        Comm1.clearInput();
        Comm1.resetReply();
        Comm1.send(command);

        // No time limit: the modem answers, or the user cancels. Events run on every pass, so
        // the windows stay usable and Cancel reaches this wait.
        FlagScope waiting(this, m_waiting);
        bool pickUp = false;
        for (bool block = false;; block = true) {
            QCoreApplication::processEvents(block ? QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents
                                                  : QEventLoop::AllEvents);
            if (!self)
                return; // gone with its parent: nothing of it is left to touch
            if (m_abandoned)
                break; // the unload has hung up already
            if (Comm1.takeInput()) {
                pickUp = true;
                break;
            }
            if (DialCancelRequest) {
                DialCancelRequest = false;
                cancelDialling();
                break;
            }
        }
        m_waiting = false;

        if (pickUp) {
            m_app.prompts().beep();
            Comm1.clearInput();
            m_app.prompts().msgBox(QStringLiteral("Please pick up the phone and either press Enter, or click OK"), Mb::OK);
            Comm1.applySettings();
            Comm1.clearInput();
            Comm1.send(ModemDialer::pickUpCommand());
            for (int k = 0; k < 4; ++k)
                Comm1.send(ModemDialer::hangUpCommand());
            repaint();
            m_app.clock().pause(HangUpPauseMs);
            if (!self)
                return;
            Comm1.close();
            m_closeWhenDone = true;
        }
    }
    if (self && m_closeWhenDone)
        QuitButton_Click();
}
