/*
 * Applies order once, at start; changing the field afterwards has no effect here.
 */
#include "vantel/ui/LayerSort.h"

#include "platform/engine/GameObject.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Canvas.h"

void LayerSort::Start()
{
    engine::MonoBehaviour::Start();
    if (auto* canvas = GetComponent<ui::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
        // With a canvas present, the renderers are left as they are.
        return;
    }
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) {
        renderer->SetSortingOrder(order);
    }
}
