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
};

QTEST_MAIN(TestCompileThreads)
#include "tst_compilethreads.moc"
