#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs the jobs 0 to count - 1 on worker threads (kept from one OrderedJobs to the next) and
// hands them back in order. Each job works
// in a slot of its own, job % slotCount, so the jobs run at most slotCount ahead of the one
// taken last: take(j) waits for job j and gives its slot, which stays the caller's until
// release(j). A taker that would wait runs the next job no thread has begun itself (the one it
// waits for, or a later one within the free slots), so the calling thread works rather than
// waits; with no threads it runs every job. A thread goes back to the pool as soon as every
// job is begun. A job that throws
// throws again from take(). A job also learns which worker runs it, for room that stays with
// the worker: 0 to threadCount - 1 on the threads, threadCount on the taker's own thread.
class OrderedJobs {
public:
    using Work = std::function<void(int job, int slot, int worker)>;

    OrderedJobs(int count, int slotCount, int threadCount, Work work);
    // Jobs not begun are dropped; those running finish first.
    ~OrderedJobs();
    OrderedJobs(const OrderedJobs &) = delete;
    OrderedJobs &operator=(const OrderedJobs &) = delete;

    int take(int job);
    void release(int job);

    // Worker threads for work spread over `jobs` jobs on this machine: none for a single job,
    // else half the cores this process may use, at most `most`.
    static int threadsFor(int jobs, int most = 4);

private:
    void runWorker(int worker);
    bool canBegin() const;
    // Runs the job just claimed (under the mutex, by taking m_next) and marks it finished.
    void runClaimed(std::unique_lock<std::mutex> &lock, int job, int worker);

    const int m_count;
    const int m_slots;
    const Work m_work;
    std::mutex m_mutex;
    std::condition_variable m_wake; // a slot came free, or the jobs stop
    std::condition_variable m_done; // a job finished
    // Changed under the mutex; read without it too, to look before sleeping.
    std::atomic<int> m_next{0};     // the next job to begin
    std::atomic<int> m_released{0}; // jobs below this have given back their slots
    std::atomic<bool> m_stop{false};
    std::vector<std::atomic<int>> m_finished; // by slot: the job that finished there last, or -1
    std::vector<std::exception_ptr> m_errors;
    int m_threads = 0;     // workers asked of the thread pool
    int m_workersDone = 0; // of them, those that returned (under the mutex)
};

// Runs `task` on a kept worker thread that waits idle and says whether one took it; with none
// idle it does nothing, and the caller does the task itself. For small work that need not hold
// up the caller, such as letting go of a large file's data or of a finished pass's memory.
bool RunOnIdleWorker(std::function<void()> task);
