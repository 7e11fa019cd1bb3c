#pragma once

#include "game/bingo/AudioData.h"
#include "game/bingo/BaseData.h"
#include "game/bingo/IconData.h"
#include "game/bingo/SuspendData.h"
#include "game/bingo/TimeMoveSpeed.h"
#include "platform/engine/AnimationCurve.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

// The slot machine and the multiplier pointer (remote content "SlotsConfig.config"); the A/B test may put a
// variant in place with SetIns.
class SlotsConfig : public BaseData<SlotsConfig>
{
public:
    SlotsConfig() = default;

    // Replaces the process instance; every reader sees the replacement.
    static void SetIns(SlotsConfig* asset);

    // Faults: lists of the wrong length (Effect may be empty), a pointer without stops, a candidate position
    // that is negative.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance and the reels' and the pointer's settings for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

    float DelayTime = 0.0f;
    float DelayTimeAnim = 0.0f;
    float DelayTimeEffect1 = 0.0f;
    std::vector<float> _ContinueTimeM2 = std::vector<float>(3, 0.0f);
    std::vector<float> StopTime = std::vector<float>(3, 0.0f);
    std::vector<float> DtTarget = std::vector<float>(2, 0.0f);
    // Reel stop offsets, indexed by the bingo reward's item type value.
    std::vector<float> Target = std::vector<float>(3, 0.0f);
    // The reels' stop easing, one curve per reel.
    std::vector<engine::AnimationCurve> Effect;
    std::vector<int32_t> AddTarget = std::vector<int32_t>(3, 0);
    std::vector<TimeMoveSpeed> _TimeMoveSpeed;
    IconData _IconData;
    float scrollSpeed = 0.0f;
    // The easing of the multiplier pointer's run to its stop.
    engine::AnimationCurve selfSetTweenLine;
    float SpeedTime = 0.0f;
    std::vector<BingoGame::SuspendData> _SuspendData;
    // Multipliers placed at positions drawn from MaxPowersIndexRange; Powers fill the other positions.
    std::vector<float> MaxPowers;
    std::vector<int32_t> MaxPowersIndexRange;
    std::vector<float> Powers;
    // The format of a multiplier label, filled with the value written with one decimal.
    std::string PowerTex = "X{0}";
    AudioData powerShowAudio;
    AudioData powerAddAudio;
    AudioData rewardShowAudio;
    AudioData rewardAddAudio;
};
