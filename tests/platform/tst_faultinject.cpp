#include "faultplan.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using FaultPlan::Call;
using FaultPlan::Mode;
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(Mode)

namespace {

// The ways a test reaches each wrapped call, on old.txt ("old") in the armed folder.
enum class Action {
    QFileFlush, Pwrite, Pwrite64, Fsync, FsyncFolder, Fdatasync, StdRename, Renameat, Renameat2, Link, Linkat,
    LinkatUnnamed, Close
};

struct Outcome {
    int result = 0; // 0 or -1
    int error = 0;  // errno when it failed
    bool done = false; // the call's work is seen in the folder
};

void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

Outcome perform(Action action, const QString &folder)
{
    const QByteArray dir = QFile::encodeName(folder);
    const QByteArray oldPath = dir + "/old.txt", newPath = dir + "/new.txt";
    const QString oldName = folder + "/old.txt", newName = folder + "/new.txt";
    Outcome out;
    const auto note = [&](long result) {
        out.error = result < 0 ? errno : 0;
        out.result = result < 0 ? -1 : 0;
    };
    const auto renamed = [&] { return !QFileInfo::exists(oldName) && QFileInfo::exists(newName); };
    switch (action) {
    case Action::QFileFlush: {
        QFile f(oldName);
        if (!f.open(QIODevice::Append))
            return {-1, 0, false};
        f.write("new");
        note(f.flush() ? 0 : -1);
        out.done = sizeOf(oldName) == 6;
        break;
    }
    case Action::Pwrite:
    case Action::Pwrite64: {
        const int fd = ::open(oldPath, O_WRONLY | O_CLOEXEC);
        note(action == Action::Pwrite ? ::pwrite(fd, "new", 3, 3) : ::pwrite64(fd, "new", 3, 3));
        ::close(fd);
        out.done = sizeOf(oldName) == 6;
        break;
    }
    case Action::Fsync:
    case Action::FsyncFolder:
    case Action::Fdatasync: {
        const int fd = action == Action::FsyncFolder ? ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                                     : ::open(oldPath, O_WRONLY | O_CLOEXEC);
        note(action == Action::Fdatasync ? ::fdatasync(fd) : ::fsync(fd));
        ::close(fd);
        out.done = out.result == 0; // nothing to see in the folder
        break;
    }
    case Action::StdRename:
        note(std::rename(oldPath, newPath));
        out.done = renamed();
        break;
    case Action::Renameat:
    case Action::Linkat: {
        const int dirFd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC); // relative names against a folder fd
        note(action == Action::Renameat ? ::renameat(dirFd, "old.txt", dirFd, "new.txt")
                                        : ::linkat(dirFd, "old.txt", dirFd, "new.txt", 0));
        ::close(dirFd);
        out.done = action == Action::Renameat ? renamed() : QFileInfo::exists(newName);
        break;
    }
    case Action::Renameat2:
        note(::renameat2(AT_FDCWD, oldPath, AT_FDCWD, newPath, RENAME_NOREPLACE));
        out.done = renamed();
        break;
    case Action::Link:
        note(::link(oldPath, newPath));
        out.done = QFileInfo::exists(newName);
        break;
    case Action::LinkatUnnamed: {
        // As QSaveFile gives its unnamed temporary file a name.
        const int fd = ::open(dir, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        note(::linkat(AT_FDCWD, self, AT_FDCWD, newPath, AT_SYMLINK_FOLLOW));
        ::close(fd);
        out.done = QFileInfo::exists(newName);
        break;
    }
    case Action::Close: {
        const int fd = ::open(oldPath, O_RDONLY | O_CLOEXEC);
        note(::close(fd));
        out.done = ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
        break;
    }
    }
    return out;
}

// Writes `count` bytes one ::write at a time; "+" for each that went through, "-" for each that failed.
QString writeOneByOne(const QString &path, int count)
{
    const int fd = ::open(QFile::encodeName(path), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QString marks;
    for (int i = 0; i < count; ++i)
        marks += ::write(fd, "x", 1) == 1 ? QLatin1Char('+') : QLatin1Char('-');
    ::close(fd);
    return marks;
}

} // namespace

Q_DECLARE_METATYPE(Action)

// The fault library fails the calls it is told to, under the folder it is told to, and lets all others
// through; and what Qt's own writers do when those calls fail.
class TestFaultInject : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FAULTPLAN_REQUIRE();
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        putBytes(m_dir->filePath("old.txt"), "old");
    }
    void cleanup()
    {
        FaultPlan::disarm();
        m_dir.reset();
    }

    // Armed, the call fails with nothing done (close still releases its fd); disarmed, it goes through.
    void eachCallFails_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<Action>("action");
        const auto row = [](Call call, const char *how, Action action) {
            QTest::newRow(qPrintable(FaultPlan::name(call) + QLatin1String(how))) << call << action;
        };
        row(Call::Write, " (QFile flush)", Action::QFileFlush);
        row(Call::Pwrite, "", Action::Pwrite);
        row(Call::Pwrite, " (pwrite64)", Action::Pwrite64);
        row(Call::Fsync, "", Action::Fsync);
        row(Call::Fsync, " (folder)", Action::FsyncFolder);
        row(Call::Fdatasync, "", Action::Fdatasync);
        row(Call::Rename, " (std::rename)", Action::StdRename);
        row(Call::Renameat, " (names relative to a folder fd)", Action::Renameat);
        row(Call::Renameat2, "", Action::Renameat2);
        row(Call::Link, "", Action::Link);
        row(Call::Linkat, " (names relative to a folder fd)", Action::Linkat);
        row(Call::Linkat, " (unnamed file)", Action::LinkatUnnamed);
        row(Call::Close, "", Action::Close);
        row(Call::All, " (std::rename)", Action::StdRename);
        row(Call::All, " (QFile flush)", Action::QFileFlush);
    }
    void eachCallFails()
    {
        QFETCH(Call, call);
        QFETCH(Action, action);
        QVERIFY(FaultPlan::arm(m_dir->path(), {call}, 1, Mode::From));
        const Outcome failing = perform(action, m_dir->path());
        QCOMPARE(failing.result, -1);
        QCOMPARE(failing.error, EIO);
        QCOMPARE(failing.done, action == Action::Close);
        QVERIFY(FaultPlan::calls() >= 1);
        QCOMPARE(FaultPlan::failed(), FaultPlan::calls());

        FaultPlan::disarm();
        const Outcome passing = perform(action, m_dir->path());
        QCOMPARE(passing.result, 0);
        QVERIFY(passing.done);
        QCOMPARE(FaultPlan::calls(), 0L);
    }

    void onceFailsTheNthFromFailsTheRest_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<long>("at");
        QTest::addColumn<QString>("writes");
        QTest::newRow("once at 1") << Mode::Once << 1L << "-+++";
        QTest::newRow("once at 3") << Mode::Once << 3L << "++-+";
        QTest::newRow("from at 2") << Mode::From << 2L << "+---";
        QTest::newRow("from at 5") << Mode::From << 5L << "++++";
    }
    void onceFailsTheNthFromFailsTheRest()
    {
        QFETCH(Mode, mode);
        QFETCH(long, at);
        QFETCH(QString, writes);
        QVERIFY(FaultPlan::arm(m_dir->path(), {Call::Write}, at, mode));
        QCOMPARE(writeOneByOne(m_dir->filePath("x.txt"), 4), writes);
        QCOMPARE(FaultPlan::calls(), 4L);
        QCOMPARE(FaultPlan::failed(), long(writes.count(QLatin1Char('-'))));
        FaultPlan::disarm();
        QCOMPARE(sizeOf(m_dir->filePath("x.txt")), qint64(writes.count(QLatin1Char('+'))));
    }

    // The errno chosen is the one the caller sees, and the one Qt's error text names.
    void errorReachesTheCaller_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("EIO") << EIO;
        QTest::newRow("ENOSPC") << ENOSPC;
    }
    void errorReachesTheCaller()
    {
        QFETCH(int, error);
        QVERIFY(FaultPlan::arm(m_dir->path(), {Call::Write, Call::Fsync}, 1, Mode::From, error));
        const int fd = ::open(QFile::encodeName(m_dir->filePath("old.txt")), O_WRONLY | O_CLOEXEC);
        errno = 0;
        QCOMPARE(::fsync(fd), -1);
        QCOMPARE(errno, error);
        ::close(fd);
        QFile f(m_dir->filePath("old.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(f.write("new"), qint64(-1));
        QCOMPARE(f.errorString(), qt_error_string(error));
    }

    // Only paths under the root count: not its parent, not a sibling whose name begins with the root's.
    // Links are resolved on both sides.
    void onlyPathsUnderTheRootCount_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("counted");
        QTest::newRow("under the root") << "root" << "root" << true;
        QTest::newRow("in a folder below") << "root" << "root/sub" << true;
        QTest::newRow("parent") << "root" << "." << false;
        QTest::newRow("sibling with the same start") << "root" << "root2" << false;
        QTest::newRow("root named through a link") << "link" << "root" << true;
        QTest::newRow("files named through a link") << "root" << "link" << true;
    }
    void onlyPathsUnderTheRootCount()
    {
        QFETCH(QString, root);
        QFETCH(QString, folder);
        QFETCH(bool, counted);
        QDir top(m_dir->path());
        QVERIFY(top.mkpath("root/sub") && top.mkpath("root2"));
        QVERIFY(QFile::link(top.filePath("root"), top.filePath("link")));
        const QString inFolder = top.filePath(folder);
        putBytes(inFolder + "/a.txt", "a");
        QVERIFY(FaultPlan::arm(top.filePath(root), {Call::Write, Call::Rename}, 1, Mode::From));
        const bool renamed =
            std::rename(QFile::encodeName(inFolder + "/a.txt"), QFile::encodeName(inFolder + "/b.txt")) == 0;
        const bool written = writeOneByOne(inFolder + "/c.txt", 1) == QLatin1String("+");
        QCOMPARE(FaultPlan::calls(), counted ? 2L : 0L);
        QCOMPARE(renamed, !counted);
        QCOMPARE(written, !counted);
    }

    // QFile::rename tries renameat2 and, when that fails, copies the file and removes the source; the copy
    // is written only when the target closes, after the source is gone, and that write's failure is not
    // reported.
    void qfileRenameFallsBackToACopy_data()
    {
        QTest::addColumn<QList<Call>>("calls");
        QTest::addColumn<long>("counted");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("renameat2") << QList<Call>{Call::Renameat2} << 1L << QByteArray("old");
        QTest::newRow("renameat2 and the copy's write") << QList<Call>{Call::Renameat2, Call::Write} << 2L
                                                        << QByteArray("");
        QTest::newRow("rename is not used") << QList<Call>{Call::Rename} << 0L << QByteArray("old");
    }
    void qfileRenameFallsBackToACopy()
    {
        QFETCH(QList<Call>, calls);
        QFETCH(long, counted);
        QFETCH(QByteArray, target);
        const QString from = m_dir->filePath("old.txt"), to = m_dir->filePath("new.txt");
        QVERIFY(FaultPlan::arm(m_dir->path(), calls, 1, Mode::From));
        QFile f(from);
        QVERIFY(f.rename(to)); // in every case
        QCOMPARE(FaultPlan::calls(), counted);
        FaultPlan::disarm();
        QVERIFY(!QFileInfo::exists(from));
        QCOMPARE(readBytes(to), target);
    }

    // QSaveFile names its unnamed temporary file with linkat; over an existing file it links a temporary
    // name and renames that over the target (rename, not renameat2). It ignores a failed fdatasync or
    // close, and a write that fails in commit's own flush still replaces the target: a writer flushes
    // and checks before it commits.
    void saveFileCommit_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<long>("at");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("flushFirst"); // flush, and cancel when that fails, before the commit
        QTest::addColumn<bool>("committed");
        QTest::addColumn<long>("counted");
        QTest::addColumn<QByteArray>("after"); // null: no file
        const QByteArray none, old("old"), fresh("new"), empty("");
        QTest::newRow("rename over a file") << Call::Rename << 1L << true << false << false << 1L << old;
        QTest::newRow("rename, new file") << Call::Rename << 1L << false << false << true << 0L << fresh;
        QTest::newRow("renameat2 is not used") << Call::Renameat2 << 1L << true << false << true << 0L << fresh;
        QTest::newRow("linkat, new file") << Call::Linkat << 1L << false << false << false << 1L << none;
        QTest::newRow("linkat, 16 temporary names") << Call::Linkat << 2L << true << false << false << 17L << old;
        QTest::newRow("fdatasync is ignored") << Call::Fdatasync << 1L << true << false << true << 1L << fresh;
        QTest::newRow("close is ignored") << Call::Close << 1L << true << false << true << 1L << fresh;
        QTest::newRow("write in commit empties the file") << Call::Write << 1L << true << false << true << 1L << empty;
        QTest::newRow("write, flushed and cancelled") << Call::Write << 1L << true << true << false << 2L << old;
    }
    void saveFileCommit()
    {
        QFETCH(Call, call);
        QFETCH(long, at);
        QFETCH(bool, existing);
        QFETCH(bool, flushFirst);
        QFETCH(bool, committed);
        QFETCH(long, counted);
        QFETCH(QByteArray, after);
        const QString path = m_dir->filePath(existing ? "old.txt" : "new.txt");
        QVERIFY(FaultPlan::arm(m_dir->path(), {call}, at, Mode::From));
        QSaveFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("new"), qint64(3));
        if (flushFirst && !f.flush())
            f.cancelWriting();
        QCOMPARE(f.commit(), committed);
        QCOMPARE(FaultPlan::calls(), counted);
        QCOMPARE(FaultPlan::failed(), counted > 0 ? counted - at + 1 : 0L);
        FaultPlan::disarm();
        QCOMPARE(QFileInfo::exists(path), !after.isNull());
        QCOMPARE(readBytes(path), after);
        const qsizetype files = !existing && !after.isNull() ? 2 : 1; // old.txt and what was saved, no temporary
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), files);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

#include "testmain.h"
BRINDLE_TEST(TestFaultInject)
#include "tst_faultinject.moc"
