/*
 * Loads and saves the play-printing choices as plain text lines. Reading stores values as it goes,
 * so when a file holds several blocks the last one wins; writing puts out a single block.
 */
#include "printing/playbookprintoptions.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QStringList>

bool PlaybookPrintOptionsFile::read(const QString &path, PlaybookPrintOptions &options)
{
    TextFileReader reader;
    if (!reader.open(path))
        return false;
    QString line;
    while (!reader.atEnd()) {
        if (!reader.readLine(line))
            return false;
        const double layout = NumText::Val(line);
        // The range is tested before the cast, and the comparison with the cast value turns away
        // fractions: 4.5 differs from 4.
        if (layout < 0 || layout >= PlaybookPrintOptions::LayoutCount || layout != int(layout))
            return false;
        options.framesPerPage = int(layout);
        for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k) {
            if (!reader.readLine(line))
                return false;
            const double value = NumText::Val(line);
            if (value != -1 && value != 0)
                return false;
            options.options[size_t(k)] = value == -1;
        }
    }
    return true;
}

bool PlaybookPrintOptionsFile::write(const QString &path, const PlaybookPrintOptions &options)
{
    QStringList lines;
    // With no layout chosen the line is left empty, since read() refuses a negative number.
    lines << (options.framesPerPage < 0 ? QString() : NumText::Str(options.framesPerPage));
    for (bool on : options.options)
        lines << (on ? QStringLiteral("-1") : QStringLiteral(" 0"));
    TextFileWriter writer;
    return writer.writeLines(path, lines);
}
