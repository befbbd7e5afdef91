#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// For a test's set-up before the application exists: the offscreen platform, which reads its
// screens as the application starts, shows one screen of this size at 96 dots an inch. Gives 1
// when the screen's description cannot be written, 0 otherwise.
inline int UseOffscreenScreen(const char *name, int width, int height)
{
    static QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "%1", "x": 0, "y": 0, "width": %2, "height": %3,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(QLatin1String(name)).arg(width).arg(height).toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    return 0;
}
