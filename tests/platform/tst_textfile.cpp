/*
 * Checks the text file layer against real files: the code page conversion, reading by line and by
 * value, writing by replacement or append, and looking names up in any letter case. Most file
 * tests follow one path: putBytes() lays down exact bytes in a temporary folder, a reader or
 * writer works on them, and the result is compared as lines, bytes or an error number. Calls come
 * in two forms, one that returns false and keeps an error number and one that throws RunError, and
 * several tests hold both to the same number. A writer opened by hand needs commit() before its
 * text takes the file's place.
 */
#include "platform/bytechunks.h"
#include "platform/cp1252.h"
#include "platform/filenames.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

// The trailing slash is part of the literal, so a file name can be appended directly.
static const QString Fixtures = QStringLiteral(TEST_DATA_DIR "/textfile/");

// The file is closed when f goes out of scope, so the bytes are on hand for whatever the test
// opens next. QVERIFY2 returns from this helper alone: a failed open is recorded as a failure, but
// the calling test runs on.
static void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// The error number a call throws, or 0 when it throws nothing.
template <class F> static int thrownNumber(F f)
{
    try {
        f();
    } catch (const RunError &e) {
        // Other exception types are not caught here and pass on to the caller.
        return e.number();
    }
    // Zero stands for success, so a comparison with a nonzero error number also fails when the
    // call throws nothing.
    return 0;
}

// Qt Test runs the private slots one by one, and a slot whose name ends in _data fills the rows
// for the slot named before it. The class has no fields, so no test depends on what another left
// behind.
class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    // The rows centre on 0x80 to 0x9F, where the page departs from Latin-1. The five bytes it
    // leaves undefined decode to the code point of the same value, 0x81 to U+0081, so no byte is
    // lost on the way in.
    void cp1252Decodes_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("ascii") << 0x41 << 0x41;
        QTest::newRow("NUL") << 0x00 << 0x00;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("undefined 81") << 0x81 << 0x81;
        QTest::newRow("undefined 8D") << 0x8D << 0x8D;
        QTest::newRow("undefined 8F") << 0x8F << 0x8F;
        QTest::newRow("undefined 90") << 0x90 << 0x90;
        QTest::newRow("undefined 9D") << 0x9D << 0x9D;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("no-break space") << 0xA0 << 0xA0;
        QTest::newRow("e acute") << 0xE9 << 0xE9;
        QTest::newRow("y diaeresis") << 0xFF << 0xFF;
    }
    void cp1252Decodes()
    {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        // A byte above 0x7F is negative where char is signed, so the decoder must take it as
        // unsigned before looking it up.
        const QString text = Cp1252::decode(QByteArray(1, char(byte)));
        QCOMPARE(text.size(), 1);
        QCOMPARE(int(text.at(0).unicode()), unicode);
    }

    void cp1252RoundTripsEveryByte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // This holds only if the 256 bytes decode to 256 different characters, and the undefined
        // five must find their way back too.
        QCOMPARE(Cp1252::encode(Cp1252::decode(all)), all);
    }

    void cp1252EncodesMissingAsQuestionMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The literal is split after \x93 because a hex escape takes in all the hex digits that
        // follow, and C, a and f are hex digits.
        QTest::newRow("curly quotes") << QStringLiteral("\u201CCaf\u00E9\u201D") << QByteArray("\x93" "Caf\xE9\x94");
        QTest::newRow("not in page") << QStringLiteral("a\u0100b") << QByteArray("a?b");
        // Byte 0x80 belongs to the euro sign, so U+0080 has no byte of its own. U+0081 differs:
        // its byte is undefined in the page and therefore free for it.
        QTest::newRow("C1 control the page uses") << QStringLiteral("\u0080") << QByteArray("?");
        // This character is two QChars in the string, a surrogate pair, yet must give one question
        // mark and not two.
        QTest::newRow("outside the BMP") << QStringLiteral("a\U0001F3C8b") << QByteArray("a?b");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    }
    void cp1252EncodesMissingAsQuestionMark()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Cp1252::encode(text), bytes);
    }

    // A line end closes a line and does not open another, so "a\r\nb\r\n" and "a\r\nb" both hold
    // two lines. An empty file holds none, while a lone CR LF holds one empty line.
    void readsLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("no final end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("empty lines") << QByteArray("\r\n\n\r") << QStringList{"", "", ""};
        // Only a CR directly followed by LF counts as one end. Here the first CR closes "a" and
        // the CR LF closes an empty line; in the next row LF CR has the pair the wrong way round,
        // so it is two ends as well.
        QTest::newRow("CR then CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("code page") << QByteArray("\x80 |\x9D|\xFF\r\n") << QStringList{QStringLiteral("\u20AC |\u009D|\u00FF")};
        // The CR and LF of one line end land in different reads of the file.
        QTest::newRow("CR LF split across reads")
            << (QByteArray(65535, 'x') + "\r\n" + "y") << QStringList{QString(65535, 'x'), "y"};
        // The 65535 letters and the CR make 65536 bytes, so the CR is the last byte of the first
        // 64 KiB. The reader has to see the following byte before it can tell a lone CR from a
        // pair, and must not swallow the "y".
        QTest::newRow("CR alone at a read's end")
            << (QByteArray(65535, 'x') + "\r" + "y") << QStringList{QString(65535, 'x'), "y"};
    }
    // Reads the same file in three ways with one reader: all at once, as raw bytes, and by seeking
    // back to remembered places. The three must agree, so a change to the buffering that breaks
    // one of them shows up here.
    void readsLineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir tmp;
        putBytes(tmp.filePath("f.txt"), bytes);
        TextFileReader reader;
        QStringList got;
        QVERIFY2(reader.readAll(tmp.filePath("f.txt"), got), qPrintable(reader.errorString()));
        QCOMPARE(got, lines);
        // Even the rows with 65535 letters must stay clear of the warning for overlong lines.
        QVERIFY(reader.warningString().isEmpty());

        // The same lines as bytes, each whole while the next is not read.
        QVERIFY(reader.open(tmp.filePath("f.txt")));
        QStringList raw;
        QByteArrayView line;
        // The view owns no bytes, so the line is decoded inside the loop before the next read can
        // change what it points to.
        while (!reader.atEnd() && reader.readLineBytes(line))
            raw << Cp1252::decode(line.data(), line.size());
        QCOMPARE(raw, lines);
        QVERIFY(!reader.readLineBytes(line));
        // 62 is the value of RunError::InputPastEnd, which readsLineByLineToTheEnd() expects for
        // the same failure.
        QCOMPARE(reader.errorNumber(), 62);

        // Each line again from the place it began at, last first.
        QVERIFY(reader.open(tmp.filePath("f.txt")));
        QList<qint64> starts;
        QString text;
        while (!reader.atEnd()) {
            // The position is taken before the read, so it is the byte offset of the line's start.
            // For "a\r\nb\r\n" the list becomes 0 and 3, and the position after the loop is 6, the
            // file size.
            starts << reader.position();
            QVERIFY(reader.readLine(text));
        }
        QCOMPARE(reader.position(), qint64(bytes.size()));
        // Going backwards makes seek() work from the end of the file and against the reading
        // direction. The index is signed, so with an empty file it starts at -1 and the loop does
        // not run.
        for (qsizetype i = starts.size() - 1; i >= 0; --i) {
            QVERIFY(reader.seek(starts[i]));
            QVERIFY(reader.readLine(text));
            QCOMPARE(text, lines[i]);
        }
    }

    // A data file saved again from a text editor in UTF-8 behind the byte-order mark: the mark
    // is no part of the first line, and the letters come back whole. Only a mark at the very
    // start says so.
    void readsUtf8BehindTheMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("marked") << QByteArray("\xEF\xBB\xBFJos\xC3\xA9|1|\r\nM\xC3\xBCller\r\n")
                                << QStringList{QString::fromUtf8("José|1|"), QString::fromUtf8("Müller")};
        // The mark alone gives one empty line, whereas a file of zero bytes gives no lines at all.
        QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{""};
        // Without the mark C3 A9 is read as two code page letters, even though the bytes are valid
        // UTF-8. The reader does not guess the encoding from the content.
        QTest::newRow("unmarked stays code page") << QByteArray("Jos\xC3\xA9\r\n") << QStringList{QString::fromUtf8("JosÃ©")};
        QTest::newRow("mark past the start is text")
            << QByteArray("a\r\n\xEF\xBB\xBF" "b") << QStringList{"a", QString::fromUtf8("ï»¿b")};
    }
    void readsUtf8BehindTheMark()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir tmp;
        putBytes(tmp.filePath("f.tm"), bytes);
        QStringList got;
        QVERIFY(TextFileReader().readAll(tmp.filePath("f.tm"), got));
        QCOMPARE(got, lines);
    }

    // The stamp stays while the file does, and changes with a write or a replacement.
    void stampsTellFilesApart()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("s.gam");
        putBytes(path, "one\r\n");
        TextFileReader reader;
        QVERIFY(reader.open(path));
        const TextFileReader::Stamp first = reader.stamp();
        // A default Stamp stands for no open file, so the stamp of an open one must differ from
        // it.
        QVERIFY(first != TextFileReader::Stamp());
        // Opening again without a write in between must give an equal stamp, or a caller comparing
        // stamps would see changes that never happened.
        QVERIFY(reader.open(path));
        QVERIFY(reader.stamp() == first);

        putBytes(path, "one\r\ntwo\r\n");
        QVERIFY(reader.open(path));
        const TextFileReader::Stamp grown = reader.stamp();
        QVERIFY(grown != first);
        TextFileWriter writer;
        // The writer puts down the same ten bytes the file already holds, so size and content
        // cannot tell the two apart. The stamp must change all the same.
        QVERIFY(writer.writeLines(path, {"one", "two"}));
        QVERIFY(reader.open(path));
        QVERIFY(reader.stamp() != grown);

        // Closing drops the stamp back to the default, and seek() then refuses even offset 0.
        reader.close();
        QVERIFY(reader.stamp() == TextFileReader::Stamp());
        QVERIFY(!reader.seek(0));
    }

    void readsLineByLineToTheEnd()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("t.gam");
        putBytes(path, "1|Rams~A\r\n\r\n3|7|\r\n");
        TextFileReader in;
        QVERIFY(in.open(path));
        QStringList got;
        while (!in.atEnd())
            got << in.readLineOrThrow();
        QCOMPARE(got, (QStringList{"1|Rams~A", "", "3|7|"}));
        // The empty line in the middle counts too, so the number after the loop is 3, that of the
        // line last read.
        QCOMPARE(in.lineNumber(), 3);

        // The old text shows that a failed read clears its output, so a caller who ignores the
        // result does not go on with the previous line.
        QString line = QStringLiteral("stale");
        QVERIFY(!in.readLine(line));
        QCOMPARE(line, QString());
        QCOMPARE(in.errorNumber(), int(RunError::InputPastEnd));
        QCOMPARE(thrownNumber([&] { in.readLineOrThrow(); }), int(RunError::InputPastEnd));
    }

    // The number depends on which part of the path fails: a missing last part is FileNotFound, a
    // missing folder or a file in a folder's place is PathNotFound, and a folder where a file is
    // wanted is PathFileAccess.
    void reportsOpenFailures_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("number");
        QTest::newRow("no such file") << "missing.tm" << int(RunError::FileNotFound);
        QTest::newRow("no such folder") << "nofolder/x.tm" << int(RunError::PathNotFound);
        QTest::newRow("folder is a file") << "plain.txt/x.tm" << int(RunError::PathNotFound);
        QTest::newRow("a folder") << "sub" << int(RunError::PathFileAccess);
    }
    void reportsOpenFailures()
    {
        QFETCH(QString, relative);
        QFETCH(int, number);
        QTemporaryDir tmp;
        putBytes(tmp.filePath("plain.txt"), "x");
        QDir(tmp.path()).mkdir("sub");
        const QString path = tmp.filePath(relative);

        TextFileReader reader;
        QStringList lines;
        QVERIFY(!reader.readAll(path, lines));
        QCOMPARE(reader.errorNumber(), number);
        // Only the first part of the relative path is looked for, so for "nofolder/x.tm" the
        // message has to contain "nofolder".
        QVERIFY(reader.errorString().contains(relative.section('/', 0, 0)));
        QCOMPARE(thrownNumber([&] { TextFileReader::readAllOrThrow(path); }), number);

        // Writing into a missing folder, or through a file, fails the same way.
        if (number == RunError::PathNotFound) {
            // The row with just the file missing is kept out of this branch, because a writer
            // creates such a file and succeeds.
            TextFileWriter writer;
            QVERIFY(!writer.writeLines(path, {"x"}));
            QCOMPARE(writer.errorNumber(), number);
            QCOMPARE(thrownNumber([&] { TextFileWriter::appendLinesOrThrow(path, {"x"}); }), number);
        }
    }

    void survivesHostileInput()
    {
        QTemporaryDir tmp;
        TextFileReader reader;
        QStringList lines;

        // The length is given because the text holds NUL bytes, at which a plain C string would
        // end. The 8 bytes are a, NUL, b, CR, LF, NUL, CR and LF.
        putBytes(tmp.filePath("nul.txt"), QByteArray("a\0b\r\n\0\r\n", 8));
        QVERIFY(reader.readAll(tmp.filePath("nul.txt"), lines));
        QCOMPARE(lines, (QStringList{QString::fromLatin1("a\0b", 3), QString(QChar(0))}));

        // A 10 MB line keeps its start, is reported, and the lines after it are still read.
        putBytes(tmp.filePath("long.txt"), "first\r\n" + QByteArray(10 * 1024 * 1024, 'x') + "\r\nlast\r\n");
        QVERIFY(reader.readAll(tmp.filePath("long.txt"), lines));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("first"));
        // The line is cut at the limit and the rest skipped up to its line end. The read still
        // returns true, so the warning is the only sign that text was lost.
        QCOMPARE(lines[1].size(), TextFileReader::MaxLineLength);
        QCOMPARE(lines[2], QStringLiteral("last"));
        QVERIFY(reader.warningString().contains(QStringLiteral("line 2")));

        // Random bytes: every byte but the line ends comes back, in order.
        QRandomGenerator random(1252);
        // The generator's seed is fixed, so the 300000 bytes are the same on each run and a
        // failure can be repeated.
        QByteArray noise(300000, Qt::Uninitialized);
        for (char &c : noise)
            c = char(random.bounded(256));
        putBytes(tmp.filePath("noise.bin"), noise);
        QVERIFY(reader.readAll(tmp.filePath("noise.bin"), lines));
        QByteArray back;
        for (const QString &line : lines)
            back += Cp1252::encode(line);
        // The copy is needed because replace() changes the array it is called on. The comparison
        // can be exact because the code page maps all 256 bytes there and back.
        QCOMPARE(back, QByteArray(noise).replace('\r', QByteArray()).replace('\n', QByteArray()));
    }

    // Bytes gathered in pieces come back whole and in order: small appends filling a piece, a
    // room taken larger than what is kept, and one block larger than a piece.
    void gathersBytesInPieces()
    {
        // The plain QByteArray grows alongside as the reference. At the end both hold 200000 rows
        // of 11 bytes, then 5, 5242880 and 3 more, 7442888 bytes in all.
        ByteChunks chunks;
        QByteArray expected;
        const QByteArray row = QByteArray("0\t12\t3.5\t\r\n");
        for (int n = 0; n < 200000; ++n) {
            chunks.append(row);
            expected += row;
        }
        // room() hands out space to write into directly, and commit() says how much of it counts.
        // Only 5 of the 4096 bytes are kept, and the next append must follow right after them.
        char *room = chunks.room(4096);
        std::memcpy(room, "kept-", 5);
        chunks.commit(5);
        expected += "kept-";
        const QByteArray big(5 << 20, 'x');
        chunks.append(big);
        expected += big;
        chunks.append("end");
        expected += "end";
        QVERIFY(chunks.pieceCount() >= 3);
        QCOMPARE(chunks.size(), expected.size());
        QByteArray pieces;
        for (int i = 0; i < chunks.pieceCount(); ++i)
            pieces += chunks.piece(i).toByteArray();
        QCOMPARE(pieces, expected);
        QCOMPARE(chunks.joined(), expected);
        // The pieces now belong to the new object, and chunks is not used again after the move.
        ByteChunks moved = std::move(chunks);
        QCOMPARE(moved.joined(), expected);
        // Emptied for reuse: the next bytes start over in the first piece.
        moved.reset();
        QVERIFY(moved.isEmpty());
        moved.append("again");
        QCOMPARE(moved.pieceCount(), 1);
        QCOMPARE(moved.joined(), QByteArray("again"));
        moved.clear();
        QVERIFY(moved.isEmpty());

        // Small first pieces grow the same way.
        ByteChunks small(16);
        const QByteArray line(10, 'y');
        for (int n = 0; n < 8; ++n)
            small.append(line);
        // An append is not split between pieces. The first piece takes one line of 10 bytes, as a
        // second would not fit into 16, the next takes six in its 64, and the eighth line opens
        // the third piece. Split appends would have filled two pieces exactly, 16 + 64 = 80.
        QCOMPARE(small.pieceCount(), 3); // 16 bytes, 64, then a large piece
        QCOMPARE(small.joined(), line.repeated(8));
    }

    // The lines cover a null string, letters from the page's special range, one letter the page
    // lacks, and a leading blank with a closing bar that trimming would damage.
    void writesGoldenBytes()
    {
        QTemporaryDir tmp;
        TextFileWriter writer;
        const QString path = tmp.filePath("lines.txt");
        QVERIFY(writer.writeLines(path, {QStringLiteral("Rams~A|09/12/98"), QString(),
                                          QStringLiteral("\u20AC \u201CCaf\u00E9\u201D \u0178 \u0100"),
                                          QStringLiteral(" end|")}));
        QCOMPARE(readBytes(path), readBytes(Fixtures + "lines.txt"));

        // Text without a line end, the format's own line breaks left as they are.
        QVERIFY(writer.writeText(path, QStringLiteral("one\r\ntwo")));
        QCOMPARE(readBytes(path), QByteArray("one\r\ntwo"));

        // write() adds no line end and writeLine() adds CR LF, so the two calls make up a single
        // line. The file is complete only after commit().
        QVERIFY(writer.open(path));
        writer.write(QStringLiteral("Game# |"));
        writer.writeLine(QStringLiteral("3"));
        QVERIFY(writer.commit());
        QCOMPARE(readBytes(path), QByteArray("Game# |3\r\n"));
    }

    // Lines the code page holds are written byte for byte as writeLines() writes them; a line
    // with a letter it lacks puts the whole file in UTF-8 behind its byte-order mark. Both read
    // back whole.
    void keepsLettersBeyondTheCodePage_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("code page") << QStringList{QString::fromUtf8("/home/müller/"), QStringLiteral("x")}
                                   << QByteArray("/home/m\xFCller/\r\nx\r\n");
        // One letter outside the page changes the encoding of the whole file, so the ó, which the
        // page does have, is also written as two bytes.
        QTest::newRow("polish") << QStringList{QStringLiteral("1"), QString::fromUtf8("/home/Łódź Lions/t.tm")}
                                << QByteArray("\xEF\xBB\xBF" "1\r\n/home/\xC5\x81\xC3\xB3" "d\xC5\xBA Lions/t.tm\r\n");
        // No mark is written here, since a file with the mark alone would read back as one empty
        // line.
        QTest::newRow("no lines") << QStringList{} << QByteArray();
    }
    void keepsLettersBeyondTheCodePage()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("names.inf");
        TextFileWriter writer;
        QVERIFY(writer.writeLinesKeepingLetters(path, lines));
        QCOMPARE(readBytes(path), bytes);
        TextFileReader reader;
        QStringList read;
        // Reading needs no hint about the encoding that was chosen: the mark at the start, or its
        // absence, tells.
        QVERIFY(reader.readAllKeepingLetters(path, read));
        QCOMPARE(read, lines);
    }

    // Both ways of replacing a file must keep the same promise, that a failed save leaves the old
    // content intact.
    void failedReplaceLeavesOldFile_data()
    {
        QTest::addColumn<TextFileWriter::Mode>("mode");
        QTest::newRow("synced") << TextFileWriter::Mode::Replace;
        QTest::newRow("unsynced") << TextFileWriter::Mode::ReplaceUnsynced;
    }

    void failedReplaceLeavesOldFile()
    {
        QFETCH(TextFileWriter::Mode, mode);
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("team");
        QDir().mkpath(folder);
        putBytes(folder + "/t.gam", "old\r\n");

        // The folder goes away between writing and the rename.
        TextFileWriter writer;
        QVERIFY(writer.open(folder + "/t.gam", mode, folder + "/t.bak"));
        writer.writeLine(QStringLiteral("new"));
        // The old file moves along with its folder. A plain file then takes the folder's name, so
        // the target path leads through a file and commit() has to report PathNotFound.
        QVERIFY(QDir(tmp.path()).rename("team", "moved"));
        putBytes(folder, "now a file");
        // The open and the write went well before the folder vanished, so commit() is the call
        // whose result a saver must check.
        QVERIFY(!writer.commit());
        QCOMPARE(writer.errorNumber(), int(RunError::PathNotFound));
        QCOMPARE(readBytes(tmp.filePath("moved/t.gam")), QByteArray("old\r\n"));

        // An abandoned write leaves nothing behind.
        const QString moved = tmp.filePath("moved");
        {
            // The block ends without commit(), so the writer's destructor has to discard what was
            // written and leave the old file in place.
            TextFileWriter abandoned;
            QVERIFY(abandoned.open(moved + "/t.gam", mode));
            abandoned.writeLine(QStringLiteral("half"));
        }
        QCOMPARE(readBytes(moved + "/t.gam"), QByteArray("old\r\n"));
        QCOMPARE(QDir(moved).entryList(QDir::Files), QStringList{"t.gam"});
        QCOMPARE(thrownNumber([&] { TextFileWriter::writeLinesOrThrow(folder + "/t.gam", {"x"}); }),
                 int(RunError::PathNotFound));
    }

    void unsyncedReplaceTakesTheOldFilesPlace()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.path() + '/';
        TextFileWriter writer;

        // A new file reads for everyone, like any other the program writes.
        QVERIFY(writer.open(dir + "team.sts", TextFileWriter::Mode::ReplaceUnsynced));
        writer.writeLine(QStringLiteral("first"));
        QVERIFY(writer.commit());
        QCOMPARE(readBytes(dir + "team.sts"), QByteArray("first\r\n"));
        // A temporary file created for its owner alone and then renamed into place would fail
        // here.
        QVERIFY(QFile::permissions(dir + "team.sts").testFlag(QFile::ReadOther));

        // The old file, found in other letters, is replaced and keeps its permissions.
        QVERIFY(QFile::rename(dir + "team.sts", dir + "TEAM.STS"));
        // Reading and writing for the owner alone differs from what a new file gets, so the check
        // below can tell kept permissions from fresh ones.
        QVERIFY(QFile::setPermissions(dir + "TEAM.STS", QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(writer.open(dir + "team.sts", TextFileWriter::Mode::ReplaceUnsynced));
        // writeEncoded() takes finished bytes, so the caller supplies the CR LF itself.
        writer.writeEncoded("second\r\n");
        QVERIFY(writer.commit());
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"TEAM.STS"});
        QCOMPARE(readBytes(dir + "TEAM.STS"), QByteArray("second\r\n"));
        // Qt also reports the rights of the current user, which here repeat the owner's. They are
        // masked out so that only the stored permissions are compared.
        QCOMPARE(QFile::permissions(dir + "TEAM.STS") & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    void keepsBackupCopy()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.path() + '/';
        TextFileWriter writer;

        // A first save has no old file, so no copy.
        QVERIFY(writer.writeLines(dir + "team.tm", {"|1998|"}, dir + "team.bak"));
        QVERIFY(!QFile::exists(dir + "team.bak"));
        QVERIFY(writer.warningString().isEmpty());

        // The copy replaces an older one that is spelled in other letters.
        putBytes(dir + "TEAM.BAK", "oldest\r\n");
        // The copy takes the content from before this save, "|1998|", and goes into the existing
        // TEAM.BAK. A second file named team.bak would show in the listing below.
        QVERIFY(writer.writeLines(dir + "team.tm", {"Eagles|1999|"}, dir + "team.bak"));
        QCOMPARE(readBytes(dir + "team.tm"), QByteArray("Eagles|1999|\r\n"));
        QCOMPARE(readBytes(dir + "TEAM.BAK"), QByteArray("|1998|\r\n"));
        QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), (QStringList{"TEAM.BAK", "team.tm"}));
    }

    void appendsLines()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("t.gam");
        TextFileWriter writer;
        // Appending to a file that does not exist creates it.
        QVERIFY(writer.appendLines(path, {"1|Rams~A"}));
        // The argument is read before putBytes() is entered, so the old content is in memory by
        // the time the file is truncated.
        putBytes(path, readBytes(path) + "no end");
        // The writer does not supply a missing line end first. The empty line therefore only adds
        // its CR LF behind "no end", and "3|" starts on a line of its own.
        QVERIFY(writer.appendLines(path, {"", "3|"}));
        QCOMPARE(readBytes(path), QByteArray("1|Rams~A\r\nno end\r\n3|\r\n"));

        // On Linux writes to this device fail as if the disk were full. Elsewhere the skip leaves
        // just this last part untested, as the checks above have already run.
        if (!QFileInfo(QStringLiteral("/dev/full")).exists())
            QSKIP("no /dev/full to stand for a full disk");
        QVERIFY(!writer.appendLines(QStringLiteral("/dev/full"), {"x"}));
        QCOMPARE(writer.errorNumber(), int(RunError::DiskFull));
    }

    // Lines appended to a file an editor saved in UTF-8 behind the mark go in UTF-8, so the
    // whole file reads back; in Windows-1252 the new letters were no UTF-8 at all.
    void appendsInTheEncodingOfAMarkedFile()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("t.gam");
        putBytes(path, "\xEF\xBB\xBF" "1|Br\xC3\xB6nd~A\r\n");
        QVERIFY(TextFileWriter().appendLines(path, {QString::fromUtf8("2|Léon~H")}));
        // The mark is not repeated in front of the appended line, where it would be read as text.
        QCOMPARE(readBytes(path), QByteArray("\xEF\xBB\xBF" "1|Br\xC3\xB6nd~A\r\n2|L\xC3\xA9on~H\r\n"));
        QStringList lines;
        QVERIFY(TextFileReader().readAll(path, lines));
        QCOMPARE(lines, (QStringList{QString::fromUtf8("1|Brönd~A"), QString::fromUtf8("2|Léon~H")}));
        // An unmarked file stays in the code page.
        putBytes(path, "1|Br\xF6nd~A\r\n");
        QVERIFY(TextFileWriter().appendLines(path, {QString::fromUtf8("2|Léon~H")}));
        QCOMPARE(readBytes(path), QByteArray("1|Br\xF6nd~A\r\n2|L\xE9on~H\r\n"));
    }

    void findsNamesIgnoringCase()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.path();
        // These two names differ only in letter case, so the test needs a file system that keeps
        // them as separate files.
        putBytes(dir + "/Sample.TM", "upper\r\n");
        putBytes(dir + "/sample.tm", "lower\r\n");
        putBytes(dir + "/SAMPLE.GAM", "games\r\n");

        // An exact spelling wins over other matches, whichever of the two files is asked for.
        QCOMPARE(FileNames::find(dir, "sample.tm"), dir + "/sample.tm");
        QCOMPARE(FileNames::find(dir + '/', "Sample.TM"), dir + "/Sample.TM");
        QCOMPARE(FileNames::find(dir, "SAMPLE.tm"), dir + "/Sample.TM"); // the same choice every time
        QCOMPARE(FileNames::find(dir, "sample.gam"), dir + "/SAMPLE.GAM");
        // With no match the name comes back as it was asked for, joined to the folder, so a writer
        // can create the file under it.
        QCOMPARE(FileNames::find(dir, "New.tm"), dir + "/New.tm");
        QCOMPARE(FileNames::findPath(dir + "/sample.Gam"), dir + "/SAMPLE.GAM");

        // Readers and writers go through the lookup.
        QCOMPARE(TextFileReader::readAllOrThrow(dir + "/Sample.gam"), QStringList{"games"});
        TextFileWriter writer;
        // Without the lookup this would create a second file next to SAMPLE.GAM, and later reads
        // could find either one.
        QVERIFY(writer.writeLines(dir + "/sample.gam", {"rewritten"}));
        QCOMPARE(readBytes(dir + "/SAMPLE.GAM"), QByteArray("rewritten\r\n"));
        QVERIFY(!QFile::exists(dir + "/sample.gam"));
    }

    void fileCommandsIgnoreCase()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.path();
        putBytes(dir + "/TEAM.CAR", "career\r\n");
        putBytes(dir + "/team.1", "player\r\n");

        QVERIFY(FileNames::existsNoCase(dir, "team.car"));
        QVERIFY(!FileNames::existsNoCase(dir, "team.cak"));
        QDir(dir).mkdir("Backup");
        QVERIFY(!FileNames::existsNoCase(dir, "backup")); // a folder is not a file

        // The result works as a truth value and also carries the error number that the checks
        // below look at.
        QVERIFY(FileNames::renameNoCase(dir, "team.car", "team.CAK"));
        QVERIFY(QFile::exists(dir + "/team.CAK") && !QFile::exists(dir + "/TEAM.CAR"));
        // The target exists as team.CAK, and a rename refuses to overwrite it, even when the
        // letters differ.
        QCOMPARE(FileNames::renameNoCase(dir, "team.1", "TEAM.cak").number, int(RunError::FileExists));
        QCOMPARE(FileNames::renameNoCase(dir, "team.9", "team.10").number, int(RunError::FileNotFound));
        // The target name matches the source file itself here, which must not count as a file in
        // the way.
        QVERIFY(FileNames::renameNoCase(dir, "TEAM.CAK", "Team.Cak")); // letter case alone
        QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), (QStringList{"Team.Cak", "team.1"}));

        QVERIFY(FileNames::copyNoCase(dir, "TEAM.1", dir + "/Backup", "team.1"));
        putBytes(dir + "/team.1", "changed\r\n");
        // Letter case is ignored for the file name alone. The folder must be spelled as it is on
        // disk, so "backup" is not found.
        QCOMPARE(FileNames::copyNoCase(dir, "team.1", dir + "/backup/", "TEAM.1").number, int(RunError::PathNotFound));
        // Unlike a rename, a copy overwrites an existing target, and that target keeps its own
        // spelling, team.1.
        QVERIFY(FileNames::copyNoCase(dir, "team.1", dir + "/Backup", "TEAM.1"));
        QCOMPARE(readBytes(dir + "/Backup/team.1"), QByteArray("changed\r\n"));
        QCOMPARE(QDir(dir + "/Backup").entryList(QDir::Files), QStringList{"team.1"});
        QCOMPARE(FileNames::copyNoCase(dir, "team.2", dir, "team.3").number, int(RunError::FileNotFound));

        QVERIFY(FileNames::removeNoCase(dir, "TEAM.CAK"));
        QCOMPARE(FileNames::removeNoCase(dir, "team.cak").number, int(RunError::FileNotFound));
        QCOMPARE(thrownNumber([&] { FileNames::removeNoCase(dir, "team.cak").throwIfFailed(); }),
                 int(RunError::FileNotFound));
    }

    // A plain name stays inside its folder: it is not empty, not one of the two dot names, and
    // holds no slash, backslash or NUL. Wildcards and leading blanks are allowed.
    void plainFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("team") << "sample.tm" << true;
        QTest::newRow("blanks and dots") << " my team..tm" << true;
        QTest::newRow("pattern") << "*.tm" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "../team.tm" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\team.tm" << false;
        QTest::newRow("NUL") << QString::fromLatin1("a\0b", 3) << false;
    }
    void plainFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(FileNames::isPlainFileName(name), plain);
        if (plain)
            return;
        // The helpers refuse such a name rather than leave the folder.
        QTemporaryDir tmp;
        QDir(tmp.path()).mkdir("in");
        // The file lies one level above the folder used below, so "../team.tm" would reach it if a
        // helper let the name through.
        putBytes(tmp.filePath("team.tm"), "x");
        const QString inner = tmp.filePath("in");
        // A refused name gives an empty path instead of an error number, so callers of find() have
        // to check for that.
        QCOMPARE(FileNames::find(inner, name), QString());
        QVERIFY(!FileNames::existsNoCase(inner, name));
        QCOMPARE(FileNames::removeNoCase(inner, name).number, int(RunError::BadFileName));
        QCOMPARE(FileNames::copyNoCase(tmp.path(), "team.tm", inner, name).number, int(RunError::BadFileName));
        QCOMPARE(FileNames::renameNoCase(tmp.path(), "team.tm", name).number, int(RunError::BadFileName));
        QVERIFY(QFile::exists(tmp.filePath("team.tm")));
    }

    // A folder and a name meet with one separator, whichever way the folder ends.
    void foldersEndInSlash_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("withSlash");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << "/data/teams" << "/data/teams/" << "/data/teams/team.tm";
        QTest::newRow("already") << "/data/teams/" << "/data/teams/" << "/data/teams/team.tm";
        QTest::newRow("root") << "/" << "/" << "/team.tm";
        // Adding a slash to an empty folder would turn a relative name into one at the root,
        // "/team.tm".
        QTest::newRow("empty stays empty") << "" << "" << "team.tm";
    }
    void foldersEndInSlash()
    {
        QFETCH(QString, folder);
        QFETCH(QString, withSlash);
        QFETCH(QString, joined);
        QCOMPARE(FileNames::withSlash(folder), withSlash);
        QCOMPARE(FileNames::join(folder, QStringLiteral("team.tm")), joined);
    }

    void readsValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("one a line") << QByteArray("1\r\n 3\r\nc:/kavel/\r\n") << QStringList{"1", "3", "c:/kavel/"};
        QTest::newRow("comma splits a line") << QByteArray("c:/my,team.tm\r\nnext\r\n")
                                             << QStringList{"c:/my", "team.tm", "next"};
        // Three commas make four values, the empty ones included, because a line end closes the
        // last value of its line.
        QTest::newRow("empty pieces") << QByteArray(",a,,\r\n") << QStringList{"", "a", "", ""};
        // Blanks and commas inside the quotes belong to the value. Blanks before the opening quote
        // are dropped, and so is whatever stands between the closing quote and the next comma.
        QTest::newRow("quoted value") << QByteArray(" \" x, y \" tail ,z\r\n") << QStringList{" x, y ", "z"};
        QTest::newRow("truth and numbers") << QByteArray("#TRUE#,-1, 2.5\r\n") << QStringList{"#TRUE#", "-1", "2.5"};
        QTest::newRow("no final line end") << QByteArray("a, b") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("settings file") << readBytes(Fixtures + "values.txt")
                                       << QStringList{"C2", "Carry 2", "Yds", "Yards, total", "", "Avg", "TD", ""};
    }
    void readsValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, values);
        QTemporaryDir tmp;
        putBytes(tmp.filePath("v.inf"), bytes);
        TextFileReader file;
        QVERIFY(file.open(tmp.filePath("v.inf")));
        // The value reader works on the open file reader, which is declared first and so outlives
        // it.
        ValueReader in(file);
        QStringList got;
        while (!in.atEnd())
            got << in.readValueOrThrow();
        QCOMPARE(got, values);

        QString value = QStringLiteral("stale");
        QVERIFY(!in.readValue(value));
        QCOMPARE(value, QString()); // a missing value reads as empty
        QCOMPARE(in.errorNumber(), int(RunError::InputPastEnd));
    }

    void mixesValuesAndWholeLines()
    {
        QTemporaryDir tmp;
        putBytes(tmp.filePath("game.txt"), "\"V6.0\"\r\nHOME, 12 ,rest, of it\r\nPLAYER DATA\r\n");
        TextFileReader file;
        file.openOrThrow(tmp.filePath("game.txt"));
        ValueReader in(file);
        // A whole line comes back as it stands in the file, with the quotes that
        // readValueOrThrow() would have removed.
        QCOMPARE(in.readLineOrThrow(), QStringLiteral("\"V6.0\""));
        QCOMPARE(in.readValueOrThrow(), QStringLiteral("HOME"));
        QCOMPARE(in.readValueOrThrow(), QStringLiteral("12"));
        // Reading the value 12 also used up the comma behind it. The line read therefore starts at
        // "rest" and does not split at the comma that follows.
        QCOMPARE(in.readLineOrThrow(), QStringLiteral("rest, of it")); // the rest of the line
        QCOMPARE(in.readLineOrThrow(), QStringLiteral("PLAYER DATA"));
        QVERIFY(in.atEnd());
        QCOMPARE(thrownNumber([&] { in.readLineOrThrow(); }), int(RunError::InputPastEnd));
        QCOMPARE(thrownNumber([&] { in.readValueOrThrow(); }), int(RunError::InputPastEnd));
    }

    void readsTruthValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("#TRUE#") << "#TRUE#" << true;
        QTest::newRow("#FALSE#") << "#FALSE#" << false;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        // An unknown word reads as false and is not an error: readBool() still returns true for
        // it.
        QTest::newRow("word") << "yes" << false;
    }
    void readsTruthValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QTemporaryDir tmp;
        putBytes(tmp.filePath("b.inf"), text.toLatin1() + "\r\n");
        TextFileReader file;
        QVERIFY(file.open(tmp.filePath("b.inf")));
        ValueReader in(file);
        // Starting from the opposite value makes the test fail if readBool() succeeds without
        // setting its output.
        bool got = !value;
        QVERIFY(in.readBool(got));
        QCOMPARE(got, value);
    }

    // Text is put in quotes, so its commas survive. A double quote inside would end the value
    // early, so it becomes a single one, and a line break becomes one blank. Such text does not
    // read back exactly as it was given.
    void writesValueLines()
    {
        const QString line = ValueLine()
                                 .text(QStringLiteral("Yards, total"))
                                 .number(-12)
                                 .truth(true)
                                 .text(QStringLiteral("say \"hi\"\r\nbye"))
                                 .truth(false)
                                 .line();
        QCOMPARE(line, QStringLiteral("\"Yards, total\",-12,#TRUE#,\"say 'hi' bye\",#FALSE#"));

        QTemporaryDir tmp;
        TextFileWriter::writeLinesOrThrow(tmp.filePath("v.inf"), {line, ValueLine().text(QString()).line()});
        TextFileReader file;
        QVERIFY(file.open(tmp.filePath("v.inf")));
        ValueReader in(file);
        QStringList got;
        while (!in.atEnd())
            got << in.readValueOrThrow();
        // The empty value at the end comes from the second line, where a null string was written.
        QCOMPARE(got, (QStringList{"Yards, total", "-12", "#TRUE#", "say 'hi' bye", "#FALSE#", ""}));
    }
};

#include "testmain.h"
// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
BRINDLE_TEST(TestTextFile)
#include "tst_textfile.moc"
