#include "printing/playsheets/playsheets.h"

#include "platform/asker.h"
#include "platform/numtext.h"
#include "platform/printsurface.h"
#include "platform/runerror.h"
#include "printing/margincheck.h"
#include "printing/pagesetup.h"

#include <algorithm>

namespace {

// The notes under a frame, centred over it: a line ends at a line break, or at the first blank
// once it is wider than the frame less 1000 twips, so a long word stays whole.
void printNotes(PrintSurface &p, const PlayFrame &frame, double slotTop, const QString &notes)
{
    double y = slotTop + frame.height + 50 + p.TextHeight(QString()) + 100;
    const auto printLine = [&](const QString &line) {
        p.setCurrentX(frame.left + frame.width / 2 - p.TextWidth(line.trimmed()) / 2);
        p.setCurrentY(y);
        p.Print(line);
        y += p.TextHeight(line);
    };
    QString line;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QChar c = notes[i];
        if (c == QLatin1Char('\r')) {
            printLine(line);
            line.clear();
            ++i; // the line feed
            continue;
        }
        line += c;
        if (c == QLatin1Char(' ') && p.TextWidth(line) > frame.width - 1000) {
            printLine(line);
            line.clear();
        }
    }
    if (!line.isEmpty())
        printLine(line);
}

class SheetJob {
public:
    SheetJob(PrintSurface &printer, Asker &asker, const PlaySheetRequest &request, const PlaySheetProgress &progress)
        : p(printer), m_asker(asker), m_request(request), m_progress(progress)
    {
    }

    PlaySheetResult run();

private:
    bool on(int k) const { return m_request.options.options[size_t(k)]; }
    void show(int percent, const QString &text) const
    {
        if (m_progress.show)
            m_progress.show(percent, text);
    }
    // The number of entries the list may hold: one per play, or one per step of the play shown.
    int entryCount() const;
    // Moves the list pointer on to the next selected entry; false once none is left.
    bool nextEntry();
    void printFrame(int place);
    void endSheet();

    PrintSurface &p;
    Asker &m_asker;
    const PlaySheetRequest &m_request;
    const PlaySheetProgress &m_progress;
    PlaySheetResult m_result;
    PlaybookShown &m_shown = m_result.shown;

    SheetGrid m_grid;
    SheetArea m_area;
    double m_frameWidth = 0;
    double m_sheetTop = 0;
    int m_sheetNumber = 0;
    int m_pointer = -1;
    int m_framesOnSheet = 0;
    int m_lastFrameStep = 0;
};

int SheetJob::entryCount() const
{
    const int listed = int(m_request.selected.size());
    if (m_request.mode == PlaySheetMode::Plays)
        return std::min(listed, int(m_request.shown.state.plays.size()));
    return m_request.shown.playNumber() < 0 ? 0 : std::min(listed, m_request.shown.stepCount);
}

bool SheetJob::nextEntry()
{
    const int count = entryCount();
    while (m_pointer < count - 1) {
        ++m_pointer;
        if (m_request.selected[size_t(m_pointer)])
            return true;
    }
    return false;
}

PlaySheetResult SheetJob::run()
{
    m_result.shown = m_request.shown;
    try {
        if (m_progress.status)
            m_progress.status(playSheetStatusText());
        m_grid = sheetGridFor(m_request.framesTag);
        PageSetup fallback;
        PageSetup &setup = m_request.pageSetup ? *m_request.pageSetup : fallback;
        const QSizeF paper(p.Width(), p.Height()), printable(p.ScaleWidth(), p.ScaleHeight());
        m_result.marginsRaised = CheckPrintMargins(m_asker, setup, (paper.width() - printable.width()) / 2,
                                                   (paper.height() - printable.height()) / 2);
        m_area = sheetArea(paper, printable, setup.marginInches(PageSetup::Left), setup.marginInches(PageSetup::Right),
                           setup.marginInches(PageSetup::Top), setup.marginInches(PageSetup::Bottom));
        m_frameWidth = frameWidthFor(m_area, m_grid, on(PlaybookPrintOptions::OmitNotes));
        // Margins that leave no room would print every frame on top of the others, with a width
        // below nothing, and the notes a word to a line.
        if (m_area.printableWidth < MinimumPrintRoom || m_area.printableHeight < MinimumPrintRoom ||
            m_frameWidth <= 0) {
            m_asker.msgBox(MarginsLeaveNoRoomText(), Mb::OK | Mb::Exclamation);
            if (m_progress.status)
                m_progress.status(QStringLiteral("Printing cancelled"));
            m_result.outcome = PlaySheetOutcome::NoRoom;
            return m_result;
        }

        const int places = m_grid.columns * m_grid.rows;
        const int count = entryCount();
        while (m_pointer < count - 1) {
            ++m_sheetNumber;
            m_sheetTop = m_area.sheetTop;
            m_framesOnSheet = 0;
            bool cancelled = false;
            for (int place = 0; place < places; ++place) {
                if (m_progress.cancelRequested && m_progress.cancelRequested()) {
                    cancelled = true;
                    break;
                }
                if (!nextEntry())
                    break;
                printFrame(place);
            }
            if (m_framesOnSheet > 0)
                endSheet();
            if (cancelled) {
                m_result.outcome = PlaySheetOutcome::Cancelled;
                break;
            }
        }
    } catch (const RunError &) {
        // The printer gave up; what was drawn so far is sent.
        show(101, QString());
        m_asker.msgBox(playSheetFailureText());
        try {
            p.EndDoc();
        } catch (const RunError &) {
        }
        m_result.outcome = PlaySheetOutcome::Failed;
    }
    return m_result;
}

void SheetJob::printFrame(int place)
{
    if (m_request.mode == PlaySheetMode::Plays)
        m_shown.selectPlay(m_pointer);
    else
        m_shown.selectStep(m_pointer);
    m_lastFrameStep = m_shown.stepIndex;
    if (m_progress.frameShown)
        m_progress.frameShown(m_shown);

    const GridPlace at = gridPlace(m_grid, place, on(PlaybookPrintOptions::OrderTopToBottom));
    show(50, QStringLiteral("Printing Sheet ") + NumText::Str(m_sheetNumber));

    PlayFrame frame;
    frame.width = m_frameWidth;
    frame.height = frameHeightFor(m_frameWidth);
    SetFrameFont(p, frame.width);
    frame.left = frameLeftFor(m_area, m_grid, frame.width, at.column);
    double slotTop = slotTopFor(m_area, m_grid, m_sheetTop, at.row);
    frame.top = slotTop;
    p.setFontName(QStringLiteral("Arial"));
    const QString title = m_shown.playTitle();

    p.setFontSize(p.FontSize() + 3);
    const double titleWidth = p.TextWidth(title.trimmed());
    if (m_request.mode == PlaySheetMode::Plays) {
        p.setCurrentX(frame.left + frame.width / 2 - titleWidth / 2);
        p.setCurrentY(slotTop);
        p.Print(title);
        slotTop += 1.25 * p.TextHeight(title);
        frame.top = slotTop;
    } else if (place == 0) {
        // Steps of one play: its name once over the sheet.
        p.setCurrentX(m_area.sheetLeft + m_area.printableWidth / 2 - titleWidth / 2);
        p.setCurrentY(slotTop);
        p.Print(title);
        m_sheetTop += 1.25 * p.TextHeight(title);
        slotTop = slotTopFor(m_area, m_grid, m_sheetTop, at.row);
        frame.top = slotTop + 200;
    }
    p.setFontSize(p.FontSize() - 3);

    if (!on(PlaybookPrintOptions::OmitNotes)) {
        SetFrameFont(p, frame.width);
        p.setFontSize(p.FontSize() + 2);
        printNotes(p, frame, slotTop, m_shown.state.note);
        frame.top = slotTop + 200;
    }

    DrawFrameField(p, frame, m_shown.endZone, m_shown.rotate90, m_request.options);

    p.setDrawWidth(1);
    // A field picture without a size is taken at its design size.
    const QSizeF field = m_shown.field.width() > 0 && m_shown.field.height() > 0
                             ? m_shown.field
                             : QSizeF(FieldDesignWidth, FieldDesignHeight);
    frame.scaleX = frame.width / field.width();
    frame.scaleY = frame.height / field.height();
    p.setFillStyle(PrintSurface::FillTransparent);
    DrawFrameContent(p, frame, m_shown, m_request.mode, m_request.options);
    ++m_framesOnSheet;
    ++m_result.frames;
}

void SheetJob::endSheet()
{
    // The tab goes back to the first step the sheet's last frame drew, with the play's own view.
    m_shown.selectStep(m_lastFrameStep);
    m_shown.takePlayView();
    show(101, QString());
    p.EndDoc();
    ++m_result.sheets;
}

} // namespace

QString playSheetFailureText()
{
    return QStringLiteral("An error occured while processing the print job.  Your printer many not have enough memory "
                          "for High Quality printing.  We have turn that option off so please try again.");
}

PlaySheetResult PrintPlaySheets(PrintSurface &printer, Asker &asker, const PlaySheetRequest &request,
                                const PlaySheetProgress &progress)
{
    // The sheets of one job make one file when printed to one.
    const PrintSurface::Command command(printer);
    return SheetJob(printer, asker, request, progress).run();
}
