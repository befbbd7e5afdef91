/*
 * Supplies what the back ends share, namely the bytes a site is bound as and the tests on a stored
 * value's marker, and the back end for tests. A stored value is told apart by its prefix alone, so
 * text without a known marker counts as plain. FakeSecretStore writes hex instead of encrypting:
 * protect joins the secret and the site with a dot, and reveal splits them again and compares the
 * site.
 */
#include "platform/secretstore.h"

#include <QByteArray>

// The forms of the back ends: the key file's (secretstore_keyfile.cpp), the keyring's
// (secretstore_keyring.cpp) and the fake's.
namespace {
const QLatin1String keyFileMarker("{BCP1}");
const QLatin1String keyringMarker("{BCK1}");
const QLatin1String fakeMarker("{FAKE}");
} // namespace

QByteArray SecretSite::bound() const
{
    // Percent-encoding turns a line break inside a part into %0A, so the newline between host and
    // user is the one separator. Letter case counts: "Host" and "host" are bound as different
    // sites.
    return host.trimmed().toUtf8().toPercentEncoding() + '\n' + user.trimmed().toUtf8().toPercentEncoding();
}

bool SecretStore::isProtected(const QString &stored)
{
    return stored.startsWith(keyFileMarker) || stored.startsWith(keyringMarker) || stored.startsWith(fakeMarker);
}

std::optional<QString> SecretStore::keyringLabel(const QString &stored)
{
    if (!stored.startsWith(keyringMarker))
        return std::nullopt;
    const auto label = QByteArray::fromBase64Encoding(stored.mid(keyringMarker.size()).toLatin1(),
                                                      QByteArray::Base64UrlEncoding |
                                                          QByteArray::OmitTrailingEquals |
                                                          QByteArray::AbortOnBase64DecodingErrors);
    if (!label)
        return std::nullopt;
    return QString::fromUtf8(label.decoded);
}

// The fake's form: the marker, the hex of the secret, and after a "." the hex of the site it is
// bound to (no "." for a form bound to none).
std::optional<QString> FakeSecretStore::protect(const QString &secret, const QString &, const SecretSite &site)
{
    if (refuse) {
        m_error = QStringLiteral("The secret store refused it.");
        return std::nullopt;
    }
    m_error.clear();
    if (secret.isEmpty())
        return QString();
    return unboundForm(secret) + QLatin1Char('.') + QString::fromLatin1(site.bound().toHex());
}

QString FakeSecretStore::unboundForm(const QString &secret)
{
    return fakeMarker + QString::fromLatin1(secret.toUtf8().toHex());
}

std::optional<QString> FakeSecretStore::reveal(const QString &stored, const SecretSite &site)
{
    m_error.clear();
    m_unbound = false;
    if (!stored.startsWith(fakeMarker))
        return stored;
    const QStringList parts = stored.mid(fakeMarker.size()).split(QLatin1Char('.'));
    // Hex holds no dot, so one part is a form bound to no site and two parts are secret and site.
    if (parts.size() > 2 || (parts.size() == 2 && QByteArray::fromHex(parts[1].toLatin1()) != site.bound())) {
        m_error = QStringLiteral("The password was saved for another site.");
        return std::nullopt;
    }
    m_unbound = parts.size() == 1;
    return QString::fromUtf8(QByteArray::fromHex(parts[0].toLatin1()));
}

bool FakeSecretStore::remove(const QString &label)
{
    m_error.clear();
    removed << label;
    return true;
}
