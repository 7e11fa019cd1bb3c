/*
 * Builds each tween from a getter and a setter over a component, passes them to Tweens::To, and
 * makes that component the target. The lambdas keep a raw pointer, so the target must stay set to
 * tie the tween's life to the component's.
 */
#include "platform/tween/GraphicTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace tween {

Tween GraphicTweens::Fade(ui::CanvasGroup& target, float end, float duration)
{
    ui::CanvasGroup* group = &target;
    return Tweens::To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, end,
                             duration)
        .SetTarget(&target);
}

Tween GraphicTweens::Fade(ui::Graphic& target, float end, float duration)
{
    ui::Graphic* graphic = &target;
    return Tweens::To<float>([graphic] { return graphic->color().a; },
                             [graphic](float a) {
                                 // Reads the colour again at each write, so red, green and blue
                                 // changes made elsewhere during the fade survive.
                                 engine::Color c = graphic->color();
                                 c.a = a;
                                 graphic->SetColor(c);
                             },
                             end, duration)
        .SetTarget(&target);
}

Tween GraphicTweens::Color(ui::Graphic& target, engine::Color end, float duration)
{
    ui::Graphic* graphic = &target;
    return Tweens::To<engine::Color>([graphic] { return graphic->color(); },
                                     [graphic](engine::Color c) { graphic->SetColor(c); }, end, duration)
        .SetTarget(&target);
}

} // namespace tween
