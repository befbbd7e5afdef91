/*
 * Runs the calls that write a playbook on copies of fixture files in a temporary folder: adding a
 * play, saving, inserting or deleting a step, rewriting the whole file, and saving it under
 * another name. The helpers sweep and blitz build the input structs that several tests share. The
 * tests then compare the file's bytes with what is expected and, where it matters, the returned
 * settings and the files left in the folder. The last test only reads: it fills the lists of
 * formations and defenses.
 */
#include "playbook/loadplaystep.h"
#include "playbook/playbookfiles.h"
#include "playbook/playedits.h"

#include "playbookfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The rewrites of one play and of the whole file write exactly the lines the format gives, keep
// the old file as ".bak", and leave the old file whole when they fail.
namespace {

QStringList filesIn(const QTemporaryDir &dir)
{
    // Hidden files are listed too, so a leftover working file with a leading dot would show up;
    // sorting by name lets the tests compare the result with a fixed list.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The new play of newplay.sit as the window holds it before New.
NewPlay sweep(const QString &file)
{
    NewPlay play;
    play.file = file;
    play.title = QStringLiteral("Eagles Plays");
    play.highestPlayNumber = 3;
    play.name = QStringLiteral("  Sweep ");
    play.note = QStringLiteral("Run left");
    play.settings.players = 4;
    play.settings.cones = 6;
    play.settings.lines[1].code = QStringLiteral("11");
    play.settings.lines[1].color = QStringLiteral("255");
    play.settings.lines[5].caption = QStringLiteral("G5");
    play.settings.lines[8].width = QStringLiteral("0");
    play.settings.lines[9].width = QStringLiteral("3");
    play.places = designPlaces();
    play.places[8] = {2800, 2500};
    return play;
}

// Describes a shift on play 7 of threesteps.sit, with shownStep counted from 0. The number of
// steps is taken from these settings and not from the file: with steps = 1 a delete is refused,
// although the file is the same.
StepShift blitz(const QString &file, int shownStep, int steps = 3)
{
    StepShift shift;
    shift.file = file;
    shift.title = QStringLiteral("Drills Book");
    shift.playNumber = 7;
    shift.settings = plainSettings(QStringLiteral("Blitz"), steps);
    shift.shownStep = shownStep;
    shift.places = designPlaces();
    return shift;
}

} // namespace

Q_DECLARE_METATYPE(NewPlayOutcome)
Q_DECLARE_METATYPE(PlayNameCheck)

class TestRewrites : public QObject {
    Q_OBJECT
private slots:
    // New appends step 1's line and then the settings line, fields 0 to 139.
    void newPlay()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "base.sit");
        const NewPlayResult result = createPlay(sweep(path));
        QCOMPARE(result.outcome, NewPlayOutcome::Created);
        QCOMPARE(result.playNumber, 4);
        QCOMPARE(readBytes(path), readBytes(playbookData("newplay.sit")));
        QCOMPARE(readBytes(dir.filePath("base.bak")), readBytes(playbookData("base.sit")));
        QCOMPARE(result.settings.name, QStringLiteral("Sweep"));
        QCOMPARE(result.settings.players, 11);
        QCOMPARE(result.settings.cones, -1);
        QCOMPARE(result.settings.lines[2].caption, QStringLiteral("LG"));
        QCOMPARE(result.settings.lines[8].width, QStringLiteral("1"));
    }

    void newPlayRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("highest");
        QTest::addColumn<NewPlayOutcome>("outcome");
        QTest::addColumn<PlayNameCheck>("check");
        QTest::newRow("bar") << "Trap|Left" << 3 << NewPlayOutcome::BadName << PlayNameCheck::HasBar;
        // With both characters present the bar is reported, although the comma comes first in the
        // name.
        QTest::newRow("bar before comma") << "Trap,|Left" << 3 << NewPlayOutcome::BadName << PlayNameCheck::HasBar;
        QTest::newRow("comma") << "Trap, Left" << 3 << NewPlayOutcome::BadName << PlayNameCheck::HasComma;
        QTest::newRow("empty") << "" << 3 << NewPlayOutcome::BadName << PlayNameCheck::Empty;
        // The name passes here, so the refusal comes from the number alone: 32767 + 1 would not
        // fit a signed 16-bit integer.
        QTest::newRow("numbers used up") << "Trap" << 32767 << NewPlayOutcome::NoNumberLeft << PlayNameCheck::Ok;
    }
    void newPlayRefusals()
    {
        QFETCH(QString, name);
        QFETCH(int, highest);
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "base.sit");
        NewPlay play = sweep(path);
        play.name = name;
        play.highestPlayNumber = highest;
        const NewPlayResult result = createPlay(play);
        QTEST(result.outcome, "outcome");
        QTEST(result.nameCheck, "check");
        QCOMPARE(readBytes(path), readBytes(playbookData("base.sit")));
        // A refusal must come before any file work: not even a backup may be left.
        QCOMPARE(filesIn(dir), QStringList{"base.sit"});
    }

    // A save writes the settings line whole (field 139 too) where it stands, and a step the
    // file does not hold yet at its end; the places go back to field units, rounded down.
    void savedStep()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "newplay.sit");
        PlaybookState shown;
        // Step -1 asks for the settings line, whose key begins with -1; the save below starts from
        // those settings.
        LoadPlayStep(path, 4, -1, shown);
        PlayStepSave save;
        save.file = path;
        save.title = QStringLiteral("Eagles Plays");
        save.playNumber = 4;
        save.settings = shown.settings;
        save.settings.name = QStringLiteral("Sweep");
        save.settings.stepCount = 2;
        save.settings.defenseOn = false;
        save.settings.endZone = true;
        save.settings.cones = 2;
        // Steps count from 0, so this is the second step, which newplay.sit lacks; stepCount is
        // raised to 2 to match.
        save.stepIndex = 1;
        save.note = QStringLiteral("Pitch");
        save.scale = {2.0f, 2.0f};
        save.places = designPlaces(save.scale);
        // At a scale of 2 these give 4000.9 / 2 = 2000.45, written as 2000, and 5401.6 / 2 =
        // 2700.8, written as 2700 and not 2701.
        save.places[10] = {4000.9f, 5401.6f};
        save.places[23] = {-1, 9540};
        const PlayWrite write = SavePlayStep(save);
        QVERIFY(write.ok());
        QCOMPARE(readBytes(path), readBytes(playbookData("savedstep.sit")));
        QCOMPARE(readBytes(dir.filePath("newplay.bak")), readBytes(playbookData("newplay.sit")));
        QCOMPARE(filesIn(dir), (QStringList{"newplay.bak", "newplay.sit"}));
    }

    // As the first press into a missing file: the file is begun with the title and "|"; the
    // next press adds the step.
    void saveIntoMissingFile()
    {
        QTemporaryDir dir;
        PlayStepSave save;
        save.file = dir.filePath("plays.sit");
        save.title = QStringLiteral("Fresh");
        save.playNumber = 1;
        save.settings = plainSettings("One", 1);
        save.places = designPlaces();
        // This call only begins the file and stores no step, so a caller that wants the step kept
        // must save again.
        QCOMPARE(SavePlayStep(save).outcome, PlayWriteOutcome::FileCreated);
        QCOMPARE(readBytes(save.file), crlf({"Fresh", "|"}));
        QVERIFY(SavePlayStep(save).ok());
        const QByteArray bytes = readBytes(save.file);
        // crlf ends the last line too; chopped(2) takes those two bytes off again, because the
        // real step line goes on with more places.
        QVERIFY(bytes.startsWith(crlf({"Fresh", "|", "0:0:1|1|0|One||3360|2430|3075|2355|"}).chopped(2)));
        QCOMPARE(bytes.count("\r\n"), 3);
    }

    // A folder stands under the file's name, so the path exists but cannot be read as a file. That
    // must count as a failure and not as a missing file, which would be begun anew.
    void saveIntoUnreadableFile()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("plays.sit"));
        PlayStepSave save;
        save.file = dir.filePath("plays.sit");
        const PlayWrite write = SavePlayStep(save);
        QCOMPARE(write.outcome, PlayWriteOutcome::Failed);
        QVERIFY(!write.status.ok());
        QCOMPARE(filesIn(dir), QStringList());
    }

    // Insert: the shown step is copied after itself, the later steps move up one.
    void insertStep()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "threesteps.sit");
        const StepShiftResult result = insertPlayStep(blitz(path, 0));
        QVERIFY(result.write.ok());
        // Steps 0, 1, 2 become 0, 1, 2, 3: the copy takes index 1 and is shown, and the old steps
        // 1 and 2 move to 2 and 3.
        QCOMPARE(result.shownStep, 1);
        QCOMPARE(result.settings.stepCount, 4);
        QCOMPARE(readBytes(path), readBytes(playbookData("inserted.sit")));
    }

    // Delete: the later steps move down one; the former last step's line stays, unused.
    void deleteStep()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "threesteps.sit");
        const StepShiftResult result = deletePlayStep(blitz(path, 0));
        QVERIFY(result.write.ok());
        QCOMPARE(result.shownStep, 0);
        QCOMPARE(result.settings.stepCount, 2);
        QCOMPARE(readBytes(path), readBytes(playbookData("deleted.sit")));
    }

    // No later step exists to take the place of the deleted one, so the shown step falls back from
    // 2 to 1, and that step must keep its note and places.
    void deleteLastStep()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "threesteps.sit");
        const StepShiftResult result = deletePlayStep(blitz(path, 2));
        QVERIFY(result.write.ok());
        QCOMPARE(result.shownStep, 1);
        PlaybookState state;
        LoadPlayStep(path, 7, -1, state);
        QCOMPARE(state.settings.stepCount, 2);
        LoadPlayStep(path, 7, 1, state);
        QCOMPARE(state.note, QStringLiteral("step two"));
        QCOMPARE(state.places[1], (SymbolPlace{200, 200}));
    }

    void shiftRefusals()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "threesteps.sit");
        // A play keeps at least one step, so its only step cannot be deleted. For the inserts, 3
        // and -1 lie outside the valid indexes 0 to 2 of a three-step play.
        QCOMPARE(deletePlayStep(blitz(path, 0, 1)).write.outcome, PlayWriteOutcome::Refused);
        QCOMPARE(insertPlayStep(blitz(path, 3)).write.outcome, PlayWriteOutcome::Refused);
        QCOMPARE(insertPlayStep(blitz(path, -1)).write.outcome, PlayWriteOutcome::Refused);
        QCOMPARE(readBytes(path), readBytes(playbookData("threesteps.sit")));
    }

    // The whole-file rewrite: plays in the list's order and names, a play's lines in their
    // order, its second settings line and what follows of it dropped, unlisted plays gone.
    void wholeFileRewrite()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "duplicate.sit");
        const PlaybookRewrite rewrite =
            SavePlaybookFile(path, QStringLiteral("Dup Book"), {{"Six", 6}, {"Five Star", 5}, {"Five Star", 5}});
        QVERIFY(rewrite.status.ok());
        QCOMPARE(rewrite.duplicates, QStringList{"Five Star"});
        QCOMPARE(readBytes(path), readBytes(playbookData("deduplicated.sit")));
        QCOMPARE(readBytes(dir.filePath("duplicate.bak")), readBytes(playbookData("duplicate.sit")));
    }

    // After the organizer, one play or none is rewritten too: deletions do not come back.
    void rewriteWhateverTheCount()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "duplicate.sit");
        QVERIFY(SavePlaybookFile(path, "Dup Book", {{"Six", 6}}).status.ok());
        // Both 0:0:6 lines stay, and the ":0:5" inside a note does not make that line part of play
        // 5: the key at the start of a line decides whose it is.
        QCOMPARE(readBytes(path),
                 crlf({"Dup Book", "0:0:6|1|0|Six|b|3|4|", "-1:0:6|1|-1| 0|Six| 11| 0|",
                       "0:0:6|1|0|Six|note :0:5|9|9|"}));
        QVERIFY(SavePlaybookFile(path, "Empty Book", {}).status.ok());
        QCOMPARE(readBytes(path), crlf({"Empty Book"}));
    }

    // A rewrite that cannot be written leaves the old file whole and says so.
    void failedRewritesKeepTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "threesteps.sit");
        {
            // The writes below fail while this cap is in scope; the inner block ends it before the
            // file is read and compared.
            FileSizeCap full(64);
            QVERIFY(!SavePlaybookFile(path, "Drills Book", {{"Blitz", 7}}).status.ok());
            PlayStepSave save;
            save.file = path;
            save.playNumber = 7;
            save.settings = plainSettings("Blitz", 3);
            QCOMPARE(SavePlayStep(save).outcome, PlayWriteOutcome::Failed);
            QCOMPARE(deletePlayStep(blitz(path, 0)).write.outcome, PlayWriteOutcome::Failed);
            QCOMPARE(createPlay(sweep(path)).outcome, NewPlayOutcome::Failed);
        }
        QCOMPARE(readBytes(path), readBytes(playbookData("threesteps.sit")));
        // None of the four failed calls may leave a backup or a half-written file behind.
        QCOMPARE(filesIn(dir), QStringList{"threesteps.sit"});
    }

    // "The same file" is the same file on disk, however its path is spelled.
    void saveAsOntoItself_data()
    {
        QTest::addColumn<QString>("other");
        // Names that differ only in letter case count as the same file, even on a file system that
        // keeps them apart.
        QTest::newRow("letter case") << "PLAYS.SIT";
        QTest::newRow("dot folder") << "./plays.sit";
        QTest::newRow("round trip") << "sub/../plays.sit";
        QTest::newRow("symbolic link") << "link.sit";
        // A hard link is a full name of its own, so resolving the path does not reveal it; the
        // file's identity on disk has to be compared.
        QTest::newRow("hard link") << "hard.sit";
    }
    void saveAsOntoItself()
    {
        QFETCH(QString, other);
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "base.sit", "plays.sit");
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QVERIFY(QFile::link(path, dir.filePath("link.sit")));
        const QByteArray hard = QFile::encodeName(dir.filePath("hard.sit"));
        QCOMPARE(::link(QFile::encodeName(path).constData(), hard.constData()), 0);
        const QString target = dir.path() + "/" + other;
        QVERIFY(isSameFile(path, target));
        QCOMPARE(savePlaybookAs(path, target, "New Title").outcome, PlaybookCopyOutcome::SameFile);
        // newPlaybookFile writes a title and nothing else, so without this refusal it would wipe
        // the plays out of the playbook in use.
        QCOMPARE(newPlaybookFile(path, target, "New Title").outcome, PlaybookCopyOutcome::SameFile);
        QCOMPARE(readBytes(path), readBytes(playbookData("base.sit")));
    }

    void saveAsAndNewFile()
    {
        QTemporaryDir dir;
        const QString path = copyPlaybookData(dir.path(), "base.sit");
        const QString copy = dir.filePath("copy.sit");
        QVERIFY(!isSameFile(path, copy));
        QCOMPARE(savePlaybookAs(path, copy, "Copied").outcome, PlaybookCopyOutcome::Written);
        QByteArray expected = readBytes(playbookData("base.sit"));
        expected.replace("Eagles Plays", "Copied");
        QCOMPARE(readBytes(copy), expected);
        // The target now exists but is another file, so it is overwritten, while the source keeps
        // its bytes.
        QCOMPARE(newPlaybookFile(path, copy, "Blank").outcome, PlaybookCopyOutcome::Written);
        QCOMPARE(readBytes(copy), crlf({"Blank"}));
        QCOMPARE(readBytes(path), readBytes(playbookData("base.sit")));
    }

    void formationLists()
    {
        QTemporaryDir dir;
        copyPlaybookData(dir.path(), "base.sit", "Forms.sit");
        // The current playbook is missing here, which leaves that list unset and still fills the
        // formations from the folder's Forms.sit. The folder is given with a closing slash,
        // further down without one; both must work.
        const FormationLists lists = FillFormationLists(dir.filePath("gone.sit"), dir.path() + "/");
        QVERIFY(!lists.current);
        QVERIFY(lists.formations == (std::vector<PlayListEntry>{{"No Change", 0}, {"Dive", 3}}));
        // No defense.sit in the folder gives an empty list, without even the fixed "No Change"
        // entry.
        QVERIFY(lists.defenses.empty());

        copyPlaybookData(dir.path(), "importbase.sit", "defense.sit");
        const FormationLists again = FillFormationLists(dir.filePath("Forms.sit"), dir.path());
        QVERIFY(again.current == (std::vector<PlayListEntry>{{"No Change", 0}, {"Dive", 3}}));
        // The defenses get a second fixed entry, and both carry number 0, so the number alone does
        // not tell them apart; real plays keep their own, such as 11.
        QVERIFY(again.defenses == (std::vector<PlayListEntry>{{"No Change", 0}, {"Use Above", 0}, {"Eleven", 11}}));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestRewrites)
#include "tst_rewrites.moc"
