#pragma once

#include "playbook/playbookstate.h"
#include "printing/playbookprintoptions.h"
#include "printing/playsheets/playsheetlayout.h"

#include <QColor>
#include <QPointF>

#include <array>

class PrintSurface;

// The paths of one frame as its steps are walked: field places and the sums compared with 200
// and 400 are twips of the team window's field; the ball's place is a print point.
struct FramePaths {
    std::array<QPointF, PlaySymbolCount> previous{};  // PreviousPlaces: before the step was loaded
    std::array<QPointF, PlaySymbolCount> legStarts{}; // LegStarts: where the latest move began
    std::array<double, PlaySymbolCount> length{};     // PathLength: distance moved so far
    std::array<double, PlaySymbolCount> weight{};     // PathWeight: running sum of the lengths
    int carrierBefore = 0;                            // CarrierBefore and CarrierAfter: who holds
    int carrierAfter = 0;                             // the ball before and after the load
    QPointF ball;                                     // BallX, BallY
};

// How a symbol's legs are drawn, from its line settings.
struct LegStyle {
    int line = 0;          // 0 solid, 1 dash, 2 dot, 3 none; others solid
    int end = 0;           // 0 arrowhead, 1 block bar, others none
    QColor color;          // black unless printed in colour
    int width = 1;         // printer pixels, at least 1
};
LegStyle legStyleFor(const SymbolLineSetting &setting, bool inColor);

// DrawPlayLeg: symbol `s`'s leg for one step, from paths.previous[s] to `now` (field places).
// The first leg starts at the symbol's edge; a leg is drawn once the symbol's weight exceeds
// 200, and on the `last` step only its end (DrawPathEnd) once it exceeds 400. The ball's leg
// shows only where it changes hands; on the last step its print point follows it.
void DrawPlayLeg(PrintSurface &printer, const PlayFrame &frame, FramePaths &paths, int s, QPointF now,
                 const LegStyle &style, const PlaybookPrintOptions &options, bool last);

// DrawBall: the ball as a pointed oval with a seam and three laces at `at`, lying (the play runs
// left to right) or `standing` (top to bottom); with "High Quality Printing" a white fill first.
// Leaves the drawing width 1.
void DrawBall(PrintSurface &printer, double frameWidth, QPointF at, bool standing, bool highQuality);
