#pragma once

#include "playbook/playbookstate.h"
#include "printing/playbookprintoptions.h"
#include "printing/playsheets/playsheetlayout.h"
#include "printing/playsheets/playsymbols.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>

class PrintSurface;

// Whole plays (one frame each) or the steps of the play shown.
enum class PlaySheetMode { Plays = 0, Steps = 1 };

// The team window's Playbook tab as a play-sheet job sees it and walks it: the job selects
// plays and steps as the user would and reads the symbols' places after each load.
struct PlaybookShown {
    QString playFile;     // the playbook file, with ".sit"
    PlaybookState state;  // the play list, the play shown, its note and the symbols' places
    int playIndex = -1;   // the play list's selection (Combo2(2))
    int stepIndex = 0;    // the step list's selection (Combo2(0))
    int stepCount = 1;    // its entries
    bool endZone = false; // the view boxes "End Zone" and "Rotate 90"
    bool rotate90 = false;
    std::array<bool, PlaySymbolCount> visible{};        // imgInfielder(s).Visible
    std::array<QSizeF, PlaySymbolCount> symbolSizes{};  // their Width and Height, twips
    QSizeF field{FieldDesignWidth, FieldDesignHeight};  // the field picture Image1, twips
    FieldScale scale;                                   // the field's scale, for the places read

    // The play number of the play selected; -1 for none.
    int playNumber() const;
    // The play list's text: the name of the play selected.
    QString playTitle() const;
    QPointF fieldPlace(int s) const;
    SymbolLook look(int s) const;

    // The play list set to `index`: the play loaded at its first step, its symbols shown for its
    // numbers of players and cones, and its own "End Zone" and "Rotate 90" in the boxes.
    void selectPlay(int index);
    // The step list set to `index`, and that step loaded.
    void selectStep(int index);
    // LoadPlayStep for the play and the step selected. A play or step missing from the file
    // leaves what the load leaves: the frame draws what is then shown.
    void loadSelected();
    // The boxes take the values stored with the play shown.
    void takePlayView();
};

// The symbols' pictures' top-left corners as the holder rule compares them: the ball's holder is
// the last of symbols 0..22 within 300 twips of the ball in both directions (200 for the
// defence), except that once 8 holds it no later one does; 0 when no player is near.
int ballCarrier(const SymbolPlaceTable &places);

// The field of a frame: field lines and hash marks as the options ask, then the outline, for
// the normal, end-zone or rotated view; a view with both options on draws nothing.
void DrawFrameField(PrintSurface &printer, const PlayFrame &frame, bool endZone, bool rotate90,
                    const PlaybookPrintOptions &options);

// DrawFrameContent: the symbols and the ball as the frame's play or step shows them, then,
// with "Print Lines/Arrows", the paths walked through the frame's steps (every step of the play,
// or the frame's step and the next one) with their ends and, for steps, the step's number; for
// whole plays "Show Final Ball Position" draws the ball carrier and the ball again where the play
// ends. The team window's step list ends on the frame's last step.
void DrawFrameContent(PrintSurface &printer, const PlayFrame &frame, PlaybookShown &shown, PlaySheetMode mode,
                      const PlaybookPrintOptions &options);
