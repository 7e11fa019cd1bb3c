/*
 * Fills a dialog with texts, shows it and waits for an answer, which is a negative number; 0 means
 * none yet. A press goes through Button_OnClick, which stores the answer in selected and starts a
 * dismissal for the next frame. OnDismiss then moves the answer to m_answerAtDismissal and clears
 * selected. ShowSelects polls both fields, so it finds the answer on either side of the dismissal.
 */
#include "vantel/ui/AlertDialogWindow.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Waits.h"

#include <utility>

namespace QX::Vantel::UI {

namespace {

// An empty text deactivates the label; otherwise it shows the text.
void Fill(ui::Text* label, const std::string& text)
{
    if (label == nullptr) {
        return;
    }
    label->gameObject()->SetActive(!text.empty());
    if (!text.empty()) {
        label->SetText(text);
    }
}

} // namespace

void AlertDialogWindow::Arm(ui::Button& button, int32_t which)
{
    // The listener stays on the button, so it captures a reference it can test instead of a bare
    // this.
    const engine::Ref<AlertDialogWindow> self(this);
    button.onClick().AddListener(base::Action<>([self, which] {
        if (self) {
            self->Button_OnClick(which);
        }
    }));
}

void AlertDialogWindow::OnChangeViewModel(const std::string& message, const std::string& title,
                                          const std::string& confirmButtonText, const std::string& neutralButtonText,
                                          const std::string& cancelButtonText, bool canceledOnTouchOutside,
                                          const base::Action<int32_t>&)
{
    Fill(Message.get(), message);
    Fill(Title.get(), title);
    const std::pair<ui::Button*, const std::string*> buttons[] = {
        {ConfirmButton.get(), &confirmButtonText},
        {CancelButton.get(), &cancelButtonText},
        {NeutralButton.get(), &neutralButtonText},
    };
    // Matched by index with the buttons above, so confirm, cancel and neutral give -1, -2 and -3;
    // reorder both lists together.
    constexpr int32_t kAnswers[] = {-1, -2, -3};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto [button, text] = buttons[i];
        if (button == nullptr) {
            continue;
        }
        button->gameObject()->SetActive(!text->empty());
        if (text->empty()) {
            continue;
        }
        Arm(*button, kAnswers[i]);
        if (ui::Text* label = button->gameObject()->GetComponentInChildren<ui::Text>(true)) {
            label->SetText(*text);
        }
    }
    m_canceledOnTouchOutside = canceledOnTouchOutside;
    // When touches outside are not accepted, the outside button is left as the template set it.
    if (canceledOnTouchOutside && OutsideButton) {
        OutsideButton->gameObject()->SetActive(true);
        OutsideButton->SetInteractable(true);
        Arm(*OutsideButton, -2);
    }
}

tasks::Task<int32_t> AlertDialogWindow::ShowSelects()
{
    const engine::Ref<AlertDialogWindow> self(this);
    tasks::Task<void> showing = Show(false);
    co_await std::move(showing);
    // A dismissal without an answer leaves both fields at 0, so the wait goes on until the window
    // is destroyed and then ends in the cancellation below.
    co_await tasks::WaitUntil([self] { return !self || self->selected < 0 || self->m_answerAtDismissal < 0; });
    if (!self) {
        throw base::OperationCanceledException();
    }
    co_return self->selected < 0 ? self->selected : self->m_answerAtDismissal;
}

void AlertDialogWindow::Cancel()
{
    Button_OnClick(-2);
}

void AlertDialogWindow::Button_OnClick(int32_t which)
{
    selected = which;
    DismissNextFrame(engine::Ref<AlertDialogWindow>(this)).Forget();
}

// Taking the reference by value keeps it in the coroutine's own frame, where it can be tested
// after the wait.
tasks::Task<void> AlertDialogWindow::DismissNextFrame(engine::Ref<AlertDialogWindow> self)
{
    co_await tasks::NextFrame();
    if (!self) {
        throw base::OperationCanceledException();
    }
    self->Dismiss(false).Forget();
}

void AlertDialogWindow::OnCreate()
{
    SetWindowType(UI::WindowType::DIALOG);
}

void AlertDialogWindow::OnDismiss()
{
    Window::OnDismiss();
    // The copy must come before the reset, or an answer not yet read by ShowSelects would be lost.
    m_answerAtDismissal = selected;
    selected = 0;
}

} // namespace QX::Vantel::UI
