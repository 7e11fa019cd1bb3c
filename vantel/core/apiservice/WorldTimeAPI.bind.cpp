/*
 * Registers the clock component under its plain name, with MonoBehaviour as its base.
 */
#include "vantel/core/apiservice/WorldTimeAPI.h"

#include "platform/engine/TypeRegistry.h"

void WorldTimeAPI::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<WorldTimeAPI>("WorldTimeAPI", engine::TypeGroup::Game).Base<engine::MonoBehaviour>().Factory();
}
