#pragma once
// The game's one entry for analytics events: numeric values are rewritten in place into the en-US general
// format of 7 significant digits (a value that would lose digits keeps its own text), then the event goes to
// the MV network and to Flurry. Never fails its caller. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace script {
class ScriptDomain;
} // namespace script

namespace BingoGame {

class DotManager
{
public:
    DotManager() = delete;

    // Rewrites the numeric values, then hands the event to both networks with the same values; returns once
    // both have it (log-server copies go on in the background).
    static void SendEvent(const std::string& eventName, std::vector<std::string>& values);
    static void SendEvent(const std::string& eventName);

    // The 26 common values, then the given ones.
    static std::vector<std::string> GetCommonParam(const std::vector<std::string>& values = {});

    // "shell", "green", "card", "am", "wa"; "" for any other item type.
    static std::string GetItemType(int32_t itemType);
    // "box", "energy_box", "daily_box", "time_box", "fly_box", "bubble"; "" for any other box source.
    static std::string GetBoxType(int32_t boxSource);

    // One value in the analytics number format: the en-US general format of 7 significant digits when it
    // reads as a number in en-US; its own text when it is all digits, does not read as one, or would not
    // read back as the same number.
    static std::string RewriteNumber(const std::string& value);

    // Where the common values read the prize center's piece total; 0 until it is set.
    static void SetAllDebrisSource(std::function<float()> source);

    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
