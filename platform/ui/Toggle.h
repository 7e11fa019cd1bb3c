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
class ToggleGroup;

using ToggleEvent = ListenerEvent<bool>;

// An on/off control: a click flips it and raises onValueChanged with the new state. Its check mark
// (graphic) shows while it is on, fading in and out with the Fade transition. In a toggle group, turning
// it on turns the other members off, and the last member on stays on unless the group allows switching
// off (see ToggleGroup).
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    enum class ToggleTransition
    {
        None,
        Fade
    };

    Toggle() = default;

    bool isOn() const noexcept { return m_isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // The check mark.
    Graphic* graphic() const noexcept { return m_graphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const noexcept { return m_toggleTransition; }
    void SetToggleTransition(ToggleTransition value) noexcept { m_toggleTransition = value; }
    // The group the toggle belongs to; null for none.
    ToggleGroup* group() const noexcept { return m_group.get(); }
    void SetGroup(ToggleGroup* group);

    ToggleEvent& onValueChanged() noexcept { return m_onValueChanged; }
    void SetOnValueChanged(ToggleEvent value) { m_onValueChanged = std::move(value); }

    void OnPointerClick(PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Set(bool value, bool sendCallback);
    // Joins group (leaving the old one); with setMember the field changes too.
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void PlayEffect(bool instant);

    bool m_isOn = true;
    engine::Ref<Graphic> m_graphic;
    ToggleTransition m_toggleTransition = ToggleTransition::Fade;
    engine::Ref<ToggleGroup> m_group;
    ToggleEvent m_onValueChanged;
};

} // namespace ui
