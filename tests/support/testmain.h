#pragma once

#include <QtTest/qtest.h>

// Every tests/<folder>/tst_<name>.cpp ends with BRINDLE_TEST(<its class>) instead of QTEST_MAIN:
// the tests of one folder share one program (one for the window tests, one for the core tests),
// which saves a link per test. `<program> <name> [QTest arguments]` runs one of them as its own
// program did; `<program> -list` names them.
namespace TestRegistry {

struct Entry {
    const char *file;              // the test's source file, which names it
    int (*beforeApp)();            // set-up before the application exists; non-zero ends the run with it
    void (*initMain)();            // the class's own initMain(), called where QTEST_MAIN calls it
    int (*exec)(int argc, char **argv); // makes the test object and runs it, inside the application
};

// Registers a test at start-up; the return value only gives the registration something to initialize.
bool add(const Entry &entry);

// The body of a program's main: runs the test argv[1] names with the arguments after it;
// `makeAppAndRun` makes the application and calls `exec` inside it.
using AppRunner = int (*)(int &argc, char **argv, int (*exec)(int, char **));
int main(int argc, char **argv, AppRunner makeAppAndRun);

} // namespace TestRegistry

// `beforeApp` is a function `int f()` run before the application is made (for settings the
// application reads as it starts), or nullptr.
#define BRINDLE_TEST_BEFORE_APP(TestObject, beforeApp)                                                   \
    namespace {                                                                                          \
    [[maybe_unused]] const bool brindleTestRegistered = TestRegistry::add(                               \
        {__FILE__, beforeApp, [] { QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); }, \
         [](int argc, char **argv) {                                                                     \
             TestObject tc;                                                                              \
             QTEST_SET_MAIN_SOURCE_PATH                                                                  \
             return QTest::qExec(&tc, argc, argv);                                                       \
         }});                                                                                            \
    }

#define BRINDLE_TEST(TestObject) BRINDLE_TEST_BEFORE_APP(TestObject, nullptr)
