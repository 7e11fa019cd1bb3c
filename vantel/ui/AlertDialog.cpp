/*
 * Asks a modal question and gives the pressed button's number as the result of a task. The forms
 * that take texts end in the one with a contentView and a message, which fills the window through
 * OnChangeViewModel and then awaits ShowSelects. The forms without texts load a template by key
 * and go straight to ShowSelects. Loading runs through Load, which turns a null window into an
 * exception, so the code after it can use the window without a check.
 */
#include "vantel/ui/AlertDialog.h"

#include "platform/base/CompositeFormat.h"
#include "vantel/core/NotFoundException.h"
#include "vantel/core/resources/UpdatePrompt.h"
#include "vantel/ui/AddressableUIViewLocator.h"
#include "vantel/ui/AlertDialogWindow.h"

#include <exception>
#include <utility>

namespace QX::Vantel::UI {

namespace {

// Built at first use, so it is ready however early SetViewName is called.
std::string& StoredViewName()
{
    static std::string viewName;
    return viewName;
}

} // namespace

std::string AlertDialog::ViewName()
{
    const std::string& stored = StoredViewName();
    // Empty stands for not set, so SetViewName with an empty string brings the default key back.
    return stored.empty() ? std::string(DEFAULT_VIEW_NAME) : stored;
}

void AlertDialog::SetViewName(std::string viewName)
{
    StoredViewName() = std::move(viewName);
}

tasks::Task<engine::Ref<AlertDialogWindow>> AlertDialog::Load(std::string viewName)
{
    // The key is copied here, not moved, because the error message below still needs it.
    tasks::Task<engine::Ref<AlertDialogWindow>> loading =
        AddressableUIViewLocator::LoadWindowAsync<AlertDialogWindow>(viewName);
    engine::Ref<AlertDialogWindow> window = co_await std::move(loading);
    // LoadWindowAsync turns a failed instantiation into null, so the exception can name only the
    // key and not the cause. A missing default window manager is different: it fails the await
    // above with its own NotFoundException.
    if (!window) {
        throw NotFoundException(base::Format("Not found the dialog window named \"{0}\".", viewName));
    }
    co_return window;
}

tasks::Task<int32_t> AlertDialog::ShowMessage(std::string message, std::string title, std::string buttonText,
                                              base::Action<int32_t> afterHideCallback)
{
    tasks::Task<engine::Ref<AlertDialogWindow>> loading = Load(ViewName());
    engine::Ref<AlertDialogWindow> window = co_await std::move(loading);
    // The two empty strings are the neutral and cancel texts. With buttonText "OK", the full form
    // puts "OK" on the cancel button, which answers -2, and the empty texts deactivate the confirm
    // and neutral buttons.
    tasks::Task<int32_t> asking = ShowMessage(window.get(), std::move(message), std::move(title), std::move(buttonText),
                                              std::string(), std::string(), false, std::move(afterHideCallback));
    co_return co_await std::move(asking);
}

tasks::Task<int32_t> AlertDialog::ShowMessage(std::string message, std::string title, std::string confirmButtonText,
                                              std::string cancelButtonText, base::Action<int32_t> afterHideCallback)
{
    // The null window makes the full form load one under ViewName.
    return ShowMessage(nullptr, std::move(message), std::move(title), std::move(confirmButtonText), std::string(),
                       std::move(cancelButtonText), false, std::move(afterHideCallback));
}

tasks::Task<int32_t> AlertDialog::ShowMessage(AlertDialogWindow* contentView, std::string message, std::string title,
                                              std::string confirmButtonText, std::string neutralButtonText,
                                              std::string cancelButtonText, bool canceledOnTouchOutside,
                                              base::Action<int32_t> afterHideCallback)
{
    // The wait can last many frames, so the window is held by a reference that can be tested, not
    // by the raw pointer.
    engine::Ref<AlertDialogWindow> window(contentView);
    if (!window) {
        tasks::Task<engine::Ref<AlertDialogWindow>> loading = Load(ViewName());
        window = co_await std::move(loading);
    }
    // The caller's confirm text goes on the cancel button and its cancel text on the confirm button.
    window->OnChangeViewModel(message, title, cancelButtonText, neutralButtonText, confirmButtonText,
                              canceledOnTouchOutside, afterHideCallback);
    // ShowSelects starts showing the window at once, so the texts and listeners have to be in
    // place before it. The pressed button also starts the dismissal, so none is needed here.
    tasks::Task<int32_t> asking = window->ShowSelects();
    co_return co_await std::move(asking);
}

tasks::Task<int32_t> AlertDialog::ShowMessage(AlertDialogWindow* contentView, std::string title,
                                              std::string confirmButtonText, std::string neutralButtonText,
                                              std::string cancelButtonText, bool canceledOnTouchOutside,
                                              base::Action<int32_t> afterHideCallback)
{
    // The empty message makes OnChangeViewModel deactivate the message label.
    return ShowMessage(contentView, std::string(), std::move(title), std::move(confirmButtonText),
                       std::move(neutralButtonText), std::move(cancelButtonText), canceledOnTouchOutside,
                       std::move(afterHideCallback));
}

tasks::Task<int32_t> AlertDialog::ShowMessage()
{
    return ShowMessage(ViewName());
}

tasks::Task<int32_t> AlertDialog::ShowMessage(std::string viewName)
{
    return ShowMessage(std::move(viewName), std::string());
}

tasks::Task<int32_t> AlertDialog::ShowMessage(std::string viewName, std::string)
{
    if (viewName.empty()) {
        viewName = ViewName();
    }
    tasks::Task<engine::Ref<AlertDialogWindow>> loading = Load(std::move(viewName));
    engine::Ref<AlertDialogWindow> window = co_await std::move(loading);
    // Holds the failure until the dialog has been told to dismiss, then the same exception is
    // rethrown. A failed load throws before this point, when there is no window to dismiss.
    std::exception_ptr failure;
    int32_t answer = 0;
    try {
        tasks::Task<int32_t> asking = window->ShowSelects();
        answer = co_await std::move(asking);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The window may have been destroyed or dismissed during the wait. ShowSelects reports a
        // destroyed one with OperationCanceledException, and then only the rethrow is left to do.
        if (window && !window->Dismissed()) {
            window->Dismiss(false).Forget();
        }
        std::rethrow_exception(failure);
    }
    co_return answer;
}

void AlertDialog::InstallUpdatePrompt()
{
    // Four strings select the two-button form. Whoever receives the answer therefore gets -2 for
    // confirmButtonText and -1 for cancelButtonText.
    UpdatePrompt::Set(
        [](std::string message, std::string title, std::string confirmButtonText, std::string cancelButtonText) {
            return ShowMessage(std::move(message), std::move(title), std::move(confirmButtonText),
                               std::move(cancelButtonText));
        });
}

} // namespace QX::Vantel::UI
