#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ListenerEvent.h"
#include "platform/ui/Selectable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Text;

using DropdownEvent = ListenerEvent<int32_t>;

// A picker of one option among a list of texts; the caption shows the chosen option's text. value is the
// chosen position, kept within the list (0 when the list is empty).
class Dropdown : public Selectable
{
public:
    Dropdown() = default;

    const std::vector<std::string>& options() const noexcept { return m_options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    // Replaces the text of the option at position; other positions are ignored.
    void SetOptionText(int32_t position, std::string text);
    // Removes the option at position; other positions are ignored. The value stays within the list.
    void RemoveOption(int32_t position);
    // Puts an option before position (at the end when position is past it).
    void InsertOption(int32_t position, std::string text);

    int32_t value() const noexcept { return m_value; }
    // Raises onValueChanged when the kept value changes.
    void SetValue(int32_t value);
    void SetValueWithoutNotify(int32_t value);
    // Shows the chosen option's text (nothing when the list is empty) on the caption.
    void RefreshShownValue();

    DropdownEvent& onValueChanged() noexcept { return m_onValueChanged; }

    engine::Ref<Text> captionText;

    static void RegisterType(engine::TypeRegistry& registry);

private:
    int32_t Clamped(int32_t value) const noexcept;

    std::vector<std::string> m_options;
    int32_t m_value = 0;
    DropdownEvent m_onValueChanged;
};

} // namespace ui
