#include "plannerfixture.h"
#include "testfiles.h"
#include "testmain.h"

#include "games/frmgames.h"
#include "planner/plannerfile.h"
#include "platform/filenames.h"
#include "shell/filechooser.h"
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "shell/message.h"
#include "printing/pagesetupdialog.h"
#include "printing/dialogs/frmprintpreview.h"
#include "platform/recordersurface.h"
#include "shell/printer.h"
#include "team/frmteamsopen.h"

#include "planner/plannercelleditor.h"
#include "platform/gridmodel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

QString data(const char *name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }

const QString AskSave = QStringLiteral("Ok to save changes to ");

// A plan with a change in its notes, as the user makes one.
void editNotes(frmPlanner &w, int sheet = 1)
{
    w.txtNotes[std::size_t(sheet)]->setText(w.txtNotes[std::size_t(sheet)]->Text() + QStringLiteral(" more"));
}

} // namespace

class TestPlannerWindow : public QObject {
    Q_OBJECT

private slots:
    // Opened from the main window's menu, the planner takes the keys in its cell editor: what
    // the user types goes into the first cell, not into the plan type list.
    void openedTheEditorTakesTheKeys()
    {
        PlannerFixture f;
        Mainmenu &main = f.app().mainmenu();
        main.resize(1000, 720);
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.mnuPlanner->userClick();
        frmPlanner *w = f.window();
        QVERIFY(w);
        PlannerCellEditor &ed = *w->editor;
        QTRY_VERIFY(QApplication::focusWidget() == ed.txtStatGrid.widget());
        GridModel &grid = w->currentGrid().model();
        const QString before = grid.textMatrix(1, 0);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(grid.textMatrix(1, 0), ed.txtStatGrid.Text());
        QVERIFY(ed.txtStatGrid.Text().contains(QLatin1Char('5')));
        QVERIFY(grid.textMatrix(1, 0) != before);
        QCOMPARE(w->cmbType.ListIndex(), 0);
    }

    // The sheet tabs from the keyboard: Ctrl+Page Down shows the next sheet and Ctrl+Page Up the
    // one before, round the three, the keys in the shown sheet's cell editor; a league's Games
    // sheet brings its schedule toolbar.
    void sheetTabsByKeyboard()
    {
        PlannerFixture f;
        Mainmenu &main = f.app().mainmenu();
        main.resize(1000, 720);
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.mnuPlanner->userClick();
        frmPlanner *w = f.window();
        QVERIFY(w);
        w->cmbType.setListIndex(2);
        w->editor->txtStatGrid.SetFocus();
        QTRY_VERIFY(QApplication::focusWidget() == w->editor->txtStatGrid.widget());
        const std::pair<Qt::Key, const char *> steps[] = {
            {Qt::Key_PageDown, "2"}, {Qt::Key_PageDown, "3"}, {Qt::Key_PageDown, "1"},
            {Qt::Key_PageUp, "3"},   {Qt::Key_PageUp, "2"},
        };
        for (const auto &[key, sheet] : steps) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            QCOMPARE(w->currentSheetTag(), QLatin1String(sheet));
            QVERIFY(w->StatGrid[std::size_t(w->currentSheetTag().toInt())]->isVisible());
            QCOMPARE(w->frameScheduler->Visible(), w->currentSheetTag() == QLatin1String("2"));
            QCOMPARE(QApplication::focusWidget(), w->editor->txtStatGrid.widget());
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QCOMPARE(f.grid(2).textMatrix(1, 0), w->editor->txtStatGrid.Text());
        QVERIFY(f.grid(2).textMatrix(1, 0).contains(QLatin1Char('7')));
    }

    // Tab and Shift+Tab walk the plan type, Edit Headings, the notes and the sheet, and pass by the
    // title box that lies under the sheet panel: a name typed after Tab went into it unseen and
    // marked the plan edited.
    void tabPassesTheHiddenTitleBox()
    {
        PlannerFixture f;
        Mainmenu &main = f.app().mainmenu();
        main.resize(1000, 720);
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.mnuPlanner->userClick();
        frmPlanner *w = f.window();
        QVERIFY(w);
        QTRY_VERIFY(QApplication::focusWidget() == w->editor->txtStatGrid.widget());
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            QList<const QWidget *> reached;
            for (int k = 0; k < 12; ++k) {
                QTest::keyClick(QApplication::focusWidget(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
                reached << QApplication::focusWidget();
            }
            QVERIFY(!reached.contains(w->txtPlannerName.widget()));
            QVERIFY(reached.contains(w->cmbType.widget()));
            QVERIFY(reached.contains(w->chkHeadings.widget()));
            QVERIFY(reached.contains(w->txtNotes[1]->widget()));
        }
        w->cmbType.SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Week"));
        QCOMPARE(w->txtPlannerName.Text(), QStringLiteral("Practice Plan"));
    }

    // The Table menu's marks come from planner.ini in the launch folder and go back there at close.
    void settingsFileAtLoadAndClose_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<bool>>("marks");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("no file") << QByteArray() << QList<bool>{true, true, false}
                                 << QByteArray("True\r\nTrue\r\nFalse\r\n");
        QTest::newRow("numbers") << QByteArray("0\r\n-1\r\n2\r\n") << QList<bool>{false, true, true}
                                 << QByteArray("False\r\nTrue\r\nTrue\r\n");
        QTest::newRow("one line") << QByteArray("False\r\n") << QList<bool>{false, true, false}
                                  << QByteArray("False\r\nTrue\r\nFalse\r\n");
    }
    void settingsFileAtLoadAndClose()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<bool>, marks);
        QFETCH(QByteArray, written);
        PlannerFixture f;
        const QString ini = f.launchFolder() + QStringLiteral("planner.ini");
        if (!file.isEmpty())
            writeBytes(ini, file);
        frmPlanner &w = f.open();
        QCOMPARE((QList<bool>{w.mnuAutoNumber->Checked(), w.mnuSort->Checked(), w.mnuSortD->Checked()}), marks);
        QVERIFY(f.port().close());
        QCOMPARE(readBytes(ini), written);
        // No team window is open: the start panel comes back.
        QVERIFY(ChildWindow::live<frmAbout>(f.app()));
    }

    // Leaving the planner with a team open brings no start panel, also while the game window is
    // open and the Window menu lists it in place of the team window: the panel came up over the
    // team's games.
    void exitPlannerWithTheTeamOpen_data()
    {
        QTest::addColumn<bool>("gameWindow");
        QTest::newRow("team window") << false;
        QTest::newRow("game window open") << true;
    }
    void exitPlannerWithTheTeamOpen()
    {
        QFETCH(bool, gameWindow);
        PlannerFixture f;
        f.prompts().setLenient(true);
        Mainmenu &frame = f.app().mainmenu();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(openTheSampleTeam(f.t));
        QPointer<frmTeamsOpen> team = f.app().existing<frmTeamsOpen>();
        QVERIFY(team);
        if (gameWindow) {
            team->cmdNewGame->userClick();
            QVERIFY(LiveGameWindow(f.app()));
            QVERIFY(!frame.menuChangeWindow[1]->Visible());
        }
        if (QPointer<frmAbout> panel = ChildWindow::live<frmAbout>(f.app()))
            ChildWindow::close(f.app(), panel.data());

        frame.mnuPlanner->userClick();
        QPointer<frmPlanner> planner = f.window();
        QVERIFY(planner);
        ChildWindow::show(planner.data());
        QVERIFY(QTest::qWaitForWindowExposed(planner.data()));

        // File > Exit Planner chosen with the mouse in the open File menu. The planner goes once
        // its menu is done with the click: deleted beneath it (the Team button the exit presses
        // lets events run), the menu wrote into freed memory and the program crashed.
        QAction *exit = planner->mnuExit->action();
        auto *file = qobject_cast<QMenu *>(exit->parent());
        QVERIFY(file);
        file->popup(planner->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        const QPoint at = file->actionGeometry(exit).center();
        QTest::mouseMove(file, at);
        QTest::mouseClick(file, Qt::LeftButton, {}, at);
        QVERIFY(planner);
        QTRY_VERIFY(!f.window());
        QTRY_VERIFY(planner.isNull());

        QVERIFY(!ChildWindow::live<frmAbout>(f.app()));
        QVERIFY(team && team == f.app().existing<frmTeamsOpen>());
        QCOMPARE(LiveGameWindow(f.app()) != nullptr, gameWindow);
        QTRY_VERIFY(frame.GroupPushForm[Mainmenu::Team]->Value());
    }

    // A fresh window holds an unedited practice plan; changes mark it once; sheet builds never.
    void editedMark()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        const QString untitled = f.launchFolder() + QStringLiteral("untitled.pln");
        QCOMPARE(w.Tag(), untitled);
        QCOMPARE(w.cmbType.ListIndex(), 0);
        QVERIFY(!w.isEdited());
        editNotes(w);
        w.txtPlannerName.setText(QStringLiteral("Monday"));
        editNotes(w, 2);
        w.MarkPlanEdited();
        QCOMPARE(w.Tag(), untitled + QStringLiteral(" (edited)"));
        QCOMPARE(w.Caption(), QStringLiteral("PlenkPlanner ") + untitled + QStringLiteral(" (edited)"));

        // Switching the tabs rebuilds sheets and marks nothing.
        f.prompts().answerMsg(Answer::No, AskSave);
        w.cmbType.setListIndex(4);
        for (int n : {2, 3, 1})
            w.lblTabs[std::size_t(n)]->userClick();
        QVERIFY(!w.isEdited());
        QCOMPARE(w.currentSheetTag(), QStringLiteral("1"));
    }

    // Closing an edited plan asks; only a save that worked lets the window go.
    void closingAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the Save As dialog's answer, "" to cancel it
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("yes, saved") << int(Answer::Yes) << "week.pln" << true << true;
        QTest::newRow("yes, save cancelled") << int(Answer::Yes) << "" << false << false;
        QTest::newRow("yes, invalid name") << int(Answer::Yes) << "*.pln" << false << false;
        QTest::newRow("no") << int(Answer::No) << "" << true << false;
        QTest::newRow("cancel") << int(Answer::Cancel) << "" << false << false;
    }
    void closingAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        PlannerFixture f;
        frmPlanner &w = f.open();
        editNotes(w);
        f.prompts().answerMsg(answer, AskSave);
        if (answer == Answer::Yes) {
            f.prompts().answerSave(saveAs.isEmpty() ? QString() : f.t.dataFolder() + saveAs);
            if (saveAs == QLatin1String("*.pln"))
                f.prompts().answerMsg(Answer::OK, QStringLiteral("Please enter a valid file name for saving"));
        }
        QCOMPARE(f.port().close(), closed);
        QCOMPARE(f.window() == nullptr, closed);
        QCOMPARE(QFileInfo::exists(f.t.dataFolder() + QStringLiteral("week.pln")), written);
        if (!closed)
            QVERIFY(f.window()->isEdited());
    }

    // Cancel at the save question of an edited plan, asked by the planner's Exit button or by the
    // frame's close box, keeps the planner open and in front, its ribbon button down.
    void cancelledCloseKeepsThePlannerInFront_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit button") << false;
        QTest::newRow("close box") << true;
    }
    void cancelledCloseKeepsThePlannerInFront()
    {
        QFETCH(bool, closeBox);
        PlannerFixture f;
        Mainmenu &main = f.app().mainmenu();
        main.resize(1000, 720);
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.GroupPushForm[Mainmenu::Planner]->userClick();
        QPointer<frmPlanner> w = f.window();
        QVERIFY(w);
        QVERIFY(main.GroupPushForm[Mainmenu::Planner]->Value());
        QWidget *notes = w->txtNotes[1]->widget();
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral(" Run drills"));
        QVERIFY(w->isEdited());
        const QString text = w->txtNotes[1]->Text();

        f.prompts().answerMsg(Answer::Cancel, AskSave);
        if (closeBox)
            QVERIFY(!w->parentWidget()->close());
        else
            w->GroupPush3D1[0]->userClick();

        QVERIFY(w && f.window() == w.data());
        QVERIFY(w->isEdited());
        QCOMPARE(w->txtNotes[1]->Text(), text);
        QCOMPARE(main.mdiArea()->activeSubWindow(), w->parentWidget());
        QVERIFY(main.GroupPushForm[Mainmenu::Planner]->Value());
        QVERIFY(!QFileInfo::exists(f.t.dataFolder() + QStringLiteral("untitled.pln")));
    }

    // Each plan type's sheets: tab captions, notes, headings and first rows.
    void planTypeLayouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("headings2");
        QTest::addColumn<QStringList>("row1");
        QTest::newRow("practice") << 0 << QStringList{"Plan 1", "Plan 2", "Plan 3"}
                                  << QStringList{"Enter Practice Plan Description Here ", "Plan 2", "Plan 3"}
                                  << QStringList{"#", "Min", "StartTime", "EndTime", "Activity", "Coach", "Notes"}
                                  << QStringList{"1", "", "12:00 PM", "", "", "", ""};
        QTest::newRow("team schedule") << 1 << QStringList{"Game", "Practice", "Combined"}
                                       << QStringList{"Game Schedule", "Practice Schedule", "Combined Schedule"}
                                       << QStringList{"#", "Date", "Day", "Time", "Location", "Notes"}
                                       << QStringList{"1", "09/05/26", "", "", "", "", "", ""};
        QTest::newRow("league") << 2 << QStringList{"Teams", "Games", "Standings"}
                                << QStringList{"Teams", "Games", "Standings"}
                                << QStringList{"#", "Date", "Time", "Location", "Home", "Score", "Visitors", "Score",
                                               "Umpire", "Notes"}
                                << QStringList{"", "", "", "", "", "", ""};
        QTest::newRow("tryout") << 3 << QStringList{"Players", "Ratings", "Draft"}
                                << QStringList{"Players", "Ratings", "Draft"}
                                << QStringList{"#", "Name", "Team", "Rating", "Height", "Weight", "Position", "Speed",
                                               "Offense", "Defense", "Notes"}
                                << QStringList{"", "", "", "", "", "", "", ""};
        QTest::newRow("other") << 4 << QStringList{"Sheet1", "Sheet2", "Sheet3"}
                               << QStringList{"Sheet1", "Sheet2", "Sheet3"} << QStringList(7, QString())
                               << QStringList(7, QString());
    }
    void planTypeLayouts()
    {
        QFETCH(int, type);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, headings2);
        QFETCH(QStringList, row1);
        PlannerFixture f;
        frmPlanner &w = f.open();
        f.app().mainmenu().resize(900, 640);
        w.cmbType.setListIndex(type);
        QCOMPARE(w.cmbType.Tag(), QString::number(type));
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(w.lblTabs[std::size_t(n)]->Caption(), tabs.at(n - 1));
            QCOMPARE(w.txtNotes[std::size_t(n)]->Text(), notes.at(n - 1));
            QCOMPARE(f.grid(n).rows(), 2);
            QCOMPARE(f.grid(n).fixedRows(), 1);
            QCOMPARE(f.grid(n).colAlignment(0), int(GridModel::AlignCenter));
        }
        QCOMPARE(f.row(2, 0), headings2);
        QCOMPARE(f.row(1, 1), row1);
        QCOMPARE(w.mnuLeague->Visible(), type == 2);
        QCOMPARE(w.currentSheetTag(), QStringLiteral("1"));
        QVERIFY(!w.isEdited());

        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        w.lblTabs[2]->userClick();
        for (int n = 1; n <= 3; ++n)
            w.StatGrid[std::size_t(n)]->sync();
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/planner_type%1.png").arg(type)));
    }

    // Choosing another type asks about an edited plan; a save that did not happen keeps it.
    void switchingTypeAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<int>("shown");
        QTest::newRow("cancel") << int(Answer::Cancel) << false << 0;
        QTest::newRow("no") << int(Answer::No) << false << 2;
        QTest::newRow("yes, saved") << int(Answer::Yes) << true << 2;
        QTest::newRow("yes, save cancelled") << int(Answer::Yes) << false << 0;
    }
    void switchingTypeAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveWorks);
        QFETCH(int, shown);
        PlannerFixture f;
        frmPlanner &w = f.open();
        f.fill(1, {{"1", "20", "3:00 PM", "3:20 PM", "Warm up"}});
        editNotes(w);
        f.prompts().answerMsg(answer, AskSave);
        const QString saved = f.t.dataFolder() + QStringLiteral("mine.pln");
        if (answer == Answer::Yes)
            f.prompts().answerSave(saveWorks ? saved : QString());
        w.cmbType.setListIndex(2);
        QCOMPARE(w.cmbType.ListIndex(), shown);
        QCOMPARE(w.cmbType.Tag(), QString::number(shown));
        QCOMPARE(QFileInfo::exists(saved), saveWorks);
        if (shown == 0) {
            QVERIFY(w.isEdited());
            QCOMPARE(f.grid(1).textMatrix(1, 4), QStringLiteral("Warm up"));
        } else {
            QVERIFY(!w.isEdited());
            QCOMPARE(w.lblTabs[1]->Caption(), QStringLiteral("Teams"));
            // The new plan lies in a folder, also after the save emptied the work folder.
            const QString untitled = f.launchFolder() + QStringLiteral("untitled.pln");
            QCOMPARE(w.Tag(), untitled);
            QCOMPARE(w.Caption(), QStringLiteral("PlenkPlanner ") + untitled);
        }
        // The entry already shown asks nothing and changes nothing.
        const QString tag = w.Tag();
        w.cmbType.userChoose(shown);
        QCOMPARE(w.cmbType.ListIndex(), shown);
        QCOMPARE(w.Tag(), tag);
    }

    // Open a golden file, save it again unchanged in content: the same bytes.
    void openAndSave_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("practice, save") << "practice.pln" << 0 << false;
        QTest::newRow("league, save") << "league.pln" << 2 << false;
        QTest::newRow("practice, save as") << "practice.pln" << 0 << true;
    }
    void openAndSave()
    {
        QFETCH(QString, file);
        QFETCH(int, type);
        QFETCH(bool, saveAs);
        PlannerFixture f;
        frmPlanner &w = f.open();
        const QString path = f.t.copyFixture(data(file.toLatin1().constData()));
        f.prompts().answerOpen(path);
        f.press(2);
        QCOMPARE(w.Tag(), path);
        QCOMPARE(w.Caption(), QStringLiteral("PlenkPlanner ") + path);
        QCOMPARE(w.cmbType.ListIndex(), type);
        QCOMPARE(w.currentSheetTag(), QStringLiteral("1"));
        QVERIFY(!w.isEdited());
        if (type == 0) {
            QCOMPARE(w.txtNotes[1]->Text(), QStringLiteral("Tuesday practice\r\n\r\nBring the sleds\r\n"));
            QCOMPARE(f.grid(1).rows(), 4);
            QCOMPARE(f.grid(1).textMatrix(1, 5), QString::fromUtf8("Ren\u00e9e"));
            QCOMPARE(f.grid(3).rows(), 1);
        } else {
            QCOMPARE(w.lblTabs[2]->Caption(), QStringLiteral("Games"));
            QCOMPARE(w.leagueKey.emailAddress, QStringLiteral("scores@example.com"));
            QVERIFY(w.leagueKey.secondScheduleOption);
            QCOMPARE(f.grid(2).textMatrix(1, 4), QStringLiteral("Eagles"));
        }

        // Save with nothing changed says so and writes nothing.
        f.prompts().answerMsg(Answer::OK, QStringLiteral("No changes to save"));
        f.press(3);
        w.MarkPlanEdited();
        QString target = path;
        if (saveAs) {
            // A numeric extension is refused and the dialog comes again; a typed one is replaced.
            f.prompts().answerSave(f.t.dataFolder() + QStringLiteral("week.123"));
            f.prompts().answerMsg(Answer::OK, QStringLiteral("You cannot use numeric file extentions"));
            f.prompts().answerSave(f.t.dataFolder() + QStringLiteral("week.txt"));
            target = f.t.dataFolder() + QStringLiteral("week.pln");
            f.press(6);
        } else {
            f.press(3);
        }
        QCOMPARE(readBytes(target), readBytes(data(file.toLatin1().constData())));
        QCOMPARE(w.Tag(), target);
        QCOMPARE(w.Caption(), QStringLiteral("PlenkPlanner ") + target);
    }

    // Save on a plan never saved is Save As, proposing the untitled name in the work folder.
    void saveOnANewPlanSavesAs()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        f.app().record<ShellState>().WorkFolder = f.t.dataFolder();
        w.cmbType.setListIndex(4);
        f.prompts().answerSave(f.t.dataFolder() + QStringLiteral("sheets"));
        w.mnuSave->userClick();
        const ScriptedPrompts::Shown &dialog = f.prompts().shown().last();
        QCOMPARE(dialog.text, QStringLiteral("Save Planner File As"));
        QCOMPARE(dialog.dialog.filter, QStringLiteral("Planner Files (*.pln)|*.pln"));
        QCOMPARE(dialog.dialog.fileName, f.t.dataFolder() + QStringLiteral("untitled.pln"));
        const QString saved = f.t.dataFolder() + QStringLiteral("sheets.pln");
        QCOMPARE(w.Tag(), saved);
        const PlannerFileRead back = readPlannerFile(saved, PlanDocument(), QDate(2026, 9, 5));
        QVERIFY(back.status.ok());
        QCOMPARE(back.plan.type, PlanType::Other);
        QCOMPARE(back.plan.sheet(2).caption, QStringLiteral("Sheet2"));
        QCOMPARE(back.plan.sheet(2).notes, QStringLiteral("Sheet2\r\n"));
    }

    // The program's file dialog leaves the work folder without its trailing "/": the untitled
    // plan still lies in that folder, and Save As proposes it there.
    void untitledPlanAfterAnotherDialog_data()
    {
        QTest::addColumn<bool>("byNew"); // New, or a change of the plan's type
        QTest::newRow("new") << true;
        QTest::newRow("type") << false;
    }
    void untitledPlanAfterAnotherDialog()
    {
        QFETCH(bool, byNew);
        PlannerFixture f;
        frmPlanner &w = f.open();
        const QString folder = f.t.dataFolder() + QStringLiteral("brindlecap");
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("/notes.txt"), "x\r\n");
        answerFileDialog(f.t, folder, QStringLiteral("notes.txt"));
        FileChooserRequest request;
        request.FolderIsWorkFolder = true;
        ShowOpenDialog(f.app(), request);
        QCOMPARE(f.app().record<ShellState>().WorkFolder, folder);

        if (byNew)
            f.press(1);
        else
            w.cmbType.setListIndex(2);
        const QString untitled = folder + QStringLiteral("/untitled.pln");
        QCOMPARE(w.Tag(), untitled);
        QCOMPARE(w.Caption(), QStringLiteral("PlenkPlanner ") + untitled);

        editNotes(w);
        f.prompts().answerSave(folder + QStringLiteral("/week.pln"));
        w.mnuSave->userClick();
        const ScriptedPrompts::Shown &dialog = f.prompts().shown().last();
        QCOMPARE(dialog.text, QStringLiteral("Save Planner File As"));
        QCOMPARE(FileNames::withSlash(dialog.dialog.folder), folder + QLatin1Char('/'));
        QCOMPARE(dialog.dialog.fileName, untitled);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/week.pln")));
        QCOMPARE(w.Tag(), folder + QStringLiteral("/week.pln"));
    }

    // A save that cannot write keeps the old file and the mark; one that would break the file
    // on reading is refused before anything is written.
    void failedAndRefusedSaves()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        const QString path = f.t.copyFixture(data("practice.pln"));
        f.prompts().answerOpen(path);
        f.press(2);
        const QByteArray before = readBytes(path);

        w.txtNotes[1]->setText(QStringLiteral("Warm up\r\n:end:\r\nrun"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral(":end:"));
        f.press(3);
        QCOMPARE(readBytes(path), before);
        QVERIFY(w.isEdited());

        // A folder that has gone away since the plan was opened.
        w.txtNotes[1]->setText(QStringLiteral("Warm up"));
        const QString gone = f.t.dataFolder() + QStringLiteral("gone/practice.pln");
        w.setTag(gone + QStringLiteral(" (edited)"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral("Bad Save"));
        f.press(3);
        QVERIFY(!QFileInfo::exists(gone));
        QCOMPARE(w.Tag(), gone + QStringLiteral(" (edited)"));
        QCOMPARE(readBytes(path), before);

        // New after a refused Save As stays on the plan.
        f.prompts().answerMsg(Answer::Yes, AskSave);
        f.prompts().answerSave(f.t.dataFolder() + QStringLiteral("*.pln"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral("Please enter a valid file name for saving"));
        w.setTag(f.t.dataFolder() + QStringLiteral("untitled.pln (edited)"));
        f.press(1);
        QCOMPARE(w.txtNotes[1]->Text(), QStringLiteral("Warm up"));
        QVERIFY(w.isEdited());
    }

    // Save As to a place that cannot be written: the plan keeps the name it came with, in the
    // caption and for the next Save and the closing question, and no file of the new name is
    // made. With a name that can be written, Save As goes on as usual.
    void failedSaveAsKeepsThePlansName()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        const QString path = f.t.copyFixture(data("practice.pln"));
        f.prompts().answerOpen(path);
        f.press(2);
        const QByteArray before = readBytes(path);
        editNotes(w);
        const QString caption = w.Caption();
        QCOMPARE(caption, QStringLiteral("PlenkPlanner ") + path + QStringLiteral(" (edited)"));

        // A folder under a plain file: no one, root included, can write there.
        writeFile(f.t.dataFolder() + QStringLiteral("plain"), QByteArray("x"));
        const QString unwritable = f.t.dataFolder() + QStringLiteral("plain/week.pln");
        f.prompts().answerSave(unwritable);
        f.prompts().answerMsg(Answer::OK, QStringLiteral("Bad Save"));
        f.press(6);
        QCOMPARE(f.prompts().pending(), 0);
        QCOMPARE(w.Tag(), path + QStringLiteral(" (edited)"));
        QCOMPARE(w.Caption(), caption);
        QVERIFY(w.isEdited());
        QCOMPARE(readBytes(path), before);

        // The next Save writes the plan's own file.
        f.press(3);
        QCOMPARE(w.Tag(), path);
        QVERIFY(readBytes(path) != before);

        editNotes(w);
        const QString week = f.t.dataFolder() + QStringLiteral("week.pln");
        f.prompts().answerSave(week);
        f.press(6);
        QCOMPARE(w.Tag(), week);
        QVERIFY(QFileInfo::exists(week));
    }

    // New lays out the type shown afresh, named at once in the caption, in a WorkFolder that
    // keeps the launch folder's letter case.
    void newPlanKeepsFolderCase()
    {
        PlannerFixture f;
        const QString folder = f.t.launchFolder() + QStringLiteral("Plans/Fall");
        QDir().mkpath(folder);
        f.app().record<ShellState>().LaunchFolder = folder;
        f.app().record<ShellState>().WorkFolder.clear();
        frmPlanner &w = f.open();
        w.cmbType.setListIndex(1);
        f.fill(1, {{"1", "09/12/26", "Sat", "1:00 PM", "Away"}});
        editNotes(w);
        f.app().record<ShellState>().WorkFolder.clear();
        f.prompts().answerMsg(Answer::No, AskSave);
        f.press(1);
        const QString name = folder + QStringLiteral("/untitled.pln");
        QCOMPARE(w.Tag(), name);
        QCOMPARE(w.Caption(), QStringLiteral("PlenkPlanner ") + name);
        QCOMPARE(w.cmbType.ListIndex(), 1);
        QCOMPARE(f.grid(1).rows(), 2);
        QCOMPARE(f.grid(1).textMatrix(1, 4), QString());
        QCOMPARE(w.txtNotes[1]->Text(), QStringLiteral("Game Schedule"));
    }

    // A file from elsewhere with more rows than a grid holds and a fourth page: what fits stays,
    // and the user is told about the rest.
    void oversizeFileKeepsWhatFits()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        QByteArray bytes = ":next:Sheet1\r\n4:Other\r\n:end:\r\nA\tB\t\r\n";
        for (int r = 1; r <= 33000; ++r)
            bytes += QByteArray::number(r) + "\tx\t\r\n";
        bytes += ":KEY:\r\n:ENDKEY:\r\n";
        for (const char *page : {"Sheet2", "Sheet3", "Extra"})
            bytes += QByteArray(":next:") + page + "\r\n4:Other\r\n:end:\r\nC\tD\t\r\n1\t2\t\r\n:KEY:\r\n:ENDKEY:\r\n";
        const QString path = f.t.dataFolder() + QStringLiteral("big.pln");
        writeBytes(path, bytes);
        f.prompts().answerOpen(path);
        f.prompts().answerMsg(Answer::OK, QStringLiteral("were left out"));
        f.press(2);
        QCOMPARE(f.grid(1).rows(), int(GridModel::MaxRows));
        QCOMPARE(f.grid(1).textMatrix(GridModel::MaxRows - 1, 0), QString::number(GridModel::MaxRows - 1));
        QCOMPARE(f.grid(3).textMatrix(1, 1), QStringLiteral("2"));
        QCOMPARE(w.cmbType.ListIndex(), 4);
        QVERIFY(!w.isEdited());
        QVERIFY(f.prompts().lastMessage().contains(QStringLiteral("\"Sheet1\"")));
        QVERIFY(f.prompts().lastMessage().contains(QStringLiteral("only the first 3 are kept")));
        QCOMPARE(w.lblTabs[3]->Caption(), QStringLiteral("Sheet3"));
    }

    // Print: the page-break option goes on and the saved plan shows in the stat viewer, its
    // three sheets as tabs; No at the question shows the file as saved.
    void printShowsTheSavedPlan()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        const QString path = f.t.copyFixture(data("league.pln"));
        f.prompts().answerOpen(path);
        f.press(2);
        editNotes(w);
        f.prompts().answerMsg(Answer::No, AskSave);
        f.app().mainmenu().GroupPushForm[Mainmenu::Planner]->setValueQuiet(true);
        f.port().printDocument();
        QCOMPARE(PageBreakStatReports(f.app()), 1);
        frmListbox *viewer = LiveViewer(f.app());
        QVERIFY(viewer);
        QCOMPARE(viewer->lblTabs[0]->Caption().trimmed(), QStringLiteral("Teams"));
        QCOMPARE(viewer->lblTabs[1]->Caption().trimmed(), QStringLiteral("Games"));
        QCOMPARE(viewer->lblTabs[2]->Caption().trimmed(), QStringLiteral("Standings"));
        QVERIFY(w.isEdited());
        QCOMPARE(readBytes(path), readBytes(data("league.pln")));
    }

    // With no team open, the main window's Print moves the planner's plan to the stat viewer,
    // and the viewer's Print, the ribbon's Print and its Print Preview then put it on paper or
    // in the preview.
    void planPrintsWithoutATeam_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("viewer's Print") << QStringLiteral("menu");
        QTest::newRow("ribbon's Print") << QStringLiteral("print");
        QTest::newRow("ribbon's Print Preview") << QStringLiteral("preview");
    }
    void planPrintsWithoutATeam()
    {
        QFETCH(QString, how);
        PlannerFixture f;
        bool previewed = false;
        auto *recorder = new RecorderSurface;
        f.app().record<SystemPrinter>().surface.reset(recorder);
        Mainmenu &main = f.app().mainmenu();
        main.resize(1000, 720);
        main.show();
        QVERIFY(!main.teamShown());
        main.mnuPlanner->userClick();
        frmPlanner *w = f.window();
        QVERIFY(w);
        f.prompts().answerOpen(f.t.copyFixture(data("league.pln")));
        f.press(2);
        QVERIFY(main.GroupPushForm[Mainmenu::Planner]->Value());

        main.GroupEdit3D1[0]->userClick();
        frmListbox *viewer = LiveViewer(f.app());
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->lblTabs[0]->Caption().trimmed(), QStringLiteral("Teams"));
        QVERIFY(recorder->log().isEmpty());

        QApplication::setActiveWindow(viewer->window());
        viewer->activateWindow();
        QTRY_VERIFY(main.GroupPushForm[Mainmenu::Stats]->Value());
        f.prompts().clearShown();
        if (how == QLatin1String("menu")) {
            f.prompts().answerPrinterSetup(true);
            viewer->mnuPrint[1]->userClick();
        } else if (how == QLatin1String("print")) {
            main.GroupEdit3D1[0]->userClick();
        } else {
            QVERIFY(main.GroupEdit3D1[4]->Enabled());
            f.app().record<PreviewScript>().steps.push_back([&](frmPrintPreview &p) {
                previewed = p.isVisible();
                p.Command1[1]->userClick();
            });
            main.GroupEdit3D1[4]->userClick();
        }
        QCOMPARE(f.prompts().messages(), QStringList());
        QVERIFY(main.Help3D1->Value());
        if (how == QLatin1String("preview")) {
            QVERIFY(previewed);
        } else {
            QVERIFY(!recorder->pages().isEmpty());
            QVERIFY2(recorder->log().join(QLatin1Char('\n')).contains(QLatin1String("Eagles")),
                     qPrintable(recorder->log().join(QLatin1Char('\n'))));
        }
    }

    // Print of a plan never saved: the loader says the file is not there, and the report the
    // viewer was showing stays, its edits and name with it, with no save question first.
    void printOfUnsavedPlanKeepsTheViewersReport_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("report as loaded") << false;
        QTest::newRow("report edited") << true;
    }
    void printOfUnsavedPlanKeepsTheViewersReport()
    {
        QFETCH(bool, edited);
        PlannerFixture f;
        f.t.copyFixture(data("practice.pln"));
        f.app().service<ViewerPort>()->show();
        frmListbox *viewer = LiveViewer(f.app());
        QVERIFY(viewer);
        viewer->LoadReportIntoViewer(f.t.dataFolder(), QStringLiteral("practice.pln"));
        if (edited)
            viewer->currentHeadingBox().setText(viewer->currentHeadingBox().Text() + QStringLiteral("Late note"));
        const QString heading = viewer->currentHeadingBox().Text();
        const QString name = viewer->Tag();
        const GridModel &grid = viewer->GridStats.model();
        const int rows = grid.rows(), cols = grid.cols();
        QCOMPARE(grid.textMatrix(1, 4), QStringLiteral("Stretching"));

        frmPlanner &w = f.open();
        QVERIFY(w.Tag().endsWith(QLatin1String("untitled.pln")));
        f.prompts().clearShown();
        f.prompts().answerMsg(Answer::OK, QStringLiteral("File Not found."));
        f.press(4);
        QCOMPARE(f.prompts().pending(), 0);
        QCOMPARE(f.prompts().shown().size(), 1);
        QCOMPARE(f.prompts().shown().first().title, QStringLiteral("Warning ! Error #  53 encountered during execution"));
        QCOMPARE(viewer->currentHeadingBox().Text(), heading);
        QCOMPARE(viewer->Tag(), name);
        QCOMPARE(viewer->ReportEdited(), edited);
        QCOMPARE(grid.rows(), rows);
        QCOMPARE(grid.cols(), cols);
        QCOMPARE(grid.textMatrix(1, 4), QStringLiteral("Stretching"));
        QCOMPARE(viewer->lblTabs[0]->Caption().trimmed(), QStringLiteral("Plan 1"));
        QVERIFY(!viewer->GridStats.isHidden());
    }

    // Ratings: every player of the players sheet not yet rated is offered and added, the one
    // empty ratings row makes way, a row with ratings in it stays.
    void ratingsOffersMissingPlayers_data()
    {
        QTest::addColumn<QList<QStringList>>("ratings");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("fresh sheet") << QList<QStringList>{{}} << QStringList{"Ann", "bob", "Cy"};
        QTest::newRow("one rated row") << QList<QStringList>{{"", "Zed", "", "7"}}
                                       << QStringList{"Zed", "Ann", "bob", "Cy"};
        QTest::newRow("more rows than players")
            << QList<QStringList>{{"", "Bob"}, {"", "Ann"}, {"", "Dee"}, {"", "Eve"}}
            << QStringList{"Bob", "Ann", "Dee", "Eve", "bob", "Cy"};
    }
    void ratingsOffersMissingPlayers()
    {
        QFETCH(QList<QStringList>, ratings);
        QFETCH(QStringList, names);
        PlannerFixture f;
        frmPlanner &w = f.open();
        w.cmbType.setListIndex(3);
        f.fill(1, {{"4", "Ann"}, {"9", "bob"}, {"", ""}, {"11", "Cy"}, {"12", "Ann"}});
        f.fill(2, ratings);
        f.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to add the new players to the ratings page ?"));
        w.lblTabs[2]->userClick();
        QStringList got;
        for (int r = 1; r < f.grid(2).rows(); ++r)
            got << f.grid(2).textMatrix(r, 1);
        QCOMPARE(got, names);
        QCOMPARE(f.grid(2).textMatrix(f.grid(2).rows() - 1, 0), QStringLiteral("11"));
        QVERIFY(w.mnuRatings->Visible());
        QVERIFY(!w.isEdited());
        // Everyone rated: no question the next time.
        w.lblTabs[1]->userClick();
        w.lblTabs[2]->userClick();
    }

    // Draft lists the rated players without a team; Combined merges games and practices.
    void draftAndCombinedTabs()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        w.cmbType.setListIndex(3);
        f.fill(2, {{"1", "Ann", "Reds", "8"}, {"2", "Bob", "  ", "6"}, {"3", "Cy", "", "9"}});
        w.lblTabs[3]->userClick();
        QCOMPARE(f.grid(3).rows(), 3);
        QCOMPARE(f.row(3, 1), (QStringList{"", "Bob", "", "6"}));
        QCOMPARE(f.row(3, 2), (QStringList{"", "Cy", "", "9"}));

        w.cmbType.setListIndex(1);
        f.fill(1, {{"1", "09/12/26", "Sat", "1:00 PM", "Field", "Reds", "", ""}});
        f.fill(2, {{"1", "09/10/26", "Thu", "4:00 PM", "Gym", "Pads"}, {}});
        f.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to recreate the combined schedule?"));
        w.lblTabs[3]->userClick();
        QCOMPARE(f.grid(3).rows(), 2);
        f.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to recreate the combined schedule?"));
        w.lblTabs[3]->userClick();
        // The empty practice row is no practice: the game and the one practice alone.
        QCOMPARE(f.grid(3).rows(), 3);
        QList<QStringList> rows;
        for (int r = 1; r < 3; ++r)
            rows << f.row(3, r).mid(1);
        // The sort by date belongs to the Table commands; the rows themselves are these.
        QVERIFY(rows.contains(QStringList({"09/12/26", "Sat", "1:00 PM", "Field", "Reds", " ", " "})));
        QVERIFY(rows.contains(QStringList({"09/10/26", "Thu", "4:00 PM", "Gym", "Practice", " ", " Pads"})));
        QCOMPARE(f.grid(3).fixedRows(), 1);
        QVERIFY(!w.isEdited());
    }

    // Edit Headings frees the heading row of the current sheet only, with its note.
    void editHeadings()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        w.lblTabs[2]->userClick();
        f.prompts().answerMsg(Answer::OK, QStringLiteral("NOTE:  If you change the headings"));
        w.chkHeadings.userClick();
        QCOMPARE(f.grid(2).fixedRows(), 0);
        QCOMPARE(f.grid(1).fixedRows(), 1);
        QCOMPARE(f.grid(3).fixedRows(), 1);
        w.chkHeadings.userClick();
        QCOMPARE(f.grid(2).fixedRows(), 1);
    }

    void resizeRules_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("tips");
        QTest::addColumn<QString>("headings");
        QTest::addColumn<bool>("headingsShown");
        QTest::newRow("7900") << 7900 << true << "Edit Headings" << true;
        QTest::newRow("7899") << 7899 << false << "Edit Headings" << true;
        QTest::newRow("7164") << 7164 << false << "Headings" << true;
        QTest::newRow("6699") << 6699 << false << "Headings" << false;
    }
    void resizeRules()
    {
        QFETCH(int, width);
        QFETCH(bool, tips);
        QFETCH(QString, headings);
        QFETCH(bool, headingsShown);
        PlannerFixture f;
        frmPlanner &w = f.open();
        w.layOutControls(width, 6000);
        QCOMPARE(w.GroupPush3D1[5]->Visible(), tips);
        QCOMPARE(w.chkHeadings.Caption(), headings);
        QCOMPARE(w.chkHeadings.Width(), headings == QLatin1String("Headings") ? 1100 : 1545);
        QCOMPARE(w.chkHeadings.Visible(), headingsShown);
        QCOMPARE(w.Frame3D1.Width(), width - 325);
        QCOMPARE(w.panelPlanner.Height(), 6000 - 1400);
        // Within a pixel.
        QVERIFY(qAbs(w.StatGrid[2]->heightTwips() - (6000 - 1400 - w.txtNotes[1]->Height() - 300)) < 15);
        // Too small for the rules: the sizes that cannot be met are skipped, the rest still runs.
        w.layOutControls(100, 100);
        QVERIFY(!w.chkHeadings.Visible());
    }

    // Tips and Delete Row, and the main window's ways to the planner.
    void toolbarAndMainWindow()
    {
        PlannerFixture f;
        Mainmenu &m = f.app().mainmenu();
        m.mnuOpenPlanner->userClick();
        frmPlanner *w = f.window();
        QVERIFY(w);
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Planner"));

        w->cmbType.setListIndex(4);
        f.press(5);
        const Message *tips = f.app().existing<Message>();
        QVERIFY(tips);
        QCOMPARE(tips->windowTitle(), QStringLiteral("Glintwise: Using the PlenkPlanner"));
        QVERIFY(tips->Box.Text().contains(QStringLiteral("How to: Other\r\n\r\nTo create headings")));
        QVERIFY(tips->Box.Text().contains(QStringLiteral("future expansion.\r\n\r\n\r\n\r\nTo make a webpage")));

        f.fill(1, {{"a"}, {"b"}, {"c"}, {"d"}});
        f.grid(1).setRow(4);
        f.prompts().answerMsg(Answer::No, QStringLiteral("Ok to delete the entire contents of row  4"));
        f.press(7);
        QCOMPARE(f.grid(1).rows(), 5);

        // Exit closes the planner and releases its ribbon button.
        f.press(0);
        QVERIFY(!f.window());
        QVERIFY(!m.GroupPushForm[Mainmenu::Planner]->Value());

        // The start panel's league button shows the planner with a league plan.
        ShowMainMenuPanel(f.app(), 0);
        f.app().existing<frmAbout>()->cmdPracticePlan[2]->userClick();
        QVERIFY(f.window());
        QCOMPARE(f.window()->cmbType.ListIndex(), 2);
    }
};

BRINDLE_TEST(TestPlannerWindow)
#include "tst_window.moc"
