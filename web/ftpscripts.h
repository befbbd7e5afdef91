#pragma once

#include <QString>
#include <QStringList>

class Asker;

// The scripts the FTP runner (brindlecap-ftp) reads: one command a line. Line 3 carries the
// password in its protected form, which the runner opens. An argument holding a blank is
// written in double quotes.

struct FtpScriptLogin {
    QString host;
    QString userName;
    QString protectedPassword;
    QString remoteDir;
    bool quit = true; // Auto Log Off: the script ends with "quit"
};

// One file of an upload: its folder (without a final "/"), its name and its remote name.
struct FtpUploadItem {
    QString folder;
    QString fileName;
    QString remoteName;
};

namespace FtpScript {
QString fileName(); // ftp.txt
QString busyFileName(); // ftp2.txt, while ftp.txt cannot be replaced
QString listingName(); // ftp.dir
QString listingDoneName(); // ftp2.dir
QString errorName(); // ftp.err, where the runner appends a failed command's error

// The name as a script argument: in double quotes when it holds a blank.
QString argument(const QString &name);

// Upload: "lcd" to the first file's folder, and again before each file of another folder.
QStringList uploadLines(const FtpScriptLogin &login, const QList<FtpUploadItem> &items);
// Listing of `pattern` (blanks around it dropped) in the remote folder into ftp.dir, then ftp2.dir.
QStringList listingLines(const FtpScriptLogin &login, const QString &dataFolder, const QString &pattern);
// Download of the names into the data folder.
QStringList downloadLines(const FtpScriptLogin &login, const QString &dataFolder, const QStringList &names);
} // namespace FtpScript

// A path's folder (before its last "/") and file name.
struct FtpLocalPath {
    QString folder;
    QString fileName;
};
FtpLocalPath splitLocalPath(const QString &path);

// True when the text holds a CR or LF, which would end an FTP command early.
bool holdsLineBreak(const QString &text);
// A listed name that may be fetched into the data folder: no folder part, no "..", no control
// character.
bool isBareRemoteName(const QString &name);

// The values the checks before an upload look at.
struct UploadCheckSite {
    QString host;
    QString userName;
    QString password;
    QString remoteDir;
    QString approval; // "Approved" once the agreement was accepted for the site
};

struct UploadCheckResult {
    bool go = false;
    bool approvedNow = false; // Yes to the agreement: the site is to be marked "Approved"
};

// The checks that both uploads run first, asking and telling through `asker`.
UploadCheckResult runUploadChecks(Asker &asker, const UploadCheckSite &site);

// The text the upload window shows for a state number of the FTP client.
QString ftpStateText(int state);
