#include "platform/orderedjobs.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

class TestOrderedJobs : public QObject {
    Q_OBJECT
private slots:
    // One set of jobs after another runs on the same threads: a report compiled again starts
    // none. (First of the tests, so that no thread is waiting from before.)
    void threadsKeptForTheNextJobs()
    {
        std::mutex mutex;
        std::condition_variable allThere;
        std::vector<pid_t> seen[2]; // the system's numbers for the threads, never reused so soon
        for (auto &ids : seen) {
            OrderedJobs jobs(60, 6, 3, [&](int, int, int worker) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::unique_lock<std::mutex> lock(mutex);
                if (worker < 3 && std::find(ids.begin(), ids.end(), ::gettid()) == ids.end())
                    ids.push_back(::gettid());
                // The first set waits (a while at most) until each of the three threads has run
                // a job, so that a thread slow to start on a busy machine is seen there too.
                if (&ids == &seen[0] && worker < 3) {
                    allThere.notify_all();
                    allThere.wait_for(lock, std::chrono::seconds(5), [&] { return ids.size() >= 3; });
                }
            });
            for (int job = 0; job < 60; ++job) {
                jobs.take(job);
                jobs.release(job);
            }
        }
        QVERIFY(!seen[0].empty() && seen[0].size() <= 3);
        for (const pid_t id : seen[1])
            QVERIFY(std::find(seen[0].begin(), seen[0].end(), id) != seen[0].end());
    }

    // Jobs come back in order, each in its slot, never more of them running or waiting to be
    // taken than there are slots; a worker's number stays within the threads.
    void handsJobsBackInOrder_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("inline") << 0;
        QTest::newRow("one thread") << 1;
        QTest::newRow("four threads") << 4;
    }
    void handsJobsBackInOrder()
    {
        QFETCH(int, threads);
        constexpr int Count = 500, Slots = 6;
        std::vector<int> inSlot(Slots, -1);
        std::atomic<int> outstanding{0}, most{0}, badWorker{0};
        {
            OrderedJobs jobs(Count, Slots, threads, [&](int job, int slot, int worker) {
                const int now = ++outstanding;
                for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                if (worker < 0 || worker > threads)
                    ++badWorker;
                inSlot[size_t(slot)] = job * 7;
            });
            for (int job = 0; job < Count; ++job) {
                const int slot = jobs.take(job);
                QCOMPARE(slot, job % Slots);
                QCOMPARE(inSlot[size_t(slot)], job * 7);
                --outstanding;
                jobs.release(job);
            }
        }
        QVERIFY(most.load() <= Slots);
        QCOMPARE(badWorker.load(), 0);
    }

    // A taker that would wait for a job no thread has begun runs it itself, on its own worker
    // number: here the thread's jobs cannot end before the taker has run one.
    void takerRunsWhatNoThreadBegan()
    {
        std::mutex mutex;
        std::condition_variable ranHere;
        bool takerRan = false, threadGaveUp = false;
        {
            OrderedJobs jobs(2, 2, 1, [&](int, int, int worker) {
                std::unique_lock<std::mutex> lock(mutex);
                if (worker == 1) {
                    takerRan = true;
                    ranHere.notify_all();
                } else if (!ranHere.wait_for(lock, std::chrono::seconds(20), [&] { return takerRan; })) {
                    threadGaveUp = true;
                }
            });
            QCOMPARE(jobs.take(1), 1);
            QCOMPARE(jobs.take(0), 0);
            jobs.release(1);
        }
        QVERIFY(takerRan);
        QVERIFY(!threadGaveUp);
    }

    // Once every job is begun, a thread with nothing left goes back to the pool at once rather
    // than wait for the jobs to be dropped, so it can take other work (as letting go of a
    // report's memory) while the taker still takes the last jobs.
    void threadsFreeOnceEveryJobIsBegun()
    {
        // Every thread waiting in the pool from before is kept busy until the end.
        // The holders use this test's locals: it ends only once every one of them has left.
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        int held = 0;
        std::atomic<int> left{0};
        auto holdUntilOpen = [&] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                opened.wait(lock, [&] { return open; });
            }
            ++left; // the holder's last touch of the test's locals
        };
        while (RunOnIdleWorker(holdUntilOpen))
            ++held;
        std::atomic<int> ran{0};
        bool freed = false;
        {
            OrderedJobs jobs(4, 4, 2, [&](int, int, int) { ++ran; });
            for (int job = 0; job < 4; ++job)
                jobs.take(job);
            // The jobs are taken but not released, and the OrderedJobs stands.
            for (int tries = 0; tries < 2000 && !freed; ++tries) {
                freed = RunOnIdleWorker(holdUntilOpen);
                held += freed ? 1 : 0;
                if (!freed)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
        while (left.load() < held)
            std::this_thread::yield();
        QCOMPARE(ran.load(), 4);
        QVERIFY(freed);
    }

    // A job's exception reaches the taker; stopping with jobs left waits only for those running.
    void failuresAndEarlyStops()
    {
        for (int threads : {0, 3}) {
            std::atomic<int> started{0};
            OrderedJobs jobs(100, 4, threads, [&](int job, int, int) {
                ++started;
                if (job == 2)
                    throw std::runtime_error("job 2");
            });
            QCOMPARE(jobs.take(0), 0);
            jobs.release(0);
            QCOMPARE(jobs.take(1), 1);
            jobs.release(1);
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, jobs.take(2));
            QVERIFY(started.load() <= 2 + 4);
        }
        QCOMPARE(OrderedJobs::threadsFor(1), 0);
        QVERIFY(OrderedJobs::threadsFor(1000) >= 1 && OrderedJobs::threadsFor(1000) <= 4);
    }

    // Pinned to two cores (taskset, a container's limit), half of them is one reader thread,
    // however many cores the machine has.
    void threadsFollowTheCoresThisProcessMayUse()
    {
        cpu_set_t before;
        QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
        if (CPU_COUNT(&before) < 2)
            QSKIP("needs two cores to pin to");
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
            if (CPU_ISSET(cpu, &before)) {
                CPU_SET(cpu, &two);
                ++taken;
            }
        }
        QCOMPARE(sched_setaffinity(0, sizeof two, &two), 0);
        const int threads = OrderedJobs::threadsFor(1000);
        sched_setaffinity(0, sizeof before, &before);
        QCOMPARE(threads, 1);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestOrderedJobs)
#include "tst_orderedjobs.moc"
