/*
 * Turns pointer positions and property changes into a bounded value, and places the fill and the
 * handle from it. Presses and drags pass through MayDrag and UpdateDrag to SetNormalizedValue,
 * which ends in Set like the other value changes. Set clamps, stores, redraws and then notifies,
 * but returns early when the value stays the same. The range setters therefore redraw again on
 * their own.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace ui {

using engine::Mathf;
using engine::Vector2;

void Slider::SetMinValue(float value)
{
    m_minValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    m_maxValue = value;
    // Fits the stored value to the new range and notifies if that moves it. If it stays put, Set
    // does not redraw although the share has changed: 5 is at 0.5 in 0 to 10 but at 0.25 in 0 to
    // 20. Hence the extra redraw below.
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    m_wholeNumbers = value;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const
{
    if (Mathf::Approximately(m_minValue, m_maxValue)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, value));
}

void Slider::SetDirection(Direction value)
{
    m_direction = value;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_handleRect = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float input) const
{
    // The limits may be given in either order, so they are sorted before clamping.
    const float low = Mathf::Min(m_minValue, m_maxValue);
    const float high = Mathf::Max(m_minValue, m_maxValue);
    const float clamped = Mathf::Clamp(input, low, high);
    return m_wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float input, bool sendCallback)
{
    const float next = ClampValue(input);
    if (next == m_value) {
        return;
    }
    m_value = next;
    UpdateVisuals();
    // Listeners run last, so they see the new value and the updated rectangles.
    if (sendCallback) {
        m_onValueChanged.Invoke(next);
    }
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Enabling brings the value into range without telling listeners.
    Set(m_value, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int i = axis();
    const float shown = normalizedValue();
    if (RectTransform* fill = m_fillRect.get()) {
        Image* image = fill->GetComponent<Image>();
        if (image != nullptr && image->type() == Image::Type::Filled) {
            image->SetFillAmount(shown);
        } else {
            // Across the axis the fill spans its parent.
            Vector2 low = Vector2::zero();
            Vector2 high = Vector2::one();
            // Only the slider's own axis is overwritten. At a share of 0.25 the fill covers 0 to
            // 0.25, or 0.75 to 1 when reversed.
            low[i] = reversed() ? 1.0f - shown : 0.0f;
            high[i] = reversed() ? 1.0f : shown;
            fill->SetAnchorMin(low);
            fill->SetAnchorMax(high);
        }
    }
    if (RectTransform* handle = m_handleRect.get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        low[i] = high[i] = reversed() ? 1.0f - shown : shown;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The pointer is measured in the rectangle the handle (or else the fill) moves in.
    RectTransform* moving = m_handleRect ? m_handleRect.get() : m_fillRect.get();
    RectTransform* area = moving ? moving->parentRect() : nullptr;
    if (area == nullptr) {
        return;
    }
    const engine::Rect rect = area->rect();
    const int i = axis();
    Vector2 local;
    // An empty area would mean a division by zero below, and a failed conversion gives no usable
    // point; both keep the current value.
    if (rect.size()[i] <= 0.0f || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                      *area, eventData.position, local, eventData.pressEventCamera())) {
        return;
    }
    // In an area 200 wide that starts at -100, a local 50 gives 150 / 200 = 0.75, which a reversed
    // direction turns into 0.25.
    const float share = Mathf::Clamp01((local[i] - rect.position()[i]) / rect.size()[i]);
    SetNormalizedValue(reversed() ? 1.0f - share : share);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData)) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData)) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.useDragThreshold = false;
}

} // namespace ui
