#pragma once

#include "platform/base/Exceptions.h"
#include "platform/tasks/Combine.h"
#include "platform/tasks/JoinAwaiter.h"
#include "platform/tasks/Task.h"

#include <array>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

namespace tasks {

namespace detail {

inline std::size_t FirstOrRethrow(PromiseBase* const* promises, std::size_t first)
{
    PromiseBase& winner = *promises[first];
    winner.observed = true;
    if (winner.status != TaskStatus::Succeeded) {
        std::rethrow_exception(winner.error);
    }
    return first;
}

template <class... Ts> Task<std::size_t> WhenAnyOf(Task<Ts>... tasks)
{
    const std::array<PromiseBase*, sizeof...(Ts)> promises{CheckedPromise(tasks)...};
    const std::size_t first = co_await JoinAwaiter(promises, JoinAwaiter::Mode::Any);
    co_return FirstOrRethrow(promises.data(), first);
}

} // namespace detail

// Ends with the index of the first task to end; if that task failed or was cancelled, so does this. The
// other tasks run on while the returned task exists and are stopped when it is dropped. An empty list
// throws ArgumentException.
template <class T> [[nodiscard]] Task<std::size_t> WhenAny(std::vector<Task<T>> tasks)
{
    if (tasks.empty()) {
        throw base::ArgumentException("The tasks argument contains no tasks.", "tasks");
    }
    const std::vector<detail::PromiseBase*> promises = detail::PromisesOf(tasks);
    const std::size_t first = co_await detail::JoinAwaiter(promises, detail::JoinAwaiter::Mode::Any);
    co_return detail::FirstOrRethrow(promises.data(), first);
}

// The same for a fixed set of tasks or waits (given as rvalues).
template <class... Awaitables>
requires(sizeof...(Awaitables) > 0 && (detail::TaskLike<Awaitables> && ...) &&
         (!detail::IsVector<std::remove_cvref_t<Awaitables>>::value && ...))
    [[nodiscard]] Task<std::size_t> WhenAny(Awaitables&&... awaitables)
{
    return detail::WhenAnyOf(detail::ToTask(std::forward<Awaitables>(awaitables))...);
}

} // namespace tasks
