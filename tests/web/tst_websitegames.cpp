#include "games/frmgames.h"
#include "games/gamereports.h"
#include "games/liveworksheetport.h"
#include "printing/dialogs/frmcareer.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/openteam.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "testfiles.h"
#include "testmain.h"
#include "uploadfixture.h"
#include "web/frmhtml.h"
#include "web/htmloptions.h"
#include "web/webpages.h"
#include "web/websitefiles.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTest>

namespace {

using F = ReportOptions;

const QString Failed = QStringLiteral("Problem Saving File.  Try Save As");
const QString Success = QStringLiteral("File operation successful");
// The sample's games in list order, as their box scores name the opponent.
const QStringList Opponents{QStringLiteral("Lakeview"), QStringLiteral("Northgate"), QStringLiteral("Central")};
const int Players = 8; // keys 1 to 8

QString readLatin1(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// No game is scored live here.
struct ClosedWorksheet : LiveWorksheetPort {
    bool isOpen() const override { return false; }
    bool isMinimized() const override { return false; }
    void show() override { qFatal("the live worksheet was asked for"); }
    void restore() override {}
    bool close() override { return true; }
};

// The sample team opened as the user opens it, with the game window, its box scores, the
// stat viewer on the team report and the web commands. A site goes into site/.
struct SiteFixture {
    TestApp t;
    frmListbox *viewer = nullptr;

    // `beforeOpen` changes the copied sample files before the team is opened.
    explicit SiteFixture(const std::function<void(const QString &dataFolder)> &beforeOpen = {})
    {
        App &app = t.app();
        installTeamSubsystem(app);
        installGameSubsystem(app);
        installGameReportsSubsystem(app);
        installReportSubsystem(app);
        installViewerSubsystem(app);
        installWebSubsystem(app);
        app.provide<LiveWorksheetPort>([](App &a) -> LiveWorksheetPort & { return a.record<ClosedWorksheet>(); });
        QString launch = t.launchFolder();
        launch.chop(1);
        app.record<ShellState>().LaunchFolder = launch;
        // Every site ends in the upload window, closed here as soon as it shows.
        settleUploadWindow(t);
        const QDir samples(QStringLiteral(SAMPLES_DIR));
        for (const QString &name : samples.entryList(QDir::Files)) {
            const QString copy = t.copyFixture(samples.filePath(name));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        }
        if (beforeOpen)
            beforeOpen(t.dataFolder());
        QString name = QStringLiteral("sample.tm"), folder = t.dataFolder();
        OpenTeamFile(app, name, folder);
        StatFilterOptions(app).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        app.service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        viewer = LiveViewer(app);
        QFile dat(t.launchFolder() + QStringLiteral("html.dat"));
        if (!viewer || !LiveTeamWindow(app) || !dat.open(QIODevice::WriteOnly))
            qFatal("the sample team did not open");
        dat.write(HtmlOptionsFile::lines(HtmlOptions()).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        QDir().mkpath(site());
    }

    QString site() const { return t.dataFolder() + QStringLiteral("site/"); }
    QString page(const QString &name) const { return site() + name; }
    QStringList made() { return t.app().record<WebFilesMade>().files; }
    QString status() const { return viewer->panelStatus.Caption(); }

    // The options dialog exports to site/<name> in the link mode; the selection dialog chooses
    // every entry, the team's and the players' pages and, with `games`, the game pages.
    void queueSite(int mode, bool games, const QString &name = QStringLiteral("index.htm"), bool team = true)
    {
        const QString path = site() + name;
        t.app().record<HtmlOptionsScript>().steps.push_back([path, mode](frmHTML &d) {
            d.txtFileName.setText(path);
            d.chkHyperLink[size_t(mode)]->setValue(true);
            d.Command1[0]->userClick();
        });
        t.app().record<CareerDialogScript>().steps.push_back([games, team](frmCareer &d) {
            for (int j = team ? 0 : 1; j < d.cmbPlayers.ListCount(); ++j)
                d.cmbPlayers.setSelected(j, true);
            d.chkReport[1]->setValue(CheckBox::Unchecked);
            d.chkReport[2]->setValue(CheckBox::Unchecked);
            d.chkReport[3]->setValue(games ? CheckBox::Checked : CheckBox::Unchecked);
            d.cmdOk[0]->userClick();
        });
    }
    // The box score of each game asks its stat filter: OK.
    void queueGameFilters()
    {
        for (int g = 0; g < int(Opponents.size()); ++g)
            t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
    }
    void run() { viewer->mnuWebsite_Click(1); }
};

// Clicks Cancel on the progress box as the user does when it shows, for the nth time, a text
// beginning with `prefix`: the click arrives at the next turn of the event loop.
class CancelWhenShown {
public:
    CancelWhenShown(frmStatus &box, const QString &prefix, int nth) : m_box(box)
    {
        box.lblStatus.onChange = [this, &box, prefix, nth] {
            const QString text = box.lblStatus.Caption();
            if (m_clicked || !text.startsWith(prefix) || ++m_seen < nth)
                return;
            m_clicked = true;
            QMetaObject::invokeMethod(&box, [&box] { box.cmdCancelit.userClick(); }, Qt::QueuedConnection);
        };
    }
    ~CancelWhenShown() { m_box.lblStatus.onChange = {}; }
    bool clicked() const { return m_clicked; }

private:
    frmStatus &m_box;
    int m_seen = 0;
    bool m_clicked = false;
};

QStringList pageNames(bool players, int games)
{
    QStringList names{QStringLiteral("index.htm")};
    for (int k = 1; players && k <= Players; ++k)
        names << QStringLiteral("index%1.htm").arg(k);
    for (int g = 1; g <= games; ++g)
        names << QStringLiteral("indexG%1.htm").arg(g);
    return names;
}

QStringList paths(const QString &folder, const QStringList &names)
{
    QStringList out;
    for (const QString &name : names)
        out << folder + name;
    return out;
}

// The page files the folder holds, by name.
QStringList pagesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// A page written whole: head to the three end lines.
bool whole(const QString &page)
{
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    return page.startsWith(QLatin1String("<HTML>\r\n")) && lines.size() > 4 &&
           lines[lines.size() - 4] == QLatin1String("</BODY></HTML>") && page.endsWith(QLatin1String("\r\n"));
}

} // namespace

class TestWebsiteGames : public QObject {
    Q_OBJECT
private slots:
    // Game Summary ticked: after the team's and players' pages every game of the list gets its
    // page with its box score, and every link of the site (rows to players' pages or sections,
    // game rows to game pages, back links) finds its file and anchor.
    void gamePagesAndLinks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("playerPages");
        QTest::newRow("multi-page") << 0 << true;
        QTest::newRow("bookmark") << 1 << false;
        QTest::newRow("no links") << 2 << false;
    }
    void gamePagesAndLinks()
    {
        QFETCH(int, mode);
        QFETCH(bool, playerPages);
        SiteFixture f;
        const int kickoff = StatFilterOptions(f.t.app()).flags[F::Kickoff];
        f.queueSite(mode, true);
        f.queueGameFilters();
        f.run();
        QVERIFY(f.t.app().record<StatFilterScript>().steps.empty());

        QCOMPARE(f.made(), paths(f.site(), pageNames(playerPages, 3)));
        QCOMPARE(pagesIn(f.site()), sorted(pageNames(playerPages, 3)));
        QCOMPARE(f.status(), Success);
        for (int g = 0; g < 3; ++g) {
            const QString page = readLatin1(f.page(QStringLiteral("indexG%1.htm").arg(g + 1)));
            QVERIFY2(whole(page), qPrintable(page.left(200)));
            // Each page carries its own game's box score: its opponent, its table, its anchor.
            QVERIFY2(page.contains(Opponents[g]), qPrintable(Opponents[g]));
            for (int other = 0; other < 3; ++other)
                if (other != g)
                    QVERIFY2(!page.contains(QLatin1String(">") + Opponents[other]), qPrintable(Opponents[other]));
            QCOMPARE(page.count(QLatin1String("<TABLE ID=TAB0")), 1);
            // The score by periods stays a table: its heading row and a row for each club.
            QCOMPARE(page.count(QLatin1String("<TR><Th align=left>Team")), 1);
            const QString cell = QStringLiteral("<font color=[^>]*>(<[a-z]+>)*");
            const QRegularExpression clubRow(QStringLiteral("<TR><TD align=left >") + cell + Opponents[g] +
                                             QStringLiteral(" *</TD><TD align=right>") + cell +
                                             QStringLiteral("\\d+</TD>"));
            QVERIFY2(page.contains(clubRow), qPrintable(page.mid(page.indexOf(QLatin1String("<TR><TD")), 400)));
            QVERIFY(page.contains(QLatin1String("<a name=\":1\">")));
            QVERIFY(page.contains(QLatin1String(">\r\n<p align=\"left\"><a href=\"index.htm\">")));
        }
        const QString team = readLatin1(f.page(QStringLiteral("index.htm")));
        QVERIFY(whole(team));
        const QString firstGame = readLatin1(f.page(QStringLiteral("indexG1.htm")));
        if (mode == 0) {
            // A player's game rows lead to the game pages, the rows of a game to the players'.
            const QString player = readLatin1(f.page(QStringLiteral("index1.htm")));
            QVERIFY(player.contains(QLatin1String("href=\"indexG1.htm#:1\"")));
            QVERIFY(team.contains(QLatin1String("href=\"index1.htm#index1:1\"")));
            QVERIFY(firstGame.contains(QLatin1String("href=\"index1.htm#index1:1\"")));
        } else if (mode == 1) {
            // The players' sections stand on the main page, not on the game's own.
            QVERIFY(team.contains(QLatin1String("href=\"#index1:1\"")));
            QVERIFY(firstGame.contains(QLatin1String("href=\"index.htm#index1:1\"")));
        }
        // The game window is left on the last game; the stat filter's Kickoff box as it was.
        QCOMPARE(LiveGameWindow(f.t.app())->lstGames.ListIndex(), 2);
        QCOMPARE(StatFilterOptions(f.t.app()).flags[F::Kickoff], kickoff);

        QProcess check;
        check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TEST_DATA_DIR "/../linkcheck.py"), f.site()});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput()).trimmed();
        QVERIFY2(check.exitCode() == 0, qPrintable(said + QString::fromUtf8(check.readAllStandardError())));
        QVERIFY2(said.startsWith(QLatin1String("ok ")) && said.mid(3).toInt() > 0, qPrintable(said));
    }

    // The viewer's own Export > Html of a game's box score (the game window's Print) writes the
    // score by periods as a table as well, a heading row and a row for each club, where it ran
    // into one line of numbers; the game's notes after it go below the report's table.
    void viewerExportOfABoxScore()
    {
        SiteFixture f;
        App &app = f.t.app();
        app.service<GameWindowPort>()->show();
        frmGames *games = LiveGameWindow(app);
        QVERIFY(games);
        app.record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        games->cmdPrintCurrentGame->userClick();
        QVERIFY(app.record<StatFilterScript>().steps.empty());
        frmListbox *viewer = LiveViewer(app);
        QVERIFY(viewer);
        answerFileDialog(f.t, f.site(), QStringLiteral("box.htm"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Export Complete"));
        viewer->mnuExport[2]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(viewer->panelStatus.Caption(), Success);

        const QStringList lines = readLatin1(f.page(QStringLiteral("box.htm"))).split(QStringLiteral("\r\n"));
        const qsizetype head = lines.indexOf(QRegularExpression(QStringLiteral("^<TR><Th align=left>Team *</Th>.*")));
        QVERIFY2(head > 1, qPrintable(lines.join(QLatin1Char('\n')).left(2000)));
        QCOMPARE(lines.mid(head - 2, 2), (QStringList{QStringLiteral("<div align=center><center>"),
                                                      QStringLiteral("<TABLE ALIGN=middle border=3 cellpadding=3 "
                                                                     "cellspacing=1>")}));
        QVERIFY(lines[head].endsWith(QLatin1String("</Th><Th align=right>Final</Th><Th align=right>#Pos</Th>"
                                                   "<Th align=right>Time</Th><Th align=right>1st</Th><Th align=right>"
                                                   "2nd</Th><Th align=right>3rd</Th><Th align=right>4th</Th>"
                                                   "<Th align=right></Th></TR>")));
        // The first game: Lakeview at home, 14 to 21, its possessions and time of possession.
        QVERIFY2(QRegularExpression(QStringLiteral("^<TR><TD align=left>Lakeview *</TD><TD align=right>14</TD>"
                                                   "<TD align=right>10</TD><TD align=right>23:40</TD>"
                                                   "<TD align=right>0</TD><TD align=right>7</TD>"))
                     .match(lines.value(head + 1))
                     .hasMatch(),
                 qPrintable(lines.value(head + 1)));
        QVERIFY2(lines.value(head + 2).startsWith(QLatin1String("<TR><TD align=left>Riverside Hawks</TD>"
                                                               "<TD align=right>21</TD><TD align=right>11</TD>"
                                                               "<TD align=right>24:20</TD>")),
                 qPrintable(lines.value(head + 2)));
        QCOMPARE(lines.mid(head + 3, 2), (QStringList{QStringLiteral("</TR>"), QStringLiteral("</TABLE>")}));
        // No line of the page runs columns together by their TABs.
        QVERIFY(lines.filter(QStringLiteral("\t")).isEmpty());
        const qsizetype notes = lines.indexOf(QRegularExpression(QStringLiteral(".*Game Notes:.*")));
        QVERIFY(notes > lines.indexOf(QRegularExpression(QStringLiteral("^<TR><Th align=left>Player</Th>.*"))));
    }

    // A game typed twice and then deleted (marked "DELETED", it keeps its place) gets no game
    // page: the reports leave it out, and the site published its box score as a game of the
    // season. The games around it keep their numbers and their pages.
    void deletedGameGetsNoPage()
    {
        SiteFixture f;
        App &app = f.t.app();
        app.service<GameWindowPort>()->show();
        frmGames *games = LiveGameWindow(app);
        QVERIFY(games);
        games->lstGames.setListIndex(1);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 2:Northgate"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You can only remove the last entered game"));
        // The sample's second game is short of its opponent's points: stat checking says so.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The total calculated points for your opponent stats"));
        games->mnuDeleteGame->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(games->cmbGameType.Text(), QStringLiteral("DELETED"));

        f.queueSite(0, true);
        // An answer for each game's box score: the deleted game's is left over.
        f.queueGameFilters();
        f.run();
        QCOMPARE(app.record<StatFilterScript>().steps.size(), size_t(1));
        app.record<StatFilterScript>().steps.clear();
        QCOMPARE(f.status(), Success);
        QStringList names = pageNames(true, 0);
        names << QStringLiteral("indexG1.htm") << QStringLiteral("indexG3.htm");
        QCOMPARE(f.made(), paths(f.site(), names));
        QCOMPARE(pagesIn(f.site()), sorted(names));
        QVERIFY(readLatin1(f.page(QStringLiteral("indexG3.htm"))).contains(Opponents[2]));
        QVERIFY(!readLatin1(f.page(QStringLiteral("index.htm"))).contains(QLatin1String("indexG2.htm")));

        QProcess check;
        check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TEST_DATA_DIR "/../linkcheck.py"), f.site()});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput()).trimmed();
        QVERIFY2(check.exitCode() == 0, qPrintable(said + QString::fromUtf8(check.readAllStandardError())));
    }

    // A season over the new year, its first game moved to December and a January playoff
    // entered second: the multi-game summary's web page, its "Date" heading clicked in a
    // browser, lists the games by date, September to January. Read by its month alone
    // (parseFloat), December came first and the January game after September's. The game
    // schedule has no totals row: its last game is sorted with the others, where it stayed last.
    void webPageSortsGamesByDateOverTheNewYear_data()
    {
        QTest::addColumn<bool>("schedule");
        QTest::newRow("multi-game summary, its totals kept last") << false;
        QTest::newRow("game schedule, no totals: its last game sorted too") << true;
    }
    void webPageSortsGamesByDateOverTheNewYear()
    {
        QFETCH(bool, schedule);
        const QString python = QStringLiteral("/usr/bin/python3");
        if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty() ||
            QProcess::execute(python, {"-c", "import html5lib"}) != 0)
            QSKIP("chromium or python3 with html5lib is not installed");
        SiteFixture f([](const QString &folder) {
            QFile list(folder + QStringLiteral("sample.gam"));
            QVERIFY(list.open(QIODevice::ReadOnly));
            QByteArray text = list.readAll();
            list.close();
            text.replace("|09/05/26|", "|12/04/26|").replace("|09/12/26|", "|01/08/27|");
            QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
            list.write(text);
        });
        App &app = f.t.app();
        app.service<GameWindowPort>()->show();
        frmGames *games = LiveGameWindow(app);
        QVERIFY(games);
        app.record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        if (schedule) {
            f.t.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to include Game notes?"));
            games->mnuPrintSchedule->userClick();
        } else {
            games->mnuGameTotals[1]->userClick();
        }
        QVERIFY(app.record<StatFilterScript>().steps.empty());
        QCOMPARE(f.t.prompts().pending(), 0);
        frmListbox *viewer = LiveViewer(app);
        QVERIFY(viewer);
        const QString page = f.page(QStringLiteral("games.htm"));
        app.record<HtmlOptionsScript>().steps.push_back([page](frmHTML &d) {
            d.txtFileName.setText(page);
            d.Command1[0]->userClick();
        });
        viewer->mnuWebsite_Click(0);
        QCOMPARE(f.status(), Success);
        const QString html = readLatin1(page);
        QVERIFY(html.indexOf(QLatin1String("12/04/26")) < html.indexOf(QLatin1String("01/08/27")));
        QVERIFY(html.indexOf(QLatin1String("01/08/27")) < html.indexOf(QLatin1String("09/19/26")));

        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        const QString shot = QStringLiteral(TEST_BUILD_DIR "/screenshots/webpage_sorted_by_date_%1.png")
                                 .arg(schedule ? QStringLiteral("schedule") : QStringLiteral("summary"));
        QFile::remove(shot);
        QProcess check;
        check.start(python, {QStringLiteral(TEST_DATA_DIR "/../sortcheck.py"), page, shot, QStringLiteral("Date")});
        QVERIFY(check.waitForFinished(250000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput()).trimmed() +
                             QString::fromUtf8(check.readAllStandardError()).trimmed();
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0, qPrintable(said));
        QVERIFY2(said.startsWith(QLatin1String("ok TAB")), qPrintable(said));
    }

    // The bookmark page is made without the team's entry too; the game rows of the players'
    // sections then find a place in it all the same.
    void bookmarksWithoutTheTeam()
    {
        SiteFixture f;
        f.queueSite(1, true, QStringLiteral("index.htm"), false);
        f.queueGameFilters();
        f.run();
        QCOMPARE(f.made(), paths(f.site(), pageNames(false, 3)));
        QCOMPARE(f.status(), Success);
        QVERIFY(!readLatin1(f.page(QStringLiteral("index.htm"))).contains(QLatin1String("href=\"#:1\"")));
        QProcess check;
        check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TEST_DATA_DIR "/../linkcheck.py"), f.site()});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput()).trimmed();
        QVERIFY2(check.exitCode() == 0, qPrintable(said + QString::fromUtf8(check.readAllStandardError())));
        QVERIFY2(said.startsWith(QLatin1String("ok ")) && said.mid(3).toInt() > 0, qPrintable(said));
    }

    // No to "File Exists" appends each page to the file the folder holds; a page it does not
    // hold yet (the game pages of the second run here) is begun whole, with its meta lines and
    // the style block its cells' classes need.
    void appendingBeginsNewPagesWhole()
    {
        SiteFixture f;
        f.queueSite(0, false);
        f.run();
        QCOMPARE(f.made(), paths(f.site(), pageNames(true, 0)));
        f.queueSite(0, true);
        f.queueGameFilters();
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("index.htm already exists"));
        f.run();
        QCOMPARE(f.made(), paths(f.site(), pageNames(true, 3)));
        QCOMPARE(f.status(), Success);
        for (const QString &name : pageNames(true, 3)) {
            const QString page = readLatin1(f.page(name));
            const bool appended = !name.contains(u'G');
            QVERIFY2(whole(page), qPrintable(name));
            QCOMPARE(page.count(QLatin1String("<HTML>")), appended ? 2 : 1);
            QCOMPARE(page.count(QLatin1String("<meta name=\"program\"")), 1);
            QCOMPARE(page.count(QLatin1String("<style>")), 1);
            QVERIFY2(page.indexOf(QLatin1String("<style>")) < page.indexOf(QLatin1String("class=\"SG\"")),
                     qPrintable(name));
        }
    }

    // Blanks typed around the base name ("index .htm") are no part of the site's page names:
    // the back links lead to the main page that is made, and the next run asks about it.
    void blanksAroundTheBaseName()
    {
        SiteFixture f;
        f.queueSite(0, false, QStringLiteral(" index .htm"));
        f.run();
        QCOMPARE(f.made(), paths(f.site(), pageNames(true, 0)));
        QCOMPARE(f.status(), Success);
        QProcess check;
        check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TEST_DATA_DIR "/../linkcheck.py"), f.site()});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput()).trimmed();
        QVERIFY2(check.exitCode() == 0, qPrintable(said + QString::fromUtf8(check.readAllStandardError())));
        QVERIFY(readLatin1(f.page(QStringLiteral("index1.htm"))).contains(QLatin1String("<a href=\"index.htm\">")));

        f.queueSite(0, false, QStringLiteral(" index .htm"));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("index.htm already exists"));
        f.run();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.made(), paths(f.site(), pageNames(true, 0)));
    }

    // Cancel in the progress box stops the site after the page in hand: that page is written
    // whole and listed, nothing after it is begun, and the status line says so. A Cancel that
    // a game's box score takes ("Ok to Cancel") stops the site too: that game gets no page.
    void cancelStopsAfterThePageInHand_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("nth");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("before the first page") << "Printing player TEAM" << 1 << QStringList();
        QTest::newRow("after the team page") << "Printing player Marcus Bell" << 1 << QStringList{"index.htm"};
        QTest::newRow("before the game pages") << "Printing Game " << 1 << pageNames(true, 0);
        QTest::newRow("after the first game page") << "Printing Game " << 2 << pageNames(true, 1);
        QTest::newRow("in a game's box score") << "Compiling game vs Northgate" << 1 << pageNames(true, 1);
    }
    void cancelStopsAfterThePageInHand()
    {
        QFETCH(QString, shown);
        QFETCH(int, nth);
        QFETCH(QStringList, written);
        SiteFixture f;
        const int kickoff = StatFilterOptions(f.t.app()).flags[F::Kickoff];
        CancelWhenShown cancel(f.t.app().window<frmStatus>(), shown, nth);
        if (shown.startsWith(QLatin1String("Compiling")))
            f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));
        f.queueSite(0, true);
        f.queueGameFilters();
        f.run();

        QVERIFY(cancel.clicked());
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.made(), paths(f.site(), written));
        QCOMPARE(pagesIn(f.site()), sorted(written));
        for (const QString &name : written)
            QVERIFY2(whole(readLatin1(f.page(name))), qPrintable(name));
        QCOMPARE(f.status(), QStringLiteral("Aborted"));
        QVERIFY(!f.t.app().window<frmStatus>().isVisible());
        QVERIFY(!CancelRequested(f.t.app()));
        QCOMPARE(StatFilterOptions(f.t.app()).flags[F::Kickoff], kickoff);
        f.t.app().record<StatFilterScript>().steps.clear();
    }

    // A chosen player without stats (his stat file missing: he has not played yet) gets a page
    // that names him and says so; it showed the report compiled before his, another player's.
    void playerWithoutStats()
    {
        SiteFixture f([](const QString &folder) { QFile::remove(folder + QStringLiteral("sample.6")); });
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("There is no data for Andre Lyons"));
        f.queueSite(0, false);
        f.run();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.made(), paths(f.site(), pageNames(true, 0)));
        QCOMPARE(f.status(), Success);
        const QString page = readLatin1(f.page(QStringLiteral("index6.htm")));
        QVERIFY2(whole(page), qPrintable(page.left(200)));
        QVERIFY(page.contains(QLatin1String("<a name=\"index6:1\">Andre Lyons</a>")));
        QVERIFY(page.contains(QLatin1String("This player has no stats yet.")));
        QVERIFY(!page.contains(QLatin1String("Sam Whitfield")));
        QVERIFY(!page.contains(QLatin1String("<TABLE")));
        // The players around him keep their own reports.
        QVERIFY(readLatin1(f.page(QStringLiteral("index5.htm"))).contains(QLatin1String("Stats for Sam Whitfield")));
        QVERIFY(readLatin1(f.page(QStringLiteral("index7.htm"))).contains(QLatin1String("Stats for Chris Nakamura")));
    }

    // While the upload window shows the pages made, no compile is running and the viewer's
    // status line says none is: it still read "Compiling Stats for" the last entry "Please
    // wait..." when that entry had no stats. Once the window is closed it tells how the site ended.
    void statusWhileTheUploadWindowShows_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("games");
        QTest::newRow("players") << "" << false;
        QTest::newRow("last entry without stats") << "sample.8" << false;
        QTest::newRow("players and games") << "" << true;
    }
    void statusWhileTheUploadWindowShows()
    {
        QFETCH(QString, missing);
        QFETCH(bool, games);
        SiteFixture f([&missing](const QString &folder) {
            if (!missing.isEmpty())
                QFile::remove(folder + missing);
        });
        if (!missing.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("There is no data for Opponents"));
        f.queueSite(0, games);
        if (games)
            f.queueGameFilters();
        QStringList seen;
        f.t.app().record<UploadWindowScript>().steps.push_back([&f, &seen](frmWebPagesMade &) { seen << f.status(); });
        f.run();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.made().size(), 1 + Players + (games ? 3 : 0));
        QCOMPARE(seen, QStringList{QString()});
        QCOMPARE(f.status(), Success);
    }

    // Cancel in the stat filter of an entry's report stops the site there, as in a game's box
    // score: no page shows the report that was on screen before.
    void cancelInAPlayersFilterStopsTheSite()
    {
        SiteFixture f;
        StatFilterOptions(f.t.app()).filterAsked.clear();
        f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdCancel.userClick(); });
        f.queueSite(0, false);
        f.run();
        QVERIFY(f.t.app().record<StatFilterScript>().steps.empty());
        QCOMPARE(f.made(), QStringList());
        QCOMPARE(pagesIn(f.site()), QStringList());
        QCOMPARE(f.status(), QStringLiteral("Aborted"));
    }

    // A game without a line-up has no box score: its page says so and shows no other game's
    // report, and the games around it keep their own.
    void gameWithoutALineup_data()
    {
        QTest::addColumn<QByteArray>("lineup");
        QTest::newRow("no line-up") << QByteArray();
        QTest::newRow("one player") << QByteArray("3|");
    }
    void gameWithoutALineup()
    {
        QFETCH(QByteArray, lineup);
        SiteFixture f([&lineup](const QString &folder) {
            QFile gam(folder + QStringLiteral("sample.gam"));
            if (!gam.open(QIODevice::ReadOnly))
                qFatal("no sample.gam");
            QList<QByteArray> lines = gam.readAll().split('\n');
            gam.close();
            lines[5] = lineup + '\r'; // the second game's line-up line
            if (!gam.open(QIODevice::WriteOnly | QIODevice::Truncate))
                qFatal("cannot write sample.gam");
            gam.write(lines.join('\n'));
        });
        f.queueSite(0, true);
        f.queueGameFilters();
        f.run();
        f.t.app().record<StatFilterScript>().steps.clear();

        QCOMPARE(f.made(), paths(f.site(), pageNames(true, 3)));
        QCOMPARE(f.status(), Success);
        const QString second = readLatin1(f.page(QStringLiteral("indexG2.htm")));
        QVERIFY2(whole(second), qPrintable(second.left(200)));
        QVERIFY(second.contains(QLatin1String("This game has no box score yet.")));
        QVERIFY(second.contains(QLatin1String("<a name=\":1\">")));
        QVERIFY(!second.contains(QLatin1String("<TABLE ID=")));
        for (const QString &other : {Opponents[0], Opponents[2]})
            QVERIFY2(!second.contains(other), qPrintable(other));
        for (int g : {0, 2}) {
            const QString page = readLatin1(f.page(QStringLiteral("indexG%1.htm").arg(g + 1)));
            QVERIFY(page.contains(Opponents[g]));
            QCOMPARE(page.count(QLatin1String("<TABLE ID=TAB0")), 1);
            QVERIFY(!page.contains(QLatin1String("no box score")));
        }
        // The players' game rows still find the page and its anchor.
        QProcess check;
        check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TEST_DATA_DIR "/../linkcheck.py"), f.site()});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput()).trimmed();
        QVERIFY2(check.exitCode() == 0, qPrintable(said + QString::fromUtf8(check.readAllStandardError())));
    }

    // A game's box score that fails (it says why) leaves the report file holding another game:
    // the site stops before that game's page, and the status line does not say success.
    void failedBoxScoreStopsTheSite()
    {
        SiteFixture f;
        frmStatus &box = f.t.app().window<frmStatus>();
        const QString report = f.t.dataFolder() + QStringLiteral("sample.sts");
        int games = 0;
        box.lblStatus.onChange = [&] {
            // The second game's report file cannot be written: a folder stands in its place.
            if (box.lblStatus.Caption().startsWith(QLatin1String("Printing Game ")) && ++games == 2) {
                QFile::remove(report);
                QDir().mkpath(report + QStringLiteral("/keep"));
            }
        };
        f.queueSite(0, true);
        f.queueGameFilters();
        f.t.prompts().answerMsg(Answer::OK);
        f.run();
        box.lblStatus.onChange = {};

        QCOMPARE(games, 2);
        QCOMPARE(f.t.prompts().shown().size(), 1);
        QVERIFY(f.t.prompts().shown().first().title.startsWith(QLatin1String("Warning ! Error # ")));
        QCOMPARE(f.made(), paths(f.site(), pageNames(true, 1)));
        QCOMPARE(pagesIn(f.site()), sorted(pageNames(true, 1)));
        QCOMPARE(f.status(), QStringLiteral("Aborted"));
        f.t.app().record<StatFilterScript>().steps.clear();
    }

    // A page that cannot be written, and a selection file that cannot: the error is reported,
    // the status line keeps the failure, the upload list holds only the pages written whole,
    // and after a page's failure no later page is begun.
    void writeFailuresAreKept_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("a player page") << "site/index3.htm" << QStringList{"index.htm", "index1.htm", "index2.htm"};
        QTest::newRow("a game page") << "site/indexG2.htm" << pageNames(true, 1);
        QTest::newRow("the last page") << "site/indexG3.htm" << pageNames(true, 2);
        // The site is made all the same; the run does not end in success.
        QTest::newRow("the selection file") << "sample.web" << pageNames(true, 3);
    }
    void writeFailuresAreKept()
    {
        QFETCH(QString, blocked);
        QFETCH(QStringList, written);
        SiteFixture f;
        const int kickoff = StatFilterOptions(f.t.app()).flags[F::Kickoff];
        // A folder where the file should go: nothing can be put in its place.
        QVERIFY(QDir().mkpath(f.t.dataFolder() + blocked + QStringLiteral("/keep")));
        f.queueSite(0, true);
        f.queueGameFilters();
        f.t.prompts().answerMsg(Answer::OK);
        f.run();

        QCOMPARE(f.t.prompts().shown().size(), 1);
        QVERIFY(f.t.prompts().shown().first().title.startsWith(QLatin1String("Warning ! Error # ")));
        QCOMPARE(f.made(), paths(f.site(), written));
        QCOMPARE(pagesIn(f.site()), sorted(written));
        for (const QString &name : written)
            QVERIFY2(whole(readLatin1(f.page(name))), qPrintable(name));
        QCOMPARE(f.status(), Failed);
        QVERIFY(!f.t.app().window<frmStatus>().isVisible());
        QCOMPARE(StatFilterOptions(f.t.app()).flags[F::Kickoff], kickoff);
        f.t.app().record<StatFilterScript>().steps.clear();
    }

    // A name no file may carry is told as such before any page, and the status line keeps it.
    void badNameWritesNoPage()
    {
        SiteFixture f;
        f.queueSite(0, false, QStringLiteral("in\tdex.htm"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Bad file name "));
        f.run();
        QCOMPARE(f.t.prompts().messages(), QStringList{"Bad file name "});
        QCOMPARE(f.made(), QStringList());
        QCOMPARE(pagesIn(f.site()), QStringList());
        QCOMPARE(f.status(), QStringLiteral("Bad file name "));
    }
};

BRINDLE_TEST(TestWebsiteGames)
#include "tst_websitegames.moc"
