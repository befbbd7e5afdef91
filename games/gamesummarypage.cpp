/*
 * Turns a run of games into the lines of a stat summary or a by-quarter summary. The filter is
 * settled first by typeList() and counts(). After that writeHead() comes first, addGame() once per
 * counted game and writeEnd() last, since lines go out in the order of the calls. The running
 * tally joins these steps: addGame() raises it, rowText() takes the game's number from it and
 * totalsText() prints its sums.
 */
#include "games/gamesummarypage.h"

#include "platform/numtext.h"
#include "reports/gameselection.h"
#include "reports/reportrows.h"

namespace {

const QString Tab = QStringLiteral("\t");

// Adds `value` to a 16-bit counter held whole (halves to even); false when the sum leaves the range.
bool addWhole(int &counter, double value)
{
    // The sum is rounded, not the value, so a half depends on the counter: 2 + 0.5 stays 2, but 3
    // + 0.5 becomes 4.
    const double sum = NumText::roundHalfEven(double(counter) + value);
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
    if (!(sum >= -32768 && sum <= 32767))
        return false;
    counter = int(sum);
    return true;
}

QString title(GameSummaryPage::Kind kind)
{
    return kind == GameSummaryPage::Kind::Stats ? QStringLiteral("Schedule Summary")
                                                : QStringLiteral("Quarter Summary");
}

} // namespace

QString GameSummaryPage::typeList(const QString &gameTypes)
{
    // The compiler's own rule: whole items, compared in capitals.
    return FilterLabel::gameTypePart(gameTypes);
}

bool GameSummaryPage::counts(const QString &typeList, const ShownGame &game, bool homeTicked, bool awayTicked)
{
    // The list holds its types in capitals, so the game's type is raised to match; the deleted
    // test below relies on it too.
    const QString type = game.gameType.toUpper();
    if (typeList != QLatin1String("ALL")) {
        // A forfeit counts with its type, as in the team's reports: "Season Forfeit" under Season.
        if (!GameSelector::listHoldsType(typeList, type)
            && !GameSelector::listHoldsType(typeList, GameSelector::forfeitBaseType(type)))
            return false;
    }
    // With both ticks or neither, no side is left out, and a game that is neither home nor away
    // passes in every case.
    if (game.side == ShownGame::Side::Home && awayTicked && !homeTicked)
        return false;
    if (game.side == ShownGame::Side::Away && homeTicked && !awayTicked)
        return false;
    if (type == QLatin1String("DELETED") || type == QLatin1String("DELETE"))
        return false;
    // A 0 to 0 game counts because the opponent's "0" is text, while our 0 against an empty score
    // does not.
    return NumText::Val(game.ourScore) != 0 || !withoutLeadingBlanks(game.opponentScore).isEmpty();
}

QString GameSummaryPage::result(const QString &ourScore, const QString &opponentScore, float carries)
{
    const double ours = NumText::Val(ourScore), theirs = NumText::Val(opponentScore);
    if (ours > theirs)
        return QStringLiteral("W");
    if (ours < theirs)
        return QStringLiteral("L");
    // Only equal scores get here: 7 to 7 is "T" by its points, 0 to 0 is "T" with 12 carries and
    // "np" with none.
    return carries > 0 || ours + theirs > 0 ? QStringLiteral("T") : QStringLiteral("np");
}

GameSummaryPage::GameSummaryPage(const Setup &setup, TextFileWriter *file, QStringList *lines)
    : m_setup(setup), m_writer(file, lines)
{
    // m_setup keeps the headings as a pointer that writeHead() and writeKey() read later, so they
    // must outlive the page.
    if (m_setup.kind == Kind::Stats && m_setup.headings && m_setup.order)
        m_writer.setPage(*m_setup.headings, *m_setup.order, m_setup.percentFactor, m_setup.hideZero);
}

void GameSummaryPage::writeHead()
{
    const bool stats = m_setup.kind == Kind::Stats;
    m_writer.writeLine(title(m_setup.kind));
    m_writer.writeLine(m_setup.heading);
    if (!stats)
        m_writer.writeLine(QStringLiteral("Quarter by Quarter Scoring Summary"));
    m_writer.writeLine(QStringLiteral(":end:"));

    // These columns must keep the order in which rowText() and totalsText() fill their cells; the
    // title stands above the opponents.
    QStringList fixed{title(m_setup.kind)};
    if (m_setup.homeAwayColumn)
        fixed << QStringLiteral("H/A");
    if (m_setup.typeColumn)
        fixed << QStringLiteral("Type");
    fixed << QStringLiteral("Date") << QStringLiteral("w/l") << QStringLiteral("Points") << QStringLiteral("Against");
    if (stats && m_setup.headings) {
        m_writer.writeHeaderRow(fixed, m_setup.abbreviated);
        return;
    }
    fixed << QStringLiteral(" 1") << QStringLiteral(" 2") << QStringLiteral(" 3") << QStringLiteral(" 4")
          << QStringLiteral("OT");
    m_writer.writeLine(fixed.join(Tab) + Tab);
}

QString GameSummaryPage::rowText(const ShownGame &game, const QString &result) const
{
    // A trimmed name is cut as typed, so its leading blanks count among the 15 characters.
    const QString opponent = m_setup.trimOpponents ? game.opponent.left(15) : withoutLeadingBlanks(game.opponent);
    // The number is read from the tally, which must already include this game: the first row is 1.
    QString text = GameRowLabel(QString::number(m_tally.gamesCounted), reportPageCell(opponent)) + Tab;
    if (m_setup.homeAwayColumn) {
        text += game.side == ShownGame::Side::Home ? QStringLiteral("H")
                : game.side == ShownGame::Side::Away ? QStringLiteral("A")
                                                     : QString();
        // The TAB is added even when the side is unknown, or the later cells would move one column
        // to the left.
        text += Tab;
    }
    if (m_setup.typeColumn)
        text += reportPageCell(withoutLeadingBlanks(game.gameType)) + Tab;
    // An empty score reads as 0, as every number here does.
    text += reportPageCell(game.date) + Tab + result + Tab + NumText::Str(NumText::Val(game.ourScore)) + Tab
            + NumText::Str(NumText::Val(game.opponentScore));
    return text;
}

bool GameSummaryPage::addGame(const ShownGame &game, const StatVector &stats)
{
    // All counting is done on a copy, so a refused game leaves no trace: with 32760 points for, 10
    // more would make 32770, and the games count stays as it was too.
    Tally next = m_tally;
    // Cell 0 (first-down carries) is held under code 199.
    const float carries = stats[199] + stats[1] + stats[2] + stats[3];
    const QString outcome = result(game.ourScore, game.opponentScore, carries);
    bool ok = addWhole(next.gamesCounted, 1) && addWhole(next.pointsFor, NumText::Val(game.ourScore))
              && addWhole(next.pointsAgainst, NumText::Val(game.opponentScore));
    if (outcome == QLatin1String("W"))
        ok = ok && addWhole(next.wins, 1);
    else if (outcome == QLatin1String("L"))
        ok = ok && addWhole(next.losses, 1);
    else if (outcome == QLatin1String("T"))
        ok = ok && addWhole(next.ties, 1);

    // The by-quarter cells: quarters 1 to 4 as entered, overtime as the sum of both overtimes.
    std::array<double, 5> periods{};
    for (int q = 0; q < 4; ++q)
        periods[size_t(q)] = NumText::Val(game.ownPeriods[size_t(q)]);
    periods[4] = NumText::Val(game.ownPeriods[4]) + NumText::Val(game.ownPeriods[5]);
    // Quarter sums are kept for this kind only, so quarter figures cannot make the stat summary
    // refuse a game.
    if (m_setup.kind == Kind::Quarters) {
        for (int p = 0; p < 5; ++p)
            ok = ok && addWhole(next.periodSums[size_t(p)], periods[size_t(p)]);
    }
    if (!ok)
        return false;
    // Must come after the range check and before rowText(), which prints the new games count.
    m_tally = next;

    const QString text = rowText(game, outcome);
    if (m_setup.kind == Kind::Stats) {
        m_writer.writeStatRow(text, stats);
        return true;
    }
    // rowText() ends without a TAB. The four quarters are shown as entered, though the sums use
    // their numeric values; overtime is a computed number.
    QString line = text + Tab;
    for (int q = 0; q < 4; ++q)
        line += reportPageCell(game.ownPeriods[size_t(q)]) + Tab;
    line += NumText::CStr(periods[4]) + Tab;
    m_writer.writeLine(line);
    return true;
}

QString GameSummaryPage::totalsText() const
{
    QString text = QStringLiteral("Team Totals") + Tab;
    if (m_setup.homeAwayColumn)
        text += Tab;
    if (m_setup.typeColumn)
        text += Tab;
    // This empty cell stands under the date, which puts the record under "w/l". Games with the
    // result "np" are in none of its three numbers.
    text += Tab;
    text += NumText::Str(m_tally.wins) + QLatin1Char('/') + NumText::Str(m_tally.losses) + QLatin1Char('/')
            + NumText::Str(m_tally.ties) + Tab + NumText::Str(m_tally.pointsFor) + Tab
            + NumText::Str(m_tally.pointsAgainst);
    return text;
}

void GameSummaryPage::writeEnd(const StatVector &totals)
{
    if (m_setup.kind == Kind::Stats) {
        // The statistics come from the caller's totals; the tally supplies only the cells in front
        // of them.
        m_writer.writeStatRow(totalsText(), totals);
        m_writer.writeLine(QString());
        writeKey();
        return;
    }
    QString line = totalsText() + Tab;
    for (int sum : m_tally.periodSums)
        line += NumText::Str(sum) + Tab;
    m_writer.writeLine(line);
    m_writer.writeLine(QStringLiteral(":KEY:"));
    m_writer.writeLine(QStringLiteral("[w/l]-Wins/Losses; \t[p]-Points For \t[pa]-Points Against \t"
                                      "[1-4]-Quarters 1-4 \t[OT]-All Overtime Quarters Combined \t"));
    m_writer.writeLine(QStringLiteral(":ENDKEY:"));
}

void GameSummaryPage::writeKey()
{
    m_writer.writeLine(QStringLiteral(":KEY:"));
    QString line;
    int entries = 0;
    // The key runs in code order, not in the display order of the columns. Without headings the
    // loop does not start and the key holds one empty line.
    for (int code = 1; code <= 260 && m_setup.headings; ++code) {
        if (!m_setup.headings->isOn(code))
            continue;
        // Three entries a line, each padded with TABs by its length.
        if (entries > 0 && entries % 3 == 0) {
            // A full line waits until a fourth entry arrives, so exactly three entries give one
            // line and no empty one after it.
            m_writer.writeLine(line);
            line.clear();
        }
        const QString entry = QLatin1Char('[') + m_setup.headings->shortHeading(code) + QStringLiteral("] ")
                              + m_setup.headings->longHeading(code);
        // An entry of 15 characters, such as "[TD] Touchdowns", gets two TABs.
        const int tabs = entry.size() <= 12 ? 3 : entry.size() <= 17 ? 2 : 1;
        line += entry + QString(tabs, QLatin1Char('\t'));
        ++entries;
    }
    m_writer.writeLine(line);
    m_writer.writeLine(QStringLiteral(":ENDKEY:"));
}
