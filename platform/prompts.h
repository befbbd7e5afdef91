#pragma once

#include "platform/asker.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QPointer>
#include <deque>
#include <functional>
#include <optional>

class QPrintDialog;
class QPrinter;

// The result of an open or save dialog.
struct FileDialogResult {
    bool cancelled = true;
    QString path;          // full path with "/" separators
    int filterIndex = 1;   // 1-based, as chosen
};

// A request to an open or save dialog. Filters are "desc|pattern|desc|pattern..." pairs.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString folder;
    QString fileName;
    int filterIndex = 1;
    // A save dialog whose caller asks its own question about a file that is there already:
    // the dialog does not ask first, so one decision takes one answer.
    bool callerAsksToReplace = false;
};

// What a font dialog returns.
struct FontChoice {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    QColor color = Qt::black;
};

// What the printer dialog is shown for: a print that follows its OK, or setting the printer up
// alone; its OK button says which ("&Print" or "&OK", printerDialogButtonText).
enum class PrinterDialogUse { Print, SetUp };
QString printerDialogButtonText(PrinterDialogUse use);

// Every question the program asks the user goes through this interface, so tests can
// answer them from a script.
class Prompts : public Asker {
public:
    // Asks for a line of text; returns "" when cancelled.
    QString inputBox(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString())
    {
        return askInput(prompt, title, defaultText);
    }
    virtual FileDialogResult openFile(const FileDialogRequest &request) = 0;
    virtual FileDialogResult saveFile(const FileDialogRequest &request) = 0;
    // A folder chooser; returns "" when cancelled.
    virtual QString chooseFolder(const QString &title, const QString &startFolder) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial) = 0;
    // A colour dialog; `title`, when given, says what is being set.
    virtual std::optional<QColor> chooseColor(const QColor &initial, const QString &title = QString()) = 0;
    // The printer set-up dialog over the given printer; false when cancelled.
    virtual bool printerSetup(QPrinter *printer, PrinterDialogUse use = PrinterDialogUse::Print) = 0;
    virtual void beep() = 0;

protected:
    virtual QString askInput(const QString &prompt, const QString &title, const QString &defaultText) = 0;
};

// The real boxes, on Qt's dialogs.
class QtPrompts : public Prompts {
public:
    // A filter of the program's own form, "Text (*.txt)|*.txt|All (*.*)|*.*", in Qt's form,
    // "Text (*.txt);;All (*)"; `selected` gets entry `index` (from 1).
    static QString qtFilter(const QString &filter, int index, QString *selected);
    // Gives the print dialog's OK button the caption of `use`, and takes away its choice of
    // pages: every print prints its whole document.
    static void captionPrinterDialog(QPrintDialog &dialog, PrinterDialogUse use);

    explicit QtPrompts(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    FileDialogResult openFile(const FileDialogRequest &request) override;
    FileDialogResult saveFile(const FileDialogRequest &request) override;
    QString chooseFolder(const QString &title, const QString &startFolder) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    std::optional<QColor> chooseColor(const QColor &initial, const QString &title = QString()) override;
    bool printerSetup(QPrinter *printer, PrinterDialogUse use = PrinterDialogUse::Print) override;
    void beep() override;

protected:
    int showMessage(const QString &text, int style, const QString &title) override;
    QString askInput(const QString &prompt, const QString &title, const QString &defaultText) override;

private:
    // The window in front (a dialog or the live worksheet, a window of its own), so that the
    // box comes up over it and leaves it in front. Just after a dialog closes no window may be
    // active yet: the window the last box came up over serves then, while it is shown, so the
    // next box does not raise the main window over it; else the main window.
    QWidget *dialogParent() const;
    QPointer<QWidget> m_parent;
    mutable QPointer<QWidget> m_lastOwner;
};

// Plays back queued answers and records everything shown. A prompt that nobody scripted, or
// one of another kind than the next queued answer, is reported through the failure hook and
// answered with Cancel (or "" / a cancelled dialog).
class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, Input, Open, Save, Folder, Font, Color, PrinterSetup };

    struct Shown {
        Kind kind;
        QString text;   // message or prompt text, or the dialog title
        QString title;
        int style = 0;
        // What an open or save dialog was given: its filter, folder, name and filter index.
        FileDialogRequest dialog;
    };

    // Queue answers. `expect`, when given, must occur in the prompt's text.
    void answerMsg(int answer, const QString &expect = QString());
    void answerInput(const QString &text, const QString &expect = QString());
    void answerOpen(const QString &path);          // "" = Cancel
    void answerSave(const QString &path);          // "" = Cancel
    void answerFolder(const QString &folder);      // "" = Cancel
    void answerFont(std::optional<FontChoice> font);
    void answerColor(std::optional<QColor> color);
    void answerPrinterSetup(bool ok);

    const QList<Shown> &shown() const { return m_shown; }
    // The texts of the message boxes shown so far, in order.
    QStringList messages() const;
    QString lastMessage() const;
    int pending() const { return int(m_queue.size()); }
    // Drops the answers not asked for yet (after a lenient run that ended early).
    void dropAnswers() { m_queue.clear(); }
    void clearShown() { m_shown.clear(); }
    int beeps() const { return m_beeps; }

    // Called with a description of an unexpected prompt; tests make it fail the test.
    std::function<void(const QString &)> onFailure;
    // Called while each prompt is up, before it is answered: a real box waits in its own event
    // loop, where queued calls and deferred deletions run; tests that need that run events here.
    std::function<void()> whileShown;

    // For runs where a failure may break into the scripted flow: a message box or dialog that
    // does not match the next scripted answer (or comes when none is left) is answered Cancel and
    // kept in unscripted() instead of failing the test; the scripted answer waits for its own.
    void setLenient(bool lenient) { m_lenient = lenient; }
    bool lenient() const { return m_lenient; }
    const QStringList &unscripted() const { return m_unscripted; }

    FileDialogResult openFile(const FileDialogRequest &request) override;
    FileDialogResult saveFile(const FileDialogRequest &request) override;
    QString chooseFolder(const QString &title, const QString &startFolder) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    std::optional<QColor> chooseColor(const QColor &initial, const QString &title = QString()) override;
    bool printerSetup(QPrinter *printer, PrinterDialogUse use = PrinterDialogUse::Print) override;
    void beep() override { ++m_beeps; }

protected:
    int showMessage(const QString &text, int style, const QString &title) override;
    QString askInput(const QString &prompt, const QString &title, const QString &defaultText) override;

private:
    struct Queued {
        Kind kind = Kind::Message;
        int answer = 0;
        QString text;
        QString expect;
        bool hasValue = true;
        FontChoice font;
        QColor color;
    };
    // Takes the next answer if it is of the given kind; records the prompt either way.
    std::optional<Queued> take(Kind kind, const QString &text, const QString &title, int style);
    void fail(const QString &why);

    std::deque<Queued> m_queue;
    QList<Shown> m_shown;
    QStringList m_unscripted;
    bool m_lenient = false;
    int m_beeps = 0;
};
