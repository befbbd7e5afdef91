/*
 * Drives the support line and the order form through the menu items a user clicks, and reads the
 * results back from the fixture's recorded prompts, launch requests and order file. Boxes and
 * forms are answered while the click is still running, so each test sets its answers, steps and
 * settings first and checks afterwards. The support page tests follow one click from message box
 * to launcher. The order form tests queue a step that works on the open form, then check that the
 * form is gone and the typed text kept.
 */
#include "orderfixture.h"

#include "ordering/sellercontact.h"
#include "reports/frmlistbox.h"
#include "reports/reportsservice.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "team/teamstate.h"

#include <QPointer>

namespace {

// The breaks here are bare carriage returns, so the test puts this text through
// Asker::normalizeBreaks before comparing it with the box.
const QString Support = QStringLiteral(
    "For the latest technical info and updates check our World Wide Web Site  "
    "https://www.brindlecap.example/updates\r\r"
    "The Technical Support Phone Number is (555) 010-0199\r\r"
    "We will accept calls between 10:00 am to 5:00 pm Eastern Standard Time\r\r"
    "Monday thru Friday\r\r"
    "We can also be reached via the Internet at > support@brindlecap.example\r\r"
    "Check out our technical support area on the Web https://www.brindlecap.example/");

void setSupportPage(TestApp &t, const QString &page)
{
    t.app().settings().SaveSetting(QStringLiteral("Brindlecap"), SellerContact::settingsSection(),
                                   QStringLiteral("SupportPage"), page);
}

} // namespace

class TestSupportLine : public QObject {
    Q_OBJECT
private slots:
    // The support text first; the support pages open only once it is answered.
    void technicalSupportLine()
    {
        OrderFixture f;
        // Starts at -1 so that a box that never appears fails the comparison with 0 below, instead
        // of passing as "no requests yet".
        int requestsWhileShown = -1;
        f.t.prompts().whileShown = [&] { requestsWhileShown = int(f.t.launcher().requests.size()); };
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("For the latest technical info"));
        f.t.app().mainmenu().menuTechnical->userClick();
        const ScriptedPrompts::Shown box = f.t.prompts().shown().last();
        QCOMPARE(box.title, QStringLiteral("Technical Support Line"));
        QCOMPARE(box.style, Mb::OK | Mb::Information);
        QCOMPARE(box.text, Asker::normalizeBreaks(Support));
        QCOMPARE(requestsWhileShown, 0);
        QCOMPARE(f.t.launcher().requests.size(), 1);
        QCOMPARE(f.t.launcher().requests[0].kind, QStringLiteral("url"));
        QCOMPARE(f.t.launcher().requests[0].target, QStringLiteral("https://www.brindlecap.example/support"));
    }

    // Only a web address goes to the browser; a browser that does not start says nothing more.
    void supportPage_data()
    {
        QTest::addColumn<QString>("page");
        // An empty value means that no launch request is expected for that page.
        QTest::addColumn<QString>("opened");
        QTest::newRow("http") << "http://help.example.org/faq" << "http://help.example.org/faq";
        QTest::newRow("blanks around") << "  https://help.example.org/  " << "https://help.example.org/";
        QTest::newRow("a file") << "file:///etc/passwd" << "";
        QTest::newRow("a program") << "/usr/bin/xterm -e sh" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "";
        // An accepted scheme is not enough: without a host nothing is launched.
        QTest::newRow("no host") << "https://" << "";
    }
    void supportPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, opened);
        OrderFixture f;
        setSupportPage(f.t, page);
        // The launcher reports failure but still records the request, so the test can check both
        // the target and, by the count of one box, that no error message follows.
        f.t.launcher().result = false;
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Technical Support Phone Number"));
        f.t.app().mainmenu().menuTechnical->userClick();
        QCOMPARE(f.t.prompts().shown().size(), 1);
        QCOMPARE(f.t.launcher().requests.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(f.t.launcher().requests[0].target, opened);
    }

    // The order form from the main window's Help menu and the viewer's, modal; the Window
    // menu's entry brings the open form back rather than opening a second one.
    void orderFormFromItsMenus_data()
    {
        QTest::addColumn<bool>("viewer");
        QTest::newRow("main window") << false;
        QTest::newRow("stat viewer") << true;
    }
    void orderFormFromItsMenus()
    {
        QFETCH(bool, viewer);
        OrderFixture f;
        App &app = f.t.app();
        // A QPointer turns null when its object is destroyed, so the null check at the end proves
        // that the form was deleted and not merely hidden.
        QPointer<frmOrder> seen;
        bool modal = false, oneForm = false;
        // The results go into locals and are verified after the click, because a failing QVERIFY
        // in here would leave only the lambda and skip the Cancel that closes the form.
        app.record<OrderScript>().steps.push_back([&](frmOrder &w) {
            seen = &w;
            modal = w.isVisible() && w.windowModality() == Qt::ApplicationModal;
            w.txtName.setText(QStringLiteral("Menu Customer"));
            // Clicked while the form is open; the next line then expects the same form, still
            // visible.
            app.mainmenu().menuChangeWindow[6]->userClick();
            oneForm = app.existing<frmOrder>() == &w && w.isVisible();
            w.cmdCancel.userClick();
        });
        if (viewer) {
            installViewerSubsystem(app);
            app.record<TeamState>().DataFolder = f.t.dataFolder();
            app.service<ViewerPort>()->show();
            LiveViewer(app)->mnuOrder->userClick();
        } else {
            app.mainmenu().menuOrderInfo->userClick();
        }
        QVERIFY(modal);
        QVERIFY(oneForm);
        QVERIFY(!seen);
        QVERIFY(!app.existing<frmOrder>());
        QCOMPARE(f.fileLines().value(0), QStringLiteral("Menu Customer"));
        QVERIFY(!app.mainmenu().menuChangeWindow[6]->Visible());
    }

    // The close box closes the form as Cancel does, keeping what was typed.
    void closeBox()
    {
        OrderFixture f;
        // This step only types and presses no button, so Cancel plays no part in what is saved.
        f.t.app().record<OrderScript>().steps.push_back(
            [](frmOrder &w) { w.txtCity.setText(QStringLiteral("Camden")); });
        f.t.app().service<OrderPort>()->showOrderForm();
        QVERIFY(!f.t.app().existing<frmOrder>());
        QCOMPARE(f.fileLines().value(2), QStringLiteral("Camden"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSupportLine)
#include "tst_supportline.moc"
