#pragma once

#include "platform/commandbutton.h"
#include "platform/pageimagesurface.h"
#include "platform/scrollbar.h"
#include "printing/previewtarget.h"

#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class QEventLoop;
class frmPrintPreview;

// Plays the user's part while the preview shows a page: each showing takes the next step and
// runs it; a step that leaves the window shown is answered as by the close box. Empty: the
// window waits for the real user. Tests fill it.
struct PreviewScript {
    std::deque<std::function<void(frmPrintPreview &)>> steps;
};

// The print preview "Print Preview": the report engine draws a page into the page picture and
// shows the window modally until the user answers Next or Cancel (the close box is Cancel).
// The page shown can be saved as a bitmap. Got through ThePreview(app) or
// app.window<frmPrintPreview>(); it stays loaded between jobs.
class frmPrintPreview : public QWidget, public PreviewTarget {
    Q_OBJECT
public:
    // The window's inner size before the first preparation, in twips.
    static constexpr int DesignWidth = 11370, DesignHeight = 7710;

    explicit frmPrintPreview(App &app);
    ~frmPrintPreview() override;

    // The page: as large as the paper, the printer's printable area spread over it.
    QWidget *Picture1 = nullptr;
    // 0 "Next" (Enter), 1 "Cancel" (Esc); the tag of Command1(0) is the answer.
    std::array<std::unique_ptr<CommandButton>, 2> Command1;
    // "Save as a Bitmap Image"; its tag is the folder of the last bitmap saved, ending in "/".
    std::unique_ptr<CommandButton> Command2;
    ScrollBar VScroll1;
    // Scrolls a page wider than the window (landscape) across; shown only then.
    ScrollBar HScroll1;

    // "" while a page is shown, "0" after Next, "1" after Cancel, the close box, or before any.
    QString PreviewAnswer() const { return Command1[0]->Tag(); }
    QString BitmapFolder() const { return Command2->Tag(); }

    // PreviewTarget.
    void PreparePreviewPage() override;
    PrintSurface &picture() override { return m_page; }
    bool showPage() override;
    // The page as drawn so far.
    QImage pageImage() const;

    // The window's events.
    void Form_Load();
    void Form_Resize();
    // Hides the window, which ends the modal show, leaving the answer: 0 Next, 1 Cancel.
    void Command1_Click(int index);
    // Saves the page shown as a bitmap, by default in "My Graphs" of the data folder.
    void Command2_Click();
    void VScroll1_Change();
    void HScroll1_Change();

    // The name the save dialog offers for a play's page: the play's name, kept from reaching
    // outside the folder (no path separators, no "..") or hiding (no leading "."), with ".bmp"; ""
    // without a name.
    static QString defaultBitmapName(const QString &playName);
    // True for a name the save refuses: its last three characters "GAM", or beginning with
    // a digit 1 to 9, when the name holds a ".".
    static bool numericExtension(const QString &name);

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The name of the play the team window shows, which a saved page is named after.
    QString shownPlayName() const;
    void fitToScreen(int widthTwips, int heightTwips);

    App &m_app;
    PageImageSurface m_page;
    QEventLoop *m_loop = nullptr;
};
