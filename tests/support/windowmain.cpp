// The main of the window tests: the application QTEST_MAIN makes for a test that links Qt Widgets.
#include "testmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    return TestRegistry::main(argc, argv, [](int &argc, char **argv, int (*exec)(int, char **)) {
        QTEST_MAIN_SETUP()
        return exec(argc, argv);
    });
}
