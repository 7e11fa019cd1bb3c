#pragma once
// The string-keyed event bus. Each name maps to a list of registrations, oldest first; a send walks
// the list from the top down by position, so the newest handler runs first. The position is fixed
// when the send starts and the length is checked again before each call: a handler may unregister
// itself, and handlers registered during a send are first called by the next one.
// A list stays alive while a send walks it, so a handler may unregister anything, re-register, or empty
// the tables without pulling the list away from under it. A wrapper leaves a list only for the pool, which
// never frees it and does not hand it out while its handler runs, so the running handler stays intact.
// A second table keeps separate lists per owner, compared by address.
//
// What a send costs: the lists found last are remembered by the address of the name text the caller
// passed (and checked against a copy of that text), so a name sent again is not hashed. A list records the
// wrapper class of its first registration and how many entries of other classes it holds, so a send
// checks the class once rather than per handler. Expired handlers that a send meets leave through one gap
// that travels down the list with the send and closes when the send ends: one pass, however many leave.
// Main thread only.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "vantel/core/events/GenericObjectPool.h"
#include "vantel/core/events/IInvokableAction.h"
#include "vantel/core/events/InvokableAction.h"

#include <cstddef>
#include <cstdint>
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
    // One name's registrations, oldest first. Entries leave through a gap (a run of empty slots) that
    // stays where the last one left while a send walks the list, and closes once no send does; so a send
    // moving down the list and dropping entries as it goes moves each entry it passes at most once.
    class HandlerList
    {
    public:
        using Entry = std::shared_ptr<IInvokableAction>;

        HandlerList(std::string_view name, const std::type_info& firstClass) : m_name(name), m_class(&firstClass) {}
        HandlerList(const HandlerList&) = delete;
        HandlerList& operator=(const HandlerList&) = delete;

        const std::string& Name() const noexcept { return m_name; }
        std::size_t Size() const noexcept { return m_size; }
        IInvokableAction& At(std::size_t i) const noexcept
        {
            return i < m_gapAt ? *m_entries[i] : *m_entries[i + m_gap];
        }
        // Whether every entry is a wrapper of class c, so that nothing needs checking one by one.
        bool AllOf(const std::type_info& c) const noexcept { return m_others == 0 && *m_class == c; }
        bool FirstClassIs(const std::type_info& c) const noexcept { return *m_class == c; }
        bool HasOthers() const noexcept { return m_others != 0; }

        // Adds wrapper, of class c, on top.
        void Append(Entry wrapper, const std::type_info& c);
        // Takes entry i out; the entries above it move down by one place.
        Entry Take(std::size_t i) noexcept;

        // Sends walking the list. One that ends last closes the gap, or frees a list its table let go.
        void BeginSend() noexcept { ++m_sends; }
        void EndSend() noexcept
        {
            if (--m_sends == 0 && (m_gap != 0 || m_released))
                Settle();
        }

        // What a table holds: letting a list go frees it, unless a send still walks it.
        struct Release
        {
            void operator()(HandlerList* list) const noexcept;
        };

    private:
        void Settle() noexcept;
        void CloseGap() noexcept;

        static constexpr std::size_t kNoGap = static_cast<std::size_t>(-1);

        std::string m_name;
        std::vector<Entry> m_entries;
        std::size_t m_size = 0;       // the entries outside the gap
        std::size_t m_gapAt = kNoGap; // the gap is m_entries[m_gapAt .. m_gapAt + m_gap), when m_gap > 0
        std::size_t m_gap = 0;
        const std::type_info* m_class; // of the first registration; fixed for the list's life
        std::size_t m_others = 0;      // entries of another class
        std::uint32_t m_sends = 0;
        bool m_released = false; // its table let it go while a send walked it
    };

    class SendScope
    {
    public:
        explicit SendScope(HandlerList& list) noexcept : m_list(list) { m_list.BeginSend(); }
        ~SendScope() { m_list.EndSend(); }
        SendScope(const SendScope&) = delete;
        SendScope& operator=(const SendScope&) = delete;

    private:
        HandlerList& m_list;
    };

    // The two tables and the remembered lookups (EventManager.cpp).
    struct Tables;

    // The list of eventName in the global table (owner null) or owner's; null when there is none.
    static HandlerList* FindList(const void* owner, std::string_view eventName);
    // The same, created (with the owner's map) when absent, recording firstClass as its first class.
    static HandlerList& ListFor(const void* owner, std::string_view eventName, const std::type_info& firstClass);
    // Drops list from its table when it is still there and empty, then the owner when bare.
    static void DropIfEmpty(const void* owner, HandlerList& list);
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
        using Wrapper = InvokableAction<Args...>;
        std::shared_ptr<Wrapper> wrapper = GenericObjectPool::Get<Wrapper>();
        wrapper->Initialize(std::move(handler));
        ListFor(owner, eventName, typeid(Wrapper)).Append(std::move(wrapper), typeid(Wrapper));
    }

    template <typename... Args>
    static void Dispatch(const void* owner, std::string_view eventName, EventParam<Args>... args)
    {
        using Wrapper = InvokableAction<Args...>;
        HandlerList* const list = FindList(owner, eventName);
        if (!list)
            return;
        const SendScope scope(*list);
        // Each entry is checked only when the list's first registration had another argument list than this
        // send, or the list holds entries of another list than its first.
        const bool firstClassMatches = list->FirstClassIs(typeid(Wrapper));
        for (std::size_t position = list->Size(); position > 0; --position) {
            const std::size_t i = position - 1;
            if (i >= list->Size())
                ThrowIndexOutOfRange();
            const IInvokableAction& entry = list->At(i);
            if (!firstClassMatches || list->HasOthers()) [[unlikely]]
                Checked<Wrapper>(entry);
            const Wrapper& wrapper = static_cast<const Wrapper&>(entry);
            if (wrapper.IsExpired()) [[unlikely]] {
                GenericObjectPool::Return(std::static_pointer_cast<Wrapper>(list->Take(i)));
                if (list->Size() == 0)
                    DropIfEmpty(owner, *list);
                continue;
            }
            wrapper.Invoke(args...);
        }
    }

    template <typename... Args>
    static void Remove(const void* owner, std::string_view eventName, const base::Action<Args...>& handler)
    {
        using Wrapper = InvokableAction<Args...>;
        HandlerList* const list = FindList(owner, eventName);
        if (!list)
            return;
        const bool allOfClass = list->AllOf(typeid(Wrapper));
        for (std::size_t i = 0; i < list->Size(); ++i) {
            const IInvokableAction& entry = list->At(i);
            if (!allOfClass)
                Checked<Wrapper>(entry);
            if (static_cast<const Wrapper&>(entry).IsAction(handler)) {
                GenericObjectPool::Return(std::static_pointer_cast<Wrapper>(list->Take(i)));
                break;
            }
        }
        DropIfEmpty(owner, *list);
    }
};

} // namespace QX::Vantel
