/*
 * Opens the report window in a main frame, sets its content panel to three widths and checks where
 * the toolbar's controls land. Each data row pairs a width with the number of rows the bar must
 * then have. The tools must all be visible and lie inside the bar, and the heading, key and grid
 * must start below it.
 */
#include "platform/twips.h"
#include "reports/frmlistbox.h"
#include "shell/mainmenu.h"
#include "viewerfixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace viewerfixture;

// The toolbar and the heading at any width of the window: nothing is cut off or hidden.
class TestViewerFit : public QObject {
    Q_OBJECT
private slots:
    void toolbarWrapsIntoTheWindow_data()
    {
        QTest::addColumn<int>("width"); // of the content panel, in twips
        QTest::addColumn<int>("rows");
        QTest::newRow("design width") << int(frmListbox::DesignWidth) << 1;
        QTest::newRow("old frame width") << 9000 << 2;
        QTest::newRow("narrow") << 5000 << 3;
    }

    void toolbarWrapsIntoTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, rows);
        TestApp t;
        openTeam(t);
        Mainmenu &frame = t.app().mainmenu();
        frame.resize(1400, 900);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frmListbox &w = openViewer(t);
        loadReport(t, w, "onepage.sts");
        QMdiSubWindow *sub = w.subWindow();
        // The surplus of the sub-window over the panel is kept and the wanted width added, so the
        // panel itself, not the frame around it, gets that width.
        sub->resize(sub->width() - w.Picture1.widget()->width() + twipsToPixels(width), 600);
        QCoreApplication::processEvents();
        w.Form_Resize();
        QCOMPARE(w.Picture1.widget()->width(), twipsToPixels(width));

        QWidget *bar = w.pctSort.widget();
        QVERIFY(bar->width() <= w.Picture1.widget()->width());
        // A row is 480 twips high, so the narrow case with 3 rows needs 1440 twips, which is one
        // inch.
        QCOMPARE(bar->height(), twipsToPixels(480 * rows));
        std::vector<Control *> tools = {&w.cmbPlayers, &w.cmbSort, w.cmbFonts[0].get(), w.cmbFonts[1].get(),
                                        w.Align3D1[0].get(), w.Align3D1[1].get(), w.Align3D1[2].get(), &w.FontBold3D1,
                                        &w.FontItalic3D1, &w.FontUnderline3D1, &w.AutoAdjust3D1, &w.GridOn3D1,
                                        &w.GroupPushHTML, w.pctExit[0].get()};
        for (Control *c : tools) {
            QVERIFY2(c->widget()->isVisible(), qPrintable(c->widget()->objectName()));
            // geometry() is relative to the parent widget, so this comparison holds for tools
            // placed directly on the bar.
            QVERIFY2(bar->rect().contains(c->widget()->geometry()), qPrintable(c->widget()->objectName()));
        }
        // What lies below the bar moves down with it.
        const QRect heading = w.currentHeadingBox().widget()->geometry();
        QVERIFY(heading.top() >= bar->geometry().bottom());
        QVERIFY(w.Picturebox1[0]->widget()->geometry().top() >= bar->geometry().bottom());
        QVERIFY(w.GridStats.geometry().top() > heading.bottom());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerFit)
#include "tst_viewerfit.moc"
