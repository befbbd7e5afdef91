/*
 * Carries out FTP commands line by line through an FtpClient, whether they come from a script or
 * are typed. Lines wait in one queue, and pump takes the next only while no request is pending;
 * the end of a request comes back through the client's callback to finished, which sets pump going
 * again. After "open" the next two lines are read as user name and password, not as commands.
 * Loading a script only fills the queue, so start has to follow. Failures are shown and also
 * appended to a log file in the error folder.
 */
#include "web/ftpscriptrunner.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "web/ftpscripts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <exception>

namespace {

// The words of a command line; double quotes hold a name with blanks together.
QStringList words(const QString &line)
{
    // The line put "my page.htm" index.htm gives three words: put, my page.htm and index.htm.
    QStringList out;
    QString word;
    bool quoted = false, inWord = false;
    for (QChar c : line) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            // A quote starts a word even if nothing follows inside it, so "" yields an empty word
            // and keeps the later words in their places.
            inWord = true;
        } else if (!quoted && c.isSpace()) {
            if (inWord)
                out << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to end it. An unclosed quote therefore runs to the end
    // of the line.
    if (inWord)
        out << word;
    return out;
}

// Control characters are those below 0x20 and the delete character 0x7f.
bool holdsControl(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// A name from the server may only name a file in the local folder.
bool bareName(const QString &name)
{
    // Two dots are refused anywhere in the name, so "a..b" is turned away as well as "..".
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && name != QLatin1String(".") && !holdsControl(name);
}

// A remote folder and name put together; ".." steps back where it can.
QString joinRemote(const QString &base, const QString &path)
{
    // A path that starts with "/" replaces the base. Otherwise base "www/site" with "../img" is
    // joined and cleaned to "www/img".
    QString joined = path.startsWith(QLatin1Char('/')) || base.isEmpty() ? path : base + QLatin1Char('/') + path;
    if (joined.isEmpty())
        return joined;
    joined = QDir::cleanPath(joined);
    // Going up from "www" cleans to ".", which is returned as an empty string, the form m_remote
    // has right after a login.
    return joined == QLatin1String(".") ? QString() : joined;
}

// The name with each character that Windows-1252 lacks written as its code point ("<U+03B1>"),
// so that a Windows-1252 file can name it.
QString codePointsShown(const QString &name)
{
    QString out;
    // Walking code points instead of QChars keeps a character made of two surrogates as one
    // number.
    for (const char32_t c : name.toUcs4()) {
        if (c <= 0xFFFF && Cp1252::byteFor(char16_t(c)) >= 0)
            out += QChar(char16_t(c));
        else
            out += QStringLiteral("<U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                   QLatin1Char('>');
    }
    return out;
}

// The whole name has to fit the wildcard, in any letter case: "*.htm" takes "INDEX.HTM" but not
// "index.html".
bool matches(const QString &name, const QString &pattern)
{
    // "*.*" is every file, as the window's default pattern means it.
    if (pattern.isEmpty() || pattern == QLatin1String("*") || pattern == QLatin1String("*.*"))
        return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

} // namespace

// The client is held by reference and has to outlive the runner, whose destructor still uses it.
// Until an lcd command the local folder is the error folder.
FtpScriptRunner::FtpScriptRunner(FtpClient &client, const QString &errorFolder, SecretStoreFactory secrets)
    : m_client(client), m_errorFolder(errorFolder), m_secrets(std::move(secrets)), m_local(errorFolder)
{
    m_client.onStateChanged = [this](int state) {
        if (state == FtpState::Error || state == FtpState::ResponseCompleted)
            finished(state);
    };
    m_client.onProgress = [this](qint64 bytes) {
        if (!m_hash || (m_pending != Pending::Put && m_pending != Pending::Get))
            return;
        // The byte count is treated as a running total, one mark for each full 2048. At 5000 bytes
        // two marks stand; at 7000 the figure is three, so one more is printed.
        const qint64 marks = bytes / 2048;
        if (marks > m_marks && onOutput)
            onOutput(QString(qsizetype(marks - m_marks), QLatin1Char('#')));
        m_marks = qMax(m_marks, marks);
    };
}

// The client lives on, and its callbacks hold a pointer to this runner, so they are taken off
// first.
FtpScriptRunner::~FtpScriptRunner()
{
    m_client.onStateChanged = nullptr;
    m_client.onProgress = nullptr;
    forgetScriptSecret();
}

void FtpScriptRunner::forgetScriptSecret()
{
    if (!m_scriptSecretHeld)
        return;
    // Cleared before the attempt, so the removal is tried only once. Exceptions are caught because
    // the destructor calls this, and one escaping from there would end the program.
    m_scriptSecretHeld = false;
    try {
        if (const std::unique_ptr<SecretStore> store = m_secrets ? m_secrets() : nullptr)
            store->remove(FtpScript::secretLabel());
    } catch (const std::exception &) {
        // Nothing more can be done as the program ends.
    }
}

// Adds the script's lines to the end of the queue and runs none of them. An unreadable script is
// logged as a failure and leaves the queue as it was.
bool FtpScriptRunner::loadScript(const QString &path)
{
    TextFileReader reader;
    QStringList lines;
    if (!reader.readAllKeepingLetters(path, lines)) {
        fail(QStringLiteral("Script ") + path, reader.errorString());
        return false;
    }
    // A password kept in the keyring for this script alone is deleted once read, or at the end.
    for (const QString &line : std::as_const(lines))
        if (SecretStore::keyringLabel(line.trimmed()) == FtpScript::secretLabel())
            m_scriptSecretHeld = true;
    m_lines << lines;
    return true;
}

// A line typed while a request is running just waits in the queue for its turn.
void FtpScriptRunner::type(const QString &line)
{
    m_lines << line;
    pump();
}

void FtpScriptRunner::start()
{
    pump();
}

bool FtpScriptRunner::idle() const
{
    return m_pending == Pending::None && m_lines.isEmpty();
}

// True between the user name line and the line after it, so a caller can tell that the next line
// will be taken as the password.
bool FtpScriptRunner::expectsPassword() const
{
    return m_expect == Expect::Password;
}

void FtpScriptRunner::pump()
{
    // A request that ends inside execute calls finished, which calls pump again while runLine is
    // still at work. That inner call returns here and the outer loop takes the next line, so calls
    // do not pile up.
    if (m_pumping)
        return;
    m_pumping = true;
    while (m_pending == Pending::None && !m_lines.isEmpty() && !m_quit)
        runLine(m_lines.takeFirst());
    m_pumping = false;
    if (idle() && onIdle)
        onIdle();
}

void FtpScriptRunner::say(const QString &line)
{
    if (onOutput)
        onOutput(line + QLatin1Char('\n'));
}

// Records and shows a failure but does not end the script. Callers add stopScript where the
// following lines make no sense without the step that failed.
void FtpScriptRunner::fail(const QString &what, const QString &why)
{
    m_failed = true;
    const QString line = what + QStringLiteral(": ") + why;
    say(line);
    log(line);
}

void FtpScriptRunner::log(const QString &line)
{
    // The upload window reads this to end its wait with our error, and shows it.
    TextFileWriter writer;
    // A log that cannot be written is only shown. Going through fail would come straight back
    // here.
    if (!writer.appendLines(m_errorFolder + QLatin1Char('/') + errorLogName(), {line}))
        say(QStringLiteral("Could not write %1: %2").arg(errorLogName(), writer.errorString()));
}

void FtpScriptRunner::stopScript()
{
    if (!m_lines.isEmpty())
        say(QStringLiteral("The rest of the script is skipped."));
    m_lines.clear();
}

QString FtpScriptRunner::localPath(const QString &name) const
{
    // Only "/" starts an absolute path here: Qt takes a leading ":" for a resource path, and a
    // listed ":x" must still land in the local folder.
    return QDir::cleanPath(name.startsWith(QLatin1Char('/')) ? name : m_local + QLatin1Char('/') + name);
}

QString FtpScriptRunner::remotePath(const QString &name) const
{
    return joinRemote(m_remote, name);
}

// What a line means depends on the state and not on its text: after "open", even "quit" is taken
// as the user name.
void FtpScriptRunner::runLine(const QString &line)
{
    switch (m_expect) {
    case Expect::User:
        m_user = line.trimmed();
        say(QStringLiteral("User (%1): %2").arg(m_host, m_user));
        m_expect = Expect::Password;
        return;
    case Expect::Password:
        // Set before the login is tried, so after a failure the next line is read as a command
        // again.
        m_expect = Expect::Command;
        say(QStringLiteral("Password:"));
        // Unlike the user name, the password is passed on untrimmed, since blanks may belong to
        // it. It is not shown either.
        login(line);
        return;
    case Expect::Command:
        runCommand(line);
        return;
    }
}

void FtpScriptRunner::login(const QString &storedPassword)
{
    QString password = storedPassword;
    if (SecretStore::isProtected(storedPassword)) {
        std::optional<QString> opened;
        QString why;
        try {
            const std::unique_ptr<SecretStore> store = m_secrets ? m_secrets() : nullptr;
            if (store) {
                // It opens only for the host and user it was protected for.
                opened = store->reveal(storedPassword, {m_hostTyped, m_user});
                // Taken before remove is called below, so the text belongs to the opening of the
                // password.
                why = store->errorText();
                // The script's own copy is needed no longer.
                if (SecretStore::keyringLabel(storedPassword) == FtpScript::secretLabel()) {
                    m_scriptSecretHeld = false;
                    // A copy that cannot be deleted is reported, but the login goes on. The flag
                    // is already down, so the destructor does not try again.
                    if (!store->remove(FtpScript::secretLabel()))
                        say(store->errorText());
                }
            } else {
                why = QStringLiteral("no secret store");
            }
        } catch (const std::exception &e) {
            why = QString::fromLocal8Bit(e.what());
        }
        // The test is for a missing value, not an empty one, so an empty password that opened
        // properly is still used.
        if (!opened) {
            fail(QStringLiteral("Login failed"),
                 QStringLiteral("the saved password could not be opened (%1)").arg(why));
            stopScript();
            return;
        }
        password = *opened;
    }
    FtpSite site;
    site.host = m_host;
    site.user = m_user;
    site.password = password;
    site.caFile = m_trustedCertificates;
    if (!m_client.setSite(site)) {
        fail(QStringLiteral("Login failed"), m_client.errorText());
        stopScript();
        return;
    }
    // A listing of the login's folder proves the login, which then stays open.
    m_command = QStringLiteral("Login failed");
    // m_command now says "Login failed", which finished puts in front of the client's error text.
    // m_connected becomes true only when this listing succeeds.
    startRequest(Pending::Login, FtpRequest{FtpRequest::Kind::List, QString(), QString()});
}

bool FtpScriptRunner::needsConnection(const QString &command)
{
    if (m_connected)
        return true;
    fail(command, QStringLiteral("Not connected."));
    return false;
}

void FtpScriptRunner::startRequest(Pending pending, const FtpRequest &request)
{
    m_marks = 0;
    // Set before execute, because finished ignores any state that arrives while nothing is
    // pending, and an end reported during the call would be lost.
    m_pending = pending;
    if (!m_client.execute(request)) {
        // A refused request reports no end of its own, so the pending mark is taken back here to
        // let the queue move on.
        m_pending = Pending::None;
        const QString why = m_client.busy() ? QStringLiteral("A transfer is still running.") : m_client.errorText();
        fail(m_command, why.isEmpty() ? QStringLiteral("The request was refused.") : why);
        if (pending == Pending::Login)
            stopScript();
    }
}

void FtpScriptRunner::runCommand(const QString &line)
{
    const QStringList w = words(line);
    if (w.isEmpty())
        return;
    say(QStringLiteral("ftp> ") + line.trimmed());
    const QString verb = w.first().toLower();
    m_command = line.trimmed();
    // Without quotes, a command of one name takes the rest of the line, blanks and all.
    const qsizetype gap = m_command.indexOf(QRegularExpression(QStringLiteral("\\s")));
    // For cd my site the rest is "my site", while the split words would give only "my". Once a
    // quote appears, the words are used instead.
    const QString rest = gap < 0 ? QString() : m_command.mid(gap).trimmed();
    const bool quoted = rest.contains(QLatin1Char('"'));
    const QString single = quoted ? w.value(1) : rest;

    if (verb == QLatin1String("open")) {
        if (m_connected) {
            fail(m_command, QStringLiteral("Already connected to %1, use close first.").arg(m_host));
            return;
        }
        if (w.size() < 2 || w.size() > 3) {
            fail(m_command, QStringLiteral("Give the host, and the port when it is not 21."));
            // The lines that follow are the user name and password, which would otherwise be run
            // as commands.
            stopScript();
            return;
        }
        m_host = w[1];
        // The password was protected for the host text as the window held it. With "host 2121" the
        // client gets "host:2121", but opening the password needs "host 2121".
        m_hostTyped = rest;
        if (w.size() == 3) {
            bool ok = false;
            const uint port = w[2].toUInt(&ok);
            if (!ok || port == 0 || port > 65535) {
                fail(m_command, QStringLiteral("Not a port: %1").arg(w[2]));
                stopScript();
                return;
            }
            m_host += QLatin1Char(':') + QString::number(port);
        }
        m_expect = Expect::User;
        return;
    }
    if (verb == QLatin1String("hash")) {
        m_hash = !m_hash;
        say(m_hash ? QStringLiteral("Hash mark printing On (2048 bytes/hash mark).")
                   : QStringLiteral("Hash mark printing Off."));
        return;
    }
    if (verb == QLatin1String("prompt")) {
        m_prompt = !m_prompt;
        say(m_prompt ? QStringLiteral("Interactive mode On.") : QStringLiteral("Interactive mode Off."));
        return;
    }
    if (verb == QLatin1String("lcd")) {
        if (!single.isEmpty()) {
            const QString folder = localPath(single);
            // A missing folder leaves the local folder as it was, and the script goes on.
            if (!QFileInfo(folder).isDir()) {
                fail(m_command, QStringLiteral("No such folder: %1").arg(folder));
                return;
            }
            m_local = folder;
        }
        say(QStringLiteral("Local directory now %1").arg(m_local));
        return;
    }
    if (verb == QLatin1String("cd")) {
        if (!needsConnection(m_command))
            return;
        if (single.isEmpty()) {
            say(QStringLiteral("Remote directory unchanged."));
            return;
        }
        // The folder must be there: a listing of it tells.
        m_newRemote = remotePath(single);
        // m_remote changes only in finished, once the listing has succeeded, so a failed cd stays
        // in the old folder.
        startRequest(Pending::Cd, FtpRequest{FtpRequest::Kind::List, QString(), m_newRemote});
        return;
    }
    if (verb == QLatin1String("put")) {
        if (!needsConnection(m_command))
            return;
        if (w.size() < 2) {
            fail(m_command, QStringLiteral("Give the local file."));
            return;
        }
        const QString local = localPath(w[1]);
        // Without a second name, or with an empty one, the last part of the local path is used:
        // sub/a.htm is stored as a.htm.
        const QString remote = w.size() > 2 && !w[2].isEmpty() ? w[2] : QFileInfo(local).fileName();
        startRequest(Pending::Put, FtpRequest{FtpRequest::Kind::Put, local, remotePath(remote)});
        return;
    }
    if (verb == QLatin1String("get")) {
        if (!needsConnection(m_command))
            return;
        const QString remote = single;
        // A second name counts only with quotes. Unquoted, get my page.htm fetches one file called
        // "my page.htm".
        const QString local = quoted && w.size() > 2 ? w[2] : remote;
        // The local name is tested too, because localPath would accept one starting with "/" and
        // leave the local folder.
        if (!bareName(remote) || !bareName(local)) {
            fail(m_command, QStringLiteral("Only a plain file name can be fetched into the local folder."));
            return;
        }
        startRequest(Pending::Get, FtpRequest{FtpRequest::Kind::Get, localPath(local), remotePath(remote)});
        return;
    }
    if (verb == QLatin1String("ls")) {
        if (!needsConnection(m_command))
            return;
        // The part after the last "/" is the pattern of the names; what comes before, the folder.
        // Without quotes the last word is the local file, when there are two.
        const qsizetype lastGap = rest.lastIndexOf(QLatin1Char(' '));
        const QString arg = quoted ? w.value(1) : lastGap < 0 ? rest : rest.left(lastGap).trimmed();
        const QString listFile = quoted ? w.value(2) : lastGap < 0 ? QString() : rest.mid(lastGap + 1);
        const qsizetype slash = arg.lastIndexOf(QLatin1Char('/'));
        QString folder = slash < 0 ? QString() : arg.left(slash);
        if (slash == 0)
            folder = QStringLiteral("/");
        m_pattern = slash < 0 ? arg : arg.mid(slash + 1);
        m_target = listFile.isEmpty() ? QString() : localPath(listFile);
        startRequest(Pending::List, FtpRequest{FtpRequest::Kind::List, QString(), remotePath(folder)});
        return;
    }
    if (verb == QLatin1String("close") || verb == QLatin1String("quit") || verb == QLatin1String("bye")) {
        const bool quit = verb != QLatin1String("close");
        if (quit) {
            // The flag also keeps lines typed later from being run. While connected, onQuit waits
            // for the close request to end; otherwise it is called at once.
            m_quit = true;
            m_lines.clear();
        }
        if (m_connected) {
            startRequest(quit ? Pending::Quit : Pending::Close, FtpRequest{FtpRequest::Kind::Close, {}, {}});
        } else if (quit && onQuit) {
            onQuit();
        }
        return;
    }
    fail(m_command, QStringLiteral("Invalid command."));
}

void FtpScriptRunner::finished(int state)
{
    const Pending pending = m_pending;
    if (pending == Pending::None)
        return;
    // Cleared before anything else, so that pump at the end finds the runner free to take the next
    // line.
    m_pending = Pending::None;
    const bool ok = state == FtpState::ResponseCompleted;
    // The hash marks were printed without a line end, so an empty line finishes their row before
    // the result.
    if (m_marks > 0)
        say(QString());

    switch (pending) {
    case Pending::Login:
        if (!ok) {
            fail(m_command, m_client.errorText());
            stopScript();
            break;
        }
        m_connected = true;
        m_remote.clear();
        say(QStringLiteral("Logged in to %1.").arg(m_host));
        if (m_client.plainFtp())
            say(QStringLiteral("The server offers no encryption: the password and the files travel unprotected."));
        break;
    case Pending::Cd:
        if (ok) {
            m_remote = m_newRemote;
            say(QStringLiteral("Remote directory now %1").arg(m_remote.isEmpty() ? QStringLiteral(".") : m_remote));
        } else {
            fail(m_command, m_client.errorText());
        }
        break;
    case Pending::Put:
    case Pending::Get:
        if (ok)
            say(QStringLiteral("Transfer complete."));
        else
            fail(m_command, m_client.errorText());
        break;
    case Pending::List:
        if (ok)
            writeListing(m_client.listing());
        else
            fail(m_command, m_client.errorText());
        break;
    case Pending::Close:
    case Pending::Quit:
        // The session counts as closed even when the request failed, so a new open is accepted.
        m_connected = false;
        say(ok ? QStringLiteral("Disconnected.") : m_client.errorText());
        if (pending == Pending::Quit) {
            if (onQuit)
                onQuit();
            // Leaves without pump, as no line is run after quit and onQuit is the last thing done
            // here.
            return;
        }
        break;
    case Pending::None:
        break;
    }
    pump();
}

void FtpScriptRunner::writeListing(const QStringList &names)
{
    // A listing file holds Windows-1252: a name it cannot hold would be listed as "?", which
    // names another file or none on the site. Such names are left out and told.
    QStringList chosen, unfit;
    for (const QString &name : names) {
        if (!matches(name, m_pattern))
            continue;
        if (fitsScriptCodePage(name))
            chosen << name;
        else
            unfit << name;
    }
    const auto tellUnfit = [&] {
        for (const QString &name : std::as_const(unfit)) {
            // Each name is told once in the runner's lifetime, so listing the same folder again
            // does not repeat it.
            if (m_unfitTold.contains(name))
                continue;
            m_unfitTold << name;
            const QString why = QStringLiteral("left out of the listing, its name holds characters that Windows-1252 "
                                               "cannot hold: ");
            say(m_command + QStringLiteral(": ") + why + name);
            // The screen gets the name itself and the log its code points. Neither goes through
            // fail, so a left-out name does not mark the run as failed.
            log(m_command + QStringLiteral(": ") + why + codePointsShown(name));
        }
    };
    // Without a target file the names are shown as output instead.
    if (m_target.isEmpty()) {
        for (const QString &name : chosen)
            say(name);
        tellUnfit();
        return;
    }
    // Written whole under a temporary name and renamed: the window may read it the moment it is there.
    TextFileWriter out;
    if (!out.writeLines(m_target, chosen)) {
        fail(m_command, QStringLiteral("Could not write %1: %2").arg(m_target, out.errorString()));
        return;
    }
    say(QStringLiteral("%1 name(s) written to %2").arg(chosen.size()).arg(QFileInfo(m_target).fileName()));
    tellUnfit();
}
