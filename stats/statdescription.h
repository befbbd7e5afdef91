#pragma once

#include <QString>
#include <QtGlobal>

class StatHead;
struct HeadingOptions;

// The hover hint for one statistic, by the number the asking window gives its controls (0 to
// 144 for the entry cells, cell 0 being code 199; the code itself for 200 to 261). Mode 1 is
// the game window's "enter" hint; any other mode the stat filter's, with the statistic's short
// heading in front when "Abbreviated Headings" is ticked, else its long heading. A number
// without a description leaves `text` as given, lead-ins added.
//
// When `headings` has not been built, or the number lies outside it, the table is built in the
// quiet form (no message, no file changed) and the hint goes on without that step.
void StatDescription(qint16 number, QString &text, qint16 mode, StatHead &headings,
                     const HeadingOptions &options, const QString &launchFolder);

// The fixed description of a stat number; "" when it has none (and for 248, which is composed).
QString StatDescriptionText(int number);
