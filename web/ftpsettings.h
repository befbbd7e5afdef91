#pragma once

#include "platform/filenames.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class SecretStore;

// The fixed addresses the upload window compares hosts with and names in its messages. They
// are settings of the build (web/CMakeLists.txt).
namespace FtpAddresses {
QString ProductWebHost();
QString HostingServiceHost();
QString HostingServiceHostAlt();
QString HostingServiceName();
QString SupportAddress();
QString AolMemberHost();
QString AolMailDomain();
} // namespace FtpAddresses

// ftp.ini in the launch folder: the runner's and the browser's paths, the site chosen and the
// four format boxes.
struct FtpSettings {
    QString ftpProgram; // lblFtp
    QString browser;    // lblBrowser; "" opens pages in the desktop's browser
    int siteIndex = 0;  // -1 when no site was chosen
    std::array<int, 4> options{0, 0, 1, 0}; // chkOptions(0..3)
};

struct FtpSettingsRead {
    FtpSettings settings;
    // False when the file is missing or ends before its eighth value; what was read before
    // stands in `settings`, the rest as given to the reader.
    bool complete = false;
    bool siteIndexRead = false;
};

class FtpSettingsFile {
public:
    static QString fileName() { return QStringLiteral("ftp.ini"); }
    // Reads value by value over `defaults`: a comma or the line's end ends a value.
    static FtpSettingsRead read(const QString &path, const FtpSettings &defaults);
    static QStringList lines(const FtpSettings &settings);
    // Replaces the file whole or leaves it as it was.
    static FileStatus write(const QString &path, const FtpSettings &settings);
};

// sites.ini in the launch folder: one site name a line, in list order.
class FtpSiteListFile {
public:
    static QString fileName() { return QStringLiteral("sites.ini"); }
    // The names; nothing when the file cannot be read.
    static std::optional<QStringList> read(const QString &path);
    static FileStatus write(const QString &path, const QStringList &names);
};

// One site's values, as site<n>.ini holds them. The password is the plain one.
struct FtpSiteRecord {
    QString host;
    QString userName;
    QString password;
    QString remoteDir;
    QString lastUpdate;
    int savePassword = 0; // chkPassword: 0 clear, 1 ticked, 2 grey
    QString approval;     // "Approved" or ""
};

struct FtpSiteRead {
    FtpSiteRecord site;
    // False when the file is missing or ends before its seventh value.
    bool complete = false;
    // The Save Password value, when line 6 was reached.
    std::optional<int> savePassword;
    // Line 3 held a plain password (an older file): the next save writes it protected.
    bool plainPassword = false;
    // Line 3 held a protected form bound to no site (an older file): the next save binds it.
    bool unboundPassword = false;
    // Line 3 held a protected form that could not be opened (bound to another host or user,
    // altered, or its key gone); the password reads empty.
    bool passwordUnreadable = false;
};

// site<n>.ini in the launch folder: a file belongs to a position in the site list.
class FtpSiteFile {
public:
    static QString fileName(int position) { return QStringLiteral("site%1.ini").arg(position); }
    static FtpSiteRead read(const QString &path, SecretStore &secrets);
    // Line 3 holds the password's protected form, bound to the host and user name, while Save
    // Password is not clear, else nothing.
    // Fails, leaving the old file, when the password cannot be protected.
    static FileStatus write(const QString &path, const FtpSiteRecord &site, SecretStore &secrets);
    // The lines with the password line as given (the protected form).
    static QStringList lines(const FtpSiteRecord &site, const QString &passwordLine);
};
