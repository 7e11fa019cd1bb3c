#include "game/bingo/CardAndCallTools.h"

#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void CardAndCallTools::Bind(script::ScriptDomain& domain)
{
    // The script owns the set it gets and destroys it when its round ends.
    domain.Bind<CardAndCallTools>("BingoGame.CardAndCallTools")
        .StaticMethod(
            "GetCallAndCard", +[](CardNumber cardNumber) -> CallAndCard_Base* {
                return CardAndCallTools::GetCallAndCard(cardNumber).release();
            });
}

} // namespace BingoGame
