#pragma once

#include <QString>
#include <QStringList>

// Starts other programs and opens documents and addresses. Never through a shell: a program
// gets its arguments as a list, and nothing is ever built into a command line.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool openDocument(const QString &path) = 0;
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;

    // The parts of a "mailto:" address; an empty part is left out.
    struct MailtoParts {
        QString address;
        QString cc;
        QString bcc;
        QString subject;
        QString body;
        QString attach; // a file's full path, for the mail programs that take one
    };
    // A "mailto:" address with its parts percent-encoded.
    static QString mailtoUrl(const QString &address, const QString &subject = QString(),
                             const QString &body = QString());
    static QString mailtoUrl(const MailtoParts &parts);
};

class SystemLauncher : public Launcher {
public:
    bool openUrl(const QString &url) override;
    bool openDocument(const QString &path) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
};

// Records what was asked and answers with `result`.
class FakeLauncher : public Launcher {
public:
    struct Request {
        QString kind; // "url", "document" or "program"
        QString target;
        QStringList arguments;
    };

    bool openUrl(const QString &url) override { return record({QStringLiteral("url"), url, {}}); }
    bool openDocument(const QString &path) override { return record({QStringLiteral("document"), path, {}}); }
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        return record({QStringLiteral("program"), program, arguments});
    }

    QList<Request> requests;
    bool result = true;

private:
    bool record(const Request &r)
    {
        requests.append(r);
        return result;
    }
};
