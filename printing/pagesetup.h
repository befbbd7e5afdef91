#pragma once

#include <QString>
#include <array>

// The print settings every printed report page obeys, as the page setup dialog holds them:
// texts as typed, check boxes as 0 unchecked, 1 checked, 2 grey. Readers convert a value when
// they use it. One record in the App (CurrentPageSetup in printing/pagesetuprecord.h loads it
// from its file on first use); only the page setup dialog writes it.
struct PageSetup {
    enum HeaderKinds : int { HeaderDate = 0, HeaderPageNumber = 1, HeaderFileName = 2, HeaderNone = 3 };
    enum Sides : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // What is printed at the top right of each report page.
    int HeaderKind = HeaderDate;
    // Left, right, top, bottom: inches from the paper's edge, as text.
    std::array<QString, 4> Margins{QStringLiteral(".5"), QStringLiteral(".5"), QStringLiteral(".5"),
                                   QStringLiteral(".5")};
    // "All" or a positive whole number: the player rows a leader print prints.
    QString LeaderCount = QStringLiteral("All");
    QString SortMinimumRush = QStringLiteral("0");
    QString SortMinimumPass = QStringLiteral("0");
    // Pen width of printed grid lines; used clamped to 1..10.
    QString GridLineWidth = QStringLiteral("0");
    int PageBreak = 1;
    int PaperMiser = 1;
    int StatHeadingsAllPages = 1;
    int NamesAllPages = 1;
    // "Year$" and "Team$" stand for the season year and the team's name.
    QString ReportHeading = QStringLiteral("Year$ Team Stats for Team$");

    // The labels of the two sort minimums, 0 rush and 1 pass.
    static QString minimumLabel(int minimum)
    {
        return minimum == 0 ? QStringLiteral("Rush Attempts") : QStringLiteral("Pass Attempts");
    }

    // The settings file, in the folder current at launch.
    static QString fileName() { return QStringLiteral("PAGESET.INF"); }

    // A margin's value in inches: the number its text begins with, 0 without one.
    double marginInches(int side) const;
    // The same in twips.
    double marginTwips(int side) const { return marginInches(side) * 1440.0; }

    // True once the record has been read from its file (or found without one).
    bool loaded = false;

    // --- the checks and steps of the dialog's boxes, also applied when the file is read ---

    // A typed or set margin: above 10 becomes ".50", then a negative value ".25". A 0 stays; the
    // print engine raises it.
    static QString checkedMargin(const QString &text);
    // The leader count: text whose number is not above 0 becomes "All".
    static QString checkedLeaderCount(const QString &text);
    // A box with a counting spinner of 0..1000 follows the spinner, which takes the text's number
    // rounded; a spinner moved to 0 leaves the text. False when the number lies outside 0..1000
    // (the spinner cannot take it).
    static bool followsCountSpinner(QString &text);
    // One arrow click on a margin's spinner (+1 up, -1 down): the value snapped down to the 0.05
    // grid by its hundredths digit (above 5 to 5, else to 0: .57 to .55, .53 to .50), then
    // stepped by 0.05 inch, but never below `floorInches` (the printer's unprintable border).
    static QString steppedMargin(const QString &text, int direction, double floorInches);
    // One arrow click on the grid width's spinner: plus or minus 1, kept within 1..10.
    static QString steppedGridWidth(const QString &text, int direction);
    // An unprintable border in twips as a margin floor: inches cut to hundredths.
    static double marginFloor(double borderTwips);
    // The heading as the one-line box keeps it: line breaks dropped.
    static QString oneLineHeading(const QString &text);
};
