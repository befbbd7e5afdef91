/*
 * Runs the export and import of one play on files in a temporary folder and compares the results
 * byte for byte with fixture files. The caller supplies what importPlay needs: the name, and the
 * highest number the playbook uses, from which the new number follows. The rewriting of one line
 * is tested apart from the file work, through renumberedPlayLine. The other tests cover imports
 * that must leave the playbook as it was, and one into a playbook without a final line end.
 */
#include "playbook/playbookfiles.h"
#include "playbook/playexport.h"

#include "playbookfixture.h"

#include <QTemporaryDir>
#include <QTest>

// The single-play file carries one play's lines unchanged; an import renumbers and renames them
// and appends all of them or none.
Q_DECLARE_METATYPE(PlayImportOutcome)
Q_DECLARE_METATYPE(PlayNameCheck)

class TestPlayFile : public QObject {
    Q_OBJECT
private slots:
    // Play 7 beside 17 and 70: only the lines whose key's play part reads 7.
    void exportPlay7()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("blitz.ply");
        QVERIFY(exportPlay(playbookData("exportsource.sit"), out, "Blitz", 7).ok());
        QCOMPARE(readBytes(out), readBytes(playbookData("play7.ply")));
    }

    void importAsPlay12()
    {
        QTemporaryDir dir;
        const QString book = copyPlaybookData(dir.path(), "importbase.sit");
        const PlayFileTitle title = readPlayFileTitle(playbookData("play7.ply"));
        QVERIFY(title.status.ok());
        QCOMPARE(title.title, QStringLiteral("Blitz"));
        // 11 is the highest number in use, so the play gets 11 + 1 = 12 in place of its own 7.
        const PlayImport result = importPlay(playbookData("play7.ply"), book, title.title, 11);
        QCOMPARE(result.outcome, PlayImportOutcome::Imported);
        QCOMPARE(result.playNumber, 12);
        QCOMPARE(readBytes(book), readBytes(playbookData("imported.sit")));
        QCOMPARE(readPlayList(book).highestPlayNumber, 12);
    }

    void renumbering_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("renumbered");
        // Only the last part of the key changes, 3:0:7 to 3:0:12; the name is field 3, counting
        // the key as field 0.
        QTest::newRow("step") << "3:0:7|A|B|Old|rest" << "3:0:12|A|B|Blitz|rest";
        // A key starting with -1 marks a settings line, whose name stands one field later, in
        // field 4.
        QTest::newRow("settings") << "-1:0:7|A|B|C|Old|rest" << "-1:0:12|A|B|C|Blitz|rest";
        QTest::newRow("nothing after the name") << "0:0:3|1|0|Old|" << "0:0:12|1|0|Blitz|";
        // The name must be closed by a bar: the row above has one and passes, this one gives no
        // line.
        QTest::newRow("no name field") << "0:0:3|1|0|Old" << "";
        QTest::newRow("one colon") << "0:3|1|0|Old|" << "";
        QTest::newRow("the empty line") << "|" << "";
    }
    void renumbering()
    {
        QFETCH(QString, line);
        QFETCH(QString, renumbered);
        // An empty expected string stands for a refused line, since no value turns into an empty
        // QString.
        QCOMPARE(renumberedPlayLine(line, 12, "Blitz").value_or(QString()), renumbered);
    }

    // Nothing is appended, and no number is used, unless the whole play file can be imported.
    void refusedImports_data()
    {
        QTest::addColumn<QStringList>("playFile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("highest");
        QTest::addColumn<PlayImportOutcome>("outcome");
        const QStringList play7{"Blitz", "0:0:7|1|0|Old|n|1|1|", "-1:0:7|1|-1| 0|Old| 11| 0|"};
        // The line before the bad one is good, so an import that wrote line by line would already
        // have changed the playbook.
        QTest::newRow("malformed last line") << QStringList{play7[0], play7[1], "1:0:7|2|0"} << "Blitz" << 11
                                             << PlayImportOutcome::Malformed;
        QTest::newRow("malformed first line") << QStringList{play7[0], "junk", play7[1]} << "Blitz" << 11
                                              << PlayImportOutcome::Malformed;
        QTest::newRow("comma") << play7 << "Blitz, left" << 11 << PlayImportOutcome::BadName;
        QTest::newRow("bar") << play7 << "Blitz|left" << 11 << PlayImportOutcome::BadName;
        // The next number would be 32768, more than a signed 16-bit integer holds.
        QTest::newRow("numbers used up") << play7 << "Blitz" << 32767 << PlayImportOutcome::NoNumberLeft;
        QTest::newRow("empty play file") << QStringList{} << "Blitz" << 11 << PlayImportOutcome::Failed;
    }
    void refusedImports()
    {
        QFETCH(QStringList, playFile);
        QFETCH(QString, name);
        QFETCH(int, highest);
        QTemporaryDir dir;
        const QString book = copyPlaybookData(dir.path(), "importbase.sit");
        const QString ply = dir.filePath("play.ply");
        writeFile(ply, crlf(playFile));
        QTEST(importPlay(ply, book, name, highest).outcome, "outcome");
        QCOMPARE(readBytes(book), readBytes(playbookData("importbase.sit")));
    }

    // A missing playbook is an error here and is not created by the import.
    void importNeedsThePlaybook()
    {
        QTemporaryDir dir;
        const PlayImport result = importPlay(playbookData("play7.ply"), dir.filePath("gone.sit"), "Blitz", 0);
        QCOMPARE(result.outcome, PlayImportOutcome::Failed);
        QVERIFY(!playbookFileExists(dir.filePath("gone.sit")));
    }

    // A playbook whose last line lacks its line end does not swallow the first imported line.
    void importAfterAnUnendedLine()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("book.sit");
        writeFile(book, "Book\r\n-1:0:1|1|");
        QCOMPARE(importPlay(playbookData("play7.ply"), book, "Blitz", 1).outcome, PlayImportOutcome::Imported);
        // Play 1 was there and the import adds play 2, its first key starting a line of its own.
        QCOMPARE(readPlayList(book).plays.size(), std::size_t(2));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPlayFile)
#include "tst_playfile.moc"
