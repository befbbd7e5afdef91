// The upload window against a real FTPS server on 127.0.0.1: Upload Now through the libcurl
// client, Upload Old, Remote Directory and Download through brindlecap-ftp, the password kept
// under the user's key and never in the clear.

#include "ftpserverprocess.h"
#include "platform/ftpclient.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "testfiles.h"
#include "testmain.h"
#include "web/frmwebpagesmade.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString User = QStringLiteral("coach");
const QString Password = QStringLiteral("Tr1cky pass");

// One user's desktop: a config folder of its own (the key, and the runner's settings), the App
// over it with the real FTP client, and the server.
struct Desk {
    TestApp t;
    QTemporaryDir config, server;
    FtpServerProcess ftp;

    Desk()
    {
        t.app().setFtpClients(makeCurlFtpClient);
        t.app().setSecretStore(makeKeyFileSecretStore(keyFolder()));
        t.app().record<TeamState>().DataFolder = t.dataFolder();
        QDir(server.path()).mkpath(QStringLiteral("web"));
    }
    QString keyFolder() const { return config.path() + QStringLiteral("/brindlecap"); }
    QString settings(const char *name) const { return t.launchFolder() + QLatin1String(name); }

    // Starts the server and trusts its certificate, in the program's settings and the runner's.
    bool startServer()
    {
        if (ftp.start(server.path(), User, Password, true) == 0)
            return false;
        for (const QString &folder : {t.settingsFolder(), keyFolder()})
            SettingsStore(folder).SaveSetting(QStringLiteral("Brindlecap"), QStringLiteral("FTP"),
                                              QStringLiteral("TrustedCertificates"), ftp.certificateFile());
        return true;
    }

    // One approved site at the server, its password as an older file holds it: plain.
    void oneSite(const QString &password)
    {
        writeFile(settings("ftp.ini"), "p\r\n\r\n 0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");
        writeFile(settings("sites.ini"), "Local\r\n");
        writeFile(settings("site0.ini"), ftp.host().toLatin1() + "\r\n" + User.toLatin1() + "\r\n" +
                                             password.toLatin1() + "\r\n/web\r\n\r\n 1\r\nApproved\r\n");
    }

    QString page(const char *name, const QByteArray &bytes)
    {
        const QString path = t.dataFolder() + QLatin1String(name);
        writeFile(path, bytes);
        return path;
    }
    QString remote(const char *name) const { return server.path() + QStringLiteral("/web/") + QLatin1String(name); }

    frmWebPagesMade &window() { return t.app().window<frmWebPagesMade>(); }
    void close(frmWebPagesMade &w)
    {
        w.Command1[1]->userClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!t.app().existing<frmWebPagesMade>());
    }

    // Runs the FTP program the window asked the launcher for, as the desktop would, and waits
    // for its end, or with `until` for that file to appear (a runner that failed stays open for
    // the user to read why; it is then closed).
    int runRequestedProgram(const QString &until = QString())
    {
        return runRequestedProgram(until, false);
    }
    // With `keyring`, the runner reaches this session's keyring as the program does.
    int runRequestedProgram(const QString &until, bool keyring)
    {
        if (t.launcher().requests.isEmpty())
            return -1;
        const FakeLauncher::Request r = t.launcher().requests.takeLast();
        QProcess runner;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!keyring)
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        runner.setProcessEnvironment(env);
        runner.start(QStringLiteral(FTP_RUNNER), r.arguments);
        if (!until.isEmpty()) {
            for (int k = 0; k < 600 && !QFileInfo::exists(until) && runner.state() != QProcess::NotRunning; ++k)
                runner.waitForFinished(100);
            runner.kill();
            runner.waitForFinished();
            return QFileInfo::exists(until) ? 1 : -3;
        }
        if (!runner.waitForFinished(60000)) {
            runner.kill();
            runner.waitForFinished();
            return -2;
        }
        return runner.exitCode();
    }

    // No file of this desktop, the server's or the program's, holds the password as it is typed.
    QStringList filesHoldingThePassword() const
    {
        QStringList found;
        for (const QString &folder : {t.launchFolder(), t.dataFolder(), t.settingsFolder(), config.path()}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (readBytes(path).contains(Password.toUtf8()))
                    found << path;
            }
        }
        return found;
    }
};

} // namespace

class TestUploadServer : public QObject {
    Q_OBJECT
private slots:
    // Up by both ways, the folder listed and fetched back: the same bytes.
    void uploadListAndDownload()
    {
        Desk d;
        QVERIFY2(d.startServer(), qPrintable(d.ftp.errorString()));
        d.oneSite(Password);
        const QByteArray team = "<HTML><BODY>Hawks</BODY></HTML>\r\n";
        QByteArray player(200000, 'x');
        player.prepend("<HTML>");
        const QStringList files{d.page("hawks.htm", team), d.page("hawks 1.htm", player)};

        frmWebPagesMade &w = d.window();
        w.setUploadFiles(files);
        QCOMPARE(w.txtHost.Text(), d.ftp.host());
        w.Command1[9]->userClick();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Upload Operation Complete"));
        QVERIFY(!w.lblDate.Caption().isEmpty());
        QCOMPARE(readBytes(d.remote("hawks.htm")), team);
        QCOMPARE(readBytes(d.remote("hawks 1.htm")), player);

        // Upload Old sends the pages as they are now through the runner; its date stays.
        const QString stamped = w.lblDate.Caption();
        const QByteArray changed = "<HTML><BODY>Hawks 2</BODY></HTML>\r\n";
        writeFile(files[0], changed);
        w.Command1[3]->userClick();
        QCOMPARE(w.lblDate.Caption(), stamped);
        QVERIFY(!readBytes(d.t.dataFolder() + QStringLiteral("ftp.txt")).contains(Password.toUtf8()));
        QCOMPARE(d.runRequestedProgram(), 0);
        QCOMPARE(readBytes(d.remote("hawks.htm")), changed);
        d.close(w);
        // The old plain password went back protected.
        const QByteArray site0 = readBytes(d.settings("site0.ini"));
        QVERIFY(!site0.contains(Password.toUtf8()));
        QVERIFY(SecretStore::isProtected(QString::fromLatin1(site0.split('\r').value(2).trimmed())));

        // The download mode lists the remote folder and fetches what is chosen.
        QFile::remove(files[0]);
        QFile::remove(files[1]);
        frmWebPagesMade &v = d.window();
        v.setDownloadMode(QStringLiteral("*.htm"));
        QCOMPARE(v.txtPassword.Text(), Password);
        int listed = -1;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                listed = d.runRequestedProgram();
                d.t.clock().advance(1000);
                if (v.waiting())
                    v.cmdCancel.userClick();
            },
            Qt::QueuedConnection);
        v.Command1[7]->userClick();
        QCOMPARE(listed, 0);
        QVERIFY(!v.waiting());
        QStringList names;
        for (int k = 0; k < v.lstFtpDirectory.ListCount(); ++k)
            names << v.lstFtpDirectory.List(k);
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("hawks 1.htm"), QStringLiteral("hawks.htm")}));
        for (int k = 0; k < v.lstFtpDirectory.ListCount(); ++k)
            v.lstFtpDirectory.setSelected(k, true);
        v.Command1[8]->userClick();
        QCOMPARE(d.runRequestedProgram(), 0);
        QCOMPARE(readBytes(files[0]), changed);
        QCOMPARE(readBytes(files[1]), player);
        d.close(v);

        QCOMPARE(d.filesHoldingThePassword(), QStringList());
    }

    // A data folder whose name holds letters Windows-1252 lacks ("Łódź Lions"): Upload Old sends
    // its pages through the runner, a page named in such letters too, and Download fetches into
    // it; the script named the folder "?ód? Lions", which the runner could not enter.
    void otherLettersInTheDataFolder()
    {
        Desk d;
        QVERIFY2(d.startServer(), qPrintable(d.ftp.errorString()));
        d.oneSite(Password);
        const QString folder = d.t.dataFolder() + QStringLiteral("\u0141\u00f3d\u017a Lions/");
        QVERIFY(QDir().mkpath(folder));
        d.t.app().record<TeamState>().DataFolder = folder;
        const QByteArray team = "<HTML><BODY>Lions</BODY></HTML>\r\n";
        const QByteArray other = "<HTML><BODY>\xc5\xbb" "ak</BODY></HTML>\r\n";
        const QString zak = QStringLiteral("\u017bak.htm");
        const QStringList files{folder + QStringLiteral("lions.htm"), folder + zak};
        writeFile(files[0], team);
        writeFile(files[1], other);

        frmWebPagesMade &w = d.window();
        w.setUploadFiles(files);
        w.Command1[3]->userClick();
        QCOMPARE(d.runRequestedProgram(), 0);
        QCOMPARE(readBytes(d.remote("lions.htm")), team);
        QCOMPARE(readBytes(d.server.path() + QStringLiteral("/web/") + zak), other);
        d.close(w);

        QFile::remove(files[0]);
        frmWebPagesMade &v = d.window();
        v.setDownloadMode(QStringLiteral("lions.htm"));
        int listed = -1;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                listed = d.runRequestedProgram();
                d.t.clock().advance(1000);
                if (v.waiting())
                    v.cmdCancel.userClick();
            },
            Qt::QueuedConnection);
        v.Command1[7]->userClick();
        QCOMPARE(listed, 0);
        QCOMPARE(v.lstFtpDirectory.ListCount(), 1);
        v.lstFtpDirectory.setSelected(0, true);
        v.Command1[8]->userClick();
        QCOMPARE(d.runRequestedProgram(), 0);
        QCOMPARE(readBytes(files[0]), team);
        d.close(v);
    }

    // A listing of hostile names: one that would split into two names in the script is refused
    // by name and fetches nothing over the file it names; names that Windows-1252 cannot hold
    // are left out of the listing and told; a data file of another letter case is asked about
    // and replaced, with no second spelling left beside it.
    void hostileListing()
    {
        Desk d;
        QVERIFY2(d.startServer(), qPrintable(d.ftp.errorString()));
        d.oneSite(Password);
        writeFile(d.remote("x\" \"sample.tm"), "from x");
        writeFile(d.remote("x"), "remote x");
        writeFile(d.remote("sample.tm"), "the site's sample");
        writeFile(d.server.path() + QStringLiteral("/web/") + QStringLiteral("\u03b1.tm"), "alpha");
        writeFile(d.server.path() + QStringLiteral("/web/") + QStringLiteral("\u2603.tm"), "snowman");
        const QString mine = d.t.dataFolder() + QStringLiteral("Sample.TM");
        writeFile(mine, "my sample");

        frmWebPagesMade &v = d.window();
        v.setDownloadMode(QStringLiteral("*.tm"));
        d.t.prompts().answerMsg(Answer::OK, QStringLiteral("The FTP program reported an error:"));
        int listed = -1;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                listed = d.runRequestedProgram();
                d.t.clock().advance(1000);
                if (v.waiting())
                    v.cmdCancel.userClick();
            },
            Qt::QueuedConnection);
        v.Command1[7]->userClick();
        QCOMPARE(listed, 0);
        QStringList names;
        for (int k = 0; k < v.lstFtpDirectory.ListCount(); ++k)
            names << v.lstFtpDirectory.List(k);
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("sample.tm"), QStringLiteral("x\" \"sample.tm")}));
        const QString told = d.t.prompts().lastMessage();
        QVERIFY2(told.contains(QLatin1String("<U+03B1>.tm")) && told.contains(QLatin1String("<U+2603>.tm")),
                 qPrintable(told));
        const QString errors = QString::fromLatin1(readBytes(d.t.dataFolder() + QStringLiteral("ftp.err")));
        QCOMPARE(errors.count(QLatin1String("<U+03B1>.tm")), 1);
        QCOMPARE(errors.count(QLatin1String("<U+2603>.tm")), 1);

        for (int k = 0; k < v.lstFtpDirectory.ListCount(); ++k)
            v.lstFtpDirectory.setSelected(k, true);
        d.t.prompts().answerMsg(Answer::OK,
                                QStringLiteral("not plain file names and are not downloaded:\rx\" \"sample.tm"));
        d.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Sample.TM already exists in ") + d.t.dataFolder());
        v.Command1[8]->userClick();
        QCOMPARE(d.runRequestedProgram(), 0);
        QCOMPARE(readBytes(mine), QByteArray("the site's sample"));
        QCOMPARE(QDir(d.t.dataFolder()).entryList({QStringLiteral("*.tm"), QStringLiteral("x*")}, QDir::Files),
                 QStringList{QStringLiteral("Sample.TM")});
        d.close(v);
    }

    // With Save Password clear, the password the runner needs is kept in the keyring for its
    // script alone: once the runner has read it, the entry is gone, and none is left when the
    // window closes.
    void scriptPasswordLeavesTheKeyring()
    {
        if (qEnvironmentVariable("BRINDLE_KEYRING_SESSION") != QLatin1String("unlocked"))
            QSKIP("needs the keyring session of web_uploadkeyring");
        Desk d;
        d.t.app().setSecretStore(makeUserSecretStore(d.keyFolder()));
        QVERIFY2(d.startServer(), qPrintable(d.ftp.errorString()));
        writeFile(d.settings("ftp.ini"), "p\r\n\r\n 0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");
        writeFile(d.settings("sites.ini"), "Local\r\n");
        writeFile(d.settings("site0.ini"),
                  d.ftp.host().toLatin1() + "\r\n" + User.toLatin1() + "\r\n\r\n/web\r\n\r\n 0\r\nApproved\r\n");
        writeFile(d.remote("hawks.htm"), "hawks");
        const QString entry = QStringLiteral("{BCK1}") +
                              QString::fromLatin1(QByteArrayLiteral("FTP script")
                                                      .toBase64(QByteArray::Base64UrlEncoding |
                                                                QByteArray::OmitTrailingEquals));
        const SecretSite site{d.ftp.host(), User};

        frmWebPagesMade &v = d.window();
        v.setDownloadMode(QStringLiteral("*.htm"));
        v.txtPassword.setText(Password);
        int listed = -1;
        std::optional<QString> beforeRun;
        QString storeError;
        bool clickEnded = false;
        // The keyring's calls run events of their own: the runner is started only once the
        // window waits for its listing.
        std::function<void()> step = [&] {
            if (clickEnded)
                return;
            if (!v.waiting()) {
                QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection);
                return;
            }
            // The entry is there for the runner to read. Checked after the wait has ended,
            // so that a failure here cannot leave the window waiting.
            auto store = makeUserSecretStore(d.keyFolder());
            beforeRun = store->reveal(entry, site);
            storeError = store->errorText();
            listed = d.runRequestedProgram(QString(), true);
            d.t.clock().advance(1000);
            if (v.waiting())
                v.cmdCancel.userClick();
        };
        QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection);
        v.Command1[7]->userClick();
        clickEnded = true;
        QVERIFY2(beforeRun == Password, qPrintable(storeError));
        QCOMPARE(listed, 0);
        QCOMPARE(v.lstFtpDirectory.ListCount(), 1);
        QCOMPARE(makeUserSecretStore(d.keyFolder())->reveal(entry, site), std::nullopt);

        v.lstFtpDirectory.setSelected(0, true);
        v.Command1[8]->userClick();
        QCOMPARE(d.runRequestedProgram(QString(), true), 0);
        QCOMPARE(readBytes(d.t.dataFolder() + QStringLiteral("hawks.htm")), QByteArray("hawks"));
        d.close(v);
        auto store = makeUserSecretStore(d.keyFolder());
        QCOMPARE(store->reveal(entry, site), std::nullopt);
        QVERIFY2(store->errorText().contains(QLatin1String("no longer in the desktop's keyring")),
                 qPrintable(store->errorText()));
        QCOMPARE(readBytes(d.settings("site0.ini")).split('\n').value(2), QByteArray("\r"));
        QCOMPARE(d.filesHoldingThePassword(), QStringList());
    }

    // A server that offers no TLS takes the pages in plain FTP, and the window says so when the
    // upload is done: the note went with the closing of the connection.
    void plainServerIsTold()
    {
        Desk d;
        QVERIFY2(d.ftp.start(d.server.path(), User, Password, false) != 0, qPrintable(d.ftp.errorString()));
        d.oneSite(Password);
        const QStringList files{d.page("hawks.htm", "<HTML>Hawks</HTML>\r\n")};
        frmWebPagesMade &w = d.window();
        w.setUploadFiles(files);
        w.Command1[9]->userClick();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Upload Operation Complete  (plain FTP, not encrypted)"));
        QCOMPARE(readBytes(d.remote("hawks.htm")), QByteArray("<HTML>Hawks</HTML>\r\n"));
        d.close(w);
    }

    // A wrong password and a server gone: the user is told, nothing is stamped, nothing is listed.
    void refusedAndGone()
    {
        Desk d;
        QVERIFY2(d.startServer(), qPrintable(d.ftp.errorString()));
        d.oneSite(QStringLiteral("wrong"));
        const QStringList files{d.page("hawks.htm", "<HTML></HTML>\r\n")};
        frmWebPagesMade &w = d.window();
        w.setUploadFiles(files);
        d.t.prompts().answerMsg(Answer::OK, QStringLiteral("There was an error trying to connect to the website."));
        d.t.prompts().answerMsg(Answer::OK, QStringLiteral("hawks.htm could not be sent: 530"));
        w.Command1[9]->userClick();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Upload stopped: hawks.htm was not sent"));
        QVERIFY(w.lblDate.Caption().isEmpty());
        QVERIFY(!QFileInfo::exists(d.remote("hawks.htm")));
        d.close(w);

        // The runner's failed login ends the listing's wait with its error.
        frmWebPagesMade &v = d.window();
        v.setDownloadMode(QStringLiteral("*.*"));
        d.t.prompts().answerMsg(Answer::OK, QStringLiteral("The FTP program reported an error:"));
        int ranTo = 0;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                ranTo = d.runRequestedProgram(d.t.dataFolder() + QStringLiteral("ftp.err"));
                d.t.clock().advance(1000);
                if (v.waiting())
                    v.cmdCancel.userClick();
            },
            Qt::QueuedConnection);
        v.Command1[7]->userClick();
        QCOMPARE(ranTo, 1);
        QVERIFY(!v.waiting());
        QCOMPARE(v.lstFtpDirectory.ListCount(), 0);

        // With the server gone, the right password cannot help either.
        d.ftp.stop();
        v.txtPassword.setText(Password);
        v.setUploadFiles(files);
        d.t.prompts().answerMsg(Answer::OK, QStringLiteral("There was an error trying to connect to the website."));
        d.t.prompts().answerMsg(Answer::OK, QStringLiteral("hawks.htm could not be sent: "));
        v.Command1[9]->userClick();
        QCOMPARE(v.lblStatus.Caption(), QStringLiteral("Upload stopped: hawks.htm was not sent"));
        d.close(v);
        QCOMPARE(d.filesHoldingThePassword(), QStringList());
    }
};

BRINDLE_TEST(TestUploadServer)
#include "tst_uploadserver.moc"
