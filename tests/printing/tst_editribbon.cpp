#include "../games/gamefixture.h"
#include "../reports/viewerfixture.h"

#include "platform/printersurface.h"
#include "platform/recordersurface.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/dialogs/frmprintpreview.h"
#include "printing/pagesetupdialog.h"
#include "printing/pagesetuprecord.h"
#include "printing/printhold.h"
#include "printing/printingservice.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportsservice.h"
#include "shell/childwindow.h"
#include "shell/frmstatus.h"
#include "shell/printer.h"
#include "lineups/frmlineup.h"
#include "lineups/lineupview.h"
#include "team/frmroster.h"
#include "programoutput.h"

#include <QApplication>
#include <QPrinter>
#include <QClipboard>
#include <QFile>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

RecorderSurface &useRecorder(TestApp &t)
{
    auto *recorder = new RecorderSurface;
    t.app().record<SystemPrinter>().surface.reset(recorder);
    return *recorder;
}

// The planner as the print ribbon sees it: showing it and pressing its Print are logged.
class LoggedPlanner : public PlannerPort {
public:
    QStringList calls;
    bool isOpen() const override { return false; }
    bool isMinimized() const override { return false; }
    void show() override { calls << QStringLiteral("show planner"); }
    void showMaximized() override { show(); }
    void showNormal() override { show(); }
    void restore() override {}
    bool close() override { return true; }
    void setStatusLine(const QString &) override {}
    void selectPlanType(int) override {}
    void printDocument() override { calls << QStringLiteral("planner print"); }
};

QStringList &plannerCalls(TestApp &t)
{
    return t.app().record<LoggedPlanner>().calls;
}

// The sample team open, the planner logging what the ribbon asks of it.
void openTeamWithLoggedPlanner(TestApp &t)
{
    if (!openTheSampleTeam(t))
        qFatal("the sample team did not open");
    t.app().provide<PlannerPort>([](App &a) -> PlannerPort & { return a.record<LoggedPlanner>(); });
    Mainmenu &m = t.app().mainmenu();
    for (int k = 0; k <= 5; ++k)
        m.GroupPushForm[std::size_t(k)]->setVisible(true);
}

void putInFront(TestApp &t, int kind)
{
    t.app().mainmenu().GroupPushForm[std::size_t(kind)]->setValue(true);
    plannerCalls(t).clear();
}

// The sample team opened for real.
struct OpenSample {
    GameFixture f;
    TestApp &t = f.t;
};

// "PICTURE x,y w,h WxH" of a recorded page.
QList<double> pictureBox(const QString &line)
{
    static const QRegularExpression form(QStringLiteral("^PICTURE ([\\d.]+),([\\d.]+) ([\\d.]+),([\\d.]+) "));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
}

} // namespace

class TestEditRibbon : public QObject {
    Q_OBJECT
private slots:
    // Without a team no button does anything, and each springs back up; only a plan is printed
    // (the planner's print moves it to the stat viewer, which prints it).
    void noTeamDoesNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("planned");
        for (int k = 1; k <= 3; ++k)
            QTest::newRow(qPrintable(QStringLiteral("%1, planner").arg(k))) << k << int(Mainmenu::Planner) << 0;
        QTest::newRow("print, planner") << 0 << int(Mainmenu::Planner) << 1;
        QTest::newRow("preview, planner") << 4 << int(Mainmenu::Planner) << 1;
        QTest::newRow("print, stat filter") << 0 << int(Mainmenu::Filter) << 0;
        QTest::newRow("preview, stat filter") << 4 << int(Mainmenu::Filter) << 0;
    }
    void noTeamDoesNothing()
    {
        QFETCH(int, button);
        QFETCH(int, front);
        QFETCH(int, planned);
        TestApp t;
        RecorderSurface &recorder = useRecorder(t);
        QLineEdit box(QStringLiteral("keep this"));
        box.show();
        QApplication::setActiveWindow(&box);
        box.setFocus();
        box.selectAll();
        QApplication::clipboard()->setText(QStringLiteral("clipboard"));
        Mainmenu &m = t.app().mainmenu();
        t.app().provide<PlannerPort>([](App &a) -> PlannerPort & { return a.record<LoggedPlanner>(); });
        m.GroupPushForm[std::size_t(front)]->setValueQuiet(true);

        m.GroupEdit3D1[std::size_t(button)]->setValue(true);
        QVERIFY(!m.GroupEdit3D1[std::size_t(button)]->Value());
        QVERIFY(recorder.log().isEmpty());
        QCOMPARE(plannerCalls(t).count(QStringLiteral("planner print")), planned);
        QCOMPARE(box.text(), QStringLiteral("keep this"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clipboard"));
        if (frmPrintPreview *preview = t.app().existing<frmPrintPreview>())
            QVERIFY(planned && !preview->isVisible());
    }

    // A press from code runs its command once, before the press returns, and leaves the button
    // up and unlit; the graphics viewer in front prints nothing.
    void pressFromCodeRunsOnce_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("planned");
        QTest::newRow("print, planner") << 0 << int(Mainmenu::Planner) << 1;
        QTest::newRow("preview, planner") << 4 << int(Mainmenu::Planner) << 1;
        QTest::newRow("print, graphics viewer") << 0 << int(Mainmenu::Graph) << 0;
        QTest::newRow("preview, graphics viewer") << 4 << int(Mainmenu::Graph) << 0;
    }
    void pressFromCodeRunsOnce()
    {
        QFETCH(int, button);
        QFETCH(int, front);
        QFETCH(int, planned);
        TestApp t;
        openTeamWithLoggedPlanner(t);
        RecorderSurface &recorder = useRecorder(t);
        putInFront(t, front);
        Mainmenu &m = t.app().mainmenu();
        RibbonButton &pressed = *m.GroupEdit3D1[std::size_t(button)];
        pressed.setHoverHighlight(true);

        pressed.setValue(true);
        QCOMPARE(plannerCalls(t).count(QStringLiteral("planner print")), planned);
        QVERIFY(!pressed.Value());
        QVERIFY(!pressed.HoverHighlight());
        QVERIFY(recorder.log().isEmpty());
        // The preview window is made ready for the report engine, never shown for other windows.
        if (frmPrintPreview *preview = t.app().existing<frmPrintPreview>())
            QVERIFY(!preview->isVisible());
        QVERIFY(t.prompts().shown().isEmpty());
    }

    // The game window prints as its picture, inside the page setup's margins, on a sheet of its
    // own: a page held for the next report goes out first, with every sign of it.
    void gameWindowPrintsItsPicture_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("held");
        QTest::newRow("print") << 0 << false;
        QTest::newRow("preview prints too") << 4 << false;
        QTest::newRow("print with a page held") << 0 << true;
    }
    void gameWindowPrintsItsPicture()
    {
        QFETCH(int, button);
        QFETCH(bool, held);
        OpenSample s;
        RecorderSurface &recorder = useRecorder(s.t);
        s.f.openGames();
        Mainmenu &m = s.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Game]->setValueQuiet(true);
        CurrentPageSetup(s.t.app()).Margins = {QStringLiteral("1"), QStringLiteral(".75"), QStringLiteral("1.5"),
                                               QStringLiteral(".1")};
        if (held) {
            ThePrinter(s.t.app()).Print(QStringLiteral("held report"));
            m.GroupEdit3D1[0]->setTag(QStringLiteral("red"));
            m.mnuEjectPrint->setVisible(true);
            s.t.app().window<frmStatus>().PageBreak.setTag(QStringLiteral("720"));
        }

        m.GroupEdit3D1[std::size_t(button)]->setValue(true);
        QVERIFY(!m.GroupEdit3D1[std::size_t(button)]->Value());
        QCOMPARE(LiveGameWindow(s.t.app())->lblStatus.Caption(), QStringLiteral("Printing Game form"));
        QCOMPARE(recorder.documentsEnded(), held ? 2 : 1);
        const RecorderSurface::RecordedPage page = recorder.pages().last();
        QCOMPARE(page.lines.size(), 1);
        const QList<double> box = pictureBox(page.lines.first());
        QVERIFY2(box.size() == 4, qPrintable(page.lines.first()));
        // Printable area 11760 x 15360 inside a 240-twip border; a bottom margin below the
        // border leaves the printable edge.
        QCOMPARE(box[0], 1440.0 - 240);
        QCOMPARE(box[1], 2160.0 - 240);
        QVERIFY(box[0] + box[2] <= 11760 - (1080 - 240) + 0.01);
        QVERIFY(box[1] + box[3] <= 15360 + 0.01);
        const QSize window = LiveGameWindow(s.t.app())->size();
        QVERIFY(qAbs(box[2] / box[3] - double(window.width()) / window.height()) < 0.01);
        if (held) {
            QCOMPARE(recorder.pages().first().lines.size(), 1);
            QVERIFY(recorder.pages().first().lines.first().contains(QStringLiteral("held report")));
            QCOMPARE(m.GroupEdit3D1[0]->Tag(), QString());
            QVERIFY(!m.mnuEjectPrint->Visible());
            QCOMPARE(s.t.app().window<frmStatus>().PageBreak.Tag(), QString());
        }
        if (frmPrintPreview *preview = s.t.app().existing<frmPrintPreview>())
            QVERIFY(!preview->isVisible());
    }

    // A printer failure ends the command and is reported once; the button comes back up.
    void printerFailureIsReportedOnce()
    {
        OpenSample s;
        RecorderSurface &recorder = useRecorder(s.t);
        recorder.setNoPrinter(true);
        s.f.openGames();
        s.t.prompts().answerMsg(Answer::OK);
        s.t.prompts().clearShown();
        Mainmenu &m = s.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Game]->setValueQuiet(true);
        m.GroupEdit3D1[0]->setValue(true);
        QCOMPARE(s.t.prompts().shown().size(), 1);
        QVERIFY(s.t.prompts().shown().first().title.contains(QStringLiteral("482")));
        QVERIFY(!m.GroupEdit3D1[0]->Value());
    }

    // Copy with the stat viewer in front copies the grid's selection, rows by line, cells by TAB,
    // after a warning while names or headings are fixed.
    void viewerCopiesTheGridSelection_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<bool>("warned");
        QTest::newRow("fixed names and headings") << 1 << 1 << true;
        QTest::newRow("fixed headings") << 1 << 0 << true;
        QTest::newRow("nothing fixed") << 0 << 0 << false;
    }
    void viewerCopiesTheGridSelection()
    {
        QFETCH(int, fixedRows);
        QFETCH(int, fixedCols);
        QFETCH(bool, warned);
        OpenSample s;
        frmListbox &viewer = viewerfixture::openViewer(s.t);
        Mainmenu &m = s.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        GridModel &grid = viewer.GridStats.model();
        viewerfixture::fill(grid, QStringLiteral("Name|Att|Yds;Ben|3|40;Carl|5|12"));
        grid.setFixedRows(fixedRows);
        grid.setFixedCols(fixedCols);
        grid.select(1, 1, 2, 2);
        viewer.txtStats[2]->setTag(QString());
        QApplication::clipboard()->clear();
        if (warned)
            s.t.prompts().answerMsg(
                Answer::OK,
                QStringLiteral("To copy names or headings set Fixed Names and Fixed Headings off. See [Table] menu"));
        s.t.prompts().clearShown();

        m.GroupEdit3D1[1]->setValue(true);
        QCOMPARE(s.t.prompts().shown().size(), warned ? 1 : 0);
        QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("3\t40"), QStringLiteral("5\t12")}));
        QCOMPARE(viewer.panelStatus.Caption(), QStringLiteral("Copying the selected text to the clipboard"));
        QVERIFY(!m.GroupEdit3D1[1]->Value());
    }

    // Paste with the stat viewer in front fills the grid's selection when the grid has the focus,
    // as the viewer's Edit > Paste does; a heading box with the focus takes the text itself.
    void viewerPastesIntoTheFocusedPart_data()
    {
        QTest::addColumn<bool>("intoGrid");
        QTest::newRow("grid") << true;
        QTest::newRow("heading box") << false;
    }
    void viewerPastesIntoTheFocusedPart()
    {
        QFETCH(bool, intoGrid);
        OpenSample s;
        frmListbox &viewer = viewerfixture::openViewer(s.t);
        Mainmenu &m = s.t.app().mainmenu();
        m.show();
        QApplication::setActiveWindow(&m);
        m.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        GridModel &grid = viewer.GridStats.model();
        viewerfixture::fill(grid, QStringLiteral("Name|Att|Yds;Ben|3|40;Carl|5|12"));
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        grid.select(2, 1, 2, 2);
        // One heading box shows, by the heading's alignment.
        TextBox &box = **std::find_if(viewer.txtStats.begin(), viewer.txtStats.end(),
                                      [](const auto &b) { return b->Visible(); });
        QWidget *heading = box.widget();
        if (intoGrid)
            viewer.GridStats.setFocus();
        else
            heading->setFocus();
        QCoreApplication::processEvents();
        const QString headingBefore = box.Text();
        QApplication::clipboard()->setText(QStringLiteral("7\t99"));

        m.GroupEdit3D1[3]->userClick();
        QVERIFY(!m.GroupEdit3D1[3]->Value());
        if (intoGrid) {
            QCOMPARE(grid.textMatrix(2, 1), QStringLiteral("7"));
            QCOMPARE(grid.textMatrix(2, 2), QStringLiteral("99"));
            QCOMPARE(box.Text(), headingBefore);
        } else {
            QCOMPARE(grid.textMatrix(2, 1), QStringLiteral("5"));
            QVERIFY2(box.Text().contains(QStringLiteral("99")), qPrintable(box.Text()));
        }
    }

    // Elsewhere copy, cut and paste are the focused box's own; a box that takes no typing is
    // only copied from.
    void focusedBoxCopiesCutsAndPastes_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("copy") << 1 << false << "Riverside Hawks" << "Hawks";
        QTest::newRow("cut") << 2 << false << "Riverside " << "Hawks";
        QTest::newRow("paste") << 3 << false << "Riverside Lions" << "Lions";
        QTest::newRow("copy, locked") << 1 << true << "Riverside Hawks" << "Hawks";
        QTest::newRow("cut, locked") << 2 << true << "Riverside Hawks" << "Lions";
        QTest::newRow("paste, locked") << 3 << true << "Riverside Hawks" << "Lions";
    }
    void focusedBoxCopiesCutsAndPastes()
    {
        QFETCH(int, button);
        QFETCH(bool, readOnly);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        TestApp t;
        openTeamWithLoggedPlanner(t);
        putInFront(t, Mainmenu::Planner);
        QLineEdit box(QStringLiteral("Riverside Hawks"));
        box.setReadOnly(readOnly);
        box.show();
        QApplication::setActiveWindow(&box);
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        box.setSelection(10, 5);
        QApplication::clipboard()->setText(QStringLiteral("Lions"));

        t.app().mainmenu().GroupEdit3D1[std::size_t(button)]->setValue(true);
        QCOMPARE(box.text(), text);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    // Copy on the line-up field asks for the layout to copy to, on the playbook for the play and
    // step; on the roster it does nothing.
    void lineupCopyAsksForTheTarget_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("asked");
        QTest::newRow("line up") << 2
                                 << "SELECT ANY NUMBER TO COPY THIS POSITION LAYOUT TO OR CLICK HERE TO CANCEL COPY";
        QTest::newRow("playbook") << 3
                                  << "SELECT THE PLAY AND STEP YOU WANT TO COPY TO AND THEN PRESS <EDIT>\r"
                                     "OR CLICK HERE TO CANCEL";
        QTest::newRow("roster") << 1 << QString();
    }
    void lineupCopyAsksForTheTarget()
    {
        QFETCH(int, tab);
        QFETCH(QString, asked);
        OpenSample s;
        frmTeamsOpen &team = *LiveTeamWindow(s.t.app());
        team.lblTabs_Click(tab);
        Mainmenu &m = s.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        m.GroupEdit3D1[1]->setValue(true);
        QCOMPARE(team.CopyLayout->Visible(), !asked.isEmpty());
        if (!asked.isEmpty()) {
            QCOMPARE(team.CopyLayout->Caption(), asked);
            // Shown with its line break where the caption has one.
            const auto *shown = qobject_cast<QLabel *>(team.CopyLayout->widget());
            QVERIFY(shown);
            QCOMPARE(shown->text().split(QLatin1Char('\n')).size(), asked.count(QLatin1Char('\r')) + 1);
        }
    }

    // The printer set-up and Print Form send a held page out and clear every sign of it.
    void printerSetUpSendsTheHeldPageOut_data()
    {
        QTest::addColumn<bool>("printForm");
        QTest::newRow("printer set-up") << false;
        QTest::newRow("print form") << true;
    }
    void printerSetUpSendsTheHeldPageOut()
    {
        QFETCH(bool, printForm);
        TestApp t;
        openTeamWithLoggedPlanner(t);
        RecorderSurface &recorder = useRecorder(t);
        putInFront(t, Mainmenu::Planner);
        Mainmenu &m = t.app().mainmenu();
        ThePrinter(t.app()).Print(QStringLiteral("held report"));
        m.GroupEdit3D1[0]->setTag(QStringLiteral("red"));
        m.mnuEjectPrint->setVisible(true);
        t.app().window<frmStatus>().PageBreak.setTag(QStringLiteral("720"));
        t.prompts().answerPrinterSetup(true);

        if (printForm)
            m.mnuPrint_Click();
        else
            m.mnuPrinterSetup_Click();
        QCOMPARE(recorder.documentsEnded(), 1);
        QCOMPARE(m.GroupEdit3D1[0]->Tag(), QString());
        QVERIFY(!m.mnuEjectPrint->Visible());
        QCOMPARE(t.app().window<frmStatus>().PageBreak.Tag(), QString());
        QCOMPARE(plannerCalls(t).count(QStringLiteral("planner print")), printForm ? 1 : 0);
        QVERIFY(!m.GroupEdit3D1[0]->Value());
    }

    // The first report of a session, printed from the viewer's menu with Page Break ticked as
    // the page setup file (or its absence) has it: the sheet comes out at the end of the job,
    // no held-page notice, nothing held. "Print Multiple Players" with Squeeze Play off does
    // the same for every report of a player.
    void firstReportGoesOut_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<bool>("setupFile");
        QTest::newRow("Print, no PAGESET.INF") << false << false;
        QTest::newRow("Print, PAGESET.INF with Page Break") << false << true;
        QTest::newRow("Multiple Players, Squeeze Play off") << true << false;
    }
    void firstReportGoesOut()
    {
        QFETCH(bool, multiple);
        QFETCH(bool, setupFile);
        OpenSample s;
        if (setupFile) {
            // The 17 lines of a page setup saved with Page Break Stat Reports ticked.
            QFile file(s.t.app().launchFolder() + QStringLiteral("/PAGESET.INF"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("-1\r\n 0\r\n 0\r\n 0\r\n.5\r\n.5\r\n.5\r\n.5\r\nAll\r\n0\r\n0\r\n 1\r\n 1\r\n 1\r\n"
                       "Year$ Team Stats for Team$\r\n 1\r\n0\r\n");
        }
        RecorderSurface &recorder = useRecorder(s.t);
        StatFilterOptions(s.t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        s.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        QPointer<frmListbox> viewer = LiveViewer(s.t.app());
        QVERIFY(viewer);
        QCOMPARE(viewer->chkBreak.Value(), int(CheckBox::Checked));
        Mainmenu &m = s.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);

        if (multiple) {
            s.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) {
                for (int k = 0; k < d.cmbPlayers.ListCount(); ++k)
                    if (d.cmbPlayers.Selected(k) != (d.cmbPlayers.List(k) == QLatin1String("TEAM")))
                        d.cmbPlayers.userClick(k);
                for (int k = 0; k < 4; ++k)
                    d.chkReport[size_t(k)]->setValue(k < 2 ? CheckBox::Checked : CheckBox::Unchecked);
                d.chkSqueezePlay.setValue(CheckBox::Unchecked);
                d.cmdOk[0]->userClick();
            });
            viewer->mnuPrint[4]->userClick();
        } else {
            s.t.prompts().answerPrinterSetup(true);
            viewer->mnuPrint[1]->userClick();
        }
        // The notice would be a prompt nobody scripted.
        QCOMPARE(s.t.prompts().pending(), 0);
        // The team's offensive and defensive reports each on a sheet of their own.
        QCOMPARE(recorder.documentsEnded(), multiple ? 2 : 1);
        QCOMPARE(recorder.pages().size(), multiple ? 2 : 1);
        QVERIFY(!recorder.documentOpen());
        QVERIFY(!PrintHold(s.t.app()).PrintButtonRed());
        QVERIFY(PrintHold(s.t.app()).PageHeld().isEmpty());
        QVERIFY(!m.mnuEjectPrint->Visible());
    }

    // The sample's team report printed twice from the viewer's menu with Page Break off: its four
    // strips fill most of a sheet, so the second report sends the first sheet out and is held
    // itself. The button is red and both form-feed items show until a form feed (or the viewer's
    // closing) sends the sheet out and every sign goes.
    void heldSheetUntilAFormFeed_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("viewer's Printer Formfeed") << 0;
        QTest::newRow("main window's Printer Formfeed") << 1;
        QTest::newRow("viewer closed") << 2;
        // Both items carry Ctrl+E; in the viewer the key is the viewer's, elsewhere the main
        // window's.
        QTest::newRow("Ctrl+E in the viewer's grid") << 3;
        QTest::newRow("Ctrl+E in the team window") << 4;
        // The player box has the focus whenever a report comes up; its end-of-line key gives way.
        QTest::newRow("Ctrl+E in the viewer's player box") << 5;
    }
    void heldSheetUntilAFormFeed()
    {
        QFETCH(int, way);
        OpenSample s;
        RecorderSurface &recorder = useRecorder(s.t);
        if (way >= 3)
            showFrame(s.t);
        SetPageBreakStatReports(s.t.app(), 0);
        StatFilterOptions(s.t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        s.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        QPointer<frmListbox> viewer = LiveViewer(s.t.app());
        QVERIFY(viewer);
        Mainmenu &m = s.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        const QString notice = QStringLiteral("This job will be held in the printer");
        s.t.prompts().setLenient(true);
        s.t.prompts().clearShown();

        for (int k = 0; k < 2; ++k) {
            s.t.prompts().answerPrinterSetup(true);
            viewer->mnuPrint[1]->userClick();
        }
        int notices = 0;
        for (const auto &shown : s.t.prompts().shown())
            notices += shown.text.startsWith(notice) ? 1 : 0;
        QCOMPARE(notices, 2);
        QCOMPARE(recorder.documentsEnded(), 1);
        QVERIFY(PrintHold(s.t.app()).PrintButtonRed());
        QVERIFY(m.mnuEjectPrint->Visible());
        QVERIFY(viewer->mnuPrint[3]->Visible());
        QVERIFY(!PrintHold(s.t.app()).PageHeld().isEmpty());

        if (way == 0)
            viewer->mnuPrint[3]->userClick();
        else if (way == 1)
            m.mnuEjectPrint_Click();
        else if (way == 2)
            QVERIFY(s.t.app().service<ViewerPort>()->close());
        else if (way == 3)
            pressFormFeedKey(s.t, viewer, &viewer->GridStats);
        else if (way == 4)
            pressFormFeedKey(s.t, LiveTeamWindow(s.t.app()), LiveTeamWindow(s.t.app())->lstPlayers.widget());
        else
            pressFormFeedKey(s.t, viewer, viewer->cmbPlayers.widget()->findChild<QLineEdit *>());
        QCOMPARE(recorder.documentsEnded(), 2);
        QCOMPARE(recorder.pages().size(), 2);
        QCOMPARE(recorder.log().filter(QStringLiteral("2026 Team Stats for Riverside Hawks")).size(), 2);
        QVERIFY(!PrintHold(s.t.app()).PrintButtonRed());
        QVERIFY(PrintHold(s.t.app()).PageHeld().isEmpty());
        QVERIFY(!m.mnuEjectPrint->Visible());
        if (way != 2)
            QVERIFY(!viewer->mnuPrint[3]->Visible());
        // The viewer's form feed says the page is out; no "Please wait.." is left standing.
        if (way == 0 || way == 3 || way == 5)
            QCOMPARE(viewer->panelStatus.Caption(), QStringLiteral("Printing complete"));
        if (way == 4)
            QCOMPARE(LiveTeamWindow(s.t.app())->lblStatusLine.Caption(), QStringLiteral("Printing Complete"));
    }

    // Ctrl+A, Print All Reports, pressed wherever the focus may stand in the viewer: the team
    // report's four pages print, and a box of the tool bar keeps its text unselected.
    void printAllReportsKey_data()
    {
        QTest::addColumn<int>("where");
        QTest::newRow("grid") << 0;
        QTest::newRow("player box, as the report comes up") << 1;
        QTest::newRow("sort box") << 2;
    }
    void printAllReportsKey()
    {
        QFETCH(int, where);
        OpenSample s;
        RecorderSurface &recorder = useRecorder(s.t);
        showFrame(s.t);
        StatFilterOptions(s.t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        s.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        QPointer<frmListbox> viewer = LiveViewer(s.t.app());
        QVERIFY(viewer);
        s.t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        QLineEdit *box = where == 1 ? viewer->cmbPlayers.widget()->findChild<QLineEdit *>()
                         : where == 2 ? viewer->cmbSort.widget()->findChild<QLineEdit *>()
                                      : nullptr;
        QWidget *focus = box ? static_cast<QWidget *>(box) : static_cast<QWidget *>(&viewer->GridStats);
        QVERIFY(focus);
        pressKey(s.t, viewer, focus, Qt::Key_A);
        for (const char *heading : {"2026 Team Stats for Riverside Hawks", "Defensive", "Kicking/Returns", "Penalties"})
            QVERIFY2(!recorder.log().filter(QLatin1String(heading)).isEmpty(), heading);
        QVERIFY(recorder.documentsEnded() >= 1);
        QVERIFY(!recorder.documentOpen());
        if (box)
            QVERIFY(!box->hasSelectedText());
    }

    // The ribbon's Print on the team window's Roster tab opens the Roster Filter, on its Line Up
    // tab the Line Ups dialog; there each press of Print (the labels, a scorebook page) is a print
    // of its own. Printed to a PDF file, the page is in it while the dialog is still open, and a
    // second press replaces the file with its own sheet.
    void printsOfTheTeamWindowsDialogs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("printed");
        QTest::newRow("mailing labels") << 1 << "Marcus Bell";
        QTest::newRow("scorebook page") << 2 << "Team: Riverside Hawks";
    }
    void printsOfTheTeamWindowsDialogs()
    {
        QFETCH(int, tab);
        QFETCH(QString, printed);
        // The sample opened with the Line Up tab's view, as the program opens it.
        struct {
            TestApp t;
        } s;
        installLineupSubsystem(s.t.app());
        const QString samples = QStringLiteral(SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files)) {
            QFile::copy(samples + name, s.t.dataFolder() + name);
            QFile::setPermissions(s.t.dataFolder() + name, QFile::ReadOwner | QFile::WriteOwner);
        }
        QString name = QStringLiteral("sample.tm"), teamFolder = s.t.dataFolder();
        OpenTeamFile(s.t.app(), name, teamFolder);
        QVERIFY(LiveTeamWindow(s.t.app()));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        s.t.app().record<SystemPrinter>().surface = std::make_unique<PrinterSurface>(pdf);
        s.t.prompts().setLenient(true);
        const auto pages = [&pdf] {
            static const QRegularExpression count(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                  QRegularExpression::MultilineOption);
            return count.match(programOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
        };
        QStringList seen;
        const auto look = [&] {
            seen << (QFile::exists(pdf) ? QStringLiteral("%1 page(s)").arg(pages()) : QStringLiteral("no file"));
            const bool there =
                programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(printed);
            seen << (there ? QStringLiteral("printed") : QStringLiteral("not printed"));
        };
        s.t.app().record<RosterScript>().steps.push_back([&](frmRoster &d) {
            d.lblTabs_Click(2);
            for (int press = 1; press <= 2; ++press) {
                s.t.prompts().answerPrinterSetup(true);
                d.cmdOk[0]->userClick();
                QVERIFY(d.isVisible());
                look();
            }
            d.cmdOk[1]->userClick();
        });
        s.t.app().record<LineupDialogScript>().steps.push_back([&](frmLineup &d) {
            d.lblTabs[2]->userClick();
            for (int press = 1; press <= 2; ++press) {
                d.cmdOk[0]->userClick();
                QVERIFY(d.isVisible());
                look();
            }
            d.cmdOk[1]->userClick();
        });
        LiveTeamWindow(s.t.app())->lblTabs_Click(tab);
        Mainmenu &m = s.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        m.GroupEdit3D1[0]->setValue(true);
        QCOMPARE(seen, QStringList({"1 page(s)", "printed", "1 page(s)", "printed"}));
        QCOMPARE(pages(), 1);
    }

    // A report's page held in the printer (Page Break off), then a print of sheets of its own from
    // the team window's dialogs: the held page goes out first as it was, the new print starts on
    // a fresh sheet, and the red print button and the form-feed items go with the held page.
    void heldReportPageGoesOutBeforeTheDialogsPrint_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("dialogTab");
        QTest::addColumn<QString>("printed");
        QTest::newRow("mailing labels") << 1 << 2 << "14 Alder Road";
        QTest::newRow("line-up diagrams") << 2 << 1 << "Riverside Hawks vs";
        QTest::newRow("scorebook page") << 2 << 2 << "Team: Riverside Hawks";
    }
    void heldReportPageGoesOutBeforeTheDialogsPrint()
    {
        QFETCH(int, tab);
        QFETCH(int, dialogTab);
        QFETCH(QString, printed);
        struct {
            TestApp t;
        } s;
        installLineupSubsystem(s.t.app());
        const QString samples = QStringLiteral(SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files)) {
            QFile::copy(samples + name, s.t.dataFolder() + name);
            QFile::setPermissions(s.t.dataFolder() + name, QFile::ReadOwner | QFile::WriteOwner);
        }
        QString name = QStringLiteral("sample.tm"), teamFolder = s.t.dataFolder();
        OpenTeamFile(s.t.app(), name, teamFolder);
        QVERIFY(LiveTeamWindow(s.t.app()));
        RecorderSurface &recorder = useRecorder(s.t);
        s.t.prompts().setLenient(true);

        // The team report printed from the viewer with Page Break off: its page is held.
        SetPageBreakStatReports(s.t.app(), 0);
        StatFilterOptions(s.t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        s.t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        frmListbox *viewer = LiveViewer(s.t.app());
        QVERIFY(viewer);
        Mainmenu &m = s.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        s.t.prompts().answerPrinterSetup(true);
        viewer->mnuPrint[1]->userClick();
        const QString heading = QStringLiteral("2026 Team Stats for Riverside Hawks");
        QVERIFY(recorder.documentOpen());
        QVERIFY(PrintHold(s.t.app()).PrintButtonRed());
        QCOMPARE(recorder.documentsEnded(), 0);

        s.t.app().record<RosterScript>().steps.push_back([&](frmRoster &d) {
            d.lblTabs_Click(dialogTab);
            s.t.prompts().answerPrinterSetup(true);
            d.cmdOk[0]->userClick();
            d.cmdOk[1]->userClick();
        });
        s.t.app().record<LineupDialogScript>().steps.push_back([&](frmLineup &d) {
            d.lblTabs[std::size_t(dialogTab)]->userClick();
            // The Diagrams tab's Print closes the dialog and prints layouts 1 and 2; the
            // scorebook page prints with the dialog open.
            if (dialogTab == 1)
                d.cmdClear[1]->userClick();
            d.cmdOk[0]->userClick();
            if (dialogTab == 2)
                d.cmdOk[1]->userClick();
        });
        LiveTeamWindow(s.t.app())->lblTabs_Click(tab);
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        m.GroupEdit3D1[0]->setValue(true);

        QVERIFY(!recorder.documentOpen());
        QVERIFY(recorder.documentsEnded() >= 2);
        const QList<RecorderSurface::RecordedPage> &pages = recorder.pages();
        QVERIFY(pages.size() >= 2);
        const QString report = pages.first().lines.join(QLatin1Char('\n'));
        QVERIFY(report.contains(heading));
        QVERIFY2(!report.contains(printed), qPrintable(report));
        QCOMPARE(pages.first().document, 1);
        bool found = false;
        for (const RecorderSurface::RecordedPage &page : pages.mid(1)) {
            QVERIFY(page.document > 1);
            QVERIFY(!page.lines.join(QLatin1Char('\n')).contains(heading));
            found = found || page.lines.join(QLatin1Char('\n')).contains(printed);
        }
        QVERIFY(found);
        QVERIFY(!PrintHold(s.t.app()).PrintButtonRed());
        QVERIFY(PrintHold(s.t.app()).PageHeld().isEmpty());
        QVERIFY(!m.mnuEjectPrint->Visible());
        QVERIFY(!viewer->mnuPrint[3]->Visible());
    }

    static void showFrame(TestApp &t)
    {
        Mainmenu &m = t.app().mainmenu();
        m.show();
        QApplication::setActiveWindow(&m);
        QVERIFY(QTest::qWaitForWindowActive(&m));
    }

    // Ctrl+E pressed with the focus in `where`, a control of child window `window`, in the main
    // window shown and active.
    static void pressFormFeedKey(TestApp &t, QWidget *window, QWidget *where)
    {
        pressKey(t, window, where, Qt::Key_E);
    }

    // Ctrl + `key` pressed with the focus in `where`, a control of child window `window`, in the
    // main window shown and active.
    static void pressKey(TestApp &t, QWidget *window, QWidget *where, Qt::Key key)
    {
        Mainmenu &m = t.app().mainmenu();
        ChildWindow::show(window);
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        where->setFocus();
        QTRY_VERIFY(where->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestEditRibbon)
#include "tst_editribbon.moc"
