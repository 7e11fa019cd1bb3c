/*
 * Keeps a priority-sorted list of components and calls their hooks from the host's frame events.
 * Components enter and leave through Add and Remove, while initialisation and disposal connect and
 * disconnect the three passes. The passes share one loop, Pass, and differ only in the hook they
 * hand it.
 */
#include "vantel/core/BehaviourManager.h"

#include "platform/base/Delegate.h"
#include "vantel/core/ApplicationManager.h"

#include <algorithm>

namespace QX::Vantel {

void BehaviourManager::Add(BehaviourExtend* ex)
{
    if (ex == nullptr) {
        return;
    }
    // Components dropped without their OnDestroy (an engine reset) leave empty entries behind.
    std::erase_if(mScripts, [](const engine::Ref<BehaviourExtend>& entry) { return !entry; });
    const bool present = std::any_of(mScripts.begin(), mScripts.end(),
                                     [ex](const engine::Ref<BehaviourExtend>& entry) { return entry.get() == ex; });
    if (present) {
        return;
    }
    mScripts.emplace_back(ex);
    // The stable sort keeps components of equal priority in the order they joined: with a and b at
    // 1, adding c at 0 gives c, a, b. Compare dereferences both entries, which relies on the empty
    // ones having been erased above.
    std::stable_sort(mScripts.begin(), mScripts.end(),
                     [](const engine::Ref<BehaviourExtend>& a, const engine::Ref<BehaviourExtend>& b) {
                         return Compare(*a, *b) < 0;
                     });
}

void BehaviourManager::Remove(BehaviourExtend* ex)
{
    const auto found = std::find_if(mScripts.begin(), mScripts.end(),
                                    [ex](const engine::Ref<BehaviourExtend>& entry) { return entry.get() == ex; });
    if (found != mScripts.end()) {
        mScripts.erase(found);
    }
}

int32_t BehaviourManager::Compare(const BehaviourExtend& m1, const BehaviourExtend& m2)
{
    if (m1.priority > m2.priority) {
        return 1;
    }
    return m1.priority < m2.priority ? -1 : 0;
}

void BehaviourManager::Reset()
{
    BehaviourManager& manager = *Get();
    manager.mScripts.clear();
    // Unsubscribing first leaves one subscription per pass, whether or not the host's events were
    // reset before.
    manager.Unsubscribe();
    manager.Subscribe();
}

tasks::Task<void> BehaviourManager::InternalInitAsync()
{
    Subscribe();
    co_return;
}

void BehaviourManager::InternalDispose(bool)
{
    Unsubscribe();
    mScripts.clear();
}

void BehaviourManager::Subscribe()
{
    ApplicationManager::OnUpdate().Subscribe({this, &BehaviourManager::UpdatePass});
    ApplicationManager::OnFixedUpdate().Subscribe({this, &BehaviourManager::FixedUpdatePass});
    ApplicationManager::OnLateUpdate().Subscribe({this, &BehaviourManager::LateUpdatePass});
}

// Names the same object and method pairs as Subscribe, so the two lists must be changed together.
void BehaviourManager::Unsubscribe()
{
    ApplicationManager::OnUpdate().Unsubscribe({this, &BehaviourManager::UpdatePass});
    ApplicationManager::OnFixedUpdate().Unsubscribe({this, &BehaviourManager::FixedUpdatePass});
    ApplicationManager::OnLateUpdate().Unsubscribe({this, &BehaviourManager::LateUpdatePass});
}

// Takes a pointer to a virtual member, so the call reaches the component's override. The hooks are
// protected; BehaviourExtend's friend declaration gives access.
template <class Hook> void BehaviourManager::Pass(Hook hook)
{
    // Walks by index because a hook may add or remove components, which would invalidate vector
    // iterators.
    for (std::size_t position = 0; position < mScripts.size(); ++position) {
        // The entry is read anew at each position; the hook may change the list.
        if (BehaviourExtend* ex = mScripts[position].get()) {
            (ex->*hook)();
        }
    }
}

void BehaviourManager::UpdatePass()
{
    Pass(&BehaviourExtend::OnUpdate);
}

void BehaviourManager::FixedUpdatePass()
{
    Pass(&BehaviourExtend::OnFixedUpdate);
}

void BehaviourManager::LateUpdatePass()
{
    Pass(&BehaviourExtend::OnLateUpdate);
}

} // namespace QX::Vantel
