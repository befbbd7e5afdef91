/*
 * Checks the modal Yes/No question asked before a team file is replaced or renamed, both as a bare
 * form and through ConfirmReplace. Where ConfirmReplace is called, a test usually queues a step
 * with play, then makes the call, which shows the form, runs the step on it and returns the answer
 * as a bool. The steps write what they see into locals of the test, which are compared once the
 * call is back. A step therefore has to be queued before its question is asked.
 */
#include "shell/mainmenu.h"
#include "team/frmconfirmreplace.h"
#include "testapp.h"

#include <QDir>
#include <QTest>
#include <QTimer>

namespace {
// Queues what the user does in the next window shown.
void play(TestApp &t, std::function<void(frmConfirmReplace &)> step)
{
    // Steps are used up in the order they were queued, one for each question, so a test asking two
    // questions queues two steps first. The steps capture locals by reference, so those must
    // outlive the ConfirmReplace call.
    t.app().record<ConfirmReplaceScript>().steps.push_back(std::move(step));
}

ConfirmReplaceTexts backupTexts()
{
    // The captions and showDates keep their defaults here, which give the replace wording and
    // visible dates.
    ConfirmReplaceTexts texts;
    texts.heading = QStringLiteral("This folder already contains a team file named eagles");
    texts.existingPath = QStringLiteral("/backup/eagles.tm");
    texts.existingDate = QStringLiteral("9/6/2026 8:15:00 AM");
    texts.incomingPath = QStringLiteral("/teams/eagles.tm");
    texts.incomingDate = QStringLiteral("9/5/2026 1:00:00 PM");
    return texts;
}

ConfirmReplaceTexts renameTexts()
{
    ConfirmReplaceTexts texts;
    texts.heading = QStringLiteral("OK to Rename Team eagles.tm");
    texts.existingCaption = QStringLiteral("From:");
    texts.existingPath = QStringLiteral("/teams/eagles.tm");
    texts.incomingCaption = QStringLiteral("To:");
    texts.incomingPath = QStringLiteral("/teams/hawks.tm");
    // With the dates off, both date labels are expected to be empty and their "Last Modified on:"
    // captions hidden.
    texts.showDates = false;
    return texts;
}

QRect twipsRect(const Control &c)
{
    // Stays in the form's own twips, so the expected numbers can be compared without rounding to
    // pixels.
    return QRect(c.Left(), c.Top(), c.Width(), c.Height());
}
} // namespace

// QTest runs the private slots as tests, except answers_data, which it pairs by name with answers
// to supply the rows.
class TestConfirmReplace : public QObject {
    Q_OBJECT
private slots:
    void designPlacesColoursAndTexts()
    {
        TestApp t;
        frmConfirmReplace &w = t.app().window<frmConfirmReplace>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Confirm Team File Replace"));
        // Qt sizes are in pixels, at 15 twips each: 6075 x 3600 twips gives 405 x 240.
        QCOMPARE(w.size(), QSize(6075 / 15, 3600 / 15));

        const QList<QPair<const Control *, QRect>> places{
            {&w.Image1, {210, 210, 510, 540}},          {w.lblHeading[0].get(), {930, 180, 4875, 495}},
            {&w.Label1, {1560, 540, 3435, 285}},        {&w.Image2, {810, 870, 480, 585}},
            {w.lblPath[1].get(), {1560, 840, 4155, 525}}, {&w.Label3, {1530, 1350, 1395, 315}},
            {w.lblHeading[1].get(), {3150, 1350, 2865, 315}}, {&w.Label2, {1590, 1770, 1065, 285}},
            {&w.Image3, {840, 2190, 480, 585}},         {w.lblPath[2].get(), {1560, 2190, 4155, 495}},
            {&w.Label4, {1560, 2670, 1485, 315}},       {w.lblHeading[2].get(), {3150, 2700, 2475, 345}},
            {w.Command1[0].get(), {3570, 3060, 1125, 405}}, {w.Command1[1].get(), {4830, 3060, 1125, 405}},
        };
        for (const auto &[control, rect] : places)
            QCOMPARE(twipsRect(*control), rect);

        QCOMPARE(w.lblPath[1]->ForeColor(), QColor(0, 0, 192));
        QCOMPARE(w.lblPath[2]->ForeColor(), QColor(128, 0, 0));
        QCOMPARE(w.Label1.Caption(), QStringLiteral("Would you like to replace the existing file"));
        QCOMPARE(w.Label2.Caption(), QStringLiteral("with this one?"));
        QCOMPARE(w.Label3.Caption(), QStringLiteral("Last Modified on:"));
        QCOMPARE(w.Label4.Caption(), QStringLiteral("Last Modified on:"));
        QCOMPARE(w.Command1[0]->Caption(), QStringLiteral("Yes"));
        QCOMPARE(w.Command1[1]->Caption(), QStringLiteral("No"));
        QVERIFY(w.Command1[0]->Default());
        // With no Cancel button, Escape has nothing to press; the Escape row of answers relies on
        // this.
        QVERIFY(!w.Command1[0]->Cancel() && !w.Command1[1]->Cancel());
        QVERIFY(!w.Image1.Picture().isNull() && !w.Image2.Picture().isNull() && !w.Image3.Picture().isNull());
    }

    void centredOverTheMainWindowWhenCreated()
    {
        TestApp t;
        Mainmenu &main = t.app().mainmenu();
        // The main window is placed first because the form takes its position when it is created.
        // Without window decorations, the 405 x 240 form would land at x = 100 + (900 - 405) / 2 =
        // 347 and y = 80 + (600 - 240) / 2 = 260.
        main.setGeometry(100, 80, 900, 600);
        frmConfirmReplace &w = t.app().window<frmConfirmReplace>();
        const QRect frame = main.frameGeometry();
        QCOMPARE(w.pos(), QPoint(frame.left() + (frame.width() - w.width()) / 2,
                                 frame.top() + (frame.height() - w.height()) / 2));
    }

    void answers_data()
    {
        // Selects the branch of the switch in answers, so the numbers in the rows and the cases
        // must stay in step.
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes button") << 0 << true;
        QTest::newRow("No button") << 1 << false;
        QTest::newRow("Enter") << 2 << true;
        QTest::newRow("close box") << 3 << false;
        QTest::newRow("Escape does nothing, then left open") << 4 << false;
    }
    void answers()
    {
        QFETCH(int, how);
        QFETCH(bool, yes);
        TestApp t;
        bool modal = false, stillShownAfterEscape = false;
        play(t, [&](frmConfirmReplace &w) {
            // Read while the question is up, since the form is hidden again by the time
            // ConfirmReplace returns.
            modal = w.isVisible() && w.isModal();
            switch (how) {
            case 0: w.Command1[0]->userClick(); break;
            case 1: w.Command1[1]->userClick(); break;
            case 2:
                w.activateWindow();
                // Inside a step, QVERIFY leaves only the lambda; the test itself goes on to the
                // comparison after ConfirmReplace.
                QVERIFY(QTest::qWaitForWindowActive(&w));
                // Return is sent to the No button, yet the row expects yes: the default button
                // must win over the one that gets the key.
                QTest::keyClick(w.Command1[1]->widget(), Qt::Key_Return);
                break;
            case 3: w.close(); break;
            case 4:
                w.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&w));
                QTest::keyClick(w.Command1[0]->widget(), Qt::Key_Escape);
                // The step ends with the form still open, and ConfirmReplace must then answer no.
                stillShownAfterEscape = w.isVisible();
                break;
            }
        });
        QCOMPARE(ConfirmReplace(t.app(), backupTexts()), yes);
        QVERIFY(modal);
        if (how == 4)
            QVERIFY(stillShownAfterEscape);
        // The window stays loaded and hidden, its tag telling the answer.
        frmConfirmReplace *w = t.app().existing<frmConfirmReplace>();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        // Every way of saying no, including the close box, must leave "Cancel" in the tag of the
        // Yes button.
        QCOMPARE(w->Command1[0]->Tag(), yes ? QString() : QStringLiteral("Cancel"));
    }

    void waitsForTheUserWithoutAScript()
    {
        TestApp t;
        // With no step queued, ConfirmReplace has to wait in an event loop. The timer is set
        // beforehand because the call blocks, and it fires inside that loop, when the form exists
        // to be looked up.
        QTimer::singleShot(0, [&] { t.app().existing<frmConfirmReplace>()->Command1[0]->userClick(); });
        QVERIFY(ConfirmReplace(t.app(), backupTexts()));
    }

    void aRenameDoesNotCarryOverIntoABackupQuestion()
    {
        TestApp t;
        QStringList rename, backup;
        // Both start at the opposite of what is expected, so a step that never ran fails the test.
        bool renameDates = true, backupDates = false;
        play(t, [&](frmConfirmReplace &w) {
            rename = {w.lblHeading[0]->Caption(), w.Label1.Caption(), w.lblPath[1]->Caption(), w.Label2.Caption(),
                      w.lblPath[2]->Caption(), w.lblHeading[1]->Caption(), w.lblHeading[2]->Caption()};
            renameDates = w.Label3.Visible() || w.Label4.Visible();
            w.Command1[1]->userClick();
        });
        play(t, [&](frmConfirmReplace &w) {
            backup = {w.lblHeading[0]->Caption(), w.Label1.Caption(), w.lblPath[1]->Caption(), w.Label2.Caption(),
                      w.lblPath[2]->Caption(), w.lblHeading[1]->Caption(), w.lblHeading[2]->Caption()};
            backupDates = w.Label3.Visible() && w.Label4.Visible();
            w.Command1[0]->userClick();
        });
        // The order matters: the rename changes captions, hides the dates and is answered No, and
        // the backup question after it must show its own texts and still be able to return yes.
        QVERIFY(!ConfirmReplace(t.app(), renameTexts()));
        QVERIFY(ConfirmReplace(t.app(), backupTexts()));

        QCOMPARE(rename, (QStringList{"OK to Rename Team eagles.tm", "From:", "/teams/eagles.tm", "To:",
                                      "/teams/hawks.tm", "", ""}));
        QVERIFY(!renameDates);
        QCOMPARE(backup, (QStringList{"This folder already contains a team file named eagles",
                                      "Would you like to replace the existing file", "/backup/eagles.tm",
                                      "with this one?", "/teams/eagles.tm", "9/6/2026 8:15:00 AM",
                                      "9/5/2026 1:00:00 PM"}));
        QVERIFY(backupDates);
    }

    void screenshot()
    {
        TestApp t;
        ConfirmReplaceTexts texts = backupTexts();
        texts.existingPath = QStringLiteral("/home/coach/Brindlecap/backup/eagles.tm");
        texts.incomingPath = QStringLiteral("/home/coach/Brindlecap/eagles.tm");
        play(t, [&](frmConfirmReplace &w) {
            // The form has to be on screen before it is grabbed.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
            // QPixmap::save does not create missing folders.
            QDir().mkpath(dir);
            QVERIFY(w.grab().save(dir + QStringLiteral("/frmConfirmReplace.png")));
            w.Command1[1]->userClick();
        });
        QVERIFY(!ConfirmReplace(t.app(), texts));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestConfirmReplace)
#include "tst_confirmreplace.moc"
