#pragma once

// Plays described on the entry panel and submitted as the user does, on the worksheet of a
// fresh game: what the tests of Submit and Undo share.

#include "livefixture.h"

#include <QFile>
#include <QTest>

namespace liveplays {

enum Type { Run = 0, Pass = 1, Punt = 2, Kickoff = 3, FieldGoal = 4, ExtraPt = 5 };

// Types into a spot box and presses Enter, as the user does.
inline void enterSpot(frmLiveGame &w, int index, const QString &text)
{
    w.txtLocation[size_t(index)]->setText(text);
    int enter = KeyCode::Return;
    w.txtLocation_KeyPress(index, enter);
}

// The play as the entry panel leaves it: the play type down, the results chosen and the
// results tag written, the yards and the ball carrier typed.
inline void describe(frmLiveGame &w, int type, const QStringList &results, const QString &yards,
              const QString &carrier = QStringLiteral("22 Darnell Ortiz"))
{
    w.grpPlayType[size_t(type)]->setValue(true);
    QString tag = QStringLiteral(":");
    for (int i = 0; i < w.lstPlayResults.ListCount(); ++i) {
        const bool chosen = results.contains(w.lstPlayResults.List(i));
        w.lstPlayResults.setSelected(i, chosen);
        if (chosen)
            tag += w.lstPlayResults.List(i) + QLatin1Char(':');
    }
    w.lstPlayResults.setTag(tag);
    w.txtYards.setText(yards);
    w.txtBallCarrier.setText(carrier);
}

// The situation before the play: down, distance and both spots.
inline void situation(frmLiveGame &w, const QString &down, const QString &toGo, const QString &from, const QString &to)
{
    enterSpot(w, 0, from);
    enterSpot(w, 1, to);
    w.txtDown.setText(down);
    w.txtToGo.setText(toGo);
}

inline QString firstLine(const QString &log)
{
    return log.section(QStringLiteral("\r\n"), 0, 0);
}

inline frmLiveGame &openGame(LiveFixture &l)
{
    QFile::remove(l.path(QStringLiteral("sample.l1")));
    frmLiveGame &w = l.open(1);
    w.mnuSound->setChecked(true);
    w.mnuCheckOff->setChecked(true);
    return w;
}

inline void closeGame(LiveFixture &l, frmLiveGame &w)
{
    if (!w.txtHistory[0]->Text().isEmpty())
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
    l.closeWorksheet();
}

inline void submit(frmLiveGame &w)
{
    w.cmdSubmit[1]->userClick();
}

// A play entered on the panel as the user enters it: the play type's button, the spot typed,
// the results clicked and the players typed into the roster list that serves each box.
class PanelEntry {
public:
    explicit PanelEntry(frmLiveGame &w) : w(w) {}

    // The play type's button, clicked unless it is down already.
    void type(int t)
    {
        if (!w.grpPlayType[size_t(t)]->Value()) {
            w.grpPlayType_MouseMove(t);
            w.grpPlayType[size_t(t)]->userClick();
        }
    }
    void ball(const QString &to) { enterSpot(w, 1, to); }
    void result(const QString &name, bool on = true)
    {
        for (int i = 0; i < w.lstPlayResults.ListCount(); ++i)
            if (w.lstPlayResults.List(i) == name) {
                if (w.lstPlayResults.Selected(i) != on)
                    w.lstPlayResults.userClick(i);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no result ") + name));
    }
    // A player typed into the roster list that serves the box, then Enter.
    void player(TextBox &box, int code, const QString &number)
    {
        w.openRosterOver(box, code);
        const int team = &w.rosterFor(code) == w.cmbTeam[0].get() ? 0 : 1;
        w.cmbTeam[size_t(team)]->setText(number);
        int enter = KeyCode::Return;
        w.cmbTeam_KeyPress(team, enter);
        w.cmbTeam_LostFocus(team);
    }
    void carrier(const QString &number) { player(w.txtBallCarrier, 1, number); }
    void qb(const QString &number) { player(w.txtQB, 2, number); }
    void tackler(const QString &number, int box = 0) { player(*w.txtTackle[size_t(box)], box + 3, number); }
    void submit() { liveplays::submit(w); }

    frmLiveGame &w;
};

} // namespace liveplays
