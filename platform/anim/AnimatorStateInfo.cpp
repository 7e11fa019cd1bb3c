/*
 * Tests a state info against text by comparing hashes; a fullPathHash of 0 means no state, so both
 * tests then fail.
 */
#include "platform/anim/AnimatorStateInfo.h"

#include "platform/anim/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    const int32_t hash = Animator::StringToHash(name);
    return fullPathHash != 0 && (hash == fullPathHash || hash == shortNameHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const
{
    return fullPathHash != 0 && Animator::StringToHash(tag) == tagHash;
}

} // namespace engine
