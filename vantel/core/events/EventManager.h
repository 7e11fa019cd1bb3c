#pragma once
// The string-keyed event bus. Each name maps to a list of registrations, oldest first; a send walks
// the list from the top down by position, so the newest handler runs first. The position is fixed
// when the send starts and the length is checked again before each call: a handler may unregister
// itself, and handlers registered during a send are first called by the next one.
// A send holds the list it walks, so a handler may unregister anything, re-register, or empty the
// tables without pulling the list away from under it. A wrapper leaves a list only for the pool, which
// never frees it and does not hand it out while its handler runs, so the running handler stays intact.
// A second table keeps separate lists per owner, compared by address.
// Main thread only.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "vantel/core/events/GenericObjectPool.h"
#include "vantel/core/events/IInvokableAction.h"
#include "vantel/core/events/InvokableAction.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace script {
class ScriptDomain;
} // namespace script

namespace QX::Vantel {

// The argument types of every member are given explicitly (Send<int32_t>("GateCardAmountChange", n))
// and must be exactly those of the name's handlers; a member that meets a registration of another
// argument list throws InvalidCastException there. A handler whose receiver is gone is never called:
// the first send that meets it drops it.
class EventManager
{
public:
    template <typename... Args> using Handler = std::type_identity_t<base::Action<Args...>>;

    // Adds handler on top of eventName's list (no duplicate check), in a wrapper taken from the pool.
    template <typename... Args> static void Register(std::string_view eventName, Handler<Args...> handler)
    {
        Append<Args...>(nullptr, eventName, std::move(handler));
    }
    // The same in owner's own list of eventName. Throws ArgumentNullException for a null owner.
    template <typename... Args>
    static void Register(const void* owner, std::string_view eventName, Handler<Args...> handler)
    {
        CheckOwner(owner);
        Append<Args...>(owner, eventName, std::move(handler));
    }

    // Calls eventName's handlers with args, newest first, in this call stack; nothing when it has none.
    // A handler's exception stops the send and reaches the caller. Throws IndexOutOfRangeException when
    // handlers removed entries below the send's position and the list became shorter than it; an
    // empty (null) handler throws NullReferenceException when reached.
    template <typename... Args> static void Send(std::string_view eventName, EventParam<Args>... args)
    {
        Dispatch<Args...>(nullptr, eventName, args...);
    }
    // The same over owner's list of eventName; global handlers are not called. Throws
    // ArgumentNullException for a null owner.
    template <typename... Args>
    static void Send(const void* owner, std::string_view eventName, EventParam<Args>... args)
    {
        CheckOwner(owner);
        Dispatch<Args...>(owner, eventName, args...);
    }

    // Removes the oldest registration of eventName equal to handler and gives its wrapper back to the
    // pool; the name goes once its list is empty. Nothing when there is none.
    template <typename... Args> static void UnRegister(std::string_view eventName, const Handler<Args...>& handler)
    {
        Remove<Args...>(nullptr, eventName, handler);
    }
    // The same over owner's list; the owner goes once it has no names left. Throws
    // ArgumentNullException for a null owner.
    template <typename... Args>
    static void UnRegister(const void* owner, std::string_view eventName, const Handler<Args...>& handler)
    {
        CheckOwner(owner);
        Remove<Args...>(owner, eventName, handler);
    }

    // Empties both tables. The wrappers are not given back to the pool.
    static void Dispose();

    // Binds the bus for the game-script layer as QX.Vantel.EventManager: events without arguments on it,
    // each argument list of framework and engine types in a table named after its types (Int32, String,
    // Int32_Int32, Object, ...; see EventManagerScriptTables, which the layers above use for their own types),
    // global and owner forms alike; a Lua function unregisters with itself. A nil name raises
    // ArgumentNullException's text.
    static void Bind(script::ScriptDomain& domain);

private:
    using HandlerList = std::vector<std::shared_ptr<IInvokableAction>>;

    // The list of eventName in the global table (owner null) or owner's; null when there is none.
    static std::shared_ptr<HandlerList> FindList(const void* owner, std::string_view eventName);
    // The same, created (with the owner's map) when absent.
    static HandlerList& ListFor(const void* owner, std::string_view eventName);
    // Drops eventName when its table still holds list and list is empty, then the owner when bare.
    static void DropIfEmpty(const void* owner, std::string_view eventName, const HandlerList& list);
    static void CheckOwner(const void* owner);
    [[noreturn]] static void ThrowMismatch();
    [[noreturn]] static void ThrowIndexOutOfRange();

    template <typename Wrapper> static const Wrapper& Checked(const IInvokableAction& entry)
    {
        if (typeid(entry) != typeid(Wrapper)) [[unlikely]]
            ThrowMismatch();
        return static_cast<const Wrapper&>(entry);
    }

    template <typename... Args>
    static void Append(const void* owner, std::string_view eventName, base::Action<Args...> handler)
    {
        std::shared_ptr<InvokableAction<Args...>> wrapper = GenericObjectPool::Get<InvokableAction<Args...>>();
        wrapper->Initialize(std::move(handler));
        ListFor(owner, eventName).push_back(std::move(wrapper));
    }

    template <typename... Args>
    static void Dispatch(const void* owner, std::string_view eventName, EventParam<Args>... args)
    {
        using Wrapper = InvokableAction<Args...>;
        const std::shared_ptr<HandlerList> list = FindList(owner, eventName);
        if (!list)
            return;
        for (std::size_t position = list->size(); position > 0; --position) {
            const std::size_t i = position - 1;
            if (i >= list->size())
                ThrowIndexOutOfRange();
            const Wrapper& wrapper = Checked<Wrapper>(*(*list)[i]);
            if (wrapper.IsExpired()) {
                GenericObjectPool::Return(std::static_pointer_cast<Wrapper>((*list)[i]));
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                DropIfEmpty(owner, eventName, *list);
                continue;
            }
            wrapper.Invoke(args...);
        }
    }

    template <typename... Args>
    static void Remove(const void* owner, std::string_view eventName, const base::Action<Args...>& handler)
    {
        using Wrapper = InvokableAction<Args...>;
        const std::shared_ptr<HandlerList> list = FindList(owner, eventName);
        if (!list)
            return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (Checked<Wrapper>(*(*list)[i]).IsAction(handler)) {
                GenericObjectPool::Return(std::static_pointer_cast<Wrapper>((*list)[i]));
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        DropIfEmpty(owner, eventName, *list);
    }
};

} // namespace QX::Vantel
