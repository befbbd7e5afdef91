#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One play of a stat log as the poster reads it, and the cell credits it makes.
//
// A stat-log line reads "Q2 @ 7:45 >3 & 4 >Rush: yards = 6 >22 John Smith:Play:Dive Right:..."
// (an offence line) or "... >Rush >Tackled by:55 Bob Jones:T2:...: Dyds = -2:Safety" (a
// defence line). Fields are cut off one after another, tags matched in any letter case.
class PlayLine {
public:
    // The modes of a posting call.
    static constexpr int OwnTeam = 0;       // the players the line names
    static constexpr int PlayRecord = 1;    // the pseudo-player "play: " + play name
    static constexpr int OpponentsLog = 2;  // the "Opponents" record
    static constexpr int ClearOpponents = 10; // clear the "Opponents" cells, then as 2

    // Result words, in the order they are looked for.
    enum Word {
        Touchdown, ExtraPoint, Fumble, FumbleLost, Safety, FirstDown, Complete, Incomplete,
        Intercepted, Dropped, QbSpike, Sacked, FairCatch, TouchBack, OutOfBounds, OnSides,
        Blocked, BadSnap, Fake, Punted, Attempted, Good, FieldGoal, WordCount
    };
    // The upper-case text of a result word ("1ST DOWN").
    static QString wordText(Word word);

    int down = 0;
    QString playType;
    int yards = 0;
    QString player; // who the first lookup takes, after the mode
    bool playerNamed = false; // whether the line itself named a first player, before the mode
    QString passer;
    QString playName;
    int fromNumber = 0;
    int toNumber = 0;
    // The half of the field each spot lies in as drawn, 'L' or 'R' (a null letter when the
    // spot names none).
    QChar fromHalf, toHalf;
    int defensiveYards = 0;
    QString tackler2, tackler3, recoverer;
    // What the cutting left of the line, in its own letter case.
    QString rest;
    std::array<bool, WordCount> words{};
    // A play-record call for a line without a real play name: nothing at all is posted.
    bool skip = false;
    // Texts of the import-error boxes, in the order they arose.
    QStringList errors;

    bool said(Word word) const { return words[word]; }

    // Reads `line` for `mode`, consuming it: on return `line` holds the unread rest. The
    // mode's renaming is applied (mode 10 as when "Opponents" was found).
    static PlayLine parse(QString &line, int mode);

    // The text of the import-error box for the unread rest `rest`.
    static QString importErrorText(const QString &rest);

    // --- the player lookup's name rules ---

    // The name without a leading uniform number of up to two characters and its blank.
    static QString shortForm(const QString &name);
    // Whether list entry `entry` stands for `name` (exact, letter case counted); a name and an
    // entry that carry different uniform numbers before the same name stand for one player.
    static bool namesMatch(const QString &entry, const QString &name);
    // The first entry of `entries` that stands for `name`; -1 when none does.
    static int findEntry(const QStringList &entries, const QString &name);
    // Splits "9 Joe Bloggs" into the uniform number "9 " and "Joe Bloggs" for a new roster
    // player; a name without a leading number keeps itself and gets an empty number.
    static void splitUniformNumber(QString &name, QString &number);
    // A name fit to be stored on the roster: no "|", "~", ",", tag characters, tabs or line
    // breaks, blanks at its ends trimmed.
    static QString cleanAddedName(const QString &name);
};

// One change of a stat cell.
struct CellChange {
    enum Kind {
        Add,   // the value plus the amount
        Raise, // the amount, when the value is strictly less (a longest cell)
        Lower  // the amount, when the value is greater or 0 (a shortest cell)
    };
    Kind kind = Add;
    int cell = 0;
    double amount = 0;

    bool operator==(const CellChange &) const = default;

    // The caption the cell gets from `caption`, or nothing when it is left alone.
    std::optional<QString> applied(const QString &caption) const;
};

// One player's share of a play: whom to select, what to change in his cells.
struct CreditStep {
    // The name the lookup takes ("22 John Smith", "play: Dive Right", "Opponents").
    QString name;
    QList<CellChange> changes;
    // Store his line before the next player is selected (when his cells changed).
    bool saveAfter = false;
    // Period points scored by the play, counted once for the line's first selected scorer.
    int points = 0;
    // Credited only when he is one of the game's players already; nobody is asked to add him.
    bool teamPlayersOnly = false;
};

// What the poster must do for one line, player by player.
struct PlayCredits {
    QList<CreditStep> steps;
    // Mode 10: every cell of "Opponents" set to "0" before anything else.
    bool clearOpponents = false;
    // Whose period box the points go to: the opponent's in modes 2 and 10, nobody's for the
    // play record.
    enum Box { OwnBox, OpponentBox, NoBox };
    Box box = OwnBox;
    QStringList errors;

    struct Points {
        int own = 0;
        int opponent = 0;
    };
    // The period points of the line, given which steps' players the lookup selected.
    Points periodPoints(const QList<bool> &selected) const;
};

// What the credit tables read besides the line.
struct PostContext {
    // The 21 user stat names (captions of the user stat labels).
    QStringList userStatNames;
    int kickedPatPoints = 1;
    int runPassPatPoints = 2;
};

// The credit tables of every play type.
class PlayCreditTable {
public:
    PlayCreditTable() = delete;

    // The fourth-down conversion cell.
    static constexpr int FourthDownMade = 57;

    // The cell that user stat `u` (0 to 20) counts in; -1 outside.
    static int userStatCell(int u);

    // The credits of a parsed line in `mode`. A skipped line gives no step.
    static PlayCredits creditsFor(const PlayLine &line, int mode, const PostContext &context);
};
