/*
 * Checks how an order form is stored in a text file and read back. Tables pair fixture files with
 * OrderFormFields values: reading a fixture must give the fields, and writing the fields must give
 * the fixture's bytes. customer() is used in both directions, while defaults() is what a read
 * yields when there is no file and the starting point for several other expected values. The
 * remaining tests cover a failed write, card data in the comments, the disk type line and input
 * that does not suit a file made of lines.
 */
#include "ordering/orderformfile.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// addColumn and QFETCH carry values through QVariant, which needs the type declared to Qt's
// meta-type system.
Q_DECLARE_METATYPE(OrderFormFields)

namespace {

// TEST_DATA_DIR has to expand to a string literal, since it is joined to the slash at compile
// time.
QString fixture(const char *name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }

// Has to match customer.inf in every field, as it is both the expected read and the source of a
// write. The comma and quotes in the name and the empty line in the comments make quoting and line
// breaks part of the check.
OrderFormFields customer()
{
    OrderFormFields f;
    f.name = QStringLiteral("Smith, \"Coach\" Bob");
    f.address = QStringLiteral("12 Elm St");
    f.city = QStringLiteral("Trenton");
    f.state = QStringLiteral("NJ");
    f.zip = QStringLiteral("08601");
    f.phone = QStringLiteral("555-0100");
    f.quantity = QStringLiteral("2");
    f.operatingSystem = QStringLiteral("2");
    f.edition = QStringLiteral("3");
    f.diskType = QStringLiteral("False");
    f.playLevel = QStringLiteral("High School");
    f.comments = QStringLiteral("Call me\r\n\r\nThanks");
    return f;
}

// Three choices are preset and the comments hold the template; every other field stays empty, the
// quantity included.
OrderFormFields defaults()
{
    OrderFormFields f;
    f.operatingSystem = QStringLiteral("2");
    f.edition = QStringLiteral("1");
    f.diskType = QStringLiteral("-1");
    f.comments = OrderFormFile::commentsTemplate();
    return f;
}

} // namespace

class TestOrderFile : public QObject {
    Q_OBJECT
private slots:
    // What the file gives, against files written by hand.
    void read_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<OrderFormFields>("expected");

        QTest::newRow("no file") << fixture("missing.inf") << false << defaults();
        QTest::newRow("customer") << fixture("customer.inf") << true << customer();

        // Name to quantity come from the file, while the choices and comments keep their defaults
        // and complete is false. The state stays "nj": reading does not change its case.
        OrderFormFields twelve = defaults();
        twelve.name = QStringLiteral("Ann Lee");
        twelve.address = QStringLiteral("1 Main St");
        twelve.city = QStringLiteral("Camden");
        twelve.state = QStringLiteral("nj");
        twelve.zip = QStringLiteral("08101");
        twelve.phone = QStringLiteral("555-0111");
        twelve.quantity = QStringLiteral("4");
        QTest::newRow("twelve lines: the choices fall back") << fixture("twelve.inf") << false << twelve;

        // Missing comments do not make the form incomplete, but they come back empty: the template
        // stands in only when the choices are missing too.
        OrderFormFields fourteen = twelve;
        fourteen.edition = QStringLiteral("2");
        fourteen.diskType = QStringLiteral("0");
        fourteen.playLevel = QStringLiteral("College");
        fourteen.comments.clear();
        QTest::newRow("fourteen lines: no comments") << fixture("fourteen.inf") << true << fourteen;

        // Only the leading empty line is dropped; the empty line in the middle and the break at
        // the end of the comments survive.
        OrderFormFields first;
        first.name = QStringLiteral("Ann Lee");
        first.address = QStringLiteral("1 Main St");
        first.city = QStringLiteral("Camden");
        first.state = QStringLiteral("NJ");
        first.zip = QStringLiteral("08101");
        first.quantity = QStringLiteral("1");
        first.operatingSystem = QStringLiteral("2");
        first.edition = QStringLiteral("1");
        first.diskType = QStringLiteral("True");
        first.playLevel = QStringLiteral("Pro");
        first.comments = QStringLiteral("Hello\r\n\r\nWorld\r\n");
        QTest::newRow("a first comment line left empty goes") << fixture("emptyfirst.inf") << true << first;
    }
    void read()
    {
        QFETCH(QString, path);
        QFETCH(bool, complete);
        QFETCH(OrderFormFields, expected);
        const OrderFormRead r = OrderFormFile::read(path);
        QCOMPARE(r.complete, complete);
        // Name and comments are compared on their own first because QCOMPARE prints both values,
        // while the whole-struct check below can only say that something differs.
        QCOMPARE(r.fields.name, expected.name);
        QCOMPARE(r.fields.comments, expected.comments);
        QVERIFY(r.fields == expected);
    }

    // Byte for byte as the hand-written files; the file is replaced whole.
    void write_data()
    {
        QTest::addColumn<OrderFormFields>("fields");
        QTest::addColumn<QString>("golden");
        // A read without a file leaves the quantity empty and the disk type "-1", so both are set
        // here to what the golden file holds.
        OrderFormFields fresh = defaults();
        fresh.quantity = QStringLiteral("1");
        fresh.diskType = QStringLiteral("True");
        QTest::newRow("a new form") << fresh << fixture("fresh.inf");
        QTest::newRow("customer") << customer() << fixture("customer.inf");
    }
    void write()
    {
        QFETCH(OrderFormFields, fields);
        QFETCH(QString, golden);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("order.inf"));
        // The old content is 5000 bytes of filler, so anything left of it after the write shows up
        // in the byte comparison.
        writeFile(path, QByteArray(5000, 'x'));
        QVERIFY(OrderFormFile::write(path, fields).ok());
        QCOMPARE(readBytes(path), readBytes(golden));
        // Nothing else is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("order.inf")});
        // The round trip also has to keep each field exactly, with the line breaks inside the
        // comments.
        QVERIFY(OrderFormFile::read(path).fields == fields);
    }

    // A folder that is not there: the failure's number comes back and nothing is written.
    void writeFailureIsReported()
    {
        QTemporaryDir dir;
        // The folder "gone" is never created, so the write must fail instead of making it.
        const FileStatus status = OrderFormFile::write(dir.filePath(QStringLiteral("gone/order.inf")), customer());
        QVERIFY(!status.ok());
        QCOMPARE(status.number, 76);
    }

    // Whatever was typed on the card lines stays off the disk, and so does any card number.
    void cardDataIsNotKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("order.inf"));
        OrderFormFields f;
        f.quantity = QStringLiteral("1");
        f.operatingSystem = QStringLiteral("2");
        f.edition = QStringLiteral("1");
        f.diskType = QStringLiteral("True");
        // Sixteen digits split by blanks on a card line, sixteen split by dashes in free text, and
        // a seven-digit phone number, which is far shorter than the runs that
        // storedComments_data() expects to go.
        f.comments = QStringLiteral("If ordering by credit card please include:\r\nType: Visa or MasterCard\r\n"
                                    "Card Number: 4111 1111 1111 1111\r\n"
                                    "  exp date 12/29        Signature  J. Smith\r\n"
                                    "My other card 5500-0000-0000-0004 and my phone 555 0100");
        QVERIFY(OrderFormFile::write(path, f).ok());
        // Comparing raw bytes shows what reached the disk, which a read() could hide.
        QCOMPARE(readBytes(path), readBytes(fixture("nocard.inf")));
    }

    // A run of 13 to 19 digits is removed, dashes between them included; 12 or 20 digits stay.
    // Only the run goes, so the blanks on both sides remain: "a 1234567890123 b" becomes "a  b"
    // with two blanks.
    void storedComments_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Ship soon please" << "Ship soon please";
        QTest::newRow("thirteen digits") << "a 1234567890123 b" << "a  b";
        QTest::newRow("nineteen digits") << "1234567890123456789" << "";
        QTest::newRow("twelve digits stay") << "order 123456789012" << "order 123456789012";
        // The run is judged as a whole: nineteen of these twenty digits must not be cut out of it.
        QTest::newRow("twenty digits stay") << "12345678901234567890" << "12345678901234567890";
        QTest::newRow("dashes") << "x 4111-1111-1111-1111 y" << "x  y";
        QTest::newRow("card line on its own") << "Card Number:4111111111111111" << "Card Number:";
        QTest::newRow("line breaks kept") << "one\r\n\r\ntwo" << "one\r\n\r\ntwo";
    }
    void storedComments()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(OrderFormFile::storedComments(typed), stored);
    }

    // "True" counts in either case shown, and so does a number other than 0; "0", "False", an
    // empty line and any other word mean the second type.
    void diskTypeLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("first");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("word") << "yes" << false;
    }
    void diskTypeLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, first);
        QCOMPARE(OrderFormFile::firstDiskType(line), first);
    }

    // A field never breaks the file's lines, and any bytes read back as text.
    void oddInput()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("order.inf"));
        OrderFormFields f = customer();
        f.name = QStringLiteral("two\r\nlines");
        QVERIFY(OrderFormFile::write(path, f).ok());
        const OrderFormRead back = OrderFormFile::read(path);
        // The \r\n pair becomes one blank, not two. The address is checked next because a stray
        // break in the name would push it down a line.
        QCOMPARE(back.fields.name, QStringLiteral("two lines"));
        QCOMPARE(back.fields.address, f.address);

        // 37 is odd, so k * 37 % 256 runs through all 256 byte values, zero and line breaks
        // included, and does so 16 times in 4096 steps.
        QByteArray junk;
        for (int k = 0; k < 4096; ++k)
            junk += char(k * 37 % 256);
        writeFile(path, junk);
        // The result is not looked at; the test passes when read() returns.
        OrderFormFile::read(path);
    }
};

#include "testmain.h"
// Q_OBJECT is used in a .cpp file, so the moc output has to be included here, after the class it
// describes.
BRINDLE_TEST(TestOrderFile)
#include "tst_orderfile.moc"
