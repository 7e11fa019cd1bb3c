/*
 * Walks the transform tree for stencil masking: upwards to count the masks over an object or find
 * the canvas that bounds the count, and downwards to tell maskables that the count may have
 * changed.
 */
#include "platform/ui/MaskUtilities.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IMaskable.h"
#include "platform/ui/Mask.h"

namespace ui {

int MaskUtilities::GetStencilDepth(const engine::Transform* t, const engine::Transform* stopAfter)
{
    if (t == nullptr || t == stopAfter) {
        return 0;
    }
    int depth = 0;
    // Starts at the parent, so a mask on t itself does not count towards its own depth.
    for (const engine::Transform* up = t->parent(); up != nullptr; up = up->parent()) {
        for (Mask* mask : up->gameObject()->GetComponents<Mask>()) {
            if (mask->MaskEnabled()) {
                ++depth;
                // Several enabled masks on one object count as a single level.
                break;
            }
        }
        if (up == stopAfter) {
            break;
        }
    }
    return depth;
}

Canvas* MaskUtilities::FindRootSortOverrideCanvas(const engine::Transform* start)
{
    Canvas* found = nullptr;
    for (const engine::Transform* t = start; t != nullptr; t = t->parent()) {
        for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>()) {
            if (!canvas->isActiveAndEnabled()) {
                continue;
            }
            if (canvas->overrideSorting()) {
                return canvas;
            }
            // Each enabled canvas further up replaces this one, so the topmost remains if none
            // overrides sorting.
            found = canvas;
            break;
        }
    }
    return found;
}

void MaskUtilities::NotifyStencilStateChanged(const engine::Component& mask)
{
    engine::GameObject* own = mask.gameObject();
    if (own == nullptr) {
        return;
    }
    // Targets are held as refs and read again below, so one destroyed by an earlier
    // RecalculateMasking is skipped.
    std::vector<engine::Ref<engine::Component>> targets;
    for (engine::Component* component : own->GetComponentsInChildren<engine::Component>(true)) {
        if (component->gameObject() != own && dynamic_cast<IMaskable*>(component) != nullptr) {
            targets.emplace_back(component);
        }
    }
    for (const auto& target : targets) {
        if (auto* maskable = dynamic_cast<IMaskable*>(target.get())) {
            maskable->RecalculateMasking();
        }
    }
}

} // namespace ui
