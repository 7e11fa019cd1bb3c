#pragma once

#include <cstdint>
#include <memory>

namespace tasks {

namespace detail {
class CancelState;
}

// A callback registered on a cancellation token. Disposing it (or destroying it) withdraws the callback
// if it has not run yet; disposing twice does nothing.
class CancellationTokenRegistration
{
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose() noexcept
    {
        if (m_id != 0) {
            Withdraw();
        }
    }

private:
    friend class CancellationToken;
    void Withdraw() noexcept;
    CancellationTokenRegistration(std::weak_ptr<detail::CancelState> state, uint64_t id) noexcept
        : m_state(std::move(state)), m_id(id)
    {
    }

    std::weak_ptr<detail::CancelState> m_state;
    uint64_t m_id = 0;
};

} // namespace tasks
