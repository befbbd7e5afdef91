/*
 * Checks how a team's files are packed into one ".ar" text archive and unpacked again, both by
 * direct calls to WriteTeamArchive and UnarchiveTeam and through the menu commands. Each test
 * works on its own TestApp: it writes files byte for byte into a folder, queues the answers to the
 * dialogs, runs the command, then compares folder listings, file bytes and the messages shown. The
 * answers have to be queued first, because the boxes come up while the command is still running.
 * The sample team built in code and the golden archive on disk describe the same team, so a change
 * to one needs the same change in the other.
 */
#include "platform/cp1252.h"
#include "platform/filenames.h"
#include "platform/runerror.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamarchive.h"
#include "team/teamstate.h"
#include "teamfixture.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

using Files = QMap<QString, QByteArray>;

// The sample team on disk, in the spellings the program's writers leave behind.
Files sampleTeam()
{
    // The line ends differ on purpose: "sample.30" ends in a bare LF, and "sample.def" has an LF
    // inside and no line end at its close, which shows what a round trip does to them. \xe9 is the
    // one byte Windows-1252 uses for é. The extensions mix letter cases, and each key starts with
    // the six letters "sample", which a later test cuts off to give the team another name.
    return {
        {"sample.tm", "Tigers|2024|1\r\n|||2\r\nAdams|1||QB\r\nRen\xe9 Baker|2||RB\r\nCole|30||WR\r\n"},
        {"sample.1", "Adams\r\nGame# | 1| 5| 0\r\n"},
        {"sample.2", "Ren\xe9 Baker\r\n"},
        {"sample.30", "Cole\n"},
        {"sample.gam", "Lions|09-01-2024\r\n\r\n|1~2~\r\n"},
        {"sample.CAR", "Career Database\r\n\r\n"},
        {"sample.def", "GAMES\nTOTAL"},
        {"sample.lud", "lud line\r\n"},
        {"sample.l1", "worksheet 1\r\n"},
        {"sample.L40", "worksheet 40\r\n"},
    };
}

// Files of the folder that are no members of the sample's archive.
Files bystanders()
{
    // Most of these are near misses of a member name: the right stem with an extension that is not
    // archived, a player number with a leading zero, or another team's files. "sample.ar" is an
    // earlier archive, which the new one has to replace completely for the comparison with the
    // golden file to hold.
    return {
        {"sample.bak", "old team\r\n"}, {"sample.CAK", "old career\r\n"}, {"sample.bks", " 3\r\n"},
        {"sample.g1", "log\r\n"},       {"sample.01", "not a player\r\n"}, {"sample.ar", "old archive\r\n"},
        {"other.tm", "Other|2024|1\r\n"}, {"other.1", "other player\r\n"},
    };
}

// Folder and name are joined as they stand, so the folder must end in a slash. WriteOnly cuts an
// existing file to nothing first, so a second call with the same name replaces its content;
// several tests use this to damage or swap one file of a set. Without the Text flag the line ends
// reach the disk unchanged. A failed open ends this helper and marks the test as failed.
void put(const QString &folder, const Files &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(folder + it.key());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
}

// Hidden files are included because names such as ".tm" and ".ar" count as hidden on Unix. Folders
// are left out. The sort is by character code, so capitals come before small letters: "SAMPLE.DEF"
// stands before "sample.1", and "sample.L40" before "sample.ar". Expected lists have to be written
// in that order.
QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Cuts the last character without looking at it, so the folder must end in a slash. The archive
// calls take a folder with a slash and hand it back without one, and this gives the form to
// compare with.
QString noSlash(QString folder)
{
    folder.chop(1);
    return folder;
}

// Gives the members in the order the archive holds them. The prefix "Database File:" is 14
// characters long, so mid(14) leaves the name, and trimmed() drops the CR that stays after
// splitting at LF: "Database File:sample.1\r" gives "sample.1". The closing line "Database File
// End:" does not match, since a blank follows "File" there and not a colon.
QStringList memberNames(const QString &archivePath)
{
    QStringList names;
    for (const QByteArray &line : readBytes(archivePath).split('\n'))
        if (line.startsWith("Database File:"))
            names << QString::fromLatin1(line.mid(14).trimmed());
    return names;
}

// Sets the team's name, folder and stem by hand and reads no file, so a test can name a team that
// is not on disk. The stem is what stands before the first dot: "gone.tm" gives "gone". File >
// Open Team is disabled along with it, so a test that opens a team afterwards must first clear
// TeamState and enable the menu entry again.
void openTeam(TestApp &t, const QString &fileName)
{
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = fileName;
    team.DataFolder = t.dataFolder();
    team.TeamStem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    t.app().mainmenu().menuOpenFile->setEnabled(false);
}

// Looks the progress box up with existing, so that asking does not depend on the box having been
// made. No box at all counts as not shown.
bool progressShown(TestApp &t)
{
    const frmStatus *box = t.app().existing<frmStatus>();
    return box && box->isVisible();
}

// Serves both as the expected result of packing sampleTeam and as the input of the unpacking
// tests. The path is joined at compile time from the TEST_DATA_DIR string literal.
const QString Golden = QStringLiteral(TEST_DATA_DIR "/archive/sample.ar");

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data supplies the rows for
// the slot of the same name, which then runs once per row.
class TestArchive : public QObject {
    Q_OBJECT
private slots:
    // Packs a folder that holds the team and its bystanders, and expects the golden bytes. A
    // bystander taken in by mistake, a member left out or a different order would each change the
    // result.
    void archiveOfTheOpenTeamMatchesTheFormat()
    {
        TestApp t;
        put(t.dataFolder(), sampleTeam());
        put(t.dataFolder(), bystanders());
        openTeam(t, QStringLiteral("sample.tm"));
        const QString folder = noSlash(t.dataFolder());
        // The three boxes come in this order: the explanation, the confirmation with the target
        // path, and the closing message. The paths are expected with a single slash between folder
        // and file name.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("This command will create a single file"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to make an archive file of team sample.tm to ") + folder
                                              + QStringLiteral("/sample.ar"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!\r\rFile:  ") + folder
                                              + QStringLiteral("/sample.ar was created successfully"));

        mnuArchive_Click(t.app());

        QCOMPARE(readBytes(t.dataFolder() + "sample.ar"), readBytes(Golden));
        QCOMPARE(t.prompts().shown().first().title, QStringLiteral("Archive Team"));
        QVERIFY(t.prompts().shown().last().style & Mb::Information);
        // The team's own files are left as they were.
        const Files team = sampleTeam();
        for (auto it = team.cbegin(); it != team.cend(); ++it)
            QCOMPARE(readBytes(FileNames::findPath(t.dataFolder() + it.key())), it.value());
        // The folder that received the archive is remembered without its closing slash, both in
        // the session and as the tag of a backup menu entry.
        QCOMPARE(t.app().record<ShellState>().session.OtherDriveBackupPath, folder);
        QCOMPARE(t.app().mainmenu().menuBackupA[2]->Tag(), folder);
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral(" Complete"));
        QVERIFY(!progressShown(t));
    }

    // A missing number must not end the search for player files: with players 1 and 30, the 28
    // numbers between them have no file and "sample.30" is still expected.
    void everyPlayerFileIsArchivedWhateverTheGaps_data()
    {
        QTest::addColumn<QList<int>>("players");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("1 to 5 and 7") << QList<int>{1, 2, 3, 4, 5, 7}
                                      << QStringList{"sample.tm", "sample.1", "sample.2", "sample.3",
                                                     "sample.4", "sample.5", "sample.7"};
        QTest::newRow("1 and 30") << QList<int>{1, 30} << QStringList{"sample.tm", "sample.1", "sample.30"};
        // The last player number a team holds is TeamRecordLimit - 2.
        QTest::newRow("up to the limit") << QList<int>{2, TeamRecordLimit - 2, TeamRecordLimit - 1}
                                         << QStringList{"sample.tm", "sample.2",
                                                        "sample." + QString::number(TeamRecordLimit - 2)};
    }
    // Only the required files are written, so the run also shows that a team without a game list,
    // career file or worksheets can be packed. The last row adds a file numbered TeamRecordLimit -
    // 1 as well; it is on disk but must not appear among the members.
    void everyPlayerFileIsArchivedWhateverTheGaps()
    {
        QFETCH(QList<int>, players);
        QFETCH(QStringList, members);
        TestApp t;
        // No game list, career, ".def", ".lud" or worksheet: the team file and the players only.
        Files files{{"sample.tm", "Tigers|2024|1\r\n|||2\r\n"}};
        for (int n : players)
            files.insert("sample." + QString::number(n), "player\r\n");
        put(t.dataFolder(), files);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!"));

        // Name and folder are variables rather than literals because the call changes them: the
        // folder goes in with its closing slash and comes back without it, which the comparison
        // below relies on.
        QString name = QStringLiteral("sample.tm"), folder = t.dataFolder();
        QVERIFY(WriteTeamArchive(t.app(), name, folder));

        QCOMPARE(folder, noSlash(t.dataFolder()));
        QCOMPARE(memberNames(t.dataFolder() + "sample.ar"), members);
    }

    // With Yes, the archive holds just the team file, the member written before the cancel took
    // effect. With No, the member list must equal that of an undisturbed run, so the question
    // itself may not cost a member.
    void cancelDuringTheArchive_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("Yes stops") << int(Answer::Yes) << QStringList{"sample.tm"};
        QTest::newRow("No goes on") << int(Answer::No) << memberNames(Golden);
    }
    void cancelDuringTheArchive()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, members);
        TestApp t;
        put(t.dataFolder(), sampleTeam());
        // The box is made before the archive starts, so that there is a button to press. The click
        // is queued rather than made at once: it waits until the archive lets events through, and
        // so lands in the middle of the work.
        frmStatus &box = t.app().window<frmStatus>();
        // Arrives at the first turn the archive gives the event loop.
        QMetaObject::invokeMethod(&box, [&box] { box.cmdCancelit.userClick(); }, Qt::QueuedConnection);
        t.prompts().answerMsg(answer, QStringLiteral("Ok to Cancel Backup"));
        if (answer == Answer::No)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!"));

        QString name = QStringLiteral("sample.tm"), folder = t.dataFolder();
        // The call reports success just when the user chose to go on. In both cases the progress
        // box must be gone afterwards and the cancel request cleared, since a request left
        // standing could stop the next command.
        QCOMPARE(WriteTeamArchive(t.app(), name, folder), answer == Answer::No);

        QCOMPARE(memberNames(t.dataFolder() + "sample.ar"), members);
        QVERIFY(!progressShown(t));
        QVERIFY(!CancelRequested(t.app()));
    }

    // The team lies in a folder other than the data folder of the TestApp, so the test shows that
    // the archive goes beside the team chosen in the dialog. That folder also becomes the work
    // folder and the remembered backup path.
    void withNoTeamOpenTheTeamIsAskedFor()
    {
        TestApp t;
        QTemporaryDir other;
        const QString otherFolder = other.path() + QLatin1Char('/');
        put(otherFolder, sampleTeam());
        answerFileDialog(t, otherFolder, QStringLiteral("sample.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("This command will create"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral(" to ") + other.path() + QStringLiteral("/sample.ar"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!"));

        mnuArchive_Click(t.app());

        QCOMPARE(readBytes(otherFolder + "sample.ar"), readBytes(Golden));
        QCOMPARE(t.app().record<ShellState>().WorkFolder, other.path());
        QCOMPARE(t.app().record<ShellState>().session.OtherDriveBackupPath, other.path());
    }

    // A damaged team or career file makes no archive: the one there stays as it was.
    void aDamagedTeamMakesNoArchive_data()
    {
        // Two kinds of damage are tried on two different members: a team file without any content,
        // and a career file holding zero and control bytes where text belongs.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty team file") << "sample.tm" << QByteArray();
        // The length 10 is given because the bytes hold zeros; without it the array would end
        // after "Car". The literal is split after \x01 because the "e" that follows is a hex digit
        // and would be read as part of the escape.
        QTest::newRow("random career file") << "sample.CAR" << QByteArray("Car\0\x9f\x01" "eer\0", 10);
    }
    // The whole sample is written first and then one member is overwritten with the damaged bytes,
    // so the rest of the team is in order. An older archive is placed beside it, to show that the
    // check comes before that file is touched.
    void aDamagedTeamMakesNoArchive()
    {
        QFETCH(QString, member);
        QFETCH(QByteArray, bytes);
        TestApp t;
        put(t.dataFolder(), sampleTeam());
        put(t.dataFolder(), {{member, bytes}});
        const QByteArray old = "old archive\r\n";
        put(t.dataFolder(), {{"sample.ar", old}});
        answerFileDialog(t, t.dataFolder(), QStringLiteral("sample.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("This command will create"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to make an archive file of team sample.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + t.dataFolder() + member
                                              + QStringLiteral("\r\rThe file is damaged, so no archive was made."));

        mnuArchive_Click(t.app());

        QCOMPARE(readBytes(t.dataFolder() + "sample.ar"), old);
        // The three messages are the explanation, the confirmation and the damage report. A fourth
        // would mean the command had gone on, for example to a closing message.
        QCOMPARE(t.prompts().messages().size(), 3);
        QVERIFY(!progressShown(t));
    }

    // With no team open the command explains itself and then asks for the team file. Cancelling
    // there has to end it before the confirmation, and no archive may appear.
    void cancelInTheTeamDialogEndsTheCommand()
    {
        TestApp t;
        put(t.dataFolder(), sampleTeam());
        cancelFileDialog(t);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("This command will create"));

        mnuArchive_Click(t.app());

        QVERIFY(!QFile::exists(t.dataFolder() + "sample.ar"));
    }

    // The team is set as open, but its file does not exist. After the error the command goes back
    // to its confirmation instead of ending, so Cancel has to be queued as the second answer to
    // the same question; it is what ends the loop.
    void aMissingTeamFileIsReportedAndAskedAgain()
    {
        TestApp t;
        openTeam(t, QStringLiteral("gone.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("This command will create"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to make an archive file of team gone.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("File Not found."));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Ok to make an archive file of team gone.tm"));

        mnuArchive_Click(t.app());

        // The box at index 2 is the third one, after the explanation and the first confirmation.
        // Its title comes from the run error for a missing file. The empty listing shows that the
        // failed attempt left no started archive behind.
        QCOMPARE(t.prompts().shown().at(2).title, RunErrorTitle(RunError::FileNotFound));
        QCOMPARE(listing(t.dataFolder()), QStringList());
        QVERIFY(!progressShown(t));
    }

    // Nothing stands before the dot in ".tm" and ".ar", so there is no team name to build member
    // names from. Packing and unpacking both refuse with the same message, one queued answer for
    // each, and neither file changes.
    void aNameWithoutStemIsRefused()
    {
        TestApp t;
        put(t.dataFolder(), {{".tm", "x\r\n"}, {".ar", "Database File:.tm\r\ny\r\n"}});
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Invalid file type selected"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Invalid file type selected"));

        QString name = QStringLiteral(".tm"), folder = t.dataFolder();
        QVERIFY(!WriteTeamArchive(t.app(), name, folder));
        name = QStringLiteral(".ar");
        QVERIFY(!UnarchiveTeam(t.app(), name, folder));

        QCOMPARE(readBytes(t.dataFolder() + ".tm"), QByteArray("x\r\n"));
        QCOMPARE(listing(t.dataFolder()), (QStringList{".ar", ".tm"}));
    }

    // The files appear in the spelling the archive stores, not the one sampleTeam has on disk:
    // "sample.gam" comes back as "sample.GAM" and "sample.CAR" as "sample.car". In an empty folder
    // there is no earlier spelling to keep.
    void unpacksIntoAnEmptyFolder()
    {
        TestApp t;
        t.copyFixture(Golden);

        QString name = QStringLiteral("sample.ar"), folder = t.dataFolder();
        QVERIFY(UnarchiveTeam(t.app(), name, folder));

        QCOMPARE(folder, noSlash(t.dataFolder()));
        QCOMPARE(listing(t.dataFolder()),
                 (QStringList{"sample.1", "sample.2", "sample.30", "sample.GAM", "sample.L1", "sample.L40",
                              "sample.ar", "sample.car", "sample.def", "sample.lud", "sample.tm"}));
        const Files team = sampleTeam();
        QCOMPARE(readBytes(t.dataFolder() + "sample.tm"), team["sample.tm"]);
        QCOMPARE(readBytes(t.dataFolder() + "sample.2"), team["sample.2"]);
        QCOMPARE(readBytes(t.dataFolder() + "sample.car"), team["sample.CAR"]);
        // Lines come back whole, each with CR LF.
        QCOMPARE(readBytes(t.dataFolder() + "sample.30"), QByteArray("Cole\r\n"));
        QCOMPARE(readBytes(t.dataFolder() + "sample.def"), QByteArray("GAMES\r\nTOTAL\r\n"));
        QVERIFY(!progressShown(t));
    }

    void anExistingTeamIsAskedForOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes replaces") << int(Answer::Yes);
        QTest::newRow("No keeps every file") << int(Answer::No);
    }
    // Only three of the team's files are there beforehand, one of them in capitals. After No, the
    // members that would be new, such as "sample.2", must stay away too, so the folder never mixes
    // two teams. The call still returns true in that case, because a kept team can be opened as
    // well as an unpacked one.
    void anExistingTeamIsAskedForOnce()
    {
        QFETCH(int, answer);
        TestApp t;
        const Files existing{{"sample.tm", "Old|2020|1\r\n|||2\r\n"}, {"sample.1", "old player\r\n"},
                             {"SAMPLE.DEF", "OLD\r\n"}};
        put(t.dataFolder(), existing);
        t.copyFixture(Golden);
        const QString folder0 = noSlash(t.dataFolder());
        t.prompts().answerMsg(answer, QStringLiteral("A team file with the same name already exists in the directory ")
                                          + folder0 + QStringLiteral("\r\rDo you want to overwrite ") + folder0
                                          + QStringLiteral("/sample.tm"));

        QString name = QStringLiteral("sample.ar"), folder = t.dataFolder();
        QVERIFY(UnarchiveTeam(t.app(), name, folder));

        QCOMPARE(t.prompts().shown().size(), 1);
        QCOMPARE(t.prompts().shown().first().title, QStringLiteral("Replace existing file with Archive version"));
        if (answer == Answer::No) {
            QCOMPARE(listing(t.dataFolder()), (QStringList{"SAMPLE.DEF", "sample.1", "sample.ar", "sample.tm"}));
            for (auto it = existing.cbegin(); it != existing.cend(); ++it)
                QCOMPARE(readBytes(t.dataFolder() + it.key()), it.value());
        } else {
            QCOMPARE(readBytes(t.dataFolder() + "sample.tm"), sampleTeam()["sample.tm"]);
            QCOMPARE(readBytes(t.dataFolder() + "sample.1"), sampleTeam()["sample.1"]);
            // The existing spelling stays; no second file of another letter case.
            QCOMPARE(readBytes(t.dataFolder() + "SAMPLE.DEF"), QByteArray("GAMES\r\nTOTAL\r\n"));
            QVERIFY(!QFile::exists(t.dataFolder() + "sample.def"));
        }
        QVERIFY(!progressShown(t));
    }

    // The file names come from the member lines inside the archive; the archive's own file name
    // plays no part in them.
    void aRenamedArchiveUnpacksUnderTheStoredNames()
    {
        TestApp t;
        t.copyFixture(Golden, QStringLiteral("lions.ar"));

        QString name = QStringLiteral("lions.ar"), folder = t.dataFolder();
        QVERIFY(UnarchiveTeam(t.app(), name, folder));

        QVERIFY(QFile::exists(t.dataFolder() + "sample.tm"));
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.tm"));
    }

    // A renamed archive, opened through File > Open Team, opens the team it holds: the one just
    // unpacked, or the one kept when the user answers No to replacing it.
    void aRenamedArchiveOpensTheTeamItHolds_data()
    {
        QTest::addColumn<bool>("teamThere");
        QTest::newRow("unpacked into an empty folder") << false;
        QTest::newRow("the team there kept after No") << true;
    }
    // The archive is called "lions (1).ar", while its members belong to "sample". The open
    // therefore has to go on with the stored name: looking for "lions (1).tm" would end in the
    // message about a file that cannot be located, which the last check rules out. In the row with
    // a team there, the kept file's own bytes prove that No was honoured.
    void aRenamedArchiveOpensTheTeamItHolds()
    {
        QFETCH(bool, teamThere);
        TestApp t;
        startUp(t);
        t.copyFixture(Golden, QStringLiteral("lions.ar"));
        QFile::rename(t.dataFolder() + "lions.ar", t.dataFolder() + "lions (1).ar");
        const QByteArray kept = "Kept|2025||\r\n|||\r\n";
        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("lions (1).ar"));
        if (teamThere) {
            put(t.dataFolder(), {{"sample.tm", kept}});
            t.prompts().answerMsg(Answer::No, QStringLiteral("A team file with the same name already exists"));
        }

        menuOpenFile_Click(t.app());

        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("sample.tm"));
        QVERIFY(!QFile::exists(t.dataFolder() + "lions (1).tm"));
        if (teamThere)
            QCOMPARE(readBytes(t.dataFolder() + "sample.tm"), kept);
        else
            QCOMPARE(readBytes(t.dataFolder() + "sample.tm"), sampleTeam()["sample.tm"]);
        QVERIFY(!t.prompts().messages().join('|').contains(QStringLiteral("Problem or cannot locate file")));
    }

    // The team a renamed archive holds is open in another copy of the program: nothing of it is
    // unpacked over that team's files, and nothing opens.
    void aRenamedArchiveLeavesTheTeamAnotherCopyHolds()
    {
        // Two TestApps stand for two running copies of the program. The first really opens the
        // team through OpenTeamFile rather than by setting the state, so that the second can find
        // it in use.
        TestApp first;
        startUp(first);
        const QByteArray kept = "Kept|2025||\r\n|||\r\n";
        put(first.dataFolder(), {{"sample.tm", kept}});
        QString held = QStringLiteral("sample.tm"), heldFolder = first.dataFolder();
        OpenTeamFile(first.app(), held, heldFolder);
        QVERIFY(TeamIsOpen(first.app()));

        TestApp second;
        startUp(second);
        first.copyFixture(Golden, QStringLiteral("lions (1).ar"));
        // The second copy is pointed at the first one's folder, so both see the same files and the
        // archive lies beside the open team.
        second.app().record<TeamState>().DataFolder = first.dataFolder();
        second.prompts().answerOpen(first.dataFolder() + QStringLiteral("lions (1).ar"));
        second.prompts().answerMsg(Answer::OK, first.dataFolder()
                                                   + QStringLiteral("sample.tm is open in another copy of Brindlecap.\r\r"
                                                                    "Close the team there first.  Unpacked beneath it, the "
                                                                    "archive would be written over at that copy's next save."));
        menuOpenFile_Click(second.app());

        // Nothing pending means the warning did come up. The missing "sample.1" shows that not
        // even a member without a counterpart in the folder was written, and the first copy still
        // has its team open.
        QCOMPARE(second.prompts().pending(), 0);
        QVERIFY(!TeamIsOpen(second.app()));
        QCOMPARE(readBytes(first.dataFolder() + "sample.tm"), kept);
        QVERIFY(!QFile::exists(first.dataFolder() + "sample.1"));
        QVERIFY(TeamIsOpen(first.app()));
    }

    // A team whose file name holds letters beyond Windows-1252 comes back from its archive under
    // its own name, as the archive's closing message promises; a name the code page holds keeps
    // the archive's bytes as they were.
    void anArchiveGivesTheTeamBackUnderItsOwnName_data()
    {
        // The utf8 column says how the name is stored. The letters of "ñandú" are all in
        // Windows-1252, so they stay single bytes there; "ł", "ź" and "ş" are not, so those names
        // are expected in UTF-8.
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("plain") << "lions" << false;
        QTest::newRow("code page letters") << QString::fromUtf8("ñandú") << false;
        QTest::newRow("polish") << QString::fromUtf8("łódź") << true;
        QTest::newRow("turkish") << QString::fromUtf8("şişli") << true;
    }
    // Packs the renamed sample, removes the team's files, and opens the archive through the menu.
    // The name must come through both steps, since it is written into each member line and read
    // back from there.
    void anArchiveGivesTheTeamBackUnderItsOwnName()
    {
        QFETCH(QString, stem);
        QFETCH(bool, utf8);
        TestApp t;
        startUp(t);
        const Files sample = sampleTeam();
        Files team;
        // Cutting the first six characters leaves the extension with its dot, so "sample.30"
        // becomes "łódź.30" for the Polish row. The content is the same in every row; just the
        // file names differ.
        for (auto it = sample.cbegin(); it != sample.cend(); ++it)
            team.insert(stem + it.key().mid(6), it.value());
        put(t.dataFolder(), team);
        openTeam(t, stem + QStringLiteral(".tm"));
        const QString archive = t.dataFolder() + stem + QStringLiteral(".ar");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("This command will create a single file"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to make an archive file of team ") + stem + ".tm");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!"));
        t.app().mainmenu().mnuArchive->userClick();
        QCOMPARE(t.prompts().pending(), 0);

        // On another machine: the archive alone in the folder, opened with File > Open Team.
        for (auto it = team.cbegin(); it != team.cend(); ++it)
            QVERIFY(QFile::remove(t.dataFolder() + it.key()));
        // The state is emptied and the menu entry enabled again because openTeam had marked the
        // team as open. Without this the archive would not be opened as it is in a fresh program.
        t.app().record<TeamState>() = TeamState{};
        t.app().mainmenu().menuOpenFile->setEnabled(true);
        t.prompts().answerOpen(archive);
        t.app().mainmenu().menuOpenFile->userClick();

        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(t.app().record<TeamState>().TeamFileName, stem + QStringLiteral(".tm"));
        for (auto it = team.cbegin(); it != team.cend(); ++it)
            QVERIFY2(FileNames::existsNoCase(t.dataFolder(), it.key()), qPrintable(it.key()));
        QCOMPARE(readBytes(t.dataFolder() + stem + ".tm"), sample["sample.tm"]);
        // A question mark stands in for a letter the code page cannot hold, so a file name with
        // one in it would mean the name was squeezed through Windows-1252 on the way.
        QCOMPARE(listing(t.dataFolder()).filter(QStringLiteral("?")), QStringList());
        const QByteArray stored = readBytes(archive);
        if (utf8) {
            // The CR LF on both sides makes this match a complete line, so the name cannot be a
            // part of a longer one.
            QVERIFY(stored.contains("\r\nDatabase File:" + stem.toUtf8() + ".1\r\n"));
        } else {
            QByteArray golden = readBytes(Golden);
            // For names the code page holds, the whole archive must equal the golden one with just
            // the stem exchanged. This also shows that no extra mark or line was added for them.
            QCOMPARE(stored, golden.replace("Database File:sample", "Database File:" + Cp1252::encode(stem)));
        }
    }

    // Files a coach saved again from a text editor, in UTF-8 behind its byte-order mark, with a
    // letter Windows-1252 lacks: the archive carries them as they are, and File > Open Team of
    // it gives back the same bytes, mark and letters. Each line was read as UTF-8 and written
    // into the archive in Windows-1252, so "Łukasz" came back "?ukasz" and the mark was gone.
    void filesInUtf8ComeBackFromTheArchiveAsTheyWere()
    {
        TestApp t;
        startUp(t);
        const QByteArray mark = "\xEF\xBB\xBF";
        // Three files carry the mark and "sample.1" does not, so one archive has to hold both
        // kinds side by side. \xC5\x81 is "Ł" in UTF-8. The literal in the game list is split
        // before the "d" because that is a hex digit and would be taken into the escape before it.
        const Files team{
            {"sample.tm", mark + "Tigers|2024|1\r\n|||2\r\nAdams|1||QB\r\n\xC5\x81ukasz B\xC3\xA9k|2||RB\r\n"},
            {"sample.1", "Adams\r\nGame# | 1| 5| 0\r\n"},
            {"sample.2", mark + "\xC5\x81ukasz B\xC3\xA9k\r\n"},
            {"sample.gam", mark + "\xC5\x81\xC3\xB3" "d\xC5\xBA|09-01-2024\r\n\r\n|1~2~\r\n"},
        };
        put(t.dataFolder(), team);
        openTeam(t, QStringLiteral("sample.tm"));
        const QString archive = t.dataFolder() + QStringLiteral("sample.ar");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("This command will create a single file"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to make an archive file of team sample.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!"));
        t.app().mainmenu().mnuArchive->userClick();
        QCOMPARE(t.prompts().pending(), 0);

        for (auto it = team.cbegin(); it != team.cend(); ++it)
            QVERIFY(QFile::remove(t.dataFolder() + it.key()));
        t.app().record<TeamState>() = TeamState{};
        t.app().mainmenu().menuOpenFile->setEnabled(true);
        t.prompts().answerOpen(archive);
        t.app().mainmenu().menuOpenFile->userClick();

        QVERIFY(TeamIsOpen(t.app()));
        for (auto it = team.cbegin(); it != team.cend(); ++it)
            QCOMPARE(readBytes(FileNames::findPath(t.dataFolder() + it.key())), it.value());
        QCOMPARE(t.app().record<TeamState>().lines.PlayerNames[4], QString::fromUtf8("\u0141ukasz B\u00E9k"));
    }

    // File > Open Team tells an archive by its extension in any letter case, and unpacks it
    // rather than reading it as a team file.
    void anArchiveInCapitalsIsUnpackedOnOpen()
    {
        TestApp t;
        startUp(t);
        t.copyFixture(Golden, QStringLiteral("SAMPLE.AR"));
        t.prompts().setLenient(true);
        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("SAMPLE.AR"));
        menuOpenFile_Click(t.app());
        QVERIFY(QFile::exists(t.dataFolder() + "sample.tm"));
        QVERIFY(TeamIsOpen(t.app()));
        // The open goes on with the archive's own stem, found whatever its letter case.
        QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("SAMPLE.tm"));
    }

    // An archive cut short (a mail or a copy that stopped part way) ends inside a member: that
    // member is left out and named, so that it takes no whole file's place; the members before
    // it are unpacked, and File > Open Team goes on.
    void aCutArchiveLeavesTheCutMemberOut_data()
    {
        // In the first row the team file and player 1 have their closing lines and the career file
        // breaks off after "Career Da". In the second row the cut falls in the team file itself,
        // so there is nothing to open. A member counts as complete when its "Database File End:"
        // line is there.
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("opens");
        QTest::newRow("cut in the career file")
            << QByteArray("Database File:x.tm\r\nNew|2026|1|\r\n|||\r\nAl|1|~~~~~~~~~|~~~\r\nDatabase File End:\r\n"
                          "Database File:x.1\r\nAl\r\nDatabase File End:\r\nDatabase File:x.CAR\r\nCareer Da")
            << "x.CAR" << true;
        QTest::newRow("cut in the team file")
            << QByteArray("Database File:x.tm\r\nNew|2026|1|\r\n|||\r\nAl|1|~~~") << "x.tm" << false;
    }
    // A whole career file is already in the folder under the name of the member that is cut in the
    // first row. It has to keep its bytes in both rows, because a half-read member may not replace
    // it.
    void aCutArchiveLeavesTheCutMemberOut()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, member);
        QFETCH(bool, opens);
        TestApp t;
        startUp(t);
        const QByteArray career = "Career Database\r\n\r\n\r\n\r\n\r\n\r\n2025\t 3\t|\r\n";
        put(t.dataFolder(), {{"x.ar", archive}, {"x.CAR", career}});
        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("x.ar"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("These files of the archive x.ar were left out:\r\r") + member
                                              + QStringLiteral(": the archive ends inside it, so it is not complete"));
        if (!opens)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file"));
        menuOpenFile_Click(t.app());

        QCOMPARE(TeamIsOpen(t.app()), opens);
        QCOMPARE(readBytes(t.dataFolder() + "x.CAR"), career);
        // "x.tm" exists afterwards exactly when its member was complete. In the other row a second
        // message follows the notice about the cut member, since the open then finds no team file,
        // hence the count of 1 or 2 messages below.
        QCOMPARE(QFile::exists(t.dataFolder() + "x.tm"), opens);
        if (opens) {
            QCOMPARE(readBytes(t.dataFolder() + "x.1"), QByteArray("Al\r\n"));
            QCOMPARE(t.app().record<TeamState>().lines.PlayerNames[3], QStringLiteral("Al"));
        }
        QCOMPARE(t.prompts().messages().size(), opens ? 1 : 2);
        // No staging folder is left behind.
        const QStringList left =
            QDir(t.dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral("~"));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }

    // Blanks around the marker lines are ignored when the lines are recognised: "Database File:
    // x.tm  " names "x.tm", and an indented "Database File End:" still closes the member. A line
    // with more text after that colon is content, and it comes back with its leading blank intact,
    // so the trimming must not reach the stored lines.
    void memberLinesAreReadWithoutTheirBlanks()
    {
        TestApp t;
        put(t.dataFolder(), {{"x.ar", "Database File:  x.tm  \r\nA\r\n  Database File End:  \r\n"
                                      "Database File:x.1\r\n Database File End:x\r\nDatabase File End:\r\n"}});

        QString name = QStringLiteral("x.ar"), folder = t.dataFolder();
        QVERIFY(UnarchiveTeam(t.app(), name, folder));

        QCOMPARE(readBytes(t.dataFolder() + "x.tm"), QByteArray("A\r\n"));
        QCOMPARE(readBytes(t.dataFolder() + "x.1"), QByteArray(" Database File End:x\r\n"));
    }

    // The archive in each row belongs to team x, and the row adds one foreign or odd member to it.
    // The reasons fall into groups: a path in the name, no usable name, a file that is not the
    // team's, a folder in the way, and the archive itself under another name. The rows with an
    // empty reason show the extensions in varied letter case that do belong to a team.
    void onlyTheTeamsOwnMembersArrive_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("reason"); // empty: unpacked
        const QString path = QStringLiteral("its name holds a path to another folder");
        const QString foreign = QStringLiteral("it is not a file of team x");
        QTest::newRow("parent folder") << QStringLiteral("../brindle-escaped") << path;
        QTest::newRow("sub folder") << QStringLiteral("sub/brindle-escaped") << path;
        QTest::newRow("back slash") << QStringLiteral("sub\\brindle-escaped") << path;
        QTest::newRow("absolute") << QStringLiteral("/tmp/brindle-escaped") << path;
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("its name is not a file name");
        QTest::newRow("no name") << QString() << QStringLiteral("its name is not a file name");
        QTest::newRow("settings file") << QStringLiteral("defaults.inf") << foreign;
        QTest::newRow("another team") << QStringLiteral("other.tm") << foreign;
        QTest::newRow("another team's player") << QStringLiteral("other.1") << foreign;
        QTest::newRow("a longer stem") << QStringLiteral("xy.1") << foreign;
        QTest::newRow("previous copy") << QStringLiteral("x.bak") << foreign;
        QTest::newRow("previous career") << QStringLiteral("X.CAK") << foreign;
        QTest::newRow("backup counter") << QStringLiteral("x.bks") << foreign;
        QTest::newRow("game log") << QStringLiteral("x.g1") << foreign;
        QTest::newRow("the archive") << QStringLiteral("x.ar") << foreign;
        QTest::newRow("the archive in capitals") << QStringLiteral("X.AR") << foreign;
        QTest::newRow("leading zero") << QStringLiteral("x.01") << foreign;
        QTest::newRow("player 0") << QStringLiteral("x.0") << foreign;
        // Player numbers run from 1 to TeamRecordLimit - 2, as they do when packing. This row is
        // the first number beyond the range, and "the last player" further down is the last one
        // inside it.
        QTest::newRow("beyond the last player") << QStringLiteral("x.") + QString::number(TeamRecordLimit - 1)
                                                << foreign;
        QTest::newRow("worksheet 0") << QStringLiteral("x.L0") << foreign;
        QTest::newRow("worksheet without number") << QStringLiteral("x.L") << foreign;
        QTest::newRow("two suffixes") << QStringLiteral("x.1.tm") << foreign;
        QTest::newRow("too long") << QString(300, QLatin1Char('a')) << foreign;
        // The folder on disk is "x.l7" and the member "x.L7", so the clash has to be found without
        // regard to letter case.
        QTest::newRow("folder in the way") << QStringLiteral("x.L7")
                                           << QStringLiteral("a folder of that name is in the way");
        // "x.2" is a proper player name of team x, but in this folder it is a link to "x.ar".
        // Writing to it would go through the link into the archive that is being read.
        QTest::newRow("a link to the archive") << QStringLiteral("x.2")
                                               << QStringLiteral("it has the name of the archive itself");
        QTest::newRow("game list") << QStringLiteral("X.GAM") << QString();
        QTest::newRow("career file") << QStringLiteral("x.car") << QString();
        QTest::newRow("user stat names") << QStringLiteral("x.Def") << QString();
        QTest::newRow("lud file") << QStringLiteral("x.LUD") << QString();
        QTest::newRow("the last player") << QStringLiteral("x.") + QString::number(TeamRecordLimit - 2) << QString();
        QTest::newRow("worksheet") << QStringLiteral("x.l250") << QString();
    }
    // The member under test stands between "x.tm" and "x.1", so the run shows both that it is
    // treated as its row says and that the reading goes on correctly after it.
    void onlyTheTeamsOwnMembersArrive()
    {
        QFETCH(QString, member);
        QFETCH(QString, reason);
        TestApp t;
        QDir(t.dataFolder()).mkdir(QStringLiteral("sub"));
        QDir(t.dataFolder()).mkdir(QStringLiteral("x.l7"));
        const QByteArray archive = "Database File:x.tm\r\nA\r\nDatabase File End:\r\nDatabase File:"
                                   + member.toLatin1()
                                   + "\r\nevil\r\nDatabase File End:\r\nDatabase File:x.1\r\nB\r\n"
                                     "Database File End:\r\n";
        put(t.dataFolder(), {{"x.ar", archive}});
        // The link's target is relative, so it is looked up in the link's own folder. The link is
        // made for every row and therefore also appears in the listing taken before the unpacking.
        QVERIFY(QFile::link(QStringLiteral("x.ar"), t.dataFolder() + "x.2"));
        // A file of the refused name already there keeps its bytes.
        const bool kept = !reason.isEmpty() && FileNames::isPlainFileName(member) && member.size() < 255
                          && !QFileInfo::exists(FileNames::find(t.dataFolder(), member));
        // A file is planted just for refused names that can exist in this folder and are not there
        // yet in some letter case. That leaves out paths, the empty name and the 300-letter name.
        // It also leaves out "x.ar", "X.AR", "x.2" and "x.L7", where writing would hit the
        // archive, the link or the folder that the row needs.
        if (kept)
            put(t.dataFolder(), {{member, "kept\r\n"}});
        // Taken after the file is planted, so the expected result is this list plus "x.1" and
        // "x.tm", and the member itself in the rows where it is accepted. A further name in the
        // final listing would be a file written by mistake.
        const QStringList before = listing(t.dataFolder());
        if (!reason.isEmpty())
            t.prompts().answerMsg(Answer::OK);

        QString name = QStringLiteral("x.ar"), folder = t.dataFolder();
        QVERIFY(UnarchiveTeam(t.app(), name, folder));

        // The members around it arrive all the same.
        QCOMPARE(readBytes(t.dataFolder() + "x.tm"), QByteArray("A\r\n"));
        QCOMPARE(readBytes(t.dataFolder() + "x.1"), QByteArray("B\r\n"));
        QStringList after = before;
        after << QStringLiteral("x.1") << QStringLiteral("x.tm");
        if (reason.isEmpty()) {
            QCOMPARE(t.prompts().shown().size(), 0);
            QCOMPARE(readBytes(t.dataFolder() + member), QByteArray("evil\r\n"));
            after << member;
        } else {
            // Told once, by name and reason.
            QCOMPARE(t.prompts().shown().size(), 1);
            // The recorded text has line feeds where the expected texts given to answerMsg write
            // \r. A member without a name is shown as "(a file without a name)", so that its line
            // does not start with a bare colon.
            QCOMPARE(t.prompts().shown().last().text,
                     QStringLiteral("These files of the archive x.ar were left out:\n\n")
                         + (member.isEmpty() ? QStringLiteral("(a file without a name)") : member)
                         + QStringLiteral(": ") + reason
                         + QStringLiteral("\n\nOnly the files of team x were unpacked; no other file in the folder "
                                          "was changed."));
            QVERIFY(t.prompts().shown().last().style & Mb::Exclamation);
        }
        after.sort();
        QCOMPARE(listing(t.dataFolder()), after);
        if (kept)
            QCOMPARE(readBytes(t.dataFolder() + member), QByteArray("kept\r\n"));
        // The archive is never replaced while it is read, and nothing lands beside the folder.
        QCOMPARE(readBytes(t.dataFolder() + "x.ar"), archive);
        // Just the two folders made above may be there, which also rules out a staging folder left
        // behind. The checks that follow look at the places the path names in the rows point to:
        // "sub", the parent folder and "/tmp".
        QCOMPARE(QDir(t.dataFolder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"sub", "x.l7"}));
        QVERIFY(QDir(t.dataFolder() + "sub").isEmpty());
        QVERIFY(!QFile::exists(t.dataFolder() + "../brindle-escaped"));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/brindle-escaped")));
        QVERIFY(!progressShown(t));
    }

    // The notice lists 20 names at most and counts the rest. Of the 25 foreign members, "other.1"
    // to "other.20" are named in archive order and the remaining 25 - 20 = 5 become "and 5 more".
    void manyLeftOutMembersAreToldInOneMessage()
    {
        TestApp t;
        QByteArray archive = "Database File:x.tm\r\nA\r\nDatabase File End:\r\n";
        QStringList told;
        for (int n = 1; n <= 25; ++n) {
            const QByteArray member = "other." + QByteArray::number(n);
            archive += "Database File:" + member + "\r\nevil\r\nDatabase File End:\r\n";
            if (n <= 20)
                told << QString::fromLatin1(member) + QStringLiteral(": it is not a file of team x");
        }
        put(t.dataFolder(), {{"x.ar", archive}});
        t.prompts().answerMsg(Answer::OK);

        QString name = QStringLiteral("x.ar"), folder = t.dataFolder();
        QVERIFY(UnarchiveTeam(t.app(), name, folder));

        QCOMPARE(t.prompts().shown().size(), 1);
        QCOMPARE(t.prompts().shown().first().text,
                 QStringLiteral("These files of the archive x.ar were left out:\n\n") + told.join(QLatin1Char('\n'))
                     + QStringLiteral("\nand 5 more\n\nOnly the files of team x were unpacked; no other file in the "
                                      "folder was changed."));
        QCOMPARE(listing(t.dataFolder()), (QStringList{"x.ar", "x.tm"}));
    }

    // Without a team file in the archive there is no stem to measure the other members against, so
    // even "x.1" is not unpacked, although it matches the archive's own name. Unlike a No to the
    // overwrite question, this makes the call return false: there is no team to go on with.
    void anArchiveWithoutTeamFileUnpacksNothing()
    {
        TestApp t;
        put(t.dataFolder(), {{"x.ar", "Database File:x.1\r\nevil\r\nDatabase File End:\r\n"
                                      "Database File:defaults.inf\r\nevil\r\nDatabase File End:\r\n"},
                             {"defaults.inf", "kept\r\n"}});
        t.prompts().answerMsg(Answer::OK,
                              QStringLiteral("No file of the archive x.ar was unpacked: it holds no team file."));

        QString name = QStringLiteral("x.ar"), folder = t.dataFolder();
        QVERIFY(!UnarchiveTeam(t.app(), name, folder));

        QCOMPARE(listing(t.dataFolder()), (QStringList{"defaults.inf", "x.ar"}));
        QCOMPARE(readBytes(t.dataFolder() + "defaults.inf"), QByteArray("kept\r\n"));
        QVERIFY(!progressShown(t));
    }

    // The team file named by the archive, first or not, is asked about before any member arrives.
    void theQuestionComesBeforeAnyMemberArrives_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(Answer::Yes);
        QTest::newRow("No") << int(Answer::No);
    }
    // The team file is the last member here and a foreign file the first, so the archive has to be
    // looked through for its team before a single file is written. Asking on reaching "x.tm" would
    // come too late to keep "X.1".
    void theQuestionComesBeforeAnyMemberArrives()
    {
        QFETCH(int, answer);
        TestApp t;
        const Files existing{{"x.tm", "Old|2020|1\r\n"}, {"X.1", "old player\r\n"}, {"defaults.inf", "kept\r\n"}};
        put(t.dataFolder(), existing);
        put(t.dataFolder(), {{"x.ar", "Database File:defaults.inf\r\nevil\r\nDatabase File End:\r\n"
                                      "Database File:x.1\r\nnew player\r\nDatabase File End:\r\n"
                                      "Database File:x.tm\r\nNew|2026|1\r\nDatabase File End:\r\n"}});
        t.prompts().answerMsg(answer, QStringLiteral("A team file with the same name already exists"));
        if (answer == Answer::Yes)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("defaults.inf: it is not a file of team x"));

        QString name = QStringLiteral("x.ar"), folder = t.dataFolder();
        QVERIFY(UnarchiveTeam(t.app(), name, folder));

        // After Yes there is a second box that names "defaults.inf" as left out. After No nothing
        // is unpacked, so there is nothing to report and the question stays the one box.
        QCOMPARE(t.prompts().shown().size(), answer == Answer::Yes ? 2 : 1);
        QVERIFY(t.prompts().shown().first().text.endsWith(noSlash(t.dataFolder()) + QStringLiteral("/x.tm")));
        // The list is the same for both answers: the new player file takes over the existing
        // spelling "X.1", and no second "x.1" appears beside it.
        QCOMPARE(listing(t.dataFolder()), (QStringList{"X.1", "defaults.inf", "x.ar", "x.tm"}));
        QCOMPARE(readBytes(t.dataFolder() + "defaults.inf"), QByteArray("kept\r\n"));
        if (answer == Answer::No) {
            for (auto it = existing.cbegin(); it != existing.cend(); ++it)
                QCOMPARE(readBytes(t.dataFolder() + it.key()), it.value());
        } else {
            QCOMPARE(readBytes(t.dataFolder() + "x.tm"), QByteArray("New|2026|1\r\n"));
            QCOMPARE(readBytes(t.dataFolder() + "X.1"), QByteArray("new player\r\n"));
        }
    }

    // A team received as an archive and opened with File > Open Team: packed by the program,
    // hand-made members added before and after its own, into a folder holding an older copy of
    // the team, another team and the settings file.
    // The new season's team archived under last season's name and opened where last season's
    // team is: Yes to the question replaces that team whole. Its game list, worksheets and
    // player stat files that the archive does not hold go, so the new roster opens without last
    // season's games; files an archive never holds (the game log, the backup copy) stay.
    void anArchiveOverLastSeasonsTeamLeavesNoneOfItsGames()
    {
        // Works with two folders: the new season is packed in the sender's, and the archive is
        // copied into one that holds last season's team under the same name.
        TestApp t;
        startUp(t);
        QTemporaryDir sender;
        const QString from = sender.path() + QLatin1Char('/');
        Files season = sampleTeam();
        // The names are removed by their exact spelling, because the map's keys are
        // case-sensitive. What is left to pack has neither a game list nor worksheets, so such
        // files found after unpacking could come only from last season.
        for (const char *notYet : {"sample.gam", "sample.l1", "sample.L40"})
            season.remove(QString::fromLatin1(notYet));
        put(from, season);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!"));
        QString packedName = QStringLiteral("sample.tm"), packedFolder = from;
        QVERIFY(WriteTeamArchive(t.app(), packedName, packedFolder));

        QTemporaryDir root;
        const QString data = root.path() + QLatin1Char('/');
        // Each file has its part in the result: "sample.4", the game list and the worksheet are
        // not in the new archive and must go; the team, player 1 and the career file must be
        // replaced; the log and the backup copy must stay.
        const Files lastSeason{{"sample.tm", "Tigers|2026|1\r\n|||2\r\nOld|1||QB\r\nGone|4||RB\r\n"},
                               {"sample.1", "Old\r\nGame# | 1| 5| 0\r\n"}, {"sample.4", "Gone\r\nGame# | 1| 7\r\n"},
                               {"sample.gam", "1|Lions|09/05/26|\r\n\r\n|1~4~\r\n"}, {"sample.l1", "old worksheet\r\n"},
                               {"sample.CAR", "old career\r\n"}, {"sample.g1", "old log\r\n"},
                               {"sample.bak", "old copy\r\n"}};
        put(data, lastSeason);
        QVERIFY(QFile::copy(from + QStringLiteral("sample.ar"), data + QStringLiteral("sample.ar")));

        t.prompts().answerOpen(data + QStringLiteral("sample.ar"));
        t.prompts().answerMsg(Answer::Yes,
                              QStringLiteral("A team file with the same name already exists in the directory ")
                                  + noSlash(data) + QStringLiteral("\r\rDo you want to overwrite ") + data
                                  + QStringLiteral("sample.tm"));
        t.app().mainmenu().menuOpenFile->userClick();

        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(roster(liveWindow(t)), (QStringList{"Adams", "Ren\u00e9 Baker", "Cole"}));
        QCOMPARE(liveWindow(t).txtTeamYear.Text(), QStringLiteral("2024"));
        // "sample.4", "sample.gam" and "sample.l1" are gone. "sample.CAR" keeps the spelling it
        // had in this folder, where unpacking into an empty one gives "sample.car". "position.dat"
        // is made by the opened team window and does not come from the archive.
        QCOMPARE(listing(data), (QStringList{"position.dat", "sample.1", "sample.2", "sample.30", "sample.CAR",
                                             "sample.ar", "sample.bak", "sample.def", "sample.g1", "sample.lud",
                                             "sample.tm"}));
        QCOMPARE(readBytes(data + "sample.1"), sampleTeam()["sample.1"]);
        QCOMPARE(readBytes(data + "sample.CAR"), sampleTeam()["sample.CAR"]);
        QCOMPARE(readBytes(data + "sample.g1"), lastSeason["sample.g1"]);
        QCOMPARE(readBytes(data + "sample.bak"), lastSeason["sample.bak"]);
    }

    // Runs the whole way from packing to the open team window with an archive that has been added
    // to by hand, and checks each file of the target folder as well as the folder above it.
    void aReceivedArchiveBringsOnlyItsOwnTeam()
    {
        TestApp t;
        startUp(t);
        QTemporaryDir sender;
        const QString from = sender.path() + QLatin1Char('/');
        put(from, sampleTeam());
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!"));
        QString packedName = QStringLiteral("sample.tm"), packedFolder = from;
        QVERIFY(WriteTeamArchive(t.app(), packedName, packedFolder));
        // Puts one line between the opening and closing marker lines, the same frame the packed
        // members have. An archive is a plain sequence of such frames, so members can be added by
        // joining bytes before or after it.
        const auto member = [](const QByteArray &name, const QByteArray &line) {
            return "Database File:" + name + "\r\n" + line + "\r\nDatabase File End:\r\n";
        };
        const QByteArray archive = member("defaults.inf", "evil settings") + readBytes(from + "sample.ar")
                                   + member("../brindle-escaped", "evil") + member("other.tm", "Evil|2024|1")
                                   + member("sample.bak", "evil copy");

        QTemporaryDir root;
        // The data folder lies one level below the temporary folder, so a member written to "../"
        // would land in that folder, where the listing at the end would show it.
        const QString data = root.path() + QStringLiteral("/teams/");
        QVERIFY(QDir().mkpath(data));
        // Apart from "sample.tm" and "sample.1", which are to be replaced, each of these files
        // must survive. Three of them have the same name as an added member, so a wrongly accepted
        // member would show in their bytes.
        const Files there{{"sample.tm", "Old|2020|1\r\n|||2\r\n"}, {"sample.1", "old player\r\n"},
                          {"other.tm", "Other|2024|1\r\n|||2\r\n"}, {"other.1", "other player\r\n"},
                          {"defaults.inf", "my settings\r\n"}, {"sample.bak", "my copy\r\n"}};
        put(data, there);
        put(data, {{"sample.ar", archive}});

        t.prompts().answerOpen(data + QStringLiteral("sample.ar"));
        t.prompts().answerMsg(Answer::Yes,
                              QStringLiteral("A team file with the same name already exists in the directory ")
                                  + noSlash(data) + QStringLiteral("\r\rDo you want to overwrite ") + data
                                  + QStringLiteral("sample.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("These files of the archive sample.ar were left out"));
        menuOpenFile_Click(t.app());

        // One question, then one message naming every member left out.
        QCOMPARE(t.prompts().messages().size(), 3);
        QCOMPARE(t.prompts().messages().at(2),
                 QStringLiteral("These files of the archive sample.ar were left out:\n\n"
                                "defaults.inf: it is not a file of team sample\n"
                                "../brindle-escaped: its name holds a path to another folder\n"
                                "other.tm: it is not a file of team sample\n"
                                "sample.bak: it is not a file of team sample\n\n"
                                "Only the files of team sample were unpacked; no other file in the folder was "
                                "changed."));
        // The team's own members arrived and the team is open.
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("sample.tm"));
        QCOMPARE(roster(liveWindow(t)), (QStringList{"Adams", "Ren\u00e9 Baker", "Cole"}));
        // The positions list is the team window's own, made when it opens.
        QCOMPARE(listing(data), (QStringList{"defaults.inf", "other.1", "other.tm", "position.dat", "sample.1",
                                             "sample.2", "sample.30", "sample.GAM", "sample.L1", "sample.L40",
                                             "sample.ar", "sample.bak", "sample.car", "sample.def", "sample.lud",
                                             "sample.tm"}));
        QCOMPARE(readBytes(data + "sample.tm"), sampleTeam()["sample.tm"]);
        QCOMPARE(readBytes(data + "sample.1"), sampleTeam()["sample.1"]);
        QCOMPARE(readBytes(data + "sample.L40"), sampleTeam()["sample.L40"]);
        // Everything else stays byte for byte, and nothing is written beside the folder.
        for (const char *kept : {"other.tm", "other.1", "defaults.inf", "sample.bak"})
            QCOMPARE(readBytes(data + kept), there[kept]);
        QCOMPARE(readBytes(data + "sample.ar"), archive);
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"teams"});
        QCOMPARE(QDir(data).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

#include "testmain.h"
// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header; its generated code needs to see the full class.
BRINDLE_TEST(TestArchive)
#include "tst_archive.moc"
