#pragma once
// Spare objects per class, last in first out. An object may go back to the pool while it is still
// busy (an event wrapper whose handler is running, say); a class that can tell offers IsInUse(), and
// such an object is not handed out again until it is free: a fresh one is made instead.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace QX::Vantel {

class GenericObjectPool
{
public:
    GenericObjectPool() = delete;

    // The newest spare T unless it reports itself in use; otherwise a new default-constructed T. Does
    // not create T's stack.
    template <typename T> static std::shared_ptr<T> Get()
    {
        std::vector<std::shared_ptr<void>>* stack = FindStack<T>();
        if (stack && !stack->empty() && !InUse(*static_cast<const T*>(stack->back().get()))) {
            std::shared_ptr<T> spare = std::static_pointer_cast<T>(std::move(stack->back()));
            stack->pop_back();
            return spare;
        }
        return std::make_shared<T>();
    }

    // Keeps obj as a spare T, as it is (it is not reset). No limit and no duplicate check; null is
    // ignored.
    template <typename T> static void Return(std::shared_ptr<T> obj)
    {
        if (!obj)
            return;
        std::vector<std::shared_ptr<void>>* stack = FindStack<T>();
        if (!stack)
            stack = &Pool()[std::type_index(typeid(T))];
        stack->push_back(std::move(obj));
    }

private:
    template <typename T> static bool InUse(const T& obj)
    {
        if constexpr (requires { obj.IsInUse(); })
            return obj.IsInUse();
        else
            return false;
    }

    // T's stack, null while there is none; once there is, it is remembered, so the map is searched no more
    // (it never drops a stack, and its elements stay put).
    template <typename T> static std::vector<std::shared_ptr<void>>* FindStack()
    {
        static std::vector<std::shared_ptr<void>>* s_stack = nullptr;
        if (!s_stack) {
            auto& pool = Pool();
            if (auto found = pool.find(std::type_index(typeid(T))); found != pool.end())
                s_stack = &found->second;
        }
        return s_stack;
    }

    static std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>>& Pool();
};

} // namespace QX::Vantel
