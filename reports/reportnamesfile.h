#pragma once

#include <QString>
#include <QStringList>

// "reports.dat" in the launch folder: the names of the stat filter's ten named reports, one a
// line, position 0 first. Any text is a name, an empty line an empty name.
class ReportNamesFile {
public:
    static constexpr int NameCount = 10;

    // "reports.dat".
    static QString fileName();
    // The name a position (0 to 9) has when the file does not give one: "Report1" to "Report10".
    static QString defaultName(int position);
    // The ten default names.
    static QStringList defaultNames();

    // Reads up to ten names; every position the file does not reach gets its default name, so
    // `names` always holds ten. False when the file could not be opened or read (a missing
    // file included); what was read before a failure is kept.
    bool read(const QString &path, QStringList &names);
    // Replaces the file with the ten names (missing ones written as their defaults). A name
    // never breaks its line: line breaks become blanks. False when the write failed; the old
    // file is then as it was.
    bool write(const QString &path, const QStringList &names);

    int errorNumber() const { return m_errorNumber; }
    QString errorString() const { return m_errorString; }

private:
    int m_errorNumber = 0;
    QString m_errorString;
};
