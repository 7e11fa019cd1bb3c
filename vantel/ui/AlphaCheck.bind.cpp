/*
 * Registers the check as a component with its threshold and its material-alpha choice as named
 * fields, so both can differ from image to image.
 */
#include "vantel/ui/AlphaCheck.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void AlphaCheck::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AlphaCheck>("QX.Vantel.UI.AlphaCheck", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("AlphaThreshold", &AlphaCheck::AlphaThreshold)
        .Field("IncludeMaterialAlpha", &AlphaCheck::IncludeMaterialAlpha);
}

} // namespace QX::Vantel::UI
