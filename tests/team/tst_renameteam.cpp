/*
 * Checks what renaming the open team does to the files in its folder, to the names the program
 * holds and to what the main window shows. A test either fills the data folder with small files
 * and sets the open team's state by hand, or opens the sample team through the program. It then
 * queues the answers to the coming prompts and runs the rename command. Afterwards the folder is
 * read into a map and compared with the map expected, or single files are read back, and the
 * team's names are compared with those of the new or the old name.
 */
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "team/frmconfirmreplace.h"
#include "team/renameteam.h"
#include "team/frmteamsopen.h"
#include "team/teamcommands.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using Files = QMap<QString, QByteArray>;

// The second fields of the player lines, 1, 2, 3 and 7, match the files sample.1, sample.2,
// sample.3 and sample.7 in sampleFolder. Change them together.
const QByteArray SampleTeamFile = "Tigers|2024|1\r\n|||2\r\nA|1||\r\nB|2||\r\nC|3||\r\nD|7||\r\n";

// Each file holds its own name, so a renamed file shows where it came from.
Files sampleFolder()
{
    Files files{{"sample.tm", SampleTeamFile}};
    // The odd names are there on purpose. sample.G2 and SAMPLE.L2 mix letter case, sample.40 has a
    // number that no player in the team file has, and samplex.tm begins like the team without
    // belonging to it.
    for (const char *name : {"sample.1", "sample.2", "sample.3", "sample.7", "sample.gam", "sample.CAR", "sample.def",
                             "sample.lud", "sample.CAK", "sample.bak", "sample.bks", "sample.txt", "sample.opp",
                             "sample.g1", "sample.l1", "sample.rst", "sample.str", "sample.clk", "sample.lea",
                             "sample.G2", "SAMPLE.L2", "sample.40", "sample.doc", "samplex.tm", "other.tm"})
        files.insert(name, QByteArray(name) + "\r\n");
    return files;
}

// What a rename of the sample to `stem` leaves: the renamed members hold the sample's texts; the
// files outside the team's family keep their names.
Files renamedFolder(const QString &stem)
{
    Files files;
    const Files sample = sampleFolder();
    for (auto it = sample.cbegin(); it != sample.cend(); ++it) {
        // The suffix keeps its dot, so "SAMPLE.L2" gives ".L2" and, with the stem "tigers", ends
        // as "tigers.l2".
        const QString suffix = it.key().mid(it.key().indexOf(QLatin1Char('.')));
        static const QStringList kept{".clk", ".lea", ".doc"};
        // The dot in "sample." keeps samplex.tm out of the family. The files with a suffix in the
        // kept list share the stem, but a rename is expected to leave them alone.
        if (!it.key().startsWith(QLatin1String("sample."), Qt::CaseInsensitive) || kept.contains(suffix))
            files.insert(it.key(), it.value());
        else
            files.insert(stem + suffix.toLower(), it.value());
    }
    return files;
}

// The folder must end in a slash, as the names are joined straight on to it. A file already there
// is overwritten. A QVERIFY that fails here leaves this helper with the failure recorded, but does
// not by itself end the calling test.
void put(const QString &folder, const Files &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(folder + it.key());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
}

// Hidden files are included so that a leftover spare shows up in the comparison. Folders are not,
// so the ones some tests make to get in the way never appear in the map.
Files snapshot(const QString &folder)
{
    Files files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readBytes(folder + name));
    return files;
}

// Sets by hand the state a rename starts from, without reading the team file or opening the team
// window. The games file is named in capitals here, while the tests expect lower case after a
// rename. The "1:" item's caption is not set, so when it names the new team, the rename must have
// put it there.
void openSample(TestApp &t)
{
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = QStringLiteral("sample.tm");
    team.DataFolder = t.dataFolder();
    team.TeamStem = QStringLiteral("sample");
    team.GamesFileName = QStringLiteral("sample.GAM");
    t.app().record<ShellState>().RecentTeam1 = t.dataFolder() + QStringLiteral("sample.tm");
    t.app().mainmenu().menuOpenFile->setEnabled(false);
    t.app().mainmenu().setWindowTitle(QStringLiteral("Brindlecap : ") + t.dataFolder() + QStringLiteral("sample.tm"));
}

// The user's answers in the confirmation window, in order.
void answerConfirm(TestApp &t, bool yes)
{
    // Each queued step answers one confirmation, so a test needs one call for each time the window
    // will come up. The flag is captured by value because the step runs after this function has
    // returned.
    t.app().record<ConfirmReplaceScript>().steps.push_back(
        [yes](frmConfirmReplace &w) { w.Command1[yes ? 0 : 1]->userClick(); });
}

// A progress box that was never made counts as not shown, hence the test for null.
bool progressShown(TestApp &t)
{
    const frmStatus *box = t.app().existing<frmStatus>();
    return box && box->isVisible();
}

// The open team's names, as one text.
QString teamNames(TestApp &t)
{
    // Joining the names lets one comparison cover the state, the recent team, the window title and
    // the menu item, and a failure then prints them side by side.
    const TeamState &team = t.app().record<TeamState>();
    return QStringList{team.TeamFileName, team.TeamStem, team.GamesFileName,
                       t.app().record<ShellState>().RecentTeam1, t.app().mainmenu().windowTitle(),
                       t.app().mainmenu().OpenFileList->Caption()}
        .join(QLatin1Char('|'));
}

// The parts must stand in the same order as in teamNames. For "tigers.tm" they begin
// "tigers.tm|tigers|tigers.gam|", followed by the full path bare, behind the window title's prefix
// and behind "1: ".
QString namesAfterRename(TestApp &t, const QString &name, const QString &games)
{
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    return QStringList{name, stem, games, t.dataFolder() + name, "Brindlecap : " + t.dataFolder() + name,
                       "1: " + t.dataFolder() + name}
        .join('|');
}

const QString InvalidText =
    QStringLiteral("Not a valid Brindlecap filename.  You cannot use a . in the file name except for .tm");
// Expected when a rename fails for a reason other than the user's Cancel: a name that cannot be
// taken, two files bound for one name, or a team file that cannot be read.
const QString ProblemText =
    QStringLiteral("A problem occured renaming your team.  Please check the disk and filename and try again");

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without that ending. Each
// row builds its own TestApp, so queued answers and team state do not carry over.
class TestRenameTeam : public QObject {
    Q_OBJECT
private slots:
    void renamesTheWholeFamily()
    {
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        // The report page file takes the new name; the hidden spare it was last written in goes.
        put(t.dataFolder(), {{"sample.sts", "the report\r\n"}, {".sample.sts.spare", "an older report\r\n"}});
        // renamedFolder knows nothing of the report file, so its new name is added by hand. The
        // hidden spare is not added, so the snapshot fails if it is still in the folder.
        Files renamed = renamedFolder(QStringLiteral("tigers"));
        renamed.insert(QStringLiteral("tigers.sts"), "the report\r\n");
        openSample(t);
        t.prompts().answerInput(QStringLiteral("tigers"), QStringLiteral("Enter a New Team Filename"));
        QStringList shownTexts;
        t.app().record<ConfirmReplaceScript>().steps.push_back([&](frmConfirmReplace &w) {
            shownTexts << w.lblHeading[0]->Caption() << w.Label1.Caption() << w.lblPath[1]->Caption()
                       << w.Label2.Caption() << w.lblPath[2]->Caption();
            QVERIFY(!w.Label3.Visible() && !w.Label4.Visible());
            w.Command1[0]->userClick();
        });
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));

        mnuRename_Click(t.app());

        QCOMPARE(t.prompts().shown().first().title, QStringLiteral("Rename sample.tm"));
        QCOMPARE(shownTexts, (QStringList{"OK to Rename Team sample.tm", "From:", t.dataFolder() + "sample.tm", "To:",
                                          t.dataFolder() + "tigers.tm"}));
        QCOMPARE(snapshot(t.dataFolder()), renamed);
        QCOMPARE(teamNames(t), namesAfterRename(t, QStringLiteral("tigers.tm"), QStringLiteral("tigers.gam")));
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Renaming sample.tm to tigers.tm Complete"));
        QVERIFY(!progressShown(t));
        // The confirmation window has to be gone altogether, while for the progress box being
        // hidden is enough.
        QVERIFY(!t.app().existing<frmConfirmReplace>());
    }

    // The File menu's "1:" item names the team by its new name at once: left as it was, it named
    // a file no longer there, and choosing it opened a team of another name.
    void theRecentTeamItemNamesTheRenamedTeam()
    {
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        Mainmenu &main = t.app().mainmenu();
        // A rename replaces the first recent team in place. Were the new name pushed in as another
        // team, the old one would move down and change this second caption.
        const QString secondBefore = main.OpenFileList2->Caption();
        t.prompts().answerInput(QStringLiteral("tigers"), QStringLiteral("Enter a New Team Filename"));
        answerConfirm(t, true);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));

        main.mnuRename->userClick();

        const QString renamed = QStringLiteral("1: ") + t.dataFolder() + QStringLiteral("tigers.tm");
        QCOMPARE(main.OpenFileList->Caption(), renamed);
        QCOMPARE(main.OpenFileList2->Caption(), secondBefore);

        main.menuClose->userClick();
        QVERIFY(!TeamIsOpen(t.app()));
        // Choosing the item proves that the path behind it changed along with its caption. As the
        // team is already first in the list, opening it must leave the second item alone too.
        main.OpenFileList->userClick();

        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("tigers.tm"));
        QCOMPARE(main.OpenFileList->Caption(), renamed);
        QCOMPARE(main.OpenFileList2->Caption(), secondBefore);
        QCOMPARE(t.prompts().pending(), 0);
    }

    // A backup copy opened with File > Open Team and renamed stays the backup copy under the new
    // name: its next save asks before it takes the team file's place. Renamed to the ".tm", the
    // save wrote the old lines over the team file without a word.
    void aRenamedBackupCopyStillAsksBeforeItReplacesTheTeam()
    {
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        Mainmenu &main = t.app().mainmenu();
        main.menuClose->userClick();
        QVERIFY(!TeamIsOpen(t.app()));
        const QByteArray teamFile = readBytes(t.dataFolder() + "sample.tm");
        QByteArray older = teamFile;
        // The two files have to differ in text, so that the later comparisons can tell which of
        // them ended up under which name.
        older.replace("Riverside Hawks", "Riverside Hawks 2025");
        QFile bak(t.dataFolder() + "sample.bak");
        QVERIFY(bak.open(QIODevice::WriteOnly));
        bak.write(older);
        bak.close();

        t.prompts().answerOpen(t.dataFolder() + "sample.bak");
        main.menuOpenFile->userClick();
        QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("sample.bak"));
        t.prompts().answerInput(QStringLiteral("tigers"), QStringLiteral("Enter a New Team Filename"));
        answerConfirm(t, true);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));

        main.mnuRename->userClick();

        // The answer had no suffix, so the name takes that of the open file: "tigers" becomes
        // "tigers.bak" here, where an open sample.tm would give "tigers.tm". The team file moves
        // along to tigers.tm with its own text.
        QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("tigers.bak"));
        QCOMPARE(main.windowTitle(), QStringLiteral("Brindlecap : ") + t.dataFolder() + "tigers.bak");
        QCOMPARE(readBytes(t.dataFolder() + "tigers.tm"), teamFile);
        QCOMPARE(readBytes(t.dataFolder() + "tigers.bak"), older);

        frmTeamsOpen *w = LiveTeamWindow(t.app());
        QVERIFY(w);
        w->txtTeam.setText(QStringLiteral("Riverside Hawks 2024"));
        // The question names tigers.tm, the new name, so the link between backup and team file has
        // to survive the rename. After Cancel neither file may change, although the window holds
        // an edited team name.
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to overwrite tigers.tm with backup ?"));
        w->cmdSavePlayer.userClick();

        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(t.dataFolder() + "tigers.tm"), teamFile);
        QCOMPARE(readBytes(t.dataFolder() + "tigers.bak"), older);
    }

    void theAnswersToTheNameQuestion_data()
    {
        QTest::addColumn<QStringList>("answers");
        // Holds one entry for each confirmation that comes up, including those before a name is
        // found invalid. An empty list means the rename ends before any confirmation, as for a
        // blank or unchanged name.
        QTest::addColumn<QList<bool>>("confirms");
        QTest::addColumn<int>("invalidMessages");
        QTest::addColumn<QString>("newName"); // empty: nothing renamed
        QTest::newRow("tigers") << QStringList{"tigers"} << QList<bool>{true} << 0 << "tigers.tm";
        QTest::newRow("tigers.tm") << QStringList{"tigers.tm"} << QList<bool>{true} << 0 << "tigers.tm";
        // The stem keeps the letter case as typed, while the suffix is written in lower case.
        QTest::newRow("Tigers.TM") << QStringList{"Tigers.TM"} << QList<bool>{true} << 0 << "Tigers.tm";
        QTest::newRow("tigers.xyz, then nothing")
            << QStringList{"tigers.xyz", ""} << QList<bool>{true} << 1 << QString();
        QTest::newRow("a.b.tm, then lions")
            << QStringList{"a.b.tm", "lions"} << QList<bool>{true, true} << 1 << "lions.tm";
        QTest::newRow("a folder in the name") << QStringList{"sub/tigers", ""} << QList<bool>{true} << 1 << QString();
        QTest::newRow("No in the confirmation") << QStringList{"tigers"} << QList<bool>{false} << 0 << QString();
        QTest::newRow(".tm") << QStringList{".tm"} << QList<bool>{} << 0 << QString();
        QTest::newRow("blanks") << QStringList{"   "} << QList<bool>{} << 0 << QString();
        QTest::newRow("unchanged") << QStringList{"sample.tm"} << QList<bool>{} << 0 << QString();
        QTest::newRow("cancelled") << QStringList{""} << QList<bool>{} << 0 << QString();
    }
    void theAnswersToTheNameQuestion()
    {
        QFETCH(QStringList, answers);
        QFETCH(QList<bool>, confirms);
        QFETCH(int, invalidMessages);
        QFETCH(QString, newName);
        TestApp t;
        // The folder exists so that "sub/tigers" is a place a file could really move to, which
        // makes the check at the end of the test mean something.
        QDir(t.dataFolder()).mkdir(QStringLiteral("sub"));
        put(t.dataFolder(), sampleFolder());
        openSample(t);
        const QString before = teamNames(t);
        for (int i = 0; i < answers.size(); ++i) {
            t.prompts().answerInput(answers[i]);
            // An invalid name is reported after its confirmation, so each of the first
            // invalidMessages answers gets a Yes and then the message. For "a.b.tm, then lions"
            // the count is 1: a.b.tm takes both here, and lions gets its Yes from the loop below,
            // which starts at 1.
            if (i < invalidMessages) {
                answerConfirm(t, true);
                t.prompts().answerMsg(Answer::OK, InvalidText);
            }
        }
        for (int i = invalidMessages; i < confirms.size(); ++i)
            answerConfirm(t, confirms[i]);
        if (!newName.isEmpty())
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));

        mnuRename_Click(t.app());

        // A step left over would mean that a confirmation the row counts on never came up.
        QVERIFY(t.app().record<ConfirmReplaceScript>().steps.empty());
        if (newName.isEmpty()) {
            QCOMPARE(snapshot(t.dataFolder()), sampleFolder());
            QCOMPARE(teamNames(t), before);
        } else {
            const QString stem = newName.left(newName.indexOf(QLatin1Char('.')));
            QCOMPARE(snapshot(t.dataFolder()), renamedFolder(stem));
            QCOMPARE(teamNames(t), namesAfterRename(t, newName, stem + ".gam"));
        }
        // The snapshot does not look into subfolders, so this one is checked separately.
        QVERIFY(!QFile::exists(t.dataFolder() + "sub/tigers.tm"));
    }

    // Old and new names differ in case alone, yet the overwrite question is expected, so the team
    // is taken to exist already. Agreeing must not cost the team its files as if they were an
    // older team's: each text has to be found again under the new spelling, with SAMPLE.L2 as
    // Sample.l2.
    void aChangeOfLetterCaseOnlyLosesNothing()
    {
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        openSample(t);
        t.prompts().answerInput(QStringLiteral("Sample"));
        answerConfirm(t, true);
        t.prompts().answerMsg(Answer::OK, t.dataFolder() + QStringLiteral("Sample.tm  currently exists and will be "
                                                                          "overwritten \r\rOk to replace team ?"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));

        mnuRename_Click(t.app());

        QCOMPARE(snapshot(t.dataFolder()), renamedFolder(QStringLiteral("Sample")));
        QCOMPARE(teamNames(t), namesAfterRename(t, QStringLiteral("Sample.tm"), QStringLiteral("Sample.gam")));
    }

    void ontoAStemInUseIsRefused_data()
    {
        QTest::addColumn<Files>("existing");
        QTest::addColumn<QString>("named"); // the file the refusal names
        QTest::addColumn<QString>("nextAnswer");
        const Files team{{"tigers.tm", "Old|2020|1\r\n|||2\r\n"}, {"TIGERS.1", "old tigers 1\r\n"},
                         {"tigers.gam", "old games\r\n"}, {"tigers.g1", "old log\r\n"}};
        // All four files use the stem, and the refusal names TIGERS.1, which sorts first whether
        // or not letter case counts.
        QTest::newRow("another team, then nothing") << team << "TIGERS.1" << QString();
        QTest::newRow("another team, then a free name") << team << "TIGERS.1" << "lions";
        QTest::newRow("a game log in capitals") << Files{{"Tigers.G3", "old log\r\n"}} << "Tigers.G3" << QString();
        // A rename would not make a tigers.doc, since that suffix stays behind, but the stem still
        // counts as in use.
        QTest::newRow("a user's file") << Files{{"tigers.doc", "notes\r\n"}} << "tigers.doc" << QString();
    }
    void ontoAStemInUseIsRefused()
    {
        QFETCH(Files, existing);
        QFETCH(QString, named);
        QFETCH(QString, nextAnswer);
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        put(t.dataFolder(), existing);
        openSample(t);
        const QString namesBefore = teamNames(t);
        // The answer carries the suffix, but the refusal speaks of "Tigers": the stem alone, in
        // the case typed.
        t.prompts().answerInput(QStringLiteral("Tigers.tm"));
        // Refused before the confirmation and before anything moves; the name is asked again.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Cannot rename to Tigers.  The file ") + t.dataFolder() + named
                                              + QStringLiteral(" already uses that name.\r\rPlease choose another "
                                                               "team filename"));
        // An empty answer to the repeated question ends the rename, as a cancelled prompt does.
        t.prompts().answerInput(nextAnswer, QStringLiteral("Enter a New Team Filename"));
        if (!nextAnswer.isEmpty()) {
            answerConfirm(t, true);
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));
        }

        mnuRename_Click(t.app());

        QCOMPARE(t.prompts().pending(), 0);
        Files after = nextAnswer.isEmpty() ? sampleFolder() : renamedFolder(nextAnswer);
        // The other team's files must come through unchanged, whether the rename was given up or
        // went on to a free name.
        after.insert(existing);
        QCOMPARE(snapshot(t.dataFolder()), after);
        if (nextAnswer.isEmpty()) {
            QCOMPARE(teamNames(t), namesBefore);
            QVERIFY(!t.prompts().messages().contains(QStringLiteral("Rename Complete!")));
        } else {
            QCOMPARE(teamNames(t), namesAfterRename(t, nextAnswer + ".tm", nextAnswer + ".gam"));
        }
        QVERIFY(!progressShown(t));
    }

    void aRenameStoppedPartWayIsUndone_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("Cancel after three players") << "cancel";
        QTest::newRow("team file cannot take the name") << "blocked";
        QTest::newRow("last worksheet cannot take the name") << "late";
        QTest::newRow("two spellings of one member") << "spellings";
        QTest::newRow("team file unreadable") << "unreadable";
    }
    void aRenameStoppedPartWayIsUndone()
    {
        QFETCH(QString, stop);
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        openSample(t);
        t.prompts().answerInput(QStringLiteral("tigers"));
        answerConfirm(t, true);
        // The box is fetched before the command runs so that its label can be watched from the
        // first file on.
        frmStatus &box = t.app().window<frmStatus>();
        if (stop == QLatin1String("cancel")) {
            box.lblStatus.onChange = [&box] {
                // The click is queued, so it arrives once the change handler has returned and
                // events are next handled, as a user's click would. Waiting for sample.3 means
                // that there are earlier renames to take back.
                if (box.lblStatus.Caption().contains(QLatin1String("sample.3 to")))
                    QMetaObject::invokeMethod(&box, [&box] { box.cmdCancelit.userClick(); }, Qt::QueuedConnection);
            };
            t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel Backup"));
        } else if (stop == QLatin1String("blocked") || stop == QLatin1String("late")) {
            // A folder in the way is found only when its file's turn comes.
            QVERIFY(QDir(t.dataFolder()).mkdir(stop == QLatin1String("late") ? "tigers.l2" : "tigers.tm"));
            // The folder tigers.l2 stands where SAMPLE.L2 is to go, and tigers.tm where the team
            // file is. Being folders, they do not show in the snapshots.
            t.prompts().answerMsg(Answer::OK, ProblemText);
        } else if (stop == QLatin1String("spellings")) {
            // Both would become tigers.gam: one of them would be lost.
            put(t.dataFolder(), {{"SAMPLE.GAM", "other games\r\n"}});
            // The two names are separate files only where the file system tells letter case apart.
            t.prompts().answerMsg(Answer::OK, ProblemText);
        } else {
            QFile::remove(t.dataFolder() + "sample.tm");
            t.prompts().answerMsg(Answer::OK, ProblemText);
        }
        // Taken after the obstacle is in place, so it includes SAMPLE.GAM in the one case and
        // lacks sample.tm in the other.
        const Files before = snapshot(t.dataFolder());
        const QString namesBefore = teamNames(t);

        mnuRename_Click(t.app());

        // The texts count as well as the names: apart from the team file, each sample file holds
        // its own name, so one put back under another's name would show. SAMPLE.L2 must return in
        // capitals.
        QCOMPARE(snapshot(t.dataFolder()), before);
        QCOMPARE(teamNames(t), namesBefore);
        QVERIFY(!t.prompts().messages().contains(QStringLiteral("Rename Complete!")));
        QVERIFY(!progressShown(t));
    }
};

#include "testmain.h"
// The .moc file is included at the end because a Q_OBJECT class declared in a .cpp file needs its
// generated code in the same unit, after the class.
BRINDLE_TEST(TestRenameTeam)
#include "tst_renameteam.moc"
