#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// What the benchmarks share: how they time a step, and the team open they time.

double elapsedMs(const QElapsedTimer &t);

// The best of three runs of `run`, each after its own untimed `prepare` when one is given;
// nullopt when any run failed.
std::optional<double> bestOfThree(const std::function<bool()> &run, const std::function<void()> &prepare = {});

// The best of at least three runs of `run`, and of more while they have taken less than
// `budgetMs` in all, at most `most`: a step of a millisecond or two is timed over enough runs
// to find one that no other process held up. Nullopt when any run failed.
std::optional<double> bestWithin(const std::function<bool()> &run, double budgetMs = 250, int most = 25);

// Opening a team as the program reads it: the team file into fresh arrays, then every entry's
// stat file through the readers. False when a file failed to read.
bool openTeam(const QString &folder, const QString &teamFileName);

// The one optional argument of the report benches, "PLAYERSxGAMES"; `players` and `games` keep
// their defaults without it. False, with the usage written after `who` on stderr, when the
// arguments are anything else.
bool readTeamSizeArgument(const char *who, const QStringList &args, int &players, int &games);

// The sizes a bench is given, each a whole number from `least` to `most`, each larger than the
// one before; `defaults` when none is given. False, with `usage` written on stderr, for
// anything else.
bool readAscendingSizes(const QStringList &args, int least, int most, const std::vector<int> &defaults,
                        const char *usage, std::vector<int> &sizes);

class TeamGenerator;
// The generated team's TEAM report with a row for every roster entry, played or not, compiled
// in `folder` as the viewer asks for it; its first page's rows (heading row first) go into
// `rows`. False, with the reason written after `who` on stderr, when it could not be made.
bool compileGeneratedTeamReport(const char *who, const QString &folder, const QString &launchFolder,
                                const TeamGenerator &generator, QList<QStringList> &rows);
