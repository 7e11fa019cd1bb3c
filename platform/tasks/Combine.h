#pragma once
// Helpers shared by the combinators: turning awaitables into tasks and reading their promises.

#include "platform/base/Exceptions.h"
#include "platform/tasks/PromiseBase.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskBase.h"

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tasks::detail {

template <class A>
concept TaskLike = IsTask<std::remove_cvref_t<A>>::value || requires(A&& a)
{
    std::forward<A>(a).AsTask();
};

template <class> struct IsVector : std::false_type
{
};
template <class T> struct IsVector<std::vector<T>> : std::true_type
{
};

// A task as it is, or an awaiter's AsTask(). Tasks must be handed over as rvalues.
template <class A> auto ToTask(A&& awaitable)
{
    if constexpr (IsTask<std::remove_cvref_t<A>>::value) {
        static_assert(!std::is_lvalue_reference_v<A>, "hand the task over with std::move");
        return std::remove_cvref_t<A>(std::forward<A>(awaitable));
    } else {
        return std::forward<A>(awaitable).AsTask();
    }
}

// The promise of a task a combinator is given; an empty task throws ArgumentException.
inline PromiseBase* CheckedPromise(const TaskBase& task)
{
    PromiseBase* promise = PromiseOfTask(task);
    if (promise == nullptr) {
        throw base::ArgumentException("The tasks argument included an empty task.", "tasks");
    }
    if (promise->awaiter != nullptr || promise->hook != nullptr) {
        throw base::InvalidOperationException("The task is already being awaited.");
    }
    return promise;
}

template <class T> std::vector<PromiseBase*> PromisesOf(const std::vector<Task<T>>& tasks)
{
    std::vector<PromiseBase*> promises;
    promises.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        promises.push_back(CheckedPromise(task));
    }
    return promises;
}

// The value a task of T contributes to a tuple of results.
template <class T> using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T> ValueOf<T> TakeResult(Task<T>& task)
{
    if constexpr (std::is_void_v<T>) {
        task.Result();
        return {};
    } else {
        return std::move(task.Result());
    }
}

} // namespace tasks::detail
