#pragma once

#include <string>

namespace script {

// A field or property that a script class declares. kind is the declared type: a primitive ("bool",
// "int32", "float", "string", ...), a script type's or a bound native type's full name, or "object".
struct ScriptMember
{
    std::string name;
    std::string kind;
    bool isStatic = false;
    bool isPublic = true;
};

} // namespace script
