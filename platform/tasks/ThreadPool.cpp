/*
 * Runs queued functions on a fixed set of threads that share one queue, one mutex and one
 * condition variable. Submit wakes one worker, and destruction wakes them all to drain the queue.
 */
#include "platform/tasks/ThreadPool.h"

#include <algorithm>
#include <utility>

namespace tasks {

ThreadPool::ThreadPool(std::size_t workers)
{
    workers = std::max<std::size_t>(workers, 1);
    m_workers.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        m_workers.emplace_back([this] { Work(); });
    }
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_ready.notify_all();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
}

ThreadPool& ThreadPool::Shared()
{
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 16
    // becomes 4.
    static ThreadPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4));
    return pool;
}

void ThreadPool::Submit(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push(std::move(work));
    }
    m_ready.notify_one();
}

void ThreadPool::Work()
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // Empty after the wait means stopping, so a worker leaves only once nothing is queued.
            if (m_queue.empty()) {
                return;
            }
            work = std::move(m_queue.front());
            m_queue.pop();
        }
        // Called without the lock, so work may itself call Submit.
        work();
    }
}

} // namespace tasks
