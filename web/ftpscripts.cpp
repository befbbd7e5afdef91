/*
 * Builds the command lines of an FTP script for uploading, listing or downloading, and holds the
 * checks and wording around such a transfer. The three line builders share one shape: a common
 * head that opens the connection, logs in and sets both folders, then the transfer commands, then
 * an optional quit. They only return lines and neither write a file nor connect. Names pass into
 * the lines without being checked, so callers need the predicates here to refuse a name that a
 * script line cannot hold. The pre-upload checks talk to the user through the Asker and report
 * their outcome in a result value.
 */
#include "web/ftpscripts.h"

#include "platform/asker.h"
#include "platform/cp1252.h"
#include "platform/ftpclient.h"
#include "web/ftpsettings.h"

namespace FtpScript {

QString fileName() { return QStringLiteral("ftp.txt"); }
QString busyFileName() { return QStringLiteral("ftp2.txt"); }
// The listing script writes the same listing under this name first and under listingDoneName()
// second, so the two names have to differ.
QString listingName() { return QStringLiteral("ftp.dir"); }
QString listingDoneName() { return QStringLiteral("ftp2.dir"); }
// The same name as FtpScriptRunner::errorLogName() gives; the two must change together, or a
// reader of this one would look for a log that the runner writes elsewhere.
QString errorName() { return QStringLiteral("ftp.err"); }

QString secretLabel() { return QStringLiteral("FTP script"); }

namespace {
// Nothing inside the name is escaped, so a name that holds a double quote would end early when the
// line is read; carries() tells whether a text is free of them.
QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }
} // namespace

// Quotes only when some character is white space: my file.htm becomes "my file.htm" in quotes,
// while index.htm stays bare. An empty name comes back empty, not as a pair of quotes.
QString argument(const QString &name)
{
    for (const QChar c : name)
        if (c.isSpace())
            return quoted(name);
    return name;
}

// The two things quoting cannot carry: a double quote would close the quoted name, and a line
// break would split the command into two script lines. Blanks are fine, since argument() quotes
// them.
bool carries(const QString &text)
{
    return !text.contains(QLatin1Char('"')) && !holdsLineBreak(text);
}

namespace {

QString withoutFinalSlash(QString folder)
{
    // The size test keeps the root: "/data//" becomes "/data", but "/" stays "/" and does not turn
    // into an empty folder. An empty folder passes through unchanged.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QStringList head(const FtpScriptLogin &login, const QString &localFolder)
{
    // The order of the first three lines is fixed: after "open" the runner takes the next line as
    // the user name and the one after it as the password, so a line put between them would be sent
    // as a credential. The password goes in as its protected form, never opened here. The empty
    // line further down is skipped by the runner.
    return {QStringLiteral("open ") + login.host,
            login.userName,
            login.protectedPassword,
            QStringLiteral("hash"),
            QString(),
            QStringLiteral("lcd ") + argument(localFolder),
            QStringLiteral("cd ") + argument(login.remoteDir),
            QStringLiteral("prompt")};
}

void tail(const FtpScriptLogin &login, QStringList &lines)
{
    // Without quit the script ends with the connection still open, so lines typed by the user can
    // follow it.
    if (login.quit)
        lines << QStringLiteral("quit");
}

} // namespace

QStringList uploadLines(const FtpScriptLogin &login, const QList<FtpUploadItem> &items)
{
    // Tracks the local folder the script is in at this point; the head already changes to the
    // first item's folder, so the loop need not repeat it.
    QString folder = items.isEmpty() ? QString() : items.first().folder;
    QStringList lines = head(login, folder);
    for (const FtpUploadItem &item : items) {
        // A new lcd comes only where the folder differs from the item before. Items in folders A,
        // A, B give one lcd to B, whereas A, B, A give two more, so grouping items by folder keeps
        // the script short. The items' own order is kept.
        if (item.folder != folder) {
            folder = item.folder;
            lines << QStringLiteral("lcd ") + argument(folder);
        }
        lines << QStringLiteral("put ") + argument(item.fileName) + QLatin1Char(' ') + argument(item.remoteName);
    }
    tail(login, lines);
    return lines;
}

QStringList listingLines(const FtpScriptLogin &login, const QString &dataFolder, const QString &pattern)
{
    QStringList lines = head(login, withoutFinalSlash(dataFolder));
    const QString listed = argument(login.remoteDir + QLatin1Char('/') + pattern.trimmed());
    lines << QStringLiteral("ls ") + listed + QLatin1Char(' ') + listingName();
    // The runner runs one command at a time, so this second listing begins only after the first ls
    // has ended, and ftp2.dir is not written while ftp.dir still is.
    lines << QStringLiteral("ls ") + listed + QLatin1Char(' ') + listingDoneName();
    tail(login, lines);
    return lines;
}

QStringList downloadLines(const FtpScriptLogin &login, const QString &dataFolder, const QList<FtpDownloadItem> &items)
{
    QStringList lines = head(login, withoutFinalSlash(dataFolder));
    for (const FtpDownloadItem &item : items) {
        // Two names are read apart only when each is quoted.
        if (item.localName == item.remoteName)
            lines << QStringLiteral("get ") + argument(item.remoteName);
        else
            lines << QStringLiteral("get ") + quoted(item.remoteName) + QLatin1Char(' ') + quoted(item.localName);
    }
    tail(login, lines);
    return lines;
}

} // namespace FtpScript

// Splits at the last slash: "/a/b.txt" gives "/a" and "b.txt", "b.txt" gives an empty folder and
// the whole name, and "/a/" gives "/a" and an empty name.
FtpLocalPath splitLocalPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), path};
    // For "/b.txt" the slash is at 0 and left(0) would be empty, which is the answer for a path
    // with no folder at all; the root is therefore named outright.
    return {slash == 0 ? QStringLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

// Either character alone counts, because the script reader ends a line at CR LF, LF or CR.
bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Accepts a name only if it stays a single name when joined to a folder and written into a script
// line. Blanks are allowed, as quoting handles them.
bool isBareRemoteName(const QString &name)
{
    // Two dots are refused anywhere, not just as the whole name, so "a..b" fails as well as "..",
    // while "a.b" passes.
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    // Qt reads a name that starts with ":" as a resource path, wherever it is joined in.
    if (name.startsWith(QLatin1Char(':')))
        return false;
    // Slashes of both kinds would lead into another folder and a double quote would end a quoted
    // argument; the range below 0x20 takes in CR and LF, so no separate line break test is needed.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('"') || c.unicode() < 0x20 ||
            c.unicode() == 0x7F)
            return false;
    return true;
}

// The script is read as Windows-1252, so one character without a byte there is enough to refuse
// the text. Characters beyond the basic plane fail too, since each half of their surrogate pair is
// looked up alone. Empty text passes.
bool fitsScriptCodePage(const QString &text)
{
    for (const QChar c : text)
        if (Cp1252::byteFor(c.unicode()) < 0)
            return false;
    return true;
}

// Asks its questions in a fixed order and returns at the first one that stops the upload; go is
// set only at the very end, so each early return leaves it as the result was created. Some
// messages only advise and let the checks run on. The site is not changed, so keeping a new
// approval is left to the caller.
UploadCheckResult runUploadChecks(Asker &asker, const UploadCheckSite &site)
{
    using namespace FtpAddresses;
    UploadCheckResult result;
    const QString host = site.host.toLower();
    const QString user = site.userName.toLower();
    // A line break would end the command sent to the server and start another.
    for (const QString *text : {&site.host, &site.userName, &site.password, &site.remoteDir}) {
        if (holdsLineBreak(*text)) {
            asker.msgBox(QStringLiteral("The host, user name, password and remote directory must each be one line.  "
                                        "Please type them again without line breaks."));
            return result;
        }
    }
    if (host == ProductWebHost().toLower())
        asker.msgBox(QStringLiteral("You cannot upload files to ") + ProductWebHost() + QStringLiteral(".  Only ") +
                     HostingServiceHost() + QStringLiteral(" or ") + HostingServiceHostAlt());
    // Tested before the host, so when both are empty the user hears about the password first.
    // Which message appears depends on the host, then on the user name, both compared in lower
    // case; all three branches stop the upload.
    if (site.password.isEmpty()) {
        const QString title = QStringLiteral("Password Required");
        if (host == HostingServiceHost().toLower() || host == HostingServiceHostAlt().toLower()) {
            asker.msgBox(QStringLiteral("Please enter a password.  If you decide to use ") + HostingServiceHost() +
                             QStringLiteral(" to host your website please visit to ") + HostingServiceHost() +
                             QStringLiteral(" and sign up to get a password.  Your url will be http://") +
                             HostingServiceHost() +
                             QStringLiteral("/users/your_user_name.  Use the My Brindlecap Site host option to send "
                                            "files. You can also use any existing ftp sites you may already own.  "
                                            "Press <New> to create more sites. To find out more about our online "
                                            "packages (starting as low as $29 per year) visit our website today."),
                         Mb::OK, title);
            if (!site.remoteDir.startsWith(QLatin1String("/web")))
                asker.msgBox(QStringLiteral("Set your remote directory to /web if you are a ") + HostingServiceName() +
                             QStringLiteral(" customer"));
        } else if (user == QLatin1String("anonymous")) {
            asker.msgBox(QStringLiteral("Please enter a password.  For anonymous logins to /incoming directories use "
                                        "your email address as a password"),
                         Mb::OK, title);
        } else {
            asker.msgBox(QStringLiteral("Please enter a password to connect"), Mb::OK, title);
        }
        return result;
    }
    if (site.host.isEmpty()) {
        asker.msgBox(QStringLiteral("Please enter a host name or number"));
        return result;
    }
    // Only the exact text "Approved" skips the agreement; an empty or differently cased value asks
    // again.
    if (site.approval != QLatin1String("Approved")) {
        const int answer = asker.msgBox(
            QStringLiteral(
                "This FTP tool is provided to assist in the transmission of team/league information over the "
                "Internet.  It is the End User's sole responsibility to assure that the names of the players and "
                "the player's personal information has been approved for electronic distribution by each individual "
                "or, in the case of minors, by the parents of each individual.  Brindlecap Software Company is not "
                "responsible for any unauthorized transmissions or posting of such information.  The End User must "
                "accept full legal responsibility should any issues arise.  You (the End User) must accept this "
                "license agreement in order to use this feature of the software.\r\r"
                "This product requires the use of a third party FTP program (FTP.EXE) which is included with most "
                "versions of the MicroSoft Windows Operating System.  If you cannot locate this software (usually "
                "found in c:\\windows) on your computer, you can visit MicroSoft's website to download it.\r\r"
                "Press <YES> to approve of this agreement and continue.  Press <No> to cancel."),
            Mb::YesNo, QStringLiteral("FTP License Agreement"));
        asker.msgBox(QStringLiteral(
            "Your computer must be able to connect to the Internet to use this feature.  You must have an Internet "
            "account with an Internet Service Provider (ISP) then make sure you are logged on prior to using this "
            "feature.  Most versions of Windows will automatically connect if you are using MicroSoft's Internet "
            "Connection Wizard.  If you are an America Online user you must log on to AOL before pressing the "
            "<Submit> button. "));
        // Tested after the connection notice, so that notice is shown whichever answer was given;
        // anything but Yes then ends the checks.
        if (answer != Answer::Yes)
            return result;
        // Marks an approval given during this call, as opposed to one that site.approval already
        // carried.
        result.approvedNow = true;
        if (host != HostingServiceHost().toLower())
            asker.msgBox(QStringLiteral("Consider using ") + HostingServiceHost() +
                         QStringLiteral(" to host your team/league site.  There are many benefits like the ability "
                                        "to allow teams to submit game results, the ability to share your password, "
                                        "low annual fees starting at only $29 per year, plus much more.  Visit ") +
                         HostingServiceHost() + QStringLiteral(" to find out what is available"));
    }
    // Both parts must match, in any case and anywhere in the text: "/pub/Incoming" with user
    // "Anonymous" shows the note, "/pub" with the same user does not. It is advice only, and the
    // upload still goes ahead.
    if (site.remoteDir.toUpper().contains(QLatin1String("INCOMING")) &&
        site.userName.toUpper().contains(QLatin1String("ANONYMOUS")))
        asker.msgBox(QStringLiteral(
                         "NOTE: Logging in with anonymous to a upload files to an incoming directory has limitations.  "
                         "If the files you are sending already exist in the incoming directory you will not be able "
                         "to overwrite them.  The owner of the directory must remove the files from the incoming "
                         "directory first.  If this happens the FTP windows will disappear quickly and the message "
                         "<permission denied Overwrite> will appear.  Turn on the [x] Prompt for file rename to "
                         "rename each file if this occurs.  "),
                     Mb::OK, QStringLiteral("Anonymous FTP Limits"));
    result.go = true;
    return result;
}

// Takes a plain int, so a value with no case of its own can arrive; it is then shown as its number
// instead of an empty text.
QString ftpStateText(int state)
{
    switch (state) {
    case FtpState::None:
        return QStringLiteral("No state information is available.");
    case FtpState::Resolving:
        return QStringLiteral("Looking up the IP address for the remote server.");
    case FtpState::Resolved:
        return QStringLiteral("Found the IP address for the remote server.");
    case FtpState::Connecting:
        return QStringLiteral("Connecting to the remote server.");
    case FtpState::Connected:
        return QStringLiteral("Connected to the remote server.");
    case FtpState::Requesting:
        return QStringLiteral("Requesting information from the remote server.");
    case FtpState::RequestSent:
        return QStringLiteral("The request was sent successfully to the remote server.");
    case FtpState::Receiving:
        return QStringLiteral("Receiving a response from the remote server.");
    case FtpState::ResponseReceived:
        return QStringLiteral("The response was received successfully from the remote server.");
    case FtpState::Disconnecting:
        return QStringLiteral("Disconnecting from the remote server.");
    case FtpState::Disconnected:
        return QStringLiteral("Disconnected from the remote server.");
    case FtpState::Error:
        return QStringLiteral("An error has occurred while communicating with the remote server.");
    case FtpState::ResponseCompleted:
        return QStringLiteral("The request was completed, all data has been received.");
    default:
        return QStringLiteral("Unknown state: ") + QString::number(state);
    }
}
