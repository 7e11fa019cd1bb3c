#pragma once
// A Java exception raised through the Android bridge: the Java exception class and its message. The bridge
// raises it for an unknown class, method or field, for arguments whose types fit no method of that name,
// for a result read as the wrong type, and wherever a test scripted one.

#include <stdexcept>
#include <string>

namespace sdk {

class JavaException : public std::runtime_error
{
public:
    JavaException(std::string javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message), m_javaClass(std::move(javaClass))
    {
    }

    // The Java exception class, e.g. "java.lang.NoSuchMethodError".
    const std::string& javaClass() const noexcept { return m_javaClass; }

private:
    std::string m_javaClass;
};

} // namespace sdk
