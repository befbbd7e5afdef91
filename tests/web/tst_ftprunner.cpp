#include "ftpserverprocess.h"
#include "platform/secretstore.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <exception>

// brindlecap-ftp run as the upload window starts it, on the window's scripts, against the test
// server. The server is plain FTP: the program trusts the system's certificates only, and the
// test server's own is not among them (the untrusted case below shows that it then refuses).
namespace {

const QString user = QStringLiteral("coach");
const QString password = QStringLiteral("Run-Pass 7");

// The lines every script begins with.
QStringList opening(const FtpServerProcess &server, const QString &dataFolder, const QString &passwordLine)
{
    return {QStringLiteral("open 127.0.0.1 %1").arg(server.port()), user, passwordLine, QStringLiteral("hash"),
            QString(), QStringLiteral("lcd ") + dataFolder, QStringLiteral("cd /web"), QStringLiteral("prompt")};
}

} // namespace

class FtpRunnerTest : public QObject {
    Q_OBJECT

private:
    QString data(const QString &name = QString()) const
    {
        return m_dir.filePath(QStringLiteral("data")) + (name.isEmpty() ? QString() : QLatin1Char('/') + name);
    }
    QString remote(const QString &name) const { return m_root.filePath(QStringLiteral("web/") + name); }

    // Starts the program on a script of these lines, written as the window writes it.
    void start(QProcess &program, const QStringList &lines)
    {
        const QString script = data(QStringLiteral("ftp.txt"));
        writeFile(script, crlf(lines));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(FTP_RUNNER), {script});
        QVERIFY(program.waitForStarted(30000));
    }
    // Runs a script that ends in "quit"; its exit code.
    int run(const QStringList &lines)
    {
        QProcess program;
        start(program, lines);
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    QStringList errorLines() const
    {
        QStringList lines;
        QFile f(data(QStringLiteral("ftp.err")));
        if (f.open(QIODevice::ReadOnly))
            lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return lines;
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_root;
    FtpServerProcess m_server;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(data()));
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("web"))));
        QVERIFY2(m_server.start(m_root.path(), user, password, false) != 0, qPrintable(m_server.errorString()));
    }
    void init()
    {
        for (const QString &name : QDir(data()).entryList(QDir::Files))
            QFile::remove(data(name));
    }

    // The upload script: two files, one with blanks in its name, then quit; the program ends
    // by itself.
    void uploadScript()
    {
        const QByteArray page = "<html>team</html>\r\n";
        static const char raw[] = "\x00\x01\r\n\x1a\xff archive";
        const QByteArray archive(raw, sizeof raw - 1);
        writeFile(data(QStringLiteral("team.htm")), page);
        writeFile(data(QStringLiteral("Team Archive.ar")), archive);
        QStringList lines = opening(m_server, data(), password);
        lines << QStringLiteral("put team.htm team.htm")
              << QStringLiteral("put \"Team Archive.ar\" \"Team Archive.ar\"") << QStringLiteral("quit");
        QCOMPARE(run(lines), 0);
        QCOMPARE(readBytes(remote(QStringLiteral("team.htm"))), page);
        QCOMPARE(readBytes(remote(QStringLiteral("Team Archive.ar"))), archive);
        QVERIFY2(errorLines().isEmpty(), qPrintable(errorLines().join(QLatin1Char('\n'))));
    }

    // The listing script: both listing files hold the names that fit the pattern, one a line.
    void listingScript()
    {
        writeFile(remote(QStringLiteral("sample.tm")), "a");
        writeFile(remote(QStringLiteral("Other Team.TM")), "b");
        writeFile(remote(QStringLiteral("notes.txt")), "c");
        QStringList lines = opening(m_server, data(), password);
        lines << QStringLiteral("ls /web/*.tm ftp.dir") << QStringLiteral("ls /web/*.tm ftp2.dir")
              << QStringLiteral("quit");
        QCOMPARE(run(lines), 0);
        for (const QString &name : {QStringLiteral("ftp.dir"), QStringLiteral("ftp2.dir")}) {
            QByteArray listing = readBytes(data(name));
            QVERIFY2(listing.endsWith("\r\n"), listing.constData());
            QStringList names = QString::fromLatin1(listing).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            names.sort();
            QCOMPARE(names, (QStringList{QStringLiteral("Other Team.TM"), QStringLiteral("sample.tm")}));
        }
    }

    // The download script: the files come back byte for byte; a name that is not a plain file
    // name is refused and logged, and the script goes on.
    void downloadScript()
    {
        const QByteArray team("team\r\n\x00\xff", 8);
        writeFile(remote(QStringLiteral("team.tm")), team);
        writeFile(remote(QStringLiteral("two words.tm")), "two");
        writeFile(remote(QStringLiteral(":colon.tm")), "colon");
        writeFile(m_root.filePath(QStringLiteral("secret.txt")), "outside the folder");
        QStringList lines = opening(m_server, data(), password);
        lines << QStringLiteral("get team.tm") << QStringLiteral("get ../secret.txt") << QStringLiteral("get sub/x.tm")
              << QStringLiteral("get ..\\secret.txt") << QStringLiteral("get \"two words.tm\"")
              // A leading ":" is no resource path here: the file lands in the local folder.
              << QStringLiteral("get :colon.tm")
              // Unquoted, a folder or a name of one command is the rest of the line.
              << QStringLiteral("lcd ") + data(QStringLiteral("Team Files")) << QStringLiteral("get two words.tm")
              << QStringLiteral("quit");
        QVERIFY(QDir().mkpath(data(QStringLiteral("Team Files"))));
        QCOMPARE(run(lines), 1); // something failed
        QCOMPARE(readBytes(data(QStringLiteral("team.tm"))), team);
        QCOMPARE(readBytes(data(QStringLiteral("two words.tm"))), QByteArray("two"));
        QCOMPARE(readBytes(data(QStringLiteral(":colon.tm"))), QByteArray("colon"));
        QCOMPARE(readBytes(data(QStringLiteral("Team Files/two words.tm"))), QByteArray("two"));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("secret.txt"))));
        QVERIFY(!QFile::exists(data(QStringLiteral("secret.txt"))));
        const QStringList errors = errorLines();
        QCOMPARE(errors.size(), 3);
        QVERIFY(errors[0].startsWith(QLatin1String("get ../secret.txt: ")));
        QVERIFY(errors[1].startsWith(QLatin1String("get sub/x.tm: ")));
    }

    // A failed login stops the script: ftp.err tells why, no listing comes, the password shows
    // nowhere; an untrusted certificate is a failure, never a reason to go plain.
    void failedLogin_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("passwordLine");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrong password") << false << "Wrong Guess" << "Login failed: 530";
        QTest::newRow("untrusted certificate") << true << password << "Login failed: The server's certificate";
    }
    void failedLogin()
    {
        QFETCH(bool, tls);
        QFETCH(QString, passwordLine);
        QFETCH(QString, expected);
        FtpServerProcess secure;
        if (tls)
            QVERIFY(secure.start(m_root.path(), user, password, true) != 0);
        QStringList lines = opening(tls ? secure : m_server, data(), passwordLine);
        lines << QStringLiteral("ls /web/*.* ftp.dir") << QStringLiteral("ls /web/*.* ftp2.dir")
              << QStringLiteral("quit");
        QProcess program;
        start(program, lines);
        // Without its quit the window stays for the user to read.
        QTRY_VERIFY_WITH_TIMEOUT(!errorLines().isEmpty(), 60000);
        const QStringList errors = errorLines();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(expected), qPrintable(errors[0]));
        QVERIFY(!errors[0].contains(passwordLine));
        QVERIFY(!QFile::exists(data(QStringLiteral("ftp.dir"))));
        QVERIFY(!QFile::exists(data(QStringLiteral("ftp2.dir"))));
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished(30000);
    }

    // The password line in its protected form is opened through this user's store.
    void protectedPassword()
    {
        const QString keyFolder = m_dir.filePath(QStringLiteral("config/brindlecap"));
        QVERIFY(QDir().mkpath(keyFolder));
        std::optional<QString> stored;
        try {
            stored = makeKeyFileSecretStore(keyFolder)->protect(password, QStringLiteral("site0"),
                                                                {QStringLiteral("127.0.0.1 %1").arg(m_server.port()), user});
        } catch (const std::exception &e) {
            QSKIP(qPrintable(QStringLiteral("no secret store in this build: ") + QString::fromLatin1(e.what())));
        }
        QVERIFY(stored && SecretStore::isProtected(*stored));
        writeFile(data(QStringLiteral("sealed.htm")), "sealed");
        QStringList lines = opening(m_server, data(), *stored);
        lines << QStringLiteral("put sealed.htm sealed.htm") << QStringLiteral("quit");
        QCOMPARE(run(lines), 0);
        QCOMPARE(readBytes(remote(QStringLiteral("sealed.htm"))), QByteArray("sealed"));
    }
};

BRINDLE_TEST(FtpRunnerTest)
#include "tst_ftprunner.moc"
