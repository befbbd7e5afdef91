#pragma once

#include "reports/reportoptions.h"

#include <QSet>
#include <QString>
#include <QVector>

class GameListEntry;
class Asker;

// The won, lost and tied games and the points scored and given over the games a report counts.
struct ReportRecord {
    int Wins = 0;
    int Losses = 0;
    int Ties = 0;
    double PointsFor = 0;
    double PointsAgainst = 0;

    int gamesWithResult() const { return Wins + Losses + Ties; }
};

// One label per game of the list, by game number from 1: the text of the game's report rows,
// or the skip mark for a game the report leaves out. As many games as the list holds.
class GameRowLabels {
public:
    static QString skipMark() { return QStringLiteral("zSKIP"); }

    // Room for games 1 to `games`, all with empty labels.
    void reset(int games) { m_labels = QVector<QString>(qMax(games, 0) + 1); }
    // Ignored for a number outside 1 to size().
    void set(int game, const QString &label)
    {
        if (game >= 1 && game < m_labels.size())
            m_labels[game] = label;
    }
    // The label of game n; "" for a number that names no game of the list.
    QString label(qint64 game) const
    {
        return game >= 1 && game < m_labels.size() ? m_labels[qsizetype(game)] : QString();
    }
    bool isSkipped(qint64 game) const { return label(game) == skipMark(); }
    int size() const { return int(m_labels.size()) - 1; }

private:
    QVector<QString> m_labels; // game n at n; 0 unused
};

// The parts of the text that tells a report's reader which games it covers.
class FilterLabel {
public:
    FilterLabel() = delete;

    // The chosen game types as ":" + each type + ":" in capitals, or "ALL" when no type is
    // chosen or one of the chosen items is "ALL" itself (not merely beginning with it).
    static QString gameTypePart(const QString &gameTypes);
    // ")(a-b", ")(from a" or ")(to b" by the date ticks alone; "" without a tick.
    static QString datePart(const ReportOptions &options);
    // ")(Home" or ")(Away" for one ticked box; "" for both or neither.
    static QString homeAwayPart(const ReportOptions &options);
};

// Decides which games of the list a report counts, from the filter's game types, home and away
// boxes and date window, and counts their record.
class GameSelector {
public:
    // `gameTypePart` is what FilterLabel::gameTypePart made of the chosen types. Prompts, when
    // given, get the invalid-date warning, unless the options' mark says it was shown.
    GameSelector(const ReportOptions &options, const QString &gameTypePart, Asker *prompts);

    // Labels games 1 to entries.size() and adds the counted games to `record`.
    void select(const QVector<GameListEntry> &entries, GameRowLabels &labels, ReportRecord &record);
    // The label of one game, or the skip mark; a counted game is added to `record`.
    QString examine(const GameListEntry &entry, ReportRecord &record);

    // Whether a game of this date lies inside the ticked From and To dates; true without a tick.
    bool dateCounts(const QString &gameDate);

    bool dateWarningShown() const { return m_dateWarningShown; }

    // The type a forfeited game also counts under when its own type is not chosen: the type
    // without the " Forfeit" that ends it ("League Forfeit" counts as a "League" game), that is
    // without its last eight characters. Empty for a type that holds no "FORFEIT" in any case.
    static QString forfeitBaseType(const QString &gameType);
    // Whether a list of chosen types (":" + each type + ":", as the filter makes it) holds the
    // type whole. A type may hold a colon itself ("Playoffs: Round 1"); an empty type is never
    // held. Letter case counts: callers compare in capitals where it does not.
    static bool listHoldsType(const QString &typeList, const QString &gameType);

private:
    // Whether a game's date lies on the right side of a window bound.
    bool dateInside(const QString &gameDate, const QString &bound, bool from);
    bool listHas(const QString &key) const;

    bool m_all = true;
    QString m_types; // the chosen types, ":" + each type + ":" in capitals
    bool m_home = true, m_away = true;
    bool m_fromOn = false, m_toOn = false;
    QString m_from, m_to;
    bool m_trimOpponents = false;
    bool m_showTypes = false;
    Asker *m_prompts = nullptr;
    bool m_dateWarningShown = false;
};
