#include "platform/orderedjobs.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <utility>

#include <sched.h>

namespace {

// The cores this process may run on: fewer than the machine has under taskset, a container's
// limit or a desktop's CPU pinning. More threads than that only wait for one another.
int usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
    return std::max(1, int(std::thread::hardware_concurrency()));
}

// A thread that waits for another mostly waits a few microseconds. It looks for a while before
// it sleeps, sparing both threads the sleep and the wake-up, which cost more than such a wait on
// many machines (virtual ones above all).
template <typename Done>
void lookAWhile(Done done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(100);
    for (int round = 1; !done(); ++round) {
        if (round % 32 == 0 && std::chrono::steady_clock::now() > until)
            return;
        std::this_thread::yield();
    }
}

// Threads kept between one set of jobs and the next: a report compiled again and again would
// otherwise start and end its threads every time, which costs about as much as reading a small
// team's files. A thread ends after half a minute without work. The pool lives as long as the
// process: its threads may still be waiting when the program's statics go.
class WorkerPool {
public:
    static WorkerPool &instance()
    {
        static WorkerPool *const pool = new WorkerPool;
        return *pool;
    }

    struct Task {
        std::function<void()> work, then;
    };

    // Runs each task on a waiting thread, or on a new one; a task's `then` runs once its thread
    // is counted as waiting again, so that whoever waits for it finds the thread free for the
    // next task. Waking a thread costs the waker tens of microseconds on a virtual machine, so
    // the caller wakes one thread, after letting go of the lock, and each woken thread wakes the
    // next while tasks wait: the caller goes on with its own work at once.
    void run(std::vector<Task> tasks)
    {
        int given = 0;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (Task &task : tasks) {
                if (m_idle > 0) {
                    --m_idle; // that thread is spoken for
                    m_tasks.push_back(std::move(task));
                    ++given;
                } else {
                    std::thread([this, first = std::move(task)]() mutable { serve(std::move(first)); }).detach();
                }
            }
        }
        if (given > 0)
            m_wake.notify_one();
    }

    // `task` on a waiting thread; false, and nothing done, when no thread waits.
    bool runIfIdle(std::function<void()> task)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_idle == 0)
            return false;
        --m_idle;
        m_tasks.push_back(Task{std::move(task), [] {}});
        m_wake.notify_one();
        return true;
    }

private:
    void serve(Task task)
    {
        for (;;) {
            task.work();
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                ++m_idle;
            }
            task.then();
            task = Task();
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_wake.wait_for(lock, std::chrono::seconds(30), [this] { return !m_tasks.empty(); })) {
                --m_idle;
                return;
            }
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
            const bool more = !m_tasks.empty();
            lock.unlock();
            if (more)
                m_wake.notify_one();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    int m_idle = 0; // threads waiting for a task and not yet given one
};

} // namespace

bool RunOnIdleWorker(std::function<void()> task)
{
    return WorkerPool::instance().runIfIdle(std::move(task));
}

OrderedJobs::OrderedJobs(int count, int slotCount, int threadCount, Work work)
    : m_count(std::max(count, 0)), m_slots(std::max(slotCount, 1)), m_work(std::move(work)),
      m_finished(size_t(m_slots)), m_errors(size_t(m_slots))
{
    for (std::atomic<int> &job : m_finished)
        job.store(-1);
    m_threads = std::clamp(threadCount, 0, m_count);
    std::vector<WorkerPool::Task> tasks;
    for (int t = 0; t < m_threads; ++t) {
        tasks.push_back({[this, t] { runWorker(t); },
                         [this] {
                             const std::lock_guard<std::mutex> lock(m_mutex);
                             ++m_workersDone;
                             m_done.notify_all();
                         }});
    }
    WorkerPool::instance().run(std::move(tasks));
}

OrderedJobs::~OrderedJobs()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stop = true;
    m_wake.notify_all();
    m_done.wait(lock, [this] { return m_workersDone == m_threads; });
}

bool OrderedJobs::canBegin() const
{
    const int next = m_next.load(std::memory_order_relaxed);
    return next < m_count && next < m_released.load(std::memory_order_relaxed) + m_slots;
}

void OrderedJobs::runClaimed(std::unique_lock<std::mutex> &lock, int job, int worker)
{
    const int slot = job % m_slots;
    lock.unlock();
    std::exception_ptr error;
    try {
        m_work(job, slot, worker);
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    m_errors[size_t(slot)] = error;
    m_finished[size_t(slot)].store(job, std::memory_order_release);
    m_done.notify_all();
}

void OrderedJobs::runWorker(int worker)
{
    // Once every job is begun there is nothing left for this worker: it goes back to the pool
    // then, rather than wait to be stopped.
    auto noneLeft = [this] { return m_next.load(std::memory_order_relaxed) >= m_count; };
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (!m_stop && !canBegin() && !noneLeft()) {
            lock.unlock();
            lookAWhile([&] { return m_stop.load(std::memory_order_relaxed) || canBegin() || noneLeft(); });
            lock.lock();
        }
        m_wake.wait(lock, [&] { return m_stop || canBegin() || noneLeft(); });
        if (m_stop || noneLeft())
            return;
        runClaimed(lock, m_next++, worker);
    }
}

int OrderedJobs::take(int job)
{
    const int slot = job % m_slots;
    if (m_threads == 0) {
        m_work(job, slot, 0);
        return slot;
    }
    auto finished = [&] { return m_finished[size_t(slot)].load(std::memory_order_acquire) == job; };
    std::unique_lock<std::mutex> lock(m_mutex);
    // While the job is not done, the taker begins the next job no thread has begun (this one,
    // or one after it within the free slots) and runs it here, rather than wait.
    while (!finished() && !m_stop && canBegin()) {
        const int own = m_next++;
        runClaimed(lock, own, m_threads);
    }
    if (!finished()) {
        lock.unlock();
        lookAWhile(finished);
        lock.lock();
        m_done.wait(lock, finished);
    }
    if (std::exception_ptr error = std::exchange(m_errors[size_t(slot)], nullptr))
        std::rethrow_exception(error);
    return slot;
}

void OrderedJobs::release(int job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_released = std::max(m_released.load(), job + 1);
    }
    m_wake.notify_one(); // one slot came free, for one more job
}

int OrderedJobs::threadsFor(int jobs, int most)
{
    if (jobs < 2)
        return 0;
    // Half the cores: the rest stay with the thread taking the jobs and with the desktop.
    const int cores = usableCores();
    return std::clamp(std::min(cores / 2, jobs), 1, std::max(most, 1));
}
