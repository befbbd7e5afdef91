/*
 * Copies the options into the records that the heading table and the accumulation take, and sets
 * the default stat picks. The accumulation's extra-point values come from the caller, the
 * heading's from the stored field.
 */
#include "reports/reportoptions.h"

HeadingOptions ReportOptions::headingOptions() const
{
    HeadingOptions h;
    for (int n = 0; n < HeadingOptions::BoxCount; ++n)
        h.setBox(n, flags[size_t(n)]);
    h.kickedPatPoints = kickedPatPoints;
    h.userStatNames = userStatNames;
    h.statPick = statPick;
    return h;
}

ComputeOptions ReportOptions::computeOptions(const QString &kicked, const QString &runPass) const
{
    ComputeOptions c;
    c.halfAssistedTackle = halfAssistedTackle;
    c.setTotalYardsPicks(statPick);
    c.kickedPatPoints = kicked;
    c.runPassPatPoints = runPass;
    return c;
}

void ReportOptions::applyDefaultPicks()
{
    const QString on = QStringLiteral("-1"), off = QStringLiteral("0");
    // Box 0 stands for cell 0, which holds stat code 199.
    auto pick = [this](int box) -> QString & { return statPick[size_t(box == 0 ? 199 : box)]; };
    // Only empty picks are filled here, so a stored "0" survives; the steps below overwrite
    // whatever their codes hold.
    for (int box = 0; box <= 144; ++box) {
        if (pick(box).isEmpty())
            pick(box) = on;
    }
    // Box 0 is included, so code 199 ends off.
    for (int box = 0; box <= 14; ++box)
        pick(box) = off;
    for (int box = 18; box <= 37; ++box)
        pick(box) = off;
    for (int code = 200; code <= 257; ++code)
        statPick[size_t(code)] = on;
    // Must follow the loop above, which has just ticked these codes.
    for (int code : {206, 207, 208, 209, 210, 221, 222, 223, 224, 225})
        statPick[size_t(code)] = off;
    statPick[260] = on;
    statPick[261] = on;
}
