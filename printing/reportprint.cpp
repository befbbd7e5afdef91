/*
 * Runs one report print from start to end. PrintReport turns a job away while another runs;
 * ReportJob::run then sets up the page, enters the page loop and acts on how it stopped. setUp
 * must come first, since it leaves the body's position and limits for the loop. Drawing goes
 * through m_target, the printer or the preview's picture, while paper sizes and the printer's
 * document stay with m_printer. endStep sends the last sheet out or holds it open for the next
 * report, and finalStep puts the screen back.
 */
#include "printing/reportprint.h"

#include "platform/asker.h"
#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "platform/printsurface.h"
#include "printing/leaderrows.h"
#include "printing/margincheck.h"
#include "printing/pagesetuprecord.h"
#include "printing/previewtarget.h"
#include "printing/printhold.h"
#include "printing/reportjob.h"
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/printer.h"

#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace {

// Marks the printer busy for as long as the job lives, on every way out.
class JobRunningScope {
public:
    explicit JobRunningScope(SystemPrinter &printer) : m_printer(printer) { m_printer.jobRunning = true; }
    ~JobRunningScope() { m_printer.jobRunning = false; }
    JobRunningScope(const JobRunningScope &) = delete;
    JobRunningScope &operator=(const JobRunningScope &) = delete;

private:
    SystemPrinter &m_printer;
};

const QString HeldNotice = QStringLiteral(
    "This job will be held in the printer until another report is printed, the page break button is clicked again "
    "or the you exit the Stat Viewer.  The printer will not be available to other Windows applications until the "
    "current page is ejected.  The printer icon will turn red to indicate a job is being held in the printer buffer. "
    " This option allows you to print multiple reports on one piece of paper if space allows.");

bool pageBreakOn(App &app)
{
    return app.window<frmStatus>().PageBreak.Value() == CheckBox::Checked;
}

} // namespace

ReportJob::ReportJob(App &app, ReportView &view)
    : m_app(app), m_view(view), m_setup(CurrentPageSetup(app)),
      // A preview lays out on the printer's page, or on a stand-in page where there is no printer.
      m_printer(PrintHold(app).PreviewRequested() ? PageLayoutPrinter(app) : ThePrinter(app))
{
}

// The wait pointer shows for as long as m_wait holds a value, so repeating a call with the same
// argument changes nothing.
void ReportJob::setWaiting(bool on)
{
    if (on && !m_wait)
        m_wait.emplace();
    else if (!on)
        m_wait.reset();
}

void ReportJob::run()
{
    try {
        if (setUp())
            pageLoop();
        switch (m_stop) {
        // Nothing is left to do: pageLoop has already gone through endPrintJob, which includes the
        // final step.
        case Stop::None:
            break;
        case Stop::EndStep:
            endStep();
            break;
        case Stop::FinalStep:
            finalStep();
            break;
        case Stop::Quiet:
            setWaiting(false);
            break;
        }
    } catch (...) {
        // The grid, the progress box and the pointer come back before the error goes on.
        try {
            // An error in the clean-up is dropped, so that the caller gets the one that ended the
            // job.
            finalStep();
        } catch (...) {
        }
        throw;
    }
}

// The surface's coordinates start inside the border the printer cannot reach, so that border is
// taken off: a margin of 1440 with a border of 360 gives 1080.
double ReportJob::freshTop() const
{
    return m_setup.marginTwips(PageSetup::Top) - m_borderY;
}

bool ReportJob::setUp()
{
    setWaiting(true);
    m_view.status(QStringLiteral("Printing <esc to cancel>.."));
    // At 600 dots an inch a dot is 2.4 twips and becomes 2. At 4800 it is 0.3, which rounds to 0;
    // the lower limit of 1 keeps the step for a grid line from vanishing.
    m_twipsPerPixelX = std::max(1.0, std::round(m_printer.TwipsPerPixelX()));
    m_twipsPerPixelY = std::max(1.0, std::round(m_printer.TwipsPerPixelY()));
    m_pageNumber = 1;
    m_stripFirst = 0;
    m_firstRow = 0;
    m_printer.setFillStyle(PrintSurface::FillSolid);
    // Kept because sendPageOut sets the copies and orientation again after it ends a document.
    m_jobCopies = m_printer.Copies();
    m_jobOrientation = m_view.landscape ? PrintSurface::Landscape : PrintSurface::Portrait;
    m_printer.setOrientation(m_jobOrientation);
    // Half of what the paper has beyond the printable area: 12240 wide with 11520 printable gives
    // 360 on each side.
    m_borderX = (m_printer.Width() - m_printer.ScaleWidth()) / 2;
    m_borderY = (m_printer.Height() - m_printer.ScaleHeight()) / 2;

    m_target = &m_printer;
    if (PrintHold(m_app).PreviewRequested()) {
        // A preview starts on a fresh picture of its own; a page held in the printer stays
        // where it is.
        // A test may put its own preview in place of the window.
        PreviewTarget *own = m_app.service<PreviewTarget>();
        m_preview = own ? own : &ThePreview(m_app);
        m_preview->PreparePreviewPage();
        m_target = &m_preview->picture();
    }

    CheckPrintMargins(m_app.prompts(), m_setup, m_borderX, m_borderY);
    const double left = m_setup.marginTwips(PageSetup::Left);
    const double right = m_setup.marginTwips(PageSetup::Right);
    const double top = m_setup.marginTwips(PageSetup::Top);
    const double bottom = m_setup.marginTwips(PageSetup::Bottom);
    m_bodyLeft = m_target->CurrentX() + left - m_borderX;
    m_printableWidth = m_printer.Width() - (right + left);
    m_nextLineY = m_target->CurrentY() + top - m_borderY;
    // Rows must end above this. Paper 15840 high with a bottom margin of 1440 gives 13900.
    m_bodyBottom = m_printer.Height() - bottom - 500;
    // Margins that leave no room would start page after page without printing on one.
    if (m_printableWidth < MinimumRoom || m_bodyBottom - freshTop() < MinimumRoom) {
        setWaiting(false);
        m_app.prompts().msgBox(MarginsLeaveNoRoomText(), Mb::OK | Mb::Exclamation);
        m_view.status(QStringLiteral("Printing cancelled"));
        m_stop = Stop::Quiet;
        return false;
    }

    GridModel &grid = *m_view.grid;
    if (m_view.leaderRows) {
        // The leader count may put a question to the user, so the wait pointer is off during it.
        // No result ends the job before anything is drawn.
        setWaiting(false);
        const std::optional<int> last =
            LeaderLastRow(grid, m_setup.LeaderCount, m_app.prompts(), [this](const QString &t) { m_view.status(t); });
        setWaiting(true);
        if (!last) {
            m_stop = Stop::Quiet;
            return false;
        }
        m_lastRow = *last;
    } else {
        m_lastRow = grid.rows() - 1;
    }

    m_target->setDrawWidth(std::clamp(storedInt(NumText::Val(m_setup.GridLineWidth)), 1, 10));

    if (!m_preview) {
        fitOnHeldPage();
        if (m_stop != Stop::None)
            return false;
    }

    // Only a report that shares the held sheet gets this divider, since fitOnHeldPage clears
    // m_pageHeld when it sends the sheet out. At a y of 5000 the lines fall at 5000, 5002 and
    // 5004, and the report goes on from 5204.
    if (m_pageHeld && m_target->CurrentY() > 10) {
        const double y = m_target->CurrentY();
        for (double dy : {0.0, 2.0, 4.0})
            m_target->Line(0, y + dy, m_printableWidth - m_twipsPerPixelX, y + dy);
        m_nextLineY = y + 4 + 200;
    }

    const ReportText &heading = m_view.heading();
    m_target->setFontName(heading.font.name);
    m_target->setFontSize(10);

    m_headerKind = m_setup.HeaderKind;
    QString header;
    switch (m_headerKind) {
    case PageSetup::HeaderDate:
        header = NumText::shortDate(m_app.clock().today());
        break;
    case PageSetup::HeaderPageNumber:
        header = m_pageNumber == 1 ? QStringLiteral("Page 1") : QStringLiteral("Page ") + NumText::Str(m_pageNumber);
        break;
    case PageSetup::HeaderFileName: {
        static const QString edited = QStringLiteral("(edited)");
        header = m_view.reportFileName;
        // "Game 1 (edited)" is printed as "Game 1": the mark goes first, then one space before it.
        if (header.endsWith(edited)) {
            header.chop(edited.size());
            if (header.endsWith(QLatin1Char(' ')))
                header.chop(1);
        }
        break;
    }
    default:
        break;
    }
    m_target->setCurrentX(m_bodyLeft + m_printableWidth - m_target->TextWidth(header));
    // Only a report that begins near the top of a sheet gets a header. With a top margin of 1440
    // and a border of 360 the limit is 1180, so one that starts further down a held sheet has
    // none.
    if (!header.isEmpty() && m_target->CurrentY() < top - m_borderY + 100) {
        const double h = m_target->TextHeight(header);
        m_target->setCurrentY(m_target->CurrentY() + h);
        m_target->Print(header);
        m_nextLineY += h;
    }

    m_target->setFontSize(heading.font.size);
    m_target->setFontItalic(heading.font.italic);
    m_target->setFontBold(heading.font.bold);
    m_target->setFontUnderline(heading.font.underline);
    m_target->setForeColor(heading.color);

    QString headingText = heading.text;
    m_headingFromTab = false;
    // In a series print, a page other than the first is headed by its tab caption and goes without
    // the logo.
    if (PrintHold(m_app).HeldNoticeMuted() && m_view.shownPageIndex != 0) {
        headingText = m_view.tabCaptions[std::size_t(m_view.shownPageIndex)];
        m_headingFromTab = true;
    }
    if (!m_headingFromTab && !m_view.logo.isNull()) {
        m_target->PaintPicture(m_view.logo, m_bodyLeft + 400 + m_view.logoLeft, m_nextLineY, m_view.logoWidth,
                               m_view.logoHeight);
        m_logoRoom = m_view.logoWidth + 500;
        m_logoBottom = m_nextLineY + 0.9 * m_view.logoHeight;
    }
    printHeadingBlock(headingText);
    // The room beside the logo applies to the heading alone.
    m_logoRoom = 0;
    m_logoBottom = 0;
    if (m_stop != Stop::None)
        return false;
    m_nextLineY += m_target->TextHeight(QStringLiteral("TEST")) / 2;
    // startNextStrip begins the body of a later sheet at this same height.
    m_pageBodyTop = m_nextLineY;
    return true;
}

// Carries on below what the held sheet already has if the heading and all rows fit there;
// otherwise it sends that sheet out and starts at the top of a fresh one. With no held sheet it
// changes nothing.
void ReportJob::fitOnHeldPage()
{
    PrintHold hold(m_app);
    const QString held = hold.PageHeld();
    if (held.isEmpty())
        return;
    m_pageHeld = true;
    // The held sheet and the sheets after it are numbered on from the reports printed before,
    // so no two sheets of the run carry the same page number.
    m_pageNumber = hold.HeldPageNumber();
    // The held sheet's left edge replaces this report's own margin, so the reports on one sheet
    // line up.
    m_bodyLeft = NumText::Val(held);
    m_target->setCurrentX(m_bodyLeft);
    double need = m_nextLineY + m_target->TextHeight(m_view.heading().text) + 100;
    const GridModel &grid = *m_view.grid;
    for (int r = 0; r <= m_lastRow; ++r) {
        need += grid.rowHeight(r);
        if (need >= m_bodyBottom) {
            m_view.status(QStringLiteral(
                "New data extends past the current page.  Sending last page to the objPrint. Please wait..."));
            // The result can be ignored: a preview never gets here, and the printer's branch
            // returns true.
            sendPageOut();
            hold.setPageHeld(QString());
            m_pageHeld = false;
            ++m_pageNumber;
            m_nextLineY = m_target->CurrentY() + freshTop();
            return;
        }
    }
}

bool ReportJob::sendPageOut()
{
    if (!m_preview) {
        m_printer.EndDoc();
        m_printer.setCopies(m_jobCopies);
        m_printer.setOrientation(m_jobOrientation);
        return true;
    }
    setWaiting(false);
    const bool next = m_preview->showPage();
    setWaiting(true);
    // Callers work out where the next page's body starts from the current position, so it has to
    // be back at the corner.
    m_target->setCurrentX(0);
    m_target->setCurrentY(0);
    return next;
}

void ReportJob::endPrintJob()
{
    m_view.status(QStringLiteral("Printing complete"));
    ShowProgress(m_app, 100, 1, QStringLiteral("Sending job to Printer"));
    endStep();
}

// A cancel in the page loop also ends here, so a partly printed page is sent out or held just like
// a finished one.
void ReportJob::endStep()
{
    if (m_preview) {
        // A preview shows its last page whatever the page break says, and holds nothing.
        sendPageOut();
        finalStep();
        return;
    }
    PrintHold hold(m_app);
    if (pageBreakOn(m_app)) {
        m_view.status(QStringLiteral("Sending page to the objPrint.  Please wait.."));
        setWaiting(true);
        m_printer.EndDoc();
        setWaiting(false);
        hold.showHeld(false);
        hold.setPageHeld(QString());
    } else {
        // fitOnHeldPage reads this text back as the next report's left edge, and a text that is
        // not empty is what marks the sheet as held.
        hold.setPageHeld(NumText::CStr(m_bodyLeft));
        hold.setHeldPageNumber(m_pageNumber);
        hold.showHeld(true);
        if (!hold.HeldNoticeMuted()) {
            setWaiting(false);
            m_app.prompts().msgBox(HeldNotice, Mb::OK, QStringLiteral("Printer Status"));
        }
        // The document stays open, so this leaves a gap before the next report, whose setUp starts
        // from the current position.
        m_target->setCurrentY(m_target->CurrentY() + 200);
    }
    finalStep();
}

// May run after an error at any stage, so it relies on nothing that setUp prepares and touches the
// progress box only if there is one.
void ReportJob::finalStep()
{
    ShowProgress(m_app, 101, 0, QString());
    if (m_view.setGridVisible)
        m_view.setGridVisible(true);
    if (frmStatus *box = m_app.existing<frmStatus>())
        box->PageBreak.setVisible(false);
    setWaiting(false);
}

void PrintStatReport(App &app)
{
    frmListbox *viewer = LiveViewer(app);
    if (!viewer)
        return;
    ReportView view = ViewerReportView(app, *viewer);
    PrintReport(app, view);
}

void PrintReport(App &app, ReportView &view)
{
    SystemPrinter &printer = app.record<SystemPrinter>();
    // progressStep processes events while a job prints, so a second print can be asked for in the
    // middle of one. It is turned away before the scope below exists; otherwise leaving here would
    // clear the running job's mark.
    if (printer.jobRunning) {
        view.status(PrintJobRunningText());
        return;
    }
    if (!view.grid)
        return;
    // Declared before the print command so that it is destroyed after it: the printer stays marked
    // busy until the command is gone.
    const JobRunningScope busy(printer);
    // Its key's page break and a held page it sends out are documents of one file on a file.
    PrintSurface::Command job(printer.get());
    ReportJob(app, view).run();
    job.end();
}
