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
