/*
 * Reacts to the Playbook tab's option boxes: swaps the field picture, turns a whole play to match
 * it, redraws the lines, and puts hover texts on the status line. A click enters through
 * chkQuiz_Click; boxes 1 and 4 go through showFieldPicture, and box 4 may go on to turnPlay.
 * Turning works on the view's live state: each step is selected, its places in the window's
 * SymbolPlaces are turned, and the step is saved before the next one is selected.
 */
#include "playbook/playbookoptions.h"

#include "platform/runerror.h"
#include "playbook/playbookview.h"
#include "playbook/playpaths.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"

const QString PlaybookOptions::PictureFailure = QStringLiteral(
    "The graphic image file could not be found or there was a problem loading the image.  Check your directory for "
    "full.bmp and half.bmp or reinstall your software to add these files back.");

namespace {

// Any value but Unchecked counts as ticked here, while the Auto Update notice below asks for
// Checked exactly.
bool ticked(const CheckBox &box)
{
    return box.Value() != CheckBox::Unchecked;
}

} // namespace

// The view is the QObject parent and so deletes this object; the three references are only
// borrowed.
PlaybookOptions::PlaybookOptions(App &app, PlaybookView &view, frmTeamsOpen &window)
    : QObject(&view), m_app(app), m_view(view), m_window(window)
{
}

void PlaybookOptions::chkQuiz_Click(int index)
{
    try {
        switch (index) {
        case 1:
        case 4:
            // The picture changes under the lines: they go first.
            if (m_view.cmdSave[2]->Caption() != QLatin1String("Lines"))
                m_view.cmdSave_Click(2);
            showFieldPicture();
            m_view.cmdSave[0]->setCaption(QStringLiteral("SAVE"));
            // Ticking and unticking box 4 both lead here. With no step selected the text is empty
            // and only the picture changes.
            if (index == 4 && !m_view.Combo2[0]->Text().isEmpty())
                turnPlay();
            break;
        case 2:
            if (m_view.chkQuiz[2]->Value() == CheckBox::Checked && m_view.chkQuiz[2]->Tag().isEmpty())
                m_app.prompts().msgBox(QStringLiteral(
                    "Automatic update is on.  When editing players start at the lowest step in which a player "
                    "occupies a position on the field that you want to change.  Auto Update will search all "
                    "remaining steps for instances where that player is in the same position and will "
                    "automatically move player into the new position.  Auto Update will not move player in previous "
                    "steps."));
            break;
        case 3:
            // The trailing space matters: the Lines button tells "Off ", which draws again for the
            // step shown, from "Off", which turns the display off.
            m_view.cmdSave[2]->setCaption(QStringLiteral("Off "));
            m_view.cmdSave_Click(2);
            break;
        default:
            break;
        }
    } catch (const RunError &) {
        // A picture that showFieldPicture cannot get ends up here, so the SAVE caption and the
        // turn are skipped. The box keeps its new value.
        m_app.prompts().msgBox(PictureFailure);
    }
}

void PlaybookOptions::showFieldPicture()
{
    const QString name =
        frmTeamsOpen::playbookFieldPicture(ticked(*m_view.chkQuiz[4]), ticked(*m_view.chkQuiz[1]));
    // A picture that cannot be had leaves the field as it was.
    if (frmTeamsOpen::fieldPicture(name, m_window.Image1->widget()->size()).isNull())
        throw RunError(RunError::FileNotFound, name);
    m_window.showFieldPicture(name);
    m_window.update();
}

void PlaybookOptions::selectStep(int index)
{
    // As the program selects: the step's click handling runs only when the selection moves.
    ComboBox &steps = *m_view.Combo2[0];
    // Selecting the current step again does not reload it, so places already on the field stay as
    // they are.
    if (index == steps.ListIndex())
        return;
    steps.setListIndexQuiet(index);
    m_view.Combo2_Click(0);
}

void PlaybookOptions::turnPlay()
{
    ComboBox &steps = *m_view.Combo2[0];
    if (steps.Text() != QLatin1String("1")) {
        m_app.prompts().msgBox(QStringLiteral(
            "It is best to rotate plays by first selecting step 1.  You may be prompted to rotate the play twice. "
            "Press no to the second prompt.  If the field image is not correct click rotate again and choose <No> "
            "when prompted to rotate the entire play.\r\rTo avoid this message select step one before rotating "
            "plays."));
        m_view.cmdSave_Click(0);
        selectStep(0);
    }
    // The picture has changed by now, so any answer but Yes leaves the steps' places unturned.
    if (m_app.prompts().msgBox(QStringLiteral("Do you want to rotate the entire play?\r\rChoose <No> if you want to "
                                              "just rotate the field image"),
                               Mb::YesNo) != Answer::Yes)
        return;

    // The saves below store each turned step alone.
    CheckBox &autoUpdate = *m_view.chkQuiz[2];
    const int remembered = autoUpdate.Value();
    autoUpdate.setValue(CheckBox::Unchecked);
    const int n = steps.ListCount();
    for (int i = 0; i < n; ++i) {
        // With three steps and step 1 shown, index 0 is turned as it stands, 1 and 2 are loaded
        // first, and the final selectStep(0) loads the first again.
        selectStep(i);
        for (int s = 0; s <= MaxSymbol; ++s) {
            if (std::size_t(s) >= m_window.SymbolPlaces.size())
                break;
            PictureBox &symbol = *m_view.imgInfielder[std::size_t(s)];
            auto &row = m_window.SymbolPlaces[std::size_t(s)];
            const SymbolPlace turned = turnPlace({row[1], row[2]}, symbol.Width(), symbol.Height(),
                                                 {m_window.FieldScaleX, m_window.FieldScaleY});
            // Table and image both get the turned place before the step is saved; only the image's
            // is rounded.
            row[1] = turned.left;
            row[2] = turned.top;
            symbol.Move(qRound(turned.left), qRound(turned.top));
        }
        m_view.cmdSave_Click(0);
    }
    selectStep(0);
    // A tag that isn't empty keeps the Auto Update notice from appearing when a remembered Checked
    // is put back; clearing it afterwards lets the user's next tick show it.
    autoUpdate.setTag(QStringLiteral("N"));
    autoUpdate.setValue(remembered);
    autoUpdate.setTag(QString());
}

void PlaybookOptions::chkQuiz_Event14(int index)
{
    if (!m_app.mainmenu().Help3D1->Value())
        return;
    static const char *const texts[6] = {
        "Turn the display of the defensive players on/off",
        "Display a full or endzone file image",
        "Automatically updates remaining steps if a player's position is changed",
        nullptr,
        "Draw Plays Top to Bottom (Checked) or Left to Right (Unchecked)",
        "Animate the play in Reverse (Mirror) Image",
    };
    // Index 3 has no text, so hovering there leaves the status line unchanged.
    if (index < 0 || index > 5 || !texts[index])
        return;
    m_window.lblStatusLine.setCaption(QLatin1String(texts[index]));
}
