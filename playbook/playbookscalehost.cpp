#include "playbook/playbookscalehost.h"

#include "live/formationselector.h"
#include "platform/numtext.h"
#include "platform/twips.h"
#include "playbook/playbookfiles.h"
#include "playbook/playbookview.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamstate.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWindow>

// The style dialog over the Playbook view, and the dialogs' lifetimes: the modeless style
// selector lives until the tab changes or a file command runs; the organizer and the formation
// selector are shown by a fresh dialog each time, which goes when it closes.

namespace {

constexpr int LastPlayer = PlayersPerSide * 2; // 22

int tagIndex(const QString &tag)
{
    bool ok = false;
    const int index = NumText::CInt(NumText::Val(tag), &ok);
    return ok ? index : -1;
}

QRect onScreen(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// The view's dialogs; a child of the view, so they go with the team window.
class ScaleDialogs : public QObject {
public:
    ScaleDialogs(App &app, PlaybookView &view, frmTeamsOpen &window)
        : QObject(&view), m_app(app), m_view(view), m_host(app, view, window)
    {
    }
    ~ScaleDialogs() override { delete m_style.data(); }

    void showStyle(int s)
    {
        if (!m_style) {
            m_style = new frmScale(m_app, m_host);
            // The selector works beside the field and blocks nothing, so it belongs to the main
            // window, which keeps it in front: a window of its own went behind the main window
            // as soon as the field was clicked to pick the next symbol.
            QWidget &main = m_app.mainmenu();
            main.winId();
            m_style->winId();
            if (QWindow *own = m_style->windowHandle())
                own->setTransientParent(main.windowHandle());
        }
        m_style->showStyleSelector(s);
    }
    bool styleShown() const { return m_style && m_style->isVisible(); }
    void closeStyle()
    {
        if (!m_style)
            return;
        // Hidden at once; deleted once whatever handler is running has returned.
        m_style->hide();
        m_style->deleteLater();
        m_style.clear();
    }
    void showFormations()
    {
        closeStyle();
        frmScale dialog(m_app, m_host);
        dialog.showFormationSelector(FormationUse::Playbook);
    }
    void showOrganizer()
    {
        // An empty play list has no entry to open the organizer on.
        if (m_view.noPlays())
            return;
        closeStyle();
        frmScale dialog(m_app, m_host);
        dialog.showOrganizer();
    }

private:
    App &m_app;
    PlaybookView &m_view;
    PlaybookScaleHost m_host;
    QPointer<frmScale> m_style;
};

// The worksheet's use: no field and no play of its own; the lists come from the team's files.
class WorksheetScaleHost : public ScaleHost {
public:
    explicit WorksheetScaleHost(App &app) : m_app(app) {}

    QImage symbolPicture(int) const override { return QImage(); }
    QSize symbolSize(int) const override { return QSize(300, 300); }
    void setPlayerSymbolSize(QSize) override {}
    void MarkFieldPosition(int) override {}
    SymbolPlace symbolPlace(int) const override { return {}; }
    void moveSymbol(int, SymbolPlace) override {}
    FieldScale fieldScale() const override { return {}; }
    void setStatusLine(const QString &) override {}
    QRect teamWindowFrame() const override { return QRect(); }
    QRect fieldFrame() const override { return QRect(); }
    SymbolLineSetting lineSetting(int) const override { return {}; }
    void setLineSetting(int, const SymbolLineSetting &) override {}
    QString notes() const override { return QString(); }
    void setNotes(const QString &) override {}
    void markPlayChanged() override {}
    void pressSave() override {}
    int playNumber() const override { return -1; }
    int stepListCount() const override { return 0; }
    int shownStep() const override { return -1; }
    void selectStep(int) override {}
    int playStepCount() const override { return 0; }
    void loadPlayStep(int, int) override {}
    void applyStoredFieldOptions() override {}
    QString playbookPath() const override
    {
        const ShellState &shell = m_app.record<ShellState>();
        return playbookFilePath(shell.PlaybookName, shell.LaunchFolder);
    }
    QString dataFolder() const override { return m_app.record<TeamState>().DataFolder; }
    QString playbookTitle() const override { return QString(); }
    void setPlaybookTitle(const QString &) override {}
    std::vector<PlayListEntry> playList() const override { return {}; }
    int shownPlayIndex() const override { return -1; }
    void setPlayList(const std::vector<PlayListEntry> &, int) override {}
    void SavePlaybookFile() override {}

private:
    App &m_app;
};

struct WorksheetFormations : FormationSelector {
    App *app = nullptr;

    FormationChoice chooseFormation(const FormationSelectorPlace &place) override
    {
        WorksheetScaleHost host(*app);
        frmScale dialog(*app, host);
        // Centred on the worksheet, its top a third of its height above the "Forms" button.
        const int left = place.worksheetLeft + place.worksheetWidth / 2 - frmScale::FormationWidth / 2;
        const int top = place.anchorTop - frmScale::DesignHeight / 3;
        dialog.move(twipsToPixels(left), twipsToPixels(top));
        dialog.showFormationSelector(FormationUse::Worksheet);
        return {dialog.chosenFormation(), dialog.chosenDefense()};
    }
};

} // namespace

// --- PlaybookScaleHost ---

PlaybookScaleHost::PlaybookScaleHost(App &app, PlaybookView &view, frmTeamsOpen &window)
    : m_app(app), m_view(view), m_window(window)
{
}

PictureBox *PlaybookScaleHost::symbol(int s) const
{
    return s >= 0 && s <= MaxSymbol ? m_view.playSymbol(s) : nullptr;
}

QImage PlaybookScaleHost::symbolPicture(int s) const
{
    const PictureBox *image = symbol(s);
    return image ? image->Picture() : QImage();
}

QSize PlaybookScaleHost::symbolSize(int s) const
{
    const PictureBox *image = symbol(s);
    return image ? QSize(image->Width(), image->Height()) : QSize();
}

void PlaybookScaleHost::setPlayerSymbolSize(QSize twips)
{
    for (int s = 1; s <= LastPlayer; ++s) {
        PictureBox &image = *symbol(s);
        image.setWidth(twips.width());
        image.setHeight(twips.height());
    }
}

void PlaybookScaleHost::MarkFieldPosition(int s)
{
    m_view.MarkFieldPosition(s);
}

SymbolPlace PlaybookScaleHost::symbolPlace(int s) const
{
    const PictureBox *image = symbol(s);
    if (!image)
        return {};
    const auto &row = m_window.SymbolPlaces[std::size_t(s)];
    return {row[1] != 0 ? row[1] : float(image->Left()), row[2] != 0 ? row[2] : float(image->Top())};
}

void PlaybookScaleHost::moveSymbol(int s, SymbolPlace place)
{
    if (PictureBox *image = symbol(s))
        image->Move(qRound(place.left), qRound(place.top));
}

FieldScale PlaybookScaleHost::fieldScale() const
{
    return {m_window.FieldScaleX, m_window.FieldScaleY};
}

void PlaybookScaleHost::setStatusLine(const QString &text)
{
    m_window.lblStatusLine.setCaption(text);
}

QRect PlaybookScaleHost::teamWindowFrame() const
{
    if (const QMdiSubWindow *sub = m_window.subWindow())
        return onScreen(*sub);
    return m_window.frameGeometry();
}

QRect PlaybookScaleHost::fieldFrame() const
{
    return onScreen(*m_window.panelField->widget());
}

SymbolLineSetting PlaybookScaleHost::lineSetting(int s) const
{
    if (s < 0 || s > MaxSymbol)
        return {};
    const auto &row = m_window.SymbolLineSettings[std::size_t(s)];
    return {row[1], row[2], row[3], row[4]};
}

void PlaybookScaleHost::setLineSetting(int s, const SymbolLineSetting &setting)
{
    if (s < 0 || s > MaxSymbol)
        return;
    auto &row = m_window.SymbolLineSettings[std::size_t(s)];
    row[1] = setting.code;
    row[2] = setting.caption;
    row[3] = setting.color;
    row[4] = setting.width;
}

QString PlaybookScaleHost::notes() const
{
    return m_view.txtSituations->Text();
}

void PlaybookScaleHost::setNotes(const QString &notes)
{
    m_view.txtSituations->setText(notes);
}

void PlaybookScaleHost::markPlayChanged()
{
    m_view.cmdSave[0]->setCaption(QStringLiteral("SAVE"));
}

void PlaybookScaleHost::pressSave()
{
    m_view.cmdSave_Click(0);
}

int PlaybookScaleHost::playNumber() const
{
    return m_view.selectedPlayNumber();
}

int PlaybookScaleHost::stepListCount() const
{
    return m_view.stepCount();
}

int PlaybookScaleHost::shownStep() const
{
    return m_view.shownStep();
}

void PlaybookScaleHost::selectStep(int index)
{
    // The step selected already is loaded again too: the position tools load another step
    // before they come back to it, and a save must not file that step's note here.
    const int play = m_view.selectedPlayNumber();
    m_view.selectStep(index);
    if (play < 0)
        return;
    m_view.loadStep(play, index);
    m_view.setLoadedTags(index);
    for (int s = 0; s <= MaxSymbol; ++s) {
        const auto &row = m_window.SymbolPlaces[std::size_t(s)];
        symbol(s)->Move(qRound(row[1]), qRound(row[2]));
    }
}

int PlaybookScaleHost::playStepCount() const
{
    return storedInt(NumText::Val(m_view.lblSteps->Caption()));
}

void PlaybookScaleHost::loadPlayStep(int playNumber, int stepIndex)
{
    m_view.loadStep(playNumber, stepIndex);
}

void PlaybookScaleHost::applyStoredFieldOptions()
{
    for (int k : {4, 1}) {
        CheckBox &option = *m_view.chkQuiz[std::size_t(k)];
        option.setValue(option.Tag() == QLatin1String("-1") ? CheckBox::Checked : CheckBox::Unchecked);
    }
}

QString PlaybookScaleHost::playbookPath() const
{
    return m_view.playbookPath();
}

QString PlaybookScaleHost::dataFolder() const
{
    return m_app.record<TeamState>().DataFolder;
}

QString PlaybookScaleHost::playbookTitle() const
{
    return m_view.title();
}

void PlaybookScaleHost::setPlaybookTitle(const QString &title)
{
    m_view.lblPlenk2->setCaption(title);
}

std::vector<PlayListEntry> PlaybookScaleHost::playList() const
{
    const ComboBox &list = *m_view.Combo2[2];
    std::vector<PlayListEntry> plays;
    for (int i = 0; i < list.ListCount(); ++i)
        plays.push_back({list.List(i), list.ItemData(i)});
    return plays;
}

int PlaybookScaleHost::shownPlayIndex() const
{
    // A tag without a number reads as 0, the first play.
    return storedInt(NumText::Val(m_view.Combo2[2]->Tag()));
}

void PlaybookScaleHost::setPlayList(const std::vector<PlayListEntry> &plays, int chosen)
{
    ComboBox &list = *m_view.Combo2[2];
    const int loadedAt = tagIndex(list.Tag());
    const int loaded = loadedAt >= 0 && loadedAt < list.ListCount() ? list.ItemData(loadedAt) : -1;
    m_view.cmdSave[0]->setTag(QString());
    list.Clear();
    int movedTo = -1;
    for (const PlayListEntry &play : plays) {
        const int at = list.AddItem(play.name);
        list.setItemData(at, play.number);
        if (play.number == loaded && movedTo < 0)
            movedTo = at;
    }
    // A save asked for by the selection below goes to the play the field was loaded from, not to
    // whichever play now stands at its old place.
    list.setTag(QString::number(movedTo));
    if (movedTo < 0)
        m_view.cmdSave[0]->setCaption(QStringLiteral("EDIT"));
    list.setListIndex(chosen);
}

void PlaybookScaleHost::SavePlaybookFile()
{
    m_view.SavePlaybookFile();
}

// --- installing ---

void installScaleDialogs(App &app, PlaybookView &view)
{
    auto *window = qobject_cast<frmTeamsOpen *>(view.parent());
    if (!window)
        return;
    auto *dialogs = new ScaleDialogs(app, view, *window);
    view.showStyleSelector = [dialogs](int s) { dialogs->showStyle(s); };
    view.styleSelectorShown = [dialogs] { return dialogs->styleShown(); };
    view.closeStyleSelector = [dialogs] { dialogs->closeStyle(); };
    view.showFormationSelector = [dialogs] { dialogs->showFormations(); };
    view.showPlayOrganizer = [dialogs] { dialogs->showOrganizer(); };
}

void installWorksheetFormations(App &app)
{
    app.provide<FormationSelector>([](App &a) -> FormationSelector & {
        WorksheetFormations &formations = a.record<WorksheetFormations>();
        formations.app = &a;
        return formations;
    });
}
