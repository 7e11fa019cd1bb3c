/*
 * Registers the component under its namespace-qualified name, with a factory but no fields, since
 * the class declares no data.
 */
#include "game/bingo/LuckyWheelMamager.h"

#include "platform/engine/TypeRegistry.h"

namespace LuckyWheel {

void LuckyWheelMamager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<LuckyWheelMamager>("LuckyWheel.LuckyWheelMamager", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace LuckyWheel
