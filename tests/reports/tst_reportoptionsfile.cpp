#include "platform/runerror.h"
#include "reports/reportnamesfile.h"
#include "reports/reportoptions.h"
#include "reports/reportoptionsfile.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString Data = QStringLiteral(TEST_DATA_DIR "/filter/");

// The options the golden file holds, set up member by member.
ReportOptions goldenOptions()
{
    ReportOptions o;
    const int flags[28] = {1, 0, 2, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    for (int n = 0; n < 28; ++n)
        o.flags[size_t(n)] = flags[n];
    o.flags[ReportOptions::StatKey] = 0;
    o.nameColumnWidth = QStringLiteral("2250");
    o.statPick.fill(QString());
    o.statPick[199] = QStringLiteral("-1");
    for (int code = 1; code <= 144; ++code)
        o.statPick[size_t(code)] = code % 2 ? QStringLiteral("-1") : QStringLiteral("0");
    for (int code = 200; code <= 257; ++code)
        o.statPick[size_t(code)] = QStringLiteral("-1");
    for (int code : {206, 207, 208, 209, 210, 221, 222, 223, 224, 225, 230})
        o.statPick[size_t(code)] = QStringLiteral("0");
    o.statPick[260] = QStringLiteral("-1");
    o.statPick[261] = QStringLiteral("0");
    o.halfAssistedTackle = false;
    o.dates = {QStringLiteral("9/1/26"), QStringLiteral("11/30/26")};
    return o;
}

} // namespace

class TestReportOptionsFile : public QObject {
    Q_OBJECT
private slots:
    // The hand-written file reads into every member it stores, the enable rules of boxes 0 and
    // 3 included; the members it does not store keep their values.
    void readsGoldenFile()
    {
        ReportOptions o;
        o.homeAway = {0, 1};
        o.gameTypes = QStringLiteral(":Season:");
        ReportOptionsFile file;
        QVERIFY(file.read(Data + QStringLiteral("printout.inf"), o));
        const ReportOptions expected = goldenOptions();
        QCOMPARE(o.flags, expected.flags);
        QCOMPARE(o.flags[ReportOptions::KickReturns], 2); // greyed comes back greyed
        for (int n = ReportOptions::Rushing; n <= ReportOptions::Other; ++n)
            QVERIFY(o.enabled[size_t(n)]);
        for (int n = ReportOptions::Kickoff; n <= ReportOptions::Punt; ++n)
            QVERIFY(!o.enabled[size_t(n)]);
        QCOMPARE(o.statPick, expected.statPick);
        QCOMPARE(o.statPick[0], QString()); // line 30 is box 0, code 199
        QCOMPARE(o.nameColumnWidth, QStringLiteral("2250"));
        QVERIFY(!o.halfAssistedTackle);
        QCOMPARE(o.dates[0], QStringLiteral("9/1/26"));
        QCOMPARE(o.dates[1], QStringLiteral("11/30/26"));
        QCOMPARE(o.homeAway[0], 0);
        QCOMPARE(o.gameTypes, QStringLiteral(":Season:"));
    }

    // Writing gives the hand-written file byte for byte; writing what was read gives it again.
    void writesGoldenFile()
    {
        TestApp t;
        const QString path = t.launchFolder() + QStringLiteral("PRINTOUT.INF");
        ReportOptionsFile file;
        QVERIFY(file.write(path, goldenOptions()));
        QCOMPARE(readBytes(path), readBytes(Data + QStringLiteral("printout.inf")));

        ReportOptions again;
        QVERIFY(file.read(path, again));
        QVERIFY(file.write(path, again));
        QCOMPARE(readBytes(path), readBytes(Data + QStringLiteral("printout.inf")));
    }

    // Greyed option 28, the "1/2" credit and empty picks survive a round trip (empty picks
    // come back "0", the file's way of writing them).
    void roundTripsOtherValues()
    {
        TestApp t;
        const QString path = t.launchFolder() + QStringLiteral("Report4.INF");
        ReportOptions o = goldenOptions();
        o.flags[ReportOptions::StatKey] = 2;
        o.halfAssistedTackle = true;
        o.statPick[57] = QString();
        ReportOptionsFile file;
        QVERIFY(file.write(path, o));
        ReportOptions back;
        QVERIFY(file.read(path, back));
        QCOMPARE(back.flags, o.flags);
        QVERIFY(back.halfAssistedTackle);
        QCOMPARE(back.statPick[57], QStringLiteral("0"));
        o.statPick[57] = QStringLiteral("0");
        QCOMPARE(back.statPick, o.statPick);
    }

    // A file ending after the To date keeps its options and dates and takes the default picks
    // over the picks it gave; a missing file keeps the options as they were.
    void shortOrMissingFileTakesDefaultPicks()
    {
        ReportOptions o;
        o.flags[ReportOptions::Percentages] = 0;
        ReportOptionsFile file;
        QVERIFY(!file.read(Data + QStringLiteral("short291.inf"), o));
        QCOMPARE(file.errorNumber(), int(RunError::InputPastEnd));
        QCOMPARE(o.flags[ReportOptions::KickReturns], 2);
        QCOMPARE(o.flags[ReportOptions::Percentages], 1);
        QCOMPARE(o.dates[1], QStringLiteral("11/30/26"));
        QVERIFY(!o.halfAssistedTackle);
        QCOMPARE(o.statPick[1], QStringLiteral("0"));   // read "-1", by-down rushing unticked
        QCOMPARE(o.statPick[40], QStringLiteral("0"));  // read "0", kept
        QCOMPARE(o.statPick[41], QStringLiteral("-1")); // read "-1", kept
        QCOMPARE(o.statPick[230], QStringLiteral("-1")); // read "0", derived ticked again
        QCOMPARE(o.statPick[261], QStringLiteral("-1"));

        ReportOptions fresh;
        fresh.flags[ReportOptions::ShowCoaches] = 0;
        fresh.statPick.fill(QString());
        QVERIFY(!file.read(Data + QStringLiteral("none.inf"), fresh));
        QCOMPARE(file.errorNumber(), int(RunError::FileNotFound));
        QCOMPARE(fresh.flags[ReportOptions::ShowCoaches], 0);
        QCOMPARE(fresh.statPick, ReportOptions().statPick);
    }

    // A box line that is no box value leaves that box as it was; the lines after it still count.
    void badBoxValueKeepsTheBox()
    {
        QStringList lines = ReportOptionsFile::toLines(goldenOptions());
        lines[1] = QStringLiteral(" 7");
        lines[2] = QStringLiteral("junk");
        ReportOptions o;
        QCOMPARE(ReportOptionsFile::apply(lines, o), ReportOptionsFile::LineCount);
        QCOMPARE(o.flags[ReportOptions::Defensive], 1);
        QCOMPARE(o.flags[ReportOptions::KickReturns], 0);
        QCOMPARE(o.dates[0], QStringLiteral("9/1/26"));
    }

    // Files go by list position only; the older names are found for a report's first load.
    void fileNames_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("older");
        QTest::newRow("first") << 0 << "Report1" << "PRINTOUT.INF" << "PRINTOUT.INF";
        QTest::newRow("first renamed") << 0 << "Weekly" << "PRINTOUT.INF" << "Report0.INF";
        QTest::newRow("second") << 1 << "Report2" << "Report1.INF" << "Report1.INF";
        QTest::newRow("named Report1") << 3 << "Report1" << "Report3.INF" << "PRINTOUT.INF";
        QTest::newRow("last") << 9 << "Totals" << "Report9.INF" << "Report9.INF";
    }
    void fileNames()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, own);
        QFETCH(QString, older);
        QCOMPARE(ReportOptionsFile::fileNameFor(position), own);
        QCOMPARE(ReportOptionsFile::olderFileNameFor(position, name), older);

        TestApp t;
        const QString folder = t.launchFolder();
        QCOMPARE(ReportOptionsFile::fileToRead(folder, position, name), own);
        writeFile(folder + older.toLower(), "x\r\n");
        QCOMPARE(ReportOptionsFile::fileToRead(folder, position, name).toLower(), older.toLower());
        writeFile(folder + own, "x\r\n");
        QCOMPARE(ReportOptionsFile::fileToRead(folder, position, name), own);
    }

    // Four stored names, the defaults after them; a missing file gives the ten defaults.
    void readsNames()
    {
        QStringList names;
        ReportNamesFile file;
        QVERIFY(file.read(Data + QStringLiteral("reports4.dat"), names));
        QCOMPARE(names, (QStringList{"Weekly", "Newspaper", "", "Defense Only", "Report5", "Report6", "Report7",
                                     "Report8", "Report9", "Report10"}));
        QVERIFY(!file.read(Data + QStringLiteral("none.dat"), names));
        QCOMPARE(names, ReportNamesFile::defaultNames());
    }

    // Ten lines always; a name never breaks its line.
    void writesNames()
    {
        TestApp t;
        const QString path = t.launchFolder() + ReportNamesFile::fileName();
        ReportNamesFile file;
        QVERIFY(file.write(path, {QStringLiteral("Weekly"), QStringLiteral("Two\r\nLines")}));
        QCOMPARE(readBytes(path), QByteArray("Weekly\r\nTwo  Lines\r\nReport3\r\nReport4\r\nReport5\r\nReport6\r\n"
                                             "Report7\r\nReport8\r\nReport9\r\nReport10\r\n"));
    }

    // A failed write is reported, then Retry writes the whole file again and Cancel gives up
    // with the old file untouched.
    void failedWriteAsksRetryOrCancel_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("retry") << true;
        QTest::newRow("cancel") << false;
    }
    void failedWriteAsksRetryOrCancel()
    {
        QFETCH(bool, retry);
        TestApp t;
        const QString folder = t.launchFolder() + QStringLiteral("later/");
        QList<int> errors;
        const auto runError = [&](int number) {
            errors << number;
            QDir().mkpath(folder); // the user frees the folder before answering
        };
        t.prompts().answerMsg(retry ? Answer::Retry : Answer::Cancel,
                              QStringLiteral("Problem writing default file.Report2.INF.inf . Check disk and write "
                                             "permissions and try again otherwise you will have to re enter your stat "
                                             "selections and stat order."));
        const bool written =
            ReportOptionsFile::writeAsking(folder, QStringLiteral("Report2.INF"), goldenOptions(), t.prompts(), runError);
        QCOMPARE(written, retry);
        QCOMPARE(errors, QList<int>{int(RunError::PathNotFound)});
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(t.prompts().shown().first().style, int(Mb::RetryCancel));
        QCOMPARE(QFile::exists(folder + QStringLiteral("Report2.INF")), retry);
        if (retry)
            QCOMPARE(readBytes(folder + QStringLiteral("Report2.INF")), readBytes(Data + QStringLiteral("printout.inf")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestReportOptionsFile)
#include "tst_reportoptionsfile.moc"
