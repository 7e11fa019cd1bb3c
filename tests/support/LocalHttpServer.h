#pragma once
// An HTTP server on 127.0.0.1 for tests, on a port the system picks. Routes are scripted per method and
// path: a fixed reply, a sequence of replies (the last one repeats), or a handler. A reply may wait before
// answering, fail with any status, or drop the connection part-way through its body. Every request that
// arrives is recorded first, with its query and form fields in the order they were sent. Requests are
// served on the server's own threads; routes may be changed while it runs.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace support {

class LocalHttpServer
{
public:
    using Field = std::pair<std::string, std::string>;

    struct Reply
    {
        int status = 200;
        std::string body;
        // Text, JSON and XML bodies go out compressed when the client accepts it; others as they are.
        std::string contentType = "text/plain";
        std::vector<Field> headers;
        // Wall-clock wait before the reply is sent; cut short when the server stops.
        std::chrono::milliseconds delay{0};
        // Sends the status and headers (announcing the whole body) but only this many body bytes, then
        // closes the connection. Must be less than the body's size.
        std::optional<std::size_t> dropAfterBytes;
    };

    struct Request
    {
        std::string method;
        std::string path;           // decoded, without the query
        std::vector<Field> query;   // decoded, in order
        std::vector<Field> headers; // as received, ordered by name
        std::string body;
        std::vector<Field> form; // the fields of a URL-encoded body, decoded, in order

        // The first header of that name (any case), or nothing.
        std::optional<std::string> Header(std::string_view name) const;
    };

    using Handler = std::function<Reply(const Request&)>;

    struct Options
    {
        // Serve https with a self-signed certificate for 127.0.0.1 that no client trusts.
        bool tls = false;
        // Requests served at the same time; more wait for a free thread.
        int threads = 8;
        // Keep connections open between requests, for as many requests as come, up to 1 s idle (each holds a
        // thread meanwhile); Stop then waits for idle ones to time out. Off: every reply closes its connection.
        bool keepAlive = false;
        // The address to listen on: a loopback address (127.x.x.x) only; any other is refused with
        // std::invalid_argument, so nothing a test serves is reachable from outside the machine.
        std::string host = "127.0.0.1";
    };

    // Whether host is an IPv4 loopback address, 127.0.0.0/8, written as four decimal numbers.
    static bool IsLoopback(std::string_view host);

    LocalHttpServer();
    explicit LocalHttpServer(Options options);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const noexcept { return m_port; }
    // "http://<host>:<port><path>" ("https://..." with tls); `path` starts with '/'.
    std::string Url(std::string_view path) const;

    // Answers requests of `method` ("GET", "POST", ...) to `path` (exact, without query). A later route for
    // the same method and path replaces the earlier one. Unrouted requests get 404.
    void Route(std::string method, std::string path, Reply reply);
    // The n-th request gets replies[n]; the last one answers all later requests. Empty means 404.
    void Route(std::string method, std::string path, std::vector<Reply> replies);
    // The handler runs on a server thread.
    void Route(std::string method, std::string path, Handler handler);

    // Every request so far, in order of arrival.
    std::vector<Request> Requests() const;
    std::size_t RequestCount() const;

    // Stops listening and ends delays under way; connections are refused from then on. Idempotent.
    void Stop();

    // Decodes a URL-encoded list ("a=1&b=x+y%21") into its fields, in order.
    static std::vector<Field> DecodeFields(std::string_view encoded);

private:
    struct RouteEntry
    {
        std::vector<Reply> replies;
        Handler handler;
        std::size_t served = 0;
    };

    void Serve(const httplib::Request& request, httplib::Response& response);
    Reply Answer(const Request& request);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    bool m_tls = false;
    std::string m_host;

    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::map<std::pair<std::string, std::string>, RouteEntry> m_routes;
    std::vector<Request> m_requests;
};

} // namespace support
