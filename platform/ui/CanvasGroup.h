#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/ICanvasRaycastFilter.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine

namespace ui {

// Settings shared by everything under an object: an alpha that multiplies theirs, whether its controls
// take input, and whether its graphics catch raycasts. Groups combine with the groups above them unless
// one ignores its parent groups; a disabled group counts for nothing.
class CanvasGroup : public engine::Behaviour, public ICanvasRaycastFilter
{
public:
    CanvasGroup() = default;

    float alpha() const noexcept { return m_alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float value);
    bool interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool value) noexcept { m_interactable = value; }
    bool blocksRaycasts() const noexcept { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) noexcept { m_blocksRaycasts = value; }
    bool ignoreParentGroups() const noexcept { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) noexcept { m_ignoreParentGroups = value; }

    // A point counts exactly when the group blocks raycasts.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Object* eventCamera) const override;

    // Whether the groups on t and above it let controls take input: walking up, any enabled group that is
    // not interactable says no; the walk ends after a level with a group that ignores its parents.
    static bool GroupsAllowInteraction(const engine::Transform* t);
    // The product of the alphas of the enabled groups on t and above, up to and including a level with a
    // group that ignores its parents.
    static float CombinedAlpha(const engine::Transform* t);

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace ui
