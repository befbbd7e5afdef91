#include "gamefixture.h"
#include "texteditorplay.h"

#include "shell/frmabout.h"
#include "shell/frmcalc.h"
#include "shell/frmdefault.h"
#include "platform/recordersurface.h"
#include "printing/dialogs/frmpageset.h"
#include "reports/frmsorttype.h"
#include "shell/printer.h"

#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

const QString TakesEffect = QStringLiteral("Changes will take effect the next time you enter the game form");

// What the text-file editor showed, and what the user then did in it.
struct Editor {
    bool seen = false;
    QString caption, text, status;
    QStringList folder; // the data folder's files while it was up
};

// Plays the user's part in the next text-file editor: looks at it, then saves `text` in it,
// or cancels when `text` is null.
void inEditor(GameFixture &f, frmGames &w, Editor &editor, const QString &text)
{
    playTextEditor(f.t.app(), text, [&f, &w, &editor](frmDefault &dialog) {
        editor.seen = true;
        editor.caption = dialog.windowTitle();
        editor.text = dialog.TextBox.Text();
        editor.status = w.lblStatus.Caption();
        editor.folder = namesIn(f.folder());
    });
}

// The captions of the menu's items in order, "-" for a separator.
QStringList captionsOf(QMenu *menu)
{
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

} // namespace

class TestUtilities : public QObject {
    Q_OBJECT
private slots:
    void menus()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        QCOMPARE(captionsOf(w.mnuUtilities->submenu()),
                 (QStringList{"&Calculator", "-", "Change &User Defined Stats", "Edit &Game Type file", "Edit &Field file",
                              "Edit User &Defined file", "-", w.mnuGameType[8]->Caption(), "&Game Mode Scoring",
                              "Edit Game &Log file", "Plus Mode Data Entry", "Show Player &Numbers",
                              "&Prompt for Player Save"}));
        QCOMPARE(captionsOf(w.mnuHelp->submenu()), (QStringList{"&General", "Game Form &Assistant", "&About"}));
        const QStringList games = captionsOf(w.mnuGames->submenu());
        QCOMPARE(games.mid(games.size() - 3), (QStringList{"Print &Form", "Pa&ge Setup", "&Exit"}));
        QCOMPARE(w.mnuGeneral[1]->Shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(w.mnuGeneral[2]->Shortcut(), QKeySequence(Qt::Key_F2));
    }

    // A value with a comma is one line of its list, in the editor and back in the file.
    void pickListEdited_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("save");
        QTest::newRow("game types") << 4 << "types.dat" << true << true;
        QTest::newRow("fields") << 5 << "fields.dat" << false << true;
        QTest::newRow("user field") << 6 << "weather.dat" << false << true;
        QTest::newRow("fields, cancelled") << 5 << "fields.dat" << false << false;
    }
    void pickListEdited()
    {
        QFETCH(int, item);
        QFETCH(QString, file);
        QFETCH(bool, warning);
        QFETCH(bool, save);
        GameFixture f;
        const QByteArray stored = "North, Field\r\n\"Quoted\" Park\r\n  Lot 7\r\n";
        writeFile(f.path(file), stored);
        // A report of the team lies in the folder while the editor is up.
        writeFile(f.path("sample.sts"), "TEAM\r\n:end:\r\n");
        frmGames &w = f.openGames();
        if (warning)
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Any game types which you have already used\r"
                                                               "should not be changed or deleted unless you\r"
                                                               "change every instance of that game type \r"
                                                               "to the new value"));
        f.t.prompts().answerMsg(Answer::OK, TakesEffect);
        Editor editor;
        const QString edited = QStringLiteral("North, Field\r\n\"Quoted\" Park\r\n  Lot 7\r\nEast, Lot\r\n");
        inEditor(f, w, editor, save ? edited : QString());

        w.mnuGameType[size_t(item)]->userClick();

        QCOMPARE(f.t.prompts().pending(), 0);
        if (warning)
            QCOMPARE(f.t.prompts().shown().first().title, QStringLiteral("Warning"));
        QVERIFY(editor.seen);
        QCOMPARE(editor.caption, f.path(file));
        QCOMPARE(editor.text, QString::fromLatin1(stored));
        QCOMPARE(editor.status,
                 QStringLiteral("Make changes then <File><Save> when complete. First line is the default value"));
        // The report keeps its name all the while; nothing is parked beside it.
        QVERIFY(editor.folder.contains("sample.sts"));
        QVERIFY(!editor.folder.contains("~temp.sts"));
        QCOMPARE(readBytes(f.path(file)), save ? edited.toLatin1() : stored);
        QCOMPARE(readBytes(f.path("sample.sts")), QByteArray("TEAM\r\n:end:\r\n"));
    }

    // The check as a user makes it: the edited list, in the game window opened again.
    void editedListInTheNextWindow()
    {
        GameFixture f;
        writeFile(f.path("fields.dat"), "North, Field\r\nSouth Park\r\n");
        frmGames &w = f.openGames();
        QCOMPARE(items(w.cmbField), (QStringList{"North, Field", "South Park", "<New>"}));
        f.t.prompts().answerMsg(Answer::OK, TakesEffect);
        Editor editor;
        inEditor(f, w, editor, QStringLiteral("North, Field\r\nSouth Park\r\nEast, Lot"));
        w.mnuGameType[5]->userClick();
        QVERIFY(editor.seen);
        QCOMPARE(readBytes(f.path("fields.dat")), QByteArray("North, Field\r\nSouth Park\r\nEast, Lot\r\n"));

        QVERIFY(f.t.app().service<GameWindowPort>()->close());
        frmGames &again = f.openGames();
        QCOMPARE(items(again.cmbField), (QStringList{"North, Field", "South Park", "East, Lot", "<New>"}));
    }

    void missingPickList()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        QFile::remove(f.path("weather.dat"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem reading file ") + f.path("weather.dat"));
        w.mnuGameType[6]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!f.t.app().existing<frmDefault>());
        QVERIFY(!QFile::exists(f.path("weather.dat")));
    }

    void userStatsAndCalculator()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You can change the user defined stats simply by clicking on "
                                                           "any of the user defined headings ( in red ) and making your "
                                                           "changes"));
        w.mnuGameType[3]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);

        w.mnuGameType[1]->userClick();
        frmCalc *calc = f.t.app().existing<frmCalc>();
        QVERIFY(calc && calc->isVisible());
    }

    // The game log opens through the launcher, also with no game chosen.
    void gameLog_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("started");
        QTest::newRow("game 2") << 2 << true;
        QTest::newRow("no game") << -1 << true;
        QTest::newRow("no program") << 2 << false;
    }
    void gameLog()
    {
        QFETCH(int, game);
        QFETCH(bool, started);
        GameFixture f;
        frmGames &w = f.openGames();
        w.CurrentGameNumber = game;
        f.t.launcher().result = started;
        w.mnuGameType[10]->userClick();
        QCOMPARE(f.t.launcher().requests.size(), 1);
        QCOMPARE(f.t.launcher().requests[0].kind, QStringLiteral("document"));
        QCOMPARE(f.t.launcher().requests[0].target, f.path("sample.g" + QString::number(game)));
        // A game without a log yet gets an empty one to edit.
        QCOMPARE(QFileInfo::exists(f.path("sample.g" + QString::number(game))), game >= 1);
        // A program that does not start is not reported.
        QVERIFY(f.t.prompts().shown().isEmpty());
    }

    void statCheckingSwitch()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        const bool startOn = w.mnuGameType[8]->Checked();
        w.mnuGameType[8]->userClick();
        QCOMPARE(w.mnuGameType[8]->Checked(), !startOn);
        w.mnuGameType[8]->userClick();
        QCOMPARE(w.mnuGameType[8]->Checked(), startOn);
        if (!startOn)
            w.mnuGameType[8]->userClick();
        QVERIFY(w.mnuGameType[8]->Checked());
        QCOMPARE(w.mnuGameType[8]->Caption(), QStringLiteral("&Stat checking (On)"));
        QVERIFY(w.StatChk3D3[0]->Value());
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Stat checking has been enabled"));
        const SessionSettings &session = f.t.app().record<ShellState>().session;
        QCOMPARE(session.StatChecking, QStringLiteral("-1"));
        QVERIFY(session.statCheckingChanged);

        w.mnuGameType[8]->userClick();
        QVERIFY(!w.StatChk3D3[0]->Value());
        QCOMPARE(w.mnuGameType[8]->Caption(), QStringLiteral("&Stat checking (Off)"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Stat checking has been disabled"));
        QCOMPARE(session.StatChecking, QStringLiteral("0"));
    }

    // The item bears its design caption, the mark telling the state, until it is first switched.
    void statCheckingCaptionUntilTheFirstSwitch_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void statCheckingCaptionUntilTheFirstSwitch()
    {
        QFETCH(bool, on);
        GameFixture f;
        f.t.app().record<ShellState>().session.StatChecking = on ? QStringLiteral("-1") : QStringLiteral("0");
        frmGames &w = f.openGames();
        QCOMPARE(w.mnuGameType[8]->Caption(), QStringLiteral("&Stat Checking"));
        QCOMPARE(w.mnuGameType[8]->Checked(), on);
        w.mnuGameType[8]->userClick();
        QCOMPARE(w.mnuGameType[8]->Caption(),
                 on ? QStringLiteral("&Stat checking (Off)") : QStringLiteral("&Stat checking (On)"));
    }

    // Print Form prints the form as it stands: with changes not saved it asks for the save
    // first and neither opens the printer dialog nor prints.
    void printFormAsksForTheSaveFirst_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("notes typed") << 0;
        QTest::newRow("player's cells") << 1;
        QTest::newRow("line-up") << 2;
    }
    void printFormAsksForTheSaveFirst()
    {
        QFETCH(int, change);
        GameFixture f;
        frmGames &w = f.openGames();
        ChangeFlags &flags = f.team().flags;
        if (change == 0)
            w.txtNotes.setText(QStringLiteral("Windy."));
        else if (change == 1)
            flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        else
            flags.GameChangedFlag = QStringLiteral("O");
        auto *recorder = new RecorderSurface;
        f.t.app().record<SystemPrinter>().surface.reset(recorder);
        f.t.prompts().clearShown();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save game changes first"));
        w.mnuPrintForm->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().shown().size(), 1);
        QVERIFY(recorder->log().isEmpty());
    }

    void helpFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("present") << true;
        QTest::newRow("missing") << false;
    }
    void helpFile()
    {
        QFETCH(bool, present);
        GameFixture f;
        frmGames &w = openShown(f);
        const QString help = f.t.app().installFolder() + "Brindlecap.html";
        if (present)
            writeFile(help, "<html></html>");
        else
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem locating help file ") + help +
                                                    QStringLiteral("\rCorrect problem or reinstall from disk"));
        w.lstGames.SetFocus();
        QTest::keyClick(w.lstGames.widget(), Qt::Key_F1);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.launcher().requests.size(), present ? 1 : 0);
        if (present)
            QCOMPARE(f.t.launcher().requests[0].target, help);
    }

    void about()
    {
        GameFixture f;
        provideStartPanel(f.t.app());
        frmGames &w = openShown(f);
        w.mnuAbout->userClick();
        frmAbout *panel = f.t.app().existing<frmAbout>();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(!panel->isModal());
    }

    // A stat renamed on its red heading, or put back with Undo, is the name that the stat filter
    // and the report show while the game window stays open: the filter reads the team's names
    // file, which the window used to write only when it closed, so the report kept the old name.
    void renamedStatInTheReportAtOnce_data()
    {
        QTest::addColumn<bool>("undone");
        QTest::addColumn<QString>("shown");
        QTest::newRow("renamed") << false << "Hands";
        QTest::newRow("renamed, then undone") << true << "Holding";
    }
    void renamedStatInTheReportAtOnce()
    {
        QFETCH(bool, undone);
        QFETCH(QString, shown);
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        f.t.prompts().setLenient(true);
        w.imgToolbar[4]->userClick(); // Penalty
        w.lblUserDef[6]->userClick();
        TextBox &box = *w.txtAtBats[4];
        QVERIFY(box.Visible());
        box.userType(QStringLiteral("Hands"));
        QCOMPARE(w.lblUserDef[6]->Caption(), QStringLiteral("Hands"));
        if (undone)
            w.GrpUndo->userClick();
        QCOMPARE(w.lblUserDef[6]->Caption(), shown);

        QString inFilter;
        f.t.app().record<StatFilterScript>().steps.push_back([&inFilter](frmSorttype &d) {
            inFilter = d.lblUserDef[6]->Caption();
            d.cmdOk.userClick();
        });
        w.mnuTeamTotals[0]->userClick();
        QCOMPARE(inFilter, shown);
        const QString report = QString::fromLatin1(readBytes(f.path(QStringLiteral("sample.sts"))));
        QVERIFY2(report.contains(QLatin1Char('\t') + shown + QLatin1Char('\t')), qPrintable(report.left(2000)));
        QVERIFY(LiveGameWindow(f.t.app()));
    }

    void pageSetupAndPrintForm()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        auto *recorder = new RecorderSurface;
        f.t.app().record<SystemPrinter>().surface.reset(recorder);
        int setupShown = 0;
        f.t.app().record<PageSetupScript>().steps.push_back([&](frmPageSet &d) {
            ++setupShown;
            d.cmdOpenCancel.userClick();
        });
        w.mnuPageSetup->userClick();
        QCOMPARE(setupShown, 1);

        // Cancel in the print dialog prints nothing and says nothing.
        f.t.prompts().answerPrinterSetup(false);
        w.mnuPrintForm->userClick();
        QVERIFY(recorder->log().isEmpty());
        QCOMPARE(f.t.prompts().shown().size(), 1);

        // OK: the held page's signs go, then the print button prints the window in front, here
        // the game window (brought there by its ribbon button, as no window system activates it).
        Mainmenu &main = f.t.app().mainmenu();
        main.GroupPushForm[Mainmenu::Game]->setValue(true);
        main.GroupEdit3D1[0]->setTag(QStringLiteral("red"));
        f.t.prompts().answerPrinterSetup(true);
        w.mnuPrintForm->userClick();
        QCOMPARE(recorder->documentsEnded(), 1);
        QCOMPARE(main.GroupEdit3D1[0]->Tag(), QString());
        QVERIFY(!main.GroupEdit3D1[0]->Value());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestUtilities)
#include "tst_utilities.moc"
