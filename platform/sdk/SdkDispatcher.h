#pragma once
// Carries the stand-ins' callbacks to the main thread, never inside the call that caused them: a callback
// posted in one frame runs in a later frame, once its delay has passed on real time (the time scale does
// not slow it), after the frame's Update. Callbacks due in the same frame run in the order of their due
// times, then of posting. A callback that throws is logged and the others still run. Also gathers the
// stand-ins' own resets, which the engine's Reset runs. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace sdk {

class SdkDispatcher
{
public:
    static SdkDispatcher& Instance();

    SdkDispatcher(const SdkDispatcher&) = delete;
    SdkDispatcher& operator=(const SdkDispatcher&) = delete;

    // Runs callback `delaySeconds` of real time from now, in the next frame at the earliest; gives an id
    // for Cancel.
    uint64_t Post(double delaySeconds, std::function<void()> callback);
    // Drops a callback that has not run yet; false when it had run or was unknown.
    bool Cancel(uint64_t id);
    std::size_t PendingCount() const noexcept { return m_pending.size(); }

    // Adds work for the engine's Reset (Loop::Reset): a stand-in forgets its state there.
    void AddReset(std::function<void()> reset);

private:
    struct Pending
    {
        uint64_t id;
        int64_t postedFrame;
        double due;
        std::function<void()> callback;
    };

    SdkDispatcher();
    void RunDue();
    void ResetAll();

    std::vector<Pending> m_pending;
    std::vector<std::function<void()>> m_resets;
    uint64_t m_nextId = 1;
};

} // namespace sdk
