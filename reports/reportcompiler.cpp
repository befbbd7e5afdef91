#include "reports/reportcompiler.h"

#include "platform/bytechunks.h"
#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/orderedjobs.h"
#include "platform/asker.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "reports/gameselection.h"
#include "reports/leaguesummary.h"
#include "reports/reportpagewriter.h"
#include "reports/reportrows.h"
#include "stats/computestats.h"
#include "stats/stathead.h"
#include "stats/statorder.h"
#include "team/gamelistfile.h"
#include "team/playerstatfile.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString CR = QStringLiteral("\r");
const QString NoGameData = QStringLiteral("NO GAME DATA AVAILABLE") + CR + CR
    + QStringLiteral("Select <Games> to add/edit game data");

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString noDataMessage(const QString &who)
{
    return QStringLiteral("There is no data for ") + who + CR + CR
        + QStringLiteral("Press the [GAMES] button to add data") + CR + CR
        + QStringLiteral("If you created this team on another computer you need to copy all the player "
                         "datafiles using the Backup Team button");
}

// The sections a "Separate Reports" compile splits into, one page each.
enum Section {
    Offensive, Rushing, Receiving, Passing, OtherOffense, Defensive, KickingReturns, KickReturns,
    Kicking, Kickoffs, FieldGoals, Pats, Punts, Penalties
};

struct SectionText {
    const char *marker;
    const char *caption;
};

const SectionText SectionTexts[] = {
    {":next:Offensive", " : Offensive"},     {":next:Rushing", " : Rushing"},
    {":next:Receiving", " : Receiving"},     {":next:Passing", " : Passing"},
    {":next:Other Offense", " : Other Off"}, {":next:Defensive", " : Defensive"},
    {":next:Kicking/Returns", " : Kicking"}, {":next:Kick Returns", " : Kick Return"},
    {":next:Kicking", " : Kicking"},         {":next:Kickoffs", " : Kickoffs"},
    {":next:Field Goals", " : Field Goals"}, {":next:PAT", " : PAT"},
    {":next:Punts", " : Punts"},             {":next:Penalties", " : Penalties"},
};

// The page plan of a split report: per section and sub-section 0 not chosen, 1 still to write, 2
// written. Each page ticks the boxes of its section alone.
class PagePlan {
public:
    explicit PagePlan(ReportOptions &options) : m_options(options) {}

    // Works out the pages; 1 without "Separate Reports", in the league summary, or when the
    // boxes give one section (the boxes then stay as they are).
    int plan(bool league)
    {
        const auto &f = m_options.flags;
        if (league || f[ReportOptions::SeparateReports] != 1)
            return 1;
        for (int n = 0; n <= 4; ++n)
            m_main[size_t(n)] = f[size_t(n)] == 1 ? 1 : 0;
        const bool off = m_main[0], def = m_main[1], kr = m_main[2], kick = m_main[3], pen = m_main[4];
        int pages = off + def + ((kr && kick && pen) ? 2 : kr + kick + pen);
        if (off && !def && !kr && !kick && !pen)
            pages = markParts(m_offParts, ReportOptions::Rushing);
        else if (kick && !off && !def && !kr && !pen)
            pages = markParts(m_kickParts, ReportOptions::Kickoff);
        m_split = pages > 1;
        return pages;
    }

    bool split() const { return m_split; }

    // Ticks the boxes of the next page's section and gives it.
    Section next()
    {
        auto &o = m_options;
        for (int n = 0; n <= 4; ++n)
            o.setFlag(n, 0);
        const bool others = m_main[1] || m_main[2] || m_main[3] || m_main[4];
        if (m_main[0] == 1) {
            o.setFlag(ReportOptions::Offensive, 1);
            if (others) {
                m_main[0] = 2;
                return Offensive;
            }
            return Section(Rushing + nextPart(m_offParts, ReportOptions::Rushing, m_main[0]));
        }
        if (m_main[1] == 1) {
            m_main[1] = 2;
            o.setFlag(ReportOptions::Defensive, 1);
            return Defensive;
        }
        if (m_main[2] == 1 && m_main[3] == 1 && m_main[4] == 1) {
            m_main[2] = m_main[3] = 2;
            o.setFlag(ReportOptions::KickReturns, 1);
            o.setFlag(ReportOptions::Kicking, 1);
            return KickingReturns;
        }
        if (m_main[2] == 1) {
            m_main[2] = 2;
            o.setFlag(ReportOptions::KickReturns, 1);
            return KickReturns;
        }
        if (m_main[3] == 1) {
            o.setFlag(ReportOptions::Kicking, 1);
            if (m_main[0] || m_main[1] || m_main[2] || m_main[4]) {
                m_main[3] = 2;
                return Kicking;
            }
            return Section(Kickoffs + nextPart(m_kickParts, ReportOptions::Kickoff, m_main[3]));
        }
        m_main[4] = 2;
        o.setFlag(ReportOptions::Penalties, 1);
        return Penalties;
    }

private:
    int markParts(std::array<int, 4> &parts, int firstBox)
    {
        int count = 0;
        for (int n = 0; n < 4; ++n) {
            parts[size_t(n)] = m_options.flags[size_t(firstBox + n)] == 1 ? 1 : 0;
            count += parts[size_t(n)];
        }
        return count;
    }

    // Unticks the section's parts, ticks the first one still to write and gives its index.
    int nextPart(std::array<int, 4> &parts, int firstBox, int &mainState)
    {
        for (int n = 0; n < 4; ++n)
            m_options.setFlag(firstBox + n, 0);
        int chosen = 3;
        for (int n = 0; n < 4; ++n) {
            if (parts[size_t(n)] == 1) {
                chosen = n;
                break;
            }
        }
        parts[size_t(chosen)] = 2;
        m_options.setFlag(firstBox + chosen, 1);
        bool left = false;
        for (int n = 0; n < 4; ++n)
            left = left || parts[size_t(n)] == 1;
        if (!left)
            mainState = 2;
        return chosen;
    }

    ReportOptions &m_options;
    std::array<int, 5> m_main{};
    std::array<int, 4> m_offParts{};
    std::array<int, 4> m_kickParts{};
    bool m_split = false;
};

// How the roster walk of a page ended.
enum class PassEnd {
    Done,      // every line read
    Cancelled, // the user cancelled; the report is not shown
    NoData,    // a player's report without his stat file; not shown
    DataError, // a stat file could not be read to its end; the report so far is shown
};

class Compiler {
public:
    Compiler(const CompileRequest &request, CompileResult &result)
        : m_request(request), m_result(result), m_options(*request.options), m_lines(*request.lines)
    {
    }

    void run();

private:
    int message(const QString &text, int style = Mb::OK, const QString &title = QString())
    {
        return m_request.prompts ? m_request.prompts->msgBox(text, style, title) : Answer::OK;
    }
    void runError(int number)
    {
        if (m_request.runError)
            m_request.runError(number);
    }

    // One page of the report: its section, headings and sink, and its running totals. The
    // first page writes straight into the output; later ones collect their lines until the
    // roster has been read, so each stat file is read once however many pages there are.
    // Players' rows are made apart (see PlayerSlot) and taken in here in roster order.
    // Lines written alike on many blocks, as text and encoded (ReportPageWriter::writeEncodedLines).
    struct EncodedLines {
        QStringList lines;
        QByteArray bytes;
        void set(const QStringList &text)
        {
            lines = text;
            bytes.clear();
            for (const QString &line : text)
                AppendEncodedLine(bytes, line);
        }
    };
    struct Page {
        QString marker; // the ":next:" line of a split report's section
        StatHead headings;
        qint16 percentFactor = 1, filterPatPoints = 1;
        QString title;
        std::optional<ComputeHeadings> compute;
        int computeSource = 0; // the first page whose compute inputs are the same as this one's
        QStringList lines; // a later page's lines (league summary)
        ByteChunks bytes; // a later page's lines, encoded (report page file)
        std::optional<ReportPageWriter> writer;
        EncodedLines blockTail; // a player's block heading after his name: the title and ":end:"
        StatVector teamTotal{};
        OthersGroup others;
    };
    // What a game number stands for in this report: skipped, or the row label a player's
    // block shows (the game number's text and the game's label).
    struct GameLabel {
        bool set = false;
        bool skipped = false;
        QString rowLabel;
        QByteArray rowName; // the label as its rows write it (ReportPageWriter::EncodedRowName)
    };
    GameLabel gameLabel(const QString &numberText, qint64 number, bool blocks) const;

    // One player's stat file read and worked out for every page apart from the report, so that
    // several players are read at once, each into a slot of his own; the report then takes the
    // slots in roster order (takePlayer), and only then does the user hear of him.
    //
    // A message that names the game number text read last, before the player's first game
    // header, names the text the files before his left, which only the report knows (they may
    // have been read on other threads): it goes between `text` and `tail` when he is taken.
    struct Message {
        QString text;
        int style = Mb::OK;
        QString title;
        bool namesGameBefore = false;
        QString tail;
    };
    struct SlotPage {
        ByteChunks bytes{qsizetype(8) << 10}; // his lines on this page, encoded (report page file)
        QStringList lines; // the same for a league summary
        std::optional<ReportPageWriter> writer;
        StatVector total{}; // his totals, on a page that works out its own figures
    };
    struct PlayerSlot {
        QString rowName;
        RosterSplit roster;
        EntryKind kind = EntryKind::Player;
        bool noFile = false;
        int games = 0;
        bool computed = false; // games went through the arithmetic (the extra-point values were used)
        bool dataProblem = false;
        double maxGames = 0;
        int failure = 0;       // the error of a file that could not be read to its end, and its message
        Message failureMessage;
        std::vector<Message> messages; // what the user is told while he is read, in order
        // The game number text of his last game header, when his file has one: the text that
        // the files after his go on from.
        bool readGameHeader = false;
        QString gameNumberText;
        std::vector<SlotPage> pages;
    };
    // Where a page's game rows come from: the writer, the games' figures and, for figures
    // shared with other pages, the page's own points.
    struct PageRows {
        ReportPageWriter *writer;
        StatVector *games;
        const float *points;
    };
    // Room a worker reads and works in, kept from player to player. Codes other than those of
    // a game line stay 0 in the read cells.
    struct ReadRoom {
        bool set = false;
        QVector<StatVector> readCells;
        EncodedLines heading; // the player's block heading
        QVector<bool> readSteady; // by game: whether every cell read is steady
        std::vector<const GameLabel *> readGames; // each read game's label, in gameLabels or otherLabels
        std::deque<GameLabel> otherLabels; // of the player being read: games not named in their plain form
        QVector<StatVector> workGames;
        std::vector<QVector<StatVector>> pageGames; // by page: his computed game rows, on a page that works out its own figures
        // By page: whether its game rows are workGames with the page's own points, and those points.
        std::vector<char> pageFromWork;
        std::vector<QVector<float>> pagePoints;
        QString gameNumberText; // of the file being read, once it has a game header
        QVector<GameLabel> gameLabels; // by game number; see setGameNumberText
        ComputeOptions compute;        // the compile's, its extra-point values settled
        std::vector<PageCompute> shared; // computePages' room
        std::vector<size_t> sharedPages;
        std::vector<PageRows> pageRows; // writePlayerPages' room
    };

    // The game number text after a game line's bar becomes `text`; gives the number when the
    // text is its plain form (digits, no leading 0), else 0.
    static qint64 setGameNumberText(QString &text, QByteArrayView bytes);

    bool buildHeadings();
    void addPage(const QString &marker);
    void writeTeamHeading(Page &page);
    // A player's block heading lines up to the page's own: the subject, then his name.
    void setPlayerHeading(EncodedLines &heading, const QString &rowName, const QString &number) const;
    void writePlayerHeading(ReportPageWriter &w, const Page &page, const EncodedLines &heading) const;
    bool chosen(int line) const;
    PassEnd rosterPass(const QString &progressText);
    // A slot's writers: into rows of its own, or with `direct` (no threads) straight into the
    // report's, so that his rows need no copying.
    void setUpSlot(PlayerSlot &slot, bool direct);
    // What a worker does: reads nothing but the player's file and the report's settings, and
    // writes nothing but his slot.
    void readPlayer(PlayerSlot &slot, ReadRoom &room, int line) const;
    void computePages(PlayerSlot &slot, ReadRoom &room, int gameCount, bool gameFigures) const;
    // One page's heading and game rows, and with `complete` his totals there.
    void writePlayer(PlayerSlot &slot, ReadRoom &room, size_t page, bool complete) const;
    // Every page of a player read to his file's end.
    void writePlayerPages(PlayerSlot &slot, ReadRoom &room) const;
    void writePlayerTotals(PlayerSlot &slot, size_t page) const;
    // The player's messages, lines and totals into the report.
    PassEnd takePlayer(PlayerSlot &slot);
    QString messageText(const Message &m) const
    {
        return m.namesGameBefore ? m.text + m_gameNumberText + m.tail : m.text;
    }
    // A team report counts a cut or traded player in the Others row, not in a row of his own.
    bool amongOthers(const RosterSplit &roster) const
    {
        return m_team && IsCutOrTraded(roster.position) && m_options.flags[ReportOptions::GroupCut] == 1;
    }
    void finishPage(Page &page);

    const CompileRequest &m_request;
    CompileResult &m_result;
    ReportOptions &m_options;
    const TeamLines &m_lines;

    QString m_subject, m_mode;
    bool m_league = false, m_plays = false, m_team = false;
    QString m_stem, m_teamName, m_year;
    StatHead m_headings;
    StatOrder m_order;
    qint16 m_percentFactor = 1, m_filterPatPoints = 1;
    ComputeOptions m_compute;
    ComputeOptions m_settledCompute; // the same, settled beforehand for the workers
    QString m_blockHeading, m_blockFilter; // a player block's heading line around his name
    QStringList m_blockCells;              // and the fixed cells of its header row
    double m_maxGames = 0;
    GameRowLabels m_labels;
    ReportRecord m_record;
    QString m_filter;
    TextFileWriter *m_file = nullptr;
    std::vector<std::unique_ptr<Page>> m_pages;
    QStringList m_leagueLines;
    QStringList m_missingPlayers;
    // The text after the bar of the last game header read, in roster order, over the whole
    // compile: a file's messages before its own first game header name it.
    QString m_gameNumberText;
};

bool Compiler::buildHeadings()
{
    HeadingOptions heading = m_options.headingOptions();
    if (m_league)
        heading.setBox(HeadingOptions::Percentages, 1);
    qint16 columns = 0;
    QString subject = m_subject;
    BuildStatHeadings(m_headings, columns, m_percentFactor, m_filterPatPoints, subject, heading,
                      m_request.launchFolder, m_request.prompts);
    if (m_league) {
        for (int code = 1; code <= 260; ++code)
            m_headings.setOn(code, true);
    }
    return subject != QLatin1String("0");
}

void Compiler::run()
{
    m_subject = m_result.subject;
    m_mode = m_result.mode;
    m_league = m_mode == QLatin1String("LEAGUE");
    m_plays = m_mode == QLatin1String("plays");
    m_team = m_subject == QLatin1String("TEAM");
    m_teamName = m_lines.PlayerNames.value(1);
    m_year = m_lines.key(1);

    // Selection texts.
    m_filter = FilterLabel::gameTypePart(m_options.gameTypes);
    const QString gameTypes = m_filter;
    const QString homeAway = FilterLabel::homeAwayPart(m_options);
    m_result.filter = m_filter;

    // Headings and order.
    if (!buildHeadings() && !m_league) {
        m_result.subject = QStringLiteral("0");
        return;
    }
    LoadStatOrder(m_order, m_request.launchFolder);
    if (m_league) {
        for (int position = 1; position <= 260; ++position)
            m_order.codes[size_t(position)] = qint16(position);
    }
    m_compute = m_options.computeOptions(m_request.kickedPatPoints, m_request.runPassPatPoints);

    // The game list must be there before anything is written.
    m_stem = m_request.teamFileName.section(QLatin1Char('.'), 0, 0);
    // Under the name the game window writes it by, so that it opens without a look through
    // the folder; another letter case is still found.
    const QString gamesFileName = m_stem + QStringLiteral(".gam");
    if (!FileNames::isPlainFileName(gamesFileName)) {
        runError(RunError::BadFileName);
        return;
    }
    GameList games;
    const FileStatus gameStatus = GameListFile(m_request.dataFolder + gamesFileName).readGameHeads(games);
    if (!gameStatus) {
        // The team's folder taken away since the team was opened (a stick pulled out, the folder
        // moved) holds the games all the same: no game list there is no team without games.
        if (!QFileInfo(m_request.dataFolder).isDir()) {
            message(QStringLiteral("Problem or cannot locate file ") + m_request.dataFolder + QLatin1Char(' ')
                    + gamesFileName + CR + CR + QStringLiteral("Please check disk and try again"));
        } else if (games.entries.isEmpty()) {
            message(NoGameData);
        } else {
            runError(gameStatus.number);
            message(QStringLiteral("Possible Problem with Game # ") + NumText::Str(int(games.entries.size()) + 1)
                        + CR + CR + QStringLiteral("Make a change to the game data and then resave to clear"),
                    Mb::OK | Mb::Exclamation);
        }
        return;
    }

    // Output file. The report page file is replaced only when the compile commits it. It is
    // made again from the team's files on every compile, so the commit does not wait for the disk.
    const QString outName = m_stem + (m_league ? QStringLiteral(".lea") : QStringLiteral(".sts"));
    const QString outPath = FileNames::find(m_request.dataFolder, outName);
    TextFileWriter file;
    if (outPath.isEmpty() || (!m_league && !file.open(outPath, TextFileWriter::Mode::ReplaceOverSpare))) {
        runError(outPath.isEmpty() ? RunError::BadFileName : file.errorNumber());
        return;
    }
    m_file = m_league ? nullptr : &file;
    if (m_league)
        m_leagueLines.append(LeagueSummary::headLine(m_teamName, m_request.today));

    // Game selection.
    GameSelector selector(m_options, gameTypes, m_request.prompts);
    selector.select(games.entries, m_labels, m_record);
    if (selector.dateWarningShown())
        m_options.dateWarningMark = QStringLiteral("T");
    if (games.cutShort)
        message(QStringLiteral("Problem with file ") + m_request.dataFolder + gamesFileName);
    m_filter += FilterLabel::datePart(m_options);

    // Page plan; the boxes it changes are put back however the compile ends.
    const auto savedFlags = m_options.flags;
    PagePlan plan(m_options);
    const int pages = plan.plan(m_league);

    m_filter += homeAway;
    for (int page = 0; page < pages; ++page) {
        if (plan.split()) {
            // Each page shows the stats of its own report kinds, under the same headings.
            const Section section = plan.next();
            MarkStatHeadings(m_headings, m_options.headingOptions());
            addPage(QLatin1String(SectionTexts[section].marker));
        } else {
            addPage(QString());
        }
    }
    PassEnd end = rosterPass(QStringLiteral("Compiling data for ") + m_subject);
    if (end == PassEnd::Done) {
        for (const auto &page : m_pages)
            finishPage(*page);
        // The later pages follow the first in the output.
        for (size_t n = 1; n < m_pages.size(); ++n) {
            m_leagueLines += m_pages[n]->lines;
            const ByteChunks &bytes = m_pages[n]->bytes;
            for (int piece = 0; piece < bytes.pieceCount(); ++piece)
                file.writeEncoded(bytes.piece(piece));
        }
    }
    for (int n = 0; n < ReportOptions::FlagCount; ++n) {
        if (n <= ReportOptions::Penalties || (n >= ReportOptions::Rushing && n <= ReportOptions::Punt))
            m_options.flags[size_t(n)] = savedFlags[size_t(n)];
    }
    m_result.filter = m_filter;

    if (!m_missingPlayers.isEmpty())
        message(noDataMessage(m_missingPlayers.join(QStringLiteral(", "))));

    // End of the output: a cancelled or refused report is not shown, and the report file keeps
    // the last report whole (a page file cut off part way is no report to open or print); a
    // league summary is stored encoded only when its compile got to the end section.
    const bool show = end == PassEnd::Done || end == PassEnd::DataError;
    FileStatus status;
    if (m_league) {
        status = show ? LeagueSummary::writeStored(outPath, m_leagueLines)
                      : LeagueSummary::writePlain(outPath, m_leagueLines);
    } else if (show && !file.commit()) {
        status = {file.errorNumber(), file.errorString()};
    }
    if (!status) {
        runError(status.number);
        return;
    }
    m_result.written = show;
    m_result.cancelled = end == PassEnd::Cancelled;
    if (show)
        m_result.path = outPath;
}

void Compiler::addPage(const QString &marker)
{
    auto page = std::make_unique<Page>();
    Page &p = *page;
    p.marker = marker;
    p.headings = m_headings;
    p.percentFactor = m_percentFactor;
    p.filterPatPoints = m_filterPatPoints;
    p.title = ReportPageWriter::reportTitle(m_options);
    p.compute.emplace(p.headings);
    p.computeSource = int(m_pages.size());
    for (size_t n = 0; n < m_pages.size(); ++n) {
        const Page &q = *m_pages[n];
        if (*q.compute == *p.compute && q.percentFactor == p.percentFactor && q.filterPatPoints == p.filterPatPoints) {
            p.computeSource = int(n);
            break;
        }
    }
    if (m_pages.empty())
        p.writer.emplace(m_file, m_file ? nullptr : &m_leagueLines);
    else if (m_file)
        p.writer.emplace(&p.bytes);
    else
        p.writer.emplace(nullptr, &p.lines);
    if (!marker.isEmpty())
        p.writer->writeLine(marker);
    p.writer->setPage(p.headings, m_order, p.percentFactor, m_options.ticked(ReportOptions::HideZero));
    m_pages.push_back(std::move(page));
    if (m_team)
        writeTeamHeading(p);
}

void Compiler::writeTeamHeading(Page &page)
{
    ReportPageWriter &w = *page.writer;
    if (m_league) {
        w.writeLine(LeagueSummary::recordLine(m_teamName, m_year, m_record));
        return;
    }
    w.writeLine(m_plays ? QStringLiteral("Play Summary") : QStringLiteral("TEAM"));
    w.writeLine(ReportPageWriter::replaceHeadingTokens(m_request.reportHeading, m_year, m_teamName)
                + QStringLiteral(" (") + m_filter + QLatin1Char(')'));
    w.writeLine(ReportPageWriter::recordLine(m_record));
    if (!page.title.isEmpty())
        w.writeLine(page.title);
    w.writeLine(QStringLiteral(":end:"));
    QStringList fixed{QStringLiteral("Player")};
    if (m_options.ticked(ReportOptions::ShowNumbers))
        fixed << QStringLiteral("#");
    w.writeHeaderRow(fixed, m_options.ticked(ReportOptions::Abbreviated));
}

void Compiler::setPlayerHeading(EncodedLines &lines, const QString &rowName, const QString &number) const
{
    QString heading;
    heading.reserve(m_blockHeading.size() + rowName.size() + number.size() + m_blockFilter.size() + 3);
    heading += m_blockHeading;
    heading += rowName;
    if (m_options.ticked(ReportOptions::ShowNumbers)) {
        heading += QStringLiteral(" #");
        heading += number;
        heading += QLatin1Char(' ');
    }
    heading += m_blockFilter;
    lines.set({m_subject, heading});
}

void Compiler::writePlayerHeading(ReportPageWriter &w, const Page &page, const EncodedLines &heading) const
{
    w.writeEncodedLines(heading.lines, heading.bytes);
    w.writeEncodedLines(page.blockTail.lines, page.blockTail.bytes);
    w.writeHeaderRow(m_blockCells, m_options.ticked(ReportOptions::Abbreviated));
}

// Whether the report reads this roster line.
bool Compiler::chosen(int line) const
{
    const QString rowName = m_lines.PlayerNames.value(line);
    const EntryKind kind = EntryKindOf(rowName);
    if (m_team && kind == EntryKind::Opponents && m_options.flags[ReportOptions::OpponentStats] == 0)
        return false;
    if (m_plays != (kind == EntryKind::Play))
        return false;
    if (m_team && m_options.flags[ReportOptions::ShowCoaches] == 0
        && IsCoach(SplitRosterInfo(m_lines.PlayerRosterInfo.value(line)).rest))
        return false;
    return m_team || m_subject == QLatin1String("ALL")
           || withoutLeadingBlanks(rowName) == withoutLeadingBlanks(m_subject);
}

PassEnd Compiler::rosterPass(const QString &progressText)
{
    const int count = m_lines.TeamLineCount;
    // The lines to read are known beforehand, so their files are read on worker threads a few
    // players ahead of the one the report takes.
    std::vector<int> lines;
    for (int i = 3; i <= count; ++i) {
        if (chosen(i))
            lines.push_back(i);
    }
    // A player's report for a name on no roster line has nothing to show, as one without a file.
    if (lines.empty() && !m_team && !m_league && m_subject != QLatin1String("ALL")) {
        message(noDataMessage(m_subject));
        return PassEnd::NoData;
    }
    m_settledCompute = m_compute;
    SettleExtraPointValues(m_settledCompute);
    // What every player's block heading shares.
    m_blockHeading = m_year + QLatin1Char(' ') + m_teamName + QStringLiteral(" Stats for ");
    m_blockFilter = QStringLiteral(" (") + m_filter + QLatin1Char(')');
    m_blockCells = QStringList{QStringLiteral("GAME")};
    if (m_options.ticked(ReportOptions::ShowGameTypes))
        m_blockCells << QStringLiteral("Type");
    // Every player's writers of a page take its columns and header row from the page's own.
    if (!m_team && !m_league) {
        for (const auto &page : m_pages) {
            page->writer->prepareHeaderRow(m_blockCells, m_options.ticked(ReportOptions::Abbreviated));
            QStringList tail;
            if (!page->title.isEmpty())
                tail << page->title;
            tail << QStringLiteral(":end:");
            page->blockTail.set(tail);
        }
    }
    // Threads pay for their start only when there is a fair amount to read: a thousand games
    // in all. A job reads a run of players, so that the threads hand over work some
    // sixteen times a thread, or every sixteen players, rather than once a player.
    const int total = int(lines.size());
    const qint64 games = qint64(total) * std::max<qint64>(1, m_labels.size());
    const int threads = m_request.readThreads >= 0 ? std::min(m_request.readThreads, total)
                        : games >= 1000                ? OrderedJobs::threadsFor(total)
                                                       : 0;
    const int batch = threads ? std::clamp(total / (threads * 16), 1, 16) : 1;
    const int jobCount = (total + batch - 1) / batch;
    const int slotCount = std::max(1, 3 * threads);
    // The slots, and one room a worker thread and one for this thread, which reads a player
    // itself when no thread has begun him yet. Letting go of them all (a few thousand pieces
    // of memory) is left to a thread the jobs no longer need, once they have stopped, so the
    // report goes on at once.
    struct PassRoom {
        std::vector<std::vector<std::unique_ptr<PlayerSlot>>> read;
        std::vector<ReadRoom> rooms;
    };
    auto passRoom = std::make_shared<PassRoom>();
    passRoom->read.resize(size_t(slotCount));
    passRoom->rooms.resize(size_t(threads + 1));
    std::vector<std::vector<std::unique_ptr<PlayerSlot>>> &read = passRoom->read;
    std::vector<ReadRoom> &rooms = passRoom->rooms;
    const auto letGo = qScopeGuard([&passRoom] { RunOnIdleWorker([held = std::move(passRoom)] {}); });
    OrderedJobs jobs(jobCount, slotCount, threads, [&](int job, int slot, int worker) {
        ReadRoom &room = rooms[size_t(worker)];
        if (!room.set) {
            room.pageGames.resize(m_pages.size());
            room.pageFromWork.resize(m_pages.size());
            room.pagePoints.resize(m_pages.size());
            room.compute = m_settledCompute;
            room.set = true;
        }
        std::vector<std::unique_ptr<PlayerSlot>> &players = read[size_t(slot)];
        const int first = job * batch, end = std::min(total, first + batch);
        for (int n = first; n < end; ++n) {
            if (players.size() <= size_t(n - first))
                players.push_back(nullptr);
            std::unique_ptr<PlayerSlot> &s = players[size_t(n - first)];
            if (!s) {
                s = std::make_unique<PlayerSlot>();
                setUpSlot(*s, threads == 0);
            }
            readPlayer(*s, room, lines[size_t(n)]);
        }
    });

    int next = 0, slot = 0;
    for (int i = 3; i <= count; ++i) {
        if (m_request.progress) {
            const int percent = int(NumText::roundHalfEven(double(i) / count * 100));
            if (m_request.progress(percent, progressText))
                return PassEnd::Cancelled;
        }
        if (next == total || lines[size_t(next)] != i)
            continue;
        const int job = next / batch;
        if (next % batch == 0)
            slot = jobs.take(job);
        const PassEnd end = takePlayer(*read[size_t(slot)][size_t(next % batch)]);
        ++next;
        if (next % batch == 0 || next == total)
            jobs.release(job);
        if (end != PassEnd::Done)
            return end;
    }
    return PassEnd::Done;
}

void Compiler::setUpSlot(PlayerSlot &slot, bool direct)
{
    slot.pages.resize(m_pages.size());
    for (size_t n = 0; n < m_pages.size(); ++n) {
        SlotPage &page = slot.pages[n];
        Page &into = *m_pages[n];
        if (direct && n == 0)
            page.writer.emplace(m_file, m_file ? nullptr : &m_leagueLines);
        else if (m_file)
            page.writer.emplace(direct ? &into.bytes : &page.bytes);
        else
            page.writer.emplace(nullptr, direct ? &into.lines : &page.lines);
        page.writer->setPageFrom(*into.writer);
    }
}

// Reads the player's stat file once, then writes what every page makes of his games. A file
// that cannot be read to its end ends the report after the first page's rows of the games
// read before the failure.
void Compiler::readPlayer(PlayerSlot &slot, ReadRoom &room, int line) const
{
    slot.rowName = m_lines.PlayerNames.value(line);
    slot.kind = EntryKindOf(slot.rowName);
    slot.roster = SplitRosterInfo(m_lines.PlayerRosterInfo.value(line));
    slot.noFile = false;
    slot.games = 0;
    slot.computed = false;
    slot.dataProblem = false;
    slot.maxGames = 0;
    slot.failure = 0;
    slot.failureMessage = Message();
    slot.messages.clear();
    slot.readGameHeader = false;
    slot.gameNumberText.clear();
    for (SlotPage &page : slot.pages) {
        page.bytes.reset();
        page.lines.clear();
    }
    const QString &rowName = slot.rowName;
    // Labels by game number, made as each number is first read; room for every number at once,
    // so that the labels stay where the read games point.
    if (room.gameLabels.size() < m_labels.size() + 1)
        room.gameLabels.resize(m_labels.size() + 1);
    room.otherLabels.clear();
    const QString path = PlayerStatFile::pathFor(m_request.dataFolder, m_stem, m_lines.key(line));
    TextFileReader reader;
    if (path.isEmpty() || !reader.open(path)) {
        slot.noFile = true;
        return;
    }
    // A text with the game number text read last between `text` and `tail`.
    auto namingGame = [&](const QString &text, int style, const QString &title, const QString &tail) {
        if (slot.readGameHeader)
            return Message{text + room.gameNumberText + tail, style, title, false, QString()};
        return Message{text, style, title, true, tail};
    };
    auto message = [&](const QString &text, int style, const QString &title) {
        slot.messages.push_back({text, style, title, false, QString()});
    };
    auto fail = [&](int number) {
        slot.failure = number;
        slot.failureMessage = namingGame(QStringLiteral("Error ") + NumText::Str(number) + QStringLiteral(" on line")
                                             + NumText::Str(0) + QStringLiteral(" with ") + reader.path() + CR + CR
                                             + QStringLiteral("For game number "),
                                         Mb::OK, QString(), QString());
    };

    QString text;
    if (!reader.readLine(text)) {
        fail(reader.errorNumber());
        return;
    }

    const bool blocks = !m_team && !m_league;
    int games = 0;
    int failure = 0;
    QByteArrayView numberLine;
    qsizetype numberBar = -1; // where the number line's bar is, or -1
    // Blank lines are a text editor's, never the program's: those at the end of the file hold
    // nothing and stand before no game, and one where a game's line is due is no game line (it
    // is never written empty). Both are passed over, as the game window passes them over; any
    // other stray line is named.
    auto nextFilledLine = [&](QByteArrayView &line) {
        for (;;) {
            if (!reader.readLineBytes(line))
                return false;
            if (!IsBlankBytes(line))
                return true;
            if (reader.atEnd())
                return false;
        }
    };
    auto atBlankEnd = [&]() {
        const qint64 at = reader.position();
        QByteArrayView line;
        while (!reader.atEnd()) {
            if (!reader.readLineBytes(line) || !IsBlankBytes(line)) {
                reader.seek(at);
                return false;
            }
        }
        return reader.errorNumber() == 0;
    };
    auto nextLine = [&]() {
        if (reader.readLineBytes(numberLine)) {
            const void *bar =
                numberLine.isEmpty() ? nullptr : std::memchr(numberLine.data(), '|', size_t(numberLine.size()));
            numberBar = bar ? static_cast<const char *>(bar) - numberLine.data() : -1;
            return true;
        }
        failure = reader.errorNumber();
        return false;
    };
    while (!failure && !reader.atEnd()) {
        if (!nextLine())
            break;
        if (numberBar < 0 && IsBlankBytes(numberLine) && atBlankEnd())
            break;
        if (numberBar < 0) {
            slot.messages.push_back(namingGame(
                QStringLiteral("Bad data order found in ") + rowName + QStringLiteral(" Stats before game "),
                Mb::OKCancel, QStringLiteral("Warning"),
                CR + QStringLiteral("Skipping.  To repair make a change in the Game form") + CR
                    + QStringLiteral("to resave player's stats")));
            bool found = false;
            while (!found && nextLine())
                found = numberBar >= 0;
            if (!found)
                break;
        }
        const qint64 plainNumber = setGameNumberText(room.gameNumberText, numberLine.sliced(numberBar + 1));
        slot.readGameHeader = true;
        if (room.readCells.size() <= games) {
            room.readCells.resize(games + 1);
            room.readSteady.resize(games + 1);
            room.readGames.resize(size_t(games) + 1);
        }
        StatVector &gameCells = room.readCells[games];
        QByteArrayView cells;
        if (!nextFilledLine(cells)) {
            failure = reader.errorNumber() != 0 ? reader.errorNumber() : int(RunError::InputPastEnd);
            break;
        }
        // A whole line sets every cell; a short one is read again over zeros, so that none is
        // left from an earlier line.
        // The codes no cell sets stay 0, so a game whose cells are steady is steady throughout.
        bool &steady = room.readSteady[games];
        if (!ReadGameCells(cells, gameCells, steady)) {
            gameCells.fill(0);
            ReadGameCells(cells, gameCells, steady);
            slot.dataProblem = true;
        }

        // A game number in its plain form names the same game in every file: its label is
        // worked out once.
        const GameLabel *game = nullptr;
        if (plainNumber > 0 && plainNumber <= m_labels.size()) {
            GameLabel &known = room.gameLabels[plainNumber];
            if (!known.set) {
                known = gameLabel(room.gameNumberText, plainNumber, blocks);
                known.set = true;
            }
            game = &known;
        } else {
            const double number = NumText::roundHalfEven(NumText::Val(room.gameNumberText));
            // A number past the list names no game: counted, with an empty label.
            const GameLabel &other = room.otherLabels.emplace_back(
                gameLabel(room.gameNumberText, number >= 1 && number <= 1e15 ? qint64(number) : 0, blocks));
            game = &other;
            if (!other.skipped && number <= 0) {
                message(QStringLiteral("Bad game number found in ") + rowName + QStringLiteral(" Stats ") + CR
                            + QStringLiteral("Skipping.  To repair make a change in the Game form") + CR
                            + QStringLiteral("to resave player's stats"),
                        Mb::OKCancel, QStringLiteral("Warning"));
                continue;
            }
        }
        if (game->skipped)
            continue;
        room.readGames[size_t(games)] = game;
        ++games;
    }
    if (!failure && reader.errorNumber() != 0)
        failure = reader.errorNumber();
    slot.games = games;
    if (slot.readGameHeader)
        slot.gameNumberText = room.gameNumberText;

    if (failure) {
        if (blocks)
            computePages(slot, room, games, true);
        writePlayer(slot, room, 0, false);
        fail(failure);
        return;
    }
    computePages(slot, room, games, blocks);
    writePlayerPages(slot, room);
}

Compiler::GameLabel Compiler::gameLabel(const QString &numberText, qint64 number, bool blocks) const
{
    GameLabel game;
    const QString label = number >= 1 ? withoutLeadingBlanks(m_labels.label(number)) : QString();
    game.skipped = label == GameRowLabels::skipMark();
    if (blocks) {
        game.rowLabel = GameRowLabel(numberText, label);
        game.rowName = ReportPageWriter::EncodedRowName(game.rowLabel);
    }
    return game;
}

qint64 Compiler::setGameNumberText(QString &text, QByteArrayView bytes)
{
    // Reused room: the text changes with every game line read.
    const qsizetype n = bytes.size();
    bool ascii = true;
    for (const char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) {
        text = Cp1252::decode(bytes.data(), n);
        return 0;
    }
    text.resize(n);
    QChar *out = text.data();
    qint64 number = 0;
    bool plain = n >= 1 && n <= 9 && bytes[0] != '0';
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        out[i] = QLatin1Char(c);
        plain = plain && c >= '0' && c <= '9';
        number = number * 10 + (c - '0');
    }
    return plain ? number : 0;
}

// Every page that works out its own figures takes them from one pass over the player's games;
// a team or league report shows his totals alone, not his games' figures.
void Compiler::computePages(PlayerSlot &slot, ReadRoom &room, int gameCount, bool gameFigures) const
{
    if (room.workGames.size() < gameCount)
        room.workGames.resize(gameCount);
    slot.computed = gameCount > 0;
    const StatVector *rawGames = room.readCells.constData();
    std::vector<PageCompute> &shared = room.shared;
    std::vector<size_t> &sharedPages = room.sharedPages;
    shared.clear();
    sharedPages.clear();
    for (size_t n = 0; n < m_pages.size(); ++n) {
        const Page &page = *m_pages[n];
        room.pageFromWork[n] = false;
        if (page.computeSource != int(n))
            continue;
        SlotPage &own = slot.pages[n];
        QVector<StatVector> &ownGames = room.pageGames[n];
        own.total.fill(0);
        if (gameFigures && ownGames.size() < gameCount)
            ownGames.resize(gameCount);
        StatVector *games = gameFigures ? ownGames.data() : room.workGames.data();
        if (page.percentFactor == m_pages.front()->percentFactor) {
            QVector<float> &points = room.pagePoints[n];
            if (gameFigures && points.size() < gameCount)
                points.resize(gameCount);
            shared.push_back({&*page.compute, page.filterPatPoints, &own.total, games, gameFigures ? points.data() : nullptr});
            sharedPages.push_back(n);
            continue;
        }
        std::copy(rawGames, rawGames + gameCount, games);
        ComputeGames(page.percentFactor, slot.maxGames, page.filterPatPoints, *page.compute, games, gameCount,
                     gameFigures, own.total, room.compute);
    }
    // The pages worked out together share the games' figures but for their points.
    const bool fromWork = ComputeGamesForPages(m_pages.front()->percentFactor, slot.maxGames, shared.data(),
                                               int(shared.size()), rawGames, room.readSteady.constData(), gameCount,
                                               room.workGames.data(), gameFigures, room.compute);
    for (const size_t n : sharedPages)
        room.pageFromWork[n] = fromWork;
}

// One page's rows of the player's games just read. A page whose compute inputs match an
// earlier page's takes that page's figures.
void Compiler::writePlayer(PlayerSlot &slot, ReadRoom &room, size_t pageNumber, bool complete) const
{
    const bool blocks = !m_team && !m_league;
    const Page &page = *m_pages[pageNumber];
    ReportPageWriter &w = *slot.pages[pageNumber].writer;
    if (blocks) {
        setPlayerHeading(room.heading, slot.rowName, slot.roster.number);
        writePlayerHeading(w, page, room.heading);
        const size_t source = size_t(page.computeSource);
        if (room.pageFromWork[source]) {
            StatVector *games = room.workGames.data();
            const float *points = room.pagePoints[source].constData();
            for (int g = 0; g < slot.games; ++g) {
                games[g][259] = points[g];
                w.writeStatRow(room.readGames[size_t(g)]->rowLabel, room.readGames[size_t(g)]->rowName, games[g]);
            }
        } else {
            const QVector<StatVector> &games = room.pageGames[source];
            for (int g = 0; g < slot.games; ++g)
                w.writeStatRow(room.readGames[size_t(g)]->rowLabel, room.readGames[size_t(g)]->rowName, games[g]);
        }
    }
    // A file that failed part way ends the report before his totals.
    if (complete)
        writePlayerTotals(slot, pageNumber);
}

void Compiler::writePlayerPages(PlayerSlot &slot, ReadRoom &room) const
{
    if (m_team || m_league) {
        for (size_t n = 0; n < m_pages.size(); ++n)
            writePlayerTotals(slot, n);
        return;
    }
    // Game by game, each game's row on every page in turn, while its figures are at hand.
    std::vector<PageRows> &rows = room.pageRows;
    rows.clear();
    setPlayerHeading(room.heading, slot.rowName, slot.roster.number);
    for (size_t n = 0; n < m_pages.size(); ++n) {
        const Page &page = *m_pages[n];
        ReportPageWriter &w = *slot.pages[n].writer;
        writePlayerHeading(w, page, room.heading);
        const size_t source = size_t(page.computeSource);
        const bool fromWork = room.pageFromWork[source];
        rows.push_back({&w, fromWork ? room.workGames.data() : room.pageGames[source].data(),
                        fromWork ? room.pagePoints[source].constData() : nullptr});
    }
    for (int g = 0; g < slot.games; ++g) {
        const GameLabel &game = *room.readGames[size_t(g)];
        for (const PageRows &page : rows) {
            StatVector &figures = page.games[g];
            if (page.points)
                figures[259] = page.points[g];
            page.writer->writeStatRow(game.rowLabel, game.rowName, figures);
        }
    }
    for (size_t n = 0; n < m_pages.size(); ++n)
        writePlayerTotals(slot, n);
}

void Compiler::writePlayerTotals(PlayerSlot &slot, size_t pageNumber) const
{
    const Page &page = *m_pages[pageNumber];
    const StatVector &total = slot.pages[size_t(page.computeSource)].total;
    ReportPageWriter &w = *slot.pages[pageNumber].writer;
    if (m_team) {
        if (amongOthers(slot.roster))
            return; // counted among the Others
        if (m_league) {
            w.writeStatRow(LeagueSummary::playerLabel(slot.rowName, m_teamName, m_year), total);
        } else {
            QString label = slot.rowName;
            if (m_options.ticked(ReportOptions::ShowNumbers))
                label += QLatin1Char('\t') + slot.roster.number;
            w.writeStatRow(label, total);
        }
    } else if (!m_league) {
        w.writeStatRow(m_options.ticked(ReportOptions::ShowGameTypes) ? QStringLiteral("Totals\t")
                                                                       : QStringLiteral("Totals"),
                       total);
    }
}

PassEnd Compiler::takePlayer(PlayerSlot &slot)
{
    if (slot.noFile) {
        if (m_team)
            return PassEnd::Done;
        if (m_subject == QLatin1String("ALL")) {
            // One player's missing file does not end the report: he is named at the end.
            if (!m_missingPlayers.contains(slot.rowName))
                m_missingPlayers << slot.rowName;
            return PassEnd::Done;
        }
        message(noDataMessage(m_subject));
        return PassEnd::NoData;
    }
    for (const Message &m : slot.messages)
        message(messageText(m), m.style, m.title);
    // The extra-point values are settled, with their message, when games are first computed.
    if (slot.computed)
        SettleExtraPointValues(m_compute, m_request.prompts);
    if (slot.dataProblem)
        m_result.dataProblem = true;
    m_maxGames = std::max(m_maxGames, slot.maxGames);

    const size_t pages = slot.failure ? 1 : m_pages.size();
    for (size_t n = 0; n < pages; ++n) {
        const SlotPage &rows = slot.pages[n];
        if (n == 0) {
            m_leagueLines += rows.lines;
            for (int piece = 0; piece < rows.bytes.pieceCount(); ++piece)
                m_file->writeEncoded(rows.bytes.piece(piece));
        } else {
            Page &page = *m_pages[n];
            page.lines += rows.lines;
            for (int piece = 0; piece < rows.bytes.pieceCount(); ++piece)
                page.bytes.append(rows.bytes.piece(piece));
        }
    }
    if (slot.failure) {
        message(messageText(slot.failureMessage));
        return PassEnd::DataError;
    }
    if (slot.readGameHeader)
        m_gameNumberText = slot.gameNumberText;
    for (size_t n = 0; n < m_pages.size(); ++n) {
        Page &page = *m_pages[n];
        const StatVector &total = slot.pages[size_t(page.computeSource)].total;
        if (amongOthers(slot.roster))
            page.others.add(total);
        if (slot.kind == EntryKind::Player || (slot.kind == EntryKind::Play && m_plays))
            GatherStats(page.teamTotal, total);
    }
    return PassEnd::Done;
}

void Compiler::finishPage(Page &page)
{
    ReportPageWriter &w = *page.writer;
    const bool numbers = m_options.ticked(ReportOptions::ShowNumbers);
    if (page.others.isSet()) {
        page.others.complete(page.percentFactor, m_options.halfAssistedTackle);
        w.writeStatRow(numbers ? QStringLiteral("Others\t") : QStringLiteral("Others"), page.others.totals());
    }
    CompleteTeamTotals(page.teamTotal, m_record, page.percentFactor, m_options.halfAssistedTackle);
    if (m_team) {
        if (m_league) {
            w.writeTotalsRow(LeagueSummary::totalsNameCells(m_teamName, m_year), page.teamTotal);
        } else {
            w.writeLine(QString());
            w.writeTotalsRow(numbers ? QStringLiteral("Total for Team \t\t") : QStringLiteral("Total for Team \t"),
                             page.teamTotal);
        }
    }
    if (!m_league)
        w.writeLegend();
}

} // namespace

CompileResult CompileReport(const CompileRequest &request, const QString &subject, const QString &mode)
{
    CompileResult result;
    result.subject = subject;
    result.mode = mode;
    if (subject.toUpper().contains(QLatin1String("PLAY:")))
        result.mode = QStringLiteral("plays");
    if (!request.options || !request.lines) {
        result.filter = request.options ? request.options->gameTypes : QString();
        return result;
    }
    Compiler(request, result).run();
    return result;
}
