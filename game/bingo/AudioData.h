#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"

namespace BingoGame {

// One named sound of a configuration asset: the clip and the scale of its volume.
class AudioData
{
public:
    engine::Ref<engine::AudioClip> sound;
    float volumeScale = 1.0f;

    engine::AudioClip* Sound() const { return sound.get(); }
    float VolumeScale() const { return volumeScale; }

    static void DescribeFields(engine::RecordBuilder<AudioData>& record)
    {
        record.Field("sound", &AudioData::sound).Field("volumeScale", &AudioData::volumeScale);
    }
};

} // namespace BingoGame
