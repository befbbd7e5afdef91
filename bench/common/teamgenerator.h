#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// A made-up team for the benchmarks and the driver's test, written by the team's own writers:
// `players` roster entries (the last one "Opponents", a few cut or traded) and `games` games
// of two types, home and away, across one season. The same sizes and seed always give the same
// files, byte for byte.
class TeamGenerator {
public:
    TeamGenerator(int players, int games, quint32 seed = 1);

    // Writes stem + ".tm", ".CAR", ".gam" and one stat file per entry into `folder` (ending in
    // "/" or not; it must exist). False when a write failed or the sizes do not fit a team;
    // errorString() then says why.
    bool write(const QString &folder, const QString &stem = QStringLiteral("bench"));
    QString errorString() const { return m_error; }

    // After a write: the team file's name, and the full paths of the files a compile reads
    // (the game list, then every stat file in roster order).
    QString teamFileName() const { return m_teamFileName; }
    QStringList compileFiles() const { return m_compileFiles; }
    // After a write: the display names of the roster entries, in roster order.
    QStringList playerNames() const { return m_names; }

    // The team's name and season, as line 1 of the team file holds them.
    static QString teamName() { return QStringLiteral("Bench Hawks"); }
    static int seasonYear() { return 2025; }
    // The date written into the stat files' first lines.
    static QDate editDate() { return QDate(2025, 12, 20); }

private:
    bool fail(const QString &text);

    int m_players;
    int m_games;
    quint32 m_seed;
    QString m_error;
    QString m_teamFileName;
    QStringList m_compileFiles;
    QStringList m_names;
};
