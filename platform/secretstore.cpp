#include "platform/secretstore.h"

#include <QByteArray>

// The forms of the back ends: the key file's (secretstore_keyfile.cpp), the keyring's
// (secretstore_keyring.cpp) and the fake's.
namespace {
const QLatin1String keyFileMarker("{BCP1}");
const QLatin1String keyringMarker("{BCK1}");
const QLatin1String fakeMarker("{FAKE}");
} // namespace

bool SecretStore::isProtected(const QString &stored)
{
    return stored.startsWith(keyFileMarker) || stored.startsWith(keyringMarker) || stored.startsWith(fakeMarker);
}

std::optional<QString> FakeSecretStore::protect(const QString &secret, const QString &)
{
    if (refuse) {
        m_error = QStringLiteral("The secret store refused it.");
        return std::nullopt;
    }
    m_error.clear();
    if (secret.isEmpty())
        return QString();
    return fakeMarker + QString::fromLatin1(secret.toUtf8().toHex());
}

std::optional<QString> FakeSecretStore::reveal(const QString &stored)
{
    m_error.clear();
    if (!stored.startsWith(fakeMarker))
        return stored;
    const QByteArray hex = stored.mid(fakeMarker.size()).toLatin1();
    return QString::fromUtf8(QByteArray::fromHex(hex));
}
