#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "viewerfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace viewerfixture;

namespace {

const QString SaveFixtures = QStringLiteral(TEST_DATA_DIR "/viewersave/");

// Loads a report and names it after its file, unmarked, as a report the user has not touched.
void loadClean(TestApp &t, frmListbox &w, const QString &fixture, const QString &folder = Fixtures)
{
    loadReport(t, w, fixture, folder);
    w.setTag(t.dataFolder() + fixture);
}

} // namespace

class TestViewerSave : public QObject {
    Q_OBJECT
private slots:
    // Save As writes the shown page alone in the page layout; Open reads it back and a second
    // save gives the same bytes.
    void saveAsThenOpenRoundTrips()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadClean(t, w, "onepage.sts");
        answerFileDialog(t, t.dataFolder(), "saved.sts");
        w.mnuSave_Click(2);
        const QString saved = t.dataFolder() + "saved.sts";
        QCOMPARE(readBytes(saved), readBytes(SaveFixtures + "saved_onepage.sts"));
        QCOMPARE(w.Tag(), saved);
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("File operation successful"));
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Saving...."));
        QCOMPARE(w.GridStats.model().fixedRows(), 1);
        QCOMPARE(w.GridStats.model().fixedCols(), 1);
        QCOMPARE(t.app().record<ShellState>().WorkFolder, t.dataFolder());

        w.setTag(saved);
        t.prompts().answerOpen(saved);
        w.mnuOpen_Click(0);
        QCOMPARE(w.GridStats.model().textMatrix(1, 0), QStringLiteral("Ben Adams"));
        QCOMPARE(t.app().record<ShellState>().WorkFolder, t.dataFolder());
        answerFileDialog(t, t.dataFolder(), "again.sts");
        w.mnuSave_Click(2);
        QCOMPARE(readBytes(t.dataFolder() + "again.sts"), readBytes(saved));
    }

    // Save writes only an edited page, back to its own file, and takes the heading row from the
    // sort list (a sorted column's "*" is not stored).
    void saveWritesOnlyAnEditedPage()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadClean(t, w, "onepage.sts");
        const QString path = t.dataFolder() + "onepage.sts";
        const QByteArray before = readBytes(path);
        w.SaveStatReport(SaveReportMode::Save);
        QCOMPARE(readBytes(path), before);
        QCOMPARE(t.prompts().shown().size(), 0);

        GridModel &g = w.GridStats.model();
        g.setTextMatrix(0, 3, "*Yds");
        g.setTextMatrix(1, 3, " 50");
        w.MarkReportEdited();
        w.SaveStatReport(SaveReportMode::Save);
        QCOMPARE(w.Tag(), path);
        const QStringList lines = linesOf(readBytes(path));
        QVERIFY(lines.contains("Player\tG\tRush\tYds\tNotes\t"));
        QVERIFY(lines.contains("Ben Adams\t 3\t 12\t 50\tfast\t"));
        QCOMPARE(g.textMatrix(0, 3), QStringLiteral("Yds"));
    }

    // A failed write keeps the old file whole and the page marked edited.
    void failedSaveKeepsTheOldFileAndTheMark()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadClean(t, w, "onepage.sts");
        const QString path = t.dataFolder() + "onepage.sts";
        const QByteArray before = readBytes(path);
        w.GridStats.model().setTextMatrix(1, 1, QString(5000, QLatin1Char('x')));
        w.MarkReportEdited();
        t.prompts().answerMsg(Answer::OK);
        {
            const FileSizeCap cap(100);
            w.SaveStatReport(SaveReportMode::Save);
        }
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(path), before);
        QCOMPARE(w.Tag(), path + " (edited)");
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Problem Saving File.  Try Save As"));
    }

    // Save As on a page with no rows (a player's page with nobody left on it) saves nothing and
    // leaves the report as it was: not renamed, not marked edited, so nothing asks to save it.
    void saveAsOfAnEmptyPageLeavesTheReport()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadClean(t, w, "onepage.sts");
        const QString tag = w.Tag();
        w.GridStats.model().setRows(1);
        answerFileDialog(t, t.dataFolder(), "empty.sts");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("NO GAME DATA AVAILABLE"));
        w.mnuSave_Click(2);
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(!QFile::exists(t.dataFolder() + "empty.sts"));
        QCOMPARE(w.Tag(), tag);
        QVERIFY(!w.ReportEdited());
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("digit") << "team.s1" << true;
        QTest::newRow("GAM") << "team.GAM" << true;
        QTest::newRow("gam lower case") << "team.gam" << true;
        QTest::newRow("digits") << "team.123" << true;
        QTest::newRow("ending in 0") << "team.s10" << true;
        QTest::newRow("report") << "team.sts" << false;
        QTest::newRow("no dot") << "team1" << false;
    }
    // A name that could stand for a team's own files is refused and the dialog comes again.
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        TestApp t;
        frmListbox &w = openViewer(t);
        loadClean(t, w, "onepage.sts");
        answerFileDialog(t, t.dataFolder(), name);
        if (refused) {
            t.prompts().answerMsg(Answer::OK, "You cannot use numeric file extentions or <.GAM>");
            answerFileDialog(t, t.dataFolder(), "good.sts");
        }
        w.SaveStatReport(SaveReportMode::SaveAs);
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(QFile::exists(t.dataFolder() + name), !refused);
        QCOMPARE(QFile::exists(t.dataFolder() + "good.sts"), refused);
        if (refused)
            QCOMPARE(t.prompts().shown().first().title, QStringLiteral("Warning"));
    }

    // An existing report file: OK replaces it, Cancel shows the dialog again; an empty name
    // and a dialog cancelled write nothing.
    void existingFilesAndEmptyNames()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadClean(t, w, "onepage.sts");
        const QString other = t.dataFolder() + "other.sts";
        writeFile(other, "old\r\n");

        answerFileDialog(t, t.dataFolder(), "other.sts");
        t.prompts().answerMsg(Answer::Cancel, "other.sts already exists");
        cancelFileDialog(t);
        w.SaveStatReport(SaveReportMode::SaveAs);
        QCOMPARE(readBytes(other), QByteArray("old\r\n"));

        answerFileDialog(t, t.dataFolder(), "");
        t.prompts().answerMsg(Answer::OK, "Please enter a valid file name for saving");
        w.SaveStatReport(SaveReportMode::SaveAs);
        QCOMPARE(w.Tag(), t.dataFolder() + "onepage.sts");

        answerFileDialog(t, t.dataFolder(), "OTHER.sts");
        t.prompts().answerMsg(Answer::OK, "OK to Replace");
        w.SaveStatReport(SaveReportMode::SaveAs);
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(other), readBytes(SaveFixtures + "saved_onepage.sts"));
        QCOMPARE(w.Tag(), other);
    }

    // A report named report1 or never saved goes through the dialog, also on Save.
    void unnamedReportsSaveThroughTheDialog()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "onepage.sts");
        w.setTag("untitled.sts (edited)");
        answerFileDialog(t, t.dataFolder(), "named.sts");
        w.mnuSave_Click(1);
        QCOMPARE(w.Tag(), t.dataFolder() + "named.sts");

        w.setTag(t.dataFolder() + "report1.sts");
        cancelFileDialog(t);
        w.SaveStatReport(SaveReportMode::Save);
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(!QFile::exists(t.dataFolder() + "report1.sts"));
    }

    void newReportQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes") << int(Answer::Yes) << true << true;
        QTest::newRow("No") << int(Answer::No) << true << false;
        QTest::newRow("Cancel") << int(Answer::Cancel) << false << false;
    }
    // Open with edits on screen: Yes saves them first, No drops them, Cancel keeps the report
    // and its edits and loads nothing.
    void newReportQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, loaded);
        QFETCH(bool, saved);
        TestApp t;
        frmListbox &w = openViewer(t);
        t.copyFixture(Fixtures + "fourpage.sts");
        loadClean(t, w, "onepage.sts");
        const QString path = t.dataFolder() + "onepage.sts";
        w.GridStats.model().setTextMatrix(1, 1, " 77");
        w.MarkReportEdited();

        t.prompts().answerOpen(t.dataFolder() + "fourpage.sts");
        t.prompts().answerMsg(answer, "Ok to Save Changes to " + path);
        w.mnuOpen_Click(0);
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(path).contains("Ben Adams\t 77\t"), saved);
        QCOMPARE(w.lblTabs[0]->Visible(), loaded);
        if (!loaded) {
            QCOMPARE(w.Tag(), path + " (edited)");
            QCOMPARE(w.GridStats.model().textMatrix(1, 1), QStringLiteral(" 77"));
            QVERIFY(w.currentHeadingBox().Text().startsWith("2024 Team Stats"));
        }
    }

    // Yes at the question with a save that does not go through keeps the report on screen.
    void newReportKeepsEditsWhenTheSaveFails()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "onepage.sts");
        w.setTag(t.dataFolder() + "report1.sts (edited)");
        t.prompts().answerMsg(Answer::Yes, "Ok to Save Changes to");
        cancelFileDialog(t);
        QVERIFY(!w.NewStatReport());
        QCOMPARE(w.Tag(), t.dataFolder() + "report1.sts (edited)");
        QVERIFY(!w.currentHeadingBox().Text().isEmpty());

        w.setTag(t.dataFolder() + "onepage.sts");
        QVERIFY(w.NewStatReport());
        QCOMPARE(w.Tag(), QStringLiteral("untitled.sts"));
        for (auto &box : w.txtStats)
            QVERIFY(box->Text().isEmpty());
    }

    // Open: a cancelled dialog changes nothing; a file in another folder makes that the work
    // folder and leaves the team's file name alone.
    void openFromAnotherFolder()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        loadClean(t, w, "onepage.sts");
        t.prompts().answerOpen(QString());
        w.mnuOpen_Click(0);
        QCOMPARE(w.Tag(), t.dataFolder() + "onepage.sts");

        QVERIFY(QDir(t.dataFolder()).mkpath("a/b"));
        const QString folder = t.dataFolder() + "a/b/";
        QVERIFY(QFile::copy(Fixtures + "fourpage.sts", folder + "four.sts"));
        t.prompts().answerOpen(folder + "four.sts");
        w.mnuOpen_Click(0);
        QCOMPARE(t.app().record<ShellState>().WorkFolder, folder);
        QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("sample.tm"));
        QVERIFY(w.lblTabs[0]->Visible());
        QCOMPARE(GeneralStatusLine(t.app()),
                 QStringLiteral("Double click on any column for sorting.  Select new player or team from the list"));
        QCOMPARE(t.prompts().shown().last().text, QStringLiteral("Select a Report File to View"));
    }

    // The page on screen of a report of several pages lives in the viewer's private folder,
    // which goes with the window: Save asks for a name in the user's folder.
    void savingAPageAsksForAName()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        const QByteArray original = readBytes(t.dataFolder() + "fourpage.sts");
        QCOMPARE(w.Tag(), w.pageFolder() + "PAGE1");
        w.GridStats.model().setTextMatrix(1, 1, " 66");
        w.MarkReportEdited();
        t.app().record<ShellState>().WorkFolder.clear();
        answerFileDialog(t, t.dataFolder(), "mine.sts");
        w.SaveStatReport(SaveReportMode::Save);
        QCOMPARE(w.Tag(), t.dataFolder() + "mine.sts");
        QVERIFY(readBytes(t.dataFolder() + "mine.sts").contains("\t 66\t"));
        // The page's tab keeps what was saved of it.
        QVERIFY(readBytes(w.pageFolder() + "PAGE1").contains("\t 66\t"));
        QCOMPARE(readBytes(t.dataFolder() + "fourpage.sts"), original);
    }

    // Closing a viewer whose page file holds edits: the question names the page, not the
    // private folder; Yes goes through the dialog; Cancel there keeps the window and its edits.
    void closingAsksForANameForAPage()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        w.GridStats.model().setTextMatrix(1, 1, " 66");
        w.MarkReportEdited();
        t.prompts().answerMsg(Answer::Yes, "Ok to Save Changes to PAGE1");
        cancelFileDialog(t);
        QVERIFY(!closeViewer(t));
        QVERIFY(w.ReportEdited());
        QVERIFY(!t.prompts().lastMessage().contains(w.pageFolder()));

        t.prompts().answerMsg(Answer::Yes, "Ok to Save Changes to PAGE1");
        answerFileDialog(t, t.dataFolder(), "kept.sts");
        QVERIFY(closeViewer(t));
        QVERIFY(readBytes(t.dataFolder() + "kept.sts").contains("\t 66\t"));
    }

    // Cleared cells are an edit. Left on their page through another tab, they are still offered
    // at the close: the page comes back on screen and is asked about; Cancel keeps the window
    // there, Yes saves the cleared page under the user's name.
    void closingAsksAboutPagesLeftThroughTheirTabs()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        t.prompts().answerMsg(Answer::OK, "Are you sure you want to clear all the data in the table ?");
        w.mnuClearTable[1]->userClick();
        QVERIFY(w.ReportEdited());
        w.lblTabs[1]->userClick();
        QVERIFY(!w.ReportEdited());

        t.prompts().answerMsg(Answer::Cancel, "Ok to Save Changes to PAGE1");
        QVERIFY(!closeViewer(t));
        QCOMPARE(w.lblTabs[1]->Tag(), QStringLiteral("0"));
        QVERIFY(w.ReportEdited());
        QCOMPARE(w.GridStats.model().textMatrix(1, 0), QStringLiteral("Ben Adams"));
        QCOMPARE(w.GridStats.model().textMatrix(1, 1), QString());

        t.prompts().answerMsg(Answer::Yes, "Ok to Save Changes to PAGE1");
        answerFileDialog(t, t.dataFolder(), "cleared.sts");
        QVERIFY(closeViewer(t));
        QCOMPARE(t.prompts().pending(), 0);
        const QByteArray saved = readBytes(t.dataFolder() + "cleared.sts");
        QVERIFY(saved.contains("Ben Adams\t\t"));
        QVERIFY(!saved.contains("Carl Boyd"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerSave)
#include "tst_viewersave.moc"
