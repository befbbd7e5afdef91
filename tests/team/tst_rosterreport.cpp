/*
 * Runs the team window's roster command from the click to the files, the viewer and the printer. A
 * test puts a team into the window, queues a step that acts on the modal dialog, clicks the
 * command, and then checks what was left behind. Steps and prompt answers have to be queued before
 * the click, since the dialog is worked through inside it. The label tests also call the label
 * printer directly with a recording surface, which logs the position of each text in twips, 1440
 * to the inch. The expected report and default options are compared byte for byte with stored
 * files.
 */
#include "teamfixture.h"

#include "platform/gridmodel.h"
#include "platform/printersurface.h"
#include "platform/recordersurface.h"
#include "reports/frmlistbox.h"
#include "reports/reportoptions.h"
#include "shell/frmstatus.h"
#include "team/frmroster.h"
#include "shell/printer.h"
#include "team/mailinglabels.h"
#include "team/rosteroptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds the expected first.str and defaults_roster.dat.
const QString Data = QStringLiteral(TEST_DATA_DIR "/roster/");

// After the name and the entry number come two tilde-separated texts: the first starts with
// address, city, state and zip, the second holds phone, notes, position and jersey number. The
// <CF> inside the notes comes out as a blank in the report.
const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"),
                       QStringLiteral("12 Elm St~Springfield~IL~62701~10~15~5-10~Left~Varsity~03/04/2011"),
                       QStringLiteral("555-1234~Fast runner<CF>Good hands~Quarterback~7")};
// Stops after the city and has no phone or notes, so missing fields at the end and empty ones in
// front are both covered.
const PlayerLine Bravo{QStringLiteral("Bravo Baker"), QStringLiteral("2"), QStringLiteral("9 Oak Ave~Shelbyville"),
                       QStringLiteral("~~Kicker~12")};
// A roster entry without any details: the Score-it export leaves it out, while the labels print
// its name.
const PlayerLine Opponents{QStringLiteral("Opponents"), QStringLiteral("3"), QString(), QString()};
// Only the sixth and the tenth address field are filled, and there is no jersey number, which
// gives the export its empty number.
const PlayerLine Charlie{QStringLiteral("Charlie Cole"), QStringLiteral("13"), QStringLiteral("~~~~~15~~~~unknown"),
                         QString()};

// The team window with a team put into it as the opening would, without its files, and the
// stat viewer the report goes to.
frmTeamsOpen &openTeam(TestApp &t, const QList<PlayerLine> &players = {Alpha, Bravo, Opponents, Charlie})
{
    // The default list order matters: Charlie is the last entry, at index 3, and tests look for
    // him there after a run.
    return putLions(t, players);
}

// The grid's rows as the report file gives them: each row's cells joined by TAB.
QStringList viewerRows(const frmListbox &v)
{
    // Cells are joined with TAB between them only, while a report line also ends in one; callers
    // drop that last TAB before comparing.
    const GridModel &grid = v.GridStats.model();
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

QList<int> columnWidths(const frmListbox &v)
{
    QList<int> widths;
    for (int c = 0; c < v.GridStats.model().cols(); ++c)
        widths << v.GridStats.model().colWidth(c);
    return widths;
}

// The viewer's state after a roster report: shown, its key box hidden, every column as wide as
// a fresh fit makes it.
void checkRosterShown(TestApp &t, const QStringList &rows)
{
    // A check that fails here returns from this helper only, so the calling test still runs its
    // remaining lines.
    frmListbox *v = LiveViewer(t.app());
    QVERIFY(v);
    QVERIFY(v->subWindow() && !v->subWindow()->isHidden());
    QCOMPARE(v->ReportFileName(), t.dataFolder() + "lions.str");
    QCOMPARE(v->cmbPlayers.Text(), QStringLiteral("Team Roster"));
    QCOMPARE(v->currentHeadingBox().Text(), QStringLiteral("2026 Team Roster for Lions\r\n"));
    QCOMPARE(viewerRows(*v), rows);
    QVERIFY(!v->txtHeadings.Visible());
    // Fitting again must change nothing. If the report had left some column at another width, the
    // second fit would move it and the two lists would differ.
    const QList<int> fitted = columnWidths(*v);
    v->AutoSizeStatGrid(0);
    QCOMPARE(columnWidths(*v), fitted);
}

// Queues one step for the next showing of the roster dialog; the steps run while the command's
// click is still in progress. A step has to close the dialog as its last act, by OK on a report
// tab, Cancel, the close box or Escape. A failed check inside a step leaves the step at once and
// skips that closing line.
void onDialog(TestApp &t, std::function<void(frmRoster &)> step)
{
    t.app().record<RosterScript>().steps.push_back(std::move(step));
}

// Pairs each category's text with its number, so a move that shifted one without the other would
// be noticed.
QStringList orderOf(const frmRoster &d)
{
    QStringList items;
    for (int k = 0; k < d.lstOrder.ListCount(); ++k)
        items << d.lstOrder.List(k) + QLatin1Char('=') + QString::number(d.lstOrder.ItemData(k));
    return items;
}

// The number after the sign is also the category's index in chkRoster and the value stored in
// roster.dat. The blank after "Phone" belongs to the caption.
QStringList defaultOrder()
{
    return {"Name=0", "Number=1", "Address=2", "City=3", "State=4", "Zip=5", "Phone =6", "Position=7",
            "Grade=8", "Age=9", "Height=10", "Notes=11", "Category 1=12", "Category 2=13", "Date of Birth=14"};
}

// One digit for each check box in index order, so "111111111110111" means that only box 11, Notes,
// is off.
QString ticks(const frmRoster &d)
{
    QString s;
    for (const auto &box : d.chkRoster)
        s += QString::number(box->Value());
    return s;
}

// roster.dat as the dialog writes it, from its parts.
QByteArray optionsFile(const QStringList &onOff, const QStringList &order, const QStringList &rest)
{
    // Line ends stand between the parts and after the last one. A whole file has 46 lines: 15
    // truth values, 15 order numbers, 7 for the font, 8 for the label sheet and 1 for centring.
    return (onOff + order + rest).join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// Numbers carry a leading blank, the form in which the dialog writes the order, font size and
// colour to roster.dat.
QStringList numbers(int from, int to)
{
    QStringList n;
    for (int k = from; k <= to; ++k)
        n << QStringLiteral(" %1").arg(k);
    return n;
}

// Repeats one text count times, for a block of equal truth values.
QStringList texts(const QString &pattern, int count)
{
    return QStringList(count, pattern);
}

// The recorder's TEXT lines, without the font.
QStringList printedTexts(const RecorderSurface &r)
{
    QStringList out;
    for (const QString &line : r.log())
        if (line.startsWith(QLatin1String("TEXT ")))
            out << line.section(QLatin1Char('"'), 0, 1) + QLatin1Char('"');
    return out;
}

// Replaces the application's printer surface by a recorder and returns it for inspection. Call it
// before the command runs, or the labels go to the surface that was there before.
RecorderSurface &useRecorder(TestApp &t)
{
    auto recorder = std::make_unique<RecorderSurface>();
    // The reference is taken before the pointer is moved away; the recorder itself stays where it
    // is, so the reference holds for as long as the application keeps that surface.
    RecorderSurface &r = *recorder;
    t.app().record<SystemPrinter>().surface = std::move(recorder);
    return r;
}

} // namespace

// The cases go from the report and its viewer through the options file and the dialog's controls
// to the mailing labels. Each one builds its own application or recorder, so none depends on what
// another left behind.
class TestRosterReport : public QObject {
    Q_OBJECT
private slots:
    // --- the roster report ---

    void firstReportUsesTheDefaultsAndWritesEveryFile()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // With no roster.dat and no title file, what the dialog shows here are the built-in
        // defaults: the heading made from year and team name, the categories in number order, and
        // Notes off.
        onDialog(t, [](frmRoster &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Roster Filter"));
            QCOMPARE(d.shownTab(), 0);
            QCOMPARE(d.lblLineup[0]->Caption(), QStringLiteral("Select Categories"));
            QCOMPARE(d.txtHeading.Text(), QStringLiteral("2026 Team Roster for Lions"));
            QCOMPARE(orderOf(d), defaultOrder());
            QCOMPARE(ticks(d), QStringLiteral("111111111110111"));
            QCOMPARE(d.chkRoster[6]->Caption(), QStringLiteral("Phone "));
            d.cmdOk[0]->userClick();
        });
        // A text of its own lets the check at the end tell a restored status line from one that
        // was merely emptied.
        w.lblStatusLine.setCaption(QStringLiteral("Lay out a roster of the team"));
        const QString statusBefore = w.lblStatusLine.Caption();
        w.cmdRoster->userClick();

        // The step must have been taken from the queue; otherwise the dialog never appeared and
        // its checks never ran.
        QCOMPARE(t.app().record<RosterScript>().steps.size(), std::size_t(0));
        QCOMPARE(readBytes(t.dataFolder() + "lions.str"), readBytes(Data + "first.str"));
        QCOMPARE(readBytes(t.launchFolder() + "roster.dat"), readBytes(Data + "defaults_roster.dat"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.rst"), QByteArray("2026 Team Roster for Lions\r\n"));
        // The first three lines are the report's kind, its heading and ":end:"; the grid starts
        // after them. Each row then loses its closing TAB to match the joined cells.
        QStringList rows = fileLines(Data + "first.str").mid(3);
        for (QString &row : rows)
            row.chop(1);
        checkRosterShown(t, rows);
        // The dialog went with the command; the roster shows its last entry.
        QVERIFY(!t.app().existing<frmRoster>());
        QCOMPARE(w.lstPlayers.ListIndex(), 3);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Charlie Cole"));
        // The wait text went with the work.
        QCOMPARE(w.lblStatusLine.Caption(), statusBefore);
        // The progress window may never have been made or may still exist hidden; both count as
        // gone.
        const frmStatus *progress = t.app().existing<frmStatus>();
        QVERIFY(!progress || !progress->isVisible());
        // The report goes through the roster on the team window, and that must not mark a player
        // as edited.
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));
    }

    // The roster report exported as a Score-it roster file carries each player's jersey number
    // from its "Number" column (none when that column is left out) and leaves out the
    // Opponents.
    void rosterReportExportsTheNumbers_data()
    {
        QTest::addColumn<bool>("numberOn");
        QTest::addColumn<QStringList>("players");
        // Expected lines hold the quoted name, the bare number, "S" and 1. Charlie has no number,
        // so two commas meet in his line even with the column shown.
        QTest::newRow("number shown") << true
                                      << QStringList{"\"Alpha Able\",7,\"S\", 1", "\"Bravo Baker\",12,\"S\", 1",
                                                     "\"Charlie Cole\",,\"S\", 1"};
        QTest::newRow("number left out") << false
                                         << QStringList{"\"Alpha Able\",,\"S\", 1", "\"Bravo Baker\",,\"S\", 1",
                                                        "\"Charlie Cole\",,\"S\", 1"};
    }
    void rosterReportExportsTheNumbers()
    {
        QFETCH(bool, numberOn);
        QFETCH(QStringList, players);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        onDialog(t, [numberOn](frmRoster &d) {
            // The box starts ticked by default, so one click takes the column out.
            if (!numberOn)
                d.chkRoster[1]->userClick();
            d.cmdOk[0]->userClick();
        });
        w.cmdRoster->userClick();
        frmListbox *v = LiveViewer(t.app());
        QVERIFY(v);
        // Has to be queued before the export is clicked, which asks for the file name at once.
        answerFileDialog(t, t.dataFolder(), QStringLiteral("lions.ros"));
        v->mnuExport[3]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(v->panelStatus.Caption(), QStringLiteral("Score-it roster export successful"));
        const QStringList lines = fileLines(t.dataFolder() + "lions.ros");
        // The first line is the format version. The second is not checked, and the players start
        // on the third.
        QCOMPARE(lines.value(0), QStringLiteral("\"V0.01\""));
        QCOMPARE(lines.mid(2), players);
    }

    void theViewerShowsTheRosterFitted_data()
    {
        QTest::addColumn<bool>("keyShown");
        QTest::addColumn<bool>("autoAdjust");
        QTest::newRow("fresh viewer") << false << true;
        // As a stat report with its key leaves the viewer, the filter not fitting columns.
        QTest::newRow("after a report with a key, no fitting") << true << false;
    }
    void theViewerShowsTheRosterFitted()
    {
        QFETCH(bool, keyShown);
        QFETCH(bool, autoAdjust);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        // The fitting flag is turned off for the second row, yet the roster has to come out fitted
        // in both.
        t.app().record<ReportOptions>().setFlag(ReportOptions::AutoAdjust, autoAdjust ? 1 : 0);
        // The viewer is opened beforehand with its key box showing, so the report meets a viewer
        // in use and must hide that box itself.
        if (keyShown) {
            t.app().service<ViewerPort>()->show();
            LiveViewer(t.app())->showStatKey(true);
        }
        onDialog(t, [](frmRoster &d) {
            // Leaves Name, Address and Position on, which gives three columns; the last of them,
            // column 2, is measured below.
            for (int n = 0; n < 15; ++n)
                d.chkRoster[n]->setValue(n == 0 || n == 2 || n == 7 ? 1 : 0);
            d.cmdOk_Click(0);
        });
        w.cmdRoster_Click();
        checkRosterShown(t, {"Name\tAddress\tPosition", "Alpha Able\t12 Elm St\tQuarterback",
                             "Bravo Baker\t9 Oak Ave\tKicker"});
        // Wider than the viewer's stat columns: the texts decide.
        QVERIFY(LiveViewer(t.app())->GridStats.model().colWidth(2) > 525);
    }

    // The tab captions take no focus; the keyboard goes from tab to tab with Ctrl+Tab and
    // Ctrl+Page Down forward, Ctrl+Shift+Tab and Ctrl+Page Up back, landing in the tab's first box,
    // so the labels can be printed without the mouse.
    void keysGoFromTabToTab()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        // The results are collected while the dialog is open and compared after it has closed, so
        // a wrong tab cannot stop the step before its closing key.
        QList<int> tabs;
        QList<bool> firstBoxFocused;
        onDialog(t, [&](frmRoster &d) {
            d.activateWindow();
            // Without an active window no widget has the focus, and the keys below would have no
            // receiver.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            d.txtHeading.SetFocus();
            // The box that must receive the focus on each tab, by tab index: the first category,
            // the order list and the number of labels across.
            const QWidget *firstBox[3] = {d.chkRoster[0]->widget(), d.lstOrder.widget(), d.txtLabels[0]->widget()};
            // From tab 0 the five keys lead to 1, 2, 0, 2 and 1, so going round the end is tried
            // in both directions.
            const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Tab, Qt::ControlModifier},
                {Qt::Key_PageDown, Qt::ControlModifier},
                {Qt::Key_Tab, Qt::ControlModifier},
                {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_PageUp, Qt::ControlModifier},
            };
            for (const auto &[key, modifiers] : keys) {
                // Each key goes to whatever holds the focus now, so a landing in the wrong place
                // also affects the keys after it.
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                tabs << d.shownTab();
                firstBoxFocused << (QApplication::focusWidget() == firstBox[d.shownTab()]);
            }
            // From tab 1 this reaches the labels tab, where the OK button reads Print. Escape then
            // closes the dialog, and no report may be written.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
            QCOMPARE(d.cmdOk[0]->Caption(), QStringLiteral("&Print"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        w.cmdRoster->userClick();

        QCOMPARE(tabs, (QList<int>{1, 2, 0, 2, 1}));
        QCOMPARE(firstBoxFocused, (QList<bool>{true, true, true, true, true}));
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.str"));
    }

    // A field renamed on the team window with an "&" in its name keeps it: on the window's
    // label, on the dialog's check box and as the report's column heading.
    void fieldNamedWithAnAmpersandShowsWhole()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        QVERIFY(showWindow(t, w));
        // Clicking a field's label opens one shared editor over it. Selecting the old text makes
        // the typing replace it, and the closing return accepts the new name.
        w.lblTeam[12]->userClick();
        TextBox &editor = *w.txtHeadings;
        editor.setSelStart(0);
        editor.setSelLength(editor.Text().size());
        editor.userType(QStringLiteral("Shoe & Size\r"));
        QCOMPARE(w.lblTeam[12]->Caption(), QStringLiteral("Shoe & Size"));
        QCOMPARE(qobject_cast<const QLabel *>(w.lblTeam[12]->widget())->text(), QStringLiteral("Shoe & Size"));

        QString boxShows;
        onDialog(t, [&boxShows](frmRoster &d) {
            // Qt takes a single "&" in a check box's text as the mark of a shortcut key, so the
            // raw text is turned into what the user sees before it is compared.
            boxShows = Control::shownCaption(qobject_cast<const QCheckBox *>(d.chkRoster[12]->widget())->text());
            d.cmdOk[0]->userClick();
        });
        w.cmdRoster->userClick();

        QCOMPARE(boxShows, QStringLiteral("Shoe & Size"));
        QVERIFY(fileLines(t.dataFolder() + "lions.str").value(3).contains(QStringLiteral("\tShoe & Size\t")));
    }

    void reportColumnsFollowTheChoices_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("allOff");
        // Even without columns the report keeps its rows: one for the headings and one for each of
        // the two players, all empty.
        QTest::newRow("all categories off") << QStringList{"", "", ""} << true;
        // Notes on, moved to the front; Name last; the city's caption renamed on the team window.
        QTest::newRow("order, notes and a caption")
            << QStringList{"Notes\tTown\tName\t", "Fast runner Good hands\tSpringfield\tAlpha Able\t",
                           "\tShelbyville\tBravo Baker\t"}
            << false;
    }
    void reportColumnsFollowTheChoices()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, allOff);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        w.lblTeam[3]->setCaption(QStringLiteral("Town"));
        onDialog(t, [allOff](frmRoster &d) {
            QCOMPARE(d.chkRoster[3]->Caption(), QStringLiteral("Town"));
            // The condition is taken as a whole before the question mark: a box is off if all are
            // off or if it is not Name, City or Notes.
            for (int n = 0; n < 15; ++n)
                d.chkRoster[n]->setValue(allOff || (n != 0 && n != 3 && n != 11) ? 0 : 1);
            if (!allOff) {
                d.lblTabs_Click(1);
                // Notes starts at index 11, so eleven presses bring it to 0 and push Name down to
                // index 1.
                d.lstOrder.setListIndex(11);
                for (int k = 0; k < 11; ++k)
                    d.cmdUpDown_Click(0); // Notes to the top
                // Thirteen presses take Name from 1 to 14; the fourteenth must do nothing. City
                // goes to index 4 as Notes passes it and returns to 3 once Name has left the top.
                d.lstOrder.setListIndex(1);
                for (int k = 0; k < 14; ++k)
                    d.cmdUpDown_Click(1); // Name to the bottom
                QCOMPARE(d.lstOrder.ListIndex(), 14);
                QCOMPARE(d.lstOrder.List(0), QStringLiteral("Notes"));
                QCOMPARE(d.lstOrder.List(3), QStringLiteral("Town"));
            }
            d.cmdOk_Click(0);
        });
        w.cmdRoster_Click();
        QCOMPARE(fileLines(t.dataFolder() + "lions.str"),
                 QStringList({"Team Roster", "2026 Team Roster for Lions", ":end:"}) + rows);
    }

    void cancelKeepsTheOldReportAndSavesTheChoices_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelKeepsTheOldReportAndSavesTheChoices()
    {
        QFETCH(bool, closeBox);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The old report has an upper-case name, so the check covers a file whose case differs
        // from the one the report is written under.
        writeFile(t.dataFolder() + "LIONS.STR", "old report\r\n");
        onDialog(t, [closeBox](frmRoster &d) {
            d.chkRoster[0]->setValue(0);
            d.txtHeading.setText(QStringLiteral("Lions 2026"));
            if (closeBox)
                d.close();
            else
                d.cmdOk[1]->userClick();
        });
        w.cmdRoster_Click();
        QCOMPARE(readBytes(t.dataFolder() + "LIONS.STR"), QByteArray("old report\r\n"));
        // The first line of roster.dat is the Name box. The heading is kept apart, in the team's
        // own .rst file, so it belongs to one team while the other choices are shared.
        QCOMPARE(fileLines(t.launchFolder() + "roster.dat").at(0), QStringLiteral("False"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.rst"), QByteArray("Lions 2026\r\n"));
        QVERIFY(!LiveViewer(t.app()));
        QVERIFY(!t.app().existing<frmRoster>());

        // The next showing comes back with them.
        onDialog(t, [](frmRoster &d) {
            QCOMPARE(d.chkRoster[0]->Value(), 0);
            QCOMPARE(d.txtHeading.Text(), QStringLiteral("Lions 2026"));
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
    }

    void pendingEditsAreAskedAboutFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("reported");
        QTest::newRow("ok saves, then the report") << int(Answer::OK) << true;
        QTest::newRow("cancel keeps the edits") << int(Answer::Cancel) << false;
    }
    void pendingEditsAreAskedAboutFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, reported);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        w.txtPhone.setText(QStringLiteral("555-9999"));
        t.prompts().answerMsg(answer, "OK TO SAVE PLAYER CHANGES");
        // On Cancel the dialog must not open at all, so no step is queued for it.
        if (reported)
            onDialog(t, [](frmRoster &d) { d.cmdOk_Click(0); });
        w.cmdRoster_Click();
        QCOMPARE(QFile::exists(t.dataFolder() + "lions.str"), reported);
        if (reported) {
            // With a TAB on each side the new number has to be a complete cell, which shows that
            // the edit was saved before the report was written.
            QVERIFY(fileLines(t.dataFolder() + "lions.str").at(4).contains(QLatin1String("\t555-9999\t")));
        } else {
            QCOMPARE(w.txtPhone.Text(), QStringLiteral("555-9999"));
            QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        }
    }

    void aReportThatCannotBeWrittenIsReportedAndNotShown()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // A folder that bears the report's name and is not empty can be neither opened for writing
        // nor removed as a file, so the write has to fail.
        QVERIFY(QDir().mkpath(t.dataFolder() + "lions.str/inside"));
        onDialog(t, [](frmRoster &d) { d.cmdOk_Click(0); });
        // No text is given; only the start of the message's title is checked further down.
        t.prompts().answerMsg(Answer::OK);
        // Starts empty so that a wait text left behind by the failed report would be seen.
        w.lblStatusLine.setCaption(QString());
        w.cmdRoster_Click();
        QVERIFY(t.prompts().shown().last().title.contains(QLatin1String("Error #")));
        QVERIFY(!LiveViewer(t.app()));
        QCOMPARE(w.lblStatusLine.Caption(), QString());
        // The choices are kept all the same.
        QVERIFY(QFile::exists(t.launchFolder() + "roster.dat"));
    }

    void optionsThatCannotBeWrittenAreReportedAndTheReportGoesOn()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The same obstacle for the options file. The report does not depend on it and must still
        // equal the stored one.
        QVERIFY(QDir().mkpath(t.launchFolder() + "roster.dat/inside"));
        onDialog(t, [](frmRoster &d) { d.cmdOk_Click(0); });
        t.prompts().answerMsg(Answer::OK, "A problem occured writing your roster defaults.  Please check the disk for "
                                          "available space");
        w.cmdRoster_Click();
        QCOMPARE(readBytes(t.dataFolder() + "lions.str"), readBytes(Data + "first.str"));
    }

    // --- the options file ---

    void optionsAreReadAsSaved_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("center");
        // Where the file layer's read stopped: 0 read whole, 53 no file, 62 a line missing, 13 a bad value.
        QTest::addColumn<int>("number");

        // Each order line names the category for one place in the list, from the top down, so this
        // file puts Date of Birth first and Name last.
        const QStringList reversed = {" 14", " 13", " 12", " 11", " 10", " 9", " 8", " 7",
                                      " 6",  " 5",  " 4",  " 3",  " 2",  " 1", " 0"};
        QStringList reversedOrder = defaultOrder();
        std::reverse(reversedOrder.begin(), reversedOrder.end());
        // In file order: size, name, bold, italic, underline, strikeout and colour.
        const QStringList fontLines = {" 10", "Courier", "False", "True", "True", "False", " 255"};
        // Labels across and down, top and side margin, spacing down and across, width and height.
        // These values differ from the defaults, so it can be told how far a read got.
        const QStringList sheet = {"2", "7", ".75", ".2", ".1", ".2", "4", "1.5"};
        const QStringList defaultLabels = {"3", "10", ".5", ".01", "0", ".125", "2.625", "1"};

        // "True" and "true" count as on, and so does a number other than 0, such as -1 or 7. Box 5
        // holds "0" and stays off like the "False" ones, which gives 011110000000000.
        QStringList mixed = texts("False", 15);
        mixed[1] = "True";
        mixed[2] = " -1";
        mixed[3] = "7";
        mixed[4] = "true";
        mixed[5] = "0";
        QTest::newRow("as saved, truth values in every form")
            << optionsFile(mixed, reversed, fontLines + sheet + QStringList{"False"}) << "011110000000000"
            << reversedOrder << sheet << 0 << 0;

        QTest::newRow("no file: the defaults") << QByteArray() << "111111111110111" << defaultOrder()
                                                << defaultLabels << 1 << 53;

        // Cut short in the order: what was read stays, the order is the default one.
        QStringList cut = texts("False", 15);
        // Seven order lines are present instead of fifteen. The tick on Name survives, but half an
        // order is not used.
        cut[0] = "True";
        QTest::newRow("cut short") << optionsFile(cut, reversed.mid(0, 7), {}) << "100000000000000" << defaultOrder()
                                   << defaultLabels << 1 << 62;

        QStringList outside = reversed;
        // Valid numbers run from 0 to 14. With 15 the whole order is refused and the reading ends
        // there, so the good sheet lines behind it are not used either.
        outside[3] = " 15";
        QTest::newRow("order number outside") << optionsFile(texts("True", 15), outside, fontLines + sheet)
                                              << "111111111111111" << defaultOrder() << defaultLabels << 1 << 13;

        QStringList twice = reversed;
        // The fourth line was 11. Now 14 appears twice and Notes is missing, so the order is
        // refused although each number is in range.
        twice[3] = " 14";
        QTest::newRow("category named twice") << optionsFile(texts("True", 15), twice, fontLines + sheet)
                                              << "111111111111111" << defaultOrder() << defaultLabels << 1 << 13;

        // A fault after the whole order keeps the order read.
        QTest::newRow("bad font size") << optionsFile(texts("True", 15), reversed, {" 0", "Courier"})
                                       << "111111111111111" << reversedOrder << defaultLabels << 1 << 13;
        // The three sheet values that are present, 2, 7 and .75, are kept, and the other five stay
        // at their defaults.
        QTest::newRow("labels cut short")
            << optionsFile(texts("True", 15), reversed, fontLines + sheet.mid(0, 3)) << "111111111111111"
            << reversedOrder << (sheet.mid(0, 3) + defaultLabels.mid(3)) << 1 << 62;
    }
    void optionsAreReadAsSaved()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, ticks);
        QFETCH(QStringList, order);
        QFETCH(QStringList, labels);
        QFETCH(int, center);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // An empty array stands for no file at all. The upper-case name must be found as well,
        // though the dialog itself writes roster.dat in lower case.
        if (!file.isEmpty())
            writeFile(t.launchFolder() + "ROSTER.DAT", file);
        RosterOptions read;
        // The reader is asked directly for the number it stopped with, which the dialog does not
        // show. QTEST takes the expected value from the "number" column by itself.
        QTEST(RosterOptionsFile::read(t.launchFolder() + "ROSTER.DAT", read).status.number, "number");
        onDialog(t, [&](frmRoster &d) {
            // The qualifier is needed because the fetched text of the same name hides the helper
            // function.
            QCOMPARE(::ticks(d), ticks);
            QCOMPARE(orderOf(d), order);
            QStringList boxes;
            for (const auto &box : d.txtLabels)
                boxes << box->Text();
            QCOMPARE(boxes, labels);
            QCOMPARE(d.chkCenter.Value(), center);
            QCOMPARE(d.txtHeading.Text(), QStringLiteral("2026 Team Roster for Lions"));
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
    }

    void theLabelFontComesBackAsSaved()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The colour is one number with red in the lowest byte and blue in the third: 16711680 is
        // 255 times 65536, a full blue.
        writeFile(t.launchFolder() + "roster.dat",
                  optionsFile(texts("True", 15), numbers(0, 14),
                              {" 10", "Courier", "False", "True", "True", "False", " 16711680", "3", "10", ".5", ".01",
                               "0", ".125", "2.625", "1", "True"}));
        onDialog(t, [](frmRoster &d) {
            QCOMPARE(d.labelFont.name, QStringLiteral("Courier"));
            QCOMPARE(d.labelFont.size, 10.0);
            QVERIFY(!d.labelFont.bold);
            QVERIFY(d.labelFont.italic);
            QVERIFY(d.labelFont.underline);
            QCOMPARE(d.labelFont.color, QColor(0, 0, 255));
            QVERIFY(d.lblFont.widget()->font().italic());
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
        // Thirty lines come first, 15 truth values and 15 order numbers, so the font's seven start
        // at index 30. They must be written back just as they were read.
        QCOMPARE(fileLines(t.launchFolder() + "roster.dat").mid(30, 7),
                 QStringList({" 10", "Courier", "False", "True", "True", "False", " 16711680"}));
    }

    void aTeamsTitleOutlivesADamagedOptionsFile()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // One line is too short for a whole options file. The title comes from the team's own
        // file, so the damage must not reach it, and only the first line of that file is the
        // title.
        writeFile(t.launchFolder() + "roster.dat", "True\r\n");
        writeFile(t.dataFolder() + "Lions.RST", "Our Lions\r\nignored\r\n");
        onDialog(t, [](frmRoster &d) {
            QCOMPARE(d.txtHeading.Text(), QStringLiteral("Our Lions"));
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
    }

    // --- the dialog ---

    void orderButtons()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        onDialog(t, [&t](frmRoster &d) {
            d.lblTabs_Click(1);
            QCOMPARE(d.lblLineup[0]->Caption(), QStringLiteral("Set Order"));
            QVERIFY(d.Options[1]->Visible() && !d.Options[0]->Visible() && !d.Options[2]->Visible());
            // The chosen tab's caption sits 25 higher than the others.
            QCOMPARE(d.lblTabs[1]->Top(), 110);
            QCOMPARE(d.lblTabs[0]->Top(), 135);

            // Nothing is selected yet, so each button asks for a selection and moves nothing. An
            // answer is queued before each press.
            t.prompts().answerMsg(Answer::OK, "Please select the category you wish to move first");
            d.cmdUpDown_Click(0);
            t.prompts().answerMsg(Answer::OK, "Please select the category you wish to move first");
            d.cmdUpDown_Click(1);

            d.lstOrder.setListIndex(0);
            d.cmdUpDown_Click(0); // nothing above the top
            QCOMPARE(orderOf(d), defaultOrder());
            // Name and Number change places, and the selection goes with the moved entry, which is
            // what lets repeated presses carry it on.
            d.cmdUpDown_Click(1);
            QCOMPARE(d.lstOrder.List(1), QStringLiteral("Name"));
            QCOMPARE(d.lstOrder.ListIndex(), 1);
            d.lstOrder.setListIndex(14);
            d.cmdUpDown_Click(1); // nothing below the bottom
            QCOMPARE(d.lstOrder.List(14), QStringLiteral("Date of Birth"));
            d.cmdUpDown_Click(0);
            QCOMPARE(d.lstOrder.List(13), QStringLiteral("Date of Birth"));
            // The category number must travel with its text, as the saved order is made of these
            // numbers.
            QCOMPARE(d.lstOrder.ItemData(13), 14);

            // The third button puts the default order back, whatever was moved before.
            d.cmdUpDown_Click(2);
            QCOMPARE(orderOf(d), defaultOrder());
            d.lstOrder.setListIndex(2);
            d.cmdUpDown_Click(0);
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
        QCOMPARE(fileLines(t.launchFolder() + "roster.dat").mid(15, 4), QStringList({" 0", " 2", " 1", " 3"}));
    }

    void hoverTipsAndHelp()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        onDialog(t, [&t](frmRoster &d) {
            // The same button is described by the tab being shown: on the first it creates the
            // report, on the third it prints labels.
            d.cmdOk_MouseMove(0);
            QCOMPARE(d.lblStatusLine.Caption(), QStringLiteral("Create Roster Report"));
            d.lblTabs_Click(2);
            QCOMPARE(d.cmdOk[0]->Caption(), QStringLiteral("&Print"));
            d.cmdOk_MouseMove(0);
            QCOMPARE(d.lblStatusLine.Caption(), QStringLiteral("Print Labels"));
            d.txtLabels_MouseMove(0);
            QCOMPARE(d.lblStatusLine.Caption(), QStringLiteral("Set the number of labels accross the page"));
            d.cmdLabels_MouseMove(0);
            QCOMPARE(d.lblStatusLine.Caption(),
                     QStringLiteral("Reset the label format for 30 2-5/8x1 labels per sheet"));
            d.lblTabs_Click(0);
            QCOMPARE(d.cmdOk[0]->Caption(), QStringLiteral("OK"));
            // The queued answer quotes a sentence from within the help text, and the check after
            // the run looks at its opening.
            t.prompts().answerMsg(Answer::OK, "You can even create mailing labels of player names and addresses");
            d.imgCalculate[4]->userClick();
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
        QVERIFY(t.prompts().shown().last().text.startsWith(
            QLatin1String("The Roster Filter allows you to customize your team roster printouts.")));
    }

    void spinnerSteps_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        // The counts step by 1, the margins and the width by 0.01 and the height by 0.1. Results
        // are written with a leading zero, so .5 going up becomes 0.51, and a result under 0 is
        // raised to 0, as when 0.005 goes down.
        QTest::newRow("across up") << 0 << "3" << true << "4";
        QTest::newRow("margin up") << 2 << ".5" << true << "0.51";
        QTest::newRow("margin down") << 3 << ".01" << false << "0";
        QTest::newRow("height up") << 7 << "1" << true << "1.1";
        QTest::newRow("width down") << 6 << "2.625" << false << "2.615";
        QTest::newRow("zero stays") << 4 << "0" << false << "0";
        QTest::newRow("below the step") << 5 << "0.005" << false << "0";
        QTest::newRow("not a number goes up from 0") << 1 << "many" << true << "1";
        QTest::newRow("negative becomes 0") << 4 << "-2" << true << "0";
    }
    void spinnerSteps()
    {
        QFETCH(int, box);
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        onDialog(t, [&](frmRoster &d) {
            d.lblTabs_Click(2);
            d.txtLabels[box]->setText(before);
            if (up)
                d.VScroll6[box]->userStepUp();
            else
                d.VScroll6[box]->userStepDown();
            QCOMPARE(d.txtLabels[box]->Text(), after);
            // The scroll bar serves as a pair of step buttons. It has to be back at 0 after a
            // step, with the amount kept in the text box alone.
            QCOMPARE(d.VScroll6[box]->Value(), 0);
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
    }

    void resetAndFontButtons()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        onDialog(t, [&t](frmRoster &d) {
            d.lblTabs_Click(2);
            // Changes each box first, so that one the reset missed would still read 9.
            for (const auto &box : d.txtLabels)
                box->setText(QStringLiteral("9"));
            d.cmdLabels_Click(0);
            QStringList boxes;
            for (const auto &box : d.txtLabels)
                boxes << box->Text();
            // The reset writes numbers with a leading zero, "0.5", where an untouched default
            // shows as ".5".
            QCOMPARE(boxes, QStringList({"3", "10", "0.5", "0.01", "0", "0.125", "2.625", "1"}));

            // An answer without a value stands for Cancel, so the font must still be Arial.
            t.prompts().answerFont(std::nullopt);
            d.cmdLabels_Click(1);
            QCOMPARE(d.labelFont.name, QStringLiteral("Arial"));
            FontChoice chosen;
            chosen.name = QStringLiteral("Courier");
            chosen.size = 12;
            chosen.strikeout = true;
            // The colour is asked after the font; Cancel there keeps the font as it was.
            t.prompts().answerFont(chosen);
            t.prompts().answerColor(std::nullopt);
            d.cmdLabels_Click(1);
            QCOMPARE(d.labelFont.name, QStringLiteral("Arial"));
            t.prompts().answerFont(chosen);
            t.prompts().answerColor(QColor(0, 128, 0));
            d.cmdLabels_Click(1);
            QCOMPARE(d.labelFont.name, QStringLiteral("Courier"));
            QVERIFY(d.lblFont.widget()->font().strikeOut());
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
        // These are the 16 lines after the truth values and the order. Strikeout is the fourth of
        // the font's truth values, and the green of 128 is stored as 128 times 256, which is
        // 32768.
        QCOMPARE(fileLines(t.launchFolder() + "roster.dat").mid(30),
                 QStringList({" 12", "Courier", "False", "False", "False", "True", " 32768", "3", "10", "0.5", "0.01",
                              "0", "0.125", "2.625", "1", "True"}));
    }

    // --- mailing labels ---

    void labelsFillTheSheetColumnByColumnAtTheirPitch()
    {
        RecorderSurface r;
        PrintFont font;
        font.size = 10;
        MailingLabels labels(r, LabelSheet(), font, Qt::black, false);
        // The printer asks for each address by its index from 0, so index 30 gives P31.
        const auto outcome = labels.print(31, [](int i) {
            return LabelAddress{QStringLiteral("P%1").arg(i + 1), QStringLiteral("A"), QStringLiteral("C"),
                                QStringLiteral("S"), QStringLiteral("Z")};
        });
        QCOMPARE(outcome, MailingLabels::Outcome::Printed);
        const QStringList printed = printedTexts(r);
        // Each label prints name, street and one line joining city, state and zip, so label n
        // begins at entry 3 times n in the log.
        QCOMPARE(printed.size(), 31 * 3);
        // Line height 240 at 10 points; a label every inch down, every 2.75 inches across.
        QCOMPARE(printed.at(0), QStringLiteral("TEXT 14.4,720 \"P1\""));
        QCOMPARE(printed.at(1), QStringLiteral("TEXT 14.4,960 \"A\""));
        QCOMPARE(printed.at(2), QStringLiteral("TEXT 14.4,1200 \"C, S Z\""));
        QCOMPARE(printed.at(3 * 9), QStringLiteral("TEXT 14.4,13680 \"P10\""));
        // The pitch across is width plus spacing, 2.625 and 0.125 inches, or 3960 twips. Added to
        // the side margin of 14.4 it gives 3974.4.
        QCOMPARE(printed.at(3 * 10), QStringLiteral("TEXT 3974.4,720 \"P11\""));
        // The third column is two pitches in: size plus spacing for each gap.
        QCOMPARE(printed.at(3 * 20), QStringLiteral("TEXT 7934.4,720 \"P21\""));
        QCOMPARE(printed.at(3 * 29), QStringLiteral("TEXT 7934.4,13680 \"P30\""));
        // The 31st starts a sheet of its own, at the top of its first column.
        QCOMPARE(r.documentsEnded(), 2);
        QCOMPARE(r.pages().size(), 2);
        QCOMPARE(r.pages().at(1).lines.first(), QStringLiteral("TEXT 14.4,720 \"P31\" Arial 10"));
    }

    void spacingIsAddedForEveryGap()
    {
        RecorderSurface r;
        PrintFont font;
        font.size = 10;
        LabelSheet sheet;
        // With three labels in a column, the fourth begins the second column and the seventh the
        // third. The pitch down is 1 plus 0.25 inch, 1800 twips, so the column runs 720, 2520,
        // 4320.
        sheet.down = 3;
        sheet.spacingDown = 0.25;
        MailingLabels labels(r, sheet, font, Qt::black, false);
        labels.print(7, [](int i) { return LabelAddress{QStringLiteral("P%1").arg(i + 1), {}, {}, {}, {}}; });
        const QStringList printed = printedTexts(r);
        QCOMPARE(printed.size(), 7); // empty lines print nothing
        QCOMPARE(printed.at(1), QStringLiteral("TEXT 14.4,2520 \"P2\""));
        QCOMPARE(printed.at(2), QStringLiteral("TEXT 14.4,4320 \"P3\""));
        QCOMPARE(printed.at(3), QStringLiteral("TEXT 3974.4,720 \"P4\""));
        QCOMPARE(printed.at(6), QStringLiteral("TEXT 7934.4,720 \"P7\""));
    }

    void labelsThatDoNotFitStopThePrinting_data()
    {
        QTest::addColumn<double>("topMargin");
        // The top margin counts twice, as the starting point and in the limit. At 5.15 inches the
        // lines fall at 7416, 7740 and 8064 with a limit of 7924, so two fit; at 5.25 they start
        // at 7560 and the second, at 7884, is past 7780.
        QTest::addColumn<double>("sideMargin");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("linesPrinted");
        // Bottom limit 15840 - top - 500; lines 324 twips apart at 13.5 points.
        QTest::newRow("third line past the bottom") << 5.15 << 0.01 << int(MailingLabels::Outcome::ThirdLineDoesNotFit)
                                                    << 2;
        QTest::newRow("second line past the bottom") << 5.25 << 0.01 << int(MailingLabels::Outcome::DoesNotFit) << 1;
        QTest::newRow("the label itself") << 7.5 << 0.01 << int(MailingLabels::Outcome::DoesNotFit) << 0;
        QTest::newRow("beyond the right limit") << 0.5 << 4.3 << int(MailingLabels::Outcome::DoesNotFit) << 0;
    }
    void labelsThatDoNotFitStopThePrinting()
    {
        QFETCH(double, topMargin);
        QFETCH(double, sideMargin);
        QFETCH(int, outcome);
        QFETCH(int, linesPrinted);
        RecorderSurface r;
        LabelSheet sheet;
        sheet.topMargin = topMargin;
        sheet.sideMargin = sideMargin;
        PrintFont font;
        font.size = 13.5;
        MailingLabels labels(r, sheet, font, Qt::black, false);
        // Name, street and city are filled so that there are three lines to place; empty lines
        // would print nothing and could not fail to fit.
        const auto got = labels.print(3, [](int) {
            return LabelAddress{QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("C"), {}, {}};
        });
        QCOMPARE(int(got), outcome);
        QCOMPARE(printedTexts(r).size(), linesPrinted);
        // What was drawn is printed.
        QCOMPARE(r.documentOpen(), false);
    }

    void centringPlacesEachLineOnTheLabelsMiddle()
    {
        RecorderSurface r;
        PrintFont font;
        font.size = 10; // 100 twips a character
        MailingLabels labels(r, LabelSheet(), font, Qt::black, true);
        // 40 characters, 4000 twips: wider than the label's 3780.
        const QString wide(40, QLatin1Char('W'));
        labels.print(1, [&](int) { return LabelAddress{wide, QStringLiteral("1 Rd"), {}, {}, {}}; });
        const QStringList printed = printedTexts(r);
        // The label's middle is at 14.4 plus 1890, which is 1904.4. Half of the wide line is 2000,
        // so it starts at -95.6, left of the page edge rather than moved to the margin; half of "1
        // Rd" is 200, which gives 1704.4.
        QCOMPARE(printed.at(0), QStringLiteral("TEXT -95.6,720 \"%1\"").arg(wide));
        QCOMPARE(printed.at(1), QStringLiteral("TEXT 1704.4,960 \"1 Rd\""));
    }

    void printingFromTheDialog()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        RecorderSurface &r = useRecorder(t);
        onDialog(t, [&t](frmRoster &d) {
            d.lblTabs_Click(2);
            // Centring is on by default. Without it the lines start at the side margin, and the
            // expected positions do not depend on text widths.
            d.chkCenter.setValue(0);
            t.prompts().answerPrinterSetup(false); // cancelled: nothing printed, nothing said
            d.cmdOk_Click(0);
            QVERIFY(d.isVisible());
            t.prompts().answerPrinterSetup(true);
            d.cmdOk_Click(0);
            // Printing leaves the dialog open, unlike the report, so the step has to cancel it in
            // the end.
            QVERIFY(d.isVisible());
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
        QCOMPARE(r.documentsEnded(), 1);
        // At 13.5 points the lines are 324 twips apart, and the labels 1440. Bravo has neither
        // state nor zip, yet the comma and blanks after the city remain; Opponents and Charlie
        // have no address, so only their names are printed.
        QCOMPARE(printedTexts(r),
                 QStringList({"TEXT 14.4,720 \"Alpha Able\"", "TEXT 14.4,1044 \"12 Elm St\"",
                              "TEXT 14.4,1368 \"Springfield, IL 62701\"", "TEXT 14.4,2160 \"Bravo Baker\"",
                              "TEXT 14.4,2484 \"9 Oak Ave\"", "TEXT 14.4,2808 \"Shelbyville,  \"",
                              "TEXT 14.4,3600 \"Opponents\"", "TEXT 14.4,5040 \"Charlie Cole\""}));
        // In the label font as the options give it.
        QVERIFY(r.log().contains(QStringLiteral("TEXT 14.4,720 \"Alpha Able\" Arial 13.5 BI")));
        QCOMPARE(w.lstPlayers.ListIndex(), 3);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Printing <esc to cancel>.."));
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.str"));
    }

    void labelsOfAnEmptyRosterAskForPlayers()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {});
        // A recorder is in place even here, to prove that nothing reached the printer.
        RecorderSurface &r = useRecorder(t);
        onDialog(t, [&t](frmRoster &d) {
            d.lblTabs_Click(2);
            // No printer dialog: nothing would be printed.
            t.prompts().answerMsg(Answer::OK, "Please Enter players first, <alt><A> or click the <Add> button");
            d.cmdOk_Click(0);
            QVERIFY(d.isVisible());
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
        QCOMPARE(r.documentsEnded(), 0);
        QVERIFY(printedTexts(r).isEmpty());
    }

    void printerFailuresAreReported_data()
    {
        QTest::addColumn<bool>("badFont");
        QTest::addColumn<QString>("message");
        QTest::newRow("font") << true
                              << "The Selected Font could not be printed.  Please change the default font to a True "
                                 "Type font and try again";
        QTest::newRow("printer") << false << "Printer Error";
    }
    void printerFailuresAreReported()
    {
        QFETCH(bool, badFont);
        QFETCH(QString, message);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        RecorderSurface &r = useRecorder(t);
        // Makes the recorder fail partway through the labels. In the other row the printer works
        // and the font is the fault, through a size of 0.
        if (!badFont)
            r.failAfter(3);
        onDialog(t, [&](frmRoster &d) {
            d.lblTabs_Click(2);
            if (badFont)
                d.labelFont.size = 0;
            // The printer dialog is accepted in both rows; the failure appears only once printing
            // has begun.
            t.prompts().answerPrinterSetup(true);
            t.prompts().answerMsg(Answer::OK, message);
            d.cmdOk_Click(0);
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
        // Whatever went wrong, the document must not stay open.
        QCOMPARE(r.documentOpen(), false);
    }

    void labelsToAPdfFile()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        const QString pdf = t.dataFolder() + "labels.pdf";
        // The real printer surface writing to a file takes the recorder's place, so the labels go
        // through Qt's own PDF output.
        t.app().record<SystemPrinter>().surface = std::make_unique<PrinterSurface>(pdf);
        onDialog(t, [&t](frmRoster &d) {
            d.lblTabs_Click(2);
            t.prompts().answerPrinterSetup(true);
            d.cmdOk_Click(0);
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();
        const QByteArray bytes = readBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // Matches the entry for a single page. The look-ahead rejects a following letter, so the
        // /Pages entry of the page tree is not counted; four labels fit on one sheet.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
    }

    // Leaves pictures of the three tabs and of the viewer in the build folder for looking at. They
    // are not compared with anything; the checks cover the saving and the viewer's place.
    void screenshots()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        onDialog(t, [](frmRoster &d) {
            const char *names[3] = {"report", "order", "labels"};
            for (int k = 0; k < 3; ++k) {
                d.lblTabs_Click(k);
                QVERIFY(d.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmRoster_%1.png").arg(names[k])));
            }
            d.cmdOk_Click(1);
        });
        w.cmdRoster_Click();

        // The report in the viewer, on a screen of 1280 by 800.
        QVERIFY(showWindow(t, w, QSize(1280, 800)));
        onDialog(t, [](frmRoster &d) { d.cmdOk_Click(0); });
        w.cmdRoster_Click();
        frmListbox *v = LiveViewer(t.app());
        QVERIFY(v);
        QMdiArea *area = t.app().mainmenu().mdiArea();
        // The viewer must lie wholly inside the main window's work area at this size, with no edge
        // cut off.
        QVERIFY(area->contentsRect().contains(v->subWindow()->geometry()));
        QVERIFY(v->subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/viewer_roster.png")));
    }
};

#include "testmain.h"
// The test class is declared in a source file, so its generated meta-object code has to be
// included here, after the class.
BRINDLE_TEST(TestRosterReport)
#include "tst_rosterreport.moc"
