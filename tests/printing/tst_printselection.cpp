/*
 * Drives the print-selection dialog through its Qt widgets and checks its three faces (careers,
 * players, plays), its answer and the files that keep its choices. A test builds a fresh
 * application, gets the dialog from dialogIn or, where plays must be listed, from
 * dialogOverPlaybook, and then clicks controls or queues a step that acts while the dialog is
 * modal. The data folder must be set before the dialog is first created, because loading reads
 * playbook.inf there and unloading writes it back. The tests named after the selection file
 * exercise PrintSelectionFile directly, without the dialog.
 */
#include "findcontrol.h"
#include "testapp.h"

#include "platform/dialoglook.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/playbookprintoptions.h"
#include "printing/printselectionfile.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/openteam.h"
#include "team/teamfiles.h"
#include "team/teamplaybookview.h"
#include "team/teamstate.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <cstdlib>

// The test data tables pass their values through Qt's meta-type system, which has to know a type
// before it can serve as a column.
Q_DECLARE_METATYPE(QList<bool>)

namespace {

// A file's lines as the program writes them (CR LF).
QStringList fileLines(const QString &path)
{
    // The file is read in binary mode, so the CR LF pairs arrive untouched and a file written with
    // bare LF would not split into the expected lines.
    QFile file(path);
    // A missing file gives a marker line, not an empty list, so it cannot pass for an empty file
    // and the failed comparison shows the cause.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    // Text that ends in CR LF splits with an empty string at the end: " 8" and its line end give
    // {" 8", ""}. One such entry is dropped, so further blank lines at the end still show up in a
    // comparison.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Ends the last line with CR LF as well. An empty list would still write one blank line, so tests
// that want no file at all skip the call.
void writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

// The folder comes first because the dialog reads playbook.inf while it loads; set afterwards, it
// would affect the writing at unload but not the values shown.
frmCareer &dialogIn(TestApp &t)
{
    t.app().record<TeamState>().DataFolder = t.dataFolder();
    return t.app().window<frmCareer>();
}

// Turns the list's marks into one flag per entry, in list order, so that a single comparison
// covers the length and each entry.
QList<bool> selection(const ListBox &list)
{
    QList<bool> on;
    for (int k = 0; k < list.ListCount(); ++k)
        on << list.Selected(k);
    return on;
}

// Builds the expected marks for a button that selects from the top: firstOn(5, 20) is five true
// and fifteen false, and firstOn(0, 0) is an empty list.
QList<bool> firstOn(int on, int count)
{
    QList<bool> list;
    for (int k = 0; k < count; ++k)
        list << (k < on);
    return list;
}

// Builds the option part of playbook.inf, one line per option: "-1" for an index in the list and "
// 0", with its leading space, for the rest. With {0, 12} the first and the thirteenth lines are
// "-1".
QStringList optionLines(std::initializer_list<int> onIndexes)
{
    QStringList lines;
    for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k)
        lines << (std::find(onIndexes.begin(), onIndexes.end(), k) != onIndexes.end() ? QStringLiteral("-1")
                                                                                        : QStringLiteral(" 0"));
    return lines;
}

// The Playbook tab as far as the dialog reads it: the play shown and its number of steps.
class ShownPlayView : public TeamPlaybookView {
public:
    // A negative play number means an empty playbook, as noPlays() reports. The step count is kept
    // separately, so an empty playbook can still claim a step.
    ShownPlayView(int playNumber, int steps) : m_playNumber(playNumber), m_steps(steps) {}
    void LoadPlaybookFile() override {}
    void ShowPlaySymbols(int) override {}
    void Combo2_Click(int) override {}
    void cmdSave_Click(int) override {}
    void lblPlenk_DblClick(int) override {}
    void leavePlaybook() override {}
    PictureBox *playSymbol(int) override { return nullptr; }
    void MarkFieldPosition(int) override {}
    int stepCount() const override { return m_steps; }
    int shownStep() const override { return 0; }
    void selectStep(int) override {}
    int selectedPlayNumber() const override { return m_playNumber; }
    bool noPlays() const override { return m_playNumber < 0; }
    void setLoadedTags(int) override {}
    bool shownStepStored() const override { return true; }
    bool playDirty() const override { return false; }
    bool saveLoadedStep() override { return true; }
    bool loadStep(int, int) override { return true; }
    int speed() const override { return 0; }
    QString animationKey() const override { return QString(); }
    void setAnimationKey(const QString &) override {}
    void focusSpeedBar() override {}
    bool mirror() const override { return false; }
    void setMirror(bool) override {}
    void clearEditorMarker() override {}
    bool linesOneStepAtATime() const override { return false; }
    void redrawLines() override {}
    void showOrganizer() override {}

private:
    int m_playNumber;
    int m_steps;
};

// The sample team open with a playbook of three plays, "Sweep" (number 4) shown with its
// `steps` steps; -1 for the play shows "Click <NEW> to create".
frmCareer &dialogOverPlaybook(TestApp &t, int playNumber, int steps)
{
    // The factory is replaced before the team is opened, so the team window gets this view. It
    // captures by value because it is stored in the application and outlives this function's
    // parameters.
    t.app().record<TeamPlaybookViews>().make = [=](App &, frmTeamsOpen &) {
        return std::make_unique<ShownPlayView>(playNumber, steps);
    };
    t.app().record<ShellState>().LaunchFolder = t.launchFolder();
    const QString samples = QStringLiteral(SAMPLES_DIR "/");
    // The samples are copied so that the program works on the test's own folder and leaves the
    // originals alone. The plain joining of folder and name relies on dataFolder() ending in a
    // slash.
    for (const QString &name : QDir(samples).entryList(QDir::Files))
        QFile::copy(samples + name, t.dataFolder() + name);
    QString name = QStringLiteral("sample.tm"), folder = t.dataFolder();
    // Opening the team creates the window whose playbook label is tagged below, so the folders,
    // the view factory and the copied files must all be in place by now.
    OpenTeamFile(t.app(), name, folder);
    frmTeamsOpen *team = LiveTeamWindow(t.app());
    if (!team)
        qFatal("the sample team did not open");
    // A bare playbook name lies in the launch folder.
    writeLines(t.launchFolder() + QStringLiteral("book.sit"),
               {QStringLiteral("Book"), QStringLiteral("-1:0:3|3| 0| 0|Dive| 2| 0|"),
                QStringLiteral("0:0:3|1|0|Dive||1000|1000|"), QStringLiteral("-1:0:4|2|-1| 0|Sweep| 1| 0|"),
                QStringLiteral("-1:0:9|1|-1| 0|Option| 1| 0|")});
    // The tag names the playbook written above without its ".sit" ending. That file holds plays 3,
    // 4 and 9 in this order, and the extra line under play 3, which does not start with -1, must
    // not appear as a play of its own.
    team->lblPlenk[1]->setTag(QStringLiteral("book"));
    return t.app().window<frmCareer>();
}

} // namespace

// The print-selection dialog: its faces, list buttons, close box and the two files of its
// choices.
class TestPrintSelection : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again for each data row. The C locale keeps
    // numbers in the same form whatever the machine's settings are.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Follows the careers face from its first state through the controls that depend on each other
    // to the answers left by OK and Cancel.
    void careersFace()
    {
        TestApp t;
        frmCareer &d = dialogIn(t);
        QCOMPARE(d.windowTitle(), QStringLiteral("Print Career Stats"));
        // "All" and 25 season counts make 26 entries. Because " 1" stands at index 1 and " 25" at
        // index 25, an index equals its number of seasons.
        QCOMPARE(d.cmbSeasons.ListCount(), 26);
        QCOMPARE(d.cmbSeasons.List(1), QStringLiteral(" 1"));
        QCOMPARE(d.cmbSeasons.List(25), QStringLiteral(" 25"));
        QCOMPARE(d.cmbSeasons.Text(), QStringLiteral("All"));
        QVERIFY(d.optLineup[0]->Value());
        // With the first lineup option chosen the name line is checked and locked; the clicks
        // below show that the second option frees it and the first locks it again.
        QCOMPARE(d.chkNameLine.Value(), int(CheckBox::Checked));
        QVERIFY(!d.chkNameLine.Enabled());
        // The answer is empty until the dialog has been shown once, which tells "not asked yet"
        // from OK ("0") and Cancel ("1").
        QCOMPARE(d.SelectionAnswer(), QString());
        QVERIFY(!d.panelPlayers.Visible());
        QVERIFY(!d.panelPlays.Visible());

        d.optLineup[1]->userClick();
        QVERIFY(d.chkNameLine.Enabled());
        d.optLineup[0]->userClick();
        QVERIFY(!d.chkNameLine.Enabled());

        // The two boxes exclude each other: checking one clears the other. Both may be off, so
        // clearing chkOmit must not switch chkCareerOnly on.
        d.chkOmit.userClick();
        d.chkCareerOnly.userClick();
        QCOMPARE(d.chkOmit.Value(), int(CheckBox::Unchecked));
        d.chkOmit.userClick();
        QCOMPARE(d.chkCareerOnly.Value(), int(CheckBox::Unchecked));
        d.chkOmit.userClick(); // off again: nothing else changes
        QCOMPARE(d.chkCareerOnly.Value(), int(CheckBox::Unchecked));

        // OK and Cancel leave their index.
        t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &dlg) { dlg.cmdOk[0]->userClick(); });
        // The queued step runs while the dialog is up and clicks the button that closes it, so it
        // has to be queued before this call.
        d.showModal();
        QCOMPARE(d.SelectionAnswer(), QStringLiteral("0"));
        QVERIFY(!d.isVisible());
        t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &dlg) { dlg.cmdOk[1]->userClick(); });
        d.showModal();
        QCOMPARE(d.SelectionAnswer(), QStringLiteral("1"));
    }

    // Looks for controls without an object name and lists them in the failure message. Members of
    // a control array carry their index in brackets, and other tests find them by that name.
    void everyControlNamed()
    {
        TestApp t;
        frmCareer &d = dialogIn(t);
        const QStringList unnamed = unnamedControls(&d);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        QVERIFY(findControl(&d, QStringLiteral("cmdClear(7)")));
        QVERIFY(findControl(&d, QStringLiteral("chkOutline(13)")));
    }

    // The close box is Cancel on every face, and the dialog stays loaded with its choices.
    void closeBoxIsCancel_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("careers") << "careers";
        QTest::newRow("players") << "players";
        QTest::newRow("plays") << "plays";
    }
    void closeBoxIsCancel()
    {
        QFETCH(QString, face);
        TestApp t;
        frmCareer &d = dialogIn(t);
        // For "careers" neither comparison holds, so both panels are hidden and the careers face
        // is what remains.
        d.panelPlayers.setVisible(face == QLatin1String("players"));
        d.panelPlays.setVisible(face == QLatin1String("plays"));
        d.cmbPlayers.AddItem(QStringLiteral("Ben Adams"));
        d.cmbPlayers.setSelected(0, true);
        d.chkCareerOnly.setValue(CheckBox::Checked);
        // An OK first, so that the close box must overwrite it.
        t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &dlg) { dlg.cmdOk[0]->userClick(); });
        d.showModal();
        t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &dlg) { dlg.close(); });
        d.showModal();
        // Getting the same object back shows that closing only hid the dialog. The selected player
        // and the checked box below must have survived for the same reason.
        QCOMPARE(t.app().existing<frmCareer>(), &d);
        QCOMPARE(d.SelectionAnswer(), QStringLiteral("1"));
        QVERIFY(!d.isVisible());
        QVERIFY(d.cmbPlayers.Selected(0));
        QCOMPARE(d.chkCareerOnly.Value(), int(CheckBox::Checked));
        // A step that leaves the dialog up is answered as by the close box.
        t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &dlg) { dlg.cmdOk[0]->userClick(); });
        // Brings the answer back to "0", so that the "1" checked at the end cannot be left over
        // from the close box above.
        d.showModal();
        t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &) {});
        d.showModal();
        QCOMPARE(d.SelectionAnswer(), QStringLiteral("1"));
    }

    // Escape is Cancel on every face, as the close box is.
    void escapeIsCancel_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("careers") << "careers";
        QTest::newRow("players") << "players";
        QTest::newRow("plays") << "plays";
    }
    void escapeIsCancel()
    {
        QFETCH(QString, face);
        TestApp t;
        frmCareer &d = dialogIn(t);
        d.panelPlayers.setVisible(face == QLatin1String("players"));
        d.panelPlays.setVisible(face == QLatin1String("plays"));
        d.cmbPlayers.AddItem(QStringLiteral("Ben Adams"));
        d.cmbPlayers.setSelected(0, true);
        // An OK first, so that Escape must overwrite it.
        t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &dlg) { dlg.cmdOk[0]->userClick(); });
        d.showModal();
        QCOMPARE(d.SelectionAnswer(), QStringLiteral("0"));
        // The key itself closes the dialog (one left up would be answered as by the close box).
        bool closedByTheKey = false;
        // Capturing the flag by reference is sound because the step runs inside showModal, which
        // returns before the flag goes out of scope.
        t.app().record<CareerDialogScript>().steps.push_back([&closedByTheKey](frmCareer &dlg) {
            // A failing QVERIFY in here leaves the step but not the test function. The flag then
            // stays false and the check after showModal fails too.
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            // The key goes to the widget with the focus, as a real key press would, so a control
            // that swallowed Escape would be noticed. The dialog itself is the target when nothing
            // has the focus.
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &dlg, Qt::Key_Escape);
            closedByTheKey = !dlg.isVisible();
        });
        d.showModal();
        QVERIFY(closedByTheKey);
        QCOMPARE(d.SelectionAnswer(), QStringLiteral("1"));
        QVERIFY(!d.isVisible());
        QVERIFY(d.cmbPlayers.Selected(0));
    }

    // Escape with the Number of Seasons list dropped down closes the list alone; the next Escape
    // is the dialog's Cancel.
    void escapeInADroppedListClosesTheList()
    {
        TestApp t;
        frmCareer &d = dialogIn(t);
        bool listClosed = false;
        bool dialogStayed = false;
        bool closedByTheKey = false;
        // The step sends Escape twice and notes the state after each, because the dialog is closed
        // by the time showModal returns and the stages could no longer be told apart.
        t.app().record<CareerDialogScript>().steps.push_back([&](frmCareer &dlg) {
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            auto *seasons = qobject_cast<QComboBox *>(dlg.cmbSeasons.widget());
            QVERIFY(seasons);
            seasons->setFocus();
            seasons->showPopup();
            // The popup may need some turns of the event loop to appear and to go, so both waits
            // poll instead of checking once.
            QTRY_VERIFY(QApplication::activePopupWidget());
            QWidget *popup = QApplication::activePopupWidget();
            QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            listClosed = true;
            // Read between the two key presses: an Escape that closed the list and the dialog
            // together would leave this false.
            dialogStayed = dlg.isVisible();
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &dlg, Qt::Key_Escape);
            closedByTheKey = !dlg.isVisible();
        });
        d.showModal();
        QVERIFY(listClosed);
        QVERIFY(dialogStayed);
        QVERIFY(closedByTheKey);
        QCOMPARE(d.SelectionAnswer(), QStringLiteral("1"));
        // Leaving the list with Escape must not change the choice, so the text is still the
        // initial one.
        QCOMPARE(d.cmbSeasons.Text(), QStringLiteral("All"));
    }

    // Every button first clears both lists, then selects from the first entry on.
    void listButtons_data()
    {
        // Buttons 0 to 3 act on the players and 4, 5 and 7 on the plays. A list shorter than the
        // button's count is selected whole: "1-9" on three entries gives three, and "All" on an
        // empty list selects nothing.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QList<bool>>("players");
        QTest::addColumn<QList<bool>>("plays");
        QTest::newRow("players 1-5") << 1 << 20 << firstOn(5, 20) << firstOn(0, 20);
        QTest::newRow("players 1-9") << 2 << 20 << firstOn(9, 20) << firstOn(0, 20);
        QTest::newRow("players 1-9, short list") << 2 << 3 << firstOn(3, 3) << firstOn(0, 3);
        QTest::newRow("players All") << 3 << 20 << firstOn(20, 20) << firstOn(0, 20);
        QTest::newRow("players Clear") << 0 << 20 << firstOn(0, 20) << firstOn(0, 20);
        QTest::newRow("plays 1-5") << 7 << 20 << firstOn(0, 20) << firstOn(5, 20);
        QTest::newRow("plays 1-5, short list") << 7 << 4 << firstOn(0, 4) << firstOn(4, 4);
        QTest::newRow("plays All") << 5 << 20 << firstOn(0, 20) << firstOn(20, 20);
        QTest::newRow("plays Clear") << 4 << 20 << firstOn(0, 20) << firstOn(0, 20);
        QTest::newRow("All on an empty list") << 3 << 0 << QList<bool>() << QList<bool>();
    }
    void listButtons()
    {
        QFETCH(int, button);
        QFETCH(int, entries);
        QFETCH(QList<bool>, players);
        QFETCH(QList<bool>, plays);
        TestApp t;
        frmCareer &d = dialogIn(t);
        // Both lists get the same number of entries, so a button that worked on the wrong list
        // would be caught by either comparison.
        for (int k = 0; k < entries; ++k) {
            d.cmbPlayers.AddItem(QStringLiteral("Player %1").arg(k));
            d.lstLineup.AddItem(QStringLiteral("Play %1").arg(k));
        }
        // Something selected in both lists beforehand, the last entry included.
        for (ListBox *list : {&d.cmbPlayers, &d.lstLineup})
            if (entries > 0)
                list->setSelected(entries - 1, true);
        // With 20 entries, entry 19 was selected in both lists. After "1-5" just 0 to 4 of one
        // list may remain, so a button that added to the old selection, or cleared one list only,
        // fails.
        d.cmdClear[size_t(button)]->userClick();
        QCOMPARE(selection(d.cmbPlayers), players);
        QCOMPARE(selection(d.lstLineup), plays);
        QCOMPARE(t.prompts().shown().size(), 0);
    }

    // Every list button shows its whole caption and stands inside its frame.
    void listButtonCaptionsFit()
    {
        TestApp t;
        frmCareer &d = dialogIn(t);
        // The buttons are spread over both panels, so both are made visible before their sizes are
        // measured.
        d.panelPlays.setVisible(true);
        d.panelPlayers.setVisible(true);
        for (int index : {0, 1, 2, 3, 4, 5, 7}) {
            auto *button = qobject_cast<QPushButton *>(d.cmdClear[size_t(index)]->widget());
            QVERIFY(button);
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            const int text = button->fontMetrics().horizontalAdvance(button->text());
            // The caption needs the frame on either side and two pixels to spare: a text 40 pixels
            // wide with a frame of 2 needs a button of at least 46.
            QVERIFY2(text + 2 * frame + 2 <= button->width(),
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(button->text()).arg(text).arg(button->width())));
            // A widget's geometry is in its parent's coordinates, so it is compared with the
            // parent's own rectangle, which starts at 0, 0.
            QVERIFY(button->parentWidget()->rect().contains(button->geometry()));
        }
    }

    // The sample shows the chosen layout's dividing lines: vertical 0 to 2, horizontal 3 to 5.
    void framesPerPage_data()
    {
        // The first number in a row's name counts the columns and the second the rows, and the
        // index is (columns - 1) * 3 + rows - 1. So 2x3 is 1 * 3 + 2 = 5. Two columns need the
        // middle vertical line, 1, and three rows need the outer horizontal lines, 3 and 5.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<bool>>("lines");
        using L = QList<bool>;
        QTest::newRow("1x1") << 0 << L{false, false, false, false, false, false};
        QTest::newRow("1x2") << 1 << L{false, false, false, false, true, false};
        QTest::newRow("1x3") << 2 << L{false, false, false, true, false, true};
        QTest::newRow("2x1") << 3 << L{false, true, false, false, false, false};
        QTest::newRow("2x3") << 5 << L{false, true, false, true, false, true};
        QTest::newRow("3x2") << 7 << L{true, false, true, false, true, false};
        QTest::newRow("3x3") << 8 << L{true, false, true, true, false, true};
    }
    void framesPerPage()
    {
        QFETCH(int, layout);
        QFETCH(QList<bool>, lines);
        TestApp t;
        frmCareer &d = dialogIn(t);
        // Another layout is clicked first, so that the click under test is a real change even for
        // the layout chosen at the start. Layout 0 starts from 8 and the others start from 0.
        d.optNumberUp[size_t(layout == 0 ? 8 : 0)]->userClick();
        d.optNumberUp[size_t(layout)]->userClick();
        // The tag of the group's first button holds the index chosen for the whole group,
        // whichever button was clicked.
        QCOMPARE(d.optNumberUp[0]->Tag(), QString::number(layout));
        QList<bool> shown;
        for (int k = 0; k < 6; ++k)
            shown << d.sampleLineShown(k);
        QCOMPARE(shown, lines);
    }

    void firstUseDefaults()
    {
        TestApp t;
        frmCareer &d = dialogIn(t);
        QVERIFY(d.optNumberUp[5]->Value());
        QCOMPARE(d.optNumberUp[0]->Tag(), QStringLiteral("5"));
        QCOMPARE(QList<bool>({d.sampleLineShown(1), d.sampleLineShown(3), d.sampleLineShown(5)}),
                 QList<bool>({true, true, true}));
        for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k)
            QCOMPARE(d.chkOutline[size_t(k)]->Value() == CheckBox::Checked, k != 3 && k < 11);
        QCOMPARE(d.chkReport[0]->Value(), 1);
        QCOMPARE(d.chkReport[3]->Value(), 0);
        QCOMPARE(d.chkSqueezePlay.Value(), int(CheckBox::Checked));
        // Neither kind of plays list is chosen at the start; a click on one of the two options
        // fills the list and sets the title.
        QVERIFY(!d.optPlays[0]->Value() && !d.optPlays[1]->Value());
    }

    // Unloading writes playbook.inf; the next load reads it back.
    void playbookFile_data()
    {
        // The file is the layout index followed by one line per option, in index order. "1x1,
        // lines and colour" is therefore " 0" followed by the option lines with "-1" at 0 and 12.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("3x3, all off") << 8 << QList<int>() << (QStringList{" 8"} + optionLines({}));
        QTest::newRow("1x1, lines and colour") << 0 << QList<int>{0, 12} << (QStringList{" 0"} + optionLines({0, 12}));
        QTest::newRow("defaults")
            << 5 << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}
            << (QStringList{" 5"} + optionLines({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    }
    void playbookFile()
    {
        QFETCH(int, layout);
        QFETCH(QList<int>, on);
        QFETCH(QStringList, lines);
        TestApp t;
        frmCareer &d = dialogIn(t);
        d.optNumberUp[size_t(layout)]->userClick();
        // Every box is set, on or off, so the built-in values of a new dialog do not mix with the
        // expected ones.
        for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k)
            d.chkOutline[size_t(k)]->setValue(on.contains(k) ? CheckBox::Checked : CheckBox::Unchecked);
        UnloadCareerDialog(t.app());
        // The old dialog must be gone, or the next window call would return it with its choices
        // still in memory and the reading of the file would not be tested.
        QVERIFY(!t.app().existing<frmCareer>());
        const QString path = t.dataFolder() + QStringLiteral("playbook.inf");
        QCOMPARE(fileLines(path), lines);

        frmCareer &again = t.app().window<frmCareer>();
        QVERIFY(again.optNumberUp[size_t(layout)]->Value());
        QCOMPARE(again.optNumberUp[0]->Tag(), QString::number(layout));
        for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k)
            QCOMPARE(again.chkOutline[size_t(k)]->Value() == CheckBox::Checked, on.contains(k));
    }

    // A bad line stops the reading; what came before it stays, the rest keeps its first value.
    void playbookFileReading_data()
    {
        // An empty file column stands for no file. "cut short" takes layout 2 and two options off,
        // then leaves options 2 to 13 at their first values. With " 9" the very first line is
        // refused, so the valid option lines after it are not used either.
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<bool>>("options");
        const QList<bool> defaults{true, true, true, false, true,  true,  true,
                                   true, true, true, true,  false, false, false};
        QList<bool> allOff;
        for (int k = 0; k < 14; ++k)
            allOff << false;
        QList<bool> firstTwoOff = defaults;
        firstTwoOff[0] = firstTwoOff[1] = false;
        QTest::newRow("missing") << QStringList() << 5 << defaults;
        QTest::newRow("whole") << (QStringList{" 8"} + optionLines({})) << 8 << allOff;
        QTest::newRow("layout out of range") << (QStringList{" 9"} + optionLines({})) << 5 << defaults;
        QTest::newRow("cut short") << QStringList{" 2", " 0", " 0"} << 2 << firstTwoOff;
        QTest::newRow("an option not -1 or 0") << QStringList{" 1", " 0", " 0", " 7", " 0"} << 1 << firstTwoOff;
    }
    void playbookFileReading()
    {
        QFETCH(QStringList, file);
        QFETCH(int, layout);
        QFETCH(QList<bool>, options);
        TestApp t;
        if (!file.isEmpty())
            writeLines(t.dataFolder() + QStringLiteral("playbook.inf"), file);
        // The file has to be written before this line, since the dialog reads it while it is being
        // created.
        frmCareer &d = dialogIn(t);
        QVERIFY(d.optNumberUp[size_t(layout)]->Value());
        QList<bool> read;
        for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k)
            read << (d.chkOutline[size_t(k)]->Value() == CheckBox::Checked);
        QCOMPARE(read, options);
        // A missing or damaged file is passed over without telling the user.
        QCOMPARE(t.prompts().shown().size(), 0);
    }

    void playbookFileUnwritable()
    {
        TestApp t;
        frmCareer &d = dialogIn(t);
        // The folder does not exist, so the file cannot be created. It is changed after the dialog
        // has loaded, which confines the failure to the writing at unload.
        t.app().record<TeamState>().DataFolder = t.dataFolder() + QStringLiteral("gone/");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("An error has occured writing your playbook defaults "
                                                         "(playbook.inf).  Please check your disk"));
        UnloadCareerDialog(t.app());
        // The failed writing is reported, but it does not keep the dialog loaded.
        QVERIFY(!t.app().existing<frmCareer>());
        QCOMPARE(t.prompts().pending(), 0);
        Q_UNUSED(d);
    }

    void playsType()
    {
        TestApp t;
        frmCareer &d = dialogIn(t);
        // A stray entry shows that choosing a type empties the list before filling it; with no
        // team open nothing is added afterwards.
        d.lstLineup.AddItem(QStringLiteral("left over"));
        d.optPlays[0]->userClick();
        QCOMPARE(d.windowTitle(), QStringLiteral("Print Multiple Plays"));
        QCOMPARE(d.lstLineup.ListCount(), 0);
        // The hover handler is called directly, so the test needs no real pointer. The status text
        // follows the chosen type, although the list control is the same.
        d.lstLineup.onMouseMove(0, 0, 0, 0);
        QCOMPARE(d.lblStatus.Caption(), QStringLiteral("Select one or more plays"));
        d.optPlays[1]->userClick();
        // No team is open here, so there is no play name to expect and only the fixed beginning of
        // the title is compared.
        QVERIFY(d.windowTitle().startsWith(QStringLiteral("Print Steps for Play: ")));
        d.lstLineup.onMouseMove(0, 0, 0, 0);
        QCOMPARE(d.lblStatus.Caption(), QStringLiteral("Select one or more steps for the current play"));
    }

    // The plays face lists the playbook's plays, or the steps of the play shown with the first
    // one selected.
    void playsList_data()
    {
        // Kind is the index of the option clicked: 0 lists plays and ignores the step count, 1
        // lists steps numbered from 1. In the last row the view claims one step, yet with no play
        // the list stays empty and the title ends after its colon.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("playNumber");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<bool>>("selected");
        QTest::newRow("plays") << 0 << 4 << 2 << "Print Multiple Plays" << QStringList{"Dive", "Sweep", "Option"}
                               << QList<bool>{false, false, false};
        QTest::newRow("steps") << 1 << 4 << 3 << "Print Steps for Play: Sweep" << QStringList{"1", "2", "3"}
                               << QList<bool>{true, false, false};
        QTest::newRow("steps of an empty playbook") << 1 << -1 << 1 << "Print Steps for Play: " << QStringList{}
                                                    << QList<bool>{};
    }
    void playsList()
    {
        QFETCH(int, kind);
        QFETCH(int, playNumber);
        QFETCH(int, steps);
        QFETCH(QString, caption);
        QFETCH(QStringList, entries);
        QFETCH(QList<bool>, selected);
        TestApp t;
        frmCareer &d = dialogOverPlaybook(t, playNumber, steps);
        d.lstLineup.AddItem(QStringLiteral("left over"));
        // The click does the work: it sets the title, drops the left-over entry and fills the
        // list. The play number and step count come from the view given to the team window.
        d.optPlays[size_t(kind)]->userClick();
        QCOMPARE(d.windowTitle(), caption);
        QStringList listed;
        for (int k = 0; k < d.lstLineup.ListCount(); ++k)
            listed << d.lstLineup.List(k);
        QCOMPARE(listed, entries);
        QCOMPARE(selection(d.lstLineup), selected);
    }

    // A long play name in the caption widens the dialog so its title bar shows it whole (it
    // read "Print Steps for P... Sweep Right 34"), the face in the middle; a short caption
    // gives the design width back, the face at its place.
    void longPlayNameShowsWhole()
    {
        TestApp t;
        frmCareer &d = dialogOverPlaybook(t, 4, 3);
        // The playbook is replaced after the dialog exists and before the click, which works
        // because the play's name is looked up when the option is chosen. The number stays 4, so
        // the view's play still matches.
        writeLines(t.launchFolder() + QStringLiteral("book.sit"),
                   {QStringLiteral("Book"), QStringLiteral("-1:0:4|2|-1| 0|Power Sweep Right 34| 1| 0|")});
        // Noted before the dialog widens, for comparison once the short title has brought the
        // design width back.
        const QPoint designPlace = d.panelPlays.widget()->pos();
        d.optPlays[1]->userClick();
        QCOMPARE(d.windowTitle(), QStringLiteral("Print Steps for Play: Power Sweep Right 34"));
        QVERIFY(d.width() >= titleBarWidth(d, d.windowTitle()));
        QVERIFY(d.width() > twipsToPixels(frmCareer::DialogWidth));
        const QRect face = d.panelPlays.widget()->geometry();
        // Centres of whole-pixel rectangles are rounded, so a difference of up to two pixels still
        // counts as centred.
        QVERIFY(std::abs(face.center().x() - d.rect().center().x()) <= 2);
        // The buttons lie outside the panel that is moved, so they are checked separately. The
        // casts give the list one common pointer type.
        for (const Control *button : {static_cast<const Control *>(d.cmdOk[0].get()),
                                      static_cast<const Control *>(d.cmdOk[1].get()), static_cast<const Control *>(&d.cmdPrinter)})
            QVERIFY(d.rect().contains(button->widget()->geometry()));
        d.optPlays[0]->userClick();
        QCOMPARE(d.width(), twipsToPixels(frmCareer::DialogWidth));
        QCOMPARE(d.panelPlays.widget()->pos(), designPlace);
    }

    void hoverTips_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        QTest::newRow("players list") << "cmbPlayers" << "Click to Select or DeSelect a player";
        QTest::newRow("1-5") << "cmdClear(1)" << "Select the first 5 players in the list";
        QTest::newRow("plays 1-5") << "cmdClear(7)" << "Select the first 5 items in the list";
        QTest::newRow("turnovers") << "chkReport(2)" << "Print Turnover Stats";
        QTest::newRow("squeeze") << "chkSqueezePlay" << "Squeeze a player's reports on one page if possible";
        QTest::newRow("layout") << "optNumberUp(4)" << "Select the number of frames on one page";
        QTest::newRow("circle") << "chkOutline(7)" << "Cirle the Defensive player symbols";
        QTest::newRow("notes") << "chkOutline(13)" << "Turn off the play notes to enlarge plays";
    }
    void hoverTips()
    {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        TestApp t;
        frmCareer &d = dialogIn(t);
        // Pairs each name in the data with the control it must mean. A new data row needs an entry
        // here, or c stays null and the check below fails.
        const std::pair<const char *, Control *> controls[] = {
            {"cmbPlayers", &d.cmbPlayers},       {"cmdClear(1)", d.cmdClear[1].get()},
            {"cmdClear(7)", d.cmdClear[7].get()}, {"chkReport(2)", d.chkReport[2].get()},
            {"chkSqueezePlay", &d.chkSqueezePlay}, {"optNumberUp(4)", d.optNumberUp[4].get()},
            {"chkOutline(7)", d.chkOutline[7].get()}, {"chkOutline(13)", d.chkOutline[13].get()}};
        Control *c = nullptr;
        for (const auto &[name, each] : controls)
            if (control == QLatin1String(name))
                c = each;
        // Both parts are tested before the call: the name must be in the table, and the control
        // must have a hover handler.
        QVERIFY(c && c->onMouseMove);
        // The name in the table and the control's name in the dialog must lead to the same widget.
        QCOMPARE(findControl(&d, control), c->widget());
        c->onMouseMove(0, 0, 0, 0);
        QCOMPARE(d.lblStatus.Caption(), tip);
    }

    // The team's ".sel" file: the chosen entries, then the five option lines.
    void selectionFile_data()
    {
        // The five closing lines are not in field order throughout: three report values, then
        // squeeze as "True" or "False", then the fourth report value. So {1, 0, 1, 0} without
        // squeeze ends in " 1", " 0", " 1", "False", " 0".
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<bool>("squeeze");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("TEAM alone") << QStringList{"TEAM"} << QList<int>{1, 0, 1, 0} << false
                                    << QStringList{"TEAM", " 1", " 0", " 1", "False", " 0"};
        QTest::newRow("nobody") << QStringList() << QList<int>{1, 1, 1, 0} << true
                                << QStringList{" 1", " 1", " 1", "True", " 0"};
        QTest::newRow("two players and the summary")
            << QStringList{"Ben Adams", "Carl Boyd"} << QList<int>{0, 1, 0, 1} << true
            << QStringList{"Ben Adams", "Carl Boyd", " 0", " 1", " 0", "True", " 1"};
    }
    void selectionFile()
    {
        QFETCH(QStringList, players);
        QFETCH(QList<int>, reports);
        QFETCH(bool, squeeze);
        QFETCH(QStringList, lines);
        TestApp t;
        PlayerPrintChoice choice;
        choice.players = players;
        for (int k = 0; k < 4; ++k)
            choice.reports[size_t(k)] = reports[k];
        choice.squeezePlay = squeeze;
        const QString path = t.dataFolder() + PrintSelectionFile::fileName(QStringLiteral("lions"));
        QVERIFY(PrintSelectionFile::write(path, choice));
        QCOMPARE(fileLines(path), lines);

        PlayerPrintChoice back;
        // Starts as the opposite of what was written, so a read that never set the field would be
        // noticed.
        back.squeezePlay = !squeeze;
        QVERIFY(PrintSelectionFile::read(path, back));
        QCOMPARE(back.players, players);
        QCOMPARE(QList<int>(back.reports.begin(), back.reports.end()), reports);
        QCOMPARE(back.squeezePlay, squeeze);
    }

    void selectionFileReading_data()
    {
        // The last five lines are the options and whatever precedes them are players. Below five
        // lines nothing is taken, not even "TEAM". In "a bad report value" the player and the
        // first report, 0, are kept; " 3" stops the reading, so the remaining reports keep their
        // first values 1, 1, 0.
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QList<int>>("reports");
        QTest::newRow("missing") << QStringList() << false << QStringList() << QList<int>{1, 1, 1, 0};
        QTest::newRow("fewer than five lines") << QStringList{"TEAM", " 0"} << false << QStringList()
                                               << QList<int>{1, 1, 1, 0};
        QTest::newRow("a bad report value")
            << QStringList{"TEAM", " 0", " 3", " 0", "True", " 1"} << false << QStringList{"TEAM"}
            << QList<int>{0, 1, 1, 0};
        QTest::newRow("squeeze anything but True is off")
            << QStringList{" 0", " 0", " 0", "yes", " 1"} << true << QStringList() << QList<int>{0, 0, 0, 1};
    }
    void selectionFileReading()
    {
        QFETCH(QStringList, file);
        QFETCH(bool, whole);
        QFETCH(QStringList, players);
        QFETCH(QList<int>, reports);
        TestApp t;
        const QString path = t.dataFolder() + QStringLiteral("lions.sel");
        if (!file.isEmpty())
            writeLines(path, file);
        PlayerPrintChoice choice;
        // A false result does not mean an untouched choice: what was read before the bad line
        // stays in it, so the fields are checked in either case.
        QCOMPARE(PrintSelectionFile::read(path, choice), whole);
        QCOMPARE(choice.players, players);
        QCOMPARE(QList<int>(choice.reports.begin(), choice.reports.end()), reports);
    }

    // Saves a picture of each face under the build folder. It checks that the saving works, not
    // what the pictures show.
    void screenshot()
    {
        TestApp t;
        frmCareer &d = dialogIn(t);
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        for (const char *face : {"careers", "players", "plays"}) {
            // The panels are switched before the dialog is shown and grabbed, and the dialog is
            // hidden again before the next face is set up.
            d.panelPlayers.setVisible(QLatin1String(face) == QLatin1String("players"));
            d.panelPlays.setVisible(QLatin1String(face) == QLatin1String("plays"));
            d.show();
            const QString name = QStringLiteral(TEST_BUILD_DIR "/screenshots/frmCareer_%1.png").arg(QLatin1String(face));
            QVERIFY(d.grab().save(name));
            d.hide();
        }
    }
};

#include "testmain.h"
// The generated moc file is included after the class because Q_OBJECT is used in a source file,
// not a header; without it the test class would not link.
BRINDLE_TEST(TestPrintSelection)
#include "tst_printselection.moc"
