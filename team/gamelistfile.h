#pragma once

#include "platform/filenames.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One game of a team's game list: three stored lines, the header of 171 "|"-separated fields,
// the notes (line breaks stored as "<CF>") and the line-up (each player key followed by "|").
//
// Header fields: 1 the game's number as last shown, 2 opponent "~" H or A, 3 date, 4 time,
// 5 own score, 6 opponent's score, 7 field, 8 weather, 9 game type, 10 the active
// quarterback's key, 11 to 22 points by period (opponent first, then own, per period),
// 23 and 24 possessions, 25 and 26 time of possession (opponent, own), 27 + k team-total
// cell k for k = 0 to 144.
class GameListEntry {
public:
    static constexpr int HeaderFieldCount = 171;
    static constexpr int TotalCellCount = 145;
    static constexpr int FirstTotalField = 27;

    // A header of empty fields, no notes, nobody in the line-up.
    GameListEntry();

    // Header field n (1 to 171); "" for any other n.
    QString field(int n) const;
    // Ignored for n outside 1 to 171.
    void setField(int n, const QString &text);
    // The number field n begins with; 0 when it begins with none.
    double value(int n) const;

    // Field 2 up to its first "~", and what follows that "~".
    QString opponent() const;
    QString homeAway() const;
    // Field 2 from its parts; a "~" in the name is dropped so the split finds the right one.
    void setOpponent(const QString &name, const QString &homeAway);

    QString gameType() const { return field(9); }
    // Type "DELETED" or "DELETE", in any letter case.
    bool isDeleted() const;
    // A type that holds "FORFEIT" in any letter case.
    bool isForfeit() const;

    // Team-total cell k (0 to 144), field 27 + k.
    QString totalCell(int k) const { return field(FirstTotalField + k); }
    void setTotalCell(int k, const QString &text);

    // The notes, line breaks as CR LF.
    QString notes;
    // The line-up's keys in line-up order, as stored (without their "|").
    QStringList lineupKeys;

    // The stored lines. Fields and keys never break the line or the fields: a "|" in them is
    // dropped and a line break becomes "<CF>"; every line break of the notes becomes "<CF>".
    QString headerLine() const;
    QString notesLine() const;
    QString lineupLine() const;
    QStringList lines() const { return {headerLine(), notesLine(), lineupLine()}; }

    // An entry from its stored lines: the header split into 171 fields (missing ones empty,
    // any beyond the 171st ignored), "<CF>" back to CR LF, only keys followed by "|".
    static GameListEntry fromLines(const QString &header, const QString &notes, const QString &lineup);
    // The first `fields` header fields alone.
    static GameListEntry fromHeader(const QString &header, int fields);
    // The same from the header line's bytes as stored: only those fields are decoded, from
    // Windows-1252, or from UTF-8 for a file in UTF-8 behind its byte-order mark.
    static GameListEntry fromHeaderBytes(QByteArrayView header, int fields, bool utf8 = false);
    // The last field before the team totals.
    static constexpr int LastGameField = FirstTotalField - 1;

    // The notes of a stored notes line: every "<CF>" a CR LF.
    static QString notesFromLine(const QString &line);
    // The stored notes line: every line break, CR LF or alone, a "<CF>".
    static QString notesToLine(const QString &text);
    // The keys of a stored line-up line: only those followed by "|".
    static QStringList splitLineup(const QString &line);

private:
    // An entry holding header fields 1 to `fields` alone (the rest read as empty).
    struct FirstFields {
        int count;
    };
    explicit GameListEntry(FirstFields fields);

    QStringList m_fields; // field n at n - 1; the header's first fields alone in an entry of heads
};

// What a read of the game list gives: the whole entries (game n at index n - 1) and, when
// the file ends inside an entry, that entry's lines as far as they go.
struct GameList {
    QVector<GameListEntry> entries;
    bool cutShort = false;
    // The cut-short entry, its missing lines empty; its place is entries.size() + 1.
    GameListEntry cutEntry;
};

// The game list file of a team (stem + ".gam" in its folder). A game's number is its place in
// the file, so entries keep their places: only the last entry is ever removed. Rewrites go to
// a temporary file renamed over the old one, so a failed write leaves the old file whole.
class GameListFile {
public:
    // `path` is a full path; its name is found in any letter case.
    explicit GameListFile(const QString &path);
    const QString &path() const { return m_path; }

    // Every entry. A missing file (53) or a read error fails; an entry cut short at the end is
    // not a failure but `list.cutShort`, the entries before it read.
    FileStatus read(GameList &list) const;
    // Every entry's header fields up to the times of possession (1 to 26), for readers that
    // look at no more; the team totals, notes and line-up, most of the file, are left empty.
    FileStatus readGameHeads(GameList &list) const;

    // Adds the entry at the end, creating the file when it is missing; `place` gets its
    // number. Refused (62) when the file ends inside an entry, since the new lines would fill
    // up the cut-short one: complete that first.
    FileStatus append(const GameListEntry &entry, int *place = nullptr);

    // Adds the entry at the end as append() does; when the file ends inside an entry, that
    // entry is first completed as completeCutEntry() does, in the same write, so that a failure
    // leaves the file as it was and never completed without the new game. `completedPlace`
    // gets the completed entry's place, 0 when none was cut short.
    FileStatus completeAndAppend(const GameListEntry &entry, int *place = nullptr, int *completedPlace = nullptr);

    // Writes the entry in place of the one at `place` (from 1), its opponent's score as "0"
    // when that reads as 0, and copies the others unchanged. A cut-short last entry at another place is written back whole in its place,
    // with empty notes and line-up lines where they were missing, and `completedPlace` gets
    // its place (0 when none was). A place beyond the file fails (62) and writes nothing.
    FileStatus replace(int place, const GameListEntry &entry, int *completedPlace = nullptr);

    // Takes the last entry out. Fails (62) when there is none, or when the file ends inside an
    // entry (the last whole game is then not the last entry).
    FileStatus removeLast();

    // Writes a cut-short last entry back as three lines in its place, empty lines where notes
    // and line-up were missing; `place` gets its place, 0 when the file was whole (nothing is
    // written then).
    FileStatus completeCutEntry(int *place = nullptr);

private:
    FileStatus read(GameList &list, bool complete) const;
    FileStatus readLines(QStringList &lines) const;
    FileStatus writeLines(const QStringList &lines) const;

    QString m_path;
};

// What a line-up entry stands for, by its name trimmed and upper-cased: ending in "OPPONENTS"
// or "OPPONENT" the opponent, else holding "PLAY:" a play, else a player.
enum class LineupEntryKind { Player, Opponent, Play };
LineupEntryKind LineupEntryKindOf(const QString &name);

// One line-up entry's stored cells of the game, for the team totals.
struct LineupPlayerCells {
    QString name;
    QStringList cells; // cell k at k; missing cells count 0
};

// The game's 145 team-total cells from its line-up's cells, as stored (numbers without blanks):
// the sum over the players, the opponent and plays left out. Cells 15, 38, 47, 61, 66, 79, 91
// and 99 take the largest value instead (0 when none is above 0), cells 92 and 100 the
// smallest value above 0 and below 1000 (0 when there is none); both rounded half to even.
QStringList TeamTotalCells(const QVector<LineupPlayerCells> &players);
