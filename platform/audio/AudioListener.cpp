/*
 * Keeps the master volume, the pause flag and the number of active listeners in one state shared
 * by the whole process. Activation changes, destruction and the destructor all go through
 * SetCounted, which keeps that number right however often they overlap.
 */
#include "platform/audio/AudioListener.h"

#include "platform/engine/Debug.h"

#include <algorithm>

namespace engine {

namespace {

struct ListenerState
{
    float volume = 1.0f;
    bool paused = false;
    int active = 0;
};

ListenerState& State()
{
    static ListenerState state;
    return state;
}

} // namespace

AudioListener::~AudioListener()
{
    SetCounted(false);
}

float AudioListener::volume() noexcept
{
    return State().volume;
}

void AudioListener::SetVolume(float volume) noexcept
{
    State().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() noexcept
{
    return State().paused;
}

void AudioListener::SetPause(bool paused) noexcept
{
    State().paused = paused;
}

int AudioListener::activeCount() noexcept
{
    return State().active;
}

void AudioListener::Reset() noexcept
{
    // The active count is left alone, since it follows the listeners that still exist.
    State().volume = 1.0f;
    State().paused = false;
}

void AudioListener::SetCounted(bool counted)
{
    // m_counted remembers this listener's share, so repeated calls with the same value neither
    // count twice nor subtract twice.
    if (counted == m_counted) {
        return;
    }
    m_counted = counted;
    State().active += counted ? 1 : -1;
    // Warns only when a listener is added: going from 1 to 2 logs, going from 3 to 2 does not.
    if (counted && State().active > 1) {
        Debug::LogWarning("There are " + std::to_string(State().active) +
                          " audio listeners in the scene. Please ensure there is always exactly one audio "
                          "listener in the scene.");
    }
}

void AudioListener::OnActivationChanged()
{
    // A listener being destroyed must not be counted again.
    SetCounted(isActiveAndEnabled() && !isDestroying());
}

void AudioListener::OnDisableForDestroy()
{
    SetCounted(false);
}

} // namespace engine
