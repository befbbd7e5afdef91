#pragma once

#include <QString>
#include <array>

// The play printing's choices that outlive the print-selection dialog: the frames-per-page
// layout and the fourteen drawing options.
struct PlaybookPrintOptions {
    enum Option : int {
        DrawLinesArrows = 0,
        OrderTopToBottom = 1,
        ShowFieldLines = 2,
        DefensiveLines = 3,
        DefenseAsX = 4,
        HighQualityPrinting = 5,
        StepNumbers = 6,
        CircleDefense = 7,
        CircleOffense = 8,
        FinalBallPosition = 9,
        HashMarks = 10,
        ThickLines = 11,
        PrintInColor = 12,
        OmitNotes = 13,
        OptionCount = 14
    };
    static constexpr int LayoutCount = 9;

    // Layout k (0..8) prints k / 3 + 1 columns and k % 3 + 1 rows; -1 when none is chosen.
    int framesPerPage = 5;
    std::array<bool, OptionCount> options{true, true, true, false, true, true, true,
                                          true, true, true, true, false, false, false};

    static int columns(int layout) { return layout / 3 + 1; }
    static int rows(int layout) { return layout % 3 + 1; }
};

// playbook.inf in the team's folder: the layout's index, then the options, one a line.
struct PlaybookPrintOptionsFile {
    static QString fileName() { return QStringLiteral("playbook.inf"); }

    // Reads blocks of a layout line and fourteen option lines until the file ends. Reading
    // stops at a missing file, a failed read, a layout outside 0..8 or an option that is not
    // -1 or 0; what was read so far stays in `options`. False when it stopped early.
    static bool read(const QString &path, PlaybookPrintOptions &options);
    // Replaces the file; false when it could not be written (the old file then stands).
    static bool write(const QString &path, const PlaybookPrintOptions &options);
};
