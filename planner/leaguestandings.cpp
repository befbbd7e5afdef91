#include "planner/leaguestandings.h"

#include "platform/numtext.h"

#include <QHash>

#include <vector>

namespace LeagueStandings {

namespace {

constexpr int TeamNameColumn = 1;
constexpr int HomeColumn = 4, HomeScoreColumn = 5, VisitorsColumn = 6, VisitorsScoreColumn = 7;

// A count of the tally: blank until something is added to it.
struct Count {
    qint64 value = 0;
    bool set = false;
    void add(qint64 amount)
    {
        value += amount;
        set = true;
    }
    QString text() const { return set ? NumText::Str(value) : QString(); }
};

struct Entry {
    QString name;
    Count wins, losses, ties, scored, given;
};

// A score as the number its cell begins with, to the nearest whole number (halves to even).
qint64 scoreOf(const QString &cell)
{
    const double value = NumText::roundHalfEven(NumText::Val(cell));
    // Held within a range whose sums over any sheet stay exact.
    return qint64(qBound(-1e12, value, 1e12));
}

} // namespace

bool standingsNeedConfirm(const PlanDocument &plan) { return plan.sheet(2).rowCount() > 2; }

QString question()
{
    return QStringLiteral("Do you wish to clear the current standings and recalculate them based on game scores?");
}

QString questionTitle() { return QStringLiteral("Update Standings"); }

QString lastCompiledHint() { return QStringLiteral("Date standing were last compiled.  Double click to clear"); }

StandingsResult recalculateStandings(PlanDocument &plan, const StandingsRequest &request)
{
    StandingsResult result;
    const PlanSheet &teams = plan.sheet(1);
    const PlanSheet &games = plan.sheet(2);

    // Only named rows are teams, as for the schedule: the grid keeps an empty row after the
    // last team, and a blank name is no team to rank.
    std::vector<Entry> tally;
    tally.reserve(std::size_t(qMax(teams.rowCount() - 1, 0)));
    QHash<QString, int> byName;
    for (int r = 1; r < teams.rowCount(); ++r) {
        const QString name = teams.cell(r, TeamNameColumn);
        if (name.trimmed().isEmpty())
            continue;
        // Of equal names the first takes every game.
        if (!byName.contains(name))
            byName.insert(name, int(tally.size()));
        tally.push_back(Entry{name, {}, {}, {}, {}, {}});
    }

    const auto find = [&](const QString &name) -> Entry * {
        const auto it = byName.constFind(name);
        return it == byName.constEnd() ? nullptr : &tally[std::size_t(*it)];
    };

    // Every game row is read: a score typed far below a run of unplayed games still counts.
    for (int r = 1; r < games.rowCount(); ++r) {
        const QString homeScoreText = games.cell(r, HomeScoreColumn);
        const QString visitorsScoreText = games.cell(r, VisitorsScoreColumn);
        if (homeScoreText.trimmed().isEmpty() && visitorsScoreText.trimmed().isEmpty())
            continue;
        ++result.gamesPlayed;
        const qint64 homeScore = scoreOf(homeScoreText), visitorsScore = scoreOf(visitorsScoreText);
        // A name that is no team's is credited to no one.
        Entry *home = find(games.cell(r, HomeColumn));
        Entry *visitors = find(games.cell(r, VisitorsColumn));
        if (homeScore > visitorsScore) {
            if (home)
                home->wins.add(1);
            if (visitors)
                visitors->losses.add(1);
        } else if (homeScore == visitorsScore) {
            if (home)
                home->ties.add(1);
            if (visitors)
                visitors->ties.add(1);
        } else {
            if (home)
                home->losses.add(1);
            if (visitors)
                visitors->wins.add(1);
        }
        if (home) {
            home->scored.add(homeScore);
            home->given.add(visitorsScore);
        }
        if (visitors) {
            visitors->scored.add(visitorsScore);
            visitors->given.add(homeScore);
        }
    }

    PlanSheet &standings = plan.sheet(3);
    standings.setRowCount(1);
    standings.setRowCount(int(tally.size()) + 1);
    for (int i = 0; i < int(tally.size()); ++i) {
        const Entry &e = tally[std::size_t(i)];
        const int row = i + 1;
        standings.setCell(row, 1, e.name);
        standings.setCell(row, 2, e.wins.text());
        standings.setCell(row, 3, e.losses.text());
        standings.setCell(row, 4, e.ties.text());
        standings.setCell(row, 6, e.scored.text());
        standings.setCell(row, 7, e.given.text());
    }
    if (standings.rowCount() < 2)
        standings.setRowCount(2);

    result.message = QStringLiteral("The Standing were calculated based on ") + NumText::Str(result.gamesPlayed) +
                     QStringLiteral(" games played.");
    result.lastCompiledOn = QStringLiteral("Last Compiled on ") + NumText::dateDashes(request.today);
    plan.key.lastCompiledOn = result.lastCompiledOn;
    return result;
}

} // namespace LeagueStandings
