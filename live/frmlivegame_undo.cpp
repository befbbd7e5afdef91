// Undo: the newest entry of the unposted log taken back, its lines and rows removed and the game
// situation turned back as far as its lines tell.

#include "live/frmlivegame.h"

#include "live/livegamestate.h"
#include "live/playengine.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/runerror.h"
#include "shell/app.h"

void frmLiveGame::undoLastEntry()
{
    Prompts &prompts = m_app.prompts();
    LiveGameState state = stateFromControls();
    const UndoEntry entry = findUndoEntry(state);
    if (entry.ownLogEmpty) {
        prompts.msgBox(QStringLiteral("Can't undo past the end of the Unposted Log.\r"
                                      "Data was already Posted and must be modified in the Game Form manually"),
                       Mb::OK | Mb::Critical, QStringLiteral("End of Undo"));
        return;
    }
    if (prompts.msgBox(entry.entryLine, Mb::OKCancel, QStringLiteral("OK to UNDO?")) != Answer::OK)
        return;

    const auto [kicked, runPass] = patPoints();
    const UndoResult undone = undoEntry(state, kicked, runPass);
    showUndoneState(state);
    // The team keeps the ball with its possession no longer counted: its next play counts it, as
    // the play taken back did.
    if (undone.possessionUncounted)
        txtPossession[0]->setTag(QStringLiteral("1"));
    if (undone.ownLogRanOut) {
        prompts.msgBox(QStringLiteral("Can't undo past the end of the UnPosted Log.\r"
                                      "Data was already submitted and must be modified in the Game Form manually"),
                       Mb::OK | Mb::Critical, QStringLiteral("End of Undo"));
        return;
    }

    if (undone.kind == UndoResult::Kind::Play) {
        if (undone.swapBack) {
            // The return the kick or the turnover set up is no longer to be entered: the Play box
            // of the team giving the ball back does not keep it for that team's next possession.
            ComboBox &returning = *cmbPlay[size_t(offenceTeam())];
            for (const char *text : {"Return", "Interception Return", "Fumble Return"})
                if (returning.Text() == QLatin1String(text)) {
                    returning.setText(QString());
                    break;
                }
            PassOver([this] { HScroll2SwapTeams.setValue(1); });
            // The team resumes a possession that was counted when it began.
            txtPossession[0]->setTag(QString());
        }

        // The play-type panel as the play was entered.
        const auto press = [this](int button) {
            PassOver([&] {
                if (grpPlayType[size_t(button)]->Value())
                    grpPlayType_Click(button, true);
                else
                    grpPlayType[size_t(button)]->setValue(true);
            });
        };
        const QString &word = undone.playTypeWord;
        const auto kick = [&](int button, bool returned) {
            press(button);
            PassOver([&] {
                lstPlayResults.setSelected(0, !returned);
                lstPlayResults.setSelected(9, returned);
            });
            if (!returned) {
                lblReturn.setVisible(false);
                pctStats[2]->setVisible(false);
            } else {
                // The return to enter again, as the kick left it: its play reads "Return", not
                // the kick's name that the button's press wrote.
                cmbPlay[size_t(offenceTeam())]->setText(QStringLiteral("Return"));
            }
        };
        if (word == QLatin1String("Rush"))
            press(0);
        else if (word == QLatin1String("Pass"))
            press(1);
        else if (word == QLatin1String("Punt Return"))
            kick(2, true);
        else if (word == QLatin1String("Punt"))
            kick(2, false);
        else if (word == QLatin1String("Kick Return"))
            kick(3, true);
        else if (word == QLatin1String("Kickoff")) {
            kick(3, false);
            // The play the kickoff was logged with: the press writes the kick's name, which the
            // kickoff set up after a score did not carry.
            cmbPlay[size_t(offenceTeam())]->setText(undone.playName);
        }
        else if (word == QLatin1String("Field Goal"))
            press(4);
        else if (word == QLatin1String("FG Return")) {
            press(4);
            PassOver([&] {
                if (undone.returnAlone)
                    lstPlayResults.setSelected(0, false);
                lstPlayResults.setSelected(9, true);
            });
            // The return of a missed kick as the miss left it: no play named, rather than the
            // "Field Goal" the button's press wrote.
            if (undone.returnAlone)
                cmbPlay[size_t(offenceTeam())]->setText(QString());
        }
        else if (word == QLatin1String("Extra Point")) {
            press(5);
            // The play the try was logged with, as the touchdown left it (no play named), rather
            // than the kick's name that the press writes.
            cmbPlay[size_t(offenceTeam())]->setText(undone.playName);
        }
        else if (word == QLatin1String("Penalty O") || word == QLatin1String("Penalty D"))
            press(6);
        else if (word == QLatin1String("Int Return") || word == QLatin1String("Fumble Return")) {
            // The return to enter again, as the turnover left it: Other, its result, its returner.
            const bool interception = word == QLatin1String("Int Return");
            press(7);
            PassOver([&] { lstPlayResults.setSelected(interception ? 9 : 2, true); });
            txtBallCarrier.setText(undone.returner);
            cmbPlay[size_t(offenceTeam())]->setText(interception ? QStringLiteral("Interception Return")
                                                                  : QStringLiteral("Fumble Return"));
        }

        txtDown.setText(state.down);
        txtToGo.setText(state.toGo);
        lblNoPlays.setCaption(state.drivePlays);
        lblTotalYards.setCaption(state.driveYards);
        Label8.setCaption(state.driveTime);
        if (undone.restoreSpots) {
            txtLocation[0]->setText(state.ballFrom);
            txtLocation[1]->setText(state.ballTo);
            commitSpot(0);
            commitSpot(1);
        }
    }
    PassOver([this] { PlaceFirstDownLine(); });
    PassOver([this] { FitEventGridColumns(); });
}

void frmLiveGame::showUndoneState(const LiveGameState &state)
{
    for (size_t k = 0; k < 3; ++k)
        txtHistory[k]->setText(state.logs[k]);
    showTeamFigures(state);
    GridModel &grid = GridEvents->model();
    if (int(state.eventGrid.size()) < grid.rows())
        PassOver([&] { grid.setRows(int(state.eventGrid.size())); });
}
