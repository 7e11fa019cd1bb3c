/*
 * Keeps one process-wide question function, set from outside, and turns its numeric answer into
 * yes or no for the update checks.
 */
#include "vantel/core/resources/UpdatePrompt.h"

#include "platform/base/CompositeFormat.h"
#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"

#include <utility>

namespace QX::Vantel {

namespace {

UpdatePrompt::Ask& Slot()
{
    static UpdatePrompt::Ask ask;
    return ask;
}

} // namespace

void UpdatePrompt::Set(Ask ask)
{
    Slot() = std::move(ask);
}

std::string UpdatePrompt::Message(int64_t bytes)
{
    // The cast comes first so that fractions survive: 1572864 bytes give 1.5, shown with three
    // decimals.
    const float megabytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
    return base::Format("检查到{0}M资源更新", base::ToString(megabytes, "F3"));
}

tasks::Task<bool> UpdatePrompt::AskToDownload(int64_t bytes)
{
    // Copied so that the function stays alive while its question is open, even if Set replaces it
    // meanwhile.
    const Ask ask = Slot();
    if (!ask) {
        throw base::InvalidOperationException("There is no content-update prompt.");
    }
    tasks::Task<int32_t> asking = ask(Message(bytes), "下载", "YES", "NO");
    const int32_t answer = co_await std::move(asking);
    co_return answer == kDownloadAnswer;
}

} // namespace QX::Vantel
