#pragma once
// The fixed round-data file of one play day: {"datas": [set, ...]}, the day's sets of every card count in
// the order in which they are handed out. Keys match by exact name, unknown keys are skipped, a missing key
// keeps the value of a new set, enumerations are integers and "CallAndCardType" and "currentMarkDatas" are
// not read (a loaded set is always fully fixed, with fresh cursors).

#include "game/bingo/CallAndCard_Base.h"

#include <string>
#include <vector>

namespace BingoGame {

class CallAndCardDatas
{
public:
    // Reads and checks every set of the file. A text that is not JSON, a value of the wrong JSON type or a
    // set that breaks the board rules throws FormatException naming the file, the set (position and name)
    // and the fault.
    static CallAndCardDatas FromJson(const std::string& fileName, const std::string& text);
    // The file's compact JSON text, every key of every set written (the cursors as null), read back alike.
    std::string ToJson() const;

    std::vector<CallAndCardHandle> datas;
};

} // namespace BingoGame
