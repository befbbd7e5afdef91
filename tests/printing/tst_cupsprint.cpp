// The report print engine on a real print service: a CUPS server of the test's own (its own
// configuration, spool, log and socket in a temporary folder), with a default queue that writes
// every job into the test's folder. Each job is read back as text.
#include "platform/gridmodel.h"
#include "platform/printersurface.h"
#include "platform/prompts.h"
#include "printing/pagesetupdialog.h"
#include "printing/pagesetuprecord.h"
#include "printing/printhold.h"
#include "printing/reportprint.h"
#include "printing/reportview.h"
#include "shell/printer.h"
#include "programoutput.h"
#include "testapp.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Used to create the queue, to ask for its jobs, and to check that the program has picked this
// queue and not a printer of the machine.
const QString Queue = QStringLiteral("brindletest");
// A Letter printer whose jobs stay PDF: the print service's own pdftopdf is its only filter, so
// the file holds the text as the program drew it.
const char *const PdfPrinterPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "BRINDLE.PPD"
*Manufacturer: "Brindlecap"
*Product: "(Test PDF Printer)"
*ModelName: "Test PDF Printer"
*ShortNickName: "Test PDF Printer"
*NickName: "Test PDF Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Page Region: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/Letter: "18 18 594 774"
*DefaultPaperDimension: Letter
*PaperDimension Letter/Letter: "612 792"
)ppd";

// Looks on the PATH first and then in the system folders, since cupsd and lpadmin often live in
// sbin, which a normal user's PATH may lack. Empty if found in neither.
QString program(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

// Compares the count with the UTF-8 length, as a text with non-ASCII characters has more bytes
// than characters.
bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// cupsd in the foreground on its own folder. Filters run as the print service's own user, so
// the folders they read and write are open to it.
class CupsServer {
public:
    // Stops the server while its folder still exists, also when a test run ends early. After an
    // earlier stop() this does nothing.
    ~CupsServer() { stop(); }

    // "" when the server runs and the queue is the default; else why not.
    QString start()
    {
        const QString cupsd = program(QStringLiteral("cupsd"));
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd is not installed; ./setup installs cups");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString d = m_dir.path();
        for (const char *sub : {"conf", "spool", "log", "cache", "state", "tmp", "out"})
            QDir(d).mkpath(QLatin1String(sub));
        // Other users may enter and read the top folder but not write to it; without the right to
        // enter, the filters could not reach tmp and out below.
        QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                     | QFileDevice::ExeOther);
        // Qt's permission flags use one hex digit each for owner, user, group and other, so 0x7777
        // gives read, write and execute to all four; it is not an octal mode.
        for (const char *open : {"tmp", "out"})
            QFile::setPermissions(d + QLatin1Char('/') + QLatin1String(open), QFileDevice::Permissions(0x7777));
        m_socket = d + QStringLiteral("/cups.sock");
        const QString conf = d + QStringLiteral("/conf/");
        // The server listens on the socket in its folder and on no network port. Every operation
        // is allowed without a login, so lpadmin can add a queue with no password prompt.
        writeFile(conf + QStringLiteral("cupsd.conf"),
                  QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                                 "  </Limit>\n</Policy>\n")
                      .arg(m_socket));
        // FileDevice Yes is needed by addQueue: cupsd refuses file: printers unless this is set.
        // The remaining paths keep the spool, cache, state and logs out of the system's own
        // folders.
        writeFile(conf + QStringLiteral("cups-files.conf"),
                  QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nStateDir %1/state\n"
                                 "CacheDir %1/cache\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n")
                      .arg(d));
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // The -f option keeps cupsd in the foreground. Otherwise it would detach, and m_cupsd
        // could neither see it end nor stop it.
        m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), conf + QStringLiteral("cupsd.conf"),
                              QStringLiteral("-s"), conf + QStringLiteral("cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        // The server is up once its socket answers.
        for (int k = 0; k < 100 && !QFileInfo::exists(m_socket); ++k) {
            // Serves as the pause between looks as well: up to 100 rounds of 100 ms, about 10
            // seconds, and an early exit of the server is reported at once with its output.
            if (m_cupsd.waitForFinished(100))
                return QStringLiteral("cupsd ended at once: ") + QString::fromUtf8(m_cupsd.readAll()) + errorLog();
        }
        // The loop also ends when its rounds run out, so the socket is checked once more.
        if (!QFileInfo::exists(m_socket))
            return QStringLiteral("cupsd made no socket: ") + errorLog();
        // CUPS clients read this variable, both inside this process and in the lpadmin and lpstat
        // it starts. It has to be set before the queue is added or the program looks for printers,
        // or they would talk to the system's server.
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        return QString();
    }

    // The default queue, every job written into out/job.pdf. "" or what failed.
    QString addQueue()
    {
        // The path is absolute, so the address gets its third slash from it.
        const QString uri = QStringLiteral("file://") + m_dir.path() + QStringLiteral("/out/job.pdf");
        const QString ppd = m_dir.path() + QStringLiteral("/printer.ppd");
        if (!writeFile(ppd, QString::fromLatin1(PdfPrinterPpd)))
            return QStringLiteral("cannot write ") + ppd;
        QString out;
        // The place of -E matters: after -p it enables the queue and lets it accept jobs, while
        // before -p it would ask for encryption.
        if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Queue, QStringLiteral("-E"), QStringLiteral("-v"), uri,
                                             QStringLiteral("-P"), ppd},
                 &out))
            return QStringLiteral("lpadmin -p: ") + out;
        // A separate call after the first, as a queue must exist before it can become the default.
        if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), Queue}, &out))
            return QStringLiteral("lpadmin -d: ") + out;
        return QString();
    }

    void stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        // A polite end first, for up to 10 seconds, then a forced one. The last wait lets the
        // process be gone before its folder is removed, and returns at once if it already is.
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }

    // Jobs the queue has finished.
    int completedJobs()
    {
        QString out;
        run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), Queue},
            &out);
        // lpstat prints a line for each job; skipping empty parts keeps the final line break from
        // counting as one more.
        return int(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }
    // Jobs not finished yet.
    int waitingJobs()
    {
        QString out;
        // Without -W, lpstat lists the jobs that are not completed.
        run(QStringLiteral("lpstat"), {QStringLiteral("-o"), Queue}, &out);
        return int(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }

    // A copy of the last job's file, which the next job overwrites.
    QString lastJob()
    {
        // QFile::copy does not overwrite, so the counter gives each copy a new name: job1.pdf,
        // job2.pdf and so on. An empty result means there was no file to copy or the copy failed.
        const QString copy = m_dir.path() + QStringLiteral("/job%1.pdf").arg(++m_jobsRead);
        return QFile::copy(m_dir.path() + QStringLiteral("/out/job.pdf"), copy) ? copy : QString();
    }

    QString folder() const { return m_dir.path(); }

    QString errorLog() const
    {
        QFile log(m_dir.path() + QStringLiteral("/log/error_log"));
        // The last 2000 bytes are enough for a failure message; empty if there is no log to open.
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000)) : QString();
    }

private:
    // Runs one command to its end, for 30 seconds at most. True needs a normal exit with code 0; a
    // program that is missing or too slow gives false. Errors are merged into the output, so
    // callers can put the reason in their message.
    bool run(const QString &name, const QStringList &args, QString *output)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program(name), args);
        const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        *output = QString::fromUtf8(p.readAll());
        return ok;
    }

    // Declared before the process, so it is destroyed after it.
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_socket;
    int m_jobsRead = 0;
};

// Gives 0 if pdfinfo printed no page line, so a missing or broken file fails the comparison with
// 1.
int pageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(programOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// A short report of `rows` rows headed `heading`, its cells named after it.
struct ShortReport {
    // The view keeps a pointer to this grid, so a copied report would still point at the first
    // one's grid; the tests pass reports by reference or pointer.
    GridModel grid;
    ReportView view;

    ShortReport(const QString &heading, int rows)
    {
        grid.setFontName(QStringLiteral("DejaVu Sans"));
        grid.setFontSize(10);
        // The heading row is included in the count: 6 rows give Row1 to Row5 under it.
        grid.setRows(rows);
        grid.setCols(2);
        grid.setColWidth(0, 2000);
        grid.setColWidth(1, 1200);
        grid.setTextMatrix(0, 0, QStringLiteral("Name"));
        grid.setTextMatrix(0, 1, QStringLiteral("Yards"));
        for (int r = 1; r < rows; ++r) {
            // Cell texts carry the heading, as in RushingRow3, so two reports on one sheet can be
            // told apart in the extracted text.
            grid.setTextMatrix(r, 0, heading + QStringLiteral("Row%1").arg(r));
            grid.setTextMatrix(r, 1, QString::number(10 * r));
        }
        view.grid = &grid;
        view.gridLinesOn = true;
        view.headingAlignment = 0;
        view.headings[0].text = heading;
        view.headings[0].font.name = QStringLiteral("DejaVu Sans");
        view.headings[0].font.size = 12;
    }
};

} // namespace

// The tests share one server, and its completed jobs add up. Each test therefore notes the count
// before printing and expects one more, or no more, instead of a fixed number.
class TestCupsPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString why = m_server.start();
        // Skipping here skips all tests of the class, as a machine without cupsd cannot run them.
        // Once the server is up, a queue that cannot be added is a failure.
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no print server of the test's own: ") + why));
        const QString queue = m_server.addQueue();
        QVERIFY2(queue.isEmpty(), qPrintable(queue + m_server.errorLog()));
    }
    void cleanupTestCase() { m_server.stop(); }

    // Page Break on: the report is one job of one sheet, sent at the end of the print.
    void oneSheetWithPageBreak()
    {
        TestApp t;
        PrintSurface &printer = ThePrinter(t.app());
        QVERIFY2(printer.Available(), "the program sees the test's queue as the default printer");
        // Checked before printing, so that no job goes to a different printer.
        QCOMPARE(static_cast<PrinterSurface &>(printer).printer()->printerName(), Queue);
        CurrentPageSetup(t.app()).HeaderKind = PageSetup::HeaderNone;
        SetPageBreakStatReports(t.app(), 1);
        const int before = m_server.completedJobs();
        ShortReport report(QStringLiteral("Rushing"), 6);
        PrintReport(t.app(), report.view);
        // With Page Break on, nothing may stay behind in the program after the print.
        QVERIFY(PrintHold(t.app()).PageHeld().isEmpty());
        // The server works on the job in its own process, so the count is polled for up to a
        // minute. The file is read after that, when the job is complete.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.completedJobs(), before + 1, 60000);
        QCOMPARE(m_server.waitingJobs(), 0);
        const QString pdf = m_server.lastJob();
        QVERIFY2(!pdf.isEmpty(), qPrintable(m_server.errorLog()));
        QCOMPARE(pageCount(pdf), 1);
        const QString text = programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // RushingRow5 is the last row, so finding it shows that the report was printed to its end.
        for (const QString &word : {QStringLiteral("Rushing"), QStringLiteral("Yards"), QStringLiteral("RushingRow5")})
            QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" in: ") + text));
    }

    // Page Break off: two short reports share one sheet, held in the program until the form
    // feed sends it as one job.
    void twoReportsOnOneSheetAtTheFormFeed()
    {
        TestApp t;
        QVERIFY(ThePrinter(t.app()).Available());
        CurrentPageSetup(t.app()).HeaderKind = PageSetup::HeaderNone;
        SetPageBreakStatReports(t.app(), 0);
        const int before = m_server.completedJobs();
        ShortReport rushing(QStringLiteral("Rushing"), 4);
        ShortReport passing(QStringLiteral("Passing"), 4);
        for (ShortReport *report : {&rushing, &passing}) {
            // Each of the two prints shows this message, so an answer is queued before each one.
            t.prompts().answerMsg(Answer::OK, QStringLiteral("held in the printer"));
            PrintReport(t.app(), report->view);
        }
        QVERIFY(!PrintHold(t.app()).PageHeld().isEmpty());
        // Nothing has gone to the server yet.
        QCOMPARE(m_server.waitingJobs(), 0);
        // Together with the held page above, this shows that both reports are still inside the
        // program.
        QCOMPARE(m_server.completedJobs(), before);

        EjectHeldPage(t.app(), EjectCommand::ViewerFormFeed);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.completedJobs(), before + 1, 60000);
        QCOMPARE(m_server.waitingJobs(), 0);
        const QString pdf = m_server.lastJob();
        QVERIFY2(!pdf.isEmpty(), qPrintable(m_server.errorLog()));
        QCOMPARE(pageCount(pdf), 1);
        const QString text = programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("RushingRow3")) && text.contains(QStringLiteral("PassingRow3")),
                 qPrintable(text));
        // The report printed first must stand first on the shared sheet.
        QVERIFY(text.indexOf(QStringLiteral("Rushing")) < text.indexOf(QStringLiteral("Passing")));
    }

    // A file chosen in the printer dialog stays chosen in the next one: that dialog comes up with
    // the file, its Cancel and its OK alone keep it, and the next report goes there, not to the
    // queue. The real dialog, as every printer command shows it; the user's part runs in it.
    void printerDialogKeepsTheFileChosen()
    {
        TestApp t;
        // The same printer object is passed to all three dialogs and checked after each, so it
        // carries the chosen file from one to the next.
        QPrinter *printer = t.app().record<SystemPrinter>().dialogPrinter();
        QCOMPARE(printer->printerName(), Queue);
        const QString chosen = m_server.folder() + QStringLiteral("/chosen.pdf");
        QtPrompts prompts;
        // The order matters: the first step chooses the file, and the two after it expect to find
        // it.
        enum Step { ChooseFile, Cancel, OkAlone };
        for (const Step step : {ChooseFile, Cancel, OkAlone}) {
            bool looked = false;
            // Queued before the dialog opens. printerSetup blocks in the dialog's own event loop,
            // and that loop is what runs this function.
            QTimer::singleShot(0, [&] {
                auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                // A failed check returns from the function early; the guard closes the dialog even
                // then, as otherwise printerSetup would not return and the test would hang.
                const auto close = qScopeGuard([&] { step == Cancel ? dialog->reject() : dialog->accept(); });
                // These are the object names inside Qt's own print dialog; if they are not found,
                // the check below fails.
                auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
                QVERIFY(printers && name && printers->count() > 1);
                // The entry for printing to a file is the last in the list, after the queues.
                const int fileEntry = printers->count() - 1;
                if (step == ChooseFile) {
                    QCOMPARE(printers->currentText(), Queue);
                    printers->setCurrentIndex(fileEntry);
                    name->setText(chosen);
                } else {
                    QCOMPARE(printers->currentIndex(), fileEntry);
                    QCOMPARE(name->text(), chosen);
                }
                // Reached when all checks above passed. A failed check inside the function does
                // not leave the test itself, so the flag is verified outside.
                looked = true;
            });
            // Cancel must give false, yet the checks after it still expect the PDF format and the
            // chosen file.
            QCOMPARE(prompts.printerSetup(printer, PrinterDialogUse::SetUp), step != Cancel);
            QVERIFY(looked);
            QCOMPARE(printer->outputFormat(), QPrinter::PdfFormat);
            QCOMPARE(printer->outputFileName(), chosen);
        }
        CurrentPageSetup(t.app()).HeaderKind = PageSetup::HeaderNone;
        SetPageBreakStatReports(t.app(), 1);
        const int before = m_server.completedJobs();
        ShortReport report(QStringLiteral("Kicking"), 4);
        PrintReport(t.app(), report.view);
        // The program writes this file itself, so there is no server to wait for and it can be
        // read as soon as PrintReport returns.
        QCOMPARE(pageCount(chosen), 1);
        QCOMPARE(m_server.waitingJobs(), 0);
        QCOMPARE(m_server.completedJobs(), before);
    }

private:
    CupsServer m_server;
};

#include "testmain.h"
BRINDLE_TEST(TestCupsPrint)
#include "tst_cupsprint.moc"
