/*
 * Draws one play-sheet frame: the field, the symbols and ball, and the paths between steps. A job
 * first selects a play or step in PlaybookShown, which loads the symbols' places; DrawFrameContent
 * then walks the steps by reloading that same object and comparing places before and after each
 * load. The object is therefore working state as well as input, and its step selection can change
 * while drawing.
 */
#include "printing/playsheets/playdiagram.h"

#include "platform/printsurface.h"
#include "playbook/loadplaystep.h"
#include "playbook/playpaths.h"
#include "printing/playsheets/playpathdrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QColor FieldLineColor(128, 128, 128);
// The outline: red 1, black to the eye.
const QColor OutlineColor(1, 0, 0);

bool option(const PlaybookPrintOptions &options, int k) { return options.options[size_t(k)]; }

QColor symbolColor(const SymbolLineSetting &setting, bool inColor)
{
    if (!inColor)
        return Qt::black;
    return pathColor(setting.color).value_or(QColor(Qt::black));
}

} // namespace

int PlaybookShown::playNumber() const
{
    // playIndex is a position in the list, while loading goes by the number stored there; an index
    // past the end also gives -1.
    if (playIndex < 0 || playIndex >= int(state.plays.size()))
        return -1;
    return state.plays[size_t(playIndex)].number;
}

QString PlaybookShown::playTitle() const
{
    if (playIndex < 0 || playIndex >= int(state.plays.size()))
        return QString();
    return state.plays[size_t(playIndex)].name;
}

QPointF PlaybookShown::fieldPlace(int s) const
{
    return symbolFieldPlace(state.places[size_t(s)], symbolSizes[size_t(s)]);
}

SymbolLook PlaybookShown::look(int s) const
{
    SymbolLook look;
    look.fieldPlace = fieldPlace(s);
    look.visible = visible[size_t(s)];
    look.caption = state.settings.lines[size_t(s)].caption;
    look.defenseOn = state.settings.defenseOn;
    return look;
}

void PlaybookShown::loadSelected()
{
    PlayStepLoadOptions options;
    options.scale = scale;
    LoadPlayStep(playFile, playNumber(), stepIndex, state, options);
    // The tab shows the play's numbers of players and cones.
    for (int kind : {0, 1}) {
        const int chosen = kind == 0 ? state.settings.players : state.settings.cones;
        // A symbol with no answer for this kind keeps its visibility, so the pass for cones does
        // not wipe out what the pass for players set.
        const auto shown = playSymbolsShown(kind, chosen, state.settings.defenseOn);
        for (int s = 0; s < PlaySymbolCount; ++s) {
            if (shown[size_t(s)])
                visible[size_t(s)] = *shown[size_t(s)];
        }
    }
}

void PlaybookShown::takePlayView()
{
    endZone = state.settings.endZone;
    rotate90 = state.settings.rotate90;
}

void PlaybookShown::selectPlay(int index)
{
    playIndex = index;
    // The play's settings first: a new play's settings line follows its first step, where
    // reading that step alone stops.
    stepIndex = -1;
    loadSelected();
    stepIndex = 0;
    loadSelected();
    // A play always has its first step in the list.
    stepCount = std::max(1, state.settings.stepCount);
    takePlayView();
}

void PlaybookShown::selectStep(int index)
{
    // Unlike selectPlay, this leaves stepCount and the view boxes as they were, so the play must
    // have been selected first.
    stepIndex = index;
    loadSelected();
}

int ballCarrier(const SymbolPlaceTable &places)
{
    const SymbolPlace &ball = places[0];
    int carrier = 0;
    // The scan starts with the ball itself, which is always near, so 0 stands until a player
    // replaces it. If 3 and 5 are both near, 5 wins; if 8 is near too, the result is 8. A distance
    // of exactly 300 does not count.
    for (int s = 0; s <= MaxSymbol - 10; ++s) {
        const double near = s <= PlayersPerSide ? 300 : 200;
        const SymbolPlace &p = places[size_t(s)];
        if (std::abs(p.left - ball.left) < near && carrier != 8 && std::abs(p.top - ball.top) < near)
            carrier = s;
    }
    return carrier;
}

void DrawFrameField(PrintSurface &p, const PlayFrame &frame, bool endZone, bool rotate90,
                    const PlaybookPrintOptions &options)
{
    if (endZone && rotate90)
        return;
    const double W = frame.width, H = frame.height, L = frame.left, T = frame.top;
    p.setDrawStyle(PrintSurface::DrawSolid);
    const bool lines = option(options, PlaybookPrintOptions::ShowFieldLines);
    const bool hashes = option(options, PlaybookPrintOptions::HashMarks);
    const auto vertical = [&](double x, double y1, double y2) { p.Line(x, y1, x, y2, FieldLineColor); };
    const auto horizontal = [&](double y, double x1, double x2) { p.Line(x1, y, x2, y, FieldLineColor); };
    if (lines || hashes)
        p.setDrawWidth(10);
    if (rotate90) {
        if (lines) {
            for (double y : {T + H / 4, T + H / 2, T + 3 * H / 4})
                horizontal(y, L, L + W);
        }
        if (hashes) {
            for (int n = 1; n <= 19; ++n) {
                // Marks fall at every twentieth of the height. Across a width of 4000 they run
                // from 650 to 750 and from 3160 to 3260.
                const double d = std::nearbyint(H * n / 20);
                horizontal(T + d, L + 3.25 * W / 20, L + 3.75 * W / 20);
                horizontal(T + d, L + 15.8 * W / 20, L + 16.3 * W / 20);
            }
        }
    } else {
        if (lines) {
            if (endZone) {
                // The lines keep the quarter-field spacing of five twentieths but are shifted: at
                // a width of 4000 they stand at 400, 1400 and 2400.
                for (double x : {L + 2 * W / 20, L + 7 * W / 20, L + 12 * W / 20})
                    vertical(x, T, T + H);
                p.setDrawWidth(20);
                vertical(L + W - 100, T + H / 3, T + 2 * H / 3);
                // The hash marks below share this pen, so the thicker width must not carry over.
                p.setDrawWidth(10);
            } else {
                for (double x : {L + W / 4, L + W / 2, L + 3 * W / 4})
                    vertical(x, T, T + H);
            }
        }
        if (hashes) {
            // In the end-zone view the marks stop at the last field line, 12 twentieths across.
            const int last = endZone ? 12 : 19;
            for (int n = 1; n <= last; ++n) {
                const double d = std::nearbyint(W * n / 20);
                vertical(L + d, T + 3 * H / 20, T + 4 * H / 20);
                vertical(L + d, T + 16 * H / 20, T + 17 * H / 20);
            }
        }
    }
    // Set again because the pen has not been touched when both lines and hash marks are off.
    p.setDrawWidth(10);
    p.Line(L, T, L, T + H, OutlineColor);
    p.Line(L, T + H, L + W, T + H, OutlineColor);
    p.Line(L + W, T + H, L + W, T, OutlineColor);
    p.Line(L + W, T, L, T, OutlineColor);
}

void DrawFrameContent(PrintSurface &p, const PlayFrame &frame, PlaybookShown &shown, PlaySheetMode mode,
                      const PlaybookPrintOptions &options)
{
    const bool inColor = option(options, PlaybookPrintOptions::PrintInColor);
    const bool highQuality = option(options, PlaybookPrintOptions::HighQualityPrinting);
    // Starts at 1 because symbol 0 is the ball, which DrawBall draws after the others.
    for (int s = 1; s <= MaxSymbol; ++s)
        DrawPlaySymbol(p, frame, s, shown.look(s), symbolColor(shown.state.settings.lines[size_t(s)], inColor),
                       options);
    FramePaths paths;
    // This is the starting place; DrawPlayLeg replaces it on the last leg if the ball has
    // travelled far enough.
    paths.ball = frame.printPoint(shown.fieldPlace(0));
    DrawBall(p, frame.width, paths.ball, shown.rotate90, highQuality);
    // Without the paths no carrier is worked out, so there is no final ball position to show.
    if (!option(options, PlaybookPrintOptions::DrawLinesArrows))
        return;

    shown.loadSelected();
    shown.takePlayView();

    // Steps here count from 1, while stepIndex counts from 0. In Steps mode a stepIndex of 2 walks
    // steps 3 and 4 under the caption for step 3.
    int firstStep = 1, lastStep = shown.stepCount;
    if (mode == PlaySheetMode::Steps) {
        firstStep = shown.stepIndex + 1;
        lastStep = shown.stepIndex + 2;
        if (option(options, PlaybookPrintOptions::StepNumbers)) {
            // The font has to be set before the caption is measured, as its width and height place
            // it against the lower right corner.
            SetFrameFont(p, frame.width);
            p.setFontItalic(true);
            p.setFontSize(p.FontSize() + 2);
            const QString caption = QStringLiteral("Step  ") + QString::number(firstStep);
            p.setCurrentX(frame.left + 0.97 * frame.width - p.TextWidth(caption));
            p.setCurrentY(frame.top + frame.height - 25 - p.TextHeight(caption));
            p.Print(caption);
            p.setFontItalic(false);
        }
    }

    for (int st = firstStep; st <= lastStep; ++st) {
        // The carrier and places must be taken before loadSelected overwrites them.
        paths.carrierBefore = ballCarrier(shown.state.places);
        for (int s = 0; s <= MaxSymbol; ++s)
            paths.previous[size_t(s)] = shown.fieldPlace(s);
        // Past the play's last step the same step is loaded again.
        if (shown.stepCount >= st)
            shown.stepIndex = st - 1;
        shown.loadSelected();
        // Only a symbol that moved gets a new leg start. One that moves in step 2 and stands still
        // in step 3 keeps its earlier start, so its arrowhead still aims along the real move.
        for (int s = 0; s <= MaxSymbol; ++s) {
            if (shown.fieldPlace(s) != paths.previous[size_t(s)])
                paths.legStarts[size_t(s)] = paths.previous[size_t(s)];
        }
        // DrawPlayLeg draws the ball's leg only when the two carriers differ, so making them equal
        // below leaves that leg out.
        paths.carrierAfter = ballCarrier(shown.state.places);
        // From player 1 to player 8 the ball does not change hands.
        if (paths.carrierBefore == 1 && paths.carrierAfter == 8)
            paths.carrierBefore = 8;
        // The first pass only sets the baseline. A play of three steps draws 1 to 2, then 2 to 3
        // with the path ends; a play of one step draws no legs.
        if (st == firstStep)
            continue;
        for (int s = 0; s <= MaxSymbol - 10; ++s) {
            if (!option(options, PlaybookPrintOptions::DefensiveLines) && s > PlayersPerSide)
                continue;
            if (!shown.visible[size_t(s)])
                continue;
            // The style is worked out per step because each load may bring new line settings.
            const LegStyle style = legStyleFor(shown.state.settings.lines[size_t(s)], inColor);
            DrawPlayLeg(p, frame, paths, s, shown.fieldPlace(s), style, options, st == lastStep);
        }
    }

    // By now the state holds the last step loaded, so the carrier is drawn at its final place,
    // over the paths and in black even when printing in color.
    if (option(options, PlaybookPrintOptions::FinalBallPosition) && mode == PlaySheetMode::Plays) {
        DrawPlaySymbol(p, frame, paths.carrierAfter, shown.look(paths.carrierAfter), QColor(Qt::black), options);
        DrawBall(p, frame.width, paths.ball, shown.rotate90, highQuality);
    }
}
