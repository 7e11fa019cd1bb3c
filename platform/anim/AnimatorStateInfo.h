#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Where a layer of an Animator is in one of its states. Hashes are Animator::StringToHash of the state's
// name ("Idle"), of its full path ("Base Layer.Idle") and of its tag; all 0 when the layer is in no state.
struct AnimatorStateInfo
{
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    int32_t tagHash = 0;
    // Time in the state over its length: the whole part counts the loops done, the fraction the progress
    // of the current one. It grows past 1 for states that do not loop as well.
    float normalizedTime = 0.0f;
    // Seconds of one pass through the state, before speed.
    float length = 0.0f;
    float speed = 0.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    int32_t nameHash() const noexcept { return fullPathHash; }
    // True for the state's name or its full path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

} // namespace engine
