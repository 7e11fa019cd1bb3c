#pragma once
// What reflection needs to know of a registered type beyond its registry entry (which holds its base,
// interfaces, kind and generic arguments): its attributes and its properties. A type is described once,
// after it has been registered. The listing operations of the reflection helpers see every registered type,
// described or not, grouped by assembly (the registry's type group, in kAssemblyOrder) and in registration
// order within each.

#include "platform/base/Exceptions.h"
#include "platform/engine/FieldValue.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/Attribute.h"
#include "vantel/utils/PropertyInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace QX::Vantel::Utils {

class TypeDetails
{
    struct Entry
    {
        std::vector<std::shared_ptr<const Attribute>> attributes;
        std::vector<PropertyInfo> properties;
    };

public:
    // The load order of the assemblies that the type groups stand for.
    static constexpr engine::TypeGroup kAssemblyOrder[] = {engine::TypeGroup::EngineCore, engine::TypeGroup::Framework,
                                                           engine::TypeGroup::Game};

    explicit TypeDetails(const engine::TypeRegistry& registry) : m_registry(registry) {}
    TypeDetails(const TypeDetails&) = delete;
    TypeDetails& operator=(const TypeDetails&) = delete;

    // The details of engine::TypeRegistry::Main(), which the reflection helpers read.
    static TypeDetails& Main();
    const engine::TypeRegistry& registry() const noexcept { return m_registry; }

    // Fills in the details of T.
    template <class T> class Builder
    {
    public:
        explicit Builder(Entry& entry) : m_entry(entry) {}

        template <class A> Builder& WithAttribute(A attribute)
        {
            static_assert(std::is_base_of_v<Utils::Attribute, A>, "attributes derive from Attribute");
            m_entry.attributes.push_back(std::make_shared<const A>(std::move(attribute)));
            return *this;
        }
        // A property read with getter and, when given, written with setter.
        template <class C, class R> Builder& Property(std::string name, R (C::*getter)() const)
        {
            return AddProperty<C, R>(std::move(name), getter, nullptr);
        }
        template <class C, class R, class V>
        Builder& Property(std::string name, R (C::*getter)() const, void (C::*setter)(V))
        {
            return AddProperty<C, R>(std::move(name), getter, [setter](void* self, const engine::FieldValue& value) {
                std::remove_cvref_t<V> typed{};
                engine::FieldCodec<std::remove_cvref_t<V>>::Set(typed, value);
                (static_cast<T*>(self)->*setter)(typed);
            });
        }

    private:
        template <class C, class R>
        Builder& AddProperty(std::string name, R (C::*getter)() const,
                             std::function<void(void*, const engine::FieldValue&)> set)
        {
            static_assert(std::is_base_of_v<C, T>, "the getter must be a member of T or a base");
            using Codec = engine::FieldCodec<std::remove_cvref_t<R>>;
            PropertyInfo property;
            property.name = std::move(name);
            property.kind = Codec::kind;
            property.get = [getter](const void* self) { return Codec::Get((static_cast<const T*>(self)->*getter)()); };
            property.set = std::move(set);
            m_entry.properties.push_back(std::move(property));
            return *this;
        }

        Entry& m_entry;
    };

    // Starts the details of the registered type T. Throws InvalidOperationException when T is not
    // registered or already described.
    template <class T> Builder<T> Describe()
    {
        const engine::TypeInfo* type = m_registry.Find<T>();
        if (type == nullptr) {
            throw base::InvalidOperationException("Only a registered type can be described.");
        }
        return Builder<T>(Add(*type));
    }
    bool IsDescribed(const engine::TypeInfo& type) const { return m_entries.contains(&type); }

    // Every registered type, by assembly in kAssemblyOrder, then in registration order.
    std::vector<const engine::TypeInfo*> Types() const;
    // The registered types of one assembly, in registration order.
    std::vector<const engine::TypeInfo*> Types(engine::TypeGroup assembly) const;

    // The first attribute of kind A declared on type, or with inherit on the nearest base that has one;
    // null when none.
    template <class A> const A* GetAttribute(const engine::TypeInfo& type, bool inherit = true) const
    {
        for (const engine::TypeInfo* t = &type; t != nullptr; t = inherit ? t->base() : nullptr) {
            if (const Entry* entry = Find(*t)) {
                for (const auto& attribute : entry->attributes) {
                    if (const A* typed = dynamic_cast<const A*>(attribute.get())) {
                        return typed;
                    }
                }
            }
        }
        return nullptr;
    }
    // The property of that name declared by type itself (not by its bases); null when none.
    const PropertyInfo* FindProperty(const engine::TypeInfo& type, std::string_view name) const;

private:
    Entry& Add(const engine::TypeInfo& type);
    const Entry* Find(const engine::TypeInfo& type) const;

    const engine::TypeRegistry& m_registry;
    std::unordered_map<const engine::TypeInfo*, Entry> m_entries;
};

} // namespace QX::Vantel::Utils
