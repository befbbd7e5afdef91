#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The FTP site a client talks to.
struct FtpSite {
    QString host;     // a name or an address, ":port" after it when not 21
    QString user;     // "" logs in as anonymous
    QString password; // plain; never logged, never shown
    // Certificates to trust besides the system's ("" none): a site with its own certificate.
    QString caFile;
    int connectTimeoutSec = 30; // no connection by then: the request fails
    int stallTimeoutSec = 60;   // no byte moved for this long: the request fails
};

// One request. Remote paths are as the user gives them ("/web/a.htm" from the login's root,
// "a.htm" beside the login folder); the client encodes them for the URL.
struct FtpRequest {
    enum class Kind { Put, Get, List, Close };
    Kind kind = Kind::Close;
    QString localPath;  // Put: the file sent; Get: the file written, replaced only once complete
    QString remotePath; // Put, Get: the remote file; List: the remote folder
};

// The state numbers a request passes through, as the upload window shows them.
namespace FtpState {
enum : int {
    None = 0,
    Resolving = 1,
    Resolved = 2,
    Connecting = 3,
    Connected = 4,
    Requesting = 5,
    RequestSent = 6,
    Receiving = 7,
    ResponseReceived = 8,
    Disconnecting = 9,
    Disconnected = 10,
    Error = 11,
    ResponseCompleted = 12,
};
}

// An FTP connection that works in the background: `execute` returns at once, the states arrive
// through `onStateChanged` on the thread that made the client, and a request ends with
// ResponseCompleted (it worked) or Error (errorText() says why). TLS is used whenever the server
// offers it, with its certificate checked; only a server that offers none is spoken to in plain
// FTP, which plainFtp() then tells.
class FtpClient {
public:
    virtual ~FtpClient() = default;

    // The site of the requests that follow. Refuses (false, errorText()) a host, user or password
    // holding a CR or LF, and an empty host.
    virtual bool setSite(const FtpSite &site) = 0;
    // Starts a request. False while another one runs, when no site was set, and for a remote path
    // holding a CR or LF; nothing is started then.
    virtual bool execute(const FtpRequest &request) = 0;
    virtual bool busy() const = 0;
    // Stops the running request; it ends with Error and errorText() "Cancelled". Nothing while idle.
    virtual void cancel() = 0;

    // Why the last request failed; "" after one that worked.
    virtual QString errorText() const = 0;
    // Whether the last connection was plain FTP because the server offered no TLS.
    virtual bool plainFtp() const = 0;
    // The names the last List request found (bare names, no folders), in the server's order.
    virtual QStringList listing() const = 0;

    std::function<void(int state)> onStateChanged;
    // The bytes the running Put or Get has moved so far, now and then while it runs (on the same
    // thread as the states); for progress marks. Optional.
    std::function<void(qint64 bytes)> onProgress;
};

using FtpClientFactory = std::function<std::unique_ptr<FtpClient>()>;

// The client over libcurl.
std::unique_ptr<FtpClient> makeCurlFtpClient();

// A client for tests: it records every request ("site <host>|<user>", "PUT <local> <remote>",
// "GET <remote> <local>", "LIST <folder>", "CLOSE"; never the password) and runs nothing until
// the test finishes the request in hand with complete() or fail(). A request that is started
// while `refuseNext` is above 0 is refused and counts it down, as a busy control refuses one.
class FakeFtpClient : public FtpClient {
public:
    bool setSite(const FtpSite &site) override;
    bool execute(const FtpRequest &request) override;
    bool busy() const override { return m_busy; }
    void cancel() override;
    QString errorText() const override { return m_error; }
    bool plainFtp() const override { return plain; }
    QStringList listing() const override { return m_listing; }

    // Raises `state` as the real client would, while a request runs or not.
    void raise(int state);
    // Ends the request in hand: ResponseCompleted, after a List with `names` as its listing.
    void complete(const QStringList &names = {});
    // Ends the request in hand with Error and `why`.
    void fail(const QString &why);

    QStringList requests;
    FtpSite site;
    int refuseNext = 0;
    bool plain = false;
    // When set, every request is finished at once as complete() would, inside execute().
    bool autoComplete = false;

private:
    bool m_busy = false;
    QString m_error;
    QStringList m_listing;
};
