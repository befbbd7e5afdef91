#include "live/worksheetsettings.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <functional>

namespace {

// Must match the number of setters in the reader's table: an entry without an initializer would be
// an empty std::function, which throws when it is called.
constexpr int SettingsLineCount = 23;

// On failure out is left alone, so the member keeps its default, and the false ends the reading
// loop.
bool readWhole(const QString &value, int &out)
{
    bool ok = false;
    const qint32 whole = NumText::CLng(NumText::Val(value), &ok);
    if (ok)
        out = whole;
    return ok;
}

QString withoutCommas(QString text)
{
    text.remove(QLatin1Char(','));
    return text;
}

} // namespace

QString worksheetSettingsFileName(const QString &dataFolder, const QString &teamStem)
{
    return dataFolder + teamStem + QStringLiteral(".clk");
}

WorksheetSettingsRead readWorksheetSettings(const QString &path)
{
    WorksheetSettingsRead read;
    TextFileReader file;
    if (!file.open(path)) {
        read.errorString = file.errorString();
        return read;
    }
    read.opened = true;
    WorksheetSettings &s = read.settings;
    // Each maker returns a setter holding a reference to one member of read.settings, so the table
    // may be used only while read lives. Only the setters made by whole can refuse a value.
    auto text = [](QString &member) { return [&member](const QString &v) { member = v; return true; }; };
    auto number = [](double &member) { return [&member](const QString &v) { member = NumText::Val(v); return true; }; };
    auto whole = [](int &member) { return [&member](const QString &v) { return readWhole(v, member); }; };
    auto onByDefault = [](bool &member) {
        return [&member](const QString &v) { member = v == QLatin1String("True"); return true; };
    };
    const std::function<bool(const QString &)> lines[SettingsLineCount] = {
        text(s.clockSetTime), number(s.width), number(s.height), number(s.top), number(s.left),
        whole(s.windowState), text(s.kickoffYardLine), onByDefault(s.playSound), onByDefault(s.showFormations),
        onByDefault(s.showElapsedTimer), onByDefault(s.showEntryTips), onByDefault(s.tabletMode),
        whole(s.videoLeft), whole(s.videoTop), whole(s.videoWidth), whole(s.videoHeight),
        onByDefault(s.exportOpponentLog), onByDefault(s.labelPlaysOnTap), onByDefault(s.graphicalField),
        onByDefault(s.autoCenterBall), text(s.fieldCalibration),
        [&s](const QString &v) { s.autoStartStopClock = v != QLatin1String("False"); return true; },
        onByDefault(s.checkOffensivePlayer)};

    ValueReader values(file);
    QString value;
    for (const auto &apply : lines) {
        if (!values.readValue(value) || !apply(value))
            break;
        ++read.linesRead;
    }
    return read;
}

QStringList worksheetSettingsLines(const WorksheetSettings &s)
{
    auto truth = [](bool value) { return NumText::BoolText(value); };
    // Window places as the single-precision numbers they were.
    auto place = [](double value) { return NumText::Str(float(value)); };
    auto whole = [](int value) { return NumText::Str(value); };
    return {withoutCommas(s.clockSetTime), place(s.width), place(s.height), place(s.top), place(s.left),
            whole(s.windowState), withoutCommas(s.kickoffYardLine), truth(s.playSound), truth(s.showFormations),
            truth(s.showElapsedTimer), truth(s.showEntryTips), truth(s.tabletMode), whole(s.videoLeft),
            whole(s.videoTop), whole(s.videoWidth), whole(s.videoHeight), truth(s.exportOpponentLog),
            truth(s.labelPlaysOnTap), truth(s.graphicalField), truth(s.autoCenterBall),
            withoutCommas(s.fieldCalibration), truth(s.autoStartStopClock), truth(s.checkOffensivePlayer)};
}

bool writeWorksheetSettings(const QString &path, const WorksheetSettings &s, QString *errorString)
{
    TextFileWriter writer;
    const bool written = writer.writeLines(path, worksheetSettingsLines(s));
    // Cleared on success too, so a message left from an earlier call does not linger.
    if (errorString)
        *errorString = written ? QString() : writer.errorString();
    return written;
}

// Val stops at the colon, so "15:00" counts as 15 minutes. "100:00" just passes, with 100 minutes
// and six characters, while "101:00" becomes "12:00".
QString acceptedClockSetTime(const QString &line1)
{
    const double minutes = NumText::Val(line1);
    if (minutes > 100 || minutes == 0 || line1.size() > 6)
        return QStringLiteral("12:00");
    return line1;
}

// Both limits are shut out: "20" and "50" give "40", "35" stays. Text without a leading number
// counts as 0 and gives "40" as well.
QString acceptedKickoffYardLine(const QString &line7)
{
    const double yardLine = NumText::Val(line7);
    if (yardLine <= 20 || yardLine >= 50)
        return QStringLiteral("40");
    return line7;
}
