/*
 * Fades a view's alpha in a coroutine that takes one step per frame. OnEnable finds the view and
 * has to run before Play for the fade to be seen; Fade works out the rate once and passes each
 * value to ShowAlpha. The start and end actions run even when no view was found.
 */
#include "vantel/ui/AlphaAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"
#include "vantel/ui/UIView.h"
#include "vantel/ui/WindowView.h"

#include <algorithm>
#include <cmath>

namespace QX::Vantel::UI {

void AlphaAnimation::OnEnable()
{
    UIAnimation::OnEnable();
    m_view = GetComponent<UIView>();
    UIView* view = m_view.get();
    if (view == nullptr) {
        return;
    }
    auto* windowView = dynamic_cast<WindowView*>(view);
    switch (AnimationType()) {
    case UI::AnimationType::EnterAnimation:
        view->SetEnterAnimation(this);
        break;
    case UI::AnimationType::ExitAnimation:
        // The exit and passivation roles return before SetAlpha: setting `from` now would change a
        // view whose closing fade has not begun.
        view->SetExitAnimation(this);
        return;
    case UI::AnimationType::ActivationAnimation:
        if (windowView != nullptr) {
            windowView->SetActivationAnimation(this);
        }
        break;
    case UI::AnimationType::PassivationAnimation:
        if (windowView != nullptr) {
            windowView->SetPassivationAnimation(this);
        }
        return;
    default:
        return;
    }
    view->SetAlpha(m_from);
}

AlphaAnimation* AlphaAnimation::Play()
{
    StartCoroutine([this] { return Fade(); });
    return this;
}

void AlphaAnimation::ShowAlpha(float alpha)
{
    if (UIView* view = m_view.get()) {
        view->SetAlpha(alpha);
    }
}

tasks::Task<void> AlphaAnimation::Fade()
{
    RunStartActions();
    // The sign gives the direction: from 1 to 0 in 0.5 seconds is -2 per second, so a frame of 0.1
    // seconds takes off 0.2. A zero duration gives infinity or NaN, which the next test catches.
    const float delta = (m_to - m_from) / m_duration;
    if (!(m_duration > 0.0f) || !std::isfinite(delta)) {
        // Without a usable rate the first step reaches the end, so the alpha never becomes NaN.
        ShowAlpha(m_to);
        if (m_from != m_to) {
            co_await tasks::NextFrame();
        }
        RunEndActions();
        co_return;
    }
    float alpha = m_from;
    ShowAlpha(alpha);
    if (delta > 0.0f) {
        while (alpha < m_to) {
            // Clamped to the end value, so a long frame cannot overshoot and the loop ends exactly
            // there.
            alpha = std::min(alpha + delta * engine::Time::deltaTime(), m_to);
            ShowAlpha(alpha);
            co_await tasks::NextFrame();
        }
    } else {
        while (alpha > m_to) {
            alpha = std::max(alpha + delta * engine::Time::deltaTime(), m_to);
            ShowAlpha(alpha);
            co_await tasks::NextFrame();
        }
    }
    RunEndActions();
}

} // namespace QX::Vantel::UI
