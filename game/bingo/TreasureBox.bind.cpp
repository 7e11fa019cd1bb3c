/*
 * Registers the box reward as an engine object type and binds the same three values for scripts.
 */
#include "game/bingo/TreasureBox.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void TreasureBox::RegisterType(engine::TypeRegistry& registry)
{
    // itemType and IsDouble come from BoxData, but Base names engine::Object alone, so they are
    // listed here next to the class's own RewardCount.
    registry.Type<TreasureBox>("BingoGame.TreasureBox", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("itemType", &TreasureBox::itemType)
        .Field("IsDouble", &TreasureBox::IsDouble)
        .Field("RewardCount", &TreasureBox::RewardCount);
}

void TreasureBox::Bind(script::ScriptDomain& domain)
{
    domain.Bind<TreasureBox>()
        .Property("itemType", &TreasureBox::itemType)
        .Property("IsDouble", &TreasureBox::IsDouble)
        .Property("RewardCount", &TreasureBox::RewardCount);
}

} // namespace BingoGame
