#include "web/htmlreportpage.h"

#include "testmain.h"
#include "webfixture.h"

#include <QTest>

// The report tables of a web site's pages: which row links where, which row is left out, and
// the heading lines with their anchors.
namespace {

struct Site {
    HtmlOptions options;
    WebLinkContext links;
    WebExportRun run;

    Site()
    {
        options.sortScript = 0; // no sorting links in the header row
        links.linksOn = true;
        links.playerNames = {QStringLiteral("Al Smith"), QStringLiteral("Al"), QStringLiteral("Bo Jones"),
                             QStringLiteral("Cy Young"), QStringLiteral("Dee"), QStringLiteral("Ed")};
        links.playerKeys = {QStringLiteral("1         "), QStringLiteral("2         "), QStringLiteral("3         "),
                            QStringLiteral("4         "), QStringLiteral("../x      "), QStringLiteral("a/b       ")};
        links.listed = {QStringLiteral("TEAM"), QStringLiteral("Al Smith"), QStringLiteral("Al"),
                        QStringLiteral("Bo Jones"), QStringLiteral("Dee"), QStringLiteral("Ed")};
        links.chosen = {true, false, true, true, true, true};
        run.PageBaseName = QStringLiteral("index");
        run.PageExtension = QStringLiteral("htm");
        run.PageCounter = 1;
        run.WebsitePass = 1;
    }

    // The written lines of a one-column page with these row labels.
    QString page(const QStringList &labels, const QString &subject = QStringLiteral("TEAM"))
    {
        WebReportPage p;
        p.subject = subject;
        p.rows << QStringList{QStringLiteral("Name")};
        for (const QString &label : labels)
            p.rows << QStringList{label};
        QStringList out;
        HtmlReportPageWriter(options, links).write(p, run, out);
        return out.join(QLatin1Char('\n'));
    }
};

} // namespace

class TestReportTables : public QObject {
    Q_OBJECT
private slots:
    // An equal name wins over a longer one holding it; containment only when none is equal.
    void playerLinks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("link");
        QTest::newRow("equal beats contained") << "Al" << "<a href=\"index2.htm#index2:1\">Al";
        QTest::newRow("contained") << "Bo Jones (QB)" << "<a href=\"index3.htm#index3:1\">Bo Jones (QB)";
        QTest::newRow("leading blanks") << "   Bo Jones" << "<a href=\"index3.htm#index3:1\">   Bo Jones";
        QTest::newRow("not listed: linked") << "Cy Young" << "<a href=\"index4.htm#index4:1\">Cy Young";
        QTest::newRow("totals: no player") << "Totals" << "size=\"1\">Totals";
        QTest::newRow("key leaving the folder") << "Dee" << "size=\"1\">Dee";
        QTest::newRow("key with a separator") << "Ed" << "size=\"1\">Ed";
    }
    void playerLinks()
    {
        QFETCH(QString, label);
        QFETCH(QString, link);
        Site site;
        const QString out = site.page({label});
        QVERIFY2(out.contains(link), qPrintable(out));
        QCOMPARE(out.count(QLatin1String("<a href=\"index")), link.startsWith(QLatin1String("<a")) ? 1 : 0);
    }

    // "Al Smith" is listed and not chosen: left out, or without a link when all players show;
    // a site without links leaves him out too.
    void playerLeftOut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("pages") << int(HtmlLinkMode::MultiPage);
        QTest::newRow("bookmarks") << int(HtmlLinkMode::Bookmark);
        QTest::newRow("no links") << int(HtmlLinkMode::None);
    }
    void playerLeftOut()
    {
        QFETCH(int, mode);
        Site site;
        site.options.linkMode = HtmlLinkMode(mode);
        QVERIFY(!site.page({QStringLiteral("Al Smith")}).contains(QLatin1String("Al Smith")));
        site.options.showAllPlayers = true;
        const QString shown = site.page({QStringLiteral("Al Smith")});
        QVERIFY(shown.contains(QLatin1String("size=\"1\">Al Smith</td>")));
    }

    void bookmarksAndNoLinks()
    {
        Site site;
        site.options.linkMode = HtmlLinkMode::Bookmark;
        site.run.PageCounter = 2;
        QVERIFY(site.page({QStringLiteral("Al")}).contains(QLatin1String("<a href=\"#index2:2\">Al")));
        // A game page is a file of its own: its player rows lead to the sections of the main page.
        site.run.WebsitePass = 2;
        QVERIFY(site.page({QStringLiteral("Al")}, QStringLiteral("Owls")).contains(
            QLatin1String("<a href=\"index.htm#index2:2\">Al")));
        site.run.WebsitePass = 1;
        site.options.linkMode = HtmlLinkMode::None;
        QVERIFY(!site.page({QStringLiteral("Al")}).contains(QLatin1String("<a href")));
        site.options.linkMode = HtmlLinkMode::MultiPage;
        site.links.linksOn = false; // Make HTML Files
        QVERIFY(!site.page({QStringLiteral("Al")}).contains(QLatin1String("<a href")));
    }

    // On a player's report, game rows link to their game pages and the total row to the team page.
    // In bookmark mode they stay in the page: at the team's section, or the player's own when
    // the team's is not there.
    void gameLinks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("team");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("link");
        const int multi = int(HtmlLinkMode::MultiPage), bookmark = int(HtmlLinkMode::Bookmark);
        QTest::newRow("game 12") << multi << true << "12 vs Owls" << "<a href=\"indexG12.htm#:1\">12 vs Owls";
        QTest::newRow("total") << multi << true << "Totals" << "<a href=\"index.htm#:1\">Totals";
        QTest::newRow("total, any case") << multi << true << "tOtAl" << "<a href=\"index.htm#:1\">tOtAl";
        QTest::newRow("bookmark") << bookmark << true << "12 vs Owls" << "<a href=\"#:1\">12 vs Owls";
        QTest::newRow("bookmark without the team") << bookmark << false << "12 vs Owls"
                                                   << "<a href=\"#index2:1\">12 vs Owls";
        QTest::newRow("word leaving the folder") << multi << true << "../x vs Owls" << "size=\"1\">../x vs Owls";
    }
    void gameLinks()
    {
        QFETCH(int, mode);
        QFETCH(bool, team);
        QFETCH(QString, label);
        QFETCH(QString, link);
        Site site;
        site.options.linkMode = HtmlLinkMode(mode);
        site.links.gameSummary = true;
        site.links.chosen[0] = team;
        site.run.AnchorPrefix = QStringLiteral("index2");
        QVERIFY2(site.page({label}, QStringLiteral("Al")).contains(link), qPrintable(link));
        site.links.gameSummary = false;
        QVERIFY(!site.page({label}, QStringLiteral("Al")).contains(QLatin1String("<a href")));
    }

    // Blank rows keep the label column's width with underscores: the longest label so far, at most 40.
    void blankRows()
    {
        Site site;
        site.links.linksOn = false;
        const QString out = site.page({QString(), QString(50, QLatin1Char('x')), QStringLiteral("   ")});
        QVERIFY(out.contains(QLatin1String("size=\"1\"></td>")));
        QVERIFY(out.contains(QLatin1String("size=\"1\">") + QString(40, QLatin1Char('_')) + QLatin1String("   </td>")));
    }

    void boxLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("ended") << "A\r\nB\r\n" << QStringList{"A", "B"};
        QTest::newRow("last line open") << "A\r\nB" << QStringList{"A", "B"};
        QTest::newRow("empty line between") << "A\r\n\r\nB" << QStringList{"A", "", "B"};
        QTest::newRow("CR alone loses nothing") << "A\rB" << QStringList{"A", "B"};
    }
    void boxLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(HtmlReportPageWriter::boxLines(text), lines);
    }

    // Every page keeps its title line and each line stays a paragraph of its own; the lines
    // after a heading table get anchors without ":".
    void headings_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("headings");
        QTest::addColumn<QStringList>("paragraphs");
        // Each paragraph closes what it opened, the label style's tags too.
        const auto p = [](const char *anchor, const char *text) {
            return QStringLiteral("<a name=\"%1\">%2</a></small></strong></font></p>")
                .arg(QLatin1String(anchor), QLatin1String(text));
        };
        QTest::newRow("first page") << "TEAM" << 1 << "Title\r\nSub\r\n" << QStringList{p(":1", "Title"), p(":1", "Sub")};
        QTest::newRow("later page") << "TEAM" << 2 << "Title\r\nSub\r\n" << QStringList{p(":2", "Title"), p(":2", "Sub")};
        QTest::newRow("later page, empty line") << "Al" << 3 << "Title\r\n\r\nSub\r\n"
                                                << QStringList{p(":3", "Title"), p(":3", ""), p(":3", "Sub")};
        QTest::newRow("plan") << "Game Plan" << 2 << "Title\r\nSub\r\n" << QStringList{p(":2", "Title"), p(":2", "Sub")};
        QTest::newRow("score table") << "TEAM" << 1 << "Title\r\nR\tH\tE\r\n1\t2\t3\r\n4\t5\t6\r\nAfter\r\n"
                                     << QStringList{p(":1", "Title"), p("1", "After")};
    }
    void headings()
    {
        QFETCH(QString, subject);
        QFETCH(int, counter);
        QFETCH(QString, headings);
        QFETCH(QStringList, paragraphs);
        Site site;
        WebReportPage p;
        p.subject = subject;
        p.headingText = headings;
        p.rows = {{QStringLiteral("Name")}};
        site.run.PageCounter = counter;
        QStringList out;
        HtmlReportPageWriter(site.options, site.links).write(p, site.run, out);
        QStringList found;
        for (const QString &line : out)
            if (line.startsWith(QLatin1String("<p align=center>")))
                found << line.mid(line.indexOf(QLatin1String("<a name=")));
        QCOMPARE(found, paragraphs);
        QCOMPARE(out.filter(QLatin1String("<TABLE")).size(), headings.contains(QLatin1String("R\tH\tE")) ? 2 : 1);
    }

    // The sorting links keep the last row in place when it is a totals row; a table without
    // one (a schedule's last game) sorts its last row with the others.
    void sortLinksKeepOnlyATotalsRowLast_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("kept");
        QTest::newRow("team report") << "Totals" << true;
        QTest::newRow("summary") << "Team Totals" << true;
        QTest::newRow("box score") << "Total for Team" << true;
        QTest::newRow("career report") << "Career Total" << true;
        QTest::newRow("schedule's last game") << "4" << false;
        QTest::newRow("roster's last player") << "Ed" << false;
    }
    void sortLinksKeepOnlyATotalsRowLast()
    {
        QFETCH(QString, last);
        QFETCH(bool, kept);
        Site site;
        site.options.sortScript = 1;
        const QString all = site.page({QStringLiteral("1"), QStringLiteral("Bo Jones"), last});
        const QString link = QStringLiteral("javascript:sortTable('TAB0', 0 , true, true,true,%1)")
                                 .arg(kept ? QStringLiteral("true") : QStringLiteral("false"));
        QVERIFY2(all.contains(link), qPrintable(all.left(600)));
    }

    // The written headings are the sort list's texts; a single row gives the header row alone.
    void headerFromSortList()
    {
        Site site;
        WebReportPage p;
        p.rows = {{QStringLiteral("Yds v"), QStringLiteral("TD")}};
        p.sortItems = {QStringLiteral("Yds"), QStringLiteral("TD")};
        QStringList out;
        HtmlReportPageWriter(site.options, site.links).write(p, site.run, out);
        const QString all = out.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QLatin1String("<td class=\"SG\">Yds</td>")));
        QVERIFY(!all.contains(QLatin1String("Yds v")));
        QVERIFY(!all.contains(QLatin1String("<tr")));
    }
};

BRINDLE_TEST(TestReportTables)
#include "tst_reporttables.moc"
