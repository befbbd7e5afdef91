#pragma once

#include <QString>
#include <QStringList>

// Colour values as the settings store them: red in the low byte, green, blue; 0x80000000 and
// above a system colour.
constexpr qint32 SystemWindowColor = qint32(0x80000005u);
constexpr qint32 SystemWindowTextColor = qint32(0x80000008u);

// One style sample of the HTML options: the page label, the heading sample or the stat sample.
// The page label uses firstAlignment as its one alignment. Alignments: 0 left, 1 right, 2 centre.
struct HtmlSample {
    QString fontName = QStringLiteral("Arial");
    double fontSize = 6.75;
    bool bold = true, italic = false, underline = false;
    int firstAlignment = 0; // ColAlignment(0)
    int otherAlignment = 2; // ColAlignment(1) to (9)
    qint32 foreColor = 0;
    qint32 backColor = 16777215;

    bool operator==(const HtmlSample &) const = default;
};

// chkHyperLink(0), (1) and (2).
enum class HtmlLinkMode { MultiPage, Bookmark, None };

// The HTML options as the page writers read them; the defaults are the dialog's initial values.
struct HtmlOptions {
    HtmlSample label{QStringLiteral("Arial"), 8.25, true, false, false, 0, 2, 0, SystemWindowColor}; // lblFont
    HtmlSample heading;                                                                                 // Grid1(1)
    HtmlSample stat{QStringLiteral("Arial"), 6.75, true, false, false, 0, 2, SystemWindowTextColor,
                    SystemWindowColor};                                                                 // Grid1(0)
    // txtBorder(0..2), as typed.
    QString borderSize = QStringLiteral("0"), cellSpacing = QStringLiteral("0"), cellPadding = QStringLiteral("2");
    QString backLinkText = QStringLiteral("< Back");   // txtHyperlink
    QString backLinkTarget = QStringLiteral("index.htm"); // txtLink
    QString fileName = QStringLiteral("index.htm");    // txtFileName
    qint32 borderColor = 0;                             // BorderColor.BackColor
    HtmlLinkMode linkMode = HtmlLinkMode::MultiPage;
    bool allReports = true;      // chkAllReports
    bool showAllPlayers = false; // chkPlayers
    bool allowBlank = false;     // chkAllowBlank
    int statDescriptions = 0;    // chkStatDescriptions: 0, 1 ticked, 2 greyed
    int sortScript = 1;          // chkSort, as chkStatDescriptions
    int useStyles = 1;           // chkClass: not stored, ticked at every load

    bool operator==(const HtmlOptions &) const = default;
};

// What reading html.dat gave. `options` holds the values that took effect; when the file was
// missing or a line could not be used, `complete` is false, the other-column alignment of both
// sample grids is centre and the dialog shows initialPropertiesMessage().
struct HtmlOptionsRead {
    HtmlOptions options;
    bool complete = false;
    // Lines read before the reading stopped (40 when complete).
    int linesRead = 0;
    QString errorString;
};

// html.dat in the current folder: 40 lines, one value a line, CR LF; Windows-1252, or UTF-8
// behind its byte-order mark when a value holds letters the code page lacks.
class HtmlOptionsFile {
public:
    static constexpr int LineCount = 40;

    static QString fileName() { return QStringLiteral("html.dat"); }

    // Reads as the dialog's loading does: lines 1 to 8 take effect only when all eight were
    // read, lines 9 to 17 likewise, lines 18 to 26 only when all 40 were, each of 27 to 40 on
    // being read. Never fails to return options.
    static HtmlOptionsRead read(const QString &path);

    // The 40 lines: sizes and colours with a leading blank when not negative, truth values
    // "True"/"False", switches as " 0 ", "-1 ", " 1 ", texts as they are (line breaks dropped).
    static QStringList lines(const HtmlOptions &options);

    // Replaces the file atomically; false (errorNumber, errorString) with the old file standing.
    bool write(const QString &path, const HtmlOptions &options);

    // The texts the dialog shows for the two failures.
    static QString initialPropertiesMessage();
    static QString writeFailedMessage();

    int errorNumber() const { return m_errorNumber; }
    QString errorString() const { return m_errorString; }

private:
    int m_errorNumber = 0;
    QString m_errorString;
};
