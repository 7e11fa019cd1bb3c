#pragma once
// One pool of idle actions for the process: a last-in first-out stack per exact action type, without a
// size limit. An action is in its stack at most once. Main thread only.

#include "vantel/core/actions/ActionBase.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace QX::Vantel {

class ActionFactory
{
public:
    ActionFactory() = delete;

    // An Action_WaitTime from the pool (or new) waiting `seconds`.
    static std::shared_ptr<ActionBase> WaitForSeconds(float seconds);
    // An Action_WaitUtill from the pool (or new) with predicate set.
    static std::shared_ptr<ActionBase> WaitForUtil(std::function<bool()> predicate);

    // The idle T put back last, or a new T. Nothing in it is reset.
    template <class T> static std::shared_ptr<T> GetAction()
    {
        static_assert(std::is_base_of_v<ActionBase, T> && std::is_default_constructible_v<T>,
                      "an action kind with a public parameterless constructor");
        if (std::shared_ptr<ActionBase> idle = TakeIdle(typeid(T)))
            return std::static_pointer_cast<T>(idle);
        return std::make_shared<T>();
    }
    // Pushes action onto the stack of its exact type; one that is in the pool already, or null, is ignored.
    static void RecycleAction(const std::shared_ptr<ActionBase>& action);

    // Idle actions of that exact type.
    static std::size_t IdleCount(std::type_index type);
    // Tests: empties every stack.
    static void Clear();

private:
    static std::shared_ptr<ActionBase> TakeIdle(std::type_index type);
};

} // namespace QX::Vantel
