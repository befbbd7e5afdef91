/*
 * Runs FTP requests one at a time on a worker thread that owns a single curl handle, and reports
 * back through queued calls on the thread that made the client. After a successful setSite(),
 * execute() puts a Job into m_job and wakes work(), which goes through run(), transfer() and
 * perform(). The curl callbacks post states and byte counts on the way, and finish() ends the
 * request on the creating thread. m_mutex guards the job slot and the stop flag, while m_cancel is
 * atomic so the callbacks can poll it. Queued calls reach the client through a shared Link, so a
 * late one finds null rather than a destroyed object.
 */
#include "platform/ftpclient.h"

#include "platform/durablefile.h"

#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// A tab counts as a control character here but not in holdsLineBreak(), so a user name or password
// may hold one while a host or certificate path may not.
bool holdsControl(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// An FTP command ends at its line break, so a CR or LF inside a value would begin a second
// command. A NUL would cut the value short where curl takes it as a C string.
bool holdsLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

// A name or address with an optional ":port"; nothing that would change what the URL says.
bool plainHost(const QString &host)
{
    if (host.isEmpty() || holdsControl(host))
        return false;
    // In "a@b" the URL's host would be b and a the user name; a "/", "?" or "#" would end the host
    // early.
    for (QChar c : host)
        if (c.isSpace() || QStringLiteral("/\\@?#%").contains(c))
            return false;
    return true;
}

// The URL path of a remote path, each part percent-encoded. A path from the login's root
// ("/web/a.htm") starts with an encoded "/", which curl sends as one CWD from the root; a folder
// ends in "/", as a listing asks.
QByteArray urlPath(const QString &remote, bool folder)
{
    // Empty parts are dropped, so "/web//a.htm" and "/web/a.htm" both give "%2Fweb/a.htm".
    const QStringList parts = remote.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QByteArray out;
    for (const QString &part : parts) {
        if (!out.isEmpty())
            out += '/';
        // Encoding works on the UTF-8 bytes: "a b#.htm" becomes "a%20b%23.htm", so a "#" or "?" in
        // a file name cannot end the path.
        out += QUrl::toPercentEncoding(part);
    }
    if (remote.startsWith(QLatin1Char('/')))
        out.prepend("%2F");
    // An empty folder stays empty, so the URL ends in the "/" after the host and lists the login
    // folder. The root "/" has no parts and becomes "%2F/".
    if (folder && !out.isEmpty())
        out += '/';
    return out;
}

// The text after the last "/", or the whole string when there is none. "web/" gives an empty name,
// which transfer() refuses for a Put or Get.
QString remoteFileName(const QString &remote)
{
    return remote.section(QLatin1Char('/'), -1);
}

// The worker's result, copied into the queued call, so finish() can store it in the creating
// thread's fields without a lock.
struct Outcome {
    bool ok = false;
    QString error;
    QStringList listing;
    bool plain = false;
};

class CurlFtpClient;

// What the posted calls hold of the client: cleared when it goes, so a call that arrives after
// it is dropped.
struct Link {
    // Set, read and cleared on the creating thread, hence no lock; the client must be destroyed on
    // that thread too.
    CurlFtpClient *client = nullptr;
    int delivering = 0; // inside onStateChanged or onProgress
};

class CurlFtpClient final : public FtpClient {
public:
    CurlFtpClient();
    ~CurlFtpClient() override;

    bool setSite(const FtpSite &site) override;
    bool execute(const FtpRequest &request) override;
    bool busy() const override { return m_busy; }
    void cancel() override;
    QString errorText() const override { return m_error; }
    bool plainFtp() const override { return m_plain; }
    QStringList listing() const override { return m_listing; }

private:
    // A full copy of what the worker needs, so a setSite() during a request does not change the
    // one running.
    struct Job {
        FtpRequest request;
        FtpSite site;
        quint64 siteSerial = 0;
    };
    // What one curl_easy_perform sees in its callbacks (worker thread).
    struct Perform {
        CurlFtpClient *self = nullptr;
        FtpRequest::Kind kind = FtpRequest::Kind::Close;
        QFile *in = nullptr;
        DurableFile *out = nullptr;
        // Raw listing bytes; they are split into names only after the transfer, since a chunk may
        // end in the middle of a name.
        QByteArray names;
        // True from the start when transfer() has already posted Resolving, so that onSockopt()
        // does not post it twice.
        bool resolvingSaid = false;
        bool controlOpened = false; // a new control connection in this perform
        bool requested = false;     // the connection stood and the request began
        // RequestSent is posted once per perform, by whichever data callback runs first, or by
        // transfer() if none did.
        bool sentSaid = false;
        bool writeFailed = false;
        bool tooLong = false;
        qint64 moved = 0;
        qint64 movedPosted = 0;
        QByteArray lastReply;
    };

    // Creating thread.
    void raise(int state);
    void progress(qint64 bytes);
    void finish(const Outcome &outcome);

    // Worker thread.
    void work();
    Outcome run(const Job &job);
    Outcome transfer(const Job &job);
    CURLcode perform(const Job &job, Perform &p, bool tls, char *errorBuffer);
    QString failureText(const Job &job, const Perform &p, CURLcode code, const char *errorBuffer) const;
    void closeConnection();
    void post(int state);
    void postProgress(qint64 bytes);

    static int onSockopt(void *clientp, curl_socket_t, curlsocktype purpose);
    static int onPrereq(void *clientp, char *, char *, int, int);
    static int onXferInfo(void *clientp, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow);
    static size_t onRead(char *buffer, size_t size, size_t count, void *userdata);
    static size_t onWrite(char *data, size_t size, size_t count, void *userdata);
    static int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *clientp);

    std::shared_ptr<Link> m_link;
    // Belongs to the creating thread and so makes the queued calls run there; that thread needs a
    // running event loop to receive them.
    QObject *m_receiver = nullptr;

    // Creating thread only.
    FtpSite m_site;
    bool m_siteSet = false;
    quint64 m_siteSerial = 0;
    // Stays true until finish() runs on the creating thread, not just until the worker is done, so
    // no second request can start before the first has delivered its result.
    bool m_busy = false;
    QString m_error;
    bool m_plain = false;
    QStringList m_listing;

    // Shared.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_job;
    bool m_stop = false;
    // Read inside curl callbacks without the mutex.
    std::atomic<bool> m_cancel{false};

    // Worker thread only.
    CURL *m_curl = nullptr;
    // The serial of the site the handle was last used for. Both serials start at 0 and the first
    // setSite() makes the site's 1, so the first job counts as a new site.
    quint64 m_workerSerial = 0;
    bool m_connectionOpen = false;
    bool m_plainLogin = false; // this login's server offered no TLS

    std::thread m_thread; // last: it starts once everything above exists
};

CurlFtpClient::CurlFtpClient() : m_link(std::make_shared<Link>()), m_receiver(new QObject)
{
    m_link->client = this;
    m_thread = std::thread([this] { work(); });
}

CurlFtpClient::~CurlFtpClient()
{
    // The order matters: clearing the link drops calls already queued, and the cancel flag makes a
    // running transfer give up so that join() need not wait for its end. After the join nothing
    // posts to the receiver any more, and only then may it be deleted.
    m_link->client = nullptr;
    {
        // Setting the flag under the mutex keeps the worker from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_cancel = true;
    m_wake.notify_all();
    m_thread.join();
    // Inside one of our own calls the receiver is still in use: it goes once that returns.
    if (m_link->delivering > 0)
        m_receiver->deleteLater();
    else
        delete m_receiver;
}

bool CurlFtpClient::setSite(const FtpSite &site)
{
    // The check comes before any assignment, so a refused site leaves the previous one in force.
    if (!plainHost(site.host) || holdsLineBreak(site.user) || holdsLineBreak(site.password)
        || holdsControl(site.caFile)) {
        m_error = QStringLiteral("The site's host, user name or password is not valid.");
        return false;
    }
    // Setting an identical site again leaves the serial alone, and the existing login is reused.
    const bool same = m_siteSet && site.host == m_site.host && site.user == m_site.user
                      && site.password == m_site.password && site.caFile == m_site.caFile
                      && site.connectTimeoutSec == m_site.connectTimeoutSec
                      && site.stallTimeoutSec == m_site.stallTimeoutSec;
    if (!same) {
        m_site = site;
        ++m_siteSerial; // the worker logs in anew
    }
    m_siteSet = true;
    return true;
}

bool CurlFtpClient::execute(const FtpRequest &request)
{
    if (m_busy || !m_siteSet)
        return false;
    if (holdsLineBreak(request.remotePath) || holdsLineBreak(request.localPath)) {
        m_error = QStringLiteral("The remote or local path holds a line break.");
        return false;
    }
    m_busy = true;
    // Cleared before the job is handed over: a cancel() for this request can only come later, so
    // it is not lost, and one left from the last request does not stop this one.
    m_cancel = false;
    {
        std::lock_guard lock(m_mutex);
        m_job = Job{request, m_site, m_siteSerial};
    }
    m_wake.notify_all();
    return true;
}

// Only raises a flag. The worker notices it at the start of transfer() or in onXferInfo(), and the
// Error state then arrives through finish() like that of another failure.
void CurlFtpClient::cancel()
{
    if (m_busy)
        m_cancel = true;
}

void CurlFtpClient::raise(int state)
{
    if (!onStateChanged)
        return;
    // The handler may destroy the client: keep what the call needs apart from it.
    const std::shared_ptr<Link> link = m_link;
    // Called through a copy, because a handler that replaces onStateChanged or destroys the client
    // would otherwise destroy the function while it runs. After the call only the local link may
    // be touched, not a member.
    const auto handler = onStateChanged;
    ++link->delivering;
    handler(state);
    --link->delivering;
}

void CurlFtpClient::progress(qint64 bytes)
{
    if (!onProgress)
        return;
    const std::shared_ptr<Link> link = m_link;
    // The same rule as in raise(): after the handler returns, the client may be gone.
    const auto handler = onProgress;
    ++link->delivering;
    handler(bytes);
    --link->delivering;
}

// The fields are set before the state is raised, so a handler can read errorText() or start the
// next request at once. raise() comes last because the handler may destroy the client.
void CurlFtpClient::finish(const Outcome &outcome)
{
    m_busy = false;
    m_error = outcome.ok ? QString() : outcome.error;
    m_plain = outcome.plain;
    // A failed request leaves the earlier listing in place.
    if (outcome.ok)
        m_listing = outcome.listing;
    raise(outcome.ok ? FtpState::ResponseCompleted : FtpState::Error);
}

// Called on the worker. The lambda holds the Link by shared pointer, so testing the client is
// valid even after it is gone. All posts go to one receiver and therefore arrive in the order they
// were made.
void CurlFtpClient::post(int state)
{
    const std::shared_ptr<Link> link = m_link;
    QMetaObject::invokeMethod(
        m_receiver, [link, state] {
            if (link->client)
                link->client->raise(state);
        },
        Qt::QueuedConnection);
}

void CurlFtpClient::postProgress(qint64 bytes)
{
    const std::shared_ptr<Link> link = m_link;
    QMetaObject::invokeMethod(
        m_receiver, [link, bytes] {
            if (link->client)
                link->client->progress(bytes);
        },
        Qt::QueuedConnection);
}

void CurlFtpClient::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            // The condition is tested under the lock, so a job stored before the worker waits is
            // still seen, and a wake-up without cause does nothing.
            m_wake.wait(lock, [this] { return m_stop || m_job.has_value(); });
            // Stopping wins over a waiting job, which is then not run.
            if (m_stop)
                break;
            job = std::move(*m_job);
            m_job.reset();
        }
        // Runs without the mutex, so execute() and the destructor do not block for the length of a
        // transfer.
        const Outcome outcome = run(job);
        const std::shared_ptr<Link> link = m_link;
        // Queued behind the states that run() posted, so the final state reaches the handler last.
        QMetaObject::invokeMethod(
            m_receiver, [link, outcome] {
                if (link->client)
                    link->client->finish(outcome);
            },
            Qt::QueuedConnection);
    }
    if (m_curl)
        curl_easy_cleanup(m_curl);
    m_curl = nullptr;
}

// Resetting m_plainLogin makes the next login try TLS again.
void CurlFtpClient::closeConnection()
{
    // Cleaning up the handle logs out (QUIT) and closes its connections.
    if (m_curl)
        curl_easy_cleanup(m_curl);
    m_curl = nullptr;
    m_connectionOpen = false;
    m_plainLogin = false;
}

Outcome CurlFtpClient::run(const Job &job)
{
    // The old login belongs to other credentials or another host. Closing it also keeps a plain
    // login at one site from carrying over to the next.
    if (job.siteSerial != m_workerSerial) {
        closeConnection();
        m_workerSerial = job.siteSerial;
    }
    if (job.request.kind == FtpRequest::Kind::Close) {
        // Closing tells of the connection it ends: a plain login stays known as such.
        Outcome done;
        // Read before closeConnection() clears it.
        done.plain = m_plainLogin;
        post(FtpState::Disconnecting);
        closeConnection();
        post(FtpState::Disconnected);
        done.ok = true;
        return done;
    }
    Outcome outcome = transfer(job);
    outcome.plain = m_plainLogin;
    return outcome;
}

Outcome CurlFtpClient::transfer(const Job &job)
{
    Outcome outcome;
    const FtpRequest &r = job.request;
    // Catches a cancel that came between execute() and the worker taking the job.
    if (m_cancel) {
        outcome.error = QStringLiteral("Cancelled");
        return outcome;
    }
    if (r.kind != FtpRequest::Kind::List && remoteFileName(r.remotePath).isEmpty()) {
        outcome.error = QStringLiteral("No remote file name was given.");
        return outcome;
    }

    QFile in;
    DurableFile out;
    if (r.kind == FtpRequest::Kind::Put) {
        in.setFileName(r.localPath);
        // Opened before anything goes over the network, so a missing local file fails without a
        // login.
        if (!in.open(QIODevice::ReadOnly)) {
            outcome.error = QStringLiteral("Could not open %1: %2").arg(r.localPath, in.errorString());
            return outcome;
        }
    }

    if (!m_curl) {
        m_curl = curl_easy_init();
        if (!m_curl) {
            outcome.error = QStringLiteral("The FTP library could not start.");
            return outcome;
        }
    }
    if (!m_connectionOpen)
        post(FtpState::Resolving);

    char errorBuffer[CURL_ERROR_SIZE];
    Perform p;
    CURLcode code = CURLE_OK;
    // The second round is reached only when the first asked for TLS and got CURLE_USE_SSL_FAILED.
    // By then m_plainLogin is set, so later requests on this login go straight to plain FTP.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Starts clean, so byte counts, flags and replies of the first attempt do not leak into
        // the second.
        p = Perform();
        p.self = this;
        p.kind = r.kind;
        p.resolvingSaid = !m_connectionOpen;
        if (r.kind == FtpRequest::Kind::Put) {
            // The second attempt must send the file from its beginning.
            in.seek(0);
            p.in = &in;
        } else if (r.kind == FtpRequest::Kind::Get) {
            out.cancel();
            if (!out.open(r.localPath)) {
                outcome.error = QStringLiteral("Could not write %1: %2").arg(r.localPath, out.status().text);
                return outcome;
            }
            p.out = &out;
        }
        code = perform(job, p, !m_plainLogin, errorBuffer);
        // Only a server that offers no TLS at all is spoken to in the clear; a TLS that fails
        // (an untrusted certificate) stays a failure.
        if (code == CURLE_USE_SSL_FAILED && !m_plainLogin && !m_cancel) {
            m_plainLogin = true;
            continue;
        }
        break;
    }

    // onXferInfo() reports in steps, so the last bytes may not have been told yet.
    if (p.moved != p.movedPosted)
        postProgress(p.moved);
    // The conditions are in this order so that commit() runs only for a Get that curl finished
    // without error; a partial download does not replace the local file.
    if (code == CURLE_OK && r.kind == FtpRequest::Kind::Get && !out.commit()) {
        outcome.error = QStringLiteral("Could not write %1: %2").arg(r.localPath, out.status().text);
        return outcome;
    }
    out.cancel();
    // In the listed cases the server turned down one request but the session goes on. The flag
    // steers whether the next request opens with Resolving; curl decides by itself whether the
    // connection can be reused.
    switch (code) {
    case CURLE_OK:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_QUOTE_ERROR:
        m_connectionOpen = true; // the login stands
        break;
    default:
        m_connectionOpen = false;
    }
    if (code != CURLE_OK) {
        outcome.error = failureText(job, p, code, errorBuffer);
        return outcome;
    }

    // No data callback ran, as with an empty listing, so the state is still owed.
    if (!p.sentSaid)
        post(FtpState::RequestSent);
    post(FtpState::ResponseReceived);
    if (r.kind == FtpRequest::Kind::List) {
        // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece; the CRs are cut and the empty
        // piece is skipped, which leaves a and b.
        for (QByteArray line : p.names.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            // Some servers answer with the folder in front of each name.
            const QString name = remoteFileName(QString::fromUtf8(line));
            if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."))
                outcome.listing << name;
        }
    }
    outcome.ok = true;
    return outcome;
}

CURLcode CurlFtpClient::perform(const Job &job, Perform &p, bool tls, char *errorBuffer)
{
    CURL *c = m_curl;
    const FtpRequest &r = job.request;
    const FtpSite &s = job.site;
    // A reset keeps the handle's live connection, so the login lasts from request to request.
    curl_easy_reset(c);
    // failureText() takes an empty buffer to mean that curl wrote no message, so text of an
    // earlier attempt must not remain.
    errorBuffer[0] = '\0';

    const bool folder = r.kind == FtpRequest::Kind::List;
    const QByteArray url = "ftp://" + s.host.toUtf8() + '/' + urlPath(r.remotePath, folder);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // The credentials travel as options, never in the URL.
    const QByteArray user = s.user.isEmpty() ? QByteArray("anonymous") : s.user.toUtf8();
    const QByteArray password = s.password.toUtf8();
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());

    // Keeps curl from using signals for its timeouts, which would not suit a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    // At least 1, since 0 would select curl's own default here and switch the low-speed check off
    // below.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(qMax(1, s.connectTimeoutSec)));
    const long stall = long(qMax(1, s.stallTimeoutSec));
    // Less than one byte per second for the stall time ends a transfer; the response timeout
    // covers waiting for a reply, when no data is due.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, stall);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, stall);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
    // The data connection goes to the control connection's host instead of the address in the PASV
    // reply, which behind a NAT is often an internal one.
    curl_easy_setopt(c, CURLOPT_FTP_SKIP_PASV_IP, 1L);

    // CURLUSESSL_ALL demands TLS for control and data and fails with CURLE_USE_SSL_FAILED when the
    // server lacks it, which is the code transfer() waits for before trying plain FTP.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    // TLS 1.2: over TLS 1.3 this libcurl closes an upload's data channel without reading the
    // server's late handshake messages, the close turns into a reset and the server may lose the
    // file's tail while it still answers "226" (seen in about one upload in five).
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = QFile::encodeName(s.caFile);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData()); // the system's folder stays trusted

    curl_easy_setopt(c, CURLOPT_SOCKOPTFUNCTION, &CurlFtpClient::onSockopt);
    curl_easy_setopt(c, CURLOPT_SOCKOPTDATA, &p);
    curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, &CurlFtpClient::onPrereq);
    curl_easy_setopt(c, CURLOPT_PREREQDATA, &p);
    // Without this curl does not call onXferInfo(), and a running transfer could be neither
    // cancelled nor followed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &CurlFtpClient::onXferInfo);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &p);
    // The server's replies, for the error text. Only what comes in is looked at: what goes out
    // holds the password.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &CurlFtpClient::onDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &p);

    switch (r.kind) {
    case FtpRequest::Kind::Put:
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &CurlFtpClient::onRead);
        curl_easy_setopt(c, CURLOPT_READDATA, &p);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(p.in->size()));
        break;
    case FtpRequest::Kind::Get:
    case FtpRequest::Kind::List:
        // Asks for bare names instead of the server's long listing format, which transfer() does
        // not parse.
        curl_easy_setopt(c, CURLOPT_DIRLISTONLY, long(folder));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &CurlFtpClient::onWrite);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &p);
        break;
    // Not reached: run() deals with Close before transfer().
    case FtpRequest::Kind::Close:
        break;
    }
    return curl_easy_perform(c);
}

// Prefers the server's own 4xx or 5xx reply for a refusal, then curl's message, then the general
// text of the code. "550 No such file" is shown as it stands, while after "226 Done" curl's
// message is used. The final password test skips passwords under three characters, which could
// turn up in ordinary text by chance.
QString CurlFtpClient::failureText(const Job &job, const Perform &p, CURLcode code, const char *errorBuffer) const
{
    const FtpSite &s = job.site;
    const QString reply = QString::fromUtf8(p.lastReply).trimmed();
    const bool serverRefused = reply.startsWith(QLatin1Char('4')) || reply.startsWith(QLatin1Char('5'));
    QString detail = QString::fromUtf8(errorBuffer).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(code));
    QString text;
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        // A failed read in onRead() ends with this code too, so the flag tells the two apart.
        text = m_cancel ? QStringLiteral("Cancelled") : detail;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        text = QStringLiteral("Could not find the server %1").arg(s.host);
        break;
    case CURLE_COULDNT_CONNECT:
        text = QStringLiteral("Could not connect to %1").arg(s.host);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        text = p.requested || m_connectionOpen
                   ? QStringLiteral("The server stopped answering for %1 seconds").arg(qMax(1, s.stallTimeoutSec))
                   : QStringLiteral("Could not connect to %1 within %2 seconds")
                         .arg(s.host)
                         .arg(qMax(1, s.connectTimeoutSec));
        break;
    case CURLE_LOGIN_DENIED:
        text = serverRefused ? reply : QStringLiteral("The server refused the user name or password.");
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        text = QStringLiteral("The server's certificate is not trusted: %1").arg(detail);
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        text = QStringLiteral("The secure connection failed: %1").arg(detail);
        break;
    case CURLE_WRITE_ERROR:
        // onWrite() returns 0 both for a listing over the limit and for a failed file write; its
        // flags say which it was.
        text = p.tooLong ? QStringLiteral("The listing is too long.")
               : p.writeFailed && p.out
                   ? QStringLiteral("Could not write %1: %2").arg(job.request.localPath, p.out->status().text)
                   : detail;
        break;
    case CURLE_READ_ERROR:
        text = QStringLiteral("Could not read %1").arg(job.request.localPath);
        break;
    default:
        text = serverRefused ? reply : detail;
    }
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A server that echoes what it was sent must not put the password on the screen.
    if (s.password.size() >= 3 && text.contains(s.password))
        text = QStringLiteral("The server refused the request.");
    return text;
}

int CurlFtpClient::onSockopt(void *clientp, curl_socket_t, curlsocktype purpose)
{
    auto *p = static_cast<Perform *>(clientp);
    // Before the request begins, a new socket is the control connection; later ones carry data.
    if (purpose == CURLSOCKTYPE_IPCXN && !p->requested && !p->controlOpened) {
        // A host with several addresses may need more than one socket; the states are posted for
        // the first alone.
        p->controlOpened = true;
        // The login was thought to be open, but curl had to connect anew, so Resolving is still
        // due.
        if (!p->resolvingSaid)
            p->self->post(FtpState::Resolving);
        p->resolvingSaid = true;
        p->self->post(FtpState::Resolved);
        p->self->post(FtpState::Connecting);
    }
    return CURL_SOCKOPT_OK;
}

int CurlFtpClient::onPrereq(void *clientp, char *, char *, int, int)
{
    // The connection stands and the login is done; the request itself comes next.
    auto *p = static_cast<Perform *>(clientp);
    // A reused connection opened no control socket, so its states begin with Requesting.
    if (p->controlOpened)
        p->self->post(FtpState::Connected);
    // From here on onSockopt() takes new sockets for data connections and posts nothing for them.
    p->requested = true;
    p->self->post(FtpState::Requesting);
    return CURL_PREREQFUNC_OK;
}

int CurlFtpClient::onXferInfo(void *clientp, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
{
    auto *p = static_cast<Perform *>(clientp);
    // A nonzero return makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    if (p->self->m_cancel)
        return 1;
    p->moved = qint64(dlnow + ulnow);
    // Posts only after at least 16384 more bytes, to keep the event queue short. With counts of
    // 10000, 20000, 30000 and 40000, only 20000 and 40000 are posted.
    if (p->moved - p->movedPosted >= 16384) {
        p->movedPosted = p->moved;
        p->self->postProgress(p->moved);
    }
    return 0;
}

size_t CurlFtpClient::onRead(char *buffer, size_t size, size_t count, void *userdata)
{
    auto *p = static_cast<Perform *>(userdata);
    if (!p->sentSaid) {
        p->sentSaid = true;
        p->self->post(FtpState::RequestSent);
    }
    // 0 at the end of the file tells curl that the upload is complete.
    const qint64 got = p->in->read(buffer, qint64(size * count));
    if (got < 0)
        return CURL_READFUNC_ABORT;
    return size_t(got);
}

size_t CurlFtpClient::onWrite(char *data, size_t size, size_t count, void *userdata)
{
    auto *p = static_cast<Perform *>(userdata);
    const size_t bytes = size * count;
    if (!p->sentSaid) {
        p->sentSaid = true;
        p->self->post(FtpState::RequestSent);
        p->self->post(FtpState::Receiving);
    }
    // Set for a Get only; a List collects its bytes in memory. Returning fewer bytes than were
    // given makes curl stop with CURLE_WRITE_ERROR.
    if (p->out) {
        if (!p->out->write(QByteArrayView(data, qsizetype(bytes)))) {
            p->writeFailed = true;
            return 0;
        }
        return bytes;
    }
    // 64 shifted left by 20 is 67108864 bytes. The test comes before the append, so memory stays
    // bounded however much the server sends.
    constexpr qsizetype maxListing = qsizetype(64) << 20;
    if (p->names.size() + qsizetype(bytes) > maxListing) {
        p->tooLong = true;
        return 0;
    }
    p->names.append(data, qsizetype(bytes));
    return bytes;
}

int CurlFtpClient::onDebug(CURL *, curl_infotype type, char *data, size_t size, void *clientp)
{
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto *p = static_cast<Perform *>(clientp);
    // The data has no terminating NUL, so its size counts; at most 400 bytes are kept for the
    // error text.
    QByteArray line(data, qsizetype(qMin<size_t>(size, 400)));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // Each reply line replaces the one before, so failureText() sees the last that was not blank.
    if (!line.isEmpty())
        p->lastReply = line;
    return 0;
}

} // namespace

std::unique_ptr<FtpClient> makeCurlFtpClient()
{
    static std::once_flag once;
    // curl's global setup must be done before the first handle is made; call_once also holds when
    // clients are made on several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return std::make_unique<CurlFtpClient>();
}
