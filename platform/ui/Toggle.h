#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ListenerEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Graphic;

using ToggleEvent = ListenerEvent<bool>;

// An on/off control: a click flips it and raises onValueChanged with the new state.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    Toggle() = default;

    bool isOn() const noexcept { return m_isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) noexcept { m_isOn = value; }
    // The check mark; the drawing layer shows it while isOn.
    Graphic* graphic() const noexcept { return m_graphic.get(); }
    void SetGraphic(Graphic* graphic);

    ToggleEvent& onValueChanged() noexcept { return m_onValueChanged; }
    void SetOnValueChanged(ToggleEvent value) { m_onValueChanged = std::move(value); }

    void OnPointerClick(PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

private:
    bool m_isOn = true;
    engine::Ref<Graphic> m_graphic;
    ToggleEvent m_onValueChanged;
};

} // namespace ui
