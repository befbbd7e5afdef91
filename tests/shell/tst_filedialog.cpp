/*
 * Runs the open and save dialogs, and the folder and pattern rules under them, against real files
 * in a TestApp's folders. A test fills a FileChooserRequest, queues the user's actions with play
 * and the answers to expected message boxes, then calls ShowOpenDialog or ShowSaveAsDialog. That
 * call runs the queued step while the dialog is up and returns once the step is done. The request
 * carries the result back: Cancelled is 0 for accepted and -1 for cancelled, beside the file name,
 * folder and pattern. Steps must therefore be queued before the Show call, and a prompt's answer
 * before the click that raises the prompt.
 */
#include "games/frmgames.h"
#include "shell/filechooser.h"
#include "shell/folderlisting.h"
#include "shell/frmcmndlg.h"
#include "shell/frmstatus.h"
#include "shell/shellstate.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "testapp.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// A failed QVERIFY2 marks the running test as failed but returns from this helper alone, so the
// caller goes on to its next line. An existing file of the same name is emptied and written anew.
void touch(const QString &path)
{
    // The destructor flushes and closes the file when the helper returns, so a dialog shown
    // afterwards finds it complete on disk.
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write("x\r\n");
}

// The folder as the dialog gives it back: no trailing "/".
QString bare(const QString &folder)
{
    // cleanPath also folds ".." parts, which later checks depend on: a data folder "/a/data/" with
    // "../outside" added becomes "/a/outside". The root "/" stays "/".
    return QDir::cleanPath(folder);
}

// Rows come out in display order, so comparing the result with a list checks the sorting as well
// as the contents.
QStringList items(const ListBox &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

// The match is exact in letter case, and a text that is not listed gives -1. Looking a row up by
// its text keeps a test independent of where sorting puts the file.
int indexOf(const ListBox &list, const QString &text)
{
    return int(items(list).indexOf(text));
}

// Queues what the user does in the next dialog shown.
void play(TestApp &t, std::function<void(frmCmnDlg &)> step)
{
    // Steps capture the test's locals by reference, which holds because the Show call runs them
    // before the test returns. A failing QCOMPARE or QVERIFY inside a step leaves the step, not
    // the test, so the checks after the Show call still run.
    t.app().record<FileDialogScript>().steps.push_back(std::move(step));
}

// Cancelled and FolderIsWorkFolder keep their defaults. Without a title the open dialog calls
// itself "Open" and its file-type box stays disabled; without a file name the name box starts with
// the pattern.
FileChooserRequest request(const QString &folder, const QString &pattern, const QString &title = QString(),
                           const QString &fileName = QString())
{
    FileChooserRequest r;
    r.Folder = folder;
    r.Pattern = pattern;
    r.Title = title;
    r.FileName = fileName;
    return r;
}

// A download that puts a file into the folder it is told.
class FetchingDownload : public DownloadPort {
public:
    // The file is on disk before the call returns, so a dialog that reads its folder again
    // straight afterwards finds it. The upper-case extension also makes the list match it
    // regardless of letter case.
    void downloadFiles(const QString &pattern) override
    {
        asked << pattern;
        touch(folder + QStringLiteral("/FETCHED.LEA"));
    }
    // Must be set before the first download and must not end in "/", because the slash is added
    // when the file name is joined on.
    QString folder;
    QStringList asked;
};
} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// QFETCH reads the row's columns by name. Tests that show a dialog build their own TestApp, so
// folders, queued steps and prompts are not carried from one row to the next.
class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    void patternsMatchIgnoringCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("upper pattern, lower name") << "eagles.tm" << "*.TM" << true;
        QTest::newRow("mixed case") << "Eagles.Tm" << "*.tm" << true;
        // The pattern has to cover the whole name: "*.TM" fits "eagles.tm" and leaves a "p" over.
        QTest::newRow("longer extension") << "eagles.tmp" << "*.TM" << false;
        // Read letter by letter, "*.*" would demand a dot, which README lacks, so this pattern
        // needs to be treated as matching everything.
        QTest::newRow("star-dot-star takes names without a dot") << "README" << "*.*" << true;
        QTest::newRow("empty pattern takes all") << "x.y" << "" << true;
        QTest::newRow("question mark is one character") << "game1.sts" << "game?.STS" << true;
        // After "game" the question mark takes the dot, and the pattern's own dot then meets the
        // "s" and fails.
        QTest::newRow("question mark is not none") << "game.sts" << "game?.STS" << false;
        // If the star stops at the first ".lea", the second one is left over. The matcher has to
        // go back and let the star take "a.lea" for the rest to fit.
        QTest::newRow("star backtracks") << "a.lea.lea" << "*.LEA" << true;
        // The first star takes "2024-" and the second takes "3".
        QTest::newRow("two stars") << "2024-week3.lea" << "*week*.lea" << true;
        QTest::newRow("exact name") << "Plays.PB" << "plays.pb" << true;
    }
    void patternsMatchIgnoringCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(FolderListing::matches(name, pattern), matches);
    }

    // Covers the path helpers without a dialog. Folder results carry no trailing slash apart from
    // the root itself.
    void foldersDrivesAndFileTypes()
    {
        const QStringList drives{QStringLiteral("/"), QStringLiteral("/mnt/usb"), QStringLiteral("/mnt/usb2")};
        // Both "/" and "/mnt/usb" contain this folder, and the longer one is the answer.
        QCOMPARE(FolderListing::driveOf(QStringLiteral("/mnt/usb/teams/"), drives), QStringLiteral("/mnt/usb"));
        // "/mnt/usb" is a text prefix of "/mnt/usb2" but not a parent folder of it, so drives have
        // to be compared by whole path parts.
        QCOMPARE(FolderListing::driveOf(QStringLiteral("/mnt/usb2"), drives), QStringLiteral("/mnt/usb2"));
        // "/mnt/usbx" belongs to neither usb entry, which leaves the root.
        QCOMPARE(FolderListing::driveOf(QStringLiteral("/mnt/usbx/a"), drives), QStringLiteral("/"));
        QVERIFY(FolderListing::drives().contains(QStringLiteral("/")));
        // A relative path is joined to the folder and then folded: "/data/teams/../x/" becomes
        // "/data/x". An absolute one, as in the next check, replaces the folder altogether.
        QCOMPARE(FolderListing::resolve(QStringLiteral("/data/teams"), QStringLiteral("../x/")), QStringLiteral("/data/x"));
        QCOMPARE(FolderListing::resolve(QStringLiteral("/data"), QStringLiteral("/other/")), QStringLiteral("/other"));
        QCOMPARE(FolderListing::parentOf(QStringLiteral("/data")), QStringLiteral("/"));
        // The pattern is the part after the description, even though the description itself
        // contains blanks. A text that is nothing but a pattern comes back whole.
        QCOMPARE(FolderListing::fileTypePattern(QStringLiteral("Backup Files *.BAK")), QStringLiteral("*.BAK"));
        QCOMPARE(FolderListing::fileTypePattern(QStringLiteral("Team Files *.TM")), QStringLiteral("*.TM"));
        QCOMPARE(FolderListing::fileTypePattern(QStringLiteral("*.TM")), QStringLiteral("*.TM"));
    }

    // Each drive keeps the last folder shown on it; Change runs only when the drive changes.
    void driveRemembersItsFolder()
    {
        TestApp t;
        QWidget host;
        // The host is declared first so that it outlives the list box built on it.
        DriveListBox drives(&host);
        int changes = 0;
        drives.onChange = [&] { ++changes; };
        const QString d = bare(t.dataFolder());
        const QString drive = FolderListing::driveOf(d, FolderListing::drives());
        QDir(d).mkdir(QStringLiteral("sub"));
        // Any folder will do here, not just a drive's root: the box works out the drive and
        // remembers the folder for it. The first call counts as a change of drive.
        drives.setDrive(d);
        QCOMPARE(changes, 1);
        QCOMPARE(drives.Drive(), drive);
        QCOMPARE(drives.Text(), drive);
        // Same drive, so the count stays at 1, yet the remembered folder moves on to "sub" with
        // its trailing slash dropped.
        drives.setDrive(d + QStringLiteral("/sub/"));
        QCOMPARE(changes, 1);
        QCOMPARE(drives.CurrentFolder(drive), d + QStringLiteral("/sub"));
        // A drive that has not been shown yet answers with its own path as the folder.
        QCOMPARE(drives.CurrentFolder(QStringLiteral("/never/seen")), QStringLiteral("/never/seen"));
    }

    // The file list holds the files of its folder that match, whatever their letter case,
    // and no hidden files or folders; the folder list shows the way down and the folders inside.
    void listsShowTheFolder()
    {
        TestApp t;
        const QString d = t.dataFolder();
        // Three spellings of the wanted extension, one longer extension that must not match, and
        // one hidden file that would match if hidden files were listed.
        for (const char *name : {"b.TM", "a.tm", "c.Tm", "d.tmp", ".hidden.tm"})
            touch(d + QLatin1String(name));
        QDir(d).mkdir(QStringLiteral("Season"));
        QDir(d).mkdir(QStringLiteral("archive"));
        // A folder whose name fits the pattern: it has to appear among the folders and stay out of
        // the file list.
        QDir(d).mkdir(QStringLiteral("x.tm"));
        FileChooserRequest r = request(d, QStringLiteral("*.tm"));
        play(t, [&](frmCmnDlg &dlg) {
            QCOMPARE(dlg.filOpenList.Pattern(), QStringLiteral("*.TM"));
            QCOMPARE(items(dlg.filOpenList), (QStringList{"a.tm", "b.TM", "c.Tm"}));
            QCOMPARE(dlg.dirOpenList.Path(), bare(d));
            const QStringList entries = items(dlg.dirOpenList);
            QCOMPARE(entries.first(), QStringLiteral("/"));
            // The last three entries are the subfolders, after the entries that lead down from the
            // root. Removing blanks takes off their indentation. The order ignores letter case; by
            // plain character codes "Season" would come before "archive".
            QCOMPARE(entries.mid(entries.size() - 3).replaceInStrings(QStringLiteral(" "), QString()),
                     (QStringList{"archive", "Season", "x.tm"}));
            // The second entry from the end is Season. EntryPath gives the full path, where the
            // list text has just the indented name.
            QCOMPARE(dlg.dirOpenList.EntryPath(int(entries.size()) - 2), bare(d) + QStringLiteral("/Season"));
            QCOMPARE(dlg.lblOpenPath.Caption(), bare(d));
            QCOMPARE(dlg.drvOpenList.Drive(), FolderListing::driveOf(d, FolderListing::drives()));
            QCOMPARE(dlg.txtOpenFile.Text(), QStringLiteral("*.TM"));
            QCOMPARE(dlg.lblStatusLine.Caption(), QStringLiteral("Select an existing file to open"));
            QCOMPARE(dlg.Caption(), QStringLiteral("Open"));
            QVERIFY(dlg.filOpenList.Enabled());
            QVERIFY(!dlg.cmbFileTypes.Enabled());
        });
        // The step leaves the dialog open. The call returns all the same, counts that as cancelled
        // and leaves no dialog window behind.
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, -1);
        QVERIFY(!t.app().existing<frmCmnDlg>());
    }

    // A click puts the file's name into the box, a double click accepts it.
    void acceptedFileComesBackWithItsFolder_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("double click") << true;
        QTest::newRow("click and OK") << false;
    }
    void acceptedFileComesBackWithItsFolder()
    {
        QFETCH(bool, doubleClick);
        TestApp t;
        const QString d = t.dataFolder();
        touch(d + QStringLiteral("Eagles.tm"));
        // The given name "x" takes the place of the pattern in the name box, while the list is
        // still filtered by "*.TM".
        FileChooserRequest r = request(d, QStringLiteral("*.TM"), QStringLiteral("Open a Team File"), QStringLiteral("x"));
        play(t, [&](frmCmnDlg &dlg) {
            QCOMPARE(dlg.txtOpenFile.Text(), QStringLiteral("x"));
            const int i = indexOf(dlg.filOpenList, QStringLiteral("Eagles.tm"));
            if (doubleClick) {
                // Accepts at once, with no OK needed; the other branch fills the name box first
                // and then confirms.
                dlg.filOpenList.userDblClick(i);
            } else {
                dlg.filOpenList.userClick(i);
                QCOMPARE(dlg.txtOpenFile.Text(), QStringLiteral("Eagles.tm"));
                dlg.cmdOpenOK.userClick();
            }
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, 0);
        QCOMPARE(r.FileName, QStringLiteral("Eagles.tm"));
        QCOMPARE(r.Folder, bare(d));
        QCOMPARE(r.Pattern, QString());
    }

    // The button depends on the caller's pattern exactly as passed, before it is put into upper
    // case. "*.lea" and "*.LEA" give the same text in the name box, but the first shows the button
    // and the second does not.
    void mergeAllShowsOnlyForExactPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("shown");
        QTest::newRow("*.lea") << "*.lea" << true;
        QTest::newRow("*.LEA") << "*.LEA" << false;
        QTest::newRow("*.Lea") << "*.Lea" << false;
        QTest::newRow("*.tm") << "*.tm" << false;
    }
    void mergeAllShowsOnlyForExactPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, shown);
        TestApp t;
        FileChooserRequest r = request(t.dataFolder(), pattern);
        play(t, [&](frmCmnDlg &dlg) {
            QCOMPARE(dlg.cmdMergeAll.Visible(), shown);
            QCOMPARE(dlg.txtOpenFile.Text(), pattern.toUpper());
            dlg.cmdOpenCancel.userClick();
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, -1);
        // The open dialog always leaves "" or "merge all".
        QCOMPARE(r.Pattern, QString());
    }

    void mergeAllWithNothingSelectedAccepts()
    {
        TestApp t;
        touch(t.dataFolder() + QStringLiteral("week1.lea"));
        // The old file name is there to prove that it is cleared: the answer is an empty FileName,
        // with "merge all" in Pattern to tell the caller that no single file was chosen.
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.lea"), QStringLiteral("Select a File to Merge"),
                                       QStringLiteral("old"));
        play(t, [&](frmCmnDlg &dlg) { dlg.cmdMergeAll.userClick(); });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, 0);
        QCOMPARE(r.FileName, QString());
        QCOMPARE(r.Pattern, QStringLiteral("merge all"));
        QCOMPARE(r.Folder, bare(t.dataFolder()));
    }

    // With a file selected, the emptied name is no file: the dialog stays, the answer is kept.
    void mergeAllWithSelectionKeepsAnswer()
    {
        TestApp t;
        touch(t.dataFolder() + QStringLiteral("week1.lea"));
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.lea"));
        // Queued before the dialog is shown because the refusal raises its message box inside the
        // click on the merge button.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("File not found"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.filOpenList.userClick(0);
            dlg.cmdMergeAll.userClick();
            QVERIFY(dlg.isVisible());
            // The request has no title, so the message box carries the dialog's default caption.
            QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Open"));
            // This accepts the single file, but Pattern still says "merge all" from the earlier
            // click. A caller can thus receive a file name together with that pattern.
            dlg.filOpenList.userDblClick(0);
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, 0);
        QCOMPARE(r.FileName, QStringLiteral("week1.lea"));
        QCOMPARE(r.Pattern, QStringLiteral("merge all"));
    }

    // From the file list, Alt+N ("File &Name:") takes the keys back to the name box: the name is
    // typed over and Enter accepts it, without the mouse. The caption shows its access key.
    void altNTakesTheKeysToTheNameBox()
    {
        TestApp t;
        const QString d = t.dataFolder();
        touch(d + QStringLiteral("Eagles.tm"));
        FileChooserRequest r = request(d, QStringLiteral("*.TM"), QString(), QStringLiteral("x"));
        QString underlined;
        play(t, [&](frmCmnDlg &dlg) {
            // Keyboard focus needs an active window; without this wait focusWidget could still be
            // null when the first key is sent.
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            QCOMPARE(QApplication::focusWidget(), dlg.txtOpenFile.widget());
            // Two Tab presses lead from the name box to the file list, so this test also fixes the
            // dialog's tab order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dlg.filOpenList.widget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), dlg.txtOpenFile.widget());
            // The label's own text is copied here because the dialog is gone once the Show call
            // returns; the comparison follows after that.
            underlined = static_cast<QLabel *>(dlg.lblOpenFile.widget())->text();
            auto *name = static_cast<QLineEdit *>(dlg.txtOpenFile.widget());
            // With the old text selected, typing replaces the "x" instead of adding to it.
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Eagles.tm"));
            // Return in the name box has to act like a click on OK, since the test presses no
            // button.
            QTest::keyClick(name, Qt::Key_Return);
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(underlined, QStringLiteral("File &Name:"));
        QCOMPARE(r.Cancelled, 0);
        QCOMPARE(r.FileName, QStringLiteral("Eagles.tm"));
    }

    void cancelLeavesTheRequest_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("how"); // 0 button, 1 Escape, 2 close box
        // Builds six rows, open and save with three ways of leaving each. The values of "how" must
        // agree with the branches in the test, where 2 falls to the final else.
        for (int save = 0; save < 2; ++save) {
            QTest::addRow("%s button", save ? "save" : "open") << bool(save) << 0;
            QTest::addRow("%s Escape", save ? "save" : "open") << bool(save) << 1;
            QTest::addRow("%s close box", save ? "save" : "open") << bool(save) << 2;
        }
    }
    void cancelLeavesTheRequest()
    {
        QFETCH(bool, save);
        QFETCH(int, how);
        TestApp t;
        QDir(t.dataFolder()).mkdir(QStringLiteral("sub"));
        const QString folder = t.dataFolder(); // ends in "/"
        FileChooserRequest r = request(folder, QStringLiteral("*.TM"), QString(), QStringLiteral("keep"));
        play(t, [&](frmCmnDlg &dlg) {
            // Moving about before cancelling changes nothing for the caller.
            dlg.dirOpenList.setPath(folder + QStringLiteral("sub"));
            dlg.txtOpenFile.setText(QStringLiteral("typed"));
            if (how == 0) {
                dlg.cmdOpenCancel.userClick();
            } else if (how == 1) {
                // Escape is sent as a key press, so the window has to be active first; the button
                // and the close box need no such wait.
                QVERIFY(QTest::qWaitForWindowActive(&dlg));
                QTest::keyClick(dlg.txtOpenFile.widget(), Qt::Key_Escape);
            } else {
                dlg.close();
            }
            QVERIFY(!dlg.isVisible());
        });
        if (save)
            ShowSaveAsDialog(t.app(), r);
        else
            ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, -1);
        QCOMPARE(r.FileName, QStringLiteral("keep"));
        // The save dialog drops the trailing "/" from the caller's folder, cancelled or not.
        QCOMPARE(r.Folder, save ? bare(folder) : folder);
        // The open dialog empties Pattern even when cancelled, whereas the save dialog hands it
        // back as the caller passed it.
        QCOMPARE(r.Pattern, save ? QStringLiteral("*.TM") : QString());
    }

    void saveAcceptsNamesAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("boxAfter");
        // An empty name counts as accepted when saving, so callers have to be ready for Cancelled
        // 0 together with an empty FileName.
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("blanks") << "my team" << true << "my team";
        // The status line advises eight characters and no blanks, but neither is enforced: these
        // sixteen characters come back unchanged, as does the name with a blank above.
        QTest::newRow("longer than eight") << "championship2024" << true << "championship2024";
        // A wildcard is turned away without a message, and the name box goes back to the list's
        // pattern.
        QTest::newRow("star") << "*.sts" << false << "*.TM";
        QTest::newRow("question mark") << "team?" << false << "*.TM";
        // A name with a folder part, or "..", is refused with a message, and the typed text stays
        // in the box to be corrected.
        QTest::newRow("folder part") << "sub/team" << false << "sub/team";
        QTest::newRow("parent") << ".." << false << "..";
        QTest::newRow("climbing out") << "../../etc/team" << false << "../../etc/team";
    }
    void saveAcceptsNamesAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, boxAfter);
        TestApp t;
        touch(t.dataFolder() + QStringLiteral("old.tm"));
        // Says whether a message box is due. "sub/team" is not accepted and has no wildcard, so
        // one is expected; "*.sts" is not accepted either but passes silently.
        const bool refused = !accepted && !FolderListing::hasWildcard(typed);
        if (refused)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("cannot contain"));
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.tm"), QStringLiteral("Save Team"));
        play(t, [&](frmCmnDlg &dlg) {
            // Saving shows the existing files for reference but does not let them be picked.
            QVERIFY(!dlg.filOpenList.Enabled());
            QCOMPARE(items(dlg.filOpenList), QStringList{QStringLiteral("old.tm")});
            QCOMPARE(dlg.lblStatusLine.Caption(), QStringLiteral("Enter a new file name (8 characters or less & NO SPACES)"));
            // Drawn with its "&", which a status line never takes for an access key.
            QCOMPARE(dlg.lblStatusLine.ShownCaption(), dlg.lblStatusLine.Caption());
            QVERIFY(!dlg.cmbFileTypes.Enabled());
            dlg.txtOpenFile.setText(typed);
            dlg.cmdOpenOK.userClick();
            QCOMPARE(dlg.isVisible(), !accepted);
            QCOMPARE(dlg.txtOpenFile.Text(), boxAfter);
            // A typed "*.sts" does not filter the list when saving; the open dialog would take it
            // as the new pattern.
            QCOMPARE(dlg.filOpenList.Pattern(), QStringLiteral("*.TM"));
        });
        ShowSaveAsDialog(t.app(), r);
        // In the refused rows the dialog is still up when the step ends, and that counts as
        // cancelled.
        QCOMPARE(r.Cancelled, accepted ? 0 : -1);
        QCOMPARE(r.FileName, accepted ? typed : QString());
        // Handed back in the caller's lower case, although the list itself works with "*.TM".
        QCOMPARE(r.Pattern, QStringLiteral("*.tm"));
        if (accepted)
            QCOMPARE(r.Folder, bare(t.dataFolder()));
    }

    // A typed name is looked for in the list, ignoring case; a pattern becomes the list's,
    // in upper case; a folder part moves the lists there and the name comes back bare.
    void openTypedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folderAfter"); // below the data folder
        QTest::addColumn<QString>("patternAfter");
        QTest::newRow("listed name") << "Eagles.tm" << true << "Eagles.tm" << "" << "*.TM";
        // The comparison ignores letter case, but the caller gets the name as it was typed, not as
        // the list shows it. On a case-sensitive file system the two can be different names.
        QTest::newRow("other letter case") << "EAGLES.TM" << true << "EAGLES.TM" << "" << "*.TM";
        QTest::newRow("not in the list") << "hawks.tm" << false << "" << "" << "*.TM";
        QTest::newRow("pattern") << "*.sts" << false << "" << "" << "*.STS";
        QTest::newRow("folder part") << "season/Bears.tm" << true << "Bears.tm" << "season" << "*.TM";
        // The folder part and the pattern both take effect: the lists move to season and filter by
        // "*.STS", yet nothing is accepted.
        QTest::newRow("folder and pattern") << "season/*.sts" << false << "" << "season" << "*.STS";
        // The folder part "season/.." folds back to the starting folder, so the lists end up where
        // they began and the file is found there.
        QTest::newRow("back out of a folder") << "season/../Eagles.tm" << true << "Eagles.tm" << "" << "*.TM";
    }
    void openTypedNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, fileName);
        QFETCH(QString, folderAfter);
        QFETCH(QString, patternAfter);
        TestApp t;
        const QString d = t.dataFolder();
        touch(d + QStringLiteral("Eagles.tm"));
        touch(d + QStringLiteral("game.STS"));
        QDir(d).mkdir(QStringLiteral("season"));
        touch(d + QStringLiteral("season/Bears.tm"));
        // A message is due for a plain name that is not listed, such as "hawks.tm". A pattern is
        // not accepted either, but it just filters the list.
        const bool notFound = !accepted && !FolderListing::hasWildcard(typed);
        if (notFound)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("File not found"));
        // An empty folderAfter leaves the data folder itself without its slash; "season" gives the
        // folder below it.
        const QString expectedFolder = bare(d + folderAfter);
        FileChooserRequest r = request(d, QStringLiteral("*.TM"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.txtOpenFile.setText(typed);
            dlg.cmdOpenOK.userClick();
            QCOMPARE(dlg.isVisible(), !accepted);
            QCOMPARE(dlg.filOpenList.Pattern(), patternAfter);
            QCOMPARE(dlg.filOpenList.Path(), expectedFolder);
            QCOMPARE(dlg.dirOpenList.Path(), expectedFolder);
            if (!accepted)
                QCOMPARE(dlg.txtOpenFile.Text(), notFound ? typed : patternAfter);
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, accepted ? 0 : -1);
        if (accepted) {
            QCOMPARE(r.FileName, fileName);
            QCOMPARE(r.Folder, expectedFolder);
        }
    }

    void typedFolderThatIsMissingIsReported()
    {
        TestApp t;
        // The folder part is checked before the name is looked up, so the message is about the
        // path and not about the file.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Path not found"));
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.TM"), QStringLiteral("Pick"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.txtOpenFile.setText(QStringLiteral("nowhere/x.tm"));
            dlg.cmdOpenOK.userClick();
            QVERIFY(dlg.isVisible());
            QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Pick"));
            // A failed move must leave the file list where it was; otherwise the name box and the
            // lists would speak of different folders.
            QCOMPARE(dlg.filOpenList.Path(), bare(t.dataFolder()));
        });
        ShowOpenDialog(t.app(), r);
    }

    // A folder gone since the list was read: reported, and the lists stay.
    void vanishedFolderIsReported_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("double click") << true;
        QTest::newRow("highlight and OK") << false;
    }
    void vanishedFolderIsReported()
    {
        QFETCH(bool, byDoubleClick);
        TestApp t;
        QDir(t.dataFolder()).mkdir(QStringLiteral("gone"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Path not found"));
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.tm"), QStringLiteral("Find It"));
        play(t, [&](frmCmnDlg &dlg) {
            // Removed after the lists were filled, so the entry is still shown although its folder
            // no longer exists.
            QDir(t.dataFolder()).rmdir(QStringLiteral("gone"));
            // "gone" is the data folder's one subfolder, and subfolders come after the path
            // leading down, so it is the last entry.
            const int last = dlg.dirOpenList.ListCount() - 1;
            if (byDoubleClick) {
                dlg.dirOpenList.userDblClick(last);
            } else {
                dlg.dirOpenList.userClick(last);
                dlg.cmdOpenOK.userClick();
            }
            QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Find It"));
            QVERIFY(dlg.isVisible());
            // Both lists are checked because a move that fails halfway could leave them in
            // different folders.
            QCOMPARE(dlg.dirOpenList.Path(), bare(t.dataFolder()));
            QCOMPARE(dlg.filOpenList.Path(), bare(t.dataFolder()));
        });
        ShowOpenDialog(t.app(), r);
    }

    // Moving down into a folder of a long path: the path label shows the path's start and its
    // end, the folder the lists are in, with "…" between and each "&" as typed, where it was
    // cut off at the label's edge and the folder's own name was lost.
    void theShownFolderKeepsItsEndInView()
    {
        TestApp t;
        const QString outer = QStringLiteral("My Teams & Stuff");
        const QString inner = QStringLiteral("the riverside high school season 2026");
        QVERIFY(QDir(t.dataFolder()).mkpath(outer + QLatin1Char('/') + inner));
        const QString deep = bare(t.dataFolder()) + QLatin1Char('/') + outer + QLatin1Char('/') + inner;
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.tm"));
        play(t, [&](frmCmnDlg &dlg) {
            // Searches by full path because the visible text is indented and holds just the
            // folder's own name. Gives -1 when the path is not listed.
            const auto entry = [&](const QString &path) {
                for (int i = 0; i < dlg.dirOpenList.ListCount(); ++i)
                    if (dlg.dirOpenList.EntryPath(i) == path)
                        return i;
                return -1;
            };
            const int first = entry(bare(t.dataFolder()) + QLatin1Char('/') + outer);
            QVERIFY(first >= 0);
            dlg.dirOpenList.userDblClick(first);
            // Looked up after the first double click, because opening a folder refills the list
            // and earlier row numbers no longer apply.
            const int second = entry(deep);
            QVERIFY(second >= 0);
            dlg.dirOpenList.userDblClick(second);
            QCOMPARE(dlg.filOpenList.Path(), deep);
            // Caption keeps the full path, while the text on the label below is the shortened
            // form. The two must not be used for each other.
            QCOMPARE(dlg.lblOpenPath.Caption(), deep);
            const auto *label = qobject_cast<const QLabel *>(dlg.lblOpenPath.widget());
            QVERIFY(label);
            const QString shown = label->text();
            // Measured in the label's own font against the area inside its margins, so nothing is
            // cut off at the edge.
            QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(), qPrintable(shown));
            // The "2026" at the end is the folder's name; 0x2026 is the character code of the
            // ellipsis. The likeness of the two is chance.
            QVERIFY2(shown.endsWith(QStringLiteral("2026")) && shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(shown.startsWith(deep.left(4)), qPrintable(shown));
            // The tooltip gives the whole path, which the shortened label can no longer show.
            QCOMPARE(dlg.lblOpenPath.widget()->toolTip(), deep);
            dlg.cmdOpenCancel.userClick();
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, -1);
    }

    // OK with a folder highlighted but not opened moves into it and accepts nothing.
    void okOpensHighlightedFolder_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void okOpensHighlightedFolder()
    {
        QFETCH(bool, save);
        TestApp t;
        QDir(t.dataFolder()).mkdir(QStringLiteral("2025"));
        touch(t.dataFolder() + QStringLiteral("2025/a.tm"));
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.tm"), QString(), QStringLiteral("name"));
        play(t, [&](frmCmnDlg &dlg) {
            // A single click highlights the last entry, the new subfolder, and leaves the current
            // path alone. That difference between the highlighted and the open folder is what
            // makes OK move instead of accept.
            dlg.dirOpenList.userClick(dlg.dirOpenList.ListCount() - 1);
            QCOMPARE(dlg.dirOpenList.Path(), bare(t.dataFolder()));
            dlg.cmdOpenOK.userClick();
            QVERIFY(dlg.isVisible());
            const QString sub = bare(t.dataFolder()) + QStringLiteral("/2025");
            QCOMPARE(dlg.dirOpenList.Path(), sub);
            QCOMPARE(dlg.filOpenList.Path(), sub);
            QCOMPARE(dlg.lblOpenPath.Caption(), sub);
            QCOMPARE(items(dlg.filOpenList), QStringList{QStringLiteral("a.tm")});
            // Opening the folder replaces "name" in the box with the pattern, so a second OK would
            // not accept the old name.
            QCOMPARE(dlg.txtOpenFile.Text(), QStringLiteral("*.TM"));
            // A double click on the way up opens that folder.
            dlg.dirOpenList.userDblClick(0);
            QCOMPARE(dlg.filOpenList.Path(), QStringLiteral("/"));
            dlg.cmdOpenCancel.userClick();
        });
        if (save)
            ShowSaveAsDialog(t.app(), r);
        else
            ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, -1);
    }

    // The title decides the file types on offer. The status line and the FTP button follow the
    // position of the chosen entry, not its text: the second entry shows the archive wording and
    // the button in both the team and the league list.
    void fileTypes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<bool>("ftpAtStart");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("ftpAfter");
        QTest::addColumn<QString>("pattern");
        const QStringList team{"Team Files *.TM", "Archive Files *.AR", "Backup Files *.BAK"};
        const QStringList league{"Team Files *.TM", "League File *.lea", "Summary Files *.lea"};
        QTest::newRow("team, first") << "Open a Team File" << team << "*.TM" << false << 0
                                     << "Open a Brindlecap team file" << false << "*.TM";
        QTest::newRow("team, archive")
            << "Open a Team File" << team << "*.TM" << false << 1
            << "Open a Brindlecap team file stored in Brindlecap archive format" << true << "*.AR";
        QTest::newRow("team, backup") << "Open a Team File" << team << "*.TM" << false << 2
                                      << "Open a Backup team file if your current team file is corrupt" << false
                                      << "*.BAK";
        QTest::newRow("league, second")
            << "Select Team or League File" << league << "*.TM" << false << 1
            << "Open a Brindlecap team file stored in Brindlecap archive format" << true << "*.LEA";
        // The button is visible when the dialog opens but goes away once the first entry is
        // picked, even though that entry was already showing.
        QTest::newRow("merge, only entry") << "Select a File to Merge" << QStringList{"Summary files *.lea"}
                                           << "Summary files *.lea" << true << 0 << "Open a Brindlecap team file"
                                           << false << "*.LEA";
        // Titles are compared with their letter case, so this one gets no entries and a disabled
        // box. The pick of -1 ends the step before anything is chosen.
        QTest::newRow("other title") << "open a team file" << QStringList() << "*.TM" << false << -1 << "" << false
                                     << "";
    }
    void fileTypes()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        QFETCH(QString, boxText);
        QFETCH(bool, ftpAtStart);
        QFETCH(int, pick);
        QFETCH(QString, status);
        QFETCH(bool, ftpAfter);
        QFETCH(QString, pattern);
        TestApp t;
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.tm"), title);
        play(t, [&](frmCmnDlg &dlg) {
            QCOMPARE(dlg.Caption(), title);
            QStringList shown;
            for (int i = 0; i < dlg.cmbFileTypes.ListCount(); ++i)
                shown << dlg.cmbFileTypes.List(i);
            QCOMPARE(shown, entries);
            QCOMPARE(dlg.cmbFileTypes.Enabled(), !entries.isEmpty());
            QCOMPARE(dlg.cmbFileTypes.Text(), boxText);
            QCOMPARE(dlg.cmdFtpSite.Visible(), ftpAtStart);
            if (pick < 0)
                return;
            // Choosing an entry filters the file list and rewrites the name box, both in upper
            // case: "Summary files *.lea" gives "*.LEA".
            dlg.cmbFileTypes.userChoose(pick);
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.lblStatusLine.Caption(), status);
            QCOMPARE(dlg.cmdFtpSite.Visible(), ftpAfter);
            QCOMPARE(dlg.filOpenList.Pattern(), pattern);
            QCOMPARE(dlg.txtOpenFile.Text(), pattern);
        });
        ShowOpenDialog(t.app(), r);
    }

    void deleteNeedsASelectedFile_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open, nothing selected") << false;
        // The file list is disabled when saving, so nothing can be selected and Delete always ends
        // in this message.
        QTest::newRow("save, nothing can be selected") << true;
    }
    void deleteNeedsASelectedFile()
    {
        QFETCH(bool, save);
        TestApp t;
        touch(t.dataFolder() + QStringLiteral("a.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Select a file in the file list first.  Then press delete."));
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.tm"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.cmdDeleteFile.userClick();
            QVERIFY(dlg.isVisible());
        });
        if (save)
            ShowSaveAsDialog(t.app(), r);
        else
            ShowOpenDialog(t.app(), r);
        QVERIFY(QFile::exists(t.dataFolder() + QStringLiteral("a.tm")));
    }

    // A ".tm" file in any letter case goes through the team deletion, which asks its own
    // question; the dialog goes on only when the team was deleted.
    void deleteTeamFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::newRow("deleted") << "eagles.tm" << int(Answer::OK);
        QTest::newRow("not deleted") << "eagles.tm" << int(Answer::Cancel);
        QTest::newRow("upper case") << "EAGLES.TM" << int(Answer::OK);
        QTest::newRow("mixed case") << "Eagles.tM" << int(Answer::Cancel);
    }
    void deleteTeamFile()
    {
        QFETCH(QString, name);
        QFETCH(int, answer);
        TestApp t;
        touch(t.dataFolder() + name);
        touch(t.dataFolder() + QStringLiteral("eagles.sts"));
        t.prompts().answerMsg(answer, QStringLiteral("Are you sure you want to DELETE the team file \r\r") + t.dataFolder()
                                          + name + QStringLiteral("\r\r along with all the player's data ?"));
        // A pattern other than "*.TM" makes it visible whether the dialog went on after the
        // question and re-read the list, or stopped and kept things as they were.
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.*"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.filOpenList.userClick(indexOf(dlg.filOpenList, name));
            dlg.cmdDeleteFile.userClick();
            QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Confirm Delete"));
            QCOMPARE(QFile::exists(t.dataFolder() + name), answer != Answer::OK);
            QVERIFY(dlg.isVisible());
            // Going on re-reads the list with the file-type box's pattern, "*.TM" when unused.
            QCOMPARE(dlg.filOpenList.Pattern(), answer == 1 ? QStringLiteral("*.TM") : QStringLiteral("*.*"));
            QCOMPARE(dlg.txtOpenFile.Text(), answer == 1 ? QStringLiteral("*.TM") : name);
        });
        ShowOpenDialog(t.app(), r);
        // Delete stores the shown folder in WorkFolder whether or not the team was deleted, and
        // with the trailing slash that the request's Folder lacks after an accepted choice.
        QCOMPARE(t.app().record<ShellState>().WorkFolder, t.dataFolder());
    }

    // Names that only hold ".tm" are plain files: deleting one leaves the team of that name alone.
    void deleteSingleFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << "eagles.tmp" << int(Answer::OK);
        QTest::newRow("Cancel") << "eagles.tmp" << int(Answer::Cancel);
        // Looking for ".tm" anywhere in the name would take this for a team and ask the wrong
        // question; the extension has to be at the end. "eaglestm" below shows that the dot counts
        // too.
        QTest::newRow(".tm inside the name") << "eagles.tm.bak" << int(Answer::OK);
        QTest::newRow("no extension") << "eaglestm" << int(Answer::OK);
    }
    void deleteSingleFile()
    {
        QFETCH(QString, name);
        QFETCH(int, answer);
        TestApp t;
        const QString d = t.dataFolder();
        touch(d + name);
        touch(d + QStringLiteral("eagles.tm"));
        touch(d + QStringLiteral("notes.txt"));
        t.prompts().answerMsg(answer, QStringLiteral("Are you sure you want to DELETE the file ") + d + name);
        FileChooserRequest r = request(d, QStringLiteral("*.*"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.filOpenList.userClick(indexOf(dlg.filOpenList, name));
            dlg.cmdDeleteFile.userClick();
            QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Confirm Delete"));
            QVERIFY(dlg.isVisible());
            if (answer == Answer::OK) {
                QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Deleting file ") + d + name);
                // The caller's pattern gives way to the file-type box's.
                QCOMPARE(dlg.filOpenList.Pattern(), QStringLiteral("*.TM"));
                // With "*.TM" in force notes.txt is no longer listed, though it is still on disk,
                // as checked after the dialog closes.
                QCOMPARE(items(dlg.filOpenList), QStringList{QStringLiteral("eagles.tm")});
            }
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(QFile::exists(d + name), answer != Answer::OK);
        QVERIFY(QFile::exists(d + QStringLiteral("eagles.tm")));
        QVERIFY(QFile::exists(d + QStringLiteral("notes.txt")));
        // The team's own question was never asked.
        QCOMPARE(t.prompts().messages().size(), 1);
    }

    void deleteFailureIsReported()
    {
        TestApp t;
        touch(t.dataFolder() + QStringLiteral("gone.txt"));
        // Answers are used in the order they are queued: first the question, then the report of
        // the failure.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("An error occured trying to delete the file."));
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.txt"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.filOpenList.userClick(0);
            // The file goes after it was selected, so the list still offers it and the deletion
            // itself has to fail.
            QFile::remove(t.dataFolder() + QStringLiteral("gone.txt"));
            dlg.cmdDeleteFile.userClick();
            QVERIFY(dlg.isVisible());
        });
        ShowOpenDialog(t.app(), r);
    }

    // A caller that passes WorkFolder itself gets back the folder Delete stored, even on Cancel.
    void deleteThenCancelReturnsWorkFolder()
    {
        TestApp t;
        const QString d = t.dataFolder();
        QDir(d).mkdir(QStringLiteral("old"));
        touch(d + QStringLiteral("old/x.txt"));
        t.app().record<ShellState>().WorkFolder = d;
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure"));
        FileChooserRequest r = request(QString(), QStringLiteral("*.*"));
        // The empty Folder in the request is not used as the starting point; the dialog opens in
        // WorkFolder, as the first check in the step shows.
        r.FolderIsWorkFolder = true;
        play(t, [&](frmCmnDlg &dlg) {
            QCOMPARE(dlg.filOpenList.Path(), bare(d));
            dlg.dirOpenList.setPath(d + QStringLiteral("old"));
            dlg.filOpenList.userClick(0);
            dlg.cmdDeleteFile.userClick();
            dlg.cmdOpenCancel.userClick();
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, -1);
        // Delete has already stored "old/" in WorkFolder, and the request mirrors WorkFolder, so
        // cancelling cannot bring back the folder the caller began with.
        QCOMPARE(r.Folder, d + QStringLiteral("old/"));
        QCOMPARE(t.app().record<ShellState>().WorkFolder, d + QStringLiteral("old/"));
        QVERIFY(!QFile::exists(d + QStringLiteral("old/x.txt")));

        // Accepted, the shown folder goes to both.
        play(t, [&](frmCmnDlg &dlg) {
            dlg.txtOpenFile.setText(QString());
            dlg.cmdOpenOK.userClick();
        });
        ShowSaveAsDialog(t.app(), r);
        QCOMPARE(r.Cancelled, 0);
        // Accepting stores the folder without its slash. The same folder thus reads "old/" after
        // Delete and "old" after OK, and code that adds a file name must allow for both.
        QCOMPARE(r.Folder, d + QStringLiteral("old"));
        QCOMPARE(t.app().record<ShellState>().WorkFolder, d + QStringLiteral("old"));
    }

    void newFolderAsksUntilDone()
    {
        TestApp t;
        const QString d = t.dataFolder();
        QDir(d).mkdir(QStringLiteral("2025"));
        const QString path = d + QStringLiteral("2026");
        auto &p = t.prompts();
        // The answers run through four rounds of one click: 2026 declined, 2025 already there, a
        // name with a folder part, and 2026 confirmed. The first three lead back to the name
        // question, and creation ends the loop.
        p.answerInput(QStringLiteral("2026"), QStringLiteral("Enter an 8 character subdirectory name"));
        p.answerMsg(Answer::Cancel, QStringLiteral("Ok to create a directory called ") + path);
        p.answerInput(QStringLiteral("2025"));
        p.answerMsg(Answer::OK, QStringLiteral("Ok to create a directory called ") + d + QStringLiteral("2025"));
        p.answerMsg(Answer::OK); // the error report: the folder is there already
        // No confirmation is queued for this name, since it is refused before the question about
        // creating it would come up.
        p.answerInput(QStringLiteral("../outside"));
        p.answerMsg(Answer::OK); // the error report: no folder part
        p.answerInput(QStringLiteral("2026"));
        p.answerMsg(Answer::OK, QStringLiteral("Ok to create a directory called ") + path);
        p.answerMsg(Answer::OK, QStringLiteral("Directory created.  Move to the your new directory now and press <enter>."));
        FileChooserRequest r = request(d, QStringLiteral("*.tm"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.cmdSubDir.userClick();
            QCOMPARE(p.shown().at(0).title, QStringLiteral("Create a Sub Directory"));
            QCOMPARE(p.shown().at(1).title, QStringLiteral("Create a new Sub Directory"));
            // Counting from 0, the prompts so far are name, declined question, name and accepted
            // question, so number 4 is the report that 2025 exists.
            QVERIFY(p.shown().at(4).title.contains(QStringLiteral("Error")));
            QVERIFY(QFileInfo(path).isDir());
            QVERIFY(!QFileInfo::exists(bare(d + QStringLiteral("../outside"))));
            // The list is read again after the creation. Entries are indented, hence the
            // comparison of the end of the text.
            QVERIFY(items(dlg.dirOpenList).last().endsWith(QStringLiteral("2026")));
            // Creating a folder does not open it; the user still has to move there.
            QCOMPARE(dlg.dirOpenList.Path(), bare(d));
            QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("New Directory Created "));
            // An empty answer ends it.
            p.answerInput(QString());
            dlg.cmdSubDir.userClick();
            dlg.cmdOpenCancel.userClick();
        });
        ShowOpenDialog(t.app(), r);
    }

    // A name that would reach past the shown folder is refused as the file system refuses a
    // name it cannot take, with that error's own text, and the name is asked again.
    void newFolderRefusesAPathWithItsOwnText_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("a season written with a slash") << "2025/26";
        QTest::newRow("the folder above") << "../outside";
        QTest::newRow("dot dot") << "..";
    }
    void newFolderRefusesAPathWithItsOwnText()
    {
        QFETCH(QString, answer);
        TestApp t;
        const QString d = t.dataFolder();
        auto &p = t.prompts();
        p.answerInput(answer, QStringLiteral("Enter an 8 character subdirectory name"));
        p.answerMsg(Answer::OK, QStringLiteral("Path/ Filename access error"));
        p.answerInput(QString(), QStringLiteral("Enter an 8 character subdirectory name"));
        FileChooserRequest r = request(d, QStringLiteral("*.tm"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.cmdSubDir.userClick();
            // Name, error, name: the count proves that no question about creating the folder came
            // in between.
            QCOMPARE(p.shown().size(), 3);
            QVERIFY2(p.shown().at(1).title.startsWith(QStringLiteral("Warning ! Error #  75")),
                     qPrintable(p.shown().at(1).title));
            dlg.cmdOpenCancel.userClick();
        });
        ShowOpenDialog(t.app(), r);
        // Not even the first part of "2025/26" may be created, so the data folder must be left
        // without any subfolder.
        QCOMPARE(QDir(d).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!QFileInfo::exists(bare(d + QStringLiteral("../outside"))));
    }

    void newFolderWarnsWhileATeamIsOpen()
    {
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        // Pressing the game button opens the game window; the next line makes sure it is live,
        // since the warning depends on an open team.
        t.app().mainmenu().GroupPushForm[Mainmenu::Game]->setValue(true);
        QVERIFY(LiveGameWindow(t.app()));
        t.prompts().answerInput(QStringLiteral("2026"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to create"));
        // This warning takes the place of the message that invites the user to move to the new
        // folder. The folder is created all the same.
        t.prompts().answerMsg(Answer::OK,
                              QStringLiteral("You should not change directories until the current team file is closed"));
        FileChooserRequest r = request(t.dataFolder(), QString());
        play(t, [&](frmCmnDlg &dlg) { dlg.cmdSubDir.userClick(); });
        ShowOpenDialog(t.app(), r);
        QVERIFY(QFileInfo(t.dataFolder() + QStringLiteral("2026")).isDir());
    }

    // The FTP window gets the name box in lower case; on its return the pattern is read
    // again, so fetched files show.
    void ftpSiteFetchesAndRereads()
    {
        TestApp t;
        FetchingDownload download;
        download.folder = bare(t.dataFolder());
        // The port is handed out by reference, so the local object must stay alive for as long as
        // the dialog can use it.
        t.app().provide<DownloadPort>([&download](App &) -> DownloadPort & { return download; });
        // The merge title makes the FTP button visible as soon as the dialog opens, so no file
        // type has to be picked first.
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.lea"), QStringLiteral("Select a File to Merge"));
        play(t, [&](frmCmnDlg &dlg) {
            QCOMPARE(items(dlg.filOpenList), QStringList());
            dlg.cmdFtpSite.userClick();
            // The name box shows "*.LEA" at this point; the port receives it in lower case.
            QCOMPARE(download.asked, QStringList{QStringLiteral("*.lea")});
            QVERIFY(dlg.isVisible());
            QCOMPARE(items(dlg.filOpenList), QStringList{QStringLiteral("FETCHED.LEA")});
            dlg.filOpenList.userDblClick(0);
        });
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.FileName, QStringLiteral("FETCHED.LEA"));
    }

    void folderEdgeCases_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("folder"); // "<launch>" stands for the launch folder
        QTest::addColumn<QString>("shown");
        QTest::newRow("open, missing folder") << false << "/no/such/folder" << "<launch>";
        QTest::newRow("save, missing folder") << true << "/no/such/folder/" << "<launch>";
        QTest::newRow("open, empty") << false << "" << "<launch>";
        // The root must keep its slash: stripping it as for other folders would leave an empty
        // path.
        QTest::newRow("save, root") << true << "/" << "/";
        QTest::newRow("open, root") << false << "/" << "/";
    }
    void folderEdgeCases()
    {
        QFETCH(bool, save);
        QFETCH(QString, folder);
        QFETCH(QString, shown);
        TestApp t;
        // The launch folder is not known until the TestApp exists, which is after the rows were
        // built, so the rows carry a marker that is replaced here.
        if (shown == QLatin1String("<launch>"))
            shown = bare(t.launchFolder());
        FileChooserRequest r = request(folder, QStringLiteral("*.tm"));
        play(t, [&](frmCmnDlg &dlg) {
            QCOMPARE(dlg.filOpenList.Path(), shown);
            QCOMPARE(dlg.lblOpenPath.Caption(), shown);
            // With no file selected an empty name is accepted by both dialogs, which lets the test
            // read back the folder that was really used.
            dlg.txtOpenFile.setText(QString());
            dlg.cmdOpenOK.userClick();
        });
        if (save)
            ShowSaveAsDialog(t.app(), r);
        else
            ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, 0);
        QCOMPARE(r.Folder, shown);
    }

    // Hover texts go to the dialog's own status line, whatever the help button says.
    void hoverTexts()
    {
        TestApp t;
        // Help texts are switched off for the session to show that the dialog's own hover texts do
        // not depend on that setting.
        t.app().record<ShellState>().session.AutoHelp = false;
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.lea"), QStringLiteral("Select a File to Merge"));
        play(t, [&](frmCmnDlg &dlg) {
            const QList<std::pair<Control *, QString>> cases{
                {&dlg.txtOpenFile, "Enter an 8 character file name for compatibility older versions"},
                {&dlg.cmdOpenOK, "Open the selected file"},
                {&dlg.cmdOpenCancel, "Cancel this form"},
                {&dlg.cmdDeleteFile, "Select a file and press Delete to remove it from your computer"},
                {&dlg.cmdSubDir, "Create a New Folder (sub directory) to organize your files"},
                {&dlg.cmdMergeAll, "Merge all files in directory ending in .lea"},
                {&dlg.cmdFtpSite, "Open a remote site on the Internet and download files"},
            };
            for (const auto &[control, text] : cases) {
                // A move with no button pressed, sent straight to the control, so the result does
                // not depend on where the real mouse pointer is. The texts differ from one
                // another, so each one has to replace the one before.
                QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(control->widget(), &move);
                QCOMPARE(dlg.lblStatusLine.Caption(), text);
            }
        });
        ShowOpenDialog(t.app(), r);
    }

    // Without a script the dialog waits in its own event loop until it is hidden.
    void modalWaitEndsWhenHidden_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("close box") << false;
        QTest::newRow("double click") << true;
    }
    void modalWaitEndsWhenHidden()
    {
        QFETCH(bool, accept);
        TestApp t;
        touch(t.dataFolder() + QStringLiteral("a.tm"));
        FileChooserRequest r = request(t.dataFolder(), QStringLiteral("*.tm"));
        // Posted before the dialog exists and delivered once the Show call runs its event loop. A
        // direct call would find no dialog, and a call after ShowOpenDialog would come too late,
        // because that blocks.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                frmCmnDlg *dlg = t.app().existing<frmCmnDlg>();
                QVERIFY(dlg && dlg->isVisible() && dlg->isModal());
                // Both branches hide the dialog, and they have to: nothing else in this test ends
                // the wait.
                if (accept)
                    dlg->filOpenList.userDblClick(0);
                else
                    dlg->close();
            },
            Qt::QueuedConnection);
        ShowOpenDialog(t.app(), r);
        QCOMPARE(r.Cancelled, accept ? 0 : -1);
        QCOMPARE(r.FileName, accept ? QStringLiteral("a.tm") : QString());
        QVERIFY(!t.app().existing<frmCmnDlg>());
    }

    void printSetupDoesNothing()
    {
        // Neither 0 nor -1, the two values a dialog reports, so writing either of them would show
        // up in the comparison.
        int cancelled = 7;
        ShowPrintSetup(cancelled);
        QCOMPARE(cancelled, 7);
    }

    void screenshot()
    {
        TestApp t;
        const QString d = t.dataFolder();
        for (const char *name : {"eagles.tm", "hawks.tm", "lions.tm"})
            touch(d + QLatin1String(name));
        QDir(d).mkdir(QStringLiteral("2025"));
        FileChooserRequest r = request(d, QStringLiteral("*.tm"), QStringLiteral("Open a Team File"));
        play(t, [&](frmCmnDlg &dlg) {
            dlg.filOpenList.userClick(1);
            // Saving an image does not create missing folders, so the target has to exist first.
            QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
            QVERIFY(dlg.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmCmnDlg.png")));
            // The whole dialog has to fit on a screen of 1280 by 800 pixels.
            QVERIFY(dlg.width() <= 1280 && dlg.height() <= 800);
        });
        ShowOpenDialog(t.app(), r);
    }
};

#include "testmain.h"
// The generated moc code is included after the class because it needs the full definition, which
// no header provides.
BRINDLE_TEST(TestFileDialog)
#include "tst_filedialog.moc"
