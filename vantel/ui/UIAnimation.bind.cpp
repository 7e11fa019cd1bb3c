/*
 * Makes UIAnimation known to the type registry, with its AnimationType enum, and to the script
 * layer, where Play goes through a small adapter.
 */
#include "vantel/ui/UIAnimation.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace QX::Vantel::UI {

namespace {

// Play gives the animation back, or nothing for one that gives nothing back.
UIAnimation* PlayForScript(UIAnimation& animation)
{
    // Play's result is only tested for null; the script receives the component itself, typed as
    // UIAnimation.
    return animation.Play() != nullptr ? &animation : nullptr;
}

} // namespace

void UIAnimation::RegisterType(engine::TypeRegistry& registry)
{
    registry.Enum<UI::AnimationType>("QX.Vantel.UI.AnimationType", engine::TypeGroup::Framework,
                                     {{"EnterAnimation", UI::AnimationType::EnterAnimation},
                                      {"ExitAnimation", UI::AnimationType::ExitAnimation},
                                      {"ActivationAnimation", UI::AnimationType::ActivationAnimation},
                                      {"PassivationAnimation", UI::AnimationType::PassivationAnimation}});
    // No Factory here: the constructor is protected, so the type serves as a base for the
    // animation components.
    registry.Type<UIAnimation>("QX.Vantel.UI.UIAnimation", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Field("animationType", &UIAnimation::m_animationType);
}

void UIAnimation::Bind(script::ScriptDomain& domain)
{
    // OnStart and OnEnd return the component, so a script can chain them before Play.
    domain.Bind<UIAnimation>()
        .Method("OnStart", &UIAnimation::OnStart)
        .Method("OnEnd", &UIAnimation::OnEnd)
        .Method("Play", &PlayForScript)
        .Property("AnimationType", &UIAnimation::AnimationType, &UIAnimation::SetAnimationType);
}

} // namespace QX::Vantel::UI
