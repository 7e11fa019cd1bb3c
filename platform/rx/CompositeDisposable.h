#pragma once

#include "platform/rx/Disposable.h"

#include <cstddef>
#include <vector>

namespace rx {

// A group of subscriptions ended together: by Dispose, or when the group is destroyed.
class CompositeDisposable
{
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    // Adds a subscription; once the group is disposed, what is added is disposed at once.
    void Add(Disposable disposable);
    // Disposes every member in the order they were added; idempotent.
    void Dispose() noexcept;
    bool IsDisposed() const noexcept { return m_disposed; }
    std::size_t Count() const noexcept { return m_members.size(); }

private:
    std::vector<Disposable> m_members;
    bool m_disposed = false;
};

} // namespace rx
