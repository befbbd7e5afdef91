#include "menufixture.h"

#include "testmain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

namespace {

const QString StopHint = QStringLiteral("Double Click the Brindlecap Logo to stop random demonstration");

struct DemoFixture : MenuFixture {
    PlaybookDemonstration *demo = nullptr;

    explicit DemoFixture(const QString &book) : MenuFixture(book)
    {
        demo = view->findChild<PlaybookDemonstration *>();
        // Few frames a step: the animation runs on the fake clock all the same.
        view->HScroll1->setValue(4);
    }
    QString logoTag() const { return w->lblPlenk[0]->Tag(); }
    QString status() const { return w->lblStatusLine.Caption(); }
    // Lets the clock run until the demonstration's next pass has run; false when none came.
    bool nextPass()
    {
        const int before = demo->passes();
        for (int i = 0; i < 1000 && demo->passes() == before; ++i)
            t.clock().advance(PlaybookDemonstration::PassMs);
        return demo->passes() == before + 1;
    }
    // The play shown by each of `n` passes, with the note of the last step animated.
    QStringList shownPlays(int n)
    {
        QStringList shown;
        for (int k = 0; k < n; ++k) {
            if (!nextPass())
                return shown << QStringLiteral("no pass");
            shown << view->Combo2[2]->Text() + QLatin1Char(' ') + view->txtSituations->Text();
        }
        return shown;
    }
};

} // namespace

class PlaybookDemoTest : public QObject {
    Q_OBJECT
private slots:
    void titleDoubleClick_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::newRow("typed") << "Red Zone" << "Red Zone" << "SAVE";
        QTest::newRow("cancelled or empty") << "" << "View Book" << "EDIT";
    }
    void titleDoubleClick()
    {
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        MenuFixture f;
        f.t.prompts().answerInput(answer, QStringLiteral("Enter the title for this situation file"));
        f.view->lblPlenk2->onDblClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("View Book"));
        QCOMPARE(f.view->title(), title);
        QCOMPARE(f.view->cmdSave[0]->Caption(), caption);
        if (answer.isEmpty())
            return;
        // The next save writes it into the file.
        f.view->cmdSave_Click(0);
        QVERIFY(f.bytes().startsWith("Red Zone\r\n"));
    }

    // A title longer than the title's room goes on on a second line, left of the logo, and is
    // shown whole; a short one keeps one line.
    void aLongTitleShowsWhole_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("twoLines");
        QTest::newRow("short") << "Red Zone" << false;
        QTest::newRow("long") << "Riverside Hawks Varsity Offense Playbook 2026 and Beyond" << true;
    }
    void aLongTitleShowsWhole()
    {
        QFETCH(QString, answer);
        QFETCH(bool, twoLines);
        MenuFixture f;
        f.t.prompts().answerInput(answer, QStringLiteral("Enter the title for this situation file"));
        f.view->lblPlenk2->userDblClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        const auto *label = qobject_cast<const QLabel *>(f.view->lblPlenk2->widget());
        QCOMPARE(label->text(), answer);
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                                  Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, answer);
        QVERIFY(needed.width() <= label->contentsRect().width());
        QVERIFY(needed.height() <= label->contentsRect().height());
        QCOMPARE(label->height() >= 2 * metrics.lineSpacing(), twoLines);
        // It stays left of the logo.
        QVERIFY(f.view->lblPlenk2->Left() + f.view->lblPlenk2->Width() < f.w->lblPlenk[1]->Left());
    }

    void onTheLineUpTabTheDoubleClicksDoNothing()
    {
        MenuFixture f;
        f.w->lblTabs_Click(2);
        // No input box is scripted.
        f.view->lblPlenk_DblClick(2);
        f.view->lblPlenk_DblClick(0);
        QVERIFY(f.w->lblPlenk[0]->Tag() != QLatin1String("1"));
    }

    void hoverTexts()
    {
        MenuFixture f;
        f.w->lblPlenk[1]->onMouseMove(0, 0, 1, 1);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Double click to start or stop the self running demo "));
        f.view->lblPlenk2->onMouseMove(0, 0, 1, 1);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Double click to change the title of the play file."));
    }

    void thePlaysComeInListOrder_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("four plays") << "demofour.sit" << QStringList{"B B2", "C C2", "D D2", "A A2", "B B2", "C C2"};
        QTest::newRow("two plays") << "demotwo.sit" << QStringList{"B B2", "A A2", "B B2"};
    }
    void thePlaysComeInListOrder()
    {
        QFETCH(QString, book);
        QFETCH(QStringList, shown);
        DemoFixture f(book);
        QVERIFY(f.demo);
        f.w->lblPlenk[0]->onDblClick();
        QCOMPARE(f.logoTag(), QStringLiteral("1"));
        QCOMPARE(f.status(), StopHint);
        // It waits for the clock: nothing runs until the time passes.
        QCOMPARE(f.demo->passes(), 0);
        QCOMPARE(f.shownPlays(int(shown.size())), shown);

        // The second double click ends it; the clock runs no pass any more.
        f.w->lblPlenk[1]->onDblClick();
        QCOMPARE(f.logoTag(), QStringLiteral("0"));
        QCOMPARE(f.status(), QString());
        QVERIFY(!f.nextPass());
        // A new run starts from the top of the list again.
        f.w->lblPlenk[0]->onDblClick();
        QCOMPARE(f.shownPlays(1), QStringList{"B B2"});
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    void aClickInThePlayListDoesNotLoadWhileItRuns()
    {
        DemoFixture f(QStringLiteral("demofour.sit"));
        f.w->lblPlenk[0]->onDblClick();
        QVERIFY(f.nextPass());
        const QString note = f.view->txtSituations->Text();
        f.view->Combo2[2]->userChoose(3);
        QCOMPARE(f.view->txtSituations->Text(), note);
        f.w->lblPlenk[0]->onDblClick();
    }

    void leavingTheTabEndsIt()
    {
        DemoFixture f(QStringLiteral("demofour.sit"));
        f.w->lblPlenk[0]->onDblClick();
        QVERIFY(f.nextPass());
        f.w->lblTabs_Click(2);
        QCOMPARE(f.logoTag(), QStringLiteral("0"));
        QVERIFY(!f.nextPass());
        // Back on the tab nothing runs until the logo is double-clicked again.
        f.w->lblTabs_Click(3);
        QVERIFY(!f.nextPass());
    }

    void closingTheTeamWindowEndsIt()
    {
        DemoFixture f(QStringLiteral("demofour.sit"));
        f.w->lblPlenk[0]->onDblClick();
        QVERIFY(f.nextPass());
        f.w->subWindow()->close();
        flushDeletes();
        QVERIFY(!f.t.app().existing<frmTeamsOpen>());
        // The timer went with the window.
        f.t.clock().advance(100 * PlaybookDemonstration::PassMs);
    }

    void withoutPlaysOrStepsItOnlyWaits_data()
    {
        QTest::addColumn<QString>("book");
        QTest::newRow("no plays") << "";
        QTest::newRow("one step") << "onestep";
    }
    void withoutPlaysOrStepsItOnlyWaits()
    {
        QFETCH(QString, book);
        MenuFixture f(QString(), false);
        if (book.isEmpty()) {
            writeFile(f.path(), "Empty\r\n");
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
        } else {
            QByteArray one = readBytes(playbookData(QStringLiteral("viewbook.sit")));
            one.replace("-1:0:3|2|", "-1:0:3|1|");
            writeFile(f.path(), one);
        }
        f.w->lblTabs_Click(3);
        auto *demo = f.view->findChild<PlaybookDemonstration *>();
        f.w->lblPlenk[0]->onDblClick();
        // No message at any pass: an unscripted one fails the test.
        for (int k = 0; k < 5; ++k) {
            const int before = demo->passes();
            f.t.clock().advance(PlaybookDemonstration::PassMs);
            QCOMPARE(demo->passes(), before + 1);
        }
        QCOMPARE(f.w->lblPlenk[0]->Tag(), QStringLiteral("1"));
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    void theCommandWordStartsIt()
    {
        DemoFixture f(QStringLiteral("demotwo.sit"));
        f.w->runCommand(QStringLiteral("animateall"));
        QCOMPARE(f.shownPlays(2), QStringList({"B B2", "A A2"}));
    }
};

BRINDLE_TEST(PlaybookDemoTest)
#include "tst_playbookdemo.moc"
