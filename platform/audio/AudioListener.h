#pragma once

#include "platform/engine/Behaviour.h"

namespace engine {

class TypeRegistry;

// The ears of the scene, and the master controls of every audio source: a volume that scales them all
// and a pause that holds them all (except those that ignore it).
class AudioListener final : public Behaviour
{
public:
    AudioListener() = default;
    ~AudioListener() override;

    // 0 to 1 (clamped); 1 by default.
    static float volume() noexcept;
    static void SetVolume(float volume) noexcept;
    // While set, sources do not advance and their sounds are held.
    static bool pause() noexcept;
    static void SetPause(bool paused) noexcept;
    // Enabled listeners on active objects; more than one logs a warning when it becomes so.
    static int activeCount() noexcept;
    // Tests: volume 1, not paused.
    static void Reset() noexcept;

    // The type's entry in the registry (see RegisterAudioTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDisableForDestroy() override;

private:
    void SetCounted(bool counted);

    bool m_counted = false;
};

} // namespace engine
