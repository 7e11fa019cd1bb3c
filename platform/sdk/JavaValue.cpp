/*
 * Reads typed values back out of the variant and forwards object calls to the bridge. The type of
 * a value is the variant's index cast to JavaType, so the enum and the variant's alternatives must
 * stay in the same order. Each typed read checks that type first, which turns a mismatch into a
 * Java exception instead of std::bad_variant_access.
 */
#include "platform/sdk/JavaValue.h"

#include "platform/sdk/JavaException.h"
#include "platform/sdk/JavaInstance.h"
#include "platform/sdk/JavaVm.h"

#include <charconv>

namespace sdk {

namespace {

[[noreturn]] void WrongType(const JavaValue& value, const char* wanted)
{
    throw JavaException("java.lang.ClassCastException", value.TypeName() + " cannot be cast to " + wanted);
}

} // namespace

const std::string& JavaObject::className() const
{
    // Static because the function returns a reference, which must outlive the call when there is
    // no instance to refer to.
    static const std::string kNull = "null";
    return m_instance ? m_instance->className() : kNull;
}

JavaObject JavaObject::Construct(const std::string& className, std::vector<JavaValue> args)
{
    return JavaVm::Instance().New(className, args);
}

JavaValue JavaObject::CallMethod(const std::string& method, std::vector<JavaValue> args) const
{
    return JavaVm::Instance().Invoke(*this, method, args);
}

JavaValue::JavaValue(JavaObject object)
{
    // An empty object leaves the variant at its null state, so null has a single form and IsNull
    // need not look inside objects.
    if (object) {
        m_value = std::move(object);
    }
}

std::string JavaValue::AsString() const
{
    if (IsNull()) {
        return {};
    }
    if (type() != JavaType::String) {
        WrongType(*this, "java.lang.String");
    }
    return std::get<std::string>(m_value);
}

// Null raises here and in the numeric reads, as a primitive has no null. Numbers are not converted
// either: AsInt on a long raises even when the value would fit.
bool JavaValue::AsBoolean() const
{
    if (type() != JavaType::Boolean) {
        WrongType(*this, "boolean");
    }
    return std::get<bool>(m_value);
}

int32_t JavaValue::AsInt() const
{
    if (type() != JavaType::Int) {
        WrongType(*this, "int");
    }
    return std::get<int32_t>(m_value);
}

int64_t JavaValue::AsLong() const
{
    if (type() != JavaType::Long) {
        WrongType(*this, "long");
    }
    return std::get<int64_t>(m_value);
}

double JavaValue::AsDouble() const
{
    if (type() != JavaType::Double) {
        WrongType(*this, "double");
    }
    return std::get<double>(m_value);
}

JavaObject JavaValue::AsObject() const
{
    if (IsNull()) {
        return {};
    }
    if (type() != JavaType::Object) {
        WrongType(*this, "java.lang.Object");
    }
    return std::get<JavaObject>(m_value);
}

std::string JavaValue::TypeName() const
{
    switch (type()) {
    case JavaType::Null:
        return "null";
    case JavaType::String:
        return "String";
    case JavaType::Boolean:
        return "boolean";
    case JavaType::Int:
        return "int";
    case JavaType::Long:
        return "long";
    case JavaType::Double:
        return "double";
    case JavaType::Object:
        return std::get<JavaObject>(m_value).className();
    }
    return "null";
}

std::string JavaValue::Text() const
{
    switch (type()) {
    case JavaType::Null:
        return "null";
    case JavaType::String:
        return std::get<std::string>(m_value);
    case JavaType::Boolean:
        return std::get<bool>(m_value) ? "true" : "false";
    case JavaType::Int:
        return std::to_string(std::get<int32_t>(m_value));
    case JavaType::Long:
        return std::to_string(std::get<int64_t>(m_value));
    case JavaType::Double: {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(m_value));
        // std::to_chars writes no terminating zero, so the end comes from result.ptr. It gives the
        // shortest text that reads back as the same double: 0.5 becomes "0.5" and 2.0 becomes "2".
        return std::string(buffer, result.ptr);
    }
    case JavaType::Object:
        return std::get<JavaObject>(m_value).className();
    }
    return "null";
}

} // namespace sdk
