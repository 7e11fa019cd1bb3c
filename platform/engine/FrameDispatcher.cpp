/*
 * Keeps behaviours in four lists and calls them frame by frame: Enable puts one in the start queue
 * or, once started, in the lists its callbacks need; RunStarts moves it from the queue to those
 * lists, and the other Run methods walk them. Each behaviour stores its own slot per list in
 * m_listIndex, with -1 for none, so Add and Remove need no search. While a list's running count is
 * above zero, removal only empties slots, and Compact closes them afterwards. RunStarts has to
 * come before a frame's other passes for newcomers to take part in them.
 */
#include "platform/engine/FrameDispatcher.h"

#include "platform/engine/Debug.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {

FrameDispatcher& FrameDispatcher::Instance()
{
    static FrameDispatcher dispatcher;
    return dispatcher;
}

// Takes the exception caught by Call or RunList. Being noexcept, it would end the process through
// std::terminate if anything got out, hence the catch-all.
void FrameDispatcher::LogFailure(std::exception_ptr failure) noexcept
{
    try {
        Debug::LogException(failure);
    } catch (...) {
        // A failing log must not take the frame down with it.
    }
}

// A slot of 0 or more means the behaviour is already in this list, so a repeated add changes
// nothing. The new slot is the size before the push: with three items it is 3.
void FrameDispatcher::Add(ListId id, MonoBehaviour& behaviour)
{
    int32_t& index = behaviour.m_listIndex[id];
    if (index >= 0) {
        return;
    }
    List& list = m_lists[id];
    index = static_cast<int32_t>(list.items.size());
    list.items.push_back(&behaviour);
}

void FrameDispatcher::Remove(ListId id, MonoBehaviour& behaviour) noexcept
{
    int32_t& index = behaviour.m_listIndex[id];
    if (index < 0) {
        return;
    }
    List& list = m_lists[id];
    // Emptying the slot instead of erasing it keeps the indexes stored in later behaviours right:
    // taking B out of [A, B, C] leaves C at 2.
    list.items[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    ++list.holes;
    // Outside a pass, close the holes once they are a good share of the list, keeping removal O(1)
    // amortised when many behaviours go at once.
    if (list.running == 0 && list.holes * 2 > list.items.size()) {
        // With four items, two holes give 4 > 4 and wait; a third gives 6 > 4 and closes them.
        Compact(id);
    }
}

void FrameDispatcher::Compact(ListId id) noexcept
{
    List& list = m_lists[id];
    if (list.holes == 0) {
        return;
    }
    // The write position never passes the read position, so entries move down in place and keep
    // their order. [A, null, C] becomes [A, C], and C's stored index goes from 2 to 1.
    std::size_t write = 0;
    for (MonoBehaviour* behaviour : list.items) {
        if (behaviour != nullptr) {
            behaviour->m_listIndex[id] = static_cast<int32_t>(write);
            list.items[write++] = behaviour;
        }
    }
    list.items.resize(write);
    list.holes = 0;
}

void FrameDispatcher::AddToFrameLists(MonoBehaviour& behaviour)
{
    const FrameCallbacks callbacks = behaviour.m_callbacks;
    if (callbacks.fixedUpdate) {
        Add(kFixedList, behaviour);
    }
    if (callbacks.update) {
        Add(kUpdateList, behaviour);
    }
    if (callbacks.lateUpdate) {
        Add(kLateList, behaviour);
    }
}

void FrameDispatcher::Enable(MonoBehaviour& behaviour)
{
    // A behaviour that has had its Start skips the queue when it is enabled again, so Start is not
    // repeated.
    if (behaviour.m_started) {
        AddToFrameLists(behaviour);
    } else {
        Add(kStartList, behaviour);
    }
}

void FrameDispatcher::Disable(MonoBehaviour& behaviour)
{
    // Covers the start queue as well as the frame lists, since Remove ignores a list the behaviour
    // is not in.
    for (std::size_t id = 0; id < 4; ++id) {
        Remove(static_cast<ListId>(id), behaviour);
    }
}

template <class F> void FrameDispatcher::RunList(ListId id, F&& call)
{
    List& list = m_lists[id];
    ++list.running;
    // Taken once, so entries a callback appends lie beyond the end of this pass. Items are still
    // read by index each time, because an append may move the vector's storage.
    const std::size_t count = list.items.size();
    constexpr std::size_t kPrefetchAhead = 8;
    for (std::size_t i = 0; i < count; ++i) {
        // Behaviours live apart from each other in memory: fetch a few ahead so the virtual call waits less.
        if (i + kPrefetchAhead < count) {
            __builtin_prefetch(list.items[i + kPrefetchAhead]);
        }
        // Behaviours due for destruction have left the lists already, so a hole is the only check.
        MonoBehaviour* behaviour = list.items[i];
        if (behaviour == nullptr) {
            continue;
        }
        try {
            call(*behaviour);
        } catch (...) {
            LogFailure(std::current_exception());
        }
    }
    // A count and not a flag: a pass nested in another on the same list leaves the compaction to
    // the outermost one.
    if (--list.running == 0) {
        Compact(id);
    }
}

void FrameDispatcher::RunStarts()
{
    List& queue = m_lists[kStartList];
    // Keeps Remove below from compacting the queue while i points into it.
    ++queue.running;
    // The queue may grow during the pass; newcomers start in this same pass.
    for (std::size_t i = 0; i < queue.items.size(); ++i) {
        MonoBehaviour* behaviour = queue.items[i];
        if (behaviour == nullptr) {
            continue;
        }
        // The order matters: leaving the queue and joining the frame lists come before Start, so a
        // Start that disables its own behaviour takes it out of those lists again. A Start that
        // throws is logged and still counts as done.
        Remove(kStartList, *behaviour);
        behaviour->m_started = true;
        AddToFrameLists(*behaviour);
        Call(*behaviour, [](MonoBehaviour& b) { b.Start(); });
    }
    if (--queue.running == 0) {
        Compact(kStartList);
    }
}

void FrameDispatcher::RunFixedUpdate()
{
    RunList(kFixedList, [](MonoBehaviour& b) { b.FixedUpdate(); });
}

void FrameDispatcher::RunUpdate()
{
    RunList(kUpdateList, [](MonoBehaviour& b) { b.Update(); });
}

void FrameDispatcher::RunLateUpdate()
{
    RunList(kLateList, [](MonoBehaviour& b) { b.LateUpdate(); });
}

template <class F> void FrameDispatcher::SendToLive(F&& call)
{
    // Targets are chosen before the first callback, and the references read empty for those
    // destroyed since. One that is merely disabled by an earlier callback still gets its call.
    std::vector<Ref<MonoBehaviour>> targets;
    for (MonoBehaviour* behaviour : Object::FindObjectsOfType<MonoBehaviour>()) {
        if (behaviour->m_live) {
            targets.emplace_back(behaviour);
        }
    }
    for (const Ref<MonoBehaviour>& target : targets) {
        if (MonoBehaviour* behaviour = target.get()) {
            Call(*behaviour, call);
        }
    }
}

void FrameDispatcher::SendApplicationQuit()
{
    SendToLive([](MonoBehaviour& b) { b.OnApplicationQuit(); });
}

void FrameDispatcher::SendApplicationPause(bool paused)
{
    SendToLive([paused](MonoBehaviour& b) { b.OnApplicationPause(paused); });
}

void FrameDispatcher::SendApplicationFocus(bool focused)
{
    SendToLive([focused](MonoBehaviour& b) { b.OnApplicationFocus(focused); });
}

void FrameDispatcher::Reset() noexcept
{
    for (List& list : m_lists) {
        for (MonoBehaviour* behaviour : list.items) {
            if (behaviour != nullptr) {
                // Clears the slots for all lists at once, so a behaviour that outlives the reset
                // can be added again.
                behaviour->m_listIndex.fill(-1);
            }
        }
        list.items.clear();
        list.holes = 0;
        list.running = 0;
    }
}

} // namespace engine
