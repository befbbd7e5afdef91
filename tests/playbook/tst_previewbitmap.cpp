// The print preview's "Save as a Bitmap Image" names the file after the play the playbook shows.
#include "../team/teamfixture.h"
#include "playbookfixture.h"

#include "platform/recordersurface.h"
#include "playbook/playbookview.h"
#include "printing/dialogs/frmprintpreview.h"
#include "shell/frmcmndlg.h"
#include "shell/printer.h"
#include "testmain.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(), QStringLiteral("~~QB~7")};

// The fixture team in a team window on its Playbook tab, the playbook "plays" holding the
// plays "Sweep" and "Blitz"; a recorder as the printer.
struct Fixture {
    TestApp t;
    frmTeamsOpen *w = nullptr;
    PlaybookView *view = nullptr;

    explicit Fixture(bool playbook = true)
    {
        t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
        if (playbook) {
            installPlaybookSubsystem(t.app(), PlaybookParts::ViewOnly);
            writeFile(t.launchFolder() + QStringLiteral("plays.sit"),
                      readBytes(playbookData(QStringLiteral("viewbook.sit"))));
        }
        w = &putLions(t, {Alpha});
        view = dynamic_cast<PlaybookView *>(w->playbookView());
        if (view)
            w->lblTabs_Click(3);
    }
    // The name the save dialog offers when the page shown is saved; the dialog is cancelled.
    QString offeredName()
    {
        frmPrintPreview &preview = t.app().window<frmPrintPreview>();
        preview.PreparePreviewPage();
        QString offered = QStringLiteral("<not asked>");
        t.app().record<FileDialogScript>().steps.push_back([&offered](frmCmnDlg &dlg) {
            offered = dlg.txtOpenFile.Text();
            dlg.cmdOpenCancel.userClick();
        });
        preview.Command2->userClick();
        return offered;
    }
};

} // namespace

class TestPreviewBitmap : public QObject {
    Q_OBJECT
private slots:
    void offersThePlayShown()
    {
        Fixture f;
        QVERIFY(f.view);
        QCOMPARE(f.offeredName(), QStringLiteral("Sweep.bmp"));
        f.view->Combo2[2]->userChoose(1);
        QCOMPARE(f.view->Combo2[2]->Text(), QStringLiteral("Blitz"));
        QCOMPARE(f.offeredName(), QStringLiteral("Blitz.bmp"));
    }

    // Without a playbook there is no play to name the file after: the dialog's own pattern.
    void noPlaybookOffersNoName()
    {
        Fixture f(false);
        QCOMPARE(f.offeredName(), QStringLiteral("*.BMP"));
    }
};

BRINDLE_TEST(TestPreviewBitmap)
#include "tst_previewbitmap.moc"
