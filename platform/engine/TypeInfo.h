#pragma once
// What the registry knows of one type. Instances travel as void* of the most derived registered type;
// each entry can convert such a pointer to its registered base and to the interfaces it declares, and (for
// engine objects) recover its own pointer from an Object*, so fields and message handlers declared on a
// base work on derived objects. The entry also says whether the type is an interface or abstract, and what
// generic definition and arguments it has: a generic definition (a template) is registered under a tag type
// of its own, and each registered instantiation names it.

#include "platform/engine/FieldValue.h"

#include <any>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class RecordInfo;

// Lookup by name walks groups in this order unless told otherwise.
enum class TypeGroup
{
    Framework,
    Game,
    EngineCore
};

enum class ConstructorAccess
{
    Public,
    NonPublic
};

struct FieldInfo
{
    std::string name;
    FieldKind kind = FieldKind::Int;
    // For arrays, the kind of their items; otherwise the same as kind.
    FieldKind elementKind = FieldKind::Int;
    // For enums (and arrays of them), the enum's C++ type; void otherwise.
    std::type_index enumType = typeid(void);
    // For records (and arrays of them), the description of the record's members; null otherwise. Looked
    // up on use, so that a record may hold a list of its own type.
    const RecordInfo& (*record)() = nullptr;
    // Read and write the field of an instance given as a pointer to the declaring type.
    std::function<FieldValue(const void*)> get;
    std::function<void(void*, const FieldValue&)> set;
};

class TypeInfo;

// An interface a type declares, with the conversion of a pointer to the type into a pointer to the interface.
struct InterfaceLink
{
    const TypeInfo* type = nullptr;
    void* (*cast)(void*) = nullptr;
};

class TypeInfo
{
public:
    using MessageHandler = std::function<void(void* self, const std::any& value)>;

    TypeInfo(std::string fullName, TypeGroup group, std::type_index type);

    const std::string& fullName() const noexcept { return m_fullName; }
    // The part after the last '.'.
    const std::string& shortName() const noexcept { return m_shortName; }
    TypeGroup group() const noexcept { return m_group; }
    std::type_index type() const noexcept { return m_type; }
    // The registered base type; null for a root.
    const TypeInfo* base() const noexcept { return m_base; }
    // Fields this type declares (not those of its bases), in registration order.
    const std::vector<FieldInfo>& fields() const noexcept { return m_fields; }

    // Whether this type is other or derives from it through registered bases.
    bool IsA(const TypeInfo& other) const noexcept;

    // An interface is never instantiated and is listed as implemented by its implementers.
    bool isInterface() const noexcept { return m_isInterface; }
    // Abstract or an interface: never instantiated.
    bool isAbstract() const noexcept { return m_isAbstract || m_isInterface; }
    // The interfaces this type declares (not those of its bases), in registration order.
    const std::vector<InterfaceLink>& declaredInterfaces() const noexcept { return m_interfaces; }
    // Every interface this type implements, through its bases and through other interfaces, nearest first
    // and each once; registered bases that are interfaces count.
    std::vector<const TypeInfo*> GetInterfaces() const;
    // Whether a value of type can be used as this type: type is this one, derives from it or implements it.
    bool IsAssignableFrom(const TypeInfo& type) const noexcept;
    // instance (a pointer to this type) converted to a pointer to target (a base, or an interface of this
    // type or of a base); null when target is neither.
    void* CastTo(void* instance, const TypeInfo& target) const noexcept;

    // A generic definition, or a form constructed from one.
    bool IsGenericType() const noexcept { return GetGenericTypeDefinition() != nullptr; }
    bool IsGenericTypeDefinition() const noexcept { return m_isGenericDefinition; }
    // The definition of a constructed form, or a definition itself; null for other types.
    const TypeInfo* GetGenericTypeDefinition() const noexcept
    {
        return m_isGenericDefinition ? this : m_genericDefinition;
    }
    std::span<const TypeInfo* const> GetGenericArguments() const noexcept { return m_genericArguments; }
    bool CanCreate() const noexcept { return static_cast<bool>(m_create); }
    bool HasPublicConstructor() const noexcept { return m_create && m_access == ConstructorAccess::Public; }
    const FieldInfo* FindField(std::string_view name) const noexcept;

    // A new instance as a pointer to this type, or null when it has no factory. The caller owns it.
    void* CreateRaw() const { return m_create ? m_create() : nullptr; }
    // Deletes an instance made by CreateRaw.
    void DeleteRaw(void* instance) const noexcept;
    // instance (a pointer to this type) converted to the registered ancestor target; null if not one.
    void* ToAncestor(void* instance, const TypeInfo& target) const noexcept;
    // This type's pointer to obj when obj is an instance of it; null otherwise (and for non-Object types).
    void* FromObject(Object& obj) const noexcept { return m_fromObject ? m_fromObject(&obj) : nullptr; }

    // Calls the handler named name that is declared nearest to this type; false when there is none.
    bool InvokeMessage(Object& target, std::string_view name, const std::any& value) const;

private:
    friend class TypeRegistry;
    template <class> friend class TypeBuilder;

    std::string m_fullName;
    std::string m_shortName;
    TypeGroup m_group;
    std::type_index m_type;
    const TypeInfo* m_base = nullptr;
    ConstructorAccess m_access = ConstructorAccess::Public;
    std::function<void*()> m_create;
    void (*m_delete)(void*) = nullptr;
    void* (*m_toBase)(void*) = nullptr;
    void* (*m_fromObject)(Object*) = nullptr;
    std::vector<FieldInfo> m_fields;
    std::vector<std::pair<std::string, MessageHandler>> m_messages;
    std::vector<InterfaceLink> m_interfaces;
    bool m_isInterface = false;
    bool m_isAbstract = false;
    bool m_isGenericDefinition = false;
    const TypeInfo* m_genericDefinition = nullptr;
    std::vector<const TypeInfo*> m_genericArguments;
};

} // namespace engine
