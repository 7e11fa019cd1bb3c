#pragma once

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class TypeRegistry;
}

namespace LuckyWheel {

// The wheel scene's placeholder component; it does nothing.
class LuckyWheelMamager : public engine::MonoBehaviour
{
public:
    LuckyWheelMamager() = default;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace LuckyWheel
