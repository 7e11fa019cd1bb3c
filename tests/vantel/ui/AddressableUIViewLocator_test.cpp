/*
 * Loads windows and views from prefab content or from a template object and checks what state they
 * come back in and when their instances are given up. Prefab loads are tested in a blocking and an
 * awaited form, with the same outcomes expected of both. Content().InstanceCount serves as the
 * leak check: a load that fails on the component type, or a window that is dismissed, must bring
 * it back to zero after a frame. Window loads need a GlobalWindowManager in the scene or a manager
 * passed in, so the tests make one before they load.
 */
#include "vantel/ui/AddressableUIViewLocator.h"

#include "UIFixture.h"
#include "platform/content/ContentException.h"
#include "platform/engine/GameObject.h"
#include "vantel/core/NotFoundException.h"
#include "vantel/ui/UIView.h"

#include <gtest/gtest.h>
#include <string>

namespace QX::Vantel::UI::testing {
namespace {

class AddressableUIViewLocatorTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // Hint carries a TestWindow and Panel a plain UIView. Asking Hint for an OtherWindow or
        // Panel for a Window therefore loads the content and fails only on the component type. The
        // POPUP type is set in the prefab so that a test can see it arrive in the loaded window.
        PutContent({{"Hint.prefab", R"({"format": 1, "kind": "prefab", "root": {"name": "Hint", "components": [
                         {"type": "ui.CanvasGroup"}, {"type": "Tests.UI.TestWindow",
                          "fields": {"windowType": "POPUP", "windowPriority": 3}}]}})"},
                    {"Panel.prefab", R"({"format": 1, "kind": "prefab", "root": {"name": "Panel", "components": [
                         {"type": "ui.CanvasGroup"}, {"type": "QX.Vantel.UI.UIView"}]}})"}});
    }
};

TEST_F(AddressableUIViewLocatorTest, DefaultManager_IsTheScenesGlobalOne_OrAnError)
{
    // Caught by hand because the message matters as well as the type: it names the kind of manager
    // that was not found.
    try {
        (void)AddressableUIViewLocator::GetDefaultWindowManager();
        ADD_FAILURE() << "there is no manager";
    } catch (const NotFoundException& failure) {
        EXPECT_STREQ(failure.what(), "GlobalWindowManager");
    }
    EXPECT_THROW((void)AddressableUIViewLocator::LoadWindow<TestWindow>("Hint.prefab"), NotFoundException);
    // A load that fails for want of a manager must not leave an instance behind.
    EXPECT_EQ(Content().InstanceCount("Hint.prefab"), 0);

    GlobalWindowManager* first = MakeGlobalManager("First");
    EXPECT_EQ(AddressableUIViewLocator::GetDefaultWindowManager(), first);
    MakeGlobalManager("Second");
    // A second global manager does not displace the first, so callers keep getting the same one
    // while it lives.
    EXPECT_EQ(AddressableUIViewLocator::GetDefaultWindowManager(), first) << "kept once found";
}

TEST_F(AddressableUIViewLocatorTest, LoadWindow_GivesAnInactiveBoundWindow_ReleasedOnDismissal)
{
    GlobalWindowManager* manager = MakeGlobalManager();
    auto* window = AddressableUIViewLocator::LoadWindow<TestWindow>("Hint.prefab");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Visibility());
    EXPECT_FALSE(window->Created()) << "creation waits for the first show";
    EXPECT_EQ(window->WindowCreateResourceType(), WindowCreateResourceType::RemoteContent);
    // No manager was passed to LoadWindow, so the window is bound to the default one.
    EXPECT_EQ(window->WindowManager(), manager);
    EXPECT_EQ(window->WindowType(), WindowType::POPUP);
    EXPECT_EQ(Content().InstanceCount("Hint.prefab"), 1);

    auto showing = window->Show();
    EXPECT_TRUE(window->Created());
    // Dismiss follows Show without a frame between them. The instance count is read after the
    // Step, since the release is complete only then.
    auto dismissing = window->Dismiss();
    Step();
    EXPECT_EQ(Content().InstanceCount("Hint.prefab"), 0);
}

TEST_F(AddressableUIViewLocatorTest, Loaders_WithoutTheComponentAsked_ReleaseTheInstance)
{
    MakeGlobalManager();
    // The prefab exists, so an instance is made before the component is found to be missing. The
    // counts below show that it is released and not orphaned.
    EXPECT_EQ(AddressableUIViewLocator::LoadWindow<OtherWindow>("Hint.prefab"), nullptr);
    EXPECT_EQ(AddressableUIViewLocator::LoadView<Window>("Panel.prefab"), nullptr);
    Step();
    EXPECT_EQ(Content().InstanceCount("Hint.prefab"), 0);
    EXPECT_EQ(Content().InstanceCount("Panel.prefab"), 0);

    EXPECT_EQ(AddressableUIViewLocator::LoadWindow<TestWindow>("Missing.prefab"), nullptr)
        << "a window loader turns content errors into nothing";
    // Unlike the window loader, the view loader lets the content error through, so callers of the
    // two must handle a missing key differently.
    EXPECT_THROW((void)AddressableUIViewLocator::LoadView<UIView>("Missing.prefab"), content::ContentException);

    auto* view = AddressableUIViewLocator::LoadView<UIView>("Panel.prefab");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Visibility()) << "a view stays active";
}

TEST_F(AddressableUIViewLocatorTest, AwaitedLoaders_GiveTheSame)
{
    GlobalWindowManager* manager = MakeGlobalManager();
    auto window = AddressableUIViewLocator::LoadWindowAsync<TestWindow>("Hint.prefab");
    // The load has to be driven to completion before Result is read.
    Drive(window);
    ASSERT_TRUE(window.Result());
    EXPECT_FALSE(window.Result()->Visibility());
    EXPECT_EQ(window.Result()->WindowManager(), manager);
    EXPECT_EQ(window.Result()->WindowCreateResourceType(), WindowCreateResourceType::RemoteContent);

    auto wrongKind = AddressableUIViewLocator::LoadWindowAsync<OtherWindow>("Hint.prefab");
    Drive(wrongKind);
    // A wrong component type gives an empty result and not a faulted task, as in the blocking
    // form.
    EXPECT_FALSE(wrongKind.Result());
    auto missing = AddressableUIViewLocator::LoadWindowAsync<TestWindow>("Missing.prefab");
    Drive(missing);
    EXPECT_FALSE(missing.Result());
    Step();
    // The one instance left is that of the first window, which is still loaded. The OtherWindow
    // attempt made none that stayed.
    EXPECT_EQ(Content().InstanceCount("Hint.prefab"), 1);

    auto view = AddressableUIViewLocator::LoadViewAsync<UIView>("Panel.prefab");
    Drive(view);
    ASSERT_TRUE(view.Result());
    auto missingView = AddressableUIViewLocator::LoadViewAsync<UIView>("Missing.prefab");
    Drive(missingView);
    // The awaited counterpart of the exception thrown by LoadView: the error is kept in the task.
    EXPECT_TRUE(missingView.IsFaulted());
}

TEST_F(AddressableUIViewLocatorTest, LoadWindowWithTemplate_CopiesTheTemplate_AndTheCopyIsDestroyedOnDismissal)
{
    MakeGlobalManager();
    // A global manager exists as well, so finding `side` on the window proves that the manager
    // passed in takes precedence over the default.
    WindowManager* side = MakeManager("Side");
    engine::GameObject* windowTemplate = engine::GameObject::Create("Template");
    windowTemplate->AddComponent<ui::CanvasGroup>();
    // DIALOG is set on the template only, so reading it from the loaded window shows that the copy
    // took over the template's settings.
    windowTemplate->AddComponent<TestWindow>()->SetWindowType(WindowType::DIALOG);

    auto* window = AddressableUIViewLocator::LoadWindowWithTemplate<TestWindow>(windowTemplate, side);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->Owner(), windowTemplate);
    EXPECT_FALSE(window->Visibility());
    EXPECT_EQ(window->WindowType(), WindowType::DIALOG);
    EXPECT_EQ(window->WindowCreateResourceType(), WindowCreateResourceType::Template);
    EXPECT_EQ(window->WindowManager(), side);
    EXPECT_EQ(AddressableUIViewLocator::LoadWindowWithTemplate<TestWindow>(nullptr), nullptr);

    // The reference tests false once its object is destroyed, which a raw pointer could not tell.
    // It has to be taken while the copy is still alive.
    const engine::Ref<engine::GameObject> copy(window->Owner());
    auto showing = window->Show();
    auto dismissing = window->Dismiss();
    Step();
    EXPECT_FALSE(copy);
    // The template belongs to the caller: dismissing the copy neither destroys nor deactivates it.
    EXPECT_TRUE(windowTemplate->activeSelf());
}

TEST_F(AddressableUIViewLocatorTest, Normalize_CutsAtTheFirstDot)
{
    // "UI/Hint.v2.prefab" has its first dot at index 7, which leaves "UI/Hint" and drops "v2"
    // along with the extension. A name that starts with a dot is cut to nothing, and one without a
    // dot is unchanged.
    const struct
    {
        const char* name;
        const char* normalized;
    } cases[] = {{"Hint.prefab", "Hint"}, {"UI/Hint.v2.prefab", "UI/Hint"}, {"Hint", "Hint"}, {"", ""}, {".x", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddressableUIViewLocator::Normalize(c.name), c.normalized);
    }
}

} // namespace
} // namespace QX::Vantel::UI::testing
