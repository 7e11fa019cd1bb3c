/*
 * Judges URLs and addresses, using curl's URL parser and the system's address parser, and keeps no
 * state. Check looks at the text before sending and tells the caller whether connections must stay
 * on loopback; IsLoopbackAddress then tests the address actually being connected to, because a
 * name such as "localhost" is accepted without being resolved. Host literals and socket addresses
 * end in the same two range tests.
 */
#include "platform/web/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <memory>

namespace web {

namespace {

struct UrlDeleter
{
    void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};

// Strings handed out by curl_url_get belong to the caller and must be released with curl_free.
struct PartDeleter
{
    void operator()(char* part) const noexcept { curl_free(part); }
};

using Part = std::unique_ptr<char, PartDeleter>;

// A part that is absent and a part that cannot be read both come back as null.
Part GetPart(CURLU* url, CURLUPart which)
{
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) {
        return nullptr;
    }
    return Part(part);
}

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsLoopbackV4(const in_addr& address)
{
    return (ntohl(address.s_addr) >> 24) == 127;
}

bool IsLoopbackV6(const in6_addr& address)
{
    if (IN6_IS_ADDR_LOOPBACK(&address)) {
        return true;
    }
    if (IN6_IS_ADDR_V4MAPPED(&address)) {
        in_addr v4{};
        std::memcpy(&v4.s_addr, &address.s6_addr[12], sizeof v4.s_addr);
        return IsLoopbackV4(v4);
    }
    return false;
}

} // namespace

UrlPolicy::Verdict UrlPolicy::Check(std::string_view url)
{
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    const std::string text(url);
    // The view need not end in NUL, so curl gets the copy. With no flags it adds no default
    // scheme, and text without one is malformed.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return {"Malformed URL", false};
    }
    // curl gives the scheme in lower case.
    const Part scheme = GetPart(parsed.get(), CURLUPART_SCHEME);
    if (!scheme) {
        return {"Malformed URL", false};
    }
    const bool https = std::strcmp(scheme.get(), "https") == 0;
    if (!https && std::strcmp(scheme.get(), "http") != 0) {
        return {"Unsupported protocol", false};
    }
    const Part host = GetPart(parsed.get(), CURLUPART_HOST);
    if (!host || *host == '\0') {
        return {"Malformed URL", false};
    }
    if (https) {
        return {std::nullopt, false};
    }
    if (!IsLoopbackHost(host.get())) {
        return {kInsecure, true};
    }
    return {std::nullopt, true};
}

std::optional<std::string> UrlPolicy::Origin(std::string_view url)
{
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    const std::string text(url);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const Part scheme = GetPart(parsed.get(), CURLUPART_SCHEME);
    const Part host = GetPart(parsed.get(), CURLUPART_HOST);
    if (!scheme || !host || *host == '\0' ||
        (std::strcmp(scheme.get(), "https") != 0 && std::strcmp(scheme.get(), "http") != 0)) {
        return std::nullopt;
    }
    char* port = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) != CURLUE_OK) {
        return std::nullopt;
    }
    const Part portPart(port);
    std::string origin = std::string(scheme.get()) + "://" + host.get() + ":" + portPart.get();
    for (char& c : origin) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return origin;
}

bool UrlPolicy::IsLoopbackHost(std::string_view host)
{
    if (EqualsAsciiIgnoreCase(host, "localhost")) {
        return true;
    }
    // inet_pton takes no brackets, so "[::1]" is tested as "::1". The size test also keeps front
    // and back off an empty host.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const std::string literal(host);
    in_addr v4{};
    // inet_pton accepts only the full four-part dotted form, so a short form such as "127.1" is
    // not loopback.
    if (inet_pton(AF_INET, literal.c_str(), &v4) == 1) {
        return IsLoopbackV4(v4);
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, literal.c_str(), &v6) == 1) {
        return IsLoopbackV6(v6);
    }
    return false;
}

bool UrlPolicy::IsLoopbackAddress(const sockaddr* address)
{
    if (address == nullptr) {
        return false;
    }
    if (address->sa_family == AF_INET) {
        sockaddr_in v4{};
        // Copied into a properly typed object instead of read through a cast. The caller's storage
        // must be as large as the structure its family names.
        std::memcpy(&v4, address, sizeof v4);
        return IsLoopbackV4(v4.sin_addr);
    }
    if (address->sa_family == AF_INET6) {
        sockaddr_in6 v6{};
        std::memcpy(&v6, address, sizeof v6);
        return IsLoopbackV6(v6.sin6_addr);
    }
    return false;
}

} // namespace web
