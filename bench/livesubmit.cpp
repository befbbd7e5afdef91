// livesubmit [PLAYS...]
// Times Submit on the live worksheet of the sample team's first game: 50, 150 and 300 plays
// described on the entry panel and submitted through the window, as the user does (both logs,
// the event grid's rows and its column fit, the backup of the worksheet every sixth play, the
// swaps of teams), against a floor measured in the same run: the play engine composing the same
// plays on a game state of its own. A fresh game for each size; best of three runs each.
// Goals: a late Submit costs what an early one does: the cost per play stays flat from 50 to
// 300 plays, and so does its ratio to the floor. Other game sizes may be given, smallest first.
#include "bench/common/benchsteps.h"
#include "live/frmlivegame.h"
#include "live/livegamestate.h"
#include "live/playengine.h"
#include "platform/memorypolicy.h"
#include "tests/games/gamefixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <vector>
#include <climits>

namespace {

// One play of the cycle the bench repeats: a drive of four plays, a punt and its return.
struct Play {
    int type;
    QStringList results;
    const char *yards;
    const char *carrier;
};

const Play Cycle[] = {
    {0, {"Gain"}, "4", "22 Back"},
    {1, {"Complete", "1st Down"}, "12", "80 End"},
    {0, {"Gain"}, "2", "22 Back"},
    {1, {"Incomplete"}, "0", "80 End"},
    {2, {"Punted"}, "40", "9 Punter"},
    {2, {"Return"}, "8", "21 Returner"},
};

void describe(frmLiveGame &w, const Play &play)
{
    if (!w.grpPlayType[size_t(play.type)]->Value())
        w.grpPlayType[size_t(play.type)]->setValue(true);
    QString tag = QStringLiteral(":");
    for (int i = 0; i < w.lstPlayResults.ListCount(); ++i) {
        const bool chosen = play.results.contains(w.lstPlayResults.List(i));
        w.lstPlayResults.setSelected(i, chosen);
        if (chosen)
            tag += w.lstPlayResults.List(i) + QLatin1Char(':');
    }
    w.lstPlayResults.setTag(tag);
    w.txtYards.setText(QString::fromLatin1(play.yards));
    w.txtBallCarrier.setText(QString::fromLatin1(play.carrier));
}

// A game of `plays` plays through the window: the milliseconds of all Submits, of the last 50
// of them, and apart those of the Submits that also backed the worksheet up (every sixth) and
// of the others. nullopt when the worksheet did not open or a play left no row.
struct WindowRun {
    double all = 0, last50 = 0, backups = 0, plain = 0;
    int backupCount = 0;
};

std::optional<WindowRun> submitThroughWindow(int plays)
{
    GameFixture f;
    f.t.prompts().setLenient(true);
    frmGames &games = f.openGames();
    QFile::remove(f.path(QStringLiteral("sample.l1")));
    games.lstGames.setListIndexQuiet(-1);
    games.lstGames.setListIndex(0);
    games.GrpGameMode.setValue(true);
    frmLiveGame *w = f.t.app().existing<frmLiveGame>();
    if (!w)
        return std::nullopt;
    w->mnuSound->setChecked(false);
    WindowRun run;
    const int rowsBefore = w->GridEvents->model().rows();
    for (int n = 0; n < plays; ++n) {
        describe(*w, Cycle[n % std::size(Cycle)]);
        QElapsedTimer t;
        t.start();
        w->cmdSubmit[1]->userClick();
        const double ms = elapsedMs(t);
        run.all += ms;
        if (n >= plays - 50)
            run.last50 += ms;
        if (n % 6 == 5) {
            run.backups += ms;
            ++run.backupCount;
        } else {
            run.plain += ms;
        }
    }
    const bool ok = w->GridEvents->model().rows() >= rowsBefore + plays;
    f.t.prompts().dropAnswers();
    w->mnuExportOpp->setChecked(false);
    w->txtHistory[0]->setText(QString()); // nothing left to post at the close
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!ok)
        return std::nullopt;
    return run;
}

// The floor: the engine composing the same plays on a state of its own, the teams swapped in
// the state where the ball changed hands.
double submitThroughEngine(int plays)
{
    LiveGameState state;
    state.gameClock = QStringLiteral("10:00");
    state.eventGrid = {eventGridTitles()};
    QElapsedTimer t;
    t.start();
    for (int n = 0; n < plays; ++n) {
        const Play &play = Cycle[n % std::size(Cycle)];
        SubmitInput in;
        in.playType = play.type;
        in.resultsTag = QStringLiteral(":") + play.results.join(QLatin1Char(':')) + QLatin1Char(':');
        in.yards = QString::fromLatin1(play.yards);
        in.ballCarrier = QString::fromLatin1(play.carrier);
        in.tackle1Caption = QStringLiteral("Tackled by");
        const PlaySubmission p = submitPlay(state, in);
        if (advanceDownAndDistance(state, in, p).changePossession) {
            state.offenceSide = state.offenceSide == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
            for (auto *pair : {&state.possessions, &state.firstDowns, &state.score, &state.plays, &state.turnovers,
                               &state.timeOuts, &state.teamAbbrev})
                std::swap((*pair)[0], (*pair)[1]);
            state.down = QStringLiteral("1st");
            state.toGo = QStringLiteral("10");
        }
    }
    return elapsedMs(t);
}

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::printf("Submit on the live worksheet, best of 3 runs per size; floor: the play engine alone on the\n"
                "same plays (goal: the cost per play and its ratio to the floor flat from 50 to 300 plays;\n"
                "the backup of every sixth play writes the whole worksheet, so it grows with the game)\n");
    std::printf("%6s %12s %14s %14s %12s %14s %12s\n", "plays", "ms/play", "last 50 ms/pl", "no backup ms",
                "backup ms", "floor ms/play", "per play/fl");
    struct Row {
        double perPlay, late, plain, backup, floor;
    };
    std::vector<Row> rows;
    std::vector<int> sizes;
    if (!readAscendingSizes(QCoreApplication::arguments().mid(1), 50, INT_MAX, {50, 150, 300},
                            "usage: livesubmit [PLAYS...], each at least 50, smallest first", sizes))
        return 1;
    for (const int plays : sizes) {
        std::optional<WindowRun> best;
        for (int i = 0; i < 3; ++i) {
            const std::optional<WindowRun> run = submitThroughWindow(plays);
            if (!run) {
                std::fprintf(stderr, "livesubmit: the worksheet did not take %d plays\n", plays);
                return 1;
            }
            if (!best || run->all < best->all)
                best = run;
        }
        const std::optional<double> floor = bestOfThree([&] { return submitThroughEngine(plays) >= 0; });
        const Row row{best->all / plays, best->last50 / 50, best->plain / (plays - best->backupCount),
                      best->backupCount ? best->backups / best->backupCount : 0.0, floor ? *floor / plays : 0.0};
        rows.push_back(row);
        std::printf("%6d %12.3f %14.3f %14.3f %12.3f %14.4f %12.1f\n", plays, row.perPlay, row.late, row.plain,
                    row.backup, row.floor, row.floor > 0 ? row.perPlay / row.floor : 0.0);
    }
    const Row &first = rows.front(), &last = rows.back();
    const auto growth = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("\nGrowth from %d to %d plays: ms per play x%.2f (without the backups x%.2f, a backup x%.2f),\n"
                "floor per play x%.2f; the last 50 of %d plays cost x%.2f of the %d-play game's per play\n",
                sizes.front(), sizes.back(), growth(last.perPlay, first.perPlay), growth(last.plain, first.plain),
                growth(last.backup, first.backup), growth(last.floor, first.floor), sizes.back(),
                growth(last.late, first.perPlay), sizes.front());
    return 0;
}
