/*
 * Builds "mailto:" addresses and passes addresses, documents and programs to the desktop or to a
 * detached process. The bool results tell whether the request was accepted, not how the opened
 * program fared.
 */
#include "platform/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

QString Launcher::mailtoUrl(const QString &address, const QString &subject, const QString &body)
{
    MailtoParts parts;
    parts.address = address;
    parts.subject = subject;
    parts.body = body;
    return mailtoUrl(parts);
}

QString Launcher::mailtoUrl(const MailtoParts &parts)
{
    QString url = QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(parts.address, "@.+-_"));
    QStringList query;
    const std::pair<const char *, const QString *> fields[] = {
        {"cc", &parts.cc}, {"bcc", &parts.bcc}, {"subject", &parts.subject}, {"body", &parts.body},
        {"attach", &parts.attach}};
    for (const auto &[key, value] : fields) {
        if (value->isEmpty())
            continue;
        // The field is recognised by its pointer, not its text. A subject "Q & A" becomes
        // "Q%20%26%20A", so its "&" cannot start another field.
        const QByteArray keep = (value == &parts.cc || value == &parts.bcc) ? QByteArray("@") : QByteArray();
        query << QLatin1String(key) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(*value, keep));
    }
    if (!query.isEmpty())
        url += QLatin1Char('?') + query.join(QLatin1Char('&'));
    return url;
}

bool SystemLauncher::openUrl(const QString &url)
{
    // StrictMode makes a malformed address an invalid URL instead of repairing it.
    return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

bool SystemLauncher::openDocument(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool SystemLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    // The program runs on after this one ends, and its exit code is not reported.
    return QProcess::startDetached(program, arguments);
}
