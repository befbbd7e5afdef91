#include "faultsweep.h"
#include "platform/durablefile.h"
#include "platform/filenames.h"
#include "platform/orderedjobs.h"
#include "platform/textfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A folder with an old file or two; the operation's status is what the user would be told.
class FileRun : public FaultSweep::Run {
public:
    FileRun()
    {
        put(QStringLiteral("team.tm"), "old team\r\n");
        put(QStringLiteral("team.CAR"), "old career\r\n");
    }
    QString root() const override { return m_dir.path(); }
    QStringList failureMessages() const override
    {
        return m_status.ok() ? QStringList() : QStringList{m_status.text};
    }

protected:
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }

    QTemporaryDir m_dir;
    FileStatus m_status;
};

// Lines enough to need several writes.
QStringList manyLines()
{
    QStringList lines;
    for (int k = 0; k < 12000; ++k)
        lines << QStringLiteral("line %1 of the new team file").arg(k);
    return lines;
}

class Replace : public FileRun {
public:
    void act() override
    {
        TextFileWriter writer;
        if (!writer.writeLines(path(QStringLiteral("team.tm")), manyLines()))
            m_status = FileStatus{writer.errorNumber(), writer.errorString()};
    }
};

class Unsynced : public FileRun {
public:
    void act() override
    {
        TextFileWriter writer;
        if (!writer.open(path(QStringLiteral("team.tm")), TextFileWriter::Mode::ReplaceUnsynced))
            m_status = FileStatus{writer.errorNumber(), writer.errorString()};
        for (const QString &line : manyLines())
            writer.writeLine(line);
        if (m_status.ok() && !writer.commit())
            m_status = FileStatus{writer.errorNumber(), writer.errorString()};
    }
};

// A report page file, written in a spare that then holds the old file.
class OverSpare : public FileRun {
public:
    void act() override
    {
        TextFileWriter writer;
        if (!writer.open(path(QStringLiteral("team.tm")), TextFileWriter::Mode::ReplaceOverSpare))
            m_status = FileStatus{writer.errorNumber(), writer.errorString()};
        for (const QString &line : manyLines())
            writer.writeLine(line);
        if (m_status.ok() && !writer.commit())
            m_status = FileStatus{writer.errorNumber(), writer.errorString()};
    }
};

class Append : public FileRun {
public:
    void act() override
    {
        TextFileWriter writer;
        if (!writer.appendLines(path(QStringLiteral("team.tm")), manyLines()))
            m_status = FileStatus{writer.errorNumber(), writer.errorString()};
    }
};

// An append that makes the file: a failure takes it away again.
class AppendNew : public FileRun {
public:
    void act() override
    {
        TextFileWriter writer;
        if (!writer.appendLines(path(QStringLiteral("team.gam")), manyLines()))
            m_status = FileStatus{writer.errorNumber(), writer.errorString()};
    }
};

// A previous copy refreshed: the old copy stays until the new one is whole.
class Copy : public FileRun {
public:
    Copy() { put(QStringLiteral("team.bak"), "older copy\r\n"); }
    void act() override { m_status = FileNames::copyNoCase(root(), QStringLiteral("team.tm"), root(), QStringLiteral("TEAM.BAK")); }
};

class Rename : public FileRun {
public:
    void act() override { m_status = FileNames::renameNoCase(root(), QStringLiteral("team.CAR"), QStringLiteral("cubs.car")); }
};

class CaseRename : public FileRun {
public:
    void act() override { m_status = FileNames::renameNoCase(root(), QStringLiteral("team.CAR"), QStringLiteral("team.car")); }
};

// Two finished files replace an old member and add a new one, together or not at all.
class Family : public FileRun {
public:
    void act() override
    {
        DurableFile team, games;
        for (auto [file, name, bytes] : {std::tuple{&team, "team.tm", "new team\r\n"}, {&games, "team.gam", "games\r\n"}})
            if (!file->open(path(QLatin1String(name))) || !file->write(bytes) || !file->finish()) {
                m_status = file->status();
                return;
            }
        m_status = ReplaceFileFamily({{team.temporaryPath(), path(QStringLiteral("team.tm"))},
                                      {games.temporaryPath(), path(QStringLiteral("team.gam"))}});
    }
};

// A finished file replaces an old member and another old member goes, together or not at all.
class FamilyWithMemberGone : public FileRun {
public:
    void act() override
    {
        DurableFile team;
        if (!team.open(path(QStringLiteral("team.tm"))) || !team.write("new team\r\n") || !team.finish()) {
            m_status = team.status();
            return;
        }
        m_status = ReplaceFileFamily({{team.temporaryPath(), path(QStringLiteral("team.tm"))},
                                      {QString(), path(QStringLiteral("team.CAR"))}});
    }
};

} // namespace

// The file steps under every failed write, sync, rename, link and close: the old file or the
// whole new one, and a failure status exactly when the old one is left.
class TestDurableFile : public QObject {
    Q_OBJECT
private slots:
    void oldOrNewNeverBroken_data()
    {
        QTest::addColumn<FaultSweep::Maker>("make");
        QTest::newRow("replace") << FaultSweep::maker<Replace>();
        QTest::newRow("replace unsynced") << FaultSweep::maker<Unsynced>();
        QTest::newRow("replace over a spare") << FaultSweep::maker<OverSpare>();
        QTest::newRow("append") << FaultSweep::maker<Append>();
        QTest::newRow("append that makes the file") << FaultSweep::maker<AppendNew>();
        QTest::newRow("copy over an older copy") << FaultSweep::maker<Copy>();
        QTest::newRow("rename") << FaultSweep::maker<Rename>();
        QTest::newRow("rename, letter case only") << FaultSweep::maker<CaseRename>();
        QTest::newRow("family") << FaultSweep::maker<Family>();
        QTest::newRow("family, a member gone") << FaultSweep::maker<FamilyWithMemberGone>();
    }
    void oldOrNewNeverBroken()
    {
        FAULTSWEEP_VERIFY_ROW();
    }

    // A write into a folder that is not there, or over a folder, fails before anything is made.
    void refusedTargets()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("team.tm"));
        DurableFile overFolder;
        QVERIFY(!overFolder.open(dir.path() + QStringLiteral("/team.tm")));
        QCOMPARE(overFolder.status().number, 75);
        DurableFile nowhere;
        QVERIFY(!nowhere.open(dir.path() + QStringLiteral("/missing/team.tm")));
        QCOMPARE(nowhere.status().number, 76);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("team.tm")});
    }

    // An unsynced file takes the old one's place without renaming over it: nothing but the new
    // file is left, and when the new one cannot be put in place the old one is back.
    void unsyncedReplaceLeavesOneFile()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/team.sts");
        const auto entries = [&] {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        }
        DurableFile out;
        QVERIFY(out.open(path, DurableFile::Sync::No));
        QVERIFY(out.write("new"));
        QVERIFY(out.commit());
        QCOMPARE(readBytes(path), QByteArray("new"));
        QCOMPARE(entries(), QStringList{QStringLiteral("team.sts")});

        DurableFile lost;
        QVERIFY(lost.open(path, DurableFile::Sync::No));
        QVERIFY(lost.write("newer"));
        QVERIFY(lost.finish());
        QVERIFY(QFile::remove(lost.temporaryPath()));
        QVERIFY(!lost.commit());
        QVERIFY(!lost.status().ok());
        QCOMPARE(readBytes(path), QByteArray("new"));
        QCOMPARE(entries(), QStringList{QStringLiteral("team.sts")});
    }

    // A report page file is written over a hidden spare beside the old one and swapped with it in
    // one step: the target holds the new bytes, the spare the old, and nothing else is left.
    // Each later report is written over the one before last, cut to its own length. When the new
    // file cannot be put in place the old one is back.
    void unsyncedReplaceKeepsASpare()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/team.sts");
        const QString spare = dir.path() + QStringLiteral("/.team.sts.spare");
        QCOMPARE(DurableFile::spareFor(path), spare);
        const auto entries = [&] {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const QStringList both{QStringLiteral(".team.sts.spare"), QStringLiteral("team.sts")};
        const auto replace = [&](const QByteArray &bytes) {
            DurableFile out;
            return out.open(path, DurableFile::Sync::NoOverSpare) && out.write(bytes) && out.commit();
        };
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        }
        QVERIFY(replace("a much longer report"));
        QCOMPARE(readBytes(path), QByteArray("a much longer report"));
        QCOMPARE(readBytes(spare), QByteArray("old"));
        QCOMPARE(entries(), both);
        QVERIFY(replace("second"));
        QCOMPARE(readBytes(path), QByteArray("second"));
        QCOMPARE(readBytes(spare), QByteArray("a much longer report"));
        QVERIFY(replace("third"));
        QCOMPARE(readBytes(path), QByteArray("third"));
        QCOMPARE(readBytes(spare), QByteArray("second"));
        QCOMPARE(entries(), both);

        DurableFile lost;
        QVERIFY(lost.open(path, DurableFile::Sync::NoOverSpare));
        QVERIFY(lost.write("newer"));
        QVERIFY(lost.finish());
        QVERIFY(QFile::remove(lost.temporaryPath()));
        QVERIFY(!lost.commit());
        QVERIFY(!lost.status().ok());
        QCOMPARE(readBytes(path), QByteArray("third"));
        QCOMPARE(entries(), QStringList{QStringLiteral("team.sts")});

        // Without an old file the new one simply takes the name.
        QVERIFY(QFile::remove(path));
        QVERIFY(replace("first of a new season"));
        QCOMPARE(readBytes(path), QByteArray("first of a new season"));
        QCOMPARE(entries(), QStringList{QStringLiteral("team.sts")});

        // A team deleted or renamed takes its report's spare with it.
        QVERIFY(replace("fourth"));
        QCOMPARE(entries(), both);
        DurableFile::removeSpare(path);
        QCOMPARE(entries(), QStringList{QStringLiteral("team.sts")});
    }

    // A spare that is another file's second name or a link to one is not written over: the
    // report is made as a new file and the other file keeps its bytes.
    void spareOfAnotherFileLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/team.sts");
        const QString spare = DurableFile::spareFor(path);
        const QString other = dir.path() + QStringLiteral("/notes.txt");
        for (const bool symbolic : {false, true}) {
            for (const QString &name : {path, other}) {
                QFile f(name);
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write("keep") == 4);
            }
            QFile::remove(spare);
            QVERIFY(symbolic ? QFile::link(other, spare)
                             : ::link(QFile::encodeName(other).constData(), QFile::encodeName(spare).constData()) == 0);
            DurableFile out;
            QVERIFY(out.open(path, DurableFile::Sync::NoOverSpare));
            QVERIFY(out.write("report"));
            QVERIFY(out.commit());
            QCOMPARE(readBytes(path), QByteArray("report"));
            QCOMPARE(readBytes(other), QByteArray("keep"));
        }
    }

    // A spare that another program is writing (it holds it locked) is left to it: the report is
    // made as a new file.
    void busySpareLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/team.sts");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        }
        const int busy = ::open(QFile::encodeName(DurableFile::spareFor(path)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(busy >= 0 && ::flock(busy, LOCK_EX) == 0);
        DurableFile out;
        QVERIFY(out.open(path, DurableFile::Sync::NoOverSpare));
        QVERIFY(out.write("new"));
        QVERIFY(out.commit());
        QCOMPARE(readBytes(path), QByteArray("new"));
        QCOMPARE(readBytes(DurableFile::spareFor(path)), QByteArray());
        ::close(busy);
    }

    // The old file's data is let go on a kept thread when one is idle: its name is gone as the
    // commit returns, and no descriptor of it stays open.
    void oldFileLetGoOnAKeptThread()
    {
        const auto openDescriptors = [] {
            return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        };
        // Leaves a kept thread idle.
        {
            OrderedJobs jobs(4, 2, 1, [](int, int, int) {});
            for (int job = 0; job < 4; ++job) {
                jobs.take(job);
                jobs.release(job);
            }
        }
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/team.sts");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(1 << 20, 'o')) == 1 << 20);
        }
        const qsizetype before = openDescriptors();
        DurableFile out;
        QVERIFY(out.open(path, DurableFile::Sync::No));
        QVERIFY(out.write("new"));
        QVERIFY(out.commit());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("team.sts")});
        QCOMPARE(readBytes(path), QByteArray("new"));
        QTRY_COMPARE_WITH_TIMEOUT(openDescriptors(), before, 5000);
    }

    // The new file keeps the old one's permissions.
    void permissionsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/team.tm");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        DurableFile out;
        QVERIFY(out.open(path));
        QVERIFY(out.write("new"));
        QVERIFY(out.commit());
        QCOMPARE(readBytes(path), QByteArray("new"));
        QCOMPARE(int(QFile::permissions(path)) & 0x7077, int(QFile::ReadOwner | QFile::WriteOwner));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestDurableFile)
#include "tst_durablefile.moc"
