#pragma once

#include <QString>
#include <QStringList>

// The roster as a report page file for the stat viewer: the subject "Team Roster", the title,
// the end of the heading block, then a row of column headings and one row per roster entry,
// every cell followed by a TAB.
class RosterReport {
public:
    explicit RosterReport(const QString &title);

    // The heading row; call once, before the rows.
    void setHeadings(const QStringList &captions);
    void addRow(const QStringList &values);

    // The file's lines, without their line ends.
    QStringList lines() const { return m_lines; }
    // Replaces the file whole, or leaves the old one as it was; false with the error number.
    bool write(const QString &path, int *errorNumber = nullptr) const;

private:
    static QString row(const QStringList &cells);

    QStringList m_lines;
};
