#pragma once

#include <QString>
#include <QStringList>

// A font as the stat viewer keeps it for its heading boxes, grid and key box.
struct ViewerFont {
    QString name = QStringLiteral("Arial");
    double size = 9;
    bool bold = false, italic = false, underline = false;
};

// The stat viewer's kept settings, the design values as defaults (the left picture's default
// depends on the data folder and is the window's).
struct ViewerSettings {
    ViewerFont heading{QStringLiteral("Arial"), 9, true, false, false};
    int headingAlignment = 2; // 0 left, 1 right, 2 centre
    ViewerFont grid{QStringLiteral("Arial"), 9, false, false, false};
    bool sortDescending = true, sortAscending = false, totalRow = false, gridLines = true;
    int spacingItem = 4; // 1 to 9
    bool fixedHeadings = true, fixedNames = true, markColumn = true;
    bool minimum1 = false, minimum2 = false;
    ViewerFont key{QStringLiteral("Arial"), 6, true, false, false};
    bool sortOpponent = true, printLandscape = false;
    QString rightPicture, leftPicture;
};

// "viewer.dat": 30 lines, one value each. Texts as they are; numbers with a blank before a
// value that is not negative (" 9", " 8.25"); flags as -1 for on and " 0" for off. Windows-1252,
// or UTF-8 behind its byte-order mark when a text holds letters the code page lacks.
class ViewerSettingsFile {
public:
    static constexpr int LineCount = 30;
    static QString fileName() { return QStringLiteral("viewer.dat"); }

    // Applies the file's lines over `settings`; a missing or unusable line leaves its value.
    // `linesRead` tells how many lines the file had. False when the file cannot be read.
    bool read(const QString &path, ViewerSettings &settings, int &linesRead);
    // Applies lines as read from the file.
    static void apply(const QStringList &lines, ViewerSettings &settings);

    static QStringList lines(const ViewerSettings &settings);
    // Replaces the file atomically.
    bool write(const QString &path, const ViewerSettings &settings);

    int errorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber = 0;
};
