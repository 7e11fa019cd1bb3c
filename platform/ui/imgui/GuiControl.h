#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <string>

namespace ui {

enum class GuiControlKind
{
    Window,
    Button,
    Toggle,
    Label,
    TextField,
    // Containers: the controls recorded until their end name them as parent.
    Horizontal,
    ScrollView,
    Area
};

// One control of an immediate-mode pass, in the order it was made. Windows, areas and text fields carry the
// rectangle they were given (pixels from the top left of the screen, a window's content relative to the
// window); the others carry only their requested width and height (0: as the content needs) and are laid
// out by whoever draws them, inside their parent.
struct GuiControl
{
    GuiControlKind kind = GuiControlKind::Label;
    // The index of the enclosing container in the same pass, -1 at the top.
    int parent = -1;
    engine::Rect rect;
    float width = 0.0f;
    float height = 0.0f;
    std::string text;
    // The name given by ImmediateGui::SetNextControlName, empty when none.
    std::string name;
    // The content colour at the time the control was made.
    engine::Color color = engine::Color::white();
    // A toggle's state; for a text field, whether it has the input focus.
    bool value = false;
    // A scroll view's position.
    engine::Vector2 scroll;
    // A text field's font size.
    int fontSize = 0;
    // A window's ID.
    int id = 0;
};

} // namespace ui
