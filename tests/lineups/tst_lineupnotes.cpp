/*
 * Tests the line-up notes code on two levels. Data tables drive the plain functions: pointer
 * position to layout, reading and replacing a block in a list of lines, box text to player key.
 * The other tests mostly send clicks through Switcher to files in a temporary folder, then compare
 * the click's result, the grid and the file's bytes. A click saves what was shown before it reads
 * what comes next, so the side, note and tags passed to it belong to the layout being left, while
 * the result describes the one arrived at.
 */
#include "lineups/lineupnotes.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The notes file keeps each layout's side and note where its block stands; the layout bar's click
// saves the shown layout and shows the next, and a file that cannot be read or written costs at
// most the shown layout's note, never another layout's.
namespace {

// TEST_DATA_DIR must be defined as a quoted string, because it is joined to the "/" literal at
// compile time.
QString dataFile(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

// Box tags for the given keys from the first box on, the rest filled with five blanks, which are
// stored as key 0. The list must not hold more keys than there are boxes, as the first loop checks
// no bound.
LineupBoxTags tagsOf(std::initializer_list<const char *> keys)
{
    LineupBoxTags tags;
    std::size_t i = 0;
    for (const char *key : keys)
        tags[i++] = QString::fromLatin1(key);
    for (; i < tags.size(); ++i)
        tags[i] = QStringLiteral("     ");
    return tags;
}

// Plays the window's part between clicks: it remembers which layout is shown and owns the grid
// that the switch changes in place. Being an aggregate, it can be made from the path alone; the
// grid then starts all zero and shown at 0, meaning no layout is shown yet.
struct Switcher {
    QString path;
    LineupGrid grid{};
    int shown = 0;

    LineupSwitchResult click(const QString &pointerX, const QString &side = QString(), const QString &note = QString(),
                             const LineupBoxTags &tags = {}, bool copyMode = false)
    {
        // The request carries the layout being left, so shown must still hold its old value here.
        // It moves on after the call, and then only if the switch took place: a refused click
        // leaves the next one saving under the same layout.
        LineupSwitchRequest request{path, shown, tags, side, note, pointerX, copyMode};
        LineupSwitchResult result = switchLineupLayout(request, grid);
        if (result.switched)
            shown = result.layout;
        return result;
    }
};

} // namespace

// QTest columns and QFETCH pass values through QVariant, which has to know these types. The
// declarations must stand outside any namespace and ahead of the first use in a test.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestLineupNotes : public QObject {
    Q_OBJECT
private slots:
    void newTeamAfterSwitches()
    {
        QTemporaryDir dir;
        Switcher s{lineupNotesFileName(dir.path() + "/", "eagles")};

        // Nothing is shown yet, so this click saves nothing. The empty pointer text picks layout
        // 1, and the missing notes file is made with the default lines.
        const LineupSwitchResult first = s.click(QString());
        QVERIFY(first.switched);
        QCOMPARE(first.layout, 1);
        QVERIFY(first.createdNotesFile);
        QVERIFY(first.status.ok());
        QCOMPARE(first.side, std::optional<QString>("Offense"));
        QCOMPARE(first.note, QString());
        QCOMPARE(readBytes(s.path), crlf(defaultLineupNotesLines()));

        // 700 lies in the third cell (540 up to 810). The side, note and tags are those of layout
        // 1, which is being left: tag 0 goes to grid[1][1] and tag 1 to grid[1][2], since a box's
        // column is its tag index plus one.
        const LineupSwitchResult third = s.click("700", "Defense", "Blitz on third down\r\n\r\nWatch the tight end",
                                                 tagsOf({"12", "7"}));
        QCOMPARE(third.layout, 3);
        QVERIFY(!third.createdNotesFile);
        QCOMPARE(s.grid[1][1], 12);
        QCOMPARE(s.grid[1][2], 7);
        // Leaves layout 3 for 7 with a note whose first line looks like layout 4's marker. The
        // next click leaves 7 with an empty note, and its 600 is again in cell 3.
        s.click(layoutPointerX(7), "Offense", "<4>\nTwo backs", tagsOf({"3"}));
        s.click("600", "Defense", QString(), tagsOf({}));
        QCOMPARE(readBytes(s.path), readBytes(dataFile("switched-notes.txt")));

        // Back on layout 3: its players, side and note as they were left, the guarded line as text.
        QCOMPARE(s.shown, 3);
        // The note goes in with the blank that guarded it, as the window would have read it back.
        // Saving it again must not add a second blank, so the file still equals the expected one
        // afterwards.
        const LineupSwitchResult back = s.click(layoutPointerX(1), "Offense", " <4>\r\nTwo backs", tagsOf({"3"}));
        QCOMPARE(back.side, std::optional<QString>("Defense"));
        QCOMPARE(back.note, QStringLiteral("Blitz on third down\r\n\r\nWatch the tight end"));
        QCOMPARE(back.boxTags[0], QStringLiteral("12"));
        // A box left blank was stored as key 0 and comes back as the text 0, not as blanks.
        QCOMPARE(back.boxTags[16], QStringLiteral("0"));
        QCOMPARE(readBytes(s.path), readBytes(dataFile("switched-notes.txt")));
        // Hidden files are listed as well, so a temporary file left behind by a rewrite would fail
        // the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"eagles.txt"});
    }

    // Cells are 270 twips wide and include their left edge: 269.9 is still cell 1, while 270 is
    // cell 2. Ten cells end at 2700, and from there on, as left of 0, there is no layout. Empty
    // text and text that is no number both count as layout 1.
    void pointerNamesLayout_data()
    {
        QTest::addColumn<QString>("pointerX");
        QTest::addColumn<std::optional<int>>("layout");
        QTest::newRow("empty") << QString() << std::optional<int>(1);
        QTest::newRow("left edge") << "0" << std::optional<int>(1);
        QTest::newRow("end of cell 1") << "269.9" << std::optional<int>(1);
        QTest::newRow("cell 2") << "270" << std::optional<int>(2);
        QTest::newRow("end of cell 10") << "2699.5" << std::optional<int>(10);
        QTest::newRow("last 15 twips") << "2700" << std::optional<int>();
        QTest::newRow("right edge") << "2714" << std::optional<int>();
        QTest::newRow("left of the bar") << "-1" << std::optional<int>();
        QTest::newRow("not a number") << "x" << std::optional<int>(1);
    }
    void pointerNamesLayout()
    {
        QFETCH(QString, pointerX);
        QFETCH(std::optional<int>, layout);
        QCOMPARE(layoutAtPointer(pointerX), layout);
    }

    void selectingLayoutsByPointer()
    {
        // Round trip: the pointer position made for a layout must fall inside that layout's own
        // cell, which the other tests rely on to choose where they click.
        for (int n = 1; n <= LineupLayouts; ++n)
            QCOMPARE(layoutAtPointer(layoutPointerX(n)), std::optional<int>(n));
        QCOMPARE(layoutPointerX(3), QStringLiteral("760"));
        // The highlight starts at the cell's left edge, 2 * 270 = 540 for layout 3, whereas the
        // pointer position 760 lies within the cell.
        QCOMPARE(layoutHighlightLeft(3), 540);
        QCOMPARE(currentLayoutCaption(3), QStringLiteral(" 3"));
        // The caption's leading blank is accepted when read back. Numbers outside 1 to 10 give 0,
        // the value for no layout shown.
        QCOMPARE(shownLayout(" 3"), 3);
        QCOMPARE(shownLayout("0"), 0);
        QCOMPARE(shownLayout("11"), 0);
    }

    // A click beyond the tenth cell saves, stores and copies nothing, copy mode included.
    void clickBeyondTenthCellChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("eagles.txt");
        writeFile(path, crlf(defaultLineupNotesLines()));
        Switcher s{path};
        // Layout 10 is shown with key 4 in its first box, so a store by mistake would put the 9
        // from the tags there.
        s.shown = 10;
        s.grid[10][1] = 4;
        const LineupSwitchResult result = s.click("2705", "Defense", "typed", tagsOf({"9"}), true);
        QVERIFY(!result.switched);
        QCOMPARE(s.grid[10][1], 4);
        QCOMPARE(readBytes(path), crlf(defaultLineupNotesLines()));
    }

    void readingBlocks_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("found");
        QTest::addColumn<std::optional<QString>>("side");
        QTest::addColumn<QString>("note");
        const std::optional<QString> none;
        // Note lines are joined with CR LF. Empty lines in the middle or at the end survive; those
        // between the side and the first text do not.
        QTest::newRow("empty middle line kept")
            << QStringList{"<2>", "Defense", "a", "", "b", "<3>", "Offense"} << 2 << true
            << std::optional<QString>("Defense") << "a\r\n\r\nb";
        QTest::newRow("leading empty lines dropped")
            << QStringList{"<2>", "Offense", "", "", "b", ""} << 2 << true << std::optional<QString>("Offense")
            << "b\r\n";
        QTest::newRow("another marker cuts the note")
            << QStringList{"<2>", "Offense", "a", "<4>", "b"} << 2 << true << std::optional<QString>("Offense") << "a";
        QTest::newRow("its own marker cuts the note too")
            << QStringList{"<2>", "Offense", "a", "<2>", "b"} << 2 << true << std::optional<QString>("Offense")
            << "a";
        // A marker has to be the whole line and name a layout in its plain form: a leading zero, a
        // leading blank or the number 11 makes it ordinary note text.
        QTest::newRow("marker not quite") << QStringList{"<4>", "Offense", "<04>", " <5>", "<11>"} << 4 << true
                                          << std::optional<QString>("Offense") << "<04>\r\n <5>\r\n<11>";
        QTest::newRow("first block counts") << QStringList{"<4>", "Defense", "x", "<4>", "Offense", "y"} << 4
                                            << true << std::optional<QString>("Defense") << "x";
        // A block can be found and still have no side. The line after a marker is the side unless
        // it is missing or is itself a marker, hence the empty optional in this row and the next.
        QTest::newRow("marker as last line") << QStringList{"<1>", "Offense", "<5>"} << 5 << true << none << "";
        QTest::newRow("marker after marker") << QStringList{"<5>", "<6>", "Defense"} << 5 << true << none << "";
        QTest::newRow("hand-edited side") << QStringList{"<5>", "Sideways"} << 5 << true
                                          << std::optional<QString>("Sideways") << "";
        QTest::newRow("no block") << QStringList{"heading", "<1>", "Offense"} << 6 << false << none << "";
        QTest::newRow("lines before the first marker")
            << QStringList{"Defense", "stray", "<1>", "Offense"} << 1 << true << std::optional<QString>("Offense")
            << "";
    }
    void readingBlocks()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, layout);
        const LineupNoteBlock block = findLineupNoteBlock(lines, layout);
        QTEST(block.found, "found");
        QTEST(block.side, "side");
        QTEST(block.note, "note");
    }

    void rewritingBlocks_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("in its place")
            << QStringList{"<1>", "Offense", "old", "old 2", "<2>", "Offense", "keep"} << 1 << "Defense" << "new"
            << QStringList{"<1>", "Defense", "new", "<2>", "Offense", "keep"};
        QTest::newRow("empty note leaves one empty line")
            << QStringList{"<3>", "Offense", "x", "<1>", "Offense"} << 3 << "Offense" << ""
            << QStringList{"<3>", "Offense", "", "<1>", "Offense"};
        QTest::newRow("appended when missing")
            << QStringList{"top line", "<1>", "Offense"} << 10 << "Defense" << "a\r\nb"
            << QStringList{"top line", "<1>", "Offense", "<10>", "Defense", "a", "b"};
        QTest::newRow("lines before the first marker kept")
            << QStringList{"stray", "<4>", "Offense"} << 4 << "Defense" << "n"
            << QStringList{"stray", "<4>", "Defense", "n"};
        // Marker-like lines get one leading blank, in the side as well as in the note. LF and a
        // lone CR both end a line here, so <10> and <2> cannot slip through in the middle of one.
        QTest::newRow("marker lines guarded")
            << QStringList{"<2>", "Offense", "<4>", "Offense", "their note"} << 2 << "<4>" << "<4>\n<10>\r<2>\nok"
            << QStringList{"<2>", " <4>", " <4>", " <10>", " <2>", "ok", "<4>", "Offense", "their note"};
        // The first block is replaced where it stands and a later one for the same layout is
        // removed up to the next marker; the blocks of other layouts keep their order.
        QTest::newRow("second block of the layout dropped")
            << QStringList{"<1>", "Offense", "one", "<2>", "Offense", "a", "<2>", "Defense", "b", "<3>", "Offense"}
            << 2 << "Offense" << "a"
            << QStringList{"<1>", "Offense", "one", "<2>", "Offense", "a", "<3>", "Offense"};
        QTest::newRow("second block at the end dropped")
            << QStringList{"<2>", "Offense", "a", "<1>", "Offense", "<2>", "Defense", "b"} << 2 << "Defense" << "c"
            << QStringList{"<2>", "Defense", "c", "<1>", "Offense"};
        // The side takes exactly one line of the block, so a line break within it becomes a single
        // blank; otherwise its second half would be read back as note text.
        QTest::newRow("side on one line") << QStringList{"<1>", "Offense"} << 1 << "Def\r\nense" << "n"
                                          << QStringList{"<1>", "Def ense", "n"};
    }
    void rewritingBlocks()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, layout);
        QFETCH(QString, side);
        QFETCH(QString, note);
        QTEST(replaceLineupNoteBlock(lines, layout, side, note), "expected");
    }

    // A file holding two blocks for one layout (edited by hand, or by another program) is read by
    // its first block and written back with one; switching to and fro never makes it grow.
    void twoBlocksOfOneLayoutBecomeOne()
    {
        QTemporaryDir dir;
        Switcher s{dir.filePath("eagles.txt")};
        writeFile(s.path, crlf({"<1>", "Offense", "Trips right on two", "<2>", "Offense", "<1>", "Defense",
                                "Cover 3"}));
        LineupSwitchResult result = s.click(layoutPointerX(1));
        QCOMPARE(result.side, std::optional<QString>("Offense"));
        QCOMPARE(result.note, QStringLiteral("Trips right on two"));
        // The side and note go back just as they were read, yet the file changes: saving layout 1
        // drops its second block.
        result = s.click(layoutPointerX(2), *result.side, result.note);
        const QByteArray oneBlock = crlf({"<1>", "Offense", "Trips right on two", "<2>", "Offense"});
        QCOMPARE(readBytes(s.path), oneBlock);
        for (int k = 0; k < 5; ++k) {
            result = s.click(layoutPointerX(1), *result.side, result.note);
            QCOMPARE(result.note, QStringLiteral("Trips right on two"));
            result = s.click(layoutPointerX(2), *result.side, result.note);
        }
        // The loop leaves one empty line more than before, from saving layout 2's empty note. It
        // is dropped again on reading, so later rounds write the same bytes.
        QCOMPARE(readBytes(s.path), crlf({"<1>", "Offense", "Trips right on two", "<2>", "Offense", ""}));
    }

    // A note typed with another layout's marker stays text and leaves that layout's block whole.
    void markerTypedIntoANoteStaysText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("eagles.txt");
        QVERIFY(writeLineupNote(path, 4, "Defense", "four's note").status.ok());
        QVERIFY(writeLineupNote(path, 2, "Offense", "before\r\n<4>\r\nDefense\r\nhijack").status.ok());
        // The second write replaces layout 2's block. Had the typed <4> become a marker, the block
        // would end there and the lines after it would be left behind as a block of their own.
        QVERIFY(writeLineupNote(path, 2, "Offense", "before\r\n<4>\r\nDefense\r\nhijack").status.ok());
        const LineupNoteRead four = readLineupNote(path, 4);
        QCOMPARE(four.block.side, std::optional<QString>("Defense"));
        QCOMPARE(four.block.note, QStringLiteral("four's note"));
        QCOMPARE(readLineupNote(path, 2).block.note, QStringLiteral("before\r\n <4>\r\nDefense\r\nhijack"));
    }

    void copyModeCopiesPlayersNotSideOrNote()
    {
        QTemporaryDir dir;
        Switcher s{dir.filePath("eagles.txt")};
        writeFile(s.path, crlf({"<2>", "Offense", "two", "<5>", "Defense", "five"}));
        s.shown = 2;
        // A key already in the target layout, to show that the copy replaces it: grid[5][1] goes
        // from 44 to 21.
        s.grid[5][1] = 44;
        const LineupSwitchResult result = s.click(layoutPointerX(5), "Offense", "two", tagsOf({"21", "22"}), true);
        QVERIFY(result.copied);
        QCOMPARE(result.layout, 5);
        // The tags come back as they were on the boxes, blanks included, while the grid holds 0
        // for the blank ones.
        QCOMPARE(result.boxTags, tagsOf({"21", "22"}));
        QCOMPARE(result.side, std::optional<QString>("Defense"));
        QCOMPARE(result.note, QStringLiteral("five"));
        QCOMPARE(s.grid[5][1], 21);
        QCOMPARE(s.grid[5][2], 22);
        QCOMPARE(s.grid[5][3], 0);
        QCOMPARE(s.grid[2][1], 21);
        QCOMPARE(readBytes(s.path), crlf({"<2>", "Offense", "two", "<5>", "Defense", "five"}));

        // The source's own cell only ends the copy.
        const LineupSwitchResult own = s.click(layoutPointerX(5), "Defense", "five", tagsOf({"21", "22"}), true);
        QVERIFY(own.copied);
        QCOMPARE(s.grid[5][1], 21);
    }

    // Boxes that show no layout yet are stored nowhere, in copy mode neither.
    void nothingShownStoresNothing()
    {
        QTemporaryDir dir;
        Switcher s{dir.filePath("eagles.txt")};
        // Layout 1 already holds 8, and the boxes show 3. With no layout shown the 3 must be
        // dropped, and the 8 read from the grid into the boxes.
        s.grid[1][1] = 8;
        const LineupSwitchResult result = s.click(QString(), "Off/Def", "", tagsOf({"3"}), true);
        QVERIFY(!result.copied);
        QCOMPARE(s.grid[1][1], 8);
        QCOMPARE(result.boxTags[0], QStringLiteral("8"));
        // Row 0 of the grid belongs to no layout. A store made with shown at 0 would land there,
        // so it must stay zero.
        QCOMPARE(s.grid[0], LineupGrid{}[0]);
    }

    void storingBoxes_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("key");
        // Tags are read as numbers and rounded, a half going to the even neighbour: 2.5 gives 2
        // and 7.5 gives 8. Text that is no number, or a number too large for a key, gives 0.
        QTest::newRow("key") << "12" << 12;
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << " 7.5" << 8;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("N") << "N" << 0;
        QTest::newRow("blanks") << "     " << 0;
        QTest::newRow("beyond a key") << "99999" << 0;
    }
    void storingBoxes()
    {
        QFETCH(QString, tag);
        LineupGrid grid{};
        LineupBoxTags tags;
        // Tag 16 is stored in column 17, the same shift by one as for the first box.
        tags[16] = tag;
        storeLineupBoxes(grid, 6, tags);
        QTEST(grid[6][17], "key");
        storeLineupBoxes(grid, 11, tags); // no such layout
        storeLineupBoxes(grid, 0, tags);
        QCOMPARE(grid[0], LineupGrid{}[0]);
    }

    void teamStem()
    {
        // The stem ends at the first dot, so a.b.tm gives a. A name without a dot keeps the old
        // stem.
        QCOMPARE(lineupTeamStem("eagles.tm", "old"), QStringLiteral("eagles"));
        QCOMPARE(lineupTeamStem("a.b.tm", "old"), QStringLiteral("a"));
        QCOMPARE(lineupTeamStem("noext", "old"), QStringLiteral("old"));
        QCOMPARE(lineupNotesFileName("/data/", "eagles"), QStringLiteral("/data/eagles.txt"));
        // A stem that leads out of the folder gives an empty file name.
        QCOMPARE(lineupNotesFileName("/data/", "../eagles"), QString());
    }

    // A changed note that cannot be written leaves the file whole and switches nothing: the
    // boxes stay out of the layouts and the window keeps the note, for another try. An unchanged
    // note writes nothing, so the same full disk lets the switch go on.
    void failedRewriteKeepsEveryBlock()
    {
        QTemporaryDir dir;
        Switcher s{dir.filePath("eagles.txt")};
        const QByteArray old = crlf({"<1>", "Offense", "one", "<2>", "Defense", "two"});
        writeFile(s.path, old);
        s.shown = 1;
        LineupSwitchResult result;
        {
            // The braces end the cap before the file is read back below. The note is longer than
            // 16 bytes, so its write has to fail.
            FileSizeCap full(16);
            result = s.click(layoutPointerX(2), "Offense", "a longer note than the disk holds", tagsOf({"5"}));
        }
        QVERIFY(!result.switched);
        QVERIFY(result.noteNotWritten);
        QVERIFY(!result.status.ok());
        QVERIFY(!result.status.text.isEmpty());
        QCOMPARE(readBytes(s.path), old);
        // The boxes are stored after the note is written, so the failed write kept the 5 out of
        // layout 1.
        QCOMPARE(s.grid[1][1], 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"eagles.txt"});

        {
            FileSizeCap full(16);
            // Side and note match what layout 1's block holds, so no write is tried under the cap;
            // the 5 now reaches the grid.
            result = s.click(layoutPointerX(2), "Offense", "one", tagsOf({"5"}));
        }
        QVERIFY(result.switched);
        QVERIFY(!result.noteNotWritten);
        QVERIFY(result.status.ok());
        QCOMPARE(readBytes(s.path), old);
        QCOMPARE(s.grid[1][1], 5);
        QCOMPARE(result.layout, 2);
        QCOMPARE(result.side, std::optional<QString>("Defense"));
        QCOMPARE(result.note, QStringLiteral("two"));
    }

    // A notes file that cannot be read is never written over; the switch goes on, once.
    void unreadableFileIsLeftAlone()
    {
        QTemporaryDir dir;
        Switcher s{dir.filePath("eagles.txt")};
        // A folder with the notes file's name cannot be read as a file, and the folder inside it
        // keeps it from being empty.
        QVERIFY(QDir(dir.path()).mkpath("eagles.txt/inside"));
        s.shown = 4;
        const LineupSwitchResult result = s.click(layoutPointerX(6), "Defense", "typed", tagsOf({"2"}));
        QVERIFY(result.switched);
        QVERIFY(!result.status.ok());
        QCOMPARE(result.layout, 6);
        QCOMPARE(result.side, std::optional<QString>());
        QCOMPARE(result.note, QString());
        // Unlike after a failed write, the players of the layout being left are stored although
        // its note could not be saved.
        QCOMPARE(s.grid[4][1], 2);
        QVERIFY(QFileInfo(dir.filePath("eagles.txt/inside")).isDir());
    }

    // A missing file that cannot be made: the defaults are shown and the failure reported once.
    void missingFileInAFolderGone()
    {
        QTemporaryDir dir;
        // The folder named gone is not created by the test, so the notes file can be neither found
        // nor made.
        Switcher s{dir.filePath("gone/eagles.txt")};
        const LineupSwitchResult result = s.click(layoutPointerX(2), "Defense", "typed", tagsOf({"2"}));
        QVERIFY(!result.status.ok());
        QCOMPARE(result.layout, 2);
        QVERIFY(!QFileInfo::exists(s.path));
    }

    // A marker as the file's last line reads as a block without a side and is rewritten in place.
    void markerAsLastLine()
    {
        QTemporaryDir dir;
        Switcher s{dir.filePath("eagles.txt")};
        writeFile(s.path, crlf({"<1>", "Offense", "<2>"}));
        s.shown = 1;
        // Leaving layout 1 with an empty note writes one empty line after its side, which accounts
        // for the empty string in the final comparison.
        const LineupSwitchResult result = s.click(layoutPointerX(2), "Offense", "", tagsOf({}));
        QVERIFY(result.status.ok());
        QCOMPARE(result.side, std::optional<QString>());
        s.click(layoutPointerX(1), "Defense", "two");
        QCOMPARE(readBytes(s.path), crlf({"<1>", "Offense", "", "<2>", "Defense", "two"}));
    }
};

#include "testmain.h"
// Because the Q_OBJECT class is defined in a source file, the .moc include that follows is needed
// to bring in its meta-object code.
BRINDLE_TEST(TestLineupNotes)
#include "tst_lineupnotes.moc"
