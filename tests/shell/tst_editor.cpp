/*
 * Exercises the text editing dialog: what it writes on saving, where bare file names lead, how it
 * is cancelled, how Reset deletes the headings file, and how failures are reported. Most tests
 * drive the dialog directly by setting text and path and then pressing a button by index: 1 saves,
 * 2 cancels, 3 resets. Others go through editFile, which runs the dialog modally, so their steps
 * are scheduled on a timer beforehand. Prompts and program starts go to the TestApp's recorders,
 * where answers are lined up before the action and the requests are read after it. A closed dialog
 * is deleted later, so tests settle pending deletions before checking that it is gone.
 */
#include "shell/frmdefault.h"
#include "shell/shellstate.h"
#include "shell/textfileeditor.h"
#include "testapp.h"
#include "platform/dialoglook.h"
#include "platform/twips.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
// WriteOnly empties an existing file first, and the file is closed when the helper returns, so the
// bytes are on disk for the dialog. A failed open leaves only this helper, as QVERIFY returns from
// the function it stands in.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lets the closed dialog go, as the event loop would.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Ends with a line break, so text appended to it starts a line of its own.
const QByteArray Headings = "1st,1st Down\r\nRush,Rushes\r\n";
} // namespace

class TestEditor : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs the typed text with the exact bytes expected. Lines are written with CR LF
    // after each one, and a break at the very end closes the last line instead of opening another:
    // "a, break, break" is the two lines "a" and empty, hence two breaks in the file.
    void saveWritesTheTextLineByLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no break at the end") << QStringLiteral("a\r\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("break at the end adds no line") << QStringLiteral("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("empty last line") << QStringLiteral("a\r\n\r\n") << QByteArray("a\r\n\r\n");
        QTest::newRow("empty text is one empty line") << QString() << QByteArray("\r\n");
        QTest::newRow("empty lines between stay") << QStringLiteral("a\r\n\r\n\r\nb") << QByteArray("a\r\n\r\n\r\nb\r\n");
        QTest::newRow("blanks kept") << QStringLiteral("  Home , x \r\n") << QByteArray("  Home , x \r\n");
        // A lone CR or LF ends the line and loses nothing.
        QTest::newRow("lone CR") << QStringLiteral("a\rbc") << QByteArray("a\r\nbc\r\n");
        QTest::newRow("lone LF") << QStringLiteral("a\nbc\n") << QByteArray("a\r\nbc\r\n");
        // One byte per character: the accented letter becomes E9 and the euro sign 80, where UTF-8
        // would need two and three bytes.
        QTest::newRow("Windows-1252") << QStringLiteral("Caf\u00e9 \u20ac") << QByteArray("Caf\xe9 \x80\r\n");
    }
    void saveWritesTheTextLineByLine()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, file);
        TestApp t;
        const QString path = t.dataFolder() + QStringLiteral("types.dat");
        // The old content is longer than any new text, so leftovers would show if saving overwrote
        // the file without shortening it.
        writeBytes(path, "an older and much longer text\r\nwith two lines\r\n");
        QPointer<frmDefault> dialog = &t.app().window<frmDefault>();
        dialog->TextBox.setText(text);
        dialog->setFilePath(path);
        // Setting the button's value works as a press, so this goes through the control instead of
        // calling the click handler directly.
        dialog->cmdOk[1]->setValue(true);
        QCOMPARE(readBytes(path), file);
        settle();
        QVERIFY(!dialog);
        QVERIFY(t.prompts().shown().isEmpty());
    }

    void bareNamesLiveInTheLaunchFolder()
    {
        TestApp t;
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        writeBytes(t.launchFolder() + QStringLiteral("HEADINGS.INF"), Headings);
        auto &dialog = t.app().window<frmDefault>();
        dialog.TextBox.setText(QStringLiteral("Att,Attempts"));
        // The name differs from the file on disk in letter case only. On a case-sensitive file
        // system a careless save would create a second file, which the count below would reveal.
        dialog.setFilePath(QStringLiteral("headings.inf"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("headings.inf"));
        dialog.cmdOk_Click(1);
        // The existing file is found whatever its letter case, and no second one is made.
        QCOMPARE(readBytes(t.launchFolder() + QStringLiteral("HEADINGS.INF")), QByteArray("Att,Attempts\r\n"));
        QCOMPARE(QDir(t.launchFolder()).entryList(QDir::Files).size(), 1);
    }

    void cancelAndCloseBoxLeaveTheFile()
    {
        TestApp t;
        const QString path = t.dataFolder() + QStringLiteral("fields.dat");
        writeBytes(path, "Home\r\nAway");
        // Both ways out are tried on a fresh dialog, since the first one is deleted by the end of
        // its round.
        for (bool closeBox : {false, true}) {
            QPointer<frmDefault> dialog = &t.app().window<frmDefault>();
            dialog->TextBox.setText(QStringLiteral("changed"));
            dialog->setFilePath(path);
            if (closeBox)
                dialog->close();
            else
                dialog->cmdOk_Click(2);
            settle();
            QVERIFY(!dialog);
            QCOMPARE(readBytes(path), QByteArray("Home\r\nAway"));
        }
    }

    void resetDeletesTheHeadingsFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("error");
        QTest::newRow("cancelled") << true << int(Answer::Cancel) << false << 0;
        QTest::newRow("confirmed") << true << int(Answer::OK) << true << 0;
        // A confirmed reset without a file still closes the dialog, but only after a message with
        // this number in its title.
        QTest::newRow("confirmed, no file") << false << int(Answer::OK) << true << 53;
    }
    void resetDeletesTheHeadingsFile()
    {
        QFETCH(bool, present);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, error);
        TestApp t;
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        const QString headings = t.launchFolder() + QStringLiteral("headings.inf");
        if (present)
            writeBytes(headings, Headings);
        // Reset deletes the headings file whatever file the dialog names.
        const QString other = t.dataFolder() + QStringLiteral("weather.dat");
        writeBytes(other, "Sunny\r\n");

        QPointer<frmDefault> dialog = &t.app().window<frmDefault>();
        dialog->TextBox.setText(QStringLiteral("Att,Attempts"));
        dialog->setFilePath(other);
        dialog->cmdOk[3]->setVisible(true);
        // Answers are lined up before the click because the prompts appear while the handler runs.
        // The question comes first; the second answer is for the error message and is added only
        // when one is expected.
        t.prompts().answerMsg(answer, QStringLiteral("Are you sure you want to reset the headings file to the factory defaults ?"));
        if (error)
            t.prompts().answerMsg(Answer::OK);
        dialog->cmdOk_Click(3);
        QCOMPARE(t.prompts().shown().first().style, int(Mb::OKCancel));
        QCOMPARE(t.prompts().shown().first().title, Prompts::programName());
        if (error)
            QVERIFY(t.prompts().shown().last().title.contains(QString::number(error)));
        settle();
        QCOMPARE(dialog.isNull(), closes);
        // The file remains only if it was there and the question was declined: confirmed gives
        // true and false, so gone; cancelled gives true and true, so kept.
        QCOMPARE(QFile::exists(headings), present && answer != int(Answer::OK));
        QCOMPARE(readBytes(other), QByteArray("Sunny\r\n"));
        // Only the declined reset leaves a dialog to look at, and its text must be untouched.
        if (dialog)
            QCOMPARE(dialog->TextBox.Text(), QStringLiteral("Att,Attempts"));
    }

    void failedSavesAreReportedAndWriteNothing_data()
    {
        QTest::addColumn<QString>("name"); // relative to the data folder, or bare
        QTest::addColumn<int>("error");
        QTest::newRow("missing folder") << QStringLiteral("nowhere/types.dat") << 76;
        // Leads into sub, back to the data folder and then to its parent. As sub exists, the path
        // could be resolved, so the refusal is not due to a missing folder.
        QTest::newRow("climbs out") << QStringLiteral("sub/../../types.dat") << 52;
        QTest::newRow("bare name upwards") << QStringLiteral("..") << 52;
        QTest::newRow("relative path") << QStringLiteral("@sub/types.dat") << 52;
    }
    void failedSavesAreReportedAndWriteNothing()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        TestApp t;
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        QDir(t.dataFolder()).mkdir(QStringLiteral("sub"));
        // Turns a row into a path: "@sub/types.dat" loses its mark and stays relative, ".." is
        // passed bare, and the rest are put behind the data folder, which ends with a separator.
        const QString path = name.startsWith(QLatin1Char('@')) ? name.mid(1)
                             : name == QLatin1String("..") ? name
                                                           : t.dataFolder() + name;
        QPointer<frmDefault> dialog = &t.app().window<frmDefault>();
        dialog->TextBox.setText(QStringLiteral("Home"));
        dialog->setFilePath(path);
        t.prompts().answerMsg(Answer::OK);
        dialog->cmdOk_Click(1);
        QCOMPARE(t.prompts().shown().size(), 1);
        QVERIFY(t.prompts().shown().first().title.contains(QString::number(error)));
        // The dialog stays with the text typed, to be saved again or given up.
        settle();
        QVERIFY(dialog);
        QCOMPARE(dialog->TextBox.Text(), QStringLiteral("Home"));
        // Nothing was written anywhere near.
        QVERIFY(!QFile::exists(t.dataFolder() + QStringLiteral("nowhere")));
        QVERIFY(QDir(t.dataFolder() + QStringLiteral("sub")).isEmpty());
        // The climbing path would have put its file in the parent of the data folder, so that
        // place is checked as well.
        QDir above(t.dataFolder());
        QVERIFY(above.cdUp());
        QVERIFY(!QFile::exists(above.filePath(QStringLiteral("types.dat"))));
        QCOMPARE(QDir(t.launchFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
    }

    void keyboardPictureStartsTheOnScreenKeyboard()
    {
        TestApp t;
        auto &dialog = t.app().window<frmDefault>();
        t.launcher().result = false; // not starting is not reported
        dialog.pctKeyboard[1]->userClick();
        // The second click must send a request of its own although the first start failed: the
        // dialog keeps no on or off state that would swallow it.
        dialog.pctKeyboard[1]->userClick();
        QCOMPARE(t.launcher().requests.size(), 2);
        QCOMPARE(t.launcher().requests[0].kind, QStringLiteral("program"));
        QCOMPARE(t.launcher().requests[0].target, frmDefault::keyboardProgram());
        QCOMPARE(dialog.pctKeyboard[1]->ToolTipText(), QStringLiteral("Turn on/off keyboard entry"));
        QVERIFY(t.prompts().shown().isEmpty());
    }

    void editFileRunsTheDialogModally()
    {
        TestApp t;
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        const QString path = t.launchFolder() + QStringLiteral("headings.inf");
        writeBytes(path, Headings);
        bool modal = false, active = false, stayedOpen = false, resetShown = false, panelShown = false;
        QString caption, text;
        // Esc presses Reset while it is shown; the question is declined, then Save is pressed.
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("factory defaults"));
        // editFile returns only when the dialog has ended, so the steps are queued first and run
        // inside the dialog's own event loop. Capturing locals by reference is fine because
        // editFile is called from this same function and outlasts the timer's work.
        QTimer::singleShot(0, [&] {
            // Checks are kept for after the dialog; a failed one here would leave it up.
            frmDefault *dialog = t.app().existing<frmDefault>();
            modal = dialog->isVisible() && dialog->isModal();
            dialog->activateWindow();
            active = QTest::qWaitForWindowActive(dialog);
            resetShown = dialog->cmdOk[3]->Visible();
            panelShown = dialog->PanelTextBox.Visible();
            caption = dialog->windowTitle();
            text = dialog->TextBox.Text();
            QTest::keyClick(dialog->TextBox.widget(), Qt::Key_Escape);
            stayedOpen = dialog->isVisible();
            // The text already ends with a break, so the words become a third line; saving adds
            // the final CR LF, giving the old bytes plus "Att,Attempts" and a break.
            dialog->TextBox.setText(dialog->TextBox.Text() + QStringLiteral("Att,Attempts"));
            dialog->cmdOk[1]->userClick();
        });
        // The last argument shows the Reset button, and with it changes what Esc does.
        frmDefault::editFile(t.app(), QStringLiteral("headings.inf"), QString::fromLatin1(Headings), true);
        QVERIFY(!t.app().existing<frmDefault>());
        QVERIFY(modal);
        QVERIFY(active);
        QVERIFY(stayedOpen);
        QVERIFY(resetShown);
        QVERIFY(panelShown);
        QCOMPARE(caption, QStringLiteral("headings.inf"));
        QCOMPARE(text, QString::fromLatin1(Headings));
        QCOMPARE(readBytes(path), Headings + "Att,Attempts\r\n");

        // Without Reset, Esc in the active dialog ends it as Cancel does.
        active = false;
        bool closedByTheKey = false;
        QTimer::singleShot(0, [&] {
            frmDefault *dialog = t.app().existing<frmDefault>();
            resetShown = dialog->cmdOk[3]->Visible();
            dialog->activateWindow();
            active = QTest::qWaitForWindowActive(dialog);
            QTest::keyClick(dialog->TextBox.widget(), Qt::Key_Escape);
            closedByTheKey = !dialog->isVisible();
            // If Esc fails to end the dialog, Cancel is pressed instead; otherwise editFile would
            // never return and the test would hang rather than fail.
            if (!closedByTheKey)
                dialog->cmdOk[2]->userClick();
        });
        // The given text differs from the file, so the unchanged bytes afterwards show that
        // leaving by Esc saved nothing.
        frmDefault::editFile(t.app(), path, QStringLiteral("gone"));
        QVERIFY(!t.app().existing<frmDefault>());
        QVERIFY(active);
        QVERIFY(closedByTheKey);
        QVERIFY(!resetShown);
        QCOMPARE(readBytes(path), Headings + "Att,Attempts\r\n");
    }

    // The caption is the path the text is saved to, shown whole: the title bar cut a data
    // folder's path to ".../types.dat". The text and the buttons stay inside the dialog, and a
    // short caption keeps the design width.
    void theCaptionShowsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wider");
        // The folders named here are not created; the dialog is cancelled, so the path serves only
        // as a caption.
        QTest::newRow("a data folder's file") << QStringLiteral("Football Records/Hawks Season/types.dat") << true;
        QTest::newRow("a bare name") << QStringLiteral("t.dat") << false;
    }
    void theCaptionShowsWhole()
    {
        QFETCH(QString, name);
        QFETCH(bool, wider);
        TestApp t;
        const QString path = wider ? t.dataFolder() + name : name;
        int width = 0, title = 0;
        bool inside = false;
        // Measurements are taken while the dialog is up, as it no longer exists once editFile
        // returns.
        QTimer::singleShot(0, [&] {
            frmDefault *dialog = t.app().existing<frmDefault>();
            width = dialog->width();
            title = titleBarWidth(*dialog, dialog->windowTitle());
            inside = dialog->rect().contains(dialog->PanelTextBox.widget()->geometry());
            // Covers the Reset button too, although it stays hidden in this call; its place must
            // still fit the widened dialog.
            for (int i = 1; i <= 3; ++i)
                inside = inside && dialog->rect().contains(dialog->cmdOk[i]->widget()->geometry());
            QVERIFY(dialog->screen()->availableGeometry().width() >= width);
            dialog->cmdOk[2]->userClick();
        });
        frmDefault::editFile(t.app(), path, QStringLiteral("Season\r\n"));
        QCOMPARE(width >= title, true);
        QVERIFY(inside);
        // 5700 twips is the design width: the long caption must push the dialog past it, and the
        // short one must not.
        QCOMPARE(width > twipsToPixels(5700), wider);
    }

    void looksRight()
    {
        TestApp t;
        auto &dialog = t.app().window<frmDefault>();
        dialog.TextBox.setText(QStringLiteral("Conference\r\nNon-Conference\r\nPlayoff\r\nScrimmage\r\n"));
        dialog.setFilePath(t.dataFolder() + QStringLiteral("types.dat"));
        // The panel and Reset are shown by hand because editFile, which would show them, is not
        // used here; the picture then includes all three buttons.
        dialog.PanelTextBox.setVisible(true);
        dialog.cmdOk[3]->setVisible(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Saving a pixmap does not create folders, so the target folder is made first.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(dialog.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmDefault.png")));
        QVERIFY(dialog.width() <= 1280 && dialog.height() <= 800);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestEditor)
#include "tst_editor.moc"
