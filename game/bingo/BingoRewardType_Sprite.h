/*
 * Ties a reward kind's name to its material and three sprites, and lists these fields for the
 * engine's record description.
 */
#pragma once

#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"

#include <string>

namespace BingoGame {

// The art of a reward kind on the slot machine and its screens.
class BingoRewardType_Sprite
{
public:
    std::string rewardType;
    // The art handles start empty, so a row that leaves one out yields no material or sprite and
    // users must allow for null.
    engine::Ref<engine::Material> typeColer;
    engine::Ref<engine::Sprite> slotSprite;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Sprite> adsSprite;

    static void DescribeFields(engine::RecordBuilder<BingoRewardType_Sprite>& record)
    {
        record.Field("rewardType", &BingoRewardType_Sprite::rewardType)
            .Field("typeColer", &BingoRewardType_Sprite::typeColer)
            .Field("slotSprite", &BingoRewardType_Sprite::slotSprite)
            .Field("sprite", &BingoRewardType_Sprite::sprite)
            .Field("adsSprite", &BingoRewardType_Sprite::adsSprite);
    }
};

} // namespace BingoGame
