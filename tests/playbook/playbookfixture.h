#pragma once

#include "playbook/playbookstate.h"

#include "testfiles.h"

#include <QDir>
#include <QString>

// The hand-written playbook files beside the tests, copied into a test's own folder.
inline QString playbookData(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

inline QString copyPlaybookData(const QString &folder, const QString &name, const QString &as = QString())
{
    const QString path = QDir(folder).filePath(as.isEmpty() ? name : as);
    writeFile(path, readBytes(playbookData(name)));
    return path;
}

// Every symbol at its design place, at `scale`.
inline SymbolPlaceTable designPlaces(FieldScale scale = {})
{
    SymbolPlaceTable places;
    for (int s = 0; s < PlaySymbolCount; ++s) {
        const QPoint design = playSymbolDesignPlaces()[s];
        places[s] = {float(design.x() * scale.x), float(design.y() * scale.y)};
    }
    return places;
}

// The settings line of the hand-written plays: eleven players, no cones, no line settings.
inline PlaySettings plainSettings(const QString &name, int steps)
{
    PlaySettings settings;
    settings.name = name;
    settings.stepCount = steps;
    settings.players = 11;
    settings.cones = 0;
    for (SymbolLineSetting &line : settings.lines) {
        line.color = QStringLiteral("0");
        line.width = QStringLiteral("1");
    }
    return settings;
}
