#pragma once

#include "vantel/core/runtime/ICondition.h"
#include "vantel/core/SObject.h"

#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Runtime {

// The base of the framework's conditions (the guide system's completion conditions among them). Two
// conditions are the same condition when their identifiers are equal; the identifier comes with the
// serialised data that holds the condition.
class ConditionBase : public SObject, public ICondition
{
public:
    // The identifier; none when the data gave none.
    const std::optional<std::string>& ID() const noexcept { return m_ID; }
    // Restores the identifier from the serialised data that holds the condition; nothing else sets it.
    void LoadID(std::optional<std::string> id) { m_ID = std::move(id); }

    // True when other is a condition with an equal identifier (ordinal; two without one are equal).
    // False for null and for objects of any other kind.
    virtual bool Equals(const SObject* other) const;
    // The identifier's hash; 0 without an identifier.
    virtual std::size_t GetHashCode() const;
    friend bool operator==(const ConditionBase& a, const ConditionBase& b) { return a.Equals(&b); }

    void Dispose() override { SObject::Dispose(); }
    bool Check() override = 0;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    ConditionBase() = default;

    // Does nothing.
    void OnDispose() override {}

private:
    std::optional<std::string> m_ID;
};

} // namespace QX::Vantel::Runtime
