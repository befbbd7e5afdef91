#pragma once

#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "web/ftpscripts.h"
#include "web/ftpsettings.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class FtpClient;
class QEventLoop;
class Timer;
class frmWebPagesMade;

// Plays the user's part while the upload window waits modally (tests fill it): each showing
// takes the next step; a step that leaves the window shown counts as its Quit button.
// `quitUnscripted` lets every showing without a step close at once, for tests of the commands
// that end in the window rather than of the window.
struct UploadWindowScript {
    std::deque<std::function<void(frmWebPagesMade &)>> steps;
    bool quitUnscripted = false;
};

// Opens the upload window over `files` (full paths, in the order written) and returns once it
// is closed. `selectFirst` selects the first file, as the planner's league page wants.
void showUploadWindow(App &app, const QStringList &files, bool selectFirst = false);
// Opens it in its download mode with the remote pattern `pattern`; returns once it is closed.
void showDownloadWindow(App &app, const QString &pattern);

// The upload window "FTP INTERNET UPLOAD": the files just made, the FTP sites with their
// settings files in the launch folder (ftp.ini, sites.ini, site<n>.ini), the upload through the
// FTP client or through a script for the runner, and in its download mode the remote listing
// and the download into the data folder. Loading runs the opening steps; closing, however it
// comes, writes the settings and destroys the window.
class frmWebPagesMade : public QDialog {
    Q_OBJECT
public:
    static constexpr int FaceWidth = 5805, FaceHeight = 4890;

    explicit frmWebPagesMade(App &app);
    ~frmWebPagesMade() override;

    // The opener's steps before showing.
    void setUploadFiles(const QStringList &files);
    void setDownloadMode(const QString &pattern);
    // Shows the window modally; returns once it is closed (the window is gone then).
    void showModal();
    // The closing steps, then the window is destroyed (later, when called from a handler).
    void unload();

    // The texts of the two tips icons (eight paragraphs each) and their titles.
    static QString ftpTipsTitle();
    static QString ftpTipsText();
    static QString formatTipsTitle();
    static QString formatTipsText();

    // What the window stands on, for tests: the settings' folder and the scripts' folder.
    QString settingsFolder() const;
    QString dataFolder() const;

    // ---------------------------------------------------------------- controls

    Panel panelUpload;
    Panel panelSelectFiles;
    Panel Panel3D2;
    Label lblStatus;

    Label lblFilesMade;
    Label Label6;
    Panel Panel3D1;
    ListBox lstFilesMade;
    ListBox lstFtpDirectory;
    CommandButton cmdCancel;
    Label Label10;
    ComboBox cmbSites;
    Label lblHost, lblUserName, lblPassword, lblRemoteDir;
    TextBox txtHost, txtUserName, txtPassword, txtRemoteDir;
    Panel Panel3D3;
    Label Label3;
    Label lblDate;
    CheckBox chkPassword;
    CheckBox chkQuit;
    CheckBox chkFileRename;
    Label Label11;
    Label lblLicenseApproval;
    Label lblFtp;
    Label lblBrowser;
    TextBox txtOpenFile;
    Label lblDownload;
    PictureBox Image2;
    PictureBox Image3;
    Label lblFileUploading;
    std::array<std::unique_ptr<PictureBox>, 2> imgGlintwise; // 0 FTP tips, 1 format tips
    std::array<std::unique_ptr<CommandButton>, 10> Command1;
    CommandButton Command2;

    // The format panel, hidden by every opener.
    std::array<std::unique_ptr<CheckBox>, 4> chkOptions;
    std::array<std::unique_ptr<CommandButton>, 2> cmkOk;
    PictureBox Image1;
    Label lblPlenk, lblLink, lblFastest;

    // ---------------------------------------------------------------- handlers

    void cmbSites_Click();
    void cmbSites_Change();
    void SaveSiteFile();
    void Command1_Click(int index);
    void Command2_Click();
    void chkQuit_Click();
    void imgGlintwise_Click(int index);
    void Image3_Click();
    void cmdCancel_Click();
    void Timer1_Timer();
    void Inet1_StateChanged(int state);

    // The stop mark of an upload ("", "Cancel", "Error") and the listing's cancel mark.
    const QString &stopMark() const { return m_stopMark; }
    // Whether a transfer or a listing is being waited for.
    bool waiting() const { return m_waiting; }
    bool timerOn() const;
    // The FTP client of the upload in hand or of the last one; nullptr before the first.
    FtpClient *ftpClient() const { return m_client.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void setVisible(bool visible) override;

private:
    void build();
    void buildFormatPanel();
    void wire();
    void hover(Control &control, const QString &text);
    void Form_Load();
    void Form_Unload();
    void firstRunSetup();
    void showSite(const FtpSiteRead &read);
    FtpSiteRecord siteShown() const;
    int markPosition() const;
    QString sitePath(int position) const;
    void programPath(Label &label, const QString &fallback, const QString &title);

    // The transfer commands (frmwebpagesmade_transfer.cpp).
    void previewFile();
    void emailLink();
    void quitWindow();
    void uploadNow();
    void uploadOld();
    void remoteDirectory();
    void downloadFiles();
    // The checks of both uploads; false when the upload is not to go on.
    bool uploadChecks();
    // The files to send with their remote names; false when the command ends.
    bool fileLoop(QList<FtpUploadItem> &items, int &skipped);
    FtpScriptLogin scriptLogin(bool &ok);
    // Writes a script into the data folder; false after its message.
    bool writeScript(const QString &name, const QStringList &lines, QString &path);
    bool startRunner(const QString &scriptPath);
    // False, after its message, when a site field or the pattern holds a line break.
    bool loginIsOneLine(const QString &pattern);
    void removeDataFile(const QString &name);
    // Waits in a local event loop until the request in hand ends or the stop icon is clicked.
    enum class WaitEnd { Done, Failed, Stopped, Gone };
    WaitEnd waitForRequest();
    void endProgress();
    void showWaitingForListing(bool on);

    App &m_app;
    QString m_siteMark = QStringLiteral("start");
    QString m_stopMark;
    bool m_waiting = false;
    bool m_requestDone = false;
    bool m_quietErrors = false;
    bool m_unloaded = false;
    // The first run's format tips, shown once the window is up (over it, to be read and closed).
    bool m_tipsPending = false;
    std::unique_ptr<FtpClient> m_client;
    std::unique_ptr<Timer> m_timer1;
    std::unique_ptr<Timer> m_listingTimer;
    QEventLoop *m_loop = nullptr;
    QEventLoop *m_wait = nullptr;
};
