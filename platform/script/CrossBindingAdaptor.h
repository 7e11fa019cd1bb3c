#pragma once
// A registration that lets script classes derive from one native type. Instances of such a class reach the
// native members through their counterpart: the adaptor object CreateInstance makes (for interfaces and
// plain classes), or the scene component that hosts them (for engine behaviours, see BehaviourHost).

#include "platform/script/ScriptObject.h"

#include <memory>
#include <string>

namespace script {

class CrossBindingObject;
class ScriptDomain;

class CrossBindingAdaptor
{
public:
    virtual ~CrossBindingAdaptor() = default;

    // The full name that script classes give as their base ("engine.MonoBehaviour").
    virtual const std::string& BaseTypeName() const noexcept = 0;
    // A new adaptor object holding instance; null for a base that only a scene component can host.
    virtual std::shared_ptr<CrossBindingObject> CreateInstance(ScriptDomain& domain, const ScriptObject& instance) = 0;
};

} // namespace script
