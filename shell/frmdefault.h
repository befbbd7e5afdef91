#pragma once

#include "platform/commandbutton.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"

#include <QDialog>
#include <array>
#include <memory>

class App;

// The text-file editor: a small modal dialog in which the user edits one short list file as
// plain text, one entry a line. Its caption names the file that Save writes. It knows nothing
// of the file's format, and tells its caller nothing but what it wrote: every button that
// ends it closes (and so destroys) it.
class frmDefault : public QDialog {
    Q_OBJECT
public:
    explicit frmDefault(App &app);
    ~frmDefault() override;

    // How the dialog ended: Save wrote the file, Reset deleted the headings file, anything else
    // (Cancel, Esc, the close box, a Save that failed and was then given up) left it alone.
    enum class Result { Cancelled, Saved, Reset };

    // The whole protocol of a caller in one call: loads the dialog with the text (each entry
    // followed by CR LF), names the file, shows the text panel and, for the stat headings,
    // Reset; shows the dialog modally and returns once it has closed. The caller writes its
    // own status line before and uses the file again after.
    static Result editFile(App &app, const QString &filePath, const QString &text, bool offerReset = false);

    // The file Save writes, shown as the caption: a full path, or a bare file name in the
    // folder current at launch.
    QString FilePath() const { return m_filePath; }
    void setFilePath(const QString &path);

    // Shows the dialog modally; returns once it is closed.
    void showModal();

    // 1 "&Save" writes the text and closes, 2 "&Cancel" closes, 3 "&Reset" asks, deletes the
    // stat headings file and closes. A failure is reported; a failed Reset closes the dialog, a
    // failed Save leaves it open with the text as it was.
    void cmdOk_Click(int index);
    // Starts the on-screen keyboard; a program that cannot start is not reported.
    void pctKeyboard_Click(int index);

    Panel PanelTextBox;
    ::TextBox TextBox;
    // Indexed as the buttons are numbered, 1 to 3; [0] is unused.
    std::array<std::unique_ptr<CommandButton>, 4> cmdOk;
    // Only [1] exists.
    std::array<std::unique_ptr<PictureBox>, 2> pctKeyboard;

    // The on-screen keyboard program.
    static QString keyboardProgram() { return QStringLiteral("onboard"); }

private:
    App &m_app;
    QString m_filePath;
    // Where editFile waits for the answer; the dialog is gone by the time it reads it.
    Result *m_result = nullptr;
};
