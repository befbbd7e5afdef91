/*
 * Runs the file dialog: the user picks a drive, folder and file or types a name, and can delete
 * files or create folders on the way. The drive, folder and file lists follow one another through
 * their change handlers, and a failed move puts a list back or reports the error. OK, a double
 * click, the file type box, Merge All and FTP Site lead to cmdOpenOK_Click or straight to
 * acceptDialog, which hides the dialog and marks it accepted in the Cancel button's tag. showModal
 * waits in its own event loop, and hiding the dialog ends that wait.
 */
#include "shell/frmcmndlg.h"

#include "platform/controlnames.h"
#include "platform/dialoglook.h"
#include "platform/filenames.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/folderlisting.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace {
// The base size. setCaption may widen the dialog beyond it, while Form_Load centres by these
// numbers.
constexpr int DialogWidth = 6660, DialogHeight = 4455; // twips
} // namespace

// The order of the steps matters: the controls get their first texts before any handler is
// attached, the lists then get their start folder, and Form_Load places the finished dialog last.
frmCmnDlg::frmCmnDlg(App &app)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      pctFileOpen(this),
      lblOpenFile(pctFileOpen.widget(), QStringLiteral("File &Name:")),
      txtOpenFile(pctFileOpen.widget()),
      lblFiles(pctFileOpen.widget(), QStringLiteral("Existing Files:")),
      cmdDeleteFile(pctFileOpen.widget(), QStringLiteral("Delete")),
      filOpenList(pctFileOpen.widget()),
      Label2(pctFileOpen.widget(), QStringLiteral("File Types")),
      cmbFileTypes(pctFileOpen.widget(), ComboBox::DropDownCombo),
      lblDirectories(pctFileOpen.widget(), QStringLiteral("Directories:")),
      lblOpenPath(pctFileOpen.widget(), QStringLiteral("/")),
      dirOpenList(pctFileOpen.widget()),
      Label1(pctFileOpen.widget(), QStringLiteral("Drives:")),
      drvOpenList(pctFileOpen.widget()),
      cmdOpenOK(pctFileOpen.widget(), QStringLiteral("&OK")),
      cmdOpenCancel(pctFileOpen.widget(), QStringLiteral("&Cancel")),
      cmdSubDir(pctFileOpen.widget(), QStringLiteral("New Folder")),
      cmdMergeAll(pctFileOpen.widget(), QStringLiteral("&Merge All")),
      cmdFtpSite(pctFileOpen.widget(), QStringLiteral("&FTP Site")),
      lblStatusLine(pctFileOpen.widget()),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Common Dialog"));
    setFixedSize(twipsToPixels(DialogWidth), twipsToPixels(DialogHeight));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    pctFileOpen.Move(0, 0, DialogWidth, DialogHeight);
    pctFileOpen.setBevelOuter(Panel::None);
    lblOpenFile.Move(180, 150, 1065, 240);
    // The caption's access key, Alt+N, takes the keys to the name box it names.
    lblOpenFile.setUseMnemonic(false);
    static_cast<QLabel *>(lblOpenFile.widget())->setBuddy(txtOpenFile.widget());
    txtOpenFile.Move(270, 510, 2895, 255);
    txtOpenFile.setBackColor(palette().color(QPalette::Button));
    txtOpenFile.setTextQuiet(QStringLiteral("*.TM"));
    lblFiles.Move(210, 990, 1395, 240);
    cmdDeleteFile.Move(1920, 960, 765, 285);
    cmdDeleteFile.setFontItalic(true);
    filOpenList.Move(240, 1410, 2415, 1785);
    Label2.Move(180, 3300, 1995, 240);
    cmbFileTypes.Move(240, 3570, 2415, 315);
    cmbFileTypes.setTextQuiet(QStringLiteral("*.TM"));
    cmbFileTypes.setEnabled(false);
    lblDirectories.Move(3270, 150, 2520, 240);
    lblOpenPath.Move(3360, 510, 3060, 240);
    // The folder shown is the user's: an "&" in it is its own, and a path longer than the
    // label keeps its start and its end, the folder the lists are in, with "…" between.
    lblOpenPath.setUseMnemonic(false);
    lblOpenPath.setElideMiddle(true);
    dirOpenList.Move(2850, 1140, 2355, 1890);
    Label1.Move(2790, 3300, 2520, 240);
    drvOpenList.Move(2820, 3570, 2340, 315);
    cmdOpenOK.Move(5430, 1110, 1095, 405);
    cmdOpenCancel.Move(5430, 1560, 1095, 375);
    cmdSubDir.Move(5430, 1980, 1095, 405);
    cmdMergeAll.Move(5430, 2430, 1095, 375);
    cmdMergeAll.setVisible(false);
    cmdFtpSite.Move(5430, 3540, 1095, 375);
    cmdFtpSite.setVisible(false);
    lblStatusLine.Move(30, 4020, 6555, 345);
    lblStatusLine.setAlignment(Panel::AlignLeft);
    lblStatusLine.setUseMnemonic(false); // a status line shows its text as it is
    lblStatusLine.setBevelOuter(Panel::Inset);
    // The panel holds all the controls, so a dialog shown before the panel is made visible has an
    // empty face.
    pctFileOpen.setVisible(false);

    txtOpenFile.onGotFocus = [this] { txtOpenFile_GotFocus(); };
    filOpenList.onClick = [this] { filOpenList_Click(); };
    filOpenList.onDblClick = [this] { filOpenList_DblClick(); };
    filOpenList.onGotFocus = [this] { filOpenList_GotFocus(); };
    filOpenList.onPathChange = [this] { filOpenList_PathChange(); };
    filOpenList.onPatternChange = [this] { filOpenList_PatternChange(); };
    dirOpenList.onChange = [this] { dirOpenList_Change(); };
    drvOpenList.onChange = [this] { drvOpenList_Change(); };
    // A folder that cannot be opened from the list is reported, and the keys go to the name box so
    // that the user can type another place.
    dirOpenList.onOpenFailed = [this](int number) {
        showError(number);
        focus(txtOpenFile);
    };
    cmbFileTypes.onClick = [this] { cmbFileTypes_Click(); };
    cmdOpenOK.onClick = [this] { cmdOpenOK_Click(); };
    cmdOpenCancel.onClick = [this] { cmdOpenCancel_Click(); };
    cmdDeleteFile.onClick = [this] { cmdDeleteFile_Click(); };
    cmdSubDir.onClick = [this] { cmdSubDir_Click(); };
    cmdMergeAll.onClick = [this] { cmdMergeAll_Click(); };
    cmdFtpSite.onClick = [this] { cmdFtpSite_Click(); };

    // Hover texts go to the dialog's own status line, whatever the help button says.
    const auto hover = [this](Control &control, const QString &text) {
        // The text is captured by value because the handler runs long after the constructor's
        // strings are gone.
        control.onMouseMove = [this, text](int, int, int, int) { lblStatusLine.setCaption(text); };
    };
    hover(txtOpenFile, QStringLiteral("Enter an 8 character file name for compatibility older versions"));
    hover(cmdOpenOK, QStringLiteral("Open the selected file"));
    hover(cmdOpenCancel, QStringLiteral("Cancel this form"));
    hover(cmdDeleteFile, QStringLiteral("Select a file and press Delete to remove it from your computer"));
    hover(cmdSubDir, QStringLiteral("Create a New Folder (sub directory) to organize your files"));
    hover(cmdMergeAll, QStringLiteral("Merge all files in directory ending in .lea"));
    hover(cmdFtpSite, QStringLiteral("Open a remote site on the Internet and download files"));

    // The lists start on the launch folder, which stands for the process's current folder.
    QString start = launchFolder();
    // A recorded folder may have been removed or be on a drive that is not there; the root then
    // serves as the starting point.
    if (!QFileInfo(start).isDir())
        start = QStringLiteral("/");
    // An unreadable launch folder leaves the lists empty; the user can move away.
    PassOver([&] {
        drvOpenList.setDriveQuiet(start);
        dirOpenList.setPathQuiet(start);
        filOpenList.setPathQuiet(start);
        // Written here by hand, since the path label is otherwise refreshed by dirOpenList_Change.
        showOpenPath();
    });

    nameControls({NAMED(pctFileOpen), NAMED(lblOpenFile), NAMED(txtOpenFile), NAMED(lblFiles), NAMED(cmdDeleteFile),
                  NAMED(filOpenList), NAMED(Label2), NAMED(cmbFileTypes), NAMED(lblDirectories), NAMED(lblOpenPath),
                  NAMED(dirOpenList), NAMED(Label1), NAMED(drvOpenList), NAMED(cmdOpenOK), NAMED(cmdOpenCancel),
                  NAMED(cmdSubDir), NAMED(cmdMergeAll), NAMED(cmdFtpSite), NAMED(lblStatusLine)});

    Form_Load();
}

void frmCmnDlg::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    // The import's title ("Open a previous team file, comma or tab separated file for
    // importing a player") was cut in the middle by the window system on a dialog of the
    // fixed width. The controls keep their places; the panel grows with the dialog.
    const int width = std::max(twipsToPixels(DialogWidth), titleBarWidth(*this, caption));
    setFixedSize(width, twipsToPixels(DialogHeight));
    pctFileOpen.widget()->resize(width, pctFileOpen.widget()->height());
}

frmCmnDlg::~frmCmnDlg()
{
    // Destroying the dialog while showModal waits has to end that wait, or its loop would go on
    // running for a window that is gone.
    if (m_loop)
        m_loop->quit();
}

QString frmCmnDlg::launchFolder() const
{
    // A folder recorded in ShellState goes before the App's own launch folder, which counts only
    // when the record is empty.
    const QString recorded = m_app.record<ShellState>().LaunchFolder;
    return FolderListing::cleanFolder(recorded.isEmpty() ? m_app.launchFolder() : recorded);
}

QString frmCmnDlg::folderFromRequest(const QString &folder) const
{
    // The launch folder is the base for the request, as it is for the lists' first folder.
    return FolderListing::resolve(launchFolder(), folder);
}

void frmCmnDlg::showOpenPath()
{
    lblOpenPath.setCaption(filOpenList.Path());
    // The label may shorten the path in the middle, so the tool tip carries it whole.
    lblOpenPath.widget()->setToolTip(filOpenList.Path());
}

void frmCmnDlg::Form_Load()
{
    // A minimized dialog keeps its place.
    if (isMinimized())
        return;
    QRect over;
    if (Mainmenu *main = m_app.existing<Mainmenu>())
        over = main->frameGeometry();
    else if (QScreen *s = screen())
        over = s->availableGeometry();
    // Centred across the main window, and 200 twips below its middle. For a main window at 0, 0 of
    // 15000 by 9000 twips, left is 7500 - 3330 = 4170 and top is 4500 + 200 - 2227 = 2473. Without
    // a main window the screen's free area takes its place.
    const int left = pixelsToTwips(over.x()) + pixelsToTwips(over.width()) / 2 - DialogWidth / 2;
    const int top = pixelsToTwips(over.y()) + pixelsToTwips(over.height()) / 2 + 200 - DialogHeight / 2;
    QPoint place(twipsToPixels(left), twipsToPixels(top));
    // Never off the screen, whatever the main window's place.
    if (QScreen *s = screen()) {
        const QRect avail = s->availableGeometry();
        // std::clamp needs an upper bound no smaller than the lower one. The inner max ensures
        // this when the dialog is wider than the screen, and then the dialog starts at the left
        // edge.
        place.setX(std::clamp(place.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
        place.setY(std::clamp(place.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
    }
    move(place);
}

void frmCmnDlg::focus(Control &control)
{
    // Moving the focus is a courtesy to the user, so a failure here must not stop the handler that
    // asked for it.
    PassOver([&] { control.SetFocus(); });
}

void frmCmnDlg::showError(int number)
{
    m_app.prompts().msgBox(FileNames::errorText(number), Mb::OK, Caption());
}

// Shows the dialog and returns once it is hidden. The dialog still exists then, so the caller can
// read the chosen name, the folder and the acceptance tag from its controls.
void frmCmnDlg::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    auto &script = m_app.record<FileDialogScript>();
    // A queued step stands in for the user: it works the dialog directly and no event loop is
    // started. It is taken off the queue before it runs, so a step that opens another file dialog
    // finds the next step there and not itself.
    if (!script.steps.empty()) {
        const auto step = std::move(script.steps.front());
        script.steps.pop_front();
        step(*this);
        if (isVisible())
            hide();
        return;
    }
    // If the dialog was already hidden, the call that would end the loop has passed, and waiting
    // now would not end.
    if (!isVisible())
        return;
    QEventLoop loop;
    // Points at a local object, so it must be cleared before this method returns. Until then
    // setVisible and the destructor use it to end the wait.
    m_loop = &loop;
    const QPointer<frmCmnDlg> self(this);
    loop.exec(QEventLoop::DialogExec);
    // The App may have destroyed every window meanwhile (the program ending).
    if (self)
        m_loop = nullptr;
}

// QWidget's hide and close come through here, so the wait ends however the dialog is hidden and
// the handlers need not know about the loop.
void frmCmnDlg::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

void frmCmnDlg::closeEvent(QCloseEvent *event)
{
    // The close box ends the wait without the acceptance mark; the procedure destroys the dialog.
    event->ignore();
    // The close event is refused and the dialog only hidden, because the caller still reads its
    // controls after showModal returns.
    hide();
}

void frmCmnDlg::acceptDialog()
{
    focus(txtOpenFile);
    hide();
    // "FALSE" means not cancelled. Setting it after hide is in time, since quitting the loop takes
    // effect only when this handler has returned. The tag must not hold this value when OK is
    // pressed, for cmdOpenOK_Click reads it as proof of acceptance.
    cmdOpenCancel.setTag(QStringLiteral("FALSE"));
}

void frmCmnDlg::txtOpenFile_GotFocus()
{
    // Selects the whole text, so that typing replaces the old name or pattern.
    txtOpenFile.setSelStart(0);
    txtOpenFile.setSelLength(int(txtOpenFile.Text().size()));
}

void frmCmnDlg::filOpenList_Click()
{
    // With the name copied, the first comparison in cmdOpenOK_Click matches and OK accepts the
    // file at once.
    txtOpenFile.setText(filOpenList.FileName());
}

void frmCmnDlg::filOpenList_DblClick()
{
    acceptDialog();
}

void frmCmnDlg::filOpenList_GotFocus()
{
    SetGeneralStatusLine(m_app, QStringLiteral("Press <space bar> or down arrow to select files. then press <enter>"));
}

void frmCmnDlg::filOpenList_PathChange()
{
    try {
        // A typed name can move the file list to another folder by itself; the drive and folder
        // lists are brought after it here.
        drvOpenList.setDrive(filOpenList.Path());
        dirOpenList.setPath(filOpenList.Path());
    } catch (const RunError &e) {
        showError(e.number());
        PassOver([&] {
            // The folder list is the one to return to, so all three lists agree again after a
            // failed move.
            drvOpenList.setDriveQuiet(dirOpenList.Path());
            filOpenList.setPathQuiet(dirOpenList.Path());
        });
    }
}

void frmCmnDlg::filOpenList_PatternChange()
{
    // "*.tm" becomes "*.TM". Upper-casing a second time gives the same text, so the change made
    // here leaves nothing more to do.
    guardedRun(m_app, [this] { filOpenList.setPattern(filOpenList.Pattern().toUpper()); });
}

void frmCmnDlg::dirOpenList_Change()
{
    try {
        // The file list moves first, because it can fail and the path label reads its folder. On
        // failure the label and the name box keep their old contents.
        filOpenList.setPath(dirOpenList.Path());
        showOpenPath();
        // A name from the previous folder no longer applies, so the box goes back to the pattern.
        txtOpenFile.setText(filOpenList.Pattern());
    } catch (const RunError &e) {
        showError(e.number());
        focus(txtOpenFile);
    }
}

void frmCmnDlg::drvOpenList_Change()
{
    try {
        // A drive opens at the folder it reports as current, which need not be its root. If that
        // fails, the drive box returns to the drive of the folder still listed.
        dirOpenList.setPath(drvOpenList.CurrentFolder(drvOpenList.Drive()));
    } catch (const RunError &e) {
        showError(e.number());
        drvOpenList.setDriveQuiet(dirOpenList.Path());
    }
}

void frmCmnDlg::cmbFileTypes_Click()
{
    guardedRun(m_app, [this] {
        // Hidden first for every type and shown again only for index 1, so the button cannot stay
        // behind from an earlier choice.
        cmdFtpSite.setVisible(false);
        const int index = cmbFileTypes.ListIndex();
        txtOpenFile.setText(FolderListing::fileTypePattern(cmbFileTypes.List(index)));
        switch (index) {
        case 0:
            lblStatusLine.setCaption(QStringLiteral("Open a Brindlecap team file"));
            break;
        case 1:
            lblStatusLine.setCaption(QStringLiteral("Open a Brindlecap team file stored in Brindlecap archive format"));
            cmdFtpSite.setVisible(true);
            break;
        case 2:
            lblStatusLine.setCaption(QStringLiteral("Open a Backup team file if your current team file is corrupt"));
            break;
        default:
            break;
        }
        // The pattern is only text in the name box until OK is pressed; cmdOpenOK_Click then
        // passes it to the file list.
        cmdOpenOK.setValue(true);
    });
}

void frmCmnDlg::cmdOpenOK_Click()
{
    try {
        focus(cmdOpenOK);
        // A folder highlighted but not yet opened is entered first. That can put the pattern into
        // the name box through dirOpenList_Change, so the name is read only after this line.
        dirOpenList.setPath(dirOpenList.HighlightedPath());
        const QString name = txtOpenFile.Text();
        // Two empty names match as well, which is how Merge All gets through when no file is
        // selected.
        if (name == filOpenList.FileName()) {
            acceptDialog();
            return;
        }
        // Kept because setFileName may change the list's pattern; it is put back when the name
        // turns out not to be found.
        const QString remembered = filOpenList.Pattern();
        if (!saveMode()) {
            // When opening, the list itself works out the text, be it a pattern, a folder or a
            // file. When saving, this is left out, since the name need not exist yet.
            filOpenList.setFileName(name);
            if (cmdOpenCancel.Tag() == QLatin1String("FALSE")) {
                // Typed with a folder part, the name comes back bare: the folder is the list's.
                const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
                // For "2003/hawks.tm" the slash is at 4, so the box ends up with "hawks.tm".
                // Without a slash the index is -1 and the text stays as typed.
                if (slash >= 0)
                    txtOpenFile.setText(name.mid(slash + 1));
                return;
            }
        }
        if (FolderListing::hasWildcard(name)) {
            // A pattern names no file, so the dialog stays open and the box shows the pattern the
            // list really uses.
            txtOpenFile.setText(filOpenList.Pattern());
        } else if (saveMode()) {
            // The caller puts the name into the shown folder: it may not lead anywhere else.
            if (name.isEmpty() || FileNames::isPlainFileName(name)) {
                acceptDialog();
                return;
            }
            m_app.prompts().msgBox(QStringLiteral("A file name cannot contain \"/\" or \"\\\" and cannot be \".\" or \"..\""),
                                   Mb::OK, Caption());
        } else {
            m_app.prompts().msgBox(QStringLiteral("File not found"), Mb::OK, Caption());
            filOpenList.setPattern(remembered);
        }
        focus(txtOpenFile);
    } catch (const RunError &e) {
        showError(e.number());
        focus(txtOpenFile);
    }
}

void frmCmnDlg::cmdOpenCancel_Click()
{
    focus(txtOpenFile);
    // The tag is left alone, so the caller finds no acceptance mark.
    hide();
}

void frmCmnDlg::cmdDeleteFile_Click()
{
    try {
        focus(cmdOpenOK);
        QString &workFolder = m_app.record<ShellState>().WorkFolder;
        // Written through a reference into ShellState, so the shared work folder changes even if
        // the user then backs out of deleting.
        workFolder = FileNames::withSlash(filOpenList.Path());
        const QString name = filOpenList.FileName();
        if (name.isEmpty() || name.contains(QLatin1Char('*'))) {
            m_app.prompts().msgBox(QStringLiteral("Select a file in the file list first.  Then press delete."));
            return;
        }
        // Only a ".tm" file is a team; "x.tmp" and the like are plain files.
        if (name.endsWith(QLatin1String(".tm"), Qt::CaseInsensitive)) {
            // Only a result of 1 counts as deleted. Starting at 0 means that without a team
            // service the method returns here and the file stays.
            int result = 0;
            if (TeamFilesPort *team = m_app.service<TeamFilesPort>())
                team->DeleteTeamWithData(result, name, workFolder);
            if (result != 1)
                return;
        } else {
            if (m_app.prompts().msgBox(QStringLiteral("Are you sure you want to DELETE the file ") + workFolder + name,
                                       Mb::OKCancel, QStringLiteral("Confirm Delete"))
                != Answer::OK)
                return;
            SetGeneralStatusLine(m_app, QStringLiteral("Deleting file ") + workFolder + name);
            // The name is checked before the removal, so that one with a path in it cannot reach a
            // file outside the folder shown.
            if (!FileNames::isPlainFileName(name) || !QFile::remove(workFolder + name))
                throw RunError(RunError::PathFileAccess, workFolder + name);
        }
        txtOpenFile.setText(FolderListing::fileTypePattern(cmbFileTypes.Text()));
        // With the box back on the type's pattern, OK passes it to the list again, and the dialog
        // stays open for the next choice.
        cmdOpenOK.setValue(true);
    } catch (const RunError &) {
        m_app.prompts().msgBox(QStringLiteral(
            "An error occured trying to delete the file.  Try using Windows Explorer or My Computer icon instead.  "
            "The file may be open or being used by another application"));
    }
}

void frmCmnDlg::cmdSubDir_Click()
{
    // Asks again after a refused confirmation or an error. An empty answer or a created folder
    // ends the loop.
    for (;;) {
        SetGeneralStatusLine(m_app,
                             QStringLiteral("Create a new subdirectory for stats.  (Hint: name the directory after the year)"));
        const QString answer = m_app.prompts().inputBox(QStringLiteral("Enter an 8 character subdirectory name"),
                                                        QStringLiteral("Create a Sub Directory"),
                                                        QString::number(m_app.clock().today().year()));
        if (answer.isEmpty())
            return;
        try {
            // The new folder goes inside the shown one, nowhere else: a name with a path in it
            // is refused as one the file system cannot take.
            if (!FileNames::isPlainFileName(answer))
                throw RunError(RunError::PathFileAccess, answer);
            const QString path = FileNames::withSlash(filOpenList.Path()) + answer;
            if (m_app.prompts().msgBox(QStringLiteral("Ok to create a directory called ") + path, Mb::OKCancel,
                                       QStringLiteral("Create a new Sub Directory"))
                != Answer::OK)
                continue;
            // An existing file or folder of that name counts as an error and is reported like a
            // failed creation. mkdir makes one level only, which is enough as the answer is a
            // plain name.
            if (QFileInfo::exists(path) || !QDir().mkdir(path))
                throw RunError(RunError::PathFileAccess, path);
            // Both lists are read again so that the new folder can be seen; the dialog does not
            // move into it.
            dirOpenList.Refresh();
            filOpenList.Refresh();
            const TeamWindowPort *team = m_app.service<TeamWindowPort>();
            const GameWindowPort *game = m_app.service<GameWindowPort>();
            if ((team && team->isOpen()) || (game && game->isOpen()))
                m_app.prompts().msgBox(
                    QStringLiteral("You should not change directories until the current team file is closed"));
            else
                m_app.prompts().msgBox(
                    QStringLiteral("Directory created.  Move to the your new directory now and press <enter>."));
            SetGeneralStatusLine(m_app, QStringLiteral("New Directory Created "));
            return;
        } catch (const RunError &e) {
            ReportRunError(m_app, e.number());
        }
    }
}

void frmCmnDlg::cmdMergeAll_Click()
{
    // The tag tells the caller that all files are wanted, since the accepted name is empty and
    // could not say so.
    cmdMergeAll.setTag(QStringLiteral("merge all"));
    txtOpenFile.setText(QString());
    cmdOpenOK.setValue(true);
}

void frmCmnDlg::cmdFtpSite_Click()
{
    guardedRun(m_app, [this] {
        if (DownloadPort *download = m_app.service<DownloadPort>())
            download->downloadFiles(txtOpenFile.Text().toLower());
    });
    // Outside the guarded part, so the dialog goes on with the name in the box even when the
    // download has failed.
    cmdOpenOK.setValue(true);
}
