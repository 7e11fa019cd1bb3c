#pragma once
// One per-panel effect of a ScrollSnap: the property named by its label (see ScrollSnap) takes the value
// of its curve at the panel's displacement from the centre. The value and displacement ranges and the
// defaults serve whoever edits the curve; only the curve drives the effect.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"

#include <string>

namespace QX::Vantel::UI {

class ScrollSnap;

class TransitionEffect
{
public:
    TransitionEffect() = default;
    // Sets the current values and the defaults alike.
    TransitionEffect(std::string label, float minValue, float maxValue, float minDisplacement, float maxDisplacement,
                     engine::AnimationCurve function, ScrollSnap* scrollSnap);

    const std::string& Label() const noexcept { return m_label; }
    void SetLabel(std::string value) { m_label = std::move(value); }
    float MinValue() const noexcept { return m_minValue; }
    void SetMinValue(float value) noexcept { m_minValue = value; }
    float MaxValue() const noexcept { return m_maxValue; }
    void SetMaxValue(float value) noexcept { m_maxValue = value; }
    float MinDisplacement() const noexcept { return m_minDisplacement; }
    void SetMinDisplacement(float value) noexcept { m_minDisplacement = value; }
    float MaxDisplacement() const noexcept { return m_maxDisplacement; }
    void SetMaxDisplacement(float value) noexcept { m_maxDisplacement = value; }
    const engine::AnimationCurve& Function() const noexcept { return m_function; }
    void SetFunction(engine::AnimationCurve value) { m_function = std::move(value); }
    // The carousel the effect belongs to; null when it was made without one or the carousel is gone.
    ScrollSnap* scrollSnap() const noexcept { return m_scrollSnap.get(); }

    // Sets the defaults only.
    void SetDefaultValues(float minValue, float maxValue, float minDisplacement, float maxDisplacement,
                          engine::AnimationCurve function);
    // Sets the current values back to the defaults.
    void Reset();
    // The curve at displacement; 0 for a curve without keys.
    float GetValue(float displacement) const;

    static void DescribeFields(engine::RecordBuilder<TransitionEffect>& record)
    {
        record.Field("label", &TransitionEffect::m_label)
            .Field("function", &TransitionEffect::m_function)
            .Field("minValue", &TransitionEffect::m_minValue)
            .Field("maxValue", &TransitionEffect::m_maxValue)
            .Field("minDisplacement", &TransitionEffect::m_minDisplacement)
            .Field("maxDisplacement", &TransitionEffect::m_maxDisplacement)
            .Field("defaultMinValue", &TransitionEffect::m_defaultMinValue)
            .Field("defaultMaxValue", &TransitionEffect::m_defaultMaxValue)
            .Field("defaultMinDisplacement", &TransitionEffect::m_defaultMinDisplacement)
            .Field("defaultMaxDisplacement", &TransitionEffect::m_defaultMaxDisplacement)
            .Field("defaultFunction", &TransitionEffect::m_defaultFunction)
            .Field("showPanel", &TransitionEffect::m_showPanel)
            .Field("showDisplacement", &TransitionEffect::m_showDisplacement)
            .Field("showValue", &TransitionEffect::m_showValue);
    }

private:
    std::string m_label;
    engine::AnimationCurve m_function;
    float m_minValue = 0.0f;
    float m_maxValue = 0.0f;
    float m_minDisplacement = 0.0f;
    float m_maxDisplacement = 0.0f;
    float m_defaultMinValue = 0.0f;
    float m_defaultMaxValue = 0.0f;
    float m_defaultMinDisplacement = 0.0f;
    float m_defaultMaxDisplacement = 0.0f;
    engine::AnimationCurve m_defaultFunction;
    bool m_showPanel = false;
    bool m_showDisplacement = false;
    bool m_showValue = false;
    engine::Ref<ScrollSnap> m_scrollSnap;
};

} // namespace QX::Vantel::UI
