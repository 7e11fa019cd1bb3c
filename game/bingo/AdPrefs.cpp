#include "game/bingo/AdPrefs.h"

#include "game/bingo/GamePrefs.h"
#include "platform/engine/PlayerPrefs.h"

#include <limits>
#include <string_view>

namespace BingoGame {

namespace {

int32_t CountOne(std::string_view key)
{
    const int32_t count = engine::PlayerPrefs::GetInt(key, 0);
    const int32_t next = count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
    engine::PlayerPrefs::SetInt(key, next);
    return next;
}

} // namespace

int32_t AdPrefs::RewardAdShowNumber()
{
    return engine::PlayerPrefs::GetInt(revardeAdShowNumber, 0);
}

int32_t AdPrefs::AddRewardAdShowNumberAmount()
{
    return CountOne(revardeAdShowNumber);
}

int32_t AdPrefs::RewardAdCompleteNumber()
{
    return engine::PlayerPrefs::GetInt(revardeAdCompleteNumber, 0);
}

int32_t AdPrefs::AddRewardAdCompleteNumberAmount()
{
    return CountOne(revardeAdCompleteNumber);
}

int32_t AdPrefs::InterdAdShowNumber()
{
    return engine::PlayerPrefs::GetInt(InterAdShowNumber, 0);
}

int32_t AdPrefs::AddInterAdShowNumberAmount()
{
    return CountOne(InterAdShowNumber);
}

int32_t AdPrefs::InterdAdCompleteNumber()
{
    return engine::PlayerPrefs::GetInt(InterAdCompleteNumber, 0);
}

int32_t AdPrefs::AddInterAdCompleteNumberAmount()
{
    return CountOne(InterAdCompleteNumber);
}

base::DateTime AdPrefs::LastInterAdTime()
{
    return GamePrefs::GetTime(LastInterAdTimer, base::DateTime::MinValue);
}

void AdPrefs::UpdateLastInterAdTime()
{
    GamePrefs::SetTime(LastInterAdTimer, base::DateTime::Now());
}

float AdPrefs::GetAdRevenue()
{
    return engine::PlayerPrefs::GetFloat(AdRevenue, 0.0f);
}

void AdPrefs::SetAdRevenue(float revenue)
{
    engine::PlayerPrefs::SetFloat(AdRevenue, revenue);
}

} // namespace BingoGame
