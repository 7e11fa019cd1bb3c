/*
 * Builds script classes as Lua tables and creates their instances. Install compiles the maker of
 * the new functions and publishes Class, which runs DefineClass: it checks the arguments, fills
 * the class table, places it under its name and records a ScriptType in the domain state. A
 * class's new goes through InitInstance to PushInstance, which sets the fields, and only then runs
 * ctor. A registry table maps class tables back to their ScriptType, and ClassAt reads it to
 * recognise a class. Install must come first, because DefineClass needs newMaker.
 */
#include "platform/script/detail/ClassModel.h"

#include "platform/script/CallFrame.h"
#include "platform/script/ScriptType.h"
#include "platform/script/detail/BoundClass.h"
#include "platform/script/detail/Boxes.h"
#include "platform/script/detail/Dispatcher.h"
#include "platform/script/detail/DomainState.h"
#include "platform/script/detail/Namespaces.h"
#include "platform/script/detail/RefCell.h"

#include <algorithm>
#include <cstring>
#include <lua5.4/lua.hpp>
#include <set>

namespace script::detail {

namespace {

// The chunk receives init as its vararg and returns the function kept as newMaker. cls.ctor is
// looked up at each call, so a ctor assigned after the class was made is found, and so is an
// inherited one. What ctor returns is dropped.
constexpr char kNewMakerSource[] = R"(
local init = ...
return function(cls)
    return function(...)
        local self = init(cls)
        local ctor = cls.ctor
        if ctor ~= nil then
            ctor(self, ...)
        end
        return self
    end
end
)";

enum class ZeroKind
{
    Integer,
    Number,
    Boolean,
    Nil
};

// Names are matched exactly: "int32" gives Integer and "float" gives Number, while a kind outside
// these lists, such as "int", gives Nil.
ZeroKind ZeroOf(std::string_view kind) noexcept
{
    static constexpr std::string_view kIntegers[] = {"int8",  "int16",  "int32",  "int64",
                                                     "uint8", "uint16", "uint32", "uint64"};
    if (std::find(std::begin(kIntegers), std::end(kIntegers), kind) != std::end(kIntegers)) {
        return ZeroKind::Integer;
    }
    if (kind == "float" || kind == "double") {
        return ZeroKind::Number;
    }
    return kind == "bool" ? ZeroKind::Boolean : ZeroKind::Nil;
}

void PushZero(lua_State* L, std::string_view kind) noexcept
{
    switch (ZeroOf(kind)) {
    case ZeroKind::Integer:
        lua_pushinteger(L, 0);
        break;
    case ZeroKind::Number:
        lua_pushnumber(L, 0.0);
        break;
    case ZeroKind::Boolean:
        lua_pushboolean(L, 0);
        break;
    case ZeroKind::Nil:
        lua_pushnil(L);
        break;
    }
}

// IsValidName also serves for full class names, so the dot is ruled out here to leave a single
// name.
bool IsIdentifier(std::string_view name) noexcept
{
    return Namespaces::IsValidName(name) && name.find('.') == std::string_view::npos;
}

// Reads declaration[key], a list of {name, kind, static = bool, private = bool, default = value}.
bool ReadMembers(lua_State* L, int declaration, const char* key, bool allowDefaults, std::vector<ScriptMember>& out,
                 std::vector<std::optional<ScriptValue>>* defaults, std::string& error)
{
    // Every exit goes back to this top, so the caller's stack is the same whether the list was
    // read or refused. On failure, out may still hold the members read before the bad entry.
    const int top = lua_gettop(L);
    lua_pushstring(L, key);
    const int type = lua_rawget(L, declaration);
    if (type == LUA_TNIL) {
        lua_settop(L, top);
        return true;
    }
    if (type != LUA_TTABLE) {
        error = std::string("'") + key + "' must be a list";
        lua_settop(L, top);
        return false;
    }
    const int list = lua_gettop(L);
    const lua_Unsigned count = lua_rawlen(L, list);
    CallFrame frame(L);
    std::set<std::string> names;
    for (lua_Unsigned i = 1; i <= count; ++i) {
        const std::string where = std::string(key) + " #" + std::to_string(i);
        if (lua_rawgeti(L, list, static_cast<lua_Integer>(i)) != LUA_TTABLE) {
            error = where + " must be a table {name, kind}";
            lua_settop(L, top);
            return false;
        }
        const int entry = lua_gettop(L);
        ScriptMember member;
        std::string_view text;
        lua_rawgeti(L, entry, 1);
        if (!frame.ToString(-1, text) || !IsIdentifier(text)) {
            error = where + " needs a name";
            lua_settop(L, top);
            return false;
        }
        member.name = std::string(text);
        lua_rawgeti(L, entry, 2);
        if (!frame.ToString(-1, text) || text.empty()) {
            error = where + " ('" + member.name + "') needs a kind";
            lua_settop(L, top);
            return false;
        }
        member.kind = std::string(text);
        lua_pushstring(L, "static");
        member.isStatic = lua_rawget(L, entry) != LUA_TNIL && lua_toboolean(L, -1) != 0;
        lua_pushstring(L, "private");
        // A member is public unless private holds a true value; an absent private and private =
        // false both leave it public.
        member.isPublic = lua_rawget(L, entry) == LUA_TNIL || lua_toboolean(L, -1) == 0;
        std::optional<ScriptValue> value;
        lua_pushstring(L, "default");
        const int valueType = lua_rawget(L, entry);
        // Only nil means that there is no default, so default = false is kept as a real value.
        if (valueType != LUA_TNIL) {
            if (!allowDefaults) {
                error = where + " ('" + member.name + "') cannot have a default";
                lua_settop(L, top);
                return false;
            }
            if (valueType != LUA_TBOOLEAN && valueType != LUA_TNUMBER && valueType != LUA_TSTRING) {
                error = where + " ('" + member.name + "'): a default must be a boolean, a number or a text";
                lua_settop(L, top);
                return false;
            }
            value = frame.ToValue(-1);
        }
        if (!names.insert(member.name).second) {
            error = where + ": '" + member.name + "' is declared twice";
            lua_settop(L, top);
            return false;
        }
        out.push_back(std::move(member));
        // defaults grows in step with out, with an empty entry for a field without a default, so
        // one index serves both lists later.
        if (defaults != nullptr) {
            defaults->push_back(std::move(value));
        }
        // Drops the entry and all that was read from it, so the stack does not grow with the
        // length of the list.
        lua_settop(L, list);
    }
    lua_settop(L, top);
    return true;
}

// __index of a class with a native base: the class chain, then the instance's native counterpart.
int ScriptIndex(lua_State* L)
{
    // Upvalue 1 is the class table. lua_gettable follows that table's own metatable, whose __index
    // is the base class, so inherited members are found before the counterpart is asked. A member
    // whose value is nil counts as not found.
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) != LUA_TNIL) {
        return 1;
    }
    lua_pop(L, 1);
    // Only an engine object has members to fall back to; an adaptor object is native code's view.
    PushCounterpart(L, 1);
    if (ToObjectBox(L, -1) != nullptr) {
        lua_pushvalue(L, 2);
        lua_gettable(L, -2);
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

// __newindex of a class with a native base: a property of the counterpart is set there, anything else on
// the instance.
int ScriptNewIndex(lua_State* L)
{
    // Lua calls __newindex only for keys absent from the instance, so a field that already has a
    // value is written directly and never gets here.
    PushCounterpart(L, 1);
    const BoundClass* bound = nullptr;
    if (ToObjectBox(L, -1, &bound) != nullptr) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, bound->setters);
        lua_pushvalue(L, 2);
        if (lua_gettable(L, -2) == LUA_TFUNCTION) {
            // The stack holds the counterpart, the setters table and the setter, so -3 is the
            // counterpart; the setter is called with it and the new value.
            lua_pushvalue(L, -3);
            lua_pushvalue(L, 3);
            lua_call(L, 2, 0);
            return 0;
        }
    }
    // Brings the stack back to instance, key and value. The write must be raw, since an ordinary
    // one would call __newindex again without end.
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
}

// paramCount leaves out self: function(self, a, b) gives 2 with isStatic false, and function(a, b)
// gives 2 with isStatic true.
struct MethodShape
{
    int paramCount = 0;
    bool isStatic = true;
};

// The shape of the Lua function at index; nothing for a C function.
std::optional<MethodShape> ShapeOf(lua_State* L, int index) noexcept
{
    if (lua_type(L, index) != LUA_TFUNCTION || lua_iscfunction(L, index)) {
        return std::nullopt;
    }
    lua_Debug info;
    // The ">" option makes lua_getinfo take the function from the top of the stack and pop it,
    // hence the copy.
    lua_pushvalue(L, index);
    lua_getinfo(L, ">u", &info);
    MethodShape shape;
    shape.paramCount = info.nparams;
    if (info.nparams > 0) {
        lua_pushvalue(L, index);
        // With a null activation record, lua_getlocal reads the parameter's name from the function
        // on top. The name comes from debug information, so a function stripped of it gives null
        // and counts as static. The text outlives the pop because the function is still at index.
        const char* first = lua_getlocal(L, nullptr, 1);
        lua_pop(L, 1);
        if (first != nullptr && std::strcmp(first, "self") == 0) {
            shape.isStatic = false;
            shape.paramCount -= 1;
        }
    }
    return shape;
}

// "'<name>'<rest>", built by appending (the concatenation form trips a false warning of GCC 12).
std::string Quoted(std::string_view name, std::string_view rest)
{
    std::string text = "'";
    text.append(name).append("'").append(rest);
    return text;
}

// Keeps metamethod fields and the construction functions out of the list RefreshMethods builds.
// FindMethod does not apply this filter, so it can find ctor.
bool IsMethodName(std::string_view name) noexcept
{
    return !name.starts_with("__") && name != "new" && name != "ctor";
}

// The arguments, the names, the base and the member lists are all checked before the class table
// is made, so a refusal there leaves the domain state and the namespaces as they were.
int DefineClass(CallFrame& frame)
{
    lua_State* L = frame.state();
    DomainState& state = StateOf(L);

    // The arguments' types first, before anything is made.
    std::string_view fullName;
    if (!frame.ToString(1, fullName)) {
        return frame.ArgFailure(1, ArgStatus::WrongType, "string");
    }
    const int baseType = lua_type(L, 2);
    if (baseType != LUA_TNONE && baseType != LUA_TNIL && baseType != LUA_TTABLE && baseType != LUA_TSTRING) {
        return frame.ArgFailure(2, ArgStatus::WrongType, "class");
    }
    const int declarationType = lua_type(L, 3);
    if (declarationType != LUA_TNONE && declarationType != LUA_TNIL && declarationType != LUA_TTABLE) {
        return frame.ArgFailure(3, ArgStatus::WrongType, "table");
    }
    if (!Namespaces::IsValidName(fullName)) {
        return frame.Fail(Quoted(fullName, " is not a valid class name"));
    }
    if (state.typesByName.find(fullName) != state.typesByName.end()) {
        return frame.Fail("the class " + Quoted(fullName, " is declared twice"));
    }

    // At most one of these is set: base for a script class, given as its table or by its recorded
    // name, and nativeBaseName for a text that names no script class.
    const ScriptType* base = nullptr;
    std::string_view nativeBaseName;
    switch (baseType) {
    case LUA_TTABLE:
        base = ClassModel::ClassAt(L, 2);
        if (base == nullptr) {
            return frame.ArgFailure(2, ArgStatus::WrongType, "class");
        }
        break;
    case LUA_TSTRING: {
        std::string_view baseName;
        frame.ToString(2, baseName);
        auto found = state.typesByName.find(baseName);
        if (found != state.typesByName.end()) {
            base = found->second;
        } else if (Namespaces::IsValidName(baseName)) {
            nativeBaseName = baseName;
        } else {
            return frame.Fail(Quoted(baseName, " is not a valid base name"));
        }
        break;
    }
    default:
        break;
    }
    // A native base is passed down: if A names the native base "N" and B derives from A, B's
    // native base is "N" too, and B gets its own ScriptIndex and ScriptNewIndex.
    const std::string nativeBase = base != nullptr ? base->nativeBase() : std::string(nativeBaseName);

    std::vector<ScriptMember> fields;
    std::vector<std::optional<ScriptValue>> defaults;
    std::vector<ScriptMember> properties;
    if (declarationType == LUA_TTABLE) {
        std::string error;
        if (!ReadMembers(L, 3, "fields", true, fields, &defaults, error) ||
            !ReadMembers(L, 3, "properties", false, properties, nullptr, error)) {
            return frame.Fail(std::string(fullName) + ": " + error);
        }
    }

    lua_createtable(L, 0, 8);
    const int cls = lua_gettop(L);
    if (!nativeBase.empty()) {
        lua_pushvalue(L, cls);
        lua_pushcclosure(L, &ScriptIndex, 1);
        lua_setfield(L, cls, "__index");
        lua_pushvalue(L, cls);
        lua_pushcclosure(L, &ScriptNewIndex, 1);
        lua_setfield(L, cls, "__newindex");
    } else {
        lua_pushvalue(L, cls);
        lua_setfield(L, cls, "__index");
    }
    // luaL_typeerror reads __name from a value's metatable, so argument errors name an instance by
    // its class's full name.
    lua_pushlstring(L, fullName.data(), fullName.size());
    lua_setfield(L, cls, "__name");
    // Static fields live on the class table itself. For a kind whose zero is nil, such as
    // "string", the write leaves the key absent, so a read goes on to the base class.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].isStatic) {
            if (defaults[i]) {
                frame.PushValue(*defaults[i]);
            } else {
                PushZero(L, fields[i].kind);
            }
            lua_setfield(L, cls, fields[i].name.c_str());
        }
    }
    // When Install could not make it, newMaker is still -2, which luaL_ref never hands out. The
    // read then gives nil, and the protected call fails and is reported here.
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.newMaker);
    lua_pushvalue(L, cls);
    if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
        lua_settop(L, cls);
        return frame.Fail("the class's constructor function could not be made");
    }
    lua_setfield(L, cls, "new");

    lua_pushvalue(L, cls);
    // Placing comes before the ScriptType is made and recorded, so a taken name adds nothing to
    // the domain state.
    if (!Namespaces::Place(L, fullName)) {
        lua_settop(L, cls - 1);
        return frame.Fail("the name " + Quoted(fullName, " is taken by something else"));
    }
    // Only now inherit, so that the fields above were set on the class itself.
    if (base != nullptr) {
        lua_createtable(L, 0, 1);
        // A base whose table is no longer valid gives a nil __index, so lookups end at this class.
        base->table().IsValid() ? frame.PushScript(base->table()) : lua_pushnil(L);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, cls);
    }

    auto type = std::make_unique<ScriptType>(std::string(fullName), base, nativeBase,
                                             ScriptObject::FromCell(RefCell::Make(L, cls)));
    ClassModel::SetMembers(*type, std::move(fields), std::move(defaults), std::move(properties));
    // The registry keeps a bare pointer, so the ScriptType must live as long as the entry.
    // state.types owns it, and growing that vector moves the unique_ptr but not the object.
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.classes);
    lua_pushvalue(L, cls);
    lua_pushlightuserdata(L, type.get());
    lua_rawset(L, -3);
    lua_pop(L, 1);
    // The move on the next line empties type, so its name and pointer are taken first.
    state.typesByName.emplace(type->fullName(), type.get());
    state.types.push_back(std::move(type));
    // The class table, on top, is the one result.
    return 1;
}

// This is the init that new calls with its class. A failure is raised as a Lua error by the
// Dispatcher, so ctor does not run on a missing instance.
int InitInstance(CallFrame& frame)
{
    lua_State* L = frame.state();
    const ScriptType* type = ClassModel::ClassAt(L, 1);
    if (type == nullptr) {
        return frame.ArgFailure(1, ArgStatus::WrongType, "class");
    }
    std::string error;
    if (!ClassModel::PushInstance(L, StateOf(L), *type, true, error)) {
        return frame.Fail(error);
    }
    return 1;
}

} // namespace

void ClassModel::Install(lua_State* L, DomainState& state)
{
    // The size leaves out the literal's closing null character, and "t" accepts source text only.
    // If loading or running the chunk fails, the message is popped and Class stays undefined.
    if (luaL_loadbufferx(L, kNewMakerSource, sizeof(kNewMakerSource) - 1, "=script.new", "t") != LUA_OK) {
        lua_pop(L, 1);
        return;
    }
    Dispatcher::PushNew(L, state, "script.init", &InitInstance);
    if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
        lua_pop(L, 1);
        return;
    }
    // luaL_ref pops the function the chunk returned and keeps it from being collected.
    state.newMaker = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    Dispatcher::PushNew(L, state, "Class", &DefineClass);
    lua_setfield(L, -2, "Class");
    lua_pop(L, 1);
}

bool ClassModel::PushInstance(lua_State* L, DomainState& state, const ScriptType& type, bool useDefaults,
                              std::string& error)
{
    if (!type.nativeBase().empty() && state.adaptors.find(type.nativeBase()) == state.adaptors.end()) {
        error = "no cross-binding adaptor is registered for '" + type.nativeBase() + "', the native base of '" +
                type.fullName() + "'";
        return false;
    }
    std::vector<const ScriptType*> chain;
    for (const ScriptType* t = &type; t != nullptr; t = t->base()) {
        chain.push_back(t);
    }
    CallFrame frame(L);
    lua_createtable(L, 0, 4);
    frame.PushScript(type.table());
    lua_setmetatable(L, -2);
    // The chain was gathered from the class up to its root and is walked backwards, so a
    // redeclared field gets the derived value last. If A declares hp with default 10 and B,
    // derived from A, declares it with 20, an instance of B made with defaults ends with 20.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ScriptType& declaring = **it;
        for (std::size_t i = 0; i < declaring.m_fields.size(); ++i) {
            const ScriptMember& field = declaring.m_fields[i];
            if (field.isStatic) {
                continue;
            }
            lua_pushlstring(L, field.name.data(), field.name.size());
            if (useDefaults && declaring.m_fieldDefaults[i]) {
                frame.PushValue(*declaring.m_fieldDefaults[i]);
            } else {
                PushZero(L, field.kind);
            }
            // The metatable is already set, so the write is raw to keep the class's __newindex out
            // of it. A field whose zero is nil stays absent, and a later read goes through
            // __index.
            lua_rawset(L, -3);
        }
    }
    return true;
}

void ClassModel::SetMembers(ScriptType& type, std::vector<ScriptMember> fields,
                            std::vector<std::optional<ScriptValue>> defaults, std::vector<ScriptMember> properties)
{
    type.m_fields = std::move(fields);
    type.m_fieldDefaults = std::move(defaults);
    type.m_properties = std::move(properties);
}

// The table itself is the key, so one that was never recorded reads as nil, which lua_touserdata
// turns into null.
const ScriptType* ClassModel::ClassAt(lua_State* L, int index) noexcept
{
    if (lua_type(L, index) != LUA_TTABLE) {
        return nullptr;
    }
    index = lua_absindex(L, index);
    lua_rawgeti(L, LUA_REGISTRYINDEX, StateOf(L).classes);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    const auto* type = static_cast<const ScriptType*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return type;
}

// A class table passed here gives null: its metatable, if it has one, is the small table made for
// inheritance, which is not recorded as a class.
const ScriptType* ClassModel::InstanceClassAt(lua_State* L, int index) noexcept
{
    if (lua_type(L, index) != LUA_TTABLE || !lua_getmetatable(L, index)) {
        return nullptr;
    }
    const ScriptType* type = ClassAt(L, -1);
    lua_pop(L, 1);
    return type;
}

// Rebuilds each list from the table's present contents, which picks up functions added since Class
// returned. Clearing destroys the old ScriptMethod objects, so no pointer into m_methods may be
// kept across a call.
void ClassModel::RefreshMethods(lua_State* L, DomainState& state)
{
    CallFrame frame(L);
    for (const std::unique_ptr<ScriptType>& type : state.types) {
        type->m_methods.clear();
        frame.PushScript(type->table());
        const int table = lua_gettop(L);
        lua_pushnil(L);
        // lua_next visits only the class's own table, so an inherited method is listed with the
        // class that defines it.
        while (lua_next(L, table) != 0) {
            std::string_view name;
            if (frame.ToString(-2, name) && IsMethodName(name)) {
                if (std::optional<MethodShape> shape = ShapeOf(L, -1)) {
                    type->m_methods.emplace_back(type.get(), std::string(name), shape->paramCount, shape->isStatic,
                                                 ScriptObject::FromCell(RefCell::Make(L, -1)));
                }
            }
            // Pops the value but leaves the key, from which lua_next goes on.
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        // lua_next promises no order, so sorting by name makes the list's order repeatable.
        std::sort(type->m_methods.begin(), type->m_methods.end(),
                  [](const ScriptMethod& a, const ScriptMethod& b) { return a.name() < b.name(); });
    }
}

// Reads the class tables directly, from type up to its root, so it does not depend on
// RefreshMethods. A function with another parameter count does not stop the search: if B has
// Move(self, x) and its base A has Move(self, x, y), asking B for Move with 2 parameters gives
// A's.
std::optional<ScriptMethod> ClassModel::FindMethod(lua_State* L, const ScriptType& type, std::string_view name,
                                                   int paramCount)
{
    CallFrame frame(L);
    for (const ScriptType* t = &type; t != nullptr; t = t->base()) {
        frame.PushScript(t->table());
        lua_pushlstring(L, name.data(), name.size());
        lua_rawget(L, -2);
        std::optional<MethodShape> shape = ShapeOf(L, -1);
        if (shape && shape->paramCount == paramCount) {
            ScriptMethod method(t, std::string(name), paramCount, shape->isStatic,
                                ScriptObject::FromCell(RefCell::Make(L, -1)));
            lua_pop(L, 2);
            return method;
        }
        lua_pop(L, 2);
    }
    return std::nullopt;
}

} // namespace script::detail
