#pragma once

#include "platform/base/Delegate.h"
#include "platform/ui/GuiBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Runtime::Develop {

// The hook through which a host gets immediate-mode GUI passes: OnDraw, when set, runs in each pass.
class DebuggerHelper final : public ui::GuiBehaviour
{
public:
    DebuggerHelper() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    base::Action<> OnDraw;

protected:
    void OnGUI() override;
};

} // namespace QX::Vantel::Runtime::Develop
