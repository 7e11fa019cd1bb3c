#pragma once
// A group that stacks its children in a row (horizontal) or a column (vertical), `spacing` apart. Along
// the stacking axis each child gets its minimum size, grown towards its preferred size as the room allows
// and then by its share of the flexible room left; across it, the room less padding within the child's
// minimum and (for a flexible child, the whole group's) preferred size. Without childControl the child's
// own size is kept and only placed; with childForceExpand every child counts as flexible (at least 1);
// with childScale the child's local scale scales the room it takes. reverseArrangement stacks from the
// last child.

#include "platform/ui/LayoutGroup.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing() const noexcept { return m_spacing; }
    void SetSpacing(float value) { SetProperty(m_spacing, value); }
    bool childForceExpandWidth() const noexcept { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_childForceExpandWidth, value); }
    bool childForceExpandHeight() const noexcept { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_childForceExpandHeight, value); }
    bool childControlWidth() const noexcept { return m_childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_childControlWidth, value); }
    bool childControlHeight() const noexcept { return m_childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_childControlHeight, value); }
    bool childScaleWidth() const noexcept { return m_childScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(m_childScaleWidth, value); }
    bool childScaleHeight() const noexcept { return m_childScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(m_childScaleHeight, value); }
    bool reverseArrangement() const noexcept { return m_reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(m_reverseArrangement, value); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    // The totals along axis for a group that stacks vertically (isVertical) or horizontally.
    void CalcAlongAxis(int axis, bool isVertical);
    // Places and sizes the children along axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes
    {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand) const;
    RectTransform* ChildAt(std::size_t i) const;

    float m_spacing = 0.0f;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;
};

} // namespace ui
