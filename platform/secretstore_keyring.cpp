// This user's store: the desktop's keyring (the Secret Service, reached through qtkeychain) when
// one answers, else the key file.
#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

// The marker of this form, as SecretStore::isProtected knows it.
const QLatin1String keyringMarker("{BCK1}");
const auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
const QString service = QStringLiteral("Brindlecap");
// An entry's text begins with the site it was saved for (SecretSite::bound), one part a line,
// then the secret.
const QByteArray siteHeader("\x01site\n");
// An entry that is never written: a keyring that answers says it is not there.
const QString probeKey = QStringLiteral("Brindlecap keyring probe");
// A keyring that has not answered by then is taken for none. A read or a write may wait for the
// user to unlock the keyring, so it is given longer.
constexpr int probeMilliseconds = 3000;
constexpr int entryMilliseconds = 30000;

struct JobEnd {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Runs the job in a local event loop until it finishes or the time is up; user input waits
// meanwhile, so no window handler runs inside. A job still running at the bound stays with
// qtkeychain and deletes itself when it ends.
JobEnd runJob(QKeychain::Job *job, int milliseconds)
{
    JobEnd end;
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    if (QCoreApplication::instance() == nullptr) {
        delete job;
        end.text = QStringLiteral("no application event loop");
        return end;
    }
    {
        QEventLoop loop;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
            end.finished = true;
            loop.quit();
        });
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        job->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!end.finished) {
        job->setAutoDelete(true);
        end.text = QStringLiteral("the desktop's keyring did not answer");
        return end;
    }
    end.error = job->error();
    end.text = job->errorString();
    return end;
}

class UserSecretStore : public SecretStore {
public:
    explicit UserSecretStore(const QString &keyFolder) : m_keyFile(makeKeyFileSecretStore(keyFolder)) {}

    std::optional<QString> protect(const QString &secret, const QString &label, const SecretSite &site) override;
    std::optional<QString> reveal(const QString &stored, const SecretSite &site) override;
    bool remove(const QString &label) override;
    QString errorText() const override { return m_error; }

private:
    bool keyringAnswers();
    std::optional<QString> writeEntry(const QString &secret, const QString &label, const SecretSite &site);
    std::optional<QString> readEntry(const QString &stored, const SecretSite &site);

    std::unique_ptr<SecretStore> m_keyFile;
    std::optional<bool> m_keyringAnswers;
    QString m_error;
};

std::optional<QString> UserSecretStore::protect(const QString &secret, const QString &label, const SecretSite &site)
{
    m_error.clear();
    if (secret.isEmpty())
        return QString();
    // A keyring that answered but will not take the entry (still locked, the user said no)
    // leaves the password to the key file: it is protected either way.
    if (keyringAnswers()) {
        if (auto form = writeEntry(secret, label, site))
            return form;
    }
    auto form = m_keyFile->protect(secret, label, site);
    m_error = m_keyFile->errorText();
    return form;
}

std::optional<QString> UserSecretStore::reveal(const QString &stored, const SecretSite &site)
{
    m_error.clear();
    m_unbound = false;
    if (stored.startsWith(keyringMarker))
        return readEntry(stored, site);
    auto secret = m_keyFile->reveal(stored, site);
    m_error = m_keyFile->errorText();
    m_unbound = m_keyFile->wasUnbound();
    return secret;
}

bool UserSecretStore::remove(const QString &label)
{
    m_error.clear();
    if (!keyringAnswers())
        return true;
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(label);
    const JobEnd end = runJob(job, entryMilliseconds);
    if (end.finished)
        delete job;
    if (end.finished && (end.error == QKeychain::NoError || end.error == QKeychain::EntryNotFound))
        return true;
    m_error = QStringLiteral("The desktop's keyring did not delete the password: %1.").arg(end.text);
    return false;
}

// Asked once: a read of an entry that is not there must come back "not found", not "no keyring".
bool UserSecretStore::keyringAnswers()
{
    if (!m_keyringAnswers) {
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setKey(probeKey);
        const JobEnd end = runJob(job, probeMilliseconds);
        if (end.finished)
            delete job;
        m_keyringAnswers = end.finished && (end.error == QKeychain::EntryNotFound || end.error == QKeychain::NoError);
    }
    return *m_keyringAnswers;
}

std::optional<QString> UserSecretStore::writeEntry(const QString &secret, const QString &label, const SecretSite &site)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(label);
    job->setTextData(QString::fromUtf8(siteHeader + site.bound() + '\n') + secret);
    const JobEnd end = runJob(job, entryMilliseconds);
    if (end.finished)
        delete job;
    if (!end.finished || end.error != QKeychain::NoError) {
        m_error = QStringLiteral("The desktop's keyring did not keep the password: %1.").arg(end.text);
        return std::nullopt;
    }
    return keyringMarker + QString::fromLatin1(label.toUtf8().toBase64(base64Url));
}

std::optional<QString> UserSecretStore::readEntry(const QString &stored, const SecretSite &site)
{
    const auto label = QByteArray::fromBase64Encoding(stored.mid(keyringMarker.size()).toLatin1(),
                                                      base64Url | QByteArray::AbortOnBase64DecodingErrors);
    if (!label) {
        m_error = QStringLiteral("The protected password is damaged; type the password again.");
        return std::nullopt;
    }
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(QString::fromUtf8(label.decoded));
    const JobEnd end = runJob(job, entryMilliseconds);
    std::optional<QString> secret;
    if (end.finished) {
        if (end.error == QKeychain::NoError)
            secret = job->textData();
        delete job;
    }
    if (secret && secret->startsWith(QLatin1String(siteHeader))) {
        // The site the entry was saved for, then the secret.
        const qsizetype hostEnd = secret->indexOf(QLatin1Char('\n'), siteHeader.size());
        const qsizetype userEnd = hostEnd < 0 ? -1 : secret->indexOf(QLatin1Char('\n'), hostEnd + 1);
        if (userEnd < 0 || secret->mid(siteHeader.size(), userEnd - siteHeader.size()).toUtf8() != site.bound()) {
            m_error = QStringLiteral("The password in the desktop's keyring was saved for another site; type it "
                                     "again.");
            return std::nullopt;
        }
        secret = secret->mid(userEnd + 1);
    } else if (secret) {
        // Kept before entries named their site.
        m_unbound = true;
    }
    if (!secret) {
        if (end.finished && end.error == QKeychain::EntryNotFound)
            m_error = QStringLiteral("The password is no longer in the desktop's keyring; type it again.");
        else
            m_error = QStringLiteral("The desktop's keyring did not give the password: %1.").arg(end.text);
    }
    return secret;
}

} // namespace

std::unique_ptr<SecretStore> makeUserSecretStore(const QString &keyFolder)
{
    return std::make_unique<UserSecretStore>(keyFolder);
}
