#include "services/AppLifecycleManager.h"

#include "ServicesFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaVm.h"

namespace Harbinet::testing {
namespace {

using Args = std::vector<sdk::JavaArgument>;

class AppLifecycleManagerTest : public ServicesTest
{
protected:
    static std::vector<sdk::JavaCall> LifecycleCalls()
    {
        return sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kLifecycleClass);
    }
};

TEST_F(AppLifecycleManagerTest, FocusPauseAndQuit_ReachThePackagesAndroidClass)
{
    engine::GameObject* root = engine::GameObject::Create("Harbinet");
    root->AddComponent<AppLifecycleManager>();
    Step();
    engine::Application::SetFocused(false);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    engine::Application::SetFocused(true);
    engine::Application::Quit();
    Step();

    const std::string appUtil = sdk::AndroidClasses::kLifecycleClass;
    const std::vector<sdk::JavaCall> expected{
        {appUtil, "OnApplicationFocus", true, Args{{"boolean", "false"}}},
        {appUtil, "OnApplicationPause", true, Args{{"boolean", "true"}}},
        {appUtil, "OnApplicationPause", true, Args{{"boolean", "false"}}},
        {appUtil, "OnApplicationFocus", true, Args{{"boolean", "true"}}},
        {appUtil, "OnApplicationQuit", true, {}},
    };
    EXPECT_EQ(LifecycleCalls(), expected);
}

TEST_F(AppLifecycleManagerTest, ASecondComponent_RemovesItself_AndACallTheBridgeRefuses_IsLogged)
{
    engine::GameObject* root = engine::GameObject::Create("Harbinet");
    AppLifecycleManager* first = root->AddComponent<AppLifecycleManager>();
    root->AddComponent<AppLifecycleManager>();
    Step();
    EXPECT_EQ(root->GetComponents<AppLifecycleManager>().size(), 1u);
    EXPECT_EQ(AppLifecycleManager::Instance().get(), first);

    sdk::JavaVm::Instance().ScriptException(sdk::AndroidClasses::kLifecycleClass, "OnApplicationPause",
                                            "java.lang.IllegalStateException", "no activity");
    engine::Application::SetPaused(true);
    EXPECT_EQ(LifecycleCalls().size(), 1u) << "one forwarding only";
    const std::vector<std::string> errors = Logged(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no activity"), std::string::npos);

    engine::Object::DestroyImmediate(first);
    EXPECT_FALSE(AppLifecycleManager::Instance());
}

} // namespace
} // namespace Harbinet::testing
