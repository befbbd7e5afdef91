#include "platform/fontnames.h"
#include "platform/label.h"
#include "platform/pageimagesurface.h"
#include "platform/textbox.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

namespace {

// Every letter once, the sample a font's average width is taken over.
const QString Letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
// The sample's advance in thousandths of an em by the published widths of the PostScript core
// fonts, which Arial, Times New Roman and Courier New share.
constexpr int SansWidth = 30339;
constexpr int SerifWidth = 29275;
constexpr int MonoWidth = 31200;
// 8.25 points on a 96-dot screen.
constexpr int Pixels = 11;

double expectedPixels(int perMille) { return perMille * Pixels / 1000.0; }

QString drawnFamily(const QFont &font) { return QFontInfo(font).family(); }

} // namespace

class TestFontNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FontNames::install(); }

    void layoutNamesDrawInAStandInOfTheirWidth_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("perMille");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << SansWidth;
        QTest::newRow("Small Fonts") << "Small Fonts" << SansWidth;
        QTest::newRow("Arial") << "Arial" << SansWidth;
        QTest::newRow("MS Serif") << "MS Serif" << SerifWidth;
        QTest::newRow("Times New Roman") << "Times New Roman" << SerifWidth;
        QTest::newRow("Courier New") << "Courier New" << MonoWidth;
        QTest::newRow("other letter case") << "ms sans serif" << SansWidth;
    }
    void layoutNamesDrawInAStandInOfTheirWidth()
    {
        QFETCH(QString, name);
        QFETCH(int, perMille);
        QFont font(name);
        font.setPixelSize(Pixels);
        const QString family = drawnFamily(font);
        QVERIFY2(FontNames::standIns(name).contains(family), qPrintable(family));
        const double ratio = QFontMetricsF(font).horizontalAdvance(Letters) / expectedPixels(perMille);
        QVERIFY2(qAbs(ratio - 1) < 0.03, qPrintable(QString::number(ratio)));
        // The name itself is kept.
        QCOMPARE(font.family(), name);
    }

    void installedNamesStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("DejaVu Sans") << "DejaVu Sans";
        QTest::newRow("DejaVu Serif") << "DejaVu Serif";
        QTest::newRow("Liberation Sans") << "Liberation Sans";
        QTest::newRow("other letter case") << "liberation mono";
    }
    void installedNamesStayAsTheyAre()
    {
        QFETCH(QString, name);
        QVERIFY(FontNames::standIns(name).isEmpty());
        QCOMPARE(drawnFamily(QFont(name)).toLower(), name.toLower());
        // A stand-in is drawn only in place of a missing face, so a layout font the user
        // installs is drawn as itself.
        QFont::insertSubstitution(name, QStringLiteral("Liberation Serif"));
        QCOMPARE(drawnFamily(QFont(name)).toLower(), name.toLower());
        QFont::removeSubstitutions(name);
    }

    void unknownNamesFallBackToAnInstalledFace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << "No Such Face";
        QTest::newRow("another system's") << "Helv";
        QTest::newRow("empty") << "";
    }
    void unknownNamesFallBackToAnInstalledFace()
    {
        QFETCH(QString, name);
        QVERIFY(FontNames::standIns(name).isEmpty());
        const QString family = drawnFamily(QFont(name));
        QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
    }

    // Controls and the print surface keep the name they are given; the screen and the page show
    // the stand-in at its width.
    void fontsSetByNameKeepTheNameAndDrawTheStandIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("perMille");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << SansWidth;
        QTest::newRow("MS Serif") << "MS Serif" << SerifWidth;
        QTest::newRow("Courier New") << "Courier New" << MonoWidth;
    }
    void fontsSetByNameKeepTheNameAndDrawTheStandIn()
    {
        QFETCH(QString, name);
        QFETCH(int, perMille);
        const QStringList standIns = FontNames::standIns(name);
        QWidget window;
        Label label(&window, Letters);
        TextBox box(&window);
        for (Control *c : {static_cast<Control *>(&label), static_cast<Control *>(&box)}) {
            c->setFontName(name);
            c->setFontSize(8.25);
            QCOMPARE(c->FontName(), name);
            const QString family = drawnFamily(c->widget()->font());
            QVERIFY2(standIns.contains(family), qPrintable(family));
        }

        PageImageSurface page;
        page.setFontName(name);
        page.setFontSize(8.25);
        QCOMPARE(page.FontName(), name);
        const double ratio = page.TextWidth(Letters) / page.TwipsPerPixelX() / expectedPixels(perMille);
        QVERIFY2(qAbs(ratio - 1) < 0.03, qPrintable(QString::number(ratio)));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestFontNames)
#include "tst_fontnames.moc"
