#include "platform/secretstore.h"

#include <QByteArray>

namespace {
const QLatin1String keyFileMarker(SecretMarker::keyFile);
const QLatin1String keyringMarker(SecretMarker::keyring);
const QLatin1String fakeMarker(SecretMarker::fake);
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
