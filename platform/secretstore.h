#pragma once

#include <QString>
#include <memory>
#include <optional>

// Keeps secrets (an FTP site's password) out of the program's text files: what a file holds in
// their place is a protected form that only this user can open.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The protected form of `secret`: one line of printable ASCII without comma, beginning with
    // a marker (isProtected). "" stays "". `label` names the secret where the back end keeps
    // secrets apart (a keyring entry); protecting under the same label again replaces it.
    // Nothing when it cannot be protected; errorText() says why.
    virtual std::optional<QString> protect(const QString &secret, const QString &label) = 0;
    // The secret behind a stored value. A protected form is opened; any other text is a plain
    // value written before passwords were protected and comes back as it is. Nothing when a
    // protected form cannot be opened (another user's, altered, or its key gone).
    virtual std::optional<QString> reveal(const QString &stored) = 0;
    virtual QString errorText() const = 0;

    // Whether a stored value carries a protected form rather than a plain value.
    static bool isProtected(const QString &stored);
};

// This user's store: the desktop's keyring when one answers, else authenticated encryption
// under a key kept in `keyFolder` (made on first use, readable by this user alone). Opens the
// protected forms of both.
std::unique_ptr<SecretStore> makeUserSecretStore(const QString &keyFolder);
// Authenticated encryption under the key in `keyFolder` only, never the keyring.
std::unique_ptr<SecretStore> makeKeyFileSecretStore(const QString &keyFolder);

// For tests: a reversible form with the marker, so tests can see that a file holds no password
// in the clear and that a protected line comes back.
class FakeSecretStore : public SecretStore {
public:
    std::optional<QString> protect(const QString &secret, const QString &label) override;
    std::optional<QString> reveal(const QString &stored) override;
    QString errorText() const override { return m_error; }
    bool refuse = false; // protect fails while set

private:
    QString m_error;
};
