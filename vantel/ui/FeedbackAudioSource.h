#pragma once
// Plays a clip (or a random one of a list) on a channel of the audio manager and lasts the clip's length
// on the step's clock. A stop or a reset stops the audio of the last play; before the first play there is
// none (CachedPlaying -1) and nothing is stopped.

#include "platform/audio/AudioClip.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/Audio.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>
#include <vector>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackAudioSource : public Feedback
{
public:
    FeedbackAudioSource() = default;

    // With random clips, the longest of the list; else the clip's length; 0 without clips.
    float FeedbackDuration() const override;

    static void RegisterType(engine::TypeRegistry& registry);

    Audio::Audio::AudioType m_AudioType = Audio::Audio::AudioType::Sound;
    bool m_UseRandomAudioClips = false;
    engine::Ref<engine::AudioClip> AudioClip;
    std::vector<engine::Ref<engine::AudioClip>> m_RandomAudioClips;
    // The audio id of the last play; -1 before the first.
    int32_t CachedPlaying = -1;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnStopFeedback() override;
    void OnResetFeedback() override;

private:
    engine::AudioClip* ChooseClip() const;
};

} // namespace QX::Vantel::Runtime::Feedbacks
