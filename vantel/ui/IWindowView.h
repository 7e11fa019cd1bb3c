#pragma once

namespace QX::Vantel::UI {

class AnimationHandle;
class IAnimation;

// A view that also plays an animation when it is activated and one when it is passivated.
class IWindowView
{
public:
    virtual ~IWindowView() = default;

    virtual IAnimation* ActivationAnimation() const = 0;
    virtual void SetActivationAnimation(AnimationHandle animation) = 0;
    virtual IAnimation* PassivationAnimation() const = 0;
    virtual void SetPassivationAnimation(AnimationHandle animation) = 0;
};

} // namespace QX::Vantel::UI
