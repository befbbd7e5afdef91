/*
 * Exercises the report viewer window from opening to closing: its settings in viewer.dat, the main
 * window's buttons that follow it, the question about unsaved edits, and the help document. Each
 * test builds its own TestApp, so its data folder and prompts are not shared with the next one.
 * Settings reach the controls on opening and are written back on closing, so a test puts its
 * viewer.dat in place before openViewer and reads the file only after closeViewer. Answers to
 * message boxes are likewise queued before the call that raises them.
 */
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "viewerfixture.h"

#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace viewerfixture;

class TestViewerWindow : public QObject {
    Q_OBJECT
private slots:
    void withoutSettingsFileTheDesignStateIsKept()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        QCOMPARE(w.txtStats[2]->FontName(), QStringLiteral("Arial"));
        QVERIFY(w.txtStats[2]->FontBold());
        QCOMPARE(w.txtHeadings.FontSize(), 6.0);
        QVERIFY(!w.GridStats.model().fontBold());
        QCOMPARE(w.lblStats.Alignment(), 2);
        QVERIFY(w.mnuSpacing[4]->Checked());
        QCOMPARE(w.Image1[0]->Tag(), t.dataFolder() + "plenk.jpg");
        QVERIFY(closeViewer(t));

        // The first closing writes the whole file: the design values and the default picture.
        QStringList expected = linesOf(readBytes(Fixtures + "viewer_design.dat"));
        // The path depends on the test's own data folder, so the fixture cannot hold it and it is
        // filled in here. Index 29 is the picture of Image1[0]; index 28 belongs to Image1[1].
        expected[29] = t.dataFolder() + "plenk.jpg";
        QCOMPARE(linesOf(readBytes(t.dataFolder() + "viewer.dat")), expected);
    }

    void settingsRoundTrip_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("written");
        // An empty file keeps the design values and no picture at all.
        QTest::newRow("empty") << "" << "viewer_design.dat";
        // The same file stands on both sides: opening and closing without a change must lose
        // nothing.
        QTest::newRow("kept") << "viewer_kept.dat" << "viewer_kept.dat";
    }
    void settingsRoundTrip()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, written);
        TestApp t;
        // Opening for writing creates a file of no bytes. That differs from having no file, where
        // the default picture plenk.jpg is set.
        if (fixture.isEmpty())
            QFile(t.dataFolder() + "viewer.dat").open(QIODevice::WriteOnly);
        else
            t.copyFixture(Fixtures + fixture, "viewer.dat");
        frmListbox &w = openViewer(t);
        QVERIFY(w.Image1[0]->Picture().isNull());
        QVERIFY(closeViewer(t));
        // Compared as raw bytes, so a changed blank or line ending fails too.
        QCOMPARE(readBytes(t.dataFolder() + "viewer.dat"), readBytes(Fixtures + written));
    }

    void aFailedWriteKeepsTheOldSettings()
    {
        TestApp t;
        t.copyFixture(Fixtures + "viewer_kept.dat", "viewer.dat");
        frmListbox &w = openViewer(t);
        // viewer_kept.dat has this item checked. Clearing it makes the new settings differ from
        // the old file, so the last comparison can tell a kept file from a rewritten one.
        w.mnuPortraitLandscape->setChecked(false);
        {
            // The disk fills up: the old file stays whole, and the window still closes.
            const FileSizeCap full(20);
            QVERIFY(closeViewer(t));
        }
        QCOMPARE(readBytes(t.dataFolder() + "viewer.dat"), readBytes(Fixtures + "viewer_kept.dat"));
    }

    void keptSettingsReachTheControls()
    {
        TestApp t;
        t.copyFixture(Fixtures + "viewer_kept.dat", "viewer.dat");
        frmListbox &w = openViewer(t);
        QCOMPARE(w.txtStats[0]->FontName(), QStringLiteral("Times New Roman"));
        QCOMPARE(w.txtStats[0]->FontSize(), 12.0);
        QVERIFY(w.txtStats[0]->FontItalic());
        QCOMPARE(w.lblStats.Alignment(), 0);
        // The tests pair an alignment with the text box of the same index: 0 here, 2 in the design
        // state, 1 in the damaged file.
        QVERIFY(w.txtStats[0]->Visible() && !w.txtStats[2]->Visible());
        QCOMPARE(w.GridStats.model().fontName(), QStringLiteral("Courier New"));
        QCOMPARE(w.GridStats.model().fontSize(), 8.25);
        QVERIFY(!w.GridStats.model().gridLines());
        QVERIFY(!w.GridOn3D1.Value());
        QVERIFY(w.mnuSortD->Checked() && !w.mnuSort->Checked());
        // Spacing items exclude each other, so choosing 7 must also clear the design's 4.
        QVERIFY(w.mnuSpacing[7]->Checked() && !w.mnuSpacing[4]->Checked());
        QVERIFY(!w.mnuFixedHeadings->Checked());
        QCOMPARE(w.txtHeadings.FontName(), QStringLiteral("Verdana"));
        QVERIFY(w.mnuPortraitLandscape->Checked());
        QVERIFY(closeViewer(t));
    }

    void damagedSettingsKeepWhatTheyCannotSay()
    {
        TestApp t;
        t.copyFixture(Fixtures + "viewer_28.dat", "viewer.dat");
        frmListbox &w = openViewer(t);
        // Blanks around a number, words for flags; a spacing item outside 1 to 9 is ignored.
        QCOMPARE(w.txtStats[1]->FontSize(), 10.0);
        QVERIFY(w.txtStats[1]->FontBold() && !w.txtStats[1]->FontItalic());
        QCOMPARE(w.lblStats.Alignment(), 1);
        QVERIFY(w.mnuSpacing[4]->Checked());
        QVERIFY(closeViewer(t));
        const QStringList lines = linesOf(readBytes(t.dataFolder() + "viewer.dat"));
        // linesOf drops just the one empty piece after the final CR LF, so the two empty picture
        // lines at the end still count towards the 30.
        QCOMPARE(lines.size(), 30);
        QCOMPARE(lines[1], QStringLiteral(" 10"));
        QCOMPARE(lines[2], QStringLiteral("-1"));
        // The ignored spacing item is not written back; the design's 4 takes its place.
        QCOMPARE(lines[15], QStringLiteral(" 4"));
        QCOMPARE(lines[28], QString());
        QCOMPARE(lines[29], QString());
    }

    void aMissingPictureLeavesTheOtherShown()
    {
        TestApp t;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(t.dataFolder() + "left.png"));
        QStringList lines = linesOf(readBytes(Fixtures + "viewer_design.dat"));
        // The file lists the pictures in reverse: index 28 goes to Image1[1] and index 29 to
        // Image1[0].
        lines[28] = t.dataFolder() + "missing.jpg";
        lines[29] = t.dataFolder() + "left.png";
        QFile file(t.dataFolder() + "viewer.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((lines.join("\r\n") + "\r\n").toLatin1());
        // Closed before the viewer opens, so that the buffered lines are on disk when it reads
        // them.
        file.close();
        frmListbox &w = openViewer(t);
        QVERIFY(!w.Image1[0]->Picture().isNull());
        QCOMPARE(w.Image1[0]->Tag(), t.dataFolder() + "left.png");
        // The missing file keeps its name, so it shows again once it is back.
        QCOMPARE(w.Image1[1]->Tag(), t.dataFolder() + "missing.jpg");
        QVERIFY(closeViewer(t));
        const QStringList kept = linesOf(readBytes(t.dataFolder() + "viewer.dat"));
        // value() gives an empty string for a missing index, so a file that is too short fails the
        // comparison instead of stopping the run.
        QCOMPARE(kept.value(28), t.dataFolder() + "missing.jpg");
        QCOMPARE(kept.value(29), t.dataFolder() + "left.png");
    }

    void mainWindowFollowsTheViewer()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        frmListbox &w = openViewer(t);
        QVERIFY(main.menuChangeWindow[3]->Visible());
        QVERIFY(main.GroupPushForm[Mainmenu::Filter]->Visible());
        QVERIFY(main.GroupPushForm[Mainmenu::Graph]->Visible());
        QVERIFY(main.GroupPushForm[Mainmenu::Stats]->Enabled());
        QStringList players;
        for (int k = 0; k < w.cmbPlayers.ListCount(); ++k)
            players << w.cmbPlayers.List(k);
        QCOMPARE(players, (QStringList{"Ben Adams", "Carl Boyd", "Opponents", "TEAM"}));
        // The window fits inside the main window's child area.
        QVERIFY(main.mdiArea()->rect().contains(w.subWindow()->geometry()));

        // Shown explicitly, so that finding it visible after closing proves that closing left it
        // alone.
        main.GroupPushForm[Mainmenu::Stats]->setVisible(true);
        QVERIFY(closeViewer(t));
        QVERIFY(!main.menuChangeWindow[3]->Visible());
        QVERIFY(!main.GroupPushForm[Mainmenu::Filter]->Visible());
        QVERIFY(!main.GroupPushForm[Mainmenu::Graph]->Visible());
        // With a team open the Stats button stays.
        QVERIFY(main.GroupPushForm[Mainmenu::Stats]->Visible());
        QVERIFY(!t.app().service<ViewerPort>()->isOpen());
    }

    void withoutTeamTheStatsButtonGoes()
    {
        // openViewer fills in a data folder but no team file name or roster, and a folder alone
        // must not count as an open team.
        TestApp t;
        Mainmenu &main = t.app().mainmenu();
        openViewer(t);
        QVERIFY(main.GroupPushForm[Mainmenu::Stats]->Visible());
        QVERIFY(closeViewer(t));
        QVERIFY(!main.GroupPushForm[Mainmenu::Stats]->Visible());
    }

    void closingWithEditsAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        // "closed" is what closeViewer returns, "saved" whether the edited cell reached the report
        // file. Only Cancel leaves the window open.
        QTest::newRow("yes") << int(Answer::Yes) << true << true;
        QTest::newRow("no") << int(Answer::No) << true << false;
        QTest::newRow("cancel") << int(Answer::Cancel) << false << false;
    }
    void closingWithEditsAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        TestApp t;
        frmListbox &w = openViewer(t);
        const QString path = t.copyFixture(Fixtures + "onepage.sts");
        w.LoadReportIntoViewer(t.dataFolder(), "onepage.sts");
        w.GridStats.model().setTextMatrix(1, 1, " 9");
        // The cell was set through the model and not typed, so the report is marked as edited by
        // hand.
        w.MarkReportEdited();
        t.prompts().answerMsg(answer, QStringLiteral("Ok to Save Changes to ") + path);
        QCOMPARE(closeViewer(t), closed);
        QCOMPARE(t.app().service<ViewerPort>()->isOpen(), !closed);
        // Row 1 starts with the player's name and cells are separated by tabs, so this text is
        // found only if the " 9" was written.
        QCOMPARE(readBytes(path).contains("Ben Adams\t 9\t"), saved);
        if (!closed) {
            QVERIFY(w.ReportEdited());
            // No second answer is queued: with the report's path as the window's tag, this close
            // has to go through without a question.
            w.setTag(path);
            QVERIFY(closeViewer(t));
        }
    }

    void helpOpensTheDocument()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem locating help file "));
        w.mnuGeneral_Click();
        QVERIFY(t.launcher().requests.isEmpty());

        // An empty file will do, since the launcher only records the request. The single request
        // counted below also shows that the failed first click left none behind.
        QFile(t.launchFolder() + "Brindlecap.html").open(QIODevice::WriteOnly);
        w.mnuGeneral_Click();
        QCOMPARE(t.launcher().requests.size(), 1);
        QCOMPARE(t.launcher().requests[0].kind, QStringLiteral("document"));
        QCOMPARE(t.launcher().requests[0].target, t.launchFolder() + "Brindlecap.html");
        QVERIFY(closeViewer(t));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerWindow)
#include "tst_viewerwindow.moc"
