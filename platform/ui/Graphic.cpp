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
    engine::Transform::MarkChanged();
}

void Graphic::OnDisable()
{
    UIBehaviour::OnDisable();
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
        std::erase_if(rt->m_graphics, [this](const engine::Ref<Graphic>& g) { return !g || g.get() == this; });
    }
    engine::Transform::MarkChanged();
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

const std::vector<Graphic::FilterLink>& Graphic::FilterChain() const
{
    if (m_filterChainVersion == engine::Transform::changeVersion()) {
        return m_filterChain;
    }
    m_filterChain.clear();
    for (const engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (engine::Component* component : t->gameObject()->components()) {
            FilterLink link;
            if (const auto* nested = dynamic_cast<const Canvas*>(component)) {
                link.canvas = nested;
            } else if (const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component)) {
                link.filter = filter;
                link.behaviour = dynamic_cast<const engine::Behaviour*>(component);
                link.group = dynamic_cast<const CanvasGroup*>(component);
            } else {
                continue;
            }
            m_filterChain.push_back(link);
        }
        FilterLink end;
        end.levelEnd = true;
        m_filterChain.push_back(end);
    }
    m_filterChainVersion = engine::Transform::changeVersion();
    return m_filterChain;
}

bool Graphic::Raycast(engine::Vector2 screenPoint, const engine::Object* eventCamera) const
{
    if (!isActiveAndEnabled()) {
        return false;
    }
    bool ignoreGroups = false;
    bool lastLevel = false;
    bool groupIgnoresParents = false;
    // By index: a filter that changes the tree and raycasts again from its callback rebuilds the chain.
    const std::vector<FilterLink>& chain = FilterChain();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const FilterLink& link = chain[i];
        if (link.levelEnd) {
            ignoreGroups = ignoreGroups || groupIgnoresParents;
            if (lastLevel) {
                break;
            }
            groupIgnoresParents = false;
            continue;
        }
        if (link.canvas != nullptr) {
            lastLevel = lastLevel || (link.canvas->enabled() && link.canvas->overrideSorting());
            continue;
        }
        if (link.behaviour != nullptr && !link.behaviour->enabled()) {
            continue;
        }
        if (link.group != nullptr) {
            if (ignoreGroups) {
                continue;
            }
            groupIgnoresParents = groupIgnoresParents || link.group->ignoreParentGroups();
        }
        if (!link.filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
            return false;
        }
    }
    return true;
}

} // namespace ui
