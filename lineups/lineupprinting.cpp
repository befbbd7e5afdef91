// Tool icon 0: the line-up printing dialog, then the positional diagrams on the printer or the
// line-up card in the stat viewer.

#include "lineups/frmlineup.h"
#include "lineups/lineupcard.h"
#include "lineups/lineupdiagram.h"
#include "lineups/lineupnotes.h"
#include "lineups/lineupview.h"
#include "platform/numtext.h"
#include "platform/printsurface.h"
#include "platform/twips.h"
#include "platform/waitpointer.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/margincheck.h"
#include "printing/pagesetuprecord.h"
#include "printing/playbookprintoptions.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "team/frmteamsopen.h"
#include "team/teamstate.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace {

// The play-printing options' "Show Field Lines" and "Show Hash Marks": the print-selection
// dialog's own checks while it is loaded, else what it keeps in playbook.inf.
std::pair<bool, bool> playFieldMarks(App &app, const QString &dataFolder)
{
    PlaybookPrintOptions options;
    if (frmCareer *dialog = app.existing<frmCareer>())
        options = dialog->playOptions();
    else
        PlaybookPrintOptionsFile::read(dataFolder + PlaybookPrintOptionsFile::fileName(), options);
    return {options.options[PlaybookPrintOptions::ShowFieldLines], options.options[PlaybookPrintOptions::HashMarks]};
}

PrintFont printFontOf(const Label &box)
{
    PrintFont font;
    font.name = box.FontName();
    font.size = box.FontSize();
    font.bold = box.FontBold();
    font.italic = box.FontItalic();
    font.underline = box.FontUnderline();
    return font;
}

} // namespace

void LineupView::showPrintIcon()
{
    // The print icon is the Line Up tab's: run from the start panel over another tab, it stays
    // off that tab's buttons.
    pctLineUp[0]->setVisible(m_window.fieldLayoutShown());
    pctLineUp[1]->setVisible(false);
}

void LineupView::endLineupPrintRun()
{
    ShowProgress(m_app, 101, 0, QStringLiteral("Complete"));
    showPrintIcon();
    UnloadLineupDialog(m_app);
}

void LineupView::runLineupPrinting()
{
    pctLineUp[0]->setBorderStyle(0);
    // The printers read the layouts as they are stored: a copy waiting for its target must not
    // be carried out over one of them.
    if (copyMode())
        CopyLayout_Click();
    // Run before the Line Up tab was ever shown (from the start panel over the Roster tab): the
    // card and the scorebook's positions are of the layout that tab shows first, not of empty
    // boxes.
    if (shownLayout() == 0)
        selectLayout(1);
    frmLineup &dialog = m_app.window<frmLineup>();
    if (dialog.answer() == QLatin1String("cancel"))
        dialog.cmdOk[0]->setTag(QString());
    dialog.showModal();
    frmLineup *shown = m_app.existing<frmLineup>();
    const QString answer = shown ? shown->answer() : QStringLiteral("cancel");
    if (answer == QLatin1String("cancel")) {
        endLineupPrintRun();
        return;
    }
    if (NumText::Val(answer) == 1) {
        printLineupDiagrams(*shown);
        endLineupPrintRun();
        return;
    }
    runLineupCards(*shown);
}

LineupFieldView LineupView::storedFieldView(const LineupNotesRead &notes, int layout)
{
    // The side and note as the notes file keeps them; a layout without a block is on offence.
    const QString side = notes.side(layout);
    LineupFieldMetrics metrics;
    metrics.fieldScaleX = m_window.FieldScaleX;
    metrics.fieldScaleY = m_window.FieldScaleY;
    // A box is as wide as its text in the position font, as the boxes size themselves.
    const Label &sample = *m_window.lblFieldPosition[0];
    const int boxWidth = sample.Width();
    const QString sampleCaption = sample.Caption();
    const QFontMetrics metricsOfFont(sample.widget()->font());
    const int padding = boxWidth - pixelsToTwips(metricsOfFont.horizontalAdvance(sampleCaption));
    metrics.captionWidth = [&](const QString &caption) {
        return double(pixelsToTwips(metricsOfFont.horizontalAdvance(caption)) + padding);
    };
    // As the tab shows it: a box without a player shows its position's name on the layout's side.
    std::array<QString, LineupPositions> captions = lineupCaptions(m_team.lines, layout);
    const LineupSide placing = placingSide(side);
    for (int i = 0; i < LineupPositions; ++i) {
        if (captions[std::size_t(i)].trimmed().isEmpty())
            captions[std::size_t(i)] = lineupPosition(placing, i).name;
    }
    LineupFieldView view =
        lineupFieldView(layout, side, notes.blocks[std::size_t(layout)].note, captions, metrics);
    view.layoutCaption = currentLayoutCaption(layout);
    view.fieldWidth = m_window.Image1->Width();
    view.fieldHeight = m_window.Image1->Height();
    return view;
}

void LineupView::printLineupDiagrams(frmLineup &dialog)
{
    const WaitPointer hourglass;
    // What the boxes show now reaches the layouts and the notes file first.
    const int shown = shownLayout();
    if (shown >= 1 && shown <= LineupLayouts)
        selectLayout(shown);

    PrintSurface &printer = ThePrinter(m_app);
    const QList<int> chosen = dialog.chosenLayouts();
    LineupDiagramRequest request;
    request.copies = dialog.copies();
    request.numberUpTag = dialog.optNumberUp[0]->Tag();
    request.topToBottom = dialog.printOptions().topToBottom;
    request.printHeading = dialog.printHeading();
    request.teamName = m_window.txtTeam.Text();
    request.opponent = dialog.opponent();
    request.date = dialog.date();
    request.drawing.showFieldLines = dialog.printOptions().showFieldLines;
    const auto [fieldLines, hashMarks] = playFieldMarks(m_app, m_team.DataFolder);
    request.drawing.playFieldLines = fieldLines;
    request.drawing.playHashMarks = hashMarks;
    request.drawing.printNotes = dialog.printNotes();
    request.drawing.positionFont = printFontOf(*m_window.lblFieldPosition[1]);
    const LineupNotesRead notes = readLineupNotes(notesPath());
    // "With Notes" lists players, not layouts: each entry chosen is a cell of the layout shown.
    const bool withNotes = dialog.printOptions().team == 1;
    for (int layout : chosen) {
        if (withNotes)
            layout = shown;
        if (layout >= 1 && layout <= LineupLayouts)
            request.layouts.append(storedFieldView(notes, layout));
    }

    setStatus(QStringLiteral("Printing <esc to cancel>.."));
    LineupDiagramResult result;
    try {
        // A report's page held in the printer goes out first, so no diagram is drawn over it.
        PrinterForOwnSheets(m_app);
        // Margins below what the printer can print are raised, and said so once.
        if (!printer.Available())
            throw RunError(482);
        PageSetup &setup = CurrentPageSetup(m_app);
        CheckPrintMargins(m_app.prompts(), setup, (printer.Width() - printer.ScaleWidth()) / 2,
                          (printer.Height() - printer.ScaleHeight()) / 2);
        request.marginLeft = setup.marginInches(PageSetup::Left);
        request.marginRight = setup.marginInches(PageSetup::Right);
        request.marginTop = setup.marginInches(PageSetup::Top);
        request.marginBottom = setup.marginInches(PageSetup::Bottom);
        // Margins that leave no room would print the diagrams over one another, each narrower
        // than nothing: they are refused as the report prints refuse them.
        if (printer.Width() - (request.marginLeft + request.marginRight) * 1440 < MinimumPrintRoom ||
            printer.Height() - (request.marginTop + request.marginBottom) * 1440 < MinimumPrintRoom) {
            m_app.prompts().msgBox(MarginsLeaveNoRoomText(), Mb::OK | Mb::Exclamation);
            setStatus(QStringLiteral("Printing cancelled"));
            return;
        }
        result = PrintLineupDiagrams(printer, request);
    } catch (const RunError &error) {
        result.errorNumber = error.number();
    }
    // The team window shows the first chosen layout, as the run leaves it.
    if (!withNotes && !chosen.isEmpty() && chosen.first() >= 1 && chosen.first() <= LineupLayouts)
        selectLayout(chosen.first());
    if (result.errorNumber)
        ReportRunError(m_app, result.errorNumber);
}

void LineupView::runLineupCards(frmLineup &dialog)
{
    // The player's edits not saved yet are settled first; Cancel ends the run.
    if (!m_window.settlePlayerEdits()) {
        endLineupPrintRun();
        return;
    }
    const LineupPrintOptions options = dialog.printOptions();
    LineupCardRequest request;
    request.kind = options.cardType == 0 ? LineupCardRequest::Kind::Standard : LineupCardRequest::Kind::PositionReport;
    request.numberPlayers = options.numberPlayers;
    request.substitutes = options.showSubs;
    request.includeNotes = options.includeNotes;
    request.layoutCount = options.multiCardLayouts;
    request.teamName = m_window.txtTeam.Text();
    request.opponent = dialog.opponent();
    request.date = dialog.date();
    request.note = txtPositionNotes->Text();
    request.roster = LineupCard::rosterOf(m_team.lines);
    for (int i = 0; i < LineupPositions; ++i)
        request.shownLayout.keys[std::size_t(i)] = storedInt(NumText::Val(m_window.lblFieldPosition[i]->Tag()));
    request.shownLayout.side = m_window.lblOfense->Caption();

    const QString path = LineupCard::filePath(m_team.DataFolder, m_team.TeamFileName);
    LineupCardResult result;
    if (request.kind == LineupCardRequest::Kind::Standard) {
        // The busy picture while the card is written.
        pctLineUp[1]->setVisible(true);
        pctLineUp[0]->setVisible(false);
        m_window.repaint();
        result = LineupCard::write(path, request, &m_app.clock());
    } else {
        // The shown layout as it stands, the others as stored, each on its own side.
        const int shown = shownLayout();
        if (shown >= 1 && shown <= LineupLayouts)
            selectLayout(shown);
        const LineupNotesRead notes = readLineupNotes(notesPath());
        for (int k = 1; k <= LineupLayouts; ++k)
            request.layouts.push_back(LineupCard::storedLayout(m_team.lines, k, notes.side(k)));
        const WaitPointer hourglass;
        const QString status = QStringLiteral("Compiling Position Report");
        result = LineupCard::write(path, request, nullptr, [&](int percent) {
            ShowProgress(m_app, percent, 1, status);
            QCoreApplication::processEvents();
            if (!CancelRequested(m_app))
                return true;
            const int answer = m_app.prompts().msgBox(QStringLiteral("Ok to Cancel"), Mb::YesNo);
            ClearCancelRequest(m_app);
            return answer != Answer::Yes;
        });
        ShowProgress(m_app, 101, 0, QStringLiteral("Complete"));
        if (!result.cancelled && result.status.ok())
            selectLayout(1);
    }
    if (result.cancelled) {
        endLineupPrintRun();
        return;
    }
    if (!result.status.ok()) {
        // The old card stays; the user hears of it once and the run ends cleanly.
        endLineupPrintRun();
        ReportRunError(m_app, result.status.number);
        return;
    }
    if (ViewerPort *viewer = m_app.service<ViewerPort>()) {
        const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        viewer->LoadReportIntoViewer(m_team.DataFolder, fileName);
        viewer->showStatKey(false);
        viewer->show();
    }
    showPrintIcon();
    if (frmLineup *open = m_app.existing<frmLineup>())
        open->hide();
}
