#include "gamefixture.h"

#include "platform/numtext.h"
#include "shell/mainmenu.h"

#include <QDir>
#include <QTest>

// Stat entry over the user's stat names, the spinner's undo record and the Enter key's
// failures: the places where entry on a name and entry on a cell meet.

namespace {

// Game 1 with Darnell Ortiz shown, uniform numbers off, nothing pending.
frmGames &showOrtiz(GameFixture &f)
{
    frmGames &w = f.openGames();
    w.mnuShowNumber->setChecked(false);
    w.CurrentGameNumber = 1;
    w.txtTeam.setTextQuiet(QStringLiteral("Lakeview"));
    w.lstOrder.Clear();
    w.lstOrder.AddItem(QStringLiteral("Marcus Bell"));
    w.lstOrder.AddItem(QStringLiteral("Darnell Ortiz"));
    w.lstOrder.setTag(QString());
    w.cmbPosition[2]->setTextQuiet(QStringLiteral("Marcus Bell"));
    w.mnuSavePlayer->setChecked(false);
    w.lstOrder.setListIndexQuiet(-1);
    w.lstOrder.setListIndex(1);
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
    return w;
}

QString logFile(GameFixture &f)
{
    return f.path(QStringLiteral("sample.g1"));
}

// Enter in the box of `page`; the key as the handler leaves it.
int pressEnter(frmGames &w, int page)
{
    int key = KeyCode::Return;
    w.txtAtBats_KeyPress(page, key);
    return key;
}

} // namespace

class TestEntryReview : public QObject {
    Q_OBJECT
private slots:
    // Enter on a name being renamed: the standard mode keeps the box open on the name; game
    // and plus mode close it and tell nothing to the log.
    void enterOnAUserName_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("open");
        QTest::newRow("standard") << "standard" << true;
        QTest::newRow("plus") << "plus" << false;
        QTest::newRow("game") << "game" << false;
    }
    void enterOnAUserName()
    {
        QFETCH(QString, mode);
        QFETCH(bool, open);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        if (mode == QLatin1String("plus"))
            w.mnuPlusMode_Click();
        if (mode == QLatin1String("game")) {
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("It's recommended that you turn on the Uniform"));
            w.GrpGameMode.setValue(true);
        }
        w.imgToolbar_Click(4);
        w.lblUserDef_Click(6);
        TextBox &box = *w.txtAtBats[4];
        box.setText(QStringLiteral("Hands"));
        const int key = pressEnter(w, 4);
        QCOMPARE(box.Visible(), open);
        QCOMPARE(w.lblUserDef[6]->Caption(), QStringLiteral("Hands"));
        QCOMPARE(box.Tag(), QStringLiteral("User: 6"));
        if (open)
            QCOMPARE(key, 0);
        QVERIFY(!QFile::exists(logFile(f)));
    }

    // A play line that cannot be written keeps the box open with the increment added, and
    // adds no points; the next Enter, once the log can be written, tells the play.
    void enterKeepsTheBoxWhenTheLogFails()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("It's recommended that you turn on the Uniform"));
        w.GrpGameMode.setValue(true);
        QVERIFY(QDir().mkdir(logFile(f)));
        w.lblAtbats[16]->setCaption(QStringLiteral("0"));
        const QString points = w.txtRunsGiven[4]->Text();
        w.lblAtbats_Click(16);
        TextBox &box = *w.txtAtBats[0];
        QCOMPARE(box.Text(), QStringLiteral("+ "));
        box.setText(QStringLiteral("+ 1"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("A problem occured writting the game log file."));
        pressEnter(w, 0);
        QVERIFY(box.Visible());
        QCOMPARE(w.lblAtbats[16]->Caption(), QStringLiteral("1"));
        QCOMPARE(w.txtRunsGiven[4]->Text(), points);

        QVERIFY(QDir().rmdir(logFile(f)));
        box.setText(QStringLiteral("1"));
        pressEnter(w, 0);
        QVERIFY(!box.Visible());
        QCOMPARE(NumText::Val(w.txtRunsGiven[4]->Text()), NumText::Val(points) + 6);
        QCOMPARE(readBytes(logFile(f)), QByteArray("Darnell Ortiz (Score): touchdown run \r\n"));
    }

    // Spinning a cell while a name's record is held: the record becomes the cell's, so undo
    // puts back the cell and never reads the name as a figure; the box lets go of the name.
    void spinnerReplacesANameRecord()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        w.imgToolbar_Click(4);
        w.lblAtbats[131]->setCaption(QStringLiteral("2"));
        w.lblUserDef_Click(6);
        QCOMPARE(w.GrpUndo->Tag(), QStringLiteral("User:6 Holding"));
        w.lblAtbats_MouseMove(131);
        ScrollBar &spinner = *w.VScroll2[4];
        spinner.userStepUp();
        spinner.userStepUp();
        QCOMPARE(w.lblAtbats[131]->Caption(), QStringLiteral("4"));
        QCOMPARE(w.GrpUndo->Tag(), QStringLiteral("131 :2"));
        QCOMPARE(w.txtAtBats[4]->Tag(), QString());
        QVERIFY(!w.txtAtBats[4]->Visible());
        w.GrpUndo->userClick();
        QCOMPARE(w.lblAtbats[131]->Caption(), QStringLiteral("2"));
        QCOMPARE(w.lblUserDef[6]->Caption(), QStringLiteral("Holding"));
    }

    // A total typed over the cell the pointer marked and taken with Enter: the box has moved on
    // to the next cell, and undo still puts back the cell that was typed.
    void typedTotalUndoneAfterEnter()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        w.imgToolbar_Click(1);
        w.lblAtbats[41]->setCaption(QStringLiteral("2"));
        w.lblAtbats[42]->setCaption(QStringLiteral("5"));
        Label &passes = *w.lblAtbats[41];
        passes.onMouseMove(0, 0, 10, 10);
        passes.userClick();
        QWidget *box = w.txtAtBats[1]->widget();
        QTest::keyClicks(box, QStringLiteral("18"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(passes.Caption(), QStringLiteral("18"));
        QCOMPARE(w.txtAtBats[1]->Tag(), QStringLiteral("42"));
        w.GrpUndo->userClick();
        QCOMPARE(passes.Caption(), QStringLiteral("2"));
        QCOMPARE(w.lblAtbats[42]->Caption(), QStringLiteral("5"));
    }

    // A double click on the box starts an increment unless a name's record is held, also when
    // the box itself still stands on a cell.
    void doubleClickOnTheBox_data()
    {
        QTest::addColumn<bool>("nameRecord");
        QTest::addColumn<QString>("text");
        QTest::newRow("cell record") << false << "+ ";
        QTest::newRow("name record") << true << "3";
    }
    void doubleClickOnTheBox()
    {
        QFETCH(bool, nameRecord);
        QFETCH(QString, text);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        w.lblAtbats[41]->setCaption(QStringLiteral("3"));
        w.lblAtbats_Click(41);
        if (nameRecord) {
            // A name on another page is renamed while page 1's box stays on its cell.
            w.imgToolbar_Click(4);
            w.lblUserDef_Click(6);
            w.imgToolbar_Click(1);
        }
        w.txtAtBats_DblClick(1);
        QCOMPARE(w.txtAtBats[1]->Text(), text);
    }

    // The user's stat names tell what a click does, while the help button is down.
    void userNameTip()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        w.imgToolbar_Click(1);
        w.lblStatus.setCaption(QString());
        f.t.app().mainmenu().Help3D1->setValueQuiet(false);
        Label &name = *w.lblUserDef[0];
        name.onMouseMove(0, 0, 10, 10);
        QCOMPARE(w.lblStatus.Caption(), QString());
        f.t.app().mainmenu().Help3D1->setValueQuiet(true);
        name.onMouseMove(0, 0, 10, 10);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Click to change user defined stat < Big Pass > "));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestEntryReview)
#include "tst_entryreview.moc"
