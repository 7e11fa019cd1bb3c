#pragma once
// Display names and titles of types, listing and sorting of derived types, lookup by short name and walks
// up base-type chains, over the type registry and its described details (TypeDetails::Main). A null type
// pointer stands for "no type". The listing operations see every registered type (see TypeDetails.h).

#include "platform/engine/FieldValue.h"
#include "platform/engine/TypeInfo.h"
#include "vantel/utils/PropertyInfo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace QX::Vantel {

class TypeUtils
{
public:
    TypeUtils() = delete;

    enum class Sort
    {
        ByType = 0,
        ByTitle = 1,
        ByCategory = 2
    };
    // Negative, zero or positive as a sorts before, with or after b.
    using Comparison = int (*)(const engine::TypeInfo* a, const engine::TypeInfo* b);
    using Predicate = std::function<bool(const engine::TypeInfo&)>;

    static constexpr char SEPARATOR = '.';
    static constexpr char ASSEMBLY_SEPARATOR = ' ';

    // Ordinal comparison of the full names.
    static int CompareByType(const engine::TypeInfo* a, const engine::TypeInfo* b);
    // Ordinal comparison of the titles the types' title attributes carry, inherited ones included; a type
    // without one sorts before any text.
    static int CompareByTitle(const engine::TypeInfo* a, const engine::TypeInfo* b);
    // The same for the category attributes' names.
    static int CompareByCategory(const engine::TypeInfo* a, const engine::TypeInfo* b);
    // Indexed by Sort.
    static constexpr std::array<Comparison, 3> Comparisons{&CompareByType, &CompareByTitle, &CompareByCategory};

    // GetNiceName of the type's full name; ArgumentNullException for no type.
    static std::string GetNiceName(const engine::TypeInfo* type);
    // The part after the last "." through StringUtils::Humanize: "a.b.my_type" gives "My Type".
    static std::string GetNiceName(std::string_view name);
    // "(none)" for no type. Otherwise the text of the type's title attribute when it is not empty, else
    // GetNiceName; when forbiddenNames is given, the first of the title, "title (1)", "title (2)" ... that
    // is not in the set (the set is not changed).
    static std::string GetTitleFromType(const engine::TypeInfo* type,
                                        const std::unordered_set<std::string>* forbiddenNames = nullptr);

    // Every listed type that is neither an interface nor abstract and can be used as type (type itself
    // included when it qualifies); empty for no type.
    static std::vector<const engine::TypeInfo*> GetDerivedTypes(const engine::TypeInfo* type);
    // Every listed type of the given assemblies, interfaces and abstract types included, that can be used
    // as givenType, by assembly in the given order, then type order.
    static std::vector<const engine::TypeInfo*> GetDerivedTypes(const engine::TypeInfo* givenType,
                                                                std::span<const engine::TypeGroup> assemblies);
    // GetDerivedTypes(type) sorted (stably) with the comparison of sort.
    static std::vector<const engine::TypeInfo*> GetTypesDerivedFrom(const engine::TypeInfo* type, Sort sort);

    // The type cached under the hash of that short name (the last listed one of that hash), or null.
    // The cache is built on first use from the types listed then.
    static const engine::TypeInfo* GetTypeFromName(std::string_view typeName);
    // Builds the cache when it is not built yet.
    static void RequireAssembliesTypesSetup();
    // The short-name-hash cache; empty until RequireAssembliesTypesSetup.
    static const std::unordered_map<std::uint32_t, const engine::TypeInfo*>& CACHE_ASSEMBLIES_TYPES();

    // Whether givenType or one of its bases, or an interface one of them implements, is a constructed form
    // of the generic definition genericType (or that definition itself).
    static bool IsAssignableToGenericType(const engine::TypeInfo* givenType, const engine::TypeInfo* genericType);

    // The first field (property) of that name on givenType or its bases, nearest first. Throws
    // ArgumentException "Field '<name>' not found in type hierarchy." ("Property '<name>' ...").
    static const engine::FieldInfo& GetFieldRecursive(const engine::TypeInfo* givenType, std::string_view fieldName);
    static const Utils::PropertyInfo& GetPropertyRecursive(const engine::TypeInfo* givenType,
                                                           std::string_view propertyName);

    // The first of givenType and its bases, nearest first, that satisfies predicate; false (and null) when
    // none does.
    static bool TryGetTypeRecursive(const engine::TypeInfo* givenType, const Predicate& predicate,
                                    const engine::TypeInfo*& targetType);
    // The same, the test being equality with typeDefinition; any type (so givenType itself) when null.
    static bool TryGetTypeRecursive(const engine::TypeInfo* givenType, const engine::TypeInfo*& targetType,
                                    const engine::TypeInfo* typeDefinition = nullptr);
    // The same without the out form; ArgumentException "Given type do not have a base type with given
    // predicate" when nothing matches.
    static const engine::TypeInfo* GetTypeRecursive(const engine::TypeInfo* givenType, const Predicate& predicate);
    static const engine::TypeInfo* GetTypeRecursive(const engine::TypeInfo* givenType,
                                                    const engine::TypeInfo* typeDifinition);

    // As TryGetTypeRecursive, counting only generic types.
    static bool TryGetGenericTypeRecursive(const engine::TypeInfo* givenType, const Predicate& predicate,
                                           const engine::TypeInfo*& targetType);
    // The first generic type of the chain whose generic definition is typeDefinition (the first generic
    // type at all when null).
    static bool TryGetGenericTypeRecursive(const engine::TypeInfo* givenType, const engine::TypeInfo*& targetType,
                                           const engine::TypeInfo* typeDefinition = nullptr);
    static const engine::TypeInfo* GetGenericTypeRecursive(const engine::TypeInfo* givenType,
                                                           const Predicate& predicate);
    static const engine::TypeInfo* GetGenericTypeRecursive(const engine::TypeInfo* givenType,
                                                           const engine::TypeInfo* typeDefinition);

private:
    static std::unordered_map<std::uint32_t, const engine::TypeInfo*>& Cache();
    static bool& CacheBuilt();
};

} // namespace QX::Vantel
