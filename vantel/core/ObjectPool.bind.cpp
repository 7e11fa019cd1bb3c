/*
 * Opens the pool to game scripts, which reach it by text key through small forwarding lambdas.
 */
#include "vantel/core/ObjectPool.h"

#include "platform/engine/GameObject.h"
#include "platform/script/ScriptDomain.h"

#include <string>

namespace QX::Vantel {

void ObjectPool::Bind(script::ScriptDomain& domain)
{
    // The unary plus makes each lambda a plain function pointer; the string parameter selects the
    // text-key overload of AddPool and Spawn.
    domain.Bind<ObjectPool>("QX.Vantel.ObjectPool")
        .StaticMethod(
            "AddPool",
            +[](std::string templateKey, int32_t prewarmCount) { ObjectPool::AddPool(templateKey, prewarmCount); })
        .StaticMethod(
            "Spawn", +[](std::string templateKey) { return ObjectPool::Spawn(templateKey); })
        .StaticMethod(
            "Despawn", +[](engine::GameObject* go) { ObjectPool::Despawn(go); });
}

} // namespace QX::Vantel
