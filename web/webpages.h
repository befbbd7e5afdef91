#pragma once

#include "web/htmloptions.h"
#include "web/webexportrun.h"

#include <QPointer>
#include <QStringList>
#include <optional>

class App;
class frmHTML;
class frmListbox;
struct WebReport;

// The web page commands of the stat viewer, provided to it through WebPagesPort.
void installWebSubsystem(App &app);

// "Make HTML Files": the options dialog, the file questions, the page of the report shown (all
// its tabs when the options ask), the status line. Failures stay on the status line.
void MakeHtmlFiles(App &app, frmListbox &viewer);
// "Email a Copy of this Report": the hint, then a new message in the mail program.
void EmailReport(App &app, frmListbox &viewer);

// The report shown as the page writer reads it. With `allTabs` and page tabs shown, the viewer
// is switched to every visible tab in turn and ends on the last.
WebReport viewerReport(frmListbox &viewer, bool allTabs);

// "Make Website": the shared start, the players chosen in the print-selection dialog and kept in
// the team's .web file, then the team page, the players' pages or sections and the game pages.
// Cancel in the progress box stops the site after the page in hand.
void MakeWebsite(App &app, frmListbox &viewer);

// What the start shared by both commands leaves: the options read, the dialog loaded and
// hidden, the run's folder, names and append mark.
struct WebRunStart {
    HtmlOptions options;
    frmHTML *dialog = nullptr;
    WebPageHeadInfo head;
    QString creditAddress;
    WebExportRun run;
    bool badName = false;
};
// The open-team test, the options dialog (index 0 hides the link options), the file-name rules
// and the "File Exists" question; nothing when the command ends there.
std::optional<WebRunStart> startWebRun(App &app, int index);
// The tail without the upload window: the status line, the progress box hidden.
void finishWebRun(App &app, frmListbox &viewer, const QString &status);
// The tail of a run that wrote pages: the upload window over the files made, then the status
// line (a failure stays on it) when the viewer is still open.
void finishWebRunWithUpload(App &app, QPointer<frmListbox> viewer, const QString &status, const QStringList &files);
