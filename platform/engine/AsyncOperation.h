#pragma once

#include "platform/base/Event.h"

namespace engine {

// A scene load or unload that runs over several frames. A load climbs to 0.9 and, while
// allowSceneActivation is false, waits there; once allowed, the next frame activates the scene, sets
// progress to 1 and isDone, and raises completed. Operations run one after another: one that is held
// also holds those started after it.
class AsyncOperation
{
public:
    float progress() const noexcept { return m_progress; }
    bool isDone() const noexcept { return m_isDone; }
    bool allowSceneActivation() const noexcept { return m_allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) noexcept { m_allowSceneActivation = allow; }
    int priority() const noexcept { return m_priority; }
    void SetPriority(int priority) noexcept { m_priority = priority; }

    // Raised once, on the frame the operation completes.
    base::Event<AsyncOperation&> completed;

private:
    friend class SceneManager;

    float m_progress = 0.0f;
    bool m_isDone = false;
    bool m_allowSceneActivation = true;
    int m_priority = 0;
};

} // namespace engine
