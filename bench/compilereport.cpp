// compilereport <team file> <subject> <output path>
// Compiles one report with the default options and writes its report page file to the output
// path, so the compiler can be run and checked without the windows. The subject BOX:<game
// number> writes that game's box score instead, with the stat filter's options as they stand
// in the current folder (the launch folder of a program started here).
#include "bench/common/compiledriver.h"
#include "platform/clock.h"
#include "platform/memorypolicy.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: compilereport <team file> <ALL|TEAM|player name|BOX:game number> <output path>\n");
        return 1;
    }
    QString error;
    const QString subject = args.at(2);
    bool written = false;
    if (subject.startsWith(QLatin1String("BOX:"))) {
        bool number = false;
        const int game = subject.mid(4).toInt(&number);
        if (!number) {
            std::fprintf(stderr, "compilereport: BOX: takes a game number, not \"%s\"\n", qPrintable(subject.mid(4)));
            return 1;
        }
        written = CompileBoxScoreFile(args.at(1), game, QDir::currentPath(), args.at(3), error);
    } else {
        written = CompileReportFile(args.at(1), subject, args.at(3), SystemClock().today(), error);
    }
    if (!written) {
        std::fprintf(stderr, "compilereport: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
