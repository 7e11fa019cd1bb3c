/*
 * Keeps one process-wide handler behind a mutex and passes failures to it, or to stderr when none
 * is set. Both live in function-local statics, so they are built on first use, even during another
 * file's static initialisation.
 */
#include "platform/tasks/UnobservedHandler.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace tasks {
namespace {

std::mutex& HandlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void(std::exception_ptr)>& Handler()
{
    static std::function<void(std::exception_ptr)> handler;
    return handler;
}

void WriteToStderr(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        std::cerr << "Unobserved task failure: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "Unobserved task failure of an unknown kind\n";
    }
}

} // namespace

void SetUnobservedHandler(std::function<void(std::exception_ptr)> handler)
{
    std::lock_guard lock(HandlerMutex());
    Handler() = std::move(handler);
}

void ReportUnobserved(std::exception_ptr failure) noexcept
{
    if (!failure) {
        return;
    }
    try {
        std::function<void(std::exception_ptr)> handler;
        {
            std::lock_guard lock(HandlerMutex());
            // The handler is copied under the lock but called after it is released, so it may call
            // SetUnobservedHandler without deadlocking, and replacing it meanwhile does not
            // destroy the running copy.
            handler = Handler();
        }
        if (handler) {
            handler(failure);
        } else {
            WriteToStderr(failure);
        }
    } catch (...) {
    }
}

} // namespace tasks
