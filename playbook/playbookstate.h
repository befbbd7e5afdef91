#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The playbook editor's state as the Playbook tab shows it, held in plain records so that the
// files-and-arithmetic layer can fill and read it; the window mirrors it into its controls.
//
// Places come in two units. A SymbolPlace is an image's top-left corner in twips of the field as
// shown (scaled by FieldScale); a PlayPoint is the same corner in field units, twips of the field
// picture at its design size, as the playbook file stores it.

// The highest symbol index: 0 the ball, 1..11 the offence, 12..22 the defence, 23..32 the cones.
inline constexpr int MaxSymbol = 32;
inline constexpr int PlaySymbolCount = MaxSymbol + 1;
inline constexpr int PlayersPerSide = (MaxSymbol - 10) / 2; // 11
inline constexpr int FirstCone = MaxSymbol - 9;             // 23
inline constexpr int ConeCount = 10;
// The field picture's design size in twips.
inline constexpr int FieldDesignWidth = 6330, FieldDesignHeight = 5235;
// Play numbers are 16-bit: a new play past this number would wrap.
inline constexpr int MaxPlayNumber = 32767;

// The four kinds of playbook file, as the file-kind list holds them.
enum class PlaybookKind { Playbook = 0, Formations = 1, Defenses = 2, Drills = 3 };

struct SymbolPlace {
    float left = 0; // 0 in a coordinate: not placed
    float top = 0;
    bool operator==(const SymbolPlace &) const = default;
};
using SymbolPlaceTable = std::array<SymbolPlace, PlaySymbolCount>;
using PlayPoints = std::array<QPoint, PlaySymbolCount>;

// FieldScaleX and FieldScaleY: the field picture's size against its design size.
struct FieldScale {
    float x = 1.0f;
    float y = 1.0f;
};

// One symbol's line settings, as texts (SymbolLineSettings columns 1 to 4). A cleared table
// holds "" everywhere; a loaded one holds "0" and "1" where the play supplied no colour or width.
struct SymbolLineSetting {
    QString code;    // line style x 10 + end kind
    QString caption;
    QString color;   // a Long colour, red + 256 x green + 65536 x blue
    QString width;   // pixels
    bool operator==(const SymbolLineSetting &) const = default;
};
using SymbolLineTable = std::array<SymbolLineSetting, PlaySymbolCount>;

// What a play's settings line holds: shared by all its steps.
struct PlaySettings {
    QString name;
    int stepCount = 1;      // lblSteps
    bool defenseOn = true;  // "Defense On"
    bool endZone = false;   // "End Zone"; after a load the stored value, for the window's box
    bool rotate90 = false;  // "Rotate 90"; likewise
    int players = -1;       // cmbNumber(0).ListIndex, -1 when none chosen
    int cones = -1;         // cmbNumber(1).ListIndex
    SymbolLineTable lines;
};

// One entry of the play list: the name shown and the play number (its ItemData).
struct PlayListEntry {
    QString name;
    int number = 0;
    bool operator==(const PlayListEntry &) const = default;
};

// PlaybookState: what the Playbook tab shows of the open file and the step on the field.
struct PlaybookState {
    QString playbookFile;  // PlaybookFile: folder and name, without ".sit"
    PlaybookKind kind = PlaybookKind::Playbook;
    QString title;         // the file's first line
    std::vector<PlayListEntry> plays; // the play list in its order
    int highestPlayNumber = 0;

    PlaySettings settings; // of the play shown (its name is the play list's text)
    QString note;          // the note of the step shown
    SymbolPlaceTable places{}; // SymbolPlaces
    bool stepFound = true; // the step last asked for was in the file (the animate icon's Tag "")
    bool dirty = false;    // PlayDirty: "SAVE" when true, "EDIT" when false
};

// The design places of the symbols (left, top), in field units: where a symbol never placed starts.
const PlayPoints &playSymbolDesignPlaces();

// The symbols that ShowPlaySymbols shows (true) and hides (false) for the players list (kind 0)
// or the cones list (kind 1) at `listIndex`; nullopt leaves a symbol as it is. Any other kind
// touches nothing.
std::array<std::optional<bool>, PlaySymbolCount> playSymbolsShown(int kind, int listIndex, bool defenseOn);
