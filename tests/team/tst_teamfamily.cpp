/*
 * Checks how TeamFamily finds the files of one team from a folder and a stem, whatever their
 * letter case on disk. The tests first fill a temporary folder with empty files, then build a
 * family over it and compare the paths and numbers it reports, so names alone decide membership.
 * One test puts names side by side that differ just in letter case, which needs a file system that
 * keeps them apart.
 */
#include "team/teamfamily.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// QVERIFY2 returns from this helper alone, so after a failed open the calling test runs on,
// already marked as failed. A name may include a sub-folder, which must exist beforehand because
// QFile creates no folders.
void touch(const QTemporaryDir &dir, const QStringList &names)
{
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    }
}

// QMap keeps its keys sorted, so the result is ascending and can be compared with a plain list,
// whatever order the folder was read in.
QList<int> numbers(const QMap<int, QString> &members)
{
    return members.keys();
}

} // namespace

class TestTeamFamily : public QObject {
    Q_OBJECT
private slots:
    void membersInAnyLetterCase()
    {
        QTemporaryDir dir;
        touch(dir, {"Sample.TM", "sample.car", "SAMPLE.GAM", "sample.Def", "sample.bks", "other.tm", "notes.txt"});
        const TeamFamily family(dir.path(), QStringLiteral("sample"));
        const QString folder = dir.path() + QLatin1Char('/');
        QCOMPARE(family.folder(), folder);
        QCOMPARE(family.path(QStringLiteral(".tm")), folder + "Sample.TM");
        QCOMPARE(family.path(QStringLiteral(".CAR")), folder + "sample.car");
        QCOMPARE(family.path(QStringLiteral(".gam")), folder + "SAMPLE.GAM");
        QVERIFY(family.has(QStringLiteral(".DEF")));
        QVERIFY(!family.has(QStringLiteral(".bak")));
        QVERIFY(!family.has(QString()));
        // The order goes by character code, capitals before small letters: "SA", "Sa", "sa", and
        // then ".D" before ".b". The two files with other stems are left out.
        QCOMPARE(family.allFiles(), (QStringList{folder + "SAMPLE.GAM", folder + "Sample.TM", folder + "sample.Def",
                                                 folder + "sample.bks", folder + "sample.car"}));
    }

    void exactSpellingPreferred_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("found");
        QTest::newRow("upper case as asked") << ".CAR" << "sample.CAR";
        QTest::newRow("lower case as asked") << ".car" << "sample.car";
        QTest::newRow("neither spelling: the first in order") << ".Car" << "sample.CAR";
        // Sample.gam has the suffix as asked and sorts first, yet sample.GAM wins: the spelling of
        // the stem weighs more than that of the suffix.
        QTest::newRow("the stem as given before another spelling of it") << ".gam" << "sample.GAM";
        QTest::newRow("only another stem spelling") << ".def" << "SAMPLE.def";
    }

    void exactSpellingPreferred()
    {
        QTemporaryDir dir;
        touch(dir, {"sample.CAR", "sample.car", "Sample.gam", "sample.GAM", "SAMPLE.def"});
        // The folder is given with its slash here and without it elsewhere; the paths must come
        // out the same, with no doubled slash.
        const TeamFamily family(dir.path() + QLatin1Char('/'), QStringLiteral("sample"));
        QFETCH(QString, suffix);
        QFETCH(QString, found);
        QCOMPARE(family.path(suffix), dir.filePath(found));
    }

    void numberedMembers()
    {
        QTemporaryDir dir;
        // 4294967304 is 2^32 + 8 and would wrap round to 8 in 32 bits, so the missing 8 below
        // shows that too large a number is refused, not cut. The largest int, 2147483647, is still
        // accepted.
        touch(dir, {"sample.1", "sample.2", "Sample.3", "SAMPLE.4", "sample.5", "sample.7", "sample.30",
                    "sample.07", "sample.0", "sample.-1", "sample.+6", "sample. 8", "sample.1a", "sample.\u0669",
                    "sample.2147483647", "sample.2147483648", "sample.4294967304", "sample.99999999999",
                    "sample.l1", "Sample.L2", "sample.l01", "sample.l0", "sample.l", "sample.lud",
                    "sample.g3", "SAMPLE.G12", "sample.g03", "sample.gam", "sample.tm"});
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sample.9")));
        const TeamFamily family(dir.path(), QStringLiteral("sample"));
        QCOMPARE(numbers(family.playerFiles()), (QList<int>{1, 2, 3, 4, 5, 7, 30, 2147483647}));
        QCOMPARE(family.playerFiles().value(3), dir.filePath(QStringLiteral("Sample.3")));
        // sample.07 would claim the same key, so a number with a leading zero must not count or it
        // could displace this file.
        QCOMPARE(family.playerFiles().value(7), dir.filePath(QStringLiteral("sample.7")));
        QCOMPARE(numbers(family.worksheets()), (QList<int>{1, 2}));
        QCOMPARE(family.worksheets().value(1), dir.filePath(QStringLiteral("sample.l1")));
        QCOMPARE(family.worksheets().value(2), dir.filePath(QStringLiteral("Sample.L2")));
        QCOMPARE(numbers(family.gameLogs()), (QList<int>{3, 12}));
        QCOMPARE(family.gameLogs().value(3), dir.filePath(QStringLiteral("sample.g3")));
        // Every file named after the team is a member, numbered or not; a folder is not.
        QCOMPARE(family.allFiles().size(), 29);
        QVERIFY(!family.allFiles().contains(dir.filePath(QStringLiteral("sample.9"))));
    }

    void stemThatIsAPrefixOfAnother()
    {
        QTemporaryDir dir;
        touch(dir, {"sam.tm", "sam.1", "sam.l2", "sample.tm", "sample.1", "sample.2", "SAMPLE.CAR", "sam", "sam.", "samx.3"});
        const TeamFamily sam(dir.path(), QStringLiteral("sam"));
        QCOMPARE(sam.allFiles(), (QStringList{dir.filePath("sam.1"), dir.filePath("sam.l2"), dir.filePath("sam.tm")}));
        QCOMPARE(numbers(sam.playerFiles()), QList<int>{1});
        QCOMPARE(sam.path(QStringLiteral(".tm")), dir.filePath(QStringLiteral("sam.tm")));
        QVERIFY(!sam.has(QStringLiteral(".CAR")));
        // "sam" and "ple.tm" join to the name of an existing file, so matching on the joined text
        // alone would wrongly accept it.
        QVERIFY(!sam.has(QStringLiteral("ple.tm")));

        const TeamFamily sample(dir.path(), QStringLiteral("Sample"));
        QCOMPARE(numbers(sample.playerFiles()), (QList<int>{1, 2}));
        QCOMPARE(sample.allFiles().size(), 4);
    }

    void unusableStemOrFolderGivesEmptyFamily_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("noFolder");
        QTest::newRow("empty stem") << "" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("parent path") << "../sample" << false;
        QTest::newRow("sub-folder path") << "sub/sample" << false;
        QTest::newRow("backslash") << "sub\\sample" << false;
        QTest::newRow("no folder") << "sample" << true;
    }

    // Most of these stems would reach a real file if simply joined to the folder: "../sample"
    // leads from team to the sample.tm above it, "sub/sample" to the one below. An empty result
    // therefore shows that the stem itself was refused.
    void unusableStemOrFolderGivesEmptyFamily()
    {
        QFETCH(QString, stem);
        QFETCH(bool, noFolder);
        QTemporaryDir dir;
        // The folders have to exist before touch() puts files into them; mkpath makes team along
        // with team/sub.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("team/sub")));
        touch(dir, {".tm", "..tm", "sample.tm", "sample.1", "team/sample.tm", "team/sample.1", "team/sub/sample.tm",
                    "team/sub/sample.1", "team/.tm"});
        const TeamFamily family(noFolder ? QString() : dir.filePath(QStringLiteral("team")), stem);
        QVERIFY(family.allFiles().isEmpty());
        QVERIFY(family.playerFiles().isEmpty());
        QVERIFY(!family.has(QStringLiteral(".tm")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestTeamFamily)
#include "tst_teamfamily.moc"
