#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"
#include "platform/tasks/Task.h"

#include <exception>
#include <memory>
#include <string>

namespace content {

// A scene loaded from content. Copies name the same load. Until it is activated the scene exists only as
// a held operation; ActivateAsync lets it in.
class SceneInstance
{
public:
    struct State
    {
        std::string key;
        std::string name;
        engine::Scene scene;
        std::shared_ptr<engine::AsyncOperation> operation;
        // Set when building the scene's objects failed.
        std::exception_ptr failure;
    };

    SceneInstance() = default;
    explicit SceneInstance(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool IsValid() const noexcept { return m_state != nullptr; }
    const std::string& key() const;
    // The key up to its first "." (all of it when it has none): the scene's name in the scene manager.
    const std::string& name() const;
    // The loaded scene; not valid before activation or after unloading.
    engine::Scene scene() const;
    bool isActivated() const noexcept { return m_state && m_state->operation && m_state->operation->isDone(); }
    // Lets a held scene activate and waits (frame by frame) until it is loaded. Fails with ContentException
    // when its objects could not be built; does nothing more once activated.
    [[nodiscard]] tasks::Task<void> ActivateAsync() const;

    std::shared_ptr<State> state() const noexcept { return m_state; }

private:
    std::shared_ptr<State> m_state;
};

} // namespace content
