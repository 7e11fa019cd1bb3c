/*
 * Checks the name against the bridge once, at construction; later calls look the class up again.
 */
#include "platform/sdk/JavaClass.h"

#include "platform/sdk/JavaException.h"

namespace sdk {

JavaClass::JavaClass(std::string name) : m_name(std::move(name))
{
    if (!JavaVm::Instance().HasClass(m_name)) {
        throw JavaException("java.lang.ClassNotFoundException", m_name);
    }
}

} // namespace sdk
