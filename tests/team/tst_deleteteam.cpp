/*
 * Deletes a team in both ways the program offers, menuDelete_Click behind the File menu and
 * DeleteTeam behind the file dialog's Delete, and compares what is left in a real folder with what
 * should be left. Each test fills the data folder, queues the user's answers in the prompts or the
 * file dialog script, and only then makes the call, which runs through its boxes before it
 * returns. The tests cover complete deletions, files that cannot be removed, refusals and
 * cancellations, a team made again under the old name, and the recent-team list.
 */
#include "shell/frmcmndlg.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "shell/reportrunerror.h"
#include "team/deleteteam.h"
#include "team/teamstate.h"
#include "teamfixture.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Files that begin like the team's but are no member of its family, and another team.
const QStringList NotTheTeams{"sample.doc", "samplex.tm", "other.tm", "other.1", "other.gam"};

// Players 1 to 12, one after a long gap and two above the team's player limit, the side files,
// game logs and worksheets in mixed letter case, and files of the folder that are not the team's.
QStringList sampleFolder()
{
    QStringList names{"sample.tm"};
    for (int n = 1; n <= 12; ++n)
        names << "sample." + QString::number(n);
    // The gap after 12 shows up a deletion that counts upwards and stops at the first missing
    // number, as sample.40 would then stay behind. The two numbers at TeamRecordLimit do the same
    // for one that stops at the limit.
    names << "sample.40" << "sample." + QString::number(TeamRecordLimit - 1)
          << "sample." + QString::number(TeamRecordLimit);
    names << "SAMPLE.GAM" << "sample.Def" << "sample.CAR" << "sample.CAK" << "sample.bak" << "sample.lud"
          << "sample.sts" << "sample.str";
    // The hidden spare the report page file was last written in.
    names << ".sample.sts.spare";
    // Sample.TM and sample.tm differ in case alone and have to exist side by side, so the data
    // folder needs a file system that tells case apart.
    names << "sample.g1" << "Sample.G12" << "sample.l1" << "SAMPLE.L2" << "sample.bks" << "sample.txt"
          << "sample.Rst" << "Sample.TM";
    names << NotTheTeams;
    return names;
}

// Writes one short line into each named file; the content is no valid team, which is enough where
// a test looks at names only. The name is joined straight onto the folder, so the folder must end
// in "/".
void put(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        QFile f(folder + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("line\r\n");
    }
}

QStringList listing(const QString &folder)
{
    // Without QDir::Hidden the listing would leave out .sample.sts.spare, and a spare left behind
    // would go unseen. QDir::Name without IgnoreCase orders by case, as QStringList::sort does by
    // default, so this can be compared directly with sorted().
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList sorted(QStringList names)
{
    // Capitals come before small letters here: SAMPLE.GAM sorts ahead of other.tm.
    names.sort();
    return names;
}

QString noSlash(QString folder)
{
    // Takes off the last character whatever it is, so the folder must end in "/": "/tmp/x/"
    // becomes "/tmp/x". DeleteTeam is handed its folder in this form.
    folder.chop(1);
    return folder;
}

// Makes a team count as open through the state alone: its name, its folder and a disabled Open
// item. No file is read, so it works with the one-line files that put() writes.
void openTeam(TestApp &t, const QString &fileName)
{
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = fileName;
    team.DataFolder = t.dataFolder();
    t.app().mainmenu().menuOpenFile->setEnabled(false);
}

bool progressShown(TestApp &t)
{
    const frmStatus *box = t.app().existing<frmStatus>();
    // A progress box that was never made counts as not shown, just like one that is hidden.
    return box && box->isVisible();
}

// Sets or clears the file's immutable flag, which even the superuser cannot remove a file past.
bool setImmutable(const QString &path, bool on)
{
    // Read-only is enough for the flag calls, and it is needed: a file that is already immutable
    // cannot be opened for writing, so the flag could never be cleared again.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    // The present flags are read first and only the one bit is changed, so that the file's other
    // flags survive.
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    // False when the file cannot be opened, the file system has no such flags or the user may not
    // set them; the tests then skip instead of failing.
    return done;
}

// Deletes the sample the one way or the other, the user answering OK, and OK to the message
// that says `afterwards` when one is given.
void deleteSample(TestApp &t, bool throughMenu, const QString &afterwards = QString())
{
    // Answers are queued in the order the boxes come up, the question first and the message about
    // files that stayed second, and all of them before the call that shows them.
    if (throughMenu) {
        answerFileDialog(t, t.dataFolder(), QStringLiteral("sample.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Delete Team ") + t.dataFolder()
                                              + QStringLiteral("sample.tm"));
        if (!afterwards.isEmpty())
            t.prompts().answerMsg(Answer::OK, afterwards);
        menuDelete_Click(t.app());
    } else {
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure you want to DELETE the team file \r\r")
                                              + t.dataFolder()
                                              + QStringLiteral("sample.tm\r\r along with all the player's data ?"));
        if (!afterwards.isEmpty())
            t.prompts().answerMsg(Answer::OK, afterwards);
        int answer = 0;
        // DeleteTeam takes the folder by reference and may change it, so it gets a variable of its
        // own.
        QString folder = noSlash(t.dataFolder());
        DeleteTeam(t.app(), answer, QStringLiteral("sample.tm"), folder);
    }
}

// The status line's text at rest. Finding it after a deletion shows that no progress text was left
// standing, even when some files could not be removed.
const QString ReadyText = QStringLiteral("Please make a selection using mouse or by pressing the <ALT> key");

} // namespace

class TestDeleteTeam : public QObject {
    Q_OBJECT
private slots:
    void eachWayDeletesTheWholeFamily_data()
    {
        // These rows also serve the tests for files that stay and for the team made again, so a
        // row added here runs in all of them.
        QTest::addColumn<bool>("throughMenu");
        QTest::newRow("File > Delete Team") << true;
        QTest::newRow("file dialog's Delete") << false;
    }
    void eachWayDeletesTheWholeFamily()
    {
        QFETCH(bool, throughMenu);
        TestApp t;
        put(t.dataFolder(), sampleFolder());

        // Spelled out rather than left to deleteSample, because here the values each way leaves
        // behind are checked too.
        if (throughMenu) {
            answerFileDialog(t, t.dataFolder(), QStringLiteral("sample.tm"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Delete Team ") + t.dataFolder()
                                                  + QStringLiteral("sample.tm"));
            menuDelete_Click(t.app());
            // The dialog's choice stays, the folder with its "/".
            QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("sample.tm"));
            QCOMPARE(t.app().record<TeamState>().DataFolder, t.dataFolder());
        } else {
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure you want to DELETE the team file \r\r")
                                                  + t.dataFolder()
                                                  + QStringLiteral("sample.tm\r\r along with all the player's data ?"));
            int answer = 0;
            QString folder = noSlash(t.dataFolder());
            DeleteTeam(t.app(), answer, QStringLiteral("sample.tm"), folder);
            // Both arguments carry results back: answer goes from 0 to the user's OK, and the
            // folder that went in without its final "/" comes out with it.
            QCOMPARE(answer, int(Answer::OK));
            QCOMPARE(folder, t.dataFolder());
            QCOMPARE(t.prompts().shown().first().title, QStringLiteral("Confirm Delete"));
        }

        QCOMPARE(listing(t.dataFolder()), sorted(NotTheTeams));
        // A file that could not be removed would bring a second box, so a count of one also says
        // that no error was reported.
        QCOMPARE(t.prompts().messages().size(), 1); // the question alone
        QCOMPARE(GeneralStatusLine(t.app()), ReadyText);
        QVERIFY(!progressShown(t));
    }

    void aMemberThatStaysIsNamed_data() { eachWayDeletesTheWholeFamily_data(); }
    void aMemberThatStaysIsNamed()
    {
        QFETCH(bool, throughMenu);
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        // Two members that only a search of the folder by pattern or without regard to case would
        // find: a game log in mixed case and a side file.
        const QStringList held{"Sample.G12", "sample.bks"};
        // Clears the flags on every way out of the test, including the early returns of QCOMPARE
        // and QSKIP. An immutable file left behind could not be removed with the rest of the
        // test's folder.
        struct Release {
            QStringList paths;
            ~Release()
            {
                for (const QString &path : paths)
                    setImmutable(path, false);
            }
        } release;
        for (const QString &name : held) {
            if (!setImmutable(t.dataFolder() + name, true))
                QSKIP("this file system or user cannot make a file immutable");
            // Noted only once the flag is set, so that a skip at the second file still releases
            // the first.
            release.paths << t.dataFolder() + name;
        }
        // Both files are reported in one box. The queued answer is matched against its first line,
        // about sample.bks; the line about Sample.G12 is checked further down from the text that
        // was shown.
        deleteSample(t, throughMenu, QStringLiteral("Could not remove file ") + t.dataFolder() + "sample.bks: ");

        // One file that stays must not stop the rest: everything else of the family is gone.
        QCOMPARE(listing(t.dataFolder()), sorted(NotTheTeams + held));
        const auto &box = t.prompts().shown().last();
        const QStringList lines = box.text.split(QLatin1Char('\n')); // as the box shows it
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].startsWith(QStringLiteral("Could not remove file ") + t.dataFolder() + "Sample.G12: "),
                 qPrintable(box.text));
        // Only the beginning of the title is compared, since an error number follows it.
        QVERIFY2(box.title.startsWith(QLatin1String("Warning ! Error # ")), qPrintable(box.title));
        QCOMPARE(GeneralStatusLine(t.app()), ReadyText);
    }

    // The chosen team file is one of the family too: when it stays, it is named once.
    void aTeamFileThatStaysIsNamedOnce_data() { eachWayDeletesTheWholeFamily_data(); }
    void aTeamFileThatStaysIsNamedOnce()
    {
        QFETCH(bool, throughMenu);
        TestApp t;
        // The team file itself is the one held, and the two others show whether the deletion goes
        // on past it.
        put(t.dataFolder(), {"sample.tm", "sample.1", "sample.CAR"});
        if (!setImmutable(t.dataFolder() + "sample.tm", true))
            QSKIP("this file system or user cannot make a file immutable");
        struct Release {
            QString path;
            ~Release() { setImmutable(path, false); }
        } release{t.dataFolder() + "sample.tm"};

        deleteSample(t, throughMenu, QStringLiteral("Could not remove file ") + t.dataFolder() + "sample.tm: ");

        QCOMPARE(listing(t.dataFolder()), QStringList{"sample.tm"});
        const QString text = t.prompts().shown().last().text;
        // The count would be 2 if the file were tried once as the chosen team and again as a
        // member of its family, with both failures reported.
        QCOMPARE(text.count(QStringLiteral("Could not remove file ")), 1);
    }

    // A team deleted and made again through New Team has nothing of the old one.
    void aTeamMadeAgainStartsEmpty_data() { eachWayDeletesTheWholeFamily_data(); }
    void aTeamMadeAgainStartsEmpty()
    {
        QFETCH(bool, throughMenu);
        TestApp t;
        startUpInDataFolder(t);
        copySamples(t); // eight players, three games, career rows
        // Adds logs, worksheets and side files in mixed case to the samples. Only sample.doc lies
        // outside the family, and it is the single file expected to survive.
        for (const char *name : {"sample.g1", "sample.G2", "sample.L1", "sample.l3", "sample.bks", "sample.sts",
                                 "sample.txt", "sample.rst", "sample.doc"})
            writeFile(t.dataFolder() + name, QByteArray(name) + "\r\n");
        // Makes sure there was a game list with something in it to begin with; otherwise its
        // absence at the end would prove nothing.
        QVERIFY(QFileInfo(t.dataFolder() + "sample.gam").size() > 0);

        deleteSample(t, throughMenu);
        QCOMPARE(listing(t.dataFolder()), QStringList{"sample.doc"});

        // The name is typed with a capital and no extension, yet the new team is sample.tm. It
        // therefore takes the very names the deleted team had, and any leftover would be picked up
        // as its own.
        t.prompts().answerSave(t.dataFolder() + "Sample");
        menuNew_Click(t.app());

        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("sample.tm"));
        // No game list, logs, worksheets or backup counter; the career file made afresh.
        QCOMPARE(listing(t.dataFolder()).join(' '), QStringLiteral("position.dat sample.CAR sample.doc sample.tm"));
        QCOMPARE(fileLines(t.dataFolder() + "sample.CAR"), (QStringList{"Career Database", QString()}));
        // The new team still has two career lines, counted from 1, but each of their cells must be
        // empty.
        QCOMPARE(team(t).lines.TeamLineCount, 2);
        for (int row = 1; row <= 2; ++row)
            for (const QString &cells : std::as_const(team(t).lines.CareerLines[row]))
                QVERIFY2(cells.isEmpty(), qPrintable(cells));
        QCOMPARE(liveWindow(t).lstPlayers.ListCount(), 0);
    }

    void theFileDialogsWayRefusesOrIsCancelled_data()
    {
        QTest::addColumn<QString>("gameChanged");
        QTest::addColumn<bool>("teamOpen");
        QTest::addColumn<int>("userAnswer"); // 0: nothing is asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("answerBack");
        // A GameChangedFlag of "O" or "Y" turns the call back without a box, while "N" and "n" let
        // it go on to the next check.
        QTest::newRow("game edited") << "O" << false << 0 << QString() << 0;
        // A team is open in this row as well, yet no message about it is expected: the flag is
        // looked at before the open team.
        QTest::newRow("game to be written") << "Y" << true << 0 << QString() << 0;
        // Named by the team that is open, not by the file chosen to go.
        QTest::newRow("team open") << "N" << true << int(Answer::OK) << "You must close other.tm first" << 0;
        // Only a real answer to the question comes back to the caller. OK to the "must close"
        // message in the row above leaves answer at 0, while Cancel here is handed on as Cancel.
        QTest::newRow("Cancel") << "n" << false << int(Answer::Cancel) << "Are you sure" << int(Answer::Cancel);
    }
    void theFileDialogsWayRefusesOrIsCancelled()
    {
        QFETCH(QString, gameChanged);
        QFETCH(bool, teamOpen);
        QFETCH(int, userAnswer);
        QFETCH(QString, message);
        QFETCH(int, answerBack);
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        if (teamOpen)
            openTeam(t, QStringLiteral("other.tm"));
        t.app().record<TeamState>().flags.GameChangedFlag = gameChanged;
        if (userAnswer)
            t.prompts().answerMsg(userAnswer, message);

        int answer = 0;
        QString folder = noSlash(t.dataFolder());
        DeleteTeam(t.app(), answer, QStringLiteral("sample.tm"), folder);

        QCOMPARE(answer, answerBack);
        QCOMPARE(listing(t.dataFolder()), sorted(sampleFolder()));
        // The silent refusals must leave no trace: no box, the folder still without its "/", and a
        // status line that was never written.
        if (!userAnswer) {
            QVERIFY(t.prompts().shown().isEmpty());
            QCOMPARE(folder, noSlash(t.dataFolder()));
            QCOMPARE(GeneralStatusLine(t.app()), QString());
        }
    }

    // With a team open, the program's file dialog of File > Backup Team > Backup Team to A: lists
    // the other teams of the folder; its Delete on one of them names the open team as the one to
    // close first. It named the chosen team, which was not open.
    void theFileDialogsDeleteNamesTheOpenTeam()
    {
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        put(t.dataFolder(), {"other.tm", "other.1"});
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You must close sample.tm first"));
        const QString folder = noSlash(t.dataFolder());
        // The step runs while the menu click below is still in progress, so the local folder it
        // captures by reference is still alive then.
        t.app().record<FileDialogScript>().steps.push_back([&](frmCmnDlg &dlg) {
            dlg.dirOpenList.setPath(folder);
            // The row is looked up by name, so the test does not depend on the order of the list;
            // -1 means that the team was not listed at all.
            int other = -1;
            for (int i = 0; i < dlg.filOpenList.ListCount(); ++i)
                if (dlg.filOpenList.List(i) == QLatin1String("other.tm"))
                    other = i;
            QVERIFY(other >= 0);
            dlg.filOpenList.userClick(other);
            dlg.cmdDeleteFile.userClick();
            // Leaves the dialog through its Cancel, since the test is after the Delete button and
            // not a backup.
            dlg.cmdOpenCancel.userClick();
        });

        t.app().mainmenu().menuBackupA[0]->userClick();

        // Nothing pending means the message naming sample.tm really came up; had the deletion been
        // refused without a word, the answer would still be waiting.
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(QFile::exists(t.dataFolder() + QStringLiteral("other.tm")));
        QVERIFY(QFile::exists(t.dataFolder() + QStringLiteral("other.1")));
        QVERIFY(TeamIsOpen(t.app()));
    }

    // A deleted team leaves the File menu's recent-team list, the one after it moving up: left
    // there, its item offered a team no longer on the disk and brought "Problem or cannot locate
    // file" (at every start, with the last team reopened at start).
    void aDeletedTeamLeavesTheRecentTeams_data()
    {
        QTest::addColumn<bool>("throughMenu");
        QTest::addColumn<QString>("deleted");
        QTest::newRow("File > Delete Team, the team before the last") << true << "sample.tm";
        QTest::newRow("File > Delete Team, the last team") << true << "other.tm";
        QTest::newRow("file dialog's Delete, the last team") << false << "other.tm";
    }
    void aDeletedTeamLeavesTheRecentTeams()
    {
        QFETCH(bool, throughMenu);
        QFETCH(QString, deleted);
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        Mainmenu &main = t.app().mainmenu();
        main.menuClose->userClick();
        // A copy of the team file alone is enough for a second team that opens. Opening it after
        // sample.tm puts it first in the recent list and moves sample.tm to second place.
        QVERIFY(QFile::copy(t.dataFolder() + "sample.tm", t.dataFolder() + "other.tm"));
        t.prompts().answerOpen(t.dataFolder() + "other.tm");
        main.menuOpenFile->userClick();
        main.menuClose->userClick();
        QVERIFY(!TeamIsOpen(t.app()));
        // Pins down the starting order, on which the meaning of the rows depends: other.tm is the
        // last team, sample.tm the one before it.
        QCOMPARE(main.OpenFileList->Caption(), "1: " + t.dataFolder() + "other.tm");
        QCOMPARE(main.OpenFileList2->Caption(), "2: " + t.dataFolder() + "sample.tm");

        const QString folder = noSlash(t.dataFolder());
        if (throughMenu) {
            answerFileDialog(t, t.dataFolder(), deleted);
            t.prompts().answerMsg(Answer::OK, "OK to Delete Team " + t.dataFolder() + deleted);
            main.menuDelete->userClick();
        } else {
            t.prompts().answerMsg(Answer::OK, "Are you sure you want to DELETE the team file");
            t.app().record<FileDialogScript>().steps.push_back([&](frmCmnDlg &dlg) {
                dlg.dirOpenList.setPath(folder);
                int chosen = -1;
                for (int i = 0; i < dlg.filOpenList.ListCount(); ++i)
                    if (dlg.filOpenList.List(i) == deleted)
                        chosen = i;
                QVERIFY(chosen >= 0);
                dlg.filOpenList.userClick(chosen);
                dlg.cmdDeleteFile.userClick();
                dlg.cmdOpenCancel.userClick();
            });
            main.menuBackupA[3]->userClick();
        }

        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(!QFile::exists(t.dataFolder() + deleted));
        // Whichever team goes, the other must end up first. With sample.tm deleted from second
        // place, other.tm simply stays; with other.tm deleted from first place, sample.tm moves
        // up. The second place is empty in both cases.
        const QString kept = deleted == QLatin1String("sample.tm") ? "other.tm" : "sample.tm";
        QCOMPARE(t.app().record<ShellState>().RecentTeam1, t.dataFolder() + kept);
        QCOMPARE(t.app().record<ShellState>().RecentTeam2, QString());
        QCOMPARE(main.OpenFileList->Caption(), "1: " + t.dataFolder() + kept);
        // The item keeps its number when it has no team to offer.
        QCOMPARE(main.OpenFileList2->Caption(), QStringLiteral("2: "));
    }

    void theMenuWayRefusesOrIsCancelled_data()
    {
        QTest::addColumn<bool>("teamOpen");
        QTest::addColumn<bool>("dialogCancelled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("userAnswer");
        // This row scripts no file dialog, because an open team is to be refused before a file is
        // asked for.
        QTest::newRow("team open") << true << false << "You must close other.tm first" << int(Answer::OK);
        QTest::newRow("dialog cancelled") << false << true << QString() << 0;
        QTest::newRow("Cancel") << false << false << "OK to Delete Team " << int(Answer::Cancel);
    }
    void theMenuWayRefusesOrIsCancelled()
    {
        QFETCH(bool, teamOpen);
        QFETCH(bool, dialogCancelled);
        QFETCH(QString, message);
        QFETCH(int, userAnswer);
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        if (teamOpen)
            openTeam(t, QStringLiteral("other.tm"));
        else if (dialogCancelled)
            cancelFileDialog(t);
        else
            answerFileDialog(t, t.dataFolder(), QStringLiteral("sample.tm"));
        // An answer of 0 stands for no box at all, so none is queued; that is the row where the
        // file dialog itself is cancelled.
        if (userAnswer)
            t.prompts().answerMsg(userAnswer, message);

        menuDelete_Click(t.app());

        QCOMPARE(listing(t.dataFolder()), sorted(sampleFolder()));
        // The open team keeps its name.
        if (teamOpen)
            QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("other.tm"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestDeleteTeam)
#include "tst_deleteteam.moc"
