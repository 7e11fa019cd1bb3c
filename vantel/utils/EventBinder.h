#pragma once
// Binds an argument-less change action to control events of any signature by name: the handler for a list
// of argument types is the method named after their short type names ("String", "Single", "Boolean",
// "Int32") joined and followed by "Handler". Callback types exist for no argument or exactly one, so the
// handlers of an integer (whose short name is "Int32") and of two texts are reached only by direct calls.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ListenerEvent.h"

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace QX::Vantel::EventBinding {

class EventBinder
{
public:
    // A public method of an event object, called with a listener (a base::Action) held in a std::any. A
    // listener of another callback type throws base::ArgumentException.
    using EventMethod = std::function<void(const std::any& listener)>;

    // Raised by every handler when set.
    base::Action<> OnChange;

    // The event's "AddListener" and "RemoveListener" methods.
    template <class... Args> static EventMethod GetAddListener(ui::ListenerEvent<Args...>& e)
    {
        return [&e](const std::any& listener) { e.AddListener(CastListener<Args...>(listener)); };
    }
    template <class... Args> static EventMethod GetRemoveListener(ui::ListenerEvent<Args...>& e)
    {
        return [&e](const std::any& listener) { e.RemoveListener(CastListener<Args...>(listener)); };
    }

    // The name of the handler for these argument types, when the binder has one.
    static std::optional<std::string> GetHandler(std::span<const std::type_index> args);
    // The callback type of these argument types: base::Action<> for none, base::Action<T> for one of the
    // types the handlers take. More than one type throws base::ArgumentException; a single other type
    // throws base::NotSupportedException.
    static std::type_index GetDelegateType(std::span<const std::type_index> argTypes);
    // A callback of that type (in a std::any) calling the handler on owner; empty when there is no handler.
    static std::any GetDelegate(EventBinder* owner, std::span<const std::type_index> args);

    void Handler();
    void StringHandler(std::string val);
    void SingleHandler(float val);
    void IntHandler(int val);
    void BoolHandler(bool val);
    void BooleanHandler(bool val);
    void StringStringHandler(std::string val1, std::string val2);

private:
    void Raise() const;

    template <class... Args> static base::Action<Args...> CastListener(const std::any& listener)
    {
        if (const auto* action = std::any_cast<base::Action<Args...>>(&listener)) {
            return *action;
        }
        throw base::ArgumentException();
    }
};

} // namespace QX::Vantel::EventBinding
