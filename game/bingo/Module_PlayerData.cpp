/*
 * Maps each balance or counter to an integer preference, with a getter and a setter that share one
 * key constant. Both halves of a pair must keep using the same key, or written values would no
 * longer be read back. The setters request no explicit save.
 */
#include "game/bingo/Module_PlayerData.h"

#include "platform/engine/PlayerPrefs.h"

namespace ModuleCollections {

using engine::PlayerPrefs;

int32_t Module_PlayerData::Cash()
{
    // A result of 0 can mean a missing key or a stored zero; the caller cannot tell which.
    return PlayerPrefs::GetInt(CASH_KEY, 0);
}

void Module_PlayerData::SetCash(int32_t value)
{
    // Takes the new total, not a change: adding 250 to a balance of 1000 means passing 1250.
    PlayerPrefs::SetInt(CASH_KEY, value);
}

int32_t Module_PlayerData::Gold()
{
    return PlayerPrefs::GetInt(GOLD_KEY, 0);
}

void Module_PlayerData::SetGold(int32_t value)
{
    PlayerPrefs::SetInt(GOLD_KEY, value);
}

int32_t Module_PlayerData::GoldCard()
{
    return PlayerPrefs::GetInt(GoldCard_KEY, 0);
}

void Module_PlayerData::SetGoldCard(int32_t value)
{
    // Negative values are stored as given, so a caller that spends must check the balance first.
    PlayerPrefs::SetInt(GoldCard_KEY, value);
}

int32_t Module_PlayerData::Amazon()
{
    return PlayerPrefs::GetInt(Amazon_KEY, 0);
}

void Module_PlayerData::SetAmazon(int32_t value)
{
    PlayerPrefs::SetInt(Amazon_KEY, value);
}

int32_t Module_PlayerData::Walmart()
{
    return PlayerPrefs::GetInt(Walmart_KEY, 0);
}

void Module_PlayerData::SetWalmart(int32_t value)
{
    PlayerPrefs::SetInt(Walmart_KEY, value);
}

int32_t Module_PlayerData::Diamond()
{
    return PlayerPrefs::GetInt(DIAMOND_KEY, 0);
}

void Module_PlayerData::SetDiamond(int32_t value)
{
    PlayerPrefs::SetInt(DIAMOND_KEY, value);
}

int32_t Module_PlayerData::ShowRewardNumber()
{
    return PlayerPrefs::GetInt(REWARDAD_SHOW_KEY, 0);
}

void Module_PlayerData::SetShowRewardNumber(int32_t value)
{
    PlayerPrefs::SetInt(REWARDAD_SHOW_KEY, value);
}

int32_t Module_PlayerData::CompleteRewardNumber()
{
    return PlayerPrefs::GetInt(REWARDAD_COMPLETE_KEY, 0);
}

void Module_PlayerData::SetCompleteRewardNumber(int32_t value)
{
    // Independent of the shown count: nothing here keeps completions at or below it.
    PlayerPrefs::SetInt(REWARDAD_COMPLETE_KEY, value);
}

} // namespace ModuleCollections
