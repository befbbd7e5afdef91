// An FTP script as brindlecap-ftp runs it, over a client that answers at once. Listings fail:
// a listing is written to a local file the script names, anywhere on the disk.
#include "fuzz/fuzzsupport.h"
#include "platform/ftpclient.h"
#include "platform/secretstore.h"
#include "web/ftpscriptrunner.h"

namespace {

class AnsweringClient : public FakeFtpClient {
public:
    bool execute(const FtpRequest &request) override
    {
        if (!FakeFtpClient::execute(request))
            return false;
        if (request.kind == FtpRequest::Kind::List)
            fail(QStringLiteral("No listing here"));
        else
            complete();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("ftp.scr"), fuzzInput(data, size));
    AnsweringClient client;
    FtpScriptRunner runner(client, scratch.folder(), [] { return std::make_unique<FakeSecretStore>(); });
    runner.onOutput = [](const QString &) {};
    if (runner.loadScript(path))
        runner.start();
    return 0;
}
