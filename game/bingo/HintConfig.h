#pragma once

#include "game/bingo/BaseData.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}

// The hint props' settings (remote content "HintConfig.config").
class HintConfig : public BaseData<HintConfig>
{
public:
    HintConfig() = default;

    // Hint props of a new player.
    int32_t StartValue() const noexcept { return startValue; }
    int32_t AdGetValue() const noexcept { return adGetValue; }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    int32_t startValue = 0;
    int32_t adGetValue = 0;
};
