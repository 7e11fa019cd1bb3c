#pragma once
// How the content-update check asks the player whether to download: a two-button question that the
// presentation framework fills in with its alert dialog. The question's confirm text "YES" lands on the
// dialog button that answers kDownloadAnswer, so only that answer downloads.

#include "platform/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <string>

namespace QX::Vantel {

class UpdatePrompt
{
public:
    // Shows the question and gives the answer of the button pressed.
    using Ask = std::function<tasks::Task<int32_t>(std::string message, std::string title,
                                                   std::string confirmButtonText, std::string cancelButtonText)>;

    static constexpr int32_t kDownloadAnswer = -2;

    UpdatePrompt() = delete;

    static void Set(Ask ask);
    // "检查到{0}M资源更新", the size in megabytes to three decimals in the current culture.
    static std::string Message(int64_t bytes);
    // Asks about a download of that many bytes; true when the player chose to download. Fails with
    // InvalidOperationException when nothing filled the prompt in, and with the question's own failure.
    [[nodiscard]] static tasks::Task<bool> AskToDownload(int64_t bytes);
};

} // namespace QX::Vantel
