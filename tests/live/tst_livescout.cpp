#include "liveplays.h"
#include "texteditorplay.h"

#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/mediaplayer.h"
#include "live/frmmediaplayer.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

// The worksheet's stats panel: the Scout and Events buttons, the analysis selectors and grid,
// the sort of the analysis, the fit of both grids, and the event grid's clicks and video jump.

using namespace liveplays;

namespace {

QStringList analysisRow(frmLiveGame &w, int row)
{
    QStringList cells;
    const GridModel &grid = w.gridCodes->model();
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.textMatrix(row, c);
    return cells;
}

QStringList analysisColumn(frmLiveGame &w, int col)
{
    QStringList cells;
    const GridModel &grid = w.gridCodes->model();
    for (int r = 1; r < grid.rows(); ++r)
        cells << grid.textMatrix(r, col);
    return cells;
}

// The row whose first cell is `label`, or an empty list.
QStringList analysisRowOf(frmLiveGame &w, const QString &label)
{
    const GridModel &grid = w.gridCodes->model();
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 0) == label)
            return analysisRow(w, r);
    return {};
}

// Picks `entry` from selector `index` as the user does: into the box, choose, and out again.
void choose(frmLiveGame &w, int index, const QString &entry)
{
    ComboBox &selector = *w.cmbPlayType[size_t(index)];
    w.cmbPlayType_GotFocus(index);
    for (int i = 0; i < selector.ListCount(); ++i)
        if (selector.List(i) == entry) {
            selector.userChoose(i);
            break;
        }
    w.cmbPlayType_LostFocus(index);
}

// Three plays of the own team: a run of 4, a complete pass of 12 for a first down, a run of 7.
void threePlays(frmLiveGame &w)
{
    situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("34:L"));
    describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"), QStringLiteral("22 Runner"));
    submit(w);
    w.cmbFormation.setText(QStringLiteral("Shotgun"));
    describe(w, Pass, {QStringLiteral("Complete"), QStringLiteral("1st Down")}, QStringLiteral("12"),
             QStringLiteral("80 Catcher"));
    w.txtQB.setText(QStringLiteral("12 Passer"));
    submit(w);
    w.cmbFormation.setText(QStringLiteral("Formation"));
    describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("7"), QStringLiteral("22 Runner"));
    submit(w);
}

} // namespace

class TestLiveScout : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Scout with a play type down: the type comes up and is remembered, the strip, the five
    // selectors and the analysis show; Scout again hides them and presses the type again.
    void scoutViewOpensAndCloses()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.grpPlayType[Pass]->setValue(true);
        w.cmdScout.userClick();
        QVERIFY(!w.grpPlayType[Pass]->Value());
        QCOMPARE(w.pctStats[0]->Tag(), QStringLiteral(" 1"));
        QCOMPARE(w.pctStats[1]->Tag(), QStringLiteral("skip"));
        QVERIFY(w.pctStats[0]->Visible() && w.pctStats[1]->Visible());
        for (size_t i = 1; i <= 5; ++i)
            QVERIFY(w.cmbPlayType[i]->Visible());
        QCOMPARE(w.cmdScout.BackColor(), QColor(Qt::white));
        QCOMPARE(analysisRow(w, 0).mid(0, 4),
                 (QStringList{QStringLiteral("Player"), QStringLiteral("%"), QStringLiteral("Pass%"),
                              QStringLiteral("Att")}));
        QCOMPARE(w.cmbPlayType[2]->Text(), w.lblOffensiveTeam[0]->Caption());
        QCOMPARE(w.AnalysedTeamAbbrev, w.lblAbb[0]->Caption());

        w.cmdScout.userClick();
        QVERIFY(!w.pctStats[0]->Visible() && !w.pctStats[1]->Visible());
        for (size_t i = 1; i <= 5; ++i)
            QVERIFY(!w.cmbPlayType[i]->Visible());
        QVERIFY(w.grpPlayType[Pass]->Value());
        QCOMPARE(w.cmdScout.BackColor(), QColor(0xC0, 0xC0, 0xC0));
        closeGame(l, w);
    }

    // With nothing pressed and nothing remembered, closing the view presses the first type.
    void closingWithNothingRememberedPressesRun()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        for (auto &type : w.grpPlayType)
            type->setValue(false);
        w.cmdScout.userClick();
        w.cmdScout.userClick();
        QVERIFY(w.grpPlayType[Run]->Value());

        closeGame(l, w);
    }

    // Events over an open analysis: Scout greys, the selectors go, the grid covers the strip and
    // the panel down to 50 twips above its bottom; Scout again puts the grid back.
    void eventViewOverTheAnalysis()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.grpPlayType[Run]->setValue(true);
        w.cmdScout.userClick();
        w.cmdStats.userClick();
        QCOMPARE(w.cmdScout.BackColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(w.cmdStats.BackColor(), QColor(Qt::white));
        for (size_t i = 1; i <= 5; ++i)
            QVERIFY(!w.cmbPlayType[i]->Visible());
        QVERIFY(w.pctStats[0]->Visible());
        // Within a pixel: the grid stands on whole pixels.
        QVERIFY(qAbs(w.GridEvents->topTwips() - w.pctStats[1]->Top()) < 15);
        QVERIFY(qAbs(w.GridEvents->topTwips() + w.GridEvents->heightTwips() -
                     (w.pctStats[0]->Top() + w.pctStats[0]->Height() - 50)) < 30);
        QCOMPARE(w.pctStats[1]->Tag(), QStringLiteral("Events"));

        w.cmdScout.userClick();
        QCOMPARE(w.cmdStats.BackColor(), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(w.GridEvents->topTwips() >= w.pctStats[0]->Top() + w.pctStats[0]->Height() ||
                w.GridEvents->topTwips() < w.pctStats[1]->Top());
        w.cmdScout.userClick();
        QVERIFY(w.grpPlayType[Run]->Value());

        // Events alone, closed again: the play type comes back and the grid with it to the log
        // column under the results.
        w.cmdStats.userClick();
        QVERIFY(!w.grpPlayType[Run]->Value());
        QVERIFY(qAbs(w.GridEvents->leftTwips() - w.pctStats[1]->Left()) < 15);
        w.cmdStats.userClick();
        QVERIFY(w.grpPlayType[Run]->Value());
        QVERIFY(qAbs(w.GridEvents->leftTwips() - w.lstPlayResults.Left()) < 15);
        QVERIFY(qAbs(w.GridEvents->widthTwips() - w.lstPlayResults.Width()) < 15);
        QVERIFY(w.GridEvents->topTwips() > w.lstPlayResults.Top());
        closeGame(l, w);
    }

    // A selector drops to show its whole list when it takes the focus, closes to its height when
    // it leaves, and a choice closes it at once and counts again; typing counts nothing.
    void selectorsDropAndCount()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        threePlays(w);
        w.cmdScout.userClick();
        ComboBox &kind = *w.cmbPlayType[1];
        const int closed = kind.Height();
        const double font = kind.FontSize();
        w.cmbPlayType_GotFocus(1);
        QVERIFY(kind.Height() >= 9 * closed);
        w.cmbPlayType_LostFocus(1);
        // Every entry shows whole in the open list, none scrolled away or cut, also in the
        // larger type a larger worksheet gives them.
        for (int index : {1, 2, 3, 1}) {
            ComboBox &selector = *w.cmbPlayType[size_t(index)];
            if (index == 1 && selector.FontSize() < 16)
                selector.setFontSize(16);
            w.cmbPlayType_GotFocus(index);
            auto *list = selector.widget()->findChild<QListView *>();
            QVERIFY(list && list->isVisibleTo(selector.widget()));
            QVERIFY(selector.ListCount() > 1);
            for (int i = 0; i < selector.ListCount(); ++i) {
                const QRect item = list->visualRect(list->model()->index(i, 0));
                QVERIFY2(list->viewport()->rect().contains(item), qPrintable(selector.List(i)));
            }
            w.cmbPlayType_LostFocus(index);
        }
        kind.setFontSize(font);
        kind.setHeight(closed);
        QCOMPARE(kind.Height(), closed);

        choose(w, 1, QStringLiteral("Plays"));
        QCOMPARE(kind.Height(), closed);
        QCOMPARE(w.gridCodes->model().textMatrix(0, 0), QStringLiteral("Play"));
        kind.setText(QStringLiteral("Distance"));
        QCOMPARE(w.gridCodes->model().textMatrix(0, 0), QStringLiteral("Play"));
        choose(w, 3, QStringLiteral("by Down"));
        QCOMPARE(w.gridCodes->model().textMatrix(0, 1), QStringLiteral("Dn"));
        closeGame(l, w);
    }

    // A choice closes the selector and leaves the focus on it; a click on it opens it again for
    // the next choice, as often as the user comes back, at the same closed height each time.
    void aSelectorOpensAgainAfterAChoice()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        threePlays(w);
        QApplication::setActiveWindow(&w);
        w.cmdScout.userClick();
        ComboBox &kind = *w.cmbPlayType[1];
        auto *edit = kind.widget()->findChild<QLineEdit *>();
        QVERIFY(edit);
        const int closed = kind.Height();
        for (const char *entry : {"Plays", "Distance", "Formations"}) {
            QTest::mouseClick(edit, Qt::LeftButton);
            QVERIFY2(kind.Height() >= 9 * closed, entry);
            for (int i = 0; i < kind.ListCount(); ++i)
                if (kind.List(i) == QLatin1String(entry))
                    kind.userChoose(i);
            QCOMPARE(kind.Height(), closed);
            QVERIFY(edit->hasFocus());
            QCOMPARE(w.gridCodes->model().textMatrix(0, 0),
                     QString::fromLatin1(entry[0] == 'P' ? "Play" : entry[0] == 'D' ? "ToGo" : "Form"));
        }
        closeGame(l, w);
    }

    // A formation added through the list's "Add.." entry is a row of an open analysis at once.
    void addedCallsAreCounted_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("formation") << "Formations";
    }
    void addedCallsAreCounted()
    {
        QFETCH(QString, kind);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        threePlays(w);
        // A play with calls typed in, which do not join the lists.
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("3"), QStringLiteral("22 Runner"));
        w.cmbFormation.setText(QStringLiteral("Pistol"));
        w.cmbDefense.setText(QStringLiteral("Pistol"));
        submit(w);
        w.cmdScout.userClick();
        choose(w, 1, kind);
        QVERIFY(!analysisColumn(w, 0).contains(QStringLiteral("Pistol")));
        const bool formations = kind == QLatin1String("Formations");
        ComboBox &list = formations ? w.cmbFormation : w.cmbDefense;
        playTextEditor(l.f.t.app(), QStringLiteral("Pistol\r\nNickel\r\n"), [](frmDefault &) {});
        list.userChoose(list.ListCount() - 1);
        QCOMPARE(list.List(0), QStringLiteral("Pistol"));
        QVERIFY(analysisColumn(w, 0).contains(QStringLiteral("Pistol")));
        closeGame(l, w);
    }

    // By distance only plays with yards to go count: a kickoff and its return, run at no
    // distance, are in no row of either team.
    void kicksAreRunAtNoDistance()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QString(), QString(), QStringLiteral("35:L"), QStringLiteral("5:R"));
        describe(w, Kickoff, {QStringLiteral("Kicked")}, QStringLiteral("60"), QStringLiteral("4 Kicker"));
        submit(w);
        enterSpot(w, 1, QStringLiteral("30:R"));
        describe(w, Kickoff, {QStringLiteral("Return")}, QStringLiteral("25"), QStringLiteral("21 Returner"));
        submit(w);
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("3"), QStringLiteral("33 Back"));
        submit(w);
        w.cmdScout.userClick();
        choose(w, 1, QStringLiteral("Distance"));
        // The receivers, now with the ball: their run at first and ten alone.
        QCOMPARE(analysisColumn(w, 0), (QStringList{"<10", "Totals"}));
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).mid(3, 2), (QStringList{"1", "3"}));
        choose(w, 3, QStringLiteral("by Down"));
        QCOMPARE(analysisColumn(w, 1), (QStringList{"1st", "1st"}));
        // The kicking team: nothing by distance.
        choose(w, 3, QStringLiteral("Totals"));
        choose(w, 2, w.cmbPlayType[2]->List(1));
        QCOMPARE(w.gridCodes->model().rows(), 1);
        closeGame(l, w);
    }

    // The players report: a pass intercepted is the passer's, and his row shows it although he
    // carried no ball; the players' rows add up to the totals in every view.
    void interceptionsShowOnThePassersRow_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("totals") << "Totals";
        QTest::newRow("by down") << "by Down";
    }
    void interceptionsShowOnThePassersRow()
    {
        QFETCH(QString, view);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry entry(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        entry.type(Pass);
        entry.qb(QStringLiteral("7"));
        entry.carrier(QStringLiteral("84"));
        entry.ball(QStringLiteral("42:L"));
        entry.result(QStringLiteral("Complete"));
        entry.submit();
        situation(w, QStringLiteral("2nd"), QStringLiteral("8"), QStringLiteral("32:L"), QStringLiteral("32:L"));
        entry.type(Pass);
        entry.qb(QStringLiteral("7"));
        entry.carrier(QStringLiteral("88"));
        entry.ball(QStringLiteral("45:L"));
        entry.result(QStringLiteral("Intercepted"));
        entry.tackler(QStringLiteral("24"), 2);
        entry.submit();

        w.cmdScout.userClick();
        choose(w, 2, w.cmbPlayType[2]->List(1)); // the passing team, the ball now the other's
        choose(w, 1, QStringLiteral("Players"));
        choose(w, 3, view);
        const GridModel &grid = w.gridCodes->model();
        int interceptions = 0, totalsInterceptions = 0;
        QString passerRow;
        for (int r = 1; r < grid.rows(); ++r) {
            const QStringList row = analysisRow(w, r);
            if (row.value(0).trimmed() == QLatin1String("Totals")) {
                totalsInterceptions += row.value(17).toInt();
                continue;
            }
            interceptions += row.value(17).toInt();
            if (row.value(0).trimmed().startsWith(QLatin1String("7 ")))
                passerRow = row.join(QLatin1Char('|'));
        }
        QCOMPARE(totalsInterceptions, 1);
        QCOMPARE(interceptions, 1);
        // The passer's own row: no play of his, the interception and the turnover.
        const QStringList passer = passerRow.split(QLatin1Char('|'));
        QCOMPARE(passer.value(3), QStringLiteral("0"));
        QCOMPARE(passer.value(17), QStringLiteral("1"));
        QCOMPARE(passer.value(22), QStringLiteral("1"));
        if (view == QLatin1String("by Down"))
            QCOMPARE(passer.value(1), QStringLiteral("2nd"));
        closeGame(l, w);
    }

    // A formation or a defense picked while the analysis or the events view holds the panel
    // counts anew, and the result list, hidden under the panel, stays hidden (its foot showed
    // across the log's title); it comes back with the play type when the view closes.
    void aCallPickedOverAViewLeavesTheResultsHidden_data()
    {
        QTest::addColumn<bool>("scout");
        QTest::addColumn<bool>("defense");
        QTest::newRow("analysis, formation") << true << false;
        QTest::newRow("analysis, defense") << true << true;
        QTest::newRow("events, formation") << false << false;
    }
    void aCallPickedOverAViewLeavesTheResultsHidden()
    {
        QFETCH(bool, scout);
        QFETCH(bool, defense);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        threePlays(w);
        QVERIFY(w.lstPlayResults.Visible());
        (scout ? w.cmdScout : w.cmdStats).userClick();
        w.mnuView1[2]->userClick(); // the opposing team's log under the panel
        QVERIFY(!w.lstPlayResults.Visible());

        ComboBox &list = defense ? w.cmbDefense : w.cmbFormation;
        QTest::mouseClick(list.widget(), Qt::LeftButton);
        list.widget()->setFocus(Qt::MouseFocusReason);
        QListView *view = list.widget()->findChild<QListView *>();
        QVERIFY(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(1, 0)).center());
        QCOMPARE(list.Text(), list.List(1));
        QVERIFY(!w.lstPlayResults.Visible());
        QVERIFY(w.txtHistory[1]->Visible());

        (scout ? w.cmdScout : w.cmdStats).userClick();
        QVERIFY(w.grpPlayType[Run]->Value());
        QVERIFY(w.lstPlayResults.Visible());
        closeGame(l, w);
    }

    // An intercepted pass gains nothing: a completion of 5 and a pass intercepted 20 yards downfield
    // give the passing team 5 yards, passing and in all, and a longest pass of 5 in every report.
    void anInterceptedPassGainsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"Plays", "Formations", "Distance", "Players"})
            QTest::newRow(kind) << kind;
    }
    void anInterceptedPassGainsNothing()
    {
        QFETCH(QString, kind);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry entry(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        entry.type(Pass);
        entry.qb(QStringLiteral("7"));
        entry.carrier(QStringLiteral("84"));
        entry.ball(QStringLiteral("35:L"));
        entry.result(QStringLiteral("Complete"));
        entry.submit();
        entry.type(Pass);
        entry.qb(QStringLiteral("7"));
        entry.carrier(QStringLiteral("84"));
        entry.ball(QStringLiteral("45:R"));
        entry.result(QStringLiteral("Intercepted"));
        entry.tackler(QStringLiteral("24"), 2);
        entry.submit();
        QCOMPARE(gridRow(w, w.GridEvents->model().rows() - 2).value(10), QStringLiteral("20"));

        w.cmdScout.userClick();
        choose(w, 2, w.cmbPlayType[2]->List(1)); // the passing team, the ball now the other's
        choose(w, 1, kind);
        const QStringList totals = analysisRowOf(w, QStringLiteral("Totals"));
        QCOMPARE(totals.mid(3, 3), (QStringList{"2", "5", "2.5"}));
        QCOMPARE(totals.mid(11, 4), (QStringList{"1-2", "5", "5.0", "5"}));
        QCOMPARE(totals.value(17), QStringLiteral("1"));
        closeGame(l, w);
    }

    // A new game against a team whose name begins as the own team's does ("Riverside Hawks" and
    // "Riverton"): the two abbreviations differ, so each team's analysis holds its own plays only;
    // with one abbreviation for both, the kickoff was also the receivers' and their return the
    // kickers'.
    void teamsOfOneBeginningAreToldApart_data()
    {
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<QString>("abbrev");
        QTest::newRow("one word") << "Riverton" << "Ri2";
        QTest::newRow("two words") << "River City" << "RC";
        QTest::newRow("another beginning") << "Lakeview North" << "Lak";
    }
    void teamsOfOneBeginningAreToldApart()
    {
        QFETCH(QString, opponent);
        QFETCH(QString, abbrev);
        LiveFixture l;
        frmGames &g = *l.games;
        g.mnuSavePlayer->setChecked(false);
        g.cmdSaveGame.userClick();
        g.txtTeam.setText(opponent);
        while (g.lstAddPlayers.ListCount() > 0)
            g.lstAddPlayers.userDblClick(0);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        g.cmdNimbulate->userClick();
        QVERIFY(l.worksheet());
        frmLiveGame &w = *l.worksheet();
        w.mnuSound->setChecked(true);
        w.mnuCheckOff->setChecked(true);
        w.mnuTabletMode[1]->setChecked(false);
        // Our kickoff, their return and their run.
        PanelEntry s(w);
        s.ball(QStringLiteral("5:R")); s.carrier(QStringLiteral("3")); s.submit();
        s.ball(QStringLiteral("30:R")); s.carrier(QStringLiteral("21")); s.submit();
        s.type(Run); s.ball(QStringLiteral("34:R")); s.carrier(QStringLiteral("33")); s.submit();
        const GridModel &events = w.GridEvents->model();
        QCOMPARE(events.textMatrix(1, 1), QStringLiteral("Riv"));
        QCOMPARE(events.textMatrix(2, 1), abbrev);
        QCOMPARE(events.textMatrix(3, 1), abbrev);

        w.cmdScout.userClick();
        const auto team = [&](const QString &name) {
            choose(w, 2, name);
            QCOMPARE(w.cmbPlayType[2]->Text(), name);
        };
        const auto totals = [&](const char *kind) {
            choose(w, 1, QString::fromLatin1(kind));
            return analysisRowOf(w, QStringLiteral("Totals")).mid(3, 2);
        };
        team(QStringLiteral("Riverside Hawks"));
        QCOMPARE(totals("Kicking"), (QStringList{"1", "60"}));
        QCOMPARE(totals("Returns"), QStringList());
        QCOMPARE(totals("Plays"), QStringList());
        team(opponent);
        QCOMPARE(totals("Kicking"), QStringList());
        QCOMPARE(totals("Returns"), (QStringList{"1", "25"}));
        QCOMPARE(totals("Plays"), (QStringList{"1", "4"}));
        closeGame(l, w);
    }

    // A punt on fourth and 14 is no gain of 40 at that distance: the distance report counts the
    // plays from scrimmage, as the plays report does, and the kicking report shows the punt.
    void aPuntIsNoPlayByDistance()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry entry(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        entry.type(Run);
        entry.carrier(QStringLiteral("22"));
        entry.ball(QStringLiteral("34:L"));
        entry.result(QStringLiteral("Gain"));
        entry.submit();
        situation(w, QStringLiteral("4th"), QStringLiteral("14"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        entry.type(Punt);
        entry.carrier(QStringLiteral("3"));
        entry.ball(QStringLiteral("30:R"));
        entry.result(QStringLiteral("Punted"));
        entry.submit();

        w.cmdScout.userClick();
        choose(w, 2, w.cmbPlayType[2]->List(1)); // the punting team, the ball now the other's
        choose(w, 1, QStringLiteral("Distance"));
        QCOMPARE(analysisColumn(w, 0), (QStringList{"<10", "Totals"}));
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).mid(3, 2), (QStringList{"1", "4"}));
        choose(w, 1, QStringLiteral("Plays"));
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).mid(3, 2), (QStringList{"1", "4"}));
        choose(w, 1, QStringLiteral("Kicking"));
        QCOMPARE(analysisRowOf(w, QStringLiteral("Punt")).mid(3, 2), (QStringList{"1", "40"}));
        closeGame(l, w);
    }

    // A punt blocked 5 yards behind the line is a punt of no yards in the kicking report, as the
    // punter's posted figures have it; a punt kicked away keeps its yards beside it.
    void aBlockedPuntIsAPuntOfNoYards()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry entry(w);
        situation(w, QStringLiteral("4th"), QStringLiteral("7"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        entry.type(Punt);
        entry.carrier(QStringLiteral("3"));
        entry.ball(QStringLiteral("25:L"));
        entry.result(QStringLiteral("Punted"));
        entry.result(QStringLiteral("Blocked"));
        entry.submit();
        QCOMPARE(gridRow(w, w.GridEvents->model().rows() - 2).value(10), QStringLiteral("-5"));
        w.HScroll2SwapTeams.setValue(1); // the ball back to the punting team for its next punt
        situation(w, QStringLiteral("4th"), QStringLiteral("9"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        entry.type(Punt);
        entry.result(QStringLiteral("Return"), false); // chosen for the receivers by the first punt
        entry.carrier(QStringLiteral("3"));
        entry.ball(QStringLiteral("30:R"));
        entry.result(QStringLiteral("Punted"));
        entry.submit();

        w.cmdScout.userClick();
        choose(w, 2, w.cmbPlayType[2]->List(1)); // the punting team, the ball now the other's
        choose(w, 1, QStringLiteral("Kicking"));
        QCOMPARE(analysisRowOf(w, QStringLiteral("Punt")).mid(3, 3), (QStringList{"2", "40", "20.0"}));
        closeGame(l, w);
    }

    // The return of an interception or of a lost fumble is no play from scrimmage: the returning
    // team's calls, formations, distances and players count only its run that follows, though the
    // return's row carries a first and ten; the returns report still shows it.
    void turnoverReturnsAreNoPlays_data()
    {
        QTest::addColumn<QString>("turnover");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("returnType");
        for (const char *kind : {"Plays", "Formations", "Distance", "Players"}) {
            QTest::newRow(qPrintable(QStringLiteral("interception, ") + QLatin1String(kind)))
                << "Intercepted" << kind << "Int Return";
            QTest::newRow(qPrintable(QStringLiteral("fumble, ") + QLatin1String(kind)))
                << "Fumble/Lost" << kind << "Fumble Return";
        }
    }
    void turnoverReturnsAreNoPlays()
    {
        QFETCH(QString, turnover);
        QFETCH(QString, kind);
        QFETCH(QString, returnType);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry entry(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        if (turnover == QLatin1String("Intercepted")) {
            entry.type(Pass);
            entry.qb(QStringLiteral("7"));
            entry.carrier(QStringLiteral("84"));
            entry.ball(QStringLiteral("45:L"));
        } else {
            entry.type(Run);
            entry.carrier(QStringLiteral("22"));
            entry.ball(QStringLiteral("33:L"));
            entry.result(QStringLiteral("Gain"));
        }
        entry.result(turnover);
        entry.tackler(QStringLiteral("24"), 2);
        entry.submit();
        // The return, set up by the turnover: its yards toward the other goal line.
        const QString from = w.txtLocation[0]->Text();
        entry.ball(QString::number(int(NumText::Val(from)) - 10) + QStringLiteral(":L"));
        entry.submit();
        QCOMPARE(gridRow(w, w.GridEvents->model().rows() - 1).value(9), returnType);
        entry.type(Run);
        entry.carrier(QStringLiteral("21"));
        entry.ball(QString::number(int(NumText::Val(w.txtLocation[0]->Text())) - 4) + QStringLiteral(":L"));
        entry.result(QStringLiteral("Gain"));
        entry.submit();

        w.cmdScout.userClick();
        choose(w, 2, w.cmbPlayType[2]->List(0)); // the returning team, with the ball
        choose(w, 1, kind);
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).mid(3, 2), (QStringList{"1", "4"}));
        choose(w, 1, QStringLiteral("Returns"));
        QCOMPARE(analysisRowOf(w, returnType).mid(3, 2), (QStringList{"1", "10"}));
        closeGame(l, w);
    }

    // A missed field goal run back for a touchdown: the returning team scored, so the kicking
    // team's analysis gives its field goal return no points.
    void fieldGoalReturnTouchdownIsNoKickersPoints()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        PanelEntry entry(w);
        entry.ball(QStringLiteral("5:R"));
        entry.carrier(QStringLiteral("3"));
        entry.submit();
        entry.ball(QStringLiteral("30:R"));
        entry.carrier(QStringLiteral("21"));
        entry.submit();
        situation(w, QStringLiteral("4th"), QStringLiteral("8"), QStringLiteral("25:L"), QStringLiteral("25:L"));
        entry.type(FieldGoal);
        entry.result(QStringLiteral("Missed"));
        entry.result(QStringLiteral("Return"));
        entry.carrier(QStringLiteral("24"));
        entry.result(QStringLiteral("TouchDown"));
        entry.submit();
        QCOMPARE(w.txtScore[size_t(w.offenceTeam() == 0 ? 0 : 1)]->Text(), QStringLiteral("6"));

        w.cmdScout.userClick();
        const QString kickers = w.lblOffensiveTeam[1]->Caption(); // the ball now ours
        choose(w, 2, kickers);
        QCOMPARE(w.cmbPlayType[2]->Text(), kickers);
        choose(w, 1, QStringLiteral("Returns"));
        choose(w, 3, QStringLiteral("Totals"));
        const int points = int(analysisRow(w, 0).indexOf(QStringLiteral("PTS")));
        QVERIFY(points > 0);
        const QStringList totals = analysisRowOf(w, QStringLiteral("Totals"));
        QCOMPARE(totals.value(3), QStringLiteral("2")); // the kick return and the field goal's
        QCOMPARE(totals.value(points), QStringLiteral("0"));
        closeGame(l, w);
    }

    // A missed field goal's return entered as its own play, run back all the way: the points
    // stand in the rows of the returning team, whose play it is.
    void fieldGoalReturnOnItsOwnIsTheReturnersPoints()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        PanelEntry entry(w);
        entry.ball(QStringLiteral("5:R"));
        entry.carrier(QStringLiteral("3"));
        entry.submit();
        entry.ball(QStringLiteral("30:R"));
        entry.carrier(QStringLiteral("21"));
        entry.submit();
        situation(w, QStringLiteral("4th"), QStringLiteral("8"), QStringLiteral("25:L"), QStringLiteral("25:L"));
        entry.type(FieldGoal);
        entry.result(QStringLiteral("Missed"));
        entry.carrier(QStringLiteral("9"));
        entry.submit();
        QCOMPARE(w.offenceTeam(), 0);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("2:L"), QStringLiteral("2:L"));
        entry.type(FieldGoal);
        entry.result(QStringLiteral("Attempted"), false);
        entry.result(QStringLiteral("Return"));
        entry.carrier(QStringLiteral("24"));
        entry.result(QStringLiteral("TouchDown"));
        entry.submit();
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("6"));

        w.cmdScout.userClick();
        const QString returners = w.lblOffensiveTeam[0]->Caption();
        choose(w, 2, returners);
        QCOMPARE(w.cmbPlayType[2]->Text(), returners);
        choose(w, 1, QStringLiteral("Returns"));
        choose(w, 3, QStringLiteral("Totals"));
        const int points = int(analysisRow(w, 0).indexOf(QStringLiteral("PTS")));
        QVERIFY(points > 0);
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).value(points), QStringLiteral("6"));
        closeGame(l, w);
    }

    // A formation of a very long name keeps the figures within reach: the fixed name column
    // takes at most half the grid, so the columns beside it scroll into view.
    void aLongNameLeavesTheFiguresInReach()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString name = QStringLiteral("Triple Option Counter Trey Boot Naked Reverse Pass Back To The Quarterback "
                                            "Who Throws Deep Across The Field To The Tight End On A Wheel Route");
        playTextEditor(l.f.t.app(), name + QStringLiteral("\r\nshotgun\r\n"), [](frmDefault &) {});
        w.cmbFormation.userChoose(w.cmbFormation.ListCount() - 1);
        QCOMPARE(w.cmbFormation.List(0), name);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("34:L"));
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"), QStringLiteral("22 Runner"));
        w.cmbFormation.setText(name);
        submit(w);
        w.cmdScout.userClick();
        choose(w, 1, QStringLiteral("Formations"));
        QCOMPARE(analysisRowOf(w, name).value(3), QStringLiteral("1"));
        const GridModel &grid = w.gridCodes->model();
        QCOMPARE(grid.fixedCols(), 1);
        const int width = w.gridCodes->widthTwips();
        QVERIFY(grid.colWidth(0) <= width / 2 + 15);
        QVERIFY(grid.colWidth(0) + grid.colWidth(3) < width);
        closeGame(l, w);
    }

    // Scouting's penalty report files a defensive foul under the defender in the "Penalty on"
    // box, with its yards: an offside by 44 and a personal foul by 55 of the other team.
    void penaltyReportByDefender()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        const auto foul = [&](const QString &side, const QString &penalty, const QString &player) {
            e.type(6);
            e.result(side);
            for (int i = 0; i < w.lstPenalty.ListCount(); ++i)
                if (w.lstPenalty.List(i) == penalty)
                    w.lstPenalty.userClick(i);
            if (side == QLatin1String("Penalty O"))
                e.carrier(player);
            else
                e.tackler(player);
            submit(w);
        };
        foul(QStringLiteral("Penalty O"), QStringLiteral("False Start"), QStringLiteral("88"));
        foul(QStringLiteral("Penalty D"), QStringLiteral("Offsides"), QStringLiteral("44"));
        foul(QStringLiteral("Penalty D"), QStringLiteral("Personal Foul"), QStringLiteral("55"));
        w.cmdScout.userClick();
        choose(w, 1, QStringLiteral("Penalty"));
        choose(w, 2, QStringLiteral("Lakeview"));
        QCOMPARE(analysisRowOf(w, QStringLiteral("44 Player")).mid(3, 2), (QStringList{"1", "5"}));
        QCOMPARE(analysisRowOf(w, QStringLiteral("55 Player")).mid(3, 2), (QStringList{"1", "15"}));
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).mid(3, 2), (QStringList{"2", "20"}));
        QCOMPARE(w.gridCodes->model().rows(), 4);
        closeGame(l, w);
    }

    // The plays counted per player and in total; the other team has none; a formation chosen
    // while the panel shows counts only its plays.
    void analysisOfTheGame()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        threePlays(w);
        w.cmdScout.userClick();
        const GridModel &grid = w.gridCodes->model();
        QCOMPARE(grid.fixedRows(), 1);
        QCOMPARE(grid.fixedCols(), 1);
        const QStringList totals = analysisRowOf(w, QStringLiteral("Totals"));
        QVERIFY(!totals.isEmpty());
        QCOMPARE(totals.mid(1, 8), (QStringList{QStringLiteral("100%"), QStringLiteral("33%"), QStringLiteral("3"),
                                                QStringLiteral("23"), QStringLiteral("7.7"), QStringLiteral("2"),
                                                QStringLiteral("11"), QStringLiteral("5.5")}));
        QCOMPARE(totals.value(11), QStringLiteral("1-1"));
        QCOMPARE(totals.value(20), QStringLiteral("1"));

        // The other team's plays: none yet.
        choose(w, 2, w.cmbPlayType[2]->List(1));
        QCOMPARE(w.AnalysedTeamAbbrev, w.lblAbb[1]->Caption());
        QCOMPARE(grid.rows(), 1);
        QCOMPARE(grid.fixedRows(), 0);
        choose(w, 2, w.cmbPlayType[2]->List(0));

        // The formation list filters while the panel shows.
        w.cmbFormation.setText(QStringLiteral("Shotgun"));
        w.cmbFormation_Click();
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).value(3), QStringLiteral("1"));
        w.cmbFormation.setText(QStringLiteral("Formation"));
        w.cmbFormation_Click();
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).value(3), QStringLiteral("3"));
        closeGame(l, w);
    }

    // The ball changes hands by the swap arrows while the analysis shows: the team selector still
    // lists the teams in the old order, and the team picked by its name is analysed, not the one
    // that now stands at its place (the own team's three plays, not the opponent's none).
    void aTeamPickedAfterASwapIsTheTeamNamed()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        threePlays(w);
        w.cmdScout.userClick();
        const QString own = w.cmbPlayType[2]->List(0), other = w.cmbPlayType[2]->List(1);
        w.HScroll2SwapTeams.userStepUp();
        QCOMPARE(w.lblOffensiveTeam[0]->Caption(), other);
        choose(w, 2, other);
        choose(w, 2, own);
        QCOMPARE(w.cmbPlayType[2]->Text(), own);
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).mid(3, 2), (QStringList{"3", "23"}));
        choose(w, 2, other);
        QCOMPARE(w.gridCodes->model().rows(), 1);
        closeGame(l, w);
    }

    // A time-out and the drive's end a punt writes are rows of the event grid but no plays: in
    // every report the plays of the rows add up to the totals, and no row counts them.
    void timeOutsAndDrivesAreNoPlays()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        threePlays(w);
        w.cmdTOL[0]->userClick();
        situation(w, QStringLiteral("4th"), QStringLiteral("3"), QStringLiteral("53:L"), QStringLiteral("33:R"));
        describe(w, Punt, {QStringLiteral("Punted")}, QStringLiteral("40"), QStringLiteral("9 Punter"));
        submit(w);
        const GridModel &events = w.GridEvents->model();
        QStringList types;
        for (int r = 1; r < events.rows(); ++r)
            types << events.textMatrix(r, 9);
        QVERIFY(types.contains(QStringLiteral("TimeOut")) && types.contains(QStringLiteral("Punted")));

        w.cmdScout.userClick();
        choose(w, 2, w.cmbPlayType[2]->List(1)); // the punting team, now without the ball
        for (const char *kind : {"Plays", "Formations", "Distance"}) {
            choose(w, 1, QString::fromLatin1(kind));
            int plays = 0, yards = 0;
            for (int r = 1; r < w.gridCodes->model().rows(); ++r) {
                const QStringList row = analysisRow(w, r);
                if (row.value(0) != QLatin1String("Totals")) {
                    plays += row.value(3).toInt();
                    yards += row.value(4).toInt();
                }
            }
            const QStringList totals = analysisRowOf(w, QStringLiteral("Totals"));
            QVERIFY2(!totals.isEmpty(), kind);
            QCOMPARE(plays, totals.value(3).toInt());
            QCOMPARE(yards, totals.value(4).toInt());
        }
        // The formations: the three plays from scrimmage called with none on the list; the punt is
        // no call, and the drive's 23 yards are those of its plays.
        choose(w, 1, QStringLiteral("Formations"));
        QCOMPARE(analysisRowOf(w, QStringLiteral("Other")).mid(3, 2), (QStringList{"3", "23"}));
        QCOMPARE(analysisRowOf(w, QStringLiteral("Totals")).mid(3, 2), (QStringList{"3", "23"}));
        closeGame(l, w);
    }

    // Auto Sort Stats orders the rows by "Att" in the Totals view only; a double click sorts the
    // column clicked, the "Player" column rising; a click selects the row from column 2 on.
    void sortingAndSelecting()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        threePlays(w);
        w.mnuSort->setChecked(true);
        w.cmdScout.userClick();
        GridModel &grid = w.gridCodes->model();
        QStringList att = analysisColumn(w, 3);
        QStringList sorted = att;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return a.toDouble() > b.toDouble();
        });
        QCOMPARE(att, sorted);
        QCOMPARE(grid.selStartRow(), 1);
        QCOMPARE(grid.selEndRow(), grid.rows() - 1);

        // A double click on a name in the fixed first column sorts by the names.
        GridView &view = *w.gridCodes;
        view.sync();
        const QRect cell = view.cellRectTwips(2, 0);
        const QPoint at(twipsToPixels(cell.x()) + twipsToPixels(cell.width()) / 2,
                        twipsToPixels(cell.y()) + twipsToPixels(cell.height()) / 2);
        QWidget *under = view.childAt(at);
        QVERIFY(under);
        QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFrom(&view, at));
        const QStringList names = analysisColumn(w, 0);
        QStringList rising = names;
        std::stable_sort(rising.begin(), rising.end(),
                         [](const QString &a, const QString &b) { return a.at(0) < b.at(0); });
        QCOMPARE(names, rising);
        QCOMPARE(grid.rows(), att.size() + 1);

        grid.setRow(1);
        w.gridCodes_Click();
        QCOMPARE(grid.selStartCol(), 2);
        QCOMPARE(grid.selEndCol(), 26);
        QCOMPARE(grid.selStartRow(), 1);
        QCOMPARE(grid.selEndRow(), 1);
        closeGame(l, w);
    }

    // The event grid's widths, measured a row at a time, equal those of measuring every cell,
    // after plays and after an undo; past 20 rows the spare width is no longer shared out.
    void eventGridFitEqualsAFullMeasure()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        GridModel &grid = w.GridEvents->model();
        const auto widths = [&] {
            QList<int> out;
            for (int c = 0; c < grid.cols(); ++c)
                out << grid.colWidth(c);
            return out;
        };
        const auto fullFit = [&] {
            w.m_fitRows = 0;
            w.FitEventGridColumns();
            return widths();
        };
        threePlays(w);
        const QList<int> stepwise = widths();
        QCOMPARE(fullFit(), stepwise);
        QCOMPARE(grid.fixedRows(), 1);

        l.prompts().answerMsg(Answer::OK);
        w.cmdClock[3]->userClick();
        const QList<int> afterUndo = widths();
        QCOMPARE(fullFit(), afterUndo);

        for (int i = 0; i < 18; ++i) {
            describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("1"), QStringLiteral("22 Runner"));
            submit(w);
        }
        QVERIFY(grid.rows() >= 20);
        const QList<int> long_ = widths();
        QCOMPARE(fullFit(), long_);
        // Measured only: each column is its widest cell and the margin, nothing shared out.
        int widest = 0;
        for (int r = 0; r < grid.rows(); ++r)
            widest = std::max(widest, w.GridEvents->cellWidthTwips(grid.textMatrix(r, 11)));
        QCOMPARE(grid.colWidth(11), widest + 40);
        closeGame(l, w);
    }

    // Plays entered while the worksheet was small keep their whole texts once it is enlarged:
    // the grid's font grows with the window, and the next fit measures every row in it.
    void eventGridFitAfterAResize()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        GridModel &grid = w.GridEvents->model();
        const QSize start = w.size();
        // As on a screen smaller than the window as designed.
        w.face->setMinimumSize(1, 1);
        w.setMinimumSize(1, 1);
        QCoreApplication::processEvents();
        w.resize(start * 0.6);
        QCoreApplication::processEvents();
        const double smallFont = grid.fontSize();
        QVERIFY(smallFont < 8);
        threePlays(w);
        w.resize(start);
        QCoreApplication::processEvents();
        QVERIFY(grid.fontSize() > smallFont);
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("1"), QStringLiteral("22 Runner"));
        submit(w);
        QList<int> fitted;
        for (int c = 0; c < grid.cols(); ++c)
            fitted << grid.colWidth(c);
        int widest = 0;
        for (int r = 0; r < grid.rows(); ++r)
            widest = std::max(widest, w.GridEvents->cellWidthTwips(grid.textMatrix(r, 11)));
        QVERIFY(grid.colWidth(11) >= widest + 40);
        w.m_fitRows = 0;
        w.FitEventGridColumns();
        for (int c = 0; c < grid.cols(); ++c)
            QCOMPARE(grid.colWidth(c), fitted[c]);
        closeGame(l, w);
    }

    // A click on a play: without a video it selects the row and shows no button; with one the
    // button stands over the row's first cells, holding its E-Time, and plays from there.
    void playClickJumpsTheVideo()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        threePlays(w);
        GridModel &grid = w.GridEvents->model();
        grid.setTextMatrix(2, 18, QStringLiteral("1:35"));
        w.GridEvents->sync();
        grid.setRow(2);
        w.GridEvents_Click();
        QVERIFY(!w.lblVideo.Visible());
        QVERIFY(w.GridEvents->toolTip().isEmpty());
        QCOMPARE(grid.selStartRow(), 2);
        QCOMPARE(grid.selEndRow(), 2);
        QCOMPARE(grid.selStartCol(), grid.fixedCols());
        QCOMPARE(grid.selEndCol(), grid.cols() - 1);

        QFile file(l.path(QStringLiteral("week3.mpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        w.setVideoFile(file.fileName());
        grid.setRow(2);
        w.GridEvents_Click();
        QVERIFY(w.lblVideo.Visible());
        QCOMPARE(w.lblVideo.Caption(), QStringLiteral("< Play >"));
        QCOMPARE(w.lblVideo.Tag(), QStringLiteral("1:35"));
        QCOMPARE(w.GridEvents->toolTip(), QStringLiteral("Click > for Video:1:35"));
        const QRect cell = w.GridEvents->cellRectTwips(2, 0);
        QCOMPARE(w.lblVideo.Top(), w.GridEvents->topTwips() + cell.top());

        w.lblVideo_Click();
        auto &player = dynamic_cast<FakeMediaPlayer &>(w.videoWindow().player());
        QVERIFY(player.calls().contains(QStringLiteral("position 95")));
        QCOMPARE(player.calls().last(), QStringLiteral("play"));

        // A double click selects the newest play and leaves the button where it is.
        w.GridEvents_DblClick();
        QCOMPARE(grid.selStartRow(), grid.rows() - 1);
        QVERIFY(w.lblVideo.Visible());
        w.videoWindow().close();
        closeGame(l, w);
    }

    // In tablet mode Alt takes the current column to the far right, and from there back to 0.
    void altWalksTheColumnsInTabletMode()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        GridModel &grid = w.GridEvents->model();
        w.mnuTabletMode[1]->setChecked(true);
        grid.setCol(3);
        int alt = KeyCode::Menu;
        w.GridEvents_KeyDown(alt, 0);
        QCOMPARE(grid.col(), 19);
        w.GridEvents_KeyDown(alt, 0);
        QCOMPARE(grid.col(), 0);
        w.mnuTabletMode[1]->setChecked(false);
        w.GridEvents_KeyDown(alt, 0);
        QCOMPARE(grid.col(), 0);
        closeGame(l, w);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveScout)
#include "tst_livescout.moc"
