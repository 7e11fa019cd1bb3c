/*
 * Holds one celebration's content as a plain record and lists its fields for the record builder.
 * PopupTools maps a bingo count to an OpeningType, then returns a copy of the first entry with
 * that type.
 */
#pragma once

#include "game/bingo/OpeningType.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

#include <string>

// One bingo celebration: its art, text and sound.
class OpeningData
{
public:
    // The lookup key; of two entries with the same type, PopupTools returns only the earlier.
    OpeningType openingType = OpeningType::singleBingo;
    std::string RewardDescribe;
    engine::Ref<engine::Sprite> Optical;
    engine::Ref<engine::Sprite> Shoot;
    engine::Ref<engine::Sprite> MainBody;
    engine::Ref<engine::Sprite> Banners;
    engine::Ref<engine::Sprite> Title;
    engine::Ref<engine::AudioClip> audioClip;

    // A new member has to be added here as well, or the record builder is not told of it.
    static void DescribeFields(engine::RecordBuilder<OpeningData>& record)
    {
        record.Field("openingType", &OpeningData::openingType)
            .Field("RewardDescribe", &OpeningData::RewardDescribe)
            .Field("Optical", &OpeningData::Optical)
            .Field("Shoot", &OpeningData::Shoot)
            .Field("MainBody", &OpeningData::MainBody)
            .Field("Banners", &OpeningData::Banners)
            .Field("Title", &OpeningData::Title)
            .Field("audioClip", &OpeningData::audioClip);
    }
};
