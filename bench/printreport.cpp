// printreport [PLAYERSxGAMES]
// Times the report print engine on the team report of a generated team (by default 4,999
// players and 10 games), printed to the test recorder and to a PDF file, against a floor
// measured in the same run: the same texts drawn at the same places straight on a QPdfWriter.
// Also prints the first 1,000 rows alone, for the growth. Best of three runs each.
// Goals: within 2 times the floor; no more than linear growth.
#include "bench/common/benchsteps.h"
#include "bench/common/teamgenerator.h"
#include "platform/filenames.h"
#include "platform/gridmodel.h"
#include "platform/memorypolicy.h"
#include "platform/printersurface.h"
#include "platform/prompts.h"
#include "platform/recordersurface.h"
#include "printing/pagesetuprecord.h"
#include "printing/reportprint.h"
#include "printing/reportview.h"
#include "reports/reportcompiler.h"
#include "reports/reportoptions.h"
#include "reports/reportpagefile.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/printer.h"
#include "shell/shellstate.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Copies the first `count` rows into the grid. `rows` must not be empty and must hold at least
// `count` rows: the first row sets the number of columns, and each row is read by index. A shorter
// row leaves its last cells unset; a longer one is cut at the grid's width.
void fillGrid(GridModel &grid, const QList<QStringList> &rows, int count)
{
    const GridModel::Quiet quiet(grid);
    grid.setRows(count);
    grid.setCols(int(rows.first().size()));
    grid.setFontName(QStringLiteral("Arial"));
    grid.setFontSize(8);
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setColWidth(c, c == 0 ? 2200 : 700);
        grid.setColAlignment(c, c == 0 ? GridModel::AlignLeft : GridModel::AlignRight);
    }
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < grid.cols() && c < rows[r].size(); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
}

// One text as the recorder logged it, to draw again straight on a PDF.
struct DrawnText {
    int page;
    // In 1440ths of an inch, counted from a corner 360 units inside the paper's edges;
    // drawStraight adds the 360 back.
    double x, y;
    QString text;
    double size;
    bool bold;
};

// Walks the pages in order, so the texts come out sorted by page; drawStraight relies on this, as
// it can only move forward.
QList<DrawnText> textsOf(const RecorderSurface &rec)
{
    // The greedy third group runs to the last fitting quote, so quotes inside a text stay part of
    // it. From `TEXT 100,240 "Eagles" Arial 8 B` come x 100, y 240, the text, size 8 and bold; the
    // font name is matched but dropped. Lines of another form are skipped and add nothing to the
    // floor.
    static const QRegularExpression pattern(
        QStringLiteral("^TEXT (-?[\\d.]+),(-?[\\d.]+) \"(.*)\" (.+?) ([\\d.]+)( B)?"));
    QList<DrawnText> texts;
    for (int p = 0; p < rec.pages().size(); ++p) {
        for (const QString &line : rec.pages()[p].lines) {
            const QRegularExpressionMatch m = pattern.match(line);
            if (m.hasMatch())
                texts.append({p, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3),
                              m.captured(5).toDouble(), !m.captured(6).isEmpty()});
        }
    }
    return texts;
}

// The floor: the texts drawn at their places on a QPdfWriter, with nothing to decide.
bool drawStraight(const QList<DrawnText> &texts, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // 720 dots an inch is half the recorder's 1440, hence the division by 2 below. With no margins
    // set, places count from the paper's edge.
    writer.setResolution(720);
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    int page = 0;
    QFont font(QStringLiteral("Arial"));
    for (const DrawnText &t : texts) {
        // The writer starts on page 0, so only later pages need a call. A page without texts still
        // gets its page: going from 0 to 2 makes two.
        while (page < t.page) {
            writer.newPage();
            ++page;
        }
        if (font.pointSizeF() != t.size || font.bold() != t.bold) {
            font.setPointSizeF(t.size);
            font.setBold(t.bold);
            painter.setFont(font);
        }
        const double ascent = painter.fontMetrics().ascent();
        // drawText takes the baseline while the logged y is taken as the text's top, so the ascent
        // is added. A text at x 1080 lands at (360 + 1080) / 2 = 720, one inch from the edge.
        painter.drawText(QPointF((360 + t.x) / 2, (360 + t.y) / 2 + ascent), t.text);
    }
    // Ending the painter finishes the PDF, so that work counts in the floor's time.
    return painter.end();
}

// An empty time means its task failed; `ms` then prints "failed" and `ratio` a dash.
struct Figures {
    std::optional<double> recorder, pdf, floor;
    int pages = 0;
};

Figures measure(App &app, const QList<QStringList> &rows, int count, const QString &folder)
{
    Figures f;
    GridModel grid;
    fillGrid(grid, rows, count);
    ReportView view;
    view.grid = &grid;
    view.gridLinesOn = true;
    view.headings[2].text = QStringLiteral("Season Stats for the Generated Team");
    view.headings[2].font.size = 12;
    view.headings[2].font.bold = true;
    SystemPrinter &printer = app.record<SystemPrinter>();
    // Set by the setup step, which must run before the timed task reads it. The printer's surface
    // owns the recorder, so each setup frees the one before.
    RecorderSurface *rec = nullptr;
    f.recorder = bestOfThree([&] {
        PrintReport(app, view);
        return !rec->pages().isEmpty();
    }, [&] {
        // 12240 by 15840 is 8.5 by 11 inches at 1440 an inch, the same Letter page as the floor's.
        rec = new RecorderSurface(12240, 15840, 360);
        printer.surface.reset(rec);
    });
    // Taken before the PDF runs replace the surface and free the recorder; the texts are copies
    // and outlive it.
    const QList<DrawnText> texts = textsOf(*rec);
    f.pages = int(rec->pages().size());
    const QString pdfPath = folder + QStringLiteral("engine%1.pdf").arg(count);
    f.pdf = bestOfThree([&] {
        PrintReport(app, view);
        return true;
    }, [&] { printer.surface = std::make_unique<PrinterSurface>(pdfPath); });
    printer.surface.reset();
    const QString floorPath = folder + QStringLiteral("straight%1.pdf").arg(count);
    f.floor = bestOfThree([&] { return drawStraight(texts, floorPath); });
    return f;
}

QString ms(const std::optional<double> &v) { return v ? QString::number(*v, 'f', 1) : QStringLiteral("failed"); }
QString ratio(const std::optional<double> &a, const std::optional<double> &b)
{
    return a && b && *b > 0 ? QString::number(*a / *b, 'f', 2) : QStringLiteral("-");
}

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    // Qt reads this while QApplication is constructed, so it must be set first. A platform already
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int players = 4999, games = 10;
    if (!readTeamSizeArgument("printreport", QCoreApplication::arguments().mid(1), players, games))
        return 1;
    // Declared before the App, so the folders are removed only after it is destroyed.
    QTemporaryDir data, launch, settings;
    if (!data.isValid() || !launch.isValid() || !settings.isValid()) {
        std::fprintf(stderr, "printreport: cannot make a temporary folder\n");
        return 1;
    }
    const QString folder = FileNames::withSlash(data.path());
    std::fprintf(stderr, "%d players x %d games: generating...\n", players, games);
    TeamGenerator generator(players, games);
    if (!generator.write(folder)) {
        std::fprintf(stderr, "printreport: %s\n", qPrintable(generator.errorString()));
        return 1;
    }
    QList<QStringList> rows;
    if (!compileGeneratedTeamReport("printreport", folder, launch.path(), generator, rows))
        return 1;

    AppEnvironment env;
    env.launchFolder = FileNames::withSlash(launch.path());
    env.dataFolder = folder;
    auto prompts = std::make_unique<ScriptedPrompts>();
    prompts->setLenient(true);
    env.prompts = std::move(prompts);
    env.settings = std::make_unique<SettingsStore>(settings.path());
    App app(std::move(env));
    PageSetup &setup = CurrentPageSetup(app);
    setup.HeaderKind = PageSetup::HeaderPageNumber;
    app.window<frmStatus>().PageBreak.setValueQuiet(CheckBox::Checked);

    const int big = int(rows.size());
    // 1,000 rows and the heading row. A report with fewer rows is measured whole both times, so
    // its growth stands near 1.
    const int small = std::min(big, 1001);
    std::fprintf(stderr, "  printing %d and %d rows...\n", small - 1, big - 1);
    const Figures one = measure(app, rows, small, folder);
    const Figures all = measure(app, rows, big, folder);

    std::printf("Report print of the team report (%d columns), best of 3 runs; floor: the same texts drawn\n"
                "straight on a QPdfWriter (goal: within 2 times the floor, growth no more than linear)\n",
                int(rows.first().size()));
    std::printf("%6s %6s %12s %10s %10s %12s %10s\n", "rows", "pages", "recorder ms", "PDF ms", "floor ms",
                "recorder/fl", "PDF/floor");
    auto line = [](int count, const Figures &f) {
        std::printf("%6d %6d %12s %10s %10s %12s %10s\n", count - 1, f.pages, qPrintable(ms(f.recorder)),
                    qPrintable(ms(f.pdf)), qPrintable(ms(f.floor)), qPrintable(ratio(f.recorder, f.floor)),
                    qPrintable(ratio(f.pdf, f.floor)));
    };
    line(small, one);
    line(big, all);
    // The heading row is left out of the growth: 5,000 rows in all against 1,001 gives 4999 /
    // 1000, printed as x5.00, and linear cost would show about the same factor.
    std::printf("\nGrowth from %d to %d rows (x%.2f rows): recorder x%s, PDF x%s, floor x%s\n", small - 1, big - 1,
                double(big - 1) / (small - 1), qPrintable(ratio(all.recorder, one.recorder)),
                qPrintable(ratio(all.pdf, one.pdf)), qPrintable(ratio(all.floor, one.floor)));
    return 0;
}
