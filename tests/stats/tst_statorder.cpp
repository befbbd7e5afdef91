/*
 * Checks how LoadStatOrder turns the lines of STATORD.INF into a list of statistic codes by
 * position. The tests write a file into a fresh temporary folder, load it and compare positions
 * with the dialog's numbering or with the default order. A file counts only if enough lines can be
 * read from its start; otherwise the whole default order is used.
 */
#include "platform/textfile.h"
#include "stats/statorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The dialog's own numbering, one per line, each with a leading blank: line n holds n - 1.
QStringList dialogLines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral(" %1").arg((n - 1) % 206);
    return lines;
}

qint16 codeOfDialogNumber(int number)
{
    // Dialog numbers run without the gap in the codes: 0 stands for 199, 144 stays 144, 145
    // becomes 200 and 205 becomes 260.
    return qint16(number == 0 ? 199 : number > 144 ? number + 55 : number);
}

} // namespace

class TestStatOrder : public QObject {
    Q_OBJECT
private:
    QString writeOrder(const QTemporaryDir &dir, const QStringList &lines)
    {
        const QString path = dir.path() + QStringLiteral("/STATORD.INF");
        TextFileWriter writer;
        // QVERIFY returns without a value and so cannot be used in a function that returns a path;
        // a failed write is logged instead.
        if (!writer.writeLines(path, lines))
            qWarning() << writer.errorString();
        return path;
    }

private slots:
    void missingFileGivesDefaultOrder()
    {
        QTemporaryDir dir;
        StatOrder order;
        // Filled with a value that differs from the defaults checked below, so a position the
        // loader left alone would show.
        order.codes.fill(7);
        LoadStatOrder(order, dir.path());
        QCOMPARE(order.at(0), qint16(0));
        // Code 199 comes first and pushes the codes after it up by one, so position 145 holds 144.
        // From position 200 on, position and code agree again.
        QCOMPARE(order.at(1), qint16(199));
        QCOMPARE(order.at(2), qint16(1));
        QCOMPARE(order.at(145), qint16(144));
        QCOMPARE(order.at(199), qint16(198));
        QCOMPARE(order.at(200), qint16(200));
        QCOMPARE(order.at(261), qint16(261));
    }

    // 203 readable lines are accepted and 202 are not; below that limit nothing from the file is
    // kept.
    void fileLength_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("as the dialog writes it") << 206 << true;
        QTest::newRow("extra lines ignored") << 210 << true;
        QTest::newRow("205 lines") << 205 << true;
        QTest::newRow("203 lines") << 203 << true;
        QTest::newRow("202 lines") << 202 << false;
        QTest::newRow("150 lines") << 150 << false;
        QTest::newRow("empty file") << 0 << false;
    }
    void fileLength()
    {
        QFETCH(int, lines);
        QFETCH(bool, fromFile);
        QTemporaryDir dir;
        // Reversed, so file positions cannot be mistaken for the default order.
        QStringList text = dialogLines(206);
        std::reverse(text.begin(), text.end());
        text = text.mid(0, qMin(lines, 206));
        while (text.size() < lines)
            text << QStringLiteral(" 1");
        writeOrder(dir, text);

        StatOrder order;
        LoadStatOrder(order, dir.path());
        if (!fromFile) {
            QCOMPARE(order.codes, DefaultStatOrder().codes);
            return;
        }
        QCOMPARE(order.at(0), qint16(0));
        for (int position = 1; position <= qMin(lines, 206); ++position)
            QCOMPARE(order.at(position), codeOfDialogNumber(206 - position));
        // Positions the accepted file does not reach are 0 instead of their defaults. With 203
        // lines, 204 and 205 are 0, but position 206 still gets 260.
        for (int position = lines + 1; position <= 205; ++position)
            QCOMPARE(order.at(position), qint16(0));
        if (lines < 206)
            QCOMPARE(order.at(206), qint16(260));
        for (int position = 207; position <= 261; ++position)
            QCOMPARE(order.at(position), qint16(0));
    }

    void lineValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("code");
        QTest::newRow("entry cell") << QStringLiteral("144") << 144;
        QTest::newRow("first derived") << QStringLiteral("145") << 200;
        QTest::newRow("first derived, blank") << QStringLiteral(" 145") << 200;
        QTest::newRow("last derived") << QStringLiteral(" 205") << 260;
        QTest::newRow("zero is cell 0") << QStringLiteral(" 0") << 199;
        QTest::newRow("empty is cell 0") << QString() << 199;
        QTest::newRow("no number is cell 0") << QStringLiteral("abc") << 199;
        QTest::newRow("negative is cell 0") << QStringLiteral("-3") << 199;
        QTest::newRow("half to even down") << QStringLiteral("12.5") << 12;
        QTest::newRow("half to even up") << QStringLiteral("13.5") << 14;
        QTest::newRow("number then text") << QStringLiteral(" 17 rushing") << 17;
        QTest::newRow("number ends at a blank") << QStringLiteral(" 1 45") << 1;
        QTest::newRow("blank before a derived number") << QStringLiteral("14 5") << 14;
        // Numbers above 144 are moved up by 55, so 206 becomes 261, the last code kept. 300 would
        // become 355, which is out of range and turns into 0.
        QTest::newRow("just past the dialog's range") << QStringLiteral("206") << 261;
        QTest::newRow("far past the dialog's range shows nothing") << QStringLiteral("300") << 0;
    }
    void lineValue()
    {
        QFETCH(QString, line);
        QFETCH(int, code);
        QTemporaryDir dir;
        QStringList lines = dialogLines(206);
        // Index 9 is position 10. The positions on both sides are checked as well, so a bad line
        // must not shift or end the reading.
        lines[9] = line;
        writeOrder(dir, lines);
        StatOrder order;
        LoadStatOrder(order, dir.path());
        QCOMPARE(order.at(10), qint16(code));
        QCOMPARE(order.at(9), qint16(8));
        QCOMPARE(order.at(11), qint16(10));
    }

    void overflowingLineIsAReadFailure()
    {
        QTemporaryDir dir;
        QStringList lines = dialogLines(206);
        lines[204] = QStringLiteral(" 99999"); // position 205
        lines[3] = QStringLiteral(" 9");
        writeOrder(dir, lines);
        StatOrder order;
        LoadStatOrder(order, dir.path());
        QCOMPARE(order.at(4), qint16(9));
        QCOMPARE(order.at(205), qint16(0));
        QCOMPARE(order.at(206), qint16(260));

        // This overflow comes at position 11, after only ten good lines, so the file is rejected
        // and the codes from the earlier load give way to the defaults.
        lines[10] = QStringLiteral("40000");
        writeOrder(dir, lines);
        LoadStatOrder(order, dir.path());
        QCOMPARE(order.codes, DefaultStatOrder().codes);
    }

    void everyCallStartsAfresh()
    {
        QTemporaryDir dir;
        QStringList lines = dialogLines(206);
        lines[0] = QStringLiteral(" 50");
        lines[1] = QStringLiteral(" 50"); // the same statistic twice is kept twice
        const QString path = writeOrder(dir, lines);
        StatOrder order;
        // The folder is accepted with a closing slash here and without one in the next call.
        LoadStatOrder(order, dir.path() + QLatin1Char('/'));
        QCOMPARE(order.at(1), qint16(50));
        QCOMPARE(order.at(2), qint16(50));

        QVERIFY(QFile::remove(path));
        // The same object is loaded again with the file gone; both 50s must disappear.
        LoadStatOrder(order, dir.path());
        QCOMPARE(order.codes, DefaultStatOrder().codes);
    }

    void fileNameIgnoresLetterCase()
    {
        QTemporaryDir dir;
        QStringList lines = dialogLines(206);
        // The default at position 1 is 199, so finding 77 there proves that the file with the
        // lower-case name was read.
        lines[0] = QStringLiteral(" 77");
        TextFileWriter writer;
        QVERIFY(writer.writeLines(dir.path() + QStringLiteral("/statord.inf"), lines));
        StatOrder order;
        LoadStatOrder(order, dir.path());
        QCOMPARE(order.at(1), qint16(77));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestStatOrder)
#include "tst_statorder.moc"
