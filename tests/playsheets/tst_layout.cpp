#include <QTest>

class TestLayout : public QObject {
    Q_OBJECT
private slots:
};

#include "testmain.h"
BRINDLE_TEST(TestLayout)
#include "tst_layout.moc"
