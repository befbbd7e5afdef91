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

    // The settings file, in the folder current at launch.
    static QString fileName() { return QStringLiteral("PAGESET.INF"); }

    // A margin's value in inches: the number its text begins with, 0 without one.
    double marginInches(int side) const;
    // The same in twips.
    double marginTwips(int side) const { return marginInches(side) * 1440.0; }

    // True once the record has been read from its file (or found without one).
    bool loaded = false;
};
