/*
 * Keeps the member list and applies the one-on rule by calling back into Toggle. Toggle::Set calls
 * NotifyToggleOn, which turns the other members off through their own Set, and there each asks
 * AnyTogglesOn whether it may go off. The toggle to be kept must therefore already be on when
 * NotifyToggleOn runs.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace ui {

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    // References that have gone null are dropped on the way; a toggle already listed keeps its
    // place in the order.
    std::erase_if(m_toggles, [](const engine::Ref<Toggle>& t) { return !t; });
    if (std::find(m_toggles.begin(), m_toggles.end(), &toggle) == m_toggles.end()) {
        m_toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle)
{
    std::erase_if(m_toggles, [&toggle](const engine::Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const
{
    std::vector<Toggle*> members;
    for (const auto& ref : m_toggles) {
        if (Toggle* toggle = ref.get()) {
            members.push_back(toggle);
        }
    }
    return members;
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool sendCallback)
{
    // toggles() gives a copy, so a listener that makes a toggle join or leave does not change the
    // list under this loop.
    for (Toggle* member : toggles()) {
        if (member == &toggle) {
            continue;
        }
        if (sendCallback) {
            member->SetIsOn(false);
        } else {
            member->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::EnsureValidState()
{
    const std::vector<Toggle*> on = ActiveToggles();
    if (!m_allowSwitchOff && on.empty()) {
        const std::vector<Toggle*> members = toggles();
        if (!members.empty()) {
            members.front()->SetIsOn(true);
            NotifyToggleOn(*members.front());
        }
        return;
    }
    if (on.size() > 1) {
        // With members A off, B on and C on, B is kept and C goes off.
        NotifyToggleOn(*on.front());
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* member : toggles()) {
        if (member->isOn()) {
            on.push_back(member);
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allowed = m_allowSwitchOff;
    // Otherwise the last member on would turn itself back on in Toggle::Set. The rule is not
    // applied again once the flag is restored, so the group can be left with none on.
    m_allowSwitchOff = true;
    for (Toggle* member : toggles()) {
        if (sendCallback) {
            member->SetIsOn(false);
        } else {
            member->SetIsOnWithoutNotify(false);
        }
    }
    m_allowSwitchOff = allowed;
}

void ToggleGroup::Start()
{
    // Checks again because toggles enabled after the group register later than its OnEnable.
    EnsureValidState();
}

void ToggleGroup::OnEnable()
{
    UIBehaviour::OnEnable();
    EnsureValidState();
}

} // namespace ui
