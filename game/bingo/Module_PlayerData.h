#pragma once
// The wallet: the plain balances under the "Collection." keys of the preference store, shared by the game, its
// feature modules and the cash-out conditions. Every read goes to the store and every write replaces the
// stored value: no cache, no clamping, no event. Main thread only; an add through the wallet is a read then a
// write.

#include <cstdint>

namespace ModuleCollections {

class Module_PlayerData
{
public:
    Module_PlayerData() = delete;

    static constexpr const char* CASH_KEY = "Collection.cash";
    static constexpr const char* GOLD_KEY = "Collection.gold";
    static constexpr const char* GoldCard_KEY = "Collection.goldCard";
    static constexpr const char* Amazon_KEY = "Collection.amazon";
    static constexpr const char* Walmart_KEY = "Collection.walmart";
    static constexpr const char* DIAMOND_KEY = "Collection.diamond";
    static constexpr const char* REWARDAD_SHOW_KEY = "Collection.ShowRewardAd";
    static constexpr const char* REWARDAD_COMPLETE_KEY = "Collection.CompleteRewardAd";

    // Each reads 0 while its key is missing.

    // The green balance, in hundredths.
    static int32_t Cash();
    static void SetCash(int32_t value);
    static int32_t Gold();
    static void SetGold(int32_t value);
    static int32_t GoldCard();
    static void SetGoldCard(int32_t value);
    // The gift balances, in hundredths.
    static int32_t Amazon();
    static void SetAmazon(int32_t value);
    static int32_t Walmart();
    static void SetWalmart(int32_t value);
    static int32_t Diamond();
    static void SetDiamond(int32_t value);
    // Rewarded adverts shown, and watched to the end, as the cash-out conditions count them.
    static int32_t ShowRewardNumber();
    static void SetShowRewardNumber(int32_t value);
    static int32_t CompleteRewardNumber();
    static void SetCompleteRewardNumber(int32_t value);
};

} // namespace ModuleCollections
