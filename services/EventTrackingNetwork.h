#pragma once
// The analytics networks. Their member names also appear as text in the log-server record.

#include <cstdint>
#include <string>

namespace Harbinet {

enum class EventTrackingNetwork : int32_t
{
    None = 0,
    Umeng = 1,
    FirebaseCrashlytics = 2,
    Morvo = 3,
    Flurry = 4,
};

// The member's name ("Morvo"); the number as text for a value with no member.
std::string ToString(EventTrackingNetwork network);

} // namespace Harbinet
