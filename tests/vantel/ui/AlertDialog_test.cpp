/*
 * Asks questions through AlertDialog and answers them as a user would, by invoking button clicks
 * or sending the dialog the messages its template would send. ShowMessage returns a task at once,
 * while the dialog loads in the background, so a test waits until the manager lists the dialog
 * before touching it. A press only records the selection; the task completes and the window is
 * dismissed in a later frame. The view name is static state shared by all calls, which is why it
 * is reset after each test.
 */
#include "vantel/ui/AlertDialog.h"

#include "TemplateContent.h"
#include "UIFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "vantel/core/NotFoundException.h"
#include "vantel/ui/AlertDialogWindow.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace QX::Vantel::UI::testing {
namespace {

class AlertDialogTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // Both keys hold the same dialog, so the instance count of a key tells which name was used
        // for loading.
        PutContent({{AlertDialog::DEFAULT_VIEW_NAME, ShippedContent(AlertDialog::DEFAULT_VIEW_NAME)},
                    {"Other.prefab", ShippedContent(AlertDialog::DEFAULT_VIEW_NAME)}});
        m_manager = MakeGlobalManager();
    }
    void TearDown() override
    {
        // The name would otherwise outlive this fixture and redirect the dialogs of later tests.
        AlertDialog::SetViewName("");
        UITest::TearDown();
    }

    // Steps frames until the dialog is on screen (its load runs off the main thread); the dialog, or null.
    AlertDialogWindow* WaitShown() const
    {
        // The limit of 1000 frames keeps a failed load from hanging the test; callers then get
        // null and must assert on it. The sleep gives the loading thread time, since frames alone
        // could run out before it finishes.
        for (int frame = 0; frame < 1000 && Shown() == nullptr; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Shown();
    }
    // The dialog on screen: the one the manager lists.
    AlertDialogWindow* Shown() const
    {
        // Windows of other types are skipped, and the first alert dialog wins. Callers rely on
        // having one dialog open at a time.
        for (int32_t i = 0; i < m_manager->Count(); ++i) {
            if (auto* dialog = dynamic_cast<AlertDialogWindow*>(m_manager->Get(i))) {
                return dialog;
            }
        }
        return nullptr;
    }
    static std::string LabelOf(const engine::Ref<ui::Button>& button)
    {
        // Requires a Text at or below the button, because the result is dereferenced unchecked.
        return button->gameObject()->GetComponentInChildren<ui::Text>(true)->text();
    }
    static bool ActiveSelf(const engine::Component* component) { return component->gameObject()->activeSelf(); }

    GlobalWindowManager* m_manager = nullptr;
};

TEST_F(AlertDialogTest, TwoButtonForm_PutsConfirmTextOnTheCancelButton_AndAnswersByButton)
{
    struct Case
    {
        const char* pressed; // the text on the button pressed
        int32_t answer;
    };
    // The first text, "YES", lands on the cancel button, so pressing it answers BUTTON_NEGATIVE. A
    // caller that reads YES as positive would get it backwards.
    const Case cases[] = {{"YES", AlertDialog::BUTTON_NEGATIVE}, {"NO", AlertDialog::BUTTON_POSITIVE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        auto asking = AlertDialog::ShowMessage("Download?", "Update", "YES", "NO");
        AlertDialogWindow* dialog = WaitShown();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->WindowType(), WindowType::DIALOG);
        EXPECT_EQ(dialog->Message->text(), "Download?");
        EXPECT_EQ(dialog->Title->text(), "Update");
        EXPECT_EQ(LabelOf(dialog->CancelButton), "YES");
        EXPECT_EQ(LabelOf(dialog->ConfirmButton), "NO");
        EXPECT_FALSE(ActiveSelf(dialog->NeutralButton.get())) << "no neutral text";
        EXPECT_FALSE(ActiveSelf(dialog->OutsideButton.get())) << "left as the template has it";

        // The button is picked by its label, as a user would pick it, so the table can speak of
        // texts and not of fields.
        engine::Ref<ui::Button> button =
            LabelOf(dialog->CancelButton) == c.pressed ? dialog->CancelButton : dialog->ConfirmButton;
        // Taken before the press because the window may be destroyed during the next frame, when
        // the raw `dialog` can no longer be read.
        const engine::Ref<AlertDialogWindow> live(dialog);
        button->onClick().Invoke();
        // The selection is set inside the click itself; the task learns of it only in the Step
        // that follows.
        EXPECT_EQ(dialog->Selected(), c.answer);
        Step();
        ASSERT_TRUE(asking.IsSucceeded()) << "the answer comes in the frame after the press";
        EXPECT_EQ(asking.Result(), c.answer);
        // A destroyed window also counts as dismissed, and the order of the test avoids reading
        // through a dead reference.
        EXPECT_TRUE(!live || live->Dismissed()) << "dismissed in the frame of the answer";
        EXPECT_EQ(Content().InstanceCount(AlertDialog::DEFAULT_VIEW_NAME), 0) << "released";
    }
}

TEST_F(AlertDialogTest, FullForm_HidesWhatHasNoText_AndArmsTheOutsideOnlyWhenAsked)
{
    struct Case
    {
        bool outside;
        int32_t answerOfOutsideTap; // 0: the tap does not answer
    };
    const Case cases[] = {{true, AlertDialog::BUTTON_NEGATIVE}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outside ? "outside armed" : "outside left alone");
        // The message, title and neutral button get no text, so their three objects end up
        // inactive, while "A" and "B" label the two remaining buttons.
        auto asking = AlertDialog::ShowMessage(nullptr, "", "", "A", "", "B", c.outside);
        AlertDialogWindow* dialog = WaitShown();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(ActiveSelf(dialog->Message.get()));
        EXPECT_FALSE(ActiveSelf(dialog->Title.get()));
        EXPECT_FALSE(ActiveSelf(dialog->NeutralButton.get()));
        EXPECT_TRUE(ActiveSelf(dialog->ConfirmButton.get()));
        EXPECT_EQ(ActiveSelf(dialog->OutsideButton.get()), c.outside);
        EXPECT_EQ(dialog->CanceledOnTouchOutside(), c.outside);

        // Invoke calls the listeners directly, even though the button is inactive in the second
        // case. What is tested is therefore whether a listener was bound, not whether the button
        // can be hit.
        dialog->OutsideButton->onClick().Invoke();
        Step(2);
        if (c.answerOfOutsideTap != 0) {
            ASSERT_TRUE(asking.IsSucceeded());
            EXPECT_EQ(asking.Result(), c.answerOfOutsideTap);
            continue;
        }
        // The ignored tap leaves the question open. Answering it with the confirm button shows
        // that the dialog still works and ends this round with no question pending.
        EXPECT_FALSE(asking.IsCompleted());
        dialog->ConfirmButton->onClick().Invoke();
        Step(2);
        ASSERT_TRUE(asking.IsSucceeded());
        EXPECT_EQ(asking.Result(), AlertDialog::BUTTON_POSITIVE);
    }
}

TEST_F(AlertDialogTest, Forms_LoadUnderViewName_AndFailWhenNothingLoads)
{
    struct Case
    {
        std::string viewName; // as set
        std::string loaded;   // the key an instance is made of
    };
    const Case cases[] = {{"", AlertDialog::DEFAULT_VIEW_NAME}, {"Other.prefab", "Other.prefab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewName);
        AlertDialog::SetViewName(c.viewName);
        EXPECT_EQ(AlertDialog::ViewName(), c.loaded);
        auto oneButton = AlertDialog::ShowMessage("m", "t", "OK");
        ASSERT_NE(WaitShown(), nullptr);
        EXPECT_EQ(Content().InstanceCount(c.loaded), 1);
        // With one button the text goes to the cancel button, so accepting with "OK" is reported
        // as BUTTON_NEGATIVE.
        EXPECT_EQ(LabelOf(Shown()->CancelButton), "OK");
        EXPECT_FALSE(ActiveSelf(Shown()->ConfirmButton.get()));
        Shown()->CancelButton->onClick().Invoke();
        Step(2);
        ASSERT_TRUE(oneButton.IsSucceeded());
        EXPECT_EQ(oneButton.Result(), AlertDialog::BUTTON_NEGATIVE);
    }

    AlertDialog::SetViewName("Missing.prefab");
    auto missing = AlertDialog::ShowMessage("m", "t", "YES", "NO");
    // The form without arguments loads under the same view name, so it has to fail with the same
    // message.
    auto missingTemplate = AlertDialog::ShowMessage();
    Drive(missing);
    Drive(missingTemplate);
    EXPECT_EQ(FailureText(missing), "Not found the dialog window named \"Missing.prefab\".");
    EXPECT_EQ(FailureText(missingTemplate), "Not found the dialog window named \"Missing.prefab\".");
    try {
        // FailureText yields only the wording. Rethrowing the stored exception checks its type as
        // well, and the final handler turns any other type into a test failure.
        std::rethrow_exception(missing.Exception());
    } catch (const NotFoundException&) {
    } catch (...) {
        ADD_FAILURE() << "not a NotFoundException";
    }
}

TEST_F(AlertDialogTest, TemplateForm_ChangesNothing_AndAnswersThroughItsMessages)
{
    auto asking = AlertDialog::ShowMessage("", "unused");
    AlertDialogWindow* dialog = WaitShown();
    ASSERT_NE(dialog, nullptr);
    // In this form the template's own buttons report through ReceiveMessage, so a listener bound
    // by code would answer a second time.
    EXPECT_EQ(dialog->ConfirmButton->onClick().runtimeListenerCount(), 0u) << "no button bound by code";
    EXPECT_TRUE(ActiveSelf(dialog->ConfirmButton.get()));

    // A second press before the answer is taken wins; its own dismissal meets a dismissed window.
    dialog->ReceiveMessage("Button_OnClick", std::any(AlertDialog::BUTTON_NEUTRAL));
    dialog->ReceiveMessage("Cancel", std::any());
    // NEUTRAL was recorded first and Cancel then replaced it with NEGATIVE, both before a frame
    // could take the answer.
    EXPECT_EQ(dialog->Selected(), AlertDialog::BUTTON_NEGATIVE);
    Step();
    ASSERT_TRUE(asking.IsSucceeded());
    EXPECT_EQ(asking.Result(), AlertDialog::BUTTON_NEGATIVE);
    Step();
    EXPECT_EQ(Content().InstanceCount(AlertDialog::DEFAULT_VIEW_NAME), 0);
}

TEST_F(AlertDialogTest, DialogDestroyedUnanswered_EndsTheQuestionAsCancelled)
{
    auto asking = AlertDialog::ShowMessage("m", "t", "YES", "NO");
    ASSERT_NE(WaitShown(), nullptr);
    engine::Object::Destroy(Shown()->gameObject());
    // Destruction is deferred to the frame, and the waiting question must then notice that its
    // window is gone. It ends as cancelled because no button was ever selected.
    Step(2);
    EXPECT_TRUE(asking.IsCanceled());
}

} // namespace
} // namespace QX::Vantel::UI::testing
