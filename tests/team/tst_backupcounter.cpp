#include "team/backupcounter.h"

#include <QTest>

class TestBackupCounter : public QObject {
    Q_OBJECT
private slots:
    void composedLinesReadBack_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("line");
        const QString when = QStringLiteral("9/5/2026 1:00:00 PM");
        QTest::newRow("no game list") << 0 << 5 << "/media/usb"
                                      << " 0 games: " + when + " to /media/usb next@   5";
        QTest::newRow("twelve games") << 12 << 5 << "/home/coach/backup"
                                      << " 12 games: " + when + " to /home/coach/backup next@   17";
        QTest::newRow("three-digit threshold") << 100 << 5 << "/b"
                                               << " 100 games: " + when + " to /b next@   105";
        QTest::newRow("digits and blanks in the folder") << 7 << 12 << "/media/usb 2"
                                                         << " 7 games: " + when + " to /media/usb 2 next@   19";
    }
    void composedLinesReadBack()
    {
        QFETCH(int, games);
        QFETCH(int, interval);
        QFETCH(QString, folder);
        QFETCH(QString, line);
        const QString composed = BackupCounter::compose(games, QStringLiteral("9/5/2026 1:00:00 PM"), folder, interval);
        QCOMPARE(composed, line);
        QCOMPARE(BackupCounter::gamesAtBackup(composed), games);
        QCOMPARE(BackupCounter::nextThreshold(composed), games + interval);
    }

    void gamesAndInterval()
    {
        QCOMPARE(BackupCounter::gamesFromLineCount(0), 0);
        QCOMPARE(BackupCounter::gamesFromLineCount(36), 12);
        QCOMPARE(BackupCounter::gamesFromLineCount(37), 12); // a game cut short
        QCOMPARE(BackupCounter::gamesFromLineCount(38), 13);

        const QList<QPair<QString, int>> intervals{
            {"5", 5}, {" 12", 12}, {"0", 5}, {"abc", 5}, {"", 5}, {"2.5", 2}, {"3.5", 4}, {"8 games", 8},
            {"99999", 5},
        };
        for (const auto &[text, interval] : intervals)
            QVERIFY2(BackupCounter::intervalFrom(text) == interval, qPrintable(text));
    }

    void linesWrittenByClosingTheTeam()
    {
        // Never backed up: both numbers 0; closing with 3 games and the interval 5 appends 8,
        // and declining the reminder at 8 games appends 13.
        const QString never = BackupCounter::neverBackedUpLine();
        QCOMPARE(never, QStringLiteral("0 Team was never backed up.  Next@ "));
        QCOMPARE(BackupCounter::gamesAtBackup(never), 0);
        QCOMPARE(BackupCounter::nextThreshold(never), 0);

        const QString first = BackupCounter::advanced(never, 8);
        QCOMPARE(first, QStringLiteral("0 Team was never backed up.  Next@  8"));
        QCOMPARE(BackupCounter::nextThreshold(first), 8);
        const QString second = BackupCounter::advanced(first, 13);
        QCOMPARE(BackupCounter::nextThreshold(second), 13);
        QCOMPARE(BackupCounter::gamesAtBackup(second), 0);

        // A backup at 120 games: the count since then starts from 120.
        const QString at120 = BackupCounter::compose(120, QStringLiteral("1/2/2027 9:00:00 AM"), QStringLiteral("/b"), 5);
        QCOMPARE(BackupCounter::gamesAtBackup(at120), 120);
        QCOMPARE(BackupCounter::nextThreshold(BackupCounter::advanced(at120, 130)), 130);
    }

    void oddLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("threshold");
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("one digit") << "5" << 5 << 5;
        QTest::newRow("no numbers") << "backed up" << 0 << 0;
        QTest::newRow("leading blanks") << "   42 games" << 42 << 0;
        QTest::newRow("threshold without a blank before it") << " 3 games: next@123" << 3 << 123;
        QTest::newRow("huge count") << "99999999999 games next@  9" << 2147483647 << 9;
    }
    void oddLines()
    {
        QFETCH(QString, line);
        QFETCH(int, games);
        QFETCH(int, threshold);
        QCOMPARE(BackupCounter::gamesAtBackup(line), games);
        QCOMPARE(BackupCounter::nextThreshold(line), threshold);
    }
};

QTEST_MAIN(TestBackupCounter)
#include "tst_backupcounter.moc"
