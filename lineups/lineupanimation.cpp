// The play animation: the steps of the play shown, loaded one after another, every symbol moving
// in a straight line from where it stood to the step's place in equal frames.

#include "lineups/lineupview.h"
#include "platform/clock.h"
#include "platform/picturebox.h"
#include "shell/app.h"
#include "team/frmteamsopen.h"
#include "team/teamplaybookview.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>
#include <cmath>

namespace {

struct Place {
    double x = 0;
    double y = 0;
};

} // namespace

void LineupView::finishAnimation()
{
    pctLineUp[14]->setEnabled(true);
    pctLineUp[15]->setEnabled(true);
    pctLineUp[8]->setVisible(true);
    pctLineUp[9]->setVisible(false);
    // The run is over: the redraw below walks the steps through the step list, which loads
    // nothing while an animation runs.
    m_animating = false;
    pctLineUp_MouseMove(8);
    if (TeamPlaybookView *playbook = m_window.playbookView()) {
        if (playbook->linesOneStepAtATime())
            playbook->redrawLines();
        playbook->setMirror(false);
    }
}

void LineupView::showStepAsStored(TeamPlaybookView &playbook)
{
    // The step the run reached, as it is stored: a save afterwards keeps it as it is.
    for (int s = 0; s <= MaxPlaySymbol; ++s) {
        const auto &place = m_window.SymbolPlaces[std::size_t(s)];
        if (PictureBox *symbol = playbook.playSymbol(s))
            symbol->Move(qRound(place[1]), qRound(place[2]));
    }
    showPlaySymbols(0, 0, true);
    playbook.ShowPlaySymbols(0);
    playbook.ShowPlaySymbols(1);
}

void LineupView::AnimatePlay(int index)
{
    TeamPlaybookView *playbook = m_window.playbookView();
    // One animation at a time: the step icons stay usable during a whole-play run.
    if (!playbook || m_animating)
        return;
    PictureBox &animate = *pctLineUp[8], &running = *pctLineUp[9];
    animate.setBorderStyle(0);
    if (playbook->playDirty()) {
        const int answer = m_app.prompts().msgBox(QStringLiteral("Do you want to save changes to the current play?"),
                                                  Mb::YesNoCancel);
        if (answer == Answer::Cancel)
            return;
        // A save that failed said so; the old steps are not played as if it had worked.
        if (answer == Answer::Yes && !playbook->saveLoadedStep())
            return;
    }

    // Every way out, a failure included, leaves the icons as they were before the run.
    const QPointer<LineupView> self(this);
    m_animating = true;
    m_stopAnimation = false;
    struct Restore {
        LineupView *view;
        const QPointer<LineupView> &self;
        ~Restore()
        {
            if (!self)
                return;
            view->m_animating = false;
            view->pctLineUp[8]->setVisible(true);
            view->pctLineUp[9]->setVisible(false);
            view->pctLineUp[14]->setEnabled(true);
            view->pctLineUp[15]->setEnabled(true);
        }
    } restore{this, self};

    running.setVisible(true);
    animate.setVisible(false);
    if (!playbook->shownStepStored()) {
        m_app.prompts().msgBox(QStringLiteral(
            "You must save this play step before you can play it by dragging the player icons to their final "
            "locations, Select steps 1-? and then press <Save> to store them."));
        return;
    }
    m_window.repaint();

    const int steps = playbook->stepCount();
    int startStep = 1, endStep = steps, direction = 1;
    if (steps <= 1) {
        if (playbook->noPlays())
            m_app.prompts().msgBox(
                QStringLiteral("Press <New> to create your first play.  Press the yellow ? icon for help creating plays"),
                Mb::OK, QStringLiteral("Create a New Play First"));
        else
            m_app.prompts().msgBox(
                QStringLiteral("Press <Add> to add additional STEPS to this play.  With each step move the players to "
                               "their desired locations and then press <SAVE>.  All Players and the ball can move in a "
                               "straight line only.  Simulate an arc with multiple steps.  During the animation "
                               "players will move from their current positions in the previous step to the positions "
                               "you set in the next step."),
                Mb::OK, QStringLiteral("Additional Steps Required"));
        finishAnimation();
        return;
    }
    if (index == 14) {
        pctLineUp[14]->setEnabled(false);
        startStep = playbook->shownStep() + 1;
        endStep = startStep + 1;
        if (endStep > steps) {
            playbook->clearEditorMarker();
            return;
        }
    } else if (index == 15) {
        pctLineUp[15]->setEnabled(false);
        startStep = playbook->shownStep() + 1;
        endStep = startStep - 1;
        if (startStep <= 1) {
            playbook->clearEditorMarker();
            return;
        }
        direction = -1;
    }

    const double scaleX = m_window.FieldScaleX, scaleY = m_window.FieldScaleY;
    std::array<Place, MaxPlaySymbol + 1> from{}, to{};
    Clock &clock = m_app.clock();
    // Lets the window's events through once a frame; false once the run is to stop.
    auto frameGap = [&]() {
        QCoreApplication::processEvents();
        clock.pause(AnimationFrameMs);
        return self && !m_stopAnimation;
    };

    for (int n = startStep; direction > 0 ? n <= endStep : n >= endStep; n += direction) {
        playbook->selectStep(n - 1);
        playbook->loadStep(playbook->selectedPlayNumber(), n - 1);
        playbook->setLoadedTags(n - 1);
        for (int s = 0; s <= MaxPlaySymbol; ++s) {
            const auto &place = m_window.SymbolPlaces[std::size_t(s)];
            double x = place[1];
            // Mirrored about the same line of the field at any window size: the place is
            // turned around in field units.
            if (playbook->mirror())
                x = std::fabs(x / scaleX - 6500) * scaleX;
            to[std::size_t(s)] = {x, place[2]};
        }
        if (n == startStep) {
            // The first step's frames run unseen, from the symbols' design places.
            for (int s = 0; s <= MaxPlaySymbol; ++s)
                from[std::size_t(s)] = {double(m_window.FieldPoints[std::size_t(20 + s)][1]),
                                        double(m_window.FieldPoints[std::size_t(20 + s)][2])};
            showPlaySymbols(0, MaxPlaySymbol, false);
        } else {
            for (int s = 0; s <= MaxPlaySymbol; ++s) {
                if (PictureBox *symbol = playbook->playSymbol(s))
                    symbol->Move(qRound(scaleX * from[std::size_t(s)].x), qRound(scaleY * from[std::size_t(s)].y));
            }
            showPlaySymbols(0, 0, true);
            playbook->ShowPlaySymbols(0);
            playbook->ShowPlaySymbols(1);
        }
        int frames = playbook->speed();
        if (frames <= 0)
            frames = 5;
        pctLineUp[10]->setVisible(false);
        if (index == 8 || index == 9 || index == 10)
            playbook->focusSpeedBar();
        setStatus(QStringLiteral("Press <spacebar> to pause. <esc> to cancel"));

        for (int k = 1; k <= frames; ++k) {
            if (!frameGap())
                return;
            while (playbook->animationKey() == QLatin1String("P")) {
                setStatus(QStringLiteral("Press <spacebar> again to continue"));
                if (!frameGap())
                    return;
            }
            if (playbook->animationKey() == QLatin1String("E")) {
                playbook->setAnimationKey(QString());
                // Not caught in mid-move (which the next save would store) nor hidden by the
                // unseen first frames.
                showStepAsStored(*playbook);
                pctLineUp[14]->setEnabled(true);
                pctLineUp[15]->setEnabled(true);
                animate.setVisible(true);
                running.setVisible(false);
                pctLineUp_MouseMove(8);
                return;
            }
            const double part = double(k) / frames;
            for (int s = 0; s <= MaxPlaySymbol; ++s) {
                PictureBox *symbol = playbook->playSymbol(s);
                if (!symbol)
                    continue;
                const Place &a = from[std::size_t(s)], &b = to[std::size_t(s)];
                const float x = float(scaleX * a.x + (b.x - scaleX * a.x) * part);
                const float y = float(scaleY * a.y + (b.y - scaleY * a.y) * part);
                // Only a symbol that moves is redrawn.
                if (qRound(x) != symbol->Left())
                    symbol->setLeft(qRound(x));
                if (qRound(y) != symbol->Top())
                    symbol->setTop(qRound(y));
            }
        }
        for (int s = 0; s <= MaxPlaySymbol; ++s) {
            if (PictureBox *symbol = playbook->playSymbol(s))
                from[std::size_t(s)] = {symbol->Left() / scaleX, symbol->Top() / scaleY};
        }
    }
    // A mirrored run ends with the symbols turned around; the step stays as it is stored.
    showStepAsStored(*playbook);
    finishAnimation();
}
