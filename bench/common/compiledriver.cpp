#include "bench/common/compiledriver.h"

#include "platform/filenames.h"
#include "platform/asker.h"
#include "platform/runerror.h"
#include "reports/reportcompiler.h"
#include "reports/reportoptions.h"
#include "shell/shellstate.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// No one to ask on a command line: every message is kept for the error text and answered
// with its first button.
class CollectingAsker : public Asker {
public:
    QStringList messages;

protected:
    int showMessage(const QString &text, int style, const QString &) override
    {
        messages.append(normalizeBreaks(text));
        switch (style & 7) {
        case Mb::AbortRetryIgnore: return Answer::Abort;
        case Mb::YesNoCancel:
        case Mb::YesNo: return Answer::Yes;
        case Mb::RetryCancel: return Answer::Retry;
        default: return Answer::OK;
        }
    }
};

bool namesAnEntry(const TeamLines &lines, const QString &subject)
{
    // The compile compares names without their leading blanks, exactly otherwise.
    auto bare = [](const QString &s) {
        qsizetype i = 0;
        while (i < s.size() && s.at(i) == QLatin1Char(' '))
            ++i;
        return s.mid(i);
    };
    const QString wanted = bare(subject);
    for (int n = 3; n <= lines.TeamLineCount; ++n) {
        if (bare(lines.PlayerNames.at(n)) == wanted)
            return true;
    }
    return false;
}

} // namespace

bool CompileReportFile(const QString &teamPath, const QString &subject, const QString &outputPath,
                       const QDate &today, QString &error)
{
    error.clear();
    const QFileInfo info(teamPath);
    const QString folder = FileNames::withSlash(info.absolutePath());
    const QString teamFile = FileNames::findPath(info.absoluteFilePath());
    if (teamFile.isEmpty() || !FileNames::existsNoCase(folder, info.fileName())) {
        error = QStringLiteral("No team file ") + teamPath;
        return false;
    }

    TeamLines lines;
    lines.reset(TeamRecordLimit);
    const FileStatus read = TeamFile::readTeamFile(teamFile, lines);
    if (read.number == RunError::SubscriptOutOfRange) {
        error = QStringLiteral("The team file ") + teamPath + QStringLiteral(" holds more lines than a team can");
        return false;
    }
    if (!read.ok()) {
        error = QStringLiteral("Cannot read the team file ") + teamPath;
        return false;
    }
    if (subject != QLatin1String("ALL") && subject != QLatin1String("TEAM") && !namesAnEntry(lines, subject)) {
        error = QStringLiteral("No player named \"") + subject + QStringLiteral("\" in ") + teamPath;
        return false;
    }

    QTemporaryDir launch;
    if (!launch.isValid()) {
        error = QStringLiteral("Cannot make a temporary folder: ") + launch.errorString();
        return false;
    }
    ReportOptions options;
    CollectingAsker prompts;
    int runError = 0;
    CompileRequest request;
    request.dataFolder = folder;
    request.teamFileName = QFileInfo(teamFile).fileName();
    request.launchFolder = FileNames::withSlash(launch.path());
    request.lines = &lines;
    request.kickedPatPoints = lines.PlayerAddressInfo.at(1);
    request.runPassPatPoints = lines.PlayerAddressInfo.at(2);
    request.today = today;
    request.options = &options;
    request.prompts = &prompts;
    request.runError = [&runError](int number) {
        if (runError == 0)
            runError = number;
    };

    const CompileResult result = CompileReport(request, subject, QStringLiteral("reg"));
    if (!result.written || runError != 0 || result.subject == QLatin1String("0") || result.subject == QLatin1String("CANCEL")) {
        error = QStringLiteral("No report was written for ") + subject;
        if (runError != 0)
            error += QStringLiteral(": ") + FileNames::errorText(runError);
        for (const QString &m : prompts.messages)
            error += QLatin1Char('\n') + m;
        return false;
    }

    QFile in(result.path);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read ") + result.path + QStringLiteral(": ") + in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    QSaveFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        error = QStringLiteral("Cannot write ") + outputPath + QStringLiteral(": ") + out.errorString();
        return false;
    }
    return true;
}
