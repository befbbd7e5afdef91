/*
 * Builds the schedule as tab-separated text: two title lines, an end mark, a heading row and one
 * row per game. The static functions settle which games belong; the caller then writes the head
 * once and adds the listed games in order. Head and rows take their optional columns from the same
 * setup, which keeps cells under their headings, and both send finished lines to one destination,
 * a file or a string list.
 */
#include "games/gameschedulepage.h"

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "reports/gameselection.h"

namespace {

const QString Tab = QStringLiteral("\t");

QStringList typeItems(const QString &typeList)
{
    // Empty items are dropped, so "Season::Cup:" gives just Season and Cup.
    return typeList.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// A cell and its TAB.
void addCell(QString &line, const QString &text)
{
    line += reportPageCell(text);
    line += Tab;
}

} // namespace

QString GameSchedulePage::typeList(const QString &gameTypes)
{
    // A list with no items, or with ALL among them, becomes the single word that lists() compares
    // with: "Season:ALL" gives ALL.
    const QStringList items = typeItems(gameTypes);
    if (items.isEmpty() || items.contains(QLatin1String("ALL")) || items.contains(QLatin1String("all")))
        return QStringLiteral("ALL");
    return gameTypes;
}

bool GameSchedulePage::lists(const QString &typeList, const ShownGame &game, bool homeTicked, bool awayTicked)
{
    // Whole items, so that "Cup" is not listed with "World Cup". A forfeit is listed with its
    // type, as the team's reports count it: "Season Forfeit" with Season.
    const bool typeListed = typeList == QLatin1String("ALL") || game.gameType.isEmpty()
                            || GameSelector::listHoldsType(typeList, game.gameType)
                            || GameSelector::listHoldsType(typeList, GameSelector::forfeitBaseType(game.gameType));
    if (!typeListed)
        return false;
    // Applies even when the list is ALL, and ignores case and outer blanks, so " Deleted" is left
    // out too.
    const QString type = game.gameType.trimmed().toUpper();
    if (type == QLatin1String("DELETE") || type == QLatin1String("DELETED"))
        return false;
    // A side is left out only when the other box alone is ticked. With both or neither ticked,
    // home and away games pass, and a game without a side always does.
    if (game.side == ShownGame::Side::Home && awayTicked && !homeTicked)
        return false;
    if (game.side == ShownGame::Side::Away && homeTicked && !awayTicked)
        return false;
    return true;
}

GameSchedulePage::GameSchedulePage(const Setup &setup, TextFileWriter *file, QStringList *lines)
    : m_setup(setup), m_file(file), m_lines(lines)
{
}

void GameSchedulePage::writeLine(const QString &line)
{
    // The file wins when both destinations are given; with neither, the line is dropped.
    if (m_file)
        m_file->writeLine(line);
    else if (m_lines)
        m_lines->append(line);
}

void GameSchedulePage::writeHead()
{
    writeLine(QStringLiteral("Game Schedule"));
    writeLine(m_setup.seasonYear + QStringLiteral(" Schedule for ") + m_setup.teamName + QStringLiteral(" for ")
              + m_setup.typeList + m_setup.dateWindow);
    writeLine(QStringLiteral(":end:"));
    QStringList cells{QStringLiteral("No."),  QStringLiteral("Day"),  QStringLiteral("Date"),
                      QStringLiteral("Time"), QStringLiteral("Field"), QStringLiteral("Team")};
    if (m_setup.homeAwayColumn)
        cells << QStringLiteral("H/A");
    if (m_setup.typeColumn)
        cells << QStringLiteral("Type");
    cells << QStringLiteral("Score") << QStringLiteral("Opp") << QStringLiteral("W/L");
    if (m_setup.notesColumn)
        cells << QStringLiteral("Notes");
    // The closing tab matches the game rows, where addCell ends each cell with one.
    writeLine(cells.join(Tab) + Tab);
}

void GameSchedulePage::addGame(const ShownGame &game)
{
    // Numbers the rows written, not places in the game list, so games left out make no gaps.
    ++m_count;
    QString line = QString::number(m_count) + Tab;
    addCell(line, withoutLeadingBlanks(game.weekday));
    addCell(line, withoutLeadingBlanks(game.date));
    addCell(line, withoutLeadingBlanks(game.time));
    addCell(line, withoutLeadingBlanks(game.field));
    addCell(line, m_setup.trimOpponents ? game.opponent.left(15) : withoutLeadingBlanks(game.opponent));
    // A game without a side still gets an empty cell; skipping it would shift the later cells one
    // heading to the left.
    if (m_setup.homeAwayColumn)
        addCell(line, game.side == ShownGame::Side::Home   ? QStringLiteral("H")
                      : game.side == ShownGame::Side::Away ? QStringLiteral("A")
                                                           : QString());
    if (m_setup.typeColumn)
        addCell(line, withoutLeadingBlanks(game.gameType));

    // A game with neither points nor first-down carries shows no score: it is yet to be played.
    const QString ours = withoutLeadingBlanks(game.ourScore), theirs = withoutLeadingBlanks(game.opponentScore);
    const double carries1 = NumText::Val(game.cells.value(0));
    // A 0 to 0 game with 12 in the first cell therefore shows both zeros, while one with no
    // carries shows two empty cells.
    const bool scored = NumText::roundHalfEven(NumText::Val(game.opponentScore)) != 0 || carries1 > 0
                        || NumText::Val(game.ourScore) > 0;
    addCell(line, scored ? ours : QString());
    addCell(line, scored ? theirs : QString());

    QString outcome;
    // One score is enough for an outcome, since a blank one reads as 0: 7 against blank is a win.
    // With both blank the cell stays empty.
    if (!ours.isEmpty() || !theirs.isEmpty()) {
        const double own = NumText::Val(game.ourScore), opp = NumText::Val(game.opponentScore);
        if (own > opp)
            outcome = QStringLiteral(" Won");
        else if (own < opp)
            outcome = QStringLiteral(" Loss");
        else if (carries1 != 0 || own + opp > 0)
            // A scoring tie was played, first-down carries or not.
            outcome = QStringLiteral(" Tie");
    }
    addCell(line, outcome);
    if (m_setup.notesColumn)
        addCell(line, game.notes);
    writeLine(line);
}
