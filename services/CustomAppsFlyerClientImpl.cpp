/*
 * Creates the process-wide client on demand and reads its two non-organic flags from the stored
 * preferences. The flags are static reads, so they can be asked without creating the client.
 */
#include "services/CustomAppsFlyerClientImpl.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/web/WWWForm.h"
#include "services/ProcessState.h"

#include <memory>

namespace Harbinet {

struct CustomAppsFlyerClientImpl::Reply
{
    OptionalJson data;
    std::string text;
};

CustomAppsFlyerClientImpl::CustomAppsFlyerClientImpl()
{
    // Set in the constructor, so the header is present from the moment the client exists.
    requestHeader.Set("Content-Type", kContentType);
}

CustomAppsFlyerClientImpl::~CustomAppsFlyerClientImpl() = default;

CustomAppsFlyerClientImpl& CustomAppsFlyerClientImpl::CreateClient()
{
    // A reset destroys the object, so a reference obtained earlier must not be used after it; the
    // next call builds a new client with fresh members.
    auto& client = ProcessState<std::unique_ptr<CustomAppsFlyerClientImpl>>(
        [](std::unique_ptr<CustomAppsFlyerClientImpl>& made) { made.reset(); });
    if (!client) {
        client = std::make_unique<CustomAppsFlyerClientImpl>();
    }
    return *client;
}

bool CustomAppsFlyerClientImpl::HasTagNonOrganic()
{
    // A missing preference reads as 0 and so counts as not tagged.
    return engine::PlayerPrefs::GetInt(N0_ORG_TAG, 0) == 1;
}

bool CustomAppsFlyerClientImpl::HasTagNonOrganicOnServer()
{
    // Kept under its own key, so the local finding and the server's acceptance can differ.
    return engine::PlayerPrefs::GetInt(N0_ORG_TAG_SERVER, 0) == 1;
}

CustomAppsFlyerClientImpl::OptionalJson CustomAppsFlyerClientImpl::GetDefaultGameData()
{
    return std::nullopt;
}

CustomAppsFlyerClientImpl::Json CustomAppsFlyerClientImpl::GetRequestParams(RequestID) const
{
    return Json::object();
}

tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> CustomAppsFlyerClientImpl::PreLogin()
{
    co_return std::nullopt;
}

tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> CustomAppsFlyerClientImpl::RequestUserType()
{
    co_return std::nullopt;
}

tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> CustomAppsFlyerClientImpl::RequestTagNonOrganic()
{
    co_return std::nullopt;
}

tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> CustomAppsFlyerClientImpl::RequestGameData()
{
    co_return std::nullopt;
}

tasks::Task<void> CustomAppsFlyerClientImpl::Login()
{
    co_return;
}

} // namespace Harbinet
