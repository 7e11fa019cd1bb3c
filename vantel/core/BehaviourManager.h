#pragma once
// The frame dispatcher. Its three passes run from the host's update, fixed-update and late-update events
// over the components in ascending priority. A pass walks positions 0, 1, ... while the position is below
// the list's current length, read again before each step, so components added or removed during a pass
// shift what the pass calls next: one sorted in after the current position is called in the same pass,
// one sorted in at or before it calls the current component again, one removed at or before it skips the
// component that moves into its place. A hook that throws ends the pass. Main thread only.

#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "vantel/core/BehaviourExtend.h"
#include "vantel/core/ModuleBase.h"

#include <cstdint>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel {

class BehaviourManager final : public ModuleBase<BehaviourManager>
{
public:
    BehaviourManager() = default;

    // Adds ex and sorts the list by Compare; an entry already present (or null) is not added again.
    void Add(BehaviourExtend* ex);
    // Removes ex when present.
    void Remove(BehaviourExtend* ex);
    // 1 when m1's priority is greater, -1 when smaller, 0 when equal.
    static int32_t Compare(const BehaviourExtend& m1, const BehaviourExtend& m2);

    static void RegisterType(engine::TypeRegistry& registry);

    // Tests: forgets the components and subscribes the passes to the host's events again (a host reset
    // drops them).
    static void Reset();

protected:
    // Subscribes the passes to the host's frame events and completes at once.
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override;
    // Unsubscribes the passes and forgets every component.
    void InternalDispose(bool disposing) override;

private:
    void Subscribe();
    void Unsubscribe();
    void UpdatePass();
    void FixedUpdatePass();
    void LateUpdatePass();
    template <class Hook> void Pass(Hook hook);

    // Sorted by ascending priority; a component dropped without its OnDestroy reads empty and is skipped.
    std::vector<engine::Ref<BehaviourExtend>> mScripts;
};

} // namespace QX::Vantel
