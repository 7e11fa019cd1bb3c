#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/ListenerEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class RectTransform;

using SliderEvent = ListenerEvent<float>;

// A value between minValue and maxValue, shown by a fill rectangle and a handle, that the pointer sets by
// pressing or dragging along the slider. Setting a value raises onValueChanged when the value changes.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom
    };

    Slider() = default;

    float minValue() const noexcept { return m_minValue; }
    void SetMinValue(float value);
    float maxValue() const noexcept { return m_maxValue; }
    void SetMaxValue(float value);
    // Whether values are rounded to whole numbers.
    bool wholeNumbers() const noexcept { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);
    float value() const noexcept { return m_value; }
    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a share of the range, in [0, 1]; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    Direction direction() const noexcept { return m_direction; }
    void SetDirection(Direction value);

    // The fill is anchored from the start of its parent up to the value (an Image of the filled type shows
    // it by fillAmount instead); the handle is anchored at the value. Both span their parent across the
    // axis.
    RectTransform* fillRect() const noexcept { return m_fillRect.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const noexcept { return m_handleRect.get(); }
    void SetHandleRect(RectTransform* rect);

    SliderEvent& onValueChanged() noexcept { return m_onValueChanged; }
    void SetOnValueChanged(SliderEvent value) { m_onValueChanged = std::move(value); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // The slider follows the pointer from the press on, without a drag threshold.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    virtual void Set(float input, bool sendCallback);

private:
    float ClampValue(float input) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    int axis() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    Direction m_direction = Direction::LeftToRight;
    engine::Ref<RectTransform> m_fillRect;
    engine::Ref<RectTransform> m_handleRect;
    SliderEvent m_onValueChanged;
};

} // namespace ui
