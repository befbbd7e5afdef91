/*
 * Holds the starting layout of each plan type in one table and stamps a chosen one onto a plan.
 * layOutPlan begins with an empty plan and passes it to applyLayout, which fetches the table entry
 * through planLayout and rebuilds all three sheets from it. The table is built once and then only
 * read, so plans get their own copies of its texts and can change them freely.
 */
#include "planner/planlayouts.h"
#include "platform/filenames.h"

#include "platform/numtext.h"

namespace {

QList<PlanColumn> columns(std::initializer_list<std::pair<const char *, int>> list)
{
    QList<PlanColumn> out;
    for (const auto &[heading, width] : list)
        out.append({QString::fromLatin1(heading), width});
    return out;
}

// Each entry's place in the array must equal its PlanType's number, because planLayout uses that
// number as the index.
std::array<PlanLayout, 5> makeLayouts()
{
    std::array<PlanLayout, 5> layouts;

    const QList<PlanColumn> practice = columns({{"#", 100}, {"Min", 550}, {"StartTime", 1000}, {"EndTime", 1000},
                                                {"Activity", 1500}, {"Coach", 1000}, {"Notes", 2000}});
    layouts[0] = {PlanType::Practice, planTypeBoxText(PlanType::Practice), QStringLiteral("Practice Plan"),
                  {SheetLayout{QStringLiteral("Plan 1"), QStringLiteral("Enter Practice Plan Description Here "),
                               practice},
                   SheetLayout{QStringLiteral("Plan 2"), QString(), practice},
                   SheetLayout{QStringLiteral("Plan 3"), QString(), practice}}};

    // The cell editor goes by these headings: "#" in column 0 makes Enter at a row's end number
    // the next row, and "Date" in column 1 makes it carry the date down. Under other headings
    // neither happens.
    const QList<PlanColumn> games = columns({{"#", 100}, {"Date", 1100}, {"Day", 1100}, {"Time", 900},
                                             {"Location", 1200}, {"Home", 1200}, {"Visitors", 1200},
                                             {"Notes", 1200}});
    layouts[1] = {PlanType::TeamSchedule, planTypeBoxText(PlanType::TeamSchedule), QStringLiteral("Team Schedule"),
                  {SheetLayout{QStringLiteral("Game"), QStringLiteral("Game Schedule"), games},
                   SheetLayout{QStringLiteral("Practice"), QStringLiteral("Practice Schedule"),
                               columns({{"#", 100}, {"Date", 1100}, {"Day", 1100}, {"Time", 900},
                                        {"Location", 1500}, {"Notes", 3000}})},
                   SheetLayout{QStringLiteral("Combined"), QStringLiteral("Combined Schedule"), games}}};

    // The cell editor gives column 5 of the first sheet, "Team File", a special list layout by its
    // position, so a column put in before it would shift that.
    layouts[2] = {PlanType::League, planTypeBoxText(PlanType::League), QStringLiteral("League"),
                  {SheetLayout{QStringLiteral("Teams"), QString(),
                               columns({{"#", 100}, {"Team Name", 1700}, {"Coach", 1200}, {"Phone", 1000},
                                        {"Email", 1500}, {"Team File", 1200}, {"Notes", 2000}})},
                   SheetLayout{QStringLiteral("Games"), QString(),
                               columns({{"#", 100}, {"Date", 550}, {"Time", 550}, {"Location", 1000},
                                        {"Home", 1700}, {"Score", 550}, {"Visitors", 1700}, {"Score", 550},
                                        {"Umpire", 1000}, {"Notes", 1000}})},
                   SheetLayout{QStringLiteral("Standings"), QString(),
                               columns({{"Place", 100}, {"Team", 2000}, {"Wins", 550}, {"Loses", 550},
                                        {"Ties", 550}, {"Games Back", 1200}, {"Scored", 700}, {"Given", 700},
                                        {"Notes", 2000}})}}};

    // Name, Team and Rating must stay at columns 1, 2 and 3 on both Ratings and Draft: the cell
    // editor copies a changed team or rating from Draft to the same column of Ratings, matching
    // rows by name.
    layouts[3] = {PlanType::TryoutDraft, planTypeBoxText(PlanType::TryoutDraft), QStringLiteral("Draft Worksheet"),
                  {SheetLayout{QStringLiteral("Players"), QString(),
                               columns({{"#", 300}, {"Name", 1700}, {"Address", 1700}, {"City", 900},
                                        {"State", 550}, {"Zip", 650}, {"Phone", 900}, {"Notes", 2000}})},
                   SheetLayout{QStringLiteral("Ratings"), QString(),
                               columns({{"#", 300}, {"Name", 1700}, {"Team", 1200}, {"Rating", 650},
                                        {"Height", 650}, {"Weight", 800}, {"Position", 1500}, {"Speed", 800},
                                        {"Offense", 800}, {"Defense", 800}, {"Notes", 2000}})},
                   SheetLayout{QStringLiteral("Draft"), QString(),
                               columns({{"#", 300}, {"Name", 1700}, {"Team", 2000}, {"Rating", 650}})}}};

    // The blank entries still count, since the number of columns is taken from the list's length;
    // this one gives seven.
    const QList<PlanColumn> other = columns({{"", 1000}, {"", 1000}, {"", 1000}, {"", 1000}, {"", 1000},
                                             {"", 1000}, {"", 1000}});
    layouts[4] = {PlanType::Other, planTypeBoxText(PlanType::Other), QStringLiteral("Other Plan"),
                  {SheetLayout{QStringLiteral("Sheet1"), QString(), other},
                   SheetLayout{QStringLiteral("Sheet2"), QString(), other},
                   SheetLayout{QStringLiteral("Sheet3"), QString(), other}}};
    return layouts;
}

} // namespace

const PlanLayout &planLayout(PlanType type)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<PlanLayout, 5> layouts = makeLayouts();
    const int index = int(type);
    // A number outside the enum falls back to the practice layout: 7 gives entry 0.
    return layouts[std::size_t(index >= 0 && index <= 4 ? index : 0)];
}

// Discards whatever the sheets and the league key held, but leaves the name and the edited mark to
// the caller.
void applyLayout(PlanDocument &plan, PlanType type, const QDate &today)
{
    const PlanLayout &layout = planLayout(type);
    plan.type = type;
    plan.title = layout.planName;
    plan.key = LeagueKey();
    for (int n = 1; n <= PlanDocument::SheetCount; ++n) {
        const SheetLayout &from = layout.sheets[std::size_t(n - 1)];
        PlanSheet &sheet = plan.sheet(n);
        // Starting from a new sheet clears the old cells; resizing alone would keep those that
        // still fit.
        sheet = PlanSheet();
        sheet.caption = from.caption;
        // On a practice plan, for example, the second sheet has no notes of its own, so its notes
        // start as "Plan 2".
        sheet.notes = from.notes.isEmpty() ? from.caption : from.notes;
        // Columns and rows must exist before the cells are set, as setCell refuses a place outside
        // the sheet.
        sheet.setColumnCount(int(from.columns.size()));
        sheet.setRowCount(2);
        for (int c = 0; c < from.columns.size(); ++c)
            sheet.setCell(0, c, from.columns[c].heading);
        if (type == PlanType::Practice) {
            sheet.setCell(1, 0, QStringLiteral("1"));
            // Column 2 is StartTime in the practice columns, which all three sheets share.
            sheet.setCell(1, 2, QStringLiteral("12:00 PM"));
        } else if (type == PlanType::TeamSchedule && n != 2) {
            sheet.setCell(1, 0, QStringLiteral("1"));
            sheet.setCell(1, 1, NumText::dateSlashes(today));
        }
    }
}

PlanDocument layOutPlan(PlanType type, const QDate &today, const QString &workFolder)
{
    PlanDocument plan;
    applyLayout(plan, type, today);
    // isUntitled compares letter case, and a new PlanDocument's own name starts with a capital U,
    // so it is this name that makes the plan count as untitled.
    plan.documentName = FileNames::join(workFolder, PlanDocument::UntitledName);
    plan.edited = false;
    return plan;
}
