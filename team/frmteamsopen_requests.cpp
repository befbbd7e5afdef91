#include "team/frmteamsopen.h"

#include "platform/numtext.h"
#include "stats/computestats.h"
#include "team/teamstate.h"

// What other windows ask of the team window: they say what they want, the window fills its own
// boxes and keeps its own marks.

void frmTeamsOpen::enterNewPlayer(const QString &name, const QString &number)
{
    lstPlayers.setListIndex(-1);
    txtName.setText(name);
    for (TextBox *box : {&txtAddress, &txtCity, &txtState, &txtZip, &txtGrade, &txtPhone, &txtAge, &txtHeight,
                         txtBats[0].get(), txtBats[1].get(), &txtDoB})
        box->setText(QString());
    cmbPosition.setText(QString());
    txtNotes.setText(QStringLiteral(" "));
    txtNumber.setText(number);

    m_team.CurrentPlayerLine = m_team.lines.TeamLineCount + 1;
    m_team.AddPlayerMode.clear();
    m_team.flags.PlayerEditedFlag = QStringLiteral("Y");
}

ExtraPointValues frmTeamsOpen::settledExtraPointValues(Asker &prompts)
{
    ComputeOptions values;
    values.kickedPatPoints = txtInnings.Text();
    values.runPassPatPoints = txtInnings1.Text();
    // The box takes its value before the message shows, so the user sees what will be used.
    SettleExtraPointValues(values, &prompts, [this](ExtraPoint which, const QString &value) {
        (which == ExtraPoint::Kicked ? txtInnings : txtInnings1).setText(value);
    });
    return {NumText::Val(txtInnings.Text()), NumText::Val(txtInnings1.Text())};
}

void frmTeamsOpen::resetExtraPointValues()
{
    txtInnings.setText(QStringLiteral("1"));
    txtInnings1.setText(QStringLiteral("2"));
}

void frmTeamsOpen::reshowPlayer(const QString &playerName)
{
    const int shown = lstPlayers.ListIndex();
    if (shown < 0 || lstPlayers.List(shown) != playerName)
        return;
    if (shown == 0) {
        lstPlayers_Click();
    } else {
        // Away and back: selecting the entry already selected would not load it again.
        lstPlayers.setListIndex(0);
        lstPlayers.setListIndex(shown);
    }
    // Edits kept at the save question (Cancel, or a save refused while the game window holds
    // the team) leave his grid as it was: its season in progress is brought up to date, or the
    // save that follows would store the row from before the game over the new one.
    if (m_team.flags.PlayerEditedFlag == QLatin1String("Y") && lstPlayers.ListIndex() == shown
        && m_team.CurrentPlayerLine == shown + 3)
        refreshSeasonInProgress(m_team.CurrentPlayerLine);
}
