#pragma once

#include "reports/reportoptions.h"

#include <QString>
#include <QStringList>
#include <functional>

class Asker;

// The options file of one named report, in the launch folder: 294 lines, one value a line.
// Lines 1-28 the option boxes 0-27 (" 0", " 1", " 2"), 29 the name column width, 30 the pick of
// box 0 (code 199), 31-174 the picks of codes 1-144, 175-229 unused ("0"), 230-287 the picks
// of codes 200-257, 288 and 289 the assisted-tackle credit ("True"/"False" for "1/2" and "1"),
// 290 and 291 the From and To dates, 292 option box 28, 293 and 294 the picks of 260 and 261.
// Not stored: the game types, Home and Away, the date ticks.
class ReportOptionsFile {
public:
    static constexpr int LineCount = 294;

    // The report at list position 0 keeps "PRINTOUT.INF", position n "Report<n>.INF": by
    // position only, so that no two reports share a file whatever they are named.
    static QString fileNameFor(int position);
    // The name older versions gave that report's file, by its name: "PRINTOUT.INF" for a
    // report named exactly "Report1", else "Report<position>.INF".
    static QString olderFileNameFor(int position, const QString &reportName);
    // The file to load the report's options from, in `folder` (ending in "/"): its own when
    // it exists, else the older-named one when that exists (read once: the next store writes
    // the report's own file), else its own.
    static QString fileToRead(const QString &folder, int position, const QString &reportName);

    // The 294 lines of the options.
    static QStringList toLines(const ReportOptions &options);
    // Applies the lines to the options in file order, the enable rules of boxes 0 and 3
    // following each box line; a box value other than 0, 1 or 2 leaves that box as it was.
    // When the lines end before line 294 the default picks are applied over what was read.
    // Returns the number of lines applied.
    static int apply(const QStringList &lines, ReportOptions &options);

    // Reads the file into the options. A missing, unreadable or short file keeps what it gave
    // and applies the default picks; the result is then false with the reason in
    // errorNumber() (62 for a short file).
    bool read(const QString &path, ReportOptions &options);
    // Replaces the file atomically; false when the write failed, the old file then unchanged.
    bool write(const QString &path, const ReportOptions &options);

    // Writes the options file `fileName` in `folder` until it is written or the user gives up:
    // each failure is handed to `runError` with its error number, then a Retry/Cancel box
    // asks again. True once written.
    static bool writeAsking(const QString &folder, const QString &fileName, const ReportOptions &options,
                            Asker &prompts, const std::function<void(int)> &runError);

    int errorNumber() const { return m_errorNumber; }
    QString errorString() const { return m_errorString; }

private:
    int m_errorNumber = 0;
    QString m_errorString;
};
