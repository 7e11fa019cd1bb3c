#pragma once
// A value crossing between native code and a script domain: nothing, a boolean, an integer, a number, a
// text, an engine object (held weakly, as a Ref), one of the bound engine value types, or a handle to a
// Lua table or function. Lua integers and floats stay apart, as the interpreter keeps them.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/script/ScriptObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace script {

enum class ValueKind
{
    Nil,
    Boolean,
    Integer,
    Number,
    String,
    Object,
    Vector2,
    Vector3,
    Quaternion,
    Script
};

class ScriptValue
{
public:
    ScriptValue() = default;
    ScriptValue(std::nullptr_t) {}
    ScriptValue(bool value) : m_value(value) {}
    ScriptValue(int value) : m_value(static_cast<int64_t>(value)) {}
    ScriptValue(int64_t value) : m_value(value) {}
    ScriptValue(double value) : m_value(value) {}
    ScriptValue(float value) : m_value(static_cast<double>(value)) {}
    ScriptValue(std::string value) : m_value(std::move(value)) {}
    ScriptValue(std::string_view value) : m_value(std::string(value)) {}
    ScriptValue(const char* value) : m_value(std::string(value)) {}
    ScriptValue(engine::Object* value) : m_value(engine::Ref<engine::Object>(value)) {}
    ScriptValue(engine::Ref<engine::Object> value) : m_value(value) {}
    ScriptValue(engine::Vector2 value) : m_value(value) {}
    ScriptValue(engine::Vector3 value) : m_value(value) {}
    ScriptValue(engine::Quaternion value) : m_value(value) {}
    ScriptValue(ScriptObject value) : m_value(std::move(value)) {}

    ValueKind kind() const noexcept { return static_cast<ValueKind>(m_value.index()); }
    bool IsNil() const noexcept { return kind() == ValueKind::Nil; }

    // The value of that kind; the defaults (false, 0, "", null, zero) for a value of another kind. An
    // integer reads as a number and an integral number as an integer.
    bool AsBoolean() const noexcept;
    int64_t AsInteger() const noexcept;
    double AsNumber() const noexcept;
    const std::string& AsString() const noexcept;
    // Null once the object is destroyed.
    engine::Object* AsObject() const noexcept;
    engine::Vector2 AsVector2() const noexcept;
    engine::Vector3 AsVector3() const noexcept;
    engine::Quaternion AsQuaternion() const noexcept;
    const ScriptObject& AsScript() const noexcept;

    // Same kind and same value; numbers compare across integer and float as Lua does.
    friend bool operator==(const ScriptValue& a, const ScriptValue& b) noexcept;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, engine::Ref<engine::Object>, engine::Vector2,
                 engine::Vector3, engine::Quaternion, ScriptObject>
        m_value;
};

} // namespace script
