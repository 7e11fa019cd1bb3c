#pragma once

#include "platform/tasks/Combine.h"
#include "platform/tasks/JoinAwaiter.h"
#include "platform/tasks/Task.h"

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tasks {

namespace detail {

template <class... Ts>
using AllResult = std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<ValueOf<Ts>...>>;

template <class... Ts> Task<AllResult<Ts...>> WhenAllOf(Task<Ts>... tasks)
{
    const std::array<PromiseBase*, sizeof...(Ts)> promises{CheckedPromise(tasks)...};
    co_await JoinAwaiter(promises, JoinAwaiter::Mode::All);
    if constexpr (std::is_void_v<AllResult<Ts...>>) {
        co_return;
    } else {
        co_return AllResult<Ts...>(TakeResult(tasks)...);
    }
}

} // namespace detail

// Ends when every task has ended: with their results in order, or with the failure (or cancellation) of
// the first task to end without success. An empty list succeeds at once.
template <class T>
[[nodiscard]] Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(std::vector<Task<T>> tasks)
{
    const std::vector<detail::PromiseBase*> promises = detail::PromisesOf(tasks);
    co_await detail::JoinAwaiter(promises, detail::JoinAwaiter::Mode::All);
    if constexpr (std::is_void_v<T>) {
        co_return;
    } else {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (Task<T>& task : tasks) {
            results.push_back(std::move(task.Result()));
        }
        co_return results;
    }
}

// The same for a fixed set of tasks or waits (given as rvalues). The result is a tuple, with
// std::monostate for tasks without a result, or nothing when none has one.
template <class... Awaitables>
requires(sizeof...(Awaitables) > 0 && (detail::TaskLike<Awaitables> && ...) &&
         (!detail::IsVector<std::remove_cvref_t<Awaitables>>::value && ...))
    [[nodiscard]] auto WhenAll(Awaitables&&... awaitables)
{
    return detail::WhenAllOf(detail::ToTask(std::forward<Awaitables>(awaitables))...);
}

} // namespace tasks
