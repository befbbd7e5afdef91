/*
 * Runs the shared file dialog for opening or saving and passes the answer back in the caller's
 * request. Both entry points create the dialog, fill it from the request and hand it to finish,
 * which waits for the user, copies the result and deletes the dialog. Cancelled is -1 for a cancel
 * or a dialog that could not be made, and 0 for an accepted file. A request marked
 * FolderIsWorkFolder takes its folder from the shared ShellState and, when accepted, stores the
 * chosen one there.
 */
#include "shell/filechooser.h"

#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/frmcmndlg.h"
#include "shell/shellstate.h"

#include <QPointer>
#include <new>

namespace {
frmCmnDlg *makeDialog(App &app, const QString &failureTitle)
{
    // Only running out of memory is handled here: the user gets a message and the caller a null
    // pointer, which it must turn into a cancel.
    try {
        return &app.window<frmCmnDlg>();
    } catch (const std::bad_alloc &) {
        app.prompts().msgBox(QStringLiteral("Out of memory.  Can't load dialog."), Mb::OK, failureTitle);
        return nullptr;
    }
}

void prepareButtons(frmCmnDlg &dlg, const FileChooserRequest &request)
{
    dlg.cmdOpenOK.setDefault(true);
    dlg.cmdOpenCancel.setCancel(true);
    dlg.pctFileOpen.setVisible(true);
    dlg.cancelButtonColor = request.ButtonColor;
}

// Shows the dialog, takes the answer into the request and destroys the dialog.
void finish(App &app, frmCmnDlg *dlg, FileChooserRequest &request, bool openMode)
{
    // Becomes null if the dialog is destroyed during showModal, so each later use tests it before
    // reading from dlg.
    const QPointer<frmCmnDlg> alive(dlg);
    dlg->showModal();
    // The App may have destroyed the dialog while it waited (the program ending): not accepted.
    if (openMode)
        request.Pattern = alive ? dlg->cmdMergeAll.Tag() : QString();
    // Only the tag "FALSE" on the cancel button means accepted; an empty or different tag counts
    // as a cancel.
    if (!alive || dlg->cmdOpenCancel.Tag() != QLatin1String("FALSE")) {
        request.Cancelled = -1;
    } else {
        request.Cancelled = 0;
        request.FileName = dlg->txtOpenFile.Text();
        request.Folder = dlg->filOpenList.Path();
        dlg->cmdOpenCancel.setTag(QString());
    }
    // The answers are copied out above because the controls go with the dialog. If it is already
    // gone, this deletes a null pointer, which does nothing.
    delete alive.data();
    if (request.FolderIsWorkFolder) {
        QString &workFolder = app.record<ShellState>().WorkFolder;
        // After a cancel the request gets the work folder back, so its Folder and the shared one
        // agree either way.
        if (request.Cancelled == 0)
            workFolder = request.Folder;
        else
            request.Folder = workFolder;
    }
}

void takeWorkFolder(App &app, FileChooserRequest &request)
{
    // Must run before the dialog is filled, since it replaces whatever folder the caller put in
    // the request.
    if (request.FolderIsWorkFolder)
        request.Folder = app.record<ShellState>().WorkFolder;
}
} // namespace

void ShowOpenDialog(App &app, FileChooserRequest &request)
{
    frmCmnDlg *dlg = makeDialog(app, QStringLiteral("FileOpen"));
    if (!dlg) {
        request.Cancelled = -1;
        return;
    }
    takeWorkFolder(app, request);
    PassOver([&] { dlg->setCaption(request.Title.isEmpty() ? QStringLiteral("Open") : request.Title); });
    PassOver([&] { dlg->filOpenList.setPattern(request.Pattern.isEmpty() ? QStringLiteral("*.*") : request.Pattern); });
    PassOver([&] {
        QStringList entries;
        QString shown;
        // The title selects the file types and must match exactly; with a different title the list
        // gets no entries and is left as it is.
        if (request.Title == QLatin1String("Open a Team File")) {
            entries = {QStringLiteral("Team Files *.TM"), QStringLiteral("Archive Files *.AR"),
                       QStringLiteral("Backup Files *.BAK")};
            shown = QStringLiteral("*.TM");
        } else if (request.Title == QLatin1String("Select a File to Merge")) {
            entries = {QStringLiteral("Summary files *.lea")};
            shown = entries.first();
            dlg->cmdFtpSite.setVisible(true);
        } else if (request.Title == QLatin1String("Select Team or League File")) {
            entries = {QStringLiteral("Team Files *.TM"), QStringLiteral("League File *.lea"),
                       QStringLiteral("Summary Files *.lea")};
            shown = QStringLiteral("*.TM");
        }
        if (entries.isEmpty())
            return;
        for (const QString &entry : entries)
            dlg->cmbFileTypes.AddItem(entry);
        dlg->cmbFileTypes.setEnabled(true);
        dlg->cmbFileTypes.setTextQuiet(shown);
    });
    if (!request.Folder.isEmpty())
        PassOver([&] { dlg->dirOpenList.setPath(dlg->folderFromRequest(request.Folder)); });
    PassOver([&] { dlg->showOpenPath(); });
    // Needs the pattern set above: without a file name the text box starts with the list's
    // pattern, which was set to "*.*" if the request had none.
    PassOver([&] { dlg->txtOpenFile.setText(request.FileName.isEmpty() ? dlg->filOpenList.Pattern() : request.FileName); });
    PassOver([&] { prepareButtons(*dlg, request); });
    PassOver([&] { dlg->lblStatusLine.setCaption(QStringLiteral("Select an existing file to open")); });
    // The comparison is case-sensitive, so "*.LEA" does not show the button.
    if (request.Pattern == QLatin1String("*.lea"))
        PassOver([&] { dlg->cmdMergeAll.setVisible(true); });
    finish(app, dlg, request, true);
}

void ShowSaveAsDialog(App &app, FileChooserRequest &request)
{
    frmCmnDlg *dlg = makeDialog(app, QStringLiteral("FileSave"));
    if (!dlg) {
        request.Cancelled = -1;
        return;
    }
    takeWorkFolder(app, request);
    PassOver([&] { dlg->filOpenList.setEnabled(false); });
    PassOver([&] { dlg->setCaption(request.Title.isEmpty() ? QStringLiteral("Save As") : request.Title); });
    // Added to the end of the tag, so what the tag already held stays in front of "SAVE".
    dlg->setTag(dlg->Tag() + QStringLiteral("SAVE"));
    PassOver([&] { dlg->filOpenList.setPattern(request.Pattern.isEmpty() ? QStringLiteral("*.*") : request.Pattern); });
    if (!request.Folder.isEmpty()) {
        // The caller's own variable loses its trailing "/"; the root stays the root.
        if (request.Folder.size() > 1 && request.Folder.endsWith(QLatin1Char('/'))) {
            // "/srv/teams/" becomes "/srv/teams". The shared work folder is shortened too, before
            // the dialog shows, so a cancel returns the shortened form as well.
            request.Folder.chop(1);
            if (request.FolderIsWorkFolder)
                app.record<ShellState>().WorkFolder = request.Folder;
        }
        PassOver([&] { dlg->filOpenList.setPath(dlg->folderFromRequest(request.Folder)); });
    }
    PassOver([&] { dlg->showOpenPath(); });
    PassOver([&] { dlg->txtOpenFile.setText(request.FileName.isEmpty() ? dlg->filOpenList.Pattern() : request.FileName); });
    PassOver([&] { prepareButtons(*dlg, request); });
    PassOver([&] { dlg->lblStatusLine.setCaption(QStringLiteral("Enter a new file name (8 characters or less & NO SPACES)")); });
    // Passing false leaves request.Pattern as the caller set it; after an open, finish replaces it
    // with the tag of cmdMergeAll, even on a cancel.
    finish(app, dlg, request, false);
}

void ShowPrintSetup(int &Cancelled)
{
    (void)Cancelled;
}
