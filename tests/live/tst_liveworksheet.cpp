#include "livefixture.h"
#include "liveplays.h"

#include "live/livegamestate.h"
#include "live/worksheetfile.h"
#include "live/worksheetsettings.h"
#include "shell/mainmenu.h"
#include "platform/numtext.h"
#include "platform/twips.h"

#include <QDir>
#include <QTest>
#include <cmath>

// Opening the live worksheet from the game window, its files between uses, closing and deleting
// it, the opponent's roster and the help.

namespace {

QStringList lines(const QString &path)
{
    return linesOf(path);
}

// Types into a spot box and presses Enter, as the user does.
void enterSpot(frmLiveGame &w, int index, const QString &text)
{
    w.txtLocation[size_t(index)]->setText(text);
    int enter = KeyCode::Return;
    w.txtLocation_KeyPress(index, enter);
}

} // namespace

class TestLiveWorksheet : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Tests that show no window leave nothing behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A game without a worksheet: the lists from the game window and the defaults, Kickoff
    // down, the opening spots and no questions (the team has three games).
    void opensTheSelectedGame()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Brindlecap Live Game Worksheet: 2"));
        QCOMPARE(w.lblGameNumber.Caption(), QStringLiteral("2"));
        QVERIFY(w.grpPlayType[3]->Value());
        QCOMPARE(w.lblPlayType.Caption(), QStringLiteral("Kickoff"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("35:L"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("20 R"));
        QVERIFY(w.grpDirection[1]->Value());
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1"));
        QCOMPARE(w.GroupQuarter[1]->Tag(), QStringLiteral("1"));
        QCOMPARE(w.lblOffensiveTeam[0]->Caption(), l.games->txtYourTeam.Text());
        QCOMPARE(w.lblOffensiveTeam[1]->Caption(), l.games->txtTeam.Text());
        QCOMPARE(w.lblAbb[0]->Caption(), l.games->txtYourTeam.Text().left(3));
        QCOMPARE(w.ClockNotStarted, 1);
        QStringList own = items(*w.cmbTeam[0]);
        QCOMPARE(own.first(), QString());
        QCOMPARE(own.mid(own.size() - 2), (QStringList{"------------", "Add Player.."}));
        QCOMPARE(items(*w.cmbTeam[1]).mid(0, 4), (QStringList{"", "Opponents", "00 Player", "1 Player"}));
        QCOMPARE(items(*w.cmbTeam[1]).last(), QStringLiteral("99 Player"));
        QCOMPARE(items(*w.cmbPlay[1]).size(), 22);
        QCOMPARE(items(*w.cmbPlay[1]).last(), QStringLiteral("Add.."));
        QCOMPARE(items(w.cmbFormation).size(), 11);
        QCOMPARE(w.cmbFormation.Text(), QStringLiteral("Formation"));
        QCOMPARE(items(w.lstPenalty).size(), 19);
        QCOMPARE(w.GridEvents->model().rows(), 1);
        QCOMPARE(gridRow(w, 0).first(), QStringLiteral("#"));
        QCOMPARE(gridRow(w, 0).last(), QStringLiteral("Pos"));
        for (const auto *log : {w.txtHistory[0].get(), w.txtHistory[1].get(), w.txtHistory[2].get()})
            QVERIFY(log->Text().isEmpty());
        // The preferences stand at their defaults without a settings file.
        QVERIFY(w.mnuSound->Checked() && w.mnuFormations->Checked() && w.mnuTabletMode[1]->Checked());
        QVERIFY(!w.mnuStartClock->Checked() && !w.mnuSort->Checked());
        QVERIFY(l.prompts().messages().isEmpty());
        QVERIFY(l.games->GrpGameMode.Value());
    }

    // Reopened, the yards box holds the gain between the saved spots, as it did when the
    // worksheet closed: the display's changes of possession leave it alone, and the next play
    // is not logged with yards it never made.
    void reopenedYardsAreTheSavedSpotsGain_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("gain");
        QTest::newRow("on the opponent's 35, no gain yet") << 1 << "35 R" << "35 R" << " 0";
        QTest::newRow("a gain of 5 attacking left") << 0 << "30 L" << "25 L" << " 5";
        QTest::newRow("in our own half") << 1 << "20 L" << "32 L" << " 12";
    }
    void reopenedYardsAreTheSavedSpotsGain()
    {
        QFETCH(int, direction);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, gain);
        LiveFixture l;
        QString yards;
        {
            frmLiveGame &w = l.open(2);
            w.grpPlayType[0]->setValue(true);
            w.grpDirection[size_t(direction)]->setValue(true);
            enterSpot(w, 0, from);
            enterSpot(w, 1, to);
            yards = w.txtYards.Text();
            QCOMPARE(yards, gain);
            l.closeWorksheet();
        }
        frmLiveGame &w = l.open(2);
        QCOMPARE(w.txtLocation[0]->Text(), QString(from).replace(' ', ':'));
        QCOMPARE(w.txtLocation[1]->Text(), QString(to).replace(' ', ':'));
        QCOMPARE(w.txtYards.Text(), yards);
    }

    // Reopened after a play, the score columns of the event grid keep the teams' abbreviations
    // as their headings rather than going back to "H" and "V".
    void reopenedGridKeepsTheScoreHeadings()
    {
        LiveFixture l;
        QString home, visitor;
        {
            frmLiveGame &w = liveplays::openGame(l);
            liveplays::situation(w, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20:L"), QStringLiteral("20:L"));
            liveplays::describe(w, liveplays::Run, {QStringLiteral("Gain")}, QStringLiteral("4"));
            liveplays::submit(w);
            home = w.GridEvents->model().textMatrix(0, 4);
            visitor = w.GridEvents->model().textMatrix(0, 5);
            QVERIFY(!home.isEmpty() && home != QLatin1String("H"));
            QVERIFY(!visitor.isEmpty() && visitor != QLatin1String("V"));
            l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
            l.prompts().answerMsg(Answer::Yes, QStringLiteral("OK To Save Changes For The Game Against"));
            l.closeWorksheet();
        }
        frmLiveGame &w = l.open(1);
        QCOMPARE(w.GridEvents->model().rows(), 2);
        QCOMPARE(w.GridEvents->model().textMatrix(0, 4), home);
        QCOMPARE(w.GridEvents->model().textMatrix(0, 5), visitor);
        QCOMPARE(w.GridEvents->model().textMatrix(0, 3), QStringLiteral("Clock"));
        QCOMPARE(w.GridEvents->model().textMatrix(0, 6), QStringLiteral("Down"));
        liveplays::closeGame(l, w);
    }

    void firstGameShowsTheSetUpTip()
    {
        LiveFixture l;
        while (l.games->lstGames.ListCount() > 1)
            l.games->lstGames.RemoveItem(l.games->lstGames.ListCount() - 1);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Open the Opponent by tapping the [Oppnt] button"));
        l.open(1);
        QCOMPARE(l.prompts().shown().last().title, QStringLiteral("New Game Setup"));
    }

    // A worksheet saved in overtime reopens with the overtime button down, as the periods 1 to 4
    // do, and no time-out given again: read to the letter the first quarter showed down while
    // the plays went on being logged in overtime.
    void reopensInOvertime()
    {
        LiveFixture l;
        {
            frmLiveGame &w = l.open(2);
            l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
            l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
            w.GroupQuarter[5]->userClick();
            QCOMPARE(w.GroupQuarter[1]->Tag(), QStringLiteral("5"));
            QCOMPARE(w.txtTimeOuts[0]->Text(), QStringLiteral("4"));
            l.closeWorksheet();
        }
        l.prompts().clearShown();
        frmLiveGame &w = l.open(2);
        QVERIFY(l.prompts().messages().isEmpty());
        QCOMPARE(w.GroupQuarter[1]->Tag(), QStringLiteral("5"));
        QVERIFY(w.GroupQuarter[5]->Value());
        QVERIFY(!w.GroupQuarter[1]->Value());
        QCOMPARE(w.txtTimeOuts[0]->Text(), QStringLiteral("4"));
        QCOMPARE(w.txtTimeOuts[1]->Text(), QStringLiteral("4"));
        l.closeWorksheet();
    }

    // A drive saved in the third quarter past midfield, attacking left, comes back as it was
    // saved: no end-of-quarter question, the spots where they were, no extra possession.
    void reopensAsSaved()
    {
        LiveFixture l;
        {
            frmLiveGame &w = l.open(2);
            l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
            l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
            w.GroupQuarter[3]->setValue(true);
            w.grpDirection[0]->setValue(true);
            enterSpot(w, 0, QStringLiteral("30 L"));
            enterSpot(w, 1, QStringLiteral("25 L"));
            w.txtDown.setText(QStringLiteral("2nd"));
            w.txtToGo.setText(QStringLiteral("5"));
            w.lblTime.setCaption(QStringLiteral("7:31"));
            w.txtPossession[0]->setText(QStringLiteral("3"));
            w.txtPossession[1]->setText(QStringLiteral("2"));
            w.txtScore[0]->setText(QStringLiteral("7"));
            w.txtPossessionTime[0]->setText(QStringLiteral("9:12"));
            w.lblNoPlays.setCaption(QStringLiteral("4"));
            w.lblTotalYards.setCaption(QStringLiteral("38"));
            w.txtHistory[0]->setText(QStringLiteral("newest\r\nolder"));
            w.txtHistory[1]->setText(QStringLiteral("opponent line"));
            w.txtHistory[2]->setText(QStringLiteral("posted line"));
            GridModel &grid = w.GridEvents->model();
            grid.setRows(2);
            grid.setTextMatrix(1, 0, QStringLiteral("1"));
            grid.setTextMatrix(1, 11, QStringLiteral("Complete"));
            QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("30:L"));
            l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
            l.closeWorksheet();
        }
        QVERIFY(!l.worksheet());
        QVERIFY(!l.games->GrpGameMode.Value());
        QVERIFY(QFile::exists(l.path(QStringLiteral("sample.l2"))));
        QCOMPARE(lines(l.path(QStringLiteral("sample.clk"))).size(), 23);

        l.prompts().clearShown();
        frmLiveGame &w = l.open(2);
        QVERIFY(l.prompts().messages().isEmpty());
        QCOMPARE(w.GroupQuarter[1]->Tag(), QStringLiteral("3"));
        QVERIFY(w.GroupQuarter[3]->Value());
        QVERIFY(w.grpDirection[0]->Value());
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("30:L"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("25:L"));
        QCOMPARE(w.txtDown.Text(), QStringLiteral("2nd"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("5"));
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("7:31"));
        QCOMPARE(w.txtPossession[0]->Text(), QStringLiteral("3"));
        QCOMPARE(w.txtPossession[1]->Text(), QStringLiteral("2"));
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("7"));
        QCOMPARE(w.txtPossessionTime[0]->Text(), QStringLiteral("9:12"));
        QCOMPARE(w.lblNoPlays.Caption(), QStringLiteral("4"));
        QCOMPARE(w.lblTotalYards.Caption(), QStringLiteral("38"));
        QVERIFY(w.txtPossession[0]->Tag().isEmpty());
        QCOMPARE(w.txtHistory[0]->Text(), QStringLiteral("newest\r\nolder"));
        QCOMPARE(w.txtHistory[1]->Text(), QStringLiteral("opponent line"));
        QCOMPARE(w.txtHistory[2]->Text(), QStringLiteral("posted line"));
        QCOMPARE(w.GridEvents->model().rows(), 2);
        QCOMPARE(gridRow(w, 1)[11], QStringLiteral("Complete"));
        QVERIFY(w.grpPlayType[0]->Value());
        // The images stand on the loaded yard lines, to the twip that halving their width rounds.
        QVERIFY(std::abs(w.imgSpot.Left() + w.imgSpot.Width() / 2.0 - 30 * w.twipsPerYard()) <= 1);
        QVERIFY(std::abs(w.imgBall.Left() + w.imgBall.Width() / 2.0 - 25 * w.twipsPerYard()) <= 1);
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
        l.closeWorksheet();
    }

    // A damaged file whose value part runs on shows its message once, then loads the logs.
    void surplusLinesAreReportedOnce()
    {
        LiveFixture l;
        QStringList file = worksheetFileLines(LiveGameState());
        file.insert(45, QStringLiteral("stray 1"));
        file.insert(46, QStringLiteral("stray 2"));
        file.insert(47, QStringLiteral("stray 3"));
        QByteArray bytes;
        for (const QString &line : file)
            bytes += line.toLatin1() + "\r\n";
        writeFile(l.path(QStringLiteral("sample.l1")), bytes);
        l.prompts().answerMsg(Answer::OK, QStringLiteral(" looking for posted stat log"));
        l.open(1);
        QCOMPARE(l.prompts().messages().count(QStringLiteral(" looking for posted stat log")), 1);
        l.closeWorksheet();
    }

    // A file cut short inside its first 23 lines keeps every value up to the cut; the rest
    // keep the opening's values, and no message is shown.
    void shortFileKeepsWhatItHolds_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("own team's figures") << 8;
        QTest::newRow("down and distance") << 17;
        QTest::newRow("up to the quarter") << 22;
    }
    void shortFileKeepsWhatItHolds()
    {
        QFETCH(int, lines);
        LiveFixture l;
        LiveGameState saved;
        saved.possessions = {"3", "2"};
        saved.firstDowns = {"5", "4"};
        saved.score = {"14", "10"};
        saved.plays = {"20", "18"};
        saved.possessionTime = {"9:12", "7:40"};
        saved.down = "3rd";
        saved.toGo = " 6";
        saved.gameClock = "4:07";
        saved.ballFrom = "42:L";
        saved.quarter = "3";
        QByteArray bytes;
        for (const QString &line : worksheetFileLines(saved).mid(0, lines))
            bytes += line.toLatin1() + "\r\n";
        writeFile(l.path(QStringLiteral("sample.l1")), bytes);
        frmLiveGame &w = l.open(1);
        QVERIFY(l.prompts().messages().isEmpty());
        QCOMPARE(w.txtPossession[0]->Text(), QStringLiteral("3"));
        QCOMPARE(w.txtFirstDowns[0]->Text(), QStringLiteral("5"));
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("14"));
        QCOMPARE(w.txtPlays[0]->Text(), QStringLiteral("20"));
        QCOMPARE(w.txtPossessionTime[0]->Text(), QStringLiteral("9:12"));
        const bool second = lines >= 17;
        QCOMPARE(w.txtScore[1]->Text(), second ? QStringLiteral("10") : QStringLiteral("0"));
        QCOMPARE(w.txtPossessionTime[1]->Text(), second ? QStringLiteral("7:40") : QStringLiteral("0"));
        if (second) {
            QCOMPARE(w.txtDown.Text(), QStringLiteral("3rd"));
            QCOMPARE(w.txtToGo.Text(), QStringLiteral(" 6"));
        }
        const bool quarter = lines >= 22;
        QCOMPARE(w.lblTime.Caption() == QLatin1String("4:07"), quarter);
        QCOMPARE(w.txtLocation[0]->Text(), quarter ? QStringLiteral("42:L") : QStringLiteral("35:L"));
        QCOMPARE(w.GroupQuarter[1]->Tag(), quarter ? QStringLiteral("3") : QStringLiteral("1"));
        QVERIFY(w.txtHistory[0]->Text().isEmpty());
        l.closeWorksheet();
    }

    // A worksheet that cannot be written says so, naming the file, and asks before it closes
    // unsaved: Yes ends the live scoring; No keeps the worksheet open with the live scoring on,
    // from its close box, from End Live in the game window and from the game window's Exit
    // alike, so that the save can be tried again once the disk has room.
    void failedSaveSaysSo_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("End Live") << QStringLiteral("End Live");
        QTest::newRow("game window Exit") << QStringLiteral("Exit");
    }
    void failedSaveSaysSo()
    {
        QFETCH(QString, way);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        const QString path = l.path(QStringLiteral("sample.l1"));
        QVERIFY(QDir().mkpath(path));
        const QString ask = QStringLiteral("Close the live worksheet without saving it?");
        const auto tryToClose = [&] {
            if (way == QLatin1String("End Live"))
                l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to end Live Scoring?"));
            l.prompts().answerMsg(Answer::OK, QStringLiteral("The live worksheet could not be saved to ") + path);
            l.prompts().answerMsg(Answer::No, ask);
            if (way == QLatin1String("close box"))
                l.closeWorksheet();
            else if (way == QLatin1String("End Live"))
                l.games->cmdNimbulate->userClick();
            else
                l.games->mnuReturn->userClick();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };

        tryToClose();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(l.worksheet(), &w);
        QVERIFY(!w.isClosing());
        QVERIFY(l.games->GrpGameMode.Value());
        QVERIFY(l.f.t.app().service<GameWindowPort>()->isOpen());

        l.prompts().answerMsg(Answer::OK, QStringLiteral("The live worksheet could not be saved to ") + path);
        l.prompts().answerMsg(Answer::Yes, ask);
        l.closeWorksheet();
        QCOMPARE(l.prompts().pending(), 0);
        QVERIFY(!l.worksheet());
        QVERIFY(!l.games->GrpGameMode.Value());
    }

    // The preferences and the window's place go into the team's settings file and come back.
    void preferencesComeBack()
    {
        LiveFixture l;
        {
            frmLiveGame &w = l.open(1);
            w.mnuFormations->userClick();
            w.mnuStartClock->userClick();
            w.mnuTabletMode[1]->userClick();
            w.mnuAutoPlays->userClick();
            QVERIFY(w.cmdClock[4]->Visible());
            l.closeWorksheet();
        }
        const QStringList file = lines(l.path(QStringLiteral("sample.clk")));
        QCOMPARE(file.size(), 23);
        QCOMPARE(file[8], QStringLiteral("False"));  // formations
        QCOMPARE(file[11], QStringLiteral("False")); // tablet mode
        QCOMPARE(file[17], QStringLiteral("False")); // labels on tap
        QCOMPARE(file[21], QStringLiteral("True"));  // clock on events
        frmLiveGame &w = l.open(1);
        QVERIFY(!w.mnuFormations->Checked());
        QVERIFY(!w.cmbFormation.Visible());
        QVERIFY(w.cmdClock[4]->Visible());
        QVERIFY(w.mnuStartClock->Checked());
        QVERIFY(!w.mnuTabletMode[1]->Checked());
        QVERIFY(!w.mnuAutoPlays->Checked());
        QVERIFY(w.mnuSound->Checked());
        l.closeWorksheet();
    }

    // The window comes back at the size and place it was closed at, frame and all, however
    // often it is closed and opened again (its frame, unknown while it opens, is taken to be the
    // main window's).
    void keepsItsPlaceAndSize()
    {
        LiveFixture l;
        Mainmenu &main = l.f.t.app().mainmenu();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QRect first;
        for (int round = 0; round < 3; ++round) {
            frmLiveGame &w = l.open(1);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCoreApplication::processEvents();
            QVERIFY(w.frameGeometry() != w.geometry());
            if (round == 0) {
                w.resize(w.width() - 40, w.height() - 30);
                w.move(40, 30);
                QCoreApplication::processEvents();
                first = w.frameGeometry();
            }
            QCOMPARE(w.frameGeometry(), first);
            l.closeWorksheet();
        }
    }

    // Kept on a larger screen, the worksheet's size is cut to this screen's: it opens wholly on
    // the screen and nearly as large, not at its design size, and a second opening without a
    // change brings the same place back.
    void largerThanTheScreenIsCutToIt_data()
    {
        QTest::addColumn<double>("widthOver");
        QTest::addColumn<double>("heightOver");
        QTest::newRow("wider") << 6000.0 << -1500.0;
        QTest::newRow("taller") << -1500.0 << 6000.0;
        QTest::newRow("both, placed far out") << 9000.0 << 9000.0;
    }
    void largerThanTheScreenIsCutToIt()
    {
        QFETCH(double, widthOver);
        QFETCH(double, heightOver);
        LiveFixture l;
        Mainmenu &main = l.f.t.app().mainmenu();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QRect area = main.screen()->availableGeometry();
        const QString clk = l.path(QStringLiteral("sample.clk"));
        {
            frmLiveGame &w = l.open(1);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            l.closeWorksheet();
        }
        WorksheetSettingsRead kept = readWorksheetSettings(clk);
        QCOMPARE(kept.linesRead, 23);
        kept.settings.width = pixelsToTwips(area.width()) + widthOver;
        kept.settings.height = pixelsToTwips(area.height()) + heightOver;
        kept.settings.left = widthOver > 8000 ? pixelsToTwips(area.width()) / 2 : 600;
        kept.settings.top = heightOver > 8000 ? pixelsToTwips(area.height()) / 2 : 450;
        QVERIFY(writeWorksheetSettings(clk, kept.settings));

        QRect first;
        for (int round = 0; round < 2; ++round) {
            frmLiveGame &w = l.open(1);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCoreApplication::processEvents();
            const QRect frame = w.frameGeometry();
            QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                          .arg(frame.x())
                                                          .arg(frame.y())
                                                          .arg(frame.width())
                                                          .arg(frame.height())));
            const int wantWidth = widthOver > 0 ? area.width() : twipsToPixels(int(kept.settings.width));
            const int wantHeight = heightOver > 0 ? area.height() : twipsToPixels(int(kept.settings.height));
            QVERIFY2(frame.width() >= wantWidth - 40, qPrintable(QString::number(frame.width())));
            QVERIFY2(frame.height() >= wantHeight - 60, qPrintable(QString::number(frame.height())));
            if (round == 0)
                first = frame;
            else
                QCOMPARE(frame, first);
            l.closeWorksheet();
        }
    }

    // A settings file that ends before the window's place is applied (an older or damaged one)
    // leaves the worksheet as wide as the main window, as with no file: it kept its design size.
    void shortSettingsFileTakesTheMainWindowsWidth_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("no file") << 0;
        QTest::newRow("12 lines") << 12;
        QTest::newRow("21 lines") << 21;
    }
    void shortSettingsFileTakesTheMainWindowsWidth()
    {
        QFETCH(int, lines);
        LiveFixture l;
        Mainmenu &main = l.f.t.app().mainmenu();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QString clk = l.path(QStringLiteral("sample.clk"));
        if (lines > 0) {
            WorksheetSettings s;
            s.clockSetTime = QStringLiteral("12:00");
            s.width = 9000;
            s.height = 8000;
            s.top = 600;
            s.left = 600;
            QVERIFY(writeWorksheetSettings(clk, s));
            QStringList kept = linesOf(clk).mid(0, lines);
            QFile file(clk);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write((kept.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
            file.close();
            QCOMPARE(readWorksheetSettings(clk).linesRead, lines);
        } else {
            QFile::remove(clk);
        }
        frmLiveGame &w = l.open(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        const int room = main.screen()->availableGeometry().width();
        QCOMPARE(w.frameGeometry().width(), std::min(main.frameGeometry().width(), room));
        l.closeWorksheet();
    }

    // Delete starts the game's worksheet again at the opening kickoff; the file is gone.
    void deleteStartsAgain()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.txtScore[0]->setText(QStringLiteral("14"));
        w.txtTimeOuts[1]->setText(QStringLiteral("1"));
        w.txtByPeriod[2]->setText(QStringLiteral("7"));
        w.txtHistory[1]->setText(QStringLiteral("opponent line"));
        QVERIFY(w.SaveWorksheet());
        QVERIFY(QFile::exists(l.path(QStringLiteral("sample.l1"))));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("delete the current worksheet for game number 1?"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Game Worksheet Cleared."));
        w.mnuDeleteWorksheet_Click();
        QVERIFY(!QFile::exists(l.path(QStringLiteral("sample.l1"))));
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("0"));
        QCOMPARE(w.txtTimeOuts[1]->Text(), QStringLiteral("3"));
        QCOMPARE(w.txtByPeriod[2]->Text(), QStringLiteral("0"));
        QVERIFY(w.txtHistory[1]->Text().isEmpty());
        QCOMPARE(w.GridEvents->model().rows(), 1);
        QVERIFY(w.grpPlayType[3]->Value());
        QCOMPARE(w.GroupQuarter[1]->Tag(), QStringLiteral("1"));
        QCOMPARE(w.txtLocation[0]->Text(), w.txtLocation[1]->Text());
        QCOMPARE(NumText::Val(w.txtLocation[0]->Text()), 40.0);
        // The lists were filled again, not doubled.
        QCOMPARE(items(*w.cmbTeam[1]).size(), 102);
        QCOMPARE(items(w.lstPenalty).size(), 19);
        l.closeWorksheet();
    }

    // The opponent's players and plays from the opponent's own team file.
    void opponentRoster()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        const QString opponent = l.f.t.copyFixture(QStringLiteral(TEST_DATA_DIR "/opponent.tm"), QStringLiteral("north.tm"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Select a Brindlecap team file for the opposing team."));
        l.prompts().answerOpen(opponent);
        w.cmdOpponent_Click();
        QCOMPARE(w.cmdOpponent.Tag(), opponent);
        const QStringList players = items(*w.cmbTeam[1]);
        QCOMPARE(players.mid(0, 2), (QStringList{"", "Opponents"}));
        QCOMPARE(players.mid(players.size() - 2), (QStringList{"------------", "Add Player.."}));
        QVERIFY(players.size() > 4);
        QCOMPARE(items(*w.cmbPlay[1]).first(), QString());
        QVERIFY(!w.lblOffensiveTeam[1]->Caption().isEmpty());
        l.closeWorksheet();
        // The path is kept with the worksheet and the roster comes back with it.
        frmLiveGame &again = l.open(1);
        QCOMPARE(items(*again.cmbTeam[1]), players);
        // Its plays head the play list, which gets no second blank entry.
        const QStringList plays = items(*again.cmbPlay[1]);
        QCOMPARE(plays.count(QString()), 1);
        QCOMPARE(plays.first(), QString());
        QVERIFY(plays.contains(QStringLiteral("Sweep Right")));
        l.closeWorksheet();
    }

    // The opponent's team file in a folder named with letters beyond Windows-1252 is found again
    // when the worksheet is opened again; a folder the code page names keeps the file as it was.
    void opponentRosterFromAnyFolderComesBack_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("code page letters") << QString::fromUtf8("Mönchengladbach") << false;
        QTest::newRow("polish") << QString::fromUtf8("Łódź Lions") << true;
    }
    void opponentRosterFromAnyFolderComesBack()
    {
        QFETCH(QString, folder);
        QFETCH(bool, utf8);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        QVERIFY(QDir().mkpath(l.path(folder)));
        const QString opponent = l.path(folder + QStringLiteral("/north.tm"));
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/opponent.tm"), opponent));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Select a Brindlecap team file for the opposing team."));
        l.prompts().answerOpen(opponent);
        w.cmdOpponent.userClick();
        const QStringList players = items(*w.cmbTeam[1]);
        QVERIFY(players.size() > 4);
        l.closeWorksheet();

        frmLiveGame &again = l.open(1);
        QCOMPARE(again.cmdOpponent.Tag(), opponent);
        QCOMPARE(items(*again.cmbTeam[1]), players);
        l.closeWorksheet();
        QCOMPARE(readBytes(l.path(QStringLiteral("sample.l1"))).startsWith("\xEF\xBB\xBF"), utf8);
    }

    // A damaged file chosen as the opponent's team (no bytes, random bytes) lists no names from
    // it and says that it is no team file, as for a file that cannot be read.
    void aDamagedOpponentFileListsNoNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("random bytes") << QByteArray("N\xe9\0rth|1|\r\n\x01|||\r\nA\0l|2|~~~~~~~~~|~~~7\r\n", 39);
    }
    void aDamagedOpponentFileListsNoNames()
    {
        QFETCH(QByteArray, bytes);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        const QString opponent = l.path(QStringLiteral("north.tm"));
        QFile file(opponent);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const QString caption = w.lblOffensiveTeam[1]->Caption();
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Select a Brindlecap team file for the opposing team."));
        l.prompts().answerOpen(opponent);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("An error occured trying to open the Opponents Team File.  "
                                                         "Make sure this file was created with Brindlecap"));
        w.cmdOpponent_Click();
        QCOMPARE(items(*w.cmbTeam[1]), (QStringList{"", "Opponents", "------------", "Add Player.."}));
        QCOMPARE(items(*w.cmbPlay[1]), QStringList{QString()});
        QCOMPARE(w.lblOffensiveTeam[1]->Caption(), caption);
        l.closeWorksheet();
    }

    // The manual is a document of the install folder; a missing one is named as tried.
    void manualAndAbout()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        const QString tried = QDir(l.f.t.app().installFolder()).filePath(QStringLiteral("livegame.doc"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Problem loading help file ") + tried
                                              + QStringLiteral("  Try opening this file on your own"));
        w.mnuLiveManual->userClick();
        writeFile(tried, "manual");
        w.mnuLiveManual->userClick();
        QCOMPARE(l.f.t.launcher().requests.last().target, tried);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Brindlecap LiveGame"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Live Game will allow you to input stats"));
        w.mnuAbout->userClick();
        QCOMPARE(l.prompts().shown().last().title, QStringLiteral("General Scoring Instructions"));
        l.closeWorksheet();
    }

    // Switching the game mode off, or closing the game window, closes the worksheet, which
    // keeps its file.
    void theGameWindowClosesIt()
    {
        LiveFixture l;
        l.open(1);
        l.games->GrpGameMode.setValue(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!l.worksheet());
        QVERIFY(QFile::exists(l.path(QStringLiteral("sample.l1"))));
        QVERIFY(QFile::remove(l.path(QStringLiteral("sample.l1"))));
        l.open(1);
        QWidget *frame = l.games->parentWidget() ? l.games->parentWidget() : l.games;
        frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!l.worksheet());
        QVERIFY(QFile::exists(l.path(QStringLiteral("sample.l1"))));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveWorksheet)
#include "tst_liveworksheet.moc"
