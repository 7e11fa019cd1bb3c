#pragma once
// Lookups of script instances hosted on scene objects by component adaptors, shared by the method
// redirections. A script instance is hosted on an object when a component adaptor on it holds the
// instance; an adaptor without an instance is never matched. Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptType.h"
#include "platform/script/ScriptValue.h"
#include "vantel/hotupdate/BehaviourAdapter.h"

#include <span>
#include <string_view>
#include <vector>

namespace QX::Vantel::ILRSolution {

class Tools
{
public:
    Tools() = delete;

    using Adaptor = BehaviourAdapter::Adaptor;

    // The shared empty argument list.
    static std::span<const script::ScriptValue> Param0() noexcept { return {}; }

    // The scene object of obj: itself for a scene object, its object for a component, FindGOForHotClass
    // for a script instance; null for anything else.
    static engine::GameObject* GetSceneObject(const script::ScriptValue& obj);
    // For an instance of a script class derived from the engine's component base, the scene object of its
    // native counterpart (the adaptor hosting it); null when it has none or the class has another base.
    static engine::GameObject* FindGOForHotClass(const script::ScriptObject& instance);

    // The script instances hosted on go whose class is assignable to the script type of that full name,
    // in component order; empty when go is null or no loaded type has that name.
    static std::vector<script::ScriptObject> GetHotComponent(const engine::GameObject* go, std::string_view typeName);
    static std::vector<script::ScriptObject> GetHotComponent(const engine::GameObject* go,
                                                             const script::ScriptType& type);
    // The same over a list of adaptors, in list order.
    static std::vector<script::ScriptObject> GetHotComponent(std::span<Adaptor* const> adaptors,
                                                             const script::ScriptType& type);
    // The same over go and all its descendants, inactive ones included, depth first.
    static std::vector<script::ScriptObject> GetHotComponentInChildren(const engine::GameObject* go,
                                                                       std::string_view typeName);
    // Every component adaptor in the loaded scenes on an active object (scene order, then hierarchy order).
    static std::vector<Adaptor*> GetAllMonoAdapters();
    // Destroys (at the end of the frame) every adaptor on go that holds instance.
    static void DestroyHotComponent(engine::GameObject* go, const script::ScriptObject& instance);
    // Whether instance's class is the script type of that full name or derives from it.
    static bool CanAssignTo(const script::ScriptObject& instance, std::string_view typeFullName);
    static bool CanAssignTo(const script::ScriptObject& instance, const script::ScriptType& type);

    // Every component T on the root objects of the active scene and their descendants, inactive included.
    template <class T> static std::vector<T*> FindObjectsOfTypeAll()
    {
        std::vector<T*> found;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            for (T* component : root->GetComponentsInChildren<T>(true)) {
                found.push_back(component);
            }
        }
        return found;
    }

    // value converted to the declared kind of a script member ("bool", "int8" .. "uint64", "float",
    // "double", "string", "engine.Vector2", "engine.Vector3", "engine.Quaternion"; any other name is a
    // reference type without a converter). Nil, or a value of that kind already, comes back unchanged; an
    // empty text gives the kind's default. A failed conversion is logged as an error and gives the default
    // (nil for reference types).
    static script::ScriptValue ConvertSimpleType(const script::ScriptValue& value, std::string_view kind);
};

} // namespace QX::Vantel::ILRSolution
