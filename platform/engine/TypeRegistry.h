#pragma once
// One registry of the types that are created or reflected by name: prefab and scene loading, the type
// lookup of the framework, the script binding and AddComponent(typeName) all read it. Each type registers
// once, explicitly (RegisterTypes functions), by full name with its group, base, interfaces, kind (interface,
// abstract, generic), factory, serialized fields and message handlers; enums register their names and values.

#include "platform/base/Exceptions.h"
#include "platform/engine/Component.h"
#include "platform/engine/EnumInfo.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/TypeInfo.h"

#include <any>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class TypeRegistry;

// Fills in one TypeInfo; returned by TypeRegistry::Type<T>().
template <class T> class TypeBuilder
{
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : m_registry(registry), m_info(info) {}

    // The registered base of T (registered before T). Throws InvalidOperationException when it is not.
    template <class B> TypeBuilder& Base();
    // T implements the interface I, registered before T. Throws InvalidOperationException when it is not.
    template <class I> TypeBuilder& Interface();
    // T is an interface: never instantiated, listed as implemented by its implementers.
    TypeBuilder& AsInterface()
    {
        m_info.m_isInterface = true;
        return *this;
    }
    TypeBuilder& Abstract()
    {
        m_info.m_isAbstract = true;
        return *this;
    }
    // T's entry stands for a generic definition.
    TypeBuilder& GenericDefinition()
    {
        m_info.m_isGenericDefinition = true;
        return *this;
    }
    // T is the generic definition constructed with these arguments.
    TypeBuilder& GenericOf(const TypeInfo& definition, std::vector<const TypeInfo*> arguments = {})
    {
        m_info.m_genericDefinition = &definition;
        m_info.m_genericArguments = std::move(arguments);
        return *this;
    }
    // Creates T with its public parameterless constructor.
    TypeBuilder& Factory() requires std::is_default_constructible_v<T>
    {
        return Factory([] { return new T(); }, ConstructorAccess::Public);
    }
    // Creates T with make (a callable giving a new T*), for constructors the registry cannot reach itself.
    template <class F> TypeBuilder& Factory(F make, ConstructorAccess access = ConstructorAccess::NonPublic)
    {
        m_info.m_access = access;
        m_info.m_create = [make]() -> void* {
            T* created = make();
            if constexpr (std::is_base_of_v<Component, T>) {
                created->template PrepareCreated<T>();
            }
            return created;
        };
        m_info.m_delete = [](void* p) { delete static_cast<T*>(p); };
        return *this;
    }
    // A serialized field: a data member of T (or of a base of T). Records (RecordInfo.h) and lists of them
    // are fields too.
    template <class C, class M>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, M C::*member)
    {
        m_info.m_fields.push_back(detail::MakeField<T>(std::move(name), member));
        return *this;
    }
    // A handler for messages of that name (SendMessage and friends). A handler taking one argument gets the
    // message value (a default one when the message has none); a value of another type fails with
    // ArgumentException.
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Message(std::string name, void (C::*method)())
    {
        m_info.m_messages.emplace_back(std::move(name),
                                       [method](void* self, const std::any&) { (static_cast<T*>(self)->*method)(); });
        return *this;
    }
    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& Message(std::string name, void (C::*method)(A))
    {
        using V = std::remove_cvref_t<A>;
        std::string messageName = name;
        m_info.m_messages.emplace_back(std::move(name), [method, messageName](void* self, const std::any& value) {
            T* target = static_cast<T*>(self);
            if (!value.has_value()) {
                if constexpr (std::is_default_constructible_v<V>) {
                    (target->*method)(V{});
                    return;
                } else {
                    throw base::ArgumentException("Message '" + messageName + "' needs a value.");
                }
            }
            if (const V* typed = std::any_cast<V>(&value)) {
                (target->*method)(*typed);
                return;
            }
            throw base::ArgumentException("Message '" + messageName + "' was sent a value of another type.");
        });
        return *this;
    }

    const TypeInfo& info() const noexcept { return m_info; }

private:
    TypeRegistry& m_registry;
    TypeInfo& m_info;
};

class TypeRegistry
{
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The registry the engine itself reads (AddComponent by name, cloning, messages).
    static TypeRegistry& Main();

    // Registers T under fullName ("QX.Vantel.ApplicationManager"). Throws InvalidOperationException when
    // the name or the C++ type is registered already.
    template <class T> TypeBuilder<T> Type(std::string fullName, TypeGroup group)
    {
        TypeInfo& info = Add(std::move(fullName), group, typeid(T));
        if constexpr (std::is_base_of_v<Object, T>) {
            info.m_fromObject = [](Object* obj) -> void* { return dynamic_cast<T*>(obj); };
        }
        return TypeBuilder<T>(*this, info);
    }
    // Registers an enumeration's names and values.
    template <class E>
    requires std::is_enum_v<E>
    const EnumInfo& Enum(std::string fullName, TypeGroup group, std::initializer_list<std::pair<const char*, E>> values)
    {
        std::vector<std::pair<std::string, int64_t>> entries;
        for (const auto& [name, value] : values) {
            entries.emplace_back(name, static_cast<int64_t>(value));
        }
        return AddEnum(std::move(fullName), group, typeid(E), std::move(entries));
    }

    // Exact full-name lookup; null when unknown.
    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Find() const { return Find(typeid(T)); }
    // Walks the groups in order; in each, a type whose full name is name, else the first registered whose
    // short name is name. Null when no group has one.
    static constexpr TypeGroup kLookupOrder[] = {TypeGroup::Framework, TypeGroup::Game, TypeGroup::EngineCore};
    const TypeInfo* FindByName(std::string_view name, std::span<const TypeGroup> order = kLookupOrder) const;

    const EnumInfo* FindEnum(std::string_view fullName) const;
    const EnumInfo* FindEnum(std::type_index type) const;

    // Whether type is base or derives from it through registered bases.
    static bool IsA(const TypeInfo& type, const TypeInfo& base) noexcept { return type.IsA(base); }

    // A new instance of type as a B (a registered ancestor of type, or type itself); null when type has
    // no factory, B is not registered or type does not derive from it.
    template <class B> std::unique_ptr<B> Create(const TypeInfo& type) const
    {
        const TypeInfo* target = Find(typeid(B));
        if (target == nullptr || !type.CanCreate() || !type.IsA(*target)) {
            return nullptr;
        }
        void* raw = type.CreateRaw();
        void* asBase = type.ToAncestor(raw, *target);
        if (asBase == nullptr) {
            type.DeleteRaw(raw);
            return nullptr;
        }
        return std::unique_ptr<B>(static_cast<B*>(asBase));
    }

    std::size_t TypeCount() const noexcept { return m_types.size(); }
    // Every registered type (enums aside), in registration order. The view stays valid until the next
    // registration.
    std::span<const TypeInfo* const> Types() const noexcept { return m_ordered; }

private:
    template <class> friend class TypeBuilder;

    TypeInfo& Add(std::string fullName, TypeGroup group, std::type_index type);
    const EnumInfo& AddEnum(std::string fullName, TypeGroup group, std::type_index type,
                            std::vector<std::pair<std::string, int64_t>> entries);

    std::deque<TypeInfo> m_types;
    // The entries of m_types in the same order, for walking them without exposing the container.
    std::vector<const TypeInfo*> m_ordered;
    std::map<std::string, TypeInfo*, std::less<>> m_byName;
    std::unordered_map<std::type_index, TypeInfo*> m_byType;
    std::deque<EnumInfo> m_enums;
    std::map<std::string, EnumInfo*, std::less<>> m_enumsByName;
    std::unordered_map<std::type_index, EnumInfo*> m_enumsByType;
};

template <class T> template <class B> TypeBuilder<T>& TypeBuilder<T>::Base()
{
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base must be a base class of T");
    const TypeInfo* registered = m_registry.Find(typeid(B));
    if (registered == nullptr) {
        throw base::InvalidOperationException("The base of '" + m_info.fullName() + "' is not registered.");
    }
    m_info.m_base = registered;
    m_info.m_toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
}

template <class T> template <class I> TypeBuilder<T>& TypeBuilder<T>::Interface()
{
    static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "T must derive from the interface");
    const TypeInfo* registered = m_registry.Find(typeid(I));
    if (registered == nullptr) {
        throw base::InvalidOperationException("The interface of '" + m_info.fullName() + "' is not registered.");
    }
    m_info.m_interfaces.push_back({registered, [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }});
    return *this;
}

} // namespace engine
