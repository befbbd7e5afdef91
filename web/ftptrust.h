#pragma once

#include "platform/settingsstore.h"

#include <QString>

// Certificates to trust besides the system's when an FTP site shows its own (a site that signs
// its own certificate): a PEM file named by its absolute path in the settings, none by default.
// The upload window and the script runner read the same value.
inline QString ftpTrustedCertificates(const SettingsStore &settings)
{
    const QString path =
        settings.GetSetting(QStringLiteral("Brindlecap"), QStringLiteral("FTP"), QStringLiteral("TrustedCertificates"));
    return path.startsWith(QLatin1Char('/')) ? path : QString();
}
