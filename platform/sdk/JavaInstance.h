#pragma once
// The Java side of a JavaObject: an instance of a class the bridge defines, or a listener proxy, an
// interface whose methods the native side implements. An instance keeps whatever state its class's bodies
// give it (a boxed value, a map's entries).

#include "platform/sdk/JavaValue.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sdk {

using JavaProxyMethod = std::function<JavaValue(const std::vector<JavaValue>& args)>;

class JavaInstance
{
public:
    explicit JavaInstance(std::string className) : m_className(std::move(className)) {}
    JavaInstance(std::string interfaceName, std::map<std::string, JavaProxyMethod> methods)
        : m_className(std::move(interfaceName)), m_proxyMethods(std::move(methods)), m_isProxy(true)
    {
    }

    const std::string& className() const noexcept { return m_className; }
    bool isProxy() const noexcept { return m_isProxy; }
    // The state the class's bodies keep in the object; empty until its constructor sets one.
    std::any& state() noexcept { return m_state; }
    // A method the native side implements, or null.
    const JavaProxyMethod* ProxyMethod(const std::string& name) const
    {
        const auto it = m_proxyMethods.find(name);
        return it == m_proxyMethods.end() ? nullptr : &it->second;
    }

private:
    std::string m_className;
    std::map<std::string, JavaProxyMethod> m_proxyMethods;
    bool m_isProxy = false;
    std::any m_state;
};

} // namespace sdk
