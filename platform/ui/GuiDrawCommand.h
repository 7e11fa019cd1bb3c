#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

namespace ui {

// One recorded immediate-mode draw: a texture over a rectangle (pixels from the top left of the screen)
// tinted by the colour that was current.
struct GuiDrawCommand
{
    engine::Rect position;
    engine::Ref<engine::Object> texture;
    engine::Color color;
    // The immediate-mode controls recorded before it in the same pass, so that both draw in one order.
    int controlsBefore = 0;
};

} // namespace ui
