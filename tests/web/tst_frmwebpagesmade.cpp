/*
 * Tests the upload window from outside: settings files are written to a temporary launch folder,
 * the window opens over them, its controls are set and clicked, and the outcome is read back from
 * captions, recorded FTP requests, recorded program launches and the files on disk. Upload holds
 * the test application and the scripted FTP clients, and a test builds a fresh one so that nothing
 * carries over. Settings, prompt answers, dialog answers and window steps have to be in place
 * before the click or opening that uses them. Uploads and modal windows run nested event loops, so
 * a test acts in the middle through queued lambdas and checks the rest once the click returns.
 */
#include "platform/numtext.h"
#include "platform/secretstore.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/filechooser.h"
#include "shell/frmcmndlg.h"
#include "shell/message.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/teamfile.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "testfiles.h"
#include "testmain.h"
#include "uploadfixture.h"
#include "web/frmhtml.h"
#include "web/frmwebpagesmade.h"
#include "web/htmloptions.h"
#include "web/webpages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The macro and the slash are joined by the compiler as adjacent literals, so TEST_DATA_DIR has to
// be a plain string literal, and the name is read as Latin-1.
QString data(const char *name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }

// A fake FTP client whose requests end later, from the event loop, as a real one's do: each
// started request takes the next action queued (complete() when none is left).
class DrivenFtp : public FakeFtpClient {
public:
    // The base class is asked first, and when it declines the request no action is taken from the
    // queue. That keeps the queued actions lined up with the requests that really started.
    bool execute(const FtpRequest &request) override
    {
        if (!FakeFtpClient::execute(request))
            return false;
        // Used once the queue is empty, so a test scripts only the requests it cares about. In
        // failedFileStopsTheUpload the second upload has no actions left, and its files and its
        // close all succeed this way.
        std::function<void(DrivenFtp &)> action = [](DrivenFtp &c) { c.complete(); };
        if (!actions.empty()) {
            // Taken off the queue before it is posted, so a request started while this action runs
            // gets the entry after it and not the same one again.
            action = std::move(actions.front());
            actions.pop_front();
        }
        // Queued, so execute() has returned to its caller before the outcome is reported. The
        // lambda keeps a bare pointer to the client, which therefore has to be alive when the
        // event is delivered.
        QMetaObject::invokeMethod(
            qApp, [this, action] { action(*this); }, Qt::QueuedConnection);
        return true;
    }
    // The front entry belongs to the next request to start. For two files the order is first PUT,
    // second PUT, CLOSE, so a third entry decides how the close ends.
    std::deque<std::function<void(DrivenFtp &)>> actions;
};

// The upload window over a temporary launch folder (its settings) and data folder.
struct Upload {
    // Declared first and so destroyed last, after the queue and the pointer list that the client
    // factory given to it refers to.
    TestApp t;
    // Borrowed pointers in the order the clients were made. Ownership goes out with the unique_ptr
    // the factory returns, so an entry is good only while its receiver keeps the client.
    std::vector<DrivenFtp *> clients;
    // Filled by a test before the upload starts and handed over whole to the next client made, not
    // shared among several.
    std::deque<std::function<void(DrivenFtp &)>> nextActions;

    Upload()
    {
        // Runs when the application asks for a client, not here, so actions may still be queued
        // after the window is open. It captures this, so an Upload has to stay where it was built
        // and must not be copied or moved.
        t.app().setFtpClients([this]() -> std::unique_ptr<FtpClient> {
            auto client = std::make_unique<DrivenFtp>();
            client->actions = std::move(nextActions);
            // A moved-from deque is valid but its contents are unspecified. Clearing it makes sure
            // the next client starts with no actions and completes its requests by default.
            nextActions.clear();
            clients.push_back(client.get());
            return client;
        });
        // The window puts its scripts and listings in this folder, so it has to be set before a
        // test opens the window.
        t.app().record<TeamState>().DataFolder = t.dataFolder();
    }

    // The launch folder's path ends in a slash, as the data folder's does, so a name is simply
    // appended to it.
    QString settings(const char *name) const { return t.launchFolder() + QLatin1String(name); }
    // cleanPath drops a closing slash, so that "/brindlecap-ftp" can be appended without doubling
    // it.
    QString install() { return QDir::cleanPath(t.app().installFolder()); }

    // Two sites: "Hawks" at position 0 (approved, password saved) and "League" at 1.
    void twoSites(int index = 0)
    {
        writeFile(settings("ftp.ini"), "p\r\n\r\n " + QByteArray::number(index) + "\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");
        writeFile(settings("sites.ini"), "Hawks\r\nLeague\r\n");
        // A site file has seven lines: host, user, password, remote folder, last update, the Save
        // Password mark and the approval. An empty line still counts, since the fields are known
        // by position alone.
        writeFile(settings("site0.ini"), "ftp.hawks.example\r\ncoach\r\n" + protectedSecret() +
                                             "\r\n/web\r\n09-01-2026 10:00:00\r\n 1\r\nApproved\r\n");
        // League differs from Hawks in each field and has no password, no date and no approval, so
        // a test can tell from any of them which site's file was read.
        writeFile(settings("site1.ini"), "ftp.league.example\r\nrep\r\n\r\n/pub\r\n\r\n 0\r\n\r\n");
    }
    // "secret" as a site file of that host and user holds it.
    static QByteArray protectedSecret(const QString &host = QStringLiteral("ftp.hawks.example"),
                                      const QString &user = QStringLiteral("coach"))
    {
        return FakeSecretStore().protect(QStringLiteral("secret"), QString(), {host, user})->toLatin1();
    }

    // The settings are read as the window opens, so twoSites() and the answers to opening messages
    // have to come first. After a close, the next call gives a new window that reads the files
    // again.
    frmWebPagesMade &window() { return t.app().window<frmWebPagesMade>(); }
    // The window with files made: full paths under the data folder.
    frmWebPagesMade &withFiles(const QStringList &names)
    {
        QStringList files;
        for (const QString &name : names) {
            const QString path = t.dataFolder() + name;
            // Names may carry a folder, such as "games/g1.htm", and that folder has to exist
            // before the file can be written in it.
            QDir().mkpath(QFileInfo(path).path());
            writeFile(path, "<HTML></HTML>\r\n");
            files << path;
        }
        frmWebPagesMade &w = window();
        // Given to the window once it exists. An empty list of names is allowed and stands for a
        // run that made no pages.
        w.setUploadFiles(files);
        return w;
    }
    // The client made last, which is the one of the latest upload. The list must not be empty, so
    // tests of a refused upload check clients.empty() instead of calling this.
    DrivenFtp &client() { return *clients.back(); }
    // Runs the deferred deletion of a window that closed from its own handler.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Presses the closing button, runs the deferred deletion and checks that the window is gone.
    // The reference passed in is dead afterwards, and the files that closing writes can be read. A
    // failing QVERIFY here returns from this helper only, and the calling test goes on.
    void close(frmWebPagesMade &w)
    {
        w.Command1[1]->userClick();
        settle();
        QVERIFY(!t.app().existing<frmWebPagesMade>());
    }
    // Posts a step for the next turn of the event loop. Called before a click or a showing that
    // blocks, it runs inside the nested loop, while the wait or the box is up. Whatever the step
    // captures by reference has to live until then.
    static void later(std::function<void()> step) { QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection); }
};

// Copies the rows in list order, so that one comparison checks their number, order and text
// together.
QStringList items(const ListBox &list)
{
    QStringList out;
    for (int k = 0; k < list.ListCount(); ++k)
        out << list.List(k);
    return out;
}

} // namespace

// Qt Test runs the private slots one after another. A slot whose name ends in _data is not a test
// but fills the table of rows that the slot of the same name reads with QFETCH, once for each row.
class TestFrmWebPagesMade : public QObject {
    Q_OBJECT
private slots:
    // ---------------------------------------------------------------- opening and sites

    // No settings at all: the reading message, the format tips, the two sites with the default
    // site saved as site0.ini; closing writes the first ftp.ini and sites.ini.
    void firstOpening()
    {
        Upload u;
        // Queued before the window is opened, because the missing ftp.ini is noticed while the
        // window loads.
        u.t.prompts().answerMsg(Answer::OK,
                                QStringLiteral("Problem reading FTP defaults file.  Creating new defaults"));
        frmWebPagesMade &w = u.window();
        // The format tips wait for the window to be shown (firstRunTipsComeOverTheWindow).
        QVERIFY(!u.t.app().existing<Message>());
        // Seven blank-line breaks part each text into eight paragraphs. A paragraph added or
        // dropped in either text has to be matched here.
        QCOMPARE(frmWebPagesMade::formatTipsText().count(QLatin1String("\r\r")), 7);
        QCOMPARE(frmWebPagesMade::ftpTipsText().count(QLatin1String("\r\r")), 7);
        QVERIFY(frmWebPagesMade::ftpTipsText().contains(
            QLatin1String("All player Webpages will be linked off the team page which is your team file name.htm")));
        QCOMPARE(items(w.lstFilesMade), QStringList());
        QCOMPARE(w.cmbSites.ListCount(), 2);
        QCOMPARE(w.cmbSites.List(0), QStringLiteral("My Brindlecap Site"));
        QCOMPARE(w.cmbSites.List(1), QStringLiteral("Site 2"));
        QCOMPARE(w.cmbSites.ListIndex(), 0);
        // The tag holds the position of the site in the fields, as text. It reads "start" while no
        // site has been chosen, as noSiteChosen checks.
        QCOMPARE(w.cmbSites.Tag(), QStringLiteral("0"));
        QCOMPARE(w.txtHost.Text(), FtpAddresses::HostingServiceHost());
        QCOMPARE(w.txtRemoteDir.Text(), QStringLiteral("/web"));
        QCOMPARE(w.txtUserName.Text(), QString());
        QCOMPARE(w.lblDate.Caption(), QString());
        QCOMPARE(readBytes(u.settings("site0.ini")), readBytes(data("site0_first.ini")));
        QCOMPARE(w.lblFtp.Caption(), u.install() + QStringLiteral("/brindlecap-ftp"));
        QCOMPARE(w.txtPassword.PasswordChar(), QStringLiteral("*"));
        u.close(w);
        QByteArray golden = readBytes(data("ftp_first.ini"));
        // The golden file carries a placeholder because the install folder differs from one
        // machine and run to the next.
        golden.replace("<install>", u.install().toLatin1());
        QCOMPARE(readBytes(u.settings("ftp.ini")), golden);
        QCOMPARE(readBytes(u.settings("sites.ini")), readBytes(data("sites_first.ini")));
    }

    // The site list lost (its last write failed) while site0.ini stands: the two names come
    // back, but the user's site is read, not replaced by the defaults.
    void lostSiteListKeepsSite0()
    {
        Upload u;
        u.twoSites();
        // Only the list is removed. ftp.ini still reads, so no message about new defaults is
        // expected, and site0.ini is there to be overwritten if the loading gets it wrong.
        QFile::remove(u.settings("sites.ini"));
        const QByteArray site0 = readBytes(u.settings("site0.ini"));
        frmWebPagesMade &w = u.window();
        QCOMPARE(w.cmbSites.ListCount(), 2);
        QCOMPARE(w.txtHost.Text(), QStringLiteral("ftp.hawks.example"));
        QCOMPARE(w.txtPassword.Text(), QStringLiteral("secret"));
        // Compared as bytes, so that even a rewrite with the same field values in another form
        // would show.
        QCOMPARE(readBytes(u.settings("site0.ini")), site0);
    }

    // The first run's format tips come over the upload window once it is up, to be read and
    // closed there; shown as it loaded, they lay behind it, could be neither scrolled nor closed,
    // and were still open after Quit.
    void firstRunTipsComeOverTheWindow_data()
    {
        QTest::addColumn<bool>("siteKept");
        QTest::newRow("no settings at all") << false;
        QTest::newRow("the site list lost") << true;
    }
    void firstRunTipsComeOverTheWindow()
    {
        QFETCH(bool, siteKept);
        Upload u;
        if (siteKept) {
            u.twoSites();
            QFile::remove(u.settings("sites.ini"));
        } else {
            // Only the row without settings lacks ftp.ini and so raises this message. In the other
            // row ftp.ini stands and just the site list is gone.
            u.t.prompts().answerMsg(Answer::OK,
                                    QStringLiteral("Problem reading FTP defaults file.  Creating new defaults"));
        }
        const QString page = u.t.dataFolder() + QStringLiteral("hawks.htm");
        writeFile(page, "<HTML></HTML>\r\n");
        // What is seen in the middle is stored here and checked after the windows have closed. A
        // failing QVERIFY inside a lambda would leave only the lambda, with the box still open and
        // nobody to close it.
        QString caption, text;
        bool overTheWindow = false, windowShown = false;
        // Posted before the window is shown, so it runs once the tips box has its own event loop.
        // If no box is there it returns early, the caption stays empty, and the comparison further
        // down fails plainly.
        Upload::later([&] {
            Message2 *box = u.t.app().existing<Message2>();
            if (!box)
                return;
            caption = box->windowTitle();
            text = box->Box.Text();
            frmWebPagesMade *w = u.t.app().existing<frmWebPagesMade>();
            windowShown = w && w->isVisible();
            // Two conditions are needed: the box takes the input, and the window system knows it
            // as belonging to the upload window. The first alone would also hold for a box lying
            // behind the window.
            overTheWindow = QApplication::activeModalWidget() == box && w &&
                            box->windowHandle()->transientParent() == w->windowHandle();
            // Pressed last, since the box need not outlive its closing and everything has to be
            // read from it before.
            box->OKButton.userClick();
        });
        bool usable = false;
        // This step is run with the shown window. It has to close the window, or
        // showUploadWindow() would not return. By then the tips are closed, so the window itself
        // must be the active modal one again.
        u.t.app().record<UploadWindowScript>().steps.push_back([&](frmWebPagesMade &w) {
            usable = QApplication::activeModalWidget() == &w && !u.t.app().existing<Message>();
            w.Command1[1]->userClick();
        });
        showUploadWindow(u.t.app(), {page});
        Upload::settle();
        QCOMPARE(caption, frmWebPagesMade::formatTipsTitle());
        QVERIFY(text.startsWith(QLatin1String("Welcome to PlenkLink.")));
        QVERIFY(windowShown);
        QVERIFY(overTheWindow);
        QVERIFY(usable);
        QVERIFY(!u.t.app().existing<frmWebPagesMade>());
        QVERIFY(!u.t.app().existing<Message>());
        QVERIFY(!u.t.app().existing<Message2>());
    }

    // A saved index past the list is no lost list: the first site is chosen, nothing rewritten.
    void indexPastTheList()
    {
        Upload u;
        u.twoSites(7);
        const QByteArray site0 = readBytes(u.settings("site0.ini"));
        frmWebPagesMade &w = u.window();
        QVERIFY(!u.t.app().existing<Message>());
        QCOMPARE(w.cmbSites.ListIndex(), 0);
        QCOMPARE(w.txtHost.Text(), QStringLiteral("ftp.hawks.example"));
        QCOMPARE(readBytes(u.settings("site0.ini")), site0);
    }

    // A site reads the file of its position, whatever its name; renaming keeps the file; the
    // rename leaves no site chosen, so ftp.ini's line 3 is -1.
    void sitesByPositionAndRename()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        QCOMPARE(w.lblLicenseApproval.Caption(), QStringLiteral("Approved"));
        QCOMPARE(w.lblDate.Caption(), QStringLiteral("09-01-2026 10:00:00"));
        QCOMPARE(w.chkPassword.Value(), 1);
        // League's file has an empty approval line and a 0 for Save Password, so both controls
        // must be reset and not keep what Hawks showed.
        w.cmbSites.userChoose(1);
        QCOMPARE(w.txtHost.Text(), QStringLiteral("ftp.league.example"));
        QCOMPARE(w.lblLicenseApproval.Caption(), QString());
        QCOMPARE(w.chkPassword.Value(), 0);
        // Changed but not yet saved. The close further down has to carry it into site1.ini even
        // though the rename leaves the list without a choice.
        w.txtRemoteDir.setText(QStringLiteral("/pub/league"));
        // Typing in the box renames the row in hand, with the outer blanks taken off: "  Varsity "
        // becomes "Varsity" at position 1, and no third row is added.
        w.cmbSites.setText(QStringLiteral("  Varsity "));
        QCOMPARE(w.cmbSites.List(1), QStringLiteral("Varsity"));
        QCOMPARE(w.cmbSites.ListCount(), 2);
        // The choice is gone but site 1 is still the one being edited, so the position for saving
        // cannot be taken from ListIndex.
        QCOMPARE(w.cmbSites.ListIndex(), -1);
        u.close(w);
        QCOMPARE(readBytes(u.settings("sites.ini")), QByteArray("Hawks\r\nVarsity\r\n"));
        QCOMPARE(readBytes(u.settings("site1.ini")),
                 QByteArray("ftp.league.example\r\nrep\r\n\r\n/pub/league\r\n\r\n 0\r\n\r\n"));
        QCOMPARE(readBytes(u.settings("ftp.ini")).split('\n').value(2), QByteArray("-1\r"));
    }

    // A site's name, host and folder and the browser's folder in letters Windows-1252 lacks come
    // back as typed at the next opening; the files held "?" for them ("/dru?yna"), and the next
    // upload went to a folder that is not there. Files in the code page still read as before.
    void otherLettersComeBack()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        // Of the letters used here, U+017C, U+0141 and U+017A are outside Windows-1252, while
        // U+00F3 is in it. The folder name mixes both kinds, so a loss of only some letters would
        // show as well.
        const QString host = QStringLiteral("ftp.dru\u017cyna.example");
        const QString folder = QStringLiteral("/dru\u017cyna/\u0141\u00f3d\u017a");
        const QString bin = u.t.dataFolder() + QStringLiteral("\u0141\u00f3d\u017a bin");
        w.txtHost.setText(host);
        w.txtRemoteDir.setText(folder);
        w.cmbSites.setText(QStringLiteral("\u0141\u00f3d\u017a Lions"));
        QDir().mkpath(bin);
        // The dialog's answer has to be waiting before the click, since the click opens the dialog
        // and returns only when it has closed.
        answerFileDialog(u.t, bin, QStringLiteral("firefox"));
        w.Command1[2]->userClick();
        u.close(w);

        frmWebPagesMade &again = u.window();
        QCOMPARE(again.cmbSites.List(0), QStringLiteral("\u0141\u00f3d\u017a Lions"));
        // The rename left -1 in ftp.ini, so the window opened again with no site chosen. The
        // fields fill only once the site is picked.
        again.cmbSites.userChoose(0);
        QCOMPARE(again.txtHost.Text(), host);
        QCOMPARE(again.txtRemoteDir.Text(), folder);
        QCOMPARE(again.lblBrowser.Caption(), bin + QStringLiteral("/firefox"));
        // The other site, untouched, is still the code page's.
        QCOMPARE(readBytes(u.settings("site1.ini")).left(3), QByteArray("ftp"));
        again.cmbSites.userChoose(1);
        QCOMPARE(again.txtHost.Text(), QStringLiteral("ftp.league.example"));
        u.close(again);
    }

    // Line 3 of ftp.ini at -1: no site chosen, empty fields, and closing writes no site file.
    void noSiteChosen()
    {
        Upload u;
        u.twoSites(-1);
        // Replaces the " -1" just written by twoSites() with "-1" without the blank, which is the
        // form the window itself writes after a rename.
        writeFile(u.settings("ftp.ini"), "p\r\n\r\n-1\r\n0\r\n0\r\n1\r\n0\r\n-1\r\n");
        const QByteArray site0 = readBytes(u.settings("site0.ini"));
        frmWebPagesMade &w = u.window();
        QCOMPARE(w.cmbSites.ListIndex(), -1);
        QCOMPARE(w.txtHost.Text(), QString());
        QCOMPARE(w.cmbSites.Tag(), QStringLiteral("start"));
        // With no site chosen there is no row to rename, so the typed text must reach neither the
        // list nor sites.ini.
        w.cmbSites.setText(QStringLiteral("typed"));
        QCOMPARE(w.cmbSites.List(0), QStringLiteral("Hawks"));
        u.close(w);
        QCOMPARE(readBytes(u.settings("site0.ini")), site0);
        QCOMPARE(readBytes(u.settings("sites.ini")), QByteArray("Hawks\r\nLeague\r\n"));
    }

    // Save Password clear writes an empty line 3; the site shows no password when chosen again.
    // A plain password of an older file is read and written back protected.
    void passwordLines()
    {
        Upload u;
        u.twoSites();
        writeFile(u.settings("site1.ini"), "ftp.league.example\r\nrep\r\nhunter2\r\n/pub\r\n\r\n 1\r\n\r\n");
        frmWebPagesMade &w = u.window();
        QCOMPARE(w.txtPassword.Text(), QStringLiteral("secret"));
        // The click turns the mark from 1 to 0. Nothing is written yet: site0.ini is saved when
        // the choice moves to the other site.
        w.chkPassword.userClick();
        QCOMPARE(w.chkPassword.Value(), 0);
        w.cmbSites.userChoose(1);
        QCOMPARE(w.txtPassword.Text(), QStringLiteral("hunter2"));
        QCOMPARE(readBytes(u.settings("site0.ini")).split('\n').value(2), QByteArray("\r"));
        // Going back to site 0 reads its file again, now without a password, and leaves site 1,
        // whose file is read only after this step.
        w.cmbSites.userChoose(0);
        QCOMPARE(w.txtPassword.Text(), QString());
        const QByteArray site1 = readBytes(u.settings("site1.ini"));
        QVERIFY(!site1.contains("hunter2"));
        // "{FAKE}" is the mark of the fake store's lines. It shows that the password went through
        // the store and was not just dropped.
        QVERIFY(site1.split('\n').value(2).startsWith("{FAKE}"));
    }

    // A saved password opens only in the file of the site it was saved for: a site file that
    // carries another site's line under another host or user name shows no password and says so,
    // and the user types it again. A line written before lines named their site is read once
    // and written back bound.
    void savedPasswordBoundToItsSite_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("older");
        QTest::addColumn<QString>("shown");
        QTest::newRow("its own site") << "ftp.hawks.example" << "coach" << false << "secret";
        QTest::newRow("copied under another host") << "ftp.evil.example" << "coach" << false << "";
        QTest::newRow("copied under another user") << "ftp.hawks.example" << "rep" << false << "";
        QTest::newRow("older line") << "ftp.hawks.example" << "coach" << true << "pa55word";
    }
    void savedPasswordBoundToItsSite()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(bool, older);
        QFETCH(QString, shown);
        Upload u;
        QTemporaryDir keys;
        const QString keyFolder = keys.path() + QStringLiteral("/brindlecap");
        // The site that the saved line belongs to. The rows vary the host and user written in
        // site1.ini, and the password may appear only when both are equal to these.
        const SecretSite hawks{QStringLiteral("ftp.hawks.example"), QStringLiteral("coach")};
        QString line;
        if (older) {
            // The key and a line of "pa55word" as they were before lines named their site.
            QVERIFY(QDir().mkpath(keyFolder));
            // The older line below goes with exactly this key, so the formula and the literal must
            // be kept together. Byte i is (17 * i + 7) modulo 256: byte 0 is 7, byte 1 is 24, and
            // byte 15 is 262 - 256 = 6.
            QByteArray key(32, '\0');
            for (int i = 0; i < 32; ++i)
                key[i] = char((0x11 * i + 7) & 0xFF);
            writeFile(keyFolder + QStringLiteral("/secret.key"), key);
            QFile(keyFolder + QStringLiteral("/secret.key")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            line = QStringLiteral("{BCP1}oKGio6SlpqeoqaqrrK2ur7CxsrO0tba30bSaTzcUMgVQmRCXFwhqdHtet6wJPqeq");
        } else {
            // value_or turns a failed protect() into an empty line, which the prefix check right
            // after it reports, where reading an empty optional would be undefined.
            line = makeKeyFileSecretStore(keyFolder)->protect(QStringLiteral("secret"), u.settings("site0.ini"), hawks)
                       .value_or(QString());
            QVERIFY(line.startsWith(QLatin1String("{BCP1}")));
        }
        // Set before the window opens, because opening already reads the site's password. This is
        // a second store object over the same folder, so it works only through the key kept there.
        u.t.app().setSecretStore(makeKeyFileSecretStore(keyFolder));
        writeFile(u.settings("ftp.ini"), "p\r\n\r\n 1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n");
        writeFile(u.settings("sites.ini"), "Hawks\r\nPlanted\r\n");
        writeFile(u.settings("site1.ini"), (host + QStringLiteral("\r\n") + user + QStringLiteral("\r\n") + line +
                                            QStringLiteral("\r\n/web\r\n\r\n 1\r\nApproved\r\n"))
                                               .toLatin1());
        frmWebPagesMade &w = u.window();
        QCOMPARE(w.cmbSites.ListIndex(), 1);
        QCOMPARE(w.txtPassword.Text(), shown);
        // The message must appear in exactly the rows where the password stays empty: the
        // comparison fails both for a silent loss and for a warning about a password that opened.
        QCOMPARE(w.lblStatus.Caption().contains(QLatin1String("cannot be read")), shown.isEmpty());
        // Splitting at the carriage return leaves the line feed at the front of the third piece,
        // and trimmed() takes it off.
        const QString kept = QString::fromLatin1(readBytes(u.settings("site1.ini")).split('\r').value(2).trimmed());
        if (older) {
            // Written back at once, bound to its site.
            QVERIFY(kept != line && kept.startsWith(QLatin1String("{BCP1}")));
            // A new store reads the line that was written back. It must open for its own site, no
            // longer count as unbound, and be refused for another host.
            auto store = makeKeyFileSecretStore(keyFolder);
            QCOMPARE(store->reveal(kept, hawks), QStringLiteral("pa55word"));
            QVERIFY(!store->wasUnbound());
            QCOMPARE(store->reveal(kept, {QStringLiteral("ftp.evil.example"), QStringLiteral("coach")}), std::nullopt);
        } else {
            // A line that could not be opened, or that was bound already, stays in the file as it
            // was. This is read while the window is still open, before closing saves the site.
            QCOMPARE(kept, line);
        }
        u.close(w);
    }

    // An empty name adds nothing. A name given saves the site shown, appends a row, chooses it and
    // reads the file that belongs to the new position.
    void newSite()
    {
        Upload u;
        u.twoSites();
        // The list has only positions 0 and 1, so this file belongs to no site until a third one
        // is created.
        writeFile(u.settings("site2.ini"), "ftp.old.example\r\nold\r\n\r\n/old\r\n\r\n 0\r\n\r\n");
        frmWebPagesMade &w = u.window();
        u.t.prompts().answerInput(QString(), QStringLiteral("Enter new site name"));
        w.Command1[6]->userClick();
        QCOMPARE(w.cmbSites.ListCount(), 2);
        // A position whose file is left from a longer list shows that file.
        u.t.prompts().answerInput(QStringLiteral("Club"), QStringLiteral("Enter new site name"));
        // Edited before the click, so that the check of site0.ini further down can tell whether
        // the site was saved before the fields were replaced.
        w.txtUserName.setText(QStringLiteral("changed"));
        w.Command1[6]->userClick();
        QCOMPARE(u.t.prompts().shown().last().title, QStringLiteral("Create Site"));
        QCOMPARE(w.cmbSites.List(2), QStringLiteral("Club"));
        QCOMPARE(w.cmbSites.ListIndex(), 2);
        QCOMPARE(w.txtHost.Text(), QStringLiteral("ftp.old.example"));
        // The site shown before was saved first.
        QVERIFY(readBytes(u.settings("site0.ini")).contains("\r\nchanged\r\n"));
        // This site takes position 3, for which there is no site3.ini, so the fields must come up
        // empty and not keep those of position 2.
        u.t.prompts().answerInput(QStringLiteral("Fourth"));
        w.Command1[6]->userClick();
        QCOMPARE(w.txtHost.Text(), QString());
        QCOMPARE(w.txtRemoteDir.Text(), QString());
    }

    // An empty screen name leaves the site as it was. A name given fills host, user, password and
    // folder: "coachjoe" becomes the folder as it stands and the part before "@" in the password.
    void aolQuickSetup()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        u.t.prompts().answerInput(QString(), QStringLiteral("Enter your AOL Screen Name"));
        w.Command1[5]->userClick();
        QCOMPARE(w.txtHost.Text(), QStringLiteral("ftp.hawks.example"));
        u.t.prompts().answerInput(QStringLiteral("coachjoe"), QStringLiteral("Enter your AOL Screen Name"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Remember to log on to AOL each time"));
        w.Command1[5]->userClick();
        QCOMPARE(w.txtHost.Text(), FtpAddresses::AolMemberHost());
        QCOMPARE(w.txtUserName.Text(), QStringLiteral("anonymous"));
        QCOMPARE(w.txtPassword.Text(), QStringLiteral("coachjoe@") + FtpAddresses::AolMailDomain());
        QCOMPARE(w.txtRemoteDir.Text(), QStringLiteral("coachjoe"));
        const QString said = u.t.prompts().lastMessage();
        // Matched letter for letter with what the window shows, spelling included, so a change to
        // the message has to be made here too.
        QVERIFY(said.contains(QLatin1String("Rememeber that our support staff")));
        QVERIFY(said.contains(QLatin1String("you are not loging in as that user")));
    }

    // The path buttons: the runner's path offered, the choice kept; Cancel changes nothing.
    void programPaths()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        // Cancel has to leave the path from ftp.ini, which is "p", in place.
        cancelFileDialog(u.t);
        w.Command1[4]->userClick();
        QCOMPARE(w.lblFtp.Caption(), QStringLiteral("p"));
        QDir().mkpath(u.t.dataFolder() + QStringLiteral("bin"));
        answerFileDialog(u.t, u.t.dataFolder() + QStringLiteral("bin"), QStringLiteral("firefox"));
        w.Command1[2]->userClick();
        QCOMPARE(w.lblBrowser.Caption(), u.t.dataFolder() + QStringLiteral("bin/firefox"));
        QCOMPARE(u.t.app().record<ShellState>().WorkFolder, u.t.dataFolder() + QStringLiteral("bin"));
        // The root folder already ends in a slash, so folder and name must be joined as "/ftp" and
        // not as "//ftp".
        answerFileDialog(u.t, QStringLiteral("/"), QStringLiteral("ftp"));
        w.lblFtp.setCaption(QString());
        w.Command1[4]->userClick();
        QCOMPARE(w.lblFtp.Caption(), QStringLiteral("/ftp"));
    }

    // Each file fails alone: ftp.ini that cannot be written no longer keeps the site file and
    // the site list from being saved; every failure is told.
    void closingWritesEachFile()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        w.txtUserName.setText(QStringLiteral("newcoach"));
        // A folder under the file's name makes opening it for writing fail. It is put there only
        // after the window has read its settings, so that just the saving is affected.
        QFile::remove(u.settings("ftp.ini"));
        QDir().mkpath(u.settings("ftp.ini"));
        QFile::remove(u.settings("sites.ini"));
        QDir().mkpath(u.settings("sites.ini"));
        QString folder = u.t.launchFolder();
        // The message joins the folder and "/ftp.ini" itself, so the closing slash of the launch
        // folder has to go.
        folder.chop(1);
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem writing default file for ftp: ") + folder +
                                                QStringLiteral("/ftp.ini"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem writing site names"));
        u.close(w);
        QVERIFY(readBytes(u.settings("site0.ini")).contains("\r\nnewcoach\r\n"));
    }

    // Leaving a site saves it. When its file cannot be written the user is told, and the newly
    // chosen site is still read and shown.
    void siteFileFailureIsTold()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        QFile::remove(u.settings("site0.ini"));
        QDir().mkpath(u.settings("site0.ini"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem writing site file ") + u.settings("site0.ini"));
        w.cmbSites.userChoose(1);
        QCOMPARE(w.txtHost.Text(), QStringLiteral("ftp.league.example"));
    }

    // The reminder belongs to clearing the mark only. Two clicks take chkQuit from 1 to 0 and back
    // to 1, and exactly one message may have been shown.
    void autoLogOffReminder()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        QCOMPARE(w.chkQuit.Value(), 1);
        u.t.prompts().answerMsg(Answer::OK,
                                QStringLiteral("After FTP script is finished exit the FTP window by typing FTP>quit"));
        w.chkQuit.userClick();
        w.chkQuit.userClick();
        QCOMPARE(u.t.prompts().shown().size(), 1);
    }

    void hoverTexts()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        // The handler is called directly, so the test needs neither a visible window nor a real
        // pointer. The hint is expected on the status line, while the tool tips are read as
        // properties.
        w.Command1[3]->onMouseMove(0, 0, 1, 1);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Send files thru FTP to your website.  Log on first."));
        w.txtHost.onMouseMove(0, 0, 1, 1);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Enter the ftp host:  ") + FtpAddresses::HostingServiceHost() +
                                            QStringLiteral(" or ###.##..##.###"));
        QCOMPARE(w.Command1[9]->ToolTipText(), QStringLiteral("Copy File(s) to WebSite"));
        QCOMPARE(w.Image3.ToolTipText(), QStringLiteral("Click to Stop Uploading Files"));
        QCOMPARE(w.chkPassword.ToolTipText(), QStringLiteral("Save site password"));
    }

    // ---------------------------------------------------------------- Upload Now

    // Every file from its own folder, then CLOSE; the states show on the status line, the dots
    // run on the clock, and only then the stamp.
    void uploadNowSendsEveryFile()
    {
        Upload u;
        u.twoSites();
        // Runs while the first PUT is under way, so it sees the window in the middle of an upload.
        // It looks the window up through the application, because the test's own reference is
        // declared only further down.
        u.nextActions.push_back([&u](DrivenFtp &c) {
            c.raise(FtpState::Connecting);
            frmWebPagesMade &w = *u.t.app().existing<frmWebPagesMade>();
            QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Connecting to the remote server."));
            QVERIFY(w.timerOn() && w.Image3.Visible() && !w.Image2.Visible());
            QCOMPARE(w.lblFileUploading.Caption(), QStringLiteral("Uploading File \rindex.htm\r"));
            // The test clock moves by 2000 ms and two dots are added to the caption. No real time
            // passes, so the number of dots is exact.
            u.t.clock().advance(2000);
            QCOMPARE(w.lblFileUploading.Caption(), QStringLiteral("Uploading File \rindex.htm\r.."));
            QCOMPARE(w.lblDate.Caption(), QStringLiteral("09-01-2026 10:00:00"));
            // 42 is a number the window has no text for, so the line must show the number itself.
            c.raise(42);
            QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Unknown state: 42"));
            // Ends the request. Without it the upload would stay on the first file and the click
            // that started it would not return.
            c.complete();
        });
        frmWebPagesMade &w = u.withFiles({QStringLiteral("site/index.htm"), QStringLiteral("games/g1.htm")});
        // Returns only when the whole upload is over, the close included, so everything can be
        // checked straight after it.
        w.Command1[9]->userClick();
        const QString d = u.t.dataFolder();
        // The remote path is the site's folder plus the bare file name: "games/g1.htm" is sent to
        // "/web/g1.htm", and its local folder is left out.
        QCOMPARE(u.client().requests,
                 (QStringList{QStringLiteral("site ftp.hawks.example|coach"),
                              QStringLiteral("PUT %1site/index.htm /web/index.htm").arg(d),
                              QStringLiteral("PUT %1games/g1.htm /web/g1.htm").arg(d), QStringLiteral("CLOSE")}));
        QCOMPARE(u.client().site.password, QStringLiteral("secret"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Upload Operation Complete"));
        QCOMPARE(w.lblDate.Caption(), NumText::generalDate(u.t.clock().now()));
        QVERIFY(!w.timerOn() && !w.Image3.Visible() && w.Image2.Visible() && !w.lblFileUploading.Visible());
        QCOMPARE(w.lblFileUploading.Caption(), QStringLiteral("Complete"));
        QCOMPARE(u.t.app().record<ShellState>().WorkFolder, d + QStringLiteral("games"));
        u.close(w);
        // The stamp is shown at the end of the upload and is looked for in the site's file after
        // the close, where it has to outlast the window.
        QVERIFY(readBytes(u.settings("site0.ini")).contains(NumText::generalDate(u.t.clock().now()).toLatin1()));
    }

    // The file being sent is named as it is: an "&" in its name is no access key.
    void uploadingNamesTheFileAsItIs()
    {
        Upload u;
        u.twoSites();
        QString shown;
        u.nextActions.push_back([&u, &shown](DrivenFtp &c) {
            frmWebPagesMade &w = *u.t.app().existing<frmWebPagesMade>();
            // Read from the label widget and not from Caption(), because a doubled or swallowed
            // "&" would show only there. It is taken during the upload, since the caption is
            // replaced at the end.
            shown = qobject_cast<QLabel *>(w.lblFileUploading.widget())->text();
            c.complete();
        });
        frmWebPagesMade &w = u.withFiles({QStringLiteral("site/R&D.htm")});
        w.Command1[9]->userClick();
        QCOMPARE(shown, QStringLiteral("Uploading File \nR&D.htm\n"));
        u.close(w);
    }

    // A site without encryption is named in the window's status line, and the line shows whole:
    // it ran past both ends of the status line, which showed "pload stopped: … no encryptio".
    void plainFtpIsTold_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("status");
        QTest::newRow("all sent") << false << "Upload Operation Complete";
        QTest::newRow("a file refused") << true << "Upload stopped: index12.htm was not sent";
    }
    void plainFtpIsTold()
    {
        QFETCH(bool, fails);
        QFETCH(QString, status);
        Upload u;
        u.twoSites();
        u.nextActions.push_back([fails](DrivenFtp &c) {
            // Marks the connection as unencrypted before the request ends, so the window knows of
            // it by the time it writes its last status line.
            c.plain = true;
            if (!fails) {
                c.complete();
                return;
            }
            c.raise(FtpState::Error);
            c.fail(QStringLiteral("550 Permission denied"));
        });
        frmWebPagesMade &w = u.withFiles({QStringLiteral("index12.htm")});
        if (fails) {
            u.t.prompts().answerMsg(Answer::OK, QStringLiteral("There was an error trying to connect to the website."));
            u.t.prompts().answerMsg(Answer::OK, QStringLiteral("index12.htm could not be sent: 550"));
        }
        w.Command1[9]->userClick();
        const QString caption = w.lblStatus.Caption();
        QVERIFY2(caption.startsWith(status), qPrintable(caption));
        QVERIFY(caption.contains(QLatin1String("plain FTP")));
        QWidget *line = w.lblStatus.widget();
        // Measured in the label's own font against the space inside its frame. The row with the
        // failure has the longer text, so that one is the tighter case.
        QVERIFY2(QFontMetrics(line->font()).horizontalAdvance(caption) <= line->contentsRect().width(),
                 qPrintable(caption));
    }

    // A file that fails is named; the connection message comes once; later files stay unsent
    // and nothing is stamped.
    void failedFileStopsTheUpload()
    {
        Upload u;
        u.twoSites();
        u.nextActions.push_back([](DrivenFtp &c) { c.complete(); });
        // The second file first raises the error state and then fails. Both could bring up the
        // connection message, and an answer is queued for just one.
        u.nextActions.push_back([](DrivenFtp &c) {
            c.raise(FtpState::Error);
            c.fail(QStringLiteral("550 Permission denied"));
        });
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm"), QStringLiteral("b.htm"), QStringLiteral("c.htm")});
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("There was an error trying to connect to the website."));
        u.t.prompts().answerMsg(Answer::OK,
                                QStringLiteral("b.htm could not be sent: 550 Permission denied.  The files after it "
                                               "were not sent."));
        w.Command1[9]->userClick();
        // The three entries are the site, the PUT of a.htm and the PUT of b.htm. Neither c.htm nor
        // a CLOSE may follow a failed file.
        QCOMPARE(u.client().requests.size(), 3);
        QVERIFY(u.client().requests.last().startsWith(QLatin1String("PUT ")));
        QVERIFY(u.client().requests.last().endsWith(QLatin1String("/web/b.htm")));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Upload stopped: b.htm was not sent"));
        QCOMPARE(w.lblDate.Caption(), QStringLiteral("09-01-2026 10:00:00"));
        QVERIFY(!w.timerOn() && !w.Image3.Visible());
        // The mark outlives the upload, so the next one has to clear it before it looks at it, or
        // it would stop at once.
        QCOMPARE(w.stopMark(), QStringLiteral("Error"));

        // The next upload starts without the old mark, and goes through.
        w.Command1[9]->userClick();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Upload Operation Complete"));
        // A new client with no scripted actions: the site, three PUTs and a CLOSE make five.
        QCOMPARE(u.client().requests.size(), 5);
    }

    // The last file failing is a failure like any other: no stamp. A close that fails after
    // every file was confirmed keeps the stamp and shows no connection message.
    void endOfTheUpload_data()
    {
        QTest::addColumn<bool>("lastFails");
        QTest::addColumn<bool>("stamped");
        QTest::newRow("last file fails") << true << false;
        QTest::newRow("close fails") << false << true;
    }
    void endOfTheUpload()
    {
        QFETCH(bool, lastFails);
        QFETCH(bool, stamped);
        Upload u;
        u.twoSites();
        u.nextActions.push_back([](DrivenFtp &c) { c.complete(); });
        u.nextActions.push_back([lastFails](DrivenFtp &c) {
            if (lastFails)
                c.fail(QStringLiteral("426 Connection closed"));
            else
                c.complete();
        });
        // Meant for the CLOSE. In the row where the last file fails no CLOSE is requested, so this
        // entry is simply never taken.
        u.nextActions.push_back([](DrivenFtp &c) { c.fail(QStringLiteral("421 Timeout")); });
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm"), QStringLiteral("b.htm")});
        if (lastFails) {
            u.t.prompts().answerMsg(Answer::OK, QStringLiteral("There was an error trying to connect"));
            u.t.prompts().answerMsg(Answer::OK, QStringLiteral("b.htm could not be sent: 426 Connection closed"));
        }
        w.Command1[9]->userClick();
        QCOMPARE(u.client().requests.last(), lastFails ? QStringLiteral("PUT %1b.htm /web/b.htm").arg(u.t.dataFolder())
                                                       : QStringLiteral("CLOSE"));
        // The test clock stands still unless a test advances it, so the stamp and this value agree
        // exactly. The date from the site file is a different one, so an old stamp cannot pass for
        // a new one.
        QCOMPARE(w.lblDate.Caption() == NumText::generalDate(u.t.clock().now()), stamped);
        QCOMPARE(w.lblStatus.Caption() == QStringLiteral("Upload Operation Complete"), stamped);
    }

    void stopIcon_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("stamped");
        QTest::newRow("Yes: the file in hand ends, nothing after") << int(Answer::Yes) << QStringList{"a.htm"}
                                                                   << false;
        QTest::newRow("No: the upload goes on") << int(Answer::No) << QStringList{"a.htm", "b.htm"} << true;
    }
    void stopIcon()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, sent);
        QFETCH(bool, stamped);
        Upload u;
        u.twoSites();
        u.nextActions.push_back([&u](DrivenFtp &c) {
            u.t.app().existing<frmWebPagesMade>()->Image3.userClick();
            // The file is ended in a later event, after the question has been answered, to show
            // that Yes lets the file in hand finish. The client is captured by reference and must
            // still exist at that moment.
            Upload::later([&c] { c.complete(); });
        });
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm"), QStringLiteral("b.htm")});
        u.t.prompts().answerMsg(answer, QStringLiteral("Cancel Upload?"));
        w.Command1[9]->userClick();
        QStringList puts;
        // Keeps just the name after the last slash of each PUT, so the list can be compared with
        // the names in the row whatever the data folder is.
        for (const QString &r : u.client().requests)
            if (r.startsWith(QLatin1String("PUT ")))
                puts << r.section(QLatin1Char('/'), -1);
        QCOMPARE(puts, sent);
        // A cancelled upload still closes the connection, unlike a failed one, which ends with its
        // PUT.
        QCOMPARE(u.client().requests.last(), QStringLiteral("CLOSE"));
        QCOMPARE(w.lblDate.Caption() != QStringLiteral("09-01-2026 10:00:00"), stamped);
        QCOMPARE(w.lblStatus.Caption(), stamped ? QStringLiteral("Upload Operation Complete")
                                                : QStringLiteral("Upload cancelled"));
        QCOMPARE(w.stopMark(), QString());
    }

    // Yes to "Exit from Server ?" leaves at once: the close request is dropped without the
    // connection message.
    void exitFromServer()
    {
        Upload u;
        u.twoSites();
        u.nextActions.push_back([](DrivenFtp &c) { c.complete(); });
        // This action belongs to the CLOSE and never completes it. Only the click on the icon can
        // end the wait, and at this stage the question is "Exit from Server ?" and not "Cancel
        // Upload?".
        u.nextActions.push_back([&u](DrivenFtp &) { u.t.app().existing<frmWebPagesMade>()->Image3.userClick(); });
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm")});
        u.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Exit from Server ?"));
        w.Command1[9]->userClick();
        QCOMPARE(u.client().requests.last(), QStringLiteral("CLOSE"));
        QVERIFY(!u.client().busy());
        QVERIFY(!w.waiting());
        QVERIFY(!w.timerOn());
    }

    // A cancelled rename box skips its file and says so; no path ends in "/".
    void renameBox()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm"), QStringLiteral("b.htm")});
        w.chkFileRename.userClick();
        // An empty answer is what a cancelled box gives. Used as a name it would make the remote
        // path "/web/".
        u.t.prompts().answerInput(QString(), QStringLiteral("Enter new file name for a.htm"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("a.htm is not sent"));
        u.t.prompts().answerInput(QStringLiteral("Team Page.htm"), QStringLiteral("Enter new file name for b.htm"));
        w.Command1[9]->userClick();
        QCOMPARE(u.t.prompts().shown().first().title, QStringLiteral("Rename files"));
        const QStringList requests = u.client().requests;
        // The site, one PUT and the CLOSE: the skipped file leaves no request behind, and the
        // upload goes on with the next one.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[1], QStringLiteral("PUT %1b.htm /web/Team Page.htm").arg(u.t.dataFolder()));
        for (const QString &r : requests)
            QVERIFY(!r.endsWith(QLatin1Char('/')));
        // One file was not sent: no stamp.
        QCOMPARE(w.lblDate.Caption(), QStringLiteral("09-01-2026 10:00:00"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Upload ended: 1 of 2 file(s) sent"));
    }

    // A site value with a line break is refused before anything is sent.
    void lineBreaksRefused()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm")});
        // FTP commands end at a line break, so the text after it would reach the server as a
        // command of its own.
        w.txtRemoteDir.setText(QStringLiteral("/web\r\nDELE index.htm"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("must each be one line"));
        w.Command1[9]->userClick();
        QVERIFY(u.clients.empty());
        // The script for the runner is line-based too, so that way of sending has to refuse the
        // same value. No launch may be recorded.
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("must each be one line"));
        w.Command1[3]->userClick();
        QVERIFY(u.t.launcher().requests.isEmpty());
    }

    // With nothing to send, the upload button shows a message and no client is created.
    void emptyListCannotUpload()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.withFiles({});
        QCOMPARE(w.lblFilesMade.Caption(), QStringLiteral(" 0 HTML File(s) Made"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem writing script file. Please check your disk"));
        w.Command1[9]->userClick();
        QVERIFY(u.clients.empty());
    }

    // The agreement once per site: Yes marks the site, the next upload goes straight on.
    void agreementOncePerSite()
    {
        Upload u;
        u.twoSites();
        // Gives League a password bound to its own host and user but leaves the approval line
        // empty, so the agreement is asked for and the upload can then run.
        writeFile(u.settings("site1.ini"), "ftp.league.example\r\nrep\r\n" +
                                               Upload::protectedSecret(QStringLiteral("ftp.league.example"),
                                                                       QStringLiteral("rep")) +
                                               "\r\n/pub\r\n\r\n 1\r\n\r\n");
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm")});
        w.cmbSites.userChoose(1);
        u.t.prompts().answerMsg(Answer::Yes, QStringLiteral("This FTP tool is provided"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Your computer must be able to connect"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Consider using"));
        w.Command1[9]->userClick();
        QCOMPARE(w.lblLicenseApproval.Caption(), QStringLiteral("Approved"));
        w.Command1[9]->userClick();
        // One client for each upload. The second click was given no answers, so it has to go
        // through without asking again.
        QCOMPARE(u.clients.size(), size_t(2));
        w.cmbSites.userChoose(0);
        // Leaving the site and coming back reads its file again, so the approval seen here was
        // saved and not just left in the label.
        w.cmbSites.userChoose(1);
        QCOMPARE(w.lblLicenseApproval.Caption(), QStringLiteral("Approved"));
    }

    // ---------------------------------------------------------------- the runner

    // Auto Log Off and two files of one folder: the eleven lines, the password protected; the
    // runner is started on the script and the last update stays as it was.
    void uploadOldScript()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.withFiles({QStringLiteral("site/index.htm"), QStringLiteral("site/index1.htm")});
        w.txtHost.setText(QStringLiteral("ftp.hawks.example"));
        w.Command1[3]->userClick();
        QByteArray golden = readBytes(data("upload_old.txt"));
        // The data folder differs from run to run, so the golden script has a placeholder for it.
        golden.replace("<data>", u.t.dataFolder().toLatin1());
        const QString script = u.t.dataFolder() + QStringLiteral("ftp.txt");
        QCOMPARE(readBytes(script), golden);
        QCOMPARE(QString::fromLatin1(readBytes(script)).count(QLatin1String("\r\n")), 11);
        // The password is shown in the window, but in the script it may stand only in its
        // protected form.
        QVERIFY(!readBytes(script).contains("secret"));
        QCOMPARE(u.t.launcher().requests.size(), 1);
        const FakeLauncher::Request &r = u.t.launcher().requests.first();
        QCOMPARE(r.kind, QStringLiteral("program"));
        QCOMPARE(r.target, QStringLiteral("p"));
        QCOMPARE(r.arguments, QStringList{script});
        QCOMPARE(w.lblDate.Caption(), QStringLiteral("09-01-2026 10:00:00"));
        // Closing takes the script away.
        u.close(w);
        QVERIFY(!QFileInfo::exists(script));
    }

    // A script still in use cannot be replaced: the beep, the message, and the script goes to
    // ftp2.txt.
    void scriptInUse()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm")});
        // A folder in its place stands for a file that cannot be deleted.
        QDir().mkpath(u.t.dataFolder() + QStringLiteral("ftp.txt/x"));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Error #  75 Script Running...\r\rYou cannot run FTP"));
        w.Command1[3]->userClick();
        QCOMPARE(u.t.prompts().beeps(), 1);
        QCOMPARE(u.t.launcher().requests.last().arguments, QStringList{u.t.dataFolder() + QStringLiteral("ftp2.txt")});
        // The second script has to hold the real commands, and the launch must name it, since the
        // first one could not be replaced.
        QVERIFY(readBytes(u.t.dataFolder() + QStringLiteral("ftp2.txt")).contains("put a.htm a.htm\r\n"));
    }

    // When the start fails, the message names the program as ftp.ini gave it, here "p", and says
    // which button sets it.
    void runnerMissing()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm")});
        u.t.launcher().result = false;
        u.t.prompts().answerMsg(Answer::OK,
                                QStringLiteral("Could not find file p\r\rPress Set FTP and locate FTP.EXE"));
        w.Command1[3]->userClick();
    }

    // ftp.ini written before the program moved (a new computer, another folder) names its FTP
    // program where it was: the one beside the program now runs, and the window keeps its path.
    // A program of the user's own that is still there is left as chosen.
    void runnerMovedAway_data()
    {
        QTest::addColumn<bool>("ownStillThere");
        QTest::newRow("named where the program was") << false;
        QTest::newRow("the user's own program") << true;
    }
    void runnerMovedAway()
    {
        QFETCH(bool, ownStillThere);
        Upload u;
        u.twoSites();
        // The program expected beside the application, which is also the default that firstOpening
        // finds in lblFtp.
        const QString beside = u.install() + QStringLiteral("/brindlecap-ftp");
        const QString named = ownStillThere ? u.t.dataFolder() + QStringLiteral("myftp")
                                            : QStringLiteral("/home/olduser/brindlecap/build/app/brindlecap-ftp");
        // In the first row only the program beside the application is created. The path in ftp.ini
        // must lead to nothing on the machine, or the window would rightly keep it.
        for (const QString &program : ownStillThere ? QStringList{beside, named} : QStringList{beside}) {
            writeFile(program, "#!/bin/sh\n");
            // Written files are not executable by themselves, so the mark is added for the window
            // to take them as programs.
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        writeFile(u.settings("ftp.ini"), named.toUtf8() + "\r\n\r\n 0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");
        frmWebPagesMade &w = u.withFiles({QStringLiteral("a.htm")});
        const QString runs = ownStillThere ? named : beside;
        w.Command1[3]->userClick();
        QCOMPARE(u.t.launcher().requests.size(), 1);
        QCOMPARE(u.t.launcher().requests.last().kind, QStringLiteral("program"));
        QCOMPARE(u.t.launcher().requests.last().target, runs);
        QCOMPARE(w.lblFtp.Caption(), runs);
        u.close(w);
        // The path that was found is written back on closing, so the next opening names a program
        // that is there.
        QVERIFY(readBytes(u.settings("ftp.ini")).startsWith(runs.toUtf8() + "\r\n"));
    }

    // ---------------------------------------------------------------- download mode

    void downloadModeControls()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        w.setDownloadMode(QStringLiteral("*.TM"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Select Files to Download"));
        QCOMPARE(w.lblFilesMade.Caption(), QStringLiteral("Remote Files"));
        QCOMPARE(w.txtOpenFile.Text(), QStringLiteral("*.tm"));
        // The type is spelled out because the controls have different classes, and a list deduced
        // from their pointers would not compile. The Command1 entries are held by smart pointers,
        // hence get().
        for (Control *shown : std::initializer_list<Control *>{&w.lstFtpDirectory, w.Command1[7].get(),
                                                               w.Command1[8].get(), &w.lblDownload, &w.txtOpenFile,
                                                               w.Command1[9].get(), &w.Command2})
            QVERIFY2(shown->Visible(), qPrintable(shown->name()));
        for (Control *hidden : std::initializer_list<Control *>{w.Command1[0].get(), w.Command1[3].get(),
                                                                &w.chkFileRename, &w.Panel3D3, &w.lblLicenseApproval,
                                                                &w.panelSelectFiles})
            QVERIFY2(!hidden->Visible(), qPrintable(hidden->name()));
    }

    // The listing: the script, the wait on the clock until ftp2.dir, the names listed.
    void remoteDirectoryLists()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        w.setDownloadMode(QStringLiteral(" *.tm "));
        const QString d = u.t.dataFolder();
        // A listing left from an earlier run. It has to be deleted before the runner starts, or
        // its contents could be taken for the new answer.
        writeFile(d + QStringLiteral("ftp.dir"), "stale\r\n");
        // Plays the runner's part while the click below is waiting: it writes the files the script
        // asks for and moves the clock on so that the window looks for them.
        Upload::later([&] {
            QVERIFY(w.waiting());
            QVERIFY(w.cmdCancel.Visible() && !w.Panel3D1.Visible());
            QVERIFY(!QFileInfo::exists(d + QStringLiteral("ftp.dir")));
            // The script asks for the same listing twice, first into ftp.dir and then into
            // ftp2.dir. The first file may still be growing, so the window must keep waiting until
            // the second appears.
            writeFile(d + QStringLiteral("ftp.dir"), "hawks.tm\r\nold hawks.tm\r\n");
            u.t.clock().advance(250);
            QVERIFY(w.waiting());
            writeFile(d + QStringLiteral("ftp2.dir"), "hawks.tm\r\nold hawks.tm\r\n");
            u.t.clock().advance(250);
        });
        w.Command1[7]->userClick();
        QCOMPARE(items(w.lstFtpDirectory), (QStringList{QStringLiteral("hawks.tm"), QStringLiteral("old hawks.tm")}));
        QVERIFY(!w.cmdCancel.Visible() && w.Panel3D1.Visible() && w.lstFtpDirectory.Visible());
        const QStringList script = QString::fromLatin1(readBytes(d + QStringLiteral("ftp.txt"))).split("\r\n");
        // Eight lines come before the listing commands, so the first of them is at index 8.
        QCOMPARE(script.value(8), QStringLiteral("ls /web/*.tm ftp.dir"));
        QCOMPARE(script.value(9), QStringLiteral("ls /web/*.tm ftp2.dir"));
        QCOMPARE(u.t.launcher().requests.first().arguments, QStringList{d + QStringLiteral("ftp.txt")});
    }

    // The runner's error ends the wait and is shown; Cancel ends it too; a runner that cannot
    // start shows the list again at once.
    void remoteDirectoryEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("error file") << "error";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("no runner") << "missing";
    }
    void remoteDirectoryEnds()
    {
        QFETCH(QString, how);
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        w.setDownloadMode(QStringLiteral("*.*"));
        const QString d = u.t.dataFolder();
        if (how == QLatin1String("error")) {
            u.t.prompts().answerMsg(Answer::OK, QStringLiteral("The FTP program reported an error:\r\r530 Login "
                                                               "incorrect."));
            // The error file is found at the next tick of the clock, just as a listing would be,
            // so the clock has to be advanced after it is written.
            Upload::later([&] {
                writeFile(d + QStringLiteral("ftp.err"), "530 Login incorrect.\r\n");
                u.t.clock().advance(250);
            });
        } else if (how == QLatin1String("cancel")) {
            // The click arrives while the window waits and is the only thing that ends the wait,
            // as no file is written and the clock stands still.
            Upload::later([&] { w.cmdCancel.userClick(); });
        } else {
            // A failed start must not begin a wait at all, since no runner would ever write a file
            // to end it.
            u.t.launcher().result = false;
            u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Could not find file "));
        }
        w.Command1[7]->userClick();
        QVERIFY(!w.waiting());
        QVERIFY(!w.cmdCancel.Visible() && w.Panel3D1.Visible());
        QCOMPARE(w.lstFtpDirectory.ListCount(), 0);
    }

    // Download with no listed file chosen (no listing yet, or none selected) says what to do
    // and starts nothing.
    void downloadWithNothingChosen_data()
    {
        QTest::addColumn<int>("listed");
        QTest::newRow("no listing") << 0;
        QTest::newRow("none selected") << 2;
    }
    void downloadWithNothingChosen()
    {
        QFETCH(int, listed);
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        w.setDownloadMode(QStringLiteral("*.tm"));
        // The rows are added without being selected, so the second case has names on show and
        // still nothing to fetch.
        for (int k = 0; k < listed; ++k)
            w.lstFtpDirectory.AddItem(QStringLiteral("team%1.tm").arg(k));
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("Select files then press Download"));
        w.Command1[8]->userClick();
        // No answer left over means that the message really came up.
        QCOMPARE(u.t.prompts().pending(), 0);
        QCOMPARE(u.t.prompts().messages().last(), w.lblDownload.Caption());
        QCOMPARE(u.t.launcher().requests.size(), 0);
        QVERIFY(!QFileInfo::exists(u.t.dataFolder() + QStringLiteral("ftp.txt")));
        QVERIFY(!w.cmdCancel.Visible() && w.Panel3D1.Visible());
    }

    // Only bare names are fetched into the data folder; one that is there already is replaced
    // only after Yes.
    void downloadNames_data()
    {
        QTest::addColumn<int>("replace");
        QTest::addColumn<QStringList>("gets");
        QTest::newRow("Yes replaces") << int(Answer::Yes) << QStringList{"get a.tm", "get b.tm"};
        QTest::newRow("No leaves it out") << int(Answer::No) << QStringList{"get a.tm"};
    }
    void downloadNames()
    {
        QFETCH(int, replace);
        QFETCH(QStringList, gets);
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        w.setDownloadMode(QStringLiteral("*.tm"));
        // Two names carry a path, and fetched as they stand they would leave the data folder.
        // "c.tm" is a plain name that is listed but not selected.
        for (const char *name : {"a.tm", "../evil.tm", "web/x.tm", "b.tm", "c.tm"})
            w.lstFtpDirectory.AddItem(QLatin1String(name));
        // Selects rows 0 to 3 and leaves out "c.tm" at row 4, which therefore must not appear in
        // the script.
        for (int k = 0; k < 4; ++k)
            w.lstFtpDirectory.setSelected(k, true);
        writeFile(u.t.dataFolder() + QStringLiteral("b.tm"), "mine\r\n");
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("not plain file names and are not downloaded:\r../evil.tm"
                                                           "\rweb/x.tm"));
        u.t.prompts().answerMsg(replace, QStringLiteral("b.tm already exists in ") + u.t.dataFolder());
        w.Command1[8]->userClick();
        const QStringList script =
            QString::fromLatin1(readBytes(u.t.dataFolder() + QStringLiteral("ftp.txt"))).split("\r\n");
        // The fetches start at index 8, after the opening lines, and "quit" follows the last one:
        // at index 10 when both files are fetched, at index 9 when b.tm is left out.
        QCOMPARE(script.mid(8, gets.size()), gets);
        QCOMPARE(script.value(8 + int(gets.size())), QStringLiteral("quit"));
        QCOMPARE(u.t.launcher().requests.size(), 1);
        QVERIFY(!w.cmdCancel.Visible() && w.Panel3D1.Visible());
    }

    // The local file is always the listed one, in the spelling of a data file that has it in
    // another letter case: the question is asked about the file that will be written, and Yes
    // writes that file. A listed name the script cannot carry whole is refused by name.
    void downloadLocalNames_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("local");
        QTest::addColumn<int>("answer"); // to the replace question; -1 none asked
        QTest::addColumn<QStringList>("gets");
        // Put in quotes by the script, this name would read "x" "sample.tm", that is, fetch x and
        // write it over sample.tm, without the question about replacing. It has to be refused as a
        // whole.
        QTest::newRow("quotes onto sample.tm") << "x\" \"sample.tm" << "sample.tm" << -1 << QStringList();
        QTest::newRow("quotes onto defaults.inf") << "pic\" \"defaults.inf" << "defaults.inf" << -1 << QStringList();
        // The remote name stays as listed and the local one takes the spelling of the file on
        // disk, so the command needs both names.
        QTest::newRow("other case, Yes") << "sample.tm" << "Sample.TM" << int(Answer::Yes)
                                         << QStringList{"get \"sample.tm\" \"Sample.TM\""};
        QTest::newRow("other case, No") << "sample.tm" << "SAMPLE.tm" << int(Answer::No) << QStringList();
        QTest::newRow("same case, Yes") << "old hawks.tm" << "old hawks.tm" << int(Answer::Yes)
                                        << QStringList{"get \"old hawks.tm\""};
        QTest::newRow("none here") << "Sample.TM" << "" << -1 << QStringList{"get Sample.TM"};
        QTest::newRow("resource name") << ":" << "" << -1 << QStringList();
    }
    void downloadLocalNames()
    {
        QFETCH(QString, listed);
        QFETCH(QString, local);
        QFETCH(int, answer);
        QFETCH(QStringList, gets);
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.window();
        w.setDownloadMode(QStringLiteral("*.*"));
        w.lstFtpDirectory.AddItem(listed);
        w.lstFtpDirectory.setSelected(0, true);
        if (!local.isEmpty())
            writeFile(u.t.dataFolder() + local, "mine\r\n");
        // The refusal is expected in the same cases the window has to refuse: a name the script
        // cannot carry whole, or one that begins with a colon.
        if (!FtpScript::carries(listed) || listed.startsWith(QLatin1Char(':')))
            u.t.prompts().answerMsg(Answer::OK,
                                    QStringLiteral("not plain file names and are not downloaded:\r") + listed);
        if (answer >= 0)
            u.t.prompts().answerMsg(answer, local + QStringLiteral(" already exists in ") + u.t.dataFolder() +
                                                QStringLiteral(".  Replace it"));
        w.Command1[8]->userClick();
        QCOMPARE(u.t.prompts().pending(), 0);
        // When nothing is left to fetch, no script may be written and no runner started.
        if (gets.isEmpty()) {
            QCOMPARE(u.t.launcher().requests.size(), 0);
            QVERIFY(!QFileInfo::exists(u.t.dataFolder() + QStringLiteral("ftp.txt")));
        } else {
            const QStringList script =
                QString::fromLatin1(readBytes(u.t.dataFolder() + QStringLiteral("ftp.txt"))).split("\r\n");
            QCOMPARE(script.mid(8, gets.size()), gets);
            QCOMPARE(u.t.launcher().requests.size(), 1);
        }
        // The fake launcher fetches nothing, so the file must be as it was: the window itself
        // neither empties nor removes it, not even after Yes.
        if (!local.isEmpty())
            QCOMPARE(readBytes(u.t.dataFolder() + local), QByteArray("mine\r\n"));
    }

    // ---------------------------------------------------------------- Preview and Email

    void preview()
    {
        Upload u;
        u.twoSites();
        frmWebPagesMade &w = u.withFiles({});
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("There are no HTML file to view:"));
        w.Command1[0]->userClick();
        QVERIFY(u.t.launcher().requests.isEmpty());
        // The window has to be closed and deleted here, so that withFiles() opens a new one
        // instead of reusing the one with the empty list.
        u.window().close();
        Upload::settle();

        frmWebPagesMade &v = u.withFiles({QStringLiteral("a.htm"), QStringLiteral("b.htm")});
        v.Command1[0]->userClick();
        // With no browser set, the page is handed over as a document for the system to open. With
        // none selected, the first file is the one shown.
        QCOMPARE(u.t.launcher().requests.last().kind, QStringLiteral("document"));
        QCOMPARE(u.t.launcher().requests.last().target, u.t.dataFolder() + QStringLiteral("a.htm"));
        // With a browser set, the launch is that program with the selected page as its argument,
        // so index 1 gives b.htm.
        v.lstFilesMade.setListIndex(1);
        v.lblBrowser.setCaption(QStringLiteral("/usr/bin/firefox"));
        v.Command1[0]->userClick();
        QCOMPARE(u.t.launcher().requests.last().target, QStringLiteral("/usr/bin/firefox"));
        QCOMPARE(u.t.launcher().requests.last().arguments, QStringList{u.t.dataFolder() + QStringLiteral("b.htm")});
        u.t.launcher().result = false;
        u.t.prompts().answerMsg(Answer::OK, QStringLiteral("The HTML file or Browser could not be found.  Try "
                                                           "resetting yoj"));
        v.Command1[0]->userClick();
    }

    // The mail link with no file chosen attaches the first; every part percent-encoded.
    void emailLink()
    {
        Upload u;
        u.twoSites();
        // The path holds a space and an "&". Left unencoded, the "&" would end the attach value at
        // "my pages/a".
        frmWebPagesMade &w = u.withFiles({QStringLiteral("my pages/a&b.htm")});
        w.Command2.userClick();
        QCOMPARE(u.t.launcher().requests.size(), 1);
        const QString link = u.t.launcher().requests.first().target;
        QVERIFY(link.startsWith(QLatin1String("mailto:someone@example.com?")));
        QVERIFY(!link.contains(QLatin1Char(' ')));
        // The query is taken still encoded, so that it is split only at the real separators. The
        // single values are decoded after that.
        const QUrlQuery query(QUrl(link).query(QUrl::FullyEncoded));
        // A fixed date is expected, so it cannot come from the machine's own clock.
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Stat Report for 09.05.2026 (Saturday)"));
        QCOMPARE(query.queryItemValue(QStringLiteral("attach"), QUrl::FullyDecoded),
                 u.t.dataFolder() + QStringLiteral("my pages/a&b.htm"));
        QVERIFY(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).startsWith(
            QLatin1String("Stat report for:  \r\n")));
        // Using the first file for lack of a choice also selects it in the list.
        QCOMPARE(w.lstFilesMade.ListIndex(), 0);
    }

    // ---------------------------------------------------------------- the openers

    // The file dialog's FTP Site opens the download mode with the name box's pattern in lower
    // case; the dialog goes on once the window closes.
    void fileDialogFtpSite()
    {
        Upload u;
        u.twoSites();
        // Has to come before the dialog is opened, since it connects the web windows to the
        // application that the dialog's button works through.
        installWebSubsystem(u.t.app());
        QString seen;
        u.t.app().record<UploadWindowScript>().steps.push_back([&seen](frmWebPagesMade &w) {
            seen = w.windowTitle() + QLatin1Char('|') + w.txtOpenFile.Text();
            w.Command1[1]->userClick();
        });
        // The steps are nested: this one presses FTP Site, which opens the upload window, and the
        // step above runs and closes that window before the click returns. Only then is the dialog
        // cancelled, which lets ShowOpenDialog() end.
        u.t.app().record<FileDialogScript>().steps.push_back([&u](frmCmnDlg &dlg) {
            dlg.cmdFtpSite.userClick();
            QVERIFY(!u.t.app().existing<frmWebPagesMade>() || !u.t.app().existing<frmWebPagesMade>()->isVisible());
            dlg.cmdOpenCancel.userClick();
        });
        FileChooserRequest r;
        r.Folder = u.t.dataFolder();
        r.Pattern = QStringLiteral("*.LEA");
        r.Title = QStringLiteral("Select a File to Merge");
        ShowOpenDialog(u.t.app(), r);
        QCOMPARE(seen, QStringLiteral("Select Files to Download|*.lea"));
    }

    // The planner's opener selects the first file; the modal showing ends with the window gone.
    void openerSelectsFirst()
    {
        Upload u;
        u.twoSites();
        const QString file = u.t.dataFolder() + QStringLiteral("league.htm");
        // Neither a row nor the -1 of an empty choice, so a step that never ran cannot pass for a
        // result.
        int index = -2;
        u.t.app().record<UploadWindowScript>().steps.push_back([&index](frmWebPagesMade &w) {
            index = w.lstFilesMade.ListIndex();
            QCOMPARE(w.lblFilesMade.Caption(), QStringLiteral(" 1 HTML File(s) Made"));
            QVERIFY(!w.panelSelectFiles.Visible());
        });
        // The last argument asks for the first file to be selected. The call returns once the step
        // has run and the window is gone.
        showUploadWindow(u.t.app(), {file}, true);
        QCOMPARE(index, 0);
        QVERIFY(!u.t.app().existing<frmWebPagesMade>());
    }

    // Make HTML Files ends in the upload window with the page made, then the status line.
    void webRunEndsInTheWindow()
    {
        Upload u;
        u.twoSites();
        TestApp &t = u.t;
        const QDir samples(QStringLiteral(SAMPLES_DIR));
        for (const QString &name : samples.entryList(QDir::Files))
            t.copyFixture(samples.filePath(name));
        TeamState &team = t.app().record<TeamState>();
        // The team is set up by hand, in the order its reader needs: the names, then sixty lines
        // of room, then the file read into them. The report and the pages are made from this
        // state.
        team.TeamFileName = QStringLiteral("sample.tm");
        team.TeamStem = QStringLiteral("sample");
        team.lines.reset(60);
        TeamFile::readTeamFile(t.dataFolder() + QStringLiteral("sample.tm"), team.lines);
        installWebSubsystem(t.app());
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString s = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(s, QStringLiteral("reg"), QStringLiteral("none"));
        frmListbox *viewer = LiveViewer(t.app());
        QVERIFY(viewer);
        QFile dat(t.launchFolder() + QStringLiteral("html.dat"));
        QVERIFY(dat.open(QIODevice::WriteOnly));
        // The default options are written as the window's own file, before the menu command that
        // reads them.
        dat.write(HtmlOptionsFile::lines(HtmlOptions()).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        dat.close();
        // The first of two windows that the command opens. It gives the page the name "stats",
        // from which stats.htm in the data folder comes.
        t.app().record<HtmlOptionsScript>().steps.push_back([](frmHTML &d) {
            d.txtFileName.setText(QStringLiteral("stats"));
            d.Command1[0]->userClick();
        });
        QStringList listed;
        QString statusMeanwhile;
        t.app().record<UploadWindowScript>().steps.push_back([&](frmWebPagesMade &w) {
            listed = items(w.lstFilesMade);
            // Read while the upload window is still up. The success line belongs to the time after
            // it closes, so it must be empty here.
            statusMeanwhile = viewer->panelStatus.Caption();
            QCOMPARE(w.lblFilesMade.Caption(), QStringLiteral(" 1 HTML File(s) Made"));
            w.Command1[1]->userClick();
        });
        // Compiling the report may have left a text there, so it is cleared to make the later line
        // surely the one from this run.
        viewer->setStatus(QString());
        viewer->mnuWebsite_Click(0);
        QCOMPARE(listed, QStringList{t.dataFolder() + QStringLiteral("stats.htm")});
        QCOMPARE(statusMeanwhile, QString());
        QCOMPARE(viewer->panelStatus.Caption(), QStringLiteral("File operation successful"));
        QVERIFY(!t.app().existing<frmWebPagesMade>());
    }

    // ---------------------------------------------------------------- the look

    void screenshots()
    {
        // Saves a picture of the window in upload mode and one in download mode, then checks the
        // layout of each. A new Upload in each round keeps the first mode from affecting the
        // second.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        for (const bool download : {false, true}) {
            Upload u;
            u.twoSites();
            frmWebPagesMade &w = download ? u.window()
                                          : u.withFiles({QStringLiteral("index.htm"), QStringLiteral("index1.htm")});
            if (download) {
                w.setDownloadMode(QStringLiteral("*.tm"));
                w.lstFtpDirectory.AddItem(QStringLiteral("hawks.tm"));
            }
            // Set by hand so that the picture shows the line in use, although nothing has been
            // uploaded.
            w.lblStatus.setCaption(QStringLiteral("Upload Operation Complete"));
            w.show();
            // Lets the showing and the layout take place before the window is drawn and measured.
            QCoreApplication::processEvents();
            const QString name = download ? QStringLiteral("upload_download.png") : QStringLiteral("upload_upload.png");
            QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/") + name));
            // Every control lies inside the window.
            for (QWidget *child : w.findChildren<QWidget *>())
                if (child->isVisibleTo(&w) && Control::isControlWidget(child)) {
                    // Controls may sit inside panels, so the position is turned into window
                    // coordinates first. Those hidden by the current mode are passed over, since
                    // their place does not matter.
                    const QRect r(child->mapTo(&w, QPoint(0, 0)), child->size());
                    QVERIFY2(w.rect().contains(r), qPrintable(child->objectName()));
                }
        }
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the meta-object
// code has to be included after it, by the line below.
BRINDLE_TEST(TestFrmWebPagesMade)
#include "tst_frmwebpagesmade.moc"
