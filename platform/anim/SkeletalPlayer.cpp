/*
 * Advances playbacks on their tracks, raises their events and lets queued playbacks take over. A
 * frame subscription drives Tick, Update and AdvanceTrack in turn, and UpdateTicking holds it only
 * while the player is live and some track has a current playback. Receivers run in the middle of
 * this work and may change tracks or destroy the player, so a Ref to the player, the epoch and the
 * current playback are compared before a track is worked on further.
 */
#include "platform/anim/SkeletalPlayer.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Passes of a looping animation that one step goes through at most.
constexpr int kMaxPasses = 64;
} // namespace

SkeletalPlayer::~SkeletalPlayer()
{
    // The tick callback captures a bare this, so the subscription must not outlive the player.
    m_tick.Dispose();
}

void SkeletalPlayer::SetAnimationSet(SkeletalAnimationSet* set)
{
    m_set = set;
    Initialize(true);
}

void SkeletalPlayer::Initialize(bool overwrite)
{
    if (m_initialized && !overwrite) {
        return;
    }
    // Tells an AdvanceTrack or Begin that is still on the call stack that its track is gone.
    ++m_epoch;
    for (Track& track : m_tracks) {
        if (track.current) {
            track.current->m_ended = true;
        }
        for (const Playback& queued : track.queue) {
            queued->m_ended = true;
        }
    }
    m_tracks.clear();
    // Without a set the player stays uninitialized, so a later enable tries again.
    m_initialized = static_cast<bool>(m_set);
    if (m_initialized && !m_initialAnimation.empty()) {
        // Checked first because SetAnimation throws for an unknown name; a wrong initial name is
        // only logged and leaves the tracks empty.
        if (m_set->FindAnimation(m_initialAnimation) != nullptr) {
            SetAnimation(0, m_initialAnimation, m_initialLoop);
        } else {
            Debug::LogError("Animation not found: " + m_initialAnimation);
        }
    }
    UpdateTicking();
}

const SkeletalAnimation& SkeletalPlayer::Find(std::string_view name) const
{
    const SkeletalAnimationSet* set = m_set.get();
    if (set == nullptr) {
        throw base::InvalidOperationException("The skeletal player has no animation set.");
    }
    const SkeletalAnimation* animation = set->FindAnimation(name);
    if (animation == nullptr) {
        throw base::ArgumentException("Animation not found: " + std::string(name));
    }
    return *animation;
}

SkeletalPlayer::Track& SkeletalPlayer::TrackAt(int trackIndex)
{
    if (trackIndex < 0) {
        throw base::ArgumentOutOfRangeException("trackIndex");
    }
    // Tracks are created on demand: index 3 on an empty player makes tracks 0 to 3. Growing may
    // move the tracks, so a Track reference must not be used after anything that can get here,
    // receivers included.
    if (static_cast<std::size_t>(trackIndex) >= m_tracks.size()) {
        m_tracks.resize(static_cast<std::size_t>(trackIndex) + 1);
    }
    return m_tracks[static_cast<std::size_t>(trackIndex)];
}

SkeletalPlayer::Playback SkeletalPlayer::MakeEntry(int trackIndex, const SkeletalAnimation& animation, bool loop)
{
    auto entry = std::make_shared<SkeletalPlayback>();
    // The playback gets its own copy, so replacing the animation in the set or destroying the set
    // does not disturb it.
    entry->m_animation = animation;
    entry->m_trackIndex = trackIndex;
    entry->m_loop = loop;
    return entry;
}

// The epoch catches a rebuild of all tracks, the pointer a change on this one. The size test comes
// before the indexing because a rebuild can leave fewer tracks.
bool SkeletalPlayer::StillCurrent(int trackIndex, const Playback& entry, uint32_t epoch) const
{
    return m_epoch == epoch && static_cast<std::size_t>(trackIndex) < m_tracks.size() &&
           m_tracks[static_cast<std::size_t>(trackIndex)].current == entry;
}

bool SkeletalPlayer::Begin(const Playback& entry)
{
    const int index = entry->m_trackIndex;
    const uint32_t epoch = m_epoch;
    const Ref<SkeletalPlayer> self(this);
    // The new playback is in place before end is raised, so a receiver that asks for the current
    // one already gets it.
    Playback previous = std::exchange(TrackAt(index).current, entry);
    if (previous) {
        previous->m_ended = true;
        previous->m_end.Invoke(*previous);
        m_end.Invoke(*previous);
        // The Ref is tested first, since StillCurrent reads members of a player that a receiver
        // may have destroyed.
        if (!self || !StillCurrent(index, entry, epoch)) {
            return false;
        }
    }
    entry->m_started = true;
    entry->m_start.Invoke(*entry);
    if (!self || !StillCurrent(index, entry, epoch)) {
        return false;
    }
    m_start.Invoke(*entry);
    return self && StillCurrent(index, entry, epoch);
}

SkeletalPlayer::Playback SkeletalPlayer::SetAnimation(int trackIndex, std::string_view animationName, bool loop)
{
    // Find and TrackAt can throw, so both run before the queue is dropped; a bad name or index
    // leaves the playbacks as they were.
    const SkeletalAnimation& animation = Find(animationName);
    Track& track = TrackAt(trackIndex);
    for (const Playback& queued : track.queue) {
        queued->m_ended = true;
    }
    track.queue.clear();
    Playback entry = MakeEntry(trackIndex, animation, loop);
    const Ref<SkeletalPlayer> self(this);
    Begin(entry);
    if (self) {
        UpdateTicking();
    }
    // A receiver may have replaced the playback during Begin, so the returned handle can already
    // have ended.
    return entry;
}

SkeletalPlayer::Playback SkeletalPlayer::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                                      float delay)
{
    const SkeletalAnimation& animation = Find(animationName);
    Track& track = TrackAt(trackIndex);
    if (!track.current && track.queue.empty()) {
        Playback entry = SetAnimation(trackIndex, animationName, loop);
        // A negative time is the wait: with a delay of 0.5 the playback stands at -0.5, and its
        // animation events hold off until it reaches 0.
        entry->m_time = -std::max(delay, 0.0f);
        return entry;
    }
    // The delay is measured on the playback just before the new one, which is the last queued one
    // if there is any.
    const SkeletalPlayback& last = track.queue.empty() ? *track.current : *track.queue.back();
    if (delay <= 0.0f) {
        const float d = last.duration();
        float passEnd = last.m_time;
        if (d > 0.0f) {
            // A looping playback of 2 seconds at time 5 ends its pass at 2 * (2 + 1) = 6, so a
            // delay of -0.5 becomes 5.5. One that does not loop gives its duration, or its present
            // time when that is already past.
            passEnd = last.m_loop ? d * (std::floor(std::max(last.m_time, 0.0f) / d) + 1.0f) : std::max(d, last.m_time);
        }
        delay = std::max(passEnd + delay, 0.0f);
    }
    Playback entry = MakeEntry(trackIndex, animation, loop);
    entry->m_delay = delay;
    track.queue.push_back(entry);
    return entry;
}

void SkeletalPlayer::ClearTrack(int trackIndex)
{
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_tracks.size()) {
        return;
    }
    Track& track = m_tracks[static_cast<std::size_t>(trackIndex)];
    for (const Playback& queued : track.queue) {
        queued->m_ended = true;
    }
    track.queue.clear();
    // The track is emptied before end is raised, so a receiver can set a new animation on it
    // without this call wiping it out. The local handle keeps the old playback alive meanwhile.
    // Ticking is not stopped here; the next Update sees to it.
    Playback previous = std::move(track.current);
    track.current.reset();
    if (previous) {
        previous->m_ended = true;
        const Ref<SkeletalPlayer> self(this);
        previous->m_end.Invoke(*previous);
        if (self) {
            m_end.Invoke(*previous);
        }
    }
}

void SkeletalPlayer::ClearTracks()
{
    const Ref<SkeletalPlayer> self(this);
    for (std::size_t i = 0; i < m_tracks.size() && self; ++i) {
        ClearTrack(static_cast<int>(i));
    }
}

SkeletalPlayer::Playback SkeletalPlayer::GetCurrent(int trackIndex) const
{
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_tracks.size()) {
        return nullptr;
    }
    return m_tracks[static_cast<std::size_t>(trackIndex)].current;
}

void SkeletalPlayer::Update(float deltaTime)
{
    const Ref<SkeletalPlayer> self(this);
    const float dt = deltaTime * m_timeScale;
    // The size is read again on each round because receivers can add or drop tracks; a track added
    // during the loop is still advanced in this step.
    for (std::size_t i = 0; i < m_tracks.size() && self; ++i) {
        AdvanceTrack(static_cast<int>(i), dt);
    }
    if (self) {
        UpdateTicking();
    }
}

void SkeletalPlayer::AdvanceTrack(int trackIndex, float deltaTime)
{
    // A copy of the handle, so the playback and the event list walked below survive a receiver
    // that drops it from the track.
    const Playback entry = m_tracks[static_cast<std::size_t>(trackIndex)].current;
    if (!entry) {
        return;
    }
    const Ref<SkeletalPlayer> self(this);
    const uint32_t epoch = m_epoch;
    auto current = [&] { return self && StillCurrent(trackIndex, entry, epoch); };

    const float from = entry->m_time;
    const float to = from + deltaTime * entry->m_timeScale;
    entry->m_time = to;
    const float d = entry->duration();
    // Standing still or running backwards moves the time but raises nothing.
    if (to > from) {
        if (d > 0.0f) {
            // With a duration of 2, a step from 3.5 to 6.5 covers passes 1 to 3: complete is
            // raised at 4 and 6, and pass 3 adds only the events before 6.5.
            const int firstPass = entry->m_loop ? static_cast<int>(std::floor(std::max(from, 0.0f) / d)) : 0;
            // The cap bounds the work of one huge step. Passes beyond it raise nothing, though the
            // time has already moved the whole way.
            const int lastPass =
                entry->m_loop ? std::min(static_cast<int>(std::floor(to / d)), firstPass + kMaxPasses - 1) : 0;
            for (int pass = firstPass; pass <= lastPass; ++pass) {
                const float base = static_cast<float>(pass) * d;
                for (const SkeletalEvent& event : entry->m_animation.events) {
                    const float at = base + event.time;
                    // The start of the step counts and its end does not, so an event on the border
                    // between two steps is not raised twice.
                    if (at >= from && at < to && at >= 0.0f) {
                        m_event.Invoke(*entry, event);
                        if (!current()) {
                            return;
                        }
                    }
                }
                const float passEnd = base + d;
                // Here the end of the step counts instead, so a pass that finishes exactly on it
                // completes at once.
                if (passEnd > from && passEnd <= to) {
                    entry->m_complete.Invoke(*entry);
                    if (!current()) {
                        return;
                    }
                    m_complete.Invoke(*entry);
                    if (!current()) {
                        return;
                    }
                }
            }
        } else if (from <= 0.0f && to > 0.0f) {
            entry->m_complete.Invoke(*entry);
            if (!current()) {
                return;
            }
            m_complete.Invoke(*entry);
            if (!current()) {
                return;
            }
        }
    }

    // Looked up only now, because receivers may have made the track vector grow and move.
    auto& queue = m_tracks[static_cast<std::size_t>(trackIndex)].queue;
    if (!queue.empty() && entry->m_time >= queue.front()->m_delay) {
        Playback next = queue.front();
        queue.pop_front();
        // The overshoot carries over: at time 2.3 with a delay of 2, the next playback starts at
        // 0.3. It is set before Begin so that start receivers see it.
        next->m_time = entry->m_time - next->m_delay;
        Begin(next);
    }
}

void SkeletalPlayer::OnActivationChanged()
{
    const bool live = isActiveAndEnabled() && !isDestroying();
    if (live == m_live) {
        return;
    }
    // Disabling leaves the tracks alone, so playbacks go on from the same time after the next
    // enable.
    m_live = live;
    if (live && !m_initialized) {
        Initialize(false);
    }
    UpdateTicking();
}

void SkeletalPlayer::OnDisableForDestroy()
{
    m_live = false;
    UpdateTicking();
}

void SkeletalPlayer::UpdateTicking()
{
    const bool busy =
        std::any_of(m_tracks.begin(), m_tracks.end(), [](const Track& t) { return t.current != nullptr; });
    const bool wanted = m_live && busy;
    // Subscribes only when no subscription is running, so repeated calls cannot make the player
    // tick twice a frame.
    if (wanted && m_tick.IsDisposed()) {
        m_tick = rx::EveryUpdate().Subscribe([this](int64_t) { Tick(); });
        m_tick.AddTo(*this);
    } else if (!wanted) {
        m_tick.Dispose();
    }
}

void SkeletalPlayer::Tick()
{
    try {
        Update(m_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
}

} // namespace engine
