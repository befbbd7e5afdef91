// A team's print-selection file (".sel").
#include "fuzz/fuzzsupport.h"
#include "printing/printselectionfile.h"

// The file name comes from PrintSelectionFile itself, so the input is stored under the name that
// class gives "team".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(PrintSelectionFile::fileName(QStringLiteral("team")), fuzzInput(data, size));
    PlayerPrintChoice choice;
    PrintSelectionFile::read(path, choice);
    return 0;
}
