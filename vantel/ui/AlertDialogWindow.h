#pragma once
// The window of the framework's modal dialog: it shows the texts it is given, hides the labels and buttons
// given none, and records the button pressed. A press dismisses the dialog one frame later; the waiting
// ShowSelects takes the answer in that frame. A dialog window is meant for one question: the handlers that
// OnChangeViewModel adds to the buttons are never removed.

#include "platform/base/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "vantel/ui/Window.h"

#include <cstdint>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class AlertDialogWindow : public Window
{
public:
    AlertDialogWindow() = default;

    // Set on the template; each may be absent.
    engine::Ref<ui::Text> Title;
    engine::Ref<ui::Text> Message;
    engine::Ref<ui::Button> ConfirmButton;
    engine::Ref<ui::Button> NeutralButton;
    engine::Ref<ui::Button> CancelButton;
    // A full-area button behind the dialog that stands for a tap outside it.
    engine::Ref<ui::Button> OutsideButton;

    bool CanceledOnTouchOutside() const noexcept { return m_canceledOnTouchOutside; }
    void SetCanceledOnTouchOutside(bool value) noexcept { m_canceledOnTouchOutside = value; }
    // The recorded answer: 0 until the first press and again after dismissal, negative in between.
    int32_t Selected() const noexcept { return selected; }

    // Fills the dialog: an empty text hides its label or button; a shown button answers -1 (confirm), -2
    // (cancel) or -3 (neutral). The outside button is armed to answer -2 only when canceledOnTouchOutside
    // is set. afterHideCallback is accepted and not used.
    void OnChangeViewModel(const std::string& message, const std::string& title, const std::string& confirmButtonText,
                           const std::string& neutralButtonText, const std::string& cancelButtonText,
                           bool canceledOnTouchOutside, const base::Action<int32_t>& afterHideCallback = {});
    // Shows the dialog and gives the answer of the press, checked once per frame at the update step.
    // Cancelled when the dialog goes away unanswered.
    [[nodiscard]] tasks::Task<int32_t> ShowSelects();
    // Button_OnClick(-2).
    virtual void Cancel();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    // Records which and starts the dismissal one frame later, without waiting; failures of that go to the
    // unobserved-failure handler.
    void Button_OnClick(int32_t which);

    void OnCreate() override;
    void OnDismiss() override;

private:
    [[nodiscard]] static tasks::Task<void> DismissNextFrame(engine::Ref<AlertDialogWindow> self);
    void Arm(ui::Button& button, int32_t which);

    bool m_canceledOnTouchOutside = false;
    int32_t selected = 0;
    // The answer the dismissal found, kept for a ShowSelects that had not taken it yet.
    int32_t m_answerAtDismissal = 0;
};

} // namespace QX::Vantel::UI
