#include "live/playengine.h"

#include "live/spots.h"
#include "live/worksheetsettings.h"
#include "platform/numtext.h"

#include <algorithm>

namespace {

enum PlayType { Run = 0, Pass = 1, Punt = 2, Kickoff = 3, FieldGoal = 4, ExtraPt = 5 };

// A box may hold a pasted line break or TAB; either would split the log line or the grid row.
QString oneLine(QString text)
{
    for (QChar &c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return text;
}

SubmitInput oneLineInput(SubmitInput in)
{
    for (QString *text : {&in.resultsTag, &in.penaltyTag, &in.yards, &in.quarterback, &in.ballCarrier,
                          &in.tacklers[0], &in.tacklers[1], &in.tacklers[2], &in.carriedByCaption,
                          &in.tackle1Caption, &in.tackle2Caption, &in.turnoverCaption, &in.play, &in.formation,
                          &in.defense, &in.blitz, &in.elapsedTime})
        *text = oneLine(*text);
    return in;
}

double val(const QString &text)
{
    return NumText::Val(text);
}

int wholeVal(const QString &text)
{
    bool ok = true;
    const int n = NumText::CInt(NumText::Val(text), &ok);
    return ok ? n : 0;
}

QString bare(double value)
{
    return NumText::CStr(value);
}

// Adding a line puts it and CR LF in front of the log.
void addLogLine(QString &log, const QString &line)
{
    log = line + QStringLiteral("\r\n") + log;
}

// The field position of a spot, unrounded: counted from the right goal line when it holds "R".
double exactFieldPosition(const QString &spot, int fieldLength)
{
    const double n = val(spot);
    return spot.contains(QLatin1Char('R')) ? fieldLength - n : n;
}

bool selected(const SubmitInput &in, int position)
{
    return std::find(in.selectedResults.begin(), in.selectedResults.end(), position) != in.selectedResults.end();
}

bool isReturnWord(const QString &word)
{
    return word == QLatin1String("Kick Return") || word == QLatin1String("Punt Return")
        || word == QLatin1String("Int Return") || word == QLatin1String("Fumble Return")
        || word == QLatin1String("FG Return");
}

// The drive's tallies pass over returns (a field goal run back included: its yards are the other
// team's) and intercepted passes.
bool countsInDrive(const QString &word, bool intercepted)
{
    return !isReturnWord(word) && !intercepted;
}

bool addsDriveYards(const QString &word)
{
    return word != QLatin1String("Field Goal") && word != QLatin1String("Punt");
}

bool addsPlays(const QString &word)
{
    return word != QLatin1String("Penalty O") && word != QLatin1String("Penalty D");
}

bool countsNoFirstDown(const QString &word)
{
    return isReturnWord(word) || word == QLatin1String("Kickoff") || word == QLatin1String("Field Goal")
        || word == QLatin1String("Punt") || word == QLatin1String("Extra Point");
}

// The play kind a line's play-type word was written for: 0..5 from the first six play-type
// buttons, else 10; and the plays that kind counts.
int playKindOfWord(const QString &word)
{
    if (word == QLatin1String("Rush"))
        return Run;
    if (word == QLatin1String("Pass"))
        return Pass;
    if (word == QLatin1String("Punt") || word == QLatin1String("Punt Return"))
        return Punt;
    if (word == QLatin1String("Kickoff") || word == QLatin1String("Kick Return"))
        return Kickoff;
    if (word == QLatin1String("Field Goal") || word == QLatin1String("FG Return"))
        return FieldGoal;
    if (word == QLatin1String("Extra Point"))
        return ExtraPt;
    return 10;
}

int playCountStepOfKind(int kind)
{
    return kind == Punt || kind == Kickoff || kind == FieldGoal || kind == ExtraPt ? 0 : 1;
}

} // namespace

QString nextDown(const QString &down)
{
    int n = int(val(down)) + 1;
    if (n > 4 || n < 1)
        n = 1;
    static const char *const suffix[5] = {"", "st", "nd", "rd", "th"};
    return QString::number(n) + QLatin1String(suffix[n]);
}

PlaySubmission submitPlay(LiveGameState &state, const SubmitInput &rawInput)
{
    const SubmitInput in = oneLineInput(rawInput);
    const QString &tag = in.resultsTag;
    const auto holds = [&](const char *text) { return tag.contains(QLatin1String(text)); };
    const QString y = in.yards.trimmed();
    const QString &carrier = in.ballCarrier;
    const bool attackLeft = state.firstDirectionDown;
    const int offence = offenceTeam(state);
    QString &offenceLog = state.logs[size_t(offence)];
    QString &defenceLog = state.logs[size_t(1 - offence)];

    PlaySubmission p;
    p.newPossessionMark = in.newPossessionMark;
    p.kickoffYardLine = in.kickoffYardLine;
    p.conversionTryMark = state.down == QLatin1String("pat") ? 1 : 0;
    const auto stopClock = [&] { p.pressClock = in.autoStartStopClock && !in.clockNotStarted && in.clockRunning; };

    // The play's texts.
    if (holds("Extra Point"))
        state.down = QStringLiteral("pat");
    if (in.playType >= Run && in.playType <= ExtraPt)
        p.playKind = in.playType;
    if (p.playKind == ExtraPt)
        state.down = QStringLiteral("pat");
    if (p.playKind != Kickoff && p.newPossessionMark == QLatin1String("1")) {
        state.possessions[0] = bare(val(state.possessions[0]) + 1);
        p.newPossessionMark.clear();
        p.possessionSeparator = QStringLiteral("----- ") + state.possessions[0] + QStringLiteral(" -----");
        addLogLine(offenceLog, p.possessionSeparator);
    }
    p.carrierNumber = bare(val(carrier));
    p.linePrefix = QStringLiteral("Q") + state.quarter + QStringLiteral(" @ ") + state.gameClock + QStringLiteral(" >")
        + state.down + QStringLiteral(" & ") + state.toGo.trimmed();
    p.playSpotTags = QStringLiteral(":Play:") + in.play + QStringLiteral(":From:") + state.ballFrom
        + QStringLiteral(":To:") + state.ballTo;
    bool creditTacklers = true;

    const auto spotLabel = [&](const QString &spot) {
        const bool ownHalf = (spot.endsWith(QLatin1Char('R')) && attackLeft)
            || (spot.endsWith(QLatin1Char('L')) && !attackLeft);
        return state.teamAbbrev[ownHalf ? 0 : 1].trimmed() + QLatin1Char(':') + bare(val(spot));
    };
    p.fromSpotLabel = spotLabel(state.ballFrom);
    p.toSpotLabel = spotLabel(state.ballTo);
    const QString to = p.toSpotLabel.trimmed();
    const QString head = p.linePrefix + QStringLiteral(" >");
    const QString standardForm = QStringLiteral(": yards = ") + y + QStringLiteral(" >") + carrier + p.playSpotTags;

    switch (p.playKind) {
    case Run:
        p.playTypeWord = QStringLiteral("Rush");
        p.offenceLogLine = head + p.playTypeWord + standardForm;
        p.playSentence = carrier + QStringLiteral(" rush for ") + y + QStringLiteral(" yards to the ") + to;
        break;
    case Pass: {
        p.playTypeWord = QStringLiteral("Pass");
        p.offenceLogLine = head + p.playTypeWord + QStringLiteral(": yards = ") + y + QStringLiteral(" >") + carrier
            + QStringLiteral(":QB:") + in.quarterback + p.playSpotTags;
        const QString &qb = in.quarterback;
        if (selected(in, 1))
            p.playSentence = qb + QStringLiteral(" pass complete to ") + carrier + QStringLiteral(" for ") + y
                + QStringLiteral(" yards to ") + to;
        else if (selected(in, 0) || selected(in, 4) || selected(in, 5))
            p.playSentence = qb + QStringLiteral(" pass incomplete to ") + carrier;
        else if (selected(in, 12))
            p.playSentence = qb + QStringLiteral(" pass  to ") + carrier + QStringLiteral(" intercepted by ")
                + in.tacklers[2] + QStringLiteral(" on the ") + to;
        else if (selected(in, 3)) {
            p.playSentence = qb + QStringLiteral(" sacked on the ") + to;
            p.carrierNumber = bare(val(qb));
        } else
            p.playSentence = qb + QLatin1Char(' ') + carrier + QStringLiteral(" on the ") + to;
        break;
    }
    case Punt: {
        p.playTypeWord = QStringLiteral("Punt");
        const QString punt = carrier + QStringLiteral(" Punt for ") + y;
        p.playSentence = punt + QStringLiteral(" yards to ") + to;
        if (selected(in, 0)) {
            p.kickFollowUp = 9;
            if (selected(in, 5)) {
                p.kickFollowUp = -2;
                p.playSentence = punt + QStringLiteral(" yards, out of bounds at the ") + to;
            }
            if (selected(in, 14)) {
                p.kickFollowUp = -3;
                p.unselectResult = 14;
                p.playSentence = punt + QStringLiteral(" yards, Touchback");
            }
            if (selected(in, 15)) {
                p.kickFollowUp = -2;
                p.playSentence = punt + QStringLiteral(" yards, downed at the ") + to;
            }
            // Blocked out of the punters' end zone: no return, their free kick follows.
            if (holds("Safety"))
                p.kickFollowUp = 0;
        } else if (selected(in, 9) || selected(in, 10)) {
            p.playTypeWord = QStringLiteral("Punt Return");
            p.playSentence = carrier + QStringLiteral(" Punt return for ") + y + QStringLiteral(" yards to ") + to;
            stopClock();
        }
        p.offenceLogLine = head + p.playTypeWord + standardForm;
        p.playCountStep = 0;
        break;
    }
    case Kickoff: {
        p.playTypeWord = QStringLiteral("Kickoff");
        const QString kick = carrier + QStringLiteral(" Kickoff for ") + y;
        if (selected(in, 0)) {
            p.kickFollowUp = 9;
            p.playSentence = kick + QStringLiteral(" yards to ") + to;
            if (selected(in, 3)) {
                p.kickFollowUp = -3;
                p.unselectResult = 3;
                p.playSentence = kick + QStringLiteral(" yards, Touchback");
            }
            if (selected(in, 2)) {
                p.kickFollowUp = -2;
                p.playSentence = kick + QStringLiteral(" yards, out of bounds");
            }
            // The kickoffs after scores are spotted where this one was kicked; a free kick from
            // the 20 after a safety is no such spot, and the one kept stays.
            const QString spot = bare(val(state.ballFrom));
            if (acceptedKickoffYardLine(spot) == spot)
                p.kickoffYardLine = spot;
        } else if (selected(in, 9) || selected(in, 5)) {
            // A fair catch is the receivers' play, as on a punt: the catcher is no kicker.
            p.playTypeWord = QStringLiteral("Kick Return");
            p.playSentence = carrier + QStringLiteral(" Kick return for ") + y + QStringLiteral(" yards to ") + to;
            stopClock();
        }
        p.offenceLogLine = head + p.playTypeWord + standardForm;
        p.playCountStep = 0;
        break;
    }
    case FieldGoal: {
        p.playTypeWord = QStringLiteral("Field Goal");
        // Measured from the goal line under attack, whichever half the kick is taken from.
        const double position = exactFieldPosition(state.ballFrom, in.fieldLength);
        const double fromGoal = attackLeft ? position : in.fieldLength - position;
        bool ok = true;
        p.fieldGoalDistance = NumText::CInt(fromGoal + 18, &ok);
        if (!ok)
            p.fieldGoalDistance = 0;
        const QString distance = QString::number(p.fieldGoalDistance);
        p.offenceLogLine = head + p.playTypeWord + QStringLiteral(": yards = ") + distance + QStringLiteral(" >")
            + carrier + p.playSpotTags;
        p.playCountStep = 0;
        p.playSentence = carrier + QStringLiteral(" Field Goal for ") + distance + QStringLiteral(" yards");
        if (holds("Missed"))
            p.fieldGoalMissedMark = 1;
        if (selected(in, 9)) {
            p.playTypeWord = QStringLiteral("FG Return");
            p.playSentence = carrier + QStringLiteral(" FG return for ") + y + QStringLiteral(" yards to ") + to;
            // Entered on its own after the missed kick, the return is the play of the team with
            // the ball, logged as the other returns are: the returner and his yards.
            if (!selected(in, 0))
                p.offenceLogLine = head + p.playTypeWord + standardForm;
        }
        stopClock();
        break;
    }
    case ExtraPt:
        p.playTypeWord = QStringLiteral("Extra Point");
        p.offenceLogLine = head + p.playTypeWord + QStringLiteral(": yards = 2.5 >") + carrier
            + QStringLiteral(":Extra Point") + p.playSpotTags;
        p.playCountStep = 0;
        p.playSentence = carrier + QStringLiteral(" Extra Point ");
        stopClock();
        break;
    default: {
        creditTacklers = false;
        enum Form { WithPlayer, Short, Spike, Return };
        struct Kind {
            const char *result, *word;
            Form form;
            bool tacklers;
        };
        static const Kind kinds[] = {
            {"Penalty O", "Penalty O", WithPlayer, false},
            {"Penalty D", "Penalty D", WithPlayer, true},
            {"1st Down", "1st Down", Short, false},
            {"Spike (stop clock)", "Spike", Spike, false},
            {"Interception Return", "Int Return", Return, true},
            {"Fumble Return", "Fumble Return", Return, true},
            {"Missed Tackle", "Missed Tackle", WithPlayer, true},
        };
        for (const Kind &kind : kinds) {
            if (!holds(kind.result))
                continue;
            p.playTypeWord = QLatin1String(kind.word);
            creditTacklers = kind.tacklers;
            const QString start = head + p.playTypeWord;
            switch (kind.form) {
            case WithPlayer:
                p.offenceLogLine = start + QStringLiteral(": yards = ") + y + QStringLiteral(" >") + carrier
                    + QLatin1Char(':') + in.tacklers[1] + p.playSpotTags;
                break;
            case Short:
                p.offenceLogLine = start + QLatin1Char(':') + carrier;
                break;
            case Spike:
                p.offenceLogLine = start + QLatin1Char(':') + carrier + p.playSpotTags;
                break;
            case Return:
                p.offenceLogLine = start + QStringLiteral(": yards = ") + y + QStringLiteral(" >") + carrier;
                break;
            }
            break;
        }
        p.playSentence = carrier + QLatin1Char(' ') + p.playTypeWord + QStringLiteral(" for ") + y
            + QStringLiteral(" yards");
        // A defensive foul is the defender's, in the "Penalty on" box: scouting's penalty report
        // files the row under his number.
        if (p.playTypeWord == QLatin1String("Penalty D"))
            p.carrierNumber = bare(val(in.tacklers[0]));
        break;
    }
    }

    if (p.playTypeWord == QLatin1String("Kickoff") || p.playTypeWord == QLatin1String("Extra Point")
        || p.playTypeWord == QLatin1String("Kick Return") || p.playTypeWord == QLatin1String("Punt Return")) {
        state.toGo.clear();
        state.down.clear();
    }
    p.offenceLogLine += tag + in.penaltyTag;

    QString tail = tag;
    for (const char *start : {":No Gain:", ":Gain:", ":Complete:", ":Incomplete:", ":Kicked:", ":Return:"})
        if (tail.startsWith(QLatin1String(start))) {
            tail = tail.mid(qsizetype(qstrlen(start)));
            break;
        }
    if (!tail.trimmed().isEmpty())
        p.playSentence += QStringLiteral(", ") + tail;
    if (!in.penaltyTag.trimmed().isEmpty())
        p.playSentence += QStringLiteral(", ") + in.penaltyTag;

    if (!in.play.trimmed().isEmpty() && in.play.trimmed() != QLatin1String("Select Play"))
        p.gridPlay = in.play;
    if (in.formationVisible && in.formation != QLatin1String("Formation") && !in.formation.trimmed().isEmpty())
        p.gridFormation = in.formation.trimmed();
    if (in.defenseVisible && in.defense != QLatin1String("Defense") && !in.defense.trimmed().isEmpty())
        p.gridDefense = in.defense.trimmed();

    QString tacklerPart;
    if (creditTacklers && !in.tackle1Caption.isEmpty()) {
        tacklerPart = in.tackle1Caption + QLatin1Char(':') + in.tacklers[0];
        if (!in.tacklers[1].isEmpty())
            tacklerPart += QStringLiteral(":T2:") + in.tacklers[1];
        if (in.turnoverCaption == in.tackle2Caption && !in.tacklers[2].isEmpty())
            tacklerPart += QStringLiteral(":T3:") + in.tacklers[2];
    }
    addLogLine(offenceLog, p.offenceLogLine);

    if (holds("Fumble/Lost")) {
        if (tacklerPart == QLatin1String("Tackled by:"))
            tacklerPart = QStringLiteral("Fumble Recovery:") + in.tacklers[2];
        else
            tacklerPart += QStringLiteral(":Fumble Recovery:") + in.tacklers[2];
        p.fumbleLostMark = 1;
        p.turnoverPlayer = in.tacklers[2];
    }
    if (holds("Intercepted")) {
        tacklerPart = QStringLiteral("Intercepted:") + in.tacklers[2];
        p.interceptedMark = 1;
        p.turnoverPlayer = in.tacklers[2];
    }

    if (!in.tacklers[0].isEmpty())
        p.tacklerList = in.tacklers[0] + QLatin1Char(':');
    for (int box : {1, 2})
        if (!in.tacklers[size_t(box)].isEmpty())
            p.tacklerList += in.tacklers[size_t(box)] + QLatin1Char(':');
    if (p.tacklerList.size() > 1)
        p.tacklerList.chop(1);

    p.defenceLogLine = head + p.playTypeWord + QStringLiteral(" >") + tacklerPart + QStringLiteral(": Dyds = ") + y
        + tag + in.penaltyTag;
    addLogLine(defenceLog, p.defenceLogLine);
    if (!in.blitz.isEmpty() && in.blitz != QLatin1String("0") && in.blitz != QLatin1String("Bltz"))
        p.gridBlitz = in.blitz;

    // The drive's tallies.
    const QString &word = p.playTypeWord;
    if (countsInDrive(word, p.interceptedMark == 1)) {
        if (addsDriveYards(word))
            state.driveYards = bare(val(state.driveYards) + val(in.yards));
        if (addsPlays(word)) {
            state.drivePlays = bare(val(state.drivePlays) + p.playCountStep);
            state.plays[0] = bare(val(state.plays[0]) + p.playCountStep);
        }
    }

    // The points.
    const auto scoringDrive = [&] {
        return QStringLiteral(" Scoring Drive: ") + state.drivePlays.trimmed() + QStringLiteral(" plays, ")
            + state.driveYards.trimmed() + QStringLiteral(" yards");
    };
    int score = wholeVal(state.score[0]);
    p.offenceScoreBefore = score;
    // A field goal returned all the way in the kick's own play is the returning team's
    // touchdown: the defence scores. A return entered on its own scores for the team with it.
    const bool returnedForTouchdown = word == QLatin1String("FG Return") && holds("TouchDown") && holds("Attempted");
    if (holds("TouchDown") && !returnedForTouchdown)
        score += 6;
    if (word == QLatin1String("Field Goal") && holds("Good")) {
        score += 3;
        p.driveSummary = scoringDrive();
        p.driveEndCode = QStringLiteral("FG");
    }
    if (word == QLatin1String("Extra Point")) {
        if (holds("Good"))
            score += in.kickedPatPoints;
        p.driveSummary = scoringDrive();
    }
    if ((word == QLatin1String("Rush") || word == QLatin1String("Pass")) && holds("Extra Point")) {
        score += in.runPassPatPoints;
        p.driveSummary = scoringDrive();
    } else if ((word == QLatin1String("Rush") || word == QLatin1String("Pass")) && p.conversionTryMark == 1) {
        // A run or pass try that failed still ends the touchdown's drive, as a missed kick does.
        p.driveSummary = scoringDrive();
    }
    state.score[0] = QString::number(score);
    p.offenceScoreAfter = score;

    // A safety and the points by period.
    int before = p.offenceScoreBefore, after = p.offenceScoreAfter;
    const int quarter = int(val(state.quarter));
    int entry = offence * 5 + quarter;
    if (holds("Safety") || returnedForTouchdown) {
        before = wholeVal(state.score[1]);
        after = before + (returnedForTouchdown ? 6 : 2);
        state.score[1] = QString::number(after);
        entry = quarter + (offence == 0 ? 5 : 0);
    }
    if (entry >= 1 && entry <= 10) {
        QString &points = state.pointsByPeriod[size_t(entry - 1)];
        points = NumText::Str(val(points) + (after - before));
    }

    // The event grid's rows.
    if (state.eventGrid.empty())
        state.eventGrid.push_back(eventGridTitles());
    const int col0 = columnOfTeam(state, 0), col1 = columnOfTeam(state, 1);
    QStringList &titles = state.eventGrid.front();
    while (titles.size() < EventGridColumns)
        titles.append(QString());
    titles[4] = state.teamAbbrev[size_t(col0)];
    titles[5] = state.teamAbbrev[size_t(col1)];
    const auto orBlank = [](const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; };
    const QString rowCommon[] = {state.quarter, state.gameClock, state.score[size_t(col0)], state.score[size_t(col1)]};
    p.playRow = QStringList{QString::number(state.eventGrid.size()),
                            state.teamAbbrev[holds("Penalty D") ? 1 : 0],
                            rowCommon[0],
                            rowCommon[1],
                            rowCommon[2],
                            rowCommon[3],
                            state.down + QLatin1Char('-'),
                            orBlank(state.toGo.trimmed()),
                            orBlank(p.fromSpotLabel),
                            p.playTypeWord,
                            y,
                            p.playSentence,
                            orBlank(p.tacklerList),
                            orBlank(p.gridPlay),
                            orBlank(p.gridFormation),
                            orBlank(p.gridDefense),
                            orBlank(p.gridBlitz),
                            p.carrierNumber,
                            in.elapsedTime,
                            state.possessions[0].trimmed()};
    state.eventGrid.push_back(p.playRow);

    // The end of the drive, judged on the down and distance the play started from.
    if (p.driveEndCode != QLatin1String("FG")) {
        QString code;
        if (p.fieldGoalMissedMark == 1)
            code = QStringLiteral("Mis");
        else if (holds("Safety"))
            ; // the team scored upon keeps the ball for its free kick: the drive goes on
        else if (p.conversionTryMark == 1)
            ; // a try lost to the defence still closes the touchdown's drive, as a failed one does
        else if (p.playKind != 10 && val(state.toGo) - val(in.yards) > 0 && val(state.down) == 4)
            code = QStringLiteral("TOD"); // a penalty or an Other play never gives the ball away
        else if (holds("Punted"))
            code = QStringLiteral("Punted");
        else if (holds("Fumble/Lost"))
            code = QStringLiteral("Fum");
        else if (holds("Intercepted"))
            code = QStringLiteral("Int");
        if (!code.isEmpty()) {
            p.driveEndCode = code;
            p.driveSummary = QStringLiteral(" Drive: ") + state.drivePlays.trimmed() + QStringLiteral(" plays, ")
                + state.driveYards.trimmed() + QStringLiteral(" yards");
        }
    }
    if (!p.driveSummary.isEmpty()) {
        if (val(state.driveTime) > 0)
            p.driveSummary += QStringLiteral(", Top ") + state.driveTime.trimmed();
        p.driveRow = QStringList{QString::number(state.eventGrid.size()),
                                 state.teamAbbrev[0],
                                 rowCommon[0],
                                 rowCommon[1],
                                 rowCommon[2],
                                 rowCommon[3],
                                 QString(),
                                 QString(),
                                 QString(),
                                 p.driveEndCode,
                                 state.driveYards.trimmed(),
                                 p.driveSummary,
                                 QString(),
                                 QString(),
                                 QString(),
                                 QString(),
                                 QString(),
                                 QString(),
                                 in.elapsedTime,
                                 state.possessions[0].trimmed()};
        state.eventGrid.push_back(p.driveRow);
        p.driveLogLine = QStringLiteral("#Plays:") + state.drivePlays + QStringLiteral(":Possession Time:")
            + state.driveTime;
        addLogLine(offenceLog, p.driveLogLine);
    }
    return p;
}

DownAdvance advanceDownAndDistance(LiveGameState &state, const SubmitInput &rawInput, const PlaySubmission &play)
{
    const SubmitInput in = oneLineInput(rawInput);
    const auto holds = [&](const char *text) { return in.resultsTag.contains(QLatin1String(text)); };
    DownAdvance result;

    const double toGo = val(state.toGo) - val(in.yards);
    state.toGo = NumText::Str(toGo);
    const QString &word = play.playTypeWord;
    // An intercepted pass gains its team nothing, however far it flew, and a try is no series.
    if ((toGo <= 0 || holds("1st Down")) && !countsNoFirstDown(word) && !holds("Intercepted")
        && play.conversionTryMark != 1) {
        state.firstDowns[0] = bare(val(state.firstDowns[0]) + 1);
        result.firstDown = true;
    }

    if (play.playKind == 10)
        return result;
    // A safety leaves the ball with the team scored upon, which free-kicks, on fourth down and
    // on a punt snapped or blocked out of its end zone as well.
    const bool safety = holds("Safety");
    // The ball lost on a try goes back to the scoring team for its kickoff.
    const bool turnover = (holds("Fumble/Lost") || holds("Intercepted")) && play.conversionTryMark != 1;
    result.changePossession = (holds("Punted") && !safety)
        || (play.driveEndCode != QLatin1String("FG") && toGo > 0 && val(state.down) == 4 && !safety) || holds("Kicked")
        || turnover || play.fieldGoalMissedMark == 1;
    if (result.changePossession) {
        if (turnover)
            state.turnovers[0] = bare(val(state.turnovers[0]) + 1);
    } else if (!holds("Fake")) {
        state.down = nextDown(state.down);
    }
    return result;
}

DriveChartLine driveChartLine(const QString &previousRow, int playType, const QString &yards, const QString &ballFrom,
                              const QString &ballTo, int fieldLength, double windowWidthTwips)
{
    DriveChartLine line;
    line.row = int(val(previousRow)) + 70;
    if (line.row > 1400)
        line.row = 70;
    if (playType >= Punt && playType <= FieldGoal)
        return line;
    const bool gained = val(yards) > 0;
    line.drawn = true;
    if (playType == Run || playType == Pass) {
        if (!gained)
            line.red = 255;
        else if (playType == Run)
            line.blue = 255;
        else
            line.green = line.blue = 255;
    } else {
        line.red = line.green = 255;
    }
    const double scale = twipsPerYard(windowWidthTwips);
    line.fromX = exactFieldPosition(ballFrom, fieldLength) * scale;
    line.toX = exactFieldPosition(ballTo, fieldLength) * scale;
    line.y = line.row + 300;
    return line;
}

// ---------------------------------------------------------------- undo

namespace {

bool isLogMarker(const QString &line)
{
    return line.startsWith(QLatin1String("#Plays")) || line.startsWith(QLatin1String("----- "));
}

// Takes the first line off a log: the log keeps what follows its CR LF.
QString takeFirstLine(QString &log)
{
    const qsizetype end = log.indexOf(QLatin1String("\r\n"));
    QString line;
    if (end < 0) {
        line = log;
        log.clear();
    } else {
        line = log.left(end);
        log = log.mid(end + 2);
    }
    return line;
}

// The newest line of a log that is no marker, or its last line when all are markers.
QString newestEntryLine(QString log)
{
    QString line;
    while (!log.isEmpty()) {
        line = takeFirstLine(log);
        if (!isLogMarker(line))
            break;
    }
    return line;
}

// The leading fields of a play's log line: "Q<quarter> @ <clock> ><down> & <to go> ><type>", the
// type followed by ":" in the offence's line and by " >" in the defence's.
struct PlayLineHead {
    bool play = false, offence = false;
    QString quarter, down, toGo, word;
    qsizetype afterWord = 0;           // where the line goes on after the type word
};

PlayLineHead readPlayLineHead(const QString &line)
{
    PlayLineHead h;
    if (!line.startsWith(QLatin1Char('Q')))
        return h;
    const qsizetype at = line.indexOf(QLatin1String(" @"));
    const qsizetype clockEnd = at < 0 ? -1 : line.indexOf(QLatin1Char('>'), at);
    const qsizetype amp = clockEnd < 0 ? -1 : line.indexOf(QLatin1Char('&'), clockEnd);
    const qsizetype toGoEnd = amp < 0 ? -1 : line.indexOf(QLatin1Char('>'), amp);
    if (toGoEnd < 0)
        return h;
    const qsizetype colon = line.indexOf(QLatin1Char(':'), toGoEnd);
    const qsizetype arrow = line.indexOf(QLatin1String(" >"), toGoEnd);
    if (colon < 0 && arrow < 0)
        return h;
    h.play = true;
    h.offence = colon >= 0 && (arrow < 0 || colon < arrow);
    const qsizetype wordEnd = h.offence ? colon : arrow;
    h.quarter = line.mid(1, at - 1);
    h.down = line.mid(clockEnd + 1, amp - clockEnd - 1);
    h.toGo = line.mid(amp + 1, toGoEnd - amp - 1);
    h.word = line.mid(toGoEnd + 1, wordEnd - toGoEnd - 1);
    h.afterWord = wordEnd;
    return h;
}

// What a play's two lines tell together. The defence's line carries the play's last type word
// (a field goal returned is "FG Return" there), the yards from the entry panel and, right
// after them, the results and penalties as the lists wrote them. Without a defence line of the
// same play (the same quarter, clock, down and distance) they are read from the offence's line:
// its type word, its "yards =" and the fields after its spots (or after its player, in the
// short forms).
struct PlayLines {
    QString word;
    double yards = 0;
    QStringList results;
};

PlayLines readPlayLines(const QString &offenceLine, const PlayLineHead &offence, const QString &defenceLine)
{
    PlayLines lines;
    const PlayLineHead defence = readPlayLineHead(defenceLine);
    const QLatin1String dyds(": Dyds = ");
    const qsizetype yardsAt = defenceLine.indexOf(dyds);
    const qsizetype headEnd = offence.afterWord - offence.word.size();
    if (defence.play && !defence.offence && yardsAt >= 0 && defenceLine.left(headEnd) == offenceLine.left(headEnd)) {
        lines.word = defence.word;
        const qsizetype start = defenceLine.indexOf(QLatin1Char(':'), yardsAt + dyds.size());
        lines.yards = val(defenceLine.mid(yardsAt + dyds.size(), start < 0 ? -1 : start - yardsAt - dyds.size()));
        if (start >= 0)
            lines.results = defenceLine.mid(start + 1).split(QLatin1Char(':'));
        return lines;
    }
    lines.word = offence.word;
    const QString rest = offenceLine.mid(offence.afterWord);
    const qsizetype yardsAtOffence = rest.toUpper().indexOf(QLatin1String("YARDS ="));
    if (yardsAtOffence >= 0) {
        const qsizetype end = rest.indexOf(QLatin1Char('>'), yardsAtOffence);
        if (end >= 0)
            lines.yards = val(rest.mid(yardsAtOffence + 7, end - yardsAtOffence - 7));
    }
    QStringList fields = rest.mid(1).split(QLatin1Char(':'));
    const qsizetype to = fields.indexOf(QStringLiteral("To"));
    lines.results = to >= 0 ? fields.mid(to + 3) : fields.mid(1);
    return lines;
}

// A whole number: the number before the word in a drive text (" 7 plays, 65 yards, Top 3:20").
bool numberBefore(const QString &text, const char *word, double &number)
{
    const qsizetype end = text.indexOf(QLatin1String(word));
    if (end < 0)
        return false;
    const QStringList words = text.left(end).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    number = words.isEmpty() ? 0 : val(words.last());
    return true;
}

QString lessNotBelowZero(const QString &count, double by)
{
    const double n = val(count) - by;
    return n < 0 ? QStringLiteral("0") : bare(n);
}

} // namespace

UndoEntry findUndoEntry(const LiveGameState &state)
{
    UndoEntry e;
    e.ownLogEmpty = state.logs[0].isEmpty();
    if (e.ownLogEmpty)
        return e;
    e.ownLine = newestEntryLine(state.logs[0]);
    e.opponentLine = newestEntryLine(state.logs[1]);
    const PlayLineHead own = readPlayLineHead(e.ownLine), opponent = readPlayLineHead(e.opponentLine);
    if (own.play && own.offence)
        e.entryLine = e.ownLine;
    else if (opponent.play && opponent.offence)
        e.entryLine = e.opponentLine;
    else if (e.ownLine.toUpper().contains(QLatin1String("TIMEOUT:")))
        e.entryLine = e.ownLine;
    return e;
}

UndoResult undoEntry(LiveGameState &state, int kickedPatPoints, int runPassPatPoints)
{
    UndoResult r;
    const UndoEntry entry = findUndoEntry(state);
    if (entry.ownLogEmpty) {
        r.ownLogRanOut = true;
        return r;
    }

    // The entry's lines and rows. A possession rule takes back the possession it counted; a drive
    // summary takes its drive row, whose text gives the drive's tallies back.
    QString driveText;
    const auto removeRow = [&state]() -> QString {
        if (state.eventGrid.size() < 2)
            return QString();
        const QString event = state.eventGrid.back().value(11);
        state.eventGrid.pop_back();
        return event;
    };
    const auto removeFromLog = [&](int team) {
        QString &log = state.logs[size_t(team)];
        QString &possessions = state.possessions[size_t(columnOfTeam(state, team))];
        while (!log.isEmpty()) {
            const QString line = takeFirstLine(log);
            if (!isLogMarker(line))
                return true;
            if (line.startsWith(QLatin1String("----- "))) {
                possessions = lessNotBelowZero(possessions.trimmed(), 1);
                if (team == offenceTeam(state))
                    r.possessionUncounted = true;
            }
            else
                driveText = removeRow();
        }
        return false;
    };
    if (!removeFromLog(0)) {
        r.ownLogRanOut = true;
        return r;
    }
    removeFromLog(1);
    // The entry's own row holds the period it was entered in.
    const QString entryPeriod = state.eventGrid.size() >= 2 ? state.eventGrid.back().value(2) : QString();
    removeRow();

    const PlayLineHead own = readPlayLineHead(entry.ownLine), opponent = readPlayLineHead(entry.opponentLine);
    int team = -1;
    if (own.play && own.offence)
        team = 0;
    else if (opponent.play && opponent.offence)
        team = 1;
    if (team < 0) {
        if (!entry.ownLine.toUpper().contains(QLatin1String("TIMEOUT:")))
            return r;
        // A time-out gives its time-out back to the team it names; it counted nothing else.
        r.kind = UndoResult::Kind::TimeOut;
        const qsizetype gt = entry.ownLine.indexOf(QLatin1Char('>'));
        const qsizetype hash = entry.ownLine.indexOf(QLatin1Char('#'));
        const QString abbrev = gt >= 0 && hash > gt ? entry.ownLine.mid(gt + 1, hash - gt - 1) : QString();
        // One called before the half is already back: the second half began with three each.
        const int calledIn = int(val(entryPeriod)), now = int(val(state.quarter));
        if (calledIn >= 1 && calledIn <= 2 && now >= 3)
            return r;
        for (size_t c = 0; c < 2; ++c)
            if (abbrev == state.teamAbbrev[c]) {
                state.timeOuts[c] = bare(val(state.timeOuts[c]) + 1);
                break;
            }
        return r;
    }

    // A play: what it added is taken back in the column of the team whose play it was.
    const QString &line = team == 0 ? entry.ownLine : entry.opponentLine;
    const PlayLineHead &head = team == 0 ? own : opponent;
    const PlayLines lines = readPlayLines(line, head, team == 0 ? entry.opponentLine : entry.ownLine);
    const auto has = [&](const char *word) { return lines.results.contains(QLatin1String(word)); };
    r.kind = UndoResult::Kind::Play;
    r.entryTeam = team;
    r.playTypeWord = lines.word;
    if (const qsizetype at = line.indexOf(QLatin1String(":Play:")); at >= 0) {
        const QString rest = line.mid(at + 6);
        const qsizetype end = rest.indexOf(QLatin1String(":From:"));
        r.playName = end >= 0 ? rest.left(end) : QString();
    }
    r.returnAlone = lines.word == QLatin1String("FG Return") && !has("Attempted");
    r.swapBack = offenceTeam(state) != team;
    const size_t column = size_t(columnOfTeam(state, team)), other = 1 - column;
    const QString &word = lines.word;
    const double yards = lines.yards;
    const int kind = playKindOfWord(word);
    const bool intercepted = has("Intercepted");
    const bool counted = countsInDrive(word, intercepted);
    const int step = playCountStepOfKind(kind);

    if (counted && addsPlays(word))
        state.plays[column] = lessNotBelowZero(state.plays[column].trimmed(), step);

    // The points, in the period the play was entered in.
    int points = 0;
    const bool returnedForTouchdown = word == QLatin1String("FG Return") && has("TouchDown") && has("Attempted");
    if (has("TouchDown") && !returnedForTouchdown)
        points += 6;
    if (word == QLatin1String("Field Goal") && has("Good"))
        points += 3;
    if (word == QLatin1String("Extra Point") && has("Good"))
        points += kickedPatPoints;
    if ((word == QLatin1String("Rush") || word == QLatin1String("Pass")) && has("Extra Point"))
        points += runPassPatPoints;
    int quarter = int(val(head.quarter));
    if (quarter < 1 || quarter > 5)
        quarter = int(val(state.quarter));
    const auto takeFromPeriod = [&](int entryNumber, int by) {
        if (entryNumber >= 1 && entryNumber <= 10) {
            QString &period = state.pointsByPeriod[size_t(entryNumber - 1)];
            period = NumText::Str(val(period) - by);
        }
    };
    const int score = wholeVal(state.score[column]) - points;
    state.score[column] = QString::number(score < 0 ? 0 : score);
    if (has("Safety") || returnedForTouchdown) {
        const int by = returnedForTouchdown ? 6 : 2;
        state.score[other] = QString::number(wholeVal(state.score[other]) - by);
        takeFromPeriod((1 - team) * 5 + quarter, by);
    } else {
        takeFromPeriod(team * 5 + quarter, points);
    }

    if ((val(head.toGo) - yards <= 0 || has("1st Down")) && !countsNoFirstDown(word) && !intercepted
        && head.down.trimmed() != QLatin1String("pat"))
        state.firstDowns[column] = lessNotBelowZero(state.firstDowns[column].trimmed(), 1);
    if (kind != 10 && (has("Fumble/Lost") || intercepted) && head.down.trimmed() != QLatin1String("pat"))
        state.turnovers[column] = lessNotBelowZero(state.turnovers[column].trimmed(), 1);

    // The down, the distance and the drive as they were before the play. Swapping the teams back
    // starts the team's series afresh, which the line's down and distance then correct.
    if (r.swapBack) {
        state.down = QStringLiteral("1st");
        state.toGo = QStringLiteral("10");
        state.drivePlays = QStringLiteral("0");
        state.driveYards = QStringLiteral("0");
        state.driveTime = QStringLiteral("0");
    }
    static const char *const downs[4] = {"1st", "2nd", "3rd", "4th"};
    const double down = val(head.down);
    if (down == 1 || down == 2 || down == 3 || down == 4)
        state.down = QLatin1String(downs[int(down) - 1]);
    else if (head.down.trimmed() == QLatin1String("pat"))
        state.down = QStringLiteral("pat"); // a try taken back is to be tried again
    const double toGo = val(head.toGo);
    if (toGo >= 1 && toGo <= 99)
        state.toGo = bare(toGo);
    if (!driveText.isEmpty()) {
        double n = 0;
        if (numberBefore(driveText, "plays", n))
            state.drivePlays = bare(n);
        if (numberBefore(driveText, "yards", n))
            state.driveYards = bare(n);
        const qsizetype top = driveText.indexOf(QLatin1String("Top"));
        if (top >= 0)
            state.driveTime = driveText.mid(top + 3).trimmed();
    }
    // A swap back with no drive row leaves the drive afresh: the play counted toward a drive
    // whose figures went with the swap.
    if (counted && (!r.swapBack || !driveText.isEmpty())) {
        if (addsDriveYards(word))
            state.driveYards = bare(val(state.driveYards) - yards);
        if (addsPlays(word))
            state.drivePlays = lessNotBelowZero(state.drivePlays, step);
    }

    const QString rest = line.mid(head.afterWord);
    const qsizetype from = rest.toUpper().indexOf(QLatin1String("FROM:"));
    if (from >= 0) {
        const QStringList spot = rest.mid(from + 5).split(QLatin1Char(':'));
        const QString yard = spot.value(0), side = spot.value(1);
        if (val(yard) > 0 && val(yard) <= 50) {
            state.ballFrom = yard + QLatin1Char(' ') + side;
            state.ballTo = state.ballFrom;
            r.restoreSpots = true;
        }
    }
    // A return's line holds no spots: it began where the turnover it follows ended, the TO spot
    // of the play now newest in the logs.
    if (!r.restoreSpots && (word == QLatin1String("Int Return") || word == QLatin1String("Fumble Return"))) {
        const QString turnover = findUndoEntry(state).entryLine;
        const qsizetype to = turnover.toUpper().indexOf(QLatin1String(":TO:"));
        if (to >= 0) {
            const QStringList spot = turnover.mid(to + 4).split(QLatin1Char(':'));
            const QString yard = spot.value(0), side = spot.value(1);
            if (val(yard) >= 0 && val(yard) <= 50 && !yard.trimmed().isEmpty()) {
                state.ballFrom = yard + QLatin1Char(' ') + side;
                state.ballTo = state.ballFrom;
                r.restoreSpots = true;
            }
        }
        const qsizetype carrierAt = rest.indexOf(QLatin1String(" >"));
        if (carrierAt >= 0) {
            const QString after = rest.mid(carrierAt + 2);
            r.returner = after.left(after.indexOf(QLatin1Char(':'))).trimmed();
        }
    }
    return r;
}
