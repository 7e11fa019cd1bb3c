/*
 * Keeps the player's progress by reading and writing the preference store and the wallet, with no
 * cached copy of its own. Gold and green pass through MigratedBalance, so a read may also write,
 * and then through Credit, which updates the balance and, on request, the lifetime total. Plain
 * counters go through AddToKey. Rewards of any kind enter through the AddRewardAmount overloads,
 * which route them to the method for their item type. Where an event is sent, the order of storing
 * and sending matters and is noted at the place.
 */
#include "game/bingo/GamePrefs.h"

#include "game/bingo/BingoConfig.h"
#include "game/bingo/HintConfig.h"
#include "game/bingo/RewardConfig.h"
#include "game/bingo/TurntableRewardData.h"
#include "game/bingo/UserType.h"
#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/NumberParse.h"
#include "platform/base/Text.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EnumInfo.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/tables/EnumValue.h"
#include "vantel/core/events/EventManager.h"
#include "vantel/utils/StringUtils.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

namespace BingoGame {

using engine::PlayerPrefs;
using ModuleCollections::Module_PlayerData;
using QX::Vantel::EventManager;

namespace {

// The same text as EventTypes::GateCardAmountChange; the two must stay equal for listeners using
// that constant to be reached.
constexpr const char* kGateCardAmountChange = "GateCardAmountChange";
constexpr const char* kAddSlotReward = "AddSlotReward";
// Part of the stored keys: with another prefix the existing box counts would no longer be found
// and would read 0.
constexpr const char* kBoxRewardPrefix = "BoxReward_";

// a + b, held at the int range's nearest end instead of overflowing.
int32_t SaturatingAdd(int32_t a, int32_t b)
{
    // The sum is taken in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives
    // 2147483648, which the clamp brings back to 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds amount to the integer under key and gives the stored sum.
int32_t AddToKey(std::string_view key, int32_t amount)
{
    // A missing key counts as 0, so the first addition creates it.
    const int32_t value = SaturatingAdd(PlayerPrefs::GetInt(key, 0), amount);
    PlayerPrefs::SetInt(key, value);
    return value;
}

// The wallet value, or, while it reads 0, the legacy balance not yet copied: copied into the wallet with the
// flag that records the copy, both in the same frame's commit.
int32_t MigratedBalance(int32_t (*read)(), void (*write)(int32_t), const char* legacyKey, const char* migratedKey)
{
    const int32_t value = read();
    // The flag keeps a wallet that was spent down to 0 from being filled again. With a legacy
    // value of 500, the first read copies and returns 500; once the player has spent it all, the
    // wallet reads 0 but the flag is 1, so 0 is returned.
    if (value != 0 || !PlayerPrefs::HasKey(legacyKey) || PlayerPrefs::GetInt(migratedKey, 0) == 1) {
        return value;
    }
    const int32_t legacy = PlayerPrefs::GetInt(legacyKey, 0);
    write(legacy);
    PlayerPrefs::SetInt(migratedKey, 1);
    return legacy;
}

// Writes balance + amount and, with addTotal, adds amount to the lifetime total under totalKey; gives the new
// balance.
int32_t Credit(int32_t balance, void (*write)(int32_t), int32_t amount, bool addTotal, const char* totalKey)
{
    // The total receives the amount as given, not the change in the balance, so a negative amount
    // with addTotal lowers both.
    const int32_t value = SaturatingAdd(balance, amount);
    write(value);
    if (addTotal) {
        AddToKey(totalKey, amount);
    }
    return value;
}

} // namespace

int32_t GamePrefs::GoldAmount()
{
    return MigratedBalance(&Module_PlayerData::Gold, &Module_PlayerData::SetGold, goldAmount, goldAmountMigrated);
}

int32_t GamePrefs::AddGoldAmount(int32_t amount, bool addTotal)
{
    // Starts from GoldAmount() rather than the bare wallet so that a pending legacy copy happens
    // first. With an empty wallet and a legacy 500, adding 20 gives 520; starting from the wallet
    // would store 20, and the non-zero value would then hold back the copy.
    return Credit(GoldAmount(), &Module_PlayerData::SetGold, amount, addTotal, totalGoldAmount);
}

int32_t GamePrefs::TotalGoldAmount()
{
    return PlayerPrefs::GetInt(totalGoldAmount, 0);
}

int32_t GamePrefs::AddTotalGoldAmount(int32_t amount)
{
    return AddToKey(totalGoldAmount, amount);
}

int32_t GamePrefs::GreenAmount()
{
    return MigratedBalance(&Module_PlayerData::Cash, &Module_PlayerData::SetCash, greenAmount, greenAmountMigrated);
}

int32_t GamePrefs::AddGreenAmount(int32_t amount, bool addTotal)
{
    // Reads through GreenAmount() for the same reason as gold does.
    return Credit(GreenAmount(), &Module_PlayerData::SetCash, amount, addTotal, totalGreenAmount);
}

int32_t GamePrefs::TotalGreenAmount()
{
    return PlayerPrefs::GetInt(totalGreenAmount, 0);
}

int32_t GamePrefs::AddTotalGreenAmount(int32_t amount)
{
    return AddToKey(totalGreenAmount, amount);
}

int32_t GamePrefs::GateCardAmount()
{
    return PlayerPrefs::GetInt(gateCardAmount, 0);
}

int32_t GamePrefs::ToTalGateCardAmount()
{
    return PlayerPrefs::GetInt(totalGateCardAmount, 0);
}

int32_t GamePrefs::AddGateCardAmount(int32_t amount)
{
    // Both sums are stored before the event goes out, so a handler that reads them back sees the
    // new values.
    const int32_t value = AddToKey(gateCardAmount, amount);
    // Spending cards leaves the lifetime total alone: -1 lowers the count and nothing else.
    if (amount >= 1) {
        AddToKey(totalGateCardAmount, amount);
    }
    // An exception from a handler reaches the caller with the cards already stored, so repeating
    // the call would add them again. If a handler adds cards itself, the value returned here is
    // older than the stored one.
    EventManager::Send<int32_t>(kGateCardAmountChange, value);
    return value;
}

int32_t GamePrefs::GoldCardAmount()
{
    return Module_PlayerData::GoldCard();
}

int32_t GamePrefs::AddGoldCardAmount(int32_t amount)
{
    const RewardConfig* config = RewardConfig::Instance();
    const int32_t limit = config != nullptr ? config->GoldCardLimit : RewardConfig::kDefaultGoldCardLimit;
    // The cap applies to the sum: with a limit of 10, holding 8 and adding 5 stores 10, and the
    // other 3 are dropped. There is no lower bound.
    const int32_t value = std::min(SaturatingAdd(Module_PlayerData::GoldCard(), amount), limit);
    Module_PlayerData::SetGoldCard(value);
    return value;
}

int32_t GamePrefs::AmazonAmount()
{
    return PlayerPrefs::GetInt(AmazonAmountStr, 0);
}

int32_t GamePrefs::AddAmazonAmount(int32_t amount)
{
    return AddToKey(AmazonAmountStr, amount);
}

int32_t GamePrefs::WalmartAmount()
{
    return PlayerPrefs::GetInt(WalmartAmountStr, 0);
}

int32_t GamePrefs::AddWalmartAmount(int32_t amount)
{
    return AddToKey(WalmartAmountStr, amount);
}

void GamePrefs::AddRewardAmount(ItemType type, int32_t amount)
{
    // There is no default branch, so a value outside these cases credits nothing and raises no
    // error.
    switch (type) {
    case ItemType::Gold:
        AddGoldAmount(amount, true);
        break;
    case ItemType::Green:
        AddGreenAmount(amount, true);
        break;
    case ItemType::Card:
        AddGateCardAmount(amount);
        break;
    case ItemType::Amazon:
        AddAmazonAmount(amount);
        break;
    case ItemType::Walmart:
        AddWalmartAmount(amount);
        break;
    case ItemType::GoldCard:
        AddGoldCardAmount(amount);
        break;
    }
}

void GamePrefs::AddRewardAmount(const TurntableRewardData& reward, bool doubles)
{
    // Type and amount are read before the event is sent, so the announced and the credited values
    // are the same even if a handler alters the reward.
    const ItemType type = reward.Type;
    // Without doubles the event still goes out, with an amount of 0, and the credit below is
    // skipped.
    const int32_t paid = doubles ? reward.PowerToAmount() : 0;
    std::exception_ptr failure;
    try {
        EventManager::Send<ItemType, int32_t>(kAddSlotReward, type, paid);
    } catch (...) {
        // Held back instead of passed on at once, because the player's credit must not depend on
        // the listeners.
        failure = std::current_exception();
    }
    if (doubles) {
        // Calls the overload by type and amount. For gate cards this sends a second event, whose
        // handlers may throw too; that exception then leaves from here, and the one held above is
        // not rethrown.
        AddRewardAmount(type, paid);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

int32_t GamePrefs::OneCardCompleteAmount()
{
    return PlayerPrefs::GetInt(oneCardCompleteAmount, 0);
}

int32_t GamePrefs::TwoCardCompleteAmount()
{
    return PlayerPrefs::GetInt(twoCardCompleteAmount, 0);
}

int32_t GamePrefs::FourCardCompleteAmount()
{
    return PlayerPrefs::GetInt(fourCardCompleteAmount, 0);
}

int32_t GamePrefs::AddOneCardCompleteAmount()
{
    return AddToKey(oneCardCompleteAmount, 1);
}

int32_t GamePrefs::AddTwoCardCompleteAmount()
{
    return AddToKey(twoCardCompleteAmount, 1);
}

int32_t GamePrefs::AddFourCardCompleteAmount()
{
    return AddToKey(fourCardCompleteAmount, 1);
}

void GamePrefs::AddCardCompleteAmount(CardNumber n)
{
    switch (n) {
    case CardNumber::one:
        AddOneCardCompleteAmount();
        break;
    case CardNumber::two:
        AddTwoCardCompleteAmount();
        break;
    case CardNumber::four:
        AddFourCardCompleteAmount();
        break;
    }
}

int32_t GamePrefs::AllCardCompleteAmount()
{
    // Each step saturates by itself, so three large counters end at the int maximum instead of
    // wrapping to a negative number.
    return SaturatingAdd(SaturatingAdd(OneCardCompleteAmount(), TwoCardCompleteAmount()), FourCardCompleteAmount());
}

int32_t GamePrefs::HintNums()
{
    const HintConfig* config = HintConfig::Instance();
    // The configured start value stands in only while the key is missing; a stored 0 stays 0.
    return PlayerPrefs::GetInt(HINTNUMS, config != nullptr ? config->StartValue() : 0);
}

void GamePrefs::SetHintNum(int32_t num)
{
    // Adds to the count rather than replacing it. The first call also fixes the start value in the
    // store: a start of 3 and a num of 2 store 5, and later changes to the configuration no longer
    // affect this player.
    PlayerPrefs::SetInt(HINTNUMS, SaturatingAdd(HintNums(), num));
}

bool GamePrefs::IsFirstRunGame()
{
    // A missing key reads as 1, so a new player counts as being on the first run until 0 is
    // stored.
    return PlayerPrefs::GetInt(isFirstRunGame, 1) == 1;
}

void GamePrefs::OnFirstRunGame()
{
    if (!IsFirstRunGame()) {
        return;
    }
    PlayerPrefs::SetInt(isFirstRunGame, 0);
    const BingoConfig* config = BingoConfig::Instance();
    // Going through AddGateCardAmount also counts the grant in the lifetime total and announces
    // the new count.
    AddGateCardAmount(config != nullptr ? config->OnStartCardNumber : BingoConfig::kDefaultOnStartCardNumber);
}

bool GamePrefs::IsGuidesession()
{
    // As with the first-run flag, a missing key means yes.
    return PlayerPrefs::GetInt(isGuidesession, 1) == 1;
}

void GamePrefs::OnGuidesession()
{
    PlayerPrefs::SetInt(isGuidesession, 0);
}

int32_t GamePrefs::UserType()
{
    // The enumeration needs its namespace here, since inside the class the plain name UserType
    // finds this method.
    return PlayerPrefs::GetInt(USERTYPE, static_cast<int32_t>(BingoGame::UserType::unknown));
}

void GamePrefs::SetUserType(int32_t userType)
{
    using Type = BingoGame::UserType;
    // A rejected value leaves the stored type as it was, and the caller gets no sign of it beyond
    // the log.
    if (userType != static_cast<int32_t>(Type::unknown) && userType != static_cast<int32_t>(Type::org) &&
        userType != static_cast<int32_t>(Type::camp)) {
        engine::Debug::LogWarning("GamePrefs.SetUserType: " + std::to_string(userType) +
                                  " is no user type; the stored one is kept.");
        return;
    }
    PlayerPrefs::SetInt(USERTYPE, userType);
}

bool GamePrefs::IsWzType()
{
    return UserType() == static_cast<int32_t>(BingoGame::UserType::camp);
}

std::string GamePrefs::greenTexIcon()
{
    return IsWzType() ? "$" : "";
}

void GamePrefs::SetGameData_URL(const nlohmann::json& data)
{
    // Data that is not an object is treated like an object without the member, and both end in the
    // same exception.
    const auto member = data.is_object() ? data.find("userType") : data.end();
    if (member == data.end()) {
        throw base::KeyNotFoundException::ForKey("userType");
    }
    int32_t userType = 0;
    if (member->is_number_integer()) {
        const int64_t number = member->get<int64_t>();
        // Checked before the narrowing cast, so 3000000000 raises an error instead of turning into
        // some other number.
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            throw base::OverflowException("Value was either too large or too small for an Int32.");
        }
        userType = static_cast<int32_t>(number);
    } else if (member->is_string()) {
        userType = base::ParseInt32(member->get_ref<const std::string&>(), base::Culture::Invariant());
    } else {
        // Reached by fractions, booleans, null and nested values; 1.0 is a fraction to the JSON
        // library, so it is refused as well.
        throw base::FormatException();
    }
    // A number that fits an int but names no type, such as 7, passes this method without an
    // exception and is turned away there with a warning.
    SetUserType(userType);
}

std::string GamePrefs::GetBoxRewardIndexStr(BoxRewardType type)
{
    const engine::EnumInfo* names = engine::TypeRegistry::Main().FindEnum(typeid(BoxRewardType));
    if (names == nullptr) {
        // A key built without the names would file the counts under the wrong keys.
        throw base::InvalidOperationException("BingoGame.BoxRewardType is not registered.");
    }
    // The member's name becomes part of the stored key, so renaming a member of BoxRewardType
    // would leave its earlier count behind under the old key.
    return kBoxRewardPrefix + QX::Vantel::Config::EnumValue{names, static_cast<int64_t>(type)}.Name();
}

int32_t GamePrefs::GetBoxRewardIndex(BoxRewardType type)
{
    return PlayerPrefs::GetInt(GetBoxRewardIndexStr(type), 0);
}

void GamePrefs::AddBoxRewardIndex(BoxRewardType type)
{
    AddToKey(GetBoxRewardIndexStr(type), 1);
}

bool GamePrefs::GetBool(std::string_view key, bool defaultValue)
{
    if (!PlayerPrefs::HasKey(key)) {
        return defaultValue;
    }
    // A stored integer other than 0 or 1 reads as false, not as the default.
    return PlayerPrefs::GetInt(key, 0) == 1;
}

void GamePrefs::SetBool(std::string_view key, bool value)
{
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

int32_t GamePrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    return PlayerPrefs::GetInt(key, defaultValue);
}

void GamePrefs::SetInt(std::string_view key, int32_t value)
{
    PlayerPrefs::SetInt(key, value);
}

std::string GamePrefs::GetInt(std::string_view key, std::string_view defaultValue)
{
    return PlayerPrefs::GetString(key, defaultValue);
}

void GamePrefs::SetString(std::string_view key, std::string_view value)
{
    PlayerPrefs::SetString(key, value);
}

base::DateTime GamePrefs::GetTime(std::string_view key, base::DateTime defaultValue)
{
    if (!PlayerPrefs::HasKey(key)) {
        return defaultValue;
    }
    base::DateTime stored;
    // A text that cannot be parsed is left in the store; the caller just gets the default.
    if (!base::DateTime::TryParse(PlayerPrefs::GetString(key), base::Culture::Invariant(), stored)) {
        return defaultValue;
    }
    return stored;
}

void GamePrefs::SetTime(std::string_view key, base::DateTime value)
{
    // The culture must stay the one GetTime parses with, or stored times would stop reading back.
    PlayerPrefs::SetString(key, value.ToString("G", base::Culture::Invariant()));
}

base::DateTime GamePrefs::GetCardRecoverTime()
{
    // The fallback is taken afresh at each call, so until a time is stored, successive calls give
    // later and later times.
    return GetTime(cardRecoverTime, base::DateTime::Now());
}

void GamePrefs::SetCardRecoverTime(base::DateTime value)
{
    SetTime(cardRecoverTime, value);
}

std::vector<std::string> GamePrefs::GetArray(std::string_view key, const std::vector<std::string>& defaultValue)
{
    if (!PlayerPrefs::HasKey(key)) {
        return defaultValue;
    }
    // The view below points into this string, which therefore has to live until the split is done.
    const std::string stored = PlayerPrefs::GetString(key);
    std::string_view text = stored;
    // Each bracket is removed on its own, once: "[a,b]" becomes "a,b" and gives two pieces, "a,b"
    // without brackets gives the same, and "[]" becomes empty.
    if (text.starts_with('[')) {
        text.remove_prefix(1);
    }
    if (text.ends_with(']')) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return {};
    }
    return base::Text::Split(text, u',');
}

void GamePrefs::SetArray(std::string_view key, const std::vector<std::string>& value)
{
    // The comma must match the one GetArray splits at. Elements should hold no comma themselves,
    // since "x,y" stored as one element reads back as two.
    PlayerPrefs::SetString(key, QX::Vantel::StringUtils::ArrayToString(value, ","));
}

} // namespace BingoGame
