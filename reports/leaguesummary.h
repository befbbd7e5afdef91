#pragma once

#include "platform/filenames.h"
#include "reports/gameselection.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The league summary file (stem + ".lea"): a team's season for league merging. Its plain lines
// are a head line, a record line and the rows; it is stored with every character written as
// a blank, its Windows-1252 code and a comma.
class LeagueSummary {
public:
    LeagueSummary() = delete;

    // Longest stored line the decoder takes, in characters.
    static constexpr qsizetype MaxStoredLineLength = qsizetype(1) << 20;

    // "|" team "|" mm-dd-yyyy "|".
    static QString headLine(const QString &team, const QDate &date);
    // team ":" year " Wins= " ... " Given= " with the numbers written with their leading blank;
    // the ties are always there.
    static QString recordLine(const QString &team, const QString &year, const ReportRecord &record);
    // A player row's label: name TAB team ":" year.
    static QString playerLabel(const QString &name, const QString &team, const QString &year);
    // The team totals row's name cells: team TAB "Team Totals:" year TAB.
    static QString totalsNameCells(const QString &team, const QString &year);

    // The stored form of one plain line: " 97, 98," for "ab"; "" for "". A character the code
    // page lacks is stored as "?".
    static QString encodeLine(const QString &plain);
    // The plain line of a stored one. Each piece before a "," must be a whole number 0 to 255
    // (blanks around it allowed); text after the last "," is ignored. False with a reason in
    // `error` for anything else or a line longer than MaxStoredLineLength; `plain` then "".
    static bool decodeLine(const QString &stored, QString &plain, QString *error = nullptr);

    // Writes the lines in their stored form, replacing the file at `path` in one step: a
    // temporary file renamed over the old one, so a failure leaves the old file as it was.
    static FileStatus writeStored(const QString &path, const QStringList &plainLines);
    // Writes the lines as they are, replacing the file the same way.
    static FileStatus writePlain(const QString &path, const QStringList &plainLines);
};
