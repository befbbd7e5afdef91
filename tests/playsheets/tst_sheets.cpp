#include <QTest>

class TestSheets : public QObject {
    Q_OBJECT
private slots:
};

#include "testmain.h"
BRINDLE_TEST(TestSheets)
#include "tst_sheets.moc"
