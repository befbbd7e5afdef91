// The upload window's commands that move files: Upload Now over the FTP client, Upload Old,
// Remote Directory and Download through the runner's scripts, Preview, Email and Quit.

#include "web/frmwebpagesmade.h"

#include "platform/clock.h"
#include "platform/filenames.h"
#include "platform/ftpclient.h"
#include "platform/launcher.h"
#include "platform/numtext.h"
#include "platform/secretstore.h"
#include "platform/textfile.h"
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/shellstate.h"
#include "web/ftptrust.h"
#include "web/mailmessage.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {

// How often the listing's wait looks for the runner's files.
constexpr int ListingCheckMs = 250;

// The suffix for the closing status lines. It is empty when there is no client or the session was
// encrypted, so callers append it without a test of their own.
QString plainFtpNote(const FtpClient *client)
{
    if (client && client->plainFtp())
        return QStringLiteral("  (plain FTP, not encrypted)");
    return QString();
}

} // namespace

// ---------------------------------------------------------------- shared steps

void frmWebPagesMade::removeDataFile(const QString &name)
{
    // Folder and name are joined without a separator, so dataFolder() has to end in one;
    // quitWindow cuts it off again where it needs the bare folder.
    QFile::remove(dataFolder() + name);
}

// Copies the window's current texts into one record and lets runUploadChecks judge them and ask
// its own questions. False means the caller must stop before it touches a script or the network.
bool frmWebPagesMade::uploadChecks()
{
    UploadCheckSite site;
    site.host = txtHost.Text();
    site.userName = txtUserName.Text();
    site.password = txtPassword.Text();
    site.remoteDir = txtRemoteDir.Text();
    site.approval = lblLicenseApproval.Caption();
    const UploadCheckResult result = runUploadChecks(m_app.prompts(), site);
    // The caption is also the input to the next check through site.approval, so an approval is
    // kept here even when the check as a whole says no.
    if (result.approvedNow)
        lblLicenseApproval.setCaption(QStringLiteral("Approved"));
    return result.go;
}

// The remote name of one file: its own name, or what the user types for it.
static std::optional<QString> remoteNameFor(App &app, const CheckBox &rename, const QString &fileName)
{
    // An empty result means that this one file is left out. The user has been told by then, so
    // callers only skip it.
    if (rename.Value() == CheckBox::Unchecked)
        return fileName;
    // The present name is offered as the default, so accepting the box unchanged keeps it. An
    // empty answer is read as a refusal for this file.
    const QString answer = app.prompts().inputBox(QStringLiteral("Enter new file name for ") + fileName,
                                                  QStringLiteral("Rename files"), fileName);
    if (answer.isEmpty()) {
        app.prompts().msgBox(fileName + QStringLiteral(" is not sent: no new name was entered for it."));
        return std::nullopt;
    }
    // The answer becomes part of a script line or of a remote path, and both must stay on one
    // line.
    if (holdsLineBreak(answer)) {
        app.prompts().msgBox(QStringLiteral("A file name must be one line.  ") + fileName +
                             QStringLiteral(" is not sent."));
        return std::nullopt;
    }
    return answer;
}

// Turns the window's list into upload items in list order, asking for new names on the way. False
// comes back only for an empty list. True can still leave items empty when every file was skipped,
// so the caller has to test that itself. skipped is reset here, while items is only appended to.
bool frmWebPagesMade::fileLoop(QList<FtpUploadItem> &items, int &skipped)
{
    skipped = 0;
    if (lstFilesMade.ListCount() == 0) {
        m_app.prompts().msgBox(QStringLiteral("Problem writing script file. Please check your disk"));
        return false;
    }
    ShellState &shell = m_app.record<ShellState>();
    for (int k = 0; k < lstFilesMade.ListCount(); ++k) {
        lstFilesMade.setListIndex(k);
        const QString entry = lstFilesMade.List(k);
        // An empty entry ends the list, and whatever stands after it is not looked at.
        if (entry.isEmpty())
            break;
        const FtpLocalPath path = splitLocalPath(entry);
        // The working folder follows the file in hand, so after the loop it is the folder of the
        // last file examined, skipped or not.
        shell.WorkFolder = path.folder;
        // The script's lines split at double quotes: such a name would send another file.
        if (!FtpScript::carries(path.folder) || !FtpScript::carries(path.fileName)) {
            m_app.prompts().msgBox(entry + QStringLiteral(" is not sent: the FTP program cannot take a name that "
                                                          "holds a double quote."));
            ++skipped;
            continue;
        }
        const std::optional<QString> remote = remoteNameFor(m_app, chkFileRename, path.fileName);
        if (!remote) {
            ++skipped;
            continue;
        }
        // remoteNameFor tests a typed name only for emptiness and line breaks, so a name such as
        // a"b.htm gets this far and is stopped here.
        if (!FtpScript::carries(*remote)) {
            m_app.prompts().msgBox(path.fileName + QStringLiteral(" is not sent: the FTP program cannot take a name "
                                                                  "that holds a double quote."));
            ++skipped;
            continue;
        }
        items.append({path.folder, path.fileName, *remote});
    }
    return true;
}

// Builds the login part shared by the upload, listing and download scripts. When ok comes back
// false the user has been told and protectedPassword is empty, so the caller must not write a
// script from the result.
FtpScriptLogin frmWebPagesMade::scriptLogin(bool &ok)
{
    FtpScriptLogin login;
    login.host = txtHost.Text();
    login.userName = txtUserName.Text();
    login.remoteDir = txtRemoteDir.Text();
    login.quit = chkQuit.Value() != CheckBox::Unchecked;
    // The script never holds the password in the clear; the runner opens the protected form.
    const std::optional<QString> stored =
        m_app.secrets().protect(txtPassword.Text(), FtpScript::secretLabel(), {login.host, login.userName});
    ok = stored.has_value();
    if (!ok)
        m_app.prompts().msgBox(QStringLiteral("The password could not be protected for the FTP program: ") +
                               m_app.secrets().errorText());
    login.protectedPassword = stored.value_or(QString());
    return login;
}

// Writes the script into the data folder and returns its full path in path, which is set even when
// the writing fails. The callers protect the password first, so a failure here has to take that
// password back.
bool frmWebPagesMade::writeScript(const QString &name, const QStringList &lines, QString &path)
{
    path = dataFolder() + name;
    TextFileWriter writer;
    // A folder or file such as "Łódź Lions" would reach the runner as "?ód? Lions" in the code
    // page, so such a script is written in UTF-8 behind its byte-order mark.
    if (writer.writeLinesKeepingLetters(path, lines))
        return true;
    // No runner comes to read the password kept for the script.
    m_app.secrets().remove(FtpScript::secretLabel());
    m_app.prompts().msgBox(QStringLiteral("Problem writing script file. Please check your disk"));
    return false;
}

// Checks each text that goes into a listing or download script and stops at the first bad one.
// downloadFiles has no pattern and passes an empty one, which holds no break.
bool frmWebPagesMade::loginIsOneLine(const QString &pattern)
{
    // A line break would end a script's command early and start another.
    for (const QString &text : {txtHost.Text(), txtUserName.Text(), txtPassword.Text(), txtRemoteDir.Text(), pattern})
        if (holdsLineBreak(text)) {
            m_app.prompts().msgBox(QStringLiteral("The host, user name, password, remote directory and file pattern "
                                                  "must each be one line.  Please type them again without line "
                                                  "breaks."));
            return false;
        }
    return true;
}

// Starts the FTP program with the script's path as its only argument and returns without waiting
// for it. On false the user has been told and the password kept for the script is gone, so the
// script cannot be used later.
bool frmWebPagesMade::startRunner(const QString &scriptPath)
{
    // ftp.ini keeps the FTP program's full path, so after the program moved (another computer,
    // another folder) it named the one left behind: the one beside the program takes over.
    const QString beside = QDir::cleanPath(m_app.installFolder() + QStringLiteral("/brindlecap-ftp"));
    const auto runs = [](const QString &path) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    // A caption that still names a runnable file is kept, even when another copy lies beside the
    // program. If neither runs, the caption stays too, and the message below shows that path.
    if (!runs(lblFtp.Caption()) && runs(beside))
        lblFtp.setCaption(beside);
    const QString program = lblFtp.Caption();
    if (!program.isEmpty() && m_app.launcher().startProgram(program, {scriptPath}))
        return true;
    // Reached for an empty caption as well as for a start that failed. No runner will read the
    // password, so it is not left behind.
    m_app.secrets().remove(FtpScript::secretLabel());
    m_app.prompts().msgBox(QStringLiteral("Could not find file ") + program +
                           QStringLiteral("\r\rPress Set FTP and locate FTP.EXE (usually in c:\\windows or "
                                          "c:\\windows\\system32 or your Brindlecap directory) on your disk.  If "
                                          "you are missing FTP.EXE visit ") +
                           FtpAddresses::SupportAddress() + QStringLiteral(" to download it"));
    return false;
}

// ---------------------------------------------------------------- Upload Now

void frmWebPagesMade::Inet1_StateChanged(int state)
{
    const QString text = ftpStateText(state);
    if (lblStatus.Caption() != text)
        lblStatus.setCaption(text);
    // The message is shown before the mark and m_requestDone are set, so the waiting upload goes
    // on only after the user has closed it. An "Error" mark already standing keeps it from being
    // shown twice, and m_quietErrors silences it while the session is being closed.
    if (state == FtpState::Error) {
        if (m_stopMark != QLatin1String("Error") && !m_quietErrors)
            m_app.prompts().msgBox(QStringLiteral(
                "There was an error trying to connect to the website.  Please check your Internet connection and the "
                "site spelling, usernames and passwords and try again"));
        m_stopMark = QStringLiteral("Error");
    }
    // Only these two states end a request; others just change the status text. m_wait is null when
    // the end is reported before a wait has begun, and then m_requestDone alone carries the news.
    if (state == FtpState::Error || state == FtpState::ResponseCompleted) {
        m_requestDone = true;
        if (m_wait)
            m_wait->quit();
    }
}

void frmWebPagesMade::Image3_Click()
{
    // The click only leaves a mark and wakes the wait. The question itself is asked in uploadNow,
    // by its await step or, when no wait was running, before the next file is started.
    m_stopMark = QStringLiteral("Cancel");
    if (m_wait)
        m_wait->quit();
}

void frmWebPagesMade::Timer1_Timer()
{
    // Adds a dot at each tick as a sign of life. The row starts afresh when uploadNow sets a new
    // caption for the next file.
    lblFileUploading.setCaption(lblFileUploading.Caption() + QLatin1Char('.'));
}

// Runs a nested event loop until the request ends, the stop icon is clicked or the window goes
// away. The window stays live meanwhile, so it can be destroyed during the wait: after Gone the
// caller must return without touching a member.
frmWebPagesMade::WaitEnd frmWebPagesMade::waitForRequest()
{
    const QPointer<frmWebPagesMade> self(this);
    // The conditions are tested again after each wake-up, since quit says only that something
    // happened. A request that ended before the call is seen here and no loop is started.
    while (!m_requestDone && m_stopMark != QLatin1String("Cancel") && !m_unloaded) {
        QEventLoop loop;
        // m_wait points at a local loop, so it has to be null again before the loop goes out of
        // scope; the click and state handlers call quit through it.
        m_wait = &loop;
        m_waiting = true;
        loop.exec();
        // This test comes before the two resets below, which would otherwise write into a
        // destroyed window.
        if (!self)
            return WaitEnd::Gone;
        m_wait = nullptr;
        m_waiting = false;
    }
    if (m_unloaded)
        return WaitEnd::Gone;
    // A finished request wins over a stop clicked at the same moment. The result is then Done
    // while the mark still says "Cancel", and uploadNow asks its question before the next file.
    if (m_requestDone)
        return m_stopMark == QLatin1String("Error") ? WaitEnd::Failed : WaitEnd::Done;
    return WaitEnd::Stopped;
}

// Undoes the display that uploadNow sets up: the timer stops and the two icons change places
// again. The Gone exits leave it out because no window remains to restore.
void frmWebPagesMade::endProgress()
{
    m_timer1->setEnabled(false);
    Image2.setVisible(true);
    Image3.setVisible(false);
    lblFileUploading.setCaption(QStringLiteral("Complete"));
    lblFileUploading.setVisible(false);
}

// Sends the listed files one after another over the window's own client. Each file is one Put
// request followed by a wait in a nested event loop, so self has to be tested after each wait. A
// failed file ends the run at once; otherwise the session is closed with a request of its own, and
// the status line says how far the upload came.
void frmWebPagesMade::uploadNow()
{
    if (!uploadChecks())
        return;
    if (lstFilesMade.ListCount() == 0) {
        m_app.prompts().msgBox(QStringLiteral("Problem writing script file. Please check your disk"));
        return;
    }
    if (m_client) {
        // The callback goes before the cancel, so a state the old client still reports cannot set
        // m_requestDone or the stop mark for the new upload.
        m_client->onStateChanged = nullptr;
        m_client->cancel();
    }
    m_client = m_app.makeFtpClient();
    m_client->onStateChanged = [this](int state) { Inet1_StateChanged(state); };
    FtpSite site;
    site.host = txtHost.Text();
    site.user = txtUserName.Text();
    site.password = txtPassword.Text();
    site.caFile = ftpTrustedCertificates(m_app.settings());
    // A refused site leaves before the timer and icons are changed, so there is no display to
    // restore.
    if (!m_client->setSite(site)) {
        m_app.prompts().msgBox(QStringLiteral("Unable to connect to Internet.  Please make sure you are connected to "
                                              "the Internet before you continue"));
        return;
    }
    // A stop mark left by the last upload belongs to it, not to this one.
    m_stopMark.clear();
    // Errors are shown while files are being sent; the closing part turns them off.
    m_quietErrors = false;
    m_timer1->setEnabled(true);
    Image3.setVisible(true);
    Image2.setVisible(false);
    lblFileUploading.setCaption(QStringLiteral("Logging On"));

    const QPointer<frmWebPagesMade> self(this);
    // m_client keeps the ownership. This pointer is good only while the window lives, which is one
    // more reason to return at once after Gone.
    FtpClient *client = m_client.get();
    // Starts a request; the client refuses one while it still works on another.
    auto start = [this, client](const FtpRequest &request) {
        // A client that refuses although it is idle gets up to three tries, while a busy one is
        // given up at the first. m_requestDone is cleared before each try, never after, so that an
        // end reported during execute is not lost.
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_requestDone = false;
            if (client->execute(request))
                return true;
            if (client->busy())
                return false;
        }
        return false;
    };
    // Waits for the request in hand; the stop icon asks `question`. Yes: the caller leaves.
    enum class Outcome { Ended, Left, Gone };
    // Ended covers success and failure alike; the caller tells them apart by the stop mark. Any
    // answer but Yes goes back to waiting for the same request.
    auto await = [this, &self](const QString &question) {
        for (;;) {
            const WaitEnd end = waitForRequest();
            if (!self || end == WaitEnd::Gone)
                return Outcome::Gone;
            if (end != WaitEnd::Stopped)
                return Outcome::Ended;
            const int answer = m_app.prompts().msgBox(question, Mb::YesNo);
            if (!self)
                return Outcome::Gone;
            // Only a "Cancel" mark is cleared. An "Error" that arrived while the question stood
            // open has to survive for the caller.
            if (m_stopMark == QLatin1String("Cancel"))
                m_stopMark.clear();
            if (answer == Answer::Yes)
                return Outcome::Left;
        }
    };

    ShellState &shell = m_app.record<ShellState>();
    int listed = 0, sent = 0;
    QString failedFile;
    bool cancelled = false;
    for (int k = 0; k < lstFilesMade.ListCount(); ++k) {
        lstFilesMade.setListIndex(k);
        const QString entry = lstFilesMade.List(k);
        if (entry.isEmpty())
            break;
        // Counted before the rename question, so a file left out there still counts as listed.
        // With three files and one refused name, sent ends at 2 and listed at 3: the status reads
        // "Upload ended: 2 of 3 file(s) sent" and the date stays as it was.
        ++listed;
        const FtpLocalPath path = splitLocalPath(entry);
        shell.WorkFolder = path.folder;
        const std::optional<QString> remote = remoteNameFor(m_app, chkFileRename, path.fileName);
        if (!self)
            return;
        if (!remote)
            continue;
        lblStatus.setCaption(QStringLiteral("Saving ") + path.fileName);
        FtpRequest request;
        request.kind = FtpRequest::Kind::Put;
        request.localPath = entry;
        // With "www" as the remote directory and "index.htm" as the name, the path is
        // "www/index.htm".
        request.remotePath = txtRemoteDir.Text() + QLatin1Char('/') + *remote;
        lblFileUploading.setCaption(QStringLiteral("Uploading File \r") + path.fileName + QLatin1Char('\r'));
        lblFileUploading.setVisible(true);
        // Catches a stop clicked while no wait was running, or just as the previous file finished.
        if (m_stopMark == QLatin1String("Cancel")) {
            if (m_app.prompts().msgBox(QStringLiteral("Cancel Upload?"), Mb::YesNo) == Answer::Yes) {
                // The mark must go before the closing part, because waitForRequest returns at once
                // while it says "Cancel".
                m_stopMark.clear();
                cancelled = true;
                break;
            }
            m_stopMark.clear();
        }
        // A request that could not be started is made to look like one that failed, so the error
        // branch below reports it and ends the run.
        if (!start(request)) {
            m_requestDone = true;
            m_stopMark = QStringLiteral("Error");
        }
        // The request may have ended already, inside start or by being refused. There is nothing
        // to wait for then.
        const Outcome outcome = m_requestDone ? Outcome::Ended : await(QStringLiteral("Cancel Upload?"));
        if (outcome == Outcome::Gone)
            return;
        if (outcome == Outcome::Left) {
            // The file in hand goes on to its end; nothing after it is sent.
            cancelled = true;
            break;
        }
        if (m_stopMark == QLatin1String("Error")) {
            failedFile = path.fileName;
            const QString why = client->errorText();
            m_app.prompts().msgBox(path.fileName + QStringLiteral(" could not be sent") +
                                   (why.isEmpty() ? QString() : QStringLiteral(": ") + why) +
                                   QStringLiteral(".  The files after it were not sent."));
            if (!self)
                return;
            break;
        }
        ++sent;
    }

    // After a failed file no close request is sent and the date of the last update is left alone.
    if (!failedFile.isEmpty()) {
        endProgress();
        lblStatus.setCaption(QStringLiteral("Upload stopped: ") + failedFile + QStringLiteral(" was not sent") +
                             plainFtpNote(client));
        return;
    }

    // Closing: the file in hand (after a cancel) ends first, then the server is left.
    if (cancelled)
        lblFileUploading.setCaption(QStringLiteral("Logging Off"));
    m_quietErrors = true;
    // The client takes no new request while it is busy, so the close has to wait for the file in
    // hand. If the user answers Yes here, start finds the client still busy, returns false and the
    // close is left out.
    if (client->busy() && await(QStringLiteral("Exit from Server ?")) == Outcome::Gone)
        return;
    FtpRequest close;
    close.kind = FtpRequest::Kind::Close;
    if (start(close)) {
        const Outcome outcome = await(QStringLiteral("Exit from Server ?"));
        if (outcome == Outcome::Gone)
            return;
        // Leaving at once: the close request is dropped.
        if (outcome == Outcome::Left)
            client->cancel();
    }
    endProgress();
    // Only an upload whose every file was confirmed sent counts as done.
    if (!cancelled && sent == listed) {
        lblStatus.setCaption(QStringLiteral("Upload Operation Complete") + plainFtpNote(client));
        lblDate.setCaption(NumText::generalDate(m_app.clock().now()));
    } else {
        lblStatus.setCaption((cancelled ? QStringLiteral("Upload cancelled")
                                        : QStringLiteral("Upload ended: %1 of %2 file(s) sent").arg(sent).arg(listed)) +
                             plainFtpNote(client));
    }
    // Drops a mark left by the closing part, for instance an error that was kept quiet there.
    m_stopMark.clear();
}

// ---------------------------------------------------------------- the runner's scripts

void frmWebPagesMade::uploadOld()
{
    // A script left in the data folder is simply deleted. Only when it cannot be deleted is it
    // taken as still in use, and this upload then goes on under the second file name.
    QString scriptName = FtpScript::fileName();
    const QString script = dataFolder() + scriptName;
    if (QFileInfo::exists(script) && !QFile::remove(script)) {
        m_app.prompts().beep();
        m_app.prompts().msgBox(QStringLiteral("Error # ") + NumText::Str(75) +
                               QStringLiteral(" Script Running...\r\rYou cannot run FTP until the current FTP process "
                                              "is complete.  If the process is complete but the FTP window is still "
                                              "visible type > quit and then press enter."));
        scriptName = FtpScript::busyFileName();
    }
    if (!uploadChecks())
        return;
    QList<FtpUploadItem> items;
    int skipped = 0;
    if (!fileLoop(items, skipped))
        return;
    // fileLoop has given the reason for each skipped file, so this only says that nothing remains.
    if (items.isEmpty()) {
        m_app.prompts().msgBox(QStringLiteral("No file is left to send."));
        return;
    }
    bool ok = false;
    // The password is protected only after the checks and the rename questions, so leaving at one
    // of those keeps nothing behind in the secret store.
    const FtpScriptLogin login = scriptLogin(ok);
    if (!ok)
        return;
    QString path;
    if (!writeScript(scriptName, FtpScript::uploadLines(login, items), path))
        return;
    // The runner goes on alone: the window cannot know whether the files arrive, so the last
    // update stays as it was.
    startRunner(path);
}

// The cancel button and the panel take turns: whichever state is set, exactly one of them is made
// visible.
void frmWebPagesMade::showWaitingForListing(bool on)
{
    cmdCancel.setVisible(on);
    Panel3D1.setVisible(!on);
}

void frmWebPagesMade::cmdCancel_Click()
{
    // The tag is the flag that remoteDirectory's wait tests. The panel has to be brought back
    // here, because that wait returns without doing so after a cancel. The runner itself is not
    // told.
    cmdCancel.setTag(QStringLiteral("Cancel"));
    showWaitingForListing(false);
    if (m_wait)
        m_wait->quit();
}

// Has the runner list the remote folder and waits for the files it writes. The two programs share
// nothing but the data folder, so the wait looks for those files at intervals in a nested event
// loop, which keeps the cancel button working.
void frmWebPagesMade::remoteDirectory()
{
    lstFtpDirectory.Clear();
    if (!loginIsOneLine(txtOpenFile.Text()))
        return;
    bool ok = false;
    const FtpScriptLogin login = scriptLogin(ok);
    if (!ok)
        return;
    QString path;
    if (!writeScript(FtpScript::fileName(),
                     FtpScript::listingLines(login, dataFolder(), txtOpenFile.Text()), path))
        return;
    const QString listing = dataFolder() + FtpScript::listingName();
    const QString done = dataFolder() + FtpScript::listingDoneName();
    const QString failed = dataFolder() + FtpScript::errorName();
    // Files from an earlier run would be taken for this run's answer at the first look, so they
    // must be gone before the runner starts.
    for (const QString &file : {listing, done, failed})
        QFile::remove(file);
    // A "Cancel" left from the last listing would end the new wait before it began.
    cmdCancel.setTag(QString());
    showWaitingForListing(true);
    if (!startRunner(path)) {
        // Nothing is coming: the list is shown again at once.
        showWaitingForListing(false);
        return;
    }

    // The runner writes ftp2.dir once ftp.dir is whole, or ftp.err when a command failed.
    const QPointer<frmWebPagesMade> self(this);
    enum class Found { Nothing, Listing, Failure };
    // The marker file alone is not enough: the listing must also be readable, or the look falls
    // through to the error file and otherwise to another try.
    auto look = [&]() {
        if (QFileInfo::exists(done)) {
            QStringList lines;
            TextFileReader reader;
            if (reader.readAll(listing, lines))
                return Found::Listing;
        }
        if (QFileInfo::exists(failed))
            return Found::Failure;
        return Found::Nothing;
    };
    Found found = look();
    m_listingTimer = m_app.clock().makeTimer();
    m_listingTimer->setInterval(ListingCheckMs);
    // The timer only wakes the loop. The files are looked at in the loop below, after the window
    // is known to be alive.
    m_listingTimer->onTimer = [this] {
        if (m_wait)
            m_wait->quit();
    };
    m_listingTimer->setEnabled(true);
    while (found == Found::Nothing && cmdCancel.Tag() != QLatin1String("Cancel") && !m_unloaded) {
        QEventLoop loop;
        m_wait = &loop;
        m_waiting = true;
        loop.exec();
        if (!self)
            return;
        m_wait = nullptr;
        m_waiting = false;
        // This look also follows a click on cancel, so a listing that arrived just before it is
        // still shown.
        found = look();
    }
    m_listingTimer->setEnabled(false);
    // After a cancel the click handler has already put the panel back, so nothing is left to do
    // here.
    if (m_unloaded || found == Found::Nothing)
        return;
    // A listing that stands is shown beside the runner's error: the runner writes each listing
    // file whole before it tells what it left out of it.
    if (found == Found::Listing || QFileInfo::exists(listing)) {
        QStringList lines;
        TextFileReader reader;
        reader.readAll(listing, lines);
        for (const QString &line : lines)
            if (!line.isEmpty())
                lstFtpDirectory.AddItem(line);
    }
    showWaitingForListing(false);
    lstFtpDirectory.setVisible(true);
    if (QFileInfo::exists(failed)) {
        QStringList lines;
        TextFileReader reader;
        reader.readAll(failed, lines);
        m_app.prompts().msgBox(QStringLiteral("The FTP program reported an error:\r\r") +
                               lines.join(QLatin1Char('\r')));
    }
}

void frmWebPagesMade::downloadFiles()
{
    // Marked names are sorted first: refused ones are reported together and the others go on. All
    // the files then travel in one script, so there is one login for the lot.
    QStringList names, refused;
    for (int k = 0; k < lstFtpDirectory.ListCount(); ++k) {
        if (!lstFtpDirectory.Selected(k))
            continue;
        const QString name = lstFtpDirectory.List(k);
        // Only a plain name stays in the data folder, and only one the script carries whole.
        if (!isBareRemoteName(name) || !FtpScript::carries(name)) {
            refused << name;
            continue;
        }
        names << name;
    }
    if (!refused.isEmpty())
        m_app.prompts().msgBox(QStringLiteral("These names are not plain file names and are not downloaded:\r") +
                               refused.join(QLatin1Char('\r')));
    // Nothing chosen in the listing: the press did nothing at all, and said nothing. The
    // window's instruction says what to do.
    if (names.isEmpty() && refused.isEmpty()) {
        m_app.prompts().msgBox(lblDownload.Caption());
        return;
    }
    QList<FtpDownloadItem> fetched;
    for (const QString &name : std::as_const(names)) {
        // The data files' names are read in any letter case: the file of another case is the one
        // that the fetched file replaces, in its own spelling.
        QString local = FileNames::find(dataFolder(), name);
        QString localName = QFileInfo(local).fileName();
        // The local spelling goes into the script too. When it cannot be written there, the site's
        // own name is used for the local file instead.
        if (!FtpScript::carries(localName) || !fitsScriptCodePage(localName)) {
            local = dataFolder() + name;
            localName = name;
        }
        // Any answer but Yes leaves out this file alone; the others are still fetched.
        if (QFileInfo::exists(local) &&
            m_app.prompts().msgBox(localName + QStringLiteral(" already exists in ") + dataFolder() +
                                       QStringLiteral(".  Replace it with the file from the site?"),
                                   Mb::YesNo | Mb::Question) != Answer::Yes)
            continue;
        fetched.append({name, localName});
    }
    // Reached when each marked name was refused or its replacement declined. The user has answered
    // for all of them, so no further message is needed.
    if (fetched.isEmpty())
        return;
    if (!loginIsOneLine(QString()))
        return;
    bool ok = false;
    const FtpScriptLogin login = scriptLogin(ok);
    if (!ok)
        return;
    QString path;
    if (!writeScript(FtpScript::fileName(), FtpScript::downloadLines(login, dataFolder(), fetched), path))
        return;
    QFile::remove(dataFolder() + FtpScript::listingName());
    QFile::remove(dataFolder() + FtpScript::listingDoneName());
    showWaitingForListing(true);
    startRunner(path);
    // The runner fetches on its own; the window does not wait.
    showWaitingForListing(false);
}

// ---------------------------------------------------------------- Preview, Email, Quit

void frmWebPagesMade::previewFile()
{
    if (lstFilesMade.ListIndex() < 0) {
        if (lstFilesMade.ListCount() == 0) {
            m_app.prompts().msgBox(QStringLiteral("There are no HTML file to view:"));
            return;
        }
        // With nothing selected the first file is taken, so the index used below is valid.
        lstFilesMade.setListIndex(0);
    }
    const QString file = lstFilesMade.List(lstFilesMade.ListIndex());
    const QString browser = lblBrowser.Caption();
    // Without a browser of the user's choice the launcher opens the file as a document; otherwise
    // the browser gets the path as its one argument.
    const bool started = browser.isEmpty() ? m_app.launcher().openDocument(file)
                                           : m_app.launcher().startProgram(browser, {file});
    if (!started)
        m_app.prompts().msgBox(QStringLiteral("The HTML file or Browser could not be found.  Try resetting yoj"));
}

void frmWebPagesMade::emailLink()
{
    if (lstFilesMade.ListIndex() < 0 && lstFilesMade.ListCount() > 0)
        lstFilesMade.setListIndex(0);
    Launcher::MailtoParts mail;
    mail.address = QStringLiteral("someone@example.com");
    mail.subject = QStringLiteral("Stat Report for ") + mailDateText(m_app.clock().today(), false);
    // Stays empty when no list viewer is open, and the mail then carries only the fixed first
    // line.
    QString heading;
    if (frmListbox *viewer = LiveViewer(m_app))
        heading = viewer->txtStats[2]->Text();
    mail.body = QStringLiteral("Stat report for:  \r\n") + heading;
    // The list can still be empty at this point, and then the mail goes out without an attachment.
    if (lstFilesMade.ListIndex() >= 0)
        mail.attach = lstFilesMade.List(lstFilesMade.ListIndex());
    // The mail program is the user's own matter: its answer is not looked at.
    m_app.launcher().openUrl(Launcher::mailtoUrl(mail));
}

void frmWebPagesMade::Command2_Click() { emailLink(); }

void frmWebPagesMade::quitWindow()
{
    removeDataFile(FtpScript::fileName());
    QString folder = dataFolder();
    // Takes off the closing separator, so "/data/" becomes "/data". A folder of one character,
    // such as "/", is left whole.
    if (folder.size() > 1)
        folder.chop(1);
    m_app.record<ShellState>().WorkFolder = folder;
    unload();
}
