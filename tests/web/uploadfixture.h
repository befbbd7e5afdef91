#pragma once

#include "testapp.h"
#include "web/frmwebpagesmade.h"

#include <QFile>

// For tests of the commands that end in the upload window: settings files that open it without
// the first-run setup, and every showing closed at once.
inline void settleUploadWindow(TestApp &t)
{
    auto put = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    };
    put(t.launchFolder() + QStringLiteral("ftp.ini"), "p\r\n\r\n 0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");
    put(t.launchFolder() + QStringLiteral("sites.ini"), "Site 1\r\n");
    t.app().record<UploadWindowScript>().quitUnscripted = true;
}
