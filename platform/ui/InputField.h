#pragma once

#include "platform/ui/ListenerEvent.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

using InputFieldEvent = ListenerEvent<std::string>;

// A single line of text the player types. onValueChanged hears every change of the text; onEndEdit hears
// the text once editing ends (the keyboard's done key, or focus leaving the field).
class InputField : public Selectable
{
public:
    InputField() = default;

    const std::string& text() const noexcept { return m_text; }
    // Raises onValueChanged with the new text when it differs from the current one.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value) { m_text = std::move(value); }

    InputFieldEvent& onValueChanged() noexcept { return m_onValueChanged; }
    void SetOnValueChanged(InputFieldEvent value) { m_onValueChanged = std::move(value); }
    InputFieldEvent& onEndEdit() noexcept { return m_onEndEdit; }
    void SetOnEndEdit(InputFieldEvent value) { m_onEndEdit = std::move(value); }

    // Ends editing: raises onEndEdit with the current text.
    void DeactivateInputField();

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::string m_text;
    InputFieldEvent m_onValueChanged;
    InputFieldEvent m_onEndEdit;
};

} // namespace ui
