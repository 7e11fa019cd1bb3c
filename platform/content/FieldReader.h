#pragma once
// Turns the JSON form of a serialized field into a DocumentValue, checked against the field's kind:
// booleans, whole numbers, numbers, texts, enum names, vectors/quaternions/colours as number arrays,
// references ({"$ref": id} inside the document, {"$content": key} to content, null for none), records as
// objects of their members and arrays of any of these. See docs/content-documents.md.

#include "platform/content/DocumentValue.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
struct FieldInfo;
} // namespace engine

namespace content {

class FieldReader
{
public:
    struct Context
    {
        const engine::TypeRegistry* registry = nullptr;
        // The content key of the document, for the failure.
        std::string key;
        // Where the field is, for messages ("Document 'a.prefab', object 'Root/Child', component 'T'").
        std::string where;
        // Ids of the document's objects and components, and their slots; null where references to objects
        // are not allowed.
        const std::map<std::string, int, std::less<>>* ids = nullptr;
        // Content keys referred to so far; a reference adds its key (once) and points at its index.
        std::vector<std::string>* contentKeys = nullptr;
    };

    FieldReader() = delete;

    // Throws ContentException "<where>, field '<name>': <problem>" when the value does not fit.
    static DocumentValue Read(const nlohmann::ordered_json& value, const engine::FieldInfo& field,
                              const Context& context);
};

} // namespace content
