/*
 * Feeds the play engine filled-in entry panels and game states, and checks the texts, marks and
 * counters that come back. entry() and secondQuarter() build the two inputs, tableRow() lays one
 * table row over them, and submitPlay() then changes the state in place and returns a
 * PlaySubmission. Tests of a whole turn hand the same state on to advanceDownAndDistance(), call
 * swapColumns() if the ball changed hands, and finish with undoEntry(). That order matters,
 * because undoing works from the log lines and grid rows that submitting wrote. The big table of
 * plays_data() serves twice, for the expected outputs and for the round trip through undo.
 */
#include "live/playengine.h"

#include <QTest>

namespace {

// The result lists of the play-type buttons, in list order.
const QStringList &resultList(int playType)
{
    // Built on the first call and kept, so the returned reference stays valid for the whole run. A
    // name's place in its list is the number that goes into selectedResults, and the empty name in
    // the run list holds place 4 so that "Sacked" stays at 5. Moving an entry would shift
    // positions that the table expects back, such as 14 for the touchback of a punt.
    static const QStringList lists[8] = {
        {"No Gain", "Gain", "1st Down", "Loss", "", "Sacked", "TouchDown", "Extra Point", "Safety", "Fumble/Rec",
         "Fumble/Lost", "Fumbled Snap", "Ran OB", "Kneel"},
        {"Incomplete", "Complete", "1st Down", "Sacked", "Dropped", "BrokenUp", "TouchDown", "Extra Point", "Safety",
         "Fumble/Rec", "Fumble/Lost", "Fumbled Snap", "Intercepted", "QB Spike", "Ran OB"},
        {"Punted", "Fake", "1st Down", "Bad Snap", "Blocked", "Out of bounds", "TouchDown", "Sacked", "Inside 20",
         "Return", "Fair Catch", "Fumble/Rec", "Fumble/Lost", "Safety", "Touch Back", "Downed"},
        {"Kicked", "On Sides", "Out of bounds", "Touch Back", "Safety", "Fair Catch", "TouchDown", "Fumble/Rec",
         "Fumble/Lost", "Return"},
        {"Attempted", "Good", "Missed", "Blocked", "Fake", "Fair Catch", "TouchDown", "Fumble/Rec", "Fumble/Lost",
         "Return"},
        {"Attempted", "Good", "Missed", "Blocked", "Bad Snap", "Bad Hold"},
        {"Penalty O", "Penalty D", "1st Down"},
        {"1st Down", "TouchDown", "Fumble Return", "Missed Tackle", "Big Pass", "Big Run", "QB Spike",
         "Caused Fumbles", "Tackle for Loss", "Interception Return"},
    };
    // playType is used as the index just as it comes, so callers have to pass 0 to 7.
    return lists[playType];
}

// The entry panel with the named results chosen (given in list order, as the panel tags them).
SubmitInput entry(int playType, const QStringList &results)
{
    // Fields not set below keep the defaults of SubmitInput, among them the yards, the ball
    // carrier, the tacklers, the field length and the visibility of formation and defense. A test
    // that varies one of these sets it on the returned copy.
    SubmitInput in;
    in.playType = playType;
    // The tag starts with a colon and gets one after each name, so a result can be found as a
    // whole word between colons: {"Complete", "1st Down"} gives ":Complete:1st Down:" together
    // with the positions 1 and 2.
    in.resultsTag = QStringLiteral(":");
    for (const QString &name : results) {
        in.resultsTag += name + QLatin1Char(':');
        // A name missing from the list, such as "Spike (stop clock)", gives -1 and goes into the
        // tag alone. The spike row relies on this to show that the words of the tag are enough to
        // find the kind of play.
        const int position = int(resultList(playType).indexOf(name));
        if (position >= 0)
            in.selectedResults.push_back(position);
    }
    in.quarterback = QStringLiteral("12 Brady");
    // One neutral caption for all three boxes. The captions steer the wording: with "Intercepted"
    // or "Recovered" over the third box the defence line names an interception or a recovery, and
    // with this text it falls back on the tag T3.
    in.tackle1Caption = in.tackle2Caption = in.turnoverCaption = QStringLiteral("Tackled by");
    in.play = QStringLiteral("Dive");
    in.formation = QStringLiteral("I");
    in.defense = QStringLiteral("4-3");
    // This text stands for no blitz chosen, so the blitz cell of the rows in plays_data() holds
    // just a blank.
    in.blitz = QStringLiteral("Bltz");
    in.elapsedTime = QStringLiteral("3:05");
    // The two values of a try differ on purpose in their effect: from 7 points a kicked try leads
    // to 8 and a run or pass to 9, so a mix-up of the two shows in the score.
    in.kickedPatPoints = 1;
    in.runPassPatPoints = 2;
    // With these three values the clock conditions are met, so whether pressClock comes back set
    // depends on the kind of play alone. clockStop() turns them off one at a time.
    in.autoStartStopClock = true;
    in.clockNotStarted = false;
    in.clockRunning = true;
    return in;
}

// Team 0 ("HT") has the ball in the second quarter, attacking right, 7 to 3 up, third play of
// its second possession.
LiveGameState secondQuarter()
{
    // The side on offence, the turnovers, the time-outs and the points by period are left at their
    // defaults. The tests count on these meaning team 0 on offence and "0" in the period entries.
    LiveGameState s;
    // Column 0 of the paired fields belongs to the team with the ball, not to a fixed team. The
    // two agree here because team 0 is on offence; swapColumns() is what makes them differ.
    s.teamAbbrev = {"HT", "Opp"};
    s.quarter = "2";
    s.gameClock = "10:30";
    s.down = "2nd";
    s.toGo = "7";
    // Spots are a yard number and a half of the field. The left half is the one of "HT", so 30:L
    // appears as HT:30 in sentences and grid cells, and 30:R as Opp:30.
    s.ballFrom = "30:L";
    s.ballTo = "34:L";
    // False puts the goal under attack on the right, which decides how a spot is measured: a field
    // goal from 20:R has 20 yards to that goal, one from 45:L has 55.
    s.firstDirectionDown = false;
    s.score = {"7", "3"};
    // The 2 of the team on offence is the last cell of the play and drive rows expected below.
    s.possessions = {"2", "1"};
    s.plays = {"20", "18"};
    s.firstDowns = {"5", "4"};
    s.drivePlays = "3";
    s.driveYards = "25";
    s.driveTime = "1:15";
    // The first two logs belong to the two teams, newest entry on top. "A" and "B" stand for older
    // entries, so a test can see that new lines went above them and that undo stopped in front of
    // them.
    s.logs = {"A", "B", ""};
    // The titles take index 0, so the first play lands at index 1, and that index is also the
    // number in its first cell.
    s.eventGrid = {eventGridTitles()};
    return s;
}

// Packs the counters into one string so that a table row can state them in a single column. The
// order is drive plays, drive yards, the offence's plays, both scores, down and distance, then the
// period entries that were touched: "4,29,21,7,3,2nd,7 p2= 0;" after a run of 4.
QString tallies(const LiveGameState &s)
{
    QString text = QStringList{s.drivePlays, s.driveYards, s.plays[0], s.score[0], s.score[1], s.down, s.toGo}.join(
                       QLatin1Char(','))
        + QStringLiteral(" p");
    // Ten entries, five for each team: 0 to 4 belong to team 0 and 5 to 9 to the other, whoever
    // has the ball. A safety against team 0 in the second quarter therefore shows as "p7= 2;". The
    // comparison is with the exact text "0", so an entry rewritten as " 0" is listed too.
    for (int i = 0; i < 10; ++i)
        if (s.pointsByPeriod[size_t(i)] != QLatin1String("0"))
            text += QString::number(i + 1) + QLatin1Char('=') + s.pointsByPeriod[size_t(i)] + QLatin1Char(';');
    return text;
}

QString marks(const PlaySubmission &p)
{
    // arg() fills the lowest marker still open, so the order of these calls is the order in the
    // string. The three turnover marks stand together without blanks: 100 is an interception, 010
    // a lost fumble, 001 a missed field goal. An unselectResult of -1 means that no result is to
    // be cleared.
    return QStringLiteral("%1 %2 %3%4%5 %6 %7 %8")
        .arg(p.kickFollowUp)
        .arg(p.playCountStep)
        .arg(p.interceptedMark)
        .arg(p.fumbleLostMark)
        .arg(p.fieldGoalMissedMark)
        .arg(p.unselectResult)
        .arg(p.driveEndCode)
        .arg(p.pressClock ? 1 : 0);
}

// The entry panel and the situation of the current row of the table of plays.
void tableRow(SubmitInput &in, LiveGameState &state)
{
    // QFETCH looks up the column in the current data row, so it also works in this helper, but
    // only while a test runs whose table has these column names with exactly these types. Both
    // callers get their columns from plays_data().
    QFETCH(int, playType);
    QFETCH(QStringList, results);
    QFETCH(QString, yards);
    QFETCH(QString, carrier);
    QFETCH(QStringList, tacklers);
    QFETCH(QStringList, captions);
    QFETCH(QString, penalty);
    QFETCH(QStringList, situation);
    in = entry(playType, results);
    in.yards = yards;
    in.ballCarrier = carrier;
    // A row may name fewer tacklers than there are boxes; the rest stay at their default. An empty
    // name inside the list keeps the later ones in their boxes, as {"", "", "52 Fox"} does for the
    // third.
    for (int i = 0; i < int(tacklers.size()); ++i)
        in.tacklers[size_t(i)] = tacklers[i];
    // No captions means that the ones from entry() stay. A row that gives captions has to give all
    // three, since they are read by position.
    if (!captions.isEmpty()) {
        in.tackle1Caption = captions[0];
        in.tackle2Caption = captions[1];
        in.turnoverCaption = captions[2];
    }
    in.penaltyTag = penalty;
    // Only down, distance and the two spots come from the row. The rest is the same for all rows,
    // so their tallies can be read from one start: 3 plays and 25 yards in the drive, 20 plays, 7
    // to 3.
    state = secondQuarter();
    state.down = situation[0];
    state.toGo = situation[1];
    state.ballFrom = situation[2];
    state.ballTo = situation[3];
}

// The points by period as numbers: a period entry is written " 0" once a play passed it.
QList<double> periodValues(const LiveGameState &s)
{
    // A play and its undo turn an untouched "0" into " 0", which differs as text but not as a
    // score. Converting to numbers ignores the leading blank, so the undo tests compare points and
    // not spelling.
    QList<double> values;
    for (const QString &points : s.pointsByPeriod)
        values << points.toDouble();
    return values;
}

// What the window's swap of teams does to the columns: the team with the ball goes to column 0.
void swapColumns(LiveGameState &s)
{
    // The side is flipped together with the columns. If one moved without the other, the engine
    // would credit counters to the wrong team or write to the wrong log.
    s.offenceSide = s.offenceSide == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    // The logs, the grid and the points by period are missing here because they are kept by team
    // and stay put when the ball changes hands. A new pair kept by column in the state has to join
    // this list, or the undo round trips would compare it the wrong way round.
    for (auto *pair : {&s.possessions, &s.firstDowns, &s.score, &s.plays, &s.possessionTime, &s.turnovers,
                       &s.timeOuts, &s.teamAbbrev})
        std::swap((*pair)[0], (*pair)[1]);
}

} // namespace

// Qt Test runs the private slots as tests and calls the slot of the same name with _data first to
// fill the table. The class has no fields and the tests build their own states, so none depends on
// another having run.
class TestPlayEngine : public QObject {
    Q_OBJECT
private slots:
    // Every kind of play from the same situation: its two log lines, its sentence, its grid rows,
    // its working marks and what it did to the counters.
    void plays_data()
    {
        // The column types have to match the types in QFETCH exactly, and each row below must
        // stream its values in this order; otherwise the test stops at run time, not at compile
        // time.
        QTest::addColumn<int>("playType");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QStringList>("tacklers");
        QTest::addColumn<QStringList>("captions"); // lblTackle1, lblTackle2, lblTurnover; empty for the default
        QTest::addColumn<QString>("penalty");
        QTest::addColumn<QStringList>("situation"); // down, to go, FROM, TO
        QTest::addColumn<QString>("offence");
        QTest::addColumn<QString>("defence");
        QTest::addColumn<QString>("sentence");
        // The cells run in this order: number, team, quarter, clock, both scores, down, distance,
        // spot, type word, yards, sentence, tacklers, play, formation, defense, blitz, player
        // number, elapsed time, possession. The scores are those after the play.
        QTest::addColumn<QString>("row"); // cells joined by "|"
        QTest::addColumn<QString>("driveRow");
        // The drive end code reads TD in rows where no drive row is expected as well, so by itself
        // it does not say that a drive ended; an empty driveRow does.
        QTest::addColumn<QString>("marks"); // kick, count step, int/fum/missed, unselect, drive end, clock
        QTest::addColumn<QString>("tallies");

        // Shared by the rows in which the spots do not matter. Where the yards differ from the 4
        // between these spots, the row shows that the engine takes the entered yards and does not
        // work them out from FROM and TO.
        const QStringList normal{"2nd", "7", "30:L", "34:L"};
        const QStringList none;
        // Quarter, clock, down and distance as they were before the play. Rows with another down
        // or distance write their own prefix out in full.
        const QString prefix = "Q2 @ 10:30 >2nd & 7 >";
        // Play, formation, defense and blitz as entry() chooses them, the last a single blank
        // because no blitz was picked.
        const QString tail = "|Dive|I|4-3| |";

        // The plain case against which the others can be read: a gain of 4 takes the drive from 25
        // to 29 yards and from 3 to 4 plays, and the team from 20 to 21 plays. The second-quarter
        // entry is rewritten as " 0" although nobody scored.
        QTest::newRow("run")
            << 0 << QStringList{"Gain"} << "4" << "22 Smith" << QStringList{"55 Jones"} << none << "" << normal
            << prefix + "Rush: yards = 4 >22 Smith:Play:Dive:From:30:L:To:34:L:Gain:"
            << prefix + "Rush >Tackled by:55 Jones: Dyds = 4:Gain:" << "22 Smith rush for 4 yards to the HT:34"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Rush|4|22 Smith rush for 4 yards to the HT:34|55 Jones" + tail
                   + "22|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,29,21,7,3,2nd,7 p2= 0;";
        // The second tackler is tagged T2 in the defence line but follows a bare colon in the
        // grid. The penalty comes after the results in both log lines and, behind a comma, ends
        // the sentence.
        QTest::newRow("pass complete for a first down, two tacklers and a penalty")
            << 1 << QStringList{"Complete", "1st Down"} << "12" << "80 Rice" << QStringList{"24 Lee", "31 Ray"}
            << none << "Holding:" << QStringList{"2nd", "7", "30:L", "42:L"}
            << prefix + "Pass: yards = 12 >80 Rice:QB:12 Brady:Play:Dive:From:30:L:To:42:L:Complete:1st Down:Holding:"
            << prefix + "Pass >Tackled by:24 Lee:T2:31 Ray: Dyds = 12:Complete:1st Down:Holding:"
            << "12 Brady pass complete to 80 Rice for 12 yards to HT:42, 1st Down:, Holding:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Pass|12|12 Brady pass complete to 80 Rice for 12 yards to HT:42, 1st "
               "Down:, Holding:|24 Lee:31 Ray"
                   + tail + "80|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,37,21,7,3,2nd,7 p2= 0;";
        // An empty first tackler box leaves "Tackled by:" without a name in the line and a leading
        // blank in the grid cell. The incomplete pass still counts as a play of the drive, 3 to 4,
        // with no yards added.
        QTest::newRow("incomplete pass")
            << 1 << QStringList{"Incomplete"} << "0" << "80 Rice" << QStringList{"", "", "21 Cole"} << none << ""
            << normal << prefix + "Pass: yards = 0 >80 Rice:QB:12 Brady:Play:Dive:From:30:L:To:34:L:Incomplete:"
            << prefix + "Pass >Tackled by::T3:21 Cole: Dyds = 0:Incomplete:" << "12 Brady pass incomplete to 80 Rice"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Pass|0|12 Brady pass incomplete to 80 Rice| 21 Cole" + tail + "80|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,25,21,7,3,2nd,7 p2= 0;";
        // With no ball carrier entered, the number column falls back on the quarterback's 12. The
        // caption "Sacked by" goes into the defence line as it is, and the loss is taken off the
        // drive: 25 - 6 = 19.
        QTest::newRow("sack")
            << 1 << QStringList{"Sacked"} << "-6" << "" << QStringList{"90 Kim"}
            << QStringList{"Sacked by", "Tackled by", "Tackled by"} << "" << QStringList{"2nd", "7", "30:L", "24:L"}
            << prefix + "Pass: yards = -6 >:QB:12 Brady:Play:Dive:From:30:L:To:24:L:Sacked:"
            << prefix + "Pass >Sacked by:90 Kim: Dyds = -6:Sacked:" << "12 Brady sacked on the HT:24, :Sacked:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Pass|-6|12 Brady sacked on the HT:24, :Sacked:|90 Kim" + tail
                   + "12|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,19,21,7,3,2nd,7 p2= 0;";
        // The caption of the third box makes 21 Cole the interceptor. The man in the first box is
        // left out of the defence line but kept in the grid cell. Neither play counter moves,
        // although the count step in the marks is 1, so the drive row closes with 3 plays and 25
        // yards.
        QTest::newRow("interception")
            << 1 << QStringList{"Intercepted"} << "0" << "80 Rice" << QStringList{"24 Lee", "", "21 Cole"}
            << QStringList{"Tackled by", "Tackled by", "Intercepted"} << "" << QStringList{"2nd", "7", "30:L", "45:L"}
            << prefix + "Pass: yards = 0 >80 Rice:QB:12 Brady:Play:Dive:From:30:L:To:45:L:Intercepted:"
            << prefix + "Pass >Intercepted:21 Cole: Dyds = 0:Intercepted:"
            << "12 Brady pass  to 80 Rice intercepted by 21 Cole on the HT:45, :Intercepted:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Pass|0|12 Brady pass  to 80 Rice intercepted by 21 Cole on the HT:45, "
               ":Intercepted:|24 Lee:21 Cole"
                   + tail + "80|3:05|2"
            << "2|HT|2|10:30|7|3||||Int|25| Drive: 3 plays, 25 yards, Top 1:15|||||||3:05|2" << "0 1 100 -1 Int 0"
            << "3,25,20,7,3,2nd,7 p2= 0;";
        // Unlike the interception, this play is counted and its yards are added before the drive
        // is closed: 4 plays and 25 + 2 = 27 yards. The empty first box drops "Tackled by" from
        // the defence line altogether.
        QTest::newRow("lost fumble, nobody in the first tackler box")
            << 0 << QStringList{"Fumble/Lost"} << "2" << "22 Smith" << QStringList{"", "", "52 Fox"}
            << QStringList{"Tackled by", "Tackled by", "Recovered"} << "" << QStringList{"2nd", "7", "30:L", "32:L"}
            << prefix + "Rush: yards = 2 >22 Smith:Play:Dive:From:30:L:To:32:L:Fumble/Lost:"
            << prefix + "Rush >Fumble Recovery:52 Fox: Dyds = 2:Fumble/Lost:"
            << "22 Smith rush for 2 yards to the HT:32, :Fumble/Lost:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Rush|2|22 Smith rush for 2 yards to the HT:32, :Fumble/Lost:| 52 Fox"
                   + tail + "22|3:05|2"
            << "2|HT|2|10:30|7|3||||Fum|27| Drive: 4 plays, 27 yards, Top 1:15|||||||3:05|2" << "0 1 010 -1 Fum 0"
            << "4,27,21,7,3,2nd,7 p2= 0;";
        // The same play with a name in the first box: tackle and recovery now both appear in the
        // defence line, and the grid joins the two names with a colon. The counters match the row
        // above.
        QTest::newRow("lost fumble after a tackle")
            << 0 << QStringList{"Fumble/Lost"} << "2" << "22 Smith" << QStringList{"55 Jones", "", "52 Fox"}
            << QStringList{"Tackled by", "Tackled by", "Recovered"} << "" << QStringList{"2nd", "7", "30:L", "32:L"}
            << prefix + "Rush: yards = 2 >22 Smith:Play:Dive:From:30:L:To:32:L:Fumble/Lost:"
            << prefix + "Rush >Tackled by:55 Jones:Fumble Recovery:52 Fox: Dyds = 2:Fumble/Lost:"
            << "22 Smith rush for 2 yards to the HT:32, :Fumble/Lost:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Rush|2|22 Smith rush for 2 yards to the HT:32, :Fumble/Lost:|55 "
               "Jones:52 Fox"
                   + tail + "22|3:05|2"
            << "2|HT|2|10:30|7|3||||Fum|27| Drive: 4 plays, 27 yards, Top 1:15|||||||3:05|2" << "0 1 010 -1 Fum 0"
            << "4,27,21,7,3,2nd,7 p2= 0;";
        // Six points go to the offence, 7 to 13, and to its second-quarter entry. No drive row is
        // written yet, because the try that follows closes the drive.
        QTest::newRow("touchdown run")
            << 0 << QStringList{"TouchDown"} << "10" << "22 Smith" << none << none << ""
            << QStringList{"2nd", "7", "10:R", "0:R"}
            << prefix + "Rush: yards = 10 >22 Smith:Play:Dive:From:10:R:To:0:R:TouchDown:"
            << prefix + "Rush >Tackled by:: Dyds = 10:TouchDown:"
            << "22 Smith rush for 10 yards to the Opp:0, :TouchDown:"
            << "1|HT|2|10:30|13|3|2nd-|7|Opp:10|Rush|10|22 Smith rush for 10 yards to the Opp:0, :TouchDown:| " + tail
                   + "22|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,35,21,13,3,2nd,7 p2= 6;";
        // The try adds its 1 point and closes the touchdown's drive, so the drive row comes out
        // here. A kicked try is not a play of the drive: the counts stay 3 and 20 and the step is
        // 0. Down and distance are blanked in the state and in the grid, while the log lines still
        // show "pat & 3".
        QTest::newRow("kicked try, good")
            << 5 << QStringList{"Good"} << "5" << "3 Kick" << none << none << ""
            << QStringList{"pat", "3", "3:R", "3:R"}
            << "Q2 @ 10:30 >pat & 3 >Extra Point: yards = 2.5 >3 Kick:Extra Point:Play:Dive:From:3:R:To:3:R:Good:"
            << "Q2 @ 10:30 >pat & 3 >Extra Point >Tackled by:: Dyds = 5:Good:" << "3 Kick Extra Point , :Good:"
            << "1|HT|2|10:30|8|3|-| |Opp:3|Extra Point|5|3 Kick Extra Point , :Good:| " + tail + "3|3:05|2"
            << "2|HT|2|10:30|8|3||||TD|30| Scoring Drive: 3 plays, 30 yards, Top 1:15|||||||3:05|2"
            << "0 0 000 -1 TD 1" << "3,30,20,8,3,, p2= 1;";
        // A miss leaves the score at 7 but still closes the drive as a scoring one, since the
        // touchdown before it did the scoring.
        QTest::newRow("kicked try, missed")
            << 5 << QStringList{"Missed"} << "0" << "3 Kick" << none << none << ""
            << QStringList{"pat", "3", "3:R", "3:R"}
            << "Q2 @ 10:30 >pat & 3 >Extra Point: yards = 2.5 >3 Kick:Extra Point:Play:Dive:From:3:R:To:3:R:Missed:"
            << "Q2 @ 10:30 >pat & 3 >Extra Point >Tackled by:: Dyds = 0:Missed:" << "3 Kick Extra Point , :Missed:"
            << "1|HT|2|10:30|7|3|-| |Opp:3|Extra Point|0|3 Kick Extra Point , :Missed:| " + tail + "3|3:05|2"
            << "2|HT|2|10:30|7|3||||TD|25| Scoring Drive: 3 plays, 25 yards, Top 1:15|||||||3:05|2"
            << "0 0 000 -1 TD 1" << "3,25,20,7,3,, p2= 0;";
        // A try by a run is worth 2 here, 7 to 9, and goes through the ordinary counting of runs:
        // 4 plays and 28 yards in the drive row. Down and distance stay "pat" and 3, where the
        // kicked try clears them.
        QTest::newRow("try by a run")
            << 0 << QStringList{"Extra Point"} << "3" << "22 Smith" << none << none << ""
            << QStringList{"pat", "3", "3:R", "0:R"}
            << "Q2 @ 10:30 >pat & 3 >Rush: yards = 3 >22 Smith:Play:Dive:From:3:R:To:0:R:Extra Point:"
            << "Q2 @ 10:30 >pat & 3 >Rush >Tackled by:: Dyds = 3:Extra Point:"
            << "22 Smith rush for 3 yards to the Opp:0, :Extra Point:"
            << "1|HT|2|10:30|9|3|pat-|3|Opp:3|Rush|3|22 Smith rush for 3 yards to the Opp:0, :Extra Point:| " + tail
                   + "22|3:05|2"
            << "2|HT|2|10:30|9|3||||TD|28| Scoring Drive: 4 plays, 28 yards, Top 1:15|||||||3:05|2"
            << "0 1 000 -1 TD 0" << "4,28,21,9,3,pat,3 p2= 2;";
        // The 2 points go to the other side: its score rises from 3 to 5 and its own
        // second-quarter entry, the seventh, takes them. The offence's entry is not touched, and
        // no drive row is written.
        QTest::newRow("safety")
            << 0 << QStringList{"Safety"} << "-2" << "22 Smith" << QStringList{"55 Jones"} << none << ""
            << QStringList{"2nd", "7", "2:L", "0:L"}
            << prefix + "Rush: yards = -2 >22 Smith:Play:Dive:From:2:L:To:0:L:Safety:"
            << prefix + "Rush >Tackled by:55 Jones: Dyds = -2:Safety:"
            << "22 Smith rush for -2 yards to the HT:0, :Safety:"
            << "1|HT|2|10:30|7|5|2nd-|7|HT:2|Rush|-2|22 Smith rush for -2 yards to the HT:0, :Safety:|55 Jones" + tail
                   + "22|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,23,21,7,5,2nd,7 p7= 2;";
        // 2 yards do not cover the 5 needed, so the drive is closed by the play itself. The drive
        // row already includes it, with 4 plays and 27 yards.
        QTest::newRow("fourth down short of the line")
            << 0 << QStringList{"Gain"} << "2" << "22 Smith" << QStringList{"55 Jones"} << none << ""
            << QStringList{"4th", "5", "30:L", "32:L"}
            << "Q2 @ 10:30 >4th & 5 >Rush: yards = 2 >22 Smith:Play:Dive:From:30:L:To:32:L:Gain:"
            << "Q2 @ 10:30 >4th & 5 >Rush >Tackled by:55 Jones: Dyds = 2:Gain:"
            << "22 Smith rush for 2 yards to the HT:32"
            << "1|HT|2|10:30|7|3|4th-|5|HT:30|Rush|2|22 Smith rush for 2 yards to the HT:32|55 Jones" + tail
                   + "22|3:05|2"
            << "2|HT|2|10:30|7|3||||TOD|27| Drive: 4 plays, 27 yards, Top 1:15|||||||3:05|2" << "0 1 000 -1 TOD 0"
            << "4,27,21,7,3,4th,5 p2= 0;";
        // A punt is measured against the distance as well: 6 yards of 10 give the code TOD, where
        // the 40 yards of the next row give Punted. The yards of a punt are not added to the
        // drive, which stays at 25.
        QTest::newRow("fourth down punt short of the line")
            << 2 << QStringList{"Punted"} << "6" << "9 Boot" << none << none << ""
            << QStringList{"4th", "10", "30:L", "36:L"}
            << "Q2 @ 10:30 >4th & 10 >Punt: yards = 6 >9 Boot:Play:Dive:From:30:L:To:36:L:Punted:"
            << "Q2 @ 10:30 >4th & 10 >Punt >Tackled by:: Dyds = 6:Punted:"
            << "9 Boot Punt for 6 yards to HT:36, :Punted:"
            << "1|HT|2|10:30|7|3|4th-|10|HT:30|Punt|6|9 Boot Punt for 6 yards to HT:36, :Punted:| " + tail + "9|3:05|2"
            << "2|HT|2|10:30|7|3||||TOD|25| Drive: 3 plays, 25 yards, Top 1:15|||||||3:05|2" << "9 0 000 -1 TOD 0"
            << "3,25,20,7,3,4th,10 p2= 0;";
        // The follow-up mark 9 comes with a kick that needs nothing special after it. The punt
        // counts neither as a play nor as yards of the drive, so the drive row shows the 3 plays
        // and 25 yards from before it.
        QTest::newRow("punt")
            << 2 << QStringList{"Punted"} << "40" << "9 Boot" << none << none << ""
            << QStringList{"4th", "10", "30:L", "30:R"}
            << "Q2 @ 10:30 >4th & 10 >Punt: yards = 40 >9 Boot:Play:Dive:From:30:L:To:30:R:Punted:"
            << "Q2 @ 10:30 >4th & 10 >Punt >Tackled by:: Dyds = 40:Punted:"
            << "9 Boot Punt for 40 yards to Opp:30, :Punted:"
            << "1|HT|2|10:30|7|3|4th-|10|HT:30|Punt|40|9 Boot Punt for 40 yards to Opp:30, :Punted:| " + tail
                   + "9|3:05|2"
            << "2|HT|2|10:30|7|3||||Punted|25| Drive: 3 plays, 25 yards, Top 1:15|||||||3:05|2"
            << "9 0 000 -1 Punted 0" << "3,25,20,7,3,4th,10 p2= 0;";
        // The 14 in the marks is the place of "Touch Back" in the punt list, the result to be
        // unselected afterwards. The sentence names the touchback instead of the spot, and the
        // follow-up mark changes from 9 to -3.
        QTest::newRow("punt for a touchback")
            << 2 << QStringList{"Punted", "Touch Back"} << "45" << "9 Boot" << none << none << ""
            << QStringList{"4th", "10", "30:L", "25:R"}
            << "Q2 @ 10:30 >4th & 10 >Punt: yards = 45 >9 Boot:Play:Dive:From:30:L:To:25:R:Punted:Touch Back:"
            << "Q2 @ 10:30 >4th & 10 >Punt >Tackled by:: Dyds = 45:Punted:Touch Back:"
            << "9 Boot Punt for 45 yards, Touchback, :Punted:Touch Back:"
            << "1|HT|2|10:30|7|3|4th-|10|HT:30|Punt|45|9 Boot Punt for 45 yards, Touchback, :Punted:Touch Back:| "
                   + tail + "9|3:05|2"
            << "2|HT|2|10:30|7|3||||Punted|25| Drive: 3 plays, 25 yards, Top 1:15|||||||3:05|2"
            << "-3 0 000 14 Punted 0" << "3,25,20,7,3,4th,10 p2= 0;";
        // Both results stay in the log lines, but the sentence and the follow-up mark can follow
        // one alone. The mark is -2 and the sentence says "downed at".
        QTest::newRow("punt out of bounds and downed: downed wins")
            << 2 << QStringList{"Punted", "Out of bounds", "Downed"} << "40" << "9 Boot" << none << none << ""
            << QStringList{"4th", "10", "30:L", "30:R"}
            << "Q2 @ 10:30 >4th & 10 >Punt: yards = 40 >9 Boot:Play:Dive:From:30:L:To:30:R:Punted:Out of bounds:Downed:"
            << "Q2 @ 10:30 >4th & 10 >Punt >Tackled by:: Dyds = 40:Punted:Out of bounds:Downed:"
            << "9 Boot Punt for 40 yards, downed at the Opp:30, :Punted:Out of bounds:Downed:"
            << "1|HT|2|10:30|7|3|4th-|10|HT:30|Punt|40|9 Boot Punt for 40 yards, downed at the Opp:30, :Punted:Out of "
               "bounds:Downed:| "
                   + tail + "9|3:05|2"
            << "2|HT|2|10:30|7|3||||Punted|25| Drive: 3 plays, 25 yards, Top 1:15|||||||3:05|2"
            << "-2 0 000 -1 Punted 0" << "3,25,20,7,3,4th,10 p2= 0;";
        // A fair catch under the punt buttons turns the type word into Punt Return. Down and
        // distance are cleared in the state and left blank in the grid, no play is counted, and a
        // running clock is to be stopped.
        QTest::newRow("punt return, fair catch")
            << 2 << QStringList{"Fair Catch"} << "0" << "25 Hall" << none << none << ""
            << QStringList{"1st", "10", "20:L", "20:L"}
            << "Q2 @ 10:30 >1st & 10 >Punt Return: yards = 0 >25 Hall:Play:Dive:From:20:L:To:20:L:Fair Catch:"
            << "Q2 @ 10:30 >1st & 10 >Punt Return >Tackled by:: Dyds = 0:Fair Catch:"
            << "25 Hall Punt return for 0 yards to HT:20, :Fair Catch:"
            << "1|HT|2|10:30|7|3|-| |HT:20|Punt Return|0|25 Hall Punt return for 0 yards to HT:20, :Fair Catch:| "
                   + tail + "25|3:05|2"
            << "" << "0 0 000 -1 TD 1" << "3,25,20,7,3,, p2= 0;";
        // The kick's 55 yards go into the drive yards, 25 to 80, while the play counts stay as
        // they are. "Kicked" alone is not repeated at the end of the sentence.
        QTest::newRow("kickoff")
            << 3 << QStringList{"Kicked"} << "55" << "3 Kick" << none << none << ""
            << QStringList{"1st", "10", "40:L", "5:R"}
            << "Q2 @ 10:30 >1st & 10 >Kickoff: yards = 55 >3 Kick:Play:Dive:From:40:L:To:5:R:Kicked:"
            << "Q2 @ 10:30 >1st & 10 >Kickoff >Tackled by:: Dyds = 55:Kicked:" << "3 Kick Kickoff for 55 yards to Opp:5"
            << "1|HT|2|10:30|7|3|-| |HT:40|Kickoff|55|3 Kick Kickoff for 55 yards to Opp:5| " + tail + "3|3:05|2"
            << "" << "9 0 000 -1 TD 0" << "3,80,20,7,3,, p2= 0;";
        // Here the result to unselect is 3, the place of "Touch Back" in the kickoff list, where a
        // punt gives 14. The position has meaning only together with the play type.
        QTest::newRow("kickoff for a touchback")
            << 3 << QStringList{"Kicked", "Touch Back"} << "60" << "3 Kick" << none << none << ""
            << QStringList{"1st", "10", "40:L", "0:R"}
            << "Q2 @ 10:30 >1st & 10 >Kickoff: yards = 60 >3 Kick:Play:Dive:From:40:L:To:0:R:Kicked:Touch Back:"
            << "Q2 @ 10:30 >1st & 10 >Kickoff >Tackled by:: Dyds = 60:Kicked:Touch Back:"
            << "3 Kick Kickoff for 60 yards, Touchback, Touch Back:"
            << "1|HT|2|10:30|7|3|-| |HT:40|Kickoff|60|3 Kick Kickoff for 60 yards, Touchback, Touch Back:| " + tail
                   + "3|3:05|2"
            << "" << "-3 0 000 3 TD 0" << "3,85,20,7,3,, p2= 0;";
        // Neither word that builds the sentence is present, so it starts empty and holds just the
        // result. The kicker still reaches the log line and the number column, which read the
        // carrier box directly.
        QTest::newRow("kickoff with neither kicked nor return")
            << 3 << QStringList{"On Sides"} << "12" << "3 Kick" << none << none << ""
            << QStringList{"1st", "10", "40:L", "48:L"}
            << "Q2 @ 10:30 >1st & 10 >Kickoff: yards = 12 >3 Kick:Play:Dive:From:40:L:To:48:L:On Sides:"
            << "Q2 @ 10:30 >1st & 10 >Kickoff >Tackled by:: Dyds = 12:On Sides:" << " , :On Sides:"
            << "1|HT|2|10:30|7|3|-| |HT:40|Kickoff|12| , :On Sides:| " + tail + "3|3:05|2" << "" << "0 0 000 -1 TD 0"
            << "3,37,20,7,3,, p2= 0;";
        // "Return" makes this a Kick Return and not a kickoff. The 25 yards appear in the texts
        // but not in the drive, which stays at 25 yards, and the clock is to be stopped.
        QTest::newRow("kick return")
            << 3 << QStringList{"Return"} << "25" << "25 Hall" << QStringList{"55 Jones"} << none << ""
            << QStringList{"1st", "10", "5:L", "30:L"}
            << "Q2 @ 10:30 >1st & 10 >Kick Return: yards = 25 >25 Hall:Play:Dive:From:5:L:To:30:L:Return:"
            << "Q2 @ 10:30 >1st & 10 >Kick Return >Tackled by:55 Jones: Dyds = 25:Return:"
            << "25 Hall Kick return for 25 yards to HT:30"
            << "1|HT|2|10:30|7|3|-| |HT:5|Kick Return|25|25 Hall Kick return for 25 yards to HT:30|55 Jones" + tail
                   + "25|3:05|2"
            << "" << "0 0 000 -1 TD 1" << "3,25,20,7,3,, p2= 0;";
        // The length of 38 is worked out from the spot and replaces the entered yards in the
        // offence line and the sentence; the grid and the defence line keep the entered 0. The 3
        // points lift the score to 10 and the drive closes as FG.
        QTest::newRow("field goal, good")
            << 4 << QStringList{"Good"} << "0" << "3 Kick" << none << none << ""
            << QStringList{"4th", "6", "20:R", "20:R"}
            << "Q2 @ 10:30 >4th & 6 >Field Goal: yards = 38 >3 Kick:Play:Dive:From:20:R:To:20:R:Good:"
            << "Q2 @ 10:30 >4th & 6 >Field Goal >Tackled by:: Dyds = 0:Good:"
            << "3 Kick Field Goal for 38 yards, :Good:"
            << "1|HT|2|10:30|10|3|4th-|6|Opp:20|Field Goal|0|3 Kick Field Goal for 38 yards, :Good:| " + tail
                   + "3|3:05|2"
            << "2|HT|2|10:30|10|3||||FG|25| Scoring Drive: 3 plays, 25 yards, Top 1:15|||||||3:05|2"
            << "0 0 000 -1 FG 1" << "3,25,20,10,3,4th,6 p2= 3;";
        // The spot 25:R gives 43 yards. The third turnover mark is set and the drive closes as
        // Mis, without "Scoring" in its summary.
        QTest::newRow("field goal, missed")
            << 4 << QStringList{"Missed"} << "0" << "3 Kick" << none << none << ""
            << QStringList{"4th", "6", "25:R", "25:R"}
            << "Q2 @ 10:30 >4th & 6 >Field Goal: yards = 43 >3 Kick:Play:Dive:From:25:R:To:25:R:Missed:"
            << "Q2 @ 10:30 >4th & 6 >Field Goal >Tackled by:: Dyds = 0:Missed:"
            << "3 Kick Field Goal for 43 yards, :Missed:"
            << "1|HT|2|10:30|7|3|4th-|6|Opp:25|Field Goal|0|3 Kick Field Goal for 43 yards, :Missed:| " + tail
                   + "3|3:05|2"
            << "2|HT|2|10:30|7|3||||Mis|25| Drive: 3 plays, 25 yards, Top 1:15|||||||3:05|2" << "0 0 001 -1 Mis 1"
            << "3,25,20,7,3,4th,6 p2= 0;";
        // Unlike returns of punts and kickoffs, this one keeps its down and distance, in the grid
        // as well as in the state. The clock is to be stopped as after the other kick returns.
        QTest::newRow("field goal return")
            << 4 << QStringList{"Return"} << "20" << "25 Hall" << none << none << ""
            << QStringList{"1st", "10", "5:L", "25:L"}
            << "Q2 @ 10:30 >1st & 10 >FG Return: yards = 20 >25 Hall:Play:Dive:From:5:L:To:25:L:Return:"
            << "Q2 @ 10:30 >1st & 10 >FG Return >Tackled by:: Dyds = 20:Return:"
            << "25 Hall FG return for 20 yards to HT:25"
            << "1|HT|2|10:30|7|3|1st-|10|HT:5|FG Return|20|25 Hall FG return for 20 yards to HT:25| " + tail
                   + "25|3:05|2"
            << "" << "0 0 000 -1 TD 1" << "3,25,20,7,3,1st,10 p2= 0;";
        // The row is booked under the other team, Opp, and the number column takes 72 from the
        // first tackler box because the carrier box is empty. The 5 yards go to the drive, but a
        // penalty is not counted as a play.
        QTest::newRow("defensive penalty")
            << 6 << QStringList{"Penalty D"} << "5" << "" << QStringList{"72 Big"}
            << QStringList{"Penalty on", "Tackled by", "Tackled by"} << "Offsides:"
            << QStringList{"2nd", "7", "30:L", "35:L"}
            << prefix + "Penalty D: yards = 5 >::Play:Dive:From:30:L:To:35:L:Penalty D:Offsides:"
            << prefix + "Penalty D >Penalty on:72 Big: Dyds = 5:Penalty D:Offsides:"
            << " Penalty D for 5 yards, :Penalty D:, Offsides:"
            << "1|Opp|2|10:30|7|3|2nd-|7|HT:30|Penalty D|5| Penalty D for 5 yards, :Penalty D:, Offsides:|72 Big" + tail
                   + "72|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "3,30,20,7,3,2nd,7 p2= 0;";
        // The defence line leaves the tackler out, since the foul was not his doing, while the
        // grid cell still shows what the box held. The drive loses the yards: 25 - 10 = 15.
        QTest::newRow("offensive penalty credits no tackler")
            << 6 << QStringList{"Penalty O"} << "-10" << "66 Hog" << QStringList{"55 Jones"} << none << "Holding:"
            << QStringList{"2nd", "7", "30:L", "20:L"}
            << prefix + "Penalty O: yards = -10 >66 Hog::Play:Dive:From:30:L:To:20:L:Penalty O:Holding:"
            << prefix + "Penalty O >: Dyds = -10:Penalty O:Holding:"
            << "66 Hog Penalty O for -10 yards, :Penalty O:, Holding:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Penalty O|-10|66 Hog Penalty O for -10 yards, :Penalty O:, Holding:|55 "
               "Jones"
                   + tail + "66|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "3,15,20,7,3,2nd,7 p2= 0;";
        // The loss of 5 leaves the offence short on fourth down, as in the run that ended in TOD,
        // but a penalty does not use up the down, so no drive row may appear.
        QTest::newRow("penalty on fourth down keeps the drive going")
            << 6 << QStringList{"Penalty O"} << "-5" << "66 Hog" << none << none << "Delay of Game:"
            << QStringList{"4th", "5", "30:L", "25:L"}
            << "Q2 @ 10:30 >4th & 5 >Penalty O: yards = -5 >66 Hog::Play:Dive:From:30:L:To:25:L:Penalty O:Delay of "
               "Game:"
            << "Q2 @ 10:30 >4th & 5 >Penalty O >: Dyds = -5:Penalty O:Delay of Game:"
            << "66 Hog Penalty O for -5 yards, :Penalty O:, Delay of Game:"
            << "1|HT|2|10:30|7|3|4th-|5|HT:30|Penalty O|-5|66 Hog Penalty O for -5 yards, :Penalty O:, Delay of "
               "Game:| "
                   + tail + "66|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "3,20,20,7,3,4th,5 p2= 0;";
        // The offence line of this kind carries neither yards nor spots. That matters for undo,
        // which then has no FROM to put back.
        QTest::newRow("first down of the Other kind")
            << 7 << QStringList{"1st Down"} << "0" << "22 Smith" << none << none << "" << normal
            << prefix + "1st Down:22 Smith:1st Down:" << prefix + "1st Down >: Dyds = 0:1st Down:"
            << "22 Smith 1st Down for 0 yards, :1st Down:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|1st Down|0|22 Smith 1st Down for 0 yards, :1st Down:| " + tail
                   + "22|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,25,21,7,3,2nd,7 p2= 0;";
        // This result is not in the list for play type 7, so selectedResults stays empty and the
        // type word has to come from the tag. The spike counts as a play.
        QTest::newRow("spike")
            << 7 << QStringList{"Spike (stop clock)"} << "0" << "12 Brady" << none << none << "" << normal
            << prefix + "Spike:12 Brady:Play:Dive:From:30:L:To:34:L:Spike (stop clock):"
            << prefix + "Spike >: Dyds = 0:Spike (stop clock):" << "12 Brady Spike for 0 yards, :Spike (stop clock):"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Spike|0|12 Brady Spike for 0 yards, :Spike (stop clock):| " + tail
                   + "12|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,25,21,7,3,2nd,7 p2= 0;";
        // The return's 12 yards are written in the texts but not added to the drive, and no play
        // is counted, because the drive of the team on offence has not yet had a play of its own.
        QTest::newRow("interception return")
            << 7 << QStringList{"Interception Return"} << "12" << "21 Cole" << QStringList{"80 Rice"} << none << ""
            << QStringList{"1st", "10", "40:L", "48:R"}
            << "Q2 @ 10:30 >1st & 10 >Int Return: yards = 12 >21 Cole:Interception Return:"
            << "Q2 @ 10:30 >1st & 10 >Int Return >Tackled by:80 Rice: Dyds = 12:Interception Return:"
            << "21 Cole Int Return for 12 yards, :Interception Return:"
            << "1|HT|2|10:30|7|3|1st-|10|HT:40|Int Return|12|21 Cole Int Return for 12 yards, :Interception "
               "Return:|80 Rice"
                   + tail + "21|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "3,25,20,7,3,1st,10 p2= 0;";
        // Counted like the interception return: the tallies stay at 3 plays, 25 yards and 20
        // plays. The offence line has no spots either, though it does give the yards.
        QTest::newRow("fumble return")
            << 7 << QStringList{"Fumble Return"} << "0" << "52 Fox" << none << none << "" << normal
            << prefix + "Fumble Return: yards = 0 >52 Fox:Fumble Return:"
            << prefix + "Fumble Return >Tackled by:: Dyds = 0:Fumble Return:"
            << "52 Fox Fumble Return for 0 yards, :Fumble Return:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Fumble Return|0|52 Fox Fumble Return for 0 yards, :Fumble Return:| "
                   + tail
                   + "52|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "3,25,20,7,3,2nd,7 p2= 0;";
        // The caption "Missed Tac" passes unchanged into the defence line. In contrast to the two
        // returns above, this play raises both play counts.
        QTest::newRow("missed tackle")
            << 7 << QStringList{"Missed Tackle"} << "0" << "22 Smith" << QStringList{"55 Jones"}
            << QStringList{"Missed Tac", "Tackled by", "Tackled by"} << "" << normal
            << prefix + "Missed Tackle: yards = 0 >22 Smith::Play:Dive:From:30:L:To:34:L:Missed Tackle:"
            << prefix + "Missed Tackle >Missed Tac:55 Jones: Dyds = 0:Missed Tackle:"
            << "22 Smith Missed Tackle for 0 yards, :Missed Tackle:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Missed Tackle|0|22 Smith Missed Tackle for 0 yards, :Missed Tackle:|55 "
               "Jones"
                   + tail + "22|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,25,21,7,3,2nd,7 p2= 0;";
        // None of the known words matches, so the offence line is the bare tag without quarter and
        // clock, and the type cell is a blank. The undo test recognizes this row by the missing Q
        // at the start of the line.
        QTest::newRow("other result without a type word")
            << 7 << QStringList{"Big Run"} << "0" << "22 Smith" << none << none << "" << normal << ":Big Run:"
            << prefix + "  >: Dyds = 0:Big Run:" << "22 Smith   for 0 yards, :Big Run:"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30| |0|22 Smith   for 0 yards, :Big Run:| " + tail + "22|3:05|2" << ""
            << "0 1 000 -1 TD 0" << "4,25,21,7,3,2nd,7 p2= 0;";
        // Each character is replaced by one blank, so "\r\n" leaves two. Left as it was, the line
        // break would cut one log entry into two, since the logs separate their entries by "\r\n".
        QTest::newRow("line break and TAB in the boxes become blanks")
            << 0 << QStringList{"Gain"} << "4" << "22\tSmith" << QStringList{"55\r\nJones"} << none << "" << normal
            << prefix + "Rush: yards = 4 >22 Smith:Play:Dive:From:30:L:To:34:L:Gain:"
            << prefix + "Rush >Tackled by:55  Jones: Dyds = 4:Gain:" << "22 Smith rush for 4 yards to the HT:34"
            << "1|HT|2|10:30|7|3|2nd-|7|HT:30|Rush|4|22 Smith rush for 4 yards to the HT:34|55  Jones" + tail
                   + "22|3:05|2"
            << "" << "0 1 000 -1 TD 0" << "4,29,21,7,3,2nd,7 p2= 0;";
    }
    // Checks the returned texts and marks first and then what the state holds, so a text that is
    // right in the result but was stored wrongly is still noticed.
    void plays()
    {
        SubmitInput in;
        LiveGameState state;
        tableRow(in, state);


        // The call rewrites the state it is given. What follows therefore sees the counters, logs
        // and grid after the play, and the values from before it exist only as the constants of
        // secondQuarter().
        const PlaySubmission p = submitPlay(state, in);

        // QTEST compares with the column of that name in the current row, so these strings have to
        // stay the same as those in plays_data().
        QTEST(p.offenceLogLine, "offence");
        QTEST(p.defenceLogLine, "defence");
        QTEST(p.playSentence, "sentence");
        QTEST(p.playRow.join(QLatin1Char('|')), "row");
        QTEST(p.driveRow.join(QLatin1Char('|')), "driveRow");
        QTEST(marks(p), "marks");
        QTEST(tallies(state), "tallies");
        QCOMPARE(p.playRow.size(), EventGridColumns);

        // Both lines went to the top of the logs, the drive line above the offence's.
        QFETCH(QString, driveRow);
        // The count is read from the state after the play: 4 for the lost fumble, which was
        // counted, and 3 for the interception, which was not. The time is the fixed 1:15 of the
        // start, which submitting leaves alone.
        const QString driveLine = driveRow.isEmpty()
            ? QString()
            : "#Plays:" + state.drivePlays + ":Possession Time:1:15\r\n";
        // New text is put in front, so the drive line, written after the play's line, ends up
        // above it. Undo walks down from the top and meets the markers before the entry they
        // belong to.
        QCOMPARE(state.logs[0], driveLine + p.offenceLogLine + "\r\nA");
        QCOMPARE(state.logs[1], p.defenceLogLine + "\r\nB");
        QCOMPARE(state.logs[2], QString());

        // The grid got the play row, then the drive row, under titles headed by the teams.
        QCOMPARE(state.eventGrid.size(), size_t(driveRow.isEmpty() ? 2 : 3));
        QCOMPARE(state.eventGrid[1], p.playRow);
        if (!driveRow.isEmpty())
            QCOMPARE(state.eventGrid[2], p.driveRow);
        // Columns 4 and 5 hold the scores of team 0 and team 1, so their titles are replaced by
        // the teams' short names in that same fixed order.
        QCOMPARE(state.eventGrid[0][4], QStringLiteral("HT"));
        QCOMPARE(state.eventGrid[0][5], QStringLiteral("Opp"));
        for (const QString &text : p.playRow + QStringList{p.offenceLogLine, p.defenceLogLine})
            QVERIFY(!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\r'))
                    && !text.contains(QLatin1Char('\n')));
    }

    // The opponent on offence, opening a new possession with a touchdown: its lines go to its own
    // log with the separator under them, the defence's line to the unposted log, and the score
    // cells stay by team.
    void opponentOpensPossessionWithTouchdown()
    {
        // The offence side and the pairs are set by hand the way swapColumns() would leave them:
        // column 0 now describes "Opp", with its 3 points and one possession so far.
        LiveGameState state = secondQuarter();
        state.offenceSide = "1";
        state.teamAbbrev = {"Opp", "HT"};
        state.score = {"3", "7"};
        state.possessions = {"1", "2"};
        state.quarter = "3";
        // The attack now runs to the left, so 10:L is ten yards from the goal of "HT" and appears
        // as HT:10.
        state.firstDirectionDown = true;
        state.ballFrom = "10:L";
        state.ballTo = "0:L";
        SubmitInput in = entry(0, {"TouchDown"});
        in.yards = "10";
        in.ballCarrier = "33 Opp Back";
        // The mark asks for a new possession to be opened. The call uses it up, raises the count
        // from 1 to 2 and writes the separator with the new number.
        in.newPossessionMark = "1";

        const PlaySubmission p = submitPlay(state, in);

        const QString offence =
            "Q3 @ 10:30 >2nd & 7 >Rush: yards = 10 >33 Opp Back:Play:Dive:From:10:L:To:0:L:TouchDown:";
        QCOMPARE(p.offenceLogLine, offence);
        QCOMPARE(p.possessionSeparator, QStringLiteral("----- 2 -----"));
        // The separator lies under the play that opened the possession, so undo takes the play off
        // first and leaves the separator for the entry below it.
        QCOMPARE(state.logs[1], offence + "\r\n----- 2 -----\r\nB");
        QCOMPARE(state.logs[0], "Q3 @ 10:30 >2nd & 7 >Rush >Tackled by:: Dyds = 10:TouchDown:\r\nA");
        QCOMPARE(p.newPossessionMark, QString());
        QCOMPARE(state.possessions[0], QStringLiteral("2"));
        // 3 + 6 = 9 in column 0, the side with the ball. The grid row further down shows the same
        // scores as 7 and then 9, because its cells are ordered by team.
        QCOMPARE(state.score[0], QStringLiteral("9"));
        // Entry 7 is the third quarter of the second team: five entries for team 0, then the third
        // of its own five.
        QCOMPARE(state.pointsByPeriod[7], QStringLiteral(" 6"));
        QCOMPARE(p.playRow.join('|'), QStringLiteral("1|Opp|3|10:30|7|9|2nd-|7|HT:10|Rush|10|33 Opp Back rush for 10 "
                                                     "yards to the HT:0, :TouchDown:| |Dive|I|4-3| |33|3:05|2"));
        QCOMPARE(state.eventGrid[0][4], QStringLiteral("HT"));
        QCOMPARE(state.eventGrid[0][5], QStringLiteral("Opp"));
    }

    // A kickoff and its return keep the new-possession mark for the first play of another kind;
    // the kickoff keeps its spot.
    void kickoffLeavesPossessionMark()
    {
        LiveGameState state = secondQuarter();
        // A spot other than the kickoff line of 40 on the panel, so the check below can tell which
        // of the two was returned.
        state.ballFrom = "35:L";
        SubmitInput in = entry(3, {"Kicked"});
        in.newPossessionMark = "1";
        in.kickoffYardLine = "40";
        const PlaySubmission p = submitPlay(state, in);
        QCOMPARE(p.newPossessionMark, QStringLiteral("1"));
        QCOMPARE(p.possessionSeparator, QString());
        QCOMPARE(p.kickoffYardLine, QStringLiteral("35"));
        QCOMPARE(state.possessions[0], QStringLiteral("2"));

        // Submitted on the state the kickoff left, as in a game. The return starts from the same
        // spot, 35, yet must leave the kickoff line at 40, because only the kick itself sets it.
        SubmitInput returned = entry(3, {"Return"});
        returned.newPossessionMark = "1";
        returned.kickoffYardLine = "40";
        const PlaySubmission r = submitPlay(state, returned);
        QCOMPARE(r.newPossessionMark, QStringLiteral("1"));
        QCOMPARE(r.kickoffYardLine, QStringLiteral("40"));
    }

    // Rows are numbered by their place in the grid, also after earlier rows; a drive of less
    // than a minute has no time in its summary.
    void rowsNumberedAfterEarlierRows()
    {
        LiveGameState state = secondQuarter();
        // With the titles and these two rows the grid has 3 entries, so the new play takes index
        // and number 3 and the drive row 4. The count must come from the grid's size and not from
        // the play counters.
        state.eventGrid.push_back(QStringList(EventGridColumns, "x"));
        state.eventGrid.push_back(QStringList(EventGridColumns, "y"));
        state.driveTime = "0:45";
        // 4th down with 7 to go and a gain of 1 ends the drive, which is the simplest way to get a
        // drive row and a summary.
        state.down = "4th";
        SubmitInput in = entry(0, {"Gain"});
        in.yards = "1";
        const PlaySubmission p = submitPlay(state, in);
        QCOMPARE(p.playRow[0], QStringLiteral("3"));
        QCOMPARE(p.driveRow[0], QStringLiteral("4"));
        // 25 + 1 = 26 yards over 4 plays. The time of 0:45 is left out of the summary but still
        // written in full in the log line.
        QCOMPARE(p.driveSummary, QStringLiteral(" Drive: 4 plays, 26 yards"));
        QCOMPARE(p.driveLogLine, QStringLiteral("#Plays:4:Possession Time:0:45"));
        QCOMPARE(state.eventGrid.size(), size_t(5));
    }

    // A kicked try of no value still closes the scoring drive; a period entry written with a
    // leading blank adds up on the next score.
    void tryOfNoValue()
    {
        LiveGameState state = secondQuarter();
        state.down = "pat";
        // Six points from the touchdown, in the form the engine writes them, with a leading blank.
        state.pointsByPeriod[1] = " 6";
        SubmitInput in = entry(5, {"Good"});
        // With a value of 0 the score is the same before and after, so the end of the drive has to
        // be recognized from the try itself and not from a change in the score.
        in.kickedPatPoints = 0;
        const PlaySubmission p = submitPlay(state, in);
        QCOMPARE(state.score[0], QStringLiteral("7"));
        QCOMPARE(p.offenceScoreBefore, 7);
        QCOMPARE(p.offenceScoreAfter, 7);
        QCOMPARE(p.driveSummary, QStringLiteral(" Scoring Drive: 3 plays, 25 yards, Top 1:15"));
        QCOMPARE(p.conversionTryMark, 1);

        // A run or pass try that fails closes the drive too, counted as one of its plays.
        for (const int type : {0, 1}) {
            LiveGameState failed = secondQuarter();
            failed.down = "pat";
            SubmitInput stopped = entry(type, {type == 0 ? "No Gain" : "Incomplete"});
            stopped.yards = "0";
            const PlaySubmission q = submitPlay(failed, stopped);
            QCOMPARE(failed.score[0], QStringLiteral("7"));
            QCOMPARE(q.driveSummary, QStringLiteral(" Scoring Drive: 4 plays, 25 yards, Top 1:15"));
            // value() gives an empty string if no drive row was made, so a missing row fails the
            // comparison; indexing would stop the whole program instead.
            QCOMPARE(q.driveRow.value(9), QStringLiteral("TD"));
            QVERIFY(!q.driveLogLine.isEmpty());
        }

        LiveGameState next = secondQuarter();
        // The entry has to be read as a number despite its blank: 6 + 6 gives " 12". Reading it as
        // 0 would lose the points of the first touchdown.
        next.pointsByPeriod[1] = " 6";
        SubmitInput td = entry(1, {"Complete", "TouchDown"});
        submitPlay(next, td);
        QCOMPARE(next.pointsByPeriod[1], QStringLiteral(" 12"));
    }

    // Formation and defense count only while shown and chosen; a blitz of "0" is none.
    void gridChoices_data()
    {
        QTest::addColumn<QString>("formation");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("blitz");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("cells");
        // The formation comes with blanks around it and is expected without them, so the text is
        // trimmed before it is stored.
        QTest::newRow("chosen") << " Shotgun " << true << "Fire" << "Dive" << "Dive|Shotgun|Nickel|Fire";
        // These are the texts the controls show before anything is chosen. They have to be
        // compared as words, because an empty control is not the only sign of no choice.
        QTest::newRow("design texts") << "Formation" << true << "Bltz" << "Select Play" << " | | | ";
        // A hidden list still holds a text, so the text alone cannot decide. A cell without a
        // choice is a single blank, not an empty string.
        QTest::newRow("hidden lists, blitz 0") << "Shotgun" << false << "0" << "" << " | | | ";
    }
    void gridChoices()
    {
        QFETCH(QString, formation);
        QFETCH(bool, visible);
        QFETCH(QString, blitz);
        QFETCH(QString, play);
        LiveGameState state = secondQuarter();
        SubmitInput in = entry(0, {"Gain"});
        in.formation = formation;
        // The defense follows the formation's column to save a column of its own: the design text
        // goes with the design text, and the other two rows use Nickel.
        in.defense = formation == "Formation" ? "Defense" : "Nickel";
        in.formationVisible = in.defenseVisible = visible;
        in.blitz = blitz;
        in.play = play;
        const PlaySubmission p = submitPlay(state, in);
        // Cells 13 to 16 are play, formation, defense and blitz.
        QTEST(p.playRow.mid(13, 4).join('|'), "cells");
    }

    // The field goal's length runs from the goal line under attack, whichever half it is kicked from.
    void fieldGoalDistance_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("attackLeft");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<int>("distance");
        // The result is 18 more than the distance to the goal line under attack: 20 + 18 = 38
        // here. The mirrored row after it gives the same with the attack to the left.
        QTest::newRow("attacked half, right") << "20:R" << false << 100 << 38;
        QTest::newRow("attacked half, left") << "20:L" << true << 100 << 38;
        // From its own half the kick has to cross midfield: 100 - 45 = 55 yards to the goal line,
        // and 73 with the 18 added. The row below also gives the spot with a blank instead of a
        // colon, and both forms must be read.
        QTest::newRow("own half, attacking right") << "45:L" << false << 100 << 73;
        QTest::newRow("own half, attacking left") << "45 R" << true << 100 << 73;
        // The field length enters only for spots in the own half: 80 - 35 = 45, and 45 + 18 = 63.
        // Taking 100 for granted would give 83.
        QTest::newRow("own half of the short field") << "35:L" << false << 80 << 63;
        // Here both ways of measuring agree, 50 or 100 - 50, so the side letter makes no
        // difference.
        QTest::newRow("midfield") << "50:L" << false << 100 << 68;
        // 24.5 + 18 = 42.5, which comes out as 42; rounding halves up would give 43.
        QTest::newRow("half yard, to even") << "24.5:R" << false << 100 << 42;
    }
    void fieldGoalDistance()
    {
        QFETCH(QString, from);
        QFETCH(bool, attackLeft);
        QFETCH(int, fieldLength);
        LiveGameState state = secondQuarter();
        state.ballFrom = from;
        state.firstDirectionDown = attackLeft;
        SubmitInput in = entry(4, {"Attempted"});
        in.fieldLength = fieldLength;
        in.ballCarrier = "3 Kick";
        const PlaySubmission p = submitPlay(state, in);
        QTEST(p.fieldGoalDistance, "distance");
        QFETCH(int, distance);
        // The log line must carry the worked-out length as well, in place of the yards on the
        // panel, which this test leaves unset.
        QVERIFY(p.offenceLogLine.contains(": yards = " + QString::number(distance) + " >3 Kick:"));
    }

    // Kicking plays stop a running clock only under the preference and once the clock was used.
    void clockStop_data()
    {
        QTest::addColumn<int>("playType");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("notStarted");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("press");
        // The returns stop the clock, while the punt and the kickoff themselves, two of the rows
        // below, leave it running. The play type alone therefore does not decide; the results do
        // too.
        QTest::newRow("punt return, fair catch") << 2 << QStringList{"Fair Catch"} << true << false << true << true;
        QTest::newRow("punt downed") << 2 << QStringList{"Punted", "Downed"} << true << false << true << false;
        QTest::newRow("kick return") << 3 << QStringList{"Return"} << true << false << true << true;
        QTest::newRow("kickoff") << 3 << QStringList{"Kicked"} << true << false << true << false;
        QTest::newRow("field goal good") << 4 << QStringList{"Good"} << true << false << true << true;
        QTest::newRow("field goal missed") << 4 << QStringList{"Missed"} << true << false << true << true;
        QTest::newRow("extra point") << 5 << QStringList{"Attempted"} << true << false << true << true;
        QTest::newRow("run") << 0 << QStringList{"Gain"} << true << false << true << false;
        // From here on the play stays a good field goal, which does stop the clock, and one
        // condition at a time is taken away. Pressing with the clock already stopped would start
        // it.
        QTest::newRow("clock stopped") << 4 << QStringList{"Good"} << true << false << false << false;
        QTest::newRow("clock never used") << 4 << QStringList{"Good"} << true << true << true << false;
        QTest::newRow("preference off") << 4 << QStringList{"Good"} << false << false << true << false;
    }
    void clockStop()
    {
        QFETCH(int, playType);
        QFETCH(QStringList, results);
        LiveGameState state = secondQuarter();
        SubmitInput in = entry(playType, results);
        QFETCH(bool, automatic);
        QFETCH(bool, notStarted);
        QFETCH(bool, running);
        in.autoStartStopClock = automatic;
        in.clockNotStarted = notStarted;
        in.clockRunning = running;
        QTEST(submitPlay(state, in).pressClock, "press");
    }

    // Undo takes back what Submit did: every kind of play from the table, submitted, moved on
    // (the teams swapped where the ball changed hands) and undone, leaves the logs, the grid, both
    // teams' counters and the points by period as they were, swapping back exactly where the ball
    // had changed hands. The down, distance and drive come back from the play's line and drive
    // row; a kick that gave the ball away without ending a drive leaves the drive afresh.
    void undoTakesBackEachPlay_data()
    {
        // Reusing the table means that a row added for plays() is tested for undo as well. The
        // columns with expected texts are filled but not read here.
        plays_data();
    }
    void undoTakesBackEachPlay()
    {
        SubmitInput in;
        LiveGameState state;
        tableRow(in, state);
        // A full copy, taken before the call that changes the state. Undo itself does not get it
        // and has to work from the logs and the grid.
        const LiveGameState before = state;

        const PlaySubmission p = submitPlay(state, in);
        // Needs the submission of the same play, and has to run before any swap, since it still
        // works on the columns of the team that made the play.
        const DownAdvance advance = advanceDownAndDistance(state, in, p);
        if (advance.changePossession)
            swapColumns(state);

        // The local name hides the helper entry() for the rest of this function. The lookup must
        // come before the undo, which removes the line it finds.
        const UndoEntry entry = findUndoEntry(state);
        const UndoResult undone = undoEntry(state, in.kickedPatPoints, in.runPassPatPoints);
        // Logs and grid can be compared before the teams are swapped back, because they are kept
        // by team and not by column.
        QCOMPARE(state.logs, before.logs);
        QCOMPARE(state.eventGrid.size(), before.eventGrid.size());
        if (!p.offenceLogLine.startsWith(QLatin1Char('Q'))) {
            // A line of no play type: its lines and row go, and nothing else is touched.
            QCOMPARE(undone.kind, UndoResult::Kind::None);
            QCOMPARE(entry.entryLine, QString());
            // Without quarter, down and type in the line there is nothing to take the counters
            // back from, so the comparisons below would not hold for this row.
            return;
        }
        QCOMPARE(entry.entryLine, p.offenceLogLine);
        QCOMPARE(undone.kind, UndoResult::Kind::Play);
        QCOMPARE(undone.entryTeam, 0);
        QCOMPARE(undone.playTypeWord, p.playTypeWord);
        // Undo finds out from the log line alone whether the ball had changed hands, so its answer
        // has to match what the advance reported. Both kinds of mistake count: a swap too many and
        // one too few.
        QCOMPARE(undone.swapBack, advance.changePossession);
        if (undone.swapBack)
            swapColumns(state);
        QCOMPARE(state.offenceSide, before.offenceSide);
        QCOMPARE(state.score, before.score);
        QCOMPARE(state.plays, before.plays);
        QCOMPARE(state.firstDowns, before.firstDowns);
        QCOMPARE(state.turnovers, before.turnovers);
        QCOMPARE(state.possessions, before.possessions);
        QCOMPARE(periodValues(state), periodValues(before));
        QCOMPARE(state.timeOuts, before.timeOuts);
        QCOMPARE(state.toGo, before.toGo);
        QCOMPARE(state.down, before.down);
        // A drive row keeps the plays, yards and time of the drive it closed, so these can be read
        // back even after the ball changed hands. Without a change they are still in the state,
        // less the play undone.
        if (!advance.changePossession || !p.driveRow.isEmpty()) {
            QCOMPARE(state.drivePlays, before.drivePlays);
            QCOMPARE(state.driveYards, before.driveYards);
            QCOMPARE(state.driveTime, before.driveTime);
        } else {
            // A kickoff is such a case: the ball goes over, no drive row is written, and the old
            // drive's numbers are recorded nowhere, so the drive starts again from zero.
            QCOMPARE(QStringList({state.drivePlays, state.driveYards, state.driveTime}), QStringList({"0", "0", "0"}));
        }
        // Some lines, such as that of an interception return, are written without spots; the old
        // spots then stay in place.
        QCOMPARE(undone.restoreSpots, p.offenceLogLine.contains(":From:"));
        if (undone.restoreSpots) {
            // Undo writes the spot with a blank, "30 L", where the play had "30:L", so the
            // separator is brought into line before comparing. TO is set to FROM, as the next play
            // starts where the ball lies.
            QCOMPARE(QString(state.ballFrom).replace(' ', ':'), before.ballFrom);
            QCOMPARE(state.ballTo, state.ballFrom);
        }
    }

    // The words of the results count, not words in the players' or the play's names; the play is
    // taken back in the column of the team whose play it was, also while the other team has the
    // ball, and the teams are swapped back only when the ball changed hands.
    void undoReadsTheLinesFields()
    {
        // A run by a player and with a play named after scores.
        LiveGameState state = secondQuarter();
        SubmitInput in = entry(0, {"Gain"});
        in.yards = "3";
        // The carrier's name holds one scoring word and the play's name another. Looking through
        // the whole line would take 6 points off the offence and 2 off the opponent for a run that
        // scored nothing.
        in.ballCarrier = "22 TouchDown Tom";
        in.play = "Safety Valve";
        const LiveGameState before = state;
        const PlaySubmission run = submitPlay(state, in);
        advanceDownAndDistance(state, in, run);
        undoEntry(state, 1, 2);
        QCOMPARE(state.score, before.score);
        QCOMPARE(periodValues(state), periodValues(before));
        QCOMPARE(state.plays, before.plays);

        // The opponent intercepts and returns it for a touchdown in the third quarter; the
        // return is undone in the fourth, with the opponent still on offence.
        state = secondQuarter();
        // The quarter is set to 3 so that the points land in an entry other than that of the
        // start, and to 4 before the undo, so the two quarters cannot be confused.
        state.quarter = "3";
        SubmitInput pass = entry(1, {"Intercepted"});
        pass.tacklers[2] = "24 Lee";
        const PlaySubmission intercepted = submitPlay(state, pass);
        QVERIFY(advanceDownAndDistance(state, pass, intercepted).changePossession);
        swapColumns(state);
        // Taken after the swap, so it describes the state with the opponent in column 0, as the
        // first undo has to leave it.
        const LiveGameState afterPick = state;
        SubmitInput ret = entry(7, {"TouchDown", "Interception Return"});
        ret.yards = "40";
        ret.ballCarrier = "24 Lee";
        submitPlay(state, ret);
        // A default submission is enough here: the return was not an interception or fumble of its
        // own, so it has no marks to pass on.
        advanceDownAndDistance(state, ret, PlaySubmission());
        QCOMPARE(state.score[0], QStringLiteral("9")); // the opponent's, in column 0
        QCOMPARE(state.pointsByPeriod[7], QStringLiteral(" 6"));
        // The points have to leave the third quarter, as written in the entry's own line, and not
        // the quarter now being played.
        state.quarter = "4";
        const UndoEntry e = findUndoEntry(state);
        QVERIFY(e.entryLine.startsWith("Q3 @ 10:30 >2nd & 7 >Int Return: yards = 40 >24 Lee"));
        const UndoResult r = undoEntry(state, 1, 2);
        // The return stands in the log of team 1, and that team still has the ball, so the columns
        // are right already and no swap back may be asked for.
        QCOMPARE(r.entryTeam, 1);
        QVERIFY(!r.swapBack);
        QCOMPARE(state.score, afterPick.score);
        QCOMPARE(periodValues(state), periodValues(afterPick));

        // Then the interception: the pass was team 0's, so its counts come back in column 1 and
        // the teams are swapped back.
        const UndoResult back = undoEntry(state, 1, 2);
        QCOMPARE(back.entryTeam, 0);
        QVERIFY(back.swapBack);
        // Undo changes the counters first and leaves the swap to its caller. Team 0 is in column 1
        // at this moment, so its turnover has to be taken off there; column 0 would hit the wrong
        // team.
        QCOMPARE(state.turnovers[1], QStringLiteral("0"));
        QCOMPARE(state.down, QStringLiteral("2nd"));
        QCOMPARE(state.toGo, QStringLiteral("7"));

        // An onside kick the kickers kept stays with them.
        state = secondQuarter();
        // No result says that the ball went over, so neither the advance nor the undo may swap the
        // teams, although an ordinary kickoff does.
        SubmitInput onside = entry(3, {"On Sides"});
        const PlaySubmission kept = submitPlay(state, onside);
        QVERIFY(!advanceDownAndDistance(state, onside, kept).changePossession);
        QVERIFY(!undoEntry(state, 1, 2).swapBack);
    }

    // The markers above an entry: a possession rule lowers its team's possessions, a drive
    // summary does not and takes its drive row; a time-out gives its time-out back to the team
    // it names and nothing else; an empty unposted log and one of markers alone stop the undo.
    void undoMarkersAndTimeOuts()
    {
        LiveGameState state = secondQuarter();
        state.possessions = {"3", "2"};
        state.drivePlays = "4";
        // From the top: the summary of a closed drive, the play that closed it, the rule that
        // opened possession 3, and an older entry. One undo should take the first two and stop at
        // the rule.
        state.logs[0] = "#Plays:5:Possession Time:2:00\r\nQ2 @ 10:30 >1st & 10 >Rush: yards = 2 >22 Smith:Play:"
                        "Dive:From:40:L:To:42:L:Gain:\r\n----- 3 -----\r\nA";
        state.logs[1] = "Q2 @ 10:30 >1st & 10 >Rush >Tackled by:: Dyds = 2:Gain:\r\nB";
        state.eventGrid = {eventGridTitles(), QStringList(EventGridColumns, "play"),
                           QStringList(EventGridColumns, "drive")};
        // These numbers differ on purpose from those in the log line, 5 plays in 2:00, and from
        // the 4 plays in the state, so the checks show which source is used.
        state.eventGrid[2][11] = " Drive: 12 plays, 104 yards, Top 6:10";
        undoEntry(state, 1, 2);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(state.possessions, (std::array<QString, 2>{"3", "2"}));
        QCOMPARE(state.eventGrid.size(), size_t(1));
        // The drive is put back from its row, less the play undone: 12 - 1 = 11 plays and 104 - 2
        // = 102 yards. The time is taken over whole, because the play's line does not tell its
        // share.
        QCOMPARE(state.drivePlays, QStringLiteral("11"));
        QCOMPARE(state.driveYards, QStringLiteral("102"));
        QCOMPARE(state.driveTime, QStringLiteral("6:10"));
        QCOMPARE(state.logs[0], QStringLiteral("----- 3 -----\r\nA"));
        QCOMPARE(state.ballFrom, QStringLiteral("40 L"));
        // The possession rule goes with the entry under it.
        state.eventGrid.push_back(QStringList(EventGridColumns, "a"));
        undoEntry(state, 1, 2);
        // The rule on top is passed on the way to the entry, and passing it takes the possession
        // back, 3 to 2.
        QCOMPARE(state.possessions[0], QStringLiteral("2"));
        QCOMPARE(state.logs[0], QString());

        // A time-out of the team now without the ball.
        state = secondQuarter();
        // The team named in the line, Opp, is in column 1, so its 1 becomes 2 and the 3 of the
        // team with the ball stays. The column follows from the name and not from who is on
        // offence.
        state.timeOuts = {"3", "1"};
        state.logs[0] = "Timeout:0>Opp#2\r\nA";
        state.logs[1] = "Timeout:0>Opp#2\r\nB";
        state.eventGrid.push_back(QStringList(EventGridColumns, "t"));
        const LiveGameState before = state;
        QCOMPARE(findUndoEntry(state).entryLine, QStringLiteral("Timeout:0>Opp#2"));
        QCOMPARE(undoEntry(state, 1, 2).kind, UndoResult::Kind::TimeOut);
        QCOMPARE(state.timeOuts, (std::array<QString, 2>{"3", "2"}));
        QCOMPARE(state.drivePlays, before.drivePlays);
        QCOMPARE(state.down, before.down);
        QCOMPARE(state.logs[0], QStringLiteral("A"));
        QCOMPARE(state.eventGrid.size(), size_t(1));

        // Nothing unposted; markers alone.
        state = secondQuarter();
        state.logs[0].clear();
        QVERIFY(findUndoEntry(state).ownLogEmpty);
        // Both markers are used up before the log runs out: the rule lowers the possessions from 2
        // to 1, but no entry follows. The other team's log must then keep its line, as there is no
        // play for it to match.
        state.logs[0] = "----- 2 -----\r\n#Plays:3:Possession Time:1:00\r\n";
        state.eventGrid.push_back(QStringList(EventGridColumns, "d"));
        const UndoResult ranOut = undoEntry(state, 1, 2);
        QVERIFY(ranOut.ownLogRanOut);
        QCOMPARE(state.logs[0], QString());
        QCOMPARE(state.possessions[0], QStringLiteral("1"));
        QCOMPARE(state.logs[1], QStringLiteral("B"));

        // A spot on the goal line or beyond midfield is not put back.
        state = secondQuarter();
        state.logs[0] = "Q2 @ 10:30 >3rd & 2 >Rush: yards = 0 >22:Play::From:0:L:To:0:L:No Gain:\r\n";
        state.logs[1] = "Q2 @ 10:30 >3rd & 2 >Rush >Tackled by:: Dyds = 0:No Gain:\r\n";
        state.eventGrid.push_back(QStringList(EventGridColumns, "r"));
        // Down and distance still come back from the start of the line, 3rd and 2; the refused
        // spot does not stop the rest of the undo.
        QVERIFY(!undoEntry(state, 1, 2).restoreSpots);
        QCOMPARE(state.down, QStringLiteral("3rd"));
        QCOMPARE(state.toGo, QStringLiteral("2"));
    }

    // The distance, the first downs, the down and the change of possession after a play.
    void downAndDistance_data()
    {
        QTest::addColumn<int>("playType");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("toGo");
        QTest::addColumn<QString>("yards");
        // The distance after a play is written with a blank in front unless it is negative, hence
        // " 4" beside "-2". The final digit is 1 when the ball goes over.
        QTest::addColumn<QString>("after"); // down, to go, first downs, turnovers, change of possession
        // 4 - 6 = -2, so the line to gain is passed and the first downs rise from 5 to 6. The down
        // has moved on from 3rd to 4th all the same.
        QTest::newRow("third and 4, run of 6") << 0 << QStringList{"Gain", "1st Down"} << "3rd" << "4" << "6"
                                               << "4th,-2,6,0,0";
        QTest::newRow("second and 7, run of 3") << 0 << QStringList{"Gain"} << "2nd" << "7" << "3" << "3rd, 4,5,0,0";
        // 5 - 2 = 3 yards are still missing on fourth down, so the ball goes over and the down
        // stays as it was.
        QTest::newRow("fourth and 5, run of 2") << 0 << QStringList{"Gain"} << "4th" << "5" << "2" << "4th, 3,5,0,1";
        // Exactly 0 left counts as reached: a first down, no change of possession, and 1st follows
        // 4th.
        QTest::newRow("fourth and 2, run of 2") << 0 << QStringList{"Gain"} << "4th" << "2" << "2" << "1st, 0,6,0,0";
        // The first down comes from the result and not from the yards, since 7 - 5 leaves 2. A
        // penalty does not move the down.
        QTest::newRow("penalty for a first down") << 6 << QStringList{"Penalty D", "1st Down"} << "2nd" << "7" << "5"
                                                  << "2nd, 2,6,0,0";
        // 10 - 12 is below zero, but a return earns no first down, so the count stays at 5 and the
        // down at 1st.
        QTest::newRow("interception return of 12") << 7 << QStringList{"Interception Return"} << "1st" << "10"
                                                   << "12" << "1st,-2,5,0,0";
        QTest::newRow("fumble return of 15") << 7 << QStringList{"Fumble Return"} << "1st" << "10" << "15"
                                             << "1st,-5,5,0,0";
        QTest::newRow("field goal return of 20") << 4 << QStringList{"Return"} << "1st" << "10" << "20"
                                                 << "2nd,-10,5,0,0";
        // Submitting a kick return clears down and distance, so the sum starts from nothing: 0 -
        // 25 = -25 and not 10 - 25 = -15. The cleared down then becomes 1st.
        QTest::newRow("kick return of 25") << 3 << QStringList{"Return"} << "1st" << "10" << "25" << "1st,-25,5,0,0";
        QTest::newRow("punt return of 12") << 2 << QStringList{"Return"} << "1st" << "10" << "12" << "1st,-12,5,0,0";
        // A fake is no kick, so the ball stays with the offence: 8 - 3 = 5, still on 3rd down.
        QTest::newRow("fake punt on third") << 2 << QStringList{"Fake"} << "3rd" << "8" << "3" << "3rd, 5,5,0,0";
        QTest::newRow("punt") << 2 << QStringList{"Punted"} << "4th" << "10" << "40" << "4th,-30,5,0,1";
        // The down is empty because submitting cleared it, and it stays empty: the advance leaves
        // the down alone when the ball goes over.
        QTest::newRow("kickoff") << 3 << QStringList{"Kicked"} << "1st" << "10" << "60" << ",-60,5,0,1";
        QTest::newRow("lost fumble") << 0 << QStringList{"Fumble/Lost"} << "2nd" << "7" << "2" << "2nd, 5,5,1,1";
        QTest::newRow("interception") << 1 << QStringList{"Intercepted"} << "3rd" << "7" << "0" << "3rd, 7,5,1,1";
        // Caught by the defence past the line to gain: a turnover, and no first down.
        QTest::newRow("interception past the line to gain") << 1 << QStringList{"Intercepted"} << "3rd" << "6"
                                                            << "10" << "3rd,-4,5,1,1";
        QTest::newRow("missed field goal") << 4 << QStringList{"Missed"} << "4th" << "6" << "0" << "4th, 6,5,0,1";
        // After a good kick the scoring team still has to kick off, so the teams are not swapped,
        // in contrast to the miss in the row above.
        QTest::newRow("good field goal on fourth") << 4 << QStringList{"Good"} << "4th" << "6" << "0" << "1st, 6,5,0,0";
    }
    void downAndDistance()
    {
        QFETCH(int, playType);
        QFETCH(QStringList, results);
        QFETCH(QString, yards);
        LiveGameState state = secondQuarter();
        QFETCH(QString, down);
        QFETCH(QString, toGo);
        state.down = down;
        state.toGo = toGo;
        SubmitInput in = entry(playType, results);
        in.yards = yards;
        // Submitting comes first because it prepares what the advance reads: the marks in p and,
        // for kickoffs and their returns, the cleared down and distance.
        const PlaySubmission p = submitPlay(state, in);
        const DownAdvance a = advanceDownAndDistance(state, in, p);
        // The flag and the counter must agree. Starting from 5, any other value means that a first
        // down was counted.
        QCOMPARE(a.firstDown, state.firstDowns[0] != QLatin1String("5"));
        QTEST(QStringList({state.down, state.toGo, state.firstDowns[0], state.turnovers[0],
                           QString::number(a.changePossession)})
                  .join(','),
              "after");
    }

    // Taken back, an interception past the line to gain returns the turnover and leaves the
    // passing team's first downs as they were.
    void undoOfAnInterceptionPastTheLineToGain()
    {
        LiveGameState state = secondQuarter();
        state.down = QStringLiteral("3rd");
        // 6 to go and 10 yards to the catch: the distance falls below zero, which for a completed
        // pass would have been a first down.
        state.toGo = QStringLiteral("6");
        state.ballFrom = QStringLiteral("30:L");
        state.ballTo = QStringLiteral("40:L");
        const LiveGameState before = state;
        SubmitInput in = entry(1, {"Intercepted"});
        in.yards = QStringLiteral("10");
        in.ballCarrier = QStringLiteral("80 Rice");
        in.tacklers[2] = QStringLiteral("21 Cole");
        in.turnoverCaption = QStringLiteral("Intercepted");
        const PlaySubmission p = submitPlay(state, in);
        const DownAdvance advance = advanceDownAndDistance(state, in, p);
        QVERIFY(advance.changePossession);
        // Compared before the swap, while the passing team is still in column 0. This shows that
        // nothing was added, so that a wrong addition and a wrong removal cannot cancel each other
        // out below.
        QCOMPARE(state.firstDowns, before.firstDowns);
        swapColumns(state);
        const UndoResult undone = undoEntry(state, in.kickedPatPoints, in.runPassPatPoints);
        QCOMPARE(undone.kind, UndoResult::Kind::Play);
        QVERIFY(undone.swapBack);
        swapColumns(state);
        QCOMPARE(state.firstDowns, before.firstDowns);
        QCOMPARE(state.turnovers, before.turnovers);
    }

    // After 4th, after a try and with no down at all, the series starts over at 1st; the other
    // downs move up by one.
    void nextDown_data()
    {
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("next");
        QTest::newRow("1st") << "1st" << "2nd";
        QTest::newRow("3rd") << "3rd" << "4th";
        QTest::newRow("4th") << "4th" << "1st";
        QTest::newRow("pat") << "pat" << "1st";
        QTest::newRow("empty") << "" << "1st";
    }
    void nextDown()
    {
        QFETCH(QString, down);
        // The leading colons are needed, because inside the class the plain name means this test
        // slot and not the engine's function.
        QTEST(::nextDown(down), "next");
    }

    // The drive chart: one row lower each play, twenty rows, colored by kind and gain.
    void driveChart_data()
    {
        QTest::addColumn<QString>("previousRow");
        QTest::addColumn<int>("playType");
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<QString>("line"); // row, drawn, color, from x, to x, y
        // Rows are 70 apart and y lies 300 below the row: 0 + 70 = 70 and y = 370. A yard is 30
        // wide, so 30:L is at 900 and 28:L at 840. A loss is drawn in red.
        QTest::newRow("losing run") << "0" << 0 << "-2" << "30:L" << "28:L" << 100 << "70 1 255,0,0 900 840 370";
        // An empty previous row counts as 0. A run without gain is still red; blue begins with one
        // yard, as the next row shows.
        QTest::newRow("no-gain run") << "" << 0 << "0" << "30:L" << "30:L" << 100 << "70 1 255,0,0 900 900 370";
        QTest::newRow("one-yard run") << "70" << 0 << "1" << "30:L" << "31:L" << 100 << "140 1 0,0,255 900 930 440";
        QTest::newRow("completed pass, no gain") << "140" << 1 << "0" << "30:L" << "30:L" << 100
                                                 << "210 1 255,0,0 900 900 510";
        // Spots in the right half are counted back from the end of the field: 80 - 20 = 60 yards,
        // times 30 gives 1800. On the long field the same spot would be at 2400.
        QTest::newRow("pass gain, short field") << "140" << 1 << "25" << "35:L" << "20 R" << 80
                                                << "210 1 0,255,255 1050 1800 510";
        // Penalties are yellow whether yards are won or lost. The 20 R is at 80 * 30 = 2400, and
        // 1330 + 70 = 1400 is the last row that fits.
        QTest::newRow("penalty") << "1330" << 6 << "-5" << "20 R" << "25 R" << 100
                                 << "1400 1 255,255,0 2400 2250 1700";
        // After row 1400 the chart goes back to 70, its first row, and not to 0.
        QTest::newRow("twenty-first row") << "1400" << 0 << "3" << "30:L" << "33:L" << 100
            << "70 1 0,0,255 900 990 370";
        // The row moves on to 140 even though no line is drawn, so the next play leaves a gap.
        // Color and positions are then all zero.
        QTest::newRow("punt draws nothing") << "70" << 2 << "40" << "30:L" << "30:R" << 100 << "140 0 0,0,0 0 0 0";
    }
    void driveChart()
    {
        QFETCH(QString, previousRow);
        QFETCH(int, playType);
        QFETCH(QString, yards);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, fieldLength);
        const DriveChartLine l = driveChartLine(previousRow, playType, yards, from, to, fieldLength, 7905);
        QTEST(QStringLiteral("%1 %2 %3,%4,%5 %6 %7 %8")
                  .arg(l.row)
                  .arg(l.drawn ? 1 : 0)
                  .arg(l.red)
                  .arg(l.green)
                  .arg(l.blue)
                  .arg(l.fromX)
                  .arg(l.toX)
                  .arg(l.y),
              "line");
    }
};

#include "testmain.h"
// The test class is declared in a .cpp file with Q_OBJECT, so its moc file has to be included
// here, after the class, or the program would not link.
BRINDLE_TEST(TestPlayEngine)
#include "tst_playengine.moc"
