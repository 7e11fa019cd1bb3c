#pragma once
// A multicast event. The subscriber list is immutable once shared: a raise holds a reference to the list
// it started with, and any change made while a raise (or a copy of the event) shares it builds a new
// list. So a raise always runs over the subscribers present when it began, in subscription order, and
// survives the event itself being destroyed by a subscriber. Main thread only: the list's reference
// count is a plain integer.

#include "platform/base/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

template <typename... Args> class Event
{
public:
    using Handler = Action<Args...>;

    Event() noexcept = default;
    // A copy shares the subscribers until either side changes.
    Event(const Event& other) noexcept : m_list(other.m_list) { Retain(m_list); }
    Event(Event&& other) noexcept : m_list(std::exchange(other.m_list, nullptr)) {}
    Event& operator=(const Event& other) noexcept
    {
        Retain(other.m_list);
        Release(std::exchange(m_list, other.m_list));
        return *this;
    }
    Event& operator=(Event&& other) noexcept
    {
        if (this != &other)
            Release(std::exchange(m_list, std::exchange(other.m_list, nullptr)));
        return *this;
    }
    ~Event() { Release(m_list); }

    // Adds a subscriber at the end; a subscriber added twice runs twice. Empty delegates are ignored.
    // Takes effect from the next raise.
    void Subscribe(Handler handler)
    {
        if (!handler)
            return;
        List& list = Writable(1);
        list.handlers.push_back(std::move(handler));
    }
    Event& operator+=(Handler handler)
    {
        Subscribe(std::move(handler));
        return *this;
    }

    // Removes the most recently added subscriber equal to handler; does nothing when there is none.
    // Takes effect from the next raise.
    void Unsubscribe(const Handler& handler)
    {
        if (!m_list || !handler)
            return;
        const auto& current = m_list->handlers;
        auto last = std::find(current.rbegin(), current.rend(), handler);
        if (last == current.rend())
            return;
        const std::size_t index = static_cast<std::size_t>(current.rend() - last) - 1;
        if (Writable(0, index).handlers.empty())
            Clear();
    }
    Event& operator-=(const Handler& handler)
    {
        Unsubscribe(handler);
        return *this;
    }

    // Calls every subscriber present when the raise began, in subscription order, skipping those whose
    // object is gone. A subscriber that throws ends the raise; the exception reaches the caller.
    void Invoke(Args... args) const { Raise(args...); }
    void operator()(Args... args) const { Raise(args...); }

    // Subscriptions, counting any whose object is gone but that were not yet dropped.
    std::size_t Count() const noexcept { return m_list ? m_list->handlers.size() : 0; }
    bool Empty() const noexcept { return Count() == 0; }

    // Removes every subscriber; a raise in progress finishes its own list.
    void Clear() noexcept { Release(std::exchange(m_list, nullptr)); }

private:
    struct List
    {
        std::size_t refs = 1;
        std::vector<Handler> handlers;
    };

    static void Retain(List* list) noexcept
    {
        if (list)
            ++list->refs;
    }
    static void Release(List* list) noexcept
    {
        if (list && --list->refs == 0)
            delete list;
    }

    // The list to change, unshared. Subscribers whose object is gone are dropped on the way, as is the
    // one at index skip (when given). When the current list is shared it is copied, leaving the raise
    // that holds it untouched; extra is the room to reserve for additions.
    List& Writable(std::size_t extra, std::size_t skip = static_cast<std::size_t>(-1))
    {
        if (m_list && m_list->refs == 1) {
            auto& handlers = m_list->handlers;
            if (skip < handlers.size())
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(skip));
            std::erase_if(handlers, [](const Handler& h) { return !h.IsAlive(); });
            return *m_list;
        }
        auto fresh = std::make_unique<List>();
        if (m_list) {
            const auto& old = m_list->handlers;
            fresh->handlers.reserve(old.size() + extra);
            for (std::size_t i = 0; i < old.size(); ++i) {
                if (i != skip && old[i].IsAlive())
                    fresh->handlers.push_back(old[i]);
            }
        }
        Release(std::exchange(m_list, fresh.release()));
        return *m_list;
    }

    void Raise(std::add_lvalue_reference_t<Args>... args) const
    {
        List* list = m_list;
        if (!list)
            return;
        ++list->refs;
        struct Hold
        {
            List* list;
            ~Hold() { Release(list); }
        } hold{list};
        for (const Handler& handler : list->handlers)
            handler(args...);
    }

    List* m_list = nullptr;
};

} // namespace base
