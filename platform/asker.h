#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

// Message box styles: one button set, plus an icon, plus a default button.
namespace Mb {
enum : int {
    OK = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
} // namespace Mb

// Answers of a message box, as numbers.
namespace Answer {
enum : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}

// The one question files-and-arithmetic code may put to the user: a message with buttons,
// answered by a number. Windows implement it (Prompts); core code sees nothing else of them.
class Asker {
public:
    virtual ~Asker() = default;

    // Shows a message box; returns the answer number. An empty title means the program's name.
    int msgBox(const QString &text, int style = Mb::OK, const QString &title = QString())
    {
        return showMessage(text, style, title);
    }

    // The program's name, the default title of every box.
    static QString programName() { return QStringLiteral("Brindlecap"); }
    // Old texts break lines with CR alone; turn every break into a real line break.
    static QString normalizeBreaks(const QString &text);

protected:
    virtual int showMessage(const QString &text, int style, const QString &title) = 0;
};

// Plays back queued answers to messages and records every message shown, for tests of code
// below the windows. A message nobody scripted is reported through the failure hook and
// answered with Cancel.
class ScriptedAsker : public Asker {
public:
    struct Shown {
        QString text;
        QString title;
        int style = 0;
    };

    // Queues an answer. `expect`, when given, must occur in the message's text.
    void answerMsg(int answer, const QString &expect = QString());

    const QList<Shown> &shown() const { return m_shown; }
    QStringList messages() const;
    int pending() const { return int(m_queue.size()); }
    void clearShown() { m_shown.clear(); }

    std::function<void(const QString &)> onFailure;

protected:
    int showMessage(const QString &text, int style, const QString &title) override;

private:
    struct Queued {
        int answer = 0;
        QString expect;
    };
    void fail(const QString &why);

    std::deque<Queued> m_queue;
    QList<Shown> m_shown;
};
