/*
 * Chooses a clip, hands it to the audio manager by audio type and keeps the returned id. The play
 * then waits for the chosen clip's length, and stop and reset both use the id to end the audio.
 */
#include "vantel/ui/FeedbackAudioSource.h"

#include "platform/tasks/Waits.h"
#include "vantel/ui/AudioManager.h"
#include "vantel/utils/RandomUtils.h"

#include <algorithm>

namespace QX::Vantel::Runtime::Feedbacks {

float FeedbackAudioSource::FeedbackDuration() const
{
    // The random choice is made only at play time, so the longest clip is the upper bound. Clips
    // of 1 and 2.5 seconds plus an unset entry give 2.5.
    if (m_UseRandomAudioClips) {
        float longest = 0.0f;
        for (const engine::Ref<engine::AudioClip>& clip : m_RandomAudioClips) {
            if (const engine::AudioClip* set = clip.get()) {
                longest = std::max(longest, set->length());
            }
        }
        return longest;
    }
    const engine::AudioClip* clip = AudioClip.get();
    return clip != nullptr ? clip->length() : 0.0f;
}

engine::AudioClip* FeedbackAudioSource::ChooseClip() const
{
    // An empty random list falls back to the single clip.
    if (!m_UseRandomAudioClips || m_RandomAudioClips.empty()) {
        return AudioClip.get();
    }
    // A single entry needs no random draw.
    if (m_RandomAudioClips.size() == 1) {
        return m_RandomAudioClips.front().get();
    }
    return Utils::RandomUtils::GetRandom(m_RandomAudioClips).get();
}

tasks::Task<void> FeedbackAudioSource::OnPlayFeedback(engine::Vector3, float)
{
    engine::AudioClip* clip = ChooseClip();
    if (clip == nullptr) {
        co_return;
    }
    switch (m_AudioType) {
    case Audio::Audio::AudioType::Music:
        CachedPlaying = Audio::AudioManager::PlayMusic(clip);
        break;
    case Audio::Audio::AudioType::Sound:
        CachedPlaying = Audio::AudioManager::PlaySound(clip);
        break;
    case Audio::Audio::AudioType::UISound:
        CachedPlaying = Audio::AudioManager::PlayUISound(clip);
        break;
    }
    // The wait carries the linked source's token when there is one, so cancelling that source ends
    // the wait; otherwise a default token is passed.
    const std::optional<tasks::CancellationTokenSource> source = LinkedTokenSource();
    auto wait = tasks::Delay(clip->length(), Clock(), source ? source->Token() : tasks::CancellationToken{});
    co_await wait;
}

void FeedbackAudioSource::OnStopFeedback()
{
    // The starting value of -1 fails this test, so a stop before the first play does not reach the
    // audio manager.
    if (CachedPlaying >= 0) {
        Audio::AudioManager::StopAudio(CachedPlaying);
    }
}

void FeedbackAudioSource::OnResetFeedback()
{
    OnStopFeedback();
}

} // namespace QX::Vantel::Runtime::Feedbacks
