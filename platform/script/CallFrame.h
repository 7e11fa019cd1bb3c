#pragma once
// The one view that native bindings get of a Lua call: its arguments, its results and its failure. No
// member raises a Lua error. A failure is recorded in the frame and raised by the dispatcher only after the
// C++ code has returned and every C++ object of the call is gone, so a Lua error never unwinds a C++ frame.
// (The domain's allocator treats exhausted memory as fatal, which is what keeps the pushes from raising.)
// Indexes are Lua stack indexes: in a bound call, argument n is at index n (a method's self at 1).

#include "platform/engine/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

struct lua_State;

namespace script {

class ScriptDomain;
class ScriptObject;
class ScriptValue;
class CrossBindingObject;

namespace detail {
struct Dispatcher;
} // namespace detail

// The text a script gets, as its error, when it uses an engine object that has been destroyed.
inline constexpr char kDestroyedObjectError[] = "The engine object has been destroyed and can no longer be used.";

enum class LuaType
{
    None,
    Nil,
    Boolean,
    LightUserdata,
    Number,
    String,
    Table,
    Function,
    Userdata,
    Thread
};

enum class ArgStatus
{
    Ok,
    WrongType,
    Destroyed,
    NoConvertor,
    // A list whose element (the one BadElement recorded) does not convert.
    WrongElement
};

class CallFrame;

// A native function callable from Lua: reads its arguments from the frame, pushes its results and returns
// their count, or returns the result of one of the frame's failure members.
using NativeFunction = std::function<int(CallFrame&)>;

class CallFrame
{
public:
    static constexpr int kFailed = -1;
    static constexpr std::size_t kMessageSize = 512;

    explicit CallFrame(lua_State* state) noexcept : m_state(state) {}

    // The number of values on the stack: the arguments, in a bound call.
    int Top() const noexcept;
    LuaType TypeAt(int index) const noexcept;

    bool ToBoolean(int index) const noexcept;
    // An integer, or a float with an integral value that fits; false otherwise.
    bool ToInteger(int index, int64_t& out) const noexcept;
    // Numbers only (no text coercion).
    bool ToNumber(int index, double& out) const noexcept;
    // Texts only; valid while the value stays on the stack.
    bool ToString(int index, std::string_view& out) const noexcept;
    // An engine object given as its userdata, or as a script instance hosted by one. Nil gives Ok and null.
    ArgStatus ToObject(int index, engine::Object*& out) const noexcept;
    bool ToVector2(int index, engine::Vector2& out) const noexcept;
    bool ToVector3(int index, engine::Vector3& out) const noexcept;
    bool ToQuaternion(int index, engine::Quaternion& out) const noexcept;
    // A handle to the table or function at index; empty for other values.
    ScriptObject ToScript(int index) const;
    ScriptValue ToValue(int index) const;

    // Whether a delegate convertor for the native delegate type is registered.
    bool HasDelegate(std::type_index type) const noexcept;
    // Fills *out (of that type) from the Lua function at index; HasDelegate must hold.
    void MakeDelegate(std::type_index type, int index, void* out) const;
    // Whether the value at index is a script instance whose class derives from a native base that has a
    // cross-binding adaptor.
    bool IsAdaptable(int index) const noexcept;
    // The adaptor object standing for the script instance at index (made when it has none alive).
    std::shared_ptr<CrossBindingObject> ToCounterpart(int index) const;

    // Lists are tables read and written raw (no metamethod, so no script code runs), elements at 1 .. length.
    // The index counted from the bottom of the stack, which later pushes leave in place.
    int AbsoluteIndex(int index) const noexcept;
    // The raw length of the table at index (0 for any other value).
    int64_t RawLength(int index) const noexcept;
    // Pushes element position of the table at index.
    void PushElement(int index, int64_t position) const noexcept;
    // Pops the top value into element position of the table at index.
    void StoreElement(int index, int64_t position) const noexcept;
    // Pushes a new table with room for size elements.
    void PushNewTable(int size) const noexcept;
    void Pop(int count) const noexcept;
    // Records which element of a list argument failed to convert, and gives ArgStatus::WrongElement.
    ArgStatus BadElement(int64_t position) const noexcept;
    // "list of <elementName>", kept by the domain under listType for its whole life.
    const char* ListName(std::type_index listType, const char* elementName) const;

    // Room for n more values; false when the stack cannot grow.
    bool Reserve(int n) const noexcept;
    void PushNil() const noexcept;
    void PushBoolean(bool value) const noexcept;
    void PushInteger(int64_t value) const noexcept;
    void PushNumber(double value) const noexcept;
    void PushString(std::string_view value) const noexcept;
    // Pushes the object's userdata (the same one each time for the same object), or nil for null or a
    // destroyed object. Its methods are those bound for its dynamic type, else for staticType.
    void PushObject(engine::Object* object, std::type_index staticType) const;
    void PushVector2(engine::Vector2 value) const noexcept;
    void PushVector3(engine::Vector3 value) const noexcept;
    void PushQuaternion(engine::Quaternion value) const noexcept;
    void PushScript(const ScriptObject& value) const noexcept;
    void PushValue(const ScriptValue& value) const;

    // Record a failure and return kFailed. The argument failures raise Lua's usual "bad argument" error
    // (naming the bad element for WrongElement, or the fixed destroyed-object text); Fail raises message
    // (cut to kMessageSize - 1 bytes).
    int ArgFailure(int index, ArgStatus status, std::type_index expected) noexcept;
    int ArgFailure(int index, ArgStatus status, const char* expected) noexcept;
    int Fail(std::string_view message) noexcept;

    ScriptDomain& domain() const noexcept;
    // The bound name of a native type, or its C++ name.
    const char* TypeName(std::type_index type) const;
    // The script's stack at this call, as the Lua traceback writes it ("stack traceback:\n\t...").
    std::string StackTrace() const;

    lua_State* state() const noexcept { return m_state; }

private:
    friend struct detail::Dispatcher;

    lua_State* m_state;
    int m_errorIndex = 0;
    ArgStatus m_errorStatus = ArgStatus::Ok;
    const char* m_errorExpected = nullptr;
    // Written by the checks of list arguments, which see the frame as const.
    mutable int64_t m_badElement = 0;
    bool m_failed = false;
    // Written only by Fail; left uninitialised, as every bound call makes a frame.
    char m_message[kMessageSize];
};

} // namespace script
