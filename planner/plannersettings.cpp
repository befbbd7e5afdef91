/*
 * Reads and writes the three Table menu marks as lines of text, where a line's position alone says
 * which mark it sets.
 */
#include "planner/plannersettings.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <array>

PlannerSettingsRead readPlannerSettings(const QString &folder)
{
    PlannerSettingsRead out;
    TextFileReader reader;
    if (!reader.open(FileNames::join(folder, PlannerSettings::FileName))) {
        out.status = {reader.errorNumber(), reader.errorString()};
        return out;
    }
    // The order here is the file's line order and must match the list in writePlannerSettings().
    const std::array<bool *, 3> marks{&out.settings.autoNumber, &out.settings.sortAscending,
                                      &out.settings.sortDescending};
    QString line;
    for (bool *mark : marks) {
        // A short file is no error: with the single line "False", autoNumber becomes false, the
        // two sort marks keep their defaults and status is left untouched.
        if (reader.atEnd())
            break;
        if (!reader.readLine(line)) {
            out.status = {reader.errorNumber(), reader.errorString()};
            break;
        }
        *mark = line == QLatin1String("True") || NumText::Val(line) != 0;
    }
    return out;
}

FileStatus writePlannerSettings(const QString &folder, const PlannerSettings &settings)
{
    TextFileWriter writer;
    if (!writer.writeLines(FileNames::join(folder, PlannerSettings::FileName),
                           {NumText::BoolText(settings.autoNumber), NumText::BoolText(settings.sortAscending),
                            NumText::BoolText(settings.sortDescending)}))
        return {writer.errorNumber(), writer.errorString()};
    return {};
}
