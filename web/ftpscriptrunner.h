#pragma once

#include "platform/ftpclient.h"
#include "platform/secretstore.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Runs the upload window's FTP scripts, and what the user types after them, over an FtpClient,
// one command at a time as a command-line FTP program would: "open host [port]" followed by
// the user name line and the password line (a protected form is opened through the secret
// store when it was bound to that host and user, any other line is the password as it stands;
// the keyring entry kept for the script alone is deleted once read), "hash", "lcd folder", "cd folder",
// "prompt", "put local [remote]", "get name [local name]", "ls [folder/pattern] [local file]",
// "close", "quit" ("bye"); empty lines are skipped. A name holding blanks is written in double
// quotes. A failed command is told in the transcript and appended as a line to ftp.err in the
// error folder; a failed open or login drops the rest of the script. A listing leaves out the
// names that Windows-1252 cannot hold and tells them the same way.
class FtpScriptRunner {
public:
    using SecretStoreFactory = std::function<std::unique_ptr<SecretStore>()>;

    // `errorFolder` holds ftp.err and is the first local folder; `secrets` is asked for a store
    // only when a protected password line comes.
    FtpScriptRunner(FtpClient &client, const QString &errorFolder, SecretStoreFactory secrets);
    ~FtpScriptRunner();
    FtpScriptRunner(const FtpScriptRunner &) = delete;
    FtpScriptRunner &operator=(const FtpScriptRunner &) = delete;

    // Queues the script's lines (Windows-1252, lines ended by CR LF, LF or CR). False when it
    // cannot be read; the failure is then told and logged like a failed command.
    bool loadScript(const QString &path);
    // Queues a line the user typed; it runs after the lines before it.
    void type(const QString &line);
    // Runs the queued lines; later lines run as they come.
    void start();
    // Certificates to trust besides the system's ("" none), for the logins that follow.
    void setTrustedCertificates(const QString &path) { m_trustedCertificates = path; }

    // Nothing runs and nothing is queued.
    bool idle() const;
    // The next line is taken as a password (and not shown).
    bool expectsPassword() const;
    // Some command failed.
    bool failed() const { return m_failed; }
    QString localFolder() const { return m_local; }
    QString remoteFolder() const { return m_remote; }

    // The transcript, a piece at a time; "\n" ends a line. Never holds a password.
    std::function<void(const QString &text)> onOutput;
    // "quit" ran: the program may end.
    std::function<void()> onQuit;
    // Every queued line has run.
    std::function<void()> onIdle;

    // Deletes the keyring entry that the script's password was kept in for it, when the script
    // named one and it was not read (the program ends before its login); also done at the end.
    void forgetScriptSecret();

    // The name of the error log in the error folder.
    static QString errorLogName() { return QStringLiteral("ftp.err"); }

private:
    enum class Expect { Command, User, Password };
    enum class Pending { None, Login, Cd, Put, Get, List, Close, Quit };

    void pump();
    void runLine(const QString &line);
    void runCommand(const QString &line);
    void login(const QString &storedPassword);
    void finished(int state);
    void startRequest(Pending pending, const FtpRequest &request);
    bool needsConnection(const QString &command);
    void writeListing(const QStringList &names);

    void say(const QString &line);
    void fail(const QString &what, const QString &why);
    void log(const QString &line);
    void stopScript();
    QString localPath(const QString &name) const;
    QString remotePath(const QString &name) const;

    FtpClient &m_client;
    QString m_errorFolder;
    SecretStoreFactory m_secrets;
    QString m_trustedCertificates;

    QStringList m_lines;
    Expect m_expect = Expect::Command;
    Pending m_pending = Pending::None;
    bool m_pumping = false;
    bool m_failed = false;
    bool m_connected = false;
    bool m_quit = false;
    bool m_hash = false;
    bool m_prompt = true;

    QString m_host;
    QString m_hostTyped; // as the open line gives it: what a saved password is bound to
    QString m_user;
    bool m_scriptSecretHeld = false;
    QString m_local;
    QString m_remote; // "" the login's folder
    // The request in hand.
    QString m_command;
    QString m_target;
    QString m_pattern;
    QString m_newRemote;
    qint64 m_marks = 0;
    // Names left out of a listing and told already.
    QStringList m_unfitTold;
};
