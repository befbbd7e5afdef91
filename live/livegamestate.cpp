/*
 * Translates between teams, which keep their numbers, and display columns, which swap with the
 * ball, and supplies the event grid's headings.
 */
#include "live/livegamestate.h"

int offenceTeam(const LiveGameState &state)
{
    return state.offenceSide == QLatin1String("0") ? 0 : 1;
}

// The inverse of teamInColumn: with offenceSide "1", team 1 is in column 0 and team 0 in column 1.
int columnOfTeam(const LiveGameState &state, int team)
{
    return team == offenceTeam(state) ? 0 : 1;
}

int teamInColumn(const LiveGameState &state, int column)
{
    const int offence = offenceTeam(state);
    return column == 0 ? offence : 1 - offence;
}

// "#" heads both column 0 and column 17, so a title alone cannot identify a column.
QStringList eventGridTitles()
{
    return {QStringLiteral("#"),         QStringLiteral("Team"),    QStringLiteral("Q"),
            QStringLiteral("Clock"),     QStringLiteral("H"),       QStringLiteral("V"),
            QStringLiteral("Down"),      QStringLiteral("TG"),      QStringLiteral("On"),
            QStringLiteral("Type"),      QStringLiteral("Yds"),     QStringLiteral("Event"),
            QStringLiteral("Tackled by"), QStringLiteral("Play"),   QStringLiteral("Formation"),
            QStringLiteral("Defense"),   QStringLiteral("Bltz"),    QStringLiteral("#"),
            QStringLiteral("E-Time"),    QStringLiteral("Pos")};
}
