#include "vantel/core/ObjectPool.h"

#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

namespace QX::Vantel {

namespace {

struct TemplateEntry
{
    engine::Ref<engine::GameObject> object;
    int32_t id = 0;
    // Made by the pool from remote content, so given back to it when the pool is removed.
    bool fromContent = false;
};

using PoolPtr = std::shared_ptr<ObjectPool::Pool>;

struct PoolState
{
    std::map<std::string, TemplateEntry, std::less<>> templates;
    // By the template's instance id.
    std::unordered_map<int32_t, PoolPtr> pools;
    // By the copy's instance id.
    std::unordered_map<int32_t, PoolPtr> spawnedCopies;
};

PoolState& State()
{
    static PoolState state;
    return state;
}

// The pool of the template registered under key; null when the key or its pool is missing.
PoolPtr PoolOf(std::string_view key)
{
    PoolState& state = State();
    auto entry = state.templates.find(key);
    if (entry == state.templates.end())
        return nullptr;
    auto pool = state.pools.find(entry->second.id);
    return pool == state.pools.end() ? nullptr : pool->second;
}

} // namespace

ObjectPool::Pool::Pool(engine::GameObject* poolTemplate) : m_template(poolTemplate)
{
    std::string name;
    if (poolTemplate != nullptr) {
        poolTemplate->SetActive(false);
        name = poolTemplate->name();
    }
    engine::GameObject* root = engine::GameObject::Create("Pool [" + name + "]");
    engine::Object::DontDestroyOnLoad(root);
    m_root = root->transform();
}

ObjectPool::Pool::Pool(engine::GameObject* poolTemplate, int32_t prewarmCount) : Pool(poolTemplate)
{
    engine::GameObject* original = m_template.get();
    if (original == nullptr)
        return;
    for (int32_t i = 0; i < prewarmCount; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(original, m_root.get());
        copy->SetActive(false);
        m_pool.emplace_back(copy);
    }
}

void ObjectPool::Pool::Enqueue(engine::GameObject* go)
{
    if (go == nullptr)
        return;
    go->SetActive(false);
    go->transform()->SetParent(m_root.get());
    m_pool.emplace_back(go);
}

engine::GameObject* ObjectPool::Pool::Dequeue()
{
    Prune();
    if (!m_pool.empty()) {
        engine::GameObject* copy = m_pool.front().get();
        m_pool.pop_front();
        return copy;
    }
    engine::GameObject* original = m_template.get();
    if (original == nullptr || original->isDestroying())
        return nullptr;
    return engine::Object::Instantiate(original, m_root.get());
}

void ObjectPool::Pool::ClearPool()
{
    std::deque<engine::Ref<engine::GameObject>> idle;
    idle.swap(m_pool);
    for (const auto& copy : idle)
        engine::Object::Destroy(copy);
}

int32_t ObjectPool::Pool::Count() const
{
    return static_cast<int32_t>(
        std::count_if(m_pool.begin(), m_pool.end(), [](const auto& copy) { return copy && !copy->isDestroying(); }));
}

void ObjectPool::Pool::Prune()
{
    std::erase_if(m_pool, [](const auto& copy) { return !copy || copy->isDestroying(); });
}

void ObjectPool::AddPool(std::string_view templateKey, int32_t prewarmCount)
{
    PoolState& state = State();
    if (state.templates.contains(templateKey))
        return;
    content::ContentSystem& content = content::ContentSystem::Main();
    engine::GameObject* instance = nullptr;
    try {
        instance = content.Instantiate(templateKey);
        if (instance == nullptr)
            return;
        // The pool is made before anything is registered, so a failure leaves no key without a pool.
        auto pool = std::make_shared<Pool>(instance, prewarmCount);
        const TemplateEntry entry{instance, instance->GetInstanceID(), true};
        state.templates.emplace(std::string(templateKey), entry);
        // The name key is a second way in; a name another template holds already stays with that one.
        state.templates.emplace(instance->name(), entry);
        state.pools.emplace(entry.id, std::move(pool));
    } catch (...) {
        // Unreachable content shows as a Spawn that gives nothing; the instance, if made, goes back.
        if (instance != nullptr)
            content.ReleaseInstance(instance);
    }
}

void ObjectPool::AddPool(engine::GameObject* poolTemplate, int32_t prewarmCount)
{
    if (poolTemplate == nullptr)
        return;
    AddPool(poolTemplate, poolTemplate->name(), prewarmCount);
}

void ObjectPool::AddPool(engine::GameObject* poolTemplate, std::string_view key, int32_t prewarmCount)
{
    PoolState& state = State();
    if (poolTemplate == nullptr || state.templates.contains(key) || state.pools.contains(poolTemplate->GetInstanceID()))
        return;
    auto pool = std::make_shared<Pool>(poolTemplate, prewarmCount);
    const TemplateEntry entry{poolTemplate, poolTemplate->GetInstanceID(), false};
    state.templates.emplace(std::string(key), entry);
    state.pools.emplace(entry.id, std::move(pool));
}

void ObjectPool::RemovePool(std::string_view templateKey)
{
    PoolState& state = State();
    auto found = state.templates.find(templateKey);
    if (found == state.templates.end())
        return;
    const TemplateEntry entry = found->second;
    auto pool = state.pools.find(entry.id);
    if (pool != state.pools.end()) {
        pool->second->ClearPool();
        state.pools.erase(pool);
    }
    // Every key of the template goes: a key left behind would lead to no pool and block a new AddPool.
    std::erase_if(state.templates, [&](const auto& item) { return item.second.id == entry.id; });
    if (entry.fromContent) {
        try {
            content::ContentSystem::Main().ReleaseInstance(entry.object.get());
        } catch (...) {
            // The template is gone either way for the pools; its release failing changes nothing here.
        }
    }
}

engine::GameObject* ObjectPool::Spawn(std::string_view templateKey)
{
    PoolPtr pool = PoolOf(templateKey);
    if (pool == nullptr && !State().templates.contains(templateKey)) {
        AddPool(templateKey, 0);
        pool = PoolOf(templateKey);
    }
    if (pool == nullptr)
        return nullptr;
    engine::GameObject* copy = pool->Dequeue();
    if (copy == nullptr)
        return nullptr;
    copy->SetActive(true);
    State().spawnedCopies[copy->GetInstanceID()] = std::move(pool);
    return copy;
}

engine::GameObject* ObjectPool::Spawn(std::string_view templateKey, engine::Transform* parent)
{
    engine::GameObject* copy = Spawn(templateKey);
    if (copy != nullptr)
        copy->transform()->SetParent(parent);
    return copy;
}

void ObjectPool::Despawn(engine::GameObject* go)
{
    if (go == nullptr)
        return;
    PoolState& state = State();
    auto found = state.spawnedCopies.find(go->GetInstanceID());
    if (found == state.spawnedCopies.end())
        return;
    PoolPtr pool = std::move(found->second);
    state.spawnedCopies.erase(found);
    pool->Enqueue(go);
}

void ObjectPool::Dispose()
{
    PoolState& state = State();
    for (auto& [id, pool] : state.pools)
        pool->ClearPool();
    state.pools.clear();
    state.templates.clear();
    state.spawnedCopies.clear();
}

const ObjectPool::Pool* ObjectPool::FindPool(std::string_view key)
{
    return PoolOf(key).get();
}

} // namespace QX::Vantel
