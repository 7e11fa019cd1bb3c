#pragma once
// How the backend client's last answered login went.

namespace Harbinet {

enum class LoginOutcome
{
    // No login request has been answered yet (none sent, or the first still under way).
    NotAnswered,
    Succeeded,
    Failed,
};

} // namespace Harbinet
