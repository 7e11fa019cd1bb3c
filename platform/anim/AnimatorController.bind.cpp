/*
 * Enters the controller class and its two enums in the type registry under the names given as
 * strings. The name and value pairs are written out by hand, so an enumerator added in the header
 * needs its own entry here. Nothing is stored in this code; the result is whatever the registry
 * keeps.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void AnimatorController::RegisterType(TypeRegistry& registry)
{
    // Base is set but no Factory, unlike ParticleSystem: the constructor is private and new
    // controllers come from Create.
    registry.Type<AnimatorController>("engine.AnimatorController", TypeGroup::EngineCore).Base<Object>();
    registry.Enum<AnimatorControllerParameterType>("engine.AnimatorControllerParameterType", TypeGroup::EngineCore,
                                                   {{"Float", AnimatorControllerParameterType::Float},
                                                    {"Int", AnimatorControllerParameterType::Int},
                                                    {"Bool", AnimatorControllerParameterType::Bool},
                                                    {"Trigger", AnimatorControllerParameterType::Trigger}});
    registry.Enum<AnimatorConditionMode>("engine.AnimatorConditionMode", TypeGroup::EngineCore,
                                         {{"If", AnimatorConditionMode::If},
                                          {"IfNot", AnimatorConditionMode::IfNot},
                                          {"Greater", AnimatorConditionMode::Greater},
                                          {"Less", AnimatorConditionMode::Less},
                                          {"Equals", AnimatorConditionMode::Equals},
                                          {"NotEqual", AnimatorConditionMode::NotEqual}});
}

} // namespace engine
