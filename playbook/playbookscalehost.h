#pragma once

#include "playbook/frmscale.h"

class App;
class PlaybookView;
class frmTeamsOpen;

// The style dialog's view of the team window's Playbook tab: the symbols on the field, the play
// and step shown and the playbook file, read from and written to the view's controls.
class PlaybookScaleHost : public ScaleHost {
public:
    PlaybookScaleHost(App &app, PlaybookView &view, frmTeamsOpen &window);

    QImage symbolPicture(int s) const override;
    QSize symbolSize(int s) const override;
    void setPlayerSymbolSize(QSize twips) override;
    void MarkFieldPosition(int s) override;
    // A coordinate no step has placed (0) is where the symbol stands, so that "No Change" in the
    // formation selector leaves a symbol of an empty playbook where it is.
    SymbolPlace symbolPlace(int s) const override;
    void moveSymbol(int s, SymbolPlace place) override;
    FieldScale fieldScale() const override;
    void setStatusLine(const QString &text) override;
    QRect teamWindowFrame() const override;
    QRect fieldFrame() const override;

    SymbolLineSetting lineSetting(int s) const override;
    void setLineSetting(int s, const SymbolLineSetting &setting) override;
    QString notes() const override;
    void setNotes(const QString &notes) override;
    void markPlayChanged() override;
    void pressSave() override;
    int playNumber() const override;
    int stepListCount() const override;
    int shownStep() const override;
    // Shows step `index` of the play shown, loaded and placed, without a question (the step
    // selected already as well).
    void selectStep(int index) override;
    int playStepCount() const override;
    void loadPlayStep(int playNumber, int stepIndex) override;
    void applyStoredFieldOptions() override;

    QString playbookPath() const override;
    QString dataFolder() const override;
    QString playbookTitle() const override;
    void setPlaybookTitle(const QString &title) override;
    std::vector<PlayListEntry> playList() const override;
    int shownPlayIndex() const override;
    // The unsaved step is offered for saving under the play it was loaded from, wherever the
    // new order put that play; a play taken out of the list takes its unsaved edits with it.
    void setPlayList(const std::vector<PlayListEntry> &plays, int chosen) override;
    void SavePlaybookFile() override;

private:
    PictureBox *symbol(int s) const;

    App &m_app;
    PlaybookView &m_view;
    frmTeamsOpen &m_window;
};

// Fills the view's hooks with the style dialog: the style selector (one modeless dialog per view,
// closed when the tab changes or a playbook file command runs), the formation selector of New and
// Reset and the play organizer, each modal one shown by a fresh dialog.
void installScaleDialogs(App &app, PlaybookView &view);

// Provides the live worksheet's "Forms" chooser: the formation selector over the team's
// formations and defenses files, which names a formation and a defense and moves nothing.
void installWorksheetFormations(App &app);
