#pragma once

#include <QStringList>

// The windows are laid out in fonts of given names and widths that Linux does not have ("MS Sans
// Serif" above all). Left to fontconfig, such a name falls to a wider face and texts clip; each one gets an
// installed family of near-equal width instead. Kept names stay as they are (settings files,
// QFont::family(), FontName()); only the font drawn on the screen or a page shows the stand-in.
namespace FontNames {

// The families, best first, that stand in for one of those layout font names; empty for any
// other name.
QStringList standIns(const QString &name);

// Makes every font of a layout name draw in its first installed stand-in, unless that name
// is installed itself. Once at start, before the first window is made.
void install();

} // namespace FontNames
