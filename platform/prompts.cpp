#include "platform/prompts.h"

#include "platform/dialoglook.h"
#include "platform/fontnames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QRadioButton>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace {

QString titleOr(const QString &title)
{
    return title.isEmpty() ? Prompts::programName() : title;
}

// A message box wraps its text at blanks only: a run without one (a long name or path) would
// widen the box past the screen and be cut at its edge. Such a run is given a place to break
// every few dozen letters, a break that shows nothing.
QString breakableText(const QString &text)
{
    constexpr int Run = 40;
    QString out;
    out.reserve(text.size() + text.size() / Run);
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (++run > Run && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

} // namespace

QString QtPrompts::qtFilter(const QString &filter, int index, QString *selected)
{
    // A description may carry its patterns already ("JPEG (*.jpg)"): Qt shows the ones given
    // here, so they are not shown twice.
    static const QRegularExpression patternsShown(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString description = parts[i].trimmed();
        description.remove(patternsShown);
        const QString entry = description + QStringLiteral(" (") + patterns + QLatin1Char(')');
        if (i / 2 + 1 == index && selected)
            *selected = entry;
        out << entry;
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

FileDialogResult runFileDialog(QWidget *parent, const FileDialogRequest &r, bool save)
{
    QString selected;
    const QString filter = QtPrompts::qtFilter(r.filter, r.filterIndex, &selected);
    QString start = r.folder;
    if (!r.fileName.isEmpty())
        start = start.isEmpty() ? r.fileName : QDir(start).filePath(r.fileName);
    const QFileDialog::Options options =
        save && r.callerAsksToReplace ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options();
    const QString path = save
        ? QFileDialog::getSaveFileName(parent, titleOr(r.title), start, filter, &selected, options)
        : QFileDialog::getOpenFileName(parent, titleOr(r.title), start, filter, &selected);
    FileDialogResult result;
    result.cancelled = path.isEmpty();
    result.path = path;
    const int idx = filter.split(QStringLiteral(";;")).indexOf(selected);
    result.filterIndex = idx >= 0 ? idx + 1 : 1;
    return result;
}

// A message box that knows whether it went by its window's close box rather than a button.
// Qt answers a Yes/No box closed that way with No, as if the user had pressed it.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool closedByCloseBox() const { return m_closedByCloseBox; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (!clickedButton())
            m_closedByCloseBox = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool m_closedByCloseBox = false;
};

} // namespace

QWidget *QtPrompts::dialogParent() const
{
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible()) {
        // A dialog goes away soon: the window it came up over is the one to remember.
        QWidget *owner = active;
        while (owner->isWindow() && owner->windowType() == Qt::Dialog && owner->parentWidget())
            owner = owner->parentWidget()->window();
        m_lastOwner = owner;
        return active;
    }
    if (m_lastOwner && m_lastOwner->isVisible())
        return m_lastOwner.data();
    return m_parent.data();
}

int QtPrompts::showMessage(const QString &text, int style, const QString &title)
{
    MessageBox box(dialogParent());
    box.setWindowTitle(titleOr(title));
    // The text is the program's words and the user's names, never markup: a play named
    // "Iso <B gap> Right" read "OK To Add Iso Right", its end in bold.
    box.setTextFormat(Qt::PlainText);
    box.setText(breakableText(normalizeBreaks(text)));
    switch (style & 0xF0) {
    case Mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case Mb::Question: box.setIcon(QMessageBox::Question); break;
    case Mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton button; int answer; };
    QList<B> buttons;
    switch (style & 0x0F) {
    case Mb::OKCancel: buttons = {{QMessageBox::Ok, Answer::OK}, {QMessageBox::Cancel, Answer::Cancel}}; break;
    case Mb::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
        break;
    case Mb::YesNoCancel:
        buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
        break;
    case Mb::YesNo: buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}}; break;
    case Mb::RetryCancel: buttons = {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, Answer::OK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B &b : buttons)
        all |= b.button;
    box.setStandardButtons(all);
    const int def = (style & Mb::DefaultButton3) ? 2 : (style & Mb::DefaultButton2) ? 1 : 0;
    if (def < buttons.size())
        box.setDefaultButton(buttons[def].button);
    // A box narrower than its title would cut the title off (an error box's number among it):
    // a spacer widens it so the title bar can show it whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(box, box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    const auto pressed = QMessageBox::StandardButton(box.exec());
    if (!box.closedByCloseBox())
        for (const B &b : buttons)
            if (b.button == pressed)
                return b.answer;
    // Closed with the window's close box: the answer a Cancel or the only button would give.
    // A Yes/No box so closed answers Cancel: neither of its buttons was pressed.
    for (const B &b : buttons)
        if (b.answer == Answer::Cancel)
            return b.answer;
    return buttons.size() == 1 ? buttons[0].answer : Answer::Cancel;
}

QString QtPrompts::askInput(const QString &prompt, const QString &title, const QString &defaultText)
{
    QInputDialog box(dialogParent());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(titleOr(title));
    box.setLabelText(normalizeBreaks(prompt));
    box.setTextValue(defaultText);
    // Qt's box is as narrow as its prompt: its title ("Rename " and the team) was cut off, and
    // a proposed folder showed only its end. It is made wide enough for both, as far as the
    // screen allows.
    // The box keeps itself to its layout's size, so its answer box is the one made wider.
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    const int frame = margins.left() + margins.right();
    // A prompt whose lines are wider than the box may be is wrapped: unwrapped, the box ran off
    // the screen, its OK and Cancel with it.
    if (auto *label = box.findChild<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        const int widest = widestWindow(box) - frame;
        if (label->sizeHint().width() > widest) {
            label->setWordWrap(true);
            label->setMinimumWidth(widest);
        }
    }
    if (auto *answer = box.findChild<QLineEdit *>()) {
        const int answerWidth = QFontMetrics(answer->font()).horizontalAdvance(defaultText) + 40;
        answer->setMinimumWidth(std::min(std::max(titleBarWidth(box, box.windowTitle()) - frame, answerWidth), widestWindow(box) - frame));
    }
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

FileDialogResult QtPrompts::openFile(const FileDialogRequest &request)
{
    return runFileDialog(dialogParent(), request, false);
}

FileDialogResult QtPrompts::saveFile(const FileDialogRequest &request)
{
    return runFileDialog(dialogParent(), request, true);
}

QString QtPrompts::chooseFolder(const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), titleOr(title), startFolder);
}

std::optional<FontChoice> QtPrompts::chooseFont(const FontChoice &initial)
{
    // The dialog lists installed families only: a layout font name that is not installed comes
    // up as the face drawn for it, and kept unchanged it goes back under its own name.
    QString shown = initial.name;
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(initial.name, Qt::CaseInsensitive)) {
        for (const QString &standIn : FontNames::standIns(initial.name)) {
            if (installed.contains(standIn, Qt::CaseInsensitive)) {
                shown = standIn;
                break;
            }
        }
    }
    QFont f(shown);
    f.setPointSizeF(initial.size);
    f.setBold(initial.bold);
    f.setItalic(initial.italic);
    f.setUnderline(initial.underline);
    f.setStrikeOut(initial.strikeout);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, f, dialogParent());
    if (!ok)
        return std::nullopt;
    FontChoice c;
    c.name = chosen.family().compare(shown, Qt::CaseInsensitive) == 0 ? initial.name : chosen.family();
    // The dialog shows whole sizes: a size it rounded and the user left stays as it was.
    c.size = qAbs(chosen.pointSizeF() - initial.size) < 0.5 + 1e-9 && qRound(chosen.pointSizeF()) == qRound(initial.size)
                 ? initial.size
                 : chosen.pointSizeF();
    c.bold = chosen.bold();
    c.italic = chosen.italic();
    c.underline = chosen.underline();
    c.strikeout = chosen.strikeOut();
    c.color = initial.color;
    return c;
}

std::optional<QColor> QtPrompts::chooseColor(const QColor &initial, const QString &title)
{
    // An empty title leaves the dialog's own.
    const QColor c = QColorDialog::getColor(initial, dialogParent(), title);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

namespace {

// Runs a step of the dialog's each time it shows, once the dialog has set itself up for the
// showing. The step put on last runs first.
class OnShow : public QObject {
public:
    OnShow(QDialog &dialog, std::function<void()> step) : QObject(&dialog), m_dialog(dialog), m_step(std::move(step))
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Show)
            m_step();
        return false;
    }

private:
    QDialog &m_dialog;
    std::function<void()> m_step;
};

// Chooses the printer dialog's "Print to File (PDF)" entry as the dialog is shown: it fills its
// list and chooses from it just before its show event. The file entry is the list's last;
// choosing it keeps the file name shown.
void chooseFileEntryOnShow(QPrintDialog &dialog)
{
    new OnShow(dialog, [&dialog] {
        if (auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers")); printers && printers->count() > 0)
            printers->setCurrentIndex(printers->count() - 1);
    });
}

// Every print here prints its whole document: the dialog's choices of pages, a selection or
// the current page are taken away as it shows, which its options alone do not do.
void offerWholeDocumentOnShow(QPrintDialog &dialog)
{
    new OnShow(dialog, [&dialog] {
        for (const char *name : {"printRange", "pagesRadioButton", "printSelection", "printCurrentPage"}) {
            if (auto *choice = dialog.findChild<QWidget *>(QLatin1String(name)))
                choice->setEnabled(false);
        }
        if (auto *all = dialog.findChild<QRadioButton *>(QStringLiteral("printAll")))
            all->setChecked(true);
    });
}

} // namespace

QString printerDialogButtonText(PrinterDialogUse use)
{
    return use == PrinterDialogUse::SetUp ? QStringLiteral("&OK") : QStringLiteral("&Print");
}

void QtPrompts::captionPrinterDialog(QPrintDialog &dialog, PrinterDialogUse use)
{
    // Qt's own dialog always offers to print; a set-up prints nothing. The dialog's own row of
    // buttons only: the printer properties have theirs.
    for (QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>(Qt::FindDirectChildrenOnly)) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(printerDialogButtonText(use));
    }
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    offerWholeDocumentOnShow(dialog);
}

bool QtPrompts::printerSetup(QPrinter *printer, PrinterDialogUse use)
{
    if (!printer)
        return false;
    // Qt's dialog chooses its printer by the printer's name, which printing to a file leaves as
    // it was, and turns the printer into that one as it is made: its OK, or Cancel, would send
    // the next print to the system's printer. A printer set to a file comes up with the file, as
    // the last dialog left it, and stays on it after Cancel.
    const bool toFile = printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
    const QString file = printer->outputFileName();
    QPrintDialog dialog(printer, dialogParent());
    captionPrinterDialog(dialog, use);
    if (toFile)
        chooseFileEntryOnShow(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (toFile && !accepted) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
    }
    return accepted;
}

void QtPrompts::beep()
{
    QApplication::beep();
}

// ---- scripted ---------------------------------------------------------------------------

namespace {
const char *kindName(ScriptedPrompts::Kind k)
{
    switch (k) {
    case ScriptedPrompts::Kind::Message: return "message box";
    case ScriptedPrompts::Kind::Input: return "input box";
    case ScriptedPrompts::Kind::Open: return "open dialog";
    case ScriptedPrompts::Kind::Save: return "save dialog";
    case ScriptedPrompts::Kind::Folder: return "folder dialog";
    case ScriptedPrompts::Kind::Font: return "font dialog";
    case ScriptedPrompts::Kind::Color: return "colour dialog";
    case ScriptedPrompts::Kind::PrinterSetup: return "printer set-up";
    }
    return "prompt";
}
} // namespace

void ScriptedPrompts::answerMsg(int answer, const QString &expect)
{
    Queued q;
    q.kind = Kind::Message;
    q.answer = answer;
    q.expect = expect;
    m_queue.push_back(q);
}

void ScriptedPrompts::answerInput(const QString &text, const QString &expect)
{
    Queued q;
    q.kind = Kind::Input;
    q.text = text;
    q.expect = expect;
    m_queue.push_back(q);
}

void ScriptedPrompts::answerOpen(const QString &path)
{
    Queued q;
    q.kind = Kind::Open;
    q.text = path;
    m_queue.push_back(q);
}

void ScriptedPrompts::answerSave(const QString &path)
{
    Queued q;
    q.kind = Kind::Save;
    q.text = path;
    m_queue.push_back(q);
}

void ScriptedPrompts::answerFolder(const QString &folder)
{
    Queued q;
    q.kind = Kind::Folder;
    q.text = folder;
    m_queue.push_back(q);
}

void ScriptedPrompts::answerFont(std::optional<FontChoice> font)
{
    Queued q;
    q.kind = Kind::Font;
    q.hasValue = font.has_value();
    if (font)
        q.font = *font;
    m_queue.push_back(q);
}

void ScriptedPrompts::answerColor(std::optional<QColor> color)
{
    Queued q;
    q.kind = Kind::Color;
    q.hasValue = color.has_value();
    if (color)
        q.color = *color;
    m_queue.push_back(q);
}

void ScriptedPrompts::answerPrinterSetup(bool ok)
{
    Queued q;
    q.kind = Kind::PrinterSetup;
    q.hasValue = ok;
    m_queue.push_back(q);
}

QStringList ScriptedPrompts::messages() const
{
    QStringList out;
    for (const Shown &s : m_shown)
        if (s.kind == Kind::Message)
            out << s.text;
    return out;
}

QString ScriptedPrompts::lastMessage() const
{
    const QStringList m = messages();
    return m.isEmpty() ? QString() : m.last();
}

void ScriptedPrompts::fail(const QString &why)
{
    if (onFailure)
        onFailure(why);
}

std::optional<ScriptedPrompts::Queued> ScriptedPrompts::take(Kind kind, const QString &text,
                                                            const QString &title, int style)
{
    const QString shownText = normalizeBreaks(text);
    m_shown.append(Shown{kind, shownText, titleOr(title), style, {}});
    if (whileShown)
        whileShown();
    if (m_lenient
        && (m_queue.empty() || m_queue.front().kind != kind
            || (!m_queue.front().expect.isEmpty() && !shownText.contains(normalizeBreaks(m_queue.front().expect))))) {
        m_unscripted.append(shownText);
        Queued cancel;
        cancel.kind = kind;
        cancel.answer = Answer::Cancel;
        cancel.hasValue = false;
        return cancel;
    }
    if (m_queue.empty()) {
        fail(QStringLiteral("unscripted %1: \"%2\"").arg(QLatin1String(kindName(kind)), shownText));
        return std::nullopt;
    }
    Queued q = m_queue.front();
    if (q.kind != kind) {
        fail(QStringLiteral("%1 shown where a %2 was scripted: \"%3\"")
                 .arg(QLatin1String(kindName(kind)), QLatin1String(kindName(q.kind)), shownText));
        return std::nullopt;
    }
    m_queue.pop_front();
    if (!q.expect.isEmpty() && !shownText.contains(normalizeBreaks(q.expect)))
        fail(QStringLiteral("%1 \"%2\" does not say \"%3\"").arg(QLatin1String(kindName(kind)), shownText, q.expect));
    return q;
}

int ScriptedPrompts::showMessage(const QString &text, int style, const QString &title)
{
    const auto q = take(Kind::Message, text, title, style);
    return q ? q->answer : Answer::Cancel;
}

QString ScriptedPrompts::askInput(const QString &prompt, const QString &title, const QString &)
{
    const auto q = take(Kind::Input, prompt, title, 0);
    return q ? q->text : QString();
}

FileDialogResult ScriptedPrompts::openFile(const FileDialogRequest &request)
{
    FileDialogResult r;
    const auto q = take(Kind::Open, request.title, request.title, 0);
    m_shown.last().dialog = request;
    if (q) {
        r.cancelled = q->text.isEmpty();
        r.path = q->text;
    }
    return r;
}

FileDialogResult ScriptedPrompts::saveFile(const FileDialogRequest &request)
{
    FileDialogResult r;
    const auto q = take(Kind::Save, request.title, request.title, 0);
    m_shown.last().dialog = request;
    if (q) {
        r.cancelled = q->text.isEmpty();
        r.path = q->text;
    }
    return r;
}

QString ScriptedPrompts::chooseFolder(const QString &title, const QString &)
{
    const auto q = take(Kind::Folder, title, title, 0);
    return q ? q->text : QString();
}

std::optional<FontChoice> ScriptedPrompts::chooseFont(const FontChoice &)
{
    const auto q = take(Kind::Font, QString(), QString(), 0);
    if (!q || !q->hasValue)
        return std::nullopt;
    return q->font;
}

std::optional<QColor> ScriptedPrompts::chooseColor(const QColor &, const QString &title)
{
    const auto q = take(Kind::Color, title, title, 0);
    if (!q || !q->hasValue)
        return std::nullopt;
    return q->color;
}

bool ScriptedPrompts::printerSetup(QPrinter *, PrinterDialogUse use)
{
    const auto q = take(Kind::PrinterSetup, printerDialogButtonText(use), QString(), 0);
    return q && q->hasValue;
}
