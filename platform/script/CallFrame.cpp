/*
 * Moves values between the Lua stack of a script call and C++. The typed readers check the Lua
 * type first and report a mismatch through their result, while the pushers put one value on top
 * without checking for room, which Reserve asks for. Engine objects travel as userdata boxes
 * around a Ref, kept in a per-domain table by instance ID so that a box found there is used again.
 * A failure is recorded in the frame and signalled by returning kFailed.
 */
#include "platform/script/CallFrame.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/CrossBindingObject.h"
#include "platform/script/ScriptCallback.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"
#include "platform/script/detail/BoundClass.h"
#include "platform/script/detail/Boxes.h"
#include "platform/script/detail/DomainState.h"
#include "platform/script/detail/RefCell.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <lua5.4/lua.hpp>
#include <new>
#include <string>
#include <unordered_map>

namespace script {

namespace {

template <class V> bool ReadValue(lua_State* L, int index, const char* metatable, V& out) noexcept
{
    // Light userdata is refused here, because luaL_testudata would take its bare pointer for a
    // block of memory. On failure out keeps its old value.
    if (lua_type(L, index) != LUA_TUSERDATA) {
        return false;
    }
    const auto* value = static_cast<const V*>(luaL_testudata(L, index, metatable));
    if (value == nullptr) {
        return false;
    }
    out = *value;
    return true;
}

template <class V> void PushValueBox(lua_State* L, const char* metatable, V value) noexcept
{
    void* memory = lua_newuserdatauv(L, sizeof(V), 0);
    // The value is built in memory Lua owns; the metatable set next is the mark ReadValue looks
    // for.
    new (memory) V(value);
    luaL_setmetatable(L, metatable);
}

// The bound class for an object: its own type's, else the nearest registered base's, else staticType's.
detail::BoundClass* ClassFor(detail::DomainState& state, engine::Object& object, std::type_index staticType)
{
    // typeid on the reference gives the object's run-time type, which may be more derived than
    // staticType.
    if (detail::BoundClass* bound = state.FindBound(typeid(object))) {
        return bound;
    }
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    for (const engine::TypeInfo* info = registry.Find(std::type_index(typeid(object))); info != nullptr;
         info = info->base()) {
        if (detail::BoundClass* bound = state.FindBound(info->type())) {
            return bound;
        }
    }
    if (detail::BoundClass* bound = state.FindBound(staticType)) {
        return bound;
    }
    // PushObject uses the result without a null check, so the fallback must be set before objects
    // are pushed.
    return state.objectFallback;
}

} // namespace

int CallFrame::Top() const noexcept
{
    return lua_gettop(m_state);
}

LuaType CallFrame::TypeAt(int index) const noexcept
{
    switch (lua_type(m_state, index)) {
    case LUA_TNIL:
        return LuaType::Nil;
    case LUA_TBOOLEAN:
        return LuaType::Boolean;
    case LUA_TLIGHTUSERDATA:
        return LuaType::LightUserdata;
    case LUA_TNUMBER:
        return LuaType::Number;
    case LUA_TSTRING:
        return LuaType::String;
    case LUA_TTABLE:
        return LuaType::Table;
    case LUA_TFUNCTION:
        return LuaType::Function;
    case LUA_TUSERDATA:
        return LuaType::Userdata;
    case LUA_TTHREAD:
        return LuaType::Thread;
    default:
        return LuaType::None;
    }
}

bool CallFrame::ToBoolean(int index) const noexcept
{
    // Follows Lua's truth rule: nil, false and a missing argument are false, while 0 and an empty
    // string are true.
    return lua_toboolean(m_state, index) != 0;
}

bool CallFrame::ToInteger(int index, int64_t& out) const noexcept
{
    // The type is checked first because Lua would otherwise convert a string such as "5".
    if (lua_type(m_state, index) != LUA_TNUMBER) {
        return false;
    }
    int isInteger = 0;
    const lua_Integer value = lua_tointegerx(m_state, index, &isInteger);
    // A float with a whole value passes, so 3.0 gives 3, while 3.5 fails and leaves out unchanged.
    if (isInteger == 0) {
        return false;
    }
    out = value;
    return true;
}

bool CallFrame::ToNumber(int index, double& out) const noexcept
{
    // Strings that look like numbers are refused; integers are accepted and become doubles, which
    // may round beyond 2^53.
    if (lua_type(m_state, index) != LUA_TNUMBER) {
        return false;
    }
    out = lua_tonumber(m_state, index);
    return true;
}

bool CallFrame::ToString(int index, std::string_view& out) const noexcept
{
    // lua_tolstring would turn a number into a string in its stack slot, changing the caller's
    // argument, so numbers are refused first.
    if (lua_type(m_state, index) != LUA_TSTRING) {
        return false;
    }
    std::size_t length = 0;
    const char* text = lua_tolstring(m_state, index, &length);
    // The view points into Lua's memory and holds only while the string stays reachable, for
    // instance on the stack. The length keeps embedded zero bytes.
    out = std::string_view(text, length);
    return true;
}

ArgStatus CallFrame::ToObject(int index, engine::Object*& out) const noexcept
{
    out = nullptr;
    switch (lua_type(m_state, index)) {
    // A missing argument or nil is a valid null object, so out stays null and the status is Ok.
    case LUA_TNONE:
    case LUA_TNIL:
        return ArgStatus::Ok;
    case LUA_TUSERDATA:
        break;
    case LUA_TTABLE: {
        // A table stands for a script instance, so the native counterpart's box is read in its
        // place. The pushed value is popped again, leaving the stack as it was.
        detail::PushCounterpart(m_state, index);
        const detail::ObjectBox* box = detail::ToObjectBox(m_state, -1);
        lua_pop(m_state, 1);
        if (box == nullptr) {
            return ArgStatus::WrongType;
        }
        out = box->ref.get();
        return out != nullptr ? ArgStatus::Ok : ArgStatus::Destroyed;
    }
    default:
        return ArgStatus::WrongType;
    }
    const detail::ObjectBox* box = detail::ToObjectBox(m_state, index);
    if (box == nullptr) {
        return ArgStatus::WrongType;
    }
    // The box can outlive its object; an empty Ref then means Destroyed rather than a wrong type.
    out = box->ref.get();
    return out != nullptr ? ArgStatus::Ok : ArgStatus::Destroyed;
}

bool CallFrame::ToVector2(int index, engine::Vector2& out) const noexcept
{
    return ReadValue(m_state, index, detail::kVector2Metatable, out);
}

bool CallFrame::ToVector3(int index, engine::Vector3& out) const noexcept
{
    return ReadValue(m_state, index, detail::kVector3Metatable, out);
}

bool CallFrame::ToQuaternion(int index, engine::Quaternion& out) const noexcept
{
    return ReadValue(m_state, index, detail::kQuaternionMetatable, out);
}

ScriptObject CallFrame::ToScript(int index) const
{
    const int type = lua_type(m_state, index);
    // Other types give an empty handle. This is narrower than ToValue, which also wraps threads
    // and unknown userdata.
    if (type != LUA_TTABLE && type != LUA_TFUNCTION) {
        return {};
    }
    return ScriptObject::FromCell(detail::RefCell::Make(m_state, index));
}

ScriptValue CallFrame::ToValue(int index) const
{
    switch (lua_type(m_state, index)) {
    case LUA_TBOOLEAN:
        return ScriptValue(lua_toboolean(m_state, index) != 0);
    case LUA_TNUMBER:
        // Keeps Lua's two number kinds apart: 3 becomes an integer value and 3.0 a floating one,
        // though ToInteger accepts both.
        if (lua_isinteger(m_state, index)) {
            return ScriptValue(static_cast<int64_t>(lua_tointeger(m_state, index)));
        }
        return ScriptValue(static_cast<double>(lua_tonumber(m_state, index)));
    case LUA_TSTRING: {
        std::string_view text;
        ToString(index, text);
        return ScriptValue(text);
    }
    case LUA_TTABLE:
    case LUA_TFUNCTION:
    case LUA_TTHREAD:
        return ScriptValue(ScriptObject::FromCell(detail::RefCell::Make(m_state, index)));
    case LUA_TUSERDATA: {
        // The box's Ref is passed on without a check that the object still exists. Userdata that
        // matches neither this nor a vector or quaternion is held as a script handle.
        if (const detail::ObjectBox* box = detail::ToObjectBox(m_state, index)) {
            return ScriptValue(box->ref);
        }
        engine::Vector2 vector2;
        if (ToVector2(index, vector2)) {
            return ScriptValue(vector2);
        }
        engine::Vector3 vector3;
        if (ToVector3(index, vector3)) {
            return ScriptValue(vector3);
        }
        engine::Quaternion quaternion;
        if (ToQuaternion(index, quaternion)) {
            return ScriptValue(quaternion);
        }
        return ScriptValue(ScriptObject::FromCell(detail::RefCell::Make(m_state, index)));
    }
    // Nil, a missing argument and light userdata all become an empty value.
    default:
        return {};
    }
}

bool CallFrame::HasDelegate(std::type_index type) const noexcept
{
    const detail::DomainState& state = detail::StateOf(m_state);
    return state.delegates.find(type) != state.delegates.end();
}

void CallFrame::MakeDelegate(std::type_index type, int index, void* out) const
{
    const detail::DomainState& state = detail::StateOf(m_state);
    // The type must have passed HasDelegate, as at() throws for an unknown one. The converter
    // writes through the untyped out, which must point to storage of the matching type.
    state.delegates.at(type)(ScriptCallback(ToScript(index)), out);
}

bool CallFrame::IsAdaptable(int index) const noexcept
{
    // lua_getmetatable pushes nothing when there is no metatable, so this early return leaves the
    // stack balanced.
    if (lua_type(m_state, index) != LUA_TTABLE || !lua_getmetatable(m_state, index)) {
        return false;
    }
    detail::DomainState& state = detail::StateOf(m_state);
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, state.classes);
    // The stack goes from metatable, classes to classes, metatable, so that lua_rawget can use the
    // metatable as key and replace it with the type pointer. Popping two then restores the stack.
    lua_insert(m_state, -2);
    lua_rawget(m_state, -2);
    const auto* type = static_cast<const ScriptType*>(lua_touserdata(m_state, -1));
    lua_pop(m_state, 2);
    // The class needs both a native base and an adaptor registered for that base in this domain.
    return type != nullptr && !type->nativeBase().empty() && state.adaptors.count(type->nativeBase()) != 0;
}

std::shared_ptr<CrossBindingObject> CallFrame::ToCounterpart(int index) const
{
    return domain().CounterpartOf(ToScript(index));
}

int CallFrame::AbsoluteIndex(int index) const noexcept
{
    return lua_absindex(m_state, index);
}

int64_t CallFrame::RawLength(int index) const noexcept
{
    if (lua_type(m_state, index) != LUA_TTABLE) {
        return 0;
    }
    // The raw length ignores a __len metamethod. It is unsigned, so a value beyond the int64_t
    // range is capped instead of turning negative.
    const lua_Unsigned length = lua_rawlen(m_state, index);
    return length > static_cast<lua_Unsigned>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                                   : static_cast<int64_t>(length);
}

void CallFrame::PushElement(int index, int64_t position) const noexcept
{
    // Raw access runs no metamethods, so the index must hold a table. An absent position pushes
    // nil.
    lua_rawgeti(m_state, index, static_cast<lua_Integer>(position));
}

void CallFrame::StoreElement(int index, int64_t position) const noexcept
{
    // Takes the value from the top of the stack and pops it. A negative index counts that value
    // too, so a table just below it is -2.
    lua_rawseti(m_state, index, static_cast<lua_Integer>(position));
}

void CallFrame::PushNewTable(int size) const noexcept
{
    // The size only reserves array room; the new table is still empty.
    lua_createtable(m_state, size, 0);
}

void CallFrame::Pop(int count) const noexcept
{
    lua_pop(m_state, count);
}

ArgStatus CallFrame::BadElement(int64_t position) const noexcept
{
    // The position is kept for the error report, and the returned status lets a reader leave in
    // one statement.
    m_badElement = position;
    return ArgStatus::WrongElement;
}

const char* CallFrame::ListName(std::type_index listType, const char* elementName) const
{
    // The names live in the domain's state, so the returned pointer outlasts this call, and adding
    // other names does not move it. The first elementName given for a list type stays in use.
    std::unordered_map<std::type_index, std::string>& names = detail::StateOf(m_state).listNames;
    auto it = names.find(listType);
    if (it == names.end()) {
        it = names.emplace(listType, std::string("list of ") + elementName).first;
    }
    return it->second.c_str();
}

bool CallFrame::Reserve(int n) const noexcept
{
    // Returns false when the stack cannot grow, where luaL_checkstack would raise a Lua error.
    return lua_checkstack(m_state, n) != 0;
}

void CallFrame::PushNil() const noexcept
{
    lua_pushnil(m_state);
}

void CallFrame::PushBoolean(bool value) const noexcept
{
    lua_pushboolean(m_state, value ? 1 : 0);
}

void CallFrame::PushInteger(int64_t value) const noexcept
{
    lua_pushinteger(m_state, static_cast<lua_Integer>(value));
}

void CallFrame::PushNumber(double value) const noexcept
{
    lua_pushnumber(m_state, static_cast<lua_Number>(value));
}

void CallFrame::PushString(std::string_view value) const noexcept
{
    lua_pushlstring(m_state, value.data(), value.size());
}

void CallFrame::PushObject(engine::Object* object, std::type_index staticType) const
{
    // A destroyed object is pushed as nil, just like null; the temporary Ref tests whether it
    // still exists.
    if (object == nullptr || !engine::Ref<engine::Object>(object)) {
        lua_pushnil(m_state);
        return;
    }
    detail::DomainState& state = detail::StateOf(m_state);
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, state.objects);
    const lua_Integer id = object->GetInstanceID();
    // A box found under this ID is reused, so scripts see the same userdata for the same object.
    // Removing the table beneath it leaves only the box.
    if (lua_rawgeti(m_state, -1, id) == LUA_TUSERDATA) {
        lua_remove(m_state, -2);
        return;
    }
    lua_pop(m_state, 1);
    const detail::BoundClass* bound = ClassFor(state, *object, staticType);
    void* memory = lua_newuserdatauv(m_state, sizeof(detail::ObjectBox), 0);
    // The Ref is constructed before the metatable is attached, so the box never carries its class
    // over raw memory.
    new (memory) detail::ObjectBox{engine::Ref<engine::Object>(object)};
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, bound->metatable);
    lua_setmetatable(m_state, -2);
    // The stack is now table, box, box. lua_rawseti stores and pops the copy, and removing the
    // table leaves one box as the result.
    lua_pushvalue(m_state, -1);
    lua_rawseti(m_state, -3, id);
    lua_remove(m_state, -2);
}

void CallFrame::PushVector2(engine::Vector2 value) const noexcept
{
    PushValueBox(m_state, detail::kVector2Metatable, value);
}

void CallFrame::PushVector3(engine::Vector3 value) const noexcept
{
    PushValueBox(m_state, detail::kVector3Metatable, value);
}

void CallFrame::PushQuaternion(engine::Quaternion value) const noexcept
{
    PushValueBox(m_state, detail::kQuaternionMetatable, value);
}

void CallFrame::PushScript(const ScriptObject& value) const noexcept
{
    const int ref = value.RegistryRef();
    // A handle of another domain (or a closed one) names nothing here.
    if (ref < 0 || value.domain() != detail::StateOf(m_state).domain) {
        lua_pushnil(m_state);
        return;
    }
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, ref);
}

void CallFrame::PushValue(const ScriptValue& value) const
{
    // Each kind listed pushes exactly one value, nil included, so a caller can count one slot per
    // value.
    switch (value.kind()) {
    case ValueKind::Nil:
        PushNil();
        break;
    case ValueKind::Boolean:
        PushBoolean(value.AsBoolean());
        break;
    case ValueKind::Integer:
        PushInteger(value.AsInteger());
        break;
    case ValueKind::Number:
        PushNumber(value.AsNumber());
        break;
    case ValueKind::String:
        PushString(value.AsString());
        break;
    case ValueKind::Object:
        // No narrower static type is known here, so Object is the class to fall back on when the
        // run-time type has no binding.
        PushObject(value.AsObject(), typeid(engine::Object));
        break;
    case ValueKind::Vector2:
        PushVector2(value.AsVector2());
        break;
    case ValueKind::Vector3:
        PushVector3(value.AsVector3());
        break;
    case ValueKind::Quaternion:
        PushQuaternion(value.AsQuaternion());
        break;
    case ValueKind::Script:
        PushScript(value.AsScript());
        break;
    }
}

int CallFrame::ArgFailure(int index, ArgStatus status, std::type_index expected) noexcept
{
    const char* name = "value";
    // TypeName may throw, and an exception leaving this noexcept method would end the program, so
    // the plain word "value" is used instead.
    try {
        name = TypeName(expected);
    } catch (...) {
    }
    return ArgFailure(index, status, name);
}

int CallFrame::ArgFailure(int index, ArgStatus status, const char* expected) noexcept
{
    m_failed = true;
    m_errorIndex = index;
    m_errorStatus = status;
    // Only the pointer is kept, so the text must last until the error is reported; literals and
    // the names from ListName do.
    m_errorExpected = expected;
    return kFailed;
}

int CallFrame::Fail(std::string_view message) noexcept
{
    m_failed = true;
    m_errorStatus = ArgStatus::Ok;
    // One byte is kept for the terminator, so a longer message is cut, possibly inside a
    // multi-byte character. Copying into the frame needs no allocation.
    const std::size_t length = std::min(message.size(), kMessageSize - 1);
    std::memcpy(m_message, message.data(), length);
    m_message[length] = '\0';
    return kFailed;
}

ScriptDomain& CallFrame::domain() const noexcept
{
    return *detail::StateOf(m_state).domain;
}

const char* CallFrame::TypeName(std::type_index type) const
{
    return detail::StateOf(m_state).TypeName(type);
}

std::string CallFrame::StackTrace() const
{
    // Level 1 leaves out the running function, level 0, and starts at its caller.
    luaL_traceback(m_state, m_state, nullptr, 1);
    std::size_t length = 0;
    const char* text = lua_tolstring(m_state, -1, &length);
    // Copied before the pop, since Lua may free the text once it is off the stack.
    std::string trace(text, length);
    lua_pop(m_state, 1);
    return trace;
}

} // namespace script
