#pragma once

#include "platform/filenames.h"
#include "platform/textfile.h"
#include "printing/pagesetup.h"
#include "printing/pagesetupfile.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/startup.h"

// PAGESET.INF in the launch folder, spelled as it is on disk when it is there.
inline QString PageSetupPath(App &app)
{
    QString folder = app.launchFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return FileNames::findPath(folder + PageSetup::fileName());
}

// The page setup's lines as this run last read or wrote its file.
struct PageSetupKept {
    QStringList lines;
};

// The App's page setup, read from its file in the launch folder on first use. From then on the
// program's exit writes it back, so edits and margins raised while printing are kept. The
// progress box's page-break box, by which a print decides whether its last page goes out, takes
// the setting as it is read.
inline PageSetup &CurrentPageSetup(App &app)
{
    PageSetup &setup = app.record<PageSetup>();
    if (!setup.loaded) {
        setup.loaded = true;
        PageSetupFile::read(PageSetupPath(app), setup);
        app.record<PageSetupKept>().lines = PageSetupFile::lines(setup);
        app.window<frmStatus>().PageBreak.setValueQuiet(setup.PageBreak);
        app.record<ExitWrites>().writers.push_back([&app] {
            // Another run of the program in this folder may have saved its page setup since
            // this one read the file: what this run did not change keeps that run's value.
            // Nothing is said of a failure here: the old file stands.
            const QString path = PageSetupPath(app);
            QStringList lines = PageSetupFile::lines(app.record<PageSetup>());
            PageSetup now;
            if (PageSetupFile::read(path, now))
                lines = LinesKeepingOthersChanges(lines, app.record<PageSetupKept>().lines, PageSetupFile::lines(now));
            PageSetupFile::writeLines(path, lines);
        });
    }
    return setup;
}
