#pragma once
// A client whose first announcement the start-up wait waits for: the backend client's user type, the A/B
// client's groups. The client implements it; RuntimeManager is told how to fetch it.

namespace Harbinet {

class IStartupAnnouncer
{
public:
    virtual ~IStartupAnnouncer() = default;

    // Whether the client's SDK is available; an unavailable client is not waited for.
    virtual bool IsSdkAvail() const = 0;
    // Whether the client has made its announcement.
    virtual bool HasAnnounced() const = 0;
};

} // namespace Harbinet
