// brindle_faultinject: a library the fault tests preload (LD_PRELOAD) to fail chosen file system calls
// under one folder, as a full disk or a failing device would. Test-only; never linked into the program.
//
// Settings, read at load and again by brindle_fault_reload(), which also resets the counters:
//   BRINDLE_FAULT_ROOT   absolute folder; unset or empty: disarmed, every call passes
//   BRINDLE_FAULT_CALLS  comma list of write,pwrite,fsync,fdatasync,rename,renameat,renameat2,link,linkat,
//                        close (pwrite covers pwrite64), or all
//   BRINDLE_FAULT_AT     N >= 1: the Nth counted call fails (default 1)
//   BRINDLE_FAULT_MODE   once (only the Nth) or from (the Nth and every later one; default once)
//   BRINDLE_FAULT_ERRNO  EIO or ENOSPC (default EIO)
// A call counts when it is of a listed kind and a path it names (for fd calls, the fd's path) lies
// under the root. A failed call does nothing and returns -1, except close, which still closes the fd
// (Linux releases it whatever close reports) and then returns -1.
//
// The wrappers call neither each other nor anything else here that is wrapped, and allocate nothing.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define EXPORT __attribute__((visibility("default")))

enum Kind { KWrite, KPwrite, KFsync, KFdatasync, KRename, KRenameat, KRenameat2, KLink, KLinkat, KClose, KCount };
static const char *const kindNames[KCount] = {"write",    "pwrite",    "fsync", "fdatasync", "rename",
                                              "renameat", "renameat2", "link",  "linkat",    "close"};

// The settings change only in reload; a decision reads them under the lock, so it sees one whole set.
static pthread_mutex_t settingsLock = PTHREAD_MUTEX_INITIALIZER;
static char root[PATH_MAX];
static size_t rootLength;
static long failAt = 1;
static int failFrom;
static int failErrno = EIO;
static atomic_uint armedKinds; // bit per Kind; 0 when disarmed, so the common case takes no lock
static atomic_long countedCalls;
static atomic_long failedCalls;
static char lastFailedPath[PATH_MAX]; // under settingsLock

// The next definition of a wrapped function, found once. Two threads may both look it up; both get
// the same answer.
static void *realFunction(_Atomic(void *) *slot, const char *name)
{
    void *f = atomic_load_explicit(slot, memory_order_acquire);
    if (!f) {
        f = dlsym(RTLD_NEXT, name);
        atomic_store_explicit(slot, f, memory_order_release);
    }
    return f;
}
// Declares `real`, the next definition of the wrapped function `name`, or fails the call without one.
#define REAL(name)                                                                                              \
    static _Atomic(void *) slot;                                                                                \
    __typeof__(name) *real = (__typeof__(name) *)realFunction(&slot, #name);                                    \
    if (!real) {                                                                                                \
        errno = ENOSYS;                                                                                         \
        return -1;                                                                                              \
    }

static int fdPath(int fd, char out[PATH_MAX])
{
    char link[32];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, out, PATH_MAX);
    if (n <= 0 || n >= PATH_MAX)
        return 0;
    out[n] = '\0';
    return 1;
}

static int join(char out[PATH_MAX], const char *folder, const char *name)
{
    int n = snprintf(out, PATH_MAX, "%s/%s", strcmp(folder, "/") == 0 ? "" : folder, name);
    return n > 0 && n < PATH_MAX;
}

// The absolute path a *at call means by (dirfd, path), with the folder part's links and dots resolved
// where it exists, so it compares with the fd paths the kernel reports. An empty path with
// AT_EMPTY_PATH is the dirfd's own file.
static int atPath(int dirfd, const char *path, int emptyPath, char out[PATH_MAX])
{
    char whole[PATH_MAX];
    if (!path)
        return 0;
    if (path[0] == '\0') {
        if (!emptyPath)
            return 0;
        return dirfd == AT_FDCWD ? getcwd(out, PATH_MAX) != NULL : fdPath(dirfd, out);
    }
    if (path[0] == '/') {
        if (strlen(path) >= PATH_MAX)
            return 0;
        strcpy(whole, path);
    } else {
        char folder[PATH_MAX];
        if (dirfd == AT_FDCWD ? getcwd(folder, PATH_MAX) == NULL : !fdPath(dirfd, folder))
            return 0;
        if (!join(whole, folder, path))
            return 0;
    }
    size_t length = strlen(whole);
    while (length > 1 && whole[length - 1] == '/')
        whole[--length] = '\0';
    char *slash = strrchr(whole, '/');
    const char *name = slash + 1;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0 || slash == whole) {
        if (realpath(whole, out))
            return 1;
    } else {
        char folder[PATH_MAX];
        *slash = '\0';
        if (realpath(whole, folder) && join(out, folder, name))
            return 1;
        *slash = '/';
    }
    strcpy(out, whole);
    return 1;
}

static int underRoot(const char *path)
{
    return strncmp(path, root, rootLength) == 0 && (path[rootLength] == '\0' || path[rootLength] == '/');
}

// Counts the call when it is still of an armed kind and one of its paths lies under the root, and
// returns the errno it fails with, or 0 to pass it through.
static int decide(enum Kind kind, const char *path1, const char *path2)
{
    int error = 0;
    pthread_mutex_lock(&settingsLock);
    if ((atomic_load(&armedKinds) & (1u << kind)) && ((path1 && underRoot(path1)) || (path2 && underRoot(path2)))) {
        long n = atomic_fetch_add(&countedCalls, 1) + 1;
        if (failFrom ? n >= failAt : n == failAt) {
            atomic_fetch_add(&failedCalls, 1);
            error = failErrno;
            const char *failed = path1 && underRoot(path1) ? path1 : path2;
            strncpy(lastFailedPath, failed, PATH_MAX - 1);
            lastFailedPath[PATH_MAX - 1] = '\0';
        }
    }
    pthread_mutex_unlock(&settingsLock);
    return error;
}

static int armed(enum Kind kind)
{
    return (atomic_load_explicit(&armedKinds, memory_order_relaxed) & (1u << kind)) != 0;
}

static int fdFault(enum Kind kind, int fd)
{
    if (!armed(kind))
        return 0;
    int saved = errno;
    char path[PATH_MAX];
    int error = fdPath(fd, path) ? decide(kind, path, NULL) : 0;
    errno = saved;
    return error;
}

static int pathFault(enum Kind kind, int dirfd1, const char *path1, int dirfd2, const char *path2, int emptyPath)
{
    if (!armed(kind))
        return 0;
    int saved = errno;
    char first[PATH_MAX], second[PATH_MAX];
    int have1 = atPath(dirfd1, path1, emptyPath, first);
    int have2 = atPath(dirfd2, path2, 0, second);
    int error = decide(kind, have1 ? first : NULL, have2 ? second : NULL);
    errno = saved;
    return error;
}

// Fails the call with the errno `fault` yields, if any (evaluated once).
#define FAIL_IF(fault)                                                                                          \
    do {                                                                                                        \
        int error_ = (fault);                                                                                   \
        if (error_) {                                                                                           \
            errno = error_;                                                                                     \
            return -1;                                                                                          \
        }                                                                                                       \
    } while (0)

EXPORT ssize_t write(int fd, const void *buf, size_t count)
{
    REAL(write)
    FAIL_IF(fdFault(KWrite, fd));
    return real(fd, buf, count);
}

EXPORT ssize_t pwrite(int fd, const void *buf, size_t count, off_t offset)
{
    REAL(pwrite)
    FAIL_IF(fdFault(KPwrite, fd));
    return real(fd, buf, count, offset);
}

EXPORT ssize_t pwrite64(int fd, const void *buf, size_t count, off64_t offset)
{
    REAL(pwrite64)
    FAIL_IF(fdFault(KPwrite, fd));
    return real(fd, buf, count, offset);
}

EXPORT int fsync(int fd)
{
    REAL(fsync)
    FAIL_IF(fdFault(KFsync, fd));
    return real(fd);
}

EXPORT int fdatasync(int fd)
{
    REAL(fdatasync)
    FAIL_IF(fdFault(KFdatasync, fd));
    return real(fd);
}

EXPORT int rename(const char *oldpath, const char *newpath)
{
    REAL(rename)
    FAIL_IF(pathFault(KRename, AT_FDCWD, oldpath, AT_FDCWD, newpath, 0));
    return real(oldpath, newpath);
}

EXPORT int renameat(int olddirfd, const char *oldpath, int newdirfd, const char *newpath)
{
    REAL(renameat)
    FAIL_IF(pathFault(KRenameat, olddirfd, oldpath, newdirfd, newpath, 0));
    return real(olddirfd, oldpath, newdirfd, newpath);
}

EXPORT int renameat2(int olddirfd, const char *oldpath, int newdirfd, const char *newpath, unsigned int flags)
{
    REAL(renameat2)
    FAIL_IF(pathFault(KRenameat2, olddirfd, oldpath, newdirfd, newpath, 0));
    return real(olddirfd, oldpath, newdirfd, newpath, flags);
}

EXPORT int link(const char *oldpath, const char *newpath)
{
    REAL(link)
    FAIL_IF(pathFault(KLink, AT_FDCWD, oldpath, AT_FDCWD, newpath, 0));
    return real(oldpath, newpath);
}

EXPORT int linkat(int olddirfd, const char *oldpath, int newdirfd, const char *newpath, int flags)
{
    REAL(linkat)
    FAIL_IF(pathFault(KLinkat, olddirfd, oldpath, newdirfd, newpath, (flags & AT_EMPTY_PATH) != 0));
    return real(olddirfd, oldpath, newdirfd, newpath, flags);
}

EXPORT int close(int fd)
{
    REAL(close)
    int error = fdFault(KClose, fd);
    int result = real(fd);
    FAIL_IF(error);
    return result;
}

static unsigned parseKinds(const char *text)
{
    unsigned kinds = 0;
    while (*text) {
        size_t length = strcspn(text, ",");
        if (length == 3 && strncmp(text, "all", 3) == 0) {
            kinds |= (1u << KCount) - 1;
        } else {
            int k = 0;
            while (k < KCount && !(strlen(kindNames[k]) == length && strncmp(text, kindNames[k], length) == 0))
                ++k;
            if (k == KCount)
                return 0;
            kinds |= 1u << k;
        }
        text += length;
        if (*text == ',')
            ++text;
    }
    return kinds;
}

// Reads the settings and resets the counters. Returns 0, or -1 (and stays disarmed) when a setting
// is malformed.
EXPORT int brindle_fault_reload(void)
{
    pthread_mutex_lock(&settingsLock);
    atomic_store(&armedKinds, 0);
    atomic_store(&countedCalls, 0);
    atomic_store(&failedCalls, 0);
    lastFailedPath[0] = '\0';
    int result = 0;
    const char *folder = getenv("BRINDLE_FAULT_ROOT");
    if (folder && *folder) {
        const char *calls = getenv("BRINDLE_FAULT_CALLS");
        const char *at = getenv("BRINDLE_FAULT_AT");
        const char *mode = getenv("BRINDLE_FAULT_MODE");
        const char *error = getenv("BRINDLE_FAULT_ERRNO");
        unsigned kinds = calls ? parseKinds(calls) : 0;
        char *end = NULL;
        long n = at && *at ? strtol(at, &end, 10) : 1;
        int modeOk = !mode || !*mode || strcmp(mode, "once") == 0 || strcmp(mode, "from") == 0;
        int errorOk = !error || !*error || strcmp(error, "EIO") == 0 || strcmp(error, "ENOSPC") == 0;
        if (folder[0] != '/' || strlen(folder) >= PATH_MAX || !kinds || n < 1 || (end && *end) || !modeOk
            || !errorOk) {
            result = -1;
        } else {
            // The kernel reports fd paths with links resolved, so the root is compared resolved too.
            if (!realpath(folder, root))
                strcpy(root, folder);
            rootLength = strlen(root);
            while (rootLength > 0 && root[rootLength - 1] == '/')
                root[--rootLength] = '\0';
            failAt = n;
            failFrom = mode && strcmp(mode, "from") == 0;
            failErrno = error && strcmp(error, "ENOSPC") == 0 ? ENOSPC : EIO;
            atomic_store(&armedKinds, kinds);
        }
    }
    pthread_mutex_unlock(&settingsLock);
    if (result != 0)
        fprintf(stderr, "brindle_faultinject: malformed BRINDLE_FAULT_* settings; every call passes\n");
    return result;
}

// Counted calls since the last reload.
EXPORT long brindle_fault_calls(void)
{
    return atomic_load(&countedCalls);
}

// Failed calls since the last reload.
EXPORT long brindle_fault_failed(void)
{
    return atomic_load(&failedCalls);
}

__attribute__((constructor)) static void loadSettings(void)
{
    brindle_fault_reload();
}

// The path of the last failed call since the last reload, "" when none failed. Copied into
// `buffer` (of `size` bytes); returns its length.
EXPORT long brindle_fault_last_path(char *buffer, long size)
{
    if (size <= 0)
        return 0;
    pthread_mutex_lock(&settingsLock);
    strncpy(buffer, lastFailedPath, (size_t)size - 1);
    buffer[size - 1] = '\0';
    pthread_mutex_unlock(&settingsLock);
    return (long)strlen(buffer);
}
