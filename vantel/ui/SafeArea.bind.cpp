/*
 * Enters the safe-area behaviour in the type registry with its two axis switches and its logging
 * flag; the last-applied state is not listed.
 */
#include "vantel/ui/SafeArea.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel {

void SafeArea::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<SafeArea>("QX.Vantel.SafeArea", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("ConformX", &SafeArea::ConformX)
        .Field("ConformY", &SafeArea::ConformY)
        .Field("Logging", &SafeArea::Logging);
}

} // namespace QX::Vantel
