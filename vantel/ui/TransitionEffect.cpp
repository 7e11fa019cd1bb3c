/*
 * Keeps an effect's current curve and ranges beside a second set of defaults. SetDefaultValues
 * writes only the second set, Reset copies it over the first, and GetValue reads only the current
 * curve.
 */
#include "vantel/ui/TransitionEffect.h"

#include "vantel/ui/ScrollSnap.h"

namespace QX::Vantel::UI {

TransitionEffect::TransitionEffect(std::string label, float minValue, float maxValue, float minDisplacement,
                                   float maxDisplacement, engine::AnimationCurve function, ScrollSnap* scrollSnap)
    : m_label(std::move(label)), m_function(function), m_minValue(minValue), m_maxValue(maxValue),
      m_minDisplacement(minDisplacement), m_maxDisplacement(maxDisplacement), m_scrollSnap(scrollSnap)
{
    // The initialiser list has already copied the curve into m_function, so moving the parameter
    // here leaves the current curve intact.
    SetDefaultValues(minValue, maxValue, minDisplacement, maxDisplacement, std::move(function));
}

void TransitionEffect::SetDefaultValues(float minValue, float maxValue, float minDisplacement, float maxDisplacement,
                                        engine::AnimationCurve function)
{
    m_defaultMinValue = minValue;
    m_defaultMaxValue = maxValue;
    m_defaultMinDisplacement = minDisplacement;
    m_defaultMaxDisplacement = maxDisplacement;
    m_defaultFunction = std::move(function);
}

void TransitionEffect::Reset()
{
    m_minValue = m_defaultMinValue;
    m_maxValue = m_defaultMaxValue;
    m_minDisplacement = m_defaultMinDisplacement;
    m_maxDisplacement = m_defaultMaxDisplacement;
    // Copied, not moved, so that the default curve survives for the next Reset.
    m_function = m_defaultFunction;
}

float TransitionEffect::GetValue(float displacement) const
{
    return m_function.length() == 0 ? 0.0f : m_function.Evaluate(displacement);
}

} // namespace QX::Vantel::UI
