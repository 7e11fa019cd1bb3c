#pragma once
// A view: a component that wraps one scene object of the user interface. Its visibility is the object's
// own active flag; its alpha and interactable flag are those of the canvas group on the same object.
// Every accessor but the animation ones first tests whether the component is still there: on a destroyed
// one getters give null, false or 0 and setters do nothing.

#include "platform/engine/Ref.h"
#include "platform/ui/UIBehaviour.h"
#include "vantel/ui/AnimationHandle.h"
#include "vantel/ui/IUIView.h"

#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class UIView : public ui::UIBehaviour, public IUIView
{
public:
    UIView() = default;

    std::string Name() const override;
    void SetName(std::string name) override;
    virtual engine::Transform* Parent() const;
    engine::GameObject* Owner() const override;
    engine::Transform* Transform() const override;
    // Looked up on first use and kept (added when the object has none).
    ui::RectTransform* RectTransform() override;
    // Setting writes the object's active flag only when it differs.
    bool Visibility() const override;
    void SetVisibility(bool value) override;
    // Empty unless an animation component registers itself or code assigns one.
    IAnimation* EnterAnimation() const override { return m_enterAnimation.get(); }
    void SetEnterAnimation(AnimationHandle animation) override { m_enterAnimation = std::move(animation); }
    IAnimation* ExitAnimation() const override { return m_exitAnimation.get(); }
    void SetExitAnimation(AnimationHandle animation) override { m_exitAnimation = std::move(animation); }
    // Throw NullReferenceException when the object has no canvas group.
    float Alpha() override;
    void SetAlpha(float value) override;
    bool Interactable() override;
    void SetInteractable(bool value) override;
    // The canvas group of the same object, looked up on first use and kept; null when it has none.
    ui::CanvasGroup* CanvasGroup() override;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    // Runs when the component becomes enabled and when it becomes disabled.
    virtual void OnVisibilityChanged() {}

    void OnEnable() override;
    void OnDisable() override;

    // False once the component or its scene object is gone.
    bool IsThere() const noexcept;

private:
    // The canvas group; throws NullReferenceException when there is none.
    ui::CanvasGroup& RequireCanvasGroup();

    AnimationHandle m_enterAnimation;
    AnimationHandle m_exitAnimation;
    engine::Ref<ui::CanvasGroup> m_canvasGroup;
};

} // namespace QX::Vantel::UI
