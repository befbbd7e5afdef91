#pragma once

// The NFL passer rating of a passing line: four terms (completions, yards, touchdowns and
// interceptions per attempt), each held between 0 and 2.375, summed and scaled so that a
// perfect line rates 158.33 and the worst 0. Unrounded; callers round for display.
// Zero or negative attempts rate 0.
double PasserRating(double attempts, double completions, double yards, double interceptions,
                    double touchdowns);
