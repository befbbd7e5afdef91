#include "platform/ftpclient.h"

#include <stdexcept>

// Placeholder until the libcurl client lands.
std::unique_ptr<FtpClient> makeCurlFtpClient()
{
    throw std::logic_error("ftp client not built");
}
