#pragma once

#include <QString>
#include <QStringList>

class Asker;

// The scripts the FTP runner (brindlecap-ftp) reads: one command a line. Line 3 carries the
// password in its protected form, which the runner opens. An argument holding a blank is
// written in double quotes; the runner has no escape, so a text holding a double quote cannot
// be carried as one argument (carries()).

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

// One file of a download: the listed name and the local file it is written to, the listed
// name in the spelling of a local file that has it in another letter case.
struct FtpDownloadItem {
    QString remoteName;
    QString localName;
};

namespace FtpScript {
QString fileName(); // ftp.txt
QString busyFileName(); // ftp2.txt, while ftp.txt cannot be replaced
QString listingName(); // ftp.dir
QString listingDoneName(); // ftp2.dir
QString errorName(); // ftp.err, where the runner appends a failed command's error

// The name as a script argument: in double quotes when it holds white space (which the runner
// splits at, or trims away at the ends).
QString argument(const QString &name);
// Whether the runner reads the text back exactly as one argument: no double quote and no line
// break in it.
bool carries(const QString &text);
// The label the script's protected password is kept under while the runner needs it.
QString secretLabel();

// Upload: "lcd" to the first file's folder, and again before each file of another folder.
QStringList uploadLines(const FtpScriptLogin &login, const QList<FtpUploadItem> &items);
// Listing of `pattern` (blanks around it dropped) in the remote folder into ftp.dir, then ftp2.dir.
QStringList listingLines(const FtpScriptLogin &login, const QString &dataFolder, const QString &pattern);
// Download of the items into the data folder.
QStringList downloadLines(const FtpScriptLogin &login, const QString &dataFolder, const QList<FtpDownloadItem> &items);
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
// character, and no double quote (which no script argument can carry, and no file name on
// Windows holds).
bool isBareRemoteName(const QString &name);

// True when Windows-1252, the listings' code page, holds every character of the text: any
// other character would be written as "?". (A script holding such a character is written in
// UTF-8 behind its byte-order mark, and the runner reads it so.)
bool fitsScriptCodePage(const QString &text);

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
