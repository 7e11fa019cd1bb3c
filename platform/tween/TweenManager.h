#pragma once
// The live tweens. Root tweens (those not nested in a sequence) are advanced once per frame, after the
// Update phase's task resumptions and before LateUpdate, in the order they were created, each by the
// frame's scaled or unscaled delta; a tween created during that pass first moves in the next frame. A
// root whose target has been destroyed is killed before it moves. Handles name a tween by slot and
// generation, so a handle of a killed tween reads nothing; the memory of killed tweens is released once no
// tween code is running. Engine resets (Loop::Reset) drop every tween without raising callbacks.

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/detail/TweenBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tween {

class TweenManager
{
public:
    // Names one tween: its slot and the slot's generation when it was made.
    struct Handle
    {
        uint32_t slot = detail::TweenBase::kNoSlot;
        uint32_t generation = 0;
        friend bool operator==(const Handle&, const Handle&) = default;
    };

    static TweenManager& Instance();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new tween as a root and gives its handle.
    Handle Add(std::unique_ptr<detail::TweenBase> tween);
    // The tween a handle names, or null once it is killed.
    detail::TweenBase* Resolve(Handle handle) const noexcept;
    // Takes a root tween out of the frame pass so that a sequence can own it. Throws InvalidOperation for a
    // killed, started or already nested tween.
    std::unique_ptr<detail::TweenBase> Adopt(Handle handle);

    // Kills one tween (completing it first when asked): onComplete (if completing), then onKill, then its
    // completion source ends (cancelled unless it completed). False for a nested or already killed tween.
    bool Kill(detail::TweenBase& tween, bool complete);
    // Kills the root tweens whose target is `target`; the number killed.
    int32_t KillTarget(const engine::Object* target, bool complete);
    int32_t KillAll(bool complete);
    // Whether a live root tween has that target; with playingOnly, one that is not paused or complete.
    bool IsTweening(const engine::Object* target, bool playingOnly) const;
    // Root tweens alive (paused and complete-but-kept ones included).
    std::size_t Count() const noexcept { return m_roots.size() - m_holes; }

    // The ease of new tweens and of Ease::Unset; OutQuad unless changed.
    Ease defaultEase() const noexcept { return m_defaultEase; }
    void SetDefaultEase(Ease ease) noexcept { m_defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

    // Runs f (which may run tween code: callbacks, getters, setters) as the manager's own work.
    template <class F> decltype(auto) Run(F&& f)
    {
        Busy busy(*this);
        return f();
    }

    // One frame's pass (the loop's hook).
    void Step();
    // Drops every tween without callbacks (the loop's reset hook).
    void Clear() noexcept;

private:
    struct Slot
    {
        detail::TweenBase* tween = nullptr;
        uint32_t generation = 1;
    };

    // Marks tween code as running, so that killed tweens are only released once it has all returned.
    class Busy
    {
    public:
        explicit Busy(TweenManager& manager) noexcept : m_manager(manager) { ++m_manager.m_depth; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy()
        {
            if (--m_manager.m_depth == 0) {
                m_manager.Bury();
            }
        }

    private:
        TweenManager& m_manager;
    };

    TweenManager();
    void Release(detail::TweenBase& tween) noexcept;
    void RemoveRoot(detail::TweenBase& tween) noexcept;
    void Compact() noexcept;
    void Bury() noexcept;

    std::vector<std::unique_ptr<detail::TweenBase>> m_roots;
    std::size_t m_holes = 0;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
    std::vector<std::unique_ptr<detail::TweenBase>> m_graves;
    int32_t m_depth = 0;
    Ease m_defaultEase = Ease::OutQuad;
};

} // namespace tween
