#pragma once

#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// Sizes given by hand to the layout: each value below 0 leaves the say to the object's other layout
// elements; with ignoreLayout the object is left out of its parent group's layout. Priority 1 beats the
// graphics (0) on the same object. Changing a value relayouts the parent.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer
{
public:
    LayoutElement() = default;

    bool ignoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(m_ignoreLayout, value); }
    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float value) { Set(m_minWidth, value); }
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float value) { Set(m_minHeight, value); }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float value) { Set(m_preferredWidth, value); }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float value) { Set(m_preferredHeight, value); }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(m_flexibleWidth, value); }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(m_flexibleHeight, value); }
    int layoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int value) { Set(m_layoutPriority, value); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    template <class T> void Set(T& field, T value)
    {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_flexibleHeight = -1.0f;
    int m_layoutPriority = 1;
};

} // namespace ui
