#pragma once

#include "platform/tasks/Task.h"
#include "vantel/core/ModuleBase.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel {

// The replay module: installed like any module, with no behaviour of its own yet.
class ReplayManager final : public ModuleBase<ReplayManager>
{
public:
    ReplayManager() = default;

    int32_t Priority() const noexcept { return 0; }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override { co_return; }
    void InternalDispose(bool) override {}
};

} // namespace QX::Vantel
