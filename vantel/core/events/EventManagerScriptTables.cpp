/*
 * Reads the Lua values that address an event, its name, its owner and its object arguments, and
 * refuses those that do not fit. A bad name throws, whereas a bad owner or argument is reported
 * through a status or a recorded failure, on which the calling Subscribe or Publish returns
 * kFailed.
 */
#include "vantel/core/events/EventManagerScriptTables.h"

#include "platform/base/Exceptions.h"
#include "platform/script/ScriptObject.h"

namespace QX::Vantel {

using script::ArgStatus;
using script::CallFrame;
using script::LuaType;

ArgStatus EventArg<script::ScriptValue>::Check(const CallFrame& frame, int index)
{
    const LuaType type = frame.TypeAt(index);
    if (type == LuaType::Table || type == LuaType::Nil)
        return ArgStatus::Ok;
    // Tables and nil need no conversion; userdata goes through ToObject for its status alone,
    // since Get reads the value again.
    if (type != LuaType::Userdata)
        return ArgStatus::WrongType;
    engine::Object* object = nullptr;
    return frame.ToObject(index, object);
}

std::string_view EventManagerScriptTables::NameAt(const CallFrame& frame, int index)
{
    const LuaType type = frame.TypeAt(index);
    if (type == LuaType::Nil || type == LuaType::None)
        throw base::ArgumentNullException("key");
    std::string_view name;
    if (!frame.ToString(index, name))
        throw base::InvalidCastException();
    return name;
}

bool EventManagerScriptTables::OwnerAt(CallFrame& frame, int index, const void*& owner)
{
    const LuaType type = frame.TypeAt(index);
    if (type == LuaType::Nil || type == LuaType::None)
        throw base::ArgumentNullException("key");
    engine::Object* object = nullptr;
    // Tried before the table test, so a table that converts to an engine object is compared by
    // that object's address and not by its own.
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

} // namespace QX::Vantel
