/*
 * Checks how TeamFamily picks out a team's files by suffix and in what order it lists them. One
 * test feeds single suffixes to isMemberSuffix(); the other fills a temporary folder through
 * touch(), builds a family from it and compares the whole list, so a missing, extra or misplaced
 * member fails.
 */
#include "team/teamfamily.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void touch(const QTemporaryDir &dir, const QStringList &names)
{
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    }
}

} // namespace

class TestFamilyMembers : public QObject {
    Q_OBJECT
private slots:
    void whatNamesAMember_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("member");
        // Letter case does not matter, and a number may go up to 2147483647, the largest signed
        // 32-bit value.
        for (const char *yes : {".tm", ".TM", ".CAR", ".cak", ".bak", ".lud", ".sts", ".str", ".def", ".GAM", ".bks",
                                ".txt", ".Rst", ".1", ".5001", ".2147483647", ".g1", ".G12", ".l1", ".L100"})
            QTest::newRow(yes) << yes << true;
        // One past that limit is refused, as are zero and leading zeros, bare or after a letter:
        // .07, .g01, .l0.
        for (const char *no : {".doc", ".opp", ".lin", ".stc", ".htm", ".clk", ".lea", ".sel", ".web", ".ar", ".tmp",
                               ".07", ".0", ".2147483648", ".g", ".g01", ".l0", ".lx1", "tm", ".", ""})
            QTest::newRow(*no ? no : "empty") << no << false;
    }
    void whatNamesAMember()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, member);
        QCOMPARE(TeamFamily::isMemberSuffix(suffix), member);
    }

    void membersInTheirOrder()
    {
        QTemporaryDir dir;
        touch(dir, {"lions.g2", "Lions.L1", "lions.12", "LIONS.3", "lions.rst", "lions.CAR", "lions.car", "Lions.TM",
                    "lions.gam", "lions.bks", "lions.g10", "lions.doc", "lions.opp", "lionsx.tm", "lions.07",
                    "other.tm"});
        // A folder with a member's suffix must stay out of the list.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lions.5")));
        const TeamFamily family(dir.path(), QStringLiteral("lions"));

        // Kind, number, suffix and file name of each.
        QStringList seen;
        for (const TeamFamily::Member &m : family.members()) {
            const QString name = m.path.mid(dir.path().size() + 1);
            QCOMPARE(m.path, dir.filePath(name));
            seen << QStringLiteral("%1 %2 %3 %4").arg(m.kind).arg(m.number).arg(m.suffix, name);
        }
        // Numbers sort by value, so 3 precedes 12 and g2 precedes g10. Suffixes come back in lower
        // case while paths keep the case on disk, which lets lions.CAR and lions.car both appear.
        QCOMPARE(seen, (QStringList{"0 0 .tm Lions.TM", "1 3 .3 LIONS.3", "1 12 .12 lions.12", "2 0 .gam lions.gam",
                                    "2 0 .car lions.CAR", "2 0 .car lions.car", "2 0 .bks lions.bks",
                                    "2 0 .rst lions.rst", "3 2 .g2 lions.g2", "3 10 .g10 lions.g10",
                                    "4 1 .l1 Lions.L1"}));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestFamilyMembers)
#include "tst_familymembers.moc"
