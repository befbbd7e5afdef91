#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportexport.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/app.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/teamfile.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "testfiles.h"
#include "testmain.h"
#include "uploadfixture.h"
#include "web/frmhtml.h"
#include "web/htmloptions.h"
#include "web/htmlreportfile.h"
#include "web/htmlreportpage.h"
#include "web/webpages.h"
#include "web/websitefiles.h"
#include "printing/dialogs/frmcareer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace {

QString readLatin1(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// The sample team open, the web commands installed and the viewer showing the report of
// `subject`; the options dialog plays the steps queued with exportAs() and cancel().
struct SampleViewer {
    TestApp t;
    frmListbox *viewer = nullptr;

    explicit SampleViewer(const QString &subject = QStringLiteral("TEAM"))
    {
        const QDir samples(QStringLiteral(SAMPLES_DIR));
        for (const QString &name : samples.entryList(QDir::Files))
            t.copyFixture(samples.filePath(name));
        TeamState &team = t.app().record<TeamState>();
        team.TeamFileName = QStringLiteral("sample.tm");
        team.TeamStem = QStringLiteral("sample");
        team.DataFolder = t.dataFolder();
        team.lines.reset(60);
        TeamFile::readTeamFile(t.dataFolder() + QStringLiteral("sample.tm"), team.lines);
        installWebSubsystem(t.app());
        // The runs end in the upload window, which these tests close at once.
        settleUploadWindow(t);
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString s = subject;
        t.app().service<ReportsPort>()->CompileStats(s, QStringLiteral("reg"), QStringLiteral("none"));
        viewer = LiveViewer(t.app());
        QFile dat(htmlDat());
        if (dat.open(QIODevice::WriteOnly))
            dat.write(HtmlOptionsFile::lines(HtmlOptions()).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }

    HtmlOptionsScript &script() { return t.app().record<HtmlOptionsScript>(); }
    void exportAs(const QString &name, std::function<void(frmHTML &)> more = {})
    {
        script().steps.push_back([name, more](frmHTML &d) {
            d.txtFileName.setText(name);
            if (more)
                more(d);
            d.Command1[0]->userClick();
        });
    }
    QString htmlDat() const { return t.launchFolder() + QStringLiteral("html.dat"); }
    int visibleTabs() const
    {
        int n = 0;
        for (int k = 0; k < 4; ++k)
            n += viewer->imgTabs[size_t(k)]->Visible() ? 1 : 0;
        return n;
    }
};

QString python3()
{
    // Debian's own interpreter carries the Debian package of html5lib.
    if (QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

} // namespace

class TestWebCommands : public QObject {
    Q_OBJECT
private slots:
    void websiteLinksFindTheirPages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("name");
        const QString plain = QStringLiteral("index.htm");
        // "#", "?" and "%" mean something in a link's address; "&" in the page's markup.
        const QString marked = QStringLiteral("hawks #1 & co? 100%.htm");
        QTest::newRow("multi-page") << 0 << 0 << plain;
        QTest::newRow("bookmark") << 1 << 1 << plain;
        QTest::newRow("no links") << 2 << 1 << plain;
        QTest::newRow("multi-page, marks in the name") << 0 << 0 << marked;
        QTest::newRow("bookmark, marks in the name") << 1 << 1 << marked;
        // Letters the page's code page lacks: written as "?", each link named a query, not a page.
        const QString polish = QStringLiteral("\u0141\u00f3d\u017a.htm"); // "Łódź.htm"
        QTest::newRow("multi-page, letters outside the code page") << 0 << 0 << polish;
        QTest::newRow("bookmark, letters outside the code page") << 1 << 1 << polish;
    }
    void websiteLinksFindTheirPages()
    {
        QFETCH(int, mode);
        QFETCH(int, pages);
        QFETCH(QString, name);
        SampleViewer v;
        const QString folder = v.t.dataFolder() + QStringLiteral("site/");
        QDir().mkpath(folder);
        v.exportAs(folder + name, [mode, name](frmHTML &d) {
            d.chkHyperLink[size_t(mode)]->setValue(true);
            // The back link of a lone page is the address typed, written as typed.
            if (name.startsWith(QLatin1String("hawks")))
                d.txtLink.setText(QStringLiteral("hawks %231 & co%3F 100%25.htm"));
            else if (name != QLatin1String("index.htm"))
                d.txtLink.setText(name);
        });
        v.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) {
            for (int j = 0; j < d.cmbPlayers.ListCount(); ++j)
                d.cmbPlayers.setSelected(j, true);
            d.chkReport[1]->setValue(CheckBox::Unchecked);
            d.chkReport[2]->setValue(CheckBox::Unchecked);
            d.cmdOk[0]->userClick();
        });
        v.viewer->mnuWebsite_Click(1);
        const QStringList made = v.t.app().record<WebFilesMade>().files;
        const int players = v.t.app().record<TeamState>().lines.TeamLineCount - 2;
        QCOMPARE(made.size(), pages ? pages : players + 1);
        QCOMPARE(made.value(0), folder + name);
        QCOMPARE(v.viewer->panelStatus.Caption(), QStringLiteral("File operation successful"));
        QVERIFY(QFileInfo::exists(v.t.dataFolder() + QStringLiteral("sample.web")));
        // Every page in the folder chosen, none beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), made.size());
        QProcess check;
        check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TEST_DATA_DIR "/../linkcheck.py"), folder});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput()).trimmed();
        QVERIFY2(check.exitCode() == 0, qPrintable(said));
        // The site links its pages: a check that found no link would prove nothing.
        QVERIFY2(said.startsWith(QLatin1String("ok ")) && said.mid(3).toInt() > 0, qPrintable(said));
    }

    // A page file that holds several tables (a single-page site's sections, the "None" mode's,
    // a page appended to another) gives each its own ID, and each column's sorting link names
    // its own table: every section's table was "TAB0", so a click in a player's table sorted
    // the team's, the first of that ID.
    void eachTableSortsItself_data()
    {
        QTest::addColumn<int>("mode"); // -1: Make HTML Files, appended to the page
        QTest::newRow("bookmark site") << 1;
        QTest::newRow("no-link site") << 2;
        QTest::newRow("appended page") << -1;
    }
    void eachTableSortsItself()
    {
        QFETCH(int, mode);
        SampleViewer v;
        const QString page = v.t.dataFolder() + QStringLiteral("one.htm");
        if (mode < 0) {
            v.exportAs(QStringLiteral("one.htm"));
            v.viewer->mnuWebsite[0]->userClick();
            v.t.prompts().answerMsg(Answer::No, QStringLiteral("already exists"));
            v.exportAs(QStringLiteral("one.htm"));
            v.viewer->mnuWebsite[0]->userClick();
        } else {
            v.exportAs(QStringLiteral("one.htm"), [mode](frmHTML &d) { d.chkHyperLink[size_t(mode)]->setValue(true); });
            v.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) {
                for (int j = 0; j < d.cmbPlayers.ListCount(); ++j)
                    d.cmbPlayers.setSelected(j, true);
                d.chkReport[1]->setValue(CheckBox::Unchecked);
                d.chkReport[2]->setValue(CheckBox::Unchecked);
                d.cmdOk[0]->userClick();
            });
            v.viewer->mnuWebsite[1]->userClick();
        }
        QCOMPARE(v.viewer->panelStatus.Caption(), QStringLiteral("File operation successful"));
        const QString text = readLatin1(page);
        const QStringList tables = text.split(QStringLiteral("<TABLE ID=")).mid(1);
        QVERIFY2(tables.size() >= 2, qPrintable(QString::number(tables.size())));
        QStringList ids;
        static const QRegularExpression sortLink(QStringLiteral("javascript:sortTable\\('([^']*)'"));
        for (const QString &table : tables) {
            const QString id = table.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(!ids.contains(id), qPrintable(id));
            ids << id;
            const QString own = table.left(table.indexOf(QLatin1String("</TABLE>")));
            int links = 0;
            for (auto m = sortLink.globalMatch(own); m.hasNext(); ++links)
                QCOMPARE(m.next().captured(1), id);
            QVERIFY2(links > 0, qPrintable(id));
        }
    }

    // An edited report is offered for saving before the players' reports replace it; Cancel
    // makes no site and keeps the edits.
    void websiteOffersTheShownEditsFirst()
    {
        SampleViewer v;
        const QString folder = v.t.dataFolder() + QStringLiteral("site/");
        QDir().mkpath(folder);
        v.exportAs(folder + QStringLiteral("index.htm"), [](frmHTML &d) { d.chkHyperLink[0]->setValue(true); });
        v.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) {
            for (int j = 0; j < d.cmbPlayers.ListCount(); ++j)
                d.cmbPlayers.setSelected(j, true);
            d.cmdOk[0]->userClick();
        });
        v.viewer->MarkReportEdited();
        v.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Ok to Save Changes to "));
        v.viewer->mnuWebsite_Click(1);
        QCOMPARE(v.t.prompts().pending(), 0);
        QVERIFY(v.t.app().record<WebFilesMade>().files.isEmpty());
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        QVERIFY(v.viewer->ReportEdited());
    }

    // Make HTML Files of the sample's team report: every tab one after another, the viewer on
    // the last, the status line, the options kept in html.dat, and a page that parses.
    void makeHtmlFilesOfTheSampleReport()
    {
        SampleViewer s;
        QVERIFY(s.viewer);
        const int tabs = s.visibleTabs();
        QVERIFY(tabs >= 2);
        s.exportAs(QStringLiteral("stats"));
        s.viewer->mnuWebsite_Click(0);
        QVERIFY(s.script().steps.empty());

        const QString page = readLatin1(s.t.dataFolder() + QStringLiteral("stats.htm"));
        QVERIFY(page.startsWith(QLatin1String("<HTML>\r\n<HEAD>\r\n<TITLE>Riverside Hawks</TITLE>\r\n")));
        QCOMPARE(page.count(QLatin1String("<meta name=\"program\"")), 1);
        QCOMPARE(page.count(QLatin1String("<TABLE ID=")), tabs);
        QVERIFY(page.contains(QLatin1String("function sortTable(")));
        QVERIFY(page.contains(QLatin1String(".SG        { color: #")));
        QVERIFY(page.contains(QLatin1String("<a href=\"index.htm\">&lt; Back</a>")));
        QCOMPARE(s.viewer->lblTabs[1]->Tag(), QString::number(tabs - 1));
        QCOMPARE(s.viewer->panelStatus.Caption(), QStringLiteral("File operation successful"));
        QVERIFY(QFileInfo::exists(s.htmlDat()));
        QVERIFY(!s.t.app().existing<frmHTML>());
        QVERIFY(s.t.launcher().requests.isEmpty());

        const QString python = python3();
        if (python.isEmpty() || QProcess::execute(python, {"-c", "import html5lib"}) != 0)
            QSKIP("python3 with html5lib is not installed");
        const char *script = "import sys, html5lib\n"
                             "with open(sys.argv[1], 'rb') as f:\n"
                             "    doc = html5lib.HTMLParser(strict=False).parse(f, transport_encoding='windows-1252')\n"
                             "ns = '{http://www.w3.org/1999/xhtml}'\n"
                             "print(len(doc.findall('.//' + ns + 'table')), len(doc.findall('.//' + ns + 'script')))\n";
        QProcess parse;
        parse.start(python, {"-c", script, s.t.dataFolder() + QStringLiteral("stats.htm")});
        QVERIFY(parse.waitForFinished(60000));
        QVERIFY2(parse.exitCode() == 0, parse.readAllStandardError().constData());
        QCOMPARE(QString::fromLatin1(parse.readAllStandardOutput()).trimmed(), QStringLiteral("%1 1").arg(page.count(QLatin1String("<TABLE"))));
    }

    void statsSizeReachesTheNameCells_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("step");
        QTest::newRow("8 points") << "8" << "2";
        QTest::newRow("17 points") << "17" << "5";
        QTest::newRow("18 points") << "18" << "6";
        QTest::newRow("24 points") << "24" << "6";
    }
    // The user picks the stats sample in the options and a size from the list: the names in the
    // rows' first cells take the step of that size, the largest sizes the largest step, as the
    // figures beside them take the size itself.
    void statsSizeReachesTheNameCells()
    {
        QFETCH(QString, size);
        QFETCH(QString, step);
        SampleViewer s;
        QVERIFY(s.viewer);
        s.exportAs(QStringLiteral("stats"), [size](frmHTML &d) {
            d.Label1[0]->userClick();
            for (int k = 0; k < d.cmbFonts[1]->ListCount(); ++k) {
                if (d.cmbFonts[1]->List(k) == size)
                    d.cmbFonts[1]->userChoose(k);
            }
        });
        s.viewer->mnuWebsite_Click(0);
        QVERIFY(s.script().steps.empty());
        const QString page = readLatin1(s.t.dataFolder() + QStringLiteral("stats.htm"));
        QVERIFY2(page.contains(QStringLiteral(".SG1 ")) && page.contains(QStringLiteral("font-size: %1pt").arg(size)),
                 qPrintable(page.left(1000)));
        QVERIFY2(page.contains(QStringLiteral("size=\"%1\">Marcus Bell</td>").arg(step)), qPrintable(page.left(4000)));
    }

    // Every tab's page keeps all its heading lines, each a paragraph of its own under the
    // page's anchor: the later tabs too.
    void laterTabsKeepTheirHeadingLines()
    {
        SampleViewer s;
        QVERIFY(s.visibleTabs() >= 2);
        s.exportAs(QStringLiteral("stats"));
        s.viewer->mnuWebsite_Click(0);
        const QString page = readLatin1(s.t.dataFolder() + QStringLiteral("stats.htm"));
        const WebReport report = viewerReport(*s.viewer, true);
        QVERIFY(report.pages.size() >= 2);
        for (int i = 0; i < report.pages.size(); ++i) {
            const QStringList lines = HtmlReportPageWriter::boxLines(report.pages[i].page.headingText);
            QVERIFY(lines.size() >= 2);
            for (const QString &line : lines) {
                const QString paragraph = QStringLiteral("<a name=\":%1\">").arg(i + 1) +
                                          ReportExport::htmlEscaped(line) + QStringLiteral("</a>");
                QVERIFY2(page.contains(paragraph), qPrintable(paragraph));
            }
        }
        QVERIFY(!page.contains(QLatin1String(">: TEAM")));
    }

    // The page's own sorting script, run by a browser: a click on a numeric column's heading
    // orders that column's rows, descending, the totals row kept last (sortcheck.py). The
    // sorted page is left in build/screenshots/ to be looked at.
    void sortScriptOrdersAColumnInABrowser_data()
    {
        QTest::addColumn<bool>("allTabs");
        QTest::addColumn<bool>("appended");
        QTest::newRow("all tabs") << true << false;
        QTest::newRow("page on screen, appended") << false << true;
    }
    void sortScriptOrdersAColumnInABrowser()
    {
        QFETCH(bool, allTabs);
        QFETCH(bool, appended);
        const QString python = python3();
        if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty() || python.isEmpty() ||
            QProcess::execute(python, {"-c", "import html5lib"}) != 0)
            QSKIP("chromium or python3 with html5lib is not installed");
        SampleViewer s;
        const QString page = s.t.dataFolder() + QStringLiteral("sorted.htm");
        if (appended) {
            s.exportAs(QStringLiteral("sorted.htm"));
            s.viewer->mnuWebsite_Click(0);
            s.t.prompts().answerMsg(Answer::No, QStringLiteral("already exists"));
        }
        s.exportAs(QStringLiteral("sorted.htm"), [allTabs](frmHTML &d) {
            if (!allTabs)
                d.chkAllReports.userClick();
        });
        s.viewer->mnuWebsite_Click(0);
        QCOMPARE(s.viewer->panelStatus.Caption(), QStringLiteral("File operation successful"));
        QVERIFY(readLatin1(page).contains(QLatin1String("javascript:sortTable('TAB")));

        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        const QString shot = QStringLiteral(TEST_BUILD_DIR "/screenshots/webpage_sorted_%1.png")
                                 .arg(allTabs ? QStringLiteral("tabs") : QStringLiteral("appended"));
        QFile::remove(shot);
        QProcess check;
        check.start(python, {QStringLiteral(TEST_DATA_DIR "/../sortcheck.py"), page, shot});
        QVERIFY(check.waitForFinished(250000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput()).trimmed() +
                             QString::fromUtf8(check.readAllStandardError()).trimmed();
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0, qPrintable(said));
        QVERIFY2(said.startsWith(QLatin1String("ok TAB")), qPrintable(said));
        QVERIFY(QFileInfo(shot).size() > 0);
    }

    // Without "Include All Tabbed Reports" only the page on screen is written, and the viewer
    // stays on it; without styles and script the head carries neither.
    void pageOnScreenOnly()
    {
        SampleViewer s;
        const QString tab = s.viewer->lblTabs[1]->Tag();
        s.exportAs(QStringLiteral("one.htm"), [](frmHTML &d) {
            d.chkAllReports.userClick();
            d.chkSort.userClick();
            d.chkClass.userClick();
        });
        s.viewer->mnuWebsite_Click(0);
        const QString page = readLatin1(s.t.dataFolder() + QStringLiteral("one.htm"));
        QCOMPARE(page.count(QLatin1String("<TABLE ID=")), 1);
        QVERIFY(!page.contains(QLatin1String("<style>")));
        QVERIFY(!page.contains(QLatin1String("<script>")));
        QCOMPARE(s.viewer->lblTabs[1]->Tag(), tab);
    }

    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare") << "stats" << "stats.htm";
        QTest::newRow("HTML") << "stats.HTML" << "stats.htm";
        QTest::newRow("html") << "stats.html" << "stats.html";
        QTest::newRow("HTM") << "stats.HTM" << "stats.HTM";
        QTest::newRow("numeric") << "stats.001" << "stats.htm";
        QTest::newRow("games file") << "stats.GAM" << "stats.htm";
        // A folder with a dot in its name: the folder comes off before the extension.
        QTest::newRow("dotted folder") << "<data>.local/web/page.htm" << ".local/web/page.htm";
    }
    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        SampleViewer s;
        QDir().mkpath(s.t.dataFolder() + QStringLiteral(".local/web"));
        typed.replace(QLatin1String("<data>"), s.t.dataFolder());
        s.exportAs(typed);
        s.viewer->mnuWebsite_Click(0);
        QVERIFY(readLatin1(s.t.dataFolder() + written).startsWith(QLatin1String("<HTML>")));
        QCOMPARE(s.viewer->panelStatus.Caption(), QStringLiteral("File operation successful"));
    }

    // An empty name asks again through Browse, then shows the dialog again.
    void emptyNameBrowsesAndAsksAgain()
    {
        SampleViewer s;
        s.exportAs(QString());
        s.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please enter a valid HTML Filename"));
        const QString chosen = s.t.dataFolder() + QStringLiteral("chosen.htm");
        s.t.prompts().answerSave(chosen);
        s.script().steps.push_back([chosen](frmHTML &d) {
            QCOMPARE(d.txtFileName.Text(), chosen);
            d.Command1[0]->userClick();
        });
        s.viewer->mnuWebsite_Click(0);
        QVERIFY(s.script().steps.empty());
        QVERIFY(QFileInfo::exists(chosen));
    }

    void fileExists_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("heads");
        QTest::addColumn<int>("metas");
        QTest::newRow("Yes replaces") << int(Answer::Yes) << 1 << 1;
        QTest::newRow("No appends") << int(Answer::No) << 2 << 1;
        QTest::newRow("Cancel writes nothing") << int(Answer::Cancel) << 1 << 1;
    }
    void fileExists()
    {
        QFETCH(int, answer);
        QFETCH(int, heads);
        QFETCH(int, metas);
        SampleViewer s;
        s.exportAs(QStringLiteral("stats"));
        s.viewer->mnuWebsite_Click(0);
        s.viewer->setStatus(QString());
        s.exportAs(QStringLiteral("stats"));
        s.t.prompts().answerMsg(answer, QStringLiteral("stats.htm already exists \r\r<Yes> to Replace"));
        s.viewer->mnuWebsite_Click(0);
        const QString page = readLatin1(s.t.dataFolder() + QStringLiteral("stats.htm"));
        QCOMPARE(page.count(QLatin1String("<HEAD>")), heads);
        QCOMPARE(page.count(QLatin1String("<meta name=\"program\"")), metas);
        QCOMPARE(page.count(QLatin1String("<BODY bgcolor=")), heads);
        QCOMPARE(s.t.prompts().shown().last().title, QStringLiteral("File Exists"));
        // Cancel leaves the options dialog loaded and hidden for the next run.
        const bool cancelled = answer == Answer::Cancel;
        QCOMPARE(s.t.app().existing<frmHTML>() != nullptr, cancelled);
        QCOMPARE(s.viewer->panelStatus.Caption(),
                 cancelled ? QString() : QStringLiteral("File operation successful"));
    }

    // A page that cannot be written reports the error and keeps the failure on the status
    // line; the old file stands.
    void writeFailureStaysAFailure()
    {
        SampleViewer s;
        s.exportAs(s.t.dataFolder() + QStringLiteral("missing/stats.htm"));
        s.t.prompts().answerMsg(Answer::OK);
        s.viewer->mnuWebsite_Click(0);
        QVERIFY(s.t.prompts().shown().last().title.startsWith(QLatin1String("Warning ! Error # ")));
        QCOMPARE(s.viewer->panelStatus.Caption(), QStringLiteral("Problem Saving File.  Try Save As"));
        QVERIFY(!QFileInfo::exists(s.t.dataFolder() + QStringLiteral("missing")));
    }

    // A name no file may carry is told as such, and the status line does not claim success.
    void badNameStaysAFailure()
    {
        SampleViewer s;
        s.exportAs(QStringLiteral("st\tats.htm"));
        s.t.prompts().answerMsg(Answer::OK, QStringLiteral("Bad file name "));
        s.viewer->mnuWebsite_Click(0);
        QCOMPARE(s.viewer->panelStatus.Caption(), QStringLiteral("Bad file name "));
        QCOMPARE(QDir(s.t.dataFolder()).entryList({QStringLiteral("*.htm")}), QStringList());
    }

    void cancelAndNoTeam()
    {
        SampleViewer s;
        s.script().steps.push_back([](frmHTML &d) { d.Command1[1]->userClick(); });
        s.viewer->mnuWebsite_Click(0);
        QCOMPARE(QDir(s.t.dataFolder()).entryList({QStringLiteral("*.htm")}), QStringList());
        // Cancel unloads the dialog, which keeps its settings.
        QVERIFY(QFileInfo::exists(s.htmlDat()));
        QVERIFY(!s.t.app().existing<frmHTML>());

        // The close box counts as Cancel.
        s.script().steps.push_back([](frmHTML &) {});
        s.viewer->mnuWebsite_Click(0);
        QCOMPARE(QDir(s.t.dataFolder()).entryList({QStringLiteral("*.htm")}), QStringList());

        s.t.app().record<TeamState>().TeamFileName.clear();
        s.t.prompts().answerMsg(Answer::OK, QStringLiteral("This command only works when there is a Team File open."));
        s.viewer->mnuWebsite_Click(0);
        QCOMPARE(s.t.prompts().shown().last().title, QStringLiteral("Website Disabled"));
    }

    // A merge cancelled at its file dialog leaves a league report of headings alone; the HTML
    // button's page keeps every tab's heading lines, with no question or warning on the way.
    void htmlButtonAfterCancelledMerge()
    {
        SampleViewer s;
        ScriptedPrompts &p = s.t.prompts();
        p.answerMsg(Answer::OK, QStringLiteral("When merging teams the average for the last # games is set to 3"));
        p.answerMsg(Answer::Yes, QStringLiteral("Do you want to clear the current stat report ?"));
        s.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        p.answerInput(QStringLiteral("Fall League"), QStringLiteral("Enter Title for Stats Merge"));
        cancelFileDialog(s.t);
        s.viewer->mnuOpen[3]->userClick();
        QCOMPARE(p.pending(), 0);
        QCOMPARE(s.visibleTabs(), 3);

        p.clearShown();
        s.exportAs(QStringLiteral("league.htm"), [](frmHTML &d) { d.chkAllReports.setValue(true); });
        s.viewer->GroupPushHTML.userClick();
        QVERIFY(s.script().steps.empty());
        QCOMPARE(p.messages(), QStringList{});
        const QString page = readLatin1(s.t.dataFolder() + QStringLiteral("league.htm"));
        QCOMPARE(page.count(QStringLiteral("Fall League")), 3);
        QVERIFY(page.contains(QStringLiteral("Player Stats:")));
        QCOMPARE(s.viewer->panelStatus.Caption(), QStringLiteral("File operation successful"));
        // Back on its first tab the report still holds its title and heading row.
        p.clearShown();
        s.viewer->lblTabs[0]->userClick();
        QVERIFY(s.viewer->currentHeadingBox().Text().startsWith(QLatin1String("Fall League\r\nPlayer Stats:")));
        QCOMPARE(s.viewer->GridStats.model().textMatrix(0, 0), QStringLiteral("Name"));
        QCOMPARE(p.messages(), QStringList{});
    }

    // Each press of the HTML button makes the page once and leaves the button up.
    void htmlButton()
    {
        SampleViewer s;
        s.exportAs(QStringLiteral("button.htm"));
        s.viewer->GroupPushHTML.userClick();
        QVERIFY(s.script().steps.empty());
        QVERIFY(!s.viewer->GroupPushHTML.Value());
        QVERIFY(QFileInfo::exists(s.t.dataFolder() + QStringLiteral("button.htm")));

        s.t.app().record<ShellState>().session.AutoHelp = true;
        s.viewer->GridOn3D1.setHoverHighlight(true);
        s.viewer->GroupPushHTML.onMouseMove(0, 0, 10, 10);
        QVERIFY(s.viewer->GroupPushHTML.HoverHighlight() && !s.viewer->GridOn3D1.HoverHighlight());
        QCOMPARE(s.viewer->panelStatus.Caption(), QStringLiteral("Click to export an HTML file (web) of this report"));
    }

    // The mail link: the hint first, then the dated subject and body, percent-encoded; no
    // other program is started.
    void emailACopy()
    {
        SampleViewer s;
        s.viewer->txtStats[2]->setText(QStringLiteral("Season Stats & Co"));
        s.t.prompts().answerMsg(Answer::OK, QStringLiteral("You need to export this file as HTML and attach it"));
        s.viewer->mnuEmail_Click();
        QCOMPARE(s.t.launcher().requests.size(), 1);
        const FakeLauncher::Request &r = s.t.launcher().requests.first();
        QCOMPARE(r.kind, QStringLiteral("url"));
        QVERIFY(r.target.startsWith(QLatin1String("mailto:someone@example.com?subject=")));
        QVERIFY(!r.target.contains(QLatin1Char(' ')));
        QVERIFY(!r.target.contains(QLatin1String("& Co")));
        const QUrl url(r.target);
        const QStringList query = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
        QCOMPARE(query.size(), 2);
        QCOMPARE(QUrl::fromPercentEncoding(query[0].toLatin1()), QStringLiteral("subject=Report for 09.05.2026 (Saturday)"));
        QCOMPARE(QUrl::fromPercentEncoding(query[1].toLatin1()),
                 QStringLiteral("body=Hi, I'm sending Stat Report 05.09.2026 (Saturday).  Regards, Season Stats & Co"));
    }
};

BRINDLE_TEST(TestWebCommands)
#include "tst_webcommands.moc"
