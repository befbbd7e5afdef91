/*
 * Generates a small team on disk, reads it back through the program's own readers, and compiles
 * reports over it from outside the application. A TeamGenerator writes the team, game list and
 * stat files into a temporary folder, and CompileReportFile then takes the team's path, a subject,
 * an output path and a fixed date. The tests check that the files agree with each other, that
 * equal sizes give equal bytes, and that a failed run gives a message and leaves no output. Each
 * test makes its own folders, so they share nothing but the constant date.
 */
#include "bench/common/compiledriver.h"
#include "bench/common/teamgenerator.h"
#include "platform/filenames.h"
#include "shell/shellstate.h"
#include "team/gamelistfile.h"
#include "team/playerstatfile.h"
#include "team/teamfile.h"
#include "testapp.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed date goes into the compiles, so their outcome doesn't depend on the day the tests run.
const QDate Today(2025, 12, 20);

// QTemporaryDir gives its path without a closing slash, and the tests put file names straight
// after the folder.
QString folderOf(const QTemporaryDir &dir) { return dir.path() + QLatin1Char('/'); }

// The generated team's files by name, for comparing two generations.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    // The map sorts by name, so comparing two of them checks names and contents whatever order the
    // folder was listed in.
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files.insert(name, readBytes(folder + name));
    return files;
}

} // namespace

class TestBenchDriver : public QObject {
    Q_OBJECT
private slots:
    // The generated team is one the program's readers take whole, and its game list and stat
    // files agree about who played which game.
    void generatedTeamReadsBackConsistently()
    {
        QTemporaryDir dir;
        TeamGenerator generator(6, 4);
        QVERIFY2(generator.write(dir.path()), qPrintable(generator.errorString()));
        const QString folder = folderOf(dir);

        TeamLines lines;
        lines.reset(TeamRecordLimit);
        QCOMPARE(TeamFile::readTeamFile(folder + generator.teamFileName(), lines).number, 0);
        QCOMPARE(lines.TeamLineCount, 8);
        QCOMPARE(lines.PlayerNames.at(1), TeamGenerator::teamName());
        QCOMPARE(lines.key(1), QString::number(TeamGenerator::seasonYear()));
        QCOMPARE(lines.PlayerNames.at(8), QStringLiteral("Opponents"));
        QCOMPARE(generator.playerNames().size(), 6);

        GameList games;
        QVERIFY(GameListFile(folder + QStringLiteral("bench.gam")).read(games));
        QVERIFY(!games.cutShort);
        QCOMPARE(games.entries.size(), 4);
        QSet<QString> types, places;
        for (const GameListEntry &g : games.entries) {
            types.insert(g.gameType());
            places.insert(g.homeAway());
        }
        // Four games are enough for both types and both places to occur, so reports filtered on
        // either have something to find.
        QCOMPARE(types, (QSet<QString>{QStringLiteral("Season"), QStringLiteral("Playoff")}));
        QCOMPARE(places, (QSet<QString>{QStringLiteral("H"), QStringLiteral("A")}));

        // Game n's line-up is exactly the entries with a line for game n.
        QVector<QStringList> played(games.entries.size());
        for (int n = 3; n <= lines.TeamLineCount; ++n) {
            PlayerStats stats;
            QVERIFY(PlayerStatFile(PlayerStatFile::pathFor(folder, QStringLiteral("bench"), lines.key(n))).read(stats));
            QVERIFY(stats.problems.isEmpty());
            for (const PlayerStatEntry &e : stats.entries) {
                // QVERIFY leaves the test on failure, so a number outside 1 to 4 can't reach the
                // index below, which is one less than the game number.
                QVERIFY(e.number >= 1 && e.number <= games.entries.size());
                QCOMPARE(PlayerGameLine::split(e.line).fieldsRead, PlayerGameLine::FieldCount);
                played[int(e.number) - 1].append(lines.key(n));
            }
        }
        // The keys were gathered in roster order, so a game's line-up must hold the same keys in
        // that order too.
        for (int g = 0; g < games.entries.size(); ++g)
            QCOMPARE(games.entries.at(g).lineupKeys, played.at(g));
        QCOMPARE(generator.compileFiles().size(), 1 + 6);
    }

    void sameSizesGiveTheSameBytes()
    {
        QTemporaryDir a, b;
        QVERIFY(TeamGenerator(5, 3).write(a.path()));
        QVERIFY(TeamGenerator(5, 3).write(b.path()));
        const auto first = filesIn(folderOf(a));
        // Five stat files and three others. The count comes first because two empty folders would
        // also compare equal.
        QCOMPARE(first.size(), 3 + 5);
        QCOMPARE(filesIn(folderOf(b)), first);
    }

    void sizesBeyondATeamAreRefused()
    {
        QTemporaryDir dir;
        // With the two lines before the roster, this size needs (limit - 1) + 2 lines, one more
        // than the limit.
        TeamGenerator tooMany(TeamRecordLimit - 1, 1);
        QVERIFY(!tooMany.write(dir.path()));
        QVERIFY(!tooMany.errorString().isEmpty());
        // The refusal has to come before the first file is written, or half a team would stay
        // behind.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void driverWritesTheReportPage_data()
    {
        QTest::addColumn<bool>("sample");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("expect"); // a text the report holds
        QTest::newRow("team") << false << QStringLiteral("TEAM") << QStringLiteral("Team Stats for Bench Hawks");
        QTest::newRow("all") << false << QStringLiteral("ALL") << QStringLiteral("Stats for Darnell Brooks");
        QTest::newRow("player") << false << QStringLiteral("Darnell Brooks") << QStringLiteral("Stats for Darnell Brooks");
        QTest::newRow("opponents") << false << QStringLiteral("Opponents") << QStringLiteral("Stats for Opponents");
        // This row looks for the start of a stat row, a name and its first cell between tabs,
        // where the others look for a title.
        QTest::newRow("sample team") << true << QStringLiteral("TEAM") << QStringLiteral("Marcus Bell\t7\t");
    }
    void driverWritesTheReportPage()
    {
        QFETCH(bool, sample);
        QFETCH(QString, subject);
        QFETCH(QString, expect);
        QTemporaryDir dir;
        const QString folder = folderOf(dir);
        QString team = folder + QStringLiteral("bench.tm");
        if (sample) {
            // The compile writes its report beside the team file, so the samples are copied first
            // and their own folder stays as it was.
            for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
                QVERIFY(QFile::copy(QStringLiteral(SAMPLES_DIR "/") + name, folder + name));
            team = folder + QStringLiteral("sample.tm");
        } else {
            QVERIFY(TeamGenerator(5, 3).write(folder));
        }
        // A second folder keeps the requested output apart from the report left beside the team;
        // comparing the two would prove nothing if they were one file.
        QTemporaryDir out;
        const QString output = out.path() + QStringLiteral("/report.sts");
        QString error;
        QVERIFY2(CompileReportFile(team, subject, output, Today, error), qPrintable(error));
        const QByteArray bytes = readBytes(output);
        // The copy is the report page file the compile left beside the team.
        QCOMPARE(bytes, readBytes(team.left(team.size() - 3) + QStringLiteral(".sts")));
        // The closing mark shows that the page was written to its end.
        QVERIFY(bytes.contains(":end:\r\n"));
        QVERIFY2(bytes.contains(expect.toLatin1()), bytes.left(600).constData());
    }

    void driverFailuresAreReported_data()
    {
        QTest::addColumn<QString>("teamName");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("removeFile"); // from the team's folder before the run
        QTest::addColumn<bool>("outputFolderMissing");
        QTest::addColumn<QString>("expect");
        QTest::newRow("no team file") << "other.tm" << "TEAM" << "" << false << "No team file";
        // The team does have a "Darnell Brooks", so this row shows that a subject's letters must
        // match in case.
        QTest::newRow("nobody of that name") << "bench.tm" << "darnell brooks" << "" << false << "No player named";
        QTest::newRow("no game list") << "bench.tm" << "TEAM" << "bench.gam" << false << "NO GAME DATA AVAILABLE";
        // The key of Darnell Brooks is 2, so this takes away his stat file and leaves the roster
        // entry.
        QTest::newRow("player without stat file") << "bench.tm" << "Darnell Brooks" << "bench.2" << false
                                                  << "There is no data for Darnell Brooks";
        QTest::newRow("output folder missing") << "bench.tm" << "TEAM" << "" << true << "Cannot write";
    }
    void driverFailuresAreReported()
    {
        QFETCH(QString, teamName);
        QFETCH(QString, subject);
        QFETCH(QString, removeFile);
        QFETCH(bool, outputFolderMissing);
        QFETCH(QString, expect);
        QTemporaryDir dir;
        const QString folder = folderOf(dir);
        // The team starts whole in each row, and the row's data then spoils one thing.
        QVERIFY(TeamGenerator(5, 3).write(folder));
        if (!removeFile.isEmpty())
            QVERIFY(QFile::remove(folder + removeFile));
        QTemporaryDir out;
        const QString output = out.path() + (outputFolderMissing ? QStringLiteral("/none/report.sts")
                                                                 : QStringLiteral("/report.sts"));
        QString error;
        QVERIFY(!CompileReportFile(folder + teamName, subject, output, Today, error));
        QVERIFY2(error.contains(expect), qPrintable(error));
        // A failed run must not leave a file that a caller could take for a report.
        QVERIFY(!QFile::exists(output));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestBenchDriver)
#include "tst_benchdriver.moc"
