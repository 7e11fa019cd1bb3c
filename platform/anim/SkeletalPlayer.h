#pragma once
// Plays the animations of a SkeletalAnimationSet on numbered tracks. Each track has a current playback and
// a queue: SetAnimation replaces the current playback (and drops the queue), AddAnimation queues one that
// takes over once the playback before it reaches the new one's delay. Playbacks advance with the frame
// clock (scaled, unless unscaledTime) times the player's and the playback's time scale, in the scheduler's
// Update phase; each pass through an animation raises complete, and the animation's events are raised as
// their times are passed (an event exactly at the end of a step goes out with the next step). A receiver
// may change the tracks from inside any event; the player then carries on from the new state.

#include "platform/anim/SkeletalAnimationSet.h"
#include "platform/anim/SkeletalPlayback.h"
#include "platform/base/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class SkeletalPlayer final : public Behaviour
{
public:
    using Playback = std::shared_ptr<SkeletalPlayback>;

    SkeletalPlayer() = default;
    ~SkeletalPlayer() override;

    SkeletalAnimationSet* animationSet() const noexcept { return m_set.get(); }
    // Initializes the player again with the new set.
    void SetAnimationSet(SkeletalAnimationSet* set);
    // What Initialize sets on track 0; empty for nothing.
    const std::string& initialAnimation() const noexcept { return m_initialAnimation; }
    void SetInitialAnimation(std::string name) { m_initialAnimation = std::move(name); }
    bool initialLoop() const noexcept { return m_initialLoop; }
    void SetInitialLoop(bool loop) noexcept { m_initialLoop = loop; }
    float timeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale) noexcept { m_timeScale = scale; }
    bool unscaledTime() const noexcept { return m_unscaledTime; }
    void SetUnscaledTime(bool unscaled) noexcept { m_unscaledTime = unscaled; }

    // Initialized with a set.
    bool valid() const noexcept { return m_initialized && m_set; }
    // Empties every track without raising events and sets the initial animation on track 0; without
    // overwrite, does nothing when initialized already. The first enable initializes a player that is not.
    void Initialize(bool overwrite);

    // Throws InvalidOperationException without a set, ArgumentException for an unknown animation and
    // ArgumentOutOfRangeException for a negative track.
    Playback SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues an animation. A delay of 0 or less counts from the end of the previous playback's pass (the
    // current pass when it loops); on an empty track the playback starts at once, delay seconds late.
    Playback AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    // Ends the track's current playback (raising end) and drops its queue.
    void ClearTrack(int trackIndex);
    void ClearTracks();
    // Null for a track without a playback.
    Playback GetCurrent(int trackIndex) const;

    // Advances by deltaTime seconds (times timeScale) now.
    void Update(float deltaTime);

    base::Event<SkeletalPlayback&>& start() noexcept { return m_start; }
    base::Event<SkeletalPlayback&>& complete() noexcept { return m_complete; }
    base::Event<SkeletalPlayback&>& end() noexcept { return m_end; }
    // An animation event passed by a playback.
    base::Event<SkeletalPlayback&, const SkeletalEvent&>& event() noexcept { return m_event; }

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDisableForDestroy() override;

private:
    struct Track
    {
        Playback current;
        std::deque<Playback> queue;
    };

    const SkeletalAnimation& Find(std::string_view name) const;
    Track& TrackAt(int trackIndex);
    Playback MakeEntry(int trackIndex, const SkeletalAnimation& animation, bool loop);
    // Makes a playback current on its track, ending the one before; false when a receiver changed the
    // track.
    bool Begin(const Playback& entry);
    bool StillCurrent(int trackIndex, const Playback& entry, uint32_t epoch) const;
    void AdvanceTrack(int trackIndex, float deltaTime);
    void UpdateTicking();
    void Tick();

    Ref<SkeletalAnimationSet> m_set;
    std::string m_initialAnimation;
    bool m_initialLoop = false;
    float m_timeScale = 1.0f;
    bool m_unscaledTime = false;
    bool m_initialized = false;
    std::vector<Track> m_tracks;
    // Grows whenever the tracks are rebuilt, so work in progress sees it.
    uint32_t m_epoch = 0;
    bool m_live = false;
    rx::Disposable m_tick;
    base::Event<SkeletalPlayback&> m_start;
    base::Event<SkeletalPlayback&> m_complete;
    base::Event<SkeletalPlayback&> m_end;
    base::Event<SkeletalPlayback&, const SkeletalEvent&> m_event;
};

} // namespace engine
