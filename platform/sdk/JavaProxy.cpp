/*
 * Finds a proxy's method by name alone and hands it the arguments unchecked, so the body must
 * check their count and types itself.
 */
#include "platform/sdk/JavaProxy.h"

#include "platform/sdk/JavaException.h"

namespace sdk {

JavaValue JavaProxy::Invoke(const JavaObject& proxy, const std::string& method, const std::vector<JavaValue>& args)
{
    // A null proxy takes the same failure path, its class reading as "null" in the message.
    const JavaProxyMethod* body = proxy ? proxy.instance()->ProxyMethod(method) : nullptr;
    if (body == nullptr) {
        throw JavaException("java.lang.NoSuchMethodError", "no method " + method + " with " +
                                                               std::to_string(args.size()) +
                                                               " arguments in the proxy of " + proxy.className());
    }
    return (*body)(args);
}

} // namespace sdk
