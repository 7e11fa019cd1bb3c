#pragma once
// An event that may be raised from any thread, its handlers running concurrently on the raising threads.
// Like base::Event, the handler list is replaced as a whole on change and a raise walks the list it found
// when it began. Every copy and release of a handler happens under the lock, so handlers whose delegates
// count references without atomics stay safe.

#include "platform/base/Delegate.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

template <typename... Args> class ThreadedEvent
{
public:
    using Handler = base::Action<Args...>;

    // Adds a handler at the end; one added twice runs twice. Empty delegates are ignored.
    void Subscribe(Handler handler)
    {
        if (!handler)
            return;
        std::lock_guard lock(m_mutex);
        auto next = m_handlers ? std::make_shared<List>(*m_handlers) : std::make_shared<List>();
        next->push_back(std::move(handler));
        m_handlers = std::move(next);
    }

    // Removes the most recent subscription equal to `handler`; unknown handlers are ignored.
    void Unsubscribe(const Handler& handler)
    {
        std::lock_guard lock(m_mutex);
        if (!m_handlers)
            return;
        for (auto it = m_handlers->rbegin(); it != m_handlers->rend(); ++it) {
            if (*it == handler) {
                auto next = std::make_shared<List>(*m_handlers);
                next->erase(next->begin() + (std::distance(it, m_handlers->rend()) - 1));
                m_handlers = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    ThreadedEvent& operator+=(Handler handler)
    {
        Subscribe(std::move(handler));
        return *this;
    }
    ThreadedEvent& operator-=(const Handler& handler)
    {
        Unsubscribe(handler);
        return *this;
    }

    // Calls the handlers in subscription order on the calling thread. A handler that throws ends the raise
    // and the exception reaches the caller.
    void Invoke(Args... args) const
    {
        Walk([&args...](const Handler& handler) { handler(args...); });
    }
    void operator()(Args... args) const { Invoke(args...); }

    // As Invoke, except that a handler that throws does not end the raise: onFailure (which must not throw)
    // receives its exception and the handlers after it still run.
    template <class OnFailure> void InvokeEach(const OnFailure& onFailure, Args... args) const
    {
        Walk([&onFailure, &args...](const Handler& handler) {
            try {
                handler(args...);
            } catch (...) {
                onFailure(std::current_exception());
            }
        });
    }

    std::size_t Count() const
    {
        std::lock_guard lock(m_mutex);
        return m_handlers ? m_handlers->size() : 0;
    }
    bool Empty() const { return Count() == 0; }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_handlers.reset();
    }

private:
    using List = std::vector<Handler>;

    // Calls call with each handler of the list found when the walk began.
    template <class Call> void Walk(const Call& call) const
    {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot = m_handlers;
        }
        struct Release
        {
            const ThreadedEvent& owner;
            std::shared_ptr<const List>& held;
            ~Release()
            {
                std::lock_guard lock(owner.m_mutex);
                held.reset();
            }
        } release{*this, snapshot};
        if (!snapshot)
            return;
        for (const Handler& handler : *snapshot)
            call(handler);
    }

    mutable std::mutex m_mutex;
    std::shared_ptr<const List> m_handlers;
};

} // namespace engine
