/*
 * Drives toasts from request to disappearance through the static Toast calls, with the frame loop
 * stepped by hand. The fixture puts templates into the resource content and creates a global
 * manager; a request loads its template, and the tests look for the resulting window in that
 * manager's list. Toast and the time scale keep state outside the fixture, so both are put back
 * after a test. Loading finishes off the main thread, so a test waits for the window before it
 * inspects it.
 */
#include "vantel/ui/Toast.h"

#include "TemplateContent.h"
#include "UIFixture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "vantel/ui/ToastWindow.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace QX::Vantel::UI::testing {
namespace {

// The shipped toast template, and one without a title label.
class ToastTest : public UITest
{
protected:
    // The base SetUp comes first because it registers the types that the templates name.
    void SetUp() override
    {
        UITest::SetUp();
        Toast::Reset();
        PutContent({{Toast::DEFAULT_VIEW_NAME, ShippedContent(Toast::DEFAULT_VIEW_NAME)},
                    {"Plain.prefab", R"({"format": 1, "kind": "prefab", "root": {"name": "Plain", "components": [
                         {"type": "ui.CanvasGroup"},
                         {"type": "QX.Vantel.UI.ToastWindow", "fields": {"m_MessageText": {"$ref": "m"}}}],
                         "children": [{"name": "M", "id": "m", "components": [{"type": "ui.Text"}]}]}})"}});
        m_manager = MakeGlobalManager();
    }
    void TearDown() override
    {
        Toast::Reset();
        // One test sets the scale to 0, which would otherwise carry over into the tests after it.
        engine::Time::SetTimeScale(1.0f);
        UITest::TearDown();
    }

    // Gives the first visible toast in the manager's list, or null; windows of other kinds and
    // hidden toasts are passed over.
    ToastWindow* Shown() const
    {
        for (int32_t i = 0; i < m_manager->Count(); ++i) {
            if (auto* toast = dynamic_cast<ToastWindow*>(m_manager->Get(i)); toast != nullptr && toast->Visibility()) {
                return toast;
            }
        }
        return nullptr;
    }
    // Steps frames (letting the load off the main thread finish) until a toast is on screen.
    ToastWindow* WaitShown() const
    {
        // Gives up after 1000 frames and then returns null, so callers assert on the result. The
        // sleep gives the load real time, which stepped frames alone would not.
        for (int frame = 0; frame < 1000 && Shown() == nullptr; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Shown();
    }
    static std::string TextOf(const ToastWindow& toast, const char* child)
    {
        return toast.transform()->Find(child)->gameObject()->GetComponent<ui::Text>()->text();
    }
    int Instances() const { return Content().InstanceCount(Toast::DEFAULT_VIEW_NAME); }

    GlobalWindowManager* m_manager = nullptr;
};

TEST_F(ToastTest, ShowsForRealTimeSeconds_AndDropsRequestsMadeMeanwhile)
{
    // At a scale of 0 scaled time stands still, so the toast can end only by counting unscaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    auto first = Toast::ShowMessage("Hello", "Note", 1.0f);
    ToastWindow* toast = WaitShown();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->WindowType(), WindowType::POPUP);
    EXPECT_EQ(TextOf(*toast, "Message"), "Hello");
    EXPECT_EQ(TextOf(*toast, "Title"), "Note");

    bool called = false;
    Toast::ShowMessage("Dropped", 1.0f, base::Action<>([&called] { called = true; }), false);
    auto dropped = Toast::ShowMessage("Dropped too", 1.0f);
    Step();
    EXPECT_TRUE(called) << "a dropped request completes at once";
    EXPECT_TRUE(dropped.IsSucceeded());
    EXPECT_EQ(Instances(), 1);

    // With the frame of 1/64 s above, these 50 make about 0.52 s, short of the 1 s asked for; the
    // next 60 bring it to about 1.12 s.
    Step(50, 0.01); // half a second
    EXPECT_FALSE(first.IsCompleted());
    Step(60, 0.01);
    ASSERT_TRUE(first.IsSucceeded()) << "gone after a second of real time under a time scale of 0";
    // The instances are counted a frame after the task completes, so that the destruction can take
    // effect.
    Step();
    EXPECT_EQ(Instances(), 0);
}

TEST_F(ToastTest, Hide_EndsTheToastAsCancelled_AndWithoutOneChangesNothing)
{
    auto idle = Toast::Hide();
    Step();
    EXPECT_TRUE(idle.IsSucceeded());

    bool called = false;
    Toast::ShowMessage("Wait", 5.0f, base::Action<>([&called] { called = true; }), true);
    ASSERT_NE(WaitShown(), nullptr);
    auto hiding = Toast::Hide();
    Drive(hiding);
    EXPECT_TRUE(hiding.IsSucceeded());
    // Six seconds, more than the 5 s the toast was to last, so a callback still pending would have
    // run by now.
    Step(600, 0.01);
    EXPECT_FALSE(called) << "the callback of a toast hidden early is not called";
    EXPECT_EQ(Instances(), 0);

    auto next = Toast::ShowMessage("Next", 0.1f);
    ASSERT_NE(WaitShown(), nullptr) << "a new toast shows once the last one is gone";
    auto hidden = Toast::Hide();
    Drive(hidden);
    Drive(next);
    EXPECT_TRUE(next.IsCanceled()) << "cancelled, not failed";
}

TEST_F(ToastTest, Templates_MissingOneFails_AndAnAbsentTitleLabelIsSkipped)
{
    auto missing = Toast::ShowMessage("m", "t", 1.0f, "Missing.prefab");
    Drive(missing);
    EXPECT_EQ(FailureText(missing), "Not found the toast window named \"Missing.prefab\".");

    auto plain = Toast::ShowMessage("Only a message", "ignored", 0.1f, "Plain.prefab");
    ToastWindow* toast = WaitShown();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(TextOf(*toast, "M"), "Only a message");
    Drive(plain);
    EXPECT_TRUE(plain.IsSucceeded());
}

TEST_F(ToastTest, RandomTemplate_WithoutLabelledOnes_IsTheDefault)
{
    // No template carries the label here: the default is the only choice.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Toast::ShowMessage("Random", 0.05f, true);
        ASSERT_NE(WaitShown(), nullptr);
        EXPECT_EQ(Instances(), 1);
        // Allows up to 1 s in frames of 0.01 s for a toast of 0.05 s. The next round must start
        // without a toast on screen, or its request would be dropped.
        for (int frame = 0; frame < 100 && Shown() != nullptr; ++frame) {
            Step(1, 0.01);
        }
        Step();
        EXPECT_EQ(Instances(), 0);
    }
}

} // namespace
} // namespace QX::Vantel::UI::testing
