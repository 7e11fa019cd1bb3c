/*
 * Publishes the board settings twice: RegisterType describes the class and its fields to the
 * engine's type registry, and Bind offers a smaller set to the script layer. The quoted names are
 * what the outside sees, so they repeat the member spellings exactly, odd ones included. A renamed
 * member therefore needs its string considered in both lists, along with the asset data and
 * scripts that use the old name.
 */
#include "game/bingo/BingoConfig.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void BingoConfig::RegisterType(engine::TypeRegistry& registry)
{
    // The list covers each data member the class declares, and a new setting needs its own Field
    // line to be known to the registry. The base given is engine::Object, not the GlobalConfig
    // template that the class derives from directly.
    registry.Type<BingoConfig>("BingoGame.BingoConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("OnStartCardNumber", &BingoConfig::OnStartCardNumber)
        .Field("OnBuyCardNumber", &BingoConfig::OnBuyCardNumber)
        .Field("MaxCardNumberInNormal", &BingoConfig::MaxCardNumberInNormal)
        .Field("AddCardNumberInterval", &BingoConfig::AddCardNumberInterval)
        .Field("AddCardBoxEffects", &BingoConfig::AddCardBoxEffects)
        .Field("BingoInGridIds", &BingoConfig::BingoInGridIds)
        .Field("BingoNumberLists", &BingoConfig::BingoNumberLists)
        .Field("TextColor", &BingoConfig::TextColor)
        .Field("BGSprite", &BingoConfig::BGSprite)
        .Field("CallSpeed_Max", &BingoConfig::CallSpeed_Max)
        .Field("CallIntervals", &BingoConfig::CallIntervals)
        .Field("GuideReadyGoDeleyTime", &BingoConfig::GuideReadyGoDeleyTime)
        .Field("ReadyGoBeforeDeleyTime", &BingoConfig::ReadyGoBeforeDeleyTime)
        .Field("ReadyGoDeleyTime", &BingoConfig::ReadyGoDeleyTime)
        .Field("ReadyGoAfterDeleyTime", &BingoConfig::ReadyGoAfterDeleyTime)
        .Field("GameOverTime", &BingoConfig::GameOverTime)
        .Field("GateCardDates", &BingoConfig::GateCardDates)
        .Field("GateCardDescription", &BingoConfig::GateCardDescription);
}

void BingoConfig::Bind(script::ScriptDomain& domain)
{
    // Instance is handed over as a function address and is not called here, so this line does not
    // itself fetch the configuration. The patterns, number lists, colours, sprites, box effect,
    // CallSpeed_Max and price rows are left out, so scripts cannot reach them through these
    // properties.
    domain.Bind<BingoConfig>()
        .StaticProperty("Instance", &GlobalConfig<BingoConfig>::Instance)
        .Property("OnStartCardNumber", &BingoConfig::OnStartCardNumber)
        .Property("OnBuyCardNumber", &BingoConfig::OnBuyCardNumber)
        .Property("MaxCardNumberInNormal", &BingoConfig::MaxCardNumberInNormal)
        .Property("AddCardNumberInterval", &BingoConfig::AddCardNumberInterval)
        .Property("CallIntervals", &BingoConfig::CallIntervals)
        .Property("GuideReadyGoDeleyTime", &BingoConfig::GuideReadyGoDeleyTime)
        .Property("ReadyGoBeforeDeleyTime", &BingoConfig::ReadyGoBeforeDeleyTime)
        .Property("ReadyGoDeleyTime", &BingoConfig::ReadyGoDeleyTime)
        .Property("ReadyGoAfterDeleyTime", &BingoConfig::ReadyGoAfterDeleyTime)
        .Property("GameOverTime", &BingoConfig::GameOverTime)
        .Property("GateCardDescription", &BingoConfig::GateCardDescription);
}

} // namespace BingoGame
