// brindlecap-ftp <script>: runs an FTP script of the upload window in a small window of its
// own, then takes further commands from the user. With "quit" in the script it ends by itself.

#include "platform/ftpclient.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "web/ftpscriptrunner.h"
#include "web/ftptrust.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

// The exit code is 2 for wrong arguments, 1 when the runner reports a failure and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brindlecap-ftp"));
    const QStringList args = QApplication::arguments();
    // arguments() counts the program name as well, so a size of 2 means exactly one script path.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: brindlecap-ftp <script>\n");
        return 2;
    }
    const QFileInfo script(args[1]);

    std::unique_ptr<FtpClient> client = makeCurlFtpClient();
    // Locals are destroyed in reverse order, so the client made above is still there while the
    // runner goes away. The secret store is passed as a function, so none is made on this line.
    FtpScriptRunner runner(*client, script.absolutePath(),
                           [] { return makeUserSecretStore(SettingsStore::defaultFolder()); });
    runner.setTrustedCertificates(ftpTrustedCertificates(SettingsStore(SettingsStore::defaultFolder())));

    QWidget window;
    window.setWindowTitle(QStringLiteral("FTP"));
    auto *transcript = new QPlainTextEdit(&window);
    transcript->setReadOnly(true);
    transcript->setObjectName(QStringLiteral("transcript"));
    transcript->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *prompt = new QLabel(QStringLiteral("ftp>"), &window);
    auto *command = new QLineEdit(&window);
    command->setObjectName(QStringLiteral("command"));
    auto *row = new QHBoxLayout;
    row->addWidget(prompt);
    row->addWidget(command, 1);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(transcript, 1);
    layout->addLayout(row);
    window.resize(640, 400);

    const auto showPrompt = [&] {
        // A password is never shown, not even while it is typed.
        const bool secret = runner.expectsPassword();
        command->setEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
        prompt->setText(secret ? QStringLiteral("Password:") : QStringLiteral("ftp>"));
    };
    runner.onOutput = [&](const QString &text) {
        // textCursor() returns a copy, so adding text at the end leaves the user's own selection
        // in the transcript as it was.
        QTextCursor end = transcript->textCursor();
        end.movePosition(QTextCursor::End);
        end.insertText(text);
        transcript->verticalScrollBar()->setValue(transcript->verticalScrollBar()->maximum());
        showPrompt();
    };
    runner.onIdle = showPrompt;
    runner.onQuit = [&] {
        command->setEnabled(false);
        // app.exit() has no effect before exec() runs, and a script may quit while runner.start()
        // is still working. The zero timer puts the exit off until the event loop is there to obey
        // it.
        QTimer::singleShot(0, &app, [&] { app.exit(runner.failed() ? 1 : 0); });
    };
    QObject::connect(command, &QLineEdit::returnPressed, &window, [&] {
        // The text is taken and the field cleared before the runner acts on it, so a typed
        // password does not stay in the box.
        const QString line = command->text();
        command->clear();
        runner.type(line);
    });

    window.show();
    command->setFocus();
    // The callbacks are set before this, so output from loading and starting already reaches the
    // transcript.
    runner.loadScript(script.absoluteFilePath());
    runner.start();
    const int code = app.exec();
    // Closing the window ends exec() with 0 as well, so the runner is asked once more whether it
    // failed.
    return code != 0 ? code : runner.failed() ? 1 : 0;
}
