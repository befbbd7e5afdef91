// The key-file store: authenticated encryption (XChaCha20-Poly1305) under a random key that sits
// in the settings folder, readable by this user alone.
#include "platform/durablefile.h"
#include "platform/secretstore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sodium.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The library's sizes are 32 bytes for the key, 24 for the nonce and 16 for the tag. A secret of 5
// UTF-8 bytes thus makes a box of 24 + 5 + 16 = 45 bytes, which is 60 characters of base64 after
// the marker.
constexpr size_t KeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr qsizetype NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The marker of this form and of the keyring's, as SecretStore::isProtected knows them.
constexpr char markerText[] = "{BCP1}";
const QLatin1String marker(markerText);
const QLatin1String keyringMarker("{BCK1}");
const auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The associated data: the marker, so a form cannot be passed off under another version's
// marker, and the site the secret was saved for, so it opens for no other. Forms written before
// the site was bound carry the marker alone.
QByteArray associatedData(const SecretSite &site)
{
    // Host "files" and user "ann" give "{BCP1}", "files" and "ann" on three lines. Changing this
    // text in any way makes the forms already saved fail to open.
    return QByteArray(markerText) + '\n' + site.bound();
}
QByteArray unboundAssociatedData()
{
    return QByteArray(markerText);
}

// The key is loaded on first need and then held in memory for the object's life. Both protect and
// reveal pass through haveKey before they touch m_key; protect may create the key file, reveal may
// not.
class KeyFileSecretStore : public SecretStore {
public:
    explicit KeyFileSecretStore(const QString &keyFolder) : m_folder(QDir::cleanPath(keyFolder)) {}
    // sodium_memzero is used because a plain fill just before the object dies may be optimised
    // away.
    ~KeyFileSecretStore() override { sodium_memzero(m_key.data(), m_key.size()); }

    std::optional<QString> protect(const QString &secret, const QString &label, const SecretSite &site) override;
    std::optional<QString> reveal(const QString &stored, const SecretSite &site) override;
    // The key file keeps no entries: a form lives in the file that holds it.
    bool remove(const QString &) override
    {
        m_error.clear();
        return true;
    }
    QString errorText() const override { return m_error; }

private:
    // Needs the key loaded, a box of at least NonceSize + TagSize bytes, and `plain` already sized
    // to the box less those two, since the library writes straight into it.
    bool open(const QByteArray &box, const QByteArray &associated, QByteArray &plain);
    // Whether a missing key file may be created. A new key could not open an old form, so reading
    // asks with No.
    enum class Make { No, Yes };

    QString keyPath() const { return m_folder + QStringLiteral("/secret.key"); }
    bool haveKey(Make make);
    bool readKey(int fd);
    bool makeKey();
    bool makeFolder();
    // Returns false so that a caller can record the message and leave in one statement.
    bool fail(const QString &text)
    {
        m_error = text;
        return false;
    }

    QString m_folder;
    QString m_error;
    std::array<unsigned char, KeySize> m_key{};
    // m_key holds a usable key only while this is true; before that it is zeros.
    bool m_haveKey = false;
};

std::optional<QString> KeyFileSecretStore::protect(const QString &secret, const QString &, const SecretSite &site)
{
    m_error.clear();
    if (secret.isEmpty())
        return QString();
    if (!haveKey(Make::Yes))
        return std::nullopt;
    QByteArray plain = secret.toUtf8();
    // The box is laid out as nonce, encrypted text, tag. The nonce travels with the form because
    // opening needs the same one.
    QByteArray box(NonceSize + plain.size() + TagSize, '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    // A nonce must not repeat under one key. A fresh random one is drawn for each form, so the
    // same secret protected twice gives two different texts.
    randombytes_buf(nonce, NonceSize);
    unsigned long long boxed = 0;
    const QByteArray associated = associatedData(site);
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + NonceSize, &boxed,
                                               reinterpret_cast<const unsigned char *>(plain.constData()),
                                               plain.size(), reinterpret_cast<const unsigned char *>(associated.constData()),
                                               associated.size(), nullptr, nonce, m_key.data());
    // Wipes the UTF-8 copy made here; the caller's string is left as it is.
    sodium_memzero(plain.data(), plain.size());
    // The URL alphabet adds just "-" and "_" to letters and digits, and no padding is written,
    // which keeps the form to one line without a comma.
    return marker + QString::fromLatin1(box.toBase64(base64Url));
}

bool KeyFileSecretStore::open(const QByteArray &box, const QByteArray &associated, QByteArray &plain)
{
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    unsigned long long opened = 0;
    return crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char *>(plain.data()), &opened,
                                                      nullptr, nonce + NonceSize, box.size() - NonceSize,
                                                      reinterpret_cast<const unsigned char *>(associated.constData()),
                                                      associated.size(), nonce, m_key.data()) == 0;
}

std::optional<QString> KeyFileSecretStore::reveal(const QString &stored, const SecretSite &site)
{
    m_error.clear();
    m_unbound = false;
    if (!stored.startsWith(marker)) {
        if (!isProtected(stored))
            return stored;
        if (stored.startsWith(keyringMarker))
            m_error = QStringLiteral("The password is kept in the desktop's keyring, which is not used here.");
        else
            m_error = QStringLiteral("The password is protected in a form this program cannot open.");
        return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(marker.size()).toLatin1(),
                                                        base64Url | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &box = decoded.decoded;
    // Nonce and tag take 40 bytes, so anything shorter cannot be a box, and the size computed for
    // `plain` below would be negative.
    if (!decoded || box.size() < NonceSize + TagSize) {
        m_error = QStringLiteral("The protected password is damaged; type the password again.");
        return std::nullopt;
    }
    if (!haveKey(Make::No))
        return std::nullopt;
    QByteArray plain(box.size() - NonceSize - TagSize, '\0');
    // The site-bound form is tried first, then the older one. The tag covers the associated data,
    // so a form bound to another site fails both tries and is not mistaken for an unbound one.
    bool opened = open(box, associatedData(site), plain);
    if (!opened && open(box, unboundAssociatedData(), plain)) {
        opened = true;
        m_unbound = true;
    }
    if (!opened) {
        m_error = QStringLiteral("The protected password cannot be opened: it was saved for another site, changed, "
                                 "or protected under another key than %1. Type the password again.")
                      .arg(keyPath());
        return std::nullopt;
    }
    QString secret = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), plain.size());
    return secret;
}

// The key is read once; with Make::Yes a missing key file is made.
bool KeyFileSecretStore::haveKey(Make make)
{
    // Once loaded, the key is not read again, so a later change to the file goes unnoticed by this
    // object.
    if (m_haveKey)
        return true;
    // The library must be started before the random and cipher calls. It returns 1 when already
    // started, so only a negative result is a failure.
    if (sodium_init() < 0)
        return fail(QStringLiteral("The encryption library could not start."));
    // Without this check an empty folder would put the key at "/secret.key".
    if (m_folder.isEmpty())
        return fail(QStringLiteral("No folder is set for the key file."));
    const QString path = keyPath();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved at once, since the calls that build the message may change it.
        const int error = errno;
        // Only a file that does not exist may lead to a new key. A file that is there but cannot
        // be opened, for lack of permission say, is an error.
        if (error != ENOENT)
            return fail(QStringLiteral("The key file %1 cannot be read: %2.").arg(path, systemText(error)));
        if (make == Make::No)
            return fail(QStringLiteral("The key file %1 is gone, so the protected password cannot be opened. "
                                       "Type the password again.")
                            .arg(path));
        return makeKey();
    }
    const bool ok = readKey(fd);
    ::close(fd);
    return ok;
}

// A key file that others may read or change no longer keeps anything secret, and one of the
// wrong size is not ours: either is refused and left alone, since making a new key would lose
// every password kept under the old one.
bool KeyFileSecretStore::readKey(int fd)
{
    const QString path = keyPath();
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks below concern the very file that
    // is then read.
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        return fail(QStringLiteral("The key file %1 cannot be read: %2.").arg(path, systemText(error)));
    }
    if (!S_ISREG(info.st_mode))
        return fail(QStringLiteral("The key file %1 is not a file.").arg(path));
    // The mask picks the group's and others' bits: 0600 leaves 0 and passes, 0640 leaves 040 and
    // is refused.
    if ((info.st_mode & 077) != 0)
        return fail(QStringLiteral("The key file %1 can be read or changed by other users, so it is not used. "
                                   "Allow its owner alone to read it (chmod 600), then type the passwords again.")
                        .arg(path));
    if (info.st_size != off_t(KeySize))
        return fail(QStringLiteral("The key file %1 is damaged (it must hold %2 bytes, it holds %3); it was left "
                                   "as it is.")
                        .arg(path)
                        .arg(KeySize)
                        .arg(qlonglong(info.st_size)));
    size_t got = 0;
    // A read may return fewer bytes than asked, say 20 and then 12, so it goes on until the key is
    // full. An interrupted call is repeated; an early end of file sets no errno and is reported as
    // EIO.
    while (got < KeySize) {
        const ssize_t n = ::read(fd, m_key.data() + got, KeySize - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            sodium_memzero(m_key.data(), m_key.size());
            return fail(QStringLiteral("The key file %1 cannot be read: %2.").arg(path, systemText(error)));
        }
        got += size_t(n);
    }
    m_haveKey = true;
    return true;
}

// The new key is written whole under a temporary name and then given the key file's name only
// if no key file has appeared meanwhile (another copy of the program, the FTP runner): an
// existing key is never replaced.
bool KeyFileSecretStore::makeKey()
{
    if (!makeFolder())
        return false;
    const QString path = keyPath();
    QByteArray temporary = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    // mkostemp replaces the X's in `temporary` itself, so the buffer then holds the real name for
    // the rename and the unlink. It lies beside the key file because a rename or hard link cannot
    // cross file systems.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return fail(QStringLiteral("The key file %1 cannot be made: %2.").arg(path, systemText(error)));
    }
    std::array<unsigned char, KeySize> key{};
    randombytes_buf(key.data(), key.size());
    int error = 0;
    // Sets exactly 0600, whatever the umask has taken away.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        error = errno;
    for (size_t put = 0; error == 0 && put < KeySize;) {
        const ssize_t n = ::write(fd, key.data() + put, KeySize - put);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n < 0 ? errno : EIO;
        else
            put += size_t(n);
    }
    // The contents must reach the disk before the key file's name is given, or a crash could leave
    // that name on an incomplete key.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // The descriptor is closed on failure too, and an earlier error is kept over one from close.
    if (::close(fd) != 0 && error == 0)
        error = errno;

    const QByteArray target = QFile::encodeName(path);
    bool raced = false;
    if (error == 0
        && ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
        error = errno;
        // A file system without the no-replace rename: a hard link cannot replace either.
        if (error == EINVAL || error == ENOSYS || error == ENOTSUP)
            error = ::link(temporary.constData(), target.constData()) == 0 ? 0 : errno;
        // EEXIST from the rename or from the link means the same: someone else's key file came
        // first.
        raced = error == EEXIST;
    }
    ::unlink(temporary.constData());
    if (raced) {
        sodium_memzero(key.data(), key.size());
        // Drops the key made here and reads the one that won. Make::No keeps this from coming back
        // into makeKey, so the two cannot call each other without end.
        return haveKey(Make::No);
    }
    if (error != 0) {
        sodium_memzero(key.data(), key.size());
        return fail(QStringLiteral("The key file %1 cannot be made: %2.").arg(path, systemText(error)));
    }
    DurableSteps::syncFolder(m_folder);
    m_key = key;
    sodium_memzero(key.data(), key.size());
    m_haveKey = true;
    return true;
}

// Folders made here are this user's alone.
bool KeyFileSecretStore::makeFolder()
{
    // Walks up to the nearest folder that exists, putting each missing one in front, so parents
    // are made before children. With "/a" there and "/a/b/c" wanted, the list is "/a/b", "/a/b/c".
    QStringList missing;
    for (QString at = m_folder; !at.isEmpty() && !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        // A root is its own parent; stopping there keeps the loop from running for ever.
        if (up == at)
            break;
        at = up;
    }
    for (const QString &folder : missing) {
        // EEXIST is accepted because another process may have made the folder since the walk. Such
        // a folder keeps the mode it has.
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0 || errno == EEXIST)
            continue;
        const int error = errno;
        return fail(QStringLiteral("The folder %1 for the key file cannot be made: %2.")
                        .arg(folder, systemText(error)));
    }
    return true;
}

} // namespace

std::unique_ptr<SecretStore> makeKeyFileSecretStore(const QString &keyFolder)
{
    // Neither the folder nor the key file is touched here; problems with them show at the first
    // protect or reveal that needs the key.
    return std::make_unique<KeyFileSecretStore>(keyFolder);
}
