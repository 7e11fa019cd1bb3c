/*
 * Edits a list of option texts and a chosen position, and pushes the matching text to the caption
 * after each change. Of these methods only SetValue raises the change event; edits to the list
 * stay silent even when they move the chosen position.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Text.h"

#include <algorithm>
#include <utility>

namespace ui {

void Dropdown::ClearOptions()
{
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    m_options.insert(m_options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::SetOptionText(int32_t position, std::string text)
{
    if (position < 0 || position >= static_cast<int32_t>(m_options.size())) {
        return;
    }
    m_options[static_cast<std::size_t>(position)] = std::move(text);
    RefreshShownValue();
}

void Dropdown::RemoveOption(int32_t position)
{
    if (position < 0 || position >= static_cast<int32_t>(m_options.size())) {
        return;
    }
    m_options.erase(m_options.begin() + position);
    // Removing the last of three options while value is 2 brings it to 1; removing the only option
    // gives 0.
    m_value = Clamped(m_value);
    RefreshShownValue();
}

void Dropdown::InsertOption(int32_t position, std::string text)
{
    // A negative position inserts at the front and one past the end appends. The chosen position
    // is left as it was.
    const auto at = std::clamp<int32_t>(position, 0, static_cast<int32_t>(m_options.size()));
    m_options.insert(m_options.begin() + at, std::move(text));
    RefreshShownValue();
}

void Dropdown::SetValue(int32_t value)
{
    // Compared after clamping: with three options and value 2, asking for 7 keeps 2 and raises
    // nothing.
    const int32_t kept = Clamped(value);
    if (kept == m_value) {
        return;
    }
    m_value = kept;
    RefreshShownValue();
    // Raised last, so listeners find the new value and caption already in place.
    m_onValueChanged.Invoke(m_value);
}

void Dropdown::SetValueWithoutNotify(int32_t value)
{
    m_value = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    if (Text* caption = captionText.get()) {
        caption->SetText(m_options.empty() ? std::string() : m_options[static_cast<std::size_t>(m_value)]);
    }
}

int32_t Dropdown::Clamped(int32_t value) const noexcept
{
    // Handled apart because the upper bound would be -1, below the lower one, which std::clamp
    // does not allow.
    if (m_options.empty()) {
        return 0;
    }
    return std::clamp<int32_t>(value, 0, static_cast<int32_t>(m_options.size()) - 1);
}

} // namespace ui
