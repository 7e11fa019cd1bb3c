/*
 * Makes the bingo rules and data known to the engine and to the scripts, in two separate passes.
 * RegisterTypes enters the enumerations, then the classes, then installs the round kinds and lists
 * the configurations that the resource manager may load. Bind works on the script domain alone and
 * exposes the members that scripts call. A type can be in one pass and not in the other, so a new
 * one has to be added to each pass that needs it.
 */
#include "game/bingo/RegisterTypes.h"

#include "game/bingo/AudioClipConfig.h"
#include "game/bingo/BingoConfig.h"
#include "game/bingo/BingoTools.h"
#include "game/bingo/BoxRewardType.h"
#include "game/bingo/CallAndCardData_PosFixed.h"
#include "game/bingo/CallAndCardData_Random.h"
#include "game/bingo/CallAndCardDta_FullFixed.h"
#include "game/bingo/CallAndCardDta_Guide.h"
#include "game/bingo/CallAndCardType.h"
#include "game/bingo/CallAndCard_Base.h"
#include "game/bingo/CardAndCallConfig.h"
#include "game/bingo/CardAndCallTools.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/CashBubbleConfig.h"
#include "game/bingo/ClearingWheelConfig.h"
#include "game/bingo/ClearingWheelPrefs.h"
#include "game/bingo/ClearingWheelTool.h"
#include "game/bingo/ColumnName.h"
#include "game/bingo/DailyTaskConfig.h"
#include "game/bingo/DescribeConfig.h"
#include "game/bingo/DifficultyType.h"
#include "game/bingo/GameEventTables.h"
#include "game/bingo/GamePrefs.h"
#include "game/bingo/GuideConfig.h"
#include "game/bingo/HintConfig.h"
#include "game/bingo/ItemTools.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/LuckyWheelMamager.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/OpeningType.h"
#include "game/bingo/PopupConfig.h"
#include "game/bingo/PopupDataType.h"
#include "game/bingo/PopupTools.h"
#include "game/bingo/PopupType.h"
#include "game/bingo/PrizeWheelDataConfig.h"
#include "game/bingo/RewardConfig.h"
#include "game/bingo/RewardData.h"
#include "game/bingo/RewardTools.h"
#include "game/bingo/SlotsConfig.h"
#include "game/bingo/TreasureBox.h"
#include "game/bingo/TurntableRewardData.h"
#include "game/bingo/UserConfig.h"
#include "game/bingo/UserType.h"
#include "game/bingo/WheelItem.h"
#include "platform/engine/RegisterOnce.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/math/Vector3.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/core/resources/ResourceManager.h"

#include <cstdint>

namespace BingoGame {

namespace {

// Script functions may be given where the game's own callbacks are expected.
void RegisterDelegates(script::ScriptDomain& domain)
{
    // Each line stands for one parameter list. A callback that passes other arguments, or the same
    // ones in another order, needs a line of its own here.
    domain.RegisterMethodDelegate<MarkType>();
    domain.RegisterMethodDelegate<int32_t, int32_t, MarkType>();
    domain.RegisterMethodDelegate<BoxRewardType, engine::Vector3>();
    domain.RegisterMethodDelegate<ItemType, int32_t>();
    // The box is handed over as a pointer, so a script works on the game's own box and not on a
    // copy.
    domain.RegisterMethodDelegate<TreasureBox*>();
}

using engine::RegisterOnce;

// The enumerations' names: serialized fields read them, and preference keys are made of them.
void RegisterEnums(engine::TypeRegistry& registry)
{
    constexpr engine::TypeGroup kGroup = engine::TypeGroup::Game;
    // The test goes by C++ type, not by the registered name. An enumeration that is already
    // present keeps its earlier list of names, and the list here is then not applied; the same
    // holds for every block below.
    if (registry.FindEnum(typeid(ItemType)) == nullptr) {
        // The strings are independent of the enumerators. Renaming an enumerator in C++ leaves
        // stored data readable as long as its string stays, while changing the string cuts the
        // link to data and preference keys made with the old one.
        registry.Enum<ItemType>("BingoGame.ItemType", kGroup,
                                {{"Gold", ItemType::Gold},
                                 {"Green", ItemType::Green},
                                 {"Card", ItemType::Card},
                                 {"Amazon", ItemType::Amazon},
                                 {"Walmart", ItemType::Walmart},
                                 {"GoldCard", ItemType::GoldCard}});
    }
    // Gold, Green and GoldCard also occur in ItemType, but the two lists belong to different
    // types. A name added to one does not appear in the other.
    if (registry.FindEnum(typeid(MarkType)) == nullptr) {
        registry.Enum<MarkType>("BingoGame.MarkType", kGroup,
                                {{"Null", MarkType::Null},
                                 {"Gold", MarkType::Gold},
                                 {"Green", MarkType::Green},
                                 {"Mark", MarkType::Mark},
                                 {"Box", MarkType::Box},
                                 {"GoldCard", MarkType::GoldCard}});
    }
    // Some names start in lower case and some in upper case, just as the enumerators do. Keep the
    // case of each string, since it is part of the name.
    if (registry.FindEnum(typeid(BoxRewardType)) == nullptr) {
        registry.Enum<BoxRewardType>("BingoGame.BoxRewardType", kGroup,
                                     {{"click", BoxRewardType::click},
                                      {"energy", BoxRewardType::energy},
                                      {"task", BoxRewardType::task},
                                      {"CountBox", BoxRewardType::CountBox},
                                      {"FlyBox", BoxRewardType::FlyBox},
                                      {"CashBubbleBox", BoxRewardType::CashBubbleBox}});
    }
    if (registry.FindEnum(typeid(UserType)) == nullptr) {
        registry.Enum<UserType>("BingoGame.UserType", kGroup,
                                {{"unknown", UserType::unknown}, {"org", UserType::org}, {"camp", UserType::camp}});
    }
    // The name and the value serve different ends: data uses the name, while RandomCall casts the
    // value to a number and derives the count of cards from it. A new entry therefore needs a
    // fitting value as well as a string.
    if (registry.FindEnum(typeid(CardNumber)) == nullptr) {
        registry.Enum<CardNumber>("BingoGame.CardNumber", kGroup,
                                  {{"one", CardNumber::one}, {"two", CardNumber::two}, {"four", CardNumber::four}});
    }
    if (registry.FindEnum(typeid(CallAndCardType)) == nullptr) {
        registry.Enum<CallAndCardType>("BingoGame.CallAndCardType", kGroup,
                                       {{"FullFixed", CallAndCardType::FullFixed},
                                        {"PosFixed", CallAndCardType::PosFixed},
                                        {"ResultFixed", CallAndCardType::ResultFixed},
                                        {"Random", CallAndCardType::Random}});
    }
    // RandomCall reaches the columns by casting 0, 1, 2 and so on to ColumnName, so the values
    // must run without a gap from 0. The strings have no part in that.
    if (registry.FindEnum(typeid(ColumnName)) == nullptr) {
        registry.Enum<ColumnName>("BingoGame.ColumnName", kGroup,
                                  {{"B", ColumnName::B},
                                   {"I", ColumnName::I},
                                   {"N", ColumnName::N},
                                   {"G", ColumnName::G},
                                   {"O", ColumnName::O}});
    }
    // The registered name places the enumeration inside CardAndCallConfig, although the code here
    // uses it without that scope. The string is what counts for the registry, so moving the C++
    // type does not call for a new name.
    if (registry.FindEnum(typeid(DifficultyType)) == nullptr) {
        registry.Enum<DifficultyType>("BingoGame.CardAndCallConfig.DifficultyType", kGroup,
                                      {{"DifficultyA", DifficultyType::DifficultyA},
                                       {"DifficultyB", DifficultyType::DifficultyB},
                                       {"DifficultyC", DifficultyType::DifficultyC},
                                       {"DifficultyD", DifficultyType::DifficultyD},
                                       {"DifficultyE", DifficultyType::DifficultyE},
                                       {"DifficultyF", DifficultyType::DifficultyF}});
    }
    // This enumeration and the two after it are registered without the BingoGame prefix that the
    // others carry. The short form is their full registered name, and adding the prefix would turn
    // it into a different one.
    if (registry.FindEnum(typeid(PopupDataType)) == nullptr) {
        registry.Enum<PopupDataType>("PopupDataType", kGroup,
                                     {{"Tool", PopupDataType::Tool}, {"Hint", PopupDataType::Hint}});
    }
    if (registry.FindEnum(typeid(PopupType)) == nullptr) {
        registry.Enum<PopupType>("PopupType", kGroup,
                                 {{"Null", PopupType::Null},
                                  {"BuyCard", PopupType::BuyCard},
                                  {"BuyCallBall", PopupType::BuyCallBall},
                                  {"Quit", PopupType::Quit},
                                  {"Update", PopupType::Update}});
    }
    // The spelling mutipleBingo is the same in the enumerator and in the string. It has to stay as
    // it is wherever data already holds the name.
    if (registry.FindEnum(typeid(OpeningType)) == nullptr) {
        registry.Enum<OpeningType>("OpeningType", kGroup,
                                   {{"singleBingo", OpeningType::singleBingo},
                                    {"doubleBingo", OpeningType::doubleBingo},
                                    {"mutipleBingo", OpeningType::mutipleBingo},
                                    {"jackpotBingo", OpeningType::jackpotBingo}});
    }
}

} // namespace

void RegisterTypes(engine::TypeRegistry& registry)
{
    // Comes first because class fields can have these enumerations as their type, and the classes
    // below should find them in the registry.
    RegisterEnums(registry);
    // Registration describes a class to the engine; it neither loads an asset nor makes anything
    // visible to scripts. Those two steps are the AddConfigType list below and Bind.
    RegisterOnce<BingoConfig>(registry);
    RegisterOnce<RewardConfig>(registry);
    RegisterOnce<HintConfig>(registry);
    RegisterOnce<RewardData>(registry);
    RegisterOnce<TurntableRewardData>(registry);
    RegisterOnce<UserConfig>(registry);
    RegisterOnce<PopupConfig>(registry);
    RegisterOnce<GuideConfig>(registry);
    RegisterOnce<DescribeConfig>(registry);
    RegisterOnce<SlotsConfig>(registry);
    RegisterOnce<AudioClipConfig>(registry);
    RegisterOnce<DailyTask::DailyTaskConfig>(registry);
    RegisterOnce<CashBubble::CashBubbleConfig>(registry);
    // The base is entered ahead of the four round kinds. A kind added to this group also needs its
    // Install call below, or the selector does not learn of it.
    RegisterOnce<CallAndCard_Base>(registry);
    RegisterOnce<CardAndCallConfig>(registry);
    RegisterOnce<CallAndCardData_Random>(registry);
    RegisterOnce<CallAndCardDta_Guide>(registry);
    RegisterOnce<CallAndCardDta_FullFixed>(registry);
    RegisterOnce<CallAndCardData_PosFixed>(registry);
    RegisterOnce<TreasureBox>(registry);
    RegisterOnce<ClearingWheelConfig>(registry);
    RegisterOnce<PrizeWheel::PrizeWheelDataConfig>(registry);
    RegisterOnce<WheelItem>(registry);
    RegisterOnce<LuckyWheel::LuckyWheelMamager>(registry);
    // The selector makes its rounds with this folder's own kinds.
    CallAndCardData_Random::Install();
    CallAndCardDta_Guide::Install();
    CallAndCardDta_FullFixed::Install();
    CallAndCardData_PosFixed::Install();
    // The game's remote configuration assets, loadable through the resource manager.
    QX::Vantel::ResourceManager::AddConfigType<HintConfig>();
    // Being registered is not enough to be loaded this way. BingoConfig, RewardConfig and
    // GuideConfig are registered above but are not in this list, so a configuration that is to
    // come through the resource manager needs a line in both places.
    QX::Vantel::ResourceManager::AddConfigType<UserConfig>();
    QX::Vantel::ResourceManager::AddConfigType<PopupConfig>();
    QX::Vantel::ResourceManager::AddConfigType<DescribeConfig>();
    QX::Vantel::ResourceManager::AddConfigType<SlotsConfig>();
    QX::Vantel::ResourceManager::AddConfigType<AudioClipConfig>();
    QX::Vantel::ResourceManager::AddConfigType<DailyTask::DailyTaskConfig>();
    QX::Vantel::ResourceManager::AddConfigType<CashBubble::CashBubbleConfig>();
    QX::Vantel::ResourceManager::AddConfigType<CardAndCallConfig>();
    QX::Vantel::ResourceManager::AddConfigType<ClearingWheelConfig>();
    QX::Vantel::ResourceManager::AddConfigType<PrizeWheel::PrizeWheelDataConfig>();
}

void Bind(script::ScriptDomain& domain)
{
    // Done before the members are bound, so that the callback signatures are known by the time a
    // script can reach a member that takes one.
    RegisterDelegates(domain);
    GameEventTables::Bind(domain);
    // This list differs from the registered classes on purpose of use: HintConfig and
    // AudioClipConfig are registered but not bound here, while GamePrefs and ItemTools are bound
    // but have no registry entry, as scripts call them and no asset is made from them in
    // RegisterTypes.
    BingoConfig::Bind(domain);
    RewardConfig::Bind(domain);
    RewardData::Bind(domain);
    TurntableRewardData::Bind(domain);
    GamePrefs::Bind(domain);
    UserConfig::Bind(domain);
    DescribeConfig::Bind(domain);
    SlotsConfig::Bind(domain);
    PopupTools::Bind(domain);
    ItemTools::Bind(domain);
    BingoTools::Bind(domain);
    CallAndCard_Base::Bind(domain);
    CardAndCallTools::Bind(domain);
    RewardTools::Bind(domain);
    TreasureBox::Bind(domain);
    ClearingWheelTool::Bind(domain);
    ClearingWheelPrefs::Bind(domain);
}

} // namespace BingoGame
