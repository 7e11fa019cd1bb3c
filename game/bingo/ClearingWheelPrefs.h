#pragma once

#include <cstdint>

namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The wheel's stored state: wheels left unspun in a row, the one free spin and the scripted cursors.
class ClearingWheelPrefs
{
public:
    ClearingWheelPrefs() = delete;

    static constexpr const char* kUnclaimIndex = "ClearingWheel_UnclaimIndex";
    static constexpr const char* kIsFree = "ClearingWheel_IsFree";
    static constexpr const char* kFixedIndex = "ClearingWheelIndex_Fixed";
    static constexpr const char* kSuperFixedIndex = "SuperClearingWheelIndex_Fixed";

    static int32_t UnclaimIndex();
    static void AddUnclaimIndex();
    static void ResetUnclaimIndex();
    // True on a fresh install; a stored text that does not read as a boolean counts as spent.
    static bool IsFree();
    // Spends the free spin ("False"); does nothing once it is spent.
    static void UseFree();

    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
