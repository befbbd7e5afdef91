/*
 * Fills the dates into the texts of a report mail and turns a message into one link, with the copy
 * addresses added after what the launcher helper returns.
 */
#include "web/mailmessage.h"

#include "platform/launcher.h"

#include <QLocale>
#include <QUrl>

QString mailDateText(const QDate &date, bool dayFirst)
{
    const QString digits = date.toString(dayFirst ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("MM.dd.yyyy"));
    return digits + QStringLiteral(" (") + QLocale::system().dayName(date.dayOfWeek(), QLocale::LongFormat) +
           QLatin1Char(')');
}

MailMessage reportMailMessage(const QString &heading, const QDate &today)
{
    MailMessage m;
    m.Recipient = QStringLiteral("someone@example.com");
    m.Subject = QStringLiteral("Report for %D");
    m.Body = QStringLiteral("Hi, I'm sending Stat Report %D.  Regards, ") + heading;
    m.Subject.replace(QLatin1String("%D"), mailDateText(today, false));
    // Month first in the subject, day first here: the 4th of March starts "03.04." there and
    // "04.03." in the body.
    m.Body.replace(QLatin1String("%D"), mailDateText(today, true));
    return m;
}

QString mailtoLink(const MailMessage &message)
{
    QString url = Launcher::mailtoUrl(message.Recipient, message.Subject, message.Body);
    for (const auto &[key, value] : {std::pair{QStringLiteral("cc"), message.Cc}, {QStringLiteral("bcc"), message.Bcc}}) {
        if (value.isEmpty())
            continue;
        // "?" opens the link's fields and "&" parts them; a "&" inside an address is
        // percent-encoded, so it cannot start a new field.
        url += (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + key + QLatin1Char('=') +
               QString::fromLatin1(QUrl::toPercentEncoding(value, "@"));
    }
    return url;
}
