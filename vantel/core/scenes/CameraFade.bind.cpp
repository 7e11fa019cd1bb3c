#include "vantel/core/scenes/CameraFade.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RegisterTypes.h"

namespace QX::Vantel {

void CameraFade::RegisterType(engine::TypeRegistry& registry)
{
    // The overlay's base belongs to the user-interface types, which register once and first.
    ui::RegisterTypes(registry);
    registry.Type<CameraFade>("QX.Vantel.CameraFade", engine::TypeGroup::Framework).Base<ui::GuiBehaviour>().Factory();
}

} // namespace QX::Vantel
