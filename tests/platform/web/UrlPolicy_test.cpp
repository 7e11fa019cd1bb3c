/*
 * Pins down which addresses the web code may talk to. Hosts and socket addresses are classed as
 * loopback or not, whole URLs are allowed or refused with a message, and origins are reduced to a
 * comparable form. The tests call static functions of UrlPolicy with literal input, so nothing is
 * resolved or connected.
 */
#include "platform/web/UrlPolicy.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <string>

namespace web {
namespace {

TEST(UrlPolicyTest, IsLoopbackHost_Literals_OnlyLoopbackOnes)
{
    struct Case
    {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.255.3.4", true},
        {"[::1]", true},
        {"::1", true},
        {"[::ffff:127.0.0.1]", true},
        {"128.0.0.1", false},
        {"10.0.0.1", false},
        {"0.0.0.0", false},
        {"[::]", false},
        {"[::ffff:10.0.0.1]", false},
        {"127.0.0.1.example.com", false},
        {"localhost.example.com", false},
        {"example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(UrlPolicy::IsLoopbackHost(c.host), c.loopback);
    }
}

TEST(UrlPolicyTest, IsLoopbackAddress_SocketAddresses)
{
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.2", &v4.sin_addr);
    EXPECT_TRUE(UrlPolicy::IsLoopbackAddress(reinterpret_cast<const sockaddr*>(&v4)));
    // Only the address bytes are overwritten; the family set above still applies.
    inet_pton(AF_INET, "192.0.2.1", &v4.sin_addr);
    EXPECT_FALSE(UrlPolicy::IsLoopbackAddress(reinterpret_cast<const sockaddr*>(&v4)));

    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "::1", &v6.sin6_addr);
    EXPECT_TRUE(UrlPolicy::IsLoopbackAddress(reinterpret_cast<const sockaddr*>(&v6)));
    inet_pton(AF_INET6, "2001:db8::1", &v6.sin6_addr);
    EXPECT_FALSE(UrlPolicy::IsLoopbackAddress(reinterpret_cast<const sockaddr*>(&v6)));
    // A null address is answered with false, not dereferenced.
    EXPECT_FALSE(UrlPolicy::IsLoopbackAddress(nullptr));
}

TEST(UrlPolicyTest, Check_Urls_RefusesAllButHttpsAndLoopbackHttp)
{
    struct Case
    {
        const char* url;
        const char* refusal; // null: allowed
        // Compared for allowed URLs only, so its value in the refused rows has no effect.
        bool loopbackOnly;
    };
    const Case cases[] = {
        {"https://api.example.com/api/ip", nullptr, false},
        {"HTTPS://api.example.com/", nullptr, false},
        {"http://127.0.0.1:8080/path?q=1", nullptr, true},
        {"http://localhost/", nullptr, true},
        {"http://[::1]:9000/", nullptr, true},
        {"http://api.example.com/", UrlPolicy::kInsecure, true},
        {"http://127.0.0.1@api.example.com/", UrlPolicy::kInsecure, true},
        {"http://127.0.0.1.example.com/", UrlPolicy::kInsecure, true},
        {"ftp://127.0.0.1/file", "Unsupported protocol", false},
        {"file:///etc/passwd", "Unsupported protocol", false},
        {"127.0.0.1/no-scheme", "Malformed URL", false},
        {"", "Malformed URL", false},
        {"http://", "Malformed URL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const UrlPolicy::Verdict verdict = UrlPolicy::Check(c.url);
        if (c.refusal == nullptr) {
            EXPECT_EQ(verdict.refusal, std::nullopt);
            EXPECT_EQ(verdict.loopbackOnly, c.loopbackOnly);
        } else {
            // An empty optional equals no message, so a URL that was wrongly allowed fails here as
            // well.
            EXPECT_EQ(verdict.refusal, c.refusal);
        }
    }
}

TEST(UrlPolicyTest, Origin_SchemeHostAndPort_WithTheDefaultPortFilledIn)
{
    const struct
    {
        const char* url;
        std::optional<std::string> origin;
    } cases[] = {
        {"https://API.Example.com/user/login?x=1", "https://api.example.com:443"},
        {"https://api.example.com:443/other", "https://api.example.com:443"},
        {"https://api.example.com:8443/", "https://api.example.com:8443"},
        {"http://127.0.0.1:4711/user/type", "http://127.0.0.1:4711"},
        {"http://user@127.0.0.1:4711/", "http://127.0.0.1:4711"},
        {"http://api.example.com.evil.test/", "http://api.example.com.evil.test:80"},
        {"ftp://api.example.com/", std::nullopt},
        {"no-scheme/path", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlPolicy::Origin(c.url), c.origin);
    }
}

} // namespace
} // namespace web
