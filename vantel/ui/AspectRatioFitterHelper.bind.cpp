/*
 * Registers the helper with a factory and no fields, since its input comes from other components
 * on its object.
 */
#include "vantel/ui/AspectRatioFitterHelper.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void AspectRatioFitterHelper::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AspectRatioFitterHelper>("AspectRatioFitterHelper", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace QX::Vantel::UI
