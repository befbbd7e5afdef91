/*
 * Tests the phone dialler from the inside out: first ModemDialer's handling of numbers, commands
 * and ports, then the DIALER window with ports that lead nowhere, and last whole calls through a
 * pseudo-terminal pair. In those calls socat joins the two ends, the dialler opens one, and
 * ScriptedModem reads and answers on the other from a thread of its own. The dialler's wait runs
 * the event loop, which lets the timers of WhenReady and Watchdog act in the middle of a call.
 * Tests that open the window call prepare() first, and the serial ones are skipped where socat is
 * not installed.
 */
#include "teamfixture.h"

#include "platform/settingsstore.h"
#include "team/dialer.h"
#include "team/modemdialer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <climits>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// How long the serial tests wait for bytes at most; a modem that stays silent past it fails.
constexpr int SerialWaitMs = 5000;

void setPortDevice(TestApp &t, int port, const QString &device)
{
    // Stores the device under the same key that ModemDialer::deviceOf reads, so a test can lead a
    // port to a pseudo-terminal or to nothing.
    t.app().settings().SaveSetting(ModemDialer::settingsApplication(), ModemDialer::settingsSection(),
                                   ModemDialer::settingsKey(port), device);
}

// The launch folder holds dialer.dat; ports 1 to 4 lead nowhere unless a test says otherwise.
void prepare(TestApp &t)
{
    t.app().record<ShellState>().LaunchFolder = t.launchFolder();
    // Without this, ports would fall back to devices such as /dev/ttyS0, and a test could dial
    // through a real modem on the machine.
    for (int port = 1; port <= 4; ++port)
        setPortDevice(t, port, t.dataFolder() + QStringLiteral("no-modem-%1").arg(port));
}

QString portFile(TestApp &t)
{
    return t.launchFolder() + DIALER::portFileName();
}

QStringList itemsOf(const DIALER &d)
{
    QStringList items;
    for (int i = 0; i < d.List1.ListCount(); ++i)
        items << d.List1.List(i);
    return items;
}

// Ready: Dial and Quit on, Cancel off.
bool isReady(const DIALER &d)
{
    // The buttons alone do not settle it; the window must also say that no dialling is under way.
    return d.DialButton.Enabled() && d.QuitButton.Enabled() && !d.CancelButton.Enabled() && !d.dialling();
}

// A pseudo-terminal pair joined by socat: the dialler opens one end, the modem the other.
class PtyPair {
public:
    ~PtyPair()
    {
        // Asks socat to end and kills it if it has not done so within two seconds. The last wait
        // lets the process finish before its QProcess is destroyed.
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            if (!m_socat.waitForFinished(2000))
                m_socat.kill();
            m_socat.waitForFinished(2000);
        }
    }
    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty(); }
    // socat names both ends on its error output as it starts.
    bool start()
    {
        // waitForReadyRead watches the current read channel only, so it has to be switched to the
        // error output, where the names appear.
        m_socat.setReadChannel(QProcess::StandardError);
        m_socat.start(QStringLiteral("socat"), {"-d", "-d", "pty,raw,echo=0", "pty,raw,echo=0"});
        if (!m_socat.waitForStarted(SerialWaitMs))
            return false;
        QByteArray said;
        QStringList ends;
        QDeadlineTimer deadline(SerialWaitMs);
        while (ends.size() < 2 && !deadline.hasExpired()) {
            // Each wait gets only what is left of the deadline, so many small pieces of output
            // together still keep within SerialWaitMs.
            m_socat.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            said += m_socat.readAllStandardError();
            // Output can arrive in pieces, so all the text so far is scanned again each round.
            // Without the clearing, the first name would be counted twice and taken for both ends.
            ends.clear();
            for (const QByteArray &line : said.split('\n')) {
                const int at = line.indexOf("PTY is ");
                // "PTY is " is seven characters long, so a line ending in "PTY is /dev/pts/5"
                // gives "/dev/pts/5".
                if (at >= 0)
                    ends << QString::fromLocal8Bit(line.mid(at + 7).trimmed());
            }
        }
        if (ends.size() < 2)
            return false;
        ours = ends[0];
        modem = ends[1];
        return true;
    }
    QString ours, modem;

private:
    QProcess m_socat;
};

// A modem on the far end: takes commands ended by CR and answers "OK" to those it is told to,
// until it has had `expected` commands or the serial wait is over.
class ScriptedModem {
public:
    ScriptedModem(const QString &device, std::function<bool(const QByteArray &)> answers, int expected)
        : m_answers(std::move(answers)), m_expected(expected)
    {
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process,
        // and O_NONBLOCK keeps a read without data from holding up the thread.
        m_fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // No thread is started when the device does not open, so the tests check opened() before
        // they rely on the modem.
        if (m_fd >= 0)
            m_thread = std::thread([this] { run(); });
    }
    ~ScriptedModem()
    {
        // The thread must be joined before the descriptor it reads from is closed; destroying a
        // std::thread that is still joinable would also end the program.
        finish();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool opened() const { return m_fd >= 0; }
    // Waits for the modem to have heard all it expected (or the wait to run out).
    void finish()
    {
        // After the first join the thread is no longer joinable, so a test can call this and the
        // destructor can call it again.
        if (m_thread.joinable())
            m_thread.join();
    }
    QList<QByteArray> commands() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }
    // Atomic because the test reads it from the main thread, for instance in a WhenReady
    // condition, while run() counts up.
    std::atomic<int> heard{0};

private:
    void run()
    {
        QByteArray pending;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SerialWaitMs);
        while (heard < m_expected && std::chrono::steady_clock::now() < deadline) {
            pollfd p{m_fd, POLLIN, 0};
            // Waits 20 ms at a time so that the deadline is looked at again even when no bytes
            // come.
            if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
                continue;
            char buffer[256];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            pending.append(buffer, n);
            // One read may bring part of a command or several at once. "ATDT555-0142;\rATH0\r"
            // gives two commands here, and bytes after the last CR stay in pending for the next
            // read. The CR itself is not stored.
            for (qsizetype cr = pending.indexOf('\r'); cr >= 0; cr = pending.indexOf('\r')) {
                const QByteArray command = pending.left(cr);
                pending.remove(0, cr + 1);
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_commands << command;
                }
                if (m_answers(command)) {
                    const char ok[] = "\r\nOK\r\n";
                    // The minus 1 leaves out the string's closing zero, so six bytes go out.
                    [[maybe_unused]] ssize_t written = ::write(m_fd, ok, sizeof ok - 1);
                }
                // Counted last, so whoever sees the number rise can rely on the command being
                // stored and any answer written.
                ++heard;
            }
        }
    }

    std::function<bool(const QByteArray &)> m_answers;
    int m_expected;
    int m_fd = -1;
    // Started in the constructor's body and not in its initialiser list, because run() uses the
    // mutex and the command list, which are constructed after this member.
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_commands;
};

// Runs `action` from the event loop as soon as `ready` holds, checking every few
// milliseconds; the dialler's wait runs that loop.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> action)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, ready, action] {
            if (ready()) {
                // Stopped before the action runs, so the action happens once even if it runs the
                // event loop itself.
                m_timer.stop();
                action();
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Ends a dialling that the modem never answers, so that a broken test fails instead of hanging.
class Watchdog {
public:
    // Keeps a reference to the TestApp, so it must be declared after it and is then destroyed
    // first.
    explicit Watchdog(TestApp &t)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [&t] {
            // The window is looked up when the time is up, not at the start, because the watchdog
            // can be set before the dialler is opened.
            if (DIALER *d = t.app().record<DialerWindow>().window)
                d->CancelButton_Click();
        });
        m_timer.start(SerialWaitMs);
    }

private:
    QTimer m_timer;
};

} // namespace

class TestDialer : public QObject {
    Q_OBJECT
private slots:
    // --- the modem talk ---

    void numbersOfThePhoneBox_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("one number") << "555-0142" << QStringList{"555-0142"};
        QTest::newRow("labels and numbers") << "wk 555-0142 home 555-0187"
                                            << QStringList{"wk", "555-0142", "home", "555-0187"};
        QTest::newRow("empty") << "" << QStringList{""};
        // A blank at the end leaves an empty last entry, while leading and doubled blanks add
        // none. The window's list follows the same rule, as listedNumbers checks.
        QTest::newRow("ending with a blank") << "555-0142 " << QStringList{"555-0142", ""};
        QTest::newRow("two blanks in a row") << "555-0142  555-0187" << QStringList{"555-0142", "555-0187"};
        QTest::newRow("leading blank") << " 555-0142" << QStringList{"555-0142"};
    }
    void numbersOfThePhoneBox()
    {
        QFETCH(QString, phone);
        QFETCH(QStringList, numbers);
        QCOMPARE(ModemDialer::numbersOf(phone), numbers);
    }

    void dialCommands_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("command"); // empty: refused
        // The closing semicolon tells the modem to go back to command mode after dialling, which
        // is what allows ATH0 to be sent to it later; the CR ends the command.
        QTest::newRow("plain") << "555-0142" << QByteArray("ATDT555-0142;\r");
        QTest::newRow("area code") << "(217) 555-0142" << QByteArray("ATDT(217) 555-0142;\r");
        QTest::newRow("outside line, pause, codes") << "9,,+1 555*70#" << QByteArray("ATDT9,,+1 555*70#;\r");
        QTest::newRow("wait, pulse, tone") << "9W555P0142t1" << QByteArray("ATDT9W555P0142t1;\r");
        QTest::newRow("a label") << "home" << QByteArray();
        // A semicolon or line break inside the number could let a second command through to the
        // modem, so such a number is refused whole rather than cut down.
        QTest::newRow("a second command") << "555;ATH0" << QByteArray();
        QTest::newRow("a line break") << "555\rATZ" << QByteArray();
        QTest::newRow("a line feed") << "555\nATZ" << QByteArray();
        QTest::newRow("blank") << "   " << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
        // The escape takes exactly four hex digits, so the text is 555, a superscript one and
        // 0142. Unicode counts that character as a number, but it is no ASCII digit.
        QTest::newRow("not ASCII") << QString::fromUtf8("555\u00b90142") << QByteArray();
    }
    void dialCommands()
    {
        QFETCH(QString, number);
        QFETCH(QByteArray, command);
        QCOMPARE(ModemDialer::dialCommand(number), command);
        QCOMPARE(ModemDialer::isDialable(number), !command.isEmpty());
    }

    void portNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("leading blank") << " 2" << 2;
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        // Text without a leading number gives 0, which open() refuses as a port.
        QTest::newRow("none") << "abc" << 0;
        QTest::newRow("digits first") << "3 com" << 3;
        QTest::newRow("negative") << "-1" << -1;
        // A value too large for an int is held at INT_MAX instead of overflowing.
        QTest::newRow("huge") << "1e30" << INT_MAX;
    }
    void portNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        QCOMPARE(ModemDialer::portNumberOf(text), port);
    }

    void portDevices()
    {
        TestApp t;
        // The default device counts from 0 while the ports count from 1, so port 1 is ttyS0 and
        // port 4 is ttyS3. A saved setting takes the place of the default.
        QCOMPARE(ModemDialer::deviceOf(t.app().settings(), 1), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(ModemDialer::deviceOf(t.app().settings(), 4), QStringLiteral("/dev/ttyS3"));
        setPortDevice(t, 2, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(ModemDialer::deviceOf(t.app().settings(), 2), QStringLiteral("/dev/ttyUSB0"));
    }

    void portsThatDoNotOpen()
    {
        TestApp t;
        ModemDialer modem;
        // Two kinds of failure are kept apart. A port number out of range is refused before the
        // device matters, while a valid port whose device is missing or has no name is not refused
        // but reports error 68.
        QVERIFY(modem.open(0, QStringLiteral("/dev/null")).refused);
        QVERIFY(modem.open(17, QStringLiteral("/dev/null")).refused);
        for (const QString &device : {t.dataFolder() + "none", QString()}) {
            const ModemDialer::OpenResult failed = modem.open(1, device);
            QVERIFY(!failed.refused);
            QCOMPARE(failed.status.number, 68);
            QVERIFY(!failed.opened());
        }
        QVERIFY(!modem.isOpen());
        // Sending and reading on a closed port give false and need no check by the caller
        // beforehand.
        QVERIFY(!modem.send("ATH0\r"));
        QVERIFY(!modem.takeInput());
    }

    void modemAnswersOk()
    {
        if (!PtyPair::available())
            QSKIP("socat is not installed");
        PtyPair pty;
        QVERIFY(pty.start());
        // Answers the dial command only and stops after two commands, the dialling and the
        // hang-up.
        ScriptedModem far(pty.modem, [](const QByteArray &c) { return c.startsWith("ATDT"); }, 2);
        QVERIFY(far.opened());

        ModemDialer modem;
        QVERIFY(modem.open(2, pty.ours).opened());
        QCOMPARE(modem.port(), 2);
        // One port at a time.
        QVERIFY(modem.open(3, pty.ours).refused);
        QVERIFY(modem.send(ModemDialer::dialCommand(QStringLiteral("555-0142"))));
        QDeadlineTimer deadline(SerialWaitMs);
        while (!modem.takeInput() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QVERIFY(modem.replyIsOk());
        QVERIFY(modem.send(ModemDialer::hangUpCommand()));
        modem.close();
        QVERIFY(!modem.isOpen());
        // The far end reads in its own thread, so its list is complete only after this wait.
        far.finish();
        QCOMPARE(far.commands(), QList<QByteArray>({"ATDT555-0142;", "ATH0"}));
    }

    // --- the window ---

    void portFileReadAndKept_data()
    {
        QTest::addColumn<QByteArray>("file"); // "-": none
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("after"); // as it stands once the window has opened
        // A missing or empty file is written with port 1 as soon as the window opens; a file that
        // already holds a value stays as it is, byte for byte, until the window closes.
        QTest::newRow("missing") << QByteArray("-") << "1" << QByteArray("1\r\n");
        QTest::newRow("empty") << QByteArray("") << "1" << QByteArray("1\r\n");
        QTest::newRow("a number") << QByteArray("2\r\n") << "2" << QByteArray("2\r\n");
        QTest::newRow("with its blank") << QByteArray(" 3\r\n") << "3" << QByteArray(" 3\r\n");
        QTest::newRow("first value only") << QByteArray("4,COM\r\nx\r\n") << "4" << QByteArray("4,COM\r\nx\r\n");
    }
    void portFileReadAndKept()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, box);
        QFETCH(QByteArray, after);
        TestApp t;
        prepare(t);
        if (file != "-")
            writeFile(portFile(t), file);
        // The label next to the number makes two entries, which keeps the window waiting for a
        // choice; a single number would be dialled at once.
        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), QStringLiteral("wk 555-0142"));
        QVERIFY(d);
        QCOMPARE(d->txtComm.Text(), box);
        QCOMPARE(readBytes(portFile(t)), after);

        // Closing keeps the box as it stands.
        d->txtComm.setText(QStringLiteral(" 2"));
        d->QuitButton.userClick();
        // The closed window is deleted later through the event loop. Flushing those deletions lets
        // the QPointer show that it is gone.
        flushDeletes();
        QVERIFY(!d);
        QCOMPARE(readBytes(portFile(t)), QByteArray(" 2\r\n"));
    }

    void listedNumbers_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("label and number twice") << "wk 555-0142 home 555-0187"
                                                << QStringList{"wk", "555-0142", "home", "555-0187"};
        QTest::newRow("empty box") << "" << QStringList{""};
        QTest::newRow("ending with a blank") << "555-0142 " << QStringList{"555-0142", ""};
    }
    void listedNumbers()
    {
        QFETCH(QString, phone);
        QFETCH(QStringList, items);
        TestApp t;
        prepare(t);
        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), phone);
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("PlenkDialer"));
        QCOMPARE(itemsOf(*d), items);
        QCOMPARE(d->List1.ListIndex(), 0);
        // Nothing is dialled until the user chooses.
        QVERIFY(isReady(*d));
        QCOMPARE(d->Status.Caption(), QStringLiteral("Select a number to dial"));
        QCOMPARE(t.prompts().shown().size(), 0);
    }

    void noModemOnThePortsSearched()
    {
        TestApp t;
        prepare(t);
        writeFile(portFile(t), "3\r\n");
        // Queued before the window is opened, because the dialling and its failure both take place
        // inside OpenDialer.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Could not find a modem on comm 1-4. Check your modem or "
                                                         "change the CommPort property to another port."));
        // One number alone is dialled at once.
        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), QStringLiteral("555-0142"));
        QVERIFY(d);
        // The file started the box at 3; after the search has failed on every port, the box stands
        // at 1.
        QCOMPARE(d->txtComm.Text(), QStringLiteral("1"));
        QVERIFY(isReady(*d));
        // The dialling text stays in the status line here, although the buttons are back to ready.
        QCOMPARE(d->Status.Caption(), QStringLiteral("Dialing - 555-0142"));
    }

    // The port box holds no port at all: back to ready, with a word why.
    void refusedPortReturnsToReady_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("zero") << "0";
        QTest::newRow("no number") << "com";
        QTest::newRow("negative") << "-2";
        QTest::newRow("beyond the ports") << "99";
    }
    void refusedPortReturnsToReady()
    {
        QFETCH(QString, box);
        TestApp t;
        prepare(t);
        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), QStringLiteral("wk 555-0142"));
        d->txtComm.setText(box);
        // Entry 1 is the number and entry 0 the label, so the number can be dialled and only the
        // port is at fault.
        d->List1.setListIndex(1);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("must hold a port number from 1 to 4"));
        d->DialButton.userClick();
        QVERIFY(isReady(*d));
        QCOMPARE(d->Status.Caption(), QStringLiteral("Select a number to dial"));
        QCOMPARE(d->txtComm.Text(), box);
        QVERIFY(!d->DialCancelRequest);
    }

    void onlyDialCharactersAreSent()
    {
        TestApp t;
        prepare(t);
        // Splits at the blank into two entries. The first, selected at the start, carries a second
        // command after its semicolon.
        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), QStringLiteral("555;ATZ 555-0142"));
        QVERIFY(d);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("The number 555;ATZ cannot be dialed."));
        d->List1_DblClick();
        QVERIFY(isReady(*d));
        QCOMPARE(d->Status.Caption(), QStringLiteral("Select a number to dial"));
        // A blank item dials nothing and asks nothing.
        d->List1.AddItem(QStringLiteral("  "));
        // The added blank entry comes after the two from the phone text, hence index 2.
        d->List1.setListIndex(2);
        d->DialButton_Click();
        QVERIFY(isReady(*d));
    }

    void enterDialsAndEscapeQuits()
    {
        TestApp t;
        prepare(t);
        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), QStringLiteral("home 555-0142"));
        // Without an active window there may be no focus widget, and the key presses below would
        // have nothing to go to.
        QVERIFY(QTest::qWaitForWindowActive(d));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("The number home cannot be dialed."));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Enter dialled the selected entry, "home", and its refusal used up the queued answer.
        QCOMPARE(t.prompts().pending(), 0);

        // Esc does nothing while Quit is off.
        d->QuitButton.setEnabled(false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        flushDeletes();
        QVERIFY(d);
        d->QuitButton.setEnabled(true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        flushDeletes();
        QVERIFY(!d);
    }

    void dialIconOpensAFreshDialler()
    {
        TestApp t;
        prepare(t);
        frmTeamsOpen &w = loadWindow(t);
        w.txtPhone.setText(QStringLiteral("wk 555-0142 home 555-0187"));
        w.Image4_Click();
        QPointer<DIALER> first = t.app().record<DialerWindow>().window;
        QVERIFY(first);
        QCOMPARE(first->List1.ListCount(), 4);
        // It stays in front of the main window, whatever takes the focus (the window system keeps
        // a dialog-type window over the one it belongs to; a plain one went behind), and blocks
        // nothing.
        QVERIFY(first->isVisible() && first->isWindow());
        QVERIFY(first->windowHandle());
        QCOMPARE(first->windowHandle()->transientParent(), t.app().mainmenu().windowHandle());
        QCOMPARE(first->windowHandle()->type(), Qt::Dialog);
        QCOMPARE(first->windowModality(), Qt::NonModal);
        // Changed in the box but not yet in the file; only the closing of this window, brought on
        // by the second click, saves it.
        first->txtComm.setText(QStringLiteral("3"));

        w.txtPhone.setText(QStringLiteral("cell 555-0199"));
        w.Image4_Click();
        flushDeletes();
        QVERIFY(!first);
        QPointer<DIALER> second = t.app().record<DialerWindow>().window;
        QVERIFY(second);
        QCOMPARE(itemsOf(*second), QStringList({"cell", "555-0199"}));
        // The first saved its port on closing, and the second started from it.
        QCOMPARE(second->txtComm.Text(), QStringLiteral("3"));
    }

    // --- dialling through a modem ---

    void dialsOnTheNextPortAndHangsUp()
    {
        if (!PtyPair::available())
            QSKIP("socat is not installed");
        PtyPair pty;
        QVERIFY(pty.start());
        TestApp t;
        prepare(t);
        setPortDevice(t, 2, pty.ours);
        // Says OK to the full number only, not to the bare ATDT that follows it. The 6 must match
        // the number of commands listed below, or finish() would return too early or run until its
        // deadline.
        ScriptedModem far(pty.modem, [](const QByteArray &c) { return c.startsWith("ATDT555"); }, 6);
        QVERIFY(far.opened());
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Please pick up the phone and either press Enter, or click OK"));
        // Set before the window opens, since with a single number OpenDialer itself dials and
        // waits for the modem.
        Watchdog watchdog(t);

        // Port 1 leads nowhere: the dialling goes on on port 2, the modem says OK.
        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), QStringLiteral("555-0142"));
        far.finish();
        QCOMPARE(far.commands(),
                 QList<QByteArray>({"ATDT555-0142;", "ATDT", "ATH0", "ATH0", "ATH0", "ATH0"}));
        QCOMPARE(t.prompts().beeps(), 1);
        // The dialler closed itself and kept the port it found.
        flushDeletes();
        QVERIFY(!d);
        // The port found by the search is saved with a leading blank, which portFileReadAndKept
        // shows is dropped when the file is read.
        QCOMPARE(readBytes(portFile(t)), QByteArray(" 2\r\n"));
    }

    void cancelWhileWaitingHangsUp_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("Cancel") << false;
        QTest::newRow("window closed") << true;
    }
    void cancelWhileWaitingHangsUp()
    {
        QFETCH(bool, closeWindow);
        if (!PtyPair::available())
            QSKIP("socat is not installed");
        PtyPair pty;
        QVERIFY(pty.start());
        TestApp t;
        prepare(t);
        setPortDevice(t, 1, pty.ours);
        // This modem never says OK.
        ScriptedModem far(pty.modem, [](const QByteArray &) { return false; }, 2);
        QVERIFY(far.opened());
        Watchdog watchdog(t);

        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), QStringLiteral("wk 555-0142"));
        QVERIFY(d);
        // A text of the test's own: finding it again after the Cancel shows that the dialler puts
        // back what stood there before, not a fixed caption.
        d->Status.setCaption(QStringLiteral("Pick a number"));
        d->List1.setListIndex(1);
        bool sawWaiting = false;
        // Acts once the far end has the dial command, which happens while DialButton_Click is
        // still waiting further down. By then the dialler is certain to have sent something that
        // needs hanging up.
        WhenReady press([&] { return far.heard >= 1; },
                        [&] {
                            // The state is only noted here, because a failing QVERIFY inside the
                            // lambda would leave the lambda and not the test, and the dialling
                            // would go on waiting.
                            sawWaiting = d && d->waiting() && !d->DialButton.Enabled() && !d->QuitButton.Enabled() &&
                                         d->CancelButton.Enabled() &&
                                         d->Status.Caption() == QLatin1String("Dialing - 555-0142");
                            if (closeWindow)
                                d->close();
                            else
                                d->CancelButton.userClick();
                        });
        d->DialButton_Click();
        // Also tells the two ways out apart: if the watchdog had ended the call without the press,
        // this would still be false.
        QVERIFY(sawWaiting);
        far.finish();
        QCOMPARE(far.commands(), QList<QByteArray>({"ATDT555-0142;", "ATH0"}));
        flushDeletes();
        if (closeWindow) {
            QVERIFY(!d);
            // Closing in the middle of a call still saves the port box.
            QCOMPARE(readBytes(portFile(t)), QByteArray("1\r\n"));
        } else {
            QVERIFY(d);
            QVERIFY(isReady(*d));
            QVERIFY(!d->Comm1.isOpen());
            QVERIFY(!d->DialCancelRequest);
            QCOMPARE(d->Status.Caption(), QStringLiteral("Pick a number"));
        }
    }

    void screenshot()
    {
        TestApp t;
        prepare(t);
        QPointer<DIALER> d = DIALER::OpenDialer(t.app(), QStringLiteral("wk 555-0142 home 555-0187"));
        QVERIFY(d);
        // Saving a picture does not create its folder, so the folder has to be there first.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(d->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/DIALER.png")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestDialer)
#include "tst_dialer.moc"
