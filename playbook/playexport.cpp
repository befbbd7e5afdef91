/*
 * Moves one play between a playbook and a single-play file. Export copies the matching lines with
 * their old keys and leaves renumbering to the import, where the new number is known. Import
 * checks in order the name, the free number, the play file, each of its lines and the playbook,
 * and collects the renumbered lines in memory; the append comes last, so a refusal before it
 * leaves the playbook untouched. Errors are taken from the reader or writer that failed and handed
 * back in the result.
 */
#include "playbook/playexport.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "playbook/playbookfiles.h"
#include "playbook/situationfile.h"

#include <QFile>

namespace {

// Appends the lines, first ending a last line that lacks its line end so that no line joins it.
bool appendPlayLines(TextFileWriter &writer, const QString &path, const QStringList &lines)
{
    QFile file(FileNames::findPath(path));
    bool unended = false;
    // An empty file has no last byte, so the size is tested before the seek. When the file cannot
    // be opened here, unended stays false and the writer's own open decides the outcome.
    if (file.open(QIODevice::ReadOnly) && file.size() > 0 && file.seek(file.size() - 1)) {
        char last = 0;
        unended = file.getChar(&last) && last != '\n' && last != '\r';
    }
    file.close();
    if (!writer.open(path, TextFileWriter::Mode::Append))
        return false;
    if (unended)
        writer.writeEncoded("\r\n");
    for (const QString &line : lines)
        writer.writeLine(line);
    // The writer is the caller's, so that its error can still be read after a false return.
    return writer.commit();
}

} // namespace

FileStatus exportPlay(const QString &playbookPath, const QString &exportPath, const QString &title, int playNumber)
{
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(playbookPath, lines))
        return {reader.errorNumber(), reader.errorString()};
    QStringList out{situationTitle(title)};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView key = situationLineKey(lines[i]);
        const qsizetype first = key.indexOf(u':');
        // In the key 3:0:7 the colons are at 1 and 3, so the play part starts at 4 and is 7.
        const qsizetype second = first < 0 ? -1 : key.indexOf(u':', first + 1);
        const QStringView part = second < 0 ? QStringView() : key.mid(second + 1);
        // Compared as numbers, so play 1 does not pick up the lines of play 12.
        if (NumText::Val(part.toString()) == playNumber)
            out.append(lines[i]);
    }
    TextFileWriter writer;
    if (!writer.writeLines(exportPath, out))
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

PlayFileTitle readPlayFileTitle(const QString &playFilePath)
{
    PlayFileTitle result;
    TextFileReader reader;
    if (!reader.open(playFilePath) || !reader.readLine(result.title))
        result.status = {reader.errorNumber(), reader.errorString()};
    return result;
}

std::optional<QString> renumberedPlayLine(const QString &line, int playNumber, const QString &name)
{
    const bool isSettings = NumText::Val(line.left(2)) == -1;
    // The name follows three fields in a settings line (steps, defense, end zone) and two in a
    // step line.
    const int kept = isSettings ? 3 : 2;
    KeyedLine fields(line);
    const auto key = fields.next();
    if (!key)
        return std::nullopt;
    const QList<QStringView> parts = key->split(u':');
    if (parts.size() < 3)
        return std::nullopt;
    // The first two parts are copied as they stand; the third is replaced, and key parts after it
    // are dropped.
    QString out = parts[0].toString() + QLatin1Char(':') + parts[1].toString() + QLatin1Char(':')
                  + QString::number(playNumber) + QLatin1Char('|');
    for (int i = 0; i < kept; ++i) {
        const auto f = fields.next();
        if (!f)
            return std::nullopt;
        out += *f;
        out += QLatin1Char('|');
    }
    if (!fields.next()) // the old name
        return std::nullopt;
    // Stripped here because a bar in the name would shift the fields after it.
    out += situationField(name);
    out += QLatin1Char('|');
    out += fields.rest();
    return out;
}

PlayImport importPlay(const QString &playFilePath, const QString &playbookPath, const QString &name,
                      int highestPlayNumber)
{
    PlayImport result;
    result.nameCheck = checkPlayName(name);
    if (result.nameCheck != PlayNameCheck::Ok) {
        result.outcome = PlayImportOutcome::BadName;
        return result;
    }
    const std::optional<int> number = nextPlayNumber(highestPlayNumber);
    if (!number) {
        result.outcome = PlayImportOutcome::NoNumberLeft;
        return result;
    }
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(playFilePath, lines) || lines.isEmpty()) {
        result.outcome = PlayImportOutcome::Failed;
        // A file that reads without error but holds no line has no error number of its own, so it
        // is given one.
        result.status = lines.isEmpty() && reader.errorNumber() == 0
                            ? FileStatus::failure(RunError::InputPastEnd, playFilePath)
                            : FileStatus{reader.errorNumber(), reader.errorString()};
        return result;
    }
    QStringList out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        std::optional<QString> line = renumberedPlayLine(lines[i], *number, name);
        if (!line) {
            result.outcome = PlayImportOutcome::Malformed;
            result.malformedLine = int(i + 1);
            return result;
        }
        out.append(*line);
    }
    // Appended lines would become the title of a file that is not there.
    if (!playbookFileExists(playbookPath)) {
        result.outcome = PlayImportOutcome::Failed;
        result.status = FileStatus::failure(RunError::FileNotFound, playbookPath);
        return result;
    }
    TextFileWriter writer;
    // A play file with only its title has nothing to append and still counts as imported under the
    // new number.
    if (!out.isEmpty() && !appendPlayLines(writer, playbookPath, out)) {
        result.outcome = PlayImportOutcome::Failed;
        result.status = {writer.errorNumber(), writer.errorString()};
        return result;
    }
    result.playNumber = *number;
    return result;
}
