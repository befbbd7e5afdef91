#include "orderfixture.h"

#include "apprun.h"

namespace {

// The form closed over an older order.inf in the launch folder: the file is the old one or the
// whole new one, and a failed write is reported.
class OrderFormClose : public AppRun {
public:
    OrderFormClose()
    {
        writeFile(m_t.launchFolder() + QStringLiteral("order.inf"),
                  readBytes(QStringLiteral(TEST_DATA_DIR "/customer.inf")));
        installOrderingSubsystem(m_t.app());
        m_form = &m_t.app().window<frmOrder>();
        m_form->txtName.setText(QStringLiteral("Somebody Else"));
    }
    QString root() const override { return m_t.launchFolder(); }
    void act() override { m_form->unload(); }

private:
    frmOrder *m_form = nullptr;
};

} // namespace

class TestFaultSaves : public QObject {
    Q_OBJECT
private slots:
    void nothingLostNothingMisreported_data()
    {
        QTest::addColumn<FaultSweep::Maker>("make");
        QTest::newRow("order form closed") << FaultSweep::maker<OrderFormClose>();
    }
    void nothingLostNothingMisreported() { FAULTSWEEP_VERIFY_ROW(); }
};

#include "testmain.h"
BRINDLE_TEST(TestFaultSaves)
#include "tst_faultsaves.moc"
