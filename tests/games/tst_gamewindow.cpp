#include "findcontrol.h"
#include "gamefixture.h"

#include "shell/mainmenu.h"
#include "team/gamelistfile.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

class TestGameWindow : public QObject {
    Q_OBJECT
private slots:
    // From the game list Tab goes to the line-up, as the status line says, and the arrow keys
    // there move among the game's players: the open game stays open.
    void tabFromTheGameListReachesTheLineup()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        w.lstGames.userClick(1);
        QCOMPARE(w.CurrentGameNumber, 2);
        w.lstGames.SetFocus();
        QVERIFY(w.lstGames.widget()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(w.lstOrder.widget()->hasFocus() || w.lstOrder.widget()->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                        : QStringLiteral("nothing")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(w.CurrentGameNumber, 2);
        QCOMPARE(w.lstGames.ListIndex(), 1);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Northgate"));
    }

    // Tab from the save button goes to the game list, as the button's hint says, then on through
    // the line-up and Add Player to Exit, and Shift+Tab walks back; with a new game begun the add
    // list stands in the game list's place.
    void tabFromTheSaveButtonReachesTheGameList_data()
    {
        QTest::addColumn<bool>("newGame");
        QTest::newRow("games listed") << false;
        QTest::newRow("new game begun") << true;
    }
    void tabFromTheSaveButtonReachesTheGameList()
    {
        QFETCH(bool, newGame);
        GameFixture f;
        frmGames &w = openShown(f);
        if (newGame) {
            w.cmdSaveGame.userClick();
            QVERIFY(w.lstAddPlayers.Visible());
            QVERIFY(!w.lstGames.Visible());
        }
        w.cmdSaveGame.SetFocus();
        if (!newGame)
            QCOMPARE(w.lblStatus.Caption(),
                     QStringLiteral("<Add Game> adds a new game. Click or tab to game list to view existing games"));
        const auto holds = [](const Control &control) {
            const QWidget *focus = QApplication::focusWidget();
            return focus && (focus == control.widget() || control.widget()->isAncestorOf(focus));
        };
        const QList<const Control *> walk = {newGame ? static_cast<const Control *>(&w.lstAddPlayers) : &w.lstGames,
                                             &w.lstOrder, &w.cmdAddPlayer, &w.cmdReturn};
        for (const Control *next : walk) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(holds(*next), qPrintable(next->widget()->objectName()));
        }
        for (qsizetype k = walk.size() - 2; k >= -1; --k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(holds(k >= 0 ? *walk[k] : static_cast<const Control &>(w.cmdSaveGame)));
        }
    }

    // The sample's three games listed by place, game 1 open, the settings mirrored.
    void opensOnTheFirstGame()
    {
        GameFixture f;
        f.t.app().record<ShellState>().session.StatChecking = QStringLiteral("0");
        frmGames &w = f.openGames();
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate", "3: Central"}));
        QCOMPARE(w.GameListCount, 3);
        QCOMPARE(w.lstGames.ListIndex(), 0);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(w.lblStatus.Caption(),
                 QStringLiteral("Game form: <ctrl><shift><X> to exit. <tab> to move. <shift><alt><?> help"));
        QCOMPARE(w.txtYourTeam.Text(), QStringLiteral("Riverside Hawks"));
        QCOMPARE(f.team().GamesFileName, QStringLiteral("sample.gam"));
        QCOMPARE(w.mnuGameType[8]->Caption(), QStringLiteral("&Stat Checking"));
        QVERIFY(!w.statChecking());
        QVERIFY(!w.StatChk3D3[0]->Value());
        QVERIFY(!f.t.app().record<ShellState>().session.statCheckingChanged);
        Mainmenu &main = f.t.app().mainmenu();
        QVERIFY(main.menuChangeWindow[2]->Visible());
        QVERIFY(!main.menuChangeWindow[1]->Visible());
        QCOMPARE(w.lblWeather.Caption(), QStringLiteral("Weather"));
        QCOMPARE(w.lblUserDef[20]->Caption(), QStringLiteral("User Def"));
        // The position lists: offensive and defensive ones apart, each with its two extras.
        QCOMPARE(w.cmbPosition[0]->List(w.cmbPosition[0]->ListCount() - 1), QStringLiteral("type in any position"));
        for (int k = 0; k < w.cmbPosition[1]->ListCount() - 2; ++k)
            QVERIFY(w.cmbPosition[1]->List(k).contains(QLatin1String("Def")));

        Mainmenu &frame = f.t.app().mainmenu();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(frame.grab().save(dir + QStringLiteral("/gamewindow.png")));
    }

    // The stat-checking toggle and its Utilities item show one setting: a change by either turns
    // both, tells the status line and stores the setting as changed; two changes end where
    // they began. Opening the window shows the stored setting without changing it.
    void statCheckingToggle_data()
    {
        QTest::addColumn<bool>("startOn");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("on, toggle") << true << false;
        QTest::newRow("on, menu") << true << true;
        QTest::newRow("off, toggle") << false << false;
        QTest::newRow("off, menu") << false << true;
    }
    void statCheckingToggle()
    {
        QFETCH(bool, startOn);
        QFETCH(bool, byMenu);
        GameFixture f;
        SessionSettings &session = f.t.app().record<ShellState>().session;
        session.StatChecking = startOn ? QStringLiteral("-1") : QStringLiteral("0");
        frmGames &w = f.openGames();
        RibbonButton &toggle = *w.StatChk3D3[0];
        QCOMPARE(findControl(&w, QStringLiteral("StatChk3D3(0)")), toggle.widget());
        QCOMPARE(toggle.Value(), startOn);
        QCOMPARE(w.mnuGameType[8]->Checked(), startOn);
        QVERIFY(!session.statCheckingChanged);

        for (const bool on : {!startOn, startOn}) {
            byMenu ? w.mnuGameType[8]->userClick() : toggle.userClick();
            QCOMPARE(toggle.Value(), on);
            QCOMPARE(w.mnuGameType[8]->Checked(), on);
            QCOMPARE(w.statChecking(), on);
            QCOMPARE(w.mnuGameType[8]->Caption(),
                     on ? QStringLiteral("&Stat checking (On)") : QStringLiteral("&Stat checking (Off)"));
            QCOMPARE(w.lblStatus.Caption(), on ? QStringLiteral("Stat checking has been enabled")
                                               : QStringLiteral("Stat checking has been disabled"));
            QCOMPARE(session.StatChecking, on ? QStringLiteral("-1") : QStringLiteral("0"));
            QVERIFY(session.statCheckingChanged);
        }
        // Code that sets the toggle runs the same steps.
        toggle.setValue(!startOn);
        QCOMPARE(w.mnuGameType[8]->Checked(), !startOn);
        QCOMPARE(session.StatChecking, startOn ? QStringLiteral("0") : QStringLiteral("-1"));
    }

    // The toggle's tip shows while the help button is down.
    void statCheckingTip()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.lblStatus.setCaption(QString());
        Mainmenu &main = f.t.app().mainmenu();
        main.Help3D1->setValueQuiet(false);
        w.StatChk3D3[0]->onMouseMove(0, 0, 5, 5);
        QCOMPARE(w.lblStatus.Caption(), QString());
        main.Help3D1->setValueQuiet(true);
        w.StatChk3D3[0]->onMouseMove(0, 0, 5, 5);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Stat checking is not available at this time"));
    }

    // The toggle lies on the header beside the game mode, its caption within it, clear of every
    // other control of the panel (the period box of game mode included, shown here).
    void statCheckingToggleClear()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.panelinnings->setVisible(true);
        QWidget *toggle = w.StatChk3D3[0]->widget();
        QCOMPARE(toggle->parentWidget(), w.GrpGameMode.widget()->parentWidget());
        QWidget *panel = toggle->parentWidget();
        QVERIFY(toggle->isVisibleTo(panel));
        const QRect place = toggle->geometry();
        QVERIFY(toggle->fontMetrics().horizontalAdvance(w.StatChk3D3[0]->Caption()) < place.width());
        const QRect mode = w.GrpGameMode.widget()->geometry();
        QVERIFY(place.bottom() < mode.top() && place.right() > mode.left() && place.left() < mode.right());
        for (QWidget *other : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != toggle && other->isVisibleTo(panel))
                QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
        }
    }

    // No game list: the file is made, the start box explains, and a new game is set up.
    void noGameListFile()
    {
        GameFixture f;
        QFile::remove(f.path(QStringLiteral("sample.gam")));
        writeFile(f.path(QStringLiteral("sample.def")), QByteArray("Weather\r\n").repeated(22));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Creating a New Game file ") + f.path(QStringLiteral("sample.gam")));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("There are 2 methods for entering games."));
        frmGames &w = f.openGames();
        QVERIFY(QFile::exists(f.path(QStringLiteral("sample.gam"))));
        QCOMPARE(QFileInfo(f.path(QStringLiteral("sample.gam"))).size(), 0);
        QCOMPARE(w.lstGames.ListCount(), 0);
        QCOMPARE(w.GameListCount, 0);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        const auto &shown = f.t.prompts().shown();
        QVERIFY(std::any_of(shown.begin(), shown.end(), [](const ScriptedPrompts::Shown &s) {
            return s.title == QLatin1String("Before You Start") &&
                   s.text.contains(QLatin1String("Nimbulate Mode: Press Nimbulate to enter from a LIVE Game/Video"));
        }));
    }

    // A game list that cannot be made (here a folder stands under its name; its data folder gone
    // does the same): the Game button tells the error and the window goes again, rather than
    // standing empty; the team's own stat names are not written over with the defaults.
    void gameListThatCannotBeMadeClosesTheWindow()
    {
        GameFixture f;
        QFile::remove(f.path(QStringLiteral("sample.gam")));
        QVERIFY(QDir().mkpath(f.path(QStringLiteral("sample.gam"))));
        QByteArray def = "Wind\r\n";
        for (int k = 0; k < 21; ++k)
            def += "Own" + QByteArray::number(k) + "\r\n";
        writeFile(f.path(QStringLiteral("sample.def")), def);
        frmTeamsOpen *team = LiveTeamWindow(f.t.app());
        QVERIFY(team);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Creating a New Game file ") + f.path(QStringLiteral("sample.gam")));
        f.t.prompts().answerMsg(Answer::OK);
        team->cmdNewGame->userClick();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(f.t.prompts().shown().last().title.startsWith(QLatin1String("Warning ! Error #")));
        QVERIFY(!f.t.app().service<GameWindowPort>()->isOpen());
        QVERIFY(!LiveGameWindow(f.t.app()));
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.def"))), def);
    }

    // A list that ends inside its second entry: the message, and the cut entry keeps its
    // place so that later games keep their numbers.
    void cutShortGameList()
    {
        GameFixture f;
        const QStringList lines = QString::fromLatin1(readBytes(f.path(QStringLiteral("sample.gam")))).split(QStringLiteral("\r\n"));
        writeFile(f.path(QStringLiteral("sample.gam")), (lines.mid(0, 4).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + f.path(QStringLiteral("sample.gam")));
        frmGames &w = f.openGames();
        QCOMPARE(w.GameListCount, 2);
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate"}));
    }

    // A game list saved again from a text editor in UTF-8 behind the byte-order mark: the
    // opponents keep their letters in the game list, in the game shown and in the list the
    // reports read; the mark stood in front of the first game's number and each accented
    // letter showed as two.
    void gameListInUtf8BehindItsMark()
    {
        GameFixture f;
        QByteArray bytes = readBytes(f.path(GameFile));
        bytes.replace("Northgate", "Nørthgåte");
        writeFile(f.path(GameFile), "\xEF\xBB\xBF" + bytes);
        frmGames &w = f.openGames();
        QCOMPARE(f.t.prompts().messages(), QStringList());
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", QString::fromUtf8("2: Nørthgåte"), "3: Central"}));
        w.lstGames.userClick(1);
        QCOMPARE(w.txtTeam.Text(), QString::fromUtf8("Nørthgåte"));
        w.lstGames.userClick(0);
        QCOMPARE(w.lblGameNumber.Text(), QStringLiteral("1"));
        GameList heads;
        QVERIFY(GameListFile(f.path(GameFile)).readGameHeads(heads).ok());
        QCOMPARE(heads.entries.size(), 3);
        QCOMPARE(heads.entries[0].field(1), QStringLiteral("1"));
        QCOMPARE(heads.entries[1].opponent(), QString::fromUtf8("Nørthgåte"));
    }

    // A short .def: the message, and the file made whole at once; the names read stand, the
    // rest keep their defaults; closing writes all 22 lines.
    void userStatNamesFile()
    {
        GameFixture f;
        QByteArray def = "Wind\r\n";
        for (int k = 0; k < 9; ++k)
            def += "Name" + QByteArray::number(k) + "\r\n";
        writeFile(f.path(QStringLiteral("sample.def")), def);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a new defaults file for User Definable Stats.") +
                                                f.path(QStringLiteral("sample.def")));
        frmGames &w = f.openGames();
        QCOMPARE(f.t.prompts().shown().first().title, QStringLiteral("Creating User Defined Stats"));
        QCOMPARE(w.lblWeather.Caption(), QStringLiteral("Wind"));
        QCOMPARE(w.lblUserDef[8]->Caption(), QStringLiteral("Name8"));
        QCOMPARE(w.lblUserDef[9]->Caption(), QStringLiteral("Clipping"));
        // The file the message names stands from then on, for the stat filter to read.
        const QStringList made = QString::fromLatin1(readBytes(f.path(QStringLiteral("sample.def")))).split(QStringLiteral("\r\n"));
        QCOMPARE(made.size(), 23);
        QCOMPARE(made[9], QStringLiteral("Name8"));
        QCOMPARE(made[10], QStringLiteral("Clipping"));
        w.lblUserDef[20]->setCaption(QStringLiteral("Pancakes"));

        QVERIFY(f.t.app().service<GameWindowPort>()->close());
        QVERIFY(!LiveGameWindow(f.t.app()));
        const QStringList written = QString::fromLatin1(readBytes(f.path(QStringLiteral("sample.def")))).split(QStringLiteral("\r\n"));
        QCOMPARE(written.size(), 23); // 22 lines, each ended
        QCOMPARE(written[0], QStringLiteral("Wind"));
        QCOMPARE(written[10], QStringLiteral("Clipping"));
        QCOMPARE(written[21], QStringLiteral("Pancakes"));
        Mainmenu &main = f.t.app().mainmenu();
        QVERIFY(!main.menuChangeWindow[2]->Visible());
        QVERIFY(main.menuChangeWindow[1]->Visible());
    }

    // Unsaved player stats keep the window open, by Exit and by any other close.
    void refusesToCloseWithUnsavedPlayer()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        w.mnuReturn_Click();
        QVERIFY(LiveGameWindow(f.t.app()) == &w);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        QVERIFY(!f.t.app().service<GameWindowPort>()->close());
        QVERIFY(LiveGameWindow(f.t.app()) == &w);
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("N");
        w.mnuReturn_Click();
        QVERIFY(!LiveGameWindow(f.t.app()));
    }

    // A header edit kept with Cancel at the game list's save question is saved by the window's
    // closing as any header edit is, by the Exit button and by the close box; dropped unasked,
    // the time typed was gone.
    void headerEditKeptByCancelIsSavedAtTheClose_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit button") << false;
        QTest::newRow("close box") << true;
    }
    void headerEditKeptByCancelIsSavedAtTheClose()
    {
        QFETCH(bool, closeBox);
        GameFixture f;
        frmGames &w = f.openGames();
        w.lstGames.userClick(0);
        QCOMPARE(w.CurrentGameNumber, 1);
        QWidget *time = w.txtRunsGiven[2]->widget();
        time->setFocus();
        w.txtRunsGiven[2]->setText(QString());
        QTest::keyClicks(time, QStringLiteral("6:30 PM"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));

        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Save Changes For The Game Against Lakeview"));
        w.lstGames.userClick(1);
        QCOMPARE(w.CurrentGameNumber, 1);
        QCOMPARE(w.txtRunsGiven[2]->Text(), QStringLiteral("6:30 PM"));
        QCOMPARE(linesOf(f.path(GameFile)).at(0).section(QLatin1Char('|'), 3, 3), QStringLiteral("7:00 PM"));

        f.t.prompts().setLenient(true);
        if (closeBox)
            QVERIFY(w.subWindow()->close());
        else
            w.cmdReturn.userClick();
        QTRY_VERIFY(!LiveGameWindow(f.t.app()));
        QCOMPARE(linesOf(f.path(GameFile)).at(0).section(QLatin1Char('|'), 3, 3), QStringLiteral("6:30 PM"));
    }

    // A click on another game while a player's stats are unsaved is refused, and the list
    // shows the open game selected again, not the game clicked.
    void clickOnAnotherGameWithUnsavedStatsKeepsTheOpenOneSelected()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        Mainmenu &main = f.t.app().mainmenu();
        main.show();
        w.subWindow()->show();
        w.lstGames.setListIndex(2);
        QCOMPARE(w.CurrentGameNumber, 3);
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        auto *list = qobject_cast<QListWidget *>(w.lstGames.widget());
        QVERIFY(list);
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualItemRect(list->item(1));
        QVERIFY(!item.isEmpty());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCoreApplication::processEvents();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(w.CurrentGameNumber, 3);
        QCOMPARE(w.lstGames.ListIndex(), 2);
        QCOMPARE(list->currentRow(), 2);
        QVERIFY(list->item(2)->isSelected());
        QVERIFY(!list->item(1)->isSelected());
    }

    // View > Game Number rounds halves to even and selects nothing for any other answer.
    void viewGameNumber_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("selected");
        QTest::newRow("2.5") << "2.5" << 1;
        QTest::newRow("3") << "3" << 2;
        QTest::newRow("3.5") << "3.5" << 0; // game 4 does not exist
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("text") << "two" << 0;
        QTest::newRow("huge") << "99999999" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void viewGameNumber()
    {
        QFETCH(QString, answer);
        QFETCH(int, selected);
        GameFixture f;
        frmGames &w = f.openGames();
        f.t.prompts().answerInput(answer, QStringLiteral("Enter Game Number "));
        w.mnuFirstGame_Click(2);
        QCOMPARE(w.lstGames.ListIndex(), selected);
    }

    // An opponent named with an "&" keeps it in the heading over the stat pages, for the game
    // and for each player of it; the heading showed "Smith  Sons", the "&" taken as a key mark.
    // The user's names of the stats and of the header field keep theirs too.
    void namesShowAnAmpersand()
    {
        GameFixture f;
        setStoredField(f, 1, 2, QStringLiteral("Smith & Sons~H"));
        QStringList def = linesOf(f.path(QStringLiteral("sample.def")));
        def[0] = QStringLiteral("Wind & Temp");
        def[4] = QStringLiteral("Strips & Forced");
        writeFile(f.path(QStringLiteral("sample.def")), (def.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        frmGames &w = f.openGames();
        const auto shown = [](Label &label) { return qobject_cast<QLabel *>(label.widget())->text(); };
        QCOMPARE(shown(w.lblStats), QStringLiteral(" Team Stats vs Smith & Sons"));
        w.lstOrder.userClick(0);
        QCOMPARE(shown(w.lblStats), QStringLiteral(" Marcus Bell vs Smith & Sons"));
        QCOMPARE(shown(w.lblWeather), QStringLiteral("Wind & Temp"));
        QCOMPARE(shown(*w.lblUserDef[3]), QStringLiteral("Strips & Forced"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestGameWindow)
#include "tst_gamewindow.moc"
