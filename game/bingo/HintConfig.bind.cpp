/*
 * Registers the hint settings with the engine; being a static member, the function can take the
 * addresses of the private fields.
 */
#include "game/bingo/HintConfig.h"

#include "platform/engine/TypeRegistry.h"

void HintConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<HintConfig>("HintConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("startValue", &HintConfig::startValue)
        .Field("adGetValue", &HintConfig::adGetValue);
}
