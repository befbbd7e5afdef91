/*
 * Brings the margin texts up to what the printer's border allows before a print. Zeros are filled
 * in first and the floors applied second, so a filled-in .25 is still raised when the border is
 * wider.
 */
#include "printing/margincheck.h"

#include "platform/asker.h"
#include "platform/numtext.h"
#include "printing/pagesetup.h"

#include <cmath>

// A border of 240 twips is 0.1667 inch and gives 0.16.
double MarginFloor(double borderTwips)
{
    // The small allowance keeps a border of exactly 0.25 inch from reading as 0.2499....
    return std::floor(borderTwips / 1440.0 * 100.0 + 1e-7) / 100.0;
}

bool CheckPrintMargins(Asker &asker, PageSetup &setup, double borderXTwips, double borderYTwips,
                       const MarginTargets &targets)
{
    // Text without a number counts as 0 too. A separate text passed in through targets does not
    // get this default, only the floor.
    for (QString &margin : setup.Margins) {
        if (NumText::Val(margin) == 0)
            margin = QStringLiteral(".25");
    }
    QString *right = targets.right ? targets.right : &setup.Margins[PageSetup::Right];
    QString *left = targets.left ? targets.left : &setup.Margins[PageSetup::Left];
    QString *top = targets.top ? targets.top : &setup.Margins[PageSetup::Top];
    QString *bottom = targets.bottom ? targets.bottom : &setup.Margins[PageSetup::Bottom];
    const double floorX = MarginFloor(borderXTwips);
    const double floorY = MarginFloor(borderYTwips);
    bool raised = false;
    auto raise = [&](QString *text, double floor) {
        // A margin equal to the floor keeps its text as typed.
        if (NumText::Val(*text) < floor) {
            *text = NumText::CStr(floor);
            raised = true;
        }
    };
    raise(right, floorX);
    raise(left, floorX);
    raise(top, floorY);
    raise(bottom, floorY);
    if (raised)
        asker.msgBox(QStringLiteral("The selected margins (File>Page Setup) were too low for the selected printer and "
                                    "were adjusted automatically"));
    return raised;
}
