#pragma once
// A view onto a larger content rectangle that the pointer drags and the wheel scrolls. Positions are the
// content's anchored position; bounds are boxes in the view's local space (a content smaller than the
// view counts as the view's size, placed by its pivot). Each LateUpdate, on unscaled time: after a
// release, content that is out of bounds springs back (Elastic: a critically damped spring with smooth
// time `elasticity`) while in-bounds content coasts with a velocity that decays by decelerationRate per
// second and stops below 1 unit per second; Clamped content never leaves its bounds; while dragging with
// inertia the velocity follows the measured drag speed. onValueChanged reports the normalized position
// whenever the content or a box moved since the last LateUpdate.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ListenerEvent.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class RectTransform;

using ScrollRectEvent = ListenerEvent<engine::Vector2>;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped
    };

    ScrollRect() = default;

    RectTransform* content() const noexcept { return m_content.get(); }
    void SetContent(RectTransform* rect);
    RectTransform* viewport() const noexcept { return m_viewport.get(); }
    void SetViewport(RectTransform* rect);
    // The rectangle the content is seen through: the viewport, else this object's own.
    RectTransform* viewRect();

    bool horizontal() const noexcept { return m_horizontal; }
    void SetHorizontal(bool value) noexcept { m_horizontal = value; }
    bool vertical() const noexcept { return m_vertical; }
    void SetVertical(bool value) noexcept { m_vertical = value; }
    MovementType movementType() const noexcept { return m_movementType; }
    void SetMovementType(MovementType value) noexcept { m_movementType = value; }
    // Seconds the elastic spring takes to bring content back.
    float elasticity() const noexcept { return m_elasticity; }
    void SetElasticity(float value) noexcept { m_elasticity = value; }
    bool inertia() const noexcept { return m_inertia; }
    void SetInertia(bool value) noexcept { m_inertia = value; }
    // The share of the velocity left after one second of coasting.
    float decelerationRate() const noexcept { return m_decelerationRate; }
    void SetDecelerationRate(float value) noexcept { m_decelerationRate = value; }
    // Content units per unit of wheel movement.
    float scrollSensitivity() const noexcept { return m_scrollSensitivity; }
    void SetScrollSensitivity(float value) noexcept { m_scrollSensitivity = value; }

    // Content units per second.
    engine::Vector2 velocity() const noexcept { return m_velocity; }
    void SetVelocity(engine::Vector2 value) noexcept { m_velocity = value; }
    void StopMovement() noexcept { m_velocity = engine::Vector2::zero(); }
    bool isDragging() const noexcept { return m_dragging; }

    // 0 shows the content's left / bottom edge, 1 its right / top edge. A content no larger than the view
    // reads 0 or 1 by which side it sticks out of.
    engine::Vector2 normalizedPosition();
    void SetNormalizedPosition(engine::Vector2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    ScrollRectEvent& onValueChanged() noexcept { return m_onValueChanged; }
    void SetOnValueChanged(ScrollRectEvent value) { m_onValueChanged = std::move(value); }

    // The boxes as of the last UpdateBounds, in the view's local space.
    engine::Bounds viewBounds() const noexcept { return m_viewBounds; }
    engine::Bounds contentBounds() const noexcept { return m_contentBounds; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Moves the content, keeping the coordinate of a disabled axis.
    virtual void SetContentAnchoredPosition(engine::Vector2 position);
    // Sets the normalized position on one axis (0 horizontal, 1 vertical) and stops movement on it.
    virtual void SetNormalizedPosition(float value, int axis);
    // Recomputes the view and content boxes.
    void UpdateBounds();
    // The content's anchored position when the current drag began.
    engine::Vector2 contentStartPosition() const noexcept { return m_contentStartPosition; }
    void SetContentStartPosition(engine::Vector2 value) noexcept { m_contentStartPosition = value; }

private:
    // How far the content must move, after moving by delta, to be back inside the view (zero for
    // Unrestricted movement).
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    engine::Bounds ContentBoundsInView();
    void UpdatePrevData();
    bool MayDrag(const PointerEventData& eventData) const;

    engine::Ref<RectTransform> m_content;
    engine::Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;
    ScrollRectEvent m_onValueChanged;

    engine::Vector2 m_velocity;
    bool m_dragging = false;
    engine::Vector2 m_pointerStartLocalCursor;
    engine::Vector2 m_contentStartPosition;
    engine::Bounds m_viewBounds;
    engine::Bounds m_contentBounds;
    bool m_hasPrevData = false;
    engine::Vector2 m_prevPosition;
    engine::Bounds m_prevViewBounds;
    engine::Bounds m_prevContentBounds;
};

} // namespace ui
