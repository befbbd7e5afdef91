/*
 * Holds the symbols' starting places and works out, without touching a control, which symbols a
 * choice in the players or cones list shows, hides or leaves alone.
 */
#include "playbook/playbookstate.h"

#include <algorithm>

const PlayPoints &playSymbolDesignPlaces()
{
    static const PlayPoints places = {{
        {3360, 2430}, // the ball
        {3075, 2355}, {3060, 1980}, {3060, 1650}, {3060, 1320}, {3090, 2730}, {3090, 3090},
        {3090, 3450}, {2730, 2370}, {2040, 2070}, {2040, 2700}, {2610, 1200},
        {3570, 1200}, {3570, 1740}, {3570, 2370}, {3570, 2940}, {3570, 3600}, {4080, 840},
        {4080, 1680}, {4050, 2640}, {4050, 3810}, {4530, 1170}, {4500, 3720},
        {2010, 4770}, {2310, 4770}, {2610, 4770}, {2910, 4770}, {3210, 4770}, {3510, 4770},
        {4170, 4770}, {3840, 4770}, {4470, 4770}, {4770, 4770},
    }};
    return places;
}

std::array<std::optional<bool>, PlaySymbolCount> playSymbolsShown(int kind, int listIndex, bool defenseOn)
{
    std::array<std::optional<bool>, PlaySymbolCount> shown;
    if (kind == 0) {
        // The index is the number of players per side. With 4 chosen, 5 to 11 and 16 to 22 are
        // hidden, 1 to 4 are shown, 12 to 15 follow `defenseOn`, and the ball stays nullopt.
        const int n = std::clamp(listIndex, -1, PlayersPerSide);
        for (int s = n + 1; s <= PlayersPerSide; ++s) // with no entry chosen the ball goes too
            shown[s] = false;
        for (int s = n + PlayersPerSide + 1; s <= MaxSymbol - ConeCount; ++s)
            shown[s] = false;
        for (int k = 1; k <= n; ++k) {
            shown[k] = true;
            shown[k + PlayersPerSide] = defenseOn;
        }
    } else if (kind == 1) {
        // No choice (-1) counts as no cones; 3 shows 23 to 25 and hides 26 to 32.
        const int n = std::clamp(listIndex, 0, ConeCount);
        for (int k = 1; k <= ConeCount; ++k)
            shown[MaxSymbol - ConeCount + k] = k <= n;
    }
    return shown;
}
