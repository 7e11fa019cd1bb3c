#include "platform/anim/ClipEvents.h"

#include "platform/engine/GameObject.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace engine {

namespace {
// A step longer than this many loops sends each event once per loop up to here, so a tiny looping clip
// cannot flood the frame.
constexpr int kMaxLoops = 64;
} // namespace

bool ClipEvents::Send(GameObject& target, const AnimationClip& clip, float from, float to, bool loop,
                      const std::function<bool()>& valid)
{
    if (from == to || clip.events().empty()) {
        return true;
    }
    const float lo = std::min(from, to);
    const float hi = std::max(from, to);
    const float length = clip.length();
    int firstLoop = 0;
    int lastLoop = 0;
    if (loop && length > 0.0f) {
        firstLoop = static_cast<int>(std::floor(lo / length));
        lastLoop = std::min(static_cast<int>(std::floor(hi / length)), firstLoop + kMaxLoops - 1);
    }
    // Copied: a receiver may change the clip's events.
    const std::vector<AnimationEvent> events = clip.events();
    for (int pass = firstLoop; pass <= lastLoop; ++pass) {
        for (const AnimationEvent& event : events) {
            const float at = event.time + static_cast<float>(pass) * length;
            if (at < lo || at >= hi) {
                continue;
            }
            target.SendMessage(event.functionName, std::any(event), SendMessageOptions::RequireReceiver);
            if (!valid()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
