#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace ui {

void Graphic::OnEnable()
{
    UIBehaviour::OnEnable();
    if (RectTransform* rt = rectTransform()) {
        rt->m_graphics.emplace_back(this);
    }
}

void Graphic::OnDisable()
{
    UIBehaviour::OnDisable();
    if (RectTransform* rt = GetComponent<RectTransform>()) {
        std::erase_if(rt->m_graphics, [this](const engine::Ref<Graphic>& g) { return !g || g.get() == this; });
    }
}

Canvas* Graphic::canvas() const
{
    for (const engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (Canvas* found : t->gameObject()->GetComponents<Canvas>()) {
            if (found->enabled()) {
                return found;
            }
        }
    }
    return nullptr;
}

bool Graphic::Raycast(engine::Vector2 screenPoint, const engine::Object* eventCamera) const
{
    if (!isActiveAndEnabled()) {
        return false;
    }
    bool ignoreGroups = false;
    for (const engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        bool lastLevel = false;
        bool groupIgnoresParents = false;
        for (engine::Component* component : t->gameObject()->components()) {
            if (const auto* nested = dynamic_cast<const Canvas*>(component)) {
                lastLevel = lastLevel || (nested->enabled() && nested->overrideSorting());
                continue;
            }
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component);
            if (filter == nullptr) {
                continue;
            }
            const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
            if (behaviour != nullptr && !behaviour->enabled()) {
                continue;
            }
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                if (ignoreGroups) {
                    continue;
                }
                groupIgnoresParents = groupIgnoresParents || group->ignoreParentGroups();
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
                return false;
            }
        }
        ignoreGroups = ignoreGroups || groupIgnoresParents;
        if (lastLevel) {
            break;
        }
    }
    return true;
}

} // namespace ui
