/*
 * Turns game state and callers' values into analytics events. SendEvent passes each string through
 * RewriteNumber, inside the caller's own vector, and hands the result to both networks in one
 * call. GetCommonParam builds the shared list from prefs, the current A/B group and a debris
 * source that has to be installed from outside. The type helpers map enum numbers to short fixed
 * words.
 */
#include "game/screens/DotManager.h"

#include "game/bingo/AdPrefs.h"
#include "game/bingo/BoxRewardType.h"
#include "game/bingo/GamePrefs.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/RewardTools.h"
#include "game/screens/ABTest.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/EventTracking.h"
#include "vantel/utils/StringUtils.h"

#include <algorithm>
#include <exception>
#include <map>

namespace BingoGame {

namespace {

// The function-local static is built on first use, so a source can be set during static
// initialisation without depending on the order of files.
std::function<float()>& AllDebrisSource()
{
    static std::function<float()> source;
    return source;
}

bool AllDigits(const std::string& text)
{
    // Empty text, a sign or a point gives false, so "-5" still goes on to the parse in
    // RewriteNumber.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string DotManager::RewriteNumber(const std::string& value)
{
    const base::Culture& culture = QX::Vantel::StringUtils::Culture_Info();
    float number = 0.0f;
    // Digit-only text leaves before a float is involved, so 123456789 keeps all its digits.
    if (AllDigits(value) || !base::TryParseSingle(value, number, culture)) {
        return value;
    }
    std::string rewritten = base::ToString(number, culture);
    double original = 0.0;
    double readBack = 0.0;
    // The comparison is made in double because float would hide the loss. "1234.5678" becomes
    // "1234.568", the two doubles differ, and the original text is returned; "0.50" becomes "0.5",
    // reads back equal and is rewritten.
    if (!base::TryParseDouble(value, original, culture) || !base::TryParseDouble(rewritten, readBack, culture) ||
        original != readBack) {
        return value;
    }
    return rewritten;
}

void DotManager::SendEvent(const std::string& eventName)
{
    std::vector<std::string> none;
    SendEvent(eventName, none);
}

void DotManager::SendEvent(const std::string& eventName, std::vector<std::string>& values)
{
    // A standard exception from the rewriting or the sending is logged and ends here. Values
    // rewritten before it stay rewritten in the caller's vector.
    try {
        for (std::string& value : values) {
            value = RewriteNumber(value);
        }
        Harbinet::EventTracking::SendEvent(eventName, {{Harbinet::EventTrackingNetwork::Flurry, values},
                                                       {Harbinet::EventTrackingNetwork::Morvo, values}});
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception);
    }
}

std::vector<std::string> DotManager::GetCommonParam(const std::vector<std::string>& values)
{
    const base::Culture& culture = QX::Vantel::StringUtils::Culture_Info();
    const auto text = [](int32_t number) { return std::to_string(number); };
    // Calling an empty std::function would throw, so 0 is used while no source is set.
    const float debris = AllDebrisSource() ? AllDebrisSource()() : 0.0f;
    // The values carry no names, only positions: inserting or moving an entry shifts those after
    // it, including the caller's values, which start at index 26.
    std::vector<std::string> common{
        text(GamePrefs::GoldAmount()),
        text(GamePrefs::TotalGoldAmount()),
        text(GamePrefs::GreenAmount()),
        text(GamePrefs::TotalGreenAmount()),
        text(GamePrefs::GateCardAmount()),
        text(GamePrefs::ToTalGateCardAmount()),
        text(GamePrefs::GoldCardAmount()),
        text(AdPrefs::RewardAdCompleteNumber()),
        text(AdPrefs::InterdAdCompleteNumber()),
        text(Harbinet::EventTracking::TimeSinceInstalledExceptInBackgroud()),
        text(GamePrefs::OneCardCompleteAmount()),
        text(GamePrefs::TwoCardCompleteAmount()),
        text(GamePrefs::FourCardCompleteAmount()),
        text(GamePrefs::AllCardCompleteAmount()),
        ABTest::abType,
        RewardTools::GetBoxDotIndex(),
        RewardTools::GetSlotDotIndex(),
        text(GamePrefs::WalmartAmount()),
        text(GamePrefs::AmazonAmount()),
        text(GamePrefs::GetBoxRewardIndex(BoxRewardType::CountBox)),
        text(GamePrefs::GetBoxRewardIndex(BoxRewardType::FlyBox)),
        text(GamePrefs::GetBoxRewardIndex(BoxRewardType::CashBubbleBox)),
        text(engine::PlayerPrefs::GetInt("ClearingWheel_Index", 0)),
        text(engine::PlayerPrefs::GetInt("AdLucki_Index", 0)),
        base::ToString(debris, culture),
        "0",
    };
    common.insert(common.end(), values.begin(), values.end());
    return common;
}

std::string DotManager::GetItemType(int32_t itemType)
{
    switch (static_cast<ItemType>(itemType)) {
    // The word sent differs from the enumerator's name here.
    case ItemType::Gold:
        return "shell";
    case ItemType::Green:
        return "green";
    case ItemType::Card:
        return "card";
    case ItemType::Amazon:
        return "am";
    case ItemType::Walmart:
        return "wa";
    default:
        return "";
    }
}

std::string DotManager::GetBoxType(int32_t boxSource)
{
    switch (static_cast<BoxRewardType>(boxSource)) {
    case BoxRewardType::click:
        return "box";
    case BoxRewardType::energy:
        return "energy_box";
    case BoxRewardType::task:
        return "daily_box";
    case BoxRewardType::CountBox:
        return "time_box";
    case BoxRewardType::FlyBox:
        return "fly_box";
    case BoxRewardType::CashBubbleBox:
        return "bubble";
    default:
        return "";
    }
}

void DotManager::SetAllDebrisSource(std::function<float()> source)
{
    // The source stays stored until replaced, so whatever it captures must live that long; an
    // empty function brings back the 0.
    AllDebrisSource() = std::move(source);
}

} // namespace BingoGame
