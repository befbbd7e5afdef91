/*
 * Turns four passing ratios into bounded terms and scales their sum into one rating.
 */
#include "stats/passerrating.h"

namespace {

constexpr double TermCeiling = 2.375;

double clampTerm(double term)
{
    if (term > TermCeiling)
        term = TermCeiling;
    if (term < 0)
        term = 0;
    return term;
}

} // namespace

double PasserRating(double attempts, double completions, double yards, double interceptions,
                    double touchdowns)
{
    double completionTerm = 0, yardsTerm = 0, touchdownTerm = 0, interceptionTerm = 0;
    // Guards the divisions below; without attempts the four zeros above stand.
    if (attempts > 0) {
        completionTerm = (completions / attempts - 0.3) / 0.2;
        yardsTerm = (yards / attempts - 3) / 4;
        touchdownTerm = (touchdowns / attempts) / 0.05;
        interceptionTerm = (0.095 - interceptions / attempts) / 0.04;
    }
    const double sum = clampTerm(completionTerm) + clampTerm(yardsTerm) + clampTerm(touchdownTerm)
                       + clampTerm(interceptionTerm);
    // Four terms at the ceiling add up to 9.5, and 950 / 6 gives 158.33.
    return 100 * sum / 6;
}
