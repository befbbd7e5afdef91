// A downloaded listing (ftp.dir) as Download takes it: every name it may fetch goes into the
// download script, and the runner must write each into the data folder under that very name,
// and write nothing else.
#include "fuzz/fuzzsupport.h"
#include "platform/ftpclient.h"
#include "platform/secretstore.h"
#include "platform/textfile.h"
#include "web/ftpscriptrunner.h"
#include "web/ftpscripts.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Keeps the requests the base class accepts and completes them from inside execute, so the script
// runs without a server and its requests can be checked afterwards.
class RecordingClient : public FakeFtpClient {
public:
    bool execute(const FtpRequest &request) override
    {
        if (!FakeFtpClient::execute(request))
            return false;
        // Stored before complete(), since completing may lead to the next request, which would
        // otherwise come ahead of this one in the list.
        asked << request;
        complete();
        return true;
    }
    QList<FtpRequest> asked;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString listing = scratch.write(FtpScript::listingName(), fuzzInput(data, size));
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(listing, lines))
        return 0;
    QStringList names;
    // Only names that pass isBareRemoteName reach the script; the check at the end compares
    // against this same list.
    for (const QString &line : std::as_const(lines))
        if (!line.isEmpty() && isBareRemoteName(line))
            names << line;
    if (names.isEmpty())
        return 0;

    const FtpScriptLogin login{QStringLiteral("ftp.hawks.example"), QStringLiteral("coach"),
                               QStringLiteral("secret"), QStringLiteral("/web"), true};
    const QString script = scratch.path(FtpScript::fileName());
    TextFileWriter writer;
    QList<FtpDownloadItem> items;
    // The remote and the local name are the same on purpose: the check below relies on a download
    // keeping its name.
    for (const QString &name : std::as_const(names))
        items.append({name, name});
    // The script is built here from accepted names, so failing to write it ends the process rather
    // than skipping the input.
    if (!writer.writeLines(script, FtpScript::downloadLines(login, scratch.folder(), items)))
        qFatal("ftplisting: cannot write the script");
    RecordingClient client;
    FtpScriptRunner runner(client, scratch.folder(), [] { return std::make_unique<FakeSecretStore>(); });
    runner.onOutput = [](const QString &) {};
    if (!runner.loadScript(script))
        qFatal("ftplisting: cannot read the script");
    runner.start();

    const QString dataFolder = QDir(scratch.folder()).absolutePath();
    for (const FtpRequest &request : std::as_const(client.asked)) {
        if (request.kind != FtpRequest::Kind::Get)
            continue;
        const QFileInfo local(request.localPath);
        // Takes what follows the last slash: "/web/a.htm" has it at 4, so mid(5) gives "a.htm".
        // Without a slash lastIndexOf gives -1, and mid(0) keeps the whole path.
        const QString remoteName = request.remotePath.mid(request.remotePath.lastIndexOf(QLatin1Char('/')) + 1);
        if (local.absolutePath() != dataFolder || local.fileName() != remoteName || !names.contains(remoteName))
            qFatal("ftplisting: a download writes %s for the remote %s", qPrintable(request.localPath),
                   qPrintable(request.remotePath));
    }
    return 0;
}
