#pragma once
// A listener proxy: a Java interface by name whose methods the native side implements. Passed to a Java
// method as an object; the Java side calls its methods with Invoke.

#include "platform/sdk/JavaInstance.h"

#include <map>
#include <memory>
#include <string>

namespace sdk {

class JavaProxy
{
public:
    JavaProxy() = delete;

    static JavaObject Create(std::string interfaceName, std::map<std::string, JavaProxyMethod> methods)
    {
        return JavaObject(std::make_shared<JavaInstance>(std::move(interfaceName), std::move(methods)));
    }

    // The Java side calls a method of a proxy; one the native side does not implement raises
    // java.lang.NoSuchMethodError.
    static JavaValue Invoke(const JavaObject& proxy, const std::string& method, const std::vector<JavaValue>& args);
};

} // namespace sdk
