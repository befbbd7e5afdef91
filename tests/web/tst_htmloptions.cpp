#include "web/htmloptions.h"

#include "testfiles.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QTest>

// html.dat: 40 lines, read in the dialog's groups, written whole and atomically.
Q_DECLARE_METATYPE(HtmlLinkMode)

namespace {
QString data(const char *name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }
} // namespace

class TestHtmlOptions : public QObject {
    Q_OBJECT
private slots:
    // No file: the initial values, the alignment message, and the first unload writes them.
    void firstLoadWritesTheInitialValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("html.dat");
        const HtmlOptionsRead read = HtmlOptionsFile::read(path);
        QVERIFY(!read.complete);
        QCOMPARE(read.options, HtmlOptions());
        HtmlOptionsFile file;
        QVERIFY(file.write(path, read.options));
        QCOMPARE(readBytes(path), readBytes(data("html_first.dat")));
        // ... and reads back complete and unchanged.
        const HtmlOptionsRead again = HtmlOptionsFile::read(path);
        QVERIFY(again.complete);
        QCOMPARE(again.options, HtmlOptions());
    }

    // 38 lines: the label, the heading sample (its other columns centred) and lines 27 to 38
    // take effect; the stat sample keeps its initial values.
    void shortFileKeepsWhatWasApplied()
    {
        const HtmlOptionsRead read = HtmlOptionsFile::read(data("html_38lines.dat"));
        QVERIFY(!read.complete);
        QCOMPARE(read.linesRead, 38);
        const HtmlOptions &o = read.options;
        QCOMPARE(o.label.bold, false);
        QCOMPARE(o.heading.fontSize, 12.0);
        QCOMPARE(o.heading.otherAlignment, 2);
        QCOMPARE(o.stat, HtmlOptions().stat);
        QCOMPARE(o.borderSize, QStringLiteral("3"));
        QCOMPARE(o.linkMode, HtmlLinkMode::Bookmark);
        QCOMPARE(o.statDescriptions, 0);
    }

    // A line of no use stops the reading there; the groups before it stand, the rest do not.
    void unusableLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("labelTaken");
        QTest::addColumn<bool>("headingTaken");
        QTest::newRow("label bold") << 3 << "Maybe" << false << false;
        QTest::newRow("label alignment 3") << 6 << " 3" << false << false;
        QTest::newRow("heading size") << 10 << "big" << true << false;
        QTest::newRow("stat colour") << 25 << "red" << true << true;
        QTest::newRow("border colour") << 33 << "x" << true << true;
        QTest::newRow("sort box 5") << 40 << " 5 " << true << true;
    }
    void unusableLine()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(bool, labelTaken);
        QFETCH(bool, headingTaken);
        QTemporaryDir dir;
        const QString path = dir.filePath("html.dat");
        HtmlOptions changed;
        changed.label.fontName = changed.heading.fontName = QStringLiteral("Verdana");
        changed.heading.otherAlignment = 1;
        changed.backLinkText = QStringLiteral("Home");
        QStringList lines = HtmlOptionsFile::lines(changed);
        lines[line - 1] = text;
        writeFile(path, crlf(lines));
        const HtmlOptionsRead read = HtmlOptionsFile::read(path);
        QVERIFY(!read.complete);
        QCOMPARE(read.linesRead, line <= 8 ? 0 : line <= 17 ? 8 : line <= 26 ? 17 : line - 1);
        QCOMPARE(read.options.label.fontName == QLatin1String("Verdana"), labelTaken);
        QCOMPARE(read.options.heading.fontName == QLatin1String("Verdana"), headingTaken);
        QCOMPARE(read.options.heading.otherAlignment, 2);
        QCOMPARE(read.options.backLinkText == QLatin1String("Home"), line > 30);
    }

    // Lines 34 and 35 are option buttons: selecting one clears the other.
    void linkOptions_data()
    {
        QTest::addColumn<QString>("line34");
        QTest::addColumn<QString>("line35");
        QTest::addColumn<HtmlLinkMode>("mode");
        QTest::newRow("multi") << "-1 " << " 0 " << HtmlLinkMode::MultiPage;
        QTest::newRow("bookmark") << " 0 " << "-1 " << HtmlLinkMode::Bookmark;
        QTest::newRow("both: the later wins") << "-1 " << "-1 " << HtmlLinkMode::Bookmark;
        QTest::newRow("neither") << " 0 " << " 0 " << HtmlLinkMode::None;
    }
    void linkOptions()
    {
        QFETCH(QString, line34);
        QFETCH(QString, line35);
        QFETCH(HtmlLinkMode, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("html.dat");
        QStringList lines = HtmlOptionsFile::lines(HtmlOptions());
        lines[33] = line34;
        lines[34] = line35;
        writeFile(path, crlf(lines));
        const HtmlOptionsRead read = HtmlOptionsFile::read(path);
        QVERIFY(read.complete);
        QCOMPARE(read.options.linkMode, mode);
    }

    // A write that fails leaves the old file whole and says why.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        HtmlOptionsFile file;
        QVERIFY(!file.write(dir.filePath("missing/html.dat"), HtmlOptions()));
        QCOMPARE(file.errorNumber(), 76);

        const QString path = dir.filePath("html.dat");
        QVERIFY(file.write(path, HtmlOptions()));
        const QByteArray before = readBytes(path);
        HtmlOptions bigger;
        bigger.backLinkText = QString(4096, QLatin1Char('x'));
        {
            FileSizeCap cap(before.size());
            QVERIFY(!file.write(path, bigger));
        }
        QVERIFY(file.errorNumber() != 0);
        QCOMPARE(readBytes(path), before);
    }

    // Texts keep to their line: a line break typed into one cannot shift the lines after it.
    void textsStayOnTheirLine()
    {
        HtmlOptions o;
        o.backLinkText = QStringLiteral("Back\r\nhome");
        const QStringList lines = HtmlOptionsFile::lines(o);
        QCOMPARE(lines.size(), HtmlOptionsFile::LineCount);
        QCOMPARE(lines[29], QStringLiteral("Backhome"));
    }
};

BRINDLE_TEST(TestHtmlOptions)
#include "tst_htmloptions.moc"
