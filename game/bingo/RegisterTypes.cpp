#include "game/bingo/RegisterTypes.h"

#include "game/bingo/BingoConfig.h"
#include "game/bingo/BoxRewardType.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/GameEventTables.h"
#include "game/bingo/GamePrefs.h"
#include "game/bingo/HintConfig.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/RewardConfig.h"
#include "game/bingo/RewardData.h"
#include "game/bingo/TreasureBox.h"
#include "game/bingo/TurntableRewardData.h"
#include "game/bingo/UserType.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/math/Vector3.h"
#include "platform/script/ScriptDomain.h"

#include <cstdint>

namespace BingoGame {

namespace {

// Script functions may be given where the game's own callbacks are expected.
void RegisterDelegates(script::ScriptDomain& domain)
{
    domain.RegisterMethodDelegate<MarkType>();
    domain.RegisterMethodDelegate<int32_t, int32_t, MarkType>();
    domain.RegisterMethodDelegate<BoxRewardType, engine::Vector3>();
    domain.RegisterMethodDelegate<ItemType, int32_t>();
    domain.RegisterMethodDelegate<TreasureBox*>();
}

template <class T> void RegisterOnce(engine::TypeRegistry& registry)
{
    if (registry.Find<T>() == nullptr) {
        T::RegisterType(registry);
    }
}

// The enumerations' names: serialized fields read them, and preference keys are made of them.
void RegisterEnums(engine::TypeRegistry& registry)
{
    constexpr engine::TypeGroup kGroup = engine::TypeGroup::Game;
    if (registry.FindEnum(typeid(ItemType)) == nullptr) {
        registry.Enum<ItemType>("BingoGame.ItemType", kGroup,
                                {{"Gold", ItemType::Gold},
                                 {"Green", ItemType::Green},
                                 {"Card", ItemType::Card},
                                 {"Amazon", ItemType::Amazon},
                                 {"Walmart", ItemType::Walmart},
                                 {"GoldCard", ItemType::GoldCard}});
    }
    if (registry.FindEnum(typeid(MarkType)) == nullptr) {
        registry.Enum<MarkType>("BingoGame.MarkType", kGroup,
                                {{"Null", MarkType::Null},
                                 {"Gold", MarkType::Gold},
                                 {"Green", MarkType::Green},
                                 {"Mark", MarkType::Mark},
                                 {"Box", MarkType::Box},
                                 {"GoldCard", MarkType::GoldCard}});
    }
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
    if (registry.FindEnum(typeid(CardNumber)) == nullptr) {
        registry.Enum<CardNumber>("BingoGame.CardNumber", kGroup,
                                  {{"one", CardNumber::one}, {"two", CardNumber::two}, {"four", CardNumber::four}});
    }
}

} // namespace

void RegisterTypes(engine::TypeRegistry& registry)
{
    RegisterEnums(registry);
    RegisterOnce<BingoConfig>(registry);
    RegisterOnce<RewardConfig>(registry);
    RegisterOnce<HintConfig>(registry);
    RegisterOnce<RewardData>(registry);
    RegisterOnce<TurntableRewardData>(registry);
}

void Bind(script::ScriptDomain& domain)
{
    RegisterDelegates(domain);
    GameEventTables::Bind(domain);
    BingoConfig::Bind(domain);
    RewardConfig::Bind(domain);
    RewardData::Bind(domain);
    TurntableRewardData::Bind(domain);
    GamePrefs::Bind(domain);
}

} // namespace BingoGame
