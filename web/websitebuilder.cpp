/*
 * Settles what a site consists of before its pages are written. The selection file keeps the
 * user's choice between runs, and webSitePlan turns the list, the chosen marks and the games into
 * ordered steps. The plan touches no window and no file: page names, back links and the progress
 * total follow from the request alone, and the caller carries the steps out in order. Reading and
 * writing the selection must agree on the line layout that lines() produces.
 */
#include "web/websitebuilder.h"

#include "platform/textfile.h"
#include "reports/reportexport.h"
#include "web/htmlreportpage.h"

#include <cmath>

namespace {

// Takes off leading spaces only; trailing blanks still count when names are compared.
QString leftTrimmed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

// A box line: 0, 1 or 2 with blanks around it; false for anything a box cannot take.
bool boxValue(const QString &line, int &value)
{
    bool ok = false;
    value = line.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= 2;
}

} // namespace

QString WebSelectionFile::fileName(const QString &teamStem) { return teamStem + QStringLiteral(".web"); }

QStringList WebSelectionFile::lines(const WebSelection &selection)
{
    QStringList out;
    for (int value : selection.reports)
        out << QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
    out << (selection.squeezePlay ? QStringLiteral("True") : QStringLiteral("False"));
    out << selection.entries;
    return out;
}

bool WebSelectionFile::read(const QString &path, WebSelection &selection)
{
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(FileNames::findPath(path), lines))
        return false;
    for (qsizetype k = 0; k < 4; ++k) {
        int value = 0;
        if (k >= lines.size() || !boxValue(lines[k], value))
            return true;
        // Each value is stored as soon as it is read: a file of " 1 ", " 0 ", "x" sets the first
        // two boxes and leaves the rest as the caller had it.
        selection.reports[size_t(k)] = value;
    }
    if (lines.size() < 5)
        return true;
    // The match is exact, so any other text in this line means false.
    selection.squeezePlay = lines[4] == QLatin1String("True");
    selection.entries = lines.mid(5);
    return true;
}

FileStatus WebSelectionFile::write(const QString &path, const WebSelection &selection)
{
    ReportExport file;
    if (file.write(path, lines(selection), false))
        return {};
    return {file.errorNumber(), file.errorString()};
}

QString WebSitePageNames::playerPage(const QString &key) const
{
    const QString plain = key.trimmed();
    if (!isPlainPageKey(plain))
        return {};
    return baseName + plain + QLatin1Char('.') + extension;
}

WebSitePlan webSitePlan(const WebSitePlanRequest &r)
{
    WebSitePlan plan;
    for (qsizetype j = 0; j < r.listed.size(); ++j)
        plan.selectedCount += j < r.chosen.size() && r.chosen[j] ? 1 : 0;

    // These two follow what the writer will have done by each step, so the link flags below can be
    // set without a file being written.
    int filesMade = 0;
    bool pageOpen = false;
    auto open = [&](WebSiteStep &step, WebSiteStep::Open kind, const QString &name) {
        step.open = kind;
        step.fileName = name;
        ++filesMade;
        pageOpen = true;
    };

    for (qsizetype j = 0; j < r.listed.size(); ++j) {
        const QString &entry = r.listed[j];
        WebSiteStep step;
        step.index = int(j);
        step.text = entry;
        if (!(j < r.chosen.size() && r.chosen[j])) {
            // The bookmark page is made all the same, so the sections have a page to go into.
            if (j == 0 && r.mode == HtmlLinkMode::Bookmark) {
                step.counted = false;
                step.section = false;
                open(step, WebSiteStep::Open::MainPage, r.names.mainPage());
                plan.steps << step;
            }
            continue;
        }
        // "TEAM" counts in any letter case. Its report goes on the main page and gets no anchor
        // prefix.
        if (entry.toUpper() == QLatin1String("TEAM")) {
            open(step, WebSiteStep::Open::MainPage, r.names.mainPage());
            plan.steps << step;
            continue;
        }
        QString key;
        const QString name = leftTrimmed(entry);
        for (qsizetype k = 0; k < r.playerNames.size(); ++k) {
            // The first roster line with this name gives the key. Without a match the key stays
            // empty and the anchor prefix is the base name alone.
            if (leftTrimmed(r.playerNames[k]) == name) {
                key = r.playerKeys.value(k).trimmed();
                break;
            }
        }
        step.anchorPrefix = r.names.anchorPrefix(key);
        switch (r.mode) {
        case HtmlLinkMode::Bookmark:
            step.ruleFirst = true;
            break;
        case HtmlLinkMode::MultiPage: {
            const QString page = r.names.playerPage(key);
            if (page.isEmpty()) {
                // No file may carry this key: the player gets no page.
                step.section = false;
                // The step is still added after the switch, with no page and no section, so the
                // progress steps keep matching the total.
                plan.skipped << entry;
                break;
            }
            open(step, WebSiteStep::Open::PlayerPage, page);
            step.backLinkTop = true;
            // The count already includes this page. After a team page it is 2 and the link leads
            // to the main page; for a first page it is 1 and the link takes the options' target.
            step.backLinkToMain = filesMade >= 2;
            break;
        }
        case HtmlLinkMode::None:
            // The first chosen player opens the main page when "TEAM" did not; later ones add
            // their sections to it.
            if (!pageOpen)
                open(step, WebSiteStep::Open::MainPage, r.names.mainPage());
            break;
        }
        plan.steps << step;
    }

    int gamePages = 0;
    if (r.gameSummary) {
        for (qsizetype i = 0; i < r.games.size(); ++i) {
            // A deleted game is no game of the season: the reports leave it out, and so does
            // the site. The others keep their numbers.
            if (r.deletedGames.contains(int(i)))
                continue;
            ++gamePages;
            WebSiteStep step;
            step.game = true;
            step.index = int(i);
            step.text = r.games[i];
            // Numbers follow the place in the list: with the second of three games deleted, the
            // pages end in G1 and G3.
            open(step, WebSiteStep::Open::GamePage, r.names.gamePage(int(i) + 1));
            step.backLinkTop = filesMade >= 2;
            step.backLinkToMain = true;
            plan.steps << step;
        }
    }
    plan.progressTotal = plan.selectedCount + gamePages;
    return plan;
}

int webSiteProgressPercent(int done, int total)
{
    if (total < 2)
        return 100;
    // Halves go to the even number in the default rounding mode: 1 of 8 is 12.5 and gives 12, 3 of
    // 8 is 37.5 and gives 38.
    return int(std::nearbyint(done * 100.0 / total));
}
