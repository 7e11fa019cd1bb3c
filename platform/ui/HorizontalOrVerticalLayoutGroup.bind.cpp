/*
 * Registers the shared base of the stacking groups: a spacing, three pairs of width and height
 * flags, and the reverse flag. It has no factory, whereas the HorizontalLayoutGroup entry has one
 * and names this type as its base. That entry lists no fields itself, so shared settings belong
 * here.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void HorizontalOrVerticalLayoutGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<HorizontalOrVerticalLayoutGroup>("ui.HorizontalOrVerticalLayoutGroup", engine::TypeGroup::EngineCore)
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::m_spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::m_childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::m_childControlHeight)
        .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::m_childScaleWidth)
        .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::m_childScaleHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::m_reverseArrangement);
}

} // namespace ui
