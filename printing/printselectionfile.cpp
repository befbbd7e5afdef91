/*
 * Stores a multiple-player print choice as plain lines and reads it back, finding the options by
 * counting from the end so that the player list in front may have any length. Both directions must
 * keep the same option order, in which squeeze play stands before the game summary.
 */
#include "printing/printselectionfile.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

namespace {

constexpr int OptionLines = 5;

bool readReport(const QString &line, int &value)
{
    const double number = NumText::Val(line);
    if (number != 0 && number != 1)
        return false;
    value = int(number);
    return true;
}

} // namespace

bool PrintSelectionFile::read(const QString &path, PlayerPrintChoice &choice)
{
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(path, lines) || lines.size() < OptionLines)
        return false;
    const qsizetype first = lines.size() - OptionLines;
    choice.players = lines.mid(0, first);
    using C = PlayerPrintChoice;
    for (int k : {C::Offensive, C::Defensive, C::Turnovers}) {
        if (!readReport(lines[first + k], choice.reports[size_t(k)]))
            return false;
    }
    // Anything but the exact text "True" turns squeeze play off; it does not fail the read.
    choice.squeezePlay = lines[first + 3] == QLatin1String("True");
    return readReport(lines[first + 4], choice.reports[C::GameSummary]);
}

bool PrintSelectionFile::write(const QString &path, const PlayerPrintChoice &choice)
{
    using C = PlayerPrintChoice;
    QStringList lines = choice.players;
    for (int k : {C::Offensive, C::Defensive, C::Turnovers})
        lines << NumText::Str(choice.reports[size_t(k)]);
    lines << (choice.squeezePlay ? QStringLiteral("True") : QStringLiteral("False"));
    lines << NumText::Str(choice.reports[C::GameSummary]);
    TextFileWriter writer;
    return writer.writeLines(path, lines);
}
