#pragma once

#include "printing/playbookprintoptions.h"
#include "printing/playsheets/playsheetlayout.h"

#include <QColor>
#include <QPointF>
#include <QString>

class PrintSurface;

// What the team window shows of one symbol.
struct SymbolLook {
    QPointF fieldPlace;      // see symbolFieldPlace
    bool visible = true;
    QString caption;         // SymbolLineSettings (s, 2)
    bool defenseOn = true;   // "Defense On": 12..22 are defensive players, else cones
};

// The kinds a symbol index stands for: 0..11 offence (0, the ball's picture, when drawn as the
// ball carrier), 12..22 defence while "Defense On" is ticked, every other index a cone.
enum class SymbolKind { Offense, Defense, Cone };
SymbolKind symbolKind(int s, bool defenseOn);

// True for the captions drawn as marks: "-", "[", "]", "*" and the same after "s", exactly.
bool isMarkCaption(const QString &caption);

// DrawPlaySymbol: symbol `s` in the frame: with "High Quality Printing" a white disc under it,
// its outline by kind and options (hatched, fill colour 8), then its caption as text or as a
// mark. A hidden symbol draws nothing. Leaves the frame font (SetFrameFont), black text,
// transparent fill and solid lines.
void DrawPlaySymbol(PrintSurface &printer, const PlayFrame &frame, int s, const SymbolLook &look,
                    const QColor &symbolColor, const PlaybookPrintOptions &options);
