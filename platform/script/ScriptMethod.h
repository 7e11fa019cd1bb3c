#pragma once

#include "platform/script/ScriptObject.h"

#include <string>

namespace script {

class ScriptType;

// A method of a script class, found once and called many times. Instance methods take self besides their
// paramCount parameters; a method is an instance method when its first parameter is named "self" (what
// `function T:M()` declares).
class ScriptMethod
{
public:
    ScriptMethod() = default;
    ScriptMethod(const ScriptType* declaringType, std::string name, int paramCount, bool isStatic,
                 ScriptObject function)
        : m_declaringType(declaringType), m_name(std::move(name)), m_paramCount(paramCount), m_isStatic(isStatic),
          m_function(std::move(function))
    {
    }

    // The class whose table holds the function.
    const ScriptType* declaringType() const noexcept { return m_declaringType; }
    const std::string& name() const noexcept { return m_name; }
    int paramCount() const noexcept { return m_paramCount; }
    bool isStatic() const noexcept { return m_isStatic; }
    const ScriptObject& function() const noexcept { return m_function; }

private:
    const ScriptType* m_declaringType = nullptr;
    std::string m_name;
    int m_paramCount = 0;
    bool m_isStatic = true;
    ScriptObject m_function;
};

} // namespace script
