#pragma once
// The per-frame callback lists. A behaviour that is enabled and active sits in the start queue until its
// Start has run, then in the fixed / update / late lists its type needs. Removal leaves a hole that is
// closed after the pass, so a pass never skips or repeats an entry; entries added during a pass wait for
// the next one (the start queue runs its newcomers in the same pass, so they start before any Update).

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

namespace engine {

class MonoBehaviour;

class FrameDispatcher
{
public:
    static FrameDispatcher& Instance();

    // The behaviour became enabled and active / stopped being so.
    void Enable(MonoBehaviour& behaviour);
    void Disable(MonoBehaviour& behaviour);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // Runs f(behaviour) and logs anything it throws, so one failing callback never stops the frame.
    template <class F> static void Call(MonoBehaviour& behaviour, F&& f) noexcept
    {
        try {
            f(behaviour);
        } catch (...) {
            LogFailure(std::current_exception());
        }
    }
    static void LogFailure(std::exception_ptr failure) noexcept;

    // OnApplicationQuit / OnApplicationPause / OnApplicationFocus on every enabled behaviour of an active
    // object in the loaded scenes (a snapshot: ones destroyed meanwhile are skipped).
    static void SendApplicationQuit();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);

    // Behaviours that the Update pass calls (tests check that others cost nothing).
    std::size_t UpdateCount() const noexcept { return m_lists[kUpdateList].items.size() - m_lists[kUpdateList].holes; }
    // Forgets every entry (the objects are being torn down).
    void Reset() noexcept;

private:
    enum ListId : std::size_t
    {
        kStartList = 0,
        kFixedList = 1,
        kUpdateList = 2,
        kLateList = 3,
    };
    struct List
    {
        std::vector<MonoBehaviour*> items;
        std::size_t holes = 0;
        int running = 0;
    };

    FrameDispatcher() = default;
    void Add(ListId id, MonoBehaviour& behaviour);
    void Remove(ListId id, MonoBehaviour& behaviour) noexcept;
    void Compact(ListId id) noexcept;
    void AddToFrameLists(MonoBehaviour& behaviour);
    template <class F> void RunList(ListId id, F&& call);
    template <class F> static void SendToLive(F&& call);

    List m_lists[4];
};

} // namespace engine
