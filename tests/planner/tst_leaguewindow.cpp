#include "plannerfixture.h"
#include "testmain.h"

#include "planner/plannercelleditor.h"
#include "platform/twips.h"
#include "shell/mainmenu.h"
#include "team/teamstate.h"
#include "web/frmhtml.h"
#include "web/frmwebpagesmade.h"

#include <QDir>
#include <QFontMetrics>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

// Upload settings that open the upload window without its first-run setup.
void settleUploadWindow(TestApp &t)
{
    writeBytes(t.launchFolder() + QStringLiteral("ftp.ini"), "p\r\n\r\n 0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");
    writeBytes(t.launchFolder() + QStringLiteral("sites.ini"), "Site 1\r\n");
}

// Types a cell as the user does: a click on it, then the text into the cell editor.
void typeCell(PlannerFixture &f, int row, int col, const QString &text)
{
    frmPlanner &w = *f.window();
    GridModel &g = f.grid(w.currentSheetTag().toInt());
    while (g.rows() <= row)
        g.setRows(g.rows() + 1);
    g.setRow(row);
    g.setCol(col);
    w.StatGrid_Click();
    w.editor->txtStatGrid.setText(text);
}

QStringList column(PlannerFixture &f, int sheet, int col)
{
    QStringList cells;
    for (int r = 1; r < f.grid(sheet).rows(); ++r)
        cells << f.grid(sheet).textMatrix(r, col);
    return cells;
}

// The HTML options dialog's note when it finds no html.dat.
const QString FirstHtmlOptions = QStringLiteral("Setting the Initial HTML properties");

const QStringList Teams{"Red Hawks", "Bears", "Lions", "Owls"};

// A league plan with the four teams typed into the Teams sheet, the Games sheet in front.
frmPlanner &leagueWithTeams(PlannerFixture &f)
{
    frmPlanner &w = f.open();
    w.cmbType.setListIndex(2);
    w.lblTabs[1]->userClick();
    for (int i = 0; i < Teams.size(); ++i)
        typeCell(f, i + 1, 1, Teams[i]);
    w.lblTabs[2]->userClick();
    return w;
}

void press(frmPlanner &w, int index) { w.GroupPushSch[std::size_t(index)]->setValue(true); }

void saveScreenshot(QWidget &w, const char *name)
{
    QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
    w.resize(900, 640);
    QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/") + QLatin1String(name)));
}


// A league saved with its teams typed and nothing on its Games and Standings sheets; opened, its
// columns are sized to what the file holds.
const QByteArray LeagueWithTeamsOnly =
    ":next:Teams\r\n2:Schedule/Track a League\r\nTeams\r\n:end:\r\n"
    "#\tTeam Name\tCoach\tPhone\tEmail\tTeam File\tNotes\t\r\n"
    "1\tSpringfield Wildcats\t\t\t\t\t\t\r\n2\tBears\t\t\t\t\t\t\r\n"
    "3\tNorth Shore Mariners\t\t\t\t\t\t\r\n"
    ":KEY:\r\nFalse\r\n1\r\n09/06/26\r\n\r\n1\r\n\r\nTrue\r\nTrue\r\nTrue\r\n*\r\n:ENDKEY:\r\n"
    ":next:Games\r\n2:Schedule/Track a League\r\nGames\r\n:end:\r\n"
    "#\tDate\tTime\tLocation\tHome\tScore\tVisitors\tScore\tUmpire\tNotes\t\r\n"
    "\t\t\t\t\t\t\t\t\t\t\r\n"
    ":KEY:\r\nFalse\r\n1\r\n09/06/26\r\n\r\n1\r\n\r\nTrue\r\nTrue\r\nTrue\r\n*\r\n:ENDKEY:\r\n"
    ":next:Standings\r\n2:Schedule/Track a League\r\nStandings\r\n:end:\r\n"
    "Place\tTeam\tWins\tLoses\tTies\tGames Back\tScored\tGiven\tNotes\t\r\n"
    "\t\t\t\t\t\t\t\t\t\r\n"
    ":KEY:\r\nFalse\r\n1\r\n09/06/26\r\n\r\n1\r\n\r\nTrue\r\nTrue\r\nTrue\r\n*\r\n:ENDKEY:\r\n";

// The width of a text in the grid's font, in twips.
int textTwips(GridModel &g, const QString &text)
{
    QFont font(g.fontName());
    font.setPointSizeF(g.fontSize());
    font.setBold(g.fontBold());
    font.setItalic(g.fontItalic());
    return pixelsToTwips(QFontMetrics(font).horizontalAdvance(text));
}

// True when every text of the column fits the column's width.
bool columnShowsWhole(GridModel &g, int col)
{
    for (int r = 0; r < g.rows(); ++r)
        if (textTwips(g, g.textMatrix(r, col)) >= g.colWidth(col))
            return false;
    return true;
}
} // namespace

class TestLeagueWindow : public QObject {
    Q_OBJECT

private slots:
    // The Teams grid keeps an empty row after the last team (and may hold one of blanks): no
    // team of the standings, so nobody is ranked between the teams.
    void standingsLeaveBlankTeamRowsOut_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::newRow("empty row") << "";
        QTest::newRow("row of blanks") << "   ";
    }
    void standingsLeaveBlankTeamRowsOut()
    {
        QFETCH(QString, blank);
        PlannerFixture f;
        frmPlanner &w = leagueWithTeams(f);
        GridModel &teams = f.grid(1);
        teams.setRows(teams.rows() + 1);
        teams.setTextMatrix(teams.rows() - 1, 1, blank);
        // Red Hawks 2-0, Owls 1-0, Lions 0-1, Bears 0-2.
        f.fill(2, {{"1", "", "", "", "Red Hawks", "14", "Bears", "7"},
                   {"2", "", "", "", "Lions", "3", "Red Hawks", "10"},
                   {"3", "", "", "", "Owls", "21", "Bears", "0"}});
        f.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you wish to clear the current standings"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral("The Standing were calculated based on  3 games played."));
        press(w, 3);
        QCOMPARE(f.prompts().pending(), 0);
        QCOMPARE(column(f, 3, 1), (QStringList{"Red Hawks", "Owls", "Lions", "Bears"}));
        QCOMPARE(column(f, 3, 5), (QStringList{" 0", " .5", " 1.5", " 2"}));
    }

    // After a recalculation the editor lies over the leader's "Place", and what the user types
    // there goes into that cell, with or without "Auto Number". The last renumbering left the
    // editor over another cell than the one it wrote to, so a place typed went unseen into a
    // cell the editor did not show.
    void standingsLeaveTheEditorOnItsCell_data()
    {
        QTest::addColumn<bool>("autoNumber");
        QTest::newRow("Auto Number") << true;
        QTest::newRow("no Auto Number") << false;
    }
    void standingsLeaveTheEditorOnItsCell()
    {
        QFETCH(bool, autoNumber);
        PlannerFixture f;
        Mainmenu &main = f.t.app().mainmenu();
        main.resize(1000, 720);
        main.show();
        frmPlanner &w = leagueWithTeams(f);
        w.mnuAutoNumber->setChecked(autoNumber);
        f.fill(2, {{"1", "", "", "", "Red Hawks", "14", "Bears", "7"},
                   {"2", "", "", "", "Lions", "3", "Red Hawks", "10"},
                   {"3", "", "", "", "Owls", "21", "Bears", "0"}});
        f.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you wish to clear the current standings"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral("The Standing were calculated based on  3 games played."));
        press(w, 3);
        QCOMPARE(f.prompts().pending(), 0);
        GridModel &g = f.grid(3);
        GridView &view = *w.StatGrid[3];
        view.sync();
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), 0);
        const QRect cell = view.cellRectTwips(g.row(), g.col());
        QVERIFY(!cell.isNull());
        QCOMPARE(w.editor->txtStatGrid.Left(), view.leftTwips() + cell.left());
        QCOMPARE(w.editor->txtStatGrid.Top(), view.topTwips() + cell.top());
        w.editor->txtStatGrid.userType(QStringLiteral("1"));
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(column(f, 3, 5), (QStringList{" 0", " .5", " 1.5", " 2"}));
    }

    // The league's road: schedule, scores, standings, "Last Compiled on" through the file.
    void scheduleScoresAndStandings()
    {
        PlannerFixture f;
        frmPlanner &w = leagueWithTeams(f);
        QVERIFY(w.frameScheduler->Visible());
        w.txtSchedule[1]->setText(QStringLiteral("09/12/26"));
        // An old schedule of two games: the question first.
        f.fill(2, {{"1", "", "", "", "A", "", "B"}, {"2", "", "", "", "B", "", "A"}});
        f.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you wish to clear the current schedule"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for  4 Teams was Created Successfully."));
        f.prompts().clearShown();
        press(w, 1);
        QCOMPARE(f.prompts().pending(), 0);
        QVERIFY(f.prompts().messages().last().contains(QStringLiteral(" 6 games were scheduled")));
        QCOMPARE(column(f, 2, 4), (QStringList{"Red Hawks", "Bears", "Lions", "Owls", "Red Hawks", "Lions"}));
        QCOMPARE(column(f, 2, 6), (QStringList{"Owls", "Lions", "Red Hawks", "Bears", "Bears", "Owls"}));
        QCOMPARE(column(f, 2, 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(column(f, 2, 1), (QStringList{"09/12/26", "", "", "", "", ""}));
        QCOMPARE(f.grid(2).row(), 1);
        QCOMPARE(f.grid(2).col(), 1);
        QVERIFY(w.isEdited());
        saveScreenshot(w, "planner_league_games.png");
        // Hover texts go to the planner's own status line.
        w.GroupPushSch[4]->onMouseMove(0, 0, 1, 1);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Create a HTML file with optional game score entry boxes"));
        QVERIFY(w.GroupPushSch[4]->HoverHighlight() && !w.GroupPushSch[1]->HoverHighlight());
        w.chkHtml[2]->onMouseMove(0, 0, 1, 1);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Include the Games information on the HTML page"));
        w.txtEmailAddress->onMouseMove(0, 0, 1, 1);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Set the Email Address for the HTML Game Results Button"));
        press(w, 2);
        QVERIFY(w.panelSchedule->Visible());
        QVERIFY(!w.editor->VScroll1UpDown.Visible());
        saveScreenshot(w, "planner_league_options.png");
        w.cmdScheduler[0]->userClick();
        QVERIFY(!w.panelSchedule->Visible());
        w.mnuSchedule->userClick();
        QVERIFY(w.panelSchedule->Visible());
        w.lblTabs[2]->userClick();
        QVERIFY(!w.panelSchedule->Visible());

        // Scores as a user types them: a blank, W and L, 10.5, 7 and 7; two games unplayed.
        const QList<QStringList> scores{{"21", ""}, {"W", "L"}, {"10.5", "7"}, {"7", "7"}};
        for (int g = 0; g < scores.size(); ++g) {
            typeCell(f, g + 1, 5, scores[g][0]);
            typeCell(f, g + 1, 7, scores[g][1]);
        }
        f.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you wish to clear the current standings"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral("The Standing were calculated based on  4 games played."));
        press(w, 3);
        QCOMPARE(f.prompts().pending(), 0);
        QCOMPARE(w.currentSheetTag(), QStringLiteral("3"));
        QVERIFY(!w.frameScheduler->Visible());
        // Lions lead at 1-0; nobody is behind by a negative number.
        QCOMPARE(column(f, 3, 1), (QStringList{"Lions", "Red Hawks", "Bears", "Owls"}));
        QCOMPARE(column(f, 3, 5), (QStringList{" 0", " .5", " .5", " 1"}));
        QCOMPARE(column(f, 3, 2), (QStringList{" 1", " 1", "", ""}));
        QCOMPARE(column(f, 3, 4), (QStringList{" 1", "", " 2", " 1"}));
        QCOMPARE(column(f, 3, 6), (QStringList{" 10", " 28", " 7", " 7"}));
        QVERIFY(w.mnuSortD->Checked() && !w.mnuSort->Checked());
        const QString compiled = QStringLiteral("Last Compiled on 09-05-2026");
        QCOMPARE(w.lblLastCompiledOn->Caption(), compiled);

        // Saved and opened again: the key block brings the label and the options back.
        const QString path = f.t.dataFolder() + QStringLiteral("league1.pln");
        f.prompts().answerSave(path);
        f.press(6);
        QVERIFY(!w.isEdited());
        w.lblLastCompiledOn->userDblClick();
        QCOMPARE(w.lblLastCompiledOn->Caption(), QString());
        // The date goes with the plan, so clearing it is an edit the closing asks about.
        QVERIFY(w.isEdited());
        w.txtSchedule[1]->setText(QString());
        f.prompts().answerMsg(Answer::No, QStringLiteral("Ok to save changes to "));
        f.prompts().answerOpen(path);
        f.press(2);
        QCOMPARE(w.lblLastCompiledOn->Caption(), compiled);
        QCOMPARE(w.txtSchedule[1]->Text(), QStringLiteral("09/12/26"));
        QCOMPARE(w.txtSchedule[0]->Text(), QStringLiteral("1"));
        QVERIFY(!w.isEdited());
        w.lblTabs[1]->userClick();
        w.lblLastCompiledOn->onMouseMove(0, 0, 1, 1);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Date standing were last compiled.  Double click to clear"));
    }

    // A schedule made while the options panel is open leaves the panel over the grid: game 1's
    // editor lies beneath it and the row spinner stays hidden.
    void scheduleMadeUnderTheOpenOptions()
    {
        PlannerFixture f;
        frmPlanner &w = leagueWithTeams(f);
        Mainmenu &main = f.t.app().mainmenu();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        press(w, 2);
        QVERIFY(w.panelSchedule->Visible());
        w.txtSchedule[1]->setText(QStringLiteral("09/12/26"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for  4 Teams was Created Successfully."));
        press(w, 1);
        QCOMPARE(f.prompts().pending(), 0);
        QVERIFY(w.panelSchedule->Visible());
        QVERIFY(!w.editor->VScroll1UpDown.Visible());
        QWidget *option = w.optNumberGames[0]->widget();
        QWidget *top = option->window();
        const QPoint at = option->mapTo(top, QPoint(10, option->height() / 2));
        QWidget *hit = top->childAt(at);
        QVERIFY(hit && (hit == option || option->isAncestorOf(hit)));
    }

    // The schedule options lie over the whole Games grid and the league toolbar runs across
    // it, at the window's first size and after the user makes the window larger or smaller.
    void scheduleOptionsCoverTheGrid()
    {
        PlannerFixture f;
        frmPlanner &w = leagueWithTeams(f);
        Mainmenu &main = f.t.app().mainmenu();
        main.resize(1200, 900);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        press(w, 2);
        QVERIFY(w.panelSchedule->Visible());
        for (const QSize size : {w.size(), QSize(1100, 800), QSize(760, 560)}) {
            w.resize(size);
            QCoreApplication::processEvents();
            const QRect grid = w.StatGrid[2]->geometry();
            const QRect panel = w.panelSchedule->widget()->geometry();
            const QRect bar = w.frameScheduler->widget()->geometry();
            QVERIFY2(panel.contains(grid), qPrintable(QStringLiteral("window %1x%2").arg(size.width()).arg(size.height())));
            QCOMPARE(panel.left(), grid.left());
            QCOMPARE(bar.left(), grid.left());
            QVERIFY(bar.right() >= grid.right());
        }
    }

    // Refused schedules change nothing and mark nothing; rounds mode stops at its limit.
    void scheduleModes_data()
    {
        QTest::addColumn<bool>("rounds");
        QTest::addColumn<QString>("passes");
        QTest::addColumn<QString>("roundLimit");
        QTest::addColumn<int>("games");
        QTest::newRow("two passes") << false << "2" << "1" << 12;
        QTest::newRow("no passes") << false << "0" << "1" << -1;
        QTest::newRow("rounds 5") << true << "1" << "5" << 10;
        QTest::newRow("rounds 0.4") << true << "1" << "0.4" << -1;
        QTest::newRow("rounds blank") << true << "1" << "" << -1;
    }
    void scheduleModes()
    {
        QFETCH(bool, rounds);
        QFETCH(QString, passes);
        QFETCH(QString, roundLimit);
        QFETCH(int, games);
        PlannerFixture f;
        frmPlanner &w = leagueWithTeams(f);
        w.optNumberGames[rounds ? 1 : 0]->userClick();
        QCOMPARE(w.txtSchedule[3]->Enabled(), rounds);
        QCOMPARE(w.txtSchedule[0]->Enabled(), !rounds);
        w.txtSchedule[0]->setText(passes);
        w.txtSchedule[3]->setText(roundLimit);
        // The options alone mark the plan; take the mark off to see what the button does.
        QVERIFY(w.isEdited());
        w.setTag(QStringLiteral("x.pln"));
        f.fill(2, {{"1", "", "", "", "Old"}});
        f.prompts().answerMsg(Answer::OK);
        press(w, 1);
        if (games < 0) {
            QCOMPARE(column(f, 2, 4), QStringList{"Old"});
            QVERIFY(!w.isEdited());
        } else {
            QCOMPARE(f.grid(2).rows(), games + 1);
            QVERIFY(f.prompts().messages().last().contains(QStringLiteral(" %1 games").arg(games)));
            QVERIFY(w.isEdited());
        }
    }

    // Every option of the panel and the toolbar marks the plan and goes through the file.
    void optionsMarkEditedAndAreSaved_data()
    {
        QTest::addColumn<int>("control");
        QTest::newRow("passes") << 0;
        QTest::newRow("start date") << 1;
        QTest::newRow("end date") << 2;
        QTest::newRow("rounds") << 3;
        QTest::newRow("rounds mode") << 4;
        QTest::newRow("teams box") << 5;
        QTest::newRow("standings box") << 7;
        QTest::newRow("e-mail") << 8;
    }
    void optionsMarkEditedAndAreSaved()
    {
        QFETCH(int, control);
        PlannerFixture f;
        frmPlanner &w = f.open();
        w.cmbType.setListIndex(2);
        const QString path = f.t.dataFolder() + QStringLiteral("opts.pln");
        f.prompts().answerSave(path);
        f.press(6);
        QVERIFY(!w.isEdited());
        if (control < 4)
            w.txtSchedule[std::size_t(control)]->setText(QStringLiteral("7"));
        else if (control == 4)
            w.optNumberGames[1]->userClick();
        else if (control < 8)
            w.chkHtml[std::size_t(control - 4)]->userClick();
        else
            w.txtEmailAddress->setText(QStringLiteral("a&b@example.com"));
        QVERIFY(w.isEdited());
        const LeagueKey edited = w.leagueKey;
        f.press(3);
        QVERIFY(!w.isEdited());
        // A practice plan in between, then the league plan again.
        w.cmbType.setListIndex(0);
        f.prompts().answerOpen(path);
        f.press(2);
        QCOMPARE(w.leagueKey, edited);
        if (control < 4)
            QCOMPARE(w.txtSchedule[std::size_t(control)]->Text(), QStringLiteral("7"));
        else if (control == 4)
            QVERIFY(w.optNumberGames[1]->Value() && w.txtSchedule[3]->Enabled());
        else if (control < 8)
            QCOMPARE(w.chkHtml[std::size_t(control - 4)]->Value(), int(CheckBox::Checked));
        else
            QCOMPARE(w.txtEmailAddress->Text(), QStringLiteral("a&b@example.com"));
        QVERIFY(!w.isEdited());
    }

    // The web page: written where the name says, with or without the form, listed for upload.
    void webPage_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("typed"); // "" leaves the plan's name, "-" empties the box
        QTest::addColumn<bool>("form");
        QTest::newRow("form, launch folder") << "scores@example.com" << true << "" << true;
        QTest::newRow("no service") << "scores@example.com" << false << "" << false;
        QTest::newRow("no address asked") << "" << true << "" << false;
        QTest::newRow("data folder") << "*" << true << "spring.htm" << false;
    }
    void webPage()
    {
        QFETCH(QString, email);
        QFETCH(bool, service);
        QFETCH(QString, typed);
        QFETCH(bool, form);
        PlannerFixture f;
        settleUploadWindow(f.t);
        f.app().record<TeamState>().DataFolder = f.t.dataFolder();
        if (service)
            QVERIFY(f.app().settings().SaveSetting("Brindlecap", "Web", "FormMailService", "https://forms.example/m").ok());
        frmPlanner &w = leagueWithTeams(f);
        f.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule"));
        press(w, 1);
        w.txtEmailAddress->setText(email);
        for (int n = 1; n <= 3; ++n)
            w.chkHtml[std::size_t(n)]->userClick();
        if (email.isEmpty())
            f.prompts().answerMsg(Answer::OK, QStringLiteral("you can create a SUBMIT button"));
        f.prompts().answerMsg(Answer::OK, FirstHtmlOptions);
        QString dialogName;
        f.app().record<HtmlOptionsScript>().steps.push_back([&](frmHTML &d) {
            dialogName = d.txtFileName.Text();
            if (!typed.isEmpty())
                d.txtFileName.setText(typed);
            d.Command1[0]->userClick();
        });
        QStringList listed;
        f.app().record<UploadWindowScript>().steps.push_back([&](frmWebPagesMade &u) {
            for (int i = 0; i < u.lstFilesMade.ListCount(); ++i)
                listed << u.lstFilesMade.List(i);
            listed << u.lblFilesMade.Caption();
        });
        press(w, 4);
        QCOMPARE(dialogName, f.launchFolder() + QStringLiteral("untitled.htm"));
        const QString page = typed.isEmpty() ? f.launchFolder() + QStringLiteral("untitled.htm")
                                             : f.t.dataFolder() + QStringLiteral("spring.htm");
        QCOMPARE(listed, (QStringList{page, QStringLiteral(" 1 HTML File(s) Made")}));
        const QString html = QString::fromLatin1(readBytes(page));
        QCOMPARE(html.contains(QStringLiteral("<form action=\"https://forms.example/m\" method=\"GET\">")), form);
        QCOMPARE(html.contains(QStringLiteral("name=\"Red_Hawks_Game_5\"")), form);
        if (form)
            QVERIFY(html.contains(QStringLiteral("value=\"scores@example.com\"")));
        QVERIFY(html.contains(QStringLiteral(">Red Hawks</td>")));
        QVERIFY(html.endsWith(QStringLiteral("</p>\r\n")));
        if (email.isEmpty())
            QCOMPARE(w.txtEmailAddress->Text(), QStringLiteral("*"));
        QVERIFY(w.lblStatusLine.Caption().startsWith(QStringLiteral("File operation successful")));
        QCOMPARE(w.lblStatusLine.Caption().contains(QStringLiteral("No score form")), !form && email != "*" && !email.isEmpty());
        // The lowest sheet written stays in front; the dialog's own file name is back.
        QCOMPARE(w.currentSheetTag(), QStringLiteral("1"));
        QVERIFY(w.isEdited());
    }

    // Each heading made from a sheet's notes closes the tags it opens. Left open, every later
    // heading, and the form and the links under the tables, came out a size smaller in a
    // browser than the one above it.
    void webPageHeadingsCloseTheirTags()
    {
        PlannerFixture f;
        settleUploadWindow(f.t);
        f.app().record<TeamState>().DataFolder = f.t.dataFolder();
        QVERIFY(f.app().settings().SaveSetting("Brindlecap", "Web", "FormMailService", "https://forms.example/m").ok());
        frmPlanner &w = leagueWithTeams(f);
        f.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule"));
        press(w, 1);
        w.txtNotes[2]->setText(QStringLiteral("Spring League & Friends\r\nWeek 1"));
        w.txtEmailAddress->setText(QStringLiteral("scores@example.com"));
        for (int n = 1; n <= 3; ++n)
            w.chkHtml[std::size_t(n)]->userClick();
        f.prompts().answerMsg(Answer::OK, FirstHtmlOptions);
        f.app().record<HtmlOptionsScript>().steps.push_back([](frmHTML &d) { d.Command1[0]->userClick(); });
        f.app().record<UploadWindowScript>().steps.push_back([](frmWebPagesMade &) {});
        press(w, 4);
        QCOMPARE(f.prompts().pending(), 0);

        const QString html = QString::fromLatin1(readBytes(f.launchFolder() + QStringLiteral("untitled.htm")));
        const QRegularExpression opening(QStringLiteral("<([A-Za-z]+)")), closing(QStringLiteral("</([A-Za-z]+)>"));
        QStringList texts;
        for (const QString &line : html.split(QStringLiteral("\r\n"))) {
            if (!line.startsWith(QLatin1String("<p align=center><font")))
                continue;
            QStringList opened, closed;
            for (const QRegularExpressionMatch &m : opening.globalMatch(line))
                opened << m.captured(1).toLower();
            for (const QRegularExpressionMatch &m : closing.globalMatch(line))
                closed << m.captured(1).toLower();
            opened.sort();
            closed.sort();
            QVERIFY2(opened.contains(QStringLiteral("font")) && opened == closed, qPrintable(line));
            QVERIFY(line.endsWith(QLatin1String("</font></p>")));
            texts << line.section(QStringLiteral("\" 2\">"), 1).section(QLatin1Char('<'), 0, 0);
        }
        QCOMPARE(texts, (QStringList{"Standings", "Spring League &amp; Friends", "Week 1", "Teams"}));
        QVERIFY(html.contains(QStringLiteral("<input type=\"submit\" value=\"Submit Scores\">")));
    }

    // An existing page: Yes replaces it, No appends the new document, Cancel leaves it alone.
    void existingPage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("keepsOld");
        QTest::newRow("replace") << int(Answer::Yes) << true << false;
        QTest::newRow("append") << int(Answer::No) << true << true;
        QTest::newRow("cancel") << int(Answer::Cancel) << false << true;
    }
    void existingPage()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        QFETCH(bool, keepsOld);
        PlannerFixture f;
        settleUploadWindow(f.t);
        frmPlanner &w = leagueWithTeams(f);
        w.txtEmailAddress->setText(QStringLiteral("*"));
        w.chkHtml[1]->userClick();
        const QString page = f.t.dataFolder() + QStringLiteral("league.htm");
        writeBytes(page, "old page\r\n");
        f.app().record<HtmlOptionsScript>().steps.push_back([&](frmHTML &d) {
            d.txtFileName.setText(page);
            d.Command1[0]->userClick();
        });
        f.prompts().answerMsg(Answer::OK, FirstHtmlOptions);
        f.prompts().answerMsg(answer, QStringLiteral("league already exists \r\r<Yes> to Replace"));
        f.app().record<UploadWindowScript>().quitUnscripted = true;
        press(w, 4);
        QCOMPARE(f.prompts().pending(), 0);
        const QByteArray bytes = readBytes(page);
        QCOMPARE(int(bytes.count("<HTML>")), written ? 1 : 0);
        QCOMPARE(bytes.startsWith("old page\r\n"), keepsOld);
        // The meta lines head a new page only.
        QCOMPARE(bytes.contains("<meta name=\"program\""), written && !keepsOld);
    }

    // A cancelled save dialog or a failed write is never reported as a success.
    void webPageNotWritten_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("save dialog cancelled") << true;
        QTest::newRow("folder missing") << false;
    }
    void webPageNotWritten()
    {
        QFETCH(bool, cancel);
        PlannerFixture f;
        settleUploadWindow(f.t);
        frmPlanner &w = leagueWithTeams(f);
        w.txtEmailAddress->setText(QStringLiteral("*"));
        w.chkHtml[3]->userClick();
        const QString missing = f.t.dataFolder() + QStringLiteral("gone/page.htm");
        f.app().record<HtmlOptionsScript>().steps.push_back([&](frmHTML &d) {
            d.txtFileName.setText(cancel ? QString() : missing);
            d.Command1[0]->userClick();
        });
        f.prompts().answerMsg(Answer::OK, FirstHtmlOptions);
        if (cancel)
            cancelFileDialog(f.t);
        else
            f.prompts().answerMsg(Answer::OK); // the error report
        QStringList listed;
        f.app().record<UploadWindowScript>().steps.push_back([&](frmWebPagesMade &u) {
            listed << QString::number(u.lstFilesMade.ListCount()) << u.lblFilesMade.Caption();
        });
        press(w, 4);
        QCOMPARE(f.prompts().pending(), 0);
        QCOMPARE(listed, (QStringList{"0", " 0 HTML File(s) Made"}));
        QCOMPARE(w.lblStatusLine.Caption(),
                 cancel ? QStringLiteral("No web page was written") : QStringLiteral("Problem Saving File.  Try Save As"));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // The League menu stands over a league plan alone: a practice or a draft plan that follows
    // a league, chosen in the type box or opened from its file, shows none, so its "Auto Create
    // Schedule" no longer lays the league's schedule options over the plan.
    void leagueMenuOnlyOverALeague_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("practice chosen") << "0";
        QTest::newRow("team schedule chosen") << "1";
        QTest::newRow("draft chosen") << "3";
        QTest::newRow("practice opened") << "practice.pln";
    }
    void leagueMenuOnlyOverALeague()
    {
        QFETCH(QString, next);
        PlannerFixture f;
        frmPlanner &w = f.open();
        f.prompts().answerOpen(f.t.copyFixture(QStringLiteral(TEST_DATA_DIR "/league.pln")));
        f.press(2);
        QCOMPARE(w.cmbType.ListIndex(), 2);
        QVERIFY(w.mnuLeague->Visible());
        w.mnuSchedule->userClick();
        QVERIFY(w.panelSchedule->Visible());

        if (next.endsWith(QLatin1String(".pln"))) {
            f.prompts().answerOpen(f.t.copyFixture(QStringLiteral(TEST_DATA_DIR "/") + next));
            f.press(2);
        } else {
            w.cmbType.setListIndex(next.toInt());
        }
        QCOMPARE(f.prompts().pending(), 0);
        QVERIFY(w.cmbType.ListIndex() != 2);
        QVERIFY(!w.mnuLeague->Visible());
        QVERIFY(!w.panelSchedule->Visible());

        // A league again brings the menu back.
        w.cmbType.setListIndex(2);
        QVERIFY(w.mnuLeague->Visible());
        w.mnuSchedule->userClick();
        QVERIFY(w.panelSchedule->Visible());
    }

    // A league opened with its teams alone has narrow Games and Standings columns; the schedule
    // and the standings written into them show every team's name whole. Left as they were, the
    // names stood cut at both ends ("ingfield Wildc").
    void leagueToolsShowTheNamesWhole()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        const QString path = f.t.dataFolder() + QStringLiteral("spring.pln");
        writeBytes(path, LeagueWithTeamsOnly);
        f.prompts().answerOpen(path);
        f.press(2);
        QCOMPARE(w.cmbType.ListIndex(), 2);
        w.lblTabs[2]->userClick();
        QVERIFY(f.grid(2).colWidth(4) < textTwips(f.grid(2), QStringLiteral("Springfield Wildcats")));
        QVERIFY(f.grid(3).colWidth(1) < textTwips(f.grid(3), QStringLiteral("Springfield Wildcats")));

        f.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for  3 Teams was Created Successfully."));
        press(w, 1);
        QCOMPARE(f.prompts().pending(), 0);
        QCOMPARE(column(f, 2, 4), (QStringList{"Bears", "North Shore Mariners", "Springfield Wildcats"}));
        for (const int col : {1, 4, 6})
            QVERIFY2(columnShowsWhole(f.grid(2), col), qPrintable(QString::number(col)));

        typeCell(f, 1, 5, QStringLiteral("21"));
        typeCell(f, 1, 7, QStringLiteral("14"));
        f.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you wish to clear the current standings"));
        f.prompts().answerMsg(Answer::OK, QStringLiteral("The Standing were calculated based on  1 games played."));
        press(w, 3);
        QCOMPARE(f.prompts().pending(), 0);
        QCOMPARE(column(f, 3, 1).size(), 3);
        for (int col = 1; col <= 7; ++col)
            QVERIFY2(columnShowsWhole(f.grid(3), col), qPrintable(QString::number(col)));
    }

    // The League menu's two items that have no action yet are greyed; the schedule options
    // item stays a command.
    void leagueMenuGreysItsUnfinishedItems()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        w.cmbType.setListIndex(2);
        QVERIFY(w.mnuLeague->Visible());
        QVERIFY(w.mnuSchedule->Enabled());
        QVERIFY(!w.mnuMerge->Enabled());
        QVERIFY(!w.mnuWebResults->Enabled());
    }

    // "Calculate Ratings" on a tryout plan's Ratings sheet.
    void draftRatingsFromTheMenu()
    {
        PlannerFixture f;
        frmPlanner &w = f.open();
        w.cmbType.setListIndex(3);
        QVERIFY(!w.mnuRatings->Visible());
        w.lblTabs[2]->userClick();
        QVERIFY(w.mnuRatings->Visible());
        f.fill(2, {{"1", "Ann", "", "", "", "", "", "8", "7", ""},
                   {"2", "Bob", "Reds", "3", "", "", "", "8", "7", "1"},
                   {"3", "Cy", "  ", "", "", "", "", "7.5", "8", "9"},
                   {"4", "Dee", "", "6", "", "", "", "", "", ""},
                   {"5", "Eve", "", "", "", "", "", ".25", ".25abc", ""}});
        f.prompts().answerMsg(Answer::No, QStringLiteral("OK to recalculate the Ratings"));
        w.mnuRatings->userClick();
        QCOMPARE(column(f, 2, 3), (QStringList{"", "3", "", "6", ""}));
        f.prompts().answerMsg(Answer::Yes, QStringLiteral("OK to recalculate the Ratings"));
        w.mnuRatings->userClick();
        QCOMPARE(f.prompts().pending(), 0);
        QCOMPARE(column(f, 2, 3), (QStringList{"15", "3", "24.5", "6", ".5"}));
        QCOMPARE(f.grid(2).row(), 5);
        QCOMPARE(f.grid(2).col(), 3);
    }
};

BRINDLE_TEST(TestLeagueWindow)
#include "tst_leaguewindow.moc"
