#pragma once

#include "platform/filenames.h"
#include "web/htmloptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// What the print-selection dialog chose for a web site, as the team's .web file keeps it.
struct WebSelection {
    // "Offensive", "Defensive", "Turnovers", "Game Summary": 0 unticked, 1 ticked.
    std::array<int, 4> reports{1, 1, 1, 0};
    bool squeezePlay = false;
    // The chosen list entries in list order ("TEAM" first when chosen).
    QStringList entries;
};

// The team's selection file: the four box values (" 1 "), "True" or "False", then one chosen
// entry a line. No header, no count: the end of the file ends the list.
namespace WebSelectionFile {
// TeamStem + ".web".
QString fileName(const QString &teamStem);
QStringList lines(const WebSelection &selection);
// Reads into `selection` until the file ends or a box line is not a number; what was read so
// far stays. False when the file cannot be opened.
bool read(const QString &path, WebSelection &selection);
// Writes the file whole through a temporary file; a failure leaves the old file.
FileStatus write(const QString &path, const WebSelection &selection);
} // namespace WebSelectionFile

// The names of a site's pages.
struct WebSitePageNames {
    QString baseName; // taken without surrounding blanks
    QString extension;

    QString mainPage() const { return baseName + QLatin1Char('.') + extension; }
    // Empty when the key could not name a file (isPlainPageKey).
    QString playerPage(const QString &key) const;
    // `number` counts from 1.
    QString gamePage(int number) const { return baseName + QLatin1Char('G') + QString::number(number) + QLatin1Char('.') + extension; }
    // The anchor prefix of a player's section: base name and key.
    QString anchorPrefix(const QString &key) const { return baseName + key.trimmed(); }
};

// One step of a site: an entry (or a game) whose report is compiled and written.
struct WebSiteStep {
    enum class Open { None, MainPage, PlayerPage, GamePage };

    bool game = false;
    int index = 0;         // the entry's place in the selection list, or the game's in the game list
    QString text;          // the entry's text, or the game's line
    bool counted = true;   // one step of the progress; false for the bookmark page opened alone
    Open open = Open::None;
    QString fileName;      // of the page opened, without folder
    bool ruleFirst = false; // "<hr>" before the section (bookmark mode)
    // The back link line under the head of a player or game page: to the main page, or to the
    // options' back link target while fewer than two pages are made.
    bool backLinkTop = false;
    bool backLinkToMain = false;
    bool section = true;   // the first page of the report is written
    QString anchorPrefix;
};

struct WebSitePlanRequest {
    HtmlLinkMode mode = HtmlLinkMode::MultiPage;
    WebSitePageNames names;
    // The selection list and which entries are chosen.
    QStringList listed;
    QList<bool> chosen;
    // Team lines 3 to TeamLineCount: names as PlayerNames holds them, keys as PlayerKeys.
    QStringList playerNames;
    QStringList playerKeys;
    bool gameSummary = false;
    QStringList games; // the game list's lines
    // The places (from 0) of the games marked "DELETED": they get no page.
    QList<int> deletedGames;
};

struct WebSitePlan {
    QList<WebSiteStep> steps;
    int selectedCount = 0;
    // The entries and the games: the progress total.
    int progressTotal = 0;
    // Chosen players whose key cannot name a page file; they get no page.
    QStringList skipped;
};

// The steps of a site in the order its pages are made: the main page, the players in list
// order, then every game when "Game Summary" is ticked. Without links and without "TEAM" the
// players' sections go into the main page, which then is opened for them.
WebSitePlan webSitePlan(const WebSitePlanRequest &request);

// The progress box's percent after `done` of `total` steps, halves to the even one; 100 for a
// total below two.
int webSiteProgressPercent(int done, int total);
