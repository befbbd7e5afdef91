#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The site a secret was saved for: the host as typed and the user name (blanks around either
// do not count). A protected form opens only for the site it was made for, so a form copied
// into another site's file, or a file that names another host, does not give the secret away.
struct SecretSite {
    QString host;
    QString user;
    // The site as the forms bind it: each part percent-encoded, one a line.
    QByteArray bound() const;
};

// Keeps secrets (an FTP site's password) out of the program's text files: what a file holds in
// their place is a protected form that only this user can open.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The protected form of `secret`, bound to `site`: one line of printable ASCII without
    // comma, beginning with a marker (isProtected). "" stays "". `label` names the secret where
    // the back end keeps secrets apart (a keyring entry); protecting under the same label again
    // replaces it. Nothing when it cannot be protected; errorText() says why.
    virtual std::optional<QString> protect(const QString &secret, const QString &label, const SecretSite &site) = 0;
    // The secret behind a stored value. A protected form is opened when it was bound to `site`;
    // any other text is a plain value written before passwords were protected and comes back as
    // it is. Nothing when a protected form cannot be opened (bound to another site, another
    // user's, altered, or its key gone). A form written before forms were bound to a site opens
    // as before, and wasUnbound() then says that it is to be protected again.
    virtual std::optional<QString> reveal(const QString &stored, const SecretSite &site) = 0;
    // Deletes the secret kept under `label` (a keyring entry), when there is one. False when it
    // is there and cannot be deleted; errorText() says why.
    virtual bool remove(const QString &label) = 0;
    virtual QString errorText() const = 0;

    // The last reveal opened a form bound to no site.
    bool wasUnbound() const { return m_unbound; }

    // Whether a stored value carries a protected form rather than a plain value.
    static bool isProtected(const QString &stored);
    // The label a keyring form names; nothing for any other value.
    static std::optional<QString> keyringLabel(const QString &stored);

protected:
    bool m_unbound = false;
};

// This user's store: the desktop's keyring when one answers, else authenticated encryption
// under a key kept in `keyFolder` (made on first use, readable by this user alone). Opens the
// protected forms of both.
std::unique_ptr<SecretStore> makeUserSecretStore(const QString &keyFolder);
// Authenticated encryption under the key in `keyFolder` only, never the keyring.
std::unique_ptr<SecretStore> makeKeyFileSecretStore(const QString &keyFolder);

// For tests: a reversible form with the marker, so tests can see that a file holds no password
// in the clear and that a protected line comes back.
// The form carries its site in the clear, so tests can also write a form bound to no site.
class FakeSecretStore : public SecretStore {
public:
    std::optional<QString> protect(const QString &secret, const QString &label, const SecretSite &site) override;
    std::optional<QString> reveal(const QString &stored, const SecretSite &site) override;
    bool remove(const QString &label) override;
    QString errorText() const override { return m_error; }
    // A form bound to no site, as written before forms were bound.
    static QString unboundForm(const QString &secret);
    bool refuse = false; // protect fails while set
    QStringList removed; // the labels removed, in order

private:
    QString m_error;
};
