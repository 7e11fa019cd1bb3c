/*
 * Combines canvas groups by walking from a transform towards the top of its tree and looking at
 * the enabled groups on each level. No result is cached, so a changed alpha or flag counts from
 * the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace ui {

void CanvasGroup::SetAlpha(float value)
{
    m_alpha = engine::Mathf::Clamp01(value);
}

bool CanvasGroup::IsRaycastLocationValid(engine::Vector2, const engine::Object*) const
{
    return m_blocksRaycasts;
}

bool CanvasGroup::GroupsAllowInteraction(const engine::Transform* t)
{
    for (; t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!group->interactable()) {
                return false;
            }
            // The flag is only noted here and acted on after the loop, so the other groups on the
            // same object still have their say.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return true;
}

float CanvasGroup::CombinedAlpha(const engine::Transform* t)
{
    float alpha = 1.0f;
    for (; t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            // An alpha of 0.5 here and 0.5 on the parent give 0.25; if this group ignores its
            // parents, the result stays 0.5.
            alpha *= group->alpha();
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return alpha;
}

} // namespace ui
