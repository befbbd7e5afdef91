#include "liveplays.h"
#include "texteditorplay.h"

#include "live/picklists.h"
#include "shell/frmdefault.h"

#include <QDir>
#include <QListView>
#include <QTest>
#include <QTimer>

// The Edit menu of the live lists and the lists on the entry panel: the play lists edited,
// saved, saved as and imported, a player added, the formation and defense files edited.

using namespace liveplays;

namespace {

const QString Add = QStringLiteral("Add..");

QStringList entries(const ComboBox &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

// Plays the user's part in the text editor opened next: notes what it shows, then types `text`
// and saves, or cancels when `text` is null.
struct Editor {
    QString caption, text;
    bool seen = false;
};
void inEditor(LiveFixture &l, Editor &editor, const QString &text)
{
    playTextEditor(l.f.t.app(), text, [&editor](frmDefault &dialog) {
        editor.seen = true;
        editor.caption = dialog.windowTitle();
        editor.text = dialog.TextBox.Text();
    });
}

void setSide(frmLiveGame &w, const QString &side)
{
    w.HScroll2SwapTeams.setTag(side);
}

} // namespace

class TestLiveLists : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void editMenu()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QList<QAction *> items = w.mnuEdit->submenu()->actions();
        QStringList captions;
        for (QAction *item : items)
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(captions, QStringList({"Edit Active Playbook List", "Save Active Playbook List As",
                                        "Import Playbook List", "-", "Add Player to Offensive Team", "-",
                                        "Add/Edit Formations", "Add/Edit Defenses", "-",
                                        "Delete Current Game Worksheet"}));
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        w.mnuEdit->submenu()->adjustSize();
        QVERIFY(w.mnuEdit->submenu()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/liveEditMenu.png")));
        closeGame(l, w);
    }

    // Saved in the editor, the side's file holds the text and the list is made again from it.
    void editAndSave_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("list");
        const QStringList defaults = defaultPlayList();
        QTest::newRow("side 0, commas split")
            << "0" << "short pass, left\r\n" << QByteArray("short pass, left\r\n")
            << QStringList{"", "short pass", "left", Add};
        QTest::newRow("side 0, one play") << "0" << "dive" << QByteArray("dive\r\n")
                                          << QStringList{"", "dive"} + defaults + QStringList{Add};
        QTest::newRow("side 1, two plays") << "1" << "dive\r\nsweep\r\n" << QByteArray("dive\r\nsweep\r\n")
                                           << QStringList{"dive", "sweep"} + defaults + QStringList{Add};
        QTest::newRow("side 1, three plays") << "1" << "a\r\nb\r\nc" << QByteArray("a\r\nb\r\nc\r\n")
                                             << QStringList{"a", "b", "c", Add};
        QTest::newRow("side 1, empty lines first") << "1" << "\r\n\r\ndive" << QByteArray("\r\n\r\ndive\r\n")
                                                   << QStringList{"dive"} + defaults + QStringList{Add};
        QTest::newRow("any other side is side 1") << "x" << "a:b\tc" << QByteArray("a:b\tc\r\n")
                                                  << QStringList{"abc"} + defaults + QStringList{Add};
    }
    void editAndSave()
    {
        QFETCH(QString, side);
        QFETCH(QString, typed);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, list);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        setSide(w, side);
        const size_t team = side == QLatin1String("0") ? 0 : 1;
        ComboBox &plays = *w.cmbPlay[team];
        const QStringList before = entries(plays);
        Editor editor;
        inEditor(l, editor, typed);
        w.mnuOptions[0]->userClick();
        QVERIFY(editor.seen);
        const QString path = l.path(team == 0 ? QStringLiteral("livep2.pbk") : QStringLiteral("livep1.pbk"));
        QCOMPARE(editor.caption, path);
        // The editor shows the list without its blank first entry and its "Add.." entries.
        QCOMPARE(editor.text, playListEditorText(before));
        QVERIFY(!editor.text.contains(Add));
        QCOMPARE(readBytes(path), file);
        QCOMPARE(entries(plays), list);
        QCOMPARE(l.games->lblStatus.Caption(),
                 QStringLiteral("Make changes then <File><Save> when complete. First line is the default value"));
        closeGame(l, w);
    }

    // Cancel leaves the list and the file as they were, also after an import; before, the list
    // was emptied into the editor and made again from the file.
    void cancelLeavesTheList_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<bool>("import");
        QTest::newRow("side 0") << "0" << false;
        QTest::newRow("side 1") << "1" << false;
        QTest::newRow("side 0, import") << "0" << true;
        QTest::newRow("side 1, import") << "1" << true;
    }
    void cancelLeavesTheList()
    {
        QFETCH(QString, side);
        QFETCH(bool, import);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        setSide(w, side);
        const size_t team = side == QLatin1String("0") ? 0 : 1;
        const QString path = l.path(team == 0 ? QStringLiteral("livep2.pbk") : QStringLiteral("livep1.pbk"));
        QFile::remove(path);
        const QStringList before = entries(*w.cmbPlay[team]);
        Editor editor;
        if (import) {
            writeFile(l.path(QStringLiteral("other.pbk")), "zig, zag\r\nAdd..\r\n");
            answerFileDialog(l.f.t, l.path(QString()), QStringLiteral("other.pbk"));
        }
        inEditor(l, editor, QString());
        w.mnuOptions[import ? 2 : 0]->userClick();
        QVERIFY(editor.seen);
        if (import)
            QCOMPARE(editor.text, QStringLiteral("zig\r\nzag\r\n"));
        QCOMPARE(entries(*w.cmbPlay[team]), before);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(l.prompts().shown().size(), 0);
        closeGame(l, w);
    }

    // Chosen in the dropped play list, "Add.." opens the editing; saved or cancelled, it is no
    // play of its own afterwards, so the play submitted next does not log it as its play.
    void addEntryIsNoPlay_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }
    void addEntryIsNoPlay()
    {
        QFETCH(bool, save);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        w.grpPlayType[Run]->userClick();
        ComboBox &plays = *w.cmbPlay[0];
        w.cmbPlay_GotFocus(0);
        Editor editor;
        inEditor(l, editor, save ? QStringLiteral("dive\r\nsweep\r\n") : QString());
        plays.userChoose(plays.ListCount() - 1);
        QVERIFY(editor.seen);
        QVERIFY(plays.Text() != Add);
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"));
        submit(w);
        const QString line = firstLine(w.txtHistory[0]->Text());
        QVERIFY2(line.contains(QStringLiteral("Rush:")), qPrintable(line));
        QVERIFY2(!line.contains(Add), qPrintable(line));
        QVERIFY(gridRow(w, w.GridEvents->model().rows() - 1).value(13) != Add);
        closeGame(l, w);
    }

    // Save As writes the list, "Add.." included, asks before it replaces a file, and its file
    // comes back through Import without the "Add.." line.
    void saveAsAndImport()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        setSide(w, QStringLiteral("0"));
        Editor editor;
        inEditor(l, editor, QStringLiteral("dive\r\nsweep\r\n"));
        w.mnuOptions[0]->userClick();
        QCOMPARE(entries(*w.cmbPlay[0]), QStringList({"", "dive", "sweep", Add}));

        // The preset name kept: the data folder's playbook.pbk.
        const QString preset = l.path(QStringLiteral("playbook.pbk"));
        answerFileDialog(l.f.t, l.path(QString()), QStringLiteral("playbook.pbk"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("File Saved ") + preset);
        w.mnuOptions[1]->userClick();
        QCOMPARE(readBytes(preset), QByteArray("dive\r\nsweep\r\nAdd..\r\n"));

        // A plain name in another folder; that file exists, and the question is declined.
        const QString other = l.f.t.launchFolder();
        writeFile(other + QStringLiteral("short.pbk"), "old\r\n");
        answerFileDialog(l.f.t, other, QStringLiteral("short.pbk"));
        l.prompts().answerMsg(Answer::Cancel, QStringLiteral("short.pbk already exists"));
        w.mnuOptions[1]->userClick();
        QCOMPARE(readBytes(other + QStringLiteral("short.pbk")), QByteArray("old\r\n"));
        answerFileDialog(l.f.t, other, QStringLiteral("short.pbk"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("short.pbk already exists"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("File Saved ") + other + QStringLiteral("short.pbk"));
        w.mnuOptions[1]->userClick();
        QCOMPARE(readBytes(other + QStringLiteral("short.pbk")), QByteArray("dive\r\nsweep\r\nAdd..\r\n"));

        // Imported and saved on side 1: its file without the "Add.." line.
        setSide(w, QStringLiteral("1"));
        answerFileDialog(l.f.t, l.path(QString()), QStringLiteral("playbook.pbk"));
        inEditor(l, editor, QStringLiteral("dive\r\nsweep\r\n"));
        w.mnuOptions[2]->userClick();
        QCOMPARE(editor.text, QStringLiteral("dive\r\nsweep\r\n"));
        QCOMPARE(readBytes(l.path(QStringLiteral("livep1.pbk"))), QByteArray("dive\r\nsweep\r\n"));
        QCOMPARE(entries(*w.cmbPlay[1]), (QStringList{"dive", "sweep"} + defaultPlayList() + QStringList{Add}));
        QCOMPARE(l.prompts().shown().size(), 4);
        closeGame(l, w);
    }

    // A name that would break a stat-log line is refused with a word why; others go in as typed.
    void addPlayer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("added");
        QTest::newRow("number and name") << "12 Ann Lee" << true;
        QTest::newRow("no number") << "Ann" << true;
        QTest::newRow("cancelled") << "" << false;
        for (const QChar c : QStringLiteral("|~,:>&@=\t\r\n"))
            QTest::addRow("refused U+%04x", c.unicode()) << QStringLiteral("12 Ann") + c + QStringLiteral("Lee")
                                                         << false;
    }
    void addPlayer()
    {
        QFETCH(QString, answer);
        QFETCH(bool, added);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        setSide(w, QStringLiteral("1"));
        const QStringList before = entries(*w.cmbTeam[1]);
        l.prompts().answerInput(answer, QStringLiteral("Format (## Player Name)"));
        const bool refused = !answer.isEmpty() && !added;
        if (refused)
            l.prompts().answerMsg(Answer::OK, QStringLiteral("cannot hold"));
        w.mnuOptions[4]->userClick();
        QCOMPARE(l.prompts().shown().first().title,
                 QStringLiteral("Player Added to ") + w.lblOffensiveTeam[1]->Caption());
        QCOMPARE(entries(*w.cmbTeam[1]), added ? before + QStringList{answer} : before);
        QCOMPARE(l.prompts().shown().size(), refused ? 2 : 1);
        closeGame(l, w);
    }

    // A missing formation.dat gets its defaults, kept after a cancel; a defense line stays whole.
    void choiceLists()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString formations = l.path(QStringLiteral("formation.dat"));
        QFile::remove(formations);
        Editor editor;
        inEditor(l, editor, QString());
        w.mnuOptions[6]->userClick();
        const QStringList defaults = defaultFormationEntries();
        QCOMPARE(editor.text, defaults.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        QCOMPARE(readBytes(formations), editor.text.toLatin1());
        QCOMPARE(entries(w.cmbFormation), defaults + QStringList{Add});
        QCOMPARE(w.cmbFormation.Text(), QStringLiteral("Formation"));

        // Chosen in the dropped list, "Add.." opens the same editing; the list then shows its
        // placeholder and is closed again, the editor having taken the focus from it.
        const int closedHeight = w.cmbDefense.Height();
        w.cmbDefense_GotFocus();
        QVERIFY(w.cmbDefense.Height() > closedHeight + 50);
        inEditor(l, editor, QStringLiteral("dive, sweep\r\n\tnickel\r\n"));
        w.cmbDefense.userChoose(w.cmbDefense.ListCount() - 1);
        QCOMPARE(w.cmbDefense.Height(), closedHeight);
        QVERIFY(editor.seen);
        QCOMPARE(editor.caption, l.path(QStringLiteral("defense.dat")));
        QCOMPARE(entries(w.cmbDefense), QStringList({"dive, sweep", "nickel", Add}));
        QCOMPARE(w.cmbDefense.Text(), QStringLiteral("Defense"));
        QCOMPARE(l.prompts().shown().size(), 0);

        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QTimer::singleShot(0, [&] {
            frmDefault *dialog = l.f.t.app().existing<frmDefault>();
            dialog->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/liveFormationEditor.png"));
            dialog->cmdOk[2]->userClick();
        });
        w.mnuOptions[6]->userClick();
        closeGame(l, w);
    }

    // The entry panel's lists: the blitz's first tap, the closing height, the quick picks.
    // A formation and a defense picked for play after play: each list closes to the height it
    // had, and the defense list stays clear of "# of Plays" below it.
    void choiceListsKeepTheirHeight()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int formation = w.cmbFormation.Height(), defense = w.cmbDefense.Height();
        QVERIFY(w.cmbDefense.Top() + defense <= w.Label3.Top());
        situation(w, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20:L"), QStringLiteral("20:L"));
        for (int play = 0; play < 4; ++play) {
            for (ComboBox *list : {&w.cmbFormation, &w.cmbDefense}) {
                QTest::mouseClick(list->widget(), Qt::LeftButton);
                list->widget()->setFocus(Qt::MouseFocusReason);
                QListView *view = list->widget()->findChild<QListView *>();
                QVERIFY(view);
                QVERIFY(list->Height() > formation);
                const QRect item = view->visualRect(view->model()->index(1, 0));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
            }
            QCOMPARE(w.cmbFormation.Height(), formation);
            QCOMPARE(w.cmbDefense.Height(), defense);
            describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("3"));
            submit(w);
            QCOMPARE(w.cmbFormation.Text(), QStringLiteral("Formation"));
            QCOMPARE(w.cmbFormation.Height(), formation);
            QCOMPARE(w.cmbDefense.Height(), defense);
        }
        QVERIFY(w.cmbDefense.Top() + w.cmbDefense.Height() <= w.Label3.Top());
        closeGame(l, w);
    }

    void entryLists()
    {
        LiveFixture l;
        QFile::remove(l.path(QStringLiteral("formation.dat")));
        QFile::remove(l.path(QStringLiteral("defense.dat")));
        frmLiveGame &w = openGame(l);
        QCOMPARE(w.cmbBlitz.Text(), QStringLiteral("Bltz"));
        const int height = w.cmbBlitz.Height();
        w.cmbBlitz_GotFocus();
        QCOMPARE(w.cmbBlitz.Text(), QStringLiteral("1"));
        QCOMPARE(w.cmbBlitz.Height(), height);
        w.cmbBlitz_GotFocus();
        QCOMPARE(w.cmbBlitz.Height(), w.Panel3D4.Height() - w.cmbBlitz.Top() - 100);
        QCOMPARE(entries(w.cmbBlitz), QStringList({"1", "2", "3", "4", "5", "0"}));

        w.cmbFormation.setHeight(650);
        w.cmbFormation_GotFocus();
        QCOMPARE(w.cmbFormation.Tag(), QStringLiteral("650"));
        w.choiceList_LostFocus(w.cmbFormation);
        QCOMPARE(w.cmbFormation.Height(), 500);
        w.cmbDefense.setHeight(315);
        w.cmbDefense_GotFocus();
        w.choiceList_LostFocus(w.cmbDefense);
        QCOMPARE(w.cmbDefense.Height(), 315);

        w.Image1->onClick();
        QCOMPARE(w.cmbDefense.Text(), QStringLiteral("4-4"));
        w.Image1->onDblClick();
        QCOMPARE(w.cmbDefense.Text(), QStringLiteral("4-3"));
        w.Image2->onClick();
        QCOMPARE(w.cmbFormation.Text(), QStringLiteral("shotgun"));
        w.Image2->onDblClick();
        QCOMPARE(w.cmbFormation.Text(), QStringLiteral("tight"));
        // A double click on the formation list itself picks its second entry too.
        w.cmbFormation.setHeight(1500);
        QVERIFY(w.cmbFormation.widget()->findChild<QListView *>());
        QTest::mouseDClick(w.cmbFormation.widget()->findChild<QListView *>()->viewport(), Qt::LeftButton);
        QCOMPARE(w.cmbFormation.Text(), QStringLiteral("shotgun"));
        w.cmbFormation.setText(QStringLiteral("tight"));

        // No playbook: the Forms button changes nothing.
        w.cmbLookupForms.userClick();
        QCOMPARE(w.cmbFormation.Text(), QStringLiteral("tight"));
        QCOMPARE(w.cmbDefense.Text(), QStringLiteral("4-3"));
        closeGame(l, w);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveLists)
#include "tst_livelists.moc"
