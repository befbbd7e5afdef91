/*
 * Reads the seller's contact details from the settings, with a placeholder for each value not
 * stored, and builds message texts from them. The texts use the fields as read, so a later change
 * in the settings shows only after another read.
 */
#include "ordering/sellercontact.h"

#include "platform/asker.h"
#include "platform/settingsstore.h"

#include <QStringList>

SellerContact SellerContact::read(const SettingsStore &settings)
{
    // The program name is the application part of the settings lookup and, in
    // noPrinterInstructions, the addressee, so a new name changes where stored values are looked
    // for as well as the text.
    const QString app = Asker::programName();
    const QString section = settingsSection();
    const auto get = [&](const char *key, const QString &placeholder) {
        return settings.GetSetting(app, section, QLatin1String(key), placeholder);
    };
    SellerContact c;
    c.SellerAddress[0] = get("SellerAddress1", QStringLiteral("100 Sample Street"));
    c.SellerAddress[1] = get("SellerAddress2", QStringLiteral("Sampletown, NJ 07000"));
    c.SupportPhone = get("SupportPhone", QStringLiteral("(555) 010-0199"));
    c.SupportEmail = get("SupportEmail", QStringLiteral("support@brindlecap.example"));
    c.TechnicalInfoPage = get("TechnicalInfoPage", QStringLiteral("https://www.brindlecap.example/updates"));
    c.HomePage = get("HomePage", QStringLiteral("https://www.brindlecap.example/"));
    c.SupportPage = get("SupportPage", QStringLiteral("https://www.brindlecap.example/support"));
    const std::array<QString, 3> editions = {QStringLiteral("Standard"), QStringLiteral("League"),
                                             QStringLiteral("Coach")};
    // A missing or blank name falls back on its own: "Basic||Pro" gives Basic, League, Pro. Names
    // after the third are ignored.
    const QStringList stored = get("EditionCaptions", QString()).split(QLatin1Char('|'));
    for (int k = 0; k < 3; ++k) {
        const QString name = stored.value(k).trimmed();
        c.EditionCaptions[size_t(k)] = name.isEmpty() ? editions[size_t(k)] : name;
    }
    c.OtherProductsLine = get("OtherProductsLine", QStringLiteral("Ask us about our other team statistics programs"));
    return c;
}

QString SellerContact::supportLineText() const
{
    // Two carriage returns between the entries leave an empty line between the sentences of the
    // message.
    return QStringList{QStringLiteral("The Technical Support Phone Number is ") + SupportPhone,
                       QStringLiteral("We will accept calls up to 6:00 pm Eastern Standard Time"),
                       QStringLiteral("Monday thru Friday"),
                       QStringLiteral("We can also be reached via the Internet or America Online at > ") + SupportEmail}
        .join(QStringLiteral("\r\r"));
}

QString SellerContact::technicalSupportText() const
{
    return QStringList{
        QStringLiteral("For the latest technical info and updates check our World Wide Web Site  ") + TechnicalInfoPage,
        QStringLiteral("The Technical Support Phone Number is ") + SupportPhone,
        QStringLiteral("We will accept calls between 10:00 am to 5:00 pm Eastern Standard Time"),
        QStringLiteral("Monday thru Friday"),
        QStringLiteral("We can also be reached via the Internet at > ") + SupportEmail,
        QStringLiteral("Check out our technical support area on the Web ") + HomePage}
        .join(QStringLiteral("\r\r"));
}

QString SellerContact::noPrinterInstructions() const
{
    // The blanks indent the address by hand, 22 before the name and the first line and 20 before
    // the second; only the opening sentence is followed by an empty line.
    return QStringLiteral("Please copy the information on this form and mail to\r\r") + QString(22, QLatin1Char(' '))
           + Asker::programName() + QLatin1Char('\r') + QString(22, QLatin1Char(' ')) + SellerAddress[0]
           + QLatin1Char('\r') + QString(20, QLatin1Char(' ')) + SellerAddress[1];
}
