/*
 * Opens the game window on a fresh fixture in each test and checks its statistics pages: where the
 * cells, names and totals stand, how the pages switch, and what an entry does. showPlayer brings
 * the window to one known state with the change flags down, so a flag found up afterwards comes
 * from the step under test. A test then sets cell captions by code or types into the entry box of
 * the cell's page, and reads back the cell, its totals, the save button's caption and the flags.
 * pageOf is the shared rule that ties a cell number to its page and to that page's entry box.
 */
#include "gamefixture.h"

#include <QDir>
#include <QFontMetrics>
#include <QTest>

namespace {

// The caption expected on cmdSaveGame once a cell edit has marked the player changed. The
// ampersand is part of the compared text.
const QString SavePlayer = QStringLiteral("&Save Player");

// The page each cell belongs on: Offense 1, Offense 2, Kicking, Defense, Penalty.
int pageOf(int cell)
{
    // The result does not rise with the cell number: cells 69 to 100 give 3 and cells 101 to 118
    // give 2, because the toolbar has Defense before Kicking. Cell 90 gives 3, cell 110 gives 2.
    // Nothing is checked here, so any number above 118 lands on page 4.
    return cell <= 40 ? 0 : cell <= 68 ? 1 : cell <= 100 ? 3 : cell <= 118 ? 2 : 4;
}

// Game 1 with Darnell Ortiz shown (or, for game 4, a player without a line), nothing pending.
frmGames &showPlayer(GameFixture &f, int game = 1)
{
    frmGames &w = f.openGames();
    w.CurrentGameNumber = game;
    w.txtTeam.setTextQuiet(QStringLiteral("Lakeview"));
    w.lstOrder.Clear();
    w.lstOrder.AddItem(QStringLiteral("Marcus Bell"));
    w.lstOrder.AddItem(QStringLiteral("Darnell Ortiz"));
    w.lstOrder.setTag(QString());
    w.cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
    w.mnuSavePlayer->setChecked(false);
    // The flags go down before the player is selected, so a test that later expects "n" also
    // requires that loading a player marks nothing.
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
    // Going to -1 first makes the selection of row 1 a change of index, whatever row was selected
    // before.
    w.lstOrder.setListIndexQuiet(-1);
    w.lstOrder.setListIndex(1);
    return w;
}

// Takes the place from the control's own properties, the units frmGames::PageWidth and PageHeight
// are compared in. QRect leaves out the far edge: a cell at 0 with width 10 does not intersect a
// neighbour that starts at 10, so touching cells pass as clear of each other.
QRect placeOf(const Control &c)
{
    return QRect(c.Left(), c.Top(), c.Width(), c.Height());
}

} // namespace

// Qt Test runs a slot that has a "_data" partner once per row of it. Since the fixture is built
// inside the slot, no row sees the edits of the one before.
class TestStatPages : public QObject {
    Q_OBJECT
private slots:
    // Every cell stands once on its own page, inside it, visible, and clear of the others.
    void everyCellOnItsPage()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        for (int k = 0; k < 145; ++k) {
            const Label &cell = *w.lblAtbats[size_t(k)];
            const QWidget *page = w.pctStat[size_t(pageOf(k))]->widget();
            QVERIFY2(cell.widget()->parentWidget() == page, qPrintable(QString::number(k)));
            QVERIFY2(QRect(0, 0, frmGames::PageWidth, frmGames::PageHeight).contains(placeOf(cell)),
                     qPrintable(QString::number(k)));
            // The yards-lost cells lie over the gained ones, shown by the yards toggles.
            const auto lost = [](int c) { return (c >= 10 && c <= 14) || (c >= 33 && c <= 37); };
            // The yards-lost cells have been checked for page and bounds by now; they are left out
            // of the visibility and overlap checks because they are hidden at first and cover
            // their partners by design.
            if (lost(k))
                continue;
            // Visibility is asked relative to the page, so a cell on a page that is not in front
            // still passes. isVisible() would fail there.
            QVERIFY(cell.widget()->isVisibleTo(page));
            // Looking only at lower numbers compares each pair once.
            for (int other = 0; other < k; ++other) {
                if (pageOf(other) == pageOf(k) && !lost(other))
                    QVERIFY2(!placeOf(*w.lblAtbats[size_t(other)]).intersects(placeOf(cell)),
                             qPrintable(QStringLiteral("%1 and %2").arg(other).arg(k)));
            }
        }
    }

    // The user's stat names stand in the row of the cell they name, left of it, readable.
    void userNamesBesideTheirCells_data()
    {
        QTest::addColumn<int>("name");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("design");
        // Runs parallel to the names below: entry n of both arrays belongs to lblUserDef[n]. The
        // cells are not in rising order (109, 118, then back to 98), so a new name has to go in at
        // the same position in both.
        const int cells[21] = {52, 55, 58, 109, 118, 98, 131, 132, 133, 134, 135,
                               136, 137, 138, 139, 140, 141, 142, 143, 144, 90};
        const char *const names[21] = {"Big Pass",       "Big Run",         "QB Spike",      "Caused Fumbles",
                                       "Tackle for Loss", "Inside 20",      "Holding",       "illegal Motion",
                                       "Offsides",       "Clipping",        "Formation",     "Delay of Game",
                                       "False Start",    "Grounding",       "Pass Interfer.", "Personal Foul",
                                       "Run into Kicker", "Face Mask",      "illegal Contact", "Other",
                                       "User Def"};
        for (int n = 0; n < 21; ++n)
            QTest::addRow("%d", n) << n << cells[n] << QString::fromLatin1(names[n]);
    }
    void userNamesBesideTheirCells()
    {
        QFETCH(int, name);
        QFETCH(int, cell);
        QFETCH(QString, design);
        GameFixture f;
        frmGames &w = f.openGames();
        const Label &label = *w.lblUserDef[size_t(name)];
        const Label &c = *w.lblAtbats[size_t(cell)];
        // Compared letter for letter, so the lower-case "illegal" entries and the shortened "Pass
        // Interfer." must stay as the window has them.
        QCOMPARE(label.Caption(), design);
        QVERIFY(label.widget()->parentWidget() == c.widget()->parentWidget());
        // The label may reach 60 units above and below its cell. For a cell at 300 with height 240
        // it has to lie between 240 and 600.
        QVERIFY(label.Top() >= c.Top() - 60 && label.Top() + label.Height() <= c.Top() + c.Height() + 60);
        QVERIFY(label.Left() + label.Width() <= c.Left());
        // Text width and widget width are both in pixels here, unlike the Left and Width of the
        // check above.
        QVERIFY(QFontMetrics(label.widget()->font()).horizontalAdvance(design) <= label.widget()->width());
    }

    // Every caption of the pages can be read whole at the window's font.
    void captionsFit()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        // Without this an empty list would let the loop below pass with nothing measured.
        QVERIFY(!w.pageCaptions.empty());
        for (const auto &caption : w.pageCaptions) {
            const QFontMetrics metrics(caption->widget()->font());
            QVERIFY2(metrics.horizontalAdvance(caption->Caption()) <= caption->widget()->width(),
                     qPrintable(caption->Caption()));
        }
    }

    // A total stands in the row of the cells it sums.
    void totalsBesideTheirRows_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("cell");
        // Pairs of a total and the first cell of its row. A cell named twice has two figures
        // beside it: totals 1 and 7 share the row of cell 5, 4 and 8 that of cell 23, 6 and 9 that
        // of cell 28. In each pair the second is the average, hidden until it is asked for.
        const int rows[][2] = {{0, 0}, {1, 5}, {7, 5}, {3, 18}, {4, 23}, {8, 23}, {6, 28}, {9, 28},
                               {2, 69}, {5, 74}, {11, 91}, {12, 99}};
        for (const auto &row : rows)
            QTest::addRow("total %d", row[0]) << row[0] << row[1];
    }
    void totalsBesideTheirRows()
    {
        QFETCH(int, total);
        QFETCH(int, cell);
        GameFixture f;
        frmGames &w = f.openGames();
        QVERIFY(w.lblTotals[size_t(total)]->widget()->parentWidget() == w.lblAtbats[size_t(cell)]->widget()->parentWidget());
        // The tops must be equal, with none of the slack that the user's stat names are given.
        QCOMPARE(w.lblTotals[size_t(total)]->Top(), w.lblAtbats[size_t(cell)]->Top());
        // Totals by default, averages on request.
        QCOMPARE(w.lblTotals[size_t(total)]->Visible(), total != 7 && total != 8 && total != 9);
    }

    void pageSwitching_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("title");
        const char *const titles[] = {"Offense 1", "Offense 2", "Defense", "Kicking", "Penalty", "Notes", "Help"};
        // Stops before page 6, Help, which gets a row of its own below that calls the handler
        // directly.
        for (int p = 0; p < 6; ++p) {
            QTest::addRow("tab %d", p) << p << "tab" << titles[p];
            QTest::addRow("view menu %d", p) << p << "menu" << titles[p];
        }
        QTest::newRow("help") << 6 << "call" << "Help";
    }
    void pageSwitching()
    {
        QFETCH(int, page);
        QFETCH(QString, how);
        QFETCH(QString, title);
        GameFixture f;
        frmGames &w = showPlayer(f);
        // Starts on a page other than the one under test, so the step below has to make a real
        // switch: page 3 is reached from 4, the others from 3.
        w.imgToolbar_Click(page == 3 ? 4 : 3);
        if (how == QLatin1String("tab"))
            w.imgToolbar[size_t(page)]->userClick();
        else if (how == QLatin1String("menu"))
            w.mnuFirstGame[size_t(4 + page)]->userClick();
        else
            w.imgToolbar_Click(page);

        QCOMPARE(w.lblStatType.Caption(), title);
        // The tag holds the page number behind a blank, for example " 3".
        QCOMPARE(w.lblStatType.Tag(), QLatin1Char(' ') + QString::number(page));
        // Covers Help too, so exactly one of the seven pages may be visible.
        for (int p = 0; p < 7; ++p)
            QCOMPARE(w.pctStat[size_t(p)]->Visible(), p == page);
        QCOMPARE(w.lblStats.Caption(), page == 5 ? QStringLiteral("Game note against Lakeview")
                                                 : QStringLiteral(" Darnell Ortiz vs Lakeview"));
        // Back from the notes, the heading is the player's again.
        w.imgToolbar_Click(0);
        QCOMPARE(w.lblStats.Caption(), QStringLiteral(" Darnell Ortiz vs Lakeview"));
    }

    void runningTotals_data()
    {
        QTest::addColumn<QList<QPair<int, QString>>>("cells");
        QTest::addColumn<QList<QPair<int, QString>>>("totals");
        using Cells = QList<QPair<int, QString>>;
        // With no carries, catches or kicks the averages read "0"; the division is not attempted.
        QTest::newRow("nothing") << Cells{{0, "0"}, {18, "0"}, {69, "0"}, {85, "0"}, {93, "0"}}
                                 << Cells{{0, "0"}, {1, "0"}, {7, "0"}, {3, "0"}, {4, "0"}, {6, "0"},
                                          {8, "0"}, {9, "0"}, {2, "0"}, {11, "0"}, {12, "0"}};
        // Carries 2 + 3 = 5, and yards 7 + 5 less the 2 lost = 10. The average 10 / 5 is written
        // "2.", with the point kept and no digit after it.
        QTest::newRow("rushing") << Cells{{0, "2"}, {1, "3"}, {5, "7"}, {6, "5"}, {10, "2"}}
                                 << Cells{{0, "5"}, {1, "10"}, {7, "2."}};
        // Net yards 7 - 7 = 0 over 2 carries. An average of zero is written as a bare point, which
        // sets it apart from the "0" of a player without a carry.
        QTest::newRow("rushing, nothing net") << Cells{{0, "2"}, {5, "7"}, {10, "7"}} << Cells{{1, "0"}, {7, "."}};
        // 1 / 4 is written without a leading zero.
        QTest::newRow("rushing, a quarter yard") << Cells{{0, "4"}, {5, "1"}} << Cells{{7, ".25"}};
        // Net yards 30 - 5 = 25, then 3 / 4 as a percentage is 75 and 25 / 3 rounds to 8.3.
        QTest::newRow("receiving") << Cells{{18, "4"}, {23, "3"}, {28, "30"}, {33, "5"}}
                                   << Cells{{3, "4"}, {4, "3"}, {6, "25"}, {8, "75."}, {9, "8.3"}};
        // Total 2 adds 1 + 2.5, so a fraction in a cell is kept. Total 5 adds cells 74 and 78.
        QTest::newRow("field goals") << Cells{{69, "1"}, {73, "2.5"}, {74, "1"}, {78, "1"}}
                                     << Cells{{2, "3.5"}, {5, "2"}};
        // 40 yards with no kick entered: the average falls back to "0". With 2 kicks, in the next
        // row, it is 40 / 2.
        QTest::newRow("kickoffs without kicks") << Cells{{88, "40"}} << Cells{{11, "0"}};
        QTest::newRow("kickoffs") << Cells{{88, "40"}, {85, "2"}} << Cells{{11, "20."}};
        QTest::newRow("punts") << Cells{{93, "3"}, {96, "100"}} << Cells{{12, "33.3"}};
        // Letters, a word and an empty cell add nothing, while " 4" counts as 4 in spite of its
        // blank.
        QTest::newRow("not figures count 0") << Cells{{0, "abc"}, {1, "Delete"}, {2, ""}, {3, " 4"}}
                                             << Cells{{0, "4"}};
    }
    void runningTotals()
    {
        using Cells = QList<QPair<int, QString>>;
        // The alias is needed because QFETCH is a macro and would take the comma inside QPair<int,
        // QString> as the end of its first argument.
        QFETCH(Cells, cells);
        QFETCH(Cells, totals);
        GameFixture f;
        // Game 4 has no line for this player, so the cells set below are the ones that make up the
        // totals.
        frmGames &w = showPlayer(f, 4);
        for (const auto &[cell, text] : cells)
            w.lblAtbats[size_t(cell)]->setCaption(text);
        for (const auto &[total, text] : totals)
            QCOMPARE(w.lblTotals[size_t(total)]->Caption(), text);
    }

    // A cell set by code marks the player changed, except while his line is being loaded.
    void cellChangeMarksThePlayer_data()
    {
        QTest::addColumn<QString>("lineupTag");
        QTest::addColumn<bool>("marked");
        QTest::newRow("entry") << "" << true;
        QTest::newRow("loading") << "NEW" << false;
    }
    void cellChangeMarksThePlayer()
    {
        QFETCH(QString, lineupTag);
        QFETCH(bool, marked);
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.lstOrder.setTag(lineupTag);
        w.lblAtbats[1]->setCaption(QStringLiteral("7"));
        // The total follows the cell in both rows, also while loading; only the marking differs.
        // The player's carries come to 18 with 6 in this cell, so 18 - 6 + 7 = 19.
        QCOMPARE(w.lblTotals[0]->Caption(), QStringLiteral("19"));
        QCOMPARE(w.cmdSaveGame.Caption(), marked ? SavePlayer : QStringLiteral("&Add Game"));
        QCOMPARE(f.team().flags.GameChangedFlag, marked ? QStringLiteral("O") : QStringLiteral("n"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, marked ? QStringLiteral("Y") : QStringLiteral("n"));
    }

    void entryBoxOverTheCell()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        // Leaves page 0 first, so that clicking one of its cells has to bring it back.
        w.imgToolbar_Click(2);
        w.lblAtbats[2]->userClick();
        // The cell's page comes up with the box laid over the cell.
        QCOMPARE(w.lblStatType.Tag(), QStringLiteral(" 0"));
        // Each page has one entry box, with the page's index; its tag names the cell it is
        // editing.
        TextBox &box = *w.txtAtBats[0];
        const Label &cell = *w.lblAtbats[2];
        QVERIFY(box.Visible() && box.Enabled());
        QCOMPARE(box.Tag(), QStringLiteral("2"));
        // The box is set in by 20 units on every side, which makes it 40 narrower and 40 lower
        // than the cell.
        QCOMPARE(placeOf(box), placeOf(cell).adjusted(20, 20, -20, -20));
        QCOMPARE(box.Text(), QStringLiteral("3"));
        // The old figure is selected whole, so the first key typed replaces it. Otherwise typing
        // 12 below would give 312 or 123.
        QCOMPARE(box.SelLength(), 1);
        // Opening the box is no edit.
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));

        // A typed total goes into the cell as it is typed; Enter moves on.
        box.userType(QStringLiteral("12"));
        QCOMPARE(cell.Caption(), QStringLiteral("12"));
        // 18 carries less the old 3 plus 12, before Enter has been pressed.
        QCOMPARE(w.lblTotals[0]->Caption(), QStringLiteral("27"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        QCOMPARE(w.cmdSaveGame.Caption(), SavePlayer);
        box.userType(QStringLiteral("\r"));
        QCOMPARE(cell.Caption(), QStringLiteral("12"));
        // Enter keeps the 12 in cell 2 and moves the same box to cell 3, whose own figure it now
        // shows.
        QCOMPARE(box.Tag(), QStringLiteral("3"));
        QCOMPARE(box.Text(), QStringLiteral("0"));
    }

    // Enter walks the cells in number order and the pages with them.
    void enterMovesOn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // After a plain step within a row come the cells on either side of each border in pageOf,
        // and last the wrap from 144 to 0.
        QTest::newRow("within a row") << 4 << 5;
        QTest::newRow("onto Offense 2") << 40 << 41;
        QTest::newRow("onto Kicking") << 68 << 69;
        QTest::newRow("onto Defense") << 100 << 101;
        QTest::newRow("onto Penalty") << 118 << 119;
        QTest::newRow("round to the first") << 144 << 0;
    }
    void enterMovesOn()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.lblAtbats_Click(from);
        // Enter goes to the box of the page being left. The checks below look at the box of the
        // target page, which is another control when a border is crossed.
        w.txtAtBats[size_t(pageOf(from))]->userType(QStringLiteral("\r"));
        QCOMPARE(w.lblStatType.Tag(), QLatin1Char(' ') + QString::number(pageOf(to)));
        TextBox &box = *w.txtAtBats[size_t(pageOf(to))];
        QVERIFY(box.Visible());
        QCOMPARE(box.Tag(), QString::number(to));
        QCOMPARE(box.Text(), w.lblAtbats[size_t(to)]->Caption());
    }

    // A value holding "+" is added on Enter; the longest and shortest cells follow each entry.
    void plusEntryAdds_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<QPair<int, QString>>>("after");
        using Cells = QList<QPair<int, QString>>;
        // The cell starts at 3, so +8 gives 11. The longest is 8, the entry itself and not the new
        // sum.
        QTest::newRow("rushing yards") << 7 << QStringList{"+8"} << Cells{{7, "11"}, {15, "8"}};
        QTest::newRow("shorter than the longest") << 7 << QStringList{"+8", "+2"} << Cells{{7, "13"}, {15, "8"}};
        QTest::newRow("receiving yards") << 28 << QStringList{"+12"} << Cells{{28, "15"}, {38, "12"}};
        // 3 - 4 = -1, and the longest pass keeps the 5 it was given, as a loss does not beat it.
        QTest::newRow("passing yards, a loss") << 45 << QStringList{"+-4"} << Cells{{45, "-1"}, {47, "5"}};
        // 3 + 40 + 55 + 30 = 128. The first kick must set the shortest as well: the blank or zero
        // it starts from may not stand as the shortest kick.
        QTest::newRow("kickoffs") << 88 << QStringList{"+40", "+55", "+30"}
                                  << Cells{{88, "128"}, {91, "55"}, {92, "30"}};
        QTest::newRow("punts") << 96 << QStringList{"+35", "+41"} << Cells{{96, "79"}, {99, "41"}, {100, "35"}};
        // A cell with no longest or shortest beside it; an increment may be a fraction: 3 + 2 +
        // .5.
        QTest::newRow("plain cell") << 101 << QStringList{"+2", "+.5"} << Cells{{101, "5.5"}};
    }
    void plusEntryAdds()
    {
        using Cells = QList<QPair<int, QString>>;
        QFETCH(int, cell);
        QFETCH(QStringList, entries);
        QFETCH(Cells, after);
        GameFixture f;
        frmGames &w = showPlayer(f, 4);
        w.lblAtbats[size_t(cell)]->setCaption(QStringLiteral("3"));
        w.lblAtbats[47]->setCaption(QStringLiteral("5"));
        TextBox &box = *w.txtAtBats[size_t(pageOf(cell))];
        for (const QString &entry : entries) {
            // Enter has moved the box to the next cell, so each entry has to open this one again.
            w.lblAtbats_Click(cell);
            box.userType(entry);
            // An increment leaves the cell alone until Enter.
            QCOMPARE(w.lblAtbats[size_t(cell)]->Caption().contains(QLatin1Char('+')), false);
            QVERIFY(w.lblStatus.Caption().startsWith(QLatin1String("+ Mode: Enter the incremental value")));
            box.userType(QStringLiteral("\r"));
            QCOMPARE(box.Tag(), QString::number(cell + 1));
        }
        for (const auto &[k, text] : after)
            QCOMPARE(w.lblAtbats[size_t(k)]->Caption(), text);
    }

    void onlyFiguresAreTyped_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        // A refused minus is dropped with a message and the rest of the typing goes on, so "-3"
        // leaves "3". Letters and blanks are dropped without a message. The selected "0" stays
        // until a key is accepted, hence the "0" where nothing typed was accepted.
        QTest::newRow("minus on gained yards") << 5 << "-" << "0" << true;
        QTest::newRow("minus on a count") << 101 << "-3" << "3" << true;
        QTest::newRow("minus on kickoff returns") << 60 << "-3" << "-3" << false;
        QTest::newRow("minus on passing yards") << 45 << "-7" << "-7" << false;
        QTest::newRow("minus on the shortest punt") << 100 << "-1" << "-1" << false;
        QTest::newRow("letters and blanks") << 5 << "a b" << "0" << false;
        QTest::newRow("a point") << 5 << "2.5" << "2.5" << false;
    }
    void onlyFiguresAreTyped()
    {
        QFETCH(int, cell);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        GameFixture f;
        frmGames &w = showPlayer(f, 4);
        w.lblAtbats[size_t(cell)]->setCaption(QStringLiteral("0"));
        w.lblAtbats_Click(cell);
        // The answer is queued just for the rows where the message is due.
        if (refused)
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Do not put in negative values for - yards.  Click the "
                                                               "[Yards +] button to change to [Yards -]"));
        w.txtAtBats[size_t(pageOf(cell))]->userType(typed);
        QCOMPARE(w.txtAtBats[size_t(pageOf(cell))]->Text(), text);
        QCOMPARE(w.lblAtbats[size_t(cell)]->Caption(), text);
    }

    // Entry needs a player of the line-up: the cells then hold the game's totals.
    void noEntryWithoutAPlayer()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        for (auto &cell : w.lblAtbats)
            cell->setEnabled(false);
        // Calls the handler itself, since a disabled widget would not pass a click on. It is the
        // handler's own check that is tested.
        w.lblAtbats_Click(0);
        QVERIFY(!w.txtAtBats[0]->Visible());
    }

    void positionBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("lineupTag");
        QTest::addColumn<QString>("captionBefore");
        QTest::addColumn<QString>("captionAfter");
        QTest::addColumn<QString>("playerFlag");
        // Boxes 0 and 1 belong to the player, box 2 to the game. A change in box 2 offers "&Save
        // Game" but may not replace a pending "&Save Player". While a line is loading the caption
        // stays, yet the flags still go up, unlike with the cells.
        QTest::newRow("offence") << 0 << "" << "&Add Game" << "&Save Player" << "Y";
        QTest::newRow("defence while loading") << 1 << "NEW" << "&Add Game" << "&Add Game" << "Y";
        QTest::newRow("quarterback") << 2 << "" << "&Add Game" << "&Save Game" << "n";
        QTest::newRow("quarterback, player pending") << 2 << "" << "&Save Player" << "&Save Player" << "n";
    }
    void positionBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, lineupTag);
        QFETCH(QString, captionBefore);
        QFETCH(QString, captionAfter);
        QFETCH(QString, playerFlag);
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.lstOrder.setTag(lineupTag);
        w.cmdSaveGame.setCaption(captionBefore);
        w.cmbPosition[size_t(box)]->setText(QStringLiteral("Tight End"));
        QCOMPARE(w.cmdSaveGame.Caption(), captionAfter);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, playerFlag);
        if (box == 2) {
            // Choosing in the quarterback box brings a notice, so its answer is queued before the
            // handler runs.
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("As you enter stats for receivers"));
            w.cmbPosition_Click(2);
        }
    }

    // A position is stored between the bars of the player's line.
    void positionKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("passed");
        // A key is swallowed by setting it to 0. The tilde is let through.
        QTest::newRow("enter") << 13 << 0;
        QTest::newRow("bar") << int('|') << 0;
        QTest::newRow("comma") << int(',') << 0;
        QTest::newRow("tilde") << int('~') << int('~');
        QTest::newRow("letter") << int('a') << int('a');
    }
    void positionKeys()
    {
        QFETCH(int, key);
        QFETCH(int, passed);
        GameFixture f;
        frmGames &w = f.openGames();
        for (int box = 0; box < 3; ++box) {
            // The handler writes its verdict into its argument, so each box gets a fresh copy of
            // the key.
            int k = key;
            w.cmbPosition_KeyPress(box, k);
            QCOMPARE(k, passed);
        }
    }

    // Each page with a player shown, as the user sees it.
    void screenshots()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        // mkpath also succeeds when the folder is there already, so a repeated run overwrites the
        // pictures.
        QVERIFY(QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots")));
        for (int p = 0; p < 6; ++p) {
            w.imgToolbar_Click(p);
            // The pictures are for looking at; the test fails when one cannot be saved, not when
            // it looks different.
            QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/gamepage%1.png").arg(p)));
        }
    }
};

#include "testmain.h"
BRINDLE_TEST(TestStatPages)
#include "tst_statpages.moc"
