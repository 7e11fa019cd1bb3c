/*
 * Answers each query by looking the handle up again in SceneManager, so a Scene holds no pointer
 * to its record and copies of it notice an unload at once.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace engine {

bool Scene::IsValid() const
{
    // Also true while the scene's builder is still running; isLoaded() turns true only after that.
    return SceneManager::Record(m_handle) != nullptr;
}

std::string Scene::name() const
{
    const auto* record = SceneManager::Record(m_handle);
    return record ? record->name : std::string();
}

int Scene::buildIndex() const
{
    const auto* record = SceneManager::Record(m_handle);
    return record ? record->buildIndex : -1;
}

bool Scene::isLoaded() const
{
    const auto* record = SceneManager::Record(m_handle);
    return record != nullptr && record->loaded;
}

int Scene::rootCount() const
{
    const auto* record = SceneManager::Record(m_handle);
    return record ? static_cast<int>(record->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    // A copy of the list, so the caller may destroy or move roots while walking it.
    std::vector<GameObject*> roots;
    if (const auto* record = SceneManager::Record(m_handle)) {
        roots.reserve(record->roots.size());
        for (Transform* root : record->roots) {
            roots.push_back(root->gameObject());
        }
    }
    return roots;
}

} // namespace engine
