/*
 * Writes a made-up football team to disk from a player count, a game count and a seed: team and
 * career files, a game list and a stat file for each roster entry. gameCells draws one entry's
 * line for one game from the seed, the entry and the game number. write() calls it twice per line,
 * once for the game's score and totals and once for the stat file, and the two agree only because
 * the same arguments repeat the same draws. The file name, the names and the list of files are
 * filled in by write(), so they mean nothing before it has run.
 */
#include "bench/common/teamgenerator.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "shell/shellstate.h"
#include "team/gamelistfile.h"
#include "team/playerstatfile.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

#include <QRandomGenerator>
#include <QVector>
#include <algorithm>
#include <array>

namespace {

// Decides which groups of stats gameCells draws. Back is a defensive back, as opposed to
// RunningBack, and Opponents stands for the whole other side.
enum class Role { Quarterback, RunningBack, Receiver, TightEnd, Lineman, Kicker, Punter, Linebacker, Back, EndTackle, Opponents };

struct RoleInfo {
    Role role;
    const char *position; // as the roster shows it
    // Empty when the player has no position on that side. It must not be null, because gameCells
    // looks at the first character.
    const char *offence;  // the game line's positions
    const char *defence;
};

// One squad of 25, repeated down the roster.
constexpr RoleInfo Squad[] = {
    {Role::Quarterback, "Quarterback", "Quarterback", ""},
    {Role::RunningBack, "Running Back", "Running Back", ""},
    {Role::Receiver, "Wide Receiver", "Wide Receiver", ""},
    {Role::Linebacker, "Defensive Middle Linebacker", "", "Middle Linebacker"},
    {Role::Lineman, "Offensive Tackle", "Tackle", ""},
    {Role::Back, "Defensive Cornerback", "", "Cornerback"},
    {Role::EndTackle, "Defensive End", "", "Defensive End"},
    {Role::TightEnd, "Tight End", "Tight End", ""},
    {Role::Receiver, "Wide Receiver", "Wide Receiver", ""},
    {Role::Kicker, "Kicker", "Kicker", ""},
    {Role::RunningBack, "Fullback", "Fullback", ""},
    {Role::Lineman, "Center", "Center", ""},
    {Role::Back, "Defensive Safety", "", "Safety"},
    {Role::Linebacker, "Defensive Outside Linebacker", "", "Outside Linebacker"},
    {Role::EndTackle, "Defensive Tackle", "", "Defensive Tackle"},
    {Role::Receiver, "Wide Receiver", "Wide Receiver", "Cornerback"},
    {Role::Lineman, "Offensive Guard", "Guard", ""},
    {Role::Punter, "Punter", "Punter", ""},
    {Role::RunningBack, "Running Back", "Running Back", "Safety"},
    {Role::Back, "Defensive Cornerback", "", "Cornerback"},
    {Role::TightEnd, "Tight End", "Tight End", "Defensive End"},
    {Role::Linebacker, "Defensive Middle Linebacker", "", "Middle Linebacker"},
    {Role::Lineman, "Offensive Guard", "Guard", ""},
    {Role::EndTackle, "Defensive Tackle", "", "Defensive Tackle"},
    {Role::Quarterback, "Quarterback", "Quarterback", "Safety"},
};
// Entry e takes squad line e % 25, so entry 27 is a wide receiver like entry 2.
constexpr int SquadSize = int(std::size(Squad));

// entryOf counts on exactly 50 first and 100 last names. With the sizes written out, a list that
// is too short still compiles and leaves null pointers at its end.
constexpr const char *FirstNames[50] = {
    "Marcus", "Darnell", "Kevin", "Tyler", "Sam", "Andre", "Chris", "Jamal", "Ethan", "Luis",
    "Brandon", "Caleb", "Dylan", "Owen", "Isaiah", "Trevor", "Malik", "Noah", "Xavier", "Cole",
    "Devin", "Jordan", "Mason", "Elijah", "Grant", "Reggie", "Austin", "Hunter", "Cody", "Terrell",
    "Logan", "Adrian", "Blake", "Desmond", "Evan", "Franklin", "Gavin", "Hector", "Ian", "Jesse",
    "Kendall", "Lamar", "Miles", "Nathan", "Oscar", "Preston", "Quentin", "Ramon", "Shane", "Victor"};
constexpr const char *LastNames[100] = {
    "Bell", "Ortiz", "Shaw", "Brooks", "Whitfield", "Lyons", "Nakamura", "Carter", "Hayes", "Morales",
    "Price", "Jennings", "Foster", "Reyes", "Coleman", "Barnes", "Diaz", "Howard", "Griffin", "Wallace",
    "Fisher", "Sullivan", "Russell", "Perry", "Butler", "Simmons", "Patterson", "Hughes", "Flores", "Long",
    "Ross", "Powell", "Jenkins", "Kim", "Ward", "Torres", "Peterson", "Gray", "Ramirez", "James",
    "Watson", "Brooks-Hall", "Kelly", "Sanders", "Bennett", "Wood", "Cooper", "Rivera", "Cox", "Murphy",
    "Rogers", "Reed", "Cook", "Morgan", "Bailey", "Cruz", "Nguyen", "Hill", "Scott", "Green",
    "Adams", "Baker", "Nelson", "Mitchell", "Campbell", "Roberts", "Turner", "Phillips", "Parker", "Evans",
    "Edwards", "Collins", "Stewart", "Sanchez", "Young", "Allen", "King", "Wright", "Lopez", "Hall",
    "Walker", "Lewis", "Clark", "Robinson", "Harris", "Martin", "Thompson", "Garcia", "Martinez", "Moore",
    "Jackson", "White", "Thomas", "Anderson", "Taylor", "Wilson", "Davis", "Miller", "Brown", "Johnson"};

constexpr const char *Towns[] = {"Lakeview", "Northgate", "Central", "Eastfield", "Westbrook", "Pine Ridge",
                                 "Oak Valley", "Southport", "Millbrook", "Cedar Falls", "Harbor City", "Fairview"};
constexpr const char *Weather[] = {"Clear", "Cloudy", "Rain", "Windy", "Cold", "Snow"};
constexpr const char *Streets[] = {"Alder Road", "Pine Street", "Mill Lane", "Grove Avenue", "Elm Court", "Oak Hill"};

// Cut and traded players are grouped in team reports; a few per squad-of-40.
QString rosterPosition(int entry, const RoleInfo &info)
{
    if (entry % 40 == 17)
        return QStringLiteral("OFF- CUT FROM TEAM");
    if (entry % 40 == 33)
        return QStringLiteral("TRADED");
    return QString::fromLatin1(info.position);
}

// Must test the same remainders as rosterPosition, so that the entries shown as cut or traded (17,
// 33, 57, 73 and so on) are the ones who stop playing part way through the season.
bool leftEarly(int entry) { return entry % 40 == 17 || entry % 40 == 33; }

// Entry e (0-based) of a roster of n: the last one is always the opponents' pseudo-player.
struct Entry {
    QString name;
    // The place in the roster counted from 1, as text; it also names the entry's stat file and
    // stands in the game line-ups.
    QString key;
    RoleInfo info;
    // Such an entry has no address, plays in every game, and its points go to the other side.
    bool opponents = false;
};

Entry entryOf(int e, int count)
{
    // With a count of 1 the first entry is also the last, so the team consists of the opponents
    // alone.
    if (e == count - 1)
        return {QStringLiteral("Opponents"), QString::number(e + 1), {Role::Opponents, "", "", ""}, true};
    // A bijection of 0..4999 onto the name pairs, so no two entries share a name.
    const int first = e % 50;
    // Entry 51 gets first name 1 and last name 1 + 3 * 1 = 4. For one first name e / 50 runs
    // through 0 to 99, and the added shift only rotates that range, so no pair comes twice.
    // Without the shift the first 50 entries would all share one last name.
    const int last = (e / 50 + 3 * first) % 100;
    const QString name = QString::fromLatin1(FirstNames[first]) + QLatin1Char(' ') + QString::fromLatin1(LastNames[last]);
    return {name, QString::number(e + 1), Squad[e % SquadSize], false};
}

// One entry's line of one game: whether he played, his cells and the points they make.
struct GameCells {
    // When false, the line and the points keep their defaults and write() skips the entry for that
    // game.
    bool played = false;
    PlayerGameLine line;
    int points = 0;
};

// Holds one entry's cells for one game as numbers, all 0 at first, and fills them group by group.
// Every draw moves the generator on, so adding, dropping or reordering a pick or chance call
// changes the numbers after it for the same seed.
class CellWriter {
public:
    explicit CellWriter(QRandomGenerator &rng) : m_rng(rng), m_cells(PlayerGameLine::CellCount, 0) {}

    // Both ends are included; bounded() leaves out its upper end, hence the + 1. A range with one
    // value or none returns `low` and uses up no random number.
    int pick(int low, int high) { return low >= high ? low : int(m_rng.bounded(low, high + 1)); }
    // bounded(100) gives 0 to 99, so chance(12) is true for 12 of 100 values.
    bool chance(int percent) { return int(m_rng.bounded(100)) < percent; }
    void set(int k, int v) { m_cells[k] = v; }
    void add(int k, int v) { m_cells[k] += v; }
    int at(int k) const { return m_cells[k]; }

    // `count` plays spread over the four downs (cell 0 stands for the first down's code).
    void byDown(const std::array<int, 4> &codes, int count, std::array<int, 4> &perDown)
    {
        perDown.fill(0);
        // Four plays in ten fall on the first down and the rest spread evenly over the other
        // three, about two in ten each.
        for (int i = 0; i < count; ++i)
            ++perDown[size_t(pick(0, 9) < 4 ? 0 : pick(1, 3))];
        // The counts go into the cells and also back to the caller, who draws the yards down by
        // down from them.
        for (int d = 0; d < 4; ++d)
            add(codes[size_t(d)], perDown[size_t(d)]);
    }

    void rushing(int carries)
    {
        std::array<int, 4> perDown;
        byDown({0, 1, 2, 3}, carries, perDown);
        int longest = 0;
        for (int d = 0; d < 4; ++d) {
            for (int i = 0; i < perDown[size_t(d)]; ++i) {
                // About one carry in eight loses 1 to 4 yards. The others gain 0 to 9, or now and
                // then up to 45.
                const int gain = chance(12) ? -pick(1, 4) : pick(0, chance(8) ? 45 : 9);
                // Gains and losses have separate cells, both holding positive numbers: a run of -3
                // on the second down (d = 1) adds 3 to cell 11 and leaves cell 6 alone.
                if (gain >= 0)
                    add(5 + d, gain);
                else
                    add(10 + d, -gain);
                // `longest` starts at 0, so it stays 0 when every carry lost yards.
                longest = std::max(longest, gain);
            }
        }
        set(15, longest);
        set(16, chance(25) ? pick(1, 2) : 0);
        // Now and then a run for the extra points, kept in the cell behind the four downs of its
        // group. Cell 17 marks it as made and counts 2 in points().
        if (chance(5)) {
            set(4, 1);
            set(9, 3);
            set(17, chance(50) ? 1 : 0);
        }
        set(51, carries / 4);
        set(50, chance(6) ? 1 : 0);
    }

    void receiving(int targets)
    {
        std::array<int, 4> perDown;
        // Four groups of cells run by down: targets from 18, catches from 23, yards gained from 28
        // and yards lost from 33.
        byDown({18, 19, 20, 21}, targets, perDown);
        int longest = 0;
        for (int d = 0; d < 4; ++d) {
            int caught = 0;
            for (int i = 0; i < perDown[size_t(d)]; ++i) {
                // A target that is not caught adds no yards; it stays counted among the targets
                // only.
                if (!chance(62))
                    continue;
                ++caught;
                const int gain = chance(5) ? -pick(1, 3) : pick(2, chance(10) ? 60 : 18);
                if (gain >= 0)
                    add(28 + d, gain);
                else
                    add(33 + d, -gain);
                longest = std::max(longest, gain);
            }
            add(23 + d, caught);
        }
        set(38, longest);
        set(39, at(23) + at(24) + at(25) + at(26) > 0 && chance(22) ? 1 : 0);
        // Added rather than set, because a running back's carries have already put a value in this
        // cell.
        add(51, (at(23) + at(24) + at(25) + at(26)) / 3);
    }

    // Later cells are worked out from earlier ones so that the line hangs together: the yards are
    // 8 to 14 for each completed pass, and the longest pass is capped at the total yards. The
    // order of the calls matters for that.
    void passing()
    {
        const int thrown = pick(12, 34);
        // Whole-number division rounds down: 21 thrown at 55 percent give 11 complete.
        const int complete = thrown * pick(45, 70) / 100;
        set(41, thrown);
        set(42, pick(0, 3));
        set(43, pick(0, 4));
        set(44, complete);
        set(45, complete * pick(8, 14));
        set(46, chance(40) ? pick(1, 2) : 0);
        set(47, std::min(at(45), pick(15, 70)));
        set(48, pick(0, 3));
        set(49, chance(10) ? 1 : 0);
        set(53, at(46) + at(50));
    }

    // Extra points are kept consistent: cell 82 holds the tries, cell 83 those made, at most one
    // fewer, and cell 84 the difference.
    void kicking()
    {
        // Tries by distance lie in cells 69 to 73, and the kicks made five cells further on, in 74
        // to 78, where points() counts each as 3.
        static constexpr int Attempts[5] = {69, 70, 71, 72, 73};
        int longest = 0;
        for (int r = 0; r < 5; ++r) {
            // The longer the kick, the less often it is tried and made: the shortest range has
            // chances of 30 and 85 percent, the longest 10 and 37. The second chance is drawn only
            // after a try.
            const int tries = chance(30 - 5 * r) ? 1 : 0;
            const int made = tries && chance(85 - 12 * r) ? 1 : 0;
            set(Attempts[r], tries);
            set(Attempts[r] + 5, made);
            // Range r covers 10 * r + 5 to 10 * r + 14 yards, so a kick made in range 2 is 25 to
            // 34 yards long.
            if (made)
                longest = std::max(longest, pick(10 * r + 5, 10 * r + 14));
        }
        set(79, longest);
        set(80, chance(4) ? 1 : 0);
        set(82, pick(1, 5));
        set(83, std::max(0, at(82) - (chance(15) ? 1 : 0)));
        set(84, at(82) - at(83));
        const int kicks = pick(3, 7);
        set(85, kicks);
        set(86, pick(0, kicks / 2));
        set(87, chance(10) ? 1 : 0);
        set(88, kicks * pick(45, 62));
        set(89, chance(8) ? 1 : 0);
        set(91, pick(58, 70));
        set(92, pick(35, 50));
    }

    void punting()
    {
        // The total yards are the number of punts times one drawn average: 5 punts at 36 give 180.
        const int punts = pick(2, 8);
        set(93, punts);
        set(94, chance(5) ? 1 : 0);
        set(95, chance(3) ? 1 : 0);
        set(96, punts * pick(30, 44));
        set(97, chance(4) ? 1 : 0);
        set(99, pick(40, 62));
        set(100, pick(18, 32));
    }

    void returns()
    {
        // The two kinds of return are drawn independently, and a kind that does not occur leaves
        // its cells at 0. Cells 63 and 68 are scores worth 6 each in points().
        if (chance(50)) {
            const int n = pick(1, 4);
            set(59, n);
            set(60, n * pick(12, 28));
            set(61, pick(15, 60));
            set(62, chance(20) ? 1 : 0);
            set(63, chance(5) ? 1 : 0);
        }
        if (chance(35)) {
            const int n = pick(1, 3);
            set(64, n);
            set(65, n * pick(3, 14));
            set(66, pick(5, 40));
            set(67, pick(0, 2));
            set(68, chance(4) ? 1 : 0);
        }
    }

    // Cells that depend on an event are multiplied by its count, so they stay 0 without it: cell
    // 115 needs cell 114, and cell 110, worth 6 points, can be set only along with cell 114. The
    // counts must therefore be set first.
    void defence(int tackles)
    {
        set(101, tackles);
        set(102, pick(0, tackles));
        set(103, pick(0, 2));
        set(104, chance(2) ? 1 : 0);
        set(106, chance(2) ? 1 : 0);
        set(107, chance(10) ? 1 : 0);
        set(108, at(107) * pick(0, 20));
        set(111, chance(20) ? pick(1, 2) : 0);
        set(112, at(111) * pick(3, 9));
        set(113, chance(2) ? 1 : 0);
        set(114, chance(12) ? 1 : 0);
        set(115, at(114) * pick(0, 35));
        set(110, at(114) && chance(15) ? 1 : 0);
        set(116, pick(0, 4));
        set(117, pick(0, 3));
    }

    void penalties(bool offence)
    {
        if (!chance(18))
            return;
        // The second chance applies only to the 40 percent left by the first, so 5, 10 and 15
        // yards come up in about 60, 28 and 12 of 100 penalties.
        const int yards = chance(60) ? 5 : chance(70) ? 10 : 15;
        // The two sides have neighbouring cells: 119 and 125 for the offence, 120 and 126 for the
        // defence.
        const int k = offence ? 0 : 1;
        set(119 + k, 1);
        set(125 + k, yards);
        if (chance(10)) {
            set(123, 1);
            set(129, 5);
        }
    }

    // Every scoring cell, a kicked extra point worth 1 and a run or pass 2.
    int points() const
    {
        // Two scores in cell 16, one kick in cell 83 and one in cell 74 make 12 + 1 + 3 = 16. A
        // new scoring cell must be counted here too, or the score in the game list will not match
        // the stat files.
        return 6 * (at(16) + at(39) + at(63) + at(68) + at(110)) + 2 * (at(17) + at(40) + at(49) + at(113))
               + at(83) + 3 * (at(74) + at(75) + at(76) + at(77) + at(78));
    }

    QStringList texts() const
    {
        QStringList out;
        out.reserve(PlayerGameLine::CellCount);
        // Zeros are written out as well, so a line that was played has all its cells.
        for (int v : m_cells)
            out.append(QString::number(v));
        return out;
    }

private:
    // Only a reference, so the generator must outlive the writer.
    QRandomGenerator &m_rng;
    QVector<int> m_cells;
};

// The same entry, game and seed always draw the same numbers, so a game's line can be made
// again for the team totals without keeping every line in memory.
GameCells gameCells(const Entry &entry, int e, int game, int games, quint32 seed)
{
    // The number of games is not part of the seed; it affects only when cut and traded entries
    // stop playing.
    const quint32 seeds[3] = {seed, quint32(e), quint32(game)};
    QRandomGenerator rng(seeds, 3);
    CellWriter w(rng);
    GameCells result;
    // In a season of 10 games these entries can play in games 1 to 5. The max lets them play when
    // there is only one game.
    const bool early = leftEarly(e) && game > std::max(1, games / 2);
    // The others miss about 12 games in 100. The opponents never do, so every game has a line for
    // the other side.
    result.played = entry.opponents || (!early && w.chance(88));
    if (!result.played)
        return result;

    switch (entry.info.role) {
    case Role::Quarterback:
        w.passing();
        w.rushing(w.pick(2, 8));
        break;
    case Role::RunningBack:
        w.rushing(w.pick(6, 24));
        w.receiving(w.pick(0, 4));
        w.returns();
        break;
    case Role::Receiver:
        w.receiving(w.pick(3, 11));
        if (w.chance(15))
            w.rushing(1);
        w.returns();
        break;
    case Role::TightEnd:
        w.receiving(w.pick(1, 6));
        break;
    // A lineman draws nothing here; only a penalty below can give him a cell other than 0.
    case Role::Lineman:
        break;
    case Role::Kicker:
        w.kicking();
        break;
    case Role::Punter:
        w.punting();
        break;
    case Role::Linebacker:
        w.defence(w.pick(3, 11));
        break;
    case Role::Back:
        w.defence(w.pick(2, 7));
        w.returns();
        break;
    case Role::EndTackle:
        w.defence(w.pick(1, 6));
        break;
    case Role::Opponents:
        // The other side's whole game in one line.
        w.passing();
        w.rushing(w.pick(22, 40));
        w.receiving(w.pick(12, 30));
        w.punting();
        w.kicking();
        w.defence(w.pick(35, 60));
        w.returns();
        break;
    }
    // A two-way player, such as the receiver who is also a cornerback, gets a few tackles on top.
    // The three defensive roles have had theirs above, and a second call would overwrite them.
    if (*entry.info.defence && entry.info.role != Role::Linebacker && entry.info.role != Role::Back
        && entry.info.role != Role::EndTackle)
        w.defence(w.pick(0, 3));
    // A two-way player's penalty counts for the offence. The opponents have no position on either
    // side, so theirs goes to the defence cells.
    w.penalties(*entry.info.offence != '\0');

    result.line.offencePosition = QString::fromLatin1(entry.info.offence);
    result.line.defencePosition = QString::fromLatin1(entry.info.defence);
    result.line.cells = w.texts();
    result.points = w.points();
    return result;
}

// Everything follows from e without random numbers, so a roster entry has the same details
// whatever the seed.
QString addressOf(int e)
{
    // Days stop at 28, so the date is valid in every month, February included.
    const QDate born(2007 + e % 4, 1 + e % 12, 1 + e % 28);
    return QString::number(10 + e % 890) + QLatin1Char(' ') + QString::fromLatin1(Streets[e % 6])
           + QStringLiteral("~Riverside~OH~4501") + QString::number(e % 10) + QLatin1Char('~')
           + QString::number(9 + e % 4) + QLatin1Char('~') + QString::number(14 + e % 4) + QLatin1Char('~')
           + QString::number(5 + e % 2) + QLatin1Char('-') + QString::number(e % 12) + QStringLiteral("~~~")
           + NumText::dateSlashes(born);
}

} // namespace

TeamGenerator::TeamGenerator(int players, int games, quint32 seed)
    : m_players(players), m_games(games), m_seed(seed)
{
}

// Returns false so that write() can keep the reason and leave in a single statement.
bool TeamGenerator::fail(const QString &text)
{
    m_error = text;
    return false;
}

// Writes the team and career files first, then the game list, then the stat files. The first
// failure ends it and leaves the files written so far in the folder.
bool TeamGenerator::write(const QString &folderIn, const QString &stem)
{
    // Emptied first, so that a second call does not add to the lists of the first.
    m_error.clear();
    m_compileFiles.clear();
    m_names.clear();
    const QString folder = FileNames::withSlash(folderIn);
    // Two of the team's lines hold its own data, so the roster gets two fewer than the limit.
    if (m_players < 1 || m_players > TeamRecordLimit - 2)
        return fail(QStringLiteral("A team holds 1 to %1 roster entries").arg(TeamRecordLimit - 2));
    if (m_games < 1 || m_games > 500)
        return fail(QStringLiteral("A team holds 1 to 500 games"));
    m_teamFileName = stem + QStringLiteral(".tm");

    QVector<Entry> entries;
    entries.reserve(m_players);
    for (int e = 0; e < m_players; ++e) {
        entries.append(entryOf(e, m_players));
        m_names.append(entries.last().name);
    }

    // The team and career files.
    TeamLines lines;
    lines.reset(TeamRecordLimit);
    lines.TeamLineCount = m_players + 2;
    lines.PlayerNames[1] = teamName();
    lines.setKey(1, QString::number(seasonYear()));
    // The worth of an extra point, 1 for a kick and 2 for a run or pass, as points() counts them.
    // The report requests read them back from these two slots.
    lines.PlayerAddressInfo[1] = QStringLiteral("1");
    lines.PlayerAddressInfo[2] = QStringLiteral("2");
    for (int e = 0; e < m_players; ++e) {
        const int n = e + 3;
        const Entry &entry = entries.at(e);
        lines.PlayerNames[n] = entry.name;
        lines.setKey(n, entry.key);
        // The opponents get the separators alone, so each field is there but empty.
        if (entry.opponents) {
            lines.PlayerAddressInfo[n] = QStringLiteral("~~~~~~~~~");
            lines.PlayerRosterInfo[n] = QStringLiteral("~~~");
            continue;
        }
        lines.PlayerAddressInfo[n] = addressOf(e);
        // Every eleventh entry has a note with a line break inside it, which the file then has to
        // carry within one roster field.
        const QString notes = e % 11 == 0 ? QStringLiteral("Two-way player.\r\nLeft-footed.") : QString();
        lines.PlayerRosterInfo[n] = QStringLiteral("555-0") + QString::number(100 + e % 900) + QLatin1Char('~') + notes
                                    + QLatin1Char('~') + rosterPosition(e, entry.info) + QLatin1Char('~')
                                    + QString::number(1 + e % 99);
    }
    // A first line-up: the first eleven on the field.
    for (int j = 1; j <= 11 && j <= m_players - 1; ++j)
        lines.FieldLineups[1][size_t(j)] = j + 2;
    if (FileStatus s = TeamFile::writeTeamFile(folder + m_teamFileName, lines); !s)
        return fail(s.text);
    if (FileStatus s = TeamFile::writeCareerFile(folder + stem + QStringLiteral(".CAR"), lines); !s)
        return fail(s.text);

    // The game list, one game at a time, each with its line-up's totals.
    const QString gamePath = folder + stem + QStringLiteral(".gam");
    GameListFile gameList(gamePath);
    const QDate opener(seasonYear(), 8, 29);
    // 16 games lie 7 days apart and 40 lie 2 days apart. Above 112 the division gives 0, and the
    // max keeps one day between games so that no two share a date.
    const int spacing = std::max(1, 112 / m_games);
    for (int g = 1; g <= m_games; ++g) {
        GameListEntry game;
        QVector<LineupPlayerCells> played;
        int ours = 0, theirs = 0;
        QString quarterback;
        for (int e = 0; e < m_players; ++e) {
            const Entry &entry = entries.at(e);
            // The stat file loop below makes the same call. Both must pass the same arguments, or
            // the scores and totals here will no longer match the players' own lines.
            GameCells cells = gameCells(entry, e, g, m_games, m_seed);
            if (!cells.played)
                continue;
            game.lineupKeys.append(entry.key);
            played.append({entry.name, cells.line.cells});
            // The score is the sum of the lines, not a draw of its own: the opponents' one line
            // makes the whole score of the other side.
            if (entry.opponents)
                theirs += cells.points;
            else
                ours += cells.points;
            // The first quarterback in roster order who played is named in the game; the field
            // stays empty when none did.
            if (quarterback.isEmpty() && entry.info.role == Role::Quarterback)
                quarterback = entry.key;
        }
        // A generator of its own for the place, weather, quarters and times, so these do not
        // depend on how many numbers the player lines used up.
        const quint32 seeds[2] = {m_seed, quint32(100000 + g)};
        QRandomGenerator rng(seeds, 2);
        // Odd games are mostly at home and even ones mostly away, three to one in each case.
        const bool home = g % 2 == 1 ? rng.bounded(100) < 75 : rng.bounded(100) < 25;
        // The step of 5 shares no factor with the 12 towns, so twelve games in a row have twelve
        // different opponents.
        const QString town = QString::fromLatin1(Towns[size_t(g * 5 + 1) % std::size(Towns)]);
        game.setField(1, QString::number(g));
        game.setOpponent(town, home ? QStringLiteral("H") : QStringLiteral("A"));
        game.setField(3, NumText::dateSlashes(opener.addDays((g - 1) * spacing)));
        game.setField(4, g % 3 == 0 ? QStringLiteral("1:30 PM") : QStringLiteral("7:00 PM"));
        game.setField(5, QString::number(ours));
        game.setField(6, QString::number(theirs));
        game.setField(7, home ? QStringLiteral("Home Field") : town + QStringLiteral(" Stadium"));
        game.setField(8, QString::fromLatin1(Weather[rng.bounded(int(std::size(Weather)))]));
        // The last fifth of the season is the playoffs, games 9 and 10 of 10. A single game stays
        // a season game.
        game.setField(9, g > m_games * 4 / 5 && m_games > 1 ? QStringLiteral("Playoff") : QStringLiteral("Season"));
        game.setField(10, quarterback);
        // Points by quarter, the other side's first; no overtime.
        int leftOurs = ours, leftTheirs = theirs;
        for (int q = 1; q <= 4; ++q) {
            // Each of the first three quarters takes at most half of what is left and the fourth
            // takes the rest, so the quarters add up to the score: 20 points may fall as 10, 3, 0
            // and 7.
            const int o = q == 4 ? leftOurs : int(rng.bounded(leftOurs / 2 + 1));
            const int t = q == 4 ? leftTheirs : int(rng.bounded(leftTheirs / 2 + 1));
            leftOurs -= o;
            leftTheirs -= t;
            // The quarters fill fields 11 to 18 in pairs: 11 and 12 for the first, 17 and 18 for
            // the fourth.
            game.setField(9 + 2 * q, QString::number(t));
            game.setField(10 + 2 * q, QString::number(o));
        }
        for (int f = 19; f <= 22; ++f)
            game.setField(f, QStringLiteral("0"));
        game.setField(23, QString::number(rng.bounded(8, 15)));
        game.setField(24, QString::number(rng.bounded(8, 15)));
        // The two times add up to 48 minutes: a draw of 24 gives 24:40 here and 23:20 for the
        // other.
        const int minutes = int(rng.bounded(20, 29));
        game.setField(25, QString::number(48 - minutes - 1) + QStringLiteral(":20"));
        game.setField(26, QString::number(minutes) + QStringLiteral(":40"));
        const QStringList totals = TeamTotalCells(played);
        for (int k = 0; k < totals.size(); ++k)
            game.setTotalCell(k, totals.at(k));
        if (g == 1)
            game.notes = QStringLiteral("Season opener.");
        else if (g % 7 == 0)
            game.notes = QStringLiteral("Rain all night.\r\nTwo fumbles in the 4th.");
        if (FileStatus s = gameList.append(game); !s)
            return fail(s.text);
    }
    // Only the game list and the stat files are recorded; the team and career files are not.
    m_compileFiles.append(gamePath);

    // The stat files, each written once with all its games: a game save per game would
    // rewrite every file once per game, which makes the largest team take far too long.
    for (int e = 0; e < m_players; ++e) {
        const Entry &entry = entries.at(e);
        const QString path = PlayerStatFile::pathFor(folder, stem, entry.key);
        QStringList out{PlayerStatFile::newPlayerHeader(stem, entry.key, entry.name, editDate())};
        for (int g = 1; g <= m_games; ++g) {
            const GameCells cells = gameCells(entry, e, g, m_games, m_seed);
            // A game missed leaves no trace in the file, so the game numbers in it can have gaps.
            if (!cells.played)
                continue;
            // Each game takes two lines, its number and then its positions and cells joined into
            // one.
            out.append(QStringLiteral("Game# |") + QString::number(g));
            out.append(cells.line.join());
        }
        TextFileWriter writer;
        if (!writer.writeLines(path, out))
            return fail(writer.errorString());
        // Recorded only after the write has succeeded, so the list never names a stat file that
        // failed.
        m_compileFiles.append(path);
    }
    return true;
}
