/*
 * Enters the overlay component in the type registry with its base class and a factory.
 */
#include "platform/sdk/AdOverlay.h"

#include "platform/engine/TypeRegistry.h"

namespace sdk {

void AdOverlay::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AdOverlay>("sdk.AdOverlay", engine::TypeGroup::EngineCore).Base<engine::MonoBehaviour>().Factory();
}

} // namespace sdk
