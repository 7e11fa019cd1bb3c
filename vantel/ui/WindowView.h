#pragma once

#include "vantel/ui/IUIViewGroup.h"
#include "vantel/ui/IWindowView.h"
#include "vantel/ui/UIView.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// A view that also owns an activation and a passivation animation and adopts child views.
class WindowView : public UIView, public IWindowView, public IUIViewGroup
{
public:
    WindowView() = default;

    IAnimation* ActivationAnimation() const override { return m_activationAnimation.get(); }
    void SetActivationAnimation(AnimationHandle animation) override { m_activationAnimation = std::move(animation); }
    IAnimation* PassivationAnimation() const override { return m_passivationAnimation.get(); }
    void SetPassivationAnimation(AnimationHandle animation) override { m_passivationAnimation = std::move(animation); }

    // Parents the child's rectangle transform to this view's transform, on this object's render layer,
    // keeping its world placement only with worldPositionStays. Nothing for a missing view or rectangle
    // transform, or a child that is this view's already.
    void AddView(IUIView* view, bool worldPositionStays = false) override;
    // As above (world placement not kept); then, also for a child that was this view's already, calls
    // layout (when given) with the child's rectangle transform.
    void AddView(IUIView* view, UILayout layout) override;
    // Moves a child of this view to the scene root.
    void RemoveView(IUIView* view, bool worldPositionStays = false) override;

    static void RegisterType(engine::TypeRegistry& registry);

private:
    AnimationHandle m_activationAnimation;
    AnimationHandle m_passivationAnimation;
};

} // namespace QX::Vantel::UI
