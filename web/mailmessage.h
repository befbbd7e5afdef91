#pragma once

#include <QDate>
#include <QString>

// The five texts of a "mailto:" link; "%D" in the subject and the body stands for a date.
struct MailMessage {
    QString Recipient;
    QString Cc;
    QString Bcc;
    QString Subject;
    QString Body;
};

// The date as the mail texts give it: "mm.dd.yyyy (Weekday)", or with the day first.
QString mailDateText(const QDate &date, bool dayFirst);

// The stat viewer's "Email a Copy of this Report": a placeholder recipient, the dated subject
// and body, the heading at the body's end.
MailMessage reportMailMessage(const QString &heading, const QDate &today);

// The link, every part percent-encoded; the copy fields only when they hold an address.
QString mailtoLink(const MailMessage &message);
