#include "gamefixture.h"

#include "shell/mainmenu.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>

namespace {

const QString AddGame = QStringLiteral("&Add Game");
const QString SaveGame = QStringLiteral("&Save Game");
const QString SavePlayer = QStringLiteral("&Save Player");

// The game window shown as openShown() leaves it, showing game 1's opponent (in the
// opponent list too) against the sample team.
frmGames &openShownWithTeams(GameFixture &f)
{
    frmGames &w = openShown(f);
    bool listed = false;
    for (int i = 0; i < w.txtTeam.ListCount(); ++i)
        listed = listed || w.txtTeam.List(i) == QLatin1String("Lakeview");
    if (!listed)
        w.txtTeam.AddItem(QStringLiteral("Lakeview"));
    // Set again so that the box selects the item, which may only now be listed.
    w.txtTeam.setTextQuiet(QStringLiteral("Lakeview"));
    w.txtYourTeam.setTextQuiet(QStringLiteral("Riverside Hawks"));
    return w;
}

// Control names as the tables give them: a header box's index, or a control's name.
Control &controlNamed(frmGames &w, const QString &name)
{
    bool number = false;
    const int index = name.toInt(&number);
    if (number)
        return *w.txtRunsGiven[index];
    if (name == QLatin1String("txtTeam"))
        return w.txtTeam;
    if (name == QLatin1String("lstAddPlayers"))
        return w.lstAddPlayers;
    if (name == QLatin1String("txtAtBats0"))
        return *w.txtAtBats[0];
    if (name == QLatin1String("cmbField"))
        return w.cmbField;
    return w.cmbWeather;
}

void setAutoHelp(GameFixture &f, bool on)
{
    f.t.app().mainmenu().Help3D1->setValueQuiet(on);
    f.t.app().record<ShellState>().session.AutoHelp = on;
}

} // namespace

class TestHeaderEntry : public QObject {
    Q_OBJECT
private slots:
    // What a key filter keeps out stays out, whatever else is typed around it.
    void keyFilters_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("opponent's score: letters and a minus") << "0" << "1a-2" << "12";
        QTest::newRow("opponent's score: backspace") << "0" << "12\b" << "1";
        QTest::newRow("period box: separators") << "3" << "7|~,x" << "7";
        QTest::newRow("overtime box: a colon") << "14" << "1:0" << "10";
        QTest::newRow("possessions: a colon is kept") << "15" << "1:2y" << "1:2";
        QTest::newRow("time of possession") << "18" << "24:20," << "24:20";
        QTest::newRow("date: separators only") << "1" << "09|/05~/08,a" << "09/05/08a";
        QTest::newRow("time: separators only") << "2" << "6:00 pm|" << "6:00 pm";
        QTest::newRow("opponent: separators") << "txtTeam" << "North|~,gate" << "Northgate";
        QTest::newRow("field: bar and comma") << "cmbField" << "Oak|Park, ~1" << "OakPark ~1";
        QTest::newRow("weather: bar and comma") << "cmbWeather" << "Rain,|Wind" << "RainWind";
    }
    void keyFilters()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        Control &control = controlNamed(w, box);
        if (auto *t = dynamic_cast<TextBox *>(&control))
            t->setTextQuiet(QString());
        else
            static_cast<ComboBox &>(control).setTextQuiet(QString());
        control.userType(typed);
        if (auto *t = dynamic_cast<TextBox *>(&control))
            QCOMPARE(t->Text(), text);
        else
            QCOMPARE(static_cast<ComboBox &>(control).Text(), text);
    }

    void enterMovesTheFocus_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("shown"); // a control made visible first
        QTest::addColumn<QString>("to");
        QTest::newRow("opponent's score") << "0" << "" << "15";
        QTest::newRow("date") << "1" << "" << "2";
        QTest::newRow("time") << "2" << "" << "txtTeam";
        QTest::newRow("opponent") << "txtTeam" << "" << "0";
        QTest::newRow("opponent's 1st quarter") << "3" << "" << "4";
        QTest::newRow("own 1st quarter") << "4" << "" << "5";
        QTest::newRow("opponent's 2nd overtime") << "13" << "" << "14";
        QTest::newRow("own 2nd overtime, nothing else shown") << "14" << "" << "3";
        QTest::newRow("own 2nd overtime, players to add") << "14" << "lstAddPlayers" << "lstAddPlayers";
        QTest::newRow("own 2nd overtime, a stat entry open") << "14" << "txtAtBats0" << "txtAtBats0";
        QTest::newRow("possessions") << "15" << "" << "16";
        QTest::newRow("own possessions") << "16" << "" << "17";
        QTest::newRow("time of possession") << "17" << "" << "18";
        QTest::newRow("own time of possession") << "18" << "" << "3";
    }
    void enterMovesTheFocus()
    {
        QFETCH(QString, from);
        QFETCH(QString, shown);
        QFETCH(QString, to);
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        w.txtRunsGiven[1]->setTextQuiet(QStringLiteral("09/05/08"));
        if (!shown.isEmpty()) {
            w.imgToolbar_Click(0);
            controlNamed(w, shown).setVisible(true);
            controlNamed(w, shown).setEnabled(true);
        }
        Control &start = controlNamed(w, from);
        start.SetFocus();
        QVERIFY(start.widget()->hasFocus());
        start.userType(QStringLiteral("\r"));
        QVERIFY2(controlNamed(w, to).widget()->hasFocus(),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                        : QStringLiteral("nothing")));
        if (auto *t = dynamic_cast<TextBox *>(&start))
            QVERIFY(!t->Text().contains(QLatin1Char('\r')));
    }

    // Tab walks the header as it reads and Shift+Tab walks it back: the boxes that are never
    // typed (game number, own team, own score) are passed over, so neither key is held at the
    // opponent box.
    void tabWalksTheHeader()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        const QStringList order = {"1", "2", "cmbGameType", "txtTeam", "0", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                                   "15", "16", "17", "18"};
        auto widgetOf = [&w](const QString &name) -> QWidget * {
            if (name == QLatin1String("cmbGameType"))
                return w.cmbGameType.widget();
            return controlNamed(w, name).widget();
        };
        auto holds = [](QWidget *box) {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == box || box->isAncestorOf(focus));
        };
        w.txtRunsGiven[1]->SetFocus();
        QVERIFY(holds(w.txtRunsGiven[1]->widget()));
        for (qsizetype k = 1; k < order.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(holds(widgetOf(order[k])), qPrintable(QStringLiteral("Tab from %1").arg(order[k - 1])));
        }
        for (qsizetype k = order.size() - 1; k > 0; --k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(holds(widgetOf(order[k - 1])), qPrintable(QStringLiteral("Shift+Tab from %1").arg(order[k])));
        }
    }

    // An opponent with "&" in his name: the status line and the heading show it as typed,
    // not with the "&" taken for an access key ("Smith  Sons").
    void ampersandInTheOpponentShows()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        w.cmdSaveGame.userClick(); // Add Game
        QCOMPARE(w.cmdSaveGame.Caption(), SaveGame);
        const QString name = QStringLiteral("Smith & Sons");
        auto shown = [](const Label &label) { return qobject_cast<const QLabel *>(label.widget())->text(); };
        w.txtTeam.SetFocus();
        w.txtTeam.userType(name);
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("OK To Add < Smith & Sons > to your opponent list ?"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(w.txtRunsGiven[0]->widget()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(w.txtRunsGiven[3]->widget()->hasFocus());
        QVERIFY2(shown(w.lblStatus).startsWith(QStringLiteral("Enter total points for Smith & Sons for")),
                 qPrintable(shown(w.lblStatus)));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes\rFor The Game Against Smith & Sons"));
        w.cmdSaveGame.userClick();
        QCOMPARE(w.cmdSaveGame.Caption(), AddGame);
        QCOMPARE(items(w.lstGames).last(), QStringLiteral("4: Smith & Sons"));
        QCOMPARE(shown(w.lblStats), QStringLiteral(" Team Stats vs Smith & Sons"));
    }

    // A date left with Tab is checked when the game is saved: a day that does not exist is
    // refused with the date box's own message and nothing is written; once mended, it saves.
    void saveChecksTheDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("30 February") << "02/30/26";
        QTest::newRow("month 13") << "13/01/26";
        QTest::newRow("letters") << "next friday";
        QTest::newRow("empty") << "";
    }
    void saveChecksTheDate()
    {
        QFETCH(QString, typed);
        GameFixture f;
        frmGames &w = openShown(f);
        const QByteArray before = readBytes(f.path(GameFile));
        w.cmdSaveGame.userClick(); // Add Game
        TextBox &date = *w.txtRunsGiven[1];
        date.SetFocus();
        date.setSelStart(0);
        date.setSelLength(date.Text().size());
        date.userType(typed.isEmpty() ? QStringLiteral("\b") : typed);
        QCOMPARE(date.Text(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(w.txtTeam.widget()->isAncestorOf(QApplication::focusWidget()) || w.txtTeam.widget()->hasFocus());
        w.txtTeam.userType(QStringLiteral("Lakeview"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes\rFor The Game Against Lakeview"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Bad Date Entered"));
        w.cmdSaveGame.userClick();
        QCOMPARE(readBytes(f.path(GameFile)), before);
        QCOMPARE(w.cmdSaveGame.Caption(), SaveGame);
        QCOMPARE(items(w.lstGames).size(), 3);

        date.SetFocus();
        date.setSelStart(0);
        date.setSelLength(date.Text().size());
        date.userType(QStringLiteral("02/28/26"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes\rFor The Game Against Lakeview"));
        w.cmdSaveGame.userClick();
        QCOMPARE(w.cmdSaveGame.Caption(), AddGame);
        QCOMPARE(items(w.lstGames).last(), QStringLiteral("4: Lakeview"));
        QCOMPARE(storedLines(f)[9].split(QLatin1Char('|'))[2], QStringLiteral("02/28/26"));
    }

    // Enter in the date box names the weekday; a text that is no date stops there.
    void enterInTheDateBox_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("label");
        QTest::newRow("2008") << "09/05/08" << "Friday";
        QTest::newRow("2000") << "01/15/00" << "Saturday";
        QTest::newRow("1950") << "01/01/50" << "Sunday";
        QTest::newRow("no date") << "13/45/09" << "";
        QTest::newRow("empty") << "" << "";
    }
    void enterInTheDateBox()
    {
        QFETCH(QString, date);
        QFETCH(QString, label);
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        w.lblDate.setCaption(QStringLiteral("Date"));
        TextBox &box = *w.txtRunsGiven[1];
        box.setTextQuiet(date);
        box.SetFocus();
        if (label.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Bad Date Entered"));
        box.userType(QStringLiteral("\r"));
        QCOMPARE(w.lblDate.Caption(), label.isEmpty() ? QStringLiteral("Date") : label);
        QCOMPARE(box.widget()->hasFocus(), label.isEmpty());
        QCOMPARE(w.txtRunsGiven[2]->widget()->hasFocus(), !label.isEmpty());
        QCOMPARE(box.Text(), date);
    }

    // A game moved to another day by typing its date and leaving the box with Tab or a click
    // names the new day at once, as Enter does; read to the letter the label kept the old day
    // ("Saturday" over a Friday) until the game was saved. A text that is no date leaves it.
    void leavingTheDateBoxNamesTheDay_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("label");
        QTest::newRow("Tab, into the new year") << "01/08/27" << false << "Friday";
        QTest::newRow("click on the time, a leap day") << "02/29/28" << true << "Tuesday";
        QTest::newRow("Tab, no day of the calendar") << "02/29/27" << false << "Saturday";
    }
    void leavingTheDateBoxNamesTheDay()
    {
        QFETCH(QString, date);
        QFETCH(bool, click);
        QFETCH(QString, label);
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        w.lblDate.setCaption(QStringLiteral("Saturday"));
        TextBox &box = *w.txtRunsGiven[1];
        QTest::mouseClick(box.widget(), Qt::LeftButton);
        QVERIFY(box.widget()->hasFocus());
        box.setSelStart(0);
        box.setSelLength(box.Text().size());
        box.userType(date);
        QWidget *time = w.txtRunsGiven[2]->widget();
        if (click)
            QTest::mouseClick(time, Qt::LeftButton);
        else
            QTest::keyClick(box.widget(), Qt::Key_Tab);
        QVERIFY(!box.widget()->hasFocus());
        QCOMPARE(box.Text(), date);
        QCOMPARE(w.lblDate.Caption(), label);
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    // While a player's line is pending, Enter in the opponent's score opens the first cell.
    void enterInTheScoreWhileAPlayerIsPending()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        w.cmdSaveGame.setCaption(SavePlayer);
        w.lblAtbats[0]->setEnabled(true);
        w.txtRunsGiven[0]->SetFocus();
        w.txtRunsGiven[0]->userType(QStringLiteral("\r"));
        QCOMPARE(w.txtAtBats[0]->Tag(), QStringLiteral("0"));
        QVERIFY(w.txtAtBats[0]->widget()->hasFocus());
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("label");
        const int up = Qt::Key_Up, down = Qt::Key_Down;
        QTest::newRow("score up") << 0 << "5" << up << "6" << "Date";
        QTest::newRow("score down at 0") << 0 << "0" << down << "0" << "Date";
        QTest::newRow("period down at 0") << 3 << "0" << down << "0" << "Date";
        QTest::newRow("period up from empty") << 8 << "" << up << "1" << "Date";
        QTest::newRow("possessions down") << 16 << "12" << down << "11" << "Date";
        QTest::newRow("a negative period floored by any key") << 5 << "-4" << int(Qt::Key_Shift) << "0" << "Date";
        QTest::newRow("possession minutes down below 0") << 17 << "0:30" << down << "0:0" << "Date";
        QTest::newRow("possession minutes up") << 18 << "5:07" << up << "6:07" << "Date";
        QTest::newRow("date up into a leap day") << 1 << "02/28/08" << up << "02/29/08" << "Friday";
        QTest::newRow("date down into a leap day") << 1 << "03/01/08" << down << "02/29/08" << "Friday";
        QTest::newRow("no date to step") << 1 << "soon" << up << "soon" << "Date";
        QTest::newRow("time up") << 2 << "06:00 pm" << up << "6:15 PM" << "Date";
        QTest::newRow("other keys leave a time alone") << 2 << "06:00 pm" << int(Qt::Key_Shift) << "06:00 pm"
                                                        << "Date";
    }
    void arrowKeys()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, result);
        QFETCH(QString, label);
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        w.lblDate.setCaption(QStringLiteral("Date"));
        TextBox &t = *w.txtRunsGiven[box];
        t.setTextQuiet(text);
        t.SetFocus();
        t.userKey(Qt::Key(key));
        QCOMPARE(t.Text(), result);
        QCOMPARE(w.lblDate.Caption(), label);
        QVERIFY(t.widget()->hasFocus());
    }

    // The spinner stands at the right edge of the box the mouse passed over last, steps that
    // box once, rests at 0 again and hands the focus back to the box.
    void spinner_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("result");
        QTest::newRow("period up") << 5 << "3" << true << "4";
        QTest::newRow("score down at 0") << 0 << "0" << false << "0";
        QTest::newRow("possessions down") << 15 << "10" << false << "9";
        QTest::newRow("possession seconds up") << 17 << "0:59" << true << "1:00";
        QTest::newRow("possession seconds down below 0:00") << 18 << "0:00" << false << "0:0";
        QTest::newRow("date up") << 1 << "12/31/07" << true << "01/01/08";
        QTest::newRow("time down") << 2 << "12:00 AM" << false << "11:45 PM";
    }
    void spinner()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(QString, result);
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        TextBox &t = *w.txtRunsGiven[box];
        ScrollBar &bar = *w.vscrollRunsGiven[0];
        t.setTextQuiet(text);
        int changes = 0;
        const auto change = t.onChange;
        t.onChange = [&] {
            ++changes;
            change();
        };
        t.onMouseMove(0, 0, 0, 0);
        QVERIFY(bar.Visible());
        QCOMPARE(bar.Tag(), QString::number(box));
        QCOMPARE(bar.Left() + bar.Width(), t.Left() + t.Width());
        QCOMPARE(bar.Top(), t.Top());
        if (up)
            bar.userStepUp();
        else
            bar.userStepDown();
        QCOMPARE(t.Text(), result);
        QCOMPARE(changes, result == text ? 0 : 1);
        QCOMPARE(bar.Value(), 0);
        QVERIFY(t.widget()->hasFocus());
        if (box == 1)
            QCOMPARE(w.lblDate.Caption(), QStringLiteral("Tuesday"));
    }

    // Going along the opponent's row with the mouse, a click in the middle of each box puts the
    // cursor there: the spinner that follows the mouse leaves the middle of the box free.
    void clicksAlongThePeriodRow()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        QWidget *panel = w.txtRunsGiven[3]->widget()->parentWidget();
        for (int box : {3, 5, 7, 9, 15, 17}) {
            QWidget *target = w.txtRunsGiven[box]->widget();
            const QPoint middle = target->geometry().center();
            // In from the left, over the box before it.
            for (int x = middle.x() - twipsToPixels(500); x <= middle.x(); x += 4) {
                QWidget *over = panel->childAt(x, middle.y());
                over = over ? over : panel;
                QTest::mouseMove(over, over->mapFrom(panel, QPoint(x, middle.y())));
            }
            QWidget *under = panel->childAt(middle);
            QVERIFY2(under == target || target->isAncestorOf(under), qPrintable(QString::number(box)));
            QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(panel, middle));
            QVERIFY2(target->hasFocus(), qPrintable(QString::number(box)));
        }
    }

    // The bar serves the box the mouse passed over, the arrow keys the box with the focus;
    // leaving a box hides the bar.
    void spinnerAndArrowsServeDifferentBoxes()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        ScrollBar &bar = *w.vscrollRunsGiven[0];
        TextBox &date = *w.txtRunsGiven[1];
        TextBox &period = *w.txtRunsGiven[5];
        date.setTextQuiet(QStringLiteral("09/05/08"));
        period.setTextQuiet(QStringLiteral("3"));
        date.SetFocus();
        QCOMPARE(bar.Tag(), QStringLiteral("1"));
        period.onMouseMove(0, 0, 0, 0);
        QCOMPARE(bar.Tag(), QStringLiteral("5"));
        date.userKey(Qt::Key_Up);
        QCOMPARE(date.Text(), QStringLiteral("09/06/08"));
        QCOMPARE(period.Text(), QStringLiteral("3"));
        bar.userStepUp();
        QCOMPARE(period.Text(), QStringLiteral("4"));
        QCOMPARE(date.Text(), QStringLiteral("09/06/08"));
        QVERIFY(period.widget()->hasFocus());
        QVERIFY(bar.Visible());
        w.txtTeam.SetFocus();
        QVERIFY(!bar.Visible());
    }

    // Any change marks the game edited; the caption follows unless a game is being loaded
    // or a player's line is pending.
    void changesMarkTheGame_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("listTag");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing pending") << AddGame << "" << SaveGame;
        QTest::newRow("a game being loaded") << AddGame << "NEW" << AddGame;
        QTest::newRow("a player pending") << SavePlayer << "" << SavePlayer;
    }
    void changesMarkTheGame()
    {
        QFETCH(QString, caption);
        QFETCH(QString, listTag);
        QFETCH(QString, after);
        for (int box : {0, 1, 2, 9, 18}) {
            GameFixture f;
            frmGames &w = openShownWithTeams(f);
            w.cmdSaveGame.setCaption(caption);
            w.lstGames.setTag(listTag);
            w.txtRunsGiven[box]->setText(QStringLiteral("12"));
            QCOMPARE(w.cmdSaveGame.Caption(), after);
            QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
        }
    }

    // Code that writes a negative opponent's score gets 0; the period boxes keep what code
    // writes while game-mode scoring is off.
    void negativeValuesFromCode()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        w.txtRunsGiven[0]->setText(QStringLiteral("-3"));
        QCOMPARE(w.txtRunsGiven[0]->Text(), QStringLiteral("0"));
        w.txtRunsGiven[5]->setText(QStringLiteral("-2"));
        QCOMPARE(w.txtRunsGiven[5]->Text(), QStringLiteral("-2"));
    }

    // In game-mode scoring the final scores follow the period boxes by what each box gained
    // since its tag was set; a box never counts below 0.
    void gameModeScoring()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        TextBox &own = w.txtRunsScored;
        TextBox &opponent = *w.txtRunsGiven[0];
        own.setTextQuiet(QStringLiteral("0"));
        opponent.setTextQuiet(QStringLiteral("0"));
        for (int k = 3; k <= 14; ++k) {
            w.txtRunsGiven[k]->setTextQuiet(QStringLiteral("0"));
            w.txtRunsGiven[k]->setTag(QStringLiteral("0"));
        }
        w.GrpGameMode.setValueQuiet(true);

        w.txtRunsGiven[4]->setText(QStringLiteral("7"));
        QCOMPARE(own.Text(), QStringLiteral("7"));
        QCOMPARE(w.txtRunsGiven[4]->Tag(), QStringLiteral("7"));
        w.txtRunsGiven[4]->setText(QStringLiteral("3"));
        QCOMPARE(own.Text(), QStringLiteral("3"));
        w.txtRunsGiven[3]->setText(QStringLiteral("6"));
        QCOMPARE(opponent.Text(), QStringLiteral("6"));
        QCOMPARE(own.Text(), QStringLiteral("3"));

        // Down from 0, by key or spinner: the box stays 0 and the score stays.
        w.txtRunsGiven[8]->SetFocus();
        w.txtRunsGiven[8]->userKey(Qt::Key_Down);
        w.txtRunsGiven[8]->onMouseMove(0, 0, 0, 0);
        w.vscrollRunsGiven[0]->userStepDown();
        QCOMPARE(w.txtRunsGiven[8]->Text(), QStringLiteral("0"));
        QCOMPARE(own.Text(), QStringLiteral("3"));

        // A negative value from code counts as 0, once.
        w.txtRunsGiven[10]->setText(QStringLiteral("2"));
        QCOMPARE(own.Text(), QStringLiteral("5"));
        w.txtRunsGiven[10]->setText(QStringLiteral("-1"));
        QCOMPARE(w.txtRunsGiven[10]->Text(), QStringLiteral("0"));
        QCOMPARE(w.txtRunsGiven[10]->Tag(), QStringLiteral("0"));
        QCOMPARE(own.Text(), QStringLiteral("3"));

        // A final score does not go below 0.
        own.setTextQuiet(QStringLiteral("1"));
        w.txtRunsGiven[4]->setText(QStringLiteral("0"));
        QCOMPARE(own.Text(), QStringLiteral("0"));

        // Off, the scores stand still and the tags stay; back on, the first change counts
        // everything gained since.
        w.GrpGameMode.setValueQuiet(false);
        w.txtRunsGiven[12]->setText(QStringLiteral("9"));
        w.txtRunsGiven[11]->setText(QStringLiteral("2"));
        QCOMPARE(own.Text(), QStringLiteral("0"));
        QCOMPARE(opponent.Text(), QStringLiteral("6"));
        QCOMPARE(w.txtRunsGiven[12]->Tag(), QStringLiteral("0"));
        w.GrpGameMode.setValueQuiet(true);
        w.txtRunsGiven[12]->setText(QStringLiteral("10"));
        QCOMPARE(own.Text(), QStringLiteral("10"));
        QCOMPARE(opponent.Text(), QStringLiteral("6"));
    }

    void tips_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("tip");
        const QString points = QStringLiteral(" ( type, scroll bars or use up/dwn arrows )");
        QTest::newRow("score") << 0
                               << "Enter the opposing team's score ( your score will be automatically calculated)";
        QTest::newRow("date") << 1 << "Enter the Date ( in MM/DD/YY format )";
        QTest::newRow("time") << 2 << "Enter the time ( in HH:MM AM/PM format ) ";
        QTest::newRow("opponent's 1st") << 3 << "Enter total points for Lakeview for quarter  1" + points;
        QTest::newRow("own 1st") << 4 << "Enter total points for Riverside Hawks for quarter  1" + points;
        QTest::newRow("opponent's 4th") << 9 << "Enter total points for Lakeview for quarter  4" + points;
        QTest::newRow("own 2nd overtime") << 14 << "Enter total points for Riverside Hawks for quarter  6" + points;
        QTest::newRow("possessions") << 15
                                     << "Enter total <Offensive Possessions> for Lakeview for the game ( type or use "
                                        "up/dwn arrows )";
        QTest::newRow("own possessions") << 16
                                         << "Enter total <Offensive Possessions> for Riverside Hawks for the game ( "
                                            "type or use up/dwn arrows )";
        QTest::newRow("time of possession")
            << 17 << "Enter total <Time of Possession> for Lakeview (Scroll Bars-Sec. Up/Dwn arrows-Minutes)";
        QTest::newRow("own time of possession")
            << 18 << "Enter total <Time of Possession> for Riverside Hawks (Scroll Bars-Sec. Up/Dwn arrows-Minutes)";
    }
    // A focus tip always shows; a mouse-move tip only while the help button is down, though
    // the spinner comes either way.
    void tips()
    {
        QFETCH(int, box);
        QFETCH(QString, tip);
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        TextBox &t = *w.txtRunsGiven[box];
        setAutoHelp(f, false);
        t.SetFocus();
        QCOMPARE(w.lblStatus.Caption(), tip);

        w.lblStatus.setCaption(QString());
        w.vscrollRunsGiven[0]->setVisible(false);
        t.onMouseMove(0, 0, 0, 0);
        QCOMPARE(w.lblStatus.Caption(), QString());
        QVERIFY(w.vscrollRunsGiven[0]->Visible());
        setAutoHelp(f, true);
        t.onMouseMove(0, 0, 0, 0);
        QCOMPARE(w.lblStatus.Caption(), tip);
    }

    // A period box taking the focus colours the headings; game-mode scoring marks its period.
    void periodHeadings()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        const QColor green(0, 128, 0), red(128, 0, 0);
        w.GrpGameMode.setValueQuiet(true);
        w.txtRunsGiven[7]->SetFocus(); // the opponent's 3rd quarter
        for (int p = 0; p < 6; ++p)
            QCOMPARE(w.Label27[p]->BackColor(), p == 2 ? red : green);
        w.txtRunsGiven[14]->SetFocus(); // the own team's second overtime
        for (int p = 0; p < 6; ++p)
            QCOMPARE(w.Label27[p]->BackColor(), p == 5 ? red : green);
        // Other boxes leave the headings as they are.
        w.txtRunsGiven[16]->SetFocus();
        QCOMPARE(w.Label27[5]->BackColor(), red);
        w.GrpGameMode.setValueQuiet(false);
        w.txtRunsGiven[4]->SetFocus();
        for (int p = 0; p < 6; ++p)
            QCOMPARE(w.Label27[p]->BackColor(), green);
    }

    // The own final score takes no focus; a click explains it and the mouse gives its tip.
    void ownFinalScore()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral(
            "The total number of points scored for your team will be automatically calculated based on the total "
            "touchdowns, field goals, safetys and extra points for all your players in the game.  You can manually "
            "enter the total points if you turn Stat Checking off (See Utilities > Stat Checking).  Then you will "
            "be prompted when you are saving the game to enter the final score."));
        QTest::mouseClick(w.txtRunsScored.widget(), Qt::LeftButton);
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(w.txtTeam.widget()->hasFocus());

        setAutoHelp(f, true);
        w.vscrollRunsGiven[0]->setVisible(false);
        w.txtRunsScored.onMouseMove(0, 0, 0, 0);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Your score will be automatically calculated if stat checking is on"));
        QVERIFY(!w.vscrollRunsGiven[0]->Visible());
    }

    // The notes page reads field, weather, home or away, notes, and Tab and Shift+Tab walk it so:
    // the two options are reached from the keyboard, and the space bar chooses the one that has
    // the focus, which the saved game keeps.
    void tabWalksTheNotesPage()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        w.cmdSaveGame.userClick(); // Add Game
        w.txtTeam.SetFocus();
        w.txtTeam.userType(QStringLiteral("Lakeview"));
        w.mnuFirstGame[9]->userClick(); // View > Game Notes
        QWidget *const order[] = {w.cmbField.widget(), w.cmbWeather.widget(), w.OptHomeAway[0]->widget(),
                                  w.OptHomeAway[1]->widget(), w.txtNotes.widget()};
        auto holds = [](QWidget *box) {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == box || box->isAncestorOf(focus));
        };
        w.cmbField.SetFocus();
        for (std::size_t k = 1; k < std::size(order); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(holds(order[k]), qPrintable(order[k - 1]->objectName()));
        }
        for (std::size_t k = std::size(order) - 1; k > 0; --k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(holds(order[k - 1]), qPrintable(order[k]->objectName()));
        }
        w.cmbWeather.SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(w.OptHomeAway[1]->Value());
        QVERIFY(!w.OptHomeAway[0]->Value());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes\rFor The Game Against Lakeview"));
        w.cmdSaveGame.userClick();
        QCOMPARE(w.cmdSaveGame.Caption(), AddGame);
        const QStringList stored = storedLines(f);
        QVERIFY(std::any_of(stored.begin(), stored.end(),
                            [](const QString &line) { return line.startsWith(QStringLiteral("4|Lakeview~A|")); }));
    }

    void screenshot()
    {
        GameFixture f;
        frmGames &w = openShownWithTeams(f);
        w.txtRunsGiven[5]->SetFocus();
        QVERIFY(QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots")));
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/header.png")));
        QVERIFY(w.subWindow()->frameGeometry().right() < 1280);
        QVERIFY(w.subWindow()->frameGeometry().bottom() < 800);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestHeaderEntry)
#include "tst_headerentry.moc"
