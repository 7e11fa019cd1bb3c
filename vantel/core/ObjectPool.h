#pragma once
// Pools of scene objects, one per template, reached by text key. A key names a template (several keys may
// name one template); each template has at most one pool; every copy that is out is recorded with the pool
// it came from, so Despawn knows where it goes back even after its pool was removed. Objects are held by
// weak handles and compared by instance id, which is never reused. Main thread only; nothing is locked.

#include "platform/engine/Ref.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace script {
class ScriptDomain;
} // namespace script

namespace QX::Vantel {

class ObjectPool
{
public:
    // The idle copies of one template, first in first out, deactivated under a root that survives scene
    // loads.
    class Pool
    {
    public:
        // Deactivates the template and creates the root "Pool [<template name>]", kept across scene loads.
        explicit Pool(engine::GameObject* poolTemplate);
        // The same, then prewarmCount inactive copies of the template are made under the root and queued.
        Pool(engine::GameObject* poolTemplate, int32_t prewarmCount);
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;

        // Queues go at the back, deactivated and moved under the root.
        void Enqueue(engine::GameObject* go);
        // The oldest idle copy, or a new copy of the template under the root when none is idle; null when
        // none is idle and the template no longer exists. The copy is not activated here.
        engine::GameObject* Dequeue();
        // Destroys every idle copy (at the end of the frame).
        void ClearPool();

        // Idle copies.
        int32_t Count() const;
        bool IsEmpty() const { return Count() == 0; }
        engine::Transform* root() const { return m_root.get(); }
        engine::GameObject* poolTemplate() const { return m_template.get(); }

    private:
        // Drops idle copies that were destroyed while they waited.
        void Prune();

        std::deque<engine::Ref<engine::GameObject>> m_pool;
        engine::Ref<engine::Transform> m_root;
        engine::Ref<engine::GameObject> m_template;
    };

    ObjectPool() = delete;

    // Registers templateKey with an instance made from the remote content under it (blocking), pooled
    // under templateKey and, when that name is free, under the instance's own name. Nothing happens when
    // templateKey is registered already; when the instance cannot be made nothing is registered or
    // reported, and a later call tries again.
    static void AddPool(std::string_view templateKey, int32_t prewarmCount = 0);
    // Pools template under its object name. Nothing happens when that key is registered or the template
    // has a pool already; a null template does nothing.
    static void AddPool(engine::GameObject* poolTemplate, int32_t prewarmCount = 0);
    // Pools template under key, with the same rules.
    static void AddPool(engine::GameObject* poolTemplate, std::string_view key, int32_t prewarmCount = 0);

    // Destroys the idle copies of the key's pool and forgets the pool and every key of its template, then
    // gives the template back to the remote-content system when it was made from it. Copies that are out
    // stay out and may still be given back. An unregistered key does nothing.
    static void RemovePool(std::string_view templateKey);

    // An active copy from the key's pool, still under the pool's root; null when the key has no pool (after
    // at most one attempt to register it as a remote-content key) or no copy can be made.
    static engine::GameObject* Spawn(std::string_view templateKey);
    // The same, then moved under parent keeping its world placement.
    static engine::GameObject* Spawn(std::string_view templateKey, engine::Transform* parent);
    // Gives back a copy that Spawn handed out; anything else (never spawned, given back already, null) is
    // left as it is.
    static void Despawn(engine::GameObject* go);

    // Destroys the idle copies of every pool and forgets every key, pool and spawned copy; roots,
    // templates and copies that are out stay where they are.
    static void Dispose();

    // The pool reached through key, or null.
    static const Pool* FindPool(std::string_view key);

    // Binds AddPool(templateKey, prewarmCount), Spawn(templateKey) and Despawn(go) for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace QX::Vantel
