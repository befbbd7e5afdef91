// The Playbook tab's print command: the print-selection dialog's plays face, then the play sheets.

#include "playbook/playbookview.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/waitpointer.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/pagesetuprecord.h"
#include "printing/playsheets/playsheets.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "team/frmteamsopen.h"

#include <QCoreApplication>
#include <algorithm>

PlaybookShown PlaybookView::shownForPrinting() const
{
    PlaybookShown shown;
    shown.playFile = playbookPath();
    PlaybookState &state = shown.state;
    state.playbookFile = playbookFile();
    state.title = title();
    for (int i = 0; i < Combo2[2]->ListCount(); ++i)
        state.plays.push_back({Combo2[2]->List(i), Combo2[2]->ItemData(i)});
    state.highestPlayNumber = m_highestPlayNumber;
    state.settings = shownSettings();
    state.note = txtSituations->Text();
    for (int s = 0; s <= MaxSymbol; ++s) {
        const auto &row = m_window.SymbolPlaces[std::size_t(s)];
        state.places[std::size_t(s)] = {row[1], row[2]};
        const PictureBox &symbol = *imgInfielder[std::size_t(s)];
        shown.visible[std::size_t(s)] = symbol.Visible();
        shown.symbolSizes[std::size_t(s)] = QSizeF(symbol.Width(), symbol.Height());
    }
    state.dirty = playDirty();
    shown.playIndex = Combo2[2]->ListIndex();
    shown.stepIndex = Combo2[0]->ListIndex();
    shown.stepCount = Combo2[0]->ListCount();
    shown.endZone = chkQuiz[1]->Value() == CheckBox::Checked;
    shown.rotate90 = chkQuiz[4]->Value() == CheckBox::Checked;
    shown.field = QSizeF(m_window.Image1->Width(), m_window.Image1->Height());
    shown.scale = {m_window.FieldScaleX, m_window.FieldScaleY};
    return shown;
}

void PlaybookView::printPlaySheets()
{
    frmCareer &dialog = m_app.window<frmCareer>();
    dialog.panelPlayers.setVisible(false);
    dialog.panelPlays.setVisible(true);
    // Off and on again, so that its click fills the list with the steps of the play shown.
    dialog.optPlays[1]->setValue(false);
    dialog.optPlays[1]->setValue(true);
    dialog.showModal();
    frmCareer *answered = m_app.existing<frmCareer>();
    // The close box leaves no answer: nothing is printed, the dialog stays as it is.
    if (!answered || answered->SelectionAnswer().isEmpty())
        return;
    if (NumText::Val(answered->SelectionAnswer()) == 1) {
        UnloadCareerDialog(m_app);
        return;
    }

    PlaySheetRequest request;
    request.mode = answered->optPlays[0]->Value() ? PlaySheetMode::Plays : PlaySheetMode::Steps;
    for (int i = 0; i < answered->lstLineup.ListCount(); ++i)
        request.selected.push_back(answered->lstLineup.Selected(i));
    // OK with nothing chosen prints nothing; the user is told why instead of being left with
    // no sheet and no word.
    if (std::find(request.selected.begin(), request.selected.end(), true) == request.selected.end()) {
        m_app.prompts().msgBox(request.mode == PlaySheetMode::Plays
                                   ? QStringLiteral("Select one or more plays by clicking on the play's name in the list")
                                   : QStringLiteral("Select one or more steps by clicking on the step's number in the list"));
        UnloadCareerDialog(m_app);
        return;
    }
    // With no printer to print on (none installed, no PDF file chosen in Printer Setup) the
    // printer's error is reported as by every other print command; the High Quality option,
    // which could not have helped, stays as the user set it.
    if (!ThePrinter(m_app).Available()) {
        ReportRunError(m_app, RunError::PrinterError);
        UnloadCareerDialog(m_app);
        return;
    }
    request.framesTag = answered->optNumberUp[0]->Tag();
    request.options = answered->playOptions();
    request.pageSetup = &CurrentPageSetup(m_app);
    request.shown = shownForPrinting();

    PlaySheetProgress progress;
    progress.status = [this](const QString &text) { setStatus(text); };
    progress.show = [this](int percent, const QString &text) { ShowProgress(m_app, percent, 1, text); };
    // The progress box's Cancel is read between frames; the sheet begun is sent.
    progress.cancelRequested = [this] {
        QCoreApplication::processEvents();
        return CancelRequested(m_app);
    };
    PlaySheetResult result;
    {
        const WaitPointer hourglass;
        // A report's page held in the printer goes out first: the sheets start on one of their own.
        result = PrintPlaySheets(PrinterForOwnSheets(m_app), m_app.prompts(), request, progress);
    }
    ShowProgress(m_app, 101, 1, QString());
    ClearCancelRequest(m_app);

    // The tab ends on the play and step the last frame showed; unsaved edits on the field keep
    // it where it is.
    const bool keepField = playDirty();
    if (!keepField && result.shown.playIndex >= 0 && result.shown.playIndex != Combo2[2]->ListIndex()) {
        // Chosen as the Play list chooses it, the play's settings and steps loaded; with nothing
        // unsaved, nothing is asked.
        ++m_codeSelecting;
        PassOver([&] { Combo2[2]->setListIndex(result.shown.playIndex); });
        --m_codeSelecting;
    }
    if (!keepField && result.shown.stepIndex >= 0 && result.shown.stepIndex < Combo2[0]->ListCount())
        reselectStep(result.shown.stepIndex);

    // A printer error turns the costly option off for the next job; closing keeps the choice.
    if (result.outcome == PlaySheetOutcome::Failed)
        answered->chkOutline[PlaybookPrintOptions::HighQualityPrinting]->setValue(CheckBox::Unchecked);
    UnloadCareerDialog(m_app);
}
