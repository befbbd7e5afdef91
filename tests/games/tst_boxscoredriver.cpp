/*
 * Compiles a box score from a team file on disk and compares the result with stored golden pages,
 * byte for byte. Each test builds its own Folders, a changed copy of the sample beside a launch
 * folder, and options written to the launch folder have to be there before CompileBoxScoreFile
 * runs. A refused request returns false with a message and leaves no output file.
 */
#include "bench/common/compiledriver.h"
#include "boxscorefixture.h"
#include "reports/reportoptionsfile.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Data = QStringLiteral(TEST_DATA_DIR "/boxscore/");

// The sample changed for the box score in a folder of its own, and a launch folder.
struct Folders {
    // Both folders are deleted with this object, so a test reads its output while the Folders is
    // still in scope.
    QTemporaryDir data, launch;
    Folders()
    {
        const QString samples = QStringLiteral(SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files))
            QFile::copy(samples + name, dataPath(name));
        // QFile::copy carries the permissions over, so copies of read-only samples have to be made
        // writable before they can be changed.
        for (const QString &name : QDir(data.path()).entryList(QDir::Files))
            QFile::setPermissions(dataPath(name), QFile::ReadOwner | QFile::WriteOwner);
        if (!addPlayAndNewcomer(data.path() + QLatin1Char('/')))
            qFatal("the sample could not be changed");
    }
    QString dataPath(const QString &name) const { return data.path() + QLatin1Char('/') + name; }
    QString launchFolder() const { return launch.path() + QLatin1Char('/'); }
    QString team() const { return dataPath(QStringLiteral("sample.tm")); }
};

} // namespace

// The command-line driver's box score, from the files: the same pages as the game window's.
class TestBoxScoreDriver : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheWindow_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::addColumn<bool>("hideZero");
        QTest::addColumn<QString>("golden");
        QTest::newRow("one page") << false << false << QStringLiteral("northgate.sts");
        QTest::newRow("separated") << true << true << QStringLiteral("northgate-separate.sts");
    }
    void sameAsTheWindow()
    {
        QFETCH(bool, separate);
        QFETCH(bool, hideZero);
        QFETCH(QString, golden);
        Folders f;
        ReportOptions options;
        chooseBoxScoreStats(options, separate, hideZero);
        QVERIFY(ReportOptionsFile().write(f.launchFolder() + QStringLiteral("PRINTOUT.INF"), options));
        // Listed after PRINTOUT.INF is written, so the options file is in both lists and only a
        // further file makes them differ. The output goes to the data folder for the same reason.
        const QStringList launchBefore = QDir(f.launchFolder()).entryList(QDir::Files);
        const QString out = f.dataPath(QStringLiteral("box.sts"));
        QString error;
        QVERIFY2(CompileBoxScoreFile(f.team(), 2, f.launchFolder(), out, error), qPrintable(error));
        QCOMPARE(readBytes(out), readBytes(Data + golden));
        // Nothing is written beside the options.
        QCOMPARE(QDir(f.launchFolder()).entryList(QDir::Files), launchBefore);
    }

    // Without an options file the design options hold: every stat of every category.
    void designOptions()
    {
        Folders f;
        const QString out = f.dataPath(QStringLiteral("box.sts"));
        QString error;
        QVERIFY2(CompileBoxScoreFile(f.team(), 1, f.launchFolder(), out, error), qPrintable(error));
        const QByteArray bytes = readBytes(out);
        QVERIFY(bytes.startsWith(":next:Offensive\r\nLakeview\r\n"));
        // The marker at the very start is counted too: one opening page and three more.
        QCOMPARE(bytes.count(":next:"), 4);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("error");
        QTest::newRow("no such game") << "sample.tm" << 4 << "No game 4 in ";
        QTest::newRow("no team") << "other.tm" << 1 << "No team file ";
    }
    void refusals()
    {
        QFETCH(QString, team);
        QFETCH(int, game);
        QFETCH(QString, error);
        Folders f;
        QString said;
        QVERIFY(!CompileBoxScoreFile(f.dataPath(team), game, f.launchFolder(), f.dataPath("box.sts"), said));
        // Only the start of the message is fixed; the text after it may vary with the temporary
        // folder.
        QVERIFY2(said.startsWith(error), qPrintable(said));
        QVERIFY(!QFile::exists(f.dataPath("box.sts")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestBoxScoreDriver)
#include "tst_boxscoredriver.moc"
