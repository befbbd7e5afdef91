/*
 * Drives the settings files, script builders and upload checks directly, with no window and no FTP
 * server. File tests put bytes or a record into a temporary folder, go through the reader or
 * writer under test, and compare with literal bytes or with golden files from the test data
 * folder. A fake secret store takes the place of the real one, and a scripted asker answers the
 * message boxes in a fixed order. Where a test has a partner ending in _data, Qt Test runs it once
 * per row, and the row's columns must match the QFETCH names and types.
 */
#include "platform/asker.h"
#include "platform/secretstore.h"
#include "web/ftpscripts.h"
#include "web/ftpsettings.h"

#include "testfiles.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// The upload window's files: ftp.ini, sites.ini and site<n>.ini read value by value and written
// whole; the runner's scripts; the checks before an upload.

namespace {
// TEST_DATA_DIR must be a string literal from the build, since it is joined to the slash at
// compile time. The files reached through it are only read here; whatever a test writes goes into
// its own temporary folder.
QString data(const char *name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }

// The login shared by the script tests. Its values end up in golden files, so a change here also
// needs those files changed.
FtpScriptLogin hawksLogin(bool quit = true)
{
    FtpScriptLogin login;
    login.host = QStringLiteral("ftp.hawks.example");
    login.userName = QStringLiteral("coach");
    // The script builders get no secret store, so the login must bring its password already in
    // protected form.
    login.protectedPassword = FakeSecretStore::unboundForm(QStringLiteral("secret"));
    login.remoteDir = QStringLiteral("/web");
    login.quit = quit;
    return login;
}
} // namespace

// Each test that touches files makes its own QTemporaryDir, and no member is shared, so the tests
// do not depend on their order and can be run singly.
class TestFtpSettings : public QObject {
    Q_OBJECT
private slots:
    // The first closing writes the design values; they read back complete.
    void ftpIniGolden()
    {
        QTemporaryDir dir;
        FtpSettings s;
        s.ftpProgram = QStringLiteral("/opt/brindlecap/brindlecap-ftp");
        const QString path = dir.filePath("ftp.ini");
        QVERIFY(FtpSettingsFile::write(path, s));
        // The golden file has the mark <install> where the install folder goes. It must be
        // replaced before the comparison, or the bytes can never match the path set above.
        QByteArray golden = readBytes(data("ftp_first.ini"));
        golden.replace("<install>", "/opt/brindlecap");
        QCOMPARE(readBytes(path), golden);
        // The design passed here has no program set by the test, so the path compared below must
        // come from the file.
        const FtpSettingsRead read = FtpSettingsFile::read(path, FtpSettings());
        QVERIFY(read.complete);
        QCOMPARE(read.settings.ftpProgram, s.ftpProgram);
        QCOMPARE(read.settings.siteIndex, 0);
        QCOMPARE(read.settings.options, s.options);
    }

    // Each row is a whole ftp.ini with what must come out of it. The values are program, browser,
    // site index and then five boxes, so htmlBox, which is options[2], is the sixth value. In the
    // comma row "/x" lands in the index and reads as 0, and the boxes then begin 1, 0, 0, which
    // makes htmlBox 0.
    void ftpIniRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        // Kept apart from complete: a file can break off after its third value and still give a
        // valid site index, as the short row shows.
        QTest::addColumn<bool>("indexRead");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("htmlBox");
        // Eight values, the fewest that count as complete. The index is written with a leading
        // blank, which the reader must skip; a negative index has its minus sign in that place.
        const QByteArray full = "/usr/bin/ftp\r\n/usr/bin/firefox\r\n 2\r\n1\r\n0\r\n0\r\n1\r\n2\r\n";
        QTest::newRow("whole") << full << true << true << "/usr/bin/ftp" << "/usr/bin/firefox" << 2 << 0;
        QTest::newRow("no site chosen") << QByteArray("p\r\nb\r\n-1\r\n0\r\n0\r\n1\r\n0\r\n-1\r\n") << true << true
                                        << "p" << "b" << -1 << 1;
        // Line ends without CR are accepted too, and no stray character is left on the values.
        QTest::newRow("LF only") << QByteArray("p\nb\n 1\n0\n0\n0\n0\n1\n") << true << true << "p" << "b" << 1 << 0;
        // Three values: the site index stands, the boxes keep their design values.
        QTest::newRow("short") << QByteArray("p\r\nb\r\n 3\r\n") << false << true << "p" << "b" << 3 << 1;
        // The file ends before the index, so the index stays at the design's 0 and indexRead is
        // false. Without that flag this 0 could not be told from a 0 that was read.
        QTest::newRow("two lines") << QByteArray("p\r\nb\r\n") << false << false << "p" << "b" << 0 << 1;
        // With no value at all even the program stays as the caller's design has it.
        QTest::newRow("empty") << QByteArray() << false << false << "<design>" << "" << 0 << 1;
        // A comma ends a value: what follows it is the next value.
        QTest::newRow("comma in a path") << QByteArray("/opt/a,b\r\n/x\r\n 1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n") << true
                                         << true << "/opt/a" << "b" << 0 << 0;
        // The sixth value is 7, which no box can hold, so the design value 1 stays. The file still
        // counts as complete, because all eight values were there.
        QTest::newRow("not a box value") << QByteArray("p\r\nb\r\n 0\r\n0\r\n0\r\n7\r\n0\r\n0\r\n") << true << true
                                         << "p" << "b" << 0 << 1;
        // The length 22 is given because the text holds a NUL, at which a plain literal would end.
        // "xyz" as the index reads as 0, and an empty box line also reads as 0, not as the design
        // value 1.
        QTest::newRow("odd bytes") << QByteArray("\xff\x00\x81\r\n\r\nxyz\r\n\r\n\r\n\r\n\r\n\r\n", 22) << true
                                   << true << QString::fromLatin1("\xff", 1) + QChar(0) + QChar(0x81) << "" << 0 << 0;
        // A site index beyond int is held at int's end: past the list, not a number of chance.
        QTest::newRow("index beyond int") << QByteArray("p\r\nb\r\n 1e10\r\n0\r\n0\r\n1\r\n0\r\n0\r\n") << true << true
                                          << "p" << "b" << std::numeric_limits<int>::max() << 1;
        // The low end is held in the same way. Converting a double outside the range of int is
        // undefined in C++, so the limit has to be applied before the conversion.
        QTest::newRow("index below int") << QByteArray("p\r\nb\r\n-1e300\r\n0\r\n0\r\n1\r\n0\r\n0\r\n") << true
                                         << true << "p" << "b" << std::numeric_limits<int>::min() << 1;
        // The line is 3,145,728 bytes long, and the value is cut at 1,048,576 characters. Reading
        // ends there: the browser stays empty, index and box keep their design values, and the
        // file is not complete.
        QTest::newRow("huge line") << QByteArray(3 << 20, 'x') + "\r\n" << false << false
                                   << QString(1 << 20, QLatin1Char('x')) << "" << 0 << 1;
    }
    void ftpIniRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        QFETCH(bool, indexRead);
        QFETCH(QString, program);
        QFETCH(QString, browser);
        QFETCH(int, index);
        QFETCH(int, htmlBox);
        QTemporaryDir dir;
        const QString path = dir.filePath("ftp.ini");
        writeFile(path, bytes);
        FtpSettings design;
        // A mark that no row has in its bytes, so a program taken from the design can be told from
        // one read from the file.
        design.ftpProgram = QStringLiteral("<design>");
        const FtpSettingsRead read = FtpSettingsFile::read(path, design);
        QCOMPARE(read.complete, complete);
        QCOMPARE(read.siteIndexRead, indexRead);
        // currentDataTag() gives a char pointer; the QByteArray on the other side makes this a
        // comparison of the text and not of addresses. For this row the count of three shows that
        // the NUL in the middle did not end the value.
        if (QTest::currentDataTag() == QByteArray("odd bytes"))
            QCOMPARE(read.settings.ftpProgram.size(), 3);
        else
            QCOMPARE(read.settings.ftpProgram, program);
        QCOMPARE(read.settings.browser, browser);
        QCOMPARE(read.settings.siteIndex, index);
        QCOMPARE(read.settings.options[2], htmlBox);
    }

    // A missing file is no error of its own: the caller gets the design back, with both flags
    // false.
    void ftpIniMissing()
    {
        QTemporaryDir dir;
        FtpSettings design;
        design.ftpProgram = QStringLiteral("<design>");
        const FtpSettingsRead read = FtpSettingsFile::read(dir.filePath("ftp.ini"), design);
        QVERIFY(!read.complete);
        QVERIFY(!read.siteIndexRead);
        QCOMPARE(read.settings.ftpProgram, design.ftpProgram);
    }

    // Whole lines: a comma stays in a site's name; a missing file is told from an empty one.
    void siteList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sites.ini");
        // Must come before the write below, while the file does not exist yet. The result is then
        // without a value, so callers have to test it before they dereference it.
        QVERIFY(!FtpSiteListFile::read(path));
        const QStringList names = {QStringLiteral("My Brindlecap Site"), QStringLiteral("Hawks, varsity"),
                                   QString()};
        QVERIFY(FtpSiteListFile::write(path, names));
        // The empty third name is a bare line end. It must be read back as a name, or the list
        // would return one entry shorter than it was written.
        QCOMPARE(readBytes(path), QByteArray("My Brindlecap Site\r\nHawks, varsity\r\n\r\n"));
        QCOMPARE(*FtpSiteListFile::read(path), names);
        writeFile(path, QByteArray());
        // An empty file gives a list with no names, and not a list with one empty name.
        QCOMPARE(*FtpSiteListFile::read(path), QStringList());
        writeFile(path, readBytes(data("sites_first.ini")));
        QCOMPARE(*FtpSiteListFile::read(path),
                 (QStringList{QStringLiteral("My Brindlecap Site"), QStringLiteral("Site 2")}));
    }

    // The default site of the first run, byte for byte.
    void siteFileGolden()
    {
        QTemporaryDir dir;
        FakeSecretStore secrets;
        FtpSiteRecord site;
        site.host = QStringLiteral("teams.brindlecap.example");
        site.remoteDir = QStringLiteral("/web");
        const QString path = dir.filePath("site0.ini");
        // No password and no Save Password are set on the record, so this golden file does not
        // depend on how the fake store protects text.
        QVERIFY(FtpSiteFile::write(path, site, secrets));
        QCOMPARE(readBytes(path), readBytes(data("site0_first.ini")));
        const FtpSiteRead read = FtpSiteFile::read(path, secrets);
        QVERIFY(read.complete);
        QCOMPARE(read.site.host, site.host);
        QCOMPARE(read.site.remoteDir, site.remoteDir);
        // savePassword in the read result is an optional: 0 means the line was there and said no,
        // while no value means that the file ended before it.
        QCOMPARE(read.savePassword, std::optional<int>(0));
    }

    // Save Password decides whether line 3 holds the password; it is never there in the clear.
    void passwordLine_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("saved") << 1 << "pa ss";
        QTest::newRow("grey counts as saved") << 2 << "pa ss";
        QTest::newRow("clear: empty line") << 0 << "";
    }
    // Writes one record with the Save Password value of the row, looks at the raw lines and then
    // reads the file back. Only the password may differ between the rows; the box value itself,
    // grey 2 included, and the approval must survive.
    void passwordLine()
    {
        QFETCH(int, save);
        QFETCH(QString, readBack);
        QTemporaryDir dir;
        FakeSecretStore secrets;
        FtpSiteRecord site;
        site.host = QStringLiteral("ftp.hawks.example");
        site.userName = QStringLiteral("coach");
        site.password = QStringLiteral("pa ss");
        site.savePassword = save;
        site.approval = QStringLiteral("Approved");
        const QString path = dir.filePath("site1.ini");
        QVERIFY(FtpSiteFile::write(path, site, secrets));
        const QByteArray bytes = readBytes(path);
        // Holds for all rows: the clear text is missing both when the password is saved and when
        // it is left out.
        QVERIFY(!bytes.contains("pa ss"));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[2].startsWith("{FAKE}"), save != 0);
        QCOMPARE(lines[5], QByteArray(" ") + QByteArray::number(save) + "\r");
        const FtpSiteRead read = FtpSiteFile::read(path, secrets);
        QVERIFY(read.complete);
        QCOMPARE(read.site.password, readBack);
        // An empty password line must not be taken for a plain password either, so this holds for
        // the row with 0 as well.
        QVERIFY(!read.plainPassword);
        QCOMPARE(read.site.savePassword, save);
        QCOMPARE(read.site.approval, QStringLiteral("Approved"));
    }

    // A site file of an older version holds the password plain: it is read as the password and
    // the next save writes it protected.
    void plainPasswordRewrittenProtected()
    {
        QTemporaryDir dir;
        FakeSecretStore secrets;
        const QString path = dir.filePath("site0.ini");
        writeFile(path, "ftp.hawks.example\r\ncoach\r\nhunter2\r\n/web\r\n09-05-2026\r\n 1\r\nApproved\r\n");
        FtpSiteRead read = FtpSiteFile::read(path, secrets);
        QVERIFY(read.complete && read.plainPassword);
        QCOMPARE(read.site.password, QStringLiteral("hunter2"));
        QVERIFY(FtpSiteFile::write(path, read.site, secrets));
        QVERIFY(!readBytes(path).contains("hunter2"));
        read = FtpSiteFile::read(path, secrets);
        QVERIFY(!read.plainPassword);
        QCOMPARE(read.site.password, QStringLiteral("hunter2"));
    }

    // A password that cannot be protected is not written at all: the old file stands.
    void refusedProtectionKeepsTheOldFile()
    {
        QTemporaryDir dir;
        FakeSecretStore secrets;
        // Makes the fake store turn down the request to protect, which is the failure this test
        // needs.
        secrets.refuse = true;
        const QString path = dir.filePath("site0.ini");
        writeFile(path, "old\r\n");
        FtpSiteRecord site;
        site.host = QStringLiteral("h");
        site.password = QStringLiteral("secret");
        // Needed to reach the store at all: with 0 the password is left out and the write has
        // nothing to protect.
        site.savePassword = 1;
        const FileStatus status = FtpSiteFile::write(path, site, secrets);
        QVERIFY(!status);
        QVERIFY(status.text.contains(QLatin1String("could not be protected")));
        // The password has to be protected before the old file is touched; a writer that emptied
        // the file first would lose the user's settings here.
        QCOMPARE(readBytes(path), QByteArray("old\r\n"));
    }

    // Seven values make a site file complete, and Save Password is the sixth. In the comma row the
    // first six values are "ftp.a", "b", "u", an empty one, "/web" and "d", so Save Password reads
    // "d" as 0 although the file says 1 one line later.
    void siteFileRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("save"); // -1: line 6 not reached
        QTest::newRow("four lines") << QByteArray("h\r\nu\r\n\r\n/web\r\n") << false << "h" << "u" << -1;
        // Save Password is known here although the file is not complete; only the approval is
        // missing.
        QTest::newRow("six lines") << QByteArray("h\r\nu\r\n\r\n/web\r\nd\r\n 1\r\n") << false << "h" << "u" << 1;
        QTest::newRow("missing approval line read empty") << QByteArray("h\r\nu\r\n\r\n/web\r\nd\r\n 1\r\n\r\n")
                                                          << true << "h" << "u" << 1;
        // A comma cuts the host; the rest becomes the user name, and every value after moves on.
        QTest::newRow("comma in host") << QByteArray("ftp.a,b\r\nu\r\n\r\n/web\r\nd\r\n 1\r\n\r\n") << true
                                       << "ftp.a" << "b" << 0;
        QTest::newRow("empty") << QByteArray() << false << "" << "" << -1;
        // The length 7 leaves off the last LF, so the data ends in a lone CR. The control
        // characters before it come through unchanged, and the comma still parts host from user.
        QTest::newRow("binary") << QByteArray("\x01\x02,\x03\r\n\r\n", 7) << false << "\x01\x02" << "\x03" << -1;
    }
    void siteFileRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(int, save);
        QTemporaryDir dir;
        FakeSecretStore secrets;
        const QString path = dir.filePath("site3.ini");
        writeFile(path, bytes);
        const FtpSiteRead read = FtpSiteFile::read(path, secrets);
        QCOMPARE(read.complete, complete);
        QCOMPARE(read.site.host, host);
        QCOMPARE(read.site.userName, user);
        // -1 stands for an optional without a value; no row expects it as a number from the file.
        QCOMPARE(read.savePassword.value_or(-1), save);
    }

    // The scripts, byte for byte: the "lcd" per folder, the names with blanks quoted, the listing
    // pattern without its blanks, no "quit" without Auto Log Off.
    void scriptsGolden()
    {
        FtpScriptLogin noFolder = hawksLogin(false);
        noFolder.remoteDir.clear();
        // The last two items share a folder and the first has another, which gives the builder
        // both a change of folder and a repeat. One name has a blank, so plain and quoted names
        // stand in the same script.
        const QList<FtpUploadItem> items = {
            {QStringLiteral("/home/coach/a"), QStringLiteral("one.htm"), QStringLiteral("one.htm")},
            {QStringLiteral("/home/coach/b"), QStringLiteral("two.htm"), QStringLiteral("Two Pages.htm")},
            {QStringLiteral("/home/coach/b"), QStringLiteral("three.htm"), QStringLiteral("three.htm")}};
        QCOMPARE(crlf(FtpScript::uploadLines(noFolder, items)), readBytes(data("upload_two_folders.txt")));
        FtpScriptLogin noQuit = hawksLogin(false);
        // The folder has a blank inside and a slash at its end, and the pattern has blanks on both
        // sides, so this one call covers how each is cleaned or kept.
        QCOMPARE(crlf(FtpScript::listingLines(noQuit, QStringLiteral("/home/coach/my stats/"),
                                                     QStringLiteral("  *.tm "))),
                 readBytes(data("listing.txt")));
        QCOMPARE(crlf(FtpScript::downloadLines(hawksLogin(), QStringLiteral("/home/coach/stats/"),
                                                      {{QStringLiteral("hawks.tm"), QStringLiteral("hawks.tm")},
                                                       {QStringLiteral("old hawks.tm"), QStringLiteral("old hawks.tm")}})),
                 readBytes(data("download.txt")));
    }

    // What the runner splits at or trims is quoted; what it cannot read back whole is told.
    void scriptArguments_data()
    {
        // argument() and carries() are separate questions: argument() returns a quoted text even
        // for a name that cannot work, so a caller must ask carries() first.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("carried");
        QTest::newRow("plain") << "hawks.tm" << "hawks.tm" << true;
        QTest::newRow("blank") << "old hawks.tm" << "\"old hawks.tm\"" << true;
        // Without quotes the blank at the end would be trimmed, and the command would name another
        // file.
        QTest::newRow("blank at the end") << "hawks.tm " << "\"hawks.tm \"" << true;
        QTest::newRow("no-break space") << QStringLiteral("hawks.tm") + QChar(0xA0) << QStringLiteral("\"hawks.tm") + QChar(0xA0) + QLatin1Char('"') << true;
        // Quotes inside a name are not escaped. The result reads back as two arguments, x and
        // sample.tm, in place of one name, so carried is false.
        QTest::newRow("double quotes") << "x\" \"sample.tm" << "\"x\" \"sample.tm\"" << false;
        // Quoting does not help here, because a script is read line by line and the name would end
        // at the break.
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"" << false;
    }
    void scriptArguments()
    {
        QFETCH(QString, name);
        QFETCH(QString, argument);
        QFETCH(bool, carried);
        QCOMPARE(FtpScript::argument(name), argument);
        QCOMPARE(FtpScript::carries(name), carried);
    }

    // The folder comes without its closing slash, except for the root, where the slash is the
    // whole folder. A bare file name gives an empty folder, and the dot in ".local" does not
    // affect the split.
    void splitPaths()
    {
        QCOMPARE(splitLocalPath(QStringLiteral("/home/c/.local/a.htm")).folder, QStringLiteral("/home/c/.local"));
        QCOMPARE(splitLocalPath(QStringLiteral("/home/c/.local/a.htm")).fileName, QStringLiteral("a.htm"));
        QCOMPARE(splitLocalPath(QStringLiteral("/a.htm")).folder, QStringLiteral("/"));
        QCOMPARE(splitLocalPath(QStringLiteral("a.htm")).folder, QString());
    }

    // A bare name is one that can be used as a file name in the chosen folder without leading
    // anywhere else. Blanks and a leading dot are allowed; separators of either kind, control
    // characters, quotes and a colon in front are not.
    void bareNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bare");
        QTest::newRow("plain") << "hawks.tm" << true;
        QTest::newRow("blank inside") << "old hawks.tm" << true;
        QTest::newRow("dot file") << ".profile" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        // Two dots in a row are refused wherever they stand, and not only as the whole name. The
        // rule is stricter than paths need, so a harmless name like this one is turned down too.
        QTest::newRow("dots inside") << "a..b" << false;
        QTest::newRow("folder") << "web/hawks.tm" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\x" << false;
        // Written into a script, this name would end its own line and make "put x" a command of
        // its own.
        QTest::newRow("line break") << "a\r\nput x" << false;
        QTest::newRow("tab") << "a\tb" << false;
        // 0x7F lies above the blank, so a test for codes below 0x20 alone would let it through.
        QTest::newRow("delete") << QStringLiteral("a") + QChar(0x7F) << false;
        // The runner splits a line at quotes: this one would fetch x over sample.tm.
        QTest::newRow("double quotes") << "x\" \"sample.tm" << false;
        QTest::newRow("colon") << ":" << false;
        QTest::newRow("leading colon") << ":sample.tm" << false;
        // Only a colon in first place is refused.
        QTest::newRow("colon inside") << "a:b.tm" << true;
    }
    void bareNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, bare);
        QCOMPARE(isBareRemoteName(name), bare);
    }

    // answers and texts run in step: entry k of answers is the reply to the message that holds
    // entry k of texts. go tells whether the upload may start, and approved whether the user
    // accepted the agreement during this very run.
    void checks_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("approval");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("texts"); // a piece of each message, in order
        QTest::addColumn<bool>("go");
        QTest::addColumn<bool>("approved");
        const QString hosting = FtpAddresses::HostingServiceHost();
        QTest::newRow("hosting host, no password, /web: the password message alone")
            << hosting << "coach" << "" << "/web" << "" << QList<int>{Answer::OK}
            << QStringList{"Please enter a password.  If you decide to use " + hosting} << false << false;
        // The host is given in capitals and must still be known as the hosting host.
        QTest::newRow("hosting host, no password, other folder: and the /web hint")
            << hosting.toUpper() << "coach" << "" << "/pub" << "" << QList<int>{Answer::OK, Answer::OK}
            << QStringList{"Please enter a password.  If you decide", "Set your remote directory to /web if you "
                                                                      "are a Brindlecap Teams customer"}
            << false << false;
        QTest::newRow("second hosting host") << FtpAddresses::HostingServiceHostAlt() << "c" << "" << "/web" << ""
                                             << QList<int>{Answer::OK}
                                             << QStringList{"Please enter a password.  If you decide"} << false
                                             << false;
        // The capital A shows that the user name is compared without regard to case.
        QTest::newRow("anonymous") << "ftp.x.example" << "Anonymous" << "" << "/incoming" << ""
                                   << QList<int>{Answer::OK}
                                   << QStringList{"For anonymous logins to /incoming directories use your email"}
                                   << false << false;
        QTest::newRow("other") << "ftp.x.example" << "coach" << "" << "/web" << "" << QList<int>{Answer::OK}
                               << QStringList{"Please enter a password to connect"} << false << false;
        // A password is filled in, so the missing host is the only thing to report.
        QTest::newRow("no host") << "" << "coach" << "pw" << "/web" << "" << QList<int>{Answer::OK}
                                 << QStringList{"Please enter a host name or number"} << false << false;
        // The warning about the host does not end the checks. What stops this upload is the empty
        // password, reported by the second message.
        QTest::newRow("product host warns and goes on")
            << FtpAddresses::ProductWebHost() << "c" << "" << "/web" << "" << QList<int>{Answer::OK, Answer::OK}
            << QStringList{"You cannot upload files to " + FtpAddresses::ProductWebHost() + ".  Only " + hosting,
                           "Please enter a password to connect"}
            << false << false;
        QTest::newRow("agreement Yes, another host: the hosting offer")
            << "ftp.x.example" << "coach" << "pw" << "/web" << ""
            << QList<int>{Answer::Yes, Answer::OK, Answer::OK}
            << QStringList{"This FTP tool is provided", "Your computer must be able to connect",
                           "Consider using " + hosting}
            << true << true;
        QTest::newRow("agreement Yes, the hosting host: no offer")
            << hosting << "coach" << "pw" << "/web" << "" << QList<int>{Answer::Yes, Answer::OK}
            << QStringList{"This FTP tool is provided", "Your computer must be able to connect"} << true << true;
        // The connection note is shown even after No. The hosting offer is not, although the host
        // is a different one, because the checks end first.
        QTest::newRow("agreement No stops after the note")
            << "ftp.x.example" << "coach" << "pw" << "/web" << "" << QList<int>{Answer::No, Answer::OK}
            << QStringList{"This FTP tool is provided", "Your computer must be able to connect"} << false << false;
        // With the approval on record no message comes up. approved is false because nothing was
        // accepted in this run, so there is no new approval to store.
        QTest::newRow("approved goes straight on") << "ftp.x.example" << "coach" << "pw" << "/web" << "Approved"
                                                   << QList<int>{} << QStringList{} << true << false;
        // A password is given, so this is a note and not a stop. "Incoming" is found inside a
        // longer path and in other capitals.
        QTest::newRow("anonymous to incoming: the note, then on")
            << "ftp.x.example" << "anonymous" << "me@x.example" << "/pub/Incoming" << "Approved"
            << QList<int>{Answer::OK} << QStringList{"NOTE: Logging in with anonymous to a upload files"} << true
            << false;
        // In a script each of these values has a line of its own, so the text after the break
        // would be read as a further line. The approval is set so that no agreement message comes
        // into play.
        QTest::newRow("line break in the user name")
            << "ftp.x.example" << "coach\r\nDELE index.htm" << "pw" << "/web" << "Approved" << QList<int>{Answer::OK}
            << QStringList{"must each be one line"} << false << false;
        // A single LF is enough to be refused; it need not be CR LF.
        QTest::newRow("line break in the folder")
            << "ftp.x.example" << "coach" << "pw" << "/web\nx" << "Approved" << QList<int>{Answer::OK}
            << QStringList{"must each be one line"} << false << false;
    }
    void checks()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, folder);
        QFETCH(QString, approval);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, texts);
        QFETCH(bool, go);
        QFETCH(bool, approved);
        ScriptedAsker asker;
        // qFail marks the test as failed but does not leave the function, so the run goes on to
        // the comparisons below.
        asker.onFailure = [](const QString &why) { QTest::qFail(qPrintable(why), __FILE__, __LINE__); };
        // All answers are lined up before the checks run, since runUploadChecks asks and goes on
        // within a single call. value(k) gives an empty text, not a crash, if a row has fewer
        // texts than answers.
        for (int k = 0; k < answers.size(); ++k)
            asker.answerMsg(answers[k], texts.value(k));
        const UploadCheckResult result = runUploadChecks(asker, {host, user, password, folder, approval});
        // Together with the next line this pins the exact number of messages: no answer may be
        // left over, and no more messages may be shown than the row lists.
        QCOMPARE(asker.pending(), 0);
        QCOMPARE(asker.shown().size(), texts.size());
        QCOMPARE(result.go, go);
        QCOMPARE(result.approvedNow, approved);
        // The titles hang on how a message begins and not on the row, so they are checked here
        // once for all rows.
        for (const ScriptedAsker::Shown &shown : asker.shown()) {
            if (shown.text.startsWith(QLatin1String("Please enter a password")))
                QCOMPARE(shown.title, QStringLiteral("Password Required"));
            if (shown.text.startsWith(QLatin1String("This FTP tool")))
                QCOMPARE(shown.title, QStringLiteral("FTP License Agreement"));
            if (shown.text.startsWith(QLatin1String("NOTE:")))
                QCOMPARE(shown.title, QStringLiteral("Anonymous FTP Limits"));
        }
    }

    // The rows cover both ends of the known states, 0 and 12, and the first number past them. A
    // number without a text is shown as it is, sign included, so that it can still be reported.
    void stateTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "No state information is available.";
        QTest::newRow("4") << 4 << "Connected to the remote server.";
        QTest::newRow("8") << 8 << "The response was received successfully from the remote server.";
        QTest::newRow("11") << 11 << "An error has occurred while communicating with the remote server.";
        QTest::newRow("12") << 12 << "The request was completed, all data has been received.";
        QTest::newRow("unknown") << 13 << "Unknown state: 13";
        QTest::newRow("negative") << -2 << "Unknown state: -2";
    }
    void stateTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QCOMPARE(ftpStateText(state), text);
    }
};

// The moc file is included after this line because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
BRINDLE_TEST(TestFtpSettings)
#include "tst_ftpsettings.moc"
