// Lua cannot say which C++ argument list a call means, so every argument list scripts use gets its own
// table under QX.Vantel.EventManager, named after its argument types joined by "_" (Int32_Int32); the
// lists without arguments stay on QX.Vantel.EventManager itself. An object argument travels as a
// script::ScriptValue holding a bound engine object, a script table or nil. An owner is compared by
// address: an engine object (or the script instance it hosts) by the object's, a table by the table's.

#include "vantel/core/EventManager.h"

#include "platform/base/Exceptions.h"
#include "platform/script/CallFrame.h"
#include "platform/script/Marshal.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace QX::Vantel {

namespace {

using script::ArgStatus;
using script::CallFrame;
using script::LuaType;

// How one argument of a typed table is checked and read: as every bound argument of its type.
template <typename T> struct EventArg
{
    static ArgStatus Check(const CallFrame& frame, int index) { return script::MarshalOf<T>::Check(frame, index); }
    static T Get(const CallFrame& frame, int index) { return script::MarshalOf<T>::Get(frame, index); }
    static const char* Name(const CallFrame& frame) { return script::MarshalOf<T>::Name(frame); }
};

// An object reference: a bound engine object (a destroyed one refused), a script table, or nil.
template <> struct EventArg<script::ScriptValue>
{
    static ArgStatus Check(const CallFrame& frame, int index)
    {
        const LuaType type = frame.TypeAt(index);
        if (type == LuaType::Table || type == LuaType::Nil)
            return ArgStatus::Ok;
        if (type != LuaType::Userdata)
            return ArgStatus::WrongType;
        engine::Object* object = nullptr;
        return frame.ToObject(index, object);
    }
    static script::ScriptValue Get(const CallFrame& frame, int index) { return frame.ToValue(index); }
    static const char* Name(const CallFrame&) { return "object"; }
};

// The table names of the argument types.
template <typename T> constexpr std::string_view kArgName = "";
template <> constexpr std::string_view kArgName<std::int32_t> = "Int32";
template <> constexpr std::string_view kArgName<bool> = "Boolean";
template <> constexpr std::string_view kArgName<float> = "Single";
template <> constexpr std::string_view kArgName<script::ScriptValue> = "Object";

template <typename... Args> std::string TableName()
{
    std::string name = "QX.Vantel.EventManager";
    std::string_view separator = ".";
    ((name.append(separator).append(kArgName<Args>), separator = "_"), ...);
    return name;
}

// The class key of one typed table; nothing else uses it.
template <typename... Args> struct TypedTable
{
};

// Scripts may pass nil or another value where the name belongs; the table refuses them as the native
// side would refuse a missing text.
std::string NameAt(const CallFrame& frame, int index)
{
    const LuaType type = frame.TypeAt(index);
    if (type == LuaType::Nil || type == LuaType::None)
        throw base::ArgumentNullException("key");
    std::string_view name;
    if (!frame.ToString(index, name))
        throw base::InvalidCastException();
    return std::string(name);
}

// The address an owner is compared by; false with the failure recorded for a value that is no owner.
bool OwnerAt(CallFrame& frame, int index, const void*& owner)
{
    const LuaType type = frame.TypeAt(index);
    if (type == LuaType::Nil || type == LuaType::None)
        throw base::ArgumentNullException("key");
    engine::Object* object = nullptr;
    const ArgStatus status = frame.ToObject(index, object);
    if (status == ArgStatus::Destroyed) {
        frame.ArgFailure(index, status, "owner");
        return false;
    }
    if (status == ArgStatus::Ok && object != nullptr) {
        owner = object;
        return true;
    }
    if (type == LuaType::Table) {
        owner = frame.ToScript(index).Identity();
        return true;
    }
    frame.ArgFailure(index, ArgStatus::WrongType, "owner (engine object or table)");
    return false;
}

template <typename T> bool CheckAt(CallFrame& frame, int index)
{
    const ArgStatus status = EventArg<T>::Check(frame, index);
    if (status == ArgStatus::Ok)
        return true;
    frame.ArgFailure(index, status, EventArg<T>::Name(frame));
    return false;
}

// Register / UnRegister: [owner,] name, handler. The handler is a Lua function made into the argument
// list's delegate, whose equality is the function's, so the same function unregisters itself.
template <bool kRegister, bool kOwned, typename... Args> int Subscribe(CallFrame& frame)
{
    using Handler = base::Action<Args...>;
    const void* owner = nullptr;
    if constexpr (kOwned) {
        if (!OwnerAt(frame, 1, owner))
            return CallFrame::kFailed;
    }
    constexpr int kName = kOwned ? 2 : 1;
    const std::string name = NameAt(frame, kName);
    if (!CheckAt<Handler>(frame, kName + 1))
        return CallFrame::kFailed;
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
template <bool kOwned, typename... Args, std::size_t... I> int Publish(CallFrame& frame, std::index_sequence<I...>)
{
    const void* owner = nullptr;
    if constexpr (kOwned) {
        if (!OwnerAt(frame, 1, owner))
            return CallFrame::kFailed;
    }
    constexpr int kFirst = kOwned ? 3 : 2;
    const std::string name = NameAt(frame, kFirst - 1);
    if (!(CheckAt<Args>(frame, kFirst + static_cast<int>(I)) && ...))
        return CallFrame::kFailed;
    const std::tuple<Args...> args{EventArg<Args>::Get(frame, kFirst + static_cast<int>(I))...};
    if constexpr (kOwned)
        EventManager::Send<Args...>(owner, name, std::get<I>(args)...);
    else
        EventManager::Send<Args...>(name, std::get<I>(args)...);
    return 0;
}

template <typename T, typename... Args> void BindTable(script::ScriptDomain& domain, std::string fullName)
{
    using script::detail::MemberKind;
    using Sequence = std::index_sequence_for<Args...>;
    domain.RegisterMethodDelegate<Args...>();
    domain.Bind<T>(std::move(fullName))
        .Raw("Register", MemberKind::StaticMethod, &Subscribe<true, false, Args...>)
        .Raw("Send", MemberKind::StaticMethod, [](CallFrame& f) { return Publish<false, Args...>(f, Sequence{}); })
        .Raw("UnRegister", MemberKind::StaticMethod, &Subscribe<false, false, Args...>)
        .Raw("RegisterOwner", MemberKind::StaticMethod, &Subscribe<true, true, Args...>)
        .Raw("SendOwner", MemberKind::StaticMethod, [](CallFrame& f) { return Publish<true, Args...>(f, Sequence{}); })
        .Raw("UnRegisterOwner", MemberKind::StaticMethod, &Subscribe<false, true, Args...>);
}

template <typename... Args> void BindTyped(script::ScriptDomain& domain)
{
    BindTable<TypedTable<Args...>, Args...>(domain, TableName<Args...>());
}

} // namespace

void EventManager::Bind(script::ScriptDomain& domain)
{
    using script::ScriptValue;
    // The root first: the typed tables are placed inside it.
    BindTable<EventManager>(domain, "QX.Vantel.EventManager");
    BindTyped<std::int32_t>(domain);
    BindTyped<bool>(domain);
    BindTyped<float>(domain);
    BindTyped<ScriptValue>(domain);
    BindTyped<std::int32_t, std::int32_t>(domain);
    BindTyped<ScriptValue, ScriptValue>(domain);
    BindTyped<std::int32_t, std::int32_t, std::int32_t>(domain);
    BindTyped<ScriptValue, ScriptValue, ScriptValue>(domain);
}

} // namespace QX::Vantel
