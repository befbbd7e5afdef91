#pragma once

#include <QString>

class Asker;
struct PageSetup;

// The texts the border check raises. Report prints and the line-up diagrams check the page
// setup's own four margins; the scorebook page checks its own left and top indents in place of
// the left and top margins. A null member means the page setup's margin on that side.
struct MarginTargets {
    QString *left = nullptr;
    QString *right = nullptr;
    QString *top = nullptr;
    QString *bottom = nullptr;
};

// The least margin a printer allows for an unprintable border of `borderTwips`, in inches cut
// (not rounded) to hundredths.
double MarginFloor(double borderTwips);

// Settles the margins before a print: each of the page setup's four margins whose value is 0
// becomes ".25" silently; then the right, left, top and bottom targets, in that order, are
// raised to the floor of the printer's border when below it (left and right against the
// horizontal border, top and bottom against the vertical one), written as a plain decimal
// number ("0.16"). When any was raised, the one message says so. The new texts stay where they
// are. Returns true when a margin was raised.
bool CheckPrintMargins(Asker &asker, PageSetup &setup, double borderXTwips, double borderYTwips,
                       const MarginTargets &targets = {});

// The least width and height, in twips, that margins must leave to print on.
constexpr double MinimumPrintRoom = 720;

// What a print says, and prints nothing, when the margins leave less than that.
inline QString MarginsLeaveNoRoomText()
{
    return QStringLiteral("The margins (File>Page Setup) leave no room to print on the page.  "
                          "Make them smaller and print again.");
}
