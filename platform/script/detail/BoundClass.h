#pragma once
// A native type bound for the game-script layer. Its instances (engine objects only) are userdata holding
// an engine::Ref; their metatable looks names up in the methods table, then calls a getter or setter. Each
// of the tables inherits the base class's through its metatable. Static members live in the class's
// global table (its full name, "engine.Debug"), static properties behind that table's metatable.

#include "platform/script/CallFrame.h"

#include <map>
#include <string>
#include <typeindex>

namespace script::detail {

struct BoundFunction
{
    std::string name;
    NativeFunction function;
};

struct BoundClass
{
    std::string fullName;
    std::type_index type = typeid(void);
    const BoundClass* base = nullptr;
    bool isObject = false;
    // Registry references.
    int metatable = -2;
    int methods = -2;
    int getters = -2;
    int setters = -2;
    int statics = -2;
    int staticGetters = -2;
    int staticSetters = -2;
    // "<kind>:<name>" -> the function installed for it, so that a later binding or a redirection replaces it.
    std::map<std::string, BoundFunction*, std::less<>> members;
};

} // namespace script::detail
