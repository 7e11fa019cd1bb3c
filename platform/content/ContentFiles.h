#pragma once

#include "platform/tasks/Task.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace content {

// Reading content files whole.
class ContentFiles
{
public:
    ContentFiles() = delete;

    // The file's bytes. Throws ContentException naming key when it is missing or cannot be read.
    static std::string ReadNow(const std::filesystem::path& file, std::string_view key);
    // The same, read on a worker thread of the task library; the task resumes on the main thread.
    [[nodiscard]] static tasks::Task<std::string> ReadLater(std::filesystem::path file, std::string key);
};

} // namespace content
