// A planner column's pick list, as the cell editor fills its list and the list editor shows it.
#include "fuzz/fuzzsupport.h"
#include "planner/selectlists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    scratch.write(QStringLiteral("plan4.txt"), fuzzInput(data, size));
    const SelectLists::ListFill fill = SelectLists::fillSelectList(scratch.folder(), QStringLiteral("plan4.txt"));
    SelectLists::teamFileLayout(fill.items);
    SelectLists::editorText(scratch.folder(), QStringLiteral("plan4.txt"));
    return 0;
}
