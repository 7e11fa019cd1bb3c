#pragma once
// The screens' pooled views by pool type. The reward-unavailable tip has a plain built-in template (an
// empty rectangle named after its pool type) until the screens register their own.

#include "game/screens/PoolType.h"
#include "platform/engine/Ref.h"
#include "vantel/core/MonoSingleton.h"

#include <map>

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
} // namespace engine

namespace BingoGame {

class PoolManager : public QX::Vantel::Utils::MonoSingleton<PoolManager>
{
public:
    PoolManager() = default;

    // With address false: a new active copy, under parent, of the template registered for type. With
    // address true: an object of the framework pool named after the type, moved under parent. Null when
    // there is no template or pool (or no PoolManager, while the application quits).
    static engine::GameObject* Spawn(PoolType type, bool address, engine::Transform* parent);
    // The pool type's name ("Popup_RewordUnAvailableTip"), "" for a number without a name.
    static const char* NameOf(PoolType type) noexcept;

    // Registers template for type, replacing the one registered before; a null template removes it.
    void SetTemplate(PoolType type, engine::GameObject* poolTemplate);

    static void RegisterType(engine::TypeRegistry& registry);

private:
    engine::GameObject* TemplateOf(PoolType type);

    std::map<PoolType, engine::Ref<engine::GameObject>> m_templates;
};

} // namespace BingoGame
