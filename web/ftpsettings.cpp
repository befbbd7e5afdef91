/*
 * Loads and saves the FTP settings, the site list and the values of a single site. The readers of
 * the settings and of a site take one value at a time and return at the first one missing, so the
 * result holds what came before it, with flags telling how far the reading got. The writers build
 * a list of lines in the order the readers expect and pass it to one shared helper, which turns a
 * writer's error into a FileStatus. A site's password goes through the SecretStore both ways
 * together with host and user name, so these two must be known before it is opened or protected.
 */
#include "web/ftpsettings.h"

#include "platform/numtext.h"
#include "platform/secretstore.h"
#include "platform/textfile.h"

namespace FtpAddresses {
QString ProductWebHost() { return QStringLiteral(BRINDLE_PRODUCT_WEB_HOST); }
QString HostingServiceHost() { return QStringLiteral(BRINDLE_HOSTING_SERVICE_HOST); }
QString HostingServiceHostAlt() { return QStringLiteral(BRINDLE_HOSTING_SERVICE_HOST_ALT); }
QString HostingServiceName() { return QStringLiteral(BRINDLE_HOSTING_SERVICE_NAME); }
QString SupportAddress() { return QStringLiteral(BRINDLE_SUPPORT_ADDRESS); }
QString AolMemberHost() { return QStringLiteral(BRINDLE_AOL_MEMBER_HOST); }
QString AolMailDomain() { return QStringLiteral(BRINDLE_AOL_MAIL_DOMAIN); }
} // namespace FtpAddresses

namespace {

// A check box value as stored: only 0, 1 and 2 are values of a box.
std::optional<int> boxValue(const QString &text)
{
    // Compared as a double before the cast, so that 1.5 is refused instead of being cut to 1.
    const double v = NumText::Val(text);
    if (v == 0 || v == 1 || v == 2)
        return int(v);
    return std::nullopt;
}

// A host, folder, site name or program named with letters Windows-1252 lacks ("łódź.pl",
// "/drużyna") would come back with "?" in the code page: such a file is written in UTF-8 behind
// its byte-order mark, and read back either way.
FileStatus writeWhole(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (writer.writeLinesKeepingLetters(path, lines))
        return {};
    return {writer.errorNumber(), writer.errorString()};
}

} // namespace

FtpSettingsRead FtpSettingsFile::read(const QString &path, const FtpSettings &defaults)
{
    FtpSettingsRead result;
    // The defaults go in first, so every early return hands back a full record: a file ending
    // after its second value still gives the default site index and boxes.
    result.settings = defaults;
    FtpSettings &s = result.settings;
    TextFileReader file;
    if (!file.open(path))
        return result;
    ValueReader values(file, true);
    QString v;
    if (!values.readValue(v))
        return result;
    s.ftpProgram = v;
    if (!values.readValue(v))
        return result;
    s.browser = v;
    if (!values.readValue(v))
        return result;
    s.siteIndex = storedInt(NumText::Val(v));
    result.siteIndexRead = true;
    for (int k = 0; k < 4; ++k) {
        if (!values.readValue(v))
            return result;
        // A value that is no box state, such as 5, leaves this box at its default, and the reading
        // goes on with the next one.
        if (const std::optional<int> box = boxValue(v))
            s.options[size_t(k)] = *box;
    }
    // The eighth value repeats the site index and is not used.
    result.complete = values.readValue(v);
    return result;
}

// Eight lines in the order read() takes them: two programs, the site index, four boxes and the
// index again. The repeated index carries nothing new, but read() calls a file without it
// incomplete.
QStringList FtpSettingsFile::lines(const FtpSettings &s)
{
    QStringList out{s.ftpProgram, s.browser, NumText::Str(s.siteIndex)};
    for (int box : s.options)
        out << QString::number(box);
    out << QString::number(s.siteIndex);
    return out;
}

FileStatus FtpSettingsFile::write(const QString &path, const FtpSettings &settings)
{
    return writeWhole(path, lines(settings));
}

std::optional<QStringList> FtpSiteListFile::read(const QString &path)
{
    TextFileReader file;
    QStringList names;
    // A file without names gives an empty list, a failed read gives nullopt; a caller must keep
    // the two apart.
    if (!file.readAllKeepingLetters(path, names))
        return std::nullopt;
    return names;
}

FileStatus FtpSiteListFile::write(const QString &path, const QStringList &names)
{
    return writeWhole(path, names);
}

FtpSiteRead FtpSiteFile::read(const QString &path, SecretStore &secrets)
{
    FtpSiteRead result;
    TextFileReader file;
    if (!file.open(path))
        return result;
    ValueReader values(file, true);
    FtpSiteRecord &site = result.site;
    // The pointers stand in file order, which puts host and user name in place before reveal()
    // needs them below.
    QString *texts[] = {&site.host, &site.userName, &site.password, &site.remoteDir, &site.lastUpdate};
    for (QString *text : texts)
        if (!values.readValue(*text))
            return result;
    if (!site.password.isEmpty()) {
        // Judged on the text as stored, so it has to come before site.password is overwritten with
        // the opened one.
        result.plainPassword = !SecretStore::isProtected(site.password);
        // The password opens only for the host and user it was saved with.
        const std::optional<QString> plain = secrets.reveal(site.password, {site.host, site.userName});
        result.passwordUnreadable = !plain;
        // Asked right after reveal(), since wasUnbound() is not told which password is meant, and
        // just for a protected form that did open.
        result.unboundPassword = plain && !result.plainPassword && secrets.wasUnbound();
        site.password = plain.value_or(QString());
    }
    QString v;
    if (!values.readValue(v))
        return result;
    site.savePassword = boxValue(v).value_or(0);
    result.savePassword = site.savePassword;
    if (!values.readValue(site.approval))
        return result;
    result.complete = true;
    return result;
}

// The password line comes as its own argument and site.password is not looked at, so the plain
// password is not written by mistake.
QStringList FtpSiteFile::lines(const FtpSiteRecord &site, const QString &passwordLine)
{
    return {site.host,       site.userName,
            passwordLine,    site.remoteDir,
            site.lastUpdate, NumText::Str(site.savePassword),
            site.approval};
}

FileStatus FtpSiteFile::write(const QString &path, const FtpSiteRecord &site, SecretStore &secrets)
{
    QString passwordLine;
    if (site.savePassword != 0 && !site.password.isEmpty()) {
        const std::optional<QString> stored = secrets.protect(site.password, path, {site.host, site.userName});
        if (!stored)
            return {FileStatus::failure(70, path).number,
                    QStringLiteral("The password of %1 could not be protected: %2").arg(path, secrets.errorText())};
        passwordLine = *stored;
    }
    return writeWhole(path, lines(site, passwordLine));
}
