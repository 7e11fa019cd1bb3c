/*
 * Plays named clips on one object. Play and CrossFade change the entries of m_states, then
 * UpdateTicking joins or leaves the frame updates, so frames are handled only while something
 * plays on a live component. Each Tick has Advance move the fades and times and send the clips'
 * events, whose receivers may change or destroy the player midway. Code that enables a state must
 * call UpdateTicking afterwards, or the clip would not advance.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/ClipEvents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/rx/Observable.h"

#include <algorithm>

namespace engine {

Animation::~Animation()
{
    // The subscribed lambda holds a raw this, so the subscription must not outlive the component.
    m_tick.Dispose();
}

void Animation::SetClip(AnimationClip* clip)
{
    m_clip = clip;
    // A state already listed under this name stays, with its time and settings; AddClip would
    // replace it with a new one.
    if (clip != nullptr && GetState(clip->name()) == nullptr) {
        AddClip(clip, clip->name());
    }
}

void Animation::AddClip(AnimationClip* clip, std::string name)
{
    if (clip == nullptr) {
        Debug::LogError("Animation.AddClip: the clip is missing.");
        return;
    }
    // Removing first keeps names unique, and must come before name is moved from. AnimationState
    // pointers obtained for the old entry are invalid from here on.
    RemoveClip(name);
    m_states.push_back(std::make_unique<AnimationState>(std::move(name), clip));
}

void Animation::RemoveClip(std::string_view name)
{
    std::erase_if(m_states, [name](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
    // The removed state may have been the last one playing.
    UpdateTicking();
}

AnimationState* Animation::GetState(std::string_view name) const
{
    for (const auto& state : m_states) {
        if (state->name() == name) {
            return state.get();
        }
    }
    return nullptr;
}

WrapMode Animation::EffectiveWrap(const AnimationState& state) const
{
    // The first setting other than Default wins, in the order state, component, clip; Default in
    // all three gives Once.
    WrapMode mode = state.wrapMode();
    if (mode == WrapMode::Default) {
        mode = m_wrapMode;
    }
    if (mode == WrapMode::Default && state.clip() != nullptr) {
        mode = state.clip()->wrapMode();
    }
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void Animation::Start(AnimationState& state, PlayMode mode)
{
    for (const auto& other : m_states) {
        if (other.get() != &state && (mode == PlayMode::StopAll || other->layer() == state.layer())) {
            StopState(*other);
        }
    }
    // A state already playing keeps its time, so playing it again does not restart it. A reversed
    // one begins at its end: with length 2 and speed -1 it runs from 2 down to 0.
    if (!state.enabled()) {
        state.m_time = state.speed() < 0.0f ? state.length() : 0.0f;
    }
    state.m_enabled = true;
    // Full weight and no fade speed cancel a running cross-fade, so a state that was fading out is
    // not stopped later by Advance.
    state.m_weight = 1.0f;
    state.m_fadeSpeed = 0.0f;
    UpdateTicking();
}

// Leaves the subscription alone: Start and Stop follow with UpdateTicking, and Advance relies on
// Tick to do so.
void Animation::StopState(AnimationState& state)
{
    state.m_enabled = false;
    state.m_time = 0.0f;
    state.m_weight = 0.0f;
    state.m_fadeSpeed = 0.0f;
}

bool Animation::Play(PlayMode mode)
{
    // Goes through the name, so the result is false when the clip's entry has been removed, even
    // though m_clip still holds it.
    return m_clip && Play(m_clip->name(), mode);
}

bool Animation::Play(std::string_view name, PlayMode mode)
{
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        return false;
    }
    Start(*state, mode);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode)
{
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        Debug::LogWarning("Animation.CrossFade: there is no clip named '" + std::string(name) + "'.");
        return;
    }
    // Keeps zero out of the division below; without a fade length the switch is immediate.
    if (fadeLength <= 0.0f) {
        Start(*target, mode);
        return;
    }
    // Weight change per second for a full fade: 0.5 seconds gives 2, so a 0.1 second frame moves
    // the weight by 0.2.
    const float speed = 1.0f / fadeLength;
    for (const auto& other : m_states) {
        if (other.get() != target && other->enabled() &&
            (mode == PlayMode::StopAll || other->layer() == target->layer())) {
            other->m_fadeTarget = 0.0f;
            other->m_fadeSpeed = speed;
        }
    }
    // A state still enabled, perhaps fading out, keeps its time and weight and turns back from
    // there without a jump.
    if (!target->enabled()) {
        target->m_time = 0.0f;
        target->m_weight = 0.0f;
        target->m_enabled = true;
    }
    target->m_fadeTarget = 1.0f;
    target->m_fadeSpeed = speed;
    UpdateTicking();
}

void Animation::Stop()
{
    for (const auto& state : m_states) {
        StopState(*state);
    }
    UpdateTicking();
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* state = GetState(name)) {
        StopState(*state);
        UpdateTicking();
    }
}

void Animation::Rewind()
{
    for (const auto& state : m_states) {
        state->m_time = 0.0f;
    }
}

void Animation::Rewind(std::string_view name)
{
    if (AnimationState* state = GetState(name)) {
        state->m_time = 0.0f;
    }
}

bool Animation::isPlaying() const
{
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->enabled(); });
}

bool Animation::IsPlaying(std::string_view name) const
{
    const AnimationState* state = GetState(name);
    return state != nullptr && state->enabled();
}

void Animation::OnActivationChanged()
{
    const bool live = isActiveAndEnabled() && !isDestroying();
    // Filters out notices that change nothing, so automatic play starts once per switch to live.
    if (live == m_live) {
        return;
    }
    m_live = live;
    if (live && m_playAutomatically) {
        Play();
    }
    UpdateTicking();
}

void Animation::OnDisableForDestroy()
{
    // With m_live false UpdateTicking disposes the subscription; the states themselves are left as
    // they are.
    m_live = false;
    UpdateTicking();
}

void Animation::UpdateTicking()
{
    const bool wanted = m_live && isPlaying();
    // Subscribing only when no subscription is active keeps repeated calls from advancing the
    // clips twice per frame.
    if (wanted && m_tick.IsDisposed()) {
        m_tick = rx::EveryUpdate().Subscribe([this](int64_t) { Tick(); });
        m_tick.AddTo(*this);
    } else if (!wanted) {
        m_tick.Dispose();
    }
}

void Animation::Tick()
{
    // A standard exception is logged here and does not reach the scheduler, and the UpdateTicking
    // below still runs.
    try {
        Advance(Time::deltaTime());
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
    UpdateTicking();
}

void Animation::Advance(float deltaTime)
{
    // Tested before each state, since an event's receiver may destroy this component.
    const Ref<Animation> self(this);
    // States are walked over a snapshot of raw pointers, each checked against the live list before use,
    // since a receiver of an event may add or remove clips.
    std::vector<AnimationState*> snapshot;
    for (const auto& state : m_states) {
        snapshot.push_back(state.get());
    }
    // Compares addresses without reading through the pointer, so it can be asked about a state
    // that has been freed.
    auto stillListed = [this](const AnimationState* state) {
        return std::any_of(m_states.begin(), m_states.end(), [state](const auto& s) { return s.get() == state; });
    };
    for (AnimationState* state : snapshot) {
        // The order matters: the list may be searched only while the component exists, and
        // enabled() read only once the state is known to be listed.
        if (!self || !stillListed(state) || !state->enabled()) {
            continue;
        }
        if (state->m_fadeSpeed > 0.0f) {
            state->m_weight = Mathf::MoveTowards(state->m_weight, state->m_fadeTarget, state->m_fadeSpeed * deltaTime);
            // MoveTowards lands exactly on its target, so equality is a reliable end test. A fade
            // to 0 stops the state and skips its events for this frame; a fade to 1 just ends.
            if (state->m_weight == state->m_fadeTarget) {
                state->m_fadeSpeed = 0.0f;
                if (state->m_fadeTarget == 0.0f) {
                    StopState(*state);
                    continue;
                }
            }
        }
        const float from = state->m_time;
        const float to = from + deltaTime * state->speed();
        // Stored before the events go out, so receivers see the new time. It is not folded back
        // into the clip: with length 1, time 0.9 and a step of 0.2, the span sent is 0.9 to 1.1.
        state->m_time = to;
        const WrapMode wrap = EffectiveWrap(*state);
        const AnimationClip* clip = state->clip();
        GameObject* go = gameObject();
        if (clip != nullptr && go != nullptr) {
            const bool loops = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
            const bool sent = ClipEvents::Send(*go, *clip, from, to, loops,
                                               [&] { return self && stillListed(state) && state->enabled(); });
            // The state may already be freed at this point, so the loop moves on without reading
            // it.
            if (!sent) {
                continue;
            }
        }
        const float length = state->length();
        // Forward play ends at the length, reverse play at 0; speed 0 counts as forward.
        const bool ended = state->speed() >= 0.0f ? to >= length : to <= 0.0f;
        // Only Once stops here; in the other modes the state stays enabled and its time runs on.
        if (wrap == WrapMode::Once && ended) {
            StopState(*state);
        }
    }
}

} // namespace engine
