#pragma once
// A scroll view that shows one page at a time. The player drags a strip (m_Content) that holds the pages
// (m_Contents, in page order); in its late update, on unscaled time, the strip is pulled (a critically
// damped spring of smoothing time m_Elasticity) until the current page fills the view, or coasts with a
// speed that decays by m_DecelerationRate per second. The current page moves by one page at most per
// judgement: during a drag by position (the page's offset from the view past half the view's size), at
// the end of a drag by speed (faster than one view size per second), always within the page list. Changes
// are announced through m_OnValueChanged once per frame, never while a drag is in progress. All boxes are
// in the view rectangle's local space. Without a strip, or without a page at the current index, it does
// nothing.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/ICanvasElement.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ListenerEvent.h"
#include "platform/ui/UIBehaviour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace ui {
class RectTransform;
}

namespace QX::Vantel::UI {

// Raised with the new page index.
using PagingEvent = ui::ListenerEvent<int32_t>;

class PagingView : public ui::UIBehaviour,
                   public ui::ICanvasElement,
                   public ui::ILayoutElement,
                   public ui::ILayoutGroup,
                   public ui::IInitializePotentialDragHandler,
                   public ui::IBeginDragHandler,
                   public ui::IDragHandler,
                   public ui::IEndDragHandler,
                   public ui::IScrollHandler
{
public:
    // An offset component counts as non-zero above this.
    static constexpr float EPSILON = 1.401298e-45f;

    ui::RectTransform* Content() const noexcept { return m_Content.get(); }
    void SetContent(ui::RectTransform* value) { m_Content = value; }
    const std::vector<engine::Ref<ui::RectTransform>>& Contents() const noexcept { return m_Contents; }
    void SetContents(std::vector<engine::Ref<ui::RectTransform>> value) { m_Contents = std::move(value); }
    bool Horizontal() const noexcept { return m_Horizontal; }
    void SetHorizontal(bool value) noexcept { m_Horizontal = value; }
    bool Vertical() const noexcept { return m_Vertical; }
    void SetVertical(bool value) noexcept { m_Vertical = value; }
    // Seconds the pull towards the current page takes to settle.
    float Elasticity() const noexcept { return m_Elasticity; }
    void SetElasticity(float value) noexcept { m_Elasticity = value; }
    bool Inertia() const noexcept { return m_Inertia; }
    void SetInertia(bool value) noexcept { m_Inertia = value; }
    // Share of the speed left after one second of free movement.
    float DecelerationRate() const noexcept { return m_DecelerationRate; }
    void SetDecelerationRate(float value) noexcept { m_DecelerationRate = value; }
    float ScrollSensitivity() const noexcept { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float value) noexcept { m_ScrollSensitivity = value; }
    ui::RectTransform* viewport() const noexcept { return m_Viewport.get(); }
    // Also queues a layout rebuild (see SetDirtyCaching).
    void SetViewport(ui::RectTransform* value);
    PagingEvent& OnValueChanged() noexcept { return m_OnValueChanged; }
    // Units per second.
    engine::Vector2 Velocity() const noexcept { return m_Velocity; }
    void SetVelocity(engine::Vector2 value) noexcept { m_Velocity = value; }
    // The view: the viewport, else this object's own rectangle.
    ui::RectTransform* ViewRect();
    // The current page; 0 at first.
    int32_t ContentIndex() const noexcept { return m_ContentIndex; }
    bool Dragging() const noexcept { return m_Dragging; }

    void StopMovement() noexcept { m_Velocity = engine::Vector2::zero(); }
    // Active on an active object, with a strip.
    bool IsActive() const override;

    void OnInitializePotentialDrag(ui::PointerEventData& eventData) override;
    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;
    void OnScroll(ui::PointerEventData& eventData) override;

    // Canvas element: the post-layout stage recomputes the boxes and takes the copies of the last refresh.
    void Rebuild(ui::CanvasUpdate executing) override;
    engine::Transform* transform() const override { return UIBehaviour::transform(); }
    bool IsDestroyed() const override { return !IsAlive(); }

    // Layout element: no opinion on any size but the stored flexible width.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1.0f; }
    float preferredWidth() const override { return -1.0f; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float value) noexcept { m_flexibleWidth = value; }
    float minHeight() const override { return -1.0f; }
    float preferredHeight() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Queues a layout rebuild of the own rectangle (while active).
    void SetDirty();
    // Queues this view and the own rectangle for a layout rebuild (while active).
    void SetDirtyCaching();

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    // Moves the strip, keeping the coordinate of a disabled axis; nothing when it is there already.
    virtual void SetContentAnchoredPosition(engine::Vector2 position);

private:
    bool HasCurrentPage() const noexcept;
    // The view's box, the strip's and the current page's, as they are.
    void UpdateBoxes();
    // The same with the strip's box widened to at least the view's size.
    void UpdateBounds();
    engine::Bounds GetBounds(ui::RectTransform* rect);
    engine::Vector2 CalculateOffset(const engine::Bounds& bounds, engine::Vector2 delta) const;
    // At the end of a drag: one page on from the last announced page when the speed passes a view size.
    void JudgementIndex();
    // During a drag: one page on when the current page's offset passes half a view size.
    void JudgementIndex(engine::Vector2 offset);
    void ClampIndex(int32_t index);
    void EnsureLayoutHasRebuilt();
    void UpdatePrevData();

    engine::Ref<ui::RectTransform> m_Content;
    std::vector<engine::Ref<ui::RectTransform>> m_Contents;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    engine::Ref<ui::RectTransform> m_Viewport;
    PagingEvent m_OnValueChanged;

    engine::Vector2 m_PointerStartLocalCursor;
    engine::Vector2 m_ContentStartPosition;
    engine::Vector2 m_Velocity;
    bool m_Dragging = false;
    engine::Bounds m_ViewBounds;
    engine::Bounds m_ContentBounds;
    engine::Bounds m_CurrentContentBounds;
    engine::Bounds m_PrevViewBounds;
    engine::Bounds m_PrevContentBounds;
    engine::Bounds m_PrevCurrentContentBounds;
    engine::Vector2 m_PrevPosition;
    ui::DrivenRectTransformTracker m_Tracker;
    bool m_HasRebuiltLayout = false;
    float m_flexibleWidth = -1.0f;
    int32_t m_PrevContentIndex = 0;
    int32_t m_ContentIndex = 0;
};

} // namespace QX::Vantel::UI
