#include "liveplays.h"

#include "shell/mainmenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QStyleHints>
#include <QTest>

// The worksheet as a window: the Live menu's Exit, the camera timer set by hand, the boxes that
// select their text on entry, the period scores, the command row, the log fonts, the keypad's
// place and its yards, Esc in the dropped lists and the window's place on the screen.

using namespace liveplays;

namespace {
const QColor Grey(0xC0, 0xC0, 0xC0);
const QColor LightBlue(0xB9, 0xDF, 0xFF);

QRect rectOf(const Control &c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// The control a click at the middle of `c` lands on, found as the mouse finds it.
QWidget *widgetUnder(frmLiveGame &w, const Control &c)
{
    const QPoint middle = c.widget()->mapTo(&w, c.widget()->rect().center());
    return w.childAt(middle);
}

// The focus moved into `box` with the Tab key, from the control before it.
void tabInto(QWidget *box)
{
    QWidget *before = box->previousInFocusChain();
    while (before != box && !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
        before = before->previousInFocusChain();
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
}

// Whether the box draws its text caret: a dark pixel where the caret stands, on an empty box.
bool drawsCaret(TextBox &box)
{
    QWidget *edit = box.widget();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersected(edit->rect());
    const QImage image = edit->grab().toImage();
    for (int x = caret.left(); x <= caret.right(); ++x)
        for (int y = caret.top(); y <= caret.bottom(); ++y)
            if (image.pixelColor(x, y).lightness() < 128)
                return true;
    return false;
}

// The caret shown without blinking while a test looks, put back afterwards.
struct SteadyCaret {
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    SteadyCaret() { QGuiApplication::styleHints()->setCursorFlashTime(0); }
    ~SteadyCaret() { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }
};
} // namespace

class TestLiveWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Live > Exit asks first; Cancel leaves the worksheet open, OK closes it.
    void exitAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("open");
        QTest::newRow("Cancel") << int(Answer::Cancel) << true;
        QTest::newRow("OK") << int(Answer::OK) << false;
    }
    void exitAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, open);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        l.prompts().answerMsg(answer, QStringLiteral("OK to end Live Scoring?"));
        w.mnuLiveGame[6]->userClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto &shown = l.prompts().shown().last();
        QCOMPARE(shown.text, QStringLiteral("OK to end Live Scoring?"));
        QCOMPARE(shown.title, QStringLiteral("End Live Scoring"));
        QCOMPARE(shown.style, int(Mb::OKCancel));
        QCOMPARE(l.worksheet() != nullptr, open);
        QCOMPARE(l.games->GrpGameMode.Value(), open);
        if (open) {
            QVERIFY(w.isVisible());
            l.closeWorksheet();
        }
    }

    // The elapsed time set by hand, from the timer menu or by a double click on it: a running
    // timer is paused first and offers its reading; the count goes on from the time typed, and
    // the menu bar shows it.
    void elapsedTimeIsSet_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("Edit Timer") << false;
        QTest::newRow("double click") << true;
    }
    void elapsedTimeIsSet()
    {
        QFETCH(bool, byDoubleClick);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QCOMPARE(w.mnuShowTimer->Caption(), QStringLiteral("Timer"));
        QCOMPARE(w.menuBar->actions().indexOf(w.mnuShowTimer->action()) >= 0, true);
        w.mnuTimerOn->userClick();
        l.f.t.clock().advance(3000);
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("0:03"));
        QCOMPARE(w.mnuShowTimer->Caption(), QStringLiteral("0:03"));

        const auto edit = [&] {
            if (byDoubleClick)
                QTest::mouseDClick(w.lblElapsedTime.widget(), Qt::LeftButton);
            else
                w.mnuTimerEdit->userClick();
        };
        l.prompts().answerInput(QStringLiteral("75:00"), QStringLiteral("Enter Time"));
        edit();
        QCOMPARE(l.prompts().shown().last().title, QStringLiteral("Set Elapsed\\Camera Time"));
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        QCOMPARE(w.mnuTimerOn->Caption(), QStringLiteral("Start"));
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("75:00"));
        QCOMPARE(w.mnuShowTimer->Caption(), QStringLiteral("75:00"));
        l.f.t.clock().advance(2000);
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("75:00"));

        w.mnuTimerOn->userClick();
        l.f.t.clock().advance(5000);
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("75:05"));
        QCOMPARE(w.mnuShowTimer->Caption(), QStringLiteral("75:05"));

        // An empty answer changes nothing but the pause.
        l.prompts().answerInput(QString(), QStringLiteral("Enter Time"));
        edit();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        l.f.t.clock().advance(4000);
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("75:05"));
        QCOMPARE(w.mnuShowTimer->Caption(), QStringLiteral("75:05"));
        closeGame(l, w);
    }

    // The distance and yards boxes select their text on entry, by Tab and by a click, so that
    // what is typed replaces it.
    void boxesSelectOnEntry_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("before");
        QTest::newRow("distance, click") << "txtToGo" << true << "10";
        QTest::newRow("distance, Tab") << "txtToGo" << false << "10";
        QTest::newRow("yards, click") << "txtYards" << true << "12";
        QTest::newRow("yards, Tab") << "txtYards" << false << "12";
    }
    void boxesSelectOnEntry()
    {
        QFETCH(QString, box);
        QFETCH(bool, byClick);
        QFETCH(QString, before);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->userClick(); // the yards box's tap opens the keypad in tablet mode
        QVERIFY(!w.tabletMode());
        QApplication::setActiveWindow(&w);
        TextBox &target = box == QLatin1String("txtToGo") ? w.txtToGo : w.txtYards;
        target.setText(before);
        if (byClick)
            QTest::mouseClick(target.widget(), Qt::LeftButton, {}, QPoint(4, target.widget()->height() / 2));
        else
            tabInto(target.widget());
        QCOMPARE(QApplication::focusWidget(), target.widget());
        QCOMPARE(target.SelText(), before);
        QTest::keyClicks(target.widget(), QStringLiteral("5"));
        QCOMPARE(target.Text(), QStringLiteral("5"));

        // A click into the box that has the focus places the caret, as anywhere.
        if (byClick) {
            QTest::mouseClick(target.widget(), Qt::LeftButton, {}, QPoint(target.widget()->width() - 3, 4));
            QCOMPARE(target.SelLength(), 0);
        }
        closeGame(l, w);
    }

    // View > Scores by Period shows and hides both rows of period boxes, each box under its
    // caption.
    void scoresByPeriod()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QVERIFY(w.mnuSBP->Checked());
        QCOMPARE(w.mnuSBP->Caption(), QStringLiteral("Scores by Period"));
        QVERIFY(w.mnuView->submenu()->actions().contains(w.mnuSBP->action()));
        const QStringList periods{"1st", "2nd", "3rd", "4th", "OT"};
        for (int k = 0; k < 2; ++k) {
            QVERIFY(w.PicScorebyPeriod[size_t(k)]->Visible());
            for (int q = 0; q < 5; ++q) {
                const Label &caption = *w.Label6[size_t(k * 5 + q)];
                const TextBox &box = *w.txtByPeriod[size_t(k * 5 + q + 1)];
                QCOMPARE(caption.Caption(), periods[q]);
                QCOMPARE(caption.widget()->parentWidget(), w.PicScorebyPeriod[size_t(k)]->widget());
                QCOMPARE(caption.Left(), box.Left());
                QVERIFY(caption.Top() + caption.Height() <= box.Top());
                QVERIFY(caption.widget()->isVisible());
            }
        }
        w.mnuSBP->userClick();
        QVERIFY(!w.mnuSBP->Checked());
        QVERIFY(!w.PicScorebyPeriod[0]->Visible() && !w.PicScorebyPeriod[1]->Visible());
        w.mnuSBP->userClick();
        QVERIFY(w.mnuSBP->Checked());
        QVERIFY(w.PicScorebyPeriod[0]->Visible() && w.PicScorebyPeriod[1]->Visible());
        closeGame(l, w);
    }

    // The command row: a light-blue Submit at each end, the grey Post beside the left one; the
    // left Submit submits as the right one does.
    void commandRow()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const CommandButton &post = *w.cmdSubmit[0], &right = *w.cmdSubmit[1], &left = *w.cmdSubmit[2];
        QCOMPARE(post.Caption(), QStringLiteral("Post"));
        for (const CommandButton *submit : {&left, &right}) {
            QCOMPARE(submit->Caption(), QStringLiteral("&Submit"));
            QCOMPARE(submit->BackColor(), LightBlue);
            QVERIFY(submit->widget()->isVisible());
            QCOMPARE(submit->widget()->parentWidget(), post.widget()->parentWidget());
            QCOMPARE(submit->Top(), post.Top());
        }
        // Alt+S is the right Submit's alone: shared, it would only move the focus between them.
        QCOMPARE(static_cast<QAbstractButton *>(right.widget())->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
        QVERIFY(static_cast<QAbstractButton *>(left.widget())->shortcut().isEmpty());
        QCOMPARE(post.BackColor(), Grey);
        QVERIFY(left.Left() < post.Left() && post.Left() < right.Left());
        QVERIFY(left.Left() + left.Width() <= post.Left());
        QCOMPARE(widgetUnder(w, left), left.widget());
        for (const Control *other : std::initializer_list<const Control *>{w.cmdClock[3].get(), &post})
            QVERIFY(other->Left() + other->Width() <= right.Left());

        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("34:L"));
        describe(w, Run, {"Gain"}, QStringLiteral("4"));
        w.cmdSubmit[2]->userClick();
        QCOMPARE(w.GridEvents->model().rows(), 2);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("2nd"));

        // Alt+S submits the next play.
        describe(w, Run, {"Gain"}, QStringLiteral("3"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && w.isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier);
        // A button's letter presses it as a click that shows, which ends a moment later.
        QTRY_COMPARE(w.GridEvents->model().rows(), 3);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("3rd"));
        closeGame(l, w);
    }

    // Set Fonts gives the three logs the whole font chosen, strikeout included, and starts
    // from theirs.
    void fontsKeepStrikeout_data()
    {
        QTest::addColumn<bool>("strikeout");
        QTest::newRow("struck out") << true;
        QTest::newRow("plain") << false;
    }
    void fontsKeepStrikeout()
    {
        QFETCH(bool, strikeout);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QFont start = w.txtHistory[0]->widget()->font();
        start.setStrikeOut(!strikeout);
        w.txtHistory[0]->widget()->setFont(start);
        FontChoice chosen;
        chosen.name = QStringLiteral("Courier New");
        chosen.size = 10;
        chosen.underline = true;
        chosen.strikeout = strikeout;
        l.prompts().answerFont(chosen);
        w.mnuFonts->userClick();
        for (const auto &log : w.txtHistory) {
            QCOMPARE(log->widget()->font().strikeOut(), strikeout);
            QVERIFY(log->FontUnderline());
            QCOMPARE(log->FontSize(), 10.0);
        }
        closeGame(l, w);
    }

    // In tablet mode the keypad opens beside its box but over none of the clock, Undo and the
    // Submit and Post buttons; a click on Submit after a keypad entry reaches Submit.
    void keypadLeavesTheCommandsFree_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("yards") << "yards";
        QTest::newRow("TO spot") << "to";
        QTest::newRow("FROM spot") << "from";
        QTest::newRow("ball carrier") << "carrier";
        QTest::newRow("third tackler") << "tackler";
    }
    void keypadLeavesTheCommandsFree()
    {
        QFETCH(QString, opener);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QVERIFY(w.tabletMode());
        QApplication::setActiveWindow(&w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        w.grpPlayType[Run]->setValue(true);
        if (opener == QLatin1String("yards"))
            QTest::mouseClick(w.txtYards.widget(), Qt::LeftButton);
        else if (opener == QLatin1String("to"))
            QTest::mouseClick(w.txtLocation[1]->widget(), Qt::LeftButton);
        else if (opener == QLatin1String("from"))
            QTest::mouseClick(w.txtLocation[0]->widget(), Qt::LeftButton);
        else if (opener == QLatin1String("carrier"))
            QTest::mouseClick(w.txtBallCarrier.widget(), Qt::LeftButton);
        else
            QTest::mouseClick(w.txtTackle[2]->widget(), Qt::LeftButton);
        QVERIFY(w.pctKeybrd.Visible());
        const QRect pad = rectOf(w.pctKeybrd);
        QVERIFY(QRect(0, 0, w.Panel3D2.Width(), w.Panel3D2.Height()).contains(pad));
        for (const Control *kept : std::initializer_list<const Control *>{
                 &w.lblTime, w.cmdClock[0].get(), w.cmdClock[3].get(), w.cmdSubmit[0].get(), w.cmdSubmit[1].get(),
                 w.cmdSubmit[2].get()}) {
            QVERIFY2(!pad.intersects(rectOf(*kept)), qPrintable(kept->name()));
            QCOMPARE(widgetUnder(w, *kept), kept->widget());
        }

        if (opener != QLatin1String("yards"))
            return closeGame(l, w);
        // One digit typed; the keypad waits for the second when Submit is clicked.
        w.cmdKeys['5']->userClick();
        QVERIFY(w.pctKeybrd.Visible());
        QCOMPARE(w.txtYards.Text(), QStringLiteral("5"));
        w.txtBallCarrier.setText(QStringLiteral("22 Darnell Ortiz"));
        QWidget *hit = widgetUnder(w, *w.cmdSubmit[1]);
        QCOMPARE(hit, w.cmdSubmit[1]->widget());
        QTest::mouseClick(hit, Qt::LeftButton);
        QVERIFY(!w.pctKeybrd.Visible());
        QCOMPARE(w.GridEvents->model().rows(), 2);
        QVERIFY(firstLine(w.txtHistory[0]->Text()).contains(QStringLiteral("22 Darnell Ortiz")));
        closeGame(l, w);
    }

    // Yards typed on the keypad in tablet mode move the ball as far as the play logs them, whether
    // the entry ends by Enter, by its second digit or by the Submit that follows one digit; yards
    // typed on the keyboard into the box the keypad stands beside, and ended by the box's Enter,
    // move it once.
    void keypadYardsMoveTheBall_data()
    {
        QTest::addColumn<QString>("keys"); // "-" and "+" the sign keys, "\r" Enter; "k..." typed
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("nextSpot");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("toGo");
        QTest::newRow("one digit and Enter") << "5\r" << "5" << "35:L" << "2nd" << "5";
        QTest::newRow("two digits") << "12" << "12" << "42:L" << "1st" << "10";
        QTest::newRow("a loss") << "-3\r" << "-3" << "27:L" << "2nd" << "13";
        QTest::newRow("one digit, then Submit") << "4" << "4" << "34:L" << "2nd" << "6";
        QTest::newRow("a loss of one digit, then Submit") << "-2" << "-2" << "28:L" << "2nd" << "12";
        QTest::newRow("typed into the box and Enter") << "k20" << "20" << "50:L" << "1st" << "10";
    }
    void keypadYardsMoveTheBall()
    {
        QFETCH(QString, keys);
        QFETCH(QString, yards);
        QFETCH(QString, nextSpot);
        QFETCH(QString, down);
        QFETCH(QString, toGo);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QVERIFY(w.tabletMode());
        QApplication::setActiveWindow(&w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        w.grpPlayType[Run]->userClick();
        w.txtBallCarrier.setText(QStringLiteral("22 Darnell Ortiz"));
        QTest::mouseClick(w.txtYards.widget(), Qt::LeftButton);
        QVERIFY(w.pctKeybrd.Visible());
        if (keys.startsWith(QLatin1Char('k'))) {
            QTest::keyClicks(w.txtYards.widget(), keys.mid(1));
            QTest::keyClick(w.txtYards.widget(), Qt::Key_Return);
            keys.clear();
        }
        for (const QChar key : keys) {
            const int code = key == QLatin1Char('-') ? 1 : key == QLatin1Char('+') ? 0 : key == QLatin1Char('\r') ? 13 : key.unicode();
            QWidget *button = w.cmdKeys[code]->widget();
            QVERIFY(button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const int rows = w.GridEvents->model().rows();
        QWidget *submit = widgetUnder(w, *w.cmdSubmit[1]);
        QCOMPARE(submit, w.cmdSubmit[1]->widget());
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(w.GridEvents->model().rows(), rows + 1);
        QCOMPARE(gridRow(w, rows).value(10), yards);
        QCOMPARE(w.txtLocation[0]->Text(), nextSpot);
        QCOMPARE(w.txtDown.Text(), down);
        QCOMPARE(w.txtToGo.Text().trimmed(), toGo);
        QVERIFY(!w.pctKeybrd.Visible());
        closeGame(l, w);
    }

    // Yards typed into the box and left without Enter move the ball as far as the play logs
    // them: by a click on Submit, by Tab, by closing the tablet keypad beside the box, and after
    // an earlier play entered on the keypad.
    void typedYardsLeftWithoutEnterMoveTheBall_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a click on Submit") << "submit";
        QTest::newRow("Tab, then Submit") << "tab";
        QTest::newRow("the keypad closed") << "keypad closed";
        QTest::newRow("after a play on the keypad") << "after keypad";
    }
    void typedYardsLeftWithoutEnterMoveTheBall()
    {
        QFETCH(QString, how);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QApplication::setActiveWindow(&w);
        QString from = QStringLiteral("30:L");
        if (how == QLatin1String("after keypad")) {
            situation(w, QStringLiteral("1st"), QStringLiteral("10"), from, from);
            w.grpPlayType[Run]->userClick();
            w.txtBallCarrier.setText(QStringLiteral("22 Darnell Ortiz"));
            QTest::mouseClick(w.txtYards.widget(), Qt::LeftButton);
            QTest::mouseClick(w.cmdKeys['3']->widget(), Qt::LeftButton);
            QTest::mouseClick(w.cmdKeys[13]->widget(), Qt::LeftButton);
            QTest::mouseClick(widgetUnder(w, *w.cmdSubmit[1]), Qt::LeftButton);
            QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("33:L"));
            from = QStringLiteral("33:L");
        }
        if (how != QLatin1String("keypad closed")) {
            w.mnuTabletMode[1]->userClick();
            QVERIFY(!w.tabletMode());
        }
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), from, from);
        if (!w.grpPlayType[Run]->Value())
            w.grpPlayType[Run]->userClick();
        w.txtBallCarrier.setText(QStringLiteral("22 Darnell Ortiz"));
        QTest::mouseClick(w.txtYards.widget(), Qt::LeftButton);
        if (how == QLatin1String("keypad closed")) {
            QVERIFY(w.pctKeybrd.Visible());
            w.txtYards.SetFocus();
        }
        QTRY_VERIFY(w.txtYards.widget()->hasFocus());
        QTest::keyClicks(w.txtYards.widget(), QStringLiteral("6"));
        const QString to = QString::number(from.section(QLatin1Char(':'), 0, 0).toInt() + 6) + QStringLiteral(":L");
        if (how == QLatin1String("tab")) {
            QTest::keyClick(w.txtYards.widget(), Qt::Key_Tab);
            QCOMPARE(w.txtLocation[1]->Text(), to);
        }
        if (how == QLatin1String("keypad closed")) {
            QTest::mouseClick(w.cmdKeys[2]->widget(), Qt::LeftButton);
            QVERIFY(!w.pctKeybrd.Visible());
        }
        const int rows = w.GridEvents->model().rows();
        QTest::mouseClick(widgetUnder(w, *w.cmdSubmit[1]), Qt::LeftButton);
        QCOMPARE(w.GridEvents->model().rows(), rows + 1);
        QCOMPARE(gridRow(w, rows).value(10), QStringLiteral("6"));
        QCOMPARE(w.txtLocation[0]->Text(), to);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("2nd"));
        QCOMPARE(w.txtToGo.Text().trimmed(), QStringLiteral("4"));
        closeGame(l, w);
    }

    // The yards keypad worked from the keyboard, as a scorer with his hands on the keys works it:
    // Y on the clock opens it, the digits type, and the keyboard's Enter completes the entry;
    // yards left on the keypad for a tackler's label still move the ball as far as the play logs.
    void keyboardYardsOnTheKeypad_data()
    {
        QTest::addColumn<QString>("ending"); // "enter", "label" (the first tackler's), "close"
        QTest::addColumn<bool>("walkedBeforeSubmit");
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("a tackler's label") << "label" << false;
        QTest::newRow("the Close key") << "close" << false;
    }
    void keyboardYardsOnTheKeypad()
    {
        QFETCH(QString, ending);
        QFETCH(bool, walkedBeforeSubmit);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QVERIFY(w.tabletMode());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        w.txtBallCarrier.setText(QStringLiteral("22 Darnell Ortiz"));
        w.cmdClock[0]->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
        QVERIFY(w.grpPlayType[Run]->Value());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
        QVERIFY(w.pctKeybrd.Visible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        QCOMPARE(w.txtYards.Text(), QStringLiteral("4"));
        if (ending == QLatin1String("enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!w.pctKeybrd.Visible());
            QCOMPARE(QApplication::focusWidget(), w.cmdClock[0]->widget());
        } else if (ending == QLatin1String("label")) {
            QTest::mouseClick(w.lblTackle1.widget(), Qt::LeftButton);
            QVERIFY(!w.pctKeybrd.Visible());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("52"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(w.txtTackle[0]->Text(), QStringLiteral("52 Player"));
        } else {
            QTest::mouseClick(w.cmdKeys[2]->widget(), Qt::LeftButton);
            QVERIFY(!w.pctKeybrd.Visible());
        }
        QCOMPARE(w.txtLocation[1]->Text(), walkedBeforeSubmit ? QStringLiteral("34:L") : QStringLiteral("30:L"));
        const int rows = w.GridEvents->model().rows();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GridEvents->model().rows(), rows + 1);
        QCOMPARE(gridRow(w, rows).value(10), QStringLiteral("4"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("34:L"));
        QCOMPARE(w.txtDown.Text(), QStringLiteral("2nd"));
        QCOMPARE(w.txtToGo.Text().trimmed(), QStringLiteral("6"));
        QCOMPARE(QApplication::focusWidget(), w.cmdClock[0]->widget());
        closeGame(l, w);
    }

    // The Alt key pressed and let go alone on the clock starts the elapsed timer and stops it
    // again, and the keys go on working on the clock (the menu bar is not entered); held for a
    // shortcut (Alt+S) or with a click, it leaves the timer as it was.
    void altKeyAloneWorksTheCamera()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.cmdClock[0]->SetFocus();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        auto alone = [&] {
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        };
        alone();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("Off"));
        QCOMPARE(QApplication::focusWidget(), w.cmdClock[0]->widget());
        alone();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U);
        QVERIFY(w.grpPlayType[Punt]->Value());

        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        w.cmdClock[0]->SetFocus();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
        QTest::mouseClick(w.cmdClock[0]->widget(), Qt::LeftButton, Qt::AltModifier);
        QTest::keyRelease(w.cmdClock[0]->widget(), Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        closeGame(l, w);
    }

    // A time-out called with the mouse leaves the focus on the clock, so the next play's key
    // (U for a punt) chooses its type, with time-outs left and without.
    void timeOutLeavesTheKeysWorking_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("rowsAdded");
        QTest::newRow("time-outs left") << "3" << 1;
        QTest::newRow("out of time-outs") << "0" << 0;
    }
    void timeOutLeavesTheKeysWorking()
    {
        QFETCH(QString, left);
        QFETCH(int, rowsAdded);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtTimeOuts[1]->setText(left);
        const QString team = w.lblOffensiveTeam[1]->Caption();
        if (left == QLatin1String("0"))
            l.prompts().answerMsg(Answer::OK, team + QStringLiteral(" are out of time outs"));
        const int rows = w.GridEvents->model().rows();
        QTest::mouseClick(w.cmdTOL[1]->widget(), Qt::LeftButton);
        QCOMPARE(w.GridEvents->model().rows(), rows + rowsAdded);
        QCOMPARE(QApplication::focusWidget(), w.cmdClock[0]->widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U);
        QVERIFY(w.grpPlayType[Punt]->Value());
        QCOMPARE(w.lblPlayType.Caption(), QStringLiteral("Punt"));
        closeGame(l, w);
    }

    // A dropped list closes on Esc as on leaving it: the focus goes back to the clock button.
    void escapeClosesADroppedList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("play list after Penalty") << "play";
        QTest::newRow("ball carrier's roster") << "carrier";
        QTest::newRow("tackler's roster") << "tackler";
        QTest::newRow("formation list") << "formation";
        QTest::newRow("defense list") << "defense";
    }
    void escapeClosesADroppedList()
    {
        QFETCH(QString, list);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->userClick(); // dropped lists are a mouse user's
        QVERIFY(!w.tabletMode());
        QVERIFY(w.mnuFormations->Checked());
        QApplication::setActiveWindow(&w);
        w.grpPlayType[list == QLatin1String("play") ? 6 : Run]->userClick();
        const std::map<QString, std::pair<Control *, ComboBox *>> opened = {
            {"play", {w.cmbPlay[0].get(), w.cmbPlay[0].get()}},
            {"carrier", {&w.txtBallCarrier, w.cmbTeam[0].get()}},
            {"tackler", {w.txtTackle[0].get(), w.cmbTeam[1].get()}},
            {"formation", {&w.cmbFormation, &w.cmbFormation}},
            {"defense", {&w.cmbDefense, &w.cmbDefense}}};
        const auto [clicked, dropped] = opened.at(list);
        const int closed = dropped->Height();
        QTest::mouseClick(widgetUnder(w, *clicked), Qt::LeftButton);
        QVERIFY(dropped->Visible());
        QVERIFY2(dropped->Height() > 3 * closed, qPrintable(QString::number(dropped->Height())));
        QVERIFY(dropped->widget()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w.cmdClock[0]->widget());
        QVERIFY(!dropped->Visible() || dropped->Height() <= closed + 50);
        closeGame(l, w);
    }

    // "Add Player.." asks in a box of its own; once it closes, the list that was dropped over the
    // entry panel is closed as on any other choice, although the focus went to the clock button
    // while the box still held the activation.
    void addedPlayerClosesTheDroppedList()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->userClick();
        QVERIFY(!w.tabletMode());
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.grpPlayType[Run]->userClick();
        TextBox &player = w.txtBallCarrier;
        ComboBox &dropped = *w.cmbTeam[0];
        const int closed = dropped.Height();
        QTest::mouseClick(widgetUnder(w, player), Qt::LeftButton);
        QVERIFY(dropped.Visible());
        QVERIFY(dropped.Height() > 3 * closed);
        // The input box is a window of its own: it takes the activation while it is up.
        QWidget input;
        input.resize(300, 100);
        l.prompts().whileShown = [&input] {
            input.show();
            input.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&input));
        };
        l.prompts().answerInput(QStringLiteral("33 New Guy"), QStringLiteral("Format (## Player Name)"));
        dropped.userChoose(dropped.ListCount() - 1);
        l.prompts().whileShown = nullptr;
        QCOMPARE(l.prompts().pending(), 0);
        input.hide();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(player.Text(), QStringLiteral("33 New Guy"));
        QCOMPARE(QApplication::focusWidget(), w.cmdClock[0]->widget());
        QVERIFY(!dropped.Visible());
        QVERIFY(dropped.Height() <= closed + 50);
        QVERIFY(w.lstPlayResults.Visible());
        closeGame(l, w);
    }

    // "Add Player.." chosen for a player box and the name box cancelled (or the name refused)
    // leaves the box with the player it held: "Add Player.." is a command, not a player the
    // next Submit should log.
    void cancelledAddPlayerKeepsTheBox_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty box, cancelled") << QString() << QString();
        QTest::newRow("a player, cancelled") << QStringLiteral("22 Darnell Ortiz") << QString();
        QTest::newRow("a player, name refused") << QStringLiteral("22 Darnell Ortiz") << QStringLiteral("33 A|B");
    }
    void cancelledAddPlayerKeepsTheBox()
    {
        QFETCH(QString, before);
        QFETCH(QString, answer);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->userClick();
        QVERIFY(!w.tabletMode());
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.grpPlayType[Run]->userClick();
        TextBox &player = w.txtBallCarrier;
        player.setText(before);
        ComboBox &dropped = *w.cmbTeam[0];
        QTest::mouseClick(widgetUnder(w, player), Qt::LeftButton);
        QVERIFY(dropped.Visible());
        QCOMPARE(dropped.List(dropped.ListCount() - 1), QStringLiteral("Add Player.."));
        const int entries = dropped.ListCount();
        l.prompts().answerInput(answer, QStringLiteral("Format (## Player Name)"));
        if (!answer.isEmpty())
            l.prompts().answerMsg(Answer::OK, QStringLiteral("The player was not added."));
        dropped.userChoose(dropped.ListCount() - 1);
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(player.Text(), before);
        QCOMPARE(dropped.ListCount(), entries);
        closeGame(l, w);
    }

    // A new quarter asks two questions; when the main window took the activation meanwhile
    // (as a window manager may hand it on when a box closes), the worksheet comes back in front.
    void inFrontAfterTheQuarterQuestions()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        Mainmenu &main = l.f.t.app().mainmenu();
        main.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        l.prompts().whileShown = [&main] { main.activateWindow(); };
        l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::No);
        w.GroupQuarter[2]->userClick();
        l.prompts().whileShown = nullptr;
        QCOMPARE(w.GroupQuarter[1]->Tag(), QStringLiteral("2"));
        QCOMPARE(l.prompts().pending(), 0);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::activeWindow(), &w);
        closeGame(l, w);
    }

    // The worksheet opens inside the screen's available area, however wide the main window is.
    void opensOnTheScreen()
    {
        LiveFixture l;
        Mainmenu &main = l.f.t.app().mainmenu();
        const QRect area = main.screen()->availableGeometry();
        main.resize(area.width() + 200, main.height());
        frmLiveGame &w = openGame(l);
        QVERIFY(w.isVisible());
        QVERIFY2(area.contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(w.frameGeometry().x())
                                .arg(w.frameGeometry().y())
                                .arg(w.frameGeometry().width())
                                .arg(w.frameGeometry().height())));
        // The right column is on the window, clear of its edge.
        for (const Control *c : std::initializer_list<const Control *>{w.txtHash[1].get(), w.cmdSubmit[1].get(),
                                                                       w.cmdClock[1].get(), &w.cmdOpponent}) {
            const QPoint corner = c->widget()->mapTo(&w, c->widget()->rect().bottomRight());
            QVERIFY(w.rect().contains(corner));
            QVERIFY2(w.width() - 1 - corner.x() >= 3, qPrintable(c->name()));
        }
        closeGame(l, w);
    }

    // A player box hands the focus on to its roster list (or the keypad) as it gets it; after the
    // pick and a few plays submitted, no box shows a caret: the focus rests on the clock button.
    void playerBoxesLeaveNoCaret_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("mouse, typed into the list") << false;
        QTest::newRow("tablet, the keypad") << true;
    }
    void playerBoxesLeaveNoCaret()
    {
        QFETCH(bool, tablet);
        const SteadyCaret steady;
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        if (w.tabletMode() != tablet)
            w.mnuTabletMode[1]->userClick();
        QCOMPARE(w.tabletMode(), tablet);
        QApplication::setActiveWindow(&w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("34:L"));
        // The look-out itself: a box that keeps the focus shows its caret.
        w.txtToGo.setText(QString());
        QTest::mouseClick(w.txtToGo.widget(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.txtToGo.widget());
        QVERIFY(drawsCaret(w.txtToGo));
        w.txtToGo.setText(QStringLiteral("10"));
        const std::vector<TextBox *> players = {&w.txtQB, &w.txtBallCarrier, w.txtTackle[0].get(),
                                                w.txtTackle[1].get(), w.txtTackle[2].get()};
        for (int play = 0; play < 3; ++play) {
            w.grpPlayType[Run]->userClick();
            if (w.playTypeDown() != Run)
                w.grpPlayType[Run]->userClick();
            QCOMPARE(w.playTypeDown(), int(Run));
            QTest::mouseClick(w.txtBallCarrier.widget(), Qt::LeftButton);
            if (tablet) {
                QVERIFY(w.pctKeybrd.Visible());
                w.cmdKeys['2']->userClick();
                w.cmdKeys['2']->userClick();
            } else {
                QVERIFY(w.cmbTeam[0]->widget()->isAncestorOf(QApplication::focusWidget()));
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("22"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("22 Darnell Ortiz"));
            for (const TextBox *box : players)
                QVERIFY2(box->widget() != QApplication::focusWidget(), qPrintable(box->name()));
            for (TextBox *box : players) {
                box->setTextQuiet(QString()); // the caret's own column, clear of any text
                QVERIFY2(!drawsCaret(*box), qPrintable(box->name() + QStringLiteral(" after the pick")));
            }
            w.txtBallCarrier.setText(QStringLiteral("22 Darnell Ortiz"));
            for (int i = 0; i < w.lstPlayResults.ListCount(); ++i)
                if (w.lstPlayResults.List(i) == QLatin1String("Gain"))
                    w.lstPlayResults.userClick(i);
            enterSpot(w, 1, QStringLiteral("34:L"));
            const int rows = w.GridEvents->model().rows();
            submit(w);
            QCOMPARE(w.GridEvents->model().rows() > rows, true);
            QCOMPARE(QApplication::focusWidget(), w.cmdClock[0]->widget());
            for (TextBox *box : players)
                QVERIFY2(!drawsCaret(*box), qPrintable(box->name() + QStringLiteral(" after Submit")));
        }
        closeGame(l, w);
    }

    // Opened again, the worksheet rests its focus on the clock button: no roster list lies
    // dropped open over the field.
    void reopensWithTheFocusParked()
    {
        LiveFixture l;
        frmLiveGame &first = openGame(l);
        first.mnuTabletMode[1]->userClick();
        closeGame(l, first);
        frmLiveGame &w = l.open(1);
        QVERIFY(!w.tabletMode());
        QApplication::setActiveWindow(&w);
        QCOMPARE(QApplication::focusWidget(), w.cmdClock[0]->widget());
        QVERIFY(!w.cmbTeam[0]->Visible() && !w.cmbTeam[1]->Visible());
        closeGame(l, w);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveWindow)
#include "tst_livewindow.moc"
