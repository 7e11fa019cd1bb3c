#pragma once
// A typed value passed to or returned from a Java call: null, a String, or one of the primitive types
// boolean, int, long and double, or an object. The C++ type of an argument picks its Java type, as the
// engine's bridge does: std::string and const char* are String, bool is boolean, int32_t is int, int64_t is
// long, double (and float) is double, a JavaObject is an object, nullptr is null.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

class JavaInstance;
class JavaValue;

enum class JavaType
{
    Null,
    String,
    Boolean,
    Int,
    Long,
    Double,
    Object
};

// A reference to a Java object (an instance of a class of the bridge, or a listener proxy); empty is null.
class JavaObject
{
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : m_instance(std::move(instance)) {}

    explicit operator bool() const noexcept { return m_instance != nullptr; }
    // The object's class (for a proxy, the interface it implements).
    const std::string& className() const;
    JavaInstance* instance() const noexcept { return m_instance.get(); }
    bool operator==(const JavaObject& other) const noexcept { return m_instance == other.m_instance; }

    // A new object of a class of the bridge, made by its constructor whose parameters fit the arguments
    // (see JavaVm::New).
    template <class... Args> static JavaObject New(const std::string& className, Args&&... args);
    static JavaObject Construct(const std::string& className, std::vector<JavaValue> args);

    // Calls a method of the object through the bridge (see JavaVm): the result read as R.
    template <class R = JavaValue, class... Args> R Call(const std::string& method, Args&&... args) const;
    JavaValue CallMethod(const std::string& method, std::vector<JavaValue> args) const;

private:
    std::shared_ptr<JavaInstance> m_instance;
};

class JavaValue
{
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(const char* text) : m_value(std::string(text)) {}
    JavaValue(std::string text) : m_value(std::move(text)) {}
    JavaValue(bool value) : m_value(value) {}
    JavaValue(int32_t value) : m_value(value) {}
    JavaValue(int64_t value) : m_value(value) {}
    JavaValue(double value) : m_value(value) {}
    JavaValue(JavaObject object);

    JavaType type() const noexcept { return static_cast<JavaType>(m_value.index()); }
    bool IsNull() const noexcept { return type() == JavaType::Null; }

    // The value as its Java type; a value of another type raises java.lang.ClassCastException (null reads
    // as an empty String or a null object).
    std::string AsString() const;
    bool AsBoolean() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    JavaObject AsObject() const;

    // The Java type's name: "String", "boolean", "int", "long", "double", the object's class, or "null".
    std::string TypeName() const;
    // The value as text for records: the String itself, "true"/"false", decimal numbers, the object's
    // class name, or "null".
    std::string Text() const;

    // A C++ result type read from a value.
    template <class T> T As() const
    {
        if constexpr (std::is_same_v<T, std::string>) {
            return AsString();
        } else if constexpr (std::is_same_v<T, bool>) {
            return AsBoolean();
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return AsInt();
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return AsLong();
        } else if constexpr (std::is_same_v<T, double>) {
            return AsDouble();
        } else if constexpr (std::is_same_v<T, JavaObject>) {
            return AsObject();
        } else {
            static_assert(std::is_same_v<T, JavaValue>, "not a Java result type");
            return *this;
        }
    }

private:
    std::variant<std::monostate, std::string, bool, int32_t, int64_t, double, JavaObject> m_value;
};

template <class... Args> JavaObject JavaObject::New(const std::string& className, Args&&... args)
{
    return Construct(className, std::vector<JavaValue>{JavaValue(std::forward<Args>(args))...});
}

template <class R, class... Args> R JavaObject::Call(const std::string& method, Args&&... args) const
{
    return CallMethod(method, std::vector<JavaValue>{JavaValue(std::forward<Args>(args))...}).template As<R>();
}

} // namespace sdk
