#pragma once

#include "games/showngame.h"

#include <QString>
#include <QStringList>

class TextFileWriter;

// The report page of the game schedule: the heading block, the header row and one row per
// listed game (number, weekday, date, time, field, opponent, optionally home or away and the
// type, the scores, the result and optionally the notes). No totals and no key.
class GameSchedulePage {
public:
    // The game types the schedule lists, from the filter's text: "ALL" when no type is chosen or
    // one chosen item is "ALL" or "all" exactly; else the text unchanged.
    static QString typeList(const QString &gameTypes);
    // Whether the schedule over `typeList` with the filter's Home and Away ticks lists the game:
    // the list is "ALL", or its type is empty, or its type as typed is a whole item of the list
    // (letter case counts), or a forfeit's type is one without its last word ("Season Forfeit"
    // with Season); unless its type, trimmed and in capitals, is "DELETE" or "DELETED",
    // or it is a home game and only Away is ticked, or an away game and only Home is ticked.
    static bool lists(const QString &typeList, const ShownGame &game, bool homeTicked, bool awayTicked);

    struct Setup {
        QString seasonYear, teamName; // line 1 of the team, trailing blanks removed
        QString typeList;             // as typeList() made it
        QString dateWindow;           // the filter's dates, " (from 9/10/26)", after the type list
        bool homeAwayColumn = false;  // "Home" or "Away" ticked
        bool typeColumn = false;      // "Show Game Types"
        bool notesColumn = false;     // the notes asked for
        bool trimOpponents = false;   // "Trim Opponent Names", whatever its enabled state
    };

    // Lines go to `file` (open for writing) or, when it is nullptr, to `lines`.
    GameSchedulePage(const Setup &setup, TextFileWriter *file, QStringList *lines);

    void writeHead();
    // A listed game's row, numbered by the games listed before it.
    void addGame(const ShownGame &game);
    int listed() const { return m_count; }

private:
    void writeLine(const QString &line);

    Setup m_setup;
    TextFileWriter *m_file = nullptr;
    QStringList *m_lines = nullptr;
    int m_count = 0;
};
