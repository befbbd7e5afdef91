// headings.inf, the user's headings, read when "User Defined Headings" is ticked; nothing shown
// and no file changed.
#include "fuzz/fuzzsupport.h"
#include "stats/stathead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    scratch.write(QString::fromLatin1(StatHeadingsFileName), fuzzInput(data, size));
    HeadingOptions options;
    options.boxes.fill(1);
    for (QString &pick : options.statPick)
        pick = QStringLiteral("-1");
    StatHead headings;
    qint16 computeMode = 0, percentFactor = 0, patPoints = 0;
    QString subject;
    BuildStatHeadings(headings, computeMode, percentFactor, patPoints, subject, options, scratch.folder());
    return 0;
}
