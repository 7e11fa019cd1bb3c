/*
 * Raises the field's events; new text is stored first, so a listener calling text() already sees
 * it.
 */
#include "platform/ui/InputField.h"

#include <utility>

namespace ui {

void InputField::SetText(std::string value)
{
    if (value == m_text) {
        return;
    }
    m_text = std::move(value);
    m_onValueChanged.Invoke(m_text);
}

void InputField::DeactivateInputField()
{
    m_onEndEdit.Invoke(m_text);
}

} // namespace ui
