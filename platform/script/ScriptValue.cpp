/*
 * Reads and compares the variant behind a script value. Each reader asks the variant for its own
 * alternative and falls back to a default instead of throwing. The kind is the variant's index, so
 * ValueKind and the alternatives of m_value must keep the same order.
 */
#include "platform/script/ScriptValue.h"

#include <cmath>

namespace script {

namespace {

// AsString and AsScript return references, so their fallbacks need storage that outlives the call.
const std::string kEmptyString;
const ScriptObject kEmptyObject;

} // namespace

bool ScriptValue::AsBoolean() const noexcept
{
    // This is not Lua truthiness: integer 1 or a non-empty string reads as false.
    const bool* value = std::get_if<bool>(&m_value);
    return value != nullptr && *value;
}

int64_t ScriptValue::AsInteger() const noexcept
{
    if (const int64_t* value = std::get_if<int64_t>(&m_value)) {
        return *value;
    }
    // The upper bound is exclusive because 2^63 is one past the largest int64_t, and casting it
    // would be undefined. 3.0 gives 3; 3.5, NaN and 9223372036854775808.0 give 0.
    if (const double* value = std::get_if<double>(&m_value)) {
        // Only integral numbers inside the range read as integers.
        if (std::isfinite(*value) && std::floor(*value) == *value && *value >= -9223372036854775808.0 &&
            *value < 9223372036854775808.0) {
            return static_cast<int64_t>(*value);
        }
    }
    return 0;
}

double ScriptValue::AsNumber() const noexcept
{
    if (const double* value = std::get_if<double>(&m_value)) {
        return *value;
    }
    if (const int64_t* value = std::get_if<int64_t>(&m_value)) {
        // Integers beyond 2^53 may round to the nearest double.
        return static_cast<double>(*value);
    }
    return 0.0;
}

const std::string& ScriptValue::AsString() const noexcept
{
    const std::string* value = std::get_if<std::string>(&m_value);
    return value != nullptr ? *value : kEmptyString;
}

engine::Object* ScriptValue::AsObject() const noexcept
{
    const auto* value = std::get_if<engine::Ref<engine::Object>>(&m_value);
    return value != nullptr ? value->get() : nullptr;
}

engine::Vector2 ScriptValue::AsVector2() const noexcept
{
    const auto* value = std::get_if<engine::Vector2>(&m_value);
    return value != nullptr ? *value : engine::Vector2();
}

engine::Vector3 ScriptValue::AsVector3() const noexcept
{
    const auto* value = std::get_if<engine::Vector3>(&m_value);
    return value != nullptr ? *value : engine::Vector3();
}

engine::Quaternion ScriptValue::AsQuaternion() const noexcept
{
    const auto* value = std::get_if<engine::Quaternion>(&m_value);
    return value != nullptr ? *value : engine::Quaternion();
}

const ScriptObject& ScriptValue::AsScript() const noexcept
{
    const ScriptObject* value = std::get_if<ScriptObject>(&m_value);
    return value != nullptr ? *value : kEmptyObject;
}

bool operator==(const ScriptValue& a, const ScriptValue& b) noexcept
{
    const bool aNumeric = a.kind() == ValueKind::Integer || a.kind() == ValueKind::Number;
    const bool bNumeric = b.kind() == ValueKind::Integer || b.kind() == ValueKind::Number;
    if (aNumeric && bNumeric) {
        // Two integers are compared as integers because doubles would merge large neighbours:
        // 9007199254740992 and 9007199254740993 both convert to 9007199254740992.0. Integer 2 and
        // number 2.0 meet as doubles below and are equal.
        if (a.kind() == ValueKind::Integer && b.kind() == ValueKind::Integer) {
            return a.AsInteger() == b.AsInteger();
        }
        return a.AsNumber() == b.AsNumber();
    }
    if (a.kind() != b.kind()) {
        return false;
    }
    switch (a.kind()) {
    case ValueKind::Nil:
        return true;
    case ValueKind::Boolean:
        return a.AsBoolean() == b.AsBoolean();
    case ValueKind::String:
        return a.AsString() == b.AsString();
    case ValueKind::Object:
        // The Refs are compared, because through AsObject two different destroyed objects would
        // both read null and be equal.
        return std::get<engine::Ref<engine::Object>>(a.m_value) == std::get<engine::Ref<engine::Object>>(b.m_value);
    case ValueKind::Vector2:
        return a.AsVector2() == b.AsVector2();
    case ValueKind::Vector3:
        return a.AsVector3() == b.AsVector3();
    case ValueKind::Quaternion:
        return a.AsQuaternion() == b.AsQuaternion();
    case ValueKind::Script:
        return a.AsScript() == b.AsScript();
    default:
        return false;
    }
}

} // namespace script
