/*
 * Creates the screens' views, either through the framework's pool or by copying a template held
 * per pool type. On the template route, TemplateOf searches m_templates and builds the tip's plain
 * template on first demand.
 */
#include "game/screens/PoolManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "vantel/core/ObjectPool.h"

namespace BingoGame {

const char* PoolManager::NameOf(PoolType type) noexcept
{
    switch (type) {
    case PoolType::Popup_RewordUnAvailableTip:
        return "Popup_RewordUnAvailableTip";
    }
    return "";
}

engine::GameObject* PoolManager::Spawn(PoolType type, bool address, engine::Transform* parent)
{
    if (address) {
        return QX::Vantel::ObjectPool::Spawn(NameOf(type), parent);
    }
    PoolManager* manager = Instance();
    engine::GameObject* poolTemplate = manager != nullptr ? manager->TemplateOf(type) : nullptr;
    if (poolTemplate == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(poolTemplate, parent);
    // A template may be inactive, as the built-in one is, so the copy is switched on explicitly.
    copy->SetActive(true);
    return copy;
}

void PoolManager::SetTemplate(PoolType type, engine::GameObject* poolTemplate)
{
    if (poolTemplate == nullptr) {
        m_templates.erase(type);
        return;
    }
    m_templates[type] = poolTemplate;
}

engine::GameObject* PoolManager::TemplateOf(PoolType type)
{
    const auto found = m_templates.find(type);
    // A stored Ref that no longer holds an object counts as missing, so the tip is built again and
    // its entry overwritten.
    if (found != m_templates.end() && found->second) {
        return found->second.get();
    }
    if (type != PoolType::Popup_RewordUnAvailableTip) {
        return nullptr;
    }
    engine::GameObject* tip = engine::GameObject::Create<ui::RectTransform>(NameOf(type));
    // Inactive, so that only copies of the template are shown.
    tip->SetActive(false);
    tip->transform()->SetParent(transform(), false);
    m_templates[type] = tip;
    return tip;
}

} // namespace BingoGame
