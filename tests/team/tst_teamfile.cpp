#include "team/teamfile.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// TEST_DATA_DIR has to be a string literal set by the build, since it is joined to the rest at
// compile time. The closing slash lets file names be appended directly.
const QString Fixtures = QStringLiteral(TEST_DATA_DIR "/teamfile/");

// The file is opened without the Text flag, so the \r\n in the test data reaches the disk
// unchanged on any platform. Existing content is replaced.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A full line-up text has 170 numbers, 10 line-ups of 17 positions, each followed by a tilde.
// Tests use this to fill up what a short text leaves out: 3 given numbers need zeros(167).
QString zeros(int count)
{
    return QStringLiteral("0~").repeated(count);
}

// The limit is the last line number the arrays can hold. Tests of the upper bound pass a small
// one, so that a few lines are enough to reach it.
TeamLines freshLines(int limit = 5001)
{
    TeamLines lines;
    lines.reset(limit);
    return lines;
}

} // namespace

class TestTeamFile : public QObject {
    Q_OBJECT
private slots:
    void newTeamOpensWithoutPlayers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.tm"));
        QVERIFY(TeamFile::createNewTeamFile(path, QStringLiteral("2026")).ok());
        QCOMPARE(readBytes(path), QByteArray("|2026|\r\n|||\r\n"));

        TeamLines lines = freshLines();
        QCOMPARE(TeamFile::readTeamFile(path, lines).number, 0);
        QCOMPARE(lines.TeamLineCount, 2);
        QCOMPARE(lines.PlayerNames[1], QString());
        QCOMPARE(lines.key(1), QStringLiteral("2026"));
        QCOMPARE(lines.PlayerAddressInfo[1], QString());
        QCOMPARE(lines.PlayerAddressInfo[2], QString());
        // The season year on line 1 is not a player key.
        QCOMPARE(lines.HighestPlayerNumber, 0.0);
        for (int i = 1; i <= 10; ++i)
            for (int j = 1; j <= 17; ++j)
                QCOMPARE(lines.FieldLineups[i][j], 0);

        // An existing team, in any letter case, is never replaced by a new one.
        const FileStatus again = TeamFile::createNewTeamFile(dir.filePath(QStringLiteral("HAWKS.TM")), QStringLiteral("2027"));
        // Number 58 reports that the file exists. The bytes and the folder listing are compared as
        // well, because a refusal must neither change the old file nor leave a second one under
        // the other spelling.
        QCOMPARE(again.number, 58);
        QCOMPARE(readBytes(path), QByteArray("|2026|\r\n|||\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("hawks.tm")});
    }

    void splitLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("hadBar");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("roster");
        QTest::newRow("four fields") << "Bob Lee|7|a~b|c~d" << true << "Bob Lee" << "7" << "a~b" << "c~d";
        // Blanks around a key are kept at this stage; they are dealt with when the key is stored
        // and when it is written.
        QTest::newRow("name trimmed, key not") << "  Bob Lee  | 7  |x|y" << true << "Bob Lee" << " 7  " << "x" << "y";
        QTest::newRow("name and key only") << "Bob|12" << true << "Bob" << "12" << "" << "";
        QTest::newRow("no field 4") << "Bob|12|addr" << true << "Bob" << "12" << "addr" << "";
        QTest::newRow("text after a fourth bar dropped") << "Bob|1|a|b|lost|too" << true << "Bob" << "1" << "a" << "b";
        // hadBar is what tells a line without any bar from one whose later fields are merely
        // empty, as the other fields look alike in both cases.
        QTest::newRow("no bar: the whole line is the name") << "  Eastfield Hawks " << false << "Eastfield Hawks" << "" << "" << "";
        QTest::newRow("empty line") << "" << false << "" << "" << "" << "";
    }

    void splitLine()
    {
        QFETCH(QString, line);
        const TeamFile::Fields f = TeamFile::splitLine(line);
        QTEST(f.hadBar, "hadBar");
        QTEST(f.name, "name");
        QTEST(f.key, "key");
        QTEST(f.address, "address");
        QTEST(f.roster, "roster");
    }

    void keysAreCutOnReadAndWrittenWithoutTrailingBlanks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keys.tm"));
        // The cut falls after the tenth character, so Al's key ends in 5 and the digits 1234 are
        // lost. Bo's shorter key is filled up with blanks to the same ten.
        writeBytes(path, "T|2026|1|\r\n||2|\r\n"
                         "Al|00000000051234|a|r\r\n"
                         "Bo|7   |a|r\r\n"
                         "Cy| 12||\r\n"
                         "Di|abc||\r\n"
                         "Ed|&H7F||\r\n");
        TeamLines lines = freshLines();
        QCOMPARE(TeamFile::readTeamFile(path, lines).number, 0);
        QCOMPARE(lines.TeamLineCount, 7);
        QCOMPARE(lines.PlayerKeys[3], QStringLiteral("0000000005"));
        QCOMPARE(lines.PlayerKeys[4], QStringLiteral("7         "));
        // The 12 comes from " 12", so a leading blank does not hide a number. Had "&H7F" been read
        // as hexadecimal, the highest would be 127.
        QCOMPARE(lines.HighestPlayerNumber, 12.0);

        QVERIFY(TeamFile::writeTeamFile(path, lines).ok());
        const QList<QByteArray> written = readBytes(path).split('\n');
        QCOMPARE(written[2], QByteArray("Al|0000000005|a|r\r"));
        QCOMPARE(written[3], QByteArray("Bo|7|a|r\r"));
        // Trailing blanks are dropped on writing but the leading one stays, so this key returns to
        // the file as it was.
        QCOMPARE(written[4], QByteArray("Cy| 12||\r"));
    }

    void lineupText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rebuilt");
        QTest::addColumn<int>("lineup");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("value");
        QTest::newRow("short text") << "5~9~12~" << "5~9~12~" + zeros(167) << 1 << 3 << 12;
        QTest::newRow("empty pieces stay 0") << "~~4~" << "0~0~4~" + zeros(167) << 1 << 3 << 4;
        QTest::newRow("last piece without tilde") << "1~2" << "1~2~" + zeros(168) << 1 << 2 << 2;
        // Numbers fill one line-up after another, 17 to a line-up, so the 18th lands in line-up 2,
        // position 1.
        QTest::newRow("18th number starts line-up 2") << QStringLiteral("1~").repeated(17) + "8~"
                                                       << QStringLiteral("1~").repeated(17) + "8~" + zeros(152) << 2 << 1 << 8;
        // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Text that does not
        // begin with a number, such as x7, gives 0, while 12abc gives 12.
        QTest::newRow("halves to even, signs, leading numbers") << "2.5~3.5~-4~x7~12abc~" << "2~4~-4~0~12~" + zeros(165)
                                                                << 1 << 2 << 4;
        // The 16-bit range ends at 32767 and -32768. A number outside it becomes 0 and still takes
        // up its place, so the 3 stays at position 3.
        QTest::newRow("beyond 16 bits stays empty") << "70000~-40000~3~" << "0~0~3~" + zeros(167) << 1 << 1 << 0;
        QTest::newRow("empty text") << "" << zeros(170) << 10 << 17 << 0;
        // The last cell, line-up 10 position 17, takes the number built at k = 169, and 169 % 50 +
        // 1 is 20. If 99 and 98 were not dropped, they would have no cell to go to.
        QString full, fullRebuilt;
        for (int k = 0; k < 170; ++k)
            full += QString::number(k % 50 + 1) + QLatin1Char('~');
        fullRebuilt = full;
        QTest::newRow("numbers after the 170th dropped") << full + "99~98~" << fullRebuilt << 10 << 17 << 20;
    }

    void lineupText()
    {
        QFETCH(QString, text);
        QFETCH(int, lineup);
        QFETCH(int, position);
        // Ten lines are plenty here, since the test touches the line-up numbers and no player
        // lines.
        TeamLines lines = freshLines(10);
        lines.FieldLineups[1][1] = 77; // every read starts from zeros
        lines.FieldLineups[10][17] = 77;
        TeamFile::readLineupText(text, lines);
        QTEST(lines.FieldLineups[lineup][position], "value");
        QTEST(TeamFile::lineupText(lines), "rebuilt");
    }

    void careerFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("limit");
        // Rows of lines 2 .. limit: "row 1/row 2" each.
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("created header only") << QByteArray("Career Database\r\n\r\n") << 4
                                             << QStringList{"/", "/", "/"};
        QTest::newRow("saved file") << QByteArray("\r\n\r\n\r\n\r\nA1\r\nA2\r\nB1\r\n\r\n") << 5
                                    << QStringList{"/", "A1/A2", "B1/", "/"};
        QTest::newRow("cut inside a pair") << QByteArray("\r\n\r\n\r\n\r\nA1\r\nA2\r\nB1") << 5
                                           << QStringList{"/", "A1/A2", "B1/", "/"};
        QTest::newRow("more pairs than the arrays") << QByteArray("\r\n\r\nL2a\r\nL2b\r\nA1\r\nA2\r\nB1\r\nB2\r\nC1\r\nC2\r\n") << 3
                                                    << QStringList{"L2a/L2b", "A1/A2"};
        QTest::newRow("shorter than its first pair") << QByteArray("Career Database") << 4
                                                     << QStringList{"/", "/", "/"};
    }

    void careerFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, limit);
        QFETCH(QStringList, pairs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.CAR"));
        writeBytes(path, file);
        TeamLines lines = freshLines(limit);
        // The file was written as t.CAR and is asked for as t.car, so the lookup has to ignore
        // letter case.
        QVERIFY(TeamFile::readCareerFile(dir.filePath(QStringLiteral("t.car")), lines));
        QStringList got;
        for (int k = 2; k <= limit; ++k)
            got << lines.CareerLines[1][k] + QLatin1Char('/') + lines.CareerLines[2][k];
        QCOMPARE(got, pairs);
        QCOMPARE(lines.CareerLines[1][1], QString());
        QCOMPARE(readBytes(path), file); // reading never changes the file
    }

    void headerOnlyCareerFileThenSaveBeginsWithFourEmptyLines()
    {
        QTemporaryDir dir;
        const QString tm = dir.filePath(QStringLiteral("t.tm"));
        const QString car = dir.filePath(QStringLiteral("t.CAR"));
        writeBytes(tm, "T|2026||\r\n||||\r\nAl|1||\r\nBo|2||\r\n");
        TeamLines none = freshLines();
        // A missing career file makes the read return false and creates nothing; making one is
        // left to the separate call below.
        QVERIFY(!TeamFile::readCareerFile(car, none));
        QVERIFY(!QFile::exists(car));
        QVERIFY(TeamFile::createCareerFile(car).ok());
        QCOMPARE(readBytes(car), QByteArray("Career Database\r\n\r\n"));
        QCOMPARE(TeamFile::createCareerFile(dir.filePath(QStringLiteral("T.car"))).number, 58);

        TeamLines lines = freshLines();
        QCOMPARE(TeamFile::readTeamFile(tm, lines).number, 0);
        QVERIFY(TeamFile::readCareerFile(car, lines));
        for (int n = 1; n <= lines.TeamLineCount; ++n)
            QVERIFY(lines.CareerLines[1][n].isEmpty() && lines.CareerLines[2][n].isEmpty());

        lines.CareerLines[1][4] = QStringLiteral("2026\t 1\t 3\t");
        lines.CareerLines[2][4] = QStringLiteral("2025\t 2\t 5\t|");
        lines.CareerLines[1][5] = QStringLiteral("past the last line");
        lines.CareerLines[2][2] = QStringLiteral("header lines keep no career rows");
        QVERIFY(TeamFile::writeCareerFile(car, lines).ok());
        QCOMPARE(readBytes(car), QByteArray("\r\n\r\n\r\n\r\n"
                                            "\r\n\r\n"
                                            "2026\t 1\t 3\t\r\n2025\t 2\t 5\t|\r\n"));
    }

    void lineOneWithoutBarIsTheTeamName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.tm"));
        writeBytes(path, "Eastfield Hawks 2026\r\n||2|\r\nAl|1||\r\n");
        TeamLines lines = freshLines();
        QCOMPARE(TeamFile::readTeamFile(path, lines).number, 0);
        // The year stays part of the name and the key is left empty, as nothing but a bar marks
        // where a key begins.
        QCOMPARE(lines.PlayerNames[1], QStringLiteral("Eastfield Hawks 2026"));
        QCOMPARE(lines.key(1), QString());
        QCOMPARE(lines.PlayerAddressInfo[1], QString());
        QCOMPARE(lines.PlayerAddressInfo[2], QStringLiteral("2"));
        QCOMPARE(lines.TeamLineCount, 3);
    }

    void playerLineWithoutBarKeepsItsPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.tm"));
        writeBytes(path, "T|2026||\r\n||||\r\nAl|1|a|r\r\n 99 Damaged line \r\nCy|3|c|s\r\n");
        TeamLines lines = freshLines();
        QCOMPARE(TeamFile::readTeamFile(path, lines).number, 0);
        // The damaged line counts as a line of its own. Skipping it would move Cy from 5 to 4 and
        // pair him with the wrong career rows.
        QCOMPARE(lines.TeamLineCount, 5);
        QCOMPARE(lines.PlayerNames[4], QStringLiteral("99 Damaged line"));
        QCOMPARE(lines.key(4), QString());
        QCOMPARE(lines.PlayerAddressInfo[4], QString());
        QCOMPARE(lines.PlayerNames[5], QStringLiteral("Cy"));
        QCOMPARE(lines.PlayerRosterInfo[5], QStringLiteral("s"));
        // The highest number is taken from the keys, so the 99 at the start of the damaged name
        // has no effect.
        QCOMPARE(lines.HighestPlayerNumber, 3.0);
    }

    void teamFileLength_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("teamLineCount");
        // The arrays hold lines 1 to 4; more is refused as subscript out of range.
        QTest::newRow("as many lines as the arrays") << 4 << 0 << 4;
        // The read fails with 9 but leaves the four lines that fitted, so the count after an error
        // is not 0.
        QTest::newRow("one line more") << 5 << 9 << 4;
        QTest::newRow("many more") << 40 << 9 << 4;
        // The header lines are always there, so a first player goes to line 3.
        QTest::newRow("one line") << 1 << 0 << 2;
        // No team file is written without its header line: one of no bytes was cut short.
        QTest::newRow("empty file") << 0 << 62 << 0;
    }

    void teamFileLength()
    {
        QFETCH(int, lineCount);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.tm"));
        QByteArray bytes;
        // Line 2 is the line-up line, as in every team file; the others are players.
        for (int n = 1; n <= lineCount; ++n)
            bytes += n == 2 ? QByteArray("0~0~||2|\r\n")
                            : "P" + QByteArray::number(n) + "|" + QByteArray::number(n) + "||\r\n";
        writeBytes(path, bytes);
        TeamLines lines = freshLines(4);
        QTEST(TeamFile::readTeamFile(path, lines).number, "number");
        QTEST(lines.TeamLineCount, "teamLineCount");
        // A file that is not there gives 53, unlike the empty one with 62, and the message names
        // the file.
        const FileStatus missing = TeamFile::readTeamFile(dir.filePath(QStringLiteral("missing.tm")), lines);
        QCOMPARE(missing.number, 53);
        QVERIFY(missing.text.contains(QStringLiteral("missing.tm")));
    }

    void roundTripIsByteExact()
    {
        QTemporaryDir dir;
        // The test saves over these files, so it works on copies and leaves the fixtures as they
        // are.
        QVERIFY(QFile::copy(Fixtures + "sample.tm", dir.filePath(QStringLiteral("sample.tm"))));
        QVERIFY(QFile::copy(Fixtures + "sample.CAR", dir.filePath(QStringLiteral("sample.CAR"))));

        TeamLines lines = freshLines();
        QCOMPARE(TeamFile::readTeamFile(dir.filePath(QStringLiteral("SAMPLE.TM")), lines).number, 0);
        QVERIFY(TeamFile::readCareerFile(dir.filePath(QStringLiteral("sample.car")), lines));
        QCOMPARE(lines.TeamLineCount, 7);
        QCOMPARE(lines.PlayerNames[1], QStringLiteral("Eastfield Hawks"));
        QCOMPARE(lines.PlayerNames[4], QStringLiteral("Jos\u00e9 Pe\u00f1a"));
        // A line break inside the text is stored as the four characters <CF>, and reading leaves
        // it in that form.
        QCOMPARE(lines.PlayerRosterInfo[3], QStringLiteral("555-0101~Team captain<CF>Honor roll~RB~22"));
        QCOMPARE(lines.HighestPlayerNumber, 12.0);
        QCOMPARE(lines.FieldLineups[1][8], 12);
        QCOMPARE(lines.FieldLineups[2][4], 7);
        // Career rows are not split at bars, so the ones inside a row remain part of its text.
        QCOMPARE(lines.CareerLines[2][3], QStringLiteral("2025\t 9\t 120\t 611\t 5.091667\t|2024\t 4\t 38\t 150\t 3.947368\t|"));
        QCOMPARE(lines.CareerLines[1][7], QStringLiteral("2026\t 2\t 0\t 0\t 0\t"));

        QVERIFY(TeamFile::writeTeamFile(dir.filePath(QStringLiteral("Sample.Tm")), lines).ok());
        QVERIFY(TeamFile::writeCareerFile(dir.filePath(QStringLiteral("sample.car")), lines).ok());
        // Saving under another spelling has to reuse the file on disk. A second file, Sample.Tm,
        // would show up in this list.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"sample.CAR", "sample.tm"}));
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("sample.tm"))), readBytes(Fixtures + "sample.tm"));
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("sample.CAR"))), readBytes(Fixtures + "sample.CAR"));
    }

    void writtenLinesNeverBreak()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.tm"));
        TeamLines lines = freshLines();
        lines.TeamLineCount = 3;
        // If the bar were written as it is, the line would begin "Al|Bo|5" and be read back with
        // the key Bo, pushing the other fields out of place.
        lines.PlayerNames[3] = QStringLiteral("Al|Bo");
        lines.setKey(3, QStringLiteral("5"));
        lines.PlayerAddressInfo[3] = QStringLiteral("1 Main|St~~~~~~~~~");
        lines.PlayerRosterInfo[3] = QStringLiteral("~first\r\nsecond\nthird~QB~9");
        lines.CareerLines[1][3] = QStringLiteral("2026\t 1\n\t");
        QVERIFY(TeamFile::writeTeamFile(path, lines).ok());
        QVERIFY(TeamFile::writeCareerFile(dir.filePath(QStringLiteral("t.CAR")), lines).ok());

        // Reading into a second, empty TeamLines makes sure that the values compared below come
        // from the files and not from the arrays just filled.
        TeamLines back = freshLines();
        QCOMPARE(TeamFile::readTeamFile(path, back).number, 0);
        QVERIFY(TeamFile::readCareerFile(dir.filePath(QStringLiteral("t.CAR")), back));
        QCOMPARE(back.TeamLineCount, 3);
        QCOMPARE(back.PlayerNames[3], QStringLiteral("AlBo"));
        QCOMPARE(back.key(3), QStringLiteral("5"));
        QCOMPARE(back.PlayerAddressInfo[3], QStringLiteral("1 MainSt~~~~~~~~~"));
        // \r\n counts as one break and gives a single <CF>, the same as a lone \n. The tildes that
        // divide the field are kept.
        QCOMPARE(back.PlayerRosterInfo[3], QStringLiteral("~first<CF>second<CF>third~QB~9"));
        QCOMPARE(back.CareerLines[1][3], QStringLiteral("2026\t 1<CF>\t"));
        QCOMPARE(back.CareerLines[2][3], QString());
    }

    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        TeamLines lines = freshLines();
        lines.TeamLineCount = 2;
        const QString gone = dir.filePath(QStringLiteral("no-such-folder/t.tm"));
        const FileStatus team = TeamFile::writeTeamFile(gone, lines);
        // A missing folder has its own number, 76, also when a new team is created; the writers do
        // not make the folder.
        QCOMPARE(team.number, 76);
        QVERIFY(team.text.contains(QStringLiteral("no-such-folder")));
        QCOMPARE(TeamFile::writeCareerFile(dir.filePath(QStringLiteral("no-such-folder/t.CAR")), lines).number, 76);
        QCOMPARE(TeamFile::createNewTeamFile(gone, QStringLiteral("2026")).number, 76);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestTeamFile)
#include "tst_teamfile.moc"
