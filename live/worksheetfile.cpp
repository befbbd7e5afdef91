/*
 * Reads and writes the worksheet as a text file of 45 value lines, three logs and the event grid,
 * parted by marker lines. Both directions take the order of the values from one table, so they
 * stay in step. Reading goes strictly forward and fills the state as it goes, noting the section
 * it is in, so a file that breaks off still yields everything before the break.
 */
#include "live/worksheetfile.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"

#include <utility>

namespace {

// The posted log's marker may end the values early once this many lines are read; before that the
// same text is stored as a value.
constexpr int RequiredValueLines = 23;
constexpr int ValueLineCount = 45;
constexpr int DirectionLine = 37;

// The text members in the order of lines 1 to 45; null where a line is not a text member the
// reader restores (the team names of lines 2 and 9, the direction of line 37).
template <typename State>
std::array<decltype(&std::declval<State &>().down), ValueLineCount> valueSlots(State &s)
{
    // Entry i belongs to line i + 1, so inserting or moving one changes the file format. With a
    // const state the entries become pointers to const, which lets the writer share the table.
    return {&s.offenceSide, nullptr, &s.quarterback[0], &s.possessions[0], &s.firstDowns[0], &s.score[0],
            &s.plays[0], &s.possessionTime[0], nullptr, &s.quarterback[1], &s.possessions[1], &s.firstDowns[1],
            &s.score[1], &s.plays[1], &s.possessionTime[1], &s.down, &s.toGo, &s.gameClock, &s.driveStartClock,
            &s.ballFrom, &s.ballTo, &s.quarter, &s.opponentTeamFile, &s.pointsByPeriod[0], &s.pointsByPeriod[1],
            &s.pointsByPeriod[2], &s.pointsByPeriod[3], &s.pointsByPeriod[4], &s.pointsByPeriod[5],
            &s.pointsByPeriod[6], &s.pointsByPeriod[7], &s.pointsByPeriod[8], &s.pointsByPeriod[9],
            &s.turnovers[0], &s.turnovers[1], &s.videoFile, nullptr, &s.teamAbbrev[0], &s.teamAbbrev[1],
            &s.drivePlays, &s.driveYards, &s.driveTime, &s.driveCarriedTime, &s.timeOuts[0], &s.timeOuts[1]};
}

// Compares the whole line. The reader uses it to accept a last line without a line end, the writer
// to keep log text from passing for a marker.
bool isMarker(const QString &line)
{
    using namespace WorksheetMarker;
    return line == PostedLog || line == UnpostedLog || line == OpponentLog || line == GridStart || line == GridEnd;
}

// Blank as the reader drops it: empty or only blanks.
bool isBlank(const QString &line)
{
    // A tab isn't a blank here, so a line of tabs is kept; an empty line passes without entering
    // the loop.
    for (const QChar c : line) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

void appendLogLine(QString &log, const QString &line)
{
    // An empty log is written as one empty line, and dropping it here makes the log come back
    // empty.
    if (isBlank(line))
        return;
    if (!log.isEmpty())
        log += QStringLiteral("\r\n");
    log += line;
}

QStringList gridCells(const QString &line)
{
    QStringList cells = line.split(QLatin1Char('\t'));
    // Short rows are filled with empty cells and long ones cut. The cut also removes the empty
    // cell that the writer's closing tab leaves after a full row.
    cells.resize(EventGridColumns);
    return cells;
}

// The log's lines as the file holds them; a line break of any kind parts two lines.
void appendLogLines(QStringList &lines, const QString &log)
{
    qsizetype start = 0;
    // The index runs one past the end so that the text after the last break becomes a line too.
    for (qsizetype i = 0;; ++i) {
        if (i < log.size() && log[i] != QLatin1Char('\r') && log[i] != QLatin1Char('\n'))
            continue;
        QString line = log.mid(start, i - start);
        // The added blank keeps the reader from ending the log at this line; it stays in the text
        // when read back.
        if (isMarker(line))
            line.prepend(QLatin1Char(' '));
        lines << line;
        if (i >= log.size())
            break;
        // CR and LF together are one break; without the skip "a\r\nb" would gain an empty line in
        // the middle.
        if (log[i] == QLatin1Char('\r') && i + 1 < log.size() && log[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
}

// One pass over one file. m_line is the line in hand: next() replaces it, and each section starts
// from the marker the section before it stopped on.
class WorksheetReading {
public:
    explicit WorksheetReading(WorksheetReadResult &result) : m_result(result) {}

    void run(const QString &path)
    {
        // No worksheet the program writes is of no bytes or holds a NUL.
        const StoredBytes bytes = LookAtStoredBytes(FileNames::findPath(path));
        if (bytes.empty || bytes.nul) {
            m_result.damaged = true;
            return;
        }
        m_lastLineCut = !bytes.lastLineEnded;
        if (!m_reader.open(path)) {
            m_result.errorString = m_reader.errorString();
            return;
        }
        // The stop is set before a section is read, so an early return leaves it naming the
        // section where reading ended.
        m_result.stop = WorksheetStop::InValues;
        if (!readValues() || !readLogs())
            return;
        readGrid();
    }

private:
    bool next()
    {
        // The worksheet is Windows-1252, or UTF-8 behind its byte-order mark when a path in it
        // (the opponent's team file, the video) holds letters the code page lacks.
        if (m_reader.readLineKeepingLetters(m_line)) {
            // The line cut in the middle is not read: the file ends before it. A marker is
            // whole, its line end alone missing.
            if (!m_lastLineCut || !m_reader.atEnd() || isMarker(m_line))
                return true;
            m_result.lastLineCut = true;
            m_line.clear();
            return false;
        }
        // Running out of lines is an ordinary end and is told by the stop alone; other errors also
        // leave their text.
        if (m_reader.errorNumber() != RunError::InputPastEnd)
            m_result.errorString = m_reader.errorString();
        return false;
    }

    // Lines 1 to 45 up to the posted log's marker, which is then the line in hand.
    bool readValues()
    {
        LiveGameState &s = m_result.state;
        const auto members = valueSlots(s);
        for (int number = 1; number <= ValueLineCount; ++number) {
            if (!next())
                return false;
            if (number > RequiredValueLines && m_line == WorksheetMarker::PostedLog)
                return true;
            if (number == DirectionLine) {
                bool ok = false;
                // A text that isn't a Boolean ends the reading with the stop still in the values
                // and valueLines at 36.
                const bool down = NumText::CBool(m_line, &ok);
                if (!ok)
                    return false;
                s.firstDirectionDown = down;
            } else if (QString *member = members[size_t(number - 1)]) {
                *member = m_line;
            }
            if (number == 1 && m_line != QLatin1String("0") && m_line != QLatin1String("1"))
                s.offenceSide = QStringLiteral("0");
            m_result.valueLines = number;
        }
        if (!next())
            return false;
        while (m_line != WorksheetMarker::PostedLog) {
            if (!next())
                return false;
            // Counts the line just passed over, once its successor is in hand: two extra lines
            // before the marker give 2.
            ++m_result.surplusLines;
        }
        return true;
    }

    bool readLogs()
    {
        LiveGameState &s = m_result.state;
        m_result.stop = WorksheetStop::InPostedLogs;
        // The file's order differs from the array's: posted is logs[2], unposted logs[0], the
        // opponent's logs[1]. worksheetFileLines must write them in this same order.
        if (!readLogUntil(WorksheetMarker::UnpostedLog, s.logs[2])
            || !readLogUntil(WorksheetMarker::OpponentLog, s.logs[0]))
            return false;
        m_result.stop = WorksheetStop::InOpponentLog;
        for (;;) {
            if (m_reader.atEnd() || !next())
                return false;
            if (m_line == WorksheetMarker::GridStart)
                return true;
            appendLogLine(s.logs[1], m_line);
        }
    }

    bool readLogUntil(const QString &marker, QString &log)
    {
        for (;;) {
            if (!next())
                return false;
            // No other marker ends the log; one met here is added as an ordinary line.
            if (m_line == marker)
                return true;
            appendLogLine(log, m_line);
        }
    }

    void readGrid()
    {
        std::vector<QStringList> &grid = m_result.state.eventGrid;
        m_result.stop = WorksheetStop::NoGrid;
        if (!next())
            return;
        // The start marker is in hand on entry and the call above moved past it; a second one
        // directly after it is skipped.
        if (m_line == WorksheetMarker::GridStart && !next())
            return;
        m_result.gridRead = true;
        // The first line is the heading row. An end marker in its place gives the standard titles,
        // and the loop below is then not entered.
        grid.assign(1, m_line == WorksheetMarker::GridEnd ? eventGridTitles() : gridCells(m_line));
        m_result.stop = WorksheetStop::GridUnended;
        while (m_line != WorksheetMarker::GridEnd) {
            if (m_reader.atEnd() || !next())
                return;
            if (m_line != WorksheetMarker::GridEnd)
                grid.push_back(gridCells(m_line));
        }
        m_result.stop = WorksheetStop::Complete;
    }

    WorksheetReadResult &m_result;
    bool m_lastLineCut = false;
    TextFileReader m_reader;
    QString m_line;
};

} // namespace

QString worksheetFileName(const QString &dataFolder, const QString &teamStem, int gameNumber)
{
    // Nothing is put between folder and stem, so the folder must end with its own separator. Stem
    // "abc" and game 3 give "abc.l3".
    return dataFolder + teamStem + QStringLiteral(".l") + QString::number(gameNumber);
}

WorksheetReadResult readWorksheetFile(const QString &path)
{
    WorksheetReadResult result;
    WorksheetReading(result).run(path);
    return result;
}

QStringList worksheetFileLines(const LiveGameState &state)
{
    const auto members = valueSlots(state);
    QStringList lines;
    for (int number = 1; number <= ValueLineCount; ++number) {
        // These lines and the direction have null entries in the table, so they must be handled
        // before the dereference below.
        if (number == 2 || number == 9)
            lines << state.teamName[number == 2 ? 0 : 1];
        else if (number == DirectionLine)
            lines << NumText::BoolText(state.firstDirectionDown);
        else
            lines << *members[size_t(number - 1)];
    }
    lines << WorksheetMarker::PostedLog;
    appendLogLines(lines, state.logs[2]);
    lines << WorksheetMarker::UnpostedLog;
    appendLogLines(lines, state.logs[0]);
    lines << WorksheetMarker::OpponentLog;
    appendLogLines(lines, state.logs[1]);

    lines << WorksheetMarker::GridStart;
    auto rowLine = [](const QStringList &cells) {
        QString line;
        for (const QString &cell : cells)
            line += cell + QLatin1Char('\t');
        return line;
    };
    // An empty grid still gets its heading row, so a row always stands between the two grid
    // markers.
    if (state.eventGrid.empty())
        lines << rowLine(eventGridTitles());
    for (const QStringList &row : state.eventGrid)
        lines << rowLine(row);
    lines << WorksheetMarker::GridEnd;
    return lines;
}

bool writeWorksheetFile(const QString &path, const LiveGameState &state, QString *errorString)
{
    // Written in UTF-8 when a path in it holds letters the code page lacks ("Łódź Lions"), so
    // that it names the file it named.
    TextFileWriter writer;
    const bool written = writer.writeLinesKeepingLetters(path, worksheetFileLines(state));
    // The caller may pass null; otherwise success clears an older message.
    if (errorString)
        *errorString = written ? QString() : writer.errorString();
    return written;
}
