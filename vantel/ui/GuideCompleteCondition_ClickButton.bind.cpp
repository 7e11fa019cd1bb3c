/*
 * Registers the button condition so that a stored guide step can create it by name.
 */
#include "vantel/ui/GuideCompleteCondition_ClickButton.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::GuideSystem {

void GuideCompleteCondition_ClickButton::RegisterType(engine::TypeRegistry& registry)
{
    // ButtonPath has to match the name in GuideConditionFields, or the condition codec's Get would
    // skip it.
    registry
        .Type<GuideCompleteCondition_ClickButton>("QX.Vantel.GuideSystem.GuideCompleteCondition_ClickButton",
                                                  engine::TypeGroup::Framework)
        .Base<Runtime::ConditionBase>()
        .Factory()
        .Field("ButtonPath", &GuideCompleteCondition_ClickButton::ButtonPath);
}

} // namespace QX::Vantel::GuideSystem
