/*
 * Answers questions about registered types: how to order and title them, which ones derive from a
 * given type, which one bears a name, and where in a base chain a field, property or matching type
 * is found. Attributes, properties and type lists come from TypeDetails::Main(). The recursive
 * lookups walk from the given type towards its bases, so the nearest match wins. Lookups by name
 * go through a shared cache that is filled on first use.
 */
#include "vantel/utils/TypeUtils.h"

#include "platform/base/Exceptions.h"
#include "vantel/utils/CategoryAttribute.h"
#include "vantel/utils/StringUtils.h"
#include "vantel/utils/TitleAttribute.h"
#include "vantel/utils/TypeDetails.h"

#include <algorithm>

namespace QX::Vantel {

namespace {

using engine::TypeInfo;
using Utils::TypeDetails;

// FNV-1a over the UTF-8 bytes: the cache lives only in memory, so any stable hash serves.
std::uint32_t HashName(std::string_view name)
{
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on. An empty name gives the
    // start value unchanged.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Ordinal comparison in which a missing text sorts before every text.
int CompareOrdinal(const std::string* a, const std::string* b)
{
    if (a == nullptr || b == nullptr) {
        // Two missing texts are equal, which keeps the ordering consistent for sorting; with only
        // a missing the result is -1, with only b missing 1.
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    }
    const int order = a->compare(*b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The attribute may come from a base, as GetAttribute inherits by default: a type without its own
// title takes that of its nearest titled base. The pointer leads into the attribute held by
// TypeDetails, so nothing is copied.
const std::string* TitleOf(const TypeInfo* type)
{
    const auto* title = type != nullptr ? TypeDetails::Main().GetAttribute<Utils::TitleAttribute>(*type) : nullptr;
    return title != nullptr ? &title->Title : nullptr;
}

const std::string* CategoryOf(const TypeInfo* type)
{
    const auto* category =
        type != nullptr ? TypeDetails::Main().GetAttribute<Utils::CategoryAttribute>(*type) : nullptr;
    return category != nullptr ? &category->Category : nullptr;
}

// Tests givenType itself first, then each base up to the root. On failure, which includes a null
// givenType, targetType is set to null, so no earlier value of the caller's variable survives.
bool FindInChain(const TypeInfo* givenType, const std::function<bool(const TypeInfo&)>& test,
                 const TypeInfo*& targetType)
{
    for (const TypeInfo* t = givenType; t != nullptr; t = t->base()) {
        if (test(*t)) {
            targetType = t;
            return true;
        }
    }
    targetType = nullptr;
    return false;
}

// Turns the result of a Try lookup into a returned type or an exception, so that the throwing
// variants share one message.
const TypeInfo* RequireFound(bool found, const TypeInfo* type)
{
    if (!found) {
        throw base::ArgumentException("Given type do not have a base type with given predicate");
    }
    return type;
}

} // namespace

int TypeUtils::CompareByType(const TypeInfo* a, const TypeInfo* b)
{
    return CompareOrdinal(a != nullptr ? &a->fullName() : nullptr, b != nullptr ? &b->fullName() : nullptr);
}

int TypeUtils::CompareByTitle(const TypeInfo* a, const TypeInfo* b)
{
    return CompareOrdinal(TitleOf(a), TitleOf(b));
}

int TypeUtils::CompareByCategory(const TypeInfo* a, const TypeInfo* b)
{
    return CompareOrdinal(CategoryOf(a), CategoryOf(b));
}

std::string TypeUtils::GetNiceName(const TypeInfo* type)
{
    if (type == nullptr) {
        throw base::ArgumentNullException("type");
    }
    return GetNiceName(std::string_view(type->fullName()));
}

std::string TypeUtils::GetNiceName(std::string_view name)
{
    // Only what follows the last separator is humanized; a name without one is used whole.
    const std::size_t separator = name.rfind(SEPARATOR);
    return StringUtils::Humanize(separator == std::string_view::npos ? name : name.substr(separator + 1));
}

std::string TypeUtils::GetTitleFromType(const TypeInfo* type, const std::unordered_set<std::string>* forbiddenNames)
{
    if (type == nullptr) {
        return "(none)";
    }
    const std::string* attributeTitle = TitleOf(type);
    // An empty title counts as none and falls back to the name made from the full name.
    std::string title = attributeTitle != nullptr && !attributeTitle->empty() ? *attributeTitle : GetNiceName(type);
    if (forbiddenNames == nullptr || title.empty() || !forbiddenNames->contains(title)) {
        return title;
    }
    // Tries numbers from 1 until one is free. With "Move" and "Move (1)" forbidden, the first
    // candidate is taken as well and the result is "Move (2)". The set is finite, so the loop
    // ends.
    for (std::uint64_t number = 1;; ++number) {
        std::string candidate = title + " (" + std::to_string(number) + ")";
        if (!forbiddenNames->contains(candidate)) {
            return candidate;
        }
    }
}

std::vector<const TypeInfo*> TypeUtils::GetDerivedTypes(const TypeInfo* type)
{
    std::vector<const TypeInfo*> derived;
    if (type == nullptr) {
        return derived;
    }
    for (const TypeInfo* candidate : TypeDetails::Main().Types()) {
        // Abstract types are dropped here, whereas the overload that takes assemblies keeps them.
        if (!candidate->isAbstract() && type->IsAssignableFrom(*candidate)) {
            derived.push_back(candidate);
        }
    }
    return derived;
}

std::vector<const TypeInfo*> TypeUtils::GetDerivedTypes(const TypeInfo* givenType,
                                                        std::span<const engine::TypeGroup> assemblies)
{
    std::vector<const TypeInfo*> derived;
    if (givenType == nullptr) {
        return derived;
    }
    const TypeDetails& details = TypeDetails::Main();
    // The result follows the caller's order of assemblies, and an assembly given twice contributes
    // its types twice.
    for (engine::TypeGroup assembly : assemblies) {
        for (const TypeInfo* candidate : details.Types(assembly)) {
            if (givenType->IsAssignableFrom(*candidate)) {
                derived.push_back(candidate);
            }
        }
    }
    return derived;
}

std::vector<const TypeInfo*> TypeUtils::GetTypesDerivedFrom(const TypeInfo* type, Sort sort)
{
    std::vector<const TypeInfo*> derived = GetDerivedTypes(type);
    // The numeric value of sort is the index into Comparisons, so the enumerators and that table
    // must stay in the same order.
    const Comparison compare = Comparisons.at(static_cast<std::size_t>(sort));
    // Stability matters because many types can compare equal: those without a title, for example,
    // all come first when sorting by title and keep the assembly and registration order of
    // GetDerivedTypes among themselves.
    std::stable_sort(derived.begin(), derived.end(),
                     [compare](const TypeInfo* a, const TypeInfo* b) { return compare(a, b) < 0; });
    return derived;
}

// A local static is created on first use, so the map is ready even when called while other static
// objects are being initialized.
std::unordered_map<std::uint32_t, const TypeInfo*>& TypeUtils::Cache()
{
    static std::unordered_map<std::uint32_t, const TypeInfo*> cache;
    return cache;
}

bool& TypeUtils::CacheBuilt()
{
    static bool built = false;
    return built;
}

// Hands out the map as it is, without filling it: it stays empty until RequireAssembliesTypesSetup
// has run.
const std::unordered_map<std::uint32_t, const TypeInfo*>& TypeUtils::CACHE_ASSEMBLIES_TYPES()
{
    return Cache();
}

// Fills the cache once. A type registered after that first run is not added, so registration has
// to be finished before the first lookup by name.
void TypeUtils::RequireAssembliesTypesSetup()
{
    if (CacheBuilt()) {
        return;
    }
    for (const TypeInfo* type : TypeDetails::Main().Types()) {
        // Assignment lets a later type replace an earlier one with the same short name. As Types()
        // lists the Game group last, a Game type takes precedence over a Framework type of that
        // name.
        Cache()[HashName(type->shortName())] = type;
    }
    // Set only after the loop, so if filling throws, the next call starts again; entries already
    // present are simply assigned anew.
    CacheBuilt() = true;
}

const TypeInfo* TypeUtils::GetTypeFromName(std::string_view typeName)
{
    RequireAssembliesTypesSetup();
    // Keys are hashes of short names, so typeName must be spelled exactly like the short name,
    // including case.
    auto it = Cache().find(HashName(typeName));
    return it == Cache().end() ? nullptr : it->second;
}

bool TypeUtils::IsAssignableToGenericType(const TypeInfo* givenType, const TypeInfo* genericType)
{
    if (givenType == nullptr || genericType == nullptr) {
        return false;
    }
    // Interfaces are checked at each level of the chain as well as the base types themselves.
    // Matching compares generic definitions by address, so genericType has to be the definition,
    // not one of its constructed types.
    for (const TypeInfo* t = givenType; t != nullptr; t = t->base()) {
        if (t->GetGenericTypeDefinition() == genericType) {
            return true;
        }
        for (const TypeInfo* implemented : t->GetInterfaces()) {
            if (implemented->GetGenericTypeDefinition() == genericType) {
                return true;
            }
        }
    }
    return false;
}

// A field declared nearer to givenType hides one of the same name in a base. A null givenType
// skips the loop and ends in the same exception as an unknown name.
const engine::FieldInfo& TypeUtils::GetFieldRecursive(const TypeInfo* givenType, std::string_view fieldName)
{
    for (const TypeInfo* t = givenType; t != nullptr; t = t->base()) {
        if (const engine::FieldInfo* field = t->FindField(fieldName)) {
            return *field;
        }
    }
    throw base::ArgumentException("Field '" + std::string(fieldName) + "' not found in type hierarchy.");
}

const Utils::PropertyInfo& TypeUtils::GetPropertyRecursive(const TypeInfo* givenType, std::string_view propertyName)
{
    const TypeDetails& details = TypeDetails::Main();
    for (const TypeInfo* t = givenType; t != nullptr; t = t->base()) {
        // FindProperty looks at one type only, so this loop supplies the inheritance. A type in
        // the chain that was never described yields null and the search moves on to its base. The
        // returned reference points into that type's property list, so adding properties to the
        // type later may invalidate it.
        if (const Utils::PropertyInfo* property = details.FindProperty(*t, propertyName)) {
            return *property;
        }
    }
    throw base::ArgumentException("Property '" + std::string(propertyName) + "' not found in type hierarchy.");
}

bool TypeUtils::TryGetTypeRecursive(const TypeInfo* givenType, const Predicate& predicate, const TypeInfo*& targetType)
{
    return FindInChain(givenType, predicate, targetType);
}

bool TypeUtils::TryGetTypeRecursive(const TypeInfo* givenType, const TypeInfo*& targetType,
                                    const TypeInfo* typeDefinition)
{
    // Without a typeDefinition the first type tested matches, so the result is givenType itself;
    // otherwise the very same type object must occur in the chain.
    return FindInChain(
        givenType, [typeDefinition](const TypeInfo& t) { return typeDefinition == nullptr || &t == typeDefinition; },
        targetType);
}

const TypeInfo* TypeUtils::GetTypeRecursive(const TypeInfo* givenType, const Predicate& predicate)
{
    const TypeInfo* found = nullptr;
    const bool matched = TryGetTypeRecursive(givenType, predicate, found);
    return RequireFound(matched, found);
}

const TypeInfo* TypeUtils::GetTypeRecursive(const TypeInfo* givenType, const TypeInfo* typeDifinition)
{
    const TypeInfo* found = nullptr;
    const bool matched = TryGetTypeRecursive(givenType, found, typeDifinition);
    return RequireFound(matched, found);
}

bool TypeUtils::TryGetGenericTypeRecursive(const TypeInfo* givenType, const Predicate& predicate,
                                           const TypeInfo*& targetType)
{
    // The generic check comes first, so predicate is called for generic types only and may rely on
    // that.
    return FindInChain(
        givenType, [&](const TypeInfo& t) { return t.IsGenericType() && predicate(t); }, targetType);
}

bool TypeUtils::TryGetGenericTypeRecursive(const TypeInfo* givenType, const TypeInfo*& targetType,
                                           const TypeInfo* typeDefinition)
{
    return FindInChain(
        givenType,
        [&](const TypeInfo& t) {
            // Compares the definition behind t, not t itself, so any construction of
            // typeDefinition matches. A null typeDefinition accepts the nearest generic type in
            // the chain.
            return t.IsGenericType() && (typeDefinition == nullptr || t.GetGenericTypeDefinition() == typeDefinition);
        },
        targetType);
}

const TypeInfo* TypeUtils::GetGenericTypeRecursive(const TypeInfo* givenType, const Predicate& predicate)
{
    const TypeInfo* found = nullptr;
    const bool matched = TryGetGenericTypeRecursive(givenType, predicate, found);
    // Throws ArgumentException when no generic type in the chain satisfies predicate, and also for
    // a null givenType.
    return RequireFound(matched, found);
}

const TypeInfo* TypeUtils::GetGenericTypeRecursive(const TypeInfo* givenType, const TypeInfo* typeDefinition)
{
    const TypeInfo* found = nullptr;
    const bool matched = TryGetGenericTypeRecursive(givenType, found, typeDefinition);
    return RequireFound(matched, found);
}

} // namespace QX::Vantel
