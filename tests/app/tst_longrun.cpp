#include "games/frmgames.h"
#include "live/frmlivegame.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportsservice.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "team/frmteamsopen.h"
#include "team/teamcommands.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

int objectsUnder(const QObject *o)
{
    int n = 1;
    for (const QObject *child : o->children())
        n += objectsUnder(child);
    return n;
}

// What a session holds on to: every object of the program's windows and of the application, and
// the files it has open (not the libraries' own).
struct Held {
    int objects = 0;
    int widgets = 0;
    QStringList files;
    bool operator==(const Held &o) const { return objects == o.objects && widgets == o.widgets && files == o.files; }
};

Held held()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Held h;
    h.objects = objectsUnder(qApp);
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (!w->parent())
            h.objects += objectsUnder(w);
    h.widgets = int(QApplication::allWidgets().size());
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (target.startsWith(QLatin1Char('/')) && !target.startsWith(QLatin1String("/dev/"))
            && !target.startsWith(QLatin1String("/usr/")) && !target.startsWith(QLatin1String("/proc/")))
            h.files << target;
    }
    h.files.sort();
    return h;
}

QString describe(const Held &h)
{
    return QStringLiteral("%1 objects, %2 widgets, files: %3").arg(h.objects).arg(h.widgets).arg(h.files.join(' '));
}

// The program's own entries in the temporary folder.
QStringList programTemporaries(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("brindlecap-*")}, QDir::AllEntries | QDir::Hidden);
}

// Points the temporary folder of everything made from here on at a folder of the test's own,
// so the program's leftovers are not mixed with those of tests running beside it.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() : m_old(qgetenv("TMPDIR")), m_had(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    }
    ~OwnTemporaryFolder()
    {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_had;
};

// Teams "sample", "t1", "t2" and "t3": copies of the sample team in one data folder.
void copyTeams(TestApp &t, const QStringList &stems)
{
    const QString samples = QStringLiteral(SAMPLES_DIR "/");
    for (const QString &name : QDir(samples).entryList(QDir::Files))
        for (const QString &stem : stems)
            t.copyFixture(samples + name, stem + name.mid(name.indexOf(QLatin1Char('.'))));
}

} // namespace

// A long day at the program: the same windows opened and closed again and again hold no more
// at the end of the day than after the first time.
class TestLongRun : public QObject {
    Q_OBJECT
private slots:
    // Team after team through File > Open Team, each with its game window (a game and a player
    // chosen) and a team report through the Team button, closed again through File > Close Team.
    void teamsOneAfterAnother()
    {
        OwnTemporaryFolder temporary;
        TestApp t;
        const QStringList stems{QStringLiteral("sample"), QStringLiteral("t1"), QStringLiteral("t2"),
                                QStringLiteral("t3")};
        copyTeams(t, stems);
        t.prompts().setLenient(true);
        Mainmenu &frame = t.app().mainmenu();
        frame.show();
        Held first;
        for (int round = 0; round < 4; ++round) {
            for (const QString &stem : stems) {
                t.prompts().answerOpen(t.dataFolder() + stem + QStringLiteral(".tm"));
                frame.menuOpenFile->userClick();
                frmTeamsOpen *team = LiveTeamWindow(t.app());
                QVERIFY(team);
                QCOMPARE(t.app().record<TeamState>().TeamFileName, stem + QStringLiteral(".tm"));

                team->cmdNewGame->userClick();
                frmGames *games = LiveGameWindow(t.app());
                QVERIFY(games);
                games->lstGames.setListIndex(0);
                games->lstOrder.setListIndex(0);
                games->cmdReturn.userClick();
                held();

                t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
                team->cmdTeamStats->userClick();
                QVERIFY(LiveViewer(t.app()));
                // The viewer keeps its pages in a folder of its own while it is open.
                QVERIFY(!programTemporaries(temporary.path()).isEmpty());

                frame.menuClose->userClick();
                held();
                QVERIFY(!TeamIsOpen(t.app()));
                QVERIFY(!LiveViewer(t.app()));
                QCOMPARE(programTemporaries(temporary.path()), QStringList());
            }
            const Held now = held();
            if (round == 0)
                first = now;
            else
                QVERIFY2(now == first, qPrintable(describe(first) + QStringLiteral(" became ") + describe(now)));
        }
        QCOMPARE(t.prompts().unscripted(), QStringList());
    }

    // The live worksheet opened through the game mode and closed by its close box, again and again.
    void worksheetOpenedAndClosed()
    {
        OwnTemporaryFolder temporary;
        TestApp t;
        copyTeams(t, {QStringLiteral("sample")});
        t.prompts().setLenient(true);
        t.app().mainmenu().show();
        QVERIFY(openTheSampleTeam(t));
        LiveTeamWindow(t.app())->cmdNewGame->userClick();
        frmGames *games = LiveGameWindow(t.app());
        QVERIFY(games);
        games->mnuShowNumber->setChecked(true);
        games->lstGames.setListIndex(0);
        Held first;
        for (int k = 0; k < 8; ++k) {
            games->GrpGameMode.setValue(true);
            frmLiveGame *worksheet = t.app().existing<frmLiveGame>();
            QVERIFY(worksheet);
            worksheet->close();
            held();
            QVERIFY(!t.app().existing<frmLiveGame>());
            QVERIFY(!games->GrpGameMode.Value());
            const Held now = held();
            if (k == 0)
                first = now;
            else
                QVERIFY2(now == first, qPrintable(describe(first) + QStringLiteral(" became ") + describe(now)));
        }
        QCOMPARE(programTemporaries(temporary.path()), QStringList());
    }
    // Logging out (or a `kill`, or the terminal closing) with a report in the stat viewer: the
    // signal ends the program without its destructors, so the viewer's pages went with nothing
    // to remove them and stayed in the temporary folder, one more folder every such day. They
    // are removed before the program ends; a viewer closed first leaves nothing to remove.
    void viewerPagesGoWhenTheSessionEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("viewerClosedFirst");
        QTest::newRow("logging out, report shown") << int(SIGTERM) << false;
        QTest::newRow("terminal closed, report shown") << int(SIGHUP) << false;
        QTest::newRow("logging out, viewer closed before") << int(SIGTERM) << true;
    }
    void viewerPagesGoWhenTheSessionEnds()
    {
        QFETCH(int, signal);
        QFETCH(bool, viewerClosedFirst);
        OwnTemporaryFolder temporary;
        TestApp t;
        copyTeams(t, {QStringLiteral("sample")});
        t.prompts().setLenient(true);
        int ended = 0;
        SendHeldPageOutOnTermination(t.app(), [&](int s) { ended = s; });
        t.app().mainmenu().show();
        QVERIFY(openTheSampleTeam(t));
        t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        LiveTeamWindow(t.app())->cmdTeamStats->userClick();
        QPointer<frmListbox> viewer = LiveViewer(t.app());
        QVERIFY(viewer);
        const QStringList pages = programTemporaries(temporary.path());
        QCOMPARE(pages.size(), 1);
        if (viewerClosedFirst) {
            viewer->close();
            held();
            QVERIFY(!viewer);
            QCOMPARE(programTemporaries(temporary.path()), QStringList());
        }

        QCOMPARE(::kill(::getpid(), signal), 0);
        QTRY_COMPARE(ended, signal);
        QCOMPARE(programTemporaries(temporary.path()), QStringList());
    }
};

BRINDLE_TEST(TestLongRun)
#include "tst_longrun.moc"
