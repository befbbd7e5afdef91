#pragma once

#include <QString>

class App;

// What a caller hands to the program's own file dialog and gets back from it.
struct FileChooserRequest {
    // In: the name box's first text; empty shows the pattern. Out, when accepted: the name
    // box's text as it stood (a plain name or "", never a folder part); unchanged when cancelled.
    QString FileName;
    // In: the folder to open on; empty stays on the launch folder. Out, when accepted: the
    // folder shown, "/" for the root, otherwise without a trailing "/". The save dialog drops
    // one trailing "/" at the start (not from the root), cancelled or not.
    QString Folder;
    // In: the file list's pattern ("*.TM"); empty means "*.*". Exactly "*.lea" shows Merge All
    // in the open dialog. Out, from the open dialog only, always: "merge all" when the user
    // pressed Merge All, else "".
    QString Pattern;
    // The caption; empty gives "Open" or "Save As". Three open titles also choose file types.
    QString Title;
    // The Cancel button's colour number (ColorOption2 as a rule); kept by the button, not drawn.
    int ButtonColor = 3;
    // Out: -1 cancelled (or the dialog could not be made), 0 accepted.
    int Cancelled = 0;
    // Set when the caller's folder is WorkFolder itself: Folder is then read from WorkFolder
    // and written back to it, and a folder stored there by Delete comes back even on Cancel.
    bool FolderIsWorkFolder = false;
};

// Shows the open dialog modally and returns the answer in the request. The dialog no longer
// exists afterwards.
void ShowOpenDialog(App &app, FileChooserRequest &request);
// The same for the save dialog: any name without "*" or "?" is accepted, an empty one too.
void ShowSaveAsDialog(App &app, FileChooserRequest &request);
// Shows nothing and changes nothing, Cancelled included.
void ShowPrintSetup(int &Cancelled);
