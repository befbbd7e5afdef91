// compilereport <team file> <subject> <output path>
// Compiles one report with the default options and writes its report page file to the output
// path, so the compiler can be run and checked without the windows.
#include "bench/common/compiledriver.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: compilereport <team file> <ALL|TEAM|player name> <output path>\n");
        return 1;
    }
    QString error;
    if (!CompileReportFile(args.at(1), args.at(2), args.at(3), SystemClock().today(), error)) {
        std::fprintf(stderr, "compilereport: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
