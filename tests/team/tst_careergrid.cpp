#include "teamfixture.h"

#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "reports/frmlistbox.h"
#include "stats/statcatalogue.h"
#include "stats/stattables.h"
#include "team/careertotals.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/dialogs/viewerprint.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMap>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>

namespace {

const QString Data = QStringLiteral(TEST_DATA_DIR "/careergrid/");

// The stat codes of columns 1 to 33, as the grid heads them.
const int ColumnCodes[35] = {0,   258, 200, 211, 212, 16,  17,  215, 226, 227, 39,  40,  44,  41,  45,  229, 46, 48,
                             230, 244, 111, 114, 110, 59,  60,  63,  64,  65,  68,  83,  234, 233, 240, 259, 0};

// Each player keeps the file number of his place in the lists the tests give.
const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(), QString(),
                       QStringLiteral("2026\t 3\t 20\t 60\t"),
                       QStringLiteral("2025\t 5\t 40\t 100\t|2024\t 2\t 10\t 30\t|")};
const PlayerLine Bravo{QStringLiteral("Bravo Baker"), QStringLiteral("2")};
const PlayerLine Opponents{QStringLiteral("Opponents"), QStringLiteral("3"), QString(), QString(),
                           QStringLiteral("2026\t 1\t 4\t 12\t")};

// A team in the arrays and the roster list as the opening leaves it, the first player shown,
// and the stat viewer the report goes to.
frmTeamsOpen &openTeam(TestApp &t, const QList<PlayerLine> &players)
{
    t.app().provide<PrintSelectionPort>(PrintSelectionService);
    return putLions(t, players, {.highestNumber = int(players.size()), .header = true});
}

QStringList gridRow(frmTeamsOpen &w, int row)
{
    QStringList cells;
    for (int c = 0; c < w.StatGrid.model().cols(); ++c)
        cells << w.StatGrid.model().textMatrix(row, c);
    return cells;
}

QList<QStringList> allRows(frmTeamsOpen &w)
{
    QList<QStringList> rows;
    for (int r = 0; r < w.StatGrid.model().rows(); ++r)
        rows << gridRow(w, r);
    return rows;
}

// Row texts from column 0 as {column, text} pairs, TAB-joined over 35 cells.
QString cells(std::initializer_list<std::pair<int, const char *>> given)
{
    QStringList row(CareerTotals::Columns);
    for (const auto &[col, text] : given)
        row[col] = QString::fromUtf8(text);
    return row.join(QLatin1Char('\t'));
}

// Makes the cell current and its text the edit box's, as a click does.
void clickCell(frmTeamsOpen &w, int row, int col)
{
    w.StatGrid.model().userPress(row, col);
    w.StatGrid.model().raiseClick();
}

QStringList firstCells(const QStringList &lines)
{
    QStringList first;
    for (const QString &line : lines)
        first << line.section(QLatin1Char('\t'), 0, 0);
    return first;
}

// The user's part in the print-selection dialog: the choices, then OK.
void answerCareerDialog(TestApp &t, bool allPlayers, bool names, const QString &seasons, bool careerOnly, bool omit)
{
    t.app().record<CareerDialogScript>().steps.push_back([=](frmCareer &d) {
        d.optLineup[allPlayers ? 1 : 0]->userClick();
        d.chkNameLine.setValue(names ? CheckBox::Checked : CheckBox::Unchecked);
        for (int k = 0; k < d.cmbSeasons.ListCount(); ++k)
            if (d.cmbSeasons.List(k).trimmed() == seasons)
                d.cmbSeasons.setListIndex(k);
        d.chkCareerOnly.setValue(careerOnly ? CheckBox::Checked : CheckBox::Unchecked);
        d.chkOmit.setValue(omit ? CheckBox::Checked : CheckBox::Unchecked);
        d.cmdOk[0]->userClick();
    });
}

QString withoutTrailingTabs(QString row)
{
    while (row.endsWith(QLatin1Char('\t')))
        row.chop(1);
    return row;
}

// The viewer's grid rows, each row's cells joined by TAB, empty cells at its end left out.
QStringList viewerRows(const frmListbox &v)
{
    const GridModel &grid = v.GridStats.model();
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        rows << withoutTrailingTabs(cells.join(QLatin1Char('\t')));
    }
    return rows;
}

// The career report of the data folder shown in the viewer: its one tab, subject, title and
// every line between the heading block and the key as a grid row.
void checkCareerShown(TestApp &t, const QString &title)
{
    frmListbox *v = LiveViewer(t.app());
    QVERIFY(v);
    QVERIFY(v->subWindow() && !v->subWindow()->isHidden());
    QCOMPARE(v->cmbPlayers.Text(), QStringLiteral("Career"));
    QCOMPARE(v->currentHeadingBox().Text(), title + QStringLiteral("\r\n"));
    QVERIFY(v->lblTabs[0]->Visible());
    QCOMPARE(v->lblTabs[0]->Caption(), QStringLiteral("Career"));
    const QStringList lines = fileLines(t.dataFolder() + "lions.stc");
    QStringList rows = lines.mid(4, lines.indexOf(QStringLiteral(":KEY:")) - 4);
    for (QString &row : rows)
        row = withoutTrailingTabs(row);
    QCOMPARE(viewerRows(*v), rows);
}

} // namespace

class TestCareerGrid : public QObject {
    Q_OBJECT
private slots:
    // --- headings ---

    void headings_data()
    {
        QTest::addColumn<int>("abbreviated");
        QTest::newRow("long") << 0;
        QTest::newRow("short") << 1;
    }
    void headings()
    {
        QFETCH(int, abbreviated);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        GridModel &grid = w.StatGrid.model();
        grid.userPress(3, 4);
        w.txtStatGrid->setText(QStringLiteral("typed"));
        const QList<QStringList> before = allRows(w);
        w.panelCareer.setLeft(100);

        w.chkCareerAbv->setValue(abbreviated);
        if (abbreviated == 0)
            w.chkCareerAbv_Click(0); // unticked from the start: the click itself

        QStringList expected;
        for (int c = 0; c < 35; ++c)
            expected << (abbreviated ? StatCatalogue::shortHeading(ColumnCodes[c])
                                     : StatCatalogue::longHeading(ColumnCodes[c]));
        expected[0] = QStringLiteral("Year");
        expected[16] = QStringLiteral("Int Thrown");
        expected[34] = QStringLiteral("Total Yrds");
        QCOMPARE(gridRow(w, 0), expected);
        QCOMPARE(gridRow(w, 1)[0], QStringLiteral("Career"));
        QCOMPARE(grid.textMatrix(0, 1), QString(abbreviated ? "Gam" : "Games"));

        // Each heading is whole in the grid's own font, inside the cell's padding of 3 pixels a
        // side, with 50 twips to spare.
        QFont font(grid.fontName());
        font.setPointSizeF(grid.fontSize());
        font.setBold(grid.fontBold());
        const QFontMetrics metrics(font);
        QCOMPARE(grid.colWidth(0), 650);
        for (int c = 1; c < 35; ++c) {
            QVERIFY2(twipsToPixels(grid.colWidth(c) - 50) >= metrics.horizontalAdvance(expected[c]) + 6,
                     qPrintable(expected[c]));
            QCOMPARE(grid.colWidth(c), w.StatGrid.cellWidthTwips(expected[c]) + 50);
            QCOMPARE(grid.colAlignment(c), int(GridModel::AlignRight));
            QCOMPARE(grid.fixedAlignment(c), int(GridModel::AlignRight));
        }
        // Nothing but the heading row changes.
        const QList<QStringList> after = allRows(w);
        QCOMPARE(after.mid(1), before.mid(1));
        QCOMPARE(grid.row(), 3);
        QCOMPARE(grid.col(), 4);
        QCOMPARE(w.txtStatGrid->Text(), QStringLiteral("typed"));
        QCOMPARE(grid.fixedRows(), 3);
        QCOMPARE(grid.fixedCols(), 0);
        QCOMPARE(w.panelCareer.Left(), 2700);
    }

    void headingsComeFromTheStatModelTable()
    {
        // An empty table is built with the defaults when the window loads.
        {
            TestApp t;
            openTeam(t, {});
            QCOMPARE(t.app().record<StatTables>().head.longHeading(258), QStringLiteral("Games"));
        }
        // A table the stat filter filled is read as it stands.
        TestApp t;
        StatHead &head = t.app().record<StatTables>().head;
        head.setText(258, StatHead::ShortColumn, QStringLiteral("GP"));
        head.setText(258, StatHead::LongColumn, QStringLiteral("Games Played"));
        frmTeamsOpen &w = openTeam(t, {});
        QCOMPARE(w.StatGrid.model().textMatrix(0, 1), QStringLiteral("Games Played"));
        w.chkCareerAbv->setValue(1);
        QCOMPARE(w.StatGrid.model().textMatrix(0, 1), QStringLiteral("GP"));
        QCOMPARE(w.StatGrid.model().textMatrix(0, 2), QString());
        QCOMPARE(w.StatGrid.model().textMatrix(0, 16), QStringLiteral("Int Thrown"));
    }

    // --- editing ---

    void enterWritesTheNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("digits then letters") << "12abc" << "12";
        QTest::newRow("trailing zero") << "3.50" << "3.5";
        QTest::newRow("fraction") << ".25" << ".25";
        QTest::newRow("negative") << "-4" << "-4";
        QTest::newRow("no number") << "abc" << "0";
        QTest::newRow("spaces are refused") << "1 2" << "12";
    }
    void enterWritesTheNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        GridModel &grid = w.StatGrid.model();
        clickCell(w, 3, 5);
        QCOMPARE(w.txtStatGrid->Text(), QString());
        w.txtStatGrid->userType(typed + QStringLiteral("\r"));
        QCOMPARE(grid.textMatrix(3, 5), stored);
        // On to the next column, its text in the edit box.
        QCOMPARE(grid.row(), 3);
        QCOMPARE(grid.col(), 6);
        QCOMPARE(grid.selStartCol(), 6);
        QCOMPARE(grid.selEndCol(), 6);
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        // Entries compute nothing by themselves.
        QCOMPARE(grid.textMatrix(1, 5), QStringLiteral("0"));
    }

    void enterAfterTheLastColumn_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("newYear");
        QTest::newRow("a year") << "2004" << "2003";
        QTest::newRow("year 2") << "2" << "1";
        QTest::newRow("year 1") << "1" << "";
        QTest::newRow("no number") << "abc" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("beyond 16 bits") << "40000" << "";
    }
    void enterAfterTheLastColumn()
    {
        QFETCH(QString, year);
        QFETCH(QString, newYear);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        GridModel &grid = w.StatGrid.model();
        QCOMPARE(grid.rows(), 6);
        grid.setTextMatrix(5, 0, year);
        clickCell(w, 5, 34);
        w.txtStatGrid->setText(QStringLiteral("7"));
        w.imgCalculate_Click(7);
        QCOMPARE(grid.textMatrix(5, 34), QStringLiteral("7"));
        QCOMPARE(grid.rows(), 7);
        QCOMPARE(gridRow(w, 6)[0], newYear);
        QCOMPARE(grid.row(), 6);
        QCOMPARE(grid.col(), 0);
        QCOMPARE(w.txtStatGrid->Text(), newYear);
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));

        // Not in the last row: on to the next row, nothing added.
        clickCell(w, 4, 34);
        w.imgCalculate_Click(7);
        QCOMPARE(grid.rows(), 7);
        QCOMPARE(grid.row(), 5);
        QCOMPARE(grid.col(), 0);
        QCOMPARE(w.txtStatGrid->Text(), year);
    }

    void gridKeysAndTheEditBox()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        GridModel &grid = w.StatGrid.model();

        // A click loads the cell; an arrow loads the new cell with all of it selected.
        clickCell(w, 3, 2);
        QCOMPARE(w.txtStatGrid->Text(), QStringLiteral(" 40"));
        grid.userKeyDown(KeyCode::Right, 0);
        int key = KeyCode::Right;
        grid.raiseKeyUp(key, 0);
        QCOMPARE(w.txtStatGrid->Text(), QStringLiteral(" 100"));
        QCOMPARE(w.txtStatGrid->SelLength(), 4);
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));

        // A digit typed on the grid starts the edit with it; other characters keep the text.
        int ascii = '5';
        grid.raiseKeyPress(ascii);
        QCOMPARE(w.txtStatGrid->Text(), QStringLiteral("5"));
        QCOMPARE(w.txtStatGrid->SelStart(), 1);
        ascii = 'x';
        grid.raiseKeyPress(ascii);
        QCOMPARE(w.txtStatGrid->Text(), QStringLiteral("5"));

        // Escape brings the cell back; the cell itself never changed.
        w.txtStatGrid->userType(QStringLiteral("\x1b"));
        QCOMPARE(w.txtStatGrid->Text(), QStringLiteral(" 100"));
        QCOMPARE(grid.textMatrix(3, 3), QStringLiteral(" 100"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));

        // Down adds an empty row only from the last row, and moves into it.
        clickCell(w, 4, 1);
        grid.userKeyDown(KeyCode::Down, 0);
        QCOMPARE(grid.rows(), 6);
        QCOMPARE(grid.row(), 5);
        grid.userKeyDown(KeyCode::Down, 0);
        QCOMPARE(grid.rows(), 7);
        QCOMPARE(grid.row(), 6);
        QCOMPARE(gridRow(w, 6), QStringList(35, QString()));
    }

    // A number typed on a cell goes in whole, its sign and decimal point too.
    void aNumberTypedOnTheGridKeepsItsSignAndPoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole") << "37" << "37";
        QTest::newRow("negative") << "-3" << "-3";
        QTest::newRow("decimal") << ".5" << ".5";
        QTest::newRow("negative decimal") << "-.5" << "-.5";
    }
    void aNumberTypedOnTheGridKeepsItsSignAndPoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        GridModel &grid = w.StatGrid.model();
        clickCell(w, 3, 2);
        int ascii = typed.at(0).unicode();
        grid.raiseKeyPress(ascii);
        w.txtStatGrid->userType(typed.mid(1) + QLatin1Char('\r'));
        QCOMPARE(grid.textMatrix(3, 2), stored);
    }

    // Over the player's boxes, the career panel takes them out of Tab's way: the keys never go
    // into a box nobody sees, the panel's edit box, check box and grid are reached, and the boxes
    // come back into the order once the panel is closed.
    void tabPassesTheBoxesUnderTheCareerPanel()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        QVERIFY(showWindow(t, w));
        w.cmdCareer->userClick();
        QVERIFY(w.panelCareer.Visible());
        const QList<const QWidget *> boxes = {
            w.txtName.widget(),  w.txtNumber.widget(), w.txtAddress.widget(), w.txtCity.widget(),
            w.txtState.widget(), w.txtZip.widget(),    w.txtPhone.widget(),   w.cmbPosition.widget(),
            w.txtGrade.widget(), w.txtAge.widget(),    w.txtHeight.widget(),  w.txtNotes.widget(),
            w.txtBats[0]->widget(), w.txtBats[1]->widget(), w.txtDoB.widget(), w.cmdCareer->widget()};
        const auto inBoxes = [&boxes](const QWidget *focused) {
            for (const QWidget *box : boxes)
                if (focused == box || box->isAncestorOf(focused))
                    return true;
            return false;
        };
        const auto tabRound = [](Qt::KeyboardModifiers modifiers) {
            QList<const QWidget *> reached;
            for (int k = 0; k < 40; ++k) {
                QTest::keyClick(QApplication::focusWidget(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
                reached << QApplication::focusWidget();
            }
            return reached;
        };
        w.cmdAddPlayer.SetFocus();
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            const QList<const QWidget *> reached = tabRound(modifiers);
            QVERIFY(std::none_of(reached.begin(), reached.end(), inBoxes));
            QVERIFY(reached.contains(w.txtStatGrid->widget()));
            QVERIFY(reached.contains(w.chkCareerAbv->widget()));
            QVERIFY(reached.contains(w.txtTeam.widget()));
        }
        QCOMPARE(w.txtName.Text(), QStringLiteral("Alpha Able"));

        w.cmdCareer->userClick();
        QVERIFY(!w.panelCareer.Visible());
        w.cmdAddPlayer.SetFocus();
        QVERIFY(tabRound(Qt::KeyboardModifiers()).contains(w.txtName.widget()));
    }

    // A cell picked in one player's grid stays his: once another player is shown, the edit box
    // holds that player's current cell, and entering it writes no season of the first one.
    void anotherPlayerTakesNoCellOfTheOneBefore()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        clickCell(w, 3, 2);
        QCOMPARE(w.txtStatGrid->Text(), QStringLiteral(" 40"));
        w.lstPlayers.setListIndex(1);
        QCOMPARE(w.txtStatGrid->Text(), QString());
        w.imgCalculate[7]->userClick();
        QCOMPARE(w.StatGrid.model().textMatrix(3, 0), QStringLiteral("0"));
        w.txtNumber.setText(QStringLiteral("5"));
        w.cmdSavePlayer.userClick();
        QCOMPARE(team(t).lines.CareerLines[2][4], QString());
    }

    void deleteEmptiesTheSelectedCells()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        GridModel &grid = w.StatGrid.model();
        grid.userPress(3, 1);
        grid.userDrag(4, 2);
        t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to delete all highlighted cells ?"));
        grid.userKeyDown(KeyCode::Delete, 0);
        QCOMPARE(grid.textMatrix(4, 2), QStringLiteral(" 10"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));

        t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete all highlighted cells ?"));
        grid.userKeyDown(KeyCode::Delete, 0);
        QCOMPARE(gridRow(w, 3).mid(0, 4), (QStringList{"2025", "", "", " 100"}));
        QCOMPARE(gridRow(w, 4).mid(0, 4), (QStringList{"2024", "", "", " 30"}));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
    }

    // Add shows the new player's grid as a player without career data shows his: the career row
    // totals nothing, and the edit box holds nothing of the player shown before.
    void addShowsNothingOfThePlayerBefore()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        GridModel &grid = w.StatGrid.model();
        w.lstPlayers.setListIndex(1); // Bravo Baker: no career data
        const QStringList empty = gridRow(w, 1);
        w.lstPlayers.setListIndex(0);
        QVERIFY(gridRow(w, 1) != empty);
        clickCell(w, 3, 2);
        QVERIFY(!w.txtStatGrid->Text().trimmed().isEmpty());

        w.cmdAddPlayer.userClick();
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(gridRow(w, 1), empty);
        QCOMPARE(w.txtStatGrid->Text(), QString());
        // Entered, the empty edit box gives no season of the player before (" 40" as a year).
        w.imgCalculate[7]->userClick();
        QCOMPARE(grid.textMatrix(3, 0), QStringLiteral("0"));
    }

    // The edit box held the current cell's number after the cells were deleted, and entering it
    // (Enter or the check icon) wrote that number back.
    void deletedCellsLeaveNothingInTheEditBox()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        GridModel &grid = w.StatGrid.model();
        clickCell(w, 3, 1);
        QVERIFY(!w.txtStatGrid->Text().trimmed().isEmpty());
        grid.userDrag(4, 2);
        t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete all highlighted cells ?"));
        grid.userKeyDown(KeyCode::Delete, 0);
        QCOMPARE(grid.textMatrix(3, 1), QString());
        QCOMPARE(w.txtStatGrid->Text(), QString());
        w.imgCalculate[7]->userClick();
        QCOMPARE(grid.textMatrix(3, 1), QStringLiteral("0"));
    }

    // --- totals and averages ---

    void totals_data()
    {
        QTest::addColumn<QStringList>("seasons"); // rows 2 on
        QTest::addColumn<double>("kicked");
        QTest::addColumn<double>("runPass");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected"); // "row:col=text"

        // Worked by hand: a season in progress, an earlier one, one with a year only, one
        // with stale computed cells, one whose only entry rounds away, the entry row.
        QTest::newRow("hand-worked seasons")
            << QStringList{cells({{0, "2026"}, {1, "3"}, {2, "30"}, {3, "100"}, {5, "2"}, {6, "1"}, {7, "4"},
                                  {8, "50.5"}, {12, "20"}, {13, "40"}, {14, "300"}, {16, "1"}, {17, "3"},
                                  {19, "10.5"}, {20, "1.5"}, {23, "2"}, {24, "40"}, {26, "1"}, {27, "10"},
                                  {28, "1"}, {29, "4"}, {30, "3"}, {31, "4"}}),
                           cells({{0, "2025"}, {1, "10"}, {2, "5"}, {19, "20"}, {21, "2"}, {22, "1"}, {29, "2"},
                                  {30, "5"}, {31, "6"}}),
                           cells({{0, "2024"}}),
                           cells({{0, "2023"}, {4, "4.5"}, {18, "95.00"}, {33, "12"}, {34, "80"}}),
                           cells({{0, "2022"}, {20, "0.4"}}), cells({})}
            << 1.0 << 2.0 << true
            << QStringList{
                   // 100 / 30; 50.5 / 4; 20 of 40; the rating's terms 1.0, 1.125, 1.5 and 1.75; 3 of 4;
                   // 6 x 3 + 3 x 3 + 4 x 1 + 1 x 2 points; 200.5 yards to the even 200.
                   "2:4=3.3", "2:9=12.6", "2:15=50.0", "2:18=89.58", "2:32=75.0", "2:33=33", "2:34=200",
                   // 0 yards on 5 carries; no receptions, no passes; 5 of 6; 6 + 15 + 2 points.
                   "3:4=.0", "3:9=0", "3:15=0", "3:18=.00", "3:32=83.3", "3:33=23", "3:34=0", "3:3=",
                   "4:4=", "4:18=", "4:33=", "4:34=",
                   "5:4=0", "5:9=0", "5:15=0", "5:18=.00", "5:32=0", "5:33=0", "5:34=0",
                   "6:4=", "6:20=0.4", "6:33=",
                   "1:0=Career", "1:1=13", "1:2=35", "1:3=100", "1:4=2.9", "1:5=2", "1:6=1", "1:7=4", "1:8=50.5",
                   "1:9=12.6", "1:10=0", "1:11=0", "1:12=20", "1:13=40", "1:14=300", "1:15=50.0", "1:16=1",
                   "1:17=3", "1:18=89.58", "1:19=30.5", "1:20=1.5", "1:21=2", "1:22=1", "1:23=2", "1:24=40",
                   "1:25=0", "1:26=1", "1:27=10", "1:28=1", "1:29=6", "1:30=8", "1:31=10", "1:32=80.0",
                   "1:33=56", "1:34=200"};

        QTest::newRow("no seasons")
            << QStringList{cells({}), cells({{0, "2025"}})} << 1.0 << 2.0 << true
            << QStringList{"1:1=0", "1:2=0", "1:3=", "1:4=0", "1:8=", "1:9=0", "1:13=0", "1:14=", "1:15=0",
                           "1:18=.00", "1:19=", "1:20=", "1:31=0", "1:32=0", "1:33=", "1:34=0", "2:4=", "3:4="};

        QTest::newRow("extra points worth nothing")
            << QStringList{cells({{0, "2026"}, {5, "2"}, {6, "1"}, {28, "1"}, {29, "4"}, {30, "3"}})} << 0.0 << 0.0
            << true << QStringList{"2:33=27", "1:33=27"};

        QTest::newRow("counts round halves to even")
            << QStringList{cells({{0, "2026"}, {2, "2.5"}, {3, "5"}, {7, "3.5"}, {8, "10"}})} << 1.0 << 2.0 << true
            << QStringList{"2:4=2.5", "2:9=2.5", "1:2=2", "1:7=4", "1:3=5", "1:34=15"};

        QTest::newRow("a count beyond 16 bits")
            << QStringList{cells({{0, "2026"}, {2, "10"}, {3, "50"}}), cells({{0, "2025"}, {1, "40000"}})} << 1.0
            << 2.0 << false << QStringList{"2:4=5.0", "3:4=", "1:1=kept"};
        QTest::newRow("a row sum beyond 16 bits")
            << QStringList{cells({{0, "2026"}, {3, "20000"}, {8, "20000"}})} << 1.0 << 2.0 << false
            << QStringList{"2:4=", "1:1=kept"};
        QTest::newRow("a career sum beyond 16 bits")
            << QStringList{cells({{0, "2026"}, {1, "20000"}}), cells({{0, "2025"}, {1, "20000"}})} << 1.0 << 2.0
            << false << QStringList{"2:4=0", "2:34=0", "3:4=0", "3:34=0", "1:1=kept"};
        QTest::newRow("total yards beyond 16 bits")
            << QStringList{cells({{0, "2026"}, {1, "-5000"}, {3, "30000"}, {8, "3000"}})} << 1.0 << 2.0 << false
            << QStringList{"2:4=0", "2:33=0", "2:34=", "1:1=kept"};
    }
    void totals()
    {
        QFETCH(QStringList, seasons);
        QFETCH(double, kicked);
        QFETCH(double, runPass);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        QVector<QStringList> rows{QStringList(35, QStringLiteral("h")), QStringList{"Career", "kept"}};
        for (const QString &season : seasons)
            rows << season.split(QLatin1Char('\t'));
        QCOMPARE(CareerTotals::compute(rows, kicked, runPass), ok);
        for (const QString &cell : expected) {
            const int row = cell.section(QLatin1Char(':'), 0, 0).toInt();
            const int col = cell.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0).toInt();
            const QString text = cell.section(QLatin1Char('='), 1);
            QVERIFY2(rows[row].value(col) == text,
                     qPrintable(QStringLiteral("%1: %2").arg(cell, rows[row].value(col))));
        }
        QCOMPARE(rows[0], QStringList(35, QStringLiteral("h")));
    }

    void windowTotalsUseTheExtraPointBoxes()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {PlayerLine{QStringLiteral("Kicker"), QStringLiteral("1"), QString(), QString(),
                                                  cells({{0, "2026"}, {5, "1"}, {6, "1"}, {29, "1"}})}});
        GridModel &grid = w.StatGrid.model();
        QCOMPARE(grid.textMatrix(2, 33), QStringLiteral("9"));
        QCOMPARE(grid.textMatrix(1, 33), QStringLiteral("9"));
        // Boxes that hold no number count nothing; no value is put in their place.
        w.txtInnings.setText(QString());
        w.txtInnings1.setText(QStringLiteral("x"));
        w.imgCalculate_Click(0);
        QCOMPARE(grid.textMatrix(2, 33), QStringLiteral("6"));
        QCOMPARE(w.txtInnings.Text(), QString());
    }

    void windowTotalsKeepTheCurrentCellAndReportOverflow()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        GridModel &grid = w.StatGrid.model();
        QCOMPARE(gridRow(w, 1).mid(1, 4), (QStringList{"10", "70", "190", "2.7"}));
        grid.userPress(3, 5);
        grid.userDrag(4, 7);
        w.imgCalculate_Click(0);
        QCOMPARE(grid.row(), 3);
        QCOMPARE(grid.col(), 5);
        QCOMPARE(grid.selStartRow(), 3);
        QCOMPARE(grid.selEndRow(), 3);
        QCOMPARE(grid.selStartCol(), 5);
        QCOMPARE(grid.selEndCol(), 5);
        QCOMPARE(grid.fixedRows(), 3);

        grid.setTextMatrix(4, 1, QStringLiteral("40000"));
        grid.setTextMatrix(3, 4, QStringLiteral("stale"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral(
                                              "A calculation error occured.  Please check your career data entry for errors"));
        w.imgCalculate_Click(0);
        QCOMPARE(grid.textMatrix(3, 4), QStringLiteral("2.5")); // written before the failing row
        QCOMPARE(gridRow(w, 1).mid(1, 4), (QStringList{"10", "70", "190", "2.7"}));
    }

    void seasonRowFromTheGameLines()
    {
        // The sample's season rows are what its players' stored game lines add up to, without
        // the three cells the game window leaves for the recalculation.
        TestApp t;
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        copySamples(t);
        QString file = QStringLiteral("sample.tm");
        QString folder = t.dataFolder();
        OpenTeamFile(t.app(), file, folder);
        frmTeamsOpen *w = LiveTeamWindow(t.app());
        QVERIFY(w);
        QCOMPARE(w->lstPlayers.Text(), QStringLiteral("Marcus Bell"));
        QCOMPARE(team(t).lines.CareerLines[1][3].count(QLatin1Char('\t')), 31);

        // 24 yards on 6 carries, 35 of 58 for 473 yards, 6 touchdowns, 3 interceptions.
        const QStringList current = gridRow(*w, 2);
        QCOMPARE(current.mid(0, 5), (QStringList{"2026", " 3", " 6", " 24", "4.0"}));
        QCOMPARE(current[15], QStringLiteral("60.3"));
        QCOMPARE(current[18], QStringLiteral("99.28"));
        QCOMPARE(current.mid(32), (QStringList{"0", "0", "24"}));
        // Two earlier seasons, the second with a rushing extra point at the team's value.
        const double runPass = NumText::Val(w->txtInnings1.Text());
        QCOMPARE(gridRow(*w, 3)[4], QStringLiteral("3.1"));
        QCOMPARE(gridRow(*w, 3).mid(33), (QStringList{"12", "96"}));
        QCOMPARE(gridRow(*w, 4).mid(33), (QStringList{NumText::CStr(runPass), "40"}));
        const QStringList career = gridRow(*w, 1);
        QCOMPARE(career.mid(0, 5), (QStringList{"Career", "22", "55", "160", "2.9"}));
        QCOMPARE(career.mid(12, 7), (QStringList{"35", "58", "473", "60.3", "3", "6", "99.28"}));
        QCOMPARE(career.mid(33), (QStringList{NumText::CStr(12 + runPass), "160"}));
    }

    // --- the panel ---

    void careerPanelShowsAndHides()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        QVERIFY(w.subWindow()->height() * TwipsPerPixel < 7600);
        // A low window floats the panel over the player boxes.
        w.cmdCareer->userClick();
        QVERIFY(w.panelCareer.Visible());
        QCOMPARE(w.panelCareer.Tag(), QStringLiteral("Y"));
        QCOMPARE(w.panelCareer.Left(), 2700);
        QCOMPARE(w.panelCareer.Top(), 810);
        QVERIFY(!w.imgCalculate[4]->Visible());
        QVERIFY(w.imgCalculate[5]->Visible());
        // Minimised in a low window it goes; maximised it comes back floating.
        w.imgCalculate[5]->userClick();
        QVERIFY(!w.panelCareer.Visible());
        QCOMPARE(w.panelCareer.Tag(), QString());
        QVERIFY(w.imgCalculate[4]->Visible());
        QVERIFY(!w.imgCalculate[5]->Visible());
        w.cmdCareer_Click();
        w.imgCalculate_Click(3);
        QVERIFY(!w.panelCareer.Visible());
        QCOMPARE(w.panelCareer.Tag(), QString());
        w.cmdCareer_Click();
        w.cmdCareer_Click();
        QVERIFY(!w.panelCareer.Visible());

        // In a tall window it keeps its place below the boxes until maximised.
        w.subWindow()->resize(twipsToPixels(10000), twipsToPixels(8400));
        w.Form_Resize(); // the window system's pass, as on screen
        w.cmdCareer_Click();
        QVERIFY(w.panelCareer.Visible());
        QCOMPARE(w.panelCareer.Top(), 4550);
        w.imgCalculate_Click(4);
        QCOMPARE(w.panelCareer.Top(), 810);
        QCOMPARE(w.panelCareer.Tag(), QStringLiteral("Y"));
        w.imgCalculate_Click(5);
        QVERIFY(w.panelCareer.Visible());
        QCOMPARE(w.panelCareer.Top(), 4550);
    }

    void hoverFramesAndTips()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        t.app().mainmenu().Help3D1->setValueQuiet(false);
        w.lblStatusLine.setCaption(QStringLiteral("before"));
        w.imgCalculate_MouseMove(6);
        QCOMPARE(w.imgCalculate[6]->BorderStyle(), 1);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("before")); // hover help is off
        t.app().mainmenu().Help3D1->setValueQuiet(true);
        w.imgCalculate_MouseMove(0);
        QCOMPARE(w.imgCalculate[0]->BorderStyle(), 1);
        QCOMPARE(w.imgCalculate[6]->BorderStyle(), 0);
        QCOMPARE(w.imgCalculate[1]->BorderStyle(), 1); // the edit box's frame
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Click here to recalculate career totals and averages"));
        w.StatGrid_MouseMove();
        QCOMPARE(w.imgCalculate[0]->BorderStyle(), 0);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Click here to enter your players career statistics."));
        w.imgCalculate_MouseMove(8);
        w.panelCareer_MouseMove();
        QCOMPARE(w.imgCalculate[8]->BorderStyle(), 0);
        QCOMPARE(w.imgCalculate[1]->BorderStyle(), 1);
        w.cmdCareer_MouseMove();
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Display a summary of each player's career stats"));

        t.prompts().answerMsg(Answer::OK, QStringLiteral("Career Stat Summary:\rEnter your player's career stats"));
        w.imgCalculate_Click(2);
        const auto shown = t.prompts().shown().last();
        QCOMPARE(shown.title, QStringLiteral("Glintwise: Entering Career Stats"));
        QVERIFY(shown.text.contains(QStringLiteral("career statistics for. Then at the end")));
        QVERIFY(shown.text.endsWith(QStringLiteral("\n\nPress [GAME] to add games stats for each game this season. ")));
    }

    // --- the career report ---

    void cancelWritesNothing()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) { d.cmdOk[1]->userClick(); });
        w.imgCalculate_Click(6);
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.stc"));
        QVERIFY(!LiveViewer(t.app()));
        // Left loaded, with the player and play panels hidden.
        frmCareer *d = t.app().existing<frmCareer>();
        QVERIFY(d);
        QVERIFY(!d->panelPlayers.Visible());
        QVERIFY(!d->panelPlays.Visible());
    }

    void onePlayerReportFile()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        w.chkCareerAbv->setValue(1);
        team(t).TeamStem = QStringLiteral("stale");
        QFile old(t.dataFolder() + "lions.stc");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier report, longer than this one will be ........................................");
        old.close();
        answerCareerDialog(t, false, true, "All", false, false);
        w.imgCalculate_Click(6);
        QCOMPARE(readBytes(t.dataFolder() + "lions.stc"), readBytes(Data + "one_player.stc"));
        QCOMPARE(team(t).TeamStem, QStringLiteral("lions"));
        checkCareerShown(t, QStringLiteral("Career Stat Report for Alpha Able"));
        QCOMPARE(w.lstPlayers.ListIndex(), 0);
    }

    void onePlayerRows_data()
    {
        QTest::addColumn<QString>("seasons");
        QTest::addColumn<bool>("careerOnly");
        QTest::addColumn<bool>("omit");
        QTest::addColumn<QStringList>("years");
        QTest::newRow("all") << "All" << false << false << QStringList{"2024", "2025", "2026", "Career Total"};
        QTest::newRow("1 season") << "1" << false << false << QStringList{"2026", "Career Total"};
        QTest::newRow("1 season, no career") << "1" << false << true << QStringList{"2026"};
        QTest::newRow("2 seasons") << "2" << false << false << QStringList{"2025", "2026", "Career Total"};
        QTest::newRow("more seasons than rows") << "25" << false << false
                                                << QStringList{"2024", "2025", "2026", "Career Total"};
        QTest::newRow("career only") << "All" << true << false << QStringList{"Career Total"};
        QTest::newRow("no career") << "All" << false << true << QStringList{"2024", "2025", "2026"};
    }
    void onePlayerRows()
    {
        QFETCH(QString, seasons);
        QFETCH(bool, careerOnly);
        QFETCH(bool, omit);
        QFETCH(QStringList, years);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        // A season without a year is left out even with statistics in it.
        w.StatGrid.model().setTextMatrix(5, 1, QStringLiteral("4"));
        answerCareerDialog(t, false, false, seasons, careerOnly, omit);
        w.imgCalculate_Click(6);
        const QStringList lines = fileLines(t.dataFolder() + "lions.stc");
        QCOMPARE(lines.mid(0, 4), (QStringList{":next:Career", "Career", "Career Stat Report for Alpha Able", ":end:"}));
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{":KEY:", ":ENDKEY:"}));
        QCOMPARE(lines[4].section(QLatin1Char('\t'), 0, 1), QStringLiteral("Year\tGames"));
        QCOMPARE(firstCells(lines.mid(5, lines.size() - 7)), years);
    }

    // A season mended in the grid and printed at once: the career row and the averages under it
    // are those of the rows printed, as a user adding them up by hand finds them.
    void aSeasonTypedOverIsInTheTotalsPrinted_data()
    {
        QTest::addColumn<bool>("allPlayers");
        QTest::addColumn<bool>("careerOnly");
        QTest::newRow("every season") << false << false;
        QTest::newRow("career totals only") << false << true;
        // He is the first entry, which the report of all does not show afresh.
        QTest::newRow("all players") << true << false;
    }
    void aSeasonTypedOverIsInTheTotalsPrinted()
    {
        QFETCH(bool, allPlayers);
        QFETCH(bool, careerOnly);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        // 2025: 40 carries made 50; 2026 has 20 for 60 yards, 2024 10 for 30.
        clickCell(w, 3, CareerTotals::Carries);
        w.txtStatGrid->setText(QString());
        w.txtStatGrid->userType(QStringLiteral("50\r"));
        answerCareerDialog(t, allPlayers, false, "All", careerOnly, false);
        w.imgCalculate[6]->userClick();
        QMap<QString, QStringList> printed;
        for (const QString &line : fileLines(t.dataFolder() + "lions.stc").mid(5))
            printed[line.section(QLatin1Char('\t'), 0, 0)] = line.split(QLatin1Char('\t'));
        const QStringList career = printed.value(QStringLiteral("Career Total"));
        QVERIFY(career.size() > CareerTotals::TotalYards);
        QCOMPARE(career[CareerTotals::Carries], QStringLiteral("80"));
        QCOMPARE(career[CareerTotals::RushingYards], QStringLiteral("190"));
        QCOMPARE(career[CareerTotals::YardsPerCarry], QStringLiteral("2.4"));
        QCOMPARE(career[CareerTotals::TotalYards], QStringLiteral("190"));
        if (!careerOnly)
            QCOMPARE(printed.value(QStringLiteral("2025")).value(CareerTotals::YardsPerCarry), QStringLiteral("2.0"));
        // The grid shows what was printed.
        QCOMPARE(w.StatGrid.model().textMatrix(CareerTotals::CareerRow, CareerTotals::Carries), QStringLiteral("80"));
    }

    void allPlayersReport_data()
    {
        QTest::addColumn<bool>("names");
        QTest::newRow("names on each line") << true;
        QTest::newRow("name in the heading") << false;
    }
    void allPlayersReport()
    {
        QFETCH(bool, names);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo, Opponents});
        w.lstPlayers.setListIndex(1);
        answerCareerDialog(t, true, names, "All", false, false);
        w.imgCalculate_Click(6);
        const QStringList lines = fileLines(t.dataFolder() + "lions.stc");
        QCOMPARE(lines[2], QStringLiteral("Career Stat Report for Lions"));

        const QString tab = QStringLiteral("\t");
        const QString heading = gridRow(w, 0).mid(1).join(tab) + tab;
        QStringList expected;
        auto player = [&](const QString &name, const QStringList &years) {
            if (!expected.isEmpty())
                expected << QString();
            expected << (names ? QStringLiteral("Name\tYear\t") : name + tab) + heading;
            for (const QString &year : years)
                expected << (names ? name + tab : QString()) + year;
        };
        player(Alpha.name, {"2024", "2025", "2026", "Career Total"});
        player(Bravo.name, {"Career Total"});
        player(Opponents.name, {"2026", "Career Total"});
        QStringList got = lines.mid(4, lines.size() - 6);
        // Compare the row lines by their leading cells, the heading lines whole.
        for (qsizetype k = 0; k < got.size(); ++k)
            if (!expected[k].endsWith(tab))
                got[k] = got[k].section(tab, 0, names ? 1 : 0);
        QCOMPARE(got, expected);
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{":KEY:", ":ENDKEY:"}));
        // The roster is left on the last entry, whose career the grid shows.
        QCOMPARE(w.lstPlayers.ListIndex(), 2);
        QCOMPARE(team(t).CurrentPlayerLine, 5);
        QCOMPARE(gridRow(w, 2)[0], QStringLiteral("2026"));
        checkCareerShown(t, QStringLiteral("Career Stat Report for Lions"));
    }

    // A team carried into a new season: last season's totals are an earlier season, and the
    // season box is given the new year. The season in progress goes with it, in the grid, the
    // report and the career file, and last season keeps its own year.
    void aNewSeasonYearDatesTheSeasonInProgress()
    {
        TestApp t;
        const PlayerLine carried{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(), QString(),
                                 QStringLiteral("2026\t\t\t\t"),
                                 QStringLiteral("2026\t 3\t 20\t 60\t|2025\t 5\t 40\t 100\t|")};
        const PlayerLine played{QStringLiteral("Charlie Cole"), QStringLiteral("3"), QString(), QString(),
                                QStringLiteral("2026\t 1\t 4\t 12\t")};
        frmTeamsOpen &w = openTeam(t, {carried, Bravo, played});
        w.txtTeamYear.setSelStart(0);
        w.txtTeamYear.setSelLength(4);
        w.txtTeamYear.userType(QStringLiteral("2027"));
        QCOMPARE(w.txtTeamYear.Text(), QStringLiteral("2027"));
        QCOMPARE(gridRow(w, 2)[0], QStringLiteral("2027"));
        QCOMPARE(gridRow(w, 3)[0], QStringLiteral("2026"));

        answerCareerDialog(t, true, true, "All", false, false);
        w.imgCalculate[6]->userClick();
        QStringList years;
        for (const QString &line : fileLines(t.dataFolder() + "lions.stc").mid(4))
            if (line.startsWith(QStringLiteral("Alpha Able\t")) || line.startsWith(QStringLiteral("Charlie Cole\t")))
                years << line.section(QLatin1Char('\t'), 0, 1);
        QCOMPARE(years, (QStringList{"Alpha Able\t2025", "Alpha Able\t2026", "Alpha Able\t2027",
                                     "Alpha Able\tCareer Total", "Charlie Cole\t2027", "Charlie Cole\tCareer Total"}));

        w.cmdSavePlayer.userClick();
        const QStringList career = fileLines(t.dataFolder() + "lions.CAR");
        QCOMPARE(career.size(), 10);
        QCOMPARE(career[4].section(QLatin1Char('\t'), 0, 0), QStringLiteral("2027"));
        QVERIFY(career[5].startsWith(QStringLiteral("2026\t 3\t 20\t 60\t")));
        QCOMPARE(career[6], QString());
        QCOMPARE(career[8].section(QLatin1Char('\t'), 0, 3), QStringLiteral("2027\t 1\t 4\t 12"));
    }

    void allPlayersOfAnEmptyRoster()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {});
        answerCareerDialog(t, true, true, "All", false, false);
        w.imgCalculate_Click(6);
        QCOMPARE(fileLines(t.dataFolder() + "lions.stc"),
                 (QStringList{":next:Career", "Career", "Career Stat Report for Lions", ":end:", ":KEY:", ":ENDKEY:"}));
    }

    void keptEditsStopTheReportOfAllPlayers()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        clickCell(w, 3, 1);
        w.txtStatGrid->setText(QString());
        w.txtStatGrid->userType(QStringLiteral("9\r"));
        answerCareerDialog(t, true, true, "All", false, false);
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Ok to save changes to Alpha Able?"));
        w.imgCalculate_Click(6);
        // Alpha's edited rows would have gone out under Bravo's name.
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.stc"));
        QVERIFY(!LiveViewer(t.app()));
        QCOMPARE(w.StatGrid.model().textMatrix(3, 1), QStringLiteral("9"));
    }

    // Another player clicked in the roster and Cancel at the save question: the edited player
    // stays selected, so his career report carries his own name over his own rows.
    void keptEditsKeepTheirPlayerSelected()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        clickCell(w, 3, 1);
        w.txtStatGrid->setText(QString());
        w.txtStatGrid->userType(QStringLiteral("9\r"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Ok to save changes to Alpha Able?"));
        w.lstPlayers.userClick(1);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Alpha Able"));
        QCOMPARE(w.lstPlayers.ListIndex(), 0);
        QCOMPARE(w.lstPlayers.Text(), QStringLiteral("Alpha Able"));
        QCOMPARE(w.StatGrid.model().textMatrix(3, 1), QStringLiteral("9"));

        answerCareerDialog(t, false, false, "All", false, false);
        w.imgCalculate[6]->userClick();
        const QStringList lines = fileLines(t.dataFolder() + "lions.stc");
        QVERIFY(lines.size() > 4);
        QCOMPARE(lines[2], QStringLiteral("Career Stat Report for Alpha Able"));

        // Bravo clicked again is asked about again, and No shows him.
        t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to save changes to Alpha Able?"));
        w.lstPlayers.userClick(1);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Bravo Baker"));
        QCOMPARE(w.lstPlayers.ListIndex(), 1);
    }

    void writeFailureIsReported()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        team(t).DataFolder = t.dataFolder() + "missing/";
        answerCareerDialog(t, false, false, "All", false, false);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("A problem occured trying to print your career stats.  Please "
                                                         "check your available disk space and try again"));
        w.imgCalculate_Click(6);
        QVERIFY(!LiveViewer(t.app()));
    }

    // --- what a user sees ---

    void screenshot()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha, Bravo});
        QVERIFY(showWindow(t, w, QSize(1280, 800)));
        w.chkCareerAbv->setValue(1);
        w.cmdCareer_Click();
        clickCell(w, 3, 3);
        w.StatGrid.sync();
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(w.subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/careergrid.png")));
        frmCareer &d = t.app().window<frmCareer>();
        d.show();
        QVERIFY(d.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmCareer.png")));
        d.hide();

        // The report of every player in the viewer, which stays inside the main window.
        answerCareerDialog(t, true, true, "All", false, false);
        w.imgCalculate_Click(6);
        frmListbox *v = LiveViewer(t.app());
        QVERIFY(v);
        QVERIFY(t.app().mainmenu().mdiArea()->contentsRect().contains(v->subWindow()->geometry()));
        QVERIFY(v->subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/viewer_career.png")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestCareerGrid)
#include "tst_careergrid.moc"
