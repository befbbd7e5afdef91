// The stat viewer's print settings as a user reaches them: "Print Landscape", "Pa&ge Setup",
// the page setup shown after a print, and the "Page Break" box's tip.
#include "../games/gamefixture.h"

#include "platform/recordersurface.h"
#include "printing/dialogs/frmpageset.h"
#include "printing/dialogs/frmprintpreview.h"
#include "printing/pagesetupdialog.h"
#include "printing/pagesetuprecord.h"
#include "printing/printingservice.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/printer.h"

#include <QPrinter>
#include <QTest>

namespace {

// The sample team's report compiled into the viewer, which stands in front; a recorder as the
// printer.
struct Fixture {
    GameFixture f;
    TestApp &t = f.t;
    RecorderSurface *recorder = new RecorderSurface;
    frmListbox *viewer = nullptr;

    Fixture()
    {
        t.app().record<SystemPrinter>().surface.reset(recorder);
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        viewer = LiveViewer(t.app());
        if (!viewer)
            qFatal("the report did not reach the viewer");
        t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        t.prompts().setLenient(true);
    }
    // "Print &Leader Rows": the report printed without the printer dialog.
    void printLeaderRows() { viewer->mnuPrint[2]->userClick(); }
    // The page setup opened from the viewer's File menu; `step` plays the user's part.
    void openPageSetup(std::function<void(frmPageSet &)> step)
    {
        t.app().record<PageSetupScript>().steps.push_back(std::move(step));
        viewer->mnuPageSetup->userClick();
    }
};

} // namespace

class TestViewerPrintSettings : public QObject {
    Q_OBJECT
private slots:
    // Each choice of the item turns its mark over, and the next print takes its orientation.
    void landscapeItemTurnsThePage()
    {
        Fixture s;
        QVERIFY(!s.viewer->mnuPortraitLandscape->Checked());
        for (const bool landscape : {true, false, true}) {
            s.viewer->mnuPortraitLandscape->userClick();
            QCOMPARE(s.viewer->mnuPortraitLandscape->Checked(), landscape);
            s.printLeaderRows();
            QVERIFY(!s.recorder->pages().isEmpty());
            QCOMPARE(s.recorder->pages().last().orientation,
                     landscape ? int(PrintSurface::Landscape) : int(PrintSurface::Portrait));
        }
        // "&Print" opens the printer dialog in the orientation chosen.
        s.t.prompts().answerPrinterSetup(true);
        s.viewer->mnuPrint[1]->userClick();
        QCOMPARE(s.recorder->pages().last().orientation, int(PrintSurface::Landscape));
        QVERIFY(s.viewer->mnuPortraitLandscape->Checked());
    }

    // The main window's print button keeps its printer picture through a print, shows another
    // while a page is held and gets its own back with the form feed.
    void printButtonShowsThePrinter()
    {
        Fixture s;
        RibbonButton &button = *s.t.app().mainmenu().GroupEdit3D1[0];
        const auto picture = [&button] { return button.Picture().toImage().convertToFormat(QImage::Format_ARGB32); };
        const QImage printer = picture();
        struct Step {
            const char *what;
            int pageBreak; // -1: the viewer's Printer Formfeed
            bool held;
        };
        for (const Step &step : {Step{"print with Page Break", 1, false}, Step{"print held", 0, true},
                                 Step{"Printer Formfeed", -1, false}}) {
            if (step.pageBreak < 0) {
                s.viewer->mnuPrint[3]->userClick();
            } else {
                SetPageBreakStatReports(s.t.app(), step.pageBreak);
                s.t.prompts().answerPrinterSetup(true);
                s.viewer->mnuPrint[1]->userClick();
            }
            QCOMPARE(button.Tag() == QLatin1String("red"), step.held);
            QVERIFY2((picture() == printer) != step.held, step.what);
        }
    }

    // The preview shows the page as it would print: wider than high in landscape.
    void previewFollowsTheLandscapeItem_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }
    void previewFollowsTheLandscapeItem()
    {
        QFETCH(bool, landscape);
        Fixture s;
        if (landscape)
            s.viewer->mnuPortraitLandscape->userClick();
        QList<QSize> shown;
        for (int k = 0; k < 8; ++k) {
            s.t.app().record<PreviewScript>().steps.push_back([&shown](frmPrintPreview &w) {
                shown << w.Picture1->size();
                w.Command1[0]->userClick();
            });
        }
        s.t.app().mainmenu().GroupEdit3D1[4]->setValue(true);
        QVERIFY(!shown.isEmpty());
        for (const QSize &page : std::as_const(shown))
            QCOMPARE(page.width() > page.height(), landscape);
        QVERIFY(s.recorder->pages().isEmpty());
    }

    // A landscape page is wider than the screen: the preview scrolls across as well as down, so
    // the page's right-hand side (the header at the top right, the last columns) can be seen.
    void previewScrollsAcrossAWidePage()
    {
        Fixture s;
        s.viewer->mnuPortraitLandscape->userClick();
        int shown = 0;
        for (int k = 0; k < 8; ++k) {
            s.t.app().record<PreviewScript>().steps.push_back([&shown](frmPrintPreview &w) {
                ++shown;
                const int barLeft = w.VScroll1.widget()->x();
                QVERIFY(w.Picture1->width() > barLeft);
                QVERIFY(w.HScroll1.Visible());
                QVERIFY(w.HScroll1.widget()->isVisible());
                QCOMPARE(w.Picture1->x(), 0);
                for (int step = 0; step < 100 && w.HScroll1.Value() < w.HScroll1.Max(); ++step)
                    w.HScroll1.userStepDown();
                // Scrolled to the end, the paper's right edge stands at the vertical bar.
                QVERIFY2(qAbs(w.Picture1->x() + w.Picture1->width() - barLeft) <= 1,
                         qPrintable(QStringLiteral("%1 + %2 / %3")
                                        .arg(w.Picture1->x())
                                        .arg(w.Picture1->width())
                                        .arg(barLeft)));
                // Scrolling down keeps the page where it was across.
                const int across = w.Picture1->x();
                w.VScroll1.userStepDown();
                QCOMPARE(w.Picture1->x(), across);
                w.Command1[0]->userClick();
            });
        }
        s.t.app().mainmenu().GroupEdit3D1[4]->setValue(true);
        QVERIFY(shown > 0);
        // The next page comes up at its top left corner again.
        frmPrintPreview &w = *s.t.app().existing<frmPrintPreview>();
        w.PreparePreviewPage();
        QCOMPARE(w.HScroll1.Value(), 0);
        QCOMPARE(w.Picture1->pos(), QPoint(0, 0));
    }

    void pageSetupItemOpensTheDialog()
    {
        Fixture s;
        const QStringList file = [&] {
            QStringList captions;
            for (QAction *action : s.viewer->mnuFile->submenu()->actions())
                captions << action->text();
            return captions;
        }();
        QCOMPARE(file.indexOf(QStringLiteral("Pa&ge Setup")) + 1, file.indexOf(QStringLiteral("&Print")));
        bool shown = false;
        QString title;
        s.openPageSetup([&](frmPageSet &d) {
            shown = d.isVisible() && d.isModal();
            title = d.windowTitle();
            d.cmdOpenOK.userClick();
        });
        QVERIFY(shown);
        QCOMPARE(title, QStringLiteral("Page Setup"));
        QVERIFY(!s.t.app().existing<frmPageSet>()->isVisible());
    }

    // A margin of 0 is raised by the print; the dialog shows the raised margin when next opened.
    void pageSetupShowsMarginsRaisedByAPrint()
    {
        Fixture s;
        s.openPageSetup([](frmPageSet &d) {
            d.txtMargins[0]->setText(QStringLiteral("0"));
            d.cmdOpenOK.userClick();
        });
        QCOMPARE(CurrentPageSetup(s.t.app()).Margins[0], QStringLiteral("0"));
        s.printLeaderRows();
        const QString raised = CurrentPageSetup(s.t.app()).Margins[0];
        QVERIFY(raised != QLatin1String("0"));
        QString shown;
        s.openPageSetup([&](frmPageSet &d) {
            shown = d.txtMargins[0]->Text();
            d.cmdOpenCancel.userClick();
        });
        QCOMPARE(shown, raised);
        // Cancel puts back what the dialog showed, which is the record.
        QCOMPARE(CurrentPageSetup(s.t.app()).Margins[0], raised);
    }

    void pageBreakBoxTip()
    {
        Fixture s;
        QCOMPARE(s.viewer->chkBreak.ToolTipText(), QStringLiteral("Print Multiple Reports on One Page"));
        QVERIFY(s.viewer->chkBreak.widget()->toolTip().contains(QStringLiteral("Print Multiple Reports on One Page")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerPrintSettings)
#include "tst_viewerprintsettings.moc"
