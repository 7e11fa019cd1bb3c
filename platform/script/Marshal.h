#pragma once
// How each C++ type crosses a bound call. For a type T, Marshal<T> offers
//   Check(frame, index) -> ArgStatus   whether the Lua value converts; makes no object and raises nothing
//   Get(frame, index)   -> T           the converted value, only after Check said Ok
//   Push(frame, value)                 the value onto the stack
//   Name(frame)         -> const char* what the type is called in errors
// Conversions are strict: a boolean takes only true/false, a text only a string, an integer a number with
// an integral value in range. Nil converts to null pointers, empty handles and empty delegates.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/script/CallFrame.h"
#include "platform/script/CrossBindingObject.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace script {

template <class T, class Enable = void> struct Marshal;

// True for the native delegate types a Lua function may be given for. Specialize it for a delegate type of
// your own; its values are made by the convertor registered for it.
template <class T> struct IsDelegateType : std::false_type
{
};
template <class Sig> struct IsDelegateType<base::Delegate<Sig>> : std::true_type
{
};
template <class Sig> struct IsDelegateType<std::function<Sig>> : std::true_type
{
};

template <> struct Marshal<bool>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        return f.TypeAt(i) == LuaType::Boolean ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    static bool Get(const CallFrame& f, int i) noexcept { return f.ToBoolean(i); }
    static void Push(const CallFrame& f, bool value) noexcept { f.PushBoolean(value); }
    static const char* Name(const CallFrame&) noexcept { return "boolean"; }
};

template <class T> struct Marshal<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        int64_t value = 0;
        if (!f.ToInteger(i, value)) {
            return ArgStatus::WrongType;
        }
        if constexpr (std::is_unsigned_v<T>) {
            if (value < 0 || static_cast<uint64_t>(value) > std::numeric_limits<T>::max()) {
                return ArgStatus::WrongType;
            }
        } else {
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
                return ArgStatus::WrongType;
            }
        }
        return ArgStatus::Ok;
    }
    static T Get(const CallFrame& f, int i) noexcept
    {
        int64_t value = 0;
        f.ToInteger(i, value);
        return static_cast<T>(value);
    }
    static void Push(const CallFrame& f, T value) noexcept
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(int64_t)) {
            if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                f.PushNumber(static_cast<double>(value));
                return;
            }
        }
        f.PushInteger(static_cast<int64_t>(value));
    }
    static const char* Name(const CallFrame&) noexcept
    {
        if constexpr (std::is_unsigned_v<T>) {
            return sizeof(T) == 1 ? "uint8" : sizeof(T) == 2 ? "uint16" : sizeof(T) == 4 ? "uint32" : "uint64";
        } else {
            return sizeof(T) == 1 ? "int8" : sizeof(T) == 2 ? "int16" : sizeof(T) == 4 ? "int32" : "int64";
        }
    }
};

template <class T> struct Marshal<T, std::enable_if_t<std::is_floating_point_v<T>>>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        return f.TypeAt(i) == LuaType::Number ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    static T Get(const CallFrame& f, int i) noexcept
    {
        double value = 0.0;
        f.ToNumber(i, value);
        return static_cast<T>(value);
    }
    static void Push(const CallFrame& f, T value) noexcept { f.PushNumber(static_cast<double>(value)); }
    static const char* Name(const CallFrame&) noexcept { return sizeof(T) == 4 ? "float" : "number"; }
};

// Enumerations travel as their underlying integers.
template <class T> struct Marshal<T, std::enable_if_t<std::is_enum_v<T>>>
{
    using U = std::underlying_type_t<T>;
    static ArgStatus Check(const CallFrame& f, int i) noexcept { return Marshal<U>::Check(f, i); }
    static T Get(const CallFrame& f, int i) noexcept { return static_cast<T>(Marshal<U>::Get(f, i)); }
    static void Push(const CallFrame& f, T value) noexcept { Marshal<U>::Push(f, static_cast<U>(value)); }
    static const char* Name(const CallFrame& f) { return f.TypeName(typeid(T)); }
};

template <> struct Marshal<std::string_view>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        return f.TypeAt(i) == LuaType::String ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    // Points into the Lua string, which stays on the stack for the whole call.
    static std::string_view Get(const CallFrame& f, int i) noexcept
    {
        std::string_view value;
        f.ToString(i, value);
        return value;
    }
    static void Push(const CallFrame& f, std::string_view value) noexcept { f.PushString(value); }
    static const char* Name(const CallFrame&) noexcept { return "string"; }
};

template <> struct Marshal<std::string>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept { return Marshal<std::string_view>::Check(f, i); }
    static std::string Get(const CallFrame& f, int i) { return std::string(Marshal<std::string_view>::Get(f, i)); }
    static void Push(const CallFrame& f, const std::string& value) noexcept { f.PushString(value); }
    static const char* Name(const CallFrame&) noexcept { return "string"; }
};

template <> struct Marshal<const char*>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept { return Marshal<std::string_view>::Check(f, i); }
    static const char* Get(const CallFrame& f, int i) noexcept { return Marshal<std::string_view>::Get(f, i).data(); }
    static void Push(const CallFrame& f, const char* value) noexcept
    {
        if (value == nullptr) {
            f.PushNil();
        } else {
            f.PushString(value);
        }
    }
    static const char* Name(const CallFrame&) noexcept { return "string"; }
};

template <> struct Marshal<engine::Vector2>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        engine::Vector2 value;
        return f.ToVector2(i, value) ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    static engine::Vector2 Get(const CallFrame& f, int i) noexcept
    {
        engine::Vector2 value;
        f.ToVector2(i, value);
        return value;
    }
    static void Push(const CallFrame& f, engine::Vector2 value) noexcept { f.PushVector2(value); }
    static const char* Name(const CallFrame&) noexcept { return "engine.Vector2"; }
};

template <> struct Marshal<engine::Vector3>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        engine::Vector3 value;
        return f.ToVector3(i, value) ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    static engine::Vector3 Get(const CallFrame& f, int i) noexcept
    {
        engine::Vector3 value;
        f.ToVector3(i, value);
        return value;
    }
    static void Push(const CallFrame& f, engine::Vector3 value) noexcept { f.PushVector3(value); }
    static const char* Name(const CallFrame&) noexcept { return "engine.Vector3"; }
};

template <> struct Marshal<engine::Quaternion>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        engine::Quaternion value;
        return f.ToQuaternion(i, value) ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    static engine::Quaternion Get(const CallFrame& f, int i) noexcept
    {
        engine::Quaternion value;
        f.ToQuaternion(i, value);
        return value;
    }
    static void Push(const CallFrame& f, engine::Quaternion value) noexcept { f.PushQuaternion(value); }
    static const char* Name(const CallFrame&) noexcept { return "engine.Quaternion"; }
};

// Engine objects travel as their userdata. A destroyed one fails with kDestroyedObjectError.
template <class T> struct Marshal<T*, std::enable_if_t<std::is_base_of_v<engine::Object, T>>>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        engine::Object* object = nullptr;
        const ArgStatus status = f.ToObject(i, object);
        if (status != ArgStatus::Ok) {
            return status;
        }
        return object == nullptr || dynamic_cast<T*>(object) != nullptr ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    static T* Get(const CallFrame& f, int i) noexcept
    {
        engine::Object* object = nullptr;
        f.ToObject(i, object);
        return dynamic_cast<T*>(object);
    }
    static void Push(const CallFrame& f, T* value)
    {
        f.PushObject(const_cast<std::remove_cv_t<T>*>(value), typeid(std::remove_cv_t<T>));
    }
    static const char* Name(const CallFrame& f) { return f.TypeName(typeid(std::remove_cv_t<T>)); }
};

template <class T> struct Marshal<engine::Ref<T>>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept { return Marshal<T*>::Check(f, i); }
    static engine::Ref<T> Get(const CallFrame& f, int i) noexcept { return engine::Ref<T>(Marshal<T*>::Get(f, i)); }
    static void Push(const CallFrame& f, const engine::Ref<T>& value) { Marshal<T*>::Push(f, value.get()); }
    static const char* Name(const CallFrame& f) { return Marshal<T*>::Name(f); }
};

template <> struct Marshal<ScriptObject>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        const LuaType type = f.TypeAt(i);
        return type == LuaType::Table || type == LuaType::Function || type == LuaType::Nil || type == LuaType::None
                   ? ArgStatus::Ok
                   : ArgStatus::WrongType;
    }
    static ScriptObject Get(const CallFrame& f, int i) { return f.ToScript(i); }
    static void Push(const CallFrame& f, const ScriptObject& value) noexcept { f.PushScript(value); }
    static const char* Name(const CallFrame&) noexcept { return "table"; }
};

template <> struct Marshal<ScriptValue>
{
    static ArgStatus Check(const CallFrame&, int) noexcept { return ArgStatus::Ok; }
    static ScriptValue Get(const CallFrame& f, int i) { return f.ToValue(i); }
    static void Push(const CallFrame& f, const ScriptValue& value) { f.PushValue(value); }
    static const char* Name(const CallFrame&) noexcept { return "value"; }
};

// A Lua function given for a native delegate is turned into one by the convertor registered for the
// delegate's type; without one the call fails. Nil gives an empty delegate.
template <class D> struct Marshal<D, std::enable_if_t<IsDelegateType<D>::value>>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        const LuaType type = f.TypeAt(i);
        if (type == LuaType::Nil || type == LuaType::None) {
            return ArgStatus::Ok;
        }
        if (type != LuaType::Function) {
            return ArgStatus::WrongType;
        }
        return f.HasDelegate(typeid(D)) ? ArgStatus::Ok : ArgStatus::NoConvertor;
    }
    static D Get(const CallFrame& f, int i)
    {
        D value{};
        if (f.TypeAt(i) == LuaType::Function) {
            f.MakeDelegate(typeid(D), i, &value);
        }
        return value;
    }
    static const char* Name(const CallFrame& f) { return f.TypeName(typeid(D)); }
};

// A script instance given for a native interface travels as its adaptor object (see CrossBindingAdaptor);
// an adaptor object handed back to the script travels as its instance.
template <class I>
struct Marshal<std::shared_ptr<I>, std::enable_if_t<std::is_polymorphic_v<I> && !std::is_base_of_v<engine::Object, I>>>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        const LuaType type = f.TypeAt(i);
        if (type == LuaType::Nil || type == LuaType::None) {
            return ArgStatus::Ok;
        }
        return f.IsAdaptable(i) ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    static std::shared_ptr<I> Get(const CallFrame& f, int i)
    {
        if (f.TypeAt(i) != LuaType::Table) {
            return nullptr;
        }
        std::shared_ptr<I> typed = std::dynamic_pointer_cast<I>(f.ToCounterpart(i));
        if (!typed) {
            throw base::InvalidCastException();
        }
        return typed;
    }
    static void Push(const CallFrame& f, const std::shared_ptr<I>& value)
    {
        if (!value) {
            f.PushNil();
            return;
        }
        const auto* adaptor = dynamic_cast<const CrossBindingObject*>(value.get());
        if (adaptor == nullptr) {
            throw base::NotSupportedException("Only adaptor objects of script instances can be handed to a script.");
        }
        f.PushScript(adaptor->instance());
    }
    static const char* Name(const CallFrame& f) { return f.TypeName(typeid(I)); }
};

template <class T> using MarshalOf = Marshal<std::remove_cv_t<std::remove_reference_t<T>>>;

} // namespace script
