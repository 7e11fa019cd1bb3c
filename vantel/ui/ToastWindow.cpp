/*
 * Fills a toast's labels and runs its timed life. ShowToast waits on a token from cts, and OnHide
 * cancels that same source, so hiding the window cuts the wait short.
 */
#include "vantel/ui/ToastWindow.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"

#include <utility>

namespace QX::Vantel::UI {

void ToastWindow::ChangeViewModel(const std::string& message, const std::optional<std::string>& title)
{
    if (m_MessageText) {
        m_MessageText->SetText(message);
    }
    if (m_TitleText) {
        m_TitleText->SetText(title.value_or(std::string()));
    }
}

tasks::Task<void> ToastWindow::ShowToast(float time)
{
    const engine::Ref<ToastWindow> self(this);
    tasks::Task<void> showing = Show(false);
    co_await std::move(showing);
    // The window can be destroyed while the task is suspended, so self is tested after each wait
    // before a member is touched.
    if (!self) {
        throw base::OperationCanceledException();
    }
    // A cancelled source stays cancelled, so each toast waits on a new one.
    self->cts = tasks::CancellationTokenSource();
    co_await tasks::Delay(time, tasks::DelayType::Unscaled, self->cts.Token());
    if (!self) {
        throw base::OperationCanceledException();
    }
    self->Dismiss(false).Forget();
}

void ToastWindow::OnCreate()
{
    SetWindowType(UI::WindowType::POPUP);
}

void ToastWindow::OnShow()
{
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
}

void ToastWindow::OnHide()
{
    cts.Cancel();
    gameObject()->SetActive(false);
}

} // namespace QX::Vantel::UI
