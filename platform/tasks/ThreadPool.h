#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace tasks {

// A few worker threads running submitted work in order of submission.
class ThreadPool
{
public:
    explicit ThreadPool(std::size_t workers);
    // Runs what was submitted, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The pool that SwitchToThreadPool hops to: up to four workers.
    static ThreadPool& Shared();

    // Thread-safe. Work must not throw.
    void Submit(std::function<void()> work);

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::queue<std::function<void()>> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace tasks
