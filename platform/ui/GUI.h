#pragma once
// The immediate-mode overlay. A pass clears the draw list, then calls OnGUI on every GuiBehaviour that is
// enabled on an active object, in the order they were enabled, each starting with the colour white; the
// draws they make are recorded for the drawing layer (and tests) to read until the next pass. Whoever
// draws the screen runs a pass at least once a frame.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/GuiDrawCommand.h"

#include <vector>

namespace engine {
class Object;
} // namespace engine

namespace ui {

class GuiBehaviour;

class GUI
{
public:
    GUI() = delete;

    // The tint of the next draws.
    static engine::Color color();
    static void SetColor(engine::Color value);
    // Records texture drawn over position in the current colour. A null texture records nothing.
    static void DrawTexture(const engine::Rect& position, engine::Object* texture);

    // The draws of the last pass (and any made since).
    static const std::vector<GuiDrawCommand>& drawList();
    static void RunPass();

    // Clears the draw list and the colour (tests).
    static void Reset();

private:
    friend class GuiBehaviour;

    static void Add(GuiBehaviour& behaviour);
    static void Remove(const GuiBehaviour& behaviour);
};

} // namespace ui
