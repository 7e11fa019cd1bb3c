#pragma once

#include "game/bingo/OpeningData.h"
#include "game/bingo/OpeningType.h"
#include "game/bingo/PopupData.h"
#include "game/bingo/PopupType.h"

#include <optional>

class PopupConfig;

namespace script {
class ScriptDomain;
}

// Lookups in the popup configuration. Entries come back as copies: a caller that adjusts one for its screen
// never changes what the next caller reads.
class PopupTools
{
public:
    // The popup configuration; null while it cannot be loaded.
    static ::PopupConfig* PopupConfig();
    // The first popup of that type; none when there is none or no configuration.
    static std::optional<PopupData> GetPopupData(PopupType type);
    // The first celebration of that type; none when there is none or no configuration.
    static std::optional<OpeningData> GetOpeningData(OpeningType type);
    // The celebration of the first range that holds bingoCount (both bounds included). A count outside every
    // range, or a missing configuration, throws InvalidOperationException: every count must be configured.
    static std::optional<OpeningData> GetOpeningData(int bingoCount);

    // Binds GetOpeningData for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};
