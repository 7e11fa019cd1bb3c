#pragma once
// The framework's modal question. Each ShowMessage loads (or is given) an AlertDialogWindow, shows it and
// gives the answer of the button pressed: BUTTON_POSITIVE from the dialog's confirm button, BUTTON_NEGATIVE
// from its cancel button (and a tap outside when that is allowed), BUTTON_NEUTRAL from its neutral button.
// The forms that take texts put the confirmButtonText argument on the cancel button and the
// cancelButtonText argument on the confirm button, so the caller's confirm text answers BUTTON_NEGATIVE.

#include "platform/base/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <string>

namespace QX::Vantel::UI {

class AlertDialogWindow;

class AlertDialog
{
public:
    AlertDialog() = delete;

    static constexpr int32_t BUTTON_POSITIVE = -1;
    static constexpr int32_t BUTTON_NEGATIVE = -2;
    static constexpr int32_t BUTTON_NEUTRAL = -3;
    // The content key of the dialog window.
    static constexpr const char* DEFAULT_VIEW_NAME = "AlertDialog.prefab";

    // The key the forms without a window load: the one set, or DEFAULT_VIEW_NAME while it is empty.
    static std::string ViewName();
    static void SetViewName(std::string viewName);

    // One button, showing buttonText and answering BUTTON_NEGATIVE.
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage(std::string message, std::string title,
                                                          std::string buttonText,
                                                          base::Action<int32_t> afterHideCallback = {});
    // No neutral button, a tap outside not accepted.
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage(std::string message, std::string title,
                                                          std::string confirmButtonText, std::string cancelButtonText,
                                                          base::Action<int32_t> afterHideCallback = {});
    // The full form; a null contentView loads the window under ViewName, failing with NotFoundException
    // "Not found the dialog window named \"<key>\"." when none loads. Any text may be empty; afterHideCallback
    // is accepted and not called.
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage(AlertDialogWindow* contentView, std::string message,
                                                          std::string title, std::string confirmButtonText,
                                                          std::string neutralButtonText, std::string cancelButtonText,
                                                          bool canceledOnTouchOutside,
                                                          base::Action<int32_t> afterHideCallback = {});
    // The full form without a message.
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage(AlertDialogWindow* contentView, std::string title,
                                                          std::string confirmButtonText, std::string neutralButtonText,
                                                          std::string cancelButtonText, bool canceledOnTouchOutside,
                                                          base::Action<int32_t> afterHideCallback = {});
    // The template under ViewName, unchanged.
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage();
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage(std::string viewName);
    // Shows the dialog template under viewName (ViewName when empty) unchanged: its own buttons must call
    // Button_OnClick, or it never answers. When showing or waiting fails, the dialog is dismissed without
    // waiting and the failure passes on. contentViewName is not used.
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage(std::string viewName, std::string contentViewName);

    // Makes the two-button form the application core's content-update prompt.
    static void InstallUpdatePrompt();

private:
    [[nodiscard]] static tasks::Task<engine::Ref<AlertDialogWindow>> Load(std::string viewName);
};

} // namespace QX::Vantel::UI
