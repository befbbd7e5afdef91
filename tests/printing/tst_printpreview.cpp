#include "platform/recordersurface.h"
#include "printing/dialogs/frmprintpreview.h"
#include "printing/previewtarget.h"
#include "shell/frmcmndlg.h"
#include "shell/printer.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QScreen>
#include <QTest>

namespace {

// The preview made ready for a letter page of the test recorder, a line of text drawn on it.
frmPrintPreview &preparedPage(TestApp &t)
{
    t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
    t.app().record<TeamState>().DataFolder = t.dataFolder();
    frmPrintPreview &w = t.app().window<frmPrintPreview>();
    w.PreparePreviewPage();
    PrintSurface &page = w.picture();
    page.setFontSize(24);
    page.setCurrentX(1440);
    page.setCurrentY(1440);
    page.Print(QStringLiteral("Preview page"));
    page.Line(0, 0, page.ScaleWidth(), page.ScaleHeight());
    return w;
}

// The next save dialog: records the name and folder it offers, then answers with `name` in
// `folder`.
void answerSave(TestApp &t, const QString &folder, const QString &name, QStringList *offered = nullptr)
{
    QString bare = folder;
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    t.app().record<FileDialogScript>().steps.push_back([bare, name, offered](frmCmnDlg &dlg) {
        if (offered)
            *offered << dlg.txtOpenFile.Text() << dlg.dirOpenList.Path();
        dlg.dirOpenList.setPath(bare);
        dlg.txtOpenFile.setText(name);
        dlg.cmdOpenOK.userClick();
    });
}

bool isDrawn(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return true;
    return false;
}

} // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT
private slots:
    // Next answers "0" and moves on; Cancel and the close box answer "1"; while a page is shown
    // the answer is empty. The page is cleared after every showing.
    void answers_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("answer");
        QTest::newRow("next") << 0 << true << "0";
        QTest::newRow("cancel") << 1 << false << "1";
        QTest::newRow("close box") << 2 << false << "1";
        QTest::newRow("escape") << 3 << false << "1";
    }
    void answers()
    {
        QFETCH(int, action);
        QFETCH(bool, next);
        QFETCH(QString, answer);
        TestApp t;
        frmPrintPreview &w = preparedPage(t);
        QCOMPARE(w.PreviewAnswer(), QStringLiteral("1"));
        QString whileShown = QStringLiteral("unset");
        bool shown = false, drawn = false;
        t.app().record<PreviewScript>().steps.push_back([&](frmPrintPreview &p) {
            whileShown = p.PreviewAnswer();
            shown = p.isVisible() && p.isModal();
            drawn = isDrawn(p.pageImage());
            if (action == 0)
                p.Command1[0]->userClick();
            else if (action == 1)
                p.Command1[1]->userClick();
            else if (action == 2)
                p.close();
            else
                QTest::keyClick(&p, Qt::Key_Escape);
        });
        PreviewTarget &target = ThePreview(t.app());
        QCOMPARE(target.showPage(), next);
        QCOMPARE(whileShown, QString());
        QVERIFY(shown);
        QVERIFY(drawn);
        QCOMPARE(w.PreviewAnswer(), answer);
        QVERIFY(!w.isVisible());
        QVERIFY(!isDrawn(w.pageImage()));
        QCOMPARE(t.app().existing<frmPrintPreview>(), &w);
    }

    // The window fits the screen and shows the paper at full size, scrolling what lies below.
    void windowFitsTheScreen()
    {
        TestApp t;
        frmPrintPreview &w = preparedPage(t);
        const QRect screen = w.screen()->availableGeometry();
        QCOMPARE(w.Picture1->size(), QSize(816, 1056));
        QVERIFY(w.width() <= screen.width() && w.height() <= screen.height());
        QVERIFY(w.width() >= qMin(816, screen.width() - 40));
        QCOMPARE(w.VScroll1.Max(), qMax(0, (1056 - w.height()) * 15));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.VScroll1.Max(), qMax(0, (1056 - w.height()) * 15));
        w.VScroll1.setValue(w.VScroll1.Max());
        // Scrolled to the end, the page's foot stands at the window's foot.
        QCOMPARE(w.Picture1->y() + 1056, w.VScroll1.Max() > 0 ? w.height() : 1056);
        // Resizing scrolls back to the top.
        w.resize(w.width(), w.height() - 20);
        QCOMPARE(w.VScroll1.Value(), 0);
        QCOMPARE(w.Picture1->y(), 0);
        w.hide();
    }

    // A play's name cannot lead the saved page outside its folder.
    void bitmapNameIsMadeSafe_data()
    {
        QTest::addColumn<QString>("playName");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Power Sweep" << "Power Sweep.bmp";
        QTest::newRow("parent folders") << "../../.config/autostart" << "configautostart.bmp";
        QTest::newRow("absolute") << "/etc/passwd" << "etcpasswd.bmp";
        QTest::newRow("backslashes") << "..\\..\\x" << "x.bmp";
        QTest::newRow("dots hidden in dots") << "....//..x" << "x.bmp";
        QTest::newRow("nothing left") << "../.." << "";
        QTest::newRow("no play") << "" << "";
    }
    void bitmapNameIsMadeSafe()
    {
        QFETCH(QString, playName);
        QFETCH(QString, name);
        QCOMPARE(frmPrintPreview::defaultBitmapName(playName), name);
    }

    void numericExtensionsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no extension") << "play1" << false;
        QTest::newRow("text") << "play1.txt" << false;
        QTest::newRow("numbers") << "play1.123" << true;
        QTest::newRow("GAM") << "play1.GAM" << true;
        QTest::newRow("gam") << "play1.gam" << false;
        QTest::newRow("leading zero") << "play1.012" << false;
    }
    void numericExtensionsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QCOMPARE(frmPrintPreview::numericExtension(name), refused);
    }

    // The first save goes to "My Graphs" of the data folder, made when missing, as a bitmap of
    // the page; a refused name asks again; the next save offers the folder chosen last.
    void savesThePageAsABitmap()
    {
        TestApp t;
        frmPrintPreview &w = preparedPage(t);
        const QString graphs = t.dataFolder() + QStringLiteral("My Graphs");
        QVERIFY(!QDir(graphs).exists());
        QStringList offered;
        answerSave(t, graphs, QStringLiteral("play1.123"), &offered);
        t.prompts().answerMsg(
            Answer::OK,
            QStringLiteral("You cannot use numeric file extentions or <.GAM> since you could overwrite existing stats"));
        answerSave(t, graphs, QStringLiteral("play1.txt"));
        w.Command2_Click();
        QVERIFY(QDir(graphs).exists());
        QCOMPARE(offered.value(1), graphs);
        const QString path = graphs + QStringLiteral("/play1.bmp");
        QImage saved;
        QVERIFY(saved.load(path, "BMP"));
        QCOMPARE(saved.size(), QSize(816, 1056));
        QVERIFY(isDrawn(saved));
        QCOMPARE(w.BitmapFolder(), graphs + QLatin1Char('/'));
        QCOMPARE(QDir(graphs).entryList(QDir::Files), QStringList{QStringLiteral("play1.bmp")});

        // Again from the same window: the folder of the last save; Cancel to the replace
        // question keeps the file.
        const QString other = t.dataFolder() + QStringLiteral("pages");
        QVERIFY(QDir().mkpath(other));
        QFile::copy(path, other + QStringLiteral("/play1.bmp"));
        QFile::resize(other + QStringLiteral("/play1.bmp"), 10);
        offered.clear();
        answerSave(t, other, QStringLiteral("play1"), &offered);
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("play1.bmp already exists \r\rOK to Replace"));
        w.Command2_Click();
        QCOMPARE(offered.value(1), graphs);
        QCOMPARE(QFileInfo(other + QStringLiteral("/play1.bmp")).size(), 10);
        QVERIFY(t.prompts().unscripted().isEmpty());
    }

    // Cancel in the save dialog saves nothing; a name with nothing before its dot is refused.
    void nothingIsSavedWithoutAName_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancel") << true;
        QTest::newRow("only an extension") << false;
    }
    void nothingIsSavedWithoutAName()
    {
        QFETCH(bool, cancel);
        TestApp t;
        frmPrintPreview &w = preparedPage(t);
        if (cancel) {
            cancelFileDialog(t);
        } else {
            answerSave(t, t.dataFolder(), QStringLiteral(".bmp"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Please enter a valid file name for saving"));
        }
        w.Command2_Click();
        QCOMPARE(QDir(t.dataFolder()).entryList(QStringList{QStringLiteral("*.bmp")}, QDir::Files | QDir::Hidden),
                 QStringList());
        QCOMPARE(QDir(t.dataFolder() + QStringLiteral("My Graphs")).entryList(QDir::Files), QStringList());
        QCOMPARE(w.BitmapFolder(), QString());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPrintPreview)
#include "tst_printpreview.moc"
