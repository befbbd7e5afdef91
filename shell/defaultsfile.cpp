/*
 * Turns the settings file into shell state and back, one value a line, with a line's position as
 * its only key. A read stores some values as their lines arrive and the others only after the
 * required lines are in and the colours have passed their check, so a failure can leave the state
 * half changed. Writing goes through one list of lines, made from the state or, when just the
 * recent teams change, taken from the file itself. Each read or write call first resets the error
 * number and text, so these describe the latest call.
 */
#include "shell/defaultsfile.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QDir>

namespace {
constexpr int ValueCount = 20;
// A file of 16 lines loads, one of 15 fails. writeRecentTeams uses the same limit, which keeps its
// fixed indexes 7 and 8 inside the list.
constexpr int RequiredValues = 16;

QString pathIn(const QString &folder)
{
    return QDir(folder).filePath(DefaultsFile::fileName());
}

// A text value is written as it stands, one a line; only a line break, which would end the line
// early and move every later value, becomes a blank.
QString textValue(QString value)
{
    // Each character is replaced on its own, so a CR LF pair becomes two blanks.
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// One value a line, read whole: commas are part of the value. A line wrapped in double quotes
// loses them, so files written with quoted values still read back. The file is Windows-1252, or
// UTF-8 behind its byte-order mark when a folder or team name holds letters the code page lacks
// (Polish, Turkish, Czech names: "łódź.tm"), which would come back as "?".
bool readValueLine(TextFileReader &file, QString &value)
{
    if (!file.readLineKeepingLetters(value))
        return false;
    // The size test keeps a lone quote from counting as both the opening and the closing one. A
    // line of just two quotes becomes an empty value.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return true;
}
} // namespace

// Corrects each value by itself, so one bad number does not reset the others. The limits
// themselves pass: a top of 7000 stays, 7001 or -1 becomes 10, and a height of 5999 becomes 7290.
// Sizes have no upper limit here.
void DefaultsFile::correctWindow(SessionSettings &s)
{
    if (s.MainWindowWidth < 6000)
        s.MainWindowWidth = 9435;
    if (s.MainWindowHeight < 6000)
        s.MainWindowHeight = 7290;
    if (s.MainWindowTop > 7000)
        s.MainWindowTop = 10;
    if (s.MainWindowLeft > 9000)
        s.MainWindowLeft = 10;
    if (s.MainWindowTop < 0)
        s.MainWindowTop = 10;
    if (s.MainWindowLeft < 0)
        s.MainWindowLeft = 10;
}

bool DefaultsFile::read(const QString &folder, ShellState &state)
{
    m_valuesRead = 0;
    m_errorNumber = 0;
    m_errorString.clear();

    TextFileReader file;
    if (!file.open(pathIn(folder))) {
        m_errorNumber = file.errorNumber();
        m_errorString = file.errorString();
        return false;
    }
    QString v[ValueCount];
    // Returns false, so a failing step can record its error and leave read in one statement.
    auto fail = [&](int number, const QString &why) {
        m_errorNumber = number;
        m_errorString = why;
        return false;
    };

    for (int i = 0; i < RequiredValues; ++i) {
        if (!readValueLine(file, v[i]))
            return fail(file.errorNumber() ? file.errorNumber() : 62,
                        QStringLiteral("%1 ends before line %2").arg(fileName()).arg(i + 1));
        m_valuesRead = i + 1;
        switch (i + 1) {
        case 7: {
            // All four numbers are converted before one is stored, so a value out of range leaves
            // the window settings as they were.
            int window[4];
            for (int k = 0; k < 4; ++k) {
                bool ok = true;
                window[k] = NumText::CLng(NumText::Val(v[3 + k]), &ok);
                if (!ok)
                    return fail(NumText::OverflowError, QStringLiteral("window value out of range"));
            }
            state.session.MainWindowTop = window[0];
            state.session.MainWindowLeft = window[1];
            state.session.MainWindowHeight = window[2];
            state.session.MainWindowWidth = window[3];
            correctWindow(state.session);
            break;
        }
        case 9:
            state.RecentTeam1 = v[7];
            state.RecentTeam2 = v[8];
            break;
        case 11:
            state.session.OtherDriveBackupPath = v[10];
            break;
        default:
            break;
        }
    }
    // Running out of lines is no error from here on. m_valuesRead tells the steps below which
    // optional lines arrived.
    for (int i = RequiredValues; i < ValueCount; ++i) {
        if (file.atEnd())
            break;
        if (!readValueLine(file, v[i]))
            break;
        m_valuesRead = i + 1;
    }
    file.close();

    // The colours are converted together before one is stored: a value out of range leaves all
    // three options and the settings below them unchanged, though the window, recent teams and
    // backup folder are already taken.
    int colours[3];
    for (int k = 0; k < 3; ++k) {
        bool ok = true;
        colours[k] = NumText::CInt(NumText::Val(v[k]), &ok);
        if (!ok)
            return fail(NumText::OverflowError, QStringLiteral("colour option out of range"));
    }
    state.ColorOption1 = colours[0];
    state.ColorOption2 = colours[1];
    state.ColorOption3 = colours[2];

    SessionSettings &s = state.session;
    s.SoundMenuCaption = v[9];
    state.PlaybookName = v[11];
    s.StartupPath = v[12];
    s.StatChecking = v[13];
    s.PromptPlayerSave = v[14];
    // Only "0", with or without blanks around it, turns this off; an empty line counts as on.
    s.AutoHelp = v[15].trimmed() != QLatin1String("0");
    s.ShowPlayerNumbers = m_valuesRead > 16 ? v[16] : QString();
    // Lines 18 and 19 are read past and not applied.
    if (m_valuesRead > 19)
        state.TeamFormFont = v[19];
    return true;
}

void DefaultsFile::applyDefaults(ShellState &state, const QString &currentFolder)
{
    state.ColorOption1 = 1;
    state.ColorOption2 = 3;
    state.ColorOption3 = 1;
    state.PlaybookName = QStringLiteral("plays");
    state.TeamFormFont.clear();
    SessionSettings &s = state.session;
    // These four values lie within the limits of correctWindow, so they come back unchanged once
    // written and read again.
    s.MainWindowTop = 10;
    s.MainWindowLeft = 10;
    s.MainWindowHeight = 6950;
    s.MainWindowWidth = 9435;
    s.SoundMenuCaption = QStringLiteral("&Sound On");
    s.StartupPath = currentFolder;
    s.StatChecking = QStringLiteral("-1");
    s.PromptPlayerSave = QStringLiteral("-1");
    s.AutoHelp = true;
    s.ShowPlayerNumbers = QStringLiteral("0");
}

QStringList DefaultsFile::lines(const ShellState &state)
{
    const SessionSettings &s = state.session;
    // The order is the file format: read picks values by index and writeRecentTeams replaces
    // entries 7 and 8. An entry inserted in the middle would shift every later value in files
    // already written.
    return {
        NumText::Str(state.ColorOption1),
        NumText::Str(state.ColorOption2),
        NumText::Str(state.ColorOption3),
        NumText::Str(s.MainWindowTop),
        NumText::Str(s.MainWindowLeft),
        NumText::Str(s.MainWindowHeight),
        NumText::Str(s.MainWindowWidth),
        // Kept in their own case: folder names differ by case here.
        textValue(state.RecentTeam1),
        textValue(state.RecentTeam2),
        textValue(s.SoundMenuCaption),
        textValue(s.OtherDriveBackupPath),
        textValue(state.PlaybookName),
        textValue(s.StartupPath),
        textValue(s.StatChecking),
        textValue(s.PromptPlayerSave),
        s.AutoHelp ? QStringLiteral("-1") : QStringLiteral("0"),
        textValue(s.ShowPlayerNumbers),
        textValue(s.LeagueA),
        textValue(s.OpponentListPerTeam),
        textValue(state.TeamFormFont),
    };
}

bool DefaultsFile::write(const QString &folder, const ShellState &state)
{
    return writeLines(folder, lines(state));
}

bool DefaultsFile::writeLines(const QString &folder, const QStringList &lines)
{
    m_errorNumber = 0;
    m_errorString.clear();
    TextFileWriter writer;
    const bool written = writer.writeLinesKeepingLetters(pathIn(folder), lines);
    if (!written) {
        // A writer that fails without a number of its own is reported as 75, so a false result
        // comes with a non-zero number.
        m_errorNumber = writer.errorNumber() ? writer.errorNumber() : 75;
        m_errorString = writer.errorString();
        return false;
    }
    return true;
}

bool DefaultsFile::writeRecentTeams(const QString &folder, const QString &first, const QString &second)
{
    m_errorNumber = 0;
    m_errorString.clear();
    QStringList lines;
    TextFileReader reader;
    // A file can be read without error and still be too short, hence the size test and the 62 for
    // a reader that has no error to report.
    if (!reader.readAllKeepingLetters(pathIn(folder), lines) || lines.size() < RequiredValues) {
        m_errorNumber = reader.errorNumber() ? reader.errorNumber() : 62;
        m_errorString = reader.errorString();
        return false;
    }
    lines[7] = textValue(first);
    lines[8] = textValue(second);
    // The local list hides the lines() member, so this writes back the file's own text and not the
    // current state.
    return writeLines(folder, lines);
}
