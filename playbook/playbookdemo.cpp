// The labels on the Playbook tab's field: the playbook's title, retyped by a double click, and
// the logo, whose double click starts or stops the self-running demonstration.

#include "playbook/playbookmenu.h"

#include "platform/clock.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "playbook/playbookview.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "team/frmteamsopen.h"

#include <QPointer>

namespace {

const QString Running = QStringLiteral("1");
const QString StopHint = QStringLiteral("Double Click the Brindlecap Logo to stop random demonstration");

frmTeamsOpen &windowOf(PlaybookView &view)
{
    // The view is made for its team window and lives as its child.
    return *static_cast<frmTeamsOpen *>(view.parent());
}

} // namespace

PlaybookDemonstration::PlaybookDemonstration(App &app, PlaybookView &view)
    : QObject(&view), m_app(app), m_view(view), m_timer(app.clock().makeTimer())
{
    m_timer->setInterval(PassMs);
    m_timer->onTimer = [this] { guardedRun(m_app, [this] { pass(); }); };
}

PlaybookDemonstration::~PlaybookDemonstration() = default;

bool PlaybookDemonstration::running() const
{
    return windowOf(m_view).lblPlenk[0]->Tag() == Running;
}

void PlaybookDemonstration::setStatus(const QString &text)
{
    windowOf(m_view).lblStatusLine.setCaption(text);
}

void PlaybookDemonstration::lblPlenk_DblClick(int index)
{
    // Not on the Line Up tab, which shares the field.
    if (windowOf(m_view).panelSituations[1]->Visible())
        return;
    if (index == 2)
        editTitle();
    else
        toggle();
}

void PlaybookDemonstration::lblPlenk_MouseMove(int index)
{
    if (index == 2)
        setStatus(QStringLiteral("Double click to change the title of the play file."));
    else
        setStatus(QStringLiteral("Double click to start or stop the self running demo "));
}

void PlaybookDemonstration::editTitle()
{
    const QString answer =
        m_app.prompts().inputBox(QStringLiteral("Enter the title for this situation file"), m_view.title());
    if (answer.isEmpty())
        return;
    m_view.lblPlenk2->setCaption(answer);
    // The next save of a step writes the title into the file.
    m_view.cmdSave[0]->setCaption(QStringLiteral("SAVE"));
}

void PlaybookDemonstration::toggle()
{
    Label &logo = *windowOf(m_view).lblPlenk[0];
    bool ok = false;
    const int count = NumText::CInt(NumText::Val(logo.Tag()), &ok);
    logo.setTag(QString::number((ok ? count : 0) + 1));
    if (!running()) {
        // The second double click: the demonstration ends.
        finish();
        return;
    }
    m_position = 0;
    setStatus(StopHint);
    m_timer->setEnabled(true);
}

void PlaybookDemonstration::stop()
{
    if (running())
        finish();
}

void PlaybookDemonstration::finish()
{
    m_timer->setEnabled(false);
    windowOf(m_view).lblPlenk[0]->setTag(QStringLiteral("0"));
    setStatus(QString());
}

void PlaybookDemonstration::pass()
{
    // The animation lets the timer's ticks through while it runs: they are not passes.
    if (m_inPass)
        return;
    if (!running()) {
        finish();
        return;
    }
    ++m_passes;
    const QPointer<PlaybookDemonstration> self(this);
    struct InPass {
        const QPointer<PlaybookDemonstration> &self;
        explicit InPass(const QPointer<PlaybookDemonstration> &s) : self(s) { self->m_inPass = true; }
        ~InPass()
        {
            if (self)
                self->m_inPass = false;
        }
    } inPass(self);
    frmTeamsOpen &window = windowOf(m_view);
    setStatus(StopHint);
    ComboBox &plays = *m_view.Combo2[2];
    ComboBox &steps = *m_view.Combo2[0];
    if (m_position >= plays.ListCount() - 1)
        m_position = -1;
    // While the play shown is between its first and last step, the pass only waits.
    if (steps.ListIndex() == steps.ListCount() - 1 || steps.ListIndex() == 0) {
        ++m_position;
        bool selected = true;
        try {
            plays.setListIndex(m_position);
        } catch (const RunError &) {
            ++m_position;
            selected = false;
        }
        // Without a play, or with a single step, the animation would only put up its message
        // about creating plays or steps, at every pass.
        if (selected && steps.ListCount() >= 2 && m_view.stepFound()) {
            try {
                window.pctLineUp_Click(8);
            } catch (const RunError &) {
                if (self)
                    ++m_position;
            }
            // The team window closed while the play ran.
            if (!self)
                return;
        }
    }
    m_view.clearStepNotFound();
}
