/*
 * Checks the two text exports of a game, the .gxe form and the MaxPreps .max form, from in-memory
 * players to the bytes on disk. The whole-file tests build a header or content, turn it into lines
 * with the format's own class, write these to a temporary folder and compare the result with a
 * stored golden file. The table-driven tests then pin the rules behind those bytes one at a time:
 * number texts, point products, user stat columns, identifiers and skipped names. No test depends
 * on another, since each builds its own input.
 */
#include "games/gameexportfile.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString golden(const QString &name)
{
    // The macro is joined to the literal next to it at compile time, so TEST_DATA_DIR must itself
    // be a quoted string.
    return QStringLiteral(TEST_DATA_DIR "/export/") + name;
}

// The 21 user stat captions as a new team has them.
QStringList defaultUserStatNames()
{
    // The position in this list matters as much as the text, because the stat code a caption
    // stands for follows from its position. Caused Fumbles is at 3, Tackle for Loss at 4 and
    // Inside 20 at 5.
    QStringList names{QStringLiteral("Big Pass"),        QStringLiteral("Big Run"),   QStringLiteral("QB Spike"),
                      QStringLiteral("Caused Fumbles"),  QStringLiteral("Tackle for Loss"),
                      QStringLiteral("Inside 20")};
    // Fills positions 6 to 19, so that User Def lands on 20, the last of the 21.
    for (int k = 6; k <= 19; ++k)
        names << QStringLiteral("Penalty %1").arg(k);
    names << QStringLiteral("User Def");
    return names;
}

// Builds a player from sparse pairs of stat code and value; codes not listed keep what a new
// ExportedPlayer holds. The code is used directly as an index, so it must not be negative and must
// lie within the stats array.
ExportedPlayer player(const QString &number, const QString &name, const QList<std::pair<int, float>> &values)
{
    ExportedPlayer p;
    p.number = number;
    p.name = name;
    for (const auto &[code, value] : values)
        p.stats[size_t(code)] = value;
    return p;
}

} // namespace

// Qt Test runs the private slots by name. A slot ending in _data fills a table first, and its
// partner then runs once for each row, fetching the columns by name and type.
class TestGameExportFile : public QObject {
    Q_OBJECT
private slots:
    void ownFormatIsTheGoldenFile()
    {
        GameExportHeader header;
        header.opponent = QStringLiteral("Lakeview ");
        header.gameType = QStringLiteral("Season");
        header.weather = QStringLiteral("Clear");
        header.field = QStringLiteral("Home Field");
        header.home = true;
        header.ownScore = QStringLiteral("21");
        header.date = QStringLiteral("09/05/26");
        header.time = QStringLiteral("7:00 PM");
        const char *boxes[16] = {"0", "7", "7", "0", "0",  "7",  "7",     "7",
                                 "0", "0", "0", "0", "10", "11", "23:40", "24:20"};
        // The boxes are filled by position, so the order of the 16 texts is part of the expected
        // file.
        for (int k = 0; k < 16; ++k)
            header.boxes[size_t(k)] = QLatin1String(boxes[k]);
        // Codes past 116 are not part of the line; the first cell, code 199, stands in code 0's place.
        const QList<ExportedPlayer> players{
            player(QStringLiteral("7"), QStringLiteral("Marcus Bell"),
                   {{0, 9}, {1, 3}, {2, 0.5f}, {5, -3}, {10, 7.0f / 3}, {20, 1e7f}, {116, 4}, {117, 8}, {199, 2}}),
            player(QString(), QStringLiteral("Opponents"), {}),
        };

        QTemporaryDir dir;
        const QString path = dir.filePath(GameExportFile::fileName(QStringLiteral("hawks"), 3));
        // The leading slash makes the check cover the whole file name and not just its ending.
        QVERIFY(path.endsWith(QLatin1String("/hawks 3.gxe")));
        QVERIFY(writeExportFile(path, GameExportFile::lines(header, players)).ok());
        // Comparing bytes also pins line ends, blanks and encoding, which a comparison of decoded
        // text could miss.
        QCOMPARE(readBytes(path), readBytes(golden(QStringLiteral("core.gxe"))));
    }

    void maxPrepsIsTheGoldenFile()
    {
        MaxPrepsExportFile::Content content;
        content.identifier = QStringLiteral("5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53");
        content.userStatNames = defaultUserStatNames();
        // With these values the first player's 2 under code 83 is worth 2 points, and his 1 under
        // code 17 and 1 under code 40 together are worth (1 + 1) * 2 = 4.
        content.kickedPatPoints = 1;
        content.runPassPatPoints = 2;
        content.players = {
            player(QStringLiteral("7"), QStringLiteral("Marcus Bell"),
                   {{200, 5},  {211, 42}, {15, 12}, {244, 3.5f}, {109, 1}, {118, 2}, {104, 1}, {105, 1},
                    {65, 10},  {60, 20},  {16, 1},  {39, 1},     {68, 1},  {83, 2},  {82, 2},  {17, 1},
                    {40, 1},   {234, 1},  {233, 2}, {79, 35},    {259, 26}}),
            // Without a number: no line of his own.
            player(QString(), QStringLiteral("Kevin Shaw"), {{200, 9}}),
            player(QStringLiteral("22"), QStringLiteral("Darnell Ortiz"), {{200, 0.5f}}),
        };

        QTemporaryDir dir;
        const QString path = dir.filePath(MaxPrepsExportFile::fileName(QStringLiteral("hawks"), 3));
        QVERIFY(path.endsWith(QLatin1String("/hawks 3.max")));
        QVERIFY(writeExportFile(path, MaxPrepsExportFile::lines(content)).ok());
        QCOMPARE(readBytes(path), readBytes(golden(QStringLiteral("core.max"))));
    }

    // Nobody exported: the file is there and empty.
    void maxPrepsWithoutPlayersIsEmpty()
    {
        MaxPrepsExportFile::Content content;
        content.identifier = QStringLiteral("5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53");
        content.userStatNames = defaultUserStatNames();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks 1.max"));
        QFile old(path);
        // Old content is put in place first, so the test also shows that writing no lines
        // truncates a file that exists. Without the text flag the five bytes go out unchanged.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5);
        old.close();
        QVERIFY(writeExportFile(path, MaxPrepsExportFile::lines(content)).ok());
        // Checked separately, so that the empty comparison below speaks of a file that is there.
        QVERIFY(QFile::exists(path));
        QCOMPARE(readBytes(path), QByteArray());
    }

    // The two point products and their texts: a kicked value of 1.5 and a run or pass value
    // of 2, also with a count of one half.
    void pointProducts_data()
    {
        QTest::addColumn<float>("kicked");
        QTest::addColumn<float>("runs");
        QTest::addColumn<float>("receptions");
        QTest::addColumn<QString>("kickedPoints");
        QTest::addColumn<QString>("conversionPoints");
        // Kicks are 2 * 1.5 = 3, and conversions are (1 + 1) * 2 = 4, runs and receptions being
        // added before the product.
        QTest::newRow("whole") << 2.0f << 1.0f << 1.0f << "3" << "4";
        QTest::newRow("none") << 0.0f << 0.0f << 0.0f << "0" << "0";
        // 0.5 * 1.5 = 0.75 is written without its leading zero, and (0.5 + 0) * 2 comes out as a
        // plain 1.
        QTest::newRow("half a kick") << 0.5f << 0.5f << 0.0f << ".75" << "1";
    }
    void pointProducts()
    {
        QFETCH(float, kicked);
        QFETCH(float, runs);
        QFETCH(float, receptions);
        QFETCH(QString, kickedPoints);
        QFETCH(QString, conversionPoints);
        // With no user columns, both lines hold just the fixed ones.
        const MaxPrepsExportFile::UserColumns none;
        const QStringList names = MaxPrepsExportFile::columnLine(none).split(QLatin1Char('|'));
        const QStringList values =
            MaxPrepsExportFile::valueLine(none, player(QStringLiteral("9"), QStringLiteral("Sam Whitfield"),
                                                       {{83, kicked}, {17, runs}, {40, receptions}}),
                                          1.5, 2)
                .split(QLatin1Char('|'));
        // Values are found through the position of their name, so both lines must split into the
        // same number of cells before a position in one means anything in the other.
        QCOMPARE(values.size(), names.size());
        QCOMPARE(values.at(names.indexOf(QStringLiteral("PATKickingPoints"))), kickedPoints);
        QCOMPARE(values.at(names.indexOf(QStringLiteral("TotalConversionPoints"))), conversionPoints);
    }

    void numberTexts_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("whole") << 12.0f << "12";
        QTest::newRow("negative") << -3.0f << "-3";
        // A fraction below one loses the zero before the point, also behind a minus sign.
        QTest::newRow("half") << 0.5f << ".5";
        QTest::newRow("negative half") << -0.5f << "-.5";
        // Seven significant digits are kept, one before the point and six after it.
        QTest::newRow("seven thirds") << 7.0f / 3 << "2.333333";
        // A whole number this large changes to exponent form, with a sign and two exponent digits.
        QTest::newRow("ten million") << 1e7f << "1E+07";
    }
    void numberTexts()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(exportNumber(value), text);
    }

    // Labels fill the five columns by caption, exact and with case; the lower label keeps a
    // column named twice.
    void userColumns_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("duplicates");
        // Positions 3, 4 and 5 match and give codes 109, 118 and 98. No caption here names the
        // other two columns, so they are left out rather than written empty.
        QTest::newRow("defaults") << defaultUserStatNames()
                                  << QStringList{"CausedFumbles", "TacklesForLoss", "PuntInside20"}
                                  << QList<int>{109, 118, 98} << QStringList();
        QStringList twice = defaultUserStatNames();
        // Position 0 now takes TacklesForLoss with code 52. Position 4 still says Tackle for Loss
        // and position 7 is a third accepted spelling, so both lose and the column is reported
        // twice. The columns follow caption order, which puts CausedFumbles second.
        twice[0] = QStringLiteral("Tackles for Loss");
        twice[7] = QStringLiteral("Tackle 4 Loss");
        QTest::newRow("named twice") << twice << QStringList{"TacklesForLoss", "CausedFumbles", "PuntInside20"}
                                     << QList<int>{52, 109, 98} << QStringList{"TacklesForLoss", "TacklesForLoss"};
        QStringList others = defaultUserStatNames();
        // A lower-case letter here and a trailing blank at position 5 are each enough to prevent a
        // match. Position 4 keeps code 118 although it now fills QBHurries: the code belongs to
        // the position, the column to the caption.
        others[3] = QStringLiteral("caused fumbles");
        others[4] = QStringLiteral("QB Hurries");
        others[5] = QStringLiteral("Inside 20 ");
        others[20] = QStringLiteral("PATDefReturn");
        QTest::newRow("case and blanks count") << others << QStringList{"QBHurries", "PATDefReturnNum"}
                                               << QList<int>{118, 90} << QStringList();
    }
    void userColumns()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, columns);
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, duplicates);
        const MaxPrepsExportFile::UserColumns user = MaxPrepsExportFile::userColumns(captions);
        QStringList names;
        QList<int> taken;
        for (const MaxPrepsExportFile::UserColumn &column : user.columns) {
            names << column.name;
            taken << column.code;
        }
        QCOMPARE(names, columns);
        QCOMPARE(taken, codes);
        QCOMPARE(user.duplicates, duplicates);
        // They stand between TotalTackles and Sacks.
        const QString line = MaxPrepsExportFile::columnLine(user);
        // Every name brings its own separator. An empty list must add none, or the search would be
        // for two bars in a row.
        const QString between = columns.isEmpty() ? QString() : columns.join('|') + '|';
        QVERIFY(line.contains(QStringLiteral("|TotalTackles|") + between + QStringLiteral("Sacks|")));
    }

    void identifiers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("guid") << "5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53" << true;
        QTest::newRow("upper case") << "5E07A6B4-82F1-4C70-B6E8-0D4F7A2B1E53" << false;
        QTest::newRow("braces") << "{5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53}" << false;
        // Still 36 characters with four dashes, but the first dash is missing from its place and
        // another stands too late, so counting alone would not refuse it.
        QTest::newRow("groups") << "5e07a6b482f1-4c70-b6e8-0d4f-7a2b1e53" << false;
        QTest::newRow("not hex") << "5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e5g" << false;
        // A regular expression ending in a dollar sign can match before a final line break, so
        // this row needs an exact end of text.
        QTest::newRow("line break") << "5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void identifiers()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(MaxPrepsExportFile::isIdentifier(text), accepted);
    }

    void skippedEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("maxPreps");
        QTest::newRow("player") << "Marcus Bell" << false << false;
        // The prefix "play:" is enough to skip an entry in both formats, whatever its case and
        // with or without a blank after the colon.
        QTest::newRow("play") << "play: Dive Right" << true << true;
        QTest::newRow("play in capitals") << "PLAY:Sweep" << true << true;
        // Surrounding blanks and case are ignored, but the word must be the plural, as the next
        // row shows. The entry is left out for MaxPreps and kept in the .gxe form.
        QTest::newRow("opponents") << " opponents " << false << true;
        QTest::newRow("opponent") << "Opponent" << false << false;
    }
    void skippedEntries()
    {
        QFETCH(QString, name);
        QFETCH(bool, own);
        QFETCH(bool, maxPreps);
        // The second argument picks the format: false for the .gxe form, true for MaxPreps.
        QCOMPARE(isSkippedInExport(name, false), own);
        QCOMPARE(isSkippedInExport(name, true), maxPreps);
    }
};

#include "testmain.h"
// The class has Q_OBJECT and is defined in a .cpp, so the .moc include below must stay for its
// slots to be found and the test to link.
BRINDLE_TEST(TestGameExportFile)
#include "tst_gameexportfile.moc"
