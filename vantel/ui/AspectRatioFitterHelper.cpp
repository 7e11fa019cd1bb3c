/*
 * Reads the sprite once and sets the fitter from it; when the image or its sprite is missing, the
 * fitter keeps the ratio it had.
 */
#include "vantel/ui/AspectRatioFitterHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"

namespace QX::Vantel::UI {

void AspectRatioFitterHelper::Start()
{
    auto* fitter = GetComponent<ui::AspectRatioFitter>();
    auto* image = GetComponent<ui::Image>();
    engine::Sprite* sprite = image != nullptr ? image->sprite() : nullptr;
    if (fitter == nullptr || sprite == nullptr || sprite->rect().height() == 0.0f) {
        return;
    }
    // A sprite of 200 by 100 gives 2; the test above keeps a zero height from giving infinity or
    // NaN.
    fitter->SetAspectRatio(sprite->rect().width() / sprite->rect().height());
}

} // namespace QX::Vantel::UI
