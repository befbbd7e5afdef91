#include "playbook/playedits.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "playbook/playbookfiles.h"
#include "playbook/situationfile.h"

#include <QHash>

#include <cmath>
#include <vector>

namespace {

struct LinesRead {
    QStringList lines;
    // Comes with a failing status as well, so a caller that can go on without the file has to look
    // at this flag before giving up on the status.
    bool missing = false;
    FileStatus status;
};

LinesRead readLines(const QString &file)
{
    LinesRead read;
    TextFileReader reader;
    if (!reader.readAll(file, read.lines)) {
        read.status = {reader.errorNumber(), reader.errorString()};
        // A path that is not there counts as a missing file too; other errors leave only the
        // status set.
        read.missing = reader.errorNumber() == RunError::FileNotFound || reader.errorNumber() == RunError::PathNotFound;
    }
    return read;
}

// What one rewrite of a play puts into the file.
struct PlayRewrite {
    // Empty when there is no settings line to replace, as for a new play, whose settings line goes
    // into `after`.
    QString settingsKey;
    QString settingsLine;                          // replaces the first line of settingsKey
    std::vector<std::pair<QString, QString>> steps; // key and line; added at the end, in order, when absent
    QStringList after;                             // added at the very end
};

PlayWrite rewritePlay(const QString &file, const QString &title, const QStringList &lines, const PlayRewrite &edit)
{
    PlayWrite result;
    // Maps each key to its position in edit.steps. Callers give a key once: of two equal keys the
    // later would win, and the earlier would be added at the end as not placed.
    QHash<QString, qsizetype> stepAt;
    for (qsizetype i = 0; i < qsizetype(edit.steps.size()); ++i)
        stepAt.insert(edit.steps[i].first, i);
    std::vector<bool> placed(edit.steps.size(), false);

    TextFileWriter writer;
    if (!writer.open(file, TextFileWriter::Mode::Replace, playbookCompanion(file, QStringLiteral(".bak")))) {
        result.outcome = PlayWriteOutcome::Failed;
        result.status = {writer.errorNumber(), writer.errorString()};
        return result;
    }
    writer.writeLine(situationTitle(title));
    bool settingsWritten = edit.settingsKey.isEmpty();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView key = situationLineKey(lines[i]);
        // Only the first line with this key is replaced; later ones fall through to the plain
        // copy. A step key has no such flag, so repeated lines of one step all get the new text.
        if (!settingsWritten && key == edit.settingsKey) {
            writer.writeLine(edit.settingsLine);
            settingsWritten = true;
        } else if (const auto at = stepAt.constFind(key.toString()); at != stepAt.cend()) {
            writer.writeLine(edit.steps[*at].second);
            placed[*at] = true;
        } else {
            writer.writeLine(lines[i]);
        }
    }
    for (std::size_t i = 0; i < edit.steps.size(); ++i) {
        if (!placed[i])
            writer.writeLine(edit.steps[i].second);
    }
    for (const QString &line : edit.after)
        writer.writeLine(line);
    // The outcome is decided here: the single writeLine calls are not checked.
    if (!writer.commit()) {
        result.outcome = PlayWriteOutcome::Failed;
        result.status = {writer.errorNumber(), writer.errorString()};
    }
    result.warning = writer.warningString();
    return result;
}

PlayWrite failed(const FileStatus &status)
{
    PlayWrite result;
    result.outcome = PlayWriteOutcome::Failed;
    result.status = status;
    return result;
}

// A step's place and note as its line holds them.
struct StepContent {
    QString note;
    PlayPoints points;
};

// Rounds down, so "-0.5" gives -1. The finite test must come before the clamp, and the clamp
// before the cast, as a double outside the range of int has no defined conversion.
int units(QStringView field)
{
    const double value = std::floor(NumText::Val(field.toString()));
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(value, -1e9, 1e9));
}

// The steps 0..count-1 of a play, each from its first line; what a line lacks comes from `base`.
std::vector<StepContent> playSteps(const QStringList &lines, int playNumber, int count, const PlayPoints &base)
{
    // `count` must not be negative; shiftSteps makes sure of it by refusing a shown step outside
    // 0..count-1 first.
    std::vector<StepContent> steps(count, StepContent{QString(), base});
    std::vector<bool> seen(count, false);
    // The leading colon keeps play numbers apart: ":0:7" does not match a key ending in ":0:17".
    const QString suffix = QLatin1String(":0:") + QString::number(playNumber);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView key = situationLineKey(lines[i]);
        if (!key.endsWith(suffix))
            continue;
        bool ok = false;
        const int index = key.chopped(suffix.size()).toInt(&ok);
        // Rebuilding the key and comparing it skips spellings that toInt accepts but playStepKey
        // would not write. `seen` makes the first line of a step win.
        if (!ok || index < 0 || index >= count || seen[index] || playStepKey(index, playNumber) != key)
            continue;
        seen[index] = true;
        KeyedLine fields(lines[i]);
        fields.skip(4);
        const auto note = fields.next();
        // When next() yields no note field, what remains of the line is the note.
        steps[index].note = note ? note->toString() : fields.rest().toString();
        // A line that ends early leaves the remaining points at `base`; if it ends after an x,
        // that point keeps the y of `base`.
        for (QPoint &p : steps[index].points) {
            const auto x = fields.next();
            if (!x)
                break;
            p.setX(units(*x));
            const auto y = fields.next();
            if (!y)
                break;
            p.setY(units(*y));
        }
    }
    return steps;
}

QString defaultCaption(int symbol)
{
    static const char *const captions[] = {nullptr, "C",  "LG", "LT", "LE", "RG", "RT", "RE", "QB", "FB", "HB", "HB",
                                           "E",     "T",  "NG", "T",  "E",  "OL", "ML", "ML", "OL", "CB", "CB"};
    // Entry 0 is a null pointer and must stay out of reach. The table ends at index 22, so
    // MaxSymbol - ConeCount may not grow past that without more captions. Symbol 8 gives "QB";
    // symbols outside the range get their number.
    if (symbol >= 1 && symbol <= MaxSymbol - ConeCount)
        return QString::fromLatin1(captions[symbol]);
    return NumText::Str(symbol);
}

} // namespace

PlayWrite SavePlayStep(const PlayStepSave &save)
{
    const LinesRead read = readLines(save.file);
    if (read.missing) {
        // As the first save into a file that is not there: the file is begun, the step waits for
        // the next press.
        TextFileWriter writer;
        if (!writer.appendLines(save.file, {situationTitle(save.title), QStringLiteral("|")}))
            return failed({writer.errorNumber(), writer.errorString()});
        PlayWrite result;
        // ok() is false for this outcome, so a caller must tell it apart from a failure.
        result.outcome = PlayWriteOutcome::FileCreated;
        return result;
    }
    if (!read.status.ok())
        return failed(read.status);

    PlayRewrite edit;
    edit.settingsKey = playSettingsKey(save.playNumber);
    edit.settingsLine = playSettingsLine(save.playNumber, save.settings);
    // Step numbers are shown from 1: index 0 gives "1".
    const QString stepText = save.stepText.isEmpty() ? QString::number(save.stepIndex + 1) : save.stepText;
    edit.steps.emplace_back(playStepKey(save.stepIndex, save.playNumber),
                            playStepLine(save.stepIndex, save.playNumber, stepText, save.settings.name, save.note,
                                         fieldPoints(save.places, save.scale)));
    return rewritePlay(save.file, save.title, read.lines, edit);
}

PlayNameCheck checkPlayName(const QString &typed)
{
    // Blanks alone are no name: trimmed, they left a play the lists showed as an empty row.
    if (typed.trimmed().isEmpty())
        return PlayNameCheck::Empty;
    if (typed.contains(QLatin1Char('|')))
        return PlayNameCheck::HasBar;
    if (typed.contains(QLatin1Char(',')))
        return PlayNameCheck::HasComma;
    return PlayNameCheck::Ok;
}

std::optional<int> nextPlayNumber(int highest)
{
    if (highest >= MaxPlayNumber)
        return std::nullopt;
    // A negative `highest` counts as 0, so -3 gives 1. The test above keeps the addition from
    // overflowing.
    return std::max(highest, 0) + 1;
}

NewPlayResult createPlay(const NewPlay &play)
{
    NewPlayResult result;
    result.nameCheck = checkPlayName(play.name);
    if (result.nameCheck != PlayNameCheck::Ok) {
        result.outcome = NewPlayOutcome::BadName;
        return result;
    }
    const std::optional<int> number = nextPlayNumber(play.highestPlayNumber);
    if (!number) {
        result.outcome = NewPlayOutcome::NoNumberLeft;
        return result;
    }

    LinesRead read = readLines(play.file);
    // A missing file is no obstacle here: its empty line list makes rewritePlay begin a new one.
    if (!read.status.ok() && !read.missing) {
        result.outcome = NewPlayOutcome::Failed;
        result.status = read.status;
        return result;
    }

    PlaySettings settings = play.settings;
    settings.name = situationField(play.name.trimmed());
    settings.stepCount = 1;
    settings.players = PlayersPerSide;
    settings.cones = -1;
    for (int s = 0; s < PlaySymbolCount; ++s) {
        SymbolLineSetting &line = settings.lines[s];
        if (line.caption.isEmpty())
            line.caption = defaultCaption(s);
        // Written as a negated test so that a width that is not a number would also get the
        // default.
        if (!(NumText::Val(line.width) > 0))
            line.width = QStringLiteral("1");
    }

    PlayRewrite edit;
    edit.steps.emplace_back(playStepKey(0, *number), playStepLine(0, *number, QStringLiteral("1"), settings.name,
                                                                  play.note, fieldPoints(play.places, play.scale)));
    // "Rotate 90" is written too: a play drawn top to bottom and never saved again (a one-step
    // formation) would otherwise open on the field turned back, its players standing across it.
    edit.after.append(playSettingsLine(*number, settings));
    const PlayWrite write = rewritePlay(play.file, play.title, read.lines, edit);
    if (!write.ok()) {
        result.outcome = NewPlayOutcome::Failed;
        result.status = write.status;
        return result;
    }
    // Set only after the write succeeded; on failure the number stays 0.
    result.playNumber = *number;
    result.settings = settings;
    return result;
}

namespace {

StepShiftResult shiftSteps(const StepShift &shift, bool insert)
{
    StepShiftResult result;
    result.settings = shift.settings;
    result.shownStep = shift.shownStep;
    const int n = shift.settings.stepCount;
    const int c = shift.shownStep;
    // Deleting needs at least two steps, which also keeps the index n - 2 used below from going
    // negative.
    if (c < 0 || c >= n || (!insert && n <= 1) || (insert && n >= MaxPlayNumber)) {
        result.write.outcome = PlayWriteOutcome::Refused;
        return result;
    }
    const LinesRead read = readLines(shift.file);
    if (!read.status.ok()) {
        result.write = failed(read.status);
        return result;
    }

    // A full copy of the steps before anything is written, so no move can overwrite a step still
    // to be read.
    const std::vector<StepContent> old =
        playSteps(read.lines, shift.playNumber, n, fieldPoints(shift.places, shift.scale));
    PlaySettings settings = shift.settings;
    PlayRewrite edit;
    edit.settingsKey = playSettingsKey(shift.playNumber);
    const auto write = [&](int index, const StepContent &content) {
        edit.steps.emplace_back(playStepKey(index, shift.playNumber),
                                playStepLine(index, shift.playNumber, QString::number(index + 1), settings.name,
                                             content.note, content.points));
    };
    if (insert) {
        settings.stepCount = n + 1;
        // With three steps and the first shown (n = 3, c = 0), step 3 takes old 2, step 2 old 1
        // and step 1 old 0. Step 0 keeps its line untouched.
        for (int k = n; k > c; --k) // from the end down, as the steps move up
            write(k, old[k - 1]);
        result.shownStep = c + 1;
    } else {
        settings.stepCount = n - 1;
        // With n = 4 and c = 1, step 1 takes old 2 and step 2 old 3. When the last step is shown
        // the loop does not run.
        for (int k = c; k < n - 1; ++k)
            write(k, old[k + 1]);
        if (c == n - 1) {
            write(n - 2, old[n - 2]);
            result.shownStep = c - 1;
        }
    }
    // Built only now, because the branches above set the new step count.
    edit.settingsLine = playSettingsLine(shift.playNumber, settings);
    result.settings = settings;
    result.write = rewritePlay(shift.file, shift.title, read.lines, edit);
    // The file was not replaced, so the result goes back to the settings and step passed in and
    // still matches it.
    if (!result.write.ok()) {
        result.settings = shift.settings;
        result.shownStep = shift.shownStep;
    }
    return result;
}

} // namespace

StepShiftResult insertPlayStep(const StepShift &shift)
{
    return shiftSteps(shift, true);
}

StepShiftResult deletePlayStep(const StepShift &shift)
{
    return shiftSteps(shift, false);
}
