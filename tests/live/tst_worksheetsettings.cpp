/*
 * Checks how a team's worksheet settings are stored, as a text file of 23 lines, and which clock
 * times and kickoff yard lines are accepted. Stored files and freshly written ones go through
 * readWorksheetSettings(), and the result is compared as a list of labelled strings from
 * describe(). fullSettings() mirrors full.clk and serves both as the expected result of reading
 * and as the input for writing. Files are written in temporary directories, so the stored ones
 * stay as they are.
 */
#include "live/worksheetsettings.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// The tables below hold whole settings objects in their cells, which requires the type to be known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(WorksheetSettings)

namespace {

QString dataFile(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

// Every member on a line of its own, so a failed comparison names the member.
QStringList describe(const WorksheetSettings &s)
{
    auto truth = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    // arg() writes a floating-point number with six significant digits by default. That is enough
    // for the values used here, such as 12345.5 and -120.25; a longer one would be compared
    // rounded.
    return {"clockSetTime " + s.clockSetTime,
            QStringLiteral("place %1 %2 %3 %4 state %5").arg(s.width).arg(s.height).arg(s.top).arg(s.left).arg(
                s.windowState),
            "kickoffYardLine " + s.kickoffYardLine,
            "playSound " + truth(s.playSound),
            "showFormations " + truth(s.showFormations),
            "showElapsedTimer " + truth(s.showElapsedTimer),
            "showEntryTips " + truth(s.showEntryTips),
            "tabletMode " + truth(s.tabletMode),
            QStringLiteral("video %1 %2 %3 %4").arg(s.videoLeft).arg(s.videoTop).arg(s.videoWidth).arg(s.videoHeight),
            "exportOpponentLog " + truth(s.exportOpponentLog),
            "labelPlaysOnTap " + truth(s.labelPlaysOnTap),
            "graphicalField " + truth(s.graphicalField),
            "autoCenterBall " + truth(s.autoCenterBall),
            "fieldCalibration " + s.fieldCalibration,
            "autoStartStopClock " + truth(s.autoStartStopClock),
            "checkOffensivePlayer " + truth(s.checkOffensivePlayer)};
}

// What full.clk holds: every preference away from its default.
WorksheetSettings fullSettings()
{
    WorksheetSettings s;
    s.clockSetTime = "15:00";
    s.width = 12000;
    // The fraction shows that sizes are not cut to whole numbers.
    s.height = 9000.5;
    s.top = 600;
    s.left = 450;
    s.windowState = 2;
    s.kickoffYardLine = "35";
    // Flags that are on by default are switched off, and the two that are off by default,
    // showElapsedTimer and autoStartStopClock, are switched on. A line that was skipped therefore
    // shows up as a difference.
    s.playSound = s.showFormations = s.showEntryTips = s.tabletMode = false;
    s.showElapsedTimer = true;
    s.videoLeft = 9600;
    s.videoTop = -300;
    s.videoWidth = 4800;
    s.videoHeight = 3600;
    s.exportOpponentLog = s.labelPlaysOnTap = s.graphicalField = s.autoCenterBall = false;
    s.fieldCalibration = "1.25";
    s.autoStartStopClock = true;
    s.checkOffensivePlayer = false;
    return s;
}

} // namespace

class TestWorksheetSettings : public QObject {
    Q_OBJECT
private slots:
    void readsStoredSettings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("linesRead");
        QTest::addColumn<WorksheetSettings>("settings");

        QTest::newRow("all 23 lines") << "full.clk" << true << 23 << fullSettings();

        // The file lacks just its last line, so checkOffensivePlayer falls back to its default,
        // which is on.
        WorksheetSettings twentyTwo = fullSettings();
        twentyTwo.checkOffensivePlayer = true;
        QTest::newRow("22 lines") << "short22.clk" << true << 22 << twentyTwo;

        // Starts from the defaults and copies what the short file supplies; the members not set
        // here must come back at their defaults.
        WorksheetSettings ten;
        const WorksheetSettings full = fullSettings();
        ten.clockSetTime = full.clockSetTime;
        ten.width = full.width;
        ten.height = full.height;
        ten.top = full.top;
        ten.left = full.left;
        ten.windowState = full.windowState;
        ten.kickoffYardLine = full.kickoffYardLine;
        ten.playSound = full.playSound;
        ten.showFormations = full.showFormations;
        QTest::newRow("10 lines") << "short10.clk" << true << 10 << ten;

        // Blanks around a value are not part of it; letter case is.
        WorksheetSettings lower;
        lower.clockSetTime = "12:00";
        lower.width = 11000;
        lower.height = 8000;
        lower.kickoffYardLine = "40";
        // These three are on by default, so expecting off shows that their lines were read and not
        // accepted as true, rather than passed over.
        lower.playSound = false;
        lower.showFormations = false;
        lower.graphicalField = false;
        lower.autoStartStopClock = true;
        QTest::newRow("true in lower case") << "lowercase.clk" << true << 23 << lower;

        // A file that cannot be opened gives the defaults, so the caller still gets usable
        // settings.
        QTest::newRow("no file") << "missing.clk" << false << 0 << WorksheetSettings();
    }
    void readsStoredSettings()
    {
        QFETCH(QString, file);
        QFETCH(bool, opened);
        QFETCH(int, linesRead);
        QFETCH(WorksheetSettings, settings);
        const WorksheetSettingsRead read = readWorksheetSettings(dataFile(file));
        QCOMPARE(read.opened, opened);
        QCOMPARE(read.linesRead, linesRead);
        // An error text must be present exactly when the file was not opened; a file that is
        // merely short gives none.
        QCOMPARE(read.errorString.isEmpty(), opened);
        QCOMPARE(describe(read.settings), describe(settings));
    }

    void writesTheStoredLayout_data()
    {
        QTest::addColumn<WorksheetSettings>("settings");
        QTest::newRow("every preference away from its default") << fullSettings();
        // The commas are dropped on writing: "1,5:00" becomes "15:00", ",35" becomes "35" and
        // "1.25," becomes "1.25". The bytes therefore equal the same full.clk as in the first row.
        WorksheetSettings commas = fullSettings();
        commas.clockSetTime = "1,5:00";
        commas.kickoffYardLine = ",35";
        commas.fieldCalibration = "1.25,";
        QTest::newRow("commas dropped") << commas;
    }
    void writesTheStoredLayout()
    {
        QFETCH(WorksheetSettings, settings);
        QTemporaryDir dir;
        const QString path = dir.filePath("eagles.clk");
        // Filled beforehand, so the check below proves that success clears it.
        QString error = "untouched";
        QVERIFY(writeWorksheetSettings(path, settings, &error));
        QCOMPARE(error, QString());
        QCOMPARE(readBytes(path), readBytes(dataFile("full.clk")));
    }

    void roundTripGivesEveryValueBack_data()
    {
        QTest::addColumn<WorksheetSettings>("settings");
        QTest::newRow("defaults") << WorksheetSettings();
        QTest::newRow("every preference away from its default") << fullSettings();
        WorksheetSettings odd;
        odd.clockSetTime = "100:00";
        odd.width = 12345.5;
        odd.height = 7001;
        odd.top = -120.25;
        odd.left = 0;
        odd.windowState = 1;
        // Reading returns the empty text as stored. It does not put in the "40" that
        // acceptedKickoffYardLine() gives for an empty line.
        odd.kickoffYardLine = "";
        odd.videoLeft = -15;
        odd.fieldCalibration = "0.987654";
        QTest::newRow("fractions, negatives and empty texts") << odd;
    }
    void roundTripGivesEveryValueBack()
    {
        QFETCH(WorksheetSettings, settings);
        QTemporaryDir dir;
        const QString path = dir.filePath("eagles.clk");
        QVERIFY(writeWorksheetSettings(path, settings));
        const WorksheetSettingsRead read = readWorksheetSettings(path);
        QVERIFY(read.opened);
        // An empty text still takes up its line. If it were left out, the values after it would
        // move up by one.
        QCOMPARE(read.linesRead, 23);
        QCOMPARE(describe(read.settings), describe(settings));
    }

    // A time is accepted with 1 to 100 minutes and at most six characters; otherwise "12:00" takes
    // its place. So "100:00" passes with exactly six characters, while "101:00" fails on the
    // minutes and "12:00.0" on its length.
    void acceptsAClockSetTime_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("twelve minutes") << "12:00" << "12:00";
        QTest::newRow("no minutes") << "0:45" << "12:00";
        QTest::newRow("100 minutes") << "100:00" << "100:00";
        QTest::newRow("101 minutes") << "101:00" << "12:00";
        QTest::newRow("seven characters") << "12:00.0" << "12:00";
        // An accepted line is returned unchanged: the blank counts towards the six characters and
        // is kept.
        QTest::newRow("six characters") << " 15:00" << " 15:00";
        QTest::newRow("empty") << "" << "12:00";
        QTest::newRow("no number") << "clock" << "12:00";
    }
    void acceptsAClockSetTime()
    {
        QFETCH(QString, line);
        QFETCH(QString, accepted);
        QCOMPARE(acceptedClockSetTime(line), accepted);
    }

    // Whole yard lines from 21 to 49 pass and anything else becomes "40". The rows sit on both
    // sides of each limit: 20 and 50 are refused, 21 and 49 accepted. A leading blank does no harm
    // and stays in the result.
    void acceptsAKickoffYardLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("20") << "20" << "40";
        QTest::newRow("21") << "21" << "21";
        QTest::newRow("35 with a blank") << " 35" << " 35";
        QTest::newRow("49") << "49" << "49";
        QTest::newRow("50") << "50" << "40";
        QTest::newRow("empty") << "" << "40";
    }
    void acceptsAKickoffYardLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, accepted);
        QCOMPARE(acceptedKickoffYardLine(line), accepted);
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("directoryInPlace");
        QTest::newRow("disk full") << false;
        QTest::newRow("a folder of that name") << true;
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(bool, directoryInPlace);
        QTemporaryDir dir;
        const QString path = dir.filePath("eagles.clk");
        const QByteArray old = "12:00\r\n";
        if (directoryInPlace) {
            // The subfolder keeps the folder from being empty, so a rename cannot put a file in
            // its place.
            QVERIFY(QDir(dir.path()).mkpath("eagles.clk/inside"));
        } else {
            QFile f(path);
            // The QFile lives in this branch alone, so it is flushed and closed before the
            // settings are written to the same path.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        QString error;
        bool written = true;
        {
            // Built for the full-disk row alone and destroyed at the end of the block, so the
            // checks after it run without the cap.
            std::optional<FileSizeCap> full;
            if (!directoryInPlace)
                full.emplace(16);
            written = writeWorksheetSettings(path, fullSettings(), &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        if (directoryInPlace)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readBytes(path), old);
        // The folder must hold the target and nothing else; listing hidden entries also catches a
        // leftover temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"eagles.clk"});
    }

    void fileNameIsTheTeamStem()
    {
        // One settings file serves a team, so unlike worksheetFileName() this name carries no game
        // number.
        QCOMPARE(worksheetSettingsFileName("/data/", "eagles"), QStringLiteral("/data/eagles.clk"));
    }
};

#include "testmain.h"
// The include of moc's output below must follow the class, because Q_OBJECT is used in a .cpp file
// here.
BRINDLE_TEST(TestWorksheetSettings)
#include "tst_worksheetsettings.moc"
