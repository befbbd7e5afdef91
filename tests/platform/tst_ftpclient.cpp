/*
 * Runs the curl-based FTP client against real FTP server processes and checks the states it
 * raises, the files it moves and the error texts it gives. One TLS server, started in
 * initTestCase, is shared by several tests; tests that need plain FTP, a long download or a closed
 * port start their own. A test makes a client, attaches a Recorder, sets a site and then sends one
 * request at a time while pumping events. The shared server root and local folder keep their files
 * from test to test, so the exact listings and file counts in putListGetOverTls hold only because
 * it runs first.
 */
#include "ftpserverprocess.h"
#include "platform/ftpclient.h"
#include "testfiles.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString user = QStringLiteral("coach");
const QString password = QStringLiteral("Bl1tz-Pass");

// The states a client raises, and a wait for the end of the request in hand.
class Recorder {
public:
    // Takes over the client's onStateChanged hook, so a client can have only one Recorder. The
    // hook keeps a pointer to this object, which therefore must not be copied or moved while
    // states can still come.
    explicit Recorder(FtpClient &client) : m_client(client)
    {
        client.onStateChanged = [this](int state) {
            states << state;
            // These two states end a request; the others only report progress and must not count
            // as an end.
            if (state == FtpState::Error || state == FtpState::ResponseCompleted)
                ++ends;
        };
    }

    // Lets events through until `done` holds, a minute at most.
    template <typename Done> bool waitFor(Done done)
    {
        QDeadlineTimer deadline(60000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        // The loop stops for either of two reasons, and asking again tells a condition that was
        // met from a wait that ran out. The condition is called many times, so it must have no
        // side effects.
        return done();
    }
    // Starts the request and waits for its end; its last state, 0 when none came.
    int run(const FtpRequest &request)
    {
        // Clearing here leaves the states of a single request in the list, which lets tests
        // compare it whole.
        states.clear();
        // The count is taken before execute, so an end raised during the call itself is seen too.
        // It is never reset, which lets busyRefusesSecondRequest check that exactly one end came.
        const int before = ends;
        // A request refused at the start gives -1, to keep it apart from the 0 of one that started
        // but never ended.
        if (!m_client.execute(request))
            return -1;
        if (!waitFor([&] { return ends > before; }))
            return 0;
        // At least the ending state was added since the clear, so the list cannot be empty here.
        return states.last();
    }

    QList<int> states;
    int ends = 0;

private:
    FtpClient &m_client;
};

// Parameters run from source to target, which for an upload is also the order of the request's own
// fields.
FtpRequest put(const QString &local, const QString &remote)
{
    return FtpRequest{FtpRequest::Kind::Put, local, remote};
}
// Source first again, so the two paths change places on the way in: get("/web/team.ar", back)
// builds {Get, back, "/web/team.ar"}. Passing them in field order would ask the server for the
// local path.
FtpRequest get(const QString &remote, const QString &local)
{
    return FtpRequest{FtpRequest::Kind::Get, local, remote};
}
// The folder travels in the remote field and the local one stays empty. An empty folder lists the
// login's own folder, as plainServerFallsBack relies on.
FtpRequest list(const QString &folder)
{
    return FtpRequest{FtpRequest::Kind::List, QString(), folder};
}
FtpRequest closing()
{
    return FtpRequest{FtpRequest::Kind::Close, QString(), QString()};
}

// Bytes that are no text: every value, CR LF and lone LF among them, so a text-mode transfer shows.
QByteArray binaryBytes(int size)
{
    QByteArray bytes;
    // As 7 is odd, 256 steps in a row give each byte value once. The k / 256 part shifts every
    // block by one, so neighbouring blocks differ: k = 0 gives 0, while k = 256 gives 1793 & 255 =
    // 1. A block lost or sent twice would therefore show.
    for (int k = 0; k < size; ++k)
        bytes += char((k * 7 + k / 256) & 0xff);
    // These four bytes come on top of the size asked for: binaryBytes(300000) holds 300004.
    bytes += "\r\n\n\r";
    return bytes;
}

} // namespace

class FtpClientTest : public QObject {
    Q_OBJECT

private:
    // The shared server serves this folder as its root, so the remote path "/web/team.htm" is
    // web/team.htm below it.
    QString serverRoot() const { return m_dir.filePath(QStringLiteral("server")); }
    QString local(const QString &name) const { return m_dir.filePath(QStringLiteral("local/") + name); }
    // Builds a site that works for the given server. The failure tests start from it and spoil a
    // single field, so that field alone can be the cause of the error.
    FtpSite site(const FtpServerProcess &server) const
    {
        FtpSite s;
        s.host = server.host();
        s.user = user;
        s.password = password;
        // Without this file the client does not accept the test server's certificate; the
        // "untrusted" row of failures clears it for that purpose.
        s.caFile = server.certificateFile();
        // Together the two limits make 30 seconds, below the minute Recorder waits, so a dead
        // server shows up as an Error state rather than as a wait that ran out.
        s.connectTimeoutSec = 10;
        s.stallTimeoutSec = 20;
        return s;
    }

    // Members are destroyed in reverse order, so the server object goes before the folder it
    // serves is removed.
    QTemporaryDir m_dir;
    FtpServerProcess m_server; // FTPS

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(serverRoot() + QStringLiteral("/web")));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("local"))));
        // start gives 0 on failure. The last argument asks for TLS; plainServerFallsBack passes
        // false to get a server without it.
        QVERIFY2(m_server.start(serverRoot(), user, password, true) != 0, qPrintable(m_server.errorString()));
    }

    // The window's own round: PUT after PUT on one login, then CLOSE; then the listing and the
    // files back, byte for byte, over TLS.
    void putListGetOverTls()
    {
        const QByteArray page = "<html>team page</html>\r\n";
        const QByteArray data = binaryBytes(300000);
        writeFile(local(QStringLiteral("team.htm")), page);
        writeFile(local(QStringLiteral("team.ar")), data);

        auto client = makeCurlFtpClient();
        Recorder r(*client);
        QVERIFY(client->setSite(site(m_server)));

        QCOMPARE(r.run(put(local(QStringLiteral("team.htm")), QStringLiteral("/web/team.htm"))),
                 int(FtpState::ResponseCompleted));
        QVERIFY2(client->errorText().isEmpty(), qPrintable(client->errorText()));
        // The first request also has to resolve and connect, which puts four states ahead of those
        // a request on an open login raises.
        const QList<int> firstStates{FtpState::Resolving, FtpState::Resolved, FtpState::Connecting,
                                     FtpState::Connected, FtpState::Requesting, FtpState::RequestSent,
                                     FtpState::ResponseReceived, FtpState::ResponseCompleted};
        QCOMPARE(r.states, firstStates);
        QVERIFY(!client->plainFtp());

        // The login stays open: no new connection for the second file.
        QCOMPARE(r.run(put(local(QStringLiteral("team.ar")), QStringLiteral("/web/team.ar"))),
                 int(FtpState::ResponseCompleted));
        const QList<int> nextStates{FtpState::Requesting, FtpState::RequestSent, FtpState::ResponseReceived,
                                    FtpState::ResponseCompleted};
        QCOMPARE(r.states, nextStates);

        // Close ends the login but not the site: the list further down logs in again without a
        // second setSite.
        QCOMPARE(r.run(closing()), int(FtpState::ResponseCompleted));
        const QList<int> closeStates{FtpState::Disconnecting, FtpState::Disconnected, FtpState::ResponseCompleted};
        QCOMPARE(r.states, closeStates);

        QCOMPARE(readBytes(serverRoot() + QStringLiteral("/web/team.htm")), page);
        // Comparing sizes first makes a change of length show as two plain numbers.
        QCOMPARE(readBytes(serverRoot() + QStringLiteral("/web/team.ar")).size(), data.size());
        QCOMPARE(readBytes(serverRoot() + QStringLiteral("/web/team.ar")), data);

        // A relative folder is the login's folder, here the root.
        QCOMPARE(r.run(list(QStringLiteral("web"))), int(FtpState::ResponseCompleted));
        // The server may list in any order, so the names are sorted before they are compared.
        QStringList names = client->listing();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("team.ar"), QStringLiteral("team.htm")}));
        QCOMPARE(r.run(list(QStringLiteral("/"))), int(FtpState::ResponseCompleted));
        QCOMPARE(client->listing(), QStringList{QStringLiteral("web")});

        const QString back = local(QStringLiteral("back.ar"));
        // An older file in place shows two things: that a download replaces it, and below, that a
        // failed one leaves the content alone.
        writeFile(back, "old copy");
        QCOMPARE(r.run(get(QStringLiteral("/web/team.ar"), back)), int(FtpState::ResponseCompleted));
        QVERIFY(r.states.contains(FtpState::Receiving));
        QCOMPARE(readBytes(back), data);
        QVERIFY(!client->plainFtp());

        // A file the server does not have: the error names it, the old local file stays whole
        // and no temporary file is left beside it.
        QCOMPARE(r.run(get(QStringLiteral("/web/missing.ar"), back)), int(FtpState::Error));
        // The text starts with the server's own reply code; 550 is the FTP code for a file that is
        // not available.
        QVERIFY2(client->errorText().startsWith(QLatin1String("550")), qPrintable(client->errorText()));
        QCOMPARE(readBytes(back), data);
        // The three are team.htm, team.ar and back.ar. A new local file written earlier in the run
        // would break this count.
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("local"))).entryList(QDir::Files).size(), 3);

        // The login survives a refused file.
        QCOMPARE(r.run(list(QStringLiteral("/web"))), int(FtpState::ResponseCompleted));
        QCOMPARE(client->listing().size(), 2);
        // The 550 text from before is gone, so errorText speaks of the latest request only.
        QVERIFY(client->errorText().isEmpty());

        // A local file that is not there.
        QCOMPARE(r.run(put(local(QStringLiteral("none.htm")), QStringLiteral("none.htm"))), int(FtpState::Error));
        QVERIFY2(client->errorText().contains(QLatin1String("none.htm")), qPrintable(client->errorText()));
    }

    // A server that offers no TLS is spoken to in plain FTP, and the client says so.
    void plainServerFallsBack()
    {
        QTemporaryDir root;
        FtpServerProcess plain;
        QVERIFY2(plain.start(root.path(), user, password, false) != 0, qPrintable(plain.errorString()));
        writeFile(local(QStringLiteral("plain.htm")), "plain page");

        auto client = makeCurlFtpClient();
        Recorder r(*client);
        QVERIFY(client->setSite(site(plain)));
        QCOMPARE(r.run(put(local(QStringLiteral("plain.htm")), QStringLiteral("plain.htm"))),
                 int(FtpState::ResponseCompleted));
        QVERIFY(client->plainFtp());
        // The second request checks that plainFtp still holds after the first upload, not just
        // right after connecting.
        QCOMPARE(r.run(list(QString())), int(FtpState::ResponseCompleted));
        QCOMPARE(client->listing(), QStringList{QStringLiteral("plain.htm")});
        QVERIFY(client->plainFtp());
        QCOMPARE(readBytes(root.filePath(QStringLiteral("plain.htm"))), QByteArray("plain page"));
    }

    // Failures end in Error with a plain cause; the password never shows.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected"); // the start of the error text
        // 530 is the FTP reply code for a login that was refused.
        QTest::newRow("wrong password") << "password" << "530";
        // The port follows the colon and is not known beforehand, which is why only the start of
        // the text is compared.
        QTest::newRow("closed port") << "closed" << "Could not connect to 127.0.0.1:";
        QTest::newRow("untrusted certificate") << "untrusted" << "The server's certificate is not trusted";
    }
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        // The local file must exist, or the upload would fail for that reason and hide the failure
        // under test.
        writeFile(local(QStringLiteral("f.htm")), "never sent");
        FtpSite s = site(m_server);
        FtpServerProcess gone;
        if (kind == QLatin1String("password")) {
            s.password = QStringLiteral("Wrong-Guess");
        } else if (kind == QLatin1String("closed")) {
            QTemporaryDir root;
            QVERIFY(gone.start(root.path(), user, password, false) != 0);
            // A server is started and stopped just to get an address where nothing listens any
            // more. The host is read while it still runs.
            s.host = gone.host();
            gone.stop();
        } else {
            s.caFile.clear();
        }
        auto client = makeCurlFtpClient();
        Recorder r(*client);
        QVERIFY(client->setSite(s));
        QCOMPARE(r.run(put(local(QStringLiteral("f.htm")), QStringLiteral("/web/f.htm"))), int(FtpState::Error));
        QVERIFY2(client->errorText().startsWith(expected), qPrintable(client->errorText()));
        // In the "password" row this is the wrong guess, in the others the real one; neither may
        // appear in the text.
        QVERIFY(!client->errorText().contains(s.password));
        QVERIFY(!client->plainFtp()); // an untrusted certificate is no reason to go plain
        QVERIFY(!QFile::exists(serverRoot() + QStringLiteral("/web/f.htm")));
        QVERIFY(!client->busy());
    }

    // Cancel stops a running download: Error "Cancelled", and no file, whole or part, is left.
    void cancelDuringTransfer()
    {
        QTemporaryDir root;
        FtpServerProcess slow;
        // At 2000004 bytes the download should still be running when cancel comes.
        writeFile(root.filePath(QStringLiteral("big.ar")), binaryBytes(2000000));
        QVERIFY2(slow.start(root.path(), user, password, true, 65536) != 0, qPrintable(slow.errorString()));

        auto client = makeCurlFtpClient();
        Recorder r(*client);
        qint64 moved = 0;
        client->onProgress = [&](qint64 bytes) { moved = bytes; };
        QVERIFY(client->setSite(site(slow)));
        QTemporaryDir into;
        const QString target = into.filePath(QStringLiteral("big.ar"));
        QVERIFY(client->execute(get(QStringLiteral("big.ar"), target)));
        QVERIFY(client->busy());
        // An early end also stops the wait, so a request that fails at once is reported by the
        // next line instead of after a full minute.
        QVERIFY(r.waitFor([&] { return moved > 0 || r.ends > 0; }));
        QCOMPARE(r.ends, 0);
        client->cancel();
        // cancel only asks for the stop; the Error state that ends the request is still waited for
        // through the event loop.
        QVERIFY(r.waitFor([&] { return r.ends > 0; }));
        QCOMPARE(r.states.last(), int(FtpState::Error));
        QCOMPARE(client->errorText(), QStringLiteral("Cancelled"));
        QVERIFY(!client->busy());
        // Hidden files are listed as well, so a partial file under a dotted name would be found.
        QVERIFY(QDir(into.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // The client is good for the next request.
        QCOMPARE(r.run(list(QString())), int(FtpState::ResponseCompleted));
        QCOMPARE(client->listing(), QStringList{QStringLiteral("big.ar")});
    }

    // Destroying a client while its request runs stops it and waits for it.
    void destroyWhileRunning()
    {
        QTemporaryDir root;
        FtpServerProcess slow;
        writeFile(root.filePath(QStringLiteral("big.ar")), binaryBytes(2000000));
        QVERIFY(slow.start(root.path(), user, password, true, 65536) != 0);
        QTemporaryDir into;
        auto client = makeCurlFtpClient();
        Recorder r(*client);
        bool moving = false;
        client->onProgress = [&](qint64) { moving = true; };
        QVERIFY(client->setSite(site(slow)));
        QVERIFY(client->execute(get(QStringLiteral("big.ar"), into.filePath(QStringLiteral("big.ar")))));
        QVERIFY(r.waitFor([&] { return moving; }));
        // From here on r refers to a client that no longer exists, so it must not run another
        // request.
        client.reset();
        QCoreApplication::processEvents(); // what the worker posted last goes nowhere
        QVERIFY(QDir(into.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A second request while one runs is refused, as the upload window expects.
    void busyRefusesSecondRequest()
    {
        writeFile(local(QStringLiteral("one.htm")), "one");
        auto client = makeCurlFtpClient();
        Recorder r(*client);
        QVERIFY(!client->execute(list(QString()))); // no site yet
        QVERIFY(client->setSite(site(m_server)));
        // execute is called directly because run would wait for the end, and the client has to be
        // busy for the next checks.
        QVERIFY(client->execute(put(local(QStringLiteral("one.htm")), QStringLiteral("/web/one.htm"))));
        QVERIFY(client->busy());
        QVERIFY(!client->execute(closing()));
        QVERIFY(r.waitFor([&] { return r.ends > 0; }));
        QCOMPARE(r.states.last(), int(FtpState::ResponseCompleted));
        // The refused Close added no end of its own. The same request is accepted once the upload
        // is over.
        QCOMPARE(r.ends, 1);
        QCOMPARE(r.run(closing()), int(FtpState::ResponseCompleted));
        QCOMPARE(readBytes(serverRoot() + QStringLiteral("/web/one.htm")), QByteArray("one"));
    }

    // Line breaks would add FTP commands; other URL characters would change the host.
    void unsafeValuesRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("host CR LF") << "host" << "127.0.0.1\r\nDELE x";
        QTest::newRow("host with user part") << "host" << "evil@127.0.0.1";
        QTest::newRow("host with path") << "host" << "127.0.0.1/x";
        QTest::newRow("empty host") << "host" << "";
        QTest::newRow("user LF") << "user" << "coach\nDELE team.htm";
        QTest::newRow("password CR") << "password" << "pw\rDELE team.htm";
        QTest::newRow("remote LF") << "remote" << "a.htm\nDELE team.htm";
        QTest::newRow("remote CR") << "remote" << "a.htm\rRMD web";
    }
    void unsafeValuesRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        auto client = makeCurlFtpClient();
        Recorder r(*client);
        FtpSite s = site(m_server);
        // Remote paths are checked by execute, for all three kinds that carry one; the site's
        // fields are already checked by setSite.
        if (field == QLatin1String("remote")) {
            QVERIFY(client->setSite(s));
            QVERIFY(!client->execute(put(local(QStringLiteral("one.htm")), value)));
            QVERIFY(!client->execute(get(value, local(QStringLiteral("x.htm")))));
            QVERIFY(!client->execute(list(value)));
        } else {
            (field == QLatin1String("host") ? s.host : field == QLatin1String("user") ? s.user : s.password) = value;
            QVERIFY(!client->setSite(s));
            QVERIFY(!client->errorText().isEmpty());
            // A refused site leaves this new client without one, so requests are refused just as
            // before a first setSite.
            QVERIFY(!client->execute(list(QString())));
        }
        QVERIFY(!client->busy());
        // Pumping events gives a state that was posted late the chance to arrive. A refusal raises
        // none at all, not even Error.
        QCoreApplication::processEvents();
        QVERIFY(r.states.isEmpty());
    }

    // Names with blanks, URL characters and letters beyond ASCII reach the server as they are
    // and come back.
    void encodedNames_data()
    {
        QTest::addColumn<QString>("folder"); // as the request gives it
        QTest::addColumn<QString>("onDisk"); // under the server's root
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks, relative") << "" << "" << "Team Page 2024.htm";
        QTest::newRow("blanks in folder, absolute") << "/Game Pages" << "Game Pages" << "week 1.htm";
        QTest::newRow("non-ASCII") << "/web" << "web" << QStringLiteral("Müller Señor ß.htm");
        // Put into a URL unescaped, # and ? would end the path early and % would start an escape.
        QTest::newRow("URL characters") << "/web" << "web" << "100% #1 ?a=b;c.htm";
    }
    void encodedNames()
    {
        QFETCH(QString, folder);
        QFETCH(QString, onDisk);
        QFETCH(QString, name);
        // mkpath also succeeds for a folder that exists, so the rows using web or the root need no
        // special case.
        QVERIFY(QDir().mkpath(serverRoot() + QLatin1Char('/') + onDisk));
        // The content is made from the name, so a row that got another row's file back would fail.
        const QByteArray bytes = name.toUtf8() + "\r\n";
        writeFile(local(QStringLiteral("named.htm")), bytes);
        const QString remote = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;

        auto client = makeCurlFtpClient();
        Recorder r(*client);
        QVERIFY(client->setSite(site(m_server)));
        QCOMPARE(r.run(put(local(QStringLiteral("named.htm")), remote)), int(FtpState::ResponseCompleted));
        QCOMPARE(readBytes(serverRoot() + QLatin1Char('/') + onDisk + QLatin1Char('/') + name), bytes);
        QCOMPARE(r.run(list(folder)), int(FtpState::ResponseCompleted));
        // The web folder still holds files of earlier tests, so the name only has to be among
        // those listed.
        QVERIFY2(client->listing().contains(name), qPrintable(client->listing().join(QLatin1Char('|'))));
        const QString back = local(QStringLiteral("named back.htm"));
        QCOMPARE(r.run(get(remote, back)), int(FtpState::ResponseCompleted));
        QCOMPARE(readBytes(back), bytes);
    }
};

BRINDLE_TEST(FtpClientTest)
#include "tst_ftpclient.moc"
