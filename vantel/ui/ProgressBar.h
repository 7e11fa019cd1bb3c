#pragma once
// A value from 0 to 1 shown by any number of bar views. A new target eases the shown value towards it
// (a sine ease, on scaled time) while the bar is animated and active, else the views jump to it. Views
// hear of each change as it starts and are updated with every shown value.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/tasks/Task.h"
#include "vantel/ui/ProgressBarView.h"

#include <cstdint>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class ProgressBar : public engine::MonoBehaviour
{
public:
    enum class AnimationType : int32_t
    {
        // Every change lasts animTime seconds.
        Time = 0,
        // A change lasts its size over animTime (value units per second).
        Speed = 1,
    };

    // Sets the target (clamped to 0..1); unless forced, a target approximately equal to the current one
    // changes nothing.
    void SetValue(float percentage, bool forceUpdate);
    // value / maxValue, or 0 when maxValue is 0.
    void SetValue(float value, float maxValue);
    void SetValue(int32_t value, int32_t maxValue);
    float Value() const noexcept { return m_value; }
    // A value different from the target is set unforced.
    void SetValue(float value);

    // Shows value in every view; unless forced, nothing happens when it is shown already.
    void SetDisplayValue(float value, bool forceUpdate);
    // Animated and the shown value not yet at the target.
    bool IsAnimating() const;
    void SetBarColor(engine::Color color);
    float AnimTime() const noexcept { return animTime; }
    void SetAnimTime(float value) noexcept { animTime = value; }
    // The engine's animation system wrote the bar's fields: shows the target anew.
    void OnDidApplyAnimationProperties();

    // -change / 2 x (cos(pi x t) - 1) + start; t is not clamped.
    static float EaseSinInOut(float t, float start, float change);

    static void RegisterType(engine::TypeRegistry& registry);

    // The value shown now; -1 until something is shown.
    float displayValue = -1.0f;
    bool animateBar = true;
    AnimationType animationType = AnimationType::Time;
    // Seconds (Time) or value units per second (Speed).
    float animTime = 0.25f;
    // Empty entries are skipped; filled with the views of this object and its children at start when empty.
    std::vector<engine::Ref<ProgressBarView>> views;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void UpdateViews(float current, float target, bool forceUpdate);
    [[nodiscard]] tasks::Task<void> AnimateDisplay();

    float m_value = 1.0f;
    engine::Coroutine sizeAnim;
};

} // namespace QX::Vantel::UI
