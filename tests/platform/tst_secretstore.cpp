#include "platform/secretstore.h"
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The keyring cases run only inside the session that tests/CMakeLists.txt starts for them
// (platform_secretkeyring): a private D-Bus with an unlocked keyring, HOME a fresh folder.
namespace {

const QByteArray keyringSessionVariable("BRINDLE_KEYRING_SESSION");
// The markers of the two forms.
const char keyFileMarker[] = "{BCP1}";
const char keyringMarker[] = "{BCK1}";
const auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
// The site the secrets of most cases are saved for.
const SecretSite Hawks{QStringLiteral("ftp.hawks.example"), QStringLiteral("coach")};

// A key and a key-file form of "pa55word" under it as they were written before forms named
// their site: the marker alone was the associated data.
QByteArray olderKey()
{
    QByteArray key(32, '\0');
    for (int i = 0; i < 32; ++i)
        key[i] = char((0x11 * i + 7) & 0xFF);
    return key;
}
const QString olderForm = QStringLiteral("{BCP1}oKGio6SlpqeoqaqrrK2ur7CxsrO0tba30bSaTzcUMgVQmRCXFwhqdHtet6wJPqeq");

// "unlocked", "locked", or "" outside the keyring session.
QString keyringSession()
{
    return qEnvironmentVariable(keyringSessionVariable.constData());
}

unsigned modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return unsigned(info.st_mode) & 07777;
}

void setMode(const QString &path, unsigned mode)
{
    if (::chmod(QFile::encodeName(path).constData(), mode_t(mode)) != 0)
        qFatal("cannot chmod %s", qPrintable(path));
}

// The files under `folder` that hold `secret` as bytes (UTF-8, or Latin-1 where it has that form).
QStringList filesHolding(const QString &folder, const QString &secret)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray bytes = readBytes(path);
        if (bytes.contains(secret.toUtf8()) || bytes.contains(secret.toLatin1()))
            found << path;
    }
    return found;
}

void verifyOneLine(const QString &form, const char *marker)
{
    QVERIFY2(form.startsWith(QLatin1String(marker)), qPrintable(form));
    QVERIFY(SecretStore::isProtected(form));
    for (const QChar c : form)
        QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7f && c != QLatin1Char(','), qPrintable(form));
}

} // namespace

class TestSecretStore : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;
    // Not there yet: the store makes it and its parent.
    QString keyFolder() const { return m_dir->path() + QStringLiteral("/config/brindlecap"); }
    QString keyPath() const { return keyFolder() + QStringLiteral("/secret.key"); }

private slots:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m_dir.reset(); }

    // The first protect makes the key, the user's alone in folders of his own; every later
    // store in that folder uses the same key and never writes it again.
    void keyFileMadeOnceAndShared()
    {
        auto first = makeKeyFileSecretStore(keyFolder());
        const auto form = first->protect(QStringLiteral("pa55word"), QStringLiteral("site 0"), Hawks);
        QVERIFY2(form, qPrintable(first->errorText()));
        QCOMPARE(modeOf(keyPath()), 0600u);
        QCOMPARE(QFileInfo(keyPath()).size(), 32);
        QCOMPARE(modeOf(keyFolder()), 0700u);
        QCOMPARE(modeOf(m_dir->path() + QStringLiteral("/config")), 0700u);
        const QByteArray key = readBytes(keyPath());

        auto second = makeKeyFileSecretStore(keyFolder());
        QCOMPARE(second->reveal(*form, Hawks), QStringLiteral("pa55word"));
        const auto again = second->protect(QStringLiteral("other"), QString(), Hawks);
        QVERIFY(again);
        QCOMPARE(first->reveal(*again, Hawks), QStringLiteral("other"));
        QCOMPARE(readBytes(keyPath()), key);
        QCOMPARE(QDir(keyFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("secret.key")});
    }

    // A form is one printable line without comma, with a fresh nonce each time, and hides the
    // secret; it opens to the very secret.
    void formsAreOneLineAndOpen_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("plain") << QStringLiteral("pa55word");
        QTest::newRow("comma, quotes, blanks") << QStringLiteral(" a,b\"c' ");
        QTest::newRow("line breaks and TAB") << QStringLiteral("one\r\ntwo\tthree\n");
        QTest::newRow("non-ASCII") << QStringLiteral("Pässwörd ñ 密码 🏈");
        QTest::newRow("one character") << QStringLiteral("x");
        QTest::newRow("long") << QString(2000, QLatin1Char('z'));
    }
    void formsAreOneLineAndOpen()
    {
        QFETCH(QString, secret);
        auto store = makeKeyFileSecretStore(keyFolder());
        const auto form = store->protect(secret, QStringLiteral("site"), Hawks);
        const auto twice = store->protect(secret, QStringLiteral("site"), Hawks);
        QVERIFY2(form && twice, qPrintable(store->errorText()));
        verifyOneLine(*form, keyFileMarker);
        verifyOneLine(*twice, keyFileMarker);
        QVERIFY(*form != *twice);
        if (secret.size() > 1)
            QVERIFY(!form->contains(secret));
        QCOMPARE(store->reveal(*form, Hawks), secret);
        QCOMPARE(makeKeyFileSecretStore(keyFolder())->reveal(*twice, Hawks), secret);
        QVERIFY(store->errorText().isEmpty());
    }

    // "" stays "" and plain values of older files come back as they are, both without a key.
    void emptyAndPlainValuesPassThrough_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain password") << QStringLiteral("hunter2");
        QTest::newRow("with comma") << QStringLiteral("a,b");
        QTest::newRow("marker cut short") << QStringLiteral("{BCP1");
        QTest::newRow("marker inside") << QStringLiteral("x{BCP1}AAAA");
    }
    void emptyAndPlainValuesPassThrough()
    {
        QFETCH(QString, stored);
        const std::unique_ptr<SecretStore> stores[] = {makeKeyFileSecretStore(keyFolder()),
                                                       makeUserSecretStore(keyFolder())};
        for (const auto &store : stores) {
            QVERIFY(!SecretStore::isProtected(stored));
            QCOMPARE(store->reveal(stored, Hawks), stored);
            QVERIFY(store->errorText().isEmpty());
        }
        QCOMPARE(makeKeyFileSecretStore(keyFolder())->protect(QString(), QStringLiteral("site"), Hawks), QString());
        QVERIFY(!QFileInfo::exists(keyFolder()));
    }

    // A form that was changed, cut, or made under another folder's key does not open, and
    // nothing else is made of it.
    void unopenableForms_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("nonce changed") << QStringLiteral("byte 0");
        QTest::newRow("ciphertext changed") << QStringLiteral("byte 26");
        QTest::newRow("tag changed") << QStringLiteral("byte last");
        QTest::newRow("cut short") << QStringLiteral("cut");
        QTest::newRow("shorter than nonce and tag") << QStringLiteral("short");
        QTest::newRow("marker alone") << QStringLiteral("bare");
        QTest::newRow("not base64") << QStringLiteral("not base64");
        QTest::newRow("other folder's key") << QStringLiteral("other key");
        QTest::newRow("key file gone") << QStringLiteral("key gone");
        QTest::newRow("keyring form") << QStringLiteral("keyring");
    }
    void unopenableForms()
    {
        QFETCH(QString, how);
        const QString secret = QStringLiteral("pa55word");
        auto store = makeKeyFileSecretStore(keyFolder());
        const auto form = store->protect(secret, QString(), Hawks);
        QVERIFY(form);
        const QString marker = QLatin1String(keyFileMarker);
        QByteArray box = QByteArray::fromBase64(form->mid(marker.size()).toLatin1(), base64Url);
        QCOMPARE(box.size(), 24 + secret.size() + 16);
        QString bad;
        if (how.startsWith(QLatin1String("byte"))) {
            const qsizetype at = how.endsWith(QLatin1String("last")) ? box.size() - 1 : how.mid(5).toInt();
            box[at] = char(box[at] ^ 0x01);
            bad = marker + QString::fromLatin1(box.toBase64(base64Url));
        } else if (how == QLatin1String("cut")) {
            bad = marker + QString::fromLatin1(box.chopped(1).toBase64(base64Url));
        } else if (how == QLatin1String("short")) {
            bad = marker + QString::fromLatin1(box.left(39).toBase64(base64Url));
        } else if (how == QLatin1String("bare")) {
            bad = marker;
        } else if (how == QLatin1String("not base64")) {
            bad = *form;
            bad[marker.size() + 3] = QLatin1Char(',');
        } else if (how == QLatin1String("other key")) {
            bad = *makeKeyFileSecretStore(m_dir->path() + QStringLiteral("/other"))->protect(secret, QString(), Hawks);
        } else if (how == QLatin1String("key gone")) {
            QVERIFY(QFile::remove(keyPath()));
            bad = *form;
        } else if (how == QLatin1String("keyring")) {
            bad = QLatin1String(keyringMarker) + QString::fromLatin1(QByteArray("site").toBase64(base64Url));
        }
        QVERIFY(SecretStore::isProtected(bad));
        auto fresh = makeKeyFileSecretStore(keyFolder());
        QCOMPARE(fresh->reveal(bad, Hawks), std::nullopt);
        QVERIFY(!fresh->errorText().isEmpty());
        if (how == QLatin1String("key gone")) {
            // Nor does the reveal make a new key.
            QVERIFY(!QFileInfo::exists(keyPath()));
            return;
        }
        QCOMPARE(store->reveal(bad, Hawks), std::nullopt);
        QVERIFY(!store->errorText().isEmpty());
        QCOMPARE(fresh->reveal(*form, Hawks), secret);
    }

    // A form opens only for the site it was saved for: the host as typed and the user name;
    // blanks around them do not count.
    void boundToTheSite_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("opens");
        QTest::newRow("same site") << "ftp.hawks.example" << "coach" << true;
        QTest::newRow("blanks around") << " ftp.hawks.example " << "coach " << true;
        QTest::newRow("another host") << "ftp.evil.example" << "coach" << false;
        QTest::newRow("another user") << "ftp.hawks.example" << "rep" << false;
        QTest::newRow("host in capitals") << "FTP.HAWKS.EXAMPLE" << "coach" << false;
        QTest::newRow("user moved into the host") << "ftp.hawks.example\ncoach" << "" << false;
        QTest::newRow("nothing") << "" << "" << false;
    }
    void boundToTheSite()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(bool, opens);
        auto store = makeKeyFileSecretStore(keyFolder());
        const auto form = store->protect(QStringLiteral("pa55word"), QStringLiteral("site 0"), Hawks);
        QVERIFY2(form, qPrintable(store->errorText()));
        auto fresh = makeKeyFileSecretStore(keyFolder());
        const auto secret = fresh->reveal(*form, {host, user});
        QCOMPARE(secret.has_value(), opens);
        QVERIFY(!fresh->wasUnbound());
        if (opens)
            QCOMPARE(*secret, QStringLiteral("pa55word"));
        else
            QVERIFY(fresh->errorText().contains(QLatin1String("another site")));
    }

    // A form written before forms named their site still opens, for any site, and says so: its
    // reader protects it again, bound.
    void olderUnboundFormOpens()
    {
        QVERIFY(QDir().mkpath(keyFolder()));
        writeFile(keyPath(), olderKey());
        setMode(keyPath(), 0600);
        auto store = makeKeyFileSecretStore(keyFolder());
        QCOMPARE(store->reveal(olderForm, Hawks), QStringLiteral("pa55word"));
        QVERIFY(store->wasUnbound());
        const auto bound = store->protect(QStringLiteral("pa55word"), QStringLiteral("site 0"), Hawks);
        QVERIFY(bound);
        QCOMPARE(store->reveal(*bound, Hawks), QStringLiteral("pa55word"));
        QVERIFY(!store->wasUnbound());
        QCOMPARE(store->reveal(*bound, {QStringLiteral("ftp.evil.example"), QStringLiteral("coach")}), std::nullopt);
        // The key file keeps no entries: there is nothing to delete.
        QVERIFY(store->remove(QStringLiteral("site 0")));
        QCOMPARE(store->reveal(*bound, Hawks), QStringLiteral("pa55word"));
    }

    // A key file others may read, or of another size, is refused and left exactly as it was:
    // making a new key would lose every password kept under the old one.
    void badKeyFilesRefused_data()
    {
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<int>("size");
        QTest::newRow("readable by others") << 0644u << 32;
        QTest::newRow("readable by the group") << 0640u << 32;
        QTest::newRow("writable by others") << 0602u << 32;
        QTest::newRow("too short") << 0600u << 31;
        QTest::newRow("too long") << 0600u << 33;
        QTest::newRow("empty") << 0600u << 0;
    }
    void badKeyFilesRefused()
    {
        QFETCH(unsigned, mode);
        QFETCH(int, size);
        const auto form = makeKeyFileSecretStore(keyFolder())->protect(QStringLiteral("pa55word"), QString(), Hawks);
        QVERIFY(form);
        const QByteArray good = readBytes(keyPath());
        QByteArray bytes = good.left(size);
        while (bytes.size() < size)
            bytes += good;
        bytes.truncate(size);
        writeFile(keyPath(), bytes);
        setMode(keyPath(), mode);

        auto store = makeKeyFileSecretStore(keyFolder());
        QCOMPARE(store->protect(QStringLiteral("new"), QString(), Hawks), std::nullopt);
        QVERIFY2(store->errorText().contains(keyPath()), qPrintable(store->errorText()));
        QCOMPARE(store->reveal(*form, Hawks), std::nullopt);
        QVERIFY(!store->errorText().isEmpty());
        QCOMPARE(readBytes(keyPath()), bytes);
        QCOMPARE(modeOf(keyPath()), mode);

        // Mended by hand, the key opens its forms again.
        writeFile(keyPath(), good);
        setMode(keyPath(), 0600);
        QCOMPARE(makeKeyFileSecretStore(keyFolder())->reveal(*form, Hawks), QStringLiteral("pa55word"));
    }

    // With no session bus, hence no keyring, the user's store protects through the key file.
    void userStoreWithoutKeyringUsesKeyFile()
    {
        if (!keyringSession().isEmpty())
            QSKIP("this process has a session bus");
        // Set before anything in this process reaches for the bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + m_dir->path()
                                                                  + QStringLiteral("/no-bus")));
        auto store = makeUserSecretStore(keyFolder());
        const auto form = store->protect(QStringLiteral("pa55word"), QStringLiteral("site 0"), Hawks);
        QVERIFY2(form, qPrintable(store->errorText()));
        verifyOneLine(*form, keyFileMarker);
        QCOMPARE(modeOf(keyPath()), 0600u);
        QCOMPARE(makeKeyFileSecretStore(keyFolder())->reveal(*form, Hawks), QStringLiteral("pa55word"));
        QCOMPARE(store->reveal(*form, Hawks), QStringLiteral("pa55word"));

        const QString entry = QLatin1String(keyringMarker) + QStringLiteral("c2l0ZSAw");
        QCOMPARE(store->reveal(entry, Hawks), std::nullopt);
        QVERIFY(!store->errorText().isEmpty());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // In the keyring: the form names the entry and holds nothing of the password, which lies
    // in no file in the clear; the keyring's own file changes; a fresh store opens it.
    void keyringKeepsThePassword_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << QStringLiteral("pa55word") << QStringLiteral("site 0");
        QTest::newRow("comma and line break") << QStringLiteral("a,b\r\nc") << QStringLiteral("site, 1");
        QTest::newRow("non-ASCII") << QStringLiteral("Pässwörd 密码") << QStringLiteral("Größe ftp");
    }
    void keyringKeepsThePassword()
    {
        if (keyringSession() != QLatin1String("unlocked"))
            QSKIP("needs the keyring session of platform_secretkeyring");
        QFETCH(QString, secret);
        QFETCH(QString, label);
        const QString keyrings = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/keyrings");
        const QByteArray keyringBefore = readBytes(keyrings + QStringLiteral("/login.keyring"));
        QVERIFY(!keyringBefore.isEmpty());

        auto store = makeUserSecretStore(keyFolder());
        const auto form = store->protect(secret, label, Hawks);
        QVERIFY2(form, qPrintable(store->errorText()));
        verifyOneLine(*form, keyringMarker);
        const QString named = QString::fromLatin1(label.toUtf8().toBase64(base64Url));
        QCOMPARE(*form, QLatin1String(keyringMarker) + named);
        QVERIFY(readBytes(keyrings + QStringLiteral("/login.keyring")) != keyringBefore);
        QCOMPARE(filesHolding(qEnvironmentVariable("HOME"), secret), QStringList());
        QCOMPARE(filesHolding(m_dir->path(), secret), QStringList());

        QCOMPARE(store->reveal(*form, Hawks), secret);
        auto fresh = makeUserSecretStore(keyFolder());
        QCOMPARE(fresh->reveal(*form, Hawks), secret);
        QVERIFY(fresh->errorText().isEmpty());
        QCOMPARE(makeKeyFileSecretStore(keyFolder())->reveal(*form, Hawks), std::nullopt);
    }

    // Protecting under the same label again replaces the entry; other labels keep their own.
    // An entry that is not there, or a damaged form, does not open. Key-file forms and plain
    // values still open beside the keyring.
    void keyringEntriesByLabel()
    {
        if (keyringSession() != QLatin1String("unlocked"))
            QSKIP("needs the keyring session of platform_secretkeyring");
        auto store = makeUserSecretStore(keyFolder());
        const auto first = store->protect(QStringLiteral("old"), QStringLiteral("site A"), Hawks);
        const auto other = store->protect(QStringLiteral("kept"), QStringLiteral("site B"), Hawks);
        const auto second = store->protect(QStringLiteral("new"), QStringLiteral("site A"), Hawks);
        QVERIFY2(first && other && second, qPrintable(store->errorText()));
        QCOMPARE(*second, *first);
        QCOMPARE(store->reveal(*first, Hawks), QStringLiteral("new"));
        QCOMPARE(store->reveal(*other, Hawks), QStringLiteral("kept"));

        const QString entry = QLatin1String(keyringMarker);
        const QStringList badForms = {entry + QStringLiteral("bmV2ZXIgd3JpdHRlbg"), // "never written"
                                      entry + QStringLiteral("!!")};
        for (const QString &bad : badForms) {
            QCOMPARE(store->reveal(bad, Hawks), std::nullopt);
            QVERIFY(!store->errorText().isEmpty());
        }

        // An entry opens for the site it was saved for alone: a site file that names another
        // host with this form is refused.
        QCOMPARE(store->reveal(*first, {QStringLiteral("ftp.evil.example"), QStringLiteral("coach")}), std::nullopt);
        QVERIFY2(store->errorText().contains(QLatin1String("another site")), qPrintable(store->errorText()));
        QCOMPARE(makeUserSecretStore(keyFolder())->reveal(*other, {Hawks.host, QStringLiteral("rep")}), std::nullopt);

        // Deleted, the entry is gone for every store; deleting what is not there is no failure.
        QVERIFY2(store->remove(QStringLiteral("site A")), qPrintable(store->errorText()));
        QCOMPARE(makeUserSecretStore(keyFolder())->reveal(*first, Hawks), std::nullopt);
        QVERIFY(store->remove(QStringLiteral("site A")));
        QCOMPARE(store->reveal(*other, Hawks), QStringLiteral("kept"));

        const auto fileForm = makeKeyFileSecretStore(keyFolder())->protect(QStringLiteral("in file"), QString(), Hawks);
        QVERIFY(fileForm);
        QCOMPARE(store->reveal(*fileForm, Hawks), QStringLiteral("in file"));
        QCOMPARE(store->reveal(QStringLiteral("plain"), Hawks), QStringLiteral("plain"));
        QCOMPARE(store->protect(QString(), QStringLiteral("site A"), Hawks), QString());
    }

    // A keyring that answers but will not take the entry (locked, and no one there to unlock
    // it) leaves the password to the key file.
    void lockedKeyringLeavesItToTheKeyFile()
    {
        if (keyringSession() != QLatin1String("locked"))
            QSKIP("needs the locked keyring session of platform_secretkeyringlocked");
        auto store = makeUserSecretStore(keyFolder());
        // The keyring does answer: an entry that is not there is reported so.
        QCOMPARE(store->reveal(QLatin1String(keyringMarker) + QStringLiteral("bmV2ZXIgd3JpdHRlbg"), Hawks), std::nullopt);
        QVERIFY2(store->errorText().contains(QLatin1String("no longer in the desktop's keyring")),
                 qPrintable(store->errorText()));
        const auto form = store->protect(QStringLiteral("pa55word"), QStringLiteral("site 0"), Hawks);
        QVERIFY2(form, qPrintable(store->errorText()));
        verifyOneLine(*form, keyFileMarker);
        QCOMPARE(modeOf(keyPath()), 0600u);
        QCOMPARE(makeUserSecretStore(keyFolder())->reveal(*form, Hawks), QStringLiteral("pa55word"));
        QVERIFY(store->errorText().isEmpty());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSecretStore)
#include "tst_secretstore.moc"
