/*
 * Turns one game into a tab-separated report page file. WriteBoxScore plans the pages, then a
 * single BoxScoreWriter writes them in turn: it sets the option boxes, rebuilds the headings,
 * writes the heading block, walks the whole line-up again and closes with the key. The option
 * boxes are shared state: the title, the headings and the choice of rows are all read from them
 * while a page is written, so they must be set before anything else on that page. A confirmed
 * cancel leaves the walk as an exception, and the file is committed only after the last page.
 */
#include "games/boxscore.h"

#include "games/playername.h"
#include "platform/asker.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "reports/reportpagefile.h"
#include "reports/reportpagewriter.h"
#include "reports/viewersettingsfile.h"
#include "stats/computestats.h"
#include "stats/statorder.h"
#include "team/teamstate.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

using F = ReportOptions;

const QString Tab = QStringLiteral("\t");

// Strips the blank character alone, so a leading tab or line break stays, unlike with
// QString::trimmed(). A text of blanks gives an empty one.
QString trimLeft(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString trimRight(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

// The per-game figures a box score of one game leaves out, the games count among them.
constexpr int PerGameCodes[] = {201, 214, 216, 228, 246, 248, 249, 250, 251, 252, 253, 254, 257, 258};

// The category and sub-category boxes the page plan may change.
constexpr int PlanBoxes[] = {F::Offensive, F::Defensive, F::KickReturns, F::Kicking, F::Penalties,
                             F::Rushing,   F::Receiving, F::Passing,     F::Other,   F::Kickoff,
                             F::FieldGoal, F::Pat,       F::Punt};

// Puts the plan's boxes back as they were, on every way out.
class PlanBoxesKept {
public:
    // Copies the boxes before the first page changes them. A box that the page plan newly ticks or
    // clears must also be listed in PlanBoxes, or its change outlasts the report.
    explicit PlanBoxesKept(ReportOptions &options) : m_options(options)
    {
        for (size_t k = 0; k < std::size(PlanBoxes); ++k)
            m_values[k] = options.flags[size_t(PlanBoxes[k])];
    }
    ~PlanBoxesKept()
    {
        for (size_t k = 0; k < std::size(PlanBoxes); ++k)
            m_options.flags[size_t(PlanBoxes[k])] = m_values[k];
    }
    // A copy would put the boxes back a second time, at the end of its own life, over whatever had
    // been set since.
    PlanBoxesKept(const PlanBoxesKept &) = delete;
    PlanBoxesKept &operator=(const PlanBoxesKept &) = delete;

private:
    ReportOptions &m_options;
    std::array<int, std::size(PlanBoxes)> m_values{};
};

// A confirmed "Ok to Cancel".
struct Cancelled {};

// Whether the shown codes 1 to 257 of `values`, summed in code order as whole numbers, rise
// above 0 somewhere.
bool positiveSum(const StatHead &headings, const StatVector &values)
{
    // The sum is rounded after every addition and tested on the way, so order and fractions
    // matter. Figures 2 then -2 pass at the first step; -2 then 2 only get back to 0 and fail; 0.5
    // and 0.5 fail too, as each step rounds half to even, back to 0.
    double sum = 0;
    for (int code = 1; code <= 257; ++code) {
        if (!headings.isOn(code))
            continue;
        sum = NumText::roundHalfEven(sum + double(values[size_t(code)]));
        if (sum > 0)
            return true;
    }
    return false;
}

// The own score stands first although the opponent is named last: "Hawks vs Bears played on 9/5
// Score: 21 - 14" has 14 from runsGiven[0] and the date from runsGiven[1].
QString headerLine(const BoxScoreGame &g)
{
    return trimRight(g.clubName) + QStringLiteral(" vs ") + g.opponent + QStringLiteral(" played on ") +
           g.runsGiven[1] + QStringLiteral("  Score: ") + g.ourScore + QStringLiteral(" - ") + g.runsGiven[0];
}

// Game type, field and weather are cut to 13 characters each. A game with neither side chosen
// starts directly with "Type:".
QString typeLine(const BoxScoreGame &g)
{
    QString side;
    if (g.side == BoxScoreGame::Side::Home)
        side = QStringLiteral("(Home)     ");
    else if (g.side == BoxScoreGame::Side::Away)
        side = QStringLiteral("(Away)     ");
    return side + QStringLiteral("Type: ") + g.gameType.left(13) + QStringLiteral("     Field: ") + g.field.left(13) +
           QStringLiteral("     ") + g.weatherCaption.trimmed() + QStringLiteral(": ") + g.weather.left(13);
}

// The notes block, one heading line per line of the notes; none for notes of blanks alone.
QStringList notesLines(const QString &notes)
{
    if (notes.trimmed().isEmpty())
        return {};
    // The pair \r\n must come first in the pattern: tried after the single characters, it would
    // count as two breaks and put an empty line between the lines of the notes.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines{QStringLiteral("------------------------"), QStringLiteral("Game Notes:")};
    // A note the viewer would read as the end of the heading block or a new page stays text.
    for (const QString &line : notes.split(lineBreak))
        lines << ReportPageFile::headingText(line);
    return lines;
}

// How the walk treats a line-up entry.
enum class Entry { Player, Opponents, Play };

// The opponents are known by the roster name, which must match whole, while a play is known by
// "PLAY:" anywhere in the listed text. Case does not matter in either. The opponents test comes
// first and wins if both hold.
Entry entryKind(const QString &rosterName, const QString &entryText)
{
    const QString name = rosterName.trimmed().toUpper();
    if (name == QLatin1String("OPPONENTS") || name == QLatin1String("OPPONENT"))
        return Entry::Opponents;
    if (entryText.toUpper().contains(QLatin1String("PLAY:")))
        return Entry::Play;
    return Entry::Player;
}

// One writer serves all pages of a command, so the answer about plays and the stat order carry
// over from page to page, while the totals start anew on each.
class BoxScoreWriter {
public:
    BoxScoreWriter(const BoxScoreRequest &request, ReportPageWriter &out)
        : m_r(request), m_options(*request.options), m_out(out)
    {
        // Taken once, before the first page touches the option boxes, so every page computes with
        // the same options.
        m_compute = m_options.computeOptions(request.kickedPatPoints, request.runPassPatPoints);
        LoadStatOrder(m_order, request.launchFolder);
    }

    // Needs the pages in plan order, since the boxes a page does not name stay as the page before
    // left them.
    void writePage(const BoxScorePage &page)
    {
        const bool marked = !page.caption.isEmpty();
        if (marked) {
            // Clearing comes before ticking because the page's own boxes are in both lists; the
            // other way round the page would end with its own category cleared.
            for (int box : page.untick)
                m_options.setFlag(box, 0);
            for (int box : page.tick)
                m_options.setFlag(box, 1);
            m_out.writeLine(QStringLiteral(":next:") + page.caption);
        }
        // Each page walks the whole line-up again; without this reset the second page's total row
        // would start from the first page's sums.
        m_totals = StatVector{};

        qint16 computeMode = 0;
        QString subject = QStringLiteral("TEAM");
        // Must follow the box changes above, as the headings are chosen from headingOptions() as
        // it stands now.
        BuildStatHeadings(m_headings, computeMode, m_percentFactor, m_filterNumber, subject,
                          m_options.headingOptions(), m_r.launchFolder, m_r.headingMessages ? m_r.prompts : nullptr);
        // Switched off before setPage, the walk and the key, which all use this table, so these
        // codes also cannot keep a player's row alive in positiveSum.
        for (int code : PerGameCodes)
            m_headings.setOn(code, false);
        const bool hideZero = m_options.ticked(F::HideZero);
        m_out.setPage(m_headings, m_order, m_percentFactor, hideZero);

        const QString opponent = m_r.game.opponent;
        // The percentage starts again at 1 on every page; the suffix added during the walk tells
        // the pages apart.
        progress(1, QStringLiteral("Compiling game vs ") + opponent);
        writeHeadingBlock();
        walkLineup(page.statusSuffix, hideZero);
        for (const QString &line : BoxScore::legendLines(m_headings))
            m_out.writeLine(line);
    }

private:
    void progress(int percent, const QString &text)
    {
        if (m_r.progress)
            m_r.progress(percent, text);
    }

    // Runs after the boxes are set for the page, so the title names this page's category and not
    // the whole report's.
    void writeHeadingBlock()
    {
        const BoxScoreGame &g = m_r.game;
        m_out.writeLine(g.opponent);
        m_out.writeLine(headerLine(g));
        m_out.writeLine(typeLine(g));
        m_out.writeLine(QString());
        const QString title = BoxScore::reportTitle(m_options);
        if (!title.isEmpty())
            m_out.writeLine(title);
        // Written with or without a title, so a mix of categories that has no title leaves two
        // empty lines here.
        m_out.writeLine(QString());
        if (m_options.ticked(F::ScoreByPeriods) && m_r.printer) {
            for (const QString &line : BoxScore::scoreTable(g, *m_r.printer, m_r.measuringFont))
                m_out.writeLine(line);
        }
        for (const QString &line : notesLines(g.notes))
            m_out.writeLine(line);
        m_out.writeLine(QString());
        m_out.writeLine(QStringLiteral(":end:"));
        QStringList fixed{QStringLiteral("Player")};
        if (m_options.ticked(F::ShowNumbers))
            fixed << QStringLiteral("#");
        m_out.writeHeaderRow(fixed, m_options.ticked(F::Abbreviated));
    }

    void walkLineup(const QString &suffix, bool hideZero)
    {
        const QStringList &lineup = m_r.lineup;
        const int count = int(lineup.size());
        // An empty line-up gets no total row either; the page then goes straight from its header
        // row to the key.
        if (count == 0)
            return;
        const TeamLines &lines = *m_r.lines;
        const bool numbers = m_options.ticked(F::ShowNumbers);
        const QString progressText = QStringLiteral("Compiling game vs ") + m_r.game.opponent + QLatin1Char(':') + suffix;
        for (int i = 0; i < count; ++i) {
            // Cancel is looked at once per entry, before the entry's figures are loaded. Without
            // prompts ask() answers OK rather than Yes, so a cancel request is passed over and the
            // walk goes on.
            if (m_r.cancelRequested && m_r.cancelRequested() &&
                ask(QStringLiteral("Ok to Cancel"), Mb::YesNo) == Answer::Yes)
                throw Cancelled{};
            // Dividing by count + 1 leaves room for the closing step: three entries report 25, 50
            // and 75, and 100 follows after the loop.
            progress(int(NumText::roundHalfEven(double(i + 1) / double(count + 1) * 100)), progressText);

            const QString &entry = lineup.at(i);
            const int line = RosterLineOfListText(lines, entry.trimmed());
            if (line == 0) {
                // Nobody to credit: the entry is left out of the report.
                ask(QStringLiteral("Cannot find player ") + entry, Mb::OK);
                continue;
            }
            QString number, shown;
            GetNumberedPlayerName(lines, line, number, shown);
            const QString name = lines.PlayerNames.value(line);
            // The loader is called for every entry found, even one whose row is then left out, and
            // again for the same entry on each further page.
            StatVector game = m_r.entryStats ? m_r.entryStats(i, entry) : StatVector{};
            const QString label = numbers ? name + Tab + number : name;

            switch (entryKind(name, entry)) {
            case Entry::Opponents:
                if (!m_options.ticked(F::OpponentStats))
                    break;
                // Opponents and plays are computed with mode -1, players with mode 1; the total
                // row written at the end is meant for the players.
                compute(-1, game);
                m_out.writeLine(QString());
                m_out.writeStatRow(label, game);
                m_out.writeLine(QString());
                break;
            case Entry::Play:
                if (!m_playsAsked) {
                    m_playsAsked = true;
                    m_includePlays = ask(QStringLiteral("Do you want to include plays ?"), Mb::YesNo,
                                         QStringLiteral("Plays found in game")) == Answer::Yes;
                }
                if (!m_includePlays)
                    break;
                compute(-1, game);
                m_out.writeStatRow(label, game);
                break;
            case Entry::Player:
                // Comes before the zero test because that test reads the computed figures. A
                // player whose row is hidden has therefore still gone through ComputeStats
                // together with the totals.
                compute(1, game);
                if (!hideZero || positiveSum(m_headings, game))
                    m_out.writeStatRow(label, game);
                break;
            }
        }
        progress(100, QStringLiteral("Complete"));
        // Written even when every row above it was hidden or left out. The trailing tab fills the
        // number column, so the totals stay under their headings.
        m_out.writeStatRow(numbers ? QStringLiteral("Total for Game\t") : QStringLiteral("Total for Game"), m_totals);
    }

    void compute(qint16 mode, StatVector &game)
    {
        ComputeStats(mode, m_percentFactor, m_maxGames, m_filterNumber, m_headings, game, m_totals, m_compute,
                     m_r.prompts);
    }

    // Without prompts every question counts as answered OK, which no caller takes for a Yes: plays
    // are left out and nothing is cancelled.
    int ask(const QString &text, int style, const QString &title = QString())
    {
        return m_r.prompts ? m_r.prompts->msgBox(text, style, title) : Answer::OK;
    }

    // These three are references, so the request, its options and the page writer must outlive
    // this object.
    const BoxScoreRequest &m_r;
    ReportOptions &m_options;
    ReportPageWriter &m_out;
    ComputeOptions m_compute;
    StatOrder m_order;
    StatHead m_headings;
    StatVector m_totals{};
    double m_maxGames = 0;
    qint16 m_percentFactor = 1, m_filterNumber = 1;
    // The plays question is asked once a command; its answer holds for every later page.
    bool m_playsAsked = false, m_includePlays = false;
};

} // namespace

// Reads the boxes only; writePage changes them later. With Offensive the one category ticked, and
// Rushing and Passing under it, the plan has two pages, "Rushing" and "Passing". With Rushing
// alone it shrinks to the single unmarked page.
QList<BoxScorePage> BoxScore::planPages(const ReportOptions &o)
{
    if (!o.ticked(F::SeparateReports))
        return {BoxScorePage{}};
    const QList<int> categories{F::Offensive, F::Defensive, F::KickReturns, F::Kicking, F::Penalties};
    int ticked = 0;
    for (int box : categories)
        ticked += o.ticked(box) ? 1 : 0;

    QList<BoxScorePage> pages;
    struct Part {
        int box;
        const char *caption;
        const char *suffix;
    };
    // A category ticked alone: a page per ticked sub-category, the others cleared on each.
    auto split = [&](int category, const std::array<Part, 4> &parts) {
        // Holds the five categories and all four parts, so a page shows its own part even after
        // the page before ticked another.
        QList<int> untick = categories;
        for (const Part &part : parts)
            untick << part.box;
        for (const Part &part : parts) {
            if (o.ticked(part.box))
                pages << BoxScorePage{QLatin1String(part.caption), QLatin1String(part.suffix), untick,
                                      {category, part.box}};
        }
    };
    auto page = [&](const char *caption, const char *suffix, const QList<int> &tick) {
        pages << BoxScorePage{QLatin1String(caption), QLatin1String(suffix), categories, tick};
    };

    if (ticked == 1 && o.ticked(F::Offensive)) {
        split(F::Offensive, {{{F::Rushing, "Rushing", " Rushing"},
                              {F::Receiving, "Receiving", " Receiving"},
                              {F::Passing, "Passing", " Passing"},
                              {F::Other, "Other Offensive", " Other Off"}}});
    } else if (ticked == 1 && o.ticked(F::Kicking)) {
        split(F::Kicking, {{{F::Kickoff, "Kickoffs", " Kickoffs"},
                            {F::FieldGoal, "Field Goals", " Field Goals"},
                            {F::Pat, "PAT", " PAT"},
                            {F::Punt, "Punts", " Punts"}}});
    } else {
        // Also reached with no category ticked, which adds no page and returns the empty list, and
        // with a single category that has no parts to split, which ends as the unmarked page.
        if (o.ticked(F::Offensive))
            page("Offensive", " Offensive", {F::Offensive});
        if (o.ticked(F::Defensive))
            page("Defensive", " Defensive", {F::Defensive});
        // Four pages at most: with every category ticked the kicking game shares one.
        if (ticked == 5) {
            page("Kicking/Returns", " Kicking", {F::KickReturns, F::Kicking});
        } else {
            if (o.ticked(F::KickReturns))
                page("Kick Returns", " Kick Returns", {F::KickReturns});
            if (o.ticked(F::Kicking))
                page("Kicking", " Kicking", {F::Kicking});
        }
        if (o.ticked(F::Penalties))
            page("Penalties", " Penalties", {F::Penalties});
    }
    // The plain page carries no lists, and none are needed: the boxes as they stand already select
    // just this content.
    if (pages.size() == 1)
        return {BoxScorePage{}};
    return pages;
}

// Offensive with Rushing and Passing ticked on one page gives "Offensive Report: Rushing:
// Passing". The sub-categories add to the title only when Offensive is the one category ticked.
QString BoxScore::reportTitle(const ReportOptions &o)
{
    // One bit per category makes the switch an exact match, so a further ticked category leads to
    // the empty title. The loop needs the category constants to follow one another from Offensive
    // to Penalties.
    int mask = 0;
    for (int n = F::Offensive; n <= F::Penalties; ++n) {
        if (o.ticked(n))
            mask |= 1 << n;
    }
    switch (mask) {
    case 1 << F::Offensive: {
        QString title = QStringLiteral("Offensive Report");
        const std::pair<int, const char *> parts[] = {{F::Rushing, ": Rushing"},
                                                      {F::Receiving, ": Receiving"},
                                                      {F::Passing, ": Passing"},
                                                      {F::Other, ": Other Offense"}};
        for (const auto &[box, text] : parts) {
            if (o.ticked(box))
                title += QLatin1String(text);
        }
        return title;
    }
    case 1 << F::Defensive:
        return QStringLiteral("Defensive Report");
    case 1 << F::KickReturns:
        return QStringLiteral("Kick Return Report");
    case 1 << F::Kicking:
        return QStringLiteral("Kicking Report");
    case (1 << F::KickReturns) | (1 << F::Kicking):
        return QStringLiteral("Kicking/Return Report");
    case 1 << F::Penalties:
        return QStringLiteral("Penalty Report");
    default:
        return QString();
    }
}

PrintFont BoxScore::measuringFont(const QString &dataFolder)
{
    PrintFont font;
    font.name = QStringLiteral("Arial");
    font.size = 10.3;
    font.bold = true;
    const QString folder = FileNames::withSlash(dataFolder);
    const QString name = ViewerSettingsFile::fileName();
    if (folder.isEmpty() || !FileNames::existsNoCase(folder, name))
        return font;
    ViewerSettings settings;
    // Seeded with the fallback, so a value the read does not set keeps it.
    settings.heading = ViewerFont{font.name, font.size, font.bold, font.italic, font.underline};
    int linesRead = 0;
    ViewerSettingsFile file;
    // The fallback font is overwritten only below this test, so a failed or short read cannot
    // leave a mixture of the two fonts.
    if (!file.read(FileNames::find(folder, name), settings, linesRead) || linesRead < 5)
        return font;
    font.name = settings.heading.name;
    font.size = settings.heading.size;
    font.bold = settings.heading.bold;
    font.italic = settings.heading.italic;
    font.underline = settings.heading.underline;
    return font;
}

QStringList BoxScore::scoreTable(const BoxScoreGame &g, PrintSurface &surface, const PrintFont &font)
{
    auto points = [&g](int box) { return NumText::Val(g.runsGiven[size_t(box)]); };
    // Only the period boxes decide whether there is a table: final scores entered without points
    // by period give none.
    double sum = 0;
    for (int box = 3; box <= 14; ++box)
        sum = NumText::roundHalfEven(sum + points(box));
    if (sum <= 0)
        return {};
    // Keeps the last period in which the two sides' points add up to more than 0; empty periods
    // before it still get a column. Points in the 1st (boxes 3 and 4) and the 4th (boxes 9 and 10)
    // alone give four columns.
    int periods = 0;
    for (int k = 1; k <= 6; ++k) {
        if (points(2 * k + 1) + points(2 * k + 2) > 0)
            periods = k;
    }

    surface.setFont(font);
    // Leading blanks go first, since they would shift the name and count towards the width; the
    // padding below is added on the right.
    std::array<QString, 3> names{QStringLiteral("Team"), trimLeft(g.opponent), trimLeft(g.ownTeam)};
    double widest = 0;
    for (const QString &name : names)
        widest = std::max(widest, surface.TextWidth(name));
    for (QString &name : names) {
        // Bounded, for a font whose blank has no width.
        for (int blanks = 0; blanks < 1000 && surface.TextWidth(name) < widest; ++blanks)
            name += QLatin1Char(' ');
    }

    static const char *const labels[6] = {"1st", "2nd", "3rd", "4th", "OT1", "OT2"};
    QString header = names[0] + Tab + QStringLiteral("Final\t#Pos\tTime\t");
    for (int k = 1; k <= periods; ++k)
        header += QLatin1String(labels[k - 1]) + Tab;
    // side 0 the opponent's boxes (odd), 1 the own club's (even).
    auto row = [&](int side) {
        QString line = names[size_t(side == 0 ? 1 : 2)] + Tab + (side == 0 ? g.runsGiven[0] : g.ourScore) + Tab +
                       trimRight(g.runsGiven[size_t(15 + side)]) + Tab + trimRight(g.runsGiven[size_t(17 + side)]) + Tab;
        for (int k = 1; k <= periods; ++k)
            line += trimRight(g.runsGiven[size_t(2 * k + 1 + side)]) + Tab;
        return line;
    };
    // The visiting team comes first: the own club when it plays away, otherwise the opponent. A
    // game with no side chosen is listed like a home game.
    if (g.side == BoxScoreGame::Side::Away)
        return {header, row(1), row(0)};
    return {header, row(0), row(1)};
}

QStringList BoxScore::legendLines(const StatHead &headings)
{
    QStringList lines{QStringLiteral(":KEY:")};
    QString line;
    int entries = 0;
    for (int code = 1; code <= 260; ++code) {
        if (!headings.isOn(code))
            continue;
        // A full line is stored only when a fourth entry needs room, so the last line, full or
        // not, is left for the code after the loop and three entries leave no empty line behind.
        if (entries > 0 && entries % 3 == 0) {
            lines << line;
            line.clear();
        }
        const QString entry = QLatin1Char('[') + headings.shortHeading(code) + QStringLiteral("] ") +
                              headings.longHeading(code);
        // Shorter entries get more tabs so that the columns line up: "[Att] Attempts" has 14
        // characters and gets two, one of 12 or fewer gets three, one of 18 or more gets one.
        const int tabs = entry.size() <= 12 ? 3 : entry.size() <= 17 ? 2 : 1;
        line += entry + QString(tabs, QLatin1Char('\t'));
        ++entries;
    }
    // With no heading shown this stores an empty line between the two markers.
    lines << line << QStringLiteral(":ENDKEY:");
    return lines;
}

BoxScoreResult WriteBoxScore(const BoxScoreRequest &request)
{
    BoxScoreResult result;
    // The outcome is already Failed by default, so only the number is set. Neither the file nor
    // the boxes have been touched yet.
    if (!request.options || !request.lines) {
        result.errorNumber = RunError::InternalError;
        return result;
    }
    // Declared outside the try block, so the boxes are still in their page state while a failure
    // is handled and are put back when the function ends.
    const PlanBoxesKept kept(*request.options);
    TextFileWriter file;
    try {
        file.openOrThrow(request.path);
        ReportPageWriter out(&file, nullptr);
        BoxScoreWriter writer(request, out);
        // The plan is made whole before the first page runs; made page by page, it would read
        // boxes that the writer has already changed.
        for (const BoxScorePage &page : BoxScore::planPages(*request.options))
            writer.writePage(page);
        // Written is set only after the commit, so a commit that throws is reported as Failed with
        // its error number.
        file.commitOrThrow();
        result.outcome = BoxScoreResult::Outcome::Written;
    } catch (const Cancelled &) {
        // Thrown from inside the walk, with part of a page already written; the error number stays
        // 0, as a cancel is no failure.
        file.cancel();
        result.outcome = BoxScoreResult::Outcome::Cancelled;
    } catch (const RunError &error) {
        file.cancel();
        result.outcome = BoxScoreResult::Outcome::Failed;
        result.errorNumber = error.number();
    }
    return result;
}
