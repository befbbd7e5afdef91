#include "platform/orderedjobs.h"

#include <algorithm>
#include <utility>

OrderedJobs::OrderedJobs(int count, int slotCount, int threadCount, Work work)
    : m_count(std::max(count, 0)), m_slots(std::max(slotCount, 1)), m_work(std::move(work)),
      m_finished(size_t(m_slots), -1), m_errors(size_t(m_slots))
{
    const int threads = std::clamp(threadCount, 0, m_count);
    m_threads.reserve(size_t(threads));
    for (int t = 0; t < threads; ++t)
        m_threads.emplace_back([this, t] { runWorker(t); });
}

OrderedJobs::~OrderedJobs()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void OrderedJobs::runWorker(int worker)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || (m_next < m_count && m_next < m_released + m_slots); });
        if (m_stop)
            return;
        const int job = m_next++;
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
        m_finished[size_t(slot)] = job;
        m_done.notify_all();
    }
}

int OrderedJobs::take(int job)
{
    const int slot = job % m_slots;
    if (m_threads.empty()) {
        m_work(job, slot, 0);
        return slot;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [&] { return m_finished[size_t(slot)] == job; });
    if (std::exception_ptr error = std::exchange(m_errors[size_t(slot)], nullptr))
        std::rethrow_exception(error);
    return slot;
}

void OrderedJobs::release(int job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_released = std::max(m_released, job + 1);
    }
    m_wake.notify_one(); // one slot came free, for one more job
}

int OrderedJobs::threadsFor(int jobs, int most)
{
    if (jobs < 2)
        return 0;
    // Half the cores: the rest stay with the thread taking the jobs and with the desktop.
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(std::min(cores / 2, jobs), 1, std::max(most, 1));
}
