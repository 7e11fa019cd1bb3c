/*
 * Registers the engine's core classes with a script domain, naming for each the members that
 * scripts can reach. The chained calls add properties, methods and static methods to the class
 * that Bind returns.
 */
#include "platform/script/BindEngineTypes.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/script/ScriptDomain.h"

namespace script {

void BindEngineTypes(ScriptDomain& domain)
{
    using engine::Object;
    // Destroy is bound through a lambda that takes only the target; the plus sign turns it into a
    // plain function pointer.
    domain.Bind<Object>()
        .Property("name", &Object::name, &Object::SetName)
        .Method("GetInstanceID", &Object::GetInstanceID)
        .StaticMethod(
            "Destroy", +[](Object* target) { Object::Destroy(target); })
        .StaticMethod("DestroyImmediate", &Object::DestroyImmediate);

    using engine::GameObject;
    // activeSelf is given a getter alone, so scripts change the state through SetActive.
    domain.Bind<GameObject>()
        .StaticMethod(
            "Create", +[](std::string name) { return GameObject::Create(std::move(name)); })
        .Property("activeSelf", &GameObject::activeSelf)
        .Property("activeInHierarchy", &GameObject::activeInHierarchy)
        .Method("SetActive", &GameObject::SetActive);

    using engine::Component;
    domain.Bind<Component>().Property("gameObject", &Component::gameObject);

    using engine::Behaviour;
    domain.Bind<Behaviour>()
        .Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled)
        .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled);

    // No members are named, but the type gets a bound class of its own, which ClassFor can find
    // for derived components.
    domain.Bind<engine::MonoBehaviour>();

    using engine::Debug;
    domain.Bind<Debug>("engine.Debug")
        .StaticMethod("Log", &Debug::Log)
        .StaticMethod("LogWarning", &Debug::LogWarning)
        .StaticMethod("LogError", &Debug::LogError);
}

} // namespace script
