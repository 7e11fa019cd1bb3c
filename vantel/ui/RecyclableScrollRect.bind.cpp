/*
 * Enters the recycling list in the type registry as a ScrollRect that can be created, with its
 * layout settings as named fields. DataSource is not among them, so code has to supply it, for
 * example through Initialize.
 */
#include "vantel/ui/RecyclableScrollRect.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace QX::Vantel::UI {

void RecyclableScrollRect::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RecyclableScrollRect>("QX.Vantel.UI.RecyclableScrollRect", engine::TypeGroup::Framework)
        .Base<ui::ScrollRect>()
        .Factory()
        .Field("IsGrid", &RecyclableScrollRect::IsGrid)
        .Field("PrototypeCell", &RecyclableScrollRect::PrototypeCell)
        .Field("SelfInitialize", &RecyclableScrollRect::SelfInitialize)
        .Field("Direction", &RecyclableScrollRect::Direction)
        .Field("_segments", &RecyclableScrollRect::_segments);
}

} // namespace QX::Vantel::UI
