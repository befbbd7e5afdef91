/*
 * Checks, on real files in a temporary folder, where an opponent's log is to be put, which file
 * names are refused and which bytes reach the disk. Qt Test calls a _data function before init has
 * run for its rows, so the rows write "@" for the teams folder and the test functions put in the
 * real path. init runs again ahead of each row, but the temporary folder lives as long as the test
 * object, so a file written for one row is still there for the next.
 */
#include "live/opponentlogfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stops the whole run on failure, because a QVERIFY in here would only return from the helper and
// let the test go on. Opening with WriteOnly empties a file left by an earlier row.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The "(missing)" text keeps a file that cannot be opened apart from an empty one when a
// comparison fails. Without the Text flag, CR LF arrives unchanged on every platform.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class TestOpponentLogFile : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Both folders end in a slash, since "@eagles.tm" becomes a path by plain replacement and
        // the proposed folder is compared with the slash on it.
        m_teams = m_dir.path() + QStringLiteral("/teams/");
        m_data = m_dir.path() + QStringLiteral("/data/");
        QVERIFY(QDir().mkpath(m_teams) && QDir().mkpath(m_data));
    }

    // The "_vs_" name is proposed for every opponent file, in its folder when that is there;
    // without one, the team's name makes a ".log" in the data folder.
    void proposedPlace_data()
    {
        QTest::addColumn<QString>("opponent"); // "@" stands for the teams folder
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("teamName");
        QTest::addColumn<QString>("folder"); // "@" the teams folder, "#" the data folder
        QTest::addColumn<QString>("name");
        // The name is the opponent file's base name, "_vs_", the stem, "_", the game and ".opp":
        // eagles, lions and 12 give eagles_vs_lions_12.opp. The team file itself is not created
        // for these rows; its folder is enough.
        QTest::newRow("team file") << "@eagles.tm" << "lions" << "12" << "Lions" << "@" << "eagles_vs_lions_12.opp";
        // The base name ends at the first dot, not the last, and the blanks around the game number
        // are trimmed.
        QTest::newRow("first dot") << "@eagles.old.tm" << "lions" << " 3 " << "Lions" << "@" << "eagles_vs_lions_3.opp";
        QTest::newRow("no dot") << "@eagles" << "lions" << "3" << "Lions" << "@" << "eagles_vs_lions_3.opp";
        QTest::newRow("odd characters dropped") << "@e*a?g:l\"e<s>.tm" << "li|ons" << "3" << "Lions" << "@"
                                                << "eagles_vs_lions_3.opp";
        QTest::newRow("no such folder") << "/nowhere/at/all/eagles.tm" << "lions" << "3" << "Lions" << "#"
                                        << "eagles_vs_lions_3.opp";
        // Backslashes must part folders on every platform, or "C" and "Teams" would end up in the
        // name.
        QTest::newRow("a path of another system") << "C:\\Teams\\eagles.tm" << "lions" << "3" << "Lions" << "#"
                                                  << "eagles_vs_lions_3.opp";
        // Eight characters of the team's name are kept, here "Lions of"; stem and game play no
        // part.
        QTest::newRow("no opponent, long name") << "" << "lions" << "3" << "Lions of the North" << "#"
                                                << "Lions of.log";
        QTest::newRow("no opponent, short name") << "" << "lions" << "3" << "Ram" << "#" << "Ram.log";
        QTest::newRow("no opponent, slash in the name") << "" << "lions" << "3" << "A/B Team" << "#" << "AB Team.log";
    }
    void proposedPlace()
    {
        QFETCH(QString, opponent);
        QFETCH(QString, stem);
        QFETCH(QString, game);
        QFETCH(QString, teamName);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        opponent.replace(QLatin1Char('@'), m_teams);
        const OpponentLogPlace place = proposedOpponentLog(opponent, stem, game, teamName, m_data);
        QCOMPARE(place.folder, folder == QLatin1String("@") ? m_teams : m_data);
        QCOMPARE(place.name, name);
    }

    // The export at closing writes only beside a team file that is there.
    void silentPath_data()
    {
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<QString>("path"); // "" for none
        QTest::newRow("team file") << "@eagles.tm" << "@eagles_vs_lions_4.opp";
        // The extension matches in any letter case, while the base name keeps its own.
        QTest::newRow("capital extension") << "@HAWKS.TM" << "@HAWKS_vs_lions_4.opp";
        QTest::newRow("no dot") << "@eagles" << "";
        QTest::newRow("not a team file") << "@notes.txt" << "";
        QTest::newRow("missing") << "@gone.tm" << "";
        QTest::newRow("a folder") << "@folder.tm" << "";
        // A path without a folder is turned down, although a file of that name stands in the teams
        // folder.
        QTest::newRow("relative") << "eagles.tm" << "";
        QTest::newRow("empty") << "" << "";
    }
    void silentPath()
    {
        QFETCH(QString, opponent);
        QFETCH(QString, path);
        // The files with wrong extensions are really there, so their rows show a refusal because
        // of the name, not because of a missing file.
        for (const char *file : {"eagles.tm", "HAWKS.TM", "eagles", "notes.txt"})
            writeBytes(m_teams + QLatin1String(file), "team");
        QVERIFY(QDir().mkpath(m_teams + QStringLiteral("folder.tm")));
        opponent.replace(QLatin1Char('@'), m_teams);
        path.replace(QLatin1Char('@'), m_teams);
        QCOMPARE(silentOpponentLogPath(opponent, QStringLiteral("lions"), QStringLiteral("4")), path);
    }

    // Names that could overwrite stats are refused, as the stat viewer refuses them.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("game list") << "report.GAM" << true;
        QTest::newRow("game list, small letters") << "notes.gam" << true;
        QTest::newRow("game list, mixed") << "x.Gam" << true;
        // A final digit counts only after a dot: "x.s1" and "x.l10" are refused, "stats3" is not.
        QTest::newRow("player file") << "x.s1" << true;
        QTest::newRow("worksheet") << "game.l3" << true;
        QTest::newRow("ends in 0") << "x.l10" << true;
        QTest::newRow("opponent log") << "eagles_vs_lions_3.opp" << false;
        QTest::newRow("no extension") << "stats" << false;
        QTest::newRow("no dot, digit") << "stats3" << false;
        QTest::newRow("no dot, gam") << "endgam" << false;
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QCOMPARE(isRefusedOpponentLogName(name), refused);
    }

    // The log as it stands, then CR LF, in the code page of the data files; an old file is
    // replaced whole, and a failed write leaves nothing behind.
    void writesTheLog()
    {
        const QString path = m_teams + QStringLiteral("eagles_vs_lions_3.opp");
        writeBytes(path, "an older and longer export\r\n");
        // The text has no line end after its last line, so the CR LF expected there must come from
        // the writer. The accented letter must become the single byte E9, where UTF-8 would give
        // two.
        const QString log =
            QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 4 >31 Jos\u00e9 Ruiz\r\nStart of Game: Score 0:0");
        QVERIFY(writeOpponentLogFile(path, log).ok());
        QCOMPARE(bytesOf(path), QByteArray("Q1 @ 9:00 >1 & 10 >Rush: yards = 4 >31 Jos\xe9 Ruiz\r\n"
                                           "Start of Game: Score 0:0\r\n"));
        // The writer must report the absent folder and not create it.
        const FileStatus failed = writeOpponentLogFile(m_teams + QStringLiteral("gone/x.opp"), log);
        QCOMPARE(failed.number, 76);
        QVERIFY(!QFile::exists(m_teams + QStringLiteral("gone")));
    }

    // The file holds the log's lines, each ended by CR LF, no empty one, and the starting line
    // last: the logs start empty and every play puts its line and CR LF in front.
    void fileBytes_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray start = "Start of Game: Score 0:0\r\n";
        QTest::newRow("empty log") << "" << start;
        QTest::newRow("one play") << "Q1 @ 9:00 >1 & 10 >Rush >Tackled by:: Dyds = 4:\r\n"
                                  << "Q1 @ 9:00 >1 & 10 >Rush >Tackled by:: Dyds = 4:\r\n" + start;
        // The order of the log is kept, newest play on top, so the starting line goes below the
        // oldest one.
        QTest::newRow("two plays and a time-out")
            << "Q1 @ 8:30 >2 & 6 >Pass >Tackled by:: Dyds = 7:\r\nTimeout:1>Opp#1\r\nQ1 @ 9:00 >1 & 10 >Rush >"
               "Tackled by:: Dyds = 4:\r\n"
            << "Q1 @ 8:30 >2 & 6 >Pass >Tackled by:: Dyds = 7:\r\nTimeout:1>Opp#1\r\nQ1 @ 9:00 >1 & 10 >Rush >"
               "Tackled by:: Dyds = 4:\r\n" + start;
        QTest::newRow("empty and blank lines left out") << "a\r\n\r\n  \r\nb" << "a\r\nb\r\n" + start;
        // The starting line is already there without its line end; it gets one and is not added a
        // second time.
        QTest::newRow("starting line kept once") << "a\r\nStart of Game: Score 0:0" << "a\r\n" + start;
    }
    void fileBytes()
    {
        QFETCH(QString, log);
        const QString path = m_teams + QStringLiteral("eagles_vs_lions_3.opp");
        QVERIFY(writeOpponentLogFile(path, log).ok());
        QTEST(bytesOf(path), "bytes");
    }

private:
    QTemporaryDir m_dir;
    QString m_teams, m_data;
};

#include "testmain.h"
BRINDLE_TEST(TestOpponentLogFile)
#include "tst_opponentlogfile.moc"
