#include "tests/support/LocalBackend.h"

#include <chrono>
#include <ctime>

namespace support {

namespace {

constexpr BackendRoute kRoutes[] = {
    BackendRoute::WaitWindowSwitch, BackendRoute::RevenueThreshold, BackendRoute::LogServer, BackendRoute::Login,
    BackendRoute::UserType,         BackendRoute::NonOrganicTag,    BackendRoute::GameData,  BackendRoute::AbGroups,
    BackendRoute::AbUpload,         BackendRoute::AdPlayRules,      BackendRoute::Country,
};

std::string TodayUtc()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm day{};
    gmtime_r(&now, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

} // namespace

LocalBackend::LocalBackend() : LocalBackend(Options{}) {}

LocalBackend::LocalBackend(Options options)
    : m_server([&] {
          LocalHttpServer::Options server;
          server.host = options.host;
          return server;
      }())
{
    for (const BackendRoute route : kRoutes) {
        const char* method = route == BackendRoute::Country ? "GET" : "POST";
        m_server.Route(method, PathOf(route), [this, route](const Request& request) { return Answer(route, request); });
    }
}

LocalBackend::~LocalBackend()
{
    Stop();
}

void LocalBackend::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_releases.notify_all();
    m_server.Stop();
}

const char* LocalBackend::PathOf(BackendRoute route)
{
    switch (route) {
    case BackendRoute::WaitWindowSwitch:
        return "/ad/fill-switch";
    case BackendRoute::RevenueThreshold:
        return "/ad/revenue-standards";
    case BackendRoute::LogServer:
        return "/log";
    case BackendRoute::Login:
        return "/user/login";
    case BackendRoute::UserType:
        return "/user/type";
    case BackendRoute::NonOrganicTag:
        return "/user/non-organic";
    case BackendRoute::GameData:
        return "/user/game-data";
    case BackendRoute::AbGroups:
        return "/ab/groups";
    case BackendRoute::AbUpload:
        return "/ab/upload";
    case BackendRoute::AdPlayRules:
        return "/ad/play-rules";
    case BackendRoute::Country:
        return "/country.js";
    }
    return "/";
}

std::string LocalBackend::Url(BackendRoute route) const
{
    return m_server.Url(PathOf(route));
}

LocalBackend::Reply LocalBackend::Json(std::string body, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "application/json";
    return reply;
}

LocalBackend::Reply LocalBackend::Dropped()
{
    Reply reply = Json(R"({"code":200,"msg":"","data":{"cut":"short"}})");
    reply.dropAfterBytes = 8;
    return reply;
}

LocalBackend::Reply LocalBackend::DefaultReply(BackendRoute route, const Request& request)
{
    switch (route) {
    case BackendRoute::WaitWindowSwitch:
        return Json(R"({"data":{"adFill":"1"}})");
    case BackendRoute::RevenueThreshold:
        return Json(R"({"data":{"adRevenueStandards":"45"}})");
    case BackendRoute::LogServer:
    case BackendRoute::AbUpload:
        return Json("");
    case BackendRoute::Login: {
        Reply reply = Json(R"({"code":200,"msg":"","data":{}})");
        reply.headers.push_back({"Authorization", kToken});
        return reply;
    }
    case BackendRoute::UserType:
        return Json(R"({"code":"200","msg":"","data":{"userType":0}})");
    case BackendRoute::NonOrganicTag:
        return Json(R"({"code":200,"msg":"","data":{}})");
    case BackendRoute::GameData:
        return Json(R"({"code":200,"msg":"","data":{"dailyBonus":1}})");
    case BackendRoute::AbGroups:
        return Json(R"({"data":[{"tag":"t1","user":"A"}]})");
    case BackendRoute::AdPlayRules: {
        nlohmann::json body = {
            {"msg", ""},
            {"code", 200},
            {"data",
             {{"date", TodayUtc()},
              {"list",
               {{{"id", kPrimaryRewardedUnit}, {"sort", 1}, {"times", 10}},
                {{"id", kSpareRewardedUnit}, {"sort", 2}, {"times", 0}}}}}},
        };
        return Json(body.dump());
    }
    case BackendRoute::Country: {
        const std::string country = R"({"iso_code":"US"})";
        for (const auto& [name, value] : request.query) {
            if (name == "callback" && !value.empty()) {
                Reply reply = Json(value + "(" + country + ")");
                reply.contentType = "application/javascript";
                return reply;
            }
        }
        return Json(country);
    }
    }
    return Json("", 404);
}

void LocalBackend::Script(BackendRoute route, Reply reply)
{
    Script(route, std::vector<Reply>{std::move(reply)});
}

void LocalBackend::Script(BackendRoute route, std::vector<Reply> replies)
{
    std::lock_guard lock(m_mutex);
    m_scripts[route] = RouteScript{std::move(replies), 0};
}

void LocalBackend::Unscript(BackendRoute route)
{
    std::lock_guard lock(m_mutex);
    m_scripts.erase(route);
}

void LocalBackend::HoldNext(BackendRoute route)
{
    std::lock_guard lock(m_mutex);
    Gate& gate = m_gates[route];
    gate.armed = true;
    ++gate.generation;
}

void LocalBackend::Release(BackendRoute route)
{
    {
        std::lock_guard lock(m_mutex);
        Gate& gate = m_gates[route];
        gate.armed = false;
        gate.released = gate.generation;
    }
    m_releases.notify_all();
}

std::size_t LocalBackend::HeldCount(BackendRoute route) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_gates.find(route);
    return it == m_gates.end() ? 0 : it->second.waiting;
}

LocalBackend::Reply LocalBackend::Answer(BackendRoute route, const Request& request)
{
    std::unique_lock lock(m_mutex);
    Reply reply;
    const auto scripted = m_scripts.find(route);
    if (scripted != m_scripts.end() && !scripted->second.replies.empty()) {
        RouteScript& script = scripted->second;
        reply = script.replies[std::min(script.served, script.replies.size() - 1)];
        ++script.served;
    } else {
        reply = DefaultReply(route, request);
    }
    Gate& gate = m_gates[route];
    if (gate.armed) {
        gate.armed = false;
        const uint64_t generation = gate.generation;
        ++gate.waiting;
        m_releases.wait(lock, [&] { return m_stopping || gate.released >= generation; });
        --gate.waiting;
    }
    return reply;
}

std::vector<LocalBackend::Request> LocalBackend::Requests(BackendRoute route) const
{
    std::vector<Request> matching;
    for (Request& request : m_server.Requests()) {
        if (request.path == PathOf(route)) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

std::optional<std::string> LocalBackend::Field(const Request& request, std::string_view name)
{
    for (const auto& [field, value] : request.form) {
        if (field == name) {
            return value;
        }
    }
    return std::nullopt;
}

nlohmann::json LocalBackend::FieldJson(const Request& request, std::string_view name)
{
    const std::optional<std::string> text = Field(request, name);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
}

std::vector<std::string> LocalBackend::FieldNames(const Request& request)
{
    std::vector<std::string> names;
    for (const auto& field : request.form) {
        names.push_back(field.first);
    }
    return names;
}

} // namespace support
