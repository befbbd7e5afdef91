// The main of the core tests: the application QTEST_GUILESS_MAIN makes, no GUI.
#include "testmain.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    return TestRegistry::main(argc, argv, [](int &argc, char **argv, int (*exec)(int, char **)) {
        QTEST_QAPP_SETUP(QCoreApplication)
        return exec(argc, argv);
    });
}
