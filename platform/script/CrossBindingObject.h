#pragma once

#include "platform/script/ScriptObject.h"

namespace script {

// The base of native adaptor objects that stand for a script instance whose class derives from a native
// interface or class: native code holds the adaptor, the adaptor holds the instance and forwards its members
// to the script class's methods.
class CrossBindingObject
{
public:
    explicit CrossBindingObject(ScriptObject instance) : m_instance(std::move(instance)) {}
    virtual ~CrossBindingObject() = default;
    CrossBindingObject(const CrossBindingObject&) = delete;
    CrossBindingObject& operator=(const CrossBindingObject&) = delete;

    // The script instance this adaptor stands for.
    const ScriptObject& instance() const noexcept { return m_instance; }

private:
    ScriptObject m_instance;
};

} // namespace script
