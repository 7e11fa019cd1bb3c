#pragma once
// Tweens of the interface: a canvas group's alpha, and a graphic's alpha or colour. Each has the component
// as its target, so it dies with it.

#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"

namespace ui {
class CanvasGroup;
class Graphic;
} // namespace ui

namespace tween {

class GraphicTweens
{
public:
    GraphicTweens() = delete;

    static Tween Fade(ui::CanvasGroup& target, float end, float duration);
    // The alpha of the graphic's colour.
    static Tween Fade(ui::Graphic& target, float end, float duration);
    static Tween Color(ui::Graphic& target, engine::Color end, float duration);
};

} // namespace tween
