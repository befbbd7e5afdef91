/*
 * Checks LeagueMerge in two stages: reading a stored summary into a LeagueSummaryContent, then
 * turning its pieces into tab-separated rows. Reading is fed by fixture files or by text that is
 * encoded, written to a temporary folder and read back, so LeagueSummary::encodeLine and
 * LeagueMerge::read have to agree. The row tests compare exact text, tabs and leading blanks
 * included. No test depends on another; each builds its own content.
 */
#include "reports/leaguemerge.h"
#include "reports/leaguesummary.h"
#include "stats/statcatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Fixtures = QStringLiteral(TEST_DATA_DIR "/leaguemerge/");

// Ends the run through qFatal because QVERIFY returns without a value and so cannot stand in a
// function that returns a QString. The file is closed as f goes out of scope, before a caller can
// read it.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

QByteArray stored(const QStringList &plainLines)
{
    QByteArray bytes;
    for (const QString &line : plainLines)
        bytes += LeagueSummary::encodeLine(line).toLatin1() + "\r\n";
    return bytes;
}

QString values(int first, int count)
{
    QString cells;
    for (int k = 0; k < count; ++k)
        cells += QString::number(first + k) + QLatin1Char('\t');
    return cells;
}

LeagueSummaryContent readFixture(const QString &name)
{
    LeagueSummaryContent content;
    int error = -1;
    if (!LeagueMerge::read(Fixtures + name, name, content, error))
        qFatal("fixture not read");
    return content;
}

} // namespace

// The .moc include at the end is needed because this Q_OBJECT class is defined in a .cpp file.
class TestLeagueMerge : public QObject {
    Q_OBJECT
private slots:
    void readsASummary()
    {
        const LeagueSummaryContent hawks = readFixture("hawks.lea");
        QVERIFY(hawks.headed);
        QCOMPARE(hawks.team, QStringLiteral("Riverside Hawks"));
        QCOMPARE(hawks.date, QStringLiteral("09-01-2026"));
        QCOMPARE(hawks.recordLine,
                 QStringLiteral("Riverside Hawks:2024 Wins=  5 Losses=  3 Ties=  0 Scored=  210 Given=  95"));
        QCOMPARE(hawks.rows.size(), 4);
        QVERIFY(hawks.rows[3].startsWith("Riverside Hawks\tTeam Totals:2024\t3\t6\t9\t"));
    }

    // Without bars the whole head line is kept as firstLine, headed is false and the team falls
    // back to the name given as read's second argument.
    void headLineWithoutBars()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "plain.lea", stored({"Spring league", "A:2024 Wins= 1 Losses= 0"}));
        LeagueSummaryContent content;
        int error = -1;
        QVERIFY(LeagueMerge::read(path, "plain.lea", content, error));
        QVERIFY(!content.headed);
        QCOMPARE(content.firstLine, QStringLiteral("Spring league"));
        QCOMPARE(content.team, QStringLiteral("plain.lea"));
        QCOMPARE(content.date, QString());

        // A field without its closing bar runs to the end of the line.
        const QString open = writeFile(dir, "open.lea", stored({"|Owls|09-09"}));
        QVERIFY(LeagueMerge::read(open, "open.lea", content, error));
        QCOMPARE(content.team, QStringLiteral("Owls"));
        QCOMPARE(content.date, QStringLiteral("09-09"));
        QVERIFY(!content.hasRecordLine);
    }

    // A stored line is a list of character codes with commas. Most bad lines are written by hand
    // behind a good head line, so the refusal comes from the second line or later.
    void refusesWhatCannotBeMerged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        const QByteArray head = LeagueSummary::encodeLine("|A|01-01-2026|").toLatin1() + "\r\n";
        QTest::newRow("empty file") << QByteArray() << 62;
        QTest::newRow("code above 255") << head + " 65, 300, 66,\r\n" << 5;
        QTest::newRow("code not a number") << head + " 65, x, 66,\r\n" << 5;
        // Dropping the sign would turn this into 65, the letter A, and hide the damage.
        QTest::newRow("negative code") << head + " -65,\r\n" << 5;
        QTest::newRow("huge code") << head + " 99999999999999999999,\r\n" << 5;
        // 2,097,152 blanks come before a valid code, so the length alone gets this line refused.
        QTest::newRow("line too long") << head + QByteArray(1 << 21, ' ') + "65,\r\n" << 5;
        // 1e39 fits a double but is above the largest single, about 3.4e38, so the limit must be
        // that of single precision.
        QTest::newRow("value beyond single")
            << head + stored({"A:2024 Wins= 1", "Ben\tA:2024\t1e39\t"}) << 6;
        QTest::newRow("count beyond single") << head + stored({"A:2024 Wins= 1e40 Losses= 0"}) << 6;
    }

    void refusesWhatCannotBeMerged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "bad.lea", bytes);
        LeagueSummaryContent content;
        // Gives the read something to clear: on failure content must come back empty, not as the
        // caller passed it.
        content.team = "left over";
        int number = 0;
        QString why;
        QVERIFY(!LeagueMerge::read(path, "bad.lea", content, number, &why));
        QCOMPARE(number, error);
        QVERIFY(!why.isEmpty());
        QVERIFY(content.team.isEmpty() && content.rows.isEmpty());
    }

    void missingFileKeepsItsNumber()
    {
        LeagueSummaryContent content;
        int number = 0;
        QVERIFY(!LeagueMerge::read(Fixtures + "none.lea", "none.lea", content, number));
        QCOMPARE(number, 53);
    }

    void lineBreaksInsideALineBecomeBlanks()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "br.lea", stored({"|A|d|", "A:1 Wins= 1", "Ben\rX\tA:1\t5\t"}));
        LeagueSummaryContent content;
        int number = 0;
        QVERIFY(LeagueMerge::read(path, "br.lea", content, number));
        QCOMPARE(content.rows.value(0), QStringLiteral("Ben X\tA:1\t5\t"));
    }

    void standings_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("row");
        const QString hawks = "Riverside Hawks:2024 Wins=  5 Losses=  3 Ties=  0 Scored=  210 Given=  95";
        // The cells after the ties are the winning share, scored, given, their ratio and both
        // per-game averages. Here 5 / 8 = 0.625, 210 / 95 = 2.21 shown as 2.2:1, 210 / 8 = 26.25
        // shown as 26.3 and 95 / 8 = 11.875 shown as 11.9.
        QTest::newRow("compiler's line") << hawks << 1
                                         << "Riverside Hawks\t2024\t5\t3\t0\t0.625\t210\t95\t2.2:1\t26.3\t11.9\t";
        // The factor changes the share cell alone: 625 in place of 0.625.
        QTest::newRow("percent factor 100") << hawks << 100
                                            << "Riverside Hawks\t2024\t5\t3\t0\t625\t210\t95\t2.2:1\t26.3\t11.9\t";
        QTest::newRow("no ties word") << "Owls:2023 Wins=  5 Losses=  3 Scored=  30 Given=  20" << 1
                                      << "Owls\t2023\t5\t3\t0\t0.625\t30\t20\t1.5:1\t3.8\t2.5\t";
        // (4 + 2 / 2) / 10 = 0.500, and the averages divide by all ten games: 30 / 10 = 3.0 and 20
        // / 10 = 2.0.
        QTest::newRow("ties count half") << "Lake Eagles:2024 Wins=  4 Losses=  4 Ties=  2 Scored=  30 Given=  20" << 1
                                         << "Lake Eagles\t2024\t4\t4\t2\t0.500\t30\t20\t1.5:1\t3.0\t2.0\t";
        // With no games there is nothing to divide by: share and ratio become 0.000 and 0.0:1, the
        // averages a bare 0 without a decimal.
        QTest::newRow("no games") << "Owls:2023 Wins=  0 Losses=  0 Ties=  0 Scored=  0 Given=  0" << 1
                                  << "Owls\t2023\t0\t0\t0\t0.000\t0\t0\t0.0:1\t0\t0\t";
        QTest::newRow("no games, factor 100") << "Owls:2023 Wins=  0 Losses=  0 Scored=  0 Given=  0" << 100
                                              << "Owls\t2023\t0\t0\t0\t0\t0\t0\t0.0:1\t0\t0\t";
        // Only the ratio lacks a divisor here; the averages still divide by two games, 30 / 2 =
        // 15.0.
        QTest::newRow("nothing given") << "Owls:2023 Wins=  2 Losses=  0 Scored=  30 Given=  0" << 1
                                       << "Owls\t2023\t2\t0\t0\t1.000\t30\t0\t0.0:1\t15.0\t0.0\t";
        QTest::newRow("tab after the colon") << "Owls:\t2023 Wins= 1 Losses= 1 Ties= 0 Scored= 7 Given= 7" << 1
                                             << "Owls\t2023\t1\t1\t0\t0.500\t7\t7\t1.0:1\t3.5\t3.5\t";
    }

    void standings()
    {
        QFETCH(QString, line);
        QFETCH(int, factor);
        QFETCH(QString, row);
        QString result;
        QVERIFY(LeagueMerge::standingsRow(line, factor, result));
        QCOMPARE(result, row);
    }

    void shownCodesFollowTheWholeOrder()
    {
        StatHead head;
        StatOrder order;
        // Codes past 116 and past position 116 are columns too; "off" is not shown.
        const int codes[] = {199, 1, 93, 116, 117, 228, 17, 260, 261};
        // Steps of 30 put the nine codes at positions 1 to 241, with 117 at 121 and 228 at 151;
        // the positions between them must add nothing to the result.
        int position = 1;
        for (int code : codes) {
            order.codes[size_t(position)] = qint16(code);
            position += 30;
            head.setOn(code, true);
        }
        head.setText(17, StatHead::MarkColumn, "off");
        head.setText(1, StatHead::ShortColumn, "Rush");
        head.setText(1, StatHead::LongColumn, "Rushes");
        QCOMPARE(LeagueMerge::shownCodes(head, order), (QVector<int>{199, 1, 93, 116, 117, 228, 260, 261}));

        QVERIFY(LeagueMerge::headingRow(head, order, true).startsWith("Name\tTeam\t\tRush\t"));
        QVERIFY(LeagueMerge::headingRow(head, order, false).startsWith("Name\tTeam\t\tRushes\t"));
        // Name, Team and the eight shown codes end in a tab each, which makes 10; a code without
        // heading text, such as 199, still gets its empty cell.
        QCOMPARE(LeagueMerge::headingRow(head, order, true).count('\t'), 10);
    }

    // Up to code 260 the expected values equal their codes, or the code plus 1000 in the Others
    // row, so reading the wrong cell shows up as a wrong number.
    void mergedRowsReadEveryValue()
    {
        const LeagueSummaryContent hawks = readFixture("hawks.lea");
        const QVector<int> codes{199, 1, 92, 93, 116, 117, 228, 260, 261};
        const QString team = LeagueMerge::teamCellOf(hawks.recordLine);
        QCOMPARE(team, QStringLiteral("Riverside Hawks:2024"));
        QString row;
        QVERIFY(LeagueMerge::mergedRow(hawks.rows[0], team, codes, row));
        QCOMPARE(row, QStringLiteral("Ben Adams\tRiverside Hawks:2024\t 199\t 1\t 92\t 93\t 116\t 117\t 228\t 260\t 0\t"));

        // Others without player numbers: no team cell, and its values are not shifted.
        QVERIFY(LeagueMerge::mergedRow(hawks.rows[2], team, codes, row));
        QCOMPARE(row, QStringLiteral("Others\tRiverside Hawks:2024\t 1199\t 1001\t 1092\t 1093\t 1116\t 1117\t 1228\t 1260\t 0\t"));
        QCOMPARE(LeagueMerge::rowTeam(hawks.rows[2], team), team);
        QCOMPARE(LeagueMerge::rowTeam(hawks.rows[3], team), QStringLiteral("Team Totals:2024"));
        QCOMPARE(LeagueMerge::rowName(hawks.rows[3]), QStringLiteral("Riverside Hawks"));
    }

    void shortAndOddRows_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("row");
        // Absent values count as 0, but the team cell stays empty and does not take the "T:1"
        // passed in.
        QTest::newRow("name only") << "Ben" << "Ben\t\t 0\t 0\t";
        // A zero or positive value gets a leading blank where a negative one has its sign.
        QTest::newRow("empty cells") << "Ben\tA:1\t\t-2.5\t" << "Ben\tA:1\t 0\t-2.5\t";
        QTest::newRow("more values than codes") << "Ben\tA:1\t" + values(1, 262) << "Ben\tA:1\t 1\t 2\t";
    }

    void shortAndOddRows()
    {
        QFETCH(QString, plain);
        QFETCH(QString, row);
        QString result;
        QVERIFY(LeagueMerge::mergedRow(plain, "T:1", {1, 2}, result));
        QCOMPARE(result, row);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLeagueMerge)
#include "tst_leaguemerge.moc"
