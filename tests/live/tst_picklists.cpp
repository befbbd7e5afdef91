/*
 * Checks the pick lists for entering a live game: the built-in ones, those made from team entries
 * and those read from files. The readers return a ListFileRead with the items and whether the file
 * opened; the list builders take it and decide between the file's items and the defaults. A
 * missing file is therefore an ordinary input to the builders, not a failure. The tests share no
 * state, and most expectations are whole lists, because order, blanks and the closing "Add.." all
 * count.
 */
#include "live/picklists.h"

#include "games/playline.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QString dataFile(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name);
}

} // namespace

class TestLivePickLists : public QObject {
    Q_OBJECT
private slots:
    void defaultLists()
    {
        // The two empty entries part the runs from the passes and the passes from "Add..".
        const QStringList plays{"right end",    "right tackle", "right guard", "middle",      "left guard",
                                "left tackle",  "left end",     "",            "short right", "med right",
                                "long right",   "deep right",   "short middle", "med middle", "long middle",
                                "deep middle",  "short left",   "med left",    "long left",   "deep left",
                                "",             "Add.."};
        QCOMPARE(defaultLivePlays(), plays);
        QCOMPARE(defaultFormations(), QStringList({"", "shotgun", "tight", "split right", "split left", "spread",
                                                   "wing right", "wing left", "double wing", "wildcat", "Add.."}));
        // The first entry is one blank, not an empty string as in the formations, and the
        // comparison tells them apart.
        QCOMPARE(defaultDefenses(), QStringList({" ", "4-4", "4-3", "5-3", "5-4", "6-3", "goal", "Add.."}));
    }

    void playEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("isPlay");
        QTest::addColumn<QString>("name");
        QTest::newRow("pseudo-player") << "play: Sweep Right" << true << "Sweep Right";
        QTest::newRow("any letter case") << "PLAY: Dive" << true << "Dive";
        // The marker is found anywhere in the entry, and what stands before it, here the number,
        // is left out of the name.
        QTest::newRow("inside the entry") << "12 play: Dive" << true << "Dive";
        // The name starts one character after the colon. That is normally the blank; here it is
        // the "S", so "weep" remains.
        QTest::newRow("one character dropped, whatever it is") << "Play:Sweep" << true << "weep";
        // Comma and colon go but the blank between the words stays, so "Hook, Ladder:2" becomes
        // "Hook Ladder2".
        QTest::newRow("separators dropped") << "play: Hook, Ladder:2" << true << "Hook Ladder2";
        QTest::newRow("player") << "9 Joe Bloggs" << false << "";
        // An entry that is no play gives an empty name.
        QTest::newRow("no colon") << "play Sweep" << false << "";
    }
    void playEntries()
    {
        QFETCH(QString, entry);
        QFETCH(bool, isPlay);
        QFETCH(QString, name);
        QCOMPARE(isPlayEntry(entry), isPlay);
        QCOMPARE(playNameOfEntry(entry), name);
    }

    void ownTeam()
    {
        // Both groups of entries are merged in order and then split: plays go to their own list,
        // the rest to the players. "Sweep" occurs in both groups and is listed once; "|" and "~"
        // are dropped from the players' names.
        const OwnTeamLists lists = ownTeamLists({"9 Joe Bloggs", "play: Sweep", "12 Sam|Hill"},
                                                {"PLAY: Sweep", "play: Dive", "3 Al~"});
        QCOMPARE(lists.players,
                 QStringList({"", "9 Joe Bloggs", "12 SamHill", "3 Al", "------------", "Add Player.."}));
        // The plays come without a blank in front or "Add.." behind; what follows them is worked
        // out by ownPlayListTail.
        QCOMPARE(lists.plays, QStringList({"Sweep", "Dive"}));

        const OwnTeamLists empty = ownTeamLists({}, {});
        QCOMPARE(empty.players, QStringList({"", "------------", "Add Player.."}));
        QVERIFY(empty.plays.isEmpty());
    }

    void opponentPlayers()
    {
        const QStringList list = opponentPlayerList();
        // One blank, "Opponents", "00" and the numbers 1 to 99 make 102 entries. Number n stands
        // at index n + 2, so 9 is at 11 and 99 at 101.
        QCOMPARE(list.size(), 102);
        QCOMPARE(list.mid(0, 5), QStringList({"", "Opponents", "00 Player", "1 Player", "2 Player"}));
        QCOMPARE(list.at(11), QStringLiteral("9 Player"));
        QCOMPARE(list.at(12), QStringLiteral("10 Player"));
        QCOMPARE(list.last(), QStringLiteral("99 Player"));
    }

    void penalties_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("none of the five")
            << QStringList{"Holding", "Offsides"}
            << QStringList{"Holding",  "Offsides",    "illegal shift",      "12 On-field",
                           "Encroachment", "Tripping", "Roughing the Passer"};
        // Letter case is ignored when looking for a fixed name among the user's; the user's
        // spelling and place are kept and the fixed one is not added.
        QTest::newRow("one already there, other case")
            << QStringList{"TRIPPING", "Holding"}
            << QStringList{"TRIPPING", "Holding", "illegal shift", "12 On-field", "Encroachment",
                           "Roughing the Passer"};
        QTest::newRow("two already there")
            << QStringList{"Illegal Shift", "roughing the passer"}
            << QStringList{"Illegal Shift", "roughing the passer", "12 On-field", "Encroachment", "Tripping"};
        QTest::newRow("no user names") << QStringList{}
                                       << QStringList{"illegal shift", "12 On-field", "Encroachment", "Tripping",
                                                      "Roughing the Passer"};
    }
    void penalties()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, list);
        QCOMPARE(penaltyList(names), list);
    }

    void choiceListFiles()
    {
        const ListFileRead formations = readChoiceListFile(dataFile("formation.dat"));
        QVERIFY(formations.opened);
        QVERIFY2(formations.errorString.isEmpty(), qPrintable(formations.errorString));
        // Whole lines, blanks and all.
        QCOMPARE(formations.items, QStringList({"shotgun", "  pistol ", "I:right>strong", "", "trips|bunch"}));
        QCOMPARE(formationList(formations),
                 QStringList({"shotgun", "  pistol ", "I:right>strong", "", "trips|bunch", "Add.."}));

        // A file that opens but holds nothing gives a list with "Add.." alone. The defaults depend
        // on whether the file opened, not on whether it has items.
        const ListFileRead empty = readChoiceListFile(dataFile("empty.dat"));
        QVERIFY(empty.opened);
        QCOMPARE(defenseList(empty), QStringList({"Add.."}));

        // The test needs this file to be absent from the test data; adding a defense.dat there
        // would break it.
        const ListFileRead missing = readChoiceListFile(dataFile("defense.dat"));
        QVERIFY(!missing.opened);
        QVERIFY(!missing.errorString.isEmpty());
        QCOMPARE(formationList(missing), defaultFormations());
        QCOMPARE(defenseList(missing), defaultDefenses());
    }

    void playbookListFiles()
    {
        const ListFileRead plays = readPlaybookListFile(dataFile("livep1.pbk"));
        QVERIFY(plays.opened);
        QVERIFY2(plays.errorString.isEmpty(), qPrintable(plays.errorString));
        // Commas and line ends end items; an empty line and a trailing comma leave empty ones.
        const QStringList items{"Dive", "Sweep", "Hook, Ladder", "Counter", "", "BootLeft", "Screen", "", "Draw"};
        QCOMPARE(plays.items, items);
        // Nothing is in the list yet, so the tail brings its own blank in front.
        QCOMPARE(opponentPlayListTail({}, plays), QStringList{""} + items + QStringList{"Add.."});

        const ListFileRead missing = readPlaybookListFile(dataFile("livep2.pbk"));
        QVERIFY(!missing.opened);
        QCOMPARE(opponentPlayListTail({}, missing), defaultLivePlays());
    }

    // The opponent's play list after a loaded opponent team file gave it its plays (a blank
    // first, then the plays): the file's plays follow only while there are at most two entries,
    // and never a second blank.
    void opponentPlayTail_data()
    {
        QTest::addColumn<QStringList>("soFar");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QStringList>("tail");
        const QStringList items{"Dive", "Sweep", "Hook, Ladder", "Counter", "", "BootLeft", "Screen", "", "Draw"};
        // The rows go through the length of the list so far. At 0 a blank and the file's plays
        // follow, at 1 and 2 the plays alone, and at 3 only "Add..".
        QTest::newRow("no team file") << QStringList{} << true << QStringList{""} + items + QStringList{"Add.."};
        QTest::newRow("team file without plays") << QStringList{""} << true << items + QStringList{"Add.."};
        QTest::newRow("team file with one play") << QStringList{"", "Option"} << true << items + QStringList{"Add.."};
        QTest::newRow("team file with two plays") << QStringList{"", "Option", "Trap"} << true << QStringList{"Add.."};
        // With three entries and no file the tail is empty, without even "Add..".
        QTest::newRow("two plays, no file") << QStringList{"", "Option", "Trap"} << false << QStringList{};
        QTest::newRow("no plays, no file") << QStringList{""} << false << defaultLivePlays();
    }
    void opponentPlayTail()
    {
        QFETCH(QStringList, soFar);
        QFETCH(bool, withFile);
        QFETCH(QStringList, tail);
        const ListFileRead file = readPlaybookListFile(dataFile(withFile ? "livep1.pbk" : "livep2.pbk"));
        QCOMPARE(opponentPlayListTail(soFar, file), tail);
    }

    void ownPlayTail_data()
    {
        QTest::addColumn<int>("ownPlays");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QStringList>("tail");
        const QStringList items{"Dive", "Sweep", "Hook, Ladder", "Counter", "", "BootLeft", "Screen", "", "Draw"};
        // Own plays are counted without a blank, and unlike the opponent's tail this one brings
        // none, even at 0. Two plays still let the file's follow, three do not.
        QTest::newRow("no own plays, file") << 0 << true << items + QStringList{"Add.."};
        QTest::newRow("two own plays, file") << 2 << true << items + QStringList{"Add.."};
        QTest::newRow("three own plays, file") << 3 << true << QStringList{"Add.."};
        QTest::newRow("two own plays, no file") << 2 << false << defaultLivePlays();
        QTest::newRow("three own plays, no file") << 3 << false << QStringList{};
    }
    void ownPlayTail()
    {
        QFETCH(int, ownPlays);
        QFETCH(bool, withFile);
        QFETCH(QStringList, tail);
        const ListFileRead file = readPlaybookListFile(dataFile(withFile ? "livep1.pbk" : "livep2.pbk"));
        QCOMPARE(ownPlayListTail(ownPlays, file), tail);
    }

    void cleaning_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("choice");
        QTest::newRow("plain") << "dive, sweep" << "dive, sweep" << "dive, sweep";
        // A colon is taken out of a play's name but stays in a formation's or other choice.
        QTest::newRow("colon") << "I:right" << "Iright" << "I:right";
        QTest::newRow("tab") << "a\tb" << "ab" << "ab";
        // Line breaks are dropped from plays only, whereas the tab above goes from both.
        QTest::newRow("line breaks") << "a\r\nb" << "ab" << "a\r\nb";
        // These signs stay in both kinds of name, though ownTeamLists drops "|" and "~" from
        // players.
        QTest::newRow("log separators kept") << " |~>&@= " << " |~>&@= " << " |~>&@= ";
    }
    void cleaning()
    {
        QFETCH(QString, name);
        QFETCH(QString, play);
        QFETCH(QString, choice);
        QCOMPARE(cleanPlayName(name), play);
        QCOMPARE(cleanChoiceName(name), choice);
    }

    // Refused are exactly the characters that the roster drops from an added name.
    void refusedNameCharacters()
    {
        for (int code = 1; code < 256; ++code) {
            const QChar c(code);
            // Tab, CR and LF count as spaces for isSpace but must still be compared, so they are
            // let through here.
            if (c.isSpace() && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                continue; // blanks at the ends are trimmed, not dropped
            const QString name = QStringLiteral("12 Ann") + c + QStringLiteral("Lee");
            // The expected answer comes from the cleaning itself, so a change to one set of
            // characters without the other fails here.
            QCOMPARE(holdsRefusedNameCharacter(name), PlayLine::cleanAddedName(name) != name);
        }
        // The loop skips the plain blank, so it is checked by itself.
        QVERIFY(!holdsRefusedNameCharacter(QStringLiteral("12 Ann Lee")));
        QVERIFY(holdsRefusedNameCharacter(QStringLiteral("12 Ann\tLee")));
    }

    // Someone else's file: any bytes, a very long line; nothing that breaks a log line is kept.
    void foreignPlaybookFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.pbk"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes("dive\tleft:2,");
        // The zero byte is built by count, because a string literal appended as a C string would
        // end at it. The lone CR before "last" must end an item just as CR LF does.
        bytes += QByteArray(1, '\0') + "\xff\x01\r\n" + QByteArray(200000, 'x') + "\rlast";
        file.write(bytes);
        // Closing writes out what is still buffered; otherwise the reader could find a shorter
        // file.
        file.close();
        const ListFileRead read = readPlaybookListFile(path);
        QVERIFY(read.opened);
        // A lower bound leaves open how the odd bytes are split, while the first and last items
        // are checked exactly.
        QVERIFY(read.items.size() >= 3);
        QCOMPARE(read.items.first(), QStringLiteral("diveleft2"));
        QCOMPARE(read.items.last(), QStringLiteral("last"));
        for (const QString &item : read.items)
            QVERIFY(!item.contains(QLatin1Char(':')) && !item.contains(QLatin1Char('\t')));
    }

    void editorText_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("saved");
        // The blank in front and "Add.." are left out of the editor's text; the saved lines lose
        // the blank but keep "Add..".
        QTest::newRow("blank first") << QStringList{"", "dive", "sweep", "Add.."} << "dive\r\nsweep\r\n"
                                     << QStringList{"dive", "sweep", "Add.."};
        QTest::newRow("blanks only") << QStringList{"  ", "Add.."} << "" << QStringList{"Add.."};
        // Every "Add.." is missing from the text, even the one in the middle, but both are saved.
        // An empty entry after the first play stays in both results.
        QTest::newRow("play first, Add.. inside") << QStringList{"dive", "Add..", "", "sweep", "Add.."}
                                                  << "dive\r\n\r\nsweep\r\n"
                                                  << QStringList{"dive", "Add..", "", "sweep", "Add.."};
    }
    void editorText()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, text);
        QFETCH(QStringList, saved);
        QCOMPARE(playListEditorText(list), text);
        QCOMPARE(playListSaveLines(list), saved);
    }

    void rebuilt_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("list");
        const QStringList d = defaultPlayList();
        // The default plays are put in while the list has at most two entries before "Add..". Side
        // 0 gets a blank in front that counts: blank and "dive" make two, so the defaults follow;
        // blank, "a" and "b" make three, so they do not.
        QTest::newRow("side 0, one play") << 0 << QStringList{"dive"}
                                          << QStringList{"", "dive"} + d + QStringList{"Add.."};
        QTest::newRow("side 0, two plays") << 0 << QStringList{"a", "b"} << QStringList{"", "a", "b", "Add.."};
        // The file's own empty entry is kept behind the added blank and counts too, which makes
        // three.
        QTest::newRow("side 0, empty entries kept") << 0 << QStringList{"", "a"} << QStringList{"", "", "a", "Add.."};
        // Side 1 has no blank in front, so two plays still bring the defaults and it takes a third
        // to keep them out.
        QTest::newRow("side 1, two plays") << 1 << QStringList{"a", "b"}
                                           << QStringList{"a", "b"} + d + QStringList{"Add.."};
        QTest::newRow("side 1, three plays") << 1 << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c", "Add.."};
        // Blanks at the start are dropped before counting, which leaves one entry.
        QTest::newRow("side 1, blanks first") << 1 << QStringList{"", " ", "dive"}
                                              << QStringList{"dive"} + d + QStringList{"Add.."};
        QTest::newRow("side 1, blank after four")
            << 1 << QStringList{"a", "b", "c", "d", "", "e"} << QStringList{"a", "b", "c", "d", "", "e", "Add.."};
    }
    void rebuilt()
    {
        QFETCH(int, side);
        QFETCH(QStringList, items);
        QFETCH(QStringList, list);
        // The struct is filled by hand as if a file had been read, so these rows need no files in
        // the test data.
        ListFileRead file;
        file.opened = true;
        file.items = items;
        QCOMPARE(rebuiltPlayList(side, file), list);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLivePickLists)
#include "tst_picklists.moc"
