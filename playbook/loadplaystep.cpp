/*
 * Reads one step of a play from a playbook text file into a PlaybookState. The first line becomes
 * the title, then the lines are scanned in order and matched by the key before their first bar.
 * The play's settings lines fill the settings, and the step's line fills the note and places and
 * ends the scan, so a settings line that follows it is not seen. The parsing helpers write
 * straight into the state and return false at a bad value, which means a failed load can leave it
 * partly updated.
 */
#include "playbook/loadplaystep.h"

#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "playbook/situationfile.h"

#include <cmath>

namespace {

// Field units beyond this read as bad data: no image can stand there.
constexpr double PlaceLimit = 32767;

bool truth(QStringView field)
{
    // Any number other than 0 counts as on, so -1 does as well as 1.
    return NumText::Val(field.toString()) != 0;
}

// A list position of a list holding 0..`last`: -1 (nothing chosen) to `last`.
std::optional<int> listIndex(QStringView field, int last)
{
    const std::optional<int> value = fieldWhole(field);
    // With last at 11, the values -1 to 11 pass and 12 is refused.
    if (!value || *value < -1 || *value > last)
        return std::nullopt;
    return value;
}

// Applies a settings line; false at a value the lists cannot take (what came before stays).
bool applySettings(QStringView line, PlaySettings &settings)
{
    KeyedLine fields(line);
    // Fields come in file order, so even an unused one has to be taken to keep the later ones
    // lined up.
    fields.next(); // the key
    if (const auto f = fields.next()) {
        const std::optional<int> steps = fieldWhole(*f);
        if (!steps)
            return false;
        settings.stepCount = *steps;
    }
    if (const auto f = fields.next())
        settings.defenseOn = truth(*f);
    if (const auto f = fields.next())
        settings.endZone = truth(*f);
    fields.next(); // the name: the play list's
    if (const auto f = fields.next()) {
        const std::optional<int> players = listIndex(*f, PlayersPerSide);
        if (!players)
            return false;
        settings.players = *players;
    } else {
        settings.players = 5;
    }
    if (const auto f = fields.next()) {
        const std::optional<int> cones = listIndex(*f, ConeCount);
        if (!cones)
            return false;
        settings.cones = *cones;
    } else {
        settings.cones = 0;
    }
    // The line settings are stored by column: all codes first, then all captions, colors and
    // widths. The member pointer lets one loop fill any of these columns, and a missing field gets
    // the fallback instead of keeping its old value.
    const auto column = [&](QString SymbolLineSetting::*member, const QString &fallback) {
        for (SymbolLineSetting &s : settings.lines) {
            const auto f = fields.next();
            s.*member = f ? f->toString() : fallback;
        }
    };
    column(&SymbolLineSetting::code, QString());
    column(&SymbolLineSetting::caption, QString());
    column(&SymbolLineSetting::color, QStringLiteral("0"));
    column(&SymbolLineSetting::width, QStringLiteral("1"));
    if (!fields.usedUp()) {
        const auto f = fields.next();
        settings.rotate90 = f && truth(*f);
    }
    return true;
}

bool place(QStringView field, float scale, float &to)
{
    const double units = NumText::Val(field.toString());
    // Written as a negated test so that a NaN is refused too. The limit applies before scaling:
    // 40000 is refused at any scale, and the target then keeps its old value.
    if (!(std::fabs(units) <= PlaceLimit))
        return false;
    to = float(units * double(scale));
    return true;
}

// Applies a step line; false at a place beyond the field's reach.
bool applyStep(QStringView line, PlaybookState &state, const PlayStepLoadOptions &options)
{
    KeyedLine fields(line);
    fields.skip(4); // key, list entry, 0, name
    const auto note = fields.next();
    // When no further field can be split off, whatever is left of the line is taken as the note.
    state.note = note ? note->toString() : fields.rest().toString();
    if (options.notesOnly)
        return true;
    // A line may end early, and the remaining symbols then keep their places. Values are stored as
    // they are read: if the third pair has a bad second value, the first two pairs and the third
    // left are already set.
    for (SymbolPlace &p : state.places) {
        const auto x = fields.next();
        if (!x)
            break;
        if (!place(*x, options.scale.x, p.left))
            return false;
        const auto y = fields.next();
        if (!y)
            break;
        if (!place(*y, options.scale.y, p.top))
            return false;
    }
    return true;
}

bool missingNumber(int number)
{
    return number == RunError::FileNotFound || number == RunError::PathNotFound;
}

} // namespace

PlayStepLoad LoadPlayStep(const QString &playFile, int playNumber, int stepNumber, PlaybookState &state,
                          const PlayStepLoadOptions &options)
{
    PlayStepLoad result;
    state.stepFound = true;

    TextFileReader reader;
    if (!reader.open(playFile)) {
        state.stepFound = false;
        result.outcome = missingNumber(reader.errorNumber()) ? PlayStepOutcome::FileMissing
                                                              : PlayStepOutcome::Unreadable;
        result.status = {reader.errorNumber(), reader.errorString()};
        return result;
    }

    const QByteArray settingsKey = playSettingsKey(playNumber).toLatin1();
    const QByteArray stepKey = playStepKey(stepNumber, playNumber).toLatin1();
    QString title;
    // An empty file skips this read, gives an empty title and ends as a step not found.
    if (!reader.atEnd() && !reader.readLine(title)) {
        result.outcome = PlayStepOutcome::Unreadable;
        result.status = {reader.errorNumber(), reader.errorString()};
        return result;
    }
    state.title = title;

    bool found = false;
    QByteArrayView bytes;
    while (!found && !reader.atEnd()) {
        if (!reader.readLineBytes(bytes)) {
            result.outcome = PlayStepOutcome::Unreadable;
            result.status = {reader.errorNumber(), reader.errorString()};
            return result;
        }
        // Keys are plain ASCII: only the lines of the play are decoded.
        const qsizetype bar = bytes.indexOf('|');
        const QByteArrayView key = bar < 0 ? bytes : bytes.first(bar);
        // The whole key is compared, so a key that merely begins with the wanted one does not
        // match.
        const bool isSettings = key == QByteArrayView(settingsKey);
        const bool isStep = key == QByteArrayView(stepKey);
        if (!isSettings && !isStep)
            continue;
        // Decoded as the title was: a playbook an editor saved in UTF-8 behind its mark is read
        // so by every other reader of it, and a note read otherwise came back saved in pieces.
        const QString line = reader.isUtf8() ? QString::fromUtf8(bytes) : Cp1252::decode(bytes.data(), bytes.size());
        if (isSettings && !applySettings(line, state.settings)) {
            result.outcome = PlayStepOutcome::BadData;
            return result;
        }
        if (isStep) {
            if (stepNumber == -1)
                state.note.clear();
            else if (!applyStep(line, state, options)) {
                result.outcome = PlayStepOutcome::BadData;
                return result;
            }
            found = true;
        }
    }

    if (!found) {
        result.outcome = PlayStepOutcome::NotFound;
        state.stepFound = false;
        state.note.clear();
        if (!options.notesOnly) {
            for (int s = 0; s < PlaySymbolCount; ++s) {
                SymbolPlace &p = state.places[s];
                // Left and top are tested separately. At scale 1.5 a left of 0 with design place
                // 100 becomes 150, while a top that is not 0 stays.
                if (p.left == 0)
                    p.left = float(options.designPlaces[s].x() * double(options.scale.x));
                if (p.top == 0)
                    p.top = float(options.designPlaces[s].y() * double(options.scale.y));
            }
        }
    }
    // Reached whether or not the step was found; the failures above return earlier and leave this
    // flag as it was.
    state.dirty = false;
    return result;
}
