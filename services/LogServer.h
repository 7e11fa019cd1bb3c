#pragma once
// Copies each event a client sends to the maker's log server: one JSON record ("Version.SDK", "OperatingSystem",
// "DateTime", "Network", "EventID", then the parameters in order, a missing one as null) posted as the form
// fields "deviceId", "packageName", "data", "version". Nothing when the address is empty. A post that fails,
// runs out of time or finds the limit of posts under way reached is logged and dropped; nothing is retried.
// Main thread.

#include "platform/tasks/Task.h"
#include "services/EventTrackingNetwork.h"
#include "services/IEventTrackingCilent.h"

#include <cstddef>
#include <string>

namespace Harbinet {

class LogServer
{
public:
    LogServer() = delete;

    static constexpr const char* kSdkVersion = "2.03152";

    // The record is written before the post starts; the task ends when the post does. Callers start it and go on.
    [[nodiscard]] static tasks::Task<void> SendData(EventTrackingNetwork network, std::string eventKey,
                                                    const EventParams& params);

    // The record's JSON text, or "" when a parameter takes the name of a fixed member.
    static std::string Record(EventTrackingNetwork network, const std::string& eventKey, const EventParams& params);

    // Posts under way.
    static std::size_t PostsInFlight() noexcept;
};

} // namespace Harbinet
