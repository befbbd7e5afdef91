#include "reports/frmlistbox.h"
#include "reports/reportpagefile.h"
#include "shell/app.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "testapp.h"
#include "viewerfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace viewerfixture;

namespace {

// Copies the fixture into the data folder and loads it as the report writers do.
void load(TestApp &t, frmListbox &w, const QString &fixture, const QString &as = QString())
{
    const QString name = as.isEmpty() ? fixture : as;
    t.copyFixture(Fixtures + fixture, name);
    w.LoadReportIntoViewer(t.dataFolder(), name);
}

QString visibleTabs(const frmListbox &w)
{
    QStringList shown;
    for (int k = 0; k < 4; ++k) {
        if (w.lblTabs[k]->Visible() && w.imgTabs[k]->Visible())
            shown << QString::number(k) + QLatin1Char(':') + w.lblTabs[k]->Caption();
    }
    return shown.join(QLatin1Char(','));
}

} // namespace

class TestViewerLoad : public QObject {
    Q_OBJECT
private slots:
    void onePageReport()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        load(t, w, QStringLiteral("onepage.sts"));

        QCOMPARE(w.Tag(), t.dataFolder() + QStringLiteral("onepage.sts"));
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("TEAM"));
        QCOMPARE(w.currentHeadingBox().Text(),
                 QStringLiteral("2024 Team Stats for Riverside Hawks\r\nWins=  2 Losses=  1\r\n"));
        // Key lines are joined with nothing between them.
        QCOMPARE(w.txtHeadings.Text(), QStringLiteral("G=Games Rush=Rushing attempts"));

        const GridModel &g = w.GridStats.model();
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.cols(), 5);
        QCOMPARE(rowOf(g, 1), (QStringList{"Ben Adams", " 3", " 12", " 45", "fast"}));
        // A row with fewer cells leaves the other columns empty.
        QCOMPARE(rowOf(g, 3), (QStringList{"Team Totals:", " 3", " 20", " 65", ""}));
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedCols(), 1);
        QCOMPARE(g.colAlignment(4), int(GridModel::AlignLeft)); // "Notes"
        QCOMPARE(g.colAlignment(2), int(GridModel::AlignCenter));
        QCOMPARE(sortItems(w), (QStringList{"Player", "G", "Rush", "Yds", "Notes"}));
        QCOMPARE(w.cmbSort.Text(), QStringLiteral("Sort by"));
        QCOMPARE(w.cmbSort.ListIndex(), -1);

        // No marker: no tab, no View Page menu; PAGE1 holds the whole file.
        QCOMPARE(visibleTabs(w), QString());
        QVERIFY(!w.mnuView->Visible());
        QCOMPARE(t.app().record<ShellState>().WorkFolder, t.dataFolder());
        const QString pages = w.pageFolder();
        QCOMPARE(readBytes(pages + "PAGE1"), readBytes(Fixtures + "onepage.sts"));
        for (const char *name : {"PAGE2", "PAGE3", "PAGE4"}) {
            QVERIFY(QFile::exists(pages + name));
            QCOMPARE(readBytes(pages + name), QByteArray());
        }
    }

    void pageFilesLiveInAPrivateFolder()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        load(t, w, QStringLiteral("fourpage.sts"));
        const QString pages = w.pageFolder();
        QVERIFY(!pages.startsWith(t.dataFolder()));
        QCOMPARE(QFileInfo(pages).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFileDevice::Permissions());
        QCOMPARE(QDir(t.dataFolder()).entryList({"PAGE*", "page*"}, QDir::Files), QStringList());
        // After a marker the report is named after the first page file.
        QCOMPARE(w.Tag(), pages + "PAGE1");
        QCOMPARE(readBytes(pages + "PAGE2"),
                 crlf({"TEAM", "Defense", ":end:", "Player\tTkl\tSacks\t", "Carl Boyd\t 7\t 1\t", "Total\t 7\t 1\t"}));
        QCOMPARE(readBytes(pages + "PAGE4"), crlf({"TEAM", "Penalties", ":end:", "Player\tPen\t", "Total\t 0\t"}));
    }

    void tabRules_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<bool>("viewMenu");
        // Page 3 holds only its totals row: its tab goes; page 4 in the same state keeps it.
        QTest::newRow("four pages") << "fourpage.sts" << "0:Offensive,1:Defensive,3:Penalties" << "Ben Adams" << true;
        // Lines before the first marker are page 1, without a tab; page 2 is totals only.
        QTest::newRow("late marker") << "latemarker.sts" << "" << "Ben Adams" << true;
        QTest::newRow("one page") << "onepage.sts" << "" << "Ben Adams" << false;
        // A marker on the last line opens an empty page.
        QTest::newRow("marker last") << "lastmarker.sts" << "0:First,1:Empty" << "Ben Adams" << true;
        QTest::newRow("five pages") << "fivepage.sts" << "0:P1,1:P2,2:P3,3:P4" << "Row1" << true;
    }
    void tabRules()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, tabs);
        QFETCH(QString, firstRow);
        QFETCH(bool, viewMenu);
        TestApp t;
        frmListbox &w = openViewer(t);
        load(t, w, fixture);
        QCOMPARE(visibleTabs(w), tabs);
        QCOMPARE(w.GridStats.model().textMatrix(1, 0), firstRow);
        QCOMPARE(w.mnuView->Visible(), viewMenu);
        QCOMPARE(t.prompts().messages(), QStringList());
        // The page on screen has the front picture, the others the back one.
        for (int k = 0; k < 4; ++k) {
            if (w.imgTabs[k]->Visible())
                QCOMPARE(w.imgTabs[k]->Picture(), w.imgTabs[k == 0 ? 4 : 5]->Picture());
        }
    }

    void faultsEndTheLoadSoundly()
    {
        TestApp t;
        frmListbox &w = openViewer(t);

        // A key block left open is closed at the end of the file.
        load(t, w, QStringLiteral("openkey.sts"));
        QCOMPARE(w.txtHeadings.Text(), QStringLiteral("Yds=Yards"));
        QCOMPARE(w.GridStats.model().rows(), 2);
        QCOMPARE(readBytes(w.pageFolder() + "PAGE1"),
                 crlf({"Ben Adams", ":end:", "Game\tYds\t", "1: Eagles\t 10\t", ":KEY:", "Yds=Yards", ":ENDKEY:"}));

        // A fifth page is dropped with a word on the status line.
        load(t, w, QStringLiteral("fivepage.sts"));
        QVERIFY(w.panelStatus.Caption().contains(QStringLiteral("more than 4 pages")));
        QCOMPARE(readBytes(w.pageFolder() + "PAGE4"), crlf({"TEAM", ":end:", "Player\tG\t", "Row4\t 4\t"}));

        // Names that begin "page" are ordinary reports: their pages are written and tabbed.
        for (const QString &name : {QStringLiteral("pagesummary.sts"), QStringLiteral("PAGE1")}) {
            load(t, w, QStringLiteral("pagesummary.sts"), name);
            QCOMPARE(visibleTabs(w), QStringLiteral("0:Summary"));
            QCOMPARE(readBytes(w.pageFolder() + "PAGE1"), crlf({"TEAM", ":end:", "Player\tG\t", "Ben Adams\t 1\t"}));
        }
    }

    void moreLinesThanAShortCounts()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        QStringList lines{"TEAM", ":end:", "Player\tG\t"};
        for (int r = 1; r <= 20000; ++r)
            lines << QStringLiteral("P%1\t %1\t").arg(r);
        lines << ":KEY:";
        for (int k = 0; k < 15000; ++k)
            lines << "k";
        lines << ":ENDKEY:";
        QFile file(t.dataFolder() + "big.sts");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(crlf(lines));
        file.close();
        w.LoadReportIntoViewer(t.dataFolder(), "big.sts");
        QCOMPARE(w.GridStats.model().rows(), 20001);
        QCOMPARE(w.GridStats.model().textMatrix(20000, 0), QStringLiteral("P20000"));
        QCOMPARE(w.txtHeadings.Text().size(), 15000);
    }

    // A file that cannot be read is reported and replaces nothing: the report shown stays whole.
    void missingFileIsReportedAndLeavesTheReport()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        load(t, w, QStringLiteral("fourpage.sts"));
        const QString name = w.Tag(), heading = w.currentHeadingBox().Text(), row = w.GridStats.model().textMatrix(1, 0);
        QVERIFY(!row.isEmpty());
        t.prompts().answerMsg(Answer::OK, QStringLiteral("File Not found."));
        w.LoadReportIntoViewer(t.dataFolder(), "gone.sts");
        QCOMPARE(t.prompts().messages().size(), 1);
        QCOMPARE(w.Tag(), name);
        QCOMPARE(w.currentHeadingBox().Text(), heading);
        QCOMPARE(w.GridStats.model().textMatrix(1, 0), row);
        QCOMPARE(visibleTabs(w), QStringLiteral("0:Offensive,1:Defensive,3:Penalties"));
    }

    void headerRowGivesColumnsAndSortList_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("every heading ended") << "Player\tG\tYds\t" << QStringList{"Player", "G", "Yds"};
        QTest::newRow("last without TAB") << "Player\tG\tYds" << QStringList{"Player", "G"};
        QTest::newRow("blanks trimmed") << " Player \t G \t" << QStringList{"Player", "G"};
    }
    void headerRowGivesColumnsAndSortList()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, items);
        TestApp t;
        frmListbox &w = openViewer(t);
        w.SetUpReportColumns(header);
        QCOMPARE(sortItems(w), items);
        QCOMPARE(w.GridStats.model().cols(), int(items.size()));
        QCOMPARE(w.cmbSort.Text(), QStringLiteral("Sort by"));
        // The name column is never narrower than 500 twips.
        QVERIFY(w.GridStats.model().colWidth(0) >= 500);
    }

    void emptyNameShowsAnUntitledReport()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        load(t, w, QStringLiteral("onepage.sts"));
        w.LoadReportIntoViewer(t.dataFolder(), QString());
        QCOMPARE(w.Tag(), QStringLiteral("untitled.sts"));
        // Nothing is read: the page on screen stays.
        QCOMPARE(w.GridStats.model().textMatrix(1, 0), QStringLiteral("Ben Adams"));
    }

    void parserKeepsMarkersLiteralInPageFiles()
    {
        // A page file is one page: a marker line in it is no page marker.
        const QStringList lines{"TEAM", ":next:Other", ":end:", "Player\t", "A\t"};
        const ReportPages one = ReportPageFile::parse(lines, true);
        QCOMPARE(one.pages.size(), 1);
        QCOMPARE(one.pages[0].headingLines, QStringList{":next:Other"});
        const ReportPages split = ReportPageFile::parse(lines, false);
        QCOMPARE(split.pages.size(), 2);
        QCOMPARE(split.pages[1].name, QStringLiteral("Other"));
        // ":end:" may carry blanks.
        QVERIFY(ReportPageFile::parse({"S", "  :end: ", "H\t"}).pages[0].hasEnd);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerLoad)
#include "tst_viewerload.moc"
