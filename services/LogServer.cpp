/*
 * Turns one event into a JSON record and posts it as a form. SendData passes three gates in order:
 * a server address, a usable record and room under the limit of posts. The count behind that limit
 * is process state, which InFlightGuard raises for the length of a post and a reset sets back to
 * zero.
 */
#include "services/LogServer.h"

#include "platform/base/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SystemInfo.h"
#include "platform/web/WWWForm.h"
#include "platform/web/WebRequest.h"
#include "services/Device.h"
#include "services/HB_Settings.h"
#include "services/ProcessState.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ctime>
#include <memory>

namespace Harbinet {

namespace {

// Must list the same names that Record writes first; one left out here could be overwritten by a
// parameter of that name.
constexpr const char* kFixedMembers[] = {"Version.SDK", "OperatingSystem", "DateTime", "Network", "EventID"};

// Posts under way; a reset starts a new generation, so a post begun before it does not count down the new one.
struct InFlightCount
{
    std::size_t count = 0;
    std::uint64_t generation = 0;
};

InFlightCount& InFlight()
{
    return ProcessState<InFlightCount>([](InFlightCount& posts) {
        posts.count = 0;
        ++posts.generation;
    });
}

std::string TimeZoneName()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64] = {};
    std::strftime(name, sizeof(name), "%Z", &local);
    return name;
}

// Counts a post as under way for as long as it lives.
struct InFlightGuard
{
    InFlightGuard() : generation(InFlight().generation) { ++InFlight().count; }
    ~InFlightGuard()
    {
        // A post begun in generation 0 that ends after a reset finds generation 1 and leaves the
        // count alone. The count is unsigned, so taking one from 0 would wrap to a huge number and
        // block later posts.
        if (InFlight().generation == generation)
            --InFlight().count;
    }
    const std::uint64_t generation;
    InFlightGuard(const InFlightGuard&) = delete;
    InFlightGuard& operator=(const InFlightGuard&) = delete;
};

} // namespace

std::size_t LogServer::PostsInFlight() noexcept
{
    return InFlight().count;
}

std::string LogServer::Record(EventTrackingNetwork network, const std::string& eventKey, const EventParams& params)
{
    // The ordered kind keeps members as inserted; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["Version.SDK"] = kSdkVersion;
    record["OperatingSystem"] = engine::SystemInfo::operatingSystem();
    record["DateTime"] = base::DateTime::Now().ToString("MM/dd/yyyy hh:mm:ss.fff") + "-" + TimeZoneName();
    record["Network"] = ToString(network);
    record["EventID"] = eventKey;
    for (const auto& [name, value] : params) {
        for (const char* fixed : kFixedMembers) {
            if (name == fixed) {
                // Cannot be mistaken for a record, whose text holds at least the five fixed
                // members.
                return {};
            }
        }
        record[name] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    }
    return record.dump();
}

// eventKey is a copy because the error message uses it after the await, when the caller's string
// may be gone.
tasks::Task<void> LogServer::SendData(EventTrackingNetwork network, std::string eventKey, const EventParams& params)
{
    const EventTrackingSettings& settings = HB_Settings::Instance().EventTracking();
    if (settings.mCustomServerUrl.empty()) {
        co_return;
    }
    const std::string data = Record(network, eventKey, params);
    if (data.empty()) {
        engine::Debug::LogError("LogServer: the event " + eventKey +
                                " has a parameter named like a member of the record; nothing posted");
        co_return;
    }
    // A negative limit means no limit, and testing the sign first also keeps it out of the
    // unsigned cast. A limit of 0 drops every record; 2 lets two posts run and drops a third.
    if (settings.mLogServerMaxPosts >= 0 && InFlight().count >= static_cast<std::size_t>(settings.mLogServerMaxPosts)) {
        engine::Debug::LogError("LogServer: too many posts under way; the record of " + eventKey + " is dropped");
        co_return;
    }
    web::WWWForm form;
    form.AddField("deviceId", Device::UUIDInKeychain());
    form.AddField("packageName", engine::Application::identifier());
    form.AddField("data", data);
    form.AddField("version", engine::Application::version());
    // Made after the gates, so a refused event is not counted. It lives in the coroutine's frame,
    // so the count also drops if an exception ends the post.
    const InFlightGuard guard;
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Post(settings.mCustomServerUrl, form);
    request->SetTimeout(settings.mLogServerTimeOut > 0 ? settings.mLogServerTimeOut : 0);
    auto sending = request->SendWebRequest();
    co_await sending;
    if (request->result() != web::WebRequest::Result::Success) {
        engine::Debug::LogError("LogServer: the record of " + eventKey + " was not posted: " + request->error());
    }
}

} // namespace Harbinet
