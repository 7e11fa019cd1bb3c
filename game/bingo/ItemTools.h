#pragma once

#include "game/bingo/ItemType.h"

#include <cstdint>
#include <string>

namespace script {
class ScriptDomain;
}

// The one text form of an amount of each item type.
class ItemTools
{
public:
    // Gold in the large-number notation ("1.23K"); green and gift-card balances (hundredths) as money with two
    // decimals in the current culture, behind the money sign for camp users; anything else as plain digits.
    static std::string GetString(BingoGame::ItemType type, int32_t value);

    // Binds GetString for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};
