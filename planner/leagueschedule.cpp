#include "planner/leagueschedule.h"

#include "platform/numtext.h"

#include <vector>

namespace LeagueSchedule {

namespace {

constexpr int TeamNameColumn = 1;

// A typed count rounded to a whole number, halves to even; beyond the range of an int it is
// held at a value that the size check refuses.
qint64 wholeCount(double value)
{
    const double rounded = NumText::roundHalfEven(value);
    if (rounded > double(MaxGames) * 4)
        return MaxGames * 4;
    if (rounded < 0)
        return 0;
    return qint64(rounded);
}

} // namespace

bool scheduleNeedsConfirm(const PlanDocument &plan) { return plan.sheet(2).rowCount() > 2; }

QString clearQuestion() { return QStringLiteral("Do you wish to clear the current schedule and make a new one?"); }

QString clearQuestionTitle() { return QStringLiteral("Confirm Delete Current Schedule"); }

QList<int> pairingRound(int m, int r)
{
    QList<int> opp(m + 1, 0);
    const auto slot = [](int value, int t) { return value == t ? 1 : value; };
    for (int t = m; t >= 2; --t) {
        if (r <= t)
            opp[t] = slot(m - t + r, t);
        else
            opp[t] = slot(r - t + 1, t);
    }
    // Slot 1 takes the one slot left over.
    qint64 sum = 0;
    for (int t = 2; t <= m; ++t)
        sum += opp[t];
    opp[1] = int(qint64(m) * (m + 1) / 2 - sum);
    return opp;
}

ScheduleResult generateSchedule(PlanDocument &plan, const ScheduleRequest &request)
{
    ScheduleResult result;
    const LeagueKey &options = request.options;
    if (!(NumText::Val(options.schedule[0]) > 0)) {
        result.outcome = ScheduleOutcome::NoPasses;
        result.message = QStringLiteral("Please enter the number of times the teams play each other!");
        return result;
    }

    // Only named rows are teams, gathered in their order, so a blank row between them neither
    // plays under an empty name nor pushes the last teams out.
    const PlanSheet &teamSheet = plan.sheet(1);
    QStringList names;
    for (int r = 1; r < teamSheet.rowCount(); ++r) {
        const QString name = teamSheet.cell(r, TeamNameColumn);
        if (!name.trimmed().isEmpty())
            names << name;
    }
    const int n = int(names.size());
    const int m = n % 2 ? n + 1 : n;

    qint64 passes = 1, roundLimit = 0;
    if (!options.secondScheduleOption) {
        passes = wholeCount(NumText::Val(options.schedule[0]));
    } else {
        roundLimit = wholeCount(NumText::Val(options.schedule[3]));
        // Without a limit the hundred passes would all be written.
        if (roundLimit <= 0) {
            result.outcome = ScheduleOutcome::NoRounds;
            result.message = QStringLiteral("Please enter the total number of games per team!");
            return result;
        }
        passes = 100;
    }

    const qint64 roundsPerPass = m > 1 ? m - 1 : 0;
    qint64 rounds = passes * roundsPerPass;
    if (roundLimit > 0)
        rounds = qMin(rounds, roundLimit);
    if (rounds * (n / 2) > MaxGames) {
        result.outcome = ScheduleOutcome::TooManyGames;
        result.message = QStringLiteral("That schedule would hold more than %1 games.  Please ask for fewer.")
                             .arg(MaxGames);
        return result;
    }

    // Every game of the schedule first, then the sheet sized once and filled.
    struct Game {
        int home, visitors; // indexes into names
    };
    std::vector<Game> games;
    games.reserve(std::size_t(rounds * (n / 2)));
    qint64 runningRound = 0;
    bool cut = false;
    std::vector<char> done(std::size_t(m + 1));
    // One team or none plays no game, however many passes are asked for.
    for (qint64 p = 1; n >= 2 && p <= passes && !cut; ++p) {
        for (int r = 1; r <= m - 1; ++r) {
            ++runningRound;
            if (roundLimit > 0 && runningRound > roundLimit) {
                cut = true;
                break;
            }
            const QList<int> opp = pairingRound(m, r);
            std::fill(done.begin(), done.end(), 0);
            const bool lowerAtHome = (p + r) % 2 == 0;
            for (int t = 1; t <= n; ++t) {
                const int o = opp[t];
                if (o > n || o == 0)
                    done[std::size_t(t)] = 1; // the rest slot: t sits this round out
                if (!done[std::size_t(t)])
                    games.push_back(lowerAtHome ? Game{t - 1, o - 1} : Game{o - 1, t - 1});
                if (o >= 1 && o <= n)
                    done[std::size_t(o)] = 1;
            }
        }
    }

    PlanSheet &sheet = plan.sheet(2);
    sheet.setRowCount(1);
    sheet.setRowCount(int(games.size()) + 1);
    for (int g = 0; g < int(games.size()); ++g) {
        const int row = g + 1;
        sheet.setCell(row, GameNumberColumn, QString::number(row));
        sheet.setCell(row, HomeColumn, names[games[std::size_t(g)].home]);
        sheet.setCell(row, VisitorsColumn, names[games[std::size_t(g)].visitors]);
    }
    if (!games.empty())
        sheet.setCell(1, DateColumn, options.schedule[1]);
    else
        sheet.setRowCount(2); // the sheet keeps one data row

    result.teams = n;
    result.games = int(games.size());
    result.placeEditor = !cut;
    result.markEdited = true;
    result.message = QStringLiteral("A New Schedule for ") + NumText::Str(n) +
                     QStringLiteral(" Teams was Created Successfully.") + NumText::Str(result.games) +
                     QStringLiteral(" games were scheduled");
    return result;
}

} // namespace LeagueSchedule
