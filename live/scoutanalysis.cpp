#include "live/scoutanalysis.h"

#include "platform/cp1252.h"
#include "platform/numtext.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Event grid columns the analysis reads.
enum EventColumn {
    TeamColumn = 1,
    DownColumn = 6,
    ToGoColumn = 7,
    TypeColumn = 9,
    YardsColumn = 10,
    EventColumn = 11,
    PlayColumn = 13,
    FormationColumn = 14,
    DefenseColumn = 15,
    BlitzColumn = 16,
    NumberColumn = 17,
};

enum class ScoutCounter {
    PlayCount,
    TotalYards,
    RushCount,
    RushYards,
    LongestRush,
    RushTouchdowns,
    PassAttempts,
    PassYards,
    LongestPass,
    PassTouchdowns,
    Completions,
    Interceptions,
    FirstDownCount,
    FumblesRecovered,
    FumblesLost,
    FumbledSnaps,
    SackCount,
    PointCount,
    BlitzCount,
    // Derived for each row written.
    AverageGain,
    RushAverage,
    CompletionRate,
    FirstDownRate,
};
constexpr int CounterKinds = int(ScoutCounter::FirstDownRate) + 1;
constexpr int CountedKinds = int(ScoutCounter::BlitzCount) + 1;

// Slot 0 all downs, 1 to 4 the downs, 5 the extra-point try.
constexpr int DownSlots = 6;
constexpr int PatSlot = 5;

// Longer lists are cut here, with the list's limit message.
constexpr int ListLimit = 37;

const QString errorMessage = QStringLiteral(
    "Error with calculations.  Please report this issue to our tech support staff.  Check report for accuracy");

using Counters = std::array<qint16, CounterKinds>;

bool isOneOf(const QString &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char *w) { return text == QLatin1String(w); });
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QString cellOf(const QStringList &row, int column)
{
    return column >= 0 && column < row.size() ? row[column] : QString();
}

// The code of a character in the single-byte character set; "?" for one it lacks.
int charCode(QChar c)
{
    const int code = Cp1252::byteFor(c.unicode());
    return code < 0 ? '?' : code;
}

QString percentText(double fraction)
{
    return NumText::Format(fraction, QStringLiteral("#0%"));
}

QString tenthsText(double value)
{
    return NumText::Format(value, QStringLiteral("#.0"));
}

// One call's counting: the labels, a counter set per label and down slot, and the messages.
class Analysis {
public:
    explicit Analysis(const ScoutInput &input) : m_in(input), m_sel(input.selection) {}

    ScoutResult run()
    {
        ScoutResult result;
        applyPlaceholders();
        setLabels();
        const QString &kind = m_sel.reportKind;
        if ((kind == QLatin1String("Kicking") || kind == QLatin1String("Returns"))
            && m_sel.rowMode == QLatin1String("by Down"))
            m_sel.rowMode = QStringLiteral("Totals");
        if (!m_in.eventRows.isEmpty()) {
            for (qsizetype i = 1; i < m_in.eventRows.size(); ++i)
                countRow(m_in.eventRows[i]);
            result.table = reportTable();
            result.counted = true;
        }
        result.selection = m_sel;
        result.messages = m_messages;
        return result;
    }

private:
    int team() const { return m_sel.analysedTeam == m_in.ownTeamName ? 0 : 1; }
    bool kindIs(const char *kind) const { return m_sel.reportKind == QLatin1String(kind); }
    bool appendsLabels() const { return kindIs("Players") || kindIs("Penalty"); }

    void fail()
    {
        if (!m_failed)
            m_messages << errorMessage;
        m_failed = true;
    }

    qint16 &at(int label, int slot, ScoutCounter c) { return m_counts[size_t(label)][size_t(slot)][size_t(c)]; }

    // Stores a whole value, or refuses one beyond 16 bits.
    void store(qint16 &counter, double value)
    {
        if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
            fail();
            return;
        }
        counter = qint16(value);
    }
    // The sum is formed exactly and then rounded, halves to the even neighbour.
    void add(int label, int slot, ScoutCounter c, double amount)
    {
        qint16 &counter = at(label, slot, c);
        store(counter, NumText::roundHalfEven(counter + amount));
    }
    void raiseTo(int label, int slot, ScoutCounter c, double value)
    {
        qint16 &counter = at(label, slot, c);
        if (counter < value)
            store(counter, NumText::roundHalfEven(value));
    }

    int appendLabel(const QString &label)
    {
        m_labels << label;
        m_counts.emplace_back();
        return int(m_labels.size()) - 1;
    }
    int findLabel(const QString &label) const { return int(m_labels.indexOf(label)); }

    void applyPlaceholders()
    {
        if (isBlank(m_sel.formation))
            m_sel.formation = QStringLiteral("Formation");
        if (isBlank(m_sel.defense))
            m_sel.defense = QStringLiteral("Defense");
        if (m_sel.blitz.trimmed() == QLatin1String("0"))
            m_sel.blitz = QStringLiteral("Bltz");
    }

    // The list's entries before its closing "Add..", at most ListLimit of them.
    void takeList(const QStringList &list, bool trimmed, const QString &limitMessage)
    {
        for (qsizetype k = 0; k + 1 < list.size(); ++k) {
            appendLabel(trimmed ? list[k].trimmed() : list[k]);
            if (k + 1 == ListLimit) {
                m_messages << limitMessage;
                break;
            }
        }
    }

    void setLabels()
    {
        appendLabel(QStringLiteral("Other"));
        const auto fixed = [this](std::initializer_list<const char *> labels) {
            for (const char *label : labels)
                appendLabel(QLatin1String(label));
        };
        if (kindIs("Plays"))
            takeList(m_in.playLists[size_t(team())], true, QStringLiteral("Play limit is 37"));
        else if (kindIs("Formations"))
            takeList(m_in.formationList, false, QStringLiteral("Formation limit is 37"));
        else if (kindIs("Distance"))
            fixed({"1", "2", "3", "<5", "<7", "<10", "<15", "15+"});
        else if (kindIs("Penalty") || kindIs("Kicking"))
            fixed({"Punt", "Kickoff"});
        else if (kindIs("Returns"))
            fixed({"Int Return", "Fumble Return"});
        else if (!kindIs("Players"))
            takeList(m_in.defenseList, false, QStringLiteral("Defense limit is 37"));
        if (!kindIs("Players") && !kindIs("Distance") && !kindIs("Kicking"))
            fixed({"Punt Return", "Kick Return", "Extra Point", "Field Goal"});
    }

    bool passesCalls(const QStringList &row) const
    {
        const QString &f = m_sel.formation, &d = m_sel.defense, &b = m_sel.blitz;
        return (f == cellOf(row, FormationColumn) || f.isEmpty() || f == QLatin1String("Formation"))
            && (d == cellOf(row, DefenseColumn) || d.isEmpty() || d == QLatin1String("Defense"))
            && (b == cellOf(row, BlitzColumn) || NumText::Val(b) == 0 || b == QLatin1String("Bltz"));
    }

    static int downSlot(const QString &down)
    {
        if (down == QLatin1String("pat-") || down == QLatin1String("-"))
            return PatSlot;
        const double slot = NumText::roundHalfEven(NumText::Val(down));
        return slot < 0 || slot > 5 ? 1 : int(slot);
    }

    // The row's label, or nothing when the report leaves the row out. Penalty yards come back
    // made positive.
    std::optional<QString> rowLabel(const QStringList &row, const QString &type, double &yards) const
    {
        const auto kickOrReturnCall = [](const QString &label) {
            return isOneOf(label, {"Kickoff", "Punt", "Int Return", "Fumble Return"});
        };
        const auto kickOrReturnType = [&] { return isOneOf(type, {"Kickoff", "Punt", "Kick Return", "Punt Return"}); };
        const bool kickReturn = isOneOf(type, {"Kick Return", "Punt Return"});
        // The return of an interception or a lost fumble is no play from scrimmage, though its row
        // carries the first and ten the turnover gave ("Interception Return" is its call): the
        // reports of calls and distances leave it out, as they do a kick's return.
        const bool turnoverReturn = isOneOf(type, {"Int Return", "Fumble Return"});
        if (kindIs("Plays")) {
            const QString label = cellOf(row, PlayColumn).trimmed();
            if (kickOrReturnCall(label) || kickOrReturnType() || turnoverReturn)
                return std::nullopt;
            return label;
        }
        if (kindIs("Formations")) {
            const QString label = cellOf(row, FormationColumn);
            if (kickOrReturnCall(label) || isOneOf(type, {"Kickoff", "Punt"}) || turnoverReturn)
                return std::nullopt;
            if (isBlank(label)) {
                if (kickReturn)
                    return std::nullopt;
                return QStringLiteral("Other");
            }
            return label;
        }
        if (kindIs("Distance")) {
            // A kickoff or a return is run at no distance to go: its row has none, but for a
            // turnover's return, whose row holds the distance of the series it starts. A punt has
            // one, but its yards are the kick's, which the kicking report shows: like the other
            // reports of plays from scrimmage this one leaves it out.
            if (isBlank(cellOf(row, ToGoColumn)) || turnoverReturn || type == QLatin1String("Punt"))
                return std::nullopt;
            const double t = NumText::Val(cellOf(row, ToGoColumn));
            if (t == 1 || t == 2 || t == 3)
                return QString::number(int(t));
            if (t <= 5)
                return QStringLiteral("<5");
            if (t <= 7)
                return QStringLiteral("<7");
            if (t <= 10)
                return QStringLiteral("<10");
            if (t <= 15)
                return QStringLiteral("<15");
            return QStringLiteral("15+");
        }
        if (appendsLabels()) {
            QString label = cellOf(row, NumberColumn);
            if (isBlank(label))
                return std::nullopt;
            const QStringList &roster = m_in.rosterLists[size_t(team())];
            const double number = NumText::Val(label);
            for (qsizetype k = 0; k + 1 < roster.size(); ++k) {
                if (NumText::Val(roster[k].left(2)) == number) {
                    label = roster[k];
                    break;
                }
            }
            if (kindIs("Players")) {
                // The label is the player here: a turnover's return is known by its type.
                if (kickOrReturnCall(label) || kickOrReturnType() || turnoverReturn)
                    return std::nullopt;
            } else {
                yards = std::abs(yards);
                if (!type.startsWith(QLatin1String("Penalty")))
                    return std::nullopt;
            }
            return label;
        }
        if (kindIs("Kicking"))
            return isOneOf(type, {"Kickoff", "Punt"}) ? std::optional<QString>(type) : std::nullopt;
        if (kindIs("Returns")) {
            if (isOneOf(type, {"Kick Return", "Punt Return", "Int Return", "Fumble Return", "FG Return"}))
                return type;
            return std::nullopt;
        }
        // "Defense" and any other kind.
        if (isOneOf(type, {"Kickoff", "Punt"}))
            return std::nullopt;
        QString label = cellOf(row, DefenseColumn);
        if ((isBlank(label) || label == QLatin1String("Return")) && kickReturn)
            label = type;
        if (isBlank(label))
            label = QStringLiteral("Other");
        return label;
    }

    bool passesDown(int slot) const
    {
        const QString &choice = m_sel.downChoice;
        if (choice == QLatin1String("All") || choice == QLatin1String("down"))
            return true;
        if (choice == QLatin1String("Cur") && slot == NumText::Val(m_in.currentDown))
            return true;
        if (slot == NumText::Val(choice))
            return true;
        return choice == QLatin1String("pat") && slot == PatSlot;
    }

    bool passesDistance(double t)
    {
        const QString &choice = m_sel.distanceChoice;
        if (choice == QLatin1String("All") || choice == QLatin1String("dist"))
            return true;
        if (choice == QLatin1String("Cur")) {
            const double g = NumText::Val(m_in.currentToGo);
            const auto both = [&](std::initializer_list<double> values) {
                const auto in = [&](double v) { return std::find(values.begin(), values.end(), v) != values.end(); };
                return in(t) && in(g);
            };
            return t == g || both({4, 5}) || both({6, 7}) || both({8, 9, 10}) || (t > 15 && g > 15)
                || (g > 10 && t > 10 && t < 15);
        }
        // A trailing plus reads as part of the number ("15+" is 15).
        QString numberText = choice.trimmed();
        if (numberText.endsWith(QLatin1Char('+')))
            numberText.chop(1);
        bool ok = true;
        const double n = NumText::CDbl(numberText, &ok);
        if (!ok) {
            fail();
            return true;
        }
        return t == n || (n == 5 && t > 3 && t <= 5) || (n == 7 && t > 5 && t <= 7) || (n == 10 && t > 7 && t <= 10)
            || (choice == QLatin1String("15") && t > 10 && t <= 15) || (choice == QLatin1String("15+") && t > 15);
    }

    void countRow(const QStringList &row)
    {
        // A time-out or a drive's summary ("Drive: 5 plays, 20 yards") is no play: every play's
        // row has its down ("1st-", "-"), these have none.
        if (isBlank(cellOf(row, DownColumn)))
            return;
        if (!passesCalls(row))
            return;
        if (m_sel.analysedTeamAbbrev.isEmpty())
            m_sel.analysedTeamAbbrev = m_in.offenceAbbrev;
        const bool ownRow = cellOf(row, TeamColumn) == m_sel.analysedTeamAbbrev;
        if (ownRow == kindIs("Defense"))
            return;
        const int d = downSlot(cellOf(row, DownColumn));
        const QString type = cellOf(row, TypeColumn);
        if (type.startsWith(QLatin1String("Penalty")) && !kindIs("Penalty"))
            return;
        double y = NumText::Val(cellOf(row, YardsColumn));
        const std::optional<QString> labelFound = rowLabel(row, type, y);
        if (!labelFound || !passesDown(d) || !passesDistance(NumText::Val(cellOf(row, ToGoColumn))))
            return;
        QString label = *labelFound;
        if (isBlank(label) || label == QLatin1String("Return"))
            label = type;
        if (isOneOf(label, {"TOD", "Mis", "TD", "FG", "Punted"}))
            return;

        // An empty label matches nothing and files under "Other"; a label found nowhere files there
        // too, except in the reports whose labels are the players met.
        int r = label.isEmpty() ? -1 : findLabel(label);
        if (r < 0)
            r = appendsLabels() && !label.isEmpty() ? appendLabel(label) : 0;

        QString event = cellOf(row, EventColumn);
        if (event.startsWith(QLatin1String("Turnover")))
            event = QStringLiteral("Turnover");
        if (type == QLatin1String("Punt") && event.contains(QLatin1String("Fake")))
            return;
        const auto holds = [&](const char *keyword) { return event.contains(QLatin1String(keyword)); };

        // An intercepted pass gains nothing: its yards are how far the ball flew to the interception,
        // which the drive's yards and the passer's posted figures leave out too.
        if (type == QLatin1String("Pass") && holds("Intercepted"))
            y = 0;
        // A blocked punt is a punt of no yards, as the punter's posted figures have it: the spot
        // behind the line it was blocked at made it a punt of minus yards.
        if (type == QLatin1String("Punt") && holds(":Blocked:"))
            y = 0;

        using C = ScoutCounter;
        add(r, d, C::PlayCount, 1);
        add(r, d, C::TotalYards, y);
        if (type == QLatin1String("Rush")) {
            add(r, d, C::RushCount, 1);
            if (holds("Extra Point"))
                add(r, d, C::PointCount, m_in.runPassPatPoints);
            add(r, d, C::RushYards, y);
            raiseTo(r, d, C::LongestRush, y);
            if (holds("TouchDown"))
                add(r, d, C::RushTouchdowns, 1);
        }
        if (type == QLatin1String("Pass") && !holds("Sacked")) {
            add(r, d, C::PassAttempts, 1);
            if (holds(" complete"))
                add(r, d, C::Completions, 1);
            if (holds("Intercepted"))
                add(passerLabel(event, r), d, C::Interceptions, 1);
            if (holds("Extra Point"))
                add(r, d, C::PointCount, m_in.runPassPatPoints);
            add(r, d, C::PassYards, y);
            raiseTo(r, d, C::LongestPass, y);
            if (holds("TouchDown"))
                add(r, d, C::PassTouchdowns, 1);
        }
        if (holds("1st Down"))
            add(r, d, C::FirstDownCount, 1);
        if (holds("Fumble/Rec"))
            add(r, d, C::FumblesRecovered, 1);
        if (holds("Fumble/Lost"))
            add(r, d, C::FumblesLost, 1);
        if (holds("Fumbled Snap"))
            add(r, d, C::FumbledSnaps, 1);
        if (holds("Sacked"))
            add(r, d, C::SackCount, 1);
        // A field goal run back for a touchdown in the kick's own play is the returning team's
        // score, not the kicking team's whose row it is; a return entered on its own is the row
        // of the team that scored.
        if (holds("TouchDown") && (type != QLatin1String("FG Return") || !holds("Attempted")))
            add(r, d, C::PointCount, 6);
        // A field goal scores only when it was good; a miss or a block is an attempt alone.
        if (holds("Field Goal") && holds(":Good:"))
            add(r, d, C::PointCount, 3);
        // A kicked extra point scores what the worksheet's score gave it.
        if (type == QLatin1String("Extra Point") && holds(":Good:"))
            add(r, d, C::PointCount, m_in.kickedPatPoints);
        if (NumText::Val(cellOf(row, BlitzColumn)) > 0)
            add(r, d, C::BlitzCount, 1);
    }

    // In the players' reports an interception goes to the passer, the text before " pass".
    int passerLabel(const QString &event, int rowLabel)
    {
        const qsizetype p = event.indexOf(QLatin1String("pass"));
        if (!appendsLabels() || p < 0)
            return rowLabel;
        const QString passer = event.left(std::max<qsizetype>(0, p - 1));
        const int found = findLabel(passer);
        return found >= 0 ? found : appendLabel(passer);
    }

    static QStringList headings(const QString &kind, const QString &rowMode)
    {
        QString first = QStringLiteral("Play");
        if (kind == QLatin1String("Formations"))
            first = QStringLiteral("Form");
        else if (kind == QLatin1String("Defense"))
            first = QStringLiteral("Def");
        else if (kind == QLatin1String("Distance"))
            first = QStringLiteral("ToGo");
        else if (kind == QLatin1String("Players"))
            first = QStringLiteral("Player");
        return {first, rowMode == QLatin1String("by Down") ? QStringLiteral("Dn") : QStringLiteral("%"),
                "Pass%", "Att", "Yds", "Avg", "Rush", "Yds", "Avg", "Lg", "TD", "Pass", "Yds", "Avg", "Lg", "TD",
                "Cmp%", "Int", "Sack", "PTS", "1st", "1st%", "TO", "Fum", "Lost", "Snap", "Bltz"};
    }

    // Slot 0 of each label gains its downs; the totals label sums the labels' downs only.
    void addTotals(int totals)
    {
        for (int r = 0; r < totals; ++r) {
            for (int d = 1; d < DownSlots; ++d) {
                for (int k = 0; k < CountedKinds; ++k) {
                    const auto c = ScoutCounter(k);
                    const qint16 value = at(r, d, c);
                    for (const auto &[label, slot] : {std::pair{r, 0}, std::pair{totals, 0}, std::pair{totals, d}}) {
                        if (c == ScoutCounter::LongestRush || c == ScoutCounter::LongestPass)
                            raiseTo(label, slot, c, value);
                        else
                            add(label, slot, c, value);
                    }
                }
            }
        }
    }

    QStringList tableRow(int r, int d, int totals)
    {
        using C = ScoutCounter;
        const auto count = [&](C c) { return at(r, d, c); };
        const auto text = [&](C c) { return QString::number(count(c)); };
        const double plays = count(C::PlayCount);
        // nearest(part / whole x scale), left at 0 without a whole.
        const auto derive = [&](C target, C part, C whole, double scale) {
            if (count(whole) > 0)
                store(at(r, d, target), NumText::roundHalfEven(double(count(part)) / count(whole) * scale));
        };
        derive(C::AverageGain, C::TotalYards, C::PlayCount, 10);
        derive(C::FirstDownRate, C::FirstDownCount, C::PlayCount, 100);
        derive(C::RushAverage, C::RushYards, C::RushCount, 10);
        derive(C::CompletionRate, C::Completions, C::PassAttempts, 100);

        static const char *const downNames[] = {"", "1st", "2nd", "3rd", "4th", "pat"};
        QString share;
        if (m_sel.rowMode == QLatin1String("by Down"))
            share = QLatin1String(downNames[d]);
        else {
            const double downPlays = at(totals, d, C::PlayCount);
            share = downPlays > 0 ? percentText(plays / downPlays) : QStringLiteral("0");
        }
        const auto tenthsOrZero = [&](C c) {
            return count(c) != 0 ? tenthsText(count(c) / 10.0) : QStringLiteral("0");
        };
        const int attempts = count(C::PassAttempts), completions = count(C::Completions);
        return {
            (d > 0 ? QStringLiteral(" ") : QString()) + m_labels[r],
            share,
            plays > 0 ? percentText(attempts / plays) : QStringLiteral("0"),
            text(C::PlayCount),
            text(C::TotalYards),
            tenthsOrZero(C::AverageGain),
            text(C::RushCount),
            text(C::RushYards),
            tenthsOrZero(C::RushAverage),
            text(C::LongestRush),
            text(C::RushTouchdowns),
            attempts > 0 ? QString::number(completions) + QLatin1Char('-') + QString::number(attempts)
                         : QStringLiteral("0"),
            text(C::PassYards),
            completions > 0 ? tenthsText(double(count(C::PassYards)) / completions) : QStringLiteral("0"),
            text(C::LongestPass),
            text(C::PassTouchdowns),
            text(C::CompletionRate),
            text(C::Interceptions),
            text(C::SackCount),
            text(C::PointCount),
            text(C::FirstDownCount),
            text(C::FirstDownRate),
            QString::number(count(C::Interceptions) + count(C::FumblesLost)),
            text(C::FumblesRecovered),
            text(C::FumblesLost),
            text(C::FumbledSnaps),
            text(C::BlitzCount),
        };
    }

    QList<QStringList> reportTable()
    {
        const int totals = appendLabel(QStringLiteral("Totals"));
        addTotals(totals);
        const QString &mode = m_sel.rowMode;
        const bool all = mode == QLatin1String("All"), totalsOnly = mode == QLatin1String("Totals"),
                   byDown = mode == QLatin1String("by Down");
        QList<QStringList> table{headings(m_sel.reportKind, mode)};
        for (int r = 0; r <= totals; ++r) {
            for (int d = 0; d < DownSlots; ++d) {
                // A passer in the players' reports may have thrown interceptions without carrying
                // the ball once: his row shows them, so the rows add up to the totals.
                const bool empty = at(r, d, ScoutCounter::PlayCount) == 0 && at(r, d, ScoutCounter::Interceptions) == 0;
                if ((all && d > 0) || (empty && !all) || (totalsOnly && d > 0) || (byDown && d == 0))
                    continue;
                table << tableRow(r, d, totals);
            }
        }
        return table;
    }

    const ScoutInput &m_in;
    ScoutSelection m_sel;
    // As many labels as the report meets: a list at its limit still has its fixed labels and "Totals".
    QStringList m_labels;
    std::vector<std::array<Counters, DownSlots>> m_counts; // by label
    QStringList m_messages;
    bool m_failed = false;
};

// The number a key text begins with: blanks, a sign, digits with one point; 0 when none.
double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^ *[+-]?[0-9]*(\\.[0-9]*)?"));
    return NumText::Val(number.match(text).captured());
}

double sortKey(const QStringList &row, int column)
{
    const QString key = cellOf(row, column).trimmed();
    double k = 0;
    if (key.isEmpty())
        k = -2000;
    else if (charCode(key[0]) > 58)
        k = charCode(key[0]);
    else
        k = leadingNumber(cellOf(row, column));
    if (cellOf(row, 0).toUpper().startsWith(QLatin1String("OPPONENT")))
        k = -4000;
    return k;
}

// Whether the rows at positions j and j + 1 change places.
bool mustSwap(const QStringList &a, const QStringList &b, qsizetype j, int column, bool rising)
{
    double kA = sortKey(a, column), kB = sortKey(b, column);
    const QString textA = cellOf(a, column).trimmed(), textB = cellOf(b, column).trimmed();
    // Equal keys of texts go on to the following characters, but never to the last one of the
    // shorter text.
    if (kA == kB && !textB.isEmpty() && charCode(textB[0]) > 58) {
        for (qsizetype p = 2; p < textA.size() && p < textB.size(); ++p) {
            kA = charCode(textA[p - 1]);
            kB = charCode(textB[p - 1]);
            if (kA != kB)
                break;
        }
    }
    if (rising) {
        // Empty names and the opponent keep their order at the bottom.
        if (kA < 0)
            kA = 1000 + double(j);
        if (kB < 0)
            kB = 1000 + double(j + 1);
        return kB < kA;
    }
    return kA < kB;
}

} // namespace

ScoutResult GridPlayCount(const ScoutInput &input)
{
    return Analysis(input).run();
}

void sortAnalysisRows(QList<QStringList> &table, int column)
{
    const qsizetype n = table.size();
    if (n < 3)
        return;
    const bool rising = cellOf(table[0], column) == QLatin1String("Player");
    qsizetype last = n - 2;
    for (;;) {
        bool swapped = false;
        qsizetype lastSwap = 1;
        for (qsizetype j = 1; j <= last; ++j) {
            if (mustSwap(table[j], table[j + 1], j, column, rising)) {
                table.swapItemsAt(j, j + 1);
                swapped = true;
                lastSwap = j;
            }
        }
        if (!swapped)
            break;
        last = lastSwap;
    }
}
