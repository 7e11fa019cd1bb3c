/*
 * Adds the core object types and the scene load mode to a registry, each class through its own
 * RegisterType.
 */
#include "platform/engine/RegisterTypes.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

void RegisterTypes(TypeRegistry& registry)
{
    // Object is the first type registered below, so its presence stands for the whole set;
    // registering it elsewhere beforehand would make this call skip all the others.
    if (registry.Find<Object>() != nullptr) {
        return;
    }
    Object::RegisterType(registry);
    GameObject::RegisterType(registry);
    Component::RegisterType(registry);
    Transform::RegisterType(registry);
    Behaviour::RegisterType(registry);
    MonoBehaviour::RegisterType(registry);
    Rigidbody::RegisterType(registry);
    registry.Enum<LoadSceneMode>("engine.LoadSceneMode", TypeGroup::EngineCore,
                                 {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
}

} // namespace engine
