#include <QTest>

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
};

#include "testmain.h"
BRINDLE_TEST(TestDrawing)
#include "tst_drawing.moc"
