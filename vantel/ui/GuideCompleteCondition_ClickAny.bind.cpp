/*
 * Registers the condition as a creatable type over ConditionBase, so that a stored guide step can
 * name it; it has no fields to store.
 */
#include "vantel/ui/GuideCompleteCondition_ClickAny.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::GuideSystem {

void GuideCompleteCondition_ClickAny::RegisterType(engine::TypeRegistry& registry)
{
    registry
        .Type<GuideCompleteCondition_ClickAny>("QX.Vantel.GuideSystem.GuideCompleteCondition_ClickAny",
                                               engine::TypeGroup::Framework)
        .Base<Runtime::ConditionBase>()
        .Factory();
}

} // namespace QX::Vantel::GuideSystem
