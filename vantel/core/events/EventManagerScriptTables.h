#pragma once
// The script tables of the event bus. Lua cannot say which C++ argument list a call means, so every
// argument list scripts use gets its own table under QX.Vantel.EventManager, named after its argument
// types joined by "_" (Int32_Int32); the lists without arguments stay on QX.Vantel.EventManager itself.
// An object argument travels as a script::ScriptValue holding a bound engine object, a script table or nil.
// An owner is compared by address: an engine object (or the script instance it hosts) by the object's, a
// table by the table's. A layer above the core binds the tables of its own argument types with Bind<...>,
// after specialising kEventArgName for each of them (an enumeration by its own name) once, in the file that
// binds those tables.
// Included only by binding sources.

#include "platform/base/Delegate.h"
#include "platform/engine/math/Vector3.h"
#include "platform/script/CallFrame.h"
#include "platform/script/Marshal.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "vantel/core/events/EventManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine {
class Transform;
}

namespace QX::Vantel {

// The name an argument type has in the table names; empty for a type no table takes.
template <typename T> inline constexpr std::string_view kEventArgName = "";
template <> inline constexpr std::string_view kEventArgName<std::int32_t> = "Int32";
template <> inline constexpr std::string_view kEventArgName<bool> = "Boolean";
template <> inline constexpr std::string_view kEventArgName<float> = "Single";
template <> inline constexpr std::string_view kEventArgName<std::string> = "String";
template <> inline constexpr std::string_view kEventArgName<script::ScriptValue> = "Object";
template <> inline constexpr std::string_view kEventArgName<engine::Transform*> = "Transform";
template <> inline constexpr std::string_view kEventArgName<engine::Vector3> = "Vector3";

// How one argument of a typed table is checked and read: as every bound argument of its type.
template <typename T> struct EventArg
{
    static script::ArgStatus Check(const script::CallFrame& frame, int index)
    {
        return script::MarshalOf<T>::Check(frame, index);
    }
    static T Get(const script::CallFrame& frame, int index) { return script::MarshalOf<T>::Get(frame, index); }
    static const char* Name(const script::CallFrame& frame) { return script::MarshalOf<T>::Name(frame); }
};

// An object reference: a bound engine object (a destroyed one refused), a script table, or nil.
template <> struct EventArg<script::ScriptValue>
{
    static script::ArgStatus Check(const script::CallFrame& frame, int index);
    static script::ScriptValue Get(const script::CallFrame& frame, int index) { return frame.ToValue(index); }
    static const char* Name(const script::CallFrame&) { return "object"; }
};

class EventManagerScriptTables
{
public:
    EventManagerScriptTables() = delete;

    // "QX.Vantel.EventManager." followed by the names of Args joined by "_".
    template <typename... Args> static std::string TableName()
    {
        static_assert(sizeof...(Args) > 0, "The list without arguments lives on QX.Vantel.EventManager itself");
        static_assert((!kEventArgName<Args>.empty() && ...), "Every argument type needs its kEventArgName");
        std::string name = "QX.Vantel.EventManager";
        std::string_view separator = ".";
        ((name.append(separator).append(kEventArgName<Args>), separator = "_"), ...);
        return name;
    }

    // Binds the table of Args at TableName<Args...>() with the method delegate it needs. The root
    // (EventManager::Bind) must be bound first: the table is placed inside it.
    template <typename... Args> static void Bind(script::ScriptDomain& domain)
    {
        BindTable<TableKey<Args...>, Args...>(domain, TableName<Args...>());
    }

    // Binds Register, Send, UnRegister and their owner forms for the list Args on the class T as fullName.
    template <typename T, typename... Args> static void BindTable(script::ScriptDomain& domain, std::string fullName)
    {
        using script::CallFrame;
        using script::detail::MemberKind;
        using Sequence = std::index_sequence_for<Args...>;
        domain.RegisterMethodDelegate<Args...>();
        domain.Bind<T>(std::move(fullName))
            .Raw("Register", MemberKind::StaticMethod, &Subscribe<true, false, Args...>)
            .Raw("Send", MemberKind::StaticMethod, [](CallFrame& f) { return Publish<false, Args...>(f, Sequence{}); })
            .Raw("UnRegister", MemberKind::StaticMethod, &Subscribe<false, false, Args...>)
            .Raw("RegisterOwner", MemberKind::StaticMethod, &Subscribe<true, true, Args...>)
            .Raw("SendOwner", MemberKind::StaticMethod,
                 [](CallFrame& f) { return Publish<true, Args...>(f, Sequence{}); })
            .Raw("UnRegisterOwner", MemberKind::StaticMethod, &Subscribe<false, true, Args...>);
    }

private:
    // The class key of one typed table; nothing else uses it.
    template <typename... Args> struct TableKey
    {
    };

    // The event name at index, valid while the call runs (the text stays on the stack). Nil raises
    // ArgumentNullException("key") and another value InvalidCastException, as the native side refuses a
    // missing text. The view keeps Lua's own text, whose address the bus remembers the name by.
    static std::string_view NameAt(const script::CallFrame& frame, int index);
    // The address an owner is compared by; false with the failure recorded for a value that is no owner.
    static bool OwnerAt(script::CallFrame& frame, int index, const void*& owner);

    template <typename T> static bool CheckAt(script::CallFrame& frame, int index)
    {
        const script::ArgStatus status = EventArg<T>::Check(frame, index);
        if (status == script::ArgStatus::Ok)
            return true;
        frame.ArgFailure(index, status, EventArg<T>::Name(frame));
        return false;
    }

    // Register / UnRegister: [owner,] name, handler. The handler is a Lua function made into the argument
    // list's delegate, whose equality is the function's, so the same function unregisters itself.
    template <bool kRegister, bool kOwned, typename... Args> static int Subscribe(script::CallFrame& frame)
    {
        using Handler = base::Action<Args...>;
        const void* owner = nullptr;
        if constexpr (kOwned) {
            if (!OwnerAt(frame, 1, owner))
                return script::CallFrame::kFailed;
        }
        constexpr int kName = kOwned ? 2 : 1;
        const std::string_view name = NameAt(frame, kName);
        if (!CheckAt<Handler>(frame, kName + 1))
            return script::CallFrame::kFailed;
        Handler handler = script::MarshalOf<Handler>::Get(frame, kName + 1);
        if constexpr (kRegister) {
            if constexpr (kOwned)
                EventManager::Register<Args...>(owner, name, std::move(handler));
            else
                EventManager::Register<Args...>(name, std::move(handler));
        } else {
            if constexpr (kOwned)
                EventManager::UnRegister<Args...>(owner, name, handler);
            else
                EventManager::UnRegister<Args...>(name, handler);
        }
        return 0;
    }

    // Send: [owner,] name, arguments. Every argument is checked before any handler runs.
    template <bool kOwned, typename... Args, std::size_t... I>
    static int Publish(script::CallFrame& frame, std::index_sequence<I...>)
    {
        const void* owner = nullptr;
        if constexpr (kOwned) {
            if (!OwnerAt(frame, 1, owner))
                return script::CallFrame::kFailed;
        }
        constexpr int kFirst = kOwned ? 3 : 2;
        const std::string_view name = NameAt(frame, kFirst - 1);
        if (!(CheckAt<Args>(frame, kFirst + static_cast<int>(I)) && ...))
            return script::CallFrame::kFailed;
        const std::tuple<Args...> args{EventArg<Args>::Get(frame, kFirst + static_cast<int>(I))...};
        if constexpr (kOwned)
            EventManager::Send<Args...>(owner, name, std::get<I>(args)...);
        else
            EventManager::Send<Args...>(name, std::get<I>(args)...);
        return 0;
    }
};

} // namespace QX::Vantel
