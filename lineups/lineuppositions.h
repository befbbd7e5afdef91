#pragma once

#include <QString>

// The seventeen position boxes of the Line Up tab mean other positions on the two sides of the
// ball. Box i is position i + 1 of a field layout.
enum class LineupSide { Offence, Defence };

struct LineupPosition {
    QString name;         // the box's caption, its blanks included
    QString abbreviation; // beside the roster list and on the line-up card
    QString tip;          // ends "Drop player here to change position to "
    int place = 0;        // boxes 0 to 10: Left; boxes 11 to 16: the right edge (twips, unscaled)
    int top = 0;          // twips, unscaled
    int symbolLeft = 0;   // boxes 11 to 16: the symbol's Left (twips, unscaled); 0 for the others
};

inline constexpr int LineupPositions = 17;
// Boxes from this index on are placed by their right edge.
inline constexpr int FirstRightPlacedPosition = 11;
// The offence quarterback box's Top at the design size (twips), below his symbol.
inline constexpr int OffenceQuarterbackTop = 2700;

// The facts of box `index` (0 to 16) on `side`.
const LineupPosition &lineupPosition(LineupSide side, int index);

// The side whose places and names the boxes take: offence when the side caption, its blanks
// removed, is "Offense", defence otherwise.
LineupSide placingSide(const QString &sideCaption);
// The side whose abbreviations and drop tips apply: defence when the caption is "Defense",
// offence otherwise. For the two captions the program writes both rules agree.
LineupSide abbreviationSide(const QString &sideCaption);
