/*
 * Runs LoadPlayStep and readPlayList on fixture playbooks and on small files written to temporary
 * folders, then checks the outcome returned and, for loads, the PlaybookState left behind. Many
 * tests put telling values in the state first, so that a field the load wrote can be told from one
 * it left alone. A line is found by its key, step:0:play, and step -1 is the play's settings line.
 * Lines met on the way to the wanted one can change the state, so their order in the file matters.
 */
#include "playbook/loadplaystep.h"
#include "playbook/playbookfiles.h"

#include "playbookfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Loading a step reads the play's settings met before the step's line and the step's note and
// places, survives any line a file from someone else may hold, and only ever reads.
namespace {

QString writeSit(const QTemporaryDir &dir, const QStringList &lines)
{
    // The file name is fixed, so a second call with the same folder replaces the file, and a test
    // can try several contents at one path. The folder object must outlive the path, because
    // QTemporaryDir removes the folder when it goes.
    const QString path = dir.filePath(QStringLiteral("plays.sit"));
    writeFile(path, crlf(lines));
    return path;
}

// Every place set to (left, top) = (s + 1, s + 2): nothing a load leaves looks like a design place.
SymbolPlaceTable markedPlaces()
{
    SymbolPlaceTable places;
    for (int s = 0; s < PlaySymbolCount; ++s)
        places[s] = {float(s + 1), float(s + 2)};
    return places;
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot it is
// named after. No test relies on what another left behind.
class TestLoadStep : public QObject {
    Q_OBJECT
private slots:
    void settingsAlone()
    {
        PlaybookState state;
        // The note, the dirty flag and the rotation are preset to the opposite of what the load
        // must leave. The places are marked because they must come through unchanged.
        state.places = markedPlaces();
        state.note = QStringLiteral("old note");
        state.dirty = true;
        state.settings.rotate90 = true;
        // Step -1 stops at the settings line, so no step line supplies a note or places: the note
        // is emptied and the places stay.
        const PlayStepLoad load = LoadPlayStep(playbookData("base.sit"), 3, -1, state);
        QCOMPARE(load.outcome, PlayStepOutcome::Found);
        QCOMPARE(state.title, QStringLiteral("Eagles Plays"));
        QCOMPARE(state.settings.stepCount, 1);
        QVERIFY(state.settings.defenseOn);
        QVERIFY(!state.settings.endZone);
        QVERIFY(!state.settings.rotate90);
        QCOMPARE(state.settings.players, 11);
        QCOMPARE(state.settings.cones, 0);
        QCOMPARE(state.settings.lines[32], (SymbolLineSetting{"", "", "0", "1"}));
        QCOMPARE(state.note, QString());
        QCOMPARE(state.places, markedPlaces());
        QVERIFY(state.stepFound);
        QVERIFY(!state.dirty);
    }

    // A new play's settings line follows its first step line: step 0 is read before it.
    void settingsAfterTheStepAreNotRead()
    {
        PlaybookState state;
        // 3 is a marker: it survives the load of step 0, and the load of step -1 further down
        // replaces it with the file's 11.
        state.settings.players = 3;
        const PlayStepLoad load = LoadPlayStep(playbookData("newplay.sit"), 4, 0, state, {{2.0f, 2.0f}});
        QCOMPARE(load.outcome, PlayStepOutcome::Found);
        QCOMPARE(state.settings.players, 3);
        QCOMPARE(state.note, QStringLiteral("Run left"));
        QCOMPARE(state.places[8], (SymbolPlace{5600, 5000}));
        QCOMPARE(state.places[2], (SymbolPlace{6120, 3960}));

        LoadPlayStep(playbookData("newplay.sit"), 4, -1, state);
        QCOMPARE(state.settings.players, 11);
        QCOMPARE(state.settings.cones, -1);
        QCOMPARE(state.settings.lines[5].caption, QStringLiteral("G5"));
        QVERIFY(!state.settings.rotate90); // field 139 reads " 0"
    }

    void stepNotFound_data()
    {
        QTest::addColumn<bool>("notesOnly");
        QTest::newRow("field") << false;
        QTest::newRow("copy prompt shown") << true;
    }
    void stepNotFound()
    {
        QFETCH(bool, notesOnly);
        PlaybookState state;
        // Left is set and top is zero, to show that a zero coordinate counts as not placed,
        // separately for left and top.
        state.places[0] = {10, 0};
        state.note = QStringLiteral("old");
        PlayStepLoadOptions options;
        // The two factors differ, so a mixed-up or dropped one shows: the design left 3075 becomes
        // 6150, while the top 2355 stays as it is.
        options.scale = {2.0f, 1.0f};
        options.notesOnly = notesOnly;
        // Play 3 is in the file but its step 5 is not. The search therefore passes the settings
        // line and applies it before it ends in NotFound.
        const PlayStepLoad load = LoadPlayStep(playbookData("base.sit"), 3, 5, state, options);
        QCOMPARE(load.outcome, PlayStepOutcome::NotFound);
        QVERIFY(!state.stepFound);
        QCOMPARE(state.note, QString());
        QCOMPARE(state.settings.players, 11); // the settings line came first
        // With notesOnly the places are left alone, zeros included; without it the design places
        // fill the zeros.
        if (notesOnly) {
            QCOMPARE(state.places[0], (SymbolPlace{10, 0}));
            QCOMPARE(state.places[1], (SymbolPlace{0, 0}));
        } else {
            QCOMPARE(state.places[0], (SymbolPlace{10, 2430}));  // a placed coordinate stays
            QCOMPARE(state.places[1], (SymbolPlace{6150, 2355})); // the design place, scaled
        }
    }

    void shortStepLineMovesWhatItHolds()
    {
        QTemporaryDir dir;
        // The coordinates start after the note, a left and a top for each symbol from 0 on. Ten
        // numbers reach symbol 4, which gets the 9 and the 10; symbol 5 keeps its marker (6, 7).
        const QString path = writeSit(dir, {"T", "0:0:2|1|0|P|note|1|2|3|4|5|6|7|8|9|10|"});
        PlaybookState state;
        state.places = markedPlaces();
        QCOMPARE(LoadPlayStep(path, 2, 0, state).outcome, PlayStepOutcome::Found);
        QCOMPARE(state.places[4], (SymbolPlace{9, 10}));
        QCOMPARE(state.places[5], markedPlaces()[5]);
        // A note with no "|" after it runs to the end of the line.
        writeSit(dir, {"T", "0:0:2|1|0|P|a note, unended"});
        LoadPlayStep(path, 2, 0, state);
        QCOMPARE(state.note, QStringLiteral("a note, unended"));
    }

    void shortSettingsLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("cones");
        QTest::addColumn<bool>("rotate");
        QTest::newRow("cut after the cones") << "-1:0:2|4|-1|-1|P| 7| 3|" << 7 << 3 << true;
        QTest::newRow("cut after the defense") << "-1:0:2|4| 0|" << 5 << 0 << true;
        // Counting the key as field 0, the seven fields and the 132 empty ones fill fields 0 to
        // 138. That is room for four line columns of 33 symbols. Field 139, the rotation, is there
        // but empty, and reads as false.
        QTest::newRow("no rotate field") << "-1:0:2|4|-1|-1|P| 7| 3|" + QString("|").repeated(132) << 7 << 3 << false;
        QTest::newRow("rotate ticked") << "-1:0:2|4|-1|-1|P| 7| 3|" + QString("x|").repeated(132) + "-1|" << 7 << 3
                                       << true;
    }
    void shortSettingsLines()
    {
        QFETCH(QString, line);
        QFETCH(int, players);
        QFETCH(int, cones);
        QFETCH(bool, rotate);
        QTemporaryDir dir;
        const QString path = writeSit(dir, {"T", line});
        PlaybookState state;
        // Preset to true so that the rows differ: a line cut before the rotation field leaves it
        // true, and an empty field turns it off.
        state.settings.rotate90 = true;
        QCOMPARE(LoadPlayStep(path, 2, -1, state).outcome, PlayStepOutcome::Found);
        QCOMPARE(state.settings.stepCount, 4);
        QCOMPARE(state.settings.players, players);
        QCOMPARE(state.settings.cones, cones);
        QCOMPARE(state.settings.rotate90, rotate);
        // A short line leaves the columns their defaults; a long one has them, empty.
        const bool shortLine = line.size() < 40;
        // The row filled with "x" is left out because its columns hold neither the defaults nor
        // empty text.
        if (!line.contains("x|"))
            QCOMPARE(state.settings.lines[0], (SymbolLineSetting{"", "", shortLine ? "0" : "", shortLine ? "1" : ""}));
    }

    // Values no list or place can take stop the load; what came before them stays applied.
    void badData_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("steps");
        // The step count stands before the players, so 6 is already applied when 15 is refused.
        QTest::newRow("15 players") << QStringList{"T", "-1:0:2|6|-1| 0|P| 15| 0|"} << 6;
        QTest::newRow("players past 16 bits") << QStringList{"T", "-1:0:2|6|-1| 0|P| 99999999| 0|"} << 6;
        QTest::newRow("cones below -1") << QStringList{"T", "-1:0:2|6|-1| 0|P| 5| -2|"} << 6;
        // 40000 is above 32767, the 16-bit limit. It is refused before it is stored, and the step
        // count keeps its starting 1.
        QTest::newRow("steps past 16 bits") << QStringList{"T", "-1:0:2|40000|-1|"} << 1;
        // The left value 5 is stored before the top value fails, so a place can be left half
        // changed. The last check of badData looks for that 5.
        QTest::newRow("huge coordinate") << QStringList{"T", "0:0:2|1|0|P|n|5|1E+40|"} << 1;
        QTest::newRow("coordinate past 16 bits") << QStringList{"T", "0:0:2|1|0|P|n|40000|"} << 1;
    }
    void badData()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, steps);
        QTemporaryDir dir;
        const QString path = writeSit(dir, lines);
        PlaybookState state;
        // A load that stops on bad data leaves the dirty flag set, whereas the successful one in
        // settingsAlone clears it.
        state.dirty = true;
        state.settings.defenseOn = false;
        // The row's own key picks the step to ask for: -1 for a settings line, otherwise step 0.
        const PlayStepLoad load = LoadPlayStep(path, 2, lines[1].startsWith("-1") ? -1 : 0, state);
        QCOMPARE(load.outcome, PlayStepOutcome::BadData);
        QCOMPARE(state.settings.stepCount, steps);
        QVERIFY(state.dirty);
        if (lines[1].startsWith("0:0:2|1|0|P|n|5|"))
            QCOMPARE(state.places[0].left, 5.0f);
    }

    void oddTextReadsAsNumbers()
    {
        QTemporaryDir dir;
        // A number is read from the start of the text, past blanks, up to the first character that
        // does not fit: "  3 players" gives 3 and "12abc" gives 12. Text with no number at its
        // start gives 0, so "many" is 0 steps and "yes" is no defense. The empty first line is a
        // title too and replaces the old one.
        const QString path = writeSit(dir, {"", "-1:0:2|many|yes|x|P|  3 players| |", "0:0:2|1|0|P|n|12abc|-7.5|"});
        PlaybookState state;
        state.title = QStringLiteral("old title");
        QCOMPARE(LoadPlayStep(path, 2, 0, state).outcome, PlayStepOutcome::Found);
        QCOMPARE(state.title, QString());
        QCOMPARE(state.settings.stepCount, 0);
        QVERIFY(!state.settings.defenseOn);
        QCOMPARE(state.settings.players, 3);
        QCOMPARE(state.settings.cones, 0);
        QCOMPARE(state.places[0], (SymbolPlace{12, -7.5f}));
    }

    // The key is the text before the first "|": -1:0:12 is play 12's alone.
    void keysMatchWhole()
    {
        QTemporaryDir dir;
        // The two wrong lines come first and fail in opposite ways. "-1:0:120" begins with the
        // wanted key, and "3:0:1" is the beginning of the wanted "3:0:12". A match on part of the
        // key would give 9 steps or the note "wrong".
        const QString path =
            writeSit(dir, {"T", "-1:0:120|9|", "3:0:1|1|0|P|wrong|", "-1:0:12|4|", "3:0:12|4|0|P|right|"});
        PlaybookState state;
        LoadPlayStep(path, 12, 3, state);
        QCOMPARE(state.settings.stepCount, 4);
        QCOMPARE(state.note, QStringLiteral("right"));
    }

    // A loader only reads: a missing playbook is said to be missing, and no file appears.
    void missingFileIsOnlyReported()
    {
        QTemporaryDir dir;
        PlaybookState state;
        state.places = markedPlaces();
        state.dirty = true;
        state.title = QStringLiteral("kept");
        // Looks in the working directory, where a relative path would put a file. Comparing before
        // and after keeps a file that was already there from failing the test.
        const bool strayBefore = QFile::exists(QStringLiteral("plays.sit"));
        const PlayStepLoad load = LoadPlayStep(dir.filePath("gone.sit"), 1, 0, state);
        QCOMPARE(load.outcome, PlayStepOutcome::FileMissing);
        QCOMPARE(load.status.number, 53);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(QFile::exists(QStringLiteral("plays.sit")), strayBefore);
        QCOMPARE(state.places, markedPlaces());
        QVERIFY(state.dirty);
        QCOMPARE(state.title, QStringLiteral("kept"));
        QVERIFY(!state.stepFound);

        // A missing folder is reported in the same way as a missing file.
        QCOMPARE(LoadPlayStep(dir.filePath("no folder/plays.sit"), 1, 0, state).outcome, PlayStepOutcome::FileMissing);
    }

    void unreadableFileIsNotMissing()
    {
        QTemporaryDir dir;
        // A folder with the playbook's name exists but cannot be read as a file, which gives the
        // Unreadable case without changing permissions.
        QVERIFY(QDir(dir.path()).mkdir("plays.sit"));
        PlaybookState state;
        QCOMPARE(LoadPlayStep(dir.filePath("plays.sit"), 1, 0, state).outcome, PlayStepOutcome::Unreadable);
        QCOMPARE(readPlayList(dir.filePath("plays.sit")).outcome, PlayListOutcome::Unreadable);
        QCOMPARE(readPlayList(dir.filePath("other.sit")).outcome, PlayListOutcome::Missing);
    }

    void playList()
    {
        QTemporaryDir dir;
        // Lines keyed -1 become plays, in file order; the step line "0:0:3" and the bare "|" add
        // nothing. A name without a closing bar runs to the end of the line. The key without a
        // number gets 9, like the play before it, and a line that ends before the name gives an
        // empty one. The highest number is 9 although the last play is 4.
        const QString path = writeSit(dir, {"Book", "-1:0:3|1|-1| 0|Three|", "0:0:3|1|0|x|",
                                            "-1:0:9|1|-1| 0|Nine, wide",
                                            "-1|no number|-1| 0|Again|", "-1:0:4|1|0|", "|"});
        const PlayListRead read = readPlayList(path);
        QCOMPARE(read.outcome, PlayListOutcome::Read);
        QCOMPARE(read.title, QStringLiteral("Book"));
        QCOMPARE(read.highestPlayNumber, 9);
        const std::vector<PlayListEntry> plays{{"Three", 3}, {"Nine, wide", 9}, {"Again", 9}, {"", 4}};
        QVERIFY(read.plays == plays);

        writeSit(dir, {"Book"});
        QVERIFY(readPlayList(path).plays.empty());
        QCOMPARE(readPlayList(path).highestPlayNumber, 0);
        // 32768 is one more than 16 bits hold, so the whole read is refused although play 3 before
        // it is good.
        writeSit(dir, {"Book", "-1:0:3|1|", "-1:0:32768|1|"});
        QCOMPARE(readPlayList(path).outcome, PlayListOutcome::BadPlayNumber);
        // The bytes are compared to show that a refused read leaves the file as it was.
        QCOMPARE(readBytes(path), crlf({"Book", "-1:0:3|1|", "-1:0:32768|1|"}));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLoadStep)
#include "tst_loadstep.moc"
