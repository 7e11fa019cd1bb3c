#pragma once
// A fade of the group alpha of the view on the same object, on scaled time: a paused time scale freezes
// it. Each time the component is enabled it registers itself as the view's animation of its role (an
// activation or passivation one only on a window view) and, for an enter or activation role, sets the
// view's alpha to `from` at once so that the view does not flash at full opacity before the fade.

#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "vantel/ui/UIAnimation.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class UIView;

class AlphaAnimation : public UIAnimation
{
public:
    AlphaAnimation() = default;

    // Runs the start actions, then moves the alpha from `from` toward `to` by (to - from) / duration per
    // second, one step per frame beginning in this frame; the end actions run in the frame after the one in
    // which the alpha reached `to` (at once when from equals to). A duration of 0 or less reaches `to` at the
    // first step. The object must be active.
    AlphaAnimation* Play() override;

    float from() const noexcept { return m_from; }
    void SetFrom(float value) noexcept { m_from = value; }
    float to() const noexcept { return m_to; }
    void SetTo(float value) noexcept { m_to = value; }
    // Seconds.
    float duration() const noexcept { return m_duration; }
    void SetDuration(float value) noexcept { m_duration = value; }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;

private:
    [[nodiscard]] tasks::Task<void> Fade();
    void ShowAlpha(float alpha);

    float m_from = 1.0f;
    float m_to = 1.0f;
    float m_duration = 2.0f;
    engine::Ref<UIView> m_view;
};

} // namespace QX::Vantel::UI
