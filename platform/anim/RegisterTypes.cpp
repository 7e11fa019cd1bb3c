/*
 * Fills a type registry with the animation, particle, skeletal and video types, after the graphics
 * types. A single lookup decides whether the whole batch is there, so a repeated call adds
 * nothing.
 */
#include "platform/anim/RegisterTypes.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletalAnimationSet.h"
#include "platform/anim/SkeletalPlayer.h"
#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/RegisterTypes.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry)
{
    RegisterGraphicsTypes(registry);
    // Animator stands for all nine types below, which are registered together. A new type belongs
    // after this check, or it would be registered again on every call.
    if (registry.Find<Animator>() != nullptr) {
        return;
    }
    AnimationClip::RegisterType(registry);
    AnimatorController::RegisterType(registry);
    Animator::RegisterType(registry);
    Animation::RegisterType(registry);
    ParticleSystem::RegisterType(registry);
    SkeletalAnimationSet::RegisterType(registry);
    SkeletalPlayer::RegisterType(registry);
    VideoClip::RegisterType(registry);
    VideoPlayer::RegisterType(registry);
}

} // namespace engine
