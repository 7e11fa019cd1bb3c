/*
 * Exposes GamePrefs to the game scripts as "BingoGame.GamePrefs". Most methods are bound directly
 * under their native names. Where one name covers two native overloads, an adapter is built for
 * each, and a small dispatcher picks between them at call time by the Lua type of one argument.
 * The two process-wide flags become properties that read and write the native statics.
 */
#include "game/bingo/GamePrefs.h"

#include "game/bingo/TurntableRewardData.h"
#include "platform/base/Exceptions.h"
#include "platform/script/ScriptDomain.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BingoGame {

namespace {

using script::CallFrame;
using script::LuaType;
using script::NativeFunction;
using script::detail::MemberKind;

// The adapter of a static function, as ClassBinder::StaticMethod makes it.
template <auto F> NativeFunction Adapter()
{
    using Traits = script::detail::FunctionTraits<decltype(F)>;
    // The null pointer is only a tag: its type carries the parameter list, from which the adapter
    // can deduce the argument types.
    return script::detail::StaticAdapter<typename Traits::Result>(F, static_cast<typename Traits::Args*>(nullptr));
}

// One script name for two native overloads, told apart by the Lua type of the argument at index.
NativeFunction Overloads(int index, LuaType type, NativeFunction ifType, NativeFunction otherwise)
{
    // The returned function owns both adapters, so it stays valid after this call ends. The choice
    // is made anew on each call, and whatever is not of the given type, a missing argument
    // included, goes to the second adapter.
    return [index, type, ifType = std::move(ifType), otherwise = std::move(otherwise)](CallFrame& frame) {
        return frame.TypeAt(index) == type ? ifType(frame) : otherwise(frame);
    };
}

// Stands between scripts and the native overload, which takes a reference and so cannot express a
// missing reward.
void PaySlotReward(TurntableRewardData* reward, bool doubles)
{
    // Checked before the dereference, so a null reward raises an error with no event sent and
    // nothing credited.
    if (reward == nullptr) {
        throw base::ArgumentNullException("reward");
    }
    GamePrefs::AddRewardAmount(*reward, doubles);
}

// The casts pick one overload each; the bare name would be ambiguous as a template argument.
constexpr auto kCreditReward = static_cast<void (*)(ItemType, int32_t)>(&GamePrefs::AddRewardAmount);
constexpr auto kGetInt = static_cast<int32_t (*)(std::string_view, int32_t)>(&GamePrefs::GetInt);
// Despite its name, this overload of GetInt returns the stored text.
constexpr auto kGetText = static_cast<std::string (*)(std::string_view, std::string_view)>(&GamePrefs::GetInt);

} // namespace

void GamePrefs::Bind(script::ScriptDomain& domain)
{
    // The two Raw entries count arguments from 1. AddRewardAmount looks at its first: a number
    // means an item type to credit, anything else is taken as a reward object. GetInt looks at its
    // second, the default value: GetInt("k", "5") reads a text because the default is a string,
    // though it holds a digit, while GetInt("k", 5) and GetInt("k") go to the integer reader. A
    // new overload needs an argument type that tells it apart in the same way. The flag accessors
    // are lambdas turned into plain function pointers by the leading plus, so scripts see the
    // current native value at each access.
    domain
        .Bind<GamePrefs>("BingoGame.GamePrefs")
        // Balances.
        .StaticMethod("GoldAmount", &GamePrefs::GoldAmount)
        .StaticMethod("AddGoldAmount", &GamePrefs::AddGoldAmount)
        .StaticMethod("TotalGoldAmount", &GamePrefs::TotalGoldAmount)
        .StaticMethod("AddTotalGoldAmount", &GamePrefs::AddTotalGoldAmount)
        .StaticMethod("GreenAmount", &GamePrefs::GreenAmount)
        .StaticMethod("AddGreenAmount", &GamePrefs::AddGreenAmount)
        .StaticMethod("TotalGreenAmount", &GamePrefs::TotalGreenAmount)
        .StaticMethod("AddTotalGreenAmount", &GamePrefs::AddTotalGreenAmount)
        .StaticMethod("GateCardAmount", &GamePrefs::GateCardAmount)
        .StaticMethod("ToTalGateCardAmount", &GamePrefs::ToTalGateCardAmount)
        .StaticMethod("AddGateCardAmount", &GamePrefs::AddGateCardAmount)
        .StaticMethod("GoldCardAmount", &GamePrefs::GoldCardAmount)
        .StaticMethod("AddGoldCardAmount", &GamePrefs::AddGoldCardAmount)
        .StaticMethod("AmazonAmount", &GamePrefs::AmazonAmount)
        .StaticMethod("AddAmazonAmount", &GamePrefs::AddAmazonAmount)
        .StaticMethod("WalmartAmount", &GamePrefs::WalmartAmount)
        .StaticMethod("AddWalmartAmount", &GamePrefs::AddWalmartAmount)
        // AddRewardAmount(reward, doubles) pays a slot reward; AddRewardAmount(type, amount) credits an amount.
        .Raw("AddRewardAmount", MemberKind::StaticMethod,
             Overloads(1, LuaType::Number, Adapter<kCreditReward>(), Adapter<&PaySlotReward>()))
        // Counters and flags.
        .StaticMethod("OneCardCompleteAmount", &GamePrefs::OneCardCompleteAmount)
        .StaticMethod("TwoCardCompleteAmount", &GamePrefs::TwoCardCompleteAmount)
        .StaticMethod("FourCardCompleteAmount", &GamePrefs::FourCardCompleteAmount)
        .StaticMethod("AddOneCardCompleteAmount", &GamePrefs::AddOneCardCompleteAmount)
        .StaticMethod("AddTwoCardCompleteAmount", &GamePrefs::AddTwoCardCompleteAmount)
        .StaticMethod("AddFourCardCompleteAmount", &GamePrefs::AddFourCardCompleteAmount)
        .StaticMethod("AddCardCompleteAmount", &GamePrefs::AddCardCompleteAmount)
        .StaticMethod("AllCardCompleteAmount", &GamePrefs::AllCardCompleteAmount)
        .StaticMethod("HintNums", &GamePrefs::HintNums)
        .StaticMethod("SetHintNum", &GamePrefs::SetHintNum)
        .StaticMethod("IsFirstRunGame", &GamePrefs::IsFirstRunGame)
        .StaticMethod("OnFirstRunGame", &GamePrefs::OnFirstRunGame)
        .StaticMethod("IsGuidesession", &GamePrefs::IsGuidesession)
        .StaticMethod("OnGuidesession", &GamePrefs::OnGuidesession)
        .StaticMethod("UserType", &GamePrefs::UserType)
        .StaticMethod("SetUserType", &GamePrefs::SetUserType)
        .StaticMethod("IsWzType", &GamePrefs::IsWzType)
        .StaticMethod("greenTexIcon", &GamePrefs::greenTexIcon)
        .StaticMethod("GetBoxRewardIndexStr", &GamePrefs::GetBoxRewardIndexStr)
        .StaticMethod("GetBoxRewardIndex", &GamePrefs::GetBoxRewardIndex)
        .StaticMethod("AddBoxRewardIndex", &GamePrefs::AddBoxRewardIndex)
        // Generic helpers. GetInt(key, text) reads a text, GetInt(key, number) an integer.
        .StaticMethod("GetBool", &GamePrefs::GetBool)
        .StaticMethod("SetBool", &GamePrefs::SetBool)
        .Raw("GetInt", MemberKind::StaticMethod, Overloads(2, LuaType::String, Adapter<kGetText>(), Adapter<kGetInt>()))
        .StaticMethod("SetInt", &GamePrefs::SetInt)
        .StaticMethod("SetString", &GamePrefs::SetString)
        .StaticMethod("GetArray", &GamePrefs::GetArray)
        .StaticMethod("SetArray", &GamePrefs::SetArray)
        // Process-wide flags.
        .StaticProperty(
            "isHasHint", +[] { return GamePrefs::isHasHint; }, +[](bool value) { GamePrefs::isHasHint = value; })
        .StaticProperty(
            "IsTwoGuideGame", +[] { return GamePrefs::IsTwoGuideGame; },
            +[](bool value) { GamePrefs::IsTwoGuideGame = value; });
}

} // namespace BingoGame
