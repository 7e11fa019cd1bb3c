/*
 * Owns the root tweens in m_roots and maps handles to them through slots, whose generation goes up
 * when a tween dies so that old handles stop matching. Step moves the roots once per frame; Kill
 * takes one out, raises its callbacks and parks its memory in m_graves. While a Busy is alive, a
 * removed root leaves a null hole in m_roots, so loops over indices stay valid while callbacks
 * add, adopt or kill tweens. When the outermost Busy ends, Bury closes the holes and frees the
 * graves.
 */
#include "platform/tween/TweenManager.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"

namespace tween {

TweenManager& TweenManager::Instance()
{
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager()
{
    engine::Loop::AddFrameHook(engine::FrameHookPoint::AfterUpdate, [this] { Step(); });
    engine::Loop::AddResetHook([this] { Clear(); });
}

TweenManager::Handle TweenManager::Add(std::unique_ptr<detail::TweenBase> tween)
{
    if (tween == nullptr) {
        throw base::ArgumentNullException("tween");
    }
    uint32_t slot = 0;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    m_slots[slot].tween = tween.get();
    tween->slot = slot;
    tween->rootIndex = static_cast<uint32_t>(m_roots.size());
    m_roots.push_back(std::move(tween));
    return Handle{slot, m_slots[slot].generation};
}

detail::TweenBase* TweenManager::Resolve(Handle handle) const noexcept
{
    if (handle.slot >= m_slots.size()) {
        return nullptr;
    }
    const Slot& slot = m_slots[handle.slot];
    // A reused slot has a newer generation: a handle {3, 1} reads null once slot 3 has moved on to
    // generation 2.
    return slot.generation == handle.generation ? slot.tween : nullptr;
}

std::unique_ptr<detail::TweenBase> TweenManager::Adopt(Handle handle)
{
    detail::TweenBase* tween = Resolve(handle);
    if (tween == nullptr) {
        throw base::InvalidOperationException("The tween has been killed.");
    }
    if (tween->nested) {
        throw base::InvalidOperationException("The tween is already nested in a sequence.");
    }
    if (tween->begun) {
        throw base::InvalidOperationException("A tween that has started cannot be nested in a sequence.");
    }
    // The slot is left alone, so existing handles still find the tween once a sequence owns it.
    std::unique_ptr<detail::TweenBase> taken = std::move(m_roots[tween->rootIndex]);
    ++m_holes;
    tween->rootIndex = detail::TweenBase::kNoSlot;
    // During a pass the hole stays, since closing it would shift the roots under the running loop.
    if (m_depth == 0) {
        Compact();
    }
    return taken;
}

// Nested tweens go with their sequence: they lose their slots and are marked killed, and those not
// complete have their completion cancelled, but no kill callback is raised for them here.
void TweenManager::Release(detail::TweenBase& tween) noexcept
{
    auto free = [this](detail::TweenBase& t) {
        if (t.slot < m_slots.size() && m_slots[t.slot].tween == &t) {
            m_slots[t.slot].tween = nullptr;
            ++m_slots[t.slot].generation;
            m_free.push_back(t.slot);
        }
        t.slot = detail::TweenBase::kNoSlot;
    };
    free(tween);
    tween.ForEachNested([&free](detail::TweenBase& nested) {
        free(nested);
        nested.killed = true;
        if (!nested.complete) {
            nested.CancelCompletion();
        }
    });
}

void TweenManager::RemoveRoot(detail::TweenBase& tween) noexcept
{
    if (tween.rootIndex < m_roots.size() && m_roots[tween.rootIndex].get() == &tween) {
        // Moved to the graves rather than destroyed, because Kill still uses the tween to raise
        // its callbacks.
        m_graves.push_back(std::move(m_roots[tween.rootIndex]));
        ++m_holes;
    }
    tween.rootIndex = detail::TweenBase::kNoSlot;
}

void TweenManager::Compact() noexcept
{
    if (m_holes == 0) {
        return;
    }
    std::size_t write = 0;
    for (std::size_t read = 0; read < m_roots.size(); ++read) {
        if (m_roots[read] != nullptr) {
            // Survivors keep their order and learn their new index: with roots A, null, C, the
            // last moves from 2 to 1 and the list shrinks to 2.
            m_roots[read]->rootIndex = static_cast<uint32_t>(write);
            if (write != read) {
                m_roots[write] = std::move(m_roots[read]);
            }
            ++write;
        }
    }
    m_roots.resize(write);
    m_holes = 0;
}

void TweenManager::Bury() noexcept
{
    Compact();
    // Moved out first: a destructor may not come back here, but the list must not change under it.
    std::vector<std::unique_ptr<detail::TweenBase>> graves = std::move(m_graves);
    graves.clear();
}

bool TweenManager::Kill(detail::TweenBase& tween, bool complete)
{
    if (tween.killed || tween.nested) {
        return false;
    }
    Busy busy(*this);
    // A tween whose target is gone is not finished first, so that its end value is not written to
    // a destroyed object.
    if (complete && !tween.complete && !tween.TargetGone()) {
        tween.Finish();
        // A callback in Finish may have killed the tween, and that inner call has done the rest.
        if (tween.killed) {
            return true;
        }
    }
    tween.killed = true;
    tween.playing = false;
    // Removed before the callback runs, so handles read the tween as gone and a Kill from inside
    // onKill does nothing.
    RemoveRoot(tween);
    Release(tween);
    const bool completed = tween.complete;
    tween.RaiseKill();
    if (!completed) {
        tween.CancelCompletion();
    }
    return true;
}

int32_t TweenManager::KillTarget(const engine::Object* target, bool complete)
{
    if (target == nullptr) {
        return 0;
    }
    Busy busy(*this);
    int32_t killed = 0;
    // Tweens added by callbacks land past this count and are left alone.
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenBase* tween = m_roots[i].get();
        if (tween != nullptr && tween->hasTarget && tween->target == target && Kill(*tween, complete)) {
            ++killed;
        }
    }
    return killed;
}

int32_t TweenManager::KillAll(bool complete)
{
    Busy busy(*this);
    int32_t killed = 0;
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (detail::TweenBase* tween = m_roots[i].get(); tween != nullptr && Kill(*tween, complete)) {
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const engine::Object* target, bool playingOnly) const
{
    if (target == nullptr) {
        return false;
    }
    for (const auto& tween : m_roots) {
        if (tween != nullptr && !tween->killed && tween->hasTarget && tween->target == target &&
            (!playingOnly || (tween->playing && !tween->complete))) {
            return true;
        }
    }
    return false;
}

void TweenManager::Step()
{
    Busy busy(*this);
    const double scaled = static_cast<double>(engine::Time::deltaTime());
    const double unscaled = static_cast<double>(engine::Time::unscaledDeltaTime());
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenBase* tween = m_roots[i].get();
        if (tween == nullptr || tween->killed) {
            continue;
        }
        if (tween->TargetGone()) {
            Kill(*tween, false);
            continue;
        }
        if (!tween->playing || tween->complete) {
            continue;
        }
        tween->MoveTo(tween->playhead + (tween->unscaled ? unscaled : scaled), false);
        // A callback in the move may have killed the tween; its memory is still there because Bury
        // waits for the outermost Busy.
        if (!tween->killed && tween->complete && tween->autoKill) {
            Kill(*tween, false);
        }
    }
}

void TweenManager::Clear() noexcept
{
    m_graves.clear();
    m_roots.clear();
    m_holes = 0;
    m_free.clear();
    // The slots are kept and their generations raised; emptying the list would restart them at 1,
    // and an old handle could match a new tween.
    for (uint32_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i].tween = nullptr;
        ++m_slots[i].generation;
        m_free.push_back(i);
    }
    m_depth = 0;
    m_defaultEase = Ease::OutQuad;
}

} // namespace tween
