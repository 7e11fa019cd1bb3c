#pragma once
// The sizes layout reads from a rectangle's layout elements. Among the enabled ILayoutElement components
// of its object, the ones of the highest layoutPriority that give a value (0 or more) decide, and of those
// the largest value wins; with none, the default. A preferred size is never below the minimum one.

#include "platform/ui/ILayoutElement.h"

#include <functional>

namespace ui {

class RectTransform;

class LayoutUtility
{
public:
    LayoutUtility() = delete;

    // axis 0 is horizontal, 1 vertical. A null rect gives 0.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    static float GetLayoutProperty(const RectTransform* rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue);
};

} // namespace ui
