#pragma once

#include "platform/filenames.h"

#include <QString>

// The Table menu's three check marks, kept between runs in "planner.ini" in the launch folder:
// three lines, "True" or "False" each, for Auto Number, Sort Ascending and Sort Descending.
struct PlannerSettings {
    static inline const QString FileName = QStringLiteral("planner.ini");

    bool autoNumber = true;
    bool sortAscending = true;
    bool sortDescending = false;

    bool operator==(const PlannerSettings &) const = default;
};

struct PlannerSettingsRead {
    // A line "True", or a number other than 0, ticks its mark; any other line clears it; marks
    // whose lines are missing keep their first-start values.
    PlannerSettings settings;
    // The file could not be read (missing included); `settings` holds what was read before.
    FileStatus status;
};

PlannerSettingsRead readPlannerSettings(const QString &folder);
// Replaces the file whole.
FileStatus writePlannerSettings(const QString &folder, const PlannerSettings &settings);
