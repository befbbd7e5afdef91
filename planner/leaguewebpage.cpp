/*
 * Builds a league plan's web page as a list of HTML lines and hands it to the report writer, and
 * holds the texts and file-name rules the dialogs use before that. pageLines does the assembly:
 * head, optional score form, one table for each sheet marked for HTML, then the common page end. A
 * single PageColors object is passed through the whole build, so colours that cannot be shown are
 * gathered while the markup is made. Whether the form is present is decided once, and that
 * decision governs the opening tag, the score boxes and the submit buttons. leaguePageLines
 * returns the lines alone, while writeLeaguePage also saves them and turns the outcome into labels
 * and status text.
 */
#include "planner/leaguewebpage.h"

#include "platform/numtext.h"
#include "platform/settingsstore.h"
#include "reports/reportexport.h"
#include "web/htmlcellstyle.h"
#include "web/htmlreportfile.h"
#include "web/webexportrun.h"

namespace LeagueWebPage {

namespace {

const QString Q = QStringLiteral("\"");
constexpr int GamesSheet = 2;
// Columns count from 0, as in the loop of writeSheet, so column 4 is the fifth cell of a row.
constexpr int HomeColumn = 4, HomeScoreColumn = 5, VisitorsColumn = 6, VisitorsScoreColumn = 7;

QString esc(const QString &text) { return ReportExport::htmlEscaped(text); }

// A cell holding nothing but white space counts as blank, so it still gets a score box or a dot.
bool blank(const QString &text) { return text.trimmed().isEmpty(); }

// Collects the colours of the options that come out white.
class PageColors {
public:
    // Only a reference is kept, so the options must outlive this object; pageLines passes the
    // request's own options, which last for the whole call.
    explicit PageColors(const HtmlOptions &options) : m_options(options) {}
    // Returns the formatted colour and, as a side effect, notes an unsupported one. A colour used
    // in many cells is listed once, at its first use.
    QString operator()(qint32 color, int style)
    {
        const QString text = NumText::Hex(color);
        if (!htmlColorSupported(text) && !m_unsupported.contains(text))
            m_unsupported << text;
        return FormatHtmlCellStyle(color, style, m_options);
    }
    QStringList unsupported() const { return m_unsupported; }

private:
    const HtmlOptions &m_options;
    QStringList m_unsupported;
};

// Takes the colours by non-const reference because asking for the border colour may add it to the
// unsupported list.
QString tableLine(const HtmlOptions &o, PageColors &color)
{
    return QStringLiteral("<TABLE ALIGN=middle border=") + esc(o.borderSize) + QStringLiteral(" cellpadding=") +
           esc(o.cellPadding) + QStringLiteral(" cellspacing=") + esc(o.cellSpacing) +
           QStringLiteral(" bordercolor=") + color(o.borderColor, 3) + QLatin1Char('>');
}

// A score box: the team's name, blanks made "_", then "_Game_" and the grid row.
QString scoreBox(const QString &team, int row)
{
    // For team "Red Hawks" in grid row 12 the field is named "Red_Hawks_Game_12". The row number
    // keeps apart the boxes of a team that plays several games.
    QString name = team;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("   <td width= ") + Q + QStringLiteral("50") + Q + QStringLiteral("><input type=") + Q +
           QStringLiteral("text") + Q + QStringLiteral(" name=") + Q + esc(name) + QStringLiteral("_Game_") +
           QString::number(row) + Q + QStringLiteral(" size=") + Q + QStringLiteral("5") + Q +
           QStringLiteral(" value=") + Q + Q + QStringLiteral("></td>");
}

// Appends one sheet to the page in a fixed order: headings, table, then the held line-score text.
// Sheet numbers start at 1.
void writeSheet(QStringList &out, const PlanDocument &plan, int number, const HtmlOptions &o, bool form,
                PageColors &color)
{
    const PlanSheet &sheet = plan.sheet(number);

    // Headings from the notes; from a line-score line ("R", TAB, "H", TAB, "E") on, the lines are
    // held and written under this sheet's table.
    const QString typeName = planTypeBoxText(plan.type);
    // Of the texts planTypeBoxText gives, only "Other" contains neither word, so that type alone
    // takes the prefix path below.
    const bool firstIsHeading = typeName.contains(QLatin1String("Plan")) || typeName.contains(QLatin1String("Schedule"));
    QString prefix, held;
    bool holding = false;
    const QStringList notes = ReportExport::headingLines(sheet.notes);
    for (int i = 0; i < notes.size(); ++i) {
        const QString &line = notes[i];
        if (line.contains(QLatin1String("R\tH\tE"))) {
            out << QStringLiteral("<div align=center><center>") << tableLine(o, color);
            holding = true;
        }
        // The flag is set just above, so the line-score line itself is held too, along with every
        // line after it.
        if (holding) {
            held += esc(line) + QStringLiteral("</p><p>");
            continue;
        }
        // The first line gives way to the type name, which is put before the next heading: notes
        // "A" and "B" of an "Other" plan yield the single heading "Other: B".
        if (i == 0 && !firstIsHeading) {
            prefix = typeName + QStringLiteral(": ");
            continue;
        }
        // The opening tags stay in one variable because htmlEndTags is given the same string to
        // produce the closing ones.
        const QString opening = QStringLiteral("<font color=") + color(o.label.foreColor, 2) +
                                QStringLiteral("><a name=") + Q + QStringLiteral(" 2") + Q + QLatin1Char('>');
        out << QStringLiteral("<p align=center>") + opening + esc(prefix + line) + ReportExport::htmlEndTags(opening) +
                   QStringLiteral("</p>");
        // Emptied after the first heading written, so later headings go without the type name.
        prefix.clear();
    }

    out << QStringLiteral("<div align=center><center>") << tableLine(o, color);
    const QString headAlign0 = cellAlignmentWord(o.heading.firstAlignment);
    const QString headAlign1 = cellAlignmentWord(o.heading.otherAlignment);
    const QString statAlign0 = cellAlignmentWord(o.stat.firstAlignment);
    const QString statAlign1 = cellAlignmentWord(o.stat.otherAlignment);
    // The four cell openings, each up to the cell's text.
    const QString headFirst = QStringLiteral("   <td align=") + Q + headAlign0 + Q + QStringLiteral(" bgcolor=") +
                              color(o.heading.backColor, 0) + QStringLiteral("><font color=") +
                              color(o.heading.foreColor, 4) + QLatin1Char('>');
    const QString headOther = QStringLiteral("   <td align=") + Q + headAlign1 + Q + QStringLiteral(" bgcolor=") +
                              color(o.heading.backColor, 1) + QStringLiteral("><font color=") +
                              color(o.heading.foreColor, 3) + QLatin1Char('>');
    const QString statBack = color(o.stat.backColor, 0), statFore = color(o.stat.foreColor, 4);
    const QString statFirst = QStringLiteral("   <td align=") + Q + statAlign0 + Q + QStringLiteral(" bgcolor=") +
                              statBack + QStringLiteral("><font color=") + statFore + QLatin1Char('>');
    const QString statOther = QStringLiteral("   <td align=") + Q + statAlign1 + Q + QStringLiteral(" bgcolor=") +
                              statBack + QStringLiteral("><font color=") + statFore + QLatin1Char('>');
    const QString crlf = QStringLiteral("\r\n");
    const QString endCell = QStringLiteral("</td>");

    // Score boxes need a surrounding form, so without one the blank scores of the Games sheet are
    // treated like other blank cells.
    const bool boxes = form && number == GamesSheet;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        // One list entry holds a whole table row, with the line breaks between its cells inside
        // it.
        QString block = QStringLiteral("<tr>") + crlf;
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const QString text = sheet.cell(r, c);
            // The order of these tests matters: the heading row and the first column are settled
            // before the score boxes, so neither can turn into an input field.
            if (r == 0) {
                block += (c == 0 ? headFirst : headOther) + esc(text) + endCell;
            } else if (c == 0) {
                block += statFirst + esc(text) + endCell;
            } else if (boxes && c == HomeScoreColumn && blank(text)) {
                // scoreBox returns a complete cell with its own closing tag, so endCell is not
                // added. The team name comes from the same row, and a score already typed falls to
                // the last branch and appears as text.
                block += scoreBox(sheet.cell(r, HomeColumn), r);
            } else if (boxes && c == VisitorsScoreColumn && blank(text)) {
                block += scoreBox(sheet.cell(r, VisitorsColumn), r);
            } else {
                // Unless the options allow blanks, an empty cell shows a dot. Headings and
                // first-column cells never get one.
                block += statOther + (blank(text) && !o.allowBlank ? QStringLiteral(".") : esc(text)) + endCell;
            }
            block += crlf;
        }
        block += crlf + QStringLiteral(" </tr>");
        out << block;
    }
    out << QStringLiteral("</TABLE>");
    if (!held.isEmpty())
        out << held;
}

} // namespace

QString formMailService(const SettingsStore &settings, const QString &application)
{
    return settings.GetSetting(application, QStringLiteral("Web"), QStringLiteral("FormMailService"));
}

QString creditAddress(const SettingsStore &settings, const QString &application)
{
    // Unlike the form-mail setting, this one passes a default address to fall back on.
    return settings.GetSetting(application, QStringLiteral("Web"), QStringLiteral("HomePage"),
                               ReportExport::defaultCreditAddress());
}

QString submitButtonTitle() { return QStringLiteral("SUBMIT GAME RESULTS BUTTON"); }

QString submitButtonExplanation()
{
    // The backslashes keep the question marks apart: where trigraphs are honoured, two of them
    // followed by a closing parenthesis would turn into a square bracket. The user sees three
    // plain question marks.
    return QStringLiteral(
        "If your league's pages are kept on a web server that offers a form-mail service, "
        "you can create a SUBMIT button to allow users to enter game results over the web. The game details will be "
        "submitted to you through EMAIL.  To use this feature press the Schedule Properties icon (the one with the "
        "?\?\?) in the GAME tab and fill in an email address or put an * in the box if you are not going to use this "
        "feature.");
}

// The star is the value pageLines looks for to leave the form out. Once it is set the address is
// no longer empty, so a second call returns false and the explanation is not due again.
bool settleEmailAddress(LeagueKey &key)
{
    if (!key.emailAddress.isEmpty())
        return false;
    key.emailAddress = QStringLiteral("*");
    return true;
}

QString dialogFileName(const QString &documentName)
{
    // The later of the two kinds of slash ends the folder. With neither, the result is -1, which
    // makes the folder empty and the name the whole text.
    const qsizetype slash = qMax(documentName.lastIndexOf(QLatin1Char('/')), documentName.lastIndexOf(QLatin1Char('\\')));
    const QString folder = documentName.left(slash + 1);
    QString name = documentName.mid(slash + 1);
    // The dot is sought only after the folder is split off, so dots in folder names do no harm.
    // The first one counts: "spring.v2.pln" becomes "spring.htm".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return folder + name + QStringLiteral(".htm");
}

PageName typedPageName(const QString &typed, const QString &dataFolder)
{
    const WebPageFileName name = webPageFileName(typed, dataFolder);
    // Cutting comes before trimming, so a blank left at the cut goes too: "Playoff Games" is cut
    // to "Playoff " and ends as "Playoff".
    return {name.folder, name.baseName.left(8).trimmed(), name.badName};
}

QString saveDialogName() { return QStringLiteral("stats.htm"); }
QString saveDialogPattern() { return QStringLiteral("*.htm"); }
QString saveDialogTitle() { return QStringLiteral("Save a New Stat File"); }

// Looks at the last three characters wherever the dot stands: "week.101" gives "101" and is
// refused, "week.htm" passes, and a name without a dot is accepted at once.
bool refusedExtension(const QString &name)
{
    if (!name.contains(QLatin1Char('.')))
        return false;
    // Short names are padded on the left to three characters, so "1." is tested as " 1." and its
    // digit is not taken for the start of an extension.
    const QString last = name.size() >= 3 ? name.right(3) : QString(3 - name.size(), QLatin1Char(' ')) + name;
    const QChar first = last.at(0);
    return last == QLatin1String("GAM") || (first >= QLatin1Char('1') && first <= QLatin1Char('9'));
}

QString refusedExtensionMessage()
{
    return QStringLiteral("You cannot use numeric file extentions or <.GAM> since you could overwrite existing stats");
}

// A name without a dot comes back whole, and one that begins with a dot comes back empty.
QString saveDialogBareName(const QString &name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot >= 0 ? name.left(dot) : name;
}

// Expects a name already stripped of its extension: "stats.htm" passed here would end in
// ".htm.htm".
QString pagePath(const QString &folder, const QString &bareName)
{
    return FileNames::join(folder, bareName + QStringLiteral(".htm"));
}

bool pageExists(const QString &path) { return webPageExists(path); }

QString replaceQuestion(const QString &bareName)
{
    return bareName + QStringLiteral(" already exists \r\r<Yes> to Replace\r<No> to Append\r"
                                     "<Cancel> to enter a different filename");
}

QString noNameMessage() { return QStringLiteral("Please enter a valid file name for saving"); }
QString badFileNameMessage() { return QStringLiteral("Bad file name "); }

namespace {

// The shared builder behind both public functions. Either output pointer may be null when the
// caller does not want that answer.
QStringList pageLines(const LeaguePageRequest &request, bool *formWritten, QStringList *unsupported)
{
    // The plan pointer starts out null in a new request, so the caller must set it before this
    // point.
    const PlanDocument &plan = *request.plan;
    const HtmlOptions &o = request.options;
    PageColors color(o);
    // The address may come with a planner file from anyone; the form goes only to a service
    // set up on this computer.
    const bool form = plan.key.emailAddress != QLatin1String("*") &&
                      ReportExport::isWebAddress(request.formMailService);
    if (formWritten)
        *formWritten = form;

    // The title comes from the notes of the sheet named in the request, whether or not that sheet
    // is marked for HTML.
    QStringList out{QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"),
                    QStringLiteral("<TITLE>") + esc(plan.sheet(request.currentSheet).notes.trimmed()) +
                        QStringLiteral("</TITLE>")};
    // An appended page still gets its own head and body; only the two meta lines are left out.
    if (!request.append)
        out << QStringLiteral("<meta name=") + Q + QStringLiteral("description") + Q + QStringLiteral(" content=") + Q +
                   QStringLiteral("League Schedule") + Q + QLatin1Char('>')
            << QStringLiteral("<meta name=") + Q + QStringLiteral("program") + Q + QStringLiteral(" content=") + Q +
                   QStringLiteral("Created using Brindlecap rev ") + esc(request.programVersion) + Q +
                   QLatin1Char('>');
    out << QStringLiteral("</HEAD>") << QStringLiteral("<BODY bgcolor=") + color(o.label.backColor, -1) + QLatin1Char('>');
    if (form) {
        // These entries break in the middle of tags: one ends with "<input" and the next starts
        // with "type=". They must stay next to each other and in this order, the line break
        // serving as the blank between the words.
        out << QStringLiteral("<form action=") + Q + esc(request.formMailService) + Q + QStringLiteral(" method=") + Q +
                   QStringLiteral("GET") + Q + QLatin1Char('>')
            << QStringLiteral("<input type=") + Q + QStringLiteral("hidden") + Q + QStringLiteral(" name=") + Q +
                   QStringLiteral("env_report") + Q + QStringLiteral(" value=") + Q +
                   QStringLiteral("REMOTE_HOST,REMOTE_ADDR,HTTP_USER_AGENT") + Q + QStringLiteral("><input")
            << QStringLiteral("type=") + Q + QStringLiteral("hidden") + Q + QStringLiteral(" name=") + Q +
                   QStringLiteral("recipient") + Q + QStringLiteral(" value=") + Q + esc(plan.key.emailAddress) + Q +
                   QStringLiteral("><input type=") + Q + QStringLiteral("hidden") + Q
            << QStringLiteral("name=") + Q + QStringLiteral("redirect") + Q + QStringLiteral(" value=") + Q +
                   QStringLiteral("thankyou.htm") + Q + QStringLiteral("><input type=") + Q + QStringLiteral("hidden") +
                   Q + QStringLiteral(" name=") + Q + QStringLiteral("subject") + Q + QStringLiteral(" value=") + Q +
                   QStringLiteral("Scores") + Q + QLatin1Char('>');
    }
    // Sheets are written from the highest number down. The flags count from 0, so sheet 3 is
    // governed by html[2].
    for (int number = PlanDocument::SheetCount; number >= 1; --number)
        if (plan.key.html[std::size_t(number - 1)])
            writeSheet(out, plan, number, o, form, color);
    // The form closes after the last table, so the score boxes are sent along with the name typed
    // here.
    if (form) {
        out << QStringLiteral("</div><div align=") + Q + QStringLiteral("center") + Q +
                   QStringLiteral("><center><p>Submitted By: <input type=") + Q + QStringLiteral("text") + Q +
                   QStringLiteral(" name=") + Q + QStringLiteral("Submitted_By") + Q + QStringLiteral(" size=") + Q +
                   QStringLiteral("20") + Q + QStringLiteral("></p>")
            << QStringLiteral("<td bgcolor=") + Q + QStringLiteral("#808080") + Q + QStringLiteral("><div align=") + Q +
                   QStringLiteral("center") + Q + QStringLiteral("><center><p><input type=") + Q +
                   QStringLiteral("submit") + Q + QStringLiteral(" value=") + Q + QStringLiteral("Submit Scores") + Q +
                   QStringLiteral(">&nbsp; <input type=") + Q + QStringLiteral("reset") + Q + QStringLiteral(" value=") +
                   Q + QStringLiteral("Clear Form") + Q + QLatin1Char('>')
            << QStringLiteral("</form>");
    }
    // The end of the document, the back link and the credit line, as every web page has them.
    out << webPageEnd(o, WebExportRun(), request.creditAddress);
    // Read only after the page is built, since each colour asked for on the way may have added to
    // the list.
    if (unsupported)
        *unsupported = color.unsupported();
    return out;
}

} // namespace

QStringList leaguePageLines(const LeaguePageRequest &request, bool *formWritten)
{
    return pageLines(request, formWritten, nullptr);
}

LeaguePageResult writeLeaguePage(const LeaguePageRequest &request)
{
    LeaguePageResult result;
    // The lines are complete before the file is touched. This call also fills two fields of the
    // result, and on a failed write only the form flag is taken back.
    const QStringList lines = pageLines(request, &result.formWritten, &result.unsupportedColors);

    ReportExport writer;
    if (!writer.write(request.path, lines, request.append)) {
        result.errorNumber = writer.errorNumber();
        result.errorString = writer.errorString();
        result.filesMadeLabel = NumText::Str(0) + QStringLiteral(" HTML File(s) Made");
        result.statusText = QStringLiteral("Problem Saving File.  Try Save As");
        result.formWritten = false;
        return result;
    }
    result.written = true;
    result.filesMade << request.path;
    result.filesMadeLabel = NumText::Str(1) + QStringLiteral(" HTML File(s) Made");
    // Runs in the same downward order as the page, so the last assignment leaves the lowest marked
    // sheet: with 1 and 3 marked the result is 1, with none it stays 0.
    for (int number = PlanDocument::SheetCount; number >= 1; --number)
        if (request.plan->key.html[std::size_t(number - 1)])
            result.lastSheetWritten = number;
    result.statusText = QStringLiteral("File operation successful");
    // The form is missing either because the address is "*" or because the service has no web
    // address. With the first ruled out, the second must be the reason.
    if (!result.formWritten && request.plan->key.emailAddress != QLatin1String("*"))
        result.statusText += QStringLiteral(".  No score form: the form-mail service's address is not set");
    return result;
}

// The error number stays 0 and the error text empty, which sets a cancelled save apart from a
// failed one.
LeaguePageResult nothingWritten()
{
    LeaguePageResult result;
    result.filesMadeLabel = NumText::Str(0) + QStringLiteral(" HTML File(s) Made");
    result.statusText = QStringLiteral("No web page was written");
    return result;
}

} // namespace LeagueWebPage
