#include "shell/frmdefault.h"

#include "platform/controlnames.h"
#include "platform/dialoglook.h"
#include "platform/filenames.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "shell/textfileeditor.h"

#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace {
// The dialog's face in twips: its outer size less the border and the caption bar.
constexpr int FaceWidth = 5700;
constexpr int FaceHeight = 4590;
constexpr int ButtonTop = 4215;
constexpr int ButtonHeight = 315;
constexpr int PanelWidth = 5595;
constexpr int PanelHeight = 4185;
// Save, Cancel and Reset, from the left.
constexpr int ButtonLefts[] = {0, 1500, 2985, 4515};

// A small keyboard, drawn rather than loaded so the dialog needs no picture file.
QImage keyboardPicture()
{
    QImage image(20, 14, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(224, 224, 224));
    p.drawRoundedRect(0, 0, 19, 13, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 64, 64));
    for (int row = 0; row < 2; ++row)
        for (int key = 0; key < 5; ++key)
            p.drawRect(2 + key * 3 + row, 2 + row * 3, 2, 2);
    p.drawRect(5, 9, 10, 2);
    return image;
}
} // namespace

frmDefault::frmDefault(App &app)
    : QDialog(nullptr), PanelTextBox(this), TextBox(PanelTextBox.widget(), true), m_app(app)
{
    // A fixed single border, neither minimize nor maximize box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(FaceWidth), twipsToPixels(FaceHeight));
    setModal(true);

    PanelTextBox.Move((FaceWidth - PanelWidth) / 2, 0, PanelWidth, PanelHeight);
    PanelTextBox.setBevelOuter(Panel::Inset);
    PanelTextBox.setVisible(false);

    TextBox.Move(45, 45, PanelWidth - 90, PanelHeight - 90);
    TextBox.setScrollBars(::TextBox::Vertical);
    if (auto *frame = qobject_cast<QFrame *>(TextBox.widget()))
        frame->setFrameShape(QFrame::NoFrame);

    pctKeyboard[1] = std::make_unique<PictureBox>(this);
    pctKeyboard[1]->Move(90, ButtonTop + 15, 300, 300);
    pctKeyboard[1]->setPicture(keyboardPicture());
    pctKeyboard[1]->setToolTipText(QStringLiteral("Turn on/off keyboard entry"));
    pctKeyboard[1]->onClick = [this] { pctKeyboard_Click(1); };

    const QString captions[] = {QString(), QStringLiteral("&Save"), QStringLiteral("&Cancel"),
                                QStringLiteral("&Reset")};
    for (int i = 1; i <= 3; ++i) {
        cmdOk[i] = std::make_unique<CommandButton>(this, captions[i]);
        cmdOk[i]->Move(ButtonLefts[i], ButtonTop, 1095, ButtonHeight);
        cmdOk[i]->onClick = [this, i] { cmdOk_Click(i); };
    }
    cmdOk[3]->setVisible(false);

    nameControls({NAMED(PanelTextBox), NAMED(TextBox), NAMED(cmdOk), NAMED(pctKeyboard)});
}

frmDefault::~frmDefault() = default;

void frmDefault::setFilePath(const QString &path)
{
    m_filePath = path;
    setWindowTitle(path);
    // The caption is the file the text goes to; at the design width the title bar cut a full
    // path down to "/tmp/home/.local/...brindlecap/types.dat". The dialog is made wide enough
    // for it, as far as the screen allows: the text grows, the buttons stay in the middle.
    const int width = std::max(twipsToPixels(FaceWidth), titleBarWidth(*this, path));
    const int extra = pixelsToTwips(width) - FaceWidth;
    setFixedSize(width, twipsToPixels(FaceHeight));
    PanelTextBox.Move((FaceWidth - PanelWidth) / 2, 0, PanelWidth + extra, PanelHeight);
    TextBox.Move(45, 45, PanelWidth + extra - 90, PanelHeight - 90);
    for (int i = 1; i <= 3; ++i)
        cmdOk[i]->setLeft(ButtonLefts[i] + extra / 2);
}

void frmDefault::showModal()
{
    exec();
}

frmDefault::Result frmDefault::editFile(App &app, const QString &filePath, const QString &text, bool offerReset)
{
    QPointer<frmDefault> dialog = &app.window<frmDefault>();
    dialog->TextBox.setText(QString());
    dialog->TextBox.setText(text);
    dialog->setFilePath(filePath);
    dialog->PanelTextBox.setVisible(true);
    // Esc presses Reset while it is shown. Without it Esc is the dialog's own Cancel: a cancel
    // key kept for the hidden button took the key and did nothing.
    dialog->cmdOk[3]->setVisible(offerReset);
    dialog->cmdOk[3]->setCancel(offerReset);
    Result result = Result::Cancelled;
    dialog->m_result = &result;
    dialog->showModal();
    // The dialog closed itself, or was closed by its close box or Esc; it is gone either way.
    if (dialog) {
        dialog->m_result = nullptr;
        dialog->PanelTextBox.setVisible(false);
        delete dialog.data();
    }
    return result;
}

void frmDefault::cmdOk_Click(int index)
{
    // Bare file names live in the folder current at launch.
    QString currentFolder = m_app.record<ShellState>().LaunchFolder;
    if (currentFolder.isEmpty())
        currentFolder = m_app.launchFolder();
    // A failure is reported and the window goes, except after a failed save: the text typed
    // stays on screen, to be saved again or given up with Cancel.
    const int failed = guardedRun(m_app, [&] {
        switch (index) {
        case 1:
            TextFileEditor::save(m_filePath, currentFolder, TextBox.Text()).throwIfFailed();
            if (m_result)
                *m_result = Result::Saved;
            close();
            break;
        case 2:
            close();
            break;
        case 3:
            if (m_app.prompts().msgBox(
                    QStringLiteral("Are you sure you want to reset the headings file to the factory defaults ?"),
                    Mb::OKCancel)
                != Answer::OK)
                return;
            TextFileEditor::resetHeadings(currentFolder).throwIfFailed();
            if (m_result)
                *m_result = Result::Reset;
            close();
            break;
        default:
            break;
        }
    });
    if (failed != 0 && index != 1)
        close();
}

void frmDefault::pctKeyboard_Click(int)
{
    m_app.launcher().startProgram(keyboardProgram(), {});
}
