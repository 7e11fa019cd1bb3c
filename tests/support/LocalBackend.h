#pragma once
// The maker's backend, local, for tests: every request of the backend protocol on a route of its own of a
// LocalHttpServer (127.0.0.1, a free port), each answering by default as a healthy backend would. A test
// can script any route, for every request from then on or one reply per request: status, headers (an
// "Authorization" on any reply), body (JSON or not), a delay, a dropped connection; and it can hold the
// next reply of a route until it releases it. Every request is recorded (method, path, query, headers,
// form fields decoded in order, "+" and "%20" both read as a space); "data" fields read back as JSON.

#include "tests/support/LocalHttpServer.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

enum class BackendRoute
{
    WaitWindowSwitch,
    RevenueThreshold,
    LogServer,
    Login,
    UserType,
    NonOrganicTag,
    GameData,
    AbGroups,
    AbUpload,
    AdPlayRules,
    // GET "/country.js": plain JSON, or wrapped as callback({...}) when the query names a callback.
    Country,
};

class LocalBackend
{
public:
    using Reply = LocalHttpServer::Reply;
    using Request = LocalHttpServer::Request;

    // The token the login's default reply carries in its "Authorization" header.
    static constexpr const char* kToken = "Bearer local-token";
    // The rewarded units the default ad-play rules name: the primary one, capped at 10 a day, then the spare.
    static constexpr const char* kPrimaryRewardedUnit = "local-rewarded-primary";
    static constexpr const char* kSpareRewardedUnit = "local-rewarded-spare";

    struct Options
    {
        // Must be a loopback address (LocalHttpServer refuses any other).
        std::string host = "127.0.0.1";
    };

    LocalBackend();
    explicit LocalBackend(Options options);
    // Releases every held reply, then stops the server.
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    static const char* PathOf(BackendRoute route);
    // The route's full address, e.g. "http://127.0.0.1:4711/user/login".
    std::string Url(BackendRoute route) const;
    LocalHttpServer& server() noexcept { return m_server; }

    // The reply a healthy backend gives (the date of the ad-play rules is today's, UTC).
    static Reply DefaultReply(BackendRoute route, const Request& request);
    // A JSON reply.
    static Reply Json(std::string body, int status = 200);
    // A reply whose connection drops part-way through its body.
    static Reply Dropped();

    // Every later request of the route gets this reply.
    void Script(BackendRoute route, Reply reply);
    // The next requests of the route get these replies in turn; the last one answers all later requests.
    void Script(BackendRoute route, std::vector<Reply> replies);
    // Back to the default reply.
    void Unscript(BackendRoute route);

    // The next request of the route waits, once it has arrived, until Release(route); others pass.
    void HoldNext(BackendRoute route);
    void Release(BackendRoute route);
    // Requests of the route waiting on a hold.
    std::size_t HeldCount(BackendRoute route) const;

    // The requests of a route so far, in order of arrival.
    std::vector<Request> Requests(BackendRoute route) const;
    // The form field of that name, or nothing.
    static std::optional<std::string> Field(const Request& request, std::string_view name);
    // The form field parsed as JSON (a discarded value when it is missing or not JSON).
    static nlohmann::json FieldJson(const Request& request, std::string_view name);
    // The form fields' names, in the order they were sent.
    static std::vector<std::string> FieldNames(const Request& request);

    // Stops the server: held replies are released and connections refused from then on.
    void Stop();

private:
    // A hold: HoldNext arms it with a new generation, the next request takes that generation and waits
    // until a Release has reached it.
    struct Gate
    {
        bool armed = false;
        uint64_t generation = 0;
        uint64_t released = 0;
        std::size_t waiting = 0;
    };

    struct RouteScript
    {
        std::vector<Reply> replies;
        std::size_t served = 0;
    };

    Reply Answer(BackendRoute route, const Request& request);

    LocalHttpServer m_server;
    mutable std::mutex m_mutex;
    std::condition_variable m_releases;
    std::map<BackendRoute, RouteScript> m_scripts;
    std::map<BackendRoute, Gate> m_gates;
    bool m_stopping = false;
};

} // namespace support
