#include "printing/printingservice.h"

void installPrintingSubsystem(App &)
{
}
