// A planner file, read into a practice plan.
#include "fuzz/fuzzsupport.h"
#include "planner/planlayouts.h"
#include "planner/plannerfile.h"

// The date is fixed, both for the laid-out plan and for the read, so a saved input gives the same
// result on whatever day it is replayed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("week1.pln"), fuzzInput(data, size));
    const QDate today(2026, 9, 4);
    const PlannerFileRead read = readPlannerFile(path, layOutPlan(PlanType::Practice, today), today);
    plannerFileRefusal(read.plan);
    plannerFileBytes(read.plan);
    return 0;
}
