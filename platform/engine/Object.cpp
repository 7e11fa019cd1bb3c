/*
 * Ties an engine object to a slot in ObjectTable from construction until its life ends, and holds
 * the static operations that destroy, clone, keep and find objects. Destroy hands the object to
 * DestroyQueue with its delay, while DestroyImmediate goes straight to the virtual DestroyNow,
 * whose base version expires the object and retires its slot. The destructor unregisters as well,
 * which covers objects that were not retired before. Null and dead arguments are turned away
 * before any work.
 */
#include "platform/engine/Object.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DestroyQueue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectCloner.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace detail {
void ThrowEmptyRef()
{
    throw base::NullReferenceException();
}
} // namespace detail

Object::Object()
{
    ObjectTable::Instance().Register(*this);
}

Object::Object(std::string name) : m_name(std::move(name))
{
    ObjectTable::Instance().Register(*this);
}

Object::~Object()
{
    // After EndLife the cell pointer is null, so this does nothing and leaves the slot, perhaps
    // already reused, alone.
    ObjectTable::Instance().Unregister(*this);
}

void Object::EndLife(Object& obj) noexcept
{
    obj.Expire();
    // Owned memory only moves to the graveyard here, so a caller still running inside obj can use
    // it until the next Flush.
    ObjectTable::Instance().Retire(obj);
}

void Object::DestroyNow()
{
    EndLife(*this);
}

void Object::Destroy(Object* obj, float t)
{
    if (obj == nullptr || !obj->IsAlive()) {
        return;
    }
    // A GameObject has to keep its Transform: DontDestroyOnLoad, for one, dereferences transform()
    // with no null check.
    if (dynamic_cast<Transform*>(obj) != nullptr) {
        Debug::LogError("Destroying the Transform component is not allowed; destroy its GameObject instead.");
        return;
    }
    DestroyQueue::Add(*obj, t);
}

void Object::DestroyImmediate(Object* obj)
{
    if (obj == nullptr || !obj->IsAlive()) {
        return;
    }
    if (dynamic_cast<Transform*>(obj) != nullptr) {
        Debug::LogError("Destroying the Transform component is not allowed; destroy its GameObject instead.");
        return;
    }
    obj->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* target)
{
    if (target == nullptr || !target->IsAlive()) {
        return;
    }
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (go == nullptr) {
        if (auto* component = dynamic_cast<Component*>(target)) {
            go = component->gameObject();
        }
    }
    if (go == nullptr || go->isDestroying()) {
        return;
    }
    if (go->transform()->parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    const int persistent = SceneManager::PersistentHandle();
    if (go->m_sceneHandle == persistent) {
        return;
    }
    // The old handle tells which scene's root list to leave, so the removal must come before the
    // handle is overwritten.
    SceneManager::RemoveRoot(go->m_sceneHandle, go->transform());
    go->m_sceneHandle = persistent;
    SceneManager::AddRoot(persistent, go->transform());
    go->RefreshActive();
}

std::size_t Object::LiveObjectCount() noexcept
{
    return ObjectTable::Instance().LiveCount();
}

Object* Object::InstantiateObject(Object* original, Transform* parent, bool worldPositionStays, const Vector3* position,
                                  const Quaternion* rotation)
{
    if (original == nullptr || !original->IsAlive()) {
        return nullptr;
    }
    return ObjectCloner::Clone(*original, parent, worldPositionStays, position, rotation);
}

void Object::VisitSceneObjects(bool includeInactive, const std::function<bool(Object*)>& visit)
{
    for (std::vector<Transform*>* roots : SceneManager::LoadedRootLists()) {
        const std::vector<Transform*> snapshot = *roots;
        for (Transform* root : snapshot) {
            bool stop = false;
            root->gameObject()->VisitChildren(includeInactive, [&](const GameObject& go) {
                auto* mutableGo = const_cast<GameObject*>(&go);
                if (visit(mutableGo)) {
                    // Returning true ends the walk below this root only; the flag carries the stop
                    // out to the loops over roots and scenes.
                    stop = true;
                    return true;
                }
                for (Component* component : go.components()) {
                    // VisitChildren is told about inactive objects itself, so only disabled
                    // behaviours are left to skip; a component that is no Behaviour has no enabled
                    // flag to test and passes.
                    if (!includeInactive) {
                        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->enabled()) {
                            continue;
                        }
                    }
                    if (visit(component)) {
                        stop = true;
                        return true;
                    }
                }
                return false;
            });
            if (stop) {
                return;
            }
        }
    }
}

} // namespace engine
