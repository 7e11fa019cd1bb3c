#pragma once

#include "game/bingo/AudioData.h"
#include "game/bingo/BaseData.h"
#include "game/bingo/IntPair.h"
#include "game/bingo/WheelItem.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// The settlement wheels (remote content "ClearingWheelConfig.config"): the normal and the super wheel, each
// with scripted faces and results and then faces and weighted results per green range, and the spin's look.
class ClearingWheelConfig : public BaseData<ClearingWheelConfig>
{
public:
    // A prize type name.
    class WheelData_Base
    {
    public:
        std::string m_wheelType;
        const std::string& WheelType() const { return m_wheelType; }

        static void DescribeFields(engine::RecordBuilder<WheelData_Base>& record)
        {
            record.Field("m_wheelType", &WheelData_Base::m_wheelType);
        }
    };
    // A weighted result type.
    class WheelRandomData_Probability : public WheelData_Base
    {
    public:
        int32_t m_probability = 0;
        int32_t Probability() const { return m_probability; }
        void SetProbability(int32_t value) { m_probability = value; }

        static void DescribeFields(engine::RecordBuilder<WheelRandomData_Probability>& record)
        {
            record.Field("m_wheelType", &WheelRandomData_Probability::m_wheelType)
                .Field("m_probability", &WheelRandomData_Probability::m_probability);
        }
    };
    // A face: its type and a fixed value or one drawn in [min, max).
    class WheelValueData : public WheelData_Base
    {
    public:
        bool m_isFixed = true;
        int32_t m_prizeValue = 0;
        IntPair m_prizeRandomValue;

        // A new draw at each call unless fixed.
        int32_t GetValue() const;

        static void DescribeFields(engine::RecordBuilder<WheelValueData>& record)
        {
            record.Field("m_wheelType", &WheelValueData::m_wheelType)
                .Field("m_isFixed", &WheelValueData::m_isFixed)
                .Field("m_prizeValue", &WheelValueData::m_prizeValue)
                .Field("m_prizeRandomValue", &WheelValueData::m_prizeRandomValue);
        }
    };
    // The faces and weighted results of the green balances in m_range (both ends included).
    class ClearingWheelData_GreenRange
    {
    public:
        IntPair m_range;
        std::vector<WheelValueData> m_randomCardDatas;
        std::vector<WheelRandomData_Probability> m_randomDatas;

        const IntPair& Range() const { return m_range; }
        const std::vector<WheelValueData>& RandomCardDatas() const { return m_randomCardDatas; }
        std::vector<WheelRandomData_Probability>& Datas() { return m_randomDatas; }

        static void DescribeFields(engine::RecordBuilder<ClearingWheelData_GreenRange>& record)
        {
            record.Field("m_range", &ClearingWheelData_GreenRange::m_range)
                .Field("m_randomCardDatas", &ClearingWheelData_GreenRange::m_randomCardDatas)
                .Field("m_randomDatas", &ClearingWheelData_GreenRange::m_randomDatas);
        }
    };

    static constexpr const char* kGoldCardType = "Gcard";
    static constexpr const char* kBigGoldType = "shell_big";

    ClearingWheelConfig() = default;

    // For a player at the gold-card limit: in every green range of the normal wheel, the weight of "Gcard"
    // moves to "shell_big" (lost when the range has none). Lasts for the process; a second call changes nothing.
    void GoldCardLimit();

    int32_t RotateCycles() const { return m_rotateCycles; }
    float rotateSpeed() const { return m_rotateSpeed; }
    const engine::AnimationCurve& Ease() const { return m_easel; }
    int32_t UnclaimNumber() const { return unclaimNumber; }

    // Faults: negative weights, a green range of results whose weights sum to nothing or without faces, a
    // scripted result list without scripted faces.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);

    std::vector<WheelValueData> m_fixedCardDatas;
    std::vector<WheelData_Base> m_fixedDatas;
    std::vector<ClearingWheelData_GreenRange> m_randomDatas;
    std::vector<WheelValueData> m_superFixedCardDatas;
    std::vector<WheelData_Base> m_superFixedDatas;
    std::vector<ClearingWheelData_GreenRange> m_superRandomDatas;
    engine::Ref<WheelItem> m_wheelItem;
    int32_t m_rotateCycles = 3;
    float m_rotateSpeed = 1.0f;
    engine::AnimationCurve m_easel;
    int32_t unclaimNumber = 2;
    AudioData ShowAudio;
    AudioData ButtonAudio;
    AudioData RunAudio;
    AudioData SelectAudio;
    AudioData GiveAudio;
};

} // namespace BingoGame
