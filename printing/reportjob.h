#pragma once

// The report print job's machinery, shared by its source files (set-up and end, pages, text
// blocks). Nothing outside printing/ includes this.

#include "platform/waitpointer.h"
#include "printing/margincheck.h"
#include "printing/reportview.h"

#include <QString>
#include <optional>

class App;
class PrintSurface;
class PreviewTarget;
struct PageSetup;

class ReportJob {
public:
    ReportJob(App &app, ReportView &view);
    // The whole job. A run-time error ends it through the final step and is passed on.
    void run();

private:
    // How a job ends early.
    enum class Stop {
        None,
        EndStep,   // the page goes out or is held, then the final step (Cancel in the page loop)
        FinalStep, // nothing more is sent out or held (a preview's Cancel)
        Quiet,     // before anything was drawn: the pointer back only
    };

    // --- set-up and end (reportprint.cpp)
    bool setUp();
    void fitOnHeldPage();
    void endPrintJob();
    void endStep();
    void finalStep();
    // Sends the page out: ends the printer's document, or shows the preview page. False when
    // the preview was cancelled (the caller decides what that means).
    bool sendPageOut();
    void setWaiting(bool on);
    double freshTop() const;
    // The least width and height margins must leave, in twips.
    static constexpr double MinimumRoom = MinimumPrintRoom;

    // --- pages (reportpages.cpp)
    void pageLoop();
    void fitColumnStrip();
    void drawPageText();
    void drawPageLines();
    void printCell(int r, int c, bool always);
    // The row fit test; true when row r may still go on this page (clipped when alone).
    bool rowFits(int r);
    double rowHeightOnPage(int r) const;
    // The heading row is printed again at the top of a continuation row page.
    bool headingRowRepeats() const;
    bool progressStep(int c, bool textPass);
    void startNextStrip();
    // Ends a row page: a new page on the printer, or the preview page shown.
    bool endPage();
    // Counts the sheet just begun as the report's next page and, with the Page Number header,
    // prints its number at the top and moves the next line below it.
    void numberNextPage();
    void printPageNumberLine(const QString &text);
    void setPrintFont();
    void setPageEndFont();

    // --- text blocks (textblocks.cpp)
    void setKeyFont();
    void printTextBlock(const QString &text, bool last = true);
    void printHeadingBlock(const QString &text);
    bool printTable(const QStringList &rows);
    bool roomForNextLine();
    // Where a heading's line or table of this width starts, by the heading's alignment.
    double headingLeft(double width) const;
    void printKey();

    App &m_app;
    ReportView &m_view;
    PageSetup &m_setup;
    PrintSurface &m_printer;
    PrintSurface *m_target = nullptr;
    PreviewTarget *m_preview = nullptr;
    Stop m_stop = Stop::None;
    std::optional<WaitPointer> m_wait;

    // Set-up values.
    double m_twipsPerPixelX = 1, m_twipsPerPixelY = 1;
    int m_pageNumber = 1;
    int m_jobCopies = 1;
    int m_jobOrientation = 1;
    double m_borderX = 0, m_borderY = 0;
    double m_bodyLeft = 0, m_printableWidth = 0, m_nextLineY = 0, m_bodyBottom = 0;
    double m_pageBodyTop = 0;
    int m_lastRow = 0;
    bool m_pageHeld = false; // this job's page is the one held from before
    bool m_headingFromTab = false;
    double m_logoRoom = 0, m_logoBottom = 0;
    int m_headerKind = 0;

    // Page loop state.
    int m_stripFirst = 0, m_stripLast = 0;
    double m_stripWidth = 0, m_stripLeft = 0;
    int m_firstRow = 0;
    int m_nextRow = -1;
    double m_percent = 0;
    double m_progressShare = 1;
    bool m_namesOnStrip = false;
    bool m_headingRowRepeated = false;
    double m_columnX = 0, m_rowY = 0, m_textLineHeight = 0;
    int m_rowsOnColumn = 0;
    double m_pageLineHeight = 0;
    int m_clippedRow = -1;
    double m_clippedHeight = 0;
};
