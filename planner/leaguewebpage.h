#pragma once

#include "planner/plandocument.h"
#include "platform/filenames.h"
#include "web/htmloptions.h"

#include <QString>
#include <QStringList>

class SettingsStore;

// The league's web page: its standings, games and teams as tables, optionally inside a form
// through which visitors send the missing scores to the league's e-mail address by way of a
// form-mail service. The window runs the HTML options dialog, the save dialog and the questions
// with the texts and rules here, then calls writeLeaguePage and shows the upload window.
namespace LeagueWebPage {

// --- settings ---

// The form-mail service's address ("Web", "FormMailService"); no built-in value. The form is
// written only while it holds a web address.
QString formMailService(const SettingsStore &settings, const QString &application);
// The credit line's address, the viewer's web pages' setting ("Web", "HomePage").
QString creditAddress(const SettingsStore &settings, const QString &application);

// --- the e-mail box, before the page ---

QString submitButtonTitle(); // "SUBMIT GAME RESULTS BUTTON"
QString submitButtonExplanation();
// An empty address becomes "*" (no form); true when it did, and the explanation is to be shown
// first. The plan is then edited.
bool settleEmailAddress(LeagueKey &key);

// --- choosing the file ---

// The name the options dialog's file box gets: the plan's folder and its name up to the first
// ".", then ".htm" ("/data/.local/spring.pln" gives "/data/.local/spring.htm").
QString dialogFileName(const QString &documentName);

struct PageName {
    QString folder;   // ends in "/"
    QString bareName; // empty: the save dialog is shown
    bool badName = false; // "Bad file name "
};
// The name left in the dialog's file box: the folder first (none means `dataFolder`), then the
// name before its first ".", cut to 8 characters and trimmed of blanks.
PageName typedPageName(const QString &typed, const QString &dataFolder);

QString saveDialogName();    // "stats.htm"
QString saveDialogPattern(); // "*.htm"
QString saveDialogTitle();   // "Save a New Stat File"
// A name from the save dialog whose last three characters are "GAM" or start with a digit 1 to
// 9: refusedExtensionMessage() titled "Warning", and the dialog again.
bool refusedExtension(const QString &name);
QString refusedExtensionMessage();
// The save dialog's name before its first ".".
QString saveDialogBareName(const QString &name);

// folder + bare name + ".htm".
QString pagePath(const QString &folder, const QString &bareName);
// The page exists and can be read: replaceQuestion() with Yes (replace), No (append) and Cancel.
bool pageExists(const QString &path);
QString replaceQuestion(const QString &bareName);
QString noNameMessage();      // "Please enter a valid file name for saving"
QString badFileNameMessage(); // "Bad file name "

// --- the page ---

struct LeaguePageRequest {
    const PlanDocument *plan = nullptr;
    int currentSheet = 2; // whose notes give the title
    HtmlOptions options;  // as the options dialog left them
    QString path;         // pagePath()
    bool append = false;  // No to the replace question
    QString programVersion;
    QString formMailService; // formMailService()
    QString creditAddress;   // creditAddress()
};

struct LeaguePageResult {
    bool written = false;
    // The error report's number and text of a failed write; the old file stays as it was.
    int errorNumber = 0;
    QString errorString;
    // The page, once written whole: for the upload window's list.
    QStringList filesMade;
    // The upload window's label: " 1 HTML File(s) Made", " 0 ..." when nothing was written.
    QString filesMadeLabel;
    // The planner's status line once the upload window closes.
    QString statusText;
    bool formWritten = false;
    // The sheet the planner shows afterwards: the lowest one written, 0 when none was.
    int lastSheetWritten = 0;
    // Colours the options name that the page writes as white, for the dialogs' warning.
    QStringList unsupportedColors;
};

// The page's lines (without their CR LF). `formWritten` tells whether the form went in.
QStringList leaguePageLines(const LeaguePageRequest &request, bool *formWritten = nullptr);

// Writes the page through a temporary file renamed over the old one: replaced, new, or after
// the old document when appending. A failure leaves the old file whole and lists nothing.
LeaguePageResult writeLeaguePage(const LeaguePageRequest &request);

// What the upload window and the status line show when the save dialog was cancelled.
LeaguePageResult nothingWritten();

} // namespace LeagueWebPage
