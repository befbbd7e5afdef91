// A delimited player file: its heading line, then every player line, comma- and TAB-separated.
#include "fuzz/fuzzsupport.h"
#include "import/delimitedplayerfile.h"
#include "platform/textfile.h"

using namespace DelimitedPlayerFile;

// Takes the file through two routes: line by line with the layout its first line sets, then whole
// by path through listPlayers and playerLine.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("players.csv"), fuzzInput(data, size));
    QStringList lines;
    TextFileReader reader;
    // An unreadable or empty input ends here, because lines.first() below needs at least one line.
    if (!reader.readAll(path, lines) || lines.isEmpty())
        return 0;
    for (Source source : {Source::Comma, Source::Tab})
        for (bool nameHasComma : {false, true}) {
            // Made anew for each of the four pairings of source and comma setting, so nothing one
            // heading reading sets carries into the next.
            Layout layout = Layout::standard();
            applyHeadingLine(lines.first(), source, layout);
            for (const QString &line : std::as_const(lines)) {
                (void)listLabel(line, source, nameHasComma, layout);
                const auto values = readPlayerLine(line, source, nameHasComma, layout);
                for (int entry = 0; entry < EntryCount; ++entry)
                    fieldValue(values, layout, entry);
            }
            // The whole file as Browse lists it, its encoding found (UTF-16 included).
            Layout listed = Layout::standard();
            const Listing listing = listPlayers(path, source, true, nameHasComma, listed);
            // Bounded by the labels found and by 20, so at most 80 such calls per input over the
            // four pairings.
            for (int k = 0; k < listing.labels.size() && k < 20; ++k)
                (void)playerLine(path, k, true, source);
        }
    return 0;
}
