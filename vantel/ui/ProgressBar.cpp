/*
 * Keeps a target, m_value, and the value on show, displayValue, and moves the second to the first
 * at once or over several frames. The SetValue overloads end in the one with forceUpdate, which
 * tells the views, stops a running animation and starts AnimateDisplay or jumps. Both ways go
 * through SetDisplayValue to UpdateViews.
 */
#include "vantel/ui/ProgressBar.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/tasks/Waits.h"

#include <cmath>
#include <numbers>

namespace QX::Vantel::UI {

float ProgressBar::EaseSinInOut(float t, float start, float change)
{
    // With start 0.2 and change 0.6, t of 0, 0.5 and 1 gives 0.2, 0.5 and 0.8.
    return -change / 2.0f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f) + start;
}

void ProgressBar::SetValue(float percentage, bool forceUpdate)
{
    if (!forceUpdate && engine::Mathf::Approximately(m_value, percentage)) {
        return;
    }
    m_value = engine::Mathf::Clamp01(percentage);
    // Walks a copy, so a view that alters views during the call cannot break the loop.
    for (const engine::Ref<ProgressBarView>& view : std::vector(views)) {
        if (ProgressBarView* shown = view.get()) {
            shown->NewChangeStarted(displayValue, m_value);
        }
    }
    // Two animations would both write displayValue, so the old one stops first; the new one starts
    // from wherever the bar stands.
    if (sizeAnim.IsValid()) {
        StopCoroutine(sizeAnim);
        sizeAnim = {};
    }
    // Speed with no positive rate would never arrive: the new value shows at once.
    const bool endless = animationType == AnimationType::Speed && !(animTime > 0.0f);
    if (animateBar && !endless && engine::Application::isPlaying() && gameObject()->activeInHierarchy()) {
        sizeAnim = StartCoroutine([this] { return AnimateDisplay(); });
    } else {
        SetDisplayValue(m_value, false);
    }
}

void ProgressBar::SetValue(float value, float maxValue)
{
    SetValue(maxValue == 0.0f ? 0.0f : value / maxValue, false);
}

void ProgressBar::SetValue(int32_t value, int32_t maxValue)
{
    // The casts keep the fraction: 1 of 4 is 0.25, not 0.
    SetValue(maxValue == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(maxValue), false);
}

void ProgressBar::SetValue(float value)
{
    if (value != m_value) {
        SetValue(value, false);
    }
}

void ProgressBar::SetDisplayValue(float value, bool forceUpdate)
{
    // A negative displayValue skips this shortcut, so the next value is taken even if nearly
    // equal.
    if (!forceUpdate && displayValue >= 0.0f && engine::Mathf::Approximately(displayValue, value)) {
        return;
    }
    displayValue = value;
    UpdateViews(value, m_value, forceUpdate);
}

void ProgressBar::UpdateViews(float current, float target, bool forceUpdate)
{
    for (const engine::Ref<ProgressBarView>& view : std::vector(views)) {
        ProgressBarView* shown = view.get();
        if (shown != nullptr && (forceUpdate || shown->CanUpdateView(current, target))) {
            shown->UpdateView(current, target);
        }
    }
}

bool ProgressBar::IsAnimating() const
{
    return animateBar && !engine::Mathf::Approximately(displayValue, m_value);
}

void ProgressBar::SetBarColor(engine::Color color)
{
    for (const engine::Ref<ProgressBarView>& view : std::vector(views)) {
        if (ProgressBarView* shown = view.get()) {
            shown->SetBarColor(color);
        }
    }
}

void ProgressBar::OnDidApplyAnimationProperties()
{
    // Forced because the value passed is m_value itself, which would otherwise count as unchanged.
    SetValue(m_value, true);
}

void ProgressBar::Start()
{
    // Views already listed take precedence; children are searched only for an empty list.
    if (!views.empty()) {
        return;
    }
    for (ProgressBarView* view : GetComponentsInChildren<ProgressBarView>()) {
        views.emplace_back(view);
    }
}

void ProgressBar::OnEnable()
{
    displayValue = m_value;
    UpdateViews(m_value, m_value, true);
}

tasks::Task<void> ProgressBar::AnimateDisplay()
{
    const float startValue = displayValue;
    const float change = m_value - startValue;
    // In Speed mode animTime is a rate: a change of 0.6 at 2 per second takes 0.3 seconds.
    const float duration = animationType == AnimationType::Time ? animTime : std::abs(change) / animTime;
    float time = 0.0f;
    while (time < duration) {
        time += engine::Time::deltaTime();
        SetDisplayValue(EaseSinInOut(time / duration, startValue, change), false);
        co_await tasks::NextFrame();
    }
    // Frame times seldom add up to duration exactly, so the target is set here, forced to reach
    // views that would decline the update.
    SetDisplayValue(m_value, true);
    // Clears the handle so the next SetValue does not try to stop a finished animation.
    sizeAnim = {};
}

} // namespace QX::Vantel::UI
