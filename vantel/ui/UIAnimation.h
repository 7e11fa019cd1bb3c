#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "vantel/ui/AnimationActions.h"
#include "vantel/ui/AnimationType.h"
#include "vantel/ui/IAnimation.h"

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::UI {

// The base of the animation components placed on a view's object. The subclass starts its animation in
// Play and reports its beginning and end through RunStartActions and RunEndActions, which run each action
// added so far once.
class UIAnimation : public engine::MonoBehaviour, public IAnimation
{
public:
    UI::AnimationType AnimationType() const noexcept { return m_animationType; }
    void SetAnimationType(UI::AnimationType type) noexcept { m_animationType = type; }

    UIAnimation* OnStart(base::Action<> onStart) final;
    UIAnimation* OnEnd(base::Action<> onEnd) final;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds OnStart, OnEnd and Play for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

protected:
    UIAnimation() = default;

    // Run the start or the end actions added so far, in the order added.
    void RunStartActions() { m_onStart.Run(); }
    void RunEndActions() { m_onEnd.Run(); }

private:
    AnimationActions m_onStart;
    AnimationActions m_onEnd;
    UI::AnimationType m_animationType = UI::AnimationType::EnterAnimation;
};

} // namespace QX::Vantel::UI
