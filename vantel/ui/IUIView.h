#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace ui {
class CanvasGroup;
class RectTransform;
} // namespace ui

namespace QX::Vantel::UI {

class IAnimation;
class AnimationHandle;

// A view: one scene object of the user interface.
class IUIView
{
public:
    virtual ~IUIView() = default;

    // The scene object's own active flag.
    virtual bool Visibility() const = 0;
    virtual void SetVisibility(bool value) = 0;
    virtual engine::GameObject* Owner() const = 0;
    virtual std::string Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual ui::RectTransform* RectTransform() = 0;
    virtual engine::Transform* Transform() const = 0;
    // The canvas group's alpha and interactable flag.
    virtual float Alpha() = 0;
    virtual void SetAlpha(float value) = 0;
    virtual bool Interactable() = 0;
    virtual void SetInteractable(bool value) = 0;
    virtual ui::CanvasGroup* CanvasGroup() = 0;
    virtual IAnimation* EnterAnimation() const = 0;
    virtual void SetEnterAnimation(AnimationHandle animation) = 0;
    virtual IAnimation* ExitAnimation() const = 0;
    virtual void SetExitAnimation(AnimationHandle animation) = 0;
};

} // namespace QX::Vantel::UI
