#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <memory>

class TeamLock;

// The open team in memory: parallel arrays indexed by team line, 0 to the record limit.
// Line 1 is the team's header, line 2 the field line-ups, lines 3 and on the players;
// index 0 is never used. The team window creates them empty each time it loads.
struct TeamLines {
    QVector<QString> PlayerNames;
    // Exactly 10 characters each, left-aligned and padded with blanks (see setKey).
    QVector<QString> PlayerKeys;
    QVector<QString> PlayerAddressInfo;
    QVector<QString> PlayerRosterInfo;
    // CareerLines[1][n] the current season row, CareerLines[2][n] the earlier seasons.
    std::array<QVector<QString>, 3> CareerLines;
    int TeamLineCount = 0;
    double HighestPlayerNumber = 0;
    // FieldLineups[line-up 1..10][position 1..17]; row and column 0 unused.
    std::array<std::array<int, 18>, 11> FieldLineups{};

    // Discards everything and makes room for lines 0 to limit.
    void reset(int limit);
    int limit() const { return PlayerNames.size() - 1; }
    // Stores a key cut or padded to 10 characters.
    void setKey(int line, const QString &key);
    // The key without its trailing blanks.
    QString key(int line) const;
    // The season year changed from `from` to `to`: every player's current-season row dated
    // `from` takes the new year, so the season in progress keeps the season box's year.
    void redateCurrentSeason(const QString &from, const QString &to);
};

// The unsaved-change marks shared by the team and game windows.
struct ChangeFlags {
    // "Y" after a stored player or an edited header until the team file is written.
    QString TeamChangedFlag = QStringLiteral("N");
    // "Y" while the shown player's boxes hold edits that are not stored.
    QString PlayerEditedFlag = QStringLiteral("N");
    // "O" edited, "Y" to be written; anything else: the game window holds no changes.
    QString GameChangedFlag = QStringLiteral("N");
    // "Y" while the game window's shown player has unsaved stat changes.
    QString PlayerStatsChangedFlag = QStringLiteral("N");

    bool gameHoldsChanges() const
    {
        return GameChangedFlag == QLatin1String("O") || GameChangedFlag == QLatin1String("Y");
    }
};

// The open team's names and the team window's editing position. One record in the App.
struct TeamState {
    QString TeamFileName;  // the team file's name, without folder ("sample.tm")
    QString DataFolder;    // the team's folder, ending in "/" once a team was opened
    QString TeamStem;      // TeamFileName up to its first "."
    QString GamesFileName; // TeamStem + ".gam"
    TeamLines lines;
    ChangeFlags flags;
    // The team line the team window edits; TeamLineCount + 1 while a new player is entered.
    int CurrentPlayerLine = 0;
    // "ON" while a new player is being entered.
    QString AddPlayerMode;
    // True from the open until the team window closes the team.
    bool teamOpen = false;
    // Held from the open until the close, so that another run of the program does not open
    // the team as well (TeamLock).
    std::shared_ptr<TeamLock> openLock;
    // Raised each time New Team has created a team and opened it: a caller that presses the New
    // Team button learns from it whether the command made a team.
    int newTeamsOpened = 0;
};
