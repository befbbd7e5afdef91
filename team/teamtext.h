#pragma once

#include <QString>

// Small texts the team's files share.

// Blanks (not tabs) off both ends, as stored names and list lines are trimmed.
QString trimBlanks(const QString &text);
// Blanks off the end only, as keys are stored.
QString withoutTrailingBlanks(const QString &text);
// A file name up to its first "."; the whole name when it has none.
QString stemOf(const QString &fileName);
