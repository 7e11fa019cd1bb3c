#pragma once
// The legacy player: named clips, each with an AnimationState, played directly without a controller.
// Playing states advance with the scaled frame clock in the scheduler's Update phase, sending their clips'
// events to the object's components. At its end a clip stops (Once), starts over (Loop), turns round
// (PingPong) or stays at its last frame still playing (ClampForever).

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/engine/WrapMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

enum class PlayMode
{
    // Stops the other states of the same layer.
    StopSameLayer = 0,
    StopAll = 4
};

class Animation final : public Behaviour
{
public:
    Animation() = default;
    ~Animation() override;

    // The clip Play() plays; it joins the clips under its own name when set.
    AnimationClip* clip() const noexcept { return m_clip.get(); }
    void SetClip(AnimationClip* clip);
    // Whether the default clip starts each time the component becomes enabled and active.
    bool playAutomatically() const noexcept { return m_playAutomatically; }
    void SetPlayAutomatically(bool value) noexcept { m_playAutomatically = value; }
    // The states' default wrap mode (Default means the clip's).
    WrapMode wrapMode() const noexcept { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) noexcept { m_wrapMode = mode; }

    // Adds (or replaces) the clip under name.
    void AddClip(AnimationClip* clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const noexcept { return static_cast<int>(m_states.size()); }
    // The state of the clip of that name; null when there is none.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }

    // Plays the default clip; false when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // Plays the named clip from its start (when it is not playing already); false for an unknown name.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the named clip in over fadeLength seconds and the others of its layer (or all) out, stopping
    // them once their weight reaches 0.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(std::string_view name);
    // Back to the start, playing or not.
    void Rewind();
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDisableForDestroy() override;

private:
    void Start(AnimationState& state, PlayMode mode);
    void StopState(AnimationState& state);
    WrapMode EffectiveWrap(const AnimationState& state) const;
    void UpdateTicking();
    void Tick();
    void Advance(float deltaTime);

    Ref<AnimationClip> m_clip;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> m_states;
    bool m_live = false;
    rx::Disposable m_tick;
};

} // namespace engine
