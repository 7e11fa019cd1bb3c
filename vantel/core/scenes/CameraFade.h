#pragma once
// The full-screen black fade. All state is static, one fade state for the process: the overlay component
// on its scene object "[CameraFade]" (made by a fade when missing, destroyed at the end of a fade-out,
// not kept across scene loads), the running flag and the opacity. Fades count on unscaled frame time, so
// they run while the time scale is 0. Overlapping fades share the one opacity; callers do not overlap them.
// Main thread only.

#include "platform/engine/Scene.h"
#include "platform/tasks/Task.h"
#include "platform/ui/GuiBehaviour.h"

namespace engine {
class TypeRegistry;
enum class LoadSceneMode;
} // namespace engine

namespace QX::Vantel {

class CameraFade final : public ui::GuiBehaviour
{
public:
    CameraFade() = default;

    // Climbs from clear to black over fadeTime seconds, starting delay seconds (unscaled) from now;
    // isForceAlpha first makes the screen clear at once. Completes on the frame the screen is black.
    // A fade time of 0 or less ends on the first frame with a non-zero frame time.
    [[nodiscard]] static tasks::Task<void> FadeIn(float fadeTime, bool isForceAlpha = false, float delay = 0.0f);
    // Falls from black to clear the same way (isForceAlpha first makes it black). Awaiters resume as the
    // fade completes, before the overlay object is destroyed (at the end of that frame).
    [[nodiscard]] static tasks::Task<void> FadeOut(float fadeTime, bool isForceAlpha = false, float delay = 0.0f);
    // FadeIn, then a wait of afterInDelayTime seconds of scaled time, then FadeOut; delay comes before each fade.
    [[nodiscard]] static tasks::Task<void> FadeInToOut(float _fadeInTime, float afterInDelayTime, float _fadeOutTime,
                                                       float delay = 0.0f, bool isForceAlpha = false);
    // Whether a fade runs.
    static bool IsFading();

    // The overlay's opacity: 0 clear, 1 black; a finished fade may leave it slightly past either end.
    static float Alpha();
    // The overlay component, or null while there is none.
    static CameraFade* Instance();

    static void RegisterType(engine::TypeRegistry& registry);

    // Tests: stops every fade (its awaiters end cancelled), destroys the overlay and the black texture at once and
    // forgets the scene hook, so that an engine reset finds nothing of the fade left.
    static void Reset();

protected:
    // Draws the black texture over the whole screen at the current opacity.
    void OnGUI() override;

private:
    // Makes the overlay object (and the texture, once) when there is no overlay; hooks scene loads once.
    static void Init();
    // Every scene load during a fade makes the overlay again, in case the load took it away.
    static void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    [[nodiscard]] static tasks::Task<void> Run(float fadeTime, float delay, bool fadeIn);
};

} // namespace QX::Vantel
