/*
 * Pins down the text line that records a team's last backup: a game count opens it, and the count
 * at which the next backup falls due closes it. compose builds such a line, neverBackedUpLine
 * gives the one for a team without a backup, advanced puts in a new closing number, and
 * gamesAtBackup and nextThreshold read the two numbers back. The tests carry nothing but the line
 * itself from call to call, so its exact text matters, blanks included. Slots ending in _data
 * supply the rows that Qt Test feeds to the slot of the same name.
 */
#include "platform/numtext.h"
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
        // The expected lines are built from this date, so it must equal the one
        // composedLinesReadBack passes to compose.
        const QString when = QStringLiteral("9/5/2026 1:00:00 PM");
        QTest::newRow("no game list") << 0 << 5 << "/media/usb"
                                      << " 0 games: " + when + " to /media/usb next@   5";
        QTest::newRow("twelve games") << 12 << 5 << "/home/coach/backup"
                                      << " 12 games: " + when + " to /home/coach/backup next@   17";
        QTest::newRow("three-digit threshold") << 100 << 5 << "/b"
                                               << " 100 games: " + when + " to /b next@   105";
        // The folder ends in a number of its own. Reading back must give 7 and 7 + 12 = 19, not
        // the 2 of the path.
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
        // Three lines make a game, and the quotient goes to the nearest whole number: 37 / 3 =
        // 12.33 gives 12, 38 / 3 = 12.67 gives 13.
        QCOMPARE(BackupCounter::gamesFromLineCount(0), 0);
        QCOMPARE(BackupCounter::gamesFromLineCount(36), 12);
        QCOMPARE(BackupCounter::gamesFromLineCount(37), 12); // a game cut short
        QCOMPARE(BackupCounter::gamesFromLineCount(38), 13);

        // A leading number counts and the words after it are ignored. Halves go to the even
        // neighbour, so 2.5 gives 2 and 3.5 gives 4. Text without a number, 0 and the oversized
        // 99999 fall back to 5.
        const QList<QPair<QString, int>> intervals{
            {"5", 5}, {" 12", 12}, {"0", 5}, {"abc", 5}, {"", 5}, {"2.5", 2}, {"3.5", 4}, {"8 games", 8},
            {"99999", 5},
        };
        // Qt sees the whole loop as one test, so the text goes along as the message to tell which
        // entry failed.
        for (const auto &[text, interval] : intervals)
            QVERIFY2(BackupCounter::intervalFrom(text) == interval, qPrintable(text));
    }

    void linesWrittenByClosingTheTeam()
    {
        // Never backed up: both numbers 0; closing with 3 games and the interval 5 appends 8,
        // and declining the reminder at 8 games appends 13.
        const QString never = BackupCounter::neverBackedUpLine();
        // The blank at the end is part of the line: advanced appends the number with a blank of
        // its own, which makes the two before the 8 below.
        QCOMPARE(never, QStringLiteral("0 Team was never backed up.  Next@ "));
        QCOMPARE(BackupCounter::gamesAtBackup(never), 0);
        QCOMPARE(BackupCounter::nextThreshold(never), 0);

        const QString first = BackupCounter::advanced(never, 8);
        QCOMPARE(first, QStringLiteral("0 Team was never backed up.  Next@  8"));
        QCOMPARE(BackupCounter::nextThreshold(first), 8);
        // The new threshold takes the place of the old one.
        const QString second = BackupCounter::advanced(first, 13);
        QCOMPARE(second, QStringLiteral("0 Team was never backed up.  Next@  13"));
        QCOMPARE(BackupCounter::gamesAtBackup(second), 0);

        // A backup at 120 games: the count since then starts from 120.
        const QString at120 = BackupCounter::compose(120, QStringLiteral("1/2/2027 9:00:00 AM"), QStringLiteral("/b"), 5);
        QCOMPARE(BackupCounter::gamesAtBackup(at120), 120);
        QCOMPARE(BackupCounter::advanced(at120, 130), QStringLiteral(" 120 games: 1/2/2027 9:00:00 AM to /b next@   130"));
    }

    // The threshold is the line's last number whatever its digits, also past 999 games.
    void thresholdsOfEveryLength_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("interval");
        QTest::newRow("999 to 1004") << 999 << 5;
        QTest::newRow("995 to 1000") << 995 << 5;
        QTest::newRow("9 to 10") << 9 << 1;
        QTest::newRow("99995 to 100005") << 99995 << 10;
    }
    void thresholdsOfEveryLength()
    {
        QFETCH(int, games);
        QFETCH(int, interval);
        const QString when = QStringLiteral("9/5/2026 1:00:00 PM");
        const QString backedUp = BackupCounter::compose(games, when, QStringLiteral("/media/usb 2"), interval);
        QCOMPARE(BackupCounter::nextThreshold(backedUp), games + interval);

        // Closing with the reminder declined at the threshold moves it on in the same line.
        const int next = games + interval + interval;
        const QString declined = BackupCounter::advanced(backedUp, next);
        // Str puts a blank before a number that is not negative, so two blanks here give three in
        // the line, and the count needs none written before it.
        QCOMPARE(declined, NumText::Str(games) + " games: " + when + " to /media/usb 2 next@  " + NumText::Str(next));
        QCOMPARE(BackupCounter::nextThreshold(declined), next);
        QCOMPARE(BackupCounter::gamesAtBackup(declined), games);
    }

    // Each close rewrites the one threshold: the line stays as long as its numbers are.
    void closedTenTimes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("kept");
        const QString never = BackupCounter::neverBackedUpLine();
        QTest::newRow("never backed up") << never << 0 << never;
        // A close removes the old number with one blank before it and appends the new one with its
        // blank: " 999" goes, " 996" comes, and the two blanks in between stay.
        QTest::newRow("backed up at 994") << " 994 games: 1/2/2027 to /b next@   999" << 994 << " 994 games: 1/2/2027 to /b next@  ";
        QTest::newRow("threshold without a blank") << " 3 games: next@123" << 3 << " 3 games: next@";
        // A lone number is kept as the count, so the first close turns 5 into 5 996.
        QTest::newRow("count only") << "5" << 5 << "5";
        // Without a leading count the old text is dropped altogether and the never-backed-up line
        // takes its place.
        QTest::newRow("no count") << "backed up" << 0 << never;
        QTest::newRow("empty") << "" << 0 << never;
        QTest::newRow("trailing blanks") << " 7 games next@   12   " << 7 << " 7 games next@  ";
    }
    void closedTenTimes()
    {
        QFETCH(QString, line);
        QFETCH(int, games);
        QFETCH(QString, kept);
        for (int close = 1; close <= 10; ++close) {
            const int threshold = 995 + close; // across 999 to 1000
            // The result goes into the next pass, so a threshold left behind by one close would
            // show up as extra text in the following one.
            line = BackupCounter::advanced(line, threshold);
            QCOMPARE(line, kept + NumText::Str(threshold));
            QCOMPARE(BackupCounter::nextThreshold(line), threshold);
            QCOMPARE(BackupCounter::gamesAtBackup(line), games);
        }
    }

    void oddLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("threshold");
        QTest::newRow("empty") << "" << 0 << 0;
        // The single number both opens and closes the line, so both readers return it.
        QTest::newRow("one digit") << "5" << 5 << 5;
        QTest::newRow("no numbers") << "backed up" << 0 << 0;
        QTest::newRow("leading blanks") << "   42 games" << 42 << 0;
        QTest::newRow("threshold without a blank before it") << " 3 games: next@123" << 3 << 123;
        // Numbers too large for an int stop at its maximum, 2147483647, instead of wrapping round.
        QTest::newRow("huge count") << "99999999999 games next@  9" << 2147483647 << 9;
        QTest::newRow("huge threshold") << " 1 games next@  99999999999" << 1 << 2147483647;
        QTest::newRow("four-digit threshold") << " 1000 games: x next@   1005" << 1000 << 1005;
        QTest::newRow("trailing blanks") << " 2 games next@   7  " << 2 << 7;
        // Only blanks may follow the threshold. After a word the 7 is no longer the end of the
        // line, and the result is 0.
        QTest::newRow("ends in a word") << " 2 games next@ 7 soon" << 2 << 0;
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

#include "testmain.h"
// The class is defined in a .cpp file, so the moc output has to be included after it for the
// Q_OBJECT code to be built.
BRINDLE_TEST(TestBackupCounter)
#include "tst_backupcounter.moc"
