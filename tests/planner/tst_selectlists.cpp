/*
 * Checks SelectLists against real files in temporary folders, and its column rules against a
 * table. A cell's plan type, sheet and column decide its kind and, for a list cell, the name of
 * its file. fillSelectList turns that file into items that start with the fixed commands, and it
 * creates the file when there is none. appendEntry and editorText work on the same files, so the
 * tests compare exact bytes as well as the items a later fill returns. Each test that touches
 * files has its own QTemporaryDir, which is removed when the test ends.
 */
#include "planner/selectlists.h"

#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The pick lists: which column has which list file (by number alone), a list filled from its
// file, missing files made with their defaults, and the two writers.
namespace {

// QTemporaryDir::path() ends without a slash, and the folders handed to SelectLists in these tests
// end with one.
QString folderOf(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}

// A fill is expected to begin with these three in this order, ahead of the file's entries and even
// when the file could not be made.
const QStringList Commands{SelectLists::CopyAbove, SelectLists::QuickAdd, SelectLists::EditList};

} // namespace

class TestSelectLists : public QObject {
    Q_OBJECT
private slots:
    void columnsAndTheirFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("kind"); // 0 plain, 1 list, 2 spinner
        QTest::addColumn<QString>("file");
        // Only kind 1 comes with a file name; plain cells and spinners expect an empty one.
        QTest::newRow("practice minutes") << 0 << 1 << 1 << 2 << "";
        QTest::newRow("practice activity") << 0 << 3 << 4 << 1 << "plan4.txt";
        // The column number goes into the name as it is, so an added column gets a file of its
        // own: column 9 gives plan9.txt.
        QTest::newRow("practice added column") << 0 << 2 << 9 << 1 << "plan9.txt";
        QTest::newRow("schedule day") << 1 << 1 << 2 << 1 << "sched2.txt";
        QTest::newRow("schedule time") << 1 << 2 << 3 << 2 << "";
        QTest::newRow("schedule notes") << 1 << 2 << 5 << 1 << "sched5.txt";
        QTest::newRow("league team name") << 2 << 1 << 1 << 1 << "planteam.dat";
        QTest::newRow("league team file") << 2 << 1 << 5 << 1 << "league5.txt";
        // League names carry the column but not the sheet. Phone on sheet 1 and location on sheet
        // 2 are both column 3 and so share league3.txt, and an entry added for one is offered for
        // the other.
        QTest::newRow("league phone") << 2 << 1 << 3 << 1 << "league3.txt";
        QTest::newRow("league location") << 2 << 2 << 3 << 1 << "league3.txt";
        // Team columns on different sheets, and in different plan types, all lead to planteam.dat
        // whatever their column number.
        QTest::newRow("league home") << 2 << 2 << 4 << 1 << "planteam.dat";
        QTest::newRow("league visitors") << 2 << 2 << 6 << 1 << "planteam.dat";
        QTest::newRow("league score") << 2 << 2 << 7 << 2 << "";
        QTest::newRow("league umpire") << 2 << 2 << 8 << 1 << "league8.txt";
        QTest::newRow("standings team") << 2 << 3 << 1 << 1 << "planteam.dat";
        QTest::newRow("standings games back") << 2 << 3 << 5 << 2 << "";
        QTest::newRow("standings notes") << 2 << 3 << 8 << 1 << "league8.txt";
        // A sheet number the plan type does not have gives a plain cell with no file.
        QTest::newRow("league, no such sheet") << 2 << 4 << 1 << 0 << "";
        QTest::newRow("players name") << 3 << 1 << 1 << 1 << "draft1_1.txt";
        // Draft names carry the sheet and the column, here 2 and 4, so equal columns on two sheets
        // keep separate lists, unlike the league ones.
        QTest::newRow("ratings height") << 3 << 2 << 4 << 1 << "draft2_4.txt";
        QTest::newRow("ratings team") << 3 << 2 << 2 << 1 << "planteam.dat";
        QTest::newRow("ratings speed") << 3 << 2 << 7 << 2 << "";
        QTest::newRow("ratings added column") << 3 << 2 << 12 << 1 << "draft2_12.txt";
        QTest::newRow("draft name") << 3 << 3 << 1 << 1 << "draft3_1.txt";
        QTest::newRow("draft team") << 3 << 3 << 2 << 1 << "planteam.dat";
        QTest::newRow("draft rating") << 3 << 3 << 3 << 2 << "";
        QTest::newRow("other") << 4 << 1 << 2 << 0 << "";
    }
    void columnsAndTheirFiles()
    {
        QFETCH(int, type);
        QFETCH(int, sheet);
        QFETCH(int, column);
        QFETCH(int, kind);
        QFETCH(QString, file);
        QCOMPARE(int(SelectLists::cellKind(PlanType(type), sheet, column)), kind);
        QCOMPARE(SelectLists::listFileName(PlanType(type), sheet, column), file);
    }

    void fillFromTheFile()
    {
        QTemporaryDir dir;
        // The empty second line and the two leading spaces must both survive, as entries are
        // neither skipped nor trimmed. The final line end closes the last entry and does not start
        // an empty one.
        writeFile(dir.filePath("plan4.txt"), "Stretching\r\n\r\n  Tackling drill\r\n");
        const SelectLists::ListFill fill = SelectLists::fillSelectList(folderOf(dir), QStringLiteral("plan4.txt"));
        QVERIFY(fill.status.ok());
        QVERIFY(!fill.created);
        QCOMPARE(fill.items, Commands + QStringList({"Stretching", "", "  Tackling drill"}));
        // The team layout drops the usual commands at the front, puts its own two there and adds
        // the help entry after the last name.
        QCOMPARE(SelectLists::teamFileLayout(fill.items),
                 QStringList({"<Browse>", "<Edit List>", "Stretching", "", "  Tackling drill", "<Help>"}));
    }

    void missingFilesAreMade_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("defaults");
        QTest::addColumn<QByteArray>("bytes");
        // Kept apart from the defaults because the fill that makes a file and the next one that
        // reads it can differ, as the empty entry case shows.
        QTest::addColumn<QStringList>("nextFill");
        // A list without defaults still gets its file, with no bytes in it.
        QTest::newRow("plain") << "plan4.txt" << QStringList() << QByteArray() << QStringList();
        QTest::newRow("no weekdays for the Day list") << "sched2.txt" << QStringList() << QByteArray()
                                                      << QStringList();
        QTest::newRow("team names") << "planteam.dat" << QStringList() << QByteArray() << QStringList();
        QTest::newRow("hands") << "draft2_4.txt" << QStringList{"Righty", "Lefty", "Both"}
                               << QByteArray("Righty\r\nLefty\r\nBoth\r\n") << QStringList{"Righty", "Lefty", "Both"};
        // The first fill offers one empty entry, but the file is written with two line ends.
        // Reading it back therefore gives two empty entries.
        QTest::newRow("one empty entry") << "draft2_5.txt" << QStringList{""} << QByteArray("\r\n\r\n")
                                         << QStringList{"", ""};
        const QStringList positions{"Center", "Shooting Guard", "Point Guard", "Small Forward", "Forward", "Defense",
                                    "Offense"};
        QTest::newRow("positions") << "draft2_6.txt" << positions
                                   << QByteArray("Center\r\nShooting Guard\r\nPoint Guard\r\nSmall Forward\r\n"
                                                 "Forward\r\nDefense\r\nOffense\r\n")
                                   << positions;
    }
    void missingFilesAreMade()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, defaults);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, nextFill);
        QTemporaryDir dir;
        const SelectLists::ListFill fill = SelectLists::fillSelectList(folderOf(dir), file);
        QVERIFY(fill.status.ok());
        QVERIFY(fill.created);
        QCOMPARE(fill.items, Commands + defaults);
        QCOMPARE(readBytes(dir.filePath(file)), bytes);
        // The file exists by now, so this fill reads it instead of making it, and the created flag
        // has to be false.
        const SelectLists::ListFill again = SelectLists::fillSelectList(folderOf(dir), file);
        QVERIFY(!again.created);
        QCOMPARE(again.items, Commands + nextFill);
    }

    void aFolderThatCannotTakeTheFile()
    {
        QTemporaryDir dir;
        // The folder itself does not exist, so the list file cannot be written into it.
        const QString missing = dir.filePath(QStringLiteral("gone/"));
        const SelectLists::ListFill fill = SelectLists::fillSelectList(missing, QStringLiteral("draft2_4.txt"));
        QVERIFY(!fill.status.ok());
        QVERIFY(!fill.created);
        // The defaults for this list, Righty, Lefty and Both, are left out when their file cannot
        // be made. The commands remain, and the missing folder is not created either.
        QCOMPARE(fill.items, Commands);
        QVERIFY(!QFile::exists(missing));
    }

    void quickAddAndTheEditor()
    {
        QTemporaryDir dir;
        // There is no league3.txt yet, so the first append also has to make the file. The spaces
        // around the entry are kept, and each entry ends with CR LF.
        QVERIFY(SelectLists::appendEntry(folderOf(dir), QStringLiteral("league3.txt"), QStringLiteral(" Field 1 "))
                    .ok());
        QVERIFY(SelectLists::appendEntry(folderOf(dir), QStringLiteral("league3.txt"), QStringLiteral("Field 2")).ok());
        QCOMPARE(readBytes(dir.filePath("league3.txt")), QByteArray(" Field 1 \r\nField 2\r\n"));
        QCOMPARE(SelectLists::fillSelectList(folderOf(dir), QStringLiteral("league3.txt")).items,
                 Commands + QStringList({" Field 1 ", "Field 2"}));

        const SelectLists::EditorText text = SelectLists::editorText(folderOf(dir), QStringLiteral("league3.txt"));
        QVERIFY(!text.missing);
        QCOMPARE(text.text, QStringLiteral(" Field 1 \r\nField 2\r\n"));
        // Asking for the editor's text only reports that the file is missing. Unlike a fill, it
        // must not create it.
        const SelectLists::EditorText none = SelectLists::editorText(folderOf(dir), QStringLiteral("league4.txt"));
        QVERIFY(none.missing);
        QCOMPARE(none.text, QString());
        QVERIFY(!QFile::exists(dir.filePath("league4.txt")));
        QCOMPARE(SelectLists::NewListMessage, QStringLiteral("A new selection file will be created for this column"));
    }

    void namesIgnoreLetterCase()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("PLAN5.TXT"), "Coach Smith\r\n");
        const SelectLists::ListFill fill = SelectLists::fillSelectList(folderOf(dir), QStringLiteral("plan5.txt"));
        QCOMPARE(fill.items, Commands + QStringList{"Coach Smith"});
        // The fill asked for plan5.txt and used PLAN5.TXT. A single file in the folder shows that
        // no second one was made under the lower case name, which a file system that tells cases
        // apart would allow.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"PLAN5.TXT"});
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSelectLists)
#include "tst_selectlists.moc"
