#pragma once
// The framework's modal dialog. Its buttons answer kButtonPositive (the confirm button), kButtonNegative
// (the cancel button, and a tap outside when that is allowed) and kButtonNeutral. The window itself is not
// built yet: until it is, every ShowMessage fails its task with base::NotSupportedException and calls no
// callback.

#include "platform/base/Delegate.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace QX::Vantel::UI {

class AlertDialog
{
public:
    AlertDialog() = delete;

    static constexpr int32_t BUTTON_POSITIVE = -1;
    static constexpr int32_t BUTTON_NEGATIVE = -2;
    static constexpr int32_t BUTTON_NEUTRAL = -3;
    // The content key of the dialog window.
    static constexpr const char* DEFAULT_VIEW_NAME = "AlertDialog.prefab";

    // No neutral button, a tap outside not accepted. The button answering BUTTON_NEGATIVE shows
    // confirmButtonText and the one answering BUTTON_POSITIVE shows cancelButtonText. Any text may be empty,
    // afterHideCallback may be empty; the task gives the answer of the first button pressed.
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage(std::string message, std::string title,
                                                          std::string confirmButtonText, std::string cancelButtonText,
                                                          base::Action<int32_t> afterHideCallback = {});
    // The full form; contentView null loads the dialog window from content (DEFAULT_VIEW_NAME).
    [[nodiscard]] static tasks::Task<int32_t> ShowMessage(engine::GameObject* contentView, std::string message,
                                                          std::string title, std::string confirmButtonText,
                                                          std::string neutralButtonText, std::string cancelButtonText,
                                                          bool canceledOnTouchOutside,
                                                          base::Action<int32_t> afterHideCallback = {});
};

} // namespace QX::Vantel::UI
