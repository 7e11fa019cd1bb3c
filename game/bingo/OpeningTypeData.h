#pragma once

#include "game/bingo/OpeningType.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/math/Vector2.h"

// The celebration of a range of bingo counts; the range's bounds are whole numbers in either order.
class OpeningTypeData
{
public:
    engine::Vector2 Random;
    OpeningType openingType = OpeningType::singleBingo;

    bool Holds(int bingoCount) const noexcept
    {
        const float low = Random.x < Random.y ? Random.x : Random.y;
        const float high = Random.x < Random.y ? Random.y : Random.x;
        return static_cast<float>(bingoCount) >= low && static_cast<float>(bingoCount) <= high;
    }

    static void DescribeFields(engine::RecordBuilder<OpeningTypeData>& record)
    {
        record.Field("Random", &OpeningTypeData::Random).Field("openingType", &OpeningTypeData::openingType);
    }
};
