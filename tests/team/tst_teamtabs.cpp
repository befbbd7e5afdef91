/*
 * Drives the team window of a test application through its own handlers and controls, then
 * compares widgets, the team arrays and the written files with expected values. A test that needs
 * a window builds a TestApp, has the helpers put up to three known players into it, performs
 * clicks, keys or value changes, and reads the result back through team(t), the window reference
 * or the files. Dialogs are scripted: their answers are queued on t.prompts() before the action
 * that raises them. Rows from a _data slot feed the slot of the same name. Window references stop
 * being valid once the window is closed and its deferred deletes have run.
 */
#include "teamfixture.h"

#include "team/saveteam.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Ends with a slash, so a file name can be appended directly.
const QString Data = QStringLiteral(TEST_DATA_DIR "/teamwindow/");

// The members are name, key, address, roster, current stats and earlier stats. Address and roster
// are lists split at "~", and the fourth roster entry is the number shown in txtNumber, here 7.
// Stats are tab-separated, with the year first.
const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"),
                       QStringLiteral("12 Elm St~Springfield~IL~62701~10~15~5-10~Left~Varsity~03/04/2011"),
                       QStringLiteral("555-1234~Fast runner~Quarterback~7"), QStringLiteral("2026\t 3\t 20\t"),
                       QStringLiteral("2025\t 5\t 40\t|")};
// The short address, the empty roster entries and the two null stat columns cover a player with
// most details missing. The number 12 still has to be read from the fourth place of "~~Kicker~12".
const PlayerLine Bravo{QStringLiteral("Bravo Baker"), QStringLiteral("2"), QStringLiteral("9 Oak Ave~Shelbyville"),
                       QStringLiteral("~~Kicker~12"), QString(), QString()};
// Key 13 differs from his place in the list, which is 3, so a test can tell the stored key from
// the order number. It is also the highest key in the team, so players added later get 14 and up.
const PlayerLine Charlie{QStringLiteral("Charlie Cole"), QStringLiteral("13"), QStringLiteral("~~~~~15"), QString(),
                         QStringLiteral("2026\t 1\t 2\t"), QString()};

// The team window with a team in its arrays and roster, as the opening leaves it.
frmTeamsOpen &openTeam(TestApp &t, const QList<PlayerLine> &players = {Alpha, Bravo, Charlie})
{
    return putLions(t, players, {.header = true});
}

// Sizes the MDI frame around the form, not the form itself. Sizes are given in twips because the
// layout numbers the tests compare with are twips too.
void resizeTo(frmTeamsOpen &w, int widthTwips, int heightTwips)
{
    w.subWindow()->resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

// After this call w refers to a destroyed window and must not be used again. Callers keep the
// reference in an inner block for that reason.
void closeAndForget(TestApp &t, frmTeamsOpen &w)
{
    w.subWindow()->close();
    // Closing only schedules the deletion, so the pending deletes have to run before the
    // application can be asked whether the window still exists.
    flushDeletes();
    QVERIFY(!t.app().existing<frmTeamsOpen>());
}

// The team line of a player, every member of it.
QStringList teamLine(TestApp &t, int line)
{
    // CareerLines[1] holds the current season and CareerLines[2] the earlier ones, in the order
    // expectedLine uses, so the two lists can be compared directly.
    const TeamLines &l = team(t).lines;
    return {l.PlayerNames[line], l.PlayerKeys[line], l.PlayerAddressInfo[line], l.PlayerRosterInfo[line],
            l.CareerLines[1][line], l.CareerLines[2][line]};
}

QStringList expectedLine(const PlayerLine &p)
{
    // Keys are kept in the arrays padded with blanks to ten characters: "13" is followed by eight
    // blanks. The other columns are stored as they were given.
    return {p.name, p.key.leftJustified(10, QLatin1Char(' ')), p.address, p.roster, p.current, p.earlier};
}

// Returns 1 to 3 for the tab drawn as selected, 0 when none is, and -1 when the drawing
// contradicts itself or more than one tab is raised.
int selectedTab(const frmTeamsOpen &w)
{
    int selected = 0;
    for (int i = 1; i <= 3; ++i) {
        // A selected tab has its label at 60 twips and carries the same picture as imgTab[0],
        // which serves as the reference. Both signs have to agree for each tab.
        const bool drawnSelected = w.lblTabs[i]->Top() == 60;
        if (drawnSelected != (w.imgTab[i]->Picture() == w.imgTab[0]->Picture()))
            return -1; // label and picture disagree
        // The first hit stores its index and a second one turns it into -1. With tabs 1 and 3
        // raised, selected goes 0, 1, -1, and a later hit would keep it at -1.
        if (drawnSelected)
            selected = selected ? -1 : i;
    }
    return selected;
}

// Builds the answer for the scripted font dialog. Members not set here keep the defaults of
// FontChoice.
FontChoice font(const QString &name, double size, bool bold, bool strikeout = false, QColor color = Qt::black)
{
    FontChoice f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.strikeout = strikeout;
    f.color = color;
    return f;
}

// The text boxes that follow the team form's default font, gathered so a test can check them in
// one loop. The pointers are borrowed from the window and end with it.
QList<TextBox *> textBoxes(frmTeamsOpen &w)
{
    return {&w.txtAddress, &w.txtAge,      w.txtBats[0].get(), w.txtBats[1].get(), &w.txtCity,
            &w.txtDoB,     &w.txtGrade,    w.txtHeadings.get(), &w.txtHeight,      &w.txtHelp,
            &w.txtInnings, &w.txtInnings1, &w.txtName,          &w.txtNotes,       &w.txtNumber,
            &w.txtPhone,   &w.txtState,    w.txtStatGrid.get(), &w.txtTeam,        &w.txtTeamYear,
            &w.txtZip};
}

void writeFontsFile(TestApp &t)
{
    // QFile::copy does not overwrite and returns false if the target exists, so this has to run
    // before anything has written fonts.dat in the launch folder, and before the window that is to
    // read it opens.
    QVERIFY(QFile::copy(Data + "fonts_full.dat", t.launchFolder() + "fonts.dat"));
}

} // namespace

// Qt Test runs the private slots one by one and repeats a slot for each row of its _data partner.
// State does not carry over from row to row, because each TestApp is local to the slot that builds
// it.
class TestTeamTabs : public QObject {
    Q_OBJECT
private slots:
    // --- the tab switch ---

    void eachTabShowsItsOwnControls_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The rows cover the six ways to go from one tab to another, since what must be hidden
        // depends on the tab being left as well as on the one being entered.
        QTest::newRow("roster from line up") << 2 << 1;
        QTest::newRow("roster from playbook") << 3 << 1;
        QTest::newRow("line up") << 1 << 2;
        QTest::newRow("line up from playbook") << 3 << 2;
        QTest::newRow("playbook") << 1 << 3;
        QTest::newRow("playbook from line up") << 2 << 3;
    }
    void eachTabShowsItsOwnControls()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        // A freshly opened window has no tab drawn as selected, so the starting tab is clicked
        // first to make the second click a real change between two tabs.
        w.lblTabs_Click(from);
        w.lblTabs_Click(to);
        QCOMPARE(selectedTab(w), to);

        const bool roster = to == 1, lineup = to == 2, playbook = to == 3;
        QCOMPARE(w.panelField->Visible(), !roster);
        QCOMPARE(w.panelSituations[1]->Visible(), lineup);
        QCOMPARE(w.panelSituations[0]->Visible(), playbook);
        QCOMPARE(w.lstPlayers.Visible(), !playbook);
        QCOMPARE(w.panelListPlayer.Visible(), !playbook);
        QCOMPARE(w.VScrollG.Visible(), !playbook);
        for (Control *detail : std::initializer_list<Control *>{&w.txtAddress, &w.txtName, &w.Panel3D1, w.Panel3D4[7].get(),
                                                                &w.Image3, &w.Picture2, w.lblTeam[0].get(), &w.txtDoB})
            QCOMPARE(detail->Visible(), roster);
        // isVisibleTo tells whether a widget would be seen if page were shown. A hidden panel in
        // between therefore counts as hidden, and the window does not have to be on the screen.
        QWidget *page = w.Picture1.widget();
        if (!playbook)
            QCOMPARE(w.lblOrder[12]->Visible(), lineup);
        QCOMPARE(w.lblFieldPosition[0]->widget()->isVisibleTo(page), lineup);
        QCOMPARE(w.lblFieldPosition[16]->widget()->isVisibleTo(page), lineup);
        QCOMPARE(w.lblOfense->widget()->isVisibleTo(page), lineup);
        QCOMPARE(w.Image7[0]->widget()->isVisibleTo(page), lineup);
        QCOMPARE(w.lblPlenk[1]->Visible(), playbook);
        QVERIFY(!w.CopyLayout->Visible());
        QVERIFY(!w.panelCareer.Visible());
        QVERIFY(!w.txtHeadings->Visible());
        QCOMPARE(w.fieldLayoutShown(), lineup);
        QCOMPARE(w.playbookMode(), playbook);
        if (roster) {
            // The scroll bar is shared by two tabs and moved between them: 120 by 1190 twips on
            // the Roster tab, 2565 by 1680 on the Line Up tab. Both pairs are checked, so a switch
            // back must restore the first place.
            QCOMPARE(w.VScrollG.Left(), 120);
            QCOMPARE(w.VScrollG.Top(), 1190);
            QCOMPARE(w.panelListPlayer.Top(), 1140);
        } else if (lineup) {
            QCOMPARE(w.VScrollG.Left(), 2565);
            QCOMPARE(w.VScrollG.Top(), 1680);
            // Below the line-up panel, not under it.
            QVERIFY(w.panelListPlayer.Top() >= w.panelSituations[1]->Top() + w.panelSituations[1]->Height());
        }

        QCOMPARE(main.menuFile[2]->Enabled(), !roster);
        if (playbook) {
            for (int k = 0; k <= 2; ++k)
                QVERIFY(main.menuOpenSituation[k]->Enabled());
            QVERIFY(!main.menuLineup[4]->Checked());
        }
        // The title is read from the MDI frame, where the user sees it. "plays" is the playbook
        // name in force when a test sets no other.
        QCOMPARE(w.subWindow()->windowTitle(),
                 playbook ? QStringLiteral("Current Playbook File: plays.sit") : QStringLiteral("Team Form"));
    }

    void theCopyButtonShowsWhatItCopies()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        RibbonButton &copy = *t.app().mainmenu().GroupEdit3D1[1];
        // The button's picture is taken as an image after each switch so that pixels are compared.
        // Line Up and Playbook must give the same picture and Roster a different one.
        w.lblTabs_Click(2);
        const QImage layout = copy.Picture().toImage();
        w.lblTabs_Click(1);
        const QImage text = copy.Picture().toImage();
        w.lblTabs_Click(3);
        QVERIFY(layout != text);
        QCOMPARE(copy.Picture().toImage(), layout);
    }

    void fieldTabsRefuseWhileThePlayerHasEdits_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("refused");
        QTest::newRow("line up") << 2 << true;
        QTest::newRow("playbook") << 3 << true;
        QTest::newRow("roster") << 1 << false;
    }
    void fieldTabsRefuseWhileThePlayerHasEdits()
    {
        QFETCH(int, index);
        QFETCH(bool, refused);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // Leaves two kinds of work pending: a line-up entry for inning 3 and an edited number box.
        // Only the second sets PlayerEditedFlag, the flag on which the field tabs refuse.
        w.lblSelectedInning->setCaption(QStringLiteral(" 3"));
        w.lblFieldPosition[0]->setTag(QStringLiteral("7"));
        w.txtNumber.setText(QStringLiteral("99"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        // The answer must be queued before the click, because the message box is raised inside
        // lblTabs_Click.
        if (refused)
            t.prompts().answerMsg(Answer::OK, "Please Save player changes first by pressing the <SAVE> button");
        w.lblTabs_Click(index);

        // No tab was selected after opening, so a refused switch leaves 0, while the Roster tab
        // becomes 1.
        QCOMPARE(selectedTab(w), refused ? 0 : 1);
        QVERIFY(!w.panelField->Visible());
        QVERIFY(w.txtNumber.Visible());
        QCOMPARE(w.txtNumber.Text(), QStringLiteral("99"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        // A refused switch stores nothing; any other does, the Roster tab's too.
        QCOMPARE(team(t).lines.FieldLineups[3][1], refused ? 0 : 7);
    }

    void theShownLineupGoesIntoTheTeamFile()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        TeamLines &lines = team(t).lines;
        // Layouts 3 and 4 get different fillers. A 9 left in layout 3 would show an entry that was
        // not stored, and a changed 4 would show a write into the wrong layout.
        for (int p = 1; p <= 17; ++p) {
            lines.FieldLineups[3][std::size_t(p)] = 9;
            lines.FieldLineups[4][std::size_t(p)] = 4;
        }
        w.lblTabs_Click(2);
        // What the line-up editor leaves in the boxes of layout 3.
        w.lblSelectedInning->setCaption(QStringLiteral(" 3"));
        // The tags try number parsing as well as plain values: " 13" gives 13 despite the blank,
        // "", "N" and "99999" give 0, "-2" keeps its sign and "2.5" gives 2.
        const QStringList tags = {"7", " 13", "", "N", "99999", "", "", "", "", "", "", "", "", "", "", "-2", "2.5"};
        for (int p = 0; p < 17; ++p)
            w.lblFieldPosition[p]->setTag(tags[p]);
        w.lblTabs_Click(1);
        // Entry 0 is not tied to a box and stays 0. Box p is found at entry p + 1, so the last
        // tag, at index 16, is entry 17.
        const std::array<int, 18> expected = {0, 7, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 2};
        QCOMPARE(lines.FieldLineups[3], expected);
        QCOMPARE(lines.FieldLineups[4][1], 4);

        SaveTeamFile(t.app());
        // The layouts are on the second line of the file as one run of values split at "~", 17 to
        // a layout. Layout n starts at (n - 1) * 17, so layout 3 starts at 34 and layout 4 at 51.
        QStringList values = fileLines(t.dataFolder() + "lions.tm").value(1).split(QLatin1Char('~'));
        QCOMPARE(values.size(), 171);
        QCOMPARE(values.mid(2 * 17, 17), (QStringList{"7", "13", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                       "0", "0", "0", "-2", "2"}));
        QCOMPARE(values.mid(3 * 17, 17), QStringList(17, QStringLiteral("4")));
    }

    void theLineUpTabSelectsTheFirstOfTwoOrMore_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("selected");
        // With a single player the tab leaves the list without a selection; with three it selects
        // index 0.
        QTest::newRow("one player") << 1 << -1;
        QTest::newRow("three players") << 3 << 0;
    }
    void theLineUpTabSelectsTheFirstOfTwoOrMore()
    {
        QFETCH(int, players);
        QFETCH(int, selected);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, QList<PlayerLine>{Alpha, Bravo, Charlie}.mid(0, players));
        // Clears the selection the opening made, so that an index of 0 afterwards can only come
        // from the tab switch.
        w.lstPlayers.setListIndex(-1);
        w.lblTabs_Click(2);
        QCOMPARE(w.lstPlayers.ListIndex(), selected);
        QCOMPARE(w.txtName.Text(), selected == 0 ? Alpha.name : QString());
    }

    // Without the mouse: Ctrl+Page Down shows the next tab and Ctrl+Page Up the one before, the
    // roster list focused where the tab shows it; on the Line Up tab Tab never stops on the
    // Career button that the field lies over, nor is the focus left there by a click on the tab.
    // (The Playbook tab's own boxes come with the playbook view, tried with it.)
    void tabsByKeyboard()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // Keyboard focus and key events need a window that is really shown; handler calls alone
        // would not move the focus.
        QVERIFY(showWindow(t, w));
        w.lstPlayers.SetFocus();
        const QWidget *career = w.cmdCareer->widget();
        // The six steps go once round in each direction and include both wraps: Page Down from tab
        // 3 leads to 1, and Page Up from tab 1 leads to 3.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 1},
            {Qt::Key_PageUp, 3},   {Qt::Key_PageUp, 2},   {Qt::Key_PageUp, 1},
        };
        for (const auto &[key, tab] : steps) {
            // On the Playbook tab the player list is hidden, so the key is sent to the page itself
            // instead of to the focused widget.
            QTest::keyClick(w.lstPlayers.Visible() ? QApplication::focusWidget() : w.Picture1.widget(), key,
                            Qt::ControlModifier);
            QCOMPARE(selectedTab(w), tab);
            if (tab == 3)
                continue;
            QCOMPARE(QApplication::focusWidget(), w.lstPlayers.widget());
            // The focus walk below is only for the Line Up tab. On the Roster tab the Career
            // button lies open and may take the focus.
            if (tab == 1)
                continue;
            for (const Qt::Key move : {Qt::Key_Tab, Qt::Key_Backtab}) {
                QList<const QWidget *> reached;
                // Each key goes to whichever widget has the focus at that moment, so twelve
                // presses walk along the tab chain. Shift is sent with Backtab, as a keyboard
                // does.
                for (int k = 0; k < 12; ++k) {
                    QTest::keyClick(QApplication::focusWidget(), move,
                                    move == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                    reached << QApplication::focusWidget();
                }
                QVERIFY(!reached.contains(career));
                // Shows that the focus really travelled. If it had stayed on one widget, not
                // having reached the Career button would prove nothing.
                QVERIFY(reached.contains(w.VScrollG.widget()));
            }
            // The walk may have ended on another control, and the next Page key is sent to
            // whatever has the focus, so it is put back on the list.
            w.lstPlayers.SetFocus();
        }

        // The Career button focused on the Roster tab, then the Line Up tab clicked.
        w.cmdCareer->SetFocus();
        // Makes sure the button could take the focus at all, without which the check after the
        // click would mean little. The last step above has left the Roster tab shown.
        QCOMPARE(QApplication::focusWidget(), career);
        w.lblTabs_Click(2);
        QCOMPARE(QApplication::focusWidget(), w.lstPlayers.widget());
    }

    void thePlaybookTabNamesItsFileOnTheFirstVisit()
    {
        TestApp t;
        // The name is set before the Playbook tab is first shown, because that first visit copies
        // it into the Tag of lblPlenk[1].
        t.app().record<ShellState>().PlaybookName = QStringLiteral("drills");
        frmTeamsOpen &w = openTeam(t);
        w.lblTabs_Click(3);
        QCOMPARE(w.lblPlenk[1]->Tag(), QStringLiteral("drills"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Current Playbook File: drills.sit"));
        QCOMPARE(w.SymbolPlaces.size(), std::size_t(frmTeamsOpen::MaxSymbol + 21));
        // A marker that the next visit to the Playbook tab must not show: the symbol places are
        // back at 0 by then.
        w.SymbolPlaces[3][1] = 250;
        w.lblTabs_Click(1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Team Form"));

        // The shell's name is changed between two visits, yet the Tag stays "drills". The window
        // keeps the name from its first visit and does not read it again.
        t.app().record<ShellState>().PlaybookName = QStringLiteral("plays");
        w.lblTabs_Click(3);
        QCOMPARE(w.lblPlenk[1]->Tag(), QStringLiteral("drills"));
        QCOMPARE(w.SymbolPlaces[3][1], 0.0f);
    }

    void fieldPictures_data()
    {
        QTest::addColumn<bool>("topToBottom");
        QTest::addColumn<bool>("fullField");
        QTest::addColumn<QString>("picture");
        // The four rows pair each direction with each extent: an added "r" stands for top to
        // bottom, and "full" replaces "half" for the whole field.
        QTest::newRow("end zone half") << false << false << "half.bmp";
        QTest::newRow("full field") << false << true << "full.bmp";
        QTest::newRow("top to bottom half") << true << false << "halfr.bmp";
        QTest::newRow("top to bottom full") << true << true << "fullr.bmp";
    }
    void fieldPictures()
    {
        QFETCH(bool, topToBottom);
        QFETCH(bool, fullField);
        QFETCH(QString, picture);
        QCOMPARE(frmTeamsOpen::playbookFieldPicture(topToBottom, fullField), picture);
        // The name is passed in capitals although the rows hold small letters, so the lookup has
        // to ignore case.
        const QImage drawn = frmTeamsOpen::fieldPicture(picture.toUpper(), QSize(300, 200));
        QCOMPARE(drawn.size(), QSize(300, 200));
        // Grass in the middle, white sidelines along the long edges.
        const QColor middle = drawn.pixelColor(140, 90);
        QVERIFY(middle.green() > middle.red() + 40);
        // Which edge is long depends on the direction: the left column, x = 1, for top to bottom,
        // and otherwise the top row, y = 1. The sample is taken one pixel in from the border.
        const QColor edge = topToBottom ? drawn.pixelColor(1, 100) : drawn.pixelColor(150, 1);
        QVERIFY2(edge.lightness() > 200, qPrintable(edge.name()));
        // A name that is not one of the field pictures gives a null image instead of some default
        // drawing.
        QVERIFY(frmTeamsOpen::fieldPicture(QStringLiteral("grass.bmp"), QSize(300, 200)).isNull());
    }

    void theFieldPointsAreTheDesignPlaces()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        for (int p = 0; p < 17; ++p) {
            const Label &box = *w.lblFieldPosition[p];
            // Column 1 of a field point is the middle of the box and column 2 its top edge. Half a
            // twip is allowed because an odd width has its middle between two whole twips.
            QVERIFY(std::abs(w.FieldPoints[p][1] - (box.Left() + box.Width() / 2.0)) <= 0.5);
            QCOMPARE(int(w.FieldPoints[p][2]), box.Top());
        }
        QCOMPARE(int(w.FieldPoints[11][2]), 2700);
        QVERIFY(std::abs(w.FieldPoints[18][1] - (w.CopyLayout->Left() + w.CopyLayout->Width() / 2.0)) <= 0.5);
        // Point 19 holds the left edge of the bench label, unlike point 18 just above, which holds
        // the middle of CopyLayout.
        QCOMPARE(int(w.FieldPoints[19][1]), w.lblBench->Left());
        // Right after opening, the saved copy equals the working points in rows 0 to 35.
        for (int row = 0; row <= 35; ++row)
            QCOMPARE(w.FieldPointsSaved[row], w.FieldPoints[row]);
    }

    // --- the field caption editor and the tips ---

    void aFieldCaptionIsRenamedInPlaceAndKept()
    {
        TestApp t;
        {
            frmTeamsOpen &w = openTeam(t);
            QVERIFY(showWindow(t, w));
            const Label &zip = *w.lblTeam[5];
            w.lblTeam_MouseMove(5);
            QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Double Click to change this caption from Zip"));
            w.lblTeam[5]->userClick();
            TextBox &editor = *w.txtHeadings;
            QVERIFY(editor.Visible());
            QCOMPARE(editor.Text(), QStringLiteral("Zip"));
            QCOMPARE(editor.Left(), zip.Left());
            QCOMPARE(editor.Top(), zip.Top() - 50);
            QCOMPARE(editor.Width(), zip.Width());
            // The Tag of lblTeam[1] keeps the index of the caption being edited, here 5, whichever
            // label that is.
            QCOMPARE(w.lblTeam[1]->Tag(), QStringLiteral("5"));
            QVERIFY(editor.widget()->hasFocus());

            // With the caret behind "Zip", two backspaces leave "Z" and the typed "IP" makes
            // "ZIP". The label takes over the text while the editor is still open.
            editor.setSelStart(3);
            editor.userType(QStringLiteral("\b\bIP"));
            QCOMPARE(zip.Caption(), QStringLiteral("ZIP"));
            // The hints of the boxes follow the caption.
            QCOMPARE(w.hintOf(w.txtZip), QStringLiteral("Enter the player's ZIP or Double Click for last if blank"));
            // An empty caption is accepted and not replaced by the old one. Return closes the
            // editor.
            editor.setText(QString());
            editor.userType(QStringLiteral("\r"));
            QVERIFY(!editor.Visible());
            QCOMPARE(zip.Caption(), QString());
            // Once hidden, the editor's text no longer reaches the caption.
            editor.setText(QStringLiteral("late"));
            QCOMPARE(zip.Caption(), QString());
            closeAndForget(t, w);
        }
        // The first six lines of fonts.dat describe the position font and the captions follow by
        // index, so caption 5 is at 6 + 5 = 11.
        QCOMPARE(fileLines(t.launchFolder() + "fonts.dat").value(6 + 5), QString());
        frmTeamsOpen &again = openTeam(t);
        QCOMPARE(again.lblTeam[5]->Caption(), QString());
        // The neighbour still has its own caption, so the empty line was written and read in its
        // place and did not shift the captions around it.
        QCOMPARE(again.lblTeam[4]->Caption(), QStringLiteral("State"));
    }

    void hoverTips_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("helpDown");
        QTest::addColumn<QString>("tip"); // "" leaves the status line as it was
        QTest::newRow("roster tab") << "tab" << 1 << true << "Edit/Add player names, addresses, phone number and notes";
        QTest::newRow("line up tab") << "tab" << 2 << true << "Create defensive lineups and print lineup cards";
        QTest::newRow("playbook tab") << "tab" << 3 << true << "View and edit animated playbook";
        QTest::newRow("tab, help up") << "tab" << 1 << false << "";
        QTest::newRow("players") << "record" << 0 << true << "Displays number of players on the team. Maximum is 100";
        QTest::newRow("ties") << "record" << 3 << true << "Displays the total number of ties for all games played this season";
        QTest::newRow("points given up") << "record" << 5 << true
                                         << "Displays the total points given up by lions.tm for all games played this season";
        QTest::newRow("record, help up") << "record" << 4 << false << "";
        QTest::newRow("order label") << "order" << 0 << true
                                     << "Displays the player position in the default player order. Press mouse to display player's filename";
        QTest::newRow("order arrows") << "arrows" << 0 << true
                                      << "Select a player and click up or down to change that player's position in the default player order";
        QTest::newRow("order arrows, help up") << "arrows" << 0 << false << "";
        // The caption tip is the one that appears even with the help button up; the tab, record
        // and arrow rows with help up expect no change.
        QTest::newRow("caption, help up") << "caption" << 0 << false << "Double Click to change this caption from Name";
    }
    void hoverTips()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(bool, helpDown);
        QFETCH(QString, tip);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        t.app().mainmenu().Help3D1->setValueQuiet(helpDown);
        // A known text, so that a hover that must not write a tip can be recognised by "before"
        // still standing there.
        w.lblStatusLine.setCaption(QStringLiteral("before"));
        if (control == "tab")
            w.lblTabs[index]->onMouseMove(0, 0, 0, 0);
        else if (control == "record")
            w.lblTeamStats[index]->onMouseMove(0, 0, 0, 0);
        else if (control == "order")
            w.lblPlayerNumber.onMouseMove(0, 0, 0, 0);
        else if (control == "arrows")
            w.Picture2.onMouseMove(0, 0, 0, 0);
        else
            w.lblTeam[index]->onMouseMove(0, 0, 0, 0);
        QCOMPARE(w.lblStatusLine.Caption(), tip.isEmpty() ? QStringLiteral("before") : tip);
    }

    void theTestRoutineAddsNumberedPlayers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("added");
        // Zero, an empty answer and a word add nobody and raise no further message. "2.5" adds two
        // players, named "1" and "2".
        QTest::newRow("zero") << "0" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("a word") << "many" << QStringList();
        QTest::newRow("two and a half") << "2.5" << QStringList{"1", "2"};
    }
    void theTestRoutineAddsNumberedPlayers()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, added);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        t.prompts().answerInput(answer, "Testing: How many players do you want to automatically add?");
        // The messages come in a fixed order: first the answer as it was typed, "2.5", then one
        // question per player. They have to be queued in that order.
        if (!added.isEmpty())
            t.prompts().answerMsg(Answer::OK, answer);
        for (int k = 0; k < added.size(); ++k)
            t.prompts().answerMsg(Answer::OK, "OK To Add <" + added[k] + "> as " + t.dataFolder() + "lions." +
                                                  QString::number(14 + k));
        w.Label11_DblClick(0);
        QCOMPARE(roster(w), QStringList({Alpha.name, Bravo.name, Charlie.name}) + added);
        QCOMPARE(team(t).lines.TeamLineCount, 5 + int(added.size()));
    }

    // --- the player order ---

    void movingThePlayerUpTakesAllOfHimAlong()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.lstPlayers.setListIndex(2);
        w.VScrollG.userStepUp();

        QCOMPARE(roster(w), (QStringList{Alpha.name, Charlie.name, Bravo.name}));
        QCOMPARE(teamLine(t, 4), expectedLine(Charlie));
        QCOMPARE(teamLine(t, 5), expectedLine(Bravo));
        QCOMPARE(w.lstPlayers.ListIndex(), 1);
        QCOMPARE(team(t).CurrentPlayerLine, 4);
        // The caption is the place in the order and changes to 2, while the Tag is the key and
        // stays 13. Statistics files are named after the key, so a move must not alter it.
        QCOMPARE(w.lblPlayerNumber.Caption(), QStringLiteral("2"));
        QCOMPARE(w.lblPlayerNumber.Tag(), QStringLiteral("13"));
        QCOMPARE(w.txtName.Text(), Charlie.name);
        QCOMPARE(w.StatGrid.model().textMatrix(2, 1), QStringLiteral(" 1"));
        // The scroll bar returns to 0 after each move. It only reports a direction, and a value
        // left behind would keep the next step in that direction from counting as a change.
        QCOMPARE(w.VScrollG.Value(), 0);
        QCOMPARE(w.lblTeamStats[0]->Caption(), QStringLiteral(" 3"));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
        // Moved, then loaded again.
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));

        // Up once more: first in the team file, with his own key.
        w.VScrollG.userStepUp();
        QCOMPARE(w.lblPlayerNumber.Caption(), QStringLiteral("1"));
        SaveTeamFile(t.app());
        const QStringList saved = fileLines(t.dataFolder() + "lions.tm");
        // Players start at the third line of the file. The key is written there without the
        // padding it has in the arrays: "13|" follows the name directly.
        QVERIFY(saved.value(2).startsWith(Charlie.name + "|13|"));
        QVERIFY(saved.value(3).startsWith(Alpha.name + "|1|"));
    }

    void movesThatCannotBeMade_data()
    {
        // The value -2 stands for a new player being entered, who has no line in the list yet.
        QTest::addColumn<int>("selected"); // -1: the boxes keep Bravo while nothing is selected
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("first up") << 0 << -1 << "";
        QTest::newRow("last down") << 2 << 1 << "";
        QTest::newRow("nothing selected") << -1 << -1 << "Please select the player you wish to move first";
        QTest::newRow("a new player down") << -2 << 1 << "";
    }
    void movesThatCannotBeMade()
    {
        QFETCH(int, selected);
        QFETCH(int, step);
        QFETCH(QString, message);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        if (selected >= 0) {
            w.lstPlayers.setListIndex(selected);
        } else if (selected == -1) {
            w.lstPlayers.setListIndex(1);
            // Clears the selection without the usual loading, so the boxes go on showing Bravo
            // although the list has nothing selected.
            w.lstPlayers.setListIndexQuiet(-1);
        } else {
            w.cmdAddPlayer_Click();
        }
        // The current line differs from row to row, so it is noted before the move and compared
        // afterwards instead of being written into the table.
        const int line = team(t).CurrentPlayerLine;
        if (!message.isEmpty())
            t.prompts().answerMsg(Answer::OK, message);
        // Sets the bar directly, -1 for up and 1 for down, so that a refused move also has to put
        // it back to 0.
        w.VScrollG.setValue(step);

        QCOMPARE(roster(w), (QStringList{Alpha.name, Bravo.name, Charlie.name}));
        QCOMPARE(teamLine(t, 3), expectedLine(Alpha));
        QCOMPARE(teamLine(t, 5), expectedLine(Charlie));
        QCOMPARE(team(t).CurrentPlayerLine, line);
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));
        QCOMPARE(w.VScrollG.Value(), 0);
    }

    void altArrowsInTheListMoveThePlayer()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // No player is selected here first, as the opening leaves Alpha selected. The order goes
        // from A B C to B A C, then B C A, and with the upward key back to B A C.
        w.lstPlayers.userKey(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(roster(w), (QStringList{Bravo.name, Alpha.name, Charlie.name}));
        QCOMPARE(w.lstPlayers.ListIndex(), 1);
        QCOMPARE(w.txtName.Text(), Alpha.name);
        w.lstPlayers.userKey(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(roster(w), (QStringList{Bravo.name, Charlie.name, Alpha.name}));
        w.lstPlayers.userKey(Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(roster(w), (QStringList{Bravo.name, Alpha.name, Charlie.name}));
        QCOMPARE(w.lstPlayers.ListIndex(), 1);
        // Without Alt the arrow only selects.
        w.lstPlayers.userKey(Qt::Key_Down);
        QCOMPARE(roster(w), (QStringList{Bravo.name, Alpha.name, Charlie.name}));
    }

    void aMoveAsksFirstAboutPendingEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("number"); // what the boxes show afterwards
        QTest::addColumn<QString>("stored"); // Bravo's stored roster column afterwards
        // Yes stores 99 and moves. No also moves but loads the stored 12 again. Cancel does
        // neither and leaves 99 in the box as a pending edit.
        QTest::newRow("yes") << int(Answer::Yes) << true << "99" << "~~Kicker~99";
        QTest::newRow("no") << int(Answer::No) << true << "12" << "~~Kicker~12";
        QTest::newRow("cancel") << int(Answer::Cancel) << false << "99" << "~~Kicker~12";
    }
    void aMoveAsksFirstAboutPendingEdits()
    {
        QFETCH(int, answer);
        QFETCH(bool, moved);
        QFETCH(QString, number);
        QFETCH(QString, stored);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.lstPlayers.setListIndex(1);
        w.txtNumber.setText(QStringLiteral("99"));
        t.prompts().answerMsg(answer, "Ok to save changes to Bravo Baker?");
        w.VScrollG.userStepUp();

        const QStringList order = moved ? QStringList{Bravo.name, Alpha.name, Charlie.name}
                                        : QStringList{Alpha.name, Bravo.name, Charlie.name};
        QCOMPARE(roster(w), order);
        const int line = moved ? 3 : 4;
        QCOMPARE(team(t).lines.PlayerNames[line], Bravo.name);
        QCOMPARE(team(t).lines.PlayerRosterInfo[line], stored);
        QCOMPARE(team(t).CurrentPlayerLine, line);
        QCOMPARE(w.txtNumber.Text(), number);
        QCOMPARE(team(t).flags.PlayerEditedFlag, moved ? QStringLiteral("n") : QStringLiteral("Y"));
        QCOMPARE(w.VScrollG.Value(), 0);
    }

    void pressingTheOrderLabelShowsTheStatFile()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.lstPlayers.setListIndex(2);
        w.lblStatusLine.setCaption(QStringLiteral("Ready"));
        // While the button is held, the label shows the key 13 instead of the order number 3, and
        // the status line names the file. Releasing it must restore both texts.
        w.lblPlayerNumber.onMouseDown(MouseButton::Left, 0, 0, 0);
        QCOMPARE(w.lblPlayerNumber.Caption(), QStringLiteral("13"));
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("This player's team file is LIONS.13"));
        w.lblPlayerNumber.onMouseUp(MouseButton::Left, 0, 0, 0);
        QCOMPARE(w.lblPlayerNumber.Caption(), QStringLiteral("3"));
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Ready"));
        QCOMPARE(w.lblPlayerNumber.Tag(), QStringLiteral("13"));
    }

    // --- the fonts ---

    void choosingThePositionFont_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("mode 0") << 0;
        // A mode that is neither 0 nor the text boxes' value is treated like the position font, so
        // 7 has to give the same result as 0.
        QTest::newRow("any other mode") << 7;
    }
    void choosingThePositionFont()
    {
        QFETCH(int, mode);
        TestApp t;
        {
            frmTeamsOpen &w = openTeam(t);
            // The font is asked for first and the colour second; both answers are queued before
            // the call.
            t.prompts().answerFont(font(QStringLiteral("DejaVu Serif"), 12, true, true));
            t.prompts().answerColor(QColor(0, 0, 255));
            w.ChooseTeamFormFonts(TeamFormFonts(mode));
            for (const auto &box : w.lblFieldPosition) {
                QCOMPARE(box->FontName(), QStringLiteral("DejaVu Serif"));
                QCOMPARE(box->FontSize(), 12.0);
                QVERIFY(box->FontBold());
                QVERIFY(box->widget()->font().strikeOut());
                QCOMPARE(box->ForeColor(), QColor(0, 0, 255));
            }
            // The text boxes are not touched by the position font.
            QCOMPARE(w.txtName.FontSize(), 8.25);
            closeAndForget(t, w);
        }
        const QStringList kept = fileLines(t.launchFolder() + "fonts.dat");
        // The colour is stored with blue in the highest byte, so pure blue is 255 * 65536 =
        // 16711680. Numbers carry a leading blank. The strikeout chosen above is in none of these
        // lines, which is why the reopened window shows the boxes without it.
        const QStringList fontLines = {" 12", "DejaVu Serif", "True", "False", "False", " 16711680"};
        QCOMPARE(kept.mid(0, 6), fontLines);
        frmTeamsOpen &again = openTeam(t);
        for (const auto &box : again.lblFieldPosition) {
            QCOMPARE(box->FontName(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(box->FontSize(), 12.0);
            QVERIFY(box->FontBold());
            QVERIFY(!box->widget()->font().strikeOut());
            QCOMPARE(box->ForeColor(), QColor(0, 0, 255));
        }
    }

    void choosingTheTextBoxFontTakesOnlyTheName()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // Size 14 and bold are part of the answer on purpose: the boxes must take over the name
        // alone and keep their size of 8.25 and their own weight.
        t.prompts().answerFont(font(QStringLiteral("DejaVu Serif"), 14, true));
        w.ChooseTeamFormFonts(TeamFormFonts::TextBoxes);
        QCOMPARE(t.app().record<ShellState>().TeamFormFont, QStringLiteral("DejaVu Serif"));
        for (TextBox *box : textBoxes(w)) {
            QCOMPARE(box->FontName(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(box->FontSize(), 8.25);
        }
        QVERIFY(!w.txtName.FontBold());
        // The team name box is bold by design and must stay so after the font name changes.
        QVERIFY(w.txtTeam.FontBold());
        QCOMPARE(w.lblFieldPosition[3]->FontName(), QStringLiteral("MS Sans Serif"));
    }

    // Utilities > Default Font with no team open asks for the font too, and the team window
    // opened next shows its boxes in it; Cancel keeps the name there was.
    void theDefaultFontChosenBeforeATeamIsOpen_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void theDefaultFontChosenBeforeATeamIsOpen()
    {
        QFETCH(bool, chosen);
        TestApp t;
        // Turns a prompt that does not match the script into a test failure. QFAIL returns from
        // the lambda only, so the slot itself runs on.
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        QVERIFY(!t.app().existing<frmTeamsOpen>());
        t.prompts().answerFont(chosen ? std::optional<FontChoice>(font(QStringLiteral("DejaVu Serif"), 14, false))
                                      : std::nullopt);
        t.app().mainmenu().mnuFont->userClick();
        // Nothing left in the queue means the font dialog was really raised, although no team
        // window exists to apply the font to.
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(!t.app().existing<frmTeamsOpen>());
        QCOMPARE(t.app().record<ShellState>().TeamFormFont, chosen ? QStringLiteral("DejaVu Serif") : QString());
        frmTeamsOpen &w = openTeam(t);
        const QString expected = chosen ? QStringLiteral("DejaVu Serif") : QStringLiteral("MS Sans Serif");
        for (TextBox *box : textBoxes(w)) {
            QCOMPARE(box->FontName(), expected);
            QCOMPARE(box->FontSize(), 8.25);
        }
        QVERIFY(w.txtTeam.FontBold());
    }

    void cancelChangesNoFont_data()
    {
        QTest::addColumn<int>("mode");
        // Cancelling the colour after choosing a font has to drop the font as well: neither is
        // applied unless both dialogs are confirmed.
        QTest::addColumn<bool>("fontChosen"); // the colour is then cancelled
        QTest::newRow("position font") << 0 << false;
        QTest::newRow("position colour") << 0 << true;
        QTest::newRow("text box font") << 2 << false;
    }
    void cancelChangesNoFont()
    {
        QFETCH(int, mode);
        QFETCH(bool, fontChosen);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        t.prompts().answerFont(fontChosen ? std::optional<FontChoice>(font(QStringLiteral("DejaVu Serif"), 12, true))
                                          : std::nullopt);
        if (fontChosen)
            t.prompts().answerColor(std::nullopt);
        w.ChooseTeamFormFonts(TeamFormFonts(mode));
        for (const auto &box : w.lblFieldPosition) {
            QCOMPARE(box->FontName(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(box->FontSize(), 8.25);
            QVERIFY(!box->FontBold());
        }
        for (TextBox *box : textBoxes(w))
            QCOMPARE(box->FontName(), QStringLiteral("MS Sans Serif"));
        // The window's own record of the position font must be unchanged too, not only the boxes
        // drawn from it.
        QCOMPARE(w.positionFont.name, QStringLiteral("MS Sans Serif"));
    }

    void theKeptFontsComeBackWithTheWindow_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("fontsFile");
        QTest::newRow("none kept") << "" << true;
        QTest::newRow("kept") << "DejaVu Serif" << true;
        // The text boxes' font is kept in the settings file, whatever fonts.dat holds.
        QTest::newRow("kept, no fonts.dat") << "DejaVu Serif" << false;
    }
    void theKeptFontsComeBackWithTheWindow()
    {
        QFETCH(QString, kept);
        QFETCH(bool, fontsFile);
        TestApp t;
        // The file and the kept name both have to be in place before openTeam, because the window
        // reads them while it opens.
        if (fontsFile)
            writeFontsFile(t);
        t.app().record<ShellState>().TeamFormFont = kept;
        frmTeamsOpen &w = openTeam(t);
        // With no name kept, the window's own font is the expected one, and opening also writes
        // that name into the shell record. It can therefore be read only after the window is open.
        const QString expected = kept.isEmpty() ? w.txtTeam.FontName() : kept;
        QCOMPARE(t.app().record<ShellState>().TeamFormFont, expected);
        for (TextBox *box : textBoxes(w))
            QCOMPARE(box->FontName(), expected);
        // fonts.dat's position font, spread over all seventeen boxes.
        for (const auto &box : w.lblFieldPosition) {
            QCOMPARE(box->FontName(), fontsFile ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif"));
            QCOMPARE(box->FontSize(), fontsFile ? 12.0 : 8.25);
            QCOMPARE(box->ForeColor(), fontsFile ? QColor(255, 0, 0) : QColor(Qt::black));
        }
    }

    // --- the layout ---

    void fieldScales_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<QSize>("picture"); // twips
        // The field gets the width less 3000 and the height less 1010 twips. At 9525 by 6450 that
        // is 6525 by 5440, about 1.03 and 1.04 times the design, yet the scale stays at 1 and the
        // picture at its design size.
        QTest::newRow("design size") << 9450 << 6240 << 1.0 << 1.0 << QSize(6330, 5235);
        QTest::newRow("near the design size") << 9525 << 6450 << 1.0 << 1.0 << QSize(6330, 5235);
        // 9495 / 6330 = 1.5 and 7600 / 5235 = 1.4518: both take the smaller.
        QTest::newRow("close proportions") << 12495 << 8610 << 1.45177 << 1.45177 << QSize(9190, 7600);
        // 10125 / 6330 = 1.5995 and 6280 / 5235 = 1.1996: stretched.
        QTest::newRow("far apart") << 13125 << 7290 << 1.59953 << 1.19962 << QSize(10125, 6280);
    }
    void fieldScales()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QFETCH(QSize, picture);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.lblTabs_Click(2);
        // Going 15 twips wider first makes the second call a real change of size, so the layout is
        // computed even if the window already had the wanted size.
        resizeTo(w, width + 15, height);
        resizeTo(w, width, height);
        QVERIFY(std::abs(w.FieldScaleX - scaleX) < 1e-4);
        QVERIFY(std::abs(w.FieldScaleY - scaleY) < 1e-4);
        QCOMPARE(QSize(w.Image1->Width(), w.Image1->Height()), picture);
        QCOMPARE(w.panelField->Width(), width - 3000);
        QCOMPARE(w.panelField->Height(), height - 1000);
        QCOMPARE(w.panelTabs->Top(), height - 900 - 45);
        QCOMPARE(w.panelSituations[0]->Height(), height - 800);
        // The label keeps a fixed distance from the right and lower edges of the picture, whatever
        // the scale. For the design picture, 6330 twips wide, its left edge is at 6330 - 1180 =
        // 5150.
        QCOMPARE(w.lblOfense->Left(), picture.width() - 400 - 780);
        QCOMPARE(w.lblOfense->Top(), picture.height() - 400);
        QCOMPARE(w.Image7[0]->Top(), w.lblOfense->Top());
        QCOMPARE(w.Image7[0]->Left(), w.lblOfense->Left() - 142);
        QCOMPARE(w.CopyLayout->Top(), qRound(w.FieldPoints[18][2] * w.FieldScaleY));
        // The picture is drawn for its size, not stretched from another.
        QCOMPARE(w.Image1->Picture().size(), w.Image1->widget()->size());
    }

    void minimizingKeepsTheLayout()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.lblTabs_Click(2);
        resizeTo(w, 12495, 8610);
        const QSize picture(w.Image1->Width(), w.Image1->Height());
        // A minimised window reports a tiny size. Were the layout computed from it, the scale
        // would not be the 1.45177 checked below.
        w.subWindow()->showMinimized();
        w.subWindow()->showNormal();
        QCOMPARE(QSize(w.Image1->Width(), w.Image1->Height()), picture);
        QVERIFY(std::abs(w.FieldScaleX - 1.45177) < 1e-4);
        // No message box may appear on the way either.
        QCOMPARE(t.prompts().messages(), QStringList());
    }

    void screenshots()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        Mainmenu &main = t.app().mainmenu();
        // QPixmap::save does not create folders, so without this the first save would fail.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        const char *const names[4] = {"", "roster", "lineup", "playbook"};
        for (int maximised = 0; maximised < 2; ++maximised) {
            // The first pass uses the window as opened; the second enlarges the main window and
            // maximises the team window in it, so the same checks run on a stretched layout.
            if (maximised) {
                main.resize(1280, 800);
                w.subWindow()->showMaximized();
            }
            for (int tab : {2, 3, 1}) {
                w.lblTabs_Click(tab);
                w.lblStatusLine.setCaption(
                    QStringLiteral("Click on any player to display player info.  Double click for stats."));
                // Lets pending layout and paint events run, so the picture shows the tab just
                // chosen.
                QCoreApplication::processEvents();
                // The name is built from tab and size, as in frmTeamsOpen_tab_lineup_max.png for
                // the second tab in the maximised pass.
                const QString file = QStringLiteral(TEST_BUILD_DIR "/screenshots/frmTeamsOpen_tab_%1%2.png")
                                         .arg(QLatin1String(names[tab]), maximised ? "_max" : "");
                QVERIFY(main.grab().save(file));
                // Everything of the window lies inside it.
                const QRect inside = w.rect();
                for (QWidget *part : {w.panelTabs->widget(), w.lblStatusLine.widget()})
                    QVERIFY(inside.contains(part->geometry()));
                QVERIFY(!w.panelTabs->widget()->geometry().intersects(w.lblStatusLine.widget()->geometry()));
                // The Roster tab hides the field panel, so its place is checked only on the other
                // two tabs.
                if (tab != 1) {
                    const QRect field = w.panelField->widget()->geometry();
                    QVERIFY(QRect(QPoint(), w.Picture1.widget()->size()).contains(field));
                    QVERIFY(inside.contains(field));
                }
            }
        }
    }
};

#include "testmain.h"
// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included here by name, after the class.
BRINDLE_TEST(TestTeamTabs)
#include "tst_teamtabs.moc"
