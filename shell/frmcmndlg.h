#pragma once

#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/textbox.h"
#include "shell/dirlistbox.h"
#include "shell/drivelistbox.h"
#include "shell/filelistbox.h"

#include <QWidget>
#include <deque>
#include <functional>

class App;
class QEventLoop;
class frmCmnDlg;

// Plays the user's part while a file dialog waits modally: each shown dialog takes the next
// step, runs it, and when the step left the dialog open, is closed as by its close box.
// Empty: the dialog waits for the real user. Tests fill it.
struct FileDialogScript {
    std::deque<std::function<void(frmCmnDlg &)>> steps;
};

// The program's own file dialog: drives, folders, the files of a folder by pattern, a name
// box and, for some open requests, file types; it can also delete a file (a team with all
// its data), make a folder, answer Merge All and fetch files by FTP. Reached through
// ShowOpenDialog and ShowSaveAsDialog (shell/filechooser.h), which make and destroy it.
class frmCmnDlg : public QWidget {
    Q_OBJECT
public:
    explicit frmCmnDlg(App &app);
    ~frmCmnDlg() override;

    // The dialog's tag: holds "SAVE" in save mode, empty in open mode.
    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    bool saveMode() const { return m_tag.contains(QLatin1String("SAVE")); }
    QString Caption() const { return windowTitle(); }
    // Widens the dialog, as far as the screen allows, so its title bar shows the caption whole.
    void setCaption(const QString &caption);

    // The Cancel button's colour number, as the request gave it.
    int cancelButtonColor = 0;

    // Shows the dialog modally; returns once it is hidden.
    void showModal();

    // Every control lies on this panel, hidden until a request prepares the dialog.
    Panel pctFileOpen;
    Label lblOpenFile;
    TextBox txtOpenFile;
    Label lblFiles;
    CommandButton cmdDeleteFile;
    FileListBox filOpenList;
    Label Label2;
    ComboBox cmbFileTypes;
    Label lblDirectories;
    Label lblOpenPath;
    DirListBox dirOpenList;
    Label Label1;
    DriveListBox drvOpenList;
    CommandButton cmdOpenOK;
    CommandButton cmdOpenCancel;
    CommandButton cmdSubDir;
    CommandButton cmdMergeAll;
    CommandButton cmdFtpSite;
    Panel lblStatusLine;

    void Form_Load();
    void txtOpenFile_GotFocus();
    void filOpenList_Click();
    void filOpenList_DblClick();
    void filOpenList_GotFocus();
    void filOpenList_PathChange();
    void filOpenList_PatternChange();
    void dirOpenList_Change();
    void drvOpenList_Change();
    void cmbFileTypes_Click();
    void cmdOpenOK_Click();
    void cmdOpenCancel_Click();
    void cmdDeleteFile_Click();
    void cmdSubDir_Click();
    void cmdMergeAll_Click();
    void cmdFtpSite_Click();

    // The path label shows the file list's folder.
    void showOpenPath();

    // The folder a request's Folder is read from: absolute as given, otherwise from the
    // launch folder.
    QString folderFromRequest(const QString &folder) const;

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void acceptDialog();
    // Gives the control the focus when it can take it; a dialog not on screen has none to give.
    static void focus(Control &control);
    void showError(int number);
    QString launchFolder() const;

    App &m_app;
    QString m_tag;
    QEventLoop *m_loop = nullptr;
};
