/*
 * Describes the component to the engine's type registry: its base, a factory and three fields by
 * name. m_highlighted is not among them, so it stays private runtime state.
 */
#include "vantel/ui/GuideHeightLightComponent.h"

#include "platform/engine/TypeRegistry.h"

void GuideHeightLightComponent::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<GuideHeightLightComponent>("GuideHeightLightComponent", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("order", &GuideHeightLightComponent::order)
        .Field("status", &GuideHeightLightComponent::status)
        .Field("RunGuide", &GuideHeightLightComponent::RunGuide);
}
