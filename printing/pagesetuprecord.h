#pragma once

#include "platform/filenames.h"
#include "printing/pagesetup.h"
#include "printing/pagesetupfile.h"
#include "shell/app.h"

// The App's page setup, read from its file in the launch folder on first use.
inline PageSetup &CurrentPageSetup(App &app)
{
    PageSetup &setup = app.record<PageSetup>();
    if (!setup.loaded) {
        setup.loaded = true;
        QString folder = app.launchFolder();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        PageSetupFile::read(FileNames::findPath(folder + PageSetup::fileName()), setup);
    }
    return setup;
}
