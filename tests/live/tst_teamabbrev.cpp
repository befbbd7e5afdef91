/*
 * Checks that cleanTeamAbbrev drops the separator characters from a typed team abbreviation and
 * then keeps at most three of those that remain, blanks included.
 */
#include "live/teamabbrev.h"

#include <QTest>

class TestTeamAbbrev : public QObject {
    Q_OBJECT
private slots:
    void keepsThreeCharactersWithoutSeparators_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("short") << "HT" << "HT";
        QTest::newRow("long name") << "Eagles" << "Eag";
        // Dropping has to come before cutting: cut first, this input would be "E>a" and end as
        // "Ea".
        QTest::newRow("separators dropped first") << "E>a#g:l|e" << "Eag";
        QTest::newRow("tab and line breaks") << "\tE\r\nA" << "EA";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks are kept") << " Ab c" << " Ab";
    }
    void keepsThreeCharactersWithoutSeparators()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(cleanTeamAbbrev(typed), kept);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestTeamAbbrev)
#include "tst_teamabbrev.moc"
