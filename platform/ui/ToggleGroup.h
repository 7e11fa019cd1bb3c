#pragma once
// Toggles that switch each other off: when a member turns on, every other member turns off. Without
// allowSwitchOff one member always stays on: the one that is on cannot be turned off by a click, and when
// the group starts (or a member joins) with none on, its first member is turned on; with several on, all
// but the first are turned off.

#include "platform/engine/Ref.h"
#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Toggle;

class ToggleGroup : public UIBehaviour
{
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const noexcept { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool value) noexcept { m_allowSwitchOff = value; }

    // Members join and leave through Toggle::SetGroup.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    // Turns every member but toggle off (raising their events when sendCallback).
    void NotifyToggleOn(const Toggle& toggle, bool sendCallback = true);
    // Restores the rule above: the first member on when none is and switching off is not allowed, and
    // only the first of several on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    // The members that are on, in joining order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    std::vector<Toggle*> toggles() const;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool m_allowSwitchOff = false;
    std::vector<engine::Ref<Toggle>> m_toggles;
};

} // namespace ui
