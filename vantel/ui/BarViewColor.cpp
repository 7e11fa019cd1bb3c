/*
 * Paints a graphic from three stored inputs: the bar's value, its base colour or gradient, and the
 * strength of a flash. Setters store their input first and then repaint through UpdateColor,
 * unless m_flashing says that a Flash coroutine is already repainting each frame. NewChangeStarted
 * starts that coroutine, which clears the flag when it ends; OnDisable clears it when the
 * coroutine is cut short.
 */
#include "vantel/ui/BarViewColor.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"
#include "vantel/ui/ProgressBar.h"

namespace QX::Vantel::UI {

void BarViewColor::UpdateColor()
{
    ui::Graphic* target = graphic.get();
    if (target == nullptr) {
        return;
    }
    engine::Color shown;
    // At full strength the flash colour is used outright and the gradient is not evaluated; at 0
    // the base shows unmixed. A strength of 0.25 lies a quarter of the way from base to flash
    // colour.
    if (flashcolorAlpha >= 1.0f) {
        shown = flashColor;
    } else {
        const engine::Color base = useGradient ? barGradient.Evaluate(currentValue) : defaultColor;
        shown = flashcolorAlpha <= 0.0f ? base : engine::Color::Lerp(base, flashColor, flashcolorAlpha);
    }
    target->canvasRenderer().SetColor(shown);
}

void BarViewColor::OnEnable()
{
    // A flash cut off by deactivation leaves its last strength behind, since OnDisable does not
    // reset it.
    flashcolorAlpha = 0.0f;
    UpdateColor();
}

void BarViewColor::OnDisable()
{
    // Deactivation ends the routine; the flag must not keep the colour frozen.
    colorAnim = {};
    m_flashing = false;
}

void BarViewColor::UpdateView(float current, float)
{
    currentValue = current;
    // While Flash runs it calls UpdateColor each frame, which reads the value just stored.
    if (!m_flashing) {
        UpdateColor();
    }
}

void BarViewColor::SetBarColor(engine::Color color)
{
    if (!canOverrideColor) {
        return;
    }
    defaultColor = color;
    // UpdateColor prefers the gradient, so without this the new colour would not be seen.
    useGradient = false;
    if (!m_flashing) {
        UpdateColor();
    }
}

void BarViewColor::NewChangeStarted(float current, float target)
{
    const bool loss = target < current;
    if (!(loss ? flashOnLoss : flashOnGain) || !gameObject()->activeInHierarchy()) {
        return;
    }
    // A stopped Flash never reaches its closing lines, so the handle is cleared here; two flashes
    // would fight over flashcolorAlpha.
    if (colorAnim.IsValid()) {
        StopCoroutine(colorAnim);
        colorAnim = {};
    }
    const engine::Color color = loss ? lossColor : gainColor;
    // Raised before the start, so that the false written at the end of Flash is the later write.
    m_flashing = true;
    colorAnim = StartCoroutine([this, color] { return Flash(color, flashTime); });
}

tasks::Task<void> BarViewColor::Flash(engine::Color color, float duration)
{
    flashColor = color;
    float t = 0.0f;
    // The strength eases from 1 by a change of -1, that is down to 0. A duration of 0 skips the
    // loop, and with it the division.
    while (t < duration) {
        flashcolorAlpha = ProgressBar::EaseSinInOut(t / duration, 1.0f, -1.0f);
        UpdateColor();
        t += engine::Time::deltaTime();
        co_await tasks::NextFrame();
    }
    // The closing repaint needs strength 0, because the last pass ran with t still below duration
    // and may have left a trace of the flash.
    m_flashing = false;
    flashcolorAlpha = 0.0f;
    UpdateColor();
    colorAnim = {};
}

} // namespace QX::Vantel::UI
