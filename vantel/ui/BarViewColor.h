#pragma once
// Tints a graphic after a bar's value: a gradient over 0..1 or one colour, blended towards a flash colour
// by flashcolorAlpha. A gain or a loss may flash its own colour, fading out over flashTime; while a flash
// runs, new values and colours are kept and shown when it ends.

#include "platform/engine/Gradient.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Graphic.h"
#include "vantel/ui/ProgressBarView.h"

namespace QX::Vantel::UI {

class BarViewColor : public ProgressBarView
{
public:
    // A target below current is a loss, any other target a gain; each flashes only when its switch is on.
    void NewChangeStarted(float currentValue, float targetValue) override;
    // Only when canOverrideColor: the colour replaces the gradient.
    void SetBarColor(engine::Color color) override;
    void UpdateView(float currentValue, float targetValue) override;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<ui::Graphic> graphic;
    bool canOverrideColor = false;
    engine::Color defaultColor = engine::Color::white();
    bool useGradient = false;
    engine::Gradient barGradient;
    engine::Color flashColor;
    // Strength of the flash, 0..1.
    float flashcolorAlpha = 0.0f;
    float currentValue = 0.0f;
    bool flashOnGain = false;
    engine::Color gainColor = engine::Color::white();
    bool flashOnLoss = false;
    engine::Color lossColor = engine::Color::white();
    // Seconds.
    float flashTime = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateColor();
    [[nodiscard]] tasks::Task<void> Flash(engine::Color color, float duration);

    engine::Coroutine colorAnim;
    bool m_flashing = false;
};

} // namespace QX::Vantel::UI
