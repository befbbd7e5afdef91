// A delimited player file: its heading line, then every player line, comma- and TAB-separated.
#include "fuzz/fuzzsupport.h"
#include "import/delimitedplayerfile.h"
#include "platform/textfile.h"

using namespace DelimitedPlayerFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("players.csv"), fuzzInput(data, size));
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(path, lines) || lines.isEmpty())
        return 0;
    for (Source source : {Source::Comma, Source::Tab})
        for (bool nameHasComma : {false, true}) {
            Layout layout = Layout::standard();
            applyHeadingLine(lines.first(), source, layout);
            for (const QString &line : std::as_const(lines)) {
                if (!listLabel(line, source, nameHasComma, layout))
                    break;
                const auto values = readPlayerLine(line, source, nameHasComma, layout);
                for (int entry = 0; entry < EntryCount; ++entry)
                    fieldValue(values, layout, entry);
            }
        }
    return 0;
}
