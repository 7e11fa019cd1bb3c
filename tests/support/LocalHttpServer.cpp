#include "tests/support/LocalHttpServer.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

namespace {

// A throw-away identity for the tls server: self-signed, so verification must refuse it.
constexpr const char* kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUJDrf3RFVG0pO0KPQy9JFvspT3FMwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyNjEwMDgzMFoYDzIxMjYxMjAy
MTAwODMwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQiu4q5rs+GgfhOAlTUO+6UiEZ6TNdRrVW9XMfDXU2ovf2nNlcprFjM
UyY2d9ug2/lpddTxUVG8kHuTR/oEFSbKo2QwYjAdBgNVHQ4EFgQUP3QAdJNbkbbV
K2ivwBKThluUn+kwHwYDVR0jBBgwFoAUP3QAdJNbkbbVK2ivwBKThluUn+kwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQCQSMrQrNVU1OS3pOL9Xlfh7VPNH8tVQbtqFyLRCqnKdwIgXG3wtioDlJnQzYWa
NeZumD9QCRQ5AX/33uAFjw1U35k=
-----END CERTIFICATE-----
)";

constexpr const char* kPrivateKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgBTBhOMho9Edv0E0Z
zyUQHIdu3aMtooBFYRy2g1e+EuihRANCAAQiu4q5rs+GgfhOAlTUO+6UiEZ6TNdR
rVW9XMfDXU2ovf2nNlcprFjMUyY2d9ug2/lpddTxUVG8kHuTR/oEFSbK
-----END PRIVATE KEY-----
)";

std::string DecodeComponent(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && base::Text::HexDigitValue(text[i + 1]) >= 0 &&
                   base::Text::HexDigitValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(base::Text::HexDigitValue(text[i + 1]) * 16 + base::Text::HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Gives access to the listening socket, whose backlog the library leaves too short for bursts of
// connections: a refused SYN costs the client a one-second retry.
template <class Base> class Listener final : public Base
{
public:
    using Base::Base;
    void WidenBacklog() { ::listen(this->svr_sock_.load(), SOMAXCONN); }
};

// Writes the tls identity to a scratch folder for the server to load, and removes it again.
class IdentityFiles
{
public:
    IdentityFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "local-http-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("LocalHttpServer: cannot create a scratch folder");
        }
        m_dir = pattern;
        std::ofstream(Certificate()) << kCertificate;
        std::ofstream(Key()) << kPrivateKey;
    }
    ~IdentityFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    IdentityFiles(const IdentityFiles&) = delete;
    IdentityFiles& operator=(const IdentityFiles&) = delete;

    std::string Certificate() const { return (m_dir / "cert.pem").string(); }
    std::string Key() const { return (m_dir / "key.pem").string(); }

private:
    std::filesystem::path m_dir;
};

} // namespace

std::optional<std::string> LocalHttpServer::Request::Header(std::string_view name) const
{
    for (const Field& header : headers) {
        if (SameName(header.first, name)) {
            return header.second;
        }
    }
    return std::nullopt;
}

LocalHttpServer::LocalHttpServer() : LocalHttpServer(Options{}) {}

bool LocalHttpServer::IsLoopback(std::string_view host)
{
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) {
            return false;
        }
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

LocalHttpServer::LocalHttpServer(Options options) : m_tls(options.tls), m_host(options.host)
{
    if (!IsLoopback(m_host)) {
        throw std::invalid_argument("LocalHttpServer: refusing to listen on " + m_host + ", not a loopback address");
    }
    if (options.tls) {
        IdentityFiles identity;
        m_server =
            std::make_unique<Listener<httplib::SSLServer>>(identity.Certificate().c_str(), identity.Key().c_str());
    } else {
        m_server = std::make_unique<Listener<httplib::Server>>();
    }
    if (!m_server->is_valid()) {
        throw std::runtime_error("LocalHttpServer: the server could not be set up");
    }
    const int threads = std::max(1, options.threads);
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    if (options.keepAlive) {
        m_server->set_keep_alive_timeout(1);
        m_server->set_keep_alive_max_count(std::numeric_limits<int>::max());
    } else {
        // "Connection: close" on every reply, so no idle connection holds Stop up.
        m_server->set_keep_alive_max_count(1);
    }

    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    const std::string any = ".*";
    m_server->Get(any, serve);
    m_server->Post(any, serve);
    m_server->Put(any, serve);
    m_server->Patch(any, serve);
    m_server->Delete(any, serve);
    m_server->Options(any, serve);

    m_port = m_server->bind_to_any_port(m_host);
    if (m_port <= 0) {
        throw std::runtime_error("LocalHttpServer: cannot bind to " + m_host);
    }
    if (auto* plain = dynamic_cast<Listener<httplib::Server>*>(m_server.get())) {
        plain->WidenBacklog();
    } else if (auto* tls = dynamic_cast<Listener<httplib::SSLServer>*>(m_server.get())) {
        tls->WidenBacklog();
    }
    // The socket already listens: connections made before the thread accepts them wait in the backlog.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    m_thread = std::thread([this, ended] {
        m_server->listen_after_bind();
        *ended = true;
    });
    // Stop only takes effect once the server runs, so wait for that (or for the thread to give up).
    while (!m_server->is_running() && !*ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!m_server->is_running()) {
        m_thread.join();
        throw std::runtime_error("LocalHttpServer: the server did not start");
    }
}

LocalHttpServer::~LocalHttpServer()
{
    Stop();
}

std::string LocalHttpServer::Url(std::string_view path) const
{
    return std::string(m_tls ? "https://" : "http://") + m_host + ":" + std::to_string(m_port) + std::string(path);
}

void LocalHttpServer::Route(std::string method, std::string path, Reply reply)
{
    Route(std::move(method), std::move(path), std::vector<Reply>{std::move(reply)});
}

void LocalHttpServer::Route(std::string method, std::string path, std::vector<Reply> replies)
{
    std::lock_guard lock(m_mutex);
    m_routes[{std::move(method), std::move(path)}] = RouteEntry{std::move(replies), {}, 0};
}

void LocalHttpServer::Route(std::string method, std::string path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_routes[{std::move(method), std::move(path)}] = RouteEntry{{}, std::move(handler), 0};
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t LocalHttpServer::RequestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

void LocalHttpServer::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

std::vector<LocalHttpServer::Field> LocalHttpServer::DecodeFields(std::string_view encoded)
{
    std::vector<Field> fields;
    while (!encoded.empty()) {
        const std::size_t amp = encoded.find('&');
        const std::string_view pair = encoded.substr(0, amp);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            if (eq == std::string_view::npos) {
                fields.emplace_back(DecodeComponent(pair), std::string());
            } else {
                fields.emplace_back(DecodeComponent(pair.substr(0, eq)), DecodeComponent(pair.substr(eq + 1)));
            }
        }
        if (amp == std::string_view::npos) {
            break;
        }
        encoded.remove_prefix(amp + 1);
    }
    return fields;
}

void LocalHttpServer::Serve(const httplib::Request& request, httplib::Response& response)
{
    Request record;
    record.method = request.method;
    record.path = request.path;
    const std::size_t question = request.target.find('?');
    if (question != std::string::npos) {
        record.query = DecodeFields(std::string_view(request.target).substr(question + 1));
    }
    for (const auto& [name, value] : request.headers) {
        record.headers.emplace_back(name, value);
    }
    record.body = request.body;
    const std::optional<std::string> type = record.Header("Content-Type");
    if (type && type->starts_with("application/x-www-form-urlencoded")) {
        record.form = DecodeFields(record.body);
    }
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(record);
    }

    Reply reply = Answer(record);
    if (reply.delay.count() > 0) {
        std::unique_lock lock(m_mutex);
        m_stopped.wait_for(lock, reply.delay, [this] { return m_stopping; });
    }

    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        response.set_header(name, value);
    }
    if (!reply.dropAfterBytes) {
        response.set_content(reply.body, reply.contentType.c_str());
        return;
    }
    const std::size_t keep = std::min(*reply.dropAfterBytes, reply.body.size());
    auto body = std::make_shared<std::string>(std::move(reply.body));
    response.set_content_provider(body->size(), reply.contentType.c_str(),
                                  [body, keep](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      if (offset >= keep) {
                                          return false; // closes the connection mid-body
                                      }
                                      const std::size_t count = std::min(length, keep - offset);
                                      return sink.write(body->data() + offset, count);
                                  });
}

LocalHttpServer::Reply LocalHttpServer::Answer(const Request& request)
{
    // HEAD is answered like GET (the server leaves the body out).
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_routes.find({method, request.path});
        if (found == m_routes.end()) {
            return Reply{404, "Not Found"};
        }
        RouteEntry& route = found->second;
        if (!route.handler) {
            if (route.replies.empty()) {
                return Reply{404, "Not Found"};
            }
            const std::size_t index = std::min(route.served, route.replies.size() - 1);
            ++route.served;
            return route.replies[index];
        }
        handler = route.handler;
    }
    return handler(request);
}

} // namespace support
