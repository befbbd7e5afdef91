#pragma once

#include "planner/plandocument.h"

// Fills the "Games Back" column (5) of a standings sheet from its wins (column 2) and losses
// (column 3), read as the numbers the cells begin with. The leader is the row with the best wins
// minus losses, the upper one on ties; every row gets half its distance from the leader, written
// with a leading blank (" 0", " .5", " 2"), so no value is below zero. Every data row takes part,
// blank ones included. Made for PlanSort::SortRequest::gamesBack.
void gamesBack(PlanSheet &standings);
