/*
 * Works out minimum, preferred and flexible sizes by asking the layout elements on a rectangle's
 * object. The axis-based getters pick a width or height getter and hand it to GetLayoutProperty,
 * which chooses among the components in one pass. No result is cached here, so each call asks the
 * elements again.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace ui {

// Keeps the best priority and value so far. If elements give 50 at priority 0, then -1, 30 and 40
// at priority 1, the value goes 50, 50, 30, 40, and 40 is returned.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property, float defaultValue)
{
    if (rect == nullptr || rect->gameObject() == nullptr) {
        // Without a rectangle or object the result is 0, whatever defaultValue is.
        return 0.0f;
    }
    float value = defaultValue;
    int best = std::numeric_limits<int>::min();
    for (engine::Component* component : rect->gameObject()->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (element == nullptr) {
            continue;
        }
        if (const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
            behaviour != nullptr && !behaviour->isActiveAndEnabled()) {
            continue;
        }
        const int priority = element->layoutPriority();
        if (priority < best) {
            continue;
        }
        const float given = property(*element);
        // A negative value means the element has no say. It is skipped before best is raised, so
        // it cannot shut out elements of lower priority.
        if (given < 0.0f) {
            continue;
        }
        if (priority > best) {
            value = given;
            best = priority;
        } else if (given > value) {
            value = given;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis)
{
    const float preferred = axis == 0 ? GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                      : GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // With a minimum of 80 and a preferred size of 50, the result is 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

} // namespace ui
