#pragma once

#include <QDate>
#include <QString>

// The command-line driver's work, kept apart from its main() so tests can run it: compiles the
// report of `subject` ("ALL", "TEAM" or a player's name as the team file holds it) for the team
// file at `teamPath` with the default report options, and copies the report page file the
// compile writes (the team's ".sts" beside its team file) to `outputPath`, replacing any file
// there whole. The headings and stat order are the defaults: the compile runs with an empty
// launch folder of its own. False with the reason in `error`: an unreadable team, a subject
// that names nobody, a compile that wrote nothing (with the messages it gave), a failed copy.
bool CompileReportFile(const QString &teamPath, const QString &subject, const QString &outputPath,
                       const QDate &today, QString &error);

// The same for a game's box score, as the game window writes it for the game shown: game
// `gameNumber` of the team file at `teamPath` is read from the files (its game list entry with
// its line-up, and each entry's stored line of the game), and the report page file is written
// to `outputPath`. The stat filter's options are those its first report keeps in
// `launchFolder` (the design options when there is no such file), and the display order and
// headings come from there too; no file there is changed. The score table is measured on the
// test recorder's fixed metrics, there being no printer; the plays question is answered Yes.
// False with the reason in `error`: an unreadable team or game list, no such game, a failed
// write.
bool CompileBoxScoreFile(const QString &teamPath, int gameNumber, const QString &launchFolder,
                         const QString &outputPath, QString &error);
