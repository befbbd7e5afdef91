#pragma once

#include "platform/filenames.h"

#include <QString>
#include <QStringList>
#include <array>

// The roster dialog's choices as roster.dat keeps them (one file for every team): which of the
// fifteen player fields are columns of the roster report and in which order, the mailing
// labels' font, sheet layout and centring. The report's title lives apart, in the team's
// ".rst" file.
struct RosterOptions {
    static constexpr int Categories = 15;
    static constexpr int LabelSettings = 8;
    // Lines of roster.dat.
    static constexpr int FileLines = 46;

    // Category 11 (the notes) is off at first.
    std::array<bool, Categories> on{true, true, true, true, true, true, true, true,
                                    true, true, true, false, true, true, true};
    // The category shown at each report position.
    std::array<int, Categories> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

    QString fontName = QStringLiteral("Arial");
    double fontSize = 13.5;
    bool fontBold = true, fontItalic = true, fontUnderline = false, fontStrikethru = false;
    // Red + green * 256 + blue * 65536; 0 is the window text colour, black.
    qint64 fontColour = 0;

    // Labels across, down, top margin, side margin, spacing top to bottom, spacing left to
    // right, label width, label height: the texts as typed.
    std::array<QString, LabelSettings> labels{QStringLiteral("3"),   QStringLiteral("10"),
                                              QStringLiteral(".5"),  QStringLiteral(".01"),
                                              QStringLiteral("0"),   QStringLiteral(".125"),
                                              QStringLiteral("2.625"), QStringLiteral("1")};
    bool center = true;

    // The label settings as the Reset button writes them.
    static std::array<QString, LabelSettings> resetLabels();
};

// Reading and writing roster.dat and the team's roster title file.
class RosterOptionsFile {
public:
    // How far a read got.
    struct ReadResult {
        // Where the read stopped short: the reader's error, 62 for a missing line, 13 for a bad
        // value; 0 when the whole file was read.
        FileStatus status;
        // All fifteen order lines were read and name each category once.
        bool orderComplete = false;
    };

    // Reads the file into `options` line by line; the values after a missing or bad line keep
    // what `options` held. Order numbers outside 0..14, or naming a category twice, are bad;
    // on a bad or missing order the order is left as it was.
    static ReadResult read(const QString &path, RosterOptions &options);
    // Writes the 46 lines; the writer's error when the file could not be written.
    static FileStatus write(const QString &path, const RosterOptions &options);

    // The first line of the title file; "" when it is missing or empty.
    static QString readTitle(const QString &path);
    static FileStatus writeTitle(const QString &path, const QString &title);
    // The title of a team that has none yet: its season, " Team Roster for " and its name.
    static QString defaultTitle(const QString &seasonYear, const QString &teamName);
};
