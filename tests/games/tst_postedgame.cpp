#include "../live/liveplays.h"
#include "boxscorefixture.h"

#include "games/gamereports.h"
#include "platform/recordersurface.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "shell/printer.h"

#include <QTest>

// A game scored on the worksheet and posted: what the game window's header shows after Post,
// what the saved game keeps of it, and the box score's rushing columns for the posted runs.

namespace {

const QString Report = QStringLiteral("sample.sts");

// A blank game against Lakeview added and saved as the user adds one; it is game 4.
void addGame(LiveFixture &l)
{
    frmGames &g = *l.games;
    g.mnuSavePlayer->setChecked(false);
    g.lstGames.setListIndexQuiet(-1);
    g.lstGames.setListIndex(0);
    g.cmdSaveGame.userClick();
    g.txtTeam.setText(QStringLiteral("Lakeview"));
    l.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
    g.cmdSaveGame.userClick();
    QCOMPARE(g.lstGames.ListIndex(), 3);
}

// The box score on one page: the longest run, carries and net yards, with numbers.
void chooseRushing(LiveFixture &l)
{
    ReportOptions &o = StatFilterOptions(l.f.t.app());
    chooseBoxScoreStats(o, false, true);
    o.statPick.fill(QStringLiteral("0"));
    for (int code : {15, 200, 211})
        o.statPick[size_t(code)] = QStringLiteral("-1");
    l.f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
}

// The report's cells of the row that begins with `name`, by the column heading row's headings.
QMap<QString, QString> reportRow(LiveFixture &l, const QString &name)
{
    const QStringList lines = linesOf(l.path(Report));
    const qsizetype heading = lines.indexOf(QStringLiteral(":end:")) + 1;
    const QStringList columns = lines.value(heading).split(QLatin1Char('\t'));
    QMap<QString, QString> row;
    for (qsizetype k = heading + 1; k < lines.size(); ++k) {
        const QStringList cells = lines[k].split(QLatin1Char('\t'));
        if (cells.value(0) != name)
            continue;
        for (qsizetype c = 0; c < columns.size() && c < cells.size(); ++c)
            row.insert(columns[c], cells[c]);
    }
    return row;
}

// The header's figures: final scores, points by period, possessions and time of possession,
// ours then theirs.
QStringList headerOf(frmGames &g)
{
    QStringList texts{g.txtRunsScored.Text(), g.txtRunsGiven[0]->Text()};
    for (int box : {4, 3, 6, 5, 16, 15, 18, 17})
        texts << g.txtRunsGiven[size_t(box)]->Text();
    return texts;
}

// The same figures as game `game` of the game list keeps them.
QStringList storedHeaderOf(LiveFixture &l, int game)
{
    const QStringList fields = storedLines(l.f).value((game - 1) * 3).split(QLatin1Char('|'));
    QStringList texts{fields.value(4), fields.value(5)};
    for (int box : {4, 3, 6, 5, 16, 15, 18, 17})
        texts << fields.value(8 + box - 1);
    return texts;
}

} // namespace

class TestPostedGame : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A touchdown drive of two runs and the extra point on a new game's worksheet, posted with the
    // ball still ours or after it went over with the clock at 11:13, 47 seconds into the new
    // game's 12:00 (the drive's 47 seconds are our time of possession): Post puts the worksheet's figures into the header by team, the
    // game's save keeps them, and the box score credits both runs as carries and yards beside
    // the longest run.
    void postedGame_data()
    {
        QTest::addColumn<bool>("swapFirst");
        QTest::addColumn<QStringList>("header"); // ours, theirs; 1st and 2nd quarter; possessions; time
        QTest::newRow("we have the ball") << false
                                          << QStringList{"7", "0", " 7", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("they have the ball") << true
                                            << QStringList{"7", "0", " 7", "0", "0", "0", "0", "0", "0:47", "0"};
    }
    void postedGame()
    {
        QFETCH(bool, swapFirst);
        QFETCH(QStringList, header);
        LiveFixture l;
        l.f.t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
        addGame(l);
        frmLiveGame &w = l.open(4);
        frmGames &g = *l.games;
        g.mnuSavePlayer->setChecked(false);

        using namespace liveplays;
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("35:L"), QStringLiteral("40:L"));
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("5"));
        submit(w);
        situation(w, QStringLiteral("2nd"), QStringLiteral("5"), QStringLiteral("40:L"), QStringLiteral("0:R"));
        describe(w, Run, {QStringLiteral("TouchDown")}, QStringLiteral("60"));
        submit(w);
        describe(w, ExtraPt, {QStringLiteral("Attempted"), QStringLiteral("Good")}, QStringLiteral("0"),
                 QStringLiteral("7 Marcus Bell"));
        submit(w);
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("7"));
        if (swapFirst) {
            QCOMPARE(w.lblTime.Caption(), QStringLiteral("12:00"));
            w.lblTime.setCaption(QStringLiteral("11:13"));
            w.HScroll2SwapTeams.userStepDown();
        }

        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(headerOf(g), header);
        QVERIFY(w.txtHistory[0]->Text().isEmpty());

        // The game saved as the user saves it: the live scoring ends, the figures stay.
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        g.cmdSaveGame.userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QVERIFY(!g.GrpGameMode.Value());
        QCOMPARE(headerOf(g), header);
        QCOMPARE(storedHeaderOf(l, 4), header);

        chooseRushing(l);
        g.mnuPrintGame[1]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        const QMap<QString, QString> row = reportRow(l, QStringLiteral("Darnell Ortiz"));
        QCOMPARE(row.value(QStringLiteral("Carries")), QStringLiteral("2"));
        QCOMPARE(row.value(QStringLiteral("Yards")), QStringLiteral("65"));
        QCOMPARE(row.value(QStringLiteral("Long")), QStringLiteral("60"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPostedGame)
#include "tst_postedgame.moc"
