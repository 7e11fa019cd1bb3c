#pragma once
// Which addresses a request may reach. Only http and https are spoken; certificates are always
// verified. Plain http is for this machine only: its host must be "localhost" or a loopback literal
// (127.0.0.0/8, ::1), and every connection such a request opens, redirects included, must go to a loopback
// address. Anything else ends the request as a connection error without a byte sent.

#include <optional>
#include <string>
#include <string_view>

struct sockaddr;

namespace web {

class UrlPolicy
{
public:
    UrlPolicy() = delete;

    struct Verdict
    {
        // Empty when the request may go ahead; otherwise the error text it ends with.
        std::optional<std::string> refusal;
        // The request uses plain http: it may connect to loopback addresses only.
        bool loopbackOnly = false;
    };

    // Judges an absolute URL before anything is sent: "Malformed URL", "Unsupported protocol" (a scheme
    // other than http or https) or kInsecure (plain http to a host that is not loopback).
    static Verdict Check(std::string_view url);

    // The origin of an absolute http or https URL as "scheme://host:port", scheme and host in lower case and
    // the scheme's default port filled in; nothing for a URL that is malformed or of another scheme.
    static std::optional<std::string> Origin(std::string_view url);

    // "localhost" (any case) or an IPv4 literal in 127.0.0.0/8 or the IPv6 literal ::1 (bracketed or not,
    // an IPv4-mapped loopback included). Names are not resolved.
    static bool IsLoopbackHost(std::string_view host);
    // An IPv4 address in 127.0.0.0/8, ::1 or an IPv4-mapped loopback address.
    static bool IsLoopbackAddress(const sockaddr* address);

    static constexpr const char* kInsecure = "Insecure connection not allowed";
};

} // namespace web
