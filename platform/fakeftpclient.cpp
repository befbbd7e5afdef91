/*
 * Plays an FTP client without touching a network: each accepted site or request is noted as a line
 * of text in requests. execute() needs a site with a host and marks the client busy; complete(),
 * fail() or cancel() then frees it and reports through onStateChanged.
 */
#include "platform/ftpclient.h"

namespace {
bool holdsLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}
} // namespace

bool FakeFtpClient::setSite(const FtpSite &s)
{
    if (s.host.isEmpty() || holdsLineBreak(s.host) || holdsLineBreak(s.user) || holdsLineBreak(s.password)) {
        m_error = QStringLiteral("The site's host, user name or password is not valid.");
        return false;
    }
    site = s;
    requests << QStringLiteral("site %1|%2").arg(s.host, s.user);
    return true;
}

bool FakeFtpClient::execute(const FtpRequest &r)
{
    // A refusal here leaves m_error as it was and does not use up refuseNext.
    if (m_busy || site.host.isEmpty() || holdsLineBreak(r.remotePath) || holdsLineBreak(r.localPath))
        return false;
    if (refuseNext > 0) {
        --refuseNext;
        return false;
    }
    switch (r.kind) {
    case FtpRequest::Kind::Put:
        requests << QStringLiteral("PUT %1 %2").arg(r.localPath, r.remotePath);
        break;
    case FtpRequest::Kind::Get:
        requests << QStringLiteral("GET %1 %2").arg(r.remotePath, r.localPath);
        break;
    case FtpRequest::Kind::List:
        requests << QStringLiteral("LIST %1").arg(r.remotePath);
        break;
    case FtpRequest::Kind::Close:
        requests << QStringLiteral("CLOSE");
        break;
    }
    m_busy = true;
    m_error.clear();
    // The state handler runs inside execute() here, before the caller sees true.
    if (autoComplete)
        complete();
    return true;
}

void FakeFtpClient::cancel()
{
    if (m_busy)
        fail(QStringLiteral("Cancelled"));
}

void FakeFtpClient::raise(int state)
{
    if (onStateChanged)
        onStateChanged(state);
}

void FakeFtpClient::complete(const QStringList &names)
{
    // Busy is cleared before raise(), so the handler can start the next request itself.
    m_busy = false;
    m_error.clear();
    m_listing = names;
    raise(FtpState::ResponseCompleted);
}

void FakeFtpClient::fail(const QString &why)
{
    m_busy = false;
    m_error = why;
    raise(FtpState::Error);
}
