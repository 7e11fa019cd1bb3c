#include "vantel/ui/AlertDialog.h"

#include "platform/base/Exceptions.h"

#include <exception>
#include <utility>

namespace QX::Vantel::UI {

tasks::Task<int32_t> AlertDialog::ShowMessage(std::string message, std::string title, std::string confirmButtonText,
                                              std::string cancelButtonText, base::Action<int32_t> afterHideCallback)
{
    return ShowMessage(nullptr, std::move(message), std::move(title), std::move(confirmButtonText), std::string(),
                       std::move(cancelButtonText), false, std::move(afterHideCallback));
}

tasks::Task<int32_t> AlertDialog::ShowMessage(engine::GameObject*, std::string, std::string, std::string, std::string,
                                              std::string, bool, base::Action<int32_t>)
{
    return tasks::FromException<int32_t>(
        std::make_exception_ptr(base::NotSupportedException("The alert dialog window is not available yet.")));
}

} // namespace QX::Vantel::UI
