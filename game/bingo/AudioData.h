#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"

// One sound of the game: its clip and the share of the sound volume it plays at.
class AudioData
{
public:
    // Null when the entry has no clip (or it was unloaded).
    engine::AudioClip* Sound() const { return sound.get(); }
    float VolumeScale() const noexcept { return volumeScale; }

    static void DescribeFields(engine::RecordBuilder<AudioData>& record)
    {
        record.Field("sound", &AudioData::sound).Field("volumeScale", &AudioData::volumeScale);
    }

private:
    engine::Ref<engine::AudioClip> sound;
    float volumeScale = 1.0f;
};
