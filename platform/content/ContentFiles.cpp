/*
 * Reads a whole file into memory, either on the calling thread or on a worker thread, and reports
 * failures as ContentException.
 */
#include "platform/content/ContentFiles.h"

#include "platform/content/ContentException.h"
#include "platform/tasks/ThreadSwitchAwaiter.h"

#include <exception>
#include <fstream>
#include <system_error>

namespace content {

std::string ContentFiles::ReadNow(const std::filesystem::path& file, std::string_view key)
{
    const std::string name(key);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        throw ContentException(name, "Content '" + name + "': the file '" + file.string() + "' is missing.");
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken gives a short read and fails here; an empty file
    // reads 0 of 0 bytes and passes.
    if (!in || static_cast<std::size_t>(in.gcount()) != bytes.size()) {
        throw ContentException(name, "Content '" + name + "': the file '" + file.string() + "' cannot be read.");
    }
    return bytes;
}

tasks::Task<std::string> ContentFiles::ReadLater(std::filesystem::path file, std::string key)
{
    std::string bytes;
    std::exception_ptr failure;
    co_await tasks::SwitchToThreadPool();
    try {
        bytes = ReadNow(file, key);
    } catch (...) {
        // Held until the switch back: co_await is not allowed inside a handler, and rethrowing
        // here would resume the caller on the worker thread.
        failure = std::current_exception();
    }
    co_await tasks::SwitchToMainThread();
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return bytes;
}

} // namespace content
