#pragma once
// The player's progress between sessions, over the preference store: balances and their lifetime totals, gate
// cards, gold cards, gift balances, rounds per card count, hints, the tutorial and first-run flags, the user type
// and the per-source box counters. Gold, green and gold cards are the wallet's (Module_PlayerData); the gift
// balances share the wallet's keys. Every read goes to the store. Sums are computed wide and saturate at the
// int range instead of overflowing. Of its own accord the store announces only gate-card changes
// ("GateCardAmountChange") and slot-reward payments ("AddSlotReward"). Main thread only.

#include "game/bingo/BoxRewardType.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/Module_PlayerData.h"
#include "platform/base/DateTime.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace script {
class ScriptDomain;
}

namespace BingoGame {

class TurntableRewardData;

class GamePrefs
{
public:
    GamePrefs() = delete;

    static constexpr const char* isFirstRunGame = "isFirstRunGame";
    static constexpr const char* gateCardAmount = "cardAmount";
    static constexpr const char* totalGateCardAmount = "totalGateCardAmount";
    static constexpr const char* totalGoldAmount = "totalGoldAmount";
    static constexpr const char* totalGreenAmount = "totalGreenAmount";
    // Balances of earlier versions, never written; the cash-out features read "greenAmount" to tell old users.
    static constexpr const char* goldAmount = "goldAmount";
    static constexpr const char* greenAmount = "greenAmount";
    // Set once a legacy balance has been copied into the wallet, so that it is copied only once.
    static constexpr const char* goldAmountMigrated = "goldAmount_migrated";
    static constexpr const char* greenAmountMigrated = "greenAmount_migrated";
    static constexpr const char* AmazonAmountStr = ModuleCollections::Module_PlayerData::Amazon_KEY;
    static constexpr const char* WalmartAmountStr = ModuleCollections::Module_PlayerData::Walmart_KEY;
    static constexpr const char* oneCardCompleteAmount = "oneCardCompleteAmount";
    static constexpr const char* twoCardCompleteAmount = "twoCardCompleteAmount";
    static constexpr const char* fourCardCompleteAmount = "fourCardCompleteAmount";
    static constexpr const char* HINTNUMS = "HINTNUMS";
    static constexpr const char* isGuidesession = "isGuidesession";
    static constexpr const char* USERTYPE = "USERTYPE";
    static constexpr const char* cardRecoverTime = "cardRecoverTime";

    // A hint prop is active in the current round (set and cleared by the game-script layer). Not persisted.
    static inline bool isHasHint = false;
    // The two-card tutorial round is running. Not persisted.
    static inline bool IsTwoGuideGame = false;

    // Balances. Amounts are added unchecked (negative ones too).

    // The wallet's gold; while the wallet reads 0 and the legacy "goldAmount" exists and has not been copied
    // yet, the legacy value is copied into the wallet (once) and returned.
    static int32_t GoldAmount();
    // Adds amount to the gold balance and, with addTotal, to the lifetime total; gives the new balance.
    static int32_t AddGoldAmount(int32_t amount, bool addTotal);
    static int32_t TotalGoldAmount();
    static int32_t AddTotalGoldAmount(int32_t amount);
    // The wallet's green (hundredths), with the legacy "greenAmount" copied once as for gold.
    static int32_t GreenAmount();
    static int32_t AddGreenAmount(int32_t amount, bool addTotal);
    static int32_t TotalGreenAmount();
    static int32_t AddTotalGreenAmount(int32_t amount);
    static int32_t GateCardAmount();
    static int32_t ToTalGateCardAmount();
    // Adds amount to the gate cards (no lower bound) and, when it is 1 or more, to their lifetime total; sends
    // "GateCardAmountChange"(new count) once stored and gives the new count.
    static int32_t AddGateCardAmount(int32_t amount);
    static int32_t GoldCardAmount();
    // Adds amount to the gold cards, capped at RewardConfig.GoldCardLimit; gives the stored count. No event.
    static int32_t AddGoldCardAmount(int32_t amount);
    static int32_t AmazonAmount();
    static int32_t AddAmazonAmount(int32_t amount);
    static int32_t WalmartAmount();
    static int32_t AddWalmartAmount(int32_t amount);
    // Credits amount to the balance of type (gold and green with their lifetime totals); other values do
    // nothing.
    static void AddRewardAmount(ItemType type, int32_t amount);
    // Pays a slot reward: sends "AddSlotReward"(type, paid), paid being reward.PowerToAmount() when doubles is
    // set and 0 otherwise, then credits paid. The credit is made even when a handler of the event throws; the
    // handler's exception then reaches the caller.
    static void AddRewardAmount(const TurntableRewardData& reward, bool doubles);

    // Counters and flags.

    static int32_t OneCardCompleteAmount();
    static int32_t TwoCardCompleteAmount();
    static int32_t FourCardCompleteAmount();
    static int32_t AddOneCardCompleteAmount();
    static int32_t AddTwoCardCompleteAmount();
    static int32_t AddFourCardCompleteAmount();
    // Adds 1 to the counter of that card count; any other value does nothing.
    static void AddCardCompleteAmount(CardNumber n);
    static int32_t AllCardCompleteAmount();
    // Hint props held; HintConfig's startValue (0 while it cannot be loaded) until stored.
    static int32_t HintNums();
    // Adds num to the hint props.
    static void SetHintNum(int32_t num);
    static bool IsFirstRunGame();
    // The first-run grant: BingoConfig.OnStartCardNumber gate cards, once. The flag is cleared before the
    // grant, so a failing or re-entrant "GateCardAmountChange" handler cannot make it twice.
    static void OnFirstRunGame();
    static bool IsGuidesession();
    // Records that the tutorial session is over.
    static void OnGuidesession();
    // -1 (unknown) until the backend has named it.
    static int32_t UserType();
    // Stores the user type when it is -1, 0 or 1; any other value is logged and not stored.
    static void SetUserType(int32_t userType);
    static bool IsWzType();
    // "$" for camp users, otherwise empty: the sign put before green and gift amounts.
    static std::string greenTexIcon();
    // Stores data's "userType" (a number, or a text holding one) through SetUserType. Throws
    // KeyNotFoundException when it is missing and FormatException or OverflowException when it is no int.
    static void SetGameData_URL(const nlohmann::json& data);
    // "BoxReward_" + the member name of type (its decimal digits for a value without a name).
    static std::string GetBoxRewardIndexStr(BoxRewardType type);
    static int32_t GetBoxRewardIndex(BoxRewardType type);
    static void AddBoxRewardIndex(BoxRewardType type);

    // Generic helpers over the store.

    // True when the stored integer is 1; defaultValue when the key is missing.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    // The stored text.
    static std::string GetInt(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    // The stored date-time text read back; defaultValue when the key is missing or its text does not parse.
    static base::DateTime GetTime(std::string_view key, base::DateTime defaultValue);
    // Stores the general date-and-time text, in the invariant culture so a change of the device's language
    // does not lose it.
    static void SetTime(std::string_view key, base::DateTime value);
    // "cardRecoverTime"; the current local time while it is missing.
    static base::DateTime GetCardRecoverTime();
    static void SetCardRecoverTime(base::DateTime value);
    // The pieces between "," of the stored text, without one leading "[" and one trailing "]"; an empty
    // remainder is an empty list; defaultValue when the key is missing.
    static std::vector<std::string> GetArray(std::string_view key, const std::vector<std::string>& defaultValue);
    // Stores "[a,b]" ("[]" for an empty list).
    static void SetArray(std::string_view key, const std::vector<std::string>& value);

    // Binds the store's operations and flags for the game-script layer (not the date-time ones, which have no
    // script form, nor SetGameData_URL, which the login flow calls).
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
