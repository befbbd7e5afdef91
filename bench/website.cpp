// website [--keep=FOLDER] [PLAYERS...]
// Times the stat viewer's File > Make Website on generated teams (by default 100 and 1,000
// roster entries, 10 games), run from its menu item as the user runs it: the multi-page site of
// the team and every player, the player selection answered "all", the team's report alone. The
// floor, measured in the same run: what each page's own data costs to read, the game list and
// that entry's stat file read whole for every page. Best of three runs each; the site's folder
// is emptied before each run.
// Goal: a page costs a steady multiple of the floor's page, the same at both sizes: a page that
// costs more on a larger team is paying for the whole team. With --keep the last site of each
// size is copied into FOLDER/PLAYERS/, for comparing the pages of two builds.
#include "bench/common/benchsteps.h"
#include "bench/common/openedteam.h"
#include "bench/common/teamgenerator.h"
#include "platform/memorypolicy.h"
#include "printing/dialogs/frmcareer.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/openteam.h"
#include "team/teamfiles.h"
#include "testapp.h"
#include "web/frmhtml.h"
#include "web/frmwebpagesmade.h"
#include "web/htmloptions.h"
#include "web/webpages.h"
#include "web/websitefiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <vector>
#include <climits>

namespace {

constexpr int Games = 10;

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// The generated team opened as the user opens it, and the viewer showing its report.
class SiteTeam {
public:
    explicit SiteTeam(int players) : m_generator(players, Games)
    {
        m_t.prompts().setLenient(true);
        App &app = m_t.app();
        installWebSubsystem(app);
        if (!OpenGeneratedTeam(m_t, m_generator, "website"))
            return;
        // The filter was answered once; the site's compiles do not ask again.
        StatFilterOptions(app).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        app.service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        m_viewer = LiveViewer(app);
        // The site ends in the upload window, closed at once.
        put(m_t.launchFolder() + QStringLiteral("ftp.ini"), "p\r\n\r\n 0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");
        put(m_t.launchFolder() + QStringLiteral("sites.ini"), "Site 1\r\n");
        app.record<UploadWindowScript>().quitUnscripted = true;
        put(m_t.launchFolder() + QStringLiteral("html.dat"),
            HtmlOptionsFile::lines(HtmlOptions()).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        m_ok = m_viewer != nullptr;
    }
    bool ok() const { return m_ok; }
    QString siteFolder() const { return m_t.dataFolder() + QStringLiteral("site/"); }
    const TeamGenerator &generator() const { return m_generator; }

    // File > Make Website, every entry chosen; the number of pages it wrote.
    int makeSite()
    {
        App &app = m_t.app();
        const QString folder = siteFolder();
        app.record<HtmlOptionsScript>().steps.push_back([folder](frmHTML &d) {
            d.txtFileName.setText(folder + QStringLiteral("index.htm"));
            d.Command1[0]->userClick();
        });
        app.record<CareerDialogScript>().steps.push_back([](frmCareer &d) {
            for (int j = 0; j < d.cmbPlayers.ListCount(); ++j)
                d.cmbPlayers.setSelected(j, true);
            d.chkReport[1]->setValue(CheckBox::Unchecked);
            d.chkReport[2]->setValue(CheckBox::Unchecked);
            d.cmdOk[0]->userClick();
        });
        m_viewer->mnuWebsite[1]->userClick();
        return int(app.record<WebFilesMade>().files.size());
    }
    bool keepSite(const QString &to) const
    {
        QDir(to).removeRecursively();
        if (!QDir().mkpath(to))
            return false;
        const QDir site(siteFolder());
        for (const QString &name : site.entryList(QDir::Files))
            if (!QFile::copy(site.filePath(name), to + QLatin1Char('/') + name))
                return false;
        return true;
    }
    void emptySite()
    {
        QDir(siteFolder()).removeRecursively();
        QDir().mkpath(siteFolder());
    }

private:
    TestApp m_t;
    TeamGenerator m_generator;
    frmListbox *m_viewer = nullptr;
    bool m_ok = false;
};

bool readWhole(const QString &path, qint64 &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes += f.readAll().size();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<int> sizes;
    QString keep;
    QStringList counts;
    for (const QString &arg : QCoreApplication::arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--keep=")))
            keep = arg.mid(7);
        else
            counts << arg;
    }
    if (!readAscendingSizes(counts, 3, INT_MAX, {100, 1000},
                            "usage: website [--keep=FOLDER] [PLAYERS...], each at least 3, smallest first", sizes))
        return 1;

    std::printf("File > Make Website of the team and every entry, %d games, best of 3 runs per size; floor: each\n"
                "page's own data read (the game list and its entry's stat file) (goal: the ratio flat over the sizes)\n",
                Games);
    std::printf("%8s %7s %12s %12s %12s %12s %10s\n", "players", "pages", "site ms", "floor ms", "ms/page",
                "floor/page", "ratio");
    struct Row {
        int pages;
        double site, floor, floorPage;
    };
    std::vector<Row> rows;
    for (const int players : sizes) {
        SiteTeam team(players);
        if (!team.ok()) {
            std::fprintf(stderr, "website: the viewer did not open on %d players\n", players);
            return 1;
        }
        int pages = 0;
        const std::optional<double> site = bestOfThree([&] { return (pages = team.makeSite()) > 1; },
                                                       [&] { team.emptySite(); });
        if (!keep.isEmpty() && !team.keepSite(keep + QLatin1Char('/') + QString::number(players))) {
            std::fprintf(stderr, "website: cannot copy the site into %s\n", qPrintable(keep));
            return 1;
        }
        const QStringList files = team.generator().compileFiles();
        const std::optional<double> floor = bestOfThree([&] {
            qint64 bytes = 0;
            for (int k = 1; k < files.size(); ++k)
                if (!readWhole(files.first(), bytes) || !readWhole(files.at(k), bytes))
                    return false;
            return bytes > 0;
        });
        if (!site || !floor) {
            std::fprintf(stderr, "website: the site of %d players was not made\n", players);
            return 1;
        }
        const Row row{pages, *site, *floor, *floor / double(files.size() - 1)};
        rows.push_back(row);
        std::printf("%8d %7d %12.1f %12.2f %12.3f %12.4f %10.1f\n", players, pages, row.site, row.floor,
                    row.site / pages, row.floorPage, row.site / pages / row.floorPage);
    }
    const Row &first = rows.front(), &last = rows.back();
    std::printf("\nFrom %d to %d players: the cost of a page x%.2f, its ratio to the floor's x%.2f (1.00 is flat)\n",
                sizes.front(), sizes.back(), (last.site / last.pages) / (first.site / first.pages),
                (last.site / last.pages / last.floorPage) / (first.site / first.pages / first.floorPage));
    return 0;
}
