// The printer dialog says what it is shown for: "&OK" where a command only sets the printer
// up, "&Print" where a print follows.
#include "../games/gamefixture.h"

#include "platform/recordersurface.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/printingservice.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/printer.h"

#include <QTest>

namespace {

// The reference t is bound to a member of f, so f has to stay declared first: members are
// initialised in declaration order.
struct Fixture {
    GameFixture f;
    TestApp &t = f.t;

    Fixture()
    {
        // Set in the constructor, so the recorder is in place as the printer's surface before a
        // test opens a window or clicks a command.
        t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
    }
    frmListbox &viewer()
    {
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        frmListbox *w = LiveViewer(t.app());
        // The function returns a reference and so has no way to hand back a missing viewer; qFatal
        // ends the run here instead.
        if (!w)
            qFatal("the report did not reach the viewer");
        t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        return *w;
    }
};

} // namespace

class TestPrinterDialogs : public QObject {
    Q_OBJECT
private slots:
    // Each command's dialog, cancelled: the caption its OK button bore.
    void buttonSaysWhatFollows_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("main window's Printer Setup") << 0 << "&OK";
        QTest::newRow("print-selection dialog's printer button") << 1 << "&OK";
        QTest::newRow("main window's Print Form") << 2 << "&Print";
        QTest::newRow("viewer's Print") << 3 << "&Print";
        QTest::newRow("game window's Print Form") << 4 << "&Print";
    }
    void buttonSaysWhatFollows()
    {
        QFETCH(int, command);
        QFETCH(QString, caption);
        Fixture s;
        Mainmenu &main = s.t.app().mainmenu();
        frmListbox *viewer = command == 3 ? &s.viewer() : nullptr;
        frmGames *games = command == 4 ? &s.f.openGames() : nullptr;
        // The viewer and the game window are opened above this line, so a prompt shown while
        // opening them is not counted among those checked below.
        s.t.prompts().clearShown();
        // One cancelled printer setup is queued. If the command asked nothing, the answer would
        // still be waiting and pending() would be 1.
        s.t.prompts().answerPrinterSetup(false);
        switch (command) {
        case 0: main.mnuPrinterSetup->userClick(); break;
        case 1: s.t.app().window<frmCareer>().cmdPrinter.userClick(); break;
        case 2: main.mnuPrint->userClick(); break;
        case 3: viewer->mnuPrint[1]->userClick(); break;
        // Command 4 lands here. Each of the two pointers is filled for its own command and null
        // otherwise, so a case may use no other window's pointer.
        default: games->mnuPrintForm->userClick(); break;
        }
        QCOMPARE(s.t.prompts().pending(), 0);
        QCOMPARE(s.t.prompts().shown().size(), 1);
        QCOMPARE(s.t.prompts().shown().first().kind, ScriptedPrompts::Kind::PrinterSetup);
        QCOMPARE(s.t.prompts().shown().first().text, caption);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPrinterDialogs)
#include "tst_printerdialogs.moc"
