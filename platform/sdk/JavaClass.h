#pragma once
// A Java class by name, as the native side reaches it through the bridge (JavaVm): its static methods and
// static fields. An unknown class raises java.lang.ClassNotFoundException when the handle is made.

#include "platform/sdk/JavaVm.h"

#include <string>
#include <utility>
#include <vector>

namespace sdk {

class JavaClass
{
public:
    explicit JavaClass(std::string name);

    const std::string& name() const noexcept { return m_name; }

    template <class R = JavaValue, class... Args> R CallStatic(const std::string& method, Args&&... args) const
    {
        return JavaVm::Instance()
            .InvokeStatic(m_name, method, std::vector<JavaValue>{JavaValue(std::forward<Args>(args))...})
            .template As<R>();
    }

    template <class R = JavaValue> R GetStatic(const std::string& field) const
    {
        return JavaVm::Instance().GetStatic(m_name, field).template As<R>();
    }

private:
    std::string m_name;
};

} // namespace sdk
