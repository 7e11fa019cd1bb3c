#pragma once

#include "platform/tasks/Task.h"
#include "vantel/core/ModuleBase.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel {

// The memory module: a place for releasing memory between application statuses, which so far never
// needs to release anything.
class MemoryManager final : public ModuleBase<MemoryManager>
{
public:
    MemoryManager() = default;

    // Always false.
    static bool NeedReleaseMemory() { return false; }
    // Do nothing.
    static void FreeMemory() {}
    static void FreeHeapMemory() {}

    int32_t Priority() const noexcept { return 0; }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override { co_return; }
    void InternalDispose(bool) override {}
};

} // namespace QX::Vantel
