#pragma once
// Where failures go that nobody awaited: forgotten tasks, routines, task objects dropped while faulted,
// and callbacks the scheduler ran. Cancellations never come here.

#include <exception>
#include <functional>

namespace tasks {

// Replaces the handler; an empty function restores the default, which writes the failure to stderr.
// The handler runs on the thread that reports, normally the main thread.
void SetUnobservedHandler(std::function<void(std::exception_ptr)> handler);

// Hands a failure to the handler. A handler that throws is ignored.
void ReportUnobserved(std::exception_ptr failure) noexcept;

} // namespace tasks
