#pragma once
// How each C++ type crosses a bound call. For a type T, Marshal<T> offers
//   Check(frame, index) -> ArgStatus   whether the Lua value converts; makes no object and raises nothing
//   Get(frame, index)   -> T           the converted value, only after Check said Ok
//   Push(frame, value)                 the value onto the stack
//   Name(frame)         -> const char* what the type is called in errors
// Conversions are strict: a boolean takes only true/false, a text only a string, an integer a number with
// an integral value in range. Nil converts to null pointers, empty handles and empty delegates.
//
// A script list is a table read raw at 1 .. its raw length (#t without metamethods); its other keys are
// not elements. A parameter std::vector<T> gets a copy, checked element by element; std::optional<X> and
// const std::vector<T>* also take nil as "no list". A list the native code changes in place for the script
// is a ScriptList (ScriptList.h); std::vector<T>& and std::vector<T>* are refused at compile time, as the
// script would never see the change.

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
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

namespace detail {
// Vectors and rotations cross by copying their components; CallFrame reads and pushes each kind.
template <class V, bool (CallFrame::*To)(int, V&) const noexcept, void (CallFrame::*PushValue)(V) const noexcept>
struct ValueMarshal
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        V value;
        return (f.*To)(i, value) ? ArgStatus::Ok : ArgStatus::WrongType;
    }
    static V Get(const CallFrame& f, int i) noexcept
    {
        V value;
        (f.*To)(i, value);
        return value;
    }
    static void Push(const CallFrame& f, V value) noexcept { (f.*PushValue)(value); }
};
} // namespace detail

template <>
struct Marshal<engine::Vector2> : detail::ValueMarshal<engine::Vector2, &CallFrame::ToVector2, &CallFrame::PushVector2>
{
    static const char* Name(const CallFrame&) noexcept { return "engine.Vector2"; }
};

template <>
struct Marshal<engine::Vector3> : detail::ValueMarshal<engine::Vector3, &CallFrame::ToVector3, &CallFrame::PushVector3>
{
    static const char* Name(const CallFrame&) noexcept { return "engine.Vector3"; }
};

template <>
struct Marshal<engine::Quaternion>
    : detail::ValueMarshal<engine::Quaternion, &CallFrame::ToQuaternion, &CallFrame::PushQuaternion>
{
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

namespace detail {

// True for the marshals of pointer parameters, whose pointee lives only until the bound call returns: they
// cannot give a result or fill a field.
template <class M, class = void> inline constexpr bool kArgumentOnly = false;
template <class M> inline constexpr bool kArgumentOnly<M, std::void_t<decltype(M::kArgumentOnly)>> = M::kArgumentOnly;

// Whether the value at index is a table whose every element converts to T. Pushes and pops one element at a
// time; makes no object and raises nothing. A destroyed engine object among them stays Destroyed.
template <class T> ArgStatus CheckList(const CallFrame& f, int index) noexcept
{
    if (f.TypeAt(index) != LuaType::Table) {
        return ArgStatus::WrongType;
    }
    if constexpr (!std::is_same_v<T, ScriptValue>) {
        if (!f.Reserve(1)) {
            return ArgStatus::WrongType;
        }
        const int list = f.AbsoluteIndex(index);
        const int64_t count = f.RawLength(list);
        for (int64_t position = 1; position <= count; ++position) {
            f.PushElement(list, position);
            const ArgStatus status = Marshal<T>::Check(f, f.Top());
            f.Pop(1);
            if (status == ArgStatus::Destroyed) {
                return status;
            }
            if (status != ArgStatus::Ok) {
                return f.BadElement(position);
            }
        }
    }
    return ArgStatus::Ok;
}

template <class T> const char* ListName(const CallFrame& f)
{
    if constexpr (std::is_same_v<T, ScriptValue>) {
        return "list";
    } else {
        return f.ListName(typeid(std::vector<T>), Marshal<T>::Name(f));
    }
}

// What a pointer parameter is given: the converted value, or nothing, alive until the call returns.
template <class V> class HeldArgument
{
public:
    explicit HeldArgument(std::optional<std::remove_const_t<V>> value) : m_value(std::move(value)) {}
    HeldArgument(const HeldArgument&) = delete;
    HeldArgument& operator=(const HeldArgument&) = delete;

    operator V*() noexcept { return m_value ? &*m_value : nullptr; }

private:
    std::optional<std::remove_const_t<V>> m_value;
};

template <class T>
inline constexpr bool kListElement =
    !std::is_same_v<T, std::string_view> && !std::is_same_v<T, const char*> && !IsDelegateType<T>::value;

} // namespace detail

// Nil (or a missing argument) is nothing; anything else converts as X does.
template <class X> struct Marshal<std::optional<X>>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        const LuaType type = f.TypeAt(i);
        return type == LuaType::Nil || type == LuaType::None ? ArgStatus::Ok : Marshal<X>::Check(f, i);
    }
    static std::optional<X> Get(const CallFrame& f, int i)
    {
        const LuaType type = f.TypeAt(i);
        if (type == LuaType::Nil || type == LuaType::None) {
            return std::nullopt;
        }
        return Marshal<X>::Get(f, i);
    }
    static void Push(const CallFrame& f, const std::optional<X>& value)
    {
        if (value) {
            Marshal<X>::Push(f, *value);
        } else {
            f.PushNil();
        }
    }
    static const char* Name(const CallFrame& f) { return Marshal<X>::Name(f); }
};

// A copy of a script list. Handed to a script, a vector becomes a new table; an element that would be nil
// there (a null pointer, a destroyed object) throws ArgumentException, as a list cannot hold nil.
template <class T> struct Marshal<std::vector<T>>
{
    static_assert(detail::kListElement<T>, "list elements must own their values and cannot be delegates");

    static ArgStatus Check(const CallFrame& f, int i) noexcept { return detail::CheckList<T>(f, i); }
    static std::vector<T> Get(const CallFrame& f, int i)
    {
        const int list = f.AbsoluteIndex(i);
        const int64_t count = f.RawLength(list);
        std::vector<T> values;
        values.reserve(static_cast<std::size_t>(count));
        for (int64_t position = 1; position <= count; ++position) {
            f.PushElement(list, position);
            values.push_back(Marshal<T>::Get(f, f.Top()));
            f.Pop(1);
        }
        return values;
    }
    static void Push(const CallFrame& f, const std::vector<T>& values)
    {
        if (values.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) || !f.Reserve(2)) {
            throw base::InvalidOperationException("The list is too long to hand to a script.");
        }
        f.PushNewTable(static_cast<int>(values.size()));
        const int list = f.Top();
        int64_t position = 0;
        for (auto&& value : values) {
            Marshal<T>::Push(f, value);
            if (f.TypeAt(-1) == LuaType::Nil) {
                f.Pop(2);
                throw base::ArgumentException("A list handed to a script cannot hold nothing.");
            }
            f.StoreElement(list, ++position);
        }
    }
    static const char* Name(const CallFrame& f) { return detail::ListName<T>(f); }
};

// A list that may be nothing, for parameters only.
template <class T> struct Marshal<const std::vector<T>*>
{
    static constexpr bool kArgumentOnly = true;
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        return Marshal<std::optional<std::vector<T>>>::Check(f, i);
    }
    static detail::HeldArgument<const std::vector<T>> Get(const CallFrame& f, int i)
    {
        return detail::HeldArgument<const std::vector<T>>(Marshal<std::optional<std::vector<T>>>::Get(f, i));
    }
    static const char* Name(const CallFrame& f) { return detail::ListName<T>(f); }
};

} // namespace script
