/*
 * Reads and activates a scene load through a state block that copies of an instance share, so
 * activating one copy shows in the others. An empty instance answers with empty strings and an
 * invalid scene, but throws when activated.
 */
#include "platform/content/SceneInstance.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace content {

namespace {

const std::string& Empty()
{
    static const std::string empty;
    return empty;
}

} // namespace

const std::string& SceneInstance::key() const
{
    return m_state ? m_state->key : Empty();
}

const std::string& SceneInstance::name() const
{
    return m_state ? m_state->name : Empty();
}

engine::Scene SceneInstance::scene() const
{
    return m_state && m_state->scene.IsValid() ? m_state->scene : engine::Scene();
}

tasks::Task<void> SceneInstance::ActivateAsync() const
{
    // This local share keeps the state alive across the waits, even if the instance itself goes
    // away meanwhile.
    const std::shared_ptr<State> state = m_state;
    if (!state || !state->operation) {
        throw base::InvalidOperationException("The scene instance is empty.");
    }
    const std::shared_ptr<engine::AsyncOperation> operation = state->operation;
    operation->SetAllowSceneActivation(true);
    while (!operation->isDone()) {
        co_await tasks::NextFrame();
    }
    if (state->failure) {
        std::rethrow_exception(state->failure);
    }
}

} // namespace content
