/*
 * Checks that the login module starts its clients' logins once, however often components are added
 * or clients fetched, and that the startup wait can start the backend login by itself. The tests
 * run against the fixture's local backend, where the number of login requests shows whether a
 * login ran twice. Fetching through Login starts a login, while CreateClient() on the client class
 * does not.
 */
#include "services/Login.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Facebook.h"
#include "services/CustomAppsFlyerClientImpl.h"
#include "services/FacebookClientImpl.h"
#include "services/RuntimeManager.h"
#include "tests/services/LoginFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harbinet::testing {
namespace {

using support::BackendRoute;

TEST_F(LoginTest, Module_FetchesEveryClientOnce_AndEachLoginRunsOncePerProcess)
{
    LoginSettings();
    engine::GameObject* root = engine::GameObject::Create("Harbinet");
    const engine::Ref<Login> first(root->AddComponent<Login>());
    EXPECT_EQ(Login::Instance().get(), first.get());
    EXPECT_EQ(sdk::Facebook::InitCount(), 1) << "the social client's login starts the social SDK";
    EXPECT_TRUE(Login::CustomAppsFlyerClient().IsLoginStarted());

    const engine::Ref<Login> second(root->AddComponent<Login>());
    Login::FacebookClient();
    Login::GetLoginClient(LoginNetwork::CustomAppsFlyer);
    Login::GetLoginClient(LoginNetwork::Facebook);
    Login::CustomAppsFlyerClient();
    StepUntil([] { return Login::CustomAppsFlyerClient().HasFiredUserTypeEvent(); });
    // Ten more frames of 0.02 seconds, so that a second login request or a late removal would have
    // happened before the checks.
    StepFor(0.2);
    EXPECT_FALSE(second) << "a later component removes itself";
    EXPECT_EQ(Login::Instance().get(), first.get());
    EXPECT_EQ(sdk::Facebook::InitCount(), 1);
    EXPECT_EQ(Backend().Requests(BackendRoute::Login).size(), 1u);
    engine::Object::Destroy(root);
    // The destroyed object is looked for after a frame has passed, not straight after the call.
    Step();
    EXPECT_FALSE(Login::Instance());
}

TEST_F(LoginTest, GetLoginClient_WithoutAClient_NamesTheNetwork)
{
    try {
        Login::GetLoginClient(LoginNetwork::None);
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "no exception";
    } catch (const base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No client implemented for the network:None");
    }
    EXPECT_EQ(&Login::GetLoginClient(LoginNetwork::Facebook), &FacebookClientImpl::CreateClient());
}

TEST_F(LoginTest, StartupWait_FetchesTheBackendClient_AndEndsOnceTheUserTypeIsAnnounced)
{
    // The empty braces make a null json, which ClientSettings() takes as no overrides. The flag
    // turns the module off, so no component has started the login beforehand.
    LoginSettings({}, false);
    RuntimeManager::Init();
    RuntimeManager::SetABTestingAnnouncer({});
    EXPECT_FALSE(CustomAppsFlyerClientImpl::CreateClient().IsLoginStarted()) << "the login module is off";
    std::vector<float> reported;
    tasks::Task<void> wait = RuntimeManager::WaitLoginAndABCallback([&reported](float p) { reported.push_back(p); });
    // No frame has been stepped yet, so the wait must fetch the client as soon as it is called.
    EXPECT_TRUE(CustomAppsFlyerClientImpl::CreateClient().IsLoginStarted()) << "the wait's fetch starts it";
    ASSERT_TRUE(StepUntil([&] { return wait.IsCompleted(); }));
    EXPECT_TRUE(CustomAppsFlyerClientImpl::CreateClient().HasFiredUserTypeEvent());
    // The first and last reports are fixed, and others may lie between. Both values are exact in
    // binary, so comparing floats with == holds.
    ASSERT_GE(reported.size(), 2u);
    EXPECT_EQ(reported.front(), 0.5f);
    EXPECT_EQ(reported.back(), 1.0f);
    EXPECT_EQ(Backend().Requests(BackendRoute::Login).size(), 1u);
}

} // namespace
} // namespace Harbinet::testing
