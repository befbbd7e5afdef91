#include "platform/twips.h"
#include "reports/frmlistbox.h"
#include "reports/frmstatorder.h"
#include "shell/app.h"
#include "shell/shellstate.h"
#include "offscreenscreen.h"
#include "viewerfixture.h"

#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace viewerfixture;

// A laptop's 1920 x 1080 screen with the desktop scaled to 200 %: 960 x 540 to the program,
// shorter than the stat order's face.
class TestStatOrderScreen : public QObject {
    Q_OBJECT
private slots:
    void theDialogFitsAndItsButtonsCanBeReached()
    {
        TestApp t;
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        frmListbox &w = openViewer(t);
        loadReport(t, w, "onepage.sts");
        w.mnuStatOrder->userClick();
        QPointer<frmStatOrder> dialog = t.app().existing<frmStatOrder>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        const QRect avail = dialog->screen()->availableGeometry();
        QCOMPARE(avail.size(), QSize(960, 540));
        QVERIFY2(dialog->height() < avail.height() && dialog->width() <= avail.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height())));

        // The face scrolls: brought to its foot, OK lies inside the dialog and takes the click.
        auto *scroll = dialog->findChild<QScrollArea *>();
        QVERIFY(scroll);
        // Only the height is short: the face scrolls up and down, not across.
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QWidget *ok = dialog->Command1[0]->widget();
        const QRect okAt(ok->mapTo(dialog.data(), QPoint(0, 0)), ok->size());
        QVERIFY2(dialog->rect().contains(okAt), qPrintable(QStringLiteral("OK at %1,%2").arg(okAt.x()).arg(okAt.y())));
        QWidget *status = dialog->lblStatusLine.widget();
        QVERIFY(dialog->rect().contains(QRect(status->mapTo(dialog.data(), QPoint(0, 0)), status->size())));

        // Every box is still there to click, at its place on the face.
        QVERIFY(scroll->widget()->isAncestorOf(dialog->txtOptStatsNo[1]->widget()));
        QCOMPARE(scroll->widget()->size(),
                 QSize(twipsToPixels(frmStatOrder::FormWidth), twipsToPixels(frmStatOrder::FormHeight)));
        dialog->txtOptStatsNo[1]->userDblClick();
        QCOMPARE(dialog->positionOf(1), 1);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog || !dialog->isVisible());
        QVERIFY(QFile::exists(t.launchFolder() + QStringLiteral("STATORD.INF")));
    }
};

namespace {

int useScaledLaptopScreen()
{
    if (const int failed = UseOffscreenScreen("laptop", 1920, 1080))
        return failed;
    qputenv("QT_SCALE_FACTOR", "2");
    return 0;
}

} // namespace

#include "testmain.h"
BRINDLE_TEST_BEFORE_APP(TestStatOrderScreen, useScaledLaptopScreen)
#include "tst_statorderscreen.moc"
