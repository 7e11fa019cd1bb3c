#pragma once
// The base of the layout groups: they place and size the active children of their object that do not
// ignore layout (rectChildren), inside the object's rectangle less its padding, aligned by childAlignment
// when the children take less room than there is. As layout elements they report the room their children
// need. Any change (a setting, a child added or removed, the group's own size when it is a root group)
// queues a layout rebuild.

#include "platform/engine/math/Vector2.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup
{
public:
    const RectOffset& padding() const noexcept { return m_padding; }
    void SetPadding(const RectOffset& value) { SetProperty(m_padding, value); }
    TextAnchor childAlignment() const noexcept { return m_childAlignment; }
    void SetChildAlignment(TextAnchor value) { SetProperty(m_childAlignment, value); }

    // Gathers rectChildren; subclasses add their horizontal totals.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMinSize.x; }
    float preferredWidth() const override { return m_totalPreferredSize.x; }
    float flexibleWidth() const override { return m_totalFlexibleSize.x; }
    float minHeight() const override { return m_totalMinSize.y; }
    float preferredHeight() const override { return m_totalPreferredSize.y; }
    float flexibleHeight() const override { return m_totalFlexibleSize.y; }
    int layoutPriority() const override { return 0; }

    // The children laid out at the last rebuild (valid until the tree changes).
    const std::vector<RectTransform*>& rectChildren() const noexcept { return m_rectChildren; }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    LayoutGroup() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    // axis 0 is horizontal, 1 vertical.
    float GetTotalMinSize(int axis) const { return m_totalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexibleSize[axis]; }
    // Where the children's block starts on an axis (from the left, or down from the top), given the room
    // it takes without the padding.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
    // 0, 0.5 or 1: where childAlignment puts the block on an axis (left to right, top to bottom).
    float GetAlignmentOnAxis(int axis) const;
    // The group's sizes as a layout element, padding included by the caller.
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Puts a child at pos from the left (or top) edge, keeping (or setting) its size along the axis; the
    // size is multiplied by scaleFactor to place it.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
    void SetChildAlongAxisWithSize(RectTransform* rect, int axis, float pos, float size, float scaleFactor = 1.0f);
    // Whether no enabled layout group sits on the parent (this group is the root of its layout).
    bool isRootLayoutGroup() const;
    // Queues a layout rebuild of this group's tree.
    void SetDirty();
    template <class T> void SetProperty(T& field, const T& value)
    {
        if (!(field == value)) {
            field = value;
            SetDirty();
        }
    }

    std::vector<RectTransform*> m_rectChildren;
    DrivenRectTransformTracker m_tracker;

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    engine::Vector2 m_totalMinSize;
    engine::Vector2 m_totalPreferredSize;
    engine::Vector2 m_totalFlexibleSize;
};

} // namespace ui
