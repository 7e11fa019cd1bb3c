#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a loaded (or loading) scene. A default Scene, or one whose scene has been unloaded, is not
// valid: its queries give empty values.
class Scene
{
public:
    Scene() = default;

    int handle() const noexcept { return m_handle; }
    bool IsValid() const;
    // Empty when not valid.
    std::string name() const;
    // Position in the built-in scene list; -1 for scenes not from the list and for invalid ones.
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) noexcept { return a.m_handle == b.m_handle; }

private:
    friend class SceneManager;
    friend class GameObject;
    explicit Scene(int handle) noexcept : m_handle(handle) {}

    int m_handle = 0;
};

} // namespace engine
