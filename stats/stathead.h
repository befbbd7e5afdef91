#pragma once

#include "stats/statvector.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

class Asker;

// The stat filter's pick per stat code: "-1" when ticked, "0" or "" when not.
using StatPickTexts = std::array<QString, StatBound + 1>;

// What the heading table reads of the stat filter dialog and the open team. The defaults are
// those of a dialog that has not loaded any report settings nor any team.
struct HeadingOptions {
    // Indices of the stat filter's check boxes.
    enum Box : int {
        Offensive = 0,
        Defensive = 1,
        KickReturns = 2,
        Kicking = 3,
        Penalties = 4,
        Percentages = 5,
        Abbreviated = 6,
        UserHeadings = 14,
        GamesPlayed = 17,
        Rushing = 18,
        Receiving = 19,
        Passing = 20,
        Other = 21,
        Kickoff = 22,
        FieldGoal = 23,
        Pat = 24,
        Punt = 25,
        ShowPoints = 26,
        BoxCount = 27
    };

    // Check box values: 0 clear, 1 ticked, 2 greyed. Only 1 counts as ticked.
    std::array<int, BoxCount> boxes{};
    // The dialog's copy of the points of a kicked extra point, as typed.
    QString kickedPatPoints = QStringLiteral("1");
    // The 21 user stat labels' captions; fewer entries fall back to the initial captions.
    QStringList userStatNames = defaultUserStatNames();
    // The per-stat ticks.
    StatPickTexts statPick;

    bool ticked(int box) const { return box >= 0 && box < BoxCount && boxes[size_t(box)] == 1; }
    void setBox(int box, int value)
    {
        if (box >= 0 && box < BoxCount)
            boxes[size_t(box)] = value;
    }
    // The caption of user stat label n (0 to 20).
    QString userStatName(int n) const;
    // The labels' captions before a team's names are loaded.
    static QStringList defaultUserStatNames();
};

// The heading table: per stat code a short heading (column 1), "ON" when the statistic is shown
// (column 2) and a long heading (column 3). Column 0 stays empty. Codes outside 0 to StatBound
// read as empty and ignore writes.
class StatHead {
public:
    static constexpr int Columns = 4;
    static constexpr int ShortColumn = 1;
    static constexpr int MarkColumn = 2;
    static constexpr int LongColumn = 3;

    // Empties every entry.
    void clear();

    const QString &text(int code, int column) const;
    void setText(int code, int column, const QString &text);

    const QString &shortHeading(int code) const { return text(code, ShortColumn); }
    const QString &longHeading(int code) const { return text(code, LongColumn); }
    // Whether the statistic is shown: column 2 is exactly "ON".
    bool isOn(int code) const { return text(code, MarkColumn) == QLatin1String("ON"); }
    // Puts "ON" into column 2, or empties it.
    void setOn(int code, bool on) { setText(code, MarkColumn, on ? QStringLiteral("ON") : QString()); }

private:
    std::array<std::array<QString, Columns>, StatBound + 1> m_rows;
};

// The name of the user heading file, in the launch folder.
inline constexpr const char *StatHeadingsFileName = "headings.inf";

// Rebuilds `headings` from the default catalogue, the user stat names, the options and the
// picks; with "User Defined Headings" ticked, columns 1 and 3 come from headings.inf in
// `launchFolder` (a folder ending in "/"). Sets computeMode to 3, percentFactor to 100 or 1,
// filterPatPoints to the rounded kicked-extra-point value (unchanged when out of 16-bit range),
// and subject to "0" when no picked statistic was switched on.
//
// With `prompts` it shows the no-stats message, writes the default headings.inf when it is
// missing or empty, and asks whether to recreate a damaged one (OK deletes it and starts over).
// With nullptr it shows nothing and changes no file: a damaged file keeps what it could read.
// Returns false when headings.inf had to be written or deleted and could not be; `fileError`
// then says why. The table is complete either way.
bool BuildStatHeadings(StatHead &headings, qint16 &computeMode, qint16 &percentFactor,
                       qint16 &filterPatPoints, QString &subject, const HeadingOptions &options,
                       const QString &launchFolder, Asker *prompts = nullptr,
                       QString *fileError = nullptr);
// Sets the "ON" marks of a table BuildStatHeadings made again, for options of the same stat
// filter with other report kinds ticked: the headings stay as they are, so nothing is read.
// Returns how many picked statistics were switched on.
int MarkStatHeadings(StatHead &headings, const HeadingOptions &options);
