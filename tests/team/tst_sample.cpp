// The sample team shipped in samples/ is made here with the program's own writers. The test
// rebuilds it in a temporary folder and compares it byte for byte with the shipped files, so
// the sample always matches what the program writes. BRINDLE_WRITE_SAMPLES=1 writes the
// rebuilt files into samples/ instead.

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "stats/computestats.h"
#include "stats/stathead.h"
#include "team/gamelistfile.h"
#include "team/playerstatfile.h"
#include "team/teamfile.h"
#include "team/teamrecord.h"
#include "team/teamstate.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Base name of the whole team: each file below is this stem plus ".tm", ".CAR", ".gam", ".def" or
// a player's key, and the readback test spells the same names out.
const QString Stem = QStringLiteral("sample");
// The date goes into each player's stat file header. It is fixed because today's date would make
// the rebuilt bytes differ from the shipped ones from one day to the next.
const QDate Edited(2026, 9, 27);
// The closing slash is needed, since file names are appended to the folder as they are.
const QString SamplesFolder = QStringLiteral(TEST_DATA_DIR "/../../../samples/");

struct Player {
    QString name, number, position, address, city, state, zip, grade, age, height, dob, phone;
};

// The order matters. Index p picks the column in gameCells(), gives the key p + 1 and the team
// line p + 3, so moving a player changes several files at once. "Opponents" is looked for by name
// further down and has no position and no season row.
const QVector<Player> Players = {
    {"Marcus Bell", "7", "Quarterback", "14 Alder Road", "Riverside", "OH", "45012", "12", "17", "6-1", "03/14/09", "555-0141"},
    {"Darnell Ortiz", "22", "Running Back", "230 Pine Street", "Riverside", "OH", "45012", "11", "16", "5-10", "07/02/10", "555-0188"},
    {"Kevin Shaw", "84", "Wide Receiver", "9 Mill Lane", "Riverside", "OH", "45013", "12", "17", "6-2", "11/23/08", "555-0107"},
    {"Tyler Brooks", "88", "Tight End", "51 Grove Avenue", "Fairview", "OH", "45020", "11", "16", "6-3", "01/30/10", "555-0163"},
    {"Sam Whitfield", "3", "Kicker", "702 Elm Court", "Riverside", "OH", "45012", "10", "15", "5-9", "05/19/11", "555-0119"},
    {"Andre Lyons", "52", "Defensive Middle Linebacker", "18 Oak Hill", "Fairview", "OH", "45020", "12", "17", "6-0", "09/08/08", "555-0172"},
    {"Chris Nakamura", "24", "Defensive Cornerback", "66 Brook Way", "Riverside", "OH", "45013", "11", "16", "5-11", "12/01/09", "555-0135"},
    {"Opponents", "", "", "", "", "", "", "", "", "", "", ""},
};

// The final score is not kept here: buildSample() adds it up from the two quarter lists, and it
// reads four entries of each.
struct Game {
    QString opponent, homeAway, date, time, field, weather;
    QVector<int> ownByQuarter, oppByQuarter;
    QString notes;
};

// The quarters add up to 21-14, 10-17 and 28-3, the scores named in gameCells() and checked again
// in sampleReadsBack(). A game added here needs a row of cells there too.
const QVector<Game> Games = {
    {"Lakeview", "H", "09/05/26", "7:00 PM", "Home Field", "Clear", {7, 0, 7, 7}, {0, 7, 0, 7}, "Season opener."},
    {"Northgate", "A", "09/12/26", "7:30 PM", "Northgate Stadium", "Rain", {3, 7, 0, 0}, {7, 0, 3, 7}, "Rain all night.\r\nTwo fumbles in the 4th."},
    {"Central", "H", "09/19/26", "7:00 PM", "Home Field", "Cloudy", {7, 14, 0, 7}, {0, 3, 0, 0}, ""},
};

// One player's cells for one game: stat code -> value. Cell 0 holds code 199.
using Cells = QMap<int, int>;

// Fills cells 0 to 2, 5 to 7, 15 and 16. The cells between them are not set, and lineOf() writes
// them as 0.
Cells rushing(int c1, int c2, int c3, int yards1, int yards2, int yards3, int longest, int td)
{
    return {{0, c1}, {1, c2}, {2, c3}, {5, yards1}, {6, yards2}, {7, yards3}, {15, longest}, {16, td}};
}

Cells &add(Cells &to, const Cells &more)
{
    // operator[] puts a missing cell in at 0 first, so a cell held by one side is copied and a
    // cell held by both is summed.
    for (auto it = more.begin(); it != more.end(); ++it)
        to[it.key()] += it.value();
    return to;
}

// [game][player] cells; players without a line in a game are left out of its line-up.
QVector<QVector<Cells>> gameCells()
{
    // The 3 must keep up with Games, because buildSample() indexes this table by game number. The
    // width follows Players by itself.
    QVector<QVector<Cells>> g(3, QVector<Cells>(Players.size()));
    // Game 1: 21-14.
    g[0][0] = {{41, 18}, {44, 11}, {45, 164}, {46, 1}, {47, 38}, {48, 2}, {0, 2}, {5, 9}};
    g[0][1] = rushing(9, 6, 3, 48, 30, 11, 24, 1);
    g[0][2] = {{18, 4}, {19, 3}, {20, 2}, {23, 3}, {24, 2}, {25, 1}, {28, 52}, {29, 31}, {30, 11}, {38, 38}, {39, 1}};
    g[0][3] = {{18, 2}, {19, 2}, {23, 2}, {24, 2}, {28, 34}, {29, 25}, {38, 17}, {39, 1}};
    g[0][4] = {{82, 3}, {83, 3}, {85, 4}, {88, 182}, {91, 52}, {92, 38}};
    g[0][5] = {{101, 7}, {102, 4}, {111, 1}, {103, 1}};
    g[0][6] = {{101, 4}, {102, 2}, {117, 2}, {116, 3}};
    g[0][7] = rushing(8, 7, 4, 41, 33, 12, 19, 1);
    // rushing() stops at cell 16, so the higher cells of the same line are merged in afterwards.
    add(g[0][7], {{41, 21}, {44, 12}, {45, 131}, {48, 1}});
    // Game 2: 10-17.
    g[1][0] = {{41, 24}, {44, 12}, {45, 121}, {46, 2}, {47, 27}, {48, 1}, {0, 3}, {5, 11}, {50, 1}};
    g[1][1] = rushing(11, 7, 2, 39, 21, 4, 12, 0);
    add(g[1][1], {{50, 1}});
    g[1][2] = {{18, 5}, {19, 4}, {20, 3}, {23, 3}, {24, 3}, {25, 1}, {28, 41}, {29, 26}, {30, 9}, {38, 27}, {39, 1}};
    g[1][3] = {{18, 3}, {19, 2}, {23, 2}, {24, 1}, {28, 22}, {29, 8}, {38, 14}};
    g[1][4] = {{70, 1}, {72, 1}, {75, 1}, {79, 22}, {82, 1}, {83, 1}, {85, 3}, {88, 141}, {91, 51}, {92, 44}};
    g[1][5] = {{101, 9}, {102, 3}, {103, 2}};
    g[1][6] = {{101, 5}, {102, 1}, {115, 1}, {117, 1}, {116, 4}};
    g[1][7] = rushing(10, 9, 5, 57, 41, 17, 31, 1);
    add(g[1][7], {{41, 17}, {44, 9}, {45, 104}, {48, 1}, {69, 1}, {74, 1}});
    // Game 3: 28-3.
    g[2][0] = {{41, 16}, {44, 12}, {45, 188}, {47, 45}, {48, 3}, {0, 1}, {5, 4}};
    g[2][1] = rushing(12, 8, 4, 71, 40, 18, 33, 1);
    g[2][2] = {{18, 4}, {19, 3}, {20, 1}, {23, 4}, {24, 3}, {25, 1}, {28, 71}, {29, 40}, {30, 12}, {38, 45}, {39, 2}};
    g[2][3] = {{18, 2}, {19, 2}, {23, 2}, {24, 2}, {28, 31}, {29, 34}, {38, 21}, {39, 1}};
    g[2][4] = {{82, 4}, {83, 4}, {85, 5}, {88, 236}, {91, 55}, {92, 41}};
    g[2][5] = {{101, 6}, {102, 5}, {111, 2}};
    g[2][6] = {{101, 3}, {102, 2}, {114, 1}, {117, 2}, {116, 2}};
    g[2][7] = rushing(7, 6, 5, 22, 19, 10, 14, 0);
    add(g[2][7], {{41, 22}, {44, 10}, {45, 98}, {46, 1}, {69, 1}, {74, 1}});
    return g;
}

// Turns the sparse cells of one player into a full game line. The team totals and the player's own
// stat file are both made from it, so the two cannot disagree.
PlayerGameLine lineOf(const Player &p, const Cells &cells)
{
    PlayerGameLine line;
    // The position text decides the side: "Defensive Cornerback" fills the defence position,
    // "Kicker" the offence one, and the other is left empty.
    const bool defence = p.position.startsWith(QLatin1String("Defensive"));
    line.offencePosition = defence || p.name == QLatin1String("Opponents") ? QString() : p.position;
    line.defencePosition = defence ? p.position : QString();
    // Emptied first, so that the loop leaves exactly CellCount cells whatever a new line starts
    // with.
    line.cells = QStringList();
    // A cell the map lacks comes out as "0". A key of CellCount or above would be left out without
    // a word.
    for (int k = 0; k < PlayerGameLine::CellCount; ++k)
        line.cells << QString::number(cells.value(k));
    return line;
}

// The season row the game window keeps for a player after saving his games: the season, then
// his totals of the career columns, each after a TAB.
QString seasonRow(const QString &season, const StatVector &totals)
{
    // The order of the codes is the order of the columns in the stored row, so a code may not be
    // moved or dropped without shifting the columns after it. The first one, 258, gives the 3
    // games that sampleReadsBack() expects.
    static const int codes[] = {258, 200, 211, 212, 16, 17, 215, 226, 227, 39, 40, 44, 41, 45, 229, 46,
                                48, 230, 244, 111, 114, 110, 59, 60, 63, 64, 65, 68, 83, 234, 233};
    QString row = season;
    // The TAB goes before each value, so the row ends without one. NumText::Str puts a blank
    // before the number, which is why three games read "2026\t 3".
    for (int code : codes)
        row += QLatin1Char('\t') + NumText::Str(totals[size_t(code)]);
    return row;
}

// Writes the whole sample team into `folder`.
void buildSample(const QString &folder)
{
    const QVector<QVector<Cells>> cells = gameCells();
    const StatHead headings; // no user stat is headed "Games"

    // The game list, each game's team totals from its players' lines.
    GameListFile list(folder + Stem + QStringLiteral(".gam"));
    for (int g = 0; g < Games.size(); ++g) {
        const Game &game = Games[g];
        GameListEntry entry;
        // Games count from 1, and saveGame() further down uses the same g + 1, which ties a
        // player's line to its game.
        entry.setField(1, QString::number(g + 1));
        entry.setOpponent(game.opponent, game.homeAway);
        entry.setField(3, game.date);
        entry.setField(4, game.time);
        int own = 0, opp = 0;
        // The quarters lie in pairs from field 11, the opponent's points first: quarter 1 is in 11
        // and 12, quarter 4 in 17 and 18. The sums for fields 5 and 6 are taken on the way, so the
        // score follows the quarters.
        for (int q = 0; q < 4; ++q) {
            entry.setField(11 + 2 * q, QString::number(game.oppByQuarter[q]));
            entry.setField(12 + 2 * q, QString::number(game.ownByQuarter[q]));
            own += game.ownByQuarter[q];
            opp += game.oppByQuarter[q];
        }
        for (int f = 19; f <= 22; ++f)
            entry.setField(f, QStringLiteral("0"));
        entry.setField(5, QString::number(own));
        entry.setField(6, QString::number(opp));
        entry.setField(7, game.field);
        entry.setField(8, game.weather);
        entry.setField(9, QStringLiteral("Season"));
        entry.setField(10, QStringLiteral("1"));
        // The two fields run 10 and 11, 11 and 10, then 12 and 9 over the three games. The two
        // times after them add up to 48:00.
        entry.setField(23, QString::number(10 + g));
        entry.setField(24, QString::number(11 - g));
        entry.setField(25, QStringLiteral("23:40"));
        entry.setField(26, QStringLiteral("24:20"));
        entry.notes = game.notes;
        QVector<LineupPlayerCells> lineup;
        // Each player is entered under the key p + 1, the same key that names his stat file below.
        for (int p = 0; p < Players.size(); ++p) {
            entry.lineupKeys << QString::number(p + 1);
            lineup.push_back({Players[p].name, lineOf(Players[p], cells[g][p]).cells});
        }
        // The totals need the complete line-up, so this comes after the player loop.
        const QStringList totals = TeamTotalCells(lineup);
        for (int k = 0; k < totals.size(); ++k)
            entry.setTotalCell(k, totals[k]);
        // QVERIFY in a helper returns from the helper alone. The calling test has to ask whether
        // it failed.
        QVERIFY(list.append(entry).ok());
    }

    // The team and each player's stat file and season row.
    TeamLines lines;
    // The last line used is 10: two for the team and eight for the players.
    lines.reset(20);
    lines.TeamLineCount = 2;
    lines.PlayerNames[1] = QStringLiteral("Riverside Hawks");
    lines.setKey(1, QStringLiteral("2026"));
    lines.PlayerAddressInfo[1] = QStringLiteral("1");
    lines.PlayerAddressInfo[2] = QStringLiteral("2");
    for (int p = 0; p < Players.size(); ++p) {
        const Player &pl = Players[p];
        const int n = p + 3;
        const QString key = QString::number(p + 1);
        lines.TeamLineCount = n;
        lines.HighestPlayerNumber = p + 1;
        lines.PlayerNames[n] = pl.name;
        lines.setKey(n, key);
        // Ten fields with nine "~" between them, two of them left empty to keep the date of birth
        // in tenth place. A "~" inside a value would shift what follows it.
        lines.PlayerAddressInfo[n] = QStringList{pl.address, pl.city, pl.state, pl.zip, pl.grade, pl.age, pl.height,
                                                 QString(), QString(), pl.dob}.join(QLatin1Char('~'));
        // "<CF>" is how a line break in the notes is stored, since a real one would end the
        // player's line in the team file.
        const QString notes = p == 0 ? QStringLiteral("Team captain.<CF>Calls the plays at the line.") : QString();
        lines.PlayerRosterInfo[n] = QStringList{pl.phone, notes, pl.position, pl.number}.join(QLatin1Char('~'));

        PlayerStatFile file(PlayerStatFile::pathFor(folder, Stem, key));
        const QString header = PlayerStatFile::newPlayerHeader(Stem, key, pl.name, Edited);
        // The file is created with its header before any game is saved into it.
        QVERIFY(file.create(header).ok());
        StatVector game{}, totals{};
        ComputeOptions options;
        for (int g = 0; g < Games.size(); ++g) {
            const PlayerGameLine line = lineOf(pl, cells[g][p]);
            QVERIFY(file.saveGame(g + 1, line, header).ok());
            // The single game's numbers are cleared for each game while the totals run on, as the
            // season row needs the sum of the three.
            game.fill(0);
            AddGameStatLine(line.join(), game, totals, headings, options);
        }
        // The row is made after the loop, when the totals hold the whole season.
        if (pl.name != QLatin1String("Opponents"))
            lines.CareerLines[1][n] = seasonRow(QStringLiteral("2026"), totals);
    }
    // Two earlier seasons for the quarterback and one for the running back.
    lines.CareerLines[2][3] = QStringLiteral("2025\t 10\t 31\t 96\t 3.096774\t 2\t 0\t|"
                                             "2024\t 9\t 18\t 40\t 2.222222\t 0\t 1\t|");
    // Each earlier season ends with "|", the latest one first. The averages fit their counts: 688
    // / 142 = 4.84507 here, 96 / 31 = 3.096774 above.
    lines.CareerLines[2][4] = QStringLiteral("2025\t 10\t 142\t 688\t 4.84507\t 7\t 1\t|");

    QVERIFY(TeamFile::writeTeamFile(folder + Stem + QStringLiteral(".tm"), lines).ok());
    QVERIFY(TeamFile::writeCareerFile(folder + Stem + QStringLiteral(".CAR"), lines).ok());

    // The user stat names the game window writes when it first opens, so that the first season
    // report does not send the user to enter games the sample already has.
    const QStringList names{"Weather",        "Big Pass",     "Big Run",         "QB Spike",      "Caused Fumbles",
                            "Tackle for Loss", "Inside 20",   "Holding",         "illegal Motion", "Offsides",
                            "Clipping",       "Formation",    "Delay of Game",   "False Start",   "Grounding",
                            "Pass Interfer.", "Personal Foul", "Run into Kicker", "Face Mask",     "illegal Contact",
                            "Other",          "User Def"};
    TextFileWriter writer;
    QVERIFY(writer.writeLines(folder + Stem + QStringLiteral(".def"), names));
}

} // namespace

// Qt Test runs the slots in the order they are declared, so when the samples are being rewritten
// the second test reads the new files.
class TestSample : public QObject {
    Q_OBJECT
private slots:
    void shippedSampleIsWhatTheWritersWrite()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        buildSample(folder);
        // After a failed check buildSample() comes back early, and the comparison would go on with
        // half a team.
        if (QTest::currentTestFailed())
            return;
        const QStringList built = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(built.size(), 12); // team, career, game list, eight player files and the user stat names
        if (qEnvironmentVariableIntValue("BRINDLE_WRITE_SAMPLES") == 1) {
            QDir().mkpath(SamplesFolder);
            for (const QString &name : built) {
                // QFile::copy does not overwrite, so the old file has to go first.
                QFile::remove(SamplesFolder + name);
                QVERIFY(QFile::copy(folder + name, SamplesFolder + name));
            }
        }
        // Comparing the lists also catches a file in samples/ that is no longer built. Rewriting
        // does not remove such a file, since it replaces files by name.
        QCOMPARE(QDir(SamplesFolder).entryList(QDir::Files, QDir::Name), built);
        for (const QString &name : built) {
            QFile a(folder + name), b(SamplesFolder + name);
            // Opened without the Text flag, so line ends are compared as they are stored.
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
        }
    }

    // The sample reads back as a team of eight with a 2-1 record.
    void sampleReadsBack()
    {
        TeamLines lines;
        lines.reset(100);
        // The error number 0 means the file was read.
        QCOMPARE(TeamFile::readTeamFile(SamplesFolder + QStringLiteral("sample.tm"), lines).number, 0);
        QCOMPARE(lines.TeamLineCount, 10);
        QCOMPARE(lines.HighestPlayerNumber, 8.0);
        QVERIFY(TeamFile::readCareerFile(SamplesFolder + QStringLiteral("sample.CAR"), lines));
        QVERIFY(lines.CareerLines[1][3].startsWith(QStringLiteral("2026\t 3\t")));
        // Two wins, 21-14 and 28-3, and one loss, 10-17, give 21 + 10 + 28 = 59 points for and 14
        // + 17 + 3 = 34 against.
        const auto record = CountTeamRecord(SamplesFolder + QStringLiteral("sample.gam"));
        QVERIFY(record.has_value());
        QCOMPARE(record->wins, 2);
        QCOMPARE(record->losses, 1);
        QCOMPARE(record->pointsFor, 59.0);
        QCOMPARE(record->pointsAgainst, 34.0);
    }
};

#include "testmain.h"
// The moc file is included at the end because the Q_OBJECT class is defined in this source file
// and not in a header.
BRINDLE_TEST(TestSample)
#include "tst_sample.moc"
