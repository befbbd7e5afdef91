/*
 * Drives the report viewer's heading boxes, its key box and its two logo slots through the form's
 * own event handlers, and checks what a user would see or find stored: the report's tag, the
 * toolbar, heights, stacking, status line and viewer.dat. A test first creates its TestApp, then
 * sets up files and options and opens the viewer. Answers to prompts are queued before the action
 * that raises them. The tests about keeping a logo close the viewer and either read viewer.dat or
 * open a second viewer, so the value has to pass through storage.
 */
#include "platform/twips.h"
#include "reports/frmlistbox.h"
#include "shell/shellstate.h"
#include "viewerfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QTest>

using namespace viewerfixture;

namespace {

// Ends in a slash, so a file name can be appended as it is.
const QString Data = QStringLiteral(TEST_DATA_DIR "/viewerheadings/");

// A small picture file of the data folder.
QString writePicture(TestApp &t, const QString &name, const QColor &color)
{
    // The format comes from the suffix of the name, as QImage::save picks it: "logo.bmp" is stored
    // exactly, "logo.jpg" with small colour losses. A failed write ends the program through
    // qFatal, because QVERIFY returns without a value and cannot stand in a function that returns
    // a QString.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    const QString path = t.dataFolder() + name;
    if (!image.save(path))
        qFatal("could not write %s", qPrintable(path));
    return path;
}

// The kinds of picture the image dialog offers, in its order: description, then pattern.
const QStringList PictureKinds = {"JPEG (*.jpg)", "*.jpg", "Bitmap(*.bmp)", "*.bmp", "Gif (*.gif)", "*.gif"};

// The place of a control among its siblings, front last.
int stackPlace(QWidget *widget)
{
    // Qt moves a raised widget to the end of its parent's child list and a lowered one to the
    // start, so a larger index lies further in front. Two places can be compared only for widgets
    // with the same parent.
    return int(widget->parentWidget()->children().indexOf(widget));
}

// Makes the viewer's content `twips` high.
void setContentHeight(frmListbox &w, int twips)
{
    QWidget *content = w.Picture1.widget();
    QMdiSubWindow *sub = w.subWindow();
    // Hidden windows lay nothing out.
    w.window()->show();
    // The window grows by the difference between the wanted and the present content height, which
    // leaves its frame and title out of the sum. Content of 300 pixels that should have 364 makes
    // the window 64 pixels higher.
    sub->resize(sub->width(), sub->height() + twipsToPixels(twips) - content->height());
    // Lets the layout reach the content before the caller measures it.
    QCoreApplication::processEvents();
}

} // namespace

class TestViewerHeadings : public QObject {
    Q_OBJECT
private slots:
    void focusMarksThePartThatGotTheFocus()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        QCOMPARE(w.HeadingFocus(), QStringLiteral("OFF"));
        // A hidden widget cannot take the keyboard focus, so the key box has to be shown before
        // SetFocus further down.
        w.txtHeadings.setVisible(true);
        QWidget *main = w.window();
        main->show();
        main->activateWindow();
        // Focus events arrive only in the active window; without this wait HeadingFocus could
        // still read OFF after SetFocus.
        QVERIFY(QTest::qWaitForWindowActive(main));
        w.txtStats[2]->SetFocus();
        QCOMPARE(w.HeadingFocus(), QStringLiteral("ON"));
        w.txtHeadings.SetFocus();
        QCOMPARE(w.HeadingFocus(), QStringLiteral("Head"));
        // Clicks, hovers and the double click leave it alone.
        w.txtStats_Click(2);
        w.txtStats_MouseMove(2, 0, 0, 10, 10);
        w.txtStats_DblClick(2);
        QCOMPARE(w.HeadingFocus(), QStringLiteral("Head"));
    }

    void aHeadingChangeMarksTheReport_data()
    {
        // The tag is what the report carries before its heading changes; typed chooses between a
        // user's typing and text set by code, which must mark the report alike.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("written by code") << "a.sts" << false << "a.sts (edited)";
        QTest::newRow("typed") << "a.sts" << true << "a.sts (edited)";
        QTest::newRow("already marked") << "a.sts (edited)" << false << "a.sts (edited)";
        QTest::newRow("marked without the blank") << "a.sts(edited)" << true << "a.sts(edited)";
        // Only a mark at the end of the tag counts as one, so this name gets a second "(edited)"
        // behind it.
        QTest::newRow("mark inside the name") << "a (edited).sts" << false << "a (edited).sts (edited)";
    }

    void aHeadingChangeMarksTheReport()
    {
        QFETCH(QString, tag);
        QFETCH(bool, typed);
        QFETCH(QString, expected);
        TestApp t;
        frmListbox &w = openViewer(t);
        w.setTag(tag);
        TextBox &box = w.currentHeadingBox();
        if (typed)
            box.userType(QStringLiteral("Week 3"));
        else
            box.setText(QStringLiteral("Week 3"));
        QCOMPARE(w.Tag(), expected);
        // A second change must not add a second mark: "a.sts (edited)" stays as it is.
        box.userType(QStringLiteral("!"));
        QCOMPARE(w.Tag(), expected);
    }

    void aLoadedReportIsNotMarkedUntilItsHeadingChanges()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        loadReport(t, w, "onepage.sts");
        // Loading fills the heading box too, and text set by code marks a report in the test
        // above. The checks that follow hold only if a load leaves no such mark behind.
        QVERIFY(w.currentHeadingBox().Text().startsWith("2024 Team Stats for Riverside Hawks\r\n"));
        QVERIFY(!w.ReportEdited());
        // Nor a page brought up by its tab.
        loadReport(t, w, "fourpage.sts");
        w.lblTabs_Click(1);
        QVERIFY(!w.ReportEdited());
        w.currentHeadingBox().userType(QStringLiteral("x"));
        QVERIFY(w.ReportEdited());
    }

    void aClickShowsTheFormatOnTheToolbar()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        // The right-aligned heading in a font of its own, while the grid's click left the
        // centre button down.
        w.lblStats.setAlignment(1);
        // All the boxes get the same font, so the result does not depend on which of them the
        // handlers read.
        for (auto &box : w.txtStats) {
            box->setFontName(QStringLiteral("Courier New"));
            box->setFontSize(11.5);
            box->setFontBold(false);
            box->setFontItalic(true);
        }
        // Both buttons start in the wrong state, which proves that the click releases buttons as
        // well as pressing them.
        w.Align3D1[2]->setValueQuiet(true);
        w.FontBold3D1.setValueQuiet(true);
        // Focus first, then the click, as a real mouse click delivers them.
        w.txtStats_GotFocus(1);
        w.txtStats_Click(1);
        QVERIFY(w.Align3D1[1]->Value());
        QVERIFY(!w.Align3D1[2]->Value());
        QVERIFY(!w.FontBold3D1.Value());
        QVERIFY(w.FontItalic3D1.Value());
        QVERIFY(!w.FontUnderline3D1.Value());
        QCOMPARE(w.cmbFonts[0]->Text(), QStringLiteral("Courier New"));
        // The size list shows 11.5 as "11": the fraction is dropped, not rounded up.
        QCOMPARE(w.cmbFonts[1]->Text(), QStringLiteral("11"));

        // The key box shows its own font and presses no alignment.
        w.txtHeadings.setFontUnderline(true);
        w.txtHeadings_GotFocus();
        w.txtHeadings_Click();
        // Still down from the click on the heading box, since the key box leaves the alignment
        // buttons alone.
        QVERIFY(w.Align3D1[1]->Value());
        // Bold, Arial and size 6 are not set in this test; they are what the key box has on
        // opening. Only the underline was added above.
        QVERIFY(w.FontBold3D1.Value());
        QVERIFY(!w.FontItalic3D1.Value());
        QVERIFY(w.FontUnderline3D1.Value());
        QCOMPARE(w.cmbFonts[0]->Text(), QStringLiteral("Arial"));
        QCOMPARE(w.cmbFonts[1]->Text(), QStringLiteral("6"));
    }

    void aDoubleClickMaximizesAndRestoresTheHeading()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        // The maximized height follows from the content: 5460 + 720 - 300 - 1650 = 4230, where 720
        // is a box's normal height and 300 that of the status panel. The two checks below make
        // sure the test starts from these numbers.
        setContentHeight(w, 5460);
        QCOMPARE(pixelsToTwips(w.Picture1.widget()->height()), 5460);
        QCOMPARE(w.panelStatus.Height(), 300);

        w.txtStats_DblClick(2);
        // The mark stands on box 0 whichever box was double-clicked; here it was box 2.
        QCOMPARE(w.txtStats[0]->Tag(), QStringLiteral("Max"));
        for (auto &box : w.txtStats)
            QCOMPARE(box->Height(), 4230);
        // While maximized the order from the back is grid, heading boxes, logo; restoring brings
        // the grid to the front again.
        QVERIFY(stackPlace(w.Picturebox1[0]->widget()) > stackPlace(w.txtStats[2]->widget()));
        QVERIFY(stackPlace(w.txtStats[0]->widget()) > stackPlace(&w.GridStats));

        // Any box restores all three, and the grid comes back below them, on top.
        w.txtStats_DblClick(0);
        QCOMPARE(w.txtStats[0]->Tag(), QString());
        for (auto &box : w.txtStats)
            QCOMPARE(box->Height(), 720);
        // The grid stands on whole pixels.
        QVERIFY(qAbs(w.GridStats.topTwips() - (w.txtStats[0]->Top() + 770)) < 15);
        QVERIFY(stackPlace(&w.GridStats) > stackPlace(w.Picturebox1[0]->widget()));
        QVERIFY(stackPlace(w.Picturebox1[0]->widget()) > stackPlace(w.txtStats[2]->widget()));
    }

    void aShownBoxStaysMaximized()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        setContentHeight(w, 6000);
        w.txtStats_DblClick(2);
        // Swaps the visible box while the mark is set. The resize must go by the mark on box 0 and
        // give the newly shown box the large height, here 4770.
        w.txtStats[2]->setVisible(false);
        w.txtStats[0]->setVisible(true);
        w.Form_Resize();
        QCOMPARE(w.txtStats[0]->Height(), 6000 + 720 - 300 - 1650);
    }

    void theHoverTipFollowsTheMark_data()
    {
        QTest::addColumn<bool>("autoHelp");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QString>("status");
        QTest::newRow("normal") << true << false
                                << "Double Click to maximize the text header.  You can type or edit in here. (text may be hidden)";
        QTest::newRow("maximized") << true << true << "Double Click to restore the text header size";
        QTest::newRow("help off") << false << false << "as it was";
    }

    void theHoverTipFollowsTheMark()
    {
        QFETCH(bool, autoHelp);
        QFETCH(bool, maximized);
        QFETCH(QString, status);
        TestApp t;
        t.app().record<ShellState>().session.AutoHelp = autoHelp;
        frmListbox &w = openViewer(t);
        if (maximized)
            w.txtStats_DblClick(2);
        // A known text, so that the "help off" row can tell that the hover wrote nothing.
        w.setStatus(QStringLiteral("as it was"));
        // Lit beforehand to show that moving over a heading box puts the highlights out, also when
        // the help texts are off.
        for (RibbonButton *b : {w.Align3D1[0].get(), &w.FontUnderline3D1, &w.GroupPushHTML})
            b->setHoverHighlight(true);
        // The hover over the logo draws its border; the move over the heading box below must take
        // it away.
        w.Image1_MouseMove(0);
        QCOMPARE(w.Picturebox1[0]->BorderStyle(), 1);

        w.txtStats_MouseMove(1, 0, 0, 30, 30);
        QCOMPARE(w.panelStatus.Caption(), status);
        for (RibbonButton *b : {w.Align3D1[0].get(), &w.FontUnderline3D1, &w.GroupPushHTML})
            QVERIFY(!b->HoverHighlight());
        QCOMPARE(w.Picturebox1[0]->BorderStyle(), 0);
    }

    // ---- logos

    void noKeepsTheLogo()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        const QString path = writePicture(t, "logo.bmp", Qt::blue);
        w.loadLogo(0, path);
        // Gives the logo its border, so the last check shows that the double click removes it even
        // when the answer is No.
        w.Image1_MouseMove(0);
        t.prompts().answerMsg(Answer::No, "Ok to replace the image?");
        w.Image1_DblClick(0);
        QCOMPARE(w.Image1[0]->Tag(), path);
        QVERIFY(!w.Image1[0]->Picture().isNull());
        QCOMPARE(w.Picturebox1[0]->BorderStyle(), 0);
    }

    // A logo in a folder named with letters Windows-1252 lacks ("Łódź Lions") is there again at
    // the next opening; the settings file named it "?ód? Lions", and the logo was gone.
    void aLogoInAFolderOfOtherLettersIsKept()
    {
        TestApp t;
        openTeam(t);
        QVERIFY(QDir().mkpath(t.dataFolder() + QStringLiteral("\u0141\u00f3d\u017a Lions")));
        const QString path = writePicture(t, QStringLiteral("\u0141\u00f3d\u017a Lions/logo.bmp"), Qt::blue);
        frmListbox &w = openViewer(t);
        t.prompts().answerMsg(Answer::Yes, "Ok to replace the image?");
        t.prompts().answerOpen(path);
        w.Image1_DblClick(0);
        QCOMPARE(w.Image1[0]->Tag(), path);
        // Closed before the next opening, so that the second viewer has to get the logo from what
        // was stored.
        QVERIFY(closeViewer(t));

        frmListbox &again = openViewer(t);
        QCOMPARE(again.Image1[0]->Tag(), path);
        QVERIFY(!again.Image1[0]->Picture().isNull());
        QCOMPARE(again.Image1[0]->Picture().pixelColor(5, 5), QColor(Qt::blue));
        QVERIFY(closeViewer(t));
    }

    void aChosenLogoIsKeptAcrossOpenings_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a bitmap") << "logo.bmp" << true;
        QTest::newRow("a jpeg") << "logo.jpg" << true;
        // An empty pick becomes an empty answer to the file dialog, which is how a cancelled
        // dialog is scripted.
        QTest::newRow("cancel deletes it") << "" << false;
        QTest::newRow("not a picture") << "notapicture.jpg" << false;
    }

    void aChosenLogoIsKeptAcrossOpenings()
    {
        QFETCH(QString, pick);
        QFETCH(bool, shown);
        TestApp t;
        openTeam(t);
        ShellState &shell = t.app().record<ShellState>();
        // Differs from the data folder the dialog opens on, so a dialog that moved the work folder
        // would be noticed.
        shell.WorkFolder = QDir::tempPath();
        writePicture(t, "logo.bmp", Qt::blue);
        writePicture(t, "logo.jpg", Qt::green);
        t.copyFixture(Data + "notapicture.jpg");
        frmListbox &w = openViewer(t);
        // Without a settings file the left slot names the default picture.
        QCOMPARE(w.Image1[0]->Tag(), t.dataFolder() + "plenk.jpg");

        t.prompts().answerMsg(Answer::Yes, "Ok to replace the image?");
        t.prompts().answerOpen(pick.isEmpty() ? QString() : t.dataFolder() + pick);
        w.Image1_DblClick(0);
        // The system's dialog, on the team's folder, with the picture kinds and JPEG chosen.
        const ScriptedPrompts::Shown asked = t.prompts().shown().last();
        QCOMPARE(asked.kind, ScriptedPrompts::Kind::Open);
        QCOMPARE(asked.title, QStringLiteral("Select Image"));
        QCOMPARE(asked.dialog.filter.split(QLatin1Char('|')), PictureKinds);
        QCOMPARE(asked.dialog.filterIndex, 1);
        QCOMPARE(asked.dialog.folder, t.dataFolder());
        // A cancelled dialog and an unreadable picture end alike, with no name and no picture.
        const QString expected = shown ? t.dataFolder() + pick : QString();
        QCOMPARE(w.Image1[0]->Tag(), expected);
        QCOMPARE(w.Image1[0]->Picture().isNull(), !shown);
        // The one message is the question about replacing; the unreadable file brings no further
        // box.
        QVERIFY(t.prompts().messages().size() == 1);
        // The dialog leaves the folders of the program as they were.
        QCOMPARE(shell.WorkFolder, QDir::tempPath());
        QCOMPARE(t.app().launchFolder(), t.launchFolder());

        QVERIFY(closeViewer(t));
        // Index 29 is the thirtieth line, the left logo. The default "missing" makes a file that
        // is too short fail even where an empty name is expected.
        QCOMPARE(linesOf(readBytes(t.dataFolder() + "viewer.dat")).value(29, "missing"), expected);
        frmListbox &again = openViewer(t);
        QCOMPARE(again.Image1[0]->Tag(), expected);
        QCOMPARE(again.Image1[0]->Picture().isNull(), !shown);
        if (shown) {
            // The picture chosen, not the other one (a JPEG comes back only nearly exact).
            const QColor c = again.Image1[0]->Picture().pixelColor(5, 5);
            QVERIFY(pick.endsWith(".bmp") ? c == QColor(Qt::blue) : c.green() > 240 && c.blue() < 15);
        }
    }

    void eachLogoSlotLoadsOnItsOwn_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("nameKept");
        // A name whose file is not there is kept and stored again, while a file that is there but
        // holds no picture loses its name, as the next row shows.
        QTest::newRow("missing file") << "away/logo.jpg" << false << true;
        QTest::newRow("no picture") << "notapicture.jpg" << false << false;
        QTest::newRow("a picture") << "right.bmp" << true << true;
        QTest::newRow("none") << "" << false << true;
    }

    void eachLogoSlotLoadsOnItsOwn()
    {
        QFETCH(QString, right);
        QFETCH(bool, shown);
        QFETCH(bool, nameKept);
        TestApp t;
        writePicture(t, "right.bmp", Qt::red);
        const QString left = writePicture(t, "left.bmp", Qt::blue);
        t.copyFixture(Data + "notapicture.jpg");
        frmListbox &w = openViewer(t);
        const QString rightPath = right.isEmpty() ? QString() : t.dataFolder() + right;
        // As the opening takes lines 29 and 30, in that order.
        w.loadLogo(1, rightPath);
        // Loaded after the right slot, so a failure there must not stop this one.
        w.loadLogo(0, left);
        QCOMPARE(w.Image1[1]->Picture().isNull(), !shown);
        QCOMPARE(w.Image1[1]->Tag(), nameKept ? rightPath : QString());
        QCOMPARE(w.Image1[0]->Tag(), left);
        QVERIFY(!w.Image1[0]->Picture().isNull());

        QVERIFY(closeViewer(t));
        const QStringList lines = linesOf(readBytes(t.dataFolder() + "viewer.dat"));
        // The right logo is the last but one line and the left logo the last, so an empty name
        // still has to take up its line.
        QCOMPARE(lines.size(), 30);
        QCOMPARE(lines[28], nameKept ? rightPath : QString());
        QCOMPARE(lines[29], left);
    }

    void aLogoFoundInAnotherLetterCase()
    {
        TestApp t;
        // On a file system that tells letter cases apart, the loader has to find this file under
        // the other spelling; the tag keeps the spelling asked for.
        writePicture(t, "Logo.BMP", Qt::blue);
        frmListbox &w = openViewer(t);
        w.loadLogo(0, t.dataFolder() + "logo.bmp");
        QVERIFY(!w.Image1[0]->Picture().isNull());
        QCOMPARE(w.Image1[0]->Tag(), t.dataFolder() + "logo.bmp");
    }

    void screenshot()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        // Checks only that both pictures can be written; their look is for a person to judge.
        w.subWindow()->resize(1200, 700);
        QCoreApplication::processEvents();
        QImage logo(120, 120, QImage::Format_RGB32);
        logo.fill(QColor(20, 60, 140));
        for (int y = 30; y < 90; ++y)
            for (int x = 30; x < 90; ++x)
                logo.setPixelColor(x, y, QColor(240, 200, 40));
        QVERIFY(logo.save(t.dataFolder() + "logo.bmp"));
        w.loadLogo(0, t.dataFolder() + "logo.bmp");
        loadReport(t, w, "onepage.sts");
        w.Image1_MouseMove(0);
        // Saving an image does not create its folder.
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(w.grab().save(TEST_BUILD_DIR "/screenshots/viewerheadings.png"));
        w.txtStats_DblClick(2);
        QVERIFY(w.grab().save(TEST_BUILD_DIR "/screenshots/viewerheadings_max.png"));
    }
};

#include "testmain.h"
// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it, at
// the end.
BRINDLE_TEST(TestViewerHeadings)
#include "tst_viewerheadings.moc"
