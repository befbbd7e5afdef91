#include "bench/common/teamgenerator.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "reports/reportcompiler.h"
#include "team/teamfile.h"
#include "testapp.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A generated team of 30 players with 8 games each, some of whose files are not as they should
// be: one is missing, one has a stray line, and one is cut short two thirds of the way down
// the roster, which ends a report that reads him.
struct ThreadsFixture {
    QTemporaryDir data, launch;
    TeamGenerator generator{30, 8};
    TeamLines lines;
    QString folder;

    bool make()
    {
        if (!generator.write(data.path()))
            return false;
        folder = data.path() + QLatin1Char('/');
        lines.reset(100);
        if (!TeamFile::readTeamFile(folder + generator.teamFileName(), lines).ok())
            return false;
        const QStringList files = generator.compileFiles(); // the game list, then the stat files
        QFile::remove(files[5]);
        QStringList stray = TextFileReader::readAllOrThrow(files[9]);
        stray.insert(3, QStringLiteral("stray"));
        QStringList cut = TextFileReader::readAllOrThrow(files[20]);
        cut = cut.mid(0, 5) << QStringLiteral("Game# |3");
        return TextFileWriter().writeLines(files[9], stray) && TextFileWriter().writeLines(files[20], cut);
    }

    // Strays at the head of four later players' files, each after a player cut down to his
    // first one to four games, so that each warning names the game read last, in the file
    // before; a stray after a later game of another file; and a file near the end that ends
    // while its stray is skipped, which ends the report with its error. `expected` takes the
    // warnings and the error that reading the files in turn gives, in order.
    bool makeBadOrder(QStringList &expected)
    {
        if (!generator.write(data.path()))
            return false;
        folder = data.path() + QLatin1Char('/');
        lines.reset(100);
        if (!TeamFile::readTeamFile(folder + generator.teamFileName(), lines).ok())
            return false;
        const QStringList files = generator.compileFiles(); // the game list, then the stat files
        const QStringList names = generator.playerNames();
        // The prompts show each CR as a line break.
        auto warning = [&](int file, const QString &game) {
            return QStringLiteral("Bad data order found in ") + names[file - 1] + QStringLiteral(" Stats before game ")
                   + game + QStringLiteral("\nSkipping.  To repair make a change in the Game form\nto resave "
                                          "player's stats");
        };
        // The file cut to its first `games` games; gives his last game's number.
        auto cutTo = [&](int file, int games) {
            const QStringList kept = TextFileReader::readAllOrThrow(files[file]).mid(0, 1 + 2 * games);
            TextFileWriter().writeLines(files[file], kept);
            return kept[kept.size() - 2].section(QLatin1Char('|'), 1);
        };
        auto strayAt = [&](int file, int index) {
            QStringList text = TextFileReader::readAllOrThrow(files[file]);
            text.insert(index, QStringLiteral("stray"));
            return TextFileWriter().writeLines(files[file], text);
        };
        int games = 0;
        for (int file : {8, 14, 19, 23}) {
            if (file == 19) {
                // A stray after his second game names that game.
                const QStringList text = TextFileReader::readAllOrThrow(files[16]);
                if (!strayAt(16, 5))
                    return false;
                expected << warning(16, text[3].section(QLatin1Char('|'), 1));
            }
            const QString last = cutTo(file - 1, ++games);
            if (!strayAt(file, 1))
                return false;
            expected << warning(file, last);
        }
        const QString last = cutTo(26, 2);
        const QString header = TextFileReader::readAllOrThrow(files[27]).value(0);
        if (!TextFileWriter().writeLines(files[27], {header, QStringLiteral("stray")}))
            return false;
        expected << warning(27, last)
                 << QStringLiteral("Error  62 on line 0 with ") + files[27] + QStringLiteral("\n\nFor game number ")
                        + last;
        return true;
    }

    // The report's bytes and every message, read on `threads` threads.
    std::pair<QByteArray, QStringList> compile(const QString &subject, const QString &mode, bool split, int threads)
    {
        ScriptedPrompts prompts;
        prompts.onFailure = [](const QString &) {}; // every message is answered alike
        ReportOptions options;
        if (split)
            options.setFlag(ReportOptions::SeparateReports, 1);
        CompileRequest request;
        request.dataFolder = folder;
        request.teamFileName = generator.teamFileName();
        request.launchFolder = launch.path() + QLatin1Char('/');
        request.lines = &lines;
        request.today = QDate(2026, 3, 9);
        request.options = &options;
        request.prompts = &prompts;
        request.readThreads = threads;
        const CompileResult result = CompileReport(request, subject, mode);
        return {result.written ? readBytes(result.path) : QByteArray(), prompts.messages()};
    }
};

} // namespace

class TestCompileThreads : public QObject {
    Q_OBJECT
private slots:
    // Reading the players on threads gives the report that reading them in turn gives, byte for
    // byte, with the same messages in the same order.
    void threadsGiveTheSameReport_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("split");
        QTest::newRow("all") << "ALL" << "reg" << false;
        QTest::newRow("all split") << "ALL" << "reg" << true;
        QTest::newRow("team") << "TEAM" << "reg" << false;
        QTest::newRow("team split") << "TEAM" << "reg" << true;
        QTest::newRow("league") << "TEAM" << "LEAGUE" << false;
    }
    void threadsGiveTheSameReport()
    {
        QFETCH(QString, subject);
        QFETCH(QString, mode);
        QFETCH(bool, split);
        ThreadsFixture f;
        QVERIFY(f.make());
        const auto inTurn = f.compile(subject, mode, split, 0);
        QVERIFY(!inTurn.first.isEmpty());
        // The stray line is told of, and the cut file ends the report with its error (an "ALL"
        // report then names the player without a file).
        QVERIFY2(inTurn.second.size() >= 2, qPrintable(inTurn.second.join(QLatin1Char('\n'))));
        QVERIFY(inTurn.second.first().startsWith(QStringLiteral("Bad data order found in ")));
        QCOMPARE(inTurn.second.filter(QStringLiteral("For game number 3")).size(), 1);
        for (int threads : {1, 3, 7}) {
            const auto onThreads = f.compile(subject, mode, split, threads);
            QCOMPARE(onThreads.second, inTurn.second);
            QVERIFY2(onThreads.first == inTurn.first, qPrintable(QStringLiteral("%1 threads").arg(threads)));
        }
    }

    // A warning or error that comes before a file's first game names the game read last in the
    // files before, in roster order, however many threads read them.
    void badOrderNamesTheGameReadBefore_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("mode");
        QTest::newRow("all") << "ALL" << "reg";
        QTest::newRow("team") << "TEAM" << "reg";
        QTest::newRow("league") << "TEAM" << "LEAGUE";
    }
    void badOrderNamesTheGameReadBefore()
    {
        QFETCH(QString, subject);
        QFETCH(QString, mode);
        ThreadsFixture f;
        QStringList expected;
        QVERIFY(f.makeBadOrder(expected));
        const auto inTurn = f.compile(subject, mode, false, 0);
        QVERIFY(!inTurn.first.isEmpty());
        if (subject == QLatin1String("ALL"))
            QCOMPARE(inTurn.second, expected);
        else
            QCOMPARE(inTurn.second.size(), expected.size());
        for (int threads : {1, 2, 4, 8}) {
            const auto onThreads = f.compile(subject, mode, false, threads);
            QVERIFY2(onThreads.second == inTurn.second, qPrintable(QStringLiteral("%1 threads:\n").arg(threads)
                                                                   + onThreads.second.join(QStringLiteral("\n--\n"))));
            QVERIFY2(onThreads.first == inTurn.first, qPrintable(QStringLiteral("%1 threads").arg(threads)));
        }
    }
};

#include "testmain.h"
BRINDLE_TEST(TestCompileThreads)
#include "tst_compilethreads.moc"
